// The add-ons lists: the servers that offer add-ons and the add-on files they name, as read from a server's
// XML list and merged by the rules below, kept in "addons.xml" of the add-ons folder, with the installed
// marks of "add-ons.dat" beside it and the downloaded copies in its "downloads" folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/folder.h"

struct ADDON_SERVER {
    std::string unique_name;
    std::string host;
    std::string list_path;  // the server's own list on the host ("add_ons_info")
    bool offers_addons = true;
    bool loaded = false;  // its list was loaded in this reload
};

struct ADDON_FILE {
    std::string title;
    std::string description;
    std::string host;
    std::string path;
    std::string name;
    std::string target;
    std::string forum_link;
    bool downloaded = false;
    bool installed = false;
    std::string extension;
    std::string base_name;
    bool compressed = false;
    bool archive = false;
};

class ADDONS_LIST {
public:
    // The add-ons folder ("addons" of "$MYUSERDATA").
    explicit ADDONS_LIST(const FOLDER& folder);

    // Merge one parsed entry; false when it was dropped (empty host or list path, a duplicate).
    bool add_server(ADDON_SERVER server);
    bool add_file(ADDON_FILE file);
    // Reads a list file of the add-ons folder into the lists; false when it cannot be opened or an XML error
    // stopped it (the entries read before stay).
    bool parse_list(const char* file_name);
    // Reads "addons.xml" anew: every server goes, files stay only while their download exists.
    void load_local_list();
    // Writes "addons.xml"; false (with the box "Unable to open file for writing") when it cannot be written.
    bool save_local_list();
    void update_file_states();
    bool is_installed(const ADDON_FILE& file) const;
    // Sets the file's installed mark in "add-ons.dat"; false when it could not be written.
    bool mark_installed(ADDON_FILE& file) const;
    // The key of the file's installed mark: its name, after the loaded world's folder name and "-" for the
    // targets inside that world.
    std::string installed_key(const ADDON_FILE& file) const;

    // The extension, base name and archive kind of a file name.
    static void apply_archive_rule(ADDON_FILE& file);
    // A name a downloaded file may take in the downloads folder: one plain file name ("/", "\" and ".."
    // refused, as is any character a file name cannot hold).
    static bool is_plain_file_name(const std::string& name);
    // The text as an attribute value: double quote, ampersand and less-than sign as character references.
    static std::string escape_attribute(const std::string& text);

    FOLDER folder;
    std::vector<ADDON_SERVER> servers;
    std::vector<ADDON_FILE> files;
    std::string league_folder_name;  // the loaded world's folder; empty without one
    bool changed = false;

    FOLDER downloads_folder() const;
};
