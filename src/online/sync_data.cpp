/*
 * Checks at scene start that an account, a server, a local network and a ping address are there,
 * then sends a ping. OnUpdate polls it without blocking; an answer in time leads to a single post
 * of the progress, whose reply it collects in a later frame. A reply that disowns the account
 * makes the game forget it.
 */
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

void SyncData::OnStart() {
  if (!GameManager::PlayerAccount()) return;
  if (!WebServer::Configured()) return WebServer::LogNotConfigured();
  // Carrier data may cost the player money.
  if (Engine::Net().Reach() != Engine::Reachability::LocalArea) return LogNoInternet();
  if (Engine::Settings().pingAddress.empty()) return Engine::Log::Message("No ping_address is set");

  ping = Engine::Net().Ping(Engine::Settings().pingAddress);
  pingStartTime = Now();
}

void SyncData::OnUpdate() {
  // Comes before the return below, since `synced` is already true while the reply is awaited.
  if (Engine::Arrived(request)) RequestFinished(request.get());
  if (!GameManager::PlayerAccount() || synced || !ping.valid()) return;

  if (!Engine::Arrived(ping)) {
    if (Now() - pingStartTime < PING_WAITING_TIME) return;
    // An empty future fails the valid() test above, so the message is logged once and no second
    // try follows.
    ping = {};
    return LogNoInternet();
  }
  if (ping.get() < 0) return LogNoInternet();
  Engine::Log::Message("Internet is available");
  synced = true;
  if (!GameManager::PlayerAccount()) return;
  const Engine::Form account{{"email", GameManager::PlayerEmail()}, {"uid", GameManager::PlayerUid()}};
  request = WebServer::PostProgress(account, WebServer::GoldFinishes::Include);
}

void SyncData::RequestFinished(const Engine::HttpReply& reply) {
  if (!reply.status) return WebServer::LogUnreachable();
  if (reply.status == 200) return Engine::Log::Message("Sync Finished (200)");
  Engine::Log::Warning("Sync Failed {}: {}", *reply.status, WebServer::FitForLog(reply.text));
  // A 503, for example, is only logged and the account stays.
  if (Disowns(*reply.status)) Account::Forget();
}

}  // namespace Discography
