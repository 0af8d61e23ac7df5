/*
 * Plays an Animation on an object: in each animation phase AnimatorList has the live animators
 * that are not culled take at most one transition, move their progress on, pose the rig and send
 * the events just passed. Progress counts lengths of the state, so 1 is one full pass, and in a
 * looping state it keeps growing past 1. An event can lead back into Play; each entry into a state
 * raises a counter, by which the interrupted step notices and sends no more.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

// The widest view, and a margin for big figures.
constexpr Vec2 NEAR_VIEW{4000, 3200};
// Keeps rounding from putting an event or a transition one frame late.
constexpr double TOLERANCE = 1e-5;

}  // namespace

// Advances every live animator in the frame's animation phase.
class AnimatorList {
 public:
  AnimatorList() {
    Scenes().Subscribe(Phase::Animation, [this] { Advance(); });
  }

  std::vector<Ref<Animator>> animators;

 private:
  void Advance() {
    const Ref<Camera> camera = Camera::Main();
    const Rect nearView = Rect::Around(camera ? camera->Position2D() : Vec2(), NEAR_VIEW);
    // By index, since an animator enabled during the loop is appended to the vector and may move
    // its storage.
    for (size_t i = 0; i < animators.size(); ++i) {
      Animator* animator = animators[i].Get();
      if (!animator || !animator->Live()) continue;
      // A culled animator stands still: its progress, transitions and events wait until it is near
      // again.
      if (camera && animator->animation->nearViewOnly && !nearView.Contains(animator->Position2D())) continue;
      animator->Guard([&] { animator->Advance(); });
    }
    // Clears listed on those it drops, so that OnEnable can add them again; one disabled and
    // enabled again before this runs keeps its place without a duplicate.
    std::erase_if(animators, [](const Ref<Animator>& animator) {
      return !animator || !(animator->listed = animator->Live());
    });
  }
};

void Animator::Describe(Schema<Animator>& schema) {
  schema.Order(-200)
      .Field("animation", &Animator::animationName)
      .Field("state", &Animator::startState)
      .Field("time", &Animator::startTime, NotNegative())
      .Field("speed", &Animator::speed)
      .Operation("PlayState", &Animator::PlayByName)
      .Operation("SetTrigger", &Animator::TriggerByName);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnLoad(const Node& where, Reader& reader) {
  if (animationName.IsNull()) where.Fail("expected 'animation'");
  animation = Animation::Named(animationName);
  rig = std::make_unique<Rig>(*animation, reader);
  for (const Animation::State& each : animation->states) {
    for (const Animation::Event& event : each.events)
      Object().CheckOperation(event.operation, event.argument, reader);
  }
  Restart();
}

void Animator::OnEnable() {
  if (!std::exchange(listed, true)) Use<AnimatorList>().animators.push_back(this);
}

void Animator::OnDisable() {
  // Disabling the component alone keeps its state and parameters; only an object gone inactive
  // starts over.
  if (!Object().ActiveInHierarchy()) Restart();
}

void Animator::Restart() {
  parameters.assign(animation->parameters.size(), 0);
  Enter(startState.IsNull() ? 0 : animation->RequireState(startState), startTime);
}

bool Animator::HasParameter(std::string_view name) const {
  return animation->FindParameter(name).has_value();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto index = animation->FindParameter(name)) parameters[*index] = value;
}

// FNV-1a.
int Animator::Hash(std::string_view name) {
  uint32_t hash = 2166136261;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
  return static_cast<int>(hash);
}

void Animator::Play(int hash, std::optional<float> normalisedTime) {
  const auto found = std::ranges::find(animation->states, hash, &Animation::State::hash);
  const auto index = static_cast<size_t>(found - animation->states.begin());
  // Without a time, a call for the state already playing changes nothing; with one it enters
  // again. An unknown hash is ignored.
  if (found != animation->states.end() && (normalisedTime || index != state))
    Enter(index, normalisedTime.value_or(0));
}

const std::string& Animator::StateName() const { return animation->states[state].name; }

void Animator::Enter(size_t newState, double newProgress) {
  state = newState;
  progress = newProgress;
  justEntered = true;
  ++entries;
  ShowState();
}

void Animator::SetVariant(std::string_view name) {
  if (std::exchange(variant, name) != name) ShowState();
}

void Animator::ShowState() {
  const auto& variants = animation->states[state].variants;
  const auto found = variants.find(variant);
  rig->Enter(found == variants.end() ? state : found->second);
}

void Animator::Advance() {
  FollowTransition();
  const Animation::State& playing = animation->states[state];
  const float deltaTime = animation->realTime ? STEP_TIME : DeltaTime();
  const float rate = speed * (playing.speedParameter ? parameters[*playing.speedParameter] : playing.speed);
  // On the first step the window starts just below the entry point, at -0.00001 for an entry at 0,
  // so an event at time 0 is sent. Later steps start where the last one ended, so that none is
  // sent twice.
  const double before = std::exchange(justEntered, false) ? progress - 2 * TOLERANCE : progress;
  progress += static_cast<double>(deltaTime) * rate / playing.length;

  const unsigned entry = entries;
  const double within = playing.loop ? progress - std::floor(progress) : std::clamp(progress, 0.0, 1.0);
  rig->Pose(static_cast<float>((within + TOLERANCE) * playing.length), deltaTime);
  if (entries == entry) SendEvents(before + TOLERANCE, progress + TOLERANCE);
}

void Animator::FollowTransition() {
  for (const Animation::Transition& transition : animation->transitions) {
    const bool applies =
        transition.from.empty() ? transition.to != state : std::ranges::count(transition.from, state) > 0;
    // Progress is not wrapped, so an after of 3 waits for three laps of a loop.
    if (!applies || (transition.after > 0 && progress + TOLERANCE < transition.after)) continue;
    const auto holds = [&](const Animation::Condition& condition) {
      return condition.Holds(parameters[condition.parameter]);
    };
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    // Only the triggers of the transition taken are spent; others stay set for a later step.
    for (const Animation::Condition& condition : transition.conditions) {
      if (animation->parameters[condition.parameter].trigger) parameters[condition.parameter] = 0;
    }
    return Enter(transition.to, 0);
  }
}

void Animator::SendEvents(double from, double to) {
  const Animation::State& playing = animation->states[state];
  if (playing.events.empty()) return;
  const unsigned entry = entries;
  const double lastLap = playing.loop ? std::floor(to) : 0;
  // With a length of 2, an event at 0.5 lies at 0.25 of each lap: a loop moving from 1.9 to 2.3
  // tries laps 1 and 2 and sends the one at 2.25.
  for (double lap = playing.loop ? std::max(std::floor(from), 0.0) : 0; lap <= lastLap; ++lap) {
    for (const Animation::Event& event : playing.events) {
      const double at = lap + event.time / playing.length;
      // Once an operation enters a state, the rest of this one's events are dropped.
      if (at > from && at <= to && entries == entry) Object().Send(event.operation.Text(), event.argument);
    }
  }
}

}  // namespace Engine
