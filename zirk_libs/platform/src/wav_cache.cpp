// Decoded WAV files kept for later plays, looked up by the file's path.
#include "zirk/wav_cache.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// One decoded file. size and time are the file's facts when it was stored; find_cached_wav
// compares them to notice that the file has changed since.
struct WAV_CACHE_ENTRY {
    std::string path;  // as handed to the operating system
    int32_t size = 0;
    int32_t time = 0;
    int64_t bytes = 0;
    uint64_t last_use = 0;
    std::shared_ptr<const WAV_SAMPLES> samples;
};

// bytes is the sum of the entries' bytes, so whoever adds or removes an entry must adjust it too.
struct WAV_CACHE {
    std::vector<WAV_CACHE_ENTRY> entries;
    int64_t bytes = 0;
    uint64_t use_counter = 0;

    void remove(size_t index) {
        bytes -= entries[index].bytes;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Needs at least one entry. use_counter grows with every use, so no two entries share a
    // last_use.
    void remove_least_recently_used() {
        size_t oldest = 0;
        for (size_t i = 1; i < entries.size(); ++i) {
            if (entries[i].last_use < entries[oldest].last_use) oldest = i;
        }
        remove(oldest);
    }
};

WAV_CACHE& cache() {
    static WAV_CACHE instance;
    return instance;
}

int64_t sample_bytes(const WAV_SAMPLES& samples) {
    return static_cast<int64_t>(samples.samples.size() * sizeof(int16_t));
}

}  // namespace

std::shared_ptr<const WAV_SAMPLES> find_cached_wav(const FOLDER& folder, const char* name) {
    if (name == nullptr) return nullptr;
    WAV_CACHE& kept = cache();
    // Spares asking for the file's facts when nothing could match.
    if (kept.entries.empty()) return nullptr;
    FOLDER_SEARCH_RESULT facts;
    if (!folder.get_file_info(name, facts) || facts.is_folder) return nullptr;
    const std::string path = folder.get_os_path(name);
    for (size_t i = 0; i < kept.entries.size(); ++i) {
        WAV_CACHE_ENTRY& entry = kept.entries[i];
        if (entry.path != path) continue;
        if (entry.size != facts.size || entry.time != facts.time) {
            // The file was changed, so its old samples are dropped and the caller must decode it
            // again.
            kept.remove(i);
            return nullptr;
        }
        entry.last_use = ++kept.use_counter;
        // The samples are shared: a caller can go on using them after the entry has been removed.
        return entry.samples;
    }
    return nullptr;
}

void keep_cached_wav(const FOLDER& folder, const char* name, std::shared_ptr<const WAV_SAMPLES> samples) {
    if (name == nullptr || samples == nullptr) return;
    const int64_t bytes = sample_bytes(*samples);
    // Refused before anything is evicted, since even an empty cache could not hold it.
    if (bytes > WAV_CACHE_MAX_BYTES) return;
    FOLDER_SEARCH_RESULT facts;
    if (!folder.get_file_info(name, facts) || facts.is_folder) return;

    WAV_CACHE& kept = cache();
    const std::string path = folder.get_os_path(name);
    for (size_t i = 0; i < kept.entries.size(); ++i) {
        if (kept.entries[i].path == path) {
            // The old entry of the same path goes first, so its bytes do not push out other files.
            kept.remove(i);
            break;
        }
    }
    // Evicts until both the count and the byte limit leave room. An empty cache ends the loop.
    while (!kept.entries.empty() && (static_cast<int32_t>(kept.entries.size()) >= WAV_CACHE_MAX_ENTRIES ||
                                     kept.bytes + bytes > WAV_CACHE_MAX_BYTES)) {
        kept.remove_least_recently_used();
    }
    WAV_CACHE_ENTRY entry;
    entry.path = path;
    entry.size = facts.size;
    entry.time = facts.time;
    entry.bytes = bytes;
    entry.last_use = ++kept.use_counter;
    entry.samples = std::move(samples);
    kept.bytes += bytes;
    kept.entries.push_back(std::move(entry));
}

// Samples still held by callers stay alive. use_counter runs on, which keeps later uses in order.
void clear_wav_cache() {
    WAV_CACHE& kept = cache();
    kept.entries.clear();
    kept.bytes = 0;
}
