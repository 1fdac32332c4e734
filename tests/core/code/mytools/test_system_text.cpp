// Tests of the system information text, the morale words and the cleaning of networking error texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "mytools/system_text.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

using test_support::TEMP_FOLDER;

TEST(SystemText, MoraleWordsByRange) {
    // The cases sit on both sides of each limit: above 90, 76 to 90, 56 to 75, 41 to 55, 31 to 40,
    // 11 to 30, and 10 or less, which takes in negative values.
    const struct {
        int32_t morale;
        const char* word;
    } cases[] = {
        {100, "Great"},  {91, "Great"},   {90, "Very Good"}, {76, "Very Good"},    {75, "Good"},
        {56, "Good"},    {55, "Normal"},  {41, "Normal"},    {40, "Unhappy"},      {31, "Unhappy"},
        {30, "Very Unhappy"}, {11, "Very Unhappy"}, {10, "Angry"}, {-5, "Angry"},
    };
    for (const auto& c : cases) EXPECT_STREQ(get_morale_string(c.morale).c_str(), c.word) << c.morale;

    // Three results can be used together.
    const ZIRK_STRING& a = get_morale_string(95);
    // All three references are held before any is read. With one shared buffer each of them would
    // read "Angry".
    const ZIRK_STRING& b = get_morale_string(50);
    const ZIRK_STRING& c = get_morale_string(5);
    EXPECT_STREQ(a.c_str(), "Great");
    EXPECT_STREQ(b.c_str(), "Normal");
    EXPECT_STREQ(c.c_str(), "Angry");
}

TEST(SystemText, CutsTheKitLogBlockOutOfErrorTexts) {
    // A cut runs from the opening keyword through the first line feed after the closing one, so "
    // done" goes too, and then over the white space that follows: "\r\n \t" disappears before
    // "Server said". A closing keyword that stands before the opening one does not count.
    const struct {
        const char* text;
        const char* cleaned;
        int32_t result;
    } cases[] = {
        {nullptr, "", KIT_TEXT_NO_BLOCK_BEGIN},
        {"  \tConnection refused.\r\n ", "Connection refused.", KIT_TEXT_NO_BLOCK_BEGIN},
        {"Login failed.\n<kit_log>\n  step 1\n  step 2\n</kit_log> done\n\r\n \tServer said: 530",
         "Login failed.\nServer said: 530", KIT_TEXT_CUT},
        {"<kit_log> all of it </kit_log>\nrest", "rest", KIT_TEXT_CUT},
        // Without the closing keyword, or a line feed after it, the text is only trimmed.
        {" Failed.\n<kit_log>\n step\n", "Failed.\n<kit_log>\n step", KIT_TEXT_NO_BLOCK_END},
        {"Failed. <kit_log> x </kit_log>  ", "Failed. <kit_log> x </kit_log>", KIT_TEXT_NO_BLOCK_END},
        {"</kit_log>\nFailed. <kit_log> x", "</kit_log>\nFailed. <kit_log> x", KIT_TEXT_NO_BLOCK_END},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // The target starts with text in it, so the null case shows that old content is cleared
        // and not just left.
        ZIRK_STRING target("previous");
        EXPECT_EQ(trim_kit_error_text(target, c.text), c.result);
        EXPECT_STREQ(target.c_str(), c.cleaned);
    }
}

TEST(SystemText, SystemInfoHasOneItemPerLine) {
    TEMP_FOLDER home;
    setenv("FENWOLD_HOME", home.path().c_str(), 1);
    TEMP_FOLDER data;
    FOLDER data_folder;
    ASSERT_TRUE(data_folder.set_absolute_path(data.path().c_str()));
    // The macro must be in place before the text is built, because the free disk space is measured
    // for this folder.
    define_folder_macro("$MYCUSTDATA", data_folder);

    const ZIRK_STRING text = get_system_info_text();
    const std::string all = text.c_str();
    ASSERT_FALSE(all.empty());
    // The last item ends in a line feed as well. getline makes no empty line out of it, so the
    // number of lines equals the number of labels.
    EXPECT_EQ(all.back(), '\n');
    std::vector<std::string> lines;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    // The data folder lies on a measured drive (every path is under "/").
    const std::vector<std::string> labels = {"Operating System: ", "CPU: ", "Free disk space: ",
                                             "Physical memory: ", "Free physical memory: ",
                                             "Virtual memory: ", "Free virtual memory: "};
    // This check must stop the test, because the loop below indexes the lines by the labels'
    // count.
    ASSERT_EQ(lines.size(), labels.size()) << all;
    // Thousands need commas: "16,384 MB" matches and "16384 MB" does not.
    const std::regex size(R"(\d{1,3}(,\d{3})* MB)");
    // The maker and the processor count may be missing, but the speed may not: both "8 CPUs, 3400
    // MHz" and "3400 MHz" match.
    const std::regex cpu(R"((Intel or AMD, |PPC, )?(\d+ CPUs, )?\d+ MHz)");
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // A line without its label stops the test here, before substr could start beyond the end
        // of a short line and throw.
        ASSERT_EQ(lines[i].compare(0, labels[i].size(), labels[i]), 0);
        const std::string value = lines[i].substr(labels[i].size());
        if (i == 0) {
            EXPECT_FALSE(value.empty());
        } else {
            EXPECT_TRUE(std::regex_match(value, i == 1 ? cpu : size));
        }
    }
}

}  // namespace
