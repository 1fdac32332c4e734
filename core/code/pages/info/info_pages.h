// The pages about the program and the loaded world: the credits roll (page 40), the three title pages
// "Credits", "Community" and "Help" (pages 23 to 25) and the database information page (page 1).
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

struct PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_IMAGE;
class WM_MENU;
class WEXO_PROFILE_PANEL_GRID;
class DATABASE;

// The credits roll: the team, the program's notices and those of the components it uses in two framed
// grids, and the engine's logo below them.
class CREDITS_PAGE : public PAGE_BASE {
public:
    CREDITS_PAGE();
    explicit CREDITS_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    void build_credits();

    int32_t user_id = 0;
    int32_t help_index = 1;
    PANEL_FRAME* panel_frame = nullptr;
    // Widgets of the last build.
    WM_GRID* left_grid = nullptr;
    WM_GRID* right_grid = nullptr;
    WM_IMAGE* logo = nullptr;
};

// The three pages made of a titled frame alone.
struct TITLE_PAGE_KIND {
    int32_t page_id;
    const char* class_name;
    const char* frame_title;
    const char* main_title;
    const char* link_title;
};
// The kind of pages 23, 24 and 25; null for any other id.
const TITLE_PAGE_KIND* title_page_kind(int32_t page_id);

class TITLE_PANEL_PAGE : public PAGE_BASE {
public:
    TITLE_PANEL_PAGE(const TITLE_PAGE_KIND& kind, const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    const TITLE_PAGE_KIND* kind = nullptr;
    int32_t user_id = -1;
    PANEL_FRAME* panel_frame = nullptr;
};

// "Database Info": the loaded world's status and record counts, the league folder's own files, and the
// "Tools" menu of the maintenance actions (in an online league only for the commissioner).
class DATABASE_INFO_PAGE : public PAGE_BASE {
public:
    DATABASE_INFO_PAGE();
    explicit DATABASE_INFO_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    // Joins the help pages into "manual.html" beside its "toc.csv" in manual/tools/pdf above the data
    // folder; a folder or file that is missing is said in a box.
    void build_manual();

    int32_t user_id = 0;
    WM_MENU* tools_menu = nullptr;
    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    WEXO_PROFILE_PANEL_GRID* details = nullptr;
    WM_SCREEN_OBJECT* create_ltm_button = nullptr;

private:
    // The dumps, exports and their profiles ask for the commissioner password first in an online league
    // whose password was not given yet; true when the action may go on now.
    bool pass_password_gate(int32_t follow_up_event);
    int32_t check_typed_password(WM_SCREEN_OBJECT* object);
};

// The default simulation modifiers of the first league: the world's systems that disturb the totals are
// switched off, the league plays into its regular season and its adjusted total modifiers are written to
// "total_modifiers.txt" and "total_modifiers_neutralized.txt" under "$MYCUSTDATA/database". False (with
// the reason) for a world without leagues, and when the days could not be played that far.
bool create_default_modifiers(DATABASE& database, std::string& failure);

// Puts the makers of pages 1, 23, 24, 25 and 40 into the page factory.
void install_info_pages();
