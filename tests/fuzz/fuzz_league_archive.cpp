// Fuzz target: a downloaded league archive. The input is inflated as a download (gzip, xz, LZMA or a plain
// TAR, under a small limit), and the TAR (the inflated one, else the input itself) is listed with the
// league's rules and unpacked. The check and the unpacking are one reader: the target aborts when they
// disagree on whether the archive is taken, or when the files written are not exactly the members the
// listing took, byte for byte (the last of two members of one name wins).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fuzz_outside_files.h"
#include "online/league_download.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t FUZZ_INFLATION_LIMIT = int64_t{4} << 20;

void check_against_unpacking(const std::string& tar_path, const std::string& tar_bytes) {
    std::string error;
    std::vector<TAR_MEMBER> accepted;
    const int32_t files = check_league_archive(tar_path, error, &accepted);

    const fs::path staging = fs::path(fuzz_support::scratch_folder()) / "staging";
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    fs::create_directories(staging, ignored);
    FOLDER target;
    FOLDER archive_folder;
    if (!target.set_absolute_path(staging.c_str()) ||
        !archive_folder.set_absolute_path(fs::path(tar_path).parent_path().c_str()))
        std::abort();
    TAR_FILE tar;
    set_league_archive_rules(tar);
    if (!tar.open_for_reading(fs::path(tar_path).filename().c_str(), archive_folder)) std::abort();
    const bool unpacked = tar.unpack_all(target) && tar.get_error_text().empty();
    tar.close();
    if ((files >= 0) != unpacked) std::abort();
    if (!unpacked) return;

    std::map<std::string, std::string> expected;
    for (const TAR_MEMBER& member : accepted) {
        if (member.is_folder()) continue;
        const auto from = static_cast<size_t>(member.header_offset + TAR_BLOCK_SIZE);
        if (from + static_cast<size_t>(member.size) > tar_bytes.size()) std::abort();
        expected[member.name] = tar_bytes.substr(from, static_cast<size_t>(member.size));
    }
    std::map<std::string, std::string> written;
    for (auto walk = fs::recursive_directory_iterator(staging); walk != fs::recursive_directory_iterator(); ++walk) {
        if (!walk->is_regular_file()) continue;
        written[fs::relative(walk->path(), staging).string()] = fuzz_support::read_whole_file(walk->path().string());
    }
    if (written != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz_support::scratch_folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string download = folder + "/league.tar.gz";
    const std::string plain = folder + "/league.tar";
    fuzz_support::write_whole_file(download, input);
    std::string error;
    if (inflate_league_archive(download, plain, error, FUZZ_INFLATION_LIMIT)) {
        check_against_unpacking(plain, fuzz_support::read_whole_file(plain));
    } else {
        // The input itself read as a TAR, whatever its first bytes.
        fuzz_support::write_whole_file(plain, input);
        check_against_unpacking(plain, input);
    }
    return 0;
}
