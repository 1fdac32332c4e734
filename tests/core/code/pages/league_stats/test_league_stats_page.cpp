// The league statistics page on a generated world two weeks into its season: every leader box against the
// model's leader list, the rank labels and number texts, the grid, the menus and the view values they
// change, the tabs a league gets and the page's link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../simulation/season_page_fixture.h"
#include "image_pixels.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/page_factory.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/stats/stats_spans.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/developer_tools.h"
#include "pages/league_stats/leader_boxes.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/lists/player_sort_comparators.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_style_set.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace season_pages_test {
namespace {

// The keys come in list order, and a key equal to the one before it takes that key's label; the
// next different key takes its own place number. So .400, .350, .350, .300 gives 1, 2, 2, 4, with
// 3 left out. In the innings case 201.2 and 201.1 tie while 200.2 does not: the rank key of an
// innings figure drops the thirds, although the figures are printed with them.
TEST(LEADER_BOX_TEXTS, RankLabelsShareTheFirstTiedPlace) {
    const std::tuple<std::vector<double>, bool, std::vector<int32_t>> cases[] = {
        {{0.400, 0.350, 0.350, 0.300}, false, {1, 2, 2, 4}},
        {{0.350, 0.350, 0.300}, false, {1, 1, 3}},
        {{9.0, 8.0, 8.0, 8.0, 7.0}, false, {1, 2, 2, 2, 5}},
        {{0.0, 0.0, 1.5, 2.0}, true, {1, 1, 3, 4}},
        {{1200.0, 1200.0, 1100.0}, false, {1, 1, 3}},
        {{leader_rank_key(LEADER_INNINGS, 201.2), leader_rank_key(LEADER_INNINGS, 201.1),
          leader_rank_key(LEADER_INNINGS, 200.2)},
         false,
         {1, 1, 3}},
    };
    // The flag says which end of the scale leads. With low_first the keys rise, as 0.0, 0.0, 1.5,
    // 2.0, and the labels follow the same tie rule.
    for (const auto& [keys, low_first, labels] : cases) EXPECT_EQ(leader_rank_labels(keys, low_first), labels);
}

TEST(LEADER_BOX_TEXTS, FiguresAreWrittenAsTheCategorySays) {
    // The edge cases are the zero before the point and the sign. Three decimals drop the zero
    // (.345) but keep a whole number (1.000), two decimals keep it (0.00), and one decimal drops
    // it for .5 but not for -0.4. A zone figure takes its plus from the value before rounding, so
    // 0.04 is "+0.0" while an exact 0.0 has no sign. A percentage is multiplied by 100 first:
    // 0.005 becomes ".5".
    const std::tuple<int8_t, double, std::string> cases[] = {
        {3, 0.345, ".345"},   {3, 1.0, "1.000"},        {3, 0.0, ".000"},   {2, 2.25, "2.25"},
        {2, 0.0, "0.00"},     {1, 0.5, ".5"},           {1, -0.4, "-0.4"},  {1, 12.0, "12.0"},
        {LEADER_INTEGER, 30.0, "30"}, {LEADER_INNINGS, 201.2, "201.2"}, {LEADER_INNINGS, 201.0, "201.0"},
        {LEADER_ZONE, 4.27, "+4.3"}, {LEADER_ZONE, 0.04, "+0.0"}, {LEADER_ZONE, 0.0, "0.0"},
        {LEADER_ZONE, -3.2, "-3.2"}, {LEADER_PERCENT, 0.452, "45.2"}, {LEADER_PERCENT, 0.005, ".5"},
        {LEADER_PERCENT, 0.0, ".0"},
    };
    // These formats need no player, so null is passed; expect_boxes_equal_model passes the real
    // one, because the page's texts are built for a certain player.
    for (const auto& [format, figure, text] : cases) EXPECT_EQ(leader_figure_text(format, figure, nullptr), text) << figure;
}

TEST(LEADER_BOX_TEXTS, GridOfBoxesAndPlaces) {
    // The arguments are width, height, gap, columns, rows and the strip kept free above the boxes.
    // Five gaps go off the width, (1000 - 5 * 10) / 6 = 158, and the strip and two gaps off the
    // height, (600 - 28 - 2 * 10) / 3 = 184. Both divisions round down. The 9 places are what
    // leader_box_places gives for 184 pixels, the last pair below.
    const LEADER_GRID grid = leader_grid(1000, 600, 10, 6, 3, 28);
    EXPECT_EQ(grid.box_width, 158);
    EXPECT_EQ(grid.box_height, 184);
    EXPECT_EQ(grid.places, 9);
    // The leader block alone from 80 to 100 pixels, the first row at 101, nothing below 80.
    const std::pair<int32_t, int32_t> places[] = {{79, 0}, {60, 0}, {80, 1}, {100, 1}, {101, 2}, {184, 9}};
    for (const auto& [height, count] : places) EXPECT_EQ(leader_box_places(height), count) << height;
}

// Shared ground of the page tests. SetUp registers the page after the base fixture has built its
// world, open_stats brings a tab to the screen, and expect_boxes_equal_model builds the leader
// lists a second time from the model and compares them with the widgets. What the page shows
// depends on the view values in local_user(), which outlive a page, so a test sets the ones it
// relies on before it opens a tab.
class LEAGUE_STATS_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    void SetUp() override {
        SEASON_PAGE_TEST::SetUp();
        install_league_stats_page();
    }
    void TearDown() override {
        // The developer tools switch is global and adds a tab. Turning it off here also covers a
        // test that leaves early through a failed ASSERT, so the tab count of the next test does
        // not change.
        set_developer_tools_enabled(false);
        SEASON_PAGE_TEST::TearDown();
    }
    LEAGUE_STATS_PAGE* open_stats(int32_t tab) {
        // Opening only asks for the page; act(10) then carries the change out, 10 being the result
        // with which a handler asks for a new page. The cast gives null when another kind of page
        // is shown, so callers assert the pointer before they use it.
        EXPECT_TRUE(open_page(LEAGUE_STATS_PAGE_ID, 0, tab));
        act(10);
        return dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    }
    static WM_MENU* menu_starting(const std::string& label) {
        for (WM_MENU* menu : main_objects_of<WM_MENU>())
            if (std::string(menu->get_text()).rfind(label, 0) == 0) return menu;
        return nullptr;
    }
    // Every box of the shown board equals the model's list for the same code and view values.
    void expect_boxes_equal_model(LEAGUE_STATS_PAGE& page, bool projected) {
        const LOCAL_USER& user = local_user();
        const bool streaks = page.tab_item_id == STATS_TAB_STREAKS;
        const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
        const bool fielding = page.tab_item_id == STATS_TAB_FIELDING_LEADERS;
        // This must repeat the layout the page uses, as the capacity of a box follows from its
        // height. Streaks have 4 columns by 3 rows and no menu strip, fielding 6 by 2, the other
        // boards 6 by 3, which gives the 12, 12 and 18 boxes the tests expect.
        const LEADER_GRID grid = leader_grid(page.frame->get_centre_width(), page.frame->get_centre_height(), gap,
                                             streaks ? 4 : 6, fielding ? 2 : 3, streaks ? 0 : 28);
        const int32_t capacity = grid.places;
        // A capacity of 1 would mean boxes with nothing but the leader's block, and the rows below
        // it would go unchecked.
        EXPECT_GT(capacity, 1);
        for (size_t k = 0; k < page.boxes.size(); ++k) {
            const LEADER_BOX_WIDGETS& box = page.boxes[k];
            const LEADER_CATEGORY_ROW& category = *box.category;
            SCOPED_TRACE(category.title);
            // A failed ASSERT in a helper leaves the helper only; the test that called it goes on.
            ASSERT_NE(box.title, nullptr);
            EXPECT_EQ(std::string(box.title->get_text()), category.title);
            PTRARRAY list;
            std::vector<double> figures;
            if (streaks) {
                // The streak board ignores the user's scope, position and player choices. Its
                // first eight boxes are for the current season and the last four, with year 0, for
                // all time: box 8 is "All-Time Hitting Streak".
                league().build_leader_list(list, category.code, -1, 0, 0, k < 8 ? league().season_year : 0, false,
                                           &figures);
            } else {
                // Pitching boards have no use for a fielding position, so a position left over
                // from the batting board must not narrow their lists.
                const bool pitching = page.tab_item_id == STATS_TAB_PITCHING_LEADERS ||
                                      page.tab_item_id == STATS_TAB_PROJECTED_PITCHING;
                league().build_leader_list(list, category.code, user.leader_scope, pitching ? 0 : user.leader_position,
                                           user.leader_players, 0, projected, &figures);
            }
            const int32_t places = static_cast<int32_t>(box.names.size());
            // Every place of a short list, else as many as the box holds.
            EXPECT_EQ(places, std::min(list.get_count(), capacity));
            // Both bounds are needed: if the counts differ, the check above has reported it and
            // the loop must not read past the shorter side.
            for (int32_t p = 0; p < places && p < list.get_count(); ++p) {
                auto* player = list.get_as<PLAYER>(p);
                EXPECT_EQ(box.names[static_cast<size_t>(p)]->value, player->id) << p;
                // Streak texts carry a mark or a year besides the number;
                // StreakValuesMarkRunningStreaksAndGiveTheYearAnAllTimeOneStarted checks them.
                if (streaks) continue;
                std::string value = leader_figure_text(category.format, figures[static_cast<size_t>(p)], player);
                // The caption follows the first figure alone: the leader reads "99 HR" and the row
                // under him just a number.
                if (p == 0) value += category.caption;
                EXPECT_EQ(std::string(box.values[static_cast<size_t>(p)]->get_text()), value) << p;
            }
            // The list holds pointers to the world's own players; it is emptied before it goes out
            // of scope.
            list.remove_all();
        }
    }
};

TEST_F(LEAGUE_STATS_PAGE_TEST, EveryLeaderBoxEqualsTheModelsList) {
    const std::tuple<int32_t, size_t, bool> tabs[] = {
        {STATS_TAB_BATTING_LEADERS, 18, false},    {STATS_TAB_PITCHING_LEADERS, 18, false},
        {STATS_TAB_PROJECTED_BATTING, 18, true},   {STATS_TAB_PROJECTED_PITCHING, 18, true},
        {STATS_TAB_FIELDING_LEADERS, 12, false},   {STATS_TAB_STREAKS, 12, false},
    };
    // Two player choices: 0, the first one, which demands qualification, and 2, which on the
    // batting board drops the plate appearance limit and on the pitching board is "Qualified
    // Rookies".
    for (int32_t players : {0, 2}) {
        for (const auto& [tab, count, projected] : tabs) {
            SCOPED_TRACE(tab);
            // Both values are set again for each tab, since opening a projected board writes -1
            // into the scope and the next tab would otherwise start from that.
            local_user().leader_players = players;
            local_user().leader_scope = 1;
            LEAGUE_STATS_PAGE* page = open_stats(tab);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(page->boxes.size(), count);
            expect_boxes_equal_model(*page, projected);
            // The projected boards have no scope menu and leave the scope at "Combined".
            EXPECT_EQ(page->scope_menu == nullptr, projected || tab == STATS_TAB_STREAKS);
            if (projected) {
                EXPECT_EQ(local_user().leader_scope, -1);
            }
        }
    }
}

// A leader's own picture is the one his box shows.
TEST_F(LEAGUE_STATS_PAGE_TEST, TheLeadersBlockShowsHisOwnPicture) {
    // The first opening serves only to find out who leads the first box. The picture is then
    // written under his file name and the board opened a second time.
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->boxes.empty());
    ASSERT_FALSE(page->boxes[0].names.empty());
    PLAYER* leader = w().database->get_player(static_cast<int32_t>(page->boxes[0].names[0]->value));
    ASSERT_NE(leader, nullptr);
    const FOLDER& images = *w().database->get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    // The image folder need not exist yet in a generated world, and the PNG below is written into
    // it.
    std::filesystem::create_directories(images.get_path());
    IMAGE face;
    // At 90 by 135 the picture is twice the size of the photo in the box: 45 by 67, as 135 / 2
    // rounds down. One flat colour keeps its value through the scaling, so a single pixel well
    // inside tells whose picture it is.
    face.set_size(90, 135);
    face.clear(0xFF336699u, true);
    const std::string file = leader->get_picture_file_name(true).c_str();
    ASSERT_TRUE(face.save_png(images, file.c_str()));
    // The first opening may have noted that this player has no picture. Clearing the flag makes
    // the next one look for the file; it is cleared again at the end, once the file is gone, so
    // that no later lookup counts on it.
    leader->picture_state_known = 0;
    page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    const WM_IMAGE* photo = page->boxes[0].photo;
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width, 45);
    EXPECT_EQ(photo->height, 67);
    ASSERT_EQ(photo->image.get_width(), 45);
    EXPECT_EQ(photo->image.row(30)[20], 0xFF336699u);
    std::filesystem::remove(images.get_os_path(file.c_str()));
    leader->picture_state_known = 0;
}

// The leader's figure with its caption stands over his club's logo: the logo's picture is the club's own,
// and the box's content layer over it lets a dark logo show only faintly, so that the dark print reads on the
// box's light ground.
TEST_F(LEAGUE_STATS_PAGE_TEST, TheLeadersFigureReadsOverHisClubsLogo) {
    // teams and kept run in parallel: entry i of kept is the copy of the logo of teams[i]. The
    // logos belong to the shared world, so they are put back from these copies at the end.
    std::vector<TEAM*> teams;
    std::vector<std::unique_ptr<IMAGE>> kept;
    for (int32_t i = 0; i < w().database->teams.get_count(); ++i) {
        auto* team = w().database->teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        teams.push_back(team);
        kept.push_back(std::make_unique<IMAGE>());
        kept.back()->copy_from(team->logo);
        team->logo.set_size(100, 100);
        // The replacement is far darker than the limit used below: its channels 0x10, 0x18 and
        // 0x3C add up to 100, against 384. A logo drawn at full strength would therefore count as
        // dark ground.
        team->logo.clear(0xFF10183Cu, true);
    }
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    // The pixels are read from the screen image, so some frames have to be drawn after the page is
    // opened.
    frame(3);
    int32_t checked = 0;
    const IMAGE& screen = wm_target();
    for (const LEADER_BOX_WIDGETS& box : page->boxes) {
        // A box without a logo or without a leader has nothing to measure. The count of checked
        // boxes at the end keeps the test from passing because every box was skipped.
        if (box.logo == nullptr || box.values.empty()) continue;
        const WM_SCRIPT& value = *box.values[0];
        SCOPED_TRACE(value.get_text());
        ASSERT_TRUE(box.logo->image.has_pixels());
        // The widget's picture still has the full dark colour, which shows that the fading comes
        // from the layer drawn over it and not from a changed logo.
        EXPECT_EQ(box.logo->image.row(30)[30], 0xFF10183Cu) << "a copy of the club's logo";
        // Only the part of the figure that lies over the logo counts, so the columns run from the
        // larger left edge to the smaller right edge of the two.
        const int32_t left = std::max<int32_t>(value.x, box.logo->x);
        const int32_t right = std::min<int32_t>(value.x + value.width, box.logo->x + box.logo->width);
        int32_t light = 0;
        int32_t all = 0;
        for (int32_t y = value.y; y < value.y + value.height && y < screen.get_height(); ++y)
            for (int32_t x = left; x < right && x < screen.get_width(); ++x, ++all) {
                const uint32_t p = test_support::pixel_at(screen, x, y);
                // The three channels together above 384 mean an average above 128, the middle of
                // the range.
                if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 128) ++light;
            }
        // A narrow overlap would make the share of light pixels meaningless. The majority test
        // after it stays in whole numbers: of 300 pixels, at least 151 must be light.
        ASSERT_GT(all, 100) << "the figure runs over the logo";
        // Most of the ground under the print is light: the figure's strokes are the dark part.
        EXPECT_GT(light * 2, all);
        ++checked;
    }
    EXPECT_GT(checked, 3);
    for (size_t t = 0; t < teams.size(); ++t) teams[t]->logo.copy_from(*kept[t]);
}

TEST_F(LEAGUE_STATS_PAGE_TEST, LeaderBlockShowsTheLeadersSeasonAndTheRowsTheirRanks) {
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_PITCHING_LEADERS);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->boxes.empty());
    const LEADER_BOX_WIDGETS& era = page->boxes[0];
    EXPECT_EQ(std::string(era.title->get_text()), "Earned Run Average");
    ASSERT_FALSE(era.names.empty());
    PLAYER* leader = w().database->get_player(static_cast<int32_t>(era.names[0]->value));
    ASSERT_NE(leader, nullptr);
    // The leader's season in the league, as the list sums it.
    PTRARRAY list;
    // The list is built for what it leaves in the players, not for its entries, and is emptied at
    // once. Building it sums the season into each listed player, and pitching_summary_lines reads
    // the leader from there, so the call has to come first.
    league().build_leader_list(list, 634, local_user().leader_scope, 0, 0, 0, false);
    list.remove_all();
    const auto lines = pitching_summary_lines(*leader);
    ASSERT_NE(era.summary[0], nullptr);
    EXPECT_EQ(std::string(era.summary[0]->get_text()), lines.first);
    EXPECT_EQ(std::string(era.summary[1]->get_text()), lines.second);
    // Rank labels follow the values shown, low first.
    std::vector<double> keys;
    // stod stops at the first character that is not part of the number, so the caption after the
    // leader's figure does no harm. Ranks are worked out from the printed texts: two pitchers who
    // read the same must share a label.
    for (WM_SCRIPT* value : era.values) keys.push_back(std::stod(value->get_text()));
    const std::vector<int32_t> labels = leader_rank_labels(keys, true);
    // The leader's block has no rank label, so the labels start with the second place and label p
    // - 1 belongs to value p.
    ASSERT_EQ(era.rank_labels.size() + 1, era.values.size());
    for (size_t p = 1; p < labels.size(); ++p)
        EXPECT_EQ(std::string(era.rank_labels[p - 1]->get_text()), std::to_string(labels[p]) + ".");
    // A name opens the player's page.
    EXPECT_EQ(era.names[0]->user_data, GLOBAL_OPEN_PLAYER);
}

TEST_F(LEAGUE_STATS_PAGE_TEST, StreakValuesMarkRunningStreaksAndGiveTheYearAnAllTimeOneStarted) {
    // Two hitters of the league: one on a running hitting streak of 60 games, one whose 58-game streak
    // began last season and ended this one.
    std::vector<PLAYER*> hitters;
    // The two hitters need a line for this season in this league and must not be retired, so that
    // both belong on the league's boards. Position 1 is the pitcher.
    for (int32_t i = 0; i < w().database->players.get_count() && hitters.size() < 2; ++i) {
        auto* player = w().database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->position != 1 && player->retired == 0 && player->league_id == league().league_id &&
            player->has_season_stats(league().season_year, -1, league().league_id))
            hitters.push_back(player);
    }
    ASSERT_EQ(hitters.size(), 2u);
    const int32_t year = league().season_year;
    // Adds a streak to the player's own list and hands back the pointer, by which the test finds
    // it again for removal. The year is the middle argument of set_date, and an end date is set
    // only on a streak that is over.
    const auto add_streak = [&](PLAYER& player, uint8_t length, bool ended, int32_t started) {
        auto* streak = new PLAYER_STREAK;
        streak->league_id = league().league_id;
        streak->streak_id = 0;
        streak->value = length;
        streak->has_ended = ended ? 1 : 0;
        streak->started.set_date(8, started, 1);
        if (ended) streak->ended.set_date(4, year, 10);
        player.lists_part().streaks.add(streak);
        return streak;
    };
    const std::pair<PLAYER*, PLAYER_STREAK*> added[] = {
        {hitters[0], add_streak(*hitters[0], 60, false, year)},
        {hitters[1], add_streak(*hitters[1], 58, true, year - 1)},
    };
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_STREAKS);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->boxes.size(), 12u);
    const LEADER_BOX_WIDGETS& season = page->boxes[0];
    const LEADER_BOX_WIDGETS& all_time = page->boxes[8];
    EXPECT_EQ(std::string(all_time.title->get_text()), "All-Time Hitting Streak");
    ASSERT_GE(season.names.size(), 2u);
    ASSERT_GE(all_time.names.size(), 2u);
    const auto place = [](const LEADER_BOX_WIDGETS& box, size_t p) {
        return std::make_pair(static_cast<int32_t>(box.names[p]->value), std::string(box.values[p]->get_text()));
    };
    // This season's boxes mark a running streak; the all-time boxes give the year a streak started.
    EXPECT_EQ(place(season, 0), std::make_pair(hitters[0]->id, std::string("60 Gms *")));
    EXPECT_EQ(place(season, 1), std::make_pair(hitters[1]->id, std::string("58")));
    // In the all-time box the year in brackets takes the place of the star, even for the streak
    // that is still running.
    EXPECT_EQ(place(all_time, 0), std::make_pair(hitters[0]->id, "60 Gms (" + std::to_string(year) + ")"));
    EXPECT_EQ(place(all_time, 1), std::make_pair(hitters[1]->id, "58 (" + std::to_string(year - 1) + ")"));
    // The streak board is left before the streaks it lists are taken away.
    open_stats(STATS_TAB_BATTING_LEADERS);
    for (const auto& [player, streak] : added) {
        // Runs from the end so that a removal does not shift entries still to be looked at. The
        // slot is set to null before it is removed, and the object is deleted once below, when the
        // list no longer points to it.
        for (int32_t i = player->lists().streaks.get_count() - 1; i >= 0; --i) {
            if (player->lists().streaks.get(i) != streak) continue;
            player->lists_part().streaks.set_at(i, nullptr);
            player->lists_part().streaks.remove_at(i);
        }
        delete streak;
    }
}

TEST_F(LEAGUE_STATS_PAGE_TEST, MenusChangeTheViewValuesAndRebuildTheBoard) {
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_PITCHING_LEADERS);
    ASSERT_NE(page, nullptr);
    // With the starters chosen, the fifth box counts starts; the change of this title is the
    // visible sign that the board was rebuilt for another choice.
    EXPECT_EQ(std::string(page->boxes[4].title->get_text()), "Games Started");
    ASSERT_NE(page->players_menu, nullptr);
    std::vector<std::string> items;
    for (WM_BUTTON* item : popup_items(*page->players_menu)) items.push_back(item->get_text());
    EXPECT_EQ(items, (std::vector<std::string>{"Qualified Starting Pitchers", "Qualified Relievers",
                                               "Qualified Rookies", "All Pitchers"}));
    // "Qualified Relievers" turns box 5 into the games pitched.
    act(page->handle(page->players_menu, LEADER_MENU_CODE, 11));
    // The handler asked for a new page, so the page is fetched again before its widgets are read.
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(local_user().leader_players, 1);
    EXPECT_EQ(std::string(page->boxes[4].title->get_text()), "Games Pitched");
    EXPECT_EQ(std::string(page->players_menu->get_text()), "Players: Qualified Relievers");
    expect_boxes_equal_model(*page, false);
    // The batting board sets the pitchers' "All Pitchers" back to its first choice.
    local_user().leader_players = 3;
    page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(local_user().leader_players, 0);
    EXPECT_EQ(std::string(page->players_menu->get_text()), "Players: Qualified Players");
    // The scope and position items; a tab change puts the position back to "Combined".
    act(page->handle(nullptr, LEADER_MENU_CODE, 1));
    EXPECT_EQ(local_user().leader_scope, 0);
    act(page->handle(nullptr, LEADER_MENU_CODE, 3));
    EXPECT_EQ(local_user().leader_scope, -1);
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    act(page->handle(nullptr, LEADER_MENU_CODE, 26));
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(local_user().leader_position, 6);
    EXPECT_EQ(std::string(page->position_menu->get_text()), "Position: SS");
    expect_boxes_equal_model(*page, false);
    // A value outside every menu's range is refused with 0, which asks for no page change.
    EXPECT_EQ(page->handle(nullptr, LEADER_MENU_CODE, 99), 0);
    // A click on a tab comes to the page as a message from its frame with the new id already in
    // selected_id, so the test sets the id first and then sends the message.
    page->frame->selected_id = STATS_TAB_FIELDING_LEADERS;
    act(page->handle(page->frame, 0, 0));
    EXPECT_EQ(local_user().leader_position, 0);
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, STATS_TAB_FIELDING_LEADERS);
    EXPECT_EQ(page->players_menu, nullptr);
}

TEST_F(LEAGUE_STATS_PAGE_TEST, AFewPlateAppearancesKeepAPerfectHitterOutOfTheRateBoxes) {
    // A batter's season line becomes three hits in three plate appearances, all of them home runs, with as
    // many home runs as no one else has.
    PLAYER* hitter = nullptr;
    // The first non-pitcher with a line for this season in this league is taken. That line is
    // overwritten in place, so the later openings of the page work with the changed numbers.
    for (int32_t i = 0; i < w().database->players.get_count() && hitter == nullptr; ++i) {
        auto* player = w().database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->position == 1 || player->league_id != league().league_id) continue;
        for (int32_t k = 0; k < player->lists().season_batting_lines.get_count(); ++k) {
            auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            if (line == nullptr || line->league_id != league().league_id || line->year != league().season_year)
                continue;
            // Three hits in three at bats make an average of 1.000, which would lead every rate
            // box if plate appearances did not matter. The 99 home runs are impossible with three
            // hits, but they put him on top of a counting box, which shows that he is left out for
            // his few appearances and not overlooked.
            line->pa = line->ab = line->h = 3;
            line->d = line->t = 0;
            line->hr = 99;
            line->bb = line->hp = line->sf = line->sh = 0;
            hitter = player;
            break;
        }
    }
    ASSERT_NE(hitter, nullptr);
    // The combined scope takes in both sub-leagues, so it does not matter which one the chosen
    // hitter plays in.
    local_user().leader_scope = -1;
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    const auto listed = [&](const LEADER_BOX_WIDGETS& box) {
        for (WM_BUTTON* name : box.names)
            if (name->value == hitter->id) return true;
        return false;
    };
    // These six are the boxes that demand enough plate appearances.
    for (size_t k : {0u, 1u, 2u, 3u, 4u, 15u}) EXPECT_FALSE(listed(page->boxes[k])) << page->boxes[k].category->title;
    EXPECT_TRUE(listed(page->boxes[9]));  // home runs
    EXPECT_EQ(std::string(page->boxes[9].values[0]->get_text()), "99 HR");
    // Choice 2 drops that demand, and the same line now leads the batting average with 3 / 3.
    local_user().leader_players = 2;
    page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::string(page->boxes[0].values[0]->get_text()), "1.000 AVG");
}

TEST_F(LEAGUE_STATS_PAGE_TEST, TabsOfTheLeagueAndTheSortableStatistics) {
    const auto tab_count = [&]() {
        LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_SORTABLE);
        // -1 stands for a page that did not open, so the comparison fails with a number instead of
        // reading through null. The tabs are set up when the page is built, so each count opens
        // the page afresh after the switch has changed.
        return page != nullptr && page->frame != nullptr ? page->frame->tab_count : -1;
    };
    EXPECT_EQ(tab_count(), 13);
    set_developer_tools_enabled(true);
    EXPECT_EQ(tab_count(), 14);
    auto* page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->player_list_panel, nullptr);
    PTRARRAY qualified;
    league().get_qualified_players(qualified, 0, false, -1);
    // Only the sizes are compared. The model is asked with the same qualification type as the
    // page, 0 at first and 1 after the menu choice below.
    EXPECT_EQ(page->player_list.get_count(), qualified.get_count());
    qualified.remove_all();
    ASSERT_NE(menu_starting("Qualify: All Players"), nullptr);
    act(page->handle(nullptr, STATS_QUALIFY_CODE, 1));
    EXPECT_EQ(local_user().qualify_type, 1);
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    league().get_qualified_players(qualified, 1, false, -1);
    EXPECT_EQ(page->player_list.get_count(), qualified.get_count());
    qualified.remove_all();
    EXPECT_NE(menu_starting("Qualify: Batting Qualifiers"), nullptr);
    act(page->handle(nullptr, STATS_ROOKIES_CODE, 1));
    EXPECT_NE(menu_starting("Players: Only Rookies"), nullptr);
}

// The league statistics page as a user of a club reaches it (CTest label club).
class ClubLeagueStats : public LEAGUE_STATS_PAGE_TEST {
protected:
    // A click on the button; a new page the click asks for is shown.
    void press(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        // The pointer is moved and a frame run before the click, so that the button is already
        // under the pointer when the click arrives.
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        // A frame result of 10 or more means that the click asked for another page, and the switch
        // must be made here, as no main loop does it for the test. The click may need more than
        // one frame to take effect, hence up to three.
        for (int32_t i = 0; i < 3; ++i)
            if (frame() >= 10) wm_apply_area_page(wm_system(), WM_AREA_MAIN);
        frame(2);
    }
};

// Every tab of the page, the second-row ones of each main tab included, opens by a click on its button.
TEST_F(ClubLeagueStats, EveryTabOpensByAClick) {
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    // A copy, because each click replaces the page and with it the frame that holds the original
    // array.
    const std::vector<PANEL_FRAME_TAB> tabs(page->frame->tabs, page->frame->tabs + page->frame->tab_count);
    int32_t opened = 0;
    for (size_t m = 0; m < tabs.size(); ++m) {
        if (tabs[m].is_sub_tab != 0) continue;
        // The array lists a main tab followed by its sub tabs, so looking at the next entry is
        // enough to tell whether it has any.
        const bool has_subs = m + 1 < tabs.size() && tabs[m + 1].is_sub_tab != 0;
        // With sub tabs, s walks over them up to the next main tab. Without, s starts at m itself
        // and the break at the end of the body stops it after one pass. For main A, subs a1 and
        // a2, main B the loop opens a1, a2 and B.
        for (size_t s = has_subs ? m + 1 : m; s == m || (s < tabs.size() && tabs[s].is_sub_tab != 0); ++s) {
            SCOPED_TRACE(tabs[m].caption + " - " + tabs[s].caption);
            // A sub tab is reached in two clicks, its main tab first, and its button is looked up
            // on the page which that first click brought.
            std::vector<std::string> captions{tabs[m].caption};
            if (s != m) captions.push_back(tabs[s].caption);
            for (const std::string& caption : captions) {
                auto* shown = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
                ASSERT_NE(shown, nullptr);
                WM_BUTTON* button = nullptr;
                // The sub tabs follow the main tabs: the last button of a sub tab's caption is the sub tab's.
                for (WM_BUTTON* candidate : shown->frame->tab_buttons)
                    if (caption == candidate->get_text() && (button == nullptr || caption != tabs[m].caption))
                        button = candidate;
                ASSERT_NE(button, nullptr);
                // More than the blank strip of a row without room.
                EXPECT_GT(button->height, 2);
                EXPECT_GT(button->width, 2);
                press(*button);
            }
            auto* shown = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->tab_item_id, tabs[s].id);
            ++opened;
            if (s == m) break;
        }
    }
    // One opening a sub tab, and one a main tab without any.
    int32_t expected = 0;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].is_sub_tab != 0 || i + 1 == tabs.size() || tabs[i + 1].is_sub_tab == 0) ++expected;
    EXPECT_EQ(opened, expected);
    // The fixed number guards against a frame that lost tabs: opened and expected come from the
    // same array and would shrink together.
    EXPECT_EQ(expected, 11);
}

// With "Qualified Starting Pitchers" on a played season every box of the pitching leaders is filled, the rate
// boxes with the pitchers who pitched an inning a team game.
TEST_F(ClubLeagueStats, QualifiedStartersFillEveryPitchingBox) {
    // Each scope: the combined league and each sub-league.
    for (int32_t scope : {-1, 0, 1}) {
        SCOPED_TRACE(scope);
        // Set on each turn, since the view values are shared state that opening a page may change.
        local_user().leader_players = 0;
        local_user().leader_scope = scope;
        LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_PITCHING_LEADERS);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->boxes.size(), 18u);
        for (const LEADER_BOX_WIDGETS& box : page->boxes) {
            SCOPED_TRACE(box.category->title);
            EXPECT_FALSE(box.names.empty());
        }
        expect_boxes_equal_model(*page, false);
    }
}

// The position decides which sixteen values are given: 1 yields pitching, anything tested here
// besides it batting. Innings are kept as whole innings and thirds, so 7 and 1 read "7.1", and the
// average .3127 is rounded to ".313". Game id 0 means that there is no first game, and the text
// stays empty.
TEST(HOT_COLD_TEXTS, StretchTotalsAreWrittenAsTheTableSays) {
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.pitching_stats().ip = 7;
    pitcher.pitching_stats().ipf = 1;
    pitcher.pitching_stats().whip = 0.95;
    const std::vector<std::string> pitching = hot_cold_values(pitcher);
    ASSERT_EQ(pitching.size(), 16u);
    EXPECT_EQ(pitching[5], "7.1");
    EXPECT_EQ(pitching[14], "0.95");
    PLAYER hitter;
    hitter.position = 2;
    hitter.batting_stats().avg = 0.3127;
    const std::vector<std::string> batting = hot_cold_values(hitter);
    ASSERT_EQ(batting.size(), 16u);
    EXPECT_EQ(batting[12], ".313");
    EXPECT_EQ(hot_cold_since_text(0), "");
}

TEST_F(LEAGUE_STATS_PAGE_TEST, HotAndColdTablesListTheStretchesByClubAndName) {
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_HOT_COLD);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->hot_cold_tables.size(), 4u);
    const char* const titles[4] = {"HOT Hitters", "COLD Hitters", "HOT Pitchers", "COLD Pitchers"};
    // The model's stretches, in the tables' order.
    PTRARRAY players;
    league().get_qualified_players(players, 0, false, -1);
    std::vector<PLAYER*> expected[4];
    std::vector<PLAYER*> all;
    for (int32_t i = 0; i < players.get_count(); ++i) all.push_back(players.get_as<PLAYER>(i));
    players.remove_all();
    // A stable sort keeps players who compare equal in the order the model gave them, so that the
    // rows have one definite order to be checked against.
    std::stable_sort(all.begin(), all.end(), [](const PLAYER* a, const PLAYER* b) { return compare_players_by_team(a, b, 0) < 0; });
    for (PLAYER* player : all) {
        // The search writes its result into the player, so it has to run before the two flags are
        // read.
        player->find_hot_cold_stretch(league().league_id);
        // Tables 0 and 1 are for hitters, 2 and 3 for pitchers, the hot one first: a pitcher with
        // the second flag goes to 2 + 1 = 3, "COLD Pitchers".
        const int32_t base = player->position == 1 ? 2 : 0;
        if (player->stretch_flag_a != 0) expected[base].push_back(player);
        if (player->stretch_flag_b != 0) expected[base + 1].push_back(player);
    }
    for (int32_t k = 0; k < 4; ++k) {
        WM_GRID& grid = *page->hot_cold_tables[static_cast<size_t>(k)];
        EXPECT_EQ(cell_text(grid, 0, 0), titles[k]);
        EXPECT_EQ(cell_text(grid, 0, 2), "Since");
        // The sixteen stretch values start in column 3, so column 18 holds the last of them, the
        // one that differs in kind between hitters and pitchers.
        EXPECT_EQ(cell_text(grid, 0, 18), k < 2 ? "OPS" : "ERA");
        for (size_t r = 0; r < expected[k].size(); ++r) {
            WM_BUTTON* name = cell_button(grid, static_cast<int32_t>(r + 1), 0);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->value, expected[k][r]->id);
            EXPECT_EQ(name->user_data, GLOBAL_OPEN_PLAYER);
        }
        // The row after the last expected player must have no name, otherwise the table would list
        // more players than the model.
        EXPECT_EQ(cell_button(grid, static_cast<int32_t>(expected[k].size() + 1), 0), nullptr);
    }
}

TEST_F(LEAGUE_STATS_PAGE_TEST, AHotHitterOfTheUsersClubIsListedInRedWithHisStretch) {
    // A regular of the league: his last eight games four hits in four at bats with two home runs, every
    // game before them hitless.
    PLAYER* hitter = nullptr;
    std::vector<BASIC_BATTING_STATS*> lines;
    for (int32_t i = 0; i < w().database->players.get_count() && hitter == nullptr; ++i) {
        auto* player = w().database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->position == 1 || player->team_id == 0 || player->retired != 0) continue;
        lines.clear();
        for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
            auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
            // Lines of games that cannot be found, of other game types or of other leagues are
            // left alone, so lines holds just the games the test means to shape.
            if (game != nullptr && game->game_type == GT_REGULAR && line->league_id == league().league_id)
                lines.push_back(line);
        }
        // Ten games leave at least two hitless ones before the eight hot ones.
        if (lines.size() >= 10) hitter = player;
    }
    ASSERT_NE(hitter, nullptr);
    std::vector<BASIC_BATTING_STATS> saved;
    // The lines are saved by value, in the same order, because the loop below writes over the
    // world's own records.
    for (const BASIC_BATTING_STATS* line : lines) saved.push_back(*line);
    for (size_t k = 0; k < lines.size(); ++k) {
        BASIC_BATTING_STATS& line = *lines[k];
        // Written as k + 8 so that nothing is subtracted from an unsigned size. With ten lines, k
        // = 2 to 9 are hot and 0 and 1 are not.
        const bool hot = k + 8 >= lines.size();
        line.pa = line.ab = 4;
        line.h = hot ? 4 : 0;
        line.hr = hot ? 2 : 0;
        line.d = line.t = 0;
        line.bb = line.hp = line.sf = line.sh = line.ci = 0;
        line.g = 1;
    }
    // The world gets a user whose club is the hitter's. The manager is a local object, so the
    // previous pointer has to be back in place before this test returns.
    HUMAN_MANAGER manager;
    manager.team_id = hitter->team_id;
    HUMAN_MANAGER* previous = w().database->current_human_manager;
    w().database->current_human_manager = &manager;

    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_HOT_COLD);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->hot_cold_tables.size(), 4u);
    WM_GRID& hot = *page->hot_cold_tables[0];
    int32_t row = -1;
    for (int32_t r = 1; r < hot.get_row_count(); ++r) {
        WM_BUTTON* name = cell_button(hot, r, 0);
        if (name != nullptr && name->value == hitter->id) row = r;
    }
    ASSERT_GT(row, 0);
    // Red for the user's club; the stretch's date and totals.
    EXPECT_EQ(cell_button(hot, row, 0)->text_colour, get_style_set("GRID_ENTRY_BUTTON_RED").fg_colour);
    // If both styles had the same colour, the check above would prove nothing.
    EXPECT_NE(get_style_set("GRID_ENTRY_BUTTON_RED").fg_colour, get_style_set("GRID_ENTRY_BUTTON").fg_colour);
    // Despite its name, first_stats_year holds the id of the game with which the stretch began
    // once the page has searched for it.
    const SCHEDULED_GAME* since = find_stats_game(hitter->first_stats_year);
    ASSERT_NE(since, nullptr);
    const CALENDAR_DATE date = since->get_date();
    EXPECT_EQ(cell_text(hot, row, 2), std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
                                          std::to_string(date.year));
    EXPECT_EQ(cell_text(hot, row, 3), "8");    // games
    // Eight games of four hits make 32, with two home runs each 16, and 32 hits in 32 at bats an
    // average of 1.000. One hitless game too many in the stretch would change all of these cells
    // but the home runs and hits.
    EXPECT_EQ(cell_text(hot, row, 6), "32");   // hits
    EXPECT_EQ(cell_text(hot, row, 9), "16");   // home runs
    EXPECT_EQ(cell_text(hot, row, 15), "1.000");
    // Not in the cold table.
    for (int32_t r = 1; r < page->hot_cold_tables[1]->get_row_count(); ++r) {
        WM_BUTTON* name = cell_button(*page->hot_cold_tables[1], r, 0);
        if (name != nullptr) {
            EXPECT_NE(name->value, hitter->id);
        }
    }

    // The page that was built with the local manager and the changed lines is left first, then the
    // manager and the lines are put back.
    open_stats(STATS_TAB_BATTING_LEADERS);
    w().database->current_human_manager = previous;
    for (size_t k = 0; k < lines.size(); ++k) *lines[k] = saved[k];
}

TEST(TEAM_TABLE_TEXTS, TotalsAddTheTeamsRecords) {
    PITCHING_STATS first, second, total;
    first.ip = 100;
    first.ipf = 2;
    second.ip = 50;
    second.ipf = 2;
    total.accumulate_pitching(first);
    total.accumulate_pitching(second);
    // The thirds are carried: 100 2/3 and 50 2/3 make 151 1/3, written "151.1". Adding the two
    // fields apart would give 150 innings and 4 thirds.
    EXPECT_EQ(team_pitching_values(total)[4], "151.1");
    // Before any game: zero rates, the zone rating of the TOTAL row "-".
    const std::vector<std::string> batting = team_batting_values(BATTING_STATS());
    EXPECT_EQ(batting[17], ".000");
    const std::vector<std::string> pitching = team_pitching_values(PITCHING_STATS());
    EXPECT_EQ(pitching[14], ".0");
    EXPECT_EQ(pitching[22], "0.00");
    // The zone rating is not worked out from the two records but handed in as text, and it comes
    // out unchanged at index 10. The other rates have zero divisors here and must still be plain
    // zeros.
    const std::vector<std::string> fielding = team_fielding_values(FIELDING_STATS(), PITCHING_STATS(), "-");
    ASSERT_EQ(fielding.size(), 15u);
    EXPECT_EQ(fielding[7], ".000");
    EXPECT_EQ(fielding[8], "0.00");
    EXPECT_EQ(fielding[9], ".000");
    EXPECT_EQ(fielding[10], "-");
    EXPECT_EQ(fielding[13], ".0");
}

TEST_F(LEAGUE_STATS_PAGE_TEST, TeamRowsAreTheTeamsRecordsAndTheSplitStaysChosen) {
    local_user().leader_scope = -1;
    for (int32_t tab : {STATS_TAB_TEAM_BATTING, STATS_TAB_TEAM_PITCHING, STATS_TAB_TEAM_FIELDING}) {
        LEAGUE_STATS_PAGE* page = open_stats(tab);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->team_table, nullptr);
        // The team tabs show one sub-league at a time. With the scope at "Combined" they show the
        // first one, as the sub-league check on the rows confirms, but must not write that back,
        // or the leader boards would lose the user's choice.
        EXPECT_EQ(local_user().leader_scope, -1);
        WM_GRID& grid = *page->team_table;
        int32_t teams = 0;
        for (int32_t r = 0; r < grid.get_row_count(); ++r) {
            WM_BUTTON* name = cell_button(grid, r, 1);
            // Header and total rows have no name button, so they are passed over; the teams are
            // counted to be sure that rows remain.
            if (name == nullptr) continue;
            TEAM* team = w().database->get_team(static_cast<int32_t>(name->value));
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->sub_league_id, 0);
            ++teams;
            const std::vector<std::string> values =
                tab == STATS_TAB_TEAM_BATTING    ? team_batting_values(team->batting_stats)
                : tab == STATS_TAB_TEAM_PITCHING ? team_pitching_values(team->pitching_stats)
                                                 : team_fielding_values(team->fielding_stats, team->pitching_stats, "");
            for (size_t c = 0; c < values.size(); ++c) {
                // The fielding values were built with an empty text at this index, so there is
                // nothing to compare the cell with.
                if (tab == STATS_TAB_TEAM_FIELDING && c == 10) continue;  // the zone rating
                // Logo and name take columns 0 and 1, so value c stands in column c + 2.
                EXPECT_EQ(cell_text(grid, r, static_cast<int32_t>(c) + 2), values[c]) << team->name.c_str() << " " << c;
            }
        }
        EXPECT_EQ(teams, 4);
        EXPECT_EQ(cell_text(grid, grid.get_row_count() - 1, 1), "TOTAL");
    }
    // "Bullpen" stays chosen after a change of tab.
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_TEAM_PITCHING);
    act(page->handle(page->split_menu, LEADER_MENU_CODE, 8));
    EXPECT_EQ(local_user().team_pitching_split, 2);
    open_stats(STATS_TAB_BATTING_LEADERS);
    page = open_stats(STATS_TAB_TEAM_PITCHING);
    ASSERT_NE(page->split_menu, nullptr);
    EXPECT_EQ(std::string(page->split_menu->get_text()), "Split: Bullpen");
}

// The team tabs' columns: the logo 24 pixels, the name 140, every other an equal share, pitching's "IP" two;
// the menus as wide as their captions; the logos the clubs' own pictures.
TEST_F(LEAGUE_STATS_PAGE_TEST, TeamTabsShareTheirColumnsAndFitTheirMenus) {
    struct CASE {
        int32_t tab;
        int32_t columns;
        // Innings are value 4 of team_pitching_values, and the two leading columns make that
        // column 6.
        int32_t innings_column;  // -1: none of two shares
    };
    for (const CASE& c : {CASE{STATS_TAB_TEAM_BATTING, 23, -1}, CASE{STATS_TAB_TEAM_PITCHING, 25, 6},
                          CASE{STATS_TAB_TEAM_FIELDING, 17, -1}}) {
        LEAGUE_STATS_PAGE* page = open_stats(c.tab);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->team_table, nullptr);
        WM_GRID& grid = *page->team_table;
        // Each column's width with the gap after it: from its left edge to the next column's.
        std::vector<int32_t> lefts;
        for (int32_t column = 0; column < c.columns; ++column) {
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // Here the column comes before the row, the other way round from get_cell and
            // cell_text.
            ASSERT_TRUE(grid.get_cell_position(column, 1, x1, y1, x2, y2)) << c.tab << " " << column;
            lefts.push_back(x1);
        }
        std::vector<int32_t> widths;
        for (size_t column = 0; column + 1 < lefts.size(); ++column) widths.push_back(lefts[column + 1] - lefts[column]);
        // The first column is known to be 24 wide, so what is left of its step is the gap. With a
        // gap of 2, for example, the steps are 26 for the logo and 142 for the name.
        const int32_t spacing = widths[0] - 24;
        EXPECT_EQ(widths[1] - spacing, 140) << c.tab;
        const int32_t share = widths[2];
        for (size_t column = 2; column < widths.size(); ++column) {
            const int32_t expected = static_cast<int32_t>(column) == c.innings_column ? 2 * share : share;
            // Two pixels of play take up the rounding when the remaining width is divided, and in
            // the innings column the gap, which 2 * share counts twice.
            EXPECT_LE(std::abs(widths[column] - expected), 2) << c.tab << " " << column << " " << testing::PrintToString(widths);
        }
        if (c.innings_column >= 0) EXPECT_EQ(cell_text(grid, 0, c.innings_column), "IP");
        // The menus fit their captions: the split menu stands beside the sub-league menu.
        ASSERT_NE(page->scope_menu, nullptr);
        EXPECT_LT(page->scope_menu->width, 220);
        EXPECT_GT(page->scope_menu->width, 60);
        if (c.tab == STATS_TAB_TEAM_PITCHING) {
            ASSERT_NE(page->split_menu, nullptr);
            EXPECT_EQ(page->split_menu->x - page->scope_menu->x, page->scope_menu->width + 8);
            EXPECT_LT(page->split_menu->width, 220);
            EXPECT_NE(page->split_menu->width, page->scope_menu->width) << "each as wide as its own caption";
        }
        // A logo is the club's picture itself, made to fit its cell when drawn.
        const auto* logo = dynamic_cast<const WM_IMAGE*>(grid.get_cell(1, 0));
        const auto* name = dynamic_cast<const WM_BUTTON*>(grid.get_cell(1, 1));
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(name, nullptr);
        const TEAM* team = w().database->get_team(static_cast<int32_t>(name->value));
        ASSERT_NE(team, nullptr);
        // The sizes can be compared only where the club has a picture and the widget is not marked
        // as drawn.
        if (team->logo.has_pixels() && !logo->drawn) {
            EXPECT_EQ(logo->image.get_width(), team->logo.get_width());
            EXPECT_EQ(logo->image.get_height(), team->logo.get_height());
        }
    }
}

// The streak boxes: four a row, (W - 5 x gap) / 4 wide, a gap between them; three rows.
TEST_F(LEAGUE_STATS_PAGE_TEST, StreakBoxesLeaveFiveGapsARow) {
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_STREAKS);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->boxes.size(), 12u);
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t width = page->frame->get_centre_width();
    const int32_t height = page->frame->get_centre_height();
    // Four boxes with a gap between them use three gaps, so two gaps of width stay over, besides
    // what the division drops. At a width of 1000 and a gap of 10 a box is 950 / 4 = 237 wide.
    const int32_t bw = (width - 5 * gap) / 4;
    const int32_t bh = (height - 2 * gap) / 3;
    for (size_t k = 0; k < page->boxes.size(); ++k) {
        const WM_SCRIPT* content = page->boxes[k].content;
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->width, bw) << k;
        EXPECT_EQ(content->height, bh) << k;
        // Places are measured from the first box of the same row, so the frame's own position does
        // not enter. Box 6 is compared with box 4: column 2, two steps of a width and a gap.
        EXPECT_EQ(content->x - page->boxes[k - k % 4].content->x, static_cast<int32_t>(k % 4) * (bw + gap)) << k;
    }
}

// The upper bar's statistics open on the whole league's leaders among every player.
TEST_F(LEAGUE_STATS_PAGE_TEST, TheUpperBarsStatisticsOpenOnTheWholeLeague) {
    // The view values and the tab start out different from what the command must leave, so that
    // its resets can be seen.
    local_user().leader_scope = 1;
    local_user().leader_players = 2;
    LEAGUE_STATS_PAGE* before = open_stats(STATS_TAB_TEAM_PITCHING);
    ASSERT_NE(before, nullptr);
    const int32_t opened = dispatch_frame_command(before->frame, 17, 0);
    // The command itself only asks for the page; the result is passed to act, which shows it.
    EXPECT_EQ(opened, 10);
    act(opened);
    auto* page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, STATS_TAB_BATTING_LEADERS);
    EXPECT_EQ(local_user().leader_scope, -1);
    EXPECT_EQ(local_user().leader_players, 0);
}

TEST(ACCURACY_TEXTS, DeviationsAgainstTheRealTotals) {
    BATTING_STATS season;
    season.ab = 1000;
    season.h = 265;
    season.t = 10;
    season.accumulate_batting(BATTING_STATS());
    // The real totals are read by index: 1 at bats, 2 hits, 4 triples. The rest stays 0, which
    // also serves the check for a missing real value.
    std::vector<double> real(19, 0.0);
    real[1] = 1000;
    real[2] = 260;
    real[4] = 11.78;  // 3B/AB .01178: -15.1%
    std::vector<ACCURACY_CELL> cells = accuracy_cells(season, FIELDING_STATS(), &real);
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[0].value, ".265");
    // .265 against 260 / 1000 = .260 is 1.9 percent too high.
    EXPECT_EQ(cells[0].deviation, "+1.9%");
    EXPECT_EQ(std::string(cells[0].style), "GRID_ENTRY_GREEN_RIGHT");
    EXPECT_EQ(cells[2].deviation, "-15.1%");
    EXPECT_EQ(std::string(cells[2].style), "GRID_ENTRY_RED_RIGHT");
    // The two triples figures lie on either side of the colour limit: .010 / .01178 is 15.1
    // percent low and red, .010 / .01175 is 14.9 percent low and green.
    real[4] = 11.75;  // -14.9%
    cells = accuracy_cells(season, FIELDING_STATS(), &real);
    EXPECT_EQ(cells[2].deviation, "-14.9%");
    EXPECT_EQ(std::string(cells[2].style), "GRID_ENTRY_GREEN_RIGHT");
    // A real value of 0 (home runs) and a season without a line show "-".
    EXPECT_EQ(cells[3].deviation, "-");
    for (const ACCURACY_CELL& cell : accuracy_cells(season, FIELDING_STATS(), nullptr)) EXPECT_EQ(cell.deviation, "-");
}

TEST_F(LEAGUE_STATS_PAGE_TEST, AccuracyTabReadsTheEraFileOrStaysEmpty) {
    set_developer_tools_enabled(true);
    namespace fs = std::filesystem;
    FOLDER custom;
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA"));
    const fs::path target = fs::path(custom.get_os_path()) / "database" / "era_stats.txt";
    // Removing a file that is not there is no error, so the test starts without the file whatever
    // was left in the folder.
    fs::remove(target);
    const size_t boxes_before = w().ui.boxes.size();
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_ACCURACY);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->accuracy_table, nullptr);
    // Starts with the opposite answer, so that the check below proves the reader has set it.
    ERA_FILE_STATE state = ERA_FILE_READ;
    EXPECT_TRUE(read_era_stats_file(&state).empty());
    EXPECT_EQ(state, ERA_FILE_MISSING);
    // Only the framed background stands: a box over the whole area, with nothing in it.
    {
        // This w hides the fixture's w() up to the end of the block, which is why these checks
        // have braces of their own.
        const int32_t w = page->frame->get_centre_width();
        const int32_t h = page->frame->get_centre_height();
        int32_t backgrounds = 0;
        for (const WM_SCREEN_OBJECT* child : page->frame->centre_holder->get_children()) {
            const auto* box = dynamic_cast<const WM_SCRIPT*>(child);
            if (box != nullptr && box->width == w && box->height == h) ++backgrounds;
            EXPECT_EQ(dynamic_cast<const WM_GRID*>(child), nullptr);
        }
        EXPECT_EQ(backgrounds, 1);
    }
    // A missing file is no error: nothing is shown or logged.
    EXPECT_EQ(w().ui.boxes.size(), boxes_before);
    // The committed fixture of real totals: a season of its years is compared, others show "-".
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(test_support::source_folder()) / "tests" / "data" / "league_stats" / "era_stats.txt", target,
                  fs::copy_options::overwrite_existing);
    const auto era = read_era_stats_file();
    // The result is keyed by year, and its entries use the same indices as the vector in
    // DeviationsAgainstTheRealTotals: index 1 is at bats.
    ASSERT_EQ(era.size(), 3u);
    EXPECT_EQ(era.at(2009)[1], 165849.0);
    EXPECT_DOUBLE_EQ(era.at(2009)[17], 4.613);
    page = open_stats(STATS_TAB_ACCURACY);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->accuracy_table, nullptr);
    WM_GRID& grid = *page->accuracy_table;
    EXPECT_EQ(cell_text(grid, 1, 1), "AVG");
    EXPECT_EQ(cell_text(grid, 2, 0), std::to_string(league().season_year));
    BATTING_STATS season;
    season.accumulate_batting(league().season_batting_totals[0]);
    // The year is looked up before at() is called, because at() throws for a missing key. A season
    // outside the fixture's years passes null, and its deviations are dashes.
    const auto expected = accuracy_cells(season, FIELDING_STATS(),
                                         era.count(league().season_year) != 0 ? &era.at(league().season_year) : nullptr);
    EXPECT_EQ(cell_text(grid, 2, 1), expected[0].value);
    EXPECT_EQ(cell_text(grid, 2, 2), expected[0].deviation);
    // Every deviation is drawn left in its cell, under its left-aligned "+/-" header.
    for (int32_t m = 0; m < 11; ++m) {
        // Column 0 is the year, then value and deviation alternate: the deviations stand in
        // columns 2, 4 and so on up to 22.
        const auto* deviation = dynamic_cast<const WM_SCRIPT*>(grid.get_cell(2, 2 + 2 * m));
        ASSERT_NE(deviation, nullptr) << m;
        EXPECT_EQ(deviation->label_flags, static_cast<uint32_t>(WM_LABEL_LEFT)) << m;
    }
    // The custom data folder outlives the page, so the file is removed for later tests that expect
    // none.
    fs::remove(target);
}

TEST_F(LEAGUE_STATS_PAGE_TEST, LinkHoldsTheLeagueAndTheTab) {
    LEAGUE_STATS_PAGE* page = open_stats(STATS_TAB_FIELDING_LEADERS);
    ASSERT_NE(page, nullptr);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(link));
    const int32_t id = league().league_id;
    // Two 32-bit numbers, lowest byte first: the league id, then the tab, 7. An id of 300 would
    // begin 0x2C, 0x01, 0, 0. The string is built from a list of characters because it contains
    // zero bytes, at which a string literal would be cut off.
    EXPECT_EQ(link.bytes, std::string({static_cast<char>(id & 0xFF), static_cast<char>((id >> 8) & 0xFF),
                                       static_cast<char>((id >> 16) & 0xFF), static_cast<char>((id >> 24) & 0xFF),
                                       7, 0, 0, 0}));
    // Another league id is put in place, so that the right one afterwards can only have come from
    // the link.
    local_user().active_league_id = 999;
    link.page_id = LEAGUE_STATS_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    act(10);
    EXPECT_EQ(local_user().active_league_id, id);
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, STATS_TAB_FIELDING_LEADERS);
    EXPECT_EQ(page->boxes.size(), 12u);
    // The bars' command gives the tab alone.
    ASSERT_TRUE(open_page(LEAGUE_STATS_PAGE_ID, STATS_TAB_BATTING_LEADERS, 0));
    act(10);
    page = dynamic_cast<LEAGUE_STATS_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, STATS_TAB_BATTING_LEADERS);
    EXPECT_EQ(std::string(page->boxes[0].title->get_text()), "Batting Average");
    EXPECT_EQ(local_user().active_league_id, id);
}

}  // namespace
}  // namespace season_pages_test
