#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/services.h"

namespace Engine {

class Element;

// Shows and hides the scene's elements by name, and carries game events from buttons and scripts to their
// handler.
class ScreenManager {
 public:
  // A name that the scene has no element for is skipped, so that one handler can serve every scene.
  void Show(std::string_view name);
  void ShowNow(std::string_view name);
  void Hide(std::string_view name);
  void HideNow(std::string_view name);

  bool Has(std::string_view name) const { return !Named(name).empty(); }
  bool IsVisible(std::string_view name) const;
  std::vector<std::string> VisibleNames() const;

  // Delivered at once. Without a handler it is dropped.
  void SendEvent(const std::string& event) const {
    if (gameEventHandler) gameEventHandler(event);
  }

  std::function<void(const std::string&)> gameEventHandler;
  // The events that the handler answers. Content that names another is refused at load, so that a misspelt
  // one cannot do nothing in silence. Without it any name passes.
  std::function<bool(std::string_view)> knowsEvent;
  std::vector<std::string> eventNames;  // Offered as the nearest one.
  bool musicOn = true;
  bool soundOn = true;  // Whether buttons click.

 private:
  friend class Element;

  void Enrol(Element& element);
  std::vector<Ref<Element>> Named(std::string_view name) const;

  std::vector<Ref<Element>> elements;
};

inline ScreenManager& Screens() { return Use<ScreenManager>(); }

}  // namespace Engine
