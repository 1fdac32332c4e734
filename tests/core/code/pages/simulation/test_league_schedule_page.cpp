// The league schedule page on a generated world two weeks into its season: its link, the day navigator
// and the menus, the game boxes of played and coming games, "Hide Scores", the performances of the day,
// quick-play and the simple loop up to a date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/hyper_text.h"
#include "framework/page_factory.h"
#include "framework/person_picture.h"
#include "framework/text_box.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "pages/simulation/league_schedule_page.h"
#include "pages/simulation/sim_page.h"
#include "recording_ui.h"
#include "reports/report_makers.h"
#include "season_page_fixture.h"
#include "simulation/day/world_day.h"
#include "wm_menu.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"
#include "wm_system.h"

namespace season_pages_test {
namespace {

// Opens the league schedule on the shared world and drives it mostly through handle(), using the
// codes its buttons and menus send, then checks the result code, the shown date and the objects on
// the page. open_schedule() writes a page link, creates the page and has act() show it. Days
// played here stay played for later tests, so dates are worked out from the world's current date,
// and changed rosters, league states and statistics lines are put back. GAME_BOX_TEST further down
// calls create_game_box() for games made up in the test, without showing the page, and reads the
// children of the returned box.
class SCHEDULE_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    // Without a date the link says so, and the page itself settles which day it shows. The 10
    // handed to act() is the result a page-opening handler gives, so the new page is applied. The
    // answer is null when something other than the schedule is shown.
    LEAGUE_SCHEDULE_PAGE* open_schedule(const CALENDAR_DATE* date = nullptr) {
        PAGE_LINK link;
        link.page_id = LEAGUE_SCHEDULE_PAGE_ID;
        write_schedule_link(link, league().league_id, date != nullptr, date != nullptr ? *date : CALENDAR_DATE{});
        EXPECT_TRUE(link.create_page());
        act(10);
        return dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page());
    }
    // Changes a copy of the world's date. A negative count goes to subtract_days() with its sign
    // turned, so neither call is given a negative number.
    static CALENDAR_DATE days_from_today(int32_t days) {
        CALENDAR_DATE date = world().current_date;
        if (days >= 0) date.add_days(days);
        else date.subtract_days(-days);
        return date;
    }
    // The menu item of that caption prefix in the page's bottom menus; null when none.
    static WM_BUTTON* menu_item(const std::string& prefix) {
        // Matches the beginning of the caption only, so "... until selected Date: " finds its item
        // whatever date follows. The first match in page order wins.
        for (WM_MENU* menu : main_objects_of<WM_MENU>()) {
            for (WM_BUTTON* item : popup_items(*menu))
                if (std::string(item->get_text()).rfind(prefix, 0) == 0) return item;
        }
        return nullptr;
    }
    // Today the league has games and has played none of them yet.
    static bool a_day_of_unplayed_games() {
        PTRARRAY games;
        get_games_on_date(world().scheduled_games, games, league().league_id, world().current_date);
        // Starts from "there are games", so a day without games does not count as a day of
        // unplayed ones.
        bool unplayed = games.get_count() > 0;
        for (int32_t i = 0; i < games.get_count(); ++i) unplayed = unplayed && games.get_as<SCHEDULED_GAME>(i)->played == 0;
        games.remove_all();
        return unplayed;
    }
    // A day before today on which the league played.
    static CALENDAR_DATE a_played_day() {
        // Goes back from yesterday, nine days at most, to the nearest day with a game of this
        // league. If there is none, yesterday is returned and the calling test fails on its own
        // checks.
        for (int32_t back = 1; back < 10; ++back) {
            const CALENDAR_DATE date = days_from_today(-back);
            if (count_games_on_date(world().scheduled_games, date, league().league_id) > 0) return date;
        }
        return days_from_today(-1);
    }
};

TEST_F(SCHEDULE_PAGE_TEST, LinkIsByteExactAndRebuildsTheShownDay) {
    CALENDAR_DATE date;
    date.set_date_time(12, 2010, 31, 19, 5, 0);
    PAGE_LINK link;
    write_schedule_link(link, 0x01020304, true, date);
    // In order: the league id with its low byte first (04 03 02 01), 01 for "a date follows", day
    // 31 (1f), month 12 (0c), year 2010 with its low byte first (da 07), then 19, 5 and 0 for the
    // time. The length is given because the text contains zero bytes, at which a plain literal
    // would end.
    EXPECT_EQ(link.bytes, std::string("\x04\x03\x02\x01\x01\x1f\x0c\xda\x07\x13\x05\x00", 12));
    PAGE_LINK without;
    // Without a date the link ends after the flag: four bytes of id and a 0, five in all.
    write_schedule_link(without, 7, false, date);
    EXPECT_EQ(without.bytes, std::string("\x07\x00\x00\x00\x00", 5));

    const CALENDAR_DATE shown = days_from_today(3);
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&shown);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->shown_date.is_same_day(shown));
    PAGE_LINK again;
    ASSERT_TRUE(page->write_to_page_link(again));
    PAGE_LINK expected;
    // Uses the page's own date, not the one asked for: the link carries the time of day too, about
    // which is_same_day() above says nothing.
    write_schedule_link(expected, league().league_id, true, page->shown_date);
    EXPECT_EQ(again.bytes, expected.bytes);
}

TEST_F(SCHEDULE_PAGE_TEST, DayButtonsCrossMonthAndYearEnds) {
    LEAGUE_SCHEDULE_PAGE* page = open_schedule();
    ASSERT_NE(page, nullptr);
    // The date is set straight on the page to reach the borders: from 31 December 2010 to 1
    // January 2011 and back, then from 1 March 2012 to 29 February, 2012 being a leap year. No
    // frame runs in between, so the same page object serves throughout.
    page->shown_date.set_date(12, 2010, 31);
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_NEXT_DAY, 0), 5);
    EXPECT_EQ(page->shown_date.day, 1);
    EXPECT_EQ(page->shown_date.month, 1);
    EXPECT_EQ(page->shown_date.year, 2011);
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_PREVIOUS_DAY, 0), 5);
    EXPECT_EQ(page->shown_date.day, 31);
    EXPECT_EQ(page->shown_date.year, 2010);
    page->shown_date.set_date(3, 2012, 1);
    page->handle(nullptr, SCHEDULE_PREVIOUS_DAY, 0);
    EXPECT_EQ(page->shown_date.day, 29);
    EXPECT_EQ(page->shown_date.month, 2);
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_TODAY, 0), 5);
    EXPECT_TRUE(page->shown_date.is_same_day(world().current_date));
}

// The bars' one-day button plays the day and the schedule shown moves to the new game date.
TEST_F(SCHEDULE_PAGE_TEST, TheBarsOneDayButtonMovesThePageToTheNewDay) {
    LEAGUE_SCHEDULE_PAGE* page = open_schedule();
    ASSERT_NE(page, nullptr);
    const CALENDAR_DATE before = world().current_date;
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(upper_area_page->simulate_button, nullptr);
    // act() may put a new page object into the area, so the page is fetched again before its date
    // is read.
    act(upper_area_page->handle(upper_area_page->simulate_button, -1008, 0));
    page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(world().current_date.is_same_day(before));
    EXPECT_TRUE(page->shown_date.is_same_day(world().current_date));
}

TEST_F(SCHEDULE_PAGE_TEST, TodayAndUntilDateAreOfferedOnlyOnTheirDays) {
    struct CASE {
        int32_t days;
        bool today;
        bool until;
    };
    // Both items must be present on each of the days; what changes is whether they are enabled.
    // Today enables only "Today", two days ahead only "... until selected Date: ", two days back
    // neither.
    for (const CASE& c : {CASE{0, true, false}, CASE{2, false, true}, CASE{-2, false, false}}) {
        const CALENDAR_DATE date = days_from_today(c.days);
        ASSERT_NE(open_schedule(&date), nullptr);
        WM_BUTTON* today = menu_item("Today");
        WM_BUTTON* until = menu_item("... until selected Date: ");
        ASSERT_NE(today, nullptr);
        ASSERT_NE(until, nullptr);
        EXPECT_EQ(today->enabled != 0, c.today) << c.days;
        EXPECT_EQ(until->enabled != 0, c.until) << c.days;
    }
}

TEST_F(SCHEDULE_PAGE_TEST, EventMenuListsComingEventsLatestFirst) {
    ASSERT_NE(open_schedule(), nullptr);
    std::vector<const LEAGUE_EVENT*> coming;
    for (int32_t i = 0; i < world().league_events.get_count(); ++i) {
        const auto* event = world().league_events.get_as<LEAGUE_EVENT>(i);
        // The events the menu should offer: of this league, not deleted, not over, of a type below
        // 27 and starting after the current date. The menu must have exactly as many items as pass
        // here.
        if (event != nullptr && event->deleted == 0 && event->event_over == 0 && event->league_id == league().league_id &&
            event->type < 27 && event->start_date.is_later_than(world().current_date))
            coming.push_back(event);
    }
    ASSERT_FALSE(coming.empty());
    WM_MENU* events = nullptr;
    for (WM_MENU* menu : main_objects_of<WM_MENU>())
        if (std::string(menu->get_text()) == "Auto-Play until Event...") events = menu;
    ASSERT_NE(events, nullptr);
    std::vector<WM_BUTTON*> items;
    for (WM_BUTTON* item : popup_items(*events)) items.push_back(item);
    ASSERT_EQ(items.size(), coming.size());
    for (const WM_BUTTON* item : items) EXPECT_EQ(item->user_data, AUTO_PLAY_EVENT);
    // Latest first: every item's date is not earlier than the next one's.
    const auto date_of = [&](const WM_BUTTON* item) {
        // An item carries only the event's type and a caption, so its event is found by both
        // together; the type alone could fit several. Without a match the default date is
        // returned.
        for (const LEAGUE_EVENT* event : coming)
            if (item->value == event->type &&
                std::string(item->get_text()).find(event->name.c_str()) != std::string::npos)
                return event->start_date;
        return CALENDAR_DATE{};
    };
    for (size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(date_of(items[i]).is_later_than(date_of(items[i - 1])));
}

// A league in its playoffs offers "End of Playoffs" last among the events; chosen, it plays the days of the
// shown league's playoffs, also while the user's current league is another one.
TEST_F(SCHEDULE_PAGE_TEST, EndOfPlayoffsPlaysTheShownLeaguesPlayoffs) {
    // The league belongs to the shared world, so its state is kept here and put back at the end.
    const uint8_t state = league().league_state;
    const int32_t active = local_user().active_league_id;
    const uint8_t display = local_user().auto_play_display;
    // State 3 makes the page offer the item. With 0 as the user's active league, the run can only
    // have its league from the page, and the display setting of 1 sends the run through the
    // simulation page, not the simple loop.
    league().league_state = 3;
    local_user().active_league_id = 0;
    local_user().auto_play_display = 1;
    ASSERT_NE(open_schedule(), nullptr);
    WM_BUTTON* item = menu_item("End of Playoffs");
    ASSERT_NE(item, nullptr);
    act(item->fire_callback());
    auto* run = dynamic_cast<SIM_PAGE*>(shown_page());
    // A failure here does not end the test, so the lines that put the league's state back are
    // still reached.
    EXPECT_NE(run, nullptr) << "the simulation page plays the playoffs";
    if (run != nullptr) {
        EXPECT_EQ(run->command, AUTO_PLAY_PLAYOFFS);
        EXPECT_EQ(run->league_id, league().league_id);
        EXPECT_FALSE(run->finished) << "the run goes on while the league is in its playoffs";
    }
    league().league_state = state;
    local_user().active_league_id = active;
    local_user().auto_play_display = display;
    frame(3);  // the run ends with the playoffs
}

TEST_F(SCHEDULE_PAGE_TEST, PlayedDayShowsFinalScoresAndHideScoresKeepsTheButtons) {
    const CALENDAR_DATE day = a_played_day();
    ASSERT_NE(open_schedule(&day), nullptr);
    EXPECT_TRUE(has_text("FINAL"));
    EXPECT_TRUE(has_text("R"));
    EXPECT_TRUE(has_text("#1 Performance of the Day"));
    const size_t boxes = main_objects_of<WM_BUTTON>().size();
    EXPECT_NE(button_captioned("Box "), nullptr);
    // The setting is applied when a page is built, so the schedule is opened again after it.
    // has_text("R") stands for the line score's heading, which must be gone while "FINAL" stays.
    local_user().hide_scores = 1;
    ASSERT_NE(open_schedule(&day), nullptr);
    EXPECT_TRUE(has_text("FINAL"));
    EXPECT_FALSE(has_text("R"));
    EXPECT_FALSE(has_text("#1 Performance of the Day"));
    EXPECT_NE(button_captioned("Box "), nullptr);
    EXPECT_NE(button_captioned("Log "), nullptr);
    EXPECT_NE(button_captioned("Write Recap "), nullptr);
    // The games keep their box, log and recap buttons, yet the page has fewer in all: the hidden
    // parts took theirs along.
    EXPECT_LT(main_objects_of<WM_BUTTON>().size(), boxes);
}

// A hitter who homered on a day and has left his club's roster since (traded, sent down) still stands in that
// game's home runs, under the club he hit them for.
TEST_F(SCHEDULE_PAGE_TEST, AHomeRunStaysWithTheGameAfterTheHitterLeftTheRoster) {
    const CALENDAR_DATE day = a_played_day();
    PTRARRAY day_games;
    get_games_on_date(world().scheduled_games, day_games, league().league_id, day);
    std::set<int32_t> ids;
    // Only the ids are kept, to be looked up against the game id in each batting line.
    for (int32_t i = 0; i < day_games.get_count(); ++i) ids.insert(day_games.get_as<SCHEDULED_GAME>(i)->game_id);
    day_games.remove_all();
    PLAYER* hitter = nullptr;
    int32_t club_id = 0;
    DATABASE& db = *gs_game_database;
    for (int32_t i = 0; i < db.players.get_count() && hitter == nullptr; ++i) {
        auto* player = db.players.get_as<PLAYER>(i);
        for (int32_t k = 0; player != nullptr && k < player->lists().game_batting_lines.get_count(); ++k) {
            const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            // Takes the first batting line with a home run in one of the day's games. The club
            // comes from the line, not from the player, since the line tells whom he hit it for.
            // The break leaves the inner loop, and the set hitter ends the outer one.
            if (line != nullptr && line->hr > 0 && ids.count(line->game_id) != 0) {
                hitter = player;
                club_id = line->team_id;
                break;
            }
        }
    }
    ASSERT_NE(hitter, nullptr) << "nobody homered on the day";
    TEAM* club = db.get_team(club_id);
    ASSERT_NE(club, nullptr);
    // The shared world gets its roster back after the look.
    int32_t* slot = std::find(std::begin(club->roster), std::end(club->roster), hitter->id);
    ASSERT_NE(slot, std::end(club->roster)) << "the hitter is on his club's roster";
    *slot = 0;
    // The result is held in a flag and asserted only after the roster place is filled again. An
    // assertion here would return with the hitter still missing from the shared world's roster.
    const bool opened = open_schedule(&day) != nullptr;
    *slot = hitter->id;
    ASSERT_TRUE(opened);
    const std::string tag = hitter->get_link_tag(false).c_str();
    bool listed = false;
    for (HYPER_TEXT* text : main_objects_of<HYPER_TEXT>()) {
        const std::string shown = text->get_text();
        // The tag has to stand behind "HR - "; the player may be named earlier in the same text
        // for another reason, and that would prove nothing about the home runs.
        const size_t homers = shown.find("HR - ");
        listed = listed || (homers != std::string::npos && shown.find(tag, homers) != std::string::npos);
    }
    EXPECT_TRUE(listed) << tag;
}

TEST_F(SCHEDULE_PAGE_TEST, PerformancesShowThePlayersOwnPictureElseTheDefaultPhoto) {
    const CALENDAR_DATE day = a_played_day();
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&day);
    ASSERT_NE(page, nullptr);
    const size_t count = page->performances.size();
    // Two are needed: one performance gets a picture of its own while at least one other stays
    // without, so a count of exactly 1 means something.
    ASSERT_GE(count, 2u);
    // Refers to the world's player and not to something the page owns, so it stays good when the
    // page is opened again.
    const PLAYER& best = *page->performances[0].player;
    const FOLDER* photos = w().database->get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    ASSERT_NE(photos, nullptr);
    const std::string name = best.get_picture_file_name(true).c_str();
    const std::string file = photos->get_os_path(name.c_str());
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    IMAGE own;
    own.set_size(33, 47);
    // The corner at 32, 46 is the last pixel of an image of 33 by 47. One plain colour over the
    // whole of it is what own_pictures() looks for.
    own.fill_rect(0, 0, 32, 46, 0xFF336699u, false);
    ASSERT_TRUE(own.save_png(*photos, name.c_str()));
    // The picture state is found when a picture is first looked for; a picture put in place later is found
    // once the state is set again.
    const_cast<PLAYER&>(best).picture_state_known = 0;
    // The pictures of the shown page painted in the own picture's colour.
    const uint32_t colour = own.get_pixels()[0];
    // Reads the middle pixel of each picture, at row height / 2 and column width / 2: in one of 30
    // by 45 that is 22 * 30 + 15 = 675. A plain picture keeps its colour there after scaling.
    // Images without a size are passed over before their pixels are read.
    const auto own_pictures = [&]() {
        int32_t found = 0;
        for (WM_IMAGE* picture : main_objects_of<WM_IMAGE>()) {
            const IMAGE& image = picture->image;
            if (image.get_width() > 0 && image.get_height() > 0 &&
                image.get_pixels()[(image.get_height() / 2) * image.get_width() + image.get_width() / 2] == colour)
                ++found;
        }
        return found;
    };
    // The shown page was built before the file was saved, so the picture is not on it yet; it
    // comes with the next opening.
    EXPECT_EQ(own_pictures(), 0);
    page = open_schedule(&day);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->performances.size(), count);
    ASSERT_EQ(page->performances[0].player, &best);
    EXPECT_EQ(own_pictures(), 1);
    std::filesystem::remove(file);
    ASSERT_NE(open_schedule(&day), nullptr);
    EXPECT_EQ(own_pictures(), 0);
    IMAGE picture;
    // False says only that the player has no picture of his own. The image is filled all the same,
    // as the two checks after it show.
    EXPECT_FALSE(load_person_picture(picture, best));
    // The club's logo cut-out, or the default photo.
    EXPECT_GT(picture.get_width(), 0);
    EXPECT_NE(picture.get_pixels()[(picture.get_height() / 2) * picture.get_width() + picture.get_width() / 2], colour);
}

TEST_F(SCHEDULE_PAGE_TEST, BoxAndLogOpenTheBrowserStandIn) {
    const CALENDAR_DATE day = a_played_day();
    ASSERT_NE(open_schedule(&day), nullptr);
    WM_BUTTON* box = button_captioned("Box ");
    ASSERT_NE(box, nullptr);
    // Passes the button's own user_data and value, which is what a click would send. The answer 10
    // asks for a new page, so the page with id 26 is there only after act().
    const int32_t opened = shown_page()->handle(box, box->user_data, box->value);
    EXPECT_EQ(opened, 10);
    act(opened);
    EXPECT_EQ(shown_page()->page_id, 26);
    ASSERT_NE(open_schedule(&day), nullptr);
    WM_BUTTON* recap = button_captioned("Write Recap ");
    ASSERT_NE(recap, nullptr);
    // The recap button answers 0, so the schedule stays the shown page.
    EXPECT_EQ(shown_page()->handle(recap, recap->user_data, recap->value), 0);
    frame(2);
}

// "Log " writes the game's log page from its stored log and opens it; a game whose log was not stored gives
// its box and leaves the page where it is.
TEST_F(SCHEDULE_PAGE_TEST, LogOpensAStoredLogAndTellsOfOneNotStored) {
    const CALENDAR_DATE day = a_played_day();
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&day);
    ASSERT_NE(page, nullptr);
    const SCHEDULED_GAME* played = nullptr;
    // make_game_log_page() gives an empty result for a game without a stored log, so this finds
    // the day's first played game that has one. Only its id is used later, once the page has been
    // opened anew for another day.
    for (const SCHEDULED_GAME* game : page->games)
        if (played == nullptr && game->played != 0 && !make_game_log_page(game->game_id).is_empty()) played = game;
    ASSERT_NE(played, nullptr) << "the day's games keep their logs";
    const int32_t played_id = played->game_id;
    int32_t coming_id = 0;
    const CALENDAR_DATE next = days_from_today(2);
    ASSERT_NE(open_schedule(&next), nullptr);
    // A game two days ahead has not been played and so has no log; its id serves for the failing
    // case.
    for (const SCHEDULED_GAME* game : dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page())->games)
        if (coming_id == 0 && game->played == 0) coming_id = game->game_id;
    ASSERT_NE(coming_id, 0);

    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    // The code is a base plus the game id, from which the handler gets its game; that is why no
    // button has to be passed.
    EXPECT_EQ(shown_page()->handle(nullptr, GAME_LOG + coming_id, 0), 0);
    install_ui_services(nullptr);
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors.back(), "This game log has not been stored!");
    frame(2);
    EXPECT_NE(dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page()), nullptr);

    const FOLDER* pages = w().database->get_folder(LEAGUE_FOLDER_HTML_GAME_LOGS);
    ASSERT_NE(pages, nullptr);
    const std::string written = "log_" + std::to_string(played_id) + ".html";
    // An existing page for this game is deleted first, so finding it afterwards proves that the
    // call wrote it. Removing a file that is not there is no error.
    std::filesystem::remove(pages->get_os_path(written.c_str()));
    const int32_t opened = shown_page()->handle(nullptr, GAME_LOG + played_id, 0);
    EXPECT_EQ(opened, 10);
    act(opened);
    EXPECT_EQ(shown_page()->page_id, 26);
    EXPECT_TRUE(std::filesystem::exists(pages->get_os_path(written.c_str()))) << "the page is written before it opens";
}

TEST_F(SCHEDULE_PAGE_TEST, QuickPlayShowsTheResultHereAndInTheStandings) {
    // The program's world is shared by its tests: an earlier one may have played some of today's games.
    for (int32_t i = 0; i < 10 && !a_day_of_unplayed_games(); ++i) w().next_day();
    LEAGUE_SCHEDULE_PAGE* page = open_schedule();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->games.empty());
    // Refers to the world's own game, so the result can be read from it after the page has been
    // rebuilt.
    SCHEDULED_GAME& game = *page->games.front();
    ASSERT_EQ(game.played, 0);
    TEAM* home = w().database->get_team(game.home_team);
    // The winner is not known beforehand, but the game adds either a win or a loss, so the sum
    // must rise by exactly one.
    const int32_t decided = home->w + home->l;
    EXPECT_FALSE(has_text("FINAL"));
    EXPECT_EQ(page->handle(nullptr, GAME_QUICK_PLAY + game.game_id, 0), 5);
    act(5);
    EXPECT_NE(game.played, 0);
    EXPECT_TRUE(has_text("FINAL"));
    EXPECT_TRUE(has_text(std::to_string(game.runs1)));
    EXPECT_EQ(home->w + home->l, decided + 1);
    // The standings page shows the home club's new record.
    ASSERT_TRUE(open_page(15, 0, 0));
    act(10);
    bool home_row = false;
    for (WM_GRID* grid : main_objects_of<WM_GRID>()) {
        for (int32_t r = 0; r < grid->get_row_count(); ++r) {
            WM_BUTTON* name = cell_button(*grid, r, 2);
            // A club's row is known by the button in column 2, with the code -1004 and the club's
            // id; columns 3 and 4 then hold wins and losses. Grids and rows without such a button
            // are passed over.
            if (name == nullptr || name->user_data != -1004 || name->value != home->team_id) continue;
            home_row = true;
            EXPECT_EQ(cell_text(*grid, r, 3), std::to_string(home->w));
            EXPECT_EQ(cell_text(*grid, r, 4), std::to_string(home->l));
        }
    }
    // The checks inside the loops run only for a row that was found; without this one, a page
    // lacking the club would pass.
    EXPECT_TRUE(home_row);
    page = open_schedule();
    ASSERT_NE(page, nullptr);
    // The rest of the day at once: every game played, the date kept.
    const CALENDAR_DATE today = world().current_date;
    page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_PLAY_TODAY, 0), 5);
    // Read before act(5), while the page still has the list it had when the games were played.
    for (const SCHEDULED_GAME* g : page->games) EXPECT_NE(g->played, 0);
    EXPECT_TRUE(world().current_date.is_same_day(today));
    act(5);
}

TEST_F(SCHEDULE_PAGE_TEST, EightHitlessInningsEarnTenPoints) {
    PLAYER* pitcher = nullptr;
    for (int32_t i = 0; i < w().database->players.get_count() && pitcher == nullptr; ++i) {
        auto* player = w().database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->position == 1 && player->league_id == league().league_id) pitcher = player;
    }
    ASSERT_NE(pitcher, nullptr);
    // The game is not put into the world's schedule. Its id does no more than tie the pitching
    // line below to it, so the pitcher is the only one to be scored.
    SCHEDULED_GAME game;
    game.game_id = 999999;
    game.league_id = league().league_id;
    // The line goes into the shared player's own list, where scoring finds it. The pointer is
    // kept, so the test can change the hits between two scorings.
    auto* line = new BASIC_PITCHING_STATS;
    line->game_id = game.game_id;
    line->league_id = league().league_id;
    line->ip = 8;
    line->ha = 0;
    line->w = 1;
    line->k = 5;
    pitcher->lists_part().game_pitching_lines.add(line);
    std::vector<SCHEDULED_GAME*> day{&game};
    std::vector<DAY_PERFORMANCE> scored = score_day_performances(league().league_id, day);
    ASSERT_EQ(scored.size(), 1u);
    // Eight innings count 8, the win and the five strikeouts 1.5 together, and the missing hit 10:
    // 19.5 points. With one hit allowed the ten points go and 0.2 comes off, which leaves 9.3.
    EXPECT_DOUBLE_EQ(scored[0].score, 8 + 1 + 0.5 + 10);
    line->ha = 1;
    scored = score_day_performances(league().league_id, day);
    EXPECT_DOUBLE_EQ(scored[0].score, 8 + 1 - 0.2 + 0.5);
    // The added line is the last of the list and is taken out again, so that the shared pitcher
    // keeps only his real games.
    pitcher->lists_part().game_pitching_lines.remove_at(
        pitcher->lists_part().game_pitching_lines.get_count() - 1);
}

TEST_F(SCHEDULE_PAGE_TEST, SimpleLoopRunsToTheShownDate) {
    // A display setting of 0 chooses the simple loop. It plays all ten days inside the one
    // handle() call, so the dates can be checked as soon as that call returns.
    local_user().auto_play_display = 0;
    const CALENDAR_DATE target = days_from_today(10);
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&target);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_SIMULATE_TO_DATE, 0), 6);
    EXPECT_TRUE(world().current_date.is_same_day(target));
    EXPECT_TRUE(page->shown_date.is_same_day(target));
    act(6);
}

TEST_F(SCHEDULE_PAGE_TEST, TheSimpleLoopIsTimedWhenThePerformanceTestsAreOn) {
    local_user().auto_play_display = 0;
    const CALENDAR_DATE target = days_from_today(2);
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&target);
    ASSERT_NE(page, nullptr);
    // Put together before the run, because the run changes the current date; the text for the end
    // is built afterwards for the same reason.
    const std::string start = std::string("AID_SIM_TO_DATE starting, date = ") +
                              date_to_string(world().current_date, 2).c_str();
    performance_tests_enabled = 1;
    // The log text is global, so it is emptied to leave only the lines of this run, and emptied
    // again once it has been copied.
    startup_log_text() = "";
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_SIMULATE_TO_DATE, 0), 6);
    performance_tests_enabled = 0;
    const std::string log = startup_log_text().c_str();
    startup_log_text() = ZIRK_STRING();
    const std::string end = std::string(" msec., date = ") + date_to_string(world().current_date, 2).c_str();
    EXPECT_NE(log.find("Performance Test: " + start), std::string::npos) << log;
    const size_t done = log.find("Performance Test: AID_SIM_TO_DATE = ");
    ASSERT_NE(done, std::string::npos) << log;
    // The search starts at the timing line, so the end date must follow it; the same text further
    // up would not count.
    EXPECT_NE(log.find(end, done), std::string::npos) << log;
    act(6);
}

// Quiet services under which a key is pressed while a day is simulated.
class KEY_DURING_THE_DAY : public QUIET_UI_SERVICES {
public:
    // Installs itself when made and takes itself out when destroyed. The services thus never keep
    // a pointer to a dead object, even when an assertion ends the test early.
    KEY_DURING_THE_DAY() { install_ui_services(this); }
    ~KEY_DURING_THE_DAY() override { install_ui_services(nullptr); }
    // The days are counted by the calls for the progress dialog, and each call leaves a key behind
    // as if the user had typed during the day.
    void show_progress_dialog(const char*, const char*, int32_t, bool) override {
        ++days;
        input_state.last_key = 'A';
    }
    int32_t days = 0;
};

TEST_F(SCHEDULE_PAGE_TEST, AKeyStopsTheSimpleLoopAfterTheCurrentDay) {
    local_user().auto_play_display = 0;
    const CALENDAR_DATE target = days_from_today(10);
    // Worked out before the run, as days_from_today() counts from a date that the run moves.
    const CALENDAR_DATE next = days_from_today(1);
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&target);
    ASSERT_NE(page, nullptr);
    KEY_DURING_THE_DAY keys;
    // The key arrives during the first of ten days, but the loop looks at it only after that day
    // is complete: one day is played, not none and not ten. The key is also used up, so last_key
    // is back at -1 and cannot stop the next run.
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_SIMULATE_TO_DATE, 0), 6);
    EXPECT_EQ(keys.days, 1);
    EXPECT_TRUE(world().current_date.is_same_day(next));
    EXPECT_TRUE(page->shown_date.is_same_day(next));
    EXPECT_EQ(input_state.last_key, -1);
    act(6);
}

// A day cell's "Auto-Play until" without the simulation page: any key typed during a day ends the run there.
TEST_F(SCHEDULE_PAGE_TEST, AKeyStopsADayCellsAutoPlayAfterTheCurrentDay) {
    local_user().auto_play_display = 0;
    const CALENDAR_DATE next = days_from_today(1);
    ASSERT_NE(upper_area_page, nullptr);
    KEY_DURING_THE_DAY keys;
    // The upper bar's handler keeps the same rule as the schedule's loop: the day under way is
    // finished, the run ends there and 6 asks for a rebuild.
    EXPECT_EQ(upper_area_page->handle(upper_area_page->simulate_button, 110, 5), 6);
    EXPECT_EQ(keys.days, 1);
    EXPECT_TRUE(world().current_date.is_same_day(next));
    EXPECT_EQ(input_state.last_key, -1);
    act(6);
}

// The live game screen's opener of the test: the games it was asked for; it opens nothing.
std::vector<int32_t> live_games_asked;
// Notes the id in a list outside the function, as a plain function has no object to keep it in;
// the test empties that list before use. Given true, the page's handler answers 11.
bool record_live_game(int32_t game_id) {
    live_games_asked.push_back(game_id);
    return true;
}

TEST_F(SCHEDULE_PAGE_TEST, ManageAndWatchGameOpenTheLiveGameOfAGameOfThePage) {
    LEAGUE_SCHEDULE_PAGE* page = open_schedule();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->games.empty());
    const int32_t game_id = page->games.front()->game_id;
    live_games_asked.clear();
    set_live_game_opener(record_live_game);
    EXPECT_EQ(page->handle(nullptr, GAME_MANAGE + game_id, 0), 11);
    EXPECT_EQ(page->handle(nullptr, GAME_WATCH + game_id, 0), 11);
    // A game no longer on the page (the day moved on) opens nothing.
    int32_t other = 1;
    // Finds the smallest id from 1 up that is not on the page: with the games 1, 2 and 5 shown, it
    // stops at 3.
    while (std::any_of(page->games.begin(), page->games.end(), [&](const SCHEDULED_GAME* g) { return g->game_id == other; }))
        ++other;
    EXPECT_EQ(page->handle(nullptr, GAME_WATCH + other, 0), 0);
    // The opener is set for the whole program, so it is taken out before later tests run.
    set_live_game_opener(nullptr);
    // Two entries for three calls: the game that is not on the page was turned away before the
    // opener was asked.
    EXPECT_EQ(live_games_asked, (std::vector<int32_t>{game_id, game_id}));
}

TEST_F(SCHEDULE_PAGE_TEST, StandInButtonsOpenTheirBoxes) {
    ASSERT_NE(open_schedule(), nullptr);
    const std::pair<int32_t, std::string> cases[] = {
        {GAME_REPLAY + 1, "This replay could not be loaded!"},  // game 1 left no replay file
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(shown_page()->handle(nullptr, code, 0), 0) << code;
        frame(2);
        // The message box is looked for as the newest visible top-level window, which is why the
        // frames run first and why each case closes its dialogs before the next.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr) << code;
        ASSERT_NE(box->get_text_box(), nullptr);
        EXPECT_EQ(std::string(box->get_text_box()->get_text()), text);
        wm_close_all_dialogs();
        frame(2);
    }
    EXPECT_NE(dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page()), nullptr);
}

TEST_F(SCHEDULE_PAGE_TEST, AReplayFileThatDoesNotOpenIsNamedBeforeTheReplayIsGivenUp) {
    ASSERT_NE(open_schedule(), nullptr);
    // A folder in the replay file's place opens as no file does.
    const FOLDER* replays = gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS);
    ASSERT_NE(replays, nullptr);
    // The name is the one the handler looks for with game id 1. In the test before this one
    // nothing stands at that place; here something does but cannot be opened, which adds the error
    // about the file ahead of the box.
    const std::filesystem::path blocked = std::filesystem::path(replays->get_os_path()) / "replay_1.rpl";
    std::filesystem::create_directories(blocked);
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    EXPECT_EQ(shown_page()->handle(nullptr, GAME_REPLAY + 1, 0), 0);
    install_ui_services(nullptr);
    // Removed before the assertions that could end the test early, as the folder lies in the
    // shared world's files.
    std::filesystem::remove_all(blocked);
    frame(2);
    EXPECT_TRUE(ui.saw("Error", "open_data_file_savely - could not open file '")) << ui.box_lines().size();
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->get_text_box()->get_text()), "This replay could not be loaded!");
    wm_close_all_dialogs();
    frame(2);
}

TEST_F(SCHEDULE_PAGE_TEST, EndOfPlayoffsIsOfferedDuringThePlayoffsOnly) {
    ASSERT_NE(open_schedule(), nullptr);
    EXPECT_EQ(menu_item("End of Playoffs"), nullptr);
    const uint8_t state = league().league_state;
    league().league_state = 3;
    ASSERT_NE(open_schedule(), nullptr);
    WM_BUTTON* item = menu_item("End of Playoffs");
    // The state goes back before the item is asserted, so a missing item does not leave the shared
    // league in its playoffs. No frame has run since the item was found, so the pointer still
    // holds.
    league().league_state = state;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->user_data, AUTO_PLAY_PLAYOFFS);
}

TEST_F(SCHEDULE_PAGE_TEST, UntilDateWithTheDisplayOpensTheSimulationPage) {
    const CALENDAR_DATE target = days_from_today(2);
    LEAGUE_SCHEDULE_PAGE* page = open_schedule(&target);
    ASSERT_NE(page, nullptr);
    // The display setting is left as a new LOCAL_USER has it. The answer is then 10 for a new
    // page, where the simple loop answers 6.
    EXPECT_EQ(page->handle(nullptr, SCHEDULE_SIMULATE_TO_DATE, 0), 10);
    // Applies the page by hand and runs a single frame; the three frames of act() could carry the
    // run further before the page is looked at.
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    frame(1);
    auto* sim = dynamic_cast<SIM_PAGE*>(shown_page());
    ASSERT_NE(sim, nullptr);
    EXPECT_FALSE(bars_enabled());
    // Each frame moves the run on until the simulation page gives way to another. The 400 frames
    // are a bound; the checks below fail if the run has not ended by then.
    for (int32_t i = 0; i < 400 && dynamic_cast<SIM_PAGE*>(shown_page()) != nullptr; ++i) frame();
    EXPECT_TRUE(world().current_date.is_same_day(target));
    // The run returns to the schedule, which now shows the new day.
    auto* back = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->shown_date.is_same_day(target));
    EXPECT_TRUE(bars_enabled());
}

}  // namespace
}  // namespace season_pages_test

namespace season_pages_test {
namespace {

// Reads game boxes straight from create_game_box(). Children hold window coordinates, not places
// inside the box, so the box's own x and y are taken off before a position is compared. The caller
// owns a returned box and keeps it in a unique_ptr.
class GAME_BOX_TEST : public SEASON_PAGE_TEST {
protected:
    // The texts of the box's labels on the row at that height inside the box.
    static std::vector<std::string> row_texts(WM_SCREEN_OBJECT& box, int32_t y) {
        std::vector<std::string> texts;
        for (WM_SCREEN_OBJECT* child : box.get_children()) {
            auto* label = dynamic_cast<WM_SCRIPT*>(child);
            // Labels without a text are left out, so an index into the result counts filled cells
            // only. The order is that of the children, which the tests read as left to right.
            if (label != nullptr && label->y - box.y == y && label->get_text() != nullptr && *label->get_text() != 0)
                texts.push_back(label->get_text());
        }
        return texts;
    }
    // A game of this league between two of its clubs, not yet played.
    void set_game_between(SCHEDULED_GAME& game, int32_t game_id, const TEAM& away, const TEAM& home) {
        // Sets only the ids. Result, innings and date keep their defaults, which makes it a coming
        // game until a test sets more.
        game.game_id = game_id;
        game.league_id = league().league_id;
        game.away_team = away.team_id;
        game.home_team = home.team_id;
    }
    static std::string hyper_text(WM_SCREEN_OBJECT& box) {
        // Gives the text of the first hyper text among the box's children, or an empty one when
        // there is none.
        for (WM_SCREEN_OBJECT* child : box.get_children())
            if (auto* text = dynamic_cast<HYPER_TEXT*>(child)) return text->get_text();
        return "";
    }
};

TEST_F(GAME_BOX_TEST, LongGameShowsItsLastNineInningsAndAWalkOffSkip) {
    std::vector<TEAM*> teams = w().teams_of(league());
    // The page is made directly and never shown; it is needed only for create_game_box().
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    game.game_id = 999998;
    game.league_id = league().league_id;
    game.away_team = teams[0]->team_id;
    game.home_team = teams[1]->team_id;
    game.played = 1;
    game.innings = 12;
    for (int32_t i = 0; i < 12; ++i) game.line_score[0][i] = game.line_score[1][i] = 0;
    game.line_score[0][0] = 2;
    game.line_score[1][10] = 3;  // the home side wins in the 11th... and the 12th is a stored, skipped half
    game.runs0 = 2;
    game.runs1 = 3;
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    ASSERT_NE(box, nullptr);
    // Inside the box the headings stand at height 22 and the home side's figures at 50.
    const std::vector<std::string> innings = row_texts(*box, 22);
    std::vector<std::string> expected;
    // Nine innings fit, so a game of twelve starts at 12 - 9 + 1 = 4.
    for (int32_t n = 4; n <= 12; ++n) expected.push_back(std::to_string(n));
    expected.insert(expected.end(), {"R", "H", "E"});
    EXPECT_EQ(innings, expected);
    const std::vector<std::string> home = row_texts(*box, 50);
    ASSERT_GE(home.size(), 9u);
    // The row starts with the 4th inning, so index 7 is the 11th with its three runs and index 8
    // the 12th. The home side led 3 to 2 and did not bat there, so the stored 0 is shown as an X.
    EXPECT_EQ(home[7], "3");
    EXPECT_EQ(home[8], "X");

    // A seven-inning game shows innings 1 to 7.
    game.innings = 7;
    // The three runs move from the 11th inning to the 6th, which lies within the seven now played.
    game.line_score[1][10] = 0;
    game.line_score[1][5] = 3;
    std::unique_ptr<WM_SCRIPT> short_box(page.create_game_box(game));
    const std::vector<std::string> seven = row_texts(*short_box, 22);
    ASSERT_GE(seven.size(), 7u);
    EXPECT_EQ(seven.front(), "1");
    EXPECT_EQ(seven[6], "7");
}

// A game of two-digit figures (a 14-run inning, 23 runs and 21 hits): each figure of the line score shows whole
// and stands apart from the next, so that "23", "21" and "0" do not read as one number.
TEST_F(GAME_BOX_TEST, TwoDigitFiguresStandApart) {
    std::vector<TEAM*> teams = w().teams_of(league());
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    game.game_id = 999995;
    game.league_id = league().league_id;
    game.away_team = teams[0]->team_id;
    game.home_team = teams[1]->team_id;
    game.played = 1;
    // Ten innings: the widest line score, from the 2nd.
    game.innings = 10;
    for (int32_t i = 0; i < 10; ++i) {
        game.line_score[0][i] = i == 2 ? 14 : i == 3 ? 1 : 0;
        game.line_score[1][i] = i == 7 ? 11 : 0;
    }
    game.runs0 = 23;
    game.runs1 = 11;
    game.hits0 = 21;
    game.hits1 = 18;
    game.errors0 = 0;
    game.errors1 = 10;
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    ASSERT_NE(box, nullptr);
    // The away side's figures stand at height 36, the home side's at 50.
    for (const int32_t y : {36, 50}) {
        SCOPED_TRACE(y);
        // The drawn extent of each figure of the row, left to right.
        std::vector<std::pair<int32_t, int32_t>> drawn;
        std::vector<std::string> figures;
        for (WM_SCREEN_OBJECT* child : box->get_children()) {
            auto* label = dynamic_cast<WM_SCRIPT*>(child);
            if (label == nullptr || label->y - box->y != y || label->get_text() == nullptr || *label->get_text() == 0)
                continue;
            const int32_t needed =
                get_text_width(wm_target(), false, label->font_id, label->font_x_sz, label->font_y_sz, label->get_text());
            EXPECT_LE(needed, label->width) << label->get_text();
            // Labels can be wider than their text, so the distance is measured between the drawn
            // figures. A centred text 12 wide in a label 20 wide at x 100 runs from 104 to 116.
            const int32_t left = label->x + (label->width - needed) / 2;
            drawn.emplace_back(left, left + needed);
            figures.push_back(label->get_text());
        }
        // Nine innings and the three totals R, H and E.
        ASSERT_EQ(figures.size(), 12u);
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_GE(drawn[i].first - drawn[i - 1].second, 3) << figures[i - 1] << " runs into " << figures[i];
        // No club's button lies over a figure (the first inning's stands beside the names).
        for (WM_SCREEN_OBJECT* child : box->get_children())
            if (auto* club = dynamic_cast<WM_BUTTON*>(child); club != nullptr && club->y <= box->y + y + 6 &&
                                                               club->y + club->height > box->y + y + 6)
                EXPECT_LT(club->x + club->width, drawn.front().first) << club->get_text() << " covers " << figures.front();
        EXPECT_LE(drawn.back().second, box->x + box->width - 2) << "inside the box";
    }
}

// A coming game's records stand at the right of the box, clear of the clubs' buttons that reach over the
// records' left part.
TEST_F(GAME_BOX_TEST, AComingGamesRecordsStandClearOfTheClubsNames) {
    std::vector<TEAM*> teams = w().teams_of(league());
    ASSERT_GE(teams.size(), 2u);
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    set_game_between(game, 999979, *teams[0], *teams[1]);
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    ASSERT_NE(box, nullptr);
    // The away club's record stands at height 28 and the home club's at 44, each with its own
    // wording. The club's button is found at the same height, so the two can be compared.
    for (const auto& [y, where] : {std::pair{28, ", On Road: "}, std::pair{44, ", At Home: "}}) {
        const WM_SCRIPT* record = nullptr;
        const WM_BUTTON* club = nullptr;
        for (WM_SCREEN_OBJECT* child : box->get_children()) {
            if (child->y - box->y != y) continue;
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child);
                label != nullptr && label->get_text() != nullptr && std::strstr(label->get_text(), where) != nullptr)
                record = label;
            if (auto* button = dynamic_cast<WM_BUTTON*>(child)) club = button;
        }
        ASSERT_NE(record, nullptr) << where;
        ASSERT_NE(club, nullptr) << where;
        const int32_t needed = get_text_width(wm_target(), false, record->font_id, record->font_x_sz,
                                              record->font_y_sz, record->get_text());
        ASSERT_LT(needed, record->width);
        // A right-aligned text ends at the label's right edge less the gap, with one more pixel
        // kept as a margin; a negative gap counts as 0. At x 100, width 200, gap 4 and a text of
        // 80, drawing starts at 100 + 200 - 4 - 80 - 1 = 215.
        const int32_t drawn_from = record->x + record->width - std::max<int32_t>(record->gap_right, 0) - needed - 1;
        EXPECT_GE(drawn_from, club->x + club->width) << record->get_text() << " lies under " << club->get_text();
        EXPECT_NE(record->label_flags & WM_LABEL_RIGHT, 0u) << "right-aligned";
    }
}

// Both boxes draw their three light grey lines across the box and write their corner text ("FINAL", the start
// time) at the right end of the title strip.
TEST_F(GAME_BOX_TEST, TheBoxesDrawTheirLinesAndWriteTheirCornerAtTheRight) {
    std::vector<TEAM*> teams = w().teams_of(league());
    ASSERT_GE(teams.size(), 2u);
    LEAGUE_SCHEDULE_PAGE page;
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played" : "coming");
        SCHEDULED_GAME game;
        set_game_between(game, played ? 999977 : 999978, *teams[0], *teams[1]);
        game.played = played ? 1 : 0;
        game.innings = 9;
        std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
        ASSERT_NE(box, nullptr);
        std::vector<int32_t> lines;
        const WM_SCRIPT* corner = nullptr;
        for (WM_SCREEN_OBJECT* child : box->get_children()) {
            auto* label = dynamic_cast<WM_SCRIPT*>(child);
            if (label == nullptr) continue;
            // A line is a label one pixel high, known by its place and width. The top byte of its
            // colour must be 0xFF, fully opaque, or it would not show as a solid line.
            if (label->height == 1 && label->x - box->x == 8 && label->width == 315) {
                EXPECT_EQ(label->background_colour >> 24, 0xFFu) << "a drawn line at " << label->y - box->y;
                lines.push_back(label->y - box->y);
            }
            // The corner label stands one pixel below the top; it starts at 270 in a played game's
            // box and at 250 in a coming one's.
            if (label->y - box->y == 1 && label->x - box->x == (played ? 270 : 250)) corner = label;
        }
        EXPECT_EQ(lines, played ? (std::vector<int32_t>{34, 48, 62}) : (std::vector<int32_t>{27, 43, 59}));
        ASSERT_NE(corner, nullptr);
        EXPECT_NE(corner->label_flags & WM_LABEL_RIGHT, 0u) << corner->get_text();
    }
}

// A coming game shows each probable starter's small picture beside the text: the away starter's at the left,
// the home starter's at the right, 30 by 45 pixels, over the box's veil.
TEST_F(GAME_BOX_TEST, AComingGameShowsTheProbableStartersPictures) {
    std::vector<TEAM*> teams = w().teams_of(league());
    ASSERT_GE(teams.size(), 2u);
    // Checked first, because a club without a probable starter has no one to picture, and the
    // failure should point to the world and not to the box.
    ASSERT_GT(teams[0]->get_probable_starter(0), 0);
    ASSERT_GT(teams[1]->get_probable_starter(0), 0);
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    set_game_between(game, 999980, *teams[0], *teams[1]);
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    ASSERT_NE(box, nullptr);
    std::vector<std::pair<int32_t, int32_t>> pictures;
    // index counts every child, whatever its type, so the places of the veil and of the pictures
    // can be compared; a later child is drawn over an earlier one.
    int32_t veil = -1, index = 0, last_picture = -1;
    for (WM_SCREEN_OBJECT* child : box->get_children()) {
        if (auto* image = dynamic_cast<WM_IMAGE*>(child); image != nullptr && image->width == 30 && image->height == 45) {
            pictures.emplace_back(image->x - box->x, image->y - box->y);
            EXPECT_GT(image->image.get_width(), 0);
            last_picture = index;
        }
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label != nullptr && label->x - box->x == 2 && label->y - box->y == 22)
            veil = index;
        ++index;
    }
    // Places inside the box: the away starter's picture at 8, the home starter's at 294, both at
    // height 67.
    EXPECT_EQ(pictures, (std::vector<std::pair<int32_t, int32_t>>{{8, 67}, {294, 67}}));
    EXPECT_LT(veil, last_picture) << "the pictures stand over the veil";
}

TEST_F(GAME_BOX_TEST, TheSecondGameOfADoubleheaderNamesTheNextStarter) {
    std::vector<TEAM*> teams = w().teams_of(league());
    TEAM& away = *teams[0];
    TEAM& home = *teams[1];
    const int32_t first = home.get_probable_starter(0);
    const int32_t second = home.get_probable_starter(1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // If both turns fell to the same pitcher, the check at the end that his tag is missing from
    // the second box could not hold.
    ASSERT_NE(first, second);
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME games[2];
    for (int32_t i = 0; i < 2; ++i) {
        games[i].game_id = 999990 + i;
        games[i].league_id = league().league_id;
        games[i].away_team = away.team_id;
        games[i].home_team = home.team_id;
    }
    // The two games differ only in their ids and in the order of these calls on the same page. The
    // box made first must name the starter of turn 0, the one made second that of turn 1.
    std::unique_ptr<WM_SCRIPT> one(page.create_game_box(games[0]));
    std::unique_ptr<WM_SCRIPT> two(page.create_game_box(games[1]));
    const std::string tag_first = w().database->get_player(first)->get_link_tag(false).c_str();
    const std::string tag_second = w().database->get_player(second)->get_link_tag(false).c_str();
    EXPECT_NE(hyper_text(*one).find(tag_first), std::string::npos) << hyper_text(*one);
    EXPECT_NE(hyper_text(*two).find(tag_second), std::string::npos) << hyper_text(*two);
    EXPECT_EQ(hyper_text(*two).find(tag_first), std::string::npos);
}

// A game of a later day names the starter whose turn it will be then, not today's: the club's rotation moves on
// by the games it plays before that day.
TEST_F(GAME_BOX_TEST, ALaterDaysGameNamesTheStarterOfThatDay) {
    std::vector<TEAM*> teams = w().teams_of(league());
    TEAM& away = *teams[0];
    TEAM& home = *teams[1];
    // Two days on, after the club's games of today and tomorrow.
    CALENDAR_DATE later = w().world().current_date;
    later.add_days(2);
    const int32_t today_starter = home.get_probable_starter(0);
    // The argument is the number of turns ahead: 0 is the next game's starter, 2 the one after two
    // more games of the club.
    const int32_t later_starter = home.get_probable_starter(2);
    ASSERT_GT(later_starter, 0);
    ASSERT_NE(later_starter, today_starter) << "the club plays before that day";
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    game.game_id = 999994;
    game.league_id = league().league_id;
    game.away_team = away.team_id;
    game.home_team = home.team_id;
    // The game's date is what moves the rotation on. In the other tests of this fixture it keeps
    // its default, and the box names the next starter.
    game.day = later.day;
    game.month = later.month;
    game.year = later.year;
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    const std::string text = hyper_text(*box);
    EXPECT_NE(text.find(w().database->get_player(later_starter)->get_link_tag(false).c_str()), std::string::npos) << text;
    EXPECT_EQ(text.find(w().database->get_player(today_starter)->get_link_tag(false).c_str()), std::string::npos) << text;
}

// The probable starter's record is his season's overall line: his lines of the season's splits (against left-
// handed batters, of a month ...) are not added to it (a record of 32-22 in a season whose most wins were 22).
TEST_F(GAME_BOX_TEST, TheProbableStartersRecordIsHisSeasonsOverallLine) {
    std::vector<TEAM*> teams = w().teams_of(league());
    TEAM& home = *teams[1];
    PLAYER* starter = w().database->get_player(home.get_probable_starter(0));
    ASSERT_NE(starter, nullptr);
    // Sums the season's overall line into pitching_stats(), from which the record before the
    // test's own lines is read.
    starter->sum_season_pitching_stats(league().league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const int32_t wins = starter->pitching_stats().w;
    const int32_t losses = starter->pitching_stats().l;
    // The count before anything is added, and so also the index of the first added line.
    const int32_t added = starter->lists().season_pitching_lines.get_count();
    // Three lines of 5-2 each, of which only the overall one may count: a starter who stood at 3-1
    // must read 8-3, whereas adding all three would give 18-7.
    for (const uint8_t split : {uint8_t{STATS_SPLIT_OVERALL}, uint8_t{STATS_SPLIT_VERSUS_LEFT}, uint8_t{STATS_SPLIT_JANUARY + 6}}) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(league().season_year);
        line->league_id = league().league_id;
        line->team_id = home.team_id;
        line->level_id = static_cast<uint8_t>(league().league_level);
        line->split_id = split;
        line->w = 5;
        line->l = 2;
        starter->lists_part().season_pitching_lines.add(line);
    }
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    game.game_id = 999996;
    game.league_id = league().league_id;
    game.away_team = teams[0]->team_id;
    game.home_team = home.team_id;
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    const std::string record = std::string(starter->get_link_tag(false).c_str()) + " (" + std::to_string(wins + 5) +
                               "-" + std::to_string(losses + 2) + ", ";
    const std::string text = hyper_text(*box);
    // Removes at the same index until the old count is reached, which leaves the shared starter
    // with just the lines he had.
    while (starter->lists().season_pitching_lines.get_count() > added)
        starter->lists_part().season_pitching_lines.remove_at(added);
    EXPECT_NE(text.find(record), std::string::npos) << text;
}

TEST_F(GAME_BOX_TEST, PlayoffSeriesLineNamesTheLeader) {
    std::vector<TEAM*> teams = w().teams_of(league());
    auto* series = new PLAYOFF_FIXTURE;
    series->team_id0 = teams[2]->team_id;
    series->team_id1 = teams[3]->team_id;
    // A best of 7 is won with four games, so the three results tried here cover the wordings: 3 to
    // 2 leads, 4 to 2 wins, 2 to 2 is tied.
    series->best_of = 7;
    series->result0 = 3;
    series->result1 = 2;
    // The page finds a game's series among the league's fixtures, so it has to be added there for
    // the time of the test.
    league().playoff_fixtures.add(series);
    LEAGUE_SCHEDULE_PAGE page;
    SCHEDULED_GAME game;
    game.game_id = 999997;
    game.league_id = league().league_id;
    game.away_team = teams[3]->team_id;
    game.home_team = teams[2]->team_id;
    game.game_type = GT_PLAYOFF;
    game.played = 1;
    game.innings = 9;
    game.runs1 = 4;
    std::unique_ptr<WM_SCRIPT> box(page.create_game_box(game));
    std::string text = hyper_text(*box);
    EXPECT_NE(text.find(std::string(get_link_tag(*teams[2], false, false).c_str()) + " leads series, 3 to 2. "),
              std::string::npos)
        << text;
    // The fixture is changed through the pointer kept from above. The text is written when a box
    // is made, so each result needs a new box, and reset() deletes the one before.
    series->result0 = 4;
    box.reset(page.create_game_box(game));
    text = hyper_text(*box);
    EXPECT_NE(text.find(" wins series, 4 to 2. "), std::string::npos) << text;
    series->result0 = 2;
    box.reset(page.create_game_box(game));
    EXPECT_NE(hyper_text(*box).find("Series is tied at 2."), std::string::npos);
    // The added series is the last fixture; the shared league gets its list back.
    league().playoff_fixtures.remove_at(league().playoff_fixtures.get_count() - 1);
}

}  // namespace
}  // namespace season_pages_test
