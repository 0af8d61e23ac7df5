/*
 * Turns a touch into a collected token or gold item, and a shot into a lost one. Tokens are
 * counted and removed at once. Gold found in this run stays in the scene with its number, while
 * gold owned before is traded for points; `collected` and `justCollected` together tell the two
 * apart. The delayed hiding of HideIn, which owned gold cancels, and the scoring of ScorePoint are
 * here too.
 */
#include "level/collect_memo.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"

namespace Vantor {
namespace {

using Formats = Models::CultureItem::Formats;

constexpr int OWNED_GOLD_POINTS = 250;
constexpr float POP_SECONDS = 0.3f;
constexpr float RESIZE_SECONDS = 0.2f;
constexpr float NUMBERED_SCALE = 5 / 2.0f;
constexpr float NUMBERED_CARTRIDGE_SCALE = 5 / 1.5f;

}  // namespace

void CollectMemo::Describe(Engine::Schema<CollectMemo>& schema) {
  schema.Field("format", &CollectMemo::format)
      .Field("gold", &CollectMemo::gold)
      .Field("shootDown", &CollectMemo::shootDown)
      .Field("index", &CollectMemo::index)
      .Field("displayAfterCollected", &CollectMemo::displayAfterCollected)
      .Field("reuse", &CollectMemo::reuse)
      .Field("reusePool", &CollectMemo::reusePool)
      .Field("pop", &CollectMemo::pop)
      .Operation("Collect", &CollectMemo::Collect);
}

void CollectMemo::OnStart() {
  if (!gold) return;
  // Both are fetched before SetGoldItem, which stops the hiding and sets the animator's number for
  // gold already owned.
  hideIn = Get<Builder::HideIn>();
  anim = Get<Engine::Animator>();
  if (!collected) SetGoldItem();
}

void CollectMemo::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER) || (other.HasTag(Tags::PLAYER_LIKE) && Game().currentLevel.Minigame())) {
    Collect();
  } else if (other.HasTag(Tags::BULLET) || (shootDown && other.HasTag(Tags::PROJECTILE))) {
    Engine::Audio().Play("Small Explosion");
    if (reuse) other.Object().Destroy();
    Remove();
  }
}

void CollectMemo::Collect() {
  if (gold) return CollectGold();
  // A second touch finds the flag set, so a token counts once until `collected` is cleared.
  if (std::exchange(collected, true)) return;
  Game().currentLevel.AddToken(format);
  Pop();
  Remove();
}

void CollectMemo::CollectGold() {
  Models::Level& level = Game().currentLevel;
  if (collected) {
    // Owned before this run: it pays once more, and goes.
    if (justCollected) return;
    level.AddScore(OWNED_GOLD_POINTS);
    Engine::Audio().Play("Collect Item");
    Pop();
    Object().Destroy();
    return;
  }
  collected = true;
  // Tries the lookup again if it has not succeeded yet, as when a touch comes before OnStart.
  if (!item) SetGoldItem();
  if (!item || numberSet) return;
  // A level's gold is numbered as it is found, counting down to 1.
  if (item->gold_number <= 0) item->gold_number = level.gold_remaining--;
  // The object stays after a find, so this keeps later touches from paying the points meant for
  // gold owned earlier. With gold_remaining at 3, the first find is number 3 and leaves 2 for the
  // next.
  justCollected = true;
  level.AddCollectorsItem(format, index, item->gold_number);
  Pop();
  SetNumberImmediate();
}

void CollectMemo::SetGoldItem() {
  const Models::Level& level = Game().currentLevel;
  item = Models::CultureItem::GoldForLevelNumber(level.year, format, level.number, index);
  if (!item) {
    Engine::Log::Message("GoldForLevelNumber: World({})", level.year);
    Engine::Log::Message("GoldForLevelNumber: Format({})", Engine::NameOf(format));
    Engine::Log::Message("GoldForLevelNumber: Scene({})", level.number);
    Engine::Log::Message("GoldForLevelNumber: Index({})", index);
    return;
  }
  if (item->gold_number <= 0) return;

  collected = true;
  if (hideIn) hideIn->stop = true;
  SetNumberImmediate();
  if (displayAfterCollected) displayAfterCollected->SetActive(true);
}

void CollectMemo::SetNumberImmediate() {
  if (anim) anim->SetInteger("Number", item->gold_number);
  if (!numberSet) Run(ResizeInTime());
}

Engine::Routine CollectMemo::ResizeInTime() {
  co_await Engine::Seconds(RESIZE_SECONDS);
  // Several of these routines can be waiting, since numberSet changes only here. The first to wake
  // grows the object and the others stop, so the scale is multiplied once.
  if (std::exchange(numberSet, true)) co_return;
  const float growth = format == Formats::Cartridge ? NUMBERED_CARTRIDGE_SCALE : NUMBERED_SCALE;
  Object().SetLocalScale(Object().LocalScale() * growth);
}

void CollectMemo::Pop() {
  if (pop) Engine::Scenes().Instantiate(pop, Position()).Destroy(POP_SECONDS);
}

void CollectMemo::Remove() {
  if (!reuse) return Object().Destroy();
  Object().SetActive(false);
  if (reusePool) reusePool->ReshowCollectable(Object());
}

}  // namespace Vantor

Engine::Routine Builder::HideIn::HideSoon() {
  co_await Engine::Seconds(t);
  // Read after the wait, so that setting `stop` at any time before then keeps the object shown.
  if (!stop) Object().SetActive(false);
}

void Discography::ScorePoint::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) Vantor::Game().currentLevel.AddScore(score);
}
