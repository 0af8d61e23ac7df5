/*
 * Combines named engine inputs with an optional plugin, for buttons and for axes. Refresh()
 * latches a button's presses and releases until a later call clears them, while an axis has a raw
 * reading, GetValue(), towards which Update() moves the smoothed m_value.
 */
#include "controller/input.h"

#include "engine/input/input.h"

using Engine::Input;

void KzInputButton::Describe(Engine::Schema<KzInputButton>& schema) {
  schema.Field("m_name", &KzInputButton::m_name)
      .Field("m_plugin", &KzInputButton::m_plugin)
      .Field("m_holders", &KzInputButton::m_holders)
      .Field("m_releasers", &KzInputButton::m_releasers);
}

// The holders and releasers restrict the named button only; the plugin counts without them.
bool KzInputButton::GetButton() const {
  return (!m_name.empty() && Input().ButtonHeld(m_name) && Holders() && Releasers()) ||
         (m_plugin && m_plugin->GetButton());
}

bool KzInputButton::InternalGetButtonDown() const {
  return (!m_name.empty() && Input().ButtonPressed(m_name) && Holders() && Releasers()) ||
         (m_plugin && m_plugin->GetButtonDown());
}

// Modifiers are not tested, so a release is still seen when a holder was let go first.
bool KzInputButton::InternalGetButtonUp() const {
  return (!m_name.empty() && Input().ButtonReleased(m_name)) || (m_plugin && m_plugin->GetButtonUp());
}

// Empty names are skipped, and an empty list passes.
bool KzInputButton::Holders() const {
  return std::ranges::all_of(m_holders,
                             [](const auto& name) { return name.empty() || Input().ButtonHeld(name); });
}

bool KzInputButton::Releasers() const {
  return std::ranges::all_of(m_releasers,
                             [](const auto& name) { return name.empty() || !Input().ButtonHeld(name); });
}

// Calls with `set` latch, calls without it clear. A press outlives clearing until
// m_downPushDuration has passed: with 0.2 and a press at 1.0, a clear at 1.1 keeps it and one at
// 1.25 drops it, unless autoFire is on and the button is held.
void KzInputButton::Refresh(bool set, bool autoFire) {
  const float now = Engine::Time().Now();
  if (set) {
    if (InternalGetButtonDown()) {
      m_bDown = true;
      m_timeDown = now;
    }
    if (InternalGetButtonUp()) m_bUp = true;
  } else {
    if (now - m_timeDown >= m_downPushDuration && !(autoFire && GetButton())) m_bDown = false;
    m_bUp = false;
  }
}

void KzInputJoystick::Describe(Engine::Schema<KzInputJoystick>& schema) {
  schema.Field("m_name", &KzInputJoystick::m_name)
      .Field("m_acceleration", &KzInputJoystick::m_acceleration)
      .Field("m_deceleration", &KzInputJoystick::m_deceleration)
      .Field("m_snap", &KzInputJoystick::m_snap)
      .Field("m_forceDigital", &KzInputJoystick::m_forceDigital)
      .Field("m_deadZone", &KzInputJoystick::m_deadZone)
      .Field("m_plugin", &KzInputJoystick::m_plugin)
      .Field("m_horizontal", &KzInputJoystick::m_horizontal);
}

float KzInputJoystick::Update(float current, float target, bool snap, float acceleration, float deceleration,
                              float dt) {
  if (snap && target != 0 && Engine::Sign(target) != Engine::Sign(current)) current = 0;

  // The rule is the same on both sides of 0, so work on the positive one.
  const float side = Engine::Sign(current);
  const float from = current * side, to = target * side;
  const float gain = acceleration * dt, loss = deceleration * dt;
  if (to >= from) return side * std::min(to, from + gain);
  if (to >= 0) return side * std::max(to, from - loss);
  // Slows down first, then speeds up on the other side: with a loss of 0.5 and a gain of 0.3, 0.8
  // falls to 0.3, while 0.2 heading for -1 goes to -0.3.
  return side * (from > loss ? from - loss : std::max(to, -gain));
}

void KzInputJoystick::Update(float dt) {
  ResetValue(Update(m_value, GetValue(), m_snap, m_acceleration, m_deceleration, dt));
}

// A forced value skips the dead zone and the digital rounding. Otherwise the stronger source wins,
// so an axis of 0.3 and a plugin at -0.8 give -0.8. A value equal to the dead zone still reads as
// 0, and larger ones are not rescaled.
float KzInputJoystick::GetValue() const {
  if (m_forcedValue) return *m_forcedValue;
  float value = m_name.empty() ? 0 : Input().Axis(m_name);
  if (m_plugin) {
    const float plugged = m_horizontal ? m_plugin->GetAxisX() : m_plugin->GetAxisY();
    if (std::abs(plugged) > std::abs(value)) value = plugged;
  }
  if (std::abs(value) <= m_deadZone) return 0;
  return m_forceDigital ? Engine::Sign(value) : value;
}
