// The program's HTML pages read into a tree: the element types, the computed style of a node (which is
// also the form of one style sheet rule), the nodes, and the parser of the HTML and CSS the program's own
// templates write. Nothing here draws; html_layout.h places the tree and the browser turns it into widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum HTML_TYPE : int32_t {
    HT_DOCUMENT = 0,
    HT_HEAD = 1,
    HT_META = 2,
    HT_STYLE = 3,
    HT_TITLE = 4,
    HT_BODY = 5,
    HT_TABLE = 6,
    HT_TR = 7,
    HT_TD = 8,
    HT_A = 9,
    HT_IMG = 10,
    HT_SPAN = 11,
    HT_B = 12,
    HT_I = 13,
    HT_U = 14,
    HT_DIV = 15,
    HT_IGNORE = 16,
    HT_P = 17,
    HT_H1 = 18,
    HT_H6 = 23,
    HT_BR = 24,
    HT_HR = 25,
    HT_LINK = 26,
    HT_SELECT = 27,
    HT_OPTION = 28,
    HT_SCRIPT = 29,
    HT_FORM = 30,
    HT_UL = 31,
    HT_LI = 32,
    HT_THEAD = 33,
    HT_TBODY = 34,
    HT_TFOOT = 35,
    HT_DOCTYPE = 36,
    HT_UNKNOWN = -1,
};

// The name of an element type ("UNKNOWN" for any other number).
const char* get_element_name(int32_t type);
// The type a tag name makes (any case), HT_UNKNOWN when it is none of the program's.
int32_t html_tag_type(const std::string& name);
inline bool is_heading(int32_t type) { return type >= HT_H1 && type <= HT_H6; }

// Horizontal alignment 0 none, 1 left, 2 right, 3 centre; vertical 0 none, 4 top, 5 bottom, 6 middle.
struct HTML_STYLE {
    std::string selector_element;
    std::string selector_class;
    std::string selector_pseudo;
    uint8_t background_unset = 1;
    uint8_t colour_unset = 1;
    uint8_t h_align_unset = 1;
    uint8_t v_align_unset = 1;
    int32_t width_px = -1, width_percent = -1, height_px = -1, height_percent = -1;
    int32_t padding[4] = {-1, -1, -1, -1};  // top, bottom, left, right
    int32_t margin[4] = {-1, -1, -1, -1};
    int32_t cell_spacing = -1, cell_padding = -1;
    int32_t list_indent = 0;
    uint8_t border_solid[4] = {};
    uint32_t border_colour[4] = {0xFFECE9D8u, 0xFFECE9D8u, 0xFFECE9D8u, 0xFFECE9D8u};
    int32_t border_width[4] = {};
    uint8_t border_widths_unset = 1;
    uint8_t panel_frame = 0;
    int32_t font_weight = 0;  // 0 not set, 1 normal, 2 bold
    int32_t font_size_x = 12, font_size_y = 12;
    uint8_t font_size_unset = 1;
    int32_t h_align = 0;
    int32_t v_align = 0;
    std::string image_folder;
    std::string background_image;
    uint8_t has_background_image = 0;
    uint8_t repeat_x = 1, repeat_y = 1;
    uint8_t bold_font = 0;  // the font: 0 "vera_10", 1 "verabd"
    uint32_t text_colour = 0xFF000000u;
    uint32_t background_colour = 0;
    uint32_t hover_colour = 0;
    int32_t sort_kind = 0;
    uint8_t shadow = 0;

    // Applies "property: value; ..." (the base folder resolves background pictures).
    void set_declarations(const std::string& text, const std::string& base_folder);
    void set_background_image(const std::string& value, const std::string& base_folder);
    // Copies what a child takes from its parent's style (full: also what only a matched rule gives).
    static void inherit(int32_t parent_type, const HTML_STYLE& source, HTML_STYLE& target, int32_t target_type,
                        bool full);
};

using HTML_RULES = std::vector<std::unique_ptr<HTML_STYLE>>;

// The process-wide rules read from style sheet files, shared by every page; emptied at a world load.
HTML_RULES& shared_style_rules();
void clear_style_sheets();

// A thing the layout places for a node: a text label, a link (or sortable header) button, a picture, a
// coloured panel or a border strip. Positions are 32-bit.
enum HTML_PIECE_KIND : int32_t { HP_TEXT, HP_LINK, HP_IMAGE, HP_PANEL, HP_SELECT };
// One entry of a selection box: its text and its value.
struct HTML_OPTION_ITEM {
    std::string text;
    int32_t value = 0;
};
struct HTML_ELEMENT_NODE;
struct HTML_PIECE {
    HTML_PIECE_KIND kind = HP_TEXT;
    std::string text;
    std::string target;   // a link's or linked picture's address
    std::string tooltip;
    std::string picture;  // full path of a picture's file
    std::string skin_picture;  // or the name of a picture of the skin, stretched to the piece's size
    int32_t x = 0, y = 0;          // relative to the parent's content origin of the node that made it
    int32_t abs_x = 0, abs_y = 0;  // in the page
    int32_t width = 0, height = 0;
    uint8_t bold = 0;
    int32_t font_size = 12;
    uint32_t text_colour = 0xFF000000u;
    uint32_t background_colour = 0;
    uint32_t hover_colour = 0;
    int32_t command = 0;  // 23 follow the link, 27 sort by this header, 24 a linked picture, 41 a selection box
    uint8_t cut = 0;  // a background tile cut to fit: the picture keeps its size and shows its top left part
    std::vector<HTML_OPTION_ITEM> options;  // a selection box's entries
    int32_t selected_option = -1;           // the entry shown first
    int32_t selected_value = 0;             // the value the user chose last
    int32_t sort_kind = 0;
    int32_t right_click_code = 0;  // -1006 player, -1011 coach
    int32_t right_click_id = 0;
    HTML_ELEMENT_NODE* node = nullptr;
    void* widget = nullptr;  // the browser's widget for the piece, once made
};

// The column widths of one table while it is laid out.
struct HTML_TABLE {
    int32_t cell_padding = 2;
    int32_t cell_spacing = 0;
    std::vector<int32_t> widths;
    std::vector<uint8_t> fixed;
    std::vector<int32_t> fixed_widths;
    std::vector<int32_t> shares;  // a column's share of the table's width in pixels (a cell's "%"); 0: none
    // The widest of the column's cells with their texts on one line each (a column's natural width): the
    // cells of no width of their own share the table's room in proportion to it.
    std::vector<int32_t> naturals;
    int32_t column_count = 0;

    void set_column_count(int32_t n);
    void set_min_column_width(int32_t column, int32_t width, int32_t colspan);
    void increase_column_width(int32_t first, int32_t width, int32_t colspan);
    int32_t get_column_width(int32_t first, int32_t count) const;
};

struct HTML_ELEMENT_NODE {
    HTML_ELEMENT_NODE* parent = nullptr;
    std::vector<std::unique_ptr<HTML_ELEMENT_NODE>> children;
    int32_t type = HT_SPAN;
    uint8_t fixed_width = 0;
    uint8_t height_given = 0;
    int32_t colspan = 1;
    HTML_ELEMENT_NODE* spanning_cell = nullptr;
    std::string text;
    uint8_t text_set = 0;
    std::string title;
    std::string target;
    uint8_t selected = 0;
    std::string name;
    int32_t width = 0, height = 0;
    int32_t percent_width = -1;
    std::unique_ptr<HTML_STYLE> style;
    uint8_t nbsp_seen = 0;

    // Layout fields (html_layout.cpp).
    int32_t x = 0, y = 0, abs_x = 0, abs_y = 0;
    int32_t content_height = 0;
    int32_t available_width = -1;
    int32_t free_width = -1;
    int32_t cursor_x = -1, cursor_y = -1;
    int32_t line_height = 0, base_line_height = 0, space_width = 0;
    HTML_TABLE* table = nullptr;
    int32_t row = 0, column = 0;
    int32_t row_kind = 0;  // 0 normal, 1 header row, 2 "hsx" (not sorted), 3 "hsi" (keeps its place)
    int32_t sort_group = 0;
    double sort_number = 0;
    std::string sort_text;
    std::unique_ptr<HTML_TABLE> own_table;
    std::vector<std::unique_ptr<HTML_PIECE>> pieces;

    void append(std::unique_ptr<HTML_ELEMENT_NODE> child);
    // Decodes the entities and folds the blanks of the text.
    void trim_text();
    int32_t pad(int32_t side) const { return style && style->padding[side] > 0 ? style->padding[side] : 0; }
};

// Receives a parse error; answers false when no more of them are wanted for this page. Without a sink the
// parser logs each under "html_parser".
using HTML_ERROR_SINK = std::function<bool(const char* title, const char* text)>;

class HTML_PARSER {
public:
    // The page's folder (a full path ending without "/"), the width of the view, and whether the page is a
    // help page (its list bullets come from the help templates' pictures).
    std::string base_folder;
    int32_t view_width = 600;
    bool help_page = false;
    HTML_RULES own_rules;  // the rules of the page's style blocks
    std::string title;
    HTML_ERROR_SINK error_sink;

    std::unique_ptr<HTML_ELEMENT_NODE> document;
    HTML_ELEMENT_NODE* head = nullptr;
    HTML_ELEMENT_NODE* body = nullptr;

    void reset();
    // Reads a page file (UTF-8 or Latin-1) and builds the tree; false when the file cannot be read.
    bool parse(const std::string& folder, const std::string& file_name);
    // Builds the tree from a text already in the internal code page.
    void parse_text(std::string text);

    void start_tag(const std::string& name, const std::vector<std::pair<std::string, std::string>>& attributes);
    void end_tag(const std::string& name);
    void add_text(bool all_blank, const std::string& text);
    void read_css_file(const std::string& href);
    void parse_style_sheet(const std::string& css, bool process_wide, const std::string& folder);

private:
    HTML_ELEMENT_NODE* find_parent_node(int32_t type);
    void apply_rules(HTML_ELEMENT_NODE* node, const std::vector<std::pair<std::string, std::string>>& attributes);
    void finish_node(HTML_ELEMENT_NODE* node);
    void close_implicit_span();
    void open_implicit_span(HTML_ELEMENT_NODE* top, const std::string& text);
    void keep_text_in_order(HTML_ELEMENT_NODE* block);
    void report(const char* title, const std::string& text);
    void push(HTML_ELEMENT_NODE* node) { open_nodes.push_back(node); }
    void remove_open(HTML_ELEMENT_NODE* node);

    std::vector<HTML_ELEMENT_NODE*> open_nodes;
    bool implicit_span_open = false;
    bool in_comment = false;
    // White space read between an inline element and what follows it on the line ("</a> <a>"): the next
    // text of the line begins with a blank.
    bool space_before_next = false;
    int32_t bold = 0;
    bool show_errors = true;
};

// The first rule for element, class and pseudo-class: the page's own rules, then the shared ones.
const HTML_STYLE* find_css_rule(const HTML_RULES& own, const std::string& element, const std::string& klass,
                                const std::string& pseudo);
