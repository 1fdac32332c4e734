// Report sets: their stored settings and their run over the world.
#include "reports/report_sets.h"

#include <functional>

#include <cctype>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "database/database.h"
#include "database/txt_file_cache.h"
#include "faces/face_passes.h"
#include "faces/person_pictures.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "mytools/report_assets.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/history/history_reports.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/report_makers.h"
#include "reports/team_pages/team_pages.h"
#include "simulation/presentation/game_log_store.h"
#include "reports/templates_engine.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/platform_clock.h"

namespace {

// The report kinds of a set's profile, by id.
const char* const REPORT_KIND_KEYS[REPORT_KIND_COUNT] = {
    "Include pages for retired players",
    "coach_report",
    "evaluate_schedule",
    "box_score_file",
    "game_log_file",
    "history_report_all_managers_index",
    "history_report_all_managers_leaders",
    "history_report_all_players_index",
    "history_report_all_teams_index",
    "history_report_index",
    "history_report_players_batting_reg_by_letter",
    "history_report_players_by_letter",
    "human_manager_report",
    "league_batting_report",
    "league_fielding_report",
    "league_financial_page",
    "league_free_agents_report",
    "league_history_page",
    "league_home_page",
    "league_injuries_report",
    "league_news_article_page",
    "league_pitching_report",
    "league_players_page",
    "league_players_page_letter",
    "league_positional_strength_overview_positions",
    "league_positional_strength_overview_teams",
    "league_rookie_draft_pool_report",
    "league_scores_page",
    "league_standings_page",
    "league_stats_page",
    "league_team_power_rankings_page",
    "league_available_coaches_page",
    "league_team_vs_team",
    "league_teams_page",
    "league_top_game_performances_page",
    "league_top_minor_league_systems_page",
    "league_top_players_page",
    "league_top_prospects_page",
    "league_trading_block_page",
    "league_waiver_wire_block_page",
    "player_report",
    "schedule_report_grid_page",
    "viz_home_page",
    "team_batting_stats_report",
    "team_fielding_stats_report",
    "team_financial_report",
    "team_minor_league_system_report",
    "team_personnel_report",
    "team_pitching_stats_report",
    "team_positional_strength_overview",
    "team_potential_ratings_report",
    "team_ratings_report",
    "team_report",
    "team_roster_page",
    "team_schedule_page",
    "team_stats_report",
    "team_top_prospects_page",
    "team_player_salary_report",
    "txt_league_all_transactions",
    "txt_league_draft_log",
    "txt_league_injuries",
    "txt_league_news",
    "txt_league_transactions",
    "txt_team_all_transaction",
    "txt_team_development",
    "txt_team_injuries",
    "txt_team_news",
    "txt_team_transactions",
    "history_report_leaderboard_career",
    "history_report_leaderboard_position_1b",
    "history_report_leaderboard_position_2b",
    "history_report_leaderboard_position_3b",
    "history_report_leaderboard_position_c",
    "history_report_leaderboard_position_cf",
    "history_report_leaderboard_position_lf",
    "history_report_leaderboard_position_rf",
    "history_report_leaderboard_position_ss",
    "history_report_leaderboard_regular_season",
    "history_report_leaderboard_season",
    "history_report_leaderboard_stats_career",
    "history_report_leaderboard_stats_season",
    "history_report_leaderboard_team_leaderboards",
    "history_report_leaderboards",
    "history_report_league_accomplishments",
    "history_report_league_awards_index",
    "history_report_league_hall_of_fame_inductees",
    "history_report_league_index",
    "history_report_players_pitching_reg_by_letter",
    "history_report_sub_league_stats",
    "history_report_team_batting_leaders",
    "history_report_team_batting_register",
    "history_report_team_draft_history",
    "history_report_team_index",
    "history_report_team_pitching_leaders",
    "history_report_team_pitching_register",
    "history_report_team_starters_pitchers",
    "history_report_team_starters_positional",
    "history_report_team_year",
    "txt_league_history_injuries",
    "txt_league_history_transactions",
    "txt_team_history_injuries",
    "txt_team_history_transactions",
    "history_report_sub_league_award_winners",
    "history_report_sub_league_custom_award_winners",
    "history_report_sub_league_batters",
    "history_report_sub_league_division",
    "history_report_sub_league_draft",
    "history_report_sub_league_fielders",
    "history_report_sub_league_golden_glove_award_winners",
    "history_report_sub_league_pitchers",
    "history_report_sub_league_posleaders",
    "history_report_sub_league_rookies",
};

// check_continue looks for a cancel once more than this many milliseconds have passed since the
// last look. A cancel therefore takes effect at the first option or check_continue call after
// that, between two pages and not in the middle of one.
constexpr uint32_t ESCAPE_POLL_MS = 300;
// progress() only stores its text. check_continue shows it when more than 1.5 seconds have passed
// since the last showing, so the text of a quick step may not appear at all.
constexpr uint32_t PROGRESS_TEXT_MS = 1500;

// Logs under one source name for the whole run. The force argument is handed on to
// add_to_log_file; here just the start and finish lines of a timed run set it.
void log_step(const char* text, bool force = false) { add_to_log_file("REPORTS_SET::create_reports", text, force); }

// A page whose link the set keeps only when it writes or lists the page: a player's, a coach's or a human
// manager's page, a box score, a game log page ("players/player_7.html", from the tree's root).
bool is_counted_page(const std::string& name) {
    // Pairs of head and tail, with nothing but digits allowed between them. A new kind of page
    // whose names go into written_pages_ needs its form here too, or keep_link_ keeps links to it
    // whether it is written or not.
    static const char* const forms[][2] = {{"players/player_", ".html"}, {"coaches/coach_", ".html"},
                                           {"coaches/human_manager_", ".html"}, {"box_scores/game_box_", ".html"},
                                           {"game_logs/log_", ".html"}};
    for (const auto& form : forms) {
        const size_t head = std::strlen(form[0]);
        const size_t tail = std::strlen(form[1]);
        // The length test comes first: it refuses a name with no digit, such as
        // "players/player_.html", and keeps name.size() - tail from wrapping below zero on a short
        // name. With a head of 15 and a tail of 5 characters, "players/player_7.html" passes with
        // 21.
        if (name.size() <= head + tail || name.compare(0, head, form[0]) != 0 ||
            name.compare(name.size() - tail, tail, form[1]) != 0)
            continue;
        bool digits = true;
        // isdigit is undefined for negative values, which a plain char holding a byte of a
        // non-English name can give, so the byte is made unsigned first.
        for (size_t i = head; i < name.size() - tail; ++i) digits = digits && std::isdigit(static_cast<unsigned char>(name[i]));
        if (digits) return true;
    }
    return false;
}

// The kinds a new profile starts switched off: 0 and 2, the history indexes 5 to 11, and the
// leaderboards, history reports and yearly logs from 68 up. So 11 starts off, 12 to 67 start on,
// and a kind added at the end of the key table starts off.
bool is_default_off(int32_t id) { return id == 0 || id == 2 || (id >= 5 && id <= 11) || id >= 68; }

// Null without a loaded database, so both loading and saving test the answer before they use it.
FOLDER* settings_folder() {
    return gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS) : nullptr;
}

bool read_string(DATA_DEVICE& device, ZIRK_STRING& text) { return device.read_object(text); }

// A file that cannot be opened reads as an empty text, because the iterator of a failed stream is
// at its end at once. Binary mode keeps line ends as they are, so the text can be compared and
// written back without changing them.
std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole content, which matters because a page gets shorter when links are taken out
// of it.
bool write_whole_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

}  // namespace

// Adds the ids in the order 0 to 4, 12 to 67, 5 to 11 and 68 to the end, so each id is added
// exactly once. The id stays the index into the key table whatever the order; the passes below ask
// for options by that number, so the table's rows must not be moved.
void add_default_report_kinds(SETTINGS_PROFILE& profile) {
    auto add = [&](int32_t id) { profile.add_option(id, REPORT_KIND_KEYS[id], is_default_off(id) ? 0 : 1); };
    for (int32_t id = 0; id <= 4; ++id) add(id);
    for (int32_t id = 12; id <= 67; ++id) add(id);
    for (int32_t id = 5; id <= 11; ++id) add(id);
    for (int32_t id = 68; id < REPORT_KIND_COUNT; ++id) add(id);
}

REPORTS_SET::REPORTS_SET() = default;

// The list is still open here only if a run ended before its own close, by an exception for
// example; create_reports sets the pointer to null after closing. The caches are freed here as
// well as at the end of a run, and also for a set that merely loaded its settings.
REPORTS_SET::~REPORTS_SET() {
    if (files_list_ != nullptr) std::fclose(files_list_);
    free_player_involvement_caches();
}

// The first entry of a league wins and a later one is dropped. load_settings relies on this: it
// adds the stored entries first, then one for each league of the world, and the stored flags
// survive.
void REPORTS_SET::add_league_entry(const REPORTS_SET_LEAGUE& entry) {
    for (const REPORTS_SET_LEAGUE& known : entries)
        if (known.league == entry.league) return;
    entries.push_back(entry);
}

// Keeps the number of days and works out the first day that counts from the world's current date,
// or from 1 January 1900 when no date is set. With 0 days from_date is the current date itself,
// but the passes read days_back == 0 as no limit and do not look at it.
void REPORTS_SET::set_days_back(int16_t days) {
    days_back = days;
    CALENDAR_DATE date;
    if (gs_game_database != nullptr && gs_game_database->world != nullptr && gs_game_database->world->current_date.is_set())
        date = gs_game_database->world->current_date;
    else
        date.set_date(1, 1900, 1);
    // Moved back one day at a time through the calendar.
    for (int32_t i = 0; i < days; ++i) {
        // The month is lowered before its length is looked up, so the day becomes the last one of
        // the new month. Seven days back from 3 March 2024 passes 29 February and ends on 25
        // February 2024.
        if (date.day > 1) {
            --date.day;
        } else if (date.month > 1) {
            --date.month;
            date.day = static_cast<uint8_t>(get_days_in_month(date.year, date.month));
        } else {
            // From 1 January the step goes to 31 December of the year before, which needs no look
            // into the calendar.
            --date.year;
            date.month = 12;
            date.day = 31;
        }
    }
    from_date = date;
}

// Reads the profile of report kinds from "<name>.cfg" and the leagues with the run's settings from
// "<name>.cfgb". The name is emptied first, so a load that stops early leaves the set without one.
// A missing or damaged .cfgb is no failure: the set then has its default settings and an entry for
// each live league.
bool REPORTS_SET::load_settings(const char* name) {
    set_name.make_empty();
    FOLDER* folder = settings_folder();
    if (gs_game_database == nullptr || gs_game_database->world == nullptr || folder == nullptr || name == nullptr)
        return false;
    profile = std::make_unique<SETTINGS_PROFILE>();
    const std::string cfg = std::string(name) + ".cfg";
    // When set_file answers false, the default kinds are put in and saved first, so that load
    // below has a file to read.
    if (!profile->set_file(*folder, cfg.c_str())) {
        add_default_report_kinds(*profile);
        profile->save();
    }
    set_name = name;
    if (!profile->load()) return false;

    entries.clear();
    const std::string cfgb = std::string(name) + ".cfgb";
    if (folder->file_exists(cfgb.c_str())) {
        DATA_FILE* file = folder->open_data_file(cfgb.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
        if (file != nullptr) {
            // Read whole before anything is taken: a damaged file leaves the defaults.
            std::vector<REPORTS_SET_LEAGUE> read;
            int16_t count = 0;
            // The count comes from the file and is held against the size of an entry, 4 bytes for
            // the league id, 4 for the name and one for each flag, so that a damaged count stops
            // the reading before the loop starts.
            bool ok = file->read_short(count) && count >= 0 && count_fits(*file, count, 4 + 4 + REPORTS_SET_FLAGS);
            for (int32_t i = 0; ok && i < count; ++i) {
                int32_t league_id = 0;
                REPORTS_SET_LEAGUE entry;
                ok = file->read_int(league_id) && read_string(*file, entry.name);
                for (int32_t f = 0; ok && f < REPORTS_SET_FLAGS; ++f) ok = file->read_byte(entry.flags[f]);
                if (!ok) break;
                LEAGUE* league = gs_game_database->get_league(league_id);
                // A league that is gone is skipped only after its name and flags have been read.
                // Skipping earlier would leave those bytes in the file and shift everything read
                // after them.
                if (league == nullptr || league->deleted != 0) continue;
                entry.league = league;
                read.push_back(entry);
            }
            uint8_t level = 1, images = 1, pictures = 0, archive = 0;
            int16_t days = 7;
            ZIRK_STRING copy;
            // The order and widths must match save_settings: level, days, images, pictures, copy
            // folder, archive. A field added on one side alone would move the ones behind it.
            ok = ok && file->read_byte(level) && file->read_short(days) && file->read_byte(images) &&
                 file->read_byte(pictures) && read_string(*file, copy) && file->read_byte(archive);
            // Closed before the result is looked at, so a damaged file does not stay open either.
            close_data_file(&file);
            if (ok) {
                for (const REPORTS_SET_LEAGUE& entry : read) add_league_entry(entry);
                report_level = level;
                add_images = images;
                update_pictures = pictures;
                copy_folder = copy;
                upload_as_archive = archive;
                // Goes through set_days_back because from_date is not stored: it depends on the
                // date of the world now loaded, not on the day the settings were saved.
                set_days_back(days);
            }
        }
    }
    WORLD& world = *gs_game_database->world;
    // Leagues created since the settings were saved join at the end with default flags. With
    // leagues 1 and 2 stored and 1, 2 and 5 in the world, the first two are refused as known and 5
    // becomes the third entry.
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        auto* league = world.leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0) continue;
        REPORTS_SET_LEAGUE entry;
        entry.league = league;
        entry.name = league->name;
        add_league_entry(entry);
    }
    return true;
}

// The counterpart of load_settings: the profile first, then the leagues and the run's settings.
// Without a profile, which load_settings makes, nothing is written.
bool REPORTS_SET::save_settings() {
    FOLDER* folder = settings_folder();
    if (gs_game_database == nullptr || gs_game_database->world == nullptr || profile == nullptr || folder == nullptr)
        return false;
    profile->save();
    const std::string cfgb = std::string(set_name.c_str()) + ".cfgb";
    DATA_FILE* file = folder->open_data_file(cfgb.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    file->write_short(static_cast<int16_t>(entries.size()));
    for (REPORTS_SET_LEAGUE& entry : entries) {
        // An entry without a league is written with id 0 and not left out, so the number of
        // entries still agrees with the count written before them.
        file->write_int(entry.league != nullptr ? entry.league->league_id : 0);
        file->write_object(entry.name);
        for (uint8_t flag : entry.flags) file->write_byte(flag);
    }
    file->write_byte(report_level);
    file->write_short(days_back);
    file->write_byte(add_images);
    file->write_byte(update_pictures);
    file->write_object(copy_folder);
    file->write_byte(upload_as_archive);
    return close_data_file(&file);
}

// Shows the stored text with the number of files listed so far, such as "Player Report 40...
// (Total: 312)", and starts the waiting time anew.
void REPORTS_SET::update_progress_text() {
    std::string text = progress_text_ + " (Total: " + std::to_string(files_written) + ")";
    ui_services().set_progress_message(text.c_str());
    last_progress_text_ = get_tick_count();
}

// The heartbeat of a run: it refreshes the progress text, looks for a cancel and tells whether to
// go on. Once continue_ is 0 it stays 0 until create_reports sets it again, so one cancel ends all
// the passes that follow.
bool REPORTS_SET::check_continue() {
    if (continue_ == 0) return false;
    // The differences are unsigned and stay right when the tick count wraps around to 0: from
    // 4294967196 to 300 is 400 milliseconds, which is past the limit of 300.
    const uint32_t now = get_tick_count();
    if (now - last_progress_text_ > PROGRESS_TEXT_MS) update_progress_text();
    if (now - last_escape_check_ > ESCAPE_POLL_MS) {
        last_escape_check_ = now;
        if (progress_cancel_requested()) continue_ = 0;
    }
    return continue_ != 0;
}

// check_continue stands first, so asking for a kind that is switched off also keeps the dialog
// alive and notices a cancel. After a cancel all kinds answer false, and the passes run through
// their loops without making pages.
bool REPORTS_SET::option(int32_t id) { return check_continue() && profile != nullptr && profile->get_value(id) != 0; }

// Writes one line "<code><tab><name>" and counts it. The code tells the group: a home page and
// style sheet, b league and news, c team, d player, e box score, f game log, g coach and manager,
// h history, i image. The total thus counts listed files, including ones this run did not write
// itself. Names are not checked for repeats.
void REPORTS_SET::list_file(char code, const ZIRK_STRING& name) {
    // A builder that wrote no page names none.
    if (files_list_ == nullptr || name.is_empty()) return;
    std::fprintf(files_list_, "%c\t%s\n", code, name.c_str());
    ++files_written;
}

void REPORTS_SET::progress(const std::string& text) { progress_text_ = text; }

void REPORTS_SET::step() { ui_services().step_progress_dialog(); }

// Writes the pages of each league in the set. No flag switches a league off here; the flags of an
// entry matter for the daily score pages alone, and the profile decides the rest.
void REPORTS_SET::league_pass() {
    log_step("Creating league reports");
    for (REPORTS_SET_LEAGUE& entry : entries) {
        // Counted before the deleted test, so that the bar moves once for each entry, as its
        // length in create_reports expects.
        step();
        LEAGUE* league = entry.league;
        if (league == nullptr || league->deleted != 0) continue;
        progress(entry.name.c_str());
        const int32_t id = league->league_id;
        auto page = [&](int32_t kind, ZIRK_STRING (*make)(int32_t)) {
            if (option(kind)) list_file('b', make(id));
        };
        page(18, make_league_home_page);
        page(28, make_league_standings_report);
        page(29, make_league_stats_page);
        page(33, make_league_teams_page);
        page(19, make_league_injuries_report);
        page(17, make_league_history_page);
        page(13, make_league_batting_report);
        page(21, make_league_pitching_report);
        page(14, make_league_fielding_report);
        // Two lists of four pages each, eight in all. The option is asked before each page, so a
        // cancel takes hold between them.
        for (int32_t upcoming : {1, 0})
            for (int32_t number = 0; number < 4; ++number)
                if (option(16)) list_file('b', make_league_free_agents_report(id, upcoming, number));
        for (int32_t batters : {1, 0}) {
            // Pages of 1,000 players until the maker writes none (or, as the stand-in does, the same page again).
            std::string previous;
            // The option stands in the loop's condition, so a cancel ends the loop as well. If the
            // maker answers an empty name at 3000, the pages starting at 0, 1000 and 2000 have
            // been listed.
            for (int32_t start = 0; option(26); start += 1000) {
                const ZIRK_STRING name = make_league_draft_pool_report(batters, id, start);
                if (name.is_empty() || previous == name.c_str()) break;
                list_file('b', name);
                previous = name.c_str();
            }
        }
        if (option(30)) list_file('b', make_league_power_rankings_report(id, 0));
        page(31, make_league_available_coaches_report);
        page(32, make_league_team_vs_team_report);
        page(34, make_league_top_performances_report);
        if (league->parent_league_id == 0) page(37, make_league_top_prospects_report);
        page(36, make_league_top_players_report);
        page(38, make_league_trading_block_report);
        page(39, make_league_waiver_wire_report);
        // The report on minor league systems is made for a league that at least one other league
        // names as its parent.
        bool has_affiliates = false;
        const WORLD& world = *gs_game_database->world;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            const auto* other = world.leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->parent_league_id == id) has_affiliates = true;
        }
        if (has_affiliates) page(35, make_league_top_systems_report);
        if (league->parent_league_id == 0) page(15, make_league_financial_report);
        page(25, make_league_positional_strength_teams_report);
        page(24, make_league_positional_strength_positions_report);
        page(2, make_league_schedule_evaluation_report);
        page(41, make_schedule_grid_report);
        const struct {
            int32_t option;
            int32_t type;
        } logs[] = {{62, TXT_LEAGUE_TRANSACTIONS}, {58, TXT_LEAGUE_ALL_TRANSACTIONS}, {61, TXT_LEAGUE_NEWS},
                    {60, TXT_LEAGUE_INJURIES}, {59, TXT_LEAGUE_DRAFT_LOG}};
        // The whole log goes onto one page in this mode, so page number and year are both passed
        // as 0.
        for (const auto& log : logs)
            if (option(log.option)) list_file('b', convert_txt_news_file_to_html(log.type, id, 0, 0, NEWS_PAGE_COMPLETE));
        // One page with an empty letter, then one for each letter from A to Z: 27 pages when both
        // kinds are switched on.
        if (option(22)) list_file('b', make_league_players_page(id, ""));
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const char text[2] = {letter, '\0'};
            if (option(23)) list_file('b', make_league_players_page(id, text));
        }
        if (option(27)) list_file('b', make_league_scores_page(id, 0, 0, 0));
        if (entry.flags[6] != 0) {
            // Every day from 1 January of the season to 31 December of the year of its earliest game.
            int32_t last_year = 0;
            // The value 0 stands for no game found yet, so the first game of the league sets the
            // year and later ones can just lower it. A league without games keeps 0, and the loop
            // below does not run.
            for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
                const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
                if (game == nullptr || game->deleted != 0 || game->league_id != id) continue;
                if (last_year == 0 || game->year < last_year) last_year = game->year;
            }
            // With a season and an earliest game both in 2024 this asks for 366 pages, one for
            // each day. If the earliest game lies in a year before the season, the loop has
            // nothing to do.
            for (int32_t year = league->season_year; last_year != 0 && year <= last_year; ++year)
                for (int32_t month = 1; month <= 12; ++month)
                    for (int32_t day = 1; day <= get_days_in_month(year, month); ++day)
                        if (option(27)) list_file('b', make_league_scores_page(id, year, month, day));
        }
    }
}

// Works in two steps: it first gathers the active clubs, without all-star teams, of the leagues
// whose flag 1 is set, then writes the pages of each club.
void REPORTS_SET::team_pass() {
    log_step("Creating team reports");
    step();
    progress("Building List of Teams");
    std::vector<TEAM*> teams;
    for (int32_t i = 0; continue_ != 0 && i < gs_game_database->teams.get_count(); ++i) {
        auto* team = gs_game_database->teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
        for (const REPORTS_SET_LEAGUE& entry : entries) {
            if (entry.flags[1] != 0 && entry.league != nullptr && entry.league->deleted == 0 &&
                entry.league->league_id == team->league_id) {
                teams.push_back(team);
                break;
            }
        }
    }
    step();
    for (TEAM* team : teams) {
        if (team->inactive != 0) continue;
        progress(team->name.c_str());
        const int32_t id = team->team_id;
        auto page = [&](int32_t kind, ZIRK_STRING (*make)(int32_t)) {
            if (option(kind)) list_file('c', make(id));
        };
        page(52, make_team_home_page);
        // Level 1 makes one batting and one pitching page for each team. Any other level makes 2 x
        // 72 = 144 batting and 4 x 30 = 120 pitching pages, so 30 teams come to 7,920, by far the
        // largest part of this pass.
        if (report_level == 1) {
            // This has to be a named object: it holds until the end of the block, and so over both
            // pages. An unnamed one would be gone before the first page is made.
            const ONLY_FIRST_TEAM_STATS_PAGES first_pages_only;
            if (option(43)) list_file('c', make_team_batting_stats_page(id, 0, 1));
            if (option(48)) list_file('c', make_team_pitching_stats_page(id, 0, 1));
        } else {
            for (int32_t a = 0; a <= 1; ++a)
                for (int32_t b = 1; b <= 72; ++b)
                    if (option(43)) list_file('c', make_team_batting_stats_page(id, a, b));
            for (int32_t a = 0; a <= 3; ++a)
                for (int32_t b = 1; b <= 30; ++b)
                    if (option(48)) list_file('c', make_team_pitching_stats_page(id, a, b));
        }
        page(44, make_team_fielding_stats_page);
        if (option(51)) list_file('c', make_team_ratings_report(id, -1));
        if (option(50)) list_file('c', make_team_potential_ratings_report(id, -1));
        page(53, make_team_roster_page);
        page(55, make_team_stats_page);
        page(47, make_team_personnel_page);
        // These pages are for clubs without a parent club; the salary and financial pages also
        // need a league that plays with financials.
        if (team->parent_team_id == 0) {
            page(56, make_team_top_prospects_page);
            page(49, make_team_positional_strength_page);
            const LEAGUE* league = gs_game_database->get_league(team->league_id);
            if (league != nullptr && league->rules_financials != 0) {
                page(57, make_team_player_salary_report);
                page(45, make_team_financial_report);
            }
        }
        // A slot holding 0 is empty. One filled slot is enough for the page on the club's minor
        // league system.
        bool affiliated = false;
        for (int32_t slot : team->affiliates) affiliated = affiliated || slot != 0;
        if (affiliated) page(46, make_team_minor_league_system_report);
        for (int32_t month = 1; month <= 12; ++month)
            if (option(54)) list_file('c', make_team_schedule_page(id, month));
        const struct {
            int32_t option;
            int32_t type;
        } logs[] = {{67, TXT_TEAM_TRANSACTIONS}, {63, TXT_TEAM_ALL_TRANSACTIONS}, {66, TXT_TEAM_NEWS},
                    {65, TXT_TEAM_INJURIES}, {64, TXT_TEAM_DEVELOPMENT}};
        for (const auto& log : logs)
            if (option(log.option)) list_file('c', convert_txt_news_file_to_html(log.type, id, 0, 0, NEWS_PAGE_COMPLETE));
    }
}

// Gathers the players, coaches and managers of the leagues whose flag 2 is set, and the names of
// the pages they will get. It must run after the involvement caches are built, which it reads, and
// before box_score_pass(true), which adds players to the same lists. The lists are emptied first,
// so a set can run twice.
void REPORTS_SET::collect_people() {
    people_players_.clear();
    people_player_ids_.clear();
    people_coaches_.clear();
    people_managers_.clear();
    auto entry_with_people = [&](int32_t league_id) {
        for (const REPORTS_SET_LEAGUE& entry : entries)
            if (entry.flags[2] != 0 && entry.league != nullptr && entry.league->deleted == 0 &&
                entry.league->league_id == league_id)
                return true;
        return false;
    };
    const bool retired_too = profile->get_value(0) == 1;
    // One mark for each place in the player collection. A player who belongs to two chosen leagues
    // is taken with the first and passed over with the second, and so gets one page and one line
    // in the list.
    std::vector<uint8_t> listed(static_cast<size_t>(gs_game_database->players.get_count()) + 1, 0);
    for (const REPORTS_SET_LEAGUE& entry : entries) {
        if (continue_ == 0 || entry.flags[2] == 0 || entry.league == nullptr || entry.league->deleted != 0) continue;
        const int32_t league_id = entry.league->league_id;
        PLAYER_ID_LIST* involved = league_involved_players(league_id);
        for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i) {
            auto* player = gs_game_database->players.get_as<PLAYER>(i);
            if (player == nullptr || player->deleted != 0 || player->hidden != 0 || listed[static_cast<size_t>(i)] != 0)
                continue;
            // Comes before the tests of belonging, so retired players found through the
            // involvement list also need option 0 set to 1. The one other way in for them is a box
            // score, through carry_named_players.
            if (player->retired != 0 && !retired_too) continue;
            // Three ways to belong: playing in the league now, waiting for its draft, or standing
            // in its list of involved players. That list may be null, in which case the first two
            // decide.
            const bool belongs = player->league_id == league_id ||
                                 (player->draft_eligible != 0 && player->draft_league_id == league_id) ||
                                 (involved != nullptr && player_id_list_find_player(player->id, *involved));
            // A free agent gets his page with his last league, or with a league he may sign in (whose free
            // agents pages list him).
            const bool free_agent = player->free_agent != 0 &&
                                    (player->last_league_id == league_id || player->is_available_to_league(league_id));
            if (!belongs && !free_agent) continue;
            listed[static_cast<size_t>(i)] = 1;
            people_players_.push_back(player);
            people_player_ids_.insert(player->id);
        }
    }
    // Coaches and managers count with their present league or their last one, so a person now
    // without a job is still taken when he last worked in a chosen league.
    auto collect = [&](DATABASE_COLLECTION& people, std::vector<PERSON*>& list) {
        for (int32_t i = 0; continue_ != 0 && i < people.get_count(); ++i) {
            auto* person = people.get_as<PERSON>(i);
            if (person == nullptr || person->deleted != 0) continue;
            if (entry_with_people(person->league_id) || entry_with_people(person->last_league_id)) list.push_back(person);
        }
    };
    collect(gs_game_database->coaches, people_coaches_);
    collect(gs_game_database->human_managers, people_managers_);
    // The names of the pages the passes below write: the pages of the run link only those.
    if (profile->get_value(40) != 0)
        for (const PLAYER* player : people_players_)
            if (player->team_changed != 0) written_pages_.insert("players/player_" + std::to_string(player->id) + ".html");
    // The same test on team_changed as the coach pass makes below. The two must stay alike: a name
    // put in here without a page written later would leave dead links on the pages of the run.
    // Managers have no such test in either place.
    if (profile->get_value(1) != 0)
        for (const PERSON* coach : people_coaches_)
            if (coach->team_changed != 0) written_pages_.insert("coaches/coach_" + std::to_string(coach->id) + ".html");
    if (profile->get_value(12) != 0)
        for (const PERSON* manager : people_managers_)
            written_pages_.insert("coaches/human_manager_" + std::to_string(manager->id) + ".html");
}

// Writes the pages of the people gathered before: players first, then coaches and human managers.
// Nobody is added here, since the pages already written link by the names fixed earlier.
void REPORTS_SET::people_passes() {
    log_step("Creating player reports");
    step();
    progress("Building List of Players");
    step();
    for (size_t position = 0; position < people_players_.size(); ++position) {
        PLAYER* player = people_players_[position];
        // The pages named before the passes (a player carried with a box score among them).
        if (player->deleted != 0 || written_pages_.count("players/player_" + std::to_string(player->id) + ".html") == 0)
            continue;
        // The text changes at positions 0, 20, 40 and so on. When the person at such a position is
        // skipped, the earlier text stays until the next one.
        if (position % 20 == 0) progress("Player Report " + std::to_string(position) + "...");
        if (option(40)) list_file('d', make_player_report(player->id));
    }
    // One pass for coaches and managers alike. With needs_change, people whose team_changed is 0
    // are left out; coaches use it, managers do not.
    auto people_pass = [&](const char* start, const char* building, const char* each, const std::vector<PERSON*>& list,
                           int32_t kind, bool needs_change, ZIRK_STRING (*make)(int32_t)) {
        log_step(start);
        step();
        progress(building);
        step();
        for (size_t position = 0; position < list.size(); ++position) {
            PERSON* person = list[position];
            if (person->deleted != 0 || (needs_change && person->team_changed == 0)) continue;
            if (position % 20 == 0) progress(std::string(each) + std::to_string(position) + "...");
            if (option(kind)) list_file('g', make(person->id));
        }
    };
    people_pass("Creating coach reports", "Building List of Coaches", "Coach Reports ", people_coaches_, 1, true,
                make_coach_report);
    people_pass("Creating human manager reports", "Building List of Human Managers", "Manager Reports ",
                people_managers_, 12, false, make_human_manager_report);
}

// Takes dead links out of a page that is already there and that this run does not write, without
// listing it. It works only while keep_link_ is set, that is during create_reports, and it writes
// the file only when a link really went.
void REPORTS_SET::filter_page_in_place(LEAGUE_FOLDER folder_id, const char* name) {
    FOLDER* folder = gs_game_database->get_folder(folder_id);
    if (folder == nullptr || !keep_link_ || !folder->file_exists(name)) return;
    const std::string path = folder->get_file_path(name);
    const std::string before = read_whole_file(path);
    std::string after = before;
    unlink_links(after, keep_link_);
    if (after != before) write_whole_file(path, after);
}

// Gives a page to the players a stored box score links to, even if their league or retirement kept
// them out of collect_people. For "players/player_12.html" it reads 12, looks the player up, adds
// the name to written_pages_ and puts him on the list of the player pass.
void REPORTS_SET::carry_named_players(const std::string& html) {
    const std::string form = "players/player_";
    for (size_t at = html.find(form); at != std::string::npos; at = html.find(form, at + 1)) {
        size_t end = at + form.size();
        int32_t id = 0;
        // The bound on id keeps the number from overflowing: the last step allowed gives at most
        // 99,999,999 x 10 + 9 = 999,999,999, which fits 32 bits. A longer number stops in the
        // middle of its digits and then fails the ".html" test.
        while (end < html.size() && std::isdigit(static_cast<unsigned char>(html[end])) && id < 100000000)
            id = id * 10 + (html[end++] - '0');
        if (html.compare(end, 5, ".html") != 0) continue;
        const std::string page = "players/player_" + std::to_string(id) + ".html";
        PLAYER* player = gs_game_database->get_player(id);
        // The insertion comes last, so that only names of players who exist get into the set. It
        // also answers whether the name is new, which passes over a player already met in another
        // box score.
        if (player == nullptr || player->deleted != 0 || !written_pages_.insert(page).second) continue;
        // A player may already be on the list without a page name, because his team_changed is 0.
        // He then gets the name but no second place on the list.
        if (people_player_ids_.insert(player->id).second) people_players_.push_back(player);
    }
}

// Runs twice in a report run. With names_only it notes the names of the box scores and log pages
// to come and carries the players they name; the second time it lists the box scores and writes
// the logs. Both runs go through the same tests, so the links kept and the files listed agree.
void REPORTS_SET::box_score_pass(bool names_only) {
    if (!names_only) {
        log_step("Creating box scores and game log reports");
        step();
    }
    const WORLD& world = *gs_game_database->world;
    FOLDER* boxes = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    FOLDER* logs = gs_game_database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    FOLDER* log_pages = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_GAME_LOGS);
    for (const REPORTS_SET_LEAGUE& entry : entries) {
        // Flag 3 asks for the box scores and flag 4 for the game logs; a league with neither is
        // passed over whole.
        if (entry.league == nullptr || entry.league->deleted != 0 || (entry.flags[3] == 0 && entry.flags[4] == 0))
            continue;
        if (!names_only) progress("Box Scores/Logs " + std::string(entry.name.c_str()));
        for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
            const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            // A played game taken out of the schedule afterwards (the post-season's, as the off-season begins)
            // keeps its box score, which pages still link, and its log.
            if (game == nullptr || game->league_id != entry.league->league_id) continue;
            char name[48];
            std::snprintf(name, sizeof name, "game_box_%ld.html", static_cast<long>(game->game_id));
            char log_page[48];
            std::snprintf(log_page, sizeof log_page, "log_%ld.html", static_cast<long>(game->game_id));
            // The first day counts too: with 7 days back from 10 May, a game of 3 May is recent
            // and one of 2 May is not.
            const bool recent = days_back == 0 || !from_date.is_set() || game->get_date().is_same_day_or_later(from_date);
            if (names_only && (game->played == 0 || !recent)) continue;
            if (game->played == 0) {
                // A game not played (one still to come in a post-season that runs on, or one its series no longer
                // needed) that took a freed slot has no box score: a page of its id is an earlier game's, whose
                // log went with the slot.
                if (boxes != nullptr && boxes->file_exists(name)) boxes->delete_file(name);
                // The log of a game under way that the game screen wrote stays beside the set's pages.
                if (recent) filter_page_in_place(LEAGUE_FOLDER_HTML_GAME_LOGS, log_page);
                continue;
            }
            // A box score names its game's log page whenever the log was kept: the page is written with it.
            const bool box_written = boxes != nullptr && boxes->file_exists(name);
            const bool logged = logs != nullptr && game_log_exists(*game);
            if (!recent) {
                // An older game's box score stays in the report tree: its log page is written once when missing.
                if (box_written && logged && log_pages != nullptr && !log_pages->file_exists(log_page))
                    make_game_log_page(game->game_id);
                continue;
            }
            // Box scores are not made here. The page must exist from the time the game was
            // finished, and the entry's flag and the profile must both ask for it.
            const bool box_listed = entry.flags[3] != 0 && box_written && profile->get_value(3) != 0;
            // The logs can be asked for on their own, or come along with a listed box score. With
            // flag 4 off, a listed box score still brings its log page.
            const bool log_listed = logged && ((entry.flags[4] != 0 && profile->get_value(4) != 0) || box_listed);
            if (names_only) {
                if (box_listed) {
                    written_pages_.insert(std::string("box_scores/") + name);
                    // The box score was written when the game was played, and the game screen shows it as it
                    // stands: the set carries the pages of the players it names (one retired since the game).
                    if (entry.flags[2] != 0 && profile->get_value(40) != 0)
                        carry_named_players(read_whole_file(std::string(boxes->get_file_path(name))));
                }
                if (log_listed) written_pages_.insert(std::string("game_logs/") + log_page);
                continue;
            }
            if (box_listed && check_continue()) list_file('e', ZIRK_STRING(name));
            if (log_listed && check_continue()) {
                list_file('f', make_game_log_page(game->game_id));
            } else {
                // A log page the game screen wrote that the set does not write stays beside its pages.
                filter_page_in_place(LEAGUE_FOLDER_HTML_GAME_LOGS, log_page);
            }
        }
    }
}

// Called twice like the box scores: first for the names, then for the pages. An article needs flag
// 5 of its league, option 20 and a date within the days asked for.
void REPORTS_SET::news_pass(bool names_only) {
    if (!names_only) {
        log_step("Creating news reports");
        step();
    }
    for (const REPORTS_SET_LEAGUE& entry : entries) {
        if (entry.league == nullptr || entry.league->deleted != 0 || entry.flags[5] == 0 || profile->get_value(20) == 0)
            continue;
        if (!names_only) progress("News " + std::string(entry.name.c_str()));
        const int32_t league_id = entry.league->league_id;
        for (int32_t i = 0; i < gs_game_database->messages.get_count(); ++i) {
            const auto* message = gs_game_database->messages.get_as<MAIL_MESSAGE>(i);
            if (message == nullptr || message->deleted != 0) continue;
            if (days_back != 0 && from_date.is_set() && !message->date.is_same_day_or_later(from_date)) continue;
            // A message can name two leagues. When both are in the set, the article gets a page
            // for each of them.
            if (message->league_ids[0] != league_id && message->league_ids[1] != league_id) continue;
            // Escape is looked for before every article.
            if (!option(20)) break;
            if (names_only) {
                // The name is kept without a folder, since keep_link_ cuts "leagues/" off a link
                // before it looks here.
                news_pages_.insert(league_page_name(league_id, ("_news_" + std::to_string(message->id) + ".html").c_str()));
            } else {
                list_file('b', make_league_news_article_page(league_id, message->id));
            }
        }
    }
}

// Walks through all the history reports of the leagues whose flag 7 is set. The walk is the same
// for gathering names and for writing, so a report added here gets its links kept without further
// work.
void REPORTS_SET::history_pass(bool names_only) {
    if (!names_only) {
        log_step("Creating history reports");
        step();
    }
    // A page the pass writes, or with names_only its name kept.
    const auto page = [&](const std::string& name, const std::function<ZIRK_STRING()>& make) {
        // The maker is handed over as a function and called in the writing run alone; gathering
        // names costs no page.
        if (names_only) {
            if (!name.empty()) history_pages_.insert(name);
        } else {
            list_file('h', make());
        }
    };
    const auto txt_page = [&](int32_t type, int32_t id, int16_t number, int16_t year) {
        page(txt_news_page_name(type, id, number, year, NEWS_PAGE_COMPLETE),
             [&]() { return convert_txt_news_file_to_html(type, id, number, year, NEWS_PAGE_COMPLETE); });
    };
    for (const REPORTS_SET_LEAGUE& entry : entries) {
        if (entry.league == nullptr || entry.league->deleted != 0 || entry.flags[7] == 0) continue;
        if (!names_only) {
            step();
            progress("History " + std::string(entry.name.c_str()));
        }
        LEAGUE& league = *entry.league;
        const int32_t id = league.league_id;
        const int32_t first_year = league.get_first_season_year();
        const int32_t last_year = league.season_year;
        // Asks for one report by its option in the profile and its own type number, which are two
        // separate numberings. A value of -1 stands for a part the report does not use. The file
        // name and the maker get the same request, so the name noted is the name written.
        auto history = [&](int32_t kind, int32_t type, const char* letter, int32_t sub_league, int32_t division,
                           int32_t team, int32_t year, int32_t category, int32_t statistic, int32_t index) {
            if (!option(kind)) return;
            HISTORY_REPORT_REQUEST request;
            request.report_type = type;
            request.league_id = id;
            request.sub_league_id = sub_league;
            request.division_id = division;
            request.team_id = team;
            request.year = year;
            request.category = category;
            request.statistic = statistic;
            request.index = index;
            page(history_report_file_name(letter, request), [&]() { return make_history_report(letter, request); });
        };
        history(9, 52, nullptr, -1, -1, -1, -1, -1, -1, 1);
        history(7, 60, nullptr, -1, -1, -1, -1, -1, -1, 1);
        history(8, 75, nullptr, -1, -1, -1, -1, -1, -1, 1);
        history(5, 85, nullptr, -1, -1, -1, -1, -1, -1, 1);
        history(6, 86, nullptr, -1, -1, -1, -1, -1, -1, 1);
        // Three registers for each letter, 78 requests in all. The letters are small here, while
        // the players pages of the league pass use capitals.
        for (char c = 'a'; c <= 'z'; ++c) {
            const char letter[2] = {c, '\0'};
            history(11, 61, letter, -1, -1, -1, -1, -1, -1, 1);
            history(10, 62, letter, -1, -1, -1, -1, -1, -1, 1);
            history(87, 63, letter, -1, -1, -1, -1, -1, -1, 1);
        }
        // Maps a leaderboard category, the index, to the option that switches it on: category 0 to
        // option 77, the regular season, category 2 to 72, the catchers, and category 11 to 68,
        // the career. The order must follow the category numbers of the history reports, not that
        // of the options.
        const int32_t category_options[12] = {77, 81, 72, 69, 70, 71, 76, 74, 73, 75, 78, 68};
        const int32_t sub_leagues = league.sub_leagues.get_count();
        // Calls visit for each number of the ranges, both ends included. The three ranges of the
        // first use hold 19 + 23 + 15 = 57 statistics, which with two reports and twelve
        // categories makes 1,368 requests.
        auto statistics = [](auto visit, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
            for (const auto& [from, to] : ranges)
                for (int32_t s = from; s <= to; ++s) visit(s);
        };
        for (int32_t category = 0; category < 12; ++category) {
            // A category that is off skips its whole block. One that is on still needs the option
            // of each single report, 82, 80 or 79, which history() asks.
            if (profile->get_value(category_options[category]) == 0) continue;
            for (int32_t s = 0; s < sub_leagues; ++s) history(82, 54, nullptr, s, -1, -1, -1, category, -1, 1);
            statistics([&](int32_t statistic) {
                history(80, 55, nullptr, -1, -1, -1, -1, category, statistic, 1);
                history(79, 56, nullptr, -1, -1, -1, -1, category, statistic, 1);
            }, {{101, 119}, {201, 223}, {301, 315}});
        }
        // 4 + 12 + 12 = 28 statistics for each sub-league, so 56 pages with two of them.
        if (profile->get_value(81) != 0) {
            statistics([&](int32_t statistic) {
                for (int32_t s = 0; s < sub_leagues; ++s) history(81, 87, nullptr, s, -1, -1, -1, 1, statistic, 1);
            }, {{401, 404}, {501, 512}, {601, 612}});
        }
        history(84, 57, nullptr, -1, -1, -1, -1, -1, -1, 1);
        for (int32_t index = 1; index <= 11; ++index) history(83, 58, nullptr, -1, -1, -1, -1, -1, -1, index);
        history(85, 59, nullptr, -1, -1, -1, -1, -1, -1, 1);
        history(86, 53, nullptr, -1, -1, -1, -1, -1, -1, 1);
        // Both ends count: a league that began in 2020 and now plays 2024 gets five of each log.
        for (int32_t year = first_year; year <= last_year; ++year) {
            if (option(99)) txt_page(TXT_LEAGUE_TRANSACTIONS_YEAR, id, 0, static_cast<int16_t>(year));
            if (option(98)) txt_page(TXT_LEAGUE_INJURIES_YEAR, id, -1, static_cast<int16_t>(year));
        }
        for (int32_t i = 0; i < gs_game_database->teams.get_count(); ++i) {
            const auto* team = gs_game_database->teams.get_as<TEAM>(i);
            // The clubs of the league now and those whose history records a season in it.
            if (team == nullptr || team->allstar_team != 0 || (team->league_id != id && !has_played_in_league(*team, id)))
                continue;
            const int32_t t = team->team_id;
            const int32_t team_pages[][2] = {{92, 76}, {91, 78}, {96, 79}, {95, 80}, {90, 81}, {94, 82}, {89, 83}, {93, 84}};
            // Inside this loop page is the pair of option and type and hides the function of that
            // name above; history() still calls the function.
            for (const auto& page : team_pages) history(page[0], page[1], nullptr, -1, -1, t, -1, -1, -1, 1);
            for (int32_t year = first_year; year <= last_year; ++year) {
                history(97, 77, nullptr, -1, -1, t, year, -1, -1, 1);
                if (option(101)) txt_page(TXT_TEAM_TRANSACTIONS_YEAR, t, 0, static_cast<int16_t>(year));
                if (option(100)) txt_page(TXT_TEAM_INJURIES_YEAR, t, -1, static_cast<int16_t>(year));
            }
        }
        for (int32_t s = 0; s < sub_leagues; ++s) {
            for (int32_t year = first_year; year <= last_year; ++year) {
                const int32_t sub_pages[][2] = {{88, 64}, {104, 65}, {109, 66}, {107, 67}, {110, 68}, {111, 69}, {106, 70}};
                for (const auto& page : sub_pages) history(page[0], page[1], nullptr, s, -1, -1, year, -1, -1, 1);
                const SUB_LEAGUE* sub = league.get_sub_league(s);
                // A sub-league that is not found counts as having no divisions; its other requests
                // are made all the same.
                const int32_t divisions = sub != nullptr ? sub->divisions.get_count() : 0;
                // Two sub-leagues with three divisions each over five years make 2 x 5 x (7 + 3) =
                // 100 requests, and the three reports without a year below add 6 more.
                for (int32_t d = 0; d < divisions; ++d) history(105, 71, nullptr, s, d, -1, year, -1, -1, 1);
            }
            history(102, 72, nullptr, s, -1, -1, -1, -1, -1, 1);
            history(103, 74, nullptr, s, -1, -1, -1, -1, -1, 1);
            history(108, 73, nullptr, s, -1, -1, -1, -1, -1, 1);
        }
    }
}

// Lists the picture files and copies nothing. It answers false only when the images folder is not
// there; a cancel or images switched off answer true, as create_reports tests the cancel itself.
bool REPORTS_SET::images_pass(const CALENDAR_DATE* images_date) {
    log_step("Adding images");
    step();
    if (!check_continue() || add_images == 0) return true;
    progress("Adding images to files list...");
    FOLDER* images = gs_game_database->get_images_folder();
    if (images == nullptr) {
        error_msgbox("REPORTS_SET::create_reports - could not search for images");
        return false;
    }
    std::vector<FOLDER_ENTRY> found;
    images->list_entries(found, nullptr, MATCH_ENDS_WITH, false, false);
    for (const FOLDER_ENTRY& file : found) {
        if (file.is_folder != 0 || !is_image_file_name(file.name)) continue;
        // Without a date all pictures are listed; with one, just those changed after it. A file of
        // the very same second is left out.
        if (images_date != nullptr && images_date->is_set()) {
            // The date is taken as local time. tm counts years from 1900 and months from 0, and -1
            // for tm_isdst leaves it to mktime to find out whether daylight saving time applied on
            // that day.
            std::tm when{};
            when.tm_year = images_date->year - 1900;
            when.tm_mon = images_date->month - 1;
            when.tm_mday = images_date->day;
            when.tm_hour = images_date->hour;
            when.tm_min = images_date->minute;
            when.tm_sec = images_date->second;
            when.tm_isdst = -1;
            if (static_cast<int64_t>(file.time) <= static_cast<int64_t>(std::mktime(&when))) continue;
        }
        list_file('i', ZIRK_STRING(file.name));
    }
    return true;
}

// Runs the set. The names of the pages to come are gathered first, because each page drops links
// to pages the run does not write; then come the pictures, the people and the pages themselves. It
// answers false without settings, a world or a list file, after a cancel, or when the images
// folder is missing.
bool REPORTS_SET::create_reports(const CALENDAR_DATE* images_date, const char* title) {
    if (profile == nullptr || gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    // Text still held in the cache goes to the files first, because the log pages are made from
    // the text files.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    const bool timed = app_framework_settings().enable_performance_tests != 0;
    const int32_t started = get_time_seconds();
    g_reports_created = 0;
    if (timed) log_step("Starting report creation process", true);
    files_written = 0;
    FOLDER* exchange = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    const std::string list_name = std::string(set_name.c_str()) + "_files.txt";
    // The list goes to "<set name>_files.txt" in the import-export folder. Binary mode keeps the
    // line end a single "\n".
    files_list_ = exchange != nullptr ? exchange->open_file(list_name.c_str(), "wb") : nullptr;
    if (files_list_ == nullptr) {
        error_msgbox("REPORTS_SET::create_reports - could not create text file");
        return false;
    }
    // Must be set before the names are gathered: with continue_ at 0 option() answers false, the
    // sets of names stay empty, and the links to history and news pages would be cut from all
    // pages.
    continue_ = 1;
    last_escape_check_ = last_progress_text_ = get_tick_count();
    // The pages link only to pages the set writes: a link into the history folder stays only when the history
    // pass writes its page, and a link naming a folder (an empty page name) never leads anywhere.
    history_pages_.clear();
    history_pass(true);
    in_history_pass_ = false;
    // Likewise a link to a league's news article stays only when the news pass writes the article.
    news_pages_.clear();
    news_pass(true);
    // And a link to a person's page, a box score or a game log page stays only when the set writes or lists it
    // (the names are gathered with the people and the games below, before the first page).
    written_pages_.clear();
    // Decides for one link target whether it stays. The part after "#" or "?" is dropped and the
    // name is brought to the form used from the tree's root; then news articles, counted pages and
    // history pages are looked up in their sets. Other targets stay.
    keep_link_ = [this](const std::string& target) {
        // Within the history folder its pages name each other without the folder.
        std::string name = target.substr(0, target.find_first_of("#?"));
        // "../players/player_7.html" becomes "players/player_7.html". A bare "x.html" becomes
        // "history/x.html", but only while the history pass writes, since on other pages a bare
        // name belongs to another folder.
        if (name.rfind("../", 0) == 0) {
            name.erase(0, 3);
        } else if (in_history_pass_ && name.find('/') == std::string::npos) {
            name = "history/" + name;
        }
        // A league news article, named from the leagues folder or from another.
        const std::string article = name.rfind("leagues/", 0) == 0 ? name.substr(std::char_traits<char>::length("leagues/")) : name;
        if (article.rfind("league_", 0) == 0 && article.find('/') == std::string::npos) {
            const size_t news = article.find("_news_");
            // The digit after "_news_" marks an article, as in "league_3_news_55.html". Other
            // names with "_news_" go on to the tests below.
            if (news != std::string::npos && news + 6 < article.size() && std::isdigit(static_cast<unsigned char>(article[news + 6])))
                return news_pages_.count(article) != 0;
        }
        if (is_counted_page(name)) return written_pages_.count(name) != 0;
        if (name.rfind("history/", 0) != 0) return true;
        return history_pages_.count(name.substr(std::char_traits<char>::length("history/"))) != 0;
    };
    // The filter looks into the sets when a page is written, not now, so the names collect_people
    // and box_score_pass(true) add further down count as well.
    set_report_output_filter([this](std::string& html) { unlink_links(html, keep_link_); });
    // Takes the filter away on whatever path the function is left, exceptions included. It holds a
    // pointer to this set, and a page written after the set is gone would otherwise reach through
    // it.
    struct FILTER_GUARD {
        REPORTS_SET& set;
        ~FILTER_GUARD() {
            set_report_output_filter(nullptr);
            set.keep_link_ = nullptr;
        }
    } filter_guard{*this};
    // The set's pages are read by other browsers, which draw no picture: each names only pictures written.
    const PAGES_FOR_OUTSIDE_BROWSERS outside;
    if (update_pictures != 0) {
        // Each pass only while the ones before it finished; a cancel keeps the set's result false.
        log_step("Starting players_update_all_faces()");
        // Replaces the value of continue_, so a pass over the pictures that did not finish stops
        // the run like a cancel: the passes still go through, but make no pages.
        continue_ = players_update_all_faces(-1, false) ? 1 : 0;
        if (continue_ != 0) {
            log_step("Starting coaches_update_all_faces()");
            continue_ = coaches_update_all_faces(-1, false) ? 1 : 0;
        }
        if (continue_ != 0) {
            log_step("Starting human_managers_update_all_faces()");
            continue_ = human_managers_update_all_faces(-1, false) ? 1 : 0;
        }
    }
    // The length is the number of step() calls: two for each league, in the league and history
    // passes, and 15 fixed ones, so 21 for three leagues. A new step() needs this number raised.
    ui_services().show_progress_dialog(title != nullptr && *title != '\0' ? title : "Generating reports... (Hit ESC to cancel)",
                                       "Building caches", 2 * static_cast<int32_t>(entries.size()) + 15, false);
    step();
    log_step("create_player_involvement_caches");
    create_player_involvement_caches();
    collect_people();
    // Comes before the home page, because from the first page on each link to a player, box score
    // or log is tested against these names.
    box_score_pass(true);
    step();
    log_step("Creating home page");
    if (option(42)) list_file('a', make_news_index_page());
    // The style sheet is listed and not written here. No option stands before it, so it is in the
    // list even after a cancel.
    list_file('a', ZIRK_STRING("styles.css"));
    step();
    league_pass();
    team_pass();
    people_passes();
    box_score_pass();
    news_pass();
    in_history_pass_ = true;
    history_pass();
    in_history_pass_ = false;
    // The answer is kept and not returned at once, so that the closing and cleaning below also
    // happen when the images folder is missing.
    const bool images_listed = images_pass(images_date);
    log_step("Cleaning up");
    std::fclose(files_list_);
    // Set to null so that the destructor does not close the file a second time.
    files_list_ = nullptr;
    release_templates_after_page();
    ui_services().close_progress_dialog();
    report_page_too_long = 0;
    log_step("Exiting");
    if (timed) {
        char line[128];
        std::snprintf(line, sizeof line, "Report creation finished. Created %lu reports in %ld seconds",
                      static_cast<unsigned long>(g_reports_created), static_cast<long>(get_time_seconds() - started));
        log_step(line, true);
    }
    free_player_involvement_caches();
    return images_listed && continue_ != 0;
}

// Stores the settings of the set "reports_set_season_almanac" without running it; run_reports_set
// can do that later by the name.
void prepare_season_almanac_report_set(int32_t kind) {
    REPORTS_SET set;
    if (set.load_settings("reports_set_season_almanac")) {
        for (REPORTS_SET_LEAGUE& entry : set.entries) {
            // Kind 1 sets all flags but 7, the history pages. Any other kind sets just 3, 4 and 6:
            // box scores, game logs and the daily score pages.
            for (int32_t f = 0; f < REPORTS_SET_FLAGS; ++f)
                entry.flags[f] = kind == 1 ? (f != 7 ? 1 : 0) : (f == 3 || f == 4 || f == 6 ? 1 : 0);
        }
        // All kinds of report are switched on, and then option 0 is switched off again, so the
        // retired players get no pages of their own through collect_people. The order of the two
        // steps matters.
        for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
        set.profile->set_value(0, 0);
        // Level 0 asks for all the batting and pitching pages of each team, and 0 days back for
        // all games and articles whatever their date.
        set.report_level = 0;
        set.days_back = 0;
        set.copy_folder.make_empty();
        set.upload_as_archive = 0;
        set.update_pictures = kind == 1 ? 1 : 0;
        set.add_images = kind == 1 ? 1 : 0;
    }
    set.save_settings();
}

// Loads the set by name and runs it with no date for the images, so pictures of any age are
// listed. False means that the settings could not be loaded or the run did not finish.
bool run_reports_set(const char* set_name, const char* progress_text) {
    REPORTS_SET set;
    if (!set.load_settings(set_name)) return false;
    return set.create_reports(nullptr, progress_text);
}
