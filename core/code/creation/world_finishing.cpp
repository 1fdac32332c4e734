// The world finishing steps.
#include "creation/world_finishing.h"

#include <algorithm>
#include <memory>
#include <string>

#include "creation/team_cities.h"
#include "creation/team_staff.h"
#include "database/database.h"
#include "development/player_generator.h"
#include "development/team_owners.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/schedule_store.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/game_random.h"

namespace {


// Truncates, so a draw of 16383 gives 49 and one of 16384 gives 50; 100 itself comes only from a
// draw of 32767.
int32_t percent() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 100); }

// The factor and wall classes: mostly 2..4, now and then 3 or 1..5.
int32_t park_class() {
    // Two times in three the class is an even pick from 2 to 4. The remaining third is split
    // between 1 to 5 and a plain 3, which leaves the extremes 1 and 5 at about one in thirty each.
    if (random_1_to_n(3) != 1) return random_1_to_n(3) + 1;
    return percent() < 50 ? random_1_to_n(5) : 3;
}

// Moves the roster expansion and trade deadline dates forward when they fall after a season of
// fewer than 140 games, counting one day per game from the start date. With 60 games from day 90,
// a date after day 150 is moved: expansion to 48 days after the start, the deadline to 40.
void pull_into_short_season(LEAGUE& league) {
    const int32_t g = league.rules_schedule_games_per_team;
    if (g >= 140) return;
    const int32_t start = league.start_date.is_set() ? league.start_date.get_day_of_year() : 0;
    // An unset date counts as day 0, so it does not lie beyond the season's end and stays unset.
    const auto day_of = [](const CALENDAR_DATE& date) { return date.is_set() ? date.get_day_of_year() : 0; };
    if (league.rules_expanded_roster_limit != 0 && start + g < day_of(league.roster_expand_date)) {
        league.roster_expand_date = league.start_date;
        league.roster_expand_date.add_days(g - g / 5);
    }
    if (league.rules_trading != 0 && start + g < day_of(league.trade_deadline_date)) {
        league.trade_deadline_date = league.start_date;
        league.trade_deadline_date.add_days(g - g / 3);
    }
}

}  // namespace

void create_random_parks(DATABASE& database) {
    int32_t distance_class = 0;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        // A team that already has a park is passed over, so a second run gives it no other one.
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->park_id != 0) continue;
        auto park = std::make_unique<PARK>();
        const int32_t factor_class = park_class();
        const int32_t wall_class = park_class();
        if (percent() < 50) {
            // Mirrors the factor class around 3: factor 1 gives distance 5, factor 4 gives
            // distance 2.
            distance_class = 6 - factor_class;
        } else if (percent() < 50) {
            distance_class = random_1_to_n(3) + 1;
        }
        const int32_t capacity_class = percent() >= 50 ? random_1_to_n(5) : random_1_to_n(3) + 1;
        park->generate_random_park(team->team_id, capacity_class, factor_class, distance_class, wall_class, true);
        PARK* added = park.release();
        database.add_park(added);
        // The park's id is read only after add_park has returned, and from the raw pointer, since
        // the unique_ptr is empty by then.
        team->park_id = added->park_id;
    }
    // Goes over all parks of the database, not just the new ones. A zero in temperature[7] is
    // taken as weather not yet assigned; other parks keep theirs.
    for (int32_t i = 0; i < database.parks.get_count(); ++i) {
        PARK* park = database.parks.get_as<PARK>(i);
        if (park != nullptr && park->temperature[7] == 0) park->assign_weather();
    }
}

void create_league_schedules(DATABASE& database) {
    if (database.world == nullptr) return;
    WORLD& world = *database.world;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Creating Schedules", world.leagues.get_count(), false);
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        // A league that already has games keeps its schedule, and its new_schedule flag is not
        // touched.
        if (league != nullptr && league->deleted == 0 && !league_has_games(world.scheduled_games, league->league_id)) {
            // create_inaugural_draft reads this flag to decide whether to create the season
            // events, so the schedules have to be made before it runs.
            league->new_schedule = 1;
            world.create_league_schedule(league->league_id, league->rules_schedule_games_per_team, league->start_date,
                                         league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                         league->rules_schedule_inter_league != 0, 0, false);
        }
        ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
}

// The largest organisation in the league, a team plus its filled affiliate slots, sets the rounds
// for everyone. With a limit of 25, four affiliates give 5 * 25 = 125 rounds; no affiliates give
// 25 + 20 = 45. A limit of 0 counts as 25 but misses the extra 20, because the product is compared
// with the raw limit.
int32_t inaugural_draft_rounds(DATABASE& database, const LEAGUE& league) {
    const int32_t a = league.rules_active_roster_limit;
    const int32_t roster = a != 0 ? a : 25;
    int32_t organisation = 1;
    for (TEAM* team : league_teams(database, league)) {
        int32_t filled = 1;
        for (int32_t slot : team->affiliates) filled += slot != 0 ? 1 : 0;
        organisation = std::max(organisation, filled);
    }
    return organisation * roster + (organisation * roster == a ? 20 : 0);
}

void create_inaugural_draft(DATABASE& database) {
    if (database.world == nullptr) return;
    WORLD& world = *database.world;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        if (league->season_year == 0) league->season_year = world.current_date.year;
        if (league->new_schedule != 0 || league->was_wexo6 != 0) {
            // The dates are pulled in before the season events are created, so the events are made
            // with the moved dates already in the league.
            pull_into_short_season(*league);
            league->create_season_events(false);
        }
        // Only a league without a parent that asks for the draft goes on, and one with the event
        // still pending is skipped, so a repeated call neither reshuffles its order nor adds a
        // second event.
        if (league->parent_league_id != 0 || league->start_fantasy_draft == 0 ||
            world.has_pending_league_event(EVENT_INAUGURAL_DRAFT, league->league_id)) {
            continue;
        }
        DRAFT& draft = league->draft;
        draft.draft_type = DRAFT_INAUGURAL;
        draft.rounds = static_cast<int16_t>(inaugural_draft_rounds(database, *league));
        draft.league_id = league->league_id;
        league->next_draft_type = DRAFT_INAUGURAL;
        // The order is drawn once the type, rounds and league id are in the draft.
        draft.make_random_draft_order();
        CALENDAR_DATE day = world.current_date;
        day.add_days(1);
        world.add_league_event(day, EVENT_INAUGURAL_DRAFT, league->league_id,
                               (std::string(league->abbr.c_str()) + " Inaugural Draft").c_str());
    }
    (void)EVENT_FIRST_YEAR_DRAFT;
}

void populate_nations(DATABASE& database, bool show_progress) {
    if (database.world == nullptr) return;
    WORLD& world = *database.world;
    UI_SERVICES& ui = ui_services();
    if (show_progress) ui.show_progress_dialog("Please wait...", "Populating Nations", world.nations.get_count() / 10, false);
    for (int32_t i = 0; i < world.nations.get_count(); ++i) {
        NATION* nation = world.nations.get_as<NATION>(i);
        bool has_league = false;
        for (int32_t l = 0; nation != nullptr && l < world.leagues.get_count() && !has_league; ++l) {
            const LEAGUE* league = world.leagues.get_as<LEAGUE>(l);
            has_league = league != nullptr && league->nation_id == nation->nation_id;
        }
        if (nation != nullptr && !has_league) {
            // The target is ten players per point of quality, less those already listed: quality 5
            // with 20 players gives 30 more. An exact zero, such as quality 0 with nobody listed,
            // becomes 3, while a nation above its target gets a negative count and the loop does
            // not run.
            int32_t n = nation->baseball_quality * 10 - static_cast<int32_t>(nation->player_ids.size());
            if (n == 0) n = 3;
            for (int32_t k = 0; k < n; ++k) {
                // Draws up to 4095 truncate to 0, so about one player in eight is made with mode 1
                // and the rest with mode 3.
                const int32_t mode = static_cast<int32_t>(8.0 * zirk_rand() / 32767.0) == 0 ? 1 : 3;
                std::unique_ptr<PLAYER> player =
                    create_random_player(0, database, mode, nullptr, nation, false, false, false);
                // A failed creation is not tried again, so the nation may end up with fewer than n
                // new players.
                if (!player) continue;
                PLAYER* added = player.release();
                database.add_player(added);
                // The nation keeps just the id; the player object itself was handed to the
                // database.
                nation->add_player_id(added->id);
            }
        }
        if (show_progress && i % 10 == 0) ui.step_progress_dialog();
    }
    if (show_progress) ui.close_progress_dialog();
}

void create_team_owners(DATABASE& database) {
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->parent_team_id != 0) continue;
        const LEAGUE* league = database.get_league(team->league_id);
        // Teams of a league that feeds another get no owner, nor do teams with a parent; a team
        // whose league is not found still gets one.
        if (league != nullptr && league->feeding_league_id != 0) continue;
        // An owner already in place is kept, so the function can be run again after teams are
        // added.
        if (team->staff[TEAM_STAFF_OWNER] != 0) continue;
        create_new_owner(database, *team);
    }
}
