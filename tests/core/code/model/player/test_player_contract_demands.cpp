// The contract a player asks for and his attitudes toward teams.
#include <gtest/gtest.h>

#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/league/league.h"
#include "model/player/contract_demands.h"
#include "model/player/player.h"
#include "model/player/player_talent_class.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// League 1: a major league of season 2010 with financial rules; team 1 in it.
class Demands : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 2;
        league->rules_financials = 1;
        league->rules_fa_minimum_years = 6;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_schedule_games_per_team = 162;
        team = &world.add_team(1);
        player = &world.add_player();
        player->league_id = 1;
        player->team_id = 1;
    }
    void TearDown() override { install_player_scouting_grade_service(nullptr); }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(Demands, ValueSalaryShareAndAgeRules) {
    EXPECT_EQ(demand_value(60, 90, 24), (90 + 5 * 60) / 6);  // a young player asks on his talent in part
    EXPECT_EQ(demand_value(60, 90, 27), 60);
    EXPECT_EQ(demand_value(90, 60, 24), 90);

    league->rules_player_salary[6] = 9000000;
    league->rules_player_salary[7] = 12000000;
    EXPECT_EQ(demand_tier_salary(*league, 6, 10), 10000000 + 500000 * 9 / 10);  // 10.5M: 90% of the excess
    EXPECT_EQ(demand_tier_salary(*league, 6, 20), 11800000);
    EXPECT_EQ(demand_tier_salary(*league, 7, 0), 10000000 + 1800000);  // 12M
    league->rules_player_salary[3] = 2000000;
    league->rules_player_salary[4] = 4000000;
    EXPECT_EQ(demand_tier_salary(*league, 3, 5), 2500000);  // five twentieths of the way to tier 4

    EXPECT_EQ(demand_pitcher_share(1000000, POSITION_SHORTSTOP), 1000000);
    EXPECT_EQ(demand_pitcher_share(1000000, PITCHER_ROLE_STARTER), 850000);
    EXPECT_EQ(demand_pitcher_share(1000000, PITCHER_ROLE_CLOSER), 552500);  // 0.85 x 0.65
    EXPECT_EQ(demand_pitcher_share(1000000, PITCHER_ROLE_RELIEVER), 340000);

    for (auto [age, salary] :
         {std::pair{34, 1000000}, {35, 900000}, {37, 900000}, {38, 800000}, {40, 700000}}) {
        EXPECT_EQ(demand_age_discount(1000000, age), salary) << age;
    }
}

TEST_F(Demands, LengthOfTheDemand) {
    struct CASE {
        const char* what;
        int32_t age, tier, code, service, loyalty, r1, r2, state, renewals, age_limit, expected;
    };
    const CASE cases[] = {
        {"36, tier 3", 36, 3, 6, 8, 100, 1, 1, 2, 0, 0, 2},
        {"36, tier 4", 36, 4, 6, 8, 100, 1, 1, 2, 0, 0, 3},  // 2 + r2 mod 2
        {"28, tier 2", 28, 2, 6, 8, 100, 1, 1, 2, 0, 0, 1},
        {"28, tier 2, off-season before the renewals", 28, 2, 6, 8, 100, 1, 1, 4, 0, 0, 2},
        {"28, tier 2, off-season after the renewals", 28, 2, 6, 8, 100, 1, 1, 4, 1, 0, 1},
        {"loyal star in his prime", 30, 5, 6, 7, 200, 1, 150, 2, 0, 0, 5},  // r1 mod 4 + 4
        {"loyal star and an age limit", 30, 5, 6, 7, 200, 1, 150, 2, 0, 34, 1},
        {"33-year-old closer of tier 3", 33, 3, PITCHER_ROLE_CLOSER, 8, 100, 1, 1, 2, 0, 0, 2},
        {"31-year-old reliever of tier 4", 31, 4, PITCHER_ROLE_RELIEVER, 8, 100, 1, 1, 2, 0, 0, 1},
        {"young star with little service", 24, 5, 6, 1, 100, 1, 1, 2, 0, 0, 1},
        {"37-year-old tier 7 hitter", 37, 7, 6, 12, 0, 1, 1, 2, 0, 0, 2},  // 3 years would reach 40
    };
    for (const CASE& c : cases) {
        player->age = static_cast<int16_t>(c.age);
        player->mlb_service_years = static_cast<uint8_t>(c.service);
        player->personality_loyalty = static_cast<uint8_t>(c.loyalty);
        player->personal_number_a = c.r1;
        player->personal_number_b = c.r2;
        player->values.talent_value = 500;  // above the base value of 0
        league->league_state = static_cast<uint8_t>(c.state);
        league->contract_renewals_done = static_cast<uint8_t>(c.renewals);
        league->age_maximum = static_cast<uint8_t>(c.age_limit);
        EXPECT_EQ(demand_years(*player, *league, c.tier, c.code), c.expected) << c.what;
    }
}

TEST_F(Demands, PreferenceStepsAndTheNoTradeWish) {
    for (auto [difference, steps] :
         {std::pair{0, 0}, {14, 0}, {-14, 0}, {15, 2}, {-15, -2}, {29, 2}, {30, 3}, {100, 5}, {-100, -5}}) {
        EXPECT_EQ(preference_steps(difference), steps) << difference;
    }

    // A veteran star (talent class 7 from a grade of 80) wants a no-trade
    // clause when his number modulo 700 is below loyalty + home + age - 150.
    install_player_scouting_grade_service([](const PLAYER&, int32_t) { return 80; });
    player->age = 30;
    player->personality_loyalty = 200;
    player->trait_a = 200;
    player->personal_number_b = 700 * 3 + 279;
    EXPECT_TRUE(player->wants_no_trade_clause());
    player->personal_number_b = 700 * 3 + 280;
    EXPECT_FALSE(player->wants_no_trade_clause());
    player->personal_number_b = 279;
    player->age = 29;
    EXPECT_FALSE(player->wants_no_trade_clause());
    player->age = 30;
    install_player_scouting_grade_service([](const PLAYER&, int32_t) { return 50; });  // class 4
    EXPECT_FALSE(player->wants_no_trade_clause());
}

TEST_F(Demands, TeamPreferenceOfChampionsAndFormerTeams) {
    // No loyalty and no love of home: the preference is the winning appeal alone.
    player->personality_loyalty = 0;
    player->trait_a = 0;
    player->personality_play_for_winner = 100;
    auto* history = new TEAM_HISTORY;
    history->pct = 0.3;
    team->histories().add(history);
    EXPECT_EQ(player->get_team_preference(1, false, true), 0);
    history->won_playoffs = 1;  // last season's champion: full appeal whatever its record
    EXPECT_EQ(player->get_team_preference(1, false, true), 33);
    // A free agent looking at the team that let him go likes it a third as much.
    auto* line = new BASIC_BATTING_STATS;
    line->year = 2009;
    line->team_id = 1;
    line->league_id = 1;
    line->split_id = 1;
    player->lists_part().season_batting_lines.add(line);
    player->free_agent = 1;
    player->team_id = 0;
    EXPECT_EQ(player->get_team_preference(1, false, true), 11);
}

TEST_F(Demands, AFreeAgentRefusesTheTeamHeLeftThisSeasonUnlessHeIsLoyalToIt) {
    struct CASE {
        const char* what;
        int32_t league_state;
        int32_t last_season;  // his last season line for the team
        int32_t seasons;      // his seasons with the team
        int32_t loyalty;
        bool free_agent;
        bool refuses;
    };
    const CASE cases[] = {
        {"left it this season", 2, 2010, 1, 0, true, true},
        {"left it last season", 2, 2009, 1, 0, true, false},
        {"left it this season, in the off-season", 4, 2010, 1, 0, true, false},
        {"eight seasons there, loyal", 2, 2010, 8, 100, true, true},    // 45 of loyalty to the team
        {"nine seasons there, loyal", 2, 2010, 9, 100, true, false},    // 50
        {"under contract", 2, 2010, 1, 0, false, false},
    };
    for (const CASE& c : cases) {
        PLAYER& p = world.add_player();
        p.position = POSITION_SHORTSTOP;
        p.free_agent = c.free_agent ? 1 : 0;
        p.personality_loyalty = static_cast<uint8_t>(c.loyalty);
        for (int32_t k = 0; k < c.seasons; ++k) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = static_cast<int16_t>(c.last_season - k);
            line->team_id = 1;
            line->league_id = 1;
            line->split_id = 1;
            p.lists_part().season_batting_lines.add(line);
        }
        if (c.last_season == 2010) {  // and the games of this season with the team
            auto* game = new BASIC_BATTING_STATS;
            game->year = 2010;
            game->team_id = 1;
            game->league_id = 1;
            p.lists_part().game_batting_lines.add(game);
        }
        league->league_state = static_cast<uint8_t>(c.league_state);
        EXPECT_EQ(p.refuses_to_negotiate(1), c.refuses) << c.what;
    }
}

TEST_F(Demands, AMarketRunAnswersEachFreeAgentByHisOwnLinesWhateverTheOrderOfTheAsks) {
    // Within a run of market walks the teams of each free agent's lines are read once and kept by player:
    // asked from the highest id down and back up, with a player between who gains a game for the team,
    // each answer is his own.
    const auto add_game_for_team_1 = [](PLAYER& p) {
        auto* game = new BASIC_BATTING_STATS;
        game->year = 2010;
        game->team_id = 1;
        game->league_id = 1;
        p.lists_part().game_batting_lines.add(game);
    };
    std::vector<PLAYER*> agents;
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER& p = world.add_player();
        p.position = POSITION_SHORTSTOP;
        p.free_agent = 1;
        p.personality_loyalty = 0;
        if (i % 3 == 0) add_game_for_team_1(p);
        agents.push_back(&p);
    }
    const auto refuses = [](int32_t i) { return i % 3 == 0; };
    FREE_AGENT_MARKET_WALKS walks;
    for (int32_t i = 11; i >= 0; --i)
        EXPECT_EQ(agents[static_cast<size_t>(i)]->refuses_to_negotiate(1), refuses(i))
            << "down, player " << i;
    add_game_for_team_1(*agents[4]);
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(agents[static_cast<size_t>(i)]->refuses_to_negotiate(1), refuses(i) || i == 4)
            << "up, player " << i;
}

// Records whose leagues answer their own season years, as a game's database does.
class SEASON_YEAR_WORLD : public RECORD_WORLD {
public:
    int32_t league_season_year(int32_t league_id) const override {
        const LEAGUE* found = league(league_id);
        return found != nullptr ? found->season_year : calendar.current_date.year;
    }
};

TEST(PlayedForTeamThisSeason, AMarketRunAnswersAsTheWholeWalkOfHisLines) {
    // Within a run of market walks a free agent's season lines are read back from the newest only as far as
    // the asked season. Careers as the roads leave them, each in year order: seasons for several clubs with
    // one line of this season among them, an amateur line of the world's year after a past season, a
    // trade's second line in this season, a move to a league still a season behind. Clubs 1..3 are in
    // league 1 (season 2010), club 4 in league 2 (season 2009). Every answer is the whole walk's, asked
    // first by a league of the later season and then by the earlier one, again after a line is added (a
    // trade's) and on the next day.
    SEASON_YEAR_WORLD world;
    LEAGUE& major = world.add_league();
    major.league_level = 1;
    major.season_year = 2010;
    major.league_state = 2;
    LEAGUE& behind = world.add_league();
    behind.league_level = 2;
    behind.season_year = 2009;
    behind.league_state = 2;
    for (int32_t league_id : {1, 1, 1, 2}) world.add_team(league_id);

    struct SEASON {
        int16_t year;
        int32_t team_id;
        int32_t league_id;
        bool pitching;
    };
    const std::vector<std::vector<SEASON>> careers = {
        {{2006, 1, 1, false}, {2007, 2, 1, false}, {2008, 1, 1, false}, {2009, 4, 2, false}, {2010, 2, 1, false}},
        {{2008, 3, 1, true}, {2009, 3, 1, true}, {2009, 4, 2, true}, {2010, 1, 1, true}, {2010, 3, 1, true}},
        {{2005, 4, 2, false}, {2009, 4, 2, false}, {2010, 0, 9, false}},  // the amateur line of the world's year
        {{2007, 1, 1, false}, {2008, 1, 1, false}, {2009, 1, 1, false}},  // none this season
        {{2009, 2, 1, true}, {2009, 4, 2, false}, {2010, 3, 1, false}},
    };
    std::vector<PLAYER*> agents;
    for (const std::vector<SEASON>& career : careers) {
        PLAYER& p = world.add_player();
        p.free_agent = 1;
        for (const SEASON& season : career) {
            const auto fill = [&season](auto* line) {
                line->year = season.year;
                line->team_id = season.team_id;
                line->league_id = season.league_id;
                line->split_id = 1;
                return line;
            };
            if (season.pitching)
                p.lists_part().season_pitching_lines.add(fill(new BASIC_PITCHING_STATS));
            else
                p.lists_part().season_batting_lines.add(fill(new BASIC_BATTING_STATS));
        }
        agents.push_back(&p);
    }
    // One run over all of it: what the run keeps must follow the added line and the new day.
    const FREE_AGENT_MARKET_WALKS walks;
    const auto check = [&](const char* when) {
        for (int32_t team_id : {1, 2, 3, 4, 2, 4})
            for (size_t i = 0; i < agents.size(); ++i) {
                PLAYER& p = *agents[i];
                const bool whole = p.has_played_for_team(0, team_id);
                // refuses_to_negotiate asks the run's answer first; with no loyalty it is the answer itself.
                p.personality_loyalty = 0;
                EXPECT_EQ(p.refuses_to_negotiate(team_id), whole)
                    << when << ": player " << i << ", club " << team_id;
            }
    };
    check("first day");
    EXPECT_TRUE(agents[0]->has_played_for_team(0, 4));   // league 2's season is 2009
    EXPECT_TRUE(agents[1]->has_played_for_team(0, 3));
    EXPECT_FALSE(agents[3]->has_played_for_team(0, 1));  // his seasons there are past ones

    auto* traded = new BASIC_BATTING_STATS;
    traded->year = 2010;
    traded->team_id = 1;
    traded->league_id = 1;
    traded->split_id = 1;
    agents[3]->lists_part().season_batting_lines.add(traded);
    check("after a trade's line");
    world.calendar.current_date.set_date(6, 2010, 2);
    behind.season_year = 2010;
    check("the next day, both leagues in 2010");
}

TEST_F(Demands, AFreeAgentRefusesTheClubHeBrokeOffWithInEveryPartOfTheYear) {
    // His answer to the club's offer decides, not another club's answer or another answer; and unlike the
    // refusal of the club he played for, a break-off holds in the off-season too.
    struct CASE {
        const char* what;
        int32_t team_id;  // of his offer (he holds another club's broken-off offer too)
        int16_t answer;
        bool answered;
        int32_t league_state;
        bool refuses;  // team 1
    };
    const CASE cases[] = {
        {"broke off with team 1", 1, CONTRACT_ANSWER_BROKE_OFF, true, 2, true},
        {"broke off with team 1, in the off-season", 1, CONTRACT_ANSWER_BROKE_OFF, true, 4, true},
        {"broke off with team 2", 2, CONTRACT_ANSWER_BROKE_OFF, true, 2, false},
        {"told team 1 it was not enough", 1, CONTRACT_ANSWER_NOT_ENOUGH, true, 2, false},
        {"team 1's offer not yet answered", 1, CONTRACT_ANSWER_BROKE_OFF, false, 2, false},
    };
    for (const CASE& c : cases) {
        PTRARRAY collection;
        PLAYER& p = world.add_player();
        p.position = POSITION_SHORTSTOP;
        p.free_agent = 1;
        CONTRACT_OFFER other;
        other.contract_team_id = 3;
        other.is_answered = 1;
        other.answer_code = CONTRACT_ANSWER_BROKE_OFF;
        CONTRACT_OFFER made;
        made.contract_team_id = c.team_id;
        made.is_answered = c.answered ? 1 : 0;
        made.answer_code = c.answer;
        for (const CONTRACT_OFFER* offer : {&other, &made})
            p.club().contract_offers.offers.add(add_contract_offer(collection, *offer));
        league->league_state = static_cast<uint8_t>(c.league_state);
        EXPECT_EQ(p.refuses_to_negotiate(1), c.refuses) << c.what;
        p.club().contract_offers.offers.remove_all();
        for (int32_t i = 0; i < collection.get_count(); ++i) delete collection.get_as<CONTRACT_OFFER>(i);
    }
}

TEST_F(Demands, TheDemandKeepsThePlayerAsHeWas) {
    for (RATING_SET* set : {&player->ratings.true_ratings, &player->ratings.shown_ratings}) {
        for (BATTING_RATINGS* block : {&set->batting_ratings_overall, &set->batting_ratings_vsr,
                                       &set->batting_ratings_vsl, &set->batting_ratings_talent}) {
            *block = {120, 110, 100, 100, 5, 100, 120};
        }
        set->fielding_ratings = {120, 120, 120, 120, 120, 120, 120, 120, 120};
    }
    player->position = 6;
    player->age = 36;
    player->mlb_service_years = 9;
    auto* fielding = new BASIC_FIELDING_STATS;
    fielding->year = 2010;
    fielding->team_id = 1;
    fielding->league_id = 1;
    fielding->split_id = 1;
    fielding->position = 4;  // he plays second base this season
    fielding->g = 100;
    player->lists_part().season_fielding_lines.add(fielding);
    player->values.overall_value = 4321;
    player->batting_stats().h = 77;

    const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(player->id, 1, false);
    EXPECT_EQ(player->position, 6);
    EXPECT_EQ(player->values.overall_value, 4321);
    EXPECT_EQ(player->batting_stats().h, 77);
    EXPECT_EQ(demand.contract_league_id, 1);
    EXPECT_GE(demand.years, 1);
    for (int32_t i = 0; i < demand.years; ++i) EXPECT_GE(demand.salary[i], league->rules_minimum_salary);
    for (int32_t i = demand.years; i < CONTRACT_MAX_YEARS; ++i) EXPECT_EQ(demand.salary[i], 0);

    // At 40 the same player asks 70% of it.
    player->age = 40;
    const PLAYER_CONTRACT older = PLAYER_CONTRACT::make_contract_demand(player->id, 1, false);
    player->age = 34;
    const PLAYER_CONTRACT younger = PLAYER_CONTRACT::make_contract_demand(player->id, 1, false);
    EXPECT_EQ(older.salary[0],
              std::max<int64_t>(league->rules_minimum_salary, demand_age_discount(younger.salary[0], 40)));

    // Unknown player or league: one year without salary.
    const PLAYER_CONTRACT none = PLAYER_CONTRACT::make_contract_demand(99, 1, false);
    EXPECT_EQ(none.years, 1);
    EXPECT_EQ(none.salary[0], 0);
    EXPECT_EQ(PLAYER_CONTRACT::make_contract_demand(player->id, 9, false).contract_league_id, 0);
}

TEST_F(Demands, ASigningIsRecentForTheFirstThirdOfTheScheduleInWholeGames) {
    // A major-league contract of this season, or a draft pick of it without service; the club has played
    // fewer than a third of the schedule's games, counted in whole games (160 / 3 = 53).
    league->rules_schedule_games_per_team = 160;
    player->contract.is_major = 1;
    player->contract.season_year = 2010;
    struct CASE {
        int32_t games;
        bool recent;
    };
    for (const CASE& c : {CASE{52, true}, CASE{53, false}, CASE{54, false}}) {
        team->g = static_cast<int16_t>(c.games);
        EXPECT_EQ(player->is_recently_signed(), c.recent) << c.games;
    }
    player->contract.season_year = 2009;
    team->g = 0;
    EXPECT_FALSE(player->is_recently_signed());
    player->draft_year = 2010;
    EXPECT_TRUE(player->is_recently_signed());
    league->league_state = 4;
    EXPECT_FALSE(player->is_recently_signed());
}

}  // namespace
