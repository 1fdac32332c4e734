// Tests of the scouting set: its stored form with reports put away, and the reports put away and taken back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "memory_device.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_set.h"
#include "model/world/stored_forms.h"
#include "stored_bytes.h"

namespace {

using test_support::hex;
using test_support::written;
using test_support::written_under;

// Reports in the set, enough for three blocks of places.
constexpr int32_t REPORTS = 1100;

// A report whose every field, those its stored form leaves out among them, follows from n.
SCOUTING_REPORT* numbered_report(int32_t n) {
    auto* report = new SCOUTING_REPORT();
    report->slot_index = n + 1;
    report->player_id = 5000 - 3 * n;
    report->scout_id = SCOUTING_ASSOCIATION_ID;
    report->team_id = n % 3;
    report->league_id = 1 + n % 4;
    report->graded_position = 1 + n % 13;
    report->current_grade = 20 + n % 61;
    report->current_grade_own_league = 20 + (n * 7) % 61;
    report->potential_grade = 20 + (n * 11) % 61;
    report->quick_scouted = static_cast<uint8_t>(n % 2);
    report->times_scouted = n % 5 == 0 ? -15 : n % 9;
    report->deleted = static_cast<uint8_t>(n % 17 == 0 ? 1 : 0);
    report->date.set_date_time(static_cast<int8_t>(1 + n % 12), static_cast<int16_t>(1990 + n % 30),
                               static_cast<int8_t>(1 + n % 28), static_cast<int8_t>(n % 24),
                               static_cast<int8_t>(n % 60), static_cast<int8_t>((n * 7) % 60));
    SCOUTED_RATINGS& r = report->ratings;
    int32_t k = n;
    const auto next = [&k] { return static_cast<uint8_t>(1 + (k = (k * 37 + 11) % 251)); };
    for (SCOUTED_BATTING& b : r.batting) {
        for (uint8_t* value : {&b.contact, &b.gap, &b.eye, &b.strikeouts, &b.hp, &b.babip}) *value = next();
        b.power = static_cast<int16_t>(next() + 3);
    }
    for (uint8_t* value : {&r.bunt, &r.bunt_for_hit, &r.hitter_type, &r.groundball_pct}) *value = next();
    for (SCOUTED_PITCHING& p : r.pitching)
        for (uint8_t* value : {&p.stuff, &p.control, &p.movement, &p.balk, &p.hp, &p.wild_pitch}) *value = next();
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        r.pitches[i] = n % 2 == 0 ? next() : 0;
        r.pitch_talents[i] = n % 2 == 0 ? next() : 0;
    }
    r.velocity = 80 + n % 20;
    r.stamina = 100 + n % 90;
    for (uint8_t* value : {&r.infield_range, &r.infield_arm, &r.turn_doubleplay, &r.outfield_range, &r.outfield_arm,
                           &r.catcher_arm, &r.catcher_ability, &r.infield_error, &r.outfield_error, &r.speed,
                           &r.stealing, &r.baserunning})
        *value = next();
    return report;
}

// Everything a report holds: its stored form and what that form leaves out.
std::string everything(SCOUTING_REPORT& report) {
    std::string all = written(report);
    for (const SCOUTED_BATTING& b : report.ratings.batting) all.push_back(static_cast<char>(b.babip));
    all.push_back(static_cast<char>(report.ratings.pitching[SCOUTED_SPLIT_TALENT].wild_pitch));
    return all;
}

void fill(SCOUTING_SET& set) {
    set.scout_id = SCOUTING_ASSOCIATION_ID;
    for (int32_t n = 0; n < REPORTS; ++n) set.reports.add(numbered_report(n));
}

// The set's stored form as a save writes it (the reports in the format written), in an older report format
// (written from reports read back), and through the set's own device form.
struct WRITTEN {
    std::string current, older, own;
};
WRITTEN written_forms(SCOUTING_SET& set) {
    WRITTEN w;
    w.current = written_under(set, stored_forms_with(RECORD_KIND_SCOUTING_REPORT, SCOUTING_REPORT_FORMAT_VERSION));
    w.older = written_under(set, stored_forms_with(RECORD_KIND_SCOUTING_REPORT, 2));
    w.own = written(set);
    return w;
}
// Which forms part, and where (empty when they are the same).
std::string differences(const WRITTEN& a, const WRITTEN& b) {
    std::string out;
    for (const auto& [name, x, y] : {std::tuple{"current", &a.current, &b.current}, std::tuple{"older", &a.older, &b.older},
                                     std::tuple{"own", &a.own, &b.own}}) {
        const int64_t at = test_support::first_difference(*x, *y);
        if (at >= 0) out += std::string(name) + " from byte " + std::to_string(at) + "; ";
    }
    return out;
}

TEST(ScoutingSetPutAway, ReportsPutAwayAreWrittenAsInMemoryAndComeBackAsTheyWere) {
    std::vector<int32_t> every;
    for (int32_t place = 0; place < REPORTS; ++place) every.push_back(place);
    struct CASE {
        const char* name;
        std::vector<int32_t> put_away;    // places asked for (out of range or twice among them)
        std::vector<int32_t> taken_back;  // then taken back, changed and put away again
    };
    const CASE cases[] = {
        {"one report", {5}, {5}},
        {"either side of the blocks' edges", {0, 511, 512, 1023, 1024, REPORTS - 1}, {512, REPORTS - 1}},
        {"places asked twice or beyond the list", {7, 7, -1, REPORTS, 8}, {8}},
        {"every report", every, {0, 1, 600}},
        {"none", {}, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SCOUTING_SET set;
        SCOUTING_SET reference;  // the same reports, all in memory
        fill(set);
        fill(reference);
        const WRITTEN before = written_forms(reference);
        ASSERT_EQ(differences(written_forms(set), before), "");

        ASSERT_TRUE(set.put_away(c.put_away));
        int32_t away = 0;
        for (int32_t place = 0; place < REPORTS; ++place) {
            const bool asked = std::find(c.put_away.begin(), c.put_away.end(), place) != c.put_away.end();
            const int32_t player = reference.reports.get_as<SCOUTING_REPORT>(place)->player_id;
            EXPECT_EQ(set.reports.get(place) == nullptr, asked) << place;
            EXPECT_EQ(set.put_away_place_of(player), asked ? place : -1) << place;
            away += asked ? 1 : 0;
        }
        EXPECT_EQ(set.reports.get_count(), REPORTS);
        EXPECT_EQ(set.put_away_count(), away);
        EXPECT_EQ(set.put_away_bytes() > 0, away > 0);
        EXPECT_EQ(set.put_away_place_of(77777), -1);
        // A save writes what memory held, and leaves them put away.
        EXPECT_EQ(differences(written_forms(set), before), "");
        EXPECT_EQ(set.put_away_count(), away);
        EXPECT_EQ(set.take_back(REPORTS), nullptr);
        if (std::find(c.put_away.begin(), c.put_away.end(), 3) == c.put_away.end())
            EXPECT_EQ(set.take_back(3), nullptr) << "nothing is put away there";

        // Taken back, each is the report it was; changed and put away again, the change stays.
        for (const int32_t place : c.taken_back) {
            SCOUTING_REPORT* back = set.take_back(place);
            ASSERT_NE(back, nullptr) << place;
            EXPECT_EQ(set.reports.get(place), static_cast<DATA_DEVICE_CLIENT*>(back));
            EXPECT_EQ(hex(everything(*back)), hex(everything(*reference.reports.get_as<SCOUTING_REPORT>(place))));
            EXPECT_EQ(set.put_away_place_of(back->player_id), -1);
            EXPECT_EQ(set.take_back(place), nullptr) << "in memory now";
            for (SCOUTING_REPORT* report : {back, reference.reports.get_as<SCOUTING_REPORT>(place)}) {
                report->current_grade = 79;
                report->ratings.batting[SCOUTED_SPLIT_TALENT].babip = 3;
            }
        }
        EXPECT_EQ(differences(written_forms(set), written_forms(reference)), "") << "written with a report taken back";
        ASSERT_TRUE(set.put_away(c.taken_back));
        EXPECT_EQ(set.put_away_count(), away);
        EXPECT_EQ(differences(written_forms(set), written_forms(reference)), "");

        for (int32_t place = 0; place < REPORTS; ++place) {
            if (set.reports.get(place) == nullptr) ASSERT_NE(set.take_back(place), nullptr) << place;
            EXPECT_EQ(hex(everything(*set.reports.get_as<SCOUTING_REPORT>(place))),
                      hex(everything(*reference.reports.get_as<SCOUTING_REPORT>(place))))
                << place;
        }
        EXPECT_EQ(set.put_away_count(), 0);
        EXPECT_EQ(differences(written_forms(set), written_forms(reference)), "");
    }
}

// A set written in an older report format (without the pitches) writes the reports put away as those in
// memory, and leaves every report as it was.
TEST(ScoutingSetPutAway, AnOlderFormWritesThemAsInMemoryAndLeavesThemAsTheyWere) {
    SCOUTING_SET set;
    fill(set);
    const std::string all = everything(*set.reports.get_as<SCOUTING_REPORT>(600));
    const STORED_FORMS older = stored_forms_with(RECORD_KIND_SCOUTING_REPORT, 2);
    const std::string in_memory = written_under(set, older);
    const std::string own_in_memory = written(set);  // the set's own form: the reports' oldest
    EXPECT_EQ(hex(everything(*set.reports.get_as<SCOUTING_REPORT>(600))), hex(all));
    ASSERT_TRUE(set.put_away({1, 600, 601}));
    EXPECT_EQ(test_support::first_difference(written_under(set, older), in_memory), -1);
    EXPECT_EQ(test_support::first_difference(written(set), own_in_memory), -1);
    ASSERT_NE(set.take_back(600), nullptr);
    EXPECT_EQ(hex(everything(*set.reports.get_as<SCOUTING_REPORT>(600))), hex(all));
}

TEST(ScoutingSetPutAway, ClearingTheSetLetsGoOfThoseAwayAndTheSetReadsBackWhole) {
    SCOUTING_SET set;
    fill(set);
    const std::string bytes = written(set);
    ASSERT_TRUE(set.put_away({1, 2, 900}));
    // Read back, a set holds every report in memory.
    SCOUTING_SET read;
    test_support::MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(read.put_away_count(), 0);
    EXPECT_EQ(written(read), bytes);
    set.clear_reports();
    EXPECT_EQ(set.reports.get_count(), 0);
    EXPECT_EQ(set.put_away_count(), 0);
    EXPECT_EQ(set.put_away_bytes(), 0);
    EXPECT_EQ(set.take_back(1), nullptr);
    // Refilled, it is a set like any other.
    set.reports.add(numbered_report(0));
    SCOUTING_SET fresh;
    fresh.scout_id = SCOUTING_ASSOCIATION_ID;
    fresh.reports.add(numbered_report(0));
    EXPECT_EQ(hex(written(set)), hex(written(fresh)));
}

}  // namespace
