/*
 * Enters the interface's component types in the registry by name, then starts the parts that work
 * without being placed in a scene. The names are written out by hand, so renaming a class leaves
 * its registered name as it was.
 */
#include "engine/ui/components.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/notice.h"
#include "engine/ui/rate_prompt.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"

namespace Engine {

void RegisterInterface(Registry& registry) {
  registry.Add<Bar>("Bar");
  registry.Add<Box>("Box");
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<Dropdown>("Dropdown");
  registry.Add<Element>("Element");
  registry.Add<Image>("Image");
  registry.Add<Layout>("Layout");
  registry.Add<Notice>("Notice");
  registry.Add<RatePrompt>("RatePrompt");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<Slider>("Slider");
  registry.Add<Text>("Text");

  // The result is dropped; the call is made for what it sets going.
  Touches();
  Notice::Watch();
}

}  // namespace Engine
