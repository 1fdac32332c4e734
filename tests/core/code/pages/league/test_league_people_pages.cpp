// The human managers page and the upper bar's search on a generated world: what each lists, the
// commissioner's "Resign" and what it hands back to the computer (kept after save and load), the search
// typed into the upper bar, the matches by name and id, what never matches, the row limit of a table and
// the search page's link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/names_database.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league/league_people_pages.h"
#include "../world_page_fixture.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"

namespace {

// Every test gets its own generated world and an open frame. The tests change records straight in
// the database, open a page through a helper and compare its tables as text rows with cells ended
// by '|'.
class LEAGUE_PEOPLE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        // A fatal assertion inside a called function only leaves that function, so the wrapper is
        // needed to end SetUp as well. Without it the next step would run on a program that failed
        // to start.
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("People"), 3201));
        // ada() dereferences this pointer unchecked, so the tests depend on this assertion.
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
    }
    void TearDown() override { stop_program(); }

    HUMAN_MANAGER& ada() { return *database_->current_human_manager; }
    // The dynamic_cast gives null when the main area holds a page of another type. Callers use
    // that both to confirm that a page opened and to prove that one did not.
    template <typename PAGE>
    static PAGE* shown() {
        return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    GAME_GENERAL_MANAGER_STATUS_PAGE* open_managers() {
        // ASSERT macros need a function returning void, so a failure here is only recorded and the
        // function goes on. Callers that use the result check it for null.
        EXPECT_TRUE(open_page(MANAGERS_STATUS_PAGE_ID, -1, 0));
        apply_pages();
        return shown<GAME_GENERAL_MANAGER_STATUS_PAGE>();
    }
    // Opens the search through a page link and so bypasses the edit field of the upper bar, which
    // has its own steps in the search test.
    GLOBAL_FIND_PAGE* search(const char* text) {
        EXPECT_TRUE(create_page_from_link(global_find_page_link(text)));
        apply_pages();
        return shown<GLOBAL_FIND_PAGE>();
    }
    // Sets each name as pointer and id together so that the two agree, then passes the new record
    // to the database. No club is set here, and the age of 40 is what the managers test looks for
    // in the row.
    HUMAN_MANAGER* add_manager(const char* first, const char* last) {
        auto* manager = new HUMAN_MANAGER;
        manager->first_name = add_first_name(*database_, first);
        manager->first_name_id = manager->first_name->id;
        manager->last_name = add_last_name(*database_, last);
        manager->last_name_id = manager->last_name->id;
        manager->age = 40;
        database_->add_human_manager(manager);
        return manager;
    }
    // The rows of a table after its heading.
    static std::vector<std::string> matches(const WM_GRID* grid) {
        std::vector<std::string> rows = rows_of(grid);
        // Erasing begin() of an empty vector is undefined, hence the check for a table without
        // even a heading.
        if (!rows.empty()) rows.erase(rows.begin());
        return rows;
    }
    // Matches any part of a row. Ending the text with '|' pins the end of a cell: "Bo Lind|" would
    // not match a row holding "Bo Lindt|".
    static bool has_row(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LEAGUE_PEOPLE_TEST, TheManagersPageListsEveryManagerAndOnlyACommissionerMakesOneResign) {
    HUMAN_MANAGER* idle = add_manager("Bo", "Lind");
    HUMAN_MANAGER* gone = add_manager("Cy", "Gone");
    gone->deleted = 1;
    // Kept now because resigning sets team_id to 0, and the later checks still need to know which
    // club she left.
    const int32_t club_id = ada().team_id;
    ASSERT_GT(club_id, 0);

    GAME_GENERAL_MANAGER_STATUS_PAGE* page = open_managers();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rows = rows_of(page->table);
    // The heading, Ada and Bo make three rows at least.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Manager|Age|Nationality|Current Team|Lifetime Record|Reputation|");
    EXPECT_TRUE(has_row(rows, "Bo Lind|40|"));
    EXPECT_TRUE(has_row(rows, "Unemployed|0-0, .000 PCT|Greenhorn"));
    EXPECT_FALSE(has_row(rows, "Cy Gone"));
    EXPECT_TRUE(has_row(rows, std::string("Ada Gray|")));
    EXPECT_EQ(button(page->panel_frame, "Resign"), nullptr) << "a manager who is no commissioner sees no Resign";

    // The commissioner sees it on the rows of managers with a club only.
    ada().set_commissioner_rights(true);
    // The page is opened again so that its rows are built with the new rights.
    page = open_managers();
    int32_t resign_buttons = 0;
    for (const WM_GRID_ROW* row : page->table->rows)
        for (const WM_SCREEN_OBJECT* cell : row->cells)
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell); b != nullptr && std::string(b->get_text()) == "Resign") ++resign_buttons;
    // Bo has no club and Cy is deleted, which leaves Ada's row as the one with a button.
    EXPECT_EQ(resign_buttons, 1);

    // "No" changes nothing; "Yes" hands the club and every club she ran to the computer.
    WM_BUTTON* resign = button(page->panel_frame, "Resign");
    ASSERT_NE(resign, nullptr);
    click(*resign);
    // The question is a window of its own, so its buttons are looked up in the newest top-level
    // window and not in the page's panel.
    WM_BUTTON* no = button(wm_newest_visible_top_level(), "No");
    ASSERT_NE(no, nullptr);
    click(*no);
    EXPECT_EQ(ada().team_id, club_id);
    click(*button(shown<GAME_GENERAL_MANAGER_STATUS_PAGE>()->panel_frame, "Resign"));
    WM_BUTTON* yes = button(wm_newest_visible_top_level(), "Yes");
    ASSERT_NE(yes, nullptr);
    click(*yes);
    const int32_t ada_id = ada().id;
    // Runs on the live database and again after loading. It finds the manager by id, so it holds
    // no pointer to a record from before the load.
    const auto check = [&](DATABASE& db) {
        const HUMAN_MANAGER* manager = db.get_human_manager(ada_id);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->team_id, 0);
        for (int32_t i = 0; i < db.teams.get_count(); ++i) {
            const auto* team = db.teams.get_as<TEAM>(i);
            if (team == nullptr) continue;
            // Checked for every club and not just her main one, since she may run several.
            EXPECT_NE(team->human_id, ada_id) << team->name.c_str();
            if (team->team_id == club_id) {
                EXPECT_EQ(team->human_team, 0);
            }
        }
    };
    check(*database_);
    page = open_managers();
    rows = rows_of(page->table);
    EXPECT_TRUE(has_row(rows, "Ada Gray|"));
    EXPECT_EQ(button(page->panel_frame, "Resign"), nullptr);
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    check(*database_);
    EXPECT_NE(idle, nullptr);
}

TEST_F(LEAGUE_PEOPLE_TEST, TheSearchFindsPlayersCoachesAndClubsByNameAndId) {
    // Typed into the upper bar: an empty field opens nothing, a text opens its search page.
    wm_switch_pages(wm_system(), WM_AREA_UPPER);
    frame(2);
    UPPER_AREA_PAGE* bar = upper_area_page;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->global_find_edit, nullptr);
    click(*bar->global_find_edit);
    // Return is pressed with nothing typed. The frames and apply_pages() that follow give a page
    // the chance to open, so the null below means that none did.
    harness.window().tap_key(VK_RETURN);
    frame(3);
    apply_pages();
    EXPECT_EQ(shown<GLOBAL_FIND_PAGE>(), nullptr);

    const PLAYER* someone = nullptr;
    const PLAYER* pitcher = nullptr;
    for (int32_t i = 0; i < database_->players.get_count(); ++i) {
        const auto* player = database_->players.get_as<PLAYER>(i);
        if (player == nullptr || player->team_id == 0) continue;
        if (someone == nullptr && player->position != POSITION_PITCHER) someone = player;
        // The role filter keeps to pitchers whose role the test can name further down: 11 is "SP",
        // 12 is "MR" and anything higher "CL".
        if (pitcher == nullptr && player->position == POSITION_PITCHER && player->role >= 11) pitcher = player;
    }
    ASSERT_NE(someone, nullptr);
    ASSERT_NE(pitcher, nullptr);
    std::string last = someone->get_last_name().c_str();
    std::string lower = last;
    // tolower is undefined for negative values, which a plain char can hold for accented letters,
    // hence the cast. Typing in lower case also shows that the search ignores case.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    click(*bar->global_find_edit);
    for (const char c : lower) {
        harness.window().type_text(std::string(1, c).c_str());
        frame();
    }
    frame(2);
    harness.window().tap_key(VK_RETURN);
    frame(3);
    apply_pages();
    GLOBAL_FIND_PAGE* page = shown<GLOBAL_FIND_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->search_text, lower);
    EXPECT_TRUE(has_row(matches(page->players), someone->get_full_name(true).c_str()));

    // A player's id as digits; a pitcher shows his role.
    page = search(std::to_string(pitcher->id).c_str());
    const std::vector<std::string> by_id = matches(page->players);
    ASSERT_FALSE(by_id.empty());
    // Compares the first cell only, the text before the first '|'.
    EXPECT_EQ(by_id[0].substr(0, by_id[0].find('|')), std::string(pitcher->role == 11 ? "SP" : pitcher->role == 12 ? "MR" : "CL"));
    EXPECT_TRUE(has_row(by_id, pitcher->get_full_name(true).c_str()));

    // A club's name alone: both people tables say nobody matched.
    const TEAM* club = database_->get_team(ada().team_id);
    ASSERT_NE(club, nullptr);
    const std::string club_name = database_->get_team_name(club->team_id, true).c_str();
    page = search(club_name.c_str());
    EXPECT_TRUE(has_row(matches(page->teams), club_name));
    // A generated person may happen to share the club's name, so the messages are compared only
    // when each table has a single row.
    if (matches(page->players).size() == 1 && matches(page->coaches).size() == 1) {
        EXPECT_EQ(matches(page->players)[0], "No Players found matching " + club_name);
        EXPECT_EQ(matches(page->coaches)[0], "No Coaches found matching " + club_name);
    }

    // Deleted and hidden players, deleted coaches, inactive and All-Star clubs never match.
    auto* hidden = database_->players.get_as<PLAYER>(0);
    auto* removed = database_->players.get_as<PLAYER>(1);
    auto* coach = database_->coaches.get_as<COACH>(0);
    ASSERT_TRUE(hidden != nullptr && removed != nullptr && coach != nullptr);
    hidden->hidden = 1;
    removed->deleted = 1;
    coach->deleted = 1;
    auto* other = database_->teams.get_as<TEAM>(1);
    other->allstar_team = 1;
    other->name = "Qzyxville";
    // The number picks the table to read: 0 for players, 1 for coaches, 2 for teams.
    for (const auto& [text, grid] : std::vector<std::pair<std::string, int32_t>>{
             {std::to_string(hidden->id), 0}, {std::to_string(removed->id), 0}, {std::to_string(coach->id), 1},
             {database_->get_team_name(other->team_id, true).c_str(), 2}}) {
        page = search(text.c_str());
        const std::vector<std::string> rows = matches(grid == 0 ? page->players : grid == 1 ? page->coaches : page->teams);
        // An id typed as digits may also match other records, so the test looks for the excluded
        // record's own name and does not expect an empty table.
        const std::string name = grid == 0 ? (text == std::to_string(hidden->id) ? hidden : removed)->get_full_name(true).c_str()
                                 : grid == 1 ? coach->get_full_name(true).c_str()
                                             : database_->get_team_name(other->team_id, true).c_str();
        EXPECT_FALSE(has_row(rows, name + "|")) << text << " / " << name;
    }
}

TEST_F(LEAGUE_PEOPLE_TEST, AMatchForEveryoneStopsAtTheGridsLimitAndCountsTheRest) {
    // All 1100 share one name, so "zorv" matches each of them and overfills the table.
    for (int32_t i = 0; i < 1100; ++i) {
        auto* player = new PLAYER;
        player->first_name = add_first_name(*database_, "Quex");
        player->first_name_id = player->first_name->id;
        player->last_name = add_last_name(*database_, "Zorvath");
        player->last_name_id = player->last_name->id;
        database_->add_player(player);
    }
    GLOBAL_FIND_PAGE* page = search("zorv");
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> rows = rows_of(page->players);
    ASSERT_EQ(static_cast<int32_t>(rows.size()), page->players->max_rows);
    // The heading and this closing line take two of the rows. With a limit of 1000, for example,
    // 998 players would be listed and the line would say 102 more. The space after \x85 matters,
    // because a hex escape swallows any hex digits that follow it.
    EXPECT_EQ(rows.back(), "\x85 and " + std::to_string(1100 - (page->players->max_rows - 2)) + " more");
}

TEST_F(LEAGUE_PEOPLE_TEST, TheSearchPagesLinkKeepsItsTextAndACutLinkIsRefused) {
    GLOBAL_FIND_PAGE* page = search("Gray Stone");
    ASSERT_NE(page, nullptr);
    // Starts with no text, so the equality below holds only if the page writes its own search text
    // into the link.
    PAGE_LINK written(GLOBAL_FIND_PAGE_ID, "");
    ASSERT_TRUE(page->write_to_page_link(written));
    EXPECT_EQ(written.bytes, global_find_page_link("Gray Stone").bytes);
    // The last ten bytes are the characters of "Gray Stone", with no terminating zero.
    EXPECT_EQ(written.bytes.size(), 4u + 4u + 10u);

    // The text's length runs past the bytes: the page reports it and searches for nothing it did not read.
    PAGE_LINK cut = written;
    // Cuts 18 bytes to 15: the stored length still says ten characters, but seven are left.
    cut.bytes.resize(cut.bytes.size() - 3);
    // Cleared so that an error found at the end must come from the cut link.
    ui_.errors.clear();
    // The page still opens from a cut link. The refusal shows in the empty search text and the
    // reported error.
    ASSERT_TRUE(create_page_from_link(cut));
    apply_pages();
    GLOBAL_FIND_PAGE* from_cut = shown<GLOBAL_FIND_PAGE>();
    ASSERT_NE(from_cut, nullptr);
    EXPECT_TRUE(from_cut->search_text.empty());
    EXPECT_FALSE(ui_.errors.empty());
}

}  // namespace
