// The person's picture file or the skin's default photo.
#include "framework/person_picture.h"

#include <string>

#include "database/database.h"
#include "faces/person_pictures.h"
#include "model/person/person.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/image.h"

bool load_person_picture(IMAGE& image, const PERSON& person) {
    // The picture state is a working value of the person, set when his picture is first looked for.
    PERSON& shown = const_cast<PERSON&>(person);
    const IMAGE& default_photo = get_skin_image("DEFAULT_PLAYER_PHOTO");
    load_person_picture(image, shown, true, &default_photo);
    if (image.get_width() <= 0) image.copy_from(default_photo);
    return shown.picture_state_known == 2;
}
