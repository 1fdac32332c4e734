// Tests of the team page's transactions tabs (the roster panels by screen size and organisation, their
// remembered lists, the strip and the drops between panels), the possible free agents tab with its
// extension offers, the report choice, and the team and strategy files of the exchange folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/select_file_dialog.h"
#include "framework/app_settings.h"
#include "framework/hyper_text.h"
#include "model/team/team_exchange_files.h"
#include "team_page_fixture.h"
#include "zirk/folder.h"

namespace {

using team_page_test::TEAM_PAGE_TEST;

class TeamTransactionsTest : public TEAM_PAGE_TEST {
protected:
    // Four more affiliates for the head: six in all.
    void add_affiliates() {
        const char* const names[] = {"Elm", "Fen", "Gale", "Holt"};
        for (int32_t k = 0; k < 4; ++k) {
            TEAM* farm = add_team(names[k], "Foxes", names[k], double_a->league_id, 3);
            farm->parent_team_id = head->team_id;
            head->affiliates[2 + k] = farm->team_id;
        }
    }
    std::vector<int32_t> panel_kinds() {
        std::vector<int32_t> kinds;
        for (SMALL_PLAYER_LIST_PANEL* panel : page()->roster_list_panels)
            if (panel != nullptr) kinds.push_back(panel->state->list_kind);
        return kinds;
    }
    // The name button of the player in the panel's list.
    static WM_BUTTON* name_in(const SMALL_PLAYER_LIST_PANEL* panel, int32_t player_id) {
        for (int32_t row = 1; panel != nullptr && panel->grid != nullptr && row < panel->grid->get_row_count(); ++row)
            for (int32_t column = 0; column < 4; ++column)
                if (auto* button = dynamic_cast<WM_BUTTON*>(panel->grid->get_cell(row, column));
                    button != nullptr && button->drag_value1 == player_id)
                    return button;
        return nullptr;
    }
    SMALL_PLAYER_LIST_PANEL* panel_of_kind(int32_t kind) {
        for (SMALL_PLAYER_LIST_PANEL* panel : page()->roster_list_panels)
            if (panel != nullptr && panel->state->list_kind == kind) return panel;
        return nullptr;
    }
};

class TeamTransactionsSmallScreen : public TeamTransactionsTest {
protected:
    TeamTransactionsSmallScreen() {
        window_width = 1280;
        window_height = 720;
    }
};

class TeamTransactionsLargeScreen : public TeamTransactionsTest {
protected:
    TeamTransactionsLargeScreen() {
        window_width = 1600;
        window_height = 1000;
    }
};

// The overview's panels by the screen and the club's place in an organisation.
TEST_F(TeamTransactionsSmallScreen, TheOverviewFitsTheScreenAndTheClub) {
    add_affiliates();
    TEAM_PAGE* shown = &open(head, TEAM_TAB_TRANSACTIONS);
    EXPECT_EQ(panel_kinds(), (std::vector<int32_t>{1, 2, 9, 10}));
    ASSERT_NE(shown->scouting_menu, nullptr);
    EXPECT_STREQ(shown->scouting_menu->get_text(), "Ratings Scouted by: ZSB");
    EXPECT_NE(shown->minor_system_button, nullptr);
    EXPECT_NE(shown->action_menu, nullptr);
    // The panels leave the strip free at the bottom, and the strip carries the legend of the league's rules.
    for (SMALL_PLAYER_LIST_PANEL* panel : shown->roster_list_panels) {
        if (panel != nullptr) {
            EXPECT_LE(panel->y + panel->height, shown->roster_strip->y) << panel->state->list_kind;
        }
    }
    ASSERT_NE(shown->roster_strip_text_widget, nullptr);
    EXPECT_EQ(shown->roster_strip_text_widget->get_text(),
              "LEGEND:  ... * = Player is on the secondary (40-man) roster   ... + = Player is out of minor league "
              "options   ... # = Player is Rule 5 Draft eligible   ... ^ = Player has right to refuse minors "
              "assignment  ; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)");

    // An affiliate: its active roster and its disabled list; its disabled list tab is the overview.
    shown = &open(high, TEAM_TAB_DISABLED_LIST);
    EXPECT_EQ(shown->tab_item_id, TEAM_TAB_TRANSACTIONS);
    EXPECT_EQ(panel_kinds(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(shown->minor_system_button, nullptr);

    // A league without 40-man roster, options and rule 5: no legend for a stand-alone club.
    island->rules_secondary_roster_limit = 0;
    island->rules_minor_league_options = 0;
    island->rules_rule_5 = 0;
    shown = &open(lonely, TEAM_TAB_TRANSACTIONS);
    EXPECT_EQ(shown->roster_strip_text_widget->get_text(),
              "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)");
}

TEST_F(TeamTransactionsLargeScreen, TheOverviewShowsNinePanelsOnALargeScreen) {
    add_affiliates();
    open(head, TEAM_TAB_TRANSACTIONS);
    EXPECT_EQ(panel_kinds(), (std::vector<int32_t>{1, 2, 9, 10, 11, 12, 13, 14, 3}));
}

// A list chosen in a panel is shown again after another tab, also for another club of the same layout.
TEST_F(TeamTransactionsSmallScreen, ChosenListsSurviveLeavingTheTab) {
    TEAM_PAGE* shown = &open(head, TEAM_TAB_WAIVERS);
    EXPECT_EQ(panel_kinds(), (std::vector<int32_t>{1, 2, 5, 6}));
    ASSERT_NE(shown->roster_list_panels[2]->kind_list, nullptr);
    choose(*shown->roster_list_panels[2]->kind_list, SMALL_LIST_DISABLED_LIST);
    open(head, TEAM_TAB_ROSTER);
    open(head, TEAM_TAB_WAIVERS);
    EXPECT_EQ(panel_kinds(), (std::vector<int32_t>{1, 2, 3, 6}));
    manager.team_id = rival->team_id;
    open(rival, TEAM_TAB_WAIVERS);
    EXPECT_EQ(panel_kinds(), (std::vector<int32_t>{1, 2, 3, 6}));
}

// Drops between the panels: the move each pair of lists stands for.
TEST_F(TeamTransactionsSmallScreen, DropsBetweenPanels) {
    PLAYER& blocked = add_player(head, "Abe", "Block", POSITION_CATCHER);
    blocked.trade_status = 2;
    PLAYER& secondary = add_player(head, "Ben", "Forty", POSITION_SHORTSTOP);
    add_to_roster_slots(head->secondary_roster, secondary.id);
    PLAYER& hurt = add_player(head, "Cy", "Hurt", POSITION_PITCHER);
    add_to_roster_slots(head->disabled_list, hurt.id);
    for (int32_t& id : head->active_roster)
        if (id == hurt.id) id = 0;
    SMALL_LIST_STATE* views = team_page_settings().roster_panel_views.trade_status;
    const int16_t kinds[4] = {SMALL_LIST_TRADING_BLOCK, SMALL_LIST_UNTOUCHABLE, SMALL_LIST_40_MAN_ROSTER,
                              SMALL_LIST_DISABLED_LIST};
    for (int32_t k = 0; k < 4; ++k) views[k].list_kind = kinds[k];
    struct CASE {
        const char* name;
        PLAYER* player;
        int32_t from, onto;
        const char* message;
    };
    const CASE cases[] = {
        {"on the block onto untouchable", &blocked, SMALL_LIST_TRADING_BLOCK, SMALL_LIST_UNTOUCHABLE, nullptr},
        {"40-man onto the disabled list", &secondary, SMALL_LIST_40_MAN_ROSTER, SMALL_LIST_DISABLED_LIST,
         "Move Players to the lower section of this page in order to remove him from the secondary roster."},
        {"disabled list onto the 40-man", &hurt, SMALL_LIST_DISABLED_LIST, SMALL_LIST_40_MAN_ROSTER, nullptr},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        wm_close_all_dialogs();
        open(head, TEAM_TAB_TRADE_STATUS);
        SMALL_PLAYER_LIST_PANEL* from = panel_of_kind(test.from);
        SMALL_PLAYER_LIST_PANEL* onto = panel_of_kind(test.onto);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(onto, nullptr);
        WM_BUTTON* name = name_in(from, test.player->id);
        ASSERT_NE(name, nullptr);
        const int32_t boxes = open_message_boxes();
        drag(*name, onto->background);
        if (test.message != nullptr) {
            EXPECT_EQ(newest_message(), test.message);
        } else {
            EXPECT_EQ(open_message_boxes(), boxes);
        }
    }
    // Off the block means available; the 40-man and disabled lists stay as they were.
    EXPECT_EQ(blocked.trade_status, 0);
    EXPECT_TRUE(roster_slots_hold_player(head->secondary_roster, secondary.id));
    EXPECT_TRUE(roster_slots_hold_player(head->disabled_list, hurt.id));
    EXPECT_FALSE(roster_slots_hold_player(head->secondary_roster, hurt.id));
}

// A name dropped anywhere on a roster table (its rows, its names, its empty part) does that table's move; released
// outside every table (the strip below them or anywhere else) it releases the player, and only after its question.
TEST_F(TeamTransactionsSmallScreen, ADropOnATableMovesThePlayerThereAndOutsideTheTablesAsksForARelease) {
    add_player(head, "Abe", "Major", POSITION_CATCHER);
    add_player(low, "Eli", "Farm", POSITION_CATCHER);
    PLAYER& forty = add_player(head, "Dee", "Forty", POSITION_SHORTSTOP);
    add_to_roster_slots(head->secondary_roster, forty.id);
    for (int32_t& id : head->active_roster)
        if (id == forty.id) id = 0;
    struct CASE {
        const char* name;
        int32_t from, onto;
        bool on_a_name;
        bool active_after;
    };
    const CASE cases[] = {
        {"40-man onto a name of the active roster", SMALL_LIST_40_MAN_ROSTER, SMALL_LIST_ACTIVE_ROSTER, true, true},
        {"active onto a name of the affiliate", SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_FIRST_AFFILIATE, true, false},
        {"affiliate onto the active roster's empty rows", SMALL_LIST_FIRST_AFFILIATE, SMALL_LIST_ACTIVE_ROSTER, false,
         true},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        wm_close_all_dialogs();
        open(head, TEAM_TAB_TRANSACTIONS);
        SMALL_PLAYER_LIST_PANEL* from = panel_of_kind(test.from);
        SMALL_PLAYER_LIST_PANEL* onto = panel_of_kind(test.onto);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(onto, nullptr);
        WM_BUTTON* name = name_in(from, forty.id);
        ASSERT_NE(name, nullptr);
        WM_SCREEN_OBJECT* target = onto->background;
        if (test.on_a_name) {
            for (int32_t row = 1; row < onto->grid->get_row_count() && target == onto->background; ++row)
                for (int32_t column = 0; column < 4; ++column)
                    if (auto* other = dynamic_cast<WM_BUTTON*>(onto->grid->get_cell(row, column));
                        other != nullptr && other->drag_value1 > 0)
                        target = other;
            ASSERT_NE(target, onto->background) << "no name in the table";
        } else {
            // Below its last row, inside the table.
            target = nullptr;
        }
        const int32_t boxes = open_message_boxes();
        if (target != nullptr) {
            drag(*name, target);
        } else {
            drag_to(*name, onto->grid->x + onto->grid->width / 2, onto->grid->y + onto->grid->height - 4);
        }
        EXPECT_EQ(open_message_boxes(), boxes) << newest_message();
        EXPECT_NE(forty.team_id, 0);
        EXPECT_EQ(roster_slots_hold_player(head->active_roster, forty.id), test.active_after);
    }
    // The strip asks, and the player stays until the answer.
    wm_close_all_dialogs();
    open(head, TEAM_TAB_TRANSACTIONS);
    WM_BUTTON* name = name_in(panel_of_kind(SMALL_LIST_ACTIVE_ROSTER), forty.id);
    ASSERT_NE(name, nullptr);
    drag(*name, page()->roster_strip);
    EXPECT_EQ(newest_message().rfind("Do you really want to release Dee Forty?", 0), 0u) << newest_message();
    EXPECT_TRUE(roster_slots_hold_player(head->active_roster, forty.id));
    // So does a release over the page's tabs above the tables.
    wm_close_all_dialogs();
    open(head, TEAM_TAB_TRANSACTIONS);
    name = name_in(panel_of_kind(SMALL_LIST_ACTIVE_ROSTER), forty.id);
    ASSERT_NE(name, nullptr);
    const SMALL_PLAYER_LIST_PANEL* highest = nullptr;
    for (const SMALL_PLAYER_LIST_PANEL* panel : page()->roster_list_panels)
        if (panel != nullptr && (highest == nullptr || panel->y < highest->y)) highest = panel;
    ASSERT_NE(highest, nullptr);
    ASSERT_GT(highest->y, 4);
    drag_to(*name, highest->x + 10, highest->y - 4);
    EXPECT_EQ(newest_message().rfind("Do you really want to release Dee Forty?", 0), 0u) << newest_message();
    EXPECT_TRUE(roster_slots_hold_player(head->active_roster, forty.id));
}

// A name of several selected players reads "3 Players" once it is dragged.
TEST_F(TeamTransactionsSmallScreen, ADraggedSelectionIsNamedByItsCount) {
    std::vector<PLAYER*> chosen;
    for (const char* last : {"One", "Two", "Three"}) chosen.push_back(&add_player(head, "Sel", last, POSITION_CATCHER));
    open(head, TEAM_TAB_TRANSACTIONS);
    WM_BUTTON* name = name_in(panel_of_kind(SMALL_LIST_ACTIVE_ROSTER), chosen[0]->id);
    ASSERT_NE(name, nullptr);
    const std::string own_name = name->get_text();
    for (PLAYER* player : chosen) db.select_player(player);
    const int32_t x = name->x + name->width / 2;
    const int32_t y = name->y + name->height / 2;
    harness.window().move(x, y);
    frame();
    harness.window().press();
    frame();
    EXPECT_EQ(std::string(name->get_text()), own_name) << "pressed, not yet dragged";
    harness.window().move(x + 40, y + 3);
    frame();
    EXPECT_EQ(std::string(name->get_text()), "3 Players");
    harness.window().move(x, y);
    frame();
    harness.window().release();
    frame(3);
    db.clear_selected_players();
}

// The extension offer goes once to each minor leaguer with the service years; a second run finds the first
// offers unanswered and makes none.
TEST_F(TeamTransactionsSmallScreen, MinorLeagueExtensionOffersAreMadeOnce) {
    major->rules_minor_league_fa_minimum_years = 6;
    PLAYER& veteran = add_player(head, "Dax", "Veteran", POSITION_CATCHER);
    veteran.pro_service_years = 7;
    veteran.contract.is_major = 0;
    veteran.contract.years = 3;
    PLAYER& young = add_player(head, "Eli", "Young", POSITION_CATCHER);
    young.pro_service_years = 2;
    young.contract.is_major = 0;
    young.contract.years = 3;
    TEAM_PAGE* shown = &open(head, TEAM_TAB_FREE_AGENTS);
    ASSERT_NE(shown->list_panel, nullptr);
    ASSERT_EQ(shown->possible_free_agents.get_count(), 1);
    EXPECT_EQ(shown->possible_free_agents.get_as<PLAYER>(0), &veteran);
    for (const char* expected : {"1 players have received a minor league contract extension offer.",
                                 "0 players have received a minor league contract extension offer."}) {
        ASSERT_TRUE(choose_item(page()->action_menu,
                                "Offer all minor league free agents minor league contract extensions"));
        EXPECT_EQ(newest_message(), expected);
        wm_close_all_dialogs();
    }
    EXPECT_TRUE(
        veteran.club().contract_offers.has_pending_contract_offer(head->team_id, CONTRACT_OFFER_EXTENSION));
    EXPECT_EQ(young.club().contract_offers.offers.get_count(), 0);
    // Without the rule nobody is listed and there is nothing to offer.
    major->rules_minor_league_fa_minimum_years = 0;
    shown = &open(head, TEAM_TAB_FREE_AGENTS);
    EXPECT_EQ(shown->possible_free_agents.get_count(), 0);
    EXPECT_EQ(shown->action_menu, nullptr);
}

// The commissioner may fill the club's open roster places with generated players from the Action menu.
TEST_F(TeamTransactionsSmallScreen, TheCommissionerFillsTheTeamWithFictionalPlayers) {
    manager.team_id = rival->team_id;
    TEAM_PAGE* shown = &open(rival, TEAM_TAB_TRANSACTIONS);
    std::vector<std::string> items = item_texts(shown->action_menu);
    EXPECT_EQ(std::count(items.begin(), items.end(), "Fill team with fictional players"), 0);
    manager.set_commissioner_rights(true);
    shown = &open(rival, TEAM_TAB_TRANSACTIONS);
    ASSERT_TRUE(choose_item(shown->action_menu, "Fill team with fictional players"));
    int32_t players = 0;
    for (int32_t id : rival->roster) players += id > 0 ? 1 : 0;
    EXPECT_GT(players, 20);
}

// A report choice outside the reports gives the first; the salary report is one report however it is
// reached, and its button moves to the reports tab.
TEST_F(TeamTransactionsSmallScreen, TheReportChoice) {
    for (int32_t stored : {0, 52}) {
        local_user().team_report = stored;
        open(head, TEAM_TAB_REPORTS);
        EXPECT_EQ(page()->team_report_id, 31) << stored;
        EXPECT_EQ(local_user().team_report, 31) << stored;
    }
    report(nullptr, 39, 0);
    EXPECT_EQ(local_user().team_report, 39);
    open(head, TEAM_TAB_FINANCES);
    wm_system().set_current_area(WM_AREA_MAIN);
    ASSERT_EQ(page_handle_callback(nullptr, TEAM_EVENT_SALARY_REPORT, 0), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    EXPECT_EQ(page()->tab_item_id, TEAM_TAB_REPORTS);
    EXPECT_EQ(page()->team_report_id, 39);
}

// --- The exchange folder ---------------------------------------------------------------------------

// The team file's reading and writing as a test stand-in: a small file, and the import's answer.
int16_t import_answer = 0;
int32_t imports = 0;
bool export_stand_in(TEAM& team, const FOLDER& folder) {
    std::ofstream file(folder.get_file_path(team_file_name(team.team_id).c_str()));
    file << "team " << team.team_id;
    return static_cast<bool>(file);
}
int16_t import_stand_in(TEAM& team, const FOLDER& folder, std::string* why) {
    ++imports;
    const int16_t answer = folder.file_exists(team_file_name(team.team_id).c_str()) ? import_answer : int16_t{1};
    // A refusal gives its reason to whoever asks for one.
    if (answer != 0 && why != nullptr) *why = "record 3: an unknown player";
    return answer;
}
const TEAM_FILE_EXCHANGE stand_in_exchange{export_stand_in, import_stand_in};

class TeamFilesTest : public TeamTransactionsTest {
protected:
    void SetUp() override {
        TeamTransactionsTest::SetUp();
        // The saved games under the scratch folder, the exchange folder in the league's folder there.
        FOLDER saved;
        const std::string saved_path = std::string(aliases.temp.path()) + "/saved";
        std::filesystem::create_directories(saved_path);
        ASSERT_TRUE(saved.set_absolute_path(saved_path.c_str()));
        define_folder_macro("$SAVEDGAMES", saved);
        db.set_league_folder_name("exchange");
        ASSERT_TRUE(db.create_league_folders());
        folder = db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        ASSERT_NE(folder, nullptr);
        db.world->online_league_mode = 1;
        install_team_file_exchange(&stand_in_exchange);
        // The named places of the file chooser.
        for (const char* alias : {"$MYAPP", "$MYPREFDATA"}) {
            if (is_folder_macro_defined(alias)) continue;
            const std::string place_path = std::string(aliases.temp.path()) + "/" + (alias + 3);
            std::filesystem::create_directories(place_path);
            FOLDER place;
            ASSERT_TRUE(place.set_absolute_path(place_path.c_str()));
            define_folder_macro(alias, place);
        }
        import_answer = 0;
        imports = 0;
    }
    void TearDown() override {
        install_team_file_exchange(nullptr);
        current_app_settings().handle_team_files_after_import = 0;
        TeamTransactionsTest::TearDown();
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder->get_os_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void choose_file_item(const char* caption) {
        TEAM_PAGE& shown = open(head, TEAM_TAB_ROSTER);
        ASSERT_TRUE(choose_item(shown.file_menu, caption));
    }
    FOLDER* folder = nullptr;
};

TEST_F(TeamFilesTest, TeamFilesAreExportedAndHandledAfterImport) {
    // One file per team, whatever the number of exports.
    choose_file_item("Export Team");
    choose_file_item("Export Team");
    EXPECT_EQ(files(), std::vector<std::string>{"team_1.wexo"});
    EXPECT_EQ(newest_message().rfind("Team export successfully generated:\n", 0), 0u) << newest_message();
    // The long path of the scratch folder is shown with its inner folders left out.
    EXPECT_NE(newest_message().find("/.../"), std::string::npos) << newest_message();
    EXPECT_NE(newest_message().find("/team_1.wexo"), std::string::npos) << newest_message();
    wm_close_all_dialogs();

    struct CASE {
        int32_t setting;
        int16_t answer;
        const char* message;
        bool kept, renamed;
    };
    const CASE cases[] = {
        {0, 0, "Team imported successfully!", true, false},
        {1, 0, "Team imported successfully!", false, false},
        {2, 0, "Team imported successfully!", false, true},
        {1, 4, "Could not import team.", true, false},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(std::to_string(test.setting) + " " + std::to_string(test.answer));
        for (const std::string& name : files()) folder->delete_file(name.c_str());
        choose_file_item("Export Team");
        wm_close_all_dialogs();
        current_app_settings().handle_team_files_after_import = test.setting;
        import_answer = test.answer;
        choose_file_item("Import Team");
        EXPECT_EQ(newest_message(), test.message);
        wm_close_all_dialogs();
        const std::vector<std::string> left = files();
        EXPECT_EQ(folder->file_exists("team_1.wexo"), test.kept);
        EXPECT_EQ(left.size() == 1 && left[0].rfind("team_1.wexo.imported_", 0) == 0, test.renamed);
    }
    // A manager without rights over the club imports nothing.
    manager.team_id = rival->team_id;
    const int32_t before = imports;
    open(head, TEAM_TAB_ROSTER);
    report(nullptr, TEAM_EVENT_IMPORT_TEAM, 0);
    EXPECT_EQ(imports, before);
    EXPECT_EQ(newest_message(), "You are not allowed to control this team.");
}

// An upload that cannot log in says so, and its "Help" opens the help of a failed upload.
TEST_F(TeamFilesTest, AFailedUploadNamesItsErrorAndItsHelp) {
    db.world->team_file_transfer.host.assign("");
    db.world->team_file_transfer.user.assign("");
    choose_file_item("Export Team via FTP");
    EXPECT_EQ(newest_message().rfind("Could not upload file. Error -100: ", 0), 0u) << newest_message();
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_button(0).text, "Help");
    EXPECT_EQ(box->get_button(0).id, 30000081);
    wm_close_all_dialogs();
}

TEST_F(TeamFilesTest, TheStrategyFileStaysInTheFolderAndIsReadWhole) {
    db.world->online_league_mode = 0;  // the strategy tab's own "Import/Export" menu
    head->name = "../x";
    head->strategy[2][5].stealing = 3;
    head->strategy[3][8].shift_of = -2;
    TEAM_PAGE* shown = &open(head, TEAM_TAB_STRATEGY);
    ASSERT_TRUE(choose_item(shown->file_menu, "Export Strategy"));
    EXPECT_EQ(files(), std::vector<std::string>{"_._x Owls.str"});
    EXPECT_EQ(newest_message(), std::string("The strategy has been exported to the following file: ") +
                                    folder->get_file_path("_._x Owls.str"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder->get_os_path()).parent_path() / "x Owls.str"));
    wm_close_all_dialogs();

    // "Import Strategy from File" opens the file chooser on the exchange folder; its "Confirm" reads the chosen
    // file back whole into a cleared strategy.
    const auto import_through_chooser = [&](const char* name) {
        ASSERT_TRUE(choose_item(page()->file_menu, "Import Strategy from File"));
        frame(2);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->base_title, "Select a *.str file ...");
        EXPECT_STREQ(chooser->get_folder().get_path(), folder->get_path());
        chooser->file_name = name;
        report(chooser->button_of_kind(BUTTON_POSITIVE), TEAM_EVENT_IMPORT_STRATEGY_CONFIRM, 0);
        frame(2);
    };
    // The rebuilt tab shows what the file gave: no box says so.
    head->strategy[2][5].stealing = 0;
    head->strategy[3][8].shift_of = 0;
    import_through_chooser("_._x Owls.str");
    EXPECT_EQ(head->strategy[2][5].stealing, 3);
    EXPECT_EQ(head->strategy[3][8].shift_of, -2);
    EXPECT_EQ(dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level()), nullptr) << newest_message();
    wm_close_all_dialogs();

    // A damaged or missing file changes nothing, and no box is shown.
    const std::string path = folder->get_os_path("_._x Owls.str");
    const auto whole = static_cast<std::uintmax_t>(std::filesystem::file_size(path));
    struct DAMAGE {
        const char* what;
        std::uintmax_t size;  // the file cut to this size
        const char* name;
    };
    const DAMAGE damages[] = {
        {"cut short by one byte", whole - 1, "_._x Owls.str"},
        {"cut in half", whole / 2, "_._x Owls.str"},
        {"empty", 0, "_._x Owls.str"},
        {"missing", 0, "no such file.str"},
    };
    for (const DAMAGE& damage : damages) {
        std::filesystem::resize_file(path, damage.size);
        head->strategy[2][5].stealing = 1;
        import_through_chooser(damage.name);
        EXPECT_EQ(head->strategy[2][5].stealing, 1) << damage.what;
        EXPECT_EQ(head->strategy[3][8].shift_of, -2) << damage.what;
        EXPECT_EQ(dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level()), nullptr)
            << damage.what << ": " << newest_message();
        wm_close_all_dialogs();
    }
}

}  // namespace
