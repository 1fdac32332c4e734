// Illnesses, off-field injuries, their texts, the daily recovery, setbacks and healing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "player_services_fake.h"
#include "random_test_support.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;
using record_world::RECORD_WORLD;

// Keeps the notices posted for the user, each answered as soon as it is shown; each stops the play.
class NOTICES : public QUIET_UI_SERVICES {
public:
    NOTICES() {
        clear_pending_notice();
        install_ui_services(this);
    }
    ~NOTICES() override { install_ui_services(nullptr); }
    void post_attention_message(bool, const char* text, int32_t page, int32_t argument) override {
        texts.push_back(text);
        pages.push_back(page * 10 + argument);
        subjects.push_back(pending_notice().subject);
        stops.push_back(is_notice_pending());
        clear_pending_notice();
    }
    std::vector<int32_t> subjects;
    std::vector<bool> stops;  // whether the notice stopped the play
    std::vector<std::string> texts;
    std::vector<int32_t> pages;
};

// League 1 in its regular season; team 1 "Town1 Owls" run by the human
// manager; the player, a shortstop of 28, on it.
class Injuries : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_state = 2;
        team = &world.add_team(1);
        player = &world.add_player();
        player->team_id = 1;
        player->organization_id = 1;
        player->league_id = 1;
        player->position = 6;
        player->age = 28;
        manager.team_id = 1;
        services.current_manager = &manager;
        sprain = &services.add_injury("sprained ankle", 2, 1, 20, 10, 2);
        flu = &services.add_injury("flu", 5, 1, 14, 0, 4);
        fracture = &services.add_injury("broken wrist", 1, 21, 400, 0, 1);
    }
    std::vector<std::string> history() const { return world.lines_of(TXT_PLAYER_HISTORY, player->id); }
    std::vector<std::string> injury_log() const { return world.lines_of(TXT_TEAM_INJURIES, 1); }
    void heal_fully() {
        for (int32_t day = 0; day < 1000 && player->injury_is_injured != 0; ++day)
            player->daily_injury_update();
    }

    RECORD_WORLD world;
    FAKE_PLAYER_SERVICES services;
    NOTICES notices;
    HUMAN_MANAGER manager;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
    INJURY* sprain = nullptr;
    INJURY* flu = nullptr;
    INJURY* fracture = nullptr;
};

TEST_F(Injuries, IllnessesStrikeAtTheChanceOfTheFrequency) {
    // Over a million days the illnesses lie inside the 99% interval of the
    // binomial with 3/32768 a day at "Injury Frequency" -2 and 14/32768 at +2.
    zirk_srand(20260101);
    for (auto [frequency, chance] : {std::pair{-2, 3.0 / 32768}, {2, 14.0 / 32768}}) {
        world.calendar.injury_frequency = frequency;
        services.injury_picks.clear();
        constexpr int32_t DAYS = 1000000;
        for (int32_t day = 0; day < DAYS; ++day) {
            player->check_random_injury();
            player->injury_is_injured = 0;
            player->injury_left = 0;
        }
        const double mean = DAYS * chance;
        const double spread = 2.576 * std::sqrt(mean * (1 - chance));
        EXPECT_GE(services.injury_picks[5], mean - spread) << frequency;
        EXPECT_LE(services.injury_picks[5], mean + spread) << frequency;
    }
}

TEST_F(Injuries, ANewInjuryAndItsTexts) {
    random_test::force_next_draw(32767);  // the day-to-day effect: base 10 + 5
    player->suffer_injury(*sprain, 5, false, "slipping in the shower");
    EXPECT_EQ(player->injury_is_injured, 1);
    EXPECT_EQ(player->injury_id, sprain->injury_id);
    EXPECT_EQ(player->injured_today, 1);
    EXPECT_EQ(player->injury_dtd_injury, 1);  // 7 days or less: always day-to-day
    EXPECT_EQ(player->dtd_injury_effect, 15);
    EXPECT_EQ(player->injury_left, 5);
    EXPECT_EQ(player->injury_length, 5);
    const std::string link = player->get_html_link_text().c_str();
    EXPECT_EQ(injury_log(),
              std::vector<std::string>{"SS " + link +
                                       " was injured slipping in the shower. The Diagnosis: sprained "
                                       "ankle. This is a day-to-day injury expected to last 5 days."});
    EXPECT_EQ(history(), std::vector<std::string>{"Injured (sprained ankle), day-to-day for 5 days."});

    // A 9-day injury is day-to-day only when the coin comes out false; a 15-day one never.
    random_test::force_next_draw(0);  // the coin comes out true
    player->suffer_injury(*sprain, 9, false, "");
    EXPECT_EQ(player->injury_dtd_injury, 0);
    EXPECT_EQ(history().back(), "Injured (sprained ankle), out for one week.");
    random_test::force_next_draw(32767);
    player->suffer_injury(*sprain, 9, false, "");
    EXPECT_EQ(player->injury_dtd_injury, 1);
    random_test::force_next_draw(32767);
    player->suffer_injury(*sprain, 15, false, "");
    EXPECT_EQ(player->injury_dtd_injury, 0);

    // An illness reads "is ill."; in the off-season it writes nothing at all.
    player->suffer_injury(*flu, 3, true, "");
    EXPECT_EQ(injury_log().back().find(" is ill. The Diagnosis: flu."), link.size() + 3);
    const size_t lines = world.lines.size();
    league->league_state = 4;
    player->suffer_injury(*flu, 12, true, "");
    EXPECT_EQ(player->injury_left, 12);
    EXPECT_EQ(world.lines.size(), lines);
}

TEST_F(Injuries, TheRandomDayAndAShorterNewInjury) {
    // The player is out for 30 more days; an illness of fewer days becomes 40.
    player->suffer_injury(*fracture, 30, false, "");
    world.calendar.injury_frequency = 2;
    services.injuries[1]->longest_length = 60;  // the flu covers 40 days here
    random_test::force_next_draw(0);            // d = 1: ill
    player->check_random_injury();
    EXPECT_EQ(player->injury_id, flu->injury_id);
    EXPECT_EQ(player->injury_left, 40);

    // An off-field incident of the undisclosed type takes that injury.
    auto& undisclosed = services.add_injury("undisclosed injury", 3, 1, 400, 0, 4);
    services.off_field_incident.injury_type = 6;
    services.off_field_incident.description = "in a car accident";
    player->injury_left = 0;
    for (int32_t day = 0; day < 200000 && player->injury_id != undisclosed.injury_id; ++day)
        player->check_random_injury();
    EXPECT_EQ(player->injury_id, undisclosed.injury_id);
    EXPECT_NE(injury_log().back().find(" was injured in a car accident. The Diagnosis: undisclosed injury."),
              std::string::npos);

    // A player without a team is never hurt by the day's draw.
    player->team_id = 0;
    player->injury_is_injured = 0;
    for (int32_t day = 0; day < 100000; ++day) player->check_random_injury();
    EXPECT_EQ(player->injury_is_injured, 0);
}

TEST_F(Injuries, TheManagersNotice) {
    manager.injury_limit_days = 7;
    player->suffer_injury(*fracture, 30, false, "");
    ASSERT_EQ(notices.texts.size(), 1u);
    const std::string who = std::string(player->get_full_name(false).c_str()) + " (Town1 Owls)";
    ASSERT_EQ(std::string(team->nickname.c_str()), "Owls");
    EXPECT_EQ(notices.texts[0], who + " suffered an injury. He is out for at least 4 weeks.");
    EXPECT_EQ(notices.pages[0], 35);
    EXPECT_EQ(notices.subjects[0], team->team_id);
    EXPECT_TRUE(notices.stops[0]);
    // Shorter than his limit: no notice; on vacation: none either.
    player->suffer_injury(*fracture, 21, false, "");
    manager.injury_limit_days = 30;
    player->suffer_injury(*fracture, 22, false, "");
    manager.injury_limit_days = 0;
    manager.on_vacation = 1;
    player->suffer_injury(*fracture, 60, false, "");
    EXPECT_EQ(notices.texts.size(), 2u);
    // A day-to-day injury at or above his threshold of effect.
    manager.on_vacation = 0;
    manager.exit_on_dtd_injury = 1;
    manager.dtd_drop_percent = 15;
    random_test::force_next_draw(32767);  // effect 10 + 5
    player->suffer_injury(*sprain, 3, false, "");
    EXPECT_EQ(notices.texts.back(),
              who +
                  " suffered a day-to-day injury with an effect of 15%. Recovery is expected "
                  "to take 3 days.");
    // His notice settings decide, whoever moves the club's players: a roster the computer runs for him, or
    // one it may make no moves for, stops the play alike.
    size_t before = notices.texts.size();
    for (const uint8_t prevent_moves : {0, 1}) {
        manager.control[CONTROL_ROSTER_MOVES] = 1;
        team->prevent_any_moves = prevent_moves;
        player->suffer_injury(*fracture, 60, false, "");
        ASSERT_EQ(notices.texts.size(), ++before);
        EXPECT_EQ(notices.texts.back().rfind(who + " suffered an injury. He is out for at least ", 0), 0u);
        EXPECT_TRUE(notices.stops.back());
    }
    team->prevent_any_moves = 0;
    manager.control[CONTROL_ROSTER_MOVES] = 0;
    // Another team's player is none of his business.
    player->team_id = world.add_team(1).team_id;
    player->suffer_injury(*fracture, 60, false, "");
    EXPECT_EQ(notices.texts.size(), before);
}

TEST_F(Injuries, TheDaysInjuriesOfOneClubShareOneNotice) {
    // The notice waits for the user (it is not answered at once): the day's second injury joins its box.
    install_ui_services(nullptr);
    clear_pending_notice();
    PLAYER& second = world.add_player();
    second.team_id = 1;
    second.organization_id = 1;
    second.league_id = 1;
    second.position = 4;
    player->suffer_injury(*fracture, 30, false, "");
    second.suffer_injury(*fracture, 60, false, "");
    ASSERT_TRUE(is_notice_pending());
    const std::string text = pending_notice().text;
    EXPECT_NE(text.find(std::string(player->get_full_name(false).c_str()) + " (Town1 Owls) suffered an injury."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n" + std::string(second.get_full_name(false).c_str()) + " (Town1 Owls) suffered an injury."),
              std::string::npos)
        << text;
    clear_pending_notice();
    install_ui_services(&notices);
}

TEST_F(Injuries, RecoveryUnderTheDoctor) {
    COACH& doctor = world.add_coach();
    team->staff[TEAM_STAFF_DOCTOR] = doctor.id;
    doctor.heal_arms = 100;
    // A doctor rated 100 never changes the recovery: exactly one day a day.
    player->suffer_injury(*fracture, 40, false, "");
    zirk_srand(7);
    player->injury_length = 6;  // no setbacks
    for (int32_t day = 1; day <= 10; ++day) {
        player->daily_injury_update();
        EXPECT_EQ(player->injury_left, 40 - day);
    }
    // A good one gets him back sooner on average.
    doctor.heal_arms = 160;
    int32_t days_with_good_doctor = 0;
    for (int32_t round = 0; round < 20; ++round) {
        player->suffer_injury(*fracture, 40, false, "");
        player->injury_length = 6;  // no setbacks
        for (; player->injury_is_injured != 0; ++days_with_good_doctor) player->daily_injury_update();
    }
    EXPECT_LT(days_with_good_doctor, 20 * 40);
}

TEST_F(Injuries, SetbacksAndHealing) {
    // A setback never ends the career of an injury that began shorter than 90 days.
    zirk_srand(11);
    for (int32_t round = 0; round < 300; ++round) {
        player->suffer_injury(*fracture, 89, false, "");
        heal_fully();
        EXPECT_EQ(player->injury_career_ending, 0);
    }
    int32_t setbacks = 0;
    for (const std::string& line : history()) {
        if (line.rfind("Suffered setback in recovery from injury, will miss another ", 0) == 0) ++setbacks;
    }
    EXPECT_GT(setbacks, 0);
    EXPECT_EQ(services.stand_ins("send_injury_setback_letter"), 0);  // a computer team gets no letter

    // Rust after healing: a 5-day injury 10, a 4-day one 5; proneness rises
    // by 15 with no doctor, and from 200 on never changes.
    player->prone_leg = 50;
    player->suffer_injury(*sprain, 5, false, "");
    heal_fully();
    EXPECT_EQ(player->rust, 10);
    EXPECT_EQ(player->prone_leg, 65);
    EXPECT_EQ(player->injury_id, sprain->injury_id);  // the injury's id stays
    EXPECT_EQ(player->injury_dtd_injury, 0);
    player->suffer_injury(*sprain, 4, false, "");
    player->prone_leg = 200;
    heal_fully();
    EXPECT_EQ(player->rust, 5);
    EXPECT_EQ(player->prone_leg, 200);
}

TEST_F(Injuries, AnInjuryHealedOrClearedLeavesAnEmptyTextThatHoldsNoBuffer) {
    // Healed day by day, and cleared at once (as a retirement does): the text reads empty, as a new
    // player's, and keeps no buffer behind (the many retired players of a long career hold none).
    const PLAYER fresh;
    for (const bool cleared : {false, true}) {
        player->suffer_injury(*sprain, 5, false, "");
        player->club().injury_text = "blister that would not heal";
        if (cleared) {
            player->clear_injury();
        } else {
            heal_fully();
        }
        EXPECT_STREQ(player->club().injury_text.c_str(), "") << cleared;
        EXPECT_FALSE(player->club().injury_text.is_allocated()) << cleared;
        EXPECT_EQ(player->club().injury_text, fresh.club().injury_text) << cleared;
    }
}

TEST_F(Injuries, OffTheDisabledListNotice) {
    // A player no longer on the list is not told to come off it.
    player->injury_dl_left = 1;
    player->daily_injury_update();
    EXPECT_TRUE(notices.texts.empty());
    // One on the list hears of it whoever moves the club's players: a roster the computer runs for the
    // manager stops the play as his own does.
    manager.control[CONTROL_ROSTER_MOVES] = 1;
    player->is_on_dl = 1;
    player->injury_dl_left = 1;
    player->daily_injury_update();
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_TRUE(notices.stops[0]);
    notices.texts.clear();
    notices.pages.clear();
    notices.stops.clear();
    manager.control[CONTROL_ROSTER_MOVES] = 0;
    player->injury_dl_left = 2;
    player->daily_injury_update();
    EXPECT_TRUE(notices.texts.empty());
    player->daily_injury_update();
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_EQ(notices.texts[0], std::string(player->get_full_name(false).c_str()) +
                                    " (Town1 Owls) is eligible to come off the DL!");
    EXPECT_EQ(notices.pages[0], 36);
    EXPECT_TRUE(notices.stops[0]);
    // Still injured when the days run out: the notice waits for the healing.
    player->injury_dl_left = 1;
    player->suffer_injury(*fracture, 25, false, "");
    player->is_on_dl = 1;
    const size_t before = notices.texts.size();
    player->daily_injury_update();
    EXPECT_EQ(notices.texts.size(), before);
    heal_fully();
    EXPECT_EQ(notices.texts.back(), std::string(player->get_full_name(false).c_str()) +
                                        " (Town1 Owls) is eligible to come off the DL!");
    // He does not hear of it with the notice switched off.
    manager.exit_on_dl_eligible = 0;
    player->injury_dl_left = 1;
    const size_t quiet = notices.texts.size();
    player->daily_injury_update();
    EXPECT_EQ(notices.texts.size(), quiet);
}

TEST_F(Injuries, TheParentClubsManagerHearsOfAnAffiliatesPlayerWhenItsMovesAreHis) {
    // The manager runs team 1; the player is on the disabled list of its farm club, which the computer
    // runs.
    HUMAN_MANAGER& boss = world.add_human_manager();
    boss.team_id = team->team_id;
    services.current_manager = &boss;
    team->human_team = 1;
    team->human_id = boss.id;
    TEAM& farm = world.add_team(1);
    farm.parent_team_id = team->team_id;
    team->affiliates[0] = farm.team_id;
    player->team_id = farm.team_id;
    player->is_on_dl = 1;
    const struct {
        const char* what;
        uint8_t promotions;  // who makes the organisation's minor-league promotions: 0 he, 1 the computer
        uint8_t prevent_moves;
        bool told;
    } cases[] = {
        {"the computer promotes and demotes", 1, 0, false},
        {"he promotes and demotes", 0, 0, true},
        {"no computer moves for the parent", 1, 1, true},
    };
    for (const auto& c : cases) {
        boss.control[CONTROL_MINOR_PROMOTIONS] = c.promotions;
        team->prevent_any_moves = c.prevent_moves;
        notices.texts.clear();
        notices.stops.clear();
        player->injury_dl_left = 1;
        player->daily_injury_update();
        ASSERT_EQ(notices.texts.size(), c.told ? 1u : 0u) << c.what;
        if (c.told) {
            EXPECT_EQ(notices.texts[0], std::string(player->get_full_name(false).c_str()) + " (" +
                                            get_full_name(farm, true).c_str() + ") is eligible to come off the DL!")
                << c.what;
            EXPECT_TRUE(notices.stops[0]) << c.what;
        }
    }
    team->prevent_any_moves = 0;
}

}  // namespace
