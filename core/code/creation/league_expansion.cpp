// A league that grows by two teams and the calendar of its expansion draft (see league_expansion.h).
#include "creation/league_expansion.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "creation/team_cities.h"
#include "creation/team_creation.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "development/league_player_supply.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_tasks.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Grows a league by two teams and sets up their expansion draft. The work runs in two stages:
// division codes and both identities are settled first, while failure can still return without a
// change, and only then are teams, affiliates, free agents, schedule and draft made, in that
// order. The later steps build on the earlier ones, since the new clubs must exist before games
// and a draft order are made. The draft calendar can also be set up on its own and replaces
// whatever calendar was there.
constexpr int32_t EXPANSION_DRAFT_ROUNDS = 35;
// Attempts at a second identity that differs from the first.
constexpr int32_t IDENTITY_ATTEMPTS = 10;

// The division codes of the two new teams; empty when the league has no place for them.
std::vector<int32_t> choose_division_codes(const LEAGUE& league) {
    // A code is the sub-league index times 100 plus the division index, so division 2 of
    // sub-league 1 is 102. The result holds either no codes or exactly two.
    const int32_t count = league.sub_leagues.get_count();
    if (count == 0) return {};
    int32_t s = 0;
    // Only the first two sub-leagues are compared, and a tie stays with sub-league 0.
    if (count > 1 && league.get_team_count(1) < league.get_team_count(0)) s = 1;
    const SUB_LEAGUE* sub_league = league.get_sub_league(s);
    const int32_t divisions = sub_league != nullptr ? sub_league->divisions.get_count() : 0;
    if (divisions == 0) return {};
    if (divisions == 1) return {s * 100, s * 100};
    if (divisions == 2) return {s * 100, s * 100 + 1};
    std::vector<int32_t> order;
    for (int32_t d = 0; d < divisions; ++d) order.push_back(d);
    // Sorts division indexes, not divisions, by team count. With 5, 4 and 5 teams in sub-league 1
    // the order is 1, 0, 2 and the codes are 101 and 100; the stable sort lets the lower index win
    // a tie.
    std::stable_sort(order.begin(), order.end(), [sub_league](int32_t a, int32_t b) {
        return sub_league->get_division(a)->get_team_count() < sub_league->get_division(b)->get_team_count();
    });
    return {s * 100 + order[0], s * 100 + order[1]};
}

// The free agents the league can sign are topped up to the target.
void top_up_free_agents(DATABASE& database, LEAGUE& league) {
    int32_t minors = 0;
    if (database.world != nullptr) {
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            const LEAGUE* other = database.world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->parent_league_id == league.league_id) ++minors;
        }
    }
    // A league without minors aims at 60 free agents, one with three minors at 30 * 8 = 240.
    const int32_t target = 30 * (2 + 2 * minors);
    PTRARRAY signable{0, 0};
    league.get_free_agents(signable);
    // Counts attempts rather than successes: a player who could not be generated uses up his turn,
    // so the loop ends even if generation keeps failing. A pool already at the target adds nobody.
    for (int32_t missing = target - signable.get_count(); missing > 0; --missing) {
        // The professional kind of the yearly free agents, of the low band.
        std::unique_ptr<PLAYER> made =
            create_random_player(0, database, CREATION_FREE_AGENT, &league, nullptr, true, false, false);
        if (!made) continue;
        PLAYER* player = made.release();
        clear_roster_status(*player);
        player->free_agent = 1;
        player->draft_eligible = 0;
        database.add_player(player);
        scout_player(false, SCOUTING_ASSOCIATION_ID, player->id, true);
    }
}

}  // namespace

bool expand_league_by_two_teams(DATABASE& database, LEAGUE& league) {
    if (database.world == nullptr) return false;
    const std::vector<int32_t> codes = choose_division_codes(league);
    if (codes.size() != 2) return false;
    // Both identities first: nothing changes unless both teams can be made.
    EXPANSION_TEAM_ENTRY entries[2];
    for (int32_t i = 0; i < 2; ++i) {
        EXPANSION_TEAM_ENTRY& entry = entries[i];
        bool drawn = false;
        for (int32_t attempt = 0; attempt < IDENTITY_ATTEMPTS && !drawn; ++attempt) {
            if (!pick_random_team_identity(database, league.league_id, entry.name, entry.abbr, entry.nickname))
                return false;
            // The first identity is taken as drawn; the second is drawn again while its name
            // equals the first. Only the name is compared, and after the last attempt the draw
            // stands.
            drawn = i == 0 || !(entry.name == entries[0].name);
        }
        entry.selection = codes[static_cast<size_t>(i)];
    }
    std::vector<TEAM*> teams;
    std::vector<const EXPANSION_TEAM_ENTRY*> made_from;
    for (const EXPANSION_TEAM_ENTRY& entry : entries) {
        if (TEAM* team = create_expansion_team(database, league, entry)) {
            // Both lists grow together, so the same index gives a team and the entry it was made
            // from. The entries are local, so these pointers hold only during this call.
            teams.push_back(team);
            made_from.push_back(&entry);
        }
    }
    create_affiliates_for_new_teams(database, league, teams, made_from, true);
    top_up_free_agents(database, league);
    database.world->create_league_schedule(league.league_id, league.rules_schedule_games_per_team, league.start_date,
                                           league.rules_schedule_typical_series, league.rules_schedule_balanced != 0,
                                           league.rules_schedule_inter_league != 0, 0, false);
    create_expansion_draft_events(database, league);
    return true;
}

void create_expansion_draft_events(DATABASE& database, LEAGUE& league) {
    WORLD* world = database.world;
    if (world == nullptr) return;
    // Old events go first, so a repeated call leaves one pair of dates instead of two.
    world->delete_league_events(league.league_id, EVENT_PROTECTION_LISTS);
    world->delete_league_events(league.league_id, EVENT_EXPANSION_DRAFT);
    // A copy, so moving it leaves the world's date alone. On 3 April the lists fall due on the 4th
    // and the draft on the 5th, or the 6th if the first-year draft is on the 5th.
    CALENDAR_DATE day = world->current_date;
    day.add_days(1);
    world->add_league_event(day, EVENT_PROTECTION_LISTS, league.league_id,
                            "Expansion Draft Protection Lists must be submitted");
    day.add_days(1);
    // The expansion draft keeps clear of the league's first-year player draft.
    if (world->has_first_year_draft_on(league.league_id, day)) day.add_days(1);
    world->add_league_event(day, EVENT_EXPANSION_DRAFT, league.league_id, "Expansion Draft");
    DRAFT& draft = league.draft;
    draft.league_id = league.league_id;
    draft.rounds = EXPANSION_DRAFT_ROUNDS;
    draft.draft_type = DRAFT_EXPANSION;
    draft.current_round = 1;
    draft.current_pick = 1;
    // Clears the marks an earlier draft may have left in this same object.
    draft.started = 0;
    draft.finished = 0;
    league.next_draft_type = DRAFT_EXPANSION;
    // The order is drawn once the draft already carries its league, rounds and type.
    draft.make_random_draft_order();
    delete_txt_file(TXT_LEAGUE_DRAFT_LOG, league.league_id, 0);
}
