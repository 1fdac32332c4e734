// The commissioner's automator: one online league day as a fixed sequence of steps (save, backup, the team
// files from the server and from this computer, the currency check, DFA releases, auto-play, the league
// file, the reports, the status report and the result e-mails), with a run log that ends in
// "online_league_status.txt" of the league's "import_export" folder. The settings are the world's automator
// fields; the run needs no page and reports only through its log and the services below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DATABASE;
class TEAM;

// The world's automator steps, in the order of WORLD::automator_steps.
enum AUTOMATOR_STEP : int32_t {
    AUTOMATOR_BACKUP = 0,
    AUTOMATOR_DFA_RELEASE = 1,
    AUTOMATOR_SERVER_IMPORT = 2,
    AUTOMATOR_LOCAL_IMPORT = 3,
    AUTOMATOR_AUTO_PLAY = 4,
    AUTOMATOR_LEAGUE_FILE = 5,
    AUTOMATOR_REPORTS = 6,
    AUTOMATOR_STATUS_REPORT = 7,
    AUTOMATOR_CURRENCY_CHECK = 8,
    AUTOMATOR_RESULT_EMAILS = 9,
};

// What a run does outside the world. Each left empty takes the program's own: the database's save, the
// backup of the saved world (its notice closing after 5 seconds), the day driver and the computer's date
// ("Sunday, January 1st, 2010").
struct AUTOMATOR_SERVICES {
    std::function<bool()> save_world;
    std::function<bool()> backup_world;
    std::function<bool()> simulate_day;
    std::function<std::string()> local_date;
    // Shows the run log as it stands after a step (the panel's log box); may be empty.
    std::function<void(const std::string&)> show_log;
    // Creates the online league's reports and uploads them (the report upload dialog's sequence), giving the
    // upload's last status text ("Lost connection", "Upload cancelled", ...); true when every stage answered
    // true. Empty: the step says it is not available.
    std::function<bool(std::string& status)> create_and_upload_reports;
};

struct AUTOMATOR_RUN {
    std::string log;              // every message of the run, one line each
    std::string shown_log;        // the log without its closing lines (what the panel shows)
    bool status_file_written = false;
    bool passed_prechecks = false;
};

// Settles every player designated for assignment with at most limit days left (a negative limit counts as
// 0) across the top leagues: demoted to the first affiliate with room, returned to the active roster or
// released, by his contract and waiver state. True.
bool release_dfa(DATABASE& database, int32_t limit);
// Where release_dfa sends an organisation's players down: its affiliates by level (the lowest number first),
// then by their league's strength (the sum of its three major-league equivalencies, the strongest first),
// then the higher team id.
std::vector<TEAM*> dfa_demotion_targets(DATABASE& database, const TEAM& parent);

// Simulates the world's auto-play days with the current manager's auto-play stops switched off (restored
// afterwards, also when a day asks to stop); with dfa on, release_dfa runs after each day with the DFA days
// less the day's index. False when a day could not be simulated.
bool automator_auto_play(DATABASE& database, AUTOMATOR_SERVICES& services, bool dfa);

// One run of the automator on the loaded world.
AUTOMATOR_RUN run_automator(DATABASE& database, AUTOMATOR_SERVICES services);

// The status file's name in the league's "import_export" folder.
constexpr const char* AUTOMATOR_STATUS_FILE = "online_league_status.txt";
