#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// A cut-scene: at set times it shows and hides objects, makes calls, and may move on to another scene.
class Timeline final : public Component {
 public:
  struct Cue {
    static void Describe(Schema<Cue>& schema);

    float at = 0;
    std::vector<Ref<SceneObject>> hide, show;
    std::vector<Call> calls;
    SoundName sound;
    std::string load;
  };

  static void Describe(Schema<Timeline>& schema);

  // From the start. It plays until its last cue, and not at all on an inactive object.
  void Play();
  bool Playing() const { return playing.Running(); }

 private:
  void OnStart() override;
  Routine PlayCues();

  std::vector<Cue> cues;
  bool playOnStart = false;
  RoutineHandle playing;
};

}  // namespace Engine
