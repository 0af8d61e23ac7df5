/*
 * Types text out over time in two ways. TypeWriter waits, then runs one routine that writes
 * growing prefixes of its lines and sleeps between them. Autotext moves through stages in its
 * updates, from waiting to typing to fading, while a routine started alongside decides when the
 * fade begins.
 */
#include "ui/type_writer.h"

#include "engine/audio/audio.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace Vantor {

using Engine::Seconds;

void TypeWriter::Describe(Engine::Schema<TypeWriter>& schema) {
  schema.Field("textToWrite", &TypeWriter::textToWrite)
      .Field("waitTime", &TypeWriter::waitTime)
      .Field("writeFullLine", &TypeWriter::writeFullLine)
      .Field("letterSpeed", &TypeWriter::letterSpeed)
      .Field("linePause", &TypeWriter::linePause)
      .Field("sound", &TypeWriter::sound)
      .Field("loop", &TypeWriter::loop)
      .Operation("WriteText", &TypeWriter::WriteText);
}

void TypeWriter::OnStart() {
  textBox = Get<Engine::Text>();
  textMesh = Get<Engine::TextMesh>();
}

void TypeWriter::OnUpdate() {
  // The exchange is not reached while time remains, and marks the writing as begun, so later
  // frames start no second routine.
  if (waitTime <= 0 && !std::exchange(started, true)) Run(AnimateText());
  waitTime -= DeltaTime();
}

void TypeWriter::WriteText(const std::string& text) {
  if (textMesh) {
    textMesh->text = text;
  } else if (textBox) {
    textBox->text = text;
  }
}

Engine::Routine TypeWriter::AnimateText() {
  do {
    for (size_t i = 0; i < textToWrite.size(); ++i) {
      // A copy, since `textToWrite` is public and may change while the routine sleeps.
      const std::string line = textToWrite[i];
      // Counts from no letters to all of them: "Hi" is written as "", "H" and "Hi".
      for (size_t letters = 0; !writeFullLine && letters <= line.size(); ++letters) {
        WriteText(line.substr(0, letters));
        co_await Seconds(letterSpeed);
      }
      WriteText(line);
      if (writeFullLine && !sound.empty()) Engine::Audio().Play(sound);
      co_await Seconds(linePause > 0 ? linePause : letterSpeed);
    }
    // Without lines, a loop would go round for ever within one frame.
  } while (loop && !textToWrite.empty());
}

void Autotext::Describe(Engine::Schema<Autotext>& schema) {
  schema.Field("phrase", &Autotext::phrase)
      .Field("letterPause", &Autotext::letterPause)
      .Field("delay", &Autotext::delay)
      .Field("clearTime", &Autotext::clearTime)
      .Rule("expected a Text beside it", [](const Autotext& self) { return bool(self.Get<Engine::Text>()); });
}

void Autotext::OnStart() {
  typing = delay == 0;
  text = Get<Engine::Text>();
  // Counted from the start, delay included. OnUpdate tests for fading first, so a phrase still
  // being typed by then stops short: at 0.2 seconds a letter, about 50 fit into 10 seconds.
  Run(WaitForClear());
}

Engine::Routine Autotext::WaitForClear() {
  co_await Seconds(clearTime);
  fadingOut = true;
}

void Autotext::OnUpdate() {
  if (fadingOut) {
    // Falls by 1 a second, so a solid label takes one second to vanish.
    if (text->color.a > 0) text->color.a = std::max(text->color.a - DeltaTime(), 0.0f);
  } else if (!typing) {
    delay -= DeltaTime();
    typing = delay <= 0;
  } else if (character < phrase.size()) {
    // Starts at 0, so the first letter comes at once; after that, a frame adds one at most.
    nextCharacterDelay -= DeltaTime();
    if (nextCharacterDelay > 0) return;
    text->text += phrase[character++];
    nextCharacterDelay = letterPause;
  }
}

}  // namespace Vantor
