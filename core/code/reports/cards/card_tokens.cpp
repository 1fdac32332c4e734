// The values of the card template tokens (see card_tokens.h).
#include "reports/cards/card_tokens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/utility_functions.h"
#include "zirk/colour_values.h"
#include "zirk/mersenne_twister.h"
#include "zirk/ptrarray.h"

// Replaces the bracketed tokens in a card template's text, in place, with values of the card's
// subject and surroundings. fill_card_tokens works through the groups in turn: line breaks and
// random numbers, date, team, league, sub-league, person, and last the player's statistics. A
// group whose object is missing is skipped, and its tokens stay in the text as written. Statistics
// pass through the player record itself: a sum call fills its totals and replace_stats reads them
// back, so each sum must be used before the next, and the record keeps the last one afterwards.
// The subject is the player if there is one, else the coach, else the manager, which may be null.
PERSON* CARD_SUBJECT::person() const {
    if (player != nullptr) return player;
    if (coach != nullptr) return coach;
    return manager;
}

std::string card_colour_text(uint32_t colour) {
    char text[COLOUR_TEXT_SIZE];
    colour_to_text(static_cast<uint32_t>(colour), text);
    return text;
}

namespace {

// Every occurrence of the token (with case) becomes the value; a value holding the token is not searched again.
void replace_token(std::string& text, const char* token, const std::string& value) {
    const std::string sought(token);
    size_t at = text.find(sought);
    while (at != std::string::npos) {
        text.replace(at, sought.size(), value);
        // The search goes on behind the inserted value; starting at its beginning would never end
        // if the value held the token. An empty value simply removes the token.
        at = text.find(sought, at + value.size());
    }
}

bool contains_ignore_case(const std::string& text, const std::string& sought) {
    // An empty search text is found in anything, and one longer than the text is never found.
    if (sought.empty() || sought.size() > text.size()) return sought.empty();
    for (size_t i = 0; i + sought.size() <= text.size(); ++i) {
        size_t j = 0;
        while (j < sought.size() && std::tolower(static_cast<unsigned char>(text[i + j])) ==
                                        std::tolower(static_cast<unsigned char>(sought[j])))
            ++j;
        if (j == sought.size()) return true;
    }
    return false;
}

std::string number(int64_t value) { return std::to_string(value); }

std::string two_decimals(double value) {
    char text[48];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return text;
}

std::string date_text(const CALENDAR_DATE& date) {
    // Only a date with all three parts zero counts as unset and gives an empty text.
    if (date.year == 0 && date.month == 0 && date.day == 0) return {};
    return date_to_string(date, 2).c_str();
}

const char* hand_text(uint8_t value, bool upper) {
    static const char* const lower_names[] = {"right", "left", "switch"};
    static const char* const upper_names[] = {"Right", "Left", "Switch"};
    // The value must be 1 to 3, as the callers check first; anything else would read outside the
    // arrays.
    return upper ? upper_names[value - 1] : lower_names[value - 1];
}

// The statistics of one season (prefix "[%SEASON<n>_") or of the career ("[%CAREER_"); empty values when
// the season has none.
void replace_stats(std::string& text, const std::string& prefix, const PLAYER& player, bool pitcher, bool empty) {
    auto put = [&](const char* stat, const std::string& value) {
        // The prefix and the name make up the whole token, such as "[%SEASON2_ERA]". When the
        // season is empty, the token is still removed, so no bracketed text is left on the card.
        replace_token(text, (prefix + stat + "]").c_str(), empty ? std::string() : value);
    };
    if (pitcher) {
        // These are the totals of whichever sum ran last on the player, so the caller must have
        // summed the wanted season or career just before.
        const PITCHING_STATS& s = player.pitching_stats();
        put("W", number(s.w));
        put("L", number(s.l));
        put("SV", number(s.s));
        // The part after the point is a count of extra outs, not a decimal fraction: 6 innings and
        // 2 outs give "6.2".
        put("IP", number(s.ip) + "." + number(s.ipf));
        put("ERA", two_decimals(s.era));
        put("GP", number(s.g));
        put("GS", number(s.gs));
        put("HA", number(s.ha));
        put("HRA", number(s.hra));
        put("BB", number(s.bb));
        put("K", number(s.k));
        put("WHIP", two_decimals(s.whip));
    } else {
        // Batters have their own token names, with HITTER_BB and HITTER_K in place of the
        // pitcher's BB and K. Tokens of the other role are not touched.
        const BATTING_STATS& s = player.batting_stats();
        put("G", number(s.g));
        put("AVG", format_rate_3(s.avg));
        put("HR", number(s.hr));
        put("RBI", number(s.rbi));
        put("SB", number(s.sb));
        put("AB", number(s.ab));
        put("H", number(s.h));
        put("2B", number(s.d));
        put("3B", number(s.t));
        put("R", number(s.r));
        put("HITTER_BB", number(s.bb));
        put("HITTER_K", number(s.k));
        put("OBP", format_rate_3(s.obp));
        put("SLG", format_rate_3(s.slg));
        put("OPS", format_rate_3(s.ops));
    }
}

// The abbreviations of the teams of his lines of that year in the league, newest first, each once.
std::string season_team_abbrs(const PLAYER& player, int32_t year, int32_t league_id, bool pitcher) {
    PTRARRAY lines{0, 0};
    std::vector<int32_t> team_ids;
    if (pitcher) {
        player.list_pitching_lines(lines, year, 0, 1);
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<BASIC_PITCHING_STATS>(i);
            // Lines from other leagues in the same year are dropped, so the teams match the league
            // the statistics were summed for.
            if (line != nullptr && line->league_id == league_id) team_ids.push_back(line->team_id);
        }
    } else {
        player.list_batting_lines(lines, year, 0, 1);
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
            if (line != nullptr && line->league_id == league_id) team_ids.push_back(line->team_id);
        }
    }
    std::string out;
    std::vector<int32_t> seen;
    // Walking backwards puts the latest line first. Lines for teams 5, 8 and 5 give team 5, then
    // team 8; the earlier line of team 5 is skipped as already seen.
    for (auto it = team_ids.rbegin(); it != team_ids.rend(); ++it) {
        if (std::find(seen.begin(), seen.end(), *it) != seen.end()) continue;
        seen.push_back(*it);
        const TEAM* team = gs_game_database != nullptr ? gs_game_database->get_team(*it) : nullptr;
        if (team == nullptr) continue;
        if (!out.empty()) out += ", ";
        // The abbreviation is asked for by year, so an old season can show what the team was
        // called then.
        out += get_historical_abbr(*team, year).c_str();
    }
    return out;
}

void replace_player_tokens(std::string& text, PLAYER& player, int32_t current_year) {
    // Without a position, both position tokens stay in the text.
    if (player.position >= 1) {
        replace_token(text, "[%POSITION_SHORT]", get_position_string(player.position, false, false).c_str());
        replace_token(text, "[%POSITION]", get_position_string(player.position, true, false).c_str());
    }
    replace_token(text, "[%UNIFORM_NUMBER]", number(player.uniform_number));
    // The present position alone decides between pitching and batting figures, for past seasons
    // and the career too.
    const bool pitcher = player.position == 1;
    const int32_t league_id = player.league_id;
    for (int32_t n = 0; n <= 29; ++n) {
        // Number 0 is the current season and has no digit in its token; "[%SEASON3_" in 2007 means
        // 2004. The underscore keeps "[%SEASON1_" from matching "[%SEASON10_".
        const std::string prefix = n == 0 ? std::string("[%SEASON_") : "[%SEASON" + number(n) + "_";
        // Seasons the template doesn't mention are passed over, which saves summing up to 30
        // seasons for each text.
        if (!contains_ignore_case(text, prefix)) continue;
        const int32_t year = current_year - n;
        bool empty = false;
        if (n == 0) {
            if (pitcher) player.sum_season_pitching_stats(league_id, 0, 0, 1, -1);
            else player.sum_season_batting_stats(league_id, 0, 0, 1, -1);
        } else if (player.has_season_stats(year, -1, league_id)) {
            if (pitcher) player.sum_pitching_stats(year, league_id, 0, -1, 0);
            else player.sum_batting_stats(year, league_id, 0, -1, 0);
        } else {
            // No sum is made for such a season, so the totals still belong to an earlier one; the
            // flag keeps them from being printed.
            empty = true;
        }
        // This has to come before the next round, whose sum replaces the totals read here.
        replace_stats(text, prefix, player, pitcher, empty);
        replace_token(text, (prefix + "YEAR]").c_str(), empty ? std::string() : number(year));
        replace_token(text, (prefix + "YEAR2]").c_str(), empty ? std::string() : number(year % 100));
        const std::string team_token = prefix + "TEAM]";
        // The team list means going through all the player's lines of the year, so it is built
        // only when the token is present.
        if (text.find(team_token) != std::string::npos)
            replace_token(text, team_token.c_str(),
                          empty ? std::string() : season_team_abbrs(player, year, league_id, pitcher));
    }
    if (contains_ignore_case(text, "[%CAREER_")) {
        auto sum = [&](int32_t league) {
            if (pitcher) player.sum_career_pitching_stats(league, 1, 0, 0);
            else player.sum_career_batting_stats(league, 1, 0, 0, 0);
            return pitcher ? player.pitching_stats().g : player.batting_stats().g;
        };
        // The sum returns the games played. With none in his present league, the totals of his
        // last league replace them; if those are zero as well, zeros are printed, not empty
        // values.
        if (sum(league_id) == 0) sum(player.last_league_id);
        replace_stats(text, "[%CAREER_", player, pitcher, false);
    }
}

}  // namespace

void fill_card_tokens(std::string& text, const CARD_SUBJECT& card, MT_GENERATOR& random) {
    if (text.empty()) return;
    // A template's written backslash and "n" become a real line break first, so the clean-up at
    // the end sees these breaks too.
    replace_token(text, "\\n", "\n");
    // Each occurrence gets its own draw, which replace_token could not do, since it puts one value
    // everywhere. The 16 below is the token's length.
    for (size_t at = text.find("[%RANDOM_NUMBER]"); at != std::string::npos;
         at = text.find("[%RANDOM_NUMBER]", at + 1))
        text.replace(at, 16, number(random.draw(10, 0)));
    // Stays 0 without a loaded world; the player's seasons are counted back from it.
    int32_t year = 0;
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        const CALENDAR_DATE& today = gs_game_database->world->current_date;
        year = today.year;
        replace_token(text, "[%DATE]", date_text(today));
        replace_token(text, "[%YEAR]", number(static_cast<int16_t>(today.year)));
        replace_token(text, "[%YEAR2]", number(static_cast<int16_t>(today.year % 100)));
    }
    if (TEAM* team = card.team) {
        replace_token(text, "[%TEAM_NAME]", team->name.c_str());
        replace_token(text, "[%TEAM_ABBR]", team->abbr.c_str());
        replace_token(text, "[%TEAM_NICK]", team->nickname.c_str());
        replace_token(text, "[%TEAM_NAME_NICK]", get_name(*team, true).c_str());
        // A uniform colour is read only when a token asks for it: reading an unset one fills it.
        const std::pair<const char*, int32_t (*)(TEAM&)> colours[] = {
            {"[%TEAM_TEXT_COLOR]", [](TEAM& t) { return get_text_color(t); }},
            {"[%TEAM_BG_COLOR]", [](TEAM& t) { return get_background_color(t); }},
            {"[%TEAM_JERSEY_MAIN_COLOR]", get_jersey_main_color},
            {"[%TEAM_JERSEY_SECONDARY_COLOR]", get_jersey_secondary_color},
            {"[%TEAM_JERSEY_PIN_STRIPES_COLOR]", get_jersey_pin_stripes_color},
            {"[%TEAM_BALLCAPS_MAIN_COLOR]", get_cap_main_color},
            {"[%TEAM_BALLCAPS_VISOR_COLOR]", get_cap_visor_color}};
        // The same presence test keeps unused colours from being read at all.
        for (const auto& [token, colour] : colours)
            if (text.find(token) != std::string::npos) replace_token(text, token, card_colour_text(colour(*team)));
    }
    if (const LEAGUE* league = card.league) {
        replace_token(text, "[%LEAGUE_NAME]", league->name.c_str());
        replace_token(text, "[%LEAGUE_ABBR]", league->abbr.c_str());
        replace_token(text, "[%LEAGUE_TEXT_COLOR]", card_colour_text(league->get_text_color()));
        replace_token(text, "[%LEAGUE_BG_COLOR]", card_colour_text(league->get_background_color()));
    }
    if (const SUB_LEAGUE* sub_league = card.sub_league) {
        replace_token(text, "[%SUB_LEAGUE_NAME]", sub_league->name.c_str());
        replace_token(text, "[%SUB_LEAGUE_ABBR]", sub_league->abbr.c_str());
    }
    // Age and team id come from the card itself, so they are filled in even without a team or
    // person.
    replace_token(text, "[%AGE]", number(card.age));
    replace_token(text, "[%TEAM_ID]", number(card.team_id));
    if (PERSON* person = card.person()) {
        replace_token(text, "[%PERSON_FIRST_NAME]", person->get_first_name().c_str());
        replace_token(text, "[%PERSON_LAST_NAME]", person->get_last_name().c_str());
        replace_token(text, "[%PERSON_NICK_NAME]", person->get_nick_name().c_str());
        replace_token(text, "[%PERSON_NAME]", person->get_full_name(false).c_str());
        replace_token(text, "[%PERSON_NAME_NICK]", person->get_full_name(true).c_str());
        // replace_token's value is worked out before the call, so this test avoids building a
        // height text nobody asked for. Weight and city of birth are handled the same way.
        if (text.find("[%PERSON_HEIGHT]") != std::string::npos)
            replace_token(text, "[%PERSON_HEIGHT]",
                          UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(person->height)));
        if (text.find("[%PERSON_WEIGHT]") != std::string::npos)
            replace_token(text, "[%PERSON_WEIGHT]", UTILITY_FUNCTIONS::get_player_weight_string(person->weight));
        replace_token(text, "[%PERSON_ID]", number(person->id));
        replace_token(text, "[%PERSON_DOB]", date_text(person->date_of_birth));
        if (text.find("[%PERSON_CITY_OF_BIRTH]") != std::string::npos)
            replace_token(text, "[%PERSON_CITY_OF_BIRTH]", person->get_birth_city_name(false).c_str());
        // The range is checked here because hand_text uses the value as an index; outside it, the
        // tokens stay as written.
        if (person->throws >= 1 && person->throws <= 3) {
            replace_token(text, "[%PERSON_THROWS]", hand_text(person->throws, false));
            replace_token(text, "[%PERSON_THROWS_U]", hand_text(person->throws, true));
        }
        if (person->bats >= 1 && person->bats <= 3) {
            replace_token(text, "[%PERSON_BATS]", hand_text(person->bats, false));
            replace_token(text, "[%PERSON_BATS_U]", hand_text(person->bats, true));
        }
    }
    if (card.player != nullptr) replace_player_tokens(text, *card.player, year);
    // A run of line breaks becomes one.
    for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at)) text.erase(at, 1);
}
