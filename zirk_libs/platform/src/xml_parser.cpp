// XML_PARSER: the base class of the program's XML readers over expat, with texts converted to the internal 8-bit form.
#include "zirk/xml_parser.h"

#include <expat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zirk/data_device.h"
#include "zirk/data_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"

namespace {

constexpr char ESCAPE_MARK = '\x01';
constexpr int32_t LOCAL_TEXT_SIZE = 1024;
constexpr int32_t REPORT_CONTEXT_LIMIT = 1023;
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// Writes the internal form into a bounded output (or only counts when out is
// null), keeping room for the byte that closes an open escape run.
class ESCAPED_WRITER {
public:
    ESCAPED_WRITER(char* out, int64_t limit) : out_(out), limit_(limit) {}

    bool put_plain(uint8_t c) {
        if (!fits(run_open_ ? 2 : 1)) return false;
        close_run();
        emit(static_cast<char>(c));
        return true;
    }

    bool put_wide(uint32_t code) {
        if (!fits(run_open_ ? 6 : 7)) return false;
        if (!run_open_) emit(ESCAPE_MARK);
        run_open_ = true;
        emit(',');
        for (int32_t shift = 12; shift >= 0; shift -= 4) emit(HEX_DIGITS[(code >> shift) & 15]);
        return true;
    }

    int64_t finish() {
        close_run();
        return written_;
    }

private:
    bool fits(int64_t need) const { return limit_ < 0 || written_ + need <= limit_; }
    void close_run() {
        if (run_open_) emit(ESCAPE_MARK);
        run_open_ = false;
    }
    void emit(char c) {
        if (out_ != nullptr) out_[written_] = c;
        ++written_;
    }

    char* out_;
    int64_t limit_;  // bytes before the terminator; -1: no limit
    int64_t written_ = 0;
    bool run_open_ = false;
};

// Walks the UTF-8 input into the writer; answers the bytes produced.
int64_t convert_utf8(const uint8_t* in, int64_t n, ESCAPED_WRITER& writer) {
    int64_t i = 0;
    while (i < n) {
        uint8_t lead = in[i];
        uint32_t code = lead;
        int32_t follow = 0;
        if ((lead & 0xE0) == 0xC0) {
            follow = 1;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3;
            code = lead & 0x07u;
        }
        // An incomplete sequence: the lead byte stands for itself.
        bool complete = i + follow < n;
        for (int32_t k = 1; complete && k <= follow; ++k) complete = (in[i + k] & 0xC0) == 0x80;
        if (!complete) {
            follow = 0;
            code = lead;
        }
        for (int32_t k = 1; k <= follow; ++k) code = (code << 6) | (in[i + k] & 0x3Fu);
        i += 1 + follow;

        bool written = code <= 0xFF     ? writer.put_plain(static_cast<uint8_t>(code))
                       : code <= 0xFFFF ? writer.put_wide(code)
                                        : writer.put_plain('?');
        if (!written) break;
    }
    return writer.finish();
}

}  // namespace

int32_t utf8_to_escaped_text(const char* text, char* output, int32_t length, int32_t output_size) {
    if (text == nullptr || output == nullptr || output_size < 1) return 0;
    int64_t n = length < 0 ? static_cast<int64_t>(std::strlen(text)) : length;
    ESCAPED_WRITER writer(output, output_size - 1);
    int64_t written = convert_utf8(reinterpret_cast<const uint8_t*>(text), n, writer);
    output[written] = '\0';
    return static_cast<int32_t>(written);
}

XML_PARSER::XML_PARSER() {
    parser_ = XML_ParserCreate(nullptr);
    install_handlers();
}

XML_PARSER::~XML_PARSER() {
    if (parser_ != nullptr) XML_ParserFree(parser_);
}

void XML_PARSER::install_handlers() {
    if (parser_ == nullptr) return;
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, start_element_handler, end_element_handler);
    XML_SetCharacterDataHandler(parser_, character_data_handler);
}

void XML_PARSER::start_tag(const char*, const char**) {}

void XML_PARSER::end_tag(const char*) {}

void XML_PARSER::character_data(const char*, int32_t) {}

void XML_PARSER::report_error(const char* message, const char* context, int32_t line) {
    char head[1200];
    std::snprintf(head, sizeof head, "%s at line %d \n\n", message != nullptr ? message : "",
                  static_cast<int>(line));
    std::string text = head;
    if (context != nullptr) text.append(context, strnlen(context, REPORT_CONTEXT_LIMIT));
    show_engine_message_box("XML parsing error", text.c_str());
    fatal_error_exit("XML parsing error");
}

bool XML_PARSER::parse_file(const FOLDER& folder, const char* name) {
    if (parser_ == nullptr) return false;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    bool accepted = parse(*file);
    close_data_file(&file);
    return accepted;
}

bool XML_PARSER::parse(DATA_DEVICE& file) {
    if (parser_ == nullptr) return false;
    if (used_) {
        // A parser that has seen a document starts the next one afresh.
        XML_ParserReset(parser_, nullptr);
        install_handlers();
    }
    used_ = true;

    std::vector<char> chunk(CHUNK_SIZE);
    int64_t chunk_start = 0;
    for (;;) {
        int32_t count = file.read(chunk.data(), CHUNK_SIZE);
        if (count <= 0) return true;
        void* piece = XML_GetBuffer(parser_, count);
        if (piece == nullptr) {
            report_error(XML_ErrorString(XML_ERROR_NO_MEMORY), "", 0);
            return false;
        }
        std::memcpy(piece, chunk.data(), static_cast<size_t>(count));
        if (XML_ParseBuffer(parser_, count, 0) == XML_STATUS_ERROR) {
            XML_Error code = XML_GetErrorCode(parser_);
            const char* message = XML_ErrorString(code);
            int64_t at = XML_GetCurrentByteIndex(parser_);
            std::string context;
            // The bytes of this chunk from the error position on, when the error lies inside the chunk.
            if (at >= chunk_start && at < chunk_start + count) {
                context.assign(chunk.data() + (at - chunk_start), static_cast<size_t>(chunk_start + count - at));
            }
            int32_t line = static_cast<int32_t>(XML_GetCurrentLineNumber(parser_));
            report_error(message != nullptr ? message : "", context.c_str(), line);
            return false;
        }
        chunk_start += count;
    }
}

void XML_PARSER::start_element_handler(void* user, const char* name, const char** attributes) {
    XML_PARSER* self = static_cast<XML_PARSER*>(user);
    int32_t count = 0;
    while (attributes != nullptr && attributes[count] != nullptr) ++count;
    std::vector<const char*> list(attributes, attributes + count);
    list.push_back(nullptr);

    char slots[CONVERTED_ATTRIBUTES][ATTRIBUTE_SLOT_SIZE];
    for (int32_t pair = 0; pair < CONVERTED_ATTRIBUTES && 2 * pair + 1 < count; ++pair) {
        utf8_to_escaped_text(list[2 * pair + 1], slots[pair], -1, ATTRIBUTE_SLOT_SIZE);
        list[2 * pair + 1] = slots[pair];
    }
    self->start_tag(name, list.data());
}

void XML_PARSER::end_element_handler(void* user, const char* name) {
    static_cast<XML_PARSER*>(user)->end_tag(name);
}

void XML_PARSER::character_data_handler(void* user, const char* text, int length) {
    XML_PARSER* self = static_cast<XML_PARSER*>(user);
    ESCAPED_WRITER counter(nullptr, -1);
    int64_t needed =
        convert_utf8(reinterpret_cast<const uint8_t*>(text), length, counter) + 1;
    char local[LOCAL_TEXT_SIZE];
    std::vector<char> heap;
    char* converted = local;
    if (needed > LOCAL_TEXT_SIZE) {
        heap.resize(static_cast<size_t>(needed));
        converted = heap.data();
    }
    utf8_to_escaped_text(text, converted, length, static_cast<int32_t>(needed));
    self->character_data(converted, length);
}
