#pragma once

namespace Engine {

enum class Shake { Kill, Earthquake, BigStomp, BigLanding, Stomp, Pop };

// Shakes the main camera's picture, never the camera's object. It ends with the scene.
void ShakeCamera(Shake preset);

}  // namespace Engine
