// The person pages' picture file chooser (see person_picture_chooser.h).
#include "dialogs/person_picture_chooser.h"

#include <string>

#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "faces/person_pictures.h"
#include "framework/page_base.h"
#include "model/person/person.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"

// Opens a file chooser for a person's face or photo file and, once a file is chosen there, hands
// it to the matching import. The two halves meet through the page's handler: the chooser sends the
// caller's codes to it, and import_chosen_person_picture() finds the chooser again from the widget
// that sent the code. Both halves must be given the same face_file value.
void open_person_picture_chooser(bool face_file, const PICTURE_CHOOSER_CODES& codes, const char* face_title) {
    build_folder_shortcut_list();
    FOLDER start;
    start.set_path("$MYCUSTDATA");
    auto* chooser = new SELECT_FILE_DIALOG(face_file ? face_title : "Locate photo file",
                                           start, nullptr, SFD_RECENT_FOLDER, face_file ? ".fg" : nullptr,
                                           face_file ? "FGFILES" : "PHOTOFILES",
                                           BUTTON_CHOICE{"Help", codes.help, 0, BUTTON_HELP},
                                           BUTTON_CHOICE{"Load", codes.load, 0, BUTTON_POSITIVE}, codes.cancel, 0,
                                           page_handle_callback);
    if (chooser == nullptr) fatal_error_exit("open_person_picture_chooser - unable to create select file dialog");
    show_select_file_dialog(chooser, WM_AREA_MAIN);
}

bool import_chosen_person_picture(WM_SCREEN_OBJECT* sender, PERSON& person, bool face_file) {
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(sender);
    if (chooser == nullptr) return false;
    // Runs before the import, so the folder is remembered even when the file is then refused.
    chooser->save_recent_folder();
    // The face import gets the name with its extension, the photo import without it.
    const std::string name = face_file ? chooser->get_selected_name_with_extension() : chooser->get_selected_name();
    return face_file ? import_person_face_file(person, chooser->get_folder(), name)
                     : import_person_photo(person, chooser->get_folder(), name);
}
