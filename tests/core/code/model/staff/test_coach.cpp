// Tests of the coach record: defaults, coaches.dat at versions 2 and 3, tasks, offers, team-file part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "memory_device.h"
#include "model/staff/coach.h"
#include "model/team/team_history.h"
#include "model/world/stored_forms.h"
#include "stored_bytes.h"
#include "zirk/data_io.h"

namespace {

using test_support::BYTES;
using test_support::hex;
using test_support::MEMORY_DEVICE;
using test_support::read_all;
using test_support::written;

// The parameters stand in the order a task is stored: two single bytes, then three 32-bit values,
// 14 bytes in all. A call here can therefore be compared with the expected bytes from left to
// right.
COACH_TASK make_task(uint8_t busy, uint8_t notify, int32_t type, int32_t data, int32_t days) {
    COACH_TASK t;
    t.busy = busy;
    t.notify = notify;
    t.type = type;
    t.data = data;
    t.days_left = days;
    return t;
}

// Makes a task on the heap, since a coach's queue holds pointers. The callers hand it straight to
// a list and never delete it themselves.
COACH_TASK* task(uint8_t busy, uint8_t notify, int32_t type, int32_t data, int32_t days) {
    return new COACH_TASK(make_task(busy, notify, type, data, days));
}

// A coach with every field away from its default: three queued tasks, two
// season records and one offer.
void fill(COACH& c) {
    // The six club and league ids run from 4 to 9 without a repeat, so two of them swapped in a
    // stored form change the bytes.
    c.id = 17;
    c.team_id = 4;
    c.last_team_id = 5;
    c.organization_id = 6;
    c.last_organization_id = 7;
    c.league_id = 8;
    c.last_league_id = 9;
    c.free_agent = 1;
    c.first_name_id = 31;
    c.last_name_id = 32;
    // set_date takes month, year, day: this is 12 May 1961.
    c.date_of_birth.set_date(5, 1961, 12);
    c.height = 180;
    c.team_changed = 0;
    c.contract_salary = 250000;
    c.contract_years = 3;
    c.contract_extension_salary = 275000;
    c.contract_extension_years = 2;
    // The ratings are numbered in the order of this list, from 101 for scout_amateur to 119 for
    // spare_b. The layout test expects these very numbers in stored order, so a field moved or
    // added here changes its expected values.
    int16_t value = 101;
    for (int16_t* r :
         {&c.scout_amateur, &c.scout_major, &c.scout_minor, &c.scout_international,
          &c.scout_amateur_preference, &c.teach_hitting, &c.teach_pitching, &c.teach_fielding,
          &c.handle_veterans, &c.handle_rookies, &c.handle_players, &c.strategy_knowledge, &c.heal_legs,
          &c.heal_arms, &c.heal_back, &c.heal_other, &c.heal_rest, &c.spare_a, &c.spare_b}) {
        *r = value++;
    }
    // The same numbering for the 28 tendencies, 1001 for stealing up to 1028 for
    // favor_veterans_to_prospects. The range does not touch the ratings' 101 to 119, so a value
    // found in the wrong block can be told at once.
    int32_t tendency = 1001;
    for (int32_t* t : {&c.strategy.stealing,
                       &c.strategy.running,
                       &c.strategy.pinchrun,
                       &c.strategy.pinchhit_pos,
                       &c.strategy.pinchhit_pitch,
                       &c.strategy.hook_start,
                       &c.strategy.hook_relief,
                       &c.strategy.closer,
                       &c.strategy.lr_matchup,
                       &c.strategy.bunt_hit,
                       &c.strategy.bunt,
                       &c.strategy.hit_run,
                       &c.strategy.run_hit,
                       &c.strategy.squeeze,
                       &c.strategy.pitch_around,
                       &c.strategy.intentional_walk,
                       &c.strategy.hold_runner,
                       &c.strategy.guard_lines,
                       &c.strategy.infield_in,
                       &c.strategy.outfield_in,
                       &c.strategy.corners_in,
                       &c.strategy.shift_if,
                       &c.strategy.shift_of,
                       &c.favor_speed_to_power,
                       &c.favor_avg_to_obp,
                       &c.favor_defense_to_offense,
                       &c.favor_pitching_to_hitting,
                       &c.favor_veterans_to_prospects}) {
        *t = tendency++;
    }
    c.num_pitchers = 12;
    c.num_hitters = 14;
    // The values from 201 to 205 come back right only if they are handled as unsigned bytes; a
    // signed byte ends at 127.
    c.manager_value = 201;
    c.pitching_coach_value = 202;
    c.hitting_coach_value = 203;
    c.scout_value = 204;
    c.doctor_value = 205;
    c.current_task = make_task(1, 0, 3, 44, 9);
    c.default_task = make_task(0, 0, 10, 0, 2);
    // Zero is the opposite of a new coach's 1 for these three switches, so a read that skipped
    // them would show. The version 2 test also needs the zeros, to tell a default from a carried
    // value.
    c.advance_scouting = 0;
    c.advance_scouting_letter = 0;
    c.repeat_tasks = 0;
    c.task_index = 2;
    c.tasks.add(task(1, 1, 0, 501, 4));
    c.tasks.add(task(0, 1, 5, 12, 30));
    c.tasks.add(task(0, 0, 7, 502, 1));
    // The year drives the record: 2031 gives 91 wins and 71 losses, 2032 gives 92 and 70. The two
    // seasons thus differ, and one read twice or in the wrong order is noticed.
    for (int32_t year : {2031, 2032}) {
        TEAM_HISTORY* h = new TEAM_HISTORY(0);
        h->year = year;
        h->team_id = 4;
        h->g = 162;
        h->w = static_cast<int16_t>(year - 1940);
        h->l = static_cast<int16_t>(162 - h->w);
        h->pct = h->w / 162.0;
        h->name = "Fenwick";
        // The year doubles as the roster id, so a later check can tell from the id alone which
        // season it belongs to.
        h->add_final_roster_id(year);
        c.team_histories().add(h);
    }
    COACH_CONTRACT* offer = new COACH_CONTRACT();
    offer->salary = 300000;
    offer->years = 4;
    offer->organization_id = 21;
    offer->team_id = 22;
    offer->coach_id = 17;
    offer->is_extension = 1;
    offer->answered = 1;
    // A negative status shows that the stored 16 bits keep their sign.
    offer->status = -1;
    offer->answers = 2;
    offer->days_waiting = 5;
    offer->job = 4;
    offer->date.set_date(11, 2032, 3);
    c.contract_offers.add(offer);
    c.position = 4;
    c.experience = 11;
    c.occupation = 4;
    c.personal_number_a = 1234567;
    c.personal_number_b = 7654321;
    c.former_player_id = 901;
    c.quick_left = 6;
}

// The fixture holds nothing and only groups the tests under one name; each test builds its own
// coaches.
class CoachRecord : public ::testing::Test {};

TEST_F(CoachRecord, NewCoachHasThePartsDefaults) {
    COACH c;
    EXPECT_EQ(c.person_type, PERSON_TYPE_COACH);
    for (const COACH_TASK* t : {&c.current_task, &c.default_task}) {
        EXPECT_EQ(t->busy, 0);
        EXPECT_EQ(t->notify, 1);
        // Notify is the one task field checked here that starts at 1, so a task cleared to zeros
        // is not the same as a new one.
        EXPECT_EQ(t->type, 0);
        EXPECT_EQ(t->days_left, 0);
    }
    EXPECT_EQ(c.advance_scouting, 1);
    EXPECT_EQ(c.advance_scouting_letter, 1);
    EXPECT_EQ(c.repeat_tasks, 1);
    EXPECT_EQ(c.tasks.get_count() + c.team_histories().get_count() + c.contract_offers.get_count(), 0);
    // One sum stands for six fields, one from each group of the record: contract, scouting
    // ratings, strategy, job values, position and quick looks.
    EXPECT_EQ(
        c.contract_salary + c.scout_major + c.strategy.stealing + c.manager_value + c.position + c.quick_left,
        0);

    const COACH_CONTRACT offer;
    EXPECT_FALSE(offer.date.is_set());
    EXPECT_EQ(offer.salary + offer.years + offer.status + offer.job + offer.score, 0);
}

TEST_F(CoachRecord, TaskAndOfferRecordsHaveTheirExactLayout) {
    // The four bytes of the data all differ, so a wrong byte order would show, and -2 checks the
    // sign of the days.
    COACH_TASK t = make_task(1, 0, 10, 0x01020304, -2);
    EXPECT_EQ(hex(written(t)), hex(BYTES().u8(1).u8(0).i32(10).i32(0x01020304).i32(-2).s));

    COACH_CONTRACT offer;
    offer.salary = 90000;
    offer.years = 3;
    offer.is_extension = 1;
    offer.organization_id = 7;
    offer.coach_id = 8;
    offer.answered = 1;
    offer.status = -1;
    offer.answers = 4;
    offer.days_waiting = 12;
    // The argument orders differ: set_date takes month, year, day, while the expected bytes are
    // built from day, month, year. Both mean 14 February 2030.
    offer.date.set_date(2, 2030, 14);
    offer.job = 6;
    offer.team_id = 9;
    offer.score = 555;  // a working value: not stored
    const std::string expected = BYTES()
                                     .i32(90000)
                                     .u8(3)
                                     .u8(1)
                                     .i32(7)
                                     .i32(8)
                                     .u8(1)
                                     .i16(-1)
                                     .i16(4)
                                     .i16(12)
                                     .date(14, 2, 2030)
                                     .i32(6)
                                     .i32(9)
                                     .s;
    // Ties the size constant to the bytes listed by hand. A field added to one but not the other
    // stops the test before the bytes are compared.
    ASSERT_EQ(expected.size(), static_cast<size_t>(COACH_CONTRACT_STORED_SIZE));
    EXPECT_EQ(hex(written(offer)), hex(expected));
    COACH_CONTRACT back;
    ASSERT_TRUE(read_all(back, expected));
    // The 555 was never written, so the offer read back keeps the 0 it was made with.
    EXPECT_EQ(back.score, 0);
    EXPECT_EQ(hex(written(back)), hex(expected));
}

TEST_F(CoachRecord, RecordFieldsFollowThePersonPartInStoredOrder) {
    COACH c;
    fill(c);
    // The three lists are cut down to one task, no seasons and no offers, so the expected bytes
    // stay short enough to list by hand.
    c.clear_tasks();
    // Set again after the clearing, so the expected 2 does not depend on what clear_tasks does to
    // the index.
    c.task_index = 2;
    c.tasks.add(task(0, 1, 2, 3, 4));
    c.clear_team_histories();
    c.clear_contract_offers();

    MEMORY_DEVICE person;
    // The person part is written by its own class and taken as it comes. This test therefore pins
    // only the coach's fields that follow it, and a change in the person's layout does not break
    // it.
    ASSERT_TRUE(c.PERSON::put_to_data_device(person));
    BYTES b;
    b.s = person.text();
    b.i32(250000).u8(3).i32(275000).u8(2);
    // handle_players, handle_rookies, handle_veterans, heal_arms, heal_back,
    // heal_legs, heal_other, heal_rest, scout_amateur_preference, scout_major,
    // scout_minor, scout_amateur, scout_international, strategy_knowledge,
    // teach_fielding, teach_hitting, teach_pitching, spare_a, spare_b.
    for (int32_t v :
         {111, 110, 109, 114, 115, 113, 116, 117, 105, 102, 103, 101, 104, 112, 108, 106, 107, 118, 119}) {
        // Each number leads back to the filling order: 111 is the eleventh rating filled,
        // handle_players, and it is stored first.
        b.i16(v);
    }
    // bunt, bunt_hit, closer, corners_in, guard_lines, hit_run, run_hit,
    // hold_runner, hook_relief, hook_start, infield_in, intentional_walk,
    // lr_matchup, outfield_in, pinchhit_pitch, pinchhit_pos, pinchrun,
    // pitch_around, running, shift_if, shift_of, squeeze, stealing, then the
    // five roster-building tendencies in their stored order.
    for (int32_t v : {1011, 1010, 1008, 1021, 1018, 1012, 1013, 1017, 1007, 1006, 1019, 1016, 1009, 1020,
                      1005, 1004, 1003, 1015, 1002, 1022, 1023, 1014, 1001, 1025, 1026, 1024, 1028, 1027}) {
        // Read the same way, 1011 is bunt, the eleventh tendency filled. The last five are
        // average, defense, speed, veterans and pitching, which is not the order they were filled
        // in.
        b.i32(v);
    }
    // In stored order: hitters, pitchers, then the values as doctor, hitting coach, manager,
    // pitching coach and scout.
    b.u8(14).u8(12).u8(205).u8(203).u8(201).u8(202).u8(204);
    b.u8(1).u8(0).i32(3).i32(44).i32(9);  // current task
    // Position, experience, occupation, the two personal numbers, quick looks left in 16 bits, and
    // the former player's id.
    b.u8(4).u8(11).u8(4).i32(1234567).i32(7654321).i16(6).i32(901);
    b.i32(1).u8(0).u8(1).i32(2).i32(3).i32(4);          // the queue
    b.u8(0).u8(0).i32(10).i32(0).i32(2);                // default task
    b.u8(0).i16(2);                                     // repeat_tasks, task_index
    b.i32(0).i32(0).fill(COACH_RECORD_RESERVED_BYTES);  // no seasons, no offers, reserved
    // These two bytes close the record, so a version 2 record is simply a version 3 record without
    // its end.
    b.u8(0).u8(0);                                      // advance scouting
    EXPECT_EQ(hex(written(c)), hex(b.s));
}

TEST_F(CoachRecord, FullRecordRoundTripsByteForByte) {
    COACH c;
    fill(c);
    const std::string first = written(c);

    COACH back;
    ASSERT_TRUE(read_all(back, first));
    // Equal bytes show that reading and writing agree, but a field left out by both would go
    // unnoticed. The checks on single values below cover some of that gap.
    EXPECT_EQ(hex(written(back)), hex(first));
    ASSERT_EQ(back.tasks.get_count(), 3);
    EXPECT_EQ(back.tasks.get_as<COACH_TASK>(0)->data, 501);
    EXPECT_EQ(back.tasks.get_as<COACH_TASK>(1)->type, 5);
    EXPECT_EQ(back.tasks.get_as<COACH_TASK>(2)->days_left, 1);
    ASSERT_EQ(back.team_histories().get_count(), 2);
    EXPECT_EQ(back.team_histories().get_as<TEAM_HISTORY>(1)->year, 2032);
    EXPECT_EQ(back.team_histories().get_as<TEAM_HISTORY>(1)->get_final_roster_id(0), 2032);
    ASSERT_EQ(back.contract_offers.get_count(), 1);
    EXPECT_EQ(back.contract_offers.get_as<COACH_CONTRACT>(0)->status, -1);
    EXPECT_EQ(back.advance_scouting, 0);
    EXPECT_EQ(back.experience, 11);

    // Reading again into a used coach replaces his lists instead of adding.
    ASSERT_TRUE(read_all(back, first));
    // Had the second read added to the lists, the counts would be 6, 4 and 2.
    EXPECT_EQ(back.tasks.get_count(), 3);
    EXPECT_EQ(back.team_histories().get_count(), 2);
    EXPECT_EQ(back.contract_offers.get_count(), 1);
}

TEST_F(CoachRecord, ReservedBytesAreZerosAndIgnoredWhateverTheyHold) {
    COACH c;
    fill(c);
    const std::string bytes = written(c);
    // Counted from the end, because the lists before the reserved bytes vary in length. The 2
    // stands for the advance scouting bytes after them.
    const size_t reserved_at = bytes.size() - 2 - COACH_RECORD_RESERVED_BYTES;
    EXPECT_EQ(bytes.substr(reserved_at, COACH_RECORD_RESERVED_BYTES),
              std::string(static_cast<size_t>(COACH_RECORD_RESERVED_BYTES), '\0'));

    std::string dirty = bytes;
    for (size_t i = reserved_at; i < reserved_at + COACH_RECORD_RESERVED_BYTES; ++i) dirty[i] = '\xA5';
    COACH back;
    ASSERT_TRUE(read_all(back, dirty));
    // Written again, the record has zeros there once more: what was read from the reserved bytes
    // is not kept.
    EXPECT_EQ(hex(written(back)), hex(bytes));
}

TEST_F(CoachRecord, VersionTwoRecordEndsBeforeTheAdvanceScoutingBytes) {
    COACH c;
    fill(c);  // advance scouting 0 and 0
    const std::string current = written(c);
    // The two bytes dropped are both 0 here, so a 1 seen after reading can only come from the
    // reader's default.
    const std::string version2 = current.substr(0, current.size() - 2);

    COACH old;
    old.advance_scouting = 0;  // a used object: the old record still gives 1
    ASSERT_TRUE(test_support::read_all_under(old, version2, stored_forms_with(RECORD_KIND_COACH, 2)));
    EXPECT_EQ(old.advance_scouting, 1);
    EXPECT_EQ(old.advance_scouting_letter, 1);
    EXPECT_EQ(old.quick_left, 6);

    // Written again, it is a version 3 record with the two bytes.
    const std::string upgraded = written(old);
    // Up to the two added bytes both versions are the same, so the upgrade only appends.
    EXPECT_EQ(upgraded.substr(0, version2.size()), version2);
    EXPECT_EQ(hex(upgraded.substr(version2.size())), "01 01");
}

TEST_F(CoachRecord, DamagedRecordsFailWithoutRunawayAllocation) {
    COACH c;
    fill(c);
    const std::string bytes = written(c);
    // Cut anywhere: the read fails.
    for (size_t cut : {size_t{0}, size_t{10}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        COACH back;
        MEMORY_DEVICE device(bytes.substr(0, cut));
        // The last cut lacks a single byte, so even a record whose lists are complete must be
        // refused.
        EXPECT_FALSE(back.get_from_data_device(device)) << cut;
    }

    // Versions this program does not know.
    for (int32_t version : {0, COACHES_FILE_VERSION + 1}) {
        COACH back;
        // The bytes are whole and only the version is wrong, so the refusal comes from the
        // version: one below the known range, one just above it.
        EXPECT_FALSE(test_support::read_all_under(back, bytes, stored_forms_with(RECORD_KIND_COACH, version)))
            << version;
    }

    // A queue count that cannot fit into the rest fails before anything is
    // made; so does a negative one.
    MEMORY_DEVICE person;
    ASSERT_TRUE(c.PERSON::put_to_data_device(person));
    // The queue count lies 198 bytes after the person part: 10 of contract, 38 of ratings, 112 of
    // tendencies, 7 job bytes, 14 of current task, and 17 from position to former player. Any
    // field added before the queue has to be added to this sum.
    const size_t queue_at =
        person.text().size() + 4 + 1 + 4 + 1 + 19 * 2 + 28 * 4 + 7 + 14 + 3 + 4 + 4 + 2 + 4;
    // Guards the offset: the count of three queued tasks must be found there, low byte first.
    // Otherwise the loop would damage some other field and prove nothing about the queue.
    ASSERT_EQ(hex(bytes.substr(queue_at, 4)), "03 00 00 00");
    for (int32_t count : {0x7FFFFFFF, -1, 1000}) {
        std::string bad = bytes;
        BYTES n;
        n.i32(count);
        // At 14 bytes a task, a count of 1000 asks for 14,000 bytes. It is an ordinary number, so
        // only a comparison with what is left of the data can refuse it.
        bad.replace(queue_at, 4, n.s);
        COACH back;
        MEMORY_DEVICE device(bad);
        EXPECT_FALSE(back.get_from_data_device(device)) << count;
        EXPECT_LE(back.tasks.get_count(), 0) << count;
    }
}

TEST_F(CoachRecord, TeamFilePartCarriesTheClubAndTaskFields) {
    COACH c;
    fill(c);
    MEMORY_DEVICE device;
    ASSERT_TRUE(c.write_team_file_part(device));
    BYTES b;
    b.i32(4).i32(5).i32(6).i32(7).i32(8).i32(9).u8(1);  // team, last team, organisations, leagues, free agent
    // Here the extension comes before the current contract, the reverse of the coach record's
    // order.
    b.i32(275000).u8(2).i32(250000).u8(3);
    b.u8(1).u8(0).i32(3).i32(44).i32(9);  // current task
    b.u8(4).u8(4).u8(0);                  // position, occupation, repeat_tasks
    // The queue's count, then its three tasks of 14 bytes each, in queue order.
    b.i32(3)
        .u8(1)
        .u8(1)
        .i32(0)
        .i32(501)
        .i32(4)
        .u8(0)
        .u8(1)
        .i32(5)
        .i32(12)
        .i32(30)
        .u8(0)
        .u8(0)
        .i32(7)
        .i32(502)
        .i32(1);
    b.u8(0).u8(0).i32(10).i32(0).i32(2);  // default task
    b.i16(2).u8(0).u8(0).fill(COACH_TEAM_FILE_RESERVED_BYTES).u8(0);
    EXPECT_EQ(hex(device.text()), hex(b.s));

    // Reading replaces the queue and leaves everything else of the coach.
    COACH other;
    // A task already in the queue: were the read to add rather than replace, the count below would
    // be 4.
    other.tasks.add(task(1, 1, 1, 1, 1));
    // Quick looks and offers are not part of these bytes, so the values set here must outlast the
    // read.
    other.quick_left = 3;
    other.contract_offers.add(new COACH_CONTRACT());
    MEMORY_DEVICE source(b.s);
    ASSERT_TRUE(other.read_team_file_part(source));
    // The read must use up exactly its own bytes, reserved ones included, or whatever follows it
    // on the same device would be read from the wrong place.
    EXPECT_EQ(source.position, static_cast<int32_t>(b.s.size()));
    ASSERT_EQ(other.tasks.get_count(), 3);
    EXPECT_EQ(other.tasks.get_as<COACH_TASK>(0)->data, 501);
    EXPECT_EQ(other.team_id, 4);
    EXPECT_EQ(other.contract_salary, 250000);
    EXPECT_EQ(other.task_index, 2);
    EXPECT_EQ(other.quick_left, 3);
    EXPECT_EQ(other.contract_offers.get_count(), 1);
    EXPECT_EQ(other.team_changed, 0);
    MEMORY_DEVICE again;
    ASSERT_TRUE(other.write_team_file_part(again));
    EXPECT_EQ(hex(again.text()), hex(b.s));
}


// What each season record shows and keeps, those the stored form leaves out among them.
std::string season_fields(const PTRARRAY& seasons) {
    std::string out;
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const auto* h = seasons.get_as<TEAM_HISTORY>(i);
        // to_string prints a fraction with six decimals, so 91 wins in 162 games read as 0.561728
        // and a smaller difference would not be seen.
        out += std::to_string(h->year) + " " + std::to_string(h->team_id) + " " + std::to_string(h->w) + "-" +
               std::to_string(h->l) + " " + std::to_string(h->pct) + " " + h->name.c_str() + " r" +
               std::to_string(h->batting.r) + " pa" + std::to_string(h->batting.pa) + " tb" +
               std::to_string(h->batting.tb) + " ops+" + std::to_string(h->batting.ops_plus) + " era+" +
               std::to_string(h->pitching.era_plus) + " er" + std::to_string(h->pitching.er) + " ticket" +
               std::to_string(h->ticket_price) + " other" + std::to_string(h->other_revenue) + " scouting" +
               std::to_string(h->scouting_budget) + " expect" + std::to_string(h->owner_expectation) +
               " roster" + std::to_string(h->get_final_roster_id(0)) + ";";
    }
    return out;
}

TEST_F(CoachRecord, ARetiredCoachsSeasonRecordsArePutAwayAndComeBackAsTheyWere) {
    // Whom a put-away takes: only a retired coach with records in memory.
    struct CASE {
        const char* name;
        uint8_t retired;
        bool records;
        // Puts the records away once before the call under test, which then finds none in memory
        // and must return false.
        bool put_away_before;
        bool taken;
    };
    const CASE cases[] = {
        {"a retired coach with records", 1, true, false, true},
        {"a coach still working", 0, true, false, false},
        {"a retired coach without records", 1, false, false, false},
        {"a retired coach whose records are put away already", 1, true, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        COACH coach;
        fill(coach);
        if (!c.records) coach.clear_team_histories();
        for (int32_t i = 0; i < coach.team_histories().get_count(); ++i) {
            // What the world keeps of a season while it is loaded, and totals beyond the stored counters.
            auto* h = coach.team_histories().get_as<TEAM_HISTORY>(i);
            // The additions of i make the two seasons differ, and the fractions used here are
            // exact in binary, so they can be compared as text.
            h->ticket_price = 12.5 + i;
            h->other_revenue = 4000 + i;
            h->scouting_budget = 77;
            h->owner_expectation = 3;
            h->batting.r = 700 + i;
            h->batting.pa = 6100;
            h->batting.tb = 2300;
            h->batting.ops_plus = 104.5;
            h->pitching.er = 650;
            h->pitching.era_plus = 97.25;
        }
        coach.retired = c.retired;
        // Taken after retired is set, because the record carries that flag; bytes from before
        // would differ from the later saves for that reason alone.
        const std::string bytes = written(coach);
        // Byte equality cannot vouch for fields the stored form leaves out, so they are noted as
        // text while the records are still in memory.
        const std::string shown = season_fields(coach.team_histories());
        if (c.put_away_before) ASSERT_TRUE(coach.put_away_team_histories());

        EXPECT_EQ(coach.put_away_team_histories(), c.taken);
        // A refused second put-away leaves the first in force, so the records are away in that
        // case too.
        const bool away = c.taken || c.put_away_before;
        EXPECT_EQ(coach.has_put_away_team_histories(), away);
        if (away) {
            // Looks at the list without fetching anything. Asking through team_histories here
            // would take the records back and end the state being checked.
            EXPECT_EQ(coach.team_histories_in_memory().get_count(), 0);
            EXPECT_GT(coach.put_away_histories_bytes(), 0u);
            // A save writes the same bytes, and the records stay put away.
            EXPECT_EQ(hex(written(coach)), hex(bytes));
            EXPECT_TRUE(coach.has_put_away_team_histories());
        }
        // Asking for them takes them back as they were.
        EXPECT_EQ(season_fields(coach.team_histories()), shown);
        EXPECT_FALSE(coach.has_put_away_team_histories());
        EXPECT_EQ(hex(written(coach)), hex(bytes));
    }
}

TEST_F(CoachRecord, ARetiredCoachHoldingHisRecordsIsListedForTheDaysEndUntilHeGoes) {
    // The list is shared by the whole program and held by reference, so the test compares with its
    // size at the start instead of expecting it to be empty.
    std::vector<const COACH*>& holding = retired_coaches_holding_histories();
    const size_t before = holding.size();
    const auto listed = [&holding](const COACH* coach) {
        // Counts the entries rather than looking for one, so a coach listed twice gives 2 and
        // fails.
        return std::count(holding.begin(), holding.end(), coach);
    };
    {
        // A coach read in retired is listed once, however often he is asked for his records.
        COACH source;
        fill(source);
        source.retired = 1;
        const std::string bytes = written(source);
        COACH read;
        ASSERT_TRUE(read_all(read, bytes));
        EXPECT_EQ(listed(&read), 1);
        // The flag on the coach must agree with his place in the list.
        EXPECT_EQ(read.holds_histories_for_day, 1);
        // The result is dropped on purpose: the call is made for its side effect, which must not
        // list him a second time.
        read.team_histories();
        EXPECT_EQ(listed(&read), 1);
        // One still working is not listed.
        COACH working;
        fill(working);
        working.team_histories();
        EXPECT_EQ(listed(&working), 0);
        // A coach who retires is listed at the next question for his records.
        working.retire();
        // This question is what puts him on the list, so it has to come before the check below.
        // Its count of 2 also shows that retiring leaves his seasons alone.
        EXPECT_EQ(working.team_histories().get_count(), 2);
        EXPECT_EQ(listed(&working), 1);
    }
    // A listed coach who is destroyed leaves the list.
    EXPECT_EQ(holding.size(), before);
}

}  // namespace
