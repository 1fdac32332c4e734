// Shared by the browser tests: a fixed text measure (6 pixels a character, 7 in bold; a label is the font
// size + 2 high; any ".png" or ".jpg" is a 20 x 10 picture) and a parser run over a page text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "browser/html_document.h"
#include "browser/html_layout.h"

namespace browser_test {

class FIXED_MEASURE : public HTML_MEASURE {
public:
    void text_box(bool bold, int32_t font_size, const std::string& text, int32_t& width,
                  int32_t& height) const override {
        width = static_cast<int32_t>(text.size()) * (bold ? 7 : 6);
        height = font_size + 2;
    }
    bool picture_size(const std::string& path, int32_t& width, int32_t& height) const override {
        const bool picture = path.size() > 4 && (path.substr(path.size() - 4) == ".png" || path.substr(path.size() - 4) == ".jpg");
        if (picture) width = 20, height = 10;
        return picture;
    }
};

// A page read from its text, errors counted (and answered "go on").
struct PARSED {
    explicit PARSED(const std::string& html, int32_t view_width = 600) {
        parser.view_width = view_width;
        parser.base_folder = "/nowhere";
        parser.error_sink = [this](const char* title, const char* text) {
            errors.push_back(std::string(title) + "|" + text);
            return keep_showing;
        };
        parser.parse_text(html);
    }
    HTML_ELEMENT_NODE* body() const { return parser.body; }
    HTML_PAGE_LAYOUT lay_out(int32_t view_width = 600, int32_t view_height = 400) {
        return layout_html_page(parser.body, measure, "/nowhere", view_width, view_height);
    }
    std::vector<HTML_PIECE*> pieces() const {
        std::vector<HTML_PIECE*> out;
        collect_pieces(parser.body, out);
        return out;
    }
    HTML_PARSER parser;
    FIXED_MEASURE measure;
    std::vector<std::string> errors;
    bool keep_showing = true;
};

// The first node of a type, depth first.
inline HTML_ELEMENT_NODE* find_node(HTML_ELEMENT_NODE* node, int32_t type, int32_t skip = 0) {
    if (node == nullptr) return nullptr;
    std::vector<HTML_ELEMENT_NODE*> stack{node};
    while (!stack.empty()) {
        HTML_ELEMENT_NODE* n = stack.front();
        stack.erase(stack.begin());
        if (n->type == type && skip-- == 0) return n;
        for (auto& c : n->children) stack.push_back(c.get());
    }
    return nullptr;
}

inline std::string page(const std::string& body, const std::string& head = "") {
    return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

}  // namespace browser_test
