/*
 * Does the scalar, vector, colour and rotation arithmetic of the engine, with angles going in and
 * out in degrees, and makes gradient noise. For noise, each coordinate becomes an Axis and each
 * lattice corner a Gradient, kept in a table that all calls share; Noise then blends the four
 * corners of a cell. The grid version gathers the gradients for its whole area first, and goes
 * point by point when the coordinates are too spread out for that.
 */
#include "engine/base/math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace Engine {
namespace {

template <class Vector>
Vector StepTowards(Vector from, Vector to, float step) {
  const float distance = glm::distance(from, to);
  // Returning `to` itself lets callers test for arrival by equality. The zero test matters for a
  // negative step, which would otherwise divide by zero when the points coincide.
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

// Classic gradient noise, worked out step for step as the maths library does it, so that it gives the same
// values to the bit; but each lattice point's gradient is worked out only once.

// Exact, and quicker than the library call where the processor has no rounding instruction.
float Floor(float x) {
  constexpr float ALL_WHOLE = 8388608;  // 2^23: from here on every float is a whole number.
  // Negated so that NaN, which fails the comparison, returns here too: converting it to int below
  // would be undefined.
  if (!(std::abs(x) < ALL_WHOLE)) return x;
  const float truncated = static_cast<float>(static_cast<int>(x));
  // The cast cuts towards zero, so -2.5 becomes -2, which is too high and is lowered to -3.
  return truncated > x ? truncated - 1 : truncated;
}

float Fract(float x) { return x - Floor(x); }

// Multiplies by the reciprocal where Wrap divides. The two can round differently, so exchanging
// them could change the noise.
float Mod289(float x) { return x - Floor(x * (1.0f / 289.0f)) * 289.0f; }

// Scrambles a whole number: 2 gives 69 * 2 = 138, and 3 gives 103 * 3 = 309, which wraps to 20.
float Permute(float x) { return Mod289(((x * 34.0f) + 1.0f) * x); }

float Wrap(float whole) { return whole - 289.0f * Floor(whole / 289.0f); }

// The slope is zero at 0 and at 1, so that neighbouring cells join without a crease.
float Fade(float t) { return (t * t * t) * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Mix(float x, float y, float a) { return x * (1.0f - a) + y * a; }

// What one coordinate gives: the lattice line below it, and where it lies from that line and the next.
struct Axis {
  // `fade` is worked out from `near`, so it must stay declared after it. For 3.25, line is 3, near
  // 0.25, far -0.75 and fade about 0.10.
  explicit Axis(float v) : line(Floor(v)), near(Fract(v) - 0.0f), far(Fract(v) - 1.0f), fade(Fade(near)) {}

  float line, near, far, fade;
};

// The gradient at a lattice point, already scaled. The lattice repeats every 289 points both ways.
struct Gradient {
  static constexpr int PERIOD = 289;

  static Gradient At(float x, float y) {
    // Negative points wrap upwards: -1 becomes 288.
    const float wrappedX = Wrap(x + 0.0f), wrappedY = Wrap(y + 0.0f);
    // Worked out once each, on the main thread, as they are first asked for.
    static std::vector<std::optional<Gradient>> known(PERIOD * PERIOD);
    const auto inTable = [](float wrapped) {
      return wrapped >= 0 && wrapped < PERIOD && Floor(wrapped) == wrapped;
    };
    // NaN and infinity fail the test, and very large coordinates can through rounding. They have
    // no place in the table, so their gradient is worked out directly.
    if (!inTable(wrappedX) || !inTable(wrappedY)) return {wrappedX, wrappedY};
    const int column = static_cast<int>(wrappedX), row = static_cast<int>(wrappedY);
    std::optional<Gradient>& gradient = known[static_cast<size_t>(row * PERIOD + column)];
    if (!gradient) gradient = Gradient(wrappedX, wrappedY);
    return *gradient;
  }

  Gradient() = default;
  Gradient(float wrappedX, float wrappedY) {
    // The hash of x feeds that of y, so the two coordinates are not interchangeable.
    const float hash = Permute(Permute(wrappedX) + wrappedY);
    gx = 2.0f * Fract(hash / 41.0f) - 1.0f;
    gy = std::abs(gx) - 0.5f;
    // Folds the point onto the diamond |gx| + |gy| = 0.5. A hash of 10 gives gx -0.512 and gy
    // 0.012, and gx then becomes 0.488.
    gx = gx - Floor(gx + 0.5f);
    // Evens out the lengths without a square root: a squared length of 0.125 is scaled by about
    // 1.69, one of 0.25 by about 1.58.
    const float norm = 1.79284291400159f - 0.85373472095314f * (gx * gx + gy * gy);
    gx = gx * norm;
    gy = gy * norm;
  }

  float Dot(float dx, float dy) const { return gx * dx + gy * dy; }

  float gx = 0, gy = 0;
};

float Noise(const Axis& x, const Axis& y, const Gradient& g00, const Gradient& g10, const Gradient& g01,
            const Gradient& g11) {
  // Each gradient meets the offset from its own corner; the first digit of its name steps in x,
  // the second in y.
  const float n00 = g00.Dot(x.near, y.near), n10 = g10.Dot(x.far, y.near);
  const float n01 = g01.Dot(x.near, y.far), n11 = g11.Dot(x.far, y.far);
  // Moves the blend from around 0 to around 0.5. At whole coordinates the offset and both fades
  // are zero, so the result there is 0.5.
  return Clamp01(2.3f * Mix(Mix(n00, n10, x.fade), Mix(n01, n11, x.fade), y.fade) / 2 + 0.5f);
}

// The lattice lines that a list of coordinates lies between, when they are few enough to keep in a table.
struct Lines {
  explicit Lines(const std::vector<Axis>& axes) {
    for (const Axis& axis : axes) {
      finite = finite && std::isfinite(axis.line);
      first = std::min(first, axis.line);
      // The line above counts as well, since a cell needs its far corners.
      last = std::max(last, axis.line + 1);
    }
  }

  bool Few(size_t coordinates) const {
    // Keeps the table in proportion to the grid: 10 coordinates may span less than 42. An empty
    // list, whose bounds are still reversed, is refused first.
    return coordinates > 0 && finite && last - first < static_cast<float>(4 * coordinates + 2);
  }
  size_t Count() const { return static_cast<size_t>(last - first) + 1; }
  size_t Index(float line) const { return static_cast<size_t>(line - first); }
  // As the coordinates' own lines give it, to the bit.
  float Line(size_t index) const { return first + static_cast<float>(index); }

  float first = std::numeric_limits<float>::max(), last = std::numeric_limits<float>::lowest();
  bool finite = true;
};

}  // namespace

float PerlinNoise(float x, float y) {
  const Axis across(x), up(y);
  const float x1 = across.line + 1.0f, y1 = up.line + 1.0f;
  return Noise(across, up, Gradient::At(across.line, up.line), Gradient::At(x1, up.line),
               Gradient::At(across.line, y1), Gradient::At(x1, y1));
}

void PerlinNoise(std::span<const float> xs, std::span<const float> ys, std::span<float> out) {
  std::vector<Axis> across, up;
  for (const float x : xs) across.emplace_back(x);
  for (const float y : ys) up.emplace_back(y);
  const Lines columns(across), rows(up);
  // An empty list also takes this way, and writes nothing.
  if (!columns.Few(xs.size()) || !rows.Few(ys.size())) {
    for (size_t i = 0; i < ys.size(); ++i) {
      for (size_t j = 0; j < xs.size(); ++j) out[i * xs.size() + j] = PerlinNoise(xs[j], ys[i]);
    }
    return;
  }
  // The lattice points about the grid, each shared by the four cells around it.
  std::vector<Gradient> lattice;
  // Filled row by row, the order in which `at` looks points up.
  lattice.reserve(columns.Count() * rows.Count());
  for (size_t row = 0; row < rows.Count(); ++row) {
    for (size_t column = 0; column < columns.Count(); ++column)
      lattice.push_back(Gradient::At(columns.Line(column), rows.Line(row)));
  }
  const auto at = [&](size_t column, size_t row) -> const Gradient& {
    return lattice[row * columns.Count() + column];
  };
  for (size_t i = 0; i < up.size(); ++i) {
    const size_t row = rows.Index(up[i].line);
    for (size_t j = 0; j < across.size(); ++j) {
      const size_t column = columns.Index(across[j].line);
      out[i * xs.size() + j] = Noise(across[j], up[i], at(column, row), at(column + 1, row),
                                     at(column, row + 1), at(column + 1, row + 1));
    }
  }
}

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> NAMED[] = {
      {"white", WHITE},       {"black", BLACK},         {"clear", CLEAR},    {"red", {1, 0, 0}},
      {"green", {0, .5f, 0}}, {"yellow", {1, 1, 0}},    {"blue", {0, 0, 1}}, {"cyan", {0, 1, 1}},
      {"magenta", {1, 0, 1}}, {"grey", {.5f, .5f, .5f}}};
  for (const auto& [name, color] : NAMED) {
    // Case matters here.
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  return ParseHexColor(text.substr(1));
}

std::optional<Color> ParseHexColor(std::string_view text) {
  // Up to four characters mean one digit a channel, more mean two. Lengths such as 0, 5 and 7 then
  // fail the next test.
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  // Alpha stays 1 when only three channels are given.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // The end pointer shows a partial read: "1g" would otherwise pass as 1.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Short and long forms agree: 8 / 15 equals 0x88 / 255.
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255 : 15);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(const Color& from, const Color& to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero. Falling ranges work: 7.5 between 10 and 0 gives 0.25.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float fraction) {
  const float t = Clamp01(fraction);
  return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
  // Rounding down wraps negatives upwards: -30 in 360 gives 330. A tiny negative value can round
  // to `length` itself.
  return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// With length 5, 7 gives 5 - |7 - 5| = 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 the turn is 20, and back it is -20. A half turn is 180 either way.
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) { return StepTowards(from, to, step); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) { return StepTowards(from, to, step); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  // The lower limit keeps a smooth time of zero from dividing by zero.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float gap = from - to;
  const float drift = (velocity + stiffness * gap) * deltaTime;
  // This is the spring's exact solution over deltaTime, so the frame rate hardly matters while the
  // target rests. The caller must keep `velocity` from one call to the next.
  const float newGap = (gap + drift) * decay;
  // A gap that changes sign has passed the target, so the value lands there and stops.
  const bool overshot = gap * newGap < 0;
  velocity = overshot ? 0 : (velocity - stiffness * drift) * decay;
  return overshot ? to : to + newGap;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int i = 0; i < 3; ++i) from[i] = SmoothDamp(from[i], to[i], velocity[i], smoothTime, deltaTime);
  return from;
}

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
  // Cross and dot product together need no unit vectors, and stay accurate for nearly parallel
  // ones.
  return Degrees(std::abs(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b))));
}

Quat RotationZ(float degrees) {
  // A quaternion holds half the angle, with w first: 180 degrees gives w 0 and z 1.
  return {std::cos(Radians(degrees) / 2), 0, 0, std::sin(Radians(degrees) / 2)};
}

Quat RotationFromEuler(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) return RotationZ(degrees.z);
  // The rightmost factor turns first.
  return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Undoes RotationFromEuler; the clamp keeps rounding from giving asin a value beyond 1. Pitch
  // comes back within 90 degrees of level, so (100, 0, 0) returns as (80, 180, 180), the same
  // rotation.
  const Vec3 radians(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(m[2][0], m[2][2]),
                     std::atan2(m[0][1], m[1][1]));
  return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

}  // namespace Engine
