// The commissioner's tab of the manager home page and the automator behind it: the greeting by the clock,
// the DFA settlement's rules, the automator's run (its log, its stops and its status file) without any page,
// and the panel's settings, DFA report, export check and "Execute!" through the toolkit's input.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "manager_home_fixture.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/text_box.h"
#include "dialogs/small_setting_dialogs.h"
#include "model/contracts/contract.h"
#include "model/player/player.h"
#include "model/team/team_exchange_files.h"
#include "online/commissioner_automator.h"
#include "online/team_file.h"
#include "report_templates.h"
#include "wm_button.h"
#include "wm_text_edit.h"

namespace manager_home_test {
namespace {

class CommissionerTab : public MANAGER_HOME_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MANAGER_HOME_TEST::SetUp());
        world().online_league_mode = 1;
        manager()->set_commissioner_rights(true);
        for (uint8_t& step : world().automator_steps) step = 0;
    }

    TEAM* affiliate() {
        for (const int32_t id : team()->affiliates)
            if (TEAM* each = id != 0 ? database().get_team(id) : nullptr) return each;
        return nullptr;
    }
    // A player of the team's roster put on DFA with the days left and contract.
    PLAYER* designate(TEAM& club, int32_t days, bool major_contract) {
        for (const int32_t id : club.roster) {
            PLAYER* player = id != 0 ? database().get_player(id) : nullptr;
            if (player == nullptr || player->designated_for_assignment != 0) continue;
            player->designated_for_assignment = 1;
            player->days_on_dfa_left = static_cast<uint8_t>(days);
            player->contract.is_major = major_contract ? 1 : 0;
            player->is_on_waivers = 0;
            player->claimed_team_id = 0;
            player->options_used = 0;
            return player;
        }
        return nullptr;
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        // The file's lines end as the program's text files end them.
        for (std::string line; std::getline(in, line);) out.push_back(line.substr(0, line.find('\r')));
        return out;
    }
    fs::path status_file() {
        return fs::path(database().get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) / AUTOMATOR_STATUS_FILE;
    }
    std::string read_status() {
        std::ifstream in(status_file());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Services that count what the run asks for.
    AUTOMATOR_SERVICES counting(bool save_ok = true, bool backup_ok = true) {
        AUTOMATOR_SERVICES services;
        services.save_world = [this, save_ok]() {
            ++saves;
            return save_ok;
        };
        services.backup_world = [this, backup_ok]() {
            ++backups;
            return backup_ok;
        };
        services.simulate_day = [this]() {
            ++days;
            return day_result;
        };
        services.local_date = []() { return std::string("Friday, January 1st, 2010"); };
        return services;
    }
    int32_t saves = 0;
    int32_t backups = 0;
    int32_t days = 0;
    bool day_result = true;
};

TEST_F(CommissionerTab, TheGreetingFollowsTheClock) {
    const struct {
        int32_t hour;
        const char* start;
    } cases[] = {{0, "Good morning"}, {12, "Good morning"}, {13, "Good afternoon"}, {17, "Good afternoon"},
                 {18, "Good evening"}, {23, "Good evening"}};
    for (const auto& each : cases)
        EXPECT_EQ(std::string(automator_greeting(each.hour)).rfind(each.start, 0), 0u) << each.hour;
}

TEST_F(CommissionerTab, DfaPlayersAreSettledByTheirContractsAndRoom) {
    TEAM* farm = affiliate();
    ASSERT_NE(farm, nullptr);
    // An affiliate's player on DFA with no days left goes to the first affiliate with room; one with a day
    // left waits while the limit is -2 (counted as 0).
    PLAYER* down = designate(*team(), 0, false);
    PLAYER* waits = designate(*team(), 1, false);
    ASSERT_NE(down, nullptr);
    ASSERT_NE(waits, nullptr);
    // The morale event of a demotion comes only with a move down from the major league club.
    world().morale_system_enabled = 1;
    PLAYER* stays_on_farm = designate(*farm, 0, false);
    ASSERT_NE(stays_on_farm, nullptr);
    down->morale_team_transactions = 0;
    stays_on_farm->morale_team_transactions = 0;
    EXPECT_TRUE(release_dfa(database(), -2));
    EXPECT_EQ(down->designated_for_assignment, 0);
    EXPECT_EQ(down->team_id, farm->team_id);
    EXPECT_LT(down->morale_team_transactions, 0);
    EXPECT_EQ(stays_on_farm->team_id, farm->team_id);
    EXPECT_EQ(stays_on_farm->morale_team_transactions, 0);
    EXPECT_EQ(waits->designated_for_assignment, 1);
    EXPECT_EQ(waits->team_id, team()->team_id);

    // Out of options (three years used, none this year): released even with room on the farm.
    PLAYER* out_of_options = designate(*team(), 0, false);
    out_of_options->options_used = 3;
    out_of_options->option_used_this_year = 0;
    // A major-league contract not on waivers returns to the active roster.
    PLAYER* major = designate(*team(), 0, true);
    release_dfa(database(), 0);
    EXPECT_EQ(out_of_options->team_id, 0);
    EXPECT_EQ(major->designated_for_assignment, 0);
    EXPECT_EQ(major->team_id, team()->team_id);

    // Major-league contracts that cleared waivers: a veteran who may refuse an outright assignment stays with
    // the club, a young player goes down, and so does the veteran when his league takes that right away.
    LEAGUE* top = database().get_league(team()->league_id);
    ASSERT_NE(top, nullptr);
    struct CLEARED {
        uint8_t service_years;
        uint8_t refusal_disabled;
        bool stays;
    };
    for (const CLEARED& c : {CLEARED{10, 0, true}, CLEARED{1, 0, false}, CLEARED{10, 1, false}}) {
        SCOPED_TRACE(c.service_years);
        top->refuse_assignment_disabled = c.refusal_disabled;
        PLAYER* cleared = designate(*team(), 0, true);
        ASSERT_NE(cleared, nullptr);
        cleared->is_on_waivers = 1;
        cleared->days_on_waivers_left = 0;
        cleared->mlb_service_years = c.service_years;
        cleared->personality_loyalty = 0;
        cleared->contract.current_year = 0;
        cleared->contract.years = 2;
        cleared->contract.salary[0] = 2000000;
        release_dfa(database(), 0);
        EXPECT_EQ(cleared->designated_for_assignment, 0);
        EXPECT_EQ(cleared->team_id, c.stays ? team()->team_id : farm->team_id);
    }
    top->refuse_assignment_disabled = 0;

    // No affiliate with room: released instead of demoted.
    LEAGUE* farm_league = database().get_league(farm->league_id);
    ASSERT_NE(farm_league, nullptr);
    farm_league->rules_active_roster_limit = 1;
    PLAYER* no_room = designate(*team(), 0, false);
    release_dfa(database(), 0);
    EXPECT_EQ(no_room->team_id, 0);
}

TEST_F(CommissionerTab, AutoPlayRestoresTheStopsWhateverTheDays) {
    HUMAN_MANAGER& me = *manager();
    me.exit_on_injury = 1;
    me.exit_on_trade_offer = 1;
    me.injury_limit_days = 14;
    me.dtd_drop_percent = 20;
    AUTOMATOR_SERVICES services = counting();
    bool stops_off_while_playing = true;
    services.simulate_day = [&]() {
        ++days;
        stops_off_while_playing = stops_off_while_playing && me.exit_on_injury == 0 && me.injury_limit_days == 0;
        return day_result;
    };
    const struct {
        int32_t sim_days;
        bool day_ok;
        bool result;
        int32_t simulated;
    } cases[] = {{0, true, true, 0}, {3, true, true, 3}, {3, false, false, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sim_days);
        days = 0;
        day_result = each.day_ok;
        world().automator_sim_days = each.sim_days;
        EXPECT_EQ(automator_auto_play(database(), services, true), each.result);
        EXPECT_EQ(days, each.simulated);
        EXPECT_EQ(me.exit_on_injury, 1);
        EXPECT_EQ(me.exit_on_trade_offer, 1);
        EXPECT_EQ(me.injury_limit_days, 14);
        EXPECT_EQ(me.dtd_drop_percent, 20);
    }
    EXPECT_TRUE(stops_off_while_playing);
}

TEST_F(CommissionerTab, TheRunLogAndTheStatusFile) {
    const std::vector<std::string> closing = {
        "Writing log into file " + status_file().string() + "...", "Date/time: Friday, January 1st, 2010",
        "(End of file)"};
    // All steps off: the opening line, the save and the closing lines.
    AUTOMATOR_RUN run = run_automator(database(), counting());
    std::vector<std::string> expected = {"Date/time: Friday, January 1st, 2010", "Saving the database...",
                                         "Database has been saved"};
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(lines(run.log), expected);
    EXPECT_EQ(lines(read_status()), expected);
    EXPECT_EQ(saves, 1);

    // DFA days -1: the single check line, nothing saved, no file.
    fs::remove(status_file());
    world().automator_steps[AUTOMATOR_DFA_RELEASE] = 1;
    world().automator_dfa_days = -1;
    saves = 0;
    run = run_automator(database(), counting());
    EXPECT_EQ(lines(run.log),
              std::vector<std::string>{"Please enter the number of days for \"Demote/Release players on DFA\" first."});
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(fs::exists(status_file()));
    world().automator_dfa_days = 0;

    // A failed backup skips the rest and still ends the file.
    world().automator_steps[AUTOMATOR_BACKUP] = 1;
    run = run_automator(database(), counting(true, false));
    EXPECT_NE(run.log.find("Finished backup with ERROR"), std::string::npos);
    EXPECT_EQ(run.log.find("Starting to release players from DFA"), std::string::npos);
    EXPECT_EQ(lines(read_status()).back(), "(End of file)");

    // A failed save ends the run before the backup.
    backups = 0;
    run = run_automator(database(), counting(false, true));
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(run.log.find("Database has been saved"), std::string::npos);
    EXPECT_NE(run.log.find("Error: Could not save the database."), std::string::npos);
    EXPECT_EQ(run.log.find("Starting backup..."), std::string::npos);
    world().automator_steps[AUTOMATOR_BACKUP] = 0;

    // A club that never sent its team file stops the run before the DFA step.
    world().automator_steps[AUTOMATOR_CURRENCY_CHECK] = 1;
    run = run_automator(database(), counting());
    EXPECT_NE(run.log.find("Team " + std::string(team()->name.c_str())), std::string::npos);
    EXPECT_NE(run.log.find("is NOT current"), std::string::npos);
    EXPECT_NE(run.log.find("One or more teams are NOT current. The automator will be stopped."), std::string::npos);
    EXPECT_EQ(run.log.find("Starting to release players from DFA"), std::string::npos);
    world().automator_steps[AUTOMATOR_CURRENCY_CHECK] = 0;

    // The DFA step runs with its days; the e-mails' date moves on with the e-mails off.
    world().secondary_date = CALENDAR_DATE();
    run = run_automator(database(), counting());
    EXPECT_NE(run.log.find("Starting to release players from DFA...0 days\nFinished release_dfa successfully"),
              std::string::npos);
    EXPECT_TRUE(world().secondary_date.is_same_day(world().current_date));

    // A status file that cannot be written is told.
    fs::remove(status_file());
    fs::create_directory(status_file());
    run = run_automator(database(), counting());
    EXPECT_FALSE(run.status_file_written);
    EXPECT_NE(run.log.find("Error: Could not write the log into the file"), std::string::npos);
    fs::remove(status_file());
}

// The backup runs under its progress window; the report step's outcome is told by the upload's last status.
// With no team file in the exchange folder every top club of every top league fails, from the last club of
// the league's list to the first, each with the one line the commissioner reads; the run goes on.
TEST_F(CommissionerTab, TheLocalImportTriesEveryTopClubFromTheLast) {
    // The program's own team file reader, which says why a file did not read.
    install_team_file_format();
    world().automator_steps[AUTOMATOR_LOCAL_IMPORT] = 1;
    world().automator_steps[AUTOMATOR_CURRENCY_CHECK] = 1;
    std::vector<std::string> expected = {"Starting to retrieve team files from PC..."};
    for (int32_t l = 0; l < world().leagues.get_count(); ++l) {
        const LEAGUE* league = world().leagues.get_as<LEAGUE>(l);
        if (league == nullptr || league->deleted != 0 || league->parent_league_id != 0) continue;
        PTRARRAY list{0, 0};
        league->get_teams(list);
        for (int32_t i = list.get_count() - 1; i >= 0; --i) {
            const TEAM* club = list.get_as<TEAM>(i);
            if (club == nullptr || club->inactive != 0 || club->allstar_team != 0 || club->parent_team_id != 0) continue;
            std::string name = club->name.c_str();
            if (!club->nickname.is_empty()) name += std::string(" ") + club->nickname.c_str();
            expected.push_back("Error: Could not import team " + name + " from PC");
        }
    }
    ASSERT_GT(expected.size(), 2u);
    expected.push_back("Finished retrieving teams from PC");
    expected.push_back("Check for missing team files...");
    const std::vector<std::string> all = lines(run_automator(database(), counting()).log);
    const auto start = std::find(all.begin(), all.end(), expected.front());
    ASSERT_NE(start, all.end());
    EXPECT_EQ(std::vector<std::string>(start, start + std::min<std::ptrdiff_t>(all.end() - start, expected.size())),
              expected);
    install_team_file_exchange(nullptr);
}

TEST_F(CommissionerTab, TheBackupShowsItsProgressAndTheReportsTellHowTheUploadEnded) {
    world().automator_steps[AUTOMATOR_BACKUP] = 1;
    ui_.dialogs.clear();
    const int32_t closed = ui_.closed;
    AUTOMATOR_RUN run = run_automator(database(), counting());
    EXPECT_NE(std::find(ui_.dialogs.begin(), ui_.dialogs.end(), "Backup|Updating backup of database files...|2"),
              ui_.dialogs.end());
    EXPECT_GT(ui_.closed, closed);
    EXPECT_NE(run.log.find("Starting backup...\nFinished backup successfully"), std::string::npos);
    world().automator_steps[AUTOMATOR_BACKUP] = 0;

    world().automator_steps[AUTOMATOR_REPORTS] = 1;
    world().automator_steps[AUTOMATOR_STATUS_REPORT] = 1;
    const struct {
        bool ok;
        const char* status;
        std::vector<std::string> told;
        bool goes_on;
    } cases[] = {
        {true, "Uploaded 3 files, out of 3.", {"Finished creation and uploading of the reports successfully"}, true},
        {true, "Lost connection", {"Finished creation and uploading of the reports with ERRORS (lost connection)"}, false},
        {true, "Upload cancelled", {"Finished creation of reports, but upload was CANCELLED by user"}, false},
        {false, "Error: Archive file not found",
         {"Finished creation and uploading of the reports with ERROR",
          "Last error during FTP upload: Error: Archive file not found"},
         false},
        {false, "", {"Finished creation and uploading of the reports with ERROR"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        AUTOMATOR_SERVICES services = counting();
        services.create_and_upload_reports = [&c](std::string& status) {
            status = c.status;
            return c.ok;
        };
        run = run_automator(database(), services);
        const std::vector<std::string> shown = lines(run.log);
        const auto at = std::find(shown.begin(), shown.end(), "Starting creation and uploading of the reports...");
        ASSERT_NE(at, shown.end());
        ASSERT_GE(shown.end() - at, static_cast<std::ptrdiff_t>(c.told.size() + 1));
        EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + static_cast<std::ptrdiff_t>(c.told.size())), c.told);
        // The status report needs a run that went well.
        EXPECT_EQ(run.log.find("Starting to upload the online league status report...") != std::string::npos, c.goes_on);
    }
    world().automator_steps[AUTOMATOR_REPORTS] = 0;
    world().automator_steps[AUTOMATOR_STATUS_REPORT] = 0;
}

TEST_F(CommissionerTab, ThePanelStoresItsSettingsAndRuns) {
    open_home(MANAGER_TAB_COMMISSIONER);
    MANAGER_HOME_PAGE* page = home();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->dfa_days_field, nullptr);
    // A check box writes its step at once.
    WM_CHECK_BOX* dfa = page->automator_boxes[AUTOMATOR_DFA_RELEASE];
    ASSERT_NE(dfa, nullptr);
    click(*dfa->tick_button);
    EXPECT_EQ(world().automator_steps[AUTOMATOR_DFA_RELEASE], 1);
    // Day counts: a negative number is stored as 0, a text that is no number too, a number with more after it
    // counts by its digits; the field then shows the stored count.
    const struct {
        const char* typed;
        int32_t stored;
        const char* shown;
    } counts[] = {{"-4", 0, "0"}, {"abc", 0, "0"}, {"12x", 12, "12"}, {"7", 7, "7"}};
    for (const auto& each : counts) {
        SCOPED_TRACE(each.typed);
        world().automator_dfa_days = 3;
        page->dfa_days_field->set_text(each.typed);
        page->handle_page(page->dfa_days_field, 258, 258);
        EXPECT_EQ(world().automator_dfa_days, each.stored);
        EXPECT_STREQ(page->dfa_days_field->get_text(), each.shown);
    }
    // "Execute!" stores the typed counts as they are: a text that is no number is 0, the auto-play check
    // then stops the run.
    page->sim_days_field->set_text("none");
    world().automator_steps[AUTOMATOR_AUTO_PLAY] = 1;
    page->handle_page(page->sim_days_field, 262, 262);
    EXPECT_EQ(world().automator_sim_days, 0);
    EXPECT_STREQ(page->sim_days_field->get_text(), "0");
    EXPECT_EQ(page->automator_log, "Please enter the number of days for \"Auto-play\" first.\n");

    // "Execute!" with DFA and one day of auto-play: the world is one day on and the file holds the log.
    page->dfa_days_field->set_text("1");
    page->sim_days_field->set_text("1");
    world().automator_steps[AUTOMATOR_AUTO_PLAY] = 1;
    const CALENDAR_DATE before = world().current_date;
    WM_BUTTON* execute = nullptr;
    for (const WM_GRID_ROW* row : page->commish_grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* b = dynamic_cast<WM_BUTTON*>(cell); b != nullptr && std::string(b->get_text()) == "Execute!")
                execute = b;
    ASSERT_NE(execute, nullptr);
    click(*execute);
    CALENDAR_DATE next = before;
    next.add_days(1);
    EXPECT_TRUE(world().current_date.is_same_day(next));
    const std::string log = page->automator_log;
    EXPECT_NE(log.find("Finished simulate_days successfully"), std::string::npos);
    EXPECT_EQ(page->automator_log_box->get_text(), log);
    // The closing lines are the file's alone.
    EXPECT_EQ(log.find("(End of file)"), std::string::npos);
    EXPECT_NE(read_status().find("Finished simulate_days successfully"), std::string::npos);
    EXPECT_NE(read_status().find("(End of file)"), std::string::npos);
}

// The demotion targets: the lower level number first, then the stronger league, then the higher team id.
TEST_F(CommissionerTab, DfaDemotionTargetsGoByLevelLeagueStrengthAndId) {
    TEAM* own = affiliate();
    ASSERT_NE(own, nullptr);
    // A second affiliate of the same level: another organisation's farm club lent to this one.
    TEAM* lent = nullptr;
    for (int32_t i = 0; i < database().teams.get_count() && lent == nullptr; ++i) {
        TEAM* each = database().teams.get_as<TEAM>(i);
        if (each != nullptr && each != own && each->parent_team_id != 0 && each->level == own->level) lent = each;
    }
    ASSERT_NE(lent, nullptr);
    int32_t* free_slot = nullptr;
    for (int32_t& slot : team()->affiliates)
        if (slot == 0 && free_slot == nullptr) free_slot = &slot;
    ASSERT_NE(free_slot, nullptr);
    *free_slot = lent->team_id;
    LEAGUE* farm_league = database().get_league(own->league_id);
    LEAGUE* top = database().get_league(team()->league_id);
    ASSERT_NE(farm_league, nullptr);
    ASSERT_NE(top, nullptr);
    farm_league->ml_equivalencies_avg = 0.9;
    farm_league->ml_equivalencies_bb = 0.9;
    farm_league->ml_equivalencies_hr = 0.9;
    top->ml_equivalencies_avg = 1.0;
    top->ml_equivalencies_bb = 1.0;
    top->ml_equivalencies_hr = 1.0;
    const int32_t lent_league = lent->league_id;
    const int32_t lent_level = lent->level;
    TEAM* higher_id = own->team_id > lent->team_id ? own : lent;
    TEAM* lower_id = higher_id == own ? lent : own;
    // Each case: the lent club's league and level, the order expected.
    struct CASE {
        const char* name;
        int32_t league_id;
        int32_t level;
        std::vector<TEAM*> order;
    };
    const CASE cases[] = {
        {"same league: the higher id first", own->league_id, own->level, {higher_id, lower_id}},
        {"the stronger league first", top->league_id, own->level, {lent, own}},
        {"the lower level first", top->league_id, own->level + 1, {own, lent}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        lent->league_id = c.league_id;
        lent->level = c.level;
        EXPECT_EQ(dfa_demotion_targets(database(), *team()), c.order);
    }
    lent->league_id = lent_league;
    lent->level = lent_level;
    *free_slot = 0;
}

// "Send sim result e-mails to GMs" asks for the period's start in "Send e-mails to GMs", starting at the
// world's last e-mail date; "OK" makes and sends the e-mails, says how many went and moves that date to
// today; "Cancel" just closes.
TEST_F(CommissionerTab, TheResultEmailsAskForTheirStartDate) {
    test_support::install_shipped_report_templates(database());
    world().secondary_date = world().current_date;
    world().secondary_date.add_days(-12);
    const CALENDAR_DATE last = world().secondary_date;
    open_home(MANAGER_TAB_COMMISSIONER);
    ASSERT_NE(home(), nullptr);
    ASSERT_NE(home()->commish_links, nullptr);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        WM_BUTTON* link = button(home()->commish_links->get_parent(), "Send sim result e-mails to GMs");
        ASSERT_NE(link, nullptr);
        click(*link);
        auto* dialog = dynamic_cast<SELECT_DATE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->chosen.is_same_day(last));
        WM_BUTTON* answer = dialog->button_of_kind(ok ? BUTTON_POSITIVE : BUTTON_CANCEL);
        ASSERT_NE(answer, nullptr);
        click(*answer);
        wm_run_frame();
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        if (ok) {
            ASSERT_NE(box, nullptr);
            const std::string text = box->get_text_box()->get_text();
            EXPECT_EQ(text.rfind("Sent sim emails to GMs. Successfully sent: ", 0), 0u) << text;
            EXPECT_NE(text.find("Sending failed: 0. No error messages."), std::string::npos) << text;
            EXPECT_TRUE(world().secondary_date.is_same_day(world().current_date));
        } else {
            EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
            EXPECT_TRUE(world().secondary_date.is_same_day(last));
        }
        wm_close_all_dialogs();
        wm_run_frame();
    }
}

TEST_F(CommissionerTab, DfaReportAndExportsCheck) {
    TEAM* farm = affiliate();
    ASSERT_NE(farm, nullptr);
    PLAYER* player = designate(*farm, 2, false);
    ASSERT_NE(player, nullptr);
    open_home(MANAGER_TAB_COMMISSIONER);
    home()->commish_view = 1;
    home()->request_refresh();
    wm_run_frame();
    ASSERT_NE(home()->commish_grid, nullptr);
    // The affiliate's player stands under the parent club.
    bool found = false;
    for (const WM_GRID_ROW* row : home()->commish_grid->rows) {
        std::vector<std::string> texts;
        for (const WM_SCREEN_OBJECT* cell : row->cells) {
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) texts.emplace_back(b->get_text());
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) texts.emplace_back(l->get_text());
        }
        if (texts.empty() || texts[0] != player->get_full_name(false).c_str()) continue;
        found = true;
        // The name opens the player's page; its right click his action menu.
        const auto* name = dynamic_cast<const WM_BUTTON*>(row->cells[0]);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->user_data, GLOBAL_OPEN_PLAYER);
        EXPECT_EQ(name->right_click_user_data, GLOBAL_PLAYER_ACTIONS);
        EXPECT_EQ(name->right_click_value, player->id);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[1].rfind(team()->name.c_str(), 0), 0u);
        EXPECT_EQ(texts[2], "2 day(s)");
        EXPECT_EQ(texts[3], "Release");
    }
    EXPECT_TRUE(found);

    // The exports: never sent shows "None" and "No"; sent today "Yes".
    team()->last_exchange_date = world().current_date;
    home()->commish_view = 3;
    home()->request_refresh();
    wm_run_frame();
    std::vector<std::string> texts;
    for (const WM_GRID_ROW* row : home()->commish_grid->rows)
        for (const WM_SCREEN_OBJECT* cell : row->cells)
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) texts.emplace_back(l->get_text());
    EXPECT_TRUE(any_text(texts, "None"));
    EXPECT_TRUE(any_text(texts, "No"));
    EXPECT_TRUE(any_text(texts, "Yes"));
}

}  // namespace
}  // namespace manager_home_test
