#include "ui/discography.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Discography {

void Base::MarkTab(Engine::Ref<Engine::SceneObject> tab, bool chosen) {
  const Engine::Ref<Engine::Button> button = tab->Get<Engine::Button>();
  tab->Get<Engine::Image>()->sprite = chosen ? button->highlightedSprite : button->disabledSprite;
}

Engine::Ref<Engine::SceneObject> Base::YearButton(std::string_view year) const {
  return Object().Find(year.substr(2));
}

}  // namespace Discography
