// The face model's meshes, morphs, statistical model, face coordinates and files.
#include "faces/face_model.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "mytools/random_draws.h"

namespace {

// Turns the parts of a face (meshes with their morphs, texture controls, detail maps, the
// statistical model, face coordinates) into bytes and back, and does the arithmetic that shapes
// them. The writers collect bytes in FACE_BYTES_OUT; the readers check a file mark and the size
// the counts ask for, then read through FACE_BYTES_IN. A mesh is shaped first with apply_shape,
// which starts from the neutral vertices, then moved further by apply_morphs, and
// compute_mesh_normals works on the result. Faces are rows of coordinates, shape before texture,
// which random_face draws and set_face_control shifts along directions of the statistical model.
constexpr uint16_t FACE_DATA_VERSION = 1;
// Offsets of shape controls and morphs are stored as 16-bit numbers of this unit.
constexpr float OFFSET_UNIT = 1.0f / 8192.0f;

// Rounds to the nearest unit and clamps, because a plain cast of a larger value would not fit 16
// bits. 0.5 becomes 4096 and comes back exactly; 4.0 would be 32768 and is kept as 32767, about
// 3.9999.
int16_t to_offset(float value) {
    const float scaled = std::round(value / OFFSET_UNIT);
    return static_cast<int16_t>(std::max(-32768.0f, std::min(32767.0f, scaled)));
}

void put_offsets(FACE_BYTES_OUT& out, const std::vector<FACE_VEC3>& offsets) {
    for (const FACE_VEC3& v : offsets) {
        out.i16(to_offset(v.x));
        out.i16(to_offset(v.y));
        out.i16(to_offset(v.z));
    }
}

// The size check up front (three 2-byte numbers for each vertex) is what lets the loop ignore the
// results of its reads. On false the offsets are left as they were.
bool get_offsets(FACE_BYTES_IN& in, size_t count, std::vector<FACE_VEC3>& offsets) {
    if (in.left() < count * 6u) return false;
    offsets.resize(count);
    for (FACE_VEC3& v : offsets) {
        int16_t x = 0, y = 0, z = 0;
        in.i16(x);
        in.i16(y);
        in.i16(z);
        v = {x * OFFSET_UNIT, y * OFFSET_UNIT, z * OFFSET_UNIT};
    }
    return true;
}

// Refuses an index at or above the limit, so that code using the lists can look up vertices or uvs
// directly. With limit 3 the indices 0 to 2 pass. On false the list may be half filled.
bool get_indices(FACE_BYTES_IN& in, size_t count, std::vector<int32_t>& out, uint32_t limit) {
    if (in.left() < count * 4u) return false;
    out.resize(count);
    for (int32_t& index : out) {
        uint32_t value = 0;
        in.u32(value);
        if (value >= limit) return false;
        index = static_cast<int32_t>(value);
    }
    return true;
}

// Sums over from up to but not including to, and stops early at the end of the shorter list, so
// lists of unequal length count as if padded with zeros.
float dot(const std::vector<float>& a, const std::vector<float>& b, size_t from, size_t to) {
    float sum = 0;
    for (size_t i = from; i < to && i < a.size() && i < b.size(); ++i) sum += a[i] * b[i];
    return sum;
}

}  // namespace

// --- Bytes --------------------------------------------------------------------------------------------

void FACE_BYTES_OUT::word(const char* text) { bytes.insert(bytes.end(), text, text + std::strlen(text)); }
// Low byte first whatever the machine's own order: 258 is written as 2, 1. FACE_BYTES_IN reads
// this order back when swap is off.
void FACE_BYTES_OUT::u16(uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}
void FACE_BYTES_OUT::u32(uint32_t value) {
    for (int32_t shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}
// Copies the bit pattern instead of converting the number, so the value survives exactly and takes
// its byte order from u32.
void FACE_BYTES_OUT::f32(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    u32(bits);
}

// Moves on only when the whole text matches; after a mismatch the position is unchanged.
bool FACE_BYTES_IN::word(const char* text) {
    const size_t length = std::strlen(text);
    if (left() < length || std::memcmp(data_ + at_, text, length) != 0) return false;
    at_ += length;
    return true;
}
// Like the other reads, it checks what is left first, so a failed read changes neither the value
// nor the position.
bool FACE_BYTES_IN::u16(uint16_t& value) {
    if (left() < 2) return false;
    const uint8_t* p = data_ + at_;
    value = swap_ ? static_cast<uint16_t>(p[0] << 8 | p[1]) : static_cast<uint16_t>(p[1] << 8 | p[0]);
    at_ += 2;
    return true;
}
bool FACE_BYTES_IN::u32(uint32_t& value) {
    if (left() < 4) return false;
    const uint8_t* p = data_ + at_;
    value = 0;
    // The bytes 1, 2, 3, 4 give 0x04030201 as written by FACE_BYTES_OUT and 0x01020304 with swap
    // on, where the last byte counts lowest.
    for (int32_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(p[swap_ ? 3 - i : i]) << (8 * i);
    at_ += 4;
    return true;
}
bool FACE_BYTES_IN::f32(float& value) {
    uint32_t bits = 0;
    if (!u32(bits)) return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}
// Reads the unsigned pattern first and then takes it as signed: 0xFFFF becomes -1.
bool FACE_BYTES_IN::i16(int16_t& value) {
    uint16_t raw = 0;
    if (!u16(raw)) return false;
    value = static_cast<int16_t>(raw);
    return true;
}
bool FACE_BYTES_IN::bytes(std::vector<uint8_t>& out, size_t count) {
    if (left() < count) return false;
    out.assign(data_ + at_, data_ + at_ + count);
    at_ += count;
    return true;
}

// An empty file counts as read and gives no bytes; the callers turn it away when they look for its
// mark. When the file does not open, the old bytes stay.
bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool write_file_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// --- Meshes -----------------------------------------------------------------------------------------

bool FACE_MESH::has_vertex_uvs() const {
    // One uv pair for each vertex, found by the vertex's own index. This excludes has_face_uvs,
    // which needs at least one separate list of uv indices.
    return uvs.size() == vertices.size() * 2 && triangle_uvs.empty() && quad_uvs.empty() && !vertices.empty();
}

bool FACE_MESH::has_face_uvs() const {
    // Here the corners of a face have their own uv indices, so a vertex can carry different uvs in
    // neighbouring faces. Both index lists must match their face lists; a mesh without quads
    // passes with an empty quad_uvs.
    return !uvs.empty() && triangle_uvs.size() == triangles.size() && quad_uvs.size() == quads.size() &&
           (!triangle_uvs.empty() || !quad_uvs.empty());
}

// Starts again from the neutral vertices at each call, so the result depends only on the weights
// and nothing builds up in out. Weights without a control, and controls without a weight, have no
// effect.
void FACE_MESH::apply_shape(const std::vector<float>& shape, std::vector<FACE_VEC3>& out) const {
    out = vertices;
    const size_t controls = std::min(shape.size(), shape_controls.size());
    for (size_t c = 0; c < controls; ++c) {
        const float w = shape[c];
        if (w == 0.0f) continue;
        const std::vector<FACE_VEC3>& offsets = shape_controls[c];
        for (size_t i = 0; i < out.size() && i < offsets.size(); ++i) {
            out[i].x += w * offsets[i].x;
            out[i].y += w * offsets[i].y;
            out[i].z += w * offsets[i].z;
        }
    }
}

// Adds to the vertices given, usually those from apply_shape, so calling it twice on the same list
// applies the morphs twice. Both weight lists must have exactly one entry for each morph;
// otherwise v is left untouched.
bool FACE_MESH::apply_morphs(const std::vector<float>& difference_weights, const std::vector<float>& target_weights,
                             std::vector<FACE_VEC3>& v) const {
    if (difference_weights.size() != difference_morphs.size() || target_weights.size() != target_morphs.size())
        return false;
    for (size_t m = 0; m < difference_morphs.size(); ++m) {
        const float w = difference_weights[m];
        if (w == 0.0f) continue;
        for (size_t i = 0; i < v.size() && i < difference_morphs[m].size(); ++i) {
            v[i].x += w * difference_morphs[m][i].x;
            v[i].y += w * difference_morphs[m][i].y;
            v[i].z += w * difference_morphs[m][i].z;
        }
    }
    for (size_t m = 0; m < target_morphs.size(); ++m) {
        const float w = target_weights[m];
        if (w == 0.0f) continue;
        for (size_t i = 0; i < v.size() && i < target_morphs[m].size(); ++i) {
            // Target morphs hold whole positions, so the move is measured from the neutral vertex
            // and not from v, which keeps the shaping already done. With neutral x 1.0, target
            // 1.4, weight 0.5 and shaped x 1.1 the result is 1.3.
            v[i].x += w * (target_morphs[m][i].x - vertices[i].x);
            v[i].y += w * (target_morphs[m][i].y - vertices[i].y);
            v[i].z += w * (target_morphs[m][i].z - vertices[i].z);
        }
    }
    return true;
}

// Takes the vertices separately from the mesh because the normals must follow the shaped and
// morphed positions; the mesh supplies only the faces. Each vertex gets the sum of its faces'
// normals, brought to length 1 at the end.
void compute_mesh_normals(const FACE_MESH& mesh, const std::vector<FACE_VEC3>& v, std::vector<FACE_VEC3>& normals) {
    normals.assign(v.size(), FACE_VEC3{});
    auto add = [&](int32_t index, const FACE_VEC3& n) {
        normals[static_cast<size_t>(index)].x += n.x;
        normals[static_cast<size_t>(index)].y += n.y;
        normals[static_cast<size_t>(index)].z += n.z;
    };
    auto unit = [](FACE_VEC3 n) {
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0) {
            n.x /= length;
            n.y /= length;
            n.z /= length;
        } else {
            // A face without area, or a vertex that belongs to no face, has no direction; it gets
            // a zero normal instead of a division by zero.
            n = {};
        }
        return n;
    };
    const auto count = static_cast<int32_t>(v.size());
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int32_t i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
        // The list given may be shorter than the mesh expects; faces reaching past its end are
        // left out.
        if (i0 >= count || i1 >= count || i2 >= count) continue;
        const FACE_VEC3 &a = v[i0], &b = v[i1], &c = v[i2];
        const FACE_VEC3 e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
        // Bringing the cross product to length 1 before adding makes a large and a small triangle
        // count equally at a shared vertex. The order of the corners decides which side the normal
        // points to.
        const FACE_VEC3 n = unit({e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x});
        add(i0, n);
        add(i1, n);
        add(i2, n);
    }
    for (size_t q = 0; q + 3 < mesh.quads.size(); q += 4) {
        bool inside = true;
        for (int32_t k = 0; k < 4; ++k) inside = inside && mesh.quads[q + k] < count;
        if (!inside) continue;
        FACE_VEC3 n;
        for (int32_t k = 0; k < 4; ++k) {
            const FACE_VEC3& p = v[mesh.quads[q + k]];
            const FACE_VEC3& r = v[mesh.quads[q + (k + 1) % 4]];
            // Sums over the four edges, which also gives a usable normal when the corners do not
            // lie in one plane. The direction agrees with the triangles': the square (0,0), (1,0),
            // (1,1), (0,1) gives z = 2, pointing the same way as the cross product of its first
            // edges.
            n.x += (p.y - r.y) * (p.z + r.z);
            n.y += (p.z - r.z) * (p.x + r.x);
            n.z += (p.x - r.x) * (p.y + r.y);
        }
        n = unit(n);
        for (int32_t k = 0; k < 4; ++k) add(mesh.quads[q + k], n);
    }
    for (FACE_VEC3& n : normals) n = unit(n);
}

bool write_mesh_files(const FACE_MESH& mesh, const std::string& tri_path, const std::string& egm_path) {
    FACE_BYTES_OUT tri;
    tri.word("FWTRI001");
    tri.u32(static_cast<uint32_t>(mesh.vertices.size()));
    // The file counts uv pairs while the list holds single numbers, hence the half here and the
    // doubling in read_mesh_files.
    tri.u32(static_cast<uint32_t>(mesh.uvs.size() / 2));
    tri.u32(static_cast<uint32_t>(mesh.triangles.size() / 3));
    tri.u32(static_cast<uint32_t>(mesh.quads.size() / 4));
    tri.u32(mesh.triangle_uvs.empty() ? 0u : 1u);
    for (const FACE_VEC3& p : mesh.vertices) {
        tri.f32(p.x);
        tri.f32(p.y);
        tri.f32(p.z);
    }
    for (float uv : mesh.uvs) tri.f32(uv);
    for (int32_t i : mesh.triangles) tri.u32(static_cast<uint32_t>(i));
    for (int32_t i : mesh.quads) tri.u32(static_cast<uint32_t>(i));
    for (int32_t i : mesh.triangle_uvs) tri.u32(static_cast<uint32_t>(i));
    for (int32_t i : mesh.quad_uvs) tri.u32(static_cast<uint32_t>(i));
    FACE_BYTES_OUT egm;
    egm.word("FWEGM001");
    egm.u32(static_cast<uint32_t>(mesh.vertices.size()));
    egm.u32(static_cast<uint32_t>(mesh.shape_controls.size()));
    egm.u32(static_cast<uint32_t>(mesh.difference_morphs.size()));
    egm.u32(static_cast<uint32_t>(mesh.target_morphs.size()));
    for (const auto& control : mesh.shape_controls) put_offsets(egm, control);
    for (const auto& morph : mesh.difference_morphs) put_offsets(egm, morph);
    // Targets are whole positions and go out as full floats, 12 bytes a vertex, so the rounding
    // and range of the 16-bit offsets do not touch them.
    for (const auto& target : mesh.target_morphs) {
        for (const FACE_VEC3& p : target) {
            egm.f32(p.x);
            egm.f32(p.y);
            egm.f32(p.z);
        }
    }
    return write_file_bytes(tri_path, tri.bytes) && write_file_bytes(egm_path, egm.bytes);
}

// The mesh is emptied once the first file's size has been checked, and later checks can still
// fail, so its content counts only after true.
bool read_mesh_files(FACE_MESH& mesh, const std::string& tri_path, const std::string& egm_path) {
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(tri_path, bytes)) return false;
    FACE_BYTES_IN tri(bytes.data(), bytes.size());
    uint32_t vertices = 0, uvs = 0, triangles = 0, quads = 0, face_uvs = 0;
    if (!tri.word("FWTRI001") || !tri.u32(vertices) || !tri.u32(uvs) || !tri.u32(triangles) || !tri.u32(quads) ||
        !tri.u32(face_uvs))
        return false;
    // Worked out in 64 bits so that large counts cannot wrap, and compared before anything is
    // allocated. Three vertices, three uv pairs and one triangle without face uvs need 36 + 24 +
    // 12 = 72 bytes. The float reads below rely on this check.
    const uint64_t needed = uint64_t{vertices} * 12 + uint64_t{uvs} * 8 + uint64_t{triangles} * 12 +
                            uint64_t{quads} * 16 + (face_uvs != 0 ? uint64_t{triangles} * 12 + uint64_t{quads} * 16 : 0);
    if (needed > tri.left()) return false;
    mesh = FACE_MESH{};
    mesh.vertices.resize(vertices);
    for (FACE_VEC3& p : mesh.vertices) tri.f32(p.x), tri.f32(p.y), tri.f32(p.z);
    mesh.uvs.resize(size_t{uvs} * 2);
    for (float& uv : mesh.uvs) tri.f32(uv);
    if (!get_indices(tri, size_t{triangles} * 3, mesh.triangles, vertices) ||
        !get_indices(tri, size_t{quads} * 4, mesh.quads, vertices))
        return false;
    // These indices point into the uv pairs, so their limit is the number of pairs, not of
    // vertices.
    if (face_uvs != 0 && (!get_indices(tri, size_t{triangles} * 3, mesh.triangle_uvs, uvs) ||
                          !get_indices(tri, size_t{quads} * 4, mesh.quad_uvs, uvs)))
        return false;
    // The buffer of the first file is used again here, so everything needed from tri must have
    // been read before this line.
    if (!read_file_bytes(egm_path, bytes)) return false;
    FACE_BYTES_IN egm(bytes.data(), bytes.size());
    uint32_t egm_vertices = 0, controls = 0, differences = 0, targets = 0;
    // The two files belong together: offsets are matched to vertices by position alone, so a
    // different vertex count is refused.
    if (!egm.word("FWEGM001") || !egm.u32(egm_vertices) || !egm.u32(controls) || !egm.u32(differences) ||
        !egm.u32(targets) || egm_vertices != vertices)
        return false;
    if (uint64_t{controls + differences} * vertices * 6 + uint64_t{targets} * vertices * 12 > egm.left()) return false;
    mesh.shape_controls.resize(controls);
    for (auto& control : mesh.shape_controls) get_offsets(egm, vertices, control);
    mesh.difference_morphs.resize(differences);
    for (auto& morph : mesh.difference_morphs) get_offsets(egm, vertices, morph);
    mesh.target_morphs.resize(targets);
    for (auto& target : mesh.target_morphs) {
        target.resize(vertices);
        for (FACE_VEC3& p : target) egm.f32(p.x), egm.f32(p.y), egm.f32(p.z);
    }
    return true;
}

bool write_texture_controls(const FACE_TEXTURE_CONTROLS& controls, const std::string& path) {
    FACE_BYTES_OUT out;
    out.word("FWEGT001");
    out.u32(static_cast<uint32_t>(controls.grid_width));
    out.u32(static_cast<uint32_t>(controls.grid_height));
    out.u32(static_cast<uint32_t>(controls.offsets.size()));
    for (const auto& grid : controls.offsets)
        for (int8_t value : grid) out.bytes.push_back(static_cast<uint8_t>(value));
    return write_file_bytes(path, out.bytes);
}

bool read_texture_controls(FACE_TEXTURE_CONTROLS& controls, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, bytes)) return false;
    FACE_BYTES_IN in(bytes.data(), bytes.size());
    uint32_t w = 0, h = 0, count = 0;
    // The limits on the grid keep the size product below small enough for the check against the
    // bytes left.
    if (!in.word("FWEGT001") || !in.u32(w) || !in.u32(h) || !in.u32(count) || w > 4096 || h > 4096) return false;
    // Three values for each cell: a grid of 50 by 50 takes 7500 bytes for each control.
    const size_t cells = size_t{w} * h * 3;
    if (cells * count > in.left()) return false;
    controls.grid_width = static_cast<int32_t>(w);
    controls.grid_height = static_cast<int32_t>(h);
    controls.offsets.assign(count, {});
    for (auto& grid : controls.offsets) {
        std::vector<uint8_t> raw;
        in.bytes(raw, cells);
        // The bytes become signed again here, undoing the cast in write_texture_controls: 255 is
        // read as -1.
        grid.assign(raw.begin(), raw.end());
    }
    return true;
}

bool write_detail_map(const FACE_DETAIL_MAP& map, const std::string& path) {
    FACE_BYTES_OUT out;
    out.word("FWFIM001");
    out.u32(static_cast<uint32_t>(map.width));
    out.u32(static_cast<uint32_t>(map.height));
    out.bytes.insert(out.bytes.end(), map.weights.begin(), map.weights.end());
    return write_file_bytes(path, out.bytes);
}

bool read_detail_map(FACE_DETAIL_MAP& map, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, bytes)) return false;
    FACE_BYTES_IN in(bytes.data(), bytes.size());
    uint32_t w = 0, h = 0;
    if (!in.word("FWFIM001") || !in.u32(w) || !in.u32(h) || w > 4096 || h > 4096) return false;
    map.width = static_cast<int32_t>(w);
    map.height = static_cast<int32_t>(h);
    return in.bytes(map.weights, size_t{w} * h);
}

// --- Statistical model and faces ------------------------------------------------------------------------

bool write_statistics(const FACE_STATISTICS& model, const std::string& path) {
    FACE_BYTES_OUT out;
    out.word("FWCTL001");
    out.u16(static_cast<uint16_t>(model.shape_count));
    out.u16(static_cast<uint16_t>(model.texture_count));
    const auto n = static_cast<size_t>(model.coordinate_count());
    for (int32_t g = 0; g < 4; ++g) {
        // Lists shorter than the coordinate count are filled up with zeros, because the reader
        // finds each block by its fixed length alone.
        for (size_t i = 0; i < n; ++i) out.f32(i < model.means[g].size() ? model.means[g][i] : 0.0f);
        for (size_t i = 0; i < n; ++i) out.f32(i < model.spreads[g].size() ? model.spreads[g][i] : 0.0f);
    }
    for (int32_t c = 0; c < FACE_CONTROL_COUNT; ++c) {
        out.f32(model.origins[c]);
        for (size_t i = 0; i < n; ++i) out.f32(i < model.directions[c].size() ? model.directions[c][i] : 0.0f);
    }
    return write_file_bytes(path, out.bytes);
}

bool read_statistics(FACE_STATISTICS& model, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, bytes)) return false;
    FACE_BYTES_IN in(bytes.data(), bytes.size());
    uint16_t shape = 0, texture = 0;
    if (!in.word("FWCTL001") || !in.u16(shape) || !in.u16(texture)) return false;
    const size_t n = size_t{shape} + texture;
    // Counts floats, then bytes: four groups with means and spreads make 8 * n, and each control
    // adds its origin and n direction values. With n = 100 the groups alone take 800 floats, or
    // 3200 bytes.
    if ((8 * n + FACE_CONTROL_COUNT * (n + 1)) * 4 > in.left()) return false;
    // Filled on the side and moved over at the end, so a failed read leaves the caller's model as
    // it was.
    FACE_STATISTICS read;
    read.shape_count = shape;
    read.texture_count = texture;
    for (int32_t g = 0; g < 4; ++g) {
        read.means[g].resize(n);
        for (float& v : read.means[g]) in.f32(v);
        read.spreads[g].resize(n);
        for (float& v : read.spreads[g]) in.f32(v);
    }
    for (int32_t c = 0; c < FACE_CONTROL_COUNT; ++c) {
        in.f32(read.origins[c]);
        read.directions[c].resize(n);
        for (float& v : read.directions[c]) in.f32(v);
    }
    model = std::move(read);
    return true;
}

// Gives a face of the model's size with all coordinates zero and no picture, so it fits the model
// afterwards.
void FACE_COORDINATES::clear_to(const FACE_STATISTICS& model) {
    shape_count = model.shape_count;
    values.assign(static_cast<size_t>(model.coordinate_count()), 0.0f);
    picture.clear();
}

int32_t read_face_data(const uint8_t* data, size_t size, bool swap, FACE_COORDINATES& face) {
    FACE_BYTES_IN in(data, size, swap);
    uint16_t version = 0, shape = 0, texture = 0;
    if (!in.word("FWFG") || !in.u16(version)) return FACE_READ_FAILED;
    if (version != FACE_DATA_VERSION) {
        // The version also shows the byte order. Version 1 read the wrong way round is 256, which
        // swaps back to 1, so the caller learns that the other swap setting is the one to use;
        // other versions simply fail.
        const auto swapped = static_cast<uint16_t>(version << 8 | version >> 8);
        return swapped == FACE_DATA_VERSION ? FACE_READ_WRONG_ORDER : FACE_READ_FAILED;
    }
    if (!in.u16(shape) || !in.u16(texture)) return FACE_READ_FAILED;
    const size_t n = size_t{shape} + texture;
    if (n * 4 > in.left()) return FACE_READ_FAILED;
    FACE_COORDINATES read;
    read.shape_count = shape;
    read.values.resize(n);
    for (float& v : read.values) {
        in.f32(v);
        // One infinite or not-a-number coordinate refuses the whole face, since it would spread
        // through every sum made with it.
        if (!std::isfinite(v)) return FACE_READ_FAILED;
    }
    uint32_t picture = 0;
    // The picture is optional: data that ends after the coordinates, or gives length 0, is a face
    // without one. A length beyond the remaining bytes is a failure.
    if (in.u32(picture) && picture > 0 && !in.bytes(read.picture, picture)) return FACE_READ_FAILED;
    face = std::move(read);
    return FACE_READ_OK;
}

void write_face_data(const FACE_COORDINATES& face, std::vector<uint8_t>& out) {
    FACE_BYTES_OUT bytes;
    bytes.word("FWFG");
    bytes.u16(FACE_DATA_VERSION);
    bytes.u16(static_cast<uint16_t>(face.shape_count));
    // The texture count is not stored in the face but follows from the rest: 80 values with 50
    // shape coordinates give 30. The shape count must therefore not exceed the number of values.
    bytes.u16(static_cast<uint16_t>(face.values.size() - static_cast<size_t>(face.shape_count)));
    for (float v : face.values) bytes.f32(v);
    bytes.u32(static_cast<uint32_t>(face.picture.size()));
    bytes.bytes.insert(bytes.bytes.end(), face.picture.begin(), face.picture.end());
    out = std::move(bytes.bytes);
}

bool read_face_file(const std::string& path, FACE_COORDINATES& face) {
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, bytes) || bytes.size() < 8 || std::memcmp(bytes.data(), "FWFG0001", 8) != 0)
        return false;
    // The eight bytes skipped mark the file; the face data after them starts with its own shorter
    // mark, which read_face_data checks.
    return read_face_data(bytes.data() + 8, bytes.size() - 8, false, face) == FACE_READ_OK;
}

// An empty answer means the face fits. The counts are compared first, because a face of another
// size cannot be used with the model's lists.
std::string face_misfit(const FACE_STATISTICS& model, const FACE_COORDINATES& face) {
    if (face.shape_count != model.shape_count ||
        face.values.size() != static_cast<size_t>(model.coordinate_count()))
        return "it holds " + std::to_string(face.shape_count) + " shape and " +
               std::to_string(face.values.size() - static_cast<size_t>(face.shape_count)) + " texture coordinates, the faces " +
               std::to_string(model.shape_count) + " and " + std::to_string(model.texture_count);
    for (size_t i = 0; i < face.values.size(); ++i) {
        // Written as "not within" so that a not-a-number value, for which every comparison is
        // false, is refused too. The limit itself still passes, and the message counts from 1.
        if (!(std::fabs(face.values[i]) <= FACE_COORDINATE_LIMIT))
            return "coordinate " + std::to_string(i + 1) + " lies beyond the faces' range";
    }
    return "";
}

bool write_face_file(const std::string& path, const FACE_COORDINATES& face) {
    std::vector<uint8_t> data;
    write_face_data(face, data);
    std::vector<uint8_t> bytes{'F', 'W', 'F', 'G', '0', '0', '0', '1'};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return write_file_bytes(path, bytes);
}

// Measures how far the face lies along the control's direction, in the shape coordinates for part
// 0 and in the texture coordinates otherwise. With origin 0, direction (2, 0) and values (1, 0) it
// is 2 / 4 = 0.5.
float face_control_value(const FACE_STATISTICS& model, const FACE_COORDINATES& face, int32_t control, int32_t part) {
    if (!model.loaded() || control < 0 || control >= FACE_CONTROL_COUNT) return 0.0f;
    const auto s = static_cast<size_t>(model.shape_count);
    const std::vector<float>& d = model.directions[control];
    const float along = part == 0 ? dot(face.values, d, 0, s) : dot(face.values, d, s, face.values.size());
    const float norm = part == 0 ? dot(d, d, 0, s) : dot(d, d, s, d.size());
    // A direction that is all zeros in this part cannot be measured along, so the origin stands
    // alone.
    return norm > 0 ? model.origins[control] + along / norm : model.origins[control];
}

// Moves the face along the direction by the missing amount, so that face_control_value then gives
// the wanted value, apart from rounding. From 0.5 in direction (2, 0) to 1.5 the move is 1, the
// values (1, 0) become (3, 0), and 6 / 4 = 1.5. Other controls whose directions overlap this one
// shift as well.
bool set_face_control(const FACE_STATISTICS& model, FACE_COORDINATES& face, int32_t control, int32_t part,
                      float value) {
    // The size is checked here because the loop below uses one index for both the face and the
    // direction.
    if (!model.loaded() || control < 0 || control >= FACE_CONTROL_COUNT ||
        face.values.size() != static_cast<size_t>(model.coordinate_count()))
        return false;
    const float move = value - face_control_value(model, face, control, part);
    const auto s = static_cast<size_t>(model.shape_count);
    const std::vector<float>& d = model.directions[control];
    const size_t from = part == 0 ? 0 : s;
    const size_t to = part == 0 ? s : face.values.size();
    for (size_t i = from; i < to; ++i) face.values[i] += move * d[i];
    return true;
}

void random_face(const FACE_STATISTICS& model, int32_t race_group, FACE_COORDINATES& face) {
    face.clear_to(model);
    // Groups count from 1 and the lists from 0; numbers outside 1 to 4 go to the nearest group, so
    // 0 uses the first and 9 the last.
    const int32_t g = std::max(1, std::min(4, race_group)) - 1;
    for (size_t i = 0; i < face.values.size(); ++i) {
        // A bell-shaped draw of mean 0 and spread 1 from three even draws.
        const float bell = (random_in_range(-1000, 1000) + random_in_range(-1000, 1000) +
                            random_in_range(-1000, 1000)) / 1000.0f;
        // Each coordinate is drawn independently around its group's mean. Three draws of at most 1
        // either way keep it within three spreads of that mean.
        face.values[i] = model.means[g][i] + model.spreads[g][i] * bell;
    }
}

// The control is a single shape coordinate read directly, not measured along a direction. The
// comparison with shape_count keeps a face with few shape coordinates from giving a texture
// coordinate instead; such a face answers 0.
float body_mass_control(const FACE_COORDINATES& face) {
    return face.shape_count > FACE_BODY_MASS_CONTROL ? face.values[FACE_BODY_MASS_CONTROL] : 0.0f;
}

// False, with the face unchanged, when it has too few shape coordinates to hold this control.
bool set_body_mass_control(FACE_COORDINATES& face, float value) {
    if (face.shape_count <= FACE_BODY_MASS_CONTROL) return false;
    face.values[FACE_BODY_MASS_CONTROL] = value;
    return true;
}
