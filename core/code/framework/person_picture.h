// The picture of a person (player, coach or human manager) for the pages: his photo or his face, drawn
// when it is first shown or outdated, else his club's logo cut-out or the skin's default photo.
#pragma once

#include <cstdint>

class IMAGE;
class PERSON;
class WM_IMAGE;
class WM_SCRIPT;

// Fills the image with the person's picture ("player_<id>.png" and its kin in the world's images folder),
// or with the fallback when he has none. True when the person's own picture was set.
bool load_person_picture(IMAGE& image, const PERSON& person);
// A picture widget at (x, y), width by height, showing the person's picture scaled to it (the skin's default
// photo without a person). The caller adds it to its parent.
WM_IMAGE* make_person_picture(const PERSON* person, int32_t x, int32_t y, int32_t width, int32_t height);
// A label in the style whose image is the person's picture scaled to width by height: the face of a list's
// row. The caller places it.
WM_SCRIPT* make_person_picture_label(const PERSON& person, const char* style, int32_t width, int32_t height);
