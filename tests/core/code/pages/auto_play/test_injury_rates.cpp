// How often players are hurt through a regular season, as the injury model's chances make it: a player hurt
// once is hurt again no faster than the others are hurt at all (repeats are as rare as chance makes them), and
// the durable are hurt less often than the injury-prone (CTest label club).
#include <gtest/gtest.h>

#include <map>

#include "../../../../support/farm_world.h"
#include "model/player/player.h"

namespace {

TEST(ClubInjuryRates, RepeatedInjuriesComeAsTheChancesSayAndFollowTheProneness) {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Injuries";
    settings.seed = 7;
    settings.teams = 16;
    settings.games = 120;
    farm_world::FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    for (int32_t day = 0; day < 400 && w.top->league_state < LEAGUE_STATE_REGULAR_SEASON; ++day) w.next_day();
    ASSERT_EQ(w.top->league_state, LEAGUE_STATE_REGULAR_SEASON);

    // Each injury of the league's players, seen on the day it begins (a new injury replaces the record of the
    // running one or begins one).
    struct SEEN {
        bool injured = false;
        int16_t length = 0;
        int32_t injury = 0;
        int32_t count = 0;
    };
    std::map<int32_t, SEEN> seen;
    for (int32_t day = 0; day < 400 && w.top->league_state == LEAGUE_STATE_REGULAR_SEASON; ++day) {
        ASSERT_TRUE(w.next_day());
        for (int32_t i = 0; i < w.database->active_players.get_count(); ++i) {
            const auto* p = w.database->active_players.get_as<PLAYER>(i);
            if (p == nullptr || p->league_id != w.top->league_id) continue;
            SEEN& s = seen[p->id];
            const bool now = p->injury_is_injured != 0;
            if (now && (!s.injured || p->injury_length != s.length || p->injury_id != s.injury)) ++s.count;
            s.injured = now;
            s.length = p->injury_length;
            s.injury = p->injury_id;
        }
    }
    int32_t players = 0, hurt = 0, hurt_again = 0;
    int32_t durable = 0, durable_hurt = 0, prone = 0, prone_hurt = 0;
    for (const auto& [id, s] : seen) {
        const PLAYER* p = w.database->get_player(id);
        ASSERT_NE(p, nullptr);
        ++players;
        hurt += s.count > 0 ? 1 : 0;
        hurt_again += s.count > 1 ? 1 : 0;
        if (p->prone_overall <= 30) {
            ++durable;
            durable_hurt += s.count > 0 ? 1 : 0;
        } else if (p->prone_overall > 80) {
            ++prone;
            prone_hurt += s.count > 0 ? 1 : 0;
        }
    }
    ASSERT_GT(players, 400);
    ASSERT_GT(hurt, 100) << "too few injuries to judge";
    // Were the injuries independent of each other the share hurt twice would be about the square of the share
    // hurt at all (a little more, as some play more than others); injuries that bred injuries would lift it far
    // above.
    const double once = static_cast<double>(hurt) / players;
    const double twice = static_cast<double>(hurt_again) / players;
    EXPECT_LT(twice, 1.5 * once * once) << hurt_again << " of " << players << " hurt twice or more, " << hurt
                                        << " at least once";
    ASSERT_GT(durable, 50);
    ASSERT_GT(prone, 50);
    EXPECT_LT(static_cast<double>(durable_hurt) / durable, static_cast<double>(prone_hurt) / prone)
        << durable_hurt << " of " << durable << " durable players hurt, " << prone_hurt << " of " << prone
        << " prone ones";
}

}  // namespace
