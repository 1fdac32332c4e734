// The file chooser of the person pages' picture menus: "Import photo file" and the face file import of the
// player, coach and manager pages, and the import of the file chosen there.
#pragma once

#include <cstdint>

class PERSON;
class WM_SCREEN_OBJECT;

struct PICTURE_CHOOSER_CODES {
    int32_t help = 0;
    int32_t load = 0;
    int32_t cancel = 0;
};

// Opens the chooser in "$MYCUSTDATA" (its last folder of the key): "Locate face data file" (or the page's own
// face_title) for ".fg" files (key "FGFILES") or "Locate photo file" for any file (key "PHOTOFILES"), with
// "Help", "Load" and Cancel sending the codes to the current page's handler.
void open_person_picture_chooser(bool face_file, const PICTURE_CHOOSER_CODES& codes,
                                 const char* face_title = "Locate face data file");
// "Load": the chosen file of the chooser that sent the code becomes the person's photo or face; its folder
// is remembered. False when there is no chooser or the file was not taken (nothing changed then).
bool import_chosen_person_picture(WM_SCREEN_OBJECT* sender, PERSON& person, bool face_file);
