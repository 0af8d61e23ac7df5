// The points at which early levels teach the buttons and the moves.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "level/stop_point.h"
#include "level/zones/components.h"
#include "level/zones/player_zone.h"
#include "models/level_progress.h"
#include "player/player.h"

namespace Builder {
namespace {

using Vantor::Game;

// With the default `flashTime` of 2.4 s, a hint asked to last 5 s outlives the flashing.
constexpr float HINT_SECONDS = 5;
// Both the hold on input and the wait before a prompt take this value, so they end together.
constexpr float LESSON_SECONDS = 3;

enum class ButtonType { Jump, Slide, None };

// Passes an absent button on as an empty reference, which Buttons::Of hands out and Flash turns
// into false.
Engine::Ref<Engine::Animator> AnimatorOf(Engine::Ref<Engine::SceneObject> button) {
  return button ? button->Get<Engine::Animator>() : nullptr;
}

// The HUD's two buttons; the slide button is absent on the levels that have none.
struct Buttons {
  // Must run before Of, which until then finds no animator; the users below call it from OnStart.
  void Find() {
    jumpButton = AnimatorOf(Game().JumpButton());
    slideButton = AnimatorOf(Game().SlideButton(false));
  }
  Engine::Ref<Engine::Animator> Of(ButtonType button) const {
    if (button == ButtonType::None) return nullptr;
    return button == ButtonType::Jump ? jumpButton : slideButton;
  }

  Engine::Ref<Engine::Animator> jumpButton, slideButton;
};

// A stop point that flashes a button and gives a hint, perhaps only the first few times.
class TutorialPoint : public StopPoint {
 public:
  static void Describe(Engine::Schema<TutorialPoint>& schema) {
    schema.Inherit<StopPoint>()
        .Field("button", &TutorialPoint::button)
        .Field("message", &TutorialPoint::message)
        .Field("stop", &TutorialPoint::stop)
        .Field("flashTime", &TutorialPoint::flashTime)
        .Field("levelRetries", &TutorialPoint::levelRetries)
        .Field("randomMessages", &TutorialPoint::randomMessages)
        .Field("secondaryPoint", &TutorialPoint::secondaryPoint)
        .Field("tertiaryPoint", &TutorialPoint::tertiaryPoint)
        .Field("secondaryMessages", &TutorialPoint::secondaryMessages)
        .Field("tertiaryMessages", &TutorialPoint::tertiaryMessages)
        .Field("playerPrefLabel", &TutorialPoint::playerPrefLabel)
        .Field("playerPrefTries", &TutorialPoint::playerPrefTries)
        .Rule("expected a secondary and a tertiary message for each random one", [](auto& point) {
          // PickMessage uses one index for all three lists. With three random messages, a
          // secondary point needs at least three of its own, or index 2 would run past the end. A
          // point that is not set needs none.
          const size_t count = point.randomMessages.size();
          return (!point.secondaryPoint || point.secondaryMessages.size() >= count) &&
                 (!point.tertiaryPoint || point.tertiaryMessages.size() >= count);
        });
  }

  void OnStart() override {
    // This override replaces the base's start, so the base has to be called by name.
    StopPoint::OnStart();
    buttons.Find();
  }

  void Stop() override {
    // SpendTry stands first and writes its count, so a visit that RetriedEnough then refuses has
    // still taken a try.
    if (!SpendTry() || !RetriedEnough()) return;
    if (stop) {
      StopPoint::Stop();
      player->tutorialMode = true;
    }
    // A refused visit returns before this and leaves the point unused. A point with `stop` off is
    // used up too.
    if (stopOnce) usedUp = true;
    // The flag depends on the flash, so on a level without a slide button it is left alone.
    if (Flash(button) && button == ButtonType::Slide) player->slideImmediate = true;
    // Has to come before the panel is written, as it may replace `message`.
    PickMessage();
    if (!message.empty()) Game().WritePanel(Panels::LOW, HINT_SECONDS, message);
  }

 protected:
  // False when there is no such button.
  bool Flash(ButtonType which) {
    const auto animator = buttons.Of(which);
    if (!animator) return false;
    animator->SetTrigger("Flash");
    // Flash starts its own end: the animator is passed along and calmed after `flashTime`, without
    // the caller's help.
    Run(UnflashIn(animator, flashTime));
    return true;
  }

  bool stop = true;
  Buttons buttons;

 private:
  static Engine::Routine UnflashIn(Engine::Ref<Engine::Animator> animator, float seconds) {
    co_await Engine::Seconds(seconds);
    // Tested again because the button may have gone during the wait.
    if (animator) animator->SetTrigger("Unflash");
  }

  // Without a label or a positive limit, tries are unlimited. With a limit of 3, stored counts of
  // 0, 1 and 2 pass and become 1, 2 and 3; the next visit reads 3 and is refused. Points that
  // share a label share the count.
  bool SpendTry() const {
    if (playerPrefLabel.empty() || playerPrefTries <= 0) return true;
    const int given = Engine::Prefs().GetInt(playerPrefLabel);
    if (given >= playerPrefTries) return false;
    Engine::Prefs().SetInt(playerPrefLabel, given + 1);
    return true;
  }

  // A limit of 0 or less lets everyone through. Otherwise the level must not be solid gold and its
  // progress count must have reached the limit: with 3, a count of 2 is refused and 3 passes.
  bool RetriedEnough() const {
    const Models::Level& level = Game().currentLevel;
    return levelRetries <= 0 ||
           (!level.SolidGold() && Models::LevelProgress::Count(level.id) >= levelRetries);
  }

  void PickMessage() {
    if (randomMessages.empty()) return;
    // The upper bound has to be exclusive: for three messages, the pick must be 0, 1 or 2.
    const int pick = random.Range(0, static_cast<int>(randomMessages.size()));
    message = randomMessages[pick];
    // Overwrites the other point's text, so that the hints of one run match. It has to happen
    // before the runner gets there.
    if (secondaryPoint) secondaryPoint->message = secondaryMessages[pick];
    if (tertiaryPoint) tertiaryPoint->message = tertiaryMessages[pick];
  }

  ButtonType button = ButtonType::Jump;
  std::string message;
  float flashTime = 2.4f;
  int levelRetries = 0;
  std::vector<std::string> randomMessages, secondaryMessages, tertiaryMessages;
  Engine::Ref<TutorialPoint> secondaryPoint, tertiaryPoint;
  std::string playerPrefLabel;
  int playerPrefTries = 0;
  Engine::RandomGenerator random = Engine::RandomGenerator::FromClock();
};

// Introduces a move: shows its panel, holds the buttons for a moment, then flashes the one to press. It is
// gone for good once the player has made that move.
class AbilityPoint final : public TutorialPoint {
 public:
  // The values index LESSONS, so a new move needs its row at the same place there. KickSwitch is 7
  // and takes the eighth row.
  enum class Ability {
    Jump,
    Slide,
    DoubleJump,
    SlideKill,
    JumpOnHead,
    Backflip,
    DiveBomb,
    KickSwitch,
    SledgeHammer,
    KindWinder,
  };

  static void Describe(Engine::Schema<AbilityPoint>& schema) {
    schema.Inherit<TutorialPoint>()
        .Field("ability", &AbilityPoint::ability)
        .Operation("FlashJump", &AbilityPoint::FlashJump)
        .Operation("FlashSlide", &AbilityPoint::FlashSlide)
        .Operation("FlashJumpIn", &AbilityPoint::FlashJumpIn)
        .Operation("FlashSlideIn", &AbilityPoint::FlashSlideIn)
        .Operation("FlashSlideInButStart", &AbilityPoint::FlashSlideInButStart)
        .Operation("AcceptInputIn", &AbilityPoint::AcceptInputIn);
  }

  void Stop() override {
    // The base may refuse and return early, yet the lesson below goes on regardless. With `stop`
    // off, the base is skipped but input is still held.
    if (stop) TutorialPoint::Stop();
    player->disableInput = true;
    if (ability == Ability::Slide) {
      player->canSlide = true;
      Engine::Screens().Show(Elements::SLIDE_BUTTON);
    }
    if (ability == Ability::DoubleJump) player->jumpedInAir = false;
    // Has to follow the base call, which sets this flag to true.
    if (Taught().anyButton) player->tutorialMode = false;
    if (Taught().prompt) Run((this->*Taught().prompt)(LESSON_SECONDS));
    // The jump lesson has no prompt, and without this it would keep him stopped and deaf for good.
    Run(AcceptInputIn(LESSON_SECONDS));

    Game().AbilityPanel();
    Engine::Audio().Play("Turbo");
    // Hides the picture and leaves the collider as it is, whereas OnWake switches off both.
    HideSprite();
  }

  Engine::Routine FlashJump() { return FlashJumpIn(LESSON_SECONDS); }
  Engine::Routine FlashSlide() { return FlashSlideIn(LESSON_SECONDS); }
  // The last argument counts for the slide button alone; Prompt ignores it for a jump.
  Engine::Routine FlashJumpIn(float seconds) { return Prompt(seconds, ButtonType::Jump, false); }
  Engine::Routine FlashSlideIn(float seconds) { return Prompt(seconds, ButtonType::Slide, true); }
  // Flashes the slide button, though in the tutorial's stop only a jump sets him going.
  Engine::Routine FlashSlideInButStart(float seconds) { return Prompt(seconds, ButtonType::Slide, false); }

  Engine::Routine AcceptInputIn(float seconds) {
    co_await Engine::Seconds(seconds);
    if (player) AcceptInput();
  }

 private:
  struct Lesson {
    // Null where no first use is recorded, as for JumpOnHead; such a lesson is not retired by
    // OnWake.
    const char* firstUseKey;
    Engine::Routine (AbilityPoint::*prompt)(float seconds);
    bool anyButton;  // The move is not made from a standstill, so the stop ends like any other.
  };

  // In the order of Ability.
  static constexpr std::array<Lesson, 10> LESSONS{{
      {Prefs::DID_JUMP, nullptr, false},
      {Prefs::DID_SLIDE, &AbilityPoint::FlashSlideIn, false},
      {Prefs::DID_DOUBLE_JUMP, &AbilityPoint::FlashJumpIn, true},
      {Prefs::DID_SLIDE_KILL, &AbilityPoint::FlashSlideIn, false},
      {nullptr, &AbilityPoint::FlashJumpIn, true},
      {Prefs::DID_FLIP, &AbilityPoint::FlashSlideIn, true},
      {Prefs::DID_DIVEBOMB, &AbilityPoint::FlashJumpIn, true},
      {Prefs::DID_KICK_SWITCH, &AbilityPoint::FlashSlideIn, false},
      {Prefs::DID_SLEDGE_HAMMER, &AbilityPoint::FlashJumpIn, false},
      {Prefs::DID_KIND_WINDER, &AbilityPoint::FlashSlideInButStart, false},
  }};

  const Lesson& Taught() const { return LESSONS[static_cast<size_t>(ability)]; }

  void OnWake() override {
    // Exactly 1 means the move has been made. The object stays active, but is neither seen nor
    // touched.
    if (!Taught().firstUseKey || Engine::Prefs().GetInt(Taught().firstUseKey) != 1) return;
    HideSprite();
    SetColliding(Object(), false);
  }

  void AcceptInput() const { player->disableInput = false; }

  void HideSprite() const {
    if (const auto sprite = Get<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
  }

  Engine::Routine Prompt(float seconds, ButtonType press, bool slideAtOnce) {
    co_await Engine::Seconds(seconds);
    // The player may have gone during the wait, and the lines below use him unchecked.
    if (!player) co_return;
    // Called by name, a prompt is also what gives the buttons back.
    AcceptInput();
    if (press == ButtonType::Slide) player->slideImmediate = slideAtOnce;
    // With the defaults, a prompt flashes 3 s after the stop and is calmed 2.4 s later, at 5.4 s.
    // If the button is absent, the sound still plays.
    Flash(press);
    Engine::Audio().Play("Open");
  }

  Ability ability = Ability::Jump;
};

// Sets a button flashing until the player presses it.
class FlashPoint final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<FlashPoint>& schema) { schema.Field("button", &FlashPoint::button); }

 private:
  void OnStart() override {
    buttons.Find();
    player = Runner();
  }

  void OnPlayerEnter() override {
    if (player) player->tutorialMode = true;
    // Unlike TutorialPoint::Flash, this starts no timed end. With `None`, entering just sets the
    // player's tutorial mode.
    if (const auto animator = buttons.Of(button)) animator->SetTrigger("Flash");
  }

  ButtonType button = ButtonType::Jump;
  Buttons buttons;
  Engine::Ref<Vantor::Player> player;
};

// Calms whichever button is flashing.
class UnflashPoint final : public PlayerZone {
  void OnStart() override { buttons.Find(); }

  void OnPlayerEnter() override {
    Unflash(buttons.slideButton, "SlideButtonFlash");
    Unflash(buttons.jumpButton, "JumpButtonFlash");
  }

  static void Unflash(Engine::Ref<Engine::Animator> animator, std::string_view flashingState) {
    // The state is checked first, so a button that is not flashing gets no stray trigger.
    if (animator && animator->InState(flashingState)) animator->SetTrigger("Unflash");
  }

  Buttons buttons;
};

}  // namespace
}  // namespace Builder

// Gives other files their way to these classes, which are hidden in an unnamed namespace.
void RegisterTutorialPoints(Engine::Registry& registry) {
  registry.Add<Builder::AbilityPoint>("Builder::AbilityPoint");
  registry.Add<Builder::FlashPoint>("Builder::FlashPoint");
  registry.Add<Builder::TutorialPoint>("Builder::TutorialPoint");
  registry.Add<Builder::UnflashPoint>("Builder::UnflashPoint");
}
