// A world that has played a month, saved as a template and merged into an empty world under
// construction, holds only ids that name records of their kind in the merged world, and that world plays
// on with no team run by a human.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "database/world_lookups.h"
#include "day_world.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

// Checks every id the merged world's records hold against the records of that world.
class ID_WALK {
public:
    // Only a reference is kept, so the database must outlive the walker, and a walk repeated after
    // a simulated day reads the records as they then stand.
    explicit ID_WALK(DATABASE& db) : db_(db) {}

    // Zero means an empty slot and passes. A negative id is never looked up: found stays null
    // while the id is not zero, so -5 fails just as an id with no record does. A record marked
    // deleted fails too, because nothing in the merged world may still point at it.
    void player(int32_t id, const char* where) {
        const PLAYER* found = id > 0 ? db_.get_player(id) : nullptr;
        EXPECT_TRUE(id == 0 || (found != nullptr && found->deleted == 0)) << where << " player " << id;
    }
    // The sign is tested before the lookup, so get_team only sees positive ids. The label in where
    // tells which list or field held the bad id.
    void team(int32_t id, const char* where) {
        EXPECT_TRUE(id == 0 || (id > 0 && db_.get_team(id) != nullptr)) << where << " team " << id;
    }
    void league(int32_t id, const char* where) {
        EXPECT_TRUE(id == 0 || (id > 0 && db_.get_league(id) != nullptr)) << where << " league " << id;
    }
    void coach(int32_t id, const char* where) {
        EXPECT_TRUE(id == 0 || (id > 0 && db_.get_coach(id) != nullptr)) << where << " coach " << id;
    }
    // Unlike the checks for teams or parks, this one hands a negative id to the lookup as well;
    // only zero skips it.
    void nation(int32_t id, const char* where) {
        EXPECT_TRUE(id == 0 || db_.find_nation(id) != nullptr) << where << " nation " << id;
    }
    void park(int32_t id, const char* where) {
        EXPECT_TRUE(id == 0 || (id > 0 && db_.get_park(id) != nullptr)) << where << " park " << id;
    }
    void game(int32_t id, const char* where) {
        EXPECT_TRUE(id == 0 || get_scheduled_game(db_, id) != nullptr) << where << " game " << id;
    }

    // LINE must be the type the list really stores, since get_as takes the caller's word for it.
    // The game check is compiled in only for line types that have a game_id field, which lets one
    // template serve season and game lines alike.
    template <typename LINE>
    void lines(const PTRARRAY& list, const char* where) {
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const LINE* line = list.get_as<LINE>(i);
            team(line->team_id, where);
            league(line->league_id, where);
            if constexpr (requires { line->game_id; }) game(line->game_id, where);
        }
    }

    void walk_players() {
        for (int32_t i = 0; i < db_.players.get_count(); ++i) {
            const PLAYER* p = db_.players.get_as<PLAYER>(i);
            if (p == nullptr || p->deleted != 0) continue;
            // Ids must follow list positions: the record at index 0 has id 1, the one at index 41
            // has id 42. Skipped null or deleted entries still use up their index, so the players
            // after them keep matching.
            EXPECT_EQ(p->id, i + 1);
            team(p->team_id, "player");
            team(p->organization_id, "player organisation");
            team(p->last_team_id, "player last team");
            league(p->league_id, "player");
            nation(p->nation_id, "player");
            // Both ids may be valid and still disagree, so the player's league is also compared
            // with that of his team. A player without a team has nothing to compare.
            if (const TEAM* own = p->team_id > 0 ? db_.get_team(p->team_id) : nullptr) {
                EXPECT_EQ(own->league_id, p->league_id) << "player " << p->id;
            }
            team(p->contract.contract_team_id, "contract");
            league(p->contract.contract_league_id, "contract");
            lines<BASIC_BATTING_STATS>(p->lists().season_batting_lines, "season batting");
            lines<BASIC_BATTING_STATS>(p->lists().game_batting_lines, "game batting");
            lines<BASIC_PITCHING_STATS>(p->lists().season_pitching_lines, "season pitching");
            lines<BASIC_PITCHING_STATS>(p->lists().game_pitching_lines, "game pitching");
            lines<BASIC_FIELDING_STATS>(p->lists().season_fielding_lines, "season fielding");
            // At-bats name an opposing player rather than a team and league pair, so they are
            // checked here and not through lines().
            for (int32_t a = 0; a < p->lists().at_bats.get_count(); ++a) {
                const SHORT_BATTING_STATS* at_bat = p->lists().at_bats.get_as<SHORT_BATTING_STATS>(a);
                player(at_bat->opponent_player_id, "at-bat pitcher");
                game(at_bat->game_id, "at-bat");
            }
            for (int32_t a = 0; a < p->lists().individual_batting_lines.get_count(); ++a)
                player(p->lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(a)->opponent_id,
                       "against");
        }
    }

    void walk_teams() {
        for (int32_t i = 0; i < db_.teams.get_count(); ++i) {
            const TEAM* t = db_.teams.get_as<TEAM>(i);
            EXPECT_EQ(t->team_id, i + 1);
            // The test marks team 3 as run by a human just before the template is saved, so this
            // and the next check fail if the merge carries either field over.
            EXPECT_EQ(t->human_team, 0);
            EXPECT_EQ(t->human_id, 0);
            league(t->league_id, "team");
            park(t->park_id, "team");
            nation(t->nation_id, "team");
            team(t->parent_team_id, "parent");
            for (const int32_t id : t->affiliates) team(id, "affiliate");
            for (const int32_t id : t->roster) {
                player(id, "roster");
                // An All-Star team's players belong to the league's clubs.
                const PLAYER* p = id > 0 && t->allstar_team == 0 ? db_.get_player(id) : nullptr;
                if (p != nullptr) {
                    // A roster may list a player who plays for another team of the same
                    // organisation. With team_id 9 and organization_id 2 he is accepted on the
                    // rosters of teams 9 and 2, but reported on that of team 4.
                    EXPECT_TRUE(p->team_id == t->team_id || p->organization_id == t->team_id) << id;
                }
            }
            for (const int32_t id : t->active_roster) player(id, "active roster");
            for (const auto& chart : t->depth_charts) {
                for (const DEPTH_CHART_ENTRY& position : chart) {
                    player(position.starter_id, "depth chart");
                    for (const DEPTH_CHART_BACKUP& backup : position.backups)
                        player(backup.player_id, "backup");
                }
            }
            for (const auto& lineup : t->lineups) {
                for (const LINEUP_SLOT& slot : lineup) player(slot.player_id, "lineup");
            }
            for (const int32_t id : t->rotation) player(id, "rotation");
            for (const int32_t id : t->staff) coach(id, "staff");
            for (int32_t r = 0; r < t->game_results.get_count(); ++r)
                team(t->game_results.get_as<GAME_RESULT>(r)->opponent_team_id, "game result");
        }
    }

    void walk_world() {
        const WORLD& world = *db_.world;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            const LEAGUE* l = world.leagues.get_as<LEAGUE>(i);
            league(l->parent_league_id, "parent league");
            nation(l->nation_id, "league");
            for (int32_t s = 0; s < l->sub_leagues.get_count(); ++s) {
                const SUB_LEAGUE* sub_league = l->get_sub_league(s);
                for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
                    for (const int32_t id : sub_league->get_division(d)->teams) {
                        team(id, "division");
                        // A division may only list teams of the league that contains it. The null
                        // test covers empty slots and bad ids; team() has already reported the
                        // latter.
                        if (const TEAM* t = db_.get_team(id)) {
                            EXPECT_EQ(t->league_id, l->league_id);
                        }
                    }
                }
            }
        }
        for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
            const SCHEDULED_GAME* g = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            EXPECT_EQ(g->game_id, i + 1);
            league(g->league_id, "game");
            for (const int32_t id : {g->home_team, g->away_team}) {
                team(id, "game");
                if (const TEAM* t = db_.get_team(id)) {
                    EXPECT_EQ(t->league_id, g->league_id);
                }
            }
            // Zero passes in player(), so a game still to be played, or one that ended without a
            // save, is no error.
            for (const int32_t id :
                 {g->winning_pitcher, g->losing_pitcher, g->save_pitcher, g->starter0, g->starter1})
                player(id, "game pitcher");
        }
        for (int32_t i = 0; i < db_.coaches.get_count(); ++i) {
            const COACH* c = db_.coaches.get_as<COACH>(i);
            team(c->team_id, "coach");
            league(c->league_id, "coach");
            nation(c->nation_id, "coach");
        }
    }

private:
    DATABASE& db_;
};

TEST(MergedTemplateWorld, AWorldPlayedAMonthMergesIntoAnEmptySetupWorldAndPlaysOn) {
    DAY_WORLD w(14, 23);
    auto* nation = new NATION;
    nation->nation_id = 1;
    nation->name.assign("Fenland");
    nation->short_name.assign("Fenland");
    nation->abbreviation.assign("FEN");
    w.world().nations.add(nation);
    ASSERT_TRUE(w.schedule_2030_season(40));
    WORLD_DAY day(*w.database);
    // Days are played until the calendar reaches May. The assertion inside ends the test at the
    // first day that fails, so a date that stops moving because of a failed day cannot keep the
    // loop running.
    while (w.world().current_date.month < 5) {
        ASSERT_TRUE(day.simulate_day(false)) << date_to_string(w.world().current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
    }
    int32_t played = 0;
    for (int32_t i = 0; i < w.world().scheduled_games.get_count(); ++i)
        played += w.world().scheduled_games.get_as<SCHEDULED_GAME>(i)->played != 0 ? 1 : 0;
    // Enough finished games are needed for the walk to meet real results and statistics lines. The
    // count is compared again after the merge.
    ASSERT_GT(played, 50);
    // The template carries a human-run team; the merged world has none.
    w.database->get_team(3)->human_team = 1;
    w.database->get_team(3)->human_id = 1;
    ASSERT_TRUE(w.database->save_world_template(ZIRK_STRING("Month")));
    // This is a copy, taken at the moment of saving, to compare with the merged world's date.
    const CALENDAR_DATE template_date = w.world().current_date;

    DATABASE merged("default.lg");
    merged.world = new WORLD;
    DATABASE* saved_setup = gs_setup_database;
    gs_setup_database = &merged;
    const bool loaded = merged.load_world_template(ZIRK_STRING("Month.wtp"));
    // The global is put back before the result is asserted: a failed ASSERT returns from the test
    // at once and would leave it pointing at a local database that no longer exists.
    gs_setup_database = saved_setup;
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(merged.world->current_date.is_same_day(template_date));
    ASSERT_EQ(merged.world->leagues.get_count(), 1);
    const LEAGUE& league = *merged.world->leagues.get_as<LEAGUE>(0);
    // With a single league under this id, a record that holds another nonzero league id is
    // reported by the walk.
    EXPECT_EQ(league.league_id, 100);
    EXPECT_EQ(league.creation_has_teams, 1);
    // The receiving world was empty, so equal counts show that no team was lost or added twice.
    EXPECT_EQ(merged.teams.get_count(), w.database->teams.get_count());
    EXPECT_EQ(merged.world->scheduled_games.get_count(), w.world().scheduled_games.get_count());

    ID_WALK walk(merged);
    walk.walk_players();
    walk.walk_teams();
    walk.walk_world();

    // The merged world takes the place of the one it came from and plays a day.
    DATABASE* saved_game = gs_game_database;
    // From here until the pointer is restored the checks are all EXPECT, which carry on after a
    // failure; an ASSERT could leave the test early with the global still set to the local
    // database.
    gs_game_database = &merged;
    merged.world->auto_save = 0;
    int32_t before = 0;
    for (int32_t i = 0; i < merged.world->scheduled_games.get_count(); ++i)
        before += merged.world->scheduled_games.get_as<SCHEDULED_GAME>(i)->played != 0 ? 1 : 0;
    // Results must survive the merge: as many games count as played as before the save.
    EXPECT_EQ(before, played);
    WORLD_DAY merged_day(merged);
    bool played_on = false;
    // A single day may have no games, so up to four are tried and the loop stops at the first that
    // adds one. If 180 games were played before and the counts after two days are 180 and 187, the
    // second day ends it.
    for (int32_t d = 0; d < 4 && !played_on; ++d) {
        EXPECT_TRUE(merged_day.simulate_day(false));
        while (is_notice_pending()) clear_pending_notice();
        int32_t after = 0;
        for (int32_t i = 0; i < merged.world->scheduled_games.get_count(); ++i)
            after += merged.world->scheduled_games.get_as<SCHEDULED_GAME>(i)->played != 0 ? 1 : 0;
        played_on = after > before;
    }
    EXPECT_TRUE(played_on);
    // Playing can change rosters, lineups and game results, so the teams are walked once more,
    // which also confirms that none has become human-run.
    walk.walk_teams();
    gs_game_database = saved_game;
}

}  // namespace
