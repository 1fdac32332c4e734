// The credits roll: who made the program and the notices of the components it is built on.
#include <algorithm>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "mytools/system_text.h"
#include "mytools/ui_services.h"
#include "pages/info/info_pages.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

constexpr uint32_t TITLE_WHITE = 0xFFFFFFFFu;
// The logo is created with this id and handle_page compares incoming events with it, so both
// places must keep using the constant.
constexpr int32_t LOGO_EVENT = 1;

// The program's team by role; a role without names is left out of the roll.
struct CREDIT_ROLE {
    // Shown beside the first name of the role; the rows of further names leave the caption cell
    // empty.
    const char* caption;
    std::vector<const char*> names;
};
// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order of the roll.
const std::vector<CREDIT_ROLE>& team_roles() {
    static const std::vector<CREDIT_ROLE> roles = {
        {"Lead Developers", {"The Fenwold Baseball maintainers"}},
    };
    return roles;
}

// The program's own notices, one grid line each ("" an empty line).
const std::vector<const char*>& program_notices() {
    // Each entry becomes one row through ROLL_ROWS::line(), so a sentence that needs two rows is
    // split here by hand.
    static const std::vector<const char*> lines = {
        "Fenwold Baseball (c) the Fenwold Baseball maintainers.",
        "Texts, skin and pictures were written and drawn for this program.",
        "",
        "Nation shares of new players counted from the Baseball Databank",
        "(licensed CC BY-SA 3.0; only those counts are kept).",
        "",
        "Built on the Zirk platform engine,",
        "written for Fenwold Baseball by its maintainers.",
    };
    return lines;
}

// The components the platform layer links, with their licences.
const std::vector<const char*>& platform_components() {
    static const std::vector<const char*> lines = {
        "FreeType font engine (FreeType Licence)",
        "libjpeg-turbo JPEG image engine (IJG and BSD licences)",
        "libpng PNG image engine (libpng Licence)",
        "zlib compression library (zlib Licence)",
        "Expat XML parser (MIT Licence)",
        "SDL2 window, input and sound layer (zlib Licence)",
        "OpenSSL's libcrypto (Apache License 2.0)",
        "DejaVu fonts (Bitstream Vera Licence)",
    };
    return lines;
}

// The notices those components ask to be shown, one contribution a paragraph.
const std::vector<std::vector<const char*>>& component_notices() {
    // The inner list holds the rows of one paragraph. build_credits() puts an empty row between
    // paragraphs, not between their rows: these eight paragraphs hold 12 rows of text and, with 7
    // gaps, take 19 rows.
    static const std::vector<std::vector<const char*>> notices = {
        {"Portions of this software are copyright (c) The FreeType", "Project (www.freetype.org). All rights reserved."},
        {"This software is based in part on the work of the Independent", "JPEG Group; libjpeg-turbo (c) the libjpeg-turbo Project."},
        {"libpng (c) the PNG Reference Library Authors."},
        {"zlib (c) Jean-loup Gailly and Mark Adler."},
        {"Expat (c) Thai Open Source Software Center Ltd, Clark Cooper", "and the Expat maintainers."},
        {"Simple DirectMedia Layer (SDL2) (c) Sam Lantinga."},
        {"OpenSSL's libcrypto (c) The OpenSSL Project Authors."},
        {"DejaVu fonts: Bitstream Vera fonts (c) Bitstream, Inc.;", "the DejaVu changes are in the public domain."},
    };
    return notices;
}

// The caller receives a newly allocated label and has to pass it to a grid or delete it. A null
// text becomes an empty one.
WM_SCRIPT* roll_label(const char* text, const char* style) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text != nullptr ? text : "");
}

// Fills a grid row after row.
class ROLL_ROWS {
public:
    // The grid is borrowed and not deleted here. Rows count from 0 in each new object, so one
    // object should fill a grid from its first row to its last.
    explicit ROLL_ROWS(WM_GRID* target) : grid_(target) {}

    void line(const char* text, const char* style = "GRID_ENTRY") {
        // The null test has to come before the first character is read. Both cases still use up a
        // row, which is how "" in a notice list becomes a gap.
        if (text == nullptr || *text == '\0') {
            empty();
            return;
        }
        // The layout call names no row, so it is repeated before the cells of each row are set.
        // That lets one-column lines and multi-column rows alternate in the same grid.
        grid_->set_row_layout(1, nullptr);
        grid_->set_cell(0, row_++, roll_label(text, style));
    }
    void empty() {
        grid_->set_row_layout(1, nullptr);
        grid_->add_empty_row(row_++);
    }
    // Texts in the given columns (null leaves a cell empty).
    void cells(const std::vector<std::pair<const char*, const char*>>& texts, const int16_t* weights) {
        // The number of texts decides the number of columns, so the weights array needs at least
        // as many entries: build_credits() passes four with four texts and two with two.
        grid_->set_row_layout(static_cast<int32_t>(texts.size()), weights);
        bool any = false;
        for (size_t column = 0; column < texts.size(); ++column) {
            // A null text is skipped before its style is read, so a {nullptr, nullptr} pair is a
            // valid empty cell.
            if (texts[column].first == nullptr) continue;
            WM_SCRIPT* label = roll_label(texts[column].first, texts[column].second);
            // A null result means the grid did not take the label, which leaves it to be deleted
            // here.
            if (grid_->set_cell(static_cast<int32_t>(column), row_, label) == nullptr) {
                delete label;
            } else {
                any = true;
            }
        }
        // A row in which no cell was set is added as an empty one, so that the grid gets a row for
        // every step of row_.
        if (!any) grid_->add_empty_row(row_);
        ++row_;
    }

private:
    WM_GRID* grid_ = nullptr;
    int32_t row_ = 0;
};

}  // namespace

CREDITS_PAGE::CREDITS_PAGE() : PAGE_BASE(40) {}

// Reads back the single value that write_to_page_link() stores; the two must agree on order and
// type. A failed read is reported, but the page is still constructed.
CREDITS_PAGE::CREDITS_PAGE(const PAGE_LINK& link) : PAGE_BASE(40) {
    size_t cursor = 0;
    if (!link.read_int(cursor, user_id)) error_msgbox("CREDITS_PAGE::CREDITS_PAGE - unable to read user id from page link");
}

bool CREDITS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

// The frame has to exist before build_credits() runs, because both grids and the logo are placed
// from the size of its centre.
void CREDITS_PAGE::create_page() {
    left_grid = right_grid = nullptr;
    logo = nullptr;
    // The right and bottom edges are the size less one, with a floor of 10: a page of width 0
    // would otherwise give -1.
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  "Fenwold Baseball 11 Credits", nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    add_child(panel_frame, true);
    build_credits();
    if (!set_title("Credits", "", "Credits", TITLE_WHITE, TITLE_WHITE))
        error_msgbox("CREDITS_PAGE::create_page - unable to set title");
}

void CREDITS_PAGE::build_credits() {
    const int32_t W = panel_frame->get_centre_width();
    const int32_t H = panel_frame->get_centre_height();
    const int32_t G = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // The floor of 1 keeps the division on the next line from dividing by zero when the style
    // yields no row height.
    const int32_t pitch = std::max(1, WM_GRID::get_grid_row_height(get_style_set("GRID_BLUE_LINES_FILL_LINES")));
    // Rows that fit in the height: 600 pixels at a pitch of 20 give 30. The roll may be longer,
    // hence the scroll bar style given to both grids.
    const int32_t rows = std::max(1, H / pitch);
    const WM_STYLE_SET& scroll_bar = get_style_set("TABLE_SCROLLBAR");

    // The team, the program's notices and the components.
    const int32_t left_right = (W - G - 1) / 2;
    left_grid = add_framed_grid_with_rows(panel_frame, 0, 0, left_right, H - 1, 1, nullptr, rows,
                                          get_style_set("GRID_BLUE_LINES_FILL_LINES"), scroll_bar);
    panel_frame->add_child(left_grid, true);
    ROLL_ROWS left(left_grid);
    left.line("Fenwold Baseball Team", "GRID_TITLE");
    // A wide name column: the names are longer than the roles.
    static const int16_t role_weights[4] = {1, 3, 5, 1};
    bool first_role = true;
    for (const CREDIT_ROLE& role : team_roles()) {
        // Skipping comes before the gap and the flag, so a role without names leaves no stray
        // empty row behind.
        if (role.names.empty()) continue;
        if (!first_role) left.empty();
        first_role = false;
        // A role with two names takes two rows, and the caption stands in the first of them. The
        // outer null cells act as margins.
        for (size_t i = 0; i < role.names.size(); ++i)
            left.cells({{nullptr, nullptr},
                        {i == 0 ? role.caption : nullptr, "PANEL_PROFILE_LABEL"},
                        {role.names[i], "GRID_ENTRY_RIGHT"},
                        {nullptr, nullptr}},
                       role_weights);
    }
    left.empty();
    for (const char* text : program_notices()) left.line(text);
    left.empty();
    static const int16_t component_weights[2] = {2, 1};
    left.cells({{"Platform abstraction uses:", "GRID_ENTRY"}, {nullptr, nullptr}}, component_weights);
    for (const char* text : platform_components()) left.cells({{text, "GRID_ENTRY"}, {nullptr, nullptr}}, component_weights);

    // The components' own notices.
    right_grid = add_framed_grid_with_rows(panel_frame, left_right + 4, 0, W - 1, H - 1, 1, nullptr, rows,
                                           get_style_set("GRID_BLUE_LINES"), scroll_bar);
    panel_frame->add_child(right_grid, true);
    ROLL_ROWS right(right_grid);
    right.line("Special Thanks", "GRID_TITLE");
    bool first_notice = true;
    for (const std::vector<const char*>& notice : component_notices()) {
        if (!first_notice) right.empty();
        first_notice = false;
        for (const char* text : notice) right.line(text);
    }
    // The machine the program runs on, one fact a line.
    right.empty();
    right.line("System info:", "GRID_TITLE");
    const ZIRK_STRING facts = get_system_info_text();
    const std::string text = facts.c_str() != nullptr ? facts.c_str() : "";
    // Splits at line feeds and drops empty lines. For "A\n\nB" the pieces are "A" (0 to 1), an
    // empty one at 2 that is skipped, and "B" (3 to 4); start then becomes 5, past the size of 4,
    // and the loop ends.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) right.line(text.substr(start, end - start).c_str());
        start = end + 1;
    }

    // The engine's logo; a click asks for the engine maker's site.
    logo = new WM_IMAGE(LOGO_EVENT, page_handle_callback, 80, 0, 0, 200, 0, 2);
    const IMAGE& picture = get_skin_image("ENGINE_LOGO");
    // A skin picture without pixels is not copied, but the logo object is still placed and added.
    if (picture.has_pixels()) logo->image.copy_from(picture);
    logo->move_to(W / 2 - 200, H - 84);
    panel_frame->add_child(logo, true);
}

int32_t CREDITS_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t) {
    if (event == LOGO_EVENT) open_not_available_box("The engine maker's web site");
    return 0;
}

int32_t CREDITS_PAGE::monitor() {
    PAGE_REQUESTS& requests = page_requests();
    // Help waits while a top-level object is visible; in that case, as without a request, the base
    // class handles the tick.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_count_visible_top_level_objects() == 0) {
        // Both triggers are cleared before help opens, so that one key press or request does not
        // open it again on the next call.
        input_state.last_key = -1;
        requests.help = false;
        open_help_for_page(this, page_id, 0);
        return 0;
    }
    return PAGE_BASE::monitor();
}
