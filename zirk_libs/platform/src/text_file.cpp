// TEXT_FILE: reading UTF-8, UTF-16 and code page 1252 text files line by line, writing UTF-8.
#include "zirk/text_file.h"

#include <new>

#include "zirk/folder.h"
#include "zirk/text_encoding.h"

namespace {

constexpr int32_t CR = 13;
constexpr int32_t LF = 10;

// END_OF_FILE is not a line end here, so callers test for it separately.
bool is_line_end(int32_t c) { return c == CR || c == LF; }

}  // namespace

// The caller owns the object returned and gives it back through close_text_file. A null or empty
// name, an unknown mode, failed memory and a file that does not open all answer nullptr.
TEXT_FILE* TEXT_FILE::open(const FOLDER& folder, const char* name, int32_t mode) {
    if (name == nullptr || name[0] == '\0') return nullptr;
    if (mode != MODE_READ && mode != MODE_WRITE && mode != MODE_APPEND) return nullptr;
    TEXT_FILE* file = new (std::nothrow) TEXT_FILE();
    if (file == nullptr) return nullptr;
    if (!file->open_file(folder, name, mode)) {
        // The destructor closes whatever open_file had opened before it failed.
        delete file;
        return nullptr;
    }
    return file;
}

// Picks the encoding from the first two bytes: FF FE is little-endian UTF-16, FE FF the
// byte-swapped form, anything else is read as UTF-8 until a byte sequence proves otherwise. mode_
// and name_ are set only on success.
bool TEXT_FILE::open_file(const FOLDER& folder, const char* name, int32_t mode) {
    unsigned char mark[2] = {0, 0};
    if (mode == MODE_READ) {
        file_ = folder.open_file(name, "rb");
        if (file_ == nullptr) return false;
        // The mark is read in binary mode. For UTF-16 the file stays open like this, already
        // standing behind the mark.
        size_t got = std::fread(mark, 1, 2, file_);
        if (got == 2 && mark[0] == 0xFF && mark[1] == 0xFE) {
            utf16_ = 1;
        } else if (got == 2 && mark[0] == 0xFE && mark[1] == 0xFF) {
            utf16_ = 1;
            swap_ = 1;
        } else {
            std::fclose(file_);
            // Opening again puts the position back at byte 0, so the two bytes taken for the test
            // are read again as text.
            file_ = folder.open_file(name, "r");
            if (file_ == nullptr) return false;
        }
    } else if (mode == MODE_WRITE) {
        file_ = folder.open_file(name, "w");
        if (file_ == nullptr) return false;
    } else {
        // The mode r+b does not create a missing file, so appending needs one that exists. It also
        // allows reading the mark and then writing through the same handle.
        file_ = folder.open_file(name, "r+b");
        if (file_ == nullptr) return false;
        size_t got = std::fread(mark, 1, 2, file_);
        if (got == 2 && mark[0] == 0xFF && mark[1] == 0xFE) {
            utf16_ = 1;
            // Besides moving to the end, the seek is required by the C library between reading and
            // writing on one stream.
            if (std::fseek(file_, 0, SEEK_END) != 0) {
                close();
                return false;
            }
        } else {
            std::fclose(file_);
            // Cleared because the return below would otherwise leave a closed handle for the
            // destructor to close a second time.
            file_ = nullptr;
            // Appending to a byte-swapped file is refused.
            if (got == 2 && mark[0] == 0xFE && mark[1] == 0xFF) return false;
            file_ = folder.open_file(name, "a+");
            if (file_ == nullptr) return false;
        }
    }
    mode_ = mode;
    name_ = name;
    return true;
}

TEXT_FILE::~TEXT_FILE() { close(); }

// May be called repeatedly: the null file_ makes later calls harmless and turns reads and writes
// into failures.
void TEXT_FILE::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    pending_count_ = 0;
}

// feof becomes true only after a read has run into the end, so this can still answer false right
// after the last character was read. Characters waiting in pending_ also count as not yet at the
// end.
bool TEXT_FILE::at_end() const { return file_ == nullptr || (pending_count_ == 0 && std::feof(file_) != 0); }

bool TEXT_FILE::seek_to_end() {
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0) return false;
    // Waiting characters belong to the old position. at_start_ is cleared as well, so that bytes
    // read from here on are not tested for a UTF-8 mark.
    pending_count_ = 0;
    at_start_ = 0;
    return true;
}

// Adds at the back, for characters that follow those already waiting; push_back adds at the front,
// for one that was just taken. With b, c waiting, push_back(a) gives a, b, c. Both drop the
// character when all slots are taken.
void TEXT_FILE::queue_pending(int32_t character) {
    if (pending_count_ < PENDING_SLOTS) pending_[pending_count_++] = character;
}

void TEXT_FILE::push_back(int32_t character) {
    if (pending_count_ >= PENDING_SLOTS) return;
    for (int32_t i = pending_count_; i > 0; --i) pending_[i] = pending_[i - 1];
    pending_[0] = character;
    ++pending_count_;
}

// Delivers one Unicode character or END_OF_FILE. The pending ones are already decoded and come
// before the file's next bytes, so they must be used up first.
int32_t TEXT_FILE::read_file_char() {
    if (pending_count_ > 0) {
        int32_t c = pending_[0];
        for (int32_t i = 1; i < pending_count_; ++i) pending_[i - 1] = pending_[i];
        --pending_count_;
        return c;
    }
    if (file_ == nullptr) return END_OF_FILE;

    if (utf16_ != 0) {
        auto read_unit = [this]() -> int32_t {
            unsigned char bytes[2];
            // A single odd byte at the end of the file counts as the end.
            if (std::fread(bytes, 1, 2, file_) != 2) return END_OF_FILE;
            // The bytes 20 AC give 0x20AC when swap_ is set; without it the same character is
            // stored as AC 20.
            return swap_ != 0 ? (bytes[0] << 8) | bytes[1] : bytes[0] | (bytes[1] << 8);
        };
        int32_t unit = read_unit();
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        // A surrogate pair stands for a character beyond what the texts keep;
        // a lone surrogate is no character at all.
        if (unit <= 0xDBFF) {
            int32_t next = read_unit();
            // A unit that does not complete the pair belongs to the next character and must not be
            // lost.
            if (next != END_OF_FILE && (next < 0xDC00 || next > 0xDFFF)) push_back(next);
        }
        return UNKEPT_CHARACTER;
    }

    int32_t byte = std::fgetc(file_);
    if (byte == EOF) return END_OF_FILE;
    if (utf8_ == 0) return static_cast<int32_t>(cp1252_to_unicode(static_cast<uint8_t>(byte)));
    if (at_start_ != 0) {
        at_start_ = 0;
        if (byte == 0xEF) {
            unsigned char rest[2] = {0, 0};
            if (std::fread(rest, 1, 2, file_) == 2 && rest[0] == 0xBB && rest[1] == 0xBF) {
                // The mark EF BB BF is no text, so the character after it is delivered. at_start_
                // is already 0, which keeps this call from testing again.
                return read_file_char();
            }
            // Not the mark: back to the second byte, so that the 0xEF is decoded with the bytes
            // that really follow it.
            std::fseek(file_, 1, SEEK_SET);
        }
    }
    if (byte < 0x80) return byte;
    return read_utf8_char(byte);
}

// Decodes the sequence begun by lead. The bytes E2 82 AC give 0x02, then 0x82, then 0x20AC. Bytes
// that do not fit switch the file to code page 1252 for good.
int32_t TEXT_FILE::read_utf8_char(int32_t lead) {
    const UTF8_LEAD shape = utf8_lead(static_cast<uint8_t>(lead));
    const int32_t length = shape.length;
    uint32_t code = shape.code;
    int32_t following[3];
    int32_t count = 0;
    bool valid = length > 0;
    for (int32_t i = 1; valid && i < length; ++i) {
        int32_t next = std::fgetc(file_);
        if (next == EOF) {
            valid = false;
            break;
        }
        // Stored before the test, so that the byte that breaks the sequence is kept for replay
        // too.
        following[count++] = next;
        if ((next & 0xC0) != 0x80) {
            valid = false;
            break;
        }
        code = (code << 6) | static_cast<uint32_t>(next & 0x3F);
    }
    // Overlong forms, surrogates and codes beyond Unicode are not UTF-8 either:
    // such bytes are far more likely code page 1252 text.
    if (valid && !utf8_code_valid(code, shape.minimum)) valid = false;
    if (!valid) {
        // The bytes E9 74 show the switch: E9 announces three bytes, but 74 continues nothing. E9
        // is returned as its code page character, 74 waits in pending_, and later bytes skip UTF-8
        // decoding.
        utf8_ = 0;
        for (int32_t i = 0; i < count; ++i) {
            queue_pending(static_cast<int32_t>(cp1252_to_unicode(static_cast<uint8_t>(following[i]))));
        }
        return static_cast<int32_t>(cp1252_to_unicode(static_cast<uint8_t>(lead)));
    }
    // An escape group has four hexadecimal digits, so a code above 0xFFFF cannot be carried
    // further.
    return code > 0xFFFF ? UNKEPT_CHARACTER : static_cast<int32_t>(code);
}

// CR LF, LF and CR each end one line, mixed in one file as an editor may leave them (a user's lines with
// LF ends added to a file the program wrote with CR LF): the LF after a CR belongs to its line end.
void TEXT_FILE::end_line(int32_t c) {
    if (c != CR) return;
    const int32_t next = read_file_char();
    // Any other character starts the next line. In "a CR CR b" the second CR goes back and ends an
    // empty line of its own.
    if (next != LF && next != END_OF_FILE) push_back(next);
}

// Fills buffer with code page 1252 text, characters without a byte there going into escape runs.
// When the buffer is full the call also answers true, and the rest of the line is left for the
// next call.
bool TEXT_FILE::read_line(char* buffer, int32_t buffer_size) {
    if (buffer == nullptr || buffer_size < 1) return false;
    buffer[0] = '\0';
    if (file_ == nullptr || mode_ != MODE_READ || buffer_size < 2) return false;

    int32_t i = 0;
    bool run_open = false;
    // Ends the line: closes an open escape run and terminates. An open run
    // always has room for its closing byte and the terminator.
    auto finish = [&]() {
        if (run_open) buffer[i++] = WIDE_ESCAPE_MARK;
        buffer[i] = '\0';
    };

    while (i < buffer_size - 1) {
        int32_t c = read_file_char();
        if (is_line_end(c)) {
            end_line(c);
            finish();
            return true;
        }
        if (c == END_OF_FILE) {
            finish();
            // A last line without a line end still counts; only when nothing was read is the
            // answer false.
            return i > 0;
        }
        int32_t byte = unicode_to_cp1252(static_cast<uint32_t>(c));
        if (byte < 0 || byte == WIDE_ESCAPE_MARK) {
            // An escape group: room for the opening byte, ",XXXX", the
            // closing byte and the terminator.
            if (i + 6 >= buffer_size - 1) {
                if (i == 0) {
                    // Too small a buffer for any group: keep the line moving.
                    buffer[i++] = UNKEPT_CHARACTER;
                    continue;
                }
                // The character moves whole to the next call; half a group would not decode.
                push_back(c);
                finish();
                return true;
            }
            if (!run_open) {
                buffer[i++] = WIDE_ESCAPE_MARK;
                run_open = true;
            }
            static const char HEX[] = "0123456789ABCDEF";
            buffer[i++] = ',';
            // Takes the digits from the highest down: 0x4E2D gives 4, E, 2, D.
            for (int shift = 12; shift >= 0; shift -= 4) buffer[i++] = HEX[(c >> shift) & 0xF];
            continue;
        }
        if (run_open) {
            // An ordinary character after a run needs room for the closing mark, itself and the
            // terminator.
            if (i + 2 > buffer_size - 1) {
                push_back(c);
                finish();
                return true;
            }
            // Without the closing mark the decoder would go on looking for hexadecimal groups in
            // the plain text.
            buffer[i++] = WIDE_ESCAPE_MARK;
            run_open = false;
        }
        buffer[i++] = static_cast<char>(byte);
    }
    finish();
    return true;
}

// Delivers a code page byte value, or the Unicode code for characters above 0xFF. Every kind of
// line end arrives as one '\n'.
bool TEXT_FILE::read_char(int32_t& character) {
    if (file_ == nullptr || mode_ != MODE_READ) return false;
    for (;;) {
        int32_t c = read_file_char();
        if (c == END_OF_FILE) return false;
        if (is_line_end(c)) {
            end_line(c);
            character = '\n';
            return true;
        }
        int32_t byte = unicode_to_cp1252(static_cast<uint32_t>(c));
        if (byte >= 0) {
            character = byte;
        } else {
            // A code such as 0x80 has no byte of its own, and returned as it is it would be taken
            // for the byte 0x80, the euro sign. Codes above 0xFF cannot be mixed up with bytes.
            character = c > 0xFF ? c : UNKEPT_CHARACTER;
        }
        return true;
    }
}

bool TEXT_FILE::write_bytes(const void* bytes, size_t count) {
    return count == 0 || std::fwrite(bytes, 1, count, file_) == count;
}

// Converts the whole text in memory and hands it over in one write. A null or empty text is a
// success that writes nothing.
bool TEXT_FILE::write_text(const char* text) {
    if (file_ == nullptr || mode_ == MODE_READ) return false;
    if (text == nullptr || text[0] == '\0') return true;

    std::string bytes;
    ESCAPED_TEXT_DECODER decoder(text);
    uint32_t code = 0;
    while (decoder.next(code)) {
        if (utf16_ != 0) {
            auto put_unit = [&bytes](uint32_t unit) {
                bytes += static_cast<char>(unit & 0xFF);
                bytes += static_cast<char>((unit >> 8) & 0xFF);
            };
            // Only the CR is added here; the LF itself follows through the put_unit below.
            if (code == static_cast<uint32_t>(LF)) put_unit(CR);
            // The decoder accepts any four hexadecimal digits, so a run can yield a surrogate,
            // which is no character by itself.
            bool keepable = code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
            put_unit(keepable ? code : static_cast<uint32_t>(UNKEPT_CHARACTER));
        } else if (code == static_cast<uint32_t>(LF)) {
            bytes += "\r\n";
        } else if (utf8_ != 0) {
            append_utf8(bytes, code);
        } else {
            int32_t byte = unicode_to_cp1252(code);
            bytes += byte >= 0 ? static_cast<char>(byte) : UNKEPT_CHARACTER;
        }
    }
    return write_bytes(bytes.data(), bytes.size());
}

TEXT_FILE* open_text_file(const FOLDER& folder, const char* name, int32_t mode) {
    return TEXT_FILE::open(folder, name, mode);
}

TEXT_FILE* FOLDER::open_text_file(const char* name, int32_t mode) const {
    return TEXT_FILE::open(*this, name, mode);
}

// Clears the caller's pointer after deleting, so closing twice through the same variable does
// nothing.
void close_text_file(TEXT_FILE** file) {
    if (file == nullptr || *file == nullptr) return;
    delete *file;
    *file = nullptr;
}
