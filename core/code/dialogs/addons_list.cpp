// The add-ons lists and their files.
#include "dialogs/addons_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "mytools/error_reports.h"
#include "mytools/file_name_texts.h"
#include "mytools/ui_services.h"
#include "zirk/config_file.h"
#include "zirk/xml_parser.h"
#include "zirk/zirk_string.h"

namespace {

// Compares sizes first because the three-iterator std::equal reads as many characters from b as a
// holds and would run past the end of a shorter b.
bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts keep 8-bit characters in range, since std::tolower is undefined for
               // negative values other than EOF.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips spaces, tabs and line ends from both ends; text of nothing else gives an empty string.
// For two spaces, "a.tar" and a line feed, first is 2 and the last kept index 6, so 5 characters
// are taken.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Decides in installed_key whether an install mark belongs to one league or to all of them.
bool is_league_target(const std::string& target) {
    return same_ignoring_case(target, "$leaguedata") || same_ignoring_case(target, "$leagueimage") ||
           same_ignoring_case(target, "$leagueimages");
}

// Feeds SERVER and FILE elements into the list it refers to, which must outlive the parser.
// Elements are recognised by tag name alone, wherever they are nested.
class ADDONS_PARSER : public XML_PARSER {
public:
    explicit ADDONS_PARSER(ADDONS_LIST& list) : list_(list) {}

    void start_tag(const char* name, const char** attributes) override {
        const bool server = strcasecmp(name, "SERVER") == 0;
        if (!server && strcasecmp(name, "FILE") != 0) return;
        ADDON_SERVER made_server;
        ADDON_FILE made_file;
        // The attributes come as alternating names and values ended by a null, hence the step of
        // two.
        for (const char** a = attributes; a != nullptr && a[0] != nullptr && a[1] != nullptr; a += 2) {
            const char* key = a[0];
            const std::string value = a[1];
            if (server) {
                if (strcasecmp(key, "unique_name") == 0) made_server.unique_name = value;
                if (strcasecmp(key, "host") == 0) made_server.host = value;
                if (strcasecmp(key, "add_ons_info") == 0) made_server.list_path = value;
                // Both elements have a "host" attribute, so a server's attributes must not reach
                // the file checks below.
                continue;
            }
            if (strcasecmp(key, "title") == 0) made_file.title = value;
            if (strcasecmp(key, "description") == 0) made_file.description = value;
            if (strcasecmp(key, "host") == 0) made_file.host = value;
            if (strcasecmp(key, "path") == 0) made_file.path = value;
            if (strcasecmp(key, "name") == 0) made_file.name = value;
            if (strcasecmp(key, "target") == 0) made_file.target = value;
            if (strcasecmp(key, "forumlink") == 0) made_file.forum_link = value;
        }
        // The results are ignored: an entry that is incomplete or already listed does not stop the
        // rest of the list from loading.
        if (server)
            list_.add_server(std::move(made_server));
        else
            list_.add_file(std::move(made_file));
    }

    void report_error(const char* message, const char* context, int32_t line) override {
        xml_error_report(message, context, line);
    }

private:
    ADDONS_LIST& list_;
};

}  // namespace

ADDONS_LIST::ADDONS_LIST(const FOLDER& addons_folder) : folder(addons_folder) {}

// Works on a copy, so folder itself stays at the level where addons.xml and add-ons.dat are kept.
FOLDER ADDONS_LIST::downloads_folder() const {
    FOLDER downloads = folder;
    downloads.enter_folder("downloads", true);
    return downloads;
}

// True only for a name that can stand directly in the downloads folder. Separators and ".." are
// refused anywhere, so even "a..b.tar" fails, and the name must also pass through
// make_valid_file_name unchanged.
bool ADDONS_LIST::is_plain_file_name(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    ZIRK_STRING cleaned(name.c_str());
    make_valid_file_name(cleaned, false);
    return name == cleaned.c_str();
}

// Makes text fit for a double-quoted XML attribute. Each input character is handled once, so the
// ampersands of the inserted references are not escaped again: R&D becomes R&#38;D.
std::string ADDONS_LIST::escape_attribute(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '"': out += "&#34;"; break;
        case '&': out += "&#38;"; break;
        case '<': out += "&#60;"; break;
        default: out += c;
        }
    }
    return out;
}

// Derives extension, base_name and the two archive flags from the name alone. "logos.tar.gz" gives
// "tar.gz" and "logos" with both flags set; "logos.tar" is an archive but not compressed. For
// other names base_name stays empty.
void ADDONS_LIST::apply_archive_rule(ADDON_FILE& file) {
    const std::string& name = file.name;
    file.extension.clear();
    file.base_name.clear();
    file.compressed = file.archive = false;
    const size_t dot = name.rfind('.');
    const std::string after_dot = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    // Tested before the single extension, which would be just "gz" here. The minimum of 8 leaves
    // at least one character for base_name.
    if (name.size() >= 8 && same_ignoring_case(name.substr(name.size() - 7), ".tar.gz")) {
        file.extension = name.substr(name.size() - 6);
        file.base_name = name.substr(0, name.size() - 7);
        file.compressed = file.archive = true;
    } else if (same_ignoring_case(after_dot, "tar") || same_ignoring_case(after_dot, "tgz")) {
        file.extension = after_dot;
        file.base_name = name.substr(0, name.size() - 4);
        file.archive = true;
        file.compressed = same_ignoring_case(after_dot, "tgz");
    } else {
        ZIRK_STRING extension;
        copy_file_extension(extension, name.c_str());
        file.extension = extension.c_str();
    }
}

// Takes the server only if it has a host and a list path and no listed server has the same pair. A
// name already in use gets a number instead of a refusal.
bool ADDONS_LIST::add_server(ADDON_SERVER server) {
    if (server.unique_name.empty()) server.unique_name = "Server";
    if (server.host.empty() || server.list_path.empty()) return false;
    const std::string given = server.unique_name;
    int32_t counter = 0;
    // A new name may clash with a server passed earlier in the loop, so the list is walked again
    // until a pass changes nothing. With "Server" and "Server1" listed, another "Server" becomes
    // "Server1", then "Server2", and the second pass confirms it.
    for (bool clash = true; clash;) {
        clash = false;
        for (const ADDON_SERVER& listed : servers) {
            if (same_ignoring_case(listed.host, server.host) && same_ignoring_case(listed.list_path, server.list_path))
                return false;
            if (same_ignoring_case(listed.unique_name, server.unique_name)) {
                server.unique_name = given + std::to_string(++counter);
                clash = true;
            }
        }
    }
    servers.push_back(std::move(server));
    return true;
}

// Host, path and name identify an add-on, ignoring case. False also covers a listed add-on whose
// texts were refreshed, so it does not mean that nothing changed.
bool ADDONS_LIST::add_file(ADDON_FILE file) {
    if (file.host.empty()) return false;
    // Trimmed before the comparison and the file checks, so a padded name matches its listed
    // entry.
    file.name = trimmed(file.name);
    if (file.name.empty()) return false;
    for (ADDON_FILE& listed : files) {
        if (same_ignoring_case(listed.host, file.host) && same_ignoring_case(listed.path, file.path) &&
            same_ignoring_case(listed.name, file.name)) {
            listed.title = file.title;
            listed.description = file.description;
            listed.forum_link = file.forum_link;
            return false;
        }
    }
    apply_archive_rule(file);
    const FOLDER downloads = downloads_folder();
    file.downloaded = is_plain_file_name(file.name) && downloads.file_exists(file.name.c_str());
    file.installed = is_installed(file);
    for (ADDON_SERVER& server : servers)
        if (server.host == file.host) server.offers_addons = true;
    files.push_back(std::move(file));
    return true;
}

bool ADDONS_LIST::parse_list(const char* file_name) {
    ADDONS_PARSER parser(*this);
    return parser.parse_file(folder, file_name);
}

// Rebuilds the servers from addons.xml but keeps the entries whose file is in the downloads
// folder, even if addons.xml does not name them.
void ADDONS_LIST::load_local_list() {
    servers.clear();
    const FOLDER downloads = downloads_folder();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const ADDON_FILE& file) {
                                   return !is_plain_file_name(file.name) || !downloads.file_exists(file.name.c_str());
                               }),
                files.end());
    if (folder.file_exists("addons.xml")) parse_list("addons.xml");
    // Needed for the kept entries: add_file returns early for them without looking at their
    // states.
    update_file_states();
    changed = false;
}

void ADDONS_LIST::update_file_states() {
    const FOLDER downloads = downloads_folder();
    for (ADDON_FILE& file : files) {
        file.downloaded = is_plain_file_name(file.name) && downloads.file_exists(file.name.c_str());
        file.installed = is_installed(file);
    }
}

// League add-ons are marked per league: with league_folder_name "abc", "logos.tar" gets the key
// "abc-logos.tar". Their installed state therefore depends on the current league_folder_name.
std::string ADDONS_LIST::installed_key(const ADDON_FILE& file) const {
    return is_league_target(file.target) ? league_folder_name + "-" + file.name : file.name;
}

// Reads the mark that mark_installed writes; a missing key or a value other than 1 counts as not
// installed.
bool ADDONS_LIST::is_installed(const ADDON_FILE& file) const {
    if (file.name.empty()) return false;
    CONFIG_FILE marks(folder, "add-ons.dat", true);
    int32_t value = 0;
    return marks.get_int(installed_key(file).c_str(), value) && value == 1;
}

bool ADDONS_LIST::mark_installed(ADDON_FILE& file) const {
    if (file.name.empty()) return false;
    file.installed = true;
    CONFIG_FILE marks(folder, "add-ons.dat", true);
    return marks.set_value(installed_key(file).c_str(), "1");
}

bool ADDONS_LIST::save_local_list() {
    // The 8-bit texts as they are, as the declaration says.
    std::FILE* out = folder.open_file("addons.xml", "wb");
    if (out == nullptr) {
        error_msgbox("Unable to open file for writing");
        return false;
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<ADDONS>\n\t<SERVERS>\n";
    const auto attribute = [](const char* key, const std::string& value) {
        return std::string(" ") + key + "=\"" + escape_attribute(value) + "\"";
    };
    // Servers go before files because add_file sets offers_addons only on servers already in the
    // list when the file is read back.
    for (const ADDON_SERVER& server : servers)
        text += "\t\t<SERVER" + attribute("unique_name", server.unique_name) + attribute("host", server.host) +
                attribute("add_ons_info", server.list_path) + "/>\n";
    text += "\t</SERVERS>\n\t<FILES>\n";
    for (const ADDON_FILE& file : files)
        text += "\t\t<FILE" + attribute("title", file.title) + attribute("description", file.description) +
                attribute("host", file.host) + attribute("path", file.path) + attribute("name", file.name) +
                attribute("target", file.target) + attribute("forumlink", file.forum_link) + "/>\n";
    text += "\t</FILES>\n</ADDONS>\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Buffered data may reach the disk only at fclose, so its result counts as well. After a
    // failure, changed keeps its value.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) return false;
    changed = false;
    return true;
}
