#pragma once

#include <string>
#include <string_view>

// The outside addresses that menus open. They are set in content/links.txt; a button whose link is empty is disabled.
namespace vm::Links {

inline std::string discord;
inline std::string mysite;
inline std::string moreGames;
inline std::string privacyPolicy;
inline std::string helpAndSupport;
inline std::string youtube;
inline std::string music;
inline std::string vellmoor4;

// Reads the addresses and builds the support mail in the current language.
void initLinks();

// Hands a link to the desktop; an empty link does nothing.
void openLink(std::string_view link);

// Builds a mail link with a percent-encoded body; no mailbox gives no link.
std::string supportMail(std::string_view mailbox, std::string_view body);

}  // namespace vm::Links

// Asks for a store review once per run, at the first quiet moment after a boss.
namespace vm::RateApplication {

inline bool bossBeaten = false;
inline bool promptedThisSession = false;

// Runs whenever a dialogue on the map closes.
void showRatingIfBossBeaten();

}  // namespace vm::RateApplication
