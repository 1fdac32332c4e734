// The online help download.
#include "browser/help_download.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>

#include "framework/app_settings.h"
#include "framework/app_startup.h"
#include "mytools/date_texts.h"
#include "mytools/date_values.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "mytools/url_encoding.h"
#include "online/http_client.h"
#include "zirk/zirk_string.h"

namespace {

// Brings one help page template up to date from the online manual and answers a text that says
// where the page came from. The requested name is converted first, then the online mode and the
// age of the local file decide whether the server is asked. A page that arrives is written to the
// templates folder, and the pictures named in it are fetched after it into the images folder. The
// request is changed along the way, so the caller finds in it the file name that was finally used.
constexpr const char* NOT_FOUND_MARKER = "[PAGENAMENOTFOUNDINCMS]";
constexpr int64_t WEEK_SECONDS = 7 * 24 * 60 * 60;

// The sizes are compared first, because the subtraction would wrap round for a text shorter than
// its ending.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The local date and time of the moment in date style 14 ("2010/03/05 14:07:09").
std::string local_time_text(std::time_t when) {
    CALENDAR_DATE date;
    calendar_date_from_time(static_cast<int64_t>(when), date);
    return date_to_string(date, 14).c_str();
}

bool write_file(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the bytes of pictures and the line ends of pages as they came; an existing
    // file is emptied on opening.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

HELP_DOWNLOAD_SETTINGS help_download_settings() {
    const APP_SETTINGS& app = current_app_settings();
    HELP_DOWNLOAD_SETTINGS settings;
    settings.online_mode = app.online_mode;
    settings.base_address = app.online_manual_address;
    settings.timeout_milliseconds = app.http_timeout_milliseconds;
    settings.developer_tools = app_command_line().enable_developer_tools != 0;
    return settings;
}

std::vector<std::string> help_page_picture_paths(const std::string& page) {
    std::vector<std::string> paths;
    const size_t size = page.size();
    for (size_t p = 0; size >= 5 && p + 5 < size; ++p) {
        // Only the lower-case spelling followed by a space counts as a picture tag.
        if (page.compare(p, 5, "<img ") != 0) continue;
        const size_t start = p + 5;
        size_t close = std::string::npos;
        for (size_t q = start + 5; q + 5 < size; ++q) {
            if (page[q] == '>') {
                close = q;
                break;
            }
        }
        if (close != std::string::npos && close > start + 1) {
            // The tag text ends before the character in front of ">".
            const std::string tag = page.substr(start, close - 1 - start);
            if (!tag.empty() && tag.size() < 1024) {
                // The first quoted text of the tag is taken, whichever attribute it belongs to. In
                // <img src="a.png"> the cut above also removes the closing quote, so the path runs
                // to the end of the tag text and is still "a.png".
                const size_t quote = tag.find_first_of("'\"");
                std::string path = tag;
                if (quote != std::string::npos) {
                    const size_t end = tag.find_first_of("'\"", quote + 1);
                    path = tag.substr(quote + 1, end == std::string::npos ? std::string::npos : end - quote - 1);
                }
                paths.push_back(path);
            }
        }
        p += 5;
    }
    return paths;
}

// Answers the last part of a relative path, or an empty text when the path is refused: "img/a.png"
// leads to "a.png", while "/a.png" and "../a.png" give nothing.
std::string help_picture_file_name(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return {};
    size_t start = 0;
    // The start may equal the size: after a trailing slash the last part is empty, the loop ends,
    // and the empty name is refused below.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return {};
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return {};
    ZIRK_STRING cleaned(name.c_str());
    make_valid_file_name(cleaned, false);
    // A name that cleaning would change is refused, not renamed, so a saved file has the very name
    // the page uses.
    return name == cleaned.c_str() ? name : std::string();
}

std::string fetch_help_page(std::string& request, const std::string& templates_folder,
                            const std::string& images_folder,
                            const std::vector<std::pair<std::string, std::string>>& conversions,
                            const HELP_DOWNLOAD_SETTINGS& settings) {
    std::string source;
    std::string log;
    if (request.empty()) return source;
    // Only the page name is put in lower case; the request keeps its spelling unless a conversion
    // replaces it. "Toc.TPL" gives the page "toc" and the extension ".tpl".
    std::string page = lower_case(request);
    std::string extension;
    if (ends_with(page, ".tpl")) {
        extension = ".tpl";
        page.resize(page.size() - 4);
    }
    if (ends_with(page, ".html")) {
        extension = ".html";
        page.resize(page.size() - 5);
    }
    log += "Requested from game: " + request + "\nPage name: " + page + "\n";
    const std::string original_page = page;
    const std::string original_request = request;
    // The first matching pair wins and its result is not converted again. The pairs hold bare page
    // names, so the extension is put back for the file name.
    for (const auto& [from, to] : conversions) {
        if (lower_case(from) != page) continue;
        page = to;
        request = to + extension;
        break;
    }
    log += "After conversion: " + page + "\nFile name: " + request + "\n";

    // A template name is one plain file name of the templates folder.
    const bool plain = help_picture_file_name(request) == request;
    struct stat facts {};
    const bool exists = plain && stat((templates_folder + "/" + request).c_str(), &facts) == 0;
    // Later tests override earlier ones: mode 0 does not ask, mode 1 asks even for a fresh file,
    // mode 2 asks when the file is missing or over a week old, and any other mode only when it is
    // missing.
    bool wanted = !exists;
    if (exists && settings.online_mode == 2 &&
        static_cast<int64_t>(facts.st_mtime) < static_cast<int64_t>(std::time(nullptr)) - WEEK_SECONDS)
        wanted = true;
    if (settings.online_mode == 1) wanted = true;
    if (settings.online_mode == 0) wanted = false;
    // Without the manual's address there is nothing to ask.
    if (settings.base_address.empty() || !plain) wanted = false;

    bool found = false;
    if (wanted) {
        HTTP_PROGRESS http(settings.timeout_milliseconds);
        const auto fetch = [&](const std::string& name, std::string& text) {
            return http.get_to_memory(settings.base_address + "tools/fe.php?p=" + url_encoded(name), text);
        };
        std::string text;
        bool answered = fetch(page, text);
        // An unknown page arrives as a successful answer holding the marker, so success alone does
        // not prove that there is a page.
        if (answered && text.find(NOT_FOUND_MARKER) != std::string::npos) {
            // A converted name the server does not know is tried once more as first requested. The
            // request goes back with it, so the file is saved under the matching name.
            if (page != original_page) {
                page = original_page;
                request = original_request;
                // The retry goes to the program's log, not into the page's own download log.
                add_to_log_file("fetch_help_page", ("Trying to load help page from server: " + page).c_str(), false);
                text.clear();
                answered = fetch(page, text) && text.find(NOT_FOUND_MARKER) == std::string::npos;
            } else {
                answered = false;
                text.clear();
            }
        }
        if (!answered && http.timed_out()) {
            error_msgbox("Could not download the page due to a connection timeout.");
        } else if (!answered || text.empty()) {
            log += "Page not found in CMS: " + page + "\n";
        } else {
            // Set before writing, so when the file cannot be saved the text below still falls back
            // to the local machine.
            found = true;
            if (!write_file(templates_folder + "/" + request, text)) {
                error_msgbox("Could not open target template file for downloaded help page.");
            } else {
                log += "Page updated from server: " + request + "\n";
                source = "This help page retrieved dynamically from our online manual " + local_time_text(std::time(nullptr));
                // Trouble with one picture skips only that picture; the page and the other
                // pictures are kept.
                for (const std::string& path : help_page_picture_paths(text)) {
                    if (path.empty()) continue;
                    const std::string name = help_picture_file_name(path);
                    if (name.empty()) {
                        error_msgbox("Could not save downloaded help page image because of an invalid image file name.");
                        continue;
                    }
                    std::string picture;
                    // Fetched by its full path but saved under its last part only, so of two paths
                    // ending in the same name the later one is kept.
                    if (!http.get_to_memory(settings.base_address + "uploads/" + path, picture)) {
                        if (http.timed_out()) error_msgbox("Could not download an image due to a connection timeout.");
                        continue;
                    }
                    if (picture.empty()) continue;
                    if (!write_file(images_folder + "/" + name, picture))
                        error_msgbox("Could not open target image file for downloaded help page.");
                }
            }
        }
    }
    // Stays empty when the server was asked and gave no page. The date is added only when a local
    // file exists.
    if ((!wanted || found) && source.empty()) {
        source = "This help page retrieved from your local machine.";
        struct stat now_facts {};
        if (plain && stat((templates_folder + "/" + request).c_str(), &now_facts) == 0)
            source += " Last updated from our online manual on " + local_time_text(now_facts.st_mtime);
    }
    if (settings.developer_tools) {
        source += "\n" + log;
        std::string joined;
        // The answer is shown as HTML, where plain line ends would run together.
        for (const char c : source) joined += c == '\n' ? std::string("<br>") : std::string(1, c);
        source = joined;
    }
    return source;
}
