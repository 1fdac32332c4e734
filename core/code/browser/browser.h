// The in-program browser: BROWSER shows one page file of the report or help folders (read, laid out once
// and turned into toolkit widgets in a scrolling grid); BROWSER_PANEL holds one, replaces it for every page
// followed, keeps a Back/Forward history and puts its buttons into the frame's bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/html_document.h"
#include "browser/html_layout.h"
#include "wm_screen_object.h"

class IMAGE;
class PANEL_FRAME;
class WM_GRID;
class WM_SCRIPT;

// The toolkit draws positions of 16 bits: a page higher than this is shown as the too-long page.
constexpr int32_t BROWSER_PAGE_HEIGHT_LIMIT = 32000;

// The link commands of the pieces and the panel's events.
constexpr int32_t BROWSER_FOLLOW_LINK = 23;
constexpr int32_t BROWSER_SORT_HEADER = 27;

// The page the next browser shows, set by whoever navigates.
struct BROWSER_NAVIGATION {
    std::string folder;
    std::string name;
    bool pending = false;
    bool history_step = false;
    int32_t initial_scroll = -1;
    int32_t forced_browser_id = -1;  // a document opened again from the page history keeps its browser id
    std::string report_root;            // the loaded world's report tree: the only place outside pages open from
};
BROWSER_NAVIGATION& browser_navigation();

// A list of visited browser pages (at most 100) and the current one.
struct BROWSER_HISTORY_ENTRY {
    std::string folder;
    std::string name;
    std::string title;
    int32_t scroll_position = -1;
    int32_t browser_id = -1;
};
struct BROWSER_HISTORY {
    std::vector<BROWSER_HISTORY_ENTRY> entries;
    int32_t current = -1;
    // Drops the entries ahead of the current one; appends the page unless it is the last one already.
    void add(const BROWSER_HISTORY_ENTRY& entry);
    bool forward();
    // One back while above 0 (at 0 the same entry again).
    bool back();
    const BROWSER_HISTORY_ENTRY* get_current() const;
};

// A picture a page names, by its full path: a ".png" named "player_", "coach_" or "manager_" with an id
// above 0 is that person's picture while a world is loaded and he exists (drawn when he needs one, else his
// club's logo cut-out or the default photo); any other ".png" or ".jpg" is read from its file.
bool load_page_picture(const std::string& path, IMAGE& picture);

// The text measure of the browser's fonts ("vera_10", "verabd") and the picture reader.
class TOOLKIT_MEASURE : public HTML_MEASURE {
public:
    void text_box(bool bold, int32_t font_size, const std::string& text, int32_t& width,
                  int32_t& height) const override;
    bool picture_size(const std::string& path, int32_t& width, int32_t& height) const override;
    bool skin_picture_size(const std::string& name, int32_t& width, int32_t& height) const override;
};

class BROWSER : public WM_SCREEN_OBJECT {
public:
    // Shows the page `name` of `folder` (a full path) in the rectangle.
    BROWSER(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& folder, const std::string& name,
            const HTML_MEASURE* measure = nullptr);
    ~BROWSER() override;

    bool load_page();
    const std::string& get_title() const { return parser.title; }
    // Scrolls the page (pixels from the top).
    void scroll_to(int32_t position);
    int32_t scroll_position() const;

    std::string folder;
    std::string name;
    int32_t view_width = 0;
    int32_t view_height = 0;
    int32_t browser_id = 0;
    bool loaded = false;
    bool too_long = false;  // the page was moved aside and the too-long page shown
    HTML_PARSER parser;
    HTML_PAGE_LAYOUT page;
    std::vector<HTML_PIECE*> pieces;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* page_label = nullptr;
    // Clicks on the page's links: the piece and the mouse button (left 1, right 2).
    int32_t (*link_handler)(BROWSER* browser, HTML_PIECE* piece, int32_t button) = nullptr;

    // Moves the widgets of the pieces after a table was sorted.
    void refresh_positions();

private:
    void build_widgets();
    bool show_missing_page(const std::string& missing);
    bool replace_too_long_page();
    std::unique_ptr<HTML_MEASURE> own_measure;
    const HTML_MEASURE* measure = nullptr;
};

// Writes the page that stands in for a missing page into `folder` as "file_not_found.html"; false when it
// cannot. Help pages take the help templates' look.
bool write_file_not_found_page(const std::string& folder, bool help, const std::string& missing_folder,
                               const std::string& missing_name);
// Replaces `name` of `folder` by the page that links to its long version ("toolong_" + name).
bool write_page_too_big_page(const std::string& folder, const std::string& name);
// Fills "[%NAME]" tokens (any case) of a template text; tokens without a value become empty.
std::string fill_template_text(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values);
// The folder the program's page templates are read from (the installed "templates" of the data folder).
std::string page_template_folder();
void set_page_template_folder(const std::string& folder);

// Whether an outside address may be opened: only a ".html" page whose name begins "toolong_" inside the
// report tree. Shows an error box for any other and answers false.
bool may_open_outside(const std::string& address);
