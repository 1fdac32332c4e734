// The help engine, the help window and F1.
#include "browser/help_engine.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <system_error>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/help_download.h"
#include "browser/help_ids.h"
#include "database/database.h"
#include "framework/app_settings.h"
#include "framework/help_hooks.h"
#include "framework/dialog_base.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "wm_system.h"
#include "mytools/log_file.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_screen_object.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/text_encoding.h"
#include "zirk/input_keys.h"
#include "zirk/zirk_string.h"

namespace fs = std::filesystem;

namespace {

// The one engine every help function below works through. It is null before make_help_engine and
// after delete_help_engine, so each entry point asks help_engine() and tests the result before
// using it.
std::unique_ptr<HELP_ENGINE> engine;
// Kept by HELP_DIALOG's constructor and destructor. While it is true, show_help and show_manual
// open no second help window.
bool window_open = false;

// Files on disk are UTF-8, while the text is handled in code page 1252 until write_page converts
// it back. A file that cannot be opened gives an empty text, the same as an empty file, and
// callers use that to fall back to something else.
std::string read_whole_as_cp1252(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return utf8_to_cp1252(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// The error_code overload keeps a bad path from throwing. It then counts as not there, and so does
// a directory of that name.
bool exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Takes the first occurrence of a part out of a text.
void remove_first(std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
}

// A name that came from a link becomes a file name of the help folder: a plain name only.
bool plain_file_name(const std::string& name) {
    // Links to help pages carry "../help/", which this test refuses, so callers strip the known
    // prefixes first and test what remains. An empty name is refused too.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// write_page saves this text as the missing template itself, so it becomes the page's content on
// this and later builds until the template file is replaced.
std::string placeholder_for_id(const std::string& template_name) {
    return "<span class=\"hhl\">Headline</span><br>\n<span class=\"hcl\">Content... File name = " + template_name +
           "</span>\n";
}

std::string placeholder_for_name(const std::string& template_name) {
    return "<span class=\"hhl\">Not found</span><br>\n<span class=\"hcl\">Sorry, there's no help page available for "
           "this browser page.<br>Page name = " +
           template_name + "</span>\n";
}

}  // namespace

// The folders are made at once because placeholders and downloads are written into them. Errors go
// into the error code and are not reported here; a folder that could not be made shows later as
// files that cannot be written.
HELP_ENGINE::HELP_ENGINE(const std::string& folder, const std::string& shipped_templates)
    : help_folder(folder),
      templates_folder(folder + "/templates"),
      images_folder(folder + "/images"),
      shipped_templates_folder(shipped_templates) {
    std::error_code error;
    fs::create_directories(templates_folder, error);
    fs::create_directories(images_folder, error);
    std::string text = read_whole_as_cp1252(folder + "/../misc/conversions.txt");
    // The help folder's neighbour "misc" comes first. The shipped set is asked only when that file
    // is missing or empty, and its path climbs two levels because it starts from a
    // "help/templates" folder.
    if (text.empty() && !shipped_templates.empty()) text = read_whole_as_cp1252(shipped_templates + "/../../misc/conversions.txt");
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line without a newline runs to the end of the text; the next start then lies past
        // the end, which stops the loop.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t tab = line.find('\t');
        // Each line is a pair, "from", a tab, "to". A line without a tab, or with one side blank
        // after trimming, adds no pair.
        if (tab == std::string::npos) continue;
        // Trimming also takes off the carriage return that a file with Windows line ends leaves on
        // the second part, since the file is read in binary.
        auto trim = [](std::string s) {
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(0, 1);
            return s;
        };
        const std::string from = trim(line.substr(0, tab)), to = trim(line.substr(tab + 1));
        if (!from.empty() && !to.empty()) conversions.emplace_back(from, to);
    }
}

// The help folder's own template wins over the shipped one of the same name. When neither exists
// the answer is the own path, so a placeholder written there never lands in the shipped folder.
std::string HELP_ENGINE::template_path(const std::string& name) const {
    const std::string own = templates_folder + "/" + name;
    if (exists(own) || shipped_templates_folder.empty()) return own;
    const std::string shipped = shipped_templates_folder + "/" + name;
    return exists(shipped) ? shipped : own;
}

// Builds one page in a fixed order: fetch the templates, settle the content, fill the bottom line,
// then fill the frame around both. The result is the name of the page in the help folder, which
// can differ from the given one. An empty placeholder means a missing template is not created.
std::string HELP_ENGINE::write_page(const std::string& given_template, const std::string& given_page,
                                    const std::string& title, const std::string& placeholder,
                                    const std::string& given_toc, bool manual) {
    const std::string frame_name = manual ? "manual_page" : "help_page";
    // The template may first come fresh from the online manual, under the name a conversion gives it; the page
    // is then named after that template.
    std::string content_template = given_template;
    // The name is passed by reference and may come back converted. From here on content_template
    // names the template, and given_template serves only to see whether it changed.
    std::string source =
        fetch_help_page(content_template, templates_folder, images_folder, conversions, help_download_settings());
    std::string page = given_page;
    if (content_template != given_template) {
        page = content_template;
        // For example, a conversion to "help_new.tpl" makes the page "help_new.html". Callers must
        // therefore use the returned name and not the one they passed in.
        if (page.size() >= 4 && page.compare(page.size() - 4, 4, ".tpl") == 0) page.replace(page.size() - 4, 4, ".html");
    }
    // The table of contents is fetched the same way; its source line is the page's.
    std::string toc_template = given_toc;
    if (!toc_template.empty())
        source = fetch_help_page(toc_template, templates_folder, images_folder, conversions, help_download_settings());
    // Looked up only after the fetch, so that a template which has just arrived in the own folder
    // is the one chosen.
    const std::string content_path = template_path(content_template);
    if (!exists(content_path) && !placeholder.empty()) {
        std::ofstream out(content_path, std::ios::binary);
        out << cp1252_to_utf8(placeholder);
    }
    // This text stays as the content when there is no template and no placeholder, as for the
    // "helpx_" pages, or when the placeholder could not be written.
    std::string content = std::string(manual ? "MANUAL" : "HELP") + " FILE TEMPLATE NOT FOUND: " + content_template;
    // Tested a second time because the placeholder may just have created the file.
    if (exists(content_path)) {
        std::vector<std::pair<std::string, std::string>> values;
        // The table of contents goes in as a value of the content template, so it shows only where
        // that template has a TOC field.
        if (!toc_template.empty()) values.emplace_back("TOC", read_whole_as_cp1252(template_path(toc_template)));
        content = fill_template_text(read_whole_as_cp1252(content_path), values);
    }
    std::string frame = read_whole_as_cp1252(template_path(frame_name + ".tpl"));
    // A minimal frame keeps title and content visible when the frame template is missing or empty.
    if (frame.empty()) frame = "<html><head><title>[%TITLE]</title></head><body>[%CONTENT]</body></html>";
    // The bottom line is a template of its own with its own fields, so it is filled first and then
    // enters the frame as finished text.
    const std::string bottom =
        fill_template_text(read_whole_as_cp1252(template_path(frame_name + "_bottom_line.tpl")),
                           {{"VERSION", make_report_title().c_str()}, {"SOURCE", source}, {"FILENAME", page}});
    // The manual's link goes to the online manual while the help is kept current from it.
    const HELP_DOWNLOAD_SETTINGS online = help_download_settings();
    const std::string manual_address =
        online.online_mode != 0 && !online.base_address.empty() ? online.base_address : "toc.html";
    const std::string text = fill_template_text(
        frame, {{"APPLICATION_MANUAL_URL", manual_address},
                {"APPLICATION_HOMEPAGE_URL", ""},
                {"APPLICATION_FAQ_URL", ""},
                {"APPLICATION_SUPPORT_URL", ""},
                {"CONTENT", content},
                {"TITLE", title},
                {"PAGE_FOOTER", read_whole_as_cp1252(template_path(frame_name + "_footer.tpl"))},
                {"PAGE_BOTTOM_LINE", bottom}});
    std::ofstream out(help_folder + "/" + page, std::ios::binary | std::ios::trunc);
    // A page that cannot be opened for writing still returns its name but is not counted in
    // pages_written, so a name alone does not prove that a new file was written.
    if (!out) return page;
    out << cp1252_to_utf8(text);
    ++pages_written;
    return page;
}

// The id decides the page: above 0 a screen's page, 0 the index, below 0 whatever given_name
// converts to. given_name is not read for an id of 0 or more. An empty result means that there is
// no page to show.
std::string HELP_ENGINE::build_help_id_page(int32_t id, int32_t tab, const std::string& given_name) {
    std::string name = id >= 0 ? std::string() : given_name;
    if (!name.empty()) {
        // Each part is removed once, in this order. "../help/help_12.html" loses "../help/", then
        // "help_", then ".html" and leaves "12" for the conversion.
        for (const char* part : {"go('", "index.php?page=", "../help/", "help_", ".html"}) remove_first(name, part);
        int32_t screen = -1, tab_id = -1;
        convert_help_name(name, screen, tab_id);
        id = screen;
        tab = tab_id;
    }
    // The name matched no screen. Nothing is built here; the result is the page's name with its
    // prefix and ending put back, for a file that may already stand in the help folder.
    if (id < 0) {
        if (!plain_file_name(name)) return "";
        return "help_" + name + ".html";
    }
    if (id > 0) {
        // The conversion is used the other way round here: it starts from the numbers and fills in
        // the name. An id without a name uses its number, so 12 gives "help_12.tpl" and
        // "help_12.html".
        std::string help_name;
        int32_t screen = id, tab_id = tab;
        convert_help_name(help_name, screen, tab_id);
        if (help_name.empty()) help_name = std::to_string(id);
        std::string shown = help_name;
        // Dots in the name become slashes in the title only; the file names keep the dots.
        std::replace(shown.begin(), shown.end(), '.', '/');
        // A page known only by its number gets empty brackets in its title.
        return write_page("help_" + help_name + ".tpl", "help_" + help_name + ".html",
                          "Fenwold Baseball In-game Help Page (" + (std::to_string(id) == help_name ? "" : shown) + ")",
                          placeholder_for_id("help_" + help_name + ".tpl"), "");
    }
    std::string toc;
    // The tab picks the table of contents of the index: 0 gives "toc.tpl", 12 gives
    // "toc_00012.tpl", and a negative tab gives none. Whichever it is, the page is written to
    // "help_index.html" and replaces the one before.
    if (tab == 0) {
        toc = "toc.tpl";
    } else if (tab > 0) {
        std::string digits = std::to_string(tab);
        if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
        toc = "toc_" + digits + ".tpl";
    }
    return write_page("help_index.tpl", "help_index.html", "Fenwold Baseball In-game Help Index",
                      placeholder_for_id("help_index.tpl"), toc);
}

std::string HELP_ENGINE::build_help_page(const std::string& given_name) {
    std::string name = given_name;
    // "helpb_" does not contain "help_", so a name such as "helpb_teams" keeps its prefix, and the
    // template is called "helpb_teams.tpl".
    for (const char* part : {"go('", "../help/", "help_", ".html"}) remove_first(name, part);
    // Pages that differ only in what surrounds the family name share one template.
    // "helpb_league_players_by_letter_a" becomes "helpb_league_players_by_letter".
    for (const char* family : {"league_players_batting_reg_by_letter", "league_players_pitching_reg_by_letter",
                               "league_players_by_letter"})
        if (name.find(family) != std::string::npos) {
            name = std::string("helpb_") + family;
            break;
        }
    if (!plain_file_name(name)) return "";
    return write_page(name + ".tpl", name + ".html", "Fenwold Baseball In-game Help Page ()",
                      placeholder_for_name(name + ".tpl"), "");
}

std::string HELP_ENGINE::build_helpx_page(const std::string& given_name) {
    std::string name = given_name;
    if (name.empty()) return "";
    // The prefix is taken off and put back below, so the name works with or without it.
    for (const char* part : {"go('", "helpx_", "../help/", ".html"}) remove_first(name, part);
    if (!plain_file_name(name)) return "";
    // No placeholder is passed, so a missing template is not created and the page says that the
    // template was not found.
    return write_page("helpx_" + name + ".tpl", "helpx_" + name + ".html", "Fenwold Baseball In-game Help - " + name,
                      "", "");
}

std::string HELP_ENGINE::build_manual_page(const std::string& given_name) {
    std::string name = given_name;
    if (name.empty()) return "";
    // A link may carry the online manual's address in front of the page name; with it gone, online
    // and local links lead to the same template.
    const std::string manual = help_download_settings().base_address;
    remove_first(name, "go('");
    if (!manual.empty()) remove_first(name, manual);
    for (const char* part : {"index.php?page=", "../help/", "pages/", ".html"}) remove_first(name, part);
    if (name == "wexo-9") name = "toc";
    // Subfolders other than the prefixes removed above are not supported: a name that still holds
    // a slash gives no page.
    if (!plain_file_name(name)) return "";
    const std::string placeholder =
        "<span class=\"hhl\">Not found</span><br>\n<span class=\"hcl\">Sorry, there's no manual page available for "
        "this browser page.<br>Page name = " +
        name + ".tpl</span>\n";
    // The last argument selects the "manual_page" frame and its pieces in place of the "help_page"
    // ones.
    return write_page(name + ".tpl", name + ".html", "Fenwold Baseball Manual (" + name + ")", placeholder, "", true);
}

HELP_ENGINE* help_engine() { return engine.get(); }

namespace {

// The help pages a followed link asks for.
bool build_from_link(const std::string& text, std::string& folder, std::string& name) {
    HELP_ENGINE* help = help_engine();
    if (help == nullptr) return false;
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Collects up to four numbers from the link; those not found stay -1. A run of digits counts
    // only when something follows it, so "toc_00012.html" gives 12.
    int32_t n[4] = {-1, -1, -1, -1};
    for (size_t i = 0, k = 0; i < lower.size() && k < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(lower[i]))) continue;
        size_t j = i;
        while (j < lower.size() && std::isdigit(static_cast<unsigned char>(lower[j]))) ++j;
        if (j < lower.size()) n[k++] = std::atoi(lower.c_str() + i);
        i = j;
    }
    // The order of these tests matters. "help_index.html" also contains "help_", and any of these
    // names may follow "../help/", so the special names come first and the bare folder, which
    // means a manual page, comes after them.
    if (lower.find("help_index.html") != std::string::npos || lower.find("toc.html") != std::string::npos)
        name = help->build_help_id_page(0, 0, lower);
    else if (lower.find("toc_") != std::string::npos)
        name = help->build_help_id_page(0, n[0], lower);
    else if (lower.find("help_") != std::string::npos)
        name = help->build_help_id_page(-1, -1, lower);
    else if (lower.find("helpb_") != std::string::npos)
        name = help->build_help_page(lower);
    else if (lower.find("helpx_") != std::string::npos)
        name = help->build_helpx_page(lower);
    else if (lower.find("../help/") != std::string::npos)
        name = help->build_manual_page(lower);
    else if (const std::string manual = help_download_settings().base_address;
             !manual.empty() && lower.find(manual) != std::string::npos)
        name = help->build_manual_page(lower);
    else
        return false;
    // The folder is set even when the name is empty; the result tells whether the pair can be
    // used.
    folder = help->help_folder;
    return !name.empty();
}

}  // namespace

void make_help_engine(const std::string& folder, const std::string& shipped_templates) {
    // The engine is in place before the builder is installed, so the first link followed finds it.
    // Calling this again replaces the engine, and pointers taken from help_engine() earlier are
    // then no longer valid.
    engine = std::make_unique<HELP_ENGINE>(folder, shipped_templates);
    install_help_link_builder(build_from_link);
}

void delete_help_engine() {
    engine.reset();
    install_help_link_builder(nullptr);
}

// One file stands for each whole set: "help_index.html" for the help pages and "toc.html" for the
// manual. Removing one of them has its set rebuilt at the next call; while both exist nothing is
// written.
void check_help_files() {
    HELP_ENGINE* help = help_engine();
    if (help == nullptr) return;
    // The rebuild at start fetches nothing: online mode is off until it is done.
    struct OFFLINE_WHILE_REBUILDING {
        int32_t kept = current_app_settings().online_mode;
        OFFLINE_WHILE_REBUILDING() { current_app_settings().online_mode = 0; }
        ~OFFLINE_WHILE_REBUILDING() { current_app_settings().online_mode = kept; }
    } offline;
    if (exists(help->help_folder + "/help_index.html")) {
        add_to_log_file("check_help_files", "ok, help_index.html found in help_path", false);
    } else {
        add_to_log_file("check_help_files", "help_index.html not found in help_path, rebuilding all help files", false);
        // The tab of -1 builds the index without a table of contents.
        help->build_help_id_page(0, -1, "");
        for (const HELP_ID_NODE& node : help_id_table()) {
            if (node.children.empty()) {
                help->build_help_id_page(node.id, -1, "");
                continue;
            }
            // A node with children is built once per child, with the child's id as the tab, and
            // not on its own.
            for (const HELP_ID_NODE& child : node.children) help->build_help_id_page(node.id, child.id, "");
        }
    }
    if (exists(help->help_folder + "/toc.html")) {
        add_to_log_file("check_help_files", "ok, toc.html found in help_path", false);
        return;
    }
    add_to_log_file("check_help_files", "toc.html not found in help_path, rebuilding all manual files", false);
    // Every content template, the help folder's own and the shipped ones, in byte order; the frames and
    // their pieces are no pages, and the help set's own pages ("help..." templates) keep their help frame.
    std::set<std::string> names;
    for (const std::string& folder : {help->templates_folder, help->shipped_templates_folder}) {
        std::error_code error;
        if (folder.empty()) continue;
        // With the error code, a folder that cannot be opened gives an empty walk and not an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string file = entry.path().filename().string();
            // The size test comes before the comparison, which would otherwise start before the
            // beginning of a short name, and it also leaves out a file called just ".tpl".
            if (entry.is_regular_file(error) && file.size() > 4 && file.compare(file.size() - 4, 4, ".tpl") == 0 &&
                file.rfind("help", 0) != 0)
                names.insert(file.substr(0, file.size() - 4));
        }
    }
    for (const char* frame :
         {"manual_page", "manual_page_footer", "manual_page_bottom_line", "page_footer", "page_bottom_line"})
        names.erase(frame);
    for (const std::string& name : names) help->build_manual_page(name + ".html");
}

// Turns the file name of a browser page into the name of its help template, so that all pages of
// one kind share one help page. "team_12_34_stats.html" loses its digits, the three underscores
// left shrink to one, and the result is "helpb_team_stats".
std::string browser_help_name(const std::string& file_name, bool in_history_folder) {
    std::string name;
    for (char c : file_name)
        if (!std::isdigit(static_cast<unsigned char>(c))) name += c;
    for (size_t at; (at = name.find("__")) != std::string::npos;) name.erase(at, 1);
    for (size_t at; (at = name.find(".html")) != std::string::npos;) name.erase(at, 5);
    name = "helpb_" + name;
    // The history folder has an index page of its own under the same file name, so the folder must
    // tell the two apart.
    if (name == "helpb_index" && in_history_folder) name = "helpb_history_index";
    return name;
}

bool is_history_folder(const std::string& folder) {
    // Without an open database, or without a history path in it, no folder counts as the history
    // folder.
    const FOLDER* history =
        gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_HISTORY) : nullptr;
    if (history == nullptr || history->get_path() == nullptr || folder.empty()) return false;
    FOLDER shown;
    return shown.set_absolute_path(folder.c_str()) && shown.equals(*history);
}

bool help_window_open() { return window_open; }

// Only visible dialogs and floating menus count; hidden ones may stay in the list without blocking
// the help key.
bool help_blocked_by_window() {
    for (WM_SCREEN_OBJECT* object : wm_top_level_list)
        if (object != nullptr && object->visible != 0 &&
            (dynamic_cast<WM_DIALOG*>(object) != nullptr || dynamic_cast<WM_FLOATING_MENU*>(object) != nullptr))
            return true;
    return false;
}

// On a screen of 1920 by 1080 this gives a window of 1010 by 1060 at 455, 10. On a screen 700
// pixels high or less the height is 700.
void help_dialog_rectangle(int32_t screen_width, int32_t screen_height, int32_t& x, int32_t& y, int32_t& width,
                           int32_t& height) {
    width = 1010;
    height = screen_height > 700 ? screen_height - 20 : 700;
    x = (screen_width - width) / 2;
    y = (screen_height - height) / 2;
}

class HELP_DIALOG : public DIALOG_BASE {
public:
    // The engine must exist, since its folder is read without a test; open_help_dialog and
    // show_manual make sure of it. page_name is a file already built in the help folder.
    HELP_DIALOG(int32_t x_, int32_t y_, int32_t w, int32_t h, const std::string& page_name)
        : DIALOG_BASE(skin_holder(), x_, y_, w, h, "Fenwold Baseball In-game Help", -4, 0, BUTTON_POSITIVE,
                      &HELP_DIALOG::handle_callback) {
        HELP_ENGINE* help = help_engine();
        WM_MANAGER* area = get_content_area();
        // The content area's size is preferred to the window's, and the lower bound of 10 keeps
        // the frame's size positive.
        const int32_t cw = area != nullptr ? area->get_width() : w;
        const int32_t ch = area != nullptr ? area->get_height() : h;
        auto* frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(cw - 1, 10), std::max(ch - 1, 10), nullptr, nullptr,
                                      0, -1, 0, nullptr, &HELP_DIALOG::handle_callback, 0);
        add_child(frame, true);
        panel = new BROWSER_PANEL(help->help_folder, frame->get_centre_width(), frame->get_centre_height(), frame,
                                  BROWSER_PANEL_HELP, page_name);
        frame->add_child(panel, true);
        window_open = true;
    }
    ~HELP_DIALOG() override { window_open = false; }

    int32_t monitor() override {
        // F1 inside the help window is used up here, so that it does not stay behind as a request
        // for more help. That round skips the base class's own handling.
        if (input_state.last_key == VK_F1) {
            input_state.last_key = -1;
            return 0;
        }
        return DIALOG_BASE::monitor();
    }

    static int32_t handle_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) { return code == -4 ? 4 : 0; }

    BROWSER_PANEL* panel = nullptr;
};

// Builds the page first and opens nothing when no page came of it. The dialog returned is not yet
// attached or shown: the caller must add it to an owner or delete it.
HELP_DIALOG* open_help_dialog(const std::string& page_name, int32_t id, int32_t tab, int32_t sub) {
    HELP_ENGINE* help = help_engine();
    if (help == nullptr) return nullptr;
    const std::string page = page_name.empty() ? help->build_help_id_page(id, tab, std::to_string(sub))
                                               : help->build_help_page(page_name);
    if (page.empty()) return nullptr;
    int32_t x = 0, y = 0, w = 0, h = 0;
    help_dialog_rectangle(wm_target().get_width(), wm_target().get_height(), x, y, w, h);
    return new HELP_DIALOG(x, y, w, h, page);
}

namespace {

// The common path of the help calls. It settles on a name or an id, then shows the page in the
// system's browser or in the help window. A name, once found, wins over the id.
void show_help(WM_SCREEN_OBJECT* object, WM_PAGE_BASE* page_owner, int32_t mode, int32_t id, int32_t tab, int32_t sub,
               const char* page_name, bool external) {
    HELP_ENGINE* help = help_engine();
    if (help == nullptr) return;
    // Negative tabs become 0 here, so an index opened this way comes with the main table of
    // contents.
    tab = std::max(tab, 0);
    sub = std::max(sub, 0);
    std::string name;
    if (page_name != nullptr && page_name[0] != '\0') {
        name = page_name;
        id = tab = sub = 0;
    } else if (mode == HELP_FOR_WIDGET || mode == HELP_FOR_PAGE || mode == HELP_FOR_BROWSER) {
        BROWSER_PANEL* panel = current_browser_panel();
        // When a browser page is showing with no dialog or menu over it, help is about that page
        // and the id is passed over. Otherwise the name stays empty and the id decides.
        if (!help_blocked_by_window() && panel != nullptr && panel->browser != nullptr &&
            !panel->file_name.empty())
            name = browser_help_name(panel->file_name, is_history_folder(panel->browser->folder));
    } else {
        id = 0;
    }
    if (external || current_app_settings().help_dialog_mode == 1) {
        const std::string page = name.empty() ? help->build_help_id_page(id, tab, std::to_string(sub))
                                              : help->build_help_page(name);
        if (!page.empty()) open_in_browser(ZIRK_STRING(("file://" + help->help_folder + "/" + page).c_str()));
        return;
    }
    // Tested only after the external case, so help can still open in the system's browser while
    // the help window is up.
    if (window_open) return;
    HELP_DIALOG* dialog = open_help_dialog(name, id, tab, sub);
    if (dialog == nullptr) return;
    // A page is preferred as owner to the object. With neither, the dialog is deleted, and its
    // destructor clears window_open again.
    if (page_owner != nullptr) {
        page_owner->add_top_level_object(dialog, false);
    } else if (object != nullptr) {
        object->add_top_level_object(dialog, false);
    } else {
        delete dialog;
        return;
    }
    dialog->show();
}

}  // namespace

void show_help_page(WM_SCREEN_OBJECT* object, int32_t mode, int32_t id, int32_t tab, int32_t sub,
                    const char* page_name, bool external) {
    show_help(object, nullptr, mode, id, tab, sub, page_name, external);
}

void show_help_for_page(WM_PAGE_BASE* page, int32_t id, int32_t tab) {
    show_help(nullptr, page, HELP_FOR_PAGE, id, tab, 0, nullptr, false);
}

// True means the key press was used up, even when the current page is no PAGE_BASE and nothing
// opens.
bool serve_help_key() {
    // without the help the pages' own F1 answers
    if (help_engine() == nullptr) return false;
    PAGE_REQUESTS& requests = page_requests();
    // The request can come from the key or from the flag. While a window blocks help, both are
    // left as they are.
    if ((input_state.last_key != VK_F1 && !requests.help) || help_blocked_by_window()) return false;
    // Both are cleared before the help opens, so that one press is not served twice.
    input_state.last_key = -1;
    requests.help = false;
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    // A page that names its own help goes by that name; the others go by page id and tab.
    if (page != nullptr && page->help_page_name() != nullptr) {
        show_named_help(page->help_page_name());
    } else if (page != nullptr) {
        show_help_for_page(page, page->page_id, page->help_tab());
    }
    return true;
}

namespace {

int32_t close_help_box(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 4; }

// Without its engine (its folder could not be made at start) the help window cannot be set up: an error box
// over the screen says so, and the program's log keeps it.
void report_missing_help() {
    static constexpr const char* text = "HELP_DIALOG::HELP_DIALOG - unable to setup";
    add_to_log_file("error_msgbox", text, true);
    auto* box = new MESSAGE_BOX(skin_holder(), "Error", text, -4, 0, BUTTON_ACKNOWLEDGE, close_help_box);
    WM_SCREEN_AREA* area = wm_system_exists() ? wm_area(wm_system().current_area_index) : nullptr;
    // Falls back to the main area when the window system or its current area is not there.
    if (area == nullptr) area = wm_area(WM_AREA_MAIN);
    if (area != nullptr) area->add_top_level_object(box, false);
    box->show();
}

}  // namespace

void open_help_for(WM_SCREEN_OBJECT* object, int32_t help_id) {
    if (help_engine() == nullptr) {
        report_missing_help();
        return;
    }
    WM_SCREEN_AREA* area = wm_system_exists() ? wm_area(wm_system().current_area_index) : nullptr;
    // The current area stands in as owner when the caller has no object, as show_help needs one to
    // attach the window to.
    show_help(object != nullptr ? object : area, nullptr, HELP_FOR_WIDGET, help_id, 0, 0, nullptr, false);
}

void open_help_for_page(WM_PAGE_BASE* page, int32_t page_id, int32_t tab) {
    if (help_engine() == nullptr) {
        report_missing_help();
        return;
    }
    show_help_for_page(page, page_id, tab);
}

// The index mode makes show_help set the id to 0 without looking at the browser page on screen.
void show_help_index() {
    WM_SCREEN_AREA* area = wm_system_exists() ? wm_area(wm_system().current_area_index) : nullptr;
    show_help(area, nullptr, HELP_INDEX, 0, 0, 0, nullptr, false);
}

void show_named_help(const char* name) {
    if (help_engine() == nullptr) {
        report_missing_help();
        return;
    }
    WM_SCREEN_AREA* area = wm_system_exists() ? wm_area(wm_system().current_area_index) : nullptr;
    show_help(area, nullptr, HELP_FOR_WIDGET, 0, 0, 0, name, false);
}

void show_manual() {
    HELP_ENGINE* help = help_engine();
    if (help == nullptr) {
        report_missing_help();
        return;
    }
    // The page is built before the window test, so it is written anew even when a help window is
    // already open.
    const std::string page = help->build_manual_page("toc");
    if (page.empty()) return;
    if (current_app_settings().help_dialog_mode == 1) {
        open_in_browser(ZIRK_STRING(("file://" + help->help_folder + "/" + page).c_str()));
        return;
    }
    if (window_open) return;
    WM_SCREEN_AREA* area = wm_system_exists() ? wm_area(wm_system().current_area_index) : nullptr;
    // The area is tested before the dialog is created, so there is never a dialog without an owner
    // to clean up.
    if (area == nullptr) return;
    int32_t x = 0, y = 0, w = 0, h = 0;
    help_dialog_rectangle(wm_target().get_width(), wm_target().get_height(), x, y, w, h);
    auto* dialog = new HELP_DIALOG(x, y, w, h, page);
    area->add_top_level_object(dialog, false);
    dialog->show();
}

// Connects the framework to this help. The hooks may be called with no engine present: some then
// do nothing, others put up the error box through report_missing_help.
void install_help_hooks() {
    HELP_HOOKS& hooks = help_hooks();
    hooks.serve_key = serve_help_key;
    hooks.open_for = [](WM_SCREEN_OBJECT* object, int32_t id) {
        if (help_engine() != nullptr) show_help_page(object, HELP_FOR_WIDGET, id, 0, 0, nullptr, false);
    };
    hooks.open_index = show_help_index;
    hooks.open_named = show_named_help;
    // The final true sends the page to the system's browser whatever the dialog setting says.
    hooks.open_named_outside = [](const char* name) {
        if (help_engine() != nullptr) show_help_page(nullptr, HELP_FOR_WIDGET, 0, 0, 0, name, true);
    };
    hooks.open_manual = show_manual;
    hooks.available = [] { return help_engine() != nullptr; };
    hooks.start = [] {
        // A run whose customisable data is the program's own data folder (a source tree or an installation)
        // writes its help pages, and the placeholders of missing templates, into the user's data folder and
        // reads the shipped templates where they are.
        const FOLDER custom("$MYCUSTDATA");
        // The macros are tested before the folders built from them are compared.
        if (is_folder_macro_defined("$MYAPPDATA") && is_folder_macro_defined("$MYUSERDATA") &&
            custom.equals(FOLDER("$MYAPPDATA"))) {
            make_help_engine(FOLDER("$MYUSERDATA/help", true).get_os_path(),
                             FOLDER("$MYCUSTDATA/help/templates").get_os_path());
        } else {
            make_help_engine(FOLDER("$MYCUSTDATA/help", true).get_os_path());
        }
        set_page_template_folder(FOLDER("$MYCUSTDATA/templates", true).get_os_path());
        // Comes last because it needs the engine made above and builds pages with it.
        check_help_files();
    };
    hooks.start_history = [] {
        BROWSER_HISTORY& history = browser_history(BROWSER_PANEL_PLAIN);
        history = BROWSER_HISTORY{};
        // Space is reserved after the reset, as the assignment replaces the entries and with them
        // any space reserved earlier.
        history.entries.reserve(10);
        return true;
    };
    hooks.stop = [] { delete_help_engine(); };
    hooks.clear_histories = [] {
        for (int32_t kind : {BROWSER_PANEL_PLAIN, BROWSER_PANEL_HELP, BROWSER_PANEL_GAME, BROWSER_PANEL_RECAP})
            browser_history(kind) = BROWSER_HISTORY{};
    };
    hooks.clear_cache = [] { clear_style_sheets(); };
}
