// Tests of the page links as devices and stored records, the page factory's cases, the history's moves, the
// pending question and coach action context, and the global call-back's codes (the message page numbers,
// the auto-play commands played inline or on the simulation page, the codes forwarded to the shown page).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/placeholder_page.h"
#include "stand_in_pages.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/page_makers.h"
#include "recording_ui.h"
#include "simulation/day/world_day.h"
#include "small_world.h"
#include "wm_button.h"
#include "test_support.h"
#include "ui_test_fixture.h"
#include "wm_system.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/message.h"
#include "zirk/zirk_string.h"

namespace {

using ui_test::UI_TEST;

// The fixture world loaded behind the bars, the page makers installed, every box recorded.
class DispatchTest : public UI_TEST {
protected:
    // Globals are reset before the world is built, so a test does not see what an earlier one left
    // behind. gs_game_database stays null at the end: a test decides through start(), or by
    // setting the pointer itself, whether the world counts as loaded.
    void SetUp() override {
        UI_TEST::SetUp();
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
        history_clear();
        discard_pending_notices();
        reset_recorded_history_title();
        // $SAVEDGAMES is pointed at the temporary folder of aliases_, so the tests that save the
        // world or its page links write there and not among real saved games.
        ASSERT_TRUE(saved_.set_absolute_path(aliases_.temp.path().c_str()));
        define_folder_macro("$SAVEDGAMES", saved_);
        database_ = std::make_unique<DATABASE>("dispatch");
        // A fatal assertion inside build_world only leaves that helper. The macro carries the
        // failure up to here, so that SetUp does not go on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        manager_ = database_->human_managers.get_as<HUMAN_MANAGER>(0);
        database_->current_human_manager = manager_;
        local_user().active_league_id = 1;
        // The dispatch is tested against stand-in pages: only the new game page (id 22), which is always
        // built fresh, gets its maker; every other page and the simulation page open their stand-ins.
        install_page_makers();
        for (int32_t id = 0; id < 64; ++id)
            if (id != NEW_GAME_PAGE_ID) set_page_maker(id, nullptr);
        set_sim_page_opener(nullptr);
        install_stand_in_pages();
        install_ui_services(&ui_);
    }
    void TearDown() override {
        // ui_ is a member and dies with the fixture, so the services pointer must not outlast it.
        install_ui_services(nullptr);
        wm_close_all_dialogs();
        UI_TEST::TearDown();
        // Unlike the loop in SetUp this one clears id 22 as well, so the real new game maker does
        // not stay installed for later tests.
        for (int32_t id = 0; id < 64; ++id) set_page_maker(id, nullptr);
        set_sim_page_opener(nullptr);
        install_stand_in_pages();
        // The global may still point at database_, which is destroyed with the fixture; without
        // this line later tests would start with a dangling pointer.
        gs_game_database = saved_database_;
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        history_clear();
        discard_pending_notices();
        // An auto-play test types Escape into the global input state. -1 is also the value found
        // there once a run has taken the key.
        input_state.last_key = -1;
    }
    // The second step of the set-up, for tests that need the bars and a starting page. The
    // database pointer is set before the pages are created, so they are built for the wanted case;
    // a test may call it again to change from one case to the other.
    void start(bool with_world) {
        gs_game_database = with_world ? database_.get() : nullptr;
        create_starting_pages();
        frame(2);
    }
    // The placeholder now shown in the main area, after the switch.
    STAND_IN_PAGE* shown() {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        return shown_stand_in_page();
    }
    // The whole text must match, but at any place in the list, since other reports may come before
    // or after it. Errors pile up over a test, so a loop that checks one per round has to clear
    // ui_.errors first.
    bool saw_error(const std::string& text) const {
        for (const std::string& error : ui_.errors)
            if (error == text) return true;
        return false;
    }

    test_support::CUSTOM_DATA_ALIASES aliases_;
    FOLDER saved_;
    // Owns the world for the length of the test; gs_game_database and manager_ merely point into
    // it.
    std::unique_ptr<DATABASE> database_;
    HUMAN_MANAGER* manager_ = nullptr;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_database_ = nullptr;
};

// --- Page links -----------------------------------------------------------------------------------------

PAGE_LINK dispatch_link(int32_t page_id, std::vector<int32_t> values, const char* title) {
    PAGE_LINK link;
    link.page_id = page_id;
    for (int32_t value : values) link.write_int(value);
    link.set_title_string(title);
    return link;
}

TEST(PageLinkRecord, StoredAndTextFormsRoundTripWithoutComparingTitles) {
    const PAGE_LINK team = dispatch_link(3, {12, 1}, "Team");
    // The stored form: flag, data length and data, page id, title length and title.
    const std::string stored = page_link_stored_bytes(team);
    // For this link that is 1 for the flag, 4 for the data length, 8 for the two values, 4 for the
    // page id, 4 for the title length and 4 for "Team": 25 bytes.
    ASSERT_EQ(stored.size(), 1u + 4 + 8 + 4 + 4 + 4);
    EXPECT_EQ(stored.substr(stored.size() - 4), "Team");
    PAGE_LINK back;
    PAGE_LINK device;
    // The stored bytes are placed in a second link, which then serves as the in-memory device to
    // read from.
    device.bytes = stored;
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_TRUE(back == team);
    EXPECT_EQ(back.title, "Team");
    // The text form: the flag's digit, eight hex digits of the length, two per byte.
    const std::string text = page_link_to_text(team);
    ASSERT_EQ(text.size(), 9 + 2 * stored.size());
    // The first 0 is the flag; the other eight digits, 00000019, are hexadecimal for the 25 stored
    // bytes. The whole text is therefore 9 + 2 x 25 = 59 characters long.
    EXPECT_EQ(text.substr(0, 9), "000000019");
    PAGE_LINK from_text;
    ASSERT_TRUE(page_link_from_text(text.c_str(), from_text));
    EXPECT_TRUE(from_text == team);
    // The title needs a check of its own, because the comparison above would pass with a wrong
    // one.
    EXPECT_EQ(from_text.title, "Team");
    // Titles are not part of the comparison; data is.
    EXPECT_TRUE(dispatch_link(3, {12, 1}, "Other") == team);
    EXPECT_FALSE(dispatch_link(3, {12, 2}, "Team") == team);
    EXPECT_FALSE(dispatch_link(4, {12, 1}, "Team") == team);
}

// One link serves as a file holding two records back to back. The first title has 300 characters
// and reads back as 255; wherever it is cut, the first read must end exactly at the second record,
// or the second would be read from the middle of the first.
TEST(PageLinkRecord, ALongTitleReadsBackCutAndTheNextRecordStillReads) {
    PAGE_LINK file;
    PAGE_LINK first = dispatch_link(14, {1}, std::string(300, 'x').c_str());
    PAGE_LINK second = dispatch_link(15, {2}, "Next");
    ASSERT_TRUE(file.write_object(first));
    ASSERT_TRUE(file.write_object(second));
    // Writing leaves the position behind the second record, so it goes back to the start before
    // anything is read.
    ASSERT_TRUE(file.seek(0, false));
    PAGE_LINK read_first, read_second;
    ASSERT_TRUE(file.read_object(read_first));
    ASSERT_TRUE(file.read_object(read_second));
    EXPECT_EQ(read_first.title, std::string(255, 'x'));
    EXPECT_TRUE(read_second == second);
    EXPECT_EQ(read_second.title, "Next");
}

TEST(PageLinkRecord, BadTextsAreRefusedWithTheirReports) {
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    PAGE_LINK link;
    // Three kinds of bad text. Nine zeros are a full header of flag 0 and length 0 with no record
    // behind it, which gives two reports, errors[0] and errors[1]. Eight digits are one short of a
    // header and a null pointer is no text; each gives one report, errors[2] and errors[3].
    EXPECT_FALSE(page_link_from_text("000000000", link));
    EXPECT_FALSE(page_link_from_text("00000000", link));
    EXPECT_FALSE(page_link_from_text(nullptr, link));
    // This test has no fixture to clean up after it, so it takes the recorder out itself before ui
    // goes out of scope.
    install_ui_services(nullptr);
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors[0], "PAGE_LINK::get_from_data_device - unable to get from data device");
    EXPECT_EQ(ui.errors[1], "PAGE_DEFINITION::set_from_string - unable to get from data device");
    EXPECT_EQ(ui.errors[2], "PAGE_DEFINITION::set_from_string - unable to get from string");
    EXPECT_EQ(ui.errors[3], "PAGE_DEFINITION::set_from_string - unable to get from string");
}

TEST(PageLinkRecord, PagesWriteAndReadTheirFieldsThroughTheLink) {
    PAGE_LINK link;
    link.page_id = 13;
    ZIRK_STRING name("Eastern League");
    FOLDER folder;
    int32_t tab = 7;
    {
        // The inner scope ends the writing DATA_IO before the folder is written straight to the
        // link, and lets the reading one below use the same name.
        DATA_IO io(link, DATA_IO::WRITING, 1);
        io(tab);
        io(name);
    }
    ASSERT_TRUE(link.write_object(folder));
    const PAGE_LINK copy = link;  // the lists keep copies
    // copy is const, so the reads go through a separate reader with a position of its own. They
    // must follow the order of the writes: tab, name, folder.
    PAGE_LINK::READER reader = copy.reader();
    int32_t read_tab = 0;
    ZIRK_STRING read_name;
    DATA_IO io(reader, DATA_IO::READING, 1);
    io(read_tab);
    io(read_name);
    ASSERT_TRUE(io.ok());
    EXPECT_EQ(read_tab, 7);
    EXPECT_STREQ(read_name.c_str(), "Eastern League");
    FOLDER read_folder;
    ASSERT_TRUE(reader.read_object(read_folder));
    EXPECT_TRUE(read_folder.equals(folder));
    // Nothing left over shows that the reads took exactly the bytes the writes had put in.
    EXPECT_EQ(reader.bytes_remaining(), 0);
    // The link's own position reads the same fields again once moved to the start.
    link.rewind();
    int32_t again = 0;
    ASSERT_TRUE(link.read_int(again));
    EXPECT_EQ(again, 7);
}

TEST_F(DispatchTest, TheFactoryBuildsEveryPageWithACaseAndRefusesTheRest) {
    start(true);
    // The ids run from below the valid range of 1 to 44 to just above it. Inside the range 2, 29,
    // 33 and 42 have no case either; 33 is the simulation page, which is opened through
    // open_sim_page instead.
    for (int32_t id = -1; id <= 46; ++id) {
        // Cleared for each id, so that the report of an earlier invalid id cannot satisfy the
        // check for this one.
        ui_.errors.clear();
        const PAGE_LINK link = dispatch_link(id, {3, 1}, "Page");
        const bool valid = id >= 1 && id <= 44 && id != 2 && id != 29 && id != 33 && id != 42;
        EXPECT_EQ(link.create_page(), valid) << id;
        if (!valid) {
            EXPECT_TRUE(saw_error("PAGE_LINK::create_page - invalid page id")) << id;
            continue;
        }
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), id);
    }
}

TEST_F(DispatchTest, APageIdWithoutItsMakerIsReportedAndOpensNothing) {
    start(true);
    // Id 13 is a valid case, so the build gets past the id check and fails one step later. That is
    // why the report expected is "unable to create page" and not "invalid page id".
    set_page_maker(13, nullptr);
    EXPECT_FALSE(dispatch_link(13, {1, 0}, "League").create_page());
    EXPECT_TRUE(saw_error("PAGE_LINK::create_page - unable to create page"));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    EXPECT_NE(get_area_current_page_id(WM_AREA_MAIN), 13);
    install_stand_in_pages();
}

TEST_F(DispatchTest, TheSameLinkBuildsTheSamePageTwiceAndPageTwentyTwoIsTheNewGamePage) {
    start(true);
    PAGE_LINK team = dispatch_link(3, {12, 4}, "Team");
    team.seek(0, true);  // wherever its position stands, a build reads from the start
    // The second round reads the same bytes again. A build that went on from where the last one
    // had left the position would find no arguments and fail here.
    for (int32_t round = 0; round < 2; ++round) {
        ASSERT_TRUE(team.create_page());
        STAND_IN_PAGE* page = shown();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->arguments[0], 12);
        EXPECT_EQ(page->arguments[1], 4);
    }
    // Any data: the new game page is built fresh.
    ASSERT_TRUE(dispatch_link(22, {99, 98, 97}, "Create").create_page());
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 22);
    EXPECT_EQ(shown_stand_in_page(), nullptr);
}

// --- The history's moves and the link files -------------------------------------------------------------

TEST_F(DispatchTest, BackAndForwardMoveThroughTheHistory) {
    start(true);
    // Emptied again after start() has created its pages, so the entries below count from index 0.
    history_clear();
    // Back from the first entry does nothing.
    add_page_history_entry(dispatch_link(13, {1}, "League"), nullptr);
    // With a single entry there is nothing to go back to: the answer is 0, where a move that opens
    // a page answers 10.
    EXPECT_EQ(navigate_page_history(true, false), 0);
    add_page_history_entry(dispatch_link(4, {10, 1}, "Player A"), nullptr);
    add_page_history_entry(dispatch_link(4, {11, 1}, "Player B"), nullptr);
    add_page_history_entry(dispatch_link(4, {12, 1}, "Player C"), nullptr);
    // Back with skipping from a player page after two player pages: the page before them.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_BACK_SKIPPING_PEOPLE, 0), 10);
    // The entries are 0 League, 1 Player A, 2 Player B and 3 Player C. From 3 the skipping move
    // passes 2 and 1 and ends on 0. One plain step forward is then entry 1, Player A, whose first
    // argument is 10.
    EXPECT_EQ(page_history().current, 0);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->page_id, 13);
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PAGE_FORWARD, 0), 10);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->arguments[0], 10);
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PAGE_BACK, 0), 10);
    EXPECT_EQ(shown()->page_id, 13);
}

TEST_F(DispatchTest, AWorldWithoutPageLinksLoadsEmptyQuietlyAndSavingMakesTheFolder) {
    // No page is shown in this test, so the world is made the loaded one directly, without
    // start().
    gs_game_database = database_.get();
    const FOLDER* world = database_->get_league_folder();
    ASSERT_NE(world, nullptr);
    ASSERT_FALSE(world->file_exists("page_links"));
    // A file that is not there makes the loads answer false and leaves both lists empty, but it is
    // no error: no report is recorded.
    EXPECT_FALSE(load_recent_page_links());
    EXPECT_FALSE(load_bookmark_page_links());
    EXPECT_TRUE(page_links().recent.empty());
    EXPECT_TRUE(page_links().bookmarks.empty());
    EXPECT_TRUE(ui_.errors.empty());
    add_bookmark_page_link(dispatch_link(3, {1, 1}, "Team"));
    save_page_links();
    EXPECT_TRUE(world->file_exists("page_links"));
    // Both lists are emptied in memory, so the bookmark found afterwards can only have come from
    // the file.
    page_links() = PAGE_LINK_LISTS{};
    EXPECT_TRUE(load_bookmark_page_links());
    ASSERT_EQ(page_links().bookmarks.size(), 1u);
    EXPECT_EQ(page_links().bookmarks[0].title, "Team");
}

// --- The pending question and the coach action context ---------------------------------------------------

TEST_F(DispatchTest, ASecondQuestionReplacesTheFirstAndCoachContextsFollowTheirTeams) {
    set_pending_question(0x1234, "First?");
    set_pending_question(0x0187, "Second?");
    // Just the low byte of the number is the question's code: 0x0187 gives 0x87. Code and text of
    // the first question are both gone.
    EXPECT_EQ(pending_question_code(), 0x87);
    EXPECT_EQ(page_requests().question_text, "Second?");
    set_pending_question(0, "");
    EXPECT_EQ(pending_question_code(), 0);

    gs_game_database = database_.get();
    install_game_database_lookups();
    COACH* free_coach = database_->coaches.get_as<COACH>(0);
    COACH* farm_coach = database_->coaches.get_as<COACH>(1);
    ASSERT_NE(free_coach, nullptr);
    ASSERT_NE(farm_coach, nullptr);
    // Team id 0 means the coach has no team. The context then has null for team and league, while
    // the coach and the page id passed in are still filled.
    free_coach->team_id = 0;
    COACH_ACTION_CONTEXT none = coach_action_context(free_coach->id, 0, 27);
    EXPECT_EQ(none.coach, free_coach);
    EXPECT_EQ(none.team, nullptr);
    EXPECT_EQ(none.organisation_league, nullptr);
    EXPECT_EQ(none.team_id, 0);
    EXPECT_EQ(none.page_id, 27);
    // A farm team of league 2 whose parent plays in league 1: the parent's league and id.
    TEAM* parent = database_->get_team(1);
    TEAM* farm = database_->get_team(3);
    ASSERT_EQ(farm->league_id, 2);
    // Team 3 of league 2 becomes a farm team of team 1. The context must keep team 3 as the
    // coach's own team and take the organisation's values from the parent: team 1 and league 1.
    farm->parent_team_id = parent->team_id;
    farm_coach->team_id = farm->team_id;
    COACH_ACTION_CONTEXT context = coach_action_context(farm_coach->id, 0, 3);
    EXPECT_EQ(context.team, farm);
    EXPECT_EQ(context.team_id, farm->team_id);
    EXPECT_EQ(context.organisation_team_id, parent->team_id);
    ASSERT_NE(context.organisation_league, nullptr);
    EXPECT_EQ(context.organisation_league->league_id, 1);
}

// --- The global call-back -------------------------------------------------------------------------------

// A page that answers the codes forwarded to it.
class DISPATCH_ECHO_PAGE : public PAGE_BASE {
public:
    DISPATCH_ECHO_PAGE() : PAGE_BASE(6) {}
    // Answers the value plus 100, so 5 comes back as 105. That differs from the answers 0, 6 and
    // 10 of the call-back itself and shows that the value arrived unchanged.
    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t value) override {
        last_event = event;
        return static_cast<int32_t>(value) + 100;
    }
    bool write_to_page_link(PAGE_LINK& link) override { return link.write_int(0); }
    void create_page() override {}
    intptr_t last_event = 0;
};

TEST_F(DispatchTest, EveryCodeWithAndWithoutAWorldAndANullObject) {
    struct CASE {
        int32_t code;
        intptr_t value;
        int32_t with_world;     // the result with a world
        int32_t without_world;  // and without
        int32_t page_id;        // the page shown afterwards with a world (0: any)
    };
    // The row {-1028, 17, 10, 10, 3} reads: code -1028 with value 17 answers 10 with and without a
    // world, and with one page 3 is shown afterwards. Code -1000 hands its value back, 77 for 77,
    // and the 0 at its end leaves out the page check.
    const CASE cases[] = {
        {-1000, 77, 77, 77, 0},    {-1003, 1, 0, 0, 0},       {-1004, 2, 10, 10, 3},     {-1005, 5, 10, 10, 4},
        {-1006, 5, 0, 0, 0},       {-1008, 1, 0, 0, 0},       {-1010, 1, 10, 10, 27},    {-1011, 1, 0, 0, 0},
        {-1012, 1, 10, 10, 30},    {-1013, 1, 0, 0, 0},       {-1014, 0, 10, 10, 0},      {-1015, 0, 10, 10, 5},
        {-1016, 3, 0, 0, 0},       {-1023, 0, 0, 0, 0},       {-1024, 0, 0, 0, 0},
        {-1025, 0, 0, 0, 0},       {-1026, 0, 0, 0, 0},       {-1028, 0, 10, 10, 5},     {-1028, 44, 10, 10, 5},
        {-1028, 17, 10, 10, 3},    {-1030, 1, 0, 0, 0},       {-1031, 1, 0, 0, 0},       {-1001, 0, 0, 0, 0},
        {-1002, 0, 0, 0, 0},       {-1027, 0, 0, 0, 0},
    };
    for (bool with_world : {true, false}) {
        start(with_world);
        // Each row runs with a null object and with a real button, and the expected answer is the
        // same for both. The button is fetched after start(), which creates the starting pages.
        for (WM_SCREEN_OBJECT* object : {static_cast<WM_SCREEN_OBJECT*>(nullptr),
                                         static_cast<WM_SCREEN_OBJECT*>(upper_area_page->back_button)}) {
            for (const CASE& c : cases) {
                history_clear();  // back and forward have nowhere to go
                const int32_t result = global_handle_callback(object, c.code, c.value);
                EXPECT_EQ(result, with_world ? c.with_world : c.without_world) << c.code << " " << c.value;
                wm_switch_pages(wm_system(), WM_AREA_MAIN);
                if (with_world && c.page_id != 0) {
                    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), c.page_id) << c.code;
                }
                // A dialog opened by this code must not stay up and influence the next row.
                wm_close_all_dialogs();
            }
        }
    }
    // Nothing at all while the simulation page is shown.
    start(true);
    ASSERT_TRUE(open_sim_page(GLOBAL_PLAY_WEEK, 0));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    ASSERT_EQ(get_area_current_page_id(WM_AREA_MAIN), 33);
    // With page 33 shown the same rows must all answer 0, even code -1000, which otherwise returns
    // its value, and the page must stay where it is.
    for (const CASE& c : cases) EXPECT_EQ(global_handle_callback(nullptr, c.code, c.value), 0) << c.code;
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 33);
}

TEST_F(DispatchTest, LinkTagsRebuildTheirPageOrAreRefused) {
    start(true);
    const std::string team = page_link_to_text(dispatch_link(3, {7, 5}, "Team"));
    // The value of this code is a pointer to the link's text, so the string must live until the
    // call returns. The page is rebuilt from the text alone, with 7 and 5 as its arguments.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_LINK, reinterpret_cast<intptr_t>(team.c_str())), 10);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->page_id, 3);
    EXPECT_EQ(shown()->arguments[1], 5);
    // Four digits are fewer than the nine of a header, so the text is refused before any page is
    // built.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_LINK, reinterpret_cast<intptr_t>("0000")), 0);
    EXPECT_TRUE(saw_error("APP_FRAMEWORK::global_handle_callback - unable to set from string"));
    // A page id the factory refuses is reported, not fatal.
    const std::string simulation = page_link_to_text(dispatch_link(33, {}, "Simulation"));
    // The text itself is good, but the factory has no case for page 33. Both levels report, first
    // the factory and then the call-back, and the answer is 0.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_LINK, reinterpret_cast<intptr_t>(simulation.c_str())), 0);
    EXPECT_TRUE(saw_error("PAGE_LINK::create_page - invalid page id"));
    EXPECT_TRUE(saw_error("APP_FRAMEWORK::global_handle_callback - unable to create page"));
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_LINK, 0), 0);
}

// A "help" tag opens the help page of its number, a tag without one nothing; "Open in external Browser..."
// hands over the help page or report an in-game browser showed, and nothing from anywhere else.
TEST_F(DispatchTest, HelpTagsAndTheOutsideBrowserOpenOnlyThePagesOfTheProgram) {
    // The hook below captures nothing, so the list it fills needs static storage. Static also
    // means it survives a repeated run of the test, hence the clear().
    static std::vector<int32_t> opened;
    opened.clear();
    // The hooks are global. This copy is put back once the tags are checked, or the recording hook
    // would stay installed for other tests.
    const HELP_HOOKS kept = help_hooks();
    help_hooks().open_for = [](WM_SCREEN_OBJECT*, int32_t id) { opened.push_back(id); };
    start(false);
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_HELP, 0), 0);
    EXPECT_TRUE(opened.empty());
    // The page number arrives as text and reaches the hook as the integer 1019. The answer is 0
    // even though help was opened.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_HELP, reinterpret_cast<intptr_t>("1019")), 0);
    EXPECT_EQ(opened, std::vector<int32_t>{1019});
    help_hooks() = kept;

    FOLDER help;
    ASSERT_TRUE(help.set_path("$MYCUSTDATA"));
    ASSERT_TRUE(help.enter_folder("help", true));
    ASSERT_TRUE(test_support::write_file(help.get_os_path("helpb_index.html"), "<html></html>"));
    // This file exists as well, so when it is refused below the reason is its folder and not a
    // missing file.
    ASSERT_TRUE(test_support::write_file(aliases_.temp.file("elsewhere.html"), "<html></html>"));
    struct CASE {
        std::string folder;
        const char* file;
        bool opens;
    };
    const CASE cases[] = {
        {help.get_os_path(), "helpb_index.html", true},  // a help page, with no world loaded
        {help.get_os_path(), "missing.html", false},
        {help.get_os_path() + "/..", "help/helpb_index.html", false},
        {aliases_.temp.path(), "elsewhere.html", false},
        {"", "", false},
    };
    // Only the first row gets an address. The third names the same existing help page, but by way
    // of "/..", out of the folder and in again, and gets none; the last row has neither folder nor
    // file.
    for (const CASE& c : cases) {
        local_user().last_html_folder = c.folder;
        local_user().last_html_file = c.file;
        const std::string address = external_browser_address();
        EXPECT_EQ(address.empty(), !c.opens) << c.folder << " " << c.file;
        if (c.opens) {
            // With position 0 rfind can match at the very start alone, so this tests for a prefix.
            EXPECT_EQ(address.rfind("file://", 0), 0u) << address;
            EXPECT_NE(address.find("/help/helpb_index.html"), std::string::npos) << address;
        }
    }
}

// A stand-in of the live game screen in its own area.
class DISPATCH_GAME_SCREEN : public WM_PAGE_BASE {
public:
    // The screen registers itself with callbacks that do nothing, since the object is a local of
    // the test and its lifetime is the test's business. It is passed as WM_PAGE_BASE*, the type
    // under which the area's page is looked up later.
    DISPATCH_GAME_SCREEN() : WM_PAGE_BASE(50, WM_AREA_GAME) {
        wm_register_page(WM_AREA_GAME, [](WM_SYSTEM*) {}, [](void**) {}, static_cast<WM_PAGE_BASE*>(this),
                         [] { return 0; }, false, 50, nullptr);
    }
    int32_t handle(WM_SCREEN_OBJECT*, intptr_t event, intptr_t value) override {
        last_event = event;
        last_value = value;
        // 42 is an answer the tested call-back codes do not give themselves, so it shows who
        // handled the code.
        return 42;
    }
    void create(WM_SYSTEM*) override {}
    intptr_t last_event = 0;
    intptr_t last_value = 0;
};

TEST_F(DispatchTest, ForwardedCodesReachTheShownPageAndTheLiveGame) {
    start(true);
    auto* page = new DISPATCH_ECHO_PAGE();
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    // The current area decides where a code is sent, and the switch before it is a separate step.
    // With the main area current the echo page gets the code.
    wm_system().set_current_area(WM_AREA_MAIN);
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_TO_SHOWN_PAGE, 5), 105);
    EXPECT_EQ(page->last_event, GLOBAL_TO_SHOWN_PAGE);
    // A player link resets the player page's view.
    local_user().player_page_view = 3;
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_PLAYER, 8), 10);
    EXPECT_EQ(local_user().player_page_view, 0);
    EXPECT_EQ(shown()->arguments[0], 8);
    // In the live game's area the game screen shows the player itself.
    DISPATCH_GAME_SCREEN game;
    wm_switch_pages(wm_system(), WM_AREA_GAME);
    // The page comes back as an untyped pointer, so game is cast to WM_PAGE_BASE* before void*. In
    // C++ the address of a base part may differ from that of the whole object, and comparing
    // without that step could fail.
    ASSERT_EQ(get_area_current_page(WM_AREA_GAME), static_cast<void*>(static_cast<WM_PAGE_BASE*>(&game)));
    wm_system().set_current_area(WM_AREA_GAME);
    // The same code opened page 4 with answer 10 while the main area was current. Now the game
    // screen gets it unchanged, with 9 as the value.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_PLAYER, 9), 42);
    EXPECT_EQ(game.last_event, GLOBAL_OPEN_PLAYER);
    EXPECT_EQ(game.last_value, 9);
    wm_system().set_current_area(WM_AREA_MAIN);
    // game is destroyed at the end of this scope, so the area must let go of it first.
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->current().clear(false);
}

TEST_F(DispatchTest, MessagePageNumbersOpenTheirPagesTabsAndViews) {
    start(true);
    TEAM* club = database_->get_team(2);
    manager_->team_id = club->team_id;
    LEAGUE* league = database_->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    // The club gets a sub-league of its own because the lineup tab for number 17 depends on that
    // sub-league's designated hitter setting, which is switched on further down.
    auto* sub_league = new SUB_LEAGUE(1, "East");
    league->sub_leagues.add(sub_league);
    club->sub_league_id = 1;
    // The row {17, 3, c, 12} reads: message number 17 shows page 3 with the club's id as first
    // argument and 12 as second. The rows for 0, 44 and -3 are numbers without a page of their
    // own; they end on page 5 with the arguments -1 and 1.
    struct CASE {
        int32_t number, page_id, first, second;
    };
    const int32_t c = club->team_id;
    // The manager home page's arguments are its user id (-1: the current manager) and its tab.
    const CASE cases[] = {
        {1, 28, 1, 0},  {2, 28, 1, 0},  {6, 28, 1, 0},   {7, 28, 1, 0},  {8, 28, 4, 0},  {3, 18, 4, 0},   {4, 18, 6, 0},
        {11, 18, 1, 0}, {12, 18, 2, 0}, {13, 18, 8, 0},  {14, 18, 11, 0}, {15, 18, 14, 0}, {16, 18, 7, 0}, {5, 44, 0, 0},
        {9, 5, -1, 2},  {10, 12, 0, 0}, {17, 3, c, 12},  {18, 3, c, 11}, {19, 3, c, 22}, {20, 3, c, 27},  {21, 3, c, 35},
        {22, 3, c, 33}, {26, 3, c, 7},  {27, 3, c, 6},   {28, 3, c, 5},  {29, 3, c, 25}, {23, 3, c, 35},  {39, 3, c, 35},
        {30, 14, 4, 0}, {31, 14, 1, 0}, {36, 14, 4, 521}, {40, 14, 4, 525}, {32, 17, 1, 0}, {33, 39, 1, 0}, {34, 15, 0, 0},
        {35, 19, 1, 0}, {41, 41, 2, 0}, {42, 41, 1, 0},  {43, 43, 0, 0},  {0, 5, -1, 1},  {44, 5, -1, 1}, {-3, 5, -1, 1},
    };
    for (const CASE& expected : cases) {
        ASSERT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_PAGE, expected.number), 10) << expected.number;
        STAND_IN_PAGE* page = shown();
        ASSERT_NE(page, nullptr) << expected.number;
        EXPECT_EQ(page->page_id, expected.page_id) << expected.number;
        EXPECT_EQ(page->arguments[0], expected.first) << expected.number;
        EXPECT_EQ(page->arguments[1], expected.second) << expected.number;
    }
    // The remembered views.
    global_handle_callback(nullptr, GLOBAL_OPEN_PAGE, 24);
    EXPECT_EQ(local_user().team_report, 46);
    global_handle_callback(nullptr, GLOBAL_OPEN_PAGE, 37);
    EXPECT_EQ(local_user().league_news_view, 520);
    // The table ran with league 1 active. With league 2, number 6 must pass on the league that is
    // active at the time of the call.
    local_user().active_league_id = 2;
    global_handle_callback(nullptr, GLOBAL_OPEN_PAGE, 6);
    EXPECT_EQ(local_user().draft_league_id, 2);
    // The club's sub-league bats a designated hitter: the lineup tab 14.
    sub_league->designated_hitter = 1;
    global_handle_callback(nullptr, GLOBAL_OPEN_PAGE, 17);
    // The same number gave 12 in the table, while the setting was off.
    EXPECT_EQ(shown()->arguments[1], 14);
    // Without a club of his own, the local user's team.
    manager_->team_id = 0;
    local_user().active_team_id = 4;
    global_handle_callback(nullptr, GLOBAL_OPEN_PAGE, 18);
    EXPECT_EQ(shown()->arguments[0], 4);
}

// --- Auto-play ----------------------------------------------------------------------------------------

// The day of the inline tests: the world moves on a day; Escape is typed during the day of escape_day.
int32_t auto_play_days_played = 0;
// The day, counted from 1, during which Escape is typed. The counter is raised before the
// comparison, so 0 matches no day and switches this off.
int32_t auto_play_escape_day = 0;
// When set, the day is still played and counted, but the day function answers false.
bool auto_play_refuse_day = false;
bool auto_play_test_day() {
    ++auto_play_days_played;
    // The runs for a week, month or year end by the date, so each day played has to move it on.
    gs_game_database->world->current_date.add_days(1);
    if (auto_play_days_played == auto_play_escape_day) input_state.last_key = VK_ESCAPE;
    return !auto_play_refuse_day;
}

class AutoPlayTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // The inline runs need the loaded world but no pages, so the global is set here without
        // start().
        gs_game_database = database_.get();
        auto_play_days_played = 0;
        auto_play_escape_day = 0;
        auto_play_refuse_day = false;
    }
    // Sets the date, runs one command inline and returns the number of days played. set_date_time
    // takes month, year, day, while this helper takes month, day, year. The Escape day and the
    // refusal flag are left as they are, so a test that sets one has to reset it before its next
    // run.
    int32_t play(int32_t command, int32_t argument, int32_t month, int32_t day, int32_t year = 2010) {
        database_->world->current_date.set_date_time(month, year, day, 0, 0, 0);
        auto_play_days_played = 0;
        return auto_play_inline(command, argument, auto_play_test_day);
    }
};

TEST_F(AutoPlayTest, InlineCommandsPlayUntilTheirConditionEnds) {
    // 3 May 2010 is a Monday: a week is seven days.
    EXPECT_EQ(play(GLOBAL_PLAY_WEEK, 0, 5, 3), 7);
    // The run ended on 10 May, again a Monday. Monday is 2 here, so the days of the week count
    // from Sunday as 1.
    EXPECT_EQ(database_->world->current_date.get_day_of_week(), 2);
    EXPECT_EQ(play(GLOBAL_PLAY_WEEK, 0, 5, 8), 2);  // Saturday to Monday
    EXPECT_EQ(play(GLOBAL_PLAY_MONTH, 0, 5, 31), 1);
    // 2010 is no leap year: 27 and 28 February are played and the run ends on 1 March. In the same
    // way 31 May takes one day, and 30 December two days to reach the new year.
    EXPECT_EQ(play(GLOBAL_PLAY_MONTH, 0, 2, 27), 2);
    EXPECT_EQ(play(GLOBAL_PLAY_YEAR, 0, 12, 30), 2);
    // The playoffs: while the current league plays them; none without a current league.
    LEAGUE* league = database_->get_league(1);
    // The league is put into its playoffs so that the first 0 can only come from the active league
    // 9 not being there. The second 0 comes from league 1 being found, but in its offseason.
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    local_user().active_league_id = 9;
    EXPECT_EQ(play(GLOBAL_PLAY_PLAYOFFS, 0, 10, 1), 0);
    local_user().active_league_id = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(play(GLOBAL_PLAY_PLAYOFFS, 0, 10, 1), 0);
    // Escape typed during a day stops before the next; a refused day ends the run.
    auto_play_escape_day = 3;
    EXPECT_EQ(play(GLOBAL_PLAY_YEAR, 0, 1, 5), 3);
    // The run takes the key away when it stops; a key left behind would end the next run as well.
    EXPECT_EQ(input_state.last_key, -1);
    auto_play_escape_day = 0;
    auto_play_refuse_day = true;
    // A refused day counts as played, so the answer is 1. The stop request further down is looked
    // at before a day starts and gives 0.
    EXPECT_EQ(play(GLOBAL_PLAY_MONTH, 0, 1, 5), 1);
    auto_play_refuse_day = false;
    // The world's stop request ends the run before the next day.
    ASSERT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED, "Fired"));
    EXPECT_EQ(play(GLOBAL_PLAY_MONTH, 0, 1, 5), 0);
    // The request stays pending until it is cleared, and would stop later runs too.
    clear_pending_notice();
}

TEST_F(AutoPlayTest, AutoPlayUntilADayPlaysUpToThatDayOrOpensTheSimulationPageOnIt) {
    // Inline: the days to the target, stopping on it; none for no day ahead.
    EXPECT_EQ(play(AUTO_PLAY_DAYS, 4, 5, 3), 4);
    // 3 May plus 4 days is 7 May: the run stops on the target day and does not play it.
    EXPECT_EQ(database_->world->current_date.day, 7);
    EXPECT_EQ(play(AUTO_PLAY_DAYS, 0, 5, 3), 0);
    auto_play_escape_day = 2;
    EXPECT_EQ(play(AUTO_PLAY_DAYS, 6, 5, 3), 2);
    auto_play_escape_day = 0;
    // The calendar strip's item (command 110, the days ahead): the simulation page on the date by default.
    start(true);
    ASSERT_TRUE(open_page(5, 1, 0));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    // The command's value, 9, is the number of days ahead. It must reach the simulation page as
    // the second argument, behind the code AUTO_PLAY_DAYS.
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 110, 9), 10);
    EXPECT_EQ(upper_area_page->simulate_button->enabled, 0);
    STAND_IN_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page_id, 33);
    EXPECT_EQ(page->arguments[0], AUTO_PLAY_DAYS);
    EXPECT_EQ(page->arguments[1], 9);
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 110, 0), 0);
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(DispatchTest, SaveGameWritesTheWorldAndResigningGivesTheTeamBackToTheComputer) {
    start(true);
    // A copy, because enter_folder moves the folder it is called on and saved_ has to stay at the
    // top.
    FOLDER folder = saved_;
    ASSERT_TRUE(folder.enter_folder("dispatch", true));
    // Checked before the save, so that finding the file afterwards proves this command wrote it.
    EXPECT_FALSE(folder.file_exists("world.dat"));
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 42, 0), 6);
    EXPECT_TRUE(folder.file_exists("world.dat"));
    EXPECT_TRUE(ui_.errors.empty());

    // "Resign from Team...": the question names the team; "Yes" lets the team go.
    TEAM* team = database_->get_team(1);
    ASSERT_NE(team, nullptr);
    // The tie between manager and team is stored on both sides: team and league on the manager,
    // the flag and the manager's id on the team. Resigning has to undo both, or one would still
    // name the other.
    manager_->team_id = team->team_id;
    manager_->league_id = team->league_id;
    team->human_team = 1;
    team->human_id = manager_->id;
    // The command only asks, so it answers 0 and the manager still has his team at this point.
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 10, 0), 0);
    frame(2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    const std::string question = box->get_text_box()->get_text();
    EXPECT_EQ(question, std::string("Are you sure you want to quit as the manager of ") +
                            database_->get_team_name(team->team_id, true).c_str() + "?");
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(page, nullptr);
    // The answer "Yes" is sent straight to the shown page as its event, without a click on the
    // box.
    EXPECT_EQ(page->handle(nullptr, PAGE_EVENT_RESIGN_YES, 0), 6);
    EXPECT_EQ(manager_->team_id, 0);
    EXPECT_EQ(team->human_team, 0);
    EXPECT_EQ(team->human_id, 0);
    // The post left open depends on the kind of team: one with a parent wants a new manager, one
    // without a parent a new general manager.
    EXPECT_EQ(team->parent_team_id != 0 ? team->new_manager_wanted : team->new_general_manager_wanted, 1);
}

TEST_F(DispatchTest, AnAlmanacEntryThatIsNotThereIsReported) {
    start(true);
    // The test world has no almanac entry behind command 20000, so the bar answers 0 and reports
    // it.
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 20000, 0), 0);
    EXPECT_TRUE(saw_error("UPPER_AREA_PAGE::handle - unable to open almanac"));
    // "Generate Almanac now" asks first.
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 30002, 0), 0);
    frame(2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(std::string(box->get_text_box()->get_text()).find("generate the almanac now"), std::string::npos);
}

// "Load Online League File" asks before it overwrites the league's files; its Cancel leaves them alone.
TEST_F(DispatchTest, LoadingTheOnlineLeagueFileAsksFirstAndCancelChangesNothing) {
    start(true);
    const FOLDER* settings = database_->get_folder(LEAGUE_FOLDER_SETTINGS);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 49, 0), 0);
    frame(2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->get_text_box()->get_text()),
              "Do you really want to download the online league files? This will overwrite your current league files!");
    std::vector<std::string> buttons;
    // A std::function, since the lambda has to call itself by name for the children of each child.
    // A button is added before its own children are visited, so the texts come in the order of the
    // box's tree.
    const std::function<void(const WM_SCREEN_OBJECT&)> collect = [&](const WM_SCREEN_OBJECT& object) {
        for (const WM_SCREEN_OBJECT* child : object.get_children()) {
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(child)) buttons.emplace_back(button->get_text());
            collect(*child);
        }
    };
    collect(*box);
    EXPECT_EQ(buttons, (std::vector<std::string>{"Help", "OK", "Cancel"}));
    // After command 51, which answers 9, the settings folder has no time file of a download and
    // the world is still loaded.
    EXPECT_EQ(dispatch_frame_command(upper_area_page->simulate_button, 51, 0), 9);
    EXPECT_FALSE(settings->file_exists("online_league_file_time.cfg"));
    EXPECT_TRUE(database_->loaded != 0);
}

TEST_F(AutoPlayTest, PlayingToALeagueEventStopsOnItsDayAndNeverRunsPastIt) {
    WORLD& world = *database_->world;
    CALENDAR_DATE event_day;
    event_day.set_date_time(7, 2010, 10, 0, 0, 0);
    // The event is on 10 July for league 1, the active league. A run from 6 July therefore plays 4
    // days and stops on the event's own day.
    world.add_league_event(event_day, EVENT_ALL_STAR_GAME, 1, "All-Star Game");
    EXPECT_EQ(play(GLOBAL_PLAY_TO_EVENT, EVENT_ALL_STAR_GAME, 7, 6), 4);
    EXPECT_EQ(world.current_date.day, 10);
    // Passed or deleted: no day is played at all (the run used to go on until Escape).
    EXPECT_EQ(play(GLOBAL_PLAY_TO_EVENT, EVENT_ALL_STAR_GAME, 7, 12), 0);
    world.delete_league_events(1, EVENT_ALL_STAR_GAME);
    // The start is the same as in the first run, so the 0 can only come from the event being
    // deleted.
    EXPECT_EQ(play(GLOBAL_PLAY_TO_EVENT, EVENT_ALL_STAR_GAME, 7, 6), 0);
}

TEST_F(AutoPlayTest, TheDefaultDisplayOpensTheSimulationPageWithBothBarsDisabled) {
    start(true);
    ASSERT_EQ(local_user().auto_play_display, 1);
    for (int32_t code : {GLOBAL_PLAY_WEEK, GLOBAL_PLAY_MONTH, GLOBAL_PLAY_YEAR, GLOBAL_PLAY_PLAYOFFS, GLOBAL_PLAY_TO_EVENT}) {
        // Away from the simulation page of the command before, both bars enabled.
        ASSERT_TRUE(open_page(5, 1, 0));
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        // Both bars are enabled by hand, because the command of the round before left them
        // disabled. Without this the checks for 0 below would pass even if the call did nothing.
        enable_menu_strip_buttons(upper_area_page, true);
        enable_info_bar_buttons(lower_area_page, true);
        ASSERT_EQ(upper_area_page->simulate_button->enabled, 1);
        EXPECT_EQ(global_handle_callback(nullptr, code, 12), 10) << code;
        EXPECT_EQ(upper_area_page->simulate_button->enabled, 0);
        EXPECT_EQ(lower_area_page->continue_button->enabled, 0);
        STAND_IN_PAGE* page = shown();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->page_id, 33);
        EXPECT_EQ(page->arguments[0], code);
        // The 12 has to arrive unchanged for each of the five codes, whether or not the command
        // makes use of it.
        EXPECT_EQ(page->arguments[1], 12);
    }
    ASSERT_TRUE(open_page(5, 1, 0));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    // The simple dialog plays inline and answers 6; without a world nothing happens.
    local_user().auto_play_display = 0;
    // A league in its offseason has no playoffs to play, so the inline run ends before its first
    // day and the answer can be checked without simulating one.
    database_->get_league(1)->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PLAY_PLAYOFFS, 0), 6);
    gs_game_database = nullptr;
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PLAY_WEEK, 0), 0);
}

}  // namespace
