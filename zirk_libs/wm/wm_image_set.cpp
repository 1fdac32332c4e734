// The image cache (with its stored form) and the picture sets: loading, sharing, rendering and hit tests.
#include "wm_image_set.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// Loads skin pictures through one shared cache and builds widget pictures out of sets of them. A
// set's load asks the cache for pieces by folder and name, and each piece found holds one
// reference until the set releases it. Drawing renders the pieces into a composite of the wanted
// size; on the way the cache may repoint the set's slots to scaled variants, so later draws and
// hit tests measure those. The cache can also be written to a device and read back, after which
// sets find their pictures without the files.
int32_t wm_skin_image_load_flags = IMAGE_CACHE_DROP_MISSING;

IMAGE_CACHE& image_cache() {
    // Never destroyed: style sets and widgets that live until the end of the
    // program give their pictures back to it during the exit.
    static IMAGE_CACHE* cache = new IMAGE_CACHE();
    return *cache;
}

// --- The folders' listings ------------------------------------------------------------------

namespace {

// A folder as a scope of IMAGE_FOLDER_INDEX_SCOPE found it: the folder, and its entries' names with the
// letters A..Z made small, in order.
struct FOLDER_INDEX {
    // Stays false when the folder text is no known path or cannot be set. The names are then empty
    // and find_or_load treats any picture of that folder as missing.
    bool usable = false;
    FOLDER place;
    // Must stay sorted and in small letters, because may_hold finds its starting point by binary
    // search.
    std::vector<std::string> names;

    // False only when no entry can be the name or the name with an extension (a name outside plain
    // ASCII, or with a folder in it, may always be there: the folder's own look-up decides).
    bool may_hold(const std::string& name) const {
        std::string key;
        key.reserve(name.size());
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7f || c == '/' || c == '\\') return true;
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        }
        // Names that begin with the key stand together in sorted order, so the walk ends at the
        // first one that does not. It cannot stop at the first candidate: for the key "btn" and
        // the names "btn-a.png" and "btn.png", the search lands on "btn-a.png", whose next
        // character is '-', and the second name then matches with its '.'.
        for (auto it = std::lower_bound(names.begin(), names.end(), key);
             it != names.end() && it->compare(0, key.size(), key) == 0; ++it) {
            if (it->size() == key.size() || (*it)[key.size()] == '.') return true;
        }
        return false;
    }
};

// The state shared by the living scopes. Pointers to a map's values survive later insertions, so
// an index handed out stays valid until the last scope clears the map.
struct FOLDER_INDEXES {
    int32_t scopes = 0;
    std::map<std::string, FOLDER_INDEX> folders;
};

FOLDER_INDEXES& folder_indexes() {
    static FOLDER_INDEXES indexes;
    return indexes;
}

// The folder text's index while a scope lives (read at its first use), else null.
const FOLDER_INDEX* folder_index(const std::string& folder_text) {
    FOLDER_INDEXES& indexes = folder_indexes();
    // Without a scope there is no listing, and find_or_load resolves the folder afresh for each
    // picture it reads.
    if (indexes.scopes == 0) return nullptr;
    auto found = indexes.folders.find(folder_text);
    if (found != indexes.folders.end()) return &found->second;
    // The record is inserted before the folder is checked, so a folder that proves unusable is
    // remembered as well and is not tried again while a scope lives.
    FOLDER_INDEX& index = indexes.folders[folder_text];
    index.usable = is_known_folder_path(folder_text.c_str()) && index.place.set_path(folder_text.c_str());
    if (!index.usable) return &index;
    std::vector<FOLDER_ENTRY> entries;
    index.place.list_entries(entries, nullptr, 0, true, false);
    index.place.list_entries(entries, nullptr, 0, true, true, true);
    index.names.reserve(entries.size());
    for (const FOLDER_ENTRY& entry : entries) {
        std::string name = entry.name;
        // The same A..Z folding as in may_hold; if the two differed, the search would miss names
        // that are there.
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        index.names.push_back(std::move(name));
    }
    // Sorting has to follow the folding, since that changes the order: "B" sorts before "a", but
    // "b" after it.
    std::sort(index.names.begin(), index.names.end());
    return &index;
}

}  // namespace

// Only counts; a folder is listed when its first picture is asked for.
IMAGE_FOLDER_INDEX_SCOPE::IMAGE_FOLDER_INDEX_SCOPE() { ++folder_indexes().scopes; }

IMAGE_FOLDER_INDEX_SCOPE::~IMAGE_FOLDER_INDEX_SCOPE() {
    FOLDER_INDEXES& indexes = folder_indexes();
    // An inner scope leaves the listings to the outer one. Once the last is gone they are dropped,
    // so a later scope reads the folders as they are then.
    if (--indexes.scopes == 0) indexes.folders.clear();
}

// --- The cache ----------------------------------------------------------------------------

IMAGE_CACHE::~IMAGE_CACHE() {
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        entry->image.set_cache_entry(nullptr);
        delete entry;
    }
}

// The way from an image back to its entry. The back pointer counts only if that entry's own image
// is this very object, so an image outside the cache yields null even if it carries such a
// pointer. The public methods that take an image rely on this to ignore foreign ones.
IMAGE_CACHE_ENTRY* IMAGE_CACHE::entry_of(const IMAGE* image) const {
    if (image == nullptr) return nullptr;
    IMAGE_CACHE_ENTRY* entry = image->get_cache_entry();
    if (entry != nullptr && &entry->image == image) return entry;
    return nullptr;
}

const IMAGE_CACHE_ENTRY* IMAGE_CACHE::get_entry(int32_t index) const {
    return index >= 0 && index < get_entry_count() ? entries_[static_cast<size_t>(index)] : nullptr;
}

// The image is a member of the entry, so pointers to it die here. The caller must have made sure
// that no references are left.
void IMAGE_CACHE::free_entry(IMAGE_CACHE_ENTRY* entry) {
    auto it = std::find(entries_.begin(), entries_.end(), entry);
    if (it != entries_.end()) entries_.erase(it);
    entry->image.set_cache_entry(nullptr);
    delete entry;
}

IMAGE* IMAGE_CACHE::find_or_load(const char* folder, const char* name, int32_t flags) {
    const std::string folder_text = folder != nullptr ? folder : "";
    const bool has_name = name != nullptr;
    const std::string name_text = has_name ? name : "";
    // Orphans belong to a skin already cleared and variants have a changed size, so neither may
    // answer a request for the picture as its file gives it.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        IMAGE_CACHE_ENTRY* entry = *it;
        if (entry->orphaned != 0 || entry->variant != 0) continue;
        // A null name and an empty one both give an empty text; has_name keeps the two apart.
        if (entry->name != name_text || entry->has_name != has_name || entry->folder != folder_text) continue;
        // The record of a picture that could not be loaded. It answers null without another look
        // at the disk, until clear removes it.
        if (entry->image.get_width() < 1) return nullptr;
        ++entry->references;
        return &entry->image;
    }
    if ((flags & IMAGE_CACHE_NO_FILE) != 0) return nullptr;
    auto* entry = new IMAGE_CACHE_ENTRY();
    entry->folder = folder_text;
    entry->name = name_text;
    entry->has_name = has_name;
    // This first reference belongs to the caller, who gives it back through release.
    entry->references = 1;
    bool loaded = false;
    if (has_name) {
        // With an index, a name the listing cannot hold costs no file access; a name it may hold
        // is still tried, and load_image_file decides.
        if (const FOLDER_INDEX* index = folder_index(folder_text)) {
            loaded = index->usable && index->may_hold(name_text) &&
                     entry->image.load_image_file(index->place, name_text.c_str());
        } else {
            FOLDER place;
            loaded = is_known_folder_path(folder_text.c_str()) && place.set_path(folder_text.c_str()) &&
                     entry->image.load_image_file(place, name_text.c_str());
        }
    }
    if (loaded) {
        entry->width = entry->natural_width = static_cast<int16_t>(entry->image.get_width());
        entry->height = entry->natural_height = static_cast<int16_t>(entry->image.get_height());
    } else {
        // The empty size marks the record as a failed load, which the search above recognises by a
        // width below 1.
        entry->image.set_size(0, 0);
        // With this flag nothing is remembered, so the next request for the same name tries the
        // file again.
        if ((flags & IMAGE_CACHE_DROP_MISSING) != 0) {
            delete entry;
            return nullptr;
        }
        // The caller gets null and so will never release anything; the record must not count a
        // reference.
        entry->references = 0;
    }
    // Needed before the image is handed out: without the link, entry_of would not know it and
    // release would do nothing.
    entry->image.set_cache_entry(entry);
    entries_.push_back(entry);
    return loaded ? &entry->image : nullptr;
}

// Changes the slot only when the size differs. It first looks for a cached entry of that size,
// then makes a private copy if needed, and at last scales. A negative size or an image outside the
// cache leaves the slot as it is.
void IMAGE_CACHE::get_scaled(IMAGE*& slot, int32_t width, int32_t height) {
    IMAGE_CACHE_ENTRY* entry = entry_of(slot);
    if (width < 0 || height < 0 || entry == nullptr) return;
    if (entry->width == width && entry->height == height) return;
    for (IMAGE_CACHE_ENTRY* other : entries_) {
        if (other == entry || other->orphaned != 0 || other->width != width || other->height != height)
            continue;
        if (other->name != entry->name || other->folder != entry->folder || other->image.get_width() < 1)
            continue;
        // The new reference and the slot are set before the old reference is given back, because
        // release may delete the old entry together with its image.
        ++other->references;
        slot = &other->image;
        release(&entry->image);
        return;
    }
    // An image is scaled in place only if it is a variant with no other user. A 10x20 file picture
    // asked for at 30x20 is therefore copied: the slot gets the copy with one reference, while the
    // original loses one and stays cached at 10x20.
    if (entry->references > 1 || entry->variant == 0) {
        auto* copy = new IMAGE_CACHE_ENTRY();
        copy->folder = entry->folder;
        copy->name = entry->name;
        copy->has_name = entry->has_name;
        copy->natural_width = entry->natural_width;
        copy->natural_height = entry->natural_height;
        copy->width = entry->width;
        copy->height = entry->height;
        copy->references = 1;
        copy->variant = 1;
        copy->image.copy_from(entry->image);
        copy->image.set_cache_entry(copy);
        entries_.push_back(copy);
        // Comes after the copying, since the release can free an orphaned entry whose last
        // reference this was.
        release(&entry->image);
        entry = copy;
        slot = &copy->image;
    }
    entry->image.scale(width, height, fast_image_scaling == 0);
    entry->image.set_cache_entry(entry);
    // The recorded size is taken from the image itself, not from the arguments, so the size
    // comparisons above work with what is really there.
    entry->width = static_cast<int16_t>(entry->image.get_width());
    entry->height = static_cast<int16_t>(entry->image.get_height());
}

void IMAGE_CACHE::add_reference(IMAGE* image) {
    IMAGE_CACHE_ENTRY* entry = entry_of(image);
    if (entry != nullptr) ++entry->references;
}

// The caller must not use the image afterwards, as this may have been its last reference. A count
// already at zero stays there, and an unscaled entry that is not orphaned remains cached for the
// next find_or_load.
void IMAGE_CACHE::release(IMAGE* image) {
    IMAGE_CACHE_ENTRY* entry = entry_of(image);
    if (entry == nullptr) return;
    if (entry->references > 0) --entry->references;
    if (entry->references == 0 && (entry->orphaned != 0 || entry->variant != 0)) free_entry(entry);
}

// Sets that still hold pieces can go on drawing them. The orphan mark hides those entries from
// find_or_load, from the size search in get_scaled and from the stored form.
void IMAGE_CACHE::clear() {
    std::vector<IMAGE_CACHE_ENTRY*> kept;
    for (IMAGE_CACHE_ENTRY* entry : entries_) {
        if (entry->references > 0) {
            entry->orphaned = 1;
            kept.push_back(entry);
        } else {
            entry->image.set_cache_entry(nullptr);
            delete entry;
        }
    }
    entries_.swap(kept);
}

int32_t IMAGE_CACHE::get_references(const IMAGE* image) const {
    const IMAGE_CACHE_ENTRY* entry = entry_of(image);
    return entry != nullptr ? entry->references : 0;
}

// The stored form: version byte, count, then per entry the folder text (2048
// bytes, zero-filled behind it), the name, the current and natural sizes and
// the pixels. Version 1 held the folder as a folder record.
bool IMAGE_CACHE::serialize(DATA_IO& io) {
    // A read replaces the cache, whatever the stream holds.
    if (io.reading()) clear();
    // When reading, the stream's own version replaces this value and picks the folder format
    // further down.
    uint8_t version = VERSION;
    if (!io(version)) return false;
    if (io.writing()) {
        int32_t count = 0;
        // Must count just the entries the loop below writes; that loop skips orphans by the same
        // test.
        for (const IMAGE_CACHE_ENTRY* entry : entries_) count += entry->orphaned == 0 ? 1 : 0;
        if (!io.count(count, 1)) return false;
        for (IMAGE_CACHE_ENTRY* entry : entries_) {
            if (entry->orphaned != 0) continue;
            char folder[IMAGE_CACHE_FOLDER_SIZE] = {};
            // The buffer starts zeroed and its last byte is never written, so the text is always
            // terminated. A folder text longer than 2047 bytes is cut.
            std::strncpy(folder, entry->folder.c_str(), sizeof folder - 1);
            io.io_bytes(folder, IMAGE_CACHE_FOLDER_SIZE);
            // A length of 0 stands for an entry without a name; the reader then leaves has_name
            // false.
            int32_t length = entry->has_name ? static_cast<int32_t>(entry->name.size()) : 0;
            io(length);
            if (length > 0) io.io_bytes(entry->name.data(), length);
            // The cast keeps the bits, so the -1 of a picture that failed to load goes out as
            // 65535 and becomes -1 again when read.
            uint16_t sizes[4] = {static_cast<uint16_t>(entry->width), static_cast<uint16_t>(entry->height),
                                 static_cast<uint16_t>(entry->natural_width),
                                 static_cast<uint16_t>(entry->natural_height)};
            for (uint16_t& size : sizes) io(size);
            io(entry->image);
            if (!io.ok()) return false;
        }
        return io.ok();
    }
    int32_t count = 0;
    // An entry takes at least its folder text and its counts.
    if (!io.count(count, version >= 2 ? IMAGE_CACHE_FOLDER_SIZE + 12 : 12)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* entry = new IMAGE_CACHE_ENTRY();
        if (version >= 2) {
            char folder[IMAGE_CACHE_FOLDER_SIZE];
            if (io.io_bytes(folder, IMAGE_CACHE_FOLDER_SIZE)) {
                // Terminates the text whatever the stream held, as the assignment below reads up
                // to the first zero.
                folder[IMAGE_CACHE_FOLDER_SIZE - 1] = '\0';
                entry->folder = folder;
            }
        } else {
            FOLDER folder;
            if (io(folder)) {
                ZIRK_STRING path;
                folder.get_alias_path(path);
                entry->folder = path.c_str();
            }
        }
        int32_t length = 0;
        if (io.count(length, 1) && length > 0) {
            entry->name.resize(static_cast<size_t>(length));
            io.io_bytes(entry->name.data(), length);
            entry->has_name = true;
        }
        uint16_t sizes[4] = {};
        for (uint16_t& size : sizes) io(size);
        io(entry->image);
        // The unfinished entry is not in the list yet and must be deleted here. Entries read
        // before it stay in the cache although the read as a whole fails.
        if (!io.ok()) {
            delete entry;
            return false;
        }
        entry->width = static_cast<int16_t>(sizes[0]);
        entry->height = static_cast<int16_t>(sizes[1]);
        entry->natural_width = static_cast<int16_t>(sizes[2]);
        entry->natural_height = static_cast<int16_t>(sizes[3]);
        // The variant mark is not stored but follows from the sizes: an entry of 30x20 with a
        // natural size of 10x20 is a variant, one of 10x20 is the original that find_or_load may
        // return.
        entry->variant =
            entry->width != entry->natural_width || entry->height != entry->natural_height ? 1 : 0;
        entry->image.set_cache_entry(entry);
        // Read entries start without references. Originals gain them through find_or_load,
        // variants when get_scaled looks for their size.
        entries_.push_back(entry);
    }
    return true;
}

bool IMAGE_CACHE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, VERSION);
    return serialize(io);
}

bool IMAGE_CACHE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, VERSION);
    return serialize(io);
}

// --- Picture sets ----------------------------------------------------------------------------

WM_IMAGE_SET::~WM_IMAGE_SET() { release(); }

// Lets release and share_from walk the image pointers as one row beginning at mid_left. The twelve
// members must therefore stay declared together, with nothing between them, and PIECE_COUNT must
// equal their number.
IMAGE** WM_IMAGE_SET::pieces() { return &mid_left; }

namespace {

constexpr int32_t PIECE_COUNT = 12;

IMAGE* load_piece(const char* base, const char* suffix, const char* folder, int32_t flags) {
    const std::string name = std::string(base) + suffix;
    return image_cache().find_or_load(folder, name.c_str(), flags);
}

// A missing piece measures 0, so the layout code gives it no room and needs no null checks.
int32_t width_of(const IMAGE* image) { return image != nullptr ? image->get_width() : 0; }
int32_t height_of(const IMAGE* image) { return image != nullptr ? image->get_height() : 0; }

// Shrinks two ends proportionally when they do not fit into the size.
void fit_ends(int32_t size, int32_t& first, int32_t& second) {
    if (size >= first + second) return;
    const int32_t sum = first + second;
    // Avoids a division by zero when the size is negative and both ends are empty.
    if (sum <= 0) {
        first = second = 0;
        return;
    }
    // Ends of 12 and 8 in a size of 10 become 10 * 12 / 20 = 6 and 10 * 8 / 20 = 4. Both round
    // down, so together they never exceed the size; ends of 3 and 3 in 5 become 2 and 2, which
    // leaves 1 for the middle.
    const int32_t a = size * first / sum;
    const int32_t b = size * second / sum;
    first = a;
    second = b;
}

bool opaque(const IMAGE* image, int32_t x, int32_t y) {
    if (image == nullptr || !image->has_pixels() || x < 0 || y < 0 || x >= image->get_width() ||
        y >= image->get_height())
        return false;
    // The top byte is the alpha value; a pixel that is only faintly visible already counts as
    // opaque.
    return (image->row(y)[x] >> 24) != 0;
}

}  // namespace

void WM_IMAGE_SET::release() {
    IMAGE** all = pieces();
    for (int32_t i = 0; i < PIECE_COUNT; ++i) {
        if (all[i] != nullptr) image_cache().release(all[i]);
        all[i] = nullptr;
    }
    // The composite shows the pieces just released. Deleting it forces the next draw to render
    // anew.
    delete composite_;
    composite_ = nullptr;
}

bool WM_IMAGE_SET::load(const char* base, const char* folder, int32_t flags) {
    release();
    if (base == nullptr) return false;
    // Overlays go with any shape and have no influence on the result.
    centre_overlay = load_piece(base, "_colay", folder, flags);
    stretched_overlay = load_piece(base, "_solay", folder, flags);
    tiled_overlay = load_piece(base, "_tolay", folder, flags);
    // The first piece found settles the shape: "_top_left" a frame, "_left" a horizontal strip,
    // "_top" a vertical one, and the bare base name a plain image. Later shapes are not tried even
    // if the chosen one turns out incomplete; the pieces found then stay in the set and false is
    // returned.
    top_left = load_piece(base, "_top_left", folder, flags);
    if (top_left != nullptr) {
        top_mid = load_piece(base, "_top_mid", folder, flags);
        top_right = load_piece(base, "_top_right", folder, flags);
        mid_left = load_piece(base, "_mid_left", folder, flags);
        mid_mid = load_piece(base, "_mid_mid", folder, flags);
        mid_right = load_piece(base, "_mid_right", folder, flags);
        bottom_left = load_piece(base, "_bottom_left", folder, flags);
        bottom_mid = load_piece(base, "_bottom_mid", folder, flags);
        bottom_right = load_piece(base, "_bottom_right", folder, flags);
        return is_frame();
    }
    mid_left = load_piece(base, "_left", folder, flags);
    if (mid_left != nullptr) {
        mid_mid = load_piece(base, "_mid", folder, flags);
        mid_right = load_piece(base, "_right", folder, flags);
        return mid_mid != nullptr && mid_right != nullptr;
    }
    top_mid = load_piece(base, "_top", folder, flags);
    if (top_mid != nullptr) {
        mid_mid = load_piece(base, "_mid", folder, flags);
        bottom_mid = load_piece(base, "_bottom", folder, flags);
        return mid_mid != nullptr && bottom_mid != nullptr;
    }
    mid_mid = load_piece(base, "", folder, flags);
    return mid_mid != nullptr;
}

void WM_IMAGE_SET::share_from(const WM_IMAGE_SET& other) {
    // Releasing first would empty the very set that is to be copied.
    if (&other == this) return;
    release();
    IMAGE** mine = pieces();
    IMAGE* const* theirs = &other.mid_left;
    for (int32_t i = 0; i < PIECE_COUNT; ++i) {
        mine[i] = theirs[i];
        // The extra reference also keeps the sets independent: when one of them needs another
        // size, get_scaled sees more than one user and does not scale the shared image.
        if (mine[i] != nullptr) image_cache().add_reference(mine[i]);
    }
}

// Adds the pieces' current heights, which an earlier draw may have changed. For a horizontal strip
// or a plain image this is the height of mid_mid alone.
int16_t WM_IMAGE_SET::get_strip_height() const {
    return static_cast<int16_t>(height_of(top_mid) + height_of(mid_mid) + height_of(bottom_mid));
}

bool WM_IMAGE_SET::is_frame() const {
    return top_left != nullptr && top_mid != nullptr && top_right != nullptr && mid_left != nullptr &&
           mid_mid != nullptr && mid_right != nullptr && bottom_left != nullptr && bottom_mid != nullptr &&
           bottom_right != nullptr;
}

// A frame contains the pieces of both strips, so it has to be ruled out first. If both strips are
// complete without a frame, the set counts as horizontal.
bool WM_IMAGE_SET::is_horizontal_strip() const {
    return !is_frame() && mid_left != nullptr && mid_mid != nullptr && mid_right != nullptr;
}

bool WM_IMAGE_SET::is_vertical_strip() const {
    return !is_frame() && !is_horizontal_strip() && top_mid != nullptr && mid_mid != nullptr &&
           bottom_mid != nullptr;
}

// Expects composite_ to exist with size w by h and to be cleared, as draw prepares it. The ends
// keep their size if they fit and the middle parts are tiled between them.
void WM_IMAGE_SET::render(int32_t w, int32_t h, bool stretch) {
    IMAGE& out = *composite_;
    IMAGE_CACHE& cache = image_cache();
    auto put = [&out](const IMAGE* piece, int32_t x, int32_t y, int32_t pw, int32_t ph) {
        if (piece != nullptr && pw > 0 && ph > 0)
            out.copy_rect_from(*piece, x, y, 0, 0, pw, ph, IMAGE_COPY_REPLACE);
    };
    if (is_frame()) {
        int32_t lw = width_of(mid_left), rw = width_of(mid_right);
        fit_ends(w, lw, rw);
        const int32_t cw = w - lw - rw;
        int32_t th = height_of(top_mid), bh = height_of(bottom_mid);
        fit_ends(h, th, bh);
        const int32_t ch = h - th - bh;
        // An end shrunk to 0 is neither scaled nor drawn, so its slots keep their images.
        if (lw != 0) {
            cache.get_scaled(top_left, lw, height_of(top_left));
            cache.get_scaled(mid_left, lw, height_of(mid_left));
            cache.get_scaled(bottom_left, lw, height_of(bottom_left));
        }
        if (rw != 0) {
            cache.get_scaled(top_right, rw, height_of(top_right));
            cache.get_scaled(mid_right, rw, height_of(mid_right));
            cache.get_scaled(bottom_right, rw, height_of(bottom_right));
        }
        // The corners already have their final width from the steps above and now get their
        // height, which makes top_left exactly lw by th.
        if (th != 0) {
            cache.get_scaled(top_left, width_of(top_left), th);
            cache.get_scaled(top_mid, width_of(top_mid), th);
            cache.get_scaled(top_right, width_of(top_right), th);
        }
        if (bh != 0) {
            cache.get_scaled(bottom_left, width_of(bottom_left), bh);
            cache.get_scaled(bottom_mid, width_of(bottom_mid), bh);
            cache.get_scaled(bottom_right, width_of(bottom_right), bh);
        }
        if (lw != 0) {
            if (th != 0) put(top_left, 0, 0, width_of(top_left), height_of(top_left));
            if (bh != 0) put(bottom_left, 0, h - bh, width_of(bottom_left), height_of(bottom_left));
        }
        if (rw != 0) {
            if (th != 0) put(top_right, w - rw, 0, width_of(top_right), height_of(top_right));
            if (bh != 0) put(bottom_right, w - rw, h - bh, width_of(bottom_right), height_of(bottom_right));
        }
        if (cw != 0 && ch != 0) {
            const IMAGE_RECT clip = out.get_clip_rect();
            // The clip rectangle includes its last pixel, hence the -1. Tiles are put whole and
            // cut here: with lw 4, cw 10 and a tile width of 6 the clip spans 4 to 13, and the
            // second tile at 10 loses its last two columns.
            out.intersect_clip_rect(lw, th, lw + cw - 1, th + ch - 1);
            const int32_t tw = width_of(mid_mid), tile_h = height_of(mid_mid);
            if (tw > 0 && tile_h > 0)
                for (int32_t ty = th; ty < th + ch; ty += tile_h)
                    for (int32_t tx = lw; tx < lw + cw; tx += tw) put(mid_mid, tx, ty, tw, tile_h);
            // The edges drawn next lie outside the centre and would be cut away if the clip
            // stayed.
            out.restore_clip_rect(clip);
        }
        // Top and bottom edges advance together by the width of top_mid. The last piece is
        // shortened to the room left, so that it does not run over the right corners.
        if (cw != 0 && width_of(top_mid) > 0) {
            for (int32_t x = lw; x < lw + cw; x += width_of(top_mid)) {
                put(top_mid, x, 0, std::min(width_of(top_mid), lw + cw - x), height_of(top_mid));
                put(bottom_mid, x, h - bh, std::min(width_of(bottom_mid), lw + cw - x),
                    height_of(bottom_mid));
            }
        }
        if (ch != 0 && height_of(mid_left) > 0) {
            for (int32_t y = th; y < th + ch; y += height_of(mid_left)) {
                put(mid_left, 0, y, width_of(mid_left), std::min(height_of(mid_left), th + ch - y));
                put(mid_right, w - rw, y, width_of(mid_right), std::min(height_of(mid_right), th + ch - y));
            }
        }
        return;
    }
    if (is_horizontal_strip()) {
        int32_t lw = width_of(mid_left), rw = width_of(mid_right);
        fit_ends(w, lw, rw);
        const int32_t cw = w - lw - rw;
        if (lw != 0) cache.get_scaled(mid_left, lw, h);
        if (rw != 0) cache.get_scaled(mid_right, rw, h);
        // The middle takes the full height but keeps its width, because it is repeated across, not
        // stretched.
        cache.get_scaled(mid_mid, width_of(mid_mid), h);
        if (lw != 0) put(mid_left, 0, 0, lw, h);
        if (rw != 0) put(mid_right, w - rw, 0, rw, h);
        if (cw != 0 && width_of(mid_mid) > 0)
            for (int32_t x = lw; x < lw + cw; x += width_of(mid_mid))
                put(mid_mid, x, 0, std::min(width_of(mid_mid), lw + cw - x), h);
        return;
    }
    // The horizontal case with the axes exchanged: the pieces take the full width and the middle
    // is repeated downwards.
    if (is_vertical_strip()) {
        int32_t th = height_of(top_mid), bh = height_of(bottom_mid);
        fit_ends(h, th, bh);
        const int32_t ch = h - th - bh;
        if (th != 0) cache.get_scaled(top_mid, w, th);
        if (bh != 0) cache.get_scaled(bottom_mid, w, bh);
        cache.get_scaled(mid_mid, w, height_of(mid_mid));
        if (th != 0) put(top_mid, 0, 0, w, th);
        if (bh != 0) put(bottom_mid, 0, h - bh, w, bh);
        if (ch != 0 && height_of(mid_mid) > 0)
            for (int32_t y = th; y < th + ch; y += height_of(mid_mid))
                put(mid_mid, 0, y, w, std::min(height_of(mid_mid), th + ch - y));
        return;
    }
    if (mid_mid == nullptr) return;
    if (stretch) cache.get_scaled(mid_mid, w, h);
    // Centres the image: a width of 8 in 20 starts at 6. After stretching both offsets are 0, and
    // an image larger than the rectangle gets negative ones.
    put(mid_mid, (w - width_of(mid_mid)) / 2, (h - height_of(mid_mid)) / 2, width_of(mid_mid),
        height_of(mid_mid));
}

// Each overlay is laid over the result of those before it, in the order centre, stretched, tiled,
// so exchanging the blocks changes the picture.
void WM_IMAGE_SET::render_overlays(int32_t w, int32_t h) {
    IMAGE& out = *composite_;
    if (centre_overlay != nullptr) {
        out.copy_rect_from(*centre_overlay, (w - centre_overlay->get_width()) / 2,
                           (h - centre_overlay->get_height()) / 2, 0, 0, centre_overlay->get_width(),
                           centre_overlay->get_height(), IMAGE_COPY_BLEND);
    }
    if (stretched_overlay != nullptr) {
        // Works on a copy, which leaves the shared overlay at its own size and keeps the stretched
        // sizes out of the cache.
        scratch_.copy_from(*stretched_overlay);
        scratch_.scale(w, h, fast_image_scaling == 0);
        scratch_.copy_rect_from(out, 0, 0, 0, 0, w, h, IMAGE_COPY_ALPHA_SCALE);
        out.copy_rect_from(scratch_, 0, 0, 0, 0, w, h, IMAGE_COPY_BLEND);
    }
    // The size checks also keep the tiling loops finite, as these step by the overlay's width and
    // height.
    if (tiled_overlay != nullptr && tiled_overlay->get_width() > 0 && tiled_overlay->get_height() > 0) {
        if (scratch_.get_width() != w || scratch_.get_height() != h) scratch_.set_size(w, h);
        scratch_.reset_clip_rect();
        // The scratch image may still hold the stretched overlay or the picture of an earlier
        // draw, which would otherwise show through the blending.
        scratch_.clear(0);
        scratch_.copy_rect_from(out, 0, 0, 0, 0, w, h, IMAGE_COPY_BLEND);
        for (int32_t y = 0; y < h; y += tiled_overlay->get_height())
            for (int32_t x = 0; x < w; x += tiled_overlay->get_width())
                scratch_.copy_rect_from(*tiled_overlay, x, y, 0, 0, tiled_overlay->get_width(),
                                        tiled_overlay->get_height(), IMAGE_COPY_BLEND);
        scratch_.copy_rect_from(out, 0, 0, 0, 0, w, h, IMAGE_COPY_ALPHA_SCALE);
        out.copy_rect_from(scratch_, 0, 0, 0, 0, w, h, IMAGE_COPY_BLEND);
    }
}

void WM_IMAGE_SET::draw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool stretch, IMAGE* target,
                        int32_t mode) {
    // Both corners belong to the rectangle: x1 = 10 and x2 = 19 give a width of 10.
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    if (w <= 0 || h <= 0 || (mid_mid == nullptr && !is_frame())) return;
    IMAGE& into = target != nullptr ? *target : screen_image;
    // Rendering happens only for a new size; otherwise the finished composite is just copied,
    // whatever the position, target or mode. Code that exchanges pieces must drop the composite,
    // as release does, or the old picture stays.
    if (composite_ == nullptr || composite_->get_width() != w || composite_->get_height() != h) {
        if (composite_ == nullptr) composite_ = new IMAGE();
        composite_->set_size(w, h);
        composite_->reset_clip_rect();
        // The pieces need not cover the whole area, for example a small plain image in a large
        // rectangle; what they leave out stays transparent.
        composite_->clear(0);
        render(w, h, stretch);
        render_overlays(w, h);
    }
    into.copy_rect_from(*composite_, x1, y1, 0, 0, w, h, mode);
}

// Takes a point relative to the picture's upper left corner and the size it is shown at. It looks
// at the pieces as they now are and leaves the overlays out.
bool WM_IMAGE_SET::is_opaque_at(int32_t x, int32_t y, int32_t width, int32_t height) const {
    // The column inside the right piece: for x = 95, a width of 100 and a right piece 10 wide this
    // is 95 + 10 - 100 = 5.
    const int32_t xr = x + width_of(mid_right) - width;
    if (is_frame()) {
        const int32_t yb = y + height_of(bottom_mid) - height;
        const int32_t column = x < width_of(mid_left) ? 0 : x >= width - width_of(mid_right) ? 2 : 1;
        const int32_t row = y < height_of(top_mid) ? 0 : y >= height - height_of(bottom_mid) ? 2 : 1;
        // Numbers the nine fields row by row, so the right column of the top row is 0 * 3 + 2 = 2.
        // Along a repeated direction only the tile's first row or column is tested, and the centre
        // is judged by its first pixel.
        switch (row * 3 + column) {
            case 0:
                return opaque(top_left, x, y);
            case 1:
                return opaque(top_mid, 0, y);
            case 2:
                return opaque(top_right, xr, y);
            case 3:
                return opaque(mid_left, x, 0);
            case 4:
                return opaque(mid_mid, 0, 0);
            case 5:
                return opaque(mid_right, xr, 0);
            case 6:
                return opaque(bottom_left, x, yb);
            case 7:
                return opaque(bottom_mid, 0, yb);
            default:
                return opaque(bottom_right, xr, yb);
        }
    }
    if (is_horizontal_strip()) {
        if (x < width_of(mid_left)) return opaque(mid_left, x, y);
        if (x >= width - width_of(mid_right)) return opaque(mid_right, xr, y);
        return opaque(mid_mid, 0, y);
    }
    if (is_vertical_strip()) {
        if (y < height_of(top_mid)) return opaque(top_mid, x, y);
        if (y >= height - height_of(bottom_mid))
            return opaque(bottom_mid, x, y + height_of(bottom_mid) - height);
        return opaque(mid_mid, x, 0);
    }
    if (mid_mid == nullptr) return false;
    // Uses the same centring as render. A point beside the image falls outside its bounds, for
    // which opaque answers false.
    return opaque(mid_mid, x - (width - width_of(mid_mid)) / 2, y - (height - height_of(mid_mid)) / 2);
}
