// Decoded WAV files kept for later plays, looked up by the file's path.
//
// A sound effect is decoded on its first play and taken from here on the
// next ones, as long as the file's size and modification time are unchanged.
// The kept sounds are bounded (WAV_CACHE_MAX_ENTRIES files, WAV_CACHE_MAX_BYTES
// of samples); the least recently used go first. A sound still playing keeps
// its samples alive after it leaves the cache.
#pragma once

#include <cstdint>
#include <memory>

#include "zirk/folder.h"
#include "zirk/wav_file.h"

constexpr int32_t WAV_CACHE_MAX_ENTRIES = 64;
constexpr int64_t WAV_CACHE_MAX_BYTES = 64ll * 1024 * 1024;

// The decoded samples of the file, or null when it is not kept (or changed
// on disk since).
std::shared_ptr<const WAV_SAMPLES> find_cached_wav(const FOLDER& folder, const char* name);

// Keeps the decoded samples of the file; a sound larger than the whole cache
// is not kept.
void keep_cached_wav(const FOLDER& folder, const char* name, std::shared_ptr<const WAV_SAMPLES> samples);

// Forgets every kept sound.
void clear_wav_cache();
