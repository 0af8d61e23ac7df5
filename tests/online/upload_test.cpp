/*
 * Runs the menu scene with its account panel against a FormServer, and checks what is uploaded,
 * logged and remembered. Opening the menu starts the sync by itself, while the panel's form goes
 * out on SendData. The fixture points the settings at the server, Answer chooses its reply, and
 * AwaitLog runs frames until the outcome is logged, after which a test may look at the post or the
 * stored account. One test stages the network instead, and the last reads settings files without
 * any server.
 */
#include <fstream>
#include <thread>

#include "app/test_internet.h"
#include "core/game_manager.h"
#include "engine/base/application.h"
#include "engine/net/online_settings.h"
#include "engine/net/outside.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "form_server.h"
#include "online/account.h"
#include "online/social.h"
#include "support/scene_test.h"

namespace {

using Discography::Social;
using Engine::Settings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Vantor::GameManager;
namespace Account = Discography::Account;

// The plus and the slash change when percent-encoded, so the key has two spellings, and neither
// may reach the log.
constexpr const char* KEY = "s3cretkey+0123456789/abcdef";

// The real network, except that the test decides how it is reached and when a ping answers.
struct StagedInternet final : App::TestInternet {
  Engine::Reachability Reach() override { return reach; }
  // Keeps one promise for each ping, so that a test can answer it late, badly or not at all. The
  // futures stay valid when the vector grows, since moving a promise keeps its shared state.
  std::future<float> Ping(const std::string&) override { return pings.emplace_back().get_future(); }

  Engine::Reachability reach = Engine::Reachability::LocalArea;
  std::vector<std::promise<float>> pings;
};

class UploadTest : public SceneTest {
 protected:
  UploadTest() {
    // The server is a member, so it is already running and its address known when this body
    // begins.
    Settings().testServer = Settings().pingAddress = server.Address();
    Settings().applicationKey = KEY;
  }

  // An empty uid counts as no account, and the panel then shows its logged-out view.
  static void StoreAccount(const std::string& uid = "42") {
    Engine::Prefs().SetString(Account::EMAIL, "zoe@example.com");
    Engine::Prefs().SetString(Account::UID, uid);
    Engine::Prefs().SetString(Account::NAME, "Zoë");
  }

  // Must come before OpenMenu, whose scene then uses the staged network. OutsideWorld owns the
  // object, so the reference holds only until another network is installed.
  static StagedInternet& Stage() {
    Engine::Use<Engine::OutsideWorld>().internet = std::make_unique<StagedInternet>();
    return static_cast<StagedInternet&>(Engine::Net());
  }

  // Puts a first element into the path of later requests, by which the server picks its reply,
  // such as 404.
  void Answer(const std::string& how) { Settings().testServer = server.Address() + "/" + how; }

  void OpenMenu() {
    // Cleared before the load, which can itself start a sync and log.
    messages.clear();
    Load(
        "[{Discography::SyncData: {}}, {use: ui/account-panel, name: Panel, Discography::Social: "
        "{displayOnWake: true}}]");
    RunFrames(1);
  }

  // Game time stands still meanwhile, so that a busy machine cannot make a ping late.
  std::string AwaitLog(const std::string& start) {
    // The scale is still 0 on return, as nothing here puts it back.
    Engine::Time().SetScale(0);
    // The sleeps add up to at least 30 s of real time for the network to answer, and then the test
    // fails instead of hanging.
    for (int tries = 0; tries < 30'000; ++tries) {
      const auto line =
          std::ranges::find_if(messages, [&](const auto& text) { return text.starts_with(start); });
      if (line != messages.end()) return *line;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames(1);
    }
    throw std::runtime_error("never logged: " + start);
  }

  // Each pair is followed by a space, the last one too, which is why the expected texts end in
  // one. Order counts in the comparison.
  static std::string Joined(const Engine::Form& form) {
    std::string text;
    for (const auto& [name, value] : form) text += name + "=" + value + " ";
    return text;
  }

  FormServer server;
};

// The stored 41.234567 goes out with seven significant digits, as 41.23457. The gold finishes are
// absent because only the sync form carries them.
constexpr const char* LEVEL_FIELDS =
    "levels[1][fastest_time]=41.23457 levels[1][high_score]=1 levels[1][plays]=2 levels[1][wins]=3 "
    "levels[1][tries]=4 levels[1][status]=played levels[1][max_items_collected]=5 levels[1][max_kills]=6 "
    "levels[1][max_cassettes_collected]=7 levels[1][max_vhs_tapes_collected]=8 "
    "levels[1][max_cartridges_collected]=9 levels[1][gold_cassettes_collected]=10 "
    "levels[1][gold_vhs_tapes_collected]=11 levels[1][gold_cartridges_collected]=12 ";

TEST_F(UploadTest, BothFormsGoOutFieldForField) {
  // Each column gets a number of its own, so two swapped fields would show.
  Models::Base::DB().Execute(
      {"UPDATE levels SET fastest_time = 41.234567, high_score = 1, plays = 2, wins = 3, tries = 4, "
       "status = 'played', max_items_collected = 5, max_kills = 6, max_cassettes_collected = 7, "
       "max_vhs_tapes_collected = 8, max_cartridges_collected = 9, gold_cassettes_collected = 10, "
       "gold_vhs_tapes_collected = 11, gold_cartridges_collected = 12, gold_finishes = 13 WHERE number = 1"});
  int value = 1;
  // The four keys get 1 to 4 in this order, and the form must show the same numbers under slide,
  // double_jump, flip and slide_kill.
  for (const char* key : {"canSlide", "canDoubleJump", "canFlip", "didSlideKill"}) {
    Engine::Prefs().SetInt(key, value++);
  }
  const std::string progress = fmt::format(
      "player_level={} top_completed_level_number=0 collected_items= achievements= abilities[jump]=1 "
      "abilities[slide]=1 abilities[double_jump]=2 abilities[flip]=3 abilities[slide_kill]=4 "
      "abilities[divebomb]=0 {}",
      Models::Player::PlayerLevelAt(0), LEVEL_FIELDS);

  StoreAccount();
  OpenMenu();
  AwaitLog("Sync Finished (200)");
  const FormServer::Post sync = server.NextPost();
  EXPECT_EQ(sync.path, "/game/players");
  EXPECT_EQ(Joined(sync.form), fmt::format("game_api_key={} email=zoe@example.com uid=42 {}"
                                           "levels[1][gold_finishes]=13 ",
                                           KEY, progress));

  // Login's argument comes out as both the player's type and the provider, and SendData's as
  // fb_data.
  The<Social>("Panel").Login("arcade");
  The<Social>("Panel").SendData("more");
  EXPECT_EQ(Joined(server.NextPost().form),
            fmt::format("game_api_key={} fb_data=more player[type]=arcade player[uid]=42 player[name]=Zoë "
                        "player[email]=zoe@example.com player[provider]=arcade {}",
                        KEY, progress));
}

TEST_F(UploadTest, OnlySomeFailuresForgetTheAccountAndNoneLogsTheKey) {
  for (const auto& [status, kept] : {std::pair{"302", true},
                                     {"403", true},
                                     {"404", false},
                                     {"500", false},
                                     {"501", false},
                                     {"503", true}}) {
    SCOPED_TRACE(status);
    // The uid is the key in its encoded spelling with 900 more characters, so the form carries
    // both spellings and a long text. The log line must show neither spelling and stay below 250
    // characters.
    StoreAccount(fmt::format("s3cretkey%2B0123456789%2Fabcdef{}", std::string(900, 'x')));
    Answer(status);
    OpenMenu();
    const std::string line = AwaitLog(fmt::format("Sync Failed {}: ", status));
    EXPECT_THAT(line, AllOf(HasSubstr("zoe@"), Not(HasSubstr("s3cret")), Not(HasSubstr("\n"))));
    EXPECT_LT(line.size(), 250);
    // The account is looked at one frame after the line is logged, so forgetting it may take that
    // long.
    RunFrames(1);
    EXPECT_EQ(Engine::Prefs().Has(Account::NAME), kept);
    EXPECT_TRUE(Shown("Panel/Logged In")) << "the view stays as it was opened";
  }

  StoreAccount();
  // Nobody listens on port 1, so there is no status at all, and such a failure keeps the account.
  Settings().testServer = "127.0.0.1:1";
  OpenMenu();
  EXPECT_EQ(AwaitLog("Cannot reach server"), "Cannot reach server");
  EXPECT_TRUE(GameManager::PlayerAccount());
}

TEST_F(UploadTest, NothingIsSentWithoutAnAccountALocalNetworkAndATimelyPing) {
  StagedInternet& internet = Stage();
  StoreAccount("");
  OpenMenu();
  EXPECT_TRUE(Shown("Panel/Logged Out"));

  StoreAccount();
  internet.reach = Engine::Reachability::CarrierData;
  OpenMenu();
  RunSeconds(3);
  EXPECT_THAT(messages, ElementsAre("No Internet :("));
  // On carrier data not even a ping goes out.
  ASSERT_TRUE(internet.pings.empty());

  internet.reach = Engine::Reachability::LocalArea;
  OpenMenu();
  // At 1.9 s the ping may still be answered, so nothing is logged. The answer given after 2.1 s is
  // too late: it sends nothing and adds no second message.
  RunSeconds(1.9f);
  EXPECT_THAT(messages, ElementsAre());
  RunSeconds(0.2f);
  internet.pings.back().set_value(2.1f);
  RunSeconds(1);
  EXPECT_THAT(messages, ElementsAre("No Internet :("));

  OpenMenu();
  // A negative time means that the ping failed, which is logged within two frames instead of after
  // the wait.
  internet.pings.back().set_value(-1);
  RunFrames(2);
  EXPECT_THAT(messages, ElementsAre("No Internet :("));
  // Posts stay queued until they are read, so this one check covers all the cases above.
  EXPECT_FALSE(server.HasPost());
}

TEST_F(UploadTest, ThePanelStoresAnAcceptedAccountAndLogsOut) {
  OpenMenu();
  Social& panel = The<Social>("Panel");
  EXPECT_FALSE(Shown("Panel/Logged Out/No Server"));
  panel.RequestEmailComplete("zoe@example.com");
  EXPECT_TRUE(Shown("Panel/Logged In")) << "though there is no uid yet";
  AwaitLog("Request Finished (200): ");

  panel.uid = "42";
  panel.name = "Zoë";
  // The refusal comes first: if 403 stored the account, the panel would already show it as logged
  // in. Only the 200 may do so.
  for (const std::string status : {"403", "200"}) {
    messages.clear();
    Answer(status);
    panel.SendData("");
    AwaitLog("Request Finished (" + status);
    // An open panel keeps its view, so it has to be displayed again to show what was stored.
    Vantor::Game().DisplayFacebook();
    EXPECT_EQ(Shown("Panel/Logged In"), status == "200");
  }
  EXPECT_EQ(The<Engine::Text>("Panel/Logged In/Name").text, "Zoë");
  EXPECT_EQ(Engine::Prefs().GetInt("HideFlashingLogin"), 1);

  // The reply finds its scene gone, and must not bring the account back.
  panel.SendData("");
  panel.Logout();
  RunFrames(10);
  EXPECT_FALSE(GameManager::PlayerAccount());
  EXPECT_TRUE(Shown("Panel/Logged Out"));
}

TEST_F(UploadTest, OutsideTheEditorOnlyAnHttpsServerCounts) {
  // The fixture's test server still works, so the absence of a post shows that it is ignored
  // outside the editor.
  Engine::App().editor = false;
  Settings().server = "http://" + server.Address();
  StoreAccount();
  OpenMenu();
  The<Social>("Panel").SendData("");
  The<Social>("Panel").LinkToLeaderboard();
  EXPECT_THAT(messages, testing::Each(StartsWith("No server is set")));
  EXPECT_TRUE(Shown("Panel/Logged In/No Server"));
  EXPECT_FALSE(server.HasPost());

  // A bare host name is given https, and its trailing slash is not doubled in the link.
  Settings().server = "scores.example.com/";
  The<Social>("Panel").LinkToLeaderboard();
  EXPECT_THAT(messages, Contains(HasSubstr(" https://scores.example.com/game/leaderboards")));
}

using SettingsTest = SceneTest;

TEST_F(SettingsTest, AMalformedFileCountsAsEmptyAndIsNotQuoted) {
  const auto folder =
      std::filesystem::path(testing::TempDir()) / fmt::format("glorvane-settings-{}", getpid());
  std::filesystem::create_directories(folder);
  Engine::App().saveFolder = folder;
  const auto read = [&](const std::string& yaml) {
    messages.clear();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the settings are read.
    std::ofstream(folder / "settings.yaml") << yaml;
    return Engine::OnlineSettings();
  };

  // A key without a value reads as empty text, so the four parts join as a, nothing, b:1 and c.
  const auto good = read("server: a\ntest_server:\nping_address: b:1\ngame_service_ids: {LB_HIGH_SCORE: c}");
  EXPECT_EQ(good.server + good.testServer + good.pingAddress + good.GameServiceId("LB_HIGH_SCORE"), "ab:1c");
  EXPECT_EQ(read("").server, "");
  EXPECT_THAT(messages, ElementsAre());

  // Four of these hold a readable server entry, yet it must come back empty: one bad entry voids
  // the whole file. Each gives exactly one message, which names the file but not its contents.
  for (const char* yaml :
       {"application_key s3cret", "server: a\ns3cret: 1", "server: a\napplication_key: [s3cret]",
        "server: {{{ s3cret", "server: a\ngame_service_ids: s3cret"}) {
    EXPECT_EQ(read(yaml).server, "") << yaml;
    EXPECT_THAT(messages, ElementsAre(AllOf(StartsWith("settings.yaml:"), Not(HasSubstr("s3cret"))))) << yaml;
  }
  // The application outlives this folder, so it must stop pointing there before the folder goes.
  Engine::App().saveFolder.clear();
  std::filesystem::remove_all(folder);
}

}  // namespace
