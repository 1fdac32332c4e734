// Tests of the credits roll and the three title pages: their frames and titles, their page links, the
// logo and the help key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "info_pages_fixture.h"

namespace {

using info_pages_test::INFO_PAGES_TEST;

using CreditsPagesTest = INFO_PAGES_TEST;

// Builds the link by hand so that a test can leave the user id out. Without with_user_id the link
// carries a page id and no bytes at all, and user_id is ignored; that is the short link the page
// constructors report.
PAGE_LINK credits_link(int32_t page_id, bool with_user_id, int32_t user_id = 0) {
    PAGE_LINK link;
    link.page_id = page_id;
    if (with_user_id) link.write_int(user_id);
    return link;
}

// Compares whole lines as grid_lines joins them, so a row of several cells matches only with its "
// | " separators. Tests that know just a part of a line search with find instead.
bool has_line(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST_F(CreditsPagesTest, TitlePagesShowTheirFrameAndTitlesAndKeepTheirUserId) {
    // The leading blank in " Credits" and " Community" belongs to the expected frame title; the
    // help page has none. The three titles go to three places: the panel frame, the upper area and
    // the recent list.
    const struct {
        int32_t page_id;
        const char* frame_title;
        const char* main_title;
        const char* recent_title;
    } cases[] = {{23, " Credits", "Game Credits", "Credits"},
                 {24, " Community", "Game Community", "Community"},
                 {25, "Help", "Help", "Help"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.page_id);
        // User id 7 differs both from the helper's default 0 and from the -1 a page falls back to,
        // so the checks below prove that the id was read from the link.
        ASSERT_TRUE(create_page_from_link(credits_link(expected.page_id, true, 7)));
        switch_to_opened_page();
        auto* page = shown<TITLE_PANEL_PAGE>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->page_id, expected.page_id);
        EXPECT_EQ(page->user_id, 7);
        ASSERT_NE(page->panel_frame, nullptr);
        ASSERT_NE(page->panel_frame->title_label, nullptr);
        EXPECT_STREQ(page->panel_frame->title_label->get_text(), expected.frame_title);
        EXPECT_EQ(upper_area_page->title_text, expected.main_title);
        EXPECT_EQ(upper_area_page->subtitle_text, " ");
        ASSERT_FALSE(page_links().recent.empty());
        EXPECT_EQ(page_links().recent.front().title, expected.recent_title);
        EXPECT_EQ(page_links().recent.front().page_id, expected.page_id);
        // The round trip: a page writes itself into an empty link, and the bytes must equal those
        // of the link it was made from, or a page reopened from the recent list would lose its
        // user id.
        PAGE_LINK written;
        ASSERT_TRUE(page->write_to_page_link(written));
        EXPECT_EQ(written.bytes, credits_link(expected.page_id, true, 7).bytes);
    }
    EXPECT_TRUE(ui.errors.empty());
    // The three pages are three entries of the recent list, newest first.
    ASSERT_EQ(page_links().recent.size(), 3u);
    // The pages were opened in the order 23, 24, 25, so the help page is at the front, page 24 at
    // index 1 and page 23 at index 2.
    EXPECT_EQ(page_links().recent[1].title, "Community");
    EXPECT_EQ(page_links().recent[2].title, "Credits");
}

TEST_F(CreditsPagesTest, ALinkWithoutTheUserIdIsReportedAndThePageStillBuilds) {
    // Creation succeeds although the id cannot be read: the failure is an entry in ui.errors,
    // user_id becomes -1, and frame and titles are still built.
    ASSERT_TRUE(create_page_from_link(credits_link(24, false)));
    switch_to_opened_page();
    auto* page = shown<TITLE_PANEL_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, -1);
    EXPECT_NE(page->panel_frame, nullptr);
    EXPECT_EQ(upper_area_page->title_text, "Game Community");
    EXPECT_EQ(ui.errors, (std::vector<std::string>{
                             "GAME_COMMUNITY_PAGE::GAME_COMMUNITY_PAGE - unable to read user id from page link"}));

    // ui.errors is not emptied between the two pages, so the second report brings the size to 2
    // and is found at the back.
    ASSERT_TRUE(create_page_from_link(credits_link(40, false)));
    switch_to_opened_page();
    ASSERT_NE(shown<CREDITS_PAGE>(), nullptr);
    ASSERT_EQ(ui.errors.size(), 2u);
    EXPECT_EQ(ui.errors.back(), "CREDITS_PAGE::CREDITS_PAGE - unable to read user id from page link");
}

TEST_F(CreditsPagesTest, TheCreditsShowTheRollInTwoGridsAndTheLogoBelowThem) {
    ASSERT_TRUE(open_page(40, 0, 0));
    switch_to_opened_page();
    auto* page = shown<CREDITS_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(upper_area_page->title_text, "Credits");
    EXPECT_STREQ(page->panel_frame->title_label->get_text(), "Fenwold Baseball 11 Credits");
    ASSERT_FALSE(page_links().recent.empty());
    EXPECT_EQ(page_links().recent.front().title, "Credits");

    ASSERT_NE(page->left_grid, nullptr);
    ASSERT_NE(page->right_grid, nullptr);
    const std::vector<std::string> left = grid_lines(*page->left_grid);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left[0], "Fenwold Baseball Team");
    EXPECT_EQ(left[1], "Lead Developers | The Fenwold Baseball maintainers");
    EXPECT_TRUE(has_line(left, "Platform abstraction uses:"));
    // Searched as a part of a line, since the row that names a component may hold more text than
    // the name.
    for (const char* component : {"FreeType", "libjpeg-turbo", "libpng", "zlib", "Expat", "SDL2", "libcrypto", "DejaVu"}) {
        const bool named = std::any_of(left.begin(), left.end(), [component](const std::string& line) {
            return line.find(component) != std::string::npos;
        });
        EXPECT_TRUE(named) << component;
    }
    const std::vector<std::string> right = grid_lines(*page->right_grid);
    ASSERT_FALSE(right.empty());
    EXPECT_EQ(right[0], "Special Thanks");
    EXPECT_TRUE(has_line(right, "Project (www.freetype.org). All rights reserved."));
    EXPECT_TRUE(has_line(right, "This software is based in part on the work of the Independent"));
    // The machine's facts follow their heading, one a line.
    const auto heading = std::find(right.begin(), right.end(), "System info:");
    ASSERT_NE(heading, right.end());
    // Makes sure that two lines follow the heading before heading[1] and heading[2] are read.
    ASSERT_LT(heading + 2, right.end());
    // rfind with position 0 is a prefix test: the label is fixed, while what follows it depends on
    // the machine that runs the test.
    EXPECT_EQ(heading[1].rfind("Operating System: ", 0), 0u) << heading[1];
    EXPECT_EQ(heading[2].rfind("CPU: ", 0), 0u) << heading[2];
    EXPECT_TRUE(std::any_of(heading, right.end(),
                            [](const std::string& line) { return line.rfind("Physical memory: ", 0) == 0; }));
    // Groups without names are left out of the roll.
    for (const char* group : {"Artwork", "2010 Roster Set", "Beta Testing, Text Team & Tech Support"})
        EXPECT_FALSE(has_line(left, group) || has_line(right, group)) << group;

    // The two boxes side by side, the logo at (W / 2 - 200, H - 84) of the centre holder.
    WM_SCREEN_OBJECT* holder = page->panel_frame->centre_holder;
    ASSERT_NE(holder, nullptr);
    const int32_t w = page->panel_frame->get_centre_width();
    const int32_t h = page->panel_frame->get_centre_height();
    EXPECT_LT(page->left_grid->x + page->left_grid->width, page->right_grid->x);
    ASSERT_NE(page->logo, nullptr);
    // Objects hold window coordinates, so the holder's corner is taken off first. With a centre of
    // 800 x 600 the logo starts at (200, 516); being 200 x 80 it ends at x 400, the middle, and at
    // y 596, 4 pixels above the bottom.
    EXPECT_EQ(page->logo->x - holder->x, w / 2 - 200);
    EXPECT_EQ(page->logo->y - holder->y, h - 84);
    EXPECT_EQ(page->logo->width, 200);
    EXPECT_EQ(page->logo->height, 80);
    EXPECT_TRUE(page->logo->image.has_pixels());
}

TEST_F(CreditsPagesTest, TheLogoAndTheHelpKeyOpenTheirBoxesOnlyWhenNoneIsOpen) {
    ASSERT_TRUE(open_page(40, 0, 0));
    switch_to_opened_page();
    auto* page = shown<CREDITS_PAGE>();
    ASSERT_NE(page, nullptr);
    click(*page->logo);
    EXPECT_EQ(newest_window_title(), "Not available yet");
    EXPECT_EQ(newest_window_text(), "The engine maker's web site is not available yet.");

    // F1 while the box is open does nothing.
    const int32_t open_before = wm_count_visible_top_level_objects();
    // Both the window count and the text are compared, so neither a second window nor a replaced
    // one passes.
    press_f1();
    EXPECT_EQ(wm_count_visible_top_level_objects(), open_before);
    EXPECT_EQ(newest_window_text(), "The engine maker's web site is not available yet.");

    // The box must be gone before F1 can open anything, hence the frames after closing and the
    // check for 0 windows.
    wm_close_all_dialogs();
    frame(2);
    ASSERT_EQ(wm_count_visible_top_level_objects(), 0);
    press_f1();
    // The fixture has no help folder: the box says so.
    EXPECT_EQ(newest_window_text(), "HELP_DIALOG::HELP_DIALOG - unable to setup");
    // The press has been used up: last_key is back at -1, so a later frame does not find the same
    // key again.
    EXPECT_EQ(input_state.last_key, -1);
}

}  // namespace
