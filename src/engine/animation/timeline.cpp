/*
 * Runs a list of cues as one routine that sleeps until each cue's time and then carries it out.
 * The schema insists on cues in order of time, because PlayCues only ever waits forwards.
 */
#include "engine/animation/timeline.h"

#include "engine/audio/audio.h"
#include "engine/content/library.h"

namespace Engine {

void Timeline::Cue::Describe(Schema<Cue>& schema) {
  schema.Field("at", &Cue::at, NotNegative())
      .Field("hide", &Cue::hide)
      .Field("show", &Cue::show)
      .Field("calls", &Cue::calls)
      .Field("sound", &Cue::sound)
      .Field("load", &Cue::load)
      .Rule("expected 'load' to name a scene",
            [](auto& cue) { return cue.load.empty() || Content().HasScene(cue.load); });
}

void Timeline::Describe(Schema<Timeline>& schema) {
  schema.Field("cues", &Timeline::cues)
      .Field("playOnStart", &Timeline::playOnStart)
      .Rule("expected cues in order of time",
            [](auto& self) { return std::ranges::is_sorted(self.cues, {}, &Cue::at); })
      .Operation("Play", &Timeline::Play);
}

void Timeline::OnStart() {
  if (playOnStart) Play();
}

void Timeline::Play() {
  // Without this, a second call would leave two runs going side by side.
  playing.Stop();
  playing = Run(PlayCues());
}

Routine Timeline::PlayCues() {
  float time = 0;
  for (const Cue& cue : cues) {
    // Waits for the difference only: cues at 1 and 3 wait 1 and then 2 seconds, and cues at the
    // same time need no wait.
    if (cue.at > time) co_await Seconds(cue.at - std::exchange(time, cue.at));
    for (const auto& object : cue.hide) object->SetActive(false);
    // Showing comes second, so an object in both lists ends up active.
    for (const auto& object : cue.show) object->SetActive(true);
    for (const Call& call : cue.calls) call();
    if (!cue.sound.empty()) Audio().Play(cue.sound);
    if (cue.load.empty()) continue;
    Scenes().LoadScene(cue.load);
    co_await NextFrame();  // Still playing, as far as anyone in this scene will know.
  }
}

}  // namespace Engine
