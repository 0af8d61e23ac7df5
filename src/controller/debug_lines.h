#pragma once

#include "engine/render/renderer.h"

// Shows what the character above it feels: its rays, their hits, its velocity and the room it needs to stand
// up.
class KzDebugLines final : public Engine::Renderer {
 public:
  KzDebugLines() { sortingLayer = Engine::SortingLayer::Foreground; }

  void Draw(const Engine::Pen& pen, const Engine::View&) override;
  Engine::Rect Bounds() const override;
};
