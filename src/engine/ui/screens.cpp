/*
 * Finds elements by name and passes each request on to every match. The list holds references that
 * may have died with their scene, so readers test each one before use, and Enrol sweeps the dead
 * out.
 */
#include "engine/ui/screens.h"

#include "engine/ui/element.h"

namespace Engine {

void ScreenManager::Show(std::string_view name) { std::ranges::for_each(Named(name), &Element::Show); }
void ScreenManager::ShowNow(std::string_view name) { std::ranges::for_each(Named(name), &Element::ShowNow); }
void ScreenManager::Hide(std::string_view name) { std::ranges::for_each(Named(name), &Element::Hide); }
void ScreenManager::HideNow(std::string_view name) { std::ranges::for_each(Named(name), &Element::HideNow); }

bool ScreenManager::IsVisible(std::string_view name) const {
  return std::ranges::any_of(Named(name), &Element::Visible);
}

std::vector<std::string> ScreenManager::VisibleNames() const {
  std::vector<std::string> names;
  for (const Ref<Element>& element : elements) {
    if (element && element->Visible()) names.push_back(element->Name());
  }
  return names;
}

void ScreenManager::Enrol(Element& element) {
  // Without this sweep the list would grow with each scene that is loaded.
  std::erase_if(elements, [](const Ref<Element>& other) { return !other; });
  elements.push_back(element);
}

// Returns a list of its own, so an element that enrols another while it is being shown cannot
// upset the caller's loop.
std::vector<Ref<Element>> ScreenManager::Named(std::string_view name) const {
  std::vector<Ref<Element>> named;
  for (const Ref<Element>& element : elements) {
    if (element && element->Name() == name) named.push_back(element);
  }
  return named;
}

}  // namespace Engine
