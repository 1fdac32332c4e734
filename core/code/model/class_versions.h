// The program-wide register of the stored-form versions of the record classes.
//
// The record readers choose their conditional fields by the version their
// files were written with. Reading world.dat sets the register (every class
// version 1 for a world written before the table existed); saving sets it to
// the current versions, which are the only ones the writers produce.
#pragma once

#include <cstdint>

// The versions this program writes.
constexpr int32_t PERSON_RECORD_VERSION = 6;
constexpr int32_t PLAYER_RECORD_VERSION = 28;
constexpr int32_t FACE_RECORD_VERSION = 5;

struct CLASS_VERSIONS {
    int32_t person = PERSON_RECORD_VERSION;
    int32_t player = PLAYER_RECORD_VERSION;
    int32_t face = FACE_RECORD_VERSION;

    void set_current() { *this = CLASS_VERSIONS(); }
    // A world file that predates the table.
    void set_oldest() { person = player = face = 1; }
};

// The versions of the records being read.
inline CLASS_VERSIONS gs_class_versions;
