// The player's personal data, draft, contract and service time, and his personality, on his report page.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_texts.h"
#include "mytools/utility_functions.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/report_blocks.h"

namespace player_page {

namespace {

// Fills two sub-templates with one player's facts and puts each result into the page as a single
// token. fill_personal_data clears its block, sets the plain facts itself, then has set_contract
// and set_service add theirs; the block's text is taken only after that, since a token set later
// would miss the page. fill_personality works the same way for the character traits. When a
// sub-template cannot be had, its function returns and leaves the page token alone. The helpers
// use gs_game_database without testing it, so a database must be open before either entry point is
// called.
void set_contract(const PLAYER& player, TEMPLATES_ENGINE& data) {
    const char* contract = "Minor League Contract";
    std::string salary = "-", through = "-";
    // The order of the tests decides: a retired player reads RETIRED even if he is also flagged as
    // a free agent. Salary and last season stay "-" in every branch but the major league one.
    if (player.retired != 0) {
        contract = "RETIRED";
    } else if (player.free_agent != 0) {
        contract = "None, Free Agent";
    } else if (player.contract.is_major != 0) {
        contract = "Major League Contract";
        const int32_t year = player.contract.current_year;
        // The salary table has CONTRACT_MAX_YEARS entries, so a year index at or past its end
        // counts as a salary of 0 instead of reading beyond the array.
        const int32_t amount = year < CONTRACT_MAX_YEARS ? player.contract.salary[year] : 0;
        salary = gs_game_database->get_money_string(amount).c_str();
        // The contract's last season counted from this season and the years it still runs (the season it
        // was signed in may lie years back, or be unknown for a contract set by hand).
        int32_t season = gs_game_database->get_league_season_year(player.league_id);
        if (season <= 0 && gs_game_database->world != nullptr) season = gs_game_database->world->current_date.year;
        // A contract of 5 years with current_year 2 has 5 - 2 = 3 seasons left, the running one
        // included. The lower limit of 1 keeps a contract whose years are used up from ending
        // before the current season.
        const int32_t left = std::max(1, player.contract.years - player.contract.current_year);
        // With season 2024 and 3 seasons left this gives 2024 + 3 - 1 = 2026. The signing season
        // is used only when neither the league nor the world yields a year: signed 2022 for 5
        // years also gives 2026.
        through = std::to_string(season > 0 ? season + left - 1 : player.contract.season_year + player.contract.years - 1) +
                  " Season";
    }
    data.set_token_value("CONTRACT", contract);
    data.set_token_text("SALARY", salary.c_str());
    data.set_token_text("SIGNEDTHROUGH", through.c_str());
}

// The league whose rules count his service: his league (its parent when it has one), else his last one.
LEAGUE* service_league(const PLAYER& player) {
    DATABASE& db = *gs_game_database;
    // The order matters: the last league is tried only when the current one gives no league, as
    // for a player whose league_id is 0.
    for (int32_t id : {player.league_id, player.last_league_id}) {
        LEAGUE* league = id > 0 ? db.get_league(id) : nullptr;
        // A parent that cannot be found turns the result into null, so the loop goes on to the
        // next id and does not fall back to the child league.
        if (league != nullptr && league->parent_league_id > 0) league = db.get_league(league->parent_league_id);
        if (league != nullptr) return league;
    }
    return nullptr;
}

// The days passed in are the whole total, including those already counted as years, so the full
// years are taken off first. With 3 years, 560 days and 172 days a year, 560 - 3 * 172 leaves 44
// days.
std::string years_and_days(int32_t years, int32_t days, int32_t days_a_year) {
    return std::string(get_years_string(static_cast<int16_t>(years), false).c_str()) + ", " +
           get_days_string(static_cast<int16_t>(days - years * days_a_year)).c_str();
}

// The tests build on each other and must keep their order. With a = 3 and f = 6, years 0 and 1 are
// not yet eligible, year 2 is possible or, for a super two player, already eligible, years 3 and 4
// are eligible, year 5 may end in free agency, and from 6 on the last text applies. A super two
// player who passes the first test gets the offseason text whatever his years.
const char* arbitration_text(const PLAYER& player, const LEAGUE& league) {
    const int32_t y = player.mlb_service_years;
    const int32_t a = league.rules_salary_arbitration_minimum_years;
    const int32_t f = league.rules_fa_minimum_years;
    const bool super_two = league.is_super_two_player(player.id, false);
    if (y < a - 1) return "Not yet eligible";
    if (y == a - 1 && !super_two) return "Not yet, but possibly eligible after this season";
    if (y < f - 1 || super_two) return "Arbitration eligible in offseason";
    if (y == f - 1) return "Eligible, but possibly free agent after season!";
    return "Not eligible, free agent after contract expires!";
}

// Three option years are the limit. The third one still reads as the last while it is in use this
// year; after that the player is out of them. One used leaves 2, two used leave 1, which needs the
// singular.
std::string options_text(const PLAYER& player) {
    const int32_t used = player.options_used;
    if (used == 3 && player.option_used_this_year != 0) return "Last option year";
    if (used >= 3) return "Out of option years";
    const int32_t left = 3 - used;
    return std::to_string(left) + (left == 1 ? " option year left" : " option years left");
}

std::string extension_text(const PLAYER& player) {
    // An extension of 0 years means that there is none, so this is tested before its kind. Only a
    // major league extension shows money, as the total over its whole length.
    const PLAYER_CONTRACT& extension = player.club().contract_extension;
    if (extension.years == 0) return " - ";
    if (extension.is_major == 0) return "Minor League Extension";
    return std::string(gs_game_database->get_money_string(extension.get_total_salary()).c_str()) + " total for " +
           get_years_string(extension.years, true).c_str();
}

void set_service(const PLAYER& player, TEMPLATES_ENGINE& data) {
    const LEAGUE* league = service_league(player);
    // Without a league, or in one that plays without financials, none of the service tokens is
    // set, the option years and the extension included.
    if (league == nullptr || league->rules_financials == 0) return;
    const int32_t d = league->rules_min_service_days;
    data.set_token_text("YEARSOFLEAGUESERVICE", years_and_days(player.mlb_service_years, player.mlb_service_days, d).c_str());
    data.set_token_text("LEAGUESERVICEDAYSTHISYEAR", get_days_string(player.mlb_service_days_this_year).c_str());
    data.set_token_text("YEARSON40MENROSTER",
                        years_and_days(player.secondary_service_years, player.secondary_service_days, d).c_str());
    data.set_token_text("YEARSOFPROSERVICE", get_years_string(player.pro_service_years, false).c_str());
    data.set_token_text("ARBITRATIONELIGIBILITY", arbitration_text(player, *league));
    data.set_token_text("MINORLEAGUEOPTIONYEARS", options_text(player).c_str());
    data.set_token_text("CONTRACT_EXT", extension_text(player).c_str());
}

}  // namespace

void fill_personal_data(PLAYER& player, int32_t requested_id, TEMPLATES_ENGINE& page) {
    TEMPLATES_ENGINE* data = part_template("player_report_data4.tpl");
    if (data == nullptr) return;
    DATABASE& db = *gs_game_database;
    // The block is filled anew for each player, so values left from an earlier fill must go first;
    // set_service may return early and would otherwise leave another player's service time
    // standing.
    data->clear_token_values();
    data->set_token_number("PLAYER_ID", requested_id);
    data->set_token_text("FULL_NAME", player.get_full_name(false).c_str());
    data->set_token_text("NICKNAME", player.get_nick_name().c_str());
    // The date text is a temporary that lives until the end of this call, so its pointer may be
    // passed on here but not kept.
    data->set_token_text("DOB", player.date_of_birth.is_set() ? report_date_text(player.date_of_birth, 2).c_str() : "");
    data->set_token_text("BORN_IN", player.get_birth_city_name(true).c_str());
    data->set_token_text("NATIONALITY", db.get_nation_nationality(player.nation_id).c_str());
    data->set_token_text("HEIGHT", UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height)));
    data->set_token_text("WEIGHT", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    data->set_token_text("LOCAL_POP", get_popularity_string(player.local_pop).c_str());
    data->set_token_text("NATION_POP", get_popularity_string(player.national_pop).c_str());
    set_contract(player, *data);
    std::string drafted = "-";
    // A draft year of 0 means undrafted and leaves "-". Otherwise year, pick and round are joined,
    // as in "2015, 3rd Pick in Round 2".
    if (player.draft_year > 0)
        drafted = std::to_string(player.draft_year) + ", " + get_ordinal_string(player.draft_pick).c_str() +
                  " Pick in Round " + std::to_string(player.draft_round);
    data->set_token_text("DRAFTED", drafted.c_str());
    set_service(player, *data);
    page.set_token_value("PLAYER_DATA4", data->get_work_buffer().c_str());
}

void fill_personality(const PLAYER& player, TEMPLATES_ENGINE& page) {
    TEMPLATES_ENGINE* block = part_template("player_report_personality_ratings.tpl");
    if (block == nullptr) return;
    const int32_t scale = gs_game_database->world != nullptr ? gs_game_database->world->other_ratings_scale : 0;
    const std::pair<const char*, int32_t> values[] = {
        {"LEADERABILITY", player.personality_leader},  {"LOYALTY", player.personality_loyalty},
        {"DESIREFWINNING", player.personality_play_for_winner}, {"GREED", player.personality_greed},
        {"INTELLIGENCE", player.personality_intelligence},      {"WORKETHIC", player.personality_work_ethic}};
    block->clear_token_values();
    // Each trait fills two tokens: GREED gets the word for the raw value, GREEDC the grade number.
    // The grade needs the value converted to the display scale first, while the word is made from
    // the unconverted one.
    for (const auto& [token, value] : values) {
        block->set_token_value(token, get_personality_string(value).c_str());
        const int16_t shown = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(value), scale);
        block->set_token_value((std::string(token) + "C").c_str(),
                               std::to_string(UTILITY_FUNCTIONS::get_rating_grade(shown, scale)).c_str());
    }
    page.set_token_value("PERSONALITYRATINGS", block->get_work_buffer().c_str());
}

}  // namespace player_page
