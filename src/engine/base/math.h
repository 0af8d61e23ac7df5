#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// All three start at zero unless given a value, and a Quat as no rotation.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour's name.
std::optional<Color> ParseColor(std::string_view text);
// Reads "rgb", "rgba", "rrggbb" or "rrggbbaa" in hexadecimal digits of either case.
std::optional<Color> ParseHexColor(std::string_view digits);
// As a web page writes a colour: "#" and hexadecimal digits as above, or any of its names in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  // The smallest box that holds this one and the point.
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  // From `min` round to the corner above it.
  std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
};

inline constexpr float PI = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

// The fraction is clamped to 0..1, and the ends are met exactly.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return fraction <= 0 ? from : fraction >= 1 ? to : from + (to - from) * fraction;
}
Color Lerp(const Color& from, const Color& to, float fraction);
float InverseLerp(float from, float to, float value);
float SmoothStep(float fraction);

// Wraps a value into 0..length.
float Repeat(float value, float length);
// Runs from 0 up to length and back again as the value grows.
float PingPong(float value, float length);
// The shortest turn between two angles, -180 to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// One step of a critically damped spring that covers most of the way in `smoothTime` and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);
// The same at every (xs[j], ys[i]), into out[i * xs.size() + j]; far quicker than one point at a time when
// the points lie close together.
void PerlinNoise(std::span<const float> xs, std::span<const float> ys, std::span<float> out);

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
// A direction's angle from the x axis, -180 to 180.
float AngleOf(Vec2 direction);
// The angle between two directions, 0 to 180.
float AngleBetween(Vec2 a, Vec2 b);

Quat RotationZ(float degrees);
// Turns about z, then x, then y.
Quat RotationFromEuler(Vec3 degrees);
// Each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);

}  // namespace Engine
