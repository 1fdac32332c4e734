// The generator that faces draw from: new faces, poses, expressions, backgrounds, hair and beard ageing
// and the default jersey choices. It is not the game's generator, so a seeded season runs the same
// whether pictures are shown or not.
#pragma once

#include <cstdint>

#include "zirk/game_random.h"

// The faces' own generator (seeded with 1 at start; tests seed it).
GAME_RANDOM& face_random_source();

// While it lives, every draw of the program (random_in_range and its kin) comes from the faces'
// generator; the source current before it is put back at its end.
class FACE_RANDOM_SCOPE {
public:
    FACE_RANDOM_SCOPE();
    ~FACE_RANDOM_SCOPE();
    FACE_RANDOM_SCOPE(const FACE_RANDOM_SCOPE&) = delete;
    FACE_RANDOM_SCOPE& operator=(const FACE_RANDOM_SCOPE&) = delete;

private:
    GAME_RANDOM* previous_;
};
