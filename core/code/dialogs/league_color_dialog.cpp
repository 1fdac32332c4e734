// The league colours and logo dialog (see league_color_dialog.h).
#include "dialogs/league_color_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "browser/help_engine.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/colour_fields.h"
#include "dialogs/select_colour_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "model/league/league.h"
#include "mytools/picture_import.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/colour.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Colours are kept in the league and in the dialog without their top byte; 0xFF102030 becomes
// 0x102030.
constexpr uint32_t RGB_BITS = 0xFFFFFFu;
// Side of the square, in pixels, into which the logo is fitted. It must stay below the logo row's
// height of 160.
constexpr int32_t LOGO_BOX = 150;

// The dialog that handle_callback works for. Buttons of this dialog and of the dialogs it opens
// pass only a code, so the object has to be found here.
LEAGUE_COLOR_DIALOG* the_dialog = nullptr;


}  // namespace

LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG(int32_t league_id)
    : DIALOG_BASE(skin_holder(), -1, -1, 640, 410, "League Colors & Logo",
                  BUTTON_CHOICE{"Help", CODE_HELP, 0, BUTTON_HELP}, BUTTON_CHOICE{"OK", CODE_OK, 0, BUTTON_POSITIVE},
                  handle_callback) {
    // Set before the checks, so it also points to a dialog whose setup never ran. handle_code
    // therefore has to cope with a null league.
    the_dialog = this;
    if (gs_game_database == nullptr) {
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - invalid db object");
        return;
    }
    league = gs_game_database->get_league(league_id);
    if (league == nullptr) {
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - invalid league id");
        return;
    }
    setup();
}

LEAGUE_COLOR_DIALOG::~LEAGUE_COLOR_DIALOG() {
    // Cleared only if it still points here: a second dialog opened in the meantime has taken it
    // over and must keep receiving its call-backs.
    if (the_dialog == this) the_dialog = nullptr;
    league = nullptr;
}

// Builds the grid from top to bottom, then fills the fields from the league's colours. The fields
// and swatches must exist before refresh_row is called, and the logo image before update_logo.
void LEAGUE_COLOR_DIALOG::setup() {
    if (content_area == nullptr) return;
    const auto self = reinterpret_cast<intptr_t>(this);
    // Controls inside the dialog carry the dialog as user data and their code as the value, so
    // they reach handle_code without the_dialog.
    const auto on_code = [](WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t code) {
        auto* owner = reinterpret_cast<LEAGUE_COLOR_DIALOG*>(dialog);
        return object != nullptr && owner != nullptr ? owner->handle_code(static_cast<int32_t>(code)) : 0;
    };
    // One grid over the content, seven columns at the dialog's row height; the buttons' row has five equal
    // columns and the logo's row three, 160 pixels high.
    const int32_t row_height = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
    // Relative widths with a sum of 30: the label column takes 8 of them, and each of the three
    // number columns takes 3.
    static const int16_t colour_columns[7] = {8, 5, 4, 3, 3, 3, 4};
    static const int16_t fifths[5] = {1, 1, 1, 1, 1};
    static const int16_t thirds[3] = {1, 1, 1};
    const WM_STYLE_SET& grid_style = get_style_set("DIALOG_LAYOUT_GRID");
    grid = new WM_GRID(0, 0, content_area->width - 1, content_area->height - 1, row_height + grid_style.y_spacing, 7,
                       colour_columns, grid_style, get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    const auto label = [](const char* text) { return new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, 9, 9, text); };
    grid->add_empty_row(0);
    const char* headers[7] = {"Color", "", "HTML code", "Red #", "Green #", "Blue #", "Preview"};
    for (int32_t column = 0; column < 7; ++column) grid->set_cell(column, 1, label(headers[column]));
    // Slot 0 is the league colour and slot 1 the text colour, in every array of the dialog and in
    // the codes of its controls.
    colours[0] = league->bg_color & static_cast<int32_t>(RGB_BITS);
    colours[1] = league->text_color & static_cast<int32_t>(RGB_BITS);
    const char* labels[2] = {"League color", "League text color"};
    for (int32_t slot = 0; slot < 2; ++slot) {
        const int32_t row = 2 + slot;
        grid->set_cell(0, row, label(labels[slot]));
        grid->set_cell(1, row, new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, 0, 0, 9, 9, "Select",
                                             nullptr, CODE_SELECT + slot, WM_BUTTON_CLICK));
        html_fields[slot] =
            new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, on_code, 0, 0, 9, 6, "", CODE_HTML + slot);
        html_fields[slot]->notify_changes = 1;
        grid->set_cell(2, row, html_fields[slot]);
        for (int32_t c = 0; c < 3; ++c) {
            // The code holds both channel and slot: blue (c = 2) of the text colour (slot 1)
            // reports CODE_RED + 201. handle_code tries the same sums.
            auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, on_code, 0, 0, 9, 4, "",
                                          CODE_RED + c * 100 + slot);
            edit->notify_changes = 1;
            grid->set_cell(3 + c, row, edit);
            channel_fields[slot][c] = edit;
        }
        swatches[slot] = new WM_IMAGE(0, nullptr, row_height, 0, 0, 9, 0, 0);
        grid->set_cell(6, row, swatches[slot]);
    }
    grid->add_empty_row(4);
    grid->set_row_layout(5, fifths);
    const char* buttons[3] = {"Find", "Load", "Regenerate"};
    const char* tips[3] = {
        ("Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find "
         "anything."),
        "Select a file manually. It will automatically be copied to your database folder and renamed.",
        "Deletes the currently used file from disk and generates a new default logo."};
    const int32_t codes[3] = {CODE_FIND, CODE_LOAD, CODE_REGENERATE};
    // Cells 1 to 3 of the five equal columns, so the three buttons stand in the middle with an
    // empty column on either side.
    for (int32_t i = 0; i < 3; ++i)
        grid->set_cell(1 + i, 5, new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, 0, 0, 9, 9, buttons[i],
                                               tips[i], codes[i], WM_BUTTON_CLICK));
    grid->set_row_layout(3, thirds);
    grid->set_row_height(160);
    logo_holder = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, 9, 9, "");
    grid->set_cell(1, 6, logo_holder);
    // The logo is centred in its holder, which the grid has placed in the row's middle cell.
    logo = new WM_IMAGE(0, nullptr, LOGO_BOX, logo_holder->x + (logo_holder->width - LOGO_BOX) / 2,
                        logo_holder->y + (logo_holder->height - LOGO_BOX) / 2, LOGO_BOX, 0, 0);
    logo_holder->add_child(logo, false);
    refresh_row(0, 0);
    refresh_row(1, 0);
    // Writes the colours back without their top byte, so opening the dialog already normalises the
    // league's values.
    apply_changes();
    // Shows the logo the league already has; no file is searched for and none is created.
    update_logo(false);
    set_button_enabled(true, BUTTON_POSITIVE);
}

// typed_source tells which field the change came from: 0 for none, 1 for the HTML code, 2 to 4 for
// red, green and blue.
void LEAGUE_COLOR_DIALOG::refresh_row(int32_t slot, int32_t typed_source) {
    show_colour_fields(colours[slot], html_fields[slot], channel_fields[slot], typed_source);
    if (swatches[slot] != nullptr && swatches[slot]->image.has_pixels()) {
        // The stored colour has no top byte, so full opacity is added for drawing: 0x102030
        // becomes 0xFF102030.
        swatches[slot]->image.clear(0xFF000000u | static_cast<uint32_t>(colours[slot]), true);
        swatches[slot]->invalidate();
    }
}

// Takes over what was typed in one field and brings the row's other fields, the swatch and the
// league into line with it.
bool LEAGUE_COLOR_DIALOG::update_colour_row(int32_t slot, int32_t source) {
    if (slot < 0 || slot > 1) return false;
    // An HTML code that cannot be read yet, such as one half typed, ends here: the row is not
    // redrawn and the league keeps its colour.
    if (source == 1 && !read_html_colour_field(*html_fields[slot], colours[slot])) return false;
    // Sources 2 to 4 map to channels 0 to 2, so source 3 reads the green field.
    if (source >= 2 && source <= 4) read_channel_colour_field(*channel_fields[slot][source - 2], source - 2, colours[slot]);
    refresh_row(slot, source);
    apply_changes();
    return true;
}

// Writes straight into the league and is called after every accepted change, not only on "OK". The
// dialog has no "Cancel", and closing it restores nothing.
bool LEAGUE_COLOR_DIALOG::apply_changes() {
    if (league == nullptr) return false;
    league->bg_color = colours[0];
    league->text_color = colours[1];
    return true;
}

// With reload the logo comes from a file, or is newly made when none is found; without it only the
// picture is redrawn.
void LEAGUE_COLOR_DIALOG::update_logo(bool reload) {
    if (league == nullptr) return;
    if (reload && gs_game_database != nullptr) {
        if (!find_league_logo_file(*gs_game_database, *league)) create_random_league_logo(*gs_game_database, *league);
        // The dialog's colours are read again because the league was handed to the logo functions,
        // and the fields must show what it holds afterwards.
        colours[0] = league->bg_color & static_cast<int32_t>(RGB_BITS);
        colours[1] = league->text_color & static_cast<int32_t>(RGB_BITS);
        refresh_row(0, 0);
        refresh_row(1, 0);
    }
    // Without pixels there is nothing to fit, and the picture shown before stays.
    if (logo == nullptr || !league->logo_image.has_pixels()) return;
    show_fitted_logo(*logo, league->logo_image, LOGO_BOX);
}

// Copies the chosen picture into the images folder under the league's own logo name, and takes
// colours from it into both slots. False when a folder, the league or the name is missing, or when
// the import fails.
bool LEAGUE_COLOR_DIALOG::import_logo(const FOLDER& folder, const char* name) {
    FOLDER* images = gs_game_database != nullptr ? gs_game_database->get_images_folder() : nullptr;
    if (league == nullptr || images == nullptr || name == nullptr) return false;
    ZIRK_STRING target;
    league->get_logo_file_name(target, true);
    if (!import_logo_with_colours(folder, name, *images, target.c_str(), colours)) return false;
    refresh_row(0, 0);
    refresh_row(1, 0);
    // Must come before update_logo(true), which reloads both slots from the league and would
    // otherwise replace the imported colours with the old ones.
    apply_changes();
    update_logo(true);
    return true;
}

// One handler for this dialog and for the ones it opens, so all their codes must differ. Where the
// button of an opened dialog should close it, the result is 4; 0 leaves it open.
int32_t LEAGUE_COLOR_DIALOG::handle_code(int32_t code) {
    // Codes in this range are help topics themselves and are passed on as they are, so such a
    // "Help" button needs no case of its own.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    // Compares the code with the one each control of the two colour rows was given in setup, and
    // so recovers the slot and the channel.
    for (int32_t slot = 0; slot < 2; ++slot) {
        if (code == CODE_HTML + slot) return update_colour_row(slot, 1) ? 5 : 0;
        for (int32_t c = 0; c < 3; ++c)
            if (code == CODE_RED + c * 100 + slot) return update_colour_row(slot, 2 + c) ? 5 : 0;
        if (code == CODE_SELECT + slot) {
            picker = new SELECT_COLOUR(BUTTON_CHOICE{"Help", CODE_PICKER_HELP, 0, BUTTON_HELP},
                                       BUTTON_CHOICE{"OK", CODE_PICKER_OK, 0, BUTTON_POSITIVE},
                                       BUTTON_CHOICE{"Cancel", CODE_PICKER_CANCEL, 0, BUTTON_NEGATIVE}, handle_callback);
            picker->set_colour(0xFF000000u | static_cast<uint32_t>(colours[slot]));
            // The picker's "OK" brings only its code, so the slot it was opened for is remembered
            // until it closes.
            picker_slot = slot;
            show_colour_dialog_on_top(picker);
            return 0;
        }
    }
    switch (code) {
    case CODE_HELP: open_help_for(nullptr, 1011); return 0;
    case CODE_OK:
        // Every screen is built again in the league's new colours and logo.
        if (apply_changes()) wm_refresh_all_areas();
        return 4;
    case CODE_PICKER_OK:
        if (picker != nullptr && picker_slot >= 0) {
            // The picker works with an opaque colour; its top byte is removed again before the
            // colour is stored.
            colours[picker_slot] = static_cast<int32_t>(picker->get_colour() & RGB_BITS);
            refresh_row(picker_slot, 0);
            apply_changes();
        }
        // Forgotten here because the 4 closes the picker; a later code must not reach a dialog
        // that is gone.
        picker = nullptr;
        picker_slot = -1;
        return 4;
    case CODE_PICKER_CANCEL:
        picker = nullptr;
        picker_slot = -1;
        return 4;
    case CODE_PICKER_HELP: open_help_for(nullptr, 1012); return 0;
    case CODE_FIND:
        update_logo(true);
        refresh_page_behind();
        return 0;
    case CODE_LOAD:
        // The chooser's places are those of the world shown now.
        build_folder_shortcut_list();
        file_dialog = new SELECT_FILE_DIALOG("Select league logo file...", FOLDER("$MYCUSTDATA"), "", 6, nullptr,
                                             "LEAGUELOGO", BUTTON_CHOICE{"Help", CODE_FILE_HELP, 0, BUTTON_HELP},
                                             BUTTON_CHOICE{"Load", CODE_FILE_OK, 0, BUTTON_POSITIVE}, CODE_FILE_CANCEL, 0,
                                             handle_callback);
        show_colour_dialog_on_top(file_dialog);
        return 0;
    case CODE_FILE_OK:
        if (file_dialog != nullptr) {
            // Folder and name are copied out first, because the import runs after the pointer to
            // the chooser has been dropped.
            const FOLDER folder = file_dialog->get_folder();
            const std::string name = file_dialog->get_selected_name_with_extension();
            file_dialog->save_recent_folder();
            file_dialog = nullptr;
            import_logo(folder, name.c_str());
            refresh_page_behind();
        }
        // The chooser closes whether or not the import worked, since the result of import_logo is
        // not looked at.
        return 4;
    case CODE_FILE_CANCEL: file_dialog = nullptr; return 4;
    case CODE_FILE_HELP: open_help_for(nullptr, 1026); return 0;
    case CODE_REGENERATE:
        // The question is asked only when there is a league. Nothing is deleted until "Yes" comes
        // back as a code of its own.
        if (league == nullptr) return 0;
        // "Yes" and "No" come back as their codes; "Help" tells what deleting a logo does.
        show_colour_dialog_on_top(new MESSAGE_BOX(
            "Question", "Do you really want to delete the current league logo and regenerate it using the current colors?",
            BUTTON_CHOICE{"Help", REGENERATE_HELP_TOPIC, 0, BUTTON_HELP},
            BUTTON_CHOICE{"Yes", CODE_REGENERATE_YES, 0, BUTTON_POSITIVE},
            BUTTON_CHOICE{"No", CODE_REGENERATE_NO, 0, BUTTON_CANCEL}, handle_callback));
        return 0;
    case CODE_REGENERATE_YES: {
        if (league == nullptr) return 4;
        ZIRK_STRING name;
        league->get_logo_file_name(name, true);
        FOLDER* images = gs_game_database != nullptr ? gs_game_database->get_images_folder() : nullptr;
        // A missing file is no error. A failed deletion is reported but does not stop the rest, so
        // the old file may be found and shown again.
        if (images != nullptr && images->file_exists(name.c_str()) && !images->delete_file(name.c_str()))
            msgbox("Error", (std::string("Sorry, could not delete the file '") + name.c_str() +
                             "'. Maybe it's write-protected or in use?")
                                .c_str());
        // The logo is found or composed anew, from whatever file is left.
        update_logo(true);
        return 4;
    }
    case CODE_REGENERATE_NO: return 4;
    default: return 0;
    }
}

// The code arrives in the user data position, because each BUTTON_CHOICE is given its code there
// and 0 as its value. After the dialog is destroyed the_dialog is null and late calls do nothing.
int32_t LEAGUE_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t) {
    if (object == nullptr || the_dialog == nullptr) return 0;
    return the_dialog->handle_code(static_cast<int32_t>(code));
}

int32_t LEAGUE_COLOR_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        // Marks the key as used, so that holding this dialog open does not bring up the help again
        // on each frame.
        input_state.last_key = -1;
        open_help_for(nullptr, 1032);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

LEAGUE_COLOR_DIALOG* open_league_color_dialog(int32_t league_id) {
    // The same conditions the constructor checks, tested first, so a dialog returned from here
    // always has its league. Callers must expect null for an unknown league or when no database is
    // loaded.
    if (gs_game_database == nullptr || gs_game_database->get_league(league_id) == nullptr) return nullptr;
    auto* dialog = new LEAGUE_COLOR_DIALOG(league_id);
    show_colour_dialog_on_top(dialog);
    return dialog;
}
