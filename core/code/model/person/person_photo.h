// The picture lookup that gives a person his photo file: installed by whoever keeps the pictures of the
// loaded world; until then nobody has a photo.
#pragma once

#include "zirk/zirk_string.h"

class PERSON;

// Writes the person's photo file name into out (left empty when he has none).
using PERSON_PHOTO_LOOKUP = void (*)(const PERSON& person, ZIRK_STRING& out);
// Installs the lookup (null: none).
void install_person_photo_lookup(PERSON_PHOTO_LOOKUP lookup);
