// The nation page on a small generated world: the editor tab only for a commissioner, the programme's
// random weight, the name-origin shares and their total, new nations and their ids, a stale link, the
// editor's edits after the world is saved and loaded again, and the scouts sent to the nation.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../world_page_fixture.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/nation/nation_page.h"
#include "pages/world/world_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/text_draw.h"

namespace nation_page_test {

// Each test builds its own small world, opens a nation page in the main area and drives it by
// passing events straight to the page's handler. Results are read in two places: the page's own
// fields (message, selected tab, grid, dialogs) and the nation, player and coach records in the
// database. Pages are constructed or created from a link first, and only become the current page
// once apply_pages has run. This string names the generated game, and the save test also uses it
// to find the saved file again.
constexpr const char* GAME = "Nations";

class NATION_PAGE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper only returns from that helper. The wrapper makes SetUp
        // stop too, so no later line works on a program or world that was not built.
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings(GAME), 13001));
        ASSERT_GE(database_->world->nations.get_count(), 1);
        // Rights are on by default because the editor tests need them. A test about ordinary
        // managers must switch them off before it opens the page.
        database_->current_human_manager->set_commissioner_rights(true);
        open_frame();
        frame();
    }
    void TearDown() override { stop_program(); }
    // Looks up the current page on every call instead of caching it, since events and links can
    // replace the page. It gives null when the main area shows another kind of page.
    static NATION_PAGE* page() {
        return dynamic_cast<NATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    NATION& first() { return *static_cast<NATION*>(database_->world->nations.get(0)); }
    // The new page's pointer is not kept: after apply_pages it is reached through page(). The page
    // is built from the state at this moment, so rights and world switches must be set before the
    // call.
    void open(int32_t nation_id, int32_t tab) {
        ASSERT_NE(new NATION_PAGE(nation_id, tab), nullptr);
        apply_pages();
        ASSERT_NE(page(), nullptr);
    }
    // Stands in for a user's click or entry. The main area is made current before the handler
    // runs, and three frames pass before the caller looks at the result. Events that need no
    // widget pass null as the object.
    void act(WM_SCREEN_OBJECT* object, int32_t event, int32_t value = 0) {
        wm_system().set_current_area(WM_AREA_MAIN);
        page()->handle(object, event, value);
        frame(3);
    }
    // Puts the text in the field and then sends that field's event, so both good and refused input
    // take the page's normal route. For the share fields, value is the row.
    void type(int32_t event, int32_t value, const std::string& text) {
        WM_TEXT_EDIT* field = page()->field(event, value);
        ASSERT_NE(field, nullptr) << event;
        field->set_text(text.c_str());
        act(field, event, value);
    }
    // The box is found by event and row, and the entry is picked by its value, not by its position
    // in the list.
    void choose(int32_t event, int32_t row, int32_t value) {
        auto* box = dynamic_cast<WM_LIST_BOX*>(page()->choices[{event, row}]);
        ASSERT_NE(box, nullptr) << event;
        box->select_value(value, true);
        act(box, event, row);
    }
    // Gives an empty string when the newest top-level object is not a message box, so a comparison
    // fails with a readable difference instead of following a null pointer.
    static std::string newest_text() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    std::vector<std::string> tab_captions() {
        std::vector<std::string> captions;
        for (const WM_BUTTON* button : page()->frame->tab_buttons) captions.push_back(button->get_text());
        return captions;
    }
};

TEST_F(NATION_PAGE_TEST, OnlyACommissionerHasTheEditorTab) {
    database_->current_human_manager->set_commissioner_rights(false);
    open(first().nation_id, NATION_TAB_EDITOR);
    // The editor tab was asked for, but without the rights the page falls back to the profile and
    // builds three tabs instead of four.
    EXPECT_EQ(page()->frame->selected_id, NATION_TAB_PROFILE);
    EXPECT_EQ(tab_captions().size(), 3u);
    database_->current_human_manager->set_commissioner_rights(true);
    open(first().nation_id, NATION_TAB_EDITOR);
    const std::vector<std::string> captions = tab_captions();
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[3], "Nation Editor");
    EXPECT_EQ(page()->frame->selected_id, NATION_TAB_EDITOR);
}

TEST_F(NATION_PAGE_TEST, TheEditorsEditsAndTheirRefusals) {
    // This reference is the live record in the database, so each edit can be checked on it
    // directly after the event.
    NATION& nation = first();
    open(nation.nation_id, NATION_TAB_EDITOR);
    // The population is typed (until a load sums the cities again); empty is 0, a word is refused.
    ASSERT_NE(page()->field(NATION_EVENT_POPULATION), nullptr);
    type(NATION_EVENT_POPULATION, 0, "1250000");
    EXPECT_EQ(nation.population, 1250000);
    type(NATION_EVENT_POPULATION, 0, "many");
    // A refusal shows in two ways: the page's message is set, and the record keeps its last good
    // value, here 1250000.
    EXPECT_EQ(page()->message, "Population takes a whole number of 0 or more");
    EXPECT_EQ(nation.population, 1250000);
    type(NATION_EVENT_POPULATION, 0, "");
    EXPECT_EQ(nation.population, 0);
    choose(NATION_EVENT_PROGRAMME, 0, 5);
    EXPECT_EQ(nation.baseball_quality, 5);
    // The weight is not proportional to the quality: 5 gives 500, while 2 gives just 2.
    EXPECT_EQ(nation.quality_total, 500);
    choose(NATION_EVENT_PROGRAMME, 0, 2);
    // The weight is replaced, not added to: going from 5 to 2 leaves 2, not 502.
    EXPECT_EQ(nation.quality_total, 2);
    // Shares: the total follows every edit.
    type(NATION_EVENT_LANGUAGE_SHARE, 0, "60");
    type(NATION_EVENT_LANGUAGE_SHARE, 1, "30");
    // Compared with a fresh sum instead of a fixed 90, because rows other than the two edited here
    // may hold shares from the generated world.
    EXPECT_EQ(nation.language_pct_total, language_share_total(nation));
    EXPECT_EQ(nation.language_ids_pct[1], 30);
    type(NATION_EVENT_LANGUAGE_SHARE, 1, "-4");
    EXPECT_EQ(page()->message, "Language share takes 0 to 100");
    // The refused -4 leaves the row at 30.
    EXPECT_EQ(nation.language_ids_pct[1], 30);
    choose(NATION_EVENT_LANGUAGE, 1, 8);
    EXPECT_EQ(nation.language_ids[1], 8);
    type(NATION_EVENT_NAME, 0, "");
    EXPECT_EQ(page()->message, "Nation Name takes a name");
    EXPECT_FALSE(nation.name.is_empty());
    type(NATION_EVENT_NAME, 0, "Fenwold");
    type(NATION_EVENT_ABBREVIATION, 0, "FEN");
    // Id and total are copied before saving, so the reloaded nation is found by id and compared
    // with plain numbers, not with the record still in memory.
    const int32_t id = nation.nation_id;
    const int32_t total = nation.language_pct_total;
    ASSERT_TRUE(database_->save_database(false));
    DATABASE loaded((std::string(GAME) + ".lg").c_str());
    // The global database pointer is switched before loading, so code that goes through it during
    // the load works on the new database and not on the fixture's.
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    const NATION* again = loaded.find_nation(id);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->name.c_str(), "Fenwold");
    EXPECT_STREQ(again->abbreviation.c_str(), "FEN");
    // 2 is the last programme chosen, so the earlier 5 must not come back from the file.
    EXPECT_EQ(again->baseball_quality, 2);
    EXPECT_EQ(again->language_ids[1], 8);
    EXPECT_EQ(again->language_ids_pct[0], 60);
    EXPECT_EQ(again->language_pct_total, total);
    loaded.loaded = 0;
    loaded.free_database();
    // The loaded database is a local of this test and ends with it, so the global pointer must go
    // back to the fixture's database before teardown.
    gs_game_database = database_;
}

TEST_F(NATION_PAGE_TEST, NewNationsTakeTheLowestFreeId) {
    PTRARRAY& nations = database_->world->nations;
    // Nations 1 to 5 and 7.
    std::vector<int32_t> ids = {1, 2, 3, 4, 5, 7};
    while (nations.get_count() < static_cast<int32_t>(ids.size())) nations.add(new NATION);
    // The ids leave a gap at 6, so the lowest free id differs from the highest plus one. Nations
    // beyond the first six are moved out of the way: the seventh has i = 6 and gets 106, which
    // keeps 6 free however many nations the world generated.
    for (int32_t i = 0; i < nations.get_count(); ++i)
        static_cast<NATION*>(nations.get(i))->nation_id = i < static_cast<int32_t>(ids.size()) ? ids[static_cast<size_t>(i)] : 100 + i;
    open(1, NATION_TAB_EDITOR);
    // The question has no "Help".
    act(nullptr, NATION_EVENT_ADD);
    // The add event only asks. The nation is created by the separate OK event sent below, after
    // the question is closed.
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->button_of_kind(BUTTON_HELP), nullptr);
    EXPECT_NE(question->button_of_kind(BUTTON_POSITIVE), nullptr);
    wm_close_all_dialogs();
    act(nullptr, NATION_EVENT_ADD_OK);
    // The page moves on to the nation it has just created, which took the gap at 6 and not 8.
    EXPECT_EQ(page()->nation_id, 6);
    const NATION* added = database_->find_nation(6);
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->name.c_str(), "New Nation");
    EXPECT_STREQ(added->abbreviation.c_str(), "NN");
    EXPECT_EQ(added->language_pct_total, 100);
    // Every id taken: nothing is added.
    while (free_nation_id(*database_) != 0) add_new_nation(*database_);
    // free_nation_id answers 0 when no id is left, which ends the loop above. The count is taken
    // after that, so it shows whether the next OK event adds anything.
    const int32_t count = nations.get_count();
    act(nullptr, NATION_EVENT_ADD_OK);
    EXPECT_EQ(nations.get_count(), count);
    EXPECT_EQ(page()->message, "No nation was added: every nation id from 1 to 999 is taken.");
}

TEST_F(NATION_PAGE_TEST, AStaleLinkSaysTheNationDoesNotExist) {
    PAGE_LINK link;
    link.page_id = NATION_PAGE_ID;
    link.write_int(0);
    // The values are read back in the order written, with the nation second and the tab third.
    // 4321 lies above 999, the highest id a new nation can get.
    link.write_int(4321);
    link.write_int(NATION_TAB_PROFILE);
    link.rewind();
    // Creating the page succeeds even for an unknown nation. The page itself reports the problem,
    // with a status line in place of grid and tabs.
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->nation_id, 4321);
    ASSERT_NE(page()->status_line, nullptr);
    EXPECT_STREQ(page()->status_line->get_text(), "This nation does not exist.");
    EXPECT_EQ(page()->grid, nullptr);
    EXPECT_TRUE(page()->frame->tab_buttons.empty());
}

// A link that names the nation but no tab (or a tab the page has not) opens the nation's profile, without
// an error box.
// The profile's lines: each label whole on its line beside its value, the name with the flag, and the
// active professionals counted without the draft-eligible amateurs.
TEST_F(NATION_PAGE_TEST, TheProfileLinesStandWholeAndCountTheActiveProfessionals) {
    PLAYER* amateur = nullptr;
    // Picks a player who would count as active and then makes him draft-eligible. This guarantees
    // the nation has at least one amateur, so a page that counted amateurs would show a number too
    // high.
    for (int32_t i = 0; i < database_->players.get_count() && amateur == nullptr; ++i) {
        auto* player = database_->players.get_as<PLAYER>(i);
        if (player != nullptr && player->retired == 0 && player->hidden == 0 && player->deleted == 0) amateur = player;
    }
    ASSERT_NE(amateur, nullptr);
    amateur->draft_eligible = 1;
    const int32_t nation_id = amateur->nation_id;
    int32_t active = 0;
    // The expected number is counted here straight from the player list, independently of the
    // page.
    for (int32_t i = 0; i < database_->players.get_count(); ++i) {
        const auto* player = database_->players.get_as<PLAYER>(i);
        if (player != nullptr && player->nation_id == nation_id && player->retired == 0 && player->hidden == 0 &&
            player->draft_eligible == 0 && player->deleted == 0)
            ++active;
    }
    open(nation_id, NATION_TAB_PROFILE);
    ASSERT_NE(page()->grid, nullptr);
    std::vector<std::pair<std::string, std::string>> lines;
    for (const WM_GRID_ROW* row : page()->grid->rows) {
        for (WM_SCREEN_OBJECT* cell : row->cells) {
            // In the grid the cell holds the value and the label is a child of that cell, so each
            // label and value pair is read from parent and child together.
            auto* value = dynamic_cast<WM_SCRIPT*>(cell);
            if (value == nullptr) continue;
            for (WM_SCREEN_OBJECT* child : value->get_children()) {
                auto* label = dynamic_cast<WM_SCRIPT*>(child);
                if (label == nullptr || label->get_text() == nullptr || *label->get_text() == '\0') continue;
                lines.emplace_back(label->get_text(), value->get_text() != nullptr ? value->get_text() : "");
                // The text is measured with the label's own font and sizes; a width exactly equal
                // to the label's still counts as whole.
                const int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz,
                                                      label->font_y_sz, label->get_text());
                EXPECT_LE(needed, label->width) << "\"" << label->get_text() << "\" is cut";
            }
        }
    }
    const NATION* nation = database_->find_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    // The size check is fatal because front() and back() below need a list that is not empty.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.front(), std::make_pair(std::string("Name"), std::string(nation->name.c_str())));
    EXPECT_EQ(lines.back(), std::make_pair(std::string("Number of Active Professional Players"), std::to_string(active)));
}

TEST_F(NATION_PAGE_TEST, ALinkWithoutATabOpensTheProfile) {
    const int32_t nation_id = first().nation_id;
    // Three links: one that ends after the nation, one with tab 0 and one with tab 9. All must
    // land on the profile.
    for (const std::vector<int32_t>& values :
         {std::vector<int32_t>{0, nation_id}, std::vector<int32_t>{0, nation_id, 0}, std::vector<int32_t>{0, nation_id, 9}}) {
        SCOPED_TRACE(values.size());
        // Dialogs left from an earlier round are closed first, so the count of zero below speaks
        // for this link alone.
        wm_close_all_dialogs();
        PAGE_LINK link;
        link.page_id = NATION_PAGE_ID;
        for (const int32_t value : values) link.write_int(value);
        link.rewind();
        ASSERT_TRUE(create_page_from_link(link));
        apply_pages();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->nation_id, nation_id);
        EXPECT_EQ(page()->tab, NATION_TAB_PROFILE);
        EXPECT_EQ(page()->frame->selected_id, NATION_TAB_PROFILE);
        EXPECT_EQ(wm_count_visible_top_level_objects(), 0) << newest_text();
        EXPECT_NE(page()->grid, nullptr);
    }
}

// The manager sends his organisation's scouts abroad from the nation page: a question with the days it
// takes, the assignment on "OK", a refusal while the scout already scouts the nation, and no menu while the
// world keeps no hidden players.
TEST_F(NATION_PAGE_TEST, TheManagerSendsHisScoutsToFindTheNationsUnknownAmateurs) {
    NATION& nation = first();
    const HUMAN_MANAGER& manager = *database_->current_human_manager;
    TEAM* club = database_->get_team(manager.team_id);
    ASSERT_NE(club, nullptr);
    // A club with a parent team belongs to that team's organisation, so the scouting director is
    // taken from the parent's staff; a club without one uses its own.
    const TEAM* organisation = club->parent_team_id > 0 ? database_->get_team(club->parent_team_id) : club;
    COACH* director = database_->get_coach(organisation->staff[TEAM_STAFF_HEAD_SCOUT]);
    ASSERT_NE(director, nullptr);
    // Both switches are set before the page opens, because the menu is put in the bottom row when
    // the page is built.
    database_->world->scouting_system_enabled = 1;
    database_->world->hidden_players_enabled = 1;
    open(nation.nation_id, NATION_TAB_PROFILE);
    WM_MENU* menu = nullptr;
    for (WM_SCREEN_OBJECT* object : page()->frame->bottom_objects)
        if (auto* found = dynamic_cast<WM_MENU*>(object);
            found != nullptr && std::string(found->get_text()) == "Send Scout")
            menu = found;
    ASSERT_NE(menu, nullptr);
    const std::string director_item =
        std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
    ASSERT_NE(menu->popup, nullptr);
    EXPECT_STREQ(menu->popup->get_item(0)->get_text(), director_item.c_str());

    // Clears any task the generated world gave the director, so that he starts idle and the first
    // event leads to the question, not the refusal.
    director->current_task = COACH_TASK();
    // The coach's id travels inside the event number: for a coach with id 12, the event is the
    // base plus 12.
    act(nullptr, NATION_EVENT_SEND_SCOUT + director->id);
    const std::string name = director->get_full_name(false).c_str();
    EXPECT_EQ(newest_text(),
              "Send " + name + " to scout " + nation.name.c_str() + "? This would take 2 day(s).");
    wm_close_all_dialogs();
    // The OK event carries no coach id, so the page has to remember the scout chosen by the event
    // before it.
    act(nullptr, NATION_EVENT_SCOUT_OK);
    EXPECT_EQ(director->current_task.type, SCOUTING_TASK_NATION);
    EXPECT_EQ(director->current_task.data, nation.nation_id);
    // The days left match the 2 days promised in the question.
    EXPECT_EQ(director->current_task.days_left, 2);
    EXPECT_EQ(director->current_task.busy, 1);
    act(nullptr, NATION_EVENT_SEND_SCOUT + director->id);
    EXPECT_EQ(newest_text(), std::string(nation.name.c_str()) + " is already being scouted by " + name + "!");
    wm_close_all_dialogs();

    // Somebody else's coach is not sent.
    COACH stranger;
    // This coach is a local object that never joins the database; only his id reaches the page, as
    // part of the event number.
    stranger.id = database_->coaches.get_count() + 1;
    const int32_t pending = page()->pending_scout_id;
    act(nullptr, NATION_EVENT_SEND_SCOUT + stranger.id);
    // An unchanged pending id shows that the event did not select this coach, so a later OK could
    // not send him.
    EXPECT_EQ(page()->pending_scout_id, pending);

    database_->world->hidden_players_enabled = 0;
    open(nation.nation_id, NATION_TAB_PROFILE);
    EXPECT_TRUE(page()->frame->bottom_objects.empty());
}

TEST_F(NATION_PAGE_TEST, TheWorldPageOpensANationByItsName) {
    ASSERT_NE(new WORLD_PAGE(), nullptr);
    apply_pages();
    auto* world = dynamic_cast<WORLD_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(world, nullptr);
    WM_BUTTON* name = button(world->frame_object(), first().name.c_str());
    ASSERT_NE(name, nullptr);
    wm_system().set_current_area(WM_AREA_MAIN);
    // The callback is called directly, so the test itself makes the page switch that a result of
    // 10 asks for.
    if (name->callback(name, name->user_data, name->value) == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->nation_id, first().nation_id);
    EXPECT_EQ(page()->frame->selected_id, NATION_TAB_PROFILE);
    // The status line appears for a nation that does not exist, so null here confirms that the
    // name led to a real one.
    EXPECT_EQ(page()->status_line, nullptr);
}

}  // namespace nation_page_test
