// The flow layout of a page's tree.
#include "browser/html_layout.h"
#include "browser/table_row_comparators.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "mytools/error_reports.h"

namespace {

int32_t pad(const HTML_ELEMENT_NODE* n, int32_t side) { return n->pad(side); }
// Indexes into the padding, margin and border arrays of HTML_STYLE. The rows of the box table in
// add_borders stand in the same order, so the two must change together.
constexpr int32_t TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3;

// Of the four margins the layout reads the bottom one alone. An unset margin (-1) and a node
// without a style both count as 0, so this can be asked before start() has run for the node.
int32_t margin_bottom(const HTML_ELEMENT_NODE* n) {
    return n->style && n->style->margin[BOTTOM] > 0 ? n->style->margin[BOTTOM] : 0;
}

// The x at which a line of this parent begins. It also serves as the test for an empty line:
// new_line, end_parent_line and text_run compare cursor_x with it, so whatever resets the cursor
// must use this same value. In a list item it includes the indent, which makes wrapped lines stand
// under the item's text and not under its bullet.
int32_t line_left(const HTML_ELEMENT_NODE* p) {
    int32_t left = pad(p, LEFT);
    if (p->type == HT_LI && p->style) left += p->style->list_indent;
    return left;
}

void layout_error(const char* text) { visible_error_msg(text); }

bool ends_with(const std::string& text, const char* tail) {
    const size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// The number after "player_" or "coach_" in a link's file name; 0 when none.
int32_t person_number(const std::string& href, const char* prefix) {
    // Only the last part of the path is searched, so a folder whose name holds the prefix does not
    // make every link below it a person's link.
    const size_t slash = href.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? href : href.substr(slash + 1);
    const size_t at = file.find(prefix);
    if (at == std::string::npos) return 0;
    // atoi stops at the first character that is no digit, so "player_1234.html" gives 1234.
    // Without digits after the prefix the result is 0, which text_run takes as no person.
    return std::atoi(file.c_str() + at + std::strlen(prefix));
}

// One pass over one page. body() and layout() walk the tree and give each node a size and a
// position relative to its parent; the later passes (alignment, absolute places, panels, tiles,
// borders) rest on those results and are called in order by layout_html_page.
class LAYOUT {
public:
    LAYOUT(const HTML_MEASURE& m, const std::string& f, int32_t w) : measure(m), folder(f), view_width(w) {}

    void body(HTML_ELEMENT_NODE* b);
    void layout(HTML_ELEMENT_NODE* node, HTML_TABLE* table, int32_t row, int32_t column);
    void inherit_alignment(HTML_ELEMENT_NODE* node, int32_t h, int32_t v);
    void place(HTML_ELEMENT_NODE* node, int32_t parent_x, int32_t parent_y);
    void add_panels(HTML_ELEMENT_NODE* node);
    void add_background_tiles(HTML_ELEMENT_NODE* node);
    void add_shadow(HTML_ELEMENT_NODE* node, int32_t x, int32_t y, int32_t w, int32_t h, bool right, bool bottom,
                    HTML_PAGE_LAYOUT& page);
    void add_borders(HTML_ELEMENT_NODE* node, HTML_PAGE_LAYOUT& page);

private:
    void start(HTML_ELEMENT_NODE* node, int32_t padding_default);
    void new_line(HTML_ELEMENT_NODE* node);
    void end_parent_line(HTML_ELEMENT_NODE* p);
    void grow_width(HTML_ELEMENT_NODE* node, int32_t w);
    void grow_height(HTML_ELEMENT_NODE* node, int32_t h);
    void text_run(HTML_ELEMENT_NODE* node, int32_t command);
    void table_layout(HTML_ELEMENT_NODE* node);
    void row_layout(HTML_ELEMENT_NODE* node, HTML_TABLE* table, int32_t row);
    void cell_layout(HTML_ELEMENT_NODE* node, HTML_TABLE* table, int32_t row, int32_t column);
    void image(HTML_ELEMENT_NODE* node);
    void select_box(HTML_ELEMENT_NODE* node);
    void list(HTML_ELEMENT_NODE* node);
    void list_item(HTML_ELEMENT_NODE* node);
    void place_inline(HTML_ELEMENT_NODE* node, std::unique_ptr<HTML_PIECE> piece, int32_t h);
    std::string resolve(const std::string& src) const;
    int32_t room_of(const HTML_ELEMENT_NODE* node) const;
    int32_t natural_width(const HTML_ELEMENT_NODE* node) const;
    int32_t natural_table_width(const HTML_ELEMENT_NODE* table) const;
    void measure_columns(const HTML_ELEMENT_NODE* table_node, HTML_TABLE& table) const;
    static void compute_free_width(HTML_ELEMENT_NODE* cell);
    static void move(HTML_ELEMENT_NODE* node, int32_t dx, int32_t dy);

    // Held by reference, so the measuring object must outlive the LAYOUT. The folder and the view
    // width are copies; body() lessens the width by the page's padding.
    const HTML_MEASURE& measure;
    std::string folder;
    int32_t view_width;
};

// Opens a node for layout: it takes the room, the line metrics and the position from the parent
// and sets the node's own cursor inside its padding. It reads the parent's cursor as it stands, so
// a line that must end before the node has to be ended before this call.
void LAYOUT::start(HTML_ELEMENT_NODE* node, int32_t padding_default) {
    HTML_ELEMENT_NODE* p = node->parent;
    // An available width of 0 or less means the room is not known, and text_run then does not
    // wrap. A parent without a known room therefore leaves the node's own value alone.
    if (p->available_width > 0) node->available_width = p->available_width - pad(p, LEFT) - pad(p, RIGHT);
    // A parent of fixed width bounds the room even when none was handed down: 200 pixels with
    // paddings of 5 and 5 leave 190. A fixed cell over several columns that has a known room
    // passes that room on, as its own width need not be that of all its columns.
    if (p->fixed_width && (node->available_width < 0 || node->available_width > p->width))
        node->available_width = p->type == HT_TD && p->colspan > 1 && p->available_width > 0
                                    ? p->available_width
                                    : p->width - pad(p, LEFT) - pad(p, RIGHT);
    if (node->space_width == 0) node->space_width = p->space_width;
    if (node->line_height == 0) node->line_height = p->line_height;
    if (node->base_line_height == 0) node->base_line_height = p->base_line_height;
    // Positive sort kinds pass from a header cell to the nodes inside it. The negative ones stay
    // where they are, since row_layout reads them as marks of the row itself.
    if (node->style && p->style && p->style->sort_kind > 0) node->style->sort_kind = p->style->sort_kind;
    if (p->cursor_x < 0) p->cursor_x = pad(p, LEFT), p->cursor_y = pad(p, TOP);
    node->x = p->cursor_x;
    node->y = p->cursor_y;
    if (node->style) {
        // Unset sides (-1) take their final value here, the cell padding for a cell and 0 for the
        // others. It must come before the node's cursor is set, which would otherwise start at 0
        // in a cell with default padding.
        for (int32_t& v : node->style->padding)
            if (v < 0) v = padding_default;
        for (int32_t& v : node->style->margin)
            if (v < 0) v = 0;
    }
    node->cursor_x = pad(node, LEFT);
    node->cursor_y = pad(node, TOP);
}

// Widens a node to w and carries the need up through its ancestors until a cell or a row is
// reached. The parents' cursors must still stand where the child begins, so callers move cursor_x
// only after this call.
void LAYOUT::grow_width(HTML_ELEMENT_NODE* node, int32_t w) {
    if (node->width < w && !node->fixed_width) node->width = w;
    HTML_ELEMENT_NODE* child = node;
    for (HTML_ELEMENT_NODE* p = node->parent; p != nullptr; child = p, p = p->parent) {
        // With the cursor at 40, a child 60 wide and a right padding of 2, the parent needs 102.
        const int32_t need = p->cursor_x + child->width + pad(p, RIGHT);
        if (p->width < need && !p->fixed_width) p->width = need;
        if (p->type == HT_TR) return;
        // A cell is where the climb ends: it reports its need to its column, and table_layout
        // settles the table's width once all rows are known. A cell covered by a spanning one
        // reports nothing, or its column would be widened for content it does not show.
        if (p->type == HT_TD) {
            if (p->table != nullptr && p->spanning_cell == nullptr)
                p->table->set_min_column_width(p->column, p->width, p->colspan);
            return;
        }
    }
}

// The vertical counterpart of grow_width. It climbs through cells up to the row, because a row has
// to be as tall as its tallest cell, and stops there: table_layout adds up the row heights itself.
// A fixed width does not hold back the height.
void LAYOUT::grow_height(HTML_ELEMENT_NODE* node, int32_t h) {
    if (node->height < h) node->height = h;
    HTML_ELEMENT_NODE* child = node;
    for (HTML_ELEMENT_NODE* p = node->parent; p != nullptr; child = p, p = p->parent) {
        const int32_t need = p->cursor_y + child->height + margin_bottom(child) + pad(p, BOTTOM);
        if (p->height < need) p->height = need;
        if (p->type == HT_TR) return;
    }
}

// Ends the current line of the node's parent; the argument is the node, not the parent whose
// cursor moves.
void LAYOUT::new_line(HTML_ELEMENT_NODE* node) {
    HTML_ELEMENT_NODE* p = node->parent;
    const int32_t left = line_left(p);
    // An empty line has placed nothing that could have raised the parent's height, so its height
    // is added here. Without this, blank lines at the end of a text would take no room.
    if (p->cursor_x == left) grow_height(p, p->height + p->line_height);
    p->cursor_x = left;
    p->cursor_y += p->line_height;
    p->line_height = p->base_line_height;
}

// Unlike new_line it takes the parent itself and does nothing when the line is still empty, so a
// table or list that already starts on a fresh line gets no blank line above it.
void LAYOUT::end_parent_line(HTML_ELEMENT_NODE* p) {
    const int32_t left = line_left(p);
    if (p->cursor_x == left) return;
    p->cursor_y += p->line_height;
    p->line_height = p->base_line_height;
    p->cursor_x = left;
}

// The body does not go through start(), so its padding default (5), cursor and line height are set
// here. Every other node takes its first line metrics from these by way of its ancestors.
void LAYOUT::body(HTML_ELEMENT_NODE* b) {
    b->x = b->y = 0;
    if (b->style)
        for (int32_t& v : b->style->padding)
            if (v < 0) v = 5;
    b->cursor_x = pad(b, LEFT);
    b->cursor_y = pad(b, TOP);
    b->width -= pad(b, LEFT) + pad(b, RIGHT);
    // table_layout compares the sum of a table's columns with this width, so it must be the room
    // inside the body's padding.
    view_width -= pad(b, LEFT) + pad(b, RIGHT);
    b->line_height = b->base_line_height = 12;
    for (auto& child : b->children) layout(child.get(), nullptr, 0, 0);
}

// Chooses the layout by type. Table, row and column are passed down unchanged through inline and
// block nodes, so that everything inside a cell knows where it stands. A type not named in the
// switch is skipped together with its children.
void LAYOUT::layout(HTML_ELEMENT_NODE* node, HTML_TABLE* table, int32_t row, int32_t column) {
    if (node->table == nullptr) node->table = table;
    node->row = row;
    node->column = column;
    const int32_t sort = node->style ? node->style->sort_kind : 0;
    switch (node->type) {
    case HT_TABLE: table_layout(node); return;
    case HT_TR: row_layout(node, table, row); return;
    case HT_TD: cell_layout(node, table, row, column); return;
    // A link shows its own text and does not lay out children. A link around a single picture does
    // not arrive here, as merge_image_links has turned it into a picture node before the layout
    // begins.
    case HT_A:
        start(node, 0);
        text_run(node, 23);
        return;
    case HT_IMG: image(node); return;
    case HT_SELECT: select_box(node); return;
    case HT_SPAN:
        start(node, 0);
        text_run(node, sort > 0 ? 27 : 0);
        return;
    case HT_DIV:
    case HT_IGNORE:
    case HT_P:
    case HT_H1:
    case HT_H1 + 1:
    case HT_H1 + 2:
    case HT_H1 + 3:
    case HT_H1 + 4:
    case HT_H6:
        // A block flows on: its own text goes on the line its parent stands at.
        start(node, 0);
        text_run(node, sort > 0 ? 27 : 0);
        if (!node->children.empty()) {
            // Its children go below its own text (its text stands on its parent's line, they start at the
            // block's own origin: they would cover it), and what follows goes below its children (the parent's
            // line knows the height of the block's text alone).
            int32_t text_bottom = 0;
            // A piece's y counts from the parent's origin, the same as the node's y, so the
            // difference is a depth inside the block. A block at y 20 with a piece at 32 that is
            // 12 high has its text end at 24.
            for (const auto& piece : node->pieces)
                text_bottom = std::max(text_bottom, piece->y + piece->height - node->y);
            node->cursor_y = std::max(node->cursor_y, text_bottom);
            node->cursor_x = line_left(node);
        }
        for (auto& child : node->children) layout(child.get(), table, row, column);
        new_line(node);
        if (!node->children.empty()) {
            HTML_ELEMENT_NODE* p = node->parent;
            // A block at y 10 with height 60 and a bottom margin of 5 ends at 75. When the
            // parent's cursor stands higher, it is put there at the start of a fresh line; when it
            // is already lower, it stays.
            const int32_t bottom = node->y + node->height + margin_bottom(node);
            if (p->cursor_y < bottom) {
                p->cursor_y = bottom;
                p->cursor_x = line_left(p);
                p->line_height = p->base_line_height;
            }
        }
        return;
    case HT_UL: list(node); return;
    case HT_LI: list_item(node); return;
    default: return;
    }
}

// Breaks a node's text into pieces, one for each pass of the loop: up to the next line feed, then
// shortened word by word until it fits the room left on the parent's line. Text flows on the
// parent's cursor, so neighbouring spans and links share lines. A node without a text or a style
// makes no piece.
void LAYOUT::text_run(HTML_ELEMENT_NODE* node, int32_t command) {
    if (!node->text_set || !node->style) return;
    HTML_ELEMENT_NODE* p = node->parent;
    const HTML_STYLE& style = *node->style;
    std::string text = node->text;
    // The length is taken before the non-breaking spaces are replaced; one character takes the
    // place of one, so it and the positions stay valid.
    const size_t n = text.size();
    size_t pos = 0;
    // A blank that opens a line is dropped; a non-breaking space is no blank here, so a cell that holds only
    // one keeps its line.
    if (p->cursor_x == line_left(p) && n > 0 && text[0] == ' ') pos = 1;
    // This has to follow the check for an opening blank, or a lone non-breaking space would be
    // dropped as one. From here on such a space is also a place where the line may wrap.
    if (node->nbsp_seen) std::replace(text.begin(), text.end(), '\xA0', ' ');
    node->line_height = node->base_line_height = style.font_size_y;
    if (command != 0 && command != 23) {
        // a sortable header makes its row a header row
        for (HTML_ELEMENT_NODE* r = p; r != nullptr; r = r->parent)
            if (r->type == HT_TR) {
                r->row_kind = 1;
                break;
            }
    }
    while (pos < n) {
        const size_t line_break = text.find('\n', pos);
        // A line feed at the current position is an empty line. In "ab\n\ncd" the first feed is
        // used up with "ab", the second arrives here and adds the blank line, and "cd" starts
        // below it.
        if (line_break == pos) {
            new_line(node);
            ++pos;
            continue;
        }
        size_t start = pos;
        const size_t end = line_break == std::string::npos ? n : line_break;
        // Blanks at the start of a later line are skipped. At position 0 they stay, because there
        // they may separate this text from the inline node before it on the line.
        if (pos != 0)
            while (start < end && text[start] == ' ') ++start;
        std::string piece = text.substr(start, end - start);
        // The position in the full text where the next pass goes on. It skips the line feed here
        // and is moved back when wrapping leaves words over.
        size_t consumed = line_break == std::string::npos ? n : line_break + 1;
        bool at_break = line_break != std::string::npos;
        int32_t w = 0, h = 0;
        measure.text_box(style.bold_font != 0, style.font_size_y, piece, w, h);
        if (node->available_width > 0) {
            // The right edge in the parent's coordinates, where the cursor counts too. A room of
            // 190 beside a left padding of 5 gives 195, so a cursor at 150 leaves 45 pixels for
            // the text.
            const int32_t limit = node->available_width + pad(p, LEFT);
            if (p->cursor_x >= limit) new_line(node);
            // Each turn shortens the piece, moves to an empty line or leaves the loop, so it ends
            // for any text. The piece is measured again after each change, as the next test needs
            // its new width.
            while (w > limit - p->cursor_x) {
                // Trailing blanks are passed over first, so that the cut falls before the last
                // word and not inside the blanks behind it.
                const size_t last = piece.find_last_not_of(' ');
                const size_t blank = last == std::string::npos ? std::string::npos : piece.rfind(' ', last);
                if (blank != std::string::npos && blank > 0) {
                    // The last word goes to a later pass. "red green blue" is cut at 9 to "red
                    // green" with the next pass starting at 10; if that is still too wide it
                    // becomes "red" and the next pass starts at 4. The line feed now lies beyond
                    // the cut, so at_break is cleared.
                    piece.erase(blank);
                    consumed = start + blank + 1;
                    at_break = false;
                } else if (blank == 0) {
                    // A single word with a blank before it: on a fresh line the blank has no use.
                    // The start moves along with it, since a later cut counts from there.
                    piece.erase(0, 1);
                    ++start;
                    new_line(node);
                } else if (p->cursor_x == line_left(p)) {
                    break;  // a word wider than an empty line overflows it
                } else {
                    new_line(node);
                }
                measure.text_box(style.bold_font != 0, style.font_size_y, piece, w, h);
            }
        }
        auto item = std::make_unique<HTML_PIECE>();
        item->kind = command != 0 ? HP_LINK : HP_TEXT;
        item->text = piece;
        // The position is in the parent's coordinates, not the node's. move() and place() count on
        // this for all pieces made by the layout.
        item->x = pad(node, LEFT) + p->cursor_x;
        item->y = pad(node, TOP) + p->cursor_y;
        item->width = w;
        item->height = h;
        item->bold = style.bold_font;
        item->font_size = style.font_size_y;
        item->text_colour = style.text_colour;
        item->background_colour = style.background_colour;
        item->hover_colour = style.hover_colour;
        item->command = command;
        item->sort_kind = command == 27 ? style.sort_kind : 0;
        item->node = node;
        item->tooltip = node->title;
        if (command == 23) {
            // The part from "#" on is not kept for a link: "team.html#squad" gives "team.html".
            const size_t hash = node->target.find('#');
            item->target = hash == std::string::npos ? node->target : node->target.substr(0, hash);
        } else if (command == 27) {
            item->target = node->target;
        }
        if (command != 0) {
            // A player's number is looked for first and a coach's only when there is none. The
            // hint about the right click is used when the node has no title of its own.
            if (const int32_t player = person_number(node->target, "player_"); player > 0) {
                item->right_click_code = -1006;
                item->right_click_id = player;
                if (node->title.empty()) item->tooltip = "Right-click to open player action-menu";
            } else if (const int32_t coach = command == 23 ? person_number(node->target, "coach_") : 0; coach > 0) {
                item->right_click_code = -1011;
                item->right_click_id = coach;
                if (node->title.empty()) item->tooltip = "Right-click to open coach action-menu";
            }
        }
        const int32_t line_h = std::max(h + pad(node, TOP) + pad(node, BOTTOM), node->line_height);
        node->pieces.push_back(std::move(item));
        // Both calls read the parent's cursor as the start of this piece, so they come before the
        // cursor is moved. The node's width ends as that of its widest piece, not as their sum.
        grow_width(node, w + pad(node, LEFT) + pad(node, RIGHT));
        grow_height(node, line_h);
        // The tallest piece on a line sets how far the next line goes down; new_line puts the
        // height back to the base value.
        if (p->line_height < line_h + margin_bottom(node)) p->line_height = line_h + margin_bottom(node);
        p->space_width = std::max(p->space_width, node->space_width);
        p->cursor_x += w + pad(node, LEFT) + pad(node, RIGHT);
        pos = consumed;
        // A new line is needed when a line feed ended the piece or text is left over. After the
        // last piece the cursor stays on the line, so the next inline node can go on there.
        if (at_break || pos < n) new_line(node);
    }
}

// Adds a finished piece to its node and moves the parent's line along. The caller has set the
// piece's place and size; the height comes separately, and the line is at least as high as the
// node's own line height.
void LAYOUT::place_inline(HTML_ELEMENT_NODE* node, std::unique_ptr<HTML_PIECE> piece, int32_t h) {
    HTML_ELEMENT_NODE* p = node->parent;
    // Read before the move below, after which the pointer is empty.
    const int32_t w = piece->width;
    node->pieces.push_back(std::move(piece));
    const int32_t line_h = std::max(h, node->line_height);
    grow_width(node, w);
    grow_height(node, line_h);
    if (p->line_height < line_h + margin_bottom(node)) p->line_height = line_h + margin_bottom(node);
    p->cursor_x += w;
}

// Makes a full path from an address in the page. Leading slashes are dropped, so a rooted address
// is also taken from the page's folder. With the folder "/data/pages", "..\images\a.png" gives
// "/data/images/a.png".
std::string LAYOUT::resolve(const std::string& src) const {
    std::string path = src;
    std::replace(path.begin(), path.end(), '\\', '/');
    while (!path.empty() && path[0] == '/') path.erase(0, 1);
    std::string dir = folder;
    size_t at = 0;
    for (size_t slash; (slash = path.find('/', at)) != std::string::npos; at = slash + 1) {
        const std::string part = path.substr(at, slash - at);
        if (part == "..") {
            // A step up removes the last folder. At a lone leading slash, or with no slash left,
            // the folder stays as it is, so it is not emptied.
            const size_t up = dir.find_last_of('/');
            if (up != std::string::npos && up > 0) dir.erase(up);
        } else if (!part.empty() && part != ".") {
            dir += "/" + part;
        }
    }
    return dir + "/" + path.substr(at);
}

// Places a picture in its own or its given size. An address with another ending than the two
// lower-case ones, or a picture that cannot be measured, makes no piece and does not move the
// parent's cursor.
void LAYOUT::image(HTML_ELEMENT_NODE* node) {
    start(node, 0);
    HTML_ELEMENT_NODE* p = node->parent;
    auto piece = std::make_unique<HTML_PIECE>();
    piece->node = node;
    piece->x = p->cursor_x;
    piece->y = p->cursor_y;
    // The spacer picture is not loaded: it becomes a panel of the given size, with the piece's
    // default background colour of 0, that just takes up room on the line.
    if (ends_with(node->target, "pixel.gif")) {
        piece->kind = HP_PANEL;
        piece->width = node->width;
        piece->height = node->height;
        const int32_t h = piece->height;
        place_inline(node, std::move(piece), h);
        return;
    }
    const std::string path = resolve(node->target);
    if (!ends_with(path, ".jpg") && !ends_with(path, ".png")) return;
    int32_t w = 0, h = 0;
    if (!measure.picture_size(path, w, h) || w < 1 || h < 1) return;
    // A width counts when it is above 0, while a height also needs its flag.
    const bool wide = node->width > 0, high = node->height_given && node->height > 0;
    if (wide && high) {
        w = node->width, h = node->height;
    } else if (wide) {
        // With one side given, the other follows the picture's proportions: 200 by 100 with a
        // width of 50 becomes 50 by 25. The missing side is computed first, because the formula
        // needs the original value of the side that is then replaced.
        h = h * node->width / w, w = node->width;
    } else if (high) {
        w = w * node->height / h, h = node->height;
    }
    piece->kind = HP_IMAGE;
    piece->picture = path;
    piece->width = w;
    piece->height = h;
    // On a picture node the text is the address the picture links to, put there by
    // merge_image_links; the node's target is the picture's source.
    if (node->text_set || !node->text.empty()) {
        piece->target = node->text;
        piece->command = 24;
    }
    place_inline(node, std::move(piece), h);
}

// Makes one piece for the whole box; the option nodes are read here and are not laid out
// themselves. It does the line bookkeeping itself rather than through place_inline, since the
// node's padding has to count in the width and height.
void LAYOUT::select_box(HTML_ELEMENT_NODE* node) {
    start(node, 0);
    HTML_ELEMENT_NODE* p = node->parent;
    auto piece = std::make_unique<HTML_PIECE>();
    piece->kind = HP_SELECT;
    piece->node = node;
    piece->target = node->target;  // the "onchange" text
    piece->command = 41;
    for (const auto& child : node->children) {
        // An option needs both a value and a text to be listed.
        if (child->type != HT_OPTION || child->target.empty() || child->text.empty()) continue;
        HTML_OPTION_ITEM item;
        item.text = child->text;
        // A value that does not begin with a number becomes 0.
        item.value = static_cast<int32_t>(std::strtol(child->target.c_str(), nullptr, 10));
        // The index counts the kept options, so it is taken before the item is added. When several
        // are marked the last one holds, and with none it stays -1.
        if (child->selected) piece->selected_option = static_cast<int32_t>(piece->options.size());
        piece->options.push_back(std::move(item));
    }
    piece->width = node->width > 0 ? node->width : 100;
    piece->height = node->height_given && node->height > 0 ? node->height : 20;
    piece->x = p->cursor_x + pad(node, LEFT);
    piece->y = p->cursor_y + pad(node, TOP);
    const int32_t w = piece->width + pad(node, LEFT) + pad(node, RIGHT);
    const int32_t h = std::max(piece->height + pad(node, TOP) + pad(node, BOTTOM), node->line_height);
    node->pieces.push_back(std::move(piece));
    grow_width(node, w);
    grow_height(node, h);
    if (p->line_height < h + margin_bottom(node)) p->line_height = h + margin_bottom(node);
    p->cursor_x += w;
}

void LAYOUT::list(HTML_ELEMENT_NODE* node) {
    HTML_ELEMENT_NODE* p = node->parent;
    // The line has to end before start(), which takes the list's position from the parent's
    // cursor.
    end_parent_line(p);
    start(node, 0);
    for (auto& child : node->children) layout(child.get(), node->table, node->row, node->column);
    // The whole list is treated as one tall item on the parent's line: the line gets its height
    // and the cursor passes its width, so that the call below sees a used line and moves under it.
    // A list of no width leaves the cursor at the margin, and then nothing moves.
    if (p->line_height < node->height + margin_bottom(node)) p->line_height = node->height + margin_bottom(node);
    p->cursor_x += node->width;
    end_parent_line(p);
}

// The bullet stands at the parent's cursor and the content begins after the indent. The bullet
// widens nothing, so the indent must be wide enough for it.
void LAYOUT::list_item(HTML_ELEMENT_NODE* node) {
    start(node, 0);
    HTML_ELEMENT_NODE* p = node->parent;
    // start() has put the cursor at the bare padding; the indent is added here for the first line,
    // while later lines get it through new_line.
    node->cursor_x = line_left(node);
    const std::string bullet = resolve(node->target);
    int32_t w = 0, h = 0;
    // Without a readable bullet picture the item is laid out all the same, with its indent and no
    // mark.
    if (measure.picture_size(bullet, w, h) && w > 0 && h > 0) {
        auto piece = std::make_unique<HTML_PIECE>();
        piece->kind = HP_IMAGE;
        piece->picture = bullet;
        piece->x = p->cursor_x;
        piece->y = p->cursor_y + 4;
        piece->width = w;
        piece->height = h;
        piece->node = node;
        node->pieces.push_back(std::move(piece));
    }
    for (auto& child : node->children) layout(child.get(), node->table, node->row, node->column);
    if (p->line_height < node->height + margin_bottom(node)) p->line_height = node->height + margin_bottom(node);
    p->space_width = std::max(p->space_width, node->space_width);
    p->cursor_x += node->width;
    new_line(node);
}

// The width of a node with each of its texts on one line: its own text and its inline children side by side,
// a block or a table below them as wide as it is itself.
int32_t LAYOUT::natural_width(const HTML_ELEMENT_NODE* node) const {
    int32_t line = 0, widest = 0;
    if (node->text_set && node->style) {
        std::string text = node->text;
        if (node->nbsp_seen) std::replace(text.begin(), text.end(), '\xA0', ' ');
        size_t at = 0;
        // The last line has no line feed, so its end is the end of the text, and the step past it
        // ends the loop. An empty text goes round once and gives 0.
        while (at <= text.size()) {
            const size_t end = std::min(text.find('\n', at), text.size());
            int32_t w = 0, h = 0;
            if (end > at) measure.text_box(node->style->bold_font != 0, node->style->font_size_y, text.substr(at, end - at), w, h);
            widest = std::max(widest, w);
            at = end + 1;
        }
        line = widest;
    }
    // A picture counts with a given width only; its file is not measured here.
    if (node->type == HT_IMG && node->fixed_width) line += node->width;
    for (const auto& child : node->children) {
        switch (child->type) {
        case HT_TABLE: widest = std::max({widest, line, natural_table_width(child.get())}); break;
        case HT_DIV:
        case HT_P:
        case HT_UL:
        case HT_LI:
        case HT_H1:
        case HT_H1 + 1:
        case HT_H1 + 2:
        case HT_H1 + 3:
        case HT_H1 + 4:
        case HT_H6: widest = std::max({widest, line, natural_width(child.get())}); break;
        default: line += natural_width(child.get());
        }
    }
    return std::max(widest, line) + node->pad(LEFT) + node->pad(RIGHT);
}

// A table's natural width: the sum of its columns' natural widths (a fixed width when it has one).
int32_t LAYOUT::natural_table_width(const HTML_ELEMENT_NODE* table_node) const {
    if (table_node->fixed_width) return table_node->width;
    HTML_TABLE scratch;
    scratch.set_column_count(0);
    measure_columns(table_node, scratch);
    int32_t sum = 0;
    for (int32_t c = 0; c < scratch.column_count; ++c) sum += scratch.naturals[static_cast<size_t>(c)];
    return sum;
}

// Each column's natural width over the table's rows (cells spanning columns count for none of them).
void LAYOUT::measure_columns(const HTML_ELEMENT_NODE* table_node, HTML_TABLE& table) const {
    const int32_t padding = table_node->style ? std::max(table_node->style->cell_padding, 0) : 2;
    for (const auto& row : table_node->children) {
        if (row->type != HT_TR) continue;
        int32_t column = 0;
        for (const auto& cell : row->children) {
            // The column number goes up by one for each child of the row, also after a spanning
            // cell, since the columns it covers have children of their own that point to it
            // through spanning_cell. The count is raised before the arrays are indexed.
            if (table.column_count < column + std::max(cell->colspan, 1)) table.set_column_count(column + std::max(cell->colspan, 1));
            if (cell->type == HT_TD && cell->colspan <= 1 && cell->spanning_cell == nullptr) {
                // A text of 60 pixels with a cell padding of 2 makes a natural width of 64; a
                // fixed width is taken as given, without padding.
                const int32_t own = cell->fixed_width ? cell->width : natural_width(cell.get()) + 2 * padding;
                int32_t& natural = table.naturals[static_cast<size_t>(column)];
                natural = std::max(natural, own);
            }
            ++column;
        }
    }
}

// Works in stages that depend on each other: measure the natural widths, lay out the rows, settle
// the column widths, spread what is missing or too much, widen for spanning cells, and then place
// rows and cells. Cells wrap during the second stage, so later changes of a column's width do not
// wrap their texts again.
void LAYOUT::table_layout(HTML_ELEMENT_NODE* node) {
    HTML_ELEMENT_NODE* p = node->parent;
    start(node, 0);
    end_parent_line(p);
    // A table of a share of a known room gives its cells that room before they are laid out, so that they
    // wrap their texts within it; it is as wide as that share, or as its cells need when they need more.
    int32_t share_target = -1;
    if (node->percent_width > 0 && !node->fixed_width && node->available_width > 0) {
        // A table of 50 percent in a room of 600 gets 300.
        share_target = node->percent_width * node->available_width / 100;
        node->available_width = share_target;
    }
    // Set before measuring, because measure_columns would count an unset padding as 0. cell_layout
    // later hands the value to start() as the default for the cells.
    if (node->style && node->style->cell_padding < 0) node->style->cell_padding = 2;
    p->line_height = p->base_line_height;
    node->own_table = std::make_unique<HTML_TABLE>();
    HTML_TABLE* table = node->own_table.get();
    table->cell_padding = node->style ? node->style->cell_padding : 2;
    table->cell_spacing = node->style ? std::max(node->style->cell_spacing, 0) : 0;
    table->set_column_count(0);
    // Has to come before the rows: cell_layout divides the room by these natural widths.
    measure_columns(node, *table);
    // Replaces the surrounding table that layout() has entered for a nested one.
    node->table = table;
    int32_t index = 0;
    for (auto& child : node->children) {
        if (child->type == HT_TR) layout(child.get(), table, index, 0);
        ++index;
    }
    // Fixed widths are copied only now, since any row could still have raised them.
    for (int32_t c = 0; c < table->column_count; ++c)
        if (table->fixed[static_cast<size_t>(c)]) table->widths[static_cast<size_t>(c)] = table->fixed_widths[static_cast<size_t>(c)];
    // A column of a share takes it unless its content needs more; the table's rest goes to the other columns.
    bool shared = false;
    for (int32_t c = 0; c < table->column_count; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (table->fixed[i] || table->shares[i] <= 0) continue;
        table->widths[i] = std::max(table->widths[i], table->shares[i]);
        shared = true;
    }
    int32_t sum = 0;
    for (int32_t c = 0; c < table->column_count; ++c) sum += table->widths[static_cast<size_t>(c)];
    // A table of given width, or of a share of its room, is widened when its columns need less,
    // but not narrowed below them. The one case that shrinks the columns is a table without either
    // that is wider than the view; the difference is then negative.
    int32_t target = sum;
    if (node->fixed_width) {
        if (node->width > sum) target = node->width;
    } else if (share_target > 0) {
        if (share_target > sum) target = share_target;
    } else if (node->percent_width > 0) {
        const int32_t room = node->available_width == 0 ? p->width : node->available_width;
        if (room > 0 && node->percent_width * room / 100 > sum) target = node->percent_width * room / 100;
    } else if (sum > view_width) {
        target = view_width;
    }
    if (target != sum) {
        // The columns that may take the difference: neither fixed nor of a share (all of those but fixed,
        // when every column has a share).
        const auto loose_column = [&](int32_t c, bool with_shares) {
            const size_t i = static_cast<size_t>(c);
            return !table->fixed[i] && (with_shares || !shared || table->shares[i] <= 0);
        };
        bool with_shares = false;
        int32_t loose = 0, last = -1;
        for (int32_t c = 0; c < table->column_count; ++c)
            if (loose_column(c, false)) ++loose, last = c;
        // With every column fixed there is still none to take the difference, and the columns keep
        // their sum.
        if (loose == 0) {
            with_shares = true;
            for (int32_t c = 0; c < table->column_count; ++c)
                if (loose_column(c, true)) ++loose, last = c;
        }
        if (loose > 0) {
            // Whole pixels go to each column and the rest to the last one: 20 pixels over three
            // columns give 6, 6 and 8. For a negative difference the rest is negative too, so the
            // sum comes out exactly as wanted.
            const int32_t share = (target - sum) / loose;
            for (int32_t c = 0; c < table->column_count; ++c)
                if (loose_column(c, with_shares)) table->widths[static_cast<size_t>(c)] += share;
            table->widths[static_cast<size_t>(last)] += (target - sum) - share * loose;
        }
    }
    // Spanning cells come after the single columns are settled, so they add only what their
    // columns still lack. Their width was gathered by grow_width, as set_min_column_width enters
    // none for them.
    for (auto& row : node->children) {
        if (row->type != HT_TR) continue;
        for (auto& cell : row->children)
            if (cell->type == HT_TD && cell->colspan > 1 && cell->spanning_cell == nullptr) {
                table->increase_column_width(cell->column, cell->width, cell->colspan);
                cell->width = table->get_column_width(cell->column, cell->colspan);
            }
    }
    // Summed again, because spanning cells may have widened columns.
    int32_t total = 0, heights = 0;
    for (int32_t c = 0; c < table->column_count; ++c) total += table->widths[static_cast<size_t>(c)];
    for (auto& row : node->children)
        if (row->type == HT_TR) heights += row->height;
    grow_width(node, total);
    grow_height(node, heights);
    int32_t y = 0;
    for (auto& row : node->children) {
        if (row->type != HT_TR) continue;
        row->width = node->width;
        row->x = 0;
        row->y = y;
        y += row->height;
        int32_t x = 0;
        for (auto& cell : row->children) {
            if (cell->type != HT_TD) continue;
            const int32_t w = cell->column < table->column_count ? table->widths[static_cast<size_t>(cell->column)] : 0;
            if (w < 1) layout_error("HTML_TABLE::get_column_width - column ratio should be greater than zero");
            // The cell's own height is kept before it is stretched to the row's, as place() needs
            // it to set the content in the middle or at the bottom.
            cell->content_height = cell->height;
            // A spanning cell also ends with the width of its first column in this field; its full
            // width comes from get_spanned_width.
            cell->width = w;
            cell->x = x;
            cell->y = 0;
            cell->height = row->height;
            x += std::max(w, 0);
        }
    }
    if (p->line_height < node->height + margin_bottom(node)) p->line_height = node->height + margin_bottom(node);
    // The cursor goes to the start of the line below the table in every case, so nothing flows
    // beside a table.
    p->cursor_x = line_left(p);
    p->cursor_y += p->line_height;
    p->line_height = p->base_line_height;
}

// The position from start() is provisional: table_layout stacks the rows anew once their heights
// are known. Here the cells are laid out one after another and the row's marks for sorting are
// set.
void LAYOUT::row_layout(HTML_ELEMENT_NODE* node, HTML_TABLE* table, int32_t row) {
    start(node, 0);
    node->table = table;
    node->row = row;
    HTML_ELEMENT_NODE* t = node->parent;
    if (t->fixed_width) node->width = t->width, node->fixed_width = 1;
    const int32_t sort = node->style ? node->style->sort_kind : 0;
    // A negative sort kind marks the row: -1 gives kind 2, which ends a sorted block, and -2 gives
    // kind 3, which keeps its place in it.
    if (sort == -1) node->row_kind = 2;
    if (sort == -2) node->row_kind = 3;
    int32_t column = 0;
    for (auto& child : node->children) {
        // cell_layout indexes the table's arrays by this column without a check of its own, so the
        // column must exist first.
        if (table->column_count < column + 1) table->set_column_count(column + 1);
        layout(child.get(), table, row, column);
        ++column;
    }
    new_line(node);
}

// Decides how much room the cell's content may fill, enters the cell's needs in its column, lays
// out the content and raises the row to its height. Columns can still change with later rows, so
// what it adds to the row's cursor is a first estimate.
void LAYOUT::cell_layout(HTML_ELEMENT_NODE* node, HTML_TABLE* table, int32_t row, int32_t column) {
    start(node, std::max(table->cell_padding, 0));
    node->table = table;
    node->row = row;
    node->column = column;
    // A cell of a share of a table whose width is known: its content wraps within that share, and its column
    // takes the share (or its content's width, when that is wider).
    const HTML_ELEMENT_NODE* owner = node->parent != nullptr ? node->parent->parent : nullptr;
    // Known for a table of fixed width, or for one with a share whose room was known: table_layout
    // has then put the share into its available width. A value of 0 or less leaves the cell with
    // the room start() gave it.
    const int32_t owner_width = owner == nullptr || owner->type != HT_TABLE ? -1
                                : owner->fixed_width                       ? owner->width
                                : owner->percent_width > 0                 ? owner->available_width
                                                                           : -1;
    if (node->percent_width > 0 && !node->fixed_width && node->spanning_cell == nullptr && owner_width > 0) {
        const int32_t share = std::max(node->percent_width * owner_width / 100, 1);
        node->available_width = share;
        const size_t c = static_cast<size_t>(column);
        // The widest share among the column's cells holds for the whole column.
        if (table->shares[c] < share) table->shares[c] = share;
    } else if (!node->fixed_width && node->spanning_cell == nullptr && owner_width > 0) {
        // A cell of no width of its own shares what the table leaves beside the columns before it and the sized
        // cells after it with the other cells of no width of its row.
        int32_t taken = 0;
        for (int32_t c = 0; c < column && c < table->column_count; ++c) {
            const size_t i = static_cast<size_t>(c);
            // An earlier column counts with what it holds so far: its fixed width, or the larger
            // of its share and its content.
            taken += table->fixed[i] ? table->fixed_widths[i] : std::max(table->shares[i], table->widths[i]);
        }
        // The room goes to the cells of no width in proportion to their columns' natural widths, as a
        // standard browser gives a wide name column more than a column of two-digit figures.
        const auto natural_of = [&](int32_t first, int32_t span) {
            int32_t sum = 0;
            // Each column counts for at least 1, so an empty one still gets a little room and the
            // divisor is not 0.
            for (int32_t c = first; c < first + std::max(span, 1) && c < table->column_count; ++c)
                sum += std::max(table->naturals[static_cast<size_t>(c)], 1);
            return sum;
        };
        int32_t unsized = 0;
        bool at_or_after = false;
        int32_t slot = -1;  // a row's children stand in its columns one by one
        for (const auto& cell : node->parent->children) {
            ++slot;
            if (cell.get() == node) at_or_after = true;
            // Cells to the left are already counted by their columns above, and covered cells
            // belong to the span of the cell over them.
            if (!at_or_after || cell->type != HT_TD || cell->spanning_cell != nullptr) continue;
            if (cell->fixed_width) taken += cell->width;
            else if (cell->percent_width > 0) taken += cell->percent_width * owner_width / 100;
            else unsized += natural_of(slot, cell->colspan);
        }
        // With a table of 400, 100 taken and natural widths of 200 here and 100 in another open
        // cell, this one gets 300 * 200 / 300 = 200. The product is formed in 64 bits because two
        // 32-bit widths may overflow, and the result is used only when it narrows the cell.
        const int32_t room = static_cast<int32_t>(static_cast<int64_t>(owner_width - taken) *
                                                  natural_of(column, node->colspan) / std::max(unsized, 1));
        if (room > 0 && (node->available_width <= 0 || room < node->available_width)) node->available_width = room;
    }
    if (node->spanning_cell == nullptr) {
        if (node->width > 0) table->set_min_column_width(column, node->width, node->colspan);
        if (node->fixed_width) {
            // the widest fixed width of the column holds
            const size_t c = static_cast<size_t>(column);
            if (!table->fixed[c] || table->fixed_widths[c] < node->width) table->fixed_widths[c] = node->width;
            table->fixed[c] = 1;
        } else if (table->fixed[static_cast<size_t>(column)]) {
            node->width = table->fixed_widths[static_cast<size_t>(column)];
            node->fixed_width = 1;
        }
    }
    HTML_ELEMENT_NODE* r = node->parent;
    // Each cell starts with the base line height, so a tall neighbour does not pass its line
    // height on.
    r->line_height = r->base_line_height;
    for (auto& child : node->children) layout(child.get(), table, row, column);
    if (r->line_height < node->height) r->line_height = node->height;
    if (r->height < node->height) r->height = node->height;
    const int32_t w = table->widths[static_cast<size_t>(column)];
    if (w < 1) layout_error("HTML_TABLE::get_column_width - column ratio should be greater than zero");
    r->cursor_x += std::max(w, 0);
}

// Fills in alignments from above, where 0 means not set. Rows and cells pass theirs on and clear
// their own, since an alignment there is meant for the content and place() would otherwise shift
// the cell. Inline and block nodes keep it and pass it on. Other types, tables among them, take it
// for themselves but pass nothing on: a centred table does not centre the texts in its cells.
void LAYOUT::inherit_alignment(HTML_ELEMENT_NODE* node, int32_t h, int32_t v) {
    HTML_STYLE* s = node->style.get();
    int32_t down_h = 0, down_v = 0;
    if (s != nullptr) {
        if (s->h_align == 0) s->h_align = h;
        if (s->v_align == 0) s->v_align = v;
        const int32_t t = node->type;
        if (t == HT_TR || t == HT_TD) {
            down_h = s->h_align, down_v = s->v_align;
            s->h_align = s->v_align = 0;
        } else if (t == HT_A || t == HT_SPAN || t == HT_DIV || t == HT_IGNORE || t == HT_P || is_heading(t)) {
            down_h = s->h_align, down_v = s->v_align;
        }
    }
    for (auto& child : node->children) inherit_alignment(child.get(), down_h, down_v);
}

// The width a node can be aligned in. In a cell it is that of its column or columns, which covers
// spanning cells, whose own width field holds the first column alone.
int32_t LAYOUT::room_of(const HTML_ELEMENT_NODE* node) const {
    const HTML_ELEMENT_NODE* p = node->parent;
    if (p->type == HT_TD && p->table != nullptr) {
        int32_t w = p->colspan > 1 ? get_spanned_width(p)
                    : p->column < p->table->column_count ? p->table->widths[static_cast<size_t>(p->column)]
                                                          : 0;
        return w > 0 ? w : p->width;
    }
    return p->width;
}

// Finds the room right of the child that reaches furthest, less the right padding: in 200 pixels
// with the furthest child ending at 150 and a padding of 2 it is 48. All the cell's children then
// move by the same measure and keep their distances on a shared line.
void LAYOUT::compute_free_width(HTML_ELEMENT_NODE* cell) {
    const int32_t w = cell->colspan > 1 ? get_spanned_width(cell) : cell->width;
    cell->free_width = w;
    for (auto& child : cell->children) {
        const int32_t d = w - (child->x + child->width);
        if (d < cell->free_width) cell->free_width = d - pad(cell, RIGHT);
    }
}

// The node's pieces move with it because their positions count from the parent. Children count
// from the node and follow by themselves when place() reaches them.
void LAYOUT::move(HTML_ELEMENT_NODE* node, int32_t dx, int32_t dy) {
    node->x += dx;
    node->y += dy;
    for (auto& piece : node->pieces) piece->x += dx, piece->y += dy;
}

// Aligns a node in its parent, then turns relative positions into page positions, then goes on to
// the children. The order matters: children are given the node's final absolute position. The
// body, directly below the document, is not aligned.
void LAYOUT::place(HTML_ELEMENT_NODE* node, int32_t parent_x, int32_t parent_y) {
    HTML_ELEMENT_NODE* p = node->parent;
    if (node->style && p != nullptr && p->type != HT_DOCUMENT) {
        int32_t dx = 0, dy = 0;
        const int32_t h = node->style->h_align, v = node->style->v_align;
        if (h == 3) {
            // The free width is worked out when the first child asks for it, before any child has
            // moved, and kept for its siblings.
            if (p->type == HT_TD && p->free_width < 0 && p->children.size() > 1) compute_free_width(p);
            dx = p->type == HT_TD && p->free_width >= 0 ? p->free_width / 2
                                                         : (room_of(node) - node->width - pad(p, RIGHT)) / 2;
        } else if (h == 2) {
            if (p->type == HT_TD && p->free_width < 0) compute_free_width(p);
            dx = room_of(node) - node->width - pad(p, LEFT) - pad(p, RIGHT);
            if (p->type == HT_TD && p->free_width >= 0) dx = std::min(dx, p->free_width);
        }
        // Cells have been stretched to the row, so their content height is what counts: 20 pixels
        // of content in a cell of 50 move down by 15.
        if (v == 6) dy = p->type == HT_TD ? (p->height - p->content_height) / 2 : (p->height - node->height) / 2;
        if (v == 5) dy = p->type == HT_TD ? p->height - p->content_height : p->height - node->height;
        // Content larger than its room gives a negative shift, which is cut to 0, so it stays at
        // the left or top edge.
        move(node, std::max(dx, 0), std::max(dy, 0));
    }
    node->abs_x = parent_x + node->x;
    node->abs_y = parent_y + node->y;
    // Pieces get the parent's position added and not the node's, as their own already includes the
    // node's offset.
    for (auto& piece : node->pieces) piece->abs_x = parent_x + piece->x, piece->abs_y = parent_y + piece->y;
    for (auto& child : node->children) place(child.get(), node->abs_x, node->abs_y);
}

// Runs after place(), as it copies the final positions. A colour whose top byte is 0 is fully
// transparent and needs no panel, and one equal to the parent's already shows through from there.
void LAYOUT::add_panels(HTML_ELEMENT_NODE* node) {
    const int32_t t = node->type;
    if ((t == HT_TABLE || t == HT_TR || t == HT_TD) && node->spanning_cell == nullptr && node->style) {
        const uint32_t colour = node->style->background_colour;
        const uint32_t parent_colour = node->parent && node->parent->style ? node->parent->style->background_colour : 0;
        if ((colour >> 24) > 0 && colour != parent_colour) {
            auto panel = std::make_unique<HTML_PIECE>();
            panel->kind = HP_PANEL;
            panel->background_colour = colour;
            panel->x = node->x;
            panel->y = node->y;
            panel->abs_x = node->abs_x;
            panel->abs_y = node->abs_y;
            panel->width = t == HT_TD && node->colspan > 1 ? get_spanned_width(node) : node->width;
            panel->height = node->height;
            panel->node = node;
            // Put first in the node's list, so that collect_pieces hands it out before the texts
            // and before all children.
            node->pieces.insert(node->pieces.begin(), std::move(panel));
        }
    }
    for (auto& child : node->children) add_panels(child.get());
}

// A node's background picture, tiled from its top left corner along its width while repeat x is on and
// row by row down its height while repeat y is on; the tiles at the right and bottom edges are cut to fit.
// The tiles lie under everything else the node shows.
void LAYOUT::add_background_tiles(HTML_ELEMENT_NODE* node) {
    const HTML_STYLE* style = node->style.get();
    if (style != nullptr && style->has_background_image && node->spanning_cell == nullptr) {
        const std::string path = style->image_folder + "/" + style->background_image;
        int32_t tile_w = 0, tile_h = 0;
        const int32_t w = node->type == HT_TD && node->colspan > 1 ? get_spanned_width(node) : node->width;
        const int32_t h = node->height;
        if ((ends_with(path, ".jpg") || ends_with(path, ".png")) &&
            measure.picture_size(path, tile_w, tile_h) && tile_w > 0 && tile_h > 0 && w > 0 && h > 0) {
            std::vector<std::unique_ptr<HTML_PIECE>> tiles;
            // A node 100 wide with tiles 40 wide gets them at 0, 40 and 80, the last cut to 20.
            // Both loops stop after their first round when repeating is off, so one tile is placed
            // in any case.
            for (int32_t ty = 0; ty < h; ty += tile_h) {
                for (int32_t tx = 0; tx < w; tx += tile_w) {
                    auto tile = std::make_unique<HTML_PIECE>();
                    tile->kind = HP_IMAGE;
                    tile->picture = path;
                    tile->node = node;
                    tile->x = node->x + tx;
                    tile->y = node->y + ty;
                    tile->abs_x = node->abs_x + tx;
                    tile->abs_y = node->abs_y + ty;
                    tile->width = std::min(tile_w, w - tx);
                    tile->height = std::min(tile_h, h - ty);
                    tile->cut = tile->width < tile_w || tile->height < tile_h ? 1 : 0;
                    tiles.push_back(std::move(tile));
                    if (!style->repeat_x) break;
                }
                if (!style->repeat_y) break;
            }
            node->pieces.insert(node->pieces.begin(), std::make_move_iterator(tiles.begin()),
                                std::make_move_iterator(tiles.end()));
        }
    }
    for (auto& child : node->children) add_background_tiles(child.get());
}

// A table's shadow in the skin's pictures: the right side stretched down the table's height (and its top
// border) with its top piece over the upper end; the bottom side stretched along the table's width and side
// borders (and the corner when the right side is drawn) with its start piece over the left end and the
// corner over the right end.
void LAYOUT::add_shadow(HTML_ELEMENT_NODE* node, int32_t x, int32_t y, int32_t w, int32_t h, bool right,
                        bool bottom, HTML_PAGE_LAYOUT& page) {
    const HTML_STYLE& s = *node->style;
    const int32_t t = s.border_width[TOP], l = s.border_width[LEFT], r = s.border_width[RIGHT];
    // A size of 0 asks for the picture's own size, and a picture the skin does not have adds
    // nothing. The pieces go to the page's border list, with absolute positions only.
    auto add = [&](const char* name, int32_t px, int32_t py, int32_t pw, int32_t ph) {
        int32_t iw = 0, ih = 0;
        if (!measure.skin_picture_size(name, iw, ih)) return;
        auto piece = std::make_unique<HTML_PIECE>();
        piece->kind = HP_IMAGE;
        piece->skin_picture = name;
        piece->node = node;
        piece->abs_x = px;
        piece->abs_y = py;
        piece->width = pw > 0 ? pw : iw;
        piece->height = ph > 0 ? ph : ih;
        page.borders.push_back(std::move(piece));
    };
    int32_t corner_w = 0, corner_h = 0, side_w = 0, side_h = 0;
    if (right) {
        measure.skin_picture_size(HTML_SHADOW_RIGHT, side_w, side_h);
        add(HTML_SHADOW_RIGHT, x + w, y - t, side_w, h + t);
        add(HTML_SHADOW_RIGHT_TOP, x + w, y - t, 0, 0);
        // The corner's size is needed below for the length of the bottom side; without a right
        // side it stays 0.
        measure.skin_picture_size(HTML_SHADOW_CORNER, corner_w, corner_h);
    }
    if (bottom) {
        measure.skin_picture_size(HTML_SHADOW_BOTTOM, side_w, side_h);
        // With side borders of 1, a table of 200 and a corner of 4 the length is 206, and the
        // corner begins at x + 201, just past the right border.
        const int32_t length = l + w + r + (right ? corner_w : 0);
        add(HTML_SHADOW_BOTTOM, x - l, y + h, length, side_h);
        add(HTML_SHADOW_BOTTOM_START, x - l, y + h, 0, 0);
        if (right && corner_w > 0) add(HTML_SHADOW_CORNER, x - l + length - corner_w, y + h, 0, 0);
    }
}

// Borders lie outside the node's box and take no room in the layout. They go to the page's own
// list and not to the node's pieces, so collect_pieces does not return them.
void LAYOUT::add_borders(HTML_ELEMENT_NODE* node, HTML_PAGE_LAYOUT& page) {
    if (node->style && !node->style->panel_frame && node->spanning_cell == nullptr) {
        const HTML_STYLE& s = *node->style;
        const int32_t w = node->type == HT_TD && node->colspan > 1 ? get_spanned_width(node) : node->width;
        const int32_t h = node->height, x = node->abs_x, y = node->abs_y;
        const int32_t t = s.border_width[TOP], b = s.border_width[BOTTOM], l = s.border_width[LEFT],
                      r = s.border_width[RIGHT];
        // One box (x, y, width, height) for each side, in the order top, bottom, left, right. All
        // four reach over the corners, so no gap is left where two sides meet.
        const int32_t boxes[4][4] = {{x - l, y - t, l + w + r, t},
                                     {x - l, y + h, l + w + r, b},
                                     {x - l, y - t, l, t + h + b},
                                     {x + w, y - t, r, t + h + b}};
        const bool shadow = node->type == HT_TABLE && s.shadow != 0;
        bool right_drawn = false;
        for (int32_t side = 0; side < 4; ++side) {
            if (!s.border_solid[side] || s.border_width[side] <= 0) continue;
            // For a table with a shadow the skin's pictures take the place of the right and bottom
            // strips. The right side is remembered, since it decides whether the shadow has a
            // corner.
            if (shadow && (side == RIGHT || side == BOTTOM)) {
                right_drawn |= side == RIGHT;
                continue;
            }
            auto strip = std::make_unique<HTML_PIECE>();
            strip->kind = HP_PANEL;
            // The top byte is set to full, so a border colour given without one is still opaque.
            strip->background_colour = s.border_colour[side] | 0xFF000000u;
            strip->abs_x = boxes[side][0];
            strip->abs_y = boxes[side][1];
            strip->width = boxes[side][2];
            strip->height = boxes[side][3];
            strip->node = node;
            page.borders.push_back(std::move(strip));
        }
        if (shadow) add_shadow(node, x, y, w, h, right_drawn, s.border_solid[BOTTOM] && b > 0, page);
    }
    for (auto& child : node->children) add_borders(child.get(), page);
}

// A link holding one picture and nothing else becomes one linked picture.
void merge_image_links(HTML_ELEMENT_NODE* node) {
    for (auto& child : node->children) {
        HTML_ELEMENT_NODE* c = child.get();
        const bool no_text = c->text.find_first_not_of(' ') == std::string::npos;
        if (c->type == HT_A && no_text && c->children.size() == 1 && c->children[0]->type == HT_IMG &&
            c->children[0]->children.empty()) {
            // Taken out of the list first, or clearing the children would destroy it while its
            // fields are still needed.
            std::unique_ptr<HTML_ELEMENT_NODE> image = std::move(c->children[0]);
            c->children.clear();
            c->type = HT_IMG;
            // The address moves to the text before the target is overwritten with the picture's
            // source. image() reads the two in these roles.
            c->text = c->target;
            c->text_set = 1;
            c->target = image->target;
            c->width = image->width;
            c->percent_width = image->percent_width;
            c->fixed_width = image->fixed_width;
            c->height = image->height;
            c->height_given = image->height_given;
            if (c->style && image->style) c->style->h_align = image->style->h_align;
        }
        merge_image_links(c);
    }
}

}  // namespace

// The arrays grow but do not shrink, and hold at least 50 entries. New columns start with a width
// of 1, because get_column_width reports a width of 0 or less as an error.
void HTML_TABLE::set_column_count(int32_t n) {
    const size_t size = static_cast<size_t>(std::max<int32_t>(50, n));
    if (widths.size() < size) {
        widths.resize(size, 1);
        naturals.resize(size, 0);
        fixed.resize(size, 0);
        fixed_widths.resize(size, 0);
        shares.resize(size, 0);
    }
    column_count = n;
}

// Raises a column to a cell's need. For a spanning cell it only makes sure the columns exist, as
// its width cannot be assigned to one of them yet; increase_column_width spreads it later.
void HTML_TABLE::set_min_column_width(int32_t column, int32_t width, int32_t colspan) {
    if (column < 0 || column >= column_count) {
        visible_error_msg("HTML_TABLE::set_min_column_width - could not set column width");
        return;
    }
    const size_t c = static_cast<size_t>(column);
    if (colspan <= 1) {
        // In a fixed column the need goes to the fixed width, which table_layout copies over the
        // plain one in the end.
        if (fixed[c]) {
            if (fixed_widths[c] < width) fixed_widths[c] = width;
        } else if (widths[c] < width) {
            widths[c] = width;
        }
    } else if (column_count < column + colspan) {
        set_column_count(column + colspan);
    }
}

// Columns past the last one are left out of the sum, so a span that reaches too far gives the
// width of the columns there are.
int32_t HTML_TABLE::get_column_width(int32_t first, int32_t count) const {
    int32_t sum = 0;
    for (int32_t c = first; c < first + count && c < column_count; ++c) {
        const int32_t w = widths[static_cast<size_t>(c)];
        if (w <= 0) {
            visible_error_msg("HTML_TABLE::get_column_width - column ratio should be greater than zero");
            continue;
        }
        sum += w;
    }
    return sum;
}

// Spreads what a spanning cell still lacks over its columns that are not fixed. A need of 100 over
// two such columns that sum to 69 adds 15 to the first and 16 to the second. Nothing changes when
// the columns suffice or all are fixed.
void HTML_TABLE::increase_column_width(int32_t first, int32_t width, int32_t colspan) {
    if (first < 0 || first + colspan > column_count) {
        visible_error_msg("HTML_TABLE::increase_column_width - could not set column width");
        return;
    }
    const int32_t sum = get_column_width(first, colspan);
    int32_t loose = 0, last = -1;
    for (int32_t c = first; c < first + colspan; ++c)
        if (!fixed[static_cast<size_t>(c)]) ++loose, last = c;
    if (sum >= width || loose == 0) return;
    const int32_t share = (width - sum) / loose;
    for (int32_t c = first; c < first + colspan; ++c)
        if (!fixed[static_cast<size_t>(c)]) widths[static_cast<size_t>(c)] += share;
    widths[static_cast<size_t>(last)] += (width - sum) - share * loose;
}

// The width to use for a cell that may span columns. The sum is formed on each call, so it is
// right once table_layout has settled the columns.
int32_t get_spanned_width(const HTML_ELEMENT_NODE* cell) {
    if (cell->table == nullptr || cell->colspan <= 1) return cell->width;
    return cell->table->get_column_width(cell->column, cell->colspan);
}

// Lays out the whole page in passes whose order is fixed: links are merged before the layout,
// alignments handed down before placing, and panels, tiles and borders made from the final
// absolute positions. It writes into the tree and appends to its pieces without clearing them, so
// it expects a tree that has not been laid out before. Without a body it returns an empty result.
HTML_PAGE_LAYOUT layout_html_page(HTML_ELEMENT_NODE* body, const HTML_MEASURE& measure, const std::string& folder,
                                  int32_t view_width, int32_t view_height) {
    HTML_PAGE_LAYOUT page;
    if (body == nullptr) return page;
    merge_image_links(body);
    body->width = view_width;
    // The body's own available width stays unset, so the fixed width is what gives its children
    // their room in start().
    body->fixed_width = 1;
    LAYOUT layout(measure, folder, view_width);
    layout.body(body);
    // A short page is stretched to one pixel less than the view. The flag is decided on the height
    // of the content, before it is stretched.
    if (body->height < view_height - 1) {
        body->height = view_height - 1;
        page.taller_than_view = false;
    } else {
        page.taller_than_view = true;
    }
    page.height = body->height;
    layout.inherit_alignment(body, 0, 0);
    layout.place(body, 0, 0);
    layout.add_panels(body);
    layout.add_background_tiles(body);
    layout.add_borders(body, page);
    return page;
}

// The pointers stay owned by their nodes and are valid as long as the tree keeps its pieces. A
// node's own pieces come before those of its children.
void collect_pieces(HTML_ELEMENT_NODE* node, std::vector<HTML_PIECE*>& out) {
    for (auto& piece : node->pieces) out.push_back(piece.get());
    for (auto& child : node->children) collect_pieces(child.get(), out);
}

namespace {

// One state for the whole process, not one per page. The header is compared by address and not
// read through, and forget_sorted_header clears it so that a later piece at the same address is
// not taken for it.
struct SORT_STATE {
    HTML_PIECE* last_header = nullptr;
    bool descending = false;
};
SORT_STATE sort_state;

// Searches depth first, and a child's own text comes before those of its children. The cell's own
// text is not looked at, and a missing cell gives null.
HTML_ELEMENT_NODE* first_text_node(HTML_ELEMENT_NODE* cell) {
    if (cell == nullptr) return nullptr;
    for (auto& child : cell->children) {
        if (child->text_set) return child.get();
        if (HTML_ELEMENT_NODE* inner = first_text_node(child.get())) return inner;
    }
    return nullptr;
}

// Commas are dropped first, because atof would stop at them: "12,500" gives 12500 and not 12. A
// text without a number at its start gives 0.
double number_key(const std::string& t) {
    std::string digits;
    for (char c : t)
        if (c != ',') digits += c;
    return std::atof(digits.c_str());
}

// The largest height of one line with its paddings among the node and everything below it. The
// sort uses it as a lower bound for a row's height.
int32_t row_height(const HTML_ELEMENT_NODE* node) {
    int32_t h = pad(node, TOP) + pad(node, BOTTOM) + node->line_height;
    for (const auto& child : node->children) h = std::max(h, row_height(child.get()));
    return h;
}

// Moves the absolute positions of a whole subtree. The relative ones stay right, except the y of
// the moved row itself, which the caller sets.
void shift(HTML_ELEMENT_NODE* node, int32_t dy) {
    node->abs_y += dy;
    for (auto& piece : node->pieces) piece->abs_y += dy;
    for (auto& child : node->children) shift(child.get(), dy);
}

}  // namespace

bool last_sort_descending() { return sort_state.descending; }

void forget_sorted_header() { sort_state.last_header = nullptr; }

// Sorts the rows below the clicked header in place: it finds the block of rows that belongs to the
// header, orders it by the text in the header's column, puts the kept rows back at their places,
// and then moves the rows and reorders the table's children. The page is not laid out again.
void sort_table_by_header(HTML_PIECE* header) {
    if (header == nullptr || header->node == nullptr) return;
    const int32_t kind = header->sort_kind;
    if (kind < 1 || kind > 6) return;
    HTML_ELEMENT_NODE* table = nullptr;
    HTML_ELEMENT_NODE* header_row = nullptr;
    HTML_ELEMENT_NODE* header_cell = nullptr;
    // The nearest cell, row and table above the header are taken, so a header in a nested table
    // sorts that table and not the outer one.
    for (HTML_ELEMENT_NODE* n = header->node; n != nullptr; n = n->parent) {
        if (n->type == HT_TD && header_cell == nullptr) header_cell = n;
        if (n->type == HT_TR && header_row == nullptr) header_row = n;
        if (n->type == HT_TABLE) {
            table = n;
            break;
        }
    }
    if (table == nullptr || header_row == nullptr || header_cell == nullptr) return;
    const int32_t column = header_cell->column;
    std::vector<HTML_ELEMENT_NODE*> rows;
    for (auto& child : table->children)
        if (child->type == HT_TR) rows.push_back(child.get());
    // Rows outside a block each get a group of their own, while those of the sorted block share
    // one. For a title, the header, two data rows and a footer with fewer cells the groups are 0,
    // 1, 2, 2 and 3, and the block's is 2.
    int32_t group = 0, block_group = -1;
    bool sorting = false;
    size_t header_cells = 0;
    int32_t top = INT32_MAX;
    std::vector<HTML_ELEMENT_NODE*> fixed_rows;
    for (HTML_ELEMENT_NODE* row : rows) {
        row->sort_group = 0;
        row->sort_number = 0;
        row->sort_text.clear();
        if (row->row_kind == 3) {
            // Inside the block a kept row shares the block's group but is gathered apart, so it
            // takes no part in the comparison.
            if (!sorting) ++group;
            row->sort_group = group;
            fixed_rows.push_back(row);
            continue;
        }
        // The block ends at the next header row, at a row marked as not sorted, or at one whose
        // number of cells differs from the header's.
        if (sorting && (row->row_kind == 1 || row->row_kind == 2 || row->children.size() != header_cells)) {
            ++group;
            sorting = false;
        }
        row->sort_group = group;
        if (sorting) {
            // The upper edge of the sorted rows, from which they are stacked again later. It stays
            // at its start value when there is nothing to sort.
            top = std::min(top, row->y);
            HTML_ELEMENT_NODE* cell =
                column < static_cast<int32_t>(row->children.size()) ? row->children[static_cast<size_t>(column)].get() : nullptr;
            const HTML_ELEMENT_NODE* content = first_text_node(cell);
            const std::string text = content ? content->text : std::string();
            row->sort_text = text;
            // Only numbers are turned into a key here; the other kinds are compared by their text.
            if (kind == 1) row->sort_number = number_key(text);
        } else {
            ++group;
        }
        if (row == header_row) {
            sorting = true;
            block_group = group;
            header_cells = row->children.size();
        }
    }
    // A second click on the same header turns the direction round, while another header keeps the
    // direction used last. This happens even when there is no row to sort.
    if (sort_state.last_header == header) sort_state.descending = !sort_state.descending;
    sort_state.last_header = header;
    if (top == INT32_MAX) return;
    const int32_t flag = sort_state.descending ? 1 : 0;
    // The column's kind: 1 numbers, 2 texts, 3 dates, 4 amounts, 5 heights, 6 positions.
    using ROW_ORDER = int16_t (*)(const BROWSER_TABLE_ROW_KEY*, const BROWSER_TABLE_ROW_KEY*, int32_t);
    static constexpr ROW_ORDER orders[] = {compare_table_rows_as_numbers, compare_table_rows_as_text,
                                           compare_table_rows_as_dates,   compare_table_rows_as_amounts,
                                           compare_table_rows_as_heights, compare_table_rows_as_positions};
    // The kind was checked to lie between 1 and 6 at the start, so the index stays inside the
    // table.
    const ROW_ORDER order_of_kind = orders[kind - 1];
    std::vector<std::pair<BROWSER_TABLE_ROW_KEY, HTML_ELEMENT_NODE*>> keyed;
    for (HTML_ELEMENT_NODE* row : rows) {
        if (row->sort_group != block_group || row == header_row || row->row_kind == 3) continue;
        BROWSER_TABLE_ROW_KEY key;
        key.group = static_cast<int16_t>(row->sort_group);
        key.number = static_cast<float>(row->sort_number);
        key.text = row->sort_text;
        keyed.emplace_back(std::move(key), row);
    }
    // Stable, so rows that compare as equal keep the order in which they are shown now. The
    // direction is passed to the comparing function, not made by reversing the result.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return order_of_kind(&a.first, &b.first, flag) < 0;
    });
    std::vector<HTML_ELEMENT_NODE*> block;
    for (const auto& entry : keyed) block.push_back(entry.second);
    // The kept rows hold their place among the sorted ones (counted from the top of the block).
    std::vector<HTML_ELEMENT_NODE*> order;
    std::vector<HTML_ELEMENT_NODE*> kept;
    for (HTML_ELEMENT_NODE* row : fixed_rows)
        if (row->y >= top) kept.push_back(row);
    std::vector<int32_t> kept_index;
    {
        // a kept row's place: its index among the block's rows and the kept rows, top down
        std::vector<HTML_ELEMENT_NODE*> original;
        for (HTML_ELEMENT_NODE* row : rows)
            if ((row->sort_group == block_group && row != header_row) || std::find(kept.begin(), kept.end(), row) != kept.end())
                if (row->y >= top) original.push_back(row);
        // For the rows A, K, B, C with K kept, its index is 1; when the others sort to C, A, B,
        // the result is C, K, A, B.
        for (HTML_ELEMENT_NODE* row : kept)
            kept_index.push_back(static_cast<int32_t>(std::find(original.begin(), original.end(), row) - original.begin()));
    }
    size_t b = 0;
    const size_t total = block.size() + kept.size();
    for (size_t i = 0; i < total; ++i) {
        auto k = std::find(kept_index.begin(), kept_index.end(), static_cast<int32_t>(i));
        if (k != kept_index.end()) {
            order.push_back(kept[static_cast<size_t>(k - kept_index.begin())]);
        } else if (b < block.size()) {
            order.push_back(block[b++]);
        }
    }
    int32_t y = top;
    for (HTML_ELEMENT_NODE* row : order) {
        // Taken before the row's y is overwritten, as it is the distance by which everything in
        // the row has to move.
        const int32_t dy = y - row->y;
        row->y = y;
        shift(row, dy);
        // Rows may differ in height, so the positions are added up anew and not swapped between
        // rows.
        y += std::max(row->height, row_height(row));
    }
    // the table's children follow the shown order, so a second sort starts from it
    std::vector<HTML_ELEMENT_NODE*> shown;
    for (auto& child : table->children) shown.push_back(child.get());
    std::stable_sort(shown.begin(), shown.end(),
                     [](const HTML_ELEMENT_NODE* a, const HTML_ELEMENT_NODE* c) { return a->y < c->y; });
    // The nodes themselves stay at their addresses and only their owners move, so pointers to
    // them, such as a piece's node, remain valid. An owner that has been moved from is null and
    // cannot match a second time.
    std::vector<std::unique_ptr<HTML_ELEMENT_NODE>> reordered;
    for (HTML_ELEMENT_NODE* n : shown)
        for (auto& child : table->children)
            if (child.get() == n) reordered.push_back(std::move(child));
    table->children = std::move(reordered);
}
