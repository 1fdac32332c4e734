// Caps and jerseys of the face pictures: the templates recoloured in the team's colours with its logos,
// kept in the team's unstored uniform holder; the default cap and body without a team; and the team colour
// dialog's pictures of them.
#include <algorithm>
#include <cstring>

#include "database/database.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "faces/team_uniforms.h"
#include "model/person/face_random.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/calendar_date.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"

namespace {

// Builds the cap and jersey textures that faces wear and hands them out through MYFACEGEN. A
// request looks in the team's uniform_cache first, then for a file in the world's folders, and
// last recolours a template and pastes a logo on it; keep and take pack and unpack the cached
// bytes. Team textures are returned in a static buffer per kind, so a pointer holds its content
// until the next team request of that kind. The dialog functions empty a cache entry before
// asking, which forces it to be filled again.
constexpr uint32_t OPAQUE_BLUE = 0xFF1E3C96u;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;

// The holder keeps a texture as its width and height (4 bytes each, little-endian) and its bytes.
void keep(std::vector<uint8_t>& held, const FACE_TEXTURE& texture) {
    // A 2 x 1 texture takes 16 bytes: 8 for the sizes and 8 for its two texels. A width of 300 is
    // stored as 44, 1, 0, 0.
    held.resize(8 + texture.bytes.size());
    for (int32_t i = 0; i < 4; ++i) {
        held[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(texture.width) >> (8 * i));
        held[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(static_cast<uint32_t>(texture.height) >> (8 * i));
    }
    std::memcpy(held.data() + 8, texture.bytes.data(), texture.bytes.size());
}

// Undoes keep. False means that nothing usable is held, and the texture is then left as it was; an
// entry emptied by clear() ends up here too.
bool take(const std::vector<uint8_t>& held, FACE_TEXTURE& texture) {
    if (held.size() < 8) return false;
    int32_t w = 0, h = 0;
    for (int32_t i = 0; i < 4; ++i) {
        w |= held[static_cast<size_t>(i)] << (8 * i);
        h |= held[static_cast<size_t>(4 + i)] << (8 * i);
    }
    // The byte count must match the stored sizes exactly, because texel() computes addresses from
    // them without a check.
    if (w <= 0 || h <= 0 || held.size() != 8 + static_cast<size_t>(w) * static_cast<size_t>(h) * 4u) return false;
    texture.width = w;
    texture.height = h;
    texture.bytes.assign(held.begin() + 8, held.end());
    return true;
}

// Alpha-blends the picture into the target with its top-left corner at (x, y).
void paste(IMAGE& target, const IMAGE& picture, int32_t x, int32_t y) {
    for (int32_t row = 0; row < picture.get_height(); ++row) {
        // Parts of the picture that hang over the target's edges are skipped, so x and y may be
        // negative.
        if (y + row < 0 || y + row >= target.get_height()) continue;
        for (int32_t column = 0; column < picture.get_width(); ++column) {
            if (x + column < 0 || x + column >= target.get_width()) continue;
            blend_pixel(picture.row(row)[column], target.row(y + row)[x + column]);
        }
    }
}

// Null without a loaded database, so callers must test the result before using it.
FOLDER* world_folder(LEAGUE_FOLDER which) {
    return gs_game_database != nullptr ? gs_game_database->get_folder(which) : nullptr;
}

}  // namespace

void MYFACEGEN::set_team(int32_t team_id) {
    state.team_id = team_id;
    // Both pointers are reset before the checks, so an unknown id leaves no previous team behind,
    // though team_id keeps the value asked for.
    state.team = nullptr;
    state.team_logo = nullptr;
    if (gs_game_database == nullptr || team_id < 1) return;
    TEAM* team = gs_game_database->get_team(team_id);
    if (team == nullptr) return;
    state.team = team;
    // This points at the logo inside the team and is not a copy, so it is valid for as long as the
    // team is.
    if (team->logo.get_width() > 0) state.team_logo = &team->logo;
}

// A null team asks for the default cap, which is made once and then kept in default_cap_. Null is
// returned when the template is needed and cannot be loaded.
const FACE_TEXTURE* MYFACEGEN::cap_texture(TEAM* team) {
    if (team == nullptr && default_cap_ != nullptr) return default_cap_.get();
    static FACE_TEXTURE held;
    if (team != nullptr && team->uniform_cache != nullptr && take(team->uniform_cache->cap, held)) return &held;
    IMAGE cap;
    const FOLDER* caps = world_folder(LEAGUE_FOLDER_BALLCAPS);
    bool loaded = false;
    if (team != nullptr && caps != nullptr) {
        const char* file = get_cap_texture_file_name(*team).c_str();
        loaded = caps->file_exists(file) && cap.load_image_file(*caps, file) && cap.get_width() > 0;
    }
    // A cap found in the world's folder is used as it is; recolouring and the logo apply to the
    // template alone.
    if (!loaded) {
        if (!cap.load_image_file(faces_folder_, "baseball_cap_base.png") || cap.get_width() <= 0) return nullptr;
        if (team == nullptr) {
            cap.recolour_channels(OPAQUE_BLUE, OPAQUE_BLUE, OPAQUE_WHITE, false);
        } else {
            save_debug_image(cap, "_cap_a.png");
            FACE_RANDOM_SCOPE faces;
            // Setting the top byte makes the colour opaque whatever the getter put there:
            // 0x001E3C96 becomes 0xFF1E3C96.
            const auto main = static_cast<uint32_t>(get_cap_main_color(*team)) | 0xFF000000u;
            const auto visor = static_cast<uint32_t>(get_cap_visor_color(*team)) | 0xFF000000u;
            cap.recolour_channels(main, visor, OPAQUE_WHITE, false);
            // The cap logo, or else the team's logo, 64 x 64 on the crown's front.
            IMAGE logo;
            FOLDER custom = custom_data_subfolder("ballcaps");
            bool has_logo = caps != nullptr && team->load_cap_logo(logo, *caps, custom) && logo.get_width() > 0;
            if (!has_logo && team->logo.get_width() > 0) {
                logo.copy_from(team->logo);
                has_logo = true;
            }
            if (has_logo) {
                logo.scale(64, 64, true);
                // The logo covers columns 76 to 139 and rows 254 to 317 of the template, so these
                // numbers depend on its layout.
                paste(cap, logo, 76, 254);
            }
            save_debug_image(cap, "_cap_b.png");
        }
    }
    FACE_TEXTURE texture;
    image_to_face_texture(cap, texture);
    if (team == nullptr) {
        default_cap_ = std::make_unique<FACE_TEXTURE>(std::move(texture));
        return default_cap_.get();
    }
    if (team->uniform_cache == nullptr) team->uniform_cache = std::make_unique<TEAM::UNIFORM_CACHE>();
    // The bytes must be copied to the cache before the texture is moved into held, as the move
    // empties it. Unlike a built jersey, the cap is not written to the world's folder here.
    keep(team->uniform_cache->cap, texture);
    held = std::move(texture);
    return &held;
}

// For a team this tries the cache, the world's jersey file and then a new build; if the build
// fails, the team wears the default body. A null team asks for that body directly.
const FACE_TEXTURE* MYFACEGEN::jersey_texture(TEAM* team) {
    if (team == nullptr) {
        if (default_body_ == nullptr) {
            IMAGE body;
            if (!body.load_image_file(faces_folder_, "body.png") || body.get_width() <= 0) return nullptr;
            body.recolour_channels(OPAQUE_BLACK, OPAQUE_WHITE, OPAQUE_BLUE, false);
            // Created after the picture has loaded, so a failed load leaves it null and the next
            // call tries again.
            default_body_ = std::make_unique<FACE_TEXTURE>();
            image_to_face_texture(body, *default_body_);
        }
        return default_body_.get();
    }
    static FACE_TEXTURE held;
    if (team->uniform_cache != nullptr && take(team->uniform_cache->jersey, held)) return &held;
    // A jersey the world keeps from an earlier run, else one built from the default jerseys.
    const FOLDER* jerseys = world_folder(LEAGUE_FOLDER_JERSEYS);
    IMAGE jersey;
    const char* file = get_jersey_texture_file_name(*team).c_str();
    if (jerseys != nullptr && jerseys->file_exists(file) && jersey.load_image_file(*jerseys, file) &&
        jersey.get_width() > 0) {
        FACE_TEXTURE texture;
        image_to_face_texture(jersey, texture);
        if (team->uniform_cache == nullptr) team->uniform_cache = std::make_unique<TEAM::UNIFORM_CACHE>();
        keep(team->uniform_cache->jersey, texture);
        held = std::move(texture);
        return &held;
    }
    // The call with a null team takes the first branch and returns from there, so the recursion is
    // one level deep.
    if (!build_team_jersey_texture(*team, team->default_jersey_id)) return jersey_texture(nullptr);
    // A successful build has put its result into the cache, from where it is read back.
    return take(team->uniform_cache->jersey, held) ? &held : nullptr;
}

// Makes a jersey from the template with the given id and stores it in the cache, in the team's
// default_jersey_id and, with a world loaded, as a file. False when no matching template could be
// loaded; the team is then unchanged.
bool MYFACEGEN::build_team_jersey_texture(TEAM& team, int32_t jersey_id) {
    // Negative ids and 0 both mean the first template in the list that loads.
    const int32_t wanted = jersey_id < 0 ? 0 : jersey_id;
    for (const DEFAULT_JERSEY& candidate : jerseys_) {
        if (wanted != 0 && candidate.id != wanted) continue;
        IMAGE jersey;
        if (!jerseys_folder_.file_exists(candidate.file_name.c_str()) ||
            !jersey.load_image_file(jerseys_folder_, candidate.file_name.c_str()) || jersey.get_width() <= 0)
            continue;
        FACE_RANDOM_SCOPE faces;
        jersey.recolour_channels(static_cast<uint32_t>(get_jersey_pin_stripes_color(team)) | 0xFF000000u,
                                 static_cast<uint32_t>(get_jersey_main_color(team)) | 0xFF000000u,
                                 static_cast<uint32_t>(get_jersey_secondary_color(team)) | 0xFF000000u, false);
        IMAGE logo;
        FOLDER* world_jerseys = world_folder(LEAGUE_FOLDER_JERSEYS);
        if (world_jerseys != nullptr && team.load_jersey_logo(logo, *world_jerseys, jerseys_folder_) &&
            logo.get_width() > 0) {
            const int32_t w = logo.get_width();
            // Wide logos shrink to 140 columns in proportion: 280 x 100 becomes 140 x 50. Narrower
            // ones keep their size.
            if (w > 140) logo.scale(140, static_cast<int32_t>(logo.get_height() / (w / 140.0)), true);
            // The logo is centred on column 350; one 140 wide starts at column 280.
            paste(jersey, logo, 350 - logo.get_width() / 2, 344);
        }
        // jersey_texture finds this file once the cache is empty, and it then takes precedence
        // over default_jersey_id.
        if (world_jerseys != nullptr) jersey.save_png(*world_jerseys, get_jersey_texture_file_name(team).c_str());
        // The requested number is recorded, so a build with any template stores 0 and not the id
        // of the one used.
        team.default_jersey_id = static_cast<int16_t>(wanted);
        FACE_TEXTURE texture;
        image_to_face_texture(jersey, texture);
        if (team.uniform_cache == nullptr) team.uniform_cache = std::make_unique<TEAM::UNIFORM_CACHE>();
        keep(team.uniform_cache->jersey, texture);
        return true;
    }
    return false;
}

// --- The team colour dialog's pictures ---------------------------------------------------------------

bool draw_team_cap_texture(TEAM& team, IMAGE& picture) {
    if (!can_generate_face_pictures()) return false;
    if (team.uniform_cache != nullptr) team.uniform_cache->cap.clear();
    const FACE_TEXTURE* cap = myfacegen->cap_texture(&team);
    if (cap == nullptr) return false;
    face_texture_to_image(*cap, picture);
    return picture.get_width() > 0;
}

// A style of 0 or more is built at once, and jersey_texture then finds it in the cache. A negative
// style builds nothing here: jersey_texture takes the world's file if there is one, or else builds
// with the first template that loads.
bool draw_team_jersey_texture(TEAM& team, int32_t style, IMAGE& picture) {
    if (!can_generate_face_pictures()) return false;
    if (team.uniform_cache != nullptr) team.uniform_cache->jersey.clear();
    if (style >= 0 && !myfacegen->build_team_jersey_texture(team, style)) return false;
    if (style < 0) team.default_jersey_id = -1;
    const FACE_TEXTURE* jersey = myfacegen->jersey_texture(&team);
    if (jersey == nullptr) return false;
    face_texture_to_image(*jersey, picture);
    return picture.get_width() > 0;
}

// The scratch player of draw_team_preview, which overwrites its birth date, age, team and face.
// While it is null no preview is drawn.
PLAYER* gs_temp_player = nullptr;

// Draws the scratch player in the team's uniform, writes the picture to the world's images folder
// and loads it from there. With reload the cached cap and jersey are dropped first, so changes to
// the team can show.
bool draw_team_preview(TEAM& team, bool reload, IMAGE& picture) {
    FOLDER* images = world_folder(LEAGUE_FOLDER_HTML_IMAGES);
    if (!can_generate_face_pictures() || images == nullptr || gs_game_database->world == nullptr ||
        gs_temp_player == nullptr)
        return false;
    PLAYER& temp_player = *gs_temp_player;
    if (reload) team.clear_uniform_cache();
    temp_player.date_of_birth.set_date(3, 1977, 15);
    // The birth date is fixed, so the age follows the world's current date and grows as the game
    // goes on.
    temp_player.age = static_cast<int16_t>(
        CALENDAR_DATE::get_years_between(temp_player.date_of_birth, gs_game_database->world->current_date));
    temp_player.team_id = team.team_id;
    // The face record is removed before and after the photo, so one preview does not pass its face
    // on to the next.
    temp_player.delete_face();
    int32_t expression = 1;
    {
        // The block ends the random scope right after this one draw, before make_photo runs.
        FACE_RANDOM_SCOPE faces;
        expression = random_1_to_n(5);
    }
    const std::string file = make_photo(temp_player, expression, gs_game_database->world->picture_colour_mode, -1,
                                        team.team_id, images, "team_uniform_preview", 90, 135, false);
    temp_player.delete_face();
    return !file.empty() && picture.load_image_file(*images, file.c_str()) && picture.get_width() > 0;
}

// Without the generator the count is 0, so the two functions below refuse every index and do not
// touch the null pointer.
int32_t jersey_style_count() {
    return myfacegen != nullptr ? static_cast<int32_t>(myfacegen->default_jerseys().size()) : 0;
}

// The index is a position in the list, while the result is the template's own id, the number
// build_team_jersey_texture compares. Outside the list it is -1.
int32_t jersey_style_id(int32_t index) {
    return index >= 0 && index < jersey_style_count() ? myfacegen->default_jerseys()[static_cast<size_t>(index)].id : -1;
}

const char* jersey_style_name(int32_t index) {
    return index >= 0 && index < jersey_style_count()
               ? myfacegen->default_jerseys()[static_cast<size_t>(index)].description.c_str()
               : "";
}
