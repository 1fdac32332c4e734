// The draft room of a first-year player draft with advanced signings: the slot offer of the first five
// rounds and the supplemental round's figures.
#include <algorithm>

#include "dialogs/player_action_menu.h"
#include "draft_page_fixture.h"
#include "framework/table.h"
#include "pages/lists/player_list_panel.h"
#include "framework/hyper_text.h"
#include "model/world/nation.h"
#include "model/world/school.h"
#include "zirk/text_draw.h"

namespace draft_page_test {

namespace {

// The league's draft made a first-year player draft with signings, the manager's team on the clock; held
// today unless told otherwise.
DRAFT& make_first_year_draft(DATABASE& database, LEAGUE& league, int32_t team_id, bool today = true) {
    league.draft.run_to_end();
    league.next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
    league.rules_financials = 1;
    league.advanced_draftee_signing = 1;
    if (league.slot_bonus_baseline < 1) league.slot_bonus_baseline = 1000000;
    DRAFT& draft = league.amateur_draft;
    draft.league_id = league.league_id;
    draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    draft.rounds = 40;
    draft.make_draft_order_by_record();
    draft.current_round = 1;
    draft.current_pick = 1;
    draft.find_pick(1, 1)->team_id = team_id;
    if (today) database.world->add_league_event(database.world->current_date, 2, league.league_id, "First-Year Draft");
    // Everybody of the world unsigned becomes eligible, asking a bonus.
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (PLAYER* p = database.players.get_as<PLAYER>(i); p != nullptr && p->team_id == 0 && p->retired == 0) {
            p->draft_eligible = 1;
            p->bonus_demand = 50000;
        }
    return draft;
}

}  // namespace

TEST_F(DRAFT_PAGE_TEST, DraftAndOfferSlotOffersThePicksSlotInTheFirstFiveRounds) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    draft.collect_draft_pool();
    ASSERT_GT(draft.pool.get_count(), 2);
    PLAYER* player = draft.pool.get_as<PLAYER>(0);
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player->id);
    ASSERT_EQ(page()->selected_player_id, player->id);
    WM_BUTTON* offer = button(page()->frame, "Draft & Offer Slot");
    ASSERT_NE(offer, nullptr);
    const int32_t slot = draft.get_current_slot_bonus();
    click(*offer);
    EXPECT_NE(player->draft_team_id, 0);
    EXPECT_EQ(player->club().bonus_offers[0].signing_bonus, slot);
    // Round 6: no slot offer.
    draft.current_round = 6;
    draft.current_pick = 1;
    if (DRAFT_PICK* pick = draft.find_pick(1, 6)) pick->team_id = manager()->team_id;
    open_draft(DRAFT_TAB_ROOM);
    PLAYER* next = draft.pool.get_as<PLAYER>(0);
    ASSERT_NE(next, nullptr);
    drop_on(page()->selected_player_holder, next->id);
    ASSERT_EQ(page()->selected_player_id, next->id);
    EXPECT_NE(button(page()->frame, "Draft Player"), nullptr);
    EXPECT_EQ(button(page()->frame, "Draft & Offer Slot"), nullptr);
}

// The budget figures of the team box show whole on one line, however large (a debt of tens of millions), their
// labels beside them.
TEST_F(DRAFT_PAGE_TEST, TheTeamBoxsBudgetFiguresShowWholeOnOneLine) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    draft.collect_draft_pool();
    ASSERT_GE(draft.pool.get_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        PLAYER* pick = draft.pool.get_as<PLAYER>(i);
        pick->bonus_demand = 14410085;
        team()->unsigned_draft_picks.push_back(pick->id);
    }
    open_draft(DRAFT_TAB_ROOM);
    std::vector<WM_GRID*> grids;
    find_all(page()->frame, grids);
    int32_t figures = 0;
    for (const WM_GRID* grid : grids)
        for (const WM_GRID_ROW* row : grid->rows) {
            if (row->cells.size() != 2) continue;
            const auto* label = dynamic_cast<const WM_SCRIPT*>(row->cells[0]);
            const auto* value = dynamic_cast<const WM_SCRIPT*>(row->cells[1]);
            if (label == nullptr || value == nullptr) continue;
            const std::string name = label->get_text();
            if (name != "Bonus Demands of Drafted Players" && name != "Available Budget Room") continue;
            ++figures;
            EXPECT_EQ(value->label_flags & WM_LABEL_WRAP, 0u) << name;
            EXPECT_LE(get_text_width(wm_target(), false, value->font_id, value->font_x_sz, value->font_y_sz,
                                     value->get_text()),
                      value->width)
                << name << ": " << value->get_text();
            EXPECT_LE(label->x + label->width, value->x) << name;
        }
    EXPECT_EQ(figures, 2);
}

TEST_F(DRAFT_PAGE_TEST, TheSelectedPlayerShowsHisPictureNationAndSchool) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    draft.collect_draft_pool();
    ASSERT_GT(draft.pool.get_count(), 0);
    PLAYER* player = draft.pool.get_as<PLAYER>(0);
    // A school of the world, named after its city, and one that is not.
    auto* same = new SCHOOL();
    same->name.assign("Brookfield");
    same->city.assign("Brookfield");
    same->region.assign("North Vale");
    world().schools.add(same);
    const int32_t same_id = world().schools.get_count();
    auto* other = new SCHOOL();
    other->name.assign("Saint Aldo Academy");
    other->city.assign("Millbank");
    other->region.assign("East March");
    world().schools.add(other);
    const int32_t other_id = world().schools.get_count();
    const NATION* nation = world().nations.get_as<NATION>(0);
    ASSERT_NE(nation, nullptr);
    struct CASE {
        int32_t school_id;
        int32_t nation_id;
        const char* school;  // null: no "School" row
        std::string nation;
    };
    const CASE cases[] = {{same_id, 0, "Brookfield (North Vale)", "Unknown"},
                          {other_id, 0, "Saint Aldo Academy (Millbank, East March)", "Unknown"},
                          {0, nation != nullptr ? nation->nation_id : 0, nullptr,
                           nation != nullptr ? std::string(nation->name.c_str()) : std::string("Unknown")}};
    for (const CASE& c : cases) {
        player->school_id = c.school_id;
        player->nation_id = c.nation_id;
        open_draft(DRAFT_TAB_ROOM);
        drop_on(page()->selected_player_holder, player->id);
        ASSERT_EQ(page()->selected_player_id, player->id);
        const std::vector<std::string> rows = all_grid_rows();
        EXPECT_TRUE(any_text(rows, "Nationality|" + c.nation)) << c.nation;
        bool school_row = false;
        for (const std::string& row : rows) school_row = school_row || row.rfind("School|", 0) == 0;
        EXPECT_EQ(school_row, c.school != nullptr);
        if (c.school != nullptr) {
            // Below the picture: over the box's width.
            EXPECT_TRUE(any_text(rows, std::string("School|") + c.school)) << c.school;
        }
        // His picture over none of the box's labels and values.
        std::vector<WM_IMAGE*> images;
        find_all(page()->frame, images);
        const WM_IMAGE* picture = nullptr;
        for (const WM_IMAGE* image : images)
            if (image->width == BOX_PICTURE_WIDTH && image->height == BOX_PICTURE_HEIGHT) picture = image;
        ASSERT_NE(picture, nullptr);
        std::vector<WM_GRID*> grids;
        find_all(page()->frame, grids);
        // Beside it and below it the profile's labels and values show whole, the flag with the nation's name, a
        // long school's name in two lines.
        for (const WM_GRID* grid : grids) {
            const std::vector<std::string> profile = rows_of(grid);
            if (profile.size() < 2 || profile[1].rfind("Nationality|", 0) != 0) continue;
            for (const WM_GRID_ROW* row : grid->rows)
                for (const WM_SCREEN_OBJECT* cell : row->cells) {
                    const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
                    if (label == nullptr || label->visible == 0) continue;
                    int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz,
                                                    label->font_y_sz, label->get_text());
                    if (label->icon.get_width() > 0) needed += label->icon.get_width();
                    // A long school's name breaks into the lines of its taller row.
                    int32_t lines = 1;
                    if ((label->label_flags & WM_LABEL_WRAP) != 0)
                        lines = (label->height - label->gap_top - label->gap_bottom) /
                                std::max(1, get_text_line_height(wm_target(), label->font_id, label->font_x_sz,
                                                                 label->font_y_sz));
                    EXPECT_LE(needed, lines * label->width) << "\"" << label->get_text() << "\" is cut";
                }
        }
        for (const WM_GRID* grid : grids)
            for (const WM_GRID_ROW* row : grid->rows)
                for (const WM_SCREEN_OBJECT* cell : row->cells) {
                    if (cell == nullptr || cell->visible == 0) continue;
                    const bool apart = cell->x + cell->width <= picture->x || picture->x + picture->width <= cell->x ||
                                       cell->y + cell->height <= picture->y || picture->y + picture->height <= cell->y;
                    EXPECT_TRUE(apart) << "a value at " << cell->x << "," << cell->y << " under the picture";
                }
    }
}

TEST_F(DRAFT_PAGE_TEST, TheSupplementalRoundShowsInTheDraftInfo) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    ASSERT_TRUE(draft.add_supplemental_pick(manager()->team_id, 10));
    ASSERT_TRUE(draft.add_supplemental_pick(manager()->team_id, 5));
    draft.in_supplemental_round = 1;
    draft.supplemental_pick = 2;
    open_draft(DRAFT_TAB_ROOM);
    EXPECT_TRUE(shows("1 (Suppl., 40 Total)"));
    EXPECT_TRUE(shows("2"));
    EXPECT_TRUE(shows("First Year Player Draft"));
    // The rules tab's order of the supplemental round: each pick with its team's logo, as in a regular round.
    open_draft(DRAFT_TAB_RULES);
    EXPECT_TRUE(shows("Draft Order in Supplemental Round 1"));
    std::vector<WM_GRID*> grids;
    find_all(page()->frame, grids);
    int32_t logos = 0;
    for (const WM_GRID* grid : grids)
        for (const WM_GRID_ROW* row : grid->rows)
            for (const WM_SCREEN_OBJECT* cell : row->cells) logos += dynamic_cast<const WM_IMAGE*>(cell) != nullptr;
    EXPECT_EQ(logos, 2);
}

TEST_F(DRAFT_PAGE_TEST, TheCommissionerSwitchesAdvancedSigningsAndSetsTheSlotBaseline) {
    make_first_year_draft(database(), *league(), manager()->team_id);
    manager()->set_commissioner_rights(true);
    struct CASE {
        intptr_t chosen;
        uint8_t option;
    };
    for (const CASE& c : {CASE{0, 0}, CASE{1, 1}}) {
        open_draft(DRAFT_TAB_RULES);
        ASSERT_NE(page(), nullptr);
        std::vector<WM_LIST_BOX*> boxes;
        find_all(page()->frame, boxes);
        WM_LIST_BOX* signings = nullptr;
        for (WM_LIST_BOX* box : boxes)
            if (item_texts(box) == std::vector<std::string>{"YES", "No"}) signings = box;
        ASSERT_NE(signings, nullptr);
        // A first-year draft shows its mode as text, never as a choice.
        for (WM_LIST_BOX* box : boxes)
            EXPECT_TRUE(item_texts(box).empty() || item_texts(box)[0] != "Straight Draft");
        signings->select_value(c.chosen, false);
        frame(4);
        EXPECT_EQ(league()->advanced_draftee_signing, c.option) << c.chosen;
        // The signing rules are explained above the switch; the hint to recalculate the demands stands under
        // the slot baseline while the option is on. Each text has the height it needs.
        open_draft(DRAFT_TAB_RULES);
        std::vector<HYPER_TEXT*> help;
        find_all(page()->frame, help);
        std::vector<std::string> texts;
        for (const HYPER_TEXT* text : help) {
            texts.push_back(text->get_text());
            EXPECT_GE(text->height, text->get_text_height()) << text->get_text();
        }
        ASSERT_EQ(texts.size(), c.option != 0 ? 2u : 1u) << c.chosen;
        EXPECT_EQ(texts[0].rfind("Fenwold Baseball now supports more realistic first-year player drafts. ", 0), 0u);
        if (c.option != 0) {
            EXPECT_EQ(texts[1], "If you have edited the slot bonus baseline or draft-eligible players, please use the "
                                "function below to recalculate the bonus demands of the players.");
        }
    }
    // The slot baseline takes a money text and refuses one that is no amount, with a message.
    open_draft(DRAFT_TAB_RULES);
    std::vector<WM_TEXT_EDIT*> edits;
    find_all(page()->frame, edits);
    ASSERT_EQ(edits.size(), 1u);
    const std::string amount = database().get_money_string(2500000).c_str();
    struct EDIT_CASE {
        std::string text;
        int32_t expected;
        bool refused;
    };
    const int32_t before = league()->slot_bonus_baseline;
    for (const EDIT_CASE& c : {EDIT_CASE{"lots", before, true}, EDIT_CASE{amount, 2500000, false}}) {
        WM_TEXT_EDIT edit(get_style_set("GRID_ENTRY_LEFT"), 0, nullptr, 0, 0, 50, 50, c.text.c_str(), DRAFT_EVENT_SLOT_BASELINE);
        page()->notice.clear();
        DRAFT_PAGE::handle_callback(&edit, reinterpret_cast<intptr_t>(page()), DRAFT_EVENT_SLOT_BASELINE);
        EXPECT_EQ(league()->slot_bonus_baseline, c.expected) << c.text;
        EXPECT_EQ(page()->notice.empty(), !c.refused) << c.text;
    }
}

TEST_F(DRAFT_PAGE_TEST, TheOrderTabProjectsTheOrderOnlyAwayFromTheDraftsDay) {
    const int32_t own = manager()->team_id;
    for (bool today : {false, true}) {
        DRAFT& draft = make_first_year_draft(database(), *league(), own, today);
        // A hand-made order: every pick to the manager's team.
        for (int32_t i = 0; i < draft.pick_order.get_count(); ++i) draft.get_pick(i)->team_id = own;
        open_draft(DRAFT_TAB_ORDER);
        ASSERT_NE(page(), nullptr);
        int32_t own_picks = 0;
        for (int32_t i = 0; i < draft.pick_order.get_count(); ++i) own_picks += draft.get_pick(i)->team_id == own ? 1 : 0;
        if (today)
            EXPECT_EQ(own_picks, draft.pick_order.get_count()) << "the draft's day keeps the stored order";
        else
            EXPECT_EQ(own_picks, draft.rounds) << "the projection gives him one pick a round";
    }
}

TEST_F(DRAFT_PAGE_TEST, TheOrderTabShowsTheSupplementalRoundAfterRoundOne) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    for (int32_t pick : {10, 5, 3}) ASSERT_TRUE(draft.add_supplemental_pick(manager()->team_id, pick));
    open_draft(DRAFT_TAB_ORDER);
    std::vector<std::string> titles;
    for (const std::string& row : all_grid_rows())
        if (row.rfind("Draft Order in ", 0) == 0) titles.push_back(row);
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Draft Order in Round 1");
    EXPECT_EQ(titles[1], "Draft Order in Supplemental Round 1");
    EXPECT_EQ(titles[2], "Draft Order in Round 2");
    // Three supplemental picks: two rows, " 1) " beside " 3) ".
    const std::vector<std::string> rows = all_grid_rows();
    const auto at = std::find(rows.begin(), rows.end(), "Draft Order in Supplemental Round 1");
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(at[1].substr(0, 4), " 1) ");
    EXPECT_NE(at[1].find("| 3) |"), std::string::npos) << at[1];
    EXPECT_EQ(at[2].substr(0, 4), " 2) ");
    EXPECT_EQ(at[3], "Draft Order in Round 2");
}

// A row of the pool stands for its player: the right button on any of its cells (his nation's link too), not
// only on his name, opens his action menu, which offers "Draft Player" while the user's team is on the clock.
TEST_F(DRAFT_PAGE_TEST, ARightClickOnAPoolRowOpensItsPlayersMenu) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    draft.collect_draft_pool();
    open_draft(DRAFT_TAB_ROOM);
    ASSERT_NE(page()->pool_panel, nullptr);
    TABLE* table = page()->pool_panel->table;
    ASSERT_NE(table, nullptr);
    int32_t first = 0;
    int32_t last = -1;
    table->get_shown_range(first, last);
    ASSERT_GE(last, first + 1);
    const int32_t record = first + 1;
    const auto* player = player_list_state().displayed_players.get_as<PLAYER>(record);
    ASSERT_NE(player, nullptr);
    int32_t cells = 0;
    int32_t links = 0;
    for (int16_t column = 0; column < table->current_view.get_displayed_count(); ++column) {
        WM_SCREEN_OBJECT* cell = table->get_cell(record, column);
        // Every cell but the tag column's, which holds its check box.
        if (cell == nullptr || cell->visible == 0 || !cell->get_children().empty()) continue;
        SCOPED_TRACE(column);
        ++cells;
        if (dynamic_cast<WM_BUTTON*>(cell) != nullptr) ++links;
        // The menus open before the click, and the one the click opens.
        const auto menus = []() {
            std::vector<PLAYER_ACTION_MENU*> open;
            for (WM_SCREEN_OBJECT* object : wm_top_level_list)
                if (auto* menu = dynamic_cast<PLAYER_ACTION_MENU*>(object); menu != nullptr && menu->visible != 0)
                    open.push_back(menu);
            return open;
        };
        // The pointer leaves the row of the last click and its menu goes.
        harness.window().move(2, 2);
        frame();
        for (PLAYER_ACTION_MENU* open : menus()) wm_destroy_object(open);
        frame(2);
        const std::vector<PLAYER_ACTION_MENU*> before = menus();
        const int32_t x = cell->x + cell->width / 2;
        const int32_t y = cell->y + cell->height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y, MOUSE_BUTTON_RIGHT);
        frame(3);
        PLAYER_ACTION_MENU* menu = nullptr;
        for (PLAYER_ACTION_MENU* open : menus())
            if (std::find(before.begin(), before.end(), open) == before.end()) menu = open;
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->base.player_id, player->id);
        EXPECT_NE(std::find(menu->offered.begin(), menu->offered.end(), 9), menu->offered.end()) << "Draft Player";
    }
    EXPECT_GT(cells, 6);
    EXPECT_GE(links, 2) << "the name and the nation";
}

// A league whose expansion draft is still to come holds its first-year draft on the day of it: the room
// shows that draft's pool and makes its picks, not "The draft does not take place today!".
TEST_F(DRAFT_PAGE_TEST, TheFirstYearDraftOfALeagueBeforeItsExpansionDraftHasItsRoom) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    league()->next_draft_type = DRAFT_EXPANSION;
    draft.collect_draft_pool();
    ASSERT_GT(draft.pool.get_count(), 2);
    open_draft(DRAFT_TAB_ROOM);
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(shows("The draft does not take place today!"));
    EXPECT_EQ(page()->draft, &league()->amateur_draft);
    ASSERT_NE(page()->pool_panel, nullptr);
    PLAYER* player = draft.pool.get_as<PLAYER>(0);
    drop_on(page()->selected_player_holder, player->id);
    ASSERT_EQ(page()->selected_player_id, player->id);
    WM_BUTTON* pick = button(page()->frame, "Draft Player");
    ASSERT_NE(pick, nullptr);
    click(*pick);
    EXPECT_NE(player->draft_team_id, 0);
    // Another day, the room of the expansion draft to come says so.
    database().world->current_date.add_days(1);
    open_draft(DRAFT_TAB_ROOM);
    EXPECT_TRUE(shows("The draft does not take place today!"));
    EXPECT_EQ(page()->draft, &league()->draft);
}

// The pool keeps the order the manager chose by a heading through every pick: the room is built again after a
// pick, and its list comes back sorted as he left it.
TEST_F(DRAFT_PAGE_TEST, ThePoolKeepsItsSortThroughAPick) {
    // The tables folder the program makes at its start: the list's state goes through its file.
    FOLDER tables;
    ASSERT_TRUE(tables.set_path("$MYCUSTDATA"));
    ASSERT_TRUE(tables.enter_folder("tables", true));
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    draft.collect_draft_pool();
    ASSERT_GT(draft.pool.get_count(), 4);
    // Another club is on the clock: the room offers "Continue Draft", the pick the computer makes for it.
    int32_t other = 0;
    for (int32_t i = 0; i < database().teams.get_count() && other == 0; ++i)
        if (const TEAM* t = database().teams.get_as<TEAM>(i);
            t != nullptr && t->team_id != manager()->team_id && t->league_id == league()->league_id)
            other = t->team_id;
    ASSERT_NE(other, 0);
    draft.find_pick(1, 1)->team_id = other;
    open_draft(DRAFT_TAB_ROOM);
    ASSERT_NE(page()->pool_panel, nullptr);
    TABLE* table = page()->pool_panel->table;
    const TABLE_VIEW_COLUMN* before = table->current_view.get_sort_column(0);
    // A heading other than the one the list is sorted by, clicked: the list sorts by it.
    int32_t shown = -1;
    for (int32_t d = 0; d < table->current_view.get_displayed_count() && shown < 0; ++d)
        if (table->current_view.get_displayed_column(d) != before && table->grid->get_cell(0, d) != nullptr &&
            dynamic_cast<WM_BUTTON*>(table->grid->get_cell(0, d)) != nullptr)
            shown = d;
    ASSERT_GE(shown, 0);
    const int32_t chosen = table->current_view.get_displayed_column(shown)->id;
    TABLE::handle_callback(table->grid->get_cell(0, shown), reinterpret_cast<intptr_t>(table), shown);
    frame(2);
    ASSERT_NE(table->current_view.get_sort_column(0), nullptr);
    ASSERT_EQ(table->current_view.get_sort_column(0)->id, chosen);
    const uint8_t direction = table->current_view.get_sort_column(0)->sort_ascending;

    const int32_t pool_before = draft.pool.get_count();
    WM_BUTTON* next = button(page()->frame, "Continue Draft");
    ASSERT_NE(next, nullptr);
    click(*next);
    frame(3);
    ASSERT_EQ(draft.pool.get_count(), pool_before - 1) << "a pick was made";
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(page()->pool_panel, nullptr);
    const TABLE_VIEW_COLUMN* after = page()->pool_panel->table->current_view.get_sort_column(0);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->id, chosen);
    EXPECT_EQ(after->sort_ascending, direction);
}

}  // namespace draft_page_test
