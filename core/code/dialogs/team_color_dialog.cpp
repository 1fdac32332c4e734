// The team colours, logos and uniforms dialog (see team_color_dialog.h).
#include "dialogs/team_color_dialog.h"

#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "dialogs/colour_fields.h"
#include "dialogs/select_colour_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "faces/person_pictures.h"
#include "framework/placeholder_page.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/picture_import.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

constexpr uint32_t OPAQUE = 0xFF000000u;
constexpr uint32_t RGB_BITS = 0xFFFFFFu;
constexpr int32_t LOGO_BOX = 150;

TEAM_COLOR_DIALOG* the_dialog = nullptr;


// The team's value of each colour slot.
int32_t* team_colour(TEAM& team, int32_t slot) {
    int32_t* const fields[TEAM_COLOUR_ROWS] = {&team.background_color,      &team.text_color,
                                               &team.ballcaps_main_color,   &team.ballcaps_visor_color,
                                               &team.jersey_main_color,     &team.jersey_secondary_color,
                                               &team.jersey_pin_stripes_color};
    return fields[slot];
}

}  // namespace

TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t team_id)
    : DIALOG_BASE(skin_holder(), -1, -1, 1000, 720, "Team Colors, Logos and Uniforms",
                  BUTTON_CHOICE{"Help", CODE_HELP, 0, BUTTON_HELP}, BUTTON_CHOICE{"OK", CODE_OK, 0, BUTTON_POSITIVE},
                  handle_callback) {
    the_dialog = this;
    faces_possible = can_generate_face_pictures();
    if (gs_game_database == nullptr) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid db object");
        return;
    }
    team = gs_game_database->get_team(team_id);
    if (team == nullptr) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid team id");
        return;
    }
    read_team_colours();
    setup();
}

TEAM_COLOR_DIALOG::~TEAM_COLOR_DIALOG() {
    if (the_dialog == this) the_dialog = nullptr;
}

void TEAM_COLOR_DIALOG::read_team_colours() {
    const int32_t values[TEAM_COLOUR_ROWS] = {
        get_background_color(*team),    get_text_color(*team),           get_cap_main_color(*team),
        get_cap_visor_color(*team),     get_jersey_main_color(*team),    get_jersey_secondary_color(*team),
        get_jersey_pin_stripes_color(*team)};
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot)
        colours[slot] = static_cast<int32_t>(static_cast<uint32_t>(values[slot]) & RGB_BITS);
}

void TEAM_COLOR_DIALOG::setup() {
    const auto self = reinterpret_cast<intptr_t>(this);
    const auto on_code = [](WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t code) {
        auto* owner = reinterpret_cast<TEAM_COLOR_DIALOG*>(dialog);
        return object != nullptr && owner != nullptr ? owner->handle_code(static_cast<int32_t>(code)) : 0;
    };
    const char* headers[6] = {"Color", "HTML code", "Red #", "Green #", "Blue #", "Preview"};
    const int32_t columns[6] = {10, 320, 420, 500, 580, 660};
    for (int32_t i = 0; i < 6; ++i)
        add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), columns[i], 20, columns[i] + 78, 38, headers[i]), true);
    const char* labels[TEAM_COLOUR_ROWS] = {"Team color",          "Team text color",        "Ballcap main color",
                                            "Ballcap visor color", "Jersey main color",      "Jersey secondary color",
                                            "Jersey pin stripes color"};
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot) {
        const int32_t y = 44 + slot * 30;
        const bool open = slot < 2 || faces_possible;
        add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, y + 2, 220, y + 22, labels[slot]), true);
        add_child(new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, 230, y, 309, y + 22, "Select", nullptr,
                                CODE_SELECT + slot, WM_BUTTON_CLICK),
                  true);
        html_fields[slot] = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, on_code, columns[1], y, 90, 6, "",
                                             CODE_HTML + slot);
        html_fields[slot]->notify_changes = 1;
        html_fields[slot]->enabled = open ? 1 : 0;
        add_child(html_fields[slot], true);
        for (int32_t c = 0; c < 3; ++c) {
            auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, on_code, columns[2 + c], y, 70, 4, "",
                                          CODE_RED + c * 100 + slot);
            edit->notify_changes = 1;
            edit->enabled = open ? 1 : 0;
            add_child(edit, true);
            channel_fields[slot][c] = edit;
        }
        swatches[slot] = new WM_IMAGE(0, nullptr, 20, columns[5], y, 70, 0, 0);
        add_child(swatches[slot], true);
    }
    const struct {
        const char* caption;
        int32_t code;
        const char* tip;
    } buttons[] = {
        {"Find", CODE_FIND_LOGO,
         "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find "
         "anything."},
        {"Load", CODE_LOAD_LOGO,
         "Select a file manually. It will automatically be copied to your database folder and renamed."},
        {"Regenerate", CODE_REGENERATE_LOGO, "Deletes the currently used file from disk and generates a new default logo."},
        {"Cap logo", 104, nullptr},
        {"Jersey logo", 105, nullptr},
        {"Cap", 106, nullptr},
        {"Jersey", 107, nullptr},
        {"Preview", 108, nullptr},
    };
    int32_t x = 10;
    add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, 270, 110, 290, "Team logo"), true);
    x = 110;
    for (const auto& b : buttons) {
        auto* made = new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, x, 266, x + 99, 290, b.caption, b.tip,
                                   b.code, WM_BUTTON_CLICK);
        if (b.code > CODE_FIND_LOGO && b.code < CODE_LOAD_LOGO) made->set_enabled(faces_possible);
        add_child(made, true);
        x += 108;
    }
    logo = new WM_IMAGE(0, nullptr, LOGO_BOX, 10, 300, LOGO_BOX, 0, 0);
    add_child(logo, true);
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot) refresh_row(slot, 0);
    update_logo(false);
    set_button_enabled(true, BUTTON_POSITIVE);
}

void TEAM_COLOR_DIALOG::refresh_row(int32_t slot, int32_t typed_source) {
    show_colour_fields(colours[slot], html_fields[slot], channel_fields[slot], typed_source);
    if (swatches[slot] != nullptr && swatches[slot]->image.has_pixels()) {
        // Without face pictures the uniform colours' swatches stay blank.
        swatches[slot]->image.clear(slot < 2 || faces_possible ? OPAQUE | static_cast<uint32_t>(colours[slot]) : 0, true);
        swatches[slot]->invalidate();
    }
}

bool TEAM_COLOR_DIALOG::update_colour_row(int32_t slot, int32_t source) {
    if (slot < 0 || slot >= TEAM_COLOUR_ROWS) return false;
    if (source == 1 && !read_html_colour_field(*html_fields[slot], colours[slot])) return false;
    if (source >= 2 && source <= 4) read_channel_colour_field(*channel_fields[slot][source - 2], source - 2, colours[slot]);
    refresh_row(slot, source);
    apply_changes();
    changed = true;
    return true;
}

bool TEAM_COLOR_DIALOG::apply_changes() {
    if (team == nullptr) return false;
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot)
        *team_colour(*team, slot) = static_cast<int32_t>(OPAQUE | static_cast<uint32_t>(colours[slot]));
    return true;
}

void TEAM_COLOR_DIALOG::update_logo(bool reload) {
    if (team == nullptr) return;
    if (reload && gs_game_database != nullptr) {
        if (!find_team_logo_file(*gs_game_database, *team)) create_random_team_logo(*gs_game_database, *team);
        colours[0] = static_cast<int32_t>(static_cast<uint32_t>(get_background_color(*team)) & RGB_BITS);
        colours[1] = static_cast<int32_t>(static_cast<uint32_t>(get_text_color(*team)) & RGB_BITS);
        refresh_row(0, 0);
        refresh_row(1, 0);
    }
    if (logo == nullptr || !logo->image.has_pixels() || !team->logo.has_pixels()) return;
    show_fitted_logo(*logo, team->logo, LOGO_BOX);
}

bool TEAM_COLOR_DIALOG::import_logo(const FOLDER& folder, const char* name) {
    FOLDER* images = gs_game_database != nullptr ? gs_game_database->get_images_folder() : nullptr;
    if (team == nullptr || images == nullptr || name == nullptr) return false;
    const std::string target = get_logo_file_name(*team, true).c_str();
    if (!import_logo_with_colours(folder, name, *images, target.c_str(), colours)) return false;
    refresh_row(0, 0);
    refresh_row(1, 0);
    apply_changes();
    update_logo(true);
    changed = true;
    return true;
}

bool TEAM_COLOR_DIALOG::needs_faces(int32_t code) {
    if (code >= CODE_HTML && code < CODE_SELECT + TEAM_COLOUR_ROWS) return code % 100 >= 2;
    return (code >= 104 && code <= 108) || (code >= 110 && code <= 114) || (code >= 123 && code <= 127) ||
           code == 130 || code == 131;
}

int32_t TEAM_COLOR_DIALOG::handle_code(int32_t code) {
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    if (needs_faces(code)) {
        if (!faces_possible) {
            msgbox(NOT_AVAILABLE_TITLE, NOT_AVAILABLE_TEXT);
            return 0;
        }
        // The uniform logos, textures and the preview are not drawn by this dialog yet.
        if (code < CODE_HTML) {
            open_not_available_box("The team's uniforms");
            return 0;
        }
    }
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot) {
        if (code == CODE_HTML + slot) return update_colour_row(slot, 1) ? 5 : 0;
        for (int32_t c = 0; c < 3; ++c)
            if (code == CODE_RED + c * 100 + slot) return update_colour_row(slot, 2 + c) ? 5 : 0;
        if (code == CODE_SELECT + slot) {
            picker = new SELECT_COLOUR(BUTTON_CHOICE{"Help", CODE_PICKER_HELP, 0, BUTTON_HELP},
                                       BUTTON_CHOICE{"OK", CODE_PICKER_OK, 0, BUTTON_POSITIVE},
                                       BUTTON_CHOICE{"Cancel", CODE_PICKER_CANCEL, 0, BUTTON_NEGATIVE}, handle_callback);
            picker->set_colour(OPAQUE | static_cast<uint32_t>(colours[slot]));
            picker_slot = slot;
            show_colour_dialog_on_top(picker);
            return 0;
        }
    }
    switch (code) {
    case CODE_HELP: open_help_for(nullptr, 1011); return 0;
    case CODE_OK: apply_changes(); return 4;
    case CODE_PICKER_OK:
        if (picker != nullptr && picker_slot >= 0) {
            colours[picker_slot] = static_cast<int32_t>(picker->get_colour() & RGB_BITS);
            refresh_row(picker_slot, 0);
            apply_changes();
            changed = true;
        }
        picker = nullptr;
        picker_slot = -1;
        return 4;
    case CODE_PICKER_CANCEL:
        picker = nullptr;
        picker_slot = -1;
        return 4;
    case CODE_PICKER_HELP: open_help_for(nullptr, 1012); return 0;
    case CODE_FIND_LOGO: update_logo(true); return 0;
    case CODE_LOAD_LOGO:
        file_dialog = new SELECT_FILE_DIALOG("Select team logo file...", FOLDER("$MYCUSTDATA"), "", 6, nullptr,
                                             "TEAMLOGO", BUTTON_CHOICE{"Help", CODE_FILE_HELP, 0, BUTTON_HELP},
                                             BUTTON_CHOICE{"Load", CODE_FILE_OK, 0, BUTTON_POSITIVE}, CODE_FILE_CANCEL, 0,
                                             handle_callback);
        show_colour_dialog_on_top(file_dialog);
        return 0;
    case CODE_FILE_OK:
        if (file_dialog != nullptr) {
            const FOLDER folder = file_dialog->get_folder();
            const std::string name = file_dialog->get_selected_name_with_extension();
            file_dialog->save_recent_folder();
            file_dialog = nullptr;
            import_logo(folder, name.c_str());
        }
        return 4;
    case CODE_FILE_CANCEL: file_dialog = nullptr; return 4;
    case CODE_FILE_HELP: open_help_for(nullptr, 1026); return 0;
    case CODE_REGENERATE_LOGO: {
        if (team == nullptr) return 0;
        if (msgbox("Question", "Do you really want to delete the current team logo and regenerate it using the current colors?",
                   MSGBOX_YES_NO) != MSGBOX_RESULT_YES)
            return 0;
        const std::string name = get_logo_file_name(*team, true).c_str();
        FOLDER* images = gs_game_database != nullptr ? gs_game_database->get_images_folder() : nullptr;
        if (images != nullptr && images->file_exists(name.c_str()) && !images->delete_file(name.c_str())) {
            msgbox("Error", ("Sorry, could not delete the file '" + name + "'. Maybe it's write-protected or in use?").c_str());
            return 0;
        }
        update_logo(true);
        changed = true;
        return 0;
    }
    default: return 0;
    }
}

int32_t TEAM_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t) {
    if (object == nullptr || the_dialog == nullptr) return 0;
    return the_dialog->handle_code(static_cast<int32_t>(code));
}

int32_t TEAM_COLOR_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1011);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

TEAM_COLOR_DIALOG* open_team_color_dialog(int32_t team_id) {
    if (gs_game_database == nullptr || gs_game_database->get_team(team_id) == nullptr) return nullptr;
    auto* dialog = new TEAM_COLOR_DIALOG(team_id);
    show_colour_dialog_on_top(dialog);
    return dialog;
}
