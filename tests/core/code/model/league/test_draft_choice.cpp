// Tests of the computer's draft choice: candidates are ranked as the choosing team's scout sees them.
#include <gtest/gtest.h>

#include "database/database.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"

namespace {

void set_batting(PLAYER& player, uint8_t rating) {
    RATING_SET& set = player.ratings.true_ratings;
    for (BATTING_RATINGS* block : {&set.batting_ratings_overall, &set.batting_ratings_vsr, &set.batting_ratings_vsl,
                                   &set.batting_ratings_talent}) {
        block->contact = rating;
        block->gap = rating;
        block->eye = rating;
        block->strikeouts = rating;
        block->babip = rating;
        block->power = rating;
    }
}

// A first-year draft of one pick in a league of one team. The pool holds a
// player whose stored (true) values are high but whose ratings are poor, and
// one whose stored values are low but whose ratings are strong.
class DraftChoice : public ::testing::Test {
protected:
    void SetUp() override {
        saved_game_database = gs_game_database;
        gs_game_database = &database;
        database.world = new WORLD;
        database.world->current_date.set_date(6, 2010, 1);
        auto* league = new LEAGUE;
        league->league_id = 1;
        database.world->leagues.add(league);
        team = new TEAM;
        team->league_id = 1;
        database.add_team(team);
        scout = new COACH;
        database.add_coach(scout);
        strong = add_player(150, 100);  // id 1
        stale = add_player(1, 2000);   // id 2
        draft = &league->amateur_draft;
        draft->draft_type = DRAFT_FIRST_YEAR_PLAYER;
        draft->league_id = 1;
        draft->add_pick(1, 1, team->team_id);
        draft->current_round = 1;
        draft->current_pick = 1;
        draft->pool.add(strong);
        draft->pool.add(stale);
    }
    void TearDown() override {
        draft->pool.clear();
        gs_game_database = saved_game_database;
    }

    PLAYER* add_player(uint8_t rating, int16_t stored_talent_value) {
        auto* player = new PLAYER;
        player->position = 3;
        player->age = 21;
        set_batting(*player, rating);
        player->values.talent_value = stored_talent_value;
        database.add_player(player);
        return player;
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"draft_choice.lg"};
    TEAM* team = nullptr;
    COACH* scout = nullptr;
    PLAYER* strong = nullptr;
    PLAYER* stale = nullptr;
    DRAFT* draft = nullptr;
    DATABASE* saved_game_database = nullptr;
};

TEST_F(DraftChoice, CandidatesAreRankedAsTheTeamsScoutSeesThem) {
    const struct {
        const char* what;
        bool with_scout;
        bool human_run;
        bool complete_scouting;
        bool strong_chosen;
    } cases[] = {
        // Without a scout the scouted values are the stored ones.
        {"no scout", false, false, false, false},
        // A computer-run team's scout judges the true ratings.
        {"computer-run team", true, false, false, true},
        // A human-run team sees the ratings its organisation is shown:
        // all of them while the complete scouting system is off ...
        {"human-run team, scouting off", true, true, false, true},
        // ... and nothing of players it has no report of, so the two look
        // alike and the higher id is taken.
        {"human-run team, no reports", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        team->staff[TEAM_STAFF_HEAD_SCOUT] = c.with_scout ? scout->id : 0;
        team->human_team = c.human_run ? 1 : 0;
        database.world->scouting_system_enabled = c.complete_scouting ? 1 : 0;
        strong->working_values = PLAYER_VALUES();
        stale->working_values = PLAYER_VALUES();
        PLAYER* chosen = draft->choose_player(0, 2, 0);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen == strong, c.strong_chosen);
        if (!c.with_scout) {
            EXPECT_EQ(stale->working_values, stale->values);
        } else if (!c.complete_scouting) {
            EXPECT_GT(strong->working_values.talent_value, stale->working_values.talent_value);
        }
        // The stored values are never touched by the scouting.
        EXPECT_EQ(stale->values.talent_value, 2000);
    }
}

}  // namespace
