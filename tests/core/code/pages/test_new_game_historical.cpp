// The new game page's historical major league: "Add Historical Major League" opens the import options on
// the historical data folder, and "Import League" adds the league of the season and moves the world into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/league/league_records.h"
#include "model/world/scheduled_game.h"
#include "new_game_page_fixture.h"
#include "pages/new_game/import_historical_dialog.h"

namespace {

using new_game_test::NEW_GAME_PAGE_TEST;
namespace fs = std::filesystem;

class NewGameHistoricalTest : public NEW_GAME_PAGE_TEST {
protected:
    // The historical data folder: a copy of a fixture folder, or an empty folder.
    std::string data_folder(const char* fixture) {
        const std::string folder = temp_.file("stats");
        fs::create_directories(folder);
        if (fixture != nullptr) {
            for (const auto& entry :
                 fs::directory_iterator(test_support::source_folder() + "/tests/data/historical/" + fixture))
                fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
        }
        setup().import_settings.folder = test_support::folder_at(folder);
        return folder;
    }
    IMPORT_HISTORICAL_DIALOG* open_options() {
        WM_BUTTON* add = button(*page()->setup_panel, "Add Historical Major League");
        EXPECT_NE(add, nullptr);
        if (add == nullptr) return nullptr;
        click(*add);
        return dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
    }
    void import(IMPORT_HISTORICAL_DIALOG& dialog) {
        WM_BUTTON* accept = dialog.button_of_kind(BUTTON_POSITIVE);
        ASSERT_NE(accept, nullptr);
        EXPECT_STREQ(accept->get_text(), "Import League");
        click(*accept);
        frame(2);
    }
    std::vector<std::string> league_buttons() {
        std::vector<std::string> captions;
        std::function<void(const WM_SCREEN_OBJECT&)> collect = [&](const WM_SCREEN_OBJECT& parent) {
            for (const WM_SCREEN_OBJECT* child : parent.get_children()) {
                if (const auto* grid = dynamic_cast<const WM_GRID*>(child)) {
                    for (const WM_GRID_ROW* row : grid->rows)
                        for (const WM_SCREEN_OBJECT* cell : row->cells)
                            if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) captions.emplace_back(b->get_text());
                }
                collect(*child);
            }
        };
        collect(*page()->setup_panel);
        return captions;
    }
};

TEST_F(NewGameHistoricalTest, ImportLeagueAddsTheSeasonsLeagueAndItsClubs) {
    const std::string folder = data_folder("databank");
    IMPORT_HISTORICAL_DIALOG* dialog = open_options();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(newest_title(), "Historical League Import Options");
    EXPECT_TRUE(has_row(dialog->grid, std::string("Historical data folder: ") + setup().import_settings.folder.get_path()));
    ASSERT_NE(dialog->year_field, nullptr);
    type_into(*dialog->year_field, "1850");
    EXPECT_STREQ(dialog->year_field->get_text(), "1871");
    type_into(*dialog->year_field, "1927");
    EXPECT_EQ(setup().import_settings.start_year, 1927);
    import(*dialog);

    LEAGUE* made = league(page()->league_id);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->name.c_str(), "Major League 1927");
    EXPECT_EQ(setup().world->world_start_year, 1927);
    EXPECT_EQ(setup().world->current_date.year, 1927);
    int32_t clubs = 0;
    for (int32_t i = 0; i < setup().teams.get_count(); ++i)
        if (setup().teams.get_as<TEAM>(i)->league_id == made->league_id) ++clubs;
    EXPECT_EQ(clubs, 16);
    const std::vector<std::string> captions = league_buttons();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Major League 1927"), captions.end());
}

TEST_F(NewGameHistoricalTest, AFolderWithoutTheClubsTableFailsAndLeavesTheWorldsYear) {
    data_folder(nullptr);
    WORLD& world = *setup().world;
    const int32_t year = world.world_start_year;
    const int32_t leagues = world.leagues.get_count();
    IMPORT_HISTORICAL_DIALOG* dialog = open_options();
    ASSERT_NE(dialog, nullptr);
    type_into(*dialog->year_field, "1927");
    import(*dialog);
    // The box names the folder and the tables it lacks.
    EXPECT_EQ(newest_title(), "Error!");
    const std::string read_folder = setup().import_settings.folder.get_os_path();
    EXPECT_EQ(newest_message().rfind("The historical data folder " + read_folder + " lacks the tables ", 0), 0u)
        << newest_message();
    EXPECT_NE(newest_message().find("Teams.csv"), std::string::npos);
    EXPECT_EQ(world.world_start_year, year);
    EXPECT_EQ(world.current_date.year, year);
    EXPECT_EQ(world.leagues.get_count(), leagues);
}

TEST_F(NewGameHistoricalTest, TheSeasonsStatisticsKeptStartTheWorldInTheNextYear) {
    const std::string folder = data_folder(nullptr);
    std::string teams;
    for (const char* club : {"NYA", "BOS"}) {
        std::vector<std::string> fields(48);
        fields[0] = "1950";
        fields[1] = std::string(club) == "NYA" ? "AL" : "NL";
        fields[2] = fields[3] = club;
        fields[40] = std::string(club) == "NYA" ? "New York Yankees" : "Boston Braves";
        for (size_t i = 0; i < fields.size(); ++i) teams += (i > 0 ? "," : "") + fields[i];
        teams += "\n";
    }
    ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams));
    setup().import_settings.options[4] = 0;  // clubs only: the folder holds no player tables
    WORLD& world = *setup().world;
    ASSERT_EQ(world.world_start_year, 2010);
    world.add_league_event(CALENDAR_DATE(), 0, 0, nullptr);
    auto* event = world.league_events.get_as<LEAGUE_EVENT>(world.league_events.get_count() - 1);
    event->start_date.set_date(10, 2010, 2);
    event->name.assign("2010 Playoffs");

    IMPORT_HISTORICAL_DIALOG* dialog = open_options();
    ASSERT_NE(dialog, nullptr);
    type_into(*dialog->year_field, "1950");
    WM_CHECK_BOX* keep = nullptr;
    for (const WM_GRID_ROW* row : dialog->grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(cell); box != nullptr && box->value == IMPORT_HISTORICAL_DIALOG::CODE_KEEP_SEASON)
                keep = box;
    ASSERT_NE(keep, nullptr);
    set_box(*keep, true);
    EXPECT_EQ(setup().import_settings.options[1], 1);
    import(*dialog);

    ASSERT_NE(league(page()->league_id), nullptr);
    EXPECT_EQ(world.world_start_year, 1951);
    EXPECT_EQ(event->start_date.year, 2010 - 59);
    EXPECT_STREQ(event->name.c_str(), "1951 Playoffs");
}

}  // namespace
