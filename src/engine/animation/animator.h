#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct Animation;
class Rig;

// Plays `content/animations/<animation>.yaml` on its object: a state machine whose clips move children,
// switch sprites, objects and colliders, and call operations. docs/content.md describes the file. It starts
// over whenever its object is activated.
class Animator final : public Component {
 public:
  static void Describe(Schema<Animator>& schema);
  Animator();
  ~Animator() override;

  // Setting a parameter that the animation does not have does nothing, so that art may leave some out.
  bool HasParameter(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  // A number that stands for a state's name.
  static int Hash(std::string_view name);
  // Enters a state at once, or does nothing if there is none of that name. Without a time, a state that is
  // already playing goes on.
  void Play(std::string_view name, std::optional<float> normalisedTime = {}) {
    Play(Hash(name), normalisedTime);
  }
  void Play(int hash, std::optional<float> normalisedTime = {});
  const std::string& StateName() const;
  bool InState(std::string_view name) const { return StateName() == name; }
  // Lengths of the clip played since the state was entered; it goes on past 1.
  float NormalisedTime() const { return static_cast<float>(progress); }
  // From now on a state shows the tracks of "<state>@<name>" where there is one. Its logic stays its own.
  void SetVariant(std::string_view name);

  float speed = 1;

 private:
  friend class AnimatorList;

  void PlayByName(const std::string& name) { Play(name, 0.0f); }
  void TriggerByName(const std::string& name) { SetTrigger(name); }
  void OnLoad(const Node& where, Reader& reader) override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance();
  void Restart();
  void Enter(size_t newState, double newProgress);
  void ShowState();
  void FollowTransition();
  void SendEvents(double from, double to);

  Node animationName;
  Node startState;
  std::string variant;
  float startTime = 0;
  std::shared_ptr<const Animation> animation;
  std::unique_ptr<Rig> rig;
  std::vector<float> parameters;
  size_t state = 0;
  double progress = 0;
  unsigned entries = 0;  // Counts state changes, so that an event's handler can cut its clip short.
  bool justEntered = true, listed = false;
};

}  // namespace Engine
