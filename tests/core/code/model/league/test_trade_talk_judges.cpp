// The computer's trade talks with every partner's organisation valued by its own judge (its general manager,
// the manager of the user's club): in small seeded worlds played through a regular season, the computer's
// clubs propose as many trades to the user's club as they do with every club's own values (within a third),
// and the judges' leanings change whom they rank highest, on the one scale every judge shares (CTest label
// club).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "farm_world.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_finder.h"
#include "model/staff/human_manager.h"

namespace {

constexpr uint32_t SEEDS[] = {73, 79, 72, 81};

farm_world::FARM_SETTINGS settings_for(uint32_t seed) {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Judges";
    settings.seed = seed;
    settings.teams = 8;
    // A season long enough for the talks of the whole league to reach the user's club often.
    settings.games = 100;
    settings.affiliate_levels.clear();
    settings.human_manager = true;
    return settings;
}

// The user runs his club but for its trades, and nothing stops the days for him.
void hand_over_all_but_trades(HUMAN_MANAGER& manager) {
    for (int32_t area = 0; area < MANAGER_CONTROL_AREAS; ++area) manager.control[area] = area == CONTROL_TRADES ? 0 : 1;
    manager.exit_on_injury = manager.exit_on_dtd_injury = manager.exit_on_dl_eligible = 0;
    manager.exit_on_personal_message = manager.exit_on_trade_offer = 0;
    manager.cannot_be_fired = 1;
}

// The computer's proposals to the user's club over a world's regular season: each proposal once, with the
// players it asks of him.
struct PROPOSALS {
    std::map<int32_t, std::vector<int32_t>> asked;  // by trade id
    std::multiset<int32_t> players_asked() const {
        std::multiset<int32_t> players;
        for (const auto& [id, ids] : asked) players.insert(ids.begin(), ids.end());
        return players;
    }
};

PROPOSALS play_the_regular_season(uint32_t seed, bool judged) {
    set_trade_partners_judged(judged);
    farm_world::FARM_WORLD w(settings_for(seed));
    PROPOSALS proposals;
    EXPECT_TRUE(w.ready());
    if (!w.ready() || w.database->current_human_manager == nullptr) return proposals;
    HUMAN_MANAGER& manager = *w.database->current_human_manager;
    hand_over_all_but_trades(manager);
    // The clubs talk trades as often as the world allows.
    w.world().ai_trading_frequency = 2;
    for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
    EXPECT_EQ(w.top->league_state, 2);
    for (int32_t day = 0; day < 200 && w.top->league_state == 2; ++day) {
        w.next_day();
        for (int32_t i = 0; i < w.database->trades.get_count(); ++i) {
            const TRADE* trade = w.database->get_trade(i + 1);
            if (trade == nullptr || trade->computer_made == 0 || trade->team_ids[1] != manager.team_id ||
                proposals.asked.count(trade->trade_id) != 0)
                continue;
            std::vector<int32_t>& ids = proposals.asked[trade->trade_id];
            for (int32_t id : trade->player_ids[1])
                if (id > 0) ids.push_back(id);
        }
    }
    set_trade_partners_judged(true);
    return proposals;
}

TEST(ClubTradeTalkJudges, TheUsersClubGetsAsManyProposalsAsWhenEveryClubKeepsItsOwnValues) {
    int32_t judged_total = 0;
    int32_t own_total = 0;
    bool asked_differ = false;
    for (const uint32_t seed : SEEDS) {
        const PROPOSALS own = play_the_regular_season(seed, false);
        const PROPOSALS judged = play_the_regular_season(seed, true);
        std::printf("world %u: %zu proposals with the clubs' own values, %zu with their judges' values\n", seed,
                    own.asked.size(), judged.asked.size());
        own_total += static_cast<int32_t>(own.asked.size());
        judged_total += static_cast<int32_t>(judged.asked.size());
        asked_differ = asked_differ || own.players_asked() != judged.players_asked();
    }
    ASSERT_GT(own_total, 0) << "no proposal reached the user's club in any world";
    EXPECT_GE(3 * judged_total, 2 * own_total) << judged_total << " proposals judged, " << own_total << " without";
    EXPECT_GT(judged_total, 0);
    EXPECT_TRUE(asked_differ) << "the judges asked for the same players as the clubs' own values";
}

TEST(ClubTradeTalkJudges, EachJudgeReordersHisClubOnTheOneScaleAndTheTalksGiveTheOwnValuesBack) {
    farm_world::FARM_WORLD w(settings_for(SEEDS[0]));
    ASSERT_TRUE(w.ready());
    ASSERT_NE(w.database->current_human_manager, nullptr);
    hand_over_all_but_trades(*w.database->current_human_manager);
    for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
    DATABASE& db = *w.database;
    std::map<const PLAYER*, PLAYER_VALUES> own;
    for (int32_t i = 0; i < db.players.get_count(); ++i)
        if (const PLAYER* p = db.players.get_as<PLAYER>(i)) own[p] = p->values;
    const auto ranking = [](const PLAYER& p, const PLAYER_VALUES& v) {
        return listed_as_pitcher(p) ? v.pitching_value : v.overall_value;
    };

    TRADE_FINDER finder;
    ASSERT_TRUE(finder.prepare(w.top->league_id));
    int32_t reordered = 0;
    for (TEAM* team : w.teams_of(*w.top)) {
        if (team->get_evaluating_coach_id() == 0) continue;
        team->list_organization();
        int64_t own_total = 0;
        int64_t judged_total = 0;
        std::vector<const PLAYER*> players;
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            const PLAYER* p = team->player_list.get_as<PLAYER>(i);
            players.push_back(p);
            own_total += ranking(*p, own[p]);
            judged_total += ranking(*p, p->values);
        }
        // The whole stays where the club's own values put it (within the rounding of each player).
        EXPECT_LE(std::llabs(judged_total - own_total), static_cast<int64_t>(players.size())) << team->team_id;
        for (size_t a = 0; a < players.size(); ++a)
            for (size_t b = a + 1; b < players.size(); ++b) {
                const int32_t own_order = ranking(*players[a], own[players[a]]) - ranking(*players[b], own[players[b]]);
                const int32_t judged_order = ranking(*players[a], players[a]->values) - ranking(*players[b], players[b]->values);
                if ((own_order > 0 && judged_order < 0) || (own_order < 0 && judged_order > 0)) ++reordered;
            }
    }
    EXPECT_GT(reordered, 0) << "no judge ranked two of his players otherwise than their own values";
    finder.end_talks();
    for (const auto& [player, values] : own) EXPECT_TRUE(player->values == values) << player->id;

    // Without judging, the talks keep every player's own values.
    set_trade_partners_judged(false);
    ASSERT_TRUE(finder.prepare(w.top->league_id));
    for (const auto& [player, values] : own) EXPECT_TRUE(player->values == values) << player->id;
    finder.end_talks();
    set_trade_partners_judged(true);
}

TEST(ClubTradeTalkJudges, AfterATradeTheTalksStandAsAPreparationOfEveryClubLeavesThem) {
    // Only the two clubs of a trade are prepared again after it: the needs and the judged values of every
    // club are then what preparing the whole league again gives, and the talks' end gives every player his
    // own values back. A trade in a day's talks is rare: the worlds are tried in turn until one trades.
    bool traded = false;
    for (uint32_t seed = 60; seed < 110; ++seed) {
        SCOPED_TRACE(seed);
        farm_world::FARM_WORLD w(settings_for(seed));
        ASSERT_TRUE(w.ready());
        ASSERT_NE(w.database->current_human_manager, nullptr);
        hand_over_all_but_trades(*w.database->current_human_manager);
        w.world().ai_trading_frequency = 2;
        for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
        for (int32_t day = 0; day < 60; ++day) w.next_day();
        DATABASE& db = *w.database;
        const auto organizations = [&] {
            std::vector<int32_t> ids;
            for (int32_t i = 0; i < db.players.get_count(); ++i)
                if (const PLAYER* p = db.players.get_as<PLAYER>(i)) ids.push_back(p->organization_id);
            return ids;
        };
        struct STATE {
            std::vector<PLAYER_VALUES> values;
            std::vector<bool> needs;
            bool operator==(const STATE&) const = default;
        };
        const auto state_of = [&](const TRADE_FINDER& finder) {
            STATE state;
            for (int32_t i = 0; i < db.players.get_count(); ++i)
                if (const PLAYER* p = db.players.get_as<PLAYER>(i)) state.values.push_back(p->values);
            for (const TEAM* team : w.teams_of(*w.top))
                for (int32_t position = 2; position <= 13; ++position)
                    state.needs.push_back(finder.team_needs_position(team->team_id, position));
            return state;
        };

        std::vector<PLAYER_VALUES> own;
        for (int32_t i = 0; i < db.players.get_count(); ++i)
            if (const PLAYER* p = db.players.get_as<PLAYER>(i)) own.push_back(p->values);
        TRADE_FINDER finder;
        ASSERT_TRUE(finder.prepare(w.top->league_id));
        const std::vector<int32_t> before = organizations();
        for (int32_t round = 0; round < 200 && !traded; ++round) {
            finder.run_offer_steps();
            traded = organizations() != before;
        }
        if (!traded) {
            finder.end_talks();
            continue;
        }
        const STATE after_trade = state_of(finder);
        ASSERT_TRUE(finder.prepare(w.top->league_id));
        EXPECT_TRUE(after_trade == state_of(finder));
        // The traded players' own values too are given back when the talks end.
        finder.end_talks();
        std::vector<PLAYER_VALUES> given_back;
        for (int32_t i = 0; i < db.players.get_count(); ++i)
            if (const PLAYER* p = db.players.get_as<PLAYER>(i)) given_back.push_back(p->values);
        EXPECT_TRUE(given_back == own);
        break;
    }
    EXPECT_TRUE(traded) << "no trade in the talks of any world";
}

}  // namespace
