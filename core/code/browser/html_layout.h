// The flow layout of a page's tree: text runs wrapped at blanks, tables sized from their cells, lists,
// pictures, alignment, background panels and borders. The result is a list of placed pieces per node (and
// the page's border strips); the browser makes one widget of each. Positions are 32-bit, so a page of any
// height lays out right; the browser decides whether the toolkit can show it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/html_document.h"

// What the layout asks of the toolkit: the box a text piece's label takes, and a picture's size.
class HTML_MEASURE {
public:
    virtual ~HTML_MEASURE() = default;
    virtual void text_box(bool bold, int32_t font_size, const std::string& text, int32_t& width,
                          int32_t& height) const = 0;
    // False when the file is missing or is not a picture.
    virtual bool picture_size(const std::string& path, int32_t& width, int32_t& height) const = 0;
    // The size of a picture of the skin (the table shadows' pieces); false when the skin lacks it.
    virtual bool skin_picture_size(const std::string& name, int32_t& width, int32_t& height) const {
        (void)name, (void)width, (void)height;
        return false;
    }
};

// The skin's pictures of a table's shadow: its right side with the piece over its upper end, its bottom side
// with the piece over its left end, and the corner between them.
constexpr const char* HTML_SHADOW_RIGHT = "HTML_SHADOW_RIGHT";
constexpr const char* HTML_SHADOW_RIGHT_TOP = "HTML_SHADOW_RIGHT_TOP";
constexpr const char* HTML_SHADOW_BOTTOM = "HTML_SHADOW_BOTTOM";
constexpr const char* HTML_SHADOW_BOTTOM_START = "HTML_SHADOW_BOTTOM_START";
constexpr const char* HTML_SHADOW_CORNER = "HTML_SHADOW_CORNER";


struct HTML_PAGE_LAYOUT {
    int32_t height = 0;  // of the body, stretched to the view
    bool taller_than_view = false;
    std::vector<std::unique_ptr<HTML_PIECE>> borders;  // absolute positions
};

// Lays the body out for a view (width and height in pixels) and places every piece. The page folder
// resolves pictures; help pages take their list bullets from the help pictures.
HTML_PAGE_LAYOUT layout_html_page(HTML_ELEMENT_NODE* body, const HTML_MEASURE& measure, const std::string& folder,
                                  int32_t view_width, int32_t view_height);

// Every piece of the page in the order the browser adds their widgets.
void collect_pieces(HTML_ELEMENT_NODE* node, std::vector<HTML_PIECE*>& out);

// The width of a cell with its colspan's placeholder cells.
int32_t get_spanned_width(const HTML_ELEMENT_NODE* cell);

// Sorts the table of a sortable header by its column: the same header again flips the direction, another
// header keeps it. Moves the rows' pieces (the caller moves their widgets after). The direction is kept
// process-wide with the header last used.
void sort_table_by_header(HTML_PIECE* header);
// True when the last sort went in descending order.
bool last_sort_descending();
// Forgets the header last used (its page goes); the direction stays.
void forget_sorted_header();
