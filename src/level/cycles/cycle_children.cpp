/*
 * Shows an object's children by timers. ChildCycler keeps the countdown and the index of the next
 * child: Due spends the frame's time, and once it returns true, Step shows a child and sets the
 * next wait. Recycle and CycleChildren add the conditions for starting and ending. RepeatingItem
 * shows its children once, and Gates runs its own countdown over groups.
 */
#include "level/cycles/cycle_children.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/set_shown.h"
#include "level/base.h"
#include "level/cycles/components.h"

namespace Builder {

void ChildCycler::Describe(Engine::Schema<ChildCycler>& schema) {
  schema.Field("length", &ChildCycler::length)
      .Field("blankCycle", &ChildCycler::blankCycle)
      .Field("afterView", &ChildCycler::afterView)
      .Field("stopped", &ChildCycler::stopped)
      .Rule("expected children to cycle through",
            [](auto& cycler) { return cycler.Object().ChildCount() > 0; });
}

void ChildCycler::OnStart() {
  _blankCycle = blankCycle;
  // The given length moves to _length and the countdown starts at zero, so the first step does not
  // wait a full length.
  _length = std::exchange(length, 0.0f);
  children.assign(Object().Children().begin(), Object().Children().end());
  HideAll();
}

void ChildCycler::HideAll() const {
  for (const auto& child : children) Engine::SetShown(child, false);
}

// Each call takes a frame's time off the countdown, so it belongs once in a frame. The test for
// children guards the index and the remainder in Step.
bool ChildCycler::Due() {
  length -= DeltaTime();
  return length < 0 && !children.empty();
}

// Returns whether a child was shown. With blankCycle and two children, the steps from index 0 give
// blank, child 0, child 1, blank: the blank step parks index at AFTER_BLANK, and the next one
// clears blankCycle to get past it, then restores it for the following pass. With keepEarlier,
// shown children stay until a pass begins again.
bool ChildCycler::Step(bool keepEarlier, float seconds) {
  length = seconds;
  if (index == AFTER_BLANK) {
    index = 0;
    blankCycle = false;
  }
  if (!keepEarlier || index == 0) HideAll();
  if (index == 0) {
    if (blankCycle) {
      index = AFTER_BLANK;
      return false;
    }
    blankCycle = _blankCycle;
  }
  Engine::SetShown(children[index], true);
  index = (index + 1) % static_cast<int>(children.size());
  return true;
}

// False until the object has been seen once. It has to be called while the object is in view, or
// the leaving is missed.
bool ChildCycler::LeftView(bool inView) {
  wasInView |= inView;
  return wasInView && !inView;
}

void ChildCycler::Finish() {
  // The OnUpdate overrides test this, so an object made active again does not go on cycling.
  stopped = true;
  Object().SetActive(false);
}

namespace {

// Builds its children up one by one, twice over, and is then gone.
class Recycle final : public ChildCycler {
 public:
  static void Describe(Engine::Schema<Recycle>& schema) {
    schema.Inherit<ChildCycler>().Operation("DoIt", &Recycle::DoIt);
  }

  void DoIt() {
    // Index 0 after a shown child means that the pass has wrapped round. The first such pass only
    // sets `completed`; the second finishes.
    const bool endedPass = Due() && Step(true, _length) && index == 0;
    if (endedPass && std::exchange(completed, true)) Finish();
  }

 private:
  void OnUpdate() override {
    if (!stopped && (!afterView || LeftView(InView()))) DoIt();
  }

  bool completed = false;
};

// Shows its first `size` children, or for -1 a random number of them.
class RepeatingItem final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RepeatingItem>& schema) {
    schema.Field("size", &RepeatingItem::size)
        .Rule("expected a size from -1 to the number of children",
              [](auto& item) { return item.size >= RANDOM && item.size <= item.Object().ChildCount(); })
        .Operation("SetChild", &RepeatingItem::SetChild);
  }

  void SetChild(int count) {
    for (int i = 0; i < count; ++i) Engine::SetShown(Object().Child(i), true);
  }

 private:
  static constexpr int RANDOM = -1;

  void OnStart() override {
    if (size == RANDOM) size = Engine::Random().Range(1, Object().ChildCount() + 1);
    SetChild(size);
  }

  int size = 0;
};

// Shows one group at a time, each for its own time. It starts over only if the last group is on.
class Gates final : public Base {
 public:
  static void Describe(Engine::Schema<Gates>& schema) {
    schema.Field("groups", &Gates::groups)
        .Field("times", &Gates::times)
        .Field("ons", &Gates::ons)
        .Field("sound", &Gates::sound)
        .Rule("expected one or more groups, and as many times and ons", [](auto& gates) {
          const size_t count = gates.groups.size();
          return count > 0 && gates.times.size() == count && gates.ons.size() == count;
        });
  }

 private:
  void OnStart() override { _times = times; }

  // Only a change of group is shown: hiding and showing in every frame would restart its animations.
  void OnUpdate() override {
    // With times 2 and 1 and both ons set, group 0 is due for two seconds, then group 1 for one.
    // When the last time runs out, all are restored, and the next frame finds group 0 again. If
    // none is due, `due` equals the number of groups and the loop below hides them all.
    size_t due = 0;
    while (due < groups.size() && !(ons[due] && times[due] > 0)) ++due;
    const int shown = std::exchange(index, due < groups.size() ? static_cast<int>(due) : index);
    if (due < groups.size()) times[due] -= DeltaTime();
    if (times.back() <= 0) times = _times;
    if (due < groups.size() && shown == index) return;

    for (size_t i = 0; i < groups.size(); ++i) Engine::SetShown(groups[i], i == due);
    if (due < groups.size()) PlayIfInView(sound);
  }

  std::vector<Engine::Ref<Engine::SceneObject>> groups;
  std::vector<float> times, _times;  // The scene's times, counted down, and as they were given.
  std::vector<bool> ons;
  Engine::SoundName sound = "Movement";
  int index = -1;  // The group shown last.
};

}  // namespace
}  // namespace Builder

namespace Vantor {

void CycleChildren::Describe(Engine::Schema<CycleChildren>& schema) {
  schema.Inherit<ChildCycler>()
      .Field("combine", &CycleChildren::combine)
      .Field("oneCycle", &CycleChildren::oneCycle)
      .Field("afterDistance", &CycleChildren::afterDistance)
      .Field("soundFx", &CycleChildren::soundFx)
      .Field("pause", &CycleChildren::pause)
      .Field("soundOnce", &CycleChildren::soundOnce)
      .Field("randomMin", &CycleChildren::randomMin)
      .Field("randomMax", &CycleChildren::randomMax)
      .Field("alwaysPlay", &CycleChildren::alwaysPlay)
      .Operation("DoIt", &CycleChildren::DoIt);
}

void CycleChildren::OnStart() {
  ChildCycler::OnStart();
  _pause = pause;
}

void CycleChildren::OnUpdate() {
  if (stopped) return;
  if (afterView || PlayerHasPassed()) return CycleOutOfSight();
  if (children.size() > 1 && (alwaysPlay || NearView())) DoIt();
}

// An afterDistance of 0 turns this off. With 10 and the object at x 5, the player has passed from
// x 15 on.
bool CycleChildren::PlayerHasPassed() const {
  return afterDistance > 0 && Game().player && Game().player->Position().x - Position().x >= afterDistance;
}

void CycleChildren::CycleOutOfSight() {
  // With a pause set, the view is tested and DoIt tried once a pause, not once a frame.
  pause -= DeltaTime();
  paused = pause > 0;
  if (paused) return;
  // Half a screen above or below still counts as seen.
  if (LeftView(CamBetween(0, 1) && std::abs(viewPos.y - 0.5f) < 1)) DoIt();
  pause = _pause;
}

void CycleChildren::DoIt() {
  if (!Due()) return;
  // Asked before Step, which moves the index on. ranOnce is set only when the sound is played, so
  // a pass out of view does not use up soundOnce.
  if (AtStartOfPass() && !soundFx.empty() && !(soundOnce && ranOnce) && NearView()) {
    Engine::Audio().Play(soundFx);
    ranOnce = true;
  }
  Step(combine, randomMax > 0 ? Engine::Random().Range(randomMin, randomMax) : _length);
  if (oneCycle && index + 1 == static_cast<int>(children.size())) Finish();
}

}  // namespace Vantor

void RegisterChildCyclers(Engine::Registry& registry) {
  registry.Add<Builder::Gates>("Builder::Gates");
  registry.Add<Builder::Recycle>("Builder::Recycle");
  registry.Add<Builder::RepeatingItem>("Builder::RepeatingItem");
  registry.Add<Vantor::CycleChildren>("Vantor::CycleChildren");
}
