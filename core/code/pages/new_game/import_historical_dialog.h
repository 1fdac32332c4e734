// The options of a historical league import: the season, how the imported players are rated and how
// their playing time is adjusted. Every change is written into the database at once; the opener runs the
// import when its accept code arrives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"

class DATABASE;
class PAGE_BASE;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

// Why the setup database's historical data folder cannot give the league: the folder it reads does not exist,
// or it lacks tables (each named); empty when every table is there.
std::string historical_data_problem(DATABASE& setup);

class IMPORT_HISTORICAL_DIALOG : public DIALOG_BASE {
public:
    // The option codes of the controls.
    enum : int32_t {
        CODE_YEAR = 1,
        CODE_POTENTIAL = 2,
        CODE_ADJUST_HITTERS = 3,
        CODE_WEAKEN_HITTERS = 4,
        CODE_ADJUST_PITCHERS = 5,
        CODE_WEAKEN_PITCHERS = 6,
        CODE_SPLITS = 7,
        CODE_KEEP_SEASON = 8,
        CODE_COMPLETE_HISTORY = 11,
        CODE_CURRENT = 14,
        CODE_FIELDING = 15,
        CODE_STAMINA = 16,
        CODE_TEAM = 17,
        CODE_PLAYER_ID = 18,
        CODE_DRAFT_POOL = 19,
        CODE_REFRESH_TEAMS = 12,
    };
    // What the dialog imports.
    enum MODE : int32_t { MODE_LEAGUE = 0, MODE_PLAYER = 1, MODE_TEAM = 2 };

    // A team import lists the clubs of the season ("Select Team"), whose code it keeps as the options' text; a
    // player import asks for the player's id (the options' text) and whether he goes into the draft pool.
    IMPORT_HISTORICAL_DIALOG(DATABASE& database, const char* title, const BUTTON_CHOICE& accept,
                             const BUTTON_CHOICE& cancel, WM_CALLBACK callback, int32_t mode = MODE_LEAGUE);
    int32_t monitor() override;
    bool create_page();
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value);

    DATABASE* database = nullptr;
    WM_GRID* grid = nullptr;
    WM_TEXT_EDIT* year_field = nullptr;
    WM_LIST_BOX* team_list = nullptr;
    // The clubs of the season entered when the list was read (at the dialog's making and on "Refresh Teams
    // List"; a year typed alone does not read it again): what the list shows and each club's code.
    std::vector<std::string> team_texts;
    std::vector<std::string> team_codes;
    int32_t selected_team = -1;

private:
    void on_change(WM_SCREEN_OBJECT& widget, int32_t value);
    // The clubs of the options' season from the historical teams table; no club chosen.
    void load_team_list();
    // The list box of the clubs read, the chosen one selected.
    void fill_team_list();
    int32_t mode_ = MODE_LEAGUE;
    // "Refresh Teams List" asks for the page to be built again on the next frame.
    bool rebuild = false;
};

// The eras of the record the wizard offers: their labels and seasons.
struct HISTORICAL_ERA {
    const char* label;
    int32_t first;
    int32_t last;
};
extern const HISTORICAL_ERA HISTORICAL_ERAS[8];
// The era of a season: the first whose last season is at least the year (a later year the last era).
int32_t historical_era_of(int32_t year);
// The recap of a season from "$MYCUSTDATA/misc/historical_recaps.txt" (a line "<year>,<text>", "\n" a line
// break); "No season recap found for this year." without one.
std::string historical_season_recap(int32_t year);

// The codes of the dialog's buttons on the new game page.
constexpr int32_t NEW_GAME_IMPORT_LEAGUE = 8;
constexpr int32_t NEW_GAME_IMPORT_CANCEL = 9;

// "Add Historical Major League": the options dialog on the setup database's historical data folder.
IMPORT_HISTORICAL_DIALOG* open_historical_league_dialog(PAGE_BASE& page, DATABASE& setup);
// The codes of the dialog's buttons on the league configuration page.
constexpr int32_t CONFIG_HISTORICAL_IMPORT_TEAM = 10;
constexpr int32_t CONFIG_HISTORICAL_IMPORT_CANCEL = 11;
// "Import Hist. Team": the options dialog with the clubs of the season; "Import Team" adds the chosen club to
// the sub-league and division of the league and tells the outcome on the page.
IMPORT_HISTORICAL_DIALOG* open_historical_team_dialog(PAGE_BASE& page, DATABASE& database, int32_t league_id,
                                                      int32_t sub_league, int32_t division);

// The codes of the dialog's buttons on the league transactions page.
constexpr int32_t TX_HISTORICAL_IMPORT_PLAYER = 12;
constexpr int32_t TX_HISTORICAL_IMPORT_CANCEL = 13;
// "Import Historical Player": the options dialog with the player's id; "Import Player" brings him into the
// league as a free agent or into its draft pool and tells the outcome on the page.
IMPORT_HISTORICAL_DIALOG* open_historical_player_dialog(PAGE_BASE& page, DATABASE& database, int32_t league_id);

// The title of the file chooser of the historical database's folder, and the chooser's width, enough for the
// whole title.
inline constexpr const char* HISTORICAL_CHOOSER_TITLE =
    "Select Master.csv or historical_database.odb file from database folder...";
inline constexpr int32_t HISTORICAL_CHOOSER_WIDTH = 620;

// The three imports begin with the file chooser "Select Master.csv or historical_database.odb file from database
// folder...": its "Confirm" makes the chosen folder the database's historical data folder and opens the options
// dialog above; "Help" shows the help page of the imports, Cancel closes it. The league's chooser starts in the
// database's historical data folder with "Master.csv" chosen, the team's in the program's folder with
// "Master.csv", the player's in the program's folder; each starts in the folder its kind chose last.
void choose_historical_league(PAGE_BASE& page, DATABASE& setup);
void choose_historical_team(PAGE_BASE& page, DATABASE& database, int32_t league_id, int32_t sub_league,
                            int32_t division);
void choose_historical_player(PAGE_BASE& page, DATABASE& database, int32_t league_id);

// Imports the league of the options into the setup database and moves the world into its season: the
// world's starting year becomes the season (one later with the season's statistics kept) and every date
// follows. The new league's id; 0 when the import failed, which leaves the setup as it was, with what made it
// fail (or "") in failure.
int32_t import_historical_league(DATABASE& setup, std::string* failure = nullptr);
