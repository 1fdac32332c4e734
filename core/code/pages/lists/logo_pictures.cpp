// A club's logo as a picture widget.
#include "pages/lists/logo_pictures.h"

#include "model/team/team.h"
#include "wm_script.h"

// Scales a copy of the logo, so the team's own picture keeps its size; a width or height below 1
// also gives null.
WM_IMAGE* make_team_logo_picture(const TEAM& team, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!team.logo.has_pixels() || width < 1 || height < 1) return nullptr;
    auto* picture = new WM_IMAGE(0, nullptr, height, x, y, width, 0, 0);
    picture->image.copy_from(team.logo);
    picture->image.scale_to_size(width, height);
    return picture;
}
