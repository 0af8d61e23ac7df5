#pragma once

#include "controller/input.h"

// A button that code presses, by setting `pushed` in every frame in which it is down.
class KzScriptedButton final : public KzInputButtonPlugin {
 public:
  bool GetButton() const override { return pushed || m_down; }
  bool GetButtonDown() const override { return m_down; }
  bool GetButtonUp() const override { return m_up; }

  bool pushed = false;

 private:
  void OnUpdate() override {
    m_down = pushed && !m_wasPushed;
    m_up = !pushed && m_wasPushed;
    m_wasPushed = std::exchange(pushed, false);
  }

  bool m_wasPushed = false, m_down = false, m_up = false;
};

// A stick that code moves, by setting its axes in every frame.
class KzScriptedJoystick final : public KzInputJoystickPlugin {
 public:
  float GetAxisX() const override { return axisX; }
  float GetAxisY() const override { return axisY; }

  float axisX = 0, axisY = 0;

 private:
  void OnUpdate() override { axisX = axisY = 0; }
};
