// The league's home page (page 13): the league home report, written for each build, in a browser panel.
#pragma once

#include <cstdint>

#include "framework/page_base.h"

struct PAGE_LINK;
class BROWSER_PANEL;
class PANEL_FRAME;

constexpr int32_t LEAGUE_HOME_PAGE_ID = 13;

class LEAGUE_HOME_PAGE : public PAGE_BASE {
public:
    LEAGUE_HOME_PAGE();
    // From a stored link (the league) or a command's short link; a league in the link becomes the current one.
    explicit LEAGUE_HOME_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t league_id = 1;
    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    BROWSER_PANEL* report_panel = nullptr;
};

// Puts the makers of the league pages (home, news, history) into the page factory.
void install_league_pages();
