// The in-program browser's reading and layout of a page: a box score (line score, two batting and two
// pitching tables) and a news page of 1,900 pieces. Text is measured at a fixed width a character, so the
// figures are the parser's and the layout's own.
#include <benchmark/benchmark.h>

#include <string>

#include "browser/html_document.h"
#include "browser/html_layout.h"

namespace {

// Stands in for real fonts and pictures, so the layout needs no font system and no picture files.
class FIXED_MEASURE : public HTML_MEASURE {
public:
    void text_box(bool bold, int32_t size, const std::string& text, int32_t& w, int32_t& h) const override {
        // Only weight and byte count set the width; the font size affects the height alone. "Owls"
        // at size 12 is 24 by 14 in plain type and 28 by 14 in bold.
        w = static_cast<int32_t>(text.size()) * (bold ? 7 : 6);
        h = size + 2;
    }
    // Reports every picture's size as unknown and leaves w and h untouched.
    bool picture_size(const std::string&, int32_t&, int32_t&) const override { return false; }
};

// Goes into the head of both test pages. The empty hsn and hsc rules name the classes on the box
// score's header spans but set no properties.
const char* const style =
    "<style>td.h { font-weight: bold; background-color: #DDE4EE } .hsn {} .hsc {} a { color: #1F5FA8 }"
    " a:hover { color: #C03020 } table.data { border-width: 1; border-style: solid }</style>";

std::string box_score() {
    std::string html = std::string("<html><head><title>Owls 5, Bears 3</title>") + style + "</head><body>";
    html += "<table><tr>";
    // Twelve header cells, matched below by the team name and eleven figures, so both rows of the
    // line score have the same columns.
    for (int32_t i = 0; i < 12; ++i) html += "<td class=\"h\">" + std::to_string(i) + "</td>";
    html += "</tr><tr><td>Owls</td>";
    for (int32_t i = 0; i < 11; ++i) html += "<td>" + std::to_string(i % 3) + "</td>";
    html += "</tr></table>";
    // Each of the four tables has eight columns, the name and seven figures, over a header and 14
    // player rows.
    for (int32_t side = 0; side < 4; ++side) {
        html += "<table class=\"data\"><tr><td><span class=\"hsc\">Player</span></td>";
        for (const char* h : {"AB", "R", "H", "RBI", "BB", "K", "AVG"}) html += std::string("<td><span class=\"hsn\">") + h + "</span></td>";
        html += "</tr>";
        for (int32_t row = 0; row < 14; ++row) {
            // The ids run from 100 to 113 in every table, so the page's 56 links lead to 14
            // different addresses.
            html += "<tr><td><a href=\"../players/player_" + std::to_string(100 + row) + ".html\">Player " +
                    std::to_string(row) + "</a></td>";
            // A fixed pattern instead of random figures keeps the page identical in every run: row
            // 3, column 2 gives 23 % 10 = 3.
            for (int32_t c = 0; c < 7; ++c) html += "<td>" + std::to_string((row * 7 + c) % 10) + "</td>";
            html += "</tr>";
        }
        html += "</table>";
    }
    return html + "<p>Game notes: a two-run double in the ninth decided it.</p></body></html>";
}

std::string news_page() {
    std::string html = std::string("<html><head><title>League news</title>") + style + "</head><body>";
    // Each turn adds a div and a paragraph, so 950 turns make the 1,900 pieces.
    for (int32_t i = 0; i < 950; ++i)
        html += "<div><a href=\"../leagues/league_100_news_" + std::to_string(i) +
                ".html\">Owls win again</a></div><p>The Owls beat the Bears 5 to 3 with a two-run double in the"
                " ninth inning; Ada Gray had three hits.</p>";
    return html + "</body></html>";
}

// Times reading and layout together. The page text is built by the caller before the loop starts,
// so putting the string together costs no measured time.
void lay_out(benchmark::State& state, const std::string& page) {
    FIXED_MEASURE measure;
    int64_t height = 0;
    for (auto _ : state) {
        // The style sheets are kept outside the parser object, so a new parser alone doesn't start
        // afresh; clearing them keeps one pass's rules from reaching the next.
        clear_style_sheets();
        HTML_PARSER parser;
        // The same 980 is passed to layout_html_page below; change the two together so that
        // reading and layout assume one width.
        parser.view_width = 980;
        parser.base_folder = "/nowhere";
        // Takes the parser's messages without printing them.
        parser.error_sink = [](const char*, const char*) { return true; };
        parser.parse_text(page);
        const HTML_PAGE_LAYOUT layout = layout_html_page(parser.body, measure, "/nowhere", 980, 600);
        height = layout.height;
        benchmark::DoNotOptimize(height);
    }
    // The same page and fixed text widths should give the same height in every run, so a different
    // figure points to a change in the layout and not just in its speed.
    state.counters["page_height"] = static_cast<double>(height);
}

void BM_BoxScore(benchmark::State& state) { lay_out(state, box_score()); }
void BM_NewsPage1900Pieces(benchmark::State& state) { lay_out(state, news_page()); }

}  // namespace

BENCHMARK(BM_BoxScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewsPage1900Pieces)->Unit(benchmark::kMillisecond);
