/*
 * Binds the controller's tuning to content: the Describe functions pair a member's name as text
 * with a pointer to that member, and Decode turns a layer's name into an index. The root Describe
 * at the end binds the groups, and the nested ones bind the values inside them. The ladder and
 * railings groups are types of KzLadder and KzRailings, so only their place in the root is set
 * here. The compiler checks the pointers but not the text, so a renamed member needs both changed
 * together. Where a field has a rule such as NotNegative or Positive, it stands beside the
 * binding.
 */
#include "controller/controller_settings.h"

#include "engine/content/library.h"

// Looks the node's text up as a layer name and hands the number to Set, which takes only 0 to 31.
// A result of -1 or 32 leaves the layer as it was, which for a fresh one is index 0.
void Decode(const Engine::Node& node, KzPhysicsLayer& layer, Engine::Reader&) {
  layer.Set(Engine::Content().LayerNumber(node.Text(), node));
}

// The axes start out bound to "Horizontal" and "Vertical", while the run button has no name of its
// own. The wall jump uses the sign of m_axisX to tell whether the player pushes away from the
// wall.
void KzControllerSettings::Inputs::Describe(Engine::Schema<Inputs>& schema) {
  schema.Field("m_axisX", &Inputs::m_axisX)
      .Field("m_axisY", &Inputs::m_axisY)
      .Field("m_runButton", &Inputs::m_runButton);
}

// The member pointers must belong to this struct, which the root holds under the name m_basic. The
// wall jump states also write to m_autoRotate: they turn it off while they run and put the saved
// value back.
void KzControllerSettings::Settings::Describe(Engine::Schema<Settings>& schema) {
  // Gravity may be zero, but the crouch size must stay above zero because ShrinkBox multiplies the
  // box's height by it: 0.5 turns a height of 2 into 1. The two flip speeds carry no such rule,
  // since their default of -1 is a meaningful value.
  schema.Field("m_alwaysRun", &Settings::m_alwaysRun)
      .Field("m_walkSpeed", &Settings::m_walkSpeed)
      .Field("m_runSpeed", &Settings::m_runSpeed)
      .Field("m_walkSpeedBackward", &Settings::m_walkSpeedBackward)
      .Field("m_runSpeedBackward", &Settings::m_runSpeedBackward)
      .Field("m_acceleration", &Settings::m_acceleration)
      .Field("m_deceleration", &Settings::m_deceleration)
      .Field("m_stopOnRotate", &Settings::m_stopOnRotate)
      .Field("m_frictionDynamic", &Settings::m_frictionDynamic)
      .Field("m_frictionStatic", &Settings::m_frictionStatic)
      .Field("m_autoRotate", &Settings::m_autoRotate)
      .Field("m_gravity", &Settings::m_gravity, Engine::NotNegative())
      .Field("m_airPower", &Settings::m_airPower)
      .Field("m_groundFlipMaxSpeed", &Settings::m_groundFlipMaxSpeed)
      .Field("m_airFlipMaxSpeed", &Settings::m_airFlipMaxSpeed)
      .Field("m_maxAirSpeed", &Settings::m_maxAirSpeed)
      .Field("m_maxFallSpeed", &Settings::m_maxFallSpeed)
      .Field("m_crouchSizePercent", &Settings::m_crouchSizePercent, Engine::Positive())
      .Field("m_uncrouchMinSpeed", &Settings::m_uncrouchMinSpeed)
      .Field("m_enableCrouchedRotate", &Settings::m_enableCrouchedRotate)
      .Field("m_autoMove", &Settings::m_autoMove)
      .Field("m_edgeSlideFactor", &Settings::m_edgeSlideFactor)
      .Field("m_edgeSlideMinRayOut", &Settings::m_edgeSlideMinRayOut)
      .Field("m_slopeSpeedMultiplier", &Settings::m_slopeSpeedMultiplier);
}

// Sliding down slopes is off until m_enabled is set, so the default power of 1 and angle of 20
// matter only after that.
void KzControllerSettings::DownSlopeSliding::Describe(Engine::Schema<DownSlopeSliding>& schema) {
  schema.Field("m_enabled", &DownSlopeSliding::m_enabled)
      .Field("m_slidingPower", &DownSlopeSliding::m_slidingPower)
      .Field("m_slopeMinAngle", &DownSlopeSliding::m_slopeMinAngle);
}

// The flag m_groundAlign has the same name as the whole group in the root, so the two must not be
// confused when content is edited. m_oneWayLayer is a mask, unlike the edge grab's m_layer, which
// holds a single index.
void KzControllerSettings::GroundAlign::Describe(Engine::Schema<GroundAlign>& schema) {
  schema.Field("m_groundAlign", &GroundAlign::m_groundAlign)
      .Field("m_jumpAlign", &GroundAlign::m_jumpAlign)
      .Field("m_alignAirMove", &GroundAlign::m_alignAirMove)
      .Field("m_forceInAirVerticalAlign", &GroundAlign::m_forceInAirVerticalAlign)
      .Field("m_maxAngle", &GroundAlign::m_maxAngle)
      .Field("m_rotateSpeed", &GroundAlign::m_rotateSpeed)
      .Field("m_oneWayLayer", &GroundAlign::m_oneWayLayer)
      .Field("m_oneWayDownJump", &GroundAlign::m_oneWayDownJump);
}

// The state handlers pass these names on when they start an animation. m_crouch is also a switch,
// as HandleCrouch returns at once when it is empty.
void KzControllerSettings::Animations::Describe(Engine::Schema<Animations>& schema) {
  // m_animFromSpeed runs from 0 to 1 over speeds 0 to 8, and 8 is also the default run speed, so a
  // new run speed usually calls for a new curve.
  schema.Field("m_stand", &Animations::m_stand)
      .Field("m_run", &Animations::m_run)
      .Field("m_runBackward", &Animations::m_runBackward)
      .Field("m_walk", &Animations::m_walk)
      .Field("m_walkBackward", &Animations::m_walkBackward)
      .Field("m_crouch", &Animations::m_crouch)
      .Field("m_jump", &Animations::m_jump)
      .Field("m_inAir", &Animations::m_inAir)
      .Field("m_wallJump", &Animations::m_wallJump)
      .Field("m_wallSlide", &Animations::m_wallSlide)
      .Field("m_glide", &Animations::m_glide)
      .Field("m_slide", &Animations::m_slide)
      .Field("m_hover", &Animations::m_hover)
      .Field("m_punch", &Animations::m_punch)
      .Field("m_dead", &Animations::m_dead)
      .Field("m_minAirTime", &Animations::m_minAirTime)
      .Field("m_walkAnimFromInput", &Animations::m_walkAnimFromInput)
      .Field("m_stopOnFrontWall", &Animations::m_stopOnFrontWall)
      .Field("m_animFromInput", &Animations::m_animFromInput)
      .Field("m_animFromSpeed", &Animations::m_animFromSpeed);
}

// HandleWallJump reads m_button from this group as well, so a wall jump needs it specified even
// though its other values live in SettingsWallJump.
void KzControllerSettings::SettingsJump::Describe(Engine::Schema<SettingsJump>& schema) {
  // Both heights default to 3, so holding the button adds 3 - 3 = 0 until content sets them apart.
  // Each is checked against zero alone.
  schema.Field("m_enabled", &SettingsJump::m_enabled)
      .Field("m_button", &SettingsJump::m_button)
      .Field("m_jumpWithVerticalAxis", &SettingsJump::m_jumpWithVerticalAxis)
      .Field("m_minHeight", &SettingsJump::m_minHeight, Engine::NotNegative())
      .Field("m_maxHeight", &SettingsJump::m_maxHeight, Engine::NotNegative())
      .Field("m_airJumpCount", &SettingsJump::m_airJumpCount)
      .Field("m_airJumpHorizontalPower", &SettingsJump::m_airJumpHorizontalPower);
}

// m_enabled is only the default, as a wall's material can allow or forbid the jump.
// m_timeBeforeJump runs in the WallJump state, the flip and auto-rotate times in WallJumpInAir.
void KzControllerSettings::SettingsWallJump::Describe(Engine::Schema<SettingsWallJump>& schema) {
  // m_timeBeforeFlip has no NotNegative because a negative value turns the flip off. m_rayIndexes
  // counts the front rays from 0.
  schema.Field("m_enabled", &SettingsWallJump::m_enabled)
      .Field("m_jumpPower", &SettingsWallJump::m_jumpPower)
      .Field("m_horizontalBooster", &SettingsWallJump::m_horizontalBooster)
      .Field("m_timeBeforeJump", &SettingsWallJump::m_timeBeforeJump)
      .Field("m_timeBeforeFlip", &SettingsWallJump::m_timeBeforeFlip)
      .Field("m_disableAutoRotateTime", &SettingsWallJump::m_disableAutoRotateTime)
      .Field("m_rayIndexes", &SettingsWallJump::m_rayIndexes);
}

// m_friction applies when no touched wall's material overrides it. m_minSpeed is a downward speed:
// at the default 0.1 a slide starts only when the vertical velocity is -0.1 or lower.
void KzControllerSettings::SettingsWallSlide::Describe(Engine::Schema<SettingsWallSlide>& schema) {
  schema.Field("m_enabled", &SettingsWallSlide::m_enabled)
      .Field("m_friction", &SettingsWallSlide::m_friction)
      .Field("m_minSpeed", &SettingsWallSlide::m_minSpeed)
      .Field("m_minTime", &SettingsWallSlide::m_minTime)
      .Field("m_mustMoveForwardToStick", &SettingsWallSlide::m_mustMoveForwardToStick)
      .Field("m_mustMoveBackwardToUnstick", &SettingsWallSlide::m_mustMoveBackwardToUnstick)
      .Field("m_exitPushTime", &SettingsWallSlide::m_exitPushTime)
      .Field("m_rayIndexes", &SettingsWallSlide::m_rayIndexes);
}

// The list starts empty, so m_enabled alone puts no attack in it.
void KzControllerSettings::SettingsAttacks::Describe(Engine::Schema<SettingsAttacks>& schema) {
  schema.Field("m_enabled", &SettingsAttacks::m_enabled).Field("m_attacks", &SettingsAttacks::m_attacks);
}

// m_maxCount is compared with the glides already begun: at 1, the first passes as 0 < 1 and the
// next fails as 1 < 1 until the count is reset, as a wall jump does.
void KzControllerSettings::SettingsGlide::Describe(Engine::Schema<SettingsGlide>& schema) {
  schema.Field("m_enabled", &SettingsGlide::m_enabled)
      .Field("m_button", &SettingsGlide::m_button)
      .Field("m_gravityFactor", &SettingsGlide::m_gravityFactor)
      .Field("m_lateralMoveFactor", &SettingsGlide::m_lateralMoveFactor)
      .Field("m_maxDuration", &SettingsGlide::m_maxDuration)
      .Field("m_maxCount", &SettingsGlide::m_maxCount)
      .Field("m_minAirTimeBeforeGlide", &SettingsGlide::m_minAirTimeBeforeGlide);
}

// Describes one entry of m_shifts, so each dash brings its own button, angle and animation.
void KzControllerSettings::Shift::Describe(Engine::Schema<Shift>& schema) {
  schema.Field("m_button", &Shift::m_button)
      .Field("m_moveAngle", &Shift::m_moveAngle)
      .Field("m_pauseTime", &Shift::m_pauseTime)
      .Field("m_moveLength", &Shift::m_moveLength)
      .Field("m_moveSpeed", &Shift::m_moveSpeed)
      .Field("m_exitSpeed", &Shift::m_exitSpeed)
      .Field("m_inAirOnly", &Shift::m_inAirOnly)
      .Field("m_stopOnHit", &Shift::m_stopOnHit)
      .Field("m_anim", &Shift::m_anim);
}

// m_maxCountInAir sits beside the list rather than in its entries, so it is one limit for the
// group and not one for each dash.
void KzControllerSettings::SettingsShift::Describe(Engine::Schema<SettingsShift>& schema) {
  schema.Field("m_enabled", &SettingsShift::m_enabled)
      .Field("m_maxCountInAir", &SettingsShift::m_maxCountInAir)
      .Field("m_shifts", &SettingsShift::m_shifts);
}

// m_layer is read from a name by Decode above and keeps index 0 if the name gives no number in
// range. The sensor's radius must be above zero.
void KzControllerSettings::SettingsEdgeGrab::Describe(Engine::Schema<SettingsEdgeGrab>& schema) {
  schema.Field("m_enabled", &SettingsEdgeGrab::m_enabled)
      .Field("m_layer", &SettingsEdgeGrab::m_layer)
      .Field("m_sensorRadius", &SettingsEdgeGrab::m_sensorRadius, Engine::Positive())
      .Field("m_minTimeBetweenEdgeGrabs", &SettingsEdgeGrab::m_minTimeBetweenEdgeGrabs);
}

// The minimum and maximum of the align angle are separate fields with no rule between them here,
// so keep them in order when editing. m_carryRayIndex and m_groundAlignUpdateFrame are whole
// numbers.
void KzControllerSettings::Advanced::Describe(Engine::Schema<Advanced>& schema) {
  schema.Field("m_groundSnapAngle", &Advanced::m_groundSnapAngle)
      .Field("m_groundSnapMaxHeight", &Advanced::m_groundSnapMaxHeight)
      .Field("m_maxVerticalVelForSnap", &Advanced::m_maxVerticalVelForSnap)
      .Field("m_minTimeBetweenTwoJumps", &Advanced::m_minTimeBetweenTwoJumps)
      .Field("m_maxVelDamping", &Advanced::m_maxVelDamping)
      .Field("m_maxAirVelDamping", &Advanced::m_maxAirVelDamping)
      .Field("m_carryRayIndex", &Advanced::m_carryRayIndex)
      .Field("m_groundAlignDeltaAngleMin", &Advanced::m_groundAlignDeltaAngleMin)
      .Field("m_groundAlignDeltaAngleMax", &Advanced::m_groundAlignDeltaAngleMax)
      .Field("m_groundAlignUpdatePosThreshold", &Advanced::m_groundAlignUpdatePosThreshold)
      .Field("m_groundAlignPenetrationThreshold", &Advanced::m_groundAlignPenetrationThreshold)
      .Field("m_groundAlignUpdateFrame", &Advanced::m_groundAlignUpdateFrame)
      .Field("m_debugDraw", &Advanced::m_debugDraw);
}

// A new group needs a member in the struct and a Field here, or the schema will not know it. The
// text is the member's name and not the type's: Settings is bound as m_basic.
void KzControllerSettings::Describe(Engine::Schema<KzControllerSettings>& schema) {
  schema.Field("m_inputs", &KzControllerSettings::m_inputs)
      .Field("m_basic", &KzControllerSettings::m_basic)
      .Field("m_downSlopeSliding", &KzControllerSettings::m_downSlopeSliding)
      .Field("m_groundAlign", &KzControllerSettings::m_groundAlign)
      .Field("m_animations", &KzControllerSettings::m_animations)
      .Field("m_jump", &KzControllerSettings::m_jump)
      .Field("m_wallJump", &KzControllerSettings::m_wallJump)
      .Field("m_wallSlide", &KzControllerSettings::m_wallSlide)
      .Field("m_ladder", &KzControllerSettings::m_ladder)
      .Field("m_railings", &KzControllerSettings::m_railings)
      .Field("m_attacks", &KzControllerSettings::m_attacks)
      .Field("m_glide", &KzControllerSettings::m_glide)
      .Field("m_shift", &KzControllerSettings::m_shift)
      .Field("m_edgeGrab", &KzControllerSettings::m_edgeGrab)
      .Field("m_advanced", &KzControllerSettings::m_advanced);
}
