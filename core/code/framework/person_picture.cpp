// The person's picture file or the skin's default photo.
#include "framework/person_picture.h"

#include <string>

#include "database/database.h"
#include "faces/person_pictures.h"
#include "model/person/person.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/image.h"

// Turns a person into a picture for the pages: the other two functions load through this one,
// scale the result to the asked size and hand back a new widget. The four-argument
// load_person_picture does the work and is given a person it may change, so the const is cast away
// and the object behind the reference must not itself be declared const.
bool load_person_picture(IMAGE& image, const PERSON& person) {
    // The picture state is a working value of the person, set when his picture is first looked for.
    PERSON& shown = const_cast<PERSON&>(person);
    const IMAGE& default_photo = get_skin_image("DEFAULT_PLAYER_PHOTO");
    load_person_picture(image, shown, true, &default_photo);
    // Covers a load that left the image without any width.
    if (image.get_width() <= 0) image.copy_from(default_photo);
    return shown.picture_state_known == 2;
}

WM_IMAGE* make_person_picture(const PERSON* person, int32_t x, int32_t y, int32_t width, int32_t height) {
    auto* picture = new WM_IMAGE(0, nullptr, height, x, y, width, 0, 0);
    if (person != nullptr)
        load_person_picture(picture->image, *person);
    else
        picture->image.copy_from(get_skin_image("DEFAULT_PLAYER_PHOTO"));
    if (picture->image.has_pixels()) picture->image.scale_to_size(width, height);
    return picture;
}

WM_SCRIPT* make_person_picture_label(const PERSON& person, const char* style, int32_t width, int32_t height) {
    auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, width - 1, height - 1, "");
    IMAGE picture;
    load_person_picture(picture, person);
    // Without pixels there is nothing to scale, and the label is returned with no image set.
    if (picture.has_pixels()) {
        picture.scale_to_size(width, height);
        label->set_image(picture);
    }
    return label;
}
