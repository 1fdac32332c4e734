// The picture of a person (player, coach or human manager) for the pages: the person's picture file from the
// world's photos folder when there is one, else the skin's default photo. No face is rendered here.
#pragma once

class IMAGE;
class PERSON;

// Fills the image with the person's picture ("player_<id>.png" and its kin in the photos folder of the loaded
// world), or with the skin's "DEFAULT_PLAYER_PHOTO" when there is none or it does not load. True when the
// person's own picture was set.
bool load_person_picture(IMAGE& image, const PERSON& person);
