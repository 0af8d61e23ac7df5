// Areas that change how the runner runs, or what he runs on.

#include "controller/ladder.h"
#include "core/names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/camera_shake.h"
#include "engine/physics/collider.h"
#include "engine/scene/set_shown.h"
#include "engine/storage/preferences.h"
#include "level/zones/components.h"
#include "level/zones/player_zone.h"
#include "player/player.h"

namespace Builder {
namespace {

// Sends the runner left, right, or back the way he came.
class TurnPlayer final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<TurnPlayer>& schema) {
    schema.Field("left", &TurnPlayer::left)
        .Field("right", &TurnPlayer::right)
        .Field("bounce", &TurnPlayer::bounce)
        .Field("sound", &TurnPlayer::sound)
        .Operation("JumpShortly", &TurnPlayer::JumpShortly);
  }

  // Reached as a named operation. It neither looks at `reset` nor sets it, so a hop can come while
  // the zone is disarmed and does not disarm it.
  Engine::Routine JumpShortly() {
    co_await Engine::Seconds(HOP_DELAY);
    if (const auto runner = Player()) runner->Fling(HOP_HEIGHT, 0);
  }

 private:
  // After a turn at 0 s, `reset` has run out by 0.5 s, while the collider stays off until 0.75 s.
  static constexpr float REARM_SECONDS = 0.5f, COLLIDER_OFF_SECONDS = 0.75f;
  static constexpr float BOUNCE_HEIGHT = 800, BOUNCE_FORCE = 1200;
  static constexpr float HOP_DELAY = 0.1f, HOP_HEIGHT = 600;

  void OnStart() override { otherCollider = Get<Engine::BoxCollider>(); }
  // It runs on below zero between turns, which is fine because the guard asks whether it is above
  // 0.
  void OnUpdate() override { reset -= DeltaTime(); }

  void OnPlayerEnter() override {
    const auto runner = Player();
    if (!runner || reset > 0) return;
    // This comes before the direction is looked at, so the collider goes off and the key is
    // written even when the runner already heads the wanted way and is let through below.
    if (otherCollider) {
      otherCollider->SetEnabled(false);
      Run(ReEnable());
    }
    // AbilityPoint reads this key on waking and keeps its KindWinder lesson hidden once it is 1.
    Engine::Prefs().SetInt(Prefs::DID_KIND_WINDER, 1);

    // With `left` alone, a runner going left passes. With both flags or neither, a moving runner
    // is simply reversed.
    if (runner->MovingLeft()) {
      if (left && !right) return;
      runner->MoveRight();
    } else {
      if (right && !left) return;
      // A runner moving neither way also gets here, and is sent left unless `right` is set.
      if (runner->MovingRight() || !right) runner->MoveLeft();
    }
    // Set after the early returns, so a runner who was let through does not disarm the zone.
    reset = REARM_SECONDS;
    if (!sound.empty()) Engine::Audio().Play(sound);
    if (bounce) runner->Fling(BOUNCE_HEIGHT, BOUNCE_FORCE);
  }

  Engine::Routine ReEnable() {
    co_await Engine::Seconds(COLLIDER_OFF_SECONDS);
    if (otherCollider) otherCollider->SetEnabled(true);
  }

  // Looked up once.
  Engine::Ref<Vantor::Player> Player() {
    // While there is no runner the lookup is repeated on the next call, so the zone may start
    // before he exists.
    if (!player) player = Runner();
    return player;
  }

  bool left = false, right = false, bounce = false;
  Engine::SoundName sound = "Teleport";
  Engine::Ref<Vantor::Player> player;
  float reset = 0;  // Until it turns him again.
  Engine::Ref<Engine::BoxCollider> otherCollider;
};

// The runner wades through it, and cannot jump or slide until he is out.
class Slower final : public PlayerZone {
  // Looked up here and not again: without a runner at this moment, entering later just plays the
  // sound.
  void OnStart() override { player = Runner(); }

  void OnPlayerEnter() override {
    if (player) player->StartSticky();
    Engine::Audio().Play("Slowdown");
  }

  void OnPlayerExit() override {
    if (player) player->StartRunning();
  }

  Engine::Ref<Vantor::Player> player;
};

// Throws the runner up and to the left.
class BounceBack final : public PlayerZone {
  void OnStart() override { player = Runner(); }

  void OnPlayerEnter() override {
    if (player) player->BounceBack();
  }

  Engine::Ref<Vantor::Player> player;
};

// Ground that gives way to a dive bomb.
class BreakableGround final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<BreakableGround>& schema) {
    schema.Field("unbroken", &BreakableGround::unbroken)
        .Field("broken", &BreakableGround::broken)
        .Operation("BreakApart", &BreakableGround::BreakApart)
        .Operation("Broke", &BreakableGround::Broke);
  }

  // The collider goes first, so the runner can drop through. With an animator, the swap of the two
  // pieces waits until Broke is called as an operation; without one it happens at once.
  void BreakApart() {
    if (col) col->SetEnabled(false);
    if (anim) {
      anim->SetTrigger("Break");
    } else {
      Broke();
    }
    Engine::ShakeCamera(Engine::Shake::BigLanding);
    Engine::Audio().Play("Small Explosion");
  }

  void Broke() {
    Engine::SetShown(unbroken, false);
    Engine::SetShown(broken, true);
  }

 private:
  void OnStart() override {
    anim = Get<Engine::Animator>();
    if (unbroken) col = unbroken->Get<Engine::Collider>();
  }

  void OnPlayerEnter() override {
    const auto runner = Runner();
    // Tested on entry, so a dive bomb begun inside the zone does not break the ground.
    if (!runner || !runner->IsDiveBombing()) return;
    BreakApart();
    // Written here and not in BreakApart, so ground broken through the operation does not count as
    // the player's move. A value of 1 retires the SledgeHammer lesson of AbilityPoint.
    Engine::Prefs().SetInt(Prefs::DID_SLEDGE_HAMMER, 1);
  }

  Engine::Ref<Engine::SceneObject> unbroken, broken;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Collider> col;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Presses jump for the player, or takes him off a ladder, once.
class JumpZone final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<JumpZone>& schema) { schema.Field("ladder", &JumpZone::ladder); }

 private:
  void OnStart() override {
    if (!ladder) return;
    colliderToDisable = ladder->Get<Engine::Collider>();
    ladderController = ladder->Get<KzLadder>();
  }

  void OnPlayerEnter() override {
    // The first entry spends the zone whatever comes of it, even if there is no runner to make
    // jump.
    if (std::exchange(used, true)) return;
    if (ladder) {
      // The ladder's collider goes off before control is released, and this class does not switch
      // it on again.
      if (colliderToDisable) colliderToDisable->SetEnabled(false);
      if (ladderController) ladderController->ReleaseControl(true);
    } else if (const auto runner = Runner()) {
      runner->Jump();
    }
  }

  Engine::Ref<Engine::SceneObject> ladder;
  Engine::Ref<Engine::Collider> colliderToDisable;
  Engine::Ref<KzLadder> ladderController;
  bool used = false;
};

}  // namespace
}  // namespace Vantor

// The classes sit in unnamed namespaces, so other files reach them through this function.
void RegisterRunZones(Engine::Registry& registry) {
  registry.Add<Builder::BounceBack>("Builder::BounceBack");
  registry.Add<Builder::BreakableGround>("Builder::BreakableGround");
  registry.Add<Builder::Slower>("Builder::Slower");
  registry.Add<Builder::TurnPlayer>("Builder::TurnPlayer");
  registry.Add<Vantor::JumpZone>("Vantor::JumpZone");
}
