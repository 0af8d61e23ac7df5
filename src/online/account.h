#pragma once

// The web account, as the preferences hold it.
namespace Discography::Account {

inline constexpr const char* TYPE = "player_login_type";
inline constexpr const char* EMAIL = "player_email";
inline constexpr const char* UID = "player_uid";
inline constexpr const char* NAME = "player_name";

void Forget();

}  // namespace Discography::Account
