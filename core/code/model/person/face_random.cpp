// The faces' own generator and the scope that makes it the current source.
#include "model/person/face_random.h"

GAME_RANDOM& face_random_source() {
    static GAME_RANDOM source(1);
    return source;
}

FACE_RANDOM_SCOPE::FACE_RANDOM_SCOPE() : previous_(&current_random_source()) {
    install_random_source(&face_random_source());
}

FACE_RANDOM_SCOPE::~FACE_RANDOM_SCOPE() { install_random_source(previous_); }
