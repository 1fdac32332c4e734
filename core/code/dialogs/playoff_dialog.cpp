// The custom playoffs dialog: the pairing of the first round from the qualifier flags, the stored matchups,
// and the window with its qualifier grid above and its rounds and first-round slots below.
#include "dialogs/playoff_dialog.h"

#include <algorithm>
#include <cstring>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The dialog now open, or null. The button callback is given a code but no dialog, so it finds its
// dialog here. Confirm and reset clear it, and so does the destructor, so it never outlives the
// dialog it points to.
PLAYOFF_DIALOG* shown_dialog = nullptr;

// Capped one below the number of grid rows, because the qualifier row whose index equals this
// count holds the wild cards. The build, the store and the check boxes all use this count as that
// row's index, so they must keep sharing this function. A sub-league that is not there counts as 0
// divisions.
int32_t division_count(const LEAGUE& league, int32_t s) {
    const SUB_LEAGUE* sub = league.get_sub_league(s);
    return sub != nullptr ? std::min(sub->divisions.get_count(), CUSTOM_GRID_ROWS - 1) : 0;
}

// Seeds, places and wild card ranks are counted from 1, so a used entry has at least one of them
// set. The sub-league and the division are not tested, since 0 is a valid index for both.
bool is_empty(const PLAYOFF_PAIRING_ENTRY& entry) {
    return entry.seed == 0 && entry.place == 0 && entry.wild_card_rank == 0;
}

// The fallback also protects the callers that divide a height by this value when the skin gives no
// row height.
int32_t row_pitch() {
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    return pitch > 0 ? pitch : 20;
}

WM_SCRIPT* label(const char* text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text);
}

// Every list reports to handle_callback with the dialog's pointer and this value, which
// handle_value uses to tell which setting was changed.
WM_LIST_BOX* list(intptr_t dialog, int32_t value, int32_t width) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, std::max(width, 10), std::max(row_pitch() - 3, 9), PLAYOFF_DIALOG::handle_callback, dialog,
                           value);
}

}  // namespace

// A negative sub_league counts all blocks. The count comes from the stored flags alone, not from
// the teams or divisions the league has.
int32_t count_playoff_qualifiers(const LEAGUE_PLAYOFFS& playoffs, int32_t sub_league) {
    int32_t count = 0;
    for (int32_t s = 0; s < CUSTOM_GRID_BLOCKS; ++s) {
        if (sub_league >= 0 && s != sub_league) continue;
        for (const auto& row : playoffs.custom_qualifier_grid[s])
            for (const uint8_t flag : row)
                if (flag != 0) ++count;
    }
    return count;
}

// Turns the qualifier flags into sorted records and fills the slots with indices into them. When
// the count is not a power of two only max_round is set to 0, and the records, slots and table
// keep what they held. Any success replaces the whole pairing, including slots the user had
// rearranged by hand.
void build_playoff_first_round(LEAGUE& league, PLAYOFF_BRACKET& bracket) {
    LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
    const int32_t n = count_playoff_qualifiers(playoffs, -1);
    if (!is_power_of_two(n)) {
        playoffs.max_round = 0;
        return;
    }
    int16_t rounds = 0;
    // Halves until one team is left: 8, 4, 2, 1 makes three rounds.
    for (int32_t left = n; left > 1; left /= 2) ++rounds;
    playoffs.max_round = rounds;
    // The stored table is only emptied here. The new pairing lives in the bracket until
    // store_playoff_matchups writes it on confirm.
    std::memset(playoffs.custom_pairing_table, 0, sizeof playoffs.custom_pairing_table);
    std::fill(bracket.slots.begin(), bracket.slots.end(), static_cast<int16_t>(-1));
    bracket.records.clear();
    const bool seeding = playoffs.round_matchup_mode[0] == 1;
    for (int32_t s = 0; s < CUSTOM_GRID_BLOCKS; ++s) {
        // Restarts for each sub-league, so with seeding each of them has its own seed 1. It runs
        // through the division rows first and the wild card row after them: two flags in the first
        // division, one in the second and one wild card become seeds 1, 2, 3 and 4.
        int16_t counter = 0;
        const int32_t divisions = division_count(league, s);
        for (int32_t d = 0; d < CUSTOM_GRID_ROWS; ++d)
            for (int32_t p = 0; p < CUSTOM_GRID_PLACES; ++p) {
                if (playoffs.custom_qualifier_grid[s][d][p] == 0) continue;
                ++counter;
                PLAYOFF_PAIRING_ENTRY record;
                record.sub_league = static_cast<uint8_t>(s);
                if (seeding) {
                    record.seed = counter;
                } else if (d < divisions) {
                    record.division = static_cast<uint8_t>(d);
                    record.place = static_cast<uint8_t>(p + 1);
                } else {
                    // The wild card row stands just past the last real division, and the record
                    // keeps that index as its division. The rank is set as well, and
                    // playoff_record_label tests it before it would look up a division.
                    record.division = static_cast<uint8_t>(divisions);
                    record.place = 255;
                    record.wild_card_rank = static_cast<uint8_t>(p + 1);
                }
                bracket.records.push_back(record);
            }
    }
    // Seeds in their running order; else each sub-league's division qualifiers by place, then its wild cards.
    const auto order = seeding ? compare_playoff_qualifiers_by_order : compare_playoff_qualifiers;
    // The sort is stable, so records the comparison holds equal stay in the order of the grid. It
    // has to come before the pairing, which works on positions in this list.
    std::stable_sort(bracket.records.begin(), bracket.records.end(),
                     [order](const PLAYOFF_PAIRING_ENTRY& a, const PLAYOFF_PAIRING_ENTRY& b) {
                         return order(&a, &b, 1) < 0;
                     });
    std::vector<std::pair<int32_t, int32_t>> pairs;
    // Pairs the positions from first up to, but not including, end from the outside inwards.
    // Positions 0 to 7 give 0-7, 1-6, 2-5, 3-4, and the swap then makes it 0-7, 3-4, 2-5, 1-6.
    // Four positions give just 0-3 and 1-2, without a swap.
    const auto block = [&pairs](int32_t first, int32_t end) {
        std::vector<std::pair<int32_t, int32_t>> made;
        for (int32_t j = 0; j < (end - first) / 2; ++j) made.emplace_back(first + j, end - 1 - j);
        // The best seed meets the winner of the lower half: for eight, 1-8, 4-5, 3-6, 2-7.
        if (made.size() >= 4) std::swap(made[1], made.back());
        pairs.insert(pairs.end(), made.begin(), made.end());
    };
    // With equal numbers from both sub-leagues each half of the sorted list is paired on its own:
    // 8 records give 0-3, 1-2, 4-7 and 5-6. The split goes by position, so it relies on the sort
    // having grouped the records by sub-league.
    if (league.sub_leagues.get_count() > 1 &&
        count_playoff_qualifiers(playoffs, 0) == count_playoff_qualifiers(playoffs, 1) && n > 2) {
        block(0, n / 2);
        block(n / 2, n);
    } else if (n == 2) {
        // Two qualifiers meet directly. Halves of one record each would give no pair at all, which
        // is why the test above asks for more than two.
        pairs.emplace_back(0, 1);
    } else {
        block(0, n);
    }
    // Match m takes slots 2m and 2m + 1. Slots beyond the last match keep the -1 set above.
    for (size_t m = 0; m < pairs.size() && 2 * m + 1 < bracket.slots.size(); ++m) {
        bracket.slots[2 * m] = static_cast<int16_t>(pairs[m].first);
        bracket.slots[2 * m + 1] = static_cast<int16_t>(pairs[m].second);
    }
}

// Writes the bracket's first round into the league, where slot k becomes side k % 2 of matchup k /
// 2: slot 5 is the second side of matchup 2. The table is emptied first so that nothing of a
// larger earlier field remains.
void store_playoff_matchups(LEAGUE& league, const PLAYOFF_BRACKET& bracket) {
    LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
    std::memset(playoffs.custom_pairing_table, 0, sizeof playoffs.custom_pairing_table);
    const auto count = static_cast<int32_t>(bracket.records.size());
    for (int32_t k = 0; k < count && k < static_cast<int32_t>(bracket.slots.size()); ++k) {
        const int16_t index = bracket.slots[k];
        // An unfilled slot leaves a zero entry, which is_empty recognises when the table is read
        // back.
        if (index < 0 || index >= count) continue;
        playoffs.custom_pairing_table[k / 2][0][k % 2] = bracket.records[index];
    }
    int32_t wild = 0;
    for (int32_t s = 0; s < CUSTOM_GRID_BLOCKS; ++s) {
        const int32_t row = division_count(league, s);
        for (int32_t p = 0; p < CUSTOM_GRID_PLACES; ++p)
            if (playoffs.custom_qualifier_grid[s][row][p] != 0) ++wild;
    }
    // The league keeps one wild card number per sub-league, so the total is averaged and the
    // remainder dropped: 4 flags in two sub-leagues give 2, and 3 give 1. The minimum of 1 avoids
    // a division by zero.
    const int32_t subs = std::max(league.sub_leagues.get_count(), 1);
    playoffs.num_wild_cards = static_cast<int16_t>(wild / subs);
}

// The first of seed, wild card rank and division place that applies decides the form. With the
// abbreviation "X" the results are "X Seed #3", "X WC #1" or, for first place in the division "A
// East", "X A Ea #1". A missing sub-league or division contributes empty text.
std::string playoff_record_label(const LEAGUE& league, const PLAYOFF_PAIRING_ENTRY& record) {
    const SUB_LEAGUE* sub = league.get_sub_league(record.sub_league);
    std::string text = sub != nullptr ? sub->abbr.c_str() : "";
    if (record.seed >= 1) return text + " Seed #" + std::to_string(record.seed);
    if (record.wild_card_rank != 0) return text + " WC #" + std::to_string(record.wild_card_rank);
    const DIVISION* division = sub != nullptr ? sub->get_division(record.division) : nullptr;
    // The added blank ends the last word too, so the loop can shorten it like the others.
    std::string work = std::string(division != nullptr ? division->name.c_str() : "") + " ";
    std::string form = " ";
    // The first two characters of each word, the blank after a one-letter word among them ("A East" gives
    // " A Ea").
    for (size_t space = work.find(' '); space != std::string::npos && space > 0; space = work.find(' ')) {
        form += work.substr(0, 2);
        work.erase(0, space + 1);
    }
    // Usually nothing is left by now. The loop stops at a blank in first position, so an empty
    // name adds a single blank, and after a double blank the rest of the name follows unshortened.
    form += work;
    return text + form + " #" + std::to_string(record.place);
}

// The position of a text in its list is the number kept in round_home_pattern, so reordering or
// inserting texts would change the meaning of stored leagues. For example, 1 in a best of three is
// "1 away, 2 home". Any length other than 3, 5, 7 or 9 gets the single entry.
const std::vector<const char*>& home_away_orders(int32_t best_of) {
    static const std::vector<const char*> one = {"1"};
    static const std::vector<const char*> three = {"3 home, 0 away", "1 away, 2 home", "1 home, 1 away, 1 home"};
    static const std::vector<const char*> five = {"5 home, 0 away", "1 away, 4 home", "2 away, 3 home",
                                                  "2 home, 2 away, 1 home", "1 home, 2 away, 2 home"};
    static const std::vector<const char*> seven = {"7 home, 0 away",         "2 away, 5 home",
                                                   "3 away, 4 home",         "2 home, 3 away, 2 home",
                                                   "1 home, 3 away, 3 home", "3 home, 3 away, 1 home",
                                                   "2 h, 2 a, 1 h, 1 a, 1 h"};
    static const std::vector<const char*> nine = {"9 home, 0 away",         "2 away, 7 home",
                                                  "4 away, 5 home",         "3 home, 4 away, 2 home",
                                                  "4 home, 4 away, 1 home", "2 h, 3 a, 2 h, 1 a, 1 h",
                                                  "2 h, 2 a, 2 h, 2 a, 1 h"};
    switch (best_of) {
    case 3: return three;
    case 5: return five;
    case 7: return seven;
    case 9: return nine;
    default: return one;
    }
}

// --- The window ----------------------------------------------------------------------------------------

PLAYOFF_DIALOG::PLAYOFF_DIALOG(LEAGUE& edited, DATABASE* db)
    : DIALOG_BASE(skin_holder(), -1, -1, 800, 724, "Customize Playoffs", BUTTON_CHOICE{"Reset & Cancel", RESET, 0, BUTTON_CANCEL},
                  BUTTON_CHOICE{"Confirm", CONFIRM, 0, BUTTON_ACKNOWLEDGE}, button_callback),
      league(&edited),
      database(db) {
    if (!create_qualifier_page()) error_msgbox("PLAYOFF_DIALOG::PLAYOFF_DIALOG - unable to setup");
    // The page's result doubles as the condition for Confirm, which can be pressed only while the
    // number of qualifiers is a power of two.
    set_button_enabled(create_bracket_page(), BUTTON_ACKNOWLEDGE);
}

PLAYOFF_DIALOG::~PLAYOFF_DIALOG() {
    // The comparison matters when another dialog has already been entered here: the end of the old
    // one must not clear the pointer to the new one.
    if (shown_dialog == this) shown_dialog = nullptr;
}

// Builds the check boxes in the upper third from the stored flags, replacing an earlier grid.
// Since the boxes are set from the flags, a rebuild also takes back a tick that was refused. Fails
// only without a content area.
bool PLAYOFF_DIALOG::create_qualifier_page() {
    WM_MANAGER* area = get_content_area();
    if (area == nullptr) return false;
    if (qualifier_grid != nullptr) remove_child(qualifier_grid, true);
    const int32_t w = area->width;
    const int32_t h = area->height / 3;
    static const int16_t four[4] = {1, 1, 1, 1};
    qualifier_grid = add_framed_grid_with_rows(this, 0, 0, w - 1, std::max(h - 1, 10), 4, four,
                                               std::max(h / row_pitch(), 1), get_style_set("GRID_BLUE_FILL_LINES"),
                                               get_style_set("TABLE_SCROLLBAR"));
    WM_GRID& grid = *qualifier_grid;
    grid.set_row_layout(1, nullptr);
    grid.add_label_row(0, "Please select the teams which quality for the playoffs:", get_style_set("GRID_TITLE_LEFT"));
    const auto self = reinterpret_cast<intptr_t>(this);
    // Cells by (row, column): each sub-league takes two columns, its divisions stand in pairs.
    std::vector<std::vector<WM_SCREEN_OBJECT*>> cells;
    // Cells are collected before the grid is filled because the columns grow separately and to
    // different lengths, while the grid is filled row by row. A row has four places, which is two
    // sub-leagues of two columns.
    const auto put = [&cells](size_t row, size_t column, WM_SCREEN_OBJECT* object) {
        if (cells.size() <= row) cells.resize(row + 1, std::vector<WM_SCREEN_OBJECT*>(4, nullptr));
        cells[row][column] = object;
    };
    const LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
    for (int32_t s = 0; s < std::min(league->sub_leagues.get_count(), CUSTOM_GRID_BLOCKS); ++s) {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        put(0, 2 * s, label(sub->name.c_str(), "GRID_TITLE_LEFT"));
        size_t row = 1;
        const int32_t divisions = division_count(*league, s);
        // Two divisions stand side by side: with three, the first two share a band and the third
        // stands below on the left.
        for (int32_t d = 0; d < divisions; d += 2) {
            size_t tallest = 0;
            for (int32_t side = 0; side < 2 && d + side < divisions; ++side) {
                const DIVISION* division = sub->get_division(d + side);
                put(row, 2 * s + side, label(division->name.c_str()));
                const int32_t teams = std::min(division->get_team_count(), CUSTOM_GRID_PLACES);
                for (int32_t p = 0; p < teams; ++p) {
                    // The code packs place, row and sub-league into decimal digits: third place (p
                    // = 2) in division 1 of sub-league 1 is QUALIFIER + 20110. handle_value takes
                    // it apart again, so both must change together, and the row must stay below
                    // 100 and the sub-league below 10.
                    auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0,
                                                 get_ordinal_string(p + 1).c_str(), QUALIFIER + 10000 * p + 100 * (d + side) + 10 * s);
                    box->set_checked(playoffs.custom_qualifier_grid[s][d + side][p] != 0);
                    put(row + 1 + p, 2 * s + side, box);
                }
                // The next pair starts below the longer of the two. The extra row is the
                // division's name, so 5 and 4 teams move it down by 6 rows.
                tallest = std::max(tallest, static_cast<size_t>(teams + 1));
            }
            row += tallest;
        }
        // One team per division is taken off as its winner: 15 teams in 3 divisions leave 12 wild
        // card places, shown as far as the grid has places.
        const int32_t wild = league->get_team_count(s) - divisions;
        if (wild != 0) put(row++, 2 * s, label("Wildcards"));
        for (int32_t p = 0; p < std::min(wild, CUSTOM_GRID_PLACES); ++p) {
            auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0,
                                         get_ordinal_string(p + 1).c_str(), QUALIFIER + 10000 * p + 100 * divisions + 10 * s);
            box->set_checked(playoffs.custom_qualifier_grid[s][divisions][p] != 0);
            put(row++, 2 * s, box);
        }
    }
    for (size_t r = 0; r < cells.size(); ++r) {
        grid.set_row_layout(4, four);
        bool any = false;
        for (int32_t c = 0; c < 4; ++c)
            if (cells[r][c] != nullptr && grid.set_cell(c, static_cast<int32_t>(r) + 1, cells[r][c]) != nullptr) any = true;
        // A row without any cell is still added, so that row r + 1 of the grid goes on matching
        // cells[r] below the title in row 0.
        if (!any) grid.add_empty_row(static_cast<int32_t>(r) + 1);
    }
    add_child(qualifier_grid, true);
    return true;
}

// Builds the lower part from the league's settings and the bracket, replacing an earlier grid.
// Returns true only when the number of qualifiers is a power of two; otherwise just the count and
// a notice are shown.
bool PLAYOFF_DIALOG::create_bracket_page() {
    WM_MANAGER* area = get_content_area();
    if (area == nullptr) return false;
    if (bracket_grid != nullptr) remove_child(bracket_grid, true);
    const int32_t w = area->width;
    const int32_t top = area->height / 3 + 4;
    const int32_t h = std::max(area->height - top, 20);
    static const int16_t equal[2] = {1, 1};
    bracket_grid = add_framed_grid_with_rows(this, 0, top, w - 1, top + h - 1, 2, equal, std::max(h / row_pitch(), 1),
                                             get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    WM_GRID& grid = *bracket_grid;
    int32_t row = 0;
    const auto line = [&grid, &row](const std::string& text) {
        grid.set_row_layout(1, nullptr);
        grid.add_label_row(row++, text.c_str(), get_style_set("GRID_ENTRY_LEFT"));
    };
    const auto pair = [&grid, &row](WM_SCREEN_OBJECT* a, WM_SCREEN_OBJECT* b) {
        grid.set_row_layout(2, equal);
        grid.set_cell(0, row, a);
        grid.set_cell(1, row, b);
        ++row;
    };
    LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
    const int32_t n = count_playoff_qualifiers(playoffs, -1);
    line(std::to_string(n) + " Teams qualify for the playoffs.");
    const bool power = is_power_of_two(n);
    if (!power) {
        line("The number of qualified teams has to be a power of two (i.e. 4, 8, 16,...)!");
    } else {
        // No records means that nothing has been paired in this dialog yet, so the matchups stored
        // in the league are taken over. Each entry gets the next slot and the record index of the
        // same number. Empty entries are skipped, and later ones move up.
        if (bracket.records.empty()) {
            for (int32_t m = 0; m < n / 2; ++m)
                for (int32_t side = 0; side < 2; ++side) {
                    const PLAYOFF_PAIRING_ENTRY& entry = playoffs.custom_pairing_table[m][0][side];
                    if (is_empty(entry)) continue;
                    bracket.slots[bracket.records.size()] = static_cast<int16_t>(bracket.records.size());
                    bracket.records.push_back(entry);
                }
        }
        const auto self = reinterpret_cast<intptr_t>(this);
        const int32_t half = w / 2 - 8;
        WM_LIST_BOX* mode = list(self, MATCHUP_MODE, half);
        mode->add_item("Position", 0, false);
        mode->add_item("Seeding", 1, false);
        mode->select_value(playoffs.round_matchup_mode[0], true);
        pair(label("First round matchups determined by:"), mode);
        // One column per round, each followed by a narrow column for the lines that join a pair of boxes to
        // the box of the next round they feed.
        const int32_t rounds = std::min<int32_t>(playoffs.max_round, PLAYOFF_ROUND_COUNT);
        // Without rounds only the lines above are shown. This also keeps the width calculation
        // below from dividing by zero.
        if (rounds > 0) {
            const int32_t columns = 2 * rounds;
            std::vector<int16_t> weights(static_cast<size_t>(columns));
            for (int32_t c = 0; c < columns; ++c) weights[static_cast<size_t>(c)] = c % 2 == 0 ? 4 : 1;
            // A box column has four fifths of a round's width, less 8 for a margin: a width of 750
            // with 3 rounds gives 3000 / 15 - 8 = 192.
            const int32_t box_width = std::max(w * 4 / (5 * rounds) - 8, 20);
            // Adds one grid row. The first entries, one per round, go to the even columns. A list
            // twice as long also fills the narrow odd columns: with 3 rounds, column 3 takes entry
            // 4. The name, length and order rows pass the short list.
            const auto round_row = [&](const std::vector<WM_SCREEN_OBJECT*>& boxes) {
                grid.set_row_layout(columns, weights.data());
                bool any = false;
                for (int32_t c = 0; c < columns; ++c) {
                    WM_SCREEN_OBJECT* cell = c % 2 == 0 ? boxes[static_cast<size_t>(c / 2)] : nullptr;
                    if (c % 2 == 1 && boxes.size() > static_cast<size_t>(rounds)) cell = boxes[static_cast<size_t>(rounds + c / 2)];
                    if (cell == nullptr) continue;
                    // A widget the grid did not take has no other owner, so it is deleted here.
                    if (grid.set_cell(c, row, cell) == nullptr) {
                        delete cell;
                    } else {
                        any = true;
                    }
                }
                if (!any) grid.add_empty_row(row);
                ++row;
            };
            std::vector<WM_SCREEN_OBJECT*> names, lengths, orders;
            for (int32_t r = 0; r < rounds; ++r) {
                auto* name = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, box_width, 50,
                                              playoffs.round_names[r].c_str(), ROUND_NAME + r);
                name->notify_changes = 1;
                names.push_back(name);
                WM_LIST_BOX* length = list(self, BEST_OF + r, box_width);
                const char* lengths_shown[] = {"Best Of One", "Best Of Three", "Best Of Five", "Best Of Seven", "Best Of Nine"};
                // The values are 1, 3, 5, 7 and 9, the number of games itself, which is stored in
                // best_of and chooses the texts in home_away_orders.
                for (int32_t i = 0; i < 5; ++i) length->add_item(lengths_shown[i], 2 * i + 1, false);
                length->select_value(playoffs.best_of[r], true);
                lengths.push_back(length);
                WM_LIST_BOX* order = list(self, HOME_AWAY + r, box_width);
                const std::vector<const char*>& shown_orders = home_away_orders(playoffs.best_of[r]);
                for (size_t i = 0; i < shown_orders.size(); ++i) order->add_item(shown_orders[i], static_cast<intptr_t>(i), false);
                order->select_value(playoffs.round_home_pattern[r], true);
                orders.push_back(order);
            }
            round_row(names);
            round_row(lengths);
            round_row(orders);
            // The bracket: box k of the first round on line 2k, box j of round r on the line between the two
            // boxes that feed it (2^(r+1) j + 2^r - 1); later rounds' boxes stay empty until they are played.
            const int32_t lines = 2 * n - 1;
            for (int32_t line_index = 0; line_index < lines; ++line_index) {
                std::vector<WM_SCREEN_OBJECT*> cells(static_cast<size_t>(2 * rounds), nullptr);
                for (int32_t r = 0; r < rounds; ++r) {
                    const int32_t step = 1 << (r + 1);
                    const int32_t first = (1 << r) - 1;
                    if (line_index < first || (line_index - first) % step != 0) continue;
                    const int32_t j = (line_index - first) / step;
                    if (r == 0) {
                        const int32_t k = j;
                        if (k >= static_cast<int32_t>(bracket.slots.size())) continue;
                        // The items are numbered by record index, the same number the slots hold,
                        // so the choice can be stored without translation.
                        WM_LIST_BOX* box = list(self, SLOT + k, box_width);
                        for (size_t i = 0; i < bracket.records.size(); ++i)
                            box->add_item(playoff_record_label(*league, bracket.records[i]).c_str(), static_cast<intptr_t>(i),
                                          false);
                        box->select_value(bracket.slots[k], true);
                        cells[static_cast<size_t>(r)] = box;
                    } else {
                        WM_LIST_BOX* box = list(self, -1, box_width);
                        box->set_enabled(false);
                        cells[static_cast<size_t>(r)] = box;
                    }
                    // The line from this box towards the box it feeds.
                    if (r + 1 < rounds)
                        cells[static_cast<size_t>(rounds + r)] = create_blue_background_script("", 0, 0, 10, 2);
                }
                round_row(cells);
            }
        }
    }
    add_child(bracket_grid, true);
    return power;
}

// Carries out the rebuilds that handle_value asked for. That method runs inside the callback of a
// widget on the very grid to be replaced, so it only sets flags, and the exchange waits until this
// call. Each flag is cleared before its page is built.
int32_t PLAYOFF_DIALOG::monitor() {
    if (rebuild_qualifiers) {
        rebuild_qualifiers = false;
        create_qualifier_page();
    }
    if (rebuild_bracket) {
        rebuild_bracket = false;
        set_button_enabled(create_bracket_page(), BUTTON_ACKNOWLEDGE);
    }
    // F1: the help of the screen the dialog stands over.
    if (input_state.last_key == VK_F1) {
        // The key is used up even when the main area shows no page with help, so it is not handled
        // a second time.
        input_state.last_key = -1;
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            open_help_for_page(page, page->page_id, page->help_tab());
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// With no dialog registered the answer is 4, the same result confirm and reset give.
int32_t PLAYOFF_DIALOG::button_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (shown_dialog == nullptr) return 4;
    return shown_dialog->handle_value(widget, static_cast<int32_t>(code));
}

int32_t PLAYOFF_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value) {
    auto* self = reinterpret_cast<PLAYOFF_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("PLAYOFF_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_value(widget, static_cast<int32_t>(value));
}

// Sorts the change by the range its code falls in. Most settings go straight into the league, but
// a rearranged first round stays in the bracket until confirm. Returns 4 after confirm or reset
// and 0 otherwise.
int32_t PLAYOFF_DIALOG::handle_value(WM_SCREEN_OBJECT* widget, int32_t value) {
    LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
    auto* chosen = dynamic_cast<WM_LIST_BOX*>(widget);
    const int32_t picked = chosen != nullptr ? static_cast<int32_t>(chosen->selected_value) : 0;
    if (value == CONFIRM) {
        store_playoff_matchups(*league, bracket);
        if (shown_dialog == this) shown_dialog = nullptr;
        return 4;
    }
    if (value == RESET) {
        league->reset_custom_playoffs();
        wm_refresh_all_areas();
        if (shown_dialog == this) shown_dialog = nullptr;
        return 4;
    }
    if (value == MATCHUP_MODE) {
        playoffs.round_matchup_mode[0] = static_cast<int16_t>(picked);
        // The records themselves differ between the two modes, seeds in one and places in the
        // other, so the first round is paired anew and slots changed by hand are lost.
        build_playoff_first_round(*league, bracket);
        rebuild_bracket = true;
    } else if (value >= ROUND_NAME && value < ROUND_NAME + PLAYOFF_ROUND_COUNT) {
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget)) playoffs.round_names[value - ROUND_NAME].assign(field->get_text());
    } else if (value >= QUALIFIER && value < BEST_OF) {
        // Reverses the packing of create_qualifier_page: 20110 gives p = 2, d = 1 and s = 1. The
        // ranges are checked before the grid is touched.
        const int32_t a = value - QUALIFIER;
        const int32_t p = a / 10000;
        const int32_t d = (a % 10000) / 100;
        const int32_t s = ((a % 10000) % 100) / 10;
        auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
        if (box == nullptr || s >= CUSTOM_GRID_BLOCKS || d >= CUSTOM_GRID_ROWS || p >= CUSTOM_GRID_PLACES) return 0;
        uint8_t& flag = playoffs.custom_qualifier_grid[s][d][p];
        if (box->is_checked()) {
            // The flag is not set yet, so the count excludes this box: with 30 teams the 30th tick
            // is accepted and the 31st is not. The limit can be reached because the division boxes
            // and wild card boxes together may outnumber the teams. After a refusal the rebuilt
            // grid shows the box unticked again.
            if (count_playoff_qualifiers(playoffs, -1) < league->get_team_count(-1)) {
                flag = 1;
                build_playoff_first_round(*league, bracket);
                rebuild_bracket = true;
            } else {
                rebuild_qualifiers = rebuild_bracket = true;
            }
        } else {
            flag = 0;
            build_playoff_first_round(*league, bracket);
            rebuild_bracket = true;
        }
    } else if (value >= BEST_OF && value < BEST_OF + PLAYOFF_ROUND_COUNT) {
        playoffs.best_of[value - BEST_OF] = static_cast<int16_t>(picked);
        // An order number belongs to one series length: 6 exists for a best of seven but not for a
        // best of three. Order 0 exists for every length. The rebuild then offers the texts of the
        // new length.
        playoffs.round_home_pattern[value - BEST_OF] = 0;
        rebuild_bracket = true;
    } else if (value >= HOME_AWAY && value < HOME_AWAY + PLAYOFF_ROUND_COUNT) {
        playoffs.round_home_pattern[value - HOME_AWAY] = static_cast<int16_t>(picked);
    } else if (value >= SLOT && value < SLOT + 1024) {
        // Choosing a record swaps it with the one in this slot, so that each stays in the bracket
        // once. With slots 0, 3, 1, 2, choosing 2 in the first gives 2, 3, 1, 0. The other slot
        // must be changed first, or the loop would also find the new value in slot k and overwrite
        // it.
        const int32_t k = value - SLOT;
        const int16_t old = bracket.slots[k];
        const int32_t n = count_playoff_qualifiers(playoffs, -1);
        for (int32_t i = 0; i < n && i < 1024; ++i)
            if (bracket.slots[i] == picked) bracket.slots[i] = old;
        bracket.slots[k] = static_cast<int16_t>(picked);
        rebuild_bracket = true;
    }
    return 0;
}

// Null while no dialog is open.
PLAYOFF_DIALOG* open_playoff_dialog_of_page() { return shown_dialog; }

PLAYOFF_DIALOG* open_playoff_dialog(LEAGUE& league, DATABASE* database) {
    if (shown_dialog != nullptr) {
        // One dialog of the kind: the buttons always act on the dialog they belong to.
        PLAYOFF_DIALOG* old = shown_dialog;
        // Cleared before the close, so that button callbacks arriving meanwhile no longer reach
        // the old dialog.
        shown_dialog = nullptr;
        old->close(true);
    }
    auto* dialog = new PLAYOFF_DIALOG(league, database);
    // Registered before it is shown, since its buttons can reach it only through this pointer.
    shown_dialog = dialog;
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}
