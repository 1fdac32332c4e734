// The orders of the smaller records: nations by the bytes of their names and by id, parks by the bytes of
// their names, cities by folded name (the higher id first among equal names in both directions) and by
// population, schools by distance, league events by day, messages by day with the higher id first on one day
// in both directions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/scheduled_game_orders.h"
#include "model/world/school.h"
#include "record_world.h"
#include "zirk/ptrarray.h"

namespace {

// Runs one comparator with one flag over a small batch of records and reads back the order it
// produces. The tests own their records in vectors of unique_ptr and lend raw pointers to a
// PTRARRAY, so a sort leaves the owning vector as it was and the same batch can be sorted again
// from its insertion order. That starting order decides the expected place of records that compare
// equal. Where the returned value itself matters, as with records lacking a name or a valid date,
// the tests call the comparator directly on one pair.
template <typename T>
std::vector<T*> record_comparator_sorted(std::vector<std::unique_ptr<T>>& records,
                                         int16_t (*comparator)(const T*, const T*, int32_t), int32_t flag) {
    PTRARRAY list(0, 0);
    for (auto& record : records) list.add(record.get());
    // Several expected lists keep equal records in insertion order, so they hold only while this
    // sort is stable: schools 1 and 3, both at distance 40, come out as 1, 3 with either flag.
    list.sort<T>(comparator, flag);
    std::vector<T*> out;
    for (int32_t i = 0; i < list.get_count(); ++i) out.push_back(list.get_as<T>(i));
    // The pointers are borrowed from the unique_ptrs in records, so the list is emptied before it
    // goes out of scope.
    list.remove_all();
    return out;
}

TEST(RecordComparators, NationsByTheBytesOfTheirShortNames) {
    std::vector<std::unique_ptr<NATION>> nations;
    // The hex escape ends at the l, which is no hex digit, so the last but two name starts with
    // the single byte C5. That byte is 197 unsigned but negative as a signed char, so its expected
    // place at the end needs an unsigned comparison.
    for (const char* name : {"iceland", "Zambia", "\xC5land", "Angola", "Ireland"}) {
        nations.push_back(std::make_unique<NATION>());
        nations.back()->short_name = name;
    }
    std::vector<std::string> names;
    for (NATION* n : record_comparator_sorted(nations, compare_nations_by_short_name, 0))
        names.push_back(n->short_name.c_str());
    // Upper case before lower case, an accented capital (code page 1252) after every plain letter.
    EXPECT_EQ(names, (std::vector<std::string>{"Angola", "Ireland", "Zambia", "iceland", "\xC5land"}));
    // A missing name gives 0 instead of a place at either end. Such a record has no defined
    // position in a sorted list: Angola and Zambia would both equal it while still differing from
    // one another, so the pair is compared directly.
    NATION unnamed;
    EXPECT_EQ(compare_nations_by_short_name(&unnamed, nations[0].get(), 0), 0);
}

TEST(RecordComparators, WorldRecordsByNameAndByNumber) {
    std::vector<std::unique_ptr<NATION>> nations;
    const struct {
        int32_t id;
        const char* nationality;
    } nation_rows[] = {{3, "dutch"}, {1, "Swiss"}, {2, "Danish"}};
    for (const auto& row : nation_rows) {
        nations.push_back(std::make_unique<NATION>());
        nations.back()->nation_id = row.id;
        nations.back()->name_nationality = row.nationality;
    }
    std::vector<std::unique_ptr<PARK>> parks;
    for (const char* name : {"Riverside", "oak park", "Oak Park"}) {
        parks.push_back(std::make_unique<PARK>());
        parks.back()->name = name;
    }
    std::vector<std::unique_ptr<CITY>> cities;
    const struct {
        int32_t id;
        const char* name;
        int32_t population;
    } city_rows[] = {{1, "springfield", 900}, {2, "Albany", 70}, {3, "Springfield", 70}, {4, "boston", 5000}};
    for (const auto& row : city_rows) {
        cities.push_back(std::make_unique<CITY>());
        cities.back()->city_id = row.id;
        cities.back()->name = row.name;
        cities.back()->population = row.population;
    }
    std::vector<std::unique_ptr<SCHOOL>> schools;
    for (int32_t distance : {40, 5, 40, 12}) {
        schools.push_back(std::make_unique<SCHOOL>());
        // The size is read after the push, so ids run from 1: school 1 is at 40, 2 at 5, 3 at 40
        // and 4 at 12.
        schools.back()->school_id = static_cast<int32_t>(schools.size());
        schools.back()->distance = distance;
    }
    const auto nation_ids = [&](int16_t (*comparator)(const NATION*, const NATION*, int32_t), int32_t flag) {
        std::vector<int32_t> out;
        for (NATION* n : record_comparator_sorted(nations, comparator, flag)) out.push_back(n->nation_id);
        return out;
    };
    const auto park_names = [&](int32_t flag) {
        std::vector<std::string> out;
        for (PARK* p : record_comparator_sorted(parks, compare_parks_by_name, flag)) out.push_back(p->name.c_str());
        return out;
    };
    const auto city_ids = [&](int16_t (*comparator)(const CITY*, const CITY*, int32_t), int32_t flag) {
        std::vector<int32_t> out;
        for (CITY* c : record_comparator_sorted(cities, comparator, flag)) out.push_back(c->city_id);
        return out;
    };
    const auto school_ids = [&](int32_t flag) {
        std::vector<int32_t> out;
        for (SCHOOL* s : record_comparator_sorted(schools, compare_schools_by_distance, flag)) out.push_back(s->school_id);
        return out;
    };
    // Nationality names by their bytes, capitals first; a nation without one compares equal to any.
    EXPECT_EQ(nation_ids(compare_nations_by_nationality_name, 0), (std::vector<int32_t>{2, 1, 3}));
    // The first letters decide: D is 68, S is 83 and d is 100, giving ids 2, 1, 3 with flag 0 and
    // the reverse here.
    EXPECT_EQ(nation_ids(compare_nations_by_nationality_name, 1), (std::vector<int32_t>{3, 1, 2}));
    NATION stateless;
    EXPECT_EQ(compare_nations_by_nationality_name(&stateless, nations[0].get(), 0), 0);
    // The flag works the other way round for ids than for the name comparators: 1 gives ascending
    // ids, while names ascend with 0.
    EXPECT_EQ(nation_ids(compare_nations_by_id, 1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(nation_ids(compare_nations_by_id, 0), (std::vector<int32_t>{3, 2, 1}));
    // Park names by their bytes; an unnamed park compares equal to any.
    EXPECT_EQ(park_names(0), (std::vector<std::string>{"Oak Park", "Riverside", "oak park"}));
    EXPECT_EQ(park_names(1), (std::vector<std::string>{"oak park", "Riverside", "Oak Park"}));
    PARK unnamed;
    EXPECT_EQ(compare_parks_by_name(&unnamed, parks[0].get(), 1), 0);
    // City names without case: equal names put the higher id first in both directions.
    EXPECT_EQ(city_ids(compare_cities_by_name, 0), (std::vector<int32_t>{2, 4, 3, 1}));
    // This is not the flag 0 list reversed, which would be 1, 3, 4, 2. The flag turns the names
    // round, but the tie between the two Springfields ignores it, so 3 stays ahead of 1.
    EXPECT_EQ(city_ids(compare_cities_by_name, 1), (std::vector<int32_t>{3, 1, 4, 2}));
    // Population numbers: equal ones keep their order.
    EXPECT_EQ(city_ids(compare_cities_by_population, 0), (std::vector<int32_t>{4, 1, 2, 3}));
    // Flag 1 puts the smallest population first. Cities 2 and 3 both have 70 and stay as inserted
    // in both lists, since no id breaks the tie here.
    EXPECT_EQ(city_ids(compare_cities_by_population, 1), (std::vector<int32_t>{2, 3, 1, 4}));
    // Flag 1 lists the nearest first: distances 5, 12, 40, 40.
    EXPECT_EQ(school_ids(1), (std::vector<int32_t>{2, 4, 1, 3}));
    EXPECT_EQ(school_ids(0), (std::vector<int32_t>{1, 3, 4, 2}));
}

TEST(RecordComparators, EventsAndMessagesByDay) {
    std::vector<std::unique_ptr<MAIL_MESSAGE>> messages;
    const int32_t days[][2] = {{3, 10}, {3, 11}, {4, 12}, {2, 13}};  // day, id
    for (const auto& row : days) {
        messages.push_back(std::make_unique<MAIL_MESSAGE>());
        messages.back()->date.set_date(5, 2010, row[0]);
        messages.back()->id = row[1];
    }
    // This is message 10. With flag 0 the latest day leads, so an hour that counted would lift 10
    // above 11; the expected list has 11 first, by its higher id.
    messages[0]->date.hour = 20;  // a later hour on the same day does not count
    auto ids = [&](int32_t flag) {
        std::vector<int32_t> out;
        for (MAIL_MESSAGE* m : record_comparator_sorted(messages, compare_messages_by_date, flag))
            out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<int32_t>{12, 11, 10, 13}));
    // Messages 10 and 11 were inserted in that order, so 11 before 10 comes from the id rule and
    // not from the sort's stability.
    EXPECT_EQ(ids(1), (std::vector<int32_t>{13, 11, 10, 12}));

    LEAGUE_EVENT early;
    LEAGUE_EVENT later;
    LEAGUE_EVENT same_day;
    early.start_date.set_date(4, 2010, 1);
    later.start_date.set_date(4, 2010, 2);
    same_day.start_date.set_date(4, 2010, 1);
    same_day.start_date.hour = 9;
    EXPECT_LT(compare_league_events_by_date(&early, &later, 1), 0);
    EXPECT_GT(compare_league_events_by_date(&early, &later, 0), 0);
    // Two events on one day give 0 despite the hour of 9, so their order in a list is left to the
    // sort.
    EXPECT_EQ(compare_league_events_by_date(&early, &same_day, 1), 0);
}

TEST(RecordComparators, ScheduledGamesByDateAndTime) {
    const auto game = [](int32_t year, int32_t month, int32_t day, int32_t time) {
        auto made = std::make_unique<SCHEDULED_GAME>();
        made->year = static_cast<uint16_t>(year);
        made->month = static_cast<uint8_t>(month);
        made->day = static_cast<uint8_t>(day);
        made->time = static_cast<uint16_t>(time);
        return made;
    };
    const auto early = game(2010, 4, 5, 1305);
    const auto late = game(2010, 4, 5, 1905);
    const auto next_day = game(2010, 4, 6, 1305);
    struct CASE {
        const char* what;
        const SCHEDULED_GAME* a;
        const SCHEDULED_GAME* b;
        int32_t flag;
        int16_t result;
    };
    // Month 0 makes the date invalid, although the year, day and time are filled in.
    const auto undated = game(2010, 0, 5, 1305);
    // February 2010 has 28 days. Compared field by field this game would precede the April ones,
    // yet the expected result is 0, so validity has to be settled before any ordering.
    const auto no_such_day = game(2010, 2, 30, 1305);
    const CASE cases[] = {
        {"earlier time first with the flag", early.get(), late.get(), 1, -1},
        {"later time first without it", early.get(), late.get(), 0, 1},
        {"the date before the time", next_day.get(), late.get(), 1, 1},
        {"same date and time", early.get(), early.get(), 1, 0},
        {"an undated game equals any", undated.get(), early.get(), 1, 0},
        {"an undated game equals any, other side", late.get(), undated.get(), 0, 0},
        {"a day the month lacks is no date", no_such_day.get(), next_day.get(), 1, 0},
    };
    for (const CASE& c : cases) EXPECT_EQ(compare_scheduled_games_by_date_and_time(c.a, c.b, c.flag), c.result) << c.what;
}

// The games of human-run clubs (a club of his own or of his organisation) before the others with the flag
// clear, after them with it set; within each side by date and time, the earliest first.
TEST(RecordComparators, ScheduledGamesOfHumanRunClubsFirst) {
    // A game holds only team ids, so the comparator must look up the teams to learn who runs them.
    // The world that holds them therefore has to stay alive through both sorts.
    record_world::RECORD_WORLD world;
    TEAM& human = world.add_team();
    TEAM& affiliate = world.add_team();
    TEAM& computer = world.add_team();
    TEAM& other = world.add_team();
    human.human_team = 1;
    // The affiliate is not marked as human itself; its games count through the parent's id.
    affiliate.parent_team_id = human.team_id;
    std::vector<std::unique_ptr<SCHEDULED_GAME>> games;
    const auto game = [&games](int32_t home, int32_t away, int32_t day, int32_t time) {
        games.push_back(std::make_unique<SCHEDULED_GAME>());
        SCHEDULED_GAME& made = *games.back();
        made.home_team = home;
        made.away_team = away;
        made.year = 2010;
        made.month = 4;
        made.day = static_cast<uint8_t>(day);
        made.time = static_cast<uint16_t>(time);
        // The address stays good when games grows, because the vector moves its unique_ptrs and
        // not the games they own.
        return &made;
    };
    SCHEDULED_GAME* plain_early = game(computer.team_id, other.team_id, 5, 1305);
    // The human club is the away side here, while the affiliate is at home in the next game, so
    // both sides of a game are covered.
    SCHEDULED_GAME* own_late = game(computer.team_id, human.team_id, 6, 1905);
    SCHEDULED_GAME* affiliate_early = game(affiliate.team_id, other.team_id, 6, 1305);
    SCHEDULED_GAME* plain_late = game(other.team_id, computer.team_id, 6, 1905);
    EXPECT_EQ(record_comparator_sorted(games, compare_scheduled_games_human_first, 0),
              (std::vector<SCHEDULED_GAME*>{affiliate_early, own_late, plain_early, plain_late}));
    // The flag swaps the two groups but not the order inside them. With flag 0, plain_early comes
    // third although its day 5 is the earliest of all; here it leads.
    EXPECT_EQ(record_comparator_sorted(games, compare_scheduled_games_human_first, 1),
              (std::vector<SCHEDULED_GAME*>{plain_early, plain_late, affiliate_early, own_late}));
}

TEST(RecordComparators, PlayoffQualifiersDivisionWinnersInPlaceOrderThenWildCards) {
    // Running number, sub-league, division, place (255 a wild card), wild-card place.
    const struct {
        // Seeds follow the insertion order, so they identify the records in the results and also
        // show when a tie was left alone.
        int16_t seed;
        uint8_t sub_league, division, place, wild_card;
    } entries[] = {{1, 1, 0, 1, 0},   {2, 0, 2, 255, 2}, {3, 0, 1, 1, 0}, {4, 0, 2, 255, 1},
                   {5, 0, 0, 2, 0},   {6, 0, 0, 1, 0},   {7, 1, 2, 255, 1}};
    std::vector<std::unique_ptr<PLAYOFF_PAIRING_ENTRY>> records;
    for (const auto& e : entries) {
        auto record = std::make_unique<PLAYOFF_PAIRING_ENTRY>();
        record->seed = e.seed;
        record->sub_league = e.sub_league;
        record->division = e.division;
        record->place = e.place;
        record->wild_card_rank = e.wild_card;
        records.push_back(std::move(record));
    }
    const auto seeds = [&records](int16_t (*comparator)(const PLAYOFF_PAIRING_ENTRY*, const PLAYOFF_PAIRING_ENTRY*,
                                                        int32_t),
                                  int32_t flag) {
        std::vector<int32_t> out;
        for (const PLAYOFF_PAIRING_ENTRY* e : record_comparator_sorted(records, comparator, flag)) out.push_back(e->seed);
        return out;
    };
    // By place alone, sub-leagues mix: winners 1, 3, 6, then 5, then the wild cards of rank 1, 4
    // and 7, then 2. By order, the sub-league comes first and the seed second, so 1 follows 6. In
    // the first comparator the division plays no part: 3 from division 1 stays ahead of 6 from
    // division 0, and the pair keeps that order even when the flag reverses the rest.
    const struct {
        int16_t (*comparator)(const PLAYOFF_PAIRING_ENTRY*, const PLAYOFF_PAIRING_ENTRY*, int32_t);
        int32_t flag;
        std::vector<int32_t> order;
    } cases[] = {
        // The first sub-league's division winners (equal places keep their order), its second place, its wild
        // cards by their place, then the second sub-league.
        {compare_playoff_qualifiers, 1, {3, 6, 5, 4, 2, 1, 7}},
        {compare_playoff_qualifiers, 0, {7, 1, 2, 4, 5, 3, 6}},
        {compare_playoff_qualifiers_by_place, 1, {1, 3, 6, 5, 4, 7, 2}},
        {compare_playoff_qualifiers_by_order, 1, {2, 3, 4, 5, 6, 1, 7}},
        {compare_playoff_qualifiers_by_order, 0, {7, 1, 6, 5, 4, 3, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(seeds(c.comparator, c.flag), c.order) << c.flag;
}

}  // namespace
