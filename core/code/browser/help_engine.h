// The in-program help: pages of the help folder written from the help templates each time they are asked
// for, the help of the current screen, tab, dialog or browser page, and the check at start-up that
// rebuilds a missing help set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WM_SCREEN_OBJECT;

class HELP_ENGINE {
public:
    // The help folder (full path); its "templates" and "images" folders are made when missing. A template
    // missing there is read from the shipped templates folder when one is given (the program's own data,
    // which the help never writes into).
    explicit HELP_ENGINE(const std::string& folder, const std::string& shipped_templates = std::string());

    // The page of a screen and tab (id above 0), the help index (id 0; tab 0 with "toc.tpl", above 0 with
    // "toc_NNNNN.tpl", below 0 without a table of contents) or of a name "screen.tab" (id below 0).
    std::string build_help_id_page(int32_t id, int32_t tab, const std::string& name);
    // A named help page ("helpb_" + a browser page's name).
    std::string build_help_page(const std::string& name);
    std::string build_helpx_page(const std::string& name);
    // A page of the manual: the template of that name in the manual's frame ("../help/rules.html" gives
    // "rules.html"; "wexo-9" is the table of contents, "toc.html").
    std::string build_manual_page(const std::string& name);

    std::string help_folder;
    std::string templates_folder;
    std::string images_folder;
    std::string shipped_templates_folder;
    std::vector<std::pair<std::string, std::string>> conversions;
    int32_t pages_written = 0;

private:
    // The path a template is read from: the help folder's own, else the shipped one, else the help folder's.
    std::string template_path(const std::string& name) const;
    // Writes page P from content template T in the frame and gives P back: when a conversion renamed T on its
    // fetch, P is named after the converted template.
    std::string write_page(const std::string& content_template, const std::string& page, const std::string& title,
                           const std::string& placeholder, const std::string& toc_template, bool manual = false);
};

HELP_ENGINE* help_engine();
void make_help_engine(const std::string& folder, const std::string& shipped_templates = std::string());
void delete_help_engine();

// Rebuilds the whole help set when "help_index.html" is missing and the manual's pages (one for every
// content template) when "toc.html" is missing; writes nothing when both are there.
void check_help_files();

// The help name of a browser page: "helpb_" + its file name without digits, doubled "_" and ".html"
// ("helpb_history_index" for the history folder's index).
std::string browser_help_name(const std::string& file_name, bool in_history_folder);
// Whether a page folder is the loaded world's history report folder.
bool is_history_folder(const std::string& folder);

// Help modes of show_help_page.
enum HELP_MODE : int32_t { HELP_FOR_WIDGET = 1, HELP_FOR_PAGE = 2, HELP_INDEX = 3, HELP_FOR_BROWSER = 5 };

// Opens the help of a screen (id, tab, sub), of a named page, or of the browser page shown: in the help
// window, or in the web browser when asked or when "help_dialog_mode" is 1. Nothing while the window is open.
void show_help_page(WM_SCREEN_OBJECT* object, int32_t mode, int32_t id, int32_t tab, int32_t sub,
                    const char* page_name, bool external);
bool help_window_open();
// True while a dialog, message box or pop-up menu is shown: F1 then belongs to it, not to the page.
bool help_blocked_by_window();
// F1 and the help menu on a page: the help of its browser page, else of its screen and tab.
class WM_PAGE_BASE;
void show_help_for_page(WM_PAGE_BASE* page, int32_t id, int32_t tab);
// F1 or the help menu's request: opens the help of the main area's page unless a window has the key.
// True when the key or the request was served.
bool serve_help_key();
// A help button or F1 of a dialog or message box: the help page of its help id (the table's dialog or
// message ids). Without a help engine an error box says that the help window cannot be set up.
void open_help_for(WM_SCREEN_OBJECT* object, int32_t help_id);
// F1 on a page: its page's help, as the page's own F1 does.
void open_help_for_page(WM_PAGE_BASE* page, int32_t page_id, int32_t tab);
// Gives the frame its hooks to the help (framework/help_hooks.h).
void install_help_hooks();
// The help menu's "Help Index".
void show_help_index();
// A help page by its name ("backup_options": the template "backup_options.tpl"), for the current screen.
void show_named_help(const char* name);
// The help menu's "Manual" and the start screen's manual button: the manual's table of contents ("toc.html"),
// in the help window or, when "help_dialog_mode" is 1, in the web browser.
void show_manual();

// The help window (1,010 wide; the screen's height less 20 above 700, else 700; centred).
class HELP_DIALOG;
HELP_DIALOG* open_help_dialog(const std::string& page_name, int32_t id, int32_t tab, int32_t sub);
void help_dialog_rectangle(int32_t screen_width, int32_t screen_height, int32_t& x, int32_t& y, int32_t& width,
                           int32_t& height);
