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

void TypeWriter::WriteText(const std::string& text) {
  if (const auto textMesh = Get<Engine::TextMesh>()) {
    textMesh->text = text;
  } else if (const auto textBox = Get<Engine::Text>()) {
    textBox->text = text;
  }
}

Engine::Routine TypeWriter::AnimateText() {
  co_await Seconds(waitTime);
  do {
    for (size_t i = 0; i < textToWrite.size(); ++i) {
      const std::string line = textToWrite[i];
      for (size_t letters = 0; !writeFullLine && letters <= line.size(); ++letters) {
        WriteText(line.substr(0, letters));
        co_await Seconds(letterSpeed);
      }
      WriteText(line);
      if (writeFullLine && !sound.empty()) Engine::Audio().Play(sound);
      co_await Seconds(linePause > 0 ? linePause : letterSpeed);
    }
  } while (loop && !textToWrite.empty());
}

void Autotext::Describe(Engine::Schema<Autotext>& schema) {
  schema.Field("phrase", &Autotext::phrase)
      .Field("letterPause", &Autotext::letterPause)
      .Field("delay", &Autotext::delay)
      .Field("clearTime", &Autotext::clearTime)
      .Rule("expected a Text beside it", [](const Autotext& self) { return bool(self.Get<Engine::Text>()); });
}

void Autotext::OnStart() { Run(WaitForClear(Run(Type()))); }

Engine::Routine Autotext::Type() {
  co_await Seconds(delay);
  for (const char letter : phrase) {
    Get<Engine::Text>()->text += letter;
    co_await Seconds(letterPause);
  }
}

Engine::Routine Autotext::WaitForClear(Engine::RoutineHandle typing) {
  co_await Seconds(clearTime);
  typing.Stop();
  for (float& alpha = Get<Engine::Text>()->color.a; alpha > 0;) {
    alpha = std::max(alpha - DeltaTime(), 0.0f);
    co_await Engine::NextFrame();
  }
}

}  // namespace Vantor
