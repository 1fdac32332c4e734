// The manual builder.
#include "pages/info/manual_builder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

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

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// A page's body as the manual shows it: lines joined, its own top headings and its navigation taken out,
// links to other help pages pointed at their anchors, pictures found from the manual's folder.
std::string manual_body(std::ifstream& in) {
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
    }
    const char* blanks = " \t\r\n";
    const size_t last = text.find_last_not_of(blanks);
    text.erase(last == std::string::npos ? 0 : last + 1);
    text.erase(0, text.find_first_not_of(blanks) == std::string::npos ? text.size() : text.find_first_not_of(blanks));
    for (int level = 1; level <= 6; ++level) {
        const std::string open = "<h" + std::to_string(level) + ">";
        const std::string close = "</h" + std::to_string(level) + ">";
        const size_t end = text.find(close);
        if (text.compare(0, open.size(), open) == 0 && end != std::string::npos && end > 0)
            text.erase(0, end + close.size());
    }
    for (const char* marker : {"Previous page:", "Next page:"}) {
        const size_t at = text.find(marker);
        if (at != std::string::npos && at > 0) text.erase(at);
    }
    const std::string a = "<a href=\"../help/", a_to = "<a href=\"#", b = ".html\">", b_to = "\">";
    for (size_t at; (at = text.find(a)) != std::string::npos;) {
        text.replace(at, a.size(), a_to);
        const size_t tail = text.find(b, at);
        if (tail != std::string::npos) text.replace(tail, b.size(), b_to);
    }
    replace_all(text, "<img src=\"images/", "<img src=\"../../../data/help/images/");
    return text;
}

}  // namespace

bool build_manual(const std::string& templates_folder, const std::string& manual_folder) {
    std::ifstream toc(manual_folder + "/toc.csv", std::ios::binary);
    if (!toc) return false;
    std::ofstream out(manual_folder + "/manual.html", std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::string line;
    while (std::getline(toc, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> fields = fields_of(line);
        if (fields.size() != 5) continue;
        const long level = std::strtol(fields[0].c_str(), nullptr, 10);
        const std::string& page = fields[1];
        const std::string& title = fields[2];
        out << "\n\n<a name=\"" << page << "\"><h" << level << ">" << title << "</h" << level << "></a>\n";
        std::ifstream in(templates_folder + "/" + page + ".tpl", std::ios::binary);
        const std::string body = in ? manual_body(in) : std::string();
        out << "\n<!-- " << page << ".tpl -->\n" << body << "\n<!-- end of " << page << ".tpl -->\n</i></b>";
    }
    return static_cast<bool>(out);
}
