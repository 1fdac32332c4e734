// The image cache and the picture sets of widget states.
#include "wm_image_set.h"

#include <strings.h>

#include <algorithm>

#include "zirk/folder.h"
#include "zirk/image.h"

IMAGE_CACHE& image_cache() {
    static IMAGE_CACHE cache;
    return cache;
}

IMAGE_CACHE::~IMAGE_CACHE() {
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        delete entry->image;
        delete entry;
    }
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::find(const IMAGE* image) const {
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        if (entry->image == image) return entry;
    }
    return nullptr;
}

IMAGE* IMAGE_CACHE::get(const char* name, const FOLDER* folder, int32_t flags) {
    if (name == nullptr || name[0] == '\0') return nullptr;
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        if (!entry->scaled && strcasecmp(entry->name.c_str(), name) == 0) {
            ++entry->references;
            return entry->image;
        }
    }
    if ((flags & IMAGE_CACHE_NO_FILE) != 0 || folder == nullptr) return nullptr;
    auto* image = new IMAGE();
    if (!image->load_image_file(*folder, name)) {
        delete image;
        return nullptr;
    }
    auto* entry = new IMAGE_CACHE_ENTRY();
    entry->name = name;
    entry->image = image;
    entry->references = 1;
    entry->width = static_cast<int16_t>(image->get_width());
    entry->height = static_cast<int16_t>(image->get_height());
    entries_.push_back(entry);
    return image;
}

IMAGE* IMAGE_CACHE::get_scaled(IMAGE* image, int32_t width, int32_t height) {
    IMAGE_CACHE_ENTRY* source = find(image);
    if (source == nullptr || width <= 0 || height <= 0) return nullptr;
    if (image->get_width() == width && image->get_height() == height) {
        ++source->references;
        return image;
    }
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        if (entry->scaled && entry->name == source->name && entry->width == width &&
            entry->height == height) {
            ++entry->references;
            return entry->image;
        }
    }
    auto* scaled = new IMAGE();
    scaled->copy_from(*image);
    scaled->scale(width, height, true);
    auto* entry = new IMAGE_CACHE_ENTRY();
    entry->name = source->name;
    entry->image = scaled;
    entry->references = 1;
    entry->width = static_cast<int16_t>(width);
    entry->height = static_cast<int16_t>(height);
    entry->scaled = true;
    entries_.push_back(entry);
    return scaled;
}

void IMAGE_CACHE::add_reference(IMAGE* image) {
    IMAGE_CACHE_ENTRY* entry = find(image);
    if (entry != nullptr) ++entry->references;
}

void IMAGE_CACHE::release(IMAGE* image) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [image](const IMAGE_CACHE_ENTRY* entry) { return entry->image == image; });
    if (it == entries_.end()) return;
    IMAGE_CACHE_ENTRY* entry = *it;
    if (entry->references > 0) --entry->references;
    if (entry->references == 0 && entry->scaled) {
        delete entry->image;
        delete entry;
        entries_.erase(it);
    }
}

void IMAGE_CACHE::clear() {
    std::vector<IMAGE_CACHE_ENTRY*> kept;
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        if (entry->references > 0) {
            kept.push_back(entry);
        } else {
            delete entry->image;
            delete entry;
        }
    }
    entries_.swap(kept);
}

int32_t IMAGE_CACHE::get_references(const IMAGE* image) const {
    const IMAGE_CACHE_ENTRY* entry = find(image);
    return entry != nullptr ? entry->references : 0;
}

WM_IMAGE_SET::~WM_IMAGE_SET() { release(); }

bool WM_IMAGE_SET::load(const char* name, const FOLDER* folder, int32_t flags) {
    release();
    centre_ = image_cache().get(name, folder, flags);
    return centre_ != nullptr;
}

void WM_IMAGE_SET::share_from(const WM_IMAGE_SET& other) {
    if (other.centre_ == nullptr || other.centre_ == centre_) return;
    release();
    centre_ = other.centre_;
    image_cache().add_reference(centre_);
}

void WM_IMAGE_SET::release() {
    if (centre_ != nullptr) image_cache().release(centre_);
    centre_ = nullptr;
}

void WM_IMAGE_SET::draw(IMAGE& target, int32_t x, int32_t y, int32_t width, int32_t height, bool keep_size) {
    if (centre_ == nullptr) return;
    if (keep_size || (centre_->get_width() == width && centre_->get_height() == height)) {
        target.copy_rect_from(*centre_, x, y, 0, 0, centre_->get_width(), centre_->get_height(),
                              IMAGE_COPY_BLEND);
        return;
    }
    IMAGE* scaled = image_cache().get_scaled(centre_, width, height);
    if (scaled == nullptr) return;
    target.copy_rect_from(*scaled, x, y, 0, 0, width, height, IMAGE_COPY_BLEND);
    image_cache().release(scaled);
}

bool WM_IMAGE_SET::is_opaque_at(int32_t px, int32_t py, int32_t width, int32_t height) const {
    if (centre_ == nullptr || !centre_->has_pixels() || width <= 0 || height <= 0) return true;
    if (px < 0 || py < 0 || px >= width || py >= height) return false;
    const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(px) * centre_->get_width() / width);
    const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(py) * centre_->get_height() / height);
    return (centre_->row(sy)[sx] >> 24) != 0;
}
