// The HTML and CSS reader of the program's own pages.
#include "browser/html_document.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "zirk/colour.h"
#include "zirk/folder.h"
#include "zirk/text_encoding.h"

namespace {

// Reads the text of a page into a tree of element nodes and works out a style for those that are
// shown. parse loads a file and hands its text to parse_text, which walks it one character at a
// time and calls add_text, start_tag and end_tag in page order; the nodes still open are kept in
// open_nodes, and the tree under document owns them. Style rules come from a list shared by all
// pages, filled from a linked sheet, and from the page's own list. A node is hung under its parent
// before its style is made, because room, colours and fonts pass down from the parent. These names
// are indexed by element type, so their order must match the HT_ constants.
constexpr const char* element_names[] = {
    "document", "head", "meta",  "style", "title", "body",  "table", "tr",    "td",     "a",
    "img",      "span", "b",     "i",     "u",     "div",   "ignore", "p",    "h1",     "h2",
    "h3",       "h4",   "h5",    "h6",    "br",    "hr",    "link",  "select", "option", "script",
    "form",     "ul",   "li",    "thead", "tbody", "tfoot", "doctype"};

// A text of blanks alone becomes empty. The casts matter because isspace is undefined for negative
// values, which characters above 127 are where char is signed.
std::string trim(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

// The leading digits of a text; -1 when it begins with none.
int32_t leading_number(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // A negative number gives -1, the same as no number, so callers need a single test for a value
    // they should not use.
    if (i < text.size() && text[i] == '-') return -1;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    int64_t value = 0;
    // The limit stops the loop once nine significant digits are read, so the value stays below
    // 1000000000 and fits the return type: "1234567890" gives 123456789. Whatever follows the
    // digits is left alone, so "12px" and "12%" both give 12.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int32_t>(value);
}

std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

uint32_t read_colour(const std::string& value) {
    // Opaque black is what the caller gets if parse_colour leaves the value alone.
    uint32_t colour = 0xFF000000u;
    parse_colour(value.c_str(), colour);
    return colour;
}

// The four sides in CSS order (top, right, bottom, left) spread to the style's order (top, bottom, left,
// right); false for none or more than four values.
bool four_sides(const std::vector<int32_t>& v, int32_t out[4]) {
    switch (v.size()) {
    case 1: out[0] = out[1] = out[2] = out[3] = v[0]; return true;
    case 2: out[0] = out[1] = v[0]; out[2] = out[3] = v[1]; return true;
    // Three values are top, both sides, bottom: "5 10 0" gives top 5, bottom 0, left 10 and right
    // 10.
    case 3: out[0] = v[0]; out[2] = out[3] = v[1]; out[1] = v[2]; return true;
    // "1 2 3 4" comes out as 1, 3, 4, 2, which is top 1, bottom 3, left 4, right 2.
    case 4: out[0] = v[0]; out[3] = v[1]; out[1] = v[2]; out[2] = v[3]; return true;
    // The output is not filled here, so callers must test the result before they read it.
    default: return false;
    }
}

// The numbers are the places used in the padding, margin and border arrays, the same order
// four_sides fills. Any other word gives -1, which must not be used as an index.
int32_t side_of(const std::string& word) {
    if (word == "top") return 0;
    if (word == "bottom") return 1;
    if (word == "left") return 2;
    if (word == "right") return 3;
    return -1;
}

// A folder moved along a relative directory part ("../x/"); false when it leaves nothing to stand on.
bool walk_folder(std::string& folder, const std::string& directory) {
    std::string part;
    std::istringstream in(directory);
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // "/data/news" moved by "../images" loses its last part and becomes "/data/images".
            // The root slash is kept when it is the only one left. On failure the folder may
            // already be shortened, so callers pass a copy.
            const size_t slash = folder.find_last_of('/');
            if (slash == std::string::npos) return false;
            folder.erase(slash == 0 ? 1 : slash);
        } else {
            folder += "/" + part;
        }
    }
    return true;
}

// Tests how the class name begins, not the whole of it, so "hsn_left" counts as "hsn". Without a
// match the caller's value stays as it was.
bool sort_class_kind(const std::string& klass, int32_t& kind) {
    static constexpr std::pair<const char*, int32_t> markers[] = {{"hsn", 1}, {"hsc", 2}, {"hsd", 3}, {"hsu", 4},
                                                                  {"hsf", 5}, {"hsp", 6}, {"hsx", -1}, {"hsi", -2}};
    for (const auto& [marker, value] : markers)
        if (klass.rfind(marker, 0) == 0) {
            kind = value;
            return true;
        }
    return false;
}

}  // namespace

const char* get_element_name(int32_t type) {
    // The range test guards the array below; html_tag_type's result for an unknown tag can be
    // passed here too.
    if (type < 0 || type > HT_DOCTYPE) return "UNKNOWN";
    return element_names[type];
}

int32_t html_tag_type(const std::string& name) {
    // Tag names are compared in lower case, so "TD" and "td" are the same. Numbered lists are
    // treated as plain ones, and "html" is the document itself.
    const std::string tag = lower_case(name);
    if (tag == "html") return HT_DOCUMENT;
    if (tag == "ol") return HT_UL;
    if (tag == "!doctype") return HT_DOCTYPE;
    // A label is passed over like a form: its text and its selection box stay in the paragraph around it.
    if (tag == "label") return HT_FORM;
    // HT_IGNORE is left out because it is a type the reader gives to some blocks itself, not a tag
    // a page may write.
    for (int32_t t = HT_HEAD; t <= HT_TFOOT; ++t)
        if (t != HT_IGNORE && tag == element_names[t]) return t;
    return HT_UNKNOWN;
}

// One list for the whole process, shared by every parser. Rules found in it are handed out as
// plain pointers, which hold only until it is cleared.
HTML_RULES& shared_style_rules() {
    static HTML_RULES rules;
    return rules;
}

// read_css_file loads a sheet only while this list is empty, so this call is what allows another
// sheet to be read.
void clear_style_sheets() { shared_style_rules().clear(); }

void HTML_STYLE::set_background_image(const std::string& value, const std::string& base_folder) {
    std::string v = value;
    // Takes off the wrapping of a CSS value; the plain path of a "background" attribute passes
    // through unchanged.
    for (const char* cut : {"url(", ")"})
        for (size_t at; (at = v.find(cut)) != std::string::npos;) v.erase(at, std::strlen(cut));
    v = trim(v);
    // The old picture is dropped before any return, so an empty value or a path that cannot be
    // followed leaves the element without one.
    background_image.clear();
    has_background_image = 0;
    if (v.empty()) return;
    std::replace(v.begin(), v.end(), '\\', '/');
    const size_t slash = v.find_last_of('/');
    std::string folder = base_folder;
    // Splits the path into a folder and a file name: "url(../images/bg.png)" on the base
    // "/data/news" gives the folder "/data/images" and the file "bg.png". A path that begins with
    // a slash is still taken from the base folder, because walk_folder skips empty parts.
    if (slash != std::string::npos && !walk_folder(folder, v.substr(0, slash))) return;
    image_folder = folder;
    background_image = slash == std::string::npos ? v : v.substr(slash + 1);
    has_background_image = 1;
}

// Reads "property: value" pairs in the order they stand, so a later one replaces an earlier one.
// Unknown properties and words leave the style as it was. Used for the rules of a sheet and for an
// element's "style" attribute alike.
void HTML_STYLE::set_declarations(const std::string& text, const std::string& base_folder) {
    std::istringstream in(text);
    for (std::string declaration; std::getline(in, declaration, ';');) {
        const size_t colon = declaration.find(':');
        if (colon == std::string::npos) continue;
        const std::string property = lower_case(trim(declaration.substr(0, colon)));
        const std::string value = trim(declaration.substr(colon + 1));
        const std::string word = lower_case(value);
        const int32_t number = leading_number(value);
        std::vector<int32_t> numbers;
        // One number for each word, -1 where a word is no number. That lets "margin: 0 auto" set
        // top and bottom to 0 and leave left and right as they were.
        for (const std::string& w : split_words(value)) numbers.push_back(leading_number(w));
        if (property == "color") {
            text_colour = read_colour(value);
            colour_unset = 0;
        } else if (property == "background-color") {
            // A background is forced to be opaque; the text colour above is taken as it is read.
            background_colour = read_colour(value) | 0xFF000000u;
            background_unset = 0;
        } else if (property == "text-align") {
            // 1 to 3 are the horizontal places and 4 to 6 the vertical ones, the same codes
            // start_tag uses for the "align" and "valign" attributes. 0 means the word is not
            // known and changes nothing.
            const int32_t a = word == "left" ? 1 : word == "right" ? 2 : word == "center" ? 3 : 0;
            if (a != 0) h_align = a, h_align_unset = 0;
        } else if (property == "vertical-align") {
            const int32_t a = word == "top" ? 4 : word == "bottom" ? 5 : word == "middle" ? 6 : 0;
            if (a != 0) v_align = a, v_align_unset = 0;
        } else if (property == "font-weight") {
            if (word == "bold") font_weight = 2, bold_font = 1;
            if (word == "normal") font_weight = 1, bold_font = 0;
        } else if (property == "font-size") {
            if (number > 0) {
                // Sizes grow by a tenth in whole numbers: 10 becomes 11, 12 becomes 13 (132 / 10)
                // and 9 stays 9.
                font_size_x = font_size_y = number * 11 / 10;
                font_size_unset = 0;
            }
        } else if (property == "width" || property == "height") {
            if (number > 0) {
                // Pixels and shares are kept apart: "50%" goes to the percent field, while "50px"
                // and a bare "50" go to the pixel field. A size of 0 is not taken.
                const bool percent = value.find('%') != std::string::npos;
                int32_t& target = property == "width" ? (percent ? width_percent : width_px)
                                                      : (percent ? height_percent : height_px);
                target = number;
            }
        } else if (property == "background-image") {
            set_background_image(value, base_folder);
        } else if (property == "background-repeat") {
            if (word == "repeat-x") repeat_x = 1, repeat_y = 0;
            if (word == "repeat-y") repeat_x = 0, repeat_y = 1;
            if (word == "no-repeat") repeat_x = 0, repeat_y = 0;
        } else if (property.rfind("padding-", 0) == 0 || property.rfind("margin-", 0) == 0) {
            const bool is_padding = property[0] == 'p';
            const int32_t side = side_of(property.substr(property.find('-') + 1));
            if (side >= 0 && number >= 0) (is_padding ? padding : margin)[side] = number;
        } else if (property == "padding" || property == "margin") {
            int32_t sides[4];
            if (four_sides(numbers, sides))
                for (int32_t s = 0; s < 4; ++s)
                    if (sides[s] >= 0) (property == "padding" ? padding : margin)[s] = sides[s];
        } else if (property == "border-width") {
            int32_t sides[4];
            if (four_sides(numbers, sides)) {
                // A word such as "thin" reads as -1 and counts here as no border.
                for (int32_t s = 0; s < 4; ++s) border_width[s] = std::max(sides[s], 0);
                border_widths_unset = 0;
            }
        } else if (property == "border-color") {
            for (uint32_t& c : border_colour) c = read_colour(value);
        } else if (property == "border-style") {
            std::vector<int32_t> solid;
            for (const std::string& w : split_words(word)) solid.push_back(w == "solid" ? 1 : 0);
            int32_t sides[4];
            if (four_sides(solid, sides))
                for (int32_t s = 0; s < 4; ++s) border_solid[s] = static_cast<uint8_t>(sides[s]);
        } else if (property.rfind("border-", 0) == 0) {
            // The search starts behind "border-": in "border-top-width" the second dash is at 10,
            // which gives the side "top" and the property "width". Names with one dash only, such
            // as "border-collapse", are passed over.
            const size_t dash = property.find('-', 7);
            if (dash == std::string::npos) continue;
            const int32_t side = side_of(property.substr(7, dash - 7));
            const std::string what = property.substr(dash + 1);
            if (side < 0) continue;
            if (what == "width" && number >= 0) border_width[side] = number;
            if (what == "color") border_colour[side] = read_colour(value);
            if (what == "style") border_solid[side] = word == "solid" ? 1 : 0;
        }
    }
}

// Serves two purposes. With full false it passes a parent's style to a child, which takes only
// text properties such as colour, font and alignment; with full true it lays a style rule over an
// element, sizes and borders included. The unset flags and the values below 0 mark what the source
// does not state, so that it does not wipe out what the target already has.
void HTML_STYLE::inherit(int32_t parent_type, const HTML_STYLE& source, HTML_STYLE& target, int32_t target_type,
                         bool full) {
    if (source.font_weight != 0) target.font_weight = source.font_weight;
    target.bold_font = source.bold_font;
    target.sort_kind = source.sort_kind;
    if (!source.colour_unset) target.text_colour = source.text_colour, target.colour_unset = 0;
    // The alignment of a table places the table itself and must not reach the text of its rows.
    // Callers that apply a rule pass HT_DOCUMENT as the parent type, so this exception never holds
    // a rule back.
    if (parent_type != HT_TABLE) {
        if (!source.h_align_unset) target.h_align = source.h_align, target.h_align_unset = 0;
        if (!source.v_align_unset) target.v_align = source.v_align, target.v_align_unset = 0;
    }
    if (full) {
        // Background and borders are copied as one group with no test for unset values, so the
        // last rule applied decides them.
        target.background_colour = source.background_colour;
        target.background_unset = 0;
        target.hover_colour = source.hover_colour;
        target.image_folder = source.image_folder;
        target.background_image = source.background_image;
        target.has_background_image = source.has_background_image;
        target.repeat_x = source.repeat_x;
        target.repeat_y = source.repeat_y;
        target.shadow = source.shadow;
        target.panel_frame = source.panel_frame;
        for (int32_t s = 0; s < 4; ++s) {
            target.border_solid[s] = source.border_solid[s];
            target.border_colour[s] = source.border_colour[s];
            target.border_width[s] = source.border_width[s];
        }
    }
    // Padding belongs to its own element, with one exception: a row hands its padding to its
    // cells.
    if (full || (parent_type == HT_TR && target_type == HT_TD))
        for (int32_t s = 0; s < 4; ++s)
            if (source.padding[s] >= 0) target.padding[s] = source.padding[s];
    if (full) {
        // A rule's sizes are its element's own (a parent's never pass to its children).
        if (source.width_px > 0) target.width_px = source.width_px, target.width_percent = -1;
        // A width in one unit cancels the other, so a class with "50%" replaces a pixel width from
        // the element's rule. A rule that has both keeps the percentage.
        if (source.width_percent > 0) target.width_percent = source.width_percent, target.width_px = -1;
        if (source.height_px > 0) target.height_px = source.height_px;
        if (source.height_percent > 0) target.height_percent = source.height_percent;
        for (int32_t s = 0; s < 4; ++s)
            if (source.margin[s] >= 0) target.margin[s] = source.margin[s];
        if (source.cell_spacing >= 0) target.cell_spacing = source.cell_spacing;
        if (source.cell_padding >= 0) target.cell_padding = source.cell_padding;
    }
    if (!source.font_size_unset) {
        target.font_size_x = source.font_size_x;
        target.font_size_y = source.font_size_y;
        target.font_size_unset = 0;
    }
}

// Looks for the element with the class first and for the class alone after that, each time in the
// page's own rules before the shared ones. For "td" and "home_side" it tries "td.home_side" and
// then ".home_side". The first match in a list wins. Null when there is none; otherwise the rule
// still belongs to its list.
const HTML_STYLE* find_css_rule(const HTML_RULES& own, const std::string& element, const std::string& klass,
                                const std::string& pseudo) {
    const HTML_RULES* lists[] = {&own, &shared_style_rules()};
    for (const HTML_RULES* list : lists)
        for (const auto& rule : *list)
            if (rule->selector_element == element && rule->selector_class == klass &&
                (rule->selector_pseudo.empty() || pseudo.empty() || rule->selector_pseudo == pseudo))
                return rule.get();
    // Without a class the second search would accept any rule that has neither element nor class,
    // so it ends here.
    if (klass.empty()) return nullptr;
    for (const HTML_RULES* list : lists)
        for (const auto& rule : *list)
            if (rule->selector_element.empty() && rule->selector_class == klass) return rule.get();
    return nullptr;
}

void HTML_ELEMENT_NODE::append(std::unique_ptr<HTML_ELEMENT_NODE> child) {
    // Set first, because the layout and the later apply_rules call reach the parent's values
    // through this link. The child belongs to this node from the push_back on; plain pointers to
    // it stay good since only the owning pointer moves.
    child->parent = this;
    // A node starts from the room and the line of the node it is read into, as they stand while the page is
    // read: the body's empty line passes down the tree. Left to the layout, a node would take its parent's line
    // as it has grown by then (a row's line holds its tallest cell so far), and a table took that height for
    // its first row, standing hundreds of pixels taller than its rows.
    constexpr int32_t LEFT = 2, RIGHT = 3;
    if (available_width > 0) child->available_width = available_width - pad(LEFT) - pad(RIGHT);
    // A node with a width of its own caps the room: at 200 wide with 5 of padding left and right,
    // the child gets 190 even if the page has more to offer.
    if (fixed_width && (child->available_width < 0 || child->available_width > width))
        child->available_width = width - pad(LEFT) - pad(RIGHT);
    if (child->space_width == 0) child->space_width = space_width;
    if (child->line_height == 0) child->line_height = line_height;
    if (child->base_line_height == 0) child->base_line_height = base_line_height;
    children.push_back(std::move(child));
}

// Turns entities into characters and then folds the blanks. The text is decoded in one pass, so
// the result of one entity is not read as the start of another.
void HTML_ELEMENT_NODE::trim_text() {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&') {
            out += c;
            continue;
        }
        // Entities six characters long are tried first. The length test also keeps the reads of
        // entity[2] to entity[4] in range.
        if (i + 5 < text.size() && text[i + 5] == ';') {
            const std::string entity = text.substr(i, 6);
            if (entity[1] == '#' && std::isdigit(static_cast<unsigned char>(entity[2])) &&
                std::isdigit(static_cast<unsigned char>(entity[3])) &&
                std::isdigit(static_cast<unsigned char>(entity[4]))) {
                // "&#160;" gives the code 160, the blank that does not break in code page 1252.
                // The remainder keeps three-digit codes above 255 within one byte.
                const int32_t code = std::stoi(entity.substr(2, 3)) % 256;
                if (code == 160) nbsp_seen = 1;
                out += static_cast<char>(code);
                i += 5;
                continue;
            }
            if (entity == "&nbsp;") {
                nbsp_seen = 1;
                // Stored as its own character and not as a space, so the folding below does not
                // remove it and a cell holding only this entity is not empty.
                out += '\xA0';
                i += 5;
                continue;
            }
            if (entity == "&quot;") {
                out += '"';
                i += 5;
                continue;
            }
        }
        if (text.compare(i, 5, "&amp;") == 0) {
            out += '&';
            i += 4;
        } else if (text.compare(i, 4, "&lt;") == 0) {
            out += '<';
            i += 3;
        } else if (text.compare(i, 4, "&gt;") == 0) {
            out += '>';
            i += 3;
        }
        // any other "&" is dropped
    }
    std::string folded;
    folded.reserve(out.size());
    for (char c : out) {
        if (c == ' ') {
            // Runs of spaces shrink to one, and a space after a line break goes. A single space at
            // the very start stays, since it keeps the words apart from the element before them.
            if (!folded.empty() && (folded.back() == ' ' || folded.back() == '\n')) continue;
        } else if (c == '\n' && !folded.empty() && folded.back() == ' ') {
            // A line break takes the place of the space before it, so "a", space, break, space,
            // "b" ends up as "a", break, "b".
            folded.back() = '\n';
            continue;
        }
        folded += c;
    }
    text = folded;
}

// Empties the parser for a new page. parse does not do this itself. head, body and open_nodes
// point into the tree without owning it, so they have to be cleared together with document.
void HTML_PARSER::reset() {
    document.reset();
    head = body = nullptr;
    open_nodes.clear();
    implicit_span_open = false;
    in_comment = false;
    space_before_next = false;
    bold = 0;
    show_errors = true;
    title.clear();
}

// What the parser skipped is asked in a box with OK and Cancel (or handed to the sink a test installs), and
// kept in the program's log; Cancel shows no more of them for this page. The program's own pages hold no such
// errors: a box points to a page or template that does not read as the browser reads it.
void HTML_PARSER::report(const char* box_title, const std::string& text) {
    // Once the user has cancelled, nothing more is shown or logged until parse or reset sets the
    // flag again.
    if (!show_errors) return;
    if (!error_sink) {
        add_to_log_file("html_parser", (std::string(box_title) + ": " + text).c_str(), false);
        if (msgbox(box_title, text.c_str(), MSGBOX_OK_CANCEL) == MSGBOX_RESULT_CANCEL) show_errors = false;
        return;
    }
    if (!error_sink(box_title, text.c_str())) show_errors = false;
}

bool HTML_PARSER::parse(const std::string& folder, const std::string& file_name) {
    base_folder = folder;
    show_errors = true;
    std::ifstream in(folder + "/" + file_name, std::ios::binary);
    // A file that cannot be opened gives false and leaves the tree as it was.
    if (!in) return false;
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Steps over bytes of 128 and above at the start, such as the three of a UTF-8 byte order
    // mark, which would otherwise become text before the first tag.
    size_t start = 0;
    while (start < raw.size() && static_cast<unsigned char>(raw[start]) >= 128) ++start;
    // After the conversion one character is one byte, which trim_text relies on when it writes
    // codes such as 160.
    parse_text(utf8_to_cp1252(std::string_view(raw).substr(start)));
    return true;
}

// A small state machine with four states, tested in this order: inside a comment, inside a skipped
// script, inside a tag, and in text. Text is gathered in run and handed over when a tag begins; a
// tag is handed over at its ">". The calls therefore come in the order of the page, which add_text
// and the stack of open nodes depend on.
void HTML_PARSER::parse_text(std::string buffer) {
    bool in_script = false;
    int64_t tag_start = -1, run_start = -1;
    bool all_blank = true;
    std::string tag_name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string attribute_name;
    bool reading_name = false, in_attribute_name = false, value_open = false;
    char quote = 0;
    std::string value;
    std::string run;
    const size_t n = buffer.size();
    // Hands over the text gathered so far and starts afresh. With no run begun, nothing is sent.
    auto flush_run = [&] {
        if (run_start >= 0) add_text(all_blank, run);
        run.clear();
        run_start = -1;
        all_blank = true;
    };
    // Words of a tag without "=" and a value ("<option value=\"3\" selected>") are attributes without a
    // value; before an "=" the last word is the name of the attribute that follows.
    auto take_bare_words = [&attributes](std::string& name, bool keep_last) {
        std::vector<std::string> words = split_words(name);
        std::string last;
        if (keep_last && !words.empty()) {
            last = words.back();
            words.pop_back();
        }
        // In "nowrap width=" the first word becomes an attribute with an empty value and "width"
        // is left as the name of the value to come. At the end of a tag keep_last is false and
        // every word is taken.
        for (const std::string& word : words) attributes.emplace_back(word, std::string());
        name = last;
    };
    for (size_t i = 0; i < n; ++i) {
        const char c = buffer[i];
        if (in_comment) {
            // The comment ends at "--" followed by ">"; a lone ">" inside it does not count.
            if (c == '>' && i >= 2 && buffer[i - 1] == '-' && buffer[i - 2] == '-') in_comment = false;
            continue;
        }
        if (in_script) {
            // Everything up to the closing script tag is passed over, so signs such as "<" in the
            // code are not taken for tags. The loop's own step adds the ninth character.
            if (c == '<' && i + 9 <= n && lower_case(buffer.substr(i, 9)) == "</script>") {
                in_script = false;
                i += 8;
            }
            continue;
        }
        if (tag_start >= 0) {
            if (quote != 0) {
                if (c == quote) {
                    attributes.emplace_back(attribute_name, value);
                    attribute_name.clear();
                    value.clear();
                    quote = 0;
                    value_open = false;
                } else if (c == '>') {
                    // A quote left open thus cannot swallow the rest of the page. The value read
                    // so far is not stored, and control goes on to the end of the tag below.
                    quote = 0;  // a ">" ends the tag even inside quotes
                } else {
                    value += c;
                    continue;
                }
                // After a closing quote the tag goes on with its next attribute; only a ">" falls
                // through.
                if (c != '>') continue;
            }
            if (c == '>') {
                // Takes the words still waiting, such as "selected" at the end of a tag. The "/"
                // of "br /" arrives here too and becomes an attribute name that start_tag does not
                // look for.
                if (in_attribute_name) take_bare_words(attribute_name, false);
                in_attribute_name = false;
                if (!tag_name.empty() && tag_name[0] == '/')
                    end_tag(tag_name.substr(1));
                else
                    start_tag(tag_name, attributes);
                tag_start = -1;
                continue;
            }
            if (reading_name) {
                if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                    reading_name = false;
                } else {
                    tag_name += c;
                }
                continue;
            }
            if (in_attribute_name) {
                if (c == '=') {
                    take_bare_words(attribute_name, true);
                    in_attribute_name = false;
                    value_open = true;
                } else {
                    attribute_name += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
                }
                continue;
            }
            if (value_open && (c == '"' || c == '\'')) {
                quote = c;
                value.clear();
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
            // a value without quotes is not taken: its text begins the next attribute's name
            value_open = false;
            in_attribute_name = true;
            // In "width=50 height='3'" the 50 is read as a word before "height" and ends up as an
            // attribute of its own without a value, so the width is lost but the height is still
            // read.
            attribute_name = std::string(1, c);
            continue;
        }
        if (c == '<') {
            // Before the tag is handled, so that the text goes to the node that was open in front
            // of it.
            flush_run();
            if (buffer.compare(i, 4, "<!--") == 0) {
                in_comment = true;
                i += 3;
                continue;
            }
            if (i + 7 < n && lower_case(buffer.substr(i, 7)) == "<script" &&
                (buffer[i + 7] == ' ' || buffer[i + 7] == '\t' || buffer[i + 7] == '\n')) {
                // The opening tag with its attributes is skipped as well, and no node is made for
                // it. A script tag without attributes does not come this way: it is read as an
                // ordinary tag.
                in_script = true;
                continue;
            }
            tag_start = static_cast<int64_t>(i);
            tag_name.clear();
            attributes.clear();
            attribute_name.clear();
            reading_name = true;
            in_attribute_name = false;
            value_open = false;
            quote = 0;
            continue;
        }
        // A ">" that would begin a text is dropped; one in the middle of a text stays.
        if (c == '>' && run_start < 0) continue;
        const bool white = c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
        if (run_start < 0) run_start = static_cast<int64_t>(i);
        if (white) {
            // Line ends in the source count as blanks, so a real line break comes only from "br"
            // or from the end of a block, both of which call add_text with a break of their own.
            run += ' ';
        } else {
            run += c;
            all_blank = false;
        }
    }
    // Text behind the last tag has no "<" after it to send it off.
    flush_run();
}

// Searches the open nodes from the innermost outwards for one that may hold the type. A row
// therefore goes to the nearest open table, which is the inner one when a table stands in a cell.
// Null means that no open node may hold it, and start_tag then leaves the tag out.
HTML_ELEMENT_NODE* HTML_PARSER::find_parent_node(int32_t type) {
    auto allowed = [type](int32_t p) {
        switch (type) {
        case HT_HEAD:
        case HT_BODY: return p == HT_DOCUMENT;
        case HT_STYLE:
        case HT_TITLE:
        case HT_SCRIPT:
        case HT_LINK: return p == HT_HEAD;
        case HT_SELECT:
            // Also inside a paragraph: the statistics pages' menus are paragraphs of labelled selection boxes.
            return p == HT_BODY || p == HT_TD || p == HT_SPAN || p == HT_DIV || p == HT_IGNORE || p == HT_P;
        case HT_TABLE:
        case HT_DIV:
        case HT_IGNORE: return p == HT_BODY || p == HT_TD || p == HT_SPAN || p == HT_DIV || p == HT_IGNORE;
        case HT_TR: return p == HT_TABLE;
        case HT_TD: return p == HT_TR;
        case HT_IMG:
            return p == HT_BODY || p == HT_TD || p == HT_A || p == HT_SPAN || p == HT_DIV || p == HT_IGNORE ||
                   p == HT_P || is_heading(p);
        case HT_OPTION: return p == HT_SELECT;
        case HT_UL: return p == HT_BODY || p == HT_TD || p == HT_DIV || p == HT_IGNORE;
        case HT_LI: return p == HT_UL;
        case HT_A:
        case HT_SPAN:
            // Also inside a paragraph or a heading, as the pages' titles hold their dates ("<h1>Home Page
            // <span class=\"small\">05/01/2011</span></h1>").
            return p == HT_BODY || p == HT_TD || p == HT_DIV || p == HT_IGNORE || p == HT_LI || p == HT_P ||
                   is_heading(p);
        default:  // p, h1-h6
            return p == HT_BODY || p == HT_TD || p == HT_DIV || p == HT_IGNORE || p == HT_LI;
        }
    };
    // Nodes passed over on the way stay open; only their own closing tags, or the rules for list
    // items and implicit spans, close them.
    for (auto it = open_nodes.rbegin(); it != open_nodes.rend(); ++it)
        if (allowed((*it)->type)) return *it;
    return nullptr;
}

void HTML_PARSER::remove_open(HTML_ELEMENT_NODE* node) {
    for (auto it = open_nodes.rbegin(); it != open_nodes.rend(); ++it)
        if (*it == node) {
            // The base of the next reverse iterator is the forward iterator to the same element.
            // Only the entry in the list goes; the node stays in the tree.
            open_nodes.erase(std::next(it).base());
            return;
        }
}

void HTML_PARSER::close_implicit_span() {
    if (!implicit_span_open) return;
    // Cleared before the search, so that the span is closed once. The innermost open span is the
    // right one, because start_tag closes an implicit span before it opens another node.
    implicit_span_open = false;
    for (auto it = open_nodes.rbegin(); it != open_nodes.rend(); ++it)
        if ((*it)->type == HT_SPAN) {
            HTML_ELEMENT_NODE* span = *it;
            // Taken out of the list before finish_node, which may delete the node.
            open_nodes.erase(std::next(it).base());
            finish_node(span);
            return;
        }
}

// Builds the style in layers, each over the one before: fixed defaults, the parent's values, the
// element's rule, the classes in their order, and for links the "link" and "hover" rules. The node
// must already have its parent. Types that show nothing of their own return early and keep a null
// style, which is why callers test for it.
void HTML_PARSER::apply_rules(HTML_ELEMENT_NODE* node,
                              const std::vector<std::pair<std::string, std::string>>& attributes) {
    const int32_t type = node->type;
    if (type == HT_DOCUMENT || type == HT_HEAD || type == HT_STYLE || type == HT_TITLE || type == HT_LINK ||
        type == HT_OPTION || type == HT_SCRIPT)
        return;
    node->style = std::make_unique<HTML_STYLE>();
    HTML_STYLE& style = *node->style;
    if (type == HT_BODY) style.background_colour = 0xFFFFFFFFu;
    // 6 is the middle. Set before the parent's values are taken, so a "valign" on the row still
    // overrides it.
    if (type == HT_TD) style.v_align = 6;
    if (type == HT_LI) style.list_indent = 12;
    if (node->parent != nullptr && node->parent->style)
        HTML_STYLE::inherit(node->parent->type, *node->parent->style, style, type, false);
    // Blocks marked as HT_IGNORE were written as "div" in the page, so they follow the rules for
    // "div".
    const std::string element = type == HT_IGNORE ? "div" : get_element_name(type);
    // The element's rule, then its class's over it ("td" and then ".home_side"), as a style sheet cascades.
    const HTML_STYLE* element_rule = find_css_rule(own_rules, element, "", "");
    // A class attribute names one class or several ("history_l bold"): each class's rule applies, in the
    // attribute's order.
    std::vector<std::string> classes;
    std::vector<const HTML_STYLE*> class_rules;
    for (const auto& [name, value] : attributes)
        if (lower_case(name) == "class") {
            classes = split_words(value);
            for (const std::string& klass : classes)
                if (const HTML_STYLE* rule = find_css_rule(own_rules, element, klass, ""))
                    class_rules.push_back(rule);
            if (!class_rules.empty()) break;
        }
    // HT_DOCUMENT as the parent type switches off the exceptions meant for real parents in
    // inherit.
    if (element_rule != nullptr && std::find(class_rules.begin(), class_rules.end(), element_rule) == class_rules.end())
        HTML_STYLE::inherit(HT_DOCUMENT, *element_rule, style, type, true);
    // A link whose sheet has only "a:link" gets past this, because a search without a pseudo name
    // also accepts rules that have one.
    if (class_rules.empty() && element_rule == nullptr) return;
    for (const HTML_STYLE* rule : class_rules) HTML_STYLE::inherit(HT_DOCUMENT, *rule, style, type, true);
    if (type == HT_A) {
        // An empty class makes the loop run once for a link without classes, so that plain
        // "a:link" and "a:hover" are found.
        if (classes.empty()) classes.emplace_back();
        for (const std::string& klass : classes) {
            if (const HTML_STYLE* link = find_css_rule(own_rules, "a", klass, "link"))
                HTML_STYLE::inherit(HT_DOCUMENT, *link, style, type, true);
            // Only the text colour of the hover rule is used.
            if (const HTML_STYLE* hover = find_css_rule(own_rules, "a", klass, "hover"))
                style.hover_colour = hover->text_colour;
        }
    }
}

// Makes the node for an opening tag, hangs it in the tree and fills in its style and attributes.
// Tags that only change a state or have no effect return before a node is made, and so do tags
// with no place to go; the text inside those still goes to the node that is open.
void HTML_PARSER::start_tag(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& attributes) {
    if (name == "!--") {
        in_comment = true;
        return;
    }
    if (name == "--") in_comment = false;
    const int32_t type = name == "--" ? HT_UNKNOWN : html_tag_type(name);
    if (type == HT_BR) {
        // Passed as not blank so that add_text does not throw it away. The implicit span stays
        // open, so "a", a break and "b" in a cell end up in one span.
        add_text(false, "\n");
        return;
    }
    // No node is made, so what they enclose belongs to the element around them: the rows of a
    // "tbody" hang straight from the table.
    if (type == HT_HR || type == HT_FORM || type == HT_META || type == HT_THEAD || type == HT_TBODY ||
        type == HT_TFOOT || type == HT_DOCTYPE)
        return;
    if (type == HT_UNKNOWN) {
        report("Parse Error", "HTML_PARSER::start_tag - unknown tag_type found: " + name);
        return;
    }
    if ((type == HT_UL || type == HT_LI) && !in_comment) {
        // A list item ends where the next one begins, since pages may leave out its closing tag. A
        // list inside an item ends the item as well and hangs from the cell, block or body around
        // it. The implicit span goes first because it lies inside the item.
        for (auto it = open_nodes.rbegin(); it != open_nodes.rend(); ++it)
            if ((*it)->type == HT_LI) {
                close_implicit_span();
                HTML_ELEMENT_NODE* item = *it;
                remove_open(item);
                finish_node(item);
                break;
            }
    }
    if (!in_comment) close_implicit_span();
    // A blank before a new line, a cell or a picture keeps nothing apart.
    if (type != HT_A && type != HT_SPAN && type != HT_B && type != HT_I && type != HT_U) space_before_next = false;
    if (type == HT_DOCUMENT) {
        document = std::make_unique<HTML_ELEMENT_NODE>();
        document->type = HT_DOCUMENT;
        push(document.get());
        return;
    }
    if (!document) {
        silent_error_msg("HTML_PARSER::start_tag - document not set!", nullptr);
        return;
    }
    if (type == HT_B || type == HT_I || type == HT_U) {
        // Bold, italic and underlined are all shown as bold. No node is made; the value applies to
        // nodes created while it is set.
        bold = 2;
        return;
    }
    HTML_ELEMENT_NODE* parent = nullptr;
    if (type == HT_HEAD || type == HT_BODY) {
        parent = find_parent_node(type);
        if (parent == nullptr) {
            silent_error_msg(type == HT_HEAD ? "HTML_PARSER::start_tag - no valid parent node found for HEAD!"
                                             : "HTML_PARSER::start_tag - no valid parent node found for BODY!",
                             nullptr);
            return;
        }
    } else if (type == HT_STYLE || type == HT_TITLE || type == HT_SCRIPT || type == HT_LINK) {
        if (head == nullptr) {
            silent_error_msg("HTML_PARSER::start_tag - head not set!", nullptr);
            return;
        }
        parent = find_parent_node(type);
        if (parent == nullptr) {
            silent_error_msg(("HTML_PARSER::start_tag - no valid parent node found for " +
                              upper_case(get_element_name(type)) + "!")
                                 .c_str(),
                             nullptr);
            return;
        }
    } else {
        if (body == nullptr) {
            silent_error_msg("HTML_PARSER::start_tag - body not set!", nullptr);
            return;
        }
        parent = find_parent_node(type);
        if (parent == nullptr) {
            const std::string what = is_heading(type) || type == HT_P ? "p/h" : get_element_name(type);
            report("HTML_PARSER::start_tag", "No valid parent node found for " + what + "!");
            return;
        }
    }
    auto owned = std::make_unique<HTML_ELEMENT_NODE>();
    // The node is moved into its parent below, but its address stays the same, so this pointer
    // remains usable.
    HTML_ELEMENT_NODE* node = owned.get();
    node->type = type;
    // A "div" whose class begins with "i_" changes only the type of the node; the local type stays
    // HT_DIV for the tests that follow. end_tag lets a closing "div" match it.
    if (type == HT_DIV)
        for (const auto& [attr, value] : attributes)
            if (lower_case(attr) == "class" && lower_case(value).rfind("i_", 0) == 0) node->type = HT_IGNORE;
    // Must come before append, or the block's earlier words would have no place in front of the
    // new child.
    keep_text_in_order(parent);
    parent->append(std::move(owned));
    // A picture and a link have no closing tag. Left open, they would catch the text that follows
    // them.
    if (type != HT_IMG && type != HT_LINK) push(node);
    if (type == HT_HEAD) head = node;
    if (type == HT_BODY) {
        body = node;
        // The width of the view is the starting point for all widths: append derives each child's
        // room from its parent, so it has to be in place before the body gets a child.
        node->width = view_width;
        node->fixed_width = 1;
        node->line_height = node->base_line_height = 12;
    }
    if (type == HT_LI) node->target = help_page ? "../templates/images/dot1.png" : "../images/dot1.png";
    apply_rules(node, attributes);
    HTML_STYLE* style = node->style.get();
    if (is_heading(type) && style != nullptr) {
        // Indexed by the distance from h1, so the six heading types must follow one another. These
        // sizes replace one from a rule, but a "style" attribute, read further down, can still
        // change them.
        static constexpr int32_t sizes[] = {20, 18, 16, 14, 12, 12};
        style->font_size_x = style->font_size_y = sizes[type - HT_H1];
        style->font_size_unset = 0;
        bold = 2;
    }
    bool style_attribute_done = false;
    for (const auto& [raw_name, value] : attributes) {
        const std::string attr = lower_case(raw_name);
        const int32_t number = leading_number(value);
        if (attr == "width") {
            if (number >= 1) {
                // "50%" is kept as a share for the layout, while "50" fixes the width in pixels.
                // Values below 1 are ignored.
                if (value.find('%') != std::string::npos) {
                    node->percent_width = number;
                } else {
                    node->width = number;
                    node->fixed_width = 1;
                }
            }
        } else if (attr == "height") {
            if (number >= 1) node->height = number, node->height_given = 1;
        } else if (attr == "align" && style != nullptr) {
            const std::string w = lower_case(value);
            const int32_t a = w == "left" ? 1 : w == "right" ? 2 : w == "center" ? 3 : 0;
            if (a != 0) style->h_align = a, style->h_align_unset = 0;
        } else if (attr == "valign" && style != nullptr) {
            const std::string w = lower_case(value);
            const int32_t a = w == "top" ? 4 : w == "bottom" ? 5 : w == "middle" ? 6 : 0;
            if (a != 0) style->v_align = a, style->v_align_unset = 0;
        } else if (attr == "href" || attr == "src" || attr == "onchange" || attr == "value") {
            // One field serves for all four attributes, so if a tag has more than one of them, the
            // last in the tag counts.
            node->target = value;
        } else if (attr == "selected") {
            node->selected = 1;
        } else if (attr == "background" && style != nullptr) {
            style->set_background_image(value, base_folder);
        } else if (attr == "id" || attr == "name") {
            node->name = value;
        } else if (attr == "title") {
            node->title = value;
        } else if (attr == "bgcolor" && style != nullptr) {
            style->background_colour = read_colour(value) | 0xFF000000u;
            style->background_unset = 0;
        } else if (attr == "colspan") {
            if (number >= 1) node->colspan = number;
        } else if (attr == "cellpadding" && style != nullptr && number >= 0) {
            style->cell_padding = number;
            for (int32_t& p : style->padding) p = number;
        } else if (attr == "cellspacing" && style != nullptr && number >= 0) {
            style->cell_spacing = number;
            for (int32_t& m : style->margin) m = number;
        } else if (attr == "style" && style != nullptr && !style_attribute_done) {
            style->set_declarations(value, base_folder);
            style_attribute_done = true;
        }
    }
    // Only now, since the loop above has just stored the link's address in target.
    if (type == HT_LINK) read_css_file(node->target);
    if (style != nullptr) {
        // Done after rules and attributes, so text inside a bold tag or heading is bold whatever
        // they say. bold_font is then always worked out from the final weight.
        if (bold == 2) style->font_weight = 2;
        style->bold_font = style->font_weight == 2 ? 1 : 0;
        // A pixel width in the style wins over the "width" attribute: a cell with width 100 and
        // the style "width: 150px" is 150 wide.
        if (style->width_px > 0) node->width = style->width_px, node->fixed_width = 1;
        // A share of the room (a table of its container, a cell of its table), as the width attribute's "%".
        if (style->width_percent > 0 && style->width_px <= 0 && node->fixed_width == 0) node->percent_width = style->width_percent;
        if (style->height_px > 0) node->height = style->height_px, node->height_given = 1;
    }
}

namespace {

// A block whose text and inline children flow together.
bool is_text_block(int32_t type) { return type == HT_DIV || type == HT_IGNORE || type == HT_P || is_heading(type); }

}  // namespace

// Gives loose words a node of their own, since bodies, cells and list items do not hold text. It
// is pushed like a written span, so a break and the words after it are added to it, and the flag
// lets the next tag close it.
void HTML_PARSER::open_implicit_span(HTML_ELEMENT_NODE* top, const std::string& text) {
    auto span = std::make_unique<HTML_ELEMENT_NODE>();
    HTML_ELEMENT_NODE* node = span.get();
    node->type = HT_SPAN;
    node->text = text;
    node->text_set = 1;
    top->append(std::move(span));
    push(node);
    apply_rules(node, {});
    if (node->style) {
        if (bold == 2) node->style->font_weight = 2;
        node->style->bold_font = node->style->font_weight == 2 ? 1 : 0;
    }
    implicit_span_open = true;
}

void HTML_PARSER::keep_text_in_order(HTML_ELEMENT_NODE* block) {
    // A block that gets a child after text of its own: that text becomes its first span, so that its children
    // follow it on its line, as in "trainer: <a>Brady Walker</a> had a setback".
    if (!is_text_block(block->type) || block->text.find_first_not_of(' ') == std::string::npos) return;
    auto span = std::make_unique<HTML_ELEMENT_NODE>();
    span->type = HT_SPAN;
    span->text = block->text;
    span->text_set = 1;
    // Parent and room are set by hand because append would put the span behind the children, and
    // it has to come first.
    span->parent = block;
    span->available_width = block->available_width;
    if (block->style) {
        span->style = std::make_unique<HTML_STYLE>();
        HTML_STYLE::inherit(block->type, *block->style, *span->style, HT_SPAN, false);
    }
    // The block's own text is emptied right after, so the words are not shown twice and a later
    // child does not move them again.
    block->children.insert(block->children.begin(), std::move(span));
    block->text.clear();
    block->text_set = 0;
}

// Decides by the innermost open node where a text goes: into a new implicit span, onto the node's
// own text, or nowhere. Text directly under a table, row, list, selection box or head is dropped;
// that is mostly the blanks between tags.
void HTML_PARSER::add_text(bool all_blank, const std::string& text) {
    if (in_comment || open_nodes.empty()) return;
    HTML_ELEMENT_NODE* top = open_nodes.back();
    const int32_t t = top->type;
    // The blank between an element and the text after it keeps the two apart.
    const auto spaced = [this](const std::string& words) {
        // Adds the remembered blank unless the words already begin with a space or break. In a
        // cell with two links and a blank between them, the second link's text becomes " Jones"
        // and does not stick to the first.
        const bool space = space_before_next && !words.empty() && words[0] != ' ' && words[0] != '\n';
        space_before_next = false;
        return space ? " " + words : words;
    };
    if (t == HT_BODY || t == HT_TD || t == HT_LI) {
        if (all_blank) {
            // Blanks before the first child separate nothing and are forgotten.
            if (!top->children.empty()) space_before_next = true;
            return;
        }
        open_implicit_span(top, spaced(text));
        return;
    }
    // Text after a block's children follows them in a span of its own.
    if (is_text_block(t) && !top->children.empty() && text != "\n") {
        if (all_blank) {
            space_before_next = true;
            return;
        }
        open_implicit_span(top, spaced(text));
        return;
    }
    if (t == HT_STYLE || t == HT_TITLE || t == HT_A || t == HT_SPAN || t == HT_DIV || t == HT_IGNORE ||
        t == HT_P || is_heading(t) || t == HT_OPTION || t == HT_SCRIPT) {
        const bool first_words = top->text.empty() && (t == HT_A || t == HT_SPAN);
        // A run of blanks counts as one space. Only the first words of a link or span can receive
        // the remembered blank, since later words already follow text of the same node.
        top->text += all_blank ? std::string(" ") : first_words ? spaced(text) : text;
        if (!all_blank) space_before_next = false;
        top->text_set = 1;
    }
}

// Completes a node once its content is known. The caller must have taken it out of open_nodes
// before, and must not use it afterwards, since an empty span or block is deleted here.
void HTML_PARSER::finish_node(HTML_ELEMENT_NODE* node) {
    const int32_t t = node->type;
    if (is_heading(t)) bold = 0;
    if (t == HT_TITLE) {
        node->trim_text();
        title = trim(node->text);
    } else if (t == HT_A || t == HT_OPTION) {
        node->trim_text();
    } else if (t == HT_SPAN || t == HT_DIV || t == HT_IGNORE || t == HT_P || is_heading(t)) {
        node->trim_text();
        if (node->text.empty()) {
            // Nothing to show: the node goes with everything under it; a block that holds a table or a
            // list keeps it.
            if (node->children.empty() || t == HT_SPAN) {
                HTML_ELEMENT_NODE* parent = node->parent;
                if (parent != nullptr) {
                    // Nodes under this one may still be open when tags are not closed in order.
                    // They are about to be deleted with it, so their entries must go, or later
                    // text would be written to freed memory. The loop runs over a copy because
                    // remove_open changes the list.
                    for (HTML_ELEMENT_NODE* open : std::vector<HTML_ELEMENT_NODE*>(open_nodes)) {
                        for (HTML_ELEMENT_NODE* p = open; p != nullptr; p = p->parent)
                            if (p == node) {
                                remove_open(open);
                                break;
                            }
                    }
                    auto& siblings = parent->children;
                    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                                  [node](const auto& c) { return c.get() == node; }),
                                   siblings.end());
                }
                // The node no longer exists, so nothing below may touch it.
                return;
            }
            node->text.clear();
            node->text_set = 0;
        }
    } else if (t == HT_STYLE) {
        // The page's own rules go to own_rules, with picture paths taken from the page's folder.
        parse_style_sheet(node->text, false, base_folder);
    } else if (t == HT_TD && node->colspan >= 2 && node->parent != nullptr) {
        // A cell with a colspan of 3 is followed by two placeholders, so the next cell of the row
        // lands in the fourth place and columns can be counted by position. Each points back to
        // the real cell. It happens at the end of the cell, when the next one has not yet been
        // added.
        for (int32_t i = 1; i < node->colspan; ++i) {
            auto placeholder = std::make_unique<HTML_ELEMENT_NODE>();
            placeholder->type = HT_TD;
            placeholder->spanning_cell = node;
            placeholder->style = std::make_unique<HTML_STYLE>();
            if (node->style) *placeholder->style = *node->style;
            node->parent->append(std::move(placeholder));
        }
    }
}

void HTML_PARSER::end_tag(const std::string& name) {
    if (in_comment) return;
    const int32_t type = html_tag_type(name);
    if (type == HT_UNKNOWN) {
        report("Parse Error", "HTML_PARSER::end_tag - unknown tag_type found: " + name);
        return;
    }
    if (type == HT_META || type == HT_BR || type == HT_HR || type == HT_LINK || type == HT_FORM ||
        type == HT_THEAD || type == HT_TBODY || type == HT_TFOOT || type == HT_DOCTYPE)
        return;
    // The end of a block is a line break. It is added before the implicit span closes, so that it
    // joins the last words of the line.
    if (type == HT_DIV || type == HT_P || is_heading(type)) add_text(false, "\n");
    close_implicit_span();
    if (type == HT_B || type == HT_I || type == HT_U) {
        bold = 0;
        return;
    }
    if (type == HT_UL)
        for (auto it = open_nodes.rbegin(); it != open_nodes.rend(); ++it) {
            // Stops at the list being closed, so an item outside it is not ended by mistake.
            if ((*it)->type == HT_UL) break;
            if ((*it)->type == HT_LI) {
                HTML_ELEMENT_NODE* item = *it;
                remove_open(item);
                finish_node(item);
                break;
            }
        }
    for (auto it = open_nodes.rbegin(); it != open_nodes.rend(); ++it) {
        HTML_ELEMENT_NODE* node = *it;
        // Closes the innermost open node of the type. Nodes opened inside it and not yet closed
        // stay in the list.
        if (node->type == type || (type == HT_DIV && node->type == HT_IGNORE)) {
            open_nodes.erase(std::next(it).base());
            finish_node(node);
            return;
        }
    }
    report("Parse Error", "HTML_PARSER::end_tag - no open tag found for the tag which is to be closed");
}

void HTML_PARSER::read_css_file(const std::string& href) {
    HTML_RULES& shared = shared_style_rules();
    // The first sheet that gives any rules serves all later pages, until clear_style_sheets
    // empties the list.
    if (!shared.empty()) return;
    std::string path = href;
    std::replace(path.begin(), path.end(), '\\', '/');
    const size_t slash = path.find_last_of('/');
    // An address without a folder part is not read; one that begins with neither ".." nor "$" is
    // turned away further down.
    if (slash == std::string::npos) return;
    const std::string directory = path.substr(0, slash);
    std::string folder = base_folder;
    if (directory[0] == '$') {
        // A folder of the program's own ("$MYCUSTDATA/help"), when it is known.
        FOLDER named;
        if (!is_folder_macro_defined(directory.substr(0, directory.find('/')).c_str()) || !named.set_path(directory.c_str()))
            return;
        folder = named.get_os_path();
    } else if (directory.rfind("..", 0) != 0 || !walk_folder(folder, directory)) {
        return;
    }
    std::ifstream in(folder + "/" + path.substr(slash + 1), std::ios::binary);
    if (!in) return;
    std::string css((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t a; (a = css.find("/*")) != std::string::npos;) {
        size_t b = css.find("*/", a + 2);
        b = b == std::string::npos ? css.size() : b + 2;
        // Comments become spaces before the sheet is cut up, since a brace or comma inside one
        // would break the cutting. A comment that is never closed runs to the end of the sheet.
        std::fill(css.begin() + static_cast<std::ptrdiff_t>(a), css.begin() + static_cast<std::ptrdiff_t>(b), ' ');
    }
    // The folder is that of the sheet and not of the page, so the picture paths in it are followed
    // from where the sheet lies.
    parse_style_sheet(utf8_to_cp1252(css), true, folder);
}

void HTML_PARSER::parse_style_sheet(const std::string& css, bool process_wide, const std::string& folder) {
    HTML_RULES& list = process_wide ? shared_style_rules() : own_rules;
    std::istringstream in(css);
    for (std::string block; std::getline(in, block, '}');) {
        const size_t brace = block.find('{');
        // What follows the last closing brace has no opening one and is skipped.
        if (brace == std::string::npos) continue;
        const std::string selectors = trim(block.substr(0, brace));
        const std::string declarations = trim(block.substr(brace + 1));
        std::istringstream sel(selectors);
        // Each selector of a list gets a rule of its own with the same declarations, so "td, th"
        // makes two.
        for (std::string selector; std::getline(sel, selector, ',');) {
            selector = trim(selector);
            std::string pseudo;
            if (const size_t colon = selector.find(':'); colon != std::string::npos) {
                // The part after the colon is cut off before the class is split: "a.menu:hover"
                // becomes element "a", class "menu" and pseudo "hover". ".bold" has an empty
                // element, which the second search of find_css_rule looks for.
                pseudo = selector.substr(colon + 1);
                selector.erase(colon);
            }
            std::string element = selector, klass;
            if (const size_t dot = selector.find('.'); dot != std::string::npos) {
                element = selector.substr(0, dot);
                klass = selector.substr(dot + 1);
            }
            if (element.empty() && klass.empty() && pseudo.empty()) continue;
            auto rule = std::make_unique<HTML_STYLE>();
            rule->selector_element = element;
            rule->selector_class = klass;
            rule->selector_pseudo = pseudo;
            const bool table = lower_case(element) == "table";
            if (table && lower_case(klass).find("shadow") != std::string::npos) rule->shadow = 1;
            sort_class_kind(klass, rule->sort_kind);
            if (table && lower_case(klass) == "panel1") {
                // For this table class only the frame flag is set; its declarations are not read.
                rule->panel_frame = 1;
            } else {
                rule->set_declarations(declarations, folder);
            }
            list.push_back(std::move(rule));
        }
    }
}
