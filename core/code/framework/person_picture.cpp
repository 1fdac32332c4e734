// The person's picture file or the skin's default photo.
#include "framework/person_picture.h"

#include <string>

#include "database/database.h"
#include "model/person/person.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/image.h"

bool load_person_picture(IMAGE& image, const PERSON& person) {
    const FOLDER* photos = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_PHOTOS) : nullptr;
    if (photos != nullptr) {
        const std::string name = person.get_picture_file_name(true).c_str();
        if (photos->file_exists(name.c_str()) && image.load_image_file(*photos, name.c_str()) && image.get_width() > 0)
            return true;
    }
    image.copy_from(get_skin_image("DEFAULT_PLAYER_PHOTO"));
    return false;
}
