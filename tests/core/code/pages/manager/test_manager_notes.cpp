// Tests of the manager notes tab on a generated world: creating, selecting and deleting notes, the reminder's
// days typed into their field, a note from the player's menu, the daily countdown, and the notes kept
// through a save and a load.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "model/player/player.h"
#include "framework/dialog_base.h"
#include "framework/text_box.h"
#include "framework/window_ui_services.h"
#include "image_pixels.h"
#include "manager_home_fixture.h"
#include "model/staff/human_manager_note.h"
#include "mytools/pending_notice.h"
#include "pages/manager/manager_news_page.h"
#include "mytools/date_texts.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_screen_object.h"
#include "wm_script.h"
#include "wm_style_set.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"

namespace manager_home_test {
namespace {

class ManagerNotes : public MANAGER_HOME_TEST {
protected:
    void SetUp() override {
        MANAGER_HOME_TEST::SetUp();
        ptrarray_delete_all<MANAGER_NOTE>(manager()->notes);
        open_notes(0);
    }
    void open_notes(int32_t note) {
        ASSERT_TRUE(open_page(MANAGER_NEWS_PAGE_ID, 2, note));
        apply_pages();
        ASSERT_NE(news(), nullptr);
    }
    static MANAGER_NEWS_PAGE* news() {
        return dynamic_cast<MANAGER_NEWS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    MANAGER_NOTE* note(int32_t index) { return manager()->notes.get_as<MANAGER_NOTE>(index); }
    void create_note() {
        WM_BUTTON* create = button(news()->panel, "Create Note");
        ASSERT_NE(create, nullptr);
        click(*create);
        frame(2);
    }
    WM_TEXT_EDIT* days_field() {
        for (const WM_GRID_ROW* row : news()->note_grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(cell); field != nullptr && field->value == NOTES_EVENT_REMIND_DAYS)
                    return field;
        return nullptr;
    }
    // Types the text into the days field and presses Return.
    void type_days(const std::string& text) {
        WM_TEXT_EDIT* field = days_field();
        ASSERT_NE(field, nullptr);
        field->set_text("");
        click(*field);
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        harness.window().tap_key(VK_RETURN);
        frame(3);
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
};

TEST_F(ManagerNotes, CreateSelectAndDelete) {
    EXPECT_TRUE(any_text(rows_of(news()->note_grid), "Please select a note from the list on the left..."));
    for (int32_t i = 0; i < 3; ++i) create_note();
    ASSERT_EQ(manager()->notes.get_count(), 3);
    note(2)->title = "Note 4";
    create_note();
    ASSERT_EQ(manager()->notes.get_count(), 4);
    EXPECT_STREQ(note(3)->title.c_str(), "Note 4");
    EXPECT_STREQ(note(3)->text.c_str(), "Please enter text here...");
    EXPECT_TRUE(note(3)->date.is_same_day(world().current_date));
    EXPECT_EQ(news()->note_index, 3);
    // Another note chosen from the list, then the newest deleted: the one before it is selected.
    WM_BUTTON* first = button(news()->panel, "Note 1");
    ASSERT_NE(first, nullptr);
    click(*first);
    frame(2);
    EXPECT_EQ(news()->note_index, 0);
    open_notes(3);
    WM_BUTTON* remove = button(news()->panel, "Delete Note");
    ASSERT_NE(remove, nullptr);
    click(*remove);
    frame(2);
    EXPECT_EQ(manager()->notes.get_count(), 3);
    EXPECT_EQ(news()->note_index, 2);
}

// The note's date is a date selector over its year and the next; a choice there is the note's date at once.
// A tab of the page opens on the first note.
TEST_F(ManagerNotes, DateSelectorSetsTheDateAndATabOpensOnTheFirstNote) {
    create_note();
    create_note();
    ASSERT_EQ(news()->note_index, 1);
    DATE_SELECTOR* selector = nullptr;
    for (const WM_GRID_ROW* row : news()->note_grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* found = dynamic_cast<DATE_SELECTOR*>(cell)) selector = found;
    ASSERT_NE(selector, nullptr);
    const int32_t year = note(1)->date.year;
    EXPECT_EQ(selector->first_year, year);
    EXPECT_EQ(selector->last_year, year + 1);
    EXPECT_TRUE(selector->get_date().is_same_day(note(1)->date));
    selector->get_year_list()->select_value(year + 1, false);
    frame(2);
    EXPECT_EQ(note(1)->date.year, year + 1);
    EXPECT_EQ(note(0)->date.year, year);
    open_notes(1);
    const std::string shown = date_to_string(note(1)->date, 2).c_str();
    const std::vector<std::string> rows = rows_of(news()->notes_grid);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
        return row.size() > shown.size() && row.compare(row.size() - shown.size(), shown.size(), shown) == 0;
    })) << "the list shows the chosen date";

    for (const int32_t tab : {1, 2}) {
        news()->panel->selected_id = tab;
        EXPECT_EQ(news()->handle(news()->panel, 0, 0), 10);
        apply_pages();
        ASSERT_NE(news(), nullptr);
        EXPECT_EQ(news()->tab_item_id, tab);
        EXPECT_EQ(news()->note_index, 0) << tab;
    }
}

// The notes of the club's day to day (CTest label club).
class ClubManagerNotes : public ManagerNotes {};

// The selected note stands out from the others and its subject and date are readable: dark ink on the
// highlight's band, not white on the white grid.
TEST_F(ClubManagerNotes, TheSelectedNoteIsDrawnReadableOnItsHighlight) {
    for (int32_t i = 0; i < 2; ++i) create_note();
    open_notes(1);
    frame(2);
    const IMAGE& screen = wm_target();
    int32_t checked = 0;
    for (const WM_GRID_ROW* row : news()->notes_grid->rows) {
        // The selected note's row: its subject is a label (the others' are buttons).
        bool selected_row = false;
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(cell); label != nullptr && label->get_text() != nullptr)
                selected_row = selected_row || std::string(label->get_text()) == "Note 2";
        if (!selected_row) continue;
        for (WM_SCREEN_OBJECT* cell : row->cells) {
            auto* label = dynamic_cast<WM_SCRIPT*>(cell);
            if (label == nullptr || label->get_text() == nullptr || *label->get_text() == 0) continue;
            SCOPED_TRACE(label->get_text());
            ++checked;
            // Ink darker than half and a band that is not the grid's white, both inside the label.
            int32_t ink = 0, band = 0;
            for (int32_t y = label->y; y < label->y + label->height; ++y) {
                for (int32_t x = label->x; x < label->x + label->width; ++x) {
                    const uint32_t c = test_support::pixel_at(screen, x, y);
                    const int32_t light = static_cast<int32_t>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
                    if (light < 3 * 128) ++ink;
                    if ((c & 0xFFFFFFu) != 0xFFFFFFu && light > 3 * 200) ++band;
                }
            }
            EXPECT_GT(ink, 10) << "the text is drawn dark";
            EXPECT_GT(band, label->width * label->height / 2) << "on a band of its own";
        }
    }
    EXPECT_EQ(checked, 2) << "the selected note's subject and date are labels";
}

// The list's columns: the reminder icon 24 pixels, the date 80, the subject the rest; the selected note's
// labels 100 pixels.
TEST_F(ManagerNotes, TheColumnsHaveTheirWidths) {
    create_note();
    const auto width = [](const WM_GRID_ROW& row, size_t column) {
        return row.x_end_scrolled[column] - row.x_start_scrolled[column] + 1;
    };
    ASSERT_GE(news()->notes_grid->rows.size(), 3u);
    const WM_GRID_ROW& entry = *news()->notes_grid->rows[2];
    ASSERT_EQ(entry.column_count, 3);
    EXPECT_EQ(width(entry, 0), 24);
    EXPECT_EQ(width(entry, 2), 80);
    EXPECT_GT(width(entry, 1), 80);
    // The date and the labels show whole.
    const std::string date = date_to_string(note(0)->date, 2).c_str();
    EXPECT_LE(get_style_text_width(get_style_set("GRID_ENTRY_LEFT_LIGHT"), date.c_str(), wm_target()), 80);
    for (const char* label : {"Subject", "Date"})
        EXPECT_LE(get_style_text_width(get_style_set("GRID_ENTRY_LEFT"), label, wm_target()), 100) << label;
    ASSERT_GE(news()->note_grid->rows.size(), 2u);
    const WM_GRID_ROW& subject = *news()->note_grid->rows[1];
    ASSERT_EQ(subject.column_count, 2);
    EXPECT_EQ(width(subject, 0), 100);
}

TEST_F(ManagerNotes, RemindDaysAreReadAsADecimalNumber) {
    create_note();
    ASSERT_EQ(manager()->notes.get_count(), 1);
    // The field takes days while the reminder is enabled.
    note(0)->reminder_active = 1;
    open_notes(0);
    // Text that starts with no number is 0; a negative count is kept; both leave nothing to fall due.
    const struct {
        const char* typed;
        int32_t days;
    } cases[] = {{"abc", 0}, {"-3", -3}, {"4x", 4}, {"99999999999", INT32_MAX}, {"2", 2}, {"0", 0}};
    for (const auto& c : cases) {
        type_days(c.typed);
        EXPECT_EQ(note(0)->repeat_days, c.days) << c.typed;
        EXPECT_EQ(note(0)->days_left, c.days) << c.typed;
        EXPECT_EQ(newest_message(), "") << c.typed;
    }
    type_days("-3");
    manager()->count_down_reminders();
    EXPECT_EQ(note(0)->days_left, -3);
}

// A note made from the player's action menu is about him: his name with its nickname, his id, and the notes
// tab opens on it.
TEST_F(ManagerNotes, ANoteFromThePlayersMenuNamesHimWithHisNickname) {
    PLAYER* player = nullptr;
    for (int32_t i = 0; i < database().active_players.get_count() && player == nullptr; ++i)
        player = database().active_players.get_as<PLAYER>(i);
    ASSERT_NE(player, nullptr);
    player->set_nick_name("Ace");
    const PLAYER_ACTION_BASE base(player->id, player->team_id, 0);
    EXPECT_EQ(handle_player_action(base, 5), 10);
    apply_pages();
    ASSERT_EQ(manager()->notes.get_count(), 1);
    EXPECT_EQ(std::string(note(0)->title.c_str()), std::string("Note about ") + player->get_full_name(true).c_str());
    EXPECT_NE(std::string(note(0)->title.c_str()).find("'Ace'"), std::string::npos);
    EXPECT_EQ(note(0)->player_id, player->id);
    ASSERT_NE(news(), nullptr);
    EXPECT_EQ(news()->note_index, 0);
    EXPECT_NE(button(news()->panel, "Visit Profile of " + std::string(player->get_full_name(true).c_str())), nullptr);
}

TEST_F(ManagerNotes, RecurringReminderFallsDueEveryDayAndSurvivesSaveAndLoad) {
    create_note();
    EXPECT_EQ(parse_remind_days(" 12 "), 12);
    note(0)->reminder_active = 1;
    note(0)->repeat_days = 1;
    note(0)->reminder_repeats = 1;
    note(0)->days_left = 1;
    for (int32_t day = 0; day < 3; ++day) {
        manager()->count_down_reminders();
        EXPECT_EQ(note(0)->days_left, 1) << day;
    }
    note(0)->repeat_days = 5;
    note(0)->days_left = 4;
    const int32_t id = manager()->id;
    ASSERT_TRUE(database().save_database(false));
    DATABASE loaded("Home.lg");
    DATABASE* saved = gs_game_database;
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    HUMAN_MANAGER* again = loaded.get_human_manager(id);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->notes.get_count(), 1);
    const auto* kept = again->notes.get_as<MANAGER_NOTE>(0);
    EXPECT_STREQ(kept->title.c_str(), "Note 1");
    EXPECT_EQ(kept->days_left, 4);
    EXPECT_EQ(kept->repeat_days, 5);
    EXPECT_EQ(kept->reminder_repeats, 1);
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = saved;
}

TEST_F(ManagerNotes, TwoNotesDueOnOneDayAreShownOneAfterTheOther) {
    create_note();
    create_note();
    ASSERT_EQ(manager()->notes.get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        note(i)->reminder_active = 1;
        note(i)->repeat_days = 1;
        note(i)->days_left = 1;
    }
    note(1)->reminder_repeats = 1;
    // The first note due is shown, and it stops the play until it is seen; then the second is shown.
    clear_pending_notice();
    attention_notice() = ATTENTION_NOTICE{};
    install_ui_services(&window_ui_services());
    manager()->count_down_reminders();
    EXPECT_TRUE(attention_notice().flag);
    EXPECT_EQ(attention_notice().text, "Reminder: Note 1");
    EXPECT_TRUE(is_notice_pending());
    // Its box seen (the page's monitor clears the notice as it opens the box).
    attention_notice() = ATTENTION_NOTICE{};
    clear_pending_notice();
    EXPECT_TRUE(is_notice_pending());
    EXPECT_TRUE(attention_notice().flag);
    EXPECT_EQ(attention_notice().text, "Reminder: Note 2");
    install_ui_services(&ui_);
    attention_notice() = ATTENTION_NOTICE{};
    clear_pending_notice();
    EXPECT_FALSE(is_notice_pending());
    // Both counters ran down; the recurring one starts again.
    EXPECT_EQ(note(0)->days_left, 0);
    EXPECT_EQ(note(1)->days_left, 1);
    attention_notice() = ATTENTION_NOTICE{};
}

}  // namespace
}  // namespace manager_home_test
