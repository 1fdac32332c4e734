// The manual builder: the table of contents picks and heads the pages, each page's body loses its own
// headings and navigation, and its links and pictures are pointed inside the manual.
#include <gtest/gtest.h>

#include <string>

#include "pages/info/manual_builder.h"
#include "test_support.h"

namespace {

class ManualBuilderTest : public ::testing::Test {
protected:
    std::string build(const std::string& toc) {
        test_support::write_file(temp.file("toc.csv"), toc);
        EXPECT_TRUE(build_manual(temp.path(), temp.path()));
        return test_support::read_file(temp.file("manual.html"));
    }
    void page(const std::string& name, const std::string& text) { test_support::write_file(temp.file(name + ".tpl"), text); }
    test_support::TEMP_FOLDER temp;
};

TEST_F(ManualBuilderTest, TheTableOfContentsPicksAndHeadsThePages) {
    page("rules", "<p>Rules</p>");
    const struct {
        const char* line;
        const char* expected;  // "" : nothing written
    } cases[] = {
        {"2\trules\tThe Rules\tx\t7", "\n\n<a name=\"rules\"><h2>The Rules</h2></a>\n\n<!-- rules.tpl -->\n<p>Rules</p>\n<!-- end of rules.tpl -->\n</i></b>"},
        {"2\trules\tThe Rules\tx", ""},
        {"2\trules\tThe Rules\tx\t7\tmore", ""},
        {"2\trules\tThe Rules\tx\t", ""},
        {"a\tmissing\tNo Page\tx\t1", "\n\n<a name=\"missing\"><h0>No Page</h0></a>\n\n<!-- missing.tpl -->\n\n<!-- end of missing.tpl -->\n</i></b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(build(std::string(c.line) + "\n"), c.expected) << c.line;
    EXPECT_FALSE(build_manual(temp.path() + "/none", temp.path() + "/none"));
}

TEST_F(ManualBuilderTest, ABodyKeepsItsTextAndPointsItsLinksInsideTheManual) {
    const struct {
        const char* template_text;
        const char* body;
    } cases[] = {
        {"<h1>Title</h1><h2>Sub</h2>Text", "Text"},
        {"<h2>Sub</h2><h1>Title</h1>Text", "<h1>Title</h1>Text"},
        {"Previous page: a Text Next page: b", "Previous page: a Text "},
        {"See <a href=\"../help/rules.html\">the rules</a>.", "See <a href=\"#rules\">the rules</a>."},
        {"See <a href=\"../help/rules\">x</a>", "See <a href=\"#rules\">x</a>"},
        {"<img src=\"images/a.png\">", "<img src=\"../../../data/help/images/a.png\">"},
        {"two\nlines\n", "twolines"},
    };
    for (const auto& c : cases) {
        page("p", c.template_text);
        const std::string manual = build("1\tp\tP\tx\t1\n");
        const std::string start = "<!-- p.tpl -->\n", end = "\n<!-- end of p.tpl -->";
        const size_t a = manual.find(start), b = manual.find(end);
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(b, std::string::npos);
        EXPECT_EQ(manual.substr(a + start.size(), b - a - start.size()), c.body) << c.template_text;
    }
}

}  // namespace
