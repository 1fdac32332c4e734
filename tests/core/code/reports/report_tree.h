// Shared by the report page tests that look at a whole written tree: a complete report set over a played
// world, the links of a page that miss their file, linkchecker over the tree and a walk through pages in a
// headless Chromium (tests/e2e/cdp_report_tree.py), each answered as plain values to compare.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "report_world.h"
#include "reports/report_sets.h"

namespace report_tree {

namespace fs = std::filesystem;

// Every page kind of every league, every league flag on (the history pages too), at the complete report level
// (the whole statistics families); true when the set ran to its end.
inline bool write_complete_report_set() {
    REPORTS_SET set;
    if (!set.load_settings("complete")) return false;
    for (REPORTS_SET_LEAGUE& entry : set.entries)
        for (uint8_t& flag : entry.flags) flag = 1;
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
    set.set_days_back(0);
    set.report_level = 0;
    return set.create_reports(nullptr, "Test");
}

// The default player photo in the report tree's images, where the program places it from its shipped
// pictures when a world is loaded (the leader boxes show it for a player without a face).
inline void install_shipped_pictures(report_world::REPORT_WORLD& world) {
    const FOLDER* images = world.database().get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    ASSERT_NE(nullptr, images);
    std::filesystem::create_directories(images->get_path());
    std::filesystem::copy_file(test_support::source_folder() + "/data/pictures/default_player_photo.jpg",
                               std::string(images->get_path()) + "/default_player_photo.jpg",
                               std::filesystem::copy_options::overwrite_existing);
}

inline std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

inline bool installed(const char* tool) { return std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) == 0; }

// The "href" and "src" attributes of a page, as written (quoted either way or bare, in any case), that name
// a file: a scheme's address ("http:", "mailto:", "javascript:", "data:") and a fragment alone name none. A
// script's "location.href=" is no attribute.
inline std::vector<std::string> local_references(const std::string& html) {
    std::vector<std::string> found;
    static const std::regex attribute("(?:^|\\s)(?:href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))",
                                      std::regex::icase);
    static const std::regex scheme("^[A-Za-z][A-Za-z0-9+.-]*:.*");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
        if (target.empty() || target[0] == '#' || std::regex_match(target, scheme)) continue;
        found.push_back(target);
    }
    return found;
}

inline bool is_picture_name(const std::string& target) {
    static const std::regex picture(".*\\.(png|jpe?g|gif|bmp|pcx)([?#].*)?", std::regex::icase);
    return std::regex_match(target, picture);
}

// The local references of a page ("href" and "src": links, pictures, style sheets and scripts) that name no
// file of the tree, as "page -> reference"; the pictures it named are counted into pictures.
inline std::set<std::string> broken_links(const fs::path& page, int32_t* pictures = nullptr) {
    std::set<std::string> broken;
    for (const std::string& reference : local_references(test_support::read_file(page.string()))) {
        const std::string target = reference.substr(0, reference.find_first_of("#?"));
        if (pictures != nullptr && is_picture_name(target)) ++*pictures;
        if (target.empty()) continue;
        if (!fs::exists(page.parent_path() / target)) broken.insert(page.filename().string() + " -> " + reference);
    }
    return broken;
}

// linkchecker over the tree from its root folder: the broken links it finds, as "parent page -> link", and
// the number of links it checked. Given folders of the tree, it reads the pages of those folders alone and
// checks each of their links, into other folders too (whose pages it looks up without reading them). The
// tree and the folders above it inside the scratch folder are made readable to all first, since linkchecker
// run as root reads as "nobody" (keeping the root group).
inline std::set<std::string> linkchecker_broken_links(const fs::path& root, int32_t& checked,
                                                      const std::vector<std::string>& folders = {}) {
    constexpr fs::perms READ_FILE = fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms READ_FOLDER = READ_FILE | fs::perms::group_exec | fs::perms::others_exec;
    for (fs::path folder = root; folder.has_relative_path() && folder != folder.root_path(); folder = folder.parent_path()) {
        std::error_code ignored;
        fs::permissions(folder, READ_FOLDER, fs::perm_options::add, ignored);
        if (folder.parent_path() == fs::temp_directory_path()) break;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::error_code ignored;
        fs::permissions(entry.path(), entry.is_directory() ? READ_FOLDER : READ_FILE, fs::perm_options::add, ignored);
    }
    // One line per checked link: its address as written, the page holding it, and whether it was valid.
    // Without threads: the pages are parsed under one interpreter lock all the same, and its threads
    // contending for it cost nearly as much again as the parsing (the same links are checked either way).
    // The links out of the given folders are extern to linkchecker, checked only with --check-extern; an
    // address of the web stays unchecked, as it is in the whole tree.
    std::string starts = folders.empty() ? " 'file://" + root.string() + "/'" : " --check-extern --ignore-url='^(?!file:)'";
    for (const std::string& folder : folders) starts += " 'file://" + (root / folder).string() + "/'";
    const std::string output =
        run("linkchecker --no-status --no-warnings --verbose --threads 0 -o csv" + starts + " 2>/dev/null");
    std::set<std::string> broken;
    checked = 0;
    size_t from = 0;
    while (from < output.size()) {
        size_t end = output.find('\n', from);
        if (end == std::string::npos) end = output.size();
        const std::string row = output.substr(from, end - from);
        from = end + 1;
        const size_t first = row.find(';');
        if (first == std::string::npos || row.rfind("urlname", 0) == 0 || row[0] == '#') continue;
        ++checked;
        if (row.find(";False;") == std::string::npos) continue;
        const size_t second = row.find(';', first + 1);
        std::string parent = row.substr(first + 1, second - first - 1);
        const size_t slash = parent.rfind('/');
        broken.insert((slash == std::string::npos ? parent : parent.substr(slash + 1)) + " -> " + row.substr(0, first));
    }
    return broken;
}

// One page of a Chromium walk: its address, title, style sheet rules, failed loads and console errors.
struct SHOWN_PAGE {
    std::string line;  // the whole report, for messages
    std::string url, title;
    std::string failed, errors;  // the JSON lists, "[]" when none
    int32_t first_style_rules = -1;
    int32_t count = -1;
    std::vector<std::string> links;
};

inline std::string json_field(const std::string& line, const std::string& name, const std::string& value_pattern) {
    std::smatch found;
    if (!std::regex_search(line, found, std::regex("\"" + name + "\": (" + value_pattern + ")"))) return "";
    return found[1].str();
}

// Walks the steps (see tests/e2e/cdp_report_tree.py) in a headless Chromium; one answer per page shown.
inline std::vector<SHOWN_PAGE> walk_in_chromium(const std::vector<std::string>& steps, const std::string& profile) {
    std::string command = "python3 \"" + test_support::source_folder() + "/tests/e2e/cdp_report_tree.py\" chromium \"" +
                          profile + "\" 60";
    for (const std::string& step : steps) command += " '" + step + "'";
    const std::string output = run(command + " 2>&1");
    std::vector<SHOWN_PAGE> pages;
    size_t from = 0;
    while (from < output.size()) {
        size_t end = output.find('\n', from);
        if (end == std::string::npos) end = output.size();
        SHOWN_PAGE page;
        page.line = output.substr(from, end - from);
        from = end + 1;
        if (page.line.rfind("{", 0) != 0) {
            ADD_FAILURE() << page.line;
            continue;
        }
        std::string url = json_field(page.line, "url", "\"[^\"]*\"");
        page.url = url.size() >= 2 ? url.substr(1, url.size() - 2) : url;
        std::string title = json_field(page.line, "title", "\"(?:[^\"\\\\]|\\\\.)*\"");
        page.title = title.size() >= 2 ? title.substr(1, title.size() - 2) : title;
        page.failed = json_field(page.line, "failed", "\\[[^\\]]*\\]");
        page.errors = json_field(page.line, "errors", "\\[[^\\]]*\\]");
        const std::string rules = json_field(page.line, "styles", "\\[-?[0-9]+");
        if (!rules.empty()) page.first_style_rules = std::stoi(rules.substr(1));
        const std::string count = json_field(page.line, "count", "[0-9]+");
        if (!count.empty()) page.count = std::stoi(count);
        const std::string links = json_field(page.line, "links", "\\[[^\\]]*\\]");
        static const std::regex link("\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(links.begin(), links.end(), link); it != std::sregex_iterator(); ++it)
            page.links.push_back((*it)[1].str());
        pages.push_back(page);
    }
    return pages;
}

// The text of a written page's <title>.
inline std::string page_title(const fs::path& page) {
    const std::string html = test_support::read_file(page.string());
    std::smatch title;
    return std::regex_search(html, title, std::regex("<title>([^<]*)</title>")) ? title[1].str() : "";
}

}  // namespace report_tree
