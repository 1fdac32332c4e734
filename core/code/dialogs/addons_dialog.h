// ADDONS_DIALOG ("Add-Ons Central"): the add-on servers the user keeps, their add-on lists loaded over HTTP,
// the download of an add-on into the downloads folder and its install by unpacking its tar archive into the
// data folder or the loaded world's folder it names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/addons_list.h"
#include "framework/dialog_base.h"
#include "zirk/folder.h"

class HYPER_TEXT;
class WM_GRID;

class ADDONS_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_ADD_SERVER = 1,
        ID_RELOAD = 2,
        ID_ADD_SERVER_SAVE = 3,
        ID_ADD_SERVER_CANCEL = 4,
        ID_CLOSE = 5,
        ID_HELP = 99,
        ID_REMOVE_SERVER = 100,
        ID_DOWNLOAD = 5000,
        ID_INSTALL = 10000,
        ID_SELECT = 15000,
        ID_FORUM = 20000,
        ID_BROWSER_DOWNLOAD = 25000,
    };
    static constexpr uint32_t RELOAD_LIMIT_MS = 30000;

    ADDONS_DIALOG();
    ~ADDONS_DIALOG() override;
    int32_t monitor() override;

    bool create_objects();
    // Runs a widget's code (entered: the Add Server dialog's text); 4 closes the dialog or box that sent it.
    int32_t handle_code(int32_t code, const std::string& entered = std::string());
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    bool add_server_from_url(const std::string& url);
    bool load_addons_list_from_server(const std::string& host, const std::string& list_path);
    bool load_server_list(ADDON_SERVER& server);
    bool reload_all_lists();
    void keep_downloaded_files();
    bool download_file(ADDON_FILE& file);
    bool install_file(ADDON_FILE& file);
    // The address of a host and path ("https://" kept, "http://" otherwise).
    static std::string address_of(const std::string& host, const std::string& path);
    // The address "Alternatively download via browser" opens: host, path and name joined by single slashes.
    static std::string browser_address(const ADDON_FILE& file);
    // A link of a server's list as the browser opens it: "http://" before a link without a scheme.
    static std::string web_address(const std::string& link);
    // The folder a target names and its label for the messages; false (with the error box) when it cannot
    // be opened.
    bool target_folder(const std::string& target, FOLDER& folder, std::string& label, bool& world_install) const;

    std::unique_ptr<ADDONS_LIST> list;
    bool ready = false;
    bool rebuild_pending = false;
    int32_t selected = -1;
    FOLDER downloads;
    WM_GRID* server_grid = nullptr;
    WM_GRID* file_grid = nullptr;
    WM_GRID* selected_grid = nullptr;
    HYPER_TEXT* warning = nullptr;
};

// How the selected add-on shows an install target: "User data folder", "Customizable data folder" (also for
// no target), "Program data folder", "League database folder", "League images folder", else "(Unknown target
// setting)".
const char* addon_target_label(const std::string& target);

// Opens the dialog over the upper bar (the screen frame's "Add-Ons Central...", command 30005).
ADDONS_DIALOG* open_addons_dialog();
// Makes open_addons_dialog the command 30005.
void install_addons_dialog();
