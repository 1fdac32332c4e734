// The new game page's import of a league saved by the previous version: "Import Fenwold Baseball 6 League" opens the
// chooser of its league.dat, and "Confirm" takes the league over into the setup, or tells which file failed
// and adds nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/select_file_dialog.h"
#include "legacy_league_files.h"
#include "new_game_page_fixture.h"

namespace {

using new_game_test::NEW_GAME_PAGE_TEST;
namespace fs = std::filesystem;

class NewGamePreviousFormatTest : public NEW_GAME_PAGE_TEST {
protected:
    // A folder of the previous version's league, without the file named (none: complete).
    std::string league_folder(const char* left_out) {
        const std::string folder = temp_.file(left_out == nullptr ? "old_league" : std::string("without_") + left_out);
        fs::create_directories(folder);
        EXPECT_TRUE(legacy_league_files::write_legacy_league([&](const char* name, const std::string& bytes) {
            return (left_out != nullptr && std::string(name) == left_out) ||
                   test_support::write_file(folder + "/" + name, bytes);
        }));
        return folder;
    }
    int32_t live_leagues() {
        int32_t n = 0;
        for (int32_t i = 0; i < setup().world->leagues.get_count(); ++i)
            n += setup().world->leagues.get_as<LEAGUE>(i)->deleted == 0 ? 1 : 0;
        return n;
    }
    // The chooser the button opens, shown the folder, with "Confirm" clicked on its league.dat.
    void import_from(const std::string& folder) {
        WM_BUTTON* import = button(*page()->setup_panel, "Import Fenwold Baseball 6 League");
        ASSERT_NE(import, nullptr);
        click(*import);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_STREQ(chooser->get_title_label()->get_text(), "Select LEAGUE.DAT file from Fenwold Baseball 6 league folder...");
        EXPECT_EQ(chooser->file_name, "league.dat");
        chooser->current_folder = test_support::folder_at(folder);
        chooser->refresh_list();
        chooser->update_positive_button();
        ASSERT_TRUE(chooser->is_positive_enabled());
        click(*chooser->button_of_kind(BUTTON_POSITIVE));
        frame(2);
    }
};

TEST_F(NewGamePreviousFormatTest, ImportWexo6LeagueTakesTheLeagueOverOrNamesTheFailingFile) {
    const struct {
        const char* what;
        const char* left_out;
        const char* message;
    } cases[] = {
        {"without teams2.dat", "teams2.dat", "League import failed - Could not import teams!"},
        {"without schedule.dat", "schedule.dat", "League import failed - Could not import schedule!"},
        {"complete", nullptr, "Import Complete!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t before = live_leagues();
        ASSERT_NO_FATAL_FAILURE(import_from(league_folder(c.left_out)));
        EXPECT_EQ(newest_title(), "Information");
        EXPECT_EQ(newest_message(), c.message);
        wm_close_all_dialogs();
        frame(2);
        if (c.left_out != nullptr) {
            EXPECT_EQ(live_leagues(), before);
            EXPECT_EQ(page()->league_id, 0);
            continue;
        }
        EXPECT_EQ(live_leagues(), before + 1);
        const LEAGUE* imported = league(page()->league_id);
        ASSERT_NE(imported, nullptr);
        EXPECT_STREQ(imported->name.c_str(), "Old Continental League");
        EXPECT_EQ(imported->was_wexo6, 1);
        EXPECT_EQ(setup().world->world_start_year, 2010);
        EXPECT_EQ(page()->structure.values[0], 2);  // the editor shows the imported structure
    }
}

}  // namespace
