// The salary page "team_<id>_player_salary_report.html": what each paid player of the organisation is owed,
// or is expected to earn, in each of the next ten seasons, and the totals per season.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"

namespace {


// The salary of the running contract year, or 0 for a minor league contract or one that has run
// past the array. The page uses 0 as the sign that a player gets no row.
int32_t contract_year_salary(const PLAYER& player) {
    const PLAYER_CONTRACT& contract = player.contract;
    if (contract.is_major == 0 || contract.current_year >= CONTRACT_MAX_YEARS) return 0;
    return contract.salary[contract.current_year];
}

// The salaries the contracts fix from this year on: the current contract's from its running year, then the
// extension's, each up to its first year without salary.
std::vector<int32_t> scheduled_salaries(const PLAYER& player) {
    // The index in this list is the season offset, with 0 for the running year. A contract of 5,
    // 6, 7 in its second year (current_year 1) with an extension of 8, 9 gives 6, 7, 8, 9, so
    // offset 2 reads 8, the extension's first year.
    std::vector<int32_t> out;
    const PLAYER_CONTRACT& contract = player.contract;
    // The contract's own length and the size of the array both limit the loop, so a length beyond
    // the array can't read outside it.
    for (int32_t y = contract.current_year; y < contract.years && y < CONTRACT_MAX_YEARS; ++y) {
        if (contract.salary[y] == 0) break;
        out.push_back(contract.salary[y]);
    }
    // No length is read for the extension: its first year with salary 0 ends it, and an extension
    // that starts with 0 adds nothing.
    for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y) {
        if (player.club().contract_extension.salary[y] == 0) break;
        out.push_back(player.club().contract_extension.salary[y]);
    }
    return out;
}

// Without a database or a world the factor is 1.0, which leaves amounts as they are stored.
double currency_factor() {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    return world != nullptr ? world->financial_coefficient : 1.0;
}

// Highest salary first, then last and first name. strcmp compares bytes, so case and accents count
// here, unlike in the roster page's order.
bool contract_year_salary_order(const PLAYER* a, const PLAYER* b) {
    const int32_t sa = contract_year_salary(*a);
    const int32_t sb = contract_year_salary(*b);
    if (sa != sb) return sa > sb;
    const int32_t last = std::strcmp(a->get_last_name().c_str(), b->get_last_name().c_str());
    if (last != 0) return last < 0;
    return std::strcmp(a->get_first_name().c_str(), b->get_first_name().c_str()) < 0;
}

}  // namespace

// From a million up the text has one decimal and "m", from a thousand up it is rounded to whole
// "k", and below that it is the bare number without a dollar sign. So 2400000 gives "$2.4m", 45600
// gives "$46k" and 750 gives "750"; zero and negative values give an empty text.
std::string short_money_text(int32_t value) {
    if (value >= 1000000) return std::string("$") + double_to_string(value / 1000000.0, 1).c_str() + "m";
    if (value >= 1000) return "$" + std::to_string(static_cast<int32_t>(std::lround(value / 1000.0))) + "k";
    if (value >= 1) return std::to_string(value);
    return "";
}

// Offset 0 is the running contract year. For later years a fixed salary comes first, then the end
// of the club's rights, then an estimate from service time. amount is set on every path and holds
// the number behind the text, for the caller's totals.
ZIRK_STRING get_salary_year_text(int32_t offset, PLAYER& player, const LEAGUE& league, int32_t& amount) {
    enum KIND { CONTRACT, MINIMUM, ARBITRATION, BLANK } kind = BLANK;
    int32_t base = 0;
    if (offset <= 0) {
        base = contract_year_salary(player);
        kind = base > 0 ? CONTRACT : BLANK;
    } else {
        const std::vector<int32_t> scheduled = scheduled_salaries(player);
        // A season covered by the contract or its extension is settled here, so service time is
        // not looked at while a salary is fixed.
        if (static_cast<size_t>(offset) < scheduled.size()) {
            base = scheduled[static_cast<size_t>(offset)];
            kind = CONTRACT;
        } else if (offset == 1 && league.reaches_free_agency_this_season(player.id)) {
            kind = BLANK;
        } else {
            // One year of service is assumed per season ahead. With 2 years served, arbitration
            // after 3 and free agency after 6, offset 1 gives 3 and the minimum, offsets 2 to 4
            // give 4 to 6 and arbitration, and offset 5 gives 7 and a blank.
            const int32_t service = player.mlb_service_years + offset;
            const int32_t arbitration_years = league.rules_salary_arbitration_minimum_years;
            const int32_t free_agency_years = league.rules_fa_minimum_years;
            // A league without arbitration years has no middle stage: the player earns the minimum
            // until his service passes the free agency limit.
            if (arbitration_years > 0) {
                // Tested before the service years, which could otherwise put a super two player at
                // the minimum for next season.
                if (offset == 1 && league.is_super_two_player(player.id, true)) kind = ARBITRATION;
                else if (service <= arbitration_years) kind = MINIMUM;
                else if (service <= free_agency_years) kind = ARBITRATION;
            } else if (service <= free_agency_years) {
                kind = MINIMUM;
            }
            if (kind == MINIMUM) {
                base = league.rules_minimum_salary;
            } else if (kind == ARBITRATION) {
                PLAYER_CONTRACT estimate;
                // The estimate goes into a local contract of which only the first year is read.
                // The call takes no offset, so each arbitration season of a player rests on the
                // same estimate.
                league.make_arbitration_contract(player.id, estimate);
                base = estimate.salary[0];
            }
        }
    }
    if (kind == BLANK) {
        amount = 0;
        return ZIRK_STRING(" ");
    }
    // The factor is applied once, after the base is chosen, so fixed, minimum and estimated
    // salaries convert alike and the totals add converted amounts. A base of 500000 at a factor of
    // 1.5 becomes 750000.
    amount = static_cast<int32_t>(std::lround(base * currency_factor()));
    // With a league minimum of 0 there is no figure to show, so the word stands in and amount
    // stays 0.
    if (kind == MINIMUM && league.rules_minimum_salary == 0) return ZIRK_STRING("Minimum");
    if (kind == ARBITRATION) {
        // "(A)" marks an estimate: 3400000 reads "$3.4m(A)". Below 1000 the marker stands alone.
        const std::string text = amount >= 1000 ? short_money_text(amount) : std::string();
        return ZIRK_STRING((text + "(A)").c_str());
    }
    return ZIRK_STRING(short_money_text(amount).c_str());
}

// Collects the players paid this year, writes a row of ten seasons for each while summing the
// columns, and ends with the total row. The file name comes back even when an error stops the
// page.
ZIRK_STRING write_team_salary_page(int32_t team_id) {
    char file_name[64];
    std::snprintf(file_name, sizeof file_name, "team_%d_player_salary_report.html", team_id);
    TEAM* team = nullptr;
    if (gs_game_database != nullptr && team_id >= 1 && team_id <= gs_game_database->teams.get_count())
        team = gs_game_database->get_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team salary report");
        return file_name;
    }
    // The seasons, the state and the contract rules are the league's: without it there is no page.
    LEAGUE* league = gs_game_database->get_league(team->league_id);
    if (league == nullptr) {
        error_msgbox("No league found for team!");
        return file_name;
    }
    g_report_text.clear();
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_player_salary_page.tpl");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_player_salary_line.tpl");
    page->set_token_value("TITLE", "Team Salary");
    page->set_token_number("TEAM_ID", team_id);
    fill_team_page_top(page, *team, "Team Salary");

    int32_t first_season = league->season_year;
    const WORLD* world = gs_game_database->world;
    // In the offseason, once no free agency filing is pending for the league, the headings start
    // with the next season. This moves the headings alone: column 0 still reads the contract's
    // current_year.
    if (league->league_state == LEAGUE_STATE_OFFSEASON && world != nullptr &&
        !world->has_pending_league_event(EVENT_FREE_AGENCY_FILING, league->league_id))
        ++first_season;
    for (int32_t i = 0; i < 10; ++i) page->set_token_number(("Year" + std::to_string(i)).c_str(), first_season + i);

    g_report_text.clear();
    // Fills team->player_list, which the loop below reads.
    team->list_organization();
    std::vector<PLAYER*> paid;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        PLAYER* player = team->player_list.get_as<PLAYER>(i);
        // A player without a salary in the running year is left out of the rows and the totals,
        // even if an extension would pay him later.
        if (player != nullptr && contract_year_salary(*player) > 0) paid.push_back(player);
    }
    std::stable_sort(paid.begin(), paid.end(), contract_year_salary_order);
    // Sums of many 32-bit salaries can pass the 32-bit range, so they are kept in 64 bits.
    int64_t totals[10] = {};
    bool shaded = true;
    for (PLAYER* player : paid) {
        // CLASS is set on every second row only, so without this reset the shading would stick to
        // the rows after it.
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        for (int32_t i = 0; i < 10; ++i) {
            int32_t amount = 0;
            const ZIRK_STRING text = get_salary_year_text(i, *player, *league, amount);
            line->set_token_text(("Year" + std::to_string(i)).c_str(), text.c_str());
            totals[i] += amount;
        }
        if (shaded) line->set_token_value("CLASS", "g");
        shaded = !shaded;
        g_report_text += line->get_work_buffer();
    }
    // The total row reuses the players' line template, so the last player's values have to go
    // first.
    line->clear_token_values();
    line->set_token_value("Player_ID", "0");
    line->set_token_value("Player_Name", "TOTAL");
    for (int32_t i = 0; i < 10; ++i) {
        // short_money_text takes 32 bits, so a larger sum is capped at INT32_MAX instead of
        // wrapping to a wrong or negative figure.
        const int32_t total = static_cast<int32_t>(std::min<int64_t>(totals[i], INT32_MAX));
        // An empty total keeps a blank inside its bold tags: an empty element is not valid on the page.
        const std::string text = total >= 1 ? short_money_text(total) : "&#160;";
        line->set_token_value(("Year" + std::to_string(i)).c_str(), ("<b>" + text + "</b>").c_str());
    }
    // shaded has already been flipped after the last player, so the total row carries on the
    // alternation.
    if (shaded) line->set_token_value("CLASS", "g");
    // The total row names player 0, whose page does not exist: its name links nowhere.
    g_report_text += without_link_to(line->get_work_buffer(), "../players/player_0.html");
    page->set_token_value("CONTENT", g_report_text.c_str());
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
