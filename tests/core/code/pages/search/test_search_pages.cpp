// The player and staff search pages on a generated world: who the searches offer and who stays on the
// shortlists, a manager without a club, the comparison choices forgotten on a tab change, and the links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "framework/global_commands.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "pages/lists/coach_list_panel.h"
#include "pages/lists/player_list_panel.h"
#include "pages/search/search_pages.h"
#include "../world_page_fixture.h"

namespace {

// Fixture for the search pages of a generated world. A test changes players, coaches or the
// manager first and then calls open, which asks for a page and tab, applies the change and returns
// the page on screen; shown alone fetches the current page after a click or command. The lists of
// a page already open are not relied on to follow later changes, so tests open or fetch the page
// again before reading them.
class SEARCH_PAGES_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Search"), 8402));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
    }
    void TearDown() override { stop_program(); }

    HUMAN_MANAGER& ada() { return *database_->current_human_manager; }
    // Gives null when the main area shows a page of another type, so callers test the result to
    // learn whether the right page opened.
    template <typename PAGE>
    static PAGE* shown() {
        return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    template <typename PAGE>
    PAGE* open(int32_t page_id, int32_t tab) {
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions that return void. After a failure the function goes on and returns whatever is
        // shown.
        EXPECT_TRUE(open_page(page_id, -1, tab));
        apply_pages();
        return shown<PAGE>();
    }
    // Compares addresses, so it finds this very record and not another with equal contents.
    static bool lists(const PTRARRAY& list, const void* record) {
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (list.get(i) == record) return true;
        return false;
    }
    // Skips empty slots and may return fewer players than asked for in a small world, which is why
    // callers that index the result check its size.
    std::vector<PLAYER*> active_players(size_t count) {
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < database_->active_players.get_count() && found.size() < count; ++i)
            if (auto* player = database_->active_players.get_as<PLAYER>(i)) found.push_back(player);
        return found;
    }
};

TEST_F(SEARCH_PAGES_TEST, SearchesOfferOnlyWhoMayBeFoundAndShortlistsKeepEveryone) {
    std::vector<PLAYER*> players = active_players(5);
    ASSERT_EQ(players.size(), 5u);
    // One flag for each of three players, so each reason to be left out of the search is tried on
    // its own. The fourth, players[3], stays unmarked as the one who must be found.
    players[0]->retired = 1;
    players[1]->deleted = 1;
    players[2]->hidden = 1;
    // Discovered abroad two days before his wait runs out: the discoverer's shortlist alone has him.
    PLAYER* discovered = players[4];
    // Taking him out of the vector lets the loops below treat the other four alike, while he is
    // checked by himself.
    players.pop_back();
    discovered->free_agent_countdown = 2;
    ada().add_to_shortlist(discovered->id);
    for (PLAYER* player : players) ada().add_to_shortlist(player->id);

    COACH* owner = nullptr;
    COACH* retired = nullptr;
    COACH* plain = nullptr;
    for (int32_t i = 0; i < database_->coaches.get_count(); ++i) {
        auto* coach = database_->coaches.get_as<COACH>(i);
        if (coach == nullptr) continue;
        // The first owner is kept. Of the other coaches the first becomes the retired one and the
        // second the plain one, so the two are different people.
        if (coach->position == COACH_OCCUPATION_OWNER) {
            if (owner == nullptr) owner = coach;
        } else if (retired == nullptr) {
            retired = coach;
        } else if (plain == nullptr) {
            plain = coach;
        }
    }
    ASSERT_NE(owner, nullptr) << "every club has an owner";
    // A plain coach is only chosen once the retired one is, so this check covers the use of both
    // pointers.
    ASSERT_NE(plain, nullptr);
    retired->retired = 1;
    ada().add_coach_to_shortlist(retired->id);

    // A manager without a club: no logo, the pages work all the same.
    struct CASE {
        int32_t team_id;
    };
    // Both cases are built before the loop starts, so the first still holds the manager's real
    // team although the body overwrites it.
    for (const CASE c : {CASE{ada().team_id}, CASE{0}}) {
        ada().team_id = c.team_id;
        auto* search = open<MANAGER_PLAYER_SEARCH_PAGE>(PLAYER_SEARCH_PAGE_ID, PLAYER_SEARCH_TAB_SEARCH);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->main_title, "Player Search & Shortlist");
        ASSERT_NE(search->list_panel, nullptr);
        EXPECT_EQ(search->list_panel->list_type, PLAYER_LIST_SEARCH);
        // The retired, the deleted and the hidden player are each missing from the search, yet the
        // shortlist below must have all three.
        for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(lists(search->search_list, players[i])) << i;
        EXPECT_TRUE(lists(search->search_list, players[3]));
        EXPECT_FALSE(lists(search->search_list, discovered));

        auto* shortlist = open<MANAGER_PLAYER_SEARCH_PAGE>(PLAYER_SEARCH_PAGE_ID, PLAYER_SEARCH_TAB_SHORTLIST);
        ASSERT_NE(shortlist->list_panel, nullptr);
        EXPECT_EQ(shortlist->list_panel->list_type, PLAYER_LIST_SEARCH_OTHER);
        for (const PLAYER* player : players) EXPECT_TRUE(lists(shortlist->search_list, player)) << player->id;
        EXPECT_TRUE(lists(shortlist->search_list, discovered));

        auto* staff = open<MANAGER_STAFF_SEARCH_PAGE>(STAFF_SEARCH_PAGE_ID, STAFF_SEARCH_TAB_SEARCH);
        ASSERT_NE(staff, nullptr);
        EXPECT_EQ(staff->main_title, "Staff Search & Shortlist");
        ASSERT_NE(staff->list_panel, nullptr);
        EXPECT_FALSE(lists(staff->search_list, owner));
        EXPECT_FALSE(lists(staff->search_list, retired));
        EXPECT_TRUE(lists(staff->search_list, plain));
        auto* staff_shortlist = open<MANAGER_STAFF_SEARCH_PAGE>(STAFF_SEARCH_PAGE_ID, STAFF_SEARCH_TAB_SHORTLIST);
        EXPECT_TRUE(lists(staff_shortlist->search_list, retired));
        // The retired coach is the only one put on the shortlist, so the count shows that no other
        // coach slipped in.
        EXPECT_EQ(staff_shortlist->search_list.get_count(), 1);
    }

    // The daily player update counts his wait down; the search offers him from the day it reaches 0.
    for (int32_t day = 1; day <= 2; ++day) {
        // His wait goes from 2 to 1 on the first day, when he is still left out, and to 0 on the
        // second, when he appears. The page is opened anew each day so that its list is built
        // after the update.
        discovered->daily_upkeep();
        auto* search = open<MANAGER_PLAYER_SEARCH_PAGE>(PLAYER_SEARCH_PAGE_ID, PLAYER_SEARCH_TAB_SEARCH);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(lists(search->search_list, discovered), day == 2) << day;
    }
}

// "Clear Shortlist" on each shortlist tab (and only there) asks first: "No" keeps the list, "Yes" empties it
// and the tab is built again empty. The searches themselves offer no such command.
TEST_F(SEARCH_PAGES_TEST, ClearShortlistAsksAndEmptiesTheShortlist) {
    for (PLAYER* player : active_players(3)) ada().add_to_shortlist(player->id);
    // The loop ends as soon as the shortlist itself holds two coaches, so empty slots do not count
    // toward them.
    for (int32_t i = 0; i < database_->coaches.get_count() && ada().shortlist_coaches.get_count() < 2; ++i)
        if (auto* coach = database_->coaches.get_as<COACH>(i)) ada().add_coach_to_shortlist(coach->id);
    ASSERT_EQ(ada().shortlist_players.get_count(), 3);
    ASSERT_EQ(ada().shortlist_coaches.get_count(), 2);
    struct CASE {
        int32_t page_id, search_tab, shortlist_tab;
        // Points at the manager's own array, so each count below is read from the live shortlist
        // and not from a copy.
        PTRARRAY* shortlist;
    };
    const CASE cases[] = {
        {PLAYER_SEARCH_PAGE_ID, PLAYER_SEARCH_TAB_SEARCH, PLAYER_SEARCH_TAB_SHORTLIST, &ada().shortlist_players},
        {STAFF_SEARCH_PAGE_ID, STAFF_SEARCH_TAB_SEARCH, STAFF_SEARCH_TAB_SHORTLIST, &ada().shortlist_coaches},
    };
    for (const CASE& c : cases) {
        // Adds the page id to any failure in this round, which tells the player page from the
        // staff page.
        SCOPED_TRACE(c.page_id);
        ASSERT_TRUE(open_page(c.page_id, -1, c.search_tab));
        apply_pages();
        // The search tab is opened first to show that the button belongs to the shortlist tab and
        // not to the whole page.
        EXPECT_EQ(button(wm_area(WM_AREA_MAIN), "Clear Shortlist"), nullptr);
        ASSERT_TRUE(open_page(c.page_id, -1, c.shortlist_tab));
        apply_pages();
        WM_BUTTON* clear = button(wm_area(WM_AREA_MAIN), "Clear Shortlist");
        ASSERT_NE(clear, nullptr);
        const int32_t before = c.shortlist->get_count();
        // Boxes from earlier rounds are dropped, so the count of one that follows belongs to this
        // click. The answer has to be in place before the callback runs, because the question is
        // asked within it.
        ui_.boxes.clear();
        ui_.answers = {MSGBOX_RESULT_NO};
        clear->fire_callback();
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].title, "Question");
        // rfind with position 0 can only match at the very start, so this checks how the text
        // begins and leaves the rest open.
        EXPECT_EQ(ui_.boxes[0].text.rfind("ARE YOU SURE?", 0), 0u) << ui_.boxes[0].text;
        EXPECT_EQ(ui_.boxes[0].help_topic, "mb_clear_shortlist");
        EXPECT_EQ(c.shortlist->get_count(), before);
        // After "No" the tab was not built again, so the same button can be pressed a second time
        // with the other answer.
        ui_.answers = {MSGBOX_RESULT_YES};
        clear->fire_callback();
        EXPECT_EQ(c.shortlist->get_count(), 0);
        // The shortlist is empty at once, but the page on screen needs some frames to be built
        // again. It is therefore fetched anew below, and the old button is not touched any more.
        frame(3);
        if (c.page_id == PLAYER_SEARCH_PAGE_ID) {
            auto* page = shown<MANAGER_PLAYER_SEARCH_PAGE>();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->search_list.get_count(), 0);
        } else {
            auto* page = shown<MANAGER_STAFF_SEARCH_PAGE>();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->search_list.get_count(), 0);
        }
    }
}

TEST_F(SEARCH_PAGES_TEST, TheComparisonIsForgottenOnATabChangeAndKeptInTheLink) {
    std::vector<PLAYER*> players = active_players(2);
    ASSERT_EQ(players.size(), 2u);
    auto* page = open<MANAGER_PLAYER_SEARCH_PAGE>(PLAYER_SEARCH_PAGE_ID, PLAYER_SEARCH_TAB_COMPARE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->list_panel, nullptr);
    // The choices are sent as the page's own messages, one at a time, each with its value; the
    // frames afterwards let the page act on them.
    page->handle_page(nullptr, PLAYER_SEARCH_FIRST_PLAYER, players[0]->id);
    page->handle_page(nullptr, PLAYER_SEARCH_SECOND_PLAYER, players[1]->id);
    page->handle_page(nullptr, PLAYER_SEARCH_SECTION, 3);
    // The value sent is 0, yet the list is by age afterwards: the message itself brings the
    // change, not the number with it.
    page->handle_page(nullptr, PLAYER_SEARCH_BY_AGE, 0);
    frame(3);

    // The link holds every choice.
    PAGE_LINK link;
    // The caller names the page in the link; write_to_page_link is then asked to add the choices
    // that belong to it.
    link.page_id = PLAYER_SEARCH_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(link));
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    // Creating from the link puts up a new page, so the pointer is fetched again and the checks
    // read what the link restored, not what the old page held.
    page = shown<MANAGER_PLAYER_SEARCH_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, PLAYER_SEARCH_TAB_COMPARE);
    EXPECT_EQ(page->compared_player_ids[0], players[0]->id);
    EXPECT_EQ(page->compared_player_ids[1], players[1]->id);
    EXPECT_EQ(page->compare_section, 3);
    EXPECT_EQ(page->comparable_by_age, 1);

    // Away by the tabs and back: an empty comparison.
    ASSERT_NE(page->panel_frame, nullptr);
    // Button 0 leads to the search and button 2 to the comparison. Each click may replace the
    // page, so the second one goes through the frame of the page fetched in between.
    click(*page->panel_frame->tab_buttons[0]);
    apply_pages();
    page = shown<MANAGER_PLAYER_SEARCH_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, PLAYER_SEARCH_TAB_SEARCH);
    click(*page->panel_frame->tab_buttons[2]);
    apply_pages();
    page = shown<MANAGER_PLAYER_SEARCH_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, PLAYER_SEARCH_TAB_COMPARE);
    // Unlike the link, the tabs carry no choices: both ids and the section return to 0, and the
    // list goes by career again.
    EXPECT_EQ(page->compared_player_ids[0], 0);
    EXPECT_EQ(page->compared_player_ids[1], 0);
    EXPECT_EQ(page->compare_section, 0);
    EXPECT_EQ(page->comparable_by_age, 0);

    // The manager menu's commands open the tabs they name (in a loaded world).
    database_->loaded = 1;
    struct COMMAND_CASE {
        int32_t command;
        int32_t page_id;
        int32_t tab;
    };
    for (const COMMAND_CASE c : {COMMAND_CASE{6, PLAYER_SEARCH_PAGE_ID, 1}, COMMAND_CASE{116, PLAYER_SEARCH_PAGE_ID, 2},
                                 COMMAND_CASE{117, PLAYER_SEARCH_PAGE_ID, 3}, COMMAND_CASE{7, STAFF_SEARCH_PAGE_ID, 1}}) {
        // The commands are sent from a stand-alone button with no parent and no callback, built
        // only to have a sender to pass.
        WM_BUTTON sender(get_style_set("PANEL_ACTION_BUTTON"), 0, nullptr, 0, 0, 10, 10, "Menu", nullptr, 0, WM_BUTTON_CLICK);
        EXPECT_EQ(dispatch_frame_command(&sender, c.command, 0), 10) << c.command;
        apply_pages();
        if (c.page_id == PLAYER_SEARCH_PAGE_ID) {
            ASSERT_NE(shown<MANAGER_PLAYER_SEARCH_PAGE>(), nullptr) << c.command;
            EXPECT_EQ(shown<MANAGER_PLAYER_SEARCH_PAGE>()->tab_item_id, c.tab) << c.command;
        } else {
            ASSERT_NE(shown<MANAGER_STAFF_SEARCH_PAGE>(), nullptr);
            EXPECT_EQ(shown<MANAGER_STAFF_SEARCH_PAGE>()->tab_item_id, c.tab);
        }
    }

    // "Compare Player" of the action menus opens the comparison with its players: the two selected in a list.
    database_->selected_players.remove_all();
    // Selected in reverse, while the action itself is made for players[0]. Finding players[1] on
    // the left then proves that the order of selection decides the sides, not the player of the
    // action.
    database_->selected_players.add(players[1]);
    database_->selected_players.add(players[0]);
    PLAYER_ACTION_BASE compared(players[0]->id, players[0]->team_id, 0);
    EXPECT_EQ(handle_player_action(compared, 4), 10);
    // The selection lives in the database and would otherwise stay in force after the command.
    database_->selected_players.remove_all();
    apply_pages();
    page = shown<MANAGER_PLAYER_SEARCH_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, PLAYER_SEARCH_TAB_COMPARE);
    EXPECT_EQ(page->compared_player_ids[0], players[1]->id);
    EXPECT_EQ(page->compared_player_ids[1], players[0]->id);

    // The staff page's link keeps its tab.
    auto* staff = open<MANAGER_STAFF_SEARCH_PAGE>(STAFF_SEARCH_PAGE_ID, STAFF_SEARCH_TAB_SHORTLIST);
    // The shortlist tab is used because a link that lost its tab could hardly end up there by
    // default, as it might on the search tab.
    PAGE_LINK staff_link;
    staff_link.page_id = STAFF_SEARCH_PAGE_ID;
    ASSERT_TRUE(staff->write_to_page_link(staff_link));
    ASSERT_TRUE(create_page_from_link(staff_link));
    apply_pages();
    EXPECT_EQ(shown<MANAGER_STAFF_SEARCH_PAGE>()->tab_item_id, STAFF_SEARCH_TAB_SHORTLIST);
}

}  // namespace
