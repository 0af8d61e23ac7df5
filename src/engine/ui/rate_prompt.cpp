/*
 * Fills a fresh copy of the prompt's template with the caller's words and answers its buttons.
 * Show copies the `rated` callback into the new component, so the caller's Words need not outlive
 * the call; Rate and Close then work from the component alone.
 */
#include "engine/ui/rate_prompt.h"

#include "engine/base/application.h"
#include "engine/net/outside.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

void Caption(SceneObject& button, const std::string& words) {
  // An empty caption hides its button, whichever of the three it is.
  button.SetActive(!words.empty());
  button.GetInChildren<Text>()->text = words;
}

}  // namespace

void RatePrompt::Describe(Schema<RatePrompt>& schema) {
  schema.Field("title", &RatePrompt::title)
      .Field("message", &RatePrompt::message)
      .Field("rateButton", &RatePrompt::rateButton)
      .Field("postponeButton", &RatePrompt::postponeButton)
      .Field("rejectButton", &RatePrompt::rejectButton)
      .Field("storePage", &RatePrompt::storePage)
      .Field("noStoreNotice", &RatePrompt::noStoreNotice)
      .Operation("Rate", &RatePrompt::Rate)
      .Operation("Close", &RatePrompt::Close);
}

void RatePrompt::Show(const Words& words) {
  RatePrompt& prompt = *Scenes().Instantiate("ui/rate-prompt").Get<RatePrompt>();
  prompt.rated = words.rated;
  prompt.title->text = words.title;
  prompt.message->text = words.message;
  Caption(*prompt.rateButton, words.rate);
  Caption(*prompt.postponeButton, words.postpone);
  Caption(*prompt.rejectButton, words.reject);
}

void RatePrompt::Rate() {
  // The test for an empty address comes first, so OpenAddress is never asked to open one. Either
  // failure posts the same notice.
  if (storePage.empty() || !Net().OpenAddress(storePage)) Notices().Post(noStoreNotice);
  if (rated) rated();
  Close();
}

void RatePrompt::Close() {
  Object().SetActive(false);
  Object().Destroy();
}

}  // namespace Engine
