// Characters and props whose danger or charm is in their animations, which these only prompt.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "level/enemies/figure.h"
#include "level/enemy.h"
#include "level/hazards/components.h"
#include "player/player.h"

namespace Vantor {
namespace {

using Builder::SetAnimatorBool;
using Builder::SetAnimatorNumber;
using Engine::Animator;

// Dust that falls while the earth shakes and it is in view.
class Earthquake final : public Builder::Viewed {
  void OnStart() override { dust = Get<Engine::ParticleSystem>(); }

  // The choice is made afresh each frame, so the dust is told to stop as soon as either the
  // shaking or the view is lost.
  void OnUpdate() override {
    if (!dust) return;
    if (Game().earthquake && InView()) {
      dust->Play();
    } else {
      dust->Stop();
    }
  }

  Engine::Ref<Engine::ParticleSystem> dust;
};

// Attacks at intervals with a chain, which does the hurting.
class Punkr final : public Enemy {
 public:
  static void Describe(Engine::Schema<Punkr>& schema) {
    schema.Inherit<Enemy>()
        .Field("delay", &Punkr::delay, Engine::Positive())
        .Field("chain", &Punkr::chain)
        .Operation("Attacking", &Punkr::Attacking)
        .Operation("NotAttacking", &Punkr::NotAttacking);
  }

  // Nothing in this class calls this or NotAttacking; they are reached through the operations
  // named in Describe. Lowering "Attack" here keeps one raise in OnUpdate from standing for a
  // second attack.
  void Attacking() {
    if (chain) chain->SetActive(true);
    SetAnimatorBool(Get<Animator>(), "Attack", false);
    PlayIfInView("Throw");
  }

  void NotAttacking() {
    if (chain) chain->SetActive(false);
  }

 private:
  void OnStart() override {
    Enemy::OnStart();
    // `delay` itself is counted down, so the scene's value has to be kept before the first update.
    _delay = delay;
    // The chain begins switched off, whatever its state in the scene, and stays harmless until
    // Attacking.
    NotAttacking();
  }

  // Its own step, in place of the enemy's: once it has killed, it is never armed again.
  void OnUpdate() override {
    // The first attack comes one whole delay after the start: with 5, at about 5 s, then every 5
    // s. The wait goes on out of view too, where only the sound depends on the view.
    if ((delay -= DeltaTime()) > 0) return;
    delay = _delay;
    SetAnimatorBool(Get<Animator>(), "Attack", true);
    PlayIfInView("Throw");
  }

  float delay = 5;
  Engine::Ref<Engine::SceneObject> chain;
  float _delay = 0;
};

// Sprays a player who comes into its area from the side that it faces.
class StreetArtist final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<StreetArtist>& schema) {
    schema.Field("facingRight", &StreetArtist::facingRight)
        .Operation("FaceLeft", &StreetArtist::FaceLeft)
        .Operation("FaceRight", &StreetArtist::FaceRight)
        .Operation("KillPlayer", &StreetArtist::KillPlayer);
  }

  void FaceLeft() { Face(false); }
  void FaceRight() { Face(true); }

  // Paint gets past invincibility.
  void KillPlayer() {
    GameManager& game = Game();
    // The killer's name is set before the kill, so that it is already there when the death is
    // dealt with.
    if (game.playerScript) game.playerScript->killer = Name();
    // This has to come before KillPlayer, or a player who is invincible at that moment would still
    // be so when the kill arrives.
    if (game.simplePlayer) game.simplePlayer->MakeVincible();
    game.KillPlayer(true);
  }

 private:
  // Keeps the field and the animator's flag in step. The flag has the opposite sense: facing right
  // sends false.
  void Face(bool right) {
    facingRight = right;
    SetAnimatorBool(Get<Animator>(), "FacingLeft", !right);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::PLAYER)) return;
    const float toPlayer = other.Position().x - Position().x;
    // The two sides are not mirror images. Facing right, a player at 0 or less is ignored; facing
    // left, one at 1 or more is. A player 0.5 to the right is therefore sprayed either way.
    if (facingRight ? toPlayer <= 0 : toPlayer >= 1) return;
    // The facing set in the scene is not sent to the animator at the start, so it is sent here,
    // before the spray begins.
    Face(facingRight);
    SetAnimatorBool(Get<Animator>(), "Spray", true);
  }

  // Spraying stops only by this exit. A player who was ignored on entering must leave and come in
  // again to be noticed.
  void OnTriggerExit(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER)) SetAnimatorBool(Get<Animator>(), "Spray", false);
  }

  bool facingRight = true;
};

// Snaps at intervals.
class HungryHippo final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HungryHippo>& schema) {
    schema.Field("attackDelay", &HungryHippo::attackDelay, Engine::Positive());
  }

 private:
  // `attackDelay` is used up as the counter, and `_attackDelay` keeps the period to refill it
  // from.
  void OnStart() override { _attackDelay = attackDelay; }

  void OnUpdate() override {
    if ((attackDelay -= DeltaTime()) > 0) return;
    SetAnimatorBool(Get<Animator>(), "Attack", true);  // A trigger.
    attackDelay = _attackDelay;
  }

  float attackDelay = 2;
  float _attackDelay = 0;
};

// Switches a flag of its animation on and off, first on.
class FlipBoolean final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FlipBoolean>& schema) {
    schema.Field("boolean", &FlipBoolean::boolean)
        .Field("frequency", &FlipBoolean::frequency, Engine::Positive());
  }

 private:
  // Here the roles are the other way round from HungryHippo: `_frequency` counts down and
  // `frequency` stays as the period. It is a time in seconds, so 2 means a switch every 2 s, not
  // two switches a second.
  void OnStart() override { _frequency = frequency; }

  void OnUpdate() override {
    if ((_frequency -= DeltaTime()) > 0) return;
    SetAnimatorBool(Get<Animator>(), boolean, value);
    // `value` holds what will be sent next, so it is flipped after sending. With a period of 2,
    // the flag goes on at 2 s, off at 4 s and on again at 6 s.
    value = !value;
    _frequency = frequency;
  }

  std::string boolean;
  float frequency = 2;
  bool value = true;
  float _frequency = 0;
};

// Picks a ghost's look.
class Ghost final : public Engine::Component {
 public:
  // The position in this list is the number sent to the animator, Droid as 0 and Trooper as 1, so
  // reordering changes which look is shown.
  enum class PacGhosts { Droid, Trooper };

  static void Describe(Engine::Schema<Ghost>& schema) { schema.Field("ghostType", &Ghost::ghostType); }

 private:
  void OnStart() override { SetAnimatorNumber(Get<Animator>(), "Type", static_cast<float>(ghostType)); }

  PacGhosts ghostType = PacGhosts::Droid;
};

// Picks an imp's look and habits.
class Gremlin final : public Engine::Component {
 public:
  // These too are sent as numbers, from 0 for Normal to 2 for Jumper; add new ones at the end.
  enum class GremlinTypes { Normal, Spike, Jumper };

  static void Describe(Engine::Schema<Gremlin>& schema) {
    schema.Field("type", &Gremlin::type).Operation("SetGremlin", &Gremlin::SetGremlin);
  }

  // The number is set before "IsReady", so that the kind is known once the flag is up. A call from
  // outside changes the animator but leaves `type` as it was.
  void SetGremlin(GremlinTypes newType) {
    SetAnimatorNumber(Get<Animator>(), "Gremlin", static_cast<float>(newType));
    SetAnimatorBool(Get<Animator>(), "IsReady", true);
  }

 private:
  void OnStart() override { SetGremlin(type); }

  GremlinTypes type = GremlinTypes::Normal;
};

// Picks how much a drum spills.
class ToxicCan final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ToxicCan>& schema) {
    schema.Field("flow", &ToxicCan::flow).Field("flowObject", &ToxicCan::flowObject);
  }

 private:
  void OnStart() override {
    // This is checked once, at the start. A flow object that is inactive then gets no number from
    // here, even if it is switched on later.
    if (flowObject && flowObject->ActiveInHierarchy())
      SetAnimatorNumber(flowObject->Get<Animator>(), "Flow", static_cast<float>(flow));
  }

  int flow = 0;
  Engine::Ref<Engine::SceneObject> flowObject;
};

// Picks one of its animation's routines by number.
class PickAnimation final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PickAnimation>& schema) {
    schema.Field("animationNumber", &PickAnimation::animationNumber);
  }

 private:
  // The number is passed on unchecked, so it has to be one that the animator on this object has a
  // routine for.
  void OnStart() override { SetAnimatorNumber(Get<Animator>(), "Anim", static_cast<float>(animationNumber)); }

  int animationNumber = 0;
};

}  // namespace
}  // namespace Vantor

// The classes above are in an unnamed namespace, so this function is what makes them known
// outside, under the names given here.
void RegisterCharacters(Engine::Registry& registry) {
  registry.Add<Vantor::Earthquake>("Vantor::Earthquake");
  registry.Add<Vantor::FlipBoolean>("Vantor::FlipBoolean");
  registry.Add<Vantor::Ghost>("Vantor::Ghost");
  registry.Add<Vantor::Gremlin>("Vantor::Gremlin");
  registry.Add<Vantor::HungryHippo>("Vantor::HungryHippo");
  registry.Add<Vantor::PickAnimation>("Vantor::PickAnimation");
  registry.Add<Vantor::Punkr>("Vantor::Punkr");
  registry.Add<Vantor::StreetArtist>("Vantor::StreetArtist");
  registry.Add<Vantor::ToxicCan>("Vantor::ToxicCan");
}
