// Tests of TEXT_FILE: encodings on disk, line ends, escapes, cut lines, writing and appending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

// Runs TEXT_FILE against real files and compares either the lines it delivers or the exact bytes
// it leaves on disk. The fixture points a FOLDER at a temporary folder; its helpers write bytes
// and read them back as lines, or write texts and return the bytes. Texts in memory are code page
// 1252 with escape runs between bytes of value 1, while the files hold UTF-8, UTF-16 or code page
// bytes. Reading, cut lines, writing, appending and refused calls are covered in that order.
class TextFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with a folder that was not set.
    void SetUp() override { ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str())); }

    // Every line of a file holding the bytes, read with a buffer of the size.
    std::vector<std::string> read_lines(const std::string& bytes, int32_t buffer_size = 256) {
        // The same name is used on each call, so the bytes of one table row replace those of the
        // row before.
        EXPECT_TRUE(write_file(temp.file("in.txt"), bytes));
        TEXT_FILE* file = open_text_file(folder, "in.txt", TEXT_FILE::MODE_READ);
        EXPECT_NE(file, nullptr);
        std::vector<std::string> lines;
        // A plain return is needed because the fatal ASSERT macros work only in functions
        // returning void.
        if (file == nullptr) return lines;
        std::vector<char> buffer(static_cast<size_t>(buffer_size));
        while (file->read_line(buffer.data(), buffer_size)) lines.emplace_back(buffer.data());
        // Checked for each input: after the last line the file reports its end, and one more read
        // fails instead of giving an extra empty line.
        EXPECT_TRUE(file->at_end());
        EXPECT_FALSE(file->read_line(buffer.data(), buffer_size));
        close_text_file(&file);
        return lines;
    }

    // The bytes of the file after writing the texts in the mode.
    std::string write_texts(const std::vector<std::string>& texts, int32_t mode = TEXT_FILE::MODE_WRITE) {
        TEXT_FILE* file = open_text_file(folder, "out.txt", mode);
        EXPECT_NE(file, nullptr);
        if (file == nullptr) return "";
        for (const std::string& text : texts) EXPECT_TRUE(file->write_text(text.c_str()));
        // Closing comes before reading back, so the comparison sees the finished file. It also
        // sets the caller's pointer to null.
        close_text_file(&file);
        EXPECT_EQ(file, nullptr);
        return read_file(temp.file("out.txt"));
    }

    TEMP_FOLDER temp;
    FOLDER folder;
};

// UTF-16 bytes of an ASCII text, with its mark.
std::string utf16(const std::string& text, bool big_endian) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : text) {
        // The braces build a string of exactly two characters, so the zero byte is kept. For 'a'
        // this gives 61 00 in little-endian order and 00 61 in big-endian order. A high byte of
        // zero is right only for ASCII.
        bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

// The bytes as they lie on disk, and the lines expected from them with a 256-byte buffer.
struct READ_CASE {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_F(TextFileTest, ReadsLinesOfEveryEncoding) {
    // The internal form of the character U+0416, which UTF-8 stores as D0 96.
    const std::string zhe = "\x01,0416\x01";
    const READ_CASE cases[] = {
        {"LF ends", "a\nbc\n", {"a", "bc"}},
        {"CR LF ends read like LF", "a\r\nbc\r\n", {"a", "bc"}},
        {"CR ends", "a\rbc\r", {"a", "bc"}},
        {"mixed ends, each one line end", "a\r\nb\nc\rd\r\n\ne", {"a", "b", "c", "d", "", "e"}},
        {"empty lines kept", "a\n\nb", {"a", "", "b"}},
        {"last line without a line end", "a\nlast", {"a", "last"}},
        {"UTF-8 mark skipped", "\xEF\xBB\xBFkey\nv", {"key", "v"}},
        {"EF without the rest of the mark", "\xEF\xBBx\n", {"\xEF\xBBx"}},
        {"UTF-8 letter", "caf\xC3\xA9\n", {"caf\xE9"}},
        {"UTF-8 euro sign", "\xE2\x82\xAC 5\n", {"\x80 5"}},
        {"UTF-8 beyond the code page", "ab\xD0\x96\xD0\x96\n", {"ab\x01,0416,0416\x01"}},
        {"escape run closed at the line end", "\xD0\x96\nx\xD0\x96y", {zhe, "x" + zhe + "y"}},
        {"Latin-1 from the first invalid byte on", "\xE9t\xC3\xA9\n", {"\xE9t\xC3\xA9"}},
        {"UTF-8 before the first invalid byte", "\xC3\xA9\n\xE9", {"\xE9", "\xE9"}},
        {"overlong form read as code page text", "\xC0\x80\n", {"\xC0\x80"}},
        {"beyond U+FFFF",
         "a\xF0\x9F\x98\x80"
         "b\n",
         {"a?b"}},
        {"control byte 1 travels escaped",
         "a\x01"
         "b\n",
         {"a\x01,0001\x01"
          "b"}},
        {"UTF-16 little-endian", utf16("ab\r\ncd", false), {"ab", "cd"}},
        {"UTF-16 big-endian", utf16("ab\r\ncd\r\n", true), {"ab", "cd"}},
        {"UTF-16 characters",
         std::string("\xFF\xFE\x16\x04"
                     "a\0\xAC\x20",
                     8),
         {zhe + "a\x80"}},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDEx\0", 8), {"?x"}},
        {"UTF-16 odd trailing byte ignored", std::string("\xFF\xFEz\0q", 5), {"z"}},
        {"empty file", "", {}},
    };
    // Decoding is decided as the bytes arrive: C3 A9, a line end and E9 give the line E9 twice,
    // the first decoded and the second kept as it is. After an invalid byte even a valid C3 A9
    // stays two characters. Rows with zero bytes inside pass an explicit length, since the literal
    // would otherwise end at the first zero.
    for (const READ_CASE& c : cases) EXPECT_EQ(read_lines(c.bytes), c.lines) << c.what;
}

TEST_F(TextFileTest, DeliversLongLinesInPieces) {
    // 60 characters beyond the code page: 50 groups fit a 256-byte buffer.
    std::string wide;
    for (int i = 0; i < 60; ++i) wide += "\xD0\x96";
    std::vector<std::string> lines = read_lines(wide + "\nnext");
    // The 60 characters come as pieces of 50 and 10, followed by the next line. Fifty groups take
    // 250 bytes, plus the opening byte, the closing byte and the ending zero: 253. One more group
    // would need 258. Each piece closes its own run, so it can be converted alone.
    ASSERT_EQ(lines.size(), 3u);
    std::string groups;
    for (int i = 0; i < 50; ++i) groups += ",0416";
    EXPECT_EQ(lines[0], "\x01" + groups + "\x01");
    // Fifty characters of the groups text, which is ten groups of five.
    EXPECT_EQ(lines[1], "\x01" + groups.substr(0, 50) + "\x01");
    EXPECT_EQ(lines[2], "next");

    // Plain characters fill the buffer to its last byte.
    lines = read_lines(std::string(300, 'x') + "\n");
    // 255 characters and the ending zero fill the 256 bytes, and the other 45 follow. The line end
    // after them adds no empty line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    EXPECT_EQ(lines[1], std::string(45, 'x'));

    // A plain character after a run needs room for the closing byte too.
    lines = read_lines(
        "abcd\xD0\x96"
        "e\n",
        12);
    // Four letters, the opening byte, a group of five, the closing byte and the ending zero are
    // exactly 12 bytes. The e would be the thirteenth, so it starts the next piece.
    EXPECT_EQ(lines, (std::vector<std::string>{"abcd\x01,0416\x01", "e"}));
    // A buffer too small for any group still moves on.
    lines = read_lines(
        "\xD0\x96"
        "a\n",
        4);
    // A run with a single group needs 8 bytes with its ending zero. In 4 bytes the character
    // becomes a question mark, so reading cannot stall on it, and the a still fits behind it.
    EXPECT_EQ(lines, (std::vector<std::string>{"?a"}));
}

TEST_F(TextFileTest, ReadsCharactersForTheConfigurationReader) {
    ASSERT_TRUE(write_file(temp.file("in.txt"), " \t\xE2\x82\xAC\xD0\x96\r\nx"));
    TEXT_FILE* file = open_text_file(folder, "in.txt", TEXT_FILE::MODE_READ);
    ASSERT_NE(file, nullptr);
    std::vector<int32_t> got;
    int32_t c = 0;
    while (file->read_char(c)) got.push_back(c);
    // Single characters come without escapes: the euro sign as its code page number 0x80, U+0416
    // as its Unicode number, and CR LF as one line feed.
    EXPECT_EQ(got, (std::vector<int32_t>{' ', '\t', 0x80, 0x416, '\n', 'x'}));
    EXPECT_TRUE(file->at_end());
    close_text_file(&file);
}

// Positioned at its end, a file being read has nothing more to give.
TEST_F(TextFileTest, SeeksToTheEnd) {
    ASSERT_TRUE(write_file(temp.file("in.txt"), "first\r\nsecond\r\n"));
    TEXT_FILE* file = open_text_file(folder, "in.txt", TEXT_FILE::MODE_READ);
    ASSERT_NE(file, nullptr);
    char line[TEXT_FILE::LINE_BUFFER_SIZE];
    // One line is read first, so the seek starts from the middle of the file with the second line
    // still unread. If text read ahead were kept, the next read would deliver it.
    ASSERT_TRUE(file->read_line(line));
    EXPECT_TRUE(file->seek_to_end());
    EXPECT_FALSE(file->read_line(line));
    EXPECT_TRUE(file->at_end());
    close_text_file(&file);
}

TEST_F(TextFileTest, WritesUtf8WithCrLf) {
    // A line end is written only where a text has one, so the second text ends the file without it
    // and the empty text adds nothing.
    EXPECT_EQ(write_texts({"caf\xE9 \x80\n", "\x01,0416\x01", ""}), "caf\xC3\xA9 \xE2\x82\xAC\r\n\xD0\x96");
    // The file is written anew, with nothing left of the previous call. The comma after the closed
    // run is plain text and does not start another group.
    EXPECT_EQ(write_texts({"\x01,0416\x01, Jr\n"}), "\xD0\x96, Jr\r\n");
}

TEST_F(TextFileTest, WrittenTextsReadBackUnchanged) {
    const std::vector<std::string> texts = {"plain",
                                            "caf\xE9 \x80\x9F\xFF",
                                            "ab\x01,0416,0416\x01"
                                            "cd",
                                            "\x01,0080\x01",
                                            "",
                                            "last"};
    std::string all;
    for (const std::string& text : texts) all += text + "\n";
    // All texts go out in one call, so a single write has to handle several line ends and escape
    // runs. The empty text becomes an empty line.
    write_texts({all});
    TEXT_FILE* file = open_text_file(folder, "out.txt", TEXT_FILE::MODE_READ);
    ASSERT_NE(file, nullptr);
    char line[256];
    for (const std::string& text : texts) {
        ASSERT_TRUE(file->read_line(line, sizeof line));
        EXPECT_EQ(std::string(line), text);
    }
    // The final line end must not produce one more line.
    EXPECT_FALSE(file->read_line(line, sizeof line));
    close_text_file(&file);
}

TEST_F(TextFileTest, AppendsInTheFilesEncoding) {
    // A missing file is created; appending adds to the end.
    write_texts({"one\n"}, TEXT_FILE::MODE_APPEND);
    // The result holds the line of the previous call too, since both went to the same file.
    EXPECT_EQ(write_texts({"t\xE9\n"}, TEXT_FILE::MODE_APPEND), "one\r\nt\xC3\xA9\r\n");

    // A little-endian UTF-16 file goes on in UTF-16.
    ASSERT_TRUE(write_file(temp.file("out.txt"), utf16("a", false)));
    // Ten bytes: the mark and the a already there, then U+0416, CR and LF at two bytes each. No
    // second mark is written.
    EXPECT_EQ(write_texts({"\x01,0416\x01\n"}, TEXT_FILE::MODE_APPEND), std::string("\xFF\xFE"
                                                                                    "a\0\x16\x04\r\0\n\0",
                                                                                    10));

    // Appending to a byte-swapped file is refused, and the file is untouched.
    ASSERT_TRUE(write_file(temp.file("out.txt"), utf16("a", true)));
    EXPECT_EQ(open_text_file(folder, "out.txt", TEXT_FILE::MODE_APPEND), nullptr);
    EXPECT_EQ(read_file(temp.file("out.txt")), utf16("a", true));
}

TEST_F(TextFileTest, RefusesWhatItCannotDo) {
    EXPECT_EQ(open_text_file(folder, nullptr, TEXT_FILE::MODE_READ), nullptr);
    EXPECT_EQ(open_text_file(folder, "", TEXT_FILE::MODE_WRITE), nullptr);
    // A mode number that is not one of the known modes gives a null handle, just as a missing name
    // does.
    EXPECT_EQ(open_text_file(folder, "x.txt", 3), nullptr);
    EXPECT_EQ(open_text_file(folder, "missing.txt", TEXT_FILE::MODE_READ), nullptr);

    TEXT_FILE* file = open_text_file(folder, "w.txt", TEXT_FILE::MODE_WRITE);
    ASSERT_NE(file, nullptr);
    char line[256] = "unchanged";
    int32_t c = 0;
    // A file opened for writing delivers neither lines nor characters.
    EXPECT_FALSE(file->read_line(line, sizeof line));
    EXPECT_FALSE(file->read_char(c));
    close_text_file(&file);

    ASSERT_TRUE(write_file(temp.file("r.txt"), "x\n"));
    file = open_text_file(folder, "r.txt", TEXT_FILE::MODE_READ);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->write_text("y"));
    close_text_file(&file);
    close_text_file(&file);  // a null handle is fine
    // Compared after closing, so a refused text that was written late would still show up here.
    EXPECT_EQ(read_file(temp.file("r.txt")), "x\n");
}

}  // namespace
