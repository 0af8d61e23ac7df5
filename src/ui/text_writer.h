#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Vantor {

// Writes a message into every label of a panel. The game manager empties the writer that wrote last.
class TextWriter final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TextWriter>& schema);

  void Rewrite(const std::string& text);
  // Also empties the labels after that long, whoever writes meanwhile.
  void RewriteAndFade(const std::string& text, float seconds);
  // Empties the labels without touching the game manager's timer.
  void Clear() { Write({}); }

 private:
  void OnWake() override;
  void Write(const std::string& text);
  Engine::Routine ClearIn(float seconds);

  bool started = false;
};

}  // namespace Vantor
