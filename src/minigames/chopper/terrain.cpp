// The helicopter's endless terrain: a few segments, collectables and enemies that are used over and over.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "level/collect_memo.h"
#include "level/cycles/set_animator_option.h"
#include "minigames/components.h"
#include "minigames/minigame_player.h"

namespace Vantor {
namespace {

using Engine::Audio;
using Engine::Ref;
using Engine::Vec2;
using ObjectRef = Ref<Engine::SceneObject>;

// Declared early because enemies and segments hold references to the pool. Their methods that call
// it are defined below, after the pool's own class.
class ChopperPool;

// Moves along x within its segment while it is about the view of its segment's camera.
class ChopperMovement final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChopperMovement>& schema) {
    schema.Field("speed", &ChopperMovement::speed);
  }

  // The position is local to the segment, so this puts the mover back in its place wherever the
  // segment has been laid. The depth is left as it is.
  void Reset() {
    const Engine::Vec3 local = Object().LocalPosition();
    Object().SetLocalPosition(Engine::Vec3(originalPosition, local.z));
  }

  // From a little behind the left edge to a quarter screen past the right one.
  bool InView() {
    // The camera is handed over in the segment's LateSetup. Until then the mover stands still.
    if (!cam) return false;
    viewPos = cam->WorldToViewport(Position2D());
    // The screen runs from 0 to 1 along x, so a mover at 1.2 is already under way before it
    // appears, and one at 1.3 still waits.
    return -1 < viewPos.x && viewPos.x < 1.25f;
  }

  Ref<Engine::Camera> cam;

 private:
  void OnWake() override { originalPosition = Vec2(Object().LocalPosition()); }
  void OnLateUpdate() override {
    if (InView()) Object().Move({speed * DeltaTime(), 0});
  }

  float speed = 0;
  Vec2 originalPosition;
  Vec2 viewPos;
};

// Blows up when it is shot, and lets the shot fly on, harmless.
class ChopperFuel final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::BULLET)) return;
    if (const auto anim = Get<Engine::Animator>()) anim->SetTrigger("Boom");
    Audio().Play("Small Explosion");
    // Only the shot's collider is switched off, so the shot itself is still there but touches
    // nothing more. ChopperSolid destroys the whole object instead.
    other.SetEnabled(false);
  }
};

// Stops shots.
class ChopperSolid final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::BULLET)) return;
    Audio().Play("Small Explosion");
    other.Object().Destroy();
  }
};

// A pooled collectable, whose format is its animator's option.
class ChopperMemo final : public Engine::Component {
 public:
  void Reset() {
    Get<SetAnimatorOption>()->SetValue();
    Get<CollectMemo>()->collected = false;
  }

 private:
  void OnStart() override {
    // The option's number is used directly as the format, so the two numberings have to agree.
    Get<CollectMemo>()->format = static_cast<Models::CultureItem::Formats>(Get<SetAnimatorOption>()->value);
    Reset();
  }
};

// A pooled enemy, which can take its colour from its height.
class ChopperEnemy final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChopperEnemy>& schema) {
    schema.Field("shootable", &ChopperEnemy::shootable)
        .Field("transition", &ChopperEnemy::transition)
        .Field("transitionPoint", &ChopperEnemy::transitionPoint);
  }

  void Reset() {
    // Cleared before the early return, so that enemies without a colour change come back to life
    // too.
    dead = false;
    const auto anim = transition ? Get<Engine::Animator>() : nullptr;
    if (!anim) return;
    // An enemy exactly at transitionPoint counts as low and turns green.
    const bool high = Position().y > transitionPoint;
    anim->SetTrigger(high ? "Black" : "Green");
  }

  Ref<ChopperPool> pool;

 private:
  static constexpr int POINTS = 150;

  void OnStart() override { Reset(); }
  // Its first colour holds for a moment; from then on the colour follows its height.
  void OnUpdate() override {
    if ((t -= DeltaTime()) < 0) Reset();
  }
  void OnTriggerEnter(Engine::Collider& other) override;

  bool shootable = false, transition = false;
  float transitionPoint = 0;
  bool dead = false;
  // Counts down once and is never refilled, so after two seconds OnUpdate calls Reset in every
  // frame.
  float t = 2;
};

// A stretch of terrain, which is shuffled whenever it has been passed.
class ChopperSegment final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChopperSegment>& schema) {
    schema.Field("randomize", &ChopperSegment::randomize)
        .Field("pickOne", &ChopperSegment::pickOne)
        .Field("toggle", &ChopperSegment::toggle)
        .Field("otherRetirees", &ChopperSegment::otherRetirees)
        .Field("collectables", &ChopperSegment::collectables);
  }

  void Setup() {
    const auto coin = [] { return Engine::Random().Range(0, 2) == 1; };
    // Each child gets its own coin, so anything from none to all of them may show. Under pickOne,
    // by contrast, exactly one child is left active.
    for (int i = 0; randomize && i < randomize->ChildCount(); ++i) randomize->Child(i)->SetActive(coin());
    const int chosen = pickOne ? Engine::Random().Range(0, pickOne->ChildCount()) : 0;
    for (int i = 0; pickOne && i < pickOne->ChildCount(); ++i) pickOne->Child(i)->SetActive(i == chosen);
    if (toggle) toggle->SetActive(coin());
    // Movers may have travelled since the segment was last used, so they go back to where they
    // woke.
    for (const auto& mover : movements) mover->Reset();
  }

  // Once it is in place: fills its spawn points.
  void LateSetup(ChopperPool& owner);
  void Retire();

 private:
  void OnStart() override { Setup(); }

  ObjectRef randomize, pickOne, toggle, collectables;
  std::vector<ObjectRef> otherRetirees;
  Ref<ChopperPool> pool;
  float n = 0;  // The last spawn draw.
  std::vector<Ref<ChopperMovement>> movements;
};

// Lays its child segments out ahead of the camera, and lends out collectables and enemies in turn.
class ChopperPool final : public Engine::Component, public ICollectablePool {
 public:
  static void Describe(Engine::Schema<ChopperPool>& schema) {
    schema.Field("cam", &ChopperPool::cam)
        .Field("collectablePool", &ChopperPool::collectablePool)
        .Field("enemyPool", &ChopperPool::enemyPool)
        .Field("offset", &ChopperPool::offset)
        .Rule(
            "expected a cam and some segments",
            [](const ChopperPool& self) { return self.cam && self.Object().GetInChildren<ChopperSegment>(); })
        .Operation("Restart", &ChopperPool::Restart);
  }

  void AddSegment() {
    // When every segment is laid out, all of them go back into the draw, so one that is still in
    // use can be picked and moved ahead.
    if (segments.empty()) segments = std::exchange(activeSegments, {});
    const Ref<ChopperSegment> segment = Engine::Random().Pick(segments);
    // A segment is in one list at a time: it leaves the free ones before it joins the active ones.
    std::erase(segments, segment);
    activeSegments.push_back(segment);
    currentSegment = segment;
    segment->Object().SetX(cam->Position().x + offset);
    // Only after the segment has been moved, because the spawn points are read as world positions
    // and would otherwise still be those of its old place.
    segment->LateSetup(*this);
  }

  void RetireSegment(ChopperSegment& segment) {
    // The number erased tells whether the segment was laid out at all. A second call for the same
    // one erases nothing, so it can't enter the free list twice.
    if (std::erase(activeSegments, Ref(segment)) > 0) segments.push_back(segment);
  }

  void SpawnCollectableAt(Vec2 point) { PlaceNext(collectables, nextCollectable, point); }
  void SpawnEnemyAt(Vec2 point) { PlaceNext(enemies, nextEnemy, point); }
  void ReshowCollectable(Engine::SceneObject& collectable) override {
    Run(ShowCollectableLater(collectable.Get<ChopperMemo>()));
  }
  // The wait runs on the pool and not on the enemy, which switches itself off right after asking
  // for this.
  void ReshowEnemy(ChopperEnemy& enemy) { Run(ShowEnemyLater(enemy)); }
  Engine::Routine ShowCollectableLater(Ref<ChopperMemo> collectable) { return ShowLater(collectable); }
  Engine::Routine ShowEnemyLater(Ref<ChopperEnemy> enemy) { return ShowLater(enemy); }

  void Restart() { PlayAgain("1982"); }
  Ref<Engine::Camera> Camera() const { return cam->Get<Engine::Camera>(); }

 private:
  static constexpr float RESHOW_SECONDS = 5;

  void OnWake() override {
    if (collectablePool) collectables = collectablePool->GetAllInChildren<ChopperMemo>();
    if (enemyPool) enemies = enemyPool->GetAllInChildren<ChopperEnemy>();
    // Each enemy needs its way back to the pool, as it is the pool that shows it again after a
    // kill.
    for (const auto& enemy : enemies) enemy->pool = this;
    segments = Object().GetAllInChildren<ChopperSegment>();
  }
  // Every segment is made ready where it is parked, in order, before the first is placed.
  void OnStart() override {
    for (const auto& segment : segments) segment->LateSetup(*this);
    AddSegment();
  }

  template <class Pooled>
  static void PlaceNext(const std::vector<Pooled>& pooled, size_t& next, Vec2 point) {
    // The items form a ring: with four of them, the fifth call moves the first one again, wherever
    // it is by then. Only the position changes, so an item that is hidden stays hidden until its
    // wait is over. An empty pool is skipped, which also avoids dividing by zero.
    if (!pooled.empty()) pooled[next++ % pooled.size()]->Object().SetPosition(point);
  }

  template <class Pooled>
  static Engine::Routine ShowLater(Ref<Pooled> pooled) {
    // The item may be given a new place during these five seconds, and then reappears there. Its
    // Reset comes last and makes it collectable, or alive, again.
    co_await Engine::Seconds(RESHOW_SECONDS);
    pooled->Object().SetActive(true);
    pooled->Reset();
  }

  ObjectRef cam, collectablePool, enemyPool;
  float offset = 400;

  std::vector<Ref<ChopperSegment>> segments, activeSegments;
  Ref<ChopperSegment> currentSegment;
  std::vector<Ref<ChopperMemo>> collectables;
  std::vector<Ref<ChopperEnemy>> enemies;
  size_t nextCollectable = 0, nextEnemy = 0;
};

// A line that travels with the camera: the leading one calls for the next segment, the trailing one retires
// it.
class ChopperBoundary final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChopperBoundary>& schema) {
    schema.Field("poolObject", &ChopperBoundary::poolObject).Field("entrance", &ChopperBoundary::entrance);
  }

 private:
  void OnStart() override {
    if (poolObject) pool = poolObject->Get<ChopperPool>();
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::GROUND)) return;
    // The leading line adds one segment for each ground collider it meets that isn't filtered out
    // above, whichever segment that belongs to.
    if (entrance && pool) pool->AddSegment();
    // Only the trailing line looks for a segment. Ground named "tail" is passed over, and so is
    // ground without a ChopperSegment.
    const auto segment = entrance || other.Name() == "tail" ? nullptr : other.Get<ChopperSegment>();
    if (segment) segment->Retire();
  }

  ObjectRef poolObject;
  Ref<ChopperPool> pool;
  bool entrance = false;
};

void ChopperEnemy::OnTriggerEnter(Engine::Collider& other) {
  const auto player = Game().simplePlayer;
  // An enemy that has been shot no longer hurts the player, even if the two touch before it is
  // switched off.
  if (other.HasTag(Tags::PLAYER) && !dead && player) player->Hit();
  // A shot that meets an enemy which isn't shootable is left alone and flies on.
  if (!shootable || !other.HasTag(Tags::BULLET)) return;
  dead = true;
  Game().currentLevel.AddScore(POINTS);
  Audio().Play("Small Explosion");
  Engine::Scenes().Instantiate("Builder/FX/smoke_splosion", Position());
  // Asked for before the enemy is switched off below; the pool brings it back after its wait.
  if (pool) pool->ReshowEnemy(*this);
  other.Object().Destroy();
  Object().SetActive(false);
}

void ChopperSegment::LateSetup(ChopperPool& owner) {
  // Both a limit and a number: draws below it give a collectable, and the draw equal to it gives
  // an enemy. Raising it to 4 would make collectables more frequent and leave enemies at one in
  // ten.
  constexpr int COLLECTABLES_IN_TEN = 3;
  pool = owner;
  for (const auto& retiree : otherRetirees) {
    const auto mover = retiree ? retiree->Get<ChopperMovement>() : nullptr;
    // Retirees that are empty or don't move are passed over; only movers need the camera.
    if (!mover) continue;
    movements.push_back(mover);
    mover->cam = pool->Camera();
  }
  for (int i = 0; collectables && i < collectables->ChildCount(); ++i) {
    // One draw from 0 to 9 for each spawn point: 0, 1 and 2 place a collectable, 3 an enemy, and 4
    // to 9 nothing. Ten points thus get three collectables and one enemy on average. Such small
    // whole numbers are exact as floats, so the comparison for equality holds.
    n = static_cast<float>(Engine::Random().Range(0, 10));
    if (n < COLLECTABLES_IN_TEN) pool->SpawnCollectableAt(collectables->Child(i)->Position2D());
    if (n == COLLECTABLES_IN_TEN) pool->SpawnEnemyAt(collectables->Child(i)->Position2D());
  }
}

void ChopperSegment::Retire() {
  if (pool) pool->RetireSegment(*this);
  // The shuffle happens as the segment is given back, so its new layout is ready before it is next
  // placed. Its spawn points are filled only then, by LateSetup.
  Setup();
}

}  // namespace
}  // namespace Vantor

void RegisterChopperTerrain(Engine::Registry& registry) {
  registry.Add<Vantor::ChopperBoundary>("Vantor::ChopperBoundary");
  registry.Add<Vantor::ChopperEnemy>("Vantor::ChopperEnemy");
  registry.Add<Vantor::ChopperFuel>("Vantor::ChopperFuel");
  registry.Add<Vantor::ChopperMemo>("Vantor::ChopperMemo");
  registry.Add<Vantor::ChopperMovement>("Vantor::ChopperMovement");
  registry.Add<Vantor::ChopperPool>("Vantor::ChopperPool");
  registry.Add<Vantor::ChopperSegment>("Vantor::ChopperSegment");
  registry.Add<Vantor::ChopperSolid>("Vantor::ChopperSolid");
}
