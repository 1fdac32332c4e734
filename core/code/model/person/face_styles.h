// The face kit's hair styles and beards that the face records draw from, loaded at start-up.
//
// The face picture module fills this register when it loads its kit; until
// then there is one hair style and no beard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One beard of the kit with its frequency in beard draws.
struct FACE_BEARD {
    int16_t id = 0;
    int16_t weight = 0;
    std::string name = {};  // from the style's file name; may be empty
};

struct FACE_STYLES {
    int32_t hair_style_count = 1;
    std::vector<FACE_BEARD> beards;  // in kit order
};

// The program-wide register.
inline FACE_STYLES gs_face_styles;
