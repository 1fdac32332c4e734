// The face generator: everything a face picture needs that does not depend on the person (the
// statistical model, the default face, skin details, backgrounds, the ten head models, hair, beards and
// default jerseys), the state of the next picture, face creation and the export of the drawn face.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "faces/face_model.h"
#include "faces/face_raster.h"
#include "faces/face_texture.h"
#include "zirk/folder.h"
#include "zirk/image.h"

class PERSON;
class PERSON_FACE;
class TEAM;

// Settings the start-up gives the generator (application settings and command line).
struct FACE_SETTINGS {
    int32_t detail_level = 3;   // 1 low, 2 medium, 3 high
    int32_t angle = 0;          // 0 random, 1 right, 2 left, 3 straight
    int32_t zoom = 1;           // cut-out width: 0 144, 1 194, 2 244, 3 any of them
    float perspective_near = 3.0f;
    float perspective_far = 5.5f;
    float scale = 0.55f;
    int32_t sepia_r = 206, sepia_g = 189, sepia_b = 163;
    bool debug = false;
};

// One of the ten models: its mesh and morphs, its picture, and what the last face made of them.
struct FACE_MODEL {
    std::string name;
    bool morphable = false;
    FACE_MESH mesh;
    FACE_TEXTURE_CONTROLS texture_controls;  // morphable models
    FACE_DETAIL_MAP detail_map;
    FACE_TEXTURE picture;                    // as loaded
    FACE_TEXTURE texture;                    // as drawn
    std::vector<FACE_TEXTURE> mip_chain;
    std::vector<FACE_VEC3> vertices;         // shaped and morphed
    std::vector<FACE_VEC3> normals;
    bool texture_built = false;
};

// A hair or beard layer: its style and description from its file's name, its picture read from the file when
// a face first needs it (the start-up reads only the folder's names). The copies fill_colours makes share
// the one picture.
struct FACE_HAIR_PICTURE {
    int32_t style = 0;
    std::string description;
    // The picture; empty when its file does not read.
    const FACE_TEXTURE& picture() const;
    void take_file(const FOLDER& folder, const std::string& name);

private:
    struct LAYER_FILE {
        FOLDER folder;
        std::string name;
        bool read = false;
        FACE_TEXTURE picture;
    };
    std::shared_ptr<LAYER_FILE> file_;
};

struct DEFAULT_JERSEY {
    int32_t id = 0;
    std::string description;
    std::string file_name;
};

// What the next picture is made of.
struct FACE_PICTURE_STATE {
    int32_t expression = 4;
    int32_t ethnicity = 4;
    int32_t race_group = 4;
    int16_t age = 25;
    int32_t team_id = -1;
    TEAM* team = nullptr;
    const IMAGE* team_logo = nullptr;
    float gender = -1.0f;
    float control_a = 0.0f;
    float control_b = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float body_factor = 1.0f;
    int16_t weight = 0;
    int32_t hair_colour = 1;
    int16_t hair_style = 1;
    int16_t beard = 0;
    PERSON* person = nullptr;
    uint8_t ears_out = 0;
    int16_t age_bracket = 0;
    int16_t detail_index = 0;
    // What face creation chose, for the tests and the debug box.
    float eye_weight = 0.0f;
    int32_t eye_morph = 0;
    float expression_weights[7] = {};  // morphs 0..5 and 13
    const FACE_TEXTURE* detail = nullptr;
};

class MYFACEGEN {
public:
    MYFACEGEN();
    ~MYFACEGEN();
    MYFACEGEN(const MYFACEGEN&) = delete;
    MYFACEGEN& operator=(const MYFACEGEN&) = delete;

    // Loads the content of the face folder: backgrounds, the statistical model, the default face and the
    // detail pictures (the jersey folder beside it is kept for the jerseys). False, with the reason in
    // error(), when something needed is missing.
    bool init(const FOLDER& faces_folder, const FOLDER& jerseys_folder, const FACE_SETTINGS& settings);
    // The models by detail level; false, with the reason in error(), when one is missing.
    bool load_modellists();
    // The beard and hair pictures of the face folder and the default jerseys of the jersey folder; each
    // false when it found none (face pictures are drawn without them).
    bool load_beard_textures();
    bool load_hair_textures();
    bool load_jersey_textures();
    const std::string& error() const { return error_; }
    int32_t detail_level() const { return settings_.detail_level; }
    const FACE_SETTINGS& settings() const { return settings_; }
    FACE_SETTINGS& settings() { return settings_; }

    void reset_picture_state();
    // Race group from the ethnicity: 1, 2, 3 themselves, else 4.
    void set_ethnicity(int32_t ethnicity);
    // The picture's team (1-based id) with its logo; none out of range.
    void set_team(int32_t team_id);

    // Makes the face of the person in the state from his face record; false without person or record.
    bool create_face(int16_t stored_age);
    // Writes the state and the face into the record.
    void store_face_parameters(PERSON_FACE& face) const;
    // Draws the models into the surface.
    void draw();
    // Cuts out, lays on the background, scales, tones and writes name + ".png" into the folder.
    bool export_image(const FOLDER& folder, const std::string& name, const IMAGE* background, int32_t width,
                      int32_t height);
    // A random background, or none.
    const IMAGE* pick_random_background() const;
    // Reads a face file into the person's face record (made when missing); a file refused by
    // read_checked_face_file leaves the person as he was, the file and the reason in error().
    bool load_photofit_file(PERSON& person, const FOLDER& folder, const char* name);

    // --- Layers and uniforms -------------------------------------------------------------------------
    // Paints the hair (beard) picture of the state into a 512 x 512 face texture; false otherwise.
    bool paint_hair_layer(FACE_TEXTURE& texture) const;
    bool paint_beard_layer(FACE_TEXTURE& texture) const;
    // The cap texture of the team (none: the default cap), built once and kept.
    const FACE_TEXTURE* cap_texture(TEAM* team);
    // The jersey texture of the team (none: the default body), built once and kept.
    const FACE_TEXTURE* jersey_texture(TEAM* team);
    // The team's jersey from the default jersey J (0: the first that decodes); saved into the world's
    // jerseys folder when there is one. False when none served.
    bool build_team_jersey_texture(TEAM& team, int32_t jersey_id);
    // The picture sets, by hair colour 1..5.
    const std::vector<FACE_HAIR_PICTURE>& hair(int32_t colour) const { return hair_[colour - 1]; }
    const std::vector<FACE_HAIR_PICTURE>& beards(int32_t colour) const { return beards_[colour - 1]; }
    const std::vector<DEFAULT_JERSEY>& default_jerseys() const { return jerseys_; }
    // The skin detail pictures by age bracket (0 young, 1 middle, 2 older) and index.
    const FACE_TEXTURE* detail_texture(int32_t bracket, int32_t index) const {
        const std::vector<FACE_TEXTURE>& set = bracket == 0 ? young_ : (bracket == 1 ? middle_ : older_);
        return index >= 0 && static_cast<size_t>(index) < set.size() ? &set[static_cast<size_t>(index)] : nullptr;
    }
    // A random default jersey id (from the faces' generator), -1 without default jerseys.
    int32_t pick_random_jersey_id() const;
    // Draws the gender control (negated unless the state's person is a woman) and the face controls A and B
    // of a new face, each from its table of percentile bands.
    void pick_random_face_controls();

    FACE_PICTURE_STATE state;
    int32_t colour_tone = 0;  // 0 natural, 1 grey, 2 sepia
    FACE_STATISTICS statistics;
    FACE_COORDINATES default_face;
    FACE_COORDINATES current;  // the face of the last created picture
    std::vector<FACE_MODEL> models;
    FACE_SURFACE surface;
    FACE_SCENE scene;
    int32_t last_cut_width = 0;  // of the last export
    int16_t debug_tag = 0;       // in the names of the debug images

    // With the debug images on: the texture as "debug_" + tag + suffix in the face folder.
    void save_debug_texture(const FACE_TEXTURE& texture, const std::string& suffix) const;
    void save_debug_image(const IMAGE& image, const std::string& suffix) const;

private:
    bool load_model(const FOLDER& faces_folder, const std::string& name, bool morphable, FACE_MODEL& model);
    // The "hair_" or "beard_" pictures of the face folder into their lists by colour.
    void load_layer_list(bool hair);
    void build_skin(FACE_MODEL& model, const FACE_TEXTURE* detail);

    FACE_SETTINGS settings_;
    std::string error_;
    FOLDER faces_folder_;
    FOLDER jerseys_folder_;
    std::vector<FACE_TEXTURE> young_, middle_, older_;
    FACE_TEXTURE photofit_detail_;
    std::vector<std::unique_ptr<IMAGE>> backgrounds_;
    std::vector<FACE_HAIR_PICTURE> hair_[5];
    std::vector<FACE_HAIR_PICTURE> beards_[5];
    std::vector<DEFAULT_JERSEY> jerseys_;
    std::unique_ptr<FACE_TEXTURE> default_cap_;
    std::unique_ptr<FACE_TEXTURE> default_body_;
};

// The generator of the run; none when face pictures are off.
extern MYFACEGEN* myfacegen;

// What each step of the start of the run's face pictures gave (start_face_pictures): the start-up traces
// them and, in trace mode, tells the failures in boxes.
struct FACE_START_STEPS {
    bool folder_found = false;  // "$MYCUSTDATA/faces" with its statistical model (else the generator is let go)
    bool initialized = false;   // MYFACEGEN::init
    bool modellists = false;    // MYFACEGEN::load_modellists
    bool beards = false, hairs = false, jerseys = false;
    std::string error;  // why init or the models failed
};
// Makes the generator from "$MYCUSTDATA/faces" and "$MYCUSTDATA/jerseys" step by step: its making (without
// the face folder the box "Could not find /faces folder! Face pictures will be disabled" and no generator),
// init, the models, then the beard, hair and jersey pictures, none of which can switch face pictures off.
// True when the generator is kept; on failure none is. between_steps, when given, runs before each step (the
// loading animation).
bool start_face_pictures(const FACE_SETTINGS& settings, FACE_START_STEPS& steps,
                         const std::function<void()>& between_steps = nullptr);
// The same; message: why it failed.
bool start_face_pictures(const FACE_SETTINGS& settings, std::string& message);
// Reads a face file and checks everything the face is drawn from before anything takes it: its
// coordinates fit the model (face_misfit) and its picture, when it has one, is a JPEG that decodes within
// the pictures' largest size. False with the reason in why.
bool read_checked_face_file(const FACE_STATISTICS& model, const std::string& path, FACE_COORDINATES& face,
                            std::string& why);
// The same steps from the given folders; message: why it failed.
bool start_face_pictures_from(const FOLDER& faces, const FOLDER& jerseys, const FACE_SETTINGS& settings,
                              std::string& message);
bool start_face_pictures_from(const FOLDER& faces, const FOLDER& jerseys, const FACE_SETTINGS& settings,
                              FACE_START_STEPS& steps, const std::function<void()>& between_steps = nullptr);
void stop_face_pictures();

// Eye morph weight of a yaw angle: 0.0325 per started hundredth, 0.78 from 0.23 on.
float eye_turn_weight(float yaw);
