/*
 * Turns a tree of objects into a flat list of placements, parents before children. For each object
 * AddTree lets the widgets adjust its placement, gives each active child a slot by its box, lets
 * the widgets rearrange those slots, and then descends. Layout takes part twice: NaturalSize
 * measures its children for the parent, and Arrange later sets their origins.
 */
#include "engine/ui/layout.h"

namespace Engine {
namespace {

// Decode works out the point from this order: three to a row, from the bottom up.
enum class NamedPoint { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

Slot SlotOf(SceneObject& object, const Rect& parent) {
  if (const Ref<Box> box = object.Get<Box>()) {
    // Each axis is chosen by itself: in a parent of 800 by 600, a size of (200, -40) gives 200 by
    // 560.
    const Vec2 size = glm::mix(parent.Size() + box->size, box->size, glm::greaterThan(box->size, Vec2()));
    // The area is relative to the pivot: 200 wide with a pivot of 0.25 runs from -50 to 150.
    return {&object, box->anchor.In(parent), {-size * box->pivot.point, size * (1.0f - box->pivot.point)}};
  }
  Vec2 size = parent.Size();
  // If several widgets name a size, the last one counts.
  ForEachWidget(object, [&](Widget& widget) { size = widget.NaturalSize(parent.Size()).value_or(size); });
  return {&object, parent.Centre(), Rect::Around({}, size)};
}

Placement Place(const Slot& slot, Placement placement) {
  placement.object = slot.object;
  placement.area = slot.area;
  placement.Move(slot.origin + Vec2(slot.object->LocalPosition()));
  if (slot.object->LocalRotation() != Quat()) placement.Turn(slot.object->LocalAngle());
  placement.Scale(Vec2(slot.object->LocalScale()));
  return placement;
}

// The placement comes by value, as children inherit what Adjust does to it. LayOut also relies on
// the copy: it passes an element of the same vector that `onTop` may grow and move.
void AddTree(Placement placement, std::vector<Placement>& placements, std::vector<Placement>& onTop) {
  const SceneObject& object = *placement.object;
  ForEachWidget(object, [&](Widget& widget) { widget.Adjust(placement); });
  placements.push_back(placement);

  std::vector<Slot> slots = SlotsOf(object, placement.area);
  ForEachWidget(object, [&](Widget& widget) { widget.Arrange(placement.area, slots); });
  for (const Slot& slot : slots) {
    if (const Ref<Box> box = slot.object->Get<Box>(); box && box->onTop) {
      onTop.push_back(Place(slot, placement));
    } else {
      AddTree(Place(slot, placement), placements, onTop);
    }
  }
}

}  // namespace

void Decode(const Node& node, Anchor& anchor, Reader& reader) {
  if (node.IsList()) return Decode(node, anchor.point, reader);
  const auto named = Decoded<NamedPoint>(node, reader);
  // TopLeft is 6: 6 % 3 is 0 and 6 / 3 is 2, which halved gives (0, 1).
  anchor.point = Vec2(static_cast<int>(named) % 3, static_cast<int>(named) / 3) / 2.0f;
}

void Box::Describe(Schema<Box>& schema) {
  schema.Field("size", &Box::size)
      .Field("anchor", &Box::anchor)
      .Field("pivot", &Box::pivot)
      .Field("opacity", &Box::opacity)
      .Field("onTop", &Box::onTop);
}

void Layout::Describe(Schema<Layout>& schema) {
  schema.Field("columns", &Layout::columns, NotNegative())
      .Field("gap", &Layout::gap)
      .Field("align", &Layout::align);
}

std::vector<std::span<Slot>> Layout::Rows(std::span<Slot> children) const {
  std::vector<std::span<Slot>> rows;
  while (!children.empty()) {
    // Seven children in 3 columns make rows of 3, 3 and 1; with 0 columns all share one row.
    rows.push_back(columns > 0 ? children.first(std::min<size_t>(columns, children.size())) : children);
    children = children.subspan(rows.back().size());
  }
  return rows;
}

Vec2 Layout::RowSize(std::span<const Slot> row) const {
  // Starting one gap short cancels the gap added before the first child: widths 100 and 50 with a
  // gap of 10 give -10 + 110 + 60 = 160.
  Vec2 size(-gap.x, 0);
  for (const Slot& slot : row)
    size = {size.x + gap.x + slot.area.Size().x, std::max(size.y, slot.area.Size().y)};
  return size;
}

Vec2 Layout::BlockSize(std::span<Slot> children) const {
  Vec2 size(0, children.empty() ? 0 : -gap.y);
  for (const auto row : Rows(children))
    size = {std::max(size.x, RowSize(row).x), size.y + gap.y + RowSize(row).y};
  return size;
}

std::optional<Vec2> Layout::NaturalSize(Vec2 parentSize) const {
  std::vector<Slot> children = SlotsOf(Object(), Rect::Around({}, parentSize));
  return BlockSize(children);
}

void Layout::Arrange(const Rect& area, std::span<Slot> children) const {
  // The top edge of the block: centred on 0 with a height of 100, it lies at 50. Rows then go
  // downwards.
  float top = align.In(area).y + BlockSize(children).y * (1 - align.point.y);
  for (const auto row : Rows(children)) {
    const Vec2 rowSize = RowSize(row);
    float left = align.In(area).x - rowSize.x * align.point.x;
    for (Slot& slot : row) {
      // An origin is where the pivot sits, so the area's own offset is taken off to bring its left
      // edge to `left` and its middle to the row's.
      slot.origin = {left - slot.area.min.x, top - rowSize.y / 2 - slot.area.Centre().y};
      left += slot.area.Size().x + gap.x;
    }
    top -= rowSize.y + gap.y;
  }
}

std::vector<Slot> SlotsOf(const SceneObject& parent, const Rect& area) {
  std::vector<Slot> slots;
  for (SceneObject* child : parent.Children()) {
    if (child->Active()) slots.push_back(SlotOf(*child, area));
  }
  return slots;
}

void LayOut(const Placement& root, std::vector<Placement>& placements) {
  std::vector<Placement> trees{root};
  // Goes by index because AddTree appends on-top objects to `trees` during the loop, including
  // those found inside other on-top ones. They therefore come after everything in the main tree.
  for (size_t i = 0; i < trees.size(); ++i) {
    // Drops any clip inherited from the parent.
    trees[i].clip = root.clip;
    AddTree(trees[i], placements, trees);
  }
}

}  // namespace Engine
