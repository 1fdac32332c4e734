// The player contract page on the team page's small world: it opens from the action menu's item for a free
// agent, "Meet Demand" fills the offer with his demand, "Submit Offer" submits it, and the rebuilt page then
// shows the offer as pending; a page link always brings back the offer tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../team/team_page_fixture.h"
#include "framework/hyper_text.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "framework/person_action_openers.h"
#include "framework/screen_frame.h"
#include "model/contracts/offer_list.h"
#include "model/scouting/scouting_report.h"
#include "model/team/team_identity.h"
#include "pages/contract/contract_negotiation.h"
#include "pages/contract/player_contract_page.h"

namespace {

// Builds on the team page's world and drives the contract page as a user would: through the action
// menu, reported events, clicks and list choices. The helpers then read the result from the
// widgets in the main area.
class CONTRACT_PAGE_TEST : public team_page_test::TEAM_PAGE_TEST {
protected:
    void SetUp() override {
        // The base class has to set up first, because the major league changed below belongs to
        // its world.
        TEAM_PAGE_TEST::SetUp();
        install_player_contract_page();
        major->rules_financials = 1;
        major->rules_minimum_salary = 400000;
    }
    void TearDown() override {
        // These handlers are set through free functions and would outlive the test object, so they
        // are cleared before the base class takes its world down.
        set_player_action_menu_opener(nullptr);
        set_pending_answer_handler(nullptr);
        TEAM_PAGE_TEST::TearDown();
    }
    static PAGE_BASE* shown() {
        // The result is null when the main area's page is not a PAGE_BASE, so tests assert on it
        // before they read the page id.
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Every text of the page's labels and buttons, grids' cells too.
    static void texts_under(const WM_SCREEN_OBJECT* parent, std::vector<std::string>& texts) {
        // The walk goes depth first through the children. A grid's cells are reached through its
        // rows, and each cell is searched in turn for nested widgets. A text may be collected more
        // than once, which does no harm as the callers only ask whether it is there.
        if (parent == nullptr) return;
        for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(child)) texts.emplace_back(b->get_text());
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child)) texts.emplace_back(l->get_text());
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child)) {
                for (const WM_GRID_ROW* row : grid->rows)
                    for (const WM_SCREEN_OBJECT* cell : row->cells) {
                        if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) texts.emplace_back(b->get_text());
                        if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) texts.emplace_back(l->get_text());
                        texts_under(cell, texts);
                    }
            }
            texts_under(child, texts);
        }
    }
    static bool shows(const std::string& text) {
        std::vector<std::string> texts;
        // The whole text must match. Use shows_starting when the rest of a line depends on the
        // data.
        texts_under(wm_area(WM_AREA_MAIN), texts);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool shows_starting(const std::string& text) {
        std::vector<std::string> texts;
        texts_under(wm_area(WM_AREA_MAIN), texts);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that does not scan the rest of the text.
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(text, 0) == 0; });
    }
    // The widget of the page of that type whose text or first item is the caption.
    template <typename WIDGET>
    static WIDGET* find_widget(const WM_SCREEN_OBJECT* parent, const std::string& caption) {
        if (parent == nullptr) return nullptr;
        for (WM_SCREEN_OBJECT* child : parent->get_children()) {
            // A grid's cells are examined together with the grid itself, in the order of its rows.
            std::vector<WM_SCREEN_OBJECT*> candidates{child};
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (const WM_GRID_ROW* row : grid->rows) candidates.insert(candidates.end(), row->cells.begin(), row->cells.end());
            for (WM_SCREEN_OBJECT* candidate : candidates) {
                if (auto* list = dynamic_cast<WM_LIST_BOX*>(candidate)) {
                    // A list box matches by any of its items, selected or not. The contract type
                    // list is therefore still found by "Major League Contract" after the other
                    // type has been chosen.
                    const std::vector<std::string> items = item_texts(list);
                    if (std::find(items.begin(), items.end(), caption) != items.end())
                        if (auto* wanted = dynamic_cast<WIDGET*>(candidate)) return wanted;
                } else if (auto* button = dynamic_cast<WM_BUTTON*>(candidate); button != nullptr && caption == button->get_text()) {
                    // A button with the right caption but another type than the one asked for does
                    // not end the search.
                    if (auto* wanted = dynamic_cast<WIDGET*>(candidate)) return wanted;
                }
                // Only cells are searched deeper here. The child itself follows after the loop, so
                // it is not walked twice.
                if (candidate != child)
                    if (WIDGET* found = find_widget<WIDGET>(candidate, caption)) return found;
            }
            if (WIDGET* found = find_widget<WIDGET>(child, caption)) return found;
        }
        // Null means that no widget matched, so callers assert before they click or choose.
        return nullptr;
    }
    void open_contract_page(const PLAYER& p, int32_t code) {
        // The action is given no area, so the main area is made current before it is handled.
        wm_system().set_current_area(WM_AREA_MAIN);
        EXPECT_EQ(handle_player_action(PLAYER_ACTION_BASE(p.id, 0, TEAM_PAGE_ID), code), 10);
        // Handling the action does not yet put the page in its area; this call does. The frames
        // let the page settle before a test reads its texts.
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
    }
    PLAYER& free_agent() {
        // The helper that adds a player needs a team, so he starts on one. His id is then taken
        // off that team's lists before he is made a free agent.
        PLAYER& p = add_player(lonely, "Frank", "Free", POSITION_SHORTSTOP);
        lonely->remove_player_id_from_all_lists(p.id);
        p.make_free_agent();
        return p;
    }
};

TEST_F(CONTRACT_PAGE_TEST, AnOfferMadeThroughThePageWaitsForTheAnswer) {
    PLAYER& p = free_agent();
    open(head, TEAM_TAB_ROSTER);
    wm_system().set_current_area(WM_AREA_MAIN);
    // This opens the page by the same steps as open_contract_page, here from the roster tab of the
    // team that will make the offer.
    EXPECT_EQ(handle_player_action(PLAYER_ACTION_BASE(p.id, 0, TEAM_PAGE_ID), 6), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->page_id, 34);

    // Meeting the demand only fills the offer on the form. The search for a pending offer finds
    // nothing until the submit event further down.
    report(nullptr, CONTRACT_EVENT_MEET_DEMAND, 0);
    CONTRACT_OFFER* open_offer = p.club().contract_offers.find_pending_contract_offer(head->team_id, 0);
    EXPECT_EQ(open_offer, nullptr);  // not submitted yet
    report(nullptr, CONTRACT_EVENT_SUBMIT, 0);
    ASSERT_TRUE(p.club().contract_offers.has_pending_contract_offer(head->team_id, 0));
    // The same function that chooses the page's offer is asked directly, with the database's own
    // offer list, so its answer shows the state the page left behind.
    const CONTRACT_OFFER_VIEW view = choose_contract_offer(p, head->team_id, 0, false, db.contract_offers);
    EXPECT_EQ(std::string(view.message),
              "You have recently submitted an offer. Please wait for the response before you make a new offer.");

    // A bad salary leaves the pending offer as it was.
    const int32_t salary = view.offer->salary[0];
    report(nullptr, CONTRACT_EVENT_SALARY + 1, 0);
    EXPECT_EQ(view.offer->salary[0], salary);

    // The round trip goes through the link's bytes: the page writes itself into an empty link, and
    // the link then creates a page with the same id.
    PAGE_LINK link(34, "");
    ASSERT_TRUE(shown()->write_to_page_link(link));
    // The size is fixed at nine bytes. A change in what the page writes into its link shows up
    // here and has to be matched where the link is read.
    EXPECT_EQ(link.bytes.size(), 9u);
    ASSERT_TRUE(link.create_page());
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    EXPECT_EQ(shown()->page_id, 34);
}

// A link too short to hold the player and the offer type says so and gives a page that shows nobody.
TEST_F(CONTRACT_PAGE_TEST, ALinkWithoutThePlayerShowsNobody) {
    PAGE_LINK link(34, "");
    // Two bytes are far fewer than the nine the page itself writes, so reading the player fails.
    link.bytes = {1, 0};
    // Creating the page succeeds even so. The failure is reported as an error, and the page comes
    // up without the offer form.
    ASSERT_TRUE(link.create_page());
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    // Taking the last element of an empty vector is undefined, hence the assertion before it.
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors.back(), "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->page_id, 34);
    EXPECT_FALSE(shows("Submit Offer"));
}

// The left column opens with the player's personal details: his club with its league (and the level below
// the majors), "No Team" for a free agent, his morale only while the world shows morale, and the skin's
// default photo while he has no picture.
TEST_F(CONTRACT_PAGE_TEST, PersonalDetailsNameTheClubLevelMoraleAndPhoto) {
    PLAYER& farmhand = add_player(high, "Milo", "Marsh", POSITION_PITCHER);
    // Role 12 is what makes the position line read "Pitcher (Reliever)" instead of the plain
    // position.
    farmhand.role = 12;
    farmhand.nation_id = 0;
    PLAYER& agent = free_agent();
    // The two rows cover opposite cases: a farm club's player with morale on, whose club line
    // carries the league and level, and a free agent with morale off.
    const struct {
        PLAYER* player;
        uint8_t morale_on;
        const char* team;
        const char* position;
    } cases[] = {{&farmhand, 1, "Brill Bats (FTA, AAA)", "Pitcher (Reliever)"}, {&agent, 0, "No Team", "Shortstop"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team);
        // The setting has to be in place before the page opens, since the lines are made from it.
        db.world->morale_system_enabled = c.morale_on;
        open_contract_page(*c.player, 6);
        ASSERT_TRUE(shows("Personal Details"));
        EXPECT_TRUE(shows(c.player->get_first_name().c_str()));
        EXPECT_TRUE(shows("Uniform Number"));
        EXPECT_TRUE(shows(c.team));
        EXPECT_TRUE(shows(c.position));
        // This checks both directions: the line must be there when morale is on and absent when it
        // is off.
        EXPECT_EQ(shows("Morale"), c.morale_on != 0);
        EXPECT_TRUE(shows("Contract Information"));
        // The picture beside the lines: the default photo, scaled to them.
        std::vector<const WM_IMAGE*> pictures;
        // A lambda cannot call itself by name, so it is held in a std::function that it captures
        // by reference. Only children are followed, not the cells of grids.
        const std::function<void(const WM_SCREEN_OBJECT*)> walk = [&](const WM_SCREEN_OBJECT* object) {
            for (const WM_SCREEN_OBJECT* child : object->get_children()) {
                if (const auto* picture = dynamic_cast<const WM_IMAGE*>(child)) pictures.push_back(picture);
                walk(child);
            }
        };
        walk(wm_area(WM_AREA_MAIN));
        ASSERT_FALSE(pictures.empty());
        // The player was given no picture, so pixels in the first image found can only come from a
        // default.
        EXPECT_TRUE(pictures.front()->image.has_pixels());
    }
}

// A player of a club: the title in the club's colours beside his organisation's logo; a free agent: the
// default colours and no logo.
TEST_F(CONTRACT_PAGE_TEST, TheTitleTakesTheClubsColoursAndItsOrganisationsLogo) {
    PLAYER& farmhand = add_player(high, "Milo", "Marsh", POSITION_PITCHER);
    // With full alpha the values do not fit a signed 32-bit literal, so they are cast explicitly.
    high->background_color = static_cast<int32_t>(0xFF123456u);
    high->text_color = static_cast<int32_t>(0xFFFEDCBAu);
    head->logo.set_size(30, 30);
    // Both logos are filled with one colour each, and the two colours differ, so a single pixel
    // tells which logo was used. The corners are inclusive: 0 to 29 covers all 30 pixels.
    head->logo.fill_rect(0, 0, 29, 29, 0xFF22AA44u, false);
    high->logo.set_size(30, 30);
    high->logo.fill_rect(0, 0, 29, 29, 0xFFAA2244u, false);
    ASSERT_NE(upper_area_page, nullptr);
    open_contract_page(farmhand, 6);
    EXPECT_EQ(upper_area_page->title_background_colour, static_cast<uint32_t>(get_background_color(*high)));
    EXPECT_EQ(upper_area_page->title_text_colour, static_cast<uint32_t>(get_text_color(*high)));
    ASSERT_TRUE(upper_area_page->left_picture.has_pixels());
    const IMAGE& logo = upper_area_page->left_picture;
    // The shown logo may have another size than the original, so its centre is worked out from its
    // own width and height. In the 30 by 30 source the centre is 15 * 30 + 15 = 465. One even
    // colour keeps the pixel the same after scaling.
    EXPECT_EQ(logo.get_pixels()[(logo.get_height() / 2) * logo.get_width() + logo.get_width() / 2],
              head->logo.get_pixels()[15 * 30 + 15])
        << "the organisation's logo, not the farm club's";
    // The free agent is opened after a player with a logo, so the old picture really has to be
    // removed and not just left unset.
    open_contract_page(free_agent(), 6);
    EXPECT_FALSE(upper_area_page->left_picture.has_pixels());
}

TEST_F(CONTRACT_PAGE_TEST, AMinorLeagueContractHidesTheFormAndAMajorOneBringsItBack) {
    PLAYER& p = free_agent();
    open(head, TEAM_TAB_ROSTER);
    open_contract_page(p, 6);
    ASSERT_EQ(shown()->page_id, 34);
    EXPECT_TRUE(shows("Select the total Number of Years"));
    // The list is found through one of its items, which stays in the list whichever type is
    // selected.
    WM_LIST_BOX* type = find_widget<WM_LIST_BOX>(wm_area(WM_AREA_MAIN), "Major League Contract");
    ASSERT_NE(type, nullptr);
    // Index 0 is the minor league contract and index 1 the major one, the same values the contract
    // type event takes.
    choose(*type, 0);
    EXPECT_FALSE(shows("Select the total Number of Years"));
    EXPECT_FALSE(shows("Incentives"));
    // The list is looked up again instead of reusing the pointer, because the choice may have
    // replaced the page's widgets.
    type = find_widget<WM_LIST_BOX>(wm_area(WM_AREA_MAIN), "Major League Contract");
    ASSERT_NE(type, nullptr);
    choose(*type, 1);
    EXPECT_TRUE(shows("Select the total Number of Years"));
    // The offer's first season may be the current one or the next, depending on the point in the
    // year, so either label is accepted.
    EXPECT_TRUE(shows_starting(std::to_string(major->season_year + 1) + " Season:") ||
                shows_starting(std::to_string(major->season_year) + " Season:"));
}

TEST_F(CONTRACT_PAGE_TEST, TheScoutingTabListsTheReportsAndLeavesTheScoutsViewShown) {
    db.world->scouting_system_enabled = 0;
    PLAYER& p = free_agent();
    // A pitcher is needed because the tab is expected to list pitching reports and the velocity
    // line.
    p.position = 1;
    // The true rating of 150 and the kept report's 40 lie far apart, so a view left over from the
    // report would not pass for the scout's.
    p.ratings.true_ratings.pitching_ratings_overall.stuff = 150;
    auto* kept = new SCOUTING_REPORT;
    kept->player_id = p.id;
    kept->scout_id = -1;
    kept->team_id = 0;
    // The arguments are month, year, day, so this is the first of April 2009.
    kept->date.set_date(4, 2009, 1);
    for (SCOUTED_PITCHING& pitching : kept->ratings.pitching) pitching.stuff = 40;
    // The player's list takes the pointer, and the test does not delete the report.
    p.club().scouting_reports.add(kept);
    // The scout's view is set and copied before the page opens. The copy is what the shown ratings
    // must equal once the tab has been drawn.
    p.show_ratings_for_team(DATABASE::current_scout_id);
    const RATING_SET before = p.ratings.shown_ratings;
    open(head, TEAM_TAB_ROSTER);
    open_contract_page(p, 6);
    WM_BUTTON* tab = find_widget<WM_BUTTON>(wm_area(WM_AREA_MAIN), "Scouting Reports");
    ASSERT_NE(tab, nullptr);
    click(*tab);
    ASSERT_EQ(shown()->page_id, 34);
    EXPECT_TRUE(shows("Pitching Reports"));
    EXPECT_TRUE(shows("Velocity"));
    EXPECT_TRUE(shows("Past Reports:"));
    // The date may be written with or without leading zeros, so both forms are accepted.
    EXPECT_TRUE(shows_starting("4/1/2009") || shows_starting("04/01/2009")) << "the kept report's row";
    EXPECT_TRUE(shows("Scouting Report by ZSB"));
    // F1 opens the help of the tab shown.
    EXPECT_EQ(shown()->help_tab(), 2);
    // The button may be gone or merely disabled on this tab. The && keeps the lookup from being
    // dereferenced when the text is not shown at all.
    EXPECT_FALSE(shows("Submit Offer") && find_widget<WM_BUTTON>(wm_area(WM_AREA_MAIN), "Submit Offer")->enabled != 0);
    // The kept report's row went through the shown ratings; the scout's view is back.
    EXPECT_TRUE(p.ratings.shown_ratings == before);
}

TEST_F(CONTRACT_PAGE_TEST, WithTheCompleteScoutingSystemThePastReportsAreTheOrganisationsOnly) {
    db.world->scouting_system_enabled = 1;
    PLAYER& p = free_agent();
    ASSERT_NE(current_manager(), nullptr);
    // The reports kept for comparison depend on the manager's own team, so the test makes sure
    // that he has one.
    const TEAM* own = lookup_team(current_manager()->team_id);
    ASSERT_NE(own, nullptr);
    // This is the heart of the case: the missing parent has the id 0, the same number the first
    // report below carries as its team. Comparing the two ids alone would wrongly count that
    // report as the organisation's.
    ASSERT_EQ(own->parent_team_id, 0);
    const struct {
        int32_t team_id;
        int32_t month;
    } kept[] = {{0, 4}, {own->team_id, 5}};
    // The reports differ only in team and month, so the date in a row tells which one is listed:
    // month 4 for team 0, month 5 for the manager's team.
    for (const auto& k : kept) {
        auto* report = new SCOUTING_REPORT;
        report->player_id = p.id;
        report->scout_id = -1;
        report->team_id = k.team_id;
        report->date.set_date(k.month, 2009, 1);
        p.club().scouting_reports.add(report);
    }
    open(head, TEAM_TAB_ROSTER);
    open_contract_page(p, 6);
    WM_BUTTON* tab = find_widget<WM_BUTTON>(wm_area(WM_AREA_MAIN), "Scouting Reports");
    ASSERT_NE(tab, nullptr);
    click(*tab);
    EXPECT_TRUE(shows("Past Reports:"));
    EXPECT_TRUE(shows_starting("5/1/2009") || shows_starting("05/01/2009")) << "the own team's report";
    // A club without a parent organisation does not take the association's archived reports for its own.
    EXPECT_FALSE(shows_starting("4/1/2009") || shows_starting("04/01/2009")) << "the association's report";
}

// On a short window the summary and the scouting report are taller than their boxes: each scrolls in a grid,
// and a text that stands in its box fits below the box's heading, which stands at the box's left.
class CONTRACT_PAGE_SHORT_TEST : public CONTRACT_PAGE_TEST {
protected:
    // The constructor runs before SetUp, so the window size is already set when the base class
    // builds its screen.
    CONTRACT_PAGE_SHORT_TEST() {
        window_width = 800;
        window_height = 600;
    }
    // Pairs a text with the widget whose height limits it. The pointers belong to the page, so
    // they must not be used after it is rebuilt.
    struct PLACED_TEXT {
        const HYPER_TEXT* text = nullptr;
        const WM_SCREEN_OBJECT* box = nullptr;  // the box it stands in; null inside a grid that scrolls it
    };
    static void placed_texts(const WM_SCREEN_OBJECT* parent, bool in_grid, std::vector<PLACED_TEXT>& found) {
        if (parent == nullptr) return;
        // The same step serves children and grid cells. Once inside a grid, everything further
        // down counts as scrolled too, because the flag is handed on.
        const auto visit = [&](const WM_SCREEN_OBJECT* object, bool gridded) {
            if (const auto* text = dynamic_cast<const HYPER_TEXT*>(object))
                found.push_back({text, gridded ? nullptr : parent});
            placed_texts(object, gridded, found);
        };
        for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
            visit(child, in_grid);
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child))
                for (const WM_GRID_ROW* row : grid->rows)
                    for (const WM_SCREEN_OBJECT* cell : row->cells) visit(cell, true);
        }
    }
    // A box's heading stands 4 pixels in from the box's left, as wide as its text.
    static void expect_heading_at_left(const std::string& text) {
        std::vector<const WM_SCRIPT*> labels;
        const std::function<void(const WM_SCREEN_OBJECT*)> walk = [&](const WM_SCREEN_OBJECT* object) {
            for (const WM_SCREEN_OBJECT* child : object->get_children()) {
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(child); label != nullptr && text == label->get_text())
                    labels.push_back(label);
                walk(child);
            }
        };
        walk(wm_area(WM_AREA_MAIN));
        // Exactly one label may carry the heading, otherwise the measurements below could be taken
        // from the wrong one. On failure this leaves only the helper, and the calling test goes
        // on.
        ASSERT_EQ(labels.size(), 1u) << text;
        const WM_SCRIPT& label = *labels.front();
        ASSERT_NE(label.get_parent(), nullptr);
        // Both positions are in the same coordinates, so the difference is the distance within the
        // box: a box at 300 needs its heading at 304.
        EXPECT_EQ(label.x - label.get_parent()->x, 4) << text;
        // The expected width is measured from the text in the default style, so a label stretched
        // across the whole box fails.
        EXPECT_EQ(label.width, get_style_text_box_width(get_style_set("DEFAULT"), text.c_str(), 20)) << text;
        EXPECT_EQ(label.height, 20) << text;
    }
    // How many of the page's texts scroll; every other one fits its box.
    static int32_t scrolling_texts() {
        // The list is collected anew on each call, because changing tabs changes the widgets on
        // the page.
        std::vector<PLACED_TEXT> found;
        placed_texts(wm_area(WM_AREA_MAIN), false, found);
        int32_t scrolling = 0;
        for (const PLACED_TEXT& placed : found) {
            if (placed.box == nullptr) {
                ++scrolling;
                continue;
            }
            // The heading is 20 pixels high and 28 are kept free in all, so a box 100 pixels high
            // has room for a text of at most 72. This has to be an EXPECT, since a fatal assertion
            // is not allowed in a function that returns a value.
            EXPECT_LE(placed.text->get_text_height(), placed.box->height - 28) << "a text cut by its box";
        }
        return scrolling;
    }
};

TEST_F(CONTRACT_PAGE_SHORT_TEST, TheSummaryAndTheReportScrollWhenTallerThanTheirBoxesUnderTheirHeadings) {
    PLAYER& p = free_agent();
    auto* association = new SCOUTING_REPORT;
    association->player_id = p.id;
    association->scout_id = -1;
    // This report is filed under the league and has no team set here, which is what makes it the
    // association's report and not a club's.
    association->league_id = major->league_id;
    association->date.set_date(5, 2010, 2);
    // The report goes into the database before the page opens, so that the scouting tab can find
    // it.
    db.add_scouting_report(association);
    open(head, TEAM_TAB_ROSTER);
    open_contract_page(p, 6);
    ASSERT_EQ(shown()->page_id, 34);
    ASSERT_TRUE(shows("Summary"));
    // Exactly one scrolling text is expected. A second one would mean that a text had been put in
    // a grid needlessly, while a text too tall for its box fails inside the helper.
    EXPECT_EQ(scrolling_texts(), 1) << "the summary";
    expect_heading_at_left("Summary");

    WM_BUTTON* tab = find_widget<WM_BUTTON>(wm_area(WM_AREA_MAIN), "Scouting Reports");
    ASSERT_NE(tab, nullptr);
    click(*tab);
    ASSERT_EQ(shown()->page_id, 34);
    // The count starts afresh for this tab, so the 1 now stands for the report and no longer for
    // the summary.
    EXPECT_EQ(scrolling_texts(), 1) << "the association's report";
    expect_heading_at_left("Scouting Report by ZSB");
}

}  // namespace
