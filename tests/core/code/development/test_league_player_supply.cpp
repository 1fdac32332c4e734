// How many new players a league gets each year: the yearly free agents and the draft prospects.
#include <gtest/gtest.h>

#include "database/database.h"
#include "development/league_player_supply.h"
#include "development/player_generator.h"
#include "development_world.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "zirk/game_random.h"

namespace {

TEST(LeaguePlayerSupply, YearlyFreeAgentsAndProspectsToGenerate) {
    // A 30-team league with three child leagues: 30 x 20 = 600; without children 2 a team.
    EXPECT_EQ(30 * free_agents_per_team_slot(4, false), 600);
    EXPECT_EQ(free_agents_per_team_slot(1, false), 2);
    EXPECT_EQ(free_agents_per_team_slot(2, false), 10);
    EXPECT_EQ(free_agents_per_team_slot(4, true), 6);
    // 30 teams of 20 rounds with 450 pooled prospects: 150 more; a full pool none.
    EXPECT_EQ(draft_prospects_to_generate(30, 20, 450), 150);
    EXPECT_EQ(draft_prospects_to_generate(30, 20, 600), 0);
    EXPECT_EQ(draft_prospects_to_generate(30, 20, 700), 0);
    EXPECT_EQ(draft_prospects_to_generate(0, 20, 0), 0);
}

// The kinds of the yearly free agents: half professionals of the low band and half amateurs of any band; a
// feeder league's all amateurs, half of them of the low band.
TEST(LeaguePlayerSupply, TheYearlyFreeAgentsKinds) {
    zirk_srand(2718);
    constexpr int32_t DRAWS = 10000;
    for (const bool feeder : {false, true}) {
        int32_t professionals = 0, low = 0, low_amateurs = 0;
        for (int32_t i = 0; i < DRAWS; ++i) {
            const YEARLY_FREE_AGENT_KIND kind = draw_yearly_free_agent_kind(feeder);
            const bool professional = kind.mode == CREATION_FREE_AGENT;
            ASSERT_TRUE(professional || kind.mode == CREATION_DRAFT_PROSPECT) << kind.mode;
            professionals += professional ? 1 : 0;
            low += kind.low_band ? 1 : 0;
            if (!professional && kind.low_band) ++low_amateurs;
            if (professional) EXPECT_TRUE(kind.low_band);
        }
        if (feeder) {
            EXPECT_EQ(professionals, 0);
            EXPECT_NEAR(100.0 * low / DRAWS, 50.0, 2.0);
        } else {
            EXPECT_NEAR(100.0 * professionals / DRAWS, 50.0, 2.0);
            EXPECT_EQ(low_amateurs, 0);
        }
    }
}

// Picks who went unsigned return to the next draft's pool: a 20-year-old goes to college and a
// high-school pick stays one, each with a new amateur season; a prospect still in negotiations is left
// out of the pool.
class ReturningPicks : public development_world::DEVELOPMENT_WORLD {
protected:
    void SetUp() override {
        DEVELOPMENT_WORLD::SetUp();
        gs_game_database = database.get();  // the draft pool finds the players through it
    }
    void TearDown() override { gs_game_database = nullptr; }
};

TEST_F(ReturningPicks, ComeBackWithANewAmateurSeason) {
    LEAGUE& league = *this->league(development_world::MAJOR_LEAGUE);
    const auto pick = [&](int32_t age, bool returning) -> PLAYER& {
        auto* player = new PLAYER;
        player->age = static_cast<int16_t>(age);
        player->draft_eligible = 1;
        player->draft_league_id = league.league_id;
        player->refused_to_sign = returning ? 1 : 0;
        player->unsigned_draft_pick = returning ? 0 : 1;
        player->nation_id = development_world::USA;
        database->add_player(player);
        return *player;
    };
    PLAYER& older = pick(20, true);
    PLAYER& younger = pick(18, true);
    PLAYER& negotiating = pick(21, false);
    create_league_draft_pool(*database, league);

    const PTRARRAY& pool = league.amateur_draft.pool;
    const auto pooled = [&](const PLAYER& player) {
        for (int32_t i = 0; i < pool.get_count(); ++i)
            if (pool.get(i) == &player) return true;
        return false;
    };
    const auto lines = [](const PLAYER& player) {
        return player.lists().season_batting_lines.get_count() +
               player.lists().season_pitching_lines.get_count();
    };
    EXPECT_TRUE(pooled(older));
    EXPECT_TRUE(pooled(younger));
    EXPECT_FALSE(pooled(negotiating));
    EXPECT_EQ(older.college, 1);
    EXPECT_EQ(younger.college, 0);
    EXPECT_GT(lines(older), 0);
    EXPECT_GT(lines(younger), 0);
    EXPECT_EQ(lines(negotiating), 0);
}

}  // namespace
