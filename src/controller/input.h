#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// A second source for a button.
class KzInputButtonPlugin : public Engine::Component {
 public:
  virtual bool GetButton() const = 0;
  virtual bool GetButtonDown() const = 0;
  virtual bool GetButtonUp() const = 0;
};

// A second source for an axis.
class KzInputJoystickPlugin : public Engine::Component {
 public:
  virtual float GetAxisX() const = 0;
  virtual float GetAxisY() const = 0;
};

// A named button or a plugin, with latches that keep a press until a physics step has seen it.
class KzInputButton {
 public:
  static constexpr float m_downPushDuration = 0.1f;

  static void Describe(Engine::Schema<KzInputButton>& schema);
  KzInputButton() = default;
  explicit KzInputButton(std::string name) : m_name(std::move(name)) {}

  bool IsSpecified() const { return !m_name.empty() || m_plugin; }
  bool GetButton() const;
  // The latches, which only Refresh() changes.
  bool GetButtonDown() const { return m_bDown; }
  bool GetButtonUp() const { return m_bUp; }
  // With `set` it latches this frame's press and release; without, it lets old latches go.
  void Refresh(bool set, bool autoFire);

  std::string m_name;
  Engine::Ref<KzInputButtonPlugin> m_plugin;
  std::vector<std::string> m_holders;    // Must all be held for the named button to count.
  std::vector<std::string> m_releasers;  // None of these may be.

 private:
  bool InternalGetButtonDown() const;
  bool InternalGetButtonUp() const;
  bool Holders() const;
  bool Releasers() const;

  bool m_bDown = false, m_bUp = false;
  float m_timeDown = 0;
};

// A named axis or a plugin, with a dead zone, smoothing, and a value that code can force.
class KzInputJoystick {
 public:
  static void Describe(Engine::Schema<KzInputJoystick>& schema);
  KzInputJoystick(std::string name, bool horizontal) : m_name(std::move(name)), m_horizontal(horizontal) {}

  // One step of a value toward its target: away from 0 by the acceleration, toward 0 by the deceleration.
  // With `snap` a target on the other side restarts it from 0.
  static float Update(float current, float target, bool snap, float acceleration, float deceleration,
                      float dt);

  void Update(float dt);
  float GetValue() const;
  float GetSmoothValue() const { return m_value; }
  void SetForcedValue(bool enabled, float value) {
    m_forcedValue = enabled ? std::optional(value) : std::nullopt;
  }
  void ResetValue(float value) { m_value = std::clamp(value, -1.0f, 1.0f); }

  std::string m_name;
  float m_acceleration = 10;
  float m_deceleration = 10;
  bool m_snap = true;
  bool m_forceDigital = true;
  float m_deadZone = 0.3f;
  Engine::Ref<KzInputJoystickPlugin> m_plugin;

 private:
  bool m_horizontal;
  float m_value = 0;
  std::optional<float> m_forcedValue;
};
