// Tests of the HTML option lists of the statistics report forms.
#include <gtest/gtest.h>

#include <string>

#include "mytools/stats_form_options.h"

namespace {

// The search moves on by one character after each hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(StatsFormOptions, SetOptionsMarkTheSelectedSet) {
    // Here true asks for the short list of two sets and false for all four. In the split options
    // the flag works the other way round: true gives the 72 entries and false the 30.
    EXPECT_STREQ(make_stats_set_options(1, true).c_str(),
                 "<option value=\"0\">Basic</option><option value=\"1\" selected=\"1\">Expanded</option>");
    // No set has the value 9, so nothing is marked and no default steps in.
    const std::string full = make_stats_set_options(9, false).c_str();
    EXPECT_EQ(count(full, "<option"), 4u);
    EXPECT_EQ(count(full, "selected"), 0u);
    EXPECT_NE(full.find("<option value=\"3\">Opponent</option>"), std::string::npos);
}

TEST(StatsFormOptions, SplitOptionsShortAndLong) {
    const std::string full = make_stats_split_options(21, true).c_str();
    EXPECT_EQ(count(full, "<option"), 72u);
    EXPECT_EQ(count(full, "selected"), 1u);
    EXPECT_NE(full.find("<option value=\"21\" selected=\"1\">Playoffs</option>"), std::string::npos);
    const std::string last = "<option value=\"72\">Batting 9th</option>";
    // The last option must also end the text, with nothing after it.
    EXPECT_EQ(full.rfind(last), full.size() - last.size());

    const std::string short_list = make_stats_split_options(1, false).c_str();
    EXPECT_EQ(count(short_list, "<option"), 30u);
    EXPECT_EQ(short_list.find("<option value=\"1\" selected=\"1\">Overall</option>"), 0u);
}

TEST(StatsFormOptions, ResultsStayValidForTwoFurtherCalls) {
    // The reference points into storage that later calls reuse, so the text is copied at once for
    // comparison. The two further calls go to both functions.
    const ZIRK_STRING& first = make_stats_set_options(0, true);
    const std::string copy = first.c_str();
    make_stats_set_options(1, false);
    make_stats_split_options(2, false);
    EXPECT_EQ(copy, first.c_str());
}

}  // namespace
