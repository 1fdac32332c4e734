// The free agents reports (current and upcoming free agents on four pages of ratings) and the rookie draft
// pool (batters and pitchers, a thousand players to a page), all as the scouting association sees them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Shared by draft_pool_pages and the slice of players in build_league_draft_pool_report, so the
// ranges in the menu match the players on each page.
constexpr int32_t POOL_PAGE = 1000;
// Appears in the report titles alone; it has no part in choosing the ratings, which is done by
// show_ratings_for_team.
const char* const SCOUTS = "ZSB";

// The same range check as on the other league pages. On the position ratings page these texts also
// serve as token names, so changing one of the entries 1 to 9 means changing the line template
// too.
const char* position_abbreviation(int32_t code) {
    static const char* const POSITIONS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return code >= 1 && code <= 13 ? POSITIONS[code] : "-";
}

// The defaults apply when there is no world to read the scales from.
struct SCALES {
    int32_t actual = 4, potential = 4, other = 4;
};

// Read once per report and passed down, so that every row of a page uses the same scales.
SCALES shown_rating_scales() {
    SCALES s;
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        s.actual = gs_game_database->world->actual_ratings_scale;
        s.potential = gs_game_database->world->potential_ratings_scale;
        s.other = gs_game_database->world->other_ratings_scale;
    }
    return s;
}

void set_rating(TEMPLATES_ENGINE* line, const char* token, int32_t rating, int32_t scale) {
    line->set_token_text(token, UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), scale));
}

// Last name, first name (accents folded, case ignored), then the higher id first.
void sort_by_name(std::vector<PLAYER*>& players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
}

// Pitchers are described by their role, everyone else by position: position 1 with role 13 gives
// "CL", position 6 gives "SS".
const char* role_of(const PLAYER& player) {
    return position_abbreviation(player.position == 1 ? player.role : player.position);
}

// Batting ratings use the first scale, speed and stealing the second. The caller must pair the
// scale with the rating set: overall ratings go with the actual scale, talent ratings with the
// potential one.
void set_batting_columns(TEMPLATES_ENGINE* line, const BATTING_RATINGS& b, const RUNNING_RATINGS& run, int32_t scale,
                         int32_t other) {
    set_rating(line, "Contact", b.contact, scale);
    set_rating(line, "Gap", b.gap, scale);
    set_rating(line, "Power", b.power, scale);
    set_rating(line, "Eye", b.eye, scale);
    set_rating(line, "Strikeouts", b.strikeouts, scale);
    set_rating(line, "Speed", run.speed, other);
    set_rating(line, "Stealing", run.stealing, other);
}

// Works like the batting columns, with stamina on the second scale. Velocity is a text, not a
// scaled rating.
void set_pitching_columns(TEMPLATES_ENGINE* line, const PITCHING_RATINGS& p, const PITCHING_RATINGS_MISC& misc,
                          int32_t scale, int32_t other) {
    set_rating(line, "Stuff", p.stuff, scale);
    set_rating(line, "Control", p.control, scale);
    set_rating(line, "Movement", p.movement, scale);
    // Angle brackets in the velocity text are escaped first, since the browser would otherwise
    // read them as markup.
    line->set_token_value("Velocity", escape_angle_brackets(get_velocity_string(misc.velocity).c_str()).c_str());
    set_rating(line, "Stamina", misc.stamina, other);
}

}  // namespace

// Each entry holds the zero-based start index and the one-based range to display. For 2300 players
// the entries are {0, 1, 1000}, {1000, 1001, 2000} and {2000, 2001, 2300}; a total of 0 gives no
// entries.
std::vector<DRAFT_POOL_PAGE> draft_pool_pages(int32_t total) {
    std::vector<DRAFT_POOL_PAGE> pages;
    for (int32_t k = 0; k < total; k += POOL_PAGE) pages.push_back({k, k + 1, std::min(k + POOL_PAGE, total)});
    return pages;
}

// Page 0 lists batters, 1 pitchers, 2 fielding ratings and 3 ratings by position. The players are
// gathered and sorted in the same way for all four; the page number then picks the templates, the
// columns and which players are shown. A page number of -1 stands for page 0.
ZIRK_STRING build_league_free_agents_report(int32_t league_id, bool upcoming, int32_t page_number) {
    if (page_number == -1) page_number = 0;
    const std::string kind = upcoming ? "upcoming_free_agents_report" : "free_agents_report";
    // The number is part of the name even for page 0, for example
    // "_upcoming_free_agents_report_0.html".
    const std::string suffix = "_" + kind + "_" + std::to_string(page_number) + ".html";
    // The league first: without it there is no page to write.
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr) {
        error_msgbox("Wrong League ID in league report!");
        return league_page_not_written(league_page_name(league_id, suffix.c_str()));
    }
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, suffix.c_str(), "league_free_agents_report_page.tpl"))
        return league_page_not_written(p.name);
    TEMPLATES_ENGINE& page = *p.page;
    page.set_token_text("LEAGUE_NAME", league->name.c_str());
    page.set_token_number("LEAGUE_ID", league_id);
    // Minor-league free agency counts just when this is above zero; it then changes the title, the
    // legend and the selection of players below.
    const int32_t minor_rule = league->rules_minor_league_fa_minimum_years;
    std::string title, legend;
    // The legend for the star is set in the one case where starred players can occur: upcoming
    // free agents with the minor-league rule on.
    if (!upcoming) {
        title = std::string("League Free Agents Report - Scouted by: ") + SCOUTS;
    } else if (minor_rule > 0) {
        title = std::string("League Upcoming FA Report - Scouted by: ") + SCOUTS;
        legend = "(* = Minor League FA)";
    } else {
        title = std::string("League Upcoming Free Agents Report - Scouted by: ") + SCOUTS;
    }
    page.set_token_text("TITLE", title.c_str());
    fill_league_page_header(league, &page, title.c_str());
    TEMPLATES_ENGINE* team_link = TEMPLATES_ENGINE::get_template("league_free_agents_report_team_link.tpl");

    std::vector<PLAYER*> players;
    std::set<int32_t> minor_league;  // the players listed as minor-league free agents
    // Current free agents come ready-made from the league; upcoming ones have to be picked out of
    // each team's organization.
    if (!upcoming) {
        PTRARRAY list(200, 200);
        league->get_free_agents(list);
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (PLAYER* player = list.get_as<PLAYER>(i)) players.push_back(player);
    } else {
        PTRARRAY teams(32, 32);
        league->get_teams(teams);
        for (int32_t t = 0; t < teams.get_count(); ++t) {
            TEAM* team = teams.get_as<TEAM>(t);
            if (team == nullptr) continue;
            // Called before player_list is read. It asks for the organization, where the injury
            // report asks for the roster, although both then read the same list.
            team->list_organization();
            for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
                PLAYER* player = team->player_list.get_as<PLAYER>(i);
                // A player with a contract extension is not about to become free, so he is passed
                // over before either test.
                if (player == nullptr || player->club().contract_extension.years != 0) continue;
                // The current year counts from zero, so a difference of 1 means the last contract
                // year: three years with current_year 2 qualifies, with current_year 1 not. He
                // must also reach free agency this season by the league's own test.
                if (player->contract.years - player->contract.current_year == 1 &&
                    league->reaches_free_agency_this_season(player->id)) {
                    players.push_back(player);
                } else if (minor_rule > 0 && player->contract.is_major == 0 &&
                           (player->pro_service_years - player->secondary_service_years >= minor_rule ||
                            player->pro_service_years - player->mlb_service_years >= minor_rule)) {
                    players.push_back(player);
                    minor_league.insert(player->id);
                }
            }
        }
    }
    // Sorting before the page filter gives every page the same name order.
    sort_by_name(players);

    static const char* const PARTS[4] = {"batters", "pitchers", "fielding_ratings", "fielding_position_ratings"};
    // Any other page number skips the table, and the page is finished without CONTENT.
    if (page_number >= 0 && page_number <= 3) {
        // Header and line template names are built from the part, so page 1 uses
        // "league_free_agents_report_pitchers_header.tpl". The order of PARTS must agree with the
        // cases of the switch below.
        const std::string part = std::string("league_free_agents_report_") + PARTS[page_number];
        TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template((part + "_header.tpl").c_str());
        TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((part + "_line.tpl").c_str());
        TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("league_free_agents_report_data_footer.tpl");
        header->clear_token_values();
        header->set_token_text("MinorLeagueFAInfo", legend.c_str());
        header->set_token_number("LEAGUE_ID", league_id);
        header->set_token_value("FILE_NAME", kind.c_str());
        // Assigned, not appended, so text left in the shared buffer by an earlier report is
        // dropped.
        g_report_text = header->get_work_buffer();
        footer->clear_token_values();
        const SCALES scales = shown_rating_scales();
        int32_t row = 0;
        for (PLAYER* player : players) {
            const bool pitcher = player->position == 1;
            // Page 1 takes pitchers and the other three take everyone else, so both fielding pages
            // leave pitchers out.
            if ((page_number == 1) != pitcher) continue;
            // Must come before the ratings are read: shown_ratings is what the columns below
            // print.
            player->show_ratings_for_team(-1);
            const RATING_SET& r = player->ratings.shown_ratings;
            line->clear_token_values();
            // The counter advances just for players who pass the filter, so the two row styles
            // alternate without gaps.
            line->set_token_value("LINE", row++ % 2 == 0 ? "1" : "2");
            line->set_token_value("PLAYER_URL", player->get_page_file_name());
            std::string name = player->get_full_name(false).c_str();
            // Star and age belong to the batting and pitching pages; on the fielding pages names
            // stay plain.
            if (page_number <= 1 && minor_league.count(player->id) != 0) name += " *";
            line->set_token_text("PLAYER_NAME", name.c_str());
            if (page_number <= 1) line->set_token_number("Age", player->age);
            if (upcoming) {
                // The link goes to the team named by organization_id, in keeping with the search
                // through organizations above. If no team is found, Team stays unset.
                if (const TEAM* team = gs_game_database->get_team(player->organization_id)) {
                    team_link->clear_token_values();
                    team_link->set_token_number("TEAM_ID", team->team_id);
                    team_link->set_token_text("TEAM_NAME", (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
                    team_link->set_token_text("TEAM", team->abbr.c_str());
                    line->set_token_value("Team", team_link->get_work_buffer().c_str());
                }
            }
            switch (page_number) {
                case 0:
                    // The position code is enough here, because the filter lets no pitcher onto
                    // page 0.
                    line->set_token_value("Pos", position_abbreviation(player->position));
                    set_batting_columns(line, r.batting_ratings_overall, r.running_ratings, scales.actual, scales.other);
                    set_rating(line, "Contact vsL", r.batting_ratings_vsl.contact, scales.actual);
                    set_rating(line, "Power vsL", r.batting_ratings_vsl.power, scales.actual);
                    set_rating(line, "Eye vsL", r.batting_ratings_vsl.eye, scales.actual);
                    set_rating(line, "Contact vsR", r.batting_ratings_vsr.contact, scales.actual);
                    set_rating(line, "Power vsR", r.batting_ratings_vsr.power, scales.actual);
                    set_rating(line, "Eye vsR", r.batting_ratings_vsr.eye, scales.actual);
                    break;
                case 1:
                    line->set_token_value("Role", role_of(*player));
                    set_pitching_columns(line, r.pitching_ratings_overall, r.pitching_ratings_misc, scales.actual, scales.other);
                    set_rating(line, "Stuff vsL", r.pitching_ratings_vsl.stuff, scales.actual);
                    set_rating(line, "Control vsL", r.pitching_ratings_vsl.control, scales.actual);
                    set_rating(line, "Movement vsL", r.pitching_ratings_vsl.movement, scales.actual);
                    set_rating(line, "Stuff vsR", r.pitching_ratings_vsr.stuff, scales.actual);
                    set_rating(line, "Control vsR", r.pitching_ratings_vsr.control, scales.actual);
                    set_rating(line, "Movement vsR", r.pitching_ratings_vsr.movement, scales.actual);
                    break;
                case 2: {
                    const FIELDING_RATINGS& f = r.fielding_ratings;
                    line->set_token_value("Pos", role_of(*player));
                    set_rating(line, "C Ability", f.catcher_ability, scales.other);
                    set_rating(line, "C Arm", f.catcher_arm, scales.other);
                    set_rating(line, "INF Range", f.infield_range, scales.other);
                    set_rating(line, "INF Arm", f.infield_arm, scales.other);
                    set_rating(line, "INF Error", f.infield_error, scales.other);
                    set_rating(line, "Turn DP", f.turn_doubleplay, scales.other);
                    set_rating(line, "OF Range", f.outfield_range, scales.other);
                    set_rating(line, "OF Arm", f.outfield_arm, scales.other);
                    set_rating(line, "OF Error", f.outfield_error, scales.other);
                    break;
                }
                // Page 3: the tokens are the abbreviations themselves, "P" for position 1 through
                // "RF" for 9, each holding the player's rating at that position.
                default:
                    for (int32_t position = 1; position <= 9; ++position)
                        set_rating(line, position_abbreviation(position),
                                   player->get_position_rating(false, true, position), scales.other);
                    break;
            }
            g_report_text += line->get_work_buffer();
        }
        g_report_text += footer->get_work_buffer();
        page.set_token_value("CONTENT", g_report_text.c_str());
    }
    return finish_league_page(p);
}

// Writes one page of the pool, starting at the zero-based index first; a negative index is treated
// as 0. The whole pool is gathered and sorted on every call, because the menu needs the total and
// the slice needs the final order.
ZIRK_STRING build_league_draft_pool_report(bool batters, int32_t league_id, int32_t first) {
    if (first < 0) first = 0;
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr) {
        error_msgbox("Wrong League ID in league report!");
        return league_page_not_written("");
    }
    DATABASE& db = *gs_game_database;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        PLAYER* player = db.players.get_as<PLAYER>(i);
        // One comparison serves both reports: with batters true it skips pitchers, with batters
        // false it skips everyone else.
        if (player == nullptr || (player->position == 1) == batters) continue;
        // The direct way in: marked as eligible, not deleted, retired or hidden, and tied either
        // to this league's draft or to none, since a draft_league_id of 0 is accepted for any
        // league.
        bool eligible = player->draft_eligible != 0 && player->deleted == 0 && player->retired == 0 &&
                        player->hidden == 0 && (player->draft_league_id == league_id || player->draft_league_id == 0);
        // The second way in is through a league that feeds this one. The current league is looked
        // up first and the last one is used if that finds nothing, so a player who has left his
        // league can still qualify.
        if (!eligible) {
            const LEAGUE* own = db.get_league(player->league_id);
            if (own == nullptr) own = db.get_league(player->last_league_id);
            // The age on draft day must exceed the feeder league's minimum: with a minimum of 17,
            // a player of 18 enters the pool and one of 17 does not.
            eligible = own != nullptr && own->feeding_league_id == league_id &&
                       CALENDAR_DATE::get_years_between(player->date_of_birth, league->draft_date) > own->age_minimum;
        }
        if (eligible) players.push_back(player);
    }
    // Has to happen before the slice is taken, so that consecutive pages neither repeat nor lose a
    // player.
    sort_by_name(players);
    const int32_t total = static_cast<int32_t>(players.size());
    // The first page is written even for an empty pool: the league's home page links it all year round.
    if (first > 0 && first >= total) return league_page_not_written("");
    const std::string kind = batters ? "batter" : "pitcher";
    // The first page has no number in its name; later ones carry their start index, so first 1000
    // gives "_rookie_draft_pool_batter_report_1000.html".
    std::string suffix = "_rookie_draft_pool_" + kind + "_report";
    if (first > 0) suffix += "_" + std::to_string(first);
    suffix += ".html";
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, suffix.c_str(), "league_rookie_draft_pool_report_page.tpl"))
        return league_page_not_written(p.name);
    const std::string title = std::string(batters ? "League Rookie Draft Pool Batter Report - Scouted by: "
                                                  : "League Rookie Draft Pool Pitcher Report - Scouted by: ") + SCOUTS;
    TEMPLATES_ENGINE& page = *p.page;
    page.set_token_text("TITLE", title.c_str());
    fill_league_page_header(league, &page, title.c_str());
    page.set_token_text("LEAGUE_NAME", league->name.c_str());
    page.set_token_number("LEAGUE_ID", league_id);
    TEMPLATES_ENGINE* menu = TEMPLATES_ENGINE::get_template("league_rookie_draft_pool_report_data_menu.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("league_rookie_draft_pool_report_data_footer.tpl");
    // Up to 1000 players fit on one page, and SUBMENU stays unset. The menu is collected in the
    // same buffer as the table, so it must be handed to the page before the table header
    // overwrites that buffer.
    if (total > POOL_PAGE) {
        g_report_text.clear();
        for (const DRAFT_POOL_PAGE& entry : draft_pool_pages(total)) {
            menu->clear_token_values();
            menu->set_token_number("LEAGUE_ID", league_id);
            menu->set_token_value("TYPE", kind.c_str());
            menu->set_token_number("FROM", entry.from);
            menu->set_token_number("TO", entry.to);
            // Follows the file names above: an underscore and the start index for later pages,
            // nothing for the first.
            if (entry.first > 0) menu->set_token_value("PARAM", ("_" + std::to_string(entry.first)).c_str());
            g_report_text += menu->get_work_buffer();
        }
        page.set_token_value("SUBMENU", g_report_text.c_str());
    }
    const std::string part = std::string("league_rookie_draft_pool_report_") + (batters ? "batters" : "pitchers");
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template((part + "_header.tpl").c_str());
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((part + "_line.tpl").c_str());
    header->clear_token_values();
    g_report_text = header->get_work_buffer();
    footer->clear_token_values();
    const SCALES scales = shown_rating_scales();
    // Exclusive end of the slice, cut off at the total: with 2300 players the page starting at
    // 2000 stops at 2300 instead of 3000.
    const int32_t last = std::min(first + POOL_PAGE, total);
    for (int32_t i = first; i < last; ++i) {
        PLAYER& player = *players[static_cast<size_t>(i)];
        player.show_ratings_for_team(-1);
        const RATING_SET& r = player.ratings.shown_ratings;
        line->clear_token_values();
        // Counted from the start of the page, so each page opens with style "1" wherever its slice
        // begins.
        line->set_token_value("LINE", (i - first) % 2 == 0 ? "1" : "2");
        line->set_token_value("PLAYER_URL", player.get_page_file_name());
        line->set_token_text("PLAYER_NAME", player.get_full_name(false).c_str());
        line->set_token_number("Age", player.age);
        if (batters) {
            line->set_token_value("Pos", position_abbreviation(player.position));
            // Draft candidates are shown by talent, on the potential scale, where the free agents
            // reports print overall ratings on the actual scale.
            set_batting_columns(line, r.batting_ratings_talent, r.running_ratings, scales.potential, scales.other);
        } else {
            // The role can be used directly, because this list holds pitchers alone.
            line->set_token_value("Role", position_abbreviation(player.role));
            set_pitching_columns(line, r.pitching_ratings_talent, r.pitching_ratings_misc, scales.potential, scales.other);
        }
        g_report_text += line->get_work_buffer();
    }
    g_report_text += footer->get_work_buffer();
    page.set_token_value("CONTENT", g_report_text.c_str());
    return finish_league_page(p);
}
