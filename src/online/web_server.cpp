/*
 * Builds the form that carries the player's progress, posts it, and tidies replies for the log.
 * PostingRoot picks the server by where the game runs, and both Configured and PostProgress go by
 * it, so a true answer from the first means that the second has a server to post to. The
 * leaderboard uses RealRoot even in the editor. An empty root stands for no usable server
 * throughout.
 */
#include "online/web_server.h"

#include <algorithm>
#include <cctype>

#include "core/game_manager.h"
#include "engine/base/application.h"
#include "engine/net/online_settings.h"
#include "engine/net/outside.h"
#include "engine/storage/preferences.h"
#include "models/achievement.h"

namespace Discography::WebServer {
namespace {

constexpr std::string_view HTTPS = "https://";
constexpr size_t LONGEST_LOGGED_TEXT = 200;
constexpr size_t SHORTEST_TELLING_PIECE_OF_KEY = 4;

// The setting as the start of an address: with a scheme, and without a closing slash.
std::string Root(std::string server, std::string_view scheme) {
  while (server.ends_with('/')) server.pop_back();
  // With the HTTPS scheme, `host//` loses both slashes and gains the scheme in front. Empty stays
  // empty, since the callers test for that.
  return server.empty() || server.find("://") != server.npos ? server : std::string(scheme) + server;
}

std::string RealRoot() {
  const std::string root = Root(Engine::Settings().server, HTTPS);
  // Any other scheme counts as no server, which keeps the application key off plain connections
  // outside the editor.
  return root.starts_with(HTTPS) ? root : "";
}

std::string PostingRoot() {
  return Engine::App().editor ? Root(Engine::Settings().testServer, "http://") : RealRoot();
}

void AddPlayer(Engine::Form& form) {
  const auto add = [&](const char* name, const auto& value) {
    form.push_back({name, fmt::format("{}", value)});
  };
  const Models::Player& player = Vantor::Game().currentPlayer;
  add("player_level", player.PlayerLevel());
  add("top_completed_level_number", player.top_completed_level_number);
  add("collected_items", Models::CultureItem::CollectedIds());
  add("achievements", Models::Achievement::AllAwarded());
  add("abilities[jump]", 1);
  add("abilities[slide]", Engine::Prefs().GetInt(Prefs::CAN_SLIDE));
  add("abilities[double_jump]", Engine::Prefs().GetInt(Prefs::CAN_DOUBLE_JUMP));
  add("abilities[flip]", Engine::Prefs().GetInt(Prefs::CAN_FLIP));
  add("abilities[slide_kill]", Engine::Prefs().GetInt(Prefs::DID_SLIDE_KILL));
  add("abilities[divebomb]", Engine::Prefs().GetInt(Prefs::CAN_DIVEBOMB));
}

void AddLevel(Engine::Form& form, const Models::Level& level, GoldFinishes goldFinishes) {
  const auto add = [&](const char* column, const auto& value) {
    // Level 3's plays go out as `levels[3][plays]`.
    form.push_back({fmt::format("levels[{}][{}]", level.number, column), fmt::format("{}", value)});
  };
  // Seven significant digits: 12.3456789 is sent as 12.34568.
  add("fastest_time", fmt::format("{:.7G}", level.fastest_time));
  add("high_score", level.high_score);
  add("plays", level.plays);
  add("wins", level.wins);
  add("tries", level.tries);
  add("status", level.status);
  add("max_items_collected", level.max_items_collected);
  add("max_kills", level.max_kills);
  add("max_cassettes_collected", level.max_cassettes_collected);
  add("max_vhs_tapes_collected", level.max_vhs_tapes_collected);
  add("max_cartridges_collected", level.max_cartridges_collected);
  add("gold_cassettes_collected", level.gold_cassettes_collected);
  add("gold_vhs_tapes_collected", level.gold_vhs_tapes_collected);
  add("gold_cartridges_collected", level.gold_cartridges_collected);
  if (goldFinishes == GoldFinishes::Include) add("gold_finishes", level.gold_finishes);
}

void BlankOut(std::string& text, std::string_view secret) {
  if (secret.empty()) return;
  // The stars keep the text's length, and searching on from the next position ends the loop even
  // for a secret that has stars in it.
  for (size_t at = text.find(secret); at != text.npos; at = text.find(secret, at + 1)) {
    text.replace(at, secret.size(), secret.size(), '*');
  }
}

}  // namespace

bool Configured() { return !PostingRoot().empty(); }

std::string LeaderboardAddress() { return RealRoot().empty() ? "" : RealRoot() + "/game/leaderboards"; }

std::future<Engine::HttpReply> PostProgress(const Engine::Form& account, GoldFinishes goldFinishes) {
  Engine::Form form{{"game_api_key", Engine::Settings().applicationKey}};
  form.insert(form.end(), account.begin(), account.end());
  AddPlayer(form);
  for (const Models::Level& level : Models::Level::Available()) AddLevel(form, level, goldFinishes);
  return Engine::Net().Post(PostingRoot() + "/game/players", form);
}

std::string FitForLog(std::string text) {
  const std::string& key = Engine::Settings().applicationKey;
  // The whole key goes first, while it is still intact: this also hides its punctuation and the
  // pieces too short for the loop below.
  BlankOut(text, key);
  // An echo may escape the key's punctuation in any manner, but leaves what lies between as it is.
  const auto plain = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  // A key of `ab-wxyz` yields the pieces `ab` and `wxyz`, and just the second is long enough to
  // blank out. Punctuation at the end gives an empty piece, which the length test drops.
  for (auto end = key.begin(); end != key.end();) {
    const auto start = std::find_if(end, key.end(), plain);
    end = std::find_if_not(start, key.end(), plain);
    if (const std::string_view piece(start, end); piece.size() >= SHORTEST_TELLING_PIECE_OF_KEY) {
      BlankOut(text, piece);
    }
  }

  // Cutting comes after the blanking, or a piece of the key split by the cut would no longer match
  // and would stay readable.
  if (text.size() > LONGEST_LOGGED_TEXT) {
    // If a three-byte character fills bytes 199 to 201, the cut moves back to 199 and drops it
    // whole.
    size_t cut = LONGEST_LOGGED_TEXT;
    while (cut > 0 && (text[cut] & 0xC0) == 0x80) --cut;  // Not in the middle of a character.
    text.replace(cut, text.npos, "...");
  }
  std::ranges::replace_if(
      text, [](unsigned char letter) { return std::iscntrl(letter) != 0; }, ' ');
  return text;
}

void LogNotConfigured() { Engine::Log::Message("No server is set: settings.yaml needs an HTTPS address"); }

void LogUnreachable() { Engine::Log::Warning("Cannot reach server"); }

}  // namespace Discography::WebServer
