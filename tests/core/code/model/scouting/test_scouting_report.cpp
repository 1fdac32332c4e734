// Tests of scouting reports: the stored form in its versions, the steps of the error, evaluations and grades.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "memory_device.h"
#include "model/scouting/scouting_evaluation.h"
#include "model/scouting/scouting_report.h"
#include "model/world/stored_forms.h"
#include "stored_bytes.h"
#include "zirk/calendar_date.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::written;

// --- Stored form -----------------------------------------------------------------

// Sets every stored field (but the date) to its place in the stored order and
// answers the expected bytes.
std::string number_report(SCOUTING_REPORT& report) {
    // Two fields swapped in the stored order show up as wrong bytes, since no two fields get the
    // same number. The whole form takes 152 bytes, so the numbers cannot pass 152 and even a
    // one-byte field holds its own without wrapping.
    std::string bytes;
    int32_t n = 0;
    // The expected width comes from the field's own type, lowest byte first: a two-byte field
    // numbered 5 gives 05 00. Changing a type in the report therefore changes this expectation
    // along with it, and the fixed sizes in the tests are what pins the stored widths.
    auto put = [&](auto& field) {
        // decltype of a reference parameter is itself a reference, so it has to be stripped before
        // the cast can produce a plain value of the field's type.
        field = static_cast<std::remove_reference_t<decltype(field)>>(++n);
        for (size_t b = 0; b < sizeof field; ++b) bytes.push_back(static_cast<char>(n >> (8 * b)));
    };
    SCOUTED_RATINGS& r = report.ratings;
    put(report.slot_index);
    put(report.player_id);
    put(report.scout_id);
    put(report.quick_scouted);
    put(report.reserved);
    // The arguments are month, year, day, hour, minute and second, while the stored order is day,
    // month, year and then the time. The year takes two bytes, low byte first: 2012 is 0x07DC,
    // hence DC 07. The date takes no number from the counter.
    report.date.set_date_time(3, 2012, 4, 5, 6, 7);
    bytes += std::string("\x04\x03\xDC\x07\x05\x06\x07", 7);
    put(report.deleted);
    put(report.league_id);
    put(report.graded_position);
    put(report.current_grade);
    put(report.current_grade_own_league);
    put(report.potential_grade);
    // The babip has no place in the stored form, so it is not numbered here.
    for (SCOUTED_BATTING& b : r.batting) {
        put(b.contact);
        put(b.gap);
        put(b.power);
        put(b.eye);
        put(b.strikeouts);
        put(b.hp);
    }
    put(r.bunt);
    put(r.bunt_for_hit);
    put(r.hitter_type);
    put(r.groundball_pct);
    for (int32_t split = 0; split < SCOUTED_SPLIT_COUNT; ++split) {
        SCOUTED_PITCHING& p = r.pitching[split];
        put(p.stuff);
        put(p.control);
        put(p.movement);
        put(p.balk);
        put(p.hp);
        // The talent split has no stored wild pitch rating; its record is one field shorter than
        // those of the other splits.
        if (split != SCOUTED_SPLIT_TALENT) put(p.wild_pitch);
    }
    put(r.stamina);
    for (uint8_t* f : {&r.infield_range, &r.infield_arm, &r.turn_doubleplay, &r.outfield_range,
                       &r.outfield_arm, &r.catcher_arm, &r.catcher_ability, &r.infield_error,
                       &r.outfield_error, &r.speed, &r.stealing, &r.baserunning}) {
        put(*f);
    }
    put(report.times_scouted);
    put(report.team_id);
    for (uint8_t* run : {r.pitches, r.pitch_talents}) {
        // Index 9 is left out of both runs because it was appended to the form later. It follows
        // at the end together with the velocity, which keeps the earlier layout a prefix of the
        // current one.
        for (int32_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) put(run[i]);
    }
    put(r.pitches[9]);
    put(r.pitch_talents[9]);
    put(r.velocity);
    return bytes;
}

class ScoutingReportStored : public ::testing::Test {};

TEST_F(ScoutingReportStored, WritesEveryFieldInStoredOrderAndReadsItBack) {
    SCOUTING_REPORT report;
    const std::string expected = number_report(report);
    // Both values are set after the expected bytes were built. If the writer stored either of
    // them, the size and the bytes would no longer match.
    report.ratings.batting[0].babip = 200;        // not stored
    report.ratings.pitching[3].wild_pitch = 201;  // not stored
    const std::string bytes = written(report);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(SCOUTING_REPORT_STORED_SIZE));
    EXPECT_EQ(test_support::hex(bytes), test_support::hex(expected));

    MEMORY_DEVICE device(bytes);
    SCOUTING_REPORT read;
    ASSERT_TRUE(read.get_from_data_device(device));
    // Writing the copy again compares all stored fields at once, without naming them one by one.
    EXPECT_EQ(written(read), bytes);
    EXPECT_EQ(read.ratings.velocity, report.ratings.velocity);
    EXPECT_EQ(read.times_scouted, report.times_scouted);

    // Each proper prefix is tried, from no bytes at all to one byte short, so a failed read at any
    // field has to reach the return value.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE short_device(bytes.substr(0, cut));
        SCOUTING_REPORT cut_read;
        EXPECT_FALSE(cut_read.get_from_data_device(short_device)) << "cut at " << cut;
    }
}

// A report never evaluated reads back with its date unset, day 1, and writes those bytes again.
TEST_F(ScoutingReportStored, UnsetDateReadsBackWithDayOne) {
    SCOUTING_REPORT fresh;
    const std::string bytes = written(fresh);
    EXPECT_EQ(bytes, std::string(SCOUTING_REPORT_STORED_SIZE, '\0'));
    MEMORY_DEVICE device(bytes);
    SCOUTING_REPORT read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_FALSE(read.date.is_set());
    EXPECT_EQ(read.date.day, 1);
    const std::string again = written(read);
    MEMORY_DEVICE second(again);
    SCOUTING_REPORT reread;
    ASSERT_TRUE(reread.get_from_data_device(second));
    // The third form is compared with the second and not with the zero bytes at the start, because
    // the first read already turned day 0 into day 1. From then on the form must stay stable.
    EXPECT_EQ(written(reread), again);
}

// Each older form is a prefix of the current one, so one set of bytes serves all cases. The steps
// follow from the fields: 116 bytes up to the baserunning, 8 more for times_scouted and team_id,
// 22 for the eleven pitches and talents, 6 for the cutter, its talent and the velocity.
TEST_F(ScoutingReportStored, OlderVersionsReadTheirPartAndLeaveTheRestZero) {
    SCOUTING_REPORT source;
    const std::string full = number_report(source);
    struct CASE {
        const char* what;
        int32_t format_version;
        int32_t world_version;
        size_t stored_size;
        bool counted;  // times_scouted and team_id read
        bool pitches;  // the eleven pitches and talents read
        bool cutter;   // cutter, cutter talent and velocity read
    };
    const CASE cases[] = {
        {"version 4", 4, 4, 152, true, true, true},
        {"version 3", 3, 4, 146, true, true, false},
        {"version 2", 2, 4, 124, true, false, false},
        {"world file 3", 4, 3, 116, false, false, false},
    };
    for (const CASE& c : cases) {
        STORED_FORMS forms = stored_forms_with(RECORD_KIND_SCOUTING_REPORT, c.format_version);
        // Two versions decide together what is read. In the last case the report's own version is
        // 4, yet world version 3 still stops the read at 116 bytes.
        forms.set_version(RECORD_KIND_WORLD, c.world_version);
        SCOUTING_REPORT read = source;  // whatever is not read must not survive
        int32_t consumed = 0;
        // The reader gets just the bytes of its version, so reading a later field would run past
        // the end. The consumed count catches the opposite, a reader that stops early.
        ASSERT_TRUE(test_support::read_under(read, full.substr(0, c.stored_size), forms, &consumed))
            << c.what;
        EXPECT_EQ(consumed, static_cast<int32_t>(c.stored_size)) << c.what;
        // The baserunning is the last field common to all the versions tested, so its value shows
        // that nothing before it shifted.
        EXPECT_EQ(read.ratings.baserunning, source.ratings.baserunning) << c.what;
        EXPECT_EQ(read.times_scouted, c.counted ? source.times_scouted : 0) << c.what;
        EXPECT_EQ(read.team_id, c.counted ? source.team_id : 0) << c.what;
        // Indexes 0 and 11 are the two ends of the eleven that are stored together; index 9 is
        // checked apart, as it came with the next version.
        EXPECT_EQ(read.ratings.pitches[0], c.pitches ? source.ratings.pitches[0] : 0) << c.what;
        EXPECT_EQ(read.ratings.pitch_talents[11], c.pitches ? source.ratings.pitch_talents[11] : 0) << c.what;
        EXPECT_EQ(read.ratings.pitches[9], c.cutter ? source.ratings.pitches[9] : 0) << c.what;
        EXPECT_EQ(read.ratings.velocity, c.cutter ? source.ratings.velocity : 0) << c.what;
    }
}

// --- The steps of the error ----------------------------------------------------------

TEST(ScoutingSteps, AccuracyScalesEverySpread) {
    struct CASE {
        int32_t spread;
        int16_t accuracy;
        int32_t scaled;
    };
    const CASE cases[] = {
        {40, 0, 40}, {40, 2, 4}, {40, -2, 76}, {40, 1, 22}, {40, -1, 58}, {4, 2, 1}, {1, 2, 1},
    };
    // The cases fit a cut of 45% of the spread for each point of accuracy: 40 becomes 22 at 1 and
    // 4 at 2, and grows to 58 and 76 at -1 and -2. The last two cases would round to 0 (0.4 and
    // 0.1) and show the minimum of 1, which keeps the spread usable as a divisor.
    for (const CASE& c : cases) {
        EXPECT_EQ(scale_by_scouting_accuracy(c.spread, c.accuracy), c.scaled)
            << c.spread << " " << c.accuracy;
    }
}

TEST(ScoutingSteps, GroupSpreadFloors) {
    struct CASE {
        const char* what;
        int32_t base;
        int32_t zero_term;
        int32_t ability;
        int32_t experience;
        int16_t accuracy;
        int32_t spread;
    };
    const CASE cases[] = {
        {"no ability: the zero-ability term", 70, 80, 0, 0, 0, 165},
        {"no ability: never below 20", 30, 20, 0, 20, 0, 20},
        {"ability below 50", 40, 0, 45, 3, 0, 41},
        {"ability below 100", 70, 0, 60, 1, 0, 84},
        {"12 becomes 20", 47, 0, 100, 2, 0, 20},
        {"8 becomes 10", 43, 0, 100, 2, 0, 10},
        {"then scaled", 43, 0, 100, 2, 1, 6},
    };
    // The last three cases share ability and experience. A base of 47 leaves 12, which goes up to
    // 20; a base of 43 leaves 8, which goes up to 10. Scaling comes after that step: 10 x 0.55 =
    // 5.5 gives 6, whereas scaling the raw 8 first would lead to a different number.
    for (const CASE& c : cases) {
        EXPECT_EQ(get_group_spread(c.base, c.zero_term, c.ability, c.experience, c.accuracy), c.spread)
            << c.what;
    }
}

TEST(ScoutingSteps, GroupFactorMovesTowardOneAndMirrors) {
    // Spread 20 and remainder 0 give 0.95; remainder 19 gives 1.045.
    struct CASE {
        int32_t seed;
        int32_t times_scouted;
        bool odd;
        double factor;
    };
    const CASE cases[] = {
        {0, 0, true, 0.95},  {0, 1, true, 0.955},   {0, 1, false, 1.045},   {0, 10, true, 1.0},
        {0, 12, false, 1.0}, {0, -15, true, 0.875}, {0, -15, false, 1.125}, {19, 1, false, 1.04},
        {19, 1, true, 0.96}, {39, 0, false, 1.045},
    };
    // The values fit 1 + (remainder - spread / 2) / 200, moved 0.005 toward 1 per look and stopped
    // there, so 12 looks give 1.0 and not 1.01. A negative count moves away from 1: -15 turns 0.95
    // into 0.875. The parity then picks the side: odd ends at or below 1, even at or above, with f
    // replaced by 2 - f where needed. Seed 39 has the same remainder as 19.
    for (const CASE& c : cases) {
        EXPECT_NEAR(get_group_factor(c.seed, 20, 0.0, c.times_scouted, c.odd), c.factor, 1e-9)
            << c.seed << " " << c.times_scouted << " " << c.odd;
    }
    // 0.95 plus the bias of 0.15 is 1.1, which lies above 1, so the odd side mirrors it to 0.9.
    // The bias thus enlarges the error in either direction instead of partly cancelling it.
    EXPECT_NEAR(get_group_factor(0, 20, 0.15, 0, true), 2.0 - 1.1, 1e-9) << "the bias, mirrored for odd";
}

// Covers the two steps that turn a scout's rating into his ability: first the budget factor for
// the kind of target, then the mix of that factor with the rating.
TEST(ScoutingSteps, BudgetFactorAndAbility) {
    SCOUTING_SCOUT_FACTS scout;
    scout.ratings[SCOUTING_TARGET_AMATEUR] = 60;
    scout.ratings[SCOUTING_TARGET_MAJOR] = 60;
    scout.league_average_scouting_budget = 2000000;
    for (int16_t& share : scout.budget_shares) share = 30;

    // Without financial rules: an amateur target uses C = R, a major-league one C = round(1.5 R / 4).
    EXPECT_EQ(get_scouting_budget_factor(scout, SCOUTING_TARGET_AMATEUR), 60);
    EXPECT_EQ(get_scouting_ability(60, 60), 60);
    EXPECT_EQ(get_scouting_budget_factor(scout, SCOUTING_TARGET_MAJOR), 0);
    // The results here fit (2.5 x factor + 1.5 x rating) / 4. With factor 0 and rating 60 that is
    // 22.5, rounded to 23; with factor and rating both 60 it is 60 again.
    EXPECT_EQ(get_scouting_ability(0, 60), 23);

    scout.rules_financials = 1;
    struct CASE {
        int32_t budget;
        int16_t share;
        int32_t league_average;
        SCOUTING_TARGET target;
        int32_t factor;
    };
    const CASE cases[] = {
        {0, 30, 2000000, SCOUTING_TARGET_AMATEUR, 0},          // no budget
        {1000000, 0, 2000000, SCOUTING_TARGET_AMATEUR, 0},     // no share
        {1000000, 30, 2000000, SCOUTING_TARGET_AMATEUR, 50},   // 300,000 of 600,000
        {4000000, 30, 2000000, SCOUTING_TARGET_AMATEUR, 120},  // twice the average
        {4000000, 50, 1000000, SCOUTING_TARGET_MAJOR, 180},    // five times: 100 + 20 x 4
        {9000000, 50, 1000000, SCOUTING_TARGET_MAJOR, 180},    // above five times
        {1000000, 30, 1, SCOUTING_TARGET_INTERNATIONAL, 180},  // a league average of nothing
    };
    // The scout is shared by the cases, so each one sets the budget, the league average and the
    // share of its own target anew. The share of 0 in the second case would otherwise carry over
    // to the third.
    for (const CASE& c : cases) {
        scout.scouting_budget = c.budget;
        scout.budget_shares[c.target] = c.share;
        scout.league_average_scouting_budget = c.league_average;
        EXPECT_EQ(get_scouting_budget_factor(scout, c.target), c.factor) << c.budget << " " << c.share;
    }
    // The mix would be (450 + 375) / 4, about 206, before the limit of 200.
    EXPECT_EQ(get_scouting_ability(180, 250), 200) << "capped";
    EXPECT_EQ(get_scouting_ability(-100, 10), 0) << "never negative";
}

TEST(ScoutingSteps, TargetKindAndGrade) {
    struct CASE {
        int16_t experience;
        uint8_t hidden, free_agent, on_team, team_has_parent, top_level;
        SCOUTING_TARGET target;
    };
    const CASE cases[] = {
        {0, 0, 1, 0, 0, 0, SCOUTING_TARGET_AMATEUR}, {0, 1, 0, 0, 0, 0, SCOUTING_TARGET_INTERNATIONAL},
        {3, 0, 0, 1, 0, 0, SCOUTING_TARGET_MAJOR},   {3, 0, 1, 0, 0, 1, SCOUTING_TARGET_MAJOR},
        {3, 0, 0, 1, 1, 0, SCOUTING_TARGET_MINOR},   {3, 0, 1, 0, 0, 0, SCOUTING_TARGET_INTERNATIONAL},
    };
    // Experience alone does not settle the target. Of the two experienced free agents, the one who
    // has played at the top level counts as major-league and the other as international; for
    // players on a team, a parent club makes the difference between minor and major.
    for (const CASE& c : cases) {
        SCOUTING_PLAYER_FACTS player;
        player.experience = c.experience;
        player.hidden = c.hidden;
        player.free_agent = c.free_agent;
        player.on_team = c.on_team;
        player.team_has_parent = c.team_has_parent;
        player.has_played_top_level = c.top_level;
        // The difference of the two addresses is the index of the case, which names it on failure.
        EXPECT_EQ(get_scouting_target(player), c.target) << &c - cases;
    }
    // The arguments are the class and the step from the league ranking. Class x 10 plus half the
    // step gives the number that is scaled by 0.85 and raised by 20, so 20 is the lowest grade
    // here: class 3 with step 10 makes 35.
    EXPECT_EQ(get_scouting_grade(0, 0), 20);
    EXPECT_EQ(get_scouting_grade(3, 10), 50);  // round(35 x 0.85) + 20
    // Half of 11 counts as 5: 25 x 0.85 = 21.25 gives 41, while 25.5 would give 42.
    EXPECT_EQ(get_scouting_grade(2, 11), 41);  // the step halved with truncation
    // 80 x 0.85 + 20 would be 88.
    EXPECT_EQ(get_scouting_grade(7, 20), 80);  // limited to 80
}

// --- Evaluations ------------------------------------------------------------------------

// Players, scouts and leagues for the evaluation. Ranking: class = value / 10,
// step = 2 x (value % 10).
class FAKE_SCOUTING : public SCOUTING_SERVICES {
public:
    // The arguments of one ranking request, kept so that the tests can check which league was
    // asked, with which code and in which order.
    struct RANK_CALL {
        int32_t league_id;
        int32_t value;
        int32_t code;
        bool by_overall;
    };

    SCOUTING_OPTIONS get_options() override { return options; }
    bool find_player(int32_t id, SCOUTING_PLAYER_FACTS& player) override {
        // Looking up with [] would add an empty player under an unknown id, and the next search
        // would then find him. The count is asked first for that reason; find_scout does the same.
        if (players.count(id) == 0) return false;
        player = players[id];
        return true;
    }
    bool find_scout(int32_t id, SCOUTING_SCOUT_FACTS& scout) override {
        if (scouts.count(id) == 0) return false;
        scout = scouts[id];
        return true;
    }
    void use_quick_look(int32_t) override { ++quick_looks; }
    int32_t compute_stuff(int32_t, const uint8_t (&pitches)[SCOUTED_PITCH_COUNT]) override {
        // The result depends on the pitches passed in, so a test can tell whether the scouted or
        // the true pitches were used.
        return pitches[0] + 7;
    }
    void show_scouted_ratings(int32_t, const SCOUTED_RATINGS& ratings) override {
        shown = ratings;
        ++shows;
    }
    SCOUTING_VALUES compute_values(int32_t) override { return values; }
    int32_t get_starter_grade(int32_t, bool use_potential) override {
        return use_potential ? starter_grade_potential : starter_grade_now;
    }
    int32_t get_top_league_id() override { return top_league; }
    bool rank_in_league(int32_t league_id, int32_t value, int32_t code, bool by_overall, int32_t& value_class,
                        int32_t& step) override {
        // The request is recorded before the league is looked up, so rankings that fail are in the
        // list as well.
        rank_calls.push_back({league_id, value, code, by_overall});
        if (leagues.count(league_id) == 0) return false;
        // Halving the step gives back the last digit, so a grade can be worked out from the value
        // alone: 34 gives class 3 and step 8, then 34 x 0.85 = 28.9, rounded to 29, plus 20 is 49.
        value_class = value / 10;
        step = 2 * (value % 10);
        return true;
    }

    SCOUTING_OPTIONS options;
    std::map<int32_t, SCOUTING_PLAYER_FACTS> players;
    std::map<int32_t, SCOUTING_SCOUT_FACTS> scouts;
    int32_t quick_looks = 0;
    int32_t shows = 0;
    SCOUTED_RATINGS shown;
    SCOUTING_VALUES values;
    int32_t starter_grade_now = 0;
    int32_t starter_grade_potential = 0;
    int32_t top_league = 0;
    // Ids of the leagues that can be ranked; a request for another id fails and leaves value_class
    // and step unset.
    std::set<int32_t> leagues;
    std::vector<RANK_CALL> rank_calls;
};

constexpr int32_t SCOUT = 9;
constexpr int32_t SHORTSTOP = 40;
constexpr int32_t PITCHER = 41;

// A shortstop of 24 with three professional years, on a major-league team.
SCOUTING_PLAYER_FACTS shortstop() {
    SCOUTING_PLAYER_FACTS p;
    p.age = 24;
    p.experience = 3;
    p.position = 6;
    p.on_team = 1;
    // Fixed numbers in place of random ones let the evaluation tests expect exact ratings.
    p.personal_random_1 = 123457;
    p.personal_random_2 = 765433;
    p.league_id = 2;
    SCOUTED_RATINGS& r = p.true_ratings;
    // The first value is the contact and the last the power. Contact differs in each split, so a
    // rating taken from the wrong split shows.
    r.batting[SCOUTED_SPLIT_OVERALL] = {100, 90, 80, 70, 5, 60, 110};
    r.batting[SCOUTED_SPLIT_VS_RIGHT] = {105, 95, 85, 75, 6, 61, 115};
    r.batting[SCOUTED_SPLIT_VS_LEFT] = {95, 85, 75, 65, 4, 59, 105};
    r.batting[SCOUTED_SPLIT_TALENT] = {150, 120, 100, 90, 5, 70, 160};
    r.pitching[SCOUTED_SPLIT_OVERALL] = {40, 50, 45, 30, 20, 10};
    r.pitching[SCOUTED_SPLIT_VS_RIGHT] = {42, 52, 46, 30, 20, 10};
    r.pitching[SCOUTED_SPLIT_VS_LEFT] = {38, 48, 44, 30, 20, 10};
    r.pitching[SCOUTED_SPLIT_TALENT] = {60, 70, 65, 30, 20, 10};
    r.bunt = r.bunt_for_hit = 100;
    r.hitter_type = 2;
    r.groundball_pct = 55;
    r.velocity = 12;
    r.stamina = 60;
    // The true value of 100 makes an error readable at once: a scouted 86 is 14 too low.
    for (uint8_t* f : {&r.infield_range, &r.infield_arm, &r.turn_doubleplay, &r.outfield_range,
                       &r.outfield_arm, &r.catcher_arm, &r.catcher_ability, &r.infield_error,
                       &r.outfield_error, &r.speed, &r.stealing, &r.baserunning}) {
        *f = 100;
    }
    return p;
}

// A right-handed pitcher of 20 without professional years, three pitches.
SCOUTING_PLAYER_FACTS young_pitcher() {
    // What is not set below stays as the shortstop has it, among it the league, the team, the
    // stamina and the fielding and running ratings.
    SCOUTING_PLAYER_FACTS p = shortstop();
    p.age = 20;
    p.experience = 0;
    p.position = 1;
    p.role = 12;
    p.throws = 1;
    p.stuff_split = 1.2;
    p.birth_date.set_date(6, 1990, 15);  // a Friday
    p.personal_random_1 = 345681;
    p.personal_random_2 = 876543;
    SCOUTED_RATINGS& r = p.true_ratings;
    r.batting[SCOUTED_SPLIT_OVERALL].contact = 30;
    r.batting[SCOUTED_SPLIT_TALENT].contact = 60;
    r.pitching[SCOUTED_SPLIT_OVERALL].control = 60;
    r.pitching[SCOUTED_SPLIT_VS_RIGHT].control = 62;
    r.pitching[SCOUTED_SPLIT_VS_LEFT].control = 58;
    r.pitching[SCOUTED_SPLIT_TALENT].control = 90;
    // The initialiser names six pitches and the language fills the rest with zeros. Index 1 has a
    // talent of 80 but a current rating of 0, the case of a pitch not yet thrown.
    const uint8_t pitches[SCOUTED_PITCH_COUNT] = {120, 0, 90, 0, 0, 100};
    const uint8_t talents[SCOUTED_PITCH_COUNT] = {150, 80, 130, 0, 0, 140};
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        r.pitches[i] = pitches[i];
        r.pitch_talents[i] = talents[i];
    }
    return p;
}

class Evaluation : public ::testing::Test {
protected:
    void SetUp() override {
        SCOUTING_SCOUT_FACTS scout;
        scout.team_id = 5;
        scout.league_id = 1;
        scout.ratings[SCOUTING_TARGET_AMATEUR] = 100;
        scout.ratings[SCOUTING_TARGET_MAJOR] = 120;  // no financial rules: C = round(1.5 x 120 / 4) = 45
        scout.personal_random_1 = 1001;
        scout.personal_random_2 = 2002;
        world.scouts[SCOUT] = scout;
        world.players[SHORTSTOP] = shortstop();
        world.players[PITCHER] = young_pitcher();
        world.options.current_date.set_date_time(4, 2012, 2, 13, 30, 0);
        // The scout's league, the player's league and the top league have different ids, so a
        // recorded ranking shows which of them was chosen.
        world.leagues = {1, 2, 3};
        world.top_league = 3;
    }

    FAKE_SCOUTING world;
    // A test that evaluates twice works on the same report, which is how the count of looks
    // carries over.
    SCOUTING_REPORT report;
};

TEST_F(Evaluation, UnknownPlayerOrScoutLeavesTheReportUntouched) {
    report.player_id = 77;
    report.scout_id = 78;
    report.team_id = 79;
    report.times_scouted = 4;
    report.current_grade = 55;
    report.date.set_date(1, 2011, 1);
    // The fields above hold values that no evaluation in this test would produce, so a partial
    // write before the failure changes these bytes.
    const std::string before = written(report);
    struct CASE {
        const char* what;
        int32_t player;
        int32_t scout;
    };
    const CASE cases[] = {
        {"no such player, real scout", 99, SCOUT},
        {"no such player, association", 99, SCOUTING_ASSOCIATION_ID},
        {"no such coach", SHORTSTOP, 12},
        {"a scout id that is neither a coach nor the association", SHORTSTOP, -7},
    };
    for (const CASE& c : cases) {
        // A quick look is requested on purpose: the counters checked after the loop show that a
        // failed evaluation neither uses one up nor displays ratings.
        EXPECT_EQ(report.evaluate(c.player, c.scout, true, world), -1) << c.what;
        EXPECT_EQ(written(report), before) << c.what;
    }
    EXPECT_EQ(world.quick_looks, 0);
    EXPECT_EQ(world.shows, 0);
}

// The first look checks the bookkeeping and then the ratings by kind: those multiplied by a
// factor, those with an added error and those passed through. The second look on the same report
// shows which of them depend on the count of looks.
TEST_F(Evaluation, ScoutSeesTheSameErrorSharperOnEveryLook) {
    ASSERT_EQ(report.evaluate(SHORTSTOP, SCOUT, false, world), 0);
    EXPECT_EQ(report.player_id, SHORTSTOP);
    EXPECT_EQ(report.scout_id, SCOUT);
    EXPECT_EQ(report.team_id, 5);
    EXPECT_EQ(report.times_scouted, 1);
    EXPECT_EQ(report.quick_scouted, 0);
    EXPECT_EQ(report.league_id, 2);
    EXPECT_TRUE(report.date.is_same_day(world.options.current_date));
    EXPECT_EQ(report.date.hour, 13);
    EXPECT_EQ(world.shows, 1);
    EXPECT_EQ(world.shown, report.ratings);
    EXPECT_EQ(world.quick_looks, 0);

    // A reference, so after the second look the same name shows the new ratings; what is needed
    // from the first look has to be copied before.
    const SCOUTED_RATINGS& r = report.ratings;
    // Contact: factor 1.0575 (an even scout overrates); potential projected by age.
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_OVERALL].contact, 106);
    // 105 x 1.0575 = 111.04, and 95 x 1.0575 = 100.46 for the left-handed split: both splits use
    // the factor of the overall rating.
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_VS_RIGHT].contact, 111);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_VS_LEFT].contact, 100);
    // Scaling alone would give 159. The projection for a player of 24 puts his potential between
    // that and the scouted current rating of 106.
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_TALENT].contact, 137);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_OVERALL].power, 115);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_TALENT].power, 147);
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_TALENT].control, 64);
    EXPECT_EQ(r.stamina, 70);
    // Additive ratings.
    EXPECT_EQ(r.stealing, 104);
    EXPECT_EQ(r.baserunning, 94);
    EXPECT_EQ(r.bunt, 86);
    EXPECT_EQ(r.bunt_for_hit, 96);
    const uint8_t fielding[] = {r.infield_range,  r.infield_error, r.turn_doubleplay, r.outfield_range,
                                r.outfield_error, r.catcher_arm,   r.catcher_ability};
    // Against true values of 100 the errors are -14, -4, +16, -8, +8, +4 and -6. The copy to int
    // makes a failure print numbers instead of characters.
    EXPECT_EQ(std::vector<int>(fielding, fielding + 7), (std::vector<int>{86, 96, 116, 92, 108, 104, 94}));
    // Left as true values.
    const SCOUTED_RATINGS& truth = world.players[SHORTSTOP].true_ratings;
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_OVERALL].hp, truth.batting[SCOUTED_SPLIT_OVERALL].hp);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_OVERALL].babip, truth.batting[SCOUTED_SPLIT_OVERALL].babip);
    EXPECT_EQ(r.infield_arm, 100);
    EXPECT_EQ(r.speed, 100);
    EXPECT_EQ(r.velocity, 12);
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_OVERALL].wild_pitch, 10);

    // The second look: factors 0.005 closer to 1, the additive ratings unchanged.
    const SCOUTED_RATINGS first = r;
    ASSERT_EQ(report.evaluate(SHORTSTOP, SCOUT, false, world), 0);
    EXPECT_EQ(report.times_scouted, 2);
    // 100 x 1.0525 = 105.25, where the first look had 105.75 and rounded up to 106.
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_OVERALL].contact, 105);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_TALENT].contact, 136);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_VS_LEFT].power, 109);
    EXPECT_EQ(r.stealing, first.stealing);
    EXPECT_EQ(r.infield_range, first.infield_range);
    EXPECT_EQ(r.stamina, first.stamina);
}

TEST_F(Evaluation, QuickLookWidensTheRunningSpreadAndUsesALook) {
    ASSERT_EQ(report.evaluate(SHORTSTOP, SCOUT, true, world), 0);
    EXPECT_EQ(world.quick_looks, 1);
    EXPECT_EQ(report.quick_scouted, 1);
    // The same player and scout give 104 on a normal look. The wider spread changes the result
    // itself, even its direction, and the infield range goes from 86 to 84.
    EXPECT_EQ(report.ratings.stealing, 86);
    EXPECT_EQ(report.ratings.infield_range, 84);
}

TEST_F(Evaluation, OlderPlayersArePotentialScaledOnly) {
    world.players[SHORTSTOP].age = 31;
    ASSERT_EQ(report.evaluate(SHORTSTOP, SCOUT, false, world), 0);
    // 150 x 1.0575, not projected from the current 106.
    EXPECT_EQ(report.ratings.batting[SCOUTED_SPLIT_TALENT].contact, 159);
}

TEST_F(Evaluation, AssociationJudgesARawPitcherByHisBirthDate) {
    ASSERT_EQ(report.evaluate(PITCHER, SCOUTING_ASSOCIATION_ID, false, world), 0);
    // The association has no count that grows with looks. A count of -15 moves each factor 15 x
    // 0.005 = 0.075 further from 1, so its errors are larger than those of a scout's first look.
    EXPECT_EQ(report.times_scouted, -15);
    EXPECT_EQ(report.team_id, 0);
    EXPECT_EQ(world.quick_looks, 0);

    const SCOUTED_RATINGS& r = report.ratings;
    // Pitches share one factor (0.8825 with a misjudgement bias of 0.15);
    // a pitch rated 0 stays 0 and keeps its talent.
    const int expected_pitches[][2] = {{106, 146}, {0, 80}, {79, 123}, {0, 0}, {0, 0}, {88, 134}};
    // With the shared factor the current ratings are 120 x 0.8825 = 105.9, 90 x 0.8825 = 79.4 and
    // 100 x 0.8825 = 88.25, each rounded.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.pitches[i], expected_pitches[i][0]) << i;
        EXPECT_EQ(r.pitch_talents[i], expected_pitches[i][1]) << i;
    }
    // Stuff from the scouted pitches (the fake: fastball + 7) with its splits.
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_OVERALL].stuff, 113);
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_TALENT].stuff, 153);
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_VS_LEFT].stuff, 102);   // 113 / (0.45 + 0.55 x 1.2)
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_VS_RIGHT].stuff, 122);  // 102 x 1.2
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_OVERALL].control, 49);
    EXPECT_EQ(r.pitching[SCOUTED_SPLIT_TALENT].control, 80);
    // A pitcher's batting potential is only scaled, never projected.
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_OVERALL].contact, 20);
    EXPECT_EQ(r.batting[SCOUTED_SPLIT_TALENT].contact, 40);
    EXPECT_EQ(r.stamina, 58);
    EXPECT_EQ(r.stealing, 74);
    EXPECT_EQ(r.infield_range, 112);
    // Graded in the top league.
    ASSERT_FALSE(world.rank_calls.empty());
    // The player himself is in league 2, so the 3 can only come from the top league set in the
    // fixture.
    EXPECT_EQ(world.rank_calls[0].league_id, 3);
}

TEST_F(Evaluation, WithoutCompleteScoutingTheTrueRatingsShowWithRaisedTalents) {
    world.options.complete_scouting_system = 0;
    // A reference into the world, so the changes below reach the evaluation through find_player.
    SCOUTING_PLAYER_FACTS& p = world.players[PITCHER];
    p.true_ratings.batting[SCOUTED_SPLIT_TALENT].power = 50;      // below the current 110
    p.true_ratings.pitching[SCOUTED_SPLIT_TALENT].movement = 10;  // below the current 45
    p.true_ratings.pitch_talents[5] = 20;                         // below the pitch's 100
    world.values.ratings_value = 34;
    ASSERT_EQ(report.evaluate(PITCHER, SCOUT, false, world), 0);

    // Taken after the three talents were lowered, then corrected for just those three. The
    // comparison of the whole ratings therefore also shows that nothing else was altered.
    SCOUTED_RATINGS expected = p.true_ratings;
    expected.batting[SCOUTED_SPLIT_TALENT].power = 110;
    expected.pitching[SCOUTED_SPLIT_TALENT].movement = 45;
    expected.pitch_talents[5] = 100;
    EXPECT_EQ(report.ratings, expected);
    EXPECT_EQ(report.times_scouted, 1);
    EXPECT_EQ(report.current_grade, 49) << "grades are still computed";
}

TEST_F(Evaluation, GradesFollowTheLeagueRanking) {
    // Values 34 -> class 3 step 8 -> grade 49; 52 -> 64; 33 -> 48; 10 -> 29.
    struct CASE {
        const char* what;
        int32_t player;
        int32_t age;
        uint8_t by_overall;
        uint8_t all_players;
        int32_t current_value;
        int32_t potential_value;
        int32_t starter_now;
        int32_t starter_potential;
        int32_t current_grade;
        int32_t potential_grade;
        int32_t graded_position;
        int32_t potential_code;
    };
    const CASE cases[] = {
        {"shortstop", SHORTSTOP, 24, 0, 0, 34, 52, 0, 0, 49, 64, 6, 6},
        {"potential a little below is raised", SHORTSTOP, 24, 1, 0, 34, 33, 0, 0, 49, 49, 6, 6},
        {"far below stays with AI evaluation", SHORTSTOP, 24, 1, 0, 34, 10, 0, 0, 49, 29, 6, 6},
        {"and is raised without it", SHORTSTOP, 24, 0, 0, 34, 10, 0, 0, 49, 49, 6, 6},
        {"30 or older: no higher than current", SHORTSTOP, 30, 0, 0, 34, 52, 0, 0, 49, 49, 6, 6},
        {"reliever who can start, not on potential", PITCHER, 20, 0, 0, 34, 52, 3, 2, 49, 64, 11, 12},
        {"reliever who will start", PITCHER, 20, 0, 0, 34, 52, 0, 4, 49, 64, 12, 11},
        {"all players: a batter", SHORTSTOP, 24, 0, 1, 34, 52, 0, 0, 49, 64, 10, 10},
        {"all players: a pitcher", PITCHER, 20, 1, 1, 34, 52, 3, 2, 49, 64, 1, 1},
    };
    // The world is shared by the cases, and each case sets all the options and values it depends
    // on, so their order does not matter.
    for (const CASE& c : cases) {
        world.players[c.player].age = c.age;
        world.options.overall_rating_from_ai_evaluation = c.by_overall;
        world.options.overall_rating_from_all_players = c.all_players;
        world.starter_grade_now = c.starter_now;
        world.starter_grade_potential = c.starter_potential;
        // Only the value each option selects holds the case's value.
        world.values = SCOUTING_VALUES{};
        const bool pitching_values = c.all_players != 0 && c.player == PITCHER;
        // The other values stay 0 and would lead to grade 20, so a value picked from the wrong
        // field cannot pass for the right one.
        int32_t& current =
            pitching_values
                ? (c.by_overall ? world.values.pitching_value : world.values.pitching_ratings_value)
                : (c.by_overall ? world.values.overall_value : world.values.ratings_value);
        current = c.current_value;
        (pitching_values ? world.values.pitching_value_talent : world.values.talent_value) =
            c.potential_value;
        world.rank_calls.clear();

        // A new report for each case keeps the grades of the case before from standing in for ones
        // that were not set.
        SCOUTING_REPORT graded;
        ASSERT_EQ(graded.evaluate(c.player, SCOUT, false, world), 0) << c.what;
        EXPECT_EQ(graded.current_grade, c.current_grade) << c.what;
        EXPECT_EQ(graded.potential_grade, c.potential_grade) << c.what;
        EXPECT_EQ(graded.graded_position, c.graded_position) << c.what;
        // The order is the current grade, the potential grade, then the current grade in the
        // player's own league. The count must hold before the three entries are used by index.
        ASSERT_EQ(world.rank_calls.size(), 3u) << c.what;
        const FAKE_SCOUTING::RANK_CALL& now = world.rank_calls[0];
        const FAKE_SCOUTING::RANK_CALL& later = world.rank_calls[1];
        const FAKE_SCOUTING::RANK_CALL& own = world.rank_calls[2];
        EXPECT_EQ(now.league_id, 1) << c.what << ": the scout's league";
        EXPECT_EQ(now.by_overall, c.by_overall != 0) << c.what;
        EXPECT_EQ(later.code, c.potential_code) << c.what;
        EXPECT_FALSE(later.by_overall) << c.what << ": potential always by the ratings values";
        EXPECT_EQ(own.league_id, 2) << c.what << ": the player's league";
        EXPECT_EQ(own.code, c.potential_code) << c.what << ": with the last code";
        // The fake ranks a value alike in each league it knows, so both current grades agree even
        // where the code differs.
        EXPECT_EQ(graded.current_grade_own_league, c.current_grade) << c.what;
    }
}

TEST_F(Evaluation, MissingLeaguesLeaveTheirGrades) {
    world.values.ratings_value = 34;
    world.values.talent_value = 52;
    world.scouts[SCOUT].league_id = 8;  // no such league
    report.current_grade = 70;
    report.potential_grade = 70;
    ASSERT_EQ(report.evaluate(SHORTSTOP, SCOUT, false, world), 0);
    // The 70 set before is replaced by 0 when the scout's league cannot be ranked. The grade in
    // the player's own league does not depend on that and is computed from league 2: 34 gives 49.
    EXPECT_EQ(report.current_grade, 0);
    EXPECT_EQ(report.potential_grade, 0);
    EXPECT_EQ(report.current_grade_own_league, 49);

    // His league, else his last league, else his draft league; none known: unchanged.
    SCOUTING_PLAYER_FACTS& p = world.players[SHORTSTOP];
    p.league_id = 0;
    p.last_league_id = 0;
    // League 6 is not among the leagues of the world. It is still recorded as the player's league,
    // but the ranking fails and, unlike the two grades above, the own-league grade keeps its
    // earlier 77.
    p.draft_league_id = 6;
    report.current_grade_own_league = 77;
    ASSERT_EQ(report.evaluate(SHORTSTOP, SCOUT, false, world), 0);
    EXPECT_EQ(report.league_id, 6);
    EXPECT_EQ(report.current_grade_own_league, 77);
}

}  // namespace
