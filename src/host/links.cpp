/*
 * Keeps the addresses the game can open and decides when to ask for a rating. The addresses come
 * from a content file, and an empty one means there is nothing to open, a rule that the mail link
 * and the opening of links both follow. The request for a rating runs on two shared flags and is
 * made at most once until they are reset for a new run.
 */
#include "shell/links.h"

#include <map>

#include <fmt/format.h>

#include "runtime/content.h"
#include "runtime/services.h"
#include "shell/main.h"
#include "text/set_strings.h"

namespace vm {
namespace {

// Works byte by byte, so a UTF-8 letter outside ASCII becomes several codes: a space gives %20,
// and é gives %C3%A9.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Setting bit 0x20 folds capitals onto small letters, so one range covers both: 'A' (0x41)
        // becomes 'a' (0x61). Bytes from 0x80 up stay above 'z' and are encoded.
        const bool letter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
        if (letter || std::string_view("0123456789-._~").find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace

void Links::initLinks() {
    std::string mailbox;
    const std::map<std::string_view, std::string*> links{
        {"discord", &discord}, {"mysite", &mysite}, {"moreGames", &moreGames}, {"privacyPolicy", &privacyPolicy},
        {"youtube", &youtube}, {"music", &music},   {"vellmoor4", &vellmoor4}, {"supportMailbox", &mailbox}};
    // This runs again on each return to the title. Clearing first means a name that the file does
    // not list ends up empty.
    for (const auto& [name, link] : links) link->clear();
    for (const ContentLine& line : readContentLines("links.txt")) {
        const std::vector<std::string> words = line.words();
        // An unknown name is refused here, before `at` would throw without pointing to the line.
        // If a name is listed twice, the later address wins.
        if (words.size() != 2 || !links.contains(words[0])) line.fail("expected the name of a link and its address");
        *links.at(words[0]) = words[1];
    }
    helpAndSupport = supportMail(mailbox, SetStrings::menuText("helpSupportMessage"));
}

std::string Links::supportMail(std::string_view mailbox, std::string_view body) {
    if (mailbox.empty()) return {};
    return fmt::format("mailto:{}?subject=QTX5%20Help&body={}", mailbox, percentEncoded(body));
}

void Links::openLink(std::string_view link) {
    if (!link.empty()) platform().desktop->openLink(std::string(link));
}

void RateApplication::showRatingIfBossBeaten() {
    Main::log(fmt::format(" APP RATER: showRatingIfBossBeaten() {}", bossBeaten));
    // The order matters: `bossBeaten` is used up on each call, but `promptedThisSession` is set
    // only if a boss was beaten, so a call without a win does not spend the one request.
    if (std::exchange(bossBeaten, false) && !std::exchange(promptedThisSession, true)) {
        if (platform().desktop->requestRating()) Main::log(" APP RATER: requestReview() ");
    }
}

}  // namespace vm
