/*
 * Adds the player's component types to the registry, each under a text name that repeats its
 * namespace and class.
 */
#include "player/components.h"

#include "player/adjust_player_position.h"
#include "player/player.h"
#include "player/player_bullet.h"
#include "player/player_events.h"
#include "player/power_up.h"
#include "player/power_up_messages.h"
#include "player/tilt.h"

void RegisterPlayerComponents(Engine::Registry& registry) {
  // Nothing ties a string to its type: when a class is renamed, its string keeps the old name
  // until it is changed too.
  registry.Add<Vantor::Player>("Vantor::Player")
      .Add<Vantor::PlayerEvents>("Vantor::PlayerEvents")
      .Add<Vantor::Tilt>("Vantor::Tilt")
      .Add<Vantor::PowerUp>("Vantor::PowerUp")
      .Add<Vantor::PowerUpMessages>("Vantor::PowerUpMessages")
      .Add<Builder::PlayerBullet>("Builder::PlayerBullet")
      .Add<Builder::AdjustPlayerPosition>("Builder::AdjustPlayerPosition");
}
