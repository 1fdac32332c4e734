// The report set's picture passes: with its setting on, the players', coaches' and managers' pictures are
// drawn before the pages, each pass only after the one before finished, and a cancel ends the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/person/face_random.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "player_page_world.h"
#include "recording_ui.h"
#include "reports/report_sets.h"
#include "reports/settings_profile.h"

namespace {

using player_pages_test::PLAYER_PAGE_WORLD;

// Asks to cancel at the first poll.
class CANCELLING_UI : public test_support::RECORDING_UI {
public:
    // The old count is compared, so the first poll answers yes and later ones no. The run must
    // therefore remember the cancel by itself.
    bool progress_cancel_requested() override { return polls++ == 0; }
    int32_t polls = 0;
};

class ReportSetPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new PLAYER_PAGE_WORLD(0); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(world->ready());
        std::string message;
        ASSERT_TRUE(start_face_pictures_from(test_support::folder_at(test_support::source_folder() + "/data/faces"),
                                             test_support::folder_at(test_support::source_folder() + "/data/jerseys"),
                                             FACE_SETTINGS{}, message))
            << message;
        // A fixed seed makes the random choices for the faces repeat from run to run.
        face_random_source().seed(21);
        db().loaded = 1;
        // Two players and one coach to draw; the others are hidden or retired while the test runs.
        for (int32_t i = 0; i < db().players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(db().players.get(i));
            // Players hidden already are passed over and not noted, so TearDown shows only those
            // that this setup hid.
            if (player == nullptr || player->hidden != 0) continue;
            // The first two visible players with a team are kept for drawing.
            if (drawn_players.size() < 2 && player->team_id > 0) {
                drawn_players.push_back(player);
            } else {
                player->hidden = 1;
                hidden.push_back(player);
            }
        }
        for (int32_t i = 0; i < db().coaches.get_count(); ++i) {
            auto* coach = static_cast<COACH*>(db().coaches.get(i));
            // The same rule for the coaches: one who had retired before stays retired after the
            // test.
            if (coach == nullptr || coach->retired != 0) continue;
            if (drawn_coach == nullptr) {
                drawn_coach = coach;
            } else {
                coach->retired = 1;
                retired.push_back(coach);
            }
        }
        ASSERT_EQ(2u, drawn_players.size());
        ASSERT_NE(nullptr, drawn_coach);
        ASSERT_GT(db().human_managers.get_count(), 0);
    }
    void TearDown() override {
        for (PLAYER* player : hidden) player->hidden = 0;
        for (COACH* coach : retired) coach->retired = 0;
        stop_face_pictures();
        // The test's own interface objects are locals and already destroyed at this point, so the
        // world's is installed again.
        install_ui_services(&world->farm.ui);
    }
    DATABASE& db() { return world->database(); }
    bool has_picture(const PERSON& person) {
        return db().get_images_folder()->file_exists(person.get_picture_file_name(true).c_str());
    }
    // A set that writes no page and updates the pictures.
    static bool run_set(const char* name) {
        REPORTS_SET set;
        // A failed load returns false just as a cancelled run does. The successful first run under
        // the same name tells the two apart.
        if (!set.load_settings(name)) return false;
        // With every page option at zero, the picture passes are what remains of the run.
        for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 0;
        set.update_pictures = 1;
        return set.create_reports(nullptr, "Test");
    }
    static std::vector<std::string> pass_dialogs(const std::vector<std::string>& dialogs) {
        // "Please wait...|" has 15 characters, so the text from there to the last bar is the name
        // of the pass. With no second bar 14 - 15 wraps round to npos and the rest of the dialog
        // is taken.
        std::vector<std::string> passes;
        for (const std::string& dialog : dialogs)
            if (dialog.rfind("Please wait...|Preparing ", 0) == 0) passes.push_back(dialog.substr(15, dialog.rfind('|') - 15));
        return passes;
    }

    static PLAYER_PAGE_WORLD* world;
    std::vector<PLAYER*> drawn_players, hidden;
    COACH* drawn_coach = nullptr;
    std::vector<COACH*> retired;
};
PLAYER_PAGE_WORLD* ReportSetPicturesTest::world = nullptr;

TEST_F(ReportSetPicturesTest, ThePassesDrawEveryoneBeforeThePagesAndACancelEndsTheRun) {
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    ASSERT_TRUE(run_set("pictures"));
    // The order counts as well: the dialogs are compared as a sequence.
    EXPECT_EQ((std::vector<std::string>{"Preparing players", "Preparing coaches", "Preparing human managers"}),
              pass_dialogs(ui.dialogs));
    for (PLAYER* player : drawn_players) EXPECT_TRUE(has_picture(*player)) << player->id;
    EXPECT_TRUE(has_picture(*drawn_coach));
    EXPECT_TRUE(has_picture(*static_cast<HUMAN_MANAGER*>(db().human_managers.get(0))));

    // Both players need a new face: Escape during the first ends the players' pass, the staff passes and
    // the set.
    for (PLAYER* player : drawn_players) {
        // The first run left pictures and faces behind. File and model both go, so that the second
        // run has work to do for each of the two players.
        db().get_images_folder()->delete_file(player->get_picture_file_name(true).c_str());
        release_face_model(*player);
        player->picture_state_known = 3;
    }
    CANCELLING_UI cancelling;
    install_ui_services(&cancelling);
    EXPECT_FALSE(run_set("pictures"));
    // The coaches' and managers' passes must not even open their dialog.
    EXPECT_EQ((std::vector<std::string>{"Preparing players"}), pass_dialogs(cancelling.dialogs));
    // The picture in progress at the cancel is still finished and the other is not begun. The sum
    // leaves open which of the two players came first.
    EXPECT_EQ(1, static_cast<int32_t>(has_picture(*drawn_players[0])) + static_cast<int32_t>(has_picture(*drawn_players[1])));
}

}  // namespace
