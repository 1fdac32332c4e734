// Add-Ons Central.
#include "dialogs/addons_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

#include "browser/help_engine.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "framework/app_settings.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/hyper_text.h"
#include "framework/text_box.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "online/http_client.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"
#include "zirk/tar_file.h"
#include "zirk/zirk_string.h"

namespace {

constexpr int32_t ADDONS_DIALOG_WIDTH = 800;
constexpr int32_t ADDONS_DIALOG_HEIGHT = 560;
constexpr const char* LOG_NAME = "ADDONS";
// How often a package download tells its progress and looks for a cancel.
constexpr int32_t ADDON_PROGRESS_INTERVAL_MS = 250;
constexpr const char* WARNING_TEXT =
    "Add-ons are not officially supported by the makers of Fenwold Baseball. Use at your own risk. All copyrights "
    "belong to their respective owners. Web links on this page could potentially lead to sites outside of our "
    "control. We bear no responsibility for the content of these web sites.";

ADDONS_DIALOG* shown_addons_dialog = nullptr;

bool strcasecmp_equal(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

bool is_web_link(const std::string& address) {
    return strncasecmp(address.c_str(), "http://", 7) == 0 || strncasecmp(address.c_str(), "https://", 8) == 0;
}

std::string without_leading_slash(const std::string& text) {
    return !text.empty() && text[0] == '/' ? text.substr(1) : text;
}

void log_failure(const std::string& text) { add_to_log_file(LOG_NAME, text.c_str(), false); }

// The install targets an add-on may name (ignoring case; no name at all is the customisable data), how the
// selected add-on shows its target and how the install's message names the folder.
struct ADDON_TARGET {
    const char* names[2];
    const char* shown;
    const char* message;
};
constexpr ADDON_TARGET ADDON_TARGETS[] = {
    {{"$userdata", nullptr}, "User data folder", "user data"},
    {{"$custdata", ""}, "Customizable data folder", "customizable data"},
    {{"$basedata", nullptr}, "Program data folder", "program data"},
    {{"$leaguedata", nullptr}, "League database folder", "league database"},
    {{"$leagueimage", "$leagueimages"}, "League images folder", "league images"},
};

const ADDON_TARGET* find_addon_target(const std::string& target) {
    for (const ADDON_TARGET& known : ADDON_TARGETS)
        for (const char* name : known.names)
            if (name != nullptr && strcasecmp_equal(target, name)) return &known;
    return nullptr;
}

int32_t http_timeout() { return current_app_settings().http_timeout_milliseconds; }

}  // namespace

ADDONS_DIALOG::ADDONS_DIALOG() : DIALOG_BASE(ADDONS_DIALOG_WIDTH, ADDONS_DIALOG_HEIGHT, "") {
    shown_addons_dialog = this;
    if (gs_game_database == nullptr || content_area == nullptr) {
        error_msgbox("ADDONS_DIALOG::ADDONS_DIALOG - missing parameter, unable to setup");
        return;
    }
    const int32_t w = content_area->width;
    const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
    const int32_t y = content_area->height - h - 8;
    const int32_t sixth = w / 6;
    const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
    const auto button = [&](int32_t x1, int32_t x2, const char* text, int32_t code) {
        auto* made = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), handle_callback, x1, y, x2, y + h - 1, text,
                                   nullptr, code, WM_BUTTON_CLICK);
        add_child(made, true);
        return made;
    };
    button(0, sixth - 4, "Help", ID_HELP);
    button(2 * sixth, 4 * sixth - 4, "Reload Add-Ons List", ID_RELOAD);
    WM_BUTTON* close = button(5 * sixth, w - 1, "Close", ID_CLOSE);
    set_key_buttons(nullptr, close);
    FOLDER addons;
    if (!is_known_folder_path("$MYUSERDATA") || !addons.set_path("$MYUSERDATA", false, nullptr, true) ||
        !addons.enter_folder("addons", true)) {
        error_msgbox("ADDONS_DIALOG::download_file - could not open folder /addons");
        return;
    }
    downloads = addons;
    if (!downloads.enter_folder("downloads", true)) {
        error_msgbox("ADDONS_DIALOG::download_file - could not open folder /downloads");
        return;
    }
    list = std::make_unique<ADDONS_LIST>(addons);
    if (gs_game_database->loaded != 0) list->league_folder_name = gs_game_database->get_league_folder_name().c_str();
    list->load_local_list();
    ready = true;
    if (!create_objects()) error_msgbox("ADDONS_DIALOG::ADDONS_DIALOG - unable to setup");
}

ADDONS_DIALOG::~ADDONS_DIALOG() {
    if (list != nullptr && list->changed) list->save_local_list();
    if (shown_addons_dialog == this) shown_addons_dialog = nullptr;
}

bool ADDONS_DIALOG::create_objects() {
    if (content_area == nullptr || list == nullptr) return false;
    for (WM_SCREEN_OBJECT* old : {static_cast<WM_SCREEN_OBJECT*>(warning), static_cast<WM_SCREEN_OBJECT*>(server_grid),
                                  static_cast<WM_SCREEN_OBJECT*>(file_grid),
                                  static_cast<WM_SCREEN_OBJECT*>(selected_grid)})
        if (old != nullptr) remove_child(old, true, true);
    set_title("Add-Ons Central");
    const int32_t w = content_area->width;
    const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
    warning = new HYPER_TEXT(0, 0, w - 1, 40, "WHITE");
    warning->parse_tagged_text(WARNING_TEXT);
    // As high as its lines; the lists begin below it.
    warning->resize(w, std::max(warning->get_text_height(), 40));
    add_child(warning, true);
    const int32_t top = warning->height + 8;
    const int32_t bottom = content_area->height - 32;
    const int32_t half = w / 2 - 4;
    const int32_t server_bottom = top + (bottom - top) / 3;
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const WM_STYLE_SET& label = get_style_set("DIALOG_LABEL");
    const WM_STYLE_SET& button = get_style_set("DIALOG_BUTTON_NORMAL");
    const auto self = reinterpret_cast<intptr_t>(this);
    const int16_t three_one[2] = {3, 1};
    server_grid = new WM_GRID(0, top, half, server_bottom, h, 2, three_one, get_style_set("DIALOG_LIST_GRID"),
                              get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    server_grid->max_rows = -1;
    server_grid->set_cell(0, 0, new WM_SCRIPT(label, 0, 0, -1, -1, "Available Servers"));
    server_grid->add_style_button(1, 0, button, "Add Server", handle_callback, self, ID_ADD_SERVER, WM_BUTTON_CLICK);
    int32_t row = 1;
    for (size_t i = 0; i < list->servers.size(); ++i, ++row) {
        const ADDON_SERVER& server = list->servers[i];
        server_grid->set_cell(0, row, new WM_SCRIPT(item, 0, 0, -1, -1,
                                                    (server.unique_name + (server.offers_addons ? "" : "*")).c_str()));
        server_grid->add_style_button(1, row, button, "Remove Server", handle_callback, self,
                                      ID_REMOVE_SERVER + static_cast<int32_t>(i), WM_BUTTON_CLICK);
    }
    if (!list->servers.empty())
        server_grid->set_cell(0, row, new WM_SCRIPT(label, 0, 0, -1, -1, "* indicates no add-on found on the server."));
    add_child(server_grid, true);

    file_grid = new WM_GRID(0, server_bottom + 8, half, bottom, h, 2, three_one, get_style_set("DIALOG_LIST_GRID"),
                            get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    file_grid->max_rows = -1;
    file_grid->set_cell(0, 0, new WM_SCRIPT(label, 0, 0, -1, -1, "Available Add-Ons - click to see info"));
    for (size_t i = 0; i < list->files.size(); ++i) {
        const ADDON_FILE& file = list->files[i];
        const int32_t index = static_cast<int32_t>(i);
        file_grid->add_style_button(0, index + 1, index == selected ? highlighted : item, file.title.c_str(),
                                    handle_callback, self, ID_SELECT + index, WM_BUTTON_CLICK);
        const char* action = file.installed ? "Re-Install" : file.downloaded ? "Install" : "Download";
        file_grid->add_style_button(1, index + 1, button, action, handle_callback, self,
                                    (file.installed || file.downloaded ? ID_INSTALL : ID_DOWNLOAD) + index,
                                    WM_BUTTON_CLICK);
    }
    add_child(file_grid, true);

    const int16_t one_two[2] = {1, 2};
    selected_grid = new WM_GRID(half + 8, top, w - 1, bottom, h, 2, one_two, get_style_set("DIALOG_LIST_GRID"),
                                get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    if (selected >= 0 && selected < static_cast<int32_t>(list->files.size())) {
        const ADDON_FILE& file = list->files[static_cast<size_t>(selected)];
        const std::pair<const char*, std::string> rows[] = {{"Title", file.title},
                                                            {"File Name", file.name},
                                                            {"Server", file.host},
                                                            {"Target", addon_target_label(file.target)}};
        selected_grid->set_row_layout(1, nullptr);
        selected_grid->set_cell(0, 0, new WM_SCRIPT(label, 0, 0, -1, -1, "Selected Add-On"));
        selected_grid->set_row_layout(2, one_two);
        int32_t at = 1;
        for (const auto& [caption, value] : rows) {
            selected_grid->set_cell(0, at, new WM_SCRIPT(label, 0, 0, -1, -1, caption));
            selected_grid->set_cell(1, at++, new WM_SCRIPT(item, 0, 0, -1, -1, value.c_str()));
        }
        selected_grid->set_cell(0, at, new WM_SCRIPT(label, 0, 0, -1, -1, "Forum link"));
        if (!file.forum_link.empty())
            selected_grid->add_style_button(1, at, button, "Open forum outside of game", handle_callback, self,
                                            ID_FORUM + selected, WM_BUTTON_CLICK);
        else
            selected_grid->set_cell(1, at, new WM_SCRIPT(item, 0, 0, -1, -1, "(No link provided)"));
        ++at;
        selected_grid->set_cell(0, at, new WM_SCRIPT(label, 0, 0, -1, -1, "Load file"));
        selected_grid->add_style_button(1, at, button, "Alternatively download via browser", handle_callback, self,
                                        ID_BROWSER_DOWNLOAD + selected, WM_BUTTON_CLICK);
        ++at;
        selected_grid->add_empty_row(at++);
        // The description over the grid's width, down to its bottom.
        selected_grid->set_row_layout(1, nullptr);
        selected_grid->set_row_height(std::max(selected_grid->height - at * h - 4, h));
        auto* description = new HYPER_TEXT(0, 0, std::max(selected_grid->width - 24, 40), 10, "PANEL");
        description->parse_tagged_text(file.description.c_str());
        selected_grid->set_cell(0, at, description);
        selected_grid->set_row_height(h);
    } else {
        selected_grid->set_row_layout(1, nullptr);
        selected_grid->set_cell(0, 0, new WM_SCRIPT(label, 0, 0, -1, -1,
                                                    "Please select an add-on from the list on the left!"));
    }
    add_child(selected_grid, true);
    return true;
}

std::string ADDONS_DIALOG::address_of(const std::string& host, const std::string& path) {
    std::string address = host.find("//") != std::string::npos ? host : "http://" + host;
    if (address.empty() || address.back() != '/') address += "/";
    return address + without_leading_slash(path);
}

std::string ADDONS_DIALOG::browser_address(const ADDON_FILE& file) {
    std::string address = file.host + "/" + file.path + "/" + file.name;
    std::replace(address.begin(), address.end(), '\\', '/');
    const size_t scheme = address.find("://");
    const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    for (size_t at; (at = address.find("//", from)) != std::string::npos;) address.erase(at, 1);
    return web_address(address);
}

std::string ADDONS_DIALOG::web_address(const std::string& link) {
    // The desktop's opener takes a text without a scheme for a local file: a server's link is a web address.
    if (link.empty() || link.find("://") != std::string::npos) return link;
    return "http://" + link;
}

bool ADDONS_DIALOG::add_server_from_url(const std::string& url) {
    std::string text = url;
    for (size_t i = 0; i + 7 <= text.size(); ++i) {
        if (strncasecmp(text.c_str() + i, "http://", 7) == 0) {
            text.erase(i, 7);
            break;
        }
    }
    std::string scheme;
    if (strncasecmp(text.c_str(), "https://", 8) == 0) {
        scheme = text.substr(0, 8);
        text.erase(0, 8);
    }
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    return load_addons_list_from_server(scheme + text.substr(0, slash), text.substr(slash + 1));
}

bool ADDONS_DIALOG::load_addons_list_from_server(const std::string& host, const std::string& list_path) {
    if (list == nullptr) return false;
    if (host.empty() || list_path.empty()) {
        log_failure("ADDONS_DIALOG::load_addons_list_from_server - invalid server data");
        return false;
    }
    FOLDER& addons = list->folder;
    if (addons.file_exists("temp.xml") && !addons.delete_file("temp.xml")) {
        log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not delete old temp.xml");
        return false;
    }
    HTTP_PROGRESS http(http_timeout());
    const std::string address = address_of(host, list_path);
    std::string reply;
    if (!http.get_to_memory(address, reply)) {
        log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not load file " + address);
        return false;
    }
    if (!reply.empty()) {
        std::FILE* out = addons.open_file("temp.xml", "wb");
        if (out == nullptr) {
            log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not open local file temp.xml");
            return false;
        }
        const bool written = std::fwrite(reply.data(), 1, reply.size(), out) == reply.size();
        std::fclose(out);
        if (!written) {
            log_failure("ADDONS_DIALOG::load_addons_list_from_server - error writing data to temp.xml");
            return false;
        }
    }
    if (!addons.file_exists("temp.xml")) return true;
    list->changed = true;
    return list->parse_list("temp.xml");
}

bool ADDONS_DIALOG::load_server_list(ADDON_SERVER& server) {
    const std::string host = server.host;
    const std::string path = server.list_path;
    const bool loaded = !host.empty() && !path.empty() && load_addons_list_from_server(host, path);
    // The list may have grown: find the server again by its host and list path.
    for (ADDON_SERVER& listed : list->servers)
        if (listed.host == host && listed.list_path == path) listed.offers_addons = loaded;
    return loaded;
}

bool ADDONS_DIALOG::reload_all_lists() {
    if (list == nullptr) return true;
    ui_services().show_progress_dialog("Loading add-ons lists", "Please wait...",
                                       static_cast<int32_t>(list->servers.size()), false);
    for (ADDON_SERVER& server : list->servers) server.loaded = false;
    const uint32_t start = get_tick_count();
    for (bool any = true; any && get_tick_count() - start < RELOAD_LIMIT_MS;) {
        any = false;
        for (size_t i = 0; i < list->servers.size(); ++i) {
            if (list->servers[i].loaded) continue;
            list->servers[i].loaded = true;
            any = true;
            ui_services().step_progress_dialog();
            ui_services().set_progress_message(list->servers[i].unique_name.c_str());
            ADDON_SERVER copy = list->servers[i];
            load_server_list(copy);
        }
    }
    ui_services().close_progress_dialog();
    return true;
}

void ADDONS_DIALOG::keep_downloaded_files() {
    if (list == nullptr) return;
    list->files.erase(std::remove_if(list->files.begin(), list->files.end(),
                                     [&](const ADDON_FILE& file) {
                                         return !ADDONS_LIST::is_plain_file_name(file.name) ||
                                                !downloads.file_exists(file.name.c_str());
                                     }),
                      list->files.end());
}

bool ADDONS_DIALOG::download_file(ADDON_FILE& file) {
    if (file.host.empty()) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file host parameter");
        return false;
    }
    // The name from a server's list is only ever one plain file name of the downloads folder.
    if (!ADDONS_LIST::is_plain_file_name(without_leading_slash(file.name))) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file name parameter");
        return false;
    }
    const std::string name = without_leading_slash(file.name);
    if (downloads.file_exists(name.c_str()) && !downloads.delete_file(name.c_str())) {
        error_msgbox("ADDONS_DIALOG::download_file - could not delete existing local file");
        return false;
    }
    HTTP_PROGRESS http(http_timeout());
    int32_t last_percent = -1;
    http.set_progress(
        [&](int32_t percent) {
            if (percent != last_percent) {
                for (int32_t i = std::max(last_percent, 0); i < percent; ++i) ui_services().step_progress_dialog();
                last_percent = percent;
            }
            if (!ui_services().progress_cancel_requested()) return true;
            return msgbox("Question", "Are you sure you want to cancel the download?", MSGBOX_YES_NO) !=
                   MSGBOX_RESULT_YES;
        },
        ADDON_PROGRESS_INTERVAL_MS);
    ui_services().show_progress_dialog(("Downloading " + name).c_str(), "Connecting to server...", 100, true);
    std::string address = address_of(file.host, file.path);
    if (address.back() != '/') address += "/";
    address += name;
    int64_t length = -1;
    if (http.get_content_length(address, length))
        ui_services().set_progress_message(("Downloading " + std::string(get_file_size_string(
                                                                 static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX)))
                                                                 .c_str()))
                                               .c_str());
    const bool ok = http.get_to_file(address, downloads.get_os_path(name.c_str()));
    ui_services().close_progress_dialog();
    if (ok) {
        file.downloaded = true;
        msgbox("Success", "Downloaded file successfully.");
        return true;
    }
    if (downloads.file_exists(name.c_str())) downloads.delete_file(name.c_str());
    file.downloaded = file.installed = false;
    error_msgbox("ADDONS_DIALOG::download_file - could not download file");
    log_failure("ADDONS_DIALOG::download_file - could not download file " + address);
    return false;
}

bool ADDONS_DIALOG::target_folder(const std::string& target, FOLDER& folder, std::string& label,
                                  bool& world_install) const {
    world_install = false;
    const auto open = [&](const char* alias) {
        return is_known_folder_path(alias) && folder.set_path(alias);
    };
    const ADDON_TARGET* known = find_addon_target(target);
    if (known != nullptr) label = known->message;
    if (target.empty() || strcasecmp_equal(target, "$custdata")) return open("$MYCUSTDATA");
    if (strcasecmp_equal(target, "$userdata")) return open("$MYUSERDATA");
    if (strcasecmp_equal(target, "$basedata")) {
        if (open("$MYAPP") && folder.enter_folder("data", false)) return true;
        error_msgbox("ADDONS_DIALOG::install_file - could not open $basedata folder");
        return false;
    }
    const bool images = strcasecmp_equal(target, "$leagueimage") || strcasecmp_equal(target, "$leagueimages");
    if (strcasecmp_equal(target, "$leaguedata") || images) {
        world_install = true;
        if (!open("$SAVEDGAMES")) {
            error_msgbox("ADDONS_DIALOG::install_file - could not open saved games folder");
            return false;
        }
        const bool world = gs_game_database != nullptr && !list->league_folder_name.empty() &&
                           folder.enter_folder(list->league_folder_name.c_str(), false);
        if (!images) {
            if (!world) error_msgbox("ADDONS_DIALOG::install_file - could not open league folder");
            return world;
        }
        if (world && folder.enter_folder("news", false) && folder.enter_folder("html", false) &&
            folder.enter_folder("images", false))
            return true;
        error_msgbox("ADDONS_DIALOG::install_file - could not open league images folder");
        return false;
    }
    error_msgbox("ADDONS_DIALOG::install_file - the file has an unknown target setting");
    return false;
}

bool ADDONS_DIALOG::install_file(ADDON_FILE& file) {
    if (list == nullptr || file.name.empty()) return false;
    const std::string name = without_leading_slash(file.name);
    if (!ADDONS_LIST::is_plain_file_name(name) || !downloads.file_exists(name.c_str())) {
        error_msgbox("ADDONS_DIALOG::install_file - could not find source file");
        return false;
    }
    // The archive's name is made of the plain base name, so it stays in the downloads folder too.
    const std::string archive = file.base_name + ".tar";
    FOLDER target;
    std::string label;
    bool world_install = false;
    if (!target_folder(file.target, target, label, world_install)) return false;
    std::string question = "Install the add-on '" + name + "' into the folder '" + target.get_path() + "'?";
    if (strcasecmp_equal(file.target, "$basedata")) question += " This changes the program's own files.";
    if (msgbox("Question", question.c_str(), MSGBOX_YES_NO) != MSGBOX_RESULT_YES) return false;
    if (file.compressed) {
        if (downloads.file_exists(archive.c_str())) downloads.delete_file(archive.c_str());
        if (strcasecmp_equal(archive, name) || !gunzip_file(archive.c_str(), name.c_str(), downloads)) {
            error_msgbox("ADDONS_DIALOG::install_file - could not unzip the source file");
            return false;
        }
    }
    bool installed = false;
    TAR_FILE tar;
    ui_services().show_progress_dialog("Installing files", "Please wait...", 0, false);
    if (tar.open_for_reading(archive.c_str(), downloads)) {
        if (!tar.unpack_all(target)) {
            error_msgbox("ADDONS_DIALOG::install_file - could not install files from archive:", archive.c_str());
        } else {
            const std::string message = "Successfully installed " + std::to_string(tar.get_file_count()) +
                                        " file(s) from " + name + " into the " + label + " folder.";
            add_to_log_file("ADDONS_DIALOG::install_file", message.c_str(), false);
            // Pictures installed into the world's folders become the clubs' pictures at once.
            if (world_install && gs_game_database != nullptr) relink_team_logos(*gs_game_database);
            if (!list->mark_installed(file)) log_failure("ADDONS_DIALOG::install_file - could not write add-ons.dat");
            msgbox("Success", message.c_str());
            installed = true;
        }
        tar.close();
    }
    ui_services().close_progress_dialog();
    if (file.compressed && !strcasecmp_equal(archive, name)) downloads.delete_file(archive.c_str());
    return installed;
}

int32_t ADDONS_DIALOG::handle_code(int32_t code, const std::string& entered) {
    if (list == nullptr) return code == ID_CLOSE || code == ID_ADD_SERVER_CANCEL ? 4 : 0;
    const int32_t files = static_cast<int32_t>(list->files.size());
    if (code >= ID_SELECT && code < ID_SELECT + 5000) {
        selected = code - ID_SELECT;
        rebuild_pending = true;
        return 0;
    }
    if (code >= ID_DOWNLOAD && code < ID_DOWNLOAD + 5000) {
        selected = code - ID_DOWNLOAD;
        if (selected < files) download_file(list->files[static_cast<size_t>(selected)]);
        rebuild_pending = true;
        return 0;
    }
    if (code >= ID_INSTALL && code < ID_INSTALL + 5000) {
        selected = code - ID_INSTALL;
        if (selected < files) install_file(list->files[static_cast<size_t>(selected)]);
        rebuild_pending = true;
        return 0;
    }
    if (code >= ID_FORUM && code < ID_FORUM + 5000) {
        const int32_t index = code - ID_FORUM;
        // Links from a server's list open only as web addresses.
        if (index < files) {
            const std::string address = web_address(list->files[static_cast<size_t>(index)].forum_link);
            if (is_web_link(address)) open_in_browser(ZIRK_STRING(address.c_str()));
        }
        return 0;
    }
    if (code >= ID_BROWSER_DOWNLOAD && code < ID_BROWSER_DOWNLOAD + 5000) {
        const int32_t index = code - ID_BROWSER_DOWNLOAD;
        if (index >= files) return 0;
        const std::string address = browser_address(list->files[static_cast<size_t>(index)]);
        if (is_web_link(address)) open_in_browser(ZIRK_STRING(address.c_str()));
        return 0;
    }
    if (code >= ID_REMOVE_SERVER && code < ID_REMOVE_SERVER + 4000) {
        const size_t index = static_cast<size_t>(code - ID_REMOVE_SERVER);
        if (index < list->servers.size()) {
            list->servers.erase(list->servers.begin() + static_cast<std::ptrdiff_t>(index));
            list->changed = true;
            rebuild_pending = true;
        }
        return 0;
    }
    switch (code) {
    case ID_RELOAD:
        keep_downloaded_files();
        reload_all_lists();
        selected = -1;
        rebuild_pending = true;
        return 0;
    case ID_ADD_SERVER:
        show_in_upper_area(new ENTER_TEXT_DIALOG(skin_holder(), "Add Server", "Enter URL to XML file", nullptr, "http://", 255, 0,
                                       BUTTON_CHOICE{"Save", ID_ADD_SERVER_SAVE, 0, BUTTON_POSITIVE},
                                       BUTTON_CHOICE{"Cancel", ID_ADD_SERVER_CANCEL, 0, BUTTON_NEGATIVE},
                                       box_callback));
        return 0;
    case ID_ADD_SERVER_SAVE:
        add_server_from_url(entered);
        rebuild_pending = true;
        return 4;
    case ID_ADD_SERVER_CANCEL:
    case ID_CLOSE: return 4;
    case ID_HELP: open_help_for(nullptr, 1029); return 0;
    default: return 0;
    }
}

int32_t ADDONS_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<ADDONS_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t ADDONS_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (shown_addons_dialog == nullptr) return 4;
    std::string text;
    for (WM_SCREEN_OBJECT* object = widget; object != nullptr; object = object->get_parent()) {
        if (auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) {
            if (box->get_field() != nullptr) text = box->get_field()->get_text();
            break;
        }
    }
    return shown_addons_dialog->handle_code(static_cast<int32_t>(code), text);
}

int32_t ADDONS_DIALOG::monitor() {
    if (rebuild_pending) {
        rebuild_pending = false;
        create_objects();
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1029);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

ADDONS_DIALOG* open_addons_dialog() {
    auto* dialog = new ADDONS_DIALOG();
    show_in_upper_area(dialog);
    return dialog;
}

void install_addons_dialog() {
    set_frame_dialog_opener(30005, [] { open_addons_dialog(); });
}

const char* addon_target_label(const std::string& target) {
    const ADDON_TARGET* known = find_addon_target(target);
    return known != nullptr ? known->shown : "(Unknown target setting)";
}
