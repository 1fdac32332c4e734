// The game setup page: its frame, tab list, league selector and bottom bar, the world-wide tabs, the league
// tabs' stores with their corrections, events and refused input, and the settings after a save and a load.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "game_setup_fixture.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/text_box.h"
#include "database/data_file_header.h"
#include "creation/fictional_league.h"
#include "dialogs/playoff_dialog.h"
#include "pages/new_game/league_editor.h"
#include "pages/new_game/league_wizard.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/person/face_styles.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_lines.h"
#include "wm_date_selector.h"
#include "model/world/world_password.h"
#include "simulation/day/day_services.h"
#include "zirk/config_file.h"

namespace game_setup_test {
namespace {

using GameSetupPage = GAME_SETUP_TEST;

std::vector<std::string> tab_captions(const GAME_SETUP_PAGE& shown) {
    std::vector<std::string> out;
    for (const PANEL_FRAME_TAB& tab : shown.tabs) out.push_back(tab.caption);
    return out;
}

int32_t events_of(const WORLD& world, int32_t league_id, int32_t type, CALENDAR_DATE* date = nullptr,
                  std::string* name = nullptr) {
    int32_t count = 0;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0 || event->league_id != league_id || event->type != type) continue;
        ++count;
        if (date != nullptr) *date = event->start_date;
        if (name != nullptr) *name = event->name.c_str();
    }
    return count;
}

TEST_F(GameSetupPage, FrameTabsSelectorAndBottomBar) {
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_GLOBAL);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->main_title, "Game Setup");
    EXPECT_EQ(tab_captions(*shown),
              (std::vector<std::string>{"Global Setup", "Player & Picture Options", "AI Options", "Almanac Options",
                                        "Online Options", "League Setup", "Functions", "Names & Affiliations", "Rules",
                                        "Options", "Strategy"}));
    major().historical_league = 1;
    shown = open(major().league_id, SETUP_TAB_GLOBAL);
    ASSERT_EQ(shown->tabs.size(), 12u);
    EXPECT_EQ(shown->tabs[10].caption, "Historical");
    EXPECT_EQ(shown->tabs[11].caption, "Strategy");
    major().historical_league = 0;

    // The selector: deleted leagues are skipped without a gap, a minor league shows its level.
    LEAGUE* aaa = &minor();
    LEAGUE* gone = new LEAGUE;
    gone->league_id = 90;
    gone->name = "Gone League";
    gone->deleted = 1;
    world().leagues.add(gone);
    world().leagues.set_at(1, gone);
    world().leagues.set_at(2, aaa);
    shown = open(major().league_id, SETUP_TAB_SELECTOR);
    ASSERT_NE(shown->left_grid, nullptr);
    const std::vector<std::string> rows = rows_of(shown->left_grid);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Select League:");
    EXPECT_EQ(rows[1], major().name.c_str());
    EXPECT_EQ(rows[2], std::string(aaa->name.c_str()) + " (AAA)");
    for (const std::string& row : rows) EXPECT_EQ(row.find("Gone League"), std::string::npos);

    // "Templates" and "Add League" on the world tabs, the selector and the league tabs alike.
    for (int32_t tab : {SETUP_TAB_GLOBAL, SETUP_TAB_PLAYERS, SETUP_TAB_AI, SETUP_TAB_ALMANAC, SETUP_TAB_ONLINE,
                        SETUP_TAB_SELECTOR, SETUP_TAB_LEAGUE, SETUP_TAB_NAMES, SETUP_TAB_RULES, SETUP_TAB_OPTIONS,
                        SETUP_TAB_STRATEGY}) {
        shown = open(major().league_id, tab);
        ASSERT_NE(shown, nullptr) << tab;
        ASSERT_NE(shown->templates_menu, nullptr) << tab;
        EXPECT_EQ(menu_texts(*shown->templates_menu),
                  (std::vector<std::string>{"Add Template to World", "Save this World as Template"}));
        ASSERT_NE(shown->add_league_button, nullptr) << tab;
        const auto& bottom = shown->frame->bottom_objects;
        EXPECT_NE(std::find(bottom.begin(), bottom.end(), shown->add_league_button), bottom.end()) << tab;
    }
    // "Add League": the league creation wizard for the running world.
    click(*page()->add_league_button);
    frame(2);
    EXPECT_EQ(newest_title(), "League Creation Wizard");
    auto* wizard = dynamic_cast<WIZARD_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->database, gs_game_database);
    EXPECT_FALSE(wizard->is_new_game());
}

TEST_F(GameSetupPage, LinksAndTheLeagueItOpensOn) {
    // Three fields give user, league and tab back.
    PAGE_LINK link(GAME_SETUP_PAGE_ID, "Game Setup");
    link.write_int(7);
    link.write_int(minor().league_id);
    link.write_int(SETUP_TAB_RULES);
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    GAME_SETUP_PAGE* restored = page();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->user_id, 7);
    EXPECT_EQ(restored->league_id, minor().league_id);
    EXPECT_EQ(restored->tab_item_id, SETUP_TAB_RULES);
    PAGE_LINK written(GAME_SETUP_PAGE_ID, "");
    ASSERT_TRUE(restored->write_to_page_link(written));
    EXPECT_EQ(written.bytes, link.bytes);
    // An unreadable link: the first league that is played and "Global Setup", whoever is signed in.
    ASSERT_TRUE(create_page_from_link(PAGE_LINK(GAME_SETUP_PAGE_ID, "")));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->league_id, major().league_id);
    EXPECT_EQ(page()->tab_item_id, SETUP_TAB_GLOBAL);
    // With the first league deleted and no league chosen, the page edits the next one.
    major().deleted = 1;
    EXPECT_EQ(game_setup_league_id(database(), 0), minor().league_id);
    GAME_SETUP_PAGE* shown = open(0, SETUP_TAB_RULES);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->league_id, minor().league_id);
    ASSERT_NE(shown->league_menu, nullptr);
    const std::vector<std::string> leagues = menu_texts(*shown->league_menu);
    ASSERT_EQ(leagues.size(), 1u);
    EXPECT_EQ(leagues[0], std::string(minor().name.c_str()) + " (Triple A)");
}

TEST_F(GameSetupPage, OnlineLeagueStaysEmptyUntilThePasswordIsGiven) {
    world().online_league_mode = 1;
    world().password.set_password("secret");
    world().password.password_given = 0;
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_GLOBAL);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->frame, nullptr);
    world().password.password_given = 1;
    shown->request_refresh();
    frame(3);
    ASSERT_NE(page(), nullptr);
    EXPECT_NE(page()->frame, nullptr);
    EXPECT_NE(page()->left_grid, nullptr);
}

// "Game Setup" and "League Options & Rules" of an online world ask for the commissioner password once a run:
// a wrong one leaves the page closed with its message, the right one opens the page on its tab.
TEST_F(GameSetupPage, TheBarsAskForTheCommissionerPasswordFirst) {
    world().online_league_mode = 1;
    ASSERT_TRUE(world().password.set_password("secret"));
    world().password.password_given = 0;
    const auto answer = [&](const std::string& text) {
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->get_field(), nullptr);
        EXPECT_NE(dialog->get_field()->flags & TEXT_BOX_PASSWORD, 0);
        dialog->get_field()->set_text(text.c_str());
        WM_BUTTON* ok = nullptr;
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_POSITIVE) ok = dialog->get_button(i).button;
        ASSERT_NE(ok, nullptr);
        click(*ok);
    };
    // The command's sender: any widget (the bars' buttons send them).
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    for (const int32_t command : {30, 37}) {
        SCOPED_TRACE(command);
        world().password.password_given = 0;
        wm_close_all_dialogs();
        const GAME_SETUP_PAGE* before = page();
        EXPECT_EQ(dispatch_frame_command(&sender, command, 0), 0);
        frame(2);
        EXPECT_EQ(newest_title(), "Enter Commish Password");
        answer("wrong");
        EXPECT_EQ(newest_message(), "You have entered the wrong password.");
        EXPECT_EQ(world().password.password_given, 0);
        EXPECT_EQ(page(), before);
        wm_close_all_dialogs();
        EXPECT_EQ(dispatch_frame_command(&sender, command, 0), 0);
        frame(2);
        answer("secret");
        frame(3);
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->tab_item_id, command == 37 ? 8 : 6);
        EXPECT_NE(page()->frame, nullptr);
        // Given once, the command opens the page at once.
        EXPECT_EQ(dispatch_frame_command(&sender, command, 0), 10);
        apply_pages();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->tab_item_id, command == 37 ? 8 : 6);
    }
}

TEST_F(GameSetupPage, GlobalSetupTab) {
    world().scouting_system_enabled = 0;
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_GLOBAL);
    EXPECT_FALSE(has_row(shown->left_grid, "Scouting Accuracy"));
    EXPECT_EQ(row_index(shown->left_grid, "Use Complete Coaching System"), 2);
    set_box(*control<WM_CHECK_BOX>(4000), true);
    EXPECT_EQ(world().scouting_system_enabled, 1);
    EXPECT_TRUE(has_row(page()->left_grid, "Scouting Accuracy"));
    EXPECT_EQ(row_index(page()->left_grid, "Use Complete Coaching System"), 3);

    // Scales store their own codes, which differ from the order shown.
    WM_LIST_BOX* scale = control<WM_LIST_BOX>(4057);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(items(*scale), (std::vector<std::string>{"None displayed", "1 to 5", "2 to 8", "1 to 10", "1 to 20",
                                                       "20 to 80", "1 to 100"}));
    choose(*scale, 2);
    EXPECT_EQ(world().actual_ratings_scale, 2);
    EXPECT_EQ(rating_scales[RATING_SCALE_ACTUAL], 2);
    choose(*control<WM_LIST_BOX>(4058), 3);
    EXPECT_EQ(world().potential_ratings_scale, 3);
    world().cut_ratings_at_max = 7;
    open(major().league_id, SETUP_TAB_GLOBAL);
    WM_LIST_BOX* above = control<WM_LIST_BOX>(4062);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->selected_value, 1);  // any flag reads "No, cut off"
    choose(*above, 0);
    EXPECT_EQ(world().cut_ratings_at_max, 0);

    // The coefficient: 0 and text that is no number are the neutral 1, shown with three decimals; a
    // negative one is refused.
    struct CASE {
        const char* typed;
        double stored;
    };
    for (const CASE& c : {CASE{"1.25", 1.25}, CASE{"0", 1.0}, CASE{"x", 1.0}, CASE{"-2", 1.0}}) {
        enter(*control<WM_TEXT_EDIT>(4006), c.typed);
        EXPECT_DOUBLE_EQ(world().financial_coefficient, c.stored) << c.typed;
        wm_close_all_dialogs();
    }
    open(major().league_id, SETUP_TAB_GLOBAL);
    EXPECT_STREQ(control<WM_TEXT_EDIT>(4006)->get_text(), "1.000");

    // Storylines go to the database and to its settings file at once.
    set_box(*control<WM_CHECK_BOX>(4098), false);
    EXPECT_EQ(database().storylines_enabled, 0);
    char value[256] = {};
    ASSERT_NE(database().league_settings, nullptr);
    ASSERT_TRUE(database().league_settings->get_value("storylines_enabled", value));
    EXPECT_STREQ(value, "0");
}

// Typed numbers outside their setting's range, and an emptied name, are refused with a message naming the
// field (and the range); the setting keeps its value. Above the range a number is refused as it is typed;
// below it, and an empty name, once the typing is confirmed (Return).
TEST_F(GameSetupPage, TypedNumbersOutOfTheirRangeAndEmptyNamesAreRefusedAndChangeNothing) {
    LEAGUE& league = major();
    struct CASE {
        int32_t tab;
        int32_t code;
        const char* typed;
        bool confirmed;  // Return pressed
        const char* message;
        double (*read)(const LEAGUE& league, const WORLD& world);
    };
    const CASE cases[] = {
        {SETUP_TAB_AI, 4071, "500", false, "Ratings Weight must be a number from 0 to 100.",
         [](const LEAGUE&, const WORLD& w) { return double(w.ratings_weight); }},
        {SETUP_TAB_PLAYERS, 4002, "25", false, "Batter Aging Speed must be a number from 0 to 10.",
         [](const LEAGUE&, const WORLD& w) { return w.batter_aging_speed; }},
        {SETUP_TAB_OPTIONS, 2003, "0", true, "Number of Games per Team must be a number from 2 to 500.",
         [](const LEAGUE& l, const WORLD&) { return double(l.rules_schedule_games_per_team); }},
        {SETUP_TAB_STRATEGY, 3048, "1000", false, "Batting Power must be a number from 0 to 10.",
         [](const LEAGUE& l, const WORLD&) { return l.player_creation_modifier_power; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.typed);
        ASSERT_NE(open(league.league_id, c.tab), nullptr);
        WM_TEXT_EDIT* field = control<WM_TEXT_EDIT>(c.code);
        ASSERT_NE(field, nullptr);
        const double before = c.read(league, world());
        // The text typed key by key, as the live field reports it.
        field->set_text("");
        for (size_t n = 1; n <= std::strlen(c.typed); ++n) {
            field = control<WM_TEXT_EDIT>(c.code);
            if (field == nullptr) break;  // a refusal rebuilt the page
            field->set_text(std::string(c.typed, n).c_str());
            field->firing = c.confirmed && n == std::strlen(c.typed) ? 1 : 0;
            field->fire_callback();
            field->firing = 0;
            frame(2);
        }
        EXPECT_EQ(newest_message(), c.message);
        EXPECT_DOUBLE_EQ(c.read(league, world()), before);
        wm_close_all_dialogs();
        frame(2);
    }
    // The league's name confirmed empty is refused and the name stays.
    const std::string name = league.name.c_str();
    ASSERT_NE(open(league.league_id, SETUP_TAB_NAMES), nullptr);
    WM_TEXT_EDIT* name_field = control<WM_TEXT_EDIT>(200);
    ASSERT_NE(name_field, nullptr);
    name_field->set_text("");
    name_field->firing = 1;
    name_field->fire_callback();
    name_field->firing = 0;
    frame(2);
    EXPECT_EQ(newest_message(), "The league name cannot be empty.");
    EXPECT_EQ(std::string(league.name.c_str()), name);
}

TEST_F(GameSetupPage, PlayerPictureAndAiTabs) {
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_PLAYERS);
    ASSERT_NE(shown, nullptr);
    // Talent change randomness keeps to 1..200.
    struct CASE {
        const char* typed;
        int32_t stored;
    };
    for (const CASE& c : {CASE{"0", 1}, CASE{"250", 200}, CASE{"999", 200}, CASE{"150", 150}}) {
        enter(*control<WM_TEXT_EDIT>(4089), c.typed);
        EXPECT_EQ(world().talent_change_randomness, c.stored) << c.typed;
    }
    set_box(*control<WM_CHECK_BOX>(4007), true);
    for (int32_t code : {4002, 4003, 4004, 4005, 4089}) {
        ASSERT_NE(control<WM_TEXT_EDIT>(code), nullptr) << code;
        EXPECT_EQ(control<WM_TEXT_EDIT>(code)->enabled, 0) << code;
    }
    // No fictional player pictures: the player picture jobs are off.
    choose(*control<WM_LIST_BOX>(4079), 0);
    frame(2);
    EXPECT_EQ(control<WM_BUTTON>(5063)->enabled, 0);
    // Cards go to the settings file.
    set_box(*control<WM_CHECK_BOX>(4099), false);
    char value[256] = {};
    ASSERT_TRUE(database().league_settings->get_value("bb_cards_enabled", value));
    EXPECT_STREQ(value, "0");

    // An online manager without commissioner rights sees the picture controls disabled.
    world().online_league_mode = 1;
    database().current_human_manager->set_commissioner_rights(false);
    open(major().league_id, SETUP_TAB_PLAYERS);
    EXPECT_EQ(control<WM_LIST_BOX>(4079)->enabled, 0);
    EXPECT_NE(control<WM_CHECK_BOX>(4099)->tick_button->enabled, 0);
    // Its online tab shows only the reports button.
    open(major().league_id, SETUP_TAB_ONLINE);
    EXPECT_EQ(rows_of(page()->right_grid), (std::vector<std::string>{"Online League Functions", "Create/upload reports"}));
    database().current_human_manager->set_commissioner_rights(true);
    open(major().league_id, SETUP_TAB_ONLINE);
    WM_TEXT_EDIT* url = control<WM_TEXT_EDIT>(4100);
    ASSERT_NE(url, nullptr);
    type_into(*url, "fen");
    EXPECT_STREQ(world().league_url.c_str(), "fen");

    world().online_league_mode = 0;
    world().ai_trading_frequency = 5;
    open(major().league_id, SETUP_TAB_AI);
    EXPECT_EQ(control<WM_LIST_BOX>(4009)->get_selected_index(), -1);
    type_into(*control<WM_TEXT_EDIT>(4071), "35");
    EXPECT_EQ(world().ratings_weight, 35);
    // Decimals are cut off, and text that is no number is a weight of 0.
    type_into(*control<WM_TEXT_EDIT>(4072), "27.8");
    EXPECT_EQ(world().current_year_stats_weight, 27);
    type_into(*control<WM_TEXT_EDIT>(4072), "none");
    EXPECT_EQ(world().current_year_stats_weight, 0);
    click(*control<WM_BUTTON>(4091));
    EXPECT_EQ(newest_title(), "Information");
    wm_close_all_dialogs();
    frame(2);

    // The almanac and the dumps keep their profiles; the first "Edit Profile" writes the profile with its
    // defaults into the world's "settings" folder and opens the profile editor on it.
    open(major().league_id, SETUP_TAB_ALMANAC);
    EXPECT_TRUE(has_row(page()->left_grid, "Monthly data dump to CSV file|Edit Profile"));
    EXPECT_TRUE(has_row(page()->left_grid, "Standard profile 'complete almanac'|Load Profile"));
    const uint8_t dump = world().monthly_dump_csv;
    const FOLDER* settings = database().get_folder(LEAGUE_FOLDER_SETTINGS);
    ASSERT_NE(settings, nullptr);
    settings->delete_file("db_monthly_dump_csv.cfg");
    click(*control<WM_BUTTON>(4027));
    EXPECT_EQ(newest_title(), "Edit Profile 'db_monthly_dump_csv'");
    EXPECT_TRUE(settings->file_exists("db_monthly_dump_csv.cfg"));
    EXPECT_EQ(world().monthly_dump_csv, dump);
}

// "Lineup Selection" shows what the lineup builder does with the world's flag: "Traditional" is 0, the
// blended lineups, and "Sabermetric (Splits favored)" 1; an evaluation weight whose text is no number stores
// 0.
TEST_F(GameSetupPage, TheLineupChoiceAndAWeightOfNoNumber) {
    open(major().league_id, SETUP_TAB_AI);
    WM_LIST_BOX* lineups = control<WM_LIST_BOX>(4070);
    ASSERT_NE(lineups, nullptr);
    const std::vector<std::string> texts = items(*lineups);
    ASSERT_EQ(texts, (std::vector<std::string>{"Traditional", "Sabermetric (Splits favored)"}));
    for (const auto& [index, stored] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
        reveal(*lineups);
        lineups->select_index(index, false);
        frame(2);
        EXPECT_EQ(world().sabermetric_lineups, stored) << texts[static_cast<size_t>(index)];
        lineups = control<WM_LIST_BOX>(4070);
        ASSERT_NE(lineups, nullptr);
    }
    // A world saved with 1 plays sabermetric lineups and shows them so.
    world().sabermetric_lineups = 1;
    open(major().league_id, SETUP_TAB_AI);
    EXPECT_EQ(control<WM_LIST_BOX>(4070)->selected_value, 1);

    world().previous_year_stats_weight = 25;
    enter(*control<WM_TEXT_EDIT>(4073), "abc");
    EXPECT_EQ(world().previous_year_stats_weight, 0);
    EXPECT_NE(newest_title(), "Error!");
    wm_close_all_dialogs();
    frame(2);
}

// The evaluation weights are the computer's own judgement of a player's statistics: a new weight, and "Apply
// Changes Now", let every active player's statistical value be worked out anew with it. The tabs of one grid
// keep it in the left half, the button in the first column of the weights' row pattern.
TEST_F(GameSetupPage, EvaluationWeightsMakeTheStatisticalValuesAnew) {
    ASSERT_GT(database().active_players.get_count(), 0);
    const auto valued = [this](uint8_t done) {
        int32_t count = 0;
        for (int32_t i = 0; i < database().active_players.get_count(); ++i) {
            auto* player = database().active_players.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            if (done != 2) player->stats_value_done = player->stats_value_pitching_done = done;
            count += player->stats_value_done + player->stats_value_pitching_done;
        }
        return count;
    };
    for (int32_t tab : {SETUP_TAB_AI, SETUP_TAB_ALMANAC}) {
        open(major().league_id, tab);
        ASSERT_NE(page()->left_grid, nullptr);
        EXPECT_EQ(page()->right_grid, nullptr);
        EXPECT_LT(page()->left_grid->width, page()->frame->get_centre_width() / 2 + 1) << tab;
    }
    open(major().league_id, SETUP_TAB_AI);
    WM_BUTTON* apply = control<WM_BUTTON>(4091);
    ASSERT_NE(apply, nullptr);
    EXPECT_LT(apply->width, page()->left_grid->width / 2);
    valued(1);
    type_into(*control<WM_TEXT_EDIT>(4072), "30");
    EXPECT_EQ(world().current_year_stats_weight, 30);
    EXPECT_EQ(valued(2), 0);
    valued(1);
    click(*control<WM_BUTTON>(4091));
    EXPECT_EQ(valued(2), 0);
    EXPECT_EQ(newest_title(), "Information");
}

// The functions tab's captions are written whole: one longer than its button, in a column the scroll bar
// narrows, gets a smaller font.
TEST_F(GameSetupPage, TheFunctionsTabCutsNoCaption) {
    open(major().league_id, SETUP_TAB_LEAGUE);
    int32_t buttons = 0;
    for (const WM_GRID* grid : {page()->left_grid, page()->right_grid, page()->third_grid}) {
        ASSERT_NE(grid, nullptr);
        for (const WM_GRID_ROW* row : grid->rows)
            for (const WM_SCREEN_OBJECT* cell : row->cells)
                if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell)) {
                    ++buttons;
                    EXPECT_LE(button->caption_width(), button->caption_room()) << button->get_text();
                }
    }
    EXPECT_GT(buttons, 30);
}

// Without the face kit every picture control is off and the picture headings say why; the two picture-loading
// switches, the cards switch and the cards' update stay on. Switching hidden players on fills the nations.
TEST_F(GameSetupPage, WithoutTheFaceKitThePictureRowsSaySoAndHiddenPlayersFillTheNations) {
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_PLAYERS);
    ASSERT_NE(shown, nullptr);
    for (const char* heading : {"Fictional Picture Options", "Player Picture Functions", "Coach Picture Functions",
                                "Human Manager Picture Functions", "Team Picture Functions"})
        EXPECT_TRUE(has_row(shown->right_grid, std::string(heading) + " disabled - FaceGen not initialized")) << heading;
    EXPECT_TRUE(has_row(shown->right_grid, "Other Picture Functions"));
    EXPECT_TRUE(has_row(shown->right_grid, "FaceGen color mode"));
    EXPECT_TRUE(has_row(shown->right_grid, "Load PhotoFit (FaceGen) files automatically"));
    for (int32_t code : {4079, 4080, 4081, 4082, 4083}) {
        ASSERT_NE(control<WM_LIST_BOX>(code), nullptr) << code;
        EXPECT_EQ(control<WM_LIST_BOX>(code)->enabled, 0) << code;
    }
    for (int32_t code : {5063, 5072, 5062, 5058, 5065, 5054, 5059, 5060, 5055, 5096, 5100})
        EXPECT_EQ(control<WM_BUTTON>(code)->enabled, 0) << code;
    EXPECT_NE(control<WM_BUTTON>(5112)->enabled, 0);
    for (int32_t code : {4097, 4096, 4099}) EXPECT_NE(control<WM_CHECK_BOX>(code)->tick_button->enabled, 0) << code;
    EXPECT_EQ(shown->no_beard_field->enabled, 0);

    world().hidden_players_enabled = 0;
    const int32_t players = database().players.get_count();
    ui_.dialogs.clear();
    tick(*control<WM_CHECK_BOX>(4067), true);
    EXPECT_EQ(world().hidden_players_enabled, 1);
    EXPECT_GT(database().players.get_count(), players);
    ASSERT_FALSE(ui_.dialogs.empty());
    EXPECT_EQ(ui_.dialogs[0].rfind("Please wait...|Populating Nations|", 0), 0u) << ui_.dialogs[0];
    // Switched off, nothing more is made.
    const int32_t filled = database().players.get_count();
    tick(*control<WM_CHECK_BOX>(4067), false);
    EXPECT_EQ(database().players.get_count(), filled);
}

// Outside the preseason the amateur draft says it cannot be changed; outside the preseason and offseason the
// spring training, the schedule and the All-Star game are replaced by notices and the playoffs stay. In the
// quiet seasons the schedule's notes tell how it is made and where it came from.
TEST_F(GameSetupPage, TheDraftAndTheScheduleChangeOnlyInTheirSeasons) {
    LEAGUE& league = major();
    struct CASE {
        uint8_t state;
        bool draft_open, schedule_open;
    };
    for (const CASE& c : {CASE{0, true, true}, CASE{2, false, false}, CASE{4, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        league.league_state = c.state;
        open(league.league_id, SETUP_TAB_RULES);
        WM_CHECK_BOX* draft = control<WM_CHECK_BOX>(1009);
        ASSERT_NE(draft, nullptr);
        EXPECT_STREQ(draft->label_button->get_text(),
                     c.draft_open ? "Enable Amateur Draft" : "Enable Amateur Draft (Can only be changed during preseason)");
        EXPECT_EQ(draft->tick_button->enabled != 0, c.draft_open);
        GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_OPTIONS);
        ASSERT_NE(shown, nullptr);
        // The spring training, schedule, All-Star and playoff options are the tab's right grid.
        EXPECT_EQ(has_row(shown->right_grid, "The Spring Training Settings can only be changed in the Offseason or Preseason!"),
                  !c.schedule_open);
        EXPECT_EQ(has_row(shown->right_grid, "The Schedule can only be changed in the Offseason or Preseason!"),
                  !c.schedule_open);
        EXPECT_EQ(has_row(shown->right_grid, "NOTE: Changes only take effect when re-generating the schedule!"),
                  c.schedule_open);
        EXPECT_EQ(has_row(shown->right_grid, "Schedule has been created automatically or has been edited"),
                  c.schedule_open);
        EXPECT_EQ(has_row(shown->right_grid, "All-Star Game Options"), c.schedule_open);
        for (int32_t code : {1044, 2003, 2011}) EXPECT_EQ(control<WM_SCREEN_OBJECT>(code) != nullptr, c.schedule_open) << code;
        EXPECT_TRUE(has_row(shown->right_grid, "Playoff Options"));
    }
    // A schedule read from files names them, per sub-league when each had its own.
    league.league_state = 0;
    league.schedule_file_1.assign("one.lsdl");
    open(league.league_id, SETUP_TAB_OPTIONS);
    EXPECT_TRUE(has_row(page()->right_grid, "Schedule loaded from file:|one.lsdl"));
    ASSERT_GE(league.sub_leagues.get_count(), 2);
    league.schedule_file_2.assign("two.lsdl");
    open(league.league_id, SETUP_TAB_OPTIONS);
    EXPECT_TRUE(has_row(page()->right_grid, std::string(league.get_sub_league(0)->abbr.c_str()) +
                                               " schedule loaded from file:|one.lsdl"));
    EXPECT_TRUE(has_row(page()->right_grid, std::string(league.get_sub_league(1)->abbr.c_str()) +
                                               " schedule loaded from file:|two.lsdl"));
}

// A lower roster limit is kept at once by the computer's clubs; the roles basis has every computer club choose
// its roles anew and says so.
TEST_F(GameSetupPage, NewRosterLimitsAndRolesReachTheComputersClubs) {
    LEAGUE& league = major();
    std::vector<TEAM*> computer_clubs;
    for (TEAM* team : league.team_list())
        if (team->human_team == 0) computer_clubs.push_back(team);
    ASSERT_FALSE(computer_clubs.empty());
    int32_t largest = 0;
    for (const TEAM* team : computer_clubs) largest = std::max<int32_t>(largest, team->get_active_roster_count());
    ASSERT_GT(largest, 20);
    open(league.league_id, SETUP_TAB_RULES);
    choose(*control<WM_LIST_BOX>(1000), 20);
    EXPECT_EQ(league.rules_active_roster_limit, 20);
    for (const TEAM* team : computer_clubs) EXPECT_LE(team->get_active_roster_count(), 20) << team->name.c_str();

    // The roles basis is a setting of historical leagues.
    league.historical_league = 1;
    open(league.league_id, SETUP_TAB_HISTORICAL);
    WM_LIST_BOX* roles = control<WM_LIST_BOX>(3071);
    ASSERT_NE(roles, nullptr);
    choose(*roles, league.roles_base_real_stats != 0 ? 0 : 1);
    EXPECT_EQ(newest_title(), "Information");
    EXPECT_EQ(newest_message(), "All AI-controlled teams have been properly modified.");
}

TEST_F(GameSetupPage, LeagueMenusFollowTheLeague) {
    major().league_state = 2;
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_RULES);
    ASSERT_NE(shown->functions_menu, nullptr);
    WM_BUTTON* structure =
        menu_item(*shown->functions_menu, "Edit League Structure (only available during preseason or offseason)");
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->enabled, 0);
    EXPECT_NE(shown->minor_league_menu, nullptr);
    const std::string name = database().current_human_manager->get_full_name(false).c_str();
    database().current_human_manager->set_commissioner_rights(false);
    major().league_state = 4;
    shown = open(major().league_id, SETUP_TAB_RULES);
    EXPECT_NE(menu_item(*shown->functions_menu, "Edit League Structure")->enabled, 0);
    EXPECT_EQ(menu_item(*shown->functions_menu, "Release all players & schedule inaugural draft")->enabled, 0);
    EXPECT_EQ(menu_item(*shown->functions_menu, "Set all teams to being controlled by " + name)->enabled, 0);
    EXPECT_EQ(menu_item(*shown->functions_menu, "Fire all human managers, set all teams to computer")->enabled, 0);

    shown = open(minor().league_id, SETUP_TAB_RULES);
    EXPECT_EQ(shown->minor_league_menu, nullptr);
    EXPECT_EQ(menu_item(*shown->functions_menu, "Expand League & Expansion Draft"), nullptr);
    EXPECT_EQ(menu_item(*shown->functions_menu, "Release all players & schedule inaugural draft"), nullptr);
    EXPECT_EQ(menu_item(*shown->functions_menu, "Assign fictional Financials to Teams"), nullptr);
    // The minor league's rules are the affiliated ones.
    EXPECT_FALSE(has_row(shown->left_grid, "Amateur Draft"));
}

TEST_F(GameSetupPage, StoringLeagueRules) {
    LEAGUE& league = major();
    // Without minor leagues the active roster may be unlimited.
    minor().deleted = 1;
    league.rules_active_roster_limit = 25;
    league.rules_secondary_roster_limit = 40;
    league.rules_expanded_roster_limit = 40;
    league.rules_waiver_period_length = 3;
    league.rules_rule_5 = 1;
    GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(shown, nullptr);
    // This page's own caption of the service row (the new game's grid says "Year").
    EXPECT_TRUE(has_row(shown->left_grid, "Min. Days of Service for one Service Yr"));
    choose(*control<WM_LIST_BOX>(1000), 0);
    EXPECT_EQ(league.rules_active_roster_limit, 0);
    EXPECT_EQ(league.rules_secondary_roster_limit, 0);
    EXPECT_EQ(league.rules_expanded_roster_limit, 0);
    EXPECT_EQ(league.rules_waiver_period_length, 0);
    EXPECT_EQ(league.rules_dfa_period_length, 1);
    EXPECT_EQ(league.rules_rule_5, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(1002), nullptr);  // the rows that need a limit are gone

    // The amateur draft 20 days ahead publishes its pool on the draft day.
    league.rules_amateur_draft = 0;
    league.draft_date = world().current_date;
    league.draft_date.add_days(20);
    open(league.league_id, SETUP_TAB_RULES);
    set_box(*control<WM_CHECK_BOX>(1009), true);
    CALENDAR_DATE date;
    std::string name;
    EXPECT_EQ(events_of(world(), league.league_id, 2, &date, &name), 1);
    EXPECT_TRUE(date.is_same_day(league.draft_date));
    EXPECT_EQ(name, std::to_string(league.season_year) + " " + league.abbr.c_str() + " First Year Player Draft");
    EXPECT_EQ(events_of(world(), league.league_id, 3, &date), 1);
    EXPECT_TRUE(date.is_same_day(league.draft_date));

    // A typed number that is no number, or outside its range, is refused with the league unchanged; the page
    // is rebuilt to show the value kept.
    const uint8_t kept = league.age_minimum;
    for (const char* typed : {"abc", "300", "-4"}) {
        WM_TEXT_EDIT* age = control<WM_TEXT_EDIT>(2317);
        ASSERT_NE(age, nullptr);
        enter(*age, typed);
        EXPECT_EQ(league.age_minimum, kept) << typed;
        EXPECT_EQ(newest_message(), "Age Minimum (0 = None) must be a number from 0 to 255.") << typed;
        wm_close_all_dialogs();
        frame(2);
    }
    type_into(*control<WM_TEXT_EDIT>(2317), "19");
    EXPECT_EQ(league.age_minimum, 19);

    // Financial rules: the gate share is a percentage, and free agency sits above arbitration.
    league.rules_financials = 1;
    league.rules_salary_arbitration_minimum_years = 4;
    open(league.league_id, SETUP_TAB_RULES);
    type_into(*control<WM_TEXT_EDIT>(1033), "150");
    EXPECT_EQ(league.visitor_gate_share, 100);
    choose(*control<WM_LIST_BOX>(1027), 3);
    EXPECT_EQ(league.rules_fa_minimum_years, 3);
    EXPECT_EQ(league.rules_salary_arbitration_minimum_years, 2);
    // A typed amount counts its whole dollars and after Return reads as money.
    ASSERT_NE(control<WM_TEXT_EDIT>(1039), nullptr);
    reveal(*control<WM_TEXT_EDIT>(1039));
    type_into(*control<WM_TEXT_EDIT>(1039), "$800,000.50");
    harness.window().tap_key(VK_RETURN);
    frame(3);
    EXPECT_EQ(league.rules_minimum_salary, 800000);
    EXPECT_STREQ(control<WM_TEXT_EDIT>(1039)->get_text(), "$800,000");
    // "No Free Agency" leaves no arbitration either.
    choose(*control<WM_LIST_BOX>(1027), 0);
    EXPECT_EQ(league.rules_fa_minimum_years, 0);
    EXPECT_EQ(league.rules_salary_arbitration_minimum_years, 0);
}

// F1 opens the help page of the tab on screen; a tab the help has no page of gets the page's own help.
TEST_F(GameSetupPage, F1OpensTheHelpOfTheShownTab) {
    const std::string folder = temp_.file("help");
    fs::create_directories(folder);
    make_help_engine(folder, test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    major().historical_league = 1;
    const struct {
        int32_t tab;
        const char* page;
    } cases[] = {{SETUP_TAB_RULES, "help_game_setup_page.league_rules.html"},
                 {SETUP_TAB_STRATEGY, "help_game_setup_page.league_strategy.html"},
                 {SETUP_TAB_AI, "help_game_setup_page.options_ai.html"},
                 {SETUP_TAB_HISTORICAL, "help_game_setup_page.html"}};
    for (const auto& c : cases) {
        open(major().league_id, c.tab);
        harness.window().tap_key(VK_F1);
        frame(2);
        EXPECT_TRUE(help_window_open()) << c.tab;
        EXPECT_EQ(current_browser_panel() != nullptr ? current_browser_panel()->file_name : "", c.page) << c.tab;
        wm_close_all_dialogs();
        frame();
    }
    major().historical_league = 0;
    delete_help_engine();
}

// A 40-man roster of none takes the waivers, the option years and the rule 5 draft with it; the designation
// period stays as it was (only an unlimited active roster sets it to a day).
TEST_F(GameSetupPage, NoFortyManRosterLeavesTheDesignationPeriod) {
    LEAGUE& league = major();
    league.rules_active_roster_limit = 25;
    league.rules_secondary_roster_limit = 40;
    league.rules_waiver_period_length = 3;
    league.rules_dfa_period_length = 7;
    league.rules_minor_league_options = 1;
    league.rules_rule_5 = 1;
    open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(control<WM_LIST_BOX>(1004), nullptr);
    choose(*control<WM_LIST_BOX>(1004), 0);
    EXPECT_EQ(league.rules_secondary_roster_limit, 0);
    EXPECT_EQ(league.rules_waiver_period_length, 0);
    EXPECT_EQ(league.rules_minor_league_options, 0);
    EXPECT_EQ(league.rules_rule_5, 0);
    EXPECT_EQ(league.rules_dfa_period_length, 7);
}

// A league without minor leagues keeps no 40-man roster: the list is there but disabled, at "Rule Disabled".
TEST_F(GameSetupPage, WithoutMinorLeaguesTheFortyManListIsDisabled) {
    LEAGUE& league = major();
    league.rules_active_roster_limit = 25;
    league.rules_secondary_roster_limit = 40;
    const int32_t parent = minor().parent_league_id;
    minor().parent_league_id = 0;
    open(league.league_id, SETUP_TAB_RULES);
    WM_LIST_BOX* forty = control<WM_LIST_BOX>(1004);
    ASSERT_NE(forty, nullptr);
    EXPECT_EQ(forty->enabled, 0);
    EXPECT_EQ(forty->selected_value, 0);
    EXPECT_EQ(league.rules_secondary_roster_limit, 0);
    // With its minor league back the list takes a pick again.
    minor().parent_league_id = parent;
    open(league.league_id, SETUP_TAB_RULES);
    forty = control<WM_LIST_BOX>(1004);
    ASSERT_NE(forty, nullptr);
    EXPECT_NE(forty->enabled, 0);
}

// The historical tab: the progressing and rookie options in the left grid, the player ratings in the right
// one; a league replaying history holds no expansion draft, so its mode shows "No Expansion Draft", locked.
TEST_F(GameSetupPage, TheHistoricalTabHasTwoGridsAndALockedExpansionMode) {
    LEAGUE& league = major();
    league.historical_league = 1;
    league.auto_expand_league = 1;
    league.expansion_draft_mode = 1;
    league.expansion_draft_locked = 1;
    GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_HISTORICAL);
    ASSERT_NE(shown->right_grid, nullptr);
    EXPECT_TRUE(has_row(shown->left_grid, "Historical Progressing Options"));
    EXPECT_TRUE(has_row(shown->left_grid, "Historical Rookies Options"));
    EXPECT_FALSE(has_row(shown->left_grid, "Player Ratings"));
    EXPECT_EQ(row_index(shown->right_grid, "Player Ratings"), 0);
    EXPECT_TRUE(has_row(shown->right_grid, "Statistical Accuracy"));
    const auto in_grid = [](const WM_GRID* grid, const WM_SCREEN_OBJECT* control) {
        for (const WM_GRID_ROW* row : grid->rows)
            for (const WM_SCREEN_OBJECT* cell : row->cells)
                if (cell == control) return true;
        return false;
    };
    for (int32_t code : {3060, 3061, 3071, 3072, 1045, 1046})
        EXPECT_TRUE(in_grid(shown->left_grid, control<WM_SCREEN_OBJECT>(code))) << code;
    for (int32_t code : {3063, 4095, 3064, 3070, 2318, 2319, 2320, 3059})
        EXPECT_TRUE(in_grid(shown->right_grid, control<WM_SCREEN_OBJECT>(code))) << code;
    WM_LIST_BOX* mode = control<WM_LIST_BOX>(3061);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->enabled, 0);
    EXPECT_EQ(mode->selected_value, 0);
    EXPECT_EQ(league.expansion_draft_mode, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(3062), nullptr);  // no draft, no protected players
    // Without the lock the mode is the user's.
    league.expansion_draft_locked = 0;
    league.expansion_draft_mode = 1;
    open(league.league_id, SETUP_TAB_HISTORICAL);
    EXPECT_NE(control<WM_LIST_BOX>(3061)->enabled, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(3061)->selected_value, 1);
    league.historical_league = 0;
}

TEST_F(GameSetupPage, NamesAndTheDraftPoolWarning) {
    // A sub-league's new name goes to its All-Star team too.
    TEAM* stars = database().get_team(major().allstar_team_id0);
    ASSERT_NE(stars, nullptr);
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_NAMES);
    ASSERT_NE(shown, nullptr);
    type_into(*control<WM_TEXT_EDIT>(201), "North");
    EXPECT_STREQ(major().get_sub_league(0)->name.c_str(), "North");
    EXPECT_STREQ(stars->name.c_str(), "North");
    type_into(*control<WM_TEXT_EDIT>(200), "Fen");
    EXPECT_STREQ(major().name.c_str(), "Fen");

    // Few generated rounds for a league with teams draw the warning; a league without teams has nothing to
    // suggest from.
    for (LEAGUE* league : {&major(), static_cast<LEAGUE*>(nullptr)}) {
        if (league == nullptr) {
            league = new LEAGUE;
            league->league_id = 95;
            league->name = "Empty League";
            league->abbr = "EL";
            world().leagues.add(league);
        }
        league->rules_amateur_draft = 1;
        league->rules_historical_import_rookies = 0;
        open(league->league_id, SETUP_TAB_RULES);
        WM_LIST_BOX* rounds = control<WM_LIST_BOX>(1012);
        ASSERT_NE(rounds, nullptr) << league->name.c_str();
        choose(*rounds, 0);
        EXPECT_EQ(league->draft_generated_rounds, 0);
        const bool warned = newest_message().find("The size of the player draft pool is very low") != std::string::npos;
        EXPECT_EQ(warned, league == &major()) << league->name.c_str();
        wm_close_all_dialogs();
        frame(2);
    }
}

TEST_F(GameSetupPage, SettingsSurviveSaveAndLoad) {
    const int32_t id = major().league_id;
    GAME_SETUP_PAGE* shown = open(id, SETUP_TAB_GLOBAL);
    ASSERT_NE(shown, nullptr);
    choose(*control<WM_LIST_BOX>(4066), 3);
    set_box(*control<WM_CHECK_BOX>(4098), false);
    open(id, SETUP_TAB_PLAYERS);
    type_into(*control<WM_TEXT_EDIT>(4089), "150");
    set_box(*control<WM_CHECK_BOX>(4099), false);
    open(id, SETUP_TAB_AI);
    choose(*control<WM_LIST_BOX>(4010), 2);
    open(id, SETUP_TAB_NAMES);
    type_into(*control<WM_TEXT_EDIT>(500), "Arm Award");
    open(id, SETUP_TAB_RULES);
    choose(*control<WM_LIST_BOX>(1000), 24);
    open(id, SETUP_TAB_OPTIONS);
    tick(*control<WM_CHECK_BOX>(2313), true);
    open(id, SETUP_TAB_STRATEGY);
    enter(*control<WM_TEXT_EDIT>(3016), "41000");
    open(id, SETUP_TAB_ALMANAC);
    set_box(*control<WM_CHECK_BOX>(4044), true);
    major().historical_league = 1;
    open(id, SETUP_TAB_HISTORICAL);
    ASSERT_EQ(major().recalc_ratings_from_stats, 0);
    tick(*control<WM_CHECK_BOX>(3063), true);
    open(id, SETUP_TAB_ONLINE);
    set_box(*control<WM_CHECK_BOX>(4055), true);
    after_save_and_load([&](DATABASE& loaded) {
        EXPECT_EQ(loaded.world->auto_save, 3);
        EXPECT_EQ(loaded.world->talent_change_randomness, 150);
        EXPECT_EQ(loaded.world->trading_difficulty, 2);
        EXPECT_EQ(loaded.world->archive_html_annually, 1);
        EXPECT_EQ(loaded.world->online_league_mode, 1);
        EXPECT_EQ(loaded.storylines_enabled, 0);
        EXPECT_EQ(loaded.cards_enabled, 0);
        LEAGUE* league = loaded.get_league(id);
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(league->pitcher_award_name.c_str(), "Arm Award");
        EXPECT_EQ(league->rules_active_roster_limit, 24);
        EXPECT_EQ(league->playoffs_disabled, 1);
        EXPECT_EQ(league->league_totals_h, 41000);
        EXPECT_EQ(league->recalc_ratings_from_stats, 1);
    });
}

TEST_F(GameSetupPage, RefusedInputLeavesTheSavedWorldAsItWas) {
    const int32_t id = major().league_id;
    // The tab's own corrections are made when it is built; the refused texts change nothing after them.
    open(id, SETUP_TAB_RULES);
    const std::string world_file = temp_.file("saved/Setup.lg/world.dat");
    const auto saved = [&] {
        EXPECT_TRUE(database().save_database(false));
        std::ifstream stream(world_file, std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        return bytes.str();
    };
    // The file's header carries the clock time of the save; the world follows it.
    const std::string second = saved();
    enter(*control<WM_TEXT_EDIT>(2317), "300");
    wm_close_all_dialogs();
    enter(*control<WM_TEXT_EDIT>(2316), "abc");
    wm_close_all_dialogs();
    const std::string after = saved();
    ASSERT_GT(second.size(), static_cast<size_t>(DAT_FILE_HEADER_SIZE));
    EXPECT_EQ(after.substr(DAT_FILE_HEADER_SIZE), second.substr(DAT_FILE_HEADER_SIZE));
}

// The scouting pass shows its progress: the association's window, then one window for each club a human
// runs, each of (active players / 50) steps; an inactive club is left out.
TEST_F(GameSetupPage, TheScoutingPassShowsAProgressWindowPerHumanClub) {
    world().scouting_system_enabled = 0;
    std::vector<TEAM*> human;
    for (int32_t i = 0; i < database().teams.get_count() && human.size() < 3; ++i)
        if (auto* team = database().teams.get_as<TEAM>(i); team != nullptr && team->parent_team_id == 0) human.push_back(team);
    ASSERT_EQ(human.size(), 3u);
    for (TEAM* team : human) team->human_team = 1;
    human[2]->inactive = 1;
    open(major().league_id, SETUP_TAB_GLOBAL);
    ui_.dialogs.clear();
    ui_.closed = 0;
    set_box(*control<WM_CHECK_BOX>(4000), true);
    const std::string steps = std::to_string(database().active_players.get_count() / 50);
    std::vector<std::string> expected = {"Please wait...|ZSB Scouting Players|" + steps};
    for (int32_t i = 0; i < database().teams.get_count(); ++i) {
        const auto* team = database().teams.get_as<TEAM>(i);
        if (team != nullptr && team->human_team != 0 && team->inactive == 0)
            expected.push_back("Please wait...|" + std::string(team->name.c_str()) + " is scouting players|" + steps);
    }
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(ui_.dialogs, expected);
    EXPECT_EQ(ui_.closed, static_cast<int32_t>(expected.size()));
    // "Scouting Accuracy" runs the same pass.
    ui_.dialogs.clear();
    WM_LIST_BOX* accuracy = control<WM_LIST_BOX>(4092);
    ASSERT_NE(accuracy, nullptr);
    choose(*accuracy, 1);
    EXPECT_EQ(ui_.dialogs, expected);
}

TEST_F(GameSetupPage, ScoutingPassAndBeardFrequencies) {
    // Switching the complete scouting system on has every player of the leagues rated by the association; a
    // retired player is not among the active players and gets no report.
    world().scouting_system_enabled = 0;
    PLAYER* retired = nullptr;
    for (int32_t i = 0; i < database().active_players.get_count() && retired == nullptr; ++i) {
        auto* player = database().active_players.get_as<PLAYER>(i);
        if (player != nullptr && player->league_id != major().league_id) {
            retired = player;
            database().active_players.remove_at(i);
        }
    }
    ASSERT_NE(retired, nullptr);
    retired->retired = 1;
    open(major().league_id, SETUP_TAB_GLOBAL);
    int32_t scouted = 0, players = 0;
    const auto count_reports = [&] {
        scouted = players = 0;
        for (int32_t i = 0; i < database().players.get_count(); ++i) {
            const auto* player = database().players.get_as<PLAYER>(i);
            if (player == nullptr || player->league_id != major().league_id || player->hidden != 0) continue;
            ++players;
            if (database().find_scouting_report(SCOUTING_ASSOCIATION_ID, player->id) != nullptr) ++scouted;
        }
    };
    count_reports();
    ASSERT_GT(players, 0);
    EXPECT_EQ(scouted, 0);
    set_box(*control<WM_CHECK_BOX>(4000), true);
    count_reports();
    EXPECT_EQ(scouted, players);
    EXPECT_EQ(database().find_scouting_report(SCOUTING_ASSOCIATION_ID, retired->id), nullptr);
    // Switched off, nobody's reports are shown any more.
    DATABASE::current_scout_id = 12;
    set_box(*control<WM_CHECK_BOX>(4000), false);
    EXPECT_EQ(DATABASE::current_scout_id, -1);

    // The beards of the face kit follow "No beard"; Enter stores a whole number, anything else is refused.
    const FACE_STYLES kept = gs_face_styles;
    gs_face_styles.beards = {{4, 0, "goatee"}, {7, 0, ""}};
    world().beard_weights_set = 0;
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_PLAYERS);
    ASSERT_NE(shown->no_beard_field, nullptr);
    ASSERT_EQ(shown->beard_fields.size(), 2u);
    // A style is named as the kit names it; a style without a name by its number.
    EXPECT_TRUE(has_row(shown->right_grid, "goatee"));
    EXPECT_FALSE(has_row(shown->right_grid, "Beard 4"));
    EXPECT_TRUE(has_row(shown->right_grid, "Beard 7"));
    EXPECT_EQ(shown->no_beard_field->max_length, 5);
    // (The rows stand below the grid's fold: Enter's report is handed to the page as the field sends it.)
    struct CASE {
        WM_TEXT_EDIT* field;
        int32_t event;
        const char* typed;
        int16_t no_beard;
        int16_t second_beard;
        uint8_t beards_on;
    };
    for (const CASE& c : {CASE{shown->no_beard_field, SETUP_EVENT_NO_BEARD, "55", 55, 0, 0},
                          CASE{shown->beard_fields[1], SETUP_EVENT_BEARD + 1, "abc", 55, 0, 0},
                          CASE{shown->beard_fields[1], SETUP_EVENT_BEARD + 1, "-3", 55, 0, 0},
                          CASE{shown->beard_fields[1], SETUP_EVENT_BEARD + 1, "12", 55, 12, 1},
                          // Every style at 0 again: no beards are worn.
                          CASE{shown->beard_fields[1], SETUP_EVENT_BEARD + 1, "0", 55, 0, 0}}) {
        ASSERT_EQ(c.field->user_data, c.event);
        c.field->set_text(c.typed);
        shown->handle(c.field, c.event, 0);
        frame(2);
        EXPECT_EQ(world().no_beard_percent, c.no_beard) << c.typed;
        EXPECT_EQ(gs_face_styles.beards[1].weight, c.second_beard) << c.typed;
        EXPECT_EQ(world().beard_weights_set, c.beards_on) << c.typed;
        wm_close_all_dialogs();
        frame(2);
    }
    // The picture jobs of coaches and managers wait for coach pictures; they come with the picture jobs.
    world().coach_pictures_for = 0;
    open(major().league_id, SETUP_TAB_PLAYERS);
    EXPECT_EQ(control<WM_BUTTON>(5058)->enabled, 0);
    EXPECT_EQ(control<WM_BUTTON>(5059)->enabled, 0);
    // The team picture jobs need the face kit, which this run did not start.
    EXPECT_EQ(control<WM_BUTTON>(5096)->enabled, 0);
    gs_face_styles = kept;
}

TEST_F(GameSetupPage, RatingsBaseRecomputesLastSeasonsTotals) {
    // The league totals are taken anew from the players' lines of the season before the league's.
    LEAGUE& league = major();
    league.season_year = 2201;
    struct LINE {
        int16_t ab, h, hr, k, bb;
        uint8_t hp;
    };
    const LINE lines[2] = {{300, 90, 10, 60, 30, 3}, {200, 50, 5, 40, 20, 2}};
    int32_t given = 0;
    for (int32_t i = 0; i < database().players.get_count() && given < 2; ++i) {
        auto* player = database().players.get_as<PLAYER>(i);
        if (player == nullptr || player->league_id != league.league_id) continue;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2200;
        line->league_id = league.league_id;
        line->team_id = player->team_id;
        line->ab = lines[given].ab;
        line->h = lines[given].h;
        line->hr = static_cast<uint8_t>(lines[given].hr);
        line->k = lines[given].k;
        line->bb = lines[given].bb;
        line->hp = lines[given].hp;
        player->lists_part().season_batting_lines.add(line);
        ++given;
    }
    ASSERT_EQ(given, 2);
    // The bases are historical settings; the recalculation base counts while ratings are recalculated.
    league.historical_league = 1;
    league.recalc_ratings_from_stats = 1;
    open(league.league_id, SETUP_TAB_HISTORICAL);
    WM_LIST_BOX* base = control<WM_LIST_BOX>(3064);
    ASSERT_NE(base, nullptr);
    // Only the totals and the averages follow the base: no player is rated anew and no club sorts its roster
    // (the league's next recalculation uses the new base).
    struct ROSTER_RECORDER : DAY_SERVICES {
        void manage_roster_ai(TEAM& team, int32_t mode, bool) override { managed.push_back({team.team_id, mode}); }
        std::vector<std::pair<int32_t, int32_t>> managed;
    } rosters;
    const int32_t reference_ab = league.player_batting_totals.ab;
    install_day_services(&rosters);
    choose(*base, base->selected_value == 1 ? 2 : 1);
    install_day_services(nullptr);
    EXPECT_TRUE(rosters.managed.empty());
    EXPECT_EQ(league.player_batting_totals.ab, reference_ab);
    EXPECT_EQ(league.season_year, 2201);
    EXPECT_EQ(league.league_totals_ab, 500);
    EXPECT_EQ(league.league_totals_h, 140);
    EXPECT_EQ(league.league_totals_hr, 15);
    EXPECT_EQ(league.league_totals_k, 100);
    EXPECT_EQ(league.league_totals_pa, 555);
    EXPECT_DOUBLE_EQ(league.league_totals_babip, 125.0 / 385.0);
    // A season without a line leaves the totals as they are.
    league.season_year = 2301;
    open(league.league_id, SETUP_TAB_HISTORICAL);
    WM_LIST_BOX* fielding = control<WM_LIST_BOX>(2319);
    ASSERT_NE(fielding, nullptr);
    choose(*fielding, fielding->selected_value == 1 ? 2 : 1);
    EXPECT_EQ(league.league_totals_ab, 500);
    EXPECT_EQ(league.league_totals_h, 140);
}

TEST_F(GameSetupPage, DateSelectorsMoveTheirEvents) {
    LEAGUE& league = major();
    league.rules_amateur_draft = 1;
    GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(shown->draft_date_selector, nullptr);
    // A draft in February moves to March, its day kept, and the pool is published the day before when the
    // 30 days before have passed.
    const int32_t year = world().current_date.year;
    CALENDAR_DATE february;
    february.set_date(2, year + 1, 15);
    shown->draft_date_selector->date = february;
    shown->handle(shown->draft_date_selector, 0, 0);
    frame(2);
    EXPECT_EQ(league.draft_date.month, 3);
    EXPECT_EQ(league.draft_date.day, 15);
    EXPECT_EQ(newest_message(), "The draft is only possible in March or later!");
    wm_close_all_dialogs();
    CALENDAR_DATE date;
    EXPECT_EQ(events_of(world(), league.league_id, 2, &date), 1);
    EXPECT_TRUE(date.is_same_day(league.draft_date));
    // Close to today: the pool comes out the day before the draft.
    world().current_date.set_date(4, year, 1);
    open(league.league_id, SETUP_TAB_RULES);
    CALENDAR_DATE soon;
    soon.set_date(4, year, 20);
    page()->draft_date_selector->date = soon;
    page()->handle(page()->draft_date_selector, 0, 0);
    frame(2);
    EXPECT_TRUE(league.draft_date.is_same_day(soon));
    CALENDAR_DATE reveal;
    ASSERT_EQ(events_of(world(), league.league_id, 3, &reveal), 1);
    CALENDAR_DATE day_before = soon;
    day_before.subtract_days(1);
    EXPECT_TRUE(reveal.is_same_day(day_before));
    // The trading deadline puts its event on the chosen day.
    open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(page()->trade_deadline_date_selector, nullptr);
    CALENDAR_DATE deadline;
    deadline.set_date(7, year, 31);
    league.trading_deadline = 1;
    page()->trade_deadline_date_selector->date = deadline;
    page()->handle(page()->trade_deadline_date_selector, 0, 0);
    frame(2);
    EXPECT_EQ(events_of(world(), league.league_id, 5, &date), 1);
    EXPECT_TRUE(date.is_same_day(deadline));
    EXPECT_EQ(league.trading_deadline, 0);  // the new deadline lies ahead
}

TEST_F(GameSetupPage, LeagueTabRowsFollowTheLeague) {
    // A league of one sub-league names it once; its divisions report from 250 on.
    const int32_t single = create_fictional_league(database(), LEAGUE_STRUCTURE::uniform(1, 2, 2), 0, 1, 0, nullptr);
    ASSERT_GT(single, 0);
    GAME_SETUP_PAGE* shown = open(single, SETUP_TAB_NAMES);
    EXPECT_TRUE(has_row(shown->left_grid, "Sub League 1 Name"));
    EXPECT_FALSE(has_row(shown->left_grid, "Sub League 2 Name"));
    EXPECT_NE(control<WM_TEXT_EDIT>(250), nullptr);
    EXPECT_NE(control<WM_TEXT_EDIT>(251), nullptr);
    EXPECT_EQ(control<WM_TEXT_EDIT>(301), nullptr);
    // A feeder league shows the league it feeds and no affiliations.
    LEAGUE& feeder = *database().get_league(single);
    feeder.feeding_league_id = static_cast<int16_t>(major().league_id);
    feeder.parent_league_id = major().league_id;
    shown = open(single, SETUP_TAB_NAMES);
    EXPECT_TRUE(has_row(shown->left_grid, "Feeding League|" + std::string(major().name.c_str())));
    EXPECT_EQ(control<WM_LIST_BOX>(1050), nullptr);
    feeder.feeding_league_id = 0;
    feeder.parent_league_id = 0;

    // A foreigner limit of 3 offers up to 3 pitchers.
    major().rules_foreigner_limit = 3;
    open(major().league_id, SETUP_TAB_RULES);
    ASSERT_NE(control<WM_LIST_BOX>(1007), nullptr);
    EXPECT_EQ(items(*control<WM_LIST_BOX>(1007)), (std::vector<std::string>{"No Limit", "1 Player", "2 Players", "3 Players"}));

    // Options: the Hall of Fame's average and earned run average as real numbers, and the league's evolution
    // for a historical league from 2010 on.
    major().hof_avg = 0.3;
    major().hof_era = 4.0;
    major().historical_league = 1;
    for (const int16_t year : {int16_t{2009}, int16_t{2010}}) {
        major().historical_year = year;
        shown = open(major().league_id, SETUP_TAB_OPTIONS);
        EXPECT_EQ(has_row(shown->left_grid, "Dynamically Evolving League Options"), year >= 2010) << year;
    }
    // The topics as this page names them (the new game's league editor says "Team nickname change" and
    // "Arbitr. minimum service").
    major().evolution_enabled = 1;
    shown = open(major().league_id, SETUP_TAB_OPTIONS);
    EXPECT_TRUE(has_row(shown->left_grid, "Expansion|Team relocation|Team nickname"));
    EXPECT_TRUE(has_row(shown->left_grid, "Waiver period length|FA minimum service|Arbitr. min. service"));
    EXPECT_STREQ(control<WM_TEXT_EDIT>(2307)->get_text(), ".300");
    EXPECT_STREQ(control<WM_TEXT_EDIT>(2311)->get_text(), "4.00");
    major().historical_league = 0;

    // This page's own check box captions of the totals modifiers and the engine control.
    // The strategy's two switches stand in its right grid, below the league totals.
    const struct {
        int32_t tab;
        const char* text;
        bool right;
    } boxes[] = {{SETUP_TAB_OPTIONS, "Automatically adjust league totals modifiers after each season for accuracy", false},
                 {SETUP_TAB_STRATEGY, "Automatically adjust league totals modifiers for historical accuracy", true},
                 {SETUP_TAB_STRATEGY, "Automatically control in-game engine (only recommended for minors)", true}};
    for (const auto& box : boxes) {
        shown = open(major().league_id, box.tab);
        EXPECT_TRUE(has_row(box.right ? shown->right_grid : shown->left_grid, box.text)) << box.text;
    }

    // This page's own captions where the new game's league editor words a row otherwise.
    shown = open(major().league_id, SETUP_TAB_RULES);
    for (const char* caption : {"Visiting team's gate share (%)", "Above Avg Quality Player typical Salary",
                                "Below Avg Quality Player typical Salary"})
        EXPECT_TRUE(has_row(shown->left_grid, caption) || has_row(shown->right_grid, caption)) << caption;
    shown = open(major().league_id, SETUP_TAB_OPTIONS);
    EXPECT_TRUE(has_row(shown->left_grid, "Progressing Options (apply when league year is pre-2010)") ||
                has_row(shown->right_grid, "Progressing Options (apply when league year is pre-2010)"));
    // The historical settings: the database path is typed here (the new game page only says it comes later).
    major().historical_league = 1;
    shown = open(major().league_id, SETUP_TAB_HISTORICAL);
    ASSERT_NE(control<WM_TEXT_EDIT>(1046), nullptr);
    enter(*control<WM_TEXT_EDIT>(1046), "/data/history");
    EXPECT_STREQ(major().historical_import_path.c_str(), "/data/history");
    for (const std::string& row : rows_of(shown->left_grid)) EXPECT_EQ(row.find("Please set after game"), std::string::npos) << row;
    major().historical_league = 0;

    // Strategy: the year import list, and the nine fielding positions' modifiers without a designated hitter.
    major().position_range_modifier[1] = 1.0;
    major().position_error_modifier[1] = 0.95;
    shown = open(major().league_id, SETUP_TAB_STRATEGY);
    WM_LIST_BOX* years = nullptr;
    std::vector<WM_TEXT_EDIT*> ranges, errors;
    for (const WM_GRID* grid : {shown->left_grid, shown->right_grid}) {
        for (const WM_GRID_ROW* row : grid->rows) {
            for (WM_SCREEN_OBJECT* cell : row->cells) {
                if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list != nullptr && list->change_user_data == SETUP_EVENT_IMPORT_YEAR)
                    years = list;
                if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(cell)) {
                    if (field->user_data == SETUP_EVENT_POSITION_RANGE) ranges.push_back(field);
                    if (field->user_data == SETUP_EVENT_POSITION_ERRORS) errors.push_back(field);
                }
            }
        }
    }
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(items(*years).size(), 140u);
    ASSERT_EQ(ranges.size(), 9u);
    ASSERT_EQ(errors.size(), 9u);
    EXPECT_STREQ(ranges[0]->get_text(), "1.000");
    EXPECT_STREQ(errors[0]->get_text(), ".950");
    for (const std::string& row : rows_of(shown->right_grid)) EXPECT_NE(row.rfind("Designated Hitter", 0), 0u) << row;
    // This page's caption of the ground-ball double plays (the league editor's is "Fielding Grounder ...").
    EXPECT_TRUE(has_row(shown->right_grid, "Fielding Ground Double-Plays"));
    EXPECT_FALSE(has_row(shown->right_grid, "Fielding Grounder Double-Plays"));
    EXPECT_TRUE(has_row(shown->left_grid, "Traditional Fenwold Baseball Player Creation Modifiers (1.000 equals Default)"));
    // Writing every shown modifier leaves what follows the tables as it was.
    major().auto_control_engine = 1;
    const double range_zero = major().position_range_modifier[0];
    const double error_zero = major().position_error_modifier[0];
    for (WM_TEXT_EDIT* field : ranges) enter(*field, "1.100");
    for (WM_TEXT_EDIT* field : errors) enter(*field, ".900");
    EXPECT_DOUBLE_EQ(major().position_range_modifier[9], 1.1);
    EXPECT_DOUBLE_EQ(major().position_error_modifier[9], 0.9);
    EXPECT_DOUBLE_EQ(major().position_range_modifier[0], range_zero);
    EXPECT_DOUBLE_EQ(major().position_error_modifier[0], error_zero);
    EXPECT_EQ(major().auto_control_engine, 1);
}

TEST_F(GameSetupPage, FinancialRulesFollowTheirSwitchesAndTheSeason) {
    LEAGUE& league = major();
    struct CASE {
        const char* name;
        uint8_t financials, fa_years, revenue_sharing, state;
        std::vector<std::string> shown, hidden;
        std::vector<int32_t> fields;  // text fields there
        bool preseason_controls_enabled;
    };
    const std::vector<CASE> cases = {
        {"financials off", 0, 6, 0, 0, {"Average Attendance per Game", "Financial System"},
         {"Minimum Service Years for Free Agency", "Salary Cap"}, {}, true},
        {"no free agency", 1, 0, 0, 0, {"Allow Free Agents from other Leagues"},
         {"Allow Free Agents to leave League", "Draft Pick Compensation for lost FA's"}, {}, true},
        {"luxury tax", 1, 6, 1, 0, {"Allow Free Agents to leave League"}, {}, {1052, 1053}, true},
        {"during the season", 1, 6, 0, 2, {"Financial System"}, {}, {}, false},
    };
    for (const CASE& c : cases) {
        league.rules_financials = c.financials;
        league.rules_fa_minimum_years = c.fa_years;
        league.rules_revenue_sharing = c.revenue_sharing;
        league.league_state = c.state;
        GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_RULES);
        // The financial rules are the tab's right grid.
        for (const std::string& caption : c.shown) EXPECT_TRUE(has_row(shown->right_grid, caption)) << c.name << ": " << caption;
        for (const std::string& caption : c.hidden) EXPECT_FALSE(has_row(shown->right_grid, caption)) << c.name << ": " << caption;
        for (int32_t code : c.fields) EXPECT_NE(control<WM_TEXT_EDIT>(code), nullptr) << c.name << ": " << code;
        // The drafts and the financial system change in the preseason only.
        for (int32_t code : {1009, 1026})
            EXPECT_EQ(control<WM_CHECK_BOX>(code)->tick_button->enabled != 0, c.preseason_controls_enabled) << c.name << " " << code;
        if (c.financials != 0) {
            EXPECT_EQ(control<WM_LIST_BOX>(1027)->enabled != 0, c.preseason_controls_enabled) << c.name;
        }
    }
}

TEST_F(GameSetupPage, CustomPlayoffsAreConfirmedAndSurviveSaveAndLoad) {
    LEAGUE& league = major();
    const int32_t id = league.league_id;
    league.playoffs_disabled = 0;
    league.league_playoffs.split_season = 0;
    GAME_SETUP_PAGE* shown = open(id, SETUP_TAB_OPTIONS);
    ASSERT_NE(control<WM_CHECK_BOX>(3073), nullptr);
    EXPECT_TRUE(has_row(shown->right_grid, "Number of Playoff Rounds"));
    tick(*control<WM_CHECK_BOX>(3073), true);
    EXPECT_EQ(league.league_playoffs.use_custom_playoffs, 1);
    // With custom playoffs the league's own structure rows give way to the dialog's button.
    EXPECT_FALSE(has_row(page()->right_grid, "Number of Playoff Rounds"));
    WM_BUTTON* customize = control<WM_BUTTON>(SETUP_EVENT_CUSTOMIZE_PLAYOFFS);
    ASSERT_NE(customize, nullptr);
    customize->fire_callback();
    frame(2);
    PLAYOFF_DIALOG* dialog = open_playoff_dialog_of_page();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->league, &league);

    // All eight teams qualify, then seven (no bracket), then eight again: three rounds.
    LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < 2; ++d)
            for (int32_t place = 0; place < 2; ++place) playoffs.custom_qualifier_grid[s][d][place] = 1;
    build_playoff_first_round(league, dialog->bracket);
    EXPECT_EQ(playoffs.max_round, 3);
    playoffs.custom_qualifier_grid[1][1][1] = 0;
    build_playoff_first_round(league, dialog->bracket);
    EXPECT_EQ(playoffs.max_round, 0);
    playoffs.custom_qualifier_grid[1][1][1] = 1;
    build_playoff_first_round(league, dialog->bracket);
    EXPECT_EQ(playoffs.max_round, 3);
    EXPECT_EQ(dialog->handle_value(nullptr, PLAYOFF_DIALOG::CONFIRM), 4);
    wm_close_all_dialogs();
    frame(2);
    std::vector<std::string> pairs;
    for (int32_t m = 0; m < 4; ++m)
        pairs.push_back(playoff_record_label(league, playoffs.custom_pairing_table[m][0][0]) + "-" +
                        playoff_record_label(league, playoffs.custom_pairing_table[m][0][1]));
    ASSERT_FALSE(pairs[0].empty());
    after_save_and_load([&](DATABASE& loaded) {
        LEAGUE* read = loaded.get_league(id);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->league_playoffs.use_custom_playoffs, 1);
        EXPECT_EQ(read->league_playoffs.max_round, 3);
        for (int32_t m = 0; m < 4; ++m)
            EXPECT_EQ(playoff_record_label(*read, read->league_playoffs.custom_pairing_table[m][0][0]) + "-" +
                          playoff_record_label(*read, read->league_playoffs.custom_pairing_table[m][0][1]),
                      pairs[static_cast<size_t>(m)])
                << m;
        // The season's playoffs start from the confirmed pairing: each first-round pair meets in a series.
        ASSERT_TRUE(read->setup_playoffs());
        EXPECT_EQ(read->league_playoffs.use_custom_playoffs, 1);
        for (int32_t m = 0; m < 4; ++m) {
            const PLAYOFF_PAIRING_ENTRY* sides = read->league_playoffs.custom_pairing_table[m][0];
            const TEAM* a = read->get_division_team_at_place(sides[0].sub_league, sides[0].division, sides[0].place);
            const TEAM* b = read->get_division_team_at_place(sides[1].sub_league, sides[1].division, sides[1].place);
            ASSERT_NE(a, nullptr) << m;
            ASSERT_NE(b, nullptr) << m;
            EXPECT_NE(read->find_playoff_series(a->team_id, b->team_id), nullptr) << m;
        }
    });
}

TEST_F(GameSetupPage, AllLevelsAddsFiveMinorLeaguesAndTwentyFiveDraftRounds) {
    LEAGUE& league = major();
    const int32_t rounds = league.rules_amateur_draft_rounds;
    const int32_t generated = league.draft_generated_rounds;
    const int32_t leagues = world().leagues.get_count();
    GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(shown->minor_league_menu, nullptr);
    WM_BUTTON* all = menu_item(*shown->minor_league_menu, "All Levels");
    ASSERT_NE(all, nullptr);
    all->fire_callback();
    frame(2);
    EXPECT_EQ(world().leagues.get_count(), leagues + 5);
    EXPECT_EQ(league.rules_amateur_draft_rounds, rounds + 25);
    EXPECT_EQ(league.draft_generated_rounds, generated + 25);
    EXPECT_EQ(page()->league_id, league.league_id);  // the page stays on the major league
}

TEST_F(GameSetupPage, TheDraftPoolSuggestionFollowsTheAffiliates) {
    // Eight teams with four affiliates each (32 affiliated teams): 5 x 32 / 8 = 20 generated rounds.
    LEAGUE& league = major();
    add_minor_leagues(database(), league.league_id, structure_of(league), {3, 4, 5});
    wm_close_all_dialogs();
    league.rules_amateur_draft = 1;
    league.rules_historical_import_rookies = 0;
    EXPECT_EQ(suggested_draft_rounds(database(), league), 20);
    struct CASE {
        int32_t rounds;
        bool warned;
    };
    for (const CASE& c : {CASE{19, true}, CASE{20, false}}) {
        open(league.league_id, SETUP_TAB_RULES);
        WM_LIST_BOX* rounds = control<WM_LIST_BOX>(1012);
        ASSERT_NE(rounds, nullptr);
        choose(*rounds, c.rounds);
        EXPECT_EQ(league.draft_generated_rounds, c.rounds);
        const bool warned = newest_message().find("The suggested number of rounds is 20!") != std::string::npos;
        EXPECT_EQ(warned, c.warned) << c.rounds;
        wm_close_all_dialogs();
        frame(2);
    }
    // Only the affiliates that play count, and the five rounds per affiliate and club are rounded as a
    // whole: 5 x 31 / 8 = 19.4 gives 19.
    TEAM* affiliate = nullptr;
    for (int32_t i = 0; i < database().teams.get_count() && affiliate == nullptr; ++i) {
        TEAM* team = database().teams.get_as<TEAM>(i);
        const TEAM* parent = team != nullptr && team->parent_team_id > 0 ? database().get_team(team->parent_team_id) : nullptr;
        if (parent != nullptr && parent->league_id == league.league_id) affiliate = team;
    }
    ASSERT_NE(affiliate, nullptr);
    affiliate->inactive = 1;
    EXPECT_EQ(suggested_draft_rounds(database(), league), 19);
    affiliate->inactive = 0;
}

TEST(GameSetupRules, TheRuleFiveWarningIsForOnlineLeaguesOnly) {
    // The rule 5 draft between the pool's reveal and the amateur draft interferes with the draft lists.
    DATABASE db("Rule5.lg");
    db.world = new WORLD;
    LEAGUE league;
    league.rules_rule_5 = 1;
    league.draft_date.set_date(6, 2010, 10);
    league.draft_pool_reveal_days = 30;
    struct CASE {
        uint8_t online;
        int32_t rule5_month, rule5_day;
        bool warned;
    };
    for (const CASE& c : {CASE{1, 6, 1, true}, CASE{0, 6, 1, false}, CASE{1, 4, 1, false}, CASE{1, 7, 1, false}}) {
        db.world->online_league_mode = c.online;
        league.rule_5_draft_date.set_date(c.rule5_month, 2010, c.rule5_day);
        EXPECT_EQ(!rule5_warning(db, league).empty(), c.warned) << int(c.online) << " " << c.rule5_month;
    }
}

}  // namespace
}  // namespace game_setup_test
