#pragma once

#include <string>

#include "engine/scene/component.h"
#include "models/culture_item.h"

namespace Vantor {

// A label with the number of items collected: in the run, or with `total` in a year of the collection.
class ItemCount final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemCount>& schema);

  void ShowTotal(const std::string& year);

 private:
  void OnStart() override;
  int Count(const std::string& year) const;

  bool total = false;
  Models::CultureItem::Formats format = Models::CultureItem::Formats::All;
};

// A bar that shows how much of a year's items of one format is collected.
class ItemCountPercentage final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemCountPercentage>& schema);

  void SetupBar(const std::string& year);

 private:
  void OnStart() override;

  Models::CultureItem::Formats format = Models::CultureItem::Formats::All;
};

}  // namespace Vantor
