// The historical league import options dialog.
#include "pages/new_game/import_historical_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser/help_engine.h"
#include "creation/historical/historical_importer.h"
#include "creation/historical/historical_tables.h"
#include "database/database.h"
#include "dialogs/select_file_dialog.h"
#include "framework/page_base.h"
#include "mytools/ui_services.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/text_file.h"

using new_game_widgets::check_box;
using new_game_widgets::GRID_ROWS;
using new_game_widgets::list_box;
using new_game_widgets::row_pitch;
using new_game_widgets::text_field;

namespace {

// The help on the historical data in lines that fit the dialog's rows (of about 80 characters).
std::vector<std::string> historical_data_help_lines() {
    // A word joins the line only if the result, with its space, stays within 80 characters: after
    // 74 characters a 5-letter word fits (74 + 1 + 5 = 80), while a 6-letter word makes 81 and
    // starts a new line. A single word longer than 80 characters is not cut but gets a line of its
    // own.
    constexpr size_t WIDTH = 80;
    std::vector<std::string> lines;
    std::string line;
    const std::string text = historical_data_help();
    size_t at = 0;
    while (at < text.size()) {
        // Only spaces separate words, so a line break inside the help text stays part of the word
        // around it.
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > WIDTH) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // After the last word end equals text.size(), so this steps past the end and stops the
        // loop.
        at = end + 1;
    }
    // The loop stores a line only when the next word overflows it, so the last line is still
    // pending here. An empty help text gives no lines at all.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// The rows must stay in ascending order of their last year, and the count of 8 must match the loop
// and the fallback in historical_era_of(), which depends on both.
const HISTORICAL_ERA HISTORICAL_ERAS[8] = {
    {"The Early Years (1871 - 1900)", 1871, 1900},  {"Deadball Era (1901 - 1920", 1901, 1920},
    {"Baseballs Rebirth (1921 - 1945)", 1921, 1945}, {"The Golden Years (1946 - 1960)", 1946, 1960},
    {"Baseball Boom (1961 - 1979)", 1961, 1979},     {"Pre-Steroid Era (1980 - 1993)", 1980, 1993},
    {"The Juiced Years (1994 - 2004)", 1994, 2004},  {"Modern Times (2005+)", 2005, 2009},
};

// Finds the first era whose last year is not before the given year; the first years are not looked
// at. 1920 gives 1, 1921 gives 2, and a year before 1871 gives 0.
int32_t historical_era_of(int32_t year) {
    for (int32_t era = 0; era < 8; ++era)
        if (HISTORICAL_ERAS[era].last >= year) return era;
    // Years after the last row's end, such as 2015, still count as the last era.
    return 7;
}

// Scans the recap file from the top and returns the text of the first line whose leading field is
// the year. A missing folder, a missing file and a year without a line all give the same default
// sentence, so the caller gets text to show in each case.
std::string historical_season_recap(int32_t year) {
    std::string recap = "No season recap found for this year.";
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter_folder("misc")) return recap;
    std::unique_ptr<TEXT_FILE> file(TEXT_FILE::open(folder, "historical_recaps.txt", TEXT_FILE::MODE_READ));
    if (!file) return recap;
    std::vector<char> buffer(4096);
    while (file->read_line(buffer.data(), static_cast<int32_t>(buffer.size()))) {
        std::string line = buffer.data();
        std::string first = line.substr(0, line.find(','));
        // The year may stand in quotes; they are stripped before the number is read.
        if (first.size() >= 2 && first.front() == '"' && first.back() == '"') first = first.substr(1, first.size() - 2);
        // atoi gives 0 for text that is not a number, so a heading line does not match a real year
        // and is passed over.
        if (first.empty() || std::atoi(first.c_str()) != year) continue;
        // The text starts after the four digits of the year and the comma: "1927,A great season"
        // gives "A great season". A line with nothing after them gives an empty recap rather than
        // the default sentence.
        recap = line.size() > 5 ? line.substr(5) : std::string();
        // The file keeps each recap on one line, with line breaks written as a backslash and an n.
        // Each such pair becomes a real line break.
        for (size_t at = recap.find("\\n"); at != std::string::npos; at = recap.find("\\n")) recap.replace(at, 2, "\n");
        return recap;
    }
    return recap;
}

namespace {

constexpr int32_t IMPORT_HISTORICAL_DIALOG_WIDTH = 640;
constexpr int32_t IMPORT_HISTORICAL_DIALOG_HEIGHT = 500;

// Each item's value is its position, counted from 0, and that value is what on_change() stores in
// the options. Reordering the items of a list would therefore change the meaning of settings
// already stored.
void fill(WM_LIST_BOX& list, std::initializer_list<const char*> items, int32_t selected) {
    int32_t value = 0;
    for (const char* item : items) list.add_item(item, value++, false);
    list.select_value(selected, true);
}

}  // namespace

// The texts, ids and data of the two buttons come from the caller, but their kinds are fixed here:
// accept is the positive button and cancel the cancel button, whatever kind was passed in. The
// database is kept as a pointer and must outlive the dialog.
IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG(DATABASE& target, const char* title, const BUTTON_CHOICE& accept,
                                                   const BUTTON_CHOICE& cancel, WM_CALLBACK callback, int32_t mode)
    : DIALOG_BASE(skin_holder(), 0, 0, IMPORT_HISTORICAL_DIALOG_WIDTH, IMPORT_HISTORICAL_DIALOG_HEIGHT, title,
                  BUTTON_CHOICE{accept.text, accept.id, accept.data, BUTTON_POSITIVE},
                  BUTTON_CHOICE{cancel.text, cancel.id, cancel.data, BUTTON_CANCEL}, callback),
      database(&target),
      mode_(mode) {
    centre();
    // The clubs must be read before the page is built, because create_page() fills the team list
    // box from team_texts.
    if (mode_ == MODE_TEAM) load_team_list();
    if (!create_page()) error_msgbox("IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG - unable to setup");
}

// Builds the whole option grid from the values now in the database, so it serves both the
// constructor and a rebuild from monitor(). The mode decides the heading and which rows exist.
// Returns false, with nothing built, when there is no content area or database.
bool IMPORT_HISTORICAL_DIALOG::create_page() {
    if (content_area == nullptr || database == nullptr) return false;
    // On a rebuild the old grid goes first, with its widgets; year_field and team_list are then
    // set again to the new widgets below.
    if (grid != nullptr) {
        remove_child(grid, true, true);
        grid = nullptr;
    }
    HISTORICAL_IMPORT_OPTIONS options(*database);
    // The dialog's address travels with each widget as its callback data, and handle_callback()
    // turns it back into the dialog.
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t pitch = row_pitch();
    const int32_t half = (content_area->width - 20) / 2;
    const int16_t equal[2] = {1, 1};
    // The grid fills the content area below a 16-pixel margin, but its height argument never drops
    // under 16 plus one row pitch, so a very small content area still gives a usable size.
    grid = new WM_GRID(0, 16, content_area->width - 1, std::max(16 + pitch, content_area->height - 17), pitch, 2,
                       equal, get_style_set("DIALOG_LIST_GRID"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    GRID_ROWS rows(grid);
    rows.heading(mode_ == MODE_PLAYER ? "Historical Player Import Options"
                 : mode_ == MODE_TEAM ? "Historical Team Import Options"
                                      : "Historical League Import Options");
    rows.note((std::string("Historical data folder: ") + database->import_settings.folder.get_path()).c_str());
    for (const std::string& line : historical_data_help_lines()) rows.note(line.c_str());
    if (mode_ == MODE_PLAYER) {
        // import_settings.text has two uses: in player mode it holds the player id typed here, in
        // team mode the code of the chosen club.
        WM_TEXT_EDIT* id_field =
            text_field(handle_callback, self, CODE_PLAYER_ID, database->import_settings.text.c_str(), half);
        id_field->max_length = 10;
        rows.setting("Enter Historical Player ID (i.e. ruthba01):", id_field);
    }
    year_field = text_field(handle_callback, self, CODE_YEAR, std::to_string(options.import_year).c_str(), half);
    year_field->max_length = 10;
    rows.setting("Enter Season Year", year_field);
    if (mode_ == MODE_TEAM) {
        rows.alone(new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, handle_callback, 0, 0, half, pitch - 1,
                                 "Refresh Teams List", nullptr, CODE_REFRESH_TEAMS, WM_BUTTON_CLICK));
        team_list = list_box(handle_callback, self, CODE_TEAM, half);
        rows.setting("Select Team", team_list);
        fill_team_list();
    } else {
        rows.note("NOTE: Pre-1901 leagues start with an inaugural draft.");
    }
    rows.alone(check_box(handle_callback, self, CODE_KEEP_SEASON, "Keep this season's statistics in player career stats",
                         options.keep_season_stats != 0));
    // The draft pool choice exists for a single player and the complete history choice for a
    // league; a team import shows neither.
    if (mode_ == MODE_PLAYER) {
        rows.alone(check_box(handle_callback, self, CODE_DRAFT_POOL, "Import player into draft pool",
                             options.into_draft_pool != 0));
    } else if (mode_ == MODE_LEAGUE) {
        rows.alone(check_box(handle_callback, self, CODE_COMPLETE_HISTORY, "Import complete history",
                             options.import_complete_history != 0));
    }
    WM_LIST_BOX* current = list_box(handle_callback, self, CODE_CURRENT, half);
    // Anything other than 0 selects the second item, so the flag always lands on an item of the
    // list.
    fill(*current, {"Real Stats", "Neutralized Stats"}, options.neutralized_stats != 0 ? 1 : 0);
    rows.setting("Base Current Ratings on...", current);
    WM_LIST_BOX* potential = list_box(handle_callback, self, CODE_POTENTIAL, half);
    fill(*potential, {"Career Totals", "Remaining Years of Career", "Peak Seasons of Career", "Remaining Peak Seasons"},
         options.potential_basis);
    rows.setting("Base Potential Ratings on...", potential);
    WM_LIST_BOX* fielding = list_box(handle_callback, self, CODE_FIELDING, half);
    fill(*fielding, {"Imported Season", "3-Year Period", "Entire Career"}, options.fielding_basis);
    rows.setting("Base Fielding Ratings on...", fielding);
    WM_LIST_BOX* stamina = list_box(handle_callback, self, CODE_STAMINA, half);
    fill(*stamina, {"Imported Season", "3-Year Period", "Entire Career"}, options.stamina_basis);
    rows.setting("Base Pitcher Stamina on...", stamina);
    rows.setting("Left/Right Split Ratings", check_box(handle_callback, self, CODE_SPLITS, "Generate random L/R Splits",
                                                       options.random_lr_splits != 0));
    // One row per threshold. A null heading keeps the row under the heading before it, which is
    // how each "Weaken" row joins its "Adjust" row; the code is what on_change() switches on.
    const struct {
        const char* heading;
        const char* caption;
        int32_t code;
        int32_t value;
    } thresholds[] = {
        {"Adjust Hitters Options", "Adjust Hitters with fewer than X At-Bat", CODE_ADJUST_HITTERS, options.adjust_hitters_ab},
        {nullptr, "Weaken Hitters with fewer than X At-Bat", CODE_WEAKEN_HITTERS, options.weaken_hitters_ab},
        {"Adjust Pitchers Options (Starting Pitchers get the quadruple number of IP applied)",
         "Adjust Pitchers with fewer than X Innings", CODE_ADJUST_PITCHERS, options.adjust_pitchers_ip},
        {nullptr, "Weaken Pitchers with fewer than X Innings", CODE_WEAKEN_PITCHERS, options.weaken_pitchers_ip},
    };
    for (const auto& t : thresholds) {
        if (t.heading != nullptr) rows.heading(t.heading);
        WM_TEXT_EDIT* field = text_field(handle_callback, self, t.code, std::to_string(t.value).c_str(), half);
        field->max_length = 10;
        rows.setting(t.caption, field);
    }
    add_child(grid, true);
    return true;
}

// The common callback of the grid's widgets: the second argument is the dialog's address set in
// create_page(), the third the CODE_ value of the changed setting. It always answers 0, since the
// outcome of a change is kept in the database and the dialog's fields.
int32_t IMPORT_HISTORICAL_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value) {
    auto* self = reinterpret_cast<IMPORT_HISTORICAL_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("IMPORT_HISTORICAL_DIALOG::handle_callback - invalid object");
        return 0;
    }
    self->on_change(*widget, static_cast<int32_t>(value));
    return 0;
}

// Writes a changed widget straight into the import options, so there is no separate step that
// gathers the values when the accept button is pressed. Cancelling therefore does not put earlier
// values back.
void IMPORT_HISTORICAL_DIALOG::on_change(WM_SCREEN_OBJECT& widget, int32_t value) {
    HISTORICAL_IMPORT_OPTIONS options(*database);
    // The callback is shared by several kinds of widget, so the casts find out which one called.
    // The values read for the other kinds stay 0, as does the number of an empty or non-numeric
    // text.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(&widget);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(&widget);
    auto* list = dynamic_cast<WM_LIST_BOX*>(&widget);
    const int32_t number = field != nullptr ? std::atoi(field->get_text()) : 0;
    const uint8_t checked = box != nullptr && box->is_checked() ? 1 : 0;
    const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
    switch (value) {
    case CODE_YEAR:
        if (field == nullptr) return;
        // A year being typed digit by digit keeps its text; a finished year before 1871 becomes 1871.
        if (mode_ == MODE_PLAYER) {
            // In player mode the year is stored exactly as typed, without the lower limit of 1871
            // used for leagues and teams.
            options.import_year = number;
        } else if (number > 1800 && number < 1871) {
            field->set_text("1871");
            options.import_year = 1871;
        } else {
            // While "1927" is being typed, "1", "19" and "192" each store 1871 and leave the text
            // alone; the fourth digit stores 1927. So the stored year is at least 1871 at any
            // moment, even with an empty field.
            options.import_year = number <= 1800 ? 1871 : number;
        }
        return;
    case CODE_REFRESH_TEAMS:
        // The clubs of the year now entered; the page is built again on the next frame.
        load_team_list();
        // The button that sent this event sits in the grid that create_page() removes. Only the
        // flag is set here, so the grid is not taken away while its own widget's callback is still
        // running.
        rebuild = true;
        return;
    case CODE_PLAYER_ID:
        if (field != nullptr) database->import_settings.text = field->get_text();
        return;
    case CODE_DRAFT_POOL: options.into_draft_pool = checked; return;
    case CODE_TEAM:
        // "Please select team" (-1) takes the choice back.
        selected_team = chosen >= 0 && static_cast<size_t>(chosen) < team_codes.size() ? chosen : -1;
        // An empty text means that no club is chosen; on_team_import_button() tests for exactly
        // this before it imports.
        database->import_settings.text = selected_team >= 0 ? team_codes[static_cast<size_t>(selected_team)].c_str() : "";
        return;
    // For this threshold and the three below, a negative entry is stored as 0.
    case CODE_ADJUST_HITTERS: options.adjust_hitters_ab = std::max(number, 0); return;
    case CODE_WEAKEN_HITTERS: options.weaken_hitters_ab = std::max(number, 0); return;
    case CODE_ADJUST_PITCHERS: options.adjust_pitchers_ip = std::max(number, 0); return;
    case CODE_WEAKEN_PITCHERS: options.weaken_pitchers_ip = std::max(number, 0); return;
    case CODE_SPLITS: options.random_lr_splits = checked; return;
    case CODE_KEEP_SEASON: options.keep_season_stats = checked; return;
    case CODE_COMPLETE_HISTORY: options.import_complete_history = checked; return;
    case CODE_CURRENT: options.neutralized_stats = chosen == 1 ? 1 : 0; return;
    case CODE_POTENTIAL: options.potential_basis = chosen; return;
    case CODE_FIELDING: options.fielding_basis = static_cast<uint8_t>(chosen); return;
    case CODE_STAMINA: options.stamina_basis = static_cast<uint8_t>(chosen); return;
    default: return;
    }
}

// Reads the clubs of the stored season year into two parallel lists: entry i of team_texts is
// shown to the user and entry i of team_codes is what the importer receives. Both must grow
// together.
void IMPORT_HISTORICAL_DIALOG::load_team_list() {
    team_texts.clear();
    team_codes.clear();
    selected_team = -1;
    // The old choice is dropped along with the old list, since its index and code belong to the
    // clubs read before. After a refresh the user has to choose again.
    database->import_settings.text = "";
    const int32_t year = HISTORICAL_IMPORT_OPTIONS(*database).import_year;
    // The last argument lets the table reader ask about a season by its number alone, while the
    // row function still checks the year itself.
    read_historical_table(
        database->import_settings.folder, HISTORICAL_TEAMS,
        [&](HISTORICAL_ROW& row) {
            const std::string& league = historical_field(row, 1);
            // Only rows of the entered year in the AL or the NL become entries; clubs of that
            // season under another league code are left out.
            if (historical_int(row, 0) != year || (league != "AL" && league != "NL")) return;
            team_texts.push_back(std::to_string(year) + " " + historical_field(row, 40));
            team_codes.push_back(historical_field(row, 2));
        },
        [year](int32_t season) { return season == year; });
}

// The value of each item is its index in team_texts, with -1 for the prompt. As load_team_list()
// leaves selected_team at -1, a freshly read list opens on the prompt.
void IMPORT_HISTORICAL_DIALOG::fill_team_list() {
    if (team_list == nullptr) return;
    team_list->remove_all_items();
    team_list->add_item("Please select team", -1, false);
    for (size_t i = 0; i < team_texts.size(); ++i)
        team_list->add_item(team_texts[i].c_str(), static_cast<intptr_t>(i), false);
    team_list->select_value(selected_team, true);
}

int32_t IMPORT_HISTORICAL_DIALOG::monitor() {
    // F1: the help of the screen the dialog stands over.
    if (input_state.last_key == VK_F1) {
        // The key is marked as used, so the same press does not open the help again on the next
        // call.
        input_state.last_key = -1;
        if (auto* page =
                dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            open_help_for_page(page, page->page_id, page->help_tab());
        return 0;
    }
    if (rebuild) {
        // The flag is cleared before the attempt, so a failed rebuild gives one error box and not
        // one on each later call.
        rebuild = false;
        if (!create_page()) {
            error_msgbox("IMPORT_HISTORICAL_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    return DIALOG_BASE::monitor();
}

// --- The new game page's import ------------------------------------------------------------------------

namespace {

// "Import League" and "Cancel": the standard buttons give their id; result 4 closes the dialog.
int32_t on_import_button(WM_SCREEN_OBJECT*, intptr_t id, intptr_t) {
    // Any button other than "Import League" just closes the dialog. The import works on
    // gs_setup_database, so the options take effect only if the dialog was opened on that same
    // database.
    if (id != NEW_GAME_IMPORT_LEAGUE || gs_setup_database == nullptr) return 4;
    // The page is looked up again at the time of the click and may be null if another page is now
    // shown. The import still runs then; only the messages and the refresh are left out.
    auto* page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    // A folder without the record, or with part of it, is named with what it lacks; nothing is imported.
    if (const std::string problem = historical_data_problem(*gs_setup_database); !problem.empty()) {
        if (page != nullptr) page->open_message_box(20000024, "Error!", problem.c_str());
        return 4;
    }
    std::string failure;
    const int32_t league_id = import_historical_league(*gs_setup_database, &failure);
    if (page != nullptr) {
        // A positive id means success. On failure the page keeps the league id it had, so the
        // reload below shows that league's structure again.
        if (league_id > 0) {
            page->league_id = league_id;
        } else {
            page->open_message_box(30000005, "Error!",
                                   failure.empty() ? "The historical league import failed!"
                                                   : ("The historical league import failed! " + failure).c_str());
        }
        page->load_structure_from_league();
        page->request_refresh();
    }
    return 4;
}

}  // namespace

namespace {

// The file chooser before an import's options: its codes and what "Confirm" opens.
struct HISTORICAL_CHOOSER {
    // Neither pointer is owned; the page and the database must still exist when "Confirm" is
    // pressed.
    PAGE_BASE* page = nullptr;
    DATABASE* database = nullptr;
    int32_t help = 0;
    int32_t confirm = 0;
    std::function<void(PAGE_BASE&, DATABASE&)> open_options;
};
// There is one record for all choosers, because the callback receives only the widget and a code.
// Opening another chooser replaces it, so only one can be in use at a time.
HISTORICAL_CHOOSER historical_chooser;

int32_t on_historical_chooser(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    HISTORICAL_CHOOSER& chooser = historical_chooser;
    // Help answers 0 and leaves the chooser open. Every other code ends in 4, and only "Confirm"
    // also stores the folder and opens the options.
    if (code == chooser.help) {
        open_help_for(nullptr, 1026);
        return 0;
    }
    SELECT_FILE_DIALOG* dialog = enclosing_select_file_dialog(widget);
    if (code == chooser.confirm && dialog != nullptr && chooser.page != nullptr && chooser.database != nullptr) {
        dialog->save_recent_folder();
        // The folder has to be stored before the options open: the options dialog names it, and in
        // team mode its constructor reads the clubs from it.
        chooser.database->import_settings.folder = dialog->get_folder();
        chooser.open_options(*chooser.page, *chooser.database);
    }
    return 4;
}


void choose_historical_folder(PAGE_BASE& page, DATABASE& database, const FOLDER& start, const char* name,
                              const char* extension, const char* recent_key, int32_t help, int32_t confirm, int32_t cancel,
                              std::function<void(PAGE_BASE&, DATABASE&)> open_options) {
    // The codes and the follow-up step are recorded before the dialog exists, because
    // on_historical_chooser() compares the clicked code with them.
    historical_chooser = HISTORICAL_CHOOSER{&page, &database, help, confirm, std::move(open_options)};
    build_folder_shortcut_list();
    auto* dialog = new SELECT_FILE_DIALOG(HISTORICAL_CHOOSER_TITLE, start, name, SFD_RECENT_FOLDER, extension, recent_key,
                                          BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                                          BUTTON_CHOICE{"Confirm", confirm, 0, BUTTON_POSITIVE}, cancel, 0,
                                          on_historical_chooser, HISTORICAL_CHOOSER_WIDTH);
    page.add_top_level_object(dialog, false);
    dialog->show();
}

// The program's own folder, where the imports of one team or one player start looking.
FOLDER program_folder(const DATABASE& database) {
    // The current import folder is the fallback where "$MYAPP" is not defined. It is a copy, so
    // setting the path does not alter the database's own setting.
    FOLDER folder = database.import_settings.folder;
    if (is_folder_macro_defined("$MYAPP")) folder.set_path("$MYAPP");
    return folder;
}

}  // namespace

void choose_historical_league(PAGE_BASE& page, DATABASE& setup) {
    // Until a folder has been chosen, one without the record's clubs gives way to "$MYCUSTDATA/stats".
    if (setup.import_settings.folder.equals(FOLDER())) use_default_historical_folder(setup);
    choose_historical_folder(page, setup, setup.import_settings.folder, "Master.csv", nullptr, "DATABASE", 515, 6, 7,
                             [](PAGE_BASE& owner, DATABASE& database) { open_historical_league_dialog(owner, database); });
}

// The ids are captured by value, since the options open only after "Confirm", long after this
// function has returned.
void choose_historical_team(PAGE_BASE& page, DATABASE& database, int32_t league_id, int32_t sub_league,
                            int32_t division) {
    choose_historical_folder(page, database, program_folder(database), "Master.csv", nullptr, "MASTERCSV", 73, 72, 71,
                             [=](PAGE_BASE& owner, DATABASE& target) {
                                 open_historical_team_dialog(owner, target, league_id, sub_league, division);
                             });
}

void choose_historical_player(PAGE_BASE& page, DATABASE& database, int32_t league_id) {
    choose_historical_folder(page, database, program_folder(database), nullptr, "Master.csv", "DATABASE", 143, 142, 141,
                             [=](PAGE_BASE& owner, DATABASE& target) {
                                 open_historical_player_dialog(owner, target, league_id);
                             });
}

IMPORT_HISTORICAL_DIALOG* open_historical_league_dialog(PAGE_BASE& page, DATABASE& setup) {
    // A user who never imported a season starts from 1977.
    HISTORICAL_IMPORT_OPTIONS options(setup);
    // The year is settled before the dialog is made, because the constructor already fills the
    // year field from the options.
    if (options.import_year < 1871) options.import_year = 1977;
    auto* dialog = new IMPORT_HISTORICAL_DIALOG(setup, "Historical League Import Options",
                                                BUTTON_CHOICE{"Import League", NEW_GAME_IMPORT_LEAGUE, 0, BUTTON_POSITIVE},
                                                BUTTON_CHOICE{"Cancel", NEW_GAME_IMPORT_CANCEL, 0, BUTTON_CANCEL},
                                                on_import_button);
    page.add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

namespace {

// Where "Import Team" puts the club.
struct TEAM_IMPORT_TARGET {
    DATABASE* database = nullptr;
    int32_t league_id = 0;
    int32_t sub_league = 0;
    int32_t division = 0;
};
// Set by open_historical_team_dialog() and read by the button's callback, which has no argument
// for it. A second team dialog would overwrite the target of the first.
TEAM_IMPORT_TARGET team_import_target;

int32_t on_team_import_button(WM_SCREEN_OBJECT*, intptr_t id, intptr_t) {
    const TEAM_IMPORT_TARGET target = team_import_target;
    if (id != CONFIG_HISTORICAL_IMPORT_TEAM || target.database == nullptr) return 4;
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    // Without a chosen club the dialog closes as well, after the message; the user has to open it
    // again to choose one.
    if (target.database->import_settings.text.is_empty()) {
        if (page != nullptr) page->open_message_box(0, "Error!", "Select a team please!");
        return 4;
    }
    bool imported = false;
    {
        // The inner block ends the importer's life before the messages and the refresh, so
        // whatever its destructor does is finished by then.
        HISTORICAL_IMPORTER importer(*target.database);
        importer.target_league_id = target.league_id;
        imported = importer.import_team(target.sub_league, target.division, target.database->import_settings.text.c_str());
    }
    if (page != nullptr) {
        if (imported) {
            page->open_message_box(0, "Information", "The historical team import succeeded!");
        } else {
            page->open_message_box(0, "Error!", "The historical team import failed!");
        }
        page->request_refresh();
    }
    // The bars and pages show the league's clubs as they now are.
    wm_refresh_all_areas();
    return 4;
}

}  // namespace

IMPORT_HISTORICAL_DIALOG* open_historical_team_dialog(PAGE_BASE& page, DATABASE& database, int32_t league_id,
                                                      int32_t sub_league, int32_t division) {
    HISTORICAL_IMPORT_OPTIONS options(database);
    // This must come before the dialog is made: the team mode constructor reads the clubs of this
    // very year.
    if (options.import_year < 1871) options.import_year = 1977;
    team_import_target = TEAM_IMPORT_TARGET{&database, league_id, sub_league, division};
    auto* dialog = new IMPORT_HISTORICAL_DIALOG(
        database, "Historical Team Import Options",
        BUTTON_CHOICE{"Import Team", CONFIG_HISTORICAL_IMPORT_TEAM, 0, BUTTON_POSITIVE},
        BUTTON_CHOICE{"Cancel", CONFIG_HISTORICAL_IMPORT_CANCEL, 0, BUTTON_CANCEL}, on_team_import_button,
        IMPORT_HISTORICAL_DIALOG::MODE_TEAM);
    page.add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

namespace {

// The league for the next player import, handed from open_historical_player_dialog() to the
// button's callback.
int32_t player_import_league = 0;

int32_t on_player_import_button(WM_SCREEN_OBJECT*, intptr_t id, intptr_t) {
    // The import runs on gs_game_database, while the dialog keeps its choices in the database it
    // was opened with. The two have to be the same one for the player id and the options to count.
    if (id != TX_HISTORICAL_IMPORT_PLAYER || gs_game_database == nullptr) return 4;
    DATABASE& database = *gs_game_database;
    bool imported = false;
    {
        HISTORICAL_IMPORTER importer(database);
        importer.target_league_id = player_import_league;
        imported = importer.import_player();
    }
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page != nullptr) {
        if (!imported) {
            page->open_message_box(30000016, "Error!", "The historical player import failed!");
        } else if (HISTORICAL_IMPORT_OPTIONS(database).into_draft_pool != 0) {
            page->open_message_box(0, "Information",
                                   "The historical player import succeeded! The imported player is now in the draft pool.");
        } else {
            page->open_message_box(0, "Information",
                                   "The historical player import succeeded! The imported player is now a free agent.");
        }
        page->request_refresh();
    }
    return 4;
}

}  // namespace

IMPORT_HISTORICAL_DIALOG* open_historical_player_dialog(PAGE_BASE& page, DATABASE& database, int32_t league_id) {
    HISTORICAL_IMPORT_OPTIONS options(database);
    if (options.import_year < 1871) options.import_year = 1977;
    player_import_league = league_id;
    auto* dialog = new IMPORT_HISTORICAL_DIALOG(
        database, "Historical Player Import Options",
        BUTTON_CHOICE{"Import Player", TX_HISTORICAL_IMPORT_PLAYER, 0, BUTTON_POSITIVE},
        BUTTON_CHOICE{"Cancel", TX_HISTORICAL_IMPORT_CANCEL, 0, BUTTON_CANCEL}, on_player_import_button,
        IMPORT_HISTORICAL_DIALOG::MODE_PLAYER);
    page.add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

// An empty result means the import may go ahead. Otherwise the text tells what is wrong, a missing
// folder or missing tables, followed by the help on the historical data.
std::string historical_data_problem(DATABASE& setup) {
    const FOLDER& folder = setup.import_settings.folder;
    const std::string path = folder.get_os_path();
    if (!historical_folder_exists(folder))
        return "The historical data folder " + path + " does not exist.\n\n" + historical_data_help();
    const HISTORICAL_IMPORT_OPTIONS options(setup);
    // Which tables are required depends on the options: importing players or the complete history
    // can ask for more of them, so the same folder may do for one import and not for another.
    const std::vector<std::string> missing =
        missing_historical_tables(folder, options.import_players != 0, options.import_complete_history != 0);
    if (missing.empty()) return {};
    std::string names;
    // Joins the names as in a sentence: one gives "A", two give "A and B", three give "A, B and
    // C".
    for (size_t i = 0; i < missing.size(); ++i) names += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    return "The historical data folder " + path + " lacks " + (missing.size() == 1 ? "the table " : "the tables ") +
           names + ".\n\n" + historical_data_help();
}

// Returns the new league's id, or 0 on failure. The failure text is optional and is filled only
// when the importer itself fails; without a world it stays as it was, and on_import_button() then
// shows its general message.
int32_t import_historical_league(DATABASE& setup, std::string* failure) {
    if (setup.world == nullptr) return 0;
    int32_t league_id = 0;
    {
        HISTORICAL_IMPORTER importer(setup);
        if (!importer.import_new_league()) {
            if (failure != nullptr) *failure = importer.failure();
            return 0;
        }
        // The id is copied out while the importer still exists; the start year is changed only
        // after it is gone.
        league_id = importer.league_id();
    }
    HISTORICAL_IMPORT_OPTIONS options(setup);
    // When the imported season's statistics are kept, that season counts as played and the world
    // starts a year later: 1977 gives 1978. Otherwise it starts in 1977 itself.
    const int32_t year = options.import_year + (options.keep_season_stats != 0 ? 1 : 0);
    change_world_start_year(setup, std::to_string(year).c_str());
    return league_id;
}
