#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace Engine {

// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content may also name it: TopLeft,
// Right...
struct Anchor {
  Vec2 In(const Rect& area) const { return area.min + area.Size() * point; }

  Vec2 point{0.5f, 0.5f};
};

void Decode(const Node& node, Anchor& anchor, Reader& reader);

// Gives an object of a canvas its size, and the point of its parent that its position counts from. An object
// without one is centred, and as large as its picture, its layout or else its parent.
class Box final : public Widget {
 public:
  static void Describe(Schema<Box>& schema);
  void Adjust(Placement& placement) const override { placement.opacity *= opacity; }

  Vec2 size;  // A length of 0 or less is that much short of the parent's.
  Anchor anchor;
  Anchor pivot;  // The point of the box that sits on the object.
  float opacity = 1;
  bool onTop = false;  // Over the rest of its canvas and never clipped, as an open list must be.
};

// Sets its object's active children out in a row, or in rows of `columns`.
class Layout final : public Widget {
 public:
  static void Describe(Schema<Layout>& schema);
  std::optional<Vec2> NaturalSize(Vec2 parentSize) const override;
  void Arrange(const Rect& area, std::span<Slot> children) const override;

  int columns = 0;
  Vec2 gap;
  Anchor align;

 private:
  std::vector<std::span<Slot>> Rows(std::span<Slot> children) const;
  Vec2 RowSize(std::span<const Slot> row) const;
  Vec2 BlockSize(std::span<Slot> children) const;
};

// The room of each active child in an area, by its box alone.
std::vector<Slot> SlotsOf(const SceneObject& parent, const Rect& area);

// Adds a placed object and everything active below it to the list, back to front.
void LayOut(const Placement& root, std::vector<Placement>& placements);

}  // namespace Engine
