#include "level/enemies/wiring.h"

#include "core/names.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace Builder {

void WakeNearPlayer::Describe(Engine::Schema<WakeNearPlayer>& schema) {
  schema.Field("distance", &WakeNearPlayer::distance, Engine::Positive());
}

void WakeNearPlayer::OnUpdate() {
  if (std::abs(PlayerDistance()) > distance) return;
  for (const auto& sleeper : Object().GetAll<Engine::Component>()) sleeper->SetEnabled(true);
  SetEnabled(false);
}

void PlayerContact::Describe(Engine::Schema<PlayerContact>& schema) {
  schema.Field("strike", &PlayerContact::strike)
      .Field("bounce", &PlayerContact::bounce)
      .Field("onStrike", &PlayerContact::onStrike)
      .Field("onTouch", &PlayerContact::onTouch);
}

void PlayerContact::OnTriggerEnter(Engine::Collider& other) {
  if (!play || play->killing || !other.HasTag(Tags::PLAYER)) return;
  const bool struck = Struck();
  for (const Engine::Call& call : struck ? onStrike : onTouch) call();
  if (!struck || !bounce || play->killing) return;
  play->EndDiveBomb();
  play->JumpWithRejump();
}

bool PlayerContact::Struck() const {
  if (strike == Strike::FromAbove) return play->goingDown && play->InAir();
  return strike == Strike::FromBelow && play->goingUp && play->InAir();
}

void Cues::Describe(Engine::Schema<Cues>& schema) {
  schema.Operation("Sound", &Cues::Sound).Operation("Shake", &Cues::Shake);
}

void Cues::Shake(Engine::Shake preset) {
  if (InView()) Engine::ShakeCamera(preset);
}

}  // namespace Builder
