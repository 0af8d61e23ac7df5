/*
 * Plays a plan in the real game one frame at a time, and decides after each frame whether the run
 * goes on, has finished or has failed. Play taps the buttons, runs the frame and calls Observe,
 * which updates progress before gold because TrackGold uses the position and progress just stored.
 * Once the end is no longer Running, further calls of Play change nothing. Copying a Pilot copies
 * its counters but not the game, so a copy is of use only while the game is still in the matching
 * state.
 */
#include "routefinder/pilot.h"

#include "core/game_manager.h"
#include "engine/ui/touches.h"
#include "player/player.h"

namespace Routes {
namespace {

using End = Outcome::End;
using Vantor::Game;
using Vantor::Player;

// Frames of each kind of standstill before a run is given up.
constexpr int LONGEST_WAIT = 200;
constexpr int LONGEST_BLOCK = 150;
constexpr int LONGEST_WITHOUT_NEWS = 25 * Engine::FRAME_RATE;
constexpr int LONGEST_RUN = 150 * Engine::FRAME_RATE;

// Places are told apart by cells of this size: x 130 lies in column 2 and x 190 in column 3.
constexpr Engine::Vec2 CELL{60, 200};
constexpr Engine::Vec2 CHEST{0, 90};

}  // namespace

std::string Outcome::Describe() const {
  const std::string how = end == End::MissedGold ? fmt::format(" by {:.0f}", goldMissedBy) : "";
  return fmt::format("{}{} at ({:.0f}, {:.0f}), frame {}", Engine::NameOf(end), how, x, y, frame);
}

// Must be made after the level has loaded, as it gathers the gold from the scene's objects. It
// also notes the death count so far, so that only later deaths count against this run.
Pilot::Pilot(Playtest::GameDriver& driver) : driver(&driver), deathsBefore(Game().deathCount) {
  for (const Engine::SceneObject* root : Engine::Scenes().Roots()) {
    for (const auto& memo : root->GetAllInChildren<Vantor::CollectMemo>()) {
      if (memo->IsGold() && goldItems.size() < GOLD_ITEMS) goldItems.push_back({memo, memo->collected});
    }
  }
}

const Outcome& Pilot::Play(const Plan& plan, int untilFrame) {
  // Skips the presses before the current frame, so the same plan can be passed again to go on. A
  // press at untilFrame itself is left for the next call.
  auto press = std::ranges::lower_bound(plan, outcome.frame, {}, &Press::frame);
  while (outcome.end == End::Running && outcome.frame < untilFrame) {
    for (; press != plan.end() && press->frame == outcome.frame; ++press)
      Engine::Touches().Tap(ObjectName(press->button));
    driver->RunFrames(1);
    ++outcome.frame;
    Observe();
  }
  if (driver->Errors() > 0) throw std::runtime_error("the game logged an error: " + outcome.Describe());
  return outcome;
}

void Pilot::Observe() {
  // There is none while the level loads again after a death.
  if (!Game().playerScript) return;
  const Player& runner = *Game().playerScript;
  outcome.deaths = Game().deathCount - deathsBefore;
  TrackProgress();
  TrackGold();
  if (runner.levelComplete || Game().LevelEnded()) {
    // Reaching the end overrides a standstill judged in this same frame, but not missed gold.
    if (outcome.end != End::MissedGold) outcome.end = End::Finished;
  } else if ((runner.killing || runner.dieing) && outcome.deaths >= retries) {
    outcome.end = End::Died;
  } else if (runner.lives < Player::FULL_LIVES && !forgiving) {
    outcome.end = End::Hurt;
  }
}

void Pilot::TrackProgress() {
  const Player& runner = *Game().playerScript;
  const KzCharacterMotor& motor = runner.controller->GetMotor();
  const Engine::Vec2 position = runner.Position2D();
  // The exchange stores the new x and gives back the one of the frame before, so still means less
  // than 1 unit moved sideways in a frame.
  const bool still = std::abs(position.x - std::exchange(outcome.x, position.x)) < 1;
  outcome.y = position.y;

  if (runner.controller->IsOnGround() || runner.controller->IsControlled()) {
    outcome.lastFooting = outcome.frame;
    // Changes only on a footing, so the height of a jump does not open new cells in visited.
    footingHeight = position.y;
    const Engine::SceneObject* ground = motor.GetGroundGameObject().Get();
    // Staying on the same object adds nothing. The order of the objects matters to the result, as
    // each step multiplies what came before.
    if (ground && std::exchange(footing, ground) != ground) {
      outcome.line = outcome.line * 31 + std::hash<const void*>()(ground);
    }
  }

  const bool newPlace =
      visited.emplace(position.x / CELL.x, footingHeight / CELL.y, runner.MovingLeft()).second;
  const bool scored = std::exchange(outcome.score, Game().currentLevel.score) != Game().currentLevel.score;
  const bool waiting = runner.state == Player::States::Stopped && runner.Controlled() && still;
  const bool blocked = motor.TouchFront() && still && runner.Controlled();
  waitingFor = waiting ? waitingFor + 1 : 0;
  // Counting starts when he stands still against something in front of him, and then goes on while
  // he is still, even in frames without the touch. Moving resets it.
  blockedFor = still ? blockedFor + (blocked || blockedFor > 0) : 0;
  outcome.progress += !waiting && blockedFor == 0;
  if (newPlace || scored) std::tie(lastNews, progressAtNews) = std::pair(outcome.frame, outcome.progress);

  if (waitingFor > LONGEST_WAIT || blockedFor > LONGEST_BLOCK) {
    outcome.end = waiting ? End::Waiting : End::Blocked;
    // Set back to where the standstill began: at frame 500 after 201 frames of waiting, that is
    // 299.
    outcome.lastFooting = outcome.frame - std::max(waitingFor, blockedFor);
  }
  if (outcome.frame - lastNews > LONGEST_WITHOUT_NEWS || outcome.frame > LONGEST_RUN) {
    outcome.end = End::Lost;
    // Takes back the progress made since the last new place or change of score, so running to and
    // fro earns nothing.
    outcome.progress = progressAtNews;
    outcome.lastFooting = lastNews;
  }
}

void Pilot::TrackGold() {
  // Counted afresh each frame from the distances; a distance of 0 marks an item as taken and is
  // never raised again.
  outcome.gold = 0;
  for (size_t i = 0; i < goldItems.size(); ++i) {
    Outcome::Approach& approach = outcome.approaches[i];
    const auto& [item, owned] = goldItems[i];
    // Gold that he found on an earlier visit is there to be taken again, and goes when it is.
    if (!item || (item->collected && !owned)) approach.distance = 0;
    outcome.gold += approach.distance == 0;
    if (approach.distance == 0) continue;
    if (item->Object().ActiveInHierarchy()) {
      const float distance = glm::distance(item->Position2D(), Engine::Vec2(outcome.x, outcome.y) + CHEST);
      // Keeps the progress at the nearest approach, from which a deadline for this item can be
      // set.
      if (distance < approach.distance) approach = {distance, outcome.progress};
    }
    // Only items not yet taken get here. A deadline left at INT_MAX has no effect.
    if (outcome.progress >= goldDeadlines[i]) {
      outcome.end = End::MissedGold;
      outcome.goldMissedBy = approach.distance;
    }
  }
}

}  // namespace Routes
