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
  void OnWake() override {
    pushed = m_down = m_up = false;
    m_pushFrameCount = 0;
  }
  void OnUpdate() override {
    m_down = m_up = false;
    if (pushed) {
      m_down = m_pushFrameCount == 0;
      ++m_pushFrameCount;
      pushed = false;
    } else if (m_pushFrameCount > 0) {
      m_pushFrameCount = 0;
      m_up = true;
    }
  }

  unsigned m_pushFrameCount = 0;  // Frames in a row in which it was pushed.
  bool m_down = false, m_up = false;
};

// A stick that code moves, by setting its axes in every frame.
class KzScriptedJoystick final : public KzInputJoystickPlugin {
 public:
  float GetAxisX() const override { return axisX; }
  float GetAxisY() const override { return axisY; }

  float axisX = 0, axisY = 0;

 private:
  void OnWake() override { axisX = axisY = 0; }
  void OnUpdate() override { axisX = axisY = 0; }
};
