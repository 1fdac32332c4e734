// Tests of contracts and contract offers: stored forms, salary sums, preparing offers and a player's offer
// list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "memory_device.h"
#include "model/contracts/contract.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/calendar_date.h"
#include "zirk/ptrarray.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::numbered_form;
using test_support::written;

// Byte widths of the contract's stored fields in stored order: four flags, three ids and ten
// salaries of 4 bytes each, then years, current year, season year and the bonus terms. The 26
// entries add up to 82 bytes, and entry n belongs to the field that number_contract sets to n, so
// both must change together.
const std::vector<int> CONTRACT_WIDTHS = {1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                          4, 4, 4, 4, 1, 1, 4, 2, 4, 2, 4, 4, 4};
// Widths of the nine fields an offer stores after its contract part, 16 bytes in all. They
// continue the numbering at 27, in the order numbered_offer fills them; the date that follows is
// not numbered and has no entry here.
const std::vector<int> OFFER_FIELD_WIDTHS = {4, 1, 1, 1, 1, 2, 2, 2, 2};

// Every stored field of the contract set to its stored position.
void number_contract(PLAYER_CONTRACT& c) {
    c.is_major = 1;
    c.no_trade = 2;
    c.last_year_player_option = 3;
    c.last_year_team_option = 4;
    c.contract_team_id = 5;
    c.player_id = 6;
    c.contract_league_id = 7;
    // The salaries take positions 8 to 17, which is why years comes next with 18. A different
    // number of contract years would shift all later positions.
    for (int32_t i = 0; i < CONTRACT_MAX_YEARS; ++i) c.salary[i] = 8 + i;
    c.years = 18;
    c.current_year = 19;
    c.season_year = 20;
    c.minimum_pa = 21;
    c.minimum_pa_bonus = 22;
    c.minimum_ip = 23;
    c.minimum_ip_bonus = 24;
    c.mvp_bonus = 25;
    c.top_pitcher_award_bonus = 26;
}

CALENDAR_DATE make_date(int32_t month, int32_t day, int32_t year) {
    CALENDAR_DATE date;
    // set_date_time takes month, year, day, while make_date takes month, day, year. All are plain
    // integers, so a swapped pair would still compile.
    date.set_date_time(month, year, day, 0, 0, 0);
    return date;
}

// Since each field holds its own position, two fields written in the wrong order or with the wrong
// width change the expected bytes. The second half reads the bytes back and writes them again, so
// a field lost in reading shows up as well.
TEST(PlayerContract, StoredFormHasTheStoredOrderAndWidths) {
    PLAYER_CONTRACT contract;
    number_contract(contract);
    const std::string bytes = written(contract);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(PLAYER_CONTRACT_STORED_SIZE));
    EXPECT_EQ(test_support::hex(bytes), test_support::hex(numbered_form(CONTRACT_WIDTHS)));

    MEMORY_DEVICE device(bytes);
    PLAYER_CONTRACT read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(read.last_year_player_option, 3);
    EXPECT_EQ(read.last_year_team_option, 4);
    EXPECT_EQ(read.season_year, 20);
    // The last salary: index 9 holds 8 + 9 = 17.
    EXPECT_EQ(read.salary[9], 17);
    EXPECT_EQ(written(read), bytes);
}

TEST(PlayerContract, ReadingStopsAtEveryCutShort) {
    PLAYER_CONTRACT contract;
    number_contract(contract);
    const std::string bytes = written(contract);
    // Tries each proper prefix, from empty up to one byte short of the whole, so the cut falls at
    // field borders as well as inside wider fields. Both the return value and the device's failed
    // state must report it.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.substr(0, cut));
        PLAYER_CONTRACT read;
        EXPECT_FALSE(read.get_from_data_device(device)) << "cut at " << cut;
        EXPECT_TRUE(device.failed());
    }
}

TEST(PlayerContract, ConstructionAndMinimumContract) {
    PLAYER_CONTRACT fresh;
    // A new contract is zero except for its first byte, is_major, which starts as 1: one byte plus
    // 81 makes the 82 stored bytes.
    EXPECT_EQ(test_support::hex(written(fresh)),
              test_support::hex(std::string("\x01", 1) + std::string(81, '\0')));

    const CONTRACT_LEAGUE_TERMS league{12, 400000, 2010, 2};
    const PLAYER_CONTRACT minimum = PLAYER_CONTRACT::make_minimum_contract(&league);
    EXPECT_EQ(minimum.is_major, 1);
    EXPECT_EQ(minimum.years, 1);
    EXPECT_EQ(minimum.current_year, 0);
    EXPECT_EQ(minimum.contract_league_id, 12);
    EXPECT_EQ(minimum.salary[0], 400000);
    // The league terms carry season 2010, yet the minimum contract leaves season_year at 0;
    // choosing the first season is left to an offer's prepare.
    EXPECT_EQ(minimum.season_year, 0);

    // A null league is accepted: the result is still a one-year contract, but with no league id
    // and a salary of 0.
    const PLAYER_CONTRACT without = PLAYER_CONTRACT::make_minimum_contract(nullptr);
    EXPECT_EQ(without.years, 1);
    EXPECT_EQ(without.contract_league_id, 0);
    EXPECT_EQ(without.salary[0], 0);
}

TEST(PlayerContract, TotalAndAverageSalary) {
    struct CASE {
        uint8_t years;
        std::vector<int32_t> salaries;
        int32_t total;
        int32_t average;
    };
    // In the saturating row ten salaries of 400000000 make 4000000000, beyond int32_t, so the
    // total stops at 2147483647. The average must still be 400000000, so it cannot be taken from
    // the capped total, which would give about 214748365. In the last row the divisor is capped
    // too: 70 / 10 = 7, not 70 / 200.
    const CASE cases[] = {
        {0, {500, 600}, 0, 0},      // no contract: salaries do not count
        {1, {500, 600}, 500, 500},  // only the contract years count
        {2, {1, 2}, 3, 2},          // 1.5 rounds away from zero
        {2, {-1, -2}, -3, -2},      // and so does -1.5
        {3, {100, 100, 101}, 301, 100},
        {10, std::vector<int32_t>(10, 400000000), 2147483647, 400000000},  // the total saturates
        {200, std::vector<int32_t>(10, 7), 70, 7},  // a damaged length counts ten years
    };
    for (const CASE& c : cases) {
        PLAYER_CONTRACT contract;
        contract.years = c.years;
        for (size_t i = 0; i < c.salaries.size(); ++i) contract.salary[i] = c.salaries[i];
        // The cast makes a failure print the years as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(contract.get_total_salary(), c.total) << int(c.years);
        EXPECT_EQ(contract.get_average_salary(), c.average) << int(c.years);
    }
}

// --- Offers --------------------------------------------------------------------

// A world of teams, leagues and players for the offers.
class FAKE_OFFER_WORLD : public CONTRACT_OFFER_SERVICES {
public:
    struct PLAYER_ENTRY {
        PLAYER_CONTRACT contract;
        PLAYER_OFFER_LIST offers;
        bool free_agent = true;
    };

    CALENDAR_DATE get_current_date() const override { return today; }
    // Looks up by team id but hands back terms with their own league id, so a team may be governed
    // by a league whose id differs from its own. For an unknown team it returns false and leaves
    // the output untouched.
    bool get_governing_league(int32_t team_id, CONTRACT_LEAGUE_TERMS& league) const override {
        const auto found = team_leagues.find(team_id);
        if (found == team_leagues.end()) return false;
        league = found->second;
        return true;
    }
    // Answers true for a single event type and a single league. A filing_pending_league of 0 means
    // nothing is pending, which holds as long as no test uses 0 as a league id.
    bool has_pending_league_event(int32_t event_type, int32_t league_id) const override {
        return event_type == 17 && league_id == filing_pending_league;
    }
    // The pointer refers into the entry owned by players and stays valid until that entry is
    // replaced or the world is destroyed. An unknown player gives nullptr.
    const PLAYER_CONTRACT* get_current_contract(int32_t player_id) const override {
        const auto found = players.find(player_id);
        return found == players.end() ? nullptr : &found->second->contract;
    }

    // Adding an id a second time replaces its entry and destroys the old one, which invalidates
    // references returned earlier for that id.
    PLAYER_ENTRY& add_player(int32_t id) {
        players[id] = std::make_unique<PLAYER_ENTRY>();
        return *players[id];
    }

    // 10 May 2010. Offers stamped by prepare are compared with this day.
    CALENDAR_DATE today = make_date(5, 10, 2010);
    // Team id -> its governing league.
    std::map<int32_t, CONTRACT_LEAGUE_TERMS> team_leagues;
    int32_t filing_pending_league = 0;
    std::map<int32_t, std::unique_ptr<PLAYER_ENTRY>> players;
};

// An offer with every stored field set to its stored position and a real date.
CONTRACT_OFFER numbered_offer() {
    CONTRACT_OFFER offer;
    number_contract(offer);
    offer.offer_id = 27;
    offer.is_void = 28;
    offer.offer_type = 29;
    offer.is_answered = 30;
    offer.is_submitted = 31;
    offer.answer_code = 32;
    offer.negotiation_round = 33;
    offer.answer_years = 34;
    offer.answer_gap = 35;
    // The date is stored as several parts rather than one numbered field, so it gets real values,
    // with day, month, hour, minute and second all different to reveal a swap.
    offer.offer_date.set_date_time(12, 2011, 31, 23, 58, 59);
    return offer;
}

TEST(ContractOffer, StoredFormIsTheContractThenTheOfferFields) {
    CONTRACT_OFFER offer = numbered_offer();
    const std::string bytes = written(offer);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CONTRACT_OFFER_STORED_SIZE));
    std::vector<int> widths = CONTRACT_WIDTHS;
    widths.insert(widths.end(), OFFER_FIELD_WIDTHS.begin(), OFFER_FIELD_WIDTHS.end());
    // One byte each for day and month, two for the year with the low byte first (DB 07 is 0x07DB,
    // 2011), then hour, minute and second. With 82 contract bytes and 16 offer bytes this makes
    // 105.
    const std::string date = std::string("\x1F\x0C\xDB\x07\x17\x3A\x3B", 7);  // 31.12.2011 23:58:59
    EXPECT_EQ(test_support::hex(bytes), test_support::hex(numbered_form(widths) + date));

    MEMORY_DEVICE device(bytes);
    CONTRACT_OFFER read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(written(read), bytes);
    // The cuts cover the contract part, the offer fields and the date, so a failure in any of the
    // three must reach the caller.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE short_device(bytes.substr(0, cut));
        CONTRACT_OFFER cut_read;
        EXPECT_FALSE(cut_read.get_from_data_device(short_device)) << "cut at " << cut;
    }
}

// A never stamped offer reads back with its date still unset, the date's day 1 (the one byte that changes),
// and writes those bytes again.
TEST(ContractOffer, NeverStampedOfferReadsBackUnsetWithDayOne) {
    CONTRACT_OFFER fresh;
    const std::string bytes = written(fresh);
    EXPECT_EQ(test_support::hex(bytes),
              test_support::hex(std::string("\x01", 1) + std::string(CONTRACT_OFFER_STORED_SIZE - 1, '\0')));
    MEMORY_DEVICE device(bytes);
    CONTRACT_OFFER read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_FALSE(read.offer_date.is_set());
    EXPECT_EQ(read.offer_date.day, 1);
    const std::string again = written(read);
    ASSERT_EQ(again.size(), bytes.size());
    size_t changed = 0;
    // Counts differing bytes instead of comparing whole strings, to show that the day is the sole
    // difference.
    for (size_t i = 0; i < bytes.size(); ++i) changed += again[i] != bytes[i] ? 1 : 0;
    EXPECT_EQ(changed, 1u);
    // After the first round trip the form is stable: reading the changed bytes and writing them
    // again alters nothing more.
    MEMORY_DEVICE second(again);
    CONTRACT_OFFER reread;
    ASSERT_TRUE(reread.get_from_data_device(second));
    EXPECT_EQ(written(reread), again);
}

// The id ties an offer to its place in a collection, so assign, which fills an existing offer,
// must keep the target's id, while copy construction takes over the source's.
TEST(ContractOffer, CopyKeepsTheIdAndAssignDoesNot) {
    const CONTRACT_OFFER source = numbered_offer();
    const CONTRACT_OFFER copy(source);
    EXPECT_EQ(copy.offer_id, 27);

    CONTRACT_OFFER target;
    target.offer_id = 99;
    target.assign(source);
    EXPECT_EQ(target.offer_id, 99);
    // With the ids made equal, the byte comparison below proves that assign carried over all other
    // stored fields.
    target.offer_id = source.offer_id;
    CONTRACT_OFFER a = source;
    EXPECT_EQ(written(a), written(target));
}

TEST(ContractOffer, PrepareFillsTheIdentityAndTheFirstSeason) {
    constexpr int32_t AFFILIATE = 7;  // governed by its parent league 3
    struct CASE {
        const char* what;
        uint8_t type;
        uint8_t state;
        bool filing_pending;
        uint8_t contract_years;
        uint8_t contract_current_year;
        int32_t season_year;
    };
    // State 2 stands for in season and 4 for the off-season. A free agent starts in 2010, or 2011
    // in the off-season. An extension starts after the running contract: three years with
    // current_year 1 leave two, so 2010 + 2 = 2012, and 2013 in the off-season once the filing is
    // no longer pending. With 0 years there is nothing to wait for, giving 2010.
    const CASE cases[] = {
        {"free agent in season", 0, 2, false, 3, 1, 2010},
        {"free agent in the off-season", 0, 4, false, 3, 1, 2011},
        {"extension in season", 1, 2, false, 3, 1, 2012},
        {"extension, off-season, before the filing", 1, 4, true, 3, 1, 2012},
        {"extension, off-season, after the filing", 1, 4, false, 3, 1, 2013},
        {"extension of an ended contract", 1, 2, false, 0, 0, 2010},
    };
    for (const CASE& c : cases) {
        FAKE_OFFER_WORLD world;
        // Team 7 maps to league 3, so the pending event is found only if prepare asks with the
        // governing league's id and not with the team's.
        world.team_leagues[AFFILIATE] = CONTRACT_LEAGUE_TERMS{3, 380000, 2010, c.state};
        world.filing_pending_league = c.filing_pending ? 3 : 0;
        FAKE_OFFER_WORLD::PLAYER_ENTRY& player = world.add_player(40);
        player.contract.years = c.contract_years;
        player.contract.current_year = c.contract_current_year;

        CONTRACT_OFFER offer;
        // The true argument asks for a one-year offer at the league minimum, checked below through
        // years and salary[0].
        offer.prepare(AFFILIATE, c.type, 40, true, world);
        EXPECT_EQ(offer.offer_type, c.type) << c.what;
        EXPECT_EQ(offer.player_id, 40) << c.what;
        EXPECT_EQ(offer.contract_team_id, AFFILIATE) << c.what;
        EXPECT_TRUE(offer.offer_date.is_same_day(world.today)) << c.what;
        EXPECT_EQ(offer.years, 1) << c.what;
        EXPECT_EQ(offer.salary[0], 380000) << c.what << ": the parent league's minimum";
        EXPECT_EQ(offer.season_year, c.season_year) << c.what;
    }
}

TEST(ContractOffer, PrepareWithUnknownTeamOrPlayerLeavesTheSeason) {
    FAKE_OFFER_WORLD world;
    world.team_leagues[1] = CONTRACT_LEAGUE_TERMS{1, 500000, 2010, 2};

    CONTRACT_OFFER unknown_team;
    // 1999 is a marker: if it survives, prepare did not touch the season. Without a governing
    // league the offer still gets its team and one year, but the salary stays 0.
    unknown_team.season_year = 1999;
    unknown_team.prepare(55, CONTRACT_OFFER_FREE_AGENT, 40, true, world);
    EXPECT_EQ(unknown_team.contract_team_id, 55);
    EXPECT_EQ(unknown_team.years, 1);
    EXPECT_EQ(unknown_team.salary[0], 0);
    EXPECT_EQ(unknown_team.season_year, 1999);

    CONTRACT_OFFER unknown_player;
    unknown_player.season_year = 1999;
    // Here the team is known but player 41 has no contract to extend, so no first season can be
    // derived and the marker stays.
    unknown_player.prepare(1, CONTRACT_OFFER_EXTENSION, 41, false, world);
    EXPECT_EQ(unknown_player.years, 0) << "no one-year minimum asked";
    EXPECT_EQ(unknown_player.salary[0], 0);
    EXPECT_EQ(unknown_player.season_year, 1999);
}

// A player's offer list against an offer collection owned by the test.
class OfferList : public ::testing::Test {
protected:
    void SetUp() override {
        // Both teams share one league with the same terms, so offers from them differ by team and
        // not by minimum salary or season.
        world.team_leagues[1] = CONTRACT_LEAGUE_TERMS{1, 500000, 2010, 2};
        world.team_leagues[2] = CONTRACT_LEAGUE_TERMS{1, 500000, 2010, 2};
    }
    // The collection owns the offers and the player's list points at the same objects, so they are
    // deleted once, through the collection.
    void TearDown() override { ptrarray_delete_all<CONTRACT_OFFER>(collection); }

    // Player 40 is never added to the world, so extension offers opened here find no current
    // contract; these tests do not look at their season.
    CONTRACT_OFFER* open(int32_t team, uint8_t type) {
        return list.get_open_contract_offer(team, type, 40, collection, world);
    }

    FAKE_OFFER_WORLD world;
    PTRARRAY collection{10, 10};
    PLAYER_OFFER_LIST list;
};

// An offer is reused while team and type match and it is neither submitted nor void. The ids
// follow creation order: 1 for the first, 2 and 3 for the other type and team, and 4 once the
// first has been submitted.
TEST_F(OfferList, OpenOfferIsReusedUntilSubmittedOrVoided) {
    CONTRACT_OFFER* first = open(1, CONTRACT_OFFER_FREE_AGENT);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->offer_id, 1);
    EXPECT_EQ(first->salary[0], 500000);
    EXPECT_EQ(open(1, CONTRACT_OFFER_FREE_AGENT), first);
    EXPECT_EQ(collection.get_count(), 1);

    CONTRACT_OFFER* other_type = open(1, CONTRACT_OFFER_EXTENSION);
    CONTRACT_OFFER* other_team = open(2, CONTRACT_OFFER_FREE_AGENT);
    EXPECT_NE(other_type, first);
    EXPECT_NE(other_team, first);
    EXPECT_EQ(list.offers.get_count(), 3);

    first->is_submitted = 1;
    CONTRACT_OFFER* second = open(1, CONTRACT_OFFER_FREE_AGENT);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->offer_id, 4);
    second->is_void = 1;
    CONTRACT_OFFER* third = open(1, CONTRACT_OFFER_FREE_AGENT);
    // The void offer's slot is reused for the new one.
    EXPECT_EQ(third, second);
    EXPECT_EQ(third->offer_id, 4);
    EXPECT_EQ(third->is_void, 0);
    EXPECT_EQ(collection.get_count(), 4);
}

TEST_F(OfferList, AddReusesTheLowestVoidSlot) {
    for (int i = 0; i < 4; ++i) ASSERT_NE(add_contract_offer(collection, CONTRACT_OFFER()), nullptr);
    // Slot 3 is voided before slot 1, so a choice by order of voiding or by last position would
    // pick the wrong one.
    collection.get_as<CONTRACT_OFFER>(3)->is_void = 1;
    collection.get_as<CONTRACT_OFFER>(1)->is_void = 1;
    CONTRACT_OFFER offer;
    offer.contract_team_id = 9;
    // The incoming id is ignored: the stored copy gets slot index plus one, here 1 + 1 = 2, which
    // is also how get_contract_offer finds it.
    offer.offer_id = 77;
    CONTRACT_OFFER* stored = add_contract_offer(collection, offer);
    EXPECT_EQ(stored, collection.get(1));
    EXPECT_EQ(stored->offer_id, 2);
    EXPECT_EQ(stored->contract_team_id, 9);
    EXPECT_EQ(get_contract_offer(collection, 2), stored);
    // With four offers the valid ids are 1 to 4. INT32_MIN is included because subtracting one
    // from it to get an index would overflow.
    for (int32_t id : {0, -1, 5, INT32_MIN}) EXPECT_EQ(get_contract_offer(collection, id), nullptr) << id;
}

TEST_F(OfferList, LookupsFindTheNewestMatch) {
    struct STATE {
        int32_t team;
        uint8_t type;
        uint8_t submitted;
        uint8_t answered;
    };
    // Each row gives team, type, submitted and answered. For team 1 and type 0, rows 0 and 2 are
    // pending, rows 1 and 3 answered and row 5 still open; row 4 belongs to team 2 and type 1.
    // Having two candidates shows that the later one wins.
    const STATE states[] = {
        {1, 0, 1, 0}, {1, 0, 1, 1}, {1, 0, 1, 0}, {1, 0, 1, 1}, {2, 1, 1, 0}, {1, 0, 0, 0},
    };
    std::vector<CONTRACT_OFFER*> made;
    for (const STATE& s : states) {
        CONTRACT_OFFER offer;
        offer.contract_team_id = s.team;
        offer.offer_type = s.type;
        offer.is_submitted = s.submitted;
        offer.is_answered = s.answered;
        // Keeps the pointer to the stored copy, since the local offer ends with this pass of the
        // loop.
        made.push_back(add_contract_offer(collection, offer));
        list.offers.add(made.back());
    }
    EXPECT_EQ(list.find_pending_contract_offer(1, 0), made[2]);
    EXPECT_EQ(list.find_answered_contract_offer(1, 0), made[3]);
    EXPECT_EQ(list.find_pending_contract_offer(2, 1), made[4]);
    EXPECT_EQ(list.find_answered_contract_offer(2, 1), nullptr);
    EXPECT_EQ(list.find_pending_contract_offer(1, 1), nullptr);
    EXPECT_TRUE(list.has_pending_contract_offer(1, 0));
    EXPECT_FALSE(list.has_pending_contract_offer(2, 0));
    EXPECT_TRUE(list.has_any_pending_contract_offer(1));

    // Both pending offers must be answered; with row 2 alone, the search would fall back to row 0.
    made[2]->is_answered = 1;
    made[0]->is_answered = 1;
    EXPECT_EQ(list.find_pending_contract_offer(1, 0), nullptr);
    EXPECT_FALSE(list.has_pending_contract_offer(1, 0));
    EXPECT_FALSE(list.has_any_pending_contract_offer(0)) << "the unsubmitted offer is not pending";
    EXPECT_EQ(open(1, 0), made[5]);
}

TEST_F(OfferList, FavouredOfferAndVoiding) {
    CONTRACT_OFFER* from_one = open(1, CONTRACT_OFFER_FREE_AGENT);
    CONTRACT_OFFER* from_two = open(2, CONTRACT_OFFER_FREE_AGENT);
    EXPECT_FALSE(list.favours_offer_from(1, collection));
    list.best_contract_offer_id = from_two->offer_id;
    EXPECT_TRUE(list.favours_offer_from(2, collection));
    EXPECT_FALSE(list.favours_offer_from(1, collection));
    // Only ids 1 and 2 exist, so a best id that resolves to no offer must count as favouring
    // nobody.
    list.best_contract_offer_id = 9;  // names no offer
    EXPECT_FALSE(list.favours_offer_from(2, collection));

    list.best_contract_offer_id = from_one->offer_id;
    // Voiding empties the player's list and clears the best id but deletes nothing: the offers
    // stay in the collection, flagged void, so their ids still resolve and their slots can be
    // reused by add_contract_offer.
    list.void_contract_offers();
    EXPECT_EQ(list.offers.get_count(), 0);
    EXPECT_EQ(list.best_contract_offer_id, 0);
    ASSERT_EQ(collection.get_count(), 2);
    EXPECT_EQ(from_one->is_void, 1);
    EXPECT_EQ(from_two->is_void, 1);
    EXPECT_EQ(get_contract_offer(collection, 1), from_one);
}

}  // namespace
