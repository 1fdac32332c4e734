// The season almanac: a frozen copy of a season's reports under news/almanac_<year> of the league folder.
#include "database/almanac.h"

#include <cstring>

#include "database/almanac_list.h"
#include "database/database.h"
#include "mytools/report_assets.h"
#include "mytools/ui_services.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"
#include "zirk/text_file.h"
#include "zirk/zirk_string.h"

namespace {

REPORTS_SET_RUNNER reports_set_runner = nullptr;

// Lines of the file list are read up to this length.
constexpr int32_t FILE_LIST_LINE_SIZE = 1024;

// How each folder code of the file list is handled: the league's report
// folder the file comes from, the almanac's sub-folder (null: its root) and
// whether the file is copied (else moved).
struct ALMANAC_CODE {
    char code;
    LEAGUE_FOLDER source;
    const char* target;
    bool copy;
};

constexpr ALMANAC_CODE almanac_codes[] = {
    {'a', LEAGUE_FOLDER_HTML, nullptr, true},
    {'b', LEAGUE_FOLDER_HTML_LEAGUES, "leagues", false},
    {'c', LEAGUE_FOLDER_HTML_TEAMS, "teams", false},
    {'d', LEAGUE_FOLDER_HTML_PLAYERS, "players", false},
    {'e', LEAGUE_FOLDER_HTML_BOX_SCORES, "box_scores", true},
    {'f', LEAGUE_FOLDER_HTML_GAME_LOGS, "game_logs", false},
    {'g', LEAGUE_FOLDER_HTML_COACHES, "coaches", false},
    {'h', LEAGUE_FOLDER_HTML_HISTORY, "history", false},
    {'i', LEAGUE_FOLDER_HTML_IMAGES, "images", true},
};

DATABASE* loaded_database() {
    DATABASE* database = gs_game_database;
    return database != nullptr && database->loaded ? database : nullptr;
}

ZIRK_STRING almanac_folder_name(int32_t year) {
    ZIRK_STRING name("almanac_");
    name.append_int(year);
    return name;
}

// folder = <league>/news/almanac_<year>, created when missing.
bool enter_almanac_folder(const DATABASE& database, int32_t year, FOLDER& folder) {
    const FOLDER* league = database.get_league_folder();
    if (league == nullptr) return false;
    folder.copy_path_from(*league);
    return folder.enter_folder("news") && folder.enter_folder(almanac_folder_name(year).c_str(), true);
}

TEXT_FILE* open_file_list(const DATABASE& database) {
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    return folder != nullptr ? TEXT_FILE::open(*folder, ALMANAC_FILE_LIST, TEXT_FILE::MODE_READ) : nullptr;
}

int32_t count_lines(TEXT_FILE* file) {
    char line[FILE_LIST_LINE_SIZE];
    int32_t count = 0;
    while (file->read_line(line, FILE_LIST_LINE_SIZE)) ++count;
    return count;
}

// Puts every file of the list with the code into the almanac; the number of
// files handled goes on counting from handled.
void handle_code(const DATABASE& database, const ALMANAC_CODE& code, const FOLDER& almanac, int32_t& handled) {
    const FOLDER* source = database.get_folder(code.source);
    FOLDER target(almanac);
    if (source == nullptr || (code.target != nullptr && !target.enter_folder(code.target, true))) return;
    TEXT_FILE* list = open_file_list(database);
    if (list == nullptr) return;
    char line[FILE_LIST_LINE_SIZE];
    while (list->read_line(line, FILE_LIST_LINE_SIZE)) {
        if (std::strlen(line) <= 2 || line[1] != '\t' || line[0] != code.code) continue;
        const char* name = line + 2;
        if (code.copy) {
            source->copy_file_to(name, target, name);
        } else {
            source->rename_file(name, target, name);
        }
        if (++handled % 10 == 0) ui_services().step_progress_dialog();
    }
    close_text_file(&list);
}

// Writes the title onto a menu banner: white, in the image's default font
// (the report font), from x 10, y 48. Without the font system the banner is
// written back as it was read.
void draw_almanac_title(IMAGE& image, const char* title) {
    draw_styled_text(image, 10, 48, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, -1, title, 0);
}

}  // namespace

void install_reports_set_runner(REPORTS_SET_RUNNER runner) { reports_set_runner = runner; }

void reports_set_season_almanac(int32_t year) {
    const bool created = reports_set_runner != nullptr &&
                         reports_set_runner(ALMANAC_REPORTS_SET, "Generating Almanac reports... (Hit ESC to cancel)");
    if (created) move_files_to_almanac(year);
    if (DATABASE* database = gs_game_database) update_almanac_list(*database);
}

bool move_files_to_almanac(int32_t year) {
    DATABASE* database = loaded_database();
    if (database == nullptr) return false;
    TEXT_FILE* list = open_file_list(*database);
    if (list == nullptr) {
        error_msgbox("move_files_to_almanac - could not open file list");
        return false;
    }
    const int32_t lines = count_lines(list);
    close_text_file(&list);
    if (lines == 0) return true;

    const FOLDER* league = database->get_league_folder();
    FOLDER news;
    if (league != nullptr) news.copy_path_from(*league);
    if (league == nullptr || !news.enter_folder("news")) {
        error_msgbox("move_files_to_almanac - could not open /news folder");
        return false;
    }
    FOLDER almanac(news);
    if (!almanac.enter_folder(almanac_folder_name(year).c_str(), true)) {
        error_msgbox("move_files_to_almanac - could not open almanac folder");
        return false;
    }

    ui_services().show_progress_dialog("Please wait...", "Moving files to almanac...", lines / 10, false);
    if (const FOLDER* images = database->get_images_folder()) create_almanac_images(*images, year);
    int32_t handled = 0;
    for (const ALMANAC_CODE& code : almanac_codes) handle_code(*database, code, almanac, handled);
    ui_services().close_progress_dialog();
    return true;
}

bool create_almanac_images(const FOLDER& images_folder, int32_t year) {
    const DATABASE* database = loaded_database();
    const ZIRK_STRING sub_folder(images_folder.get_folder_name());
    if (database == nullptr || sub_folder.is_empty()) return false;
    FOLDER target;
    if (!enter_almanac_folder(*database, year, target) || !target.enter_folder(sub_folder.c_str(), true)) {
        return false;
    }
    copy_report_assets(false, target, images_folder);
    ZIRK_STRING title("Almanac ");
    title.append_int(year);
    stamp_almanac_menu_images(target, title.c_str());
    return true;
}

bool stamp_almanac_menu_images(const FOLDER& folder, const char* title) {
    bool saved = false;
    for (const char* name : {"menu.jpg", "menu_wide.jpg"}) {
        if (!folder.file_exists(name)) continue;
        IMAGE image;
        if (!image.load_jpeg_file(folder, name)) continue;
        draw_almanac_title(image, title);
        saved = image.save_jpeg(folder, name, 90, false);
    }
    return saved;
}
