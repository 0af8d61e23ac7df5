/*
 * Draws a text in its box and estimates how far it can reach.
 */
#include "engine/render/text_mesh.h"

namespace Engine {

void TextMesh::Describe(Schema<TextMesh>& schema) {
  schema.Inherit<Renderer>().Field("text", &TextMesh::text).Field("size", &TextMesh::size);
  DescribeTextStyle(schema);
}

void TextMesh::Draw(const Pen& pen, const View&) { pen.DrawText(text, *this, Rect::Around({}, size)); }

// Only the painter can measure text, so this errs on the large side.
Rect TextMesh::LocalBounds() const {
  const float letters = static_cast<float>(text.size());
  // Wrapping could at worst put each letter on a line of its own.
  const float lines = size.x > 0 && wrap ? letters : static_cast<float>(std::ranges::count(text, '\n') + 1);
  const Vec2 reach(size.x > 0 && shrink ? 0 : letters * (fontSize + letterSpacing),
                   size.y > 0 && shrink ? 0 : lines * fontSize * lineSpacing);
  // Doubled because aligned text may run its whole length to one side of the object, while the box
  // is centred on it.
  return Rect::Around({}, size + 2.0f * (reach + fontSize + glow));
}

}  // namespace Engine
