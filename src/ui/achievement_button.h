#pragma once

#include <string>

#include "ui/discography.h"

namespace Discography {

// An achievement's badge. A tap opens its details in place of the other badges, and another closes them.
class AchievementButton final : public Base {
 public:
  static void Describe(Engine::Schema<AchievementButton>& schema);

  void SetMessage(std::string message) const;
  void Toggle();

  // The panel, shared by all badges, whose child "Text" shows `listCopy` while the details are open.
  Engine::Ref<Engine::SceneObject> listContainer;
  std::string listCopy;
  bool alsoHideParentImage = false;

 private:
  Engine::Ref<Engine::SceneObject> face, details, textContainer;
};

}  // namespace Discography
