// The browser panel that pages and dialogs put where they show HTML: a BROWSER that fills it, rebuilt for
// every page followed, the Back/Forward buttons of a help, game or recap panel and "Open in external
// Browser..." in the frame's bar.
#pragma once

#include <cstdint>
#include <string>

#include "browser/browser.h"
#include "wm_screen_object.h"

class PANEL_FRAME;

enum BROWSER_PANEL_KIND : int32_t {
    BROWSER_PANEL_PLAIN = 0,
    BROWSER_PANEL_HELP = 1,
    BROWSER_PANEL_GAME = 2,
    BROWSER_PANEL_RECAP = 3,
};

// The history of a panel kind (help, game, recap).
BROWSER_HISTORY& browser_history(int32_t kind);

class BROWSER_PANEL : public WM_SCREEN_OBJECT {
public:
    // Shows `name` of `folder` (full path), unless a start page was set for the next panel.
    BROWSER_PANEL(const std::string& folder, int32_t width, int32_t height, PANEL_FRAME* frame, int32_t kind,
                  const std::string& name);
    ~BROWSER_PANEL() override;

    int32_t monitor() override;
    // Builds a new browser for the page to show (at once; monitor does it when a page is pending).
    void rebuild();
    // The panel's buttons: Forward/Back of the help (12, 13), game (10, 11) and recap (14, 15) panels.
    void navigate(int32_t code);
    const std::string& title() const;

    BROWSER* browser = nullptr;
    PANEL_FRAME* frame = nullptr;
    int32_t kind = BROWSER_PANEL_PLAIN;
    int32_t view_width = 0;
    int32_t view_height = 0;
    std::string file_name;
    // Told of every page the panel shows after a followed link (not of history steps); a plain panel's
    // owner records it in the program's page history.
    void (*on_followed)(BROWSER_PANEL* panel, intptr_t owner) = nullptr;
    intptr_t followed_owner = 0;

private:
    void make_browser();
};

// Sets the page the next browser shows (a link followed from a page of `base_folder`): a report page is
// written first by the installed writer; a help name goes to the help engine; a plain page file is shown
// as it is. Nothing happens for an empty text or a report name the writer does not answer.
void open_internal_link(const std::string& base_folder, const std::string& target);
// The start page of the next panel made (the day cell, the page history).
void set_browser_start_page(const std::string& folder, const std::string& name);

// What the panel does with a click on a link piece (left 1 / right 2); answers the frame result.
int32_t browser_link_clicked(BROWSER* browser, HTML_PIECE* piece, int32_t button);
// The address a selection box leads to: its "onchange" address with its first "TOKEN" replaced by the
// chosen value in decimal.
std::string selection_link(const std::string& change_text, int32_t value);

// The panel shown last (null when none).
BROWSER_PANEL* current_browser_panel();

// The help engine's hook: a help link ("help_", "helpb_", "toc", ...) asks it for the page; it answers the
// folder and file name to show, or false to stay. Installed by the help engine.
using HELP_LINK_BUILDER = bool (*)(const std::string& text, std::string& folder, std::string& name);
void install_help_link_builder(HELP_LINK_BUILDER builder);
