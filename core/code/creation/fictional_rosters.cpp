// Fictional rosters and staff of a new world's teams.
#include "creation/fictional_rosters.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "creation/team_cities.h"
#include "creation/team_staff.h"
#include "database/database.h"
#include "development/coach_generator.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/scouting/scouting_tasks.h"
#include "model/team/team.h"
#include "model/team/team_scouting_refresh.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "simulation/day/day_services.h"

namespace {

// Fills the teams of a whole world, or of one league, with generated players and staff. Both entry
// points ask direct_placement whether a team's players go straight onto it and gets_players
// whether the league is given any, then run generate_template and hire_staff team by team and
// unemployed_coaches once per league. Players who are not placed stay in the database without a
// team, and release_roster_to_draft empties the rosters of a top league that starts with an
// inaugural draft. League averages and the roster routine follow once the teams are filled. The
// flag filling_with_fictional_players stays up for the whole run.
constexpr int32_t POOL_GROUPS[6][2] = {{6, 0}, {5, 1}, {3, 0}, {2, 1}, {3, 0}, {2, 1}};  // count, pitcher group

// The random creation mode of a core roster player: 2, else 1, else 0.
int32_t core_mode() {
    // With even draws, mode 2 comes up in 6 of 9 cases, mode 1 in 2 of 9 and mode 0 in 1 of 9,
    // because the second draw is made just when the first gave 1.
    if (random_1_to_n(3) != 1) return 2;
    return random_1_to_n(3) != 1 ? 1 : 0;
}

// A league whose limit is 0 has none set and counts as 25, so the fill-up loop still has a target
// to reach.
int32_t roster_limit(const LEAGUE& league) {
    return league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit : 25;
}

// Null is accepted and answers false, so direct_placement can pass a parent league that does not
// exist or was not found.
bool starts_with_inaugural_draft(const LEAGUE* league) { return league != nullptr && league->start_fantasy_draft != 0; }

// One generated player of the league; on the team when direct.
PLAYER* generate(DATABASE& database, LEAGUE& league, TEAM* team, int32_t request, int32_t mode, bool low_band) {
    // The player belongs to the database from add_player on, which is why the unique_ptr is
    // released first. When no player could be made nothing is added anywhere, and callers must
    // expect the null.
    std::unique_ptr<PLAYER> made = create_random_player(request, database, mode, &league, nullptr, low_band, false, false);
    if (!made) return nullptr;
    PLAYER* player = made.release();
    database.add_player(player);
    if (team != nullptr) team->place_player_on_team(*player);
    return player;
}

// The template's rows for one team; mode -1 draws the core mode per player.
int32_t generate_template(DATABASE& database, LEAGUE& league, TEAM& team, bool direct, int32_t k, int32_t core,
                          int32_t fill_mode, bool fill_low_band, bool dh) {
    TEAM* target = direct ? &team : nullptr;
    // Only the middle relievers are taken from the counts; the other rows are written out below. A
    // change to a row here must be repeated in roster_template_counts, or its position_players and
    // fill_ups no longer describe what is generated.
    const ROSTER_TEMPLATE_COUNTS counts = roster_template_counts(league, dh, k);
    int32_t made = 0;
    const auto row = [&](int32_t count, auto request) {
        for (int32_t i = 0; i < count; ++i) {
            // The position is drawn before the mode, so swapping the two lines would give
            // different players for the same sequence of random numbers.
            const int32_t position = request();
            const int32_t mode = core < 0 ? core_mode() : core;
            if (generate(database, league, target, position, mode, false) != nullptr) ++made;
        }
    };
    row(6 * k, [] { return 11; });
    row(counts.middle_relievers, [] { return 12; });
    row(k, [] { return 13; });
    row(2 * k, [] { return 2; });
    for (int32_t position = 3; position <= 6; ++position) row(k, [position] { return position; });
    // Extra infielders at positions 4 to 6: two per copy, three with a designated hitter. The
    // other drawn row below gives two extra outfielders at positions 7 to 9.
    row(k * ((dh ? 1 : 0) + 2), [] { return 3 + random_1_to_n(3); });
    for (int32_t position = 7; position <= 9; ++position) row(k, [position] { return position; });
    row(2 * k, [] { return 6 + random_1_to_n(3); });
    const int32_t limit = roster_limit(league) * k;
    // Failed creations are not counted in made, so the fill-ups at positions 2 to 9 also replace
    // them. The limit never cuts the rows above: a template larger than the limit just gets no
    // fill-ups. The break is needed because a creation that keeps failing would otherwise loop
    // forever.
    while (made < limit) {
        if (generate(database, league, target, 1 + random_1_to_n(8), fill_mode, fill_low_band) == nullptr) break;
        ++made;
    }
    return made;
}

void make_draft_eligible(PLAYER& player, int32_t league_id) {
    player.draft_eligible = 1;
    player.draft_league_id = league_id;
}

// The ids are copied before the first removal, because remove_player_from_lists changes the roster
// that is being walked. Each player loses his team and his contract before he is marked for the
// draft of league_id; ids without a player are passed over.
void release_roster_to_draft(DATABASE& database, TEAM& team, int32_t league_id) {
    std::vector<int32_t> ids;
    for (int32_t id : team.roster)
        if (id != 0) ids.push_back(id);
    for (int32_t id : ids) {
        PLAYER* player = database.get_player(id);
        if (player == nullptr) continue;
        team.remove_player_from_lists(player, true, true);
        player->make_free_agent();
        player->contract = PLAYER_CONTRACT();
        make_draft_eligible(*player, league_id);
    }
}

void unemployed_coaches(DATABASE& database, LEAGUE& league, int32_t team_count) {
    const auto add = [&](int32_t job) {
        if (std::unique_ptr<COACH> coach = create_random_coach(database, job, &league, false, true, nullptr))
            database.add_coach(coach.release());
    };
    // One round for every four teams and one more, so even a league without teams gets a round.
    // Thirty teams make 30 / 4 + 1 = 8 rounds: 56 coaches in a top league at seven a round, 24 in
    // an affiliated one at three.
    for (int32_t round = 0; round < team_count / 4 + 1; ++round) {
        add(COACH_JOB_MANAGER);
        if (league.parent_league_id == 0) {
            add(COACH_JOB_MANAGER);
            add(COACH_JOB_GENERAL_MANAGER);
            add(COACH_JOB_TRAINER);
            add(COACH_JOB_SCOUT);
        }
        add(COACH_JOB_HITTING_COACH);
        add(COACH_JOB_PITCHING_COACH);
    }
}

// The jobs left to chance (an affiliate's manager, a top team's general manager) get their coach in any
// case: when the job stays open he stays in the database without a team.
void hire_staff(DATABASE& database, TEAM& team) {
    const bool has_parent = team.parent_team_id != 0;
    // A team without a parent hires its manager whenever one could be made; an affiliate does so
    // in three of four draws.
    if (COACH* manager = make_unhired_coach(database, team, COACH_JOB_MANAGER, has_parent);
        manager != nullptr && (!has_parent || random_1_to_n(4) != 1))
        hire_coach_at_demand(database, team, *manager, STAFF_SLOT_MANAGER);
    if (!has_parent) {
        hire_new_coach(database, team, COACH_JOB_MANAGER, STAFF_SLOT_BENCH_COACH, false);
        // The coach is made and the chance drawn before human_team is looked at, so a human team
        // uses up the same draw and still leaves a general manager in the pool. It just never gets
        // him hired here.
        if (COACH* general_manager = make_unhired_coach(database, team, COACH_JOB_GENERAL_MANAGER, false);
            general_manager != nullptr && random_1_to_n(4) != 1 && team.human_team == 0)
            hire_coach_at_demand(database, team, *general_manager, STAFF_SLOT_GENERAL_MANAGER);
        hire_new_coach(database, team, COACH_JOB_TRAINER, STAFF_SLOT_TEAM_TRAINER, false);
        hire_new_coach(database, team, COACH_JOB_SCOUT, STAFF_SLOT_SCOUTING_DIRECTOR, false);
    }
    hire_new_coach(database, team, COACH_JOB_HITTING_COACH, STAFF_SLOT_HITTING_COACH, has_parent);
    hire_new_coach(database, team, COACH_JOB_PITCHING_COACH, STAFF_SLOT_PITCHING_COACH, has_parent);
}

// Moves a player younger than 26 to a birth year 27 to 30 years back, so that the free pool of a
// league without an inaugural draft is not full of prospects. In 2024 a draw of 1 gives 1997; born
// in August and seen in March he is 26, after his birthday 27. Players of 26 and older keep their
// dates.
void rebase_pool_player_age(DATABASE& database, PLAYER& player) {
    if (player.age >= 26 || database.world == nullptr) return;
    const CALENDAR_DATE& today = database.world->current_date;
    const int32_t year = std::max(0, today.year - (26 + random_1_to_n(4)));
    CALENDAR_DATE birth = player.date_of_birth;
    const int32_t day = birth.day > get_days_in_month(year, birth.month) ? 0 : birth.day;
    birth.set_date(birth.month, year, day);
    player.date_of_birth = birth;
    if (birth.day == 0 || birth.month == 0 || birth.year == 0) {
        player.age = 0;
        return;
    }
    int32_t age = today.year - birth.year;
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
    player.age = static_cast<int16_t>(age);
}

// Two cases answer false and leave the players to an inaugural draft: a team without a parent in a
// top league that starts with such a draft, and an affiliate whose parent league starts with one.
// A parentless team in an affiliated league is filled directly. With feeder_always a feeder
// league's team is filled directly whatever the drafts say.
bool direct_placement(DATABASE& database, const LEAGUE& league, const TEAM& team, bool feeder_always) {
    const LEAGUE* parent_league = league.parent_league_id != 0 ? database.get_league(league.parent_league_id) : nullptr;
    const bool has_parent_team = team.parent_team_id != 0;
    if (feeder_always && league.feeding_league_id != 0) return true;
    if (!starts_with_inaugural_draft(&league) && !has_parent_team) return true;
    if (has_parent_team && !starts_with_inaugural_draft(parent_league)) return true;
    return league.parent_league_id != 0 && !has_parent_team;
}

// A historical league, a taken-over league and any league directly below a taken-over one get no
// template players here. A league below a historical parent gets them unless that parent allows
// ghost players.
bool gets_players(DATABASE& database, const LEAGUE& league) {
    LEAGUE* top = league.parent_league_id != 0 ? database.get_league(league.parent_league_id) : nullptr;
    const LEAGUE& o = top != nullptr ? *top : league;
    if (league.historical_league != 0 || league.was_wexo6 != 0 || o.was_wexo6 != 0) return false;
    return &o == &league || o.historical_league == 0 || o.allow_ghost_players == 0;
}

// A league taken over from the previous format brings its own players; the leagues below it get one weak
// generated player a team (made at three tenths of the top league's batting and pitching creation
// modifiers) unless it plays with incomplete rosters, and with an inaugural draft every roster player of
// the organisation goes to the top league's draft pool.
void give_imported_leagues_players(DATABASE& database) {
    WORLD& world = *database.world;
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE* g = world.leagues.get_as<LEAGUE>(l);
        if (g == nullptr) continue;
        LEAGUE* b = g->parent_league_id != 0 ? database.get_league(g->parent_league_id) : g;
        // Passes over top leagues, affiliates whose parent is not found and those whose parent was
        // not taken over. The taken-over top leagues have their own loop further down.
        if (b == nullptr || b == g || b->was_wexo6 == 0) continue;
        double* const modifiers[] = {&b->player_creation_modifier_contact, &b->player_creation_modifier_gap,
                                     &b->player_creation_modifier_power,   &b->player_creation_modifier_eye,
                                     &b->player_creation_modifier_stuff,   &b->player_creation_modifier_movement,
                                     &b->player_creation_modifier_control};
        double kept[7];
        for (size_t m = 0; m < 7; ++m) {
            kept[m] = *modifiers[m];
            *modifiers[m] *= 0.3;
        }
        for (TEAM* team : league_teams(database, *g)) {
            if (b->allow_ghost_players == 0) add_generated_player(database, *team, 0);
            if (starts_with_inaugural_draft(b)) release_roster_to_draft(database, *team, b->league_id);
        }
        // The saved values go back before the next league is handled. Two affiliates can share one
        // parent, and without this the second would be generated at 0.3 x 0.3 = 0.09 of the
        // parent's modifiers.
        for (size_t m = 0; m < 7; ++m) *modifiers[m] = kept[m];
    }
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE* b = world.leagues.get_as<LEAGUE>(l);
        if (b == nullptr || b->was_wexo6 == 0 || b->parent_league_id != 0 || !starts_with_inaugural_draft(b)) continue;
        for (TEAM* team : league_teams(database, *b)) release_roster_to_draft(database, *team, b->league_id);
    }
}

}  // namespace

// Negative ai_use_of_relievers and positive ai_pitcher_stamina each take middle relievers away,
// and a designated hitter swaps one for a position player. With both settings 0, k 1 and no
// designated hitter the rows are 6 + 5 + 1 + 13 = 25, so a limit of 25 leaves no fill-ups. With -1
// and 1 there are 3 middle relievers, 23 in the rows and 2 fill-ups.
ROSTER_TEMPLATE_COUNTS roster_template_counts(const LEAGUE& league, bool designated_hitter, int32_t k) {
    const int32_t u = league.ai_use_of_relievers + 2;
    const int32_t s = league.ai_pitcher_stamina;
    const int32_t d = designated_hitter ? 1 : 0;
    const int32_t f = (u < 2 ? 2 - u : 0) + (s > 0 ? s : 0);
    ROSTER_TEMPLATE_COUNTS counts;
    counts.starters = 6 * k;
    counts.middle_relievers = std::max(0, k * (5 - f - d));
    counts.closers = k;
    counts.position_players = k * (2 + 4 + (d + 2) + 3 + 2);
    const int32_t rows = counts.starters + counts.middle_relievers + counts.closers + counts.position_players;
    counts.fill_ups = std::max(0, roster_limit(league) * k - rows);
    return counts;
}

void generate_fictional_teams(DATABASE& database) {
    if (database.world == nullptr) return;
    database.filling_with_fictional_players = 1;
    WORLD& world = *database.world;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Generating Fictional Teams", database.teams.get_count(), false);
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE* b = world.leagues.get_as<LEAGUE>(l);
        if (b == nullptr) continue;
        const bool inaugural = starts_with_inaugural_draft(b);
        const std::vector<TEAM*> teams = league_teams(database, *b);
        // A league that came with its people (from a world template) is given none.
        const bool no_people = b->creation_has_teams != 0;
        for (TEAM* team : teams) {
            if (no_people) break;
            team->level = b->league_level;
            ++team_level_changes();
            if (team->inactive != 0) continue;
            // Feeder leagues get no exception on this path; fill_league_with_fictional_players
            // passes true instead.
            const bool direct = direct_placement(database, *b, *team, false);
            if (gets_players(database, *b)) {
                b->next_draft_type = direct ? DRAFT_FIRST_YEAR_PLAYER : DRAFT_INAUGURAL;
                const bool dh = b->sub_league_uses_dh(team->sub_league_id);
                generate_template(database, *b, *team, direct, 1, -1, 2, !inaugural, dh);
            }
            // The free players of the league's market, a historical or taken-over league's too.
            if (team->parent_team_id == 0 && b->feeding_league_id == 0) {
                // Gives 12 position players with requests 2 to 9 and 9 pitchers with requests 11
                // to 13. The low band is used unless the league starts with an inaugural draft.
                for (const auto& group : POOL_GROUPS) {
                    for (int32_t i = 0; i < group[0]; ++i) {
                        const int32_t request = group[1] != 0 ? 10 + random_1_to_n(3) : random_1_to_n(8) + 1;
                        PLAYER* player = generate(database, *b, nullptr, request, 2, !inaugural);
                        if (player == nullptr) continue;
                        if (direct) player->draft_eligible = 0;
                        if (!inaugural) rebase_pool_player_age(database, *player);
                    }
                }
            }
            if (b->was_wexo6 == 0 && b->parent_league_id == 0 && inaugural)
                release_roster_to_draft(database, *team, b->league_id);
            hire_staff(database, *team);
            ui.step_progress_dialog();
        }
        if (!no_people) unemployed_coaches(database, *b, static_cast<int32_t>(teams.size()));
        // Runs after all teams of the league, because the template and pool players of an
        // inaugural league have no team and release_roster_to_draft sees rosters only. They are
        // found by their league or last league.
        if (b->was_wexo6 == 0 && b->parent_league_id == 0 && inaugural) {
            for (int32_t i = 0; i < database.players.get_count(); ++i) {
                PLAYER* player = database.players.get_as<PLAYER>(i);
                if (player != nullptr && player->team_id == 0 &&
                    (player->league_id == b->league_id || player->last_league_id == b->league_id)) {
                    make_draft_eligible(*player, b->league_id);
                }
            }
        }
        const LEAGUE* o = b->parent_league_id != 0 ? database.get_league(b->parent_league_id) : nullptr;
        if (o == nullptr || o->was_wexo6 == 0) compute_league_average_ratings(*b);
    }
    // The order matters from here: player values first, then the averages, then the roster
    // routine, then the averages again from the rosters it left. The taken-over leagues'
    // affiliates get their players after that, which calls for one more pass over the averages.
    DAY_SERVICES& day = day_services();
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        if (PLAYER* player = database.players.get_as<PLAYER>(i)) day.compute_values(*player);
    }
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        if (LEAGUE* league = world.leagues.get_as<LEAGUE>(l); league != nullptr && league->deleted == 0)
            compute_league_average_ratings(*league);
    }
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0) day.manage_roster_ai(*team, 0, false);
    }
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        if (LEAGUE* league = world.leagues.get_as<LEAGUE>(l); league != nullptr && league->deleted == 0)
            compute_league_average_ratings(*league);
    }
    give_imported_leagues_players(database);
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        if (LEAGUE* league = world.leagues.get_as<LEAGUE>(l)) compute_league_average_ratings(*league);
    }
    ui.close_progress_dialog();
    database.filling_with_fictional_players = 0;
}

void fill_league_with_fictional_players(DATABASE& database, int32_t league_id) {
    LEAGUE* b = database.get_league(league_id);
    if (b == nullptr) return;
    database.filling_with_fictional_players = 1;
    const bool inaugural = starts_with_inaugural_draft(b);
    const std::vector<TEAM*> teams = league_teams(database, *b);
    const bool no_people = b->creation_has_teams != 0;
    for (TEAM* team : teams) {
        if (no_people) break;
        team->level = b->league_level;
        ++team_level_changes();
        if (team->inactive != 0) continue;
        const bool direct = direct_placement(database, *b, *team, true);
        if (gets_players(database, *b)) {
            b->next_draft_type = direct ? DRAFT_FIRST_YEAR_PLAYER : DRAFT_INAUGURAL;
            bool has_affiliate = false;
            for (int32_t slot : team->affiliates) has_affiliate = has_affiliate || slot != 0;
            // A team that stands alone has no affiliates to draw on, so its template is doubled: a
            // limit of 25 becomes a target of 50 players.
            const int32_t k = !has_affiliate && team->parent_team_id == 0 && b->feeding_league_id == 0 ? 2 : 1;
            const bool dh = b->sub_league_uses_dh(team->sub_league_id);
            generate_template(database, *b, *team, direct, k, 2, 2, false, dh);
            // Teamless players for the market: three position players, two pitchers with request
            // 11 or 12, and 2k with request 0. That is 7 for a single template and 9 for a doubled
            // one.
            if (b->feeding_league_id == 0) {
                for (int32_t i = 0; i < 3; ++i) generate(database, *b, nullptr, random_1_to_n(8) + 1, 1, true);
                for (int32_t i = 0; i < 2; ++i) generate(database, *b, nullptr, 10 + random_1_to_n(2), 1, true);
                for (int32_t i = 0; i < 2 * k; ++i) generate(database, *b, nullptr, 0, 1, true);
            }
        }
        if (b->was_wexo6 == 0 && b->parent_league_id == 0 && inaugural)
            release_roster_to_draft(database, *team, b->league_id);
        hire_staff(database, *team);
    }
    if (!no_people) unemployed_coaches(database, *b, static_cast<int32_t>(teams.size()));
    compute_league_average_ratings(*b);
    DAY_SERVICES& day = day_services();
    // Goes over the active teams of the whole database, not just those of the league that was
    // filled.
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0) day.manage_roster_ai(*team, 0, false);
    }
    // The league's money: the players' first contracts and, for a top league without an inaugural draft,
    // its teams' finances.
    b->create_initial_contracts(nullptr, false);
    if (!inaugural && b->parent_league_id == 0) b->setup_team_finances(nullptr, false, false);
    database.filling_with_fictional_players = 0;
}
