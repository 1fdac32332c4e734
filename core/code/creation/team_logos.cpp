// League and team logos: found user pictures, random composed logos and their scaled copies.
#include "creation/team_logos.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "creation/team_colours.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_logo_services.h"
#include "mytools/file_name_texts.h"
#include "mytools/file_picks.h"
#include "mytools/log_file.h"
#include "mytools/picture_import.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

// Logos are composed on a square canvas of this many pixels; the offsets and radii further down
// are chosen against it and its centre at 75.
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t LOGO_CENTRE = LOGO_SIZE / 2;
// A found picture beyond this width or height is not decoded.
constexpr uint32_t LARGEST_PICTURE = 2048;
constexpr uint32_t WHITE_ARGB = 0xFFFFFFFFu;
constexpr uint32_t BLACK_ARGB = 0xFF000000u;
constexpr uint32_t LIGHT_GREY = 0xFFC0C0C0u;
constexpr uint32_t OPAQUE = 0xFF000000u;
// Leagues store their colours without the alpha byte and this mask strips it; OPAQUE puts it back
// before drawing. Team colours keep their alpha.
constexpr uint32_t RGB_BITS = 0x00FFFFFFu;
// The size of the value arrays in read_colour_codes and of the slot list of a team; a caller's
// count must not exceed it.
constexpr int32_t TEAM_COLOUR_SLOTS = 8;

const char* const TEAM_LOGO_ERROR_EXISTS =
    "DATABASE::create_random_team_logo - could not save team logo, the target file already exists and seems "
    "to be "
    "write-protected!";
const char* const TEAM_LOGO_ERROR_SAVE =
    "DATABASE::create_random_team_logo - could not save team logo! File name:";
const char* const LEAGUE_LOGO_ERROR_EXISTS =
    "DATABASE::create_random_league_logo - could not save team logo, the target file already exists and "
    "seems to "
    "be write-protected!";
const char* const LEAGUE_LOGO_ERROR_SAVE =
    "DATABASE::create_random_league_logo - could not save team logo! File name:";

bool equal_folded(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The text after the last "." ("" without one).
std::string extension_of(const std::string& name) {
    // The last dot counts, so "hawks.v2.png" gives "png" here and "hawks.v2" in without_extension.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string without_extension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The text with every "." removed and, with the flag, every blank made "_",
// made fit for a file name.
std::string name_pattern(const std::string& text, bool blanks_to_underscores) {
    // "St. Hill_Hawks" becomes "St_Hill_Hawks" with the flag and "St Hill_Hawks" without it,
    // before make_valid_file_name has its turn.
    std::string stem;
    for (const char c : text) {
        if (c == '.') continue;
        stem.push_back(c == ' ' && blanks_to_underscores ? '_' : c);
    }
    ZIRK_STRING valid(stem.c_str());
    make_valid_file_name(valid, false);
    return valid.c_str();
}

// The false asks for the name without its extension, since the callers append "." and the
// extension of the picture they found.
std::string team_standard_base(const TEAM& team) { return get_logo_file_name(team, false).c_str(); }

std::string league_standard_base(const LEAGUE& league) {
    ZIRK_STRING name;
    league.get_logo_file_name(name, false);
    return name.c_str();
}

// The name patterns a team's picture may start with.
std::vector<std::string> team_patterns(const TEAM& team) {
    // The order is the order of search, from the full name to the bare nickname. The nickname
    // comes last because it is the loosest: another team's picture may start with it too. For
    // "River City" and "Hawks" the last three are "River_City_Hawks", "River City_Hawks" and
    // "Hawks".
    const std::string joined = std::string(team.name.c_str()) + "_" + team.nickname.c_str();
    return {team_standard_base(team), name_pattern(joined, true), name_pattern(joined, false),
            name_pattern(team.nickname.c_str(), true)};
}

uint32_t big_endian(const unsigned char* bytes, int32_t count) {
    uint32_t value = 0;
    // The first byte is the highest: 0x01 0x2C gives 1 x 256 + 44 = 300. More than four bytes
    // would push the first ones out of the value.
    for (int32_t i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// The width and height a PNG or JPEG file's header gives; false when the
// header says nothing readable.
bool read_picture_size(const FOLDER& folder, const char* name, uint32_t& width, uint32_t& height) {
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    // Enough for the start of a PNG: 8 bytes of signature, 4 of chunk length, the 4 letters
    // "IHDR", then width and height with 4 bytes each, hence the offsets 12, 16 and 20.
    unsigned char head[24] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    bool known = false;
    static const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == sizeof head && std::equal(PNG_SIGNATURE, PNG_SIGNATURE + 8, head) &&
        std::equal(head + 12, head + 16, "IHDR")) {
        width = big_endian(head + 16, 4);
        height = big_endian(head + 20, 4);
        known = true;
    } else if (got >= 2 && head[0] == 0xFF && head[1] == 0xD8 && std::fseek(file, 2, SEEK_SET) == 0) {
        // The segments up to the first frame header.
        for (int32_t segment = 0; segment < 1000 && !known; ++segment) {
            int c = std::fgetc(file);
            // A segment has to start with 0xFF. Further 0xFF bytes are padding and are skipped
            // until the marker byte itself is in c.
            if (c != 0xFF) break;
            while (c == 0xFF) c = std::fgetc(file);
            if (c == EOF) break;
            if (c == 0x01 || (c >= 0xD0 && c <= 0xD8)) continue;  // markers without a length
            unsigned char length_bytes[2];
            if (std::fread(length_bytes, 1, 2, file) != 2) break;
            // The length includes its own two bytes, so a value below 2 is impossible. These two
            // have been read already, which is why the skip further down goes on by length - 2: a
            // length of 16 moves 14 bytes.
            const uint32_t length = big_endian(length_bytes, 2);
            if (length < 2) break;
            // 0xC0..0xCF are frame headers except for 0xC4, 0xC8 and 0xCC, which lie in the same
            // range but carry no picture size.
            const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
            if (frame) {
                // One byte of sample precision, then the height and then the width, two bytes
                // each. The height comes first, the reverse of PNG.
                unsigned char frame_bytes[5];
                if (std::fread(frame_bytes, 1, 5, file) != 5) break;
                height = big_endian(frame_bytes + 1, 2);
                width = big_endian(frame_bytes + 3, 2);
                known = true;
            } else if (std::fseek(file, static_cast<long>(length) - 2, SEEK_CUR) != 0) {
                break;
            }
        }
    }
    std::fclose(file);
    return known;
}

// Reads a PNG (or, with jpeg, a JPEG at its own size) into the image; a
// picture whose header gives a size beyond 2048 x 2048 is skipped with a log
// line before anything is decoded.
bool read_logo_picture(const FOLDER& folder, const char* name, bool jpeg, IMAGE& image, const char* caller) {
    uint32_t width = 0;
    uint32_t height = 0;
    // Exactly 2048 still passes. A header that gives no size is not refused here; the picture goes
    // on to the decoder, which decides whether it reads.
    if (read_picture_size(folder, name, width, height) &&
        (width > LARGEST_PICTURE || height > LARGEST_PICTURE)) {
        const std::string line = std::string("picture larger than 2048 x 2048 skipped: ") + name;
        add_to_log_file(caller, line.c_str(), true);
        return false;
    }
    if (jpeg) return image.load_jpeg_file(folder, name, -1, -1);
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    // The result is kept so that the file is closed on success and failure alike.
    const bool read = image.read_png(*file);
    close_data_file(&file);
    return read;
}

// The name is one of the scaled copies of the standard name.
bool is_scaled_copy(const DATABASE& database, const std::string& name, const std::string& standard_base) {
    const std::string extension = extension_of(name);
    for (const int32_t size : database.logo_sizes) {
        // The comparison is exact, case included. With 50 among the sizes, "hawks_50.png" is a
        // copy of "hawks". Without this test the search by beginning would take such a small copy
        // for the team's picture, since it starts with the same name.
        if (name == standard_base + "_" + std::to_string(size) + "." + extension) return true;
    }
    return false;
}

// The first picture of the folder under one of the patterns that reads (the
// patterns in turn, each one's files in name order); its name in found. The
// folder is listed once for all the patterns.
bool find_picture(const DATABASE& database, const FOLDER& folder, const std::vector<std::string>& patterns,
                  const std::string& standard_base, IMAGE& image, std::string& found, const char* caller) {
    FOLDER_SEARCH* search = nullptr;
    for (const std::string& pattern : patterns) {
        // Every file name begins with an empty text, so an empty pattern would hand the team the
        // first picture in the folder.
        if (pattern.empty()) continue;
        // The folder is opened with the first pattern that is not empty; later patterns restart
        // the same search. Once opened, it has to be closed on the way out, on the early return as
        // well.
        if (search == nullptr) {
            search = folder.open_search(pattern.c_str(), false, MATCH_BEGINS_WITH_IGNORE_CASE, true);
            if (search == nullptr) return false;
        } else {
            FOLDER::restart_search(search, pattern.c_str(), MATCH_BEGINS_WITH_IGNORE_CASE);
        }
        FOLDER_SEARCH_RESULT result;
        while (FOLDER::search_next(search, result)) {
            if (result.is_folder != 0) continue;
            const std::string name = result.name;
            const std::string extension = extension_of(name);
            const bool png = equal_folded(extension, "png");
            // Upper and lower case are equal here, but ".jpeg" is not accepted.
            if (!png && !equal_folded(extension, "jpg")) continue;
            if (is_scaled_copy(database, name, standard_base)) continue;
            // A picture that is too large or does not read does not end the search; the next file
            // gets its turn.
            if (read_logo_picture(folder, name.c_str(), !png, image, caller)) {
                FOLDER::close_search(search);
                found = name;
                return true;
            }
        }
    }
    FOLDER::close_search(search);
    return false;
}

bool user_logo_folder(FOLDER& folder) {
    return folder.set_path("$MYCUSTDATA") && folder.enter_folder("logos");
}

// The colour codes of the file name into the slots, in order.
void read_colour_codes(const std::string& name, int32_t* const slots[], int32_t count) {
    uint32_t values[TEAM_COLOUR_SLOTS] = {};
    uint32_t* outputs[TEAM_COLOUR_SLOTS] = {};
    for (int32_t i = 0; i < count; ++i) {
        // Each value starts as the slot's present colour, so a slot for which the file name yields
        // nothing is written back unchanged. The copies are needed because the slots are signed
        // and the reader takes unsigned values.
        values[i] = static_cast<uint32_t>(*slots[i]);
        outputs[i] = &values[i];
    }
    read_picture_name_colours(name.c_str(), outputs, count);
    for (int32_t i = 0; i < count; ++i) *slots[i] = static_cast<int32_t>(values[i]);
}

void read_team_colour_codes(TEAM& team, const std::string& name) {
    // The order is part of the file name format: the first code is the background, the second the
    // text colour, the third the secondary colour, then cap, visor and the three jersey colours.
    // Moving an entry would give existing pictures wrong colours.
    int32_t* const slots[TEAM_COLOUR_SLOTS] = {&team.background_color,       &team.text_color,
                                               &team.secondary_color,        &team.ballcaps_main_color,
                                               &team.ballcaps_visor_color,   &team.jersey_main_color,
                                               &team.jersey_secondary_color, &team.jersey_pin_stripes_color};
    read_colour_codes(name, slots, TEAM_COLOUR_SLOTS);
}

// Brings the found file to the standard name in the league picture folder;
// moved tells whether it was copied or renamed.
bool put_under_standard_name(const FOLDER& from, bool from_user_folder, const FOLDER& images,
                             const std::string& found, const std::string& standard, bool& moved) {
    moved = false;
    // A user's picture is copied, so the original stays in his folder. One already in the league
    // picture folder is renamed, and its old name is gone. moved is set before the attempt and
    // says nothing about its success.
    if (from_user_folder) {
        moved = true;
        return from.copy_file_to(found.c_str(), images, standard.c_str());
    }
    if (found == standard) return true;
    moved = true;
    return images.rename_file(found.c_str(), images, standard.c_str());
}

// --- Composition ----------------------------------------------------------------------------------------

// A font of the skin by name; -1 when there is no usable one.
int32_t skin_font(const char* name) { return get_skin_font_id(name); }

int32_t text_width(const IMAGE& image, int32_t font, int32_t size, const std::string& text, int32_t count) {
    return get_text_width(image, false, font, size, size, text.c_str(), count);
}

void draw_logo_text(IMAGE& image, int32_t x, int32_t y, uint32_t colour, int32_t font, int32_t size,
                    const std::string& text, int32_t count) {
    draw_styled_text(image, x, y, colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font, size, text.c_str(),
                     TEXT_STYLE_SHADOW, count, false, size);
}

// The size at which a text fills the width: from 10 up by one while it is
// narrower than the width and the size below 150.
int32_t grown_size(const IMAGE& image, int32_t font, const std::string& text, int32_t count, int32_t width) {
    // The result lies in 10..150 and is the first size that reaches the width, so the text can be
    // slightly wider than asked: 128 pixels at size 61 and 131 at size 62 give 62 for a width of
    // 130. A short text may stop at 150 and stay narrower.
    int32_t size = 10;
    while (size < LOGO_SIZE && text_width(image, font, size, text, count) < width) ++size;
    return size;
}

// Four discs about the centre: white or light grey, the text colour, black,
// the background colour.
void draw_circle_design(IMAGE& image, uint32_t text_colour, uint32_t background) {
    const uint32_t rim = random_coin_flip() ? LIGHT_GREY : WHITE_ARGB;
    const struct {
        int32_t radius;
        uint32_t colour;
    } discs[] = {{73, rim}, {70, text_colour}, {65, BLACK_ARGB}, {64, background}};
    // The largest disc must come first, as each next one covers the middle of the one before. What
    // stays visible is a rim of 3 pixels, a ring of 5 in the text colour, a black line of 1 and
    // the background disc of radius 64.
    for (const auto& disc : discs)
        image.draw_circle(LOGO_CENTRE, LOGO_CENTRE, disc.radius, 0, disc.colour, 1, true, 1);
}

// The template picked at random from "$MYCUSTDATA/logo_templates" by its
// prefix, read into the image; false when there is none that reads.
bool read_random_template(const char* prefix, IMAGE& image) {
    FOLDER templates;
    if (!templates.set_path("$MYCUSTDATA") || !templates.enter_folder("logo_templates")) return false;
    ZIRK_STRING name;
    pick_random_png_file(prefix, templates, name);
    if (name.is_empty()) return false;
    // Read into a picture of its own, so a template that fails to read leaves the caller's image
    // untouched.
    IMAGE picture;
    DATA_FILE* file = templates.open_data_file(name.c_str(), DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    const bool read = picture.read_png(*file);
    close_data_file(&file);
    if (!read) return false;
    image.copy_rect_from(picture, 0, 0, 0, 0, picture.get_width(), picture.get_height(), IMAGE_COPY_REPLACE);
    return true;
}

// Writes the composed logo under its standard name: an existing file that
// cannot be deleted, or a failed write, shows the error and gives false.
bool save_composed_logo(IMAGE& image, const FOLDER* images, const std::string& file_name,
                        const char* exists_error, const char* save_error) {
    // Without a picture folder the logo counts as not saved and the same error is shown as for a
    // failed write.
    if (images == nullptr) {
        error_msgbox(save_error, file_name.c_str());
        return false;
    }
    // The old file is removed first. If that fails, nothing is written and the old logo stays on
    // the disk.
    if (images->file_exists(file_name.c_str()) && !images->delete_file(file_name.c_str())) {
        error_msgbox(exists_error, file_name.c_str());
        return false;
    }
    if (!image.save_png(*images, file_name.c_str())) {
        error_msgbox(save_error, file_name.c_str());
        return false;
    }
    return true;
}

// The text of a team's template logo and how many of its characters are
// drawn (-1: all).
struct LOGO_TEXT {
    std::string text;
    // Handed on to the measuring and drawing calls, which must get the same value, or the text
    // would be centred by a width it does not have.
    int32_t count = -1;
};

LOGO_TEXT team_logo_text(const TEAM& team, const char* font_name) {
    const std::string name = team.name.c_str();
    const std::string abbreviation = team.abbr.c_str();
    // The abbreviation of two characters, else the first character of the name.
    const auto initials = [&]() {
        return abbreviation.size() == 2 ? LOGO_TEXT{abbreviation, -1}
                                        : LOGO_TEXT{name, name.empty() ? -1 : 1};
    };
    LOGO_TEXT chosen;
    // Half the logos carry initials and a quarter the abbreviation; the font decides the last
    // quarter. For a font other than "college" and "gothic" that quarter splits evenly into
    // initials, name and nickname, a twelfth of the total each.
    if (random_coin_flip()) {
        chosen = initials();
    } else if (random_coin_flip()) {
        chosen = {abbreviation, -1};
    } else if (std::string(font_name) == "college") {
        chosen = {abbreviation, -1};
    } else if (std::string(font_name) == "gothic") {
        chosen = initials();
    } else if (random_1_to_n(3) == 1) {
        chosen = initials();
    } else if (random_coin_flip()) {
        chosen = {name, -1};
    } else {
        // A team without a nickname shows its name instead.
        chosen = {team.nickname.is_empty() ? name : std::string(team.nickname.c_str()), -1};
    }
    // Catches an empty abbreviation. If the name is empty too, the text stays empty and the caller
    // draws the template without any.
    if (chosen.text.empty()) chosen = {name, -1};
    return chosen;
}

// The template's font: by R(5) one of five, else "vera"; -1 when neither is there.
int32_t pick_team_logo_font(const char*& font_name) {
    static const char* const FONTS[] = {"amaze", "ball", "gothic", "college", "bold"};
    // The name goes back to the caller together with the font number, because team_logo_text
    // chooses by it. It therefore has to be changed along with the font when "vera" steps in.
    font_name = FONTS[random_1_to_n(5) - 1];
    int32_t font = skin_font(font_name);
    if (font < 0) {
        font_name = "vera";
        font = skin_font(font_name);
    }
    return font;
}

}  // namespace

// --- Finding pictures ----------------------------------------------------------------------------------

bool find_team_logo_file(DATABASE& database, TEAM& team, bool user_folder_first) {
    const FOLDER* images = database.get_images_folder();
    if (images == nullptr) return false;
    FOLDER user;
    const bool have_user = user_logo_folder(user);
    struct PLACE {
        const FOLDER* folder;
        bool user;
    };
    std::vector<PLACE> places = {{images, false}};
    // The league picture folder comes first unless the flag puts the user's folder in front. An
    // absent user folder is simply left out.
    if (have_user) places.insert(user_folder_first ? places.begin() : places.end(), PLACE{&user, true});

    const std::string standard_base = team_standard_base(team);
    const std::vector<std::string> patterns = team_patterns(team);
    IMAGE picture;
    picture.set_size(LOGO_SIZE, LOGO_SIZE);
    for (const PLACE& place : places) {
        std::string found;
        if (!find_picture(database, *place.folder, patterns, standard_base, picture, found,
                          "find_team_logo_file"))
            continue;
        // The colours come from the name the file was found under, codes included, not from the
        // standard name it is about to get.
        read_team_colour_codes(team, found);
        const std::string standard = standard_base + "." + extension_of(found);
        bool moved = false;
        // A failed copy or rename ends the search: the other place is not tried, and the team
        // keeps its old logo and file name.
        if (!put_under_standard_name(*place.folder, place.user, *images, found, standard, moved))
            return false;
        team.logo.copy_from(picture);
        team.logo_file.assign(standard.c_str());
        save_scaled_logo_copies(&database, standard.c_str(), team.logo, false);
        return true;
    }
    return false;
}

bool find_league_logo_file(DATABASE& database, LEAGUE& league) {
    const FOLDER* images = database.get_images_folder();
    if (images == nullptr) return false;
    FOLDER user;
    const bool have_user = user_logo_folder(user);
    struct PLACE {
        const FOLDER* folder;
        bool user;
    };
    std::vector<PLACE> places = {{images, false}};
    // For a league the user's folder always comes second; there is no flag to turn the order
    // round.
    if (have_user) places.push_back({&user, true});

    const std::string standard_base = league_standard_base(league);
    // The standard name, then the league's name as it is written (its dots kept), made fit for a file name.
    ZIRK_STRING written(league.name.c_str());
    make_valid_file_name(written, false);
    const std::vector<std::string> patterns = {standard_base, written.c_str()};
    IMAGE picture;
    picture.set_size(LOGO_SIZE, LOGO_SIZE);
    for (const PLACE& place : places) {
        std::string found;
        if (!find_picture(database, *place.folder, patterns, standard_base, picture, found,
                          "find_league_logo_file"))
            continue;
        // The codes go into local copies first, because the alpha byte has to be removed before
        // the colours are stored in the league.
        int32_t background = league.bg_color;
        int32_t text = league.text_color;
        int32_t* const slots[2] = {&background, &text};
        read_colour_codes(found, slots, 2);
        league.bg_color = static_cast<int32_t>(static_cast<uint32_t>(background) & RGB_BITS);
        league.text_color = static_cast<int32_t>(static_cast<uint32_t>(text) & RGB_BITS);
        const std::string standard = standard_base + "." + extension_of(found);
        bool moved = false;
        if (!put_under_standard_name(*place.folder, place.user, *images, found, standard, moved))
            return false;
        league.logo_image.copy_from(picture);
        league.logo_file.assign(standard.c_str());
        // After a copy or rename, scaled copies under the standard name can stem from an earlier
        // picture, so they are made anew. If the file was already in place, existing copies stay.
        save_scaled_logo_copies(&database, standard.c_str(), league.logo_image, moved);
        return true;
    }
    return false;
}

void relink_team_logos(DATABASE& database) {
    const FOLDER* images = database.get_images_folder();
    if (images == nullptr) return;
    std::vector<FOLDER_ENTRY> listed;
    // Listed once for all teams instead of once a team. The loops below compare names in memory
    // and touch the disk just for files that fit.
    images->list_entries(listed, nullptr, MATCH_BEGINS_WITH, false, false);
    IMAGE picture;
    picture.set_size(LOGO_SIZE, LOGO_SIZE);
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        std::vector<std::string> patterns = team_patterns(*team);
        // The closing "_" puts files with something after the full name, such as
        // "River_City_Hawks_x.png", first. This pattern replaces the standard name, which is
        // therefore not searched by itself.
        patterns.front() =
            name_pattern(std::string(team->name.c_str()) + "_" + team->nickname.c_str() + "_", true);
        const std::string standard_base = team_standard_base(*team);
        std::string found;
        for (size_t p = 0; p < patterns.size() && found.empty(); ++p) {
            if (patterns[p].empty()) continue;
            // Within one pattern any PNG that reads goes before a JPEG, wherever the two stand in
            // the listing.
            for (const char* extension : {".png", ".jpg"}) {
                for (const FOLDER_ENTRY& entry : listed) {
                    const std::string name = entry.name;
                    // The length is tested before the last four characters are compared; a shorter
                    // name would put that pointer before its start. The file is looked up again
                    // because the listing was made once, before the first team.
                    if (entry.is_folder != 0 || name.size() < 4 ||
                        strncasecmp(name.c_str(), patterns[p].c_str(), patterns[p].size()) != 0 ||
                        strcasecmp(name.c_str() + name.size() - 4, extension) != 0 ||
                        is_scaled_copy(database, name, standard_base) || !images->file_exists(name.c_str()))
                        continue;
                    if (read_logo_picture(*images, name.c_str(), extension[1] == 'j', picture,
                                          "relink_team_logos")) {
                        found = name;
                        break;
                    }
                }
                // The break above leaves just the loop over the files. This one leaves the
                // extensions, and the loop condition on found ends the patterns.
                if (!found.empty()) break;
            }
        }
        if (found.empty()) continue;
        read_team_colour_codes(*team, found);
        team->logo.copy_from(picture);
        // The team takes the name as found. Unlike in find_team_logo_file nothing is copied or
        // renamed, and the scaled copies are named after the found file.
        team->logo_file.assign(found.c_str());
        save_scaled_logo_copies(&database, found.c_str(), team->logo, false);
    }
}

// --- Composing logos -----------------------------------------------------------------------------------

void ensure_league_logo(DATABASE& database, LEAGUE& league) {
    // Both colours at 0 mean that none were chosen. They have to be set before
    // create_random_league_logo is called, since it calls back here while both are 0.
    if (league.bg_color == 0 && league.text_color == 0) {
        league.bg_color =
            static_cast<int32_t>(static_cast<uint32_t>(get_team_color("TEAM_COLOR_BLUE_1")) & RGB_BITS);
        league.text_color =
            static_cast<int32_t>(static_cast<uint32_t>(get_team_color("TEAM_COLOR_RED_1")) & RGB_BITS);
    }
    if (!find_league_logo_file(database, league)) create_random_league_logo(database, league);
}

bool create_random_team_logo(DATABASE& database, TEAM& team) {
    IMAGE image;
    image.set_size(LOGO_SIZE, LOGO_SIZE);
    image.clear(0, true);
    const auto background = static_cast<uint32_t>(team.background_color);
    const auto text_colour = static_cast<uint32_t>(team.text_color);
    if (read_random_template("team_logo_", image)) {
        const char* font_name = nullptr;
        const int32_t font = pick_team_logo_font(font_name);
        // Given up before anything is saved, so the team keeps the logo and file name it had.
        if (font < 0) {
            add_to_log_file("create_random_team_logo",
                            "no font for the logo (neither the template's nor \"vera\")", true);
            return false;
        }
        // White means exactly 0xFFFFFFFF here. On such a team black takes the place that white has
        // in the other case, so the template does not come out in white alone.
        if (background == WHITE_ARGB) {
            image.recolour_channels(BLACK_ARGB, WHITE_ARGB, WHITE_ARGB, true);
        } else {
            image.recolour_channels(WHITE_ARGB, background, BLACK_ARGB, true);
        }
        const LOGO_TEXT text = team_logo_text(team, font_name);
        if (!text.text.empty()) {
            // A single character has a fixed size of 100, as growing it to 130 pixels of width
            // would make it far too tall. Longer texts grow until they are about 130 wide, leaving
            // some 10 pixels on either side.
            const bool single = text.count == 1 || text.text.size() == 1;
            const int32_t size = single ? 100 : grown_size(image, font, text.text, text.count, 130);
            uint32_t colour = text_colour;
            // On a template white text turns black, and black text on a white background turns
            // white. Any other text colour is used as it is.
            if (text_colour == WHITE_ARGB) {
                colour = BLACK_ARGB;
            } else if (text_colour == BLACK_ARGB && background == WHITE_ARGB) {
                colour = WHITE_ARGB;
            }
            const int32_t width = text_width(image, font, size, text.text, text.count);
            // Centred both ways from the measured width and the size: a text 120 wide at size 100
            // starts at x = 75 - 60 = 15 and y = 75 - 50 = 25.
            draw_logo_text(image, LOGO_CENTRE - width / 2, LOGO_CENTRE - size / 2, colour, font, size,
                           text.text, text.count);
        }
    } else {
        image.clear(0, true);
        draw_circle_design(image, text_colour, background);
        const std::string abbreviation = team.abbr.c_str();
        // The design without a template draws with font 0 and does not look for a font of the
        // skin, so a missing one cannot stop it. Without an abbreviation the discs stay bare.
        if (!abbreviation.empty()) {
            constexpr int32_t SIZE = 44;
            const int32_t width = text_width(image, 0, SIZE, abbreviation, -1);
            draw_logo_text(image, LOGO_CENTRE - width / 2, 56, text_colour, 0, SIZE, abbreviation, -1);
        }
    }
    const std::string file_name = get_logo_file_name(team, true).c_str();
    // The team's logo and file name change after the file is written, so a failed save leaves them
    // as they were.
    if (!save_composed_logo(image, database.get_images_folder(), file_name, TEAM_LOGO_ERROR_EXISTS,
                            TEAM_LOGO_ERROR_SAVE))
        return false;
    team.logo.copy_from(image);
    team.logo_file.assign(file_name.c_str());
    save_scaled_logo_copies(&database, file_name.c_str(), team.logo, false);
    return true;
}

bool create_random_league_logo(DATABASE& database, LEAGUE& league) {
    if (league.bg_color == 0 && league.text_color == 0) ensure_league_logo(database, league);
    IMAGE image;
    image.set_size(LOGO_SIZE, LOGO_SIZE);
    image.clear(0, true);
    // The league's colours are stored without alpha; without these bits they would be fully
    // transparent ARGB values.
    const uint32_t background = static_cast<uint32_t>(league.bg_color) | OPAQUE;
    const uint32_t text_colour = static_cast<uint32_t>(league.text_color) | OPAQUE;
    const bool with_template = read_random_template("league_logo_", image);
    // Looked up for the disc design too: a league without a usable font gets no logo, whether or
    // not a template was read.
    int32_t font = skin_font("amaze");
    if (font < 0) font = skin_font("vera");
    if (font < 0) {
        add_to_log_file("create_random_league_logo", "no font for the logo (neither \"amaze\" nor \"vera\")",
                        true);
        return false;
    }
    if (with_template) {
        image.recolour_channels(background, WHITE_ARGB, BLACK_ARGB, true);
    } else {
        image.clear(0, true);
        draw_circle_design(image, text_colour, background);
    }
    // The abbreviation grows to 100 pixels, up to size 150; an empty one draws nothing.
    const std::string abbreviation = league.abbr.c_str();
    if (!abbreviation.empty()) {
        const int32_t size = grown_size(image, font, abbreviation, -1, 100);
        // The left edge is fixed at 25, which centres a text of 100 pixels on the 150 wide canvas.
        // A text that stops at size 150 before it is that wide also starts there.
        draw_logo_text(image, 25, LOGO_CENTRE - size / 2, text_colour, font, size, abbreviation, -1);
    }
    ZIRK_STRING file_name;
    league.get_logo_file_name(file_name, true);
    if (!save_composed_logo(image, database.get_images_folder(), file_name.c_str(), LEAGUE_LOGO_ERROR_EXISTS,
                            LEAGUE_LOGO_ERROR_SAVE))
        return false;
    league.logo_image.copy_from(image);
    league.logo_file.assign(file_name.c_str());
    save_scaled_logo_copies(&database, file_name.c_str(), league.logo_image, false);
    return true;
}

// --- Scaled copies -------------------------------------------------------------------------------------

bool save_scaled_logo_copies(DATABASE* database, const char* logo_file_name, const IMAGE& image,
                             bool replace) {
    if (logo_file_name == nullptr || logo_file_name[0] == '\0' || database == nullptr) return false;
    const FOLDER* images = database->get_images_folder();
    if (images == nullptr) return false;
    const std::string name = logo_file_name;
    const std::string base = without_extension(name);
    const std::string extension = extension_of(name);
    // A name with another extension gets no copies, yet the result is true: it tells that the
    // name, the database and the folder were there, not that files were written.
    const bool png = equal_folded(extension, "png");
    const bool jpeg = equal_folded(extension, "jpg");
    for (const int32_t size : database->logo_sizes) {
        const std::string copy_name = base + "_" + std::to_string(size) + "." + extension;
        // With replace the old copy goes first. A copy that is still there afterwards, because
        // replace is off or the deletion failed, is left alone by the next test.
        if (replace && images->file_exists(copy_name.c_str())) images->delete_file(copy_name.c_str());
        if (images->file_exists(copy_name.c_str()) || (!png && !jpeg) || !image.has_pixels()) continue;
        // Each size is scaled from the full picture, not from the copy before it, so the order of
        // the sizes does not matter and no quality is lost from step to step.
        IMAGE copy;
        copy.copy_from(image);
        copy.scale_to_size(size, size);
        if (png) {
            copy.save_png(*images, copy_name.c_str());
        } else {
            copy.save_jpeg(*images, copy_name.c_str(), 90, false);
        }
    }
    return true;
}

bool delete_scaled_logo_copies(DATABASE* database, const char* logo_file_name) {
    if (logo_file_name == nullptr || logo_file_name[0] == '\0' || database == nullptr) return false;
    const FOLDER* images = database->get_images_folder();
    if (images == nullptr) return false;
    const std::string name = logo_file_name;
    const std::string base = without_extension(name);
    const std::string extension = extension_of(name);
    for (const int32_t size : database->logo_sizes) {
        // Builds the same names as save_scaled_logo_copies, "hawks_50.png" for "hawks.png" and
        // size 50; the two must change together, or copies would be left behind. The full-size
        // logo itself is not deleted.
        const std::string copy_name = base + "_" + std::to_string(size) + "." + extension;
        if (images->file_exists(copy_name.c_str())) images->delete_file(copy_name.c_str());
    }
    return true;
}

namespace {

// A loaded team's logo: found or composed in the game database's picture folder.
class CREATION_TEAM_LOGO_SERVICES final : public TEAM_LOGO_SERVICES {
public:
    bool make_default_logo(TEAM& team) const override {
        // A logo is composed only when no picture was found, as the second call runs just after
        // the first gives false. Without a game database neither runs.
        return gs_game_database != nullptr &&
               (find_team_logo_file(*gs_game_database, team) || create_random_team_logo(*gs_game_database, team));
    }
    bool make_default_league_logo(LEAGUE& league) const override {
        return gs_game_database != nullptr && (find_league_logo_file(*gs_game_database, league) ||
                                               create_random_league_logo(*gs_game_database, league));
    }
    // The member has the same name as the free function and hides it inside the class, so the call
    // needs the leading "::". Copies that already exist are kept.
    void save_scaled_logo_copies(const char* logo_file_name, const IMAGE& logo) const override {
        ::save_scaled_logo_copies(gs_game_database, logo_file_name, logo, false);
    }
};

}  // namespace

const TEAM_LOGO_SERVICES& creation_team_logo_services() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid and every caller shares the one object.
    static const CREATION_TEAM_LOGO_SERVICES services;
    return services;
}
