// The new year's player pass (the scouting association's re-rating, the counters, the nation pools and
// the yearly clean-ups) and the retirements of players and coaches.
#include <cmath>
#include <memory>
#include <string>

#include "database/database.h"
#include "development/coach_generator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/retirement_year.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"
#include "zirk/game_random.h"

namespace {

// Serves both as the scout id on the association's reports and as the team argument when a
// player's shown ratings are set from them.
constexpr int32_t ASSOCIATION_SCOUT = -1;
constexpr int32_t PROGRESS_EVERY = 50;
constexpr uint8_t POSITION_PITCHER_CODE = 1;
constexpr uint8_t ROLE_STARTER = 11;
// The ages at which a former player may become a coach.
constexpr int32_t FIRST_COACH_AGE = 40;
// Both bounds are inclusive: a former player of 40 or 54 is a candidate, one of 39 or 55 is not.
constexpr int32_t LAST_COACH_AGE = 54;

// A pitcher whose role is 11 to 13 is named by that role, which doubles as an index into the
// table: position 1 with role 12 gives "MR", while position 1 with role 0 stays "P". Codes outside
// 1 to 13 fall back to "-", so the table is never read out of bounds.
const char* position_text(const PLAYER& player) {
    static const char* const texts[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    int32_t code = player.position == POSITION_PITCHER_CODE && player.role >= 11 && player.role <= 13
                       ? player.role
                       : player.position;
    return code >= 1 && code <= 13 ? texts[code] : texts[0];
}

// An owner (of a club, or by profession) never retires.
bool is_owner(const COACH& coach) {
    return coach.occupation == STAFF_SLOT_OWNER || coach.position == COACH_OCCUPATION_OWNER;
}

// R(x): x rounded half away from zero.
int32_t rounded(double x) { return static_cast<int32_t>(std::lround(x)); }

// The league retires its players as history did (a historical league with
// the setting); before this year its history is complete.
constexpr int32_t COMPLETE_HISTORY_BEFORE = 2008;
bool retires_by_history(const LEAGUE* league) {
    return league != nullptr && league->retire_by_history != 0 && league->historical_league != 0;
}
// The comparison is strict: season 2007 still counts as complete history and 2008 does not, even
// with both historical settings on. A null league gives false, so callers may pass one.
bool complete_history(const LEAGUE* league) {
    return retires_by_history(league) && league->season_year < COMPLETE_HISTORY_BEFORE;
}

// The cast truncates before the test, so a draw of 16383 gives 49 and passes while 16384 gives 50
// and fails. The two helpers below work alike; for one in four, 8191 still truncates to 0 and 8192
// gives 1.
bool coin() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 100) < 50; }
bool one_in_four() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 4) == 0; }
bool one_in_three() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 3) == 0; }

// Reads the shown ratings, so show_ratings_for_team must have run for the player first; otherwise
// the line would report the ratings he showed before. Pitchers and all other players get different
// sets of three ratings.
std::string history_line(const PLAYER& player) {
    const RATING_SET& shown = player.ratings.shown_ratings;
    const int32_t actual = rating_scales[RATING_SCALE_ACTUAL];
    const int32_t potential = rating_scales[RATING_SCALE_POTENTIAL];
    // Builds one entry with the current value first and the potential in brackets. The closing
    // bracket comes from the end argument, which is why it also carries the separator, or the full
    // stop after the last entry.
    const auto pair = [actual, potential](const char* label, int32_t now, int32_t later, const char* end) {
        return std::string(label) + UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(now), actual) +
               " (" + UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(later), potential) + end;
    };
    std::string line = "ZSB scouting updated ratings (potential): ";
    if (player.position == POSITION_PITCHER_CODE) {
        const PITCHING_RATINGS& now = shown.pitching_ratings_overall;
        const PITCHING_RATINGS& later = shown.pitching_ratings_talent;
        line += pair("Stuff: ", now.stuff, later.stuff, "); ");
        line += pair("Movement: ", now.movement, later.movement, "); ");
        line += pair("Control: ", now.control, later.control, ").");
    } else {
        const BATTING_RATINGS& now = shown.batting_ratings_overall;
        const BATTING_RATINGS& later = shown.batting_ratings_talent;
        line += pair("Contact: ", now.contact, later.contact, "); ");
        line += pair("Power: ", now.power, later.power, "); ");
        line += pair("Eye: ", now.eye, later.eye, ").");
    }
    return line;
}

}  // namespace

// Order matters here: the reports and counters are brought up to date first, then players retire,
// then coaches. The player pass tests the raised experience, and a player it retires can already
// be a coaching candidate in the coach pass.
void WORLD_DAY::scouting_association_update() {
    WORLD& world = *world_;
    DATABASE_COLLECTION& players = database_.active_players;
    ui_services().show_progress_dialog("Please wait...", "ZSB Scouting Players",
                                       players.get_count() / PROGRESS_EVERY, false);
    // Players generated during the pass stand behind this mark and are not
    // replaced again in it (a visible new player of a pool would otherwise be
    // replaced for ever).
    const int32_t first_generated = players.get_count();
    // Kept in scope until the method returns, so it is in place for all the report lookups and
    // additions of the loop.
    const ASSOCIATION_REPORTS_INDEXED reports(database_);
    // The count is read afresh at each step, so players generated on the way and added to the list
    // are rated and counted too; they are merely not replaced again.
    for (int32_t i = 0; i < players.get_count(); ++i) {
        if (i % PROGRESS_EVERY == 0) ui_services().step_progress_dialog();
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (player->hidden == 0) {
            SCOUTING_REPORT* report = database_.find_scouting_report(ASSOCIATION_SCOUT, player->id);
            if (report != nullptr) {
                report->save_to_player_history(false, record_scouting_services());
            } else {
                auto* made = new SCOUTING_REPORT;
                made->player_id = player->id;
                made->scout_id = ASSOCIATION_SCOUT;
                database_.add_scouting_report(made);
                // The report is fetched back from the database instead of being used through the
                // pointer just handed over, and it is evaluated only if the lookup finds it.
                report = database_.find_scouting_report(ASSOCIATION_SCOUT, player->id);
                if (report != nullptr)
                    report->evaluate(player->id, ASSOCIATION_SCOUT, false, record_scouting_services());
            }
            // Must come before the history line below, which prints the shown ratings.
            player->show_ratings_for_team(ASSOCIATION_SCOUT);
            player->team_changed = 1;
            text_logs().add_line(history_line(*player).c_str(), TXT_PLAYER_HISTORY, player->id);
        }
        // Must precede the reset of the days below. A player with 40 service days gains one year
        // and then starts again from 0; one with no days gains none, though his experience still
        // rises.
        if (player->pro_service_days_this_year > 0) ++player->pro_service_years;
        ++player->experience;
        player->pro_service_days_this_year = 0;
        // A visible player no longer belongs in a nation's pool. Where his id is found and
        // removed, that nation gets a newly generated player, so the pool keeps its size.
        if (player->hidden == 0 && i < first_generated) {
            for (int32_t n = 0; n < world.nations.get_count(); ++n) {
                NATION* nation = world.nations.get_as<NATION>(n);
                if (nation != nullptr && nation->remove_player_id(player->id))
                    nation->add_generated_player(database_);
            }
        }
    }
    ui_services().close_progress_dialog();
    services_.delete_old_messages(database_);
    // League id 0 selects those whom no league's own pass covers: free agents and hidden players
    // of 30 or more here, coaches without a club in the next call. A league's season end runs both
    // passes with its own id.
    process_retirements(0);
    process_coach_retirements(0);
    if (world.player_pictures_for != 0 && world.player_picture_update_mode == 2)
        services_.update_player_pictures(-1, false);
}

// --- Retirements -----------------------------------------------------------------------------

bool WORLD_DAY::decides_to_retire(PLAYER& player, int32_t league_id, LEAGUE* league) {
    const int32_t year = world_->current_date.year;
    const int32_t age = player.age;
    // A league that follows its complete history: a player of it retires when
    // history shows no later season of his and plays on while it does.
    const bool follows_history = complete_history(league);
    const bool plays_in_league = league != nullptr && player.league_id == league->league_id && player.hidden == 0;
    const bool later_line = follows_history && services_.has_line_after(player, league->season_year);
    if (plays_in_league && follows_history && !later_line) return true;
    if (player.injury_career_ending != 0) return true;
    // Ranks above the planned retirement below: while his real career goes on, a player under 45
    // stays even if he had planned to stop. A career-ending injury has already been answered
    // above.
    if (follows_history && age < 45 && later_line) return false;
    if (player.retirement_planned != 0) return true;
    // Reached in a historical league when neither a career-ending injury nor a plan has settled
    // it, also for seasons from 2008 on: nobody under 45 retires through the tests that follow.
    if (retires_by_history(league) && age < 45) return false;
    const int32_t last_played = services_.last_season_played(player);
    const bool historical = league != nullptr && league->historical_league != 0;
    // In 2010 a free agent who last played in 2008 retires, and one who last played in 2009 does
    // not yet. The lower bound of 1 leaves out players with no season on record, and an injured
    // player is given more time.
    if (player.free_agent != 0 && last_played >= 1 && last_played < year - 1 &&
        player.injury_is_injured == 0 && !historical) {
        return true;
    }
    LEAGUE* organisation_league = nullptr;
    const int32_t organisation =
        player.organization_id != 0 ? player.organization_id : player.last_organization_id;
    if (const TEAM* team = database_.get_team(organisation))
        organisation_league = database_.get_league(team->league_id);
    // Without an organisation's league there is no reference value to compare with, so age
    // decides: one coin at 27 and 28, a second at 29 and 30 (about three in four retire), and
    // certainty from 31.
    if (organisation_league == nullptr) {
        if (last_played >= 1 && last_played < year - 1 && player.injury_is_injured == 0) return true;
        if (age >= 27 && coin()) return true;
        if (age >= 29 && coin()) return true;
        return age >= 31;
    }
    LEAGUE& o = *organisation_league;
    const LEAGUE* own_league =
        database_.get_league(player.league_id != 0 ? player.league_id : player.last_league_id);
    // Stricter than the idle test above, since it measures against the league's season: with
    // season 2010, a last season of 2009 is already enough.
    if (player.free_agent != 0 && last_played >= 1 && own_league != nullptr &&
        last_played < own_league->season_year && player.injury_is_injured == 0 &&
        own_league->historical_league == 0) {
        return true;
    }
    // The cast drops the fraction, so a performance of 0.9 becomes 0 and counts as below 1 in the
    // tests further down.
    const int32_t perf = static_cast<int32_t>(services_.season_performance(player, o.season_year));
    int32_t level = 0;
    const TEAM* own_team = database_.get_team(player.team_id != 0 ? player.team_id : player.last_team_id);
    if (own_team != nullptr) {
        const LEAGUE* team_league = database_.get_league(own_team->league_id);
        // A former club lends its level only if it plays in the league being processed; a current
        // club always does. Otherwise the level stays 0, which switches off both level-based tests
        // below.
        if (team_league != nullptr &&
            (team_league->league_id == league_id || player.team_id == own_team->team_id))
            level = team_league->league_level;
    }
    bool retires = false;
    if (perf < 1) {
        const bool old_for_level = (level == 6 && age >= 26) || (level == 5 && age >= 27) ||
                                   (level == 4 && age >= 29) || (level == 3 && age >= 31);
        // No draw is made here: an odd positive number stored with the player decides, so
        // repeating the test gives the same answer while that number is unchanged.
        if (old_for_level && player.personal_number_a > 0 && player.personal_number_a % 2 == 1)
            retires = true;
    }
    const int32_t reference = services_.position_reference_value(o, player);
    const int32_t overall = player.values.overall_value;
    // With a reference value of 60 the limit is 48, so a veteran rated 47 goes and one rated 48
    // stays. A running major league contract protects him from this test.
    if (!retires && level >= 2 && level <= 6 && age >= 33 && player.mlb_service_years >= 10 &&
        !(player.contract.is_major != 0 && player.contract.years > 0) && overall < rounded(0.8 * reference)) {
        retires = true;
    }
    // These retirements return before the milestone check at the end, so a player close to a
    // milestone is not held back from them.
    if (retires) return true;
    // Free agents of 35 or more are settled here and never reach the season or milestone tests.
    // With a reference value of 50 the limit is 35: a rating of 34 retires him, otherwise he goes
    // on until 45.
    if (player.free_agent != 0 && age >= 35) {
        if (overall < rounded(0.7 * reference)) return true;
        return age >= 45;
    }
    // A player still good enough, or under 35, is judged on his season only from 40 on, and
    // mildly: a season with very few games is not held against him.
    if (age < 35 || overall >= rounded(0.8 * reference)) {
        if (age >= 40) {
            const bool pitcher = player.position == POSITION_PITCHER_CODE;
            retires = services_.poor_season(player, o, pitcher ? 1.5 : 0.0, false);
        }
    } else if (services_.qualifies_for_hall_of_fame(player, o)) {
        retires = true;
    } else {
        // The harsher form for a declining player: fewer than 6 games already counts as a poor
        // season. The margin of 2.0 applies to a pitcher's earned run average; other players are
        // compared by batting average.
        retires = services_.poor_season(player, o, 2.0, true);
    }
    if (!retires && perf < 1) {
        // The chances add up with age: one in four from 38 to 41, and from 42 about five in eight,
        // as the coin is tossed for those the first draw spared.
        if (age >= 38 && one_in_four()) retires = true;
        if (!retires && age >= 42 && coin()) retires = true;
    }
    // A player just short of a milestone plays on: 290 wins, 2900 hits or 480 home runs cancel the
    // decision. The last line overrides this from age 45.
    if (retires) {
        int32_t wins = 0;
        int32_t hits = 0;
        int32_t home_runs = 0;
        services_.career_milestone_totals(player, o, wins, hits, home_runs);
        const bool pitcher = player.position == POSITION_PITCHER_CODE;
        if (pitcher && wins >= 285 && wins <= 299) retires = false;
        if (!pitcher && ((hits >= 2850 && hits <= 2999) || (home_runs >= 470 && home_runs <= 499)))
            retires = false;
    }
    return retires || age >= 45;
}

// The reference is dangling once delete_player has run, so callers must not touch the player
// afterwards.
void WORLD_DAY::remove_player_altogether(PLAYER& player, bool count_and_replace) {
    // Copied because the nation pools are searched after the player has been deleted.
    const int32_t id = player.id;
    // Deleting him drops his history (queued lines and file) and his face.
    DATABASE_COLLECTION& active = database_.active_players;
    // His pointer leaves the active list before he is deleted, so the list never holds a dead one.
    // Running backwards keeps the indexes still to be visited valid when an entry is removed.
    for (int32_t i = active.get_count() - 1; i >= 0; --i)
        if (active.get(i) == &player) active.remove_at(i);
    database_.delete_player(&player);
    if (!count_and_replace) return;
    --database_.retirement_counts[1];
    for (int32_t n = 0; n < world_->nations.get_count(); ++n) {
        NATION* nation = world_->nations.get_as<NATION>(n);
        if (nation != nullptr && nation->remove_player_id(id)) nation->add_generated_player(database_);
    }
}

// Club, name and Hall of Fame result are gathered while he is still on his club, then he is
// released, marked retired and taken off the active list. Two paths delete him outright, so after
// the call the caller may compare his address but not use him.
bool WORLD_DAY::retire_player(PLAYER& player, int32_t league_id, LEAGUE* league) {
    // A hidden player leaves no history line, transaction or note: he is deleted, and a nation
    // that had him in its pool gets a new player.
    if (player.hidden != 0) {
        remove_player_altogether(player, true);
        return true;
    }
    text_logs().add_line("Retired from professional baseball.", TXT_PLAYER_HISTORY, player.id);
    set_player_retirement_year(player, world_->current_date.year);
    if (player.position == POSITION_PITCHER_CODE) {
        // A pitcher who started at least half his games is remembered as a starter.
        player.sum_career_pitching_stats(0, STATS_SPLIT_OVERALL, 0, 0);
        const PITCHING_STATS& career = player.pitching_stats();
        // The text built below shows this role: 20 starts in 40 games satisfy the test, so he is
        // announced as "SP" whatever his role was. Without any games his role stays.
        if (career.g > 0 && 2 * career.gs >= career.g) player.role = ROLE_STARTER;
    }
    const bool inducted = induct_at_retirement(player, league);
    player.clear_injury();
    ++database_.retirement_counts[league_id != 0 ? 0 : 1];
    TEAM* team = database_.get_team(player.team_id);
    const std::string name = std::string(position_text(player)) + " " + player.get_html_link_text().c_str();
    if (team != nullptr) {
        team->add_transaction((name + " retires.").c_str(), true, true);
        // The notes gather per club across the whole pass; process_retirements turns them into one
        // letter per club at its end.
        std::string& notes = retirement_notes_[team->team_id];
        notes += std::string(position_text(player)) + " " + player.get_link_tag(true).c_str();
        if (inducted) notes += " (Hall of Fame Inductee)";
        if (team->parent_team_id == 0) notes += "\n" + services_.career_summary(player) + "\n";
        notes += "\n";
        if (TEAM* parent = database_.get_team(team->parent_team_id)) {
            parent->remove_player_from_lists(&player, true, true);
            const std::string parent_text = name + " (" +
                                            get_league_level_string(team->level, false).c_str() + " " +
                                            get_html_link(*team, true).c_str() + ") retires.";
            parent->add_transaction(parent_text.c_str(), true, false);
        }
        // Off the club's lists, without offers or events.
        team->make_player_free_agent(player, false, false);
    } else {
        if (player.last_league_id != 0 && database_.get_league(player.last_league_id) != nullptr)
            text_logs().add_line((name + " retires.").c_str(), TXT_LEAGUE_TRANSACTIONS,
                                 player.last_league_id);
        player.make_free_agent();
        player.void_contract_offers();
        player.clear_events();
    }
    player.retired = 1;
    player.settle_retirement();
    player.team_changed = 1;
    // Comes last because it deletes the player; the transactions and notes written above remain.
    if (world_->delete_never_major_retirees != 0 && !services_.played_in_major_league(player)) {
        remove_player_altogether(player, false);
        return true;
    }
    DATABASE_COLLECTION& active = database_.active_players;
    for (int32_t i = active.get_count() - 1; i >= 0; --i)
        if (active.get(i) == &player) active.remove_at(i);
    return true;
}

// Returns whether any league took him in, which adds the remark to the club's note. If his own
// league inducts him, the others are not asked.
bool WORLD_DAY::induct_at_retirement(PLAYER& player, LEAGUE* league) {
    // His own league's Hall of Fame first; failing that, every league's that holds him worthy.
    if (league != nullptr && league->has_hall_of_fame() &&
        services_.qualifies_for_hall_of_fame(player, *league)) {
        league->induct_into_hall_of_fame(player);
        return true;
    }
    bool inducted = false;
    for (int32_t i = 0; i < world_->leagues.get_count(); ++i) {
        LEAGUE* other = world_->leagues.get_as<LEAGUE>(i);
        if (other == nullptr || other == league || other->deleted != 0 || !other->has_hall_of_fame())
            continue;
        if (!services_.qualifies_for_hall_of_fame(player, *other)) continue;
        other->induct_into_hall_of_fame(player);
        inducted = true;
    }
    return inducted;
}

// Runs in three steps: retire players and gather the notes, send the notes to clubs run by a human
// or whose parent club is, then let the clubs repair their rosters.
void WORLD_DAY::process_retirements(int32_t league_id) {
    LEAGUE* league = database_.get_league(league_id);
    retirement_notes_.clear();
    DATABASE_COLLECTION& players = database_.active_players;
    // The index is not advanced here because retiring a player shortens the list under the loop;
    // the last line of the body decides whether to step on.
    for (int32_t i = 0; i < players.get_count();) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0) {
            ++i;
            continue;
        }
        // A career-ending injury skips the exclusions below, so a contract or lack of experience
        // does not shield him.
        bool considered = player->injury_career_ending != 0;
        if (!considered) {
            if (league_id != 0) {
                const LEAGUE* own = database_.get_league(player->league_id);
                considered =
                    player->league_id == league_id || (own != nullptr && own->parent_league_id == league_id);
            } else {
                considered = player->free_agent != 0 || (player->hidden != 0 && player->age >= 30);
            }
            if (player->draft_eligible != 0) considered = false;
            if (player->contract.is_major != 0 && player->contract.years > 0 && player->age < 45)
                considered = false;
            if (player->experience < 2 && player->hidden == 0 && player->age < 40) considered = false;
        }
        // Lifts the exclusions above for a league that follows its history: there a
        // draft-eligible, contracted or inexperienced player can retire too.
        if (complete_history(league)) considered = true;
        // A player of the league whose history goes on is left alone.
        const LEAGUE* top = league;
        // A child league is judged by its parent's history settings and season year.
        if (league != nullptr && league->parent_league_id != 0) {
            const LEAGUE* parent = database_.get_league(league->parent_league_id);
            if (parent != nullptr) top = parent;
        }
        if (considered && league != nullptr && player->league_id == league_id && player->hidden == 0 &&
            complete_history(top) && services_.has_line_after(*player, top->season_year)) {
            considered = false;
        }
        // If a retired hidden player at index 7 is replaced by a generated one, the count is
        // unchanged but index 7 now holds the next player. Comparing the pointer as well keeps
        // that player from being skipped.
        const int32_t before = players.get_count();
        if (considered && decides_to_retire(*player, league_id, league))
            retire_player(*player, league_id, league);
        // A player who left the active list leaves his index to the next.
        if (players.get_count() >= before && players.get_as<PLAYER>(i) == player) ++i;
    }
    for (const auto& [team_id, notes] : retirement_notes_) {
        TEAM* team = database_.get_team(team_id);
        if (team == nullptr || notes.empty()) continue;
        const TEAM* parent = database_.get_team(team->parent_team_id);
        if (team->human_team != 0 || (parent != nullptr && parent->human_team != 0))
            services_.send_retirement_summary(*team, notes);
    }
    // Once for all clubs after the loop, when the places left by the retired are known.
    run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
}

// Fills a shared list that is valid for one coach pass: process_coach_retirements calls this at
// its start and empties the list at its end.
void WORLD_DAY::collect_coach_candidates() {
    PTRARRAY& candidates = coach_candidates();
    candidates.remove_all();
    for (int32_t i = 0; i < database_.players.get_count(); ++i) {
        PLAYER* player = database_.players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired == 0 || player->turned_coach != 0)
            continue;
        // The age is refreshed before the range test, which would otherwise use whatever age was
        // last stored.
        player->update_age();
        if (player->age >= FIRST_COACH_AGE && player->age <= LAST_COACH_AGE) candidates.add(player);
    }
}

void WORLD_DAY::process_coach_retirements(int32_t league_id) {
    WORLD& world = *world_;
    // The former players who may turn coach, while the pass finds successors.
    collect_coach_candidates();
    // Taken before the loop because the loop itself creates new coaches.
    const int32_t count = database_.coaches.get_count();
    for (int32_t i = 0; i < count; ++i) {
        COACH* coach = database_.coaches.get_as<COACH>(i);
        if (coach == nullptr || coach->retired != 0 || coach->deleted != 0 || is_owner(*coach)) continue;
        bool considered = false;
        if (league_id != 0) {
            const LEAGUE* own = database_.get_league(coach->league_id);
            considered =
                coach->league_id == league_id || (own != nullptr && own->parent_league_id == league_id);
            // A coach of a league who has an extension agreed stays on; one without a league is
            // not protected by it.
            if (coach->league_id != 0 && coach->contract_extension_salary > 0) considered = false;
        } else {
            considered = coach->team_id == 0;
        }
        if (!considered) continue;
        const int32_t age = coach->age;
        bool retires = false;
        // Each older bracket gets a further draw, so the chances are about 25 percent from 61 to
        // 65, 50 from 66 to 70 and 75 from 71 to 75. From 76 retirement is certain.
        if (age > 60 && one_in_four()) retires = true;
        if (!retires && age > 65 && one_in_three()) retires = true;
        if (!retires && age > 70 && coin()) retires = true;
        if (age > 75) retires = true;
        if (!retires) continue;
        coach->clear_contract_offers();
        // Kept in a local because the log text and the choice of successor use the job he held,
        // the latter after he has been released and retired.
        const int32_t job = coach->position;
        TEAM* team = database_.get_team(coach->team_id);
        // Scouts are logged under the scouting system's switch, all other jobs under the coaching
        // system's.
        const bool logged = (job == COACH_OCCUPATION_SCOUT && world.scouting_system_enabled != 0) ||
                            (job != COACH_OCCUPATION_SCOUT && world.coaching_system_enabled != 0);
        const std::string text = std::string(get_coach_role_string(job, true).c_str()) + " " +
                                 coach->get_full_name(false).c_str() + " retires.";
        if (team != nullptr) {
            const TEAM* parent = database_.get_team(team->parent_team_id);
            if (world.coaching_system_enabled != 0 &&
                (team->human_team != 0 || (parent != nullptr && parent->human_team != 0))) {
                services_.send_staff_retirement_message(*team, *coach);
            }
            // His job is open: the club's staff pass fills it.
            team->release_coach(*coach, false);
            if (logged) team->add_transaction(text.c_str(), true, true);
        } else if (logged && coach->last_league_id != 0 && database_.get_league(coach->last_league_id) != nullptr) {
            text_logs().add_line(text.c_str(), TXT_LEAGUE_TRANSACTIONS, coach->last_league_id);
        }
        coach->retire();
        coach->occupation = 0;
        // A coach who never worked for a club leaves no trace.
        if (coach->team_histories().get_count() == 0) {
            coach->deleted = 1;
            coach->delete_face();
        }
        // The successor's league is the one being processed, else the coach's last one, else the
        // top league, else the first in the world's list.
        LEAGUE* replacement_league = database_.get_league(league_id);
        if (replacement_league == nullptr) replacement_league = database_.get_league(coach->last_league_id);
        if (replacement_league == nullptr) replacement_league = database_.get_top_league();
        if (replacement_league == nullptr) replacement_league = world.leagues.get_as<LEAGUE>(0);
        // Without any league no replacement is made.
        if (replacement_league == nullptr) continue;
        // Three successors in four may be former players; a team trainer never is.
        const bool former_player =
            static_cast<int32_t>(zirk_rand() / 32767.0 * 4) != 0 && job != COACH_OCCUPATION_TEAM_TRAINER;
        services_.create_replacement_coach(database_, *replacement_league, job, former_player);
    }
    coach_candidates().remove_all();
}
