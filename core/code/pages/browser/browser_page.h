// The browser page (page id 26): one HTML file of the program's report folders in a frame titled "WEXO
// BROWSER" with a browser panel; its title is "VIZ - " and the document's title. Its link keeps the folder
// and the file name.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

struct PAGE_LINK;
class PANEL_FRAME;
class BROWSER_PANEL;

class BROWSER_PAGE : public PAGE_BASE {
public:
    BROWSER_PAGE(const std::string& folder, const std::string& file_name);
    explicit BROWSER_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t extra_monitor() override;
    static void page_followed(BROWSER_PANEL* panel, intptr_t owner);

    std::string folder;     // full path
    std::string file_name;  // relative to the folder
    PANEL_FRAME* frame = nullptr;
    BROWSER_PANEL* panel = nullptr;
    std::string shown_title;
};

// The link that opens the browser page on a file.
PAGE_LINK browser_page_link(const std::string& folder, const std::string& file_name);
// Opens the browser page on a file; false when the page could not be made.
bool open_browser_page(const std::string& folder, const std::string& file_name);
// The box score page of a played game in the loaded world's report tree.
bool open_box_score_page(int32_t game_id);
// The "Log " buttons of a game: its game log page is written from the stored log and opened; a game whose
// log was not stored gives the box "This game log has not been stored!" (frame result 0). A page that cannot
// be made is told in an error box naming the handler (owner). Frame result 10 when the page opened.
int32_t open_game_log_page(int32_t game_id, const char* owner);

// Code -1014: the browser page on the file a browser panel (the sender) shows; false for another sender or
// a panel without a file.
bool open_browser_page_of_panel(WM_SCREEN_OBJECT* sender);

void install_browser_page();
