#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "engine/net/internet.h"

// Single exchanges through libcurl. They block, until they are done, out of time or asked to stop.
namespace Backend {

Engine::HttpReply PostForm(const std::string& url, const Engine::Form& form, std::chrono::milliseconds limit,
                           const std::stop_token& stop);
float TimeConnection(const std::string& address, std::chrono::milliseconds limit,
                     const std::stop_token& stop);

bool IsHttps(const std::string& url);

}  // namespace Backend
