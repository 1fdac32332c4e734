// Tests of the converters between link tokens and report anchors, and of the HTML escaping of log texts.
#include <gtest/gtest.h>

#include <string>

#include "mytools/link_tokens.h"

namespace {

// The converter rewrites the ZIRK_STRING it is given, so the input is copied into a local first.
// The result leaves as std::string because s ends with the function and because EXPECT_EQ on
// std::string compares contents, not pointers.
std::string to_html(const char* text) {
    ZIRK_STRING s(text);
    link_tokens_to_html(s);
    return s.c_str();
}

// Runs the opposite conversion in the same way, so a row can be checked in either direction with
// plain literals.
std::string to_tokens(const char* text) {
    ZIRK_STRING s(text);
    html_links_to_link_tokens(s);
    return s.c_str();
}

// The word before "#" picks the folder and the file prefix, and the number completes the name:
// "player#12" gives ../players/player_12.html, while help pages sit five levels up. A manager
// token yields just the shown name, without an anchor. A real line break and the literal "(nl)"
// both turn into <br>.
TEST(LinkTokens, TokensBecomeReportAnchors) {
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        {"<Bob Smith:player#12> and <Al Jones:player#7> joined <Reds:team#3>.",
         "<a href=\"../players/player_12.html\">Bob Smith</a> and <a href=\"../players/player_7.html\">Al "
         "Jones</a>"
         " joined <a href=\"../teams/team_3.html\">Reds</a>."},
        {"Hired <Joe Coach:coach#44>", "Hired <a href=\"../coaches/coach_44.html\">Joe Coach</a>"},
        {"Manager <Pat Boss:manager#2> resigned", "Manager Pat Boss resigned"},
        {"See <the rules:help#5>", "See <a href=\"../../../../../help/help_5.html\">the rules</a>"},
        {"one\ntwo(nl)three", "one<br>two<br>three"},
        {"<A:team#1><B:team#2>",
         "<a href=\"../teams/team_1.html\">A</a><a href=\"../teams/team_2.html\">B</a>"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_html(c.text), c.html) << c.text;
}

// Text is escaped piece by piece, so the quotes of a generated href stay while quotes in a shown
// name become &quot;. A candidate that fails as a token falls back to escaped text, including its
// own "<" and ">". In "<a <Bob:player#12>" the first "<" is given up and the scan still finds the
// token behind it.
TEST(LinkTokens, EverythingButTheAnchorsIsEscaped) {
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        // Shown texts and the text between tokens.
        {"<Tom & \"Jerry\":player#5>",
         "<a href=\"../players/player_5.html\">Tom &amp; &quot;Jerry&quot;</a>"},
        {"5 < 6 & <script>alert(1)</script>", "5 &lt; 6 &amp; &lt;script&gt;alert(1)&lt;/script&gt;"},
        // An id that is not a number never reaches the attribute.
        {"<Bob:player#1.html\" onclick=\"x>", "&lt;Bob:player#1.html&quot; onclick=&quot;x&gt;"},
        {"<Bob:player#>", "&lt;Bob:player#&gt;"},
        {"<Bob:team#-3>", "&lt;Bob:team#-3&gt;"},
        // A token never closed stays text; the conversion still ends.
        {"<Bob:player#12", "&lt;Bob:player#12"},
        {"<a <Bob:player#12>", "&lt;a <a href=\"../players/player_12.html\">Bob</a>"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_html(c.text), c.html) << c.text;
}

// The id and the type are read back from the file name, so team_3.html becomes team#3 and the
// anchor's text becomes the shown name. An anchor without its closing tag is copied unchanged,
// even when a complete one before it was converted.
TEST(LinkTokens, AnchorsBecomeTokens) {
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<a href=\"../teams/team_3.html\">Reds</a><a href=\"../teams/team_4.html\">Blues</a>",
         "<Reds:team#3><Blues:team#4>"},
        {"Signed <a href=\"../players/player_12.html\">Bob Smith</a> from "
         "<a href=\"../coaches/coach_9.html\">Joe</a>, see <a "
         "href=\"../../../../../help/help_5.html\">rules</a>",
         "Signed <Bob Smith:player#12> from <Joe:coach#9>, see <rules:help#5>"},
        // An anchor never closed stays as it is.
        {"<a href=\"../teams/team_2.html\">T</a> and <a href=\"../players/player_1.html\">Open",
         "<T:team#2> and <a href=\"../players/player_1.html\">Open"},
        {"<a href=\"../teams/team_2\">broken", "<a href=\"../teams/team_2\">broken"},
        {"no links here", "no links here"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_tokens(c.html), c.text) << c.html;
}

// The sample avoids whatever the way to HTML does not carry back one to one: it has no manager
// token, which loses its id, no line break and no character that needs escaping.
TEST(LinkTokens, PlainTokensSurviveARoundTrip) {
    const char* text = "<Bob Smith:player#12> traded to <Reds:team#3>; ask <Joe:coach#44> or <rules:help#5>";
    ZIRK_STRING s(text);
    link_tokens_to_html(s);
    html_links_to_link_tokens(s);
    EXPECT_STREQ(s.c_str(), text);
}

// Unlike link_tokens_to_html, this conversion leaves the surrounding text alone: "&" and a stray
// "<" are not escaped, and anchors already present are kept. The return value tells whether a
// token was replaced, so a line without valid tokens must give false and come back byte for byte.
TEST(LinkTokens, ALogLineKeepsItsAnchorsAndGetsAnchorsForItsTokens) {
    const struct {
        const char* text;
        const char* stored;
        bool changed;
    } cases[] = {
        {"Got claimed off waivers by <Charlotte:team#15> while with <a href=\"../teams/team_2.html\">Reno</a>.",
         "Got claimed off waivers by <a href=\"../teams/team_15.html\">Charlotte</a> while with "
         "<a href=\"../teams/team_2.html\">Reno</a>.",
         true},
        {"Drafted RF <J. Young:player#613> & <Joe Coach:coach#4> cheered",
         "Drafted RF <a href=\"../players/player_613.html\">J. Young</a> & "
         "<a href=\"../coaches/coach_4.html\">Joe Coach</a> cheered",
         true},
        {"a < b and <not a token> and <Bad:team#x>", "a < b and <not a token> and <Bad:team#x>", false},
        {"no links at all", "no links at all", false},
        // A "<" inside what looks like a token leaves it, and the token after it is still turned; a "<"
        // never closed stays as it is.
        {"<x <Bo:player#7> and <tail", "<x <a href=\"../players/player_7.html\">Bo</a> and <tail", true},
    };
    for (const auto& c : cases) {
        // A fresh copy per row, because the call edits its argument while c.text is still needed
        // for the comparison below.
        std::string text = c.text;
        EXPECT_EQ(link_tokens_to_anchors(text), c.changed) << c.text;
        EXPECT_EQ(text, c.stored) << c.text;
        // The stored line and the original must reduce to the same tokens. In the first row both
        // sides end up with <Charlotte:team#15> and <Reno:team#2>, although one of the two was an
        // anchor from the start.
        EXPECT_EQ(to_tokens(text.c_str()), to_tokens(c.text)) << "the page reads the same links back";
    }
}

}  // namespace
