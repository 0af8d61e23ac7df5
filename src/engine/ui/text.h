#pragma once

#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/widget.h"

namespace Engine {

// A label, wrapped and shrunk to fit its object's box.
class Text final : public Widget, public TextStyle {
 public:
  static void Describe(Schema<Text>& schema);
  void Draw(const Pen& pen, const Rect& area) const override;

  void SetText(std::string newText) { text = std::move(newText); }

  std::string text;
  Color color;
};

}  // namespace Engine
