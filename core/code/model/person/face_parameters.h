// PERSON_FACE: a person's generated face (the face model's bytes and what it was made from), hair texts.
//
// The face picture module builds and renders the face from this record; the
// person owns it, the database also lists it, and faces.dat stores it.
#pragma once

#include <cstdint>
#include <vector>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;

// Hair colours of a face.
enum HAIR_COLOR : int32_t {
    HAIR_COLOR_NONE = 0,
    HAIR_COLOR_BLACK = 1,
    HAIR_COLOR_BROWN = 2,
    HAIR_COLOR_RED = 3,
    HAIR_COLOR_BLOND = 4,
    HAIR_COLOR_GREY = 5,
};

class PERSON_FACE : public DATA_DEVICE_CLIENT {
public:
    PERSON_FACE(int32_t person_id, uint8_t person_type);
    ~PERSON_FACE() override = default;
    PERSON_FACE(const PERSON_FACE&) = delete;
    PERSON_FACE& operator=(const PERSON_FACE&) = delete;

    // Copies every field except person_type and person_id.
    void assign(const PERSON_FACE& other);

    // Reads the record written with the face version of the class-version
    // register; false at the first failed item or a parameter count that the
    // file cannot hold.
    bool get_from_data_device(DATA_DEVICE& device) override;
    // Writes the current version.
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions, at the version the DATA_IO carries.
    bool serialize(DATA_IO& io) override;

    uint8_t person_type = 0;          // of the owner: 0 player, 1 coach, 2 manager
    int32_t person_id = 0;            // owner's id
    std::vector<uint8_t> parameters;  // the face model's parameter bytes
    uint8_t parameter_format = 0;     // which of the model's two layouts (255: not yet known)
    int16_t age = -1;                 // the owner's age when the face was made
    int32_t team_id = -1;             // the owner's team then
    double body_factor = 1.0;
    uint8_t face_variant = 0;
    int16_t weight = 0;  // the owner's weight then
    uint8_t from_photofit_file = 0;
    int32_t hair_color = HAIR_COLOR_NONE;
    int16_t hair_style = 1;          // 1..number of hair styles
    int16_t beard = 0;               // beard id, 0 = none
    uint8_t needs_regeneration = 0;  // not stored
};

// A hair style of the face kit: 1..the number of styles.
int32_t choose_hair_style();

// "Black", "Brown", "Red", "Blond", "Grey"; anything else the empty text.
void get_hair_color_name(int32_t color, ZIRK_STRING& text);
