#pragma once

#include <future>
#include <string>

#include "engine/net/internet.h"

// What the progress upload and the account panel both know of the game's web server.
namespace Discography::WebServer {

// Whether the settings name a server to post to: the test server in the editor, the real one elsewhere.
bool Configured();
// Empty when the settings name no HTTPS server.
std::string LeaderboardAddress();

enum class GoldFinishes { Include, LeaveOut };
// Posts the application key, then `account`, then the player's progress. The server must be configured.
std::future<Engine::HttpReply> PostProgress(const Engine::Form& account, GoldFinishes goldFinishes);

// A reply's text as one short line without the application key.
std::string FitForLog(std::string text);
void LogNotConfigured();
void LogUnreachable();

}  // namespace Discography::WebServer
