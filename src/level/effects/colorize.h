#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Builder {

// Marks a sprite or an image as one that a Colorize above it paints, and says how.
class Colorizable final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Colorizable>& schema);

  bool HasImage() const { return Paint() != nullptr; }
  Engine::Color Color() const { return HasImage() ? *Paint() : Engine::CLEAR; }
  void SetColor(Engine::Color color);

  bool invert = false;
  bool tint = false;  // The new colour is laid over its own.
  float shade = 1;

 private:
  Engine::Color* Paint() const;
};

// Paints every Colorizable on and under its object.
class Colorize final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Colorize>& schema);

  // A text that is no colour paints black.
  void Color(const std::string& text) { Color(Engine::ParseHtmlColor(text).value_or(Engine::BLACK)); }
  void Color(Engine::Color color);
};

}  // namespace Builder
