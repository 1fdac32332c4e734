// The game's services: the owners' operations where they exist, stand-ins that work on the records as
// they are for the rest.
#include "simulation/game/game_services.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/position_ratings.h"
#include "model/player/starter_grade.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/prefetch.h"
#include "mytools/pending_notice.h"
#include "simulation/game/fielding_lines.h"
#include "simulation/game/game.h"

// Connects a running game to the players, teams, leagues and schedule around it. Much of it passes
// a request straight to the record that owns the operation; several calls have empty bodies or
// fixed answers and change nothing. Two questions keep memos in the service object, the played
// home games and the position ratings, and each memo is checked against the current records before
// it is used. The longest path is an injury report, which runs from the player's history to his
// team, the human manager's notice and the news.
PLAYER* GAME_SERVICES::find_player(int32_t player_id) { return lookups().player(player_id); }

namespace {

// The team's player list as built by one of its list builders.
void take_player_list(const TEAM& team, std::vector<PLAYER*>& players) {
    // The vector is emptied first and null entries are dropped, so callers get exactly the players
    // of the latest build and need no null checks.
    players.clear();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player != nullptr) players.push_back(player);
    }
}

}  // namespace

void GAME_SERVICES::list_active_roster(TEAM& team, std::vector<PLAYER*>& players) {
    // Both list builders leave their result in the same team.player_list, so it is copied out at
    // once, before another build can replace it.
    team.list_active_roster();
    take_player_list(team, players);
}

void GAME_SERVICES::list_reserve_players(TEAM& team, std::vector<PLAYER*>& players) {
    team.list_reserve_players();
    take_player_list(team, players);
}

bool GAME_SERVICES::computer_handles_roster(const TEAM& team) { return team.human_team == 0; }

bool GAME_SERVICES::repair_roster(TEAM&, LEAGUE&, int32_t) { return false; }

void GAME_SERVICES::arrange_game_roster(TEAM&) {}

namespace {

// Serves as the row width of the home-game memo. Types from 0 to GT_ALLSTAR get their own column;
// others are not remembered, as they would run into another team's row.
constexpr int32_t GAME_TYPES = GT_ALLSTAR + 1;

bool is_played_home_game(const SCHEDULED_GAME* game, const TEAM& team, int32_t game_type) {
    return game != nullptr && game->played && !game->deleted && game->home_team == team.team_id &&
           game->game_type == game_type && game->league_id == team.league_id;
}

}  // namespace

bool GAME_SERVICES::has_played_home_game(const TEAM& team, int32_t game_type) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return false;
    const PTRARRAY& games = world->scheduled_games;
    // The slot found for the team before, while its game still answers; a game of the day asks once the
    // team has long played at home.
    const bool memo = team.team_id >= 0 && game_type >= 0 && game_type < GAME_TYPES;
    // Team 2 with type 1 gets slot 2 * GAME_TYPES + 1. The stored index is only a hint: the game
    // there is tested again, and a failed test falls back to the full walk.
    const size_t key = memo ? static_cast<size_t>(team.team_id) * GAME_TYPES + static_cast<size_t>(game_type) : 0;
    if (memo && key < home_game_slots_.size() && home_game_slots_[key] >= 0 &&
        is_played_home_game(games.get_as<SCHEDULED_GAME>(home_game_slots_[key]), team, game_type)) {
        return true;
    }
    // The season's first games come first in the schedule: once the team has
    // played at home the walk ends early.
    for (int32_t i = 0; i < games.get_count(); ++i) {
        if (is_played_home_game(games.get_as<SCHEDULED_GAME>(i), team, game_type)) {
            if (memo) {
                if (key >= home_game_slots_.size()) home_game_slots_.resize(key + 1, -1);
                home_game_slots_[key] = i;
            }
            return true;
        }
    }
    // A negative answer is not stored, because a home game may be played later; until then each
    // question walks the whole schedule.
    return false;
}

int32_t GAME_SERVICES::get_player_payroll(TEAM& team) { return team.get_player_payroll(false, false); }

int32_t GAME_SERVICES::get_staff_payroll(TEAM& team) { return team.get_staff_payroll(); }

namespace {

// Player ids up to this keep their position ratings; a larger one (none in a world) has them worked out
// each time.
constexpr int32_t POSITION_RATINGS_KEPT_IDS = 1 << 20;

}  // namespace

// Works out a player's ratings at the positions once and reuses them while his fielding ratings
// and experience stay the same. No call is needed to drop a memo: a changed input gives another
// key, and the next question recomputes.
void GAME_SERVICES::rate_game_positions(const PLAYER& player, int16_t (&with_experience)[10],
                                        int16_t (&without_experience)[10]) {
    const FIELDING_RATINGS& fielding = player.ratings.true_ratings.fielding_ratings;
    const uint8_t(&experience)[10] = player.ratings.fielding_experience;
    // These ids bypass the table, which bounds its growth and keeps a negative id from becoming a
    // huge index. The limit itself, 1048576, is already outside.
    if (player.id <= 0 || player.id >= POSITION_RATINGS_KEPT_IDS) {
        ::rate_game_positions(fielding, experience, with_experience, without_experience);
        return;
    }
    // The key copies the ratings as raw bytes. Should the struct grow, the build stops here
    // instead of leaving a new field out of the key, which would let stale ratings pass as
    // current.
    static_assert(sizeof(FIELDING_RATINGS) == 9 && std::is_trivially_copyable_v<FIELDING_RATINGS>);
    // Bytes 0 to 8 take the ratings, 9 to 18 the experience, and 19 to 22 stay zero so that equal
    // inputs give equal keys. The 1 in byte 23 keeps a key from being three zero words, even for a
    // player with zeros throughout.
    uint8_t bytes[24] = {};
    std::memcpy(bytes, &fielding, 9);
    std::memcpy(bytes + 9, experience, 10);
    bytes[23] = 1;
    uint64_t key[3];
    std::memcpy(key, bytes, sizeof key);
    const size_t id = static_cast<size_t>(player.id);
    if (id >= position_ratings_.size()) position_ratings_.resize(id + 1);
    // The reference is taken after the resize, which may move the table.
    POSITION_RATINGS_MEMO& memo = position_ratings_[id];
    if (memo.key[0] != key[0] || memo.key[1] != key[1] || memo.key[2] != key[2]) {
        ::rate_game_positions(fielding, experience, memo.with_experience, memo.without_experience);
        std::memcpy(memo.key, key, sizeof key);
    }
    // Slot 0 is left as it is.
    std::memcpy(with_experience + 1, memo.with_experience + 1, 9 * sizeof(int16_t));
    std::memcpy(without_experience + 1, memo.without_experience + 1, 9 * sizeof(int16_t));
}

// Only a hint to load the memo early, with no effect on results. It does not grow the table, so a
// player not yet rated is passed over.
void GAME_SERVICES::ask_for_position_ratings(const PLAYER& player) const {
    const size_t id = static_cast<size_t>(player.id);
    if (player.id <= 0 || id >= position_ratings_.size()) return;
    // A memo may straddle two lines: both ends are asked for.
    const char* memo = reinterpret_cast<const char*>(&position_ratings_[id]);
    ask_for_line(memo);
    ask_for_line(memo + sizeof(POSITION_RATINGS_MEMO) - 1);
}

// Returned by value, so the caller's state is its own and does not depend on the local one used
// here.
FATIGUE_STATE GAME_SERVICES::get_fatigue_state(PLAYER& player, bool force_starter) {
    FATIGUE_STATE state;
    return player.get_fatigue_state(state, force_starter);
}

bool GAME_SERVICES::is_available(PLAYER& player, bool check_fatigue) {
    return player.is_available(check_fatigue);
}

int32_t GAME_SERVICES::get_morale(PLAYER& player) { return player.compute_morale(); }

void GAME_SERVICES::apply_morale_event(PLAYER& player, int32_t event_kind) {
    player.apply_morale_event(event_kind);
}

// Gives the overall stuff rating unchanged, with no adjustment for relief work.
int32_t GAME_SERVICES::compute_relief_stuff(PLAYER& player) {
    return player.ratings.true_ratings.pitching_ratings_overall.stuff;
}

int32_t GAME_SERVICES::get_starter_grade(PLAYER& player, const STARTER_GRADE_SCALE& scale) {
    return starter_grade(player, scale, false);
}

// started_game is set but not cleared here, so a later call with started false does not undo a
// start already marked. The pitcher's version keeps the same rule.
void GAME_SERVICES::enter_game_as_batter(PLAYER& player, const GAME_STATS_CONTEXT& game, bool started) {
    player.entered_game = 1;
    if (started) player.started_game = 1;
    player.enter_game_as_batter(game, started);
}

void GAME_SERVICES::enter_game_as_pitcher(PLAYER& player, const GAME_STATS_CONTEXT& game, bool started) {
    player.entered_game = 1;
    if (started) player.started_game = 1;
    player.enter_game_as_pitcher(game, started);
}

// Marks the player as having entered, but leaves started_game alone even when started is true.
void GAME_SERVICES::record_fielding_game(PLAYER& player, const GAME_STATS_CONTEXT& game, bool started) {
    player.entered_game = 1;
    player.record_fielding_game(game, started);
}

void GAME_SERVICES::add_batting_to_lines(PLAYER& player, const BASIC_BATTING_STATS& increments,
                                         const GAME_STATS_CONTEXT& game, const PLAYER* facing_pitcher) {
    // Stored before the increments are added, so the live part already names this pitcher during
    // the update. A null keeps the pitcher set earlier.
    if (facing_pitcher != nullptr) player.live_part().facing_pitcher = facing_pitcher;
    player.add_batting_to_lines(increments, game);
}

void GAME_SERVICES::add_pitching_to_lines(PLAYER& player, const BASIC_PITCHING_STATS& increments,
                                          const GAME_STATS_CONTEXT& game, bool batter_left) {
    player.add_pitching_to_lines(increments, game, batter_left);
}

void GAME_SERVICES::add_pitch_seen_to_lines(PLAYER& batter, const GAME_STATS_CONTEXT& game,
                                            const PLAYER* facing_pitcher, int32_t pitches) {
    if (facing_pitcher != nullptr) batter.live_part().facing_pitcher = facing_pitcher;
    batter.add_pitch_seen_to_lines(game, pitches);
}

void GAME_SERVICES::add_pitch_thrown_to_lines(PLAYER& pitcher, const GAME_STATS_CONTEXT& game, bool batter_left,
                                              int32_t pitches) {
    pitcher.add_pitch_thrown_to_lines(game, batter_left, pitches);
}

void GAME_SERVICES::add_out_pitched_to_lines(PLAYER& pitcher, const GAME_STATS_CONTEXT& game,
                                             bool batter_left) {
    pitcher.add_out_pitched_to_lines(game, batter_left);
}

// The two lines are independent: a player with just one of them still gets his credit there, and
// with neither the call does nothing.
void GAME_SERVICES::add_fielding_to_lines(PLAYER& player, const BASIC_FIELDING_STATS& increments) {
    PLAYER_GAME_LINES& lines = player.live_part().game_lines;
    if (lines.game_fielding != nullptr) add_fielding_line(*lines.game_fielding, increments);
    if (lines.fielding != nullptr) add_fielding_line(*lines.fielding, increments);
}

void GAME_SERVICES::add_fielding_outs_to_lines(PLAYER& player, int32_t outs) {
    PLAYER_GAME_LINES& lines = player.live_part().game_lines;
    if (lines.game_fielding != nullptr) add_fielding_outs(*lines.game_fielding, outs);
    if (lines.fielding != nullptr) add_fielding_outs(*lines.fielding, outs);
}

void GAME_SERVICES::add_batter_vs_pitcher(PLAYER& batter, int32_t pitcher_id, int32_t result,
                                          bool sacrifice) {
    batter.add_batter_vs_pitcher(pitcher_id, result, sacrifice);
}

void GAME_SERVICES::leave_game(PLAYER& player) { player.end_game(); }

void GAME_SERVICES::add_manager_result(TEAM& team, LEAGUE& league, bool won) {
    TEAM_HISTORY* histories[2] = {};
    const int32_t count = find_manager_histories(team, league, histories);
    for (int32_t i = 0; i < count; ++i) {
        TEAM_HISTORY& history = *histories[i];
        ++history.g;
        if (won) {
            ++history.w;
        } else {
            ++history.l;
        }
        // Worked out after the counts have moved: a win that makes it 5 of 8 gives 0.625. The cast
        // keeps the division from being done in integers.
        history.pct = history.g > 0 ? static_cast<double>(history.w) / history.g : 0.0;
    }
}

// Fills the array from the front and returns how many entries are valid. A computer team yields
// its coach's history; a human team yields the human's, plus the coach's if it has no parent team.
// Each branch adds at most one, so two places are enough, and a missing manager, coach or history
// is skipped.
int32_t GAME_SERVICES::find_manager_histories(TEAM& team, LEAGUE& league, TEAM_HISTORY* histories[2]) {
    int32_t count = 0;
    const bool human = team.human_team != 0 && team.human_id > 0;
    if (human) {
        HUMAN_MANAGER* manager = lookups().human_manager(team.human_id);
        TEAM_HISTORY* history =
            manager != nullptr ? manager->get_team_history(team.team_id, league.season_year, true) : nullptr;
        if (history != nullptr) histories[count++] = history;
    }
    if (!human || team.parent_team_id <= 0) {
        COACH* coach = team.staff[TEAM_STAFF_MANAGER] > 0 ? lookups().coach(team.staff[TEAM_STAFF_MANAGER]) : nullptr;
        TEAM_HISTORY* history =
            coach != nullptr ? coach->get_team_history(league.season_year, team.team_id, true) : nullptr;
        if (history != nullptr) histories[count++] = history;
    }
    return count;
}

// The id is not the position in the list, so it is searched for and the position is what goes to
// the league. An unknown id gives 1.0, the highest winning percentage there is.
double GAME_SERVICES::get_race_threshold(LEAGUE& league, int32_t sub_league_id) {
    for (int32_t index = 0; index < league.sub_leagues.get_count(); ++index) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(index);
        if (sub_league != nullptr && sub_league->id == sub_league_id)
            return league.get_wild_card_cutoff_pct(index);
    }
    return 1.0;
}

PLAYOFF_FIXTURE* GAME_SERVICES::find_playoff_series(LEAGUE& league, int32_t team_a, int32_t team_b) {
    return league.find_playoff_series(team_a, team_b);
}

bool GAME_SERVICES::record_playoff_result(LEAGUE& league, int32_t winner_id, int32_t loser_id) {
    return league.record_playoff_result(winner_id, loser_id);
}

void GAME_SERVICES::crown_champion(LEAGUE&, const SCHEDULED_GAME&, int32_t, const GAME*) {}

void GAME_SERVICES::report_game_feats(GAME&, bool) {}

void GAME_SERVICES::post_injury_news(PLAYER&, TEAM&, TEAM&, GAME&) {}

const INJURY* GAME_SERVICES::pick_random_injury(int32_t kind, int32_t days, bool career_ending) {
    // The player services know no career-ending pick: the world's services add it.
    if (career_ending) return nullptr;
    return player_services().pick_random_injury(kind, days);
}

void GAME_SERVICES::apply_injury_damage(PLAYER& player, bool severe) {
    player_services().apply_development_setback(player, severe, true);
}

namespace {

// The team page and its injury tab, opened by the manager's notice.
constexpr int32_t TEAM_PAGE = 3;
constexpr int32_t TEAM_PAGE_INJURIES = 5;

}  // namespace

// Expects the injury to be on the player already, since name, length and kind are read from him.
// Two texts grow side by side: one for the team's injury list, one for the player's history.
void GAME_SERVICES::report_in_game_injury(GAME& game, PLAYER& player, const char* subject_line) {
    const std::string name = player.get_injury_name().c_str();
    const std::string duration = get_duration_string(player.injury_left, false).c_str();
    std::string text = std::string(subject_line) + " The Diagnosis: " + name;
    std::string history = "Injured (" + name + "), ";
    // Day-to-day is tested first, so it decides the wording even if the career-ending mark is set
    // as well.
    if (player.injury_dtd_injury != 0) {
        text += ". This is a day-to-day injury expected to last " + duration + ".";
        history += "day-to-day for " + duration + ".";
    } else if (player.injury_career_ending != 0) {
        text += ". This is a CAREER ENDING injury!";
        history += "career-ending injury!";
    } else {
        text += ". He's expected to miss about " + duration + ".";
        history += "out for " + duration + ".";
    }
    // Written before the game is searched, so the player's history gets its line even when he is
    // not found there or his side has no team.
    player.add_history_line(history.c_str());

    const int16_t index = game.find_game_player(player.id);
    if (index == NO_GAME_PLAYER) return;
    const int32_t side = game.players[index].side;
    TEAM* team = game.sides[side].team;
    TEAM* opponent = game.sides[1 - side].team;
    if (team == nullptr) return;
    team->add_injury(text.c_str());

    HUMAN_MANAGER* manager = player_services().get_current_human_manager();
    // Either link is enough: the manager names this team, or the team names him by a nonzero
    // human_id.
    const bool his_team = manager != nullptr && (manager->team_id == team->team_id ||
                                                 (team->human_id != 0 && team->human_id == manager->id));
    if (his_team && game.quick_mode && !game.user_call_made && manager->on_vacation == 0) {
        const std::string who = std::string(player.get_full_name(false).c_str()) + " (" +
                                get_full_name(*team, true).c_str() + ")";
        std::string notice;
        // With a limit of 15 days, an injury of 20 raises a notice and one of 10 does not, while a
        // career-ending one passes at any length. Day-to-day injuries go by their effect instead:
        // 30 against a threshold of 25 is reported, 20 is not.
        if (player.injury_dtd_injury == 0 && manager->exit_on_injury != 0 &&
            (player.injury_left >= manager->injury_limit_days || player.injury_career_ending != 0)) {
            notice = who + " suffered an injury." +
                     (player.injury_career_ending != 0 ? std::string(" It's a career-ending injury!")
                                                       : " He is out for at least " + duration + ".");
        } else if (player.injury_dtd_injury != 0 && manager->exit_on_dtd_injury != 0 &&
                   player.dtd_injury_effect >= manager->dtd_drop_percent) {
            notice = who + " suffered a day-to-day injury with an effect of " +
                     std::to_string(player.dtd_injury_effect) + "%. Recovery is expected to take " +
                     duration + ".";
        }
        // The day's injuries of the club share one box on its injury tab.
        if (!notice.empty())
            add_to_pending_notice(notice.c_str(), TEAM_PAGE, TEAM_PAGE_INJURIES, team->team_id);
    }

    const int32_t talent = player.get_talent_class();
    const bool day_to_day = player.injury_dtd_injury != 0;
    // News needs an opponent and one of four grounds. Class 6 with 10 days out qualifies unless it
    // is day-to-day; class 7 qualifies even then, from 7 days on; class 5 with 60 days does not,
    // as it needs 120 days or a career-ending injury.
    if (opponent != nullptr && (player.injury_career_ending != 0 || player.injury_left >= 120 ||
                                (talent >= 6 && !day_to_day) || (talent >= 7 && player.injury_left >= 7))) {
        post_injury_news(player, *team, *opponent, game);
    }
}

// No player is made here: the answer is null whatever position is asked for, so a caller has to
// cope without one.
PLAYER* GAME_SERVICES::create_player_for_position(TEAM&, LEAGUE&, int32_t) { return nullptr; }

void GAME_SERVICES::release_replacement_players(TEAM&) {}

// Built on the first call and shared by everyone who asks, so its memos carry over from one game
// to the next.
GAME_SERVICES& default_game_services() {
    static GAME_SERVICES services;
    return services;
}

void GAME_SERVICES::report_suspension(PLAYER&, PLAYER*, int32_t, bool) {}

void GAME_SERVICES::record_allstar_result(LEAGUE& league, int32_t winning_team_id) {
    league.record_allstar_result(winning_team_id);
}
