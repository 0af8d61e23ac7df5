/*
 * Fills the panel at the end of a level and picks what the host says there. SetTotals loads the
 * level, which the other steps then read, marks the gold collected, and opens the message page
 * named after the level's number. That page chooses between its own messages for a first or
 * repeated try and the shared ones, whose text it writes for the run. The buttons then replay the
 * level, lead on to the next, or put the message away.
 */
#include "ui/collection/summary.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"

namespace Builder {
namespace {

constexpr float BUTTON_SWAP_DELAY = 0.2f;

// Pads with a zero on the left to two characters: 0 becomes "00" and 7 becomes "07", while longer
// numbers stay as they are.
std::string Points(int score) { return fmt::format("{:0>2}", Engine::WithThousands(score)); }

}  // namespace

// The placeholders are numbered because the sentences name the title and the type in different
// orders.
const std::array<const char*, 4> MessagePage::retryMessageSingles{
    "\nNice run bud.\n\nYou still have one gold item remaining, the classic {1}, \"{0}\".",
    "\nNot bad champ.\n\nBut there's still one gold item remaining, the {1}, \"{0}\".",
    "\nWell done partner.\n\nBut I think you're forgetting something, \"{0}\", the {1}.",
    "\nDude, you're almost there.\n\nAll you need to do is pick up the classic {1}, \"{0}\".",
};

// The last text leaves out {2}. The formatting library accepts an argument that goes unused, but
// not a placeholder without an argument.
const std::array<const char*, 3> MessagePage::retryMessageMultiples{
    "\nPretty sweet.\n\nBut you still have {0} gold items remaining, including the classic {2}, \"{1}\".",
    "\nDecent showing bro.\n\nBut there's still {0} gold items remaining, including the classic {2}, "
    "\"{1}\".",
    "\nAlright, you made it all the way...\n\nBut not without leaving {0} gold items on the board, including "
    "\"{1}\".",
};

void MessagePage::Describe(Engine::Schema<MessagePage>& schema) {
  schema.Field("initial", &MessagePage::initial)
      .Field("initialGold", &MessagePage::initialGold)
      .Field("retry", &MessagePage::retry)
      .Field("retryGold", &MessagePage::retryGold)
      .Rule("it needs `initial` and `initialGold`",
            [](const MessagePage& page) { return page.initial && page.initialGold; })
      .Operation("DisplayInitialGold", &MessagePage::DisplayInitialGold);
}

void MessagePage::Show(const Models::Level& level) {
  // The shared messages must have been handed to the page by now. `retry` is set before the text
  // is written, since WriteRetry writes to the labels under it. A page with a retry message of its
  // own keeps that one, and its text is left alone.
  if (level.Replaying()) {
    retry = retryGold = genericReplay;
    SetReplayMessage(level);
  } else if (level.Retrying() && !retry && level.gold_remaining > 0) {
    retry = genericRetry;
    SetRetryMessage(level);
  }
  // This comes last, because MessageFor looks at `retry`, which may just have been set.
  Set(level, true);
}

// A replay's message is the generic one, which shows whenever it has a text.
void MessagePage::Set(const Models::Level& level, bool state) {
  if (!level.Replaying()) MessageFor(level)->SetActive(state);
}

// A minigame counts as retried though it has no gold to miss, and so hears its first message again.
Engine::Ref<Engine::SceneObject> MessagePage::MessageFor(const Models::Level& level) const {
  // `retry` and `retryGold` are optional, and the first messages stand in for them. A retried
  // level with all its gold shows `retryGold` if there is one, otherwise `initialGold`.
  if (level.SolidGold()) return level.Retrying() && retryGold ? retryGold : initialGold;
  return level.Retrying() && retry ? retry : initial;
}

// The level's bests include the run by now, so a run that equals one has set it. A minigame's best time is
// its longest, which is no speed record.
void MessagePage::SetReplayMessage(const Models::Level& level) {
  const int score = Engine::Prefs().GetInt(Models::LastLevel::SCORE);
  const float time = Engine::Prefs().GetFloat(Models::LastLevel::TIME);
  // The score is tested first, so a run that sets both bests is praised for its score. With a best
  // of 900, a run of 900 gets this message and one of 899 goes on to the time.
  if (score >= level.high_score) {
    WriteRetry(fmt::format(
        "Nice work Dudizu!\n\nThis was your highest score for the level so far, {} points!", Points(score)));
  } else if (!level.Minigame() && time <= level.fastest_time) {
    WriteRetry(fmt::format(
        "Well done Dudizu!\n\nYou clocked a new speed record with a time of {:.2f} on this level!", time));
  } else {
    WriteRetry(fmt::format(
        "Not bad Dudizu,\n\nYou collected {} items and scored {}.\n\nYour high score for the level was {}.",
        Engine::Prefs().GetInt(Models::LastLevel::ITEM_COUNT), Points(score), Points(level.high_score)));
  }
}

void MessagePage::SetRetryMessage(const Models::Level& level) {
  // Show comes here only with gold_remaining above 0, so there is a missing item to name.
  const Models::CultureItem missing = level.FirstMissingGold();
  Engine::RandomGenerator& random = Engine::VisualRandom();
  if (level.gold_remaining > 1) {
    // The text is picked while the game runs, so its placeholders are not checked by the compiler.
    // A new text must keep to this order: number, title, type.
    WriteRetry(fmt::format(fmt::runtime(random.Pick(retryMessageMultiples)), level.gold_remaining,
                           missing.funny_title, missing.Type()));
  } else {
    WriteRetry(
        fmt::format(fmt::runtime(random.Pick(retryMessageSingles)), missing.funny_title, missing.Type()));
  }
}

// Each label below the message gets the whole text. `retry` must be set, as it is by both branches
// of Show that lead here.
void MessagePage::WriteRetry(const std::string& text) const {
  for (const auto& label : retry->GetAllInChildren<Engine::Text>()) label->text = text;
}

void LevelEndSummary::Describe(Engine::Schema<LevelEndSummary>& schema) {
  schema.Field("replayButton", &LevelEndSummary::replayButton)
      .Field("playButton", &LevelEndSummary::playButton)
      .Field("nextButton", &LevelEndSummary::nextButton)
      .Field("highScore", &LevelEndSummary::highScore)
      .Field("messagePageObject", &LevelEndSummary::messagePageObject)
      .Field("levelObject", &LevelEndSummary::levelObject)
      .Field("goldObject", &LevelEndSummary::goldObject)
      .Field("genericMessages", &LevelEndSummary::genericMessages)
      .Operation("ShowButtons", &LevelEndSummary::ShowButtons)
      .Operation("Replay", &LevelEndSummary::Replay)
      .Operation("Next", &LevelEndSummary::Next)
      .Operation("HideMessage", &LevelEndSummary::HideMessage)
      .Operation("Clear", &LevelEndSummary::Clear)
      .Operation("RollCredits", &LevelEndSummary::RollCredits);
}

void LevelEndSummary::OnStart() { highScore->text = Engine::WithThousands(Models::Level::HighScore()); }

void LevelEndSummary::SetTotals(int vhs, int cassette, int cartridge) {
  // The level is loaded before anything else, because SetGold, SetMessage and later the buttons
  // read it.
  level = Models::Level::Load(Vantor::Game().levelForSummary);
  vhsCount = vhs;
  cassetteCount = cassette;
  cartridgeCount = cartridge;
  SetGold();
  levelObject->text = level.name;
  SetMessage();
}

void LevelEndSummary::SetGold() {
  for (const auto& [format, count] : {std::pair{"cassette", level.gold_cassettes_collected},
                                      {"vhs", level.gold_vhs_tapes_collected},
                                      {"cartridge", level.gold_cartridges_collected}}) {
    // One marker stands for the whole count: two cassettes switch on "cassette/2" and not
    // "cassette/1". A count that has no marker is passed over.
    if (const auto marker = goldObject->Find(fmt::format("{}/{}", format, count))) marker->SetActive(true);
  }
}

void LevelEndSummary::SetMessage() {
  const auto page = messagePageObject->Find(std::to_string(level.number));
  // A level without a page leaves `messagePage` unset, which is why HideMessage tests it.
  if (!page) return;
  page->SetActive(true);
  messagePage = page->Get<MessagePage>();
  // Both shared messages are handed over before Show, which may put either in place of the page's
  // own.
  messagePage->genericRetry = genericMessages->Find("Retry Message");
  messagePage->genericReplay = genericMessages->Find("Replay Message");
  messagePage->Show(level);
}

// After a boss the villain has the last laugh.
void LevelEndSummary::ShowButtons() {
  if (level.BossScene()) {
    Engine::Audio().Play("Laugh");
    return;
  }
  playButton->SetActive(true);
  // Replay is offered only while some of the level's gold is still missing. After a boss neither
  // button is switched on here.
  if (!level.SolidGold()) replayButton->SetActive(true);
}

void LevelEndSummary::Replay() const { Engine::Screens().SendEvent(Events::GotoScene(level.number)); }

void LevelEndSummary::Next() {
  HideMessage();
  // Both routines wait the same 0.2 seconds, so one button takes the other's place, while the
  // message goes at once.
  Run(HideIn(nextButton, BUTTON_SWAP_DELAY));
  Run(ShowIn(playButton, BUTTON_SWAP_DELAY));
}

Engine::Routine LevelEndSummary::HideIn(Engine::Ref<Engine::SceneObject> button, float seconds) {
  co_await Engine::Seconds(seconds);
  button->SetActive(false);
}

Engine::Routine LevelEndSummary::ShowIn(Engine::Ref<Engine::SceneObject> button, float seconds) {
  co_await Engine::Seconds(seconds);
  button->SetActive(true);
}

void LevelEndSummary::HideMessage() {
  // The same level goes to Hide as went to Show, so MessageFor finds the message that was switched
  // on. Set leaves a replay's message alone, and hiding the parent of the shared messages takes
  // care of that one.
  if (messagePage) messagePage->Hide(level);
  genericMessages->SetActive(false);
}

void LevelEndSummary::RollCredits() { Engine::Scenes().LoadScene(Scenes::CREDITS); }

}  // namespace Builder
