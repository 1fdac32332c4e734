// Skin pictures: the reference-counted cache of skin images and the picture set of one widget state.
//
// The cache holds one image per name (the file's base name, case-insensitive)
// with a reference count; widgets and style sets share its images through
// WM_IMAGE_SET. Images read from files stay until the cache is cleared;
// scaled variants are freed when their last reference goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class IMAGE;

class IMAGE_CACHE_ENTRY {
public:
    std::string name;
    IMAGE* image = nullptr;
    int32_t references = 0;
    int16_t width = -1;
    int16_t height = -1;
    // A scaled copy of a file's image (freed with its last reference).
    bool scaled = false;
};

// Load flags of IMAGE_CACHE::get.
constexpr int32_t IMAGE_CACHE_NO_FILE = 0x8;

class IMAGE_CACHE {
public:
    ~IMAGE_CACHE();
    // The image of that name (one more reference): a cached one, else read
    // from the folder (not with IMAGE_CACHE_NO_FILE). Null when there is none.
    IMAGE* get(const char* name, const FOLDER* folder, int32_t flags = 0);
    // The image scaled to width x height (a cached variant or a new one), one more reference.
    IMAGE* get_scaled(IMAGE* image, int32_t width, int32_t height);
    // One more reference on an image of the cache.
    void add_reference(IMAGE* image);
    // One reference less; a scaled variant without references is freed.
    void release(IMAGE* image);
    // Frees every entry without references; images still referenced stay valid.
    void clear();
    int32_t get_references(const IMAGE* image) const;
    int32_t get_entry_count() const { return static_cast<int32_t>(entries_.size()); }

private:
    IMAGE_CACHE_ENTRY* find(const IMAGE* image) const;
    std::vector<IMAGE_CACHE_ENTRY*> entries_;
};

// The one cache of the program.
IMAGE_CACHE& image_cache();

// The picture of one widget state: a plain image (its centre piece), with
// references held in the cache.
class WM_IMAGE_SET {
public:
    WM_IMAGE_SET() = default;
    ~WM_IMAGE_SET();
    WM_IMAGE_SET(const WM_IMAGE_SET&) = delete;
    WM_IMAGE_SET& operator=(const WM_IMAGE_SET&) = delete;

    // Loads the picture of that base name from the folder; true when found.
    bool load(const char* name, const FOLDER* folder, int32_t flags = 0);
    // Shares the other set's images (one more reference each); an empty other leaves this set.
    void share_from(const WM_IMAGE_SET& other);
    void release();
    bool has_centre() const { return centre_ != nullptr; }
    const IMAGE* get_centre() const { return centre_; }
    // Draws the picture into the rectangle (stretched unless keep_size), blended.
    void draw(IMAGE& target, int32_t x, int32_t y, int32_t width, int32_t height, bool keep_size);
    // True where the picture, stretched to width x height, is not transparent at (px, py).
    bool is_opaque_at(int32_t px, int32_t py, int32_t width, int32_t height) const;

private:
    IMAGE* centre_ = nullptr;
};
