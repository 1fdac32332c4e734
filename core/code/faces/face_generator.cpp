// The face generator: loading its content, face creation and the export of the drawn face.
#include "faces/face_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/person/face_styles.h"
#include "model/person/person.h"
#include "model/world/world.h"
#include "database/database.h"
#include "database/default_jersey_choice.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/game_random.h"

// Turns a person's stored or randomly drawn face coefficients into a posed, textured head and
// exports the drawn picture as PNG. The start functions load statistics, detail pictures and ten
// models into a new generator, and it becomes the shared pointer below only once these are in;
// beards, hair and jerseys may be lacking. For a picture, the caller fills the state, then
// create_face builds vertices, textures and normals in the models, draw renders these to the
// surface, and export_image cuts the surface out, so the three must run in that order. Layer
// pictures are read from disk on first use.
MYFACEGEN* myfacegen = nullptr;

namespace {

// Model table: name at the high detail level, medium, low, morphable.
struct MODEL_NAMES {
    // A file name without extension; load_model adds ".png", ".tri" and the others to it.
    const char* high;
    const char* medium;
    const char* low;
    // True for models rebuilt for each face: they also need the ".egt" and ".fim" files, while the
    // others get their normals once, at loading.
    bool morphable;
};
// The position in this table is the model's number in create_face: 0 takes skin, hair, beard and
// expression, 1 and 2 take the eye turn, 3 the cap's and 4 the jersey's texture. Reordering the
// rows would send these to the wrong meshes.
const MODEL_NAMES MODEL_TABLE[10] = {
    {"facehi", "facemed", "facelo", true},
    {"eyelhi", "eyello", "eyello", true},
    {"eyerhi", "eyerlo", "eyerlo", true},
    {"baseball_cap_base", "baseball_cap_base", "baseball_cap_base", false},
    {"body", "body", "body", false},
    {"teethupper", "teethupper", "teethupper", false},
    {"teethlower", "teethlower", "teethlower", false},
    {"jaw", "jaw", "jaw", false},
    {"tongue", "tongue", "tongue", false},
    {"sock", "sock", "sock", false},
};

// The percentile draw of the face controls: 0..100, rarely 101.
int32_t percentile() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 101); }
// Gives 0 to n, with n itself only when the draw is the full 32767. Callers that need a strict
// upper limit therefore cap the result with std::min.
int32_t scaled(int32_t n) { return static_cast<int32_t>(zirk_rand() / 32767.0 * n); }
// Draws in whole thousandths, so r1000(-150, 150) gives -0.15 to 0.15 in steps of 0.001.
float r1000(int32_t low, int32_t high) { return static_cast<float>(random_in_range(low, high)) / 1000.0f; }

// The existence test comes first, so a missing file leaves the image untouched. A picture that
// loads with width 0 counts as failed too.
bool load_picture(const FOLDER& folder, const std::string& name, IMAGE& image) {
    return folder.file_exists(name.c_str()) && image.load_image_file(folder, name.c_str()) && image.get_width() > 0;
}

// With the error code a folder that cannot be opened gives an empty list instead of an exception.
std::vector<std::string> file_names(const FOLDER& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.get_os_path(), error))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting makes the backgrounds, the jerseys and the winner
    // among duplicate layer files the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

// "hair_S_C_D.png": style S >= 1 and colour C 1..5; false for other names.
bool parse_layer_name(const std::string& name, const char* prefix, int32_t& style, int32_t& colour,
                      std::string& description) {
    const std::string head(prefix);
    // rfind with position 0 is a "starts with" test. The prefixes in use hold no dot, so prefix
    // and ".png" can't overlap and the length computed below can't wrap.
    if (name.rfind(head, 0) != 0 || name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) return false;
    // "hair_12_3_short_curl.png" leaves "12_3_short_curl": style 12, colour 3, description
    // "short_curl". Only the first two underscores separate, so a description may hold more of
    // them.
    const std::string rest = name.substr(head.size(), name.size() - head.size() - 4);
    const size_t first = rest.find('_');
    if (first == std::string::npos) return false;
    const size_t second = rest.find('_', first + 1);
    if (second == std::string::npos) return false;
    const std::string s = rest.substr(0, first), c = rest.substr(first + 1, second - first - 1);
    // The digit test keeps std::stoi from throwing on text or a sign, and the limit of six digits
    // keeps it from overflowing.
    if (s.empty() || c.empty() || s.find_first_not_of("0123456789") != std::string::npos ||
        c.find_first_not_of("0123456789") != std::string::npos || s.size() > 6 || c.size() > 6)
        return false;
    style = std::stoi(s);
    colour = std::stoi(c);
    description = rest.substr(second + 1);
    return style >= 1 && colour >= 1 && colour <= 5;
}

// Each style of one colour list that a colour lacks takes the picture of the first colour that has it.
void fill_colours(std::vector<FACE_HAIR_PICTURE> (&lists)[5]) {
    // Afterwards the five lists hold the same styles in the same order. paint_hair_layer depends
    // on this, since it picks a hair style by its position in the list of the wanted colour.
    std::vector<int32_t> styles;
    for (auto& list : lists)
        for (const auto& entry : list) styles.push_back(entry.style);
    std::sort(styles.begin(), styles.end());
    // std::unique only removes neighbours, hence the sort before it.
    styles.erase(std::unique(styles.begin(), styles.end()), styles.end());
    for (int32_t style : styles) {
        const FACE_HAIR_PICTURE* base = nullptr;
        for (auto& list : lists)
            for (const auto& entry : list)
                if (base == nullptr && entry.style == style) base = &entry;
        // The pointer can't be null, because the style numbers were collected from these same
        // lists. A style 7 present in colours 2 and 4 only gives colour 2's entry to lists 1, 3
        // and 5; the copies share one file record, so the picture is read once.
        const FACE_HAIR_PICTURE copy = *base;
        for (auto& list : lists) {
            const bool has = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.style == style; });
            if (!has) list.push_back(copy);
        }
    }
    for (auto& list : lists)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.style < b.style; });
}

}  // namespace

// A staircase over the size of the turn: each 0.01 of yaw adds 0.0325, whatever the direction. A
// yaw of -0.105 falls in step 11 and gives 0.3575; from 0.23 on the weight stays at 0.78, which is
// what the fixed angles of 0.24 get. A yaw of 0 would still give 0.0325, so create_face doesn't
// ask for it then.
float eye_turn_weight(float yaw) {
    const float a = std::fabs(yaw);
    for (int32_t n = 1; n <= 23; ++n) {
        if (a >= 0.01f * static_cast<float>(n - 1) && a < 0.01f * static_cast<float>(n)) return 0.0325f * static_cast<float>(n);
    }
    return 0.78f;
}

MYFACEGEN::MYFACEGEN() { reset_picture_state(); }
MYFACEGEN::~MYFACEGEN() = default;

// Returns the state to its defaults but carries race group, pose, ears and team logo over. Person,
// age, team and the rest have to be set again before the next create_face.
void MYFACEGEN::reset_picture_state() {
    const int32_t race_group = state.race_group;
    const float yaw = state.yaw, pitch = state.pitch;
    const uint8_t ears = state.ears_out;
    const IMAGE* logo = state.team_logo;
    state = FACE_PICTURE_STATE{};
    state.race_group = race_group;
    state.yaw = yaw;
    state.pitch = pitch;
    state.ears_out = ears;
    state.team_logo = logo;
}

void MYFACEGEN::set_ethnicity(int32_t ethnicity) {
    state.ethnicity = ethnicity;
    // Ethnicities 1 to 3 are their own group and the others share group 4. Ethnicity 5 is thus
    // drawn from group 4 and gets its extra control in create_face.
    state.race_group = (ethnicity >= 1 && ethnicity <= 3) ? ethnicity : 4;
}

// Reads what a face can't be made without: the statistics, the default face and the 32 detail
// pictures. The first of these that fails sets the error text and ends the start, whereas an
// unreadable background is just left out.
bool MYFACEGEN::init(const FOLDER& faces_folder, const FOLDER& jerseys_folder, const FACE_SETTINGS& settings) {
    settings_ = settings;
    // An unknown level becomes 3, the high one.
    if (settings_.detail_level < 1 || settings_.detail_level > 3) settings_.detail_level = 3;
    faces_folder_ = faces_folder;
    jerseys_folder_ = jerseys_folder;
    // Backgrounds (optional).
    FOLDER background = faces_folder;
    // The folder entered here is a copy, so the faces folder kept by the generator still points at
    // the faces themselves.
    if (background.enter_folder("background", false)) {
        for (const std::string& name : file_names(background)) {
            // The search starts at the second character, so a name that consists of the extension
            // alone is passed over.
            if (name.find(".png", 1) == std::string::npos && name.find(".jpg", 1) == std::string::npos) continue;
            auto image = std::make_unique<IMAGE>();
            if (load_picture(background, name, *image)) backgrounds_.push_back(std::move(image));
        }
    }
    if (!read_statistics(statistics, faces_folder.get_os_path("si.ctl"))) {
        error_ = "Could not load si.ctl file";
        return false;
    }
    if (!read_face_file(faces_folder.get_os_path("fg0.fg"), default_face)) {
        error_ = "Could not load fg file";
        return false;
    }
    // Gives the current coordinates a complete face from the start, before a person's face has
    // been read or drawn.
    current = default_face;
    struct DETAIL_SET {
        const char* prefix;
        int32_t count;
        std::vector<FACE_TEXTURE>* slots;
        const char* message;
    };
    // The counts are tied to the index draws in create_face (0 to 19, 0 to 9, 0 to 1); lowering
    // one here without the other would index past the end. Files are numbered from 0, as in
    // "maleyoung0.jpg" to "maleyoung19.jpg".
    const DETAIL_SET sets[] = {{"maleyoung", 20, &young_, "Could not load SZ_FG_DETAIL_YOUNG file"},
                               {"malemiddle", 10, &middle_, "Could not load SZ_FG_DETAIL_MIDDLE file"},
                               {"maleolder", 2, &older_, "Could not load SZ_FG_DETAIL_OLDER file"}};
    IMAGE scratch;
    for (const DETAIL_SET& set : sets) {
        // The slots are created here in full and not resized later, so the detail pointer that
        // create_face keeps in the state stays valid.
        set.slots->assign(static_cast<size_t>(set.count), FACE_TEXTURE{});
        for (int32_t i = 0; i < set.count; ++i) {
            const std::string name = set.prefix + std::to_string(i) + ".jpg";
            if (!load_picture(faces_folder, name, scratch)) {
                error_ = set.message;
                return false;
            }
            image_to_face_texture(scratch, (*set.slots)[static_cast<size_t>(i)]);
        }
    }
    return true;
}

// Loads the ten models in table order at one detail level and stops at the first failure. Needs
// the folder and settings stored by init.
bool MYFACEGEN::load_modellists() {
    const FOLDER& folder = faces_folder_;
    // Tests the five files of a morphable model. Only the face is checked before the level is
    // chosen; a missing eye file shows up as a failure in load_model.
    auto has_all = [&folder](const char* name) {
        for (const char* ext : {".png", ".tri", ".egm", ".egt", ".fim"})
            if (!folder.file_exists((std::string(name) + ext).c_str())) return false;
        return true;
    };
    // A lower level whose face files are missing runs at the high level for the rest of the run.
    if (settings_.detail_level == 2 && !has_all("facemed")) settings_.detail_level = 3;
    if (settings_.detail_level < 2 && !has_all("facelo")) settings_.detail_level = 3;
    models.assign(10, FACE_MODEL{});
    for (int32_t i = 0; i < 10; ++i) {
        const MODEL_NAMES& names = MODEL_TABLE[i];
        const char* name = settings_.detail_level == 3 ? names.high
                           : settings_.detail_level == 2 ? names.medium
                                                         : names.low;
        if (!load_model(folder, name, names.morphable, models[static_cast<size_t>(i)])) {
            // Keeps just the models loaded so far. create_face compares the size with 10 to see
            // whether the set is complete.
            models.resize(static_cast<size_t>(i));
            const std::string failed = "Could not load model #" + std::to_string(i) + " into modellist";
            add_to_log_file("load_modellists", failed.c_str(), false);
            // load_model has normally left a more exact reason, which this general text must not
            // replace.
            if (error_.empty()) error_ = failed;
            return false;
        }
    }
    return true;
}

// Fills one model from its picture and mesh files; a morphable model also needs its colour
// controls and detail map. On failure the model may be partly filled, and load_modellists drops
// it.
bool MYFACEGEN::load_model(const FOLDER& folder, const std::string& name, bool morphable, FACE_MODEL& model) {
    model.name = name;
    model.morphable = morphable;
    IMAGE image;
    // A model that cannot be loaded is told in a box, whatever the logging: face pictures go off for the run.
    const auto fail = [this](const std::string& why) {
        error_ = why;
        add_to_log_file("load_model", why.c_str(), false);
        ui_services().error_box(("MYFACEGEN::load_model - " + why).c_str(), nullptr);
        return false;
    };
    if (!load_picture(folder, name + ".png", image)) return fail("Could not load image " + name + ".png");
    // This copy stays unpainted for the whole run. build_skin begins each face from it, so skin,
    // hair and beard of the last person don't build up.
    image_to_face_texture(image, model.picture);
    bool ok = read_mesh_files(model.mesh, folder.get_os_path((name + ".tri").c_str()),
                              folder.get_os_path((name + ".egm").c_str()));
    if (ok && morphable)
        ok = read_texture_controls(model.texture_controls, folder.get_os_path((name + ".egt").c_str())) &&
             read_detail_map(model.detail_map, folder.get_os_path((name + ".fim").c_str()));
    if (!ok) return fail(std::string("Error during loadModel(), model = ") + folder.get_os_path(name.c_str()));
    // The working texture starts as the plain picture; create_face later overwrites it with skin,
    // hair, beard or uniform.
    model.texture = model.picture;
    // Models that aren't morphable are drawn with exactly these vertices, as create_face skips
    // their shape and morph steps.
    model.vertices = model.mesh.vertices;
    // Models that no face changes keep one chain and one set of normals for the run.
    if (!morphable) {
        build_mip_chain(model.texture, model.mip_chain);
        compute_mesh_normals(model.mesh, model.vertices, model.normals);
        model.texture_built = true;
    }
    return true;
}

// Reads the picture at the first request, so styles nobody wears cost no loading. The result is an
// empty texture when there is no file or it can't be read, which the painting methods reject by
// its size.
const FACE_TEXTURE& FACE_HAIR_PICTURE::picture() const {
    static const FACE_TEXTURE none;
    if (file_ == nullptr) return none;
    if (!file_->read) {
        // Set before the attempt, so a broken file is tried once and not again for each face. The
        // flag lives in the shared record and so also counts for the colours that borrowed this
        // picture.
        file_->read = true;
        IMAGE image;
        if (load_picture(file_->folder, file_->name, image)) image_to_face_texture(image, file_->picture);
    }
    return file_->picture;
}

// Only notes where the picture is. A new record is made each time, so entries that were copied
// from this one earlier keep their old file.
void FACE_HAIR_PICTURE::take_file(const FOLDER& folder, const std::string& name) {
    file_ = std::make_shared<LAYER_FILE>();
    file_->folder = folder;
    file_->name = name;
}

// Fills the five colour lists of hair or beards from the file names alone, then completes them
// across the colours. Names that don't parse are skipped without a message.
void MYFACEGEN::load_layer_list(bool hair) {
    for (const std::string& name : file_names(faces_folder_)) {
        if (name.rfind(hair ? "hair_" : "beard_", 0) != 0) continue;
        int32_t style = 0, colour = 0;
        std::string description;
        if (!parse_layer_name(name, hair ? "hair_" : "beard_", style, colour, description)) continue;
        FACE_HAIR_PICTURE entry;
        entry.style = style;
        entry.description = description;
        entry.take_file(faces_folder_, name);
        // The parser accepts colours 1 to 5 only, so the index is 0 to 4.
        auto& list = hair ? hair_[colour - 1] : beards_[colour - 1];
        // The first file in name order wins: of "hair_1_2_a.png" and "hair_1_2_b.png" the second
        // is ignored.
        const auto same = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.style == style; });
        if (same == list.end()) list.push_back(std::move(entry));
    }
    fill_colours(hair ? hair_ : beards_);
}

// Publishes the beard styles to the shared style list. The result only says whether there is a
// beard at all; the start goes on without one.
bool MYFACEGEN::load_beard_textures() {
    load_layer_list(false);
    // The list is global and outlives the generator, so a second start would add the styles twice
    // without this.
    gs_face_styles.beards.clear();
    // After the filling step the list of colour 1 holds all styles, so it can stand for the five.
    // Beards keep the number from their file name, unlike hair.
    for (const auto& beard : beards_[0]) gs_face_styles.beards.push_back({static_cast<int16_t>(beard.style), 30, beard.description});
    // A world loaded before the beards spreads its share over them.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr)
        spread_beard_weights(100 - gs_game_database->world->no_beard_percent);
    return !beards_[0].empty();
}

// Publishes how many hair styles there are. A hair style is a position in the sorted list, not the
// number in the file name: files with styles 1, 2 and 5 are worn as 1, 2 and 3. The count is kept
// at 1 or more even without pictures, which is why create_face also checks the list.
bool MYFACEGEN::load_hair_textures() {
    load_layer_list(true);
    gs_face_styles.hair_style_count = std::max<int32_t>(1, static_cast<int32_t>(hair_[0].size()));
    return !hair_[0].empty();
}

bool MYFACEGEN::load_jersey_textures() {
    jerseys_.clear();
    for (const std::string& name : file_names(jerseys_folder_)) {
        // "default_jersey_J_D.png"
        const size_t cut = name.find('_', 15);
        if (name.rfind("default_jersey_", 0) != 0 || cut == std::string::npos || name.size() < 20 ||
            name.compare(name.size() - 4, 4, ".png") != 0)
            continue;
        const std::string number = name.substr(15, cut - 15);
        if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) continue;
        const int32_t id = std::stoi(number);
        // The 5 takes off the underscore and ".png". For "default_jersey_12_red.png" (25
        // characters, cut at 17) the number is "12" and the description has 25 - 17 - 5 = 3
        // characters, "red".
        const std::string description = name.substr(cut + 1, name.size() - cut - 5);
        if (id >= 1) jerseys_.push_back({id, description, name});
    }
    return !jerseys_.empty();
}

// Picks evenly among the files, so an id with two files comes up twice as often. Gives -1 when
// there are no jerseys; the cap to the last index covers the rare draw equal to the count.
int32_t MYFACEGEN::pick_random_jersey_id() const {
    if (jerseys_.empty()) return -1;
    FACE_RANDOM_SCOPE faces;
    const auto index = static_cast<size_t>(
        std::min<int32_t>(static_cast<int32_t>(jerseys_.size()) - 1, scaled(static_cast<int32_t>(jerseys_.size()))));
    return jerseys_[index].id;
}

// Draws gender and controls A and B for a new face; nothing is applied to the coordinates here,
// create_face does that. In each chain a first draw picks a band and a second draw a value in
// thousandths within it, so the order of the tests sets the odds.
void MYFACEGEN::pick_random_face_controls() {
    FACE_RANDOM_SCOPE faces;
    // Gender: negated unless the person is a woman.
    int32_t p = percentile();
    int32_t g = 0;
    // A gender draw of 50 lands in the widest band, 0.2 to 0.7; a value of 450 then gives 0.45 for
    // a woman and -0.45 otherwise, also when no person is set. A draw of 101 falls through to the
    // last band.
    if (p <= 4) g = std::min(100, percentile());
    else if (p <= 9) g = std::min(200, 100 + scaled(101));
    else if (p <= 79) g = random_in_range(200, 700);
    else if (p <= 84) g = random_in_range(700, 800);
    else if (p <= 89) g = random_in_range(800, 900);
    else if (p <= 94) g = random_in_range(900, 1000);
    else g = random_in_range(1000, 1100);
    state.gender = static_cast<float>(g) / 1000.0f;
    if (state.person == nullptr || state.person->gender != 1) state.gender = -state.gender;
    p = percentile();
    int32_t a = 0;
    // Centred on 1.0: the first two bands are the rare extremes (1.2 to 1.9 and 0.1 to 0.8), and
    // from a draw of 30 on the value stays within 0.85 to 1.15.
    if (p <= 4) a = std::min(1900, 1200 + scaled(701));
    else if (p <= 9) a = std::min(800, 100 + scaled(701));
    else if (p <= 19) a = random_in_range(1150, 1250);
    else if (p <= 29) a = random_in_range(750, 850);
    else if (p <= 54) a = random_in_range(1050, 1150);
    else if (p <= 79) a = random_in_range(850, 950);
    else a = random_in_range(900, 1100);
    state.control_a = static_cast<float>(a) / 1000.0f;
    p = percentile();
    int32_t b = 0;
    // Same form with shorter tails, 1.2 to 1.5 and 0.5 to 0.8; from 18 on the value stays within
    // 0.85 to 1.15.
    if (p <= 2) b = std::min(1500, 1200 + scaled(301));
    else if (p <= 5) b = std::min(800, 500 + scaled(301));
    else if (p <= 11) b = random_in_range(1150, 1250);
    else if (p <= 17) b = random_in_range(750, 850);
    else if (p <= 47) b = random_in_range(1050, 1150);
    else if (p <= 77) b = random_in_range(850, 950);
    else b = random_in_range(900, 1100);
    state.control_b = static_cast<float>(b) / 1000.0f;
}

// Colours the skin in two steps: an offset from the face's texture coordinates on a coarse grid,
// then light and dark from the detail picture. It starts over from the untouched picture, so it
// must run before hair and beard are painted.
void MYFACEGEN::build_skin(FACE_MODEL& model, const FACE_TEXTURE* detail) {
    FACE_TEXTURE& out = model.texture;
    out = model.picture;
    if (out.empty()) return;
    const FACE_TEXTURE_CONTROLS& controls = model.texture_controls;
    // The values hold the shape coordinates first and the texture coordinates after them, so this
    // count is where the texture part begins.
    const auto s = static_cast<size_t>(current.shape_count);
    const int32_t gw = controls.grid_width, gh = controls.grid_height;
    // The colour offset of each cell of the coarse grid: the texture coordinates' offsets added up.
    std::vector<float> cells(static_cast<size_t>(std::max(0, gw * gh)) * 3u, 0.0f);
    for (size_t c = 0; c < controls.offsets.size() && s + c < current.values.size(); ++c) {
        const float w = current.values[s + c];
        // A zero weight adds nothing, and an offset list shorter than the grid would be read past
        // its end.
        if (w == 0.0f || controls.offsets[c].size() < cells.size()) continue;
        for (size_t i = 0; i < cells.size(); ++i) cells[i] += w * controls.offsets[c][i];
    }
    const FACE_DETAIL_MAP& map = model.detail_map;
    const bool detailed = detail != nullptr && !detail->empty() && map.width > 0 && map.height > 0;
    // Column lookups, once per picture.
    std::vector<int32_t> cell_x(static_cast<size_t>(out.width)), map_x(cell_x.size()), detail_x(cell_x.size());
    for (int32_t x = 0; x < out.width; ++x) {
        // Nearest cell by whole-number division: with a grid 64 wide on a picture 512 wide, column
        // 300 gives 300 * 64 / 512 = 37. As x stays below the width, the result stays below the
        // grid width.
        cell_x[static_cast<size_t>(x)] = gw > 0 ? x * gw / out.width : 0;
        map_x[static_cast<size_t>(x)] = detailed ? x * map.width / out.width : 0;
        detail_x[static_cast<size_t>(x)] = detailed ? x * detail->width / out.width : 0;
    }
    for (int32_t y = 0; y < out.height; ++y) {
        const int32_t cy = gh > 0 ? y * gh / out.height : 0;
        const uint8_t* map_row = detailed ? map.weights.data() + static_cast<size_t>(y * map.height / out.height) * map.width
                                          : nullptr;
        const int32_t dy = detailed ? y * detail->height / out.height : 0;
        uint8_t* t = out.texel(0, y);
        for (int32_t x = 0; x < out.width; ++x, t += 4) {
            const float* colour = gw > 0 && gh > 0 ? &cells[(static_cast<size_t>(cy) * gw + cell_x[static_cast<size_t>(x)]) * 3]
                                                   : nullptr;
            float factor = 1.0f;
            if (detailed) {
                const uint8_t m = map_row[map_x[static_cast<size_t>(x)]];
                const uint8_t d = detail->texel(detail_x[static_cast<size_t>(x)], dy)[0];
                // 128 in the detail picture is neutral, and the map says how strongly the detail
                // counts. With map 255 and detail 192 the factor is 1 + 64 / 128 = 1.5; with map 0
                // it is 1 whatever the detail. Only the first colour byte of the detail is used.
                factor = 1.0f + (static_cast<float>(m) / 255.0f) * (static_cast<float>(d) - 128.0f) / 128.0f;
            }
            for (int32_t k = 0; k < 3; ++k) {
                const float base = t[k] + (colour != nullptr ? colour[k] : 0.0f);
                // The offset is added before the factor, so the detail shades the shifted colour.
                // The clamp must precede the cast, because converting a float outside the byte's
                // range is undefined. The fourth byte keeps its value.
                t[k] = static_cast<uint8_t>(std::clamp(base * factor, 0.0f, 255.0f));
            }
        }
    }
}

// Blends the worn hair style over the skin, texel for texel, which is why both must be 512 x 512.
// Returns false and leaves the texture alone for no hair (below 1), a style past the list or a
// picture of another size.
bool MYFACEGEN::paint_hair_layer(FACE_TEXTURE& texture) const {
    if (texture.width != 512 || texture.height != 512 || state.hair_style < 1) return false;
    const int32_t colour = std::clamp(state.hair_colour, 1, 5);
    const auto& list = hair_[colour - 1];
    if (static_cast<size_t>(state.hair_style) > list.size()) return false;
    const FACE_TEXTURE& hair = list[static_cast<size_t>(state.hair_style) - 1].picture();
    if (hair.width != 512 || hair.height != 512) return false;
    for (size_t i = 0; i < texture.bytes.size(); i += 4) {
        const uint32_t a = hair.bytes[i + 3];
        if (a == 0) continue;
        // The two weights add up to 255, so the sum can't leave the byte. Alpha 128 with hair 200
        // on skin 100 gives (25600 + 12700) / 255 = 150.
        for (size_t k = 0; k < 3; ++k)
            texture.bytes[i + k] = static_cast<uint8_t>((a * hair.bytes[i + k] + (255 - a) * texture.bytes[i + k]) / 255);
    }
    save_debug_texture(texture, "_hair.png");
    return true;
}

// Does nothing unless debugging is set, so the painting code may call it freely.
void MYFACEGEN::save_debug_texture(const FACE_TEXTURE& texture, const std::string& suffix) const {
    if (!settings_.debug || texture.empty()) return;
    IMAGE image;
    face_texture_to_image(texture, image);
    save_debug_image(image, suffix);
}

void MYFACEGEN::save_debug_image(const IMAGE& image, const std::string& suffix) const {
    if (!settings_.debug || image.get_width() <= 0) return;
    IMAGE copy;
    copy.copy_from(image);
    // The tag tells the pictures of different faces apart: tag 5 with "_hair.png" becomes
    // "debug_5_hair.png" in the faces folder.
    copy.save_png(faces_folder_, ("debug_" + std::to_string(debug_tag) + suffix).c_str());
}

// Blends the beard with the style number in the state, in the hair's colour. Here the style is
// looked up by number and not by position as for hair; a number that isn't in the list paints
// nothing.
bool MYFACEGEN::paint_beard_layer(FACE_TEXTURE& texture) const {
    if (texture.width != 512 || texture.height != 512 || state.beard < 1) return false;
    const int32_t colour = std::clamp(state.hair_colour, 1, 5);
    for (const auto& entry : beards_[colour - 1]) {
        if (entry.style != state.beard) continue;
        const FACE_TEXTURE& beard = entry.picture();
        if (beard.width != 460 || beard.height != 220) return false;
        for (int32_t y = 0; y < 220; ++y)
            for (int32_t x = 0; x < 460; ++x) {
                const uint8_t* b = beard.texel(x, y);
                if (b[3] == 0) continue;
                // The beard covers a window of the face texture that starts at column 26, row 272.
                // It ends at 26 + 460 = 486 and 272 + 220 = 492, inside the 512 x 512 checked
                // above.
                uint8_t* t = texture.texel(26 + x, 272 + y);
                for (int32_t k = 0; k < 3; ++k) t[k] = static_cast<uint8_t>((b[3] * b[k] + (255 - b[3]) * t[k]) / 255);
            }
        save_debug_texture(texture, "_beard.png");
        return true;
    }
    return false;
}

// Restores the stored face or draws a new one, then picks detail, pose and expression and rebuilds
// the models. Person, age, race group, ethnicity, team and expression must already be in the
// state. False only means there was no person or face record; the new face isn't written back
// until store_face_parameters is called.
bool MYFACEGEN::create_face(int16_t stored_age) {
    PERSON* person = state.person;
    if (person == nullptr || person->face == nullptr) return false;
    FACE_RANDOM_SCOPE faces;
    PERSON_FACE& face = *person->face;
    bool restored = false;
    // The stored face, read in its byte order and once more in the other.
    if (!face.parameters.empty()) {
        // The stored format only decides which byte order is tried first. A wrong guess is
        // reported by the reader and put right by the second attempt.
        bool swap = face.parameter_format == 1;
        FACE_COORDINATES read;
        int32_t result = read_face_data(face.parameters.data(), face.parameters.size(), swap, read);
        if (result == FACE_READ_WRONG_ORDER) {
            swap = !swap;
            result = read_face_data(face.parameters.data(), face.parameters.size(), swap, read);
        }
        if (result == FACE_READ_OK) {
            // For a block in the swapped order the body factor is worked out anew from the person,
            // before the state takes it over below.
            if (swap) face.body_factor = person->get_face_body_factor();
            if (face.parameter_format != 0) face.parameter_format = 0;
            // Coordinates made for other statistics can't be used with these models. They are
            // dropped, and the branch for new faces below then also replaces the ears, body, hair
            // and beard taken from the record.
            const bool fits = read.values.size() == static_cast<size_t>(statistics.coordinate_count()) &&
                              read.shape_count == statistics.shape_count;
            if (fits) {
                current = std::move(read);
                restored = true;
                // One year either way is tolerated. A face stored at 24 is left alone at 25 and
                // re-aged at 26.
                if (state.age < stored_age - 1 || state.age > stored_age + 1) {
                    set_face_control(statistics, current, FACE_CONTROL_AGE, 0, state.age);
                    set_face_control(statistics, current, FACE_CONTROL_AGE, 1, state.age);
                }
            }
        }
        // A face from a photofit file keeps the ears already in the state; its ear morph is set to
        // 0 further down anyway.
        if (face.from_photofit_file == 0) state.ears_out = face.face_variant;
        state.body_factor = static_cast<float>(face.body_factor);
        state.hair_colour = face.hair_color;
        state.hair_style = face.hair_style;
        state.beard = face.beard;
    }
    if (!restored) {
        const int32_t q = random_in_range(0, 100);
        // Favours flat ears: draws below 30 allow up to 20, those below 60 up to 50, and only the
        // rest the full 100.
        const int32_t limit = q < 30 ? 20 : (q < 60 ? 50 : 100);
        state.ears_out = static_cast<uint8_t>(random_in_range(0, limit));
        state.body_factor = person->get_face_body_factor();
        state.hair_colour = person->choose_hair_color();
        state.hair_style = static_cast<int16_t>(gs_face_styles.hair_style_count >= 1 && !hair_[0].empty()
                                                    ? choose_hair_style()
                                                    : 0);
        state.beard = person->choose_beard();
        pick_random_face_controls();
        // Starts from the default so that the coordinates are complete even when no statistics are
        // loaded and the random step is left out.
        current = default_face;
        if (statistics.loaded()) random_face(statistics, state.race_group, current);
        // The controls go on after the random face, so that the person's own age and gender shape
        // the result. Both parts get the same values.
        for (int32_t part = 0; part < 2; ++part) {
            set_face_control(statistics, current, FACE_CONTROL_AGE, part, state.age);
            set_face_control(statistics, current, FACE_CONTROL_GENDER, part, state.gender);
            set_face_control(statistics, current, FACE_CONTROL_A, part, state.control_a);
            set_face_control(statistics, current, FACE_CONTROL_B, part, state.control_b);
        }
        if (state.ethnicity == 5 && statistics.loaded()) {
            // Drawn once and used for both parts, so that they move together.
            const float extra = r1000(-1500, 1500);
            set_face_control(statistics, current, FACE_CONTROL_EXTRA, 0, extra);
            set_face_control(statistics, current, FACE_CONTROL_EXTRA, 1, extra);
        }
    }
    // Body mass: moved only when outside the band around the person's own.
    const float a = body_mass_control(current);
    const float t = person->get_face_weight_morph(state.body_factor);
    // Adding 10 keeps the band from shrinking to nothing around 0. For a target of 0 values from
    // -2 to 2 are left as they are, for a target of 5 those from 2 to 8; outside, the control is
    // set to the target itself.
    if (a + 10 < 0.8f * (t + 10) || a + 10 > 1.2f * (t + 10)) set_body_mass_control(current, t);
    // Skin detail.
    const FACE_TEXTURE* detail = nullptr;
    // Such a face may carry its own picture, which then replaces the age-based detail. Without a
    // readable one the detail stays null.
    if (face.parameters.size() > 300 || face.from_photofit_file != 0) {
        IMAGE picture;
        if (!current.picture.empty() &&
            picture.read_jpeg_memory(current.picture.data(), static_cast<int32_t>(current.picture.size()))) {
            // Decoded into a member, because the state keeps a pointer to it after this block
            // ends.
            image_to_face_texture(picture, photofit_detail_);
            detail = &photofit_detail_;
            if (settings_.debug) picture.save_png(faces_folder_, "debug_JPEG_fg_data.png");
        }
    } else if (person->gender == 1) {
        // Women get the first young picture at any age, without a draw.
        detail = &young_[0];
    } else if (state.age >= 51) {
        // Brackets by age: 51 and over here, 33 to 50 next, younger last. The index limits are the
        // picture counts of init less one.
        state.detail_index = static_cast<int16_t>(random_in_range(0, 1));
        state.age_bracket = 2;
        detail = &older_[static_cast<size_t>(state.detail_index)];
    } else if (state.age >= 33) {
        state.detail_index = static_cast<int16_t>(random_in_range(0, 9));
        state.age_bracket = 1;
        detail = &middle_[static_cast<size_t>(state.detail_index)];
    } else {
        state.detail_index = static_cast<int16_t>(random_in_range(0, 19));
        state.age_bracket = 0;
        detail = &young_[static_cast<size_t>(state.detail_index)];
    }
    state.detail = detail;
    // Pose.
    switch (settings_.angle) {
    // The sign of the yaw also selects the eye morph below. Without a fixed angle about half the
    // faces look straight ahead and the others turn by at most 0.15.
    case 1: state.yaw = 0.24f; break;
    case 2: state.yaw = -0.24f; break;
    case 3: state.yaw = 0.0f; break;
    default: state.yaw = random_coin_flip() ? 0.0f : r1000(-150, 150); break;
    }
    const int32_t p = static_cast<int32_t>(zirk_rand() / 32767.0 * 100);
    state.pitch = p < 50 ? 0.3f : r1000(280, 320);
    // Expression weights of morphs 0..5, then the ears (13).
    float* w = state.expression_weights;
    // The cases below set only some of the weights, so those of the last picture must go first.
    // Expressions without a case stay neutral.
    std::fill(w, w + 7, 0.0f);
    switch (state.expression) {
    case 1:
        w[0] = r1000(100, 250);
        w[1] = r1000(150, 250);
        w[3] = r1000(700, 1000);
        break;
    case 2:
        w[0] = 0.05f;
        w[1] = r1000(120, 220);
        w[3] = r1000(700, 1000);
        break;
    case 3: {
        const int32_t q = random_in_range(0, 100);
        w[4] = q < 50 ? 0.0f : r1000(0, 500);
        break;
    }
    case 4: {
        // Below 30 only a faint weight 4, up to 0.1; from 30 on it is 0.2 to 0.6, and from 60 on
        // weight 5 joins it. Case 5 has the same steps with stronger upper bands.
        const int32_t q = random_in_range(0, 100);
        if (q < 30) w[4] = r1000(0, 100);
        else if (q < 60) w[4] = r1000(200, 600);
        else w[4] = r1000(200, 600), w[5] = r1000(200, 600);
        break;
    }
    case 5: {
        const int32_t q = random_in_range(0, 100);
        if (q < 30) w[4] = r1000(0, 100);
        else if (q < 60) w[4] = r1000(200, 800);
        else w[4] = r1000(400, 600), w[5] = r1000(800, 1000);
        break;
    }
    default: break;
    }
    // The ears are stored as 0 to 100, so 50 gives a weight of 0.5.
    w[6] = face.from_photofit_file != 0 ? 0.0f : static_cast<float>(state.ears_out) / 100.0f;
    state.eye_morph = state.yaw > 0 ? 2 : (state.yaw < 0 ? 1 : 0);
    state.eye_weight = state.yaw != 0.0f ? eye_turn_weight(state.yaw) : 0.0f;
    // The models.
    bool ok = models.size() == 10;
    // Links the seven weights to the mesh's morph numbers: the first six match, and the seventh,
    // the ears, drives morph 13.
    static const int32_t EXPRESSION_MORPHS[7] = {0, 1, 2, 3, 4, 5, 13};
    for (size_t n = 0; n < models.size(); ++n) {
        FACE_MODEL& model = models[n];
        if (!model.morphable) {
            if (n == 3 || n == 4) {
                const FACE_TEXTURE* uniform = n == 3 ? cap_texture(state.team) : jersey_texture(state.team);
                // Comparing first saves rebuilding the chain while the same team's uniform is
                // worn. With no uniform the texture stays as it is.
                if (uniform != nullptr && (uniform->width != model.texture.width || uniform->bytes != model.texture.bytes)) {
                    model.texture = *uniform;
                    build_mip_chain(model.texture, model.mip_chain);
                }
            }
            continue;
        }
        const std::string model_tag = "_" + std::to_string(n);
        save_debug_texture(model.texture, model_tag + "_a.png");
        // Only the leading shape coordinates move vertices; the texture part that follows belongs
        // to build_skin.
        std::vector<float> shape(current.values.begin(),
                                 current.values.begin() + std::min<size_t>(current.values.size(),
                                                                           static_cast<size_t>(current.shape_count)));
        model.mesh.apply_shape(shape, model.vertices);
        if (n == 0 && detail != nullptr) build_skin(model, detail);
        std::vector<float> differences(model.mesh.difference_morphs.size(), 0.0f);
        std::vector<float> targets(model.mesh.target_morphs.size(), 0.0f);
        if (n == 0) {
            // A mesh with fewer morphs than the table names just goes without the missing ones,
            // for example the ears when it has 13 or fewer.
            for (int32_t k = 0; k < 7; ++k)
                if (static_cast<size_t>(EXPRESSION_MORPHS[k]) < differences.size())
                    differences[static_cast<size_t>(EXPRESSION_MORPHS[k])] = w[k];
        } else if (state.eye_morph != 0 && static_cast<size_t>(state.eye_morph) <= targets.size()) {
            // Target morph 1 turns one way, 2 the other; the list counts from 0.
            targets[static_cast<size_t>(state.eye_morph) - 1] = state.eye_weight;
        }
        // Works on the vertices that apply_shape has just written, so the expression sits on this
        // person's shape. Swapping the two calls would change the result.
        model.mesh.apply_morphs(differences, targets, model.vertices);
        if (ok && n == 0) {
            // Hair before beard, so that the beard lies on top where they overlap, and both after
            // the skin, which would wipe them out.
            paint_hair_layer(model.texture);
            paint_beard_layer(model.texture);
        }
        save_debug_texture(model.texture, model_tag + "_b.png");
        if (ok) {
            // The smaller levels are made from the painted texture; built any earlier they would
            // lack hair and beard.
            build_mip_chain(model.texture, model.mip_chain);
            for (size_t level = 0; settings_.debug && level < model.mip_chain.size(); ++level)
                save_debug_texture(model.mip_chain[level], model_tag + "_m" + std::to_string(level) + ".png");
            // Must follow the morphs, since the normals depend on the final vertices.
            compute_mesh_normals(model.mesh, model.vertices, model.normals);
            model.texture_built = true;
        }
    }
    return true;
}

// Copies the state and the current coordinates into the person's record, where create_face will
// look for them next time. The caller must make sure that both describe this person.
void MYFACEGEN::store_face_parameters(PERSON_FACE& face) const {
    face.age = state.age;
    face.team_id = state.team_id;
    face.body_factor = state.body_factor;
    face.weight = state.weight;
    face.face_variant = state.ears_out;
    face.hair_color = state.hair_colour;
    face.hair_style = state.hair_style;
    face.beard = state.beard;
    write_face_data(current, face.parameters);
}

void MYFACEGEN::draw() {
    std::vector<const std::vector<FACE_VEC3>*> sets;
    // All models go into one scene, so head, eyes, cap and body share the same pose and scale. The
    // pointers are used only during this call.
    for (const FACE_MODEL& model : models) sets.push_back(&model.vertices);
    prepare_scene(scene, sets, state.yaw, state.pitch, settings_.scale, settings_.perspective_near,
                  settings_.perspective_far);
    surface.clear();
    for (const FACE_MODEL& model : models)
        draw_face_model(surface, scene, {&model.mesh, &model.vertices, &model.normals, &model.mip_chain});
}

// Gives null when no background was loaded. The image stays the generator's and is gone after
// stop_face_pictures, so callers mustn't delete or keep it.
const IMAGE* MYFACEGEN::pick_random_background() const {
    if (backgrounds_.empty()) return nullptr;
    const auto count = static_cast<int32_t>(backgrounds_.size());
    const int32_t index = std::min(count - 1, scaled(count));
    return backgrounds_[static_cast<size_t>(index)].get();
}

// Cuts the face from the surface, scales it, lays it over the background if there is one, tones it
// and saves it as PNG. draw must have filled the surface before. An empty name or a size of 0 or
// less gives false and no file.
bool MYFACEGEN::export_image(const FOLDER& folder, const std::string& name, const IMAGE* background, int32_t width,
                             int32_t height) {
    if (name.empty()) {
        add_to_log_file("export_image", "Empty/invalid file_name_without_extension pointer", false);
        return false;
    }
    if (width <= 0 || height <= 0) return false;
    if (settings_.debug) {
        FACE_TEXTURE whole;
        whole.resize(FACE_SURFACE_WIDTH, FACE_SURFACE_HEIGHT);
        std::copy_n(surface.pixel(0, 0), whole.bytes.size(), whole.bytes.data());
        save_debug_texture(whole, "_rendering_device1.png");
    }
    FACE_RANDOM_SCOPE faces;
    // The width of the cut-out on the surface. The result's size is fixed, so the narrow 144 shows
    // the face larger and 244 smaller; zoom 3 draws one of the three.
    int32_t d = 194;
    switch (settings_.zoom) {
    case 0: d = 144; break;
    case 2: d = 244; break;
    case 3: {
        const int32_t k = random_in_range(1, 3);
        d = k == 1 ? 144 : (k == 2 ? 244 : 194);
        break;
    }
    default: break;
    }
    last_cut_width = d;
    // The cut-out: centred, its top 10 rows below the top; held to the surface (a tall picture keeps
    // what the surface has and is scaled from that).
    const int32_t g = std::min(FACE_SURFACE_HEIGHT - 10, d * height / width);
    const int32_t left = (FACE_SURFACE_WIDTH - d) / 2;
    FACE_TEXTURE cut;
    cut.resize(d, g);
    for (int32_t y = 0; y < g; ++y)
        std::copy_n(surface.pixel(left, 10 + y), static_cast<size_t>(d) * 4u, cut.texel(0, y));
    if (settings_.debug) {
        // The cut-out as the surface is read from its bottom row up.
        FACE_TEXTURE as_read;
        copy_face_texture_flipped(as_read, cut);
        save_debug_texture(as_read, "_rendering_device2.png");
    }
    const bool on_background = background != nullptr && background->get_width() > 0;
    IMAGE face;
    face_texture_to_image(cut, face);
    if (on_background) save_debug_image(face, "_rendering_device3.png");
    face.scale(width, height, true);
    IMAGE result;
    if (on_background) {
        save_debug_image(face, "_rendering_device4.png");
        result.copy_from(*background);
        // The blend below walks both pictures with the same row and column, so the background must
        // have exactly the wanted size.
        if (result.get_width() != width || result.get_height() != height) result.scale(width, height, true);
        for (int32_t y = 0; y < height; ++y) {
            uint32_t* target = result.row(y);
            const uint32_t* source = face.row(y);
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t a = source[x] >> 24;
                if (a == 0) continue;
                // Nearly solid pixels replace the background outright and become fully opaque;
                // only alpha 1 to 220 is mixed.
                if (a > 220) {
                    target[x] = source[x] | 0xFF000000u;
                    continue;
                }
                uint32_t mixed = target[x] & 0xFF000000u;
                for (int32_t shift = 0; shift <= 16; shift += 8) {
                    const uint32_t f = (source[x] >> shift) & 0xFFu, t = (target[x] >> shift) & 0xFFu;
                    // Dividing by 256 keeps each channel below 256, so nothing spills into the
                    // next one. Alpha 128 with face 200 on background 100 gives 38300 / 256 = 149.
                    mixed |= ((a * f + (255 - a) * t) / 256) << shift;
                }
                target[x] = mixed;
            }
        }
        save_debug_image(result, "_rendering_device5.png");
    } else {
        result.copy_from(face);
    }
    // Toned after the mixing, so that face and background get the same look.
    if (colour_tone == 1) result.make_greyscale();
    if (colour_tone == 2) result.tint(pack_color_argb(255, settings_.sepia_r, settings_.sepia_g, settings_.sepia_b));
    result.save_png(folder, (name + ".png").c_str());
    return true;
}

// Reads into a local first and hands it over only when all checks pass; on failure the caller's
// face is unchanged and the reason is filled in. A file without a picture is accepted.
bool read_checked_face_file(const FACE_STATISTICS& model, const std::string& path, FACE_COORDINATES& face,
                            std::string& why) {
    FACE_COORDINATES loaded;
    if (!read_face_file(path, loaded)) {
        why = "the file is no face file or is cut short";
        return false;
    }
    why = face_misfit(model, loaded);
    IMAGE picture;
    if (why.empty() && !loaded.picture.empty() &&
        (loaded.picture.size() > static_cast<size_t>(INT32_MAX) ||
         !picture.read_jpeg_memory(loaded.picture.data(), static_cast<int32_t>(loaded.picture.size()))))
        why = "its picture is no JPEG picture of at most 2048 x 2048";
    if (!why.empty()) return false;
    face = std::move(loaded);
    return true;
}

// Gives the person the face from a file and marks it as such. Age, team, weight, ears and hair are
// stored from the current state, so the caller sets these first. A missing name or file gives
// false without an error text.
bool MYFACEGEN::load_photofit_file(PERSON& person, const FOLDER& folder, const char* name) {
    if (name == nullptr || *name == '\0' || !folder.file_exists(name)) return false;
    // A file that does not read leaves the person as he was.
    FACE_COORDINATES loaded;
    std::string why;
    if (!read_checked_face_file(statistics, folder.get_os_path(name), loaded, why)) {
        error_ = std::string(name) + ": " + why;
        add_to_log_file("load_photofit_file", "Could not load fg file", false);
        return false;
    }
    // Made only after the file has passed its checks, so a bad file doesn't leave an empty face
    // behind.
    if (person.face == nullptr) person.face = new PERSON_FACE(person.id, person.person_type);
    state.beard = 0;
    state.body_factor = 1.0f;
    // Must come before the storing below, which writes the current coordinates into the record.
    current = std::move(loaded);
    store_face_parameters(*person.face);
    // create_face reads this mark to use the file's picture as skin detail and to leave the ears
    // unmorphed.
    person.face->from_photofit_file = 1;
    return true;
}

bool start_face_pictures(const FACE_SETTINGS& settings, FACE_START_STEPS& steps,
                         const std::function<void()>& between_steps) {
    steps = FACE_START_STEPS{};
    FOLDER faces, jerseys;
    if (!faces.set_path("$MYCUSTDATA") || !faces.enter_folder("faces", false) || !faces.file_exists("si.ctl")) {
        // A generator from an earlier start is removed as well, so after this failure no face
        // pictures are running.
        stop_face_pictures();
        steps.error = "Could not find /faces folder! Face pictures will be disabled";
        ui_services().error_box(steps.error.c_str(), nullptr);
        return false;
    }
    jerseys.set_path("$MYCUSTDATA");
    jerseys.enter_folder("jerseys", true);
    return start_face_pictures_from(faces, jerseys, settings, steps, between_steps);
}

bool start_face_pictures(const FACE_SETTINGS& settings, std::string& message) {
    FACE_START_STEPS steps;
    const bool started = start_face_pictures(settings, steps);
    message = steps.error;
    return started;
}

bool start_face_pictures_from(const FOLDER& faces, const FOLDER& jerseys, const FACE_SETTINGS& settings,
                              FACE_START_STEPS& steps, const std::function<void()>& between_steps) {
    // The caller may pass no function, and calling an empty std::function would throw.
    const auto next = [&] {
        if (between_steps) between_steps();
    };
    // The old generator goes before the new one loads, so a failed start leaves none.
    stop_face_pictures();
    steps.folder_found = true;
    // Held by a smart pointer until the end, so the early return below frees it.
    auto generator = std::make_unique<MYFACEGEN>();
    next();
    steps.initialized = generator->init(faces, jerseys, settings);
    next();
    // The models need the folder and settings from init, so they are skipped when that failed.
    // From here on the steps only report: missing beards, hair or jerseys don't stop the start.
    steps.modellists = steps.initialized && generator->load_modellists();
    if (!steps.modellists) {
        steps.error = generator->error();
        return false;
    }
    next();
    steps.beards = generator->load_beard_textures();
    next();
    steps.hairs = generator->load_hair_textures();
    next();
    steps.jerseys = generator->load_jersey_textures();
    // From here the global pointer owns the generator, and stop_face_pictures deletes it.
    myfacegen = generator.release();
    // Looks the generator up at each call instead of capturing it, and answers -1 when there is
    // none.
    install_default_jersey_choice([]() { return myfacegen != nullptr ? myfacegen->pick_random_jersey_id() : -1; });
    return true;
}

bool start_face_pictures_from(const FOLDER& faces, const FOLDER& jerseys, const FACE_SETTINGS& settings,
                              std::string& message) {
    FACE_START_STEPS steps;
    const bool started = start_face_pictures_from(faces, jerseys, settings, steps);
    message = steps.error;
    return started;
}

void stop_face_pictures() {
    // The jersey choice is taken away first, since it reaches into the generator deleted next.
    // Deleting null does nothing, so this may also run before the first start or twice in a row.
    install_default_jersey_choice(nullptr);
    delete myfacegen;
    myfacegen = nullptr;
}
