// Loading an IMAGE from one data file whatever its picture format.
//
// The IMAGE readers and writers themselves (PNG, JPEG, PCX, the stored raw
// form, the compiled-in pixel dump) are members of IMAGE (image.h).
#pragma once

#include "zirk/image.h"

class FOLDER;

// Opens the file for reading (no byte-order byte), reads it as PNG, JPEG,
// PCX or the stored raw form, the first that succeeds, then closes it; false
// when the file cannot be opened or no reader takes it.
bool load_image_from_file(const FOLDER& folder, const char* name, IMAGE& image);
