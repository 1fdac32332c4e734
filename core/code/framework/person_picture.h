// The picture of a person (player, coach or human manager) for the pages: his photo or his face, drawn
// when it is first shown or outdated, else his club's logo cut-out or the skin's default photo.
#pragma once

class IMAGE;
class PERSON;

// Fills the image with the person's picture ("player_<id>.png" and its kin in the world's images folder),
// or with the fallback when he has none. True when the person's own picture was set.
bool load_person_picture(IMAGE& image, const PERSON& person);
