// The manual builder: the table of contents picks and heads the pages, each page's body loses its own
// headings and navigation, and its links and pictures are pointed inside the manual.
#include <gtest/gtest.h>

#include <string>

#include "pages/info/manual_builder.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

using namespace std::string_literals;

class ManualBuilderTest : public ::testing::Test {
protected:
    // The manual the table of contents gives, its line ends (CR LF, as every text file of the program
    // writes them) read as "\n".
    std::string build(const std::string& toc) {
        test_support::write_file(temp.file("toc.csv"), toc);
        EXPECT_TRUE(write_manual(test_support::folder_at(temp.path()), test_support::folder_at(temp.path())));
        std::string manual = test_support::read_file(temp.file("manual.html"));
        for (size_t at = 0; (at = manual.find("\r\n", at)) != std::string::npos;) manual.erase(at, 1);
        return manual;
    }
    // The body the manual gives the page "p" made of the template text.
    std::string body_of(const std::string& template_text) {
        page("p", template_text);
        const std::string manual = build("1\tp\tP\tx\t1\n");
        const std::string start = "<!-- p.tpl -->\n", end = "\n<!-- end of p.tpl -->";
        const size_t a = manual.find(start), b = manual.find(end);
        if (a == std::string::npos || b == std::string::npos) return "(no markers)";
        return manual.substr(a + start.size(), b - a - start.size());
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
        // a table saved with a byte-order mark and CR LF line ends reads the same
        {"\xEF\xBB\xBF" "2\trules\tThe Rules\tx\t7\r", "\n\n<a name=\"rules\"><h2>The Rules</h2></a>\n\n<!-- rules.tpl -->\n<p>Rules</p>\n<!-- end of rules.tpl -->\n</i></b>"},
        {"a\tmissing\tNo Page\tx\t1", "\n\n<a name=\"missing\"><h0>No Page</h0></a>\n\n<!-- missing.tpl -->\n\n<!-- end of missing.tpl -->\n</i></b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(build(std::string(c.line) + "\n"), c.expected) << c.line;
}

TEST_F(ManualBuilderTest, AnOldManualGoesEvenWhenTheTableOfContentsIsMissing) {
    test_support::write_file(temp.file("manual.html"), "old manual");
    EXPECT_FALSE(write_manual(test_support::folder_at(temp.path()), test_support::folder_at(temp.path())));
    EXPECT_EQ(test_support::read_file(temp.file("manual.html")), "");
}

TEST_F(ManualBuilderTest, ABodyKeepsItsTextAndPointsItsLinksInsideTheManual) {
    const struct {
        std::string template_text;
        const char* body;
    } cases[] = {
        {"<h1>Title</h1><h2>Sub</h2>Text", "Text"},
        {"<h2>Sub</h2><h1>Title</h1>Text", "<h1>Title</h1>Text"},
        {"Previous page: a Text Next page: b", "Previous page: a Text "},
        {"See <a href=\"../help/rules.html\">the rules</a>.", "See <a href=\"#rules\">the rules</a>."},
        {"See <a href=\"../help/rules\">x</a>", "See <a href=\"#rules\">x</a>"},
        {"<img src=\"images/a.png\"><img src=\"images/b.png\">",
         "<img src=\"..\\..\\..\\data\\help\\images\\a.png\"><img src=\"..\\..\\..\\data\\help\\images\\b.png\">"},
        {"two\nlines\n", "twolines"},
        // read as text: a leading mark is no part of the page, nor a line end of either kind
        {"\xEF\xBB\xBF<h1>Title</h1>Text", "Text"},
        {"one\r\ntwo\r\n", "onetwo"},
        // the manual is UTF-8 whichever encoding a page was written in
        {"Caf\xE9 au lait", "Caf\xC3\xA9 au lait"},
        {"\xFF\xFE<\0h\0" "1\0>\0T\0<\0/\0h\0" "1\0>\0\xE9\0"s, "\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(body_of(c.template_text), c.body) << c.template_text;
}

}  // namespace
