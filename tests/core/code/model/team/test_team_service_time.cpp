// The daily service-time pass, option years, the team focus and the trading block.
#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_sets.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/link_tokens.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

using record_world::put_in;

// The two teams are linked in both directions, parent_team_id on the affiliate and affiliates[0]
// on the parent, so a pass over the parent can reach players who stand on the affiliate's roster.
class SERVICE_TIME : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        league->rules_min_service_days = 172;
        team = &world.add_team(league->league_id);
        affiliate = &world.add_team(league->league_id);
        affiliate->parent_team_id = team->team_id;
        team->affiliates[0] = affiliate->team_id;
    }
    // The player's team_id follows the team he is placed on, but his organization_id is always the
    // parent's. He goes on the full roster alone; a test adds the active, secondary or disabled
    // list itself.
    PLAYER& member(TEAM& on) {
        PLAYER& player = world.add_player();
        player.team_id = on.team_id;
        player.organization_id = team->team_id;
        player.position = 6;
        put_in(on.roster, player.id);
        return player;
    }

    // Tests hold several player references at once while adding more players, so the world must
    // keep the addresses of its records stable. The pointers below borrow from it and get their
    // values in SetUp.
    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    TEAM* affiliate = nullptr;
};

TEST_F(SERVICE_TIME, ActiveDaysStopEarningServiceAfterAYearsDaysAndZeroDaysKeepTheYears) {
    // The day limit of 172 stops the career count, not the count for the year. At 172 days this
    // year the pass still moves the year to 173, while the career stays at 400, and 400 / 172
    // gives 2 full service years.
    PLAYER& regular = member(*team);
    put_in(team->active_roster, regular.id);
    regular.mlb_service_days_this_year = 172;
    regular.mlb_service_days = 400;
    // The affiliate's own pass must leave a man of the parent's active roster alone, otherwise he
    // would be counted twice on a day when both teams are passed over.
    EXPECT_FALSE(affiliate->update_service_time());
    EXPECT_EQ(regular.mlb_service_days_this_year, 172);

    team->update_service_time();
    EXPECT_EQ(regular.mlb_service_days_this_year, 173);
    EXPECT_EQ(regular.mlb_service_days, 400);
    EXPECT_EQ(regular.mlb_service_years, 2);
    EXPECT_EQ(regular.is_active, 1);

    // Back under the limit, the same pass adds the day to the career count as well, 400 to 401.
    regular.mlb_service_days_this_year = 10;
    team->update_service_time();
    EXPECT_EQ(regular.mlb_service_days, 401);

    // A limit of zero cannot serve as a divisor, so the years already stored have to survive the
    // pass.
    league->rules_min_service_days = 0;
    regular.mlb_service_years = 9;
    team->update_service_time();
    EXPECT_EQ(regular.mlb_service_years, 9);
}

TEST_F(SERVICE_TIME, OptionsOnceASeasonThreeInAllAndOnlyInSpringAndSeason) {
    // He plays on the affiliate's roster but sits on the parent's secondary roster, and it is the
    // parent's pass that spends his option.
    PLAYER& optioned = member(*affiliate);
    put_in(team->secondary_roster, optioned.id);
    optioned.options_used = 1;
    league->league_state = 4;
    team->update_service_time();
    EXPECT_EQ(optioned.options_used, 1);
    // Two passes in state 1 spend a single option, 1 to 2, because the first one sets
    // option_used_this_year and the second finds it set.
    league->league_state = 1;
    team->update_service_time();
    team->update_service_time();
    EXPECT_EQ(optioned.options_used, 2);
    EXPECT_EQ(optioned.option_used_this_year, 1);
    // Clearing the yearly mark leaves the total of three as the one thing that can hold the count
    // at 3.
    optioned.option_used_this_year = 0;
    optioned.options_used = 3;
    league->league_state = 2;
    team->update_service_time();
    EXPECT_EQ(optioned.options_used, 3);
    // Four passes have run by now, one in state 4, two in state 1 and one in state 2, yet one day
    // is counted: the state 2 pass alone earns secondary service. None of them adds major league
    // service.
    EXPECT_EQ(optioned.secondary_service_days, 1);
    EXPECT_EQ(optioned.mlb_service_days, 0);
}

TEST_F(SERVICE_TIME, SixtyDayListOfHisOwnTeamEarnsBothServices) {
    // Just the sixty-day mark and the list entry are set by hand. The pass derives is_on_dl from
    // them and raises the four day counters from 0 to 1.
    PLAYER& injured = member(*team);
    put_in(team->disabled_list, injured.id);
    injured.is_on_dl60 = 1;
    team->update_service_time();
    EXPECT_EQ(injured.is_on_dl, 1);
    EXPECT_EQ(injured.mlb_service_days, 1);
    EXPECT_EQ(injured.secondary_service_days, 1);
    EXPECT_EQ(injured.dl_days_this_year, 1);
    EXPECT_EQ(injured.pro_service_days, 1);
}

TEST_F(SERVICE_TIME, WaiverClocksEveryDayAndUnclaimedWaiversAskForTheRosterRoutine) {
    // State 4 is the one in which no option was spent above; the waiver and assignment clocks have
    // to run in it all the same.
    league->league_state = 4;
    PLAYER& revocable = member(*team);
    revocable.is_on_waivers = 1;
    revocable.days_on_waivers_left = 2;
    revocable.waiver_claim_flag = 1;
    PLAYER& irrevocable = member(*team);
    irrevocable.is_on_waivers = 1;
    irrevocable.irrevocable_waivers = 1;
    irrevocable.days_on_waivers_left = 1;
    PLAYER& designated = member(*team);
    designated.designated_for_assignment = 1;
    designated.days_on_dfa_left = 1;

    // After the first pass the irrevocable clock of 1 has run out and marks its player as cleared.
    // The revocable clock goes from 2 to 1 and keeps its claim mark until it ends.
    EXPECT_TRUE(team->update_service_time());
    EXPECT_EQ(irrevocable.waivers_cleared, 1);
    EXPECT_EQ(revocable.days_on_waivers_left, 1);
    EXPECT_EQ(revocable.waiver_claim_flag, 1);
    EXPECT_EQ(designated.days_on_dfa_left, 0);

    // Now the revocable clock ends too. Its claim mark is dropped and waivers_cleared stays 0,
    // unlike the irrevocable case, but the pass still returns true. The third pass finds no clock
    // ending and returns false.
    EXPECT_TRUE(team->update_service_time());
    EXPECT_EQ(revocable.waivers_cleared, 0);
    EXPECT_EQ(revocable.waiver_claim_flag, 0);
    EXPECT_EQ(revocable.days_on_waivers, 2);
    EXPECT_FALSE(team->update_service_time());
}

TEST_F(SERVICE_TIME, OptionYearTexts) {
    // The flag picks the wording: false reports the step as the club's, true as the player's own.
    // Position 1 with role 11 is what puts SP before the name in the expected lines.
    PLAYER& player = member(*team);
    player.position = 1;
    player.role = 11;
    player.contract.years = 3;
    player.contract.last_year_team_option = 1;
    const std::string link = player.get_html_link_text().c_str();
    team->exercise_option_year(player, false);
    team->exercise_option_year(player, true);
    team->void_option_year(player, false);
    team->void_option_year(player, true);
    // The four calls take the contract from 3 years to 1, which is one year for each void and none
    // for exercising. The news lines are then checked in the order of the calls.
    EXPECT_EQ(player.contract.years, 1);
    EXPECT_EQ(player.contract.last_year_team_option, 0);
    const std::vector<std::string> news = world.lines_of(TXT_TEAM_NEWS, team->team_id);
    ASSERT_EQ(news.size(), 4U);
    EXPECT_EQ(news[0], "Executed the last optional contract year of SP " + link + ".");
    EXPECT_EQ(news[1], "SP " + link + " has executed his last optional contract year.");
    EXPECT_EQ(news[2], "Voided the team option year of SP " + link + ".");
    EXPECT_EQ(news[3], "SP " + link + " voids his last optional contract year.");
}

// --- Team focus

class FOCUS : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        league->rules_schedule_games_per_team = 162;
        league->avg_rating_age = 28.0;
        team = &world.add_team(league->league_id);
        // A third of 162 games is 54, so 60 games played puts the team past the point from which
        // its focus may change.
        team->g = 60;
        // The arguments run month, year, day.
        world.calendar.current_date.set_date(6, 2010, 1);
    }
    // Active players of that age (born on the first of January).
    void roster_of_age(int32_t count, int32_t age) {
        for (int32_t i = 0; i < count; ++i) {
            PLAYER& player = world.add_player();
            player.age = static_cast<int16_t>(age);
            player.date_of_birth.set_date(6, 2010 - age, 1);
            // Values fall by one for each player added, which gives the players of one call a
            // definite ranking.
            player.values.overall_value = 100 - i;
            put_in(team->roster, player.id);
            put_in(team->active_roster, player.id);
        }
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(FOCUS, FarBehindWithAnOlderRosterRebuildsOnceASeason) {
    roster_of_age(10, 29);  // 0.6 years older than the league, give or take the day of the year
    // Taking the league's figure from the team's own average fixes the gap at 0.6 years, whatever
    // fraction of a year the birth dates add.
    league->avg_rating_age = team->get_average_age() - 0.6;
    // The deficit that counts as far behind lies above 7.5 games and no higher than 8.0. The call
    // at 7.5 ends with focus 0 and does not lock the season, so the next call can still decide.
    team->gb = 7.5;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 0);
    team->gb = 8.0;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 2);
    EXPECT_EQ(team->team_focus_flag, 1);
    // Level with the leader the team would no longer rebuild, but team_focus_flag holds the choice
    // until it is cleared. The call after that brings the focus back to 0.
    team->gb = 0.0;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 2);
    team->team_focus_flag = 0;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 0);
}

TEST_F(FOCUS, WildCardStandingsDecide) {
    roster_of_age(10, 29);
    league->avg_rating_age = team->get_average_age() - 0.6;
    // With a wild card in play, sort_value decides in place of gb. Ten games behind gave focus 2
    // to this same roster above; here it gives 0 at a sort_value of 5.5 and 1 at 2.5.
    league->league_playoffs.num_wild_cards = 1;
    team->gb = 10.0;
    team->sort_value = 5.5;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 0);
    team->sort_value = 2.5;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 1);
}

TEST_F(FOCUS, VeteranCoreWinsNowAndHumanTeamsAndEarlySeasonsKeepTheirFocus) {
    // The average age is (3 * 34 + 7 * 24) / 10 = 27, well under the league's 40, so the roster as
    // a whole counts as young and the three veterans at the top have to bring about focus 1.
    roster_of_age(3, 34);
    roster_of_age(7, 24);
    league->avg_rating_age = 40.0;
    team->gb = 2.0;
    team->g = 53;  // before a third of the schedule
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 0);
    // The game count is now sufficient, which leaves human_team as the only reason for the focus
    // to stay at 0.
    team->human_team = 1;
    team->g = 60;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 0);
    team->human_team = 0;
    team->update_team_focus();
    EXPECT_EQ(team->team_focus, 1);
}

}  // namespace

// --- Strength and position needs

namespace {

class NEEDS : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        // A base of 100 for the codes from 1 up lets an average be read directly as a percentage
        // of the base.
        for (int32_t code = 1; code < LEAGUE_RATING_LEVEL_GROUPS; ++code) league->position_rating_levels[0][code] = 100;
        team = &world.add_team(league->league_id);
        team->rotation_size = 5;
    }
    // The player joins both the full and the active roster. Hitters are weighed by overall and
    // pitchers by pitching, so a test sets the figure it needs.
    PLAYER& active(int32_t position, int32_t overall, int32_t pitching = 0, int32_t role = 0) {
        PLAYER& player = world.add_player();
        player.position = static_cast<uint8_t>(position);
        player.role = static_cast<uint8_t>(role);
        player.values.overall_value = static_cast<int16_t>(overall);
        player.values.pitching_value = static_cast<int16_t>(pitching);
        put_in(team->roster, player.id);
        put_in(team->active_roster, player.id);
        return player;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST(POSITION_GRADES, BandsAgainstTheBaseValue) {
    // The first three factors are the lower bounds from the outside in, the last three the upper
    // bounds from the outside in. An average on a bound takes the grade nearer to zero: 70 gives
    // -2 and 69 gives -3, while 105 gives 0 and 106 gives 1.
    static constexpr double BANDS[6] = {0.7, 0.85, 0.95, 1.25, 1.15, 1.05};
    const struct {
        int32_t average;
        int32_t grade;
    } cases[] = {{69, -3}, {70, -2}, {84, -2}, {85, -1}, {94, -1}, {95, 0},
                 {105, 0}, {106, 1}, {115, 1}, {116, 2}, {125, 2}, {126, 3}};
    for (const auto& c : cases) EXPECT_EQ(grade_against_base(c.average, 100, BANDS), c.grade) << c.average;
}

TEST_F(NEEDS, MissingPlayersPullTheAverageDownAndTheDesignatedHitterIsNeverGraded) {
    for (int32_t position = 2; position <= 9; ++position) active(position, 100);
    // A value of 10 against a base of 100 would be a very low grade, so the 0 expected for
    // position 10 shows that it is left out of the grading.
    active(10, 10);
    active(2, 10);  // a second catcher takes no place
    POSITION_NEEDS needs;
    team->get_position_needs_from_values(needs);
    for (int32_t position = 2; position <= 9; ++position) EXPECT_EQ(needs.grades[position], 0) << position;
    EXPECT_EQ(needs.grades[10], 0);
    // No pitcher at all.
    EXPECT_EQ(needs.grades[11], -3);
    EXPECT_EQ(needs.grades[12], -3);
    EXPECT_EQ(needs.grades[13], -3);
}

TEST_F(NEEDS, StrengthCountsExtraPlayersAtHalfValueAndAnUnusableRotationSizeAsFive) {
    active(2, 100);
    active(2, 60);
    // The first catcher counts in full, the second at half, 60 / 2 = 30, and the pitcher by his
    // pitching value of 200, for 330 in all. Rotation sizes 0 and 7 must both give this same sum.
    active(1, 0, 200, 12);
    team->rotation_size = 0;
    EXPECT_EQ(team->get_team_strength_from_values(), 100 + 30 + 200);
    team->rotation_size = 7;
    EXPECT_EQ(team->get_team_strength_from_values(), 330);
}

}  // namespace

// --- Expansion protection list

namespace {

// A member of the team's organisation whose ratings are all the level (a young player's potential the given
// talent level instead), his own values made from them.
PLAYER& protection_member(RECORD_WORLD& world, TEAM& team, int32_t position, int32_t role, int32_t age, int32_t level,
                          int32_t talent_level = 0) {
    PLAYER& player = world.add_player();
    player.position = static_cast<uint8_t>(position);
    player.role = static_cast<uint8_t>(role);
    player.age = static_cast<int16_t>(age);
    player.team_id = team.team_id;
    RATING_SET& r = player.ratings.true_ratings;
    const auto bat = [](BATTING_RATINGS& b, int32_t v) {
        b.contact = b.gap = b.eye = b.strikeouts = b.power = b.babip = static_cast<uint8_t>(v);
    };
    const auto pitch = [](PITCHING_RATINGS& p, int32_t v) { p.stuff = p.control = p.movement = static_cast<uint8_t>(v); };
    // Zero stands for no separate talent, in which case the potential equals the present level.
    const int32_t potential = talent_level != 0 ? talent_level : level;
    if (position == 1) {
        for (PITCHING_RATINGS* block : {&r.pitching_ratings_overall, &r.pitching_ratings_vsl, &r.pitching_ratings_vsr})
            pitch(*block, level);
        pitch(r.pitching_ratings_talent, potential);
        r.pitching_ratings_misc.stamina = role == 11 ? 150 : 40;
        r.pitching_ratings_misc.velocity = 10;
    } else {
        for (BATTING_RATINGS* block : {&r.batting_ratings_overall, &r.batting_ratings_vsl, &r.batting_ratings_vsr})
            bat(*block, level);
        bat(r.batting_ratings_talent, potential);
    }
    r.running_ratings.speed = r.running_ratings.stealing = r.running_ratings.baserunning = 100;
    // This has to follow the ratings, the age and the role, since the values are computed from
    // what the player holds at this moment.
    player.compute_values(nullptr, nullptr, false, false);
    put_in(team.roster, player.id);
    return player;
}

TEST(PROTECTION_LIST, TwentyFiveGiveSixYoungElevenHittersFourStartersFourRelievers) {
    RECORD_WORLD world;
    LEAGUE& league = world.add_league();
    league.expansion_protected_players = 25;
    TEAM& team = world.add_team(league.league_id);
    std::vector<PLAYER*> veterans, young, starters, relievers;
    // Each group is larger than its share (15 for 11, 8 for 6, 6 for 4 and 6 for 4), so the shares
    // 11 + 6 + 4 + 4 = 25 decide and not a lack of players. Steps of three levels keep the ranking
    // within a group clear.
    for (int32_t i = 0; i < 15; ++i) veterans.push_back(&protection_member(world, team, 6, 0, 30, 100 + 3 * i));
    for (int32_t i = 0; i < 8; ++i) young.push_back(&protection_member(world, team, 7, 0, 22, 40, 160 + 3 * i));
    for (int32_t i = 0; i < 6; ++i) starters.push_back(&protection_member(world, team, 1, 11, 30, 100 + 3 * i));
    for (int32_t i = 0; i < 6; ++i) relievers.push_back(&protection_member(world, team, 1, 12, 30, 100 + 3 * i));
    team.choose_protected_players();
    const auto protected_of = [](const std::vector<PLAYER*>& group) {
        int32_t count = 0;
        // The mark is 0 or 1, so the sum is the number of protected players.
        for (const PLAYER* player : group) count += player->draft_protected;
        return count;
    };
    EXPECT_EQ(protected_of(veterans), 11);
    EXPECT_EQ(protected_of(starters), 4);
    EXPECT_EQ(protected_of(relievers), 4);
    EXPECT_EQ(protected_of(young), 6);
    EXPECT_EQ(team.protection_list_submitted, 1);
    EXPECT_EQ(veterans.front()->draft_protected, 0);  // the weakest veterans stay unprotected
}

TEST(PROTECTION_LIST, TheGeneralManagerRanksThePlayersAndAHistoricalLeagueProtectsOnlyRealPlayers) {
    // One place: the best hitter as the valuing coach sees him.
    const struct {
        const char* what;
        int32_t veterans_to_prospects;  // the general manager's leaning; 99 no general manager
        bool historical_only;
        bool veteran_protected;
    } cases[] = {
        {"no general manager: the better own values", 99, false, false},
        {"a general manager who favours veterans", -10, false, true},
        {"a general manager who favours prospects", 10, false, false},
        {"a historical league keeps the veteran without a historical id out", -10, true, false},
    };
    for (const auto& c : cases) {
        // A fresh world for each case keeps the protection marks of one from reaching the next.
        RECORD_WORLD world;
        LEAGUE& league = world.add_league();
        league.expansion_protected_players = 1;
        league.historical_league = c.historical_only ? 1 : 0;
        league.block_fictional_players = c.historical_only ? 1 : 0;
        TEAM& team = world.add_team(league.league_id);
        if (c.veterans_to_prospects != 99) {
            COACH& general_manager = world.add_coach();
            general_manager.favor_veterans_to_prospects = c.veterans_to_prospects;
            team.staff[TEAM_STAFF_GENERAL_MANAGER] = general_manager.id;
        }
        PLAYER& veteran = protection_member(world, team, 6, 0, 34, 100);
        PLAYER& youngster = protection_member(world, team, 6, 0, 24, 104);
        youngster.historical_id = "younpla01";
        // The youngster has to be the better player by his own values, or a protected veteran
        // would prove nothing about the general manager's leaning.
        ASSERT_GT(youngster.values.overall_value, veteran.values.overall_value) << c.what;
        team.choose_protected_players();
        EXPECT_EQ(veteran.draft_protected, c.veteran_protected ? 1 : 0) << c.what;
        EXPECT_EQ(youngster.draft_protected, c.veteran_protected ? 0 : 1) << c.what;
    }
}

}  // namespace
