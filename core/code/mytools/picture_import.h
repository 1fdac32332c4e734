// Importing a picture whose file name carries its colours (caps, jerseys, logos).
#pragma once

#include <cstdint>

#include "zirk/folder.h"

// The most colours a picture name can give.
constexpr int32_t PICTURE_NAME_COLOURS = 8;

// Reads the colours a picture file name carries into the outputs, in order:
// "." counts as "_", the parts between "_" are taken in turn, and each part
// that is a colour fills the next output (a null output is passed over but
// still takes its colour): nine digits are red, green and blue in groups of
// three (no colour, and no output used, when a group is 256 or more); six
// hexadecimal digits are "#RRGGBB". At most count (up to eight) colours are
// read; outputs without a colour keep their values.
void read_picture_name_colours(const char* name, uint32_t* const colours[], int32_t count);

// Puts the picture into the target folder under the target name as PNG: a
// ".png" file is copied, a ".jpg" or ".jpeg" file is converted. Any other
// extension, or a failed copy or conversion, shows "Couldn't save the file!
// Probably the file is in use or write-protected?" in an error box: false.
// On success colours are read from the source name
// (read_picture_name_colours).
bool import_picture_with_colours(const FOLDER& source, const char* name, const FOLDER& target,
                                 const char* target_name, uint32_t* colour1 = nullptr,
                                 uint32_t* colour2 = nullptr, uint32_t* colour3 = nullptr,
                                 uint32_t* colour4 = nullptr, uint32_t* colour5 = nullptr,
                                 uint32_t* colour6 = nullptr, uint32_t* colour7 = nullptr,
                                 uint32_t* colour8 = nullptr);

