// Tests of the player page: the frame and its tab lists, the link kept in the page history, the browse
// buttons, the title, the bottom bar's menus and the news tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app_framework.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "model/staff/human_manager_note.h"
#include "pages/lists/message_list_panel.h"
#include "player_page_fixture.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

// Adds to the shared fixture the two steps these tests repeat: turning a shown page into a link,
// and filling the list that the page's browse buttons step through.
class PlayerPageTest : public PLAYER_PAGE_TEST {
protected:
    // The shown page's link as the page history stores and reads it.
    static PAGE_LINK link_of(PLAYER_PAGE& shown) {
        // The constructor takes only the page id and the name; the page then appends its own
        // bytes, and a refused write fails the calling test.
        PAGE_LINK link(PLAYER_PAGE_ID, "player");
        EXPECT_TRUE(shown.write_to_page_link(link));
        return link;
    }
    // Replaces the whole list. It only borrows the players: they stay alive when it is emptied,
    // and tests put the same ones in again. Call it before open, as the title's browse buttons
    // follow the list found then.
    void set_browse_list(const std::vector<PLAYER*>& players) {
        PTRARRAY& list = player_list_state().displayed_players;
        list.remove_all();
        for (PLAYER* player : players) list.add(player);
    }
};

TEST_F(PlayerPageTest, NameLinkOpensThePageAndItsLinkRestoresPlayerAndTab) {
    wm_system().set_current_area(WM_AREA_MAIN);
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_PLAYER, closer->id), 10);
    settle();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->player_id, closer->id);
    EXPECT_EQ(page()->frame->selected_id, PLAYER_TAB_PROFILE);

    PLAYER_PAGE& ratings = open(*batter, PLAYER_TAB_RATINGS);
    // Set before the link is taken, so that the value checked after the restore can only have come
    // through the link.
    ratings.history_edit_mode = 1;
    const PAGE_LINK link = link_of(ratings);
    // Four bytes of player id, four of tab id and one for the edit mode: 4 + 4 + 1 = 9.
    EXPECT_EQ(link.bytes.size(), 9u);
    ASSERT_TRUE(create_page_from_link(link));
    settle();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->player_id, batter->id);
    EXPECT_EQ(page()->tab_item_id, PLAYER_TAB_RATINGS);
    EXPECT_EQ(page()->history_edit_mode, 1);
    // A page made from a link steps through no list.
    EXPECT_EQ(page()->browse_list, nullptr);
}

// Back and forward through the page history bring back the player and the tab of each step.
TEST_F(PlayerPageTest, BackAndForwardRestorePlayerAndTab) {
    // The history outlives a single page, so it is emptied first; otherwise a step back could land
    // on a page opened earlier.
    page_history() = PAGE_HISTORY{};
    reset_recorded_history_title();
    open(*batter, PLAYER_TAB_RATINGS);
    open(*closer, PLAYER_TAB_CONTRACT);
    struct STEP {
        bool back;
        PLAYER* player;
        int32_t tab;
    };
    // The order matters, since each step starts where the last one ended: back goes from the
    // closer to the batter, and forward then returns to the closer.
    for (const STEP& step : {STEP{true, batter, PLAYER_TAB_RATINGS}, STEP{false, closer, PLAYER_TAB_CONTRACT}}) {
        SCOPED_TRACE(step.back ? "back" : "forward");
        wm_system().set_current_area(WM_AREA_MAIN);
        ASSERT_EQ(navigate_page_history(step.back, false), 10);
        settle();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->player_id, step.player->id);
        EXPECT_EQ(page()->frame->selected_id, step.tab);
    }
}

// A right click on the page's frame steps back past the player pages of the history to the page before them.
TEST_F(PlayerPageTest, ARightClickOnTheFrameStepsBackPastThePlayerPages) {
    page_history() = PAGE_HISTORY{};
    reset_recorded_history_title();
    ASSERT_TRUE(open_page(3, home->team_id, 1));
    settle();
    const int32_t before = get_area_current_page_id(WM_AREA_MAIN);
    // If the starting page were itself a player page, the comparison at the end would not show
    // that player pages were skipped.
    ASSERT_NE(before, PLAYER_PAGE_ID);
    // Two player pages are stacked up, so an ordinary single step back would stop at the batter
    // instead of the page before him.
    open(*batter, PLAYER_TAB_RATINGS);
    PLAYER_PAGE& shown = open(*closer, PLAYER_TAB_CONTRACT);
    ASSERT_NE(shown.frame, nullptr);
    EXPECT_EQ(shown.frame->right_click_callback, &global_handle_callback);
    EXPECT_EQ(shown.frame->right_click_user_data, GLOBAL_BACK_SKIPPING_PEOPLE);
    // The frame's bottom right corner, where no widget takes the right button for itself.
    const int32_t x = shown.frame->x + shown.frame->width - 3;
    // Three less than the first row below the frame. With y 100 and height 500 the point is at
    // 597, while the frame's last row is 599.
    const int32_t y = shown.frame->y + shown.frame->height - 3;
    const WM_SCREEN_OBJECT* there = wm_object_at(x, y);
    // Another widget may lie on top here as long as it has no right-click callback. One that had
    // its own would take the click, so the test stops here instead of failing later for a less
    // clear reason.
    ASSERT_TRUE(there == shown.frame || (there != nullptr && there->right_click_callback == nullptr));
    // The pointer moves and a frame runs before the click, so the press comes when the pointer is
    // already over the frame.
    harness.window().move(x, y);
    frame();
    harness.window().click(x, y, MOUSE_BUTTON_RIGHT);
    frame(2);
    settle();
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), before);
    EXPECT_EQ(page(), nullptr);
}

TEST_F(PlayerPageTest, LinkCutShortShowsItsErrorAndStillMakesAPage) {
    struct CASE {
        const char* name;
        // How many bytes of the nine-byte link are left. Four keep the player id whole and drop
        // the tab; two leave only half of the id.
        size_t keep;
        const char* error;
        // The id the page should end up with: -1 when the id itself could not be read.
        int32_t player;
    };
    const CASE cases[] = {
        {"cut after the player id", 4, "PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link",
         batter->id},
        {"cut inside the player id", 2, "PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link", -1},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        // Errors pile up in this list, so without clearing it the second case could find the
        // message of the first.
        ui.errors.clear();
        // The link is taken anew in each round, because the case before has left another page on
        // screen.
        PAGE_LINK link = link_of(open(*batter, PLAYER_TAB_CONTRACT));
        link.bytes.resize(test.keep);
        ASSERT_TRUE(create_page_from_link(link));
        settle();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->player_id, test.player);
        ASSERT_FALSE(ui.errors.empty());
        // The last error is compared, so the case cut inside the player id also shows that no tab
        // error follows the one about the id.
        EXPECT_EQ(ui.errors.back(), test.error);
    }
}

TEST_F(PlayerPageTest, TabCountFollowsRealLifeDataAndCommissioner) {
    struct CASE {
        bool real_life, commissioner;
        size_t records;
    };
    // The two conditions add up independently: real-life data brings 7 records and commissioner
    // rights 1, so 24 + 7 + 1 = 32 with both.
    const CASE cases[] = {{false, false, 24}, {false, true, 25}, {true, false, 31}, {true, true, 32}};
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << test.real_life << test.commissioner);
        manager.set_commissioner_rights(test.commissioner);
        // The list owns its lines, so they are deleted and not just dropped. Emptying it in each
        // round keeps the line added by one case out of the next.
        ptrarray_delete_all<BASIC_BATTING_STATS>(batter->lists_part().real_batting_lines);
        if (test.real_life) batter->lists_part().real_batting_lines.add(new BASIC_BATTING_STATS);
        PLAYER_PAGE& shown = open(*batter, PLAYER_TAB_PROFILE);
        EXPECT_EQ(shown.frame_tabs.size(), test.records);
    }
}

// The Editor tab exists only for a commissioner. Asking for it without the rights must fall back
// to Profile, whether the request comes from opening the page or from a stored link.
TEST_F(PlayerPageTest, EditorLinkOfAManagerWhoIsNotCommissionerShowsProfile) {
    manager.set_commissioner_rights(false);
    PLAYER_PAGE& shown = open(*batter, PLAYER_TAB_EDITOR);
    EXPECT_EQ(shown.frame->selected_id, PLAYER_TAB_PROFILE);
    for (const PANEL_FRAME_TAB& tab : shown.frame_tabs) EXPECT_NE(tab.caption, "Editor");
    EXPECT_TRUE(has_row("Personal Details"));
    // The same from a link stored in the page history.
    PAGE_LINK link(PLAYER_PAGE_ID, "player");
    const uint8_t viewing = 0;
    // Written by hand so that the link surely names the Editor tab. The fields must follow the
    // page's own order: player id, tab id, one byte. write returns the number of bytes written,
    // hence the comparison with 1.
    ASSERT_TRUE(link.write_int(batter->id) && link.write_int(PLAYER_TAB_EDITOR) && link.write(&viewing, 1) == 1);
    ASSERT_TRUE(create_page_from_link(link));
    settle();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->frame->selected_id, PLAYER_TAB_PROFILE);
}

TEST_F(PlayerPageTest, BrowseButtonsNameTheOtherPlayersAndWrap) {
    set_browse_list({batter});
    // A list holding only the shown player has nobody to step to, so the title bar stays empty.
    EXPECT_TRUE(open(*batter, PLAYER_TAB_PROFILE).frame->title_objects.empty());

    set_browse_list({batter, closer});
    open(*batter, PLAYER_TAB_PROFILE);
    const std::string other = closer->get_short_name(true).c_str();
    const std::vector<std::string> titles = title_texts();
    // With two players the other one is both the next and the previous, so his name appears twice.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), other), 2);

    set_browse_list({batter, closer, slugger});
    // The slugger is last, at index 2. Next wraps to the batter at index 0, and previous wraps
    // from there back to the slugger; the Ratings tab is kept on the way.
    open(*slugger, PLAYER_TAB_RATINGS);
    report(nullptr, PLAYER_EVENT_NEXT, 0);
    EXPECT_EQ(page()->player_id, batter->id);
    EXPECT_EQ(page()->frame->selected_id, PLAYER_TAB_RATINGS);
    report(nullptr, PLAYER_EVENT_PREVIOUS, 0);
    EXPECT_EQ(page()->player_id, slugger->id);
}

// The title bar reads from the right: the next player's 101-pixel name button, its arrow, the previous player's
// arrow and his name. Each name keeps to its arrow: the next one to the left of its button, the previous one to
// the right of his.
TEST_F(PlayerPageTest, BrowseNamesKeepToTheirArrows) {
    PLAYER& next = add_player(home, "Bo", "Ng", 6, 41);
    // The batter is at index 0, so the next player is at index 1 and the previous one wraps round
    // to the slugger at index 2. Three players are needed for the two names to differ.
    set_browse_list({batter, &next, slugger});
    open(*batter, PLAYER_TAB_PROFILE);
    WM_BUTTON* next_name = nullptr;
    WM_BUTTON* previous_name = nullptr;
    for (WM_SCREEN_OBJECT* object : page()->frame->title_objects) {
        auto* button = dynamic_cast<WM_BUTTON*>(object);
        // A caption that is empty or all spaces gives npos and is skipped, so that a button
        // without a name cannot be taken for a name button, even if it reports the same event.
        if (button == nullptr || button->caption.find_first_not_of(' ') == std::string::npos) continue;
        if (button->user_data == PLAYER_EVENT_NEXT) next_name = button;
        if (button->user_data == PLAYER_EVENT_PREVIOUS) previous_name = button;
    }
    ASSERT_NE(next_name, nullptr);
    ASSERT_NE(previous_name, nullptr);
    EXPECT_EQ(next_name->caption, next.get_short_name(true).c_str());
    EXPECT_EQ(previous_name->caption, slugger->get_short_name(true).c_str());
    EXPECT_GT(next_name->x, previous_name->x);
    EXPECT_EQ(next_name->width, 101);
    // Masking with both flags checks that one is set and the other clear; testing the left flag
    // alone would let a button with both pass.
    EXPECT_EQ(next_name->draw_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT), uint32_t{WM_BUTTON_LEFT});
    EXPECT_EQ(previous_name->draw_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT), uint32_t{WM_BUTTON_RIGHT});
}

TEST_F(PlayerPageTest, TitleBeginsWithThePositionOrRole) {
    // The 0 leaves him with no position to name, and his title begins with a dash.
    PLAYER& nobody = add_player(home, "Finn", "Nowhere", 0, 3);
    struct CASE {
        PLAYER* player;
        const char* start;
    };
    const CASE cases[] = {{closer, "CL "}, {slugger, "DH "}, {&nobody, "- "}, {batter, "SS "}};
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.start);
        PLAYER_PAGE& shown = open(*test.player, PLAYER_TAB_PROFILE);
        // rfind with position 0 can match only at the very start. The space after each
        // abbreviation matters too: it keeps a short one from matching the beginning of a longer
        // one.
        EXPECT_EQ(shown.main_title.rfind(test.start, 0), 0u) << shown.main_title;
        EXPECT_NE(shown.main_title.find("(#" + std::to_string(test.player->uniform_number) + ")"),
                  std::string::npos);
    }
}

TEST_F(PlayerPageTest, UniformMenuOffersFreeNumbersAndTheOwn) {
    open(*batter, PLAYER_TAB_PROFILE);
    WM_MENU* menu = bottom_menu("Select Uniform Number...");
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> offered;
    // A missing popup becomes a null grid, so the assertion below reports it before anything is
    // read through it.
    WM_GRID* ranges = menu->popup != nullptr ? menu->popup->get_grid() : nullptr;
    ASSERT_NE(ranges, nullptr);
    // The numbers are not in the menu itself: each row of its popup holds a submenu for a range,
    // and the items of all of them are gathered into one list.
    for (int32_t row = 0; row < ranges->get_row_count(); ++row) {
        auto* sub = dynamic_cast<WM_MENU*>(ranges->get_cell(row, 0));
        for (const std::string& text : item_texts(sub)) offered.push_back(text);
    }
    // Compares whole texts, so an offered 99 does not count as an offered 9.
    auto offers = [&](int32_t number) {
        return std::find(offered.begin(), offered.end(), std::to_string(number)) != offered.end();
    };
    // The player's own number is offered although it is in use, while the numbers of the other two
    // are left out.
    EXPECT_TRUE(offers(batter->uniform_number));
    EXPECT_FALSE(offers(closer->uniform_number));
    EXPECT_FALSE(offers(slugger->uniform_number));
    EXPECT_TRUE(offers(99));

    // Sends the event with the chosen number as its value. 99 was found among the offered numbers
    // just above.
    report(nullptr, PLAYER_EVENT_UNIFORM, 99);
    EXPECT_EQ(batter->uniform_number, 99);
    EXPECT_NE(page()->main_title.find("(#99)"), std::string::npos);
}

TEST_F(PlayerPageTest, BottomBarButtonsAndAReportPageThatCannotBeWritten) {
    PLAYER_PAGE& shown = open(*batter, PLAYER_TAB_PROFILE);
    const std::vector<std::string> bottom = bottom_texts();
    EXPECT_EQ(bottom.front(), "Action");
    EXPECT_EQ(bottom.back(), "Shortlist");
    (void)shown;
    report(nullptr, PLAYER_EVENT_SHORTLIST, 0);
    EXPECT_TRUE(manager.is_shortlisted(batter->id));
    // The texts are read again because the button's caption follows the shortlist: the event that
    // added the player also turned it round.
    EXPECT_EQ(bottom_texts().back(), "Unshortlist");

    // Without report folders the report page cannot be written, and the tab says so.
    PLAYER_PAGE& viz = open(*batter, PLAYER_TAB_VIZ);
    ASSERT_NE(viz.unwritten_page_label, nullptr);
    EXPECT_EQ(std::string(viz.unwritten_page_label->get_text()), "VIZ Player Page: the page could not be written");
}

// "View/Edit Note" opens the manager's first note on this player, not the first of his notes; a note deleted
// since the button was made opens nothing.
TEST_F(PlayerPageTest, ViewEditNoteOpensTheNoteOnThisPlayerOnly) {
    // Static, because the page maker below is a lambda without captures and could not reach a
    // local variable. It therefore keeps its contents between runs and is cleared first.
    static std::vector<std::pair<int32_t, int32_t>> opened;
    opened.clear();
    // The maker is shared by the whole program and is put back at the end. Keep to EXPECT in
    // between: a failed ASSERT would return early and leave this test's maker installed.
    const PAGE_MAKER saved = page_maker(6);
    set_page_maker(6, [](const PAGE_LINK& link) {
        size_t cursor = 0;
        int32_t tab = 0, note = 0;
        EXPECT_TRUE(link.read_int(cursor, tab) && link.read_int(cursor, note));
        opened.emplace_back(tab, note);
        // Only the link is recorded. Returning false says that no page was made, so the player
        // page stays up for the second event.
        return false;
    });
    auto* other = new MANAGER_NOTE();
    other->player_id = closer->id;
    auto* own = new MANAGER_NOTE();
    own->player_id = batter->id;
    // The other player's note goes first, which puts the batter's at index 1; opening the
    // manager's first note would give 0.
    manager.notes.add(other);
    manager.notes.add(own);
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_EQ(bottom_texts().back(), "View/Edit Note");
    report(nullptr, PLAYER_EVENT_NOTE, 0);
    // The page is not reopened, so the event comes from a page made while the note still existed,
    // and its handler must notice that the note is gone.
    manager.notes.remove_at(1);
    report(nullptr, PLAYER_EVENT_NOTE, 0);
    // A single entry, tab 2 and note 1, comes from the first event; a second entry would mean that
    // the deleted note was opened.
    EXPECT_EQ(opened, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}}));
    ptrarray_delete_all<MANAGER_NOTE>(manager.notes);
    set_page_maker(6, saved);
}

TEST_F(PlayerPageTest, PositionMenuSetsPositionOrPitcherRole) {
    struct CASE {
        // The value the menu reports. In these cases 2 and 10 are positions, while 11 and 13 are
        // pitcher roles, which also set the position to 1.
        int32_t value;
        uint8_t position, role;
        const char* title;
    };
    const CASE cases[] = {{10, 10, 0, "DH "}, {13, 1, 13, "CL "}, {11, 1, 11, "SP "}, {2, 2, 11, "C "}};
    open(*batter, PLAYER_TAB_PROFILE);
    ASSERT_NE(bottom_menu("Set Position to..."), nullptr);
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.value);
        // The cases share one player and build on each other: the last one turns him from a
        // starter back into a catcher.
        report(nullptr, PLAYER_EVENT_POSITION, test.value);
        EXPECT_EQ(batter->position, test.position);
        // The role is compared only for position 1, so the role column of the first and last cases
        // is not checked.
        EXPECT_TRUE(test.position != 1 || batter->role == test.role);
        EXPECT_EQ(page()->main_title.rfind(test.title, 0), 0u) << page()->main_title;
    }
    // Without rights over the player's club there is neither menu.
    manager.team_id = 0;
    // Opened again so that the bottom bar is built for a manager without the club.
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_EQ(bottom_menu("Set Position to..."), nullptr);
    EXPECT_EQ(bottom_menu("Select Uniform Number..."), nullptr);
}

TEST_F(PlayerPageTest, ScoutingMenuOnProfileAndRatingsWithScoutingOn) {
    struct CASE {
        bool scouting;
        int32_t tab;
        bool menu;
    };
    const CASE cases[] = {{true, PLAYER_TAB_PROFILE, true}, {true, PLAYER_TAB_RATINGS, true},
                          {true, PLAYER_TAB_CONTRACT, false}, {false, PLAYER_TAB_PROFILE, false}};
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << test.scouting << " " << test.tab);
        // Set before the page is opened, since the menu is made, or left out, along with the page.
        db.world->scouting_system_enabled = test.scouting ? 1 : 0;
        PLAYER_PAGE& shown = open(*batter, test.tab);
        EXPECT_EQ(shown.scouting_menu != nullptr, test.menu);
        // The contents are looked at only where a menu exists; a menu missing against expectation
        // has already been reported by the check above.
        if (shown.scouting_menu != nullptr) {
            EXPECT_EQ(std::string(shown.scouting_menu->get_text()), "Ratings Scouted by: ZSB");
            EXPECT_EQ(DATABASE::current_scout_id, -1);
        }
    }
}

TEST_F(PlayerPageTest, NewsTabHasNoBottomBarAndSelectsNothingWithoutMessages) {
    PLAYER_PAGE& shown = open(*batter, PLAYER_TAB_NEWS);
    EXPECT_TRUE(shown.frame->bottom_objects.empty());
    // With no messages there is nothing to select: the id stays at -1 and no panel for a message
    // is made.
    EXPECT_EQ(shown.selected_message_id, -1);
    EXPECT_EQ(shown.message_panel, nullptr);
    shown.message_filter = 2015;
    shown.request_refresh();
    // The refresh is only requested above, so frames must run before the new filter shows. The
    // results are then read through page() and not through the earlier reference.
    frame(3);
    ASSERT_NE(page()->message_list_panel, nullptr);
    ASSERT_NE(page()->message_list_panel->filter_menu, nullptr);
    EXPECT_EQ(std::string(page()->message_list_panel->filter_menu->get_text()), "Filter: VIZ News");
}

}  // namespace

namespace {

using player_page_test::PLAYER_PAGE_TEST;

// Every picture, style and constant the page looks up is in the default skin, on every tab of a batter, a
// pitcher, a retired player and a free agent.
TEST_F(PLAYER_PAGE_TEST, EveryTabFindsItsSkinNames) {
    // Scouting and commissioner rights are both on, so that the scouting menu and the Editor tab
    // are looked up too.
    db.world->scouting_system_enabled = 1;
    manager.set_commissioner_rights(true);
    for (PLAYER* player : {batter, closer, retiree, free_agent}) {
        // Walks the tab ids as numbers, which relies on Profile being the lowest and Editor the
        // highest. A tab id outside that range would not be visited.
        for (int32_t tab = PLAYER_TAB_PROFILE; tab <= PLAYER_TAB_EDITOR; ++tab) {
            // Cleared before each page is opened, so that a miss is reported under the player and
            // tab that caused it.
            clear_skin_misses();
            open(*player, tab);
            player_morale_view() = tab == PLAYER_TAB_RATINGS;
            // Each missed name becomes a failure of its own and the loop goes on, so one run lists
            // them all.
            for (int32_t i = 0; i < get_skin_miss_count(); ++i)
                ADD_FAILURE() << player->id << " tab " << tab << ": " << get_skin_miss(i);
        }
    }
}

}  // namespace
