// TEXT_FILE: the engine's line-oriented text file, translating between the
// engine's 8-bit texts and the encodings on disk.
//
// Reading: a byte-order mark FF FE or FE FF selects UTF-16 (little- or
// big-endian); otherwise the file is UTF-8 (a leading UTF-8 mark is skipped)
// until the first byte that is not valid UTF-8, from where on it is read as
// 8-bit code page 1252 text. Line ends CR, LF and CR LF are all understood.
// Lines arrive as code page 1252 texts; characters the code page lacks arrive
// as the wide-character escape (see text_encoding.h), beyond U+FFFF as '?'.
//
// Writing: UTF-8 without a mark, every "\n" written as CR LF; escapes in the
// text become their characters. Appending to a UTF-16 little-endian file
// keeps writing UTF-16.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class FOLDER;

class TEXT_FILE {
public:
    static constexpr int32_t MODE_READ = 0;
    static constexpr int32_t MODE_WRITE = 1;
    static constexpr int32_t MODE_APPEND = 2;
    // The line buffer size read_line expects unless told otherwise.
    static constexpr int16_t LINE_BUFFER_SIZE = 256;
    // read_char's answer at the end of the file.
    static constexpr int32_t END_OF_FILE = -1;

    // Opens name in the folder; null for a null or empty name, an unknown
    // mode, a file that cannot be opened, or an append to a big-endian
    // UTF-16 file.
    static TEXT_FILE* open(const FOLDER& folder, const char* name, int32_t mode);

    ~TEXT_FILE();
    TEXT_FILE(const TEXT_FILE&) = delete;
    TEXT_FILE& operator=(const TEXT_FILE&) = delete;

    // The next line without its line end, terminated, into a buffer of
    // buffer_size bytes. A longer line is delivered in pieces; a piece never
    // splits an escape group. False at the end of the file when nothing was
    // read, or when the file is not open for reading.
    bool read_line(char* buffer, int32_t buffer_size = LINE_BUFFER_SIZE);
    // The next character: its code page 1252 byte (0-255), or its Unicode
    // code when the code page lacks it (a control character of 0x80-0x9F the
    // code page lacks comes as '?'). The line end comes as '\n'. False at the
    // end of the file or when the file is not open for reading.
    bool read_char(int32_t& character);
    // True when the file is closed or its end has been met.
    bool at_end() const;
    // Puts the read or write position at the file's end (nothing pending is read any more); false when the
    // file is closed or cannot be positioned.
    bool seek_to_end();
    // Writes the text, escapes turned back into characters. An empty text is
    // true; false when the file is not open for writing or a write fails.
    bool write_text(const char* text);

    int32_t get_mode() const { return mode_; }
    bool is_utf16() const { return utf16_ != 0; }
    bool is_utf8() const { return utf8_ != 0; }
    const std::string& get_name() const { return name_; }

private:
    TEXT_FILE() = default;
    bool open_file(const FOLDER& folder, const char* name, int32_t mode);
    void close();

    // The next character as a Unicode code, or END_OF_FILE.
    int32_t read_file_char();
    int32_t read_utf8_char(int32_t lead);
    // Puts characters back to be delivered before the file is read again.
    void queue_pending(int32_t character);
    void push_back(int32_t character);
    // After the line end character c: takes the LF of a CR LF pair.
    void end_line(int32_t c);
    bool write_char(uint32_t code);
    bool write_bytes(const void* bytes, size_t count);

    static constexpr int32_t PENDING_SLOTS = 4;

    int32_t mode_ = MODE_READ;
    FILE* file_ = nullptr;
    int32_t pending_[PENDING_SLOTS] = {};
    int32_t pending_count_ = 0;
    uint8_t utf16_ = 0;
    uint8_t swap_ = 0;
    uint8_t utf8_ = 1;
    uint8_t at_start_ = 1;  // nothing read yet (the UTF-8 mark test)
    std::string name_;
};

// Opens a text file in a folder (mode 0 read, 1 write, 2 append); null on failure.
TEXT_FILE* open_text_file(const FOLDER& folder, const char* name, int32_t mode);
// Closes the file, deletes the object and nulls the handle; a null handle is fine.
void close_text_file(TEXT_FILE** file);
