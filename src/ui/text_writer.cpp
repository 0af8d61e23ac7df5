#include "ui/text_writer.h"

#include "core/game_manager.h"
#include "engine/ui/text.h"

namespace Vantor {
namespace {

constexpr float MESSAGE_SECONDS = 2.5f;

}  // namespace

void TextWriter::Describe(Engine::Schema<TextWriter>& schema) {
  schema.Field("started", &TextWriter::started).Operation("Rewrite", &TextWriter::Rewrite);
}

// Clearing now, not at the start, spares a message written in the frame in which the panel first shows.
// Waking leaves the game manager's clear timer alone, so that a panel seen for the first time cannot keep
// another writer's message up for good.
void TextWriter::OnWake() {
  if (started) Clear();
}

void TextWriter::Rewrite(const std::string& text) {
  Write(text);
  Game().clearTextObject = this;
  Game().clearTextTimer = MESSAGE_SECONDS;
}

void TextWriter::RewriteAndFade(const std::string& text, float seconds) {
  Rewrite(text);
  Run(ClearIn(seconds));
}

void TextWriter::Write(const std::string& text) {
  for (const auto& label : Object().GetAllInChildren<Engine::Text>()) label->text = text;
}

Engine::Routine TextWriter::ClearIn(float seconds) {
  co_await Engine::Seconds(seconds);
  Clear();
}

}  // namespace Vantor
