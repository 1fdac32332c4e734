// Skin pictures: the reference-counted cache of skin images and the picture set of one widget state.
//
// Every image comes through the one IMAGE_CACHE: a file is read once per
// folder and name and shared by reference count; each size a piece is
// stretched to becomes a further cached variant. Entries read from files
// stay cached without references; a scaled variant is freed with its last
// reference, so new widget sizes do not grow the cache. The cache is stored
// inside "skin.bin".
//
// A WM_IMAGE_SET is the picture of one widget state: a plain image, a
// horizontal or vertical strip of three pieces or a nine-piece frame, with
// up to three overlays, found by a base name and fixed suffixes. It draws
// itself into any rectangle through a composite it keeps at the last size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/data_device.h"
#include "zirk/image.h"

class DATA_IO;

constexpr int32_t IMAGE_CACHE_FOLDER_SIZE = 2048;
// find_or_load flags: keep no record of a file that cannot be read; never read files.
constexpr int32_t IMAGE_CACHE_DROP_MISSING = 0x1;
constexpr int32_t IMAGE_CACHE_NO_FILE = 0x8;

class IMAGE_CACHE_ENTRY {
public:
    std::string folder;
    std::string name;
    bool has_name = false;
    int16_t width = -1;
    int16_t height = -1;
    int16_t natural_width = -1;
    int16_t natural_height = -1;
    IMAGE image;
    int32_t references = 0;
    uint8_t orphaned = 0;
    // A copy made to be stretched (freed with its last reference).
    uint8_t variant = 0;
};

class IMAGE_CACHE : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t VERSION = 2;

    IMAGE_CACHE() = default;
    ~IMAGE_CACHE() override;
    IMAGE_CACHE(const IMAGE_CACHE&) = delete;
    IMAGE_CACHE& operator=(const IMAGE_CACHE&) = delete;

    // One more reference on the image of that folder text and name (read
    // from the folder when not cached, unless IMAGE_CACHE_NO_FILE); null when
    // there is none or it failed to load.
    IMAGE* find_or_load(const char* folder, const char* name, int32_t flags = 0);
    // Makes slot point to a variant of its image of exactly that size, moving the slot's reference.
    void get_scaled(IMAGE*& slot, int32_t width, int32_t height);
    void add_reference(IMAGE* image);
    // One reference less; an orphaned entry or a scaled variant goes with its last one.
    void release(IMAGE* image);
    // Empties the cache for a new skin: entries still referenced become
    // orphans (valid until their last release), the others are freed.
    void clear();
    int32_t get_references(const IMAGE* image) const;
    int32_t get_entry_count() const { return static_cast<int32_t>(entries_.size()); }
    const IMAGE_CACHE_ENTRY* get_entry(int32_t index) const;

    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

private:
    IMAGE_CACHE_ENTRY* entry_of(const IMAGE* image) const;
    void free_entry(IMAGE_CACHE_ENTRY* entry);
    std::vector<IMAGE_CACHE_ENTRY*> entries_;
};

// The one cache of the program.
IMAGE_CACHE& image_cache();

// While one lives, the cache reads each folder it loads pictures from once: the folder is found once and
// listed once, and a picture whose name (alone or with an extension) the listing does not hold is missing
// without a look at the disk. For the loading of a skin, whose folders nothing changes meanwhile. Scopes
// nest; the listings go with the last.
class IMAGE_FOLDER_INDEX_SCOPE {
public:
    IMAGE_FOLDER_INDEX_SCOPE();
    ~IMAGE_FOLDER_INDEX_SCOPE();
    IMAGE_FOLDER_INDEX_SCOPE(const IMAGE_FOLDER_INDEX_SCOPE&) = delete;
    IMAGE_FOLDER_INDEX_SCOPE& operator=(const IMAGE_FOLDER_INDEX_SCOPE&) = delete;
};

// The flags with which style sets load their pictures: 1 (from their files)
// while a skin is built from its folder, 8 (from the cache only) when the
// cache came from "skin.bin".
extern int32_t wm_skin_image_load_flags;

class WM_IMAGE_SET {
public:
    WM_IMAGE_SET() = default;
    ~WM_IMAGE_SET();
    WM_IMAGE_SET(const WM_IMAGE_SET&) = delete;
    WM_IMAGE_SET& operator=(const WM_IMAGE_SET&) = delete;

    // Replaces the set by the pictures found for the base name in the folder
    // (a path text); true when the set found is complete.
    bool load(const char* base_name, const char* folder, int32_t flags = 0);
    // Releases the set, then shares each image of the other (no composite).
    void share_from(const WM_IMAGE_SET& other);
    void release();
    // The set counts as present when it has its centre piece.
    bool has_centre() const { return mid_mid != nullptr; }
    int16_t get_strip_height() const;
    // Draws the set into the inclusive rectangle of the target (the screen
    // image when null) with a copy mode; stretch applies to a plain image.
    void draw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool stretch, IMAGE* target, int32_t mode = 0);
    bool is_opaque_at(int32_t x, int32_t y, int32_t width, int32_t height) const;
    bool is_frame() const;
    bool is_horizontal_strip() const;
    bool is_vertical_strip() const;

    IMAGE* mid_left = nullptr;
    IMAGE* mid_mid = nullptr;
    IMAGE* mid_right = nullptr;
    IMAGE* top_mid = nullptr;
    IMAGE* bottom_mid = nullptr;
    IMAGE* top_left = nullptr;
    IMAGE* top_right = nullptr;
    IMAGE* bottom_left = nullptr;
    IMAGE* bottom_right = nullptr;
    IMAGE* centre_overlay = nullptr;
    IMAGE* stretched_overlay = nullptr;
    IMAGE* tiled_overlay = nullptr;

private:
    IMAGE** pieces();
    void render(int32_t width, int32_t height, bool stretch);
    void render_overlays(int32_t width, int32_t height);

    IMAGE* composite_ = nullptr;
    IMAGE scratch_;
};
