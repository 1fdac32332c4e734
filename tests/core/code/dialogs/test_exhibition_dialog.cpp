// Tests of the exhibition game dialog: "Play" only for two different teams with their leagues, the home list
// without the away team, the game added to today's schedule at 19:00 as an exhibition, and a start that fails
// taking the game out of the schedule again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/exhibition_dialog.h"
#include "framework/global_commands.h"
#include "framework/screen_frame.h"
#include "memory_device.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// The stand-in of the live game screen: keeps a copy of the game it was asked to start.
bool exhibition_start_answer = true;
// Holds addresses, so the test can check that the game in the schedule is the very object handed
// to the starter. Only the number of entries and the last address are used.
std::vector<SCHEDULED_GAME*> exhibition_started;
// Takes the place of EXHIBITION_DIALOG::start_game. Its answer decides whether the dialog leaves
// the new game in the schedule.
bool record_start(SCHEDULED_GAME& game) {
    exhibition_started.push_back(&game);
    return exhibition_start_answer;
}

// Writes the games to memory through io_scheduled_games and returns the result, so two states of
// the schedule can be compared by content and not just by count.
std::string stored_schedule(PTRARRAY& games) {
    test_support::MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, 0);
    EXPECT_TRUE(io_scheduled_games(io, games));
    return device.text();
}

// Provides a world of two leagues with two teams each, league 1 being current, and a starter that
// only records. The world, the current league and the starter are globals the dialog reads, so
// they must be set before it opens and are put back in TearDown.
class ExhibitionDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        saved_league_ = gs_current_league_id;
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        database_ = std::make_unique<DATABASE>("Exhibition World");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        // Each league one sub-league of one division holding its two teams.
        for (int32_t l = 0; l < 2; ++l) {
            // Team ids follow from the index: league index 0 gets teams 1 and 2, index 1 gets 3
            // and 4. The new objects are handed to their parent lists and not deleted here.
            auto* sub_league = new SUB_LEAGUE(0, "Sub");
            auto* division = new DIVISION(0, "Division");
            division->add_team_id(2 * l + 1);
            division->add_team_id(2 * l + 2);
            sub_league->divisions.add(division);
            database_->world->leagues.get_as<LEAGUE>(l)->sub_leagues.add(sub_league);
        }
        gs_game_database = database_.get();
        gs_current_league_id = 1;
        // The recorder's state is global and outlives a test, so it is reset here; otherwise calls
        // or a refusal from one test would carry over to the next.
        exhibition_started.clear();
        exhibition_start_answer = true;
        EXHIBITION_DIALOG::start_game = record_start;
        install_ui_services(&ui_);
        install_exhibition_dialog();
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        // The dialogs go first, while the recording starter and the test's world are still in
        // place.
        wm_close_all_dialogs();
        frame(2);
        EXHIBITION_DIALOG::start_game = saved_starter_;
        set_frame_dialog_opener(98, nullptr);
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        // Restored last, while database_ still exists, so that the globals do not refer to the
        // test's world once the fixture is destroyed.
        gs_current_league_id = saved_league_;
        gs_game_database = saved_database_;
    }
    // Gives null when the exhibition dialog is not the newest visible top-level window after
    // command 98.
    EXHIBITION_DIALOG* open_from_bar() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        dispatch_frame_command(&sender, 98, 0);
        frame(2);
        return dynamic_cast<EXHIBITION_DIALOG*>(wm_newest_visible_top_level());
    }
    // Picks the value in the list as the user does; the dialog rebuilds its lists on the next frame.
    void pick(EXHIBITION_DIALOG& dialog, int32_t list, int32_t value) {
        // The dialog's ID_ constants for its lists are also the indices into dialog.lists.
        dialog.lists[list]->select_value(value, false);
        frame(2);
    }
    // Collects the values behind the entries, in popup order, rather than their captions. In the
    // lists checked below 0 comes first, ahead of the real ids.
    static std::vector<intptr_t> values(const EXHIBITION_DIALOG& dialog, int32_t list) {
        std::vector<intptr_t> found;
        WM_LIST_BOX* box = dialog.lists[list];
        for (int32_t i = 0; i < box->item_count; ++i) found.push_back(box->get_popup()->get_item(i)->value);
        return found;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    int32_t saved_league_ = 0;
    // Initialised when the fixture is constructed, which is before SetUp swaps in record_start, so
    // it holds the starter to restore.
    EXHIBITION_DIALOG::GAME_STARTER saved_starter_ = EXHIBITION_DIALOG::start_game;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(ExhibitionDialogTest, PlayNeedsTwoDifferentTeamsAndTheHomeListLeavesOutTheAwayTeam) {
    EXHIBITION_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Play Exhibition Game");
    EXPECT_EQ(values(*dialog, EXHIBITION_DIALOG::ID_AWAY_LEAGUE), (std::vector<intptr_t>{0, 1, 2}));
    // The away side starts in the current league, 1, so teams 1 and 2 are offered.
    EXPECT_EQ(values(*dialog, EXHIBITION_DIALOG::ID_AWAY_TEAM), (std::vector<intptr_t>{0, 1, 2}));
    EXPECT_EQ(dialog->play_button->enabled, 0);
    // The four rows of labels and lists fill a grid 80 pixels high, the home lists whole at its foot.
    ASSERT_NE(dialog->grid, nullptr);
    EXPECT_EQ(dialog->grid->height, 80);
    // A list may touch the grid's lower edge but not pass it, or its foot would be cut off.
    for (WM_LIST_BOX* list : dialog->lists) {
        ASSERT_NE(list, nullptr);
        EXPECT_LE(list->y + list->height, dialog->grid->y + dialog->grid->height);
    }

    pick(*dialog, EXHIBITION_DIALOG::ID_AWAY_TEAM, 2);
    // The home side is in league 1 as well, so taking team 2 for the away side leaves only team 1
    // here.
    EXPECT_EQ(values(*dialog, EXHIBITION_DIALOG::ID_HOME_TEAM), (std::vector<intptr_t>{0, 1}));
    EXPECT_EQ(dialog->play_button->enabled, 0);
    pick(*dialog, EXHIBITION_DIALOG::ID_HOME_LEAGUE, 2);
    // Away team 2 is not in league 2, so nothing is left out and both 3 and 4 are offered.
    EXPECT_EQ(values(*dialog, EXHIBITION_DIALOG::ID_HOME_TEAM), (std::vector<intptr_t>{0, 3, 4}));
    pick(*dialog, EXHIBITION_DIALOG::ID_HOME_TEAM, 3);
    EXPECT_NE(dialog->play_button->enabled, 0);

    // The away side moved to the home team: the same team on both sides is no game.
    pick(*dialog, EXHIBITION_DIALOG::ID_AWAY_LEAGUE, 2);
    EXPECT_EQ(dialog->away_team, 2);  // kept until the user picks again
    // Leaving the away team out of the home list does not cover this order of picks: home_team
    // stays 3 when the away side becomes 3 too, so "Play" must also depend on the two being
    // different.
    pick(*dialog, EXHIBITION_DIALOG::ID_AWAY_TEAM, 3);
    EXPECT_EQ(dialog->home_team, 3);
    EXPECT_EQ(dialog->play_button->enabled, 0);
    EXPECT_EQ(dialog->handle_code(EXHIBITION_DIALOG::ID_CANCEL, 0), 4);
}

TEST_F(ExhibitionDialogTest, TheGameJoinsTodaysScheduleAndAFailedStartTakesItAway) {
    // Both the count and the stored form are kept, so a game swapped for another or left altered
    // would show even with the count unchanged.
    const int32_t before = database_->world->scheduled_games.get_count();
    const std::string schedule = stored_schedule(database_->world->scheduled_games);
    EXHIBITION_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    pick(*dialog, EXHIBITION_DIALOG::ID_AWAY_TEAM, 1);
    pick(*dialog, EXHIBITION_DIALOG::ID_HOME_LEAGUE, 2);
    pick(*dialog, EXHIBITION_DIALOG::ID_HOME_TEAM, 4);

    exhibition_start_answer = false;
    // The starter was reached, as its one recorded call shows, and the schedule then has to match
    // its earlier state exactly. A refused start answers 4.
    EXPECT_EQ(dialog->handle_code(EXHIBITION_DIALOG::ID_PLAY, 0), 4);
    ASSERT_EQ(exhibition_started.size(), 1u);
    EXPECT_EQ(database_->world->scheduled_games.get_count(), before);
    EXPECT_EQ(stored_schedule(database_->world->scheduled_games), schedule);

    // The dialog still holds the picked teams after the refusal, so the same game can be tried
    // again; an accepted start answers 11.
    exhibition_start_answer = true;
    EXPECT_EQ(dialog->handle_code(EXHIBITION_DIALOG::ID_PLAY, 0), 11);
    ASSERT_EQ(exhibition_started.size(), 2u);
    ASSERT_EQ(database_->world->scheduled_games.get_count(), before + 1);
    // The new game is the last entry. With 10 games before, it has index 10 and id 11, so the
    // refused attempt has not used up an id.
    const auto* game = database_->world->scheduled_games.get_as<SCHEDULED_GAME>(before);
    EXPECT_EQ(game, exhibition_started.back());
    EXPECT_EQ(game->game_id, before + 1);
    // The teams come from different leagues, and the game carries the home team's league, 2, not
    // the current league, 1.
    EXPECT_EQ(game->league_id, 2);
    EXPECT_EQ(game->home_team, 4);
    EXPECT_EQ(game->away_team, 1);
    // The time is hours times 100 plus minutes, so 1900 is 19:00.
    EXPECT_EQ(game->time, 1900);
    EXPECT_EQ(game->game_type, GT_EXHIBITION);
    EXPECT_EQ(game->played, 0);
    EXPECT_EQ(game->result_byte_a, 1);
    EXPECT_EQ(game->result_byte_b, 1);
    EXPECT_TRUE(game->get_date().is_same_day(database_->world->current_date));
    // One frame after the accepted start the dialog must no longer be the top window.
    frame();
    EXPECT_EQ(dynamic_cast<EXHIBITION_DIALOG*>(wm_newest_visible_top_level()), nullptr);
}

}  // namespace
