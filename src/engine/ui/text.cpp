/*
 * Draws a string in its own colour, with the inherited style deciding how it fits the area.
 */
#include "engine/ui/text.h"

#include "engine/render/text_mesh.h"

namespace Engine {

void Text::Describe(Schema<Text>& schema) {
  schema.Field("text", &Text::text).Field("color", &Text::color).Operation("SetText", &Text::SetText);
  DescribeTextStyle(schema);
}

void Text::Draw(const Pen& pen, const Rect& area) const { pen.Tinted(color).DrawText(text, *this, area); }

}  // namespace Engine
