// The game setup page's "Functions" tab and the league functions its buttons and menus send: what the tab
// offers for a league and its state, the questions asked first, the world after each function, refused input
// and failed saves, and the functions that are not part of the program yet.
#include <filesystem>
#include <fstream>

#include "shipped_face_pictures.h"
#include "dialogs/league_color_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "framework/dialog_base.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "reports/exchange/stats_text_files.h"
#include "game_setup_fixture.h"
#include "database/data_file_header.h"
#include "database/text_logs.h"
#include "faces/face_generator.h"
#include "model/person/face_random.h"
#include "model/staff/human_manager.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "model/league/draft.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "model/team/team_exchange_files.h"
#include "model/team/team_identity.h"
#include "reports/report_sets.h"
#include "model/league/league_records.h"
#include "model/world/nation.h"

namespace game_setup_test {
namespace {

class GameSetupFunctions : public GAME_SETUP_TEST {
protected:
    GAME_SETUP_PAGE* functions(LEAGUE& league) { return open(league.league_id, SETUP_TAB_LEAGUE); }

    // The tab's button with the caption in any of its three columns, or null.
    static WM_BUTTON* tab_button(const std::string& caption) {
        GAME_SETUP_PAGE* shown = page();
        if (shown == nullptr) return nullptr;
        for (WM_GRID* grid : {shown->left_grid, shown->right_grid, shown->third_grid}) {
            if (grid == nullptr) continue;
            for (const WM_GRID_ROW* row : grid->rows)
                for (WM_SCREEN_OBJECT* cell : row->cells)
                    if (auto* b = dynamic_cast<WM_BUTTON*>(cell); b != nullptr && caption == b->get_text()) return b;
        }
        return nullptr;
    }
    // Sends a command as the tab's buttons and the bottom bar's menus do; the page's answer.
    int32_t send(int32_t code) {
        WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
        const int32_t result = page()->handle_page(&sender, code, code);
        frame(2);
        return result;
    }
    // The positive button of the newest box (a question's OK), clicked.
    void answer_ok() {
        auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        WM_BUTTON* ok = nullptr;
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_POSITIVE) ok = dialog->get_button(i).button;
        ASSERT_NE(ok, nullptr);
        click(*ok);
        frame(2);
    }
    // The cancelling button of the newest dialog, clicked.
    void answer_cancel() {
        auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        WM_BUTTON* cancel = nullptr;
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_CANCEL || dialog->get_button(i).kind == BUTTON_NEGATIVE)
                cancel = dialog->get_button(i).button;
        ASSERT_NE(cancel, nullptr);
        click(*cancel);
        frame(2);
    }
    void type_in_box(const std::string& text) {
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        dialog->get_field()->set_text(text.c_str());
        dialog->get_field()->fire_callback();
        frame();
    }
    std::vector<TEAM*> top_teams(const LEAGUE& league) {
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < database().teams.get_count(); ++i) {
            TEAM* team = database().teams.get_as<TEAM>(i);
            if (team != nullptr && team->league_id == league.league_id && team->allstar_team == 0) out.push_back(team);
        }
        return out;
    }
    fs::path league_folder() { return fs::path(database().get_league_folder()->get_path()); }
};

TEST_F(GameSetupFunctions, TheTabFollowsTheLeagueAndItsState) {
    // Preseason, offseason and the season: expansion, inaugural draft and structure editor.
    const struct {
        uint8_t state;
        bool expand, draft, structure;
    } states[] = {{0, true, true, true}, {4, true, false, true}, {2, false, false, false}};
    for (const auto& each : states) {
        SCOPED_TRACE(each.state);
        major().league_state = each.state;
        functions(major());
        ASSERT_NE(tab_button("Expand League & Expansion Draft"), nullptr);
        EXPECT_EQ(tab_button("Expand League & Expansion Draft")->enabled != 0, each.expand);
        EXPECT_EQ(tab_button("Release all players & schedule inaugural draft")->enabled != 0, each.draft);
        EXPECT_EQ(tab_button("Edit League Structure")->enabled != 0, each.structure);
    }
    // A historical league that expands by itself keeps the wizard closed even in the offseason.
    major().league_state = 4;
    major().historical_league = 1;
    major().auto_expand_league = 1;
    functions(major());
    EXPECT_EQ(tab_button("Expand League & Expansion Draft")->enabled, 0);
    major().historical_league = 0;
    major().auto_expand_league = 0;

    EXPECT_NE(tab_button(std::string("Erase ") + major().name.c_str() + " career stats of all players"), nullptr);
    EXPECT_EQ(rows_of(page()->third_grid).front(), major().rules_financials != 0 ? "Financial Functions"
                                                                                   : "Import / Export Functions");
    // A minor league: no expansion, no inaugural draft, no financial section; "Editors" follows the delete text.
    functions(minor());
    EXPECT_EQ(tab_button("Expand League & Expansion Draft"), nullptr);
    EXPECT_EQ(tab_button("Release all players & schedule inaugural draft"), nullptr);
    EXPECT_EQ(rows_of(page()->third_grid).front(), "Import / Export Functions");
    const std::vector<std::string> left = rows_of(page()->left_grid);
    ASSERT_GE(left.size(), 4u);
    EXPECT_EQ(left[1], "Delete this League");
    EXPECT_EQ(left[3], "Editors");
    // A button sends its code through the toolkit's input: the delete question opens.
    click(*tab_button("Delete this League"));
    frame(2);
    EXPECT_EQ(newest_message(), "ARE YOU SURE?\nThis will delete the league, its teams and release all their players.");
}

TEST_F(GameSetupFunctions, InauguralDraftRoundsFollowTheOrganisations) {
    major().rules_active_roster_limit = 25;
    major().league_state = 0;
    const struct {
        int32_t affiliates;
        int32_t rounds;
    } cases[] = {{0, 45}, {4, 125}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.affiliates);
        for (TEAM* team : top_teams(major())) {
            for (int32_t& slot : team->affiliates) slot = 0;
            for (int32_t k = 0; k < each.affiliates; ++k) team->affiliates[k] = 9000 + k;
        }
        world().delete_league_events(major().league_id, 1);
        functions(major());
        EXPECT_EQ(send(5028), 0);
        EXPECT_EQ(newest_message(),
                  "ARE YOU SURE?\nThis will reset all rosters, turn all players to free agents and schedule the "
                  "inaugural draft!");
        answer_ok();
        EXPECT_EQ(newest_message(),
                  "Operation complete! The draft takes place today and is available now in the league menu!");
        EXPECT_EQ(major().draft.rounds, each.rounds);
        EXPECT_EQ(major().draft.draft_type, DRAFT_INAUGURAL);
        EXPECT_EQ(major().show_draft_pool, 1);
        const LEAGUE_EVENT* event = world().find_league_event(major().league_id, 1);
        ASSERT_NE(event, nullptr);
        EXPECT_TRUE(event->start_date.is_same_day(world().current_date));
        EXPECT_EQ(std::string(event->name.c_str()), std::string(major().abbr.c_str()) + " Inaugural Draft");
        // The organisations' players went into the pool.
        for (TEAM* team : top_teams(major())) EXPECT_EQ(team->get_active_roster_count(), 0);
        wm_close_all_dialogs();
    }
    // With the draft still to come the expansion wizard is refused.
    world().find_league_event(major().league_id, 1)->start_date.add_days(1);
    EXPECT_EQ(send(5039), 0);
    EXPECT_EQ(newest_message(), "Cannot expand the league before the inaugural draft is held!");
}

TEST_F(GameSetupFunctions, TeamControlAsksFirstAndReachesEveryLeague) {
    HUMAN_MANAGER* me = database().current_human_manager;
    ASSERT_NE(me, nullptr);
    ASSERT_NE(me->team_id, 0);
    functions(major());
    // The world-wide return to the computer asks first and names its reach; cancelled, nothing changes.
    EXPECT_EQ(send(5032), 0);
    EXPECT_NE(newest_message().find("every league of the world"), std::string::npos);
    wm_close_all_dialogs();
    EXPECT_NE(me->team_id, 0);

    // Taking every club of the league.
    send(5030);
    answer_ok();
    EXPECT_EQ(newest_message(), "Operation complete! You now control every team in this league!");
    for (TEAM* team : top_teams(major())) {
        EXPECT_EQ(team->human_team, 1);
        EXPECT_EQ(team->human_id, me->id);
    }
    wm_close_all_dialogs();
    for (TEAM* team : top_teams(minor())) team->human_team = 1;
    send(5032);
    answer_ok();
    EXPECT_EQ(newest_message(), "Operation complete! All teams in this league are now computer-controlled again!");
    for (LEAGUE* league : {&major(), &minor()})
        for (TEAM* team : top_teams(*league)) {
            EXPECT_EQ(team->human_team, 0);
            EXPECT_EQ(team->human_id, 0);
        }
    EXPECT_EQ(me->team_id, 0);

    // The computer's roster switches of the league and its affiliates.
    wm_close_all_dialogs();
    send(5022);
    EXPECT_EQ(newest_message(), "Operation complete! No teams in this league allow any AI roster moves.");
    for (TEAM* team : top_teams(major())) EXPECT_EQ(team->prevent_any_moves, 1);
    for (TEAM* team : top_teams(minor())) team->prevent_any_moves = 1;
    send(5023);
    for (LEAGUE* league : {&major(), &minor()})
        for (TEAM* team : top_teams(*league)) {
            if (league == &major() || team->parent_team_id != 0) {
                EXPECT_EQ(team->prevent_any_moves, 0);
            }
        }
}

TEST_F(GameSetupFunctions, ErasingAndRandomisingFunctions) {
    functions(major());
    PLAYER* veteran = nullptr;
    for (int32_t i = 0; i < database().players.get_count() && veteran == nullptr; ++i) {
        PLAYER* p = database().players.get_as<PLAYER>(i);
        if (p != nullptr && p->retired == 0 && p->team_id != 0) veteran = p;
    }
    ASSERT_NE(veteran, nullptr);
    veteran->mlb_service_years = 4;
    veteran->options_used = 2;
    veteran->experience = 300;
    send(5018);
    answer_ok();
    EXPECT_EQ(veteran->mlb_service_years, 0);
    EXPECT_EQ(veteran->options_used, 0);
    EXPECT_EQ(veteran->experience, 0);
    wm_close_all_dialogs();

    // The randomising functions rebuild the page; "Randomize Player Names" draws every player's names anew.
    EXPECT_EQ(send(505), 5);
    EXPECT_EQ(send(506), 5);
    std::vector<std::string> names;
    for (int32_t i = 0; i < database().players.get_count(); ++i)
        names.push_back(database().players.get_as<PLAYER>(i)->get_full_name(false).c_str());
    EXPECT_EQ(send(5015), 5);
    int32_t renamed = 0;
    for (int32_t i = 0; i < database().players.get_count(); ++i) {
        const PLAYER* player = database().players.get_as<PLAYER>(i);
        renamed += names[static_cast<size_t>(i)] != player->get_full_name(false).c_str() ? 1 : 0;
        EXPECT_EQ(player->team_changed, 1);
    }
    EXPECT_GT(renamed, database().players.get_count() / 2);

    // The history: draft facts, statistics lines and the history log go; the world is saved.
    veteran->draft_year = 2005;
    veteran->draft_round = 3;
    veteran->draft_pick = 17;
    auto* line = new BASIC_BATTING_STATS;
    line->league_id = major().league_id;
    veteran->lists_part().season_batting_lines.add(line);
    ASSERT_TRUE(write_player_history_file(veteran->id, "Drafted in 2005"));
    const ZIRK_STRING before = read_player_history_file(veteran->id);
    ASSERT_NE(std::string(before.c_str()), "");
    major().histories.add(new LEAGUE_HISTORY(&major()));
    major().add_accomplishment(8, veteran->id, veteran->team_id, 2009, 0, 0, 0, 0, 0);  // a 20-win season
    major().add_evolution_entry("The league grew by two clubs.", 1, 2);
    send(5037);
    EXPECT_EQ(newest_message(),
              "ARE YOU SURE?\nThis will erase the entire history of all leagues/teams/players of the game!");
    answer_ok();
    EXPECT_EQ(newest_message(), "Operation complete!");
    EXPECT_EQ(veteran->draft_year, 0);
    EXPECT_EQ(veteran->draft_round, 0);
    EXPECT_EQ(veteran->draft_pick, 0);
    EXPECT_EQ(veteran->lists().season_batting_lines.get_count(), 0);
    EXPECT_EQ(std::string(read_player_history_file(veteran->id).c_str()), "");
    for (TEAM* team : top_teams(major())) EXPECT_EQ(team->histories().get_count(), 0);
    EXPECT_EQ(major().histories.get_count(), 0);
    EXPECT_EQ(major().accomplishments.get_count(), 0);
    EXPECT_EQ(major().history_notes.get_count(), 0);
}

TEST_F(GameSetupFunctions, AFailedSaveIsToldNotReportedAsDone) {
    functions(major());
    ASSERT_TRUE(database().save_database(false));
    // A folder where the world's file belongs: the save cannot write it (whoever runs the test).
    const fs::path world_file = league_folder() / "world.dat";
    ASSERT_TRUE(fs::exists(world_file));
    fs::remove(world_file);
    fs::create_directory(world_file);
    for (const int32_t code : {5033, 5035}) {
        SCOPED_TRACE(code);
        send(code);
        answer_ok();
        EXPECT_EQ(newest_title(), "Error!");
        EXPECT_NE(newest_message(), "Operation complete!");
        wm_close_all_dialogs();
    }
    fs::remove(world_file);
}

TEST_F(GameSetupFunctions, DeletingLeaguesAndSavingTemplates) {
    functions(minor());
    send(5);
    EXPECT_EQ(newest_title(), "Question");
    // The question's OK: the bars follow the league that is now current.
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER}) wm_area(index)->refresh_requested = 0;
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->handle_page(nullptr, 30, 0), 4);
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER}) EXPECT_NE(wm_area(index)->refresh_requested, 0) << index;
    wm_close_all_dialogs();
    frame(2);
    EXPECT_EQ(minor().deleted, 1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->league_id, major().league_id);
    wm_close_all_dialogs();
    functions(major());
    send(5);
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(newest_message(), "Cannot delete the only league!");
    EXPECT_EQ(major().deleted, 0);
    wm_close_all_dialogs();

    // A template is saved once; the same name again is refused.
    for (const char* expected : {"Saved template successfully!", "Could not save template! File already exists?"}) {
        send(SETUP_EVENT_SAVE_TEMPLATE);
        EXPECT_EQ(newest_title(), "Enter Template Name (i.e. \"my_template\")");
        type_in_box("my_template");
        answer_ok();
        EXPECT_EQ(newest_message(), expected);
        wm_close_all_dialogs();
    }
}

TEST_F(GameSetupFunctions, RosterExportWritesOnlyInsideTheLeaguesFolder) {
    functions(major());
    const fs::path folder = league_folder() / "import_export";
    const struct {
        const char* name;
        bool written;
    } cases[] = {{"../outside.txt", false}, {"/tmp/fenwold_outside_rosters.txt", false}, {"sub/x.txt", false},
                 {"plain_rosters.txt", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        send(4019);
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        type_in_box(each.name);
        answer_ok();
        if (each.written) {
            EXPECT_NE(newest_message().find("Export COMPLETED"), std::string::npos);
            EXPECT_TRUE(fs::exists(folder / each.name));
        } else {
            EXPECT_EQ(newest_title(), "Error!");
        }
        wm_close_all_dialogs();
    }
    EXPECT_FALSE(fs::exists(league_folder() / "outside.txt"));
    EXPECT_FALSE(fs::exists("/tmp/fenwold_outside_rosters.txt"));
    // The box proposes the last name used.
    send(4019);
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->get_field()->get_text()), "plain_rosters.txt");
}

// "Import Rosters" chooses the roster file with the file chooser, starting in the league's exchange folder, and
// reads the rosters back; a file that cannot be read changes nothing and says so.
TEST_F(GameSetupFunctions, RosterImportReadsTheChosenFileBack) {
    functions(major());
    const fs::path folder = league_folder() / "import_export";
    send(4019);
    type_in_box("rosters.txt");
    answer_ok();
    wm_close_all_dialogs();
    ASSERT_TRUE(fs::exists(folder / "rosters.txt"));
    PLAYER* moved = nullptr;
    for (int32_t i = 0; i < database().players.get_count() && moved == nullptr; ++i)
        if (auto* p = database().players.get_as<PLAYER>(i); p != nullptr && p->deleted == 0 && p->team_id > 0) moved = p;
    ASSERT_NE(moved, nullptr);
    const int32_t height = moved->height;
    const auto import_file = [&](const char* name) {
        EXPECT_EQ(send(4016), 0);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->base_title, "Select the comma-delimited roster file...");
        EXPECT_STREQ(chooser->get_folder().get_path(), database().get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path());
        chooser->file_name = name;
        EXPECT_EQ(page()->handle_page(chooser->button_of_kind(BUTTON_POSITIVE), 4017, 0), 4);
        frame(2);
    };
    moved->height = height + 3;
    {
        // The import asks first, naming what the file changes.
        test_support::RECORDING_UI ui;
        ui.questions_answered = {true};
        UI_SERVICES& shown = ui_services();
        install_ui_services(&ui);
        import_file("rosters.txt");
        install_ui_services(&shown);
        EXPECT_EQ(ui.questions, std::vector<std::string>{"The file changes 1 player: " +
                                                         std::string(moved->get_full_name(false).c_str()) +
                                                         " (Height (cm)). Import?"});
    }
    EXPECT_EQ(newest_message(), "Import COMPLETE!");
    EXPECT_EQ(moved->height, height);
    wm_close_all_dialogs();
    // A file that is not there, or not a whole roster file.
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } damages[] = {
        {"missing", "no_such_rosters.txt", ""},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        if (std::string(damage.what) != "missing") {
            ASSERT_TRUE(test_support::write_file((folder / damage.name).string(), damage.bytes));
        }
        moved->height = height + 3;
        import_file(damage.name);
        EXPECT_EQ(newest_message().rfind("ERROR: ", 0), 0u) << newest_message();
        EXPECT_EQ(moved->height, height + 3);
        wm_close_all_dialogs();
    }
}

// The buttons of the world's tabs each reach their function: the re-imports ask first and read the tables of
// the custom data's "database" folder again.
TEST_F(GameSetupFunctions, TheReImportButtonsAskAndReadTheTablesAgain) {
    FOLDER custom("$MYCUSTDATA");
    const fs::path database_folder = fs::path(custom.get_os_path()) / "database";
    fs::create_directories(database_folder);
    fs::copy_file(fs::path(test_support::source_folder()) / "data/database/injuries.txt", database_folder / "injuries.txt",
                  fs::copy_options::overwrite_existing);
    open(major().league_id, SETUP_TAB_GLOBAL);
    WM_BUTTON* injuries = tab_button("Re-Import Injury Database");
    ASSERT_NE(injuries, nullptr);
    click(*injuries);
    frame(2);
    EXPECT_EQ(newest_message(), "ARE YOU SURE?\nThis will re-import the complete injury database.");
    answer_ok();
    EXPECT_EQ(newest_message(), "Re-import done!");
    EXPECT_GT(database().injuries.get_count(), 0);
    wm_close_all_dialogs();
    fs::remove(database_folder / "injuries.txt");
    click(*tab_button("Re-Import Injury Database"));
    frame(2);
    answer_ok();
    EXPECT_EQ(newest_message(), "Could not re-import the injuries file!");
    wm_close_all_dialogs();
    WM_BUTTON* names = tab_button("Re-Import Name & Ethnicity Database");
    ASSERT_NE(names, nullptr);
    click(*names);
    frame(2);
    EXPECT_EQ(newest_message(), "ARE YOU SURE?\nThis will re-import the complete name & ethnicity database.");
    answer_cancel();
    wm_close_all_dialogs();
}

// "Import HALVEX history" (the Functions tab's button, or "Import HALVEX Fenwold Baseball 6 history" of the Import/Export
// menu) chooses the Master.csv of the converted files with the file chooser and imports their
// history into the league.
TEST_F(GameSetupFunctions, ImportHalvexHistoryImportsTheChosenFolder) {
    functions(major());
    const fs::path folder = league_folder() / "halvex_converted";
    fs::create_directories(folder);
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream out(folder / name, std::ios::binary);
        out << text;
    };
    const struct {
        const char* typed;
        const char* answer;
    } cases[] = {{"missing files", "Could not load database!"}, {"written", "Import Complete!"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        if (std::string(each.typed) == "written") {
            write("Master.csv", "1,histor01,,,1900,3,4,USA,,,,,,,,,Hiram,Historic,,,,180,70,L,L\n");
            for (const char* name : {"Batting.csv", "Pitching.csv", "Fielding.csv", "Allstar.csv", "AwardsPlayers.csv",
                                     "HallOfFame.csv"})
                write(name, "");
        }
        // The tab's button the first time, the Import/Export menu's item the second.
        if (std::string(each.typed) != "written") {
            ASSERT_NE(tab_button("Import HALVEX history"), nullptr);
            EXPECT_EQ(send(5108), 0);
        } else {
            ASSERT_NE(page()->files_menu, nullptr);
            WM_BUTTON* item = menu_item(*page()->files_menu, "Import HALVEX Fenwold Baseball 6 history");
            ASSERT_NE(item, nullptr);
            item->fire_callback();
            frame(2);
        }
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->base_title, "Select the Master.csv from the HALVEX converted files...");
        // The league's folder at first, then the folder the last import came from.
        const bool first = std::string(each.typed) != "written";
        EXPECT_EQ(fs::path(chooser->get_folder().get_path()), first ? league_folder() : folder);
        chooser->current_folder = test_support::folder_at(folder.string());
        chooser->file_name = "Master.csv";
        EXPECT_EQ(page()->handle_page(chooser->button_of_kind(BUTTON_POSITIVE), 5109, 0), 4);
        frame(2);
        EXPECT_EQ(newest_message(), each.answer);
        wm_close_all_dialogs();
    }
    const PLAYER* imported = database().find_player_by_historical_id(ZIRK_STRING("histor01"));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->retired, 1);
    EXPECT_EQ(imported->date_of_birth.year, 1900);
}

// "Update Baseball Cards" counts every person's card files of the years before the current one.
TEST_F(GameSetupFunctions, UpdateBaseballCardsCountsTheCardFilesAgain) {
    functions(major());
    clear_bb_card_counts();
    PLAYER* player = nullptr;
    for (int32_t i = 0; i < database().players.get_count() && player == nullptr; ++i)
        if (auto* p = database().players.get_as<PLAYER>(i); p != nullptr && p->deleted == 0) player = p;
    ASSERT_NE(player, nullptr);
    FOLDER* cards = database().get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS);
    ASSERT_NE(cards, nullptr);
    const int32_t year = database().world->current_date.year;
    for (const int32_t card_year : {year - 2, year - 1, year})
        std::ofstream(cards->get_os_path(bb_card_file_name(*player, card_year, "All-Star").c_str())) << "x";
    EXPECT_EQ(send(5112), 0);
    EXPECT_EQ(get_bb_card_count(0, player->id), 2);
    clear_bb_card_counts();
}

// The graphics menu's "Edit League Colors & Logo" opens the dialog on the chosen league.
TEST_F(GameSetupFunctions, TheLeagueColoursItemOpensItsDialog) {
    functions(major());
    // The menu item reports to the page's call-back.
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(&sender, reinterpret_cast<intptr_t>(page()), 90134), 0);
    frame(2);
    auto* dialog = dynamic_cast<LEAGUE_COLOR_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr) << newest_title() << ": " << newest_message();
    ASSERT_NE(dialog->league, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "League Colors & Logo");
    wm_close_all_dialogs();
}

// Functions whose machinery is not part of the program yet say so and leave the saved world as it was.
// With face pictures a picture function runs its pass under the progress dialog once the question is
// answered: the human managers' update draws the manager's face.
TEST_F(GameSetupFunctions, APictureFunctionRunsItsPassUnderTheProgressDialog) {
    const test_support::SHIPPED_FACE_PICTURES faces;
    ASSERT_TRUE(faces.started()) << faces.message();
    face_random_source().seed(13);
    HUMAN_MANAGER* manager = database().current_human_manager;
    ASSERT_NE(manager, nullptr);
    functions(major());
    test_support::RECORDING_UI recording;
    UI_SERVICES& shown = ui_services();
    install_ui_services(&recording);
    send(5059);
    EXPECT_EQ(newest_message().rfind("ARE YOU SURE?\n", 0), 0u);
    EXPECT_TRUE(recording.dialogs.empty()) << "nothing before the answer";
    answer_ok();
    install_ui_services(&shown);
    EXPECT_EQ(recording.dialogs, (std::vector<std::string>{"Please wait...|Preparing human managers|0",
                                                           "Please wait... (Hit ESC to cancel)|Updating / generating human managers pictures|0"}));
    EXPECT_EQ(recording.closed, 2);
    ASSERT_NE(manager->face, nullptr);
    EXPECT_TRUE(database().get_images_folder()->file_exists(manager->get_picture_file_name(true).c_str()));
    wm_close_all_dialogs();
}

// The picture functions ask first and, without face pictures, draw nothing; the dump profiles' editors cancel:
// the saved world stays as it was.
TEST_F(GameSetupFunctions, PictureFunctionsAndProfileEditorsLeaveTheSavedWorldAsItWas) {
    functions(major());
    ASSERT_TRUE(database().save_database(false));
    const fs::path world_file = league_folder() / "world.dat";
    // The records behind the file's header (the header holds the clock of the save and its check sum).
    const auto bytes = [&]() {
        std::ifstream in(world_file, std::ios::binary);
        const std::string all(std::istreambuf_iterator<char>(in), {});
        return all.substr(std::min<size_t>(all.size(), 1 + DAT_FILE_HEADER_SIZE));
    };
    const std::string before = bytes();
    // Questions first: the league's and the world's picture functions run their passes (here without face
    // pictures, so nothing is drawn).
    for (const int32_t code : {5079, 5086, 5078, 5076, 5088, 5074, 5077, 5090, 5075, 5063, 5054}) {
        SCOPED_TRACE(code);
        send(code);
        EXPECT_EQ(newest_message().rfind("ARE YOU SURE?\n", 0), 0u);
        answer_ok();
        wm_close_all_dialogs();
        ASSERT_TRUE(database().save_database(false));
    }
    // The dump profiles open their editor; "Cancel" leaves the profile as it was written.
    const fs::path settings = fs::path(database().get_folder(LEAGUE_FOLDER_SETTINGS)->get_path());
    for (const auto& [code, profile] : {std::pair{5046, "db_dump_standard_access"}, std::pair{5048, "db_dump_standard_mysql"},
                                        std::pair{5050, "db_dump_standard_csv"}, std::pair{4036, "db_yearly_dump_csv"}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(send(code), 0);
        EXPECT_EQ(newest_title(), std::string("Edit Profile '") + profile + "'");
        const std::string written = test_support::read_file((settings / (std::string(profile) + ".cfg")).string());
        EXPECT_FALSE(written.empty());
        answer_cancel();
        EXPECT_EQ(test_support::read_file((settings / (std::string(profile) + ".cfg")).string()), written);
        wm_close_all_dialogs();
    }
    ASSERT_TRUE(database().save_database(false));
    EXPECT_EQ(bytes(), before);
}

// The statistics files (after the question) and the league structure file, each with the text of its outcome.
TEST_F(GameSetupFunctions, StatisticsFilesAndTheLeagueStructureAreWrittenAndTheStatisticsReadBack) {
    functions(major());
    const fs::path folder = league_folder() / "import_export";
    send(4023);
    EXPECT_EQ(newest_message().rfind("ARE YOU SURE?\nThis will export all career batting", 0), 0u);
    answer_ok();
    EXPECT_EQ(newest_message().rfind("Export COMPLETED to path:\n ", 0), 0u);
    EXPECT_TRUE(fs::exists(folder / "player_batting_stats.txt"));
    wm_close_all_dialogs();
    send(4021);
    answer_ok();
    // The world has played no game: its files hold no line of statistics, and the import says so.
    EXPECT_EQ(newest_message(), STATS_IMPORT_NOTHING_READ);
    wm_close_all_dialogs();
    EXPECT_EQ(send(4025), 0);
    EXPECT_EQ(newest_message(), "The league structure has been written to the file '" +
                                    std::string(database().get_league_folder_name().c_str()) +
                                    "/import_export/league_structure.xml'");
    EXPECT_TRUE(fs::exists(folder / "league_structure.xml"));
    wm_close_all_dialogs();
    // A file that cannot be written (a folder stands in its place) is told.
    fs::remove(folder / "league_structure.xml");
    fs::create_directories(folder / "league_structure.xml" / "kept");
    EXPECT_EQ(send(4025), 0);
    EXPECT_EQ(newest_message(), "Could not write the league structure!");
    EXPECT_EQ(newest_title(), "Error");
    fs::remove_all(folder / "league_structure.xml");
    wm_close_all_dialogs();
    // The strategy tab's "Restore Defaults" asks first.
    send(3068);
    EXPECT_EQ(newest_message(), "ARE YOU SURE?\nThis will set the league totals & modifiers to the default values.");
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

// The team file import of the test: every club's file fails, or every one is read.
int16_t failing_import(TEAM&, const FOLDER&, std::string*) { return 1; }
int16_t reading_import(TEAM&, const FOLDER&, std::string*) { return 0; }

TEST_F(GameSetupFunctions, OnlineModeThePasswordAndTheFileExchange) {
    HUMAN_MANAGER* me = database().current_human_manager;
    ASSERT_NE(me, nullptr);
    me->set_commissioner_rights(false);
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_ONLINE);
    ASSERT_NE(shown, nullptr);
    // Online mode makes the manager a commissioner; switching it off leaves his rights.
    ASSERT_NE(wm_area(WM_AREA_UPPER), nullptr);
    wm_area(WM_AREA_UPPER)->refresh_requested = 0;
    wm_area(WM_AREA_LOWER)->refresh_requested = 0;
    WM_CHECK_BOX& online = *control<WM_CHECK_BOX>(4055);
    online.set_checked(true);
    online.fire_callback();
    // Every screen area is built again at the next frame, so the upper bar's game menu lists the online
    // league's commands.
    EXPECT_EQ(wm_area(WM_AREA_UPPER)->refresh_requested, 1);
    EXPECT_EQ(wm_area(WM_AREA_LOWER)->refresh_requested, 1);
    frame(2);
    EXPECT_EQ(world().online_league_mode, 1);
    EXPECT_TRUE(me->is_commissioner());
    tick(*control<WM_CHECK_BOX>(4055), false);
    EXPECT_EQ(world().online_league_mode, 0);
    EXPECT_TRUE(me->is_commissioner());

    // Without a password "Set Commish Password" asks for a new one at once.
    world().online_league_mode = 1;
    open(major().league_id, SETUP_TAB_ONLINE);
    ASSERT_NE(control<WM_BUTTON>(5013), nullptr);
    click(*control<WM_BUTTON>(5013));
    frame(2);
    EXPECT_EQ(newest_title(), "Enter new Commish Password");
    type_in_box("secret");
    answer_ok();
    EXPECT_TRUE(world().password.is_set());
    EXPECT_EQ(world().password.password_given, 1);
    // With one set, the old one first; a wrong one leaves the gate closed and the page empty.
    click(*control<WM_BUTTON>(5013));
    frame(2);
    EXPECT_EQ(newest_title(), "Enter old Commish Password");
    type_in_box("wrong");
    answer_ok();
    EXPECT_EQ(newest_message(), "Wrong Commish Password entered!");
    EXPECT_EQ(world().password.password_given, 0);
    page()->request_refresh();
    frame(3);
    EXPECT_EQ(page()->frame, nullptr);
    ASSERT_TRUE(world().password.check_password("secret"));
    wm_close_all_dialogs();

    // The FTP settings the download needs: the host is named first, then the user, then the port.
    open(major().league_id, SETUP_TAB_ONLINE);
    TRANSFER_SETTINGS& ftp = world().team_file_transfer;
    const struct {
        const char* host;
        const char* user;
        int32_t port;
        const char* start;
    } settings[] = {{"", "", 21, "Please enter a host name first."},
                    {"ftp.example", "", 21, "Please enter the FTP user name first."},
                    {"ftp.example", "gm", 0, "Please enter a valid FTP port first."}};
    for (const auto& each : settings) {
        SCOPED_TRACE(each.start);
        ftp.host = each.host;
        ftp.user = each.user;
        ftp.port = each.port;
        click(*control<WM_BUTTON>(533));
        frame(2);
        EXPECT_EQ(newest_title(), "Cannot start FTP download");
        EXPECT_EQ(newest_message().rfind(each.start, 0), 0u);
        wm_close_all_dialogs();
    }

    // The team files of the import_export folder: the clubs whose file failed are named, affiliates not.
    TEAM_FILE_EXCHANGE failing;
    failing.import_team_file = failing_import;
    install_team_file_exchange(&failing);
    click(*control<WM_BUTTON>(534));
    frame(2);
    const std::string message = newest_message();
    EXPECT_EQ(message.rfind("The following teams did not import: ", 0), 0u);
    for (int32_t i = 0; i < database().teams.get_count(); ++i) {
        const TEAM* team = database().teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
        const std::string name = std::string(team->name.c_str()) + " " + team->nickname.c_str();
        if (team->parent_team_id != 0) {
            EXPECT_EQ(message.find(name + ","), std::string::npos) << name;
        }
    }
    wm_close_all_dialogs();
    TEAM_FILE_EXCHANGE reading;
    reading.import_team_file = reading_import;
    install_team_file_exchange(&reading);
    click(*control<WM_BUTTON>(534));
    frame(2);
    EXPECT_EQ(newest_message(), "All teams have been imported!");
    install_team_file_exchange(nullptr);
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

TEST_F(GameSetupFunctions, DumpsPassThePasswordGateAndProfilesAreMade) {
    const fs::path settings = fs::path(database().get_folder(LEAGUE_FOLDER_SETTINGS)->get_path());
    functions(major());
    // Outside online league mode the dump runs at once: the CSV files go into "import_export/database_dump".
    const fs::path dumps = fs::path(database().get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) / "database_dump";
    EXPECT_EQ(send(5042), 0);
    EXPECT_TRUE(fs::exists(dumps / "players.csv"));
    EXPECT_TRUE(fs::exists(dumps / "team_history_financials.csv"));
    wm_close_all_dialogs();
    // Online, with the password not given: the gate asks first; a wrong one runs nothing.
    world().online_league_mode = 1;
    ASSERT_TRUE(world().password.set_password("secret"));
    world().password.password_given = 0;
    EXPECT_EQ(send(5042), 0);
    EXPECT_EQ(newest_title(), "Enter Commish Password");
    type_in_box("wrong");
    answer_ok();
    EXPECT_EQ(newest_message(), "Wrong Commish Password entered!");
    wm_close_all_dialogs();
    // "Configure SQL dump for MySQL" with the right one: its profile is made before the editor would open.
    ASSERT_FALSE(fs::exists(settings / "db_dump_standard_mysql.cfg"));
    EXPECT_EQ(send(5048), 0);
    type_in_box("secret");
    answer_ok();
    EXPECT_EQ(newest_title(), "Edit Profile 'db_dump_standard_mysql'");
    EXPECT_TRUE(fs::exists(settings / "db_dump_standard_mysql.cfg"));
    EXPECT_EQ(world().password.password_given, 1);
    wm_close_all_dialogs();

    // The first "Edit Profile" of the monthly CSV dump makes its profile in "settings"; a profile that is
    // there stays as it was.
    open(major().league_id, SETUP_TAB_ALMANAC);
    ASSERT_FALSE(fs::exists(settings / "db_monthly_dump_csv.cfg"));
    WM_BUTTON* edit = control<WM_BUTTON>(4027);
    ASSERT_NE(edit, nullptr);
    click(*edit);
    frame(2);
    ASSERT_TRUE(fs::exists(settings / "db_monthly_dump_csv.cfg"));
    {
        std::ofstream(settings / "db_monthly_dump_csv.cfg") << "0\t1\tReplace accents\n";
    }
    wm_close_all_dialogs();
    click(*control<WM_BUTTON>(4027));
    frame(2);
    std::ifstream kept(settings / "db_monthly_dump_csv.cfg");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "0\t1\tReplace accents\n");
}

TEST_F(GameSetupFunctions, TheCompleteAlmanacLeavesTheHistoryOff) {
    open(major().league_id, SETUP_TAB_ALMANAC);
    WM_BUTTON* load = control<WM_BUTTON>(548);
    ASSERT_NE(load, nullptr);
    click(*load);
    frame(2);
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("reports_set_season_almanac"));
    ASSERT_FALSE(set.entries.empty());
    for (const REPORTS_SET_LEAGUE& entry : set.entries) {
        EXPECT_EQ(entry.flags[7], 0);
        EXPECT_EQ(entry.flags[1], 1);
        EXPECT_EQ(entry.flags[3], 1);
    }
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

// The "Templates" menu's items answer: the world saved as a template under the typed name, never over one of
// the same name; and the dialog that adds a template to the world.
TEST_F(GameSetupFunctions, TheTemplatesMenuSavesTheWorldAndOpensTheTemplates) {
    ASSERT_NE(functions(major())->templates_menu, nullptr);
    // The menu opened and its item clicked.
    const auto choose = [&](const char* caption) {
        click(*page()->templates_menu);
        WM_BUTTON* item = menu_item(*page()->templates_menu, caption);
        ASSERT_NE(item, nullptr) << caption;
        click(*item);
        frame(2);
    };
    choose("Add Template to World");
    EXPECT_EQ(newest_title(), "Load a World Template");
    wm_close_all_dialogs();
    const fs::path saved = fs::path(temp_.file("custom")) / "world_templates" / "my_template.wtp";
    const struct {
        const char* title;
        const char* message;
    } answers[] = {{"Information", "Saved template successfully!"},
                   {"Error!", "Could not save template! File already exists?"}};
    for (const auto& answer : answers) {
        functions(major());
        choose("Save this World as Template");
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr) << answer.message;
        type_in_box("my_template");
        answer_ok();
        EXPECT_EQ(newest_title(), answer.title);
        EXPECT_EQ(newest_message(), answer.message);
        EXPECT_TRUE(fs::exists(saved));
        wm_close_all_dialogs();
    }
}

TEST_F(GameSetupFunctions, ResettingTheTeamLogos) {
    functions(major());
    TEAM* first = database().teams.get_as<TEAM>(0);
    TEAM* second = database().teams.get_as<TEAM>(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const fs::path images = fs::path(database().get_images_folder()->get_path());
    // A scaled copy of the first logo that is no picture: the reset removes it (the new logo may write its
    // own copy).
    const std::string stem = get_logo_file_name(*first, false).c_str();
    ASSERT_FALSE(database().logo_sizes.empty());
    const fs::path copy = images / (stem + "_" + std::to_string(database().logo_sizes.front()) + ".png");
    { std::ofstream(copy) << "not a picture"; }
    // The second logo's file in use: a folder where the file belongs cannot be deleted.
    const fs::path blocked = images / get_logo_file_name(*second, true).c_str();
    fs::remove(blocked);
    fs::create_directories(blocked / "in_use");

    ui_.dialogs.clear();
    ui_.closed = 0;
    send(5096);
    EXPECT_EQ(newest_message(),
              "ARE YOU SURE?\nThis will delete and rebuild the current picture file for each team in the database!");
    answer_ok();
    // One progress step a team, whatever the kind.
    ASSERT_FALSE(ui_.dialogs.empty());
    EXPECT_EQ(ui_.dialogs.front(),
              "Please wait...|Deleting and generating files...|" + std::to_string(database().teams.get_count()));
    EXPECT_EQ(ui_.closed, 1);
    std::ifstream after(copy);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(after), {}), "not a picture");
    const std::string told =
        "Could not delete file '" + std::string(get_logo_file_name(*second, true).c_str()) +
        "'! It's probably in use or write-protected.";
    EXPECT_NE(std::find(ui_.errors.begin(), ui_.errors.end(), told), ui_.errors.end());
    fs::remove_all(blocked);
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

TEST_F(GameSetupFunctions, TheSeasonAdjustmentMovesThePresetWorldTo2010) {
    functions(major());
    EXPECT_EQ(tab_button("MLB Adj."), nullptr);
    current_app_settings().enable_developer_tools = 1;
    functions(major());
    ASSERT_NE(tab_button("MLB Adj."), nullptr);
    current_app_settings().enable_developer_tools = 0;

    // Without the preset league (id 100, the generated world's first league) nothing changes.
    ASSERT_EQ(major().league_id, 100);
    major().league_id = 99;
    const CALENDAR_DATE before = world().current_date;
    EXPECT_EQ(send(5111), 0);
    major().league_id = 100;
    EXPECT_TRUE(world().current_date.is_same_day(before));

    PLAYER* young = database().players.get_as<PLAYER>(0);
    ASSERT_NE(young, nullptr);
    young->date_of_birth = world().current_date;
    young->date_of_birth.set_year(1998);  // 12 in 2010
    young->experience = 0;
    young->uniform_number = 0;
    CALENDAR_DATE in_2009 = world().current_date;
    in_2009.set_year(2009);
    world().add_league_event(in_2009, 2, major().league_id, "2009 FBL First Year Player Draft");
    CALENDAR_DATE in_2008 = world().current_date;
    in_2008.set_year(2008);
    world().add_league_event(in_2008, 5, major().league_id, "Trading Deadline");
    major().league_state = 2;
    // A free agent the preset league has no use for, an unemployed coach of no great value, a club that
    // lost its manager, a player out of sorts.
    PLAYER* loose = nullptr;
    for (int32_t i = 0; i < database().players.get_count() && loose == nullptr; ++i) {
        PLAYER* each = database().players.get_as<PLAYER>(i);
        if (each != nullptr && each->team_id == 0 && each->retired == 0 && each->hidden == 0) loose = each;
    }
    bool loose_is_of_no_use = false;
    if (loose != nullptr) {
        loose->draft_league_id = 0;
        loose_is_of_no_use = loose->draft_eligible != 0 || !loose->has_stats_in_league(100);
    }
    PLAYER* unhappy = database().players.get_as<PLAYER>(1);
    ASSERT_NE(unhappy, nullptr);
    unhappy->morale = 20;
    unhappy->morale_team_transactions = -30;
    COACH* idle = nullptr;
    for (int32_t i = 0; i < database().coaches.get_count() && idle == nullptr; ++i) {
        COACH* each = database().coaches.get_as<COACH>(i);
        if (each != nullptr && each->team_id == 0 && each->position != COACH_OCCUPATION_OWNER) idle = each;
    }
    if (idle != nullptr) {
        idle->free_agent = 1;
        idle->manager_value = idle->pitching_coach_value = idle->hitting_coach_value = idle->scout_value =
            idle->doctor_value = 90;
    }
    TEAM* club = nullptr;
    for (TEAM* each : top_teams(major()))
        if (club == nullptr && each->human_team == 0) club = each;
    ASSERT_NE(club, nullptr);
    const int32_t manager_place = get_staff_slot_of_job(STAFF_SLOT_MANAGER);
    const int32_t old_manager = club->staff[manager_place];
    club->fire_coach(old_manager, false);
    ASSERT_EQ(club->staff[manager_place], 0);
    for (ZIRK_STRING& text : club->transaction_texts) text = "last season's line";
    send(5111);
    EXPECT_NE(club->staff[manager_place], 0) << "the empty place is filled";
    for (const ZIRK_STRING& text : club->transaction_texts) EXPECT_TRUE(text.is_empty()) << text.c_str();
    EXPECT_NE(club->staff[TEAM_STAFF_OWNER], 0);
    EXPECT_EQ(unhappy->morale, 100);
    EXPECT_EQ(unhappy->morale_team_transactions, 0);
    if (loose != nullptr) {
        EXPECT_EQ(loose->deleted, loose_is_of_no_use ? 1 : 0);
        EXPECT_EQ(loose->free_agent, 1);
    }
    if (idle != nullptr) {
        EXPECT_EQ(idle->deleted, 1);
    }

    EXPECT_EQ(world().current_date.year, 2010);
    EXPECT_EQ(world().current_date.month, 4);
    EXPECT_EQ(world().current_date.day, 3);
    EXPECT_EQ(young->date_of_birth.year, 1989);
    EXPECT_GE(young->uniform_number, 1);
    EXPECT_LE(young->uniform_number, 50);
    bool moved = false;
    for (int32_t i = 0; i < world().league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = world().league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->league_id != major().league_id) continue;
        if (std::string(event->name.c_str()) == "2010 FBL First Year Player Draft") {
            moved = true;
            EXPECT_EQ(event->start_date.year, 2010);
        }
        if (event->start_date.year == 2008) {
            EXPECT_EQ(event->event_over, 1);
        }
    }
    EXPECT_TRUE(moved);
    for (LEAGUE* league : {&major(), &minor()}) {
        EXPECT_EQ(league->league_state, 0);
        EXPECT_EQ(league->season_year, 2010);
    }
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

// The strategy tab's two commands ask a question first and tell when they are done; "Select Year" imports
// nothing.
TEST_F(GameSetupFunctions, TheStrategyCommandsAskAndTellWhenDone) {
    LEAGUE& league = major();
    open(league.league_id, SETUP_TAB_STRATEGY);
    const struct {
        const char* name;
        int32_t event;
        int32_t value;
        std::string question;
        bool imported;
    } cases[] = {
        {"Select Year", SETUP_EVENT_IMPORT_YEAR, 0,
         "ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation modifier-settings!", false},
        {"a year", SETUP_EVENT_IMPORT_YEAR, 1927,
         "ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation modifier-settings!", true},
        {"Restore Defaults", SETUP_EVENT_RESTORE_DEFAULTS, 0,
         "ARE YOU SURE?\nThis will set the league totals & modifiers to the default values.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wm_close_all_dialogs();
        league.ai_rotation_size = 1;
        WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
        EXPECT_EQ(page()->handle_page(&sender, c.event, c.value), 0);
        frame(2);
        EXPECT_EQ(newest_title(), "Question");
        EXPECT_EQ(newest_message(), c.question);
        EXPECT_EQ(league.ai_rotation_size, 1);  // nothing before the answer
        answer_ok();
        EXPECT_EQ(newest_title(), "Information");
        EXPECT_EQ(newest_message(), "Operation complete!");
        EXPECT_EQ(league.ai_rotation_size != 1, c.imported);
    }
}

// A club's nation and its affiliation as the names tab stores them: its city follows its name in the nation,
// and its players join the organisation of the parent club it is given, or go back to its own.
TEST_F(GameSetupFunctions, ANationAndAnAffiliationTakeTheCityAndTheOrganisationAlong) {
    TEAM* club = nullptr;
    for (int32_t i = 0; i < database().teams.get_count() && club == nullptr; ++i) {
        TEAM* team = database().teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == minor().league_id && team->parent_team_id > 0) club = team;
    }
    ASSERT_NE(club, nullptr);
    // The nation: a club named after no city of the new nation keeps no city.
    club->city_id = 4711;
    open(minor().league_id, SETUP_TAB_NAMES);
    WM_LIST_BOX* nation_list = nullptr;
    for (const WM_GRID_ROW* row : page()->left_grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell);
                list != nullptr && list->change_user_data == SETUP_EVENT_TEAM_NATION && list->change_value == club->team_id)
                nation_list = list;
    ASSERT_NE(nation_list, nullptr);
    const NATION* other = world().nations.get_as<NATION>(world().nations.get_count() - 1);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->nation_id, club->nation_id);
    choose(*nation_list, other->nation_id);
    EXPECT_EQ(club->nation_id, other->nation_id);
    EXPECT_EQ(club->city_id, database().get_city_id(club->name.c_str(), other->nation_id));
    EXPECT_NE(club->city_id, 4711);

    int32_t player_id = 0;
    for (const int32_t id : club->roster)
        if (id > 0) player_id = id;
    PLAYER* player = database().get_player(player_id);
    ASSERT_NE(player, nullptr);
    const int32_t first_parent = club->parent_team_id;
    TEAM* second_parent = nullptr;
    for (int32_t i = 0; i < database().teams.get_count() && second_parent == nullptr; ++i) {
        TEAM* team = database().teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == major().league_id && team->team_id != first_parent &&
            team->allstar_team == 0)
            second_parent = team;
    }
    ASSERT_NE(second_parent, nullptr);
    WM_LIST_BOX* affiliation = control<WM_LIST_BOX>(40000 + club->team_id);
    ASSERT_NE(affiliation, nullptr);
    choose(*affiliation, second_parent->team_id);
    EXPECT_EQ(club->parent_team_id, second_parent->team_id);
    EXPECT_EQ(player->organization_id, second_parent->team_id);
    const TEAM* left = database().get_team(first_parent);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(std::count(std::begin(left->affiliates), std::end(left->affiliates), club->team_id), 0);
    EXPECT_EQ(std::count(std::begin(second_parent->affiliates), std::end(second_parent->affiliates), club->team_id), 1);
    choose(*control<WM_LIST_BOX>(40000 + club->team_id), 0);
    EXPECT_EQ(club->parent_team_id, 0);
    EXPECT_EQ(player->organization_id, club->team_id);
    // The parent league cleared: every club of the league leaves its parent with its players.
    choose(*control<WM_LIST_BOX>(40000 + club->team_id), first_parent);
    EXPECT_EQ(player->organization_id, first_parent);
    choose(*control<WM_LIST_BOX>(1050), 0);
    EXPECT_EQ(minor().parent_league_id, 0);
    EXPECT_EQ(club->parent_team_id, 0);
    EXPECT_EQ(player->organization_id, club->team_id);
}

// A minor league made from the bottom bar tells so in the page's own box with its help, and every screen area
// follows; so do the switches whose league events the calendar shows.
TEST_F(GameSetupFunctions, NewMinorLeaguesAndCalendarSettingsReachEveryArea) {
    LEAGUE& league = major();
    GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(shown->minor_league_menu, nullptr);
    WM_BUTTON* level = menu_item(*shown->minor_league_menu, "Double A");
    ASSERT_NE(level, nullptr);
    const int32_t leagues = world().leagues.get_count();
    ui_.boxes.clear();
    level->fire_callback();
    EXPECT_EQ(world().leagues.get_count(), leagues + 1);
    EXPECT_EQ(wm_area(WM_AREA_LOWER)->refresh_requested, 1);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(newest_title(), "Information");
    EXPECT_EQ(newest_message().rfind("The minor league has been created and selected!", 0), 0u);
    EXPECT_TRUE(ui_.boxes.empty());  // no box that waits for the user
    bool help = false;
    for (int32_t i = 0; i < 3; ++i)
        if (box->get_button(i).kind == BUTTON_HELP) help = box->get_button(i).id == 30000008;
    EXPECT_TRUE(help);
    frame(2);
    wm_close_all_dialogs();

    league.rules_amateur_draft = 1;
    open(league.league_id, SETUP_TAB_RULES);
    frame(2);
    ASSERT_EQ(wm_area(WM_AREA_LOWER)->refresh_requested, 0);
    WM_LIST_BOX* reveal = control<WM_LIST_BOX>(1013);
    ASSERT_NE(reveal, nullptr);
    reveal->select_value(45, false);
    GAME_SETUP_PAGE::handle_callback(reveal, reinterpret_cast<intptr_t>(page()), 1013);
    EXPECT_EQ(league.draft_pool_reveal_days, 45);
    EXPECT_EQ(wm_area(WM_AREA_LOWER)->refresh_requested, 1);
}

}  // namespace
}  // namespace game_setup_test
