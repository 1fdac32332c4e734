// The face model: head meshes with their morphs, the statistical model of face controls and the face
// coordinates that describe one face, with the files that carry them.
//
// Files (little-endian, each opened by its leading word):
//   ".tri" "FWTRI001" a mesh; ".egm" "FWEGM001" its shape-control offsets and its difference and target
//   morphs; ".egt" "FWEGT001" the colour offsets of the texture controls on a coarse grid; ".fim"
//   "FWFIM001" where the skin detail picture shows; ".ctl" "FWCTL001" the statistical model; ".fg"
//   "FWFG0001" a face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "faces/face_texture.h"

// Little-endian byte writer and reader of the face files.
class FACE_BYTES_OUT {
public:
    std::vector<uint8_t> bytes;
    void word(const char* text);  // the 8 characters of a leading word, or 4 of a short one
    void u16(uint16_t value);
    void u32(uint32_t value);
    void f32(float value);
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
};

class FACE_BYTES_IN {
public:
    FACE_BYTES_IN(const uint8_t* data, size_t size, bool swap = false) : data_(data), size_(size), swap_(swap) {}
    bool word(const char* text);  // true when the next bytes are that word
    bool u16(uint16_t& value);
    bool u32(uint32_t& value);
    bool f32(float& value);
    bool i16(int16_t& value);
    bool bytes(std::vector<uint8_t>& out, size_t count);
    size_t left() const { return size_ - at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool swap_;
};

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes);
bool write_file_bytes(const std::string& path, const std::vector<uint8_t>& bytes);

struct FACE_VEC3 {
    float x = 0, y = 0, z = 0;
};

// A head mesh with texture coordinates per vertex or per face, and its morphs.
struct FACE_MESH {
    std::vector<FACE_VEC3> vertices;
    std::vector<float> uvs;                // 2 per texture coordinate
    std::vector<int32_t> triangles;        // 3 vertex indices each
    std::vector<int32_t> quads;            // 4 each
    std::vector<int32_t> triangle_uvs;     // 3 texture-coordinate indices each, or empty
    std::vector<int32_t> quad_uvs;         // 4 each, or empty
    std::vector<std::vector<FACE_VEC3>> shape_controls;  // per control, one offset per vertex
    std::vector<std::vector<FACE_VEC3>> difference_morphs;
    std::vector<std::vector<FACE_VEC3>> target_morphs;  // the vertex positions of each target

    int32_t triangle_count() const { return static_cast<int32_t>(triangles.size() / 3); }
    int32_t quad_count() const { return static_cast<int32_t>(quads.size() / 4); }
    // One texture coordinate per vertex and no per-face lists.
    bool has_vertex_uvs() const;
    // Per-face lists as long as the faces.
    bool has_face_uvs() const;
    // The vertices moved by the shape coordinates.
    void apply_shape(const std::vector<float>& shape, std::vector<FACE_VEC3>& out) const;
    // Difference morphs add weight * offset; target morphs move weight of the way to the target.
    bool apply_morphs(const std::vector<float>& difference_weights, const std::vector<float>& target_weights,
                      std::vector<FACE_VEC3>& vertices_in_out) const;
};

// Normals per vertex: triangle normals and the Newell normals of quads, added and made unit length.
void compute_mesh_normals(const FACE_MESH& mesh, const std::vector<FACE_VEC3>& vertices,
                          std::vector<FACE_VEC3>& normals);

bool write_mesh_files(const FACE_MESH& mesh, const std::string& tri_path, const std::string& egm_path);
bool read_mesh_files(FACE_MESH& mesh, const std::string& tri_path, const std::string& egm_path);

// How the texture controls colour the skin: per control a colour offset per cell of a coarse grid.
struct FACE_TEXTURE_CONTROLS {
    int32_t grid_width = 0;
    int32_t grid_height = 0;
    std::vector<std::vector<int8_t>> offsets;  // per control grid_width * grid_height * 3 (R, G, B)
};
bool write_texture_controls(const FACE_TEXTURE_CONTROLS& controls, const std::string& path);
bool read_texture_controls(FACE_TEXTURE_CONTROLS& controls, const std::string& path);

// Where the detail picture shows through the skin: one byte (0..255) per texel of a small grid.
struct FACE_DETAIL_MAP {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> weights;
};
bool write_detail_map(const FACE_DETAIL_MAP& map, const std::string& path);
bool read_detail_map(FACE_DETAIL_MAP& map, const std::string& path);

// The linear controls of the statistical model.
enum FACE_CONTROL : int32_t {
    FACE_CONTROL_AGE = 0,
    FACE_CONTROL_GENDER = 1,
    FACE_CONTROL_A = 2,
    FACE_CONTROL_B = 3,
    FACE_CONTROL_EXTRA = 4,
    FACE_CONTROL_COUNT = 5,
};
// The shape coordinate that follows the body mass.
constexpr int32_t FACE_BODY_MASS_CONTROL = 21;

// The statistical model: shape and texture coordinates, the mean face and spread of each race group and
// the directions of the linear controls with the value at the origin.
struct FACE_STATISTICS {
    int32_t shape_count = 0;
    int32_t texture_count = 0;
    std::vector<float> means[4];    // race groups 1..4
    std::vector<float> spreads[4];
    std::vector<float> directions[FACE_CONTROL_COUNT];  // unit length, shape then texture
    float origins[FACE_CONTROL_COUNT] = {};

    bool loaded() const { return shape_count > 0; }
    int32_t coordinate_count() const { return shape_count + texture_count; }
};
bool write_statistics(const FACE_STATISTICS& model, const std::string& path);
bool read_statistics(FACE_STATISTICS& model, const std::string& path);

// One face: its coordinates and, for a face that came with one, its JPEG picture.
struct FACE_COORDINATES {
    int32_t shape_count = 0;
    std::vector<float> values;  // shape then texture
    std::vector<uint8_t> picture;

    void clear_to(const FACE_STATISTICS& model);
};

// Results of reading face data.
enum FACE_READ : int32_t { FACE_READ_OK = 0, FACE_READ_FAILED = 1, FACE_READ_WRONG_ORDER = 2 };
// Face data from memory; with swap every number is read in the other byte order.
int32_t read_face_data(const uint8_t* data, size_t size, bool swap, FACE_COORDINATES& face);
void write_face_data(const FACE_COORDINATES& face, std::vector<uint8_t>& out);
// A face file: the leading word and the face data; a file of another form is refused.
bool read_face_file(const std::string& path, FACE_COORDINATES& face);
// The largest size a face coordinate may have.
constexpr float FACE_COORDINATE_LIMIT = 10000.0f;
// Why a face read from a file does not fit the model ("" when it does): it must hold the model's shape and
// texture counts, each value no larger than FACE_COORDINATE_LIMIT.
std::string face_misfit(const FACE_STATISTICS& model, const FACE_COORDINATES& face);
bool write_face_file(const std::string& path, const FACE_COORDINATES& face);

// Operations of the statistical model on a face (part 0 shape, 1 texture).
float face_control_value(const FACE_STATISTICS& model, const FACE_COORDINATES& face, int32_t control, int32_t part);
bool set_face_control(const FACE_STATISTICS& model, FACE_COORDINATES& face, int32_t control, int32_t part,
                      float value);
// A random face of race group 1..4 drawn from the current generator.
void random_face(const FACE_STATISTICS& model, int32_t race_group, FACE_COORDINATES& face);
// Shape coordinate 21: 0 without it.
float body_mass_control(const FACE_COORDINATES& face);
bool set_body_mass_control(FACE_COORDINATES& face, float value);
