// Tests of XML_PARSER (events, text conversion, chunked feeding, error reports) and utf8_to_escaped_text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/message.h"
#include "zirk/xml_parser.h"

namespace {

// Records every event as a line: "<name a=v ...>", "</name>", "text[n]".
class RECORDING_PARSER : public XML_PARSER {
public:
    // Grows over the life of the object and is never cleared here, so a parser used for two
    // documents holds the events of both, one after the other.
    std::string log;
    std::vector<std::string> texts;
    std::vector<int32_t> text_lengths;
    std::vector<std::vector<std::string>> attributes;
    int32_t errors = 0;
    std::string error_message;
    std::string error_context;
    int32_t error_line = -1;

    void start_tag(const char* name, const char** list) override {
        log += "<";
        log += name;
        std::vector<std::string> values;
        // The list holds names and values in turn and ends with a null name, hence the step of two
        // and the test on the name alone.
        for (int32_t i = 0; list[i] != nullptr; i += 2) {
            log += std::string(" ") + list[i] + "=" + list[i + 1];
            values.push_back(list[i + 1]);
        }
        attributes.push_back(values);
        log += ">";
    }
    void end_tag(const char* name) override { log += std::string("</") + name + ">"; }
    void character_data(const char* text, int32_t length) override {
        // Appending relies on the terminator of the text, not on length, because the two can
        // differ: length counts the bytes as delivered, before conversion.
        log += text;
        texts.push_back(text);
        text_lengths.push_back(length);
    }
    // Overriding this is what lets a test survive malformed input, since the base class ends the
    // program on a syntax error.
    void report_error(const char* message, const char* context, int32_t line) override {
        ++errors;
        error_message = message;
        error_context = context;
        error_line = line;
    }
};

// The document as a device to parse.
bool parse_text(XML_PARSER& parser, const std::string& document) {
    MESSAGE device;
    if (!document.empty()) device.write(document.data(), static_cast<int32_t>(document.size()));
    // Goes back to the first byte after the write, so that the parse sees the document from its
    // start.
    device.seek(0, false);
    return parser.parse(device);
}

std::string repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

}  // namespace

TEST(XmlParser, ElementsAttributesAndTextArriveInTheInternalForm) {
    struct CASE {
        const char* name;
        std::string document;
        std::string events;
    };
    // D0 96 is U+0416: (0x10 << 6) + 0x16. It has no single-byte form, so it arrives as byte 1, a
    // comma, four hex digits and a closing byte 1, and neighbouring wide characters share one such
    // run. A code beyond 16 bits becomes a question mark. An empty document and one cut off inside
    // an element both count as success, with just the events up to the end of the input.
    const CASE cases[] = {
        {"plain", "<a x=\"1\" y='two'><b/>hi</a>", "<a x=1 y=two><b></b>hi</a>"},
        {"e acute is one byte", "<a v=\"caf\xC3\xA9\"/>", "<a v=caf\xE9></a>"},
        {"wide character escaped", "<a v=\"\xD0\x96\"/>", "<a v=\x01,0416\x01></a>"},
        {"run closed before ordinary text", "<a v=\"x\xD0\x96\xD0\x97y\"/>",
         "<a v=x\x01,0416,0417\x01y></a>"},
        {"beyond 16 bits", "<a v=\"\xF0\x9F\x98\x80!\"/>", "<a v=?!></a>"},
        {"entities in text", "<t>a &amp; b</t>", "<t>a & b</t>"},
        {"names stay UTF-8", "<caf\xC3\xA9/>", "<caf\xC3\xA9></caf\xC3\xA9>"},
        {"empty document", "", ""},
        {"cut off inside an element", "<a><b>text", "<a><b>text"},
        {"Latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xE9\"/>",
         "<a v=\xE9></a>"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parser for each case keeps the log of one case out of the next.
        RECORDING_PARSER parser;
        EXPECT_TRUE(parse_text(parser, c.document));
        EXPECT_EQ(parser.errors, 0);
        EXPECT_EQ(parser.log, c.events);
    }
}

TEST(XmlParser, OnlyTheFirstNineteenAttributeValuesAreConverted) {
    std::string document = "<a";
    // Twenty attributes, k0 to k19, are one more than the number whose values are converted; the
    // value of k19 comes through as the UTF-8 bytes it had in the document.
    for (int i = 0; i < 20; ++i) document += " k" + std::to_string(i) + "=\"\xC3\xA9\"";
    document += "/>";
    RECORDING_PARSER parser;
    ASSERT_TRUE(parse_text(parser, document));
    ASSERT_EQ(parser.attributes.size(), 1u);
    ASSERT_EQ(parser.attributes[0].size(), 20u);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(parser.attributes[0][i], "\xE9") << i;
    EXPECT_EQ(parser.attributes[0][19], "\xC3\xA9");
}

TEST(XmlParser, LongAttributeValueIsCutToWholeCharacters) {
    RECORDING_PARSER parser;
    ASSERT_TRUE(parse_text(parser, "<a v=\"" + repeat("\xD0\x96", 200) + "\"/>"));
    // 511 bytes of room: the opening byte, 101 groups of five, the closing byte.
    EXPECT_EQ(parser.attributes[0][0], "\x01" + repeat(",0416", 101) + "\x01");
}

TEST(XmlParser, LongTextPiecesKeepTheirDeliveredLength) {
    struct CASE {
        const char* name;
        std::string piece;
        std::string converted;
    };
    const CASE cases[] = {
        {"2000 bytes", repeat("\xC3\xA9", 1000), repeat("\xE9", 1000)},
        {"converted text larger than the piece", repeat("\xD0\x96", 300),
         "\x01" + repeat(",0416", 300) + "\x01"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        RECORDING_PARSER parser;
        ASSERT_TRUE(parse_text(parser, "<t>" + c.piece + "</t>"));
        ASSERT_EQ(parser.texts.size(), 1u);
        // The length is that of the UTF-8 piece: 2000 for a text of 1000 bytes in the first case,
        // 600 for one of 1502 bytes in the second. A handler that takes it as the size of the
        // converted text would read too far or stop too early.
        EXPECT_EQ(parser.text_lengths[0], static_cast<int32_t>(c.piece.size()));
        EXPECT_EQ(parser.texts[0], c.converted);
    }
}

TEST(XmlParser, LargeDocumentParsesAcrossChunks) {
    // A two-byte character straddles the first chunk boundary.
    std::string head = "<root><pad>";
    // Head and filler together are CHUNK_SIZE - 1 bytes, so C3 is the last byte of the first chunk
    // and A9 the first byte of the second.
    std::string filler(XML_PARSER::CHUNK_SIZE - head.size() - 1, 'p');
    std::string document = head + filler + "\xC3\xA9</pad>";
    std::string expected = "<root><pad>" + filler + "\xE9</pad>";
    for (int i = 0; i < 3000; ++i) {
        document += "<item n=\"" + std::to_string(i) + "\">\xD0\x96</item>";
        expected += "<item n=" + std::to_string(i) + ">\x01,0416\x01</item>";
    }
    document += "</root>";
    expected += "</root>";
    // Keeps the test meaningful if CHUNK_SIZE is raised: a document that fitted into fewer chunks
    // would fail here instead of passing without crossing the boundaries.
    ASSERT_GT(document.size(), 3u * XML_PARSER::CHUNK_SIZE);

    RECORDING_PARSER parser;
    EXPECT_TRUE(parse_text(parser, document));
    EXPECT_EQ(parser.errors, 0);
    EXPECT_EQ(parser.log, expected);
}

TEST(XmlParser, MalformedDocumentsReportExpatsTextAndLine) {
    struct CASE {
        const char* name;
        std::string document;
        const char* message;
        int32_t line;
        const char* context_start;
    };
    // The context starts at the point of the error, not at the start of the tag. For a mismatched
    // end tag that is the name after the slash, hence "a>". Lines count from 1, so the third line
    // of the first document is 3.
    const CASE cases[] = {
        {"mismatched tag", "<a>\n  <b>\n</a>", "mismatched tag", 3, "a>"},
        {"unquoted attribute", "<a x=1/>", "not well-formed (invalid token)", 1, "1/>"},
        {"undefined entity", "<a>\n\n&nope;</a>", "undefined entity", 3, "&nope;"},
        {"second root", "<a/><b/>", "junk after document element", 1, "<b/>"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        RECORDING_PARSER parser;
        EXPECT_FALSE(parse_text(parser, c.document));
        EXPECT_EQ(parser.errors, 1);
        EXPECT_EQ(parser.error_message, c.message);
        EXPECT_EQ(parser.error_line, c.line);
        // Searching backwards from position 0 can match only there, so this tests that the context
        // begins with the expected text, whatever follows it.
        EXPECT_EQ(parser.error_context.rfind(c.context_start, 0), 0u) << parser.error_context;
    }
}

TEST(XmlParser, ErrorInALaterChunkGivesItsLineAndContext) {
    std::string document = "<root>\n";
    while (document.size() < 40000) document += "<ok/>\n";
    int32_t line = 1;
    // Counts as the parser should: 1 plus the newlines so far. The root line and 6666 lines of six
    // bytes give 6668, the line on which the faulty end tag is then added.
    for (char c : document) line += c == '\n' ? 1 : 0;
    document += "<bad></root>";

    RECORDING_PARSER parser;
    EXPECT_FALSE(parse_text(parser, document));
    EXPECT_EQ(parser.error_message, "mismatched tag");
    EXPECT_EQ(parser.error_line, line);
    EXPECT_EQ(parser.error_context, "root>");
}

TEST(XmlParser, EachParseStartsANewDocument) {
    RECORDING_PARSER parser;
    ASSERT_TRUE(parse_text(parser, "<a>1</a>"));
    ASSERT_TRUE(parse_text(parser, "<b>2</b>"));
    // Both documents are in the one log, and the second root raised no "junk after document
    // element" error, so the state of the first parse was dropped.
    EXPECT_EQ(parser.log, "<a>1</a><b>2</b>");
    EXPECT_EQ(parser.errors, 0);

    // After an error the next document is read normally.
    EXPECT_FALSE(parse_text(parser, "<c></d>"));
    EXPECT_TRUE(parse_text(parser, "<e/>"));
    // The count covers all four parses; the one error is from the mismatched tag.
    EXPECT_EQ(parser.errors, 1);
}

TEST(XmlParser, ParseFileReadsFromAFolder) {
    test_support::TEMP_FOLDER temp;
    ASSERT_TRUE(test_support::write_file(temp.file("doc.xml"), "<list><i v=\"\xC3\xA9\"/></list>"));
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));

    RECORDING_PARSER parser;
    EXPECT_TRUE(parser.parse_file(folder, "doc.xml"));
    EXPECT_EQ(parser.log, "<list><i v=\xE9></i></list>");
    // A missing file is told by the return value alone. No error is reported for it, so a caller
    // must check the result and not wait for report_error.
    EXPECT_FALSE(parser.parse_file(folder, "missing.xml"));
    EXPECT_EQ(parser.errors, 0);
}

TEST(XmlParserDeathTest, WithoutAnOverrideASyntaxErrorEndsTheProgram) {
    // In this style the child process runs the test binary again from its start instead of going
    // on from a fork, which matters when other threads exist.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The statement runs in the child, which must end with this exit code and write the message to
    // stderr. XML_PARSER is used directly, so its own report_error is the one that runs.
    EXPECT_EXIT(
        {
            XML_PARSER parser;
            parse_text(parser, "<a>\n<b></a>");
        },
        testing::ExitedWithCode(FATAL_EXIT_CODE), "XML parsing error: mismatched tag at line 2");
}

TEST(Utf8ToEscapedText, ConvertsWithinTheOutputSize) {
    struct CASE {
        const char* name;
        std::string input;
        int32_t output_size;
        std::string expected;
    };
    // The output size includes the terminator, so size 2 leaves room for one byte. A lone wide
    // character needs 1 + 5 + 1 bytes and a terminator: after "a" that makes 9, so size 7 gives
    // just "a". With size 8 the run fills the buffer and the z is dropped. Broken UTF-8 is copied
    // byte for byte.
    const CASE cases[] = {
        {"ASCII", "abc", 64, "abc"},
        {"two-byte character up to 255", "\xC3\xA9", 64, "\xE9"},
        {"two-byte character above 255", "\xC4\x80", 64, "\x01,0100\x01"},
        {"three-byte character", "\xE2\x82\xAC", 64, "\x01,20AC\x01"},
        {"lead byte without its follower", "a\xC3", 64, "a\xC3"},
        {"lead byte before an ordinary byte", "\xC3z", 64, "\xC3z"},
        {"room for one byte", "abc", 2, "a"},
        {"no room for any text", "abc", 1, ""},
        {"a group never split", "a\xD0\x96", 7, "a"},
        {"a group with its closing byte", "a\xD0\x96", 9, "a\x01,0416\x01"},
        {"closing byte before a plain byte", "\xD0\x96z", 8, "\x01,0416\x01"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The four extra bytes are a guard zone filled with '#', so that a write past the stated
        // size shows up in the last check.
        std::vector<char> output(static_cast<size_t>(c.output_size) + 4, '#');
        int32_t written = utf8_to_escaped_text(c.input.c_str(), output.data(), -1, c.output_size);
        EXPECT_EQ(written, static_cast<int32_t>(c.expected.size()));
        EXPECT_EQ(std::string(output.data()), c.expected);
        EXPECT_EQ(output[c.output_size], '#');  // nothing beyond the output size
    }

    // An explicit length stops before the terminator.
    char output[16];
    // Three input bytes are the two-byte character and the x. The result counts output bytes
    // without the terminator, so it is 2.
    EXPECT_EQ(utf8_to_escaped_text("\xC3\xA9xyz", output, 3, sizeof output), 2);
    EXPECT_EQ(std::string(output), "\xE9x");
    // A null input counts as nothing to convert and writes 0 bytes of text.
    EXPECT_EQ(utf8_to_escaped_text(nullptr, output, -1, sizeof output), 0);
}
