// The team colours, logos and uniforms dialog (see team_color_dialog.h).
#include "dialogs/team_color_dialog.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "browser/help_engine.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/colour_fields.h"
#include "dialogs/select_colour_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "faces/face_generator.h"
#include "faces/face_passes.h"
#include "faces/person_pictures.h"
#include "faces/team_uniforms.h"
#include "framework/screen_frame.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/picture_import.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The dialog keeps its colours as 24 bits without alpha; this adds full alpha when one goes to the
// team, a swatch or the colour picker. 0x123456 becomes 0xFF123456.
constexpr uint32_t OPAQUE = 0xFF000000u;
// The reverse step: it strips the alpha byte from a colour on its way into `colours`, so
// 0xFF123456 is kept as 0x123456.
constexpr uint32_t RGB_BITS = 0xFFFFFFu;
constexpr int32_t LOGO_BOX = 150;

// The dialog that handle_callback serves. That callback is static and may be called for the colour
// picker, the file chooser or a message box, so the object it is given does not lead back to this
// dialog.
TEAM_COLOR_DIALOG* the_dialog = nullptr;


// The team's value of each colour slot.
int32_t* team_colour(TEAM& team, int32_t slot) {
    // Slots 0 and 1 are the team's own colours, 2 and 3 the cap's, 4 to 6 the jersey's. The arrays
    // in read_team_colours and setup use the same order, and the slot numbers written out
    // elsewhere rely on it, so they have to change together.
    int32_t* const fields[TEAM_COLOUR_ROWS] = {&team.background_color,      &team.text_color,
                                               &team.ballcaps_main_color,   &team.ballcaps_visor_color,
                                               &team.jersey_main_color,     &team.jersey_secondary_color,
                                               &team.jersey_pin_stripes_color};
    // The slot is not checked here; callers must keep it from 0 to TEAM_COLOUR_ROWS - 1.
    return fields[slot];
}

FOLDER* league_folder(LEAGUE_FOLDER which) {
    // Without an open database the result is null, which callers have to test before using the
    // folder.
    return gs_game_database != nullptr ? gs_game_database->get_folder(which) : nullptr;
}

// The folder and file name of each picture kind (0 team logo to 4 jersey texture).
FOLDER* picture_folder(int32_t kind) {
    if (kind == 0) return gs_game_database != nullptr ? gs_game_database->get_images_folder() : nullptr;
    // Any kind outside 0 to 4 also ends up at the jersey folder, so a valid folder does not prove
    // a valid kind; import_picture and regenerate check the range themselves.
    return league_folder(kind == 1 || kind == 3 ? LEAGUE_FOLDER_BALLCAPS : LEAGUE_FOLDER_JERSEYS);
}

// The name is returned as a std::string of its own, so it stays valid after the object that
// supplied the characters is gone.
std::string picture_file(const TEAM& team, int32_t kind) {
    switch (kind) {
    case 0: return get_logo_file_name(team, true).c_str();
    case 1: return get_cap_logo_file_name(team, true).c_str();
    case 2: return get_jersey_logo_file_name(team, true).c_str();
    case 3: return get_cap_texture_file_name(team).c_str();
    default: return get_jersey_texture_file_name(team).c_str();
    }
}

// Puts the picture where it belongs and gives the colours its name carries, in order, to the slots listed; a
// slot of -1 passes its colour over.
bool import_into_slots(const FOLDER& folder, const char* name, const FOLDER& target, const char* target_name,
                       int32_t* colours, std::initializer_list<int32_t> slots) {
    // `outputs` holds a null for each colour that is passed over. Wanted entries start with the
    // slot's present colour, so a value the import does not write goes back unchanged.
    uint32_t values[PICTURE_NAME_COLOURS] = {};
    uint32_t* outputs[PICTURE_NAME_COLOURS] = {};
    int32_t k = 0;
    for (const int32_t slot : slots) {
        // Slots beyond the number of colours a picture name can carry are ignored, which keeps
        // both arrays within bounds. The second loop must stop at the same place.
        if (k >= PICTURE_NAME_COLOURS) break;
        if (slot >= 0) {
            values[k] = static_cast<uint32_t>(colours[slot]);
            outputs[k] = &values[k];
        }
        // The position moves on for a skipped slot too. With {0, 1, -1, 2} the third colour in the
        // name is dropped and the fourth goes to slot 2; without this step the third would land
        // there.
        ++k;
    }
    // A failed import returns before the second loop, so the caller's colours are left as they
    // were.
    if (!import_picture_with_colours(folder, name, target, target_name, outputs[0], outputs[1], outputs[2], outputs[3],
                                     outputs[4], outputs[5], outputs[6], outputs[7]))
        return false;
    k = 0;
    for (const int32_t slot : slots) {
        if (k >= PICTURE_NAME_COLOURS) break;
        if (slot >= 0) colours[slot] = static_cast<int32_t>(values[k] & RGB_BITS);
        ++k;
    }
    return true;
}

// Indexed by picture kind, in the same order as picture_file; open_regenerate_question puts the
// entry into its question.
constexpr const char* PICTURE_NAMES[5] = {"team logo", "cap logo", "jersey logo", "cap texture", "jersey texture"};

}  // namespace

// With no database or an unknown team the constructor reports it and returns before setup, so the
// window has none of the fields and pictures. Other methods therefore test for a null team or a
// null control.
TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t team_id)
    : DIALOG_BASE(skin_holder(), -1, -1, 1000, 720, "Team Colors, Logos and Uniforms",
                  BUTTON_CHOICE{"Help", CODE_HELP, 0, BUTTON_HELP}, BUTTON_CHOICE{"OK", CODE_OK, 0, BUTTON_POSITIVE},
                  handle_callback) {
    the_dialog = this;
    // This must be known before setup runs, because setup decides by it which fields are enabled
    // and which controls are made at all.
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
    // The colours have to be read before setup, which ends by showing them in the rows.
    read_team_colours();
    setup();
}

TEAM_COLOR_DIALOG::~TEAM_COLOR_DIALOG() {
    // A newer dialog may have taken the pointer over already; clearing it then would cut that
    // dialog off from its callbacks.
    if (the_dialog == this) the_dialog = nullptr;
}

void TEAM_COLOR_DIALOG::read_team_colours() {
    // update_picture calls this again after it has loaded a cap or jersey logo, and all seven
    // slots are then overwritten from the team. An edit survives that only if apply_changes has
    // already written it to the team.
    const int32_t values[TEAM_COLOUR_ROWS] = {
        get_background_color(*team),    get_text_color(*team),           get_cap_main_color(*team),
        get_cap_visor_color(*team),     get_jersey_main_color(*team),    get_jersey_secondary_color(*team),
        get_jersey_pin_stripes_color(*team)};
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot)
        colours[slot] = static_cast<int32_t>(static_cast<uint32_t>(values[slot]) & RGB_BITS);
}

void TEAM_COLOR_DIALOG::setup() {
    const auto self = reinterpret_cast<intptr_t>(this);
    // The child controls use this callback, which receives the dialog as its second argument and
    // the code as its third. handle_callback gets the code second, so the two cannot be exchanged.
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
        // Rows are 30 apart: the last, slot 6, starts at 44 + 180 = 224 and ends at 246, just
        // above the picture groups at 262. An eighth row would run into them.
        const int32_t y = 44 + slot * 30;
        // The team's own two colours can be edited without face pictures, the uniform colours
        // cannot. needs_faces draws the same line for the codes.
        const bool open = slot < 2 || faces_possible;
        add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, y + 2, 220, y + 22, labels[slot]), true);
        // The "Select" button stays enabled even where the row's fields are not; handle_code then
        // answers with the "not available" message.
        add_child(new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, 230, y, 309, y + 22, "Select", nullptr,
                                CODE_SELECT + slot, WM_BUTTON_CLICK),
                  true);
        html_fields[slot] = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, on_code, columns[1], y, 90, 6, "",
                                             CODE_HTML + slot);
        html_fields[slot]->notify_changes = 1;
        html_fields[slot]->enabled = open ? 1 : 0;
        add_child(html_fields[slot], true);
        for (int32_t c = 0; c < 3; ++c) {
            // The code holds both channel and slot: blue (c = 2) of slot 4 is CODE_RED + 204.
            // handle_code rebuilds the same sum to find the row, so the two must match.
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
    // Two rows of three groups, each a caption with its buttons above its picture.
    struct GROUP_BUTTON {
        const char* caption;
        int32_t code;
        const char* tip;
    };
    const char* const FIND_TIP =
        "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find "
        "anything.";
    const char* const LOAD_TIP = "Select a file manually. It will automatically be copied to your database folder and renamed.";
    // The group order is the picture index used by update_picture. Codes in a column rise by one
    // per group, because handlers get the index back by subtraction: "Load" runs from 109 for the
    // team logo to 112 for the cap, and 112 - 109 = 3. The last group is the preview, with codes
    // of its own in the second and third place.
    const struct {
        const char* caption;
        GROUP_BUTTON buttons[3];
    } groups[TEAM_PICTURES] = {
        {"Team logo",
         {{"Find", 103, FIND_TIP},
          {"Load", 109, LOAD_TIP},
          {"Regenerate", 122, "Deletes the currently used file from disk and generates a new default logo."}}},
        {"Cap logo",
         {{"Find", 104, FIND_TIP},
          {"Load", 110, LOAD_TIP},
          {"Regenerate", 123, "Deletes the currently used file from disk and generates a new default cap logo."}}},
        {"Jersey logo",
         {{"Find", 105, FIND_TIP},
          {"Load", 111, LOAD_TIP},
          {"Regenerate", 124, "Deletes the currently used file from disk and loads a new file or a default file."}}},
        {"Cap",
         {{"Find", 106, FIND_TIP},
          {"Load", 112, LOAD_TIP},
          {"Regenerate", 125,
           "Deletes the currently used file from disk and generates a new cap texture using the current colors."}}},
        {"Jersey",
         {{"Find", 107, FIND_TIP},
          {"Load", 113, LOAD_TIP},
          {"Regenerate", 126,
           "Deletes the currently used file from disk and generates a new jersey texture using the current colors."}}},
        {"Preview",
         {{"Refresh", 108, "Generate new picture"}, {"Zoom", 114, "Change the zoom."}, {"Angle", 127, "Change the angle of view."}}},
    };
    for (int32_t index = 0; index < TEAM_PICTURES; ++index) {
        // Three groups a row, each 320 wide, so that the last one ends inside the dialog.
        const int32_t x = 10 + (index % 3) * 320;
        const int32_t y = index < 3 ? 262 : 446;
        add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), x, y + 4, x + 80, y + 24, groups[index].caption), true);
        for (int32_t b = 0; b < 3; ++b) {
            const GROUP_BUTTON& button = groups[index].buttons[b];
            // In the rightmost group x is 650, so its third button starts at 650 + 84 + 160 = 894
            // and ends at 970, within the dialog's width of 1000.
            const int32_t bx = x + 84 + b * 80;
            auto* made = new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, bx, y, bx + 76, y + 24,
                                       button.caption, button.tip, button.code, WM_BUTTON_CLICK);
            // Without face pictures just the team logo's buttons can be used, since the other five
            // groups show uniforms or faces.
            made->set_enabled(index == 0 || faces_possible);
            add_child(made, true);
        }
        pictures[index] = new WM_IMAGE(0, nullptr, PICTURE_SIDE, x + 84, y + 30, PICTURE_SIDE, 0, 0);
        add_child(pictures[index], true);
    }
    // This is the same control as pictures[0], under the name update_logo uses.
    logo = pictures[0];
    // The jersey style, the beards and the members' pictures, only with face pictures.
    if (faces_possible) {
        SKIN_HOLDER& holder = skin_holder();
        jersey_styles = new WM_LIST_BOX(get_style_set("DIALOG", "LIST_BOX_ITEM", holder),
                                        get_style_set("DIALOG", "LIST_BOX_POPUP", holder),
                                        get_style_set("DIALOG", "LIST_BOX_READOUT", holder),
                                        &get_style_set("DIALOG", "LIST_BOX_ITEM_ALTERNATE", holder), 10, 632, 300, 654,
                                        on_code, self, CODE_JERSEY_STYLE);
        // The value -1 is what import_picture stores in default_jersey_id when a jersey texture is
        // loaded, so this entry is the selected one for such a team.
        jersey_styles->add_item("(Uses custom jersey)", -1, false);
        for (int32_t i = 0; i < jersey_style_count(); ++i)
            jersey_styles->add_item(("Jersey style: " + std::string(jersey_style_name(i))).c_str(), jersey_style_id(i),
                                    false);
        if (team != nullptr) jersey_styles->select_value(team->default_jersey_id, true);
        add_child(jersey_styles, true);
        beards_box = new WM_CHECK_BOX(get_style_set(nullptr, "DIALOG_CHECK_BOX", holder), self, on_code, 340, 632,
                                      "Allow beards for team members", CODE_BEARDS);
        beards_box->set_checked(team != nullptr && team->allow_beards != 0);
        add_child(beards_box, true);
        add_child(new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, on_code, 670, 632, 960, 656,
                                "Update this team's member pictures", nullptr, CODE_MEMBER_PICTURES, WM_BUTTON_CLICK),
                  true);
    }
    // All fields and pictures have to exist by now. The rows are filled first, as loading a logo
    // in the next loop may refresh some of them again.
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot) refresh_row(slot, 0);
    // Chaining is off because the loop visits all six pictures itself; with it on, the later ones
    // would be drawn several times over.
    for (int32_t index = 0; index < TEAM_PICTURES; ++index) update_picture(index, false, false);
    set_button_enabled(true, BUTTON_POSITIVE);
}

void TEAM_COLOR_DIALOG::refresh_row(int32_t slot, int32_t typed_source) {
    // `typed_source` names the field the change came from: 1 for the HTML code, 2 to 4 for red,
    // green and blue, and 0 when the colour came from elsewhere, such as the picker or a file.
    show_colour_fields(colours[slot], html_fields[slot], channel_fields[slot], typed_source);
    if (swatches[slot] != nullptr && swatches[slot]->image.has_pixels()) {
        // Without face pictures the uniform colours' swatches stay blank.
        swatches[slot]->image.clear(slot < 2 || faces_possible ? OPAQUE | static_cast<uint32_t>(colours[slot]) : 0, true);
        swatches[slot]->invalidate();
    }
}

// Source 1 reads the HTML field, and 2 to 4 read a channel, so source 3 is channel 1, green. An
// HTML text that cannot be read ends the call before the row, the team or `changed` is touched.
bool TEAM_COLOR_DIALOG::update_colour_row(int32_t slot, int32_t source) {
    if (slot < 0 || slot >= TEAM_COLOUR_ROWS) return false;
    if (source == 1 && !read_html_colour_field(*html_fields[slot], colours[slot])) return false;
    if (source >= 2 && source <= 4) read_channel_colour_field(*channel_fields[slot][source - 2], source - 2, colours[slot]);
    refresh_row(slot, source);
    // The edit goes to the team at once, so that pictures drawn later use it and a later
    // read_team_colours does not bring the old colour back.
    apply_changes();
    changed = true;
    return true;
}

bool TEAM_COLOR_DIALOG::apply_changes() {
    if (team == nullptr) return false;
    // This writes straight into the live team, and the callers run it on each edit, not just on
    // "OK". Closing the dialog therefore does not undo a colour.
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot)
        *team_colour(*team, slot) = static_cast<int32_t>(OPAQUE | static_cast<uint32_t>(colours[slot]));
    return true;
}

void TEAM_COLOR_DIALOG::update_logo(bool reload) {
    if (team == nullptr) return;
    if (reload && gs_game_database != nullptr) {
        // An existing logo file is preferred; a random logo is composed only when none is found.
        // Either step may leave the team with other colours, so its two rows are read again below.
        if (!find_team_logo_file(*gs_game_database, *team)) create_random_team_logo(*gs_game_database, *team);
        colours[0] = static_cast<int32_t>(static_cast<uint32_t>(get_background_color(*team)) & RGB_BITS);
        colours[1] = static_cast<int32_t>(static_cast<uint32_t>(get_text_color(*team)) & RGB_BITS);
        refresh_row(0, 0);
        refresh_row(1, 0);
    }
    // With no logo in memory the picture is left as it stands, unlike in show_picture, which
    // blanks the box for an empty image.
    if (logo == nullptr || !logo->image.has_pixels() || !team->logo.has_pixels()) return;
    show_fitted_logo(*logo, team->logo, LOGO_BOX);
}

void TEAM_COLOR_DIALOG::show_picture(int32_t index, const IMAGE& image) {
    WM_IMAGE* picture = pictures[index];
    if (picture == nullptr || !picture->image.has_pixels()) return;
    // An empty image means that nothing could be loaded or drawn. The box is cleared so that it
    // does not go on showing the earlier picture.
    if (image.get_width() <= 0) {
        picture->image.clear(0, true);
        picture->invalidate();
        return;
    }
    show_fitted_logo(*picture, image, PICTURE_SIDE);
}

// Redraws one picture and, with `chain`, those that depend on it: cap logo 1 leads to cap texture
// 3 and then preview 5, jersey logo 2 to jersey texture 4 and then 5. `reload` has an effect on
// the team logo and the preview alone, and is passed on as false along the chain.
void TEAM_COLOR_DIALOG::update_picture(int32_t index, bool reload, bool chain) {
    if (team == nullptr || index < 0 || index >= TEAM_PICTURES) return;
    if (index == 0) {
        update_logo(reload);
        FOLDER* caps = league_folder(LEAGUE_FOLDER_BALLCAPS);
        // The cap is redrawn after the team logo only if it has no logo file of its own, since
        // that is when the team logo takes its place. Otherwise the chain ends here.
        if (chain && (caps == nullptr || !caps->file_exists(picture_file(*team, 1).c_str()))) update_picture(1, false, true);
        return;
    }
    // Pictures 1 to 5 need face pictures; without them the call does nothing, also when it was
    // reached through the chain.
    if (!faces_possible) return;
    IMAGE image;
    int32_t next = -1;
    switch (index) {
    case 1: {
        FOLDER* caps = league_folder(LEAGUE_FOLDER_BALLCAPS);
        if (caps != nullptr && team->load_cap_logo(image, *caps, custom_data_subfolder("ballcaps"))) {
            // The load is given the team and may change its cap colours, so they are read back and
            // both cap rows shown again.
            read_team_colours();
            refresh_row(2, 0);
            refresh_row(3, 0);
        } else if (team->logo.has_pixels()) {
            // The team logo stands in for a missing cap logo.
            image.copy_from(team->logo);
        }
        next = 3;
        break;
    }
    case 2: {
        FOLDER* jerseys = league_folder(LEAGUE_FOLDER_JERSEYS);
        if (jerseys != nullptr && team->load_jersey_logo(image, *jerseys, custom_data_subfolder("jerseys"))) {
            read_team_colours();
            for (int32_t slot = 4; slot <= 6; ++slot) refresh_row(slot, 0);
        }
        next = 4;
        break;
    }
    case 3:
        draw_team_cap_texture(*team, image);
        next = 5;
        break;
    case 4:
        // Loading a texture or regenerating the jersey can change the team's style outside the
        // list, so the selection is set again to match it.
        if (jersey_styles != nullptr) jersey_styles->select_value(team->default_jersey_id, true);
        draw_team_jersey_texture(*team, team->default_jersey_id, image);
        next = 5;
        break;
    default: {
        IMAGE face;
        // If no preview can be drawn, `image` stays empty and show_picture blanks the box.
        if (draw_team_preview(*team, reload, face)) {
            image.copy_from(face);
            image.scale(100, 150, true);
        }
        break;
    }
    }
    show_picture(index, image);
    // Each step names a later picture and the preview names none, so the recursion ends there.
    if (chain && next >= 0) update_picture(next, false, true);
}

bool TEAM_COLOR_DIALOG::import_picture(int32_t kind, const FOLDER& folder, const char* name) {
    // `kind` is the "Load" button's code, not a picture index. The team logo has its own path
    // because its name can carry colours for the whole uniform.
    if (kind == CODE_LOAD_LOGO) return import_logo(folder, name);
    const int32_t index = kind - CODE_LOAD_LOGO;
    FOLDER* target = picture_folder(index);
    if (team == nullptr || target == nullptr || name == nullptr || index < 1 || index > 4) return false;
    // The colours a logo's name carries go to the cap's two or the jersey's three; a texture's name gives none.
    const std::initializer_list<int32_t> slots = index == 1 ? std::initializer_list<int32_t>{2, 3}
                                                 : index == 2 ? std::initializer_list<int32_t>{4, 5, 6}
                                                              : std::initializer_list<int32_t>{};
    if (!import_into_slots(folder, name, *target, picture_file(*team, index).c_str(), colours, slots)) return false;
    // A loaded jersey texture replaces the built-in styles, which -1 records; the uniform cache is
    // cleared so that the former jersey is not drawn from it.
    if (index == 4) {
        team->default_jersey_id = -1;
        team->clear_uniform_cache();
    }
    for (int32_t slot = 2; slot < TEAM_COLOUR_ROWS; ++slot) refresh_row(slot, 0);
    // The colours must reach the team before update_picture, which draws from the team and may
    // read its colours back over `colours`.
    apply_changes();
    update_picture(index, index >= 3, true);
    changed = true;
    return true;
}

int32_t TEAM_COLOR_DIALOG::open_regenerate_question(int32_t code) {
    // `kind` indexes PICTURE_NAMES without a check; handle_code calls this just for the five
    // regenerate codes, which give 0 to 4.
    const int32_t kind = code - CODE_REGENERATE_LOGO;
    const std::string question =
        std::string("Do you really want to delete the current ") + PICTURE_NAMES[kind] + " and regenerate it using the current colors?";
    // The answer arrives later as a separate callback that does not say which picture was meant,
    // so the code is kept until "Yes" or "No" clears it.
    regenerate_kind = code;
    // "Yes" and "No" come back as their codes; "Help" tells what deleting a logo does.
    show_colour_dialog_on_top(new MESSAGE_BOX("Question", question.c_str(),
                                              BUTTON_CHOICE{"Help", REGENERATE_HELP_TOPIC, 0, BUTTON_HELP},
                                              BUTTON_CHOICE{"Yes", CODE_REGENERATE_YES, 0, BUTTON_POSITIVE},
                                              BUTTON_CHOICE{"No", CODE_REGENERATE_NO, 0, BUTTON_CANCEL}, handle_callback));
    return 0;
}

bool TEAM_COLOR_DIALOG::regenerate(int32_t code) {
    const int32_t kind = code - CODE_REGENERATE_LOGO;
    // This check also turns away the -1 that regenerate_kind holds when no question is open.
    if (team == nullptr || kind < 0 || kind > 4) return false;
    FOLDER* folder = picture_folder(kind);
    const std::string name = picture_file(*team, kind);
    // A missing file is no error. If deleting fails, the user is told and the work goes on, so the
    // old file may then be found and used again.
    if (folder != nullptr && folder->file_exists(name.c_str()) && !folder->delete_file(name.c_str()))
        msgbox("Error", ("Sorry, could not delete the file '" + name + "'. Maybe it's write-protected or in use?").c_str());
    // A team with a loaded jersey texture has the style -1. Once that file is to be replaced it
    // needs a real style again, and gets 0; a style already chosen is kept.
    if (kind == 4 && team->default_jersey_id < 0) team->default_jersey_id = 0;
    // For the team logo, `reload` makes update_logo look for another file and compose a new logo
    // if there is none.
    update_picture(kind, true, true);
    changed = true;
    return true;
}

bool TEAM_COLOR_DIALOG::import_logo(const FOLDER& folder, const char* name) {
    FOLDER* images = gs_game_database != nullptr ? gs_game_database->get_images_folder() : nullptr;
    if (team == nullptr || images == nullptr || name == nullptr) return false;
    const std::string target = get_logo_file_name(*team, true).c_str();
    // The team's two colours, a third passed over, then the cap's and the jersey's.
    if (!import_into_slots(folder, name, *images, target.c_str(), colours, {0, 1, -1, 2, 3, 4, 5, 6})) return false;
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot) refresh_row(slot, 0);
    // The team has to hold the new colours before the chained pictures below are drawn from it.
    apply_changes();
    // The imported file, found under the team's name, is its logo; only a file that cannot be found is looked
    // for anew (or composed). The cap logo and what follows it show the new logo where they wear it.
    const bool found = gs_game_database != nullptr && find_team_logo_file(*gs_game_database, *team);
    update_picture(0, !found, true);
    changed = true;
    return true;
}

bool TEAM_COLOR_DIALOG::needs_faces(int32_t code) {
    // The last two digits of a field's code are its slot, so slots 0 and 1 pass without face
    // pictures. This holds as long as the bases from CODE_HTML to CODE_SELECT are multiples of 100
    // and CODE_SELECT is the highest.
    if (code >= CODE_HTML && code < CODE_SELECT + TEAM_COLOUR_ROWS) return code % 100 >= 2;
    // The ranges begin one past the team logo's codes 103, 109 and 122, which work without face
    // pictures.
    return (code >= 104 && code <= 108) || (code >= 110 && code <= 114) || (code >= 123 && code <= 127) ||
           code == 130 || code == 131;
}

int32_t TEAM_COLOR_DIALOG::handle_code(int32_t code) {
    // A code in this range is itself the help topic and is passed on whole. It is tested first, so
    // no later branch sees it.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    // Disabled controls are not enough as a guard, because the "Select" buttons of the uniform
    // rows stay enabled.
    if (needs_faces(code)) {
        if (!faces_possible) {
            msgbox(NOT_AVAILABLE_TITLE, NOT_AVAILABLE_TEXT);
            return 0;
        }
    }
    for (int32_t slot = 0; slot < TEAM_COLOUR_ROWS; ++slot) {
        // The result is 5 when the typed value was taken and 0 when it was turned down.
        if (code == CODE_HTML + slot) return update_colour_row(slot, 1) ? 5 : 0;
        for (int32_t c = 0; c < 3; ++c)
            if (code == CODE_RED + c * 100 + slot) return update_colour_row(slot, 2 + c) ? 5 : 0;
        if (code == CODE_SELECT + slot) {
            picker = new SELECT_COLOUR(BUTTON_CHOICE{"Help", CODE_PICKER_HELP, 0, BUTTON_HELP},
                                       BUTTON_CHOICE{"OK", CODE_PICKER_OK, 0, BUTTON_POSITIVE},
                                       BUTTON_CHOICE{"Cancel", CODE_PICKER_CANCEL, 0, BUTTON_NEGATIVE}, handle_callback);
            picker->set_colour(OPAQUE | static_cast<uint32_t>(colours[slot]));
            // The picker reports back just a code, so the row it was opened for is remembered here
            // until "OK" or "Cancel".
            picker_slot = slot;
            show_colour_dialog_on_top(picker);
            return 0;
        }
    }
    switch (code) {
    case CODE_HELP: open_help_for(nullptr, 1011); return 0;
    case CODE_OK:
        // Without a team this is false, and "OK" skips the refresh and just returns.
        if (apply_changes()) {
            // The members' faces wear the new look when they are next shown.
            if (changed) mark_team_member_faces_for_regeneration(team->team_id);
            // The bar's title is blanked in the team's new colours, so that the page built again sets its own
            // title anew (an unchanged title text is otherwise left as it stands): the team page's title and logo
            // take the new look. Then every screen is built again.
            if (upper_area_page != nullptr)
                upper_area_page->set_title(" ", " ", static_cast<uint32_t>(team->text_color),
                                           static_cast<uint32_t>(team->background_color));
            wm_refresh_all_areas();
        }
        return 4;
    case CODE_PICKER_OK:
        if (picker != nullptr && picker_slot >= 0) {
            colours[picker_slot] = static_cast<int32_t>(picker->get_colour() & RGB_BITS);
            refresh_row(picker_slot, 0);
            apply_changes();
            changed = true;
        }
        // Both are reset so that a later code cannot reach a picker that is finished with, or
        // write into the wrong row.
        picker = nullptr;
        picker_slot = -1;
        return 4;
    case CODE_PICKER_CANCEL:
        picker = nullptr;
        picker_slot = -1;
        return 4;
    case CODE_PICKER_HELP: open_help_for(nullptr, 1012); return 0;
    case CODE_FILE_OK:
        if (file_dialog != nullptr) {
            // Folder and name are taken as copies before file_dialog is cleared, so the import
            // does not depend on the chooser any more.
            const FOLDER folder = file_dialog->get_folder();
            const std::string name = file_dialog->get_selected_name_with_extension();
            file_dialog->save_recent_folder();
            file_dialog = nullptr;
            // The result is not used: if the import fails, the colours stay as they were and the
            // chooser's answer is still 4.
            import_picture(file_kind, folder, name.c_str());
            refresh_page_behind();
        }
        file_kind = 0;
        return 4;
    case CODE_FILE_CANCEL:
        file_dialog = nullptr;
        file_kind = 0;
        return 4;
    case CODE_FILE_HELP: open_help_for(nullptr, 1026); return 0;
    case CODE_ZOOM: {
        FACE_SETTINGS& settings = myfacegen->settings();
        // The zoom steps 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 = 0. The message names the new
        // setting, so the order of `zooms` must follow these values.
        settings.zoom = (settings.zoom + 1) % 4;
        update_picture(5, true, true);
        static const char* const zooms[4] = {"'Zoom in'", "'No zoom'", "'Zoom out'", "'Random zoom'"};
        msgbox("Information", (std::string("The zoom has been set to ") + zooms[settings.zoom]).c_str());
        return 0;
    }
    case CODE_ANGLE: {
        FACE_SETTINGS& settings = myfacegen->settings();
        // The angle steps downwards: 3 "Straight", 2 "From the left", 1 "From the right", 0
        // "Random", then 3 again. A negative setting also goes to 3, which keeps the index into
        // `angles` from falling below 0.
        settings.angle = settings.angle <= 0 ? 3 : settings.angle - 1;
        update_picture(5, true, true);
        static const char* const angles[4] = {"'Random'", "'From the right'", "'From the left'", "'Straight'"};
        msgbox("Information", (std::string("The angle of view has been set to ") + angles[settings.angle]).c_str());
        return 0;
    }
    case CODE_REGENERATE_YES:
        regenerate(regenerate_kind);
        regenerate_kind = -1;
        return 4;
    case CODE_REGENERATE_NO:
        regenerate_kind = -1;
        return 4;
    case CODE_INFORMATION_OK: return 4;
    case CODE_MEMBER_PICTURES:
        // Once the members' pictures have been updated, "OK" need not mark their faces for
        // regeneration, so `changed` is taken back. A later edit sets it again.
        if (team != nullptr && team_members_update_faces(team->team_id)) changed = false;
        return 0;
    case CODE_JERSEY_STYLE:
        if (team != nullptr && jersey_styles != nullptr) {
            // The list's value is the style's id, or -1 for the custom jersey, and not its
            // position in the list.
            team->default_jersey_id = static_cast<int16_t>(jersey_styles->selected_value);
            update_picture(4, true, true);
            changed = true;
        }
        return 0;
    case CODE_BEARDS:
        if (team != nullptr && beards_box != nullptr) {
            team->allow_beards = beards_box->is_checked() ? 1 : 0;
            changed = true;
        }
        return 0;
    default: break;
    }
    if (code >= CODE_FIND_LOGO && code <= CODE_FIND_LOGO + 5) {
        // "Find" of a picture, or the preview's "Refresh".
        update_picture(code - CODE_FIND_LOGO, true, true);
        refresh_page_behind();
        // "Refresh" draws a new preview and alters nothing of the team, so it does not count as a
        // change.
        if (code != CODE_FIND_LOGO + 5) changed = true;
        return 0;
    }
    if (code >= CODE_LOAD_LOGO && code <= CODE_LOAD_LOGO + 4) {
        static const char* const titles[5] = {"Select team logo file...", "Select caps logo file...",
                                              "Select jerseys logo file...", "Select caps texture file...",
                                              "Select jerseys texture file..."};
        static const char* const keys[5] = {"TEAMLOGO", "CAPSLOGO", "JERSEYSLOGO", "CAPSTEXTURE", "JERSEYSTEXTURE"};
        const int32_t kind = code - CODE_LOAD_LOGO;
        // The chooser's places are those of the world shown now.
        build_folder_shortcut_list();
        file_dialog = new SELECT_FILE_DIALOG(titles[kind], FOLDER("$MYCUSTDATA"), "", 6, nullptr, keys[kind],
                                             BUTTON_CHOICE{"Help", CODE_FILE_HELP, 0, BUTTON_HELP},
                                             BUTTON_CHOICE{"Load", CODE_FILE_OK, 0, BUTTON_POSITIVE}, CODE_FILE_CANCEL, 0,
                                             handle_callback);
        // The full code is stored, not `kind`, because import_picture expects the code and
        // subtracts the base itself.
        file_kind = code;
        show_colour_dialog_on_top(file_dialog);
        return 0;
    }
    if (code >= CODE_REGENERATE_LOGO && code <= CODE_REGENERATE_LOGO + 4) return open_regenerate_question(code);
    return 0;
}

// Dialogs opened from here use this callback as well, so `object` is tested for null and otherwise
// ignored. A code that arrives after the dialog is gone finds the_dialog null and has no effect.
int32_t TEAM_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t) {
    if (object == nullptr || the_dialog == nullptr) return 0;
    return the_dialog->handle_code(static_cast<int32_t>(code));
}

int32_t TEAM_COLOR_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        // The key is used up here, so that the next pass does not open the help again.
        input_state.last_key = -1;
        open_help_for(nullptr, 1011);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

TEAM_COLOR_DIALOG* open_team_color_dialog(int32_t team_id) {
    // The team is checked before the dialog is made, so a wrong id gives null and no empty window
    // with an error message.
    if (gs_game_database == nullptr || gs_game_database->get_team(team_id) == nullptr) return nullptr;
    auto* dialog = new TEAM_COLOR_DIALOG(team_id);
    show_colour_dialog_on_top(dialog);
    return dialog;
}
