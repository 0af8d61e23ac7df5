#include "online/sync_data.h"

#include "core/game_manager.h"
#include "engine/net/online_settings.h"
#include "engine/net/outside.h"
#include "online/account.h"
#include "online/web_server.h"

namespace Discography {
namespace {

constexpr float PING_WAITING_TIME = 2;

// The answers by which the server says that it does not know the account.
bool Disowns(int status) { return status == 404 || status == 500 || status == 501; }

void LogNoInternet() { Engine::Log::Message("No Internet :("); }

}  // namespace

using Vantor::GameManager;

Engine::Routine SyncData::Sync() {
  if (!GameManager::PlayerAccount()) co_return;
  if (!WebServer::Configured()) co_return WebServer::LogNotConfigured();
  // Carrier data may cost the player money.
  if (Engine::Net().Reach() != Engine::Reachability::LocalArea) co_return LogNoInternet();
  if (Engine::Settings().pingAddress.empty()) co_return Engine::Log::Message("No ping_address is set");

  std::future<float> ping = Engine::Net().Ping(Engine::Settings().pingAddress);
  const float pingStartTime = Now();
  do {
    co_await Engine::NextFrame();
  } while (!Engine::Arrived(ping) && Now() - pingStartTime < PING_WAITING_TIME);
  if (!GameManager::PlayerAccount()) co_return;
  if (!Engine::Arrived(ping) || ping.get() < 0) co_return LogNoInternet();
  Engine::Log::Message("Internet is available");

  const Engine::Form account{{"email", GameManager::PlayerEmail()}, {"uid", GameManager::PlayerUid()}};
  std::future<Engine::HttpReply> reply = WebServer::PostProgress(account, WebServer::GoldFinishes::Include);
  while (!Engine::Arrived(reply)) co_await Engine::NextFrame();
  RequestFinished(reply.get());
}

void SyncData::RequestFinished(const Engine::HttpReply& reply) {
  if (!reply.status) return WebServer::LogUnreachable(reply);
  if (reply.status == 200) return Engine::Log::Message("Sync Finished (200)");
  Engine::Log::Warning("Sync Failed {}: {}", *reply.status, WebServer::FitForLog(reply.text));
  if (Disowns(*reply.status)) Account::Forget();
}

}  // namespace Discography
