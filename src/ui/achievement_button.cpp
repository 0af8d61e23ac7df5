/*
 * Switches an achievement badge between its face and its details. Toggle takes the current state
 * from whether the details are active, then sets the shared list panel, the sibling badges and
 * optionally the parent's image to match.
 */
#include "ui/achievement_button.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Discography {

void AchievementButton::Describe(Engine::Schema<AchievementButton>& schema) {
  schema.Field("face", &AchievementButton::face)
      .Field("details", &AchievementButton::details)
      .Field("textContainer", &AchievementButton::textContainer)
      .Operation("Toggle", &AchievementButton::Toggle);
}

void AchievementButton::SetMessage(std::string message) const {
  textContainer->Get<Engine::Text>()->SetText(std::move(message));
}

void AchievementButton::Toggle() {
  const bool open = !details->Active();
  Engine::Audio().Play(open ? "Open" : "Movement");
  details->SetActive(open);
  face->SetActive(!open);
  // A badge without list text leaves the shared panel as it is.
  if (listContainer && !listCopy.empty()) {
    listContainer->SetActive(open);
    listContainer->Find("Text")->Get<Engine::Text>()->SetText(open ? listCopy : "");
  }

  const Engine::Ref<Engine::SceneObject> parent = Object().Parent();
  if (!parent) return;
  // Opening hides all siblings but this badge, which must stay active to be tapped again; closing
  // shows them all.
  for (Engine::SceneObject* badge : parent->Children()) badge->SetActive(!open || badge == &Object());
  if (const auto image = parent->Get<Engine::Image>(); image && alsoHideParentImage) image->SetEnabled(!open);
}

}  // namespace Discography
