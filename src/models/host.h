#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "models/culture_item.h"

namespace Models {

struct Player;

// What the records need from the running game. The game manager implements it and calls Bind when it wakes.
class Host {
 public:
  // The platform player's magnet power-ups.
  struct Magnets {
    bool cassette = false;
    bool vhs = false;
  };

  // The host must last as long as its world.
  static void Bind(Host& host);
  // Throws when none is bound.
  static Host& Current();

  virtual Player& CurrentPlayer() = 0;

  // The run's items so far, and the gold ones among them.
  virtual std::vector<CultureItem>& ItemsCollected() = 0;
  virtual const std::vector<CultureItem>& GoldItemsCollected() = 0;
  virtual CultureItem::Formats GetLoot(CultureItem::Formats format) = 0;
  virtual bool GetSpecificLoot(CultureItem::Formats format, int index, int goldNumber) = 0;
  // Recounts the run's items by format.
  virtual void UpdateCounts() = 0;
  // Adds one to the run's counter of that format, if it has one.
  virtual void CountItem(CultureItem::Formats format) = 0;

  virtual bool MagneticMinigame() = 0;
  // Nothing when there is no platform player, as in a minigame.
  virtual std::optional<Magnets> PlayerMagnets() = 0;

  virtual bool HasSkip() = 0;
  virtual bool StartsFromCheckpointOf(int levelNumber) = 0;
  // The play timer's seconds and the player's place; zero when they are absent.
  virtual float RunTime() = 0;
  virtual glm::vec3 RunnerPosition() = 0;

 protected:
  ~Host() = default;
};

}  // namespace Models
