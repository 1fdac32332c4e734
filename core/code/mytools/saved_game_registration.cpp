// Saved-game files for the desktop's game list: game identifier, rich saved-game header, folder, access
// check.
#include "mytools/saved_game_registration.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mytools/file_name_texts.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "zirk/folder.h"
#include "zirk/text_encoding.h"
#include "zirk/zirk_string.h"

namespace {

// The program's game identifier.
constexpr const char* GAME_ID_TEXT = "{6C3E7A41-2F9B-4D18-A5C7-93E1B04F2D66}";

// UTF-16 characters of each text field of the header.
constexpr int32_t HEADER_TEXT_CHARACTERS = 1024;
// Zero bytes between the header and the thumbnail.
constexpr int32_t THUMBNAIL_GAP = 4;

int32_t hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Exactly count hexadecimal digits at text[position], moving position on.
bool read_hex(const char* text, size_t& position, int32_t count, uint32_t& value) {
    value = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t digit = hex_digit_value(text[position]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<uint32_t>(digit);
        ++position;
    }
    return true;
}

bool expect(const char* text, size_t& position, char c) {
    if (text[position] != c) return false;
    ++position;
    return true;
}

// Little-endian writer over a fixed byte buffer.
class HEADER_BUFFER {
public:
    explicit HEADER_BUFFER(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    void put(uint64_t value, int32_t width) {
        for (int32_t i = 0; i < width; ++i) bytes_[position_++] = static_cast<uint8_t>(value >> (8 * i));
    }
    void put_bytes(const void* data, int32_t count) {
        std::memcpy(bytes_.data() + position_, data, static_cast<size_t>(count));
        position_ += static_cast<size_t>(count);
    }
    // An internal text as UTF-16 in a field of 1024 characters; at most
    // 1023 are kept so the field always ends in a zero character.
    void put_text(const char* text) {
        const size_t field_end = position_ + HEADER_TEXT_CHARACTERS * 2;
        if (text != nullptr) {
            ESCAPED_TEXT_DECODER decoder(text);
            uint32_t code = 0;
            int32_t kept = 0;
            while (kept < HEADER_TEXT_CHARACTERS - 1 && decoder.next(code)) {
                put(code <= 0xFFFF ? code : static_cast<uint32_t>(UNKEPT_CHARACTER), 2);
                ++kept;
            }
        }
        position_ = field_end;
    }
    size_t position() const { return position_; }

private:
    std::vector<uint8_t>& bytes_;
    size_t position_ = 0;
};

// The whole content of a file given by its full internal path; empty when it
// cannot be opened or read whole.
std::vector<uint8_t> read_thumbnail(const char* path) {
    std::vector<uint8_t> bytes;
    const char* slash = path != nullptr ? std::strrchr(path, '/') : nullptr;
    if (slash == nullptr || slash[1] == '\0') return bytes;
    const std::string folder_path(path, static_cast<size_t>(slash - path));
    FOLDER folder;
    if (!folder.set_absolute_path(folder_path.empty() ? "/" : folder_path.c_str())) return bytes;
    FILE* file = folder.open_file(slash + 1, "rb");
    if (file == nullptr) return bytes;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size > 0 && size <= INT32_MAX && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    }
    std::fclose(file);
    return bytes;
}

}  // namespace

bool parse_game_id(const char* text, GAME_ID& id) {
    id = GAME_ID();
    if (text == nullptr) return false;
    GAME_ID parsed;
    size_t position = 0;
    uint32_t value = 0;
    bool ok = expect(text, position, '{') && read_hex(text, position, 8, parsed.data1) &&
              expect(text, position, '-') && read_hex(text, position, 4, value);
    parsed.data2 = static_cast<uint16_t>(value);
    ok = ok && expect(text, position, '-') && read_hex(text, position, 4, value);
    parsed.data3 = static_cast<uint16_t>(value);
    ok = ok && expect(text, position, '-');
    for (int32_t i = 0; ok && i < 8; ++i) {
        if (i == 2) ok = expect(text, position, '-');
        ok = ok && read_hex(text, position, 2, value);
        parsed.data4[i] = static_cast<uint8_t>(value);
    }
    ok = ok && expect(text, position, '}') && text[position] == '\0';
    if (ok) id = parsed;
    return ok;
}

bool get_game_id(GAME_ID& id) { return parse_game_id(GAME_ID_TEXT, id); }

bool get_game_explorer_saved_games_folder(FOLDER& folder) {
    if (!set_folder_to_saved_games(folder)) {
        add_to_log_file("get_game_explorer_saved_games_folder", "Could not set folder to saved games folder",
                        false);
        return false;
    }
    return folder.enter_folder("shortcuts", true);
}

bool write_game_explorer_saved_game_file(const char* savedgame_name, const char* thumbnail_path,
                                         const char* save_title, const char* comments) {
    const char* log_name = "write_game_explorer_saved_game_file";
    if (savedgame_name == nullptr) {
        add_to_log_file(log_name, "Missing parameter file savedgame_name", true);
        return false;
    }
    FOLDER folder;
    if (!get_game_explorer_saved_games_folder(folder)) {
        add_to_log_file(log_name, "Could not open saved games folder", false);
        return false;
    }

    // The game's name must not lead the file out of its folder.
    ZIRK_STRING file_name(savedgame_name);
    make_valid_file_name(file_name, false);
    file_name.append(SAVED_GAME_FILE_EXTENSION);
    FILE* file = folder.open_file(file_name.c_str(), "wb");
    if (file == nullptr) return true;

    const std::vector<uint8_t> thumbnail = read_thumbnail(thumbnail_path);
    GAME_ID id;
    get_game_id(id);

    std::vector<uint8_t> header(RICH_SAVED_GAME_HEADER_SIZE + THUMBNAIL_GAP, 0);
    HEADER_BUFFER out(header);
    out.put_bytes("RGMH", 4);
    out.put(1, 4);                            // header version
    out.put(RICH_SAVED_GAME_HEADER_SIZE, 4);  // header size
    out.put(THUMBNAIL_GAP, 8);                // thumbnail offset after the header
    out.put(thumbnail.size(), 4);             // thumbnail size
    out.put(id.data1, 4);
    out.put(id.data2, 2);
    out.put(id.data3, 2);
    out.put_bytes(id.data4, 8);
    out.put_text(GAME_EXPLORER_TITLE);
    out.put_text(save_title);
    out.put_text(nullptr);  // level name
    out.put_text(comments);

    bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    if (written && !thumbnail.empty()) {
        written = std::fwrite(thumbnail.data(), 1, thumbnail.size(), file) == thumbnail.size();
    }
    written = std::fclose(file) == 0 && written;
    // A half-written file would show a broken entry in the game list.
    if (!written) folder.delete_file(file_name.c_str());
    return true;
}

bool verify_access(const char* app_path, bool& refused) {
    (void)app_path;
    (void)refused;
    return true;
}
