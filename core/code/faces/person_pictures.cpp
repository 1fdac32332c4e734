// Person pictures: the picture state, making pictures and loading them.
#include "faces/person_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "database/database.h"
#include "faces/face_generator.h"
#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/person/person_photo.h"
#include "model/player/person_picture_files.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"
#include "zirk/image.h"

namespace {

// Limit for width and height alike; a side of exactly 2,048 still passes, 2,049 does not.
constexpr int32_t LARGEST_PHOTO = 2048;

// Null while no database exists, so callers test the result before they touch a file.
FOLDER* images_folder() {
    return gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_IMAGES) : nullptr;
}

WORLD* loaded_world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

// The cast is unchecked and rests on person_type alone: a person marked PERSON_TYPE_PLAYER must
// really be a PLAYER object. For coaches and managers the null result is what sends callers down
// the non-player branch.
PLAYER* as_player(PERSON& person) {
    return person.person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(&person) : nullptr;
}

// The size a PNG, JPEG or PCX file's header gives; false when it cannot be read.
bool picture_size(const std::string& path, int32_t& width, int32_t& height) {
    // Only the header is read here, nothing is decoded. The first bytes, not the file's ending,
    // choose the format, so a JPEG named ".png" is still measured as a JPEG.
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    unsigned char head[32] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    bool found = false;
    // PNG keeps width at bytes 16 to 19 and height at 20 to 23, high byte first, so 24 bytes must
    // have been read. The bytes 00 00 01 2C give 300.
    if (got >= 24 && head[0] == 0x89 && head[1] == 'P') {
        width = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
        height = head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23];
        found = true;
    } else if (got >= 12 && head[0] == 0x0A && head[2] == 1) {
        // PCX: the window's corners, little-endian.
        width = (head[8] | head[9] << 8) - (head[4] | head[5] << 8) + 1;
        // Both corners belong to the picture, hence the + 1: top 0 and bottom 134 make a height of
        // 135.
        height = (head[10] | head[11] << 8) - (head[6] | head[7] << 8) + 1;
        found = true;
    } else if (got >= 4 && head[0] == 0xFF && head[1] == 0xD8) {
        // JPEG: walk the segments to the first frame header.
        std::fseek(file, 2, SEEK_SET);
        // Reading starts behind the two-byte start marker. The guard ends the walk after 512
        // segments, so a file without a frame header cannot hold the loop for long.
        for (int32_t guard = 0; guard < 512 && !found; ++guard) {
            unsigned char marker[4];
            if (std::fread(marker, 1, 4, file) != 4 || marker[0] != 0xFF) break;
            // A segment's length counts its own two bytes but not the marker. Since those two are
            // already read, the seek below skips length - 2: a length of 16 skips 14 bytes to the
            // next marker. A length under 2 would move backwards and ends the walk.
            const int32_t length = marker[2] << 8 | marker[3];
            // C0 to CF are the frame headers that carry the size, except C4 (Huffman tables), C8
            // (reserved) and CC (arithmetic coding settings), which share the range and are
            // skipped like other segments.
            if (marker[1] >= 0xC0 && marker[1] <= 0xCF && marker[1] != 0xC4 && marker[1] != 0xC8 && marker[1] != 0xCC) {
                // The first byte is the sample precision; height comes before width, the reverse
                // of PNG.
                unsigned char frame[5];
                if (std::fread(frame, 1, 5, file) != 5) break;
                height = frame[1] << 8 | frame[2];
                width = frame[3] << 8 | frame[4];
                found = true;
            } else if (length < 2 || std::fseek(file, length - 2, SEEK_CUR) != 0) {
                break;
            }
        }
    }
    // The loop's failures use break rather than return, so that each path reaches this close.
    std::fclose(file);
    return found;
}

// The photo at its own size, unless its header gives more than 2,048 x 2,048.
bool load_photo(const FOLDER& folder, const std::string& name, IMAGE& image) {
    // The size is taken from the header before the image is loaded, so an oversized file costs a
    // small read and a log line rather than a full decode. A format picture_size does not
    // recognise is refused here too.
    int32_t width = 0, height = 0;
    if (!picture_size(folder.get_os_path(name.c_str()), width, height)) return false;
    if (width > LARGEST_PHOTO || height > LARGEST_PHOTO) {
        add_to_log_file("load_photo", ("picture larger than 2048 x 2048 skipped: " + name).c_str(), false);
        return false;
    }
    return image.load_image_file(folder, name.c_str()) && image.get_width() > 0;
}

std::string picture_stem(const PERSON& person) { return person.get_picture_file_name(false).c_str(); }

// The club a retired player played the most games for, by his overall season lines; 0 without lines.
int32_t main_career_team(const PLAYER& player) {
    // A pitcher's games are his pitching lines', anyone else's his batting lines'.
    std::map<int32_t, int32_t> games;
    // Position 1 is the pitcher. The same test must choose the list here and the line type in the
    // loop, since the cast of each entry depends on it.
    const PTRARRAY& lines =
        player.position == 1 ? player.lists().season_pitching_lines : player.lists().season_batting_lines;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        if (player.position == 1) {
            if (const auto* line = lines.get_as<BASIC_PITCHING_STATS>(i); line != nullptr && line->split_id <= 1)
                games[line->team_id] += line->g;
        } else if (const auto* line = lines.get_as<BASIC_BATTING_STATS>(i); line != nullptr && line->split_id <= 1) {
            games[line->team_id] += line->g;
        }
    }
    // Team 0 is left out, and the strict comparison keeps the first of equals; the map runs by
    // rising team id, so the lower id wins a tie. With 200 games for team 3 and 350 each for teams
    // 7 and 9 the result is 7.
    int32_t best = 0, most = 0;
    for (const auto& [team, count] : games)
        if (team > 0 && count > most) best = team, most = count;
    return best;
}

// "Creating Picture..." with the person's name while it lives, unless a progress dialog is open already.
class OWN_PROGRESS_DIALOG {
public:
    // Ownership is settled before anything is shown. A nested make_photo finds the outer dialog
    // open, owns nothing and leaves it open when it returns.
    explicit OWN_PROGRESS_DIALOG(const PERSON& person) : own_(!ui_services().progress_dialog_open()) {
        if (!own_) return;
        const std::string name = person.get_full_name(false).c_str();
        if (name.empty())
            ui_services().show_progress_dialog("Please wait...", "Creating Picture...", 0, false);
        else
            ui_services().show_progress_dialog("Creating Picture...", name.c_str(), 0, false);
    }
    ~OWN_PROGRESS_DIALOG() {
        if (own_) ui_services().close_progress_dialog();
    }
    // A copy would carry own_ along and close the dialog a second time.
    OWN_PROGRESS_DIALOG(const OWN_PROGRESS_DIALOG&) = delete;
    OWN_PROGRESS_DIALOG& operator=(const OWN_PROGRESS_DIALOG&) = delete;

private:
    // True when this object opened the dialog and therefore has to close it.
    bool own_;
};

}  // namespace

FOLDER custom_data_subfolder(const char* name) {
    FOLDER folder;
    folder.set_path("$MYCUSTDATA");
    folder.enter_folder(name, true);
    return folder;
}

// One set of options for the whole program, made on first use and handed out by reference: a
// change made through it counts from the next determine_picture_state on, but does not reopen
// statuses already found.
PERSON_PICTURE_OPTIONS& person_picture_options() {
    static PERSON_PICTURE_OPTIONS options;
    return options;
}

// A current manager is needed even outside online leagues; without one the answer is false before
// the league mode is looked at.
bool can_generate_face_pictures() {
    if (myfacegen == nullptr || gs_game_database == nullptr || gs_game_database->world == nullptr ||
        gs_game_database->loaded == 0)
        return false;
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    if (manager == nullptr) return false;
    return gs_game_database->world->online_league_mode == 0 || manager->is_commissioner();
}

// The bounds are exclusive: 109 gives 3, 110 gives 4. The result is never 0, which make_photo
// reads as "choose from the person".
int32_t expression_from_loyalty(int32_t loyalty) {
    if (loyalty < 25) return 1;
    if (loyalty < 50) return 2;
    if (loyalty < 110) return 3;
    if (loyalty < 170) return 4;
    return 5;
}

// Same 1 to 5 scale with its own bounds: morale 39 gives 3, 40 gives 4, and 85 or more gives 5.
int32_t expression_from_morale(int32_t morale) {
    if (morale < 10) return 1;
    if (morale < 20) return 2;
    if (morale < 40) return 3;
    if (morale < 85) return 4;
    return 5;
}

// Steps in order: checks, face record, file name, generator state, face, drawing, export, status.
// The generator is shared, so its state is filled anew for each picture. With force the permission
// test is passed over and the face parameters are not stored in the person's record. Width and
// height go to the export unchanged.
std::string make_photo(PERSON& person, int32_t expression, int32_t colour_tone, int32_t age, int32_t team_id,
                       const FOLDER* folder, const char* name, int32_t width, int32_t height, bool force) {
    if (myfacegen == nullptr) {
        add_to_log_file("Error", "make_photo - Invalid object pointer myfacegen or p", false);
        return {};
    }
    FOLDER* images = images_folder();
    WORLD* world = loaded_world();
    if (images == nullptr || world == nullptr) {
        add_to_log_file("Error", "make_photo - Invalid object pointer db or images_path or world", false);
        return {};
    }
    // An ordinary refusal, for example an online league manager who is not the commissioner, so
    // nothing is logged.
    if (!can_generate_face_pictures() && !force) return {};
    // A picture on its own shows that it is being made; within a pass the pass's dialog stays.
    const OWN_PROGRESS_DIALOG dialog(person);
    // Every draw of a picture comes from the faces' generator.
    FACE_RANDOM_SCOPE faces;
    // The record is attached before the inner call, so that call finds a face and does not recurse
    // again. The inner call exists because a forced picture does not store its parameters: it runs
    // without force, and with age and team -1, so what the new record keeps is the person at his
    // own age and club, not at the age or team asked for. It also writes his standard 90 x 135
    // picture.
    if (person.face == nullptr) {
        person.face = new PERSON_FACE(person.id, person.person_type);
        if (force) make_photo(person, expression, colour_tone, -1, -1, nullptr, nullptr, 90, 135, false);
    }
    // Read after the inner call above, which may have filled the record. It goes to create_face as
    // the age on record, while generator.state.age below holds the age to draw.
    const int16_t stored_age = person.face->age;
    std::string file;
    if (name != nullptr) {
        file = name;
        // The ending is dropped because ".png" is added to the returned name: "player_12.PNG" and
        // "player_12.jpg" both become "player_12" and come back as "player_12.png".
        if (file.size() >= 4) {
            std::string tail = file.substr(file.size() - 4);
            std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
            if (tail == ".png" || tail == ".jpg") file.resize(file.size() - 4);
        }
    } else {
        file = picture_stem(person);
    }
    MYFACEGEN& generator = *myfacegen;
    // The reset comes before the person, weight, age, team and expression are filled in, and these
    // come before create_face, which works from them.
    generator.colour_tone = colour_tone;
    generator.reset_picture_state();
    if (person.age <= 0 && world->current_date.is_set()) {
        // A manager made without a birth date gets one 51 to 60 years back.
        const int32_t back = std::min(10, 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 10));
        // The draw is divided by 32767, so the highest draw gives a full 1.0 and would make month
        // 13; min holds it at 12, as it holds the years above at 10. In 2025 a back of 3 gives the
        // birth year 1972. The day is drawn last because its range depends on month and year.
        const int32_t month = std::min(12, 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 12));
        const int32_t year = world->current_date.year - back - 50;
        const int32_t day = random_1_to_n(get_days_in_month(year, month));
        person.date_of_birth.set_date(month, year, day);
        person.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(person.date_of_birth, world->current_date));
    }
    generator.state.person = &person;
    generator.set_ethnicity(person.facial_type);
    generator.state.weight = person.weight;
    generator.state.age = static_cast<int16_t>(age >= 0 ? age : person.age);
    // A given team_id wins, even 0. The search through a retired player's career runs only when
    // none was given and the person has no present team.
    int32_t team = team_id >= 0 ? team_id : person.team_id;
    if (team_id < 0 && team == 0 && person.retired != 0) {
        // A retired player wears the colours of his main club; a retired coach those of his last.
        if (const PLAYER* player = as_player(person)) team = main_career_team(*player);
        if (team == 0) team = person.last_team_id;
    }
    generator.set_team(team);
    // Players who come through make_player_mood_photo bring an expression of 1 to 5 from their
    // morale; loyalty decides when the caller passed 0.
    generator.state.expression = expression != 0 ? expression : expression_from_loyalty(person.personality_loyalty);
    // A failure leaves here before status, source and file are touched, though a face record made
    // above stays with the person.
    if (!generator.create_face(stored_age)) return {};
    if (!force) generator.store_face_parameters(*person.face);
    generator.draw();
    const IMAGE* background = generator.pick_random_background();
    const FOLDER& target = folder != nullptr ? *folder : *images;
    std::string result;
    if (file.empty()) add_to_log_file("Error", "make_photo - Invalid or empty file name string", false);
    if (!file.empty()) {
        generator.export_image(target, file, background, width, height);
        result = file + ".png";
        // The source is set before the status because it depends on the old one. A person who
        // already has a picture keeps his source, so a face-file picture (2) drawn again stays 2;
        // one who had none becomes a drawn face (1).
        if (person.picture_state_known != 2) person.stat_flags = 1;
        person.picture_state_known = 2;
    }
    // An empty name writes nothing, so the status stays as it was.
    person.face->needs_regeneration = 0;
    return result;
}

// expression_from_morale never returns 0, so the loyalty fallback in make_photo is not used for
// these pictures.
std::string make_player_mood_photo(PLAYER& player, int32_t colour_tone, const FOLDER* folder, const char* name) {
    if (myfacegen == nullptr) return {};
    return make_photo(player, expression_from_morale(player.compute_morale()), colour_tone, -1, -1, folder, name, 90,
                      135, false);
}

// The person is changed first, then the picture is drawn once for whichever action was chosen.
// Range and face checks return before any change.
bool apply_face_picture_action(PERSON& person, FACE_PICTURE_ACTION action, int32_t value) {
    switch (action) {
    case FACE_ACTION_SAME: break;
    // Without a record make_photo builds a new face. The release also sets the status to 0, so the
    // new picture counts as a drawn face even where a photo or face file was the source before.
    case FACE_ACTION_NEW: release_face_model(person); break;
    case FACE_ACTION_BEARD:
        if (person.face == nullptr) return false;
        person.set_beard(value);
        break;
    case FACE_ACTION_HAIR:
        if (person.face == nullptr || value < HAIR_COLOR_BLACK || value > HAIR_COLOR_GREY) return false;
        person.set_hair_color(value);
        break;
    case FACE_ACTION_TYPE:
        if (value < 1 || value > 5) return false;
        // Set before the release and the drawing, since make_photo hands facial_type to the
        // generator for the new face.
        person.facial_type = value;
        release_face_model(person);
        break;
    }
    const WORLD* world = loaded_world();
    const int32_t tone = world != nullptr ? world->picture_colour_mode : 0;
    if (PLAYER* player = as_player(person)) return !make_player_mood_photo(*player, tone, nullptr, nullptr).empty();
    return !make_photo(person, 0, tone, -1, -1, nullptr, nullptr, 90, 135, false).empty();
}

namespace {

// Status, source and face record change only after the PNG is written, so a failed load or save
// leaves the person as he was. The face record has to go: load_or_render_picture redraws a person
// whose face needs an update, and that would write over the photo. With no face and status 2 it
// just loads the file.
bool save_photo(PERSON& person, const FOLDER& folder, const std::string& file, FOLDER& images) {
    IMAGE photo;
    if (!load_photo(folder, file, photo)) return false;
    if (!photo.save_png(images, person.get_picture_file_name(true).c_str())) return false;
    person.picture_state_known = 2;
    person.stat_flags = 3;
    person.delete_face();
    return true;
}

bool try_photo(PERSON& person, const PLAYER* player, FOLDER& images) {
    FOLDER photos = custom_data_subfolder("photos");
    std::string file;
    // player is null for coaches and managers. The file is saved only when the search found one,
    // and then under the person's own picture name.
    return find_person_picture_file(photos, player, person, file, nullptr) && save_photo(person, photos, file, images);
}

// A face data file read into the person's face record and drawn from it.
bool load_face_file(PERSON& person, const FOLDER& folder, const std::string& name) {
    if (myfacegen == nullptr || name.empty()) return false;
    // The drawing needs the record the file was read into, so a failed read stops before it.
    return myfacegen->load_photofit_file(person, folder, name.c_str()) && render_photofit_picture(person);
}

bool try_photofit(PERSON& person, const PLAYER* player) {
    FOLDER files = custom_data_subfolder("fg_files");
    std::string file;
    return find_person_picture_file(files, player, person, file, ".fg") && load_face_file(person, files, file);
}

}  // namespace

// The answer covers the world's options only; whether a generator exists or drawing is permitted
// is tested by the callers.
bool world_draws_fictional_picture(const PERSON& person, const PLAYER* player) {
    const WORLD* world = loaded_world();
    if (world == nullptr) return false;
    if (person.person_type != PERSON_TYPE_PLAYER) return world->coach_pictures_for != 0;
    if (player == nullptr || world->player_pictures_for == 0) return false;
    return world->player_pictures_for == 2 || gs_game_database->get_league_level(player->league_id) == 1;
}

// Settles a status of 0 and leaves any other as it is. A photo or face file that is found is
// turned into the person's picture at once; a fictional face is only marked as due. With a world
// and an images folder the status is never 0 afterwards.
void determine_picture_state(PLAYER* player, PERSON& person) {
    FOLDER* images = images_folder();
    WORLD* world = loaded_world();
    if (images == nullptr || world == nullptr) return;
    const PERSON_PICTURE_OPTIONS& options = person_picture_options();
    const int32_t mode = options.picture_search_mode;
    // A picture is already there. Unless the person is locked, a photo or face file may still
    // replace it, so both are tried in the preferred order. If neither applies, the existing
    // picture stays with status 2.
    if (person.picture_state_known == 0 && images->file_exists(person.get_picture_file_name(true).c_str())) {
        person.picture_state_known = 2;
        if (person.person_flag == 0) {
            for (int32_t pass = 1; pass <= 2; ++pass) {
                // Mode 1 makes pass 1 the face file and pass 2 the photo; any other mode turns the
                // order round.
                const bool photofit_pass = (pass == 1) == (mode == 1);
                const int32_t source = person.stat_flags;
                if (photofit_pass) {
                    // The preferred kind may replace the other kind, the second choice only a
                    // drawn or unknown picture (source 0 or 1), and a kind never replaces itself.
                    // With source 3, mode 1 lets a face file take over, while mode 0 keeps the
                    // photo. With source 2 and mode 1 both passes are skipped.
                    if (options.load_photofit_files && (mode == 1 || source <= 1) && source != 2 &&
                        try_photofit(person, player))
                        return;
                } else if (options.load_real_pictures && (mode == 0 || source <= 1) && source != 3 &&
                           try_photo(person, player, *images)) {
                    return;
                }
            }
        }
        return;
    }
    if (person.picture_state_known != 0) return;
    // No picture file exists yet, so source and lock are not asked: the first kind that is found
    // wins, in the order the mode gives.
    if (mode == 1 && options.load_photofit_files && try_photofit(person, player)) return;
    if (options.load_real_pictures && try_photo(person, player, *images)) return;
    if (mode != 1 && options.load_photofit_files && try_photofit(person, player)) return;
    // Status 3 only notes that a picture is due. load_or_render_picture draws it when it is shown,
    // which spares the drawing for people nobody looks at.
    if (myfacegen != nullptr && world_draws_fictional_picture(person, player)) person.picture_state_known = 3;
    if (person.picture_state_known == 0) person.picture_state_known = 1;
}

// The retired player is loaded first because a face file found in the search is drawn right away,
// and that drawing may read his season lines to choose the club.
void update_picture_state(PERSON& person) {
    PLAYER* player = as_player(person);
    if (player != nullptr && player->retired != 0 && gs_game_database != nullptr)
        gs_game_database->load_retired_player(player);
    determine_picture_state(player, person);
}

bool render_photofit_picture(PERSON& person) {
    WORLD* world = loaded_world();
    FOLDER* images = images_folder();
    if (person.face == nullptr || world == nullptr || images == nullptr) return false;
    // The beard goes back to none before the face from the file is drawn.
    person.face->beard = 0;
    const std::string name = picture_stem(person);
    if (PLAYER* player = as_player(person))
        make_player_mood_photo(*player, world->picture_colour_mode, images, name.c_str());
    else
        make_photo(person, 0, world->picture_colour_mode, -1, -1, images, name.c_str(), 90, 135, false);
    // Set after the drawing: make_photo may have marked the source as a drawn face (1), and this
    // puts the face file (2) in its place.
    person.picture_state_known = 2;
    person.stat_flags = 2;
    return true;
}

bool import_person_photo(PERSON& person, const FOLDER& folder, const std::string& name) {
    FOLDER* images = images_folder();
    if (images == nullptr || name.empty() || !save_photo(person, folder, name, *images)) return false;
    person.team_changed = 1;
    return true;
}

bool import_person_face_file(PERSON& person, const FOLDER& folder, const std::string& name) {
    if (!load_face_file(person, folder, name)) return false;
    person.team_changed = 1;
    return true;
}

// The source must be cleared with the status. A source left at 3 would keep the photo pass from
// looking for a new photo; at 0 both kinds are open again. Unlike release_face_model, the face
// record stays.
void reset_to_automatic_picture(PERSON& person) {
    person.picture_state_known = 0;
    person.stat_flags = 0;
}

// Status 3 also gives the person's own file name, although that file may not be drawn yet;
// load_or_render_picture and loaded_world_photo_file deal with that case.
std::string get_photo_file_name(const PERSON& person) {
    if (person.picture_state_known <= 1) return "default_player_photo.jpg";
    return person.get_picture_file_name(true).c_str();
}

// Control runs in three steps: draw if permitted and due, load the drawn or named file, then fall
// back to the club logo or default_photo. The status is corrected on the way, so a file that does
// not load sets it to 1.
bool load_or_render_picture(PERSON& person, IMAGE& picture, const std::string& name, bool fallback,
                            const IMAGE* default_photo) {
    picture.set_size(0, 0);
    FOLDER* images = images_folder();
    WORLD* world = loaded_world();
    if (images == nullptr || world == nullptr) return false;
    if (person.picture_state_known == 0) person.picture_state_known = 1;
    std::string made;
    PLAYER* player = as_player(person);
    if (myfacegen != nullptr && can_generate_face_pictures()) {
        const FOLDER* target = name.empty() ? nullptr : images;
        const char* file = name.empty() ? nullptr : name.c_str();
        // An existing face is drawn again under the requested name when it needs an update; for
        // players the world's update mode must also be 1.
        if (person.face != nullptr) {
            if (player == nullptr && person.face_needs_update()) {
                made = make_photo(person, 0, world->picture_colour_mode, -1, -1, target, file, 90, 135, false);
            } else if (player != nullptr && world->player_picture_update_mode == 1 && person.face_needs_update()) {
                made = make_player_mood_photo(*player, world->picture_colour_mode, target, file);
            }
        } else if (person.picture_state_known != 2) {
            if (player == nullptr && world->coach_pictures_for != 0) {
                made = make_photo(person, 0, world->picture_colour_mode, -1, -1, nullptr, nullptr, 90, 135, false);
            } else if (player != nullptr && world->player_pictures_for != 0 &&
                       (world->player_pictures_for == 2 ||
                        gs_game_database->get_league_level(player->league_id) == 1)) {
                made = make_player_mood_photo(*player, world->picture_colour_mode, nullptr, nullptr);
            }
        }
    }
    // A picture just made takes the place of the requested name, so the new file is the one
    // loaded.
    const std::string file = made.empty() ? name : made;
    bool loaded = !file.empty() && images->file_exists(file.c_str()) &&
                  picture.load_image_file(*images, file.c_str()) && picture.get_width() > 0;
    // Clears a status of 2 or 3 whose file is absent or unreadable, which lets the fallback below
    // run.
    if (!loaded) person.picture_state_known = 1;
    if (person.picture_state_known == 1 && fallback) {
        TEAM* team = person.team_id >= 1 ? gs_game_database->get_team(person.team_id) : nullptr;
        if (team != nullptr && team->logo.get_height() >= 1) {
            // The cut-out is 90 x 135 taken from 30 pixels in and 7 down, so target pixel (0, 0)
            // is logo pixel (30, 7) and the last one is (119, 141). The clear comes first because
            // pixels beyond a smaller logo are not written.
            picture.set_size(90, 135);
            picture.clear(0);
            for (int32_t y = 0; y < 135; ++y)
                for (int32_t x = 0; x < 90; ++x) {
                    const int32_t sx = 30 + x, sy = 7 + y;
                    if (sx < team->logo.get_width() && sy < team->logo.get_height())
                        picture.row(y)[x] = team->logo.row(sy)[sx];
                }
        } else if (default_photo != nullptr) {
            picture.copy_from(*default_photo);
        }
        return true;
    }
    return loaded;
}

// The status is settled before the file name is asked for, since the name depends on it. Without
// an images folder the default photo may be copied in, yet the result is false.
bool load_person_picture(IMAGE& picture, PERSON& person, bool fallback, const IMAGE* default_photo) {
    picture.set_size(0, 0);
    if (images_folder() == nullptr) {
        if (fallback && default_photo != nullptr) picture.copy_from(*default_photo);
        return false;
    }
    if (person.picture_state_known == 0) update_picture_state(person);
    return load_or_render_picture(person, picture, get_photo_file_name(person), fallback, default_photo);
}

bool person_picture_file_kind(const std::string& name, int32_t& kind, int32_t& id) {
    // The shortest length is the prefix plus one character, so a bare "player_" is refused.
    static const struct {
        const char* prefix;
        size_t shortest;
        int32_t kind;
    } prefixes[] = {{"player_", 8, 1}, {"coach_", 7, 2}, {"manager_", 9, 3}};
    for (const auto& p : prefixes) {
        const size_t length = std::char_traits<char>::length(p.prefix);
        if (name.size() < p.shortest || name.compare(0, length, p.prefix) != 0) continue;
        kind = p.kind;
        // Reading stops at the first character that is no digit: "player_12.png" gives 12. A name
        // with no number after the prefix gives 0.
        id = std::atoi(name.c_str() + length);
        return true;
    }
    return false;
}

bool load_picture_by_file_name(int32_t kind, const std::string& name, IMAGE& picture, int32_t id,
                               const IMAGE* default_photo) {
    if (gs_game_database == nullptr || name.empty()) return false;
    int32_t named_kind = 0, named_id = 0;
    // The name is taken apart only when kind or id is lacking, and a value the caller gave wins
    // over the one in the name. With both given, the name need not follow the pattern.
    if ((kind <= 0 || id <= 0) && !person_picture_file_kind(name, named_kind, named_id)) return false;
    if (kind <= 0) kind = named_kind;
    if (id <= 0) id = named_id;
    if (id < 0) return false;
    PERSON* person = nullptr;
    if (kind == 1) person = gs_game_database->get_player(id);
    if (kind == 2) person = gs_game_database->get_coach(id);
    if (kind == 3) person = gs_game_database->get_human_manager(id);
    if (person == nullptr) return false;
    // The page named a file, so an unset status is taken as "has picture" and that file is tried
    // without a search for photos or face files. If it does not load, load_or_render_picture sets
    // the status to 1 and uses the fallback.
    if (person->picture_state_known == 0) person->picture_state_known = 2;
    return load_or_render_picture(*person, picture, name, true, default_photo);
}

namespace {

// Shared by the whole program: set by PAGES_FOR_OUTSIDE_BROWSERS and read by
// loaded_world_photo_file.
bool outside_browsers = false;

// Leaves out untouched when there is no images folder. The lookup itself draws no fictional
// picture, but settling an unset status may import a photo or draw a face file.
void loaded_world_photo_file(const PERSON& shown, ZIRK_STRING& out) {
    FOLDER* images = images_folder();
    if (images == nullptr) return;
    // The picture state is a working value of the person, found when his picture is first asked for.
    PERSON& person = const_cast<PERSON&>(shown);
    if (person.picture_state_known == 0) update_picture_state(person);
    std::string name = get_photo_file_name(person);
    // A picture due but not drawn yet is drawn when the program's browser shows it; a page another browser
    // reads, or one no picture will be drawn for, names the picture only once it is there.
    if (person.picture_state_known > 1 && (outside_browsers || !can_generate_face_pictures()) &&
        !images->file_exists(name.c_str()))
        name = "default_player_photo.jpg";
    out.assign(name.c_str());
}

}  // namespace

// The former value is kept, so that when such objects are nested the inner one's end does not
// switch the mode off for the outer one.
PAGES_FOR_OUTSIDE_BROWSERS::PAGES_FOR_OUTSIDE_BROWSERS() : before_(outside_browsers) { outside_browsers = true; }

PAGES_FOR_OUTSIDE_BROWSERS::~PAGES_FOR_OUTSIDE_BROWSERS() { outside_browsers = before_; }

void install_person_photo_file_lookup() { install_person_photo_lookup(loaded_world_photo_file); }

// The source is left alone: with the status no longer 2, the next make_photo that writes a file
// sets it to 1. Other callers get a fresh search through determine_picture_state.
void release_face_model(PERSON& person) {
    person.delete_face();
    person.picture_state_known = 0;
}

// The source's status is settled first, because only a status of 2 has its file copied. The target
// is looked at last, so that a target with an unset status finds the copied file and becomes
// status 2.
void copy_person_picture_and_face(PERSON& target, PERSON& source) {
    determine_picture_state(as_player(source), source);
    FOLDER* images = images_folder();
    if (source.picture_state_known == 2 && images != nullptr) {
        const std::string from = source.get_picture_file_name(true).c_str();
        const std::string to = target.get_picture_file_name(true).c_str();
        if (images->file_exists(from.c_str())) images->copy_file_to(from.c_str(), *images, to.c_str());
    }
    if (source.face != nullptr) {
        target.delete_face();
        // The record is built with the target's own id and type and then filled from the source.
        // The target's former face is deleted first, as the pointer is replaced here.
        target.face = new PERSON_FACE(target.id, target.person_type);
        target.face->assign(*source.face);
        // Marks the copied face as due for a new drawing; make_photo clears the mark once it has
        // drawn.
        target.face->needs_regeneration = 1;
    }
    update_picture_state(target);
}

std::string face_debug_info(PERSON& person) {
    if (person.picture_state_known == 0) update_picture_state(person);
    // Both tables are indexed by status and source 0 to 3; the range tests below turn any other
    // value into "unknown" instead of reading past the end.
    static const char* const states[] = {"not set", "has no picture", "has picture", "needs fictional picture"};
    static const char* const sources[] = {"not set", "facegen fictional", "photofit file", "photo"};
    char text[512];
    std::string info = "File name: " + get_photo_file_name(person) + ", ";
    if (PERSON_FACE* face = person.face) {
        std::snprintf(text, sizeof text,
                      "face data person ID: %d, person type: %d, face data object exists, hair color: %d, "
                      "hair style: %d, beard: %d, needs_update is %s, BMI: %.2f, BMI factor: %.2f, BMI equi.: "
                      "%.2f, weight: %d, buffer size: %s, byte order: %d, ears out: %d, ",
                      face->person_id, face->person_type, face->hair_color, face->hair_style, face->beard,
                      person.face_needs_update() ? "TRUE" : "FALSE", person.get_body_mass_index(), face->body_factor,
                      person.get_face_weight_morph(static_cast<float>(face->body_factor)), face->weight,
                      get_file_size_string(static_cast<int32_t>(std::min<size_t>(face->parameters.size(), INT32_MAX))).c_str(),
                      static_cast<int8_t>(face->parameter_format),
                      static_cast<int8_t>(face->face_variant));
        info += text;
    } else {
        info += "No face data object\n";
    }
    if (gs_game_database != nullptr && person.team_id >= 1) {
        if (const TEAM* team = gs_game_database->get_team(person.team_id))
            info += "jersey-ID: " + std::to_string(team->default_jersey_id) + ", ";
    }
    const int32_t status = person.picture_state_known, source = person.stat_flags;
    info += std::string("photo status: ") + (status >= 0 && status <= 3 ? states[status] : "unknown") + ", ";
    info += std::string("source: ") + (source >= 0 && source <= 3 ? sources[source] : "unknown") + ", ";
    info += person.person_flag != 0 ? "locked" : "NOT locked";
    return info;
}
