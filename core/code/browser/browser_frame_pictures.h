// The pictures with which the in-program browser draws the report pages' panel frames and table shadows:
// those of the loaded world's report images, read at each load, else the skin's.
#pragma once

#include <cstdint>

class FOLDER;
class IMAGE;

constexpr int32_t BROWSER_FRAME_PICTURES = 14;

// Reads the fourteen pictures of the world's report images ("shadow_right.png", "shadow_bottom.png",
// "shadow_corner.png", "shadow_end_left.png", "shadow_end_top.png" and the nine "panel1_*.png" pieces):
// each only when the folder holds it; one missing or unreadable keeps the picture it had. The number read.
int32_t load_browser_frame_pictures(const FOLDER& images);
// Forgets every picture read: the skin's are drawn again.
void clear_browser_frame_pictures();
// The picture drawn for the skin's picture of the name: the world's that stands for it when one was read,
// else the skin's.
const IMAGE& browser_frame_picture(const char* skin_name);
