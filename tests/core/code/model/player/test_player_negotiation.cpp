// Contract offers answered day by day, compared, and signed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "mytools/random_draws.h"
#include "player_services_fake.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;
using record_world::RECORD_WORLD;

// League 1 (a major league in spring training, season 2010, 162 games);
// teams 1, 2 and 3 of it run by the computer; a shortstop of 28, a free agent.
class Negotiation : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 1;
        league->rules_schedule_games_per_team = 162;
        league->rules_minimum_salary = 400000;
        for (int32_t t = 0; t < 3; ++t) world.add_team(1);
        player = &world.add_player();
        player->position = 6;
        player->age = 28;
        player->free_agent = 1;
        player->nation_id = 1;
        auto* nation = new NATION;
        nation->nation_id = 1;
        nation->name = "Fenwold";
        world.calendar.nations.add(nation);
    }
    // A submitted free-agent (or extension) offer of the team: years at the salary.
    CONTRACT_OFFER& offer(int32_t team, int32_t years, int32_t salary,
                          uint8_t type = CONTRACT_OFFER_FREE_AGENT) {
        CONTRACT_OFFER* made = player->club().contract_offers.get_open_contract_offer(
            team, type, player->id, services.offers, record_offer_services());
        made->years = static_cast<uint8_t>(years);
        for (int32_t i = 0; i < CONTRACT_MAX_YEARS; ++i) made->salary[i] = i < years ? salary : 0;
        player->submit_contract_offer(*made);
        return *made;
    }
    void next_day() { world.calendar.current_date.add_days(1); }
    // Another free-agent shortstop of 28, who becomes the player the offers go to.
    PLAYER& another_free_agent() {
        PLAYER& other = world.add_player();
        other.position = 6;
        other.age = 28;
        other.free_agent = 1;
        player = &other;
        return other;
    }

    RECORD_WORLD world;
    FAKE_PLAYER_SERVICES services;
    LEAGUE* league = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(Negotiation, TheComparisonOfOffers) {
    player->free_agent = 0;
    player->team_id = 1;
    CONTRACT_EVALUATION result;
    // A 24-year-old refuses four years at 11,000,000: too long for him.
    player->age = 24;
    CONTRACT_OFFER long_deal;
    long_deal.player_id = player->id;
    long_deal.contract_team_id = 2;
    long_deal.years = 4;
    for (int32_t i = 0; i < 4; ++i) long_deal.salary[i] = 11000000;
    CONTRACT_OFFER short_deal = long_deal;
    short_deal.years = 1;
    EXPECT_EQ(long_deal.evaluate(&short_deal, result), CONTRACT_ANSWER_NOT_ENOUGH);
    EXPECT_EQ(result.answer_years, 2);

    // Of two equal offers the favoured team's keeps the lead.
    player->age = 28;
    CONTRACT_OFFER same = short_deal;
    same.contract_team_id = 3;
    player->personality_loyalty = 0;
    player->trait_a = 0;
    player->personality_play_for_winner = 200;  // no team appeals to him: equal preferences
    EXPECT_EQ(same.evaluate(&short_deal, result), CONTRACT_ANSWER_NOT_ENOUGH);
    EXPECT_EQ(result.answer_gap, -1);
    CONTRACT_OFFER renewed = short_deal;
    EXPECT_EQ(renewed.evaluate(&short_deal, result), CONTRACT_ANSWER_ACCEPTED);  // the same team
    same.salary[0] += 1;
    EXPECT_EQ(same.evaluate(&short_deal, result), CONTRACT_ANSWER_ACCEPTED);

    // Measured against a contract worth nothing a year, a refusal is close (no division by 0).
    CONTRACT_OFFER nothing;
    nothing.player_id = player->id;
    nothing.contract_team_id = 2;
    nothing.years = 1;
    CONTRACT_OFFER poor = short_deal;
    poor.contract_team_id = 3;
    poor.salary[0] = 0;
    EXPECT_EQ(poor.evaluate(&nothing, result), CONTRACT_ANSWER_NOT_ENOUGH);
    EXPECT_EQ(result.answer_gap, -1);

    // A major-league offer without one to compare decides nothing.
    EXPECT_EQ(short_deal.evaluate(nullptr, result), CONTRACT_ANSWER_NONE);
}

TEST_F(Negotiation, ValuesOfContracts) {
    CONTRACT_OFFER deal;
    deal.player_id = player->id;
    deal.contract_team_id = 1;
    deal.years = 2;
    deal.salary[0] = deal.salary[1] = 1000000;
    EXPECT_EQ(deal.get_present_value(), 1000000 + 970000);
    deal.last_year_team_option = 1;
    EXPECT_EQ(deal.get_present_value(), 1970000 - 750000);
    EXPECT_EQ(deal.get_negotiation_value(), 1220000 - 700000);
    deal.last_year_player_option = 1;  // both options: the present value keeps the last year
    EXPECT_EQ(deal.get_present_value(), 1970000);
    // A plate-appearance bonus in a league without a schedule length: the
    // band has no width, the bar lies above it and counts nothing (no division by 0).
    deal.last_year_team_option = deal.last_year_player_option = 0;
    league->rules_schedule_games_per_team = 0;
    deal.minimum_pa = 500;
    deal.minimum_pa_bonus = 300000;
    EXPECT_EQ(deal.get_negotiation_value(), 1970000);
    // An unknown player: the present value.
    deal.player_id = 99;
    EXPECT_EQ(deal.get_negotiation_value(), deal.get_present_value());
}

TEST_F(Negotiation, ComputerAndHumanTeamsFirstOffers) {
    league->league_state = 2;  // the season: free-agent offers are answered at once
    CONTRACT_OFFER& computer = offer(1, 1, 400000);
    next_day();
    player->process_contract_offers();
    // Accepted without any evaluation; he signs in the season the same day.
    EXPECT_EQ(computer.answer_code, CONTRACT_ANSWER_ACCEPTED);
    EXPECT_EQ(player->team_id, 1);

    // A human team's offer is measured against his reference offer: a
    // pittance is refused, and far short of it.
    another_free_agent();
    world.team(2)->human_team = 1;
    CONTRACT_OFFER& human = offer(2, 1, 1);
    next_day();
    player->process_contract_offers();
    EXPECT_EQ(human.is_answered, 1);
    EXPECT_EQ(human.answer_code, CONTRACT_ANSWER_NOT_ENOUGH);
    EXPECT_EQ(human.answer_gap, -3);
    EXPECT_EQ(services.stand_ins("send_offer_answer_letter"), 1);
    EXPECT_EQ(player->team_id, 0);
}

// The day's work passes by a player whose list is empty and who favours no offer; an offer made to him
// later, or an offer he favours while his list is emptied (as the day's end empties it), is worked on as
// before.
TEST_F(Negotiation, ADayThatFindsNothingPassesHimByUntilHeHoldsAnOfferAgain) {
    player->process_contract_offers();
    EXPECT_FALSE(player->may_hold_offers());
    CONTRACT_OFFER& made = offer(1, 1, 500000);
    next_day();
    player->process_contract_offers();
    EXPECT_EQ(made.answer_code, CONTRACT_ANSWER_ACCEPTED);
    EXPECT_EQ(player->team_id, 1);
    next_day();
    player->process_contract_offers();  // signed: nothing left
    EXPECT_FALSE(player->may_hold_offers());

    // A free agent who favours an offer his list no longer holds still signs with it.
    PLAYER& other = another_free_agent();
    CONTRACT_OFFER& favoured = offer(2, 1, 500000);
    favoured.is_answered = 1;
    favoured.answer_code = CONTRACT_ANSWER_ACCEPTED;
    other.club().contract_offers.best_contract_offer_id = favoured.offer_id;
    other.empty_offer_list();
    EXPECT_EQ(std::as_const(other).club().contract_offers.offers.get_count(), 0);
    EXPECT_TRUE(other.may_hold_offers());
    next_day();
    other.process_contract_offers();
    EXPECT_EQ(other.team_id, 2);
    EXPECT_EQ(other.contract.salary[0], 500000);
}

TEST_F(Negotiation, SpringTrainingSigningWithItsTexts) {
    CONTRACT_OFFER& first = offer(1, 2, 1000000);
    offer(2, 1, 500000);
    offer(3, 1, 500000);
    player->process_contract_offers();  // the day of the offers: only answers in spring training
    next_day();
    player->process_contract_offers();
    // Team 1's offer came first and is favoured; the smaller ones are refused
    // against it; in spring training he signs with the favoured offer at once.
    ASSERT_EQ(player->free_agent, 0);
    const int32_t signed_with = player->team_id;
    ASSERT_EQ(signed_with, 1);
    EXPECT_EQ(player->club().contract_offers.offers.get_count(), 0);
    for (int32_t i = 0; i < services.offers.get_count(); ++i)
        EXPECT_EQ(services.offers.get_as<CONTRACT_OFFER>(i)->is_void, 1);
    EXPECT_EQ(services.stand_ins("send_signed_elsewhere_letter"), 2);  // each other team once
    if (signed_with == 1) {
        EXPECT_EQ(player->contract.years, 2);
        EXPECT_EQ(player->contract.salary[0], 1000000);
        EXPECT_EQ(player->contract.salary[2], 0);
        EXPECT_EQ(player->signed_as_major_free_agent(), 1);
        const TEAM& team = *world.team(1);
        const std::string link = player->get_html_link_text().c_str();
        EXPECT_EQ(world.lines_of(TXT_TEAM_TRANSACTIONS, 1),
                  std::vector<std::string>{"Signed free agent SS " + link +
                                           " to a 2-year contract worth a total of $2000000."});
        EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, player->id).back(),
                  "Signed a 2-year contract worth a total of $2000000 with the " +
                      std::string(get_html_link(team, true).c_str()) + " organization.");
        EXPECT_EQ(first.is_void, 1);
    }
}

// The computer fills its offer in the record it opened in the offer collection: the answer names that
// record as the favoured offer, and the player signs with it.
TEST_F(Negotiation, AnOfferTheComputerBuiltInItsOwnRecordSigns) {
    CONTRACT_OFFER* open = player->club().contract_offers.get_open_contract_offer(
        1, CONTRACT_OFFER_FREE_AGENT, player->id, services.offers, record_offer_services());
    ASSERT_NE(open, nullptr);
    const int32_t id = open->offer_id;
    ASSERT_GT(id, 0);
    player->build_team_contract_offer(*open, 1);
    EXPECT_EQ(open->offer_id, id);
    EXPECT_EQ(open->contract_team_id, 1);
    player->submit_contract_offer(*open);
    player->process_contract_offers();
    next_day();
    player->process_contract_offers();
    EXPECT_EQ(player->free_agent, 0);
    EXPECT_EQ(player->team_id, 1);
    EXPECT_EQ(open->is_void, 1);
}

// A free agent who joins a team is placed by its computer general manager the same day: the roster routine
// takes him in (his just-signed mark read and cleared, his active flag set); a team whose roster the computer
// may not touch keeps him as the signing left him.
TEST_F(Negotiation, ASigningRunsTheTeamsRosterRoutine) {
    struct CASE {
        const char* name;
        bool prevented;
        uint8_t just_signed;
        uint8_t is_active;
    };
    const CASE cases[] = {
        {"computer-run team", false, 0, 1},
        {"no computer roster moves", true, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER& free_agent = world.add_player();
        free_agent.position = 6;
        free_agent.age = 28;
        free_agent.free_agent = 1;
        free_agent.nation_id = 1;
        player = &free_agent;
        TEAM& team = world.add_team(1);
        team.prevent_any_moves = c.prevented ? 1 : 0;
        offer(team.team_id, 1, 500000);
        next_day();
        free_agent.process_contract_offers();
        ASSERT_EQ(free_agent.team_id, team.team_id);
        EXPECT_EQ(free_agent.just_signed, c.just_signed);
        EXPECT_EQ(free_agent.is_active, c.is_active);
    }
}

TEST_F(Negotiation, OffSeasonWaitsAndADiscoveredAmateurSignsAtOnce) {
    league->league_state = 4;
    player->personality_greed = 0;
    CONTRACT_OFFER& only = offer(1, 1, 500000);
    // In the off-season he answers no earlier than the day after the offer.
    player->process_contract_offers();
    EXPECT_EQ(only.is_answered, 0);
    // He waits for every offer to be answered and for his decision day.
    int32_t days = 0;
    while (player->free_agent != 0 && days < 60) {
        next_day();
        ++days;
        player->process_contract_offers();
    }
    EXPECT_EQ(player->free_agent, 0);
    EXPECT_GT(days, 1);

    // A discovered amateur signs his favoured offer at once.
    PLAYER& amateur = world.add_player();
    amateur.position = 6;
    amateur.age = 18;
    amateur.free_agent = 1;
    amateur.nation_id = 1;
    amateur.free_agent_countdown = 14;
    player = &amateur;
    CONTRACT_OFFER& deal = offer(2, 1, 400000);
    deal.is_major = 0;
    for (int32_t day = 0; day < 40 && amateur.free_agent != 0; ++day) {
        next_day();
        amateur.process_contract_offers();
    }
    ASSERT_EQ(amateur.free_agent, 0);
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, amateur.id).back(),
              "Signed a minor league contract with the " +
                  std::string(get_html_link(*world.team(2), true).c_str()) +
                  " organization. Was discovered in Fenwold.");
}

TEST_F(Negotiation, AnOrganisationWithoutRoomSignsNobody) {
    league->league_state = 2;
    TEAM& full = *world.team(1);
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) full.roster[slot] = 1000 + slot;
    CONTRACT_OFFER& deal = offer(1, 1, 400000);
    next_day();
    player->process_contract_offers();
    EXPECT_EQ(deal.answer_code, CONTRACT_ANSWER_ACCEPTED);
    EXPECT_EQ(player->free_agent, 1);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(player->club().contract_offers.best_contract_offer_id,
              deal.offer_id);  // he keeps the offer for tomorrow
    EXPECT_TRUE(world.lines_of(TXT_TEAM_TRANSACTIONS, 1).empty());
    EXPECT_TRUE(world.lines_of(TXT_PLAYER_HISTORY, player->id).empty());
    full.roster[0] = 0;
    next_day();
    player->process_contract_offers();
    EXPECT_EQ(player->team_id, 1);
}

TEST_F(Negotiation, ExtensionsRefusedAgainstAFavouredOneGetCode11) {
    player->free_agent = 0;
    player->team_id = 1;
    player->organization_id = 1;
    player->contract.years = 1;
    player->contract.salary[0] = 500000;
    world.calendar.current_date.set_date(6, 2010, 1);
    league->league_state = 2;
    CONTRACT_OFFER& generous = offer(1, 1, 90000000, CONTRACT_OFFER_EXTENSION);
    generous.offer_date.subtract_days(5);  // past its due day
    // Free-agent offers of a player under contract are void.
    CONTRACT_OFFER& stray = offer(2, 1, 500000);
    player->process_contract_offers();
    EXPECT_EQ(stray.is_void, 1);
    ASSERT_EQ(generous.answer_code, CONTRACT_ANSWER_ACCEPTED);
    // He signs an extension at once.
    EXPECT_EQ(player->club().contract_extension.years, 1);
    EXPECT_EQ(player->club().contract_extension.salary[0], 90000000);

    // With an extension offer favoured, a worse one is refused with code 11.
    player->club().contract_extension = PLAYER_CONTRACT();
    CONTRACT_OFFER& favoured = offer(1, 1, 90000000, CONTRACT_OFFER_EXTENSION);
    favoured.is_answered = 1;
    favoured.answer_code = CONTRACT_ANSWER_ACCEPTED;
    player->club().contract_offers.best_contract_offer_id = favoured.offer_id;
    CONTRACT_OFFER& worse = offer(2, 1, 500000, CONTRACT_OFFER_EXTENSION);
    worse.offer_date.subtract_days(5);
    player->process_contract_offers();
    EXPECT_EQ(worse.answer_code, CONTRACT_ANSWER_EXTENSION_REFUSED);
}

// A player who leaves the offer of a human club for a better one writes to that club of the club that made
// the better offer, not of its own.
TEST_F(Negotiation, TheBetterOffersLetterNamesTheClubThatMadeIt) {
    // The fixture's services with the letter's clubs kept.
    struct LETTERS : FAKE_PLAYER_SERVICES {
        explicit LETTERS(PTRARRAY& shared) : shared_offers(shared) {}
        PTRARRAY* get_contract_offers() override { return &shared_offers; }
        void send_better_offer_letter(PLAYER&, TEAM& team, LEAGUE*, CONTRACT_OFFER&, CONTRACT_OFFER& earlier) override {
            named_club = team.team_id;
            earlier_club = earlier.contract_team_id;
        }
        PTRARRAY& shared_offers;
        int32_t named_club = 0;
        int32_t earlier_club = 0;
    };
    league->league_state = 2;  // the season: free-agent offers are answered at once
    world.team(1)->human_team = 1;
    CONTRACT_OFFER& leading = offer(1, 1, 500000);
    leading.is_answered = 1;
    leading.answer_code = CONTRACT_ANSWER_ACCEPTED;
    player->club().contract_offers.best_contract_offer_id = leading.offer_id;
    CONTRACT_OFFER& better = offer(2, 3, 5000000);
    better.offer_date.subtract_days(5);
    LETTERS letters(services.offers);
    player->process_contract_offers();
    ASSERT_EQ(better.answer_code, CONTRACT_ANSWER_ACCEPTED);
    EXPECT_EQ(letters.earlier_club, 1);
    EXPECT_EQ(letters.named_club, 2);
}

// An off-season market of 12 free agents and 4 computer teams, each team
// offering to 6 of them; 30 days of answers and signings.
struct SIGNING {
    int32_t player_id;
    int32_t team_id;
    int32_t years;
    int32_t salary;
    bool operator==(const SIGNING& other) const {
        return player_id == other.player_id && team_id == other.team_id && years == other.years &&
               salary == other.salary;
    }
};

std::vector<SIGNING> run_off_season_market(uint32_t seed) {
    zirk_srand(seed);
    RECORD_WORLD world;
    FAKE_PLAYER_SERVICES services;
    LEAGUE& league = world.add_league();
    league.league_level = 1;
    league.season_year = 2010;
    league.league_state = LEAGUE_STATE_OFFSEASON;
    league.rules_schedule_games_per_team = 162;
    league.rules_minimum_salary = 400000;
    world.calendar.current_date.set_date(11, 2010, 10);
    for (int32_t t = 0; t < 4; ++t) world.add_team(league.league_id);
    std::vector<PLAYER*> free_agents;
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER& player = world.add_player();
        player.position = static_cast<uint8_t>(i % 9 + 2);
        player.age = static_cast<int16_t>(24 + i);
        player.free_agent = 1;
        player.personality_greed = static_cast<uint8_t>(20 * (i % 6));
        player.personal_number_a = 1000 + 37 * i;
        player.values.overall_value = static_cast<int16_t>(30 + 5 * i);
        player.values.talent_value = player.values.overall_value;
        free_agents.push_back(&player);
    }
    // (player, team) -> the offer's years and yearly salary.
    std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> offered;
    for (int32_t team = 1; team <= 4; ++team) {
        for (int32_t n = 0; n < 6; ++n) {
            PLAYER& player = *free_agents[static_cast<size_t>((team * 5 + n * 2) % 12)];
            const int32_t years = random_in_range(1, 4);
            const int32_t salary = random_in_range(4, 60) * 100000;
            CONTRACT_OFFER* made = player.club().contract_offers.get_open_contract_offer(
                team, CONTRACT_OFFER_FREE_AGENT, player.id, services.offers, record_offer_services());
            made->years = static_cast<uint8_t>(years);
            for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y) made->salary[y] = y < years ? salary : 0;
            player.submit_contract_offer(*made);
            offered[{player.id, team}] = {years, salary};
        }
    }
    for (int32_t day = 0; day < 30; ++day) {
        world.calendar.current_date.add_days(1);
        for (PLAYER* player : free_agents) player->process_contract_offers();
    }

    std::vector<SIGNING> signings;
    for (PLAYER* player : free_agents) {
        int32_t rosters = 0;
        for (int32_t t = 1; t <= 4; ++t) rosters += world.team(t)->is_on_roster(player->id) ? 1 : 0;
        if (player->free_agent != 0) {
            EXPECT_EQ(rosters, 0) << "player " << player->id;
            continue;
        }
        EXPECT_EQ(rosters, 1) << "player " << player->id;
        EXPECT_TRUE(world.team(player->team_id)->is_on_roster(player->id));
        const auto terms = offered.find({player->id, player->team_id});
        if (terms == offered.end()) {
            ADD_FAILURE() << "player " << player->id << " signed without an offer of team "
                          << player->team_id;
            continue;
        }
        EXPECT_EQ(player->contract.years, terms->second.first);
        EXPECT_EQ(player->contract.salary[0], terms->second.second);
        EXPECT_EQ(player->club().contract_offers.offers.get_count(), 0);
        for (int32_t i = 0; i < services.offers.get_count(); ++i) {
            const CONTRACT_OFFER* offer = services.offers.get_as<CONTRACT_OFFER>(i);
            if (offer->player_id == player->id) {
                EXPECT_EQ(offer->is_void, 1) << "player " << player->id;
            }
        }
        signings.push_back({player->id, player->team_id, player->contract.years, player->contract.salary[0]});
    }
    return signings;
}

TEST(NegotiationMarket, AnOffSeasonOfOffersAnswersAndSignings) {
    const std::vector<SIGNING> first = run_off_season_market(21);
    EXPECT_GE(first.size(), 3u);
    EXPECT_TRUE(first == run_off_season_market(21)) << "the same seed gives the same signings";
}

}  // namespace
