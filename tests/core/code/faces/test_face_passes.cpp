// The picture passes: who is drawn, the empty list, the gates, Escape and force.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "face_world.h"
#include "faces/face_passes.h"
#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/staff/coach.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "recording_ui.h"

namespace {

using face_world::FACE_WORLD;

// Asks to cancel at the first poll of the render dialog.
class CANCELLING_UI : public test_support::RECORDING_UI {
public:
    // The post-increment makes only the first call return true. Each later poll answers false, so
    // a pass has to act on that single request to stop early.
    bool progress_cancel_requested() override { return polls++ == 0; }
    int32_t polls = 0;
};

// Each test starts with the base fixture set up, the generator started and a world made, in that
// order. The tests then add their own people and run whole passes over them.
class FACE_PASSES : public FACE_WORLD {
protected:
    void SetUp() override {
        FACE_WORLD::SetUp();
        start();
        make_world();
        myfacegen->settings().angle = 3;
    }
    // Counts by the picture files on disk, not by the state stored in the player, so a player
    // counts only if a file really exists under his name. The pointers must not be null.
    int32_t with_picture(const std::vector<PLAYER*>& players) {
        int32_t count = 0;
        for (PLAYER* p : players) count += images().file_exists(p->get_picture_file_name(true).c_str()) ? 1 : 0;
        return count;
    }
};

TEST_F(FACE_PASSES, MajorLeaguePlayersOnlyDrawsOnlyTheTopLevel) {
    auto* major = new LEAGUE();
    major->level = 1;
    auto* minor = new LEAGUE();
    minor->level = 3;
    database->world->leagues.add(major);
    database->world->leagues.add(minor);
    // The players below are tied to their leagues by these numbers alone, so they must match the
    // league_id values given in the loop.
    major->league_id = 1;
    minor->league_id = 2;
    database->world->player_pictures_for = 1;
    std::vector<PLAYER*> top, low;
    for (int32_t i = 0; i < 3; ++i) {
        top.push_back(&add_player());
        top.back()->league_id = 1;
        low.push_back(&add_player());
        low.back()->league_id = 2;
    }
    // Makes sure the lower league is found with its level. Otherwise the zero for its players
    // could come from a failed lookup instead of the level rule.
    ASSERT_EQ(database->get_league_level(2), 3);
    EXPECT_TRUE(players_update_all_faces(-1, false));
    EXPECT_EQ(with_picture(top), 3);
    EXPECT_EQ(with_picture(low), 0);
}

TEST_F(FACE_PASSES, GatesAndAnEmptyList) {
    // Nobody to draw: true, only the collect dialog.
    EXPECT_TRUE(players_update_all_faces(-1, false));
    // Each entry joins title, text and count. Comparing the whole list also fails on an extra
    // dialog.
    EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"Please wait...|Preparing players|0"}));
    // Pictures off: true at once.
    database->world->player_pictures_for = 0;
    // With a player present, the true result below can't be mistaken for that of the empty list
    // above.
    PLAYER& player = add_player();
    ui.dialogs.clear();
    EXPECT_TRUE(players_update_all_faces(-1, false));
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_FALSE(images().file_exists(player.get_picture_file_name(true).c_str()));
}

TEST_F(FACE_PASSES, EscapeDuringTheFirstOfFortyLeavesTheRestToDo) {
    CANCELLING_UI cancelling;
    install_ui_services(&cancelling);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 40; ++i) players.push_back(&add_player());
    EXPECT_FALSE(players_update_all_faces(-1, false));
    int32_t waiting = 0;
    // State 3 marks a player still due a picture. The picture under way at the cancel is finished,
    // so 40 players split into 1 drawn and 39 waiting.
    for (PLAYER* p : players) waiting += p->picture_state_known == 3 ? 1 : 0;
    EXPECT_EQ(waiting, 39);
    EXPECT_EQ(with_picture(players), 1);
    // The cancelling object is local to this test, so the fixture's own one must be back in place
    // before it goes out of scope.
    install_ui_services(&ui);
}

TEST_F(FACE_PASSES, ForceRedrawsEveryCoachWithAFace) {
    std::vector<COACH*> coaches;
    for (int32_t i = 0; i < 3; ++i) {
        auto* coach = new COACH();
        coach->height = 180;
        coach->weight = 190;
        database->add_coach(coach);
        coaches.push_back(coach);
    }
    EXPECT_TRUE(coaches_update_all_faces(-1, false));
    for (COACH* coach : coaches) ASSERT_NE(coach->face, nullptr);
    // Only the files go, the face records stay. A file found after a later pass must therefore
    // have been drawn by that pass.
    for (COACH* coach : coaches) images().delete_file(coach->get_picture_file_name(true).c_str());
    // Faces up to date: an update without force draws nobody; with force everybody.
    EXPECT_TRUE(coaches_update_all_faces(-1, false));
    for (COACH* coach : coaches) EXPECT_FALSE(images().file_exists(coach->get_picture_file_name(true).c_str()));
    EXPECT_TRUE(coaches_update_all_faces(-1, true));
    for (COACH* coach : coaches) EXPECT_TRUE(images().file_exists(coach->get_picture_file_name(true).c_str()));
    // The reset pass lists those with a face record again and draws them.
    for (COACH* coach : coaches) images().delete_file(coach->get_picture_file_name(true).c_str());
    coaches_generate_all_faces(-1);
    for (COACH* coach : coaches) EXPECT_TRUE(images().file_exists(coach->get_picture_file_name(true).c_str()));
}

// The reset pass of the players times itself with the performance tests on (the lines written also with the
// log off), and says nothing of it otherwise.
TEST_F(FACE_PASSES, TheFictionalPicturesPassTimesItselfWithThePerformanceTests) {
    for (int32_t i = 0; i < 2; ++i) add_player();
    for (const uint8_t on : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(on);
        app_framework_settings().enable_performance_tests = on;
        // Emptied in each round, so that a line from an earlier round or from start-up can't
        // match.
        startup_log_text().assign("");
        players_generate_all_faces(-1);
        // Copies the text before free_text releases it below.
        const std::string log = startup_log_text().c_str();
        startup_log_text().free_text();
        // The setting is shared, so it is switched off again before the checks.
        app_framework_settings().enable_performance_tests = 0;
        const size_t started = log.find("Performance Test: players_generate_all_faces starting...\n");
        EXPECT_EQ(started != std::string::npos, on != 0) << log;
        if (on == 0) continue;
        // Searching from the start line on proves the order of the two lines. Time and count vary,
        // so they match as digits.
        EXPECT_TRUE(std::regex_search(log.substr(started), std::regex("Performance Test: players_generate_all_faces = "
                                                                      "[0-9]+ msec\\., number of faces = [0-9]+\n")))
            << log;
    }
}

}  // namespace
