// The team colour dialog's uniform pictures: the team's cap and jersey textures drawn anew from its colours,
// logos and jersey style, and a preview face in its uniform. Each answers false without face pictures.
#pragma once

#include <cstdint>

class IMAGE;
class PLAYER;
class TEAM;

// The scratch player the uniform preview dresses, made by the start-up and deleted at shutdown; without it
// there is no preview.
extern PLAYER* gs_temp_player;

// The cap texture made again (its kept copy thrown away) as a picture.
bool draw_team_cap_texture(TEAM& team, IMAGE& picture);
// The jersey texture made again as a picture: from the jersey style (its id becomes the team's), or for
// -1 the world's custom jersey file when there is one.
bool draw_team_jersey_texture(TEAM& team, int32_t style, IMAGE& picture);
// The scratch player, born 15 March 1977, of the team, with an expression drawn from the faces' generator,
// drawn at 90 x 135 (with reload, the kept cap and jersey thrown away first) as "team_uniform_preview.png"
// in the world's images folder and read back.
bool draw_team_preview(TEAM& team, bool reload, IMAGE& picture);
// The ids and names of the jersey styles.
int32_t jersey_style_count();
int32_t jersey_style_id(int32_t index);
const char* jersey_style_name(int32_t index);
