#include "engine/ui/notice.h"

#include "engine/base/application.h"
#include "engine/ui/text.h"

namespace Engine {

void Notice::Describe(Schema<Notice>& schema) {
  schema.Field("label", &Notice::label)
      .Field("seconds", &Notice::seconds)
      .Operation("Dismiss", &Notice::Dismiss);
}

void Notice::Watch() {
  Scenes().Subscribe(Phase::FrameStart, [showing = Ref<SceneObject>()]() mutable {
    if (!showing && !Notices().waiting.empty()) showing = Scenes().Instantiate("ui/notice");
  });
}

void Notice::OnWake() {
  if (Notices().waiting.empty()) return Object().Destroy();
  Object().KeepAcrossScenes();
  label->text = Notices().waiting.front();
  Run(DismissLater());
}

Routine Notice::DismissLater() {
  co_await RealSeconds(seconds);
  Dismiss();
}

// The text stays in the queue while it shows, so that trouble that repeats is not told twice.
void Notice::Dismiss() {
  std::erase(Notices().waiting, label->text);
  Object().SetActive(false);
  Object().Destroy();
}

}  // namespace Engine
