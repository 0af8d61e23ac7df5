#include "engine/base/math.h"

#include <charconv>
#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

template <class Vector>
Vector StepTowards(Vector from, Vector to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> NAMED[] = {
      {"white", WHITE},       {"black", BLACK},         {"clear", CLEAR},    {"red", {1, 0, 0}},
      {"green", {0, .5f, 0}}, {"yellow", {1, 1, 0}},    {"blue", {0, 0, 1}}, {"cyan", {0, 1, 1}},
      {"magenta", {1, 0, 1}}, {"grey", {.5f, .5f, .5f}}};
  for (const auto& [name, color] : NAMED) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  return ParseHexColor(text.substr(1));
}

std::optional<Color> ParseHexColor(std::string_view text) {
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255 : 15);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(const Color& from, const Color& to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float fraction) {
  const float t = Clamp01(fraction);
  return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
  return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) { return StepTowards(from, to, step); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) { return StepTowards(from, to, step); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float gap = from - to;
  const float drift = (velocity + stiffness * gap) * deltaTime;
  const float newGap = (gap + drift) * decay;
  const bool overshot = gap * newGap < 0;
  velocity = overshot ? 0 : (velocity - stiffness * drift) * decay;
  return overshot ? to : to + newGap;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int i = 0; i < 3; ++i) from[i] = SmoothDamp(from[i], to[i], velocity[i], smoothTime, deltaTime);
  return from;
}

float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vec2(x, y)) / 2 + 0.5f); }

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec2();
}

Vec2 Rotated(Vec2 vector, float degrees) {
  const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

float AngleBetween(Vec2 a, Vec2 b) {
  return Degrees(std::abs(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b))));
}

Quat RotationZ(float degrees) {
  return {std::cos(Radians(degrees) / 2), 0, 0, std::sin(Radians(degrees) / 2)};
}

Quat RotationFromEuler(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) return RotationZ(degrees.z);
  return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const Vec3 radians(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(m[2][0], m[2][2]),
                     std::atan2(m[0][1], m[1][1]));
  return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

}  // namespace Engine
