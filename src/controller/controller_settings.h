#pragma once

#include "controller/attack.h"
#include "controller/input.h"
#include "controller/ladder.h"
#include "controller/railings.h"

// One layer, which content gives by its name.
class KzPhysicsLayer {
 public:
  int LayerIndex() const { return m_layerIndex; }
  Engine::LayerMask Mask() const { return Engine::LayerMask::Of(m_layerIndex); }
  void Set(int index) {
    if (index >= 0 && index < LAYER_COUNT) m_layerIndex = index;
  }

 private:
  static constexpr int LAYER_COUNT = 32;

  int m_layerIndex = 0;
};

void Decode(const Engine::Node& node, KzPhysicsLayer& layer, Engine::Reader&);

// All of a character controller's tuning. The rules read it at every step, so it may be changed during play.
// The defaults suit a character two units tall; the game's templates give their own.
struct KzControllerSettings {
  enum class eAutoMove { Disabled, Right, Left };

  struct Inputs {
    static void Describe(Engine::Schema<Inputs>& schema);

    KzInputJoystick m_axisX{"Horizontal", true};
    KzInputJoystick m_axisY{"Vertical", false};
    KzInputButton m_runButton;
  };

  struct Settings {
    static void Describe(Engine::Schema<Settings>& schema);

    bool m_alwaysRun = true;
    float m_walkSpeed = 5, m_runSpeed = 8;
    float m_walkSpeedBackward = 0, m_runSpeedBackward = 0;  // 0 is the same as forward.
    float m_acceleration = 30, m_deceleration = 20;
    bool m_stopOnRotate = true;
    float m_frictionDynamic = 1, m_frictionStatic = 1;  // Below 1 is slippery.
    bool m_autoRotate = true;
    float m_gravity = 50;
    float m_airPower = 10;
    float m_groundFlipMaxSpeed = -1,
          m_airFlipMaxSpeed = -1;  // No turning above this speed; negative is no limit.
    float m_maxAirSpeed = 8, m_maxFallSpeed = 20;
    float m_crouchSizePercent = 0.5f;
    float m_uncrouchMinSpeed = 0;  // Moves a character that has no room to stand up.
    bool m_enableCrouchedRotate = true;
    eAutoMove m_autoMove = eAutoMove::Disabled;
    float m_edgeSlideFactor = 0;  // The push that helps a character off a ledge.
    int m_edgeSlideMinRayOut = 2;
    Engine::Curve m_slopeSpeedMultiplier{{{-90, 1}, {0, 1}, {45, 1}, {70, 1}, {70, 0}, {90, 0}}};
  };

  struct DownSlopeSliding {
    static void Describe(Engine::Schema<DownSlopeSliding>& schema);

    bool m_enabled = false;
    float m_slidingPower = 1;
    float m_slopeMinAngle = 20;
  };

  struct GroundAlign {
    static void Describe(Engine::Schema<GroundAlign>& schema);

    bool m_groundAlign = false;
    bool m_jumpAlign = false;
    bool m_alignAirMove = false;
    bool m_forceInAirVerticalAlign = true;
    float m_maxAngle = 80;
    float m_rotateSpeed = 360;
    Engine::LayerMask m_oneWayLayer;
    bool m_oneWayDownJump = false;
  };

  // Names of animator states; an empty one plays nothing.
  struct Animations {
    static void Describe(Engine::Schema<Animations>& schema);

    std::string m_stand, m_run, m_runBackward, m_walk, m_walkBackward;
    std::string m_crouch;  // Without it `ducking` does nothing.
    std::string m_jump, m_inAir, m_wallJump, m_wallSlide, m_glide, m_slide, m_hover, m_punch, m_dead;
    float m_minAirTime = 0;  // A shorter drop keeps the ground animation.
    bool m_walkAnimFromInput = true;
    bool m_stopOnFrontWall = true;
    Engine::Curve m_animFromInput{{{0, 0}, {1, 1}}};
    Engine::Curve m_animFromSpeed{{{0, 0}, {8, 1}}};
  };

  struct SettingsJump {
    static void Describe(Engine::Schema<SettingsJump>& schema);

    bool m_enabled = true;
    KzInputButton m_button;
    bool m_jumpWithVerticalAxis = false;
    float m_minHeight = 3, m_maxHeight = 3;  // Holding the button earns the difference.
    int m_airJumpCount = 0;
    float m_airJumpHorizontalPower = 8;
  };

  struct SettingsWallJump {
    static void Describe(Engine::Schema<SettingsWallJump>& schema);

    bool m_enabled = false;
    Engine::Vec2 m_jumpPower{10, 8};
    float m_horizontalBooster = 5;
    float m_timeBeforeJump = 0.1f;
    float m_timeBeforeFlip = 0.1f;  // Negative is never.
    float m_disableAutoRotateTime = 0.3f;
    std::vector<int> m_rayIndexes;  // The front rays that must touch; empty is all.
  };

  struct SettingsWallSlide {
    static void Describe(Engine::Schema<SettingsWallSlide>& schema);

    bool m_enabled = false;
    float m_friction = 8;
    float m_minSpeed = 0.1f;
    float m_minTime = 0;
    bool m_mustMoveForwardToStick = true;
    bool m_mustMoveBackwardToUnstick = false;
    float m_exitPushTime = 0.5f;
    std::vector<int> m_rayIndexes;
  };

  struct SettingsAttacks {
    static void Describe(Engine::Schema<SettingsAttacks>& schema);

    bool m_enabled = false;
    std::vector<KzAttack> m_attacks;
  };

  struct SettingsGlide {
    static void Describe(Engine::Schema<SettingsGlide>& schema);

    bool m_enabled = false;
    KzInputButton m_button;
    float m_gravityFactor = 0.5f;
    float m_lateralMoveFactor = 0.5f;
    float m_maxDuration = 3;
    int m_maxCount = 1;
    float m_minAirTimeBeforeGlide = 0.1f;
  };

  // A dash.
  struct Shift {
    static void Describe(Engine::Schema<Shift>& schema);

    KzInputButton m_button;
    float m_moveAngle = 0;  // Degrees above straight ahead.
    float m_pauseTime = 0.5f;
    float m_moveLength = 2, m_moveSpeed = 3, m_exitSpeed = 0;
    bool m_inAirOnly = true;
    bool m_stopOnHit = true;
    std::string m_anim;
  };

  struct SettingsShift {
    static void Describe(Engine::Schema<SettingsShift>& schema);

    bool m_enabled = false;
    int m_maxCountInAir = 1;
    std::vector<Shift> m_shifts;
  };

  struct SettingsEdgeGrab {
    static void Describe(Engine::Schema<SettingsEdgeGrab>& schema);

    bool m_enabled = false;
    KzPhysicsLayer m_layer;
    float m_sensorRadius = 0.1f;
    float m_minTimeBetweenEdgeGrabs = 0.1f;
  };

  struct Advanced {
    static void Describe(Engine::Schema<Advanced>& schema);

    float m_groundSnapAngle = 60;
    float m_groundSnapMaxHeight = 0.2f;  // The motor's ground rays must reach this far.
    float m_maxVerticalVelForSnap = 0.01f;
    float m_minTimeBetweenTwoJumps = 0.3f;
    float m_maxVelDamping = 1, m_maxAirVelDamping = 1;
    int m_carryRayIndex = 0;
    float m_groundAlignDeltaAngleMin = 1, m_groundAlignDeltaAngleMax = 60;
    float m_groundAlignUpdatePosThreshold = 0.2f;
    float m_groundAlignPenetrationThreshold = 0.5f;
    int m_groundAlignUpdateFrame = 2;
    bool m_debugDraw = false;  // Shows the room needed to stand up.
  };

  static void Describe(Engine::Schema<KzControllerSettings>& schema);

  Inputs m_inputs;
  Settings m_basic;
  DownSlopeSliding m_downSlopeSliding;
  GroundAlign m_groundAlign;
  Animations m_animations;
  SettingsJump m_jump;
  SettingsWallJump m_wallJump;
  SettingsWallSlide m_wallSlide;
  KzLadder::Settings m_ladder;
  KzRailings::Settings m_railings;
  SettingsAttacks m_attacks;
  SettingsGlide m_glide;
  SettingsShift m_shift;
  SettingsEdgeGrab m_edgeGrab;
  Advanced m_advanced;
};
