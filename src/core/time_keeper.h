#pragma once

#include "engine/scene/component.h"

namespace Vantor {

class Clock;

// The one owner of the time scale, which keeps game time, the level clock, the camera and the music in step.
class TimeKeeper final : public Engine::Component {
 public:
  enum class Timescales { Normal, Slow, Fast, Reverse };

  // The time scale of an almost frozen game.
  static constexpr float freezeFactor = 0.00001f;

  static void Describe(Engine::Schema<TimeKeeper>& schema);
  // The keeper of the loaded scenes, found again once the one found before has gone.
  static TimeKeeper& Instance();

  // The speed modes.
  void Normal();
  void Slow();
  void Fast();
  // The level clock and the music run backwards.
  void Reverse();

  // The stops, which leave the mode for Resume to restore. Only Pause stops the music.
  void Pause();
  void Freeze();
  void AlmostFreeze();
  void Resume(bool restartMusic);
  bool Frozen() const;

 private:
  void OnWake() override;
  void SetMode(Timescales mode, float scale, float cameraSpeed);
  void SetFactors(float timeScale, float clockFactor);

  static Engine::Ref<TimeKeeper> _instance;

  Timescales timescale = Timescales::Normal;
  // The level clock beside it.
  Engine::Ref<Clock> c;
};

}  // namespace Vantor
