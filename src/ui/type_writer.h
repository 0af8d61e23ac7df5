#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Text;
class TextMesh;
}  // namespace Engine

namespace Vantor {

// Writes lines one after another into its 3D text, or else its label, letter by letter or whole.
class TypeWriter final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TypeWriter>& schema);

  void WriteText(const std::string& text);

  std::vector<std::string> textToWrite;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Engine::Routine AnimateText();

  // Counts down to the writing, which begins once.
  float waitTime = 0;
  bool started = false;
  bool writeFullLine = false;
  float letterSpeed = 0.03f, linePause = 0;
  Engine::SoundName sound;  // For each whole line.
  bool loop = false;
  Engine::Ref<Engine::Text> textBox;
  Engine::Ref<Engine::TextMesh> textMesh;
};

// Types one phrase into its label, and fades it out `clearTime` seconds after it started.
class Autotext final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Autotext>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override;
  Engine::Routine WaitForClear();

  std::string phrase;
  float letterPause = 0.2f, delay = 0, clearTime = 10;

  bool typing = false, fadingOut = false;
  size_t character = 0;
  float nextCharacterDelay = 0;
  Engine::Ref<Engine::Text> text;
};

}  // namespace Vantor
