// TAR_FILE: ustar archives, and gzip_file / gunzip_file.
#include "zirk/tar_file.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include <unistd.h>

#include "zirk/platform_clock.h"
#include "zirk/text_file.h"

namespace {

// Data is copied through a buffer of this many bytes (a multiple of the block size).
constexpr int32_t TAR_COPY_SIZE = 64 * 1024;
// The largest size the 11 octal digits of the size field hold.
constexpr int64_t TAR_MAX_MEMBER_SIZE = 077777777777LL;
constexpr int32_t TAR_SIZE_OFFSET = 124;
constexpr int32_t TAR_MTIME_OFFSET = 136;
constexpr int32_t TAR_CHKSUM_OFFSET = 148;
constexpr int32_t TAR_TYPEFLAG_OFFSET = 156;
constexpr int32_t TAR_MAGIC_OFFSET = 257;
constexpr int32_t TAR_VERSION_OFFSET = 263;
constexpr int32_t TAR_PREFIX_OFFSET = 345;
constexpr int32_t TAR_PREFIX_SIZE = 155;
// Blocks of the gzip copies.
constexpr int32_t GZIP_WRITE_BLOCK = 4096;
constexpr int32_t GUNZIP_READ_BLOCK = 4095;

int64_t padded_size(int64_t size) { return (size + TAR_BLOCK_SIZE - 1) / TAR_BLOCK_SIZE * TAR_BLOCK_SIZE; }

bool all_zero(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// Writes value in octal with leading zeros so that its digits fill width bytes from at.
void put_octal(uint8_t* header, int32_t at, int32_t width, uint64_t value) {
    for (int32_t i = width - 1; i >= 0; --i) {
        header[at + i] = static_cast<uint8_t>('0' + (value & 7));
        value >>= 3;
    }
}

void put_text(uint8_t* header, int32_t at, const char* text) {
    std::memcpy(header + at, text, std::strlen(text));
}

// The checksum as the writer computes it: the bytes as unsigned values, the field as eight blanks.
uint32_t header_sum(const uint8_t* header) {
    uint32_t sum = 0;
    for (int32_t i = 0; i < TAR_BLOCK_SIZE; ++i)
        sum += (i >= TAR_CHKSUM_OFFSET && i < TAR_CHKSUM_OFFSET + 8) ? ' ' : header[i];
    return sum;
}

// The same with the bytes taken as signed values, as some old writers summed them.
int32_t header_signed_sum(const uint8_t* header) {
    int32_t sum = 0;
    for (int32_t i = 0; i < TAR_BLOCK_SIZE; ++i)
        sum += (i >= TAR_CHKSUM_OFFSET && i < TAR_CHKSUM_OFFSET + 8) ? ' ' : static_cast<int8_t>(header[i]);
    return sum;
}

// The header's checksum field matches its bytes and the magic says "ustar".
bool header_is_valid(const uint8_t* header) {
    if (std::memcmp(header + TAR_MAGIC_OFFSET, "ustar", 5) != 0) return false;
    int32_t i = TAR_CHKSUM_OFFSET;
    const int32_t end = TAR_CHKSUM_OFFSET + 8;
    while (i < end && header[i] == ' ') ++i;
    int64_t stored = 0;
    int32_t digits = 0;
    for (; i < end && header[i] >= '0' && header[i] <= '7'; ++i, ++digits) stored = stored * 8 + (header[i] - '0');
    if (digits == 0 || (i < end && header[i] != 0 && header[i] != ' ')) return false;
    return stored == header_sum(header) || stored == header_signed_sum(header);
}

// The member name lies outside the target folder: "..", an absolute path or a drive.
bool name_leaves_target(const std::string& name) {
    if (name.empty() || name[0] == '/') return true;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return true;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

TAR_FILE::TAR_FILE() = default;

TAR_FILE::~TAR_FILE() = default;

void TAR_FILE::report(const std::string& text) {
    if (!error_text_.empty()) error_text_ += "\n";
    error_text_ += text;
}

// --- Writing ---------------------------------------------------------------------------------------

bool TAR_FILE::open_for_writing(const char* name, const FOLDER& folder) {
    if (archive_ != nullptr || name == nullptr || *name == 0) return false;
    archive_name_ = name;
    archive_folder_ = folder;
    archive_ = folder.open_file(name, "wb");
    if (archive_ == nullptr && folder.file_exists(name)) {
        folder.delete_file(name);
        archive_ = folder.open_file(name, "wb");
    }
    writing_ = 1;
    write_failed_ = 0;
    return archive_ != nullptr;
}

bool TAR_FILE::add_file(const char* prefix, const char* file_name, const FOLDER& file_folder) {
    if (archive_ == nullptr || writing_ == 0 || file_name == nullptr || *file_name == 0) return false;
    std::string member = prefix != nullptr && *prefix != 0 ? std::string(prefix) + "/" + file_name : file_name;
    if (member.size() > static_cast<size_t>(TAR_NAME_SIZE)) return false;  // would be cut
    FILE* in = file_folder.open_file(file_name, "rb");
    if (in == nullptr) return false;
    int64_t size = -1;
    if (fseeko(in, 0, SEEK_END) == 0) size = ftello(in);
    if (size < 0 || size > TAR_MAX_MEMBER_SIZE || fseeko(in, 0, SEEK_SET) != 0) {
        std::fclose(in);
        return false;
    }
    FOLDER_SEARCH_RESULT info;
    const int64_t mtime = file_folder.get_file_info(file_name, info) && info.time > 0 ? info.time : 0;

    std::memset(header_, 0, sizeof header_);
    std::memcpy(header_, member.data(), member.size());
    put_text(header_, 100, "000644 ");
    put_text(header_, 108, "000000 ");
    put_text(header_, 116, "000000 ");
    put_octal(header_, TAR_SIZE_OFFSET, 11, static_cast<uint64_t>(size));
    header_[TAR_SIZE_OFFSET + 11] = ' ';
    put_octal(header_, TAR_MTIME_OFFSET, 11, static_cast<uint64_t>(mtime));
    header_[TAR_MTIME_OFFSET + 11] = ' ';
    std::memset(header_ + TAR_CHKSUM_OFFSET, ' ', 8);
    header_[TAR_TYPEFLAG_OFFSET] = '0';
    put_text(header_, TAR_MAGIC_OFFSET, "ustar");
    put_text(header_, TAR_VERSION_OFFSET, "00");
    put_octal(header_, TAR_CHKSUM_OFFSET, 6, header_sum(header_));
    header_[TAR_CHKSUM_OFFSET + 6] = 0;
    header_[TAR_CHKSUM_OFFSET + 7] = ' ';

    bool ok = fseeko(archive_, 0, SEEK_END) == 0 && std::fwrite(header_, 1, TAR_BLOCK_SIZE, archive_) == TAR_BLOCK_SIZE;
    std::vector<uint8_t> buffer(TAR_COPY_SIZE);
    int64_t remaining = size;
    bool complete = true;
    while (ok && remaining > 0) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(remaining, TAR_COPY_SIZE));
        const size_t got = std::fread(buffer.data(), 1, want, in);
        if (got < want) {
            // The file shrank while it was read: zeros keep the member the size its header gives.
            std::memset(buffer.data() + got, 0, want - got);
            complete = false;
        }
        ok = std::fwrite(buffer.data(), 1, want, archive_) == want;
        remaining -= static_cast<int64_t>(want);
    }
    const int64_t padding = padded_size(size) - size;
    if (ok && padding > 0) {
        std::memset(buffer.data(), 0, static_cast<size_t>(padding));
        ok = std::fwrite(buffer.data(), 1, static_cast<size_t>(padding), archive_) == static_cast<size_t>(padding);
    }
    std::fclose(in);
    if (!ok) write_failed_ = 1;
    return ok && complete;
}

bool TAR_FILE::write_end() {
    if (archive_ == nullptr || writing_ == 0) return true;
    uint8_t zeros[2 * TAR_BLOCK_SIZE] = {};
    const bool ok = fseeko(archive_, 0, SEEK_END) == 0 && std::fwrite(zeros, 1, sizeof zeros, archive_) == sizeof zeros;
    if (!ok) write_failed_ = 1;
    return ok;
}

bool TAR_FILE::close() {
    if (archive_ == nullptr) return true;
    const bool closed = std::fclose(archive_) == 0;
    archive_ = nullptr;
    const bool ok = closed && write_failed_ == 0;
    writing_ = 0;
    write_failed_ = 0;
    return ok;
}

// --- Reading ---------------------------------------------------------------------------------------

bool TAR_FILE::open_for_reading(const char* name, const FOLDER& folder) {
    if (archive_ != nullptr || name == nullptr || *name == 0) return false;
    archive_name_ = name;
    archive_folder_ = folder;
    archive_ = folder.open_file(name, "rb");
    writing_ = 0;
    write_failed_ = 0;
    return archive_ != nullptr;
}

void TAR_FILE::set_uninstall_recording(TEXT_FILE* script, const char* line_prefix, const char* line_suffix) {
    uninstall_script_ = script;
    uninstall_recording_ = script != nullptr ? 1 : 0;
    line_prefix_ = line_prefix != nullptr ? line_prefix : "";
    line_suffix_ = line_suffix != nullptr ? line_suffix : "";
}

void TAR_FILE::set_progress_callback(PROGRESS_CALLBACK callback, int32_t step, uint32_t interval) {
    callback_ = callback;
    callback_step_ = step > 0 ? step : 1;
    callback_interval_ = interval;
    last_call_time_ = get_tick_count();
}

bool TAR_FILE::read_header() {
    if (archive_ == nullptr || writing_ != 0) return false;
    header_offset_ = ftello(archive_);
    const size_t got = std::fread(header_, 1, TAR_BLOCK_SIZE, archive_);
    if (got == 0) return false;  // the end of the file ends an archive without its zero blocks
    if (got < static_cast<size_t>(TAR_BLOCK_SIZE)) {
        report("TAR_FILE::read_header - the archive ends inside a header at byte " + std::to_string(header_offset_));
        return false;
    }
    if (all_zero(header_, TAR_BLOCK_SIZE)) return false;
    if (!header_is_valid(header_)) {
        report("TAR_FILE::read_header - damaged header (checksum or magic) at byte " + std::to_string(header_offset_));
        return false;
    }
    const char* name = reinterpret_cast<const char*>(header_);
    member_name_.assign(name, strnlen(name, TAR_NAME_SIZE));
    const char* prefix = reinterpret_cast<const char*>(header_ + TAR_PREFIX_OFFSET);
    const size_t prefix_length = strnlen(prefix, TAR_PREFIX_SIZE);
    if (prefix_length > 0) member_name_ = std::string(prefix, prefix_length) + "/" + member_name_;
    std::replace(member_name_.begin(), member_name_.end(), '\\', '/');
    member_size_ = 0;
    for (int32_t i = TAR_SIZE_OFFSET; i < TAR_SIZE_OFFSET + 11; ++i) {
        const uint8_t c = header_[i];
        member_size_ = member_size_ * 8 + (c >= '0' && c <= '7' ? c - '0' : 0);
    }
    return true;
}

bool TAR_FILE::skip_member_data() {
    const int64_t data_end = header_offset_ + TAR_BLOCK_SIZE + padded_size(member_size_);
    if (fseeko(archive_, 0, SEEK_END) != 0) return false;
    const int64_t length = ftello(archive_);
    if (length < data_end) return false;
    return fseeko(archive_, data_end, SEEK_SET) == 0;
}

void TAR_FILE::record_folders(const FOLDER& folder, const FOLDER& target) {
    if (folder_list_ == nullptr) return;
    std::string path = folder.get_path();
    const size_t target_length = std::strlen(target.get_path());
    while (path.size() > target_length) {
        if (std::find(folder_list_->begin(), folder_list_->end(), path) != folder_list_->end()) break;
        folder_list_->push_back(path);
        const size_t cut = path.rfind('/');
        if (cut == std::string::npos || cut == 0) break;
        path.resize(cut);
    }
}

int32_t TAR_FILE::unpack_file(const FOLDER& target) {
    if (archive_ == nullptr || writing_ != 0) return TAR_MEMBER_ERROR;
    const std::string& name = member_name_;
    const std::string cut_text = "TAR_FILE::unpack_file - the archive ends inside member " + name;
    if (name_leaves_target(name)) {
        report("TAR_FILE::unpack_file - refused member outside the target folder: " + name);
        if (!skip_member_data()) {
            report(cut_text);
            return TAR_MEMBER_ERROR;
        }
        return TAR_MEMBER_SKIPPED;
    }
    const size_t slash = name.rfind('/');
    const std::string folder_part = slash == std::string::npos ? std::string() : name.substr(0, slash);
    const std::string file_part = slash == std::string::npos ? name : name.substr(slash + 1);

    // Members of one folder usually follow each other: the folder reached last is taken again.
    if (folder_cache_valid_ != 0 && folder_part == cached_folder_part_ &&
        std::strcmp(cached_target_.get_path(), target.get_path()) == 0) {
        return write_member(target, cached_folder_, file_part);
    }
    FOLDER folder(target);
    size_t start = 0;
    while (start < folder_part.size()) {
        size_t end = folder_part.find('/', start);
        if (end == std::string::npos) end = folder_part.size();
        const std::string component = folder_part.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".") continue;
        if (!folder.enter_folder(component.c_str(), true)) {
            // The member cannot be written; its data is passed over so the next header is found.
            if (!skip_member_data()) {
                report(cut_text);
                return TAR_MEMBER_ERROR;
            }
            return TAR_MEMBER_SKIPPED;
        }
    }
    cached_folder_part_ = folder_part;
    cached_folder_ = folder;
    cached_target_ = target;
    folder_cache_valid_ = 1;
    return write_member(target, folder, file_part);
}

int32_t TAR_FILE::write_member(const FOLDER& target, const FOLDER& folder, const std::string& file_part) {
    const std::string cut_text = "TAR_FILE::unpack_file - the archive ends inside member " + member_name_;
    if (file_part.empty()) {
        if (!skip_member_data()) {
            report(cut_text);
            return TAR_MEMBER_ERROR;
        }
        return TAR_MEMBER_FOLDER;
    }

    FILE* out = folder.open_file(file_part.c_str(), "wb");
    if (out == nullptr) {
        folder.make_file_writable(file_part.c_str());
        out = folder.open_file(file_part.c_str(), "wb");
    }
    if (out == nullptr) {
        report("TAR_FILE::unpack_file - cannot open target file " + file_part);
        return TAR_MEMBER_ERROR;
    }

    int32_t result = TAR_MEMBER_FILE;
    bool cut = false;
    bool write_failed = false;
    if (member_size_ == 0) {
        const int64_t next = ftello(archive_);
        uint8_t block[TAR_BLOCK_SIZE];
        const size_t got = std::fread(block, 1, TAR_BLOCK_SIZE, archive_);
        if (got == static_cast<size_t>(TAR_BLOCK_SIZE) && all_zero(block, TAR_BLOCK_SIZE)) {
            result = TAR_MEMBER_SKIPPED;  // the end of the archive follows: written, not counted
        } else {
            fseeko(archive_, next, SEEK_SET);  // that block is the next header
            result = TAR_MEMBER_EMPTY;
        }
    } else {
        std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(padded_size(member_size_), TAR_COPY_SIZE)));
        int64_t remaining = member_size_;
        while (remaining > 0) {
            const size_t want = static_cast<size_t>(std::min<int64_t>(padded_size(remaining), TAR_COPY_SIZE));
            const size_t got = std::fread(buffer.data(), 1, want, archive_);
            const size_t data = static_cast<size_t>(std::min<int64_t>(remaining, static_cast<int64_t>(got)));
            if (data > 0 && !write_failed && std::fwrite(buffer.data(), 1, data, out) != data) write_failed = true;
            remaining -= static_cast<int64_t>(data);
            if (got < want) {
                // Only the padding of the last block may be missing at the end of the file.
                cut = remaining > 0;
                break;
            }
        }
    }
    if (std::fclose(out) != 0) write_failed = true;
    if (cut || write_failed) {
        folder.delete_file(file_part.c_str());  // a partial file is never left as if it were whole
        report(cut ? cut_text : "TAR_FILE::unpack_file - cannot write target file " + file_part);
        return TAR_MEMBER_ERROR;
    }

    if (uninstall_recording_ != 0 && uninstall_script_ != nullptr) {
        const std::string line = line_prefix_ + folder.get_file_path(file_part.c_str()) + line_suffix_ + "\n";
        uninstall_script_->write_text(line.c_str());
    }
    record_folders(folder, target);
    return result;
}

bool TAR_FILE::unpack_all(const FOLDER& target) {
    file_count_ = 0;
    error_text_.clear();
    folder_cache_valid_ = 0;
    if (archive_ == nullptr || writing_ != 0) return false;
    if (fseeko(archive_, 0, SEEK_SET) != 0) return false;
    while (read_header()) {
        const int32_t result = unpack_file(target);
        if (result == TAR_MEMBER_EMPTY || result == TAR_MEMBER_FILE) ++file_count_;
        if (callback_ != nullptr) {
            const uint32_t now = get_tick_count();
            if (file_count_ % callback_step_ == 0 ||
                (callback_interval_ > 0 && now - last_call_time_ > callback_interval_)) {
                callback_(file_count_);
                last_call_time_ = get_tick_count();
            }
        }
        if (result == TAR_MEMBER_ERROR) break;
    }
    return error_text_.empty();
}

// --- gzip ------------------------------------------------------------------------------------------

bool gzip_file(const char* name, const FOLDER& folder) {
    if (name == nullptr || *name == 0) return false;
    FILE* in = folder.open_file(name, "rb");
    if (in == nullptr) return false;
    const std::string target = std::string(name) + ".gz";
    FILE* out = folder.open_file(target.c_str(), "wb");
    gzFile gz = out != nullptr ? gzdopen(dup(fileno(out)), "wb") : nullptr;
    if (out != nullptr) std::fclose(out);
    if (gz == nullptr) {
        std::fclose(in);
        if (out != nullptr) folder.delete_file(target.c_str());
        return false;
    }
    bool ok = true;
    uint8_t block[GZIP_WRITE_BLOCK];
    size_t got = 0;
    while (ok && (got = std::fread(block, 1, sizeof block, in)) > 0)
        ok = gzwrite(gz, block, static_cast<unsigned>(got)) == static_cast<int>(got);
    if (std::ferror(in) != 0) ok = false;
    std::fclose(in);
    if (gzclose(gz) != Z_OK) ok = false;
    if (!ok) folder.delete_file(target.c_str());
    return ok;
}

bool gunzip_file(const char* target_name, const char* source_name, const FOLDER& folder) {
    if (target_name == nullptr || source_name == nullptr || *target_name == 0 || *source_name == 0) return false;
    if (std::strcmp(target_name, source_name) == 0 ||
        folder.get_os_path(target_name) == folder.get_os_path(source_name))
        return false;
    FILE* source = folder.open_file(source_name, "rb");
    if (source == nullptr) return false;
    gzFile gz = gzdopen(dup(fileno(source)), "rb");
    std::fclose(source);
    if (gz == nullptr) return false;
    FILE* out = folder.open_file(target_name, "wb");
    if (out == nullptr) {
        gzclose(gz);
        return false;
    }
    bool ok = true;
    uint8_t block[GUNZIP_READ_BLOCK];
    int got = 0;
    while ((got = gzread(gz, block, sizeof block)) > 0) {
        if (std::fwrite(block, 1, static_cast<size_t>(got), out) != static_cast<size_t>(got)) {
            ok = false;
            break;
        }
    }
    if (got < 0) ok = false;  // damaged or cut compressed data
    if (gzclose(gz) != Z_OK && ok) ok = false;
    if (std::fclose(out) != 0) ok = false;
    if (!ok) folder.delete_file(target_name);
    return ok;
}
