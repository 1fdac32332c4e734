// A league's scouting budgets and its All-Star game: the two All-Star teams, their game and its events, the
// selection of their rosters from the season's statistics, and the result of the game.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_season_services.h"
#include "model/league/league_voting.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_scouting_refresh.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/log_file.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"

namespace {

// The final pass of pick_roster fills up to this count. It is a target and not a guarantee: a pool
// with fewer players leaves a shorter roster.
constexpr int32_t ALLSTAR_ROSTER_SIZE = 28;

// A league of one sub-league with an odd number of divisions cannot split
// into two All-Star teams.
bool cannot_field_two_teams(const LEAGUE& league) {
    // A single sub-league has to be halved by divisions: with 4 the teams draw on 2 each, with 3
    // there is no even split. With two sub-leagues each team has its own, so the number of
    // divisions does not matter.
    const SUB_LEAGUE* first = league.get_sub_league(0);
    return league.sub_leagues.get_count() == 1 && first != nullptr && first->divisions.get_count() % 2 != 0;
}

// An id can be set while the lookup finds no team for it, so both are tested; id 0 stands for no
// team.
bool team_exists(int32_t team_id) { return team_id != 0 && lookups().team(team_id) != nullptr; }

std::string to_text(int32_t n) { return std::to_string(n); }

// The teams of a range of divisions of one sub-league, in slot order.
void add_division_range(const LEAGUE& league, int32_t sub_league_index, int32_t first, int32_t last,
                        std::vector<TEAM*>& pool) {
    PTRARRAY list;
    // The range is half-open: last itself is not included, so 0 to 2 followed by 2 to 4 covers
    // four divisions with no overlap. Teams are appended and the pool is not cleared first.
    for (int32_t d = first; d < last; ++d) {
        league.get_division_teams(list, sub_league_index, d);
        for (int32_t i = 0; i < list.get_count(); ++i) pool.push_back(list.get_as<TEAM>(i));
    }
}

// One player considered for an All-Star roster.
struct CANDIDATE {
    PLAYER* player = nullptr;
    // Pitchers and batters are sorted together on this one number, and the final fill of a roster
    // compares them directly, so a change to the scale of one formula shifts the balance between
    // the two groups.
    double score = 0.0;
    int32_t position = 0;
    bool pitcher = false;
    int32_t g = 0;   // pitchers: games
    int32_t gs = 0;  // pitchers: games started
    // Set once the player has a place. All passes of pick_roster share it, which keeps one player
    // from being picked twice.
    bool taken = false;
};

// Innings are worth 5 runs per 9, less the earned runs allowed: 180 innings with 60 earned runs
// give 100 - 60 = 40. A win then adds 4, a loss takes off 2, a save adds 2.5 and a blown save
// takes off 2. With 5 games or fewer the result is a flat -1, so one good outing cannot lead the
// ranking.
double pitcher_score(const PITCHING_STATS& p) {
    if (p.g <= 5) return -1.0;
    return p.ip * 5.0 / 9.0 - p.er + p.k / 10.0 + p.s * 2.5 + (2 * p.w - p.l) * 2 - 2 * p.bs + p.vorp;
}

// The production total is multiplied by OPS plus one, so an OPS of 0.900 scales it by 1.9. A
// batter without a game gets -1 but remains a candidate and can still fill a late roster place.
double batter_score(const BATTING_STATS& b) {
    if (b.g < 1) return -1.0;
    return (b.rbi / 10 + b.vorp + b.r / 10 + b.sb / 10) * (b.ops + 1.0);
}

// The season line shown with a selection.
std::string statistics_text(PLAYER& player, int32_t league_id) {
    char text[128];
    if (player.position == POSITION_PITCHER) {
        player.sum_season_pitching_stats(league_id, 0, 0, 1, -1);
        const PITCHING_STATS& p = player.pitching_stats();
        std::string out = to_text(p.w) + "-" + to_text(p.l) + ", ";
        if (p.s > 0) out += to_text(p.s) + " SV, ";
        std::snprintf(text, sizeof text, "%.2f", p.era);
        return out + text + " ERA";
    }
    player.sum_season_batting_stats(league_id, 0, 0, 1, -1);
    const BATTING_STATS& b = player.batting_stats();
    std::string out = format_rate_3(b.avg);
    out += "/";
    out += format_rate_3(b.obp);
    out += "/";
    out += format_rate_3(b.slg);
    return out + ", " + to_text(b.hr) + " HR, " + to_text(b.rbi) + " RBI";
}

const char* position_label(const PLAYER& player) {
    // Indexed by the position code or, for pitchers, by the role code, so a pitcher with role 11
    // is shown as "SP". The order of the entries must follow those codes.
    static const char* const LABELS[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                         "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    const int32_t code = player.position == POSITION_PITCHER ? player.role : player.position;
    // The range test keeps an unexpected code from reading outside the table; such a player is
    // labelled "-".
    return code >= 1 && code <= 13 ? LABELS[code] : "-";
}

// Fills one All-Star team's active roster from its pool of candidates.
void pick_roster(const LEAGUE& league, TEAM& allstars, std::vector<CANDIDATE>& candidates) {
    // Stable, so equal scores keep the order of the pool and the same input gives the same roster.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CANDIDATE& a, const CANDIDATE& b) { return a.score > b.score; });
    // All three lists are emptied first, so no player of an earlier selection survives in a slot
    // that the new one does not reach.
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        allstars.roster[i] = 0;
        allstars.active_roster[i] = 0;
        allstars.secondary_roster[i] = 0;
    }
    const int32_t rotation = league.ai_rotation_size;
    // Starters and relievers together make 12 for rotation sizes from 0 to 11: a rotation of 5
    // gives 6 + 6. With 9 position players, 1 extra bat and 6 reserves that comes to 28, so the
    // final fill has work only when a pass falls short of its quota.
    const int32_t starter_quota = rotation + 1;
    const int32_t reliever_quota = 11 - rotation;
    int32_t taken = 0;
    auto take = [&](CANDIDATE& c) {
        c.taken = true;
        // The slot is written only within the array, while the count goes on regardless; picks
        // beyond the last slot are counted but not stored.
        if (taken < TEAM_ROSTER_SLOTS) allstars.active_roster[taken] = c.player->id;
        ++taken;
    };

    int32_t starters = 0;
    for (CANDIDATE& c : candidates) {
        if (starters >= starter_quota) break;
        // A starter here is judged by use and not by role: more than half of his games must be
        // starts. The division drops the fraction, so 31 games need 16 starts, and a pitcher
        // without games does not qualify.
        if (c.pitcher && c.gs > c.g / 2) {
            take(c);
            ++starters;
        }
    }
    int32_t relievers = 0;
    for (CANDIDATE& c : candidates) {
        if (relievers >= reliever_quota) break;
        // A pitcher passed over as a starter can still come in here if his stamina is below 100.
        // Those at 100 or more are left for the final fill.
        if (c.pitcher && !c.taken && c.player->ratings.true_ratings.pitching_ratings_misc.stamina < 100) {
            take(c);
            ++relievers;
        }
    }
    // Indexed directly by position code. The test in the loop lets through codes 2 to 9, which
    // stay inside the 11 entries.
    int32_t at_position[11] = {};
    for (CANDIDATE& c : candidates) {
        if (c.pitcher || c.taken || c.position < 2 || c.position > 9) continue;
        // Two catchers and one player at each of the positions 3 to 9 make 2 + 7 = 9 players when
        // the pool covers them all.
        const int32_t quota = c.position == POSITION_CATCHER ? 2 : 1;
        if (at_position[c.position] < quota) {
            take(c);
            ++at_position[c.position];
        }
    }
    // One more batter, the best one left at whatever position. This is the first pass that can
    // take a designated hitter, whose code lies outside 2 to 9.
    for (CANDIDATE& c : candidates) {
        if (!c.pitcher && !c.taken) {
            take(c);
            break;
        }
    }
    int32_t infield = 0;
    int32_t outfield = 0;
    for (CANDIDATE& c : candidates) {
        // Reserves: up to 3 infielders (codes 3 to 6) and 3 outfielders (7 to 9), counted apart
        // from the players of the position pass. Catchers match neither range. The loop ends early
        // only when both groups are full, since one may fill long before the other.
        if (infield >= 3 && outfield >= 3) break;
        if (c.pitcher || c.taken) continue;
        if (c.position >= 3 && c.position <= 6 && infield < 3) {
            take(c);
            ++infield;
        } else if (c.position >= 7 && c.position <= 9 && outfield < 3) {
            take(c);
            ++outfield;
        }
    }
    // Makes up any shortfall of the earlier passes by score alone, with pitchers and batters
    // mixed.
    for (CANDIDATE& c : candidates) {
        if (taken >= ALLSTAR_ROSTER_SIZE) break;
        if (!c.taken) take(c);
    }
    // The full roster mirrors the active one, which was filled from slot 0 upward; the secondary
    // roster stays empty.
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        if (allstars.active_roster[i] != 0) allstars.roster[i] = allstars.active_roster[i];
    }
}

}  // namespace

namespace {

// The header of an All-Star team's selections in the league's news log.
void log_selection_header(const LEAGUE& league, const TEAM& allstars, bool logs) {
    const std::string header =
        std::string(get_full_name(allstars, false).c_str()) + " All-Star Game Selections announced:";
    if (logs) text_logs().add_line(header.c_str(), TXT_LEAGUE_NEWS, league.league_id);
}

// A selected player's lines: the league's (label, link, club and the tail) and, when he has a club, the club's.
void log_selection(const LEAGUE& league, const std::string& label, const std::string& link, const TEAM* own_team,
                   const std::string& tail, bool logs) {
    if (!logs) return;
    // A player without a club still gets his league line, with empty brackets in place of the
    // abbreviation; the return below then skips the club's line.
    const std::string abbreviation = own_team != nullptr ? own_team->abbr.c_str() : "";
    const std::string news = label + " " + link + " (" + abbreviation + ")" + tail;
    text_logs().add_line(news.c_str(), TXT_LEAGUE_NEWS, league.league_id);
    if (own_team == nullptr) return;
    const std::string team_news = label + " " + link + " was selected to the " + league.name.c_str() + " All-Star Game.";
    text_logs().add_line(team_news.c_str(), TXT_TEAM_NEWS, own_team->team_id);
}

}  // namespace

// The selections' texts, awards, logs and cards.
void announce_allstar_roster(LEAGUE& league, TEAM& allstars, int32_t team_index) {
    LEAGUE_SEASON_SERVICES& services = league_season_services();
    const bool logs = !text_logs().logs_suspended();
    log_selection_header(league, allstars, logs);
    league.allstar_selection_text[team_index].assign("");

    std::vector<PLAYER*> players;
    allstars.list_active_roster();
    for (int32_t i = 0; i < allstars.player_list.get_count(); ++i) {
        players.push_back(allstars.player_list.get_as<PLAYER>(i));
    }
    // Listed by position, then role, then name, in place of the order in which the roster was
    // picked. Players who agree in all three keep their roster order.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->position != b->position) return a->position < b->position;
        if (a->role != b->role) return a->role < b->role;
        return std::string(a->format_first_and_last_name()) < std::string(b->format_first_and_last_name());
    });
    // With one sub-league both teams come from it, so the award goes to index 0 for either team;
    // otherwise the team's index is also that of its sub-league.
    const int32_t sub_league = league.sub_leagues.get_count() == 1 ? 0 : team_index;
    const WORLD* world = lookups().world();
    const int32_t year = world != nullptr ? world->current_date.year : league.season_year;
    std::string selections;
    for (PLAYER* player : players) {
        services.add_allstar_award(*player, league, sub_league);
        const std::string label = position_label(*player);
        const std::string stats = statistics_text(*player, league.league_id);
        const TEAM* own_team = lookups().team(player->team_id);
        const std::string abbreviation = own_team != nullptr ? own_team->abbr.c_str() : "";
        selections +=
            label + " " + player->get_link_tag(true).c_str() + " (" + abbreviation + ") - " + stats + "\n";
        log_selection(league, label, player->build_html_link(), own_team, " - " + stats, logs);
        // Cards are limited to leagues without a parent league.
        if (league.parent_league_id == 0) services.create_bb_card(year, *player, "All-Star", "all_star");
    }
    league.allstar_selection_text[team_index].assign(selections.c_str());
}

// The rosters the user voted for, slot by slot: a player without a club stays on the roster (and active) but is
// given no award and no line.
void announce_voted_allstar_roster(LEAGUE& league, TEAM& allstars, int32_t team_index) {
    LEAGUE_SEASON_SERVICES& services = league_season_services();
    const bool logs = !text_logs().logs_suspended();
    log_selection_header(league, allstars, logs);
    const int32_t sub_league = league.sub_leagues.get_count() == 1 ? 0 : team_index;
    std::string selections;
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        const int32_t id = allstars.roster[i];
        if (id == 0) continue;
        // Copied before the player is looked up, which is why a player skipped just below still
        // has his active slot. Each id keeps its slot number, so gaps in the roster stay gaps.
        allstars.active_roster[i] = id;
        PLAYER* player = lookup_player(id);
        if (player == nullptr || player->team_id == 0) continue;
        const std::string label = position_label(*player);
        const TEAM* own_team = lookup_team(player->team_id);
        const std::string abbreviation = own_team != nullptr ? own_team->abbr.c_str() : "";
        services.add_allstar_award(*player, league, sub_league);
        selections += label + " " + player->get_link_tag(false).c_str() + " (" + abbreviation + ")\n";
        log_selection(league, label, player->build_html_link(), own_team, "", logs);
    }
    league.allstar_selection_text[team_index].assign(selections.c_str());
}

// Without the financial rules the budgets are left as they stand. With them, each team gets zero
// when scouting is off, computer-run teams get both a split and an amount, and human teams keep
// their own choice apart from the cap at the end.
void LEAGUE::set_scouting_budgets() {
    if (rules_financials == 0) return;
    const WORLD* world = lookups().world();
    const bool scouting = world != nullptr && world->scouting_system_enabled != 0;
    // International scouting needs both hidden players in the world and a foreigner limit other
    // than -1. Without a world, both this and scouting count as off.
    const bool international =
        world != nullptr && world->hidden_players_enabled != 0 && rules_foreigner_limit != -1;
    const int32_t average = rules_average_scouting_budget;
    LEAGUE_SEASON_SERVICES& services = league_season_services();
    PTRARRAY teams;
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM& team = *teams.get_as<TEAM>(i);
        FINANCIAL_BLOCK& money = team.finances;
        if (!scouting) {
            // Only the amount is zeroed; the percentages of the split stay as they were.
            money.scouting_budget = 0;
            continue;
        }
        const int32_t remaining = services.get_remaining_budget(team);
        if (team.human_team == 0) {
            // major, minor, amateur, international by the team's focus.
            int32_t shares[4] = {40, 20, 30, 10};
            // Each split adds up to 100. Focus 2 leans towards amateur and minor-league scouting,
            // focus 1 towards the majors, and other values keep the default.
            if (team.team_focus == 2) {
                shares[0] = 20, shares[1] = 25, shares[2] = 40, shares[3] = 15;
            } else if (team.team_focus == 1) {
                shares[0] = 60, shares[1] = 20, shares[2] = 15, shares[3] = 5;
            }
            if (!international) {
                // The international share moves to the amateurs so that the split still totals
                // 100: the default 40/20/30/10 becomes 40/20/40/0.
                shares[2] += shares[3];
                shares[3] = 0;
            }
            money.scouting_major = shares[0];
            money.scouting_minor = shares[1];
            money.scouting_amateur = shares[2];
            money.scouting_international = shares[3];
            // A quarter of the remaining budget, held between half and five times the league
            // average. With an average of 10 million, 60 million remaining gives 15 million, while
            // 12 million gives 3 million and is raised to 5 million.
            int32_t budget = std::clamp(remaining / 4, average / 2, average * 5);
            // Rounds down to a multiple of the step: 15,300,000 with a step of 500,000 becomes
            // 15,000,000. The test also avoids a remainder by zero. Rounding follows the clamp, so
            // the result can end slightly under the lower bound.
            if (money_round_step > 0) budget -= budget % money_round_step;
            money.scouting_budget = budget;
        }
        // In effect this is for human teams in the red, whose chosen amount is cut to half the
        // average. A computer-run team with a negative remainder was already brought down to that
        // figure or just under it.
        if (remaining < 0 && money.scouting_budget > average / 2) money.scouting_budget = average / 2;
    }
}

void LEAGUE::update_human_scouting_reports() {
    PTRARRAY teams;
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        // Computer-run teams are skipped.
        if (team->human_team != 0) update_scouting_reports(*team);
    }
}

// Builds both teams and stores their ids in the league, which the other All-Star methods use to
// find them. A league that cannot be split has its game switched off here, and a league with the
// game off gets no teams.
void LEAGUE::create_allstar_teams() {
    if (cannot_field_two_teams(*this)) allstar_game = 0;
    if (allstar_game == 0) return;
    const int32_t background[2] = {get_skin_colour_value("TEAM_COLOR_RED_1"),
                                   get_skin_colour_value("TEAM_COLOR_BLUE_1")};
    const int32_t text[2] = {get_skin_colour_value("TEAM_COLOR_BLACK"),
                             get_skin_colour_value("TEAM_COLOR_WHITE")};
    const bool two_sub_leagues = sub_leagues.get_count() == 2;
    const SUB_LEAGUE* first = get_sub_league(0);
    for (int32_t n = 0; n < 2; ++n) {
        auto* team = new TEAM(ZIRK_STRING(""), ZIRK_STRING(""), ZIRK_STRING(""));
        if (!league_season_services().add_team(team)) {
            // The team is still owned here when it could not be added, so it is deleted before the
            // return.
            delete team;
            error_msgbox("LEAGUE::create_allstar_teams - could not add team");
            return;
        }
        team->league_id = league_id;
        // Set only when each team stands for a sub-league of its own; in a single sub-league the
        // two teams share it.
        if (two_sub_leagues) team->sub_league_id = n;
        (n == 0 ? allstar_team_id0 : allstar_team_id1) = team->team_id;
        team->allstar_team = 1;
        team->level = league_level;
        ++team_level_changes();
        team->background_color = background[n];
        team->text_color = text[n];
        const std::string k = to_text(n + 1);
        team->nickname = "All-Stars";
        // The name comes from what the team represents: its sub-league, its division when there
        // are exactly two, or else plain "Team 1" and "Team 2". An empty sub-league or division
        // name falls back to a numbered one.
        if (two_sub_leagues) {
            const SUB_LEAGUE* sub_league = get_sub_league(n);
            team->name =
                sub_league->name.get_length() > 0 ? sub_league->name.c_str() : ("Subleague " + k).c_str();
            team->abbr = sub_league->abbr.get_length() > 0 ? sub_league->abbr.c_str() : ("SL" + k).c_str();
        } else if (first != nullptr && first->divisions.get_count() == 2) {
            const DIVISION* division = first->get_division(n);
            team->name =
                division->name.get_length() > 0 ? division->name.c_str() : ("Divisions " + k).c_str();
            team->abbr = ("AS" + k).c_str();
        } else {
            team->name = ("Team " + k).c_str();
            team->abbr = ("AS" + k).c_str();
        }
    }
}

// Empties the lists but keeps the teams and their ids, so the next selection can fill the same two
// teams again.
void LEAGUE::clear_allstar_rosters() {
    for (int32_t team_id : {allstar_team_id0, allstar_team_id1}) {
        TEAM* team = team_id != 0 ? lookups().team(team_id) : nullptr;
        if (team == nullptr) continue;
        // The players keep their own teams; the All-Star team only listed them.
        for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
            PLAYER* player = team->roster[i] != 0 ? lookups().player(team->roster[i]) : nullptr;
            if (player != nullptr) team->remove_player_from_lists(player, true, true);
            team->roster[i] = 0;
            team->active_roster[i] = 0;
            team->secondary_roster[i] = 0;
        }
    }
}

void LEAGUE::make_allstar_game_events() {
    if (allstar_team_id0 == 0 || allstar_team_id1 == 0) create_allstar_teams();
    // Still zero after the attempt to create the teams: there is no game to plan, so neither the
    // schedule nor the events are touched.
    if (allstar_team_id0 == 0) return;
    schedule_allstar_game();
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    // The old events go first, so that calling this again, for instance after a change of date,
    // replaces them and does not add a second set.
    world->delete_league_events(league_id, EVENT_ALL_STAR_GAME);
    world->delete_league_events(league_id, EVENT_ALL_STARS_ANNOUNCED);
    const std::string head = "League = " + std::string(name.c_str());
    add_to_log_file("make_allstar_game_events", (head + " - deleted all star game events").c_str(), false);
    // A copy, because subtract_days changes the date it is called on and the game's own date is
    // needed below. A game on 14 July is announced on 12 July.
    CALENDAR_DATE announced = allstar_date;
    announced.subtract_days(2);
    world->add_league_event(announced, EVENT_ALL_STARS_ANNOUNCED, league_id,
                            (to_text(season_year) + " All-Star Teams announced").c_str());
    world->add_league_event(allstar_date, EVENT_ALL_STAR_GAME, league_id,
                            (to_text(season_year) + " All-Star Game").c_str());
    add_to_log_file(
        "make_allstar_game_events",
        (head + " - created all star game events, allstar_date=" + date_to_string(allstar_date, 2).c_str())
            .c_str(),
        false);
}

void LEAGUE::schedule_allstar_game() {
    if (allstar_team_id0 == 0 || allstar_team_id1 == 0) create_allstar_teams();
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    // Looked up before the new game is added, while the earlier game is the only one this call can
    // find; its sides decide who is home next.
    SCHEDULED_GAME* previous = find_allstar_game(world->scheduled_games, league_id);
    if (cannot_field_two_teams(*this)) {
        allstar_game = 0;
        if (previous != nullptr) previous->deleted = 1;
        return;
    }
    int32_t home = allstar_team_id0;
    int32_t away = allstar_team_id1;
    // The sides swap with every rescheduling, also within one season. Without an earlier game the
    // year decides: in an even year the first team is at home, in an odd year the second.
    if (previous != nullptr) {
        home = previous->away_team;
        away = previous->home_team;
    } else if (season_year % 2 != 0) {
        std::swap(home, away);
    }
    // The host park: a park of the home side's sub-league, drawn.
    PTRARRAY candidates;
    // With one sub-league the draw covers all its teams, whichever half the home side represents.
    get_sub_league_teams(candidates, home == allstar_team_id1 && sub_leagues.get_count() == 2 ? 1 : 0);
    if (candidates.get_count() == 0) return;
    // The draw runs from 1 to n, hence the minus one for the list index. The empty list was turned
    // away above, so there is at least one team to draw.
    const TEAM* host = candidates.get_as<TEAM>(random_1_to_n(candidates.get_count()) - 1);
    TEAM* home_team = lookups().team(home);
    // The park is stored on the home All-Star team itself and not on the game.
    if (home_team != nullptr) home_team->park_id = host->park_id;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home;
    game->away_team = away;
    game->game_type = GT_ALLSTAR;
    game->day = static_cast<uint8_t>(allstar_date.day);
    game->month = static_cast<uint8_t>(allstar_date.month);
    game->year = static_cast<uint16_t>(allstar_date.year);
    game->time = LEAGUE_GAME_TIME;
    // The new game must not take the previous one's slot before it is found
    // again: flag the previous one only once the new game is in.
    if (!add_scheduled_game(world->scheduled_games, game)) return;
    // When the new game could not be added, the return above leaves the earlier one in force.
    if (previous != nullptr && previous != game) previous->deleted = 1;
}

// Works from the current season's statistics: each team's pool is gathered from the clubs, scored,
// picked, announced if asked for, and then prepared for the game. The picking must come before the
// other two, which work on the filled roster.
void LEAGUE::select_allstars(bool announce) {
    if (!team_exists(allstar_team_id0) || !team_exists(allstar_team_id1)) create_allstar_teams();
    if (cannot_field_two_teams(*this)) {
        allstar_game = 0;
        return;
    }
    std::vector<TEAM*> pools[2];
    if (sub_leagues.get_count() == 2) {
        for (int32_t s = 0; s < 2; ++s) {
            const SUB_LEAGUE* sub_league = get_sub_league(s);
            add_division_range(*this, s, 0, sub_league->divisions.get_count(), pools[s]);
        }
    } else if (const SUB_LEAGUE* first = get_sub_league(0); first != nullptr) {
        const int32_t count = first->divisions.get_count();
        // The first half of the divisions feeds one team and the rest the other: with 4 divisions,
        // 0 and 1 against 2 and 3. An odd count in a lone sub-league has already returned above.
        add_division_range(*this, 0, 0, count / 2, pools[0]);
        add_division_range(*this, 0, count / 2, count, pools[1]);
    }
    const int32_t team_ids[2] = {allstar_team_id0, allstar_team_id1};
    for (int32_t m = 0; m < 2; ++m) {
        TEAM* allstars = lookups().team(team_ids[m]);
        if (allstars == nullptr) continue;
        std::vector<CANDIDATE> candidates;
        for (TEAM* team : pools[m]) {
            // Candidates come from the active roster, so players a club holds elsewhere are not
            // considered.
            team->list_active_roster();
            for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
                PLAYER* player = team->player_list.get_as<PLAYER>(i);
                if (player == nullptr) continue;
                CANDIDATE c;
                c.player = player;
                c.position = player->position;
                c.pitcher = player->position == POSITION_PITCHER;
                if (c.pitcher) {
                    // The sum must run before the score and the games are read, since it refreshes
                    // the statistics that those lines use.
                    player->sum_season_pitching_stats(league_id, 0, 0, 1, -1);
                    c.score = pitcher_score(player->pitching_stats());
                    c.g = player->pitching_stats().g;
                    c.gs = player->pitching_stats().gs;
                } else {
                    player->sum_season_batting_stats(league_id, 0, 0, 1, -1);
                    c.score = batter_score(player->batting_stats());
                }
                candidates.push_back(c);
            }
        }
        pick_roster(*this, *allstars, candidates);
        if (announce) announce_allstar_roster(*this, *allstars, m);
        league_season_services().prepare_team_for_game(*allstars);
    }
}

void LEAGUE::record_allstar_result(int32_t winning_team_id) {
    // Stores which side won, 0 or 1, and not the team id. The winner is compared with the first
    // team alone, so any other id is recorded as 1.
    league_playoffs.allstar_winner = winning_team_id == allstar_team_id0 ? 0 : 1;
}
