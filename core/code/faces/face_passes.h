// Passes over many persons' pictures at once, under the progress dialog; Escape (the dialog's cancel)
// ends a pass after the current picture. Reset passes throw the face records away, set the picture
// state again and draw those that then need a face; update passes draw the missing pictures and renew
// the outdated ones. A league id of -1 takes every league.
#pragma once

#include <cstdint>

void players_generate_all_faces(int32_t league_id);
void coaches_generate_all_faces(int32_t league_id);
void human_managers_generate_all_faces(int32_t league_id);
// False when cancelled.
bool players_update_all_faces(int32_t league_id, bool force);
bool coaches_update_all_faces(int32_t league_id, bool force);
bool human_managers_update_all_faces(int32_t league_id, bool force);
// A team's own pass (the team colour dialog's "Update this team's member pictures"): its active players,
// coaches and human managers with a face record are drawn again; false when cancelled.
bool team_members_update_faces(int32_t team_id);
// The face pictures of the team's active members are drawn anew when next shown.
void mark_team_member_faces_for_regeneration(int32_t team_id);
// The face tests of the start screen's test modes: one scratch player (ethnicity 4, born 15 March 1977) drawn
// again and again, each picture copied from the world's images folder into "$MYCUSTDATA/temp". Mode 1: each
// ethnicity 1 to 5, angle 1 to 3 and zoom 0 and 2 ("test_faces_<ethnicity>_<angle>_<zoom>.png", 30 pictures);
// mode 2: heights 160 to 210 cm and weights 60 to 130 kg in steps of 10, three pictures each
// ("test_bmi_<height>_<kg>_<n>.png", 144); mode 3: 100 pictures, not copied. The time per picture goes to the
// trace log. The number of pictures drawn; 0 for another mode, without the generator or a loaded world.
int32_t run_face_test(int32_t mode);
