#pragma once

// What holds for the whole character-controller package.
struct KzSettings {
  static constexpr int m_versionMajor = 1, m_versionMinor = 7, m_versionInfo = 0;
  // Controller, ladders and camera step with physics; otherwise they would step once a frame.
  static constexpr bool m_fixedUpdate = true;
};

// Within a step, a platform moves before its passenger, who moves before whatever holds or films him.
namespace KzOrder {
inline constexpr int CARRIER = -70;
inline constexpr int MOTOR = -60;
inline constexpr int CONTROLLER = -50;
inline constexpr int HOLDER = -40;
inline constexpr int CAMERA = -30;
}  // namespace KzOrder
