// The coach page's picture entries: the same face again, a new face (asking before it overwrites an
// imported photo), beard, hair colour and facial type, the face's information, a photo or a face file
// imported through the file chooser, and the automatic picture.
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "dialogs/person_picture_chooser.h"
#include "faces/person_pictures.h"
#include "model/person/face_parameters.h"
#include "model/person/face_styles.h"
#include "model/staff/coach.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "pages/coach/coach_page.h"
#include "wm_menu.h"
#include "wm_skin_access.h"

namespace {

// Builds the coach page's picture menu and acts on the events its entries send back. The menu is
// filled in two steps, plain items and submenus, and each entry carries an event code plus a value
// such as a beard id or hair colour. Those codes come back to handle_picture_event, which opens a
// dialog, runs an import or passes one FACE_PICTURE_ACTION to the generator. After a picture step
// the handler reloads the picture and requests a refresh. Its return value tells the caller what
// became of the event.
constexpr int32_t COACH_PICTURE_MENU_RESULT_CHANGED = 5;
// Returned when a question or file dialog has been answered, whether or not the picture changed.
// The handler's other results are 5 for an applied picture action, 0 for an event that needs
// nothing more, and -1 for a code it does not know.
constexpr int32_t COACH_PICTURE_MENU_RESULT_CLOSED = 4;

bool has_imported_photo(const COACH& coach) { return coach.stat_flags == 3; }

}  // namespace

void COACH_PAGE::add_face_picture_items(const COACH& shown) {
    if (picture_menu == nullptr || !can_generate_face_pictures()) return;
    // The handler applies this action without asking, so the item is left out while the coach has
    // an imported photo.
    if (!has_imported_photo(shown))
        picture_menu->add_item("Same picture", 0, page_handle_callback, COACH_EVENT_PICTURE_SAME, false);
    picture_menu->add_item("New fictional picture", 0, page_handle_callback, COACH_EVENT_PICTURE_NEW, false);
    picture_menu->add_item("Import PhotoFit (FaceGen) file", 0, page_handle_callback, COACH_EVENT_IMPORT_FACE, false);
}

void COACH_PAGE::add_face_picture_submenus(const COACH& shown) {
    if (picture_menu == nullptr) return;
    // Beard, hair and facial type are applied without a question as well, so an imported photo
    // hides all three submenus.
    if (can_generate_face_pictures() && !has_imported_photo(shown)) {
        if (WM_MENU* beard = picture_menu->add_submenu("Change beard", false)) {
            beard->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            // Value 0 stands for no beard; the named styles below send their own id through the
            // same event.
            beard->add_item("No beard", 0, page_handle_callback, COACH_EVENT_PICTURE_BEARD, false);
            // The generator's beard styles by their names; a style without a name is not offered.
            for (const FACE_BEARD& entry : gs_face_styles.beards)
                if (!entry.name.empty())
                    beard->add_item(entry.name.c_str(), entry.id, page_handle_callback, COACH_EVENT_PICTURE_BEARD, false);
        }
        if (WM_MENU* hair = picture_menu->add_submenu("Change hair color", false)) {
            hair->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            // Both ends are included, and the colour constant itself is the value sent with the
            // event.
            for (int32_t colour = HAIR_COLOR_BLACK; colour <= HAIR_COLOR_GREY; ++colour) {
                ZIRK_STRING name;
                get_hair_color_name(colour, name);
                hair->add_item(name.c_str(), colour, page_handle_callback, COACH_EVENT_PICTURE_HAIR, false);
            }
        }
        if (WM_MENU* type = picture_menu->add_submenu("Set facial type", false)) {
            type->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            static const char* const types[] = {"African", "Asian", "East Indian", "Caucasian", "Hispanic"};
            // Kinds count from 1 while the label array counts from 0, so kind 2 shows "Asian" and
            // sends 2.
            for (int32_t kind = 1; kind <= 5; ++kind)
                type->add_item(types[kind - 1], kind, page_handle_callback, COACH_EVENT_PICTURE_FACIAL_TYPE, false);
        }
    }
    // This item does not depend on the picture generator, so it can appear in a menu that offers
    // no face changes.
    if (get_trace_mode() || developer_tools_enabled())
        picture_menu->add_item("Show info", 0, page_handle_callback, COACH_EVENT_PICTURE_INFO, false);
}

int32_t COACH_PAGE::handle_picture_event(WM_SCREEN_OBJECT* object, COACH& shown, int32_t code, intptr_t value) {
    FACE_PICTURE_ACTION action = FACE_ACTION_SAME;
    switch (code) {
    case COACH_EVENT_PICTURE_NEW:
        // Both conditions must hold for the question; otherwise the new face is made at once. The
        // answer arrives later as a separate KEEP or OVERWRITE event, so nothing has changed when
        // this returns 0.
        if (has_imported_photo(shown) && shown.picture_state_known == 2) {
            // An imported photo is overwritten only when the user says so.
            open_question_box(-1, COACH_EVENT_PICTURE_KEEP, COACH_EVENT_PICTURE_OVERWRITE, "New picture",
                              "Do you really want to overwrite the current picture?");
            return 0;
        }
        action = FACE_ACTION_NEW;
        break;
    case COACH_EVENT_PICTURE_OVERWRITE:
        // The old file is removed before the new face is made. Without an images folder the
        // deletion is skipped and the new face is still requested.
        if (FOLDER* images = gs_game_database->get_images_folder())
            images->delete_file(shown.get_picture_file_name(true).c_str());
        apply_face_picture_action(shown, FACE_ACTION_NEW, 0);
        reload_picture();
        request_refresh();
        return COACH_PICTURE_MENU_RESULT_CLOSED;
    case COACH_EVENT_PICTURE_KEEP: return COACH_PICTURE_MENU_RESULT_CLOSED;
    case COACH_EVENT_PICTURE_SAME: action = FACE_ACTION_SAME; break;
    case COACH_EVENT_PICTURE_BEARD: action = FACE_ACTION_BEARD; break;
    case COACH_EVENT_PICTURE_HAIR: action = FACE_ACTION_HAIR; break;
    case COACH_EVENT_PICTURE_FACIAL_TYPE: action = FACE_ACTION_TYPE; break;
    case COACH_EVENT_PICTURE_INFO:
        msgbox("Info", face_debug_info(shown).c_str());
        return 0;
    case COACH_EVENT_IMPORT_FACE:
        // The flag selects a face file (true) or a photo (false). The three codes are the events
        // for the chooser's help, load and cancel, and the cases below answer them.
        open_person_picture_chooser(true, {COACH_EVENT_FACE_FILE_HELP, COACH_EVENT_FACE_FILE_LOAD, COACH_EVENT_FACE_FILE_CANCEL});
        return 0;
    case COACH_EVENT_IMPORT_PHOTO:
        open_person_picture_chooser(false, {COACH_EVENT_PHOTO_HELP, COACH_EVENT_PHOTO_LOAD, COACH_EVENT_PHOTO_CANCEL});
        return 0;
    case COACH_EVENT_FACE_FILE_LOAD:
    case COACH_EVENT_PHOTO_LOAD:
        // A file that is not taken changes nothing; the page is shown again either way.
        import_chosen_person_picture(object, shown, code == COACH_EVENT_FACE_FILE_LOAD);
        reload_picture();
        request_refresh();
        return COACH_PICTURE_MENU_RESULT_CLOSED;
    case COACH_EVENT_FACE_FILE_CANCEL:
    case COACH_EVENT_PHOTO_CANCEL: return COACH_PICTURE_MENU_RESULT_CLOSED;
    case COACH_EVENT_FACE_FILE_HELP:
    case COACH_EVENT_PHOTO_HELP: open_help_for(nullptr, 1026); return 0;
    case COACH_EVENT_AUTO_RELOAD:
        reset_to_automatic_picture(shown);
        // Going back to the automatic picture also marks the coach as changed, which the other
        // picture events here do not do.
        shown.team_changed = 1;
        reload_picture();
        request_refresh();
        return 0;
    // Minus one lets the caller tell a foreign event from one handled with result 0.
    default: return -1;
    }
    // Reached by the new, same, beard, hair and facial type events. The value is the beard id,
    // colour or kind from the menu, and 0 for the plain items. If the action is not applied, the
    // picture is neither reloaded nor refreshed.
    if (!apply_face_picture_action(shown, action, static_cast<int32_t>(value))) return 0;
    reload_picture();
    request_refresh();
    return COACH_PICTURE_MENU_RESULT_CHANGED;
}
