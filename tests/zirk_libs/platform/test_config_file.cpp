// Tests of CONFIG_FILE: the file format, cached and direct access, writing, and the engine error state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "zirk/config_file.h"
#include "zirk/zirk_string.h"

namespace {

using test_support::read_file;
using test_support::write_file;

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str())); }

    CONFIG_FILE make(bool cache_on, const char* name = "test.cfg") {
        return CONFIG_FILE(folder, name, cache_on);
    }
    std::string contents(const char* name = "test.cfg") { return read_file(temp.file(name)); }

    test_support::TEMP_FOLDER temp;
    FOLDER folder;
};

// A file with comments, blank lines, both kinds of indentation, an empty
// value, a "#" value, a value longer than the field and a key line with no
// value line at the very end.
std::string sample_file() {
    std::string text;
    text += "# settings of the test\r\n";
    text += "\r\n";
    text += "width\r\n\t640\r\n";
    text += "   \r\n";
    text += "  height\r\n480\r\n";
    text += "empty\r\n\t\r\n";
    text += "hash\r\n#not a comment\r\n";
    text += "long\r\n\t" + std::string(300, 'x') + "\r\n";
    text += "after_long\r\n\tstill here\r\n";
    text +=
        "name\r\n\t  Jos\xC3\xA9 D\xC3\xAD"
        "az  \r\n";
    text += "dangling\r\n";
    return text;
}

struct LOOKUP {
    const char* key;
    bool found;
    std::string value;
    int code;
};

void check_lookups(CONFIG_FILE& config, const std::vector<LOOKUP>& lookups, const char* mode) {
    for (const LOOKUP& lookup : lookups) {
        char value[CONFIG_VALUE_SIZE] = "unchanged";
        EXPECT_EQ(config.get_value(lookup.key, value), lookup.found) << mode << " " << lookup.key;
        EXPECT_EQ(value, lookup.found ? lookup.value : std::string("unchanged")) << mode << " " << lookup.key;
        EXPECT_EQ(engine_error_code, lookup.code) << mode << " " << lookup.key;
    }
}

void collect(const char* key, const char* value, void* user_value) {
    static_cast<std::vector<std::pair<std::string, std::string>>*>(user_value)->emplace_back(key, value);
}

}  // namespace

TEST_F(ConfigFileTest, ReadsTheFormatInBothModes) {
    ASSERT_TRUE(write_file(temp.file("test.cfg"), sample_file()));
    const std::vector<LOOKUP> common = {
        {"width", true, "640", 0},
        {"height", true, "480", 0},
        {"empty", true, "", 0},
        {"hash", true, "#not a comment", 0},
        {"long", true, std::string(255, 'x'), 0},
        {"after_long", true, "still here", 0},
        {"name", true,
         "Jos\xE9 D\xED"
         "az  ",
         0},
    };
    for (bool cache_on : {false, true}) {
        CONFIG_FILE config = make(cache_on);
        const char* mode = cache_on ? "cached" : "direct";
        check_lookups(config, common, mode);
        // Keys that are not there. The direct reader walks to the key line
        // with no value line and meets the end of the file inside that entry;
        // the cache never took the entry.
        const int not_found = cache_on ? 256 : 257;
        check_lookups(config,
                      {{"Width", false, "", not_found},
                       {"missing", false, "", not_found},
                       {"dangling", false, "", not_found}},
                      mode);
    }
    set_engine_error("Width", ENGINE_ERROR_ENTRY_NOT_FOUND);
    EXPECT_STREQ(get_engine_error_text(),
                 "Warning: The requested entry was not found in the config file (Width).");
}

TEST_F(ConfigFileTest, LineFeedAndCarriageReturnFilesReadAlike) {
    ASSERT_TRUE(write_file(temp.file("lf.cfg"), "a\n\t1\nb\n2\n"));
    ASSERT_TRUE(write_file(temp.file("cr.cfg"), "a\r\t1\rb\r2"));
    for (const char* name : {"lf.cfg", "cr.cfg"}) {
        CONFIG_FILE config(folder, name, false);
        check_lookups(config, {{"a", true, "1", 0}, {"b", true, "2", 0}, {"A", false, "", 256}}, name);
    }
}

TEST_F(ConfigFileTest, WrittenFileReadsBackEveryKey) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"zeta", "last by key"},
        {"alpha", "first by key"},
        {"accented", "Jos\xE9 \x80 100\xB0"},
        {"wide",
         "ab\x01,0416,0416\x01"
         "cd"},
        {"empty", ""},
        {"inner blanks", "a  b\tc  "},
        {"hash_value", "#1"},
    };
    for (bool cache_on : {false, true}) {
        const char* name = cache_on ? "cached.cfg" : "direct.cfg";
        CONFIG_FILE writer(folder, name, cache_on);
        for (const auto& [key, value] : entries) {
            ASSERT_TRUE(writer.set_value(key.c_str(), value.c_str())) << name << " " << key;
        }
        for (bool read_cached : {false, true}) {
            CONFIG_FILE reader(folder, name, read_cached);
            for (const auto& [key, value] : entries) {
                char read[CONFIG_VALUE_SIZE] = {};
                ASSERT_TRUE(reader.get_value(key.c_str(), read)) << name << " " << key;
                EXPECT_EQ(std::string(read), value) << name << " " << key;
            }
        }
        const std::string bytes = contents(name);
        EXPECT_NE(bytes.find("accented\r\n\tJos\xC3\xA9 \xE2\x82\xAC 100\xC2\xB0\r\n"), std::string::npos);
        EXPECT_NE(bytes.find("wide\r\n\tab\xD0\x96\xD0\x96"
                             "cd\r\n"),
                  std::string::npos);
        EXPECT_FALSE(folder.file_exists((std::string(name) + ".tmp").c_str()));
    }
}

TEST_F(ConfigFileTest, CachedWriteRewritesInFileOrderWithoutComments) {
    ASSERT_TRUE(write_file(temp.file("test.cfg"), "# comment\r\nb\r\n\t2\r\n\r\na\r\n1\r\n"));
    CONFIG_FILE config = make(true);
    ASSERT_TRUE(config.set_value("c", "3"));
    EXPECT_EQ(contents(), "b\r\n\t2\r\na\r\n\t1\r\nc\r\n\t3\r\n");
    ASSERT_TRUE(config.set_value("b", "two"));
    EXPECT_EQ(contents(), "b\r\n\ttwo\r\na\r\n\t1\r\nc\r\n\t3\r\n");

    std::vector<std::pair<std::string, std::string>> seen;
    ASSERT_TRUE(config.for_each_entry(collect, &seen));
    const std::vector<std::pair<std::string, std::string>> by_key = {{"a", "1"}, {"b", "two"}, {"c", "3"}};
    EXPECT_EQ(seen, by_key);
}

TEST_F(ConfigFileTest, DirectWriteKeepsCommentsAndOrder) {
    ASSERT_TRUE(write_file(temp.file("test.cfg"),
                           "# first comment\r\nb\r\n\t2\r\n\r\n# second\r\na\r\n1\r\nb\r\n\told\r\n"));
    CONFIG_FILE config = make(false);
    ASSERT_TRUE(config.set_value("b", "new"));
    EXPECT_EQ(contents(), "# first comment\r\nb\r\n\tnew\r\n\r\n# second\r\na\r\n\t1\r\nb\r\n\tnew\r\n");
    ASSERT_TRUE(config.set_value("c", "3"));
    EXPECT_EQ(contents(),
              "# first comment\r\nb\r\n\tnew\r\n\r\n# second\r\na\r\n\t1\r\nb\r\n\tnew\r\nc\r\n\t3\r\n");

    std::vector<std::pair<std::string, std::string>> seen;
    ASSERT_TRUE(config.for_each_entry(collect, &seen));
    const std::vector<std::pair<std::string, std::string>> in_file_order = {
        {"b", "new"}, {"a", "1"}, {"b", "new"}, {"c", "3"}};
    EXPECT_EQ(seen, in_file_order);

    // A copy left behind by an interrupted write does not get in the way.
    ASSERT_TRUE(write_file(temp.file("test.cfg.tmp"), "stale\r\n\tx\r\n"));
    ASSERT_TRUE(config.set_value("a", "one"));
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(config.get_value("c", value));
    EXPECT_STREQ(value, "3");
    ASSERT_FALSE(config.get_value("stale", value));
    EXPECT_FALSE(folder.file_exists("test.cfg.tmp"));
}

TEST_F(ConfigFileTest, FirstAccessWriteCreatesTheFile) {
    for (bool cache_on : {true, false}) {
        const char* name = cache_on ? "new_cached.cfg" : "new_direct.cfg";
        CONFIG_FILE config(folder, name, cache_on);
        ASSERT_TRUE(config.set_value("only", "entry")) << name;
        EXPECT_EQ(contents(name), "only\r\n\tentry\r\n") << name;
    }
}

TEST_F(ConfigFileTest, CacheIsLoadedOnceUntilSetFile) {
    ASSERT_TRUE(write_file(temp.file("test.cfg"), "a\r\n\t1\r\n"));
    CONFIG_FILE config = make(true);
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(config.get_value("a", value));
    ASSERT_TRUE(write_file(temp.file("test.cfg"), "a\r\n\t2\r\n"));
    ASSERT_TRUE(config.get_value("a", value));
    EXPECT_STREQ(value, "1");
    config.set_file("test.cfg", true);
    ASSERT_TRUE(config.get_value("a", value));
    EXPECT_STREQ(value, "2");
    EXPECT_STREQ(config.get_file_name(), "test.cfg");
    config.set_file(nullptr, false);
    EXPECT_STREQ(config.get_file_name(), "settings");
    EXPECT_FALSE(config.is_cache_on());

    CONFIG_FILE user_settings;
    EXPECT_STREQ(user_settings.get_file_name(), "settings");
    EXPECT_TRUE(user_settings.is_cache_on());
}

TEST_F(ConfigFileTest, ErrorsAndTheirCodes) {
    for (bool cache_on : {false, true}) {
        CONFIG_FILE config = make(cache_on, "missing.cfg");
        char value[CONFIG_VALUE_SIZE] = "unchanged";
        // Unusable keys fail before any file is touched.
        for (const char* key : {static_cast<const char*>(nullptr), "", "#key", " key", "\tkey", "a\nb"}) {
            EXPECT_FALSE(config.get_value(key, value));
            EXPECT_EQ(engine_error_code, ENGINE_ERROR_INVALID_KEY);
            EXPECT_FALSE(config.set_value(key, "x"));
            EXPECT_EQ(engine_error_code, ENGINE_ERROR_INVALID_KEY);
        }
        EXPECT_FALSE(folder.file_exists("missing.cfg"));
        EXPECT_STREQ(value, "unchanged");

        EXPECT_FALSE(config.get_value("key", value));
        EXPECT_EQ(engine_error_code, ENGINE_ERROR_CONFIG_OPEN);
        EXPECT_STREQ(engine_error_argument, "missing.cfg");
        EXPECT_STREQ(get_engine_error_text(), "Error: Error trying to open the config file missing.cfg.");

        EXPECT_FALSE(config.for_each_entry(nullptr, nullptr));
        EXPECT_EQ(engine_error_code, ENGINE_ERROR_NO_CALLBACK);
        std::vector<std::pair<std::string, std::string>> seen;
        EXPECT_FALSE(config.for_each_entry(collect, &seen));
        EXPECT_EQ(engine_error_code, ENGINE_ERROR_CONFIG_OPEN);

        // A successful operation clears the state.
        int32_t number = 0;
        ASSERT_TRUE(write_file(temp.file("missing.cfg"), "n\r\n\t5\r\n"));
        config.set_file("missing.cfg", cache_on);
        EXPECT_TRUE(config.get_int("n", number));
        EXPECT_EQ(engine_error_code, ENGINE_ERROR_NONE);
        EXPECT_STREQ(get_engine_error_text(), "No Error");
        ASSERT_TRUE(folder.delete_file("missing.cfg"));
    }

    struct TEXT_CASE {
        int code;
        const char* text;
    } texts[] = {
        {257, "Warning: Found end of config file before it was expected, this may indicate a corrupt file."},
        {4096, "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense."},
        {4099, "Error: Trying to read entire config file without supplying a callback function."},
        {4102, "Error: Unable to open the package file pack.zip in write mode"},
        {4112, "Error: File pack.zip not found in package."},
        {1234, "Unknown Error Code"},
    };
    for (const TEXT_CASE& c : texts) {
        set_engine_error("pack.zip", c.code);
        EXPECT_STREQ(get_engine_error_text(), c.text) << c.code;
    }
    set_engine_error(nullptr, 0);
}

TEST_F(ConfigFileTest, FailedWritesLeaveFileAndCacheAsTheyWere) {
    // A folder in the file's place cannot be written as a file.
    ASSERT_TRUE(folder.enter_folder("blocked.cfg", true));
    ASSERT_TRUE(folder.go_up());
    for (bool cache_on : {false, true}) {
        CONFIG_FILE config(folder, "blocked.cfg", cache_on);
        EXPECT_FALSE(config.set_value("a", "1"));
        EXPECT_EQ(engine_error_code, ENGINE_ERROR_CONFIG_OPEN);
        FOLDER_SEARCH_RESULT info;
        ASSERT_TRUE(folder.get_file_info("blocked.cfg", info));
        EXPECT_TRUE(info.is_folder);
        EXPECT_FALSE(folder.file_exists("blocked.cfg.tmp"));
    }

    // The cache keeps what the file holds when the rewrite fails.
    ASSERT_TRUE(write_file(temp.file("test.cfg"), "a\r\n\t1\r\n"));
    CONFIG_FILE config = make(true);
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(config.get_value("a", value));
    ASSERT_TRUE(folder.delete_file("test.cfg"));
    ASSERT_TRUE(folder.enter_folder("test.cfg", true));
    ASSERT_TRUE(folder.go_up());
    EXPECT_FALSE(config.set_value("a", "2"));
    EXPECT_FALSE(config.set_value("b", "3"));
    ASSERT_TRUE(config.get_value("a", value));
    EXPECT_STREQ(value, "1");
    EXPECT_FALSE(config.get_value("b", value));
    EXPECT_EQ(engine_error_code, ENGINE_ERROR_ENTRY_NOT_FOUND);
}

TEST_F(ConfigFileTest, KeysAndValuesAreCutToTheirFields) {
    for (bool cache_on : {false, true}) {
        const char* name = cache_on ? "cut_cached.cfg" : "cut_direct.cfg";
        CONFIG_FILE config(folder, name, cache_on);
        const std::string long_key(100, 'k');
        ASSERT_TRUE(config.set_value(long_key.c_str(), std::string(300, 'v').c_str()));
        ASSERT_TRUE(config.set_value(long_key.c_str(), "second"));  // replaces, no second entry
        ASSERT_TRUE(config.set_value("lines", "first line\r\nsecond line"));
        ASSERT_TRUE(config.set_value("null", nullptr));
        EXPECT_EQ(contents(name),
                  std::string(79, 'k') + "\r\n\tsecond\r\nlines\r\n\tfirst line\r\nnull\r\n\t\r\n")
            << name;
        char value[CONFIG_VALUE_SIZE];
        ASSERT_TRUE(config.get_value(long_key.c_str(), value));
        EXPECT_STREQ(value, "second");
        ASSERT_TRUE(config.set_value("v", std::string(300, 'v').c_str()));
        CONFIG_FILE reader(folder, name, !cache_on);
        ASSERT_TRUE(reader.get_value("v", value));
        EXPECT_EQ(std::string(value), std::string(255, 'v'));
    }
}

TEST_F(ConfigFileTest, NumbersAndStrings) {
    ASSERT_TRUE(write_file(temp.file("test.cfg"),
                           "int\r\n\t-123456\r\nbig\r\n\t70000\r\nbyte\r\n\t300\r\ntext\r\n\tabc\r\n"
                           "lead\r\n\t42 apples\r\n"));
    for (bool cache_on : {false, true}) {
        CONFIG_FILE config = make(cache_on);
        int32_t i = 7;
        int16_t s = 7;
        uint8_t b = 7;
        EXPECT_TRUE(config.get_int("int", i));
        EXPECT_EQ(i, -123456);
        EXPECT_TRUE(config.get_short("big", s));
        EXPECT_EQ(s, static_cast<int16_t>(70000));
        EXPECT_TRUE(config.get_byte("byte", b));
        EXPECT_EQ(b, 44);
        EXPECT_TRUE(config.get_int("lead", i));
        EXPECT_EQ(i, 42);
        // Not a number: unchanged, but found.
        i = 7;
        EXPECT_TRUE(config.get_int("text", i));
        EXPECT_EQ(i, 7);
        EXPECT_FALSE(config.get_int("nothing", i));
        EXPECT_EQ(engine_error_code, ENGINE_ERROR_ENTRY_NOT_FOUND);
        ZIRK_STRING text("before");
        EXPECT_TRUE(config.get_string("text", text));
        EXPECT_STREQ(text.c_str(), "abc");
        EXPECT_FALSE(config.get_string("nothing", text));
        EXPECT_STREQ(text.c_str(), "abc");
    }

    CONFIG_FILE writer = make(true, "numbers.cfg");
    ASSERT_TRUE(writer.set_int_value("i", -5));
    ASSERT_TRUE(writer.set_short_value("s", -32768));
    ASSERT_TRUE(writer.set_byte_value("b", 250));
    ASSERT_TRUE(writer.set_string_value("z", ZIRK_STRING("zed")));
    ASSERT_TRUE(writer.set_string_value("u", ZIRK_STRING()));
    EXPECT_EQ(contents("numbers.cfg"),
              "i\r\n\t-5\r\ns\r\n\t-32768\r\nb\r\n\t250\r\nz\r\n\tzed\r\nu\r\n\t\r\n");
}
