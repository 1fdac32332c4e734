// The help templates kept current from the online manual: before a help page is built its content template
// (and the pictures it shows) may be fetched from the manual's server, as the "online_mode" setting says, and
// the page's source line tells where its content came from.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct HELP_DOWNLOAD_SETTINGS {
    int32_t online_mode = 0;   // 0 never, 1 always, 2 when the template is missing or older than 7 days
    std::string base_address;  // the online manual, ending in "/"; empty: no request whatever the mode says
    int32_t timeout_milliseconds = 30000;
    bool developer_tools = false;  // the download's log joins the source line
};

// The settings as "app.cfg" gives them.
HELP_DOWNLOAD_SETTINGS help_download_settings();

// Fetches the template the request names (a template file name; on return the name after conversion) into
// the templates folder when the settings want it, with its pictures into the images folder; the source line
// of the page.
std::string fetch_help_page(std::string& request, const std::string& templates_folder,
                            const std::string& images_folder,
                            const std::vector<std::pair<std::string, std::string>>& conversions,
                            const HELP_DOWNLOAD_SETTINGS& settings);

// The picture paths of the img tags of a downloaded page, in page order.
std::vector<std::string> help_page_picture_paths(const std::string& page);
// The file name a picture path is saved under in the images folder: the name after its last "/"; empty for a
// path that climbs out ("..") or a name that is no plain file name.
std::string help_picture_file_name(const std::string& path);
