/*
 * Gives level blocks their delayed start, their deadly touch and their tests against the player.
 * The tests work on signed distances to the game manager's player, and nearPlayer and pastPlayer
 * keep the first true answer.
 */
#include "level/base.h"

#include <limits>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace Builder {
namespace {

constexpr float NEAR_HEIGHT = 600;
// Infinity makes both tests fail for any finite distance: it is never small enough to be near, and
// negated it is never far enough to be past.
constexpr float NO_PLAYER = std::numeric_limits<float>::infinity();

}  // namespace

void Base::OnStart() { play = Vantor::Game().playerScript; }

Engine::Routine Base::BecomeReady(float seconds) {
  co_await Engine::Seconds(seconds);
  Ready();
  // Cleared after Ready(), so Waiting() still holds inside it and a SetWaiting() made there does
  // not last.
  waiting = false;
}

void Base::TryKill(const Engine::Collider& other) {
  const auto player = Vantor::Game().playerScript;
  if (player && other.HasTag(Tags::PLAYER)) player->Kill(true, true);
}

bool Base::HasAnimationParam(const Engine::Animator& animator, std::string_view name) {
  return animator.HasParameter(name);
}

float Base::PlayerDistance() const {
  const auto& player = Vantor::Game().player;
  return player ? Position().x - player->Position().x : NO_PLAYER;
}

float Base::PlayerYDistance() const {
  const auto& player = Vantor::Game().player;
  return player ? Position().y - player->Position().y : NO_PLAYER;
}

bool Base::NearPlayer(float xDistance, bool /*verticallyClose*/) {
  if (!nearPlayer && PlayerDistance() <= xDistance) {
    const float height = PlayerYDistance();
    // Exactly 600 above the player counts as near, exactly 600 below does not.
    nearPlayer = -NEAR_HEIGHT < height && height <= NEAR_HEIGHT;
  }
  return nearPlayer;
}

bool Base::PastPlayer(float xDistance) {
  pastPlayer = pastPlayer || PlayerBehind() >= xDistance;
  return pastPlayer;
}

}  // namespace Builder
