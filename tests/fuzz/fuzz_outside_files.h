// Shared by the fuzz targets of the files that come from outside (archives, team and strategy files, the
// roster and statistics files, the historical database file, replays, face files and pictures): the file an
// input stands for, a scratch folder, and the files written into it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fuzz_support {

// The file an input stands for and the choice it makes. The first byte's low bit set: the rest of the input
// is the whole file. Otherwise the sound file, cut at the length the next two bytes give (65535: not cut),
// each following group of four bytes writing one byte (three bytes of offset, one of value). The first
// byte's other bits are the choice (which file of a target's set).
inline std::string file_from_input(const std::string& sound, const uint8_t* data, size_t size, uint8_t& choice) {
    choice = size > 0 ? static_cast<uint8_t>(data[0] >> 1) : 0;
    if (size > 0 && (data[0] & 1) != 0) return std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string file = sound;
    if (size >= 3) {
        const size_t cut = static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8;
        if (cut != 0xFFFF && cut < file.size()) file.resize(cut);
    }
    for (size_t at = 3; at + 4 <= size && !file.empty(); at += 4) {
        const size_t offset =
            (static_cast<size_t>(data[at]) | static_cast<size_t>(data[at + 1]) << 8 | static_cast<size_t>(data[at + 2]) << 16) %
            file.size();
        file[offset] = static_cast<char>(data[at + 3]);
    }
    return file;
}

// Removes the folder and everything in it when the process ends.
inline void remove_at_exit(const std::string& folder) {
    static std::vector<std::string> folders;
    static const bool registered = [] {
        std::atexit([] {
            std::error_code ignored;
            for (const std::string& path : folders) std::filesystem::remove_all(path, ignored);
        });
        return true;
    }();
    (void)registered;
    folders.push_back(folder);
}

// A fresh scratch folder under /tmp, made once per process and removed when it ends.
inline const std::string& scratch_folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/fenwold_fuzz_outside_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) std::abort();
        remove_at_exit(made);
        return std::string(made);
    }();
    return folder;
}

// Writes the bytes as the file; aborts when it cannot (the target would test nothing).
inline void write_whole_file(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) std::abort();
}

// The file's bytes ("" when it cannot be read).
inline std::string read_whole_file(const std::string& path) {
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

}  // namespace fuzz_support
