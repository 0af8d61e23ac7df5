#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/internet.h"
#include "engine/scene/component.h"

namespace Discography {

// The web account panel. The game signs nobody in itself: a login service fills in the details and calls
// SendData or RequestEmailComplete.
class Social final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Social>& schema);

  void DisplaySocial(bool isLoggedIn);
  void HideSocial();
  void GetDetails();
  void SetName();
  // Stores the details as an account of that kind; an empty kind forgets the account.
  void SetDetails(const std::string& kind);
  void Login(const std::string& kind) { type = kind; }
  void Logout();
  void RequestEmailComplete(const std::string& address);
  void SendData(const std::string& fullData);
  void LinkToLeaderboard();
  void OnHideGame(bool gameShown) { Engine::Time().SetScale(gameShown ? 1 : 0); }

  std::optional<std::string> name, email, uid;
  std::string type = "facebook";

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void RequestFinished(const Engine::HttpReply& reply);

  Engine::Ref<Engine::SceneObject> loggedIn, loggedOut, nameObject;
  // Shown only without a server, and only with a leaderboard page to open.
  std::vector<Engine::Ref<Engine::SceneObject>> noServerNotes, leaderboardButtons;
  bool displayOnWake = false;
  std::vector<std::future<Engine::HttpReply>> requests;
};

}  // namespace Discography
