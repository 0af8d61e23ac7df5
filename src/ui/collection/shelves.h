#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "models/culture_item.h"

class CultureItemMedia;

namespace Vantor {

// One year's shelves in the menu. They hold its gold items, and a run's new ones drop onto them.
class RevealCultureItems final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RevealCultureItems>& schema);

  // Drops the items, one after another, into the next free slots.
  void Show(const std::vector<Models::CultureItem>& items, bool showSummary);
  void Hide();

  float dropInRate = 0.5f;  // Seconds between two items.

 private:
  void OnWake() override;
  // Absent when that format's shelf is full, or there is none.
  Engine::Ref<CultureItemMedia> TakeSlot(Models::CultureItem::Formats format);
  Engine::Routine ShowInAWhile(Engine::Ref<CultureItemMedia> slot, Models::CultureItem item, int position,
                               bool playSound);
  Engine::Routine ShowSummary(int count);

  std::string year;
  std::map<Models::CultureItem::Formats, int> slotsUsed;
};

}  // namespace Vantor

namespace Builder {

// Brings one year's shelves into sight, by moving the `view` that holds them all.
class InventoryCam final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<InventoryCam>& schema);

  void SetYear(const std::string& year);
  // What it moves.
  Engine::SceneObject& RT() const { return *view; }

 private:
  Engine::Ref<Engine::SceneObject> view;
  std::vector<Engine::Vec3> yearPositions;
};

}  // namespace Builder
