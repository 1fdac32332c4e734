// The player page's picture entries: a new face, the same face again, beard, hair colour and facial type,
// the face's information, a photo or a face file imported through the file chooser, and the automatic picture.
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "dialogs/person_picture_chooser.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/person/face_parameters.h"
#include "model/person/face_styles.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/player/player_page.h"
#include "wm_menu.h"
#include "wm_skin_access.h"

namespace {

// Returned after a change made straight from the menu, always together with a refresh request.
constexpr int32_t PLAYER_PICTURE_EVENTS_RESULT_CHANGED = 5;
// Returned for the answers to the question box and for the chooser's load and cancel, whether or
// not the picture changed.
constexpr int32_t PLAYER_PICTURE_EVENTS_RESULT_CLOSED = 4;

// A new face in place of the present one.
void new_face(PLAYER& player) { apply_face_picture_action(player, FACE_ACTION_NEW, 0); }

}  // namespace

// The field is compared as a whole with 3, not tested bit by bit, so any other value counts as no
// photo.
bool has_imported_photo(const PLAYER& player) { return player.stat_flags == 3; }

// Needs picture_menu to exist already; without it, or when faces cannot be generated, nothing is
// added. A player with an imported photo is not offered "Same picture", but can still get a new
// face or a face file. The chosen item comes back as an event to handle_picture_event.
void PLAYER_PAGE::add_face_picture_items(const PLAYER& player) {
    if (picture_menu == nullptr || !can_generate_face_pictures()) return;
    if (!has_imported_photo(player))
        picture_menu->add_item("Same picture", 0, page_handle_callback, PLAYER_EVENT_SAME_PICTURE, false);
    picture_menu->add_item("New fictional picture", 0, page_handle_callback, PLAYER_EVENT_NEW_PICTURE, false);
    picture_menu->add_item("Import PhotoFit (FaceGen) file", 0, page_handle_callback, PLAYER_EVENT_IMPORT_FACE, false);
}

// Beard, hair and facial type are left out altogether for an imported photo. In each submenu the
// items share one event code and differ only in their value, which tells the handler the style,
// colour or type chosen. A submenu that could not be made is skipped and the others are still
// tried.
void PLAYER_PAGE::add_face_picture_submenus(const PLAYER& player) {
    if (picture_menu == nullptr || !can_generate_face_pictures() || has_imported_photo(player)) return;
    if (WM_MENU* beard = picture_menu->add_submenu("Change beard", false)) {
        beard->set_image(get_skin_image("MENU_ARROW_RIGHT"));
        // Shares the event of the named styles, with 0 as its value.
        beard->add_item("No beard", 0, page_handle_callback, PLAYER_EVENT_CHANGE_BEARD, false);
        // The generator's beard styles by their names; a style without a name is not offered.
        for (const FACE_BEARD& entry : gs_face_styles.beards)
            if (!entry.name.empty())
                beard->add_item(entry.name.c_str(), entry.id, page_handle_callback, PLAYER_EVENT_CHANGE_BEARD, false);
    }
    if (WM_MENU* hair = picture_menu->add_submenu("Change hair color", false)) {
        hair->set_image(get_skin_image("MENU_ARROW_RIGHT"));
        // Runs over every number from black to grey inclusive, so the colour constants have to
        // stay consecutive.
        for (int32_t colour = HAIR_COLOR_BLACK; colour <= HAIR_COLOR_GREY; ++colour) {
            ZIRK_STRING name;
            get_hair_color_name(colour, name);
            hair->add_item(name.c_str(), colour, page_handle_callback, PLAYER_EVENT_CHANGE_HAIR, false);
        }
    }
    if (WM_MENU* type = picture_menu->add_submenu("Set facial type", false)) {
        type->set_image(get_skin_image("MENU_ARROW_RIGHT"));
        for (int32_t kind = 1; kind <= 5; ++kind)
            type->add_item(UTILITY_FUNCTIONS::get_ethnicity_string(kind), kind, page_handle_callback,
                           PLAYER_EVENT_FACIAL_TYPE, false);
    }
}

// Returns -1 for an event that is not about pictures, which lets handle_page go on to its own
// cases. Any other result ends the handling there: 0 when nothing is to be redrawn, or one of the
// two constants above.
int32_t PLAYER_PAGE::handle_picture_event(WM_SCREEN_OBJECT* object, PLAYER& player, int32_t code, intptr_t value) {
    switch (code) {
    case PLAYER_EVENT_NEW_PICTURE:
        // Both tests must hold for the question to appear; otherwise the face is replaced at once.
        // The answer arrives later as a separate event, keep or overwrite, so nothing may be
        // changed before this branch returns.
        if (has_imported_photo(player) && player.picture_state_known == 2) {
            // An imported photo is overwritten only when the user says so.
            open_question_box(-1, PLAYER_EVENT_KEEP_PICTURE, PLAYER_EVENT_OVERWRITE_PICTURE, "New picture",
                              "Do you really want to overwrite the current picture?");
            return 0;
        }
        new_face(player);
        request_refresh();
        return PLAYER_PICTURE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_OVERWRITE_PICTURE:
        // The old file is named and deleted before the new face is made, so that the deletion
        // cannot hit the new picture. Without an images folder the deletion is skipped and the
        // face is still replaced.
        if (FOLDER* images = gs_game_database->get_images_folder())
            images->delete_file(player.get_picture_file_name(true).c_str());
        new_face(player);
        request_refresh();
        return PLAYER_PICTURE_EVENTS_RESULT_CLOSED;
    case PLAYER_EVENT_KEEP_PICTURE: return PLAYER_PICTURE_EVENTS_RESULT_CLOSED;
    case PLAYER_EVENT_CHANGE_BEARD:
    case PLAYER_EVENT_CHANGE_HAIR:
    case PLAYER_EVENT_FACIAL_TYPE:
    case PLAYER_EVENT_SAME_PICTURE: {
        // Any of the four codes that is not beard, hair or type falls through to the "same"
        // action, so a further case label added above needs its own branch here.
        const FACE_PICTURE_ACTION action = code == PLAYER_EVENT_CHANGE_BEARD  ? FACE_ACTION_BEARD
                                           : code == PLAYER_EVENT_CHANGE_HAIR ? FACE_ACTION_HAIR
                                           : code == PLAYER_EVENT_FACIAL_TYPE ? FACE_ACTION_TYPE
                                                                              : FACE_ACTION_SAME;
        // A refused action returns 0, not -1: the event was recognised, and the page stays as it
        // is.
        if (!apply_face_picture_action(player, action, static_cast<int32_t>(value))) return 0;
        request_refresh();
        return PLAYER_PICTURE_EVENTS_RESULT_CHANGED;
    }
    case PLAYER_EVENT_FACE_INFO:
        msgbox("Info", face_debug_info(player).c_str());
        return 0;
    case PLAYER_EVENT_IMPORT_FACE:
    case PLAYER_EVENT_IMPORT_PHOTO: {
        // One chooser serves both imports. The codes given to it, in the order help, load, cancel,
        // decide which events come back, and the load code later tells a face file from a photo.
        const bool face_file = code == PLAYER_EVENT_IMPORT_FACE;
        open_person_picture_chooser(
            face_file, face_file ? PICTURE_CHOOSER_CODES{PLAYER_EVENT_FACE_FILE_HELP, PLAYER_EVENT_FACE_FILE_LOAD,
                                                         PLAYER_EVENT_FACE_FILE_CANCEL}
                                 : PICTURE_CHOOSER_CODES{PLAYER_EVENT_PHOTO_HELP, PLAYER_EVENT_PHOTO_LOAD,
                                                         PLAYER_EVENT_PHOTO_CANCEL},
            "Locate PhotoFit (FaceGen) file");
        return 0;
    }
    case PLAYER_EVENT_FACE_FILE_LOAD:
    case PLAYER_EVENT_PHOTO_LOAD:
        // A file that is not taken changes nothing; the page is shown again either way.
        import_chosen_person_picture(object, player, code == PLAYER_EVENT_FACE_FILE_LOAD);
        request_refresh();
        return PLAYER_PICTURE_EVENTS_RESULT_CLOSED;
    case PLAYER_EVENT_FACE_FILE_CANCEL:
    case PLAYER_EVENT_PHOTO_CANCEL: return PLAYER_PICTURE_EVENTS_RESULT_CLOSED;
    case PLAYER_EVENT_FACE_FILE_HELP:
    // Help returns 0, unlike load and cancel, which report the closed result.
    case PLAYER_EVENT_PHOTO_HELP: open_help_for(nullptr, 1026); return 0;
    case PLAYER_EVENT_AUTO_PICTURE:
        // No question is asked here, even when the present picture is an imported photo.
        reset_to_automatic_picture(player);
        request_refresh();
        return PLAYER_PICTURE_EVENTS_RESULT_CHANGED;
    // Must stay negative: with 0, handle_page would stop here and its remaining events, such as
    // the shortlist and browse buttons, would do nothing.
    default: return -1;
    }
}
