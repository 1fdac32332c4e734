// The manual builder.
#include "pages/info/manual_builder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zirk/folder.h"
#include "zirk/text_file.h"
#include "zirk/zirk_string.h"

namespace {

// Room for a line of the table of contents or of a template; a longer template line arrives in pieces,
// which join as its whole would.
constexpr int32_t LINE_SIZE = 8192;

// The fields of a line split at tabs; an empty last field does not count.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    size_t at = 0;
    while (true) {
        const size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    if (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

// Deletes from the first character through the last one of the text.
void erase_from(ZIRK_STRING& text, int32_t first) { text.erase(first, text.get_length() - 1); }

// A page's body as the manual shows it: lines joined, its own top headings and its navigation taken out,
// links to other help pages pointed at their anchors, pictures found from the manual's folder.
ZIRK_STRING manual_body(TEXT_FILE& page, std::vector<char>& line) {
    ZIRK_STRING text("");
    while (page.read_line(line.data(), LINE_SIZE)) text.append(line.data());
    text.trim_right();
    text.trim_left();
    for (int level = 1; level <= 6; ++level) {
        char open[8], close[8];
        std::snprintf(open, sizeof open, "<h%d>", level);
        std::snprintf(close, sizeof close, "</h%d>", level);
        const int32_t end = text.find(true, close);
        if (text.find(true, open) == 0 && end > 0)
            text.erase(0, end + static_cast<int32_t>(std::strlen(close)) - 1);
    }
    for (const char* marker : {"Previous page:", "Next page:"}) {
        const int32_t at = text.find(true, marker);
        if (at > 0) erase_from(text, at);
    }
    const char* const link = "<a href=\"../help/";
    for (int32_t at; (at = text.find(true, link)) >= 0;) {
        text.replace(link, "<a href=\"#", at);
        text.replace(".html\">", "\">", at);
    }
    const char* const picture = "<img src=\"images/";
    const char* const picture_here = "<img src=\"..\\..\\..\\data\\help\\images\\";
    const auto replaced_size = static_cast<int32_t>(std::strlen(picture_here));
    for (int32_t at = 0; (at = text.find(true, picture, at)) >= 0; at += replaced_size)
        text.replace(picture, picture_here, at);
    return text;
}

}  // namespace

bool write_manual(const FOLDER& templates_folder, const FOLDER& manual_folder) {
    if (manual_folder.file_exists("manual.html")) manual_folder.delete_file("manual.html");
    TEXT_FILE* out = manual_folder.open_text_file("manual.html", TEXT_FILE::MODE_WRITE);
    if (out == nullptr) return false;
    TEXT_FILE* toc = manual_folder.open_text_file("toc.csv", TEXT_FILE::MODE_READ);
    if (toc == nullptr) {
        close_text_file(&out);
        return false;
    }
    bool written = true;
    std::vector<char> line(LINE_SIZE);
    while (toc->read_line(line.data(), LINE_SIZE)) {
        if (line[0] == '\0') continue;
        const std::vector<std::string> fields = fields_of(line.data());
        if (fields.size() != 5) continue;
        const long level = std::strtol(fields[0].c_str(), nullptr, 10);
        const std::string& page = fields[1];
        const std::string& title = fields[2];
        char level_text[24];
        std::snprintf(level_text, sizeof level_text, "%ld", level);
        const std::string heading = std::string("\n\n<a name=\"") + page + "\"><h" + level_text + ">" + title + "</h" +
                                    level_text + "></a>\n";
        written = out->write_text(heading.c_str()) && written;
        const std::string template_name = page + ".tpl";
        ZIRK_STRING body("");
        if (TEXT_FILE* in = templates_folder.open_text_file(template_name.c_str(), TEXT_FILE::MODE_READ)) {
            body = manual_body(*in, line);
            close_text_file(&in);
        }
        const std::string start = "\n<!-- " + template_name + " -->\n";
        const std::string end = "\n<!-- end of " + template_name + " -->\n";
        written = out->write_text(start.c_str()) && out->write_text(body.c_str()) && out->write_text(end.c_str()) &&
                  out->write_text("</i></b>") && written;
    }
    close_text_file(&toc);
    close_text_file(&out);
    return written;
}
