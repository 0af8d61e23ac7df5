#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "models/culture_item.h"
#include "ui/discography.h"

namespace Discography {

// The card that tells all about one item.
class MediaDetails final : public Base {
 public:
  static void Describe(Engine::Schema<MediaDetails>& schema);

  void SetDetails(const Models::CultureItem& item);
  void Hide();

 private:
  Engine::Ref<Engine::Text> titleText, authorText, yearText, reviewText;
  Engine::Ref<Engine::SceneObject> goldIcon;
  Engine::Ref<Engine::Image> cassetteBackground, cartridgeBackground, vhsBackground;
  Engine::Color goldColor, cyanColor, briteGoldColor, briteCyanColor;
};

}  // namespace Discography

// A place for one tape or cartridge, on a shelf or in the collection. It is inactive while it is empty.
class CultureItemMedia final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CultureItemMedia>& schema);

  // The item is there at once.
  void Place(const Models::CultureItem& shown);
  // The item drops in.
  void Show(const Models::CultureItem& shown, bool playSound);
  void Hide() { Object().SetActive(false); }
  void ShowDetails();

 private:
  void OnWake() override { originalPosition = Object().LocalPosition(); }
  // A drop that is cut short must not leave the item in mid-air.
  void OnDisable() override { Object().SetLocalPosition(originalPosition); }
  Engine::Routine PlaySoundSoon();

  Engine::Ref<Discography::MediaDetails> details;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Image> cover;
  std::vector<Engine::Sprite> covers;  // An item always gets the same one.
  Engine::Ref<Engine::SceneObject> goldMark;

  Models::CultureItem item;
  Engine::Vec3 originalPosition;
};
