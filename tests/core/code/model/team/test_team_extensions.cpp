// The computer's extension offers (the daily mode, the sweep and the sweep at an expansion draft's end), the
// delegation test and a team's open commitments; a player's eligibility to join a league or team.
#include <gtest/gtest.h>

#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/league/division.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// Holds the offers made during a test, so that the tests can read them back. It owns them: every
// pointer in the array must be a heap object that nothing else deletes.
class OFFERS : public record_world::RECORDED_PLAYER_SERVICES {
public:
    ~OFFERS() override {
        for (int32_t i = 0; i < offers.get_count(); ++i) delete offers.get_as<CONTRACT_OFFER>(i);
    }
    PTRARRAY* get_contract_offers() override { return &offers; }
    PTRARRAY offers;
};

using record_world::put_in;

class EXTENSIONS : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        league->rules_financials = 1;
        league->rules_minimum_salary = 400000;
        league->rules_fa_minimum_years = 6;
        league->rules_salary_arbitration_minimum_years = 3;
        // With these rules a player with 6 service years is bound for free agency, one with 3 to 5
        // for arbitration, and a service year takes 172 days. The tests pick their service years
        // and days around these limits.
        league->rules_min_service_days = 172;
        league->rules_schedule_games_per_team = 162;
        for (int32_t i = 0; i < LEAGUE_SALARY_TIERS; ++i) league->rules_player_salary[i] = 500000 * (i + 1);
        team = &world.add_team(league->league_id);
        team->finances.budget = 200000000;
        team->last_finances.budget = 200000000;
        world.calendar.current_date.set_date(6, 2010, 1);
        // A fixed seed gives the random draws of the daily mode the same course on every run.
        zirk_srand(5);
    }
    // A last-year player of the active roster who will reach free agency, likes the team and is content.
    PLAYER& last_year_player(int32_t service_years) {
        // The player joins whatever club the fixture's team pointer names at the time of the call.
        // A test that wants him elsewhere has to change the pointer first.
        PLAYER& player = world.add_player();
        player.team_id = team->team_id;
        player.league_id = league->league_id;
        player.organization_id = team->team_id;
        player.age = 30;
        player.position = 6;
        player.contract.is_major = 1;
        player.contract.years = 3;
        // The current year counts from 0, so 2 of 3 years is the last one.
        player.contract.current_year = 2;
        for (int32_t y = 0; y < 3; ++y) player.contract.salary[y] = 1000000;
        player.mlb_service_years = static_cast<uint8_t>(service_years);
        player.trait_a = 200;
        player.personality_loyalty = 200;
        player.personal_number_a = 99;
        player.personal_number_b = 4;  // mod 3 = 1
        put_in(team->roster, player.id);
        put_in(team->active_roster, player.id);
        return player;
    }
    // Counts only extension offers that were submitted and not voided. It goes by player id, so
    // offers to other players in the same test do not disturb the count.
    int32_t extension_offers_to(const PLAYER& player) const {
        int32_t count = 0;
        for (int32_t i = 0; i < services.offers.get_count(); ++i) {
            const auto* offer = services.offers.get_as<CONTRACT_OFFER>(i);
            if (offer->player_id == player.id && offer->offer_type == CONTRACT_OFFER_EXTENSION &&
                offer->is_submitted != 0 && offer->is_void == 0)
                ++count;
        }
        return count;
    }
    // The daily mode run until the draw of one in ten has come up many times.
    void run_daily_days(int32_t days) {
        // The date stays the same and only the draws differ from call to call. At one chance in
        // ten, 60 calls all miss with a probability of about 0.9^60, or 0.2 percent.
        for (int32_t day = 0; day < days; ++day) team->offer_contract_extensions(false, false);
    }

    // Declared before the world, so it is built first and destroyed after it, and the offers stay
    // alive while the world is torn down.
    OFFERS services;
    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(EXTENSIONS, DailyModeOffersAFreeAgencyBoundPlayerAndNeverOneWithAnExtension) {
    PLAYER& bound = last_year_player(6);
    PLAYER& extended = last_year_player(6);
    // This extension is the only thing set differently for the two players. For the other one the
    // test asks for at least one offer and leaves the exact number open.
    extended.club().contract_extension.years = 2;
    run_daily_days(60);
    EXPECT_GE(extension_offers_to(bound), 1);
    EXPECT_EQ(extension_offers_to(extended), 0);
}

TEST_F(EXTENSIONS, OneServiceYearShortCountsWhenTheGamesLeftCompleteIt) {
    // 5 of 6 years: 960 career days plus 80 games left reach 6 x 172, plus 60 do not.
    PLAYER& completes = last_year_player(5);
    completes.mlb_service_days = 960;
    // 162 - 82 leaves 80 games, and 960 + 80 = 1040 reaches the 1032 days of six years.
    team->g = 82;
    run_daily_days(60);
    EXPECT_GE(extension_offers_to(completes), 1);

    // A second player, because the first already has offers that would hide the result.
    PLAYER& falls_short = last_year_player(5);
    falls_short.mlb_service_days = 960;
    // 162 - 102 leaves 60 games, and 960 + 60 = 1020 stays 12 days below 1032.
    team->g = 102;
    run_daily_days(60);
    EXPECT_EQ(extension_offers_to(falls_short), 0);
}

TEST_F(EXTENSIONS, OffSeasonDailyModeOffersOnlyByTheFixedNumber) {
    league->league_state = 4;
    PLAYER& listens = last_year_player(6);
    PLAYER& waits = last_year_player(6);
    // The other player keeps the fixture's 4. Nothing else differs between the two, so the
    // remainder alone decides who gets an offer in the off-season.
    waits.personal_number_b = 5;  // mod 3 = 2
    run_daily_days(60);
    EXPECT_GE(extension_offers_to(listens), 1);
    EXPECT_EQ(extension_offers_to(waits), 0);
}

TEST_F(EXTENSIONS, RebuildingTeamOffersNoVeteranInEitherMode) {
    team->team_focus = 2;
    PLAYER& veteran = last_year_player(6);
    veteran.age = 35;
    // Four service years make him an arbitration case, so both kinds of player are covered at an
    // age of 35.
    PLAYER& arbitration_veteran = last_year_player(4);
    arbitration_veteran.age = 35;
    run_daily_days(60);
    // True says that the sweep ran, not that it made an offer: both counts below stay 0.
    EXPECT_TRUE(team->offer_contract_extensions(false, true));
    EXPECT_EQ(extension_offers_to(veteran), 0);
    EXPECT_EQ(extension_offers_to(arbitration_veteran), 0);
}

TEST_F(EXTENSIONS, SweepSkipsTheApprovalAndTheDailyModeNeedsIt) {
    // No money at all: the owner approves nothing.
    team->finances.budget = 0;
    // The fixture gave both seasons a budget, so last season's has to go as well.
    team->last_finances.budget = 0;
    team->finances.cash = -500000000;
    PLAYER& daily = last_year_player(6);
    run_daily_days(60);
    EXPECT_EQ(extension_offers_to(daily), 0);

    PLAYER& arbitration = last_year_player(4);
    // For example, team ids 18 and 37 would give the remainder 1 with this number.
    arbitration.personal_number_a = 2;  // (team + number) mod 19 is not 1
    // He played for the team this season.
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(league->season_year);
    line->team_id = team->team_id;
    line->league_id = league->league_id;
    line->split_id = 1;
    line->g = 10;
    arbitration.lists_part().season_batting_lines.add(line);
    // The club is as poor as before, yet the sweep makes the offer. One call gives exactly one,
    // where the daily mode gave none in 60.
    EXPECT_TRUE(team->offer_contract_extensions(false, true));
    EXPECT_EQ(extension_offers_to(arbitration), 1);
}

// The end of an expansion draft runs the sweep for each new club, which then loses its expansion mark; the
// league's other clubs wait for their renewal step.
TEST_F(EXTENSIONS, AnExpansionDraftsEndSweepsTheNewClubsOnly) {
    TEAM* const old_club = &world.add_team(league->league_id);
    std::vector<PLAYER*> arbitration_players;
    for (TEAM* club : {team, old_club}) {
        // last_year_player signs to the fixture's team, so the pointer is turned to this club for
        // the call and put back afterwards. The loop's list copied both pointers before the first
        // pass, so the switch does not change which club comes next.
        TEAM* const kept = team;
        team = club;
        PLAYER& arbitration = last_year_player(4);
        team = kept;
        arbitration.personal_number_a = 2;  // (team + number) mod 19 is not 1
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->team_id = club->team_id;
        line->league_id = league->league_id;
        line->split_id = 1;
        line->g = 10;
        arbitration.lists_part().season_batting_lines.add(line);
        arbitration_players.push_back(&arbitration);
    }
    // The league's one division holds both clubs.
    auto* sub_league = new SUB_LEAGUE(1, "Only");
    auto* division = new DIVISION(1, "Only");
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    for (const TEAM* club : {team, old_club}) division->add_team_id(club->team_id);
    // Only this club carries the mark. The old club has a like player in the same division, so his
    // count of 0 shows that the sweep passed his club by.
    team->expansion_team = 1;
    DRAFT& draft = league->draft;
    draft.league_id = league->league_id;
    // The type must be set before end_draft(), as the sweep belongs to the end of an expansion
    // draft. No pick is made here.
    draft.draft_type = DRAFT_EXPANSION;
    draft.end_draft();
    EXPECT_EQ(extension_offers_to(*arbitration_players[0]), 1) << "the new club's";
    EXPECT_EQ(extension_offers_to(*arbitration_players[1]), 0) << "an old club's";
    EXPECT_EQ(team->expansion_team, 0);
}

TEST_F(EXTENSIONS, GuardsStopAffiliatesBlockedTeamsAndLeaguesWithoutMoney) {
    last_year_player(6);
    TEAM& affiliate = world.add_team(league->league_id);
    affiliate.parent_team_id = team->team_id;
    EXPECT_FALSE(affiliate.offer_contract_extensions(false, true));
    team->prevent_any_moves = 1;
    EXPECT_FALSE(team->offer_contract_extensions(false, true));
    {
        // An explicit run of the computer manager passes the hold.
        AI_OVERRIDE_SCOPE explicit_run;
        // The sweep runs, yet the offer count at the end is still 0: the team's one player has 6
        // service years and gets no offer from it. The inner block ends the override before the
        // next check.
        EXPECT_TRUE(team->offer_contract_extensions(false, true));
    }
    // The hold is lifted first, so that the next refusal can only come from the league's missing
    // finances.
    team->prevent_any_moves = 0;
    league->rules_financials = 0;
    EXPECT_FALSE(team->offer_contract_extensions(false, true));
    EXPECT_EQ(services.offers.get_count(), 0);
}

// --- Open commitments

TEST(OPEN_COMMITMENTS, SumsSkipUnknownIdsSignedPlayersAndAnsweredOffersNotFavoured) {
    OFFERS services;
    RECORD_WORLD world;
    LEAGUE& league = world.add_league();
    TEAM& team = world.add_team(league.league_id);
    PLAYER& pick = world.add_player();
    pick.bonus_demand = 300000;
    pick.club().bonus_offers[0].signing_bonus = 200000;
    pick.club().bonus_offers[0].annual_salary = 50000;
    pick.club().bonus_offers[0].offer_pending = 1;
    PLAYER& answered_pick = world.add_player();
    answered_pick.bonus_demand = 100000;
    answered_pick.club().bonus_offers[0].signing_bonus = 90000;
    answered_pick.club().bonus_offers[0].offer_pending = 1;
    answered_pick.club().bonus_offers[0].offer_answered = 1;
    for (int32_t id : {pick.id, answered_pick.id, 999}) team.unsigned_draft_picks.push_back(id);
    // 300000 + 100000: the demand of the pick who has answered still counts, and the unknown id
    // 999 adds nothing.
    EXPECT_EQ(team.get_draft_bonus_total(), 400000);
    // Bonus and yearly salary of the open offer, 200000 + 50000. The 90000 already answered is
    // left out.
    EXPECT_EQ(team.get_draft_offer_total(), 250000);

    const auto offer_to = [&](PLAYER& player, int32_t salary, bool answered) {
        CONTRACT_OFFER offer;
        offer.contract_team_id = team.team_id;
        offer.player_id = player.id;
        offer.salary[0] = salary;
        offer.is_submitted = 1;
        offer.is_answered = answered ? 1 : 0;
        return add_contract_offer(services.offers, offer);
    };
    PLAYER& open = world.add_player();
    open.free_agent = 1;
    offer_to(open, 1000, false);
    PLAYER& favours = world.add_player();
    favours.free_agent = 1;
    // Answered, but it stays a commitment because the player holds it as his best offer.
    favours.club().contract_offers.best_contract_offer_id = offer_to(favours, 20000, true)->offer_id;
    PLAYER& refused = world.add_player();
    refused.free_agent = 1;
    offer_to(refused, 300000, true);
    // Not marked as a free agent, so the offer to him must drop out of the sum.
    PLAYER& signed_elsewhere = world.add_player();
    offer_to(signed_elsewhere, 4000000, false);
    // Entered for a known player and then pointed at an id nobody has, so that the sum meets an
    // offer whose player cannot be found.
    CONTRACT_OFFER* unknown = offer_to(open, 50000000, false);
    unknown->player_id = 999;
    // 1000 open + 20000 favoured. Each salary has a size of its own, so a wrong total tells which
    // offer slipped in.
    EXPECT_EQ(team.get_pending_offer_total(), 21000);
}

// --- Delegation and eligibility

TEST(COMPUTER_HANDLES, ComputerTeamsAffiliatesAndBlockedTeams) {
    RECORD_WORLD world;
    TEAM& parent = world.add_team();
    TEAM& affiliate = world.add_team();
    affiliate.parent_team_id = parent.team_id;
    EXPECT_TRUE(parent.computer_handles(CONTROL_TRANSACTIONS));
    EXPECT_TRUE(affiliate.computer_handles(CONTROL_LINEUPS));
    EXPECT_FALSE(parent.computer_handles(7));
    parent.prevent_any_moves = 1;
    EXPECT_FALSE(parent.computer_handles(CONTROL_TRANSACTIONS));
    // The hold is set on the parent only and still stops the affiliate.
    EXPECT_FALSE(affiliate.computer_handles(CONTROL_MINOR_SIGNINGS));
    parent.human_team = 1;  // no manager record: the computer does everything
    // Without lifting the hold the next check would fail whoever runs the team.
    parent.prevent_any_moves = 0;
    EXPECT_TRUE(parent.computer_handles(CONTROL_TRADES));
}

TEST(PLAYER_ELIGIBILITY, ForeignerLimitsPerTwentyFiveAndAges) {
    RECORD_WORLD world;
    LEAGUE& league = world.add_league();
    league.nation_id = 1;
    league.rules_foreigner_limit = 3;
    league.foreign_limit_by_team_nation = 1;
    TEAM& team = world.add_team(league.league_id);
    team.nation_id = 1;
    const auto roster_player = [&](int32_t nation) {
        PLAYER& player = world.add_player();
        player.nation_id = nation;
        player.position = 6;
        put_in(team.roster, player.id);
    };
    // 3 foreigners and 21 home players fill 24 places. The newcomer is on no roster and is judged
    // as an addition.
    for (int32_t i = 0; i < 3; ++i) roster_player(2);
    for (int32_t i = 0; i < 21; ++i) roster_player(1);
    PLAYER& newcomer = world.add_player();
    newcomer.nation_id = 2;
    newcomer.age = 25;
    // 24 players: c = 1, three foreigners already.
    EXPECT_FALSE(league.is_player_eligible(newcomer.id, team.team_id, true));
    // The limit is not applied when the last argument is false, nor below for team id 0, which has
    // no roster to count.
    EXPECT_TRUE(league.is_player_eligible(newcomer.id, team.team_id, false));
    EXPECT_TRUE(league.is_player_eligible(newcomer.id, 0, true));
    // 26 players: c = 2.
    roster_player(1);
    // The foreigners are still three. Only the roster's size has changed, which raises the limit
    // from 3 to 6 and makes room for a fourth.
    roster_player(1);
    EXPECT_TRUE(league.is_player_eligible(newcomer.id, team.team_id, true));

    // A limit of -1 bars foreigners outright, even without a team and with the last argument
    // false, where the limit of 3 let him through.
    league.rules_foreigner_limit = -1;
    league.foreign_limit_by_team_nation = 0;
    EXPECT_FALSE(league.is_player_eligible(newcomer.id, 0, false));
    // A limit of 0 means no limit, so from here on only the ages decide. Both bounds are included:
    // with 25 and 25 a player of 25 passes and one of 26 does not.
    league.rules_foreigner_limit = 0;
    league.age_minimum = 25;
    league.age_maximum = 25;
    EXPECT_TRUE(league.is_player_eligible(newcomer.id, 0, false));
    newcomer.age = 26;
    EXPECT_FALSE(league.is_player_eligible(newcomer.id, 0, false));
    EXPECT_FALSE(league.is_player_eligible(999, 0, false));
}

}  // namespace
