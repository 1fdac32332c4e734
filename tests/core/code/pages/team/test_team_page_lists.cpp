// The team page's lists: the team's players in the player list panel of the roster and table tabs, the
// list state they share with every player list, the compact roster of the seven-day tab and the team's
// messages on the News tab.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/app_framework.h"
#include "framework/table.h"
#include "model/news/mail_message.h"
#include "model/world/scheduled_game.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/small_player_list.h"
#include "team_page_fixture.h"

using team_page_test::TEAM_PAGE_TEST;

namespace {

// The name buttons (those that drag a player) under the object, grid cells included.
void collect_team_list_names(WM_SCREEN_OBJECT* object, std::vector<WM_BUTTON*>& names) {
    if (object == nullptr) return;
    if (auto* button = dynamic_cast<WM_BUTTON*>(object)) {
        if (button->drag_callback != nullptr && button->drag_value1 > 0 &&
            std::find(names.begin(), names.end(), button) == names.end())
            names.push_back(button);
    }
    if (auto* grid = dynamic_cast<WM_GRID*>(object)) {
        for (int32_t row = 0; row < grid->get_row_count(); ++row)
            for (int32_t column = 0; column < 40; ++column)
                collect_team_list_names(grid->get_cell(row, column), names);
    }
    for (WM_SCREEN_OBJECT* child : object->get_children()) collect_team_list_names(child, names);
}

}  // namespace

class TeamPageListsTest : public TEAM_PAGE_TEST {
protected:
    void SetUp() override {
        TEAM_PAGE_TEST::SetUp();
        reset_player_list_state();
        set_small_list_drop_handler(roster_drag_and_drop_callback);
    }
    void TearDown() override {
        TEAM_PAGE_TEST::TearDown();
        reset_player_list_state();
        set_small_list_drop_handler(nullptr);
    }
    static WM_BUTTON* name_in(WM_SCREEN_OBJECT* list, int32_t player_id) {
        std::vector<WM_BUTTON*> names;
        collect_team_list_names(list, names);
        for (WM_BUTTON* name : names)
            if (name->drag_value1 == player_id) return name;
        return nullptr;
    }
    static WM_BUTTON* top_name_in(WM_SCREEN_OBJECT* list) {
        std::vector<WM_BUTTON*> names;
        collect_team_list_names(list, names);
        WM_BUTTON* top = nullptr;
        for (WM_BUTTON* name : names)
            if (top == nullptr || name->y < top->y) top = name;
        return top;
    }
    static std::vector<int32_t> listed_ids() {
        std::vector<int32_t> ids;
        const PTRARRAY& players = player_list_state().panel_players;
        for (int32_t i = 0; i < players.get_count(); ++i)
            if (const auto* player = static_cast<const PLAYER*>(players.get(i))) ids.push_back(player->id);
        return ids;
    }
    static WM_LIST_BOX* box_in(WM_GRID* grid, int32_t row, int32_t column) {
        return grid != nullptr ? dynamic_cast<WM_LIST_BOX*>(grid->get_cell(row, column)) : nullptr;
    }
    void add_home_game(TEAM* home_team, TEAM* away_team, int32_t day) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = db.world->scheduled_games.get_count() + 1;
        game->league_id = home_team->league_id;
        game->home_team = home_team->team_id;
        game->away_team = away_team->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2010;
        db.world->scheduled_games.add(game);
    }
    MAIL_MESSAGE& add_team_message(const char* subject, int32_t day, int32_t team_id) {
        auto* message = new MAIL_MESSAGE;
        message->id = db.messages.get_count() + 1;
        message->subject = subject;
        message->body = "Body";
        message->scope = 1;
        message->date.set_date(5, 2010, day);
        message->team_ids[0] = team_id;
        db.messages.add(message);
        return *message;
    }
};

// Every tab with a list shows the team's players in the panel's table, of the team list type, with the
// page's mode; the roster tab lists the chosen roster scope.
TEST_F(TeamPageListsTest, TheTabsListTheTeamsPlayers) {
    const std::vector<int32_t> ids = fill_head_roster();
    PLAYER& reserve = add_player(head, "Olav", "Spare", POSITION_CATCHER);
    std::replace(head->active_roster, head->active_roster + TEAM_ROSTER_SLOTS, reserve.id, 0);
    struct CASE {
        int32_t tab;
        int32_t mode;
        int32_t category;
    };
    for (const CASE& test :
         {CASE{TEAM_TAB_ROSTER, 0, 0}, CASE{TEAM_TAB_PITCHING, 2, 1}, CASE{12, 1, 14},
          CASE{TEAM_TAB_LINEUPS_OVERVIEW, 1, 14}, CASE{19, 1, 14}, CASE{TEAM_TAB_PLAYER_STRATEGY, 0, 0}}) {
        TEAM_PAGE& shown = open(head, test.tab);
        ASSERT_NE(shown.list_panel, nullptr) << test.tab;
        EXPECT_EQ(shown.list_panel->list_type, PLAYER_LIST_TEAM) << test.tab;
        EXPECT_EQ(shown.list_panel->page_value, test.mode) << test.tab;
        EXPECT_EQ(team_page_settings().player_list_category, test.category) << test.tab;
        EXPECT_EQ(listed_ids(), ids) << test.tab;
        ASSERT_NE(shown.list_panel->table, nullptr);
        EXPECT_EQ(shown.list_panel->table->get_record_count(), static_cast<int32_t>(ids.size())) << test.tab;
        // The list sits in the holder, above the tables where the tab has them.
        EXPECT_LE(shown.list_panel->width, shown.panel_frame->get_centre_width()) << test.tab;
        EXPECT_LE(shown.list_panel->height, shown.panel_frame->get_centre_height()) << test.tab;
        if (shown.lineup_grids[0] != nullptr) {
            EXPECT_LE(shown.list_panel->y + shown.list_panel->height, shown.lineup_grids[0]->y) << test.tab;
        }
    }
    // The whole organisation takes in the reserve.
    team_page_settings().roster_scope = 2;
    TEAM_PAGE& all = open(head, TEAM_TAB_ROSTER);
    ASSERT_NE(all.list_panel, nullptr);
    const std::vector<int32_t> listed = listed_ids();
    EXPECT_NE(std::find(listed.begin(), listed.end(), reserve.id), listed.end());
    // A tab without a list has no panel.
    EXPECT_EQ(open(head, TEAM_TAB_STRATEGY).list_panel, nullptr);
}

// A name of the list opens the player's page; a name of the compact roster dragged onto a weekday slot
// puts the player there.
TEST_F(TeamPageListsTest, NamesOfTheListsReachThePage) {
    const std::vector<int32_t> ids = fill_head_roster();
    TEAM_PAGE* shown = &open(head, TEAM_TAB_ROSTER);
    ASSERT_NE(shown->list_panel, nullptr);
    WM_BUTTON* name = name_in(shown->list_panel, ids[2]);
    ASSERT_NE(name, nullptr);
    const int32_t before = last_global_command().count;
    click(*name);
    EXPECT_EQ(last_global_command().count, before + 1);
    EXPECT_EQ(last_global_command().code, GLOBAL_OPEN_PLAYER);
    EXPECT_EQ(last_global_command().value, ids[2]);

    db.world->current_date.set_date(6, 2010, 2);
    add_home_game(head, rival, 2);
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    ASSERT_NE(shown->seven_day_roster_list, nullptr);
    EXPECT_EQ(shown->seven_day_roster_list->state->list_kind, SMALL_LIST_ACTIVE_ROSTER);
    EXPECT_EQ(shown->seven_day_roster_list->players.get_count(), static_cast<int32_t>(ids.size()));
    ASSERT_NE(shown->seven_day_roster_list->kind_list, nullptr);
    EXPECT_EQ(shown->seven_day_roster_list->kind_list->enabled, 0);
    // The list stays left of the settings table.
    ASSERT_NE(shown->seven_day_settings_grid, nullptr);
    EXPECT_LE(shown->seven_day_roster_list->x + shown->seven_day_roster_list->width,
              shown->seven_day_settings_grid->x);
    // The first name of the list (the list scrolls; the first is in view).
    WM_BUTTON* listed = top_name_in(shown->seven_day_roster_list);
    ASSERT_NE(listed, nullptr);
    const auto first_id = static_cast<int32_t>(listed->drag_value1);
    EXPECT_EQ(listed->drag_value2, SMALL_LIST_ACTIVE_ROSTER);
    ASSERT_NE(shown->seven_day_slot_labels[3][0], nullptr);
    drag(*listed, shown->seven_day_slot_labels[3][0]);
    EXPECT_EQ(head->day_lineups[3][0].player_id, first_id);
    // Without rights the drop changes nothing and says why.
    manager.team_id = rival->team_id;
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    listed = top_name_in(shown->seven_day_roster_list);
    ASSERT_NE(listed, nullptr);
    drag(*listed, shown->seven_day_slot_labels[3][1]);
    EXPECT_EQ(head->day_lineups[3][1].player_id, 0);
    EXPECT_EQ(newest_message(), "You are not allowed to control this team.");
}

// The position filter is the player lists' own: a new team page starts it over, a change of the team in
// place keeps it (and the category) for the rebuilt list, once.
TEST_F(TeamPageListsTest, AChangeInPlaceKeepsTheListsPositionFilter) {
    const std::vector<int32_t> ids = fill_head_roster();
    head->lineups[0][0] = {ids[0], POSITION_CATCHER};
    player_list_state().position_filter = 5;
    open(head, 12);
    EXPECT_EQ(player_list_state().position_filter, 0);

    player_list_state().position_filter = 5;
    team_page_settings().player_list_category = 3;
    TEAM_PAGE* shown = page();
    WM_LIST_BOX* box = box_in(shown->lineup_grids[0], 1, 3);
    ASSERT_NE(box, nullptr);
    choose(*box, POSITION_SHORTSTOP);  // the page rebuilds with the list kept
    ASSERT_NE(page()->list_panel, nullptr);
    EXPECT_EQ(page()->list_panel->page_value, 0);
    EXPECT_EQ(player_list_state().position_filter, 5);
    EXPECT_EQ(team_page_settings().player_list_category, 3);
    EXPECT_EQ(player_list_state().keep_position_filter, 0);
    // The next rebuild starts over.
    page()->request_refresh();
    frame(3);
    EXPECT_EQ(player_list_state().position_filter, 0);
    EXPECT_EQ(team_page_settings().player_list_category, 14);
    EXPECT_EQ(page()->list_panel->page_value, 1);

    // The computer's set-up of the team keeps the list; its reorganisation of the minor leagues does not.
    const struct {
        const char* item;
        int32_t filter;
    } routines[] = {{"Ask AI to set up complete Organization, Lineups etc.", 5},
                    {"Ask AI to set up complete Minor League System", 0}};
    for (const auto& routine : routines) {
        SCOPED_TRACE(routine.item);
        shown = &open(head, TEAM_TAB_ROSTER);
        player_list_state().position_filter = 5;
        ASSERT_TRUE(choose_item(shown->action_menu, routine.item));
        frame(3);
        EXPECT_EQ(player_list_state().position_filter, routine.filter);
    }
}

// The News tab lists the team's messages, newest first, shows the first beside the list, and a subject
// click or a filter choice lists again.
TEST_F(TeamPageListsTest, TheNewsTabShowsTheTeamsMessages) {
    TEAM_PAGE* shown = &open(head, TEAM_TAB_NEWS);
    ASSERT_NE(shown->message_list_panel, nullptr);
    EXPECT_EQ(shown->news_messages.get_count(), 0);
    EXPECT_EQ(shown->selected_message_id, -1);
    EXPECT_EQ(shown->message_panel, nullptr);

    MAIL_MESSAGE& older = add_team_message("Older", 3, head->team_id);
    MAIL_MESSAGE& newer = add_team_message("Newer", 9, head->team_id);
    add_team_message("Elsewhere", 5, rival->team_id);
    shown = &open(head, TEAM_TAB_NEWS);
    ASSERT_EQ(shown->news_messages.get_count(), 2);
    EXPECT_EQ(shown->news_messages.get(0), &newer);
    EXPECT_EQ(shown->selected_message_id, newer.id);
    ASSERT_NE(shown->message_panel, nullptr);
    EXPECT_EQ(shown->message_panel->message, &newer);
    // The list on the left half, the message on the right.
    EXPECT_LE(shown->message_list_panel->x + shown->message_list_panel->width, shown->message_panel->x);

    MESSAGE_LIST_PANEL* list = shown->message_list_panel;
    list->last_choice = older.id;
    wm_system().set_current_area(WM_AREA_MAIN);
    list->page_callback(list, list->page_data, MESSAGE_LIST_OPEN_MESSAGE);
    frame(3);
    ASSERT_NE(page()->message_panel, nullptr);
    EXPECT_EQ(page()->message_panel->message, &older);

    list = page()->message_list_panel;
    list->page_callback(list, list->page_data, MESSAGE_FILTER_ALL + 10);  // injury news: none
    frame(3);
    EXPECT_EQ(page()->news_filter, MESSAGE_FILTER_ALL + 10);
    ASSERT_NE(page()->message_list_panel->filter_menu, nullptr);
    EXPECT_STREQ(page()->message_list_panel->filter_menu->get_text(), "Filter: Injury News");
    EXPECT_EQ(page()->news_messages.get_count(), 0);
    EXPECT_EQ(page()->message_panel, nullptr);
}

// A drop onto a lineup slot or a depth chart cell rebuilds the page: the player list above stays on the
// row the user scrolled to, the same player under the pointer, so that the next drag from the same place
// takes the next player. A page opened anew starts the list at its top.
TEST_F(TeamPageListsTest, ADropKeepsTheListOnTheRowTheUserScrolledTo) {
    fill_head_roster();
    for (int32_t i = 0; i < 30; ++i)
        add_player(head, "Extra", ("Fielder" + std::to_string(i)).c_str(), POSITION_LEFT_FIELD);
    struct CASE {
        const char* what;
        int32_t tab;
        WM_SCREEN_OBJECT* (*target)(TEAM_PAGE& page);
    };
    const CASE cases[] = {
        {"a lineup slot", 12, [](TEAM_PAGE& p) -> WM_SCREEN_OBJECT* { return p.lineup_slot_labels[0][0]; }},
        {"a depth chart cell", 13,
         [](TEAM_PAGE& p) -> WM_SCREEN_OBJECT* { return p.depth_chart_labels[1][POSITION_CATCHER][1]; }},
        {"the depth charts tab", 18,
         [](TEAM_PAGE& p) -> WM_SCREEN_OBJECT* { return p.depth_chart_labels[0][POSITION_SHORTSTOP][0]; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TEAM_PAGE* shown = &open(head, c.tab);
        TABLE* table = shown->list_panel->table;
        ASSERT_GT(table->get_record_count(), table->get_data_rows() + 12);
        EXPECT_EQ(table->scroll_row, 0);
        table->scroll_to_record(12);
        frame(2);
        const auto shown_at = [](int32_t record) {
            const PTRARRAY& displayed = player_list_state().displayed_players;
            const auto* player = static_cast<const PLAYER*>(displayed.get(record));
            return player != nullptr ? player->id : 0;
        };
        const int32_t first_id = shown_at(12);
        WM_BUTTON* name = name_in(page()->list_panel, first_id);
        ASSERT_NE(name, nullptr);
        const int32_t name_y = name->y;
        WM_SCREEN_OBJECT* target = c.target(*page());
        ASSERT_NE(target, nullptr);
        drag(*name, target);
        ASSERT_NE(page()->list_panel, nullptr);
        EXPECT_EQ(page()->list_panel->table->scroll_row, 12);
        const int32_t now_id = shown_at(12);
        WM_BUTTON* again = name_in(page()->list_panel, now_id);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->y, name_y);
        EXPECT_NE(again->visible, 0);
    }
    // Opened again (not rebuilt), the list starts at its top.
    EXPECT_EQ(open(head, 12).list_panel->table->scroll_row, 0);
}
