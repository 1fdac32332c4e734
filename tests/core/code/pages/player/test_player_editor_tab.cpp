// The player page's Editor tab on a small generated world: only a commissioner has it; every field takes
// its range and refuses the rest with a message and no change; the resulting statistics follow the typed
// counts and turn back into ratings; the basic information edits move the player, his injury, service
// time and contract; every accepted edit is the same after the world is saved and loaded again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../world_page_fixture.h"
#include "database/database.h"
#include "framework/hyper_text.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/player/injury.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/world_settings.h"
#include "pages/player/player_editor_tab.h"
#include "pages/player/player_page.h"
#include "recording_ui.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_system.h"
#include "wm_text_edit.h"

namespace player_editor_test {

// Drives the Editor tab through the same callbacks its widgets use and checks three places: the
// player's data, the texts the tab shows, and the player read back from a saved file. Each test
// picks a player from the managed club, opens a new page on him, then types, chooses or ticks by
// event id; that id also finds the widget in the editor's fields or choices. Values written
// straight into the player call for another open, since the widgets are filled when the page is
// built. The last suite covers the salary bounds of the league.
constexpr const char* GAME = "Editor";

// Holds the shared steps: a generated world with a commissioner signed in, and helpers that put a
// value into a widget and then report the change. Setting the value and reporting it are separate,
// so each helper does both, and runs frames before the test reads on.
class EDITOR_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        // The scroll position is kept outside the page and survives a test. Setting it to -1
        // before and after keeps one test's scrolling from reaching the next.
        editor_saved_scroll_position() = -1;
        // A fatal assertion in a called function ends only that function. The wrapper turns it
        // into a failure here too, so the set-up does not go on without a program or a world.
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings(GAME), 8601));
        ASSERT_NE(team(), nullptr);
        LEAGUE* rules = database_->get_league(team()->league_id);
        // The tests lean on these rules: salaries need the financials on, and the service test
        // divides by 172 days. They are set before any page is built from them.
        rules->rules_financials = 1;
        rules->rules_min_service_days = 172;
        // With scouting off the editor leaves out its scouting note, which the notes test relies
        // on before it turns scouting on itself.
        database_->world->scouting_system_enabled = 0;
        manager()->set_commissioner_rights(true);
        open_frame();
        // The bars take their areas on the first frame step (a test that opens no page would leave them).
        frame();
    }
    void TearDown() override {
        editor_saved_scroll_position() = -1;
        stop_program();
    }

    HUMAN_MANAGER* manager() { return database_->current_human_manager; }
    // Null both when nobody is signed in and when his club is not found, so the single check in
    // SetUp covers the two cases. It is looked up anew on each call, and so is the manager.
    TEAM* team() { return manager() != nullptr ? database_->get_team(manager()->team_id) : nullptr; }
    // The first player of the club's active roster that the test takes.
    PLAYER* roster_player(bool pitcher) {
        for (int32_t id : team()->active_roster) {
            // An id of 0 marks an empty slot and may stand between filled ones. Position 1 is the
            // pitcher, so the comparison picks pitchers for true and all others for false.
            PLAYER* p = id != 0 ? database_->get_player(id) : nullptr;
            if (p != nullptr && (p->position == 1) == pitcher) return p;
        }
        return nullptr;
    }
    static PLAYER_PAGE* page() {
        return dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    void open(const PLAYER& player) {
        // Builds a whole new page even when one is already open on the player, so the widgets take
        // his present values. Widget pointers fetched before this call must be fetched again. A
        // page without an editor still passes here; tests that need the tab's absence check it
        // themselves.
        ASSERT_NE(new PLAYER_PAGE(player.id, PLAYER_TAB_EDITOR), nullptr);
        apply_pages();
        ASSERT_NE(page(), nullptr);
    }
    // Usable only while the page has an editor. The helpers fetch it on each call, because an edit
    // may rebuild the tab.
    PLAYER_EDITOR& editor() { return *page()->editor; }
    // A text put into a field, as its change reports it.
    void type(int32_t id, const std::string& text) {
        ASSERT_NE(page(), nullptr);
        ASSERT_NE(page()->editor, nullptr);
        WM_TEXT_EDIT* field = editor().fields[id];
        ASSERT_NE(field, nullptr) << id;
        // set_text changes only what the field holds as far as the tests count on it; the edit
        // itself happens when the callback below reports the field with its id. The current area
        // is set first because the report does not come from a frame step.
        field->set_text(text.c_str());
        wm_system().set_current_area(WM_AREA_MAIN);
        page_handle_callback(field, id, 0);
        frame(3);
    }
    std::string field_text(int32_t id) {
        WM_TEXT_EDIT* field = editor().fields[id];
        return field != nullptr ? field->get_text() : "(none)";
    }
    // A list box's item chosen.
    void choose(int32_t id, int32_t value) {
        auto* box = dynamic_cast<WM_LIST_BOX*>(editor().choices[id]);
        ASSERT_NE(box, nullptr) << id;
        box->select_value(value, true);
        // Makes sure that the list really offers the value. Without this check a missing item
        // would leave the old choice in place, and the test would report that one as if it were
        // new.
        ASSERT_EQ(box->selected_value, value) << id;
        wm_system().set_current_area(WM_AREA_MAIN);
        page_handle_callback(box, id, 0);
        frame(3);
    }
    // A check box clicked.
    void tick(int32_t id, bool on) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(editor().choices[id]);
        ASSERT_NE(box, nullptr) << id;
        // Check boxes live in the same choices as the list boxes, so the cast also guards against
        // an id that belongs to the other kind.
        box->set_checked(on);
        wm_system().set_current_area(WM_AREA_MAIN);
        page_handle_callback(box, id, 0);
        frame(3);
    }
    std::string cell(const std::string& name) {
        // These are the labels the editor computes, found by name and not by event id. A missing
        // one reads as (none), which no expected value in these tests equals.
        WM_SCRIPT* c = editor().cells[name];
        return c != nullptr ? c->get_text() : "(none)";
    }
    std::string message() { return editor().message; }
    // The ratings editor's buttons of that caption, batting block first.
    std::vector<WM_BUTTON*> grid_buttons(const std::string& caption) {
        std::vector<WM_BUTTON*> found;
        // The rows are walked from the top, so for a caption used twice index 0 is the batting
        // button and index 1 the pitching one. The pointers last only until the tab is rebuilt.
        for (const WM_GRID_ROW* row : editor().ratings_grid->rows)
            for (WM_SCREEN_OBJECT* c : row->cells)
                if (auto* b = dynamic_cast<WM_BUTTON*>(c); b != nullptr && caption == b->get_text()) found.push_back(b);
        return found;
    }

    // The world saved and read into a fresh database; check runs on the player read back.
    template <typename CHECK>
    void after_save_and_load(int32_t player_id, CHECK check) {
        ASSERT_TRUE(database_->save_database(false));
        // The file is named after the world made in SetUp, so this reads Editor.lg, the one just
        // saved, into a second database that shares no objects with the first.
        DATABASE loaded((std::string(GAME) + ".lg").c_str());
        // The global pointer has to name the loaded database while it loads and while check runs;
        // otherwise a lookup made through it would answer from the world still in memory and could
        // hide a value that was not saved.
        gs_game_database = &loaded;
        ASSERT_TRUE(loaded.load_database(true));
        PLAYER* again = loaded.get_player(player_id);
        EXPECT_NE(again, nullptr);
        if (again != nullptr) check(*again, loaded);
        loaded.loaded = 0;
        loaded.free_database();
        // The test's own world becomes current again, so a test can go on editing after the check,
        // as the one on ratings from statistics does.
        gs_game_database = database_;
    }
};

TEST_F(EDITOR_TEST, OnlyACommissionerHasTheEditor) {
    // The rights are taken away before the page is opened, because the page decides on its tabs
    // while it is built. Asking for the Editor tab without them still opens a page, but on another
    // tab.
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    manager()->set_commissioner_rights(false);
    ASSERT_FALSE(manager()->is_commissioner());
    open(*batter);
    EXPECT_EQ(page()->editor, nullptr);
    EXPECT_NE(page()->frame->selected_id, PLAYER_TAB_EDITOR);
    for (const PANEL_FRAME_TAB& tab : page()->frame_tabs) EXPECT_NE(tab.caption, std::string("Editor"));
    // An editor event sent anyway changes nothing.
    const PLAYER_RATINGS before = batter->ratings;
    // Event 380 is the stamina field's. It is sent without a widget, straight to the page, to show
    // that the event is ignored and not merely that its field is hidden.
    page()->handle_page(nullptr, 380, 0);
    EXPECT_EQ(batter->ratings, before);
    manager()->set_commissioner_rights(true);
    open(*batter);
    ASSERT_NE(page()->editor, nullptr);
    EXPECT_EQ(page()->frame->selected_id, PLAYER_TAB_EDITOR);
    EXPECT_FALSE(editor().fields.empty());
}

TEST_F(EDITOR_TEST, RatingFieldsTakeTheirRangeAndRefuseTheRestWithAMessage) {
    // The cases run in order on one player, and each starts from what the accepted ones before it
    // left. The values checked at the end are thus the last accepted ones: for field 383, 1 and
    // then 100 are taken, 0 and 101 are refused, and 100 remains.
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    open(*pitcher);
    struct CASE {
        int32_t id;
        const char* text;
        const char* refusal;  // null: accepted
    };
    // Both ends of a range are tried with the nearest value outside. The lower end differs from
    // field to field: 0 is refused for Groundball % and Holding Runners but taken for Stamina.
    // Text with a trailing letter such as 12x is refused whole, not read as 12.
    const CASE cases[] = {
        {374, "4.99", nullptr},
        {374, "5", "R/L Split takes 0 to 4.99999"},
        {374, "-1", "R/L Split takes 0 to 4.99999"},
        {383, "1", nullptr},
        {383, "100", nullptr},
        {383, "0", "Groundball % takes 1 to 100"},
        {383, "101", "Groundball % takes 1 to 100"},
        {382, "0", "Holding Runners takes 1 to 255"},
        {382, "1", nullptr},
        {329, "250", nullptr},
        {329, "251", "Infield Range takes 0 to 250"},
        {338, "200", nullptr},
        {338, "201", "Experience at Pitcher takes 0 to 200"},
        {380, "abc", "Stamina takes 0 to 255"},
        {380, "300", "Stamina takes 0 to 255"},
        {380, "12x", "Stamina takes 0 to 255"},
        {380, "0", nullptr},
        {396, "256", "Balks takes 0 to 255"},
        {467, "-3", "Fastball takes 0 to 255"},
    };
    for (const CASE& c : cases) {
        // Copied anew for each case, so a refusal is compared with the state right before it, over
        // all of the ratings and not just the field typed into.
        const PLAYER_RATINGS before = pitcher->ratings;
        type(c.id, c.text);
        if (c.refusal != nullptr) {
            EXPECT_EQ(pitcher->ratings, before) << c.id << " " << c.text;
            EXPECT_EQ(message(), c.refusal) << c.id << " " << c.text;
            ASSERT_NE(editor().status_lines[1], nullptr);
            EXPECT_EQ(std::string(editor().status_lines[1]->get_text()), c.refusal);
        } else {
            // An accepted value also has to clear the message of an earlier refusal; most accepted
            // cases here come right after a refused one.
            EXPECT_EQ(message(), "") << c.id << " " << c.text;
        }
    }
    // The later edits carry the split into his split blocks, whose whole ratings round it by up to a point of
    // the lower rating: read back, it lies near the typed value as that rounding allows.
    EXPECT_NEAR(pitcher->ratings.split_ratios.stuff, 4.99, 0.05);
    EXPECT_EQ(pitcher->ratings.true_ratings.pitching_ratings_misc.ground_fly, 100);
    EXPECT_EQ(pitcher->ratings.true_ratings.pitching_ratings_misc.hold, 1);
    EXPECT_EQ(pitcher->ratings.true_ratings.fielding_ratings.infield_range, 250);
    // The experience values are indexed by position number, so entry 1 is the experience at
    // pitcher that field 338 edits.
    EXPECT_EQ(pitcher->ratings.fielding_experience[1], 200);
    const int32_t id = pitcher->id;
    after_save_and_load(id, [](const PLAYER& p, DATABASE&) {
        EXPECT_EQ(p.ratings.true_ratings.pitching_ratings_misc.ground_fly, 100);
        EXPECT_EQ(p.ratings.true_ratings.pitching_ratings_misc.hold, 1);
        EXPECT_EQ(p.ratings.true_ratings.pitching_ratings_misc.stamina, 0);
        EXPECT_EQ(p.ratings.true_ratings.fielding_ratings.infield_range, 250);
        EXPECT_EQ(p.ratings.fielding_experience[1], 200);
    });
}

TEST_F(EDITOR_TEST, SplitAndPotentialEditsWriteWhatTheySayAndSurviveALoad) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    open(*batter);
    // A reference, so it shows each edit as it happens, while the two blocks below are copies that
    // keep the state before the typing.
    RATING_SET& r = batter->ratings.true_ratings;
    const BATTING_RATINGS overall = r.batting_ratings_overall;
    const BATTING_RATINGS vsr = r.batting_ratings_vsr;
    // Typed digit by digit through the keyboard: 1, 15 and 150 apply in turn.
    WM_TEXT_EDIT* gap_vs_left = editor().fields[355];
    ASSERT_NE(gap_vs_left, nullptr);
    // The field is emptied before it gets the focus, so the digits form 150 by themselves and are
    // not added to the number that stood there.
    gap_vs_left->set_text("");
    click(*gap_vs_left);
    for (const char c : std::string("150")) {
        // One character and one frame at a time, so each digit arrives as a change of its own.
        // Sent all at once, the text might be applied only in its final form.
        harness.window().type_text(std::string(1, c).c_str());
        frame();
    }
    frame(2);
    // An edit of the rating against left-handers must stay there: the block against right-handers
    // and the overall block are compared whole, so a new blend would show up.
    EXPECT_EQ(r.batting_ratings_vsl.gap, 150);
    EXPECT_EQ(r.batting_ratings_vsr, vsr);
    EXPECT_EQ(r.batting_ratings_overall, overall);
    // A potential edit writes both potential copies.
    type(361, "177");
    EXPECT_EQ(r.batting_ratings_talent.power, 177);
    EXPECT_EQ(batter->ratings.initial_talent.batting.power, 177);
    // The potential pitches have consecutive ids from 479, the fastball; 480 is the slider, and
    // the offset 8 gives 487 for the knuckleball.
    type(479 + 8, "90");  // knuckleball potential
    EXPECT_EQ(r.pitching_ratings_pitches_talent.knuckleball, 90);
    EXPECT_EQ(batter->ratings.initial_talent.pitches.knuckleball, 90);
    // The scouted ratings are left for the next scouting.
    EXPECT_NE(batter->ratings.shown_ratings.batting_ratings_talent.power == 177 &&
                  batter->ratings.shown_ratings.batting_ratings_vsl.gap == 150,
              true);
    after_save_and_load(batter->id, [](const PLAYER& p, DATABASE&) {
        EXPECT_EQ(p.ratings.true_ratings.batting_ratings_vsl.gap, 150);
        EXPECT_EQ(p.ratings.true_ratings.batting_ratings_talent.power, 177);
        EXPECT_EQ(p.ratings.initial_talent.batting.power, 177);
        EXPECT_EQ(p.ratings.initial_talent.pitches.knuckleball, 90);
    });
}

// The velocity and the potential pitches move stuff alone: the other overall ratings (batting, movement and
// control) are not blended again from the splits.
TEST_F(EDITOR_TEST, VelocityAndPotentialPitchEditsMoveStuffAlone) {
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    RATING_SET& r = pitcher->ratings.true_ratings;
    // Overall values off the blend of their splits, as the editor's own edits of a split leave them.
    r.batting_ratings_overall.contact = 1;
    r.batting_ratings_overall.gap = 1;
    r.pitching_ratings_overall.movement = 3;
    r.pitching_ratings_overall.control = 3;
    open(*pitcher);
    const BATTING_RATINGS batting = r.batting_ratings_overall;
    struct CASE {
        int32_t id;
        int32_t value;
        bool list;
    };
    // Velocity, 381, is a list and the potential pitches are text fields, so the flag picks the
    // helper. The two velocity cases go from 3 to 17, and the last one is what remains after the
    // loop.
    const CASE cases[] = {{381, 3, true}, {381, 17, true}, {479, 200, false}, {480, 1, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.list) {
            choose(c.id, c.value);
        } else {
            type(c.id, std::to_string(c.value));
        }
        EXPECT_EQ(r.batting_ratings_overall, batting);
        EXPECT_EQ(r.pitching_ratings_overall.movement, 3);
        EXPECT_EQ(r.pitching_ratings_overall.control, 3);
        // Stuff may change by any amount here. The check is that the label and the rating agree
        // after the edit, for the current as well as the potential value.
        EXPECT_EQ(cell("stuff overall"), std::to_string(r.pitching_ratings_overall.stuff));
        EXPECT_EQ(cell("stuff talent"), std::to_string(r.pitching_ratings_talent.stuff));
    }
    EXPECT_EQ(r.pitching_ratings_misc.velocity, 17);
    EXPECT_EQ(r.pitching_ratings_pitches_talent.fastball, 200);
    EXPECT_EQ(r.pitching_ratings_pitches_talent.slider, 1);
}

TEST_F(EDITOR_TEST, TheRoleTextAndTheNotes) {
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    open(*pitcher);
    // The notes are hyper-text blocks across the grid, each row as high as its text.
    auto note = [&](const std::string& start) -> const HYPER_TEXT_BASE* {
        for (const WM_GRID_ROW* row : editor().ratings_grid->rows)
            for (const WM_SCREEN_OBJECT* cell : row->cells)
                if (const auto* text = dynamic_cast<const HYPER_TEXT_BASE*>(cell); text != nullptr && text->get_text().rfind(start, 0) == 0)
                    return text;
        return nullptr;
    };
    auto note_shown = [&]() { return note("IMPORTANT NOTE: Your league has scouting enabled") != nullptr; };
    EXPECT_FALSE(note_shown());
    const HYPER_TEXT_BASE* pitches = note("The pitch ratings represent the 'pure' ratings");
    ASSERT_NE(pitches, nullptr);
    EXPECT_EQ(pitches->get_text(),
              "The pitch ratings represent the 'pure' ratings, inside the game engine the ratings are combined with other "
              "ratings like velocity or GB%. The pitch ratings displayed outside the editor, for example in the player "
              "profile, represent the way they are used in the game engine.");
    // The row has to follow the height of the wrapped text. The test first makes sure that the
    // text really wraps, since a note of one line would fit a row of fixed height too; the next
    // check allows two units of difference.
    EXPECT_GT(pitches->get_text_height(), 20) << "the note takes more than one line";
    EXPECT_GE(pitches->height + 2, pitches->get_text_height()) << "its row holds the whole text";
    // A stamina of 10 is low enough for a bullpen role, and the role text has to follow the edit
    // without opening the page again.
    type(380, "10");
    ASSERT_NE(page()->role_label, nullptr);
    EXPECT_EQ(std::string(page()->role_label->get_text()), ":  Strictly Bullpen");
    // "Suggested Role in": the chosen league is the page's.
    WM_LIST_BOX* leagues = nullptr;
    for (const WM_GRID_ROW* row : editor().ratings_grid->rows)
        for (WM_SCREEN_OBJECT* c : row->cells)
            if (auto* box = dynamic_cast<WM_LIST_BOX*>(c); box != nullptr && box->change_user_data == PLAYER_EVENT_ROLE_LEAGUE)
                leagues = box;
    ASSERT_NE(leagues, nullptr);
    // Choosing the player's own league changes the page's league_id but must leave the role text
    // as it was.
    leagues->select_value(team()->league_id, true);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(leagues, PLAYER_EVENT_ROLE_LEAGUE, 0);
    frame(3);
    EXPECT_EQ(page()->league_id, team()->league_id);
    EXPECT_EQ(std::string(page()->role_label->get_text()), ":  Strictly Bullpen");
    // The note is added while the tab is built, so the new setting shows only after the page is
    // opened again.
    database_->world->scouting_system_enabled = 1;
    open(*pitcher);
    EXPECT_TRUE(note_shown());
}

// The projected role reads ":  " first on every tab but the profile, where it stands under its own caption.
TEST_F(EDITOR_TEST, TheRoleTextReadsAColonFirstBesideItsListOnEveryTabButTheProfile) {
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    for (const int32_t tab : {PLAYER_TAB_PROFILE, PLAYER_TAB_RATINGS, PLAYER_TAB_EDITOR}) {
        SCOPED_TRACE(tab);
        // The page is made directly, because open goes to the Editor tab and this loop needs a
        // different tab each time.
        ASSERT_NE(new PLAYER_PAGE(pitcher->id, tab), nullptr);
        apply_pages();
        ASSERT_NE(page(), nullptr);
        ASSERT_NE(page()->role_label, nullptr);
        const std::string text = page()->role_label->get_text();
        // Compares two truth values, so it fails in both directions: when the prefix is missing on
        // Ratings or Editor, and when it is present on Profile. The next line makes sure that a
        // role is named at all, as an empty label would pass on the profile.
        EXPECT_EQ(text.rfind(":  ", 0) == 0, tab != PLAYER_TAB_PROFILE) << text;
        EXPECT_NE(text.find("Starter") != std::string::npos || text.find("Bullpen") != std::string::npos, false) << text;
    }
}

TEST_F(EDITOR_TEST, ResultingStatisticsFollowTheTypedCounts) {
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    open(*pitcher);
    // 500 at bats and 150 hits give 150 / 500 = .300. The two counts in fields 496 and 497 are
    // left as the editor filled them in, and are read back to work out the plate appearances.
    type(491, "500");
    type(492, "150");
    const int32_t bb = std::stoi(field_text(496));
    const int32_t hp = std::stoi(field_text(497));
    EXPECT_EQ(cell("AVG"), ".300");
    EXPECT_EQ(cell("PA"), std::to_string(500 + bb + hp));
    type(503, "600");
    type(507, "150");
    type(504, "20");
    type(505, "50");
    type(506, "5");
    // 600 at bats plus the 50 and 5 typed into fields 505 and 506 make 655. Strikeouts and home
    // runs are already within the at bats and are not added again.
    EXPECT_EQ(cell("BF"), "655");
    const int32_t ha = std::stoi(cell("HA"));
    // Of 600 at bats, 150 strikeouts and 20 home runs leave 430 balls in play. With a rate of
    // .300, 129 of them are hits, and with the home runs that makes 149; the cast drops any
    // fraction.
    EXPECT_EQ(ha, static_cast<int32_t>(20 + 430 * editor().pitching.babip));
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.3f", ha / 600.0);
    // The label shows an average without its leading zero, so the comparison starts at the second
    // character: 149 / 600 prints as 0.248 and is shown as .248.
    EXPECT_EQ(cell("OAVG"), std::string(expected + 1));
    // Innings: the digit after the point counts outs.
    type(508, "6.2");
    EXPECT_EQ(editor().pitching.innings, 6);
    EXPECT_EQ(editor().pitching.outs, 2);
    // A third out completes an inning, so 6.3 is carried over to 7 innings and no outs and is not
    // refused.
    type(508, "6.3");
    EXPECT_EQ(editor().pitching.innings, 7);
    EXPECT_EQ(editor().pitching.outs, 0);
    // Counts are taken as typed, negative ones too; only a count past the sums' range is refused. A line of
    // home runs only has no earned run average.
    type(507, "-5");
    EXPECT_EQ(editor().pitching.k, -5);
    // Still 655, since strikeouts are no part of the batters faced.
    EXPECT_EQ(cell("BF"), "655");
    type(491, "-3");
    EXPECT_EQ(editor().batting.ab, -3);
    EXPECT_EQ(cell("PA"), std::to_string(-3 + bb + hp));
    // This number does not fit into 32 bits. It must be refused and leave -5 in place, not wrap
    // round to some other count.
    type(507, "3000000000");
    EXPECT_EQ(editor().pitching.k, -5);
    EXPECT_EQ(message(), "K takes -100000 to 100000");
    // 20 at bats, all of them home runs, leave 20 - 0 - 20 = 0 balls in play, so no out is made
    // and there are no innings to divide by. The label shows a dash instead of a number.
    type(503, "20");
    type(504, "20");
    type(505, "0");
    type(506, "0");
    type(507, "0");
    EXPECT_EQ(cell("ERA"), "-");
}

TEST_F(EDITOR_TEST, AKnuckleballerWithoutAFastballAllowsFewerHitsOnBallsInPlay) {
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    // No page is opened here: the two calculations are called directly, on the player's ratings
    // and on a line filled in by hand.
    PITCH_RATINGS& pitches = pitcher->ratings.true_ratings.pitching_ratings_pitches;
    pitches.fastball = 100;
    pitches.knuckleball = 0;
    // Measured before the pitches are swapped. Everything else about the pitcher stays the same,
    // so the difference of .010 comes from the knuckleball without a fastball alone.
    const double usual = editor_pitcher_babip(*pitcher);
    pitches.fastball = 0;
    pitches.knuckleball = 120;
    EXPECT_NEAR(usual - editor_pitcher_babip(*pitcher), 0.010, 1e-12);
    EDITOR_PITCHING_LINE line;
    line.ab = 600;
    line.k = 150;
    line.hr = 20;
    // The rate is fixed for both calls, so the lower earned run average further down comes from
    // the flag passed to the calculation and not from fewer hits on balls in play.
    line.babip = 0.3;
    const EDITOR_PITCHING_RESULT normal = compute_editor_pitching_result(line, false, false);
    const EDITOR_PITCHING_RESULT knuckle = compute_editor_pitching_result(line, true, false);
    EXPECT_TRUE(normal.era_known);
    EXPECT_LT(knuckle.era, normal.era);
}

TEST_F(EDITOR_TEST, RatingsFromStatisticsKeepTheTypedLineAndSurviveALoad) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    open(*batter);
    type(491, "550");
    type(492, "190");
    type(495, "45");
    WM_GRID* grid = editor().ratings_grid;
    ASSERT_NE(grid, nullptr);
    // Scrolls to 40 short of the end, a place that neither the top nor the bottom would match by
    // chance. The position is read back afterwards because the grid may limit what it was given.
    grid->set_scroll_value(grid->scroll_position.to_int(PARAMETER::MAXIMUM) - 40);
    const int32_t scroll = grid->scroll_position.to_int();
    const BATTING_RATINGS before = batter->ratings.true_ratings.batting_ratings_overall;
    const std::vector<WM_BUTTON*> creates = grid_buttons("Create current ratings based on stats");
    // One button for batting and one for pitching. The count is checked first, since the entries
    // are then used by index: 0 with event 509 and 1 with event 510.
    ASSERT_EQ(creates.size(), 2u);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(creates[0], 509, 0);
    frame(3);
    // Making ratings may rebuild the tab, so the editor and its grid are fetched again from here
    // on. The typed line and the scroll position must come through that.
    ASSERT_NE(page()->editor, nullptr);
    EXPECT_NE(batter->ratings.true_ratings.batting_ratings_overall, before);
    EXPECT_EQ(field_text(492), "190");
    EXPECT_EQ(field_text(495), "45");
    EXPECT_EQ(editor().ratings_grid->scroll_position.to_int(), scroll);
    // The test does not fix what the new ratings are, only that they differ from the old ones;
    // this copy is what the loaded player has to match.
    const BATTING_RATINGS made = batter->ratings.true_ratings.batting_ratings_overall;
    after_save_and_load(batter->id, [&](const PLAYER& p, DATABASE&) {
        EXPECT_EQ(p.ratings.true_ratings.batting_ratings_overall, made);
    });

    // A reliever with one pitch gets a repertoire before his ratings are made.
    PLAYER* pitcher = roster_player(true);
    ASSERT_NE(pitcher, nullptr);
    // The player is changed directly while the page shows someone else, so he is opened only after
    // his role and pitches are set.
    pitcher->role = 12;
    PITCH_RATINGS& pitches = pitcher->ratings.true_ratings.pitching_ratings_pitches;
    pitches.clear();
    pitches.fastball = 120;
    pitcher->ratings.true_ratings.pitching_ratings_misc.velocity = 12;
    // Checks the starting point: with two pitches already there, the final check would pass
    // without the editor doing anything.
    ASSERT_EQ(count_pitch_types(pitcher->ratings, false), 1);
    open(*pitcher);
    type(503, "300");
    type(507, "80");
    const std::vector<WM_BUTTON*> pitching_creates = grid_buttons("Create current ratings based on stats");
    ASSERT_EQ(pitching_creates.size(), 2u);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(pitching_creates[1], 510, 0);
    frame(3);
    EXPECT_GE(count_pitch_types(pitcher->ratings, false), 2);
}

TEST_F(EDITOR_TEST, BasicInformationEditsAndTheirRefusals) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    open(*batter);
    // A new last name joins the names database; an empty one is refused.
    ASSERT_EQ(database_->find_name("Quorrington"), nullptr);
    type(300, "Quorrington");
    EXPECT_NE(database_->find_name("Quorrington"), nullptr);
    EXPECT_EQ(std::string(batter->get_last_name().c_str()), "Quorrington");
    // A name of blanks alone counts as empty, and the refusal keeps the name typed before.
    type(300, "  ");
    EXPECT_EQ(message(), "Last Name takes a name");
    EXPECT_EQ(std::string(batter->get_last_name().c_str()), "Quorrington");
    // Injury.
    batter->injury_is_injured = 0;
    batter->injury_left = 0;
    open(*batter);
    // Ticking this box sets three things at once: the career-ending flag, the injured flag and a
    // time left of 1000.
    tick(323, true);
    EXPECT_EQ(batter->injury_is_injured, 1);
    EXPECT_EQ(batter->injury_left, 1000);
    // No time left ends the injury, but the career-ending flag stays set, which is why the loaded
    // player is expected to have it while he is not injured.
    type(320, "0");
    EXPECT_EQ(batter->injury_is_injured, 0);
    // The time left is held to 32767, the largest signed 16-bit number; 40000 is refused and the 0
    // typed before stays.
    type(320, "40000");
    EXPECT_EQ(message(), "Injury Time left takes 0 to 32767");
    EXPECT_EQ(batter->injury_left, 0);
    // Position and role.
    choose(316, 11);
    EXPECT_EQ(batter->position, 1);
    EXPECT_EQ(batter->role, 11);
    choose(316, 6);
    EXPECT_EQ(batter->position, 6);
    EXPECT_EQ(batter->role, 0);
    // Personality and morale ranges.
    const uint8_t greed = batter->personality_greed;
    type(456, "201");
    EXPECT_EQ(batter->personality_greed, greed);
    EXPECT_EQ(message(), "Greed takes 0 to 200");
    type(459, "-500");
    EXPECT_EQ(batter->morale_team_performance, -500);
    // Service time: 172 days a year.
    type(399, "400");
    EXPECT_EQ(batter->mlb_service_years, 2);
    EXPECT_EQ(cell("service"), " => 2 Years, 56 Days");
    // Out of a league (the rows stand for his last league) there is no service year to count days against:
    // typed days change nothing.
    const int32_t league_id = batter->league_id;
    // The last league is set before the current one is cleared, so the service rows are still
    // shown and the fields can be typed into.
    batter->last_league_id = league_id;
    batter->league_id = 0;
    const int16_t secondary_days = batter->secondary_service_days;
    open(*batter);
    type(399, "500");
    type(400, "500");
    EXPECT_EQ(batter->mlb_service_days, 400);
    EXPECT_EQ(batter->mlb_service_years, 2);
    EXPECT_EQ(batter->secondary_service_days, secondary_days);
    // The contract steps below need him in a league again, and the page opened again to show it.
    batter->league_id = league_id;
    open(*batter);
    // Contract.
    tick(427, true);
    // Five years are chosen first, so that the third choice shortens a contract whose current year
    // was already picked. After the cut to 3 years the current year is expected back at 0.
    choose(423, 5);
    choose(424, 3);
    choose(423, 3);
    EXPECT_EQ(batter->contract.years, 3);
    EXPECT_EQ(batter->contract.current_year, 0);
    // The dollar sign and the commas are taken off before the amount is read. Fields 403 and 404
    // are the first and second year, salary entries 0 and 1.
    type(403, "$1,250,000");
    EXPECT_EQ(batter->contract.salary[0], 1250000);
    type(403, "lots");
    EXPECT_EQ(batter->contract.salary[0], 1250000);
    EXPECT_EQ(message(), "Salary in Year #1 takes an amount of money such as $1,250,000");
    // A world without a currency factor reads amounts as typed.
    const WORLD_SETTINGS* settings = &current_world_settings();
    WORLD_SETTINGS no_factor = *settings;
    no_factor.currency_factor = 0.0;
    install_world_settings(&no_factor);
    type(404, "$750,000");
    install_world_settings(settings);
    EXPECT_EQ(batter->contract.salary[1], 750000);
    tick(430, true);
    choose(428, 2);
    type(413, "$900,000");
    EXPECT_EQ(batter->club().contract_extension.salary[0], 900000);
    // Taking the tick off clears the whole extension, the years, salaries and major league flag,
    // so no amount is left behind without a contract.
    tick(430, false);
    EXPECT_EQ(batter->club().contract_extension.years, 0);
    EXPECT_EQ(batter->club().contract_extension.salary[0], 0);
    EXPECT_EQ(batter->club().contract_extension.is_major, 0);
    after_save_and_load(batter->id, [](const PLAYER& p, DATABASE&) {
        EXPECT_EQ(std::string(p.get_last_name().c_str()), "Quorrington");
        EXPECT_EQ(p.injury_is_injured, 0);
        EXPECT_EQ(p.injury_career_ending, 1);
        EXPECT_EQ(p.position, 6);
        EXPECT_EQ(p.role, 0);
        EXPECT_EQ(p.morale_team_performance, -500);
        EXPECT_EQ(p.mlb_service_days, 400);
        EXPECT_EQ(p.mlb_service_years, 2);
        EXPECT_EQ(p.contract.years, 3);
        EXPECT_EQ(p.contract.current_year, 0);
        EXPECT_EQ(p.contract.salary[0], 1250000);
        EXPECT_EQ(p.contract.salary[1], 750000);
        EXPECT_EQ(p.club().contract_extension.years, 0);
        EXPECT_EQ(p.club().contract_extension.salary[0], 0);
    });
}

TEST_F(EDITOR_TEST, PersonalDataNationalityAndDiagnosis) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    open(*batter);
    // A nation of the world other than his.
    int32_t other = 0;
    // Stops at the first nation with another id. The assertion after the loop matters, because 0
    // would mean that none was found.
    for (int32_t i = 0; i < database_->world->nations.get_count() && other == 0; ++i) {
        const auto* nation = static_cast<const NATION*>(database_->world->nations.get(i));
        if (nation != nullptr && nation->nation_id != batter->nation_id) other = nation->nation_id;
    }
    ASSERT_NE(other, 0);
    choose(308, other);
    EXPECT_EQ(batter->nation_id, other);
    choose(309, 3);
    EXPECT_EQ(batter->facial_type, 3);
    // The diagnosis is tried only if the database has injuries loaded; an empty list skips this
    // part instead of failing.
    if (database_->injuries.get_count() > 0) {
        const auto* injury = static_cast<const INJURY*>(database_->injuries.get(0));
        choose(324, injury->injury_id);
        EXPECT_EQ(batter->injury_id, injury->injury_id);
    }
    // A birth date makes the age.
    auto* birth = dynamic_cast<DATE_SELECTOR*>(editor().choices[307]);
    ASSERT_NE(birth, nullptr);
    const CALENDAR_DATE& today = database_->world->current_date;
    // The arguments are month, year and day. The same day 30 years earlier makes his birthday
    // today, so the age has just become 30 and not 29.
    birth->date.set_date(today.month, today.year - 30, today.day);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(birth, 307, 0);
    frame(3);
    EXPECT_EQ(batter->age, 30);
    // A new last name drawn; the first name stays.
    const int32_t first = batter->first_name_id;
    wm_system().set_current_area(WM_AREA_MAIN);
    // The button is found by its caption on the page, and its event 303 is reported with it. The
    // draw is random, so the test asks only for a last name to be there and the first name to be
    // unchanged.
    page_handle_callback(button(page()->frame, "Regenerate Name"), 303, 0);
    frame(3);
    EXPECT_EQ(batter->first_name_id, first);
    EXPECT_NE(batter->last_name_id, 0);
    after_save_and_load(batter->id, [&](const PLAYER& p, DATABASE&) {
        EXPECT_EQ(p.nation_id, other);
        EXPECT_EQ(p.facial_type, 3);
        EXPECT_EQ(p.age, 30);
    });
}

TEST_F(EDITOR_TEST, MovingAPlayerToAnAffiliateMakesHisContractAMinorLeagueOne) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    // Set to a major league contract first, so the 0 expected after the move shows a change and
    // not the value he already had.
    batter->contract.is_major = 1;
    TEAM* affiliate = nullptr;
    for (int32_t i = 0; i < database_->teams.get_count(); ++i) {
        // Walks the club ids from 1 upwards. There is no early exit, so with several affiliates
        // the last one is taken.
        TEAM* t = database_->get_team(i + 1);
        if (t != nullptr && t->parent_team_id == team()->team_id) affiliate = t;
    }
    ASSERT_NE(affiliate, nullptr);
    open(*batter);
    // The league has to be chosen before the club, because the team list is filled from the chosen
    // league and choose fails on a value that is not offered.
    choose(305, affiliate->league_id);
    choose(304, affiliate->team_id);
    EXPECT_EQ(batter->team_id, affiliate->team_id);
    EXPECT_EQ(batter->contract.is_major, 0);
    EXPECT_EQ(batter->club().contract_offers.offers.get_count(), 0);
    EXPECT_EQ(batter->free_agent, 0);
    // The move takes a player from one active roster and may add him to another, so both clubs are
    // checked: neither may exceed its league's limit, and neither may end up empty. A limit of 0
    // is not tested against.
    for (const TEAM* club : {static_cast<const TEAM*>(team()), static_cast<const TEAM*>(affiliate)}) {
        const LEAGUE* league = database_->get_league(club->league_id);
        ASSERT_NE(league, nullptr);
        int32_t active = 0;
        for (int32_t id : club->active_roster) active += id != 0 ? 1 : 0;
        if (league->rules_active_roster_limit > 0) {
            EXPECT_LE(active, league->rules_active_roster_limit) << club->name.c_str();
        }
        EXPECT_GT(active, 0);
    }
    const int32_t affiliate_id = affiliate->team_id;
    after_save_and_load(batter->id, [&](const PLAYER& p, DATABASE&) {
        EXPECT_EQ(p.team_id, affiliate_id);
        EXPECT_EQ(p.contract.is_major, 0);
    });
}

// The team list offers nothing to choose until a league is chosen; then the league's clubs by full name with
// the league (an affiliate also its parent and level), leaving out the All-Star teams.
TEST_F(EDITOR_TEST, TheTeamListNamesTheChosenLeaguesClubsAndWaitsForALeague) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    TEAM* affiliate = nullptr;
    for (int32_t i = 0; i < database_->teams.get_count(); ++i) {
        TEAM* t = database_->get_team(i + 1);
        if (t != nullptr && t->parent_team_id == team()->team_id) affiliate = t;
    }
    ASSERT_NE(affiliate, nullptr);
    const LEAGUE* minor = database_->get_league(affiliate->league_id);
    ASSERT_NE(minor, nullptr);
    TEAM* star = nullptr;
    // Takes another club from the affiliate's league and marks it as an All-Star team. It must
    // share that league, or its absence from the list would prove nothing.
    for (int32_t i = 0; i < database_->teams.get_count() && star == nullptr; ++i) {
        TEAM* t = database_->get_team(i + 1);
        if (t != nullptr && t != affiliate && t->league_id == minor->league_id) star = t;
    }
    ASSERT_NE(star, nullptr);
    // Set before the page is opened and the league chosen, so the flag already stands when the
    // list is filled.
    star->allstar_team = 1;
    const int32_t own = batter->team_id;
    open(*batter);
    auto* teams = dynamic_cast<WM_LIST_BOX*>(editor().choices[304]);
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->enabled, 0);
    // A choice reported while no league is chosen changes nothing.
    wm_system().set_current_area(WM_AREA_MAIN);
    // The list is disabled, so a user could not send this event; it is reported anyway to show
    // that the page itself also ignores it and leaves the player with his club.
    page_handle_callback(teams, 304, 0);
    frame(3);
    EXPECT_EQ(batter->team_id, own);

    choose(305, minor->league_id);
    // Fetched again, because choosing a league may rebuild the tab and leave the earlier pointer
    // behind.
    teams = dynamic_cast<WM_LIST_BOX*>(editor().choices[304]);
    ASSERT_NE(teams, nullptr);
    EXPECT_NE(teams->enabled, 0);
    std::vector<std::string> texts;
    for (int32_t row = 0; teams->popup != nullptr && row < teams->popup->get_row_count(); ++row)
        if (WM_BUTTON* item = teams->popup->get_item(row)) texts.emplace_back(item->get_text());
    // Put together from the same naming functions as the game uses, in the form: full name
    // (parent's abbreviation, league - level). No club name is written into the test, since the
    // world is generated.
    const std::string expected = std::string(get_full_name(*affiliate, true).c_str()) + " (" +
                                 database_->get_team_abbreviation(team()->team_id).c_str() + ", " + minor->name.c_str() +
                                 " - " + get_league_level_string(minor->league_level, false).c_str() + ")";
    ASSERT_FALSE(texts.empty());
    // The way out of every club stands first in the list, ahead of the league's own clubs.
    EXPECT_EQ(texts[0], "None (Free Agent)");
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // Compares only the start of each item, so the All-Star team is caught whatever league and
    // level text would follow its name.
    for (const std::string& text : texts)
        EXPECT_NE(text.rfind(get_full_name(*star, true).c_str(), 0), 0u) << text;
}

}  // namespace player_editor_test

namespace player_editor_test {

// Adds nothing to the fixture; it gives the salary tests a suite name of their own.
class BadInputEditorSalaries : public EDITOR_TEST {};

// A typed salary is held to the league's bounds as a contract offer is: below the minimum salary it is
// refused with a message, above the cash maximum it is asked about (No keeps the salary, Yes takes it).
TEST_F(BadInputEditorSalaries, ASalaryBelowTheMinimumIsRefusedAndOneAboveTheCashMaximumAsked) {
    PLAYER* batter = roster_player(false);
    ASSERT_NE(batter, nullptr);
    open(*batter);
    tick(427, true);
    // Two years, so that the second year's salary field, 404, can be used in the loop below.
    choose(423, 2);
    type(403, "$1,250,000");
    ASSERT_EQ(batter->contract.salary[0], 1250000);
    // The bounds are read from the parent league of the player's league, and the messages are
    // built with the game's own money format, so the test holds whatever amounts the world was
    // made with.
    const LEAGUE* league = database_->get_parent_league(batter->league_id);
    ASSERT_NE(league, nullptr);
    const std::string minimum = database_->get_money_string(league->rules_minimum_salary).c_str();
    const std::string maximum = database_->get_money_string(league->rules_cash_maximum).c_str();
    type(403, "$1,000");
    EXPECT_EQ(message(), "Salary in Year #1 is below the league's minimum salary of " + minimum + " (0 for none)");
    EXPECT_EQ(batter->contract.salary[0], 1250000);
    const int32_t second_year = batter->contract.salary[1];
    // The refusal comes first and must leave the salary alone, so the second round starts from the
    // same amount and its change comes from the Yes.
    for (const bool answer : {false, true}) {
        test_support::RECORDING_UI ui;
        ui.questions_answered = {answer};
        UI_SERVICES& previous = ui_services();
        // These services live for one round of the loop only, so the previous ones are installed
        // again before the round ends. The answer is queued before typing, because the question is
        // asked while the edit is handled.
        install_ui_services(&ui);
        // This is the largest signed 32-bit number: it still fits the salary field, and lies above
        // the cash maximum, so it leads to the question and not to a range refusal.
        type(404, "$2,147,483,647");
        install_ui_services(&previous);
        EXPECT_EQ(ui.questions, std::vector<std::string>{"Salary in Year #2 of $2,147,483,647 lies above the league's cash "
                                                         "maximum of " + maximum + ". Keep it?"});
        EXPECT_EQ(batter->contract.salary[1], answer ? 2147483647 : second_year);
    }
    // Nothing of the league's bounds stands in the way of 0, a year without salary.
    type(403, "0");
    EXPECT_EQ(batter->contract.salary[0], 0);
}

}  // namespace player_editor_test
