// The in-program browser widget, its navigation state, its history lists and its error pages.
#include "browser/browser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "browser/browser_frame_pictures.h"
#include "browser/help_engine.h"
#include "database/database.h"
#include "faces/person_pictures.h"
#include "mytools/program_launch.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "model/world/world_state.h"
#include "reports/report_blocks.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/text_encoding.h"
#include "zirk/zirk_string.h"

namespace fs = std::filesystem;

namespace {

int32_t next_browser_id = 0;

// The skin's fonts of the pages: "vera_10" and "verabd", else the skin's own regular and bold faces.
int32_t page_font(bool bold) {
    // Both lists need the same length: with different lengths the conditional in the loop would
    // give a pointer, which a range for cannot walk.
    static constexpr const char* regular[] = {"vera_10", "DejaVuSans"};
    static constexpr const char* heavy[] = {"verabd", "DejaVuSans-Bold"};
    for (const char* name : bold ? heavy : regular) {
        const int32_t id = get_skin_font_id(name);
        if (id >= 0) return id;
    }
    // With neither face in the skin the text falls back to font id 0, so callers get a usable
    // number and not the negative "not found" id.
    return 0;
}

// Held in a function so that it exists before its first use, whichever code asks first; the
// reference lets the setter below assign to it.
std::string& template_folder() {
    static std::string folder;
    return folder;
}

// A piece's widget was clicked (user data: the piece; value: its browser).
int32_t piece_click(intptr_t user, intptr_t value, int32_t button) {
    auto* piece = reinterpret_cast<HTML_PIECE*>(user);
    auto* browser = reinterpret_cast<BROWSER*>(value);
    // A browser without a link handler ignores its clicks. The handler is told which button was
    // used: 1 for left, 2 for right.
    if (piece == nullptr || browser == nullptr || browser->link_handler == nullptr) return 0;
    return browser->link_handler(browser, piece, button);
}
int32_t left_click(WM_SCREEN_OBJECT*, intptr_t user, intptr_t value) { return piece_click(user, value, 1); }
int32_t right_click(WM_SCREEN_OBJECT*, intptr_t user, intptr_t value) { return piece_click(user, value, 2); }
// A selection box's choice changed: the piece keeps the value, the link handler follows it.
int32_t selection_changed(WM_SCREEN_OBJECT* box, intptr_t user, intptr_t value) {
    auto* piece = reinterpret_cast<HTML_PIECE*>(user);
    auto* list = dynamic_cast<WM_LIST_BOX*>(box);
    // Changes the list does not mark as the user's are dropped here, so they neither alter the
    // piece nor follow its link.
    if (piece == nullptr || list == nullptr || list->user_changed == 0) return 0;
    // Stored before the handler runs, so that the handler already finds the new choice in the
    // piece.
    piece->selected_value = static_cast<int32_t>(list->selected_value);
    return piece_click(user, value, 1);
}

// The page's link buttons, pictures and selection boxes keep the size the layout gave them: the grid fits the
// page label into its cell, and a label passes its change of size on to its children (a button or picture
// shrunk so would cut its text or squeeze its picture).
class HTML_LINK : public WM_BUTTON {
public:
    using WM_BUTTON::WM_BUTTON;
    void resize(int32_t, int32_t, bool = false) override {}
};
class HTML_IMAGE : public WM_IMAGE {
public:
    using WM_IMAGE::WM_IMAGE;
    void resize(int32_t, int32_t, bool = false) override {}
};
class HTML_LIST_BOX : public WM_LIST_BOX {
public:
    using WM_LIST_BOX::WM_LIST_BOX;
    void resize(int32_t, int32_t, bool = false) override {}
};

}  // namespace

// One state for the whole program, made on the first call. The constructor takes a forced browser
// id from it and may_open_outside the report root.
BROWSER_NAVIGATION& browser_navigation() {
    static BROWSER_NAVIGATION navigation;
    return navigation;
}

// Visiting a page after going back drops the pages ahead: with A, B, C and A current, adding D
// leaves A, D with D current. The comparison with the last entry comes after that cut, so adding A
// again there leaves just A and stores no duplicate.
void BROWSER_HISTORY::add(const BROWSER_HISTORY_ENTRY& entry) {
    if (current >= 0 && current + 1 < static_cast<int32_t>(entries.size()))
        entries.erase(entries.begin() + current + 1, entries.end());
    if (entries.empty() || entries.back().folder + "/" + entries.back().name != entry.folder + "/" + entry.name) {
        // At 100 entries the oldest goes first, so the list stays at 100 and the new entry gets
        // index 99.
        if (entries.size() >= 100) entries.erase(entries.begin());
        entries.push_back(entry);
    }
    current = static_cast<int32_t>(entries.size()) - 1;
}

// Moves the index alone; the caller reads the entry with get_current and loads the page. At the
// newest entry nothing changes and the result is false.
bool BROWSER_HISTORY::forward() {
    if (current + 1 >= static_cast<int32_t>(entries.size())) return false;
    ++current;
    return true;
}

bool BROWSER_HISTORY::back() {
    if (current <= 0) return false;
    --current;
    return true;
}

// The pointer leads into the entry list, so it must not be kept across a call of add, which may
// erase or move entries.
const BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::get_current() const {
    if (current < 0 || current >= static_cast<int32_t>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(current)];
}

// Gives the layout the size a text will take on screen. Font, sizes and border gaps repeat those
// build_widgets sets for text and links; if one side changes alone, words overlap or leave holes.
void TOOLKIT_MEASURE::text_box(bool bold, int32_t font_size, const std::string& text, int32_t& width,
                               int32_t& height) const {
    WM_STYLE_SET style;
    style.font_id = static_cast<uint8_t>(page_font(bold));
    style.font_x_sz = static_cast<int16_t>(font_size);
    style.font_y_sz = static_cast<int16_t>(font_size);
    style.border_left_gap = style.border_right_gap = 0;
    style.border_top_gap = style.border_bottom_gap = 1;
    style.cell_left_gap = style.cell_right_gap = style.cell_top_gap = style.cell_bottom_gap = 0;
    style.get_text_box_size(text.c_str(), width, height);
}

namespace {

// The person whose picture the file name of the path names, for a ".png" of a loaded world.
bool names_person_picture(const std::string& path, std::string& name) {
    // The name is filled in even when the answer is false, so callers use it only after true. A
    // bare ".png" fails the length test, and the ending must be in lower case.
    const size_t slash = path.find_last_of('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    int32_t kind = 0, id = 0;
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 && person_picture_file_kind(name, kind, id) &&
           id > 0 && gs_game_database != nullptr && gs_game_database->loaded != 0 && gs_game_database->world != nullptr;
}

}  // namespace

// Tries the person's picture first and falls back to the file itself when that gives nothing with
// a width. A path without a slash fails at the fallback, as there is no folder to look in. The
// layout's picture_size loads through here too, so a person's picture is measured as it is drawn.
bool load_page_picture(const std::string& path, IMAGE& picture) {
    std::string name;
    if (names_person_picture(path, name) &&
        load_picture_by_file_name(0, name, picture, 0, &get_skin_image("DEFAULT_PLAYER_PHOTO")) &&
        picture.get_width() > 0)
        return true;
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return false;
    FOLDER folder;
    if (!folder.set_absolute_path(path.substr(0, slash).c_str()) || !folder.file_exists(path.c_str() + slash + 1))
        return false;
    return picture.load_image_file(folder, path.c_str() + slash + 1) && picture.get_width() > 0;
}

bool TOOLKIT_MEASURE::picture_size(const std::string& path, int32_t& width, int32_t& height) const {
    IMAGE image;
    if (!load_page_picture(path, image)) return false;
    width = image.get_width();
    height = image.get_height();
    return width > 0 && height > 0;
}

bool TOOLKIT_MEASURE::skin_picture_size(const std::string& name, int32_t& width, int32_t& height) const {
    const IMAGE& image = browser_frame_picture(name.c_str());
    width = image.get_width();
    height = image.get_height();
    // The frame picture comes back as a reference even for a name without a picture, so its pixels
    // are checked before the size counts.
    return image.has_pixels() && width > 0 && height > 0;
}

// Replaces each "[%name]" with its value, ignoring case: "Hi [%Name]!" with NAME = "Al" gives "Hi
// Al!". A name without a value vanishes from the text, and the first of two equal names wins.
// Inserted values are not searched again, so a "[%" inside a value stays as it is.
std::string fill_template_text(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("[%", at);
        // A "[%" that ends the text has no name after it and is copied as plain text.
        if (open == std::string::npos || open + 2 >= text.size()) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        size_t close = text.find(']', open + 2);
        // Without a closing bracket the rest of the text counts as the name; the position then
        // passes the end and the loop stops.
        if (close == std::string::npos) close = text.size();
        const std::string token = lower_case(text.substr(open + 2, close - open - 2));
        for (const auto& [name, value] : values)
            if (lower_case(name) == token) {
                out += value;
                break;
            }
        at = close + 1;
    }
    return out;
}

std::string page_template_folder() { return template_folder(); }
void set_page_template_folder(const std::string& folder) { template_folder() = folder; }

namespace {

// An error page of the report templates written into the folder under the name: its head, the page frame
// and the values given; false when the file cannot be made.
bool write_error_page(const char* template_name, bool help, const std::string& folder, const std::string& name,
                      const std::vector<std::pair<const char*, std::string>>& values) {
    std::error_code error;
    // The result is not looked at here: if the folder could not be made, opening the target file
    // fails below and the function returns false.
    fs::create_directories(folder, error);
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template(template_name, true, help ? 1 : 0, true);
    if (page == nullptr) return false;
    add_head_bits(page);
    FOLDER target;
    FILE* file = target.set_absolute_path(folder.c_str()) ? page->open_target_file(name.c_str(), target) : nullptr;
    if (file != nullptr) {
        set_page_header_wide(*page, gs_current_league_id);
        set_page_footer(*page);
        // The tokens must be set before the buffer is written, since the file receives the page as
        // it stands at that moment.
        for (const auto& [token, value] : values) page->set_token_text(token, value.c_str());
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    // Runs whether or not the file could be opened, so the template taken above is let go on both
    // paths.
    release_templates_after_page();
    return file != nullptr;
}

// Takes copies so that it can trim them. Trailing slashes and case do not count, so "/Data/Help/"
// equals "/data/help"; a lone "/" is kept, as trimming it would leave an empty path.
bool same_folder(std::string a, std::string b) {
    while (a.size() > 1 && a.back() == '/') a.pop_back();
    while (b.size() > 1 && b.back() == '/') b.pop_back();
    return lower_case(a) == lower_case(b);
}

}  // namespace

bool write_file_not_found_page(const std::string& folder, bool help, const std::string& missing_folder,
                               const std::string& missing_name) {
    // The file name is also written out in show_missing_page, which opens the page by it; the two
    // must stay equal.
    return write_error_page(help ? "help_error_file_not_found_page.tpl" : "error_file_not_found_page.tpl", help,
                            folder, "file_not_found.html", {{"PATH", missing_folder}, {"FILENAME", missing_name}});
}

bool write_page_too_big_page(const std::string& folder, const std::string& name) {
    std::string url = "file://localhost/" + folder + "/toolong_" + name;
    std::replace(url.begin(), url.end(), '\\', '/');
    return write_error_page("error_page_too_big.tpl", false, folder, name, {{"URL", url}});
}

// Whether a page folder is the help engine's help folder (its list bullets and missing pages are the help's).
static bool is_help_folder(const std::string& folder) {
    const HELP_ENGINE* help = help_engine();
    return help != nullptr && same_folder(folder, help->help_folder);
}

// Where the page standing in for a missing page is written: the help's or the report tree's "temp" folder.
static std::string missing_page_folder(bool help) {
    if (help) return help_engine() != nullptr ? help_engine()->help_folder + "/temp" : std::string();
    const FOLDER* html = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML) : nullptr;
    return html != nullptr && html->get_path() != nullptr ? std::string(html->get_path()) + "/temp" : std::string();
}

// Lets through just the pages moved aside as too long: the file must lie below the report root,
// begin with "toolong_" and end in ".html". Any other address gets a message here, so the caller
// need not show one. With no report root set, every address is refused.
bool may_open_outside(const std::string& address) {
    static const std::string prefix = "file://localhost/";
    std::string path = address.rfind(prefix, 0) == 0 ? address.substr(prefix.size()) : address;
    while (path.size() > 1 && path[0] == '/' && path[1] == '/') path.erase(0, 1);
    const std::string root = browser_navigation().report_root;
    std::error_code error;
    // Resolves ".." and links before the comparison, so that the path is judged by where it really
    // leads.
    const fs::path file = fs::weakly_canonical(fs::path(path), error);
    const fs::path tree = root.empty() ? fs::path() : fs::weakly_canonical(fs::path(root), error);
    const std::string name = file.filename().string();
    bool inside = !root.empty() && !error;
    if (inside) {
        // Compares whole path parts, not characters: "/a/reports2/x" does not count as lying in
        // "/a/reports", although the text begins the same. The file is inside when all parts of
        // the root were matched.
        auto t = tree.begin();
        auto f = file.begin();
        for (; t != tree.end() && f != file.end(); ++t, ++f)
            if (*t != *f) break;
        inside = t == tree.end();
    }
    // 13 is the length of "toolong_" plus ".html", so the two tests cannot share characters, and
    // the length test keeps the substr from starting before the name.
    if (!inside || name.rfind("toolong_", 0) != 0 || name.size() < 13 || name.substr(name.size() - 5) != ".html") {
        error_msgbox(("This page cannot be opened outside the program: " + path).c_str());
        return false;
    }
    return true;
}

BROWSER::BROWSER(int32_t x1, int32_t y1, int32_t w, int32_t h, const std::string& page_folder,
                 const std::string& page_name, const HTML_MEASURE* text_measure)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0), folder(page_folder), name(page_name) {
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
    view_width = w;
    view_height = h;
    // A forced id is used as it stands and leaves the counter alone, so several browsers can carry
    // the same id while it is set.
    if (browser_navigation().forced_browser_id >= 0) {
        browser_id = browser_navigation().forced_browser_id;
    } else {
        browser_id = next_browser_id;
        // Starts again at 0 after the largest value, because overflowing a signed number is
        // undefined and negative ids would follow.
        next_browser_id = next_browser_id == INT32_MAX ? 0 : next_browser_id + 1;
    }
    if (text_measure == nullptr) {
        own_measure = std::make_unique<TOOLKIT_MEASURE>();
        measure = own_measure.get();
    } else {
        // The caller's measure is borrowed, not copied: it must live as long as the browser may
        // lay out pages.
        measure = text_measure;
    }
    // Needs the measure and the view size set above. Without a page name nothing is parsed and no
    // grid is made, which is why the scroll functions check for one.
    if (!name.empty()) loaded = load_page();
}

BROWSER::~BROWSER() { forget_sorted_header(); }

bool BROWSER::show_missing_page(const std::string& missing) {
    const bool world = gs_game_database != nullptr && gs_game_database->loaded != 0 && gs_game_database->world != nullptr;
    const bool help = is_help_folder(folder);
    const std::string temp = world ? missing_page_folder(help) : std::string();
    if (temp.empty() || !write_file_not_found_page(temp, help, folder, missing)) {
        error_msgbox(("HTML_PARSER::parse - cannot open source file " + missing).c_str());
        return false;
    }
    folder = temp;
    // The argument may be a reference to this very name, as in load_page, so the missing name must
    // have been used before this line overwrites it.
    name = "file_not_found.html";
    parser.reset();
    parser.view_width = view_width;
    parser.help_page = is_help_folder(folder);
    // A stand-in that cannot be read after it was written shows an empty page.
    if (!parser.parse(folder, name)) parser.reset();
    return true;
}

bool BROWSER::replace_too_long_page() {
    std::error_code error;
    const std::string moved = folder + "/toolong_" + name;
    // Clears away a copy left from an earlier visit. The rename sets the error anew, so a failed
    // removal matters only if the rename fails as well.
    fs::remove(moved, error);
    fs::rename(folder + "/" + name, moved, error);
    if (error || !write_page_too_big_page(folder, name)) {
        // Unable to move it aside or to write the stand-in, the browser shows whatever the page file holds.
        parser.reset();
        parser.view_width = view_width;
        return parser.parse(folder, name) || show_missing_page(name);
    }
    open_in_browser(ZIRK_STRING(("file://" + moved).c_str()));
    too_long = true;
    parser.reset();
    parser.view_width = view_width;
    return parser.parse(folder, name);
}

bool BROWSER::load_page() {
    parser.reset();
    parser.own_rules.clear();
    parser.view_width = view_width;
    parser.help_page = is_help_folder(folder);
    if (name.rfind("file://localhost/", 0) == 0) {
        if (may_open_outside(name)) open_in_browser(ZIRK_STRING(name.c_str() + 16));
        return false;
    }
    if (lower_case(name).rfind("http://", 0) == 0 || lower_case(name).rfind("https://", 0) == 0) {
        open_in_browser(ZIRK_STRING(name.c_str()));
        return false;
    }
    // Without the template cache every page reads its style sheet anew.
    if (report_settings().cache_templates == 0) clear_style_sheets();
    // The news page just written was too long to lay out: it opens outside.
    if (report_page_too_long != 0) {
        // Cleared before the replacement, so that the next page loaded, in this or another
        // browser, is not taken for the long one.
        report_page_too_long = 0;
        if (!replace_too_long_page()) return false;
    } else if (!parser.parse(folder, name) && !show_missing_page(name)) {
        return false;
    }
    page = layout_html_page(parser.body, *measure, folder, view_width, view_height);
    if (page.height > BROWSER_PAGE_HEIGHT_LIMIT && !too_long) {
        if (!replace_too_long_page()) return false;
        page = layout_html_page(parser.body, *measure, folder, view_width, view_height);
    }
    pieces.clear();
    if (parser.body != nullptr) collect_pieces(parser.body, pieces);
    // The borders belong to the page layout and the other pieces to the parser's tree; this list
    // merely points at them. Being last, they are also the last to be added to the label.
    for (auto& border : page.borders) pieces.push_back(border.get());
    build_widgets();
    return true;
}

// Builds one label as tall as the page, hangs a widget for each piece on it and puts it into the
// grid's first cell, so scrolling moves the page as a whole. Heights are kept at 1 or more, so an
// empty page still gets a valid grid.
void BROWSER::build_widgets() {
    SKIN_HOLDER& skin = skin_holder();
    const WM_STYLE_SET& blank = get_style_set(nullptr, "BLANK", skin);
    const WM_STYLE_SET& bar = get_style_set(nullptr, "HTML_SCROLLBAR", skin);
    grid = new WM_GRID(0, 0, std::max(1, view_width - 1), std::max(1, view_height - 1), std::max(1, page.height), 1,
                       nullptr, blank, bar, nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    WM_STYLE_SET label_style;
    label_style.copy_from(blank);
    // A page without a body or a body style gets an opaque white background.
    const uint32_t body_colour = parser.body && parser.body->style ? parser.body->style->background_colour : 0xFFFFFFFFu;
    label_style.bg_colour = body_colour;
    page_label = new WM_SCRIPT(label_style, 0, 0, view_width - 2, std::max(1, page.height) - 1, "");
    page_label->background_colour = body_colour;
    WM_STYLE_SET text_style;
    text_style.copy_from(blank);
    const int32_t normal_font = page_font(false);
    const int32_t bold_font = page_font(true);
    for (HTML_PIECE* piece : pieces) {
        WM_SCREEN_OBJECT* widget = nullptr;
        if (piece->kind == HP_TEXT || piece->kind == HP_LINK) {
            text_style.font_id = static_cast<uint8_t>(piece->bold ? bold_font : normal_font);
            text_style.font_x_sz = text_style.font_y_sz = static_cast<int16_t>(piece->font_size);
            text_style.fg_colour = piece->text_colour;
            text_style.bg_colour = piece->background_colour;
            text_style.border_left_gap = text_style.border_right_gap = 0;
            text_style.border_top_gap = text_style.border_bottom_gap = 1;
            if (piece->kind == HP_TEXT) {
                auto* label = new FIXED_SIZE_WM_SCRIPT(text_style, piece->text.c_str());
                // The top byte of the colour is its opacity: at 0 the text has no background of
                // its own and what lies behind shows through.
                label->fill_background = (piece->background_colour >> 24) != 0 ? 1 : 0;
                widget = label;
            } else {
                // The button keeps bare addresses of the piece and the browser, so both must
                // outlive it.
                auto* button = new HTML_LINK(text_style, reinterpret_cast<intptr_t>(piece), left_click, 0, 0,
                                             piece->width - 1, piece->height - 1, piece->text.c_str(),
                                             piece->tooltip.empty() ? nullptr : piece->tooltip.c_str(),
                                             reinterpret_cast<intptr_t>(this), WM_BUTTON_CLICK);
                button->text_colour = piece->text_colour;
                button->mouse_over_text_colour = piece->hover_colour != 0 ? piece->hover_colour : 0xFF0000FFu;
                if (piece->right_click_code != 0) {
                    button->right_click_callback = right_click;
                    button->right_click_user_data = reinterpret_cast<intptr_t>(piece);
                    button->right_click_value = reinterpret_cast<intptr_t>(this);
                }
                widget = button;
            }
        } else if (piece->kind == HP_PANEL) {
            text_style.bg_colour = piece->background_colour;
            auto* panel = new FIXED_SIZE_WM_SCRIPT(text_style, "");
            panel->resize(piece->width, piece->height);
            panel->width = static_cast<int16_t>(piece->width);
            panel->height = static_cast<int16_t>(piece->height);
            panel->background_colour = piece->background_colour;
            panel->fill_background = (piece->background_colour >> 24) != 0 ? 1 : 0;
            widget = panel;
        } else if (piece->kind == HP_IMAGE) {
            auto* image = new HTML_IMAGE(reinterpret_cast<intptr_t>(piece), piece->command == 24 ? left_click : nullptr,
                                         piece->height, 0, 0, piece->width, reinterpret_cast<intptr_t>(this),
                                         piece->command == 24 ? 2 : 0);  // a linked picture follows on release
            const size_t slash = piece->picture.find_last_of('/');
            FOLDER picture_folder;
            // A picture of the skin goes before a file. The file branches need a slash in the
            // path, since the folder and the file name are split there.
            if (!piece->skin_picture.empty()) {
                image->image.copy_from(browser_frame_picture(piece->skin_picture.c_str()));
            } else if (slash != std::string::npos && picture_folder.set_absolute_path(piece->picture.substr(0, slash).c_str())) {
                if (piece->cut != 0) {
                    // An edge tile shows the top left part of its picture at the picture's own scale.
                    IMAGE whole;
                    if (whole.load_image_file(picture_folder, piece->picture.c_str() + slash + 1)) {
                        image->image.set_size(piece->width, piece->height);
                        image->image.copy_rect_from(whole, 0, 0, 0, 0, piece->width, piece->height,
                                                    IMAGE_COPY_REPLACE);
                    }
                } else if (std::string person; names_person_picture(piece->picture, person)) {
                    // A person's picture may be drawn for him or stand in for him; it takes the piece's size.
                    if (load_page_picture(piece->picture, image->image))
                        image->image.scale_to_size(piece->width, piece->height);
                } else {
                    // The result is not checked: a picture that cannot be read still keeps its
                    // widget and its place in the layout.
                    image->image.load_image_file(picture_folder, piece->picture.c_str() + slash + 1, piece->width,
                                                 piece->height);
                }
            }
            image->hand_cursor = piece->command == 24 ? 1 : 0;
            widget = image;
        } else if (piece->kind == HP_SELECT) {
            auto* list = new HTML_LIST_BOX(get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM", skin),
                                           get_style_set(nullptr, "DIALOG_LIST_BOX_POPUP", skin),
                                           get_style_set(nullptr, "DIALOG_LIST_BOX_READOUT", skin),
                                           &get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM_ALTERNATE", skin), 0, 0,
                                           piece->width - 1, piece->height - 1, selection_changed,
                                           reinterpret_cast<intptr_t>(piece), reinterpret_cast<intptr_t>(this));
            for (const HTML_OPTION_ITEM& item : piece->options) list->add_item(item.text.c_str(), item.value, false);
            // Comes after the items are added, since the index counts them. A negative index means
            // that the page marks no choice.
            if (piece->selected_option >= 0) list->select_index(piece->selected_option, true);
            widget = list;
        }
        // A piece of another kind gets no widget, and refresh_positions skips it.
        if (widget == nullptr) continue;
        // Placed as if the label stood at 0, 0; refresh_positions later adds the label's real
        // place.
        widget->move_to(piece->abs_x, piece->abs_y);
        page_label->add_child(widget, true);
        piece->widget = widget;
    }
    grid->set_cell(0, 0, page_label);
    if (page.taller_than_view) {
        grid->line_step = 20;
        grid->page_step = view_height;
    }
}

// Puts each widget at the label's place plus its own offset: with the label at y = -200, a piece
// at 350 goes to 150. It starts from the layout's positions each time, so repeated calls do not
// add up.
void BROWSER::refresh_positions() {
    if (page_label == nullptr) return;
    for (HTML_PIECE* piece : pieces)
        if (piece->widget != nullptr)
            static_cast<WM_SCREEN_OBJECT*>(piece->widget)
                ->move_to(page_label->x + piece->abs_x, page_label->y + piece->abs_y);
}

// The grid's value counts down from its maximum while positions count from the top: with a maximum
// of 500, position 120 sets 380, and scroll_position turns 380 back into 120.
void BROWSER::scroll_to(int32_t position) {
    if (grid != nullptr) grid->set_scroll_value(grid->scroll_position.to_int(PARAMETER::MAXIMUM) - position);
}

int32_t BROWSER::scroll_position() const {
    if (grid == nullptr) return 0;
    return grid->scroll_position.to_int(PARAMETER::MAXIMUM) - grid->scroll_position.to_int(PARAMETER::CURRENT);
}
