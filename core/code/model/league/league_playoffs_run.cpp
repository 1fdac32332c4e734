// A league's playoff series: their games by home-and-away pattern, the result of each game, the rounds and
// the champion.
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_season_services.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"

namespace {


// One home-and-away pattern: 'H' a game at team_id1, 'L' at team_id0, each
// on its day counted from the day the series is made.
struct PATTERN {
    // One letter per game, and the terminating null ends the scheduling loop, so days needs an
    // entry for every letter. Shorter series leave the rest of days at 0.
    const char* sides;
    int32_t days[9];
};

// The pattern of a series length and pattern number.
const PATTERN& find_pattern(int32_t best_of, int32_t pattern) {
    static const PATTERN ONE = {"H", {1}};
    static const PATTERN THREE[] = {{"HHH", {1, 2, 3}}, {"LHH", {1, 3, 4}}, {"HLH", {1, 3, 5}}};
    static const PATTERN FIVE[] = {{"HHHHH", {1, 2, 3, 5, 6}},
                                   {"LHHHH", {1, 3, 4, 6, 7}},
                                   {"LLHHH", {1, 2, 4, 5, 6}},
                                   {"HHLLH", {1, 2, 4, 5, 7}},
                                   {"HLLHH", {1, 3, 4, 6, 7}}};
    static const PATTERN SEVEN[] = {{"HHHHHHH", {1, 2, 3, 5, 6, 7, 9}}, {"LLHHHHH", {1, 2, 4, 5, 6, 8, 9}},
                                    {"LLLHHHH", {1, 2, 3, 5, 6, 7, 9}}, {"HHLLLHH", {1, 2, 4, 5, 6, 8, 9}},
                                    {"HLLLHHH", {1, 3, 4, 5, 7, 8, 9}}, {"HHHLLLH", {1, 2, 3, 5, 6, 7, 9}},
                                    {"HHLLHLH", {1, 2, 4, 5, 7, 8, 10}}};
    static const PATTERN NINE[] = {
        {"HHHHHHHHH", {1, 2, 3, 5, 6, 7, 9, 10, 11}},  {"LLHHHHHHH", {1, 2, 4, 5, 6, 8, 9, 10, 12}},
        {"LLLLHHHHH", {1, 2, 3, 4, 6, 7, 8, 9, 11}},   {"HHHLLLLHH", {1, 2, 3, 5, 6, 7, 8, 10, 11}},
        {"HHHHLLLLH", {1, 2, 3, 4, 6, 7, 8, 9, 11}},   {"HHLLLHHLH", {1, 2, 4, 5, 6, 8, 9, 11, 12}},
        {"HHLLHHLLH", {1, 2, 4, 5, 7, 8, 10, 11, 13}}, {"HHLLLHHLL", {1, 2, 4, 5, 6, 8, 9, 11, 12}}};
    // An unknown pattern number falls back to a valid entry of its length, which keeps the index
    // inside the table. Length 1, like a length without a table, gets the single home game
    // whatever the pattern.
    switch (best_of) {
        case 3:
            return THREE[pattern >= 0 && pattern <= 2 ? pattern : 1];
        case 5:
            return FIVE[pattern >= 0 && pattern <= 4 ? pattern : 3];
        case 7:
            return SEVEN[pattern >= 0 && pattern <= 6 ? pattern : 3];
        case 9:
            return NINE[pattern >= 0 && pattern <= 6 ? pattern : 7];
        default:
            return ONE;
    }
}

// These are indexes into the tables of find_pattern and must be kept in step with them: length 3
// gives LHH, 5 HHLLH, 7 HHLLLHH and 9 HHLLHHLLH.
int16_t default_pattern(int32_t best_of) {
    switch (best_of) {
        case 3:
            return 1;
        case 5:
        case 7:
            return 3;
        case 9:
            return 6;
        default:
            return 0;
    }
}

bool is_series_length(int32_t best_of) {
    return best_of == 1 || best_of == 3 || best_of == 5 || best_of == 7 || best_of == 9;
}

void morale_event(int32_t team_id, int32_t event) {
    TEAM* team = lookups().team(team_id);
    if (team != nullptr) league_season_services().apply_morale_event_to_roster(*team, event);
}

}  // namespace

// Drops the series and the champion only; the current round and the games already on the schedule
// stay as they are.
void LEAGUE::clear_playoff_series() {
    playoff_fixtures.remove_all();
    league_playoffs.winner = 0;
}

void LEAGUE::add_playoff_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->away_team = away_team_id;
    game->home_team = home_team_id;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<uint16_t>(date.year);
    game->time = LEAGUE_GAME_TIME;
    game->game_type = GT_PLAYOFF;
    game->added_by_league = 1;
    add_scheduled_game(world->scheduled_games, game);
}

// Adds the series for the current round and schedules its full number of games at once, counted
// from today. team_id1 gets the home field. Games that turn out not to be needed are dropped later
// by remove_unplayed_series_games.
void LEAGUE::create_playoff_series(int32_t team_id0, int32_t team_id1) {
    LEAGUE_PLAYOFFS& p = league_playoffs;
    const int32_t round = p.round >= 0 && p.round < PLAYOFF_ROUND_COUNT ? p.round : 0;
    int32_t best_of = p.best_of[round];
    // A length of 4, for example, would get one scheduled game from find_pattern but need 3 wins.
    // Round 0 is then played over 5 games, later rounds over 7.
    if (!is_series_length(best_of)) {
        // A length the patterns do not know could never be decided.
        const int32_t fallback = round == 0 ? 5 : 7;
        add_to_log_file(
            "LEAGUE::create_playoff_series",
            ("League = " + std::string(name.c_str()) + " - series of " + std::to_string(best_of) +
             " games in round " + std::to_string(round + 1) + " played over " + std::to_string(fallback))
                .c_str(),
            false);
        best_of = fallback;
    }
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = team_id0;
    fixture->team_id1 = team_id1;
    fixture->round = static_cast<uint8_t>(round);
    fixture->best_of = static_cast<uint8_t>(best_of);
    playoff_fixtures.add(fixture);

    // Outside custom playoffs the stored pattern is overwritten each time, so a pattern set for
    // the round has effect only in custom mode.
    if (p.use_custom_playoffs == 0) p.round_home_pattern[round] = default_pattern(best_of);
    const PATTERN& pattern = find_pattern(best_of, p.round_home_pattern[round]);
    const WORLD* world = lookups().world();
    if (world == nullptr) return;
    for (int32_t g = 0; pattern.sides[g] != '\0'; ++g) {
        // The day is copied afresh for each game because the pattern's days count from today, not
        // from the previous game. For LHH made on June 1 the games fall on June 2, 4 and 5.
        CALENDAR_DATE day = world->current_date;
        day.add_days(pattern.days[g]);
        if (pattern.sides[g] == 'H') {
            add_playoff_game(day, team_id0, team_id1);
        } else {
            add_playoff_game(day, team_id1, team_id0);
        }
    }
}

// Flags games as deleted instead of taking them out of the list, so the loop index stays valid.
// Both home and away arrangements match, since a series changes venue.
void LEAGUE::remove_unplayed_series_games(int32_t team_id_a, int32_t team_id_b) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->league_id != league_id ||
            game->game_type != GT_PLAYOFF || game->played != 0) {
            continue;
        }
        if ((game->home_team == team_id_a && game->away_team == team_id_b) ||
            (game->home_team == team_id_b && game->away_team == team_id_a)) {
            game->deleted = 1;
        }
    }
}

// Credits one game to the open series of the two teams and closes it at a majority of wins.
// Returns false when they have no open series. The game just decided should already be marked
// played, because closing the series deletes every unplayed playoff game between the two.
bool LEAGUE::record_playoff_result(int32_t winning_team_id, int32_t losing_team_id) {
    // The open series of the two teams (a finished one of an earlier round
    // between them counts no more games).
    PLAYOFF_FIXTURE* fixture = nullptr;
    for (int32_t i = 0; i < playoff_fixtures.get_count(); ++i) {
        PLAYOFF_FIXTURE* f = playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (f == nullptr || f->finished != 0) continue;
        if ((f->team_id0 == winning_team_id && f->team_id1 == losing_team_id) ||
            (f->team_id0 == losing_team_id && f->team_id1 == winning_team_id)) {
            fixture = f;
            break;
        }
    }
    if (fixture == nullptr) return false;
    ++fixture->played;
    uint8_t& wins = fixture->team_id0 == winning_team_id ? fixture->result0 : fixture->result1;
    ++wins;
    // Integer division gives the majority: 4 wins for best of 7, 3 for best of 5, 1 for a single
    // game.
    if (wins >= fixture->best_of / 2 + 1) {
        fixture->finished = 1;
        fixture->winner = winning_team_id;
        remove_unplayed_series_games(fixture->team_id0, fixture->team_id1);
    }
    return true;
}

// Moves on once the current round is decided: it crowns the champion or pairs the winners for the
// next round. Returns false only while a series of the round has no winner.
bool LEAGUE::advance_playoffs() {
    LEAGUE_PLAYOFFS& p = league_playoffs;
    std::vector<int32_t> winners;
    bool round_has_series = false;
    for (int32_t i = 0; i < playoff_fixtures.get_count(); ++i) {
        const PLAYOFF_FIXTURE* f = playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (f == nullptr || f->round != p.round) continue;
        round_has_series = true;
        // This check runs through the whole round before anything is changed, so calling the
        // method during an unfinished round hands out no morale events.
        if (f->winner == 0) return false;
    }
    // A round without series has nothing to decide (the first round had
    // none, and the best record is champion already).
    if (!round_has_series) return true;
    for (int32_t i = 0; i < playoff_fixtures.get_count(); ++i) {
        const PLAYOFF_FIXTURE* f = playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (f == nullptr || f->round != p.round) continue;
        // Winners are collected in list order, and that order is the bracket: neighbours meet in
        // the next round.
        winners.push_back(f->winner);
        // A bye has team_id0 at 0, so its loser comes out as id 0; the null check in morale_event
        // covers an id without a team.
        morale_event(f->winner == f->team_id0 ? f->team_id1 : f->team_id0, MORALE_TEAM_ELIMINATED);
    }

    if (winners.size() == 1) {
        p.winner = winners[0];
        TEAM* champion = lookups().team(p.winner);
        if (champion != nullptr) {
            league_season_services().apply_morale_event_to_roster(*champion, MORALE_TEAM_CHAMPION);
            const int32_t round = p.round >= 0 && p.round < PLAYOFF_ROUND_COUNT ? p.round : 0;
            const std::string text = "Won the " + std::to_string(season_year) + " " + name.c_str() + " " +
                                     p.round_names[round].c_str() + " with the " +
                                     get_html_link(*champion, true).c_str() + "!";
            // The roster is listed first because the loop below reads player_list.
            champion->list_roster();
            for (int32_t i = 0; i < champion->player_list.get_count(); ++i) {
                PLAYER* player = champion->player_list.get_as<PLAYER>(i);
                if (player != nullptr) player->add_history_line(text.c_str());
            }
        }
        // The offseason events are created even if the champion's team cannot be looked up. The
        // round number does not advance in this branch, so a further call would run it again.
        create_offseason_events();
        return true;
    }

    // The round has to advance before the pairing, because create_playoff_series and the bye below
    // take their round number, and the former its series length, from it.
    ++p.round;
    const bool final_round = winners.size() == 2;
    const bool custom = p.use_custom_playoffs != 0;
    // Comparing i + 1 with the size leaves an odd last winner unpaired. Five winners give two
    // series and a bye, the next three give one series and a bye, and the last two meet in the
    // final.
    for (size_t i = 0; i + 1 < winners.size(); i += 2) {
        TEAM* first = lookups().team(winners[i]);
        TEAM* second = lookups().team(winners[i + 1]);
        if (first == nullptr || second == nullptr) continue;
        if (!custom) {
            morale_event(first->team_id, MORALE_TEAM_NEW_PLAYOFF_ROUND);
            morale_event(second->team_id, MORALE_TEAM_NEW_PLAYOFF_ROUND);
        }
        bool first_home = true;
        // Home field is settled by the first rule that fits: the All-Star result in the final,
        // list order in earlier custom rounds, a coin flip for equal records, and otherwise the
        // record.
        if (final_round && p.allstar_winner_homefield != 0) {
            first_home = p.allstar_winner == 0;
        } else if (custom && !final_round) {
            first_home = true;
        } else if (first->pct == second->pct && first->gb == second->gb) {
            first_home = random_coin_flip();
        } else {
            // One better figure is enough for the first team, so when percentage and games behind
            // disagree, the team listed first is at home.
            first_home = first->pct > second->pct || first->gb < second->gb;
        }
        TEAM* home = first_home ? first : second;
        TEAM* away = first_home ? second : first;
        // The away team goes first, as create_playoff_series gives the home field to its second
        // argument.
        create_playoff_series(away->team_id, home->team_id);
    }
    if (winners.size() % 2 != 0) {
        // The odd winner out goes through to the next round without a game.
        auto* bye = new PLAYOFF_FIXTURE;
        bye->team_id1 = winners.back();
        // The winner is set from the start so that the next advance_playoffs counts the bye as
        // decided, and the finished flag keeps record_playoff_result from crediting games to it.
        bye->winner = winners.back();
        bye->finished = 1;
        bye->round = static_cast<uint8_t>(p.round);
        playoff_fixtures.add(bye);
    }
    return true;
}
