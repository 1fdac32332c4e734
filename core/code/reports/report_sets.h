// REPORTS_SET: a named selection of report kinds per league (its profile "<set>.cfg" and the rest in
// "<set>.cfgb", both in the world's "settings" folder), and its run: fixed passes over the world that call
// the report makers with progress and Escape, writing the list of files made ("<set>_files.txt" in the
// world's import-export folder: a folder code "a" to "i", a tab, the file name).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "reports/settings_profile.h"
#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

class LEAGUE;
class PERSON;
class PLAYER;
enum LEAGUE_FOLDER : int32_t;

constexpr int32_t REPORTS_SET_FLAGS = 10;
constexpr int32_t REPORT_KIND_COUNT = 112;

// One league taking part, with its ten flags (1 team pages, 2 player, coach and manager pages, 3 box
// scores, 4 game logs, 5 news articles, 6 daily scores pages, 7 history pages; 0, 8, 9 kept only).
struct REPORTS_SET_LEAGUE {
    LEAGUE* league = nullptr;
    ZIRK_STRING name;
    uint8_t flags[REPORTS_SET_FLAGS] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
};

class REPORTS_SET {
public:
    REPORTS_SET();
    ~REPORTS_SET();
    REPORTS_SET(const REPORTS_SET&) = delete;
    REPORTS_SET& operator=(const REPORTS_SET&) = delete;

    // The set of that name in the loaded world: its profile (the default one written when missing), its
    // entries and fields from ".cfgb" (entries of deleted leagues dropped; a missing or damaged file gives
    // the defaults), and a default entry for every league without one. False without a world.
    bool load_settings(const char* set_name);
    bool save_settings();
    void set_days_back(int16_t days);
    void add_league_entry(const REPORTS_SET_LEAGUE& entry);
    // Before every page: the progress text at most every 1,500 ms, Escape polled at most every 300 ms.
    bool check_continue();
    void update_progress_text();
    // Runs the passes; true when the run ended without Escape.
    bool create_reports(const CALENDAR_DATE* images_date, const char* title);

    uint8_t report_level = 1;
    uint8_t upload_as_archive = 0;
    int32_t files_written = 0;
    uint8_t add_images = 1;
    ZIRK_STRING copy_folder;
    uint8_t update_pictures = 0;
    int16_t days_back = 7;
    CALENDAR_DATE from_date;
    std::unique_ptr<SETTINGS_PROFILE> profile;
    ZIRK_STRING set_name;
    std::vector<REPORTS_SET_LEAGUE> entries;

private:
    bool option(int32_t id);
    void list_file(char code, const ZIRK_STRING& name);
    void progress(const std::string& text);
    void step();
    void league_pass();
    void team_pass();
    // The players, coaches and human managers whose pages the set writes, gathered once for the run.
    void collect_people();
    void people_passes();
    // With names_only it writes and lists nothing and keeps the names of the box scores and game log pages it
    // would list in written_pages_.
    void box_score_pass(bool names_only = false);
    // The players a page the set lists names ("players/player_<id>.html") get their pages with the set.
    void carry_named_players(const std::string& html);
    // The existing page of the folder passes the set's link filter in place (a page the game wrote before the
    // set, which the set lists or leaves beside its pages).
    void filter_page_in_place(LEAGUE_FOLDER folder, const char* name);
    // With names_only the names of the articles it would write go into news_pages_.
    void news_pass(bool names_only = false);
    // Writes the history pages of the leagues whose history the set writes; with names_only it writes nothing
    // and keeps the names of the pages it would write in history_pages_.
    void history_pass(bool names_only = false);
    bool images_pass(const CALENDAR_DATE* images_date);

    uint8_t continue_ = 1;
    uint32_t last_escape_check_ = 0;
    uint32_t last_progress_text_ = 0;
    std::string progress_text_;
    FILE* files_list_ = nullptr;
    std::set<std::string> history_pages_;  // the pages of the history folder this run writes
    std::set<std::string> news_pages_;     // the league news articles ("league_<id>_news_<n>.html") it writes
    // The person pages, box scores and game log pages it writes or lists, by folder ("players/player_7.html").
    std::set<std::string> written_pages_;
    std::vector<PLAYER*> people_players_;
    std::set<int32_t> people_player_ids_;
    std::vector<PERSON*> people_coaches_;
    std::vector<PERSON*> people_managers_;
    std::function<bool(const std::string& target)> keep_link_;  // the run's link filter
    bool in_history_pass_ = false;          // the pages written now go into the history folder
};

// Writes the default profile of the report kinds (112 options) into the profile.
void add_default_report_kinds(SETTINGS_PROFILE& profile);
// Prepares the almanac set: kind 1 the complete almanac, kind 2 box scores and game logs only.
void prepare_season_almanac_report_set(int32_t kind);
// The almanac's runner (database/almanac.h): loads the set and creates its reports.
bool run_reports_set(const char* set_name, const char* progress_text);
