// XML_PARSER: the base class of the program's XML readers over expat, with texts converted to the internal 8-bit form.
//
// A subclass overrides the element, text and error operations it needs and
// calls parse_file. Element and attribute names arrive as expat delivers
// them (UTF-8); attribute values and text are converted to the internal
// 8-bit form (characters up to 255 as one byte, others as the wide-character
// escape). The document is fed in chunks and never announced as finished, so
// a document that ends inside an open element is accepted.
#pragma once

#include <cstdint>

class DATA_DEVICE;
class FOLDER;
struct XML_ParserStruct;

class XML_PARSER {
public:
    // Attribute values converted per element (later ones stay UTF-8), and the
    // room of each converted value, terminator included (longer ones are cut).
    static constexpr int32_t CONVERTED_ATTRIBUTES = 19;
    static constexpr int32_t ATTRIBUTE_SLOT_SIZE = 512;
    // Bytes handed to expat per piece.
    static constexpr int32_t CHUNK_SIZE = 32768;

    XML_PARSER();
    virtual ~XML_PARSER();
    XML_PARSER(const XML_PARSER&) = delete;
    XML_PARSER& operator=(const XML_PARSER&) = delete;

    // An element opens. attributes: name, value, name, value, ..., null.
    virtual void start_tag(const char* name, const char** attributes);
    // An element closes.
    virtual void end_tag(const char* name);
    // A piece of text, converted and terminated; length is the size of the
    // piece as expat delivered it (UTF-8 bytes), not of the converted text.
    virtual void character_data(const char* text, int32_t length);
    // A syntax error: expat's text for its error code, the unparsed text from
    // the error position, and the line. The base shows the "XML parsing
    // error" box and ends the program; readers of user files override it.
    virtual void report_error(const char* message, const char* context, int32_t line);

    // Opens the file for reading, parses it, closes it. False when there is
    // no expat parser, the file cannot be opened, or after a reported error.
    bool parse_file(const FOLDER& folder, const char* name);
    // Parses the rest of an open device as one document; true when every
    // piece was accepted (an empty device included), false after a reported
    // error. Each call starts a new document.
    bool parse(DATA_DEVICE& file);

    // False when the expat parser could not be created.
    bool is_ready() const { return parser_ != nullptr; }

private:
    void install_handlers();
    static void start_element_handler(void* user, const char* name, const char** attributes);
    static void end_element_handler(void* user, const char* name);
    static void character_data_handler(void* user, const char* text, int length);

    XML_ParserStruct* parser_ = nullptr;
    bool used_ = false;
};

// Converts UTF-8 (length bytes; -1: up to the terminator) to the internal
// form: codes up to 255 as one byte; codes up to U+FFFF as the wide-character
// escape (byte 1, then "," and four upper-case hex digits per character, byte
// 1 to close the run); longer codes as '?'. A byte that does not start a
// complete sequence is taken as its own code. At most output_size - 1 bytes
// are written (whole characters and closed runs only), then a terminator.
// Answers the bytes written before the terminator; 0 with nothing written
// for a null text or output or an output_size below 1.
int32_t utf8_to_escaped_text(const char* text, char* output, int32_t length, int32_t output_size);
