// The condition rows of the player and coach filter dialogs: one row of controls per condition, the value
// control chosen by the attribute and its operator, and the lists of choices that stand in for typed values.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "dialogs/filter_dialogs.h"
#include "framework/grid_rows.h"
#include "framework/wexo_style_sets.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/display_units.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_text_edit.h"

namespace {

// Builds the grid rows in which filter conditions are edited. create_condition_controls copies
// each condition out of the filter, builds its check box, join, attribute and operator controls,
// and passes the copy to build_value_controls, which may fill in default values before the copy is
// stored back. uses_value_list decides between a list of choices and a typed value. value_choices
// supplies those choices both for building a box and for chosen_value, which reads a selection
// back by its position, so both must see the same list in the same order.
constexpr int32_t TEXT_EDIT_LENGTH = 255;
constexpr int32_t NUMBER_EDIT_LENGTH = 8;
// These ids are compared with the id of a condition, which comes from the attributes table, so
// they have to agree with that table.
constexpr int32_t PLAYER_NATIONALITY = 9;
constexpr int32_t PLAYER_HEIGHT = 10;
constexpr int32_t PLAYER_WEIGHT = 11;
constexpr int32_t COACH_POSITION = 1001;
constexpr int32_t COACH_NATIONALITY = 1011;

// Falls back to 22 pixels when the skin gives no positive height. Controls use row_height() - 1 as
// their bottom edge, so 22 means 0 to 21.
int32_t row_height() { return sc_dialog_default_control_height > 0 ? sc_dialog_default_control_height : 22; }

WM_LIST_BOX* make_list_box(const WM_STYLE_SET& item, const WM_STYLE_SET& alternate,
                           const WM_STYLE_SET& readout, intptr_t dialog, intptr_t value) {
    return new WM_LIST_BOX(item, ss_dialog_list_box_popup, readout, &alternate, 0, 0, 99, row_height() - 1,
                           FILTER_DIALOG::handle_callback, dialog, value);
}

WM_TEXT_EDIT* make_edit(const WM_STYLE_SET& style, intptr_t dialog, int32_t max_length, const char* text,
                        intptr_t value) {
    auto* edit =
        new WM_TEXT_EDIT(style, dialog, FILTER_DIALOG::handle_callback, 0, 0, 100, max_length, text, value);
    // Every change of the text is reported, not only Return.
    edit->notify_changes = 1;
    return edit;
}

}  // namespace

// The operator matters only for nationality: "is" and "is not" pick from the nations, while other
// operators take typed text. Height and weight are named here because their choices depend on the
// display unit and do not come from player_filter_choices.
bool FILTER_DIALOG::uses_value_list(int32_t id, uint8_t type) const {
    if (id == (coach ? COACH_NATIONALITY : PLAYER_NATIONALITY))
        return type == FILTER_OPERATOR_IS || type == FILTER_OPERATOR_IS_NOT;
    if (coach) return id == COACH_POSITION;
    return id == PLAYER_HEIGHT || id == PLAYER_WEIGHT || !player_filter_choices(id).empty();
}

// Fills choices anew. The result is false only when the height or weight list cannot be made; with
// no world, or for a coach attribute without a list, it is true with an empty list. The pictures
// point into the world's nations, so the choices must not outlive them.
bool FILTER_DIALOG::value_choices(int32_t id, std::vector<FILTER_VALUE_CHOICE>& choices) const {
    choices.clear();
    if (id == (coach ? COACH_NATIONALITY : PLAYER_NATIONALITY)) {
        const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
        for (int32_t i = 0; world != nullptr && i < world->nations.get_count(); ++i) {
            const auto* nation = static_cast<const NATION*>(world->nations.get(i));
            // Skipped nations leave no gap: a choice's position is its place in this vector, not
            // in the world's nation list, and the nation id travels as the value.
            if (nation == nullptr || nation->name.is_empty()) continue;
            choices.push_back({nation->name.c_str(), static_cast<double>(nation->nation_id), &nation->flag});
        }
        return true;
    }
    if (coach) {
        if (id == COACH_POSITION) {
            const std::vector<ZIRK_STRING> texts = coach_occupation_choice_texts();
            const std::vector<int32_t> values = coach_occupation_choice_values();
            // Texts and values are parallel lists; the shorter one ends the loop, so no text
            // appears without its value.
            for (size_t i = 0; i < texts.size() && i < values.size(); ++i)
                choices.push_back({texts[i].c_str(), static_cast<double>(values[i]), nullptr});
        }
        return true;
    }
    std::vector<FILTER_CHOICE> list;
    if (id == PLAYER_HEIGHT && !filter_height_choices(list)) {
        error_msgbox("PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit");
        error_msgbox(message("create_condition_controls", "unable to populate height list box").c_str());
        return false;
    }
    if (id == PLAYER_WEIGHT && !filter_weight_choices(list)) {
        const std::string invalid = "PLAYER_FILTER_DIALOG::populate_weight_list_box - invalid weight unit " +
                                    std::to_string(get_weight_unit());
        error_msgbox(invalid.c_str());
        error_msgbox(message("create_condition_controls", "unable to populate weight list box").c_str());
        return false;
    }
    // Height and weight have filled the list above and must not be overwritten.
    if (id != PLAYER_HEIGHT && id != PLAYER_WEIGHT) list = player_filter_choices(id);
    for (const FILTER_CHOICE& choice : list) choices.push_back({choice.text, choice.value, nullptr});
    return true;
}

// Builds the choices again instead of keeping them with the box. The id must be the one the box
// was built for, and the unit and nations must be unchanged, or the position would name another
// value. On false, value keeps what it held.
bool FILTER_DIALOG::chosen_value(int32_t id, const WM_LIST_BOX& box, double& value) const {
    std::vector<FILTER_VALUE_CHOICE> choices;
    if (!value_choices(id, choices)) return false;
    // An item carries its place in the list: the values (pounds of a kilogram item) need not be whole.
    const intptr_t index = box.selected_value;
    // An unchosen box is caught by its selected index, before its value is used as a position.
    if (box.get_selected_index() < 0 || index < 0 || index >= static_cast<intptr_t>(choices.size()))
        return false;
    value = choices[static_cast<size_t>(index)].value;
    return true;
}

// Rebuilds the rows first to last, with last cut to the final condition; an empty filter gives
// last = -1 and builds nothing. to_end also resets the rows beyond, as needed after a deletion:
// with five rows and four conditions left, first = 2 resets rows 2 to 4 but builds only 2 and 3.
bool FILTER_DIALOG::create_condition_controls(int32_t first, int32_t last, bool to_end) {
    if (condition_grid == nullptr) {
        error_msgbox(message("create_condition_controls", "invalid grid").c_str());
        return false;
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int32_t count = filter.get_condition_count();
    last = std::min(last, count - 1);
    condition_grid->reset_rows(first, to_end ? condition_grid->get_row_count() - 1 : last);
    for (int32_t i = std::max(first, 0); i <= last; ++i) {
        TABLE_FILTER_CONDITION c;
        // Work goes on in a copy, which is stored back once the value controls exist, so the
        // filter never holds a half-adjusted condition.
        c.assign(*filter.get_condition(i));
        const TABLE_FILTER_CONDITION* next = filter.get_condition(i + 1);
        // The members of an Or group stand out.
        const bool highlight = c.logical_or == 1 || (next != nullptr && next->logical_or == 1);

        // Each control carries its row number in its callback value. After a row is inserted or
        // removed, the rows from there on must be rebuilt, or their controls would report the
        // wrong condition.
        auto* enabled = new WM_CHECK_BOX(ss_dialog_check_box, self, handle_callback, 0, 0, "",
                                         filter_dialog_value(i, FILTER_CONTROL_ENABLED));
        enabled->set_checked(c.enabled == 1);
        put_grid_cell(*condition_grid, 0, i, enabled);

        // The first condition has nothing before it to join, so its cell stays empty. The join box
        // is highlighted by its own Or alone, not by that of the next row.
        if (i >= 1) {
            WM_LIST_BOX* join = make_list_box(
                ss_dialog_list_box_item, ss_dialog_list_box_item_alternate,
                c.logical_or == 1 ? ss_dialog_list_box_readout_highlighted : ss_dialog_list_box_readout, self,
                filter_dialog_value(i, FILTER_CONTROL_JOIN));
            join->add_item("And", 0, false);
            join->add_item("Or", 1, false);
            join->select_value(c.logical_or, true);
            put_grid_cell(*condition_grid, 1, i, join);
        }

        const WM_STYLE_SET& readout =
            highlight ? ss_dialog_list_box_readout_highlighted : ss_dialog_list_box_readout;
        WM_LIST_BOX* attribute_box =
            make_list_box(ss_dialog_list_box_item, ss_dialog_list_box_item_alternate, readout, self,
                          filter_dialog_value(i, FILTER_CONTROL_ATTRIBUTE));
        for (int32_t a = 0; a < attribute_count; ++a)
            if (attributes[a].caption != nullptr)
                attribute_box->add_item(attributes[a].caption, attributes[a].id, false);
        attribute_box->select_value(c.id, true);
        put_grid_cell(*condition_grid, 2, i, attribute_box);

        const FILTER_ATTRIBUTE* attribute = find_filter_attribute(attributes, attribute_count, c.id);
        // A row whose attribute is unknown or of no kind gets no operator and no value, but keeps
        // its attribute list and the buttons to delete or add.
        if (attribute != nullptr && attribute->kind != FILTER_KIND_NONE) {
            // The stored operator may not suit the attribute, for instance after the attribute was
            // changed. It is settled before the operator list is filled, because the choice of
            // value controls depends on it.
            c.type = filter_effective_operator(attribute->kind, c.id, c.type);
            WM_LIST_BOX* operators =
                make_list_box(ss_dialog_list_box_item, ss_dialog_list_box_item_alternate, readout, self,
                              filter_dialog_value(i, FILTER_CONTROL_OPERATOR));
            for (uint8_t type : filter_kind_operators(attribute->kind))
                operators->add_item(filter_operator_text(type), type, false);
            operators->select_value(c.type, true);
            put_grid_cell(*condition_grid, 3, i, operators);
            if (!build_value_controls(i, c, *attribute, highlight)) return false;
        }
        // The defaults chosen above (operator, first choice) are the condition's from now on.
        filter.set_condition(i, c);

        put_grid_cell(*condition_grid, 5, i,
                 new WM_BUTTON(ss_dialog_button_no_border, self, handle_callback, 0, 0, 19, row_height() - 1,
                               "-", nullptr, filter_dialog_value(i, FILTER_CONTROL_DELETE), WM_BUTTON_CLICK));
        put_grid_cell(*condition_grid, 6, i,
                 new WM_BUTTON(ss_dialog_button_no_border, self, handle_callback, 0, 0, 19, row_height() - 1,
                               "+", nullptr, filter_dialog_value(i, FILTER_CONTROL_ADD), WM_BUTTON_CLICK));
    }
    if (condition_grid->visible != 0) condition_grid->show();
    return true;
}

// Fills column 4 of the row. c is the caller's working copy, and defaults written into it here
// reach the filter through the caller. False means that the choices could not be made; a kind
// without a value control leaves the cell empty and still counts as success.
bool FILTER_DIALOG::build_value_controls(int32_t row, TABLE_FILTER_CONDITION& c,
                                         const FILTER_ATTRIBUTE& attribute, bool highlight) {
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool between = c.type == FILTER_OPERATOR_IS_BETWEEN;
    const WM_STYLE_SET& edit_style = highlight ? ss_dialog_text_edit_highlighted : ss_dialog_text_edit;
    WM_SCREEN_OBJECT* first = nullptr;
    WM_SCREEN_OBJECT* second = nullptr;

    if (uses_value_list(c.id, c.type)) {
        std::vector<FILTER_VALUE_CHOICE> choices;
        if (!value_choices(c.id, choices)) return false;
        const bool flags = c.id == (coach ? COACH_NATIONALITY : PLAYER_NATIONALITY);
        // operand refers to the value or the secondary value inside c, so a preset assigned in
        // here changes the condition itself and not only what the box shows.
        const auto make_box = [&](double& operand, bool first_box, int32_t control) {
            double preset = -1.0;
            // -1.0 stands for a value not chosen yet and is replaced for players only. The flag is
            // true just for the first box of a "between" pair, so the two ends can get different
            // defaults; a single box asks with false, like the second one.
            if (operand == -1.0 && !coach && player_filter_default_value(c.id, first_box && between, preset))
                operand = preset;
            const WM_STYLE_SET& readout =
                flags ? (highlight ? ss_dialog_list_box_readout_with_icon_highlighted
                                   : ss_dialog_list_box_readout_with_icon)
                      : (highlight ? ss_dialog_list_box_readout_highlighted : ss_dialog_list_box_readout);
            WM_LIST_BOX* box = make_list_box(
                flags ? ss_dialog_list_box_item_with_icon : ss_dialog_list_box_item,
                flags ? ss_dialog_list_box_item_alternate_with_icon : ss_dialog_list_box_item_alternate,
                readout, self, filter_dialog_value(row, control));
            for (size_t k = 0; k < choices.size(); ++k) {
                // The item's value is its position k, which chosen_value uses to find the real
                // value again.
                WM_BUTTON* item = box->add_item(choices[k].text.c_str(), static_cast<intptr_t>(k), false);
                if (item != nullptr && choices[k].picture != nullptr && choices[k].picture->get_width() > 0)
                    item->set_image(*choices[k].picture);
            }
            // A value that no item carries (a nation the world no longer has) leaves the box unchosen.
            for (size_t k = 0; k < choices.size(); ++k) {
                // Compared with a tolerance because the values are doubles and may be converted
                // units: 80 kilograms are about 176.37 pounds, which need not match bit for bit.
                if (std::fabs(choices[k].value - operand) < 1e-6) {
                    box->select_index(static_cast<int32_t>(k), true);
                    break;
                }
            }
            return box;
        };
        first = make_box(c.value, true, FILTER_CONTROL_CHOICE);
        if (between) second = make_box(c.secondary_value, false, FILTER_CONTROL_SECOND_CHOICE);
    } else if (attribute.kind == FILTER_KIND_TEXT || attribute.kind == FILTER_KIND_NATIONALITY) {
        first = make_edit(edit_style, self, TEXT_EDIT_LENGTH, c.string,
                          filter_dialog_value(row, FILTER_CONTROL_TEXT));
    } else if (attribute.kind == FILTER_KIND_NUMBER) {
        // Coach numbers are shown whole; for players the attribute id takes part in the
        // formatting.
        const auto shown = [&](double number) {
            return coach ? whole_filter_number_text(number) : player_filter_number_text(c.id, number);
        };
        first = make_edit(edit_style, self, NUMBER_EDIT_LENGTH, shown(c.value).c_str(),
                          filter_dialog_value(row, FILTER_CONTROL_NUMBER));
        if (between)
            second = make_edit(edit_style, self, NUMBER_EDIT_LENGTH, shown(c.secondary_value).c_str(),
                               filter_dialog_value(row, FILTER_CONTROL_SECOND_NUMBER));
    }
    if (first == nullptr) return true;
    if (second == nullptr) {
        put_grid_cell(*condition_grid, 4, row, first);
        return true;
    }
    static const int16_t weights[3] = {5, 2, 5};
    // Both controls go into a small grid of their own, so a "between" row still takes one value
    // column like the others. The weights 5, 2, 5 give each value five twelfths of the width and
    // the word "and" two.
    auto* pair = new WM_GRID(ss_blank, 0, 0, 199, row_height() - 1, 3, weights, 1, ss_dialog_list_scrollbar);
    put_grid_cell(*pair, 0, 0, first);
    put_grid_cell(*pair, 1, 0, new WM_SCRIPT(ss_dialog_label_centre_aligned, 0, 0, 39, row_height() - 1, "and"));
    put_grid_cell(*pair, 2, 0, second);
    put_grid_cell(*condition_grid, 4, row, pair);
    return true;
}
