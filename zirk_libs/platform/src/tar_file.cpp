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
// Byte offsets inside a ustar header block. Neighbouring offsets give the field widths: size fills
// bytes 124 to 135, mtime 136 to 147 and the checksum 148 to 155.
constexpr int32_t TAR_SIZE_OFFSET = 124;
constexpr int32_t TAR_MTIME_OFFSET = 136;
constexpr int32_t TAR_CHKSUM_OFFSET = 148;
constexpr int32_t TAR_TYPEFLAG_OFFSET = 156;
constexpr int32_t TAR_MAGIC_OFFSET = 257;
constexpr int32_t TAR_VERSION_OFFSET = 263;
// The prefix field holds the leading folders of a name too long for the name field. It is read
// here but not written.
constexpr int32_t TAR_PREFIX_OFFSET = 345;
constexpr int32_t TAR_PREFIX_SIZE = 155;
// Blocks of the gzip copies.
constexpr int32_t GZIP_WRITE_BLOCK = 4096;
constexpr int32_t GUNZIP_READ_BLOCK = 4095;

// Rounds up to whole blocks: with 512-byte blocks, 0 stays 0, 1 and 512 give 512, and 513 gives
// 1024.
int64_t padded_size(int64_t size) { return (size + TAR_BLOCK_SIZE - 1) / TAR_BLOCK_SIZE * TAR_BLOCK_SIZE; }

bool all_zero(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// Writes value in octal with leading zeros so that its digits fill width bytes from at.
void put_octal(uint8_t* header, int32_t at, int32_t width, uint64_t value) {
    // Digits are produced from the right. The value 420 in a width of 11 gives "00000000644". High
    // digits that do not fit are dropped, which is why add_file() checks the size against
    // TAR_MAX_MEMBER_SIZE first.
    for (int32_t i = width - 1; i >= 0; --i) {
        header[at + i] = static_cast<uint8_t>('0' + (value & 7));
        value >>= 3;
    }
}

// The terminator is not copied; where a field needs a zero byte after the text, it comes from the
// header having been cleared before.
void put_text(uint8_t* header, int32_t at, const char* text) {
    std::memcpy(header + at, text, std::strlen(text));
}

// The checksum as the writer computes it: the bytes as unsigned values, the field as eight blanks.
uint32_t header_sum(const uint8_t* header) {
    uint32_t sum = 0;
    // The field cannot contain its own sum, so reader and writer both count it as blanks. A block
    // of zeros would sum to 8 * 32 = 256.
    for (int32_t i = 0; i < TAR_BLOCK_SIZE; ++i)
        sum += (i >= TAR_CHKSUM_OFFSET && i < TAR_CHKSUM_OFFSET + 8) ? ' ' : header[i];
    return sum;
}

// The same with the bytes taken as signed values, as some old writers summed them.
int32_t header_signed_sum(const uint8_t* header) {
    // The two sums differ only when a byte is 0x80 or more, as in names beyond ASCII: 0xC3 counts
    // 195 in one and -61 in the other.
    int32_t sum = 0;
    for (int32_t i = 0; i < TAR_BLOCK_SIZE; ++i)
        sum += (i >= TAR_CHKSUM_OFFSET && i < TAR_CHKSUM_OFFSET + 8) ? ' ' : static_cast<int8_t>(header[i]);
    return sum;
}

// An octal number field: blanks, then octal digits, then (unless the digits fill the field) a zero
// byte or a blank, and after that only zero bytes and blanks. False for anything else (a base-256
// number, a sign, digits after the end, no digit at all).
bool octal_field(const uint8_t* field, int32_t width, int64_t& value) {
    int32_t i = 0;
    while (i < width && field[i] == ' ') ++i;
    value = 0;
    int32_t digits = 0;
    // Twelve digits of three bits make 36 bits at most, so the fields read here cannot overflow
    // the 64-bit value.
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i, ++digits) value = value * 8 + (field[i] - '0');
    if (digits == 0) return false;
    for (; i < width; ++i)
        if (field[i] != 0 && field[i] != ' ') return false;
    return true;
}

// The member name lies outside the target folder: "..", an absolute path or a drive.
bool name_leaves_target(const std::string& name) {
    // An empty name is refused as well, as it names nothing inside the target.
    if (name.empty() || name[0] == '/') return true;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return true;
    size_t start = 0;
    // Whole path components are compared, so "a/../b" is caught while "a..b/c" passes. The last
    // component, which has no slash after it, is tested too.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// What writing one listed member came to.
enum TAR_WRITE_RESULT : int32_t {
    TAR_WRITE_SKIPPED = 0,  // not counted: its folder could not be made
    // A folder member was dealt with; it does not raise the file count.
    TAR_WRITE_FOLDER = 1,
    TAR_WRITE_FILE = 2,
    TAR_WRITE_ERROR = 3,    // stops the extraction
};

}  // namespace

// The block must hold a full header. Magic and checksum are checked before the size is believed.
// On failure why is filled and member is left as it was; on success header_offset is still for the
// caller to set.
bool parse_tar_header(const uint8_t* block, TAR_MEMBER& member, std::string& why) {
    // Comparing five letters accepts both the ustar form, with a zero byte after them, and the
    // older GNU form, with a blank.
    if (std::memcmp(block + TAR_MAGIC_OFFSET, "ustar", 5) != 0) {
        why = "no ustar magic (checksum or magic)";
        return false;
    }
    int64_t stored = 0;
    if (!octal_field(block + TAR_CHKSUM_OFFSET, 8, stored) ||
        (stored != header_sum(block) && stored != header_signed_sum(block))) {
        why = "the checksum does not match (checksum or magic)";
        return false;
    }
    int64_t size = 0;
    if (!octal_field(block + TAR_SIZE_OFFSET, 12, size)) {
        why = "the size field is not an octal number";
        return false;
    }
    const char* name = reinterpret_cast<const char*>(block);
    // A name that fills its field has no terminator, so the length is bounded by the field width.
    member.name.assign(name, strnlen(name, TAR_NAME_SIZE));
    const char* prefix = reinterpret_cast<const char*>(block + TAR_PREFIX_OFFSET);
    const size_t prefix_length = strnlen(prefix, TAR_PREFIX_SIZE);
    // Prefix "usr/share" and name "a.txt" give "usr/share/a.txt".
    if (prefix_length > 0) member.name = std::string(prefix, prefix_length) + "/" + member.name;
    // Backslashes must become slashes before the name is tested against the target folder;
    // otherwise "..\x" would pass as a single component.
    std::replace(member.name.begin(), member.name.end(), '\\', '/');
    member.size = size;
    member.type = static_cast<char>(block[TAR_TYPEFLAG_OFFSET]);
    return true;
}


TAR_FILE::TAR_FILE() = default;

TAR_FILE::~TAR_FILE() = default;

// Texts pile up one per line. They are more than a log: unpack_all() takes any text here as a sign
// that not everything went through.
void TAR_FILE::report(const std::string& text) {
    if (!error_text_.empty()) error_text_ += "\n";
    error_text_ += text;
}

// --- Writing ---------------------------------------------------------------------------------------

bool TAR_FILE::open_for_writing(const char* name, const FOLDER& folder) {
    // An archive that is still open must be closed first, or its handle would be lost.
    if (archive_ != nullptr || name == nullptr || *name == 0) return false;
    archive_name_ = name;
    archive_folder_ = folder;
    archive_ = folder.open_file(name, "wb");
    // An existing file that refuses to be opened for writing is deleted and created anew.
    if (archive_ == nullptr && folder.file_exists(name)) {
        folder.delete_file(name);
        archive_ = folder.open_file(name, "wb");
    }
    writing_ = 1;
    write_failed_ = 0;
    return archive_ != nullptr;
}

// Appends one member: header, data, then zeros up to the block boundary. A false result before the
// header is written leaves the archive unchanged. A false result later means that the member was
// padded out because its source shrank, or that writing failed.
bool TAR_FILE::add_file(const char* prefix, const char* file_name, const FOLDER& file_folder) {
    if (archive_ == nullptr || writing_ == 0 || file_name == nullptr || *file_name == 0) return false;
    std::string member = prefix != nullptr && *prefix != 0 ? std::string(prefix) + "/" + file_name : file_name;
    // A name of exactly TAR_NAME_SIZE bytes still fits, because the field needs no terminator.
    if (member.size() > static_cast<size_t>(TAR_NAME_SIZE)) return false;  // would be cut
    FILE* in = file_folder.open_file(file_name, "rb");
    if (in == nullptr) return false;
    int64_t size = -1;
    // The size has to be known before the data is copied, since the header comes first. The -1
    // stays when the seek fails and is refused below.
    if (fseeko(in, 0, SEEK_END) == 0) size = ftello(in);
    if (size < 0 || size > TAR_MAX_MEMBER_SIZE || fseeko(in, 0, SEEK_SET) != 0) {
        std::fclose(in);
        return false;
    }
    FOLDER_SEARCH_RESULT info;
    // A file whose time is unknown or not positive is stored with time 0.
    const int64_t mtime = file_folder.get_file_info(file_name, info) && info.time > 0 ? info.time : 0;

    std::memset(header_, 0, sizeof header_);
    std::memcpy(header_, member.data(), member.size());
    // The mode is 0644, and owner and group are 0. Each text has seven characters in an eight-byte
    // field; the last byte stays zero from the memset.
    put_text(header_, 100, "000644 ");
    put_text(header_, 108, "000000 ");
    put_text(header_, 116, "000000 ");
    put_octal(header_, TAR_SIZE_OFFSET, 11, static_cast<uint64_t>(size));
    // Eleven digits and a closing blank fill the twelve bytes, a form that octal_field() accepts.
    header_[TAR_SIZE_OFFSET + 11] = ' ';
    put_octal(header_, TAR_MTIME_OFFSET, 11, static_cast<uint64_t>(mtime));
    header_[TAR_MTIME_OFFSET + 11] = ' ';
    std::memset(header_ + TAR_CHKSUM_OFFSET, ' ', 8);
    header_[TAR_TYPEFLAG_OFFSET] = '0';
    put_text(header_, TAR_MAGIC_OFFSET, "ustar");
    put_text(header_, TAR_VERSION_OFFSET, "00");
    // This has to come after all other fields, because the sum covers them. Six digits are enough:
    // 512 bytes of 255 sum to 130560, which is 377000 in octal.
    put_octal(header_, TAR_CHKSUM_OFFSET, 6, header_sum(header_));
    header_[TAR_CHKSUM_OFFSET + 6] = 0;
    header_[TAR_CHKSUM_OFFSET + 7] = ' ';

    // Each member goes to the current end of the archive, so the order of the calls is the order
    // of the members.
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
            // The archive stays well formed, so this does not set write_failed_; only this call
            // reports the short member.
            complete = false;
        }
        ok = std::fwrite(buffer.data(), 1, want, archive_) == want;
        remaining -= static_cast<int64_t>(want);
    }
    // A member of 700 bytes fills 1024 with 512-byte blocks, so 324 zeros follow. The copy buffer
    // is larger than one block and is reused for them.
    const int64_t padding = padded_size(size) - size;
    if (ok && padding > 0) {
        std::memset(buffer.data(), 0, static_cast<size_t>(padding));
        ok = std::fwrite(buffer.data(), 1, static_cast<size_t>(padding), archive_) == static_cast<size_t>(padding);
    }
    std::fclose(in);
    // Remembered so that close() fails too, even when the caller overlooks this result.
    if (!ok) write_failed_ = 1;
    return ok && complete;
}

// Writes the two zero blocks that end a tar archive. Call it once after the last add_file():
// list_members() stops at the first zero block, so members added later would not be found. close()
// does not do this by itself. With no archive open for writing there is nothing to do and the
// result is true.
bool TAR_FILE::write_end() {
    if (archive_ == nullptr || writing_ == 0) return true;
    uint8_t zeros[2 * TAR_BLOCK_SIZE] = {};
    const bool ok = fseeko(archive_, 0, SEEK_END) == 0 && std::fwrite(zeros, 1, sizeof zeros, archive_) == sizeof zeros;
    if (!ok) write_failed_ = 1;
    return ok;
}

bool TAR_FILE::close() {
    if (archive_ == nullptr) return true;
    // fclose writes out what is still buffered, so a full disk may first show here. The handle is
    // gone in either case and must not be used again.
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
    // Reading and writing share one handle; this flag lets list_members() run and makes add_file()
    // refuse.
    writing_ = 0;
    write_failed_ = 0;
    return archive_ != nullptr;
}

// The script pointer is kept, not the object, so it must stay alive until unpacking is over. Null
// turns the recording off, and null texts count as empty.
void TAR_FILE::set_uninstall_recording(TEXT_FILE* script, const char* line_prefix, const char* line_suffix) {
    uninstall_script_ = script;
    uninstall_recording_ = script != nullptr ? 1 : 0;
    line_prefix_ = line_prefix != nullptr ? line_prefix : "";
    line_suffix_ = line_suffix != nullptr ? line_suffix : "";
}

void TAR_FILE::set_progress_callback(PROGRESS_CALLBACK callback, int32_t step, uint32_t interval) {
    callback_ = callback;
    // The step is at least 1 because unpack_all() uses it as a divisor.
    callback_step_ = step > 0 ? step : 1;
    callback_interval_ = interval;
    last_call_time_ = get_tick_count();
}

// Zero or a negative value means no limit. The limits are applied in list_members(), so they must
// be set before it or unpack_all() runs.
void TAR_FILE::set_limits(int64_t member_bytes, int64_t archive_bytes, int64_t member_count) {
    member_limit_ = member_bytes > 0 ? member_bytes : 0;
    archive_limit_ = archive_bytes > 0 ? archive_bytes : 0;
    member_count_limit_ = member_count > 0 ? member_count : 0;
}

// Walks from header to header and seeks past the data. The result is true with the members that
// may be written, or false with an empty list. Members left out one by one are reported, yet the
// result stays true.
bool TAR_FILE::list_members(std::vector<TAR_MEMBER>& members) {
    members.clear();
    if (archive_ == nullptr || writing_ != 0) return false;
    if (fseeko(archive_, 0, SEEK_END) != 0) return false;
    const int64_t length = ftello(archive_);
    if (length < 0 || fseeko(archive_, 0, SEEK_SET) != 0) return false;
    int64_t at = 0;
    int64_t total = 0;
    int64_t headers = 0;
    const auto fail = [&](const std::string& text) {
        report(text);
        members.clear();
        return false;
    };
    while (at < length) {
        if (fseeko(archive_, at, SEEK_SET) != 0) return fail("TAR_FILE::list_members - cannot read the archive");
        const size_t got = std::fread(header_, 1, TAR_BLOCK_SIZE, archive_);
        if (got < static_cast<size_t>(TAR_BLOCK_SIZE))
            return fail("TAR_FILE::list_members - the archive ends inside a header at byte " + std::to_string(at));
        // One zero block is taken as the end mark. An archive that simply stops after its last
        // member is accepted as well, through the loop condition.
        if (all_zero(header_, TAR_BLOCK_SIZE)) break;
        // Empty members cost a header each: without a bound, a small archive could make millions of files.
        if (member_count_limit_ > 0 && ++headers > member_count_limit_)
            return fail("TAR_FILE::list_members - the archive has more than the " + std::to_string(member_count_limit_) +
                        " members an archive may have");
        TAR_MEMBER member;
        std::string why;
        if (!parse_tar_header(header_, member, why))
            return fail("TAR_FILE::list_members - damaged header at byte " + std::to_string(at) + ": " + why);
        member.header_offset = at;
        // A header at 0 with 700 bytes of data is followed by the next header at 512 + 1024 =
        // 1536.
        const int64_t data_end = at + TAR_BLOCK_SIZE + padded_size(member.size);
        // The padding of the last block may be missing at the end of the file, never the data.
        if (at + TAR_BLOCK_SIZE + member.size > length)
            return fail("TAR_FILE::list_members - the archive ends inside member " + member.name);
        if (member_limit_ > 0 && member.size > member_limit_)
            return fail("TAR_FILE::list_members - member " + member.name + " holds " + std::to_string(member.size) +
                        " bytes, more than the " + std::to_string(member_limit_) + " a member may hold");
        // Members that are passed over further down count towards the total too, as the limits are
        // checked before any verdict.
        total += member.size;
        if (archive_limit_ > 0 && total > archive_limit_)
            return fail("TAR_FILE::list_members - the members hold more than the " + std::to_string(archive_limit_) +
                        " bytes an archive may hold (at member " + member.name + ")");
        // The position moves on before the verdicts, because each continue below relies on it;
        // otherwise the same header would be read again forever.
        at = data_end;
        int32_t verdict = TAR_MEMBER_TAKE;
        // The optional rule sees the name with its slashes already normalized. It may fill why,
        // which is added to the report.
        if (member_rule_) verdict = member_rule_(member, why);
        // A refusal fails the whole listing, whereas passing over drops just this member.
        if (verdict == TAR_MEMBER_REFUSE)
            return fail("TAR_FILE::list_members - refused member " + member.name + (why.empty() ? "" : ": " + why));
        if (verdict == TAR_MEMBER_PASS_OVER) {
            report("TAR_FILE::list_members - passed over member " + member.name + (why.empty() ? "" : ": " + why));
            continue;
        }
        // Checked after the rule, so a rule that accepts a member cannot let its name lead out of
        // the target.
        if (name_leaves_target(member.name)) {
            report("TAR_FILE::list_members - refused member outside the target folder: " + member.name);
            continue;
        }
        // Links, devices and the other tools' extended headers are never written.
        if (!member.is_file() && !member.is_folder()) {
            report("TAR_FILE::list_members - passed over member " + member.name + " of type " +
                   (member.type >= ' ' && member.type < 127 ? std::string(1, member.type) : std::to_string(member.type)));
            continue;
        }
        members.push_back(std::move(member));
    }
    return true;
}

// Climbs from the file's folder up to the target, which itself is not listed. With target /opt/app
// and folder /opt/app/a/b it adds /opt/app/a/b, then /opt/app/a. Without a list to fill it does
// nothing.
void TAR_FILE::record_folders(const FOLDER& folder, const FOLDER& target) {
    if (folder_list_ == nullptr) return;
    std::string path = folder.get_path();
    const size_t target_length = std::strlen(target.get_path());
    while (path.size() > target_length) {
        // A climb adds the parents along with the folder, so meeting a path already listed ends it
        // and avoids duplicates.
        if (std::find(folder_list_->begin(), folder_list_->end(), path) != folder_list_->end()) break;
        folder_list_->push_back(path);
        const size_t cut = path.rfind('/');
        if (cut == std::string::npos || cut == 0) break;
        path.resize(cut);
    }
}

// Splits the name at its last slash, creates and enters the folders before it, and leaves the last
// part to write_member(). Names must come from list_members(), which has dropped those containing
// "..".
int32_t TAR_FILE::unpack_member(const TAR_MEMBER& member, const FOLDER& target) {
    const std::string& name = member.name;
    const size_t slash = name.rfind('/');
    const std::string folder_part = slash == std::string::npos ? std::string() : name.substr(0, slash);
    const std::string file_part = slash == std::string::npos ? name : name.substr(slash + 1);

    // Members of one folder usually follow each other: the folder reached last is taken again.
    if (folder_cache_valid_ != 0 && folder_part == cached_folder_part_ &&
        std::strcmp(cached_target_.get_path(), target.get_path()) == 0) {
        return write_member(member, target, cached_folder_, file_part);
    }
    FOLDER folder(target);
    size_t start = 0;
    while (start < folder_part.size()) {
        size_t end = folder_part.find('/', start);
        if (end == std::string::npos) end = folder_part.size();
        const std::string component = folder_part.substr(start, end - start);
        start = end + 1;
        // Empty and "." components add no level, so "a//b" and "a/./b" both lead to a/b.
        if (component.empty() || component == ".") continue;
        // The member cannot be written; the next one still comes out.
        if (!folder.enter_folder(component.c_str(), true)) return TAR_WRITE_SKIPPED;
    }
    // The cache is filled only once the whole path was reached, so a path that failed halfway is
    // never reused.
    cached_folder_part_ = folder_part;
    cached_folder_ = folder;
    cached_target_ = target;
    folder_cache_valid_ = 1;
    return write_member(member, target, folder, file_part);
}

int32_t TAR_FILE::write_member(const TAR_MEMBER& member, const FOLDER& target, const FOLDER& folder,
                               const std::string& file_part) {
    // The name ended in a slash, as in "docs/": unpack_member() has already made that folder on
    // its way.
    if (file_part.empty()) return TAR_WRITE_FOLDER;
    if (member.is_folder()) {
        // Entering a folder moves the object, so it is done on a copy; the one passed in may be
        // the cached folder that the next member needs.
        FOLDER made(folder);
        return made.enter_folder(file_part.c_str(), true) ? TAR_WRITE_FOLDER : TAR_WRITE_SKIPPED;
    }
    FILE* out = folder.open_file(file_part.c_str(), "wb");
    if (out == nullptr) {
        // An existing file may be read-only, so it is made writable and opened a second time
        // before the member counts as failed.
        folder.make_file_writable(file_part.c_str());
        out = folder.open_file(file_part.c_str(), "wb");
    }
    if (out == nullptr) {
        report("TAR_FILE::unpack_file - cannot open target file " + file_part);
        return TAR_WRITE_ERROR;
    }
    bool cut = false;
    bool write_failed = false;
    if (member.size > 0) {
        // The data starts one block after the header. The explicit seek is needed because the
        // listing has left the file position elsewhere.
        if (fseeko(archive_, member.header_offset + TAR_BLOCK_SIZE, SEEK_SET) != 0) cut = true;
        std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(member.size, TAR_COPY_SIZE)));
        int64_t remaining = member.size;
        while (!cut && remaining > 0) {
            const size_t want = static_cast<size_t>(std::min<int64_t>(remaining, TAR_COPY_SIZE));
            const size_t got = std::fread(buffer.data(), 1, want, archive_);
            if (got > 0 && !write_failed && std::fwrite(buffer.data(), 1, got, out) != got) write_failed = true;
            remaining -= static_cast<int64_t>(got);
            // The listing saw the data whole: a shorter read means the archive changed under us.
            if (got < want) cut = true;
        }
    }
    // Buffered data is written out by fclose, so its result decides along with the earlier writes.
    if (std::fclose(out) != 0) write_failed = true;
    if (cut || write_failed) {
        folder.delete_file(file_part.c_str());  // a partial file is never left as if it were whole
        report(cut ? "TAR_FILE::unpack_file - the archive ends inside member " + member.name
                   : std::string("TAR_FILE::unpack_file - error reading from tar file"));
        return TAR_WRITE_ERROR;
    }
    // Recorded only after the file is complete, so the script gets no line for a file that was
    // deleted again.
    if (uninstall_recording_ != 0 && uninstall_script_ != nullptr) {
        const std::string line = line_prefix_ + folder.get_file_path(file_part.c_str()) + line_suffix_ + "\n";
        uninstall_script_->write_text(line.c_str());
    }
    record_folders(folder, target);
    // Every file written counts, an empty one at the end of the archive too: the count is what was written.
    return TAR_WRITE_FILE;
}

// The whole archive is listed before anything is written, so a damaged header or a refused member
// leaves the target untouched. Any reported text makes the result false, even one about a member
// passed over, although the remaining members are still written.
bool TAR_FILE::unpack_all(const FOLDER& target) {
    file_count_ = 0;
    error_text_.clear();
    // Folders may have been removed since an earlier run, so the cache is not carried over.
    folder_cache_valid_ = 0;
    if (archive_ == nullptr || writing_ != 0) return false;
    std::vector<TAR_MEMBER> members;
    if (!list_members(members)) return false;
    for (const TAR_MEMBER& member : members) {
        const int32_t result = unpack_member(member, target);
        if (result == TAR_WRITE_FILE) ++file_count_;
        if (callback_ != nullptr) {
            const uint32_t now = get_tick_count();
            // With a step of 10 the call comes at 10, 20, 30 files. The interval adds calls while
            // a count takes long to move on; an interval of 0 turns that off.
            if (file_count_ % callback_step_ == 0 ||
                (callback_interval_ > 0 && now - last_call_time_ > callback_interval_)) {
                callback_(file_count_);
                // The clock is read again after the callback, so the time spent inside it does not
                // count towards the next interval.
                last_call_time_ = get_tick_count();
            }
        }
        // Files written before the error stay in the target, and file_count_ tells how many there
        // are.
        if (result == TAR_WRITE_ERROR) break;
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
    // gzclose closes the descriptor it was given and fclose closes its own, so zlib gets a
    // duplicate. Nothing was written through out, so closing it early loses nothing.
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
    // got is above 0 inside the loop, so the 0 that gzwrite returns on an error never matches it.
    while (ok && (got = std::fread(block, 1, sizeof block, in)) > 0)
        ok = gzwrite(gz, block, static_cast<unsigned>(got)) == static_cast<int>(got);
    // A read of 0 bytes means the end or an error, and only ferror tells them apart.
    if (std::ferror(in) != 0) ok = false;
    std::fclose(in);
    // gzclose writes the last compressed data and the trailer, so the file is complete only if
    // this succeeds.
    if (gzclose(gz) != Z_OK) ok = false;
    if (!ok) folder.delete_file(target.c_str());
    return ok;
}

bool gunzip_file(const char* target_name, const char* source_name, const FOLDER& folder, int64_t limit) {
    if (target_name == nullptr || source_name == nullptr || *target_name == 0 || *source_name == 0) return false;
    // Opening the target for writing would empty the source if both were one file. The second test
    // catches different names that resolve to the same path.
    if (std::strcmp(target_name, source_name) == 0 ||
        folder.get_os_path(target_name) == folder.get_os_path(source_name))
        return false;
    FILE* source = folder.open_file(source_name, "rb");
    if (source == nullptr) return false;
    // zlib reads data without a gzip header as it stands, so a source that is not compressed is
    // simply copied.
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
    int64_t written = 0;
    while ((got = gzread(gz, block, sizeof block)) > 0) {
        written += got;
        // Inflation stops at the limit: a small file never fills the disk.
        if ((limit > 0 && written > limit) ||
            std::fwrite(block, 1, static_cast<size_t>(got), out) != static_cast<size_t>(got)) {
            ok = false;
            break;
        }
    }
    if (got < 0) ok = false;  // damaged or cut compressed data
    // gzclose also reports a stream that ended in the middle, which gzread may have delivered as
    // ordinary data.
    if (gzclose(gz) != Z_OK && ok) ok = false;
    if (std::fclose(out) != 0) ok = false;
    // A partial target is removed; the source is kept in either case.
    if (!ok) folder.delete_file(target_name);
    return ok;
}
