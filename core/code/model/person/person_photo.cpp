// A person's photo file, through the installed picture lookup.
#include "model/person/person_photo.h"

#include "model/person/person.h"

namespace {
PERSON_PHOTO_LOOKUP installed_lookup = nullptr;
}  // namespace

void install_person_photo_lookup(PERSON_PHOTO_LOOKUP lookup) { installed_lookup = lookup; }

const ZIRK_STRING& PERSON::get_photo_file() const {
    // The five slots are reused in turn, so a returned reference keeps its text until the fifth
    // later call; it is emptied first because the lookup may write nothing.
    static ZIRK_STRING ring[5];
    static int32_t next = 0;
    next = (next + 1) % 5;
    ZIRK_STRING& out = ring[next];
    out.assign("");
    if (installed_lookup != nullptr) installed_lookup(*this, out);
    return out;
}
