// A new world's first season as its reader sees it: every message, article, history and log line the
// season writes reads as English (articles before words and numbers, "1 run", "18-year-old", an injury with
// its article) and shows no raw link token; the fielding award names a player at each of the nine
// positions; and a world without a human manager receives no letter meant for one.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "farm_world.h"
#include "model/news/mail_message.h"
#include "model/player/awards.h"
#include "model/staff/human_manager.h"
#include "model/world/text_log_services.h"
#include "mytools/link_tokens.h"
#include "news/text_engine.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// The text as a reader sees it: each link token ("<name:player#12>") and each anchor replaced by its
// shown name.
std::string as_read(const std::string& text) {
    static const std::regex token("<([^<>:]*):[a-z]+#[^<>]*>");
    static const std::regex anchor("</?a[^<>]*>");
    return std::regex_replace(std::regex_replace(text, token, "$1"), anchor, "");
}

// What is wrong with one text, "" when nothing is. A message keeps its links as link tokens, which its
// page shows as links; a log line keeps them as the anchors of the reports.
std::string fault_of(const std::string& raw, bool html_log) {
    static const std::regex raw_token("<[^<>]*:(player|team|coach|manager|help)#[0-9]*>");
    if (html_log) {
        if (std::regex_search(raw, raw_token)) return "a raw link token";
    } else {
        ZIRK_STRING html(raw.c_str());
        link_tokens_to_html(html);
        if (std::string(html.c_str()).find("&lt;") != std::string::npos) return "a raw link token";
    }
    if (raw.find("[%") != std::string::npos || raw.find("#Error") != std::string::npos) return "a text token";
    const std::string text = as_read(raw);
    static const std::regex a_before_vowel_number(R"((^|[^\w.\-])[aA] (8|11|18)([^\d,]|,\d{3}\b|$))");
    static const std::regex a_before_eighty(R"((^|[^\w.\-])[aA] 8\d)");
    static const std::regex an_before_consonant_number(R"((^|[^\w.\-])[aA]n (1\d\d|[0-79]\b|[2-79]\d))");
    static const std::regex a_before_vowel_word(R"((^|[^\w.\-])a (?!one|once|uni|use|usu|eu|ewe)[aeio]\w)");
    static const std::regex one_plural(
        R"((^|[^\d.,\-])1 (home )?(runs|hits|games|years|days|weeks|innings|strikeouts|walks|wins|losses|saves|homers|RBIs|errors|starts)\b)");
    static const std::regex bare_year_old(R"(\d year[- ]old)");
    static const std::regex injury_without_article(
        R"(\b(with|suffered|from|is) (broken|fractured|torn|strained|sprained|bruised|pulled|dislocated|separated|shattered|cracked|jammed|sore) )");
    const std::pair<const std::regex*, const char*> checks[] = {
        {&a_before_vowel_number, "\"a\" before a number read with a vowel"},
        {&a_before_eighty, "\"a\" before a number read with a vowel"},
        {&an_before_consonant_number, "\"an\" before a number read with a consonant"},
        {&a_before_vowel_word, "\"a\" before a vowel"},
        {&one_plural, "a plural after 1"},
        {&bare_year_old, "an age without its hyphen"},
        {&injury_without_article, "an injury without its article"},
    };
    for (const auto& [pattern, what] : checks)
        if (std::regex_search(text, *pattern)) return what;
    return "";
}

TEST(NewWorldSeasonTexts, ASeasonReadsAsEnglishNamesNineFieldersAndWritesNoLetterToNobody) {
    FARM_SETTINGS settings;
    settings.name = "Texts";
    settings.seed = 3;
    settings.teams = 8;
    settings.games = 30;
    settings.storylines = true;
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    // The world's loading read the installed texts.
    ASSERT_NE(gs_text_engine, nullptr);

    // One whole year: the season, its playoffs and the off-season's awards, up to the next opening day.
    int32_t seasons_started = 0;
    uint8_t state = w.top->league_state;
    for (int32_t day = 0; day < 500 && seasons_started < 2; ++day) {
        ASSERT_TRUE(w.next_day());
        if (w.top->league_state != state && w.top->league_state == LEAGUE_STATE_REGULAR_SEASON) ++seasons_started;
        state = w.top->league_state;
    }
    ASSERT_GE(seasons_started, 1);

    std::map<std::string, std::vector<std::string>> faults;  // by what is wrong, the texts
    int32_t texts = 0;
    const auto check = [&](const std::string& where, const std::string& text, bool html_log) {
        ++texts;
        const std::string fault = fault_of(text, html_log);
        if (!fault.empty() && faults[fault].size() < 5) faults[fault].push_back(where + ": " + text);
    };
    int32_t job_offers = 0;
    int32_t letters_to_nobody = 0;
    for (int32_t i = 0; i < w.database->messages.get_count(); ++i) {
        const auto* message = w.database->messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        check("subject", message->subject.c_str(), false);
        check("message", message->body.c_str(), false);
        if (message->action == MESSAGE_ACTION_JOB_OFFER) ++job_offers;
        if (message->scope == MESSAGE_SCOPE_PERSONAL && message->recipient_manager_id != 0) ++letters_to_nobody;
    }
    // The text logs as they are stored: each line after its date key.
    for (int32_t kind = TXT_LEAGUE_TRANSACTIONS; kind <= TXT_PLAYER_HISTORY; ++kind) {
        for (const auto& [file, content] : w.text_logs_beside(kind)) {
            std::istringstream lines(content);
            for (std::string line; std::getline(lines, line);)
                if (line.size() > 9) check(file, line.substr(9), true);
        }
    }
    EXPECT_GT(texts, 2000);
    for (const auto& [fault, examples] : faults) {
        std::string shown;
        for (const std::string& example : examples) shown += "\n  " + example;
        ADD_FAILURE() << fault << ":" << shown;
    }

    // The world was made without a human manager and none came in with its loading.
    for (int32_t i = 0; i < w.database->human_managers.get_count(); ++i)
        EXPECT_NE(w.database->human_managers.get_as<HUMAN_MANAGER>(i)->deleted, 0);
    EXPECT_EQ(job_offers, 0);
    EXPECT_EQ(letters_to_nobody, 0);

    // The fielding award of each sub-league of each league: one player at each of the nine positions.
    std::map<std::pair<int32_t, int32_t>, std::set<int32_t>> positions;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        for (int32_t a = 0; a < player->awards.get_count(); ++a) {
            const auto* award = player->awards.get_as<PLAYER_AWARD>(a);
            if (award->award_id == AWARD_DEFENSE)
                positions[{award->league_id, award->sub_league_id}].insert(award->position);
        }
    }
    ASSERT_FALSE(positions.empty());
    const std::set<int32_t> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const auto& [league_and_sub_league, won] : positions)
        EXPECT_EQ(won, nine) << "league " << league_and_sub_league.first << ", sub-league "
                             << league_and_sub_league.second;
}

}  // namespace
