// The arcade game of 1983: things fall from a row of windows, and three buckets catch them.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/camera_shake.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "level/enemy.h"
#include "level/movers/drops.h"
#include "minigames/components.h"
#include "minigames/minigame_player.h"
#include "ui/text_writer.h"

using Engine::Audio;
using Engine::Ref;
using Engine::Seconds;
using Vantor::Game;

namespace Builder {
namespace {

// A window, which drops the items under it in turn.
class KablamBoss final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KablamBoss>& schema) {
    schema
        .Rule("expected something to drop",
              [](const KablamBoss& self) { return bool(self.Object().GetInChildren<Vantor::DropTo>()); })
        .Operation("Drop", &KablamBoss::Drop);
  }

  // Each call uses the next item in the ring: with three items the indices run 0, 1, 2, 0. The
  // renderer is switched on first because OnWake hides every item until its first drop. The modulo
  // needs at least one item, which the rule in Describe asks for.
  void Drop(float fallSpeed) {
    if (const auto anim = Get<Engine::Animator>()) anim->SetTrigger("Drop");
    dropRenderers[dropIndex]->SetEnabled(true);
    droppers[dropIndex]->ReTrigger(fallSpeed);
    dropIndex = (dropIndex + 1) % droppers.size();
  }

  float speed = 0;  // Its items' fall speed.

 private:
  // Before the rounds start, so that they can take its speed.
  void OnWake() override {
    // The two lists are filled in step, so one index serves both the item and its renderer. An
    // item added to one list has to be added to the other at the same place.
    droppers = Object().GetAllInChildren<Vantor::DropTo>();
    for (const auto& item : droppers) {
      dropRenderers.push_back(item->Get<Engine::SpriteRenderer>());
      dropRenderers.back()->SetEnabled(false);
      // Overwritten for each item, so the last one's speed is what remains.
      speed = item->speed;
    }
  }

  std::vector<Ref<Vantor::DropTo>> droppers;
  std::vector<Ref<Engine::SpriteRenderer>> dropRenderers;
  size_t dropIndex = 0;
};

// Runs the rounds, each longer and faster than the last, and gives back a bucket for a good score.
class Kablam final : public Engine::Component {
 public:
  // newBucketScore and interval have to be positive: the meter divides by the first, and the
  // second is the time between two drops.
  static void Describe(Engine::Schema<Kablam>& schema) {
    schema.Field("panel", &Kablam::panel)
        .Field("bossObjects", &Kablam::bossObjects)
        .Field("bucketContainer", &Kablam::bucketContainer)
        .Field("newBucketScore", &Kablam::newBucketScore, Engine::Positive())
        .Field("segmentDuration", &Kablam::segmentDuration)
        .Field("pauseDuration", &Kablam::pauseDuration)
        .Field("interval", &Kablam::interval, Engine::Positive())
        .Field("initialPause", &Kablam::initialPause)
        .Rule("expected windows and a bucketContainer",
              [](auto& self) { return !self.bossObjects.empty() && self.bucketContainer; })
        .Operation("AddBucket", &Kablam::AddBucket)
        .Operation("Stop", &Kablam::Stop);
  }

  bool NeedsBucket() const { return MissingBucket() != nullptr; }
  void Stop() { stop = true; }

  // Does nothing while all the buckets are active, so it can be called at any time. It brings back
  // one bucket a call, the first inactive one among the container's children.
  void AddBucket() {
    if (!NeedsBucket()) return;
    MissingBucket()->SetActive(true);
    Audio().Play("Collect Continue", 1.2f);
  }

  // The price of the next bucket. KablamMeter reads it every frame, so a change shows on the bar
  // at once.
  int newBucketScore = 1000;

 private:
  static constexpr int BUCKET_PRICE_RISE = 1000;
  // The index of the far window in a row of seven. The windows are counted at the start, but this
  // number is fixed, so it has to change with the length of the row.
  static constexpr int LAST_OF_SEVEN = 6;

  void OnStart() override {
    for (const auto& window : bossObjects) bosses.push_back(window->Get<KablamBoss>());
    windows = static_cast<int>(bosses.size());
    // The underscored copies hold the full length of each phase, while the plain fields count
    // down. NextRound scales the copies and refills the countdowns from them.
    _segmentDuration = segmentDuration;
    _pauseDuration = pauseDuration;
    _interval = interval;
    // With nothing left to wait for, the first item falls as soon as the initial pause is over.
    // Later rounds begin with a whole interval instead.
    interval = 0;
    // The first window sets the speed for the whole row, since Drop is always handed this value.
    // KablamBoss has read it from its items on waking, which has to come before this.
    speed = bosses.front()->speed;
    for (Engine::SceneObject* bucket : bucketContainer->Children()) buckets.emplace_back(bucket);
    _newBucketScore = newBucketScore;
    if (panel) writers = panel->GetAllInChildren<Vantor::TextWriter>();
  }

  void OnUpdate() override {
    // One phase runs per frame: initial pause, then drops, then the pause between rounds, then
    // NextRound. Once stop is set this branch is taken every frame, so no window drops and no
    // round begins again.
    if (initialPause >= 0 || stop) {
      initialPause -= DeltaTime();
    } else if (segmentDuration > 0) {
      segmentDuration -= DeltaTime();
      if (interval > 0) {
        interval -= DeltaTime();
      } else {
        // The frame that drops an item takes nothing off the new interval, so the real gap is
        // slightly longer than the interval itself.
        interval = _interval;
        bosses[static_cast<size_t>(PickWindow())]->Drop(speed);
      }
    } else if (pauseDuration > 0) {
      pauseDuration -= DeltaTime();
    } else {
      NextRound();
    }
  }

  void NextRound() {
    // The pause is refilled here but not spent until the new round's segmentDuration has run out,
    // because OnUpdate looks at that first.
    pauseDuration = _pauseDuration;
    // The factors build up from round to round. With the default values the second round lasts
    // 5.125 seconds with a drop every 0.95, and the third about 5.25 seconds with a drop every
    // 0.9025. A fall speed of 100 would become 107.5 and then about 115.6.
    interval = _interval *= 0.95f;
    segmentDuration = _segmentDuration *= 1.025f;
    speed *= 1.075f;
    // The score has to exceed the price, not just equal it, and it is looked at only between
    // rounds. The price rises only when a bucket is really given: from 1000 to 2000, then 3000.
    // With no bucket missing, it stays as it is and can be claimed in a later round.
    if (Game().currentLevel.score > newBucketScore && NeedsBucket()) {
      newBucketScore = _newBucketScore += BUCKET_PRICE_RISE;
      AddBucket();
    }
    // The text is rewritten only if the panel was shown, but the round is counted either way.
    if (Game().ShowPanel(Panels::LOW, 1.5f)) {
      for (const auto& writer : writers) writer->Rewrite(fmt::format("ROUND {}", visits));
    }
    ++visits;
    Audio().Play("Collect Continue");
  }

  // The outer two are drawn again, so they come up less often.
  int PickWindow() {
    // The upper end is left out of the range, so the draw is always a valid index into bosses.
    const auto draw = [&] { return Engine::Random().Range(0, windows); };
    index = draw();
    // The second draw is kept, even if it is an outer window again. In a row of seven each outer
    // window comes up 2 times in 49, and each inner one 9 times in 49.
    if (index == 0 || index == LAST_OF_SEVEN) index = draw();
    return index;
  }

  Engine::SceneObject* MissingBucket() const {
    const auto missing = std::ranges::find_if(buckets, [](const auto& bucket) { return !bucket->Active(); });
    return missing == buckets.end() ? nullptr : &**missing;
  }

  Ref<Engine::SceneObject> panel, bucketContainer;
  std::vector<Ref<Engine::SceneObject>> bossObjects;
  float segmentDuration = 5, pauseDuration = 2, interval = 1, initialPause = 1;

  // Filled once in OnStart. PickWindow's result indexes bosses, so the list has to keep its size
  // while the rounds run.
  std::vector<Ref<KablamBoss>> bosses;
  std::vector<Ref<Engine::SceneObject>> buckets;
  std::vector<Ref<Vantor::TextWriter>> writers;
  float _segmentDuration = 0, _pauseDuration = 0, _interval = 0, speed = 0;
  int windows = 0, index = 0, _newBucketScore = 0, visits = 1;
  bool stop = false;
};

// A bucket, which shuttles or keeps under another.
class KablamCatch final : public Engine::Component {
 public:
  void LeftRight() { shuttle.Reverse(); }

  // Takes that direction, and passes its left bound until its next stop, where it is put at x at the height
  // it started at.
  void ResetTo(float x, int direction) {
    resetPosition.x = x;
    reset = true;
    shuttle.acceleration = direction;
  }

  // The player calls it, so that the buckets move in order.
  void FakeUpdate() {
    const Engine::Vec3 place = Object().LocalPosition();
    Engine::Vec2& newPosition = shuttle.newPosition;
    newPosition = Engine::Vec2(place);
    // A change of direction is asked for through acceleration and takes effect here, at the
    // bucket's next move. A bucket that follows skips this and takes it up once it is set free.
    if (!follow) shuttle.direction = shuttle.acceleration;
    if (follow) {
      // Only x is copied, so each bucket keeps its own height in the stack.
      newPosition.x = follow->Object().LocalPosition().x;
    } else if ((reset && shuttle.direction < 0) || shuttle.Free(place.x)) {
      newPosition.x += shuttle.speed * static_cast<float>(shuttle.direction) * Engine::Time().Delta();
    } else {
      // The flag is cleared as it is read, so the jump to resetPosition happens once. At any other
      // stop the bucket only turns, and stays in place for this frame.
      if (std::exchange(reset, false)) newPosition = resetPosition;
      shuttle.Reverse();
    }
    Object().SetLocalPosition(Engine::Vec3(newPosition, place.z));
  }

  Vantor::Shuttle shuttle;
  Ref<KablamCatch> follow;

 private:
  void OnStart() override { resetPosition.y = Object().LocalPosition().y; }

  // Entering and leaving both count as a catch. An item that does both in one fall is still scored
  // once, because lastDrop remembers it.
  void OnTriggerEnter(Engine::Collider& other) override { DoIt(other); }
  void OnTriggerExit(Engine::Collider& other) override { DoIt(other); }

  // Catches a falling item, unless it is the one this bucket caught last.
  void DoIt(Engine::Collider& other) {
    // The collider is compared, not the item's state. If a bucket meets A, A, B and A, it catches
    // three: the second A is ignored, and B makes A count again.
    if (!other.HasTag(Tags::COLLECTABLE) || lastDrop == &other) return;
    lastDrop = &other;
    drop = other.Get<Vantor::DropTo>();
    if (!drop) return;
    // The item goes back before the token is added, and the token takes its format from the item.
    drop->Reset();
    Game().currentLevel.AddToken(drop->format);
  }

  Ref<Engine::Collider> lastDrop;
  Ref<Vantor::DropTo> drop;
  Engine::Vec2 resetPosition;
  bool reset = false;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

using Builder::KablamCatch;

// Synchronized keeps the middle and bottom buckets under the top one. In Latched the middle one
// shuttles by itself, and the bottom one still follows the top. Only Shoot changes the mode, and
// it never changes it back.
enum class CatcherMode { Synchronized, Released, Latched };

// Steers the stack of buckets, which are its children, and loses one for each miss.
class CatcherPlayer final : public ShuttlingPlayer {
 public:
  static void Describe(Engine::Schema<CatcherPlayer>& schema) {
    schema.Inherit<ShuttlingPlayer>()
        .Field("mainMenuPanel", &CatcherPlayer::mainMenuPanel)
        .Field("top", &CatcherPlayer::top)
        .Field("middle", &CatcherPlayer::middle)
        .Field("bottom", &CatcherPlayer::bottom)
        .Field("kablam", &CatcherPlayer::kablam)
        .Rule("expected three buckets and the rounds", [](auto& self) {
          return self.top && self.middle && self.bottom && self.kablam &&
                 self.top->template Get<KablamCatch>() && self.middle->template Get<KablamCatch>() &&
                 self.bottom->template Get<KablamCatch>();
        });
  }

  void LeftRight() override {
    Audio().Play("Spikes");
    // Only active buckets turn. In Latched mode this turns the top and middle ones together, while
    // Shoot turns the middle one alone.
    if (top->Active()) topScript->LeftRight();
    if (mode == CatcherMode::Latched && middle->Active()) middleScript->LeftRight();
  }

  // Sets the middle bucket free, and from then on turns it round.
  void Shoot() override {
    if (!middle->Active()) return;
    if (mode == CatcherMode::Synchronized) {
      // Without a leader the bucket uses its own shuttle, which Setup filled at the start. The
      // first call only sets it free; later calls turn it.
      middleScript->follow = nullptr;
      mode = CatcherMode::Latched;
      Audio().Play("Catch", 1.2f);
    } else {
      middleScript->LeftRight();
      Audio().Play("Reverse");
    }
  }

  // The floor calls it for each miss. The last bucket ends the run, and goes with the others in the next
  // frame; an item that lands after that has no bucket left to cost.
  void Hit() override {
    const auto& buckets = Object().Children();
    // Buckets are lost in the order of the children, which need not be top, middle, bottom.
    const auto first = std::ranges::find(buckets, true, &Engine::SceneObject::Active);
    if (first == buckets.end()) return;
    if (CatcherCount() == 1) {
      // The last bucket is left active here. OnUpdate sees the flag and does the switching off and
      // the stopping of the rounds in one place.
      gameOver = true;
      Engine::ShakeCamera(Engine::Shake::Kill);
      return Kill(false, true);
    }
    Audio().Play("Nuke1");
    Engine::ShakeCamera(Engine::Shake::BigStomp);
    (*first)->SetActive(false);
  }

  int CatcherCount() const {
    return static_cast<int>(std::ranges::count(Object().Children(), true, &Engine::SceneObject::Active));
  }

 private:
  void OnStart() override {
    ShuttlingPlayer::OnStart();
    newPosition = {};
    topScript = top->Get<KablamCatch>();
    middleScript = middle->Get<KablamCatch>();
    bottomScript = bottom->Get<KablamCatch>();
    Setup(*topScript, nullptr);
    // Both lower buckets follow the top one directly, so the bottom one is unaffected when the
    // middle one is set free.
    Setup(*middleScript, topScript);
    Setup(*bottomScript, topScript);
    ready = true;
    if (mainMenuPanel) mainMenuPanel->SetActive(false);
    Game().magneticMinigame = false;
    // Has to come after Setup, which replaces each shuttle as a whole and would undo the turn. The
    // mode is still Synchronized, so only the top bucket is turned.
    LeftRight();
  }

  void Setup(KablamCatch& bucket, Ref<KablamCatch> followed) const {
    bucket.shuttle = {speed, leftBound, rightBound};
    bucket.follow = followed;
  }

  void OnUpdate() override {
    if (!ready) return;
    // This runs once, since it clears ready. The loop below still runs in this frame, but finds no
    // active bucket to move.
    if (gameOver) {
      for (const auto& bucket : {top, middle, bottom}) bucket->SetActive(false);
      kablam->Stop();
      ready = false;
    }
    // The top bucket goes first, so that its followers copy the x it has reached in this frame. In
    // another order they would trail it by a frame.
    for (const auto& bucket : {topScript, middleScript, bottomScript}) {
      if (bucket->Object().Active()) bucket->FakeUpdate();
    }
  }

  Ref<Engine::SceneObject> mainMenuPanel;
  Ref<Engine::SceneObject> top, middle, bottom;
  Ref<Builder::Kablam> kablam;
  Ref<KablamCatch> topScript, middleScript, bottomScript;
  bool gameOver = false, ready = false;

  CatcherMode mode = CatcherMode::Synchronized;
};

// Fills its bar as the score nears the price of a new bucket.
class KablamMeter final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KablamMeter>& schema) {
    schema.Field("k", &KablamMeter::k).Rule("expected the rounds and a Bar", [](const KablamMeter& self) {
      return self.k && self.k->template Get<Builder::Kablam>() && self.Get<Engine::Bar>();
    });
  }

 private:
  void OnWake() override { meter = Get<Engine::Bar>(); }
  void OnStart() override { kablam = k->Get<Builder::Kablam>(); }

  void OnUpdate() override {
    const int score = Game().currentLevel.score;
    // Cut down to whole percents: a score of 450 against a price of 1000 gives 45, and 1999
    // against 2000 gives 99, so the bar is full only when the price is reached.
    percent = score == 0
                  ? 0
                  : std::trunc(static_cast<float>(score) * 100 / static_cast<float>(kablam->newBucketScore));
    // The score can run past the price, because the price rises only between rounds and only when
    // a bucket is missing. A score of 2500 against 1000 would give 250, and is held at 100.
    meter->value = std::min(percent, 100.0f);
  }

  Ref<Engine::SceneObject> k;
  Ref<Builder::Kablam> kablam;
  Ref<Engine::Bar> meter;
  float percent = 0;
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

// The floor, where a missed item costs a bucket.
class KablamBottom final : public Vantor::Enemy {
 public:
  static void Describe(Engine::Schema<KablamBottom>& schema) {
    schema.Field("playeObject", &KablamBottom::playeObject).Operation("Restart", &KablamBottom::Restart);
  }

  void Restart() { Vantor::PlayAgain("1983"); }

 private:
  // In place of the enemy's own start: this floor never kills by touch.
  void OnStart() override {
    // Without a player object the floor still resets the items, but a miss costs nothing.
    if (playeObject) playerScript = playeObject->Get<Vantor::CatcherPlayer>();
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    const auto drop = other.HasTag(Tags::COLLECTABLE) ? other.Get<Vantor::DropTo>() : nullptr;
    if (!drop) return;
    // The item is reset whether or not there is a player to be hit, so it can be dropped again.
    drop->Reset();
    if (playerScript) playerScript->Hit();
  }

  Ref<Engine::SceneObject> playeObject;
  Ref<Vantor::CatcherPlayer> playerScript;
};

}  // namespace
}  // namespace Builder

void RegisterCatcherGame(Engine::Registry& registry) {
  registry.Add<Builder::Kablam>("Builder::Kablam");
  registry.Add<Builder::KablamBoss>("Builder::KablamBoss");
  registry.Add<Builder::KablamBottom>("Builder::KablamBottom");
  registry.Add<Builder::KablamCatch>("Builder::KablamCatch");
  registry.Add<Vantor::CatcherPlayer>("Vantor::CatcherPlayer");
  registry.Add<Vantor::KablamMeter>("Vantor::KablamMeter");
}
