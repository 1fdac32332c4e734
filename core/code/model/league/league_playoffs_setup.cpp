// A league's playoff layout, the tie-breakers at qualifying places, the choice and seeding of the qualifiers
// and the pairing of the first round.
#include <algorithm>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_season_services.h"
#include "model/player/player_morale_codes.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

using TEAM_LIST = std::vector<TEAM*>;

// The number of times n halves (integer division) before it is 1 or less.
int32_t halvings(int32_t n) {
    // Integer division makes this the rounded-down base-2 logarithm: 8 gives 3 (4, 2, 1) and 6
    // gives 2 (3, 1). Zero and 1 give 0.
    int32_t count = 0;
    while (n > 1) {
        n /= 2;
        ++count;
    }
    return count;
}

// Teams come in the division's slot order, which decides ties in the stable sorts and in
// best_by_record. Ids that resolve to no team are left out, so an index here need not equal the
// slot.
TEAM_LIST division_teams(const LEAGUE& league, int32_t sub_league_index, int32_t division_index) {
    TEAM_LIST list;
    const DIVISION* division = league.get_division(sub_league_index, division_index);
    for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
        TEAM* team = lookups().team(division->get_team_id(slot));
        if (team != nullptr) list.push_back(team);
    }
    return list;
}

int32_t division_count(const LEAGUE& league, int32_t sub_league_index) {
    const SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    return sub_league != nullptr ? sub_league->divisions.get_count() : 0;
}

// Equal keys keep the order in which the teams were collected, that is, division by division.
void sort_by_key(TEAM_LIST& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_sort_key(a, b, 0) < 0; });
}

// The team a stable sort by record would put first: the first of the list among those with the best record.
TEAM* best_by_record(const TEAM_LIST& list) {
    // min_element returns the first of several equal elements, so a tie goes to the team listed
    // earlier.
    auto best = std::min_element(list.begin(), list.end(), [](const TEAM* a, const TEAM* b) {
        return compare_teams_by_winning_pct(a, b, 0) < 0;
    });
    return best != list.end() ? *best : nullptr;
}

// The percentage in thousandths: .625 gives 625. Percentages that round to the same thousandth
// count as level when sorting by key.
int64_t percentage_key(const TEAM& team) { return round_to_int(1000.0 * team.pct); }

// One series of the first round; the team with the home field is team_id1.
struct PAIRING {
    TEAM* home = nullptr;
    TEAM* away = nullptr;
};

}  // namespace

// Derives the number of rounds and wild cards from the number of sub-leagues and divisions. Each
// sub-league halves its field down to one team, and the s - 1 in the formulas adds the rounds
// between sub-leagues.
void LEAGUE::setup_playoff_structure() {
    LEAGUE_PLAYOFFS& p = league_playoffs;
    const int32_t s = sub_leagues.get_count();
    // The first sub-league stands for all of them: its division count alone sets the layout.
    const int32_t d = division_count(*this, 0);
    if (d == 0) {
        // Nothing to qualify from.
        p.max_round = 0;
        p.num_wild_cards = 0;
        return;
    }
    // Drops the split season for division counts above 2 whose half, rounded down, is odd: 3, 6
    // and 7 lose it, 4, 5 and 8 keep it.
    if (d > 2 && (d / 2) % 2 != 0) p.split_season = 0;
    if (p.split_season != 0) {
        // Two half-season winners per division make 2 * d qualifiers. Two sub-leagues of two
        // divisions give 2 + 2 - 1 = 3 rounds.
        p.max_round = static_cast<int16_t>(s + halvings(2 * d) - 1);
        p.play_off_mode = 0;
        p.num_wild_cards = 0;
        return;
    }
    // Mode 0 lets division winners alone qualify, which needs a field that halves evenly. Four
    // divisions in two sub-leagues give 2 + 2 - 1 = 3 rounds; three divisions switch to mode 1.
    if (p.play_off_mode == 0) {
        // A single division would yield one qualifier and 0 rounds, so wild cards are brought in.
        if (s == 1 && d == 1) {
            p.play_off_mode = 1;
        } else if (d < 3 || is_power_of_two(d)) {
            p.max_round = static_cast<int16_t>(halvings(d) + s - 1);
        } else {
            p.play_off_mode = 1;
        }
    }
    // A separate test rather than an else, because the block above may just have switched the mode
    // to 1.
    if (p.play_off_mode == 1) {
        // Finds the smallest power of two strictly greater than d, so there is at least one wild
        // card: 3 divisions give 4 and one wild card, 4 divisions give 8 and four.
        int32_t power = 1;
        while (power <= d) power *= 2;
        p.num_wild_cards = static_cast<int16_t>(power - d);
        p.max_round = static_cast<int16_t>(s + halvings(power) - 1);
    } else {
        p.num_wild_cards = 0;
    }
}

// The order of the two ids does not matter. The first match in the list is returned, or null when
// the teams have no series.
PLAYOFF_FIXTURE* LEAGUE::find_playoff_series(int32_t team_id_a, int32_t team_id_b) const {
    for (int32_t i = 0; i < playoff_fixtures.get_count(); ++i) {
        PLAYOFF_FIXTURE* f = playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (f == nullptr) continue;
        if ((f->team_id0 == team_id_a && f->team_id1 == team_id_b) ||
            (f->team_id0 == team_id_b && f->team_id1 == team_id_a)) {
            return f;
        }
    }
    return nullptr;
}

// Places count from 1 in the games-behind order of a local list. A place outside the division
// gives null, which callers must handle.
TEAM* LEAGUE::get_division_team_at_place(int32_t sub_league_index, int32_t division_index,
                                         int32_t place) const {
    TEAM_LIST list = division_teams(*this, sub_league_index, division_index);
    sort_teams_by_games_behind(list);
    return place >= 1 && place <= static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(place - 1)]
                                                                    : nullptr;
}

// Ranks from 1 the teams whose place in their division is not marked in the custom grid. With
// places 1 and 2 marked, a five-team division contributes its last three teams.
TEAM* LEAGUE::get_wild_card_team(int32_t sub_league_index, int32_t rank) const {
    // The index goes straight into the grid, so it is checked against the grid's size first.
    if (sub_league_index < 0 || sub_league_index >= CUSTOM_GRID_BLOCKS) return nullptr;
    TEAM_LIST eligible;
    for (int32_t d = 0; d < division_count(*this, sub_league_index) && d < CUSTOM_GRID_ROWS; ++d) {
        TEAM_LIST list = division_teams(*this, sub_league_index, d);
        sort_teams_by_games_behind(list);
        for (size_t j = 0; j < list.size(); ++j) {
            // The bound on j must be tested first: places beyond the grid's width have no entry
            // and count as not qualified.
            const bool qualifies = j < static_cast<size_t>(CUSTOM_GRID_PLACES) &&
                                   league_playoffs.custom_qualifier_grid[sub_league_index][d][j] != 0;
            if (!qualifies) eligible.push_back(list[j]);
        }
    }
    sort_teams_by_record(eligible);
    return rank >= 1 && rank <= static_cast<int32_t>(eligible.size())
               ? eligible[static_cast<size_t>(rank - 1)]
               : nullptr;
}

// Seeds every team marked in the sub-league's block of the grid. Row r stands for division r, and
// the row just after the last division holds the wild cards, where column k means the wild card of
// rank k + 1.
TEAM* LEAGUE::get_playoff_seed(int32_t sub_league_index, int32_t seed) const {
    if (sub_league_index < 0 || sub_league_index >= CUSTOM_GRID_BLOCKS) return nullptr;
    // Capped one below the number of rows, so that the wild-card row still lies inside the grid.
    const int32_t divisions = std::min(division_count(*this, sub_league_index), CUSTOM_GRID_ROWS - 1);
    TEAM_LIST qualifiers;
    for (int32_t row = 0; row <= divisions; ++row) {
        for (int32_t place = 1; place <= CUSTOM_GRID_PLACES; ++place) {
            if (league_playoffs.custom_qualifier_grid[sub_league_index][row][place - 1] == 0) continue;
            TEAM* team = row == divisions ? get_wild_card_team(sub_league_index, place)
                                          : get_division_team_at_place(sub_league_index, row, place);
            // A mark that resolves to no team takes up no seed; the teams ranked after it move up.
            if (team != nullptr) qualifiers.push_back(team);
        }
    }
    // Seeding goes by record alone, so a wild card can be seeded above a division winner.
    sort_teams_by_record(qualifiers);
    return seed >= 1 && seed <= static_cast<int32_t>(qualifiers.size())
               ? qualifiers[static_cast<size_t>(seed - 1)]
               : nullptr;
}

// Counts marks across the whole grid, including blocks and rows that the league's present
// structure does not use.
int32_t LEAGUE::count_custom_qualifiers() const {
    int32_t count = 0;
    for (const auto& block : league_playoffs.custom_qualifier_grid) {
        for (const auto& row : block) {
            for (uint8_t entry : row) {
                if (entry != 0) ++count;
            }
        }
    }
    return count;
}

// Adds a regular-season game, flagged as added by the league, to the world's schedule. The away
// team comes before the home team in the arguments; without a loaded world nothing happens.
void LEAGUE::add_tie_breaker_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home_team_id;
    game->away_team = away_team_id;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<uint16_t>(date.year);
    game->time = LEAGUE_GAME_TIME;
    game->game_type = GT_REGULAR;
    game->added_by_league = 1;
    add_scheduled_game(world->scheduled_games, game);
}

// Stops at the first tie that needs settling and returns true, so one call schedules the games of
// a single tie. False means no game was added.
bool LEAGUE::schedule_tie_breakers() {
    if (playoffs_disabled != 0) return false;
    const CALENDAR_DATE now = world_today();
    const LEAGUE_PLAYOFFS& p = league_playoffs;
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        for (int32_t d = 0; d < division_count(*this, s); ++d) {
            TEAM_LIST list = division_teams(*this, s, d);
            sort_teams_by_record(list);
            if (p.split_season != 0) continue;
            size_t i = 0;
            // Moves i to the index of the last marked place in an unbroken run from the top:
            // places 1 to 3 marked give i = 2. Without a custom layout i stays 0, the division
            // winner.
            if (p.use_custom_playoffs != 0 && s < CUSTOM_GRID_BLOCKS && d < CUSTOM_GRID_ROWS) {
                while (i < 49 && p.custom_qualifier_grid[s][d][i + 1] != 0) ++i;
            }
            // Nobody stands below the last qualifying place, so there is no tie to break. This
            // also covers an empty division.
            if (i + 1 >= list.size()) continue;
            TEAM* last_in = list[i];
            TEAM* first_out = list[i + 1];
            if (last_in->l != first_out->l) continue;
            TEAM* third = list.size() > 2 && i + 2 < list.size() ? list[i + 2] : nullptr;
            if (third != nullptr && third->l == first_out->l) {
                // Three teams level: each meets the others, on three days.
                CALENDAR_DATE day = now;
                // The round robin gives first_out two home games, third one and last_in none. The
                // day is a local copy, so each step moves the next game one day on.
                add_tie_breaker_game(day, third->team_id, first_out->team_id);
                day.add_days(1);
                add_tie_breaker_game(day, last_in->team_id, first_out->team_id);
                day.add_days(1);
                add_tie_breaker_game(day, last_in->team_id, third->team_id);
                return true;
            }
            // The loser, charged one more loss, would miss the wild-card places.
            const double loser_pct = static_cast<double>(first_out->w) / (first_out->w + first_out->l + 1);
            if (get_wild_card_cutoff_pct(s) > loser_pct) {
                add_tie_breaker_game(now, last_in->team_id, first_out->team_id);
                return true;
            }
        }
        if (p.num_wild_cards > 0) {
            PTRARRAY race;
            get_wild_card_candidates(s, race);
            const int32_t places = p.num_wild_cards;
            // More candidates than places are needed before index places can be read. With two
            // wild cards, entries 1 and 2 are compared.
            if (race.get_count() > places) {
                const TEAM* last_in = race.get_as<TEAM>(places - 1);
                const TEAM* first_out = race.get_as<TEAM>(places);
                if (last_in->w == first_out->w) {
                    add_tie_breaker_game(now, last_in->team_id, first_out->team_id);
                    return true;
                }
            }
        }
    }
    return false;
}

// Equal records go to the team that get_teams lists first; a league without teams records winner
// 0. The winner is set before the off-season events are created.
void LEAGUE::crown_best_record_champion() {
    PTRARRAY all;
    get_teams(all);
    TEAM_LIST teams;
    for (int32_t i = 0; i < all.get_count(); ++i) teams.push_back(all.get_as<TEAM>(i));
    const TEAM* best = best_by_record(teams);
    league_playoffs.winner = best != nullptr ? best->team_id : 0;
    create_offseason_events();
}

// True while the loaded world holds a pending off-season event for this league.
bool LEAGUE::can_end_without_playoffs() const {
    const WORLD* world = lookups().world();
    return world != nullptr && world->has_pending_league_event(EVENT_OFFSEASON, league_id);
}

// Returns false when playoffs are disabled, when tie-breaker games were just added, or when a
// custom layout marks no qualifier. Otherwise it returns true, even if no series could be formed
// and a champion was named directly.
bool LEAGUE::setup_playoffs() {
    if (playoffs_disabled != 0) return false;
    // Must precede the resets below, so that a pending tie-breaker leaves the round, the series
    // and the trading deadline as they were.
    if (schedule_tie_breakers()) return false;
    LEAGUE_PLAYOFFS& p = league_playoffs;
    p.round = 0;
    clear_playoff_series();
    trading_deadline = 0;
    LEAGUE_SEASON_SERVICES& services = league_season_services();
    PTRARRAY all;
    get_teams(all);

    bool custom_done = false;
    if (p.use_custom_playoffs != 0) {
        const int32_t qualifiers = count_custom_qualifiers();
        if (qualifiers == 0) return false;
        // In this branch sort_key serves as a mark for teams that made the playoffs; old values
        // would keep teams from getting the missed-playoffs event.
        for (int32_t i = 0; i < all.get_count(); ++i) all.get_as<TEAM>(i)->sort_key = 0;
        update_standings();
        // Every slot is resolved before any series exists.
        std::vector<PAIRING> pairings;
        bool missing = false;
        // Two qualifiers fill one pairing, so 8 marks read 4 entries of the table, which also
        // limits the loop.
        for (int32_t k = 0; k < qualifiers / 2 && k < CUSTOM_PAIRING_GROUPS && !missing; ++k) {
            TEAM* slot_team[2] = {nullptr, nullptr};
            for (int32_t side = 0; side < 2; ++side) {
                const PLAYOFF_PAIRING_ENTRY& entry = p.custom_pairing_table[k][0][side];
                // In mode 0 an entry names a wild-card rank or a division place, and a nonzero
                // rank takes precedence. In other modes it names a seed.
                if (p.round_matchup_mode[0] == 0) {
                    slot_team[side] =
                        entry.wild_card_rank != 0
                            ? get_wild_card_team(entry.sub_league, entry.wild_card_rank)
                            : get_division_team_at_place(entry.sub_league, entry.division, entry.place);
                } else {
                    slot_team[side] = get_playoff_seed(entry.sub_league, entry.seed);
                }
                if (slot_team[side] == nullptr) missing = true;
            }
            if (missing) break;
            TEAM* a = slot_team[0];
            TEAM* b = slot_team[1];
            // Side b gets the home field only with a better percentage and no worse place. At .590
            // in place 2 against .560 in place 1, a stays at home; equal percentages also favour
            // a.
            const bool b_home = b->pct > a->pct && !(b->pos > a->pos);
            pairings.push_back(b_home ? PAIRING{b, a} : PAIRING{a, b});
        }
        if (missing) {
            // The custom layout does not fit the league: the standard one takes over.
            setup_playoff_structure();
            // With the flag cleared and custom_done still false, control goes on to the standard
            // branch below.
            p.use_custom_playoffs = 0;
        } else {
            for (const PAIRING& pairing : pairings) {
                create_playoff_series(pairing.away->team_id, pairing.home->team_id);
                for (TEAM* team : {pairing.home, pairing.away}) {
                    services.apply_morale_event_to_roster(*team, MORALE_TEAM_MADE_PLAYOFFS);
                    team->sort_key = 1;
                }
            }
            for (int32_t i = 0; i < all.get_count(); ++i) {
                TEAM* team = all.get_as<TEAM>(i);
                if (team->sort_key == 0) services.apply_morale_event_to_roster(*team, MORALE_TEAM_MISSED_PLAYOFFS);
            }
            custom_done = true;
        }
    }

    if (!custom_done) {
        std::vector<TEAM_LIST> qualifiers(static_cast<size_t>(sub_leagues.get_count()));
        for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
            TEAM_LIST& list = qualifiers[static_cast<size_t>(s)];
            for (int32_t d = 0; d < division_count(*this, s); ++d) {
                TEAM_LIST teams = division_teams(*this, s, d);
                if (p.split_season == 0) {
                    TEAM* winner = best_by_record(teams);
                    if (winner == nullptr) continue;
                    // Adding 1000 keeps division winners in a band apart from wild cards: a .580
                    // winner gets 1580, a .620 wild card 620.
                    winner->sort_key = 1000 + percentage_key(*winner);
                    list.push_back(winner);
                } else {
                    TEAM* first_half = get_half_season_winner(s, d, 1);
                    TEAM* second_half = get_half_season_winner(s, d, 2);
                    // A team that won both halves takes one berth, and the other goes to the best
                    // record among the rest of its division. In a one-team division that leaves
                    // null, which the loop below skips.
                    if (second_half != nullptr && second_half == first_half) {
                        TEAM_LIST others;
                        for (TEAM* team : teams) {
                            if (team != first_half) others.push_back(team);
                        }
                        second_half = best_by_record(others);
                    }
                    for (TEAM* team : {first_half, second_half}) {
                        if (team == nullptr) continue;
                        team->sort_key = 1000 + percentage_key(*team);
                        list.push_back(team);
                    }
                }
            }
            if (p.num_wild_cards > 0) {
                TEAM_LIST pool;
                for (int32_t d = 0; d < division_count(*this, s); ++d) {
                    TEAM_LIST teams = division_teams(*this, s, d);
                    sort_teams_by_record(teams);
                    // Starting at 1 skips the division winner. This relies on the record sort
                    // putting first the same team that best_by_record chose; otherwise a team
                    // could enter the list twice.
                    for (size_t k = 1; k < teams.size(); ++k) pool.push_back(teams[k]);
                }
                sort_teams_by_record(pool);
                for (size_t k = 0; k < pool.size() && k < static_cast<size_t>(p.num_wild_cards); ++k) {
                    pool[k]->sort_key = percentage_key(*pool[k]);
                    list.push_back(pool[k]);
                }
            }
            sort_by_key(list);
        }
        // The keys have done their work in the seeding sort and are now reused as the qualified
        // mark, so this reset must come after that sort.
        for (int32_t i = 0; i < all.get_count(); ++i) all.get_as<TEAM>(i)->sort_key = 0;
        for (const TEAM_LIST& list : qualifiers) {
            for (TEAM* team : list) {
                services.apply_morale_event_to_roster(*team, MORALE_TEAM_MADE_PLAYOFFS);
                team->sort_key = 1;
            }
        }
        for (int32_t i = 0; i < all.get_count(); ++i) {
            TEAM* team = all.get_as<TEAM>(i);
            if (team->sort_key == 0) services.apply_morale_event_to_roster(*team, MORALE_TEAM_MISSED_PLAYOFFS);
        }

        if (qualifiers.size() >= 2 && qualifiers[0].size() == 1 && qualifiers[1].size() == 1) {
            // The two sub-league champions meet at once.
            p.max_round = 1;
            TEAM* first = qualifiers[0][0];
            TEAM* second = qualifiers[1][0];
            // The coin is flipped only for equal percentages, so no random draw is used otherwise.
            const bool first_home = first->pct != second->pct ? first->pct > second->pct : random_coin_flip();
            TEAM* home = first_home ? first : second;
            create_playoff_series((home == first ? second : first)->team_id, home->team_id);
        } else {
            for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
                // A copy, so the record sort below leaves the seeding in qualifiers unchanged.
                TEAM_LIST list = qualifiers[static_cast<size_t>(s)];
                // With a single wild card among four teams the seeding is redone by record, which
                // lets the wild card rank above division winners.
                if (p.num_wild_cards == 1 && list.size() == 4) {
                    sort_teams_by_record(list);
                    auto division_of = [&](const TEAM* team) {
                        return get_team_division_index(s, team->team_id);
                    };
                    // Normally first meets fourth and second meets third. If either pair shares a
                    // division, first meets third and second meets fourth instead; as one wild
                    // card shares a division with one winner, the swap separates them.
                    const bool avoid = division_of(list[0]) == division_of(list[3]) ||
                                       division_of(list[1]) == division_of(list[2]);
                    create_playoff_series(list[avoid ? 2 : 3]->team_id, list[0]->team_id);
                    create_playoff_series(list[avoid ? 3 : 2]->team_id, list[1]->team_id);
                } else {
                    const size_t n = list.size();
                    // Pairs best with worst, the better seed at home: eight teams give 1-8, 2-7,
                    // 3-6 and 4-5.
                    for (size_t k = 0; k < n / 2; ++k)
                        create_playoff_series(list[n - 1 - k]->team_id, list[k]->team_id);
                }
            }
        }
    }

    if (playoff_fixtures.get_count() == 0) {
        // Nobody to play: the best record takes the title, as without playoffs.
        crown_best_record_champion();
    }
    return true;
}
