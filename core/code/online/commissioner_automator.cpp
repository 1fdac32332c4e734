/*
 * Runs one online league day as a chain of steps, with a save first and a status text file last. A
 * single state object passes through the steps: a failure that clears its ok flag makes the later
 * steps skip themselves, while its change flag decides whether another save is due before files or
 * reports are built. Settling designated players is also callable by itself, and auto-play repeats
 * it after each simulated day with a shrinking limit. Clubs are reached through the top leagues
 * throughout, and affiliates come in only as places to send players down to.
 */
#include "online/commissioner_automator.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "database/database.h"
#include "database/database_backup.h"
#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "online/ftp_client.h"
#include "online/league_upload.h"
#include "online/sim_emails.h"
#include "online/team_file_transfer.h"
#include "reports/report_makers.h"
#include "simulation/day/world_day.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// The long date with its weekday ("Sunday, January 1st, 2010").
constexpr int32_t LONG_DATE_STYLE = 8;

// The space is added only with a nickname, so a club without one gets no trailing blank in the log
// lines.
std::string team_name(const TEAM& team) {
    return std::string(team.name.c_str()) + (team.nickname.is_empty() ? "" : " ") + team.nickname.c_str();
}

// The top leagues of the world in its order, and of each its top clubs sorted by name (byte by byte),
// ties by the lower id.
std::vector<TEAM*> sorted_top_clubs(DATABASE& database, const LEAGUE& league) {
    PTRARRAY list{0, 0};
    league.get_teams(list);
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        // A non-zero parent_team_id marks an affiliate, so only independent, active clubs that are
        // not all-star teams remain. The import and currency loops apply the same four tests and
        // must stay in step with this one.
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->parent_team_id != 0) continue;
        clubs.push_back(team);
    }
    // The id breaks ties between equal names, which makes the order the same on every run whatever
    // order the league lists its teams in.
    std::stable_sort(clubs.begin(), clubs.end(), [](const TEAM* a, const TEAM* b) {
        const int c = std::strcmp(a->name.c_str(), b->name.c_str());
        return c != 0 ? c < 0 : a->team_id < b->team_id;
    });
    (void)database;
    return clubs;
}

// Deleted leagues and leagues with a parent are left out. The vector holds pointers to the world's
// own league objects and owns none of them.
std::vector<LEAGUE*> top_leagues(const WORLD& world) {
    std::vector<LEAGUE*> out;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->deleted == 0 && league->parent_league_id == 0) out.push_back(league);
    }
    return out;
}

// The strength score of a team's league: the sum of its three major-league equivalencies.
double league_strength(DATABASE& database, const TEAM& team) {
    // A team whose league is not found scores 0.0, so it sorts behind affiliates of its level that
    // have a positive sum.
    const LEAGUE* league = database.get_league(team.league_id);
    return league != nullptr ? league->ml_equivalencies_avg + league->ml_equivalencies_bb + league->ml_equivalencies_hr
                             : 0.0;
}

// The demotion targets of an organisation: its affiliates by level (lowest number first), then by the
// strength of their leagues (strongest first), then the higher team id.
}  // namespace

std::vector<TEAM*> dfa_demotion_targets(DATABASE& database, const TEAM& parent) {
    // Each strength is worked out once and kept beside its team, so the sort does not look leagues
    // up again for every comparison.
    std::vector<std::pair<TEAM*, double>> scored;
    // An id of 0 is an empty affiliate slot; it is skipped, as is an id that finds no team.
    for (const int32_t id : parent.affiliates)
        if (TEAM* team = id != 0 ? database.get_team(id) : nullptr) scored.emplace_back(team, league_strength(database, *team));
    // For example, affiliates with level 3 and strength 2.9, level 2 and strength 2.1, and level 2
    // and strength 2.4 come out as level 2 with 2.4, level 2 with 2.1, then level 3. Strength
    // never outweighs level.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        if (a.first->level != b.first->level) return a.first->level < b.first->level;
        if (a.second != b.second) return a.second > b.second;
        return a.first->team_id > b.first->team_id;
    });
    std::vector<TEAM*> out;
    for (const auto& [team, score] : scored) out.push_back(team);
    return out;
}

namespace {

// A limit of 0 means no limit, and a team without a league is treated the same way. Otherwise the
// filled slots are counted, not the size of the roster array: with a limit of 25, 24 players leave
// room and 25 do not.
bool has_room(DATABASE& database, const TEAM& team) {
    const LEAGUE* league = database.get_league(team.league_id);
    if (league == nullptr || league->rules_active_roster_limit == 0) return true;
    int32_t count = 0;
    for (const int32_t id : team.roster) count += id != 0 ? 1 : 0;
    return count < league->rules_active_roster_limit;
}

// DFA_DEMOTE is a wish rather than a final result: demote releases the player when no affiliate
// has room. In the same way DFA_ACTIVATE ends in a release when the active roster will not take
// him.
enum DFA_OUTCOME { DFA_RELEASE, DFA_DEMOTE, DFA_ACTIVATE };

// The rules for a player whose designation runs out. A major-league player who cleared waivers stays when he
// may refuse an outright assignment (a veteran of an organisation with affiliates whose league lets him).
DFA_OUTCOME dfa_outcome(const PLAYER& player) {
    const bool on_waivers = player.is_on_waivers != 0;
    const bool claimed = player.claimed_team_id != 0;
    if (player.contract.is_major == 0) {
        // Being out of options is tested before the waiver state, so such a player on a contract
        // that is not major is released even if he has cleared waivers.
        if (player.is_out_of_options()) return DFA_RELEASE;
        if (!on_waivers) return DFA_DEMOTE;
        if (claimed) return DFA_RELEASE;
        if (player.has_cleared_waivers()) return DFA_DEMOTE;
        return DFA_RELEASE;
    }
    // A major contract that never went on waivers leads back to the active roster, whereas the
    // same state on a contract that is not major leads to a demotion.
    if (!on_waivers) return DFA_ACTIVATE;
    // Waivers count as cleared here only when nobody claimed him and no days are left. With 1 day
    // left he is released; with 0 days left and no claim, his right to refuse decides between
    // activation and demotion.
    if (claimed || player.days_on_waivers_left != 0) return DFA_RELEASE;
    return player.can_refuse_assignment(0) ? DFA_ACTIVATE : DFA_DEMOTE;
}

// Takes the first affiliate in dfa_demotion_targets order that has room, so a full team at the
// best level passes the player on to the next one. With no affiliates, or only full ones, he is
// released by the parent instead.
void demote(DATABASE& database, TEAM& parent, PLAYER& player) {
    TEAM* target = nullptr;
    for (TEAM* affiliate : dfa_demotion_targets(database, parent))
        if (has_room(database, *affiliate)) {
            target = affiliate;
            break;
        }
    if (target == nullptr) {
        parent.release_player(player, true);
        return;
    }
    // The old team is looked up before the player leaves its lists, because the organisation log
    // and the morale choice below still need it. It can be null, and then no morale event applies
    // and the move is logged from team 0.
    TEAM* old_team = database.get_team(player.team_id);
    if (old_team != nullptr) old_team->remove_player_from_lists(&player, true, true);
    // A player who is already with the target team is taken off its lists and put back on its
    // roster, with no log entry and no morale event.
    if (old_team != target) {
        parent.log_organization_move(player, old_team != nullptr ? old_team->team_id : 0, target->team_id);
        if (old_team != nullptr) {
            // Coming straight from the target's parent counts as a move down whatever the levels
            // say. Otherwise the levels are compared, and a lower number is the higher level: from
            // level 4 to level 3 is a move up, from 2 to 3 a move down, and equal levels raise no
            // event.
            if (old_team->team_id == target->parent_team_id) {
                player.apply_morale_event(MORALE_MOVED_DOWN);
            } else if (old_team->level > target->level) {
                player.apply_morale_event(MORALE_MOVED_UP);
            } else if (old_team->level < target->level) {
                player.apply_morale_event(MORALE_MOVED_DOWN_BY_AGE);
            }
        }
    }
    player.designated_for_assignment = 0;
    // The flag is kept across put_player_on_roster and written back, so the player ends with the
    // value he had before the move whatever that call does to it.
    const uint8_t just_signed = player.just_signed;
    target->put_player_on_roster(player);
    player.just_signed = just_signed;
}

// What the steps of one run share. Once ok is false, nothing sets it back to true by itself: each
// step that assigns it runs only while it is still true. The database and the services are
// references and must outlive the state.
struct RUN_STATE {
    DATABASE& database;
    AUTOMATOR_SERVICES& services;
    AUTOMATOR_RUN run;
    bool ok = true;
    bool changed = false;

    // Writes to both the program log and the run log; run_log_only leaves the program log out. The
    // run log is what the log box, the status page and the status file are built from.
    void log(const std::string& text) {
        add_to_log_file("execute", text.c_str(), false);
        run_log_only(text);
    }
    void run_log_only(const std::string& text) { run.log += text + "\n"; }
    void show() {
        if (services.show_log) services.show_log(run.log);
    }
    // A successful save clears changed, so later steps do not save again until something sets it.
    // A failed save clears ok and leaves changed as it was.
    bool save() {
        log("Saving the database...");
        if (!services.save_world()) {
            log("Error: Could not save the database. The automator will be stopped.");
            ok = false;
            return false;
        }
        log("Database has been saved");
        changed = false;
        return true;
    }
};

bool step_on(const WORLD& world, AUTOMATOR_STEP step) { return world.automator_steps[step] != 0; }

// The FTP settings a step needs: the first missing one's text goes to the run log and stops the step.
bool transfer_settings_usable(RUN_STATE& state, const TRANSFER_SETTINGS& settings, const std::string& lead) {
    // The checks run in the order host, user, port, and only the first gap is reported. With both
    // host and user empty, the log asks for the host name alone. An empty password is not tested.
    const char* missing = nullptr;
    if (settings.host.is_empty()) {
        missing = "Please enter a host name.";
    } else if (settings.user.is_empty()) {
        missing = "Please enter the FTP user name first.";
    } else if (settings.port < 1) {
        missing = "Please enter a valid FTP port first.";
    }
    if (missing == nullptr) return true;
    state.run_log_only(lead + missing + " You'll find the FTP options in the Game Setup screen.");
    state.ok = false;
    return false;
}

// A club whose file cannot be imported gets an error line, but ok stays true, so the remaining
// clubs and the later steps still run. Stopping the run over clubs that are behind is left to
// check_team_files.
void import_local_team_files(RUN_STATE& state) {
    DATABASE& database = state.database;
    const TEAM_FILE_EXCHANGE* exchange = team_file_exchange();
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    for (LEAGUE* league : top_leagues(*database.world)) {
        PTRARRAY list{0, 0};
        league->get_teams(list);
        for (int32_t i = list.get_count() - 1; i >= 0; --i) {
            TEAM* team = list.get_as<TEAM>(i);
            if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->parent_team_id != 0)
                continue;
            std::string why;
            // Without an import function or an exchange folder the result is -1, so every club is
            // logged as failed. A result of 0 therefore implies that folder is not null, which the
            // dereference in the success branch relies on.
            const int16_t result = exchange != nullptr && exchange->import_team_file != nullptr && folder != nullptr
                                       ? exchange->import_team_file(*team, *folder, &why)
                                       : -1;
            if (result == 0) {
                handle_imported_team_file(team->team_id, *folder, database.world->team_file_after_import);
                state.log("Successfully imported team " + team_name(*team) + " from PC");
            } else {
                const std::string line = "Error: Could not import team " + team_name(*team) + " from PC";
                // The reason goes to the program log; the run log keeps the one line per club.
                if (!why.empty()) add_to_log_file("execute", (line + ": " + why).c_str(), false);
                state.log(line);
            }
        }
    }
}

// Every club's file from the server, as the download window fetches them; each club's outcome goes to the run
// log only, and a step that processed no club (the first one) says nothing.
void import_server_team_files(RUN_STATE& state) {
    // Failing to start the download stops the whole run, while a failure for a single club is only
    // logged and the loop goes on to the next step.
    TEAM_FILES_DOWNLOAD run(state.database);
    if (!run.start()) {
        state.run_log_only("Error: Could not retrieve the team files from server. " + get_ftp_error_text(run.status_code()));
        state.ok = false;
        return;
    }
    while (run.loading()) {
        const bool imported = run.step();
        if (run.team_name().empty()) continue;
        if (imported) {
            state.run_log_only("Successfully imported team " + run.team_name() + " from server");
        } else {
            state.run_log_only("Error: Could not import team " + run.team_name() + " from server. " + run.last_error());
        }
    }
}

// Goes through all clubs even after one is found behind, so the log names each of them before the
// run stops. With no clubs to check, the result counts as current.
void check_team_files(RUN_STATE& state) {
    DATABASE& database = state.database;
    const CALENDAR_DATE& today = database.world->current_date;
    bool all_current = true;
    for (LEAGUE* league : top_leagues(*database.world)) {
        PTRARRAY list{0, 0};
        league->get_teams(list);
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const TEAM* team = list.get_as<TEAM>(i);
            if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->parent_team_id != 0)
                continue;
            // A club is current when its last exchange falls on the world's current date or later;
            // one from the day before is not enough, and a club with no exchange date set is never
            // current.
            const bool current = team->last_exchange_date.is_set() && team->last_exchange_date.is_same_day_or_later(today);
            state.log("Team " + team_name(*team) + (current ? " is current" : " is NOT current"));
            all_current = all_current && current;
        }
    }
    if (all_current) {
        state.log("All teams are current!");
    } else {
        state.log("One or more teams are NOT current. The automator will be stopped.");
        state.ok = false;
    }
}

// A step whose machinery the program does not have yet: said in the log; the steps after it that need a
// clean run are skipped.
void not_available_step(RUN_STATE& state, const char* step, bool stops_run) {
    // The text is logged in either case; stops_run decides whether the steps that test ok
    // afterwards are skipped.
    state.log(std::string(step) + ": not available yet");
    if (stops_run) state.ok = false;
}

// The run log so far as "online_league_status.html" of the exchange folder, uploaded to the report server; the
// upload's outcome goes to the log and does not stop the run.
void upload_status_page(RUN_STATE& state) {
    DATABASE& database = state.database;
    const TRANSFER_SETTINGS& record = database.world->report_upload;
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    // The page is built from the log as it stands now, so the outcome lines added after the upload
    // are not on it.
    const ZIRK_STRING page = make_online_league_status_page(state.run.log.c_str());
    // Without the exchange folder nothing is sent, and the result is set to the upload error so
    // that the usual failure line is logged.
    const int16_t result =
        folder == nullptr ? static_cast<int16_t>(FTP_UPLOAD_ERROR)
                          : ftp_upload_file(record.host.c_str(), record.password.c_str(), folder->get_path(), page.c_str(),
                                            record.path.c_str(), record.user.c_str(), static_cast<uint16_t>(record.port),
                                            get_effective_ftp_mode(&database, record.transfer_mode), record.security_mode);
    if (result == FTP_OK) {
        state.log(std::string("Successfully uploaded the online league status report to ") + record.path.c_str());
    } else {
        state.log(std::string("Error: could not upload the online league status report to ") + record.path.c_str() +
                  ". " + get_ftp_error_text(result));
    }
}

}  // namespace

bool release_dfa(DATABASE& database, int32_t limit) {
    if (database.world == nullptr) return true;
    // Clamping keeps players with 0 days left eligible when auto-play passes a negative limit.
    limit = std::max(limit, 0);
    for (LEAGUE* league : top_leagues(*database.world)) {
        for (TEAM* club : sorted_top_clubs(database, *league)) {
            club->list_organization();
            // The players are copied out and the club's list is emptied before anyone is moved, so
            // the loop does not walk club->player_list while releases and demotions are changing
            // the organisation.
            std::vector<PLAYER*> players;
            for (int32_t i = 0; i < club->player_list.get_count(); ++i)
                if (PLAYER* p = club->player_list.get_as<PLAYER>(i)) players.push_back(p);
            club->player_list.clear();
            for (PLAYER* player : players) {
                // With a limit of 2, a designated player with 2 days left is settled now and one
                // with 3 is left alone.
                if (player->designated_for_assignment == 0 || player->days_on_dfa_left > limit) continue;
                switch (dfa_outcome(*player)) {
                case DFA_RELEASE: club->release_player(*player, true); break;
                case DFA_ACTIVATE:
                    if (!club->place_on_active_roster(*player)) club->release_player(*player, true);
                    break;
                case DFA_DEMOTE: demote(database, *club, *player); break;
                }
                add_to_log_file("MANAGER_HOME_PAGE::release_dfa",
                                ("Called team->release_player(p) for " + std::string(club->name.c_str()) + ", " +
                                 player->get_full_name(false).c_str())
                                    .c_str(),
                                false);
            }
        }
    }
    return true;
}

// Needs a loaded world and a simulate_day that is set: run_automator fills in an empty one, so any
// other caller must do so itself. A missing current manager is fine; then there are no stops to
// switch off.
bool automator_auto_play(DATABASE& database, AUTOMATOR_SERVICES& services, bool dfa) {
    HUMAN_MANAGER* manager = database.current_human_manager;
    // The manager's auto-play stops, switched off for the run and put back afterwards.
    struct STOPS {
        uint8_t flags[5];
        int32_t injury_limit_days;
        int32_t dtd_drop_percent;
    };
    const auto read_stops = [](const HUMAN_MANAGER& m) {
        // The flags are stored by position, so this order must match the indexes in write_stops.
        // Changing one side alone would put a manager's settings back into the wrong fields.
        return STOPS{{m.exit_on_dtd_injury, m.exit_on_injury, m.exit_on_personal_message, m.exit_on_trade_offer,
                      m.exit_on_dl_eligible},
                     m.injury_limit_days,
                     m.dtd_drop_percent};
    };
    const auto write_stops = [](HUMAN_MANAGER& m, const STOPS& stops) {
        m.exit_on_dtd_injury = stops.flags[0];
        m.exit_on_injury = stops.flags[1];
        m.exit_on_personal_message = stops.flags[2];
        m.exit_on_trade_offer = stops.flags[3];
        m.exit_on_dl_eligible = stops.flags[4];
        m.injury_limit_days = stops.injury_limit_days;
        m.dtd_drop_percent = stops.dtd_drop_percent;
    };
    const STOPS kept = manager != nullptr ? read_stops(*manager) : STOPS{};
    // An empty STOPS is all zeros, which turns off the five flags and also sets the injury day
    // limit and the drop percentage to 0 for the length of the run.
    if (manager != nullptr) write_stops(*manager, STOPS{});
    // Every return after this point has to call restore first, or the manager would be left with
    // his stops switched off.
    const auto restore = [&]() {
        if (manager != nullptr) write_stops(*manager, kept);
    };
    const WORLD& world = *database.world;
    for (int32_t day = 0; day < world.automator_sim_days; ++day) {
        if (!services.simulate_day()) {
            restore();
            return false;
        }
        // With 2 DFA days and 4 days to play, the limits are 2, 1, 0 and -1, and release_dfa
        // treats the last as 0.
        if (dfa) release_dfa(database, world.automator_dfa_days - day);
    }
    restore();
    return true;
}

// The services come in by value, so filling in the defaults does not touch the caller's object.
// show_log and create_and_upload_reports get no default and are tested where they are used.
AUTOMATOR_RUN run_automator(DATABASE& database, AUTOMATOR_SERVICES services) {
    if (!services.save_world) services.save_world = [&database]() { return database.save_database(false); };
    if (!services.backup_world) services.backup_world = []() { return make_backup_of_database(false, 5); };
    if (!services.simulate_day) services.simulate_day = []() { return simulate_day(true); };
    if (!services.local_date)
        services.local_date = []() { return std::string(get_current_date_string(LONG_DATE_STYLE).c_str()); };
    RUN_STATE state{database, services, {}};
    // Without a world the run comes back empty, with passed_prechecks false and no status file.
    if (database.world == nullptr) return state.run;
    WORLD& world = *database.world;

    // 1. The day counts the steps need.
    if (step_on(world, AUTOMATOR_DFA_RELEASE) && world.automator_dfa_days < 0) {
        state.log("Please enter the number of days for \"Demote/Release players on DFA\" first.");
        state.run.shown_log = state.run.log;
        state.show();
        return state.run;
    }
    if (step_on(world, AUTOMATOR_AUTO_PLAY) && world.automator_sim_days < 1) {
        state.log("Please enter the number of days for \"Auto-play\" first.");
        state.run.shown_log = state.run.log;
        state.show();
        return state.run;
    }
    state.run.passed_prechecks = true;
    state.run_log_only("Date/time: " + services.local_date());

    // 2. Save, then the backup of what was saved; a failed save ends the run before the backup.
    state.save();
    // The log is shown after each stage, whether its step ran, was skipped or failed.
    state.show();
    if (state.ok && step_on(world, AUTOMATOR_BACKUP)) {
        state.log("Starting backup...");
        UI_SERVICES& ui = ui_services();
        ui.show_progress_dialog("Backup", "Updating backup of database files...", 2, false);
        ui.step_progress_dialog();
        // A failed backup clears ok, so nothing is imported or simulated when the backup that was
        // asked for does not exist.
        state.ok = services.backup_world();
        ui.close_progress_dialog();
        state.log(state.ok ? "Finished backup successfully" : "Finished backup with ERROR");
    }
    state.show();

    // 3. The team files.
    if (state.ok && step_on(world, AUTOMATOR_SERVER_IMPORT)) {
        state.changed = true;
        state.log("Starting to retrieve team files from server...");
        if (transfer_settings_usable(state, world.team_file_transfer,
                                     "Error: Tried to retrieve teams from server, but cannot start FTP Download. "))
            import_server_team_files(state);
        state.log("Finished retrieving teams from server");
    }
    state.show();
    if (state.ok && step_on(world, AUTOMATOR_LOCAL_IMPORT)) {
        state.changed = true;
        state.log("Starting to retrieve team files from PC...");
        import_local_team_files(state);
        state.log("Finished retrieving teams from PC");
    }
    state.show();
    // Comes after both imports, so it judges the clubs as the imports left them, and before the
    // DFA releases and the simulated days, which it blocks when a club is behind.
    if (state.ok && step_on(world, AUTOMATOR_CURRENCY_CHECK)) {
        state.log("Check for missing team files...");
        check_team_files(state);
    }
    state.show();

    // 4. DFA releases and the days.
    if (state.ok && step_on(world, AUTOMATOR_DFA_RELEASE)) {
        state.changed = true;
        state.log("Starting to release players from DFA..." + std::to_string(world.automator_dfa_days) + " days");
        // This settles players before the first day with the full limit. Auto-play then settles
        // again after each day, starting from the same limit.
        state.ok = release_dfa(database, world.automator_dfa_days);
        state.log(state.ok ? "Finished release_dfa successfully" : "Finished release_dfa with ERROR");
    }
    state.show();
    if (state.ok && step_on(world, AUTOMATOR_AUTO_PLAY)) {
        state.changed = true;
        state.log("Starting simulate_days: " + std::to_string(world.automator_sim_days) + " days");
        state.ok = automator_auto_play(database, services, step_on(world, AUTOMATOR_DFA_RELEASE));
        state.log(state.ok ? "Finished simulate_days successfully" : "Finished simulate_days with ERROR");
    }
    state.show();

    // 5. The e-mails' period moves on whatever the run did (their reports are made now, sent at the end); the
    // league's files and reports.
    const bool emails_wanted = step_on(world, AUTOMATOR_RESULT_EMAILS);
    // The old date has to be read before the next line overwrites it, since both the making and
    // the sending of the e-mails take it as the start of their period.
    const CALENDAR_DATE previous_email_date = world.secondary_date;
    world.secondary_date = world.current_date;
    if (emails_wanted && state.ok) make_sim_emails(database, true, false, previous_email_date);
    if (state.ok && step_on(world, AUTOMATOR_LEAGUE_FILE)) {
        // The first save does not cover what the imports, releases and simulated days changed, so
        // the world is saved again before the league file is made. If this save fails, the file is
        // not made.
        if (state.changed) state.save();
        if (state.ok) {
            state.log("Starting creation and uploading of the league file...");
            std::string lines;
            state.ok = automator_league_file(database, lines);
            // Splits the returned text into one log entry per line, also after a failure. For
            // "a\nb" it logs "a", moves to position 2, finds no further break and logs "b"; a
            // break at the very end adds no empty entry.
            for (size_t at = 0; at < lines.size();) {
                const size_t end = lines.find('\n', at);
                state.log(lines.substr(at, end - at));
                at = end == std::string::npos ? lines.size() : end + 1;
            }
            state.log(state.ok ? "Finished creation and uploading of the league file successfully"
                               : "Finished creation and uploading of the league file with ERROR");
        }
    }
    state.show();
    if (state.ok && step_on(world, AUTOMATOR_REPORTS)) {
        // When the league file step has just saved, changed is already false and no second save is
        // made.
        if (state.changed) state.save();
        if (state.ok) {
            state.log("Starting creation and uploading of the reports...");
            if (!services.create_and_upload_reports) {
                not_available_step(state, "Create & upload HTML reports", true);
                state.log("Finished creation and uploading of the reports with ERROR");
            } else {
                std::string status;
                // A true return is not yet a success: the status text is compared too, and "Lost
                // connection" or "Upload cancelled" also clears ok. The comparison is exact, so
                // the service has to use these very words.
                state.ok = services.create_and_upload_reports(status);
                if (!state.ok) {
                    state.log("Finished creation and uploading of the reports with ERROR");
                    if (!status.empty()) state.log("Last error during FTP upload: " + status);
                } else if (status == "Lost connection") {
                    state.log("Finished creation and uploading of the reports with ERRORS (lost connection)");
                    state.ok = false;
                } else if (status == "Upload cancelled") {
                    state.log("Finished creation of reports, but upload was CANCELLED by user");
                    state.ok = false;
                } else {
                    state.log("Finished creation and uploading of the reports successfully");
                }
            }
        }
    }
    state.show();
    if (state.ok && step_on(world, AUTOMATOR_STATUS_REPORT)) {
        state.log("Starting to upload the online league status report...");
        if (transfer_settings_usable(state, world.report_upload,
                                     "Error: Tried to upload the online league status report, but cannot start FTP "
                                     "upload. "))
            upload_status_page(state);
    }
    state.show();
    // Sending waits until here so that a failure in an earlier step keeps the e-mails from going
    // out. Single failed sendings are counted in the log and do not clear ok.
    if (state.ok && emails_wanted) {
        const SIM_EMAILS_RESULT sent = make_sim_emails(database, false, true, previous_email_date);
        state.log("Sent sim emails to GMs. Successfully sent: " + std::to_string(sent.sent) + ". Sending failed: " +
                  std::to_string(sent.failed) + ". " +
                  (sent.errors.empty() ? std::string("No error messages.") : "Error messages:\n" + sent.errors));
    }
    state.show();

    // 6. The closing lines and the status file.
    state.run.shown_log = state.run.log;
    // From here on ok is no longer tested, so a run that stopped halfway still gets its closing
    // lines and its status file. Without the folder, path is the bare file name and serves only
    // for the messages.
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    const std::string path = folder != nullptr ? folder->get_file_path(AUTOMATOR_STATUS_FILE) : AUTOMATOR_STATUS_FILE;
    state.run_log_only("Writing log into file " + path + "...");
    state.run_log_only("Date/time: " + services.local_date());
    state.run_log_only("(End of file)");
    std::unique_ptr<TEXT_FILE> file(folder != nullptr ? open_text_file(*folder, AUTOMATOR_STATUS_FILE, TEXT_FILE::MODE_WRITE)
                                                      : nullptr);
    // A null file, from a missing folder or a failed open, counts as not written. The text is the
    // full run log including the closing lines, which shown_log lacks.
    state.run.status_file_written = file != nullptr && file->write_text(state.run.log.c_str());
    file.reset();
    if (!state.run.status_file_written) {
        const std::string text = "Error: Could not write the log into the file " + path;
        add_to_log_file("execute", text.c_str(), false);
        // This line reaches only the returned log and the program log, since the attempt to write
        // the file is already over.
        state.run_log_only(text);
    }
    return state.run;
}
