// Person pictures: which picture a person has (his own photo, a face from a face file, a face the
// generator draws, or none), making pictures and loading them for the pages.
//
// The person's picture status is PERSON::picture_state_known (0 not set, 1 has no picture, 2 has picture,
// 3 needs a fictional picture), its source PERSON::stat_flags (0 not set, 1 drawn face, 2 face file,
// 3 photo) and its lock PERSON::person_flag (a locked picture is never replaced by a photo or a face file).
#pragma once

#include <cstdint>
#include <string>

class FOLDER;
class IMAGE;
class PERSON;
class PLAYER;

// Options of the world's db.cfg and of the application that the picture road reads.
struct PERSON_PICTURE_OPTIONS {
    bool load_real_pictures = true;   // the user's own photos in "$MYCUSTDATA/photos"
    bool load_photofit_files = true;  // face files in "$MYCUSTDATA/fg_files"
    int32_t picture_search_mode = 1;  // 1 face file before photo, 0 photo first
};
PERSON_PICTURE_OPTIONS& person_picture_options();

// A generator exists, a world is loaded, and it is no online league or its manager is the commissioner.
bool can_generate_face_pictures();

// Expression of a coach or manager from his loyalty, of a player from his morale.
int32_t expression_from_loyalty(int32_t loyalty);
int32_t expression_from_morale(int32_t morale);

// Draws the person's face and writes it as a PNG: the file name with ".png", empty when nothing was made.
// expression 0: from the person; age and team_id -1: the person's; folder none: the world's images
// folder; name none: "player_12" and its kin (a ".png" or ".jpg" ending in any case is dropped).
std::string make_photo(PERSON& person, int32_t expression, int32_t colour_tone, int32_t age, int32_t team_id,
                       const FOLDER* folder, const char* name, int32_t width, int32_t height, bool force);
std::string make_player_mood_photo(PLAYER& player, int32_t colour_tone, const FOLDER* folder, const char* name);

// Whether the world's picture options have the generator draw the person: for a player "Player Pictures for"
// all players, or major league players only and his league is of the major league level; for a coach or a
// manager "Coach Pictures for" on.
bool world_draws_fictional_picture(const PERSON& person, const PLAYER* player);
// Sets the picture status from the files, the photos, the face files and the world's settings.
void determine_picture_state(PLAYER* player, PERSON& person);
void update_picture_state(PERSON& person);
bool render_photofit_picture(PERSON& person);
// The picture menus' file entries. A picture file (PNG, JPEG or PCX, at its own size up to 2,048 x 2,048)
// saved as the person's PNG picture in the world's images folder: an imported photo then (status 2, source
// 3) and his face record deleted. A face file read into his face record and drawn from it (source 2).
// False, with nothing changed, when the file does not load or the picture is not written.
bool import_person_photo(PERSON& person, const FOLDER& folder, const std::string& name);
bool import_person_face_file(PERSON& person, const FOLDER& folder, const std::string& name);
// "Auto-reload picture": the picture's status and source are found again when it is next shown.
void reset_to_automatic_picture(PERSON& person);
// The folder of that name inside the customisable data folder ("$MYCUSTDATA"), made when it is missing.
FOLDER custom_data_subfolder(const char* name);
// "default_player_photo.jpg" without a picture, else the picture file name with ".png".
std::string get_photo_file_name(const PERSON& person);

// Renders when allowed and needed, then loads the picture. Without a picture and with fallback: the
// club's logo cut-out or, when that is missing, default_photo; true then.
bool load_or_render_picture(PERSON& person, IMAGE& picture, const std::string& name, bool fallback,
                            const IMAGE* default_photo);
bool load_person_picture(IMAGE& picture, PERSON& person, bool fallback, const IMAGE* default_photo);
// The picture a report page names ("player_12.png", "coach_3.png", "manager_1.png"): kind 1 player, 2 coach,
// 3 human manager, 0 from the name; id 0 from the number after the name's prefix. The person's picture,
// drawn when he needs one, else with fallback; false without a loaded world, for another name or a person
// who does not exist.
bool load_picture_by_file_name(int32_t kind, const std::string& name, IMAGE& picture, int32_t id,
                               const IMAGE* default_photo);
// The kind (1 player, 2 coach, 3 human manager) and id a person picture's file name gives ("player_12.png"
// gives 1 and 12); false for any other name.
bool person_picture_file_kind(const std::string& name, int32_t& kind, int32_t& id);
// PERSON::get_photo_file of the loaded world: the picture state is determined the first time, then the
// photo file name; empty without a world or its images folder. A picture that is not in the images folder is
// named only when the program draws it as it is shown (pictures may be drawn and no outside browser reads the
// page); otherwise the person is named as one without a picture ("default_player_photo.jpg"). Installed at
// start-up.
void install_person_photo_file_lookup();
// While it lives, the pages written are for browsers outside the program (a report set's run): a person's
// picture is named only when its file is in the images folder.
class PAGES_FOR_OUTSIDE_BROWSERS {
public:
    PAGES_FOR_OUTSIDE_BROWSERS();
    ~PAGES_FOR_OUTSIDE_BROWSERS();
    PAGES_FOR_OUTSIDE_BROWSERS(const PAGES_FOR_OUTSIDE_BROWSERS&) = delete;
    PAGES_FOR_OUTSIDE_BROWSERS& operator=(const PAGES_FOR_OUTSIDE_BROWSERS&) = delete;

private:
    bool before_;
};

// Deletes the face record; the status goes back to "not set".
void release_face_model(PERSON& person);
// The source's picture file and face record for the target (a coach made from a player).
void copy_person_picture_and_face(PERSON& target, PERSON& source);
// The face entries of the pages' picture menus. Each draws the person's picture again at 90 x 135 in the
// world's colour mode (a player's expression from his morale, anyone else's from his loyalty): the same
// face; a new face in place of the present one; the face's beard (0 none) or hair colour (1 to 5), which
// need a face; a facial type (1 to 5) with a new face. False when nothing was drawn or the value is out of
// range.
enum FACE_PICTURE_ACTION : int32_t { FACE_ACTION_SAME, FACE_ACTION_NEW, FACE_ACTION_BEARD, FACE_ACTION_HAIR, FACE_ACTION_TYPE };
bool apply_face_picture_action(PERSON& person, FACE_PICTURE_ACTION action, int32_t value);
// The text of the face's "Info" box.
std::string face_debug_info(PERSON& person);
