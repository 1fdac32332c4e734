// The day driver: the steps of one simulated day in their fixed order, the day's games with the status
// line, and the checks that stop the day for a human's action.
#include "simulation/day/world_day.h"

#include <cinttypes>
#include <cstdio>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/number_texts.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "simulation/day/day_services.h"
#include "simulation/day/game_runner.h"
#include "simulation/presentation/game_log_store.h"
#include "zirk/game_random.h"
#include "zirk/heap_pages.h"
#include "zirk/platform_clock.h"
#include "mytools/day_phase_clock.h"

namespace {

// Passed to date_to_string by both the status line and the profile line, so the two show the date
// in the same form.
constexpr int32_t DATE_STYLE_NUMBERED = 2;
// Compared with a whole number: a draw of 9830 gives 29.99, cut to 29, and starts a storyline;
// 9831 gives 30.002, cut to 30, and does not.
constexpr int32_t STORYLINE_LEAGUE_START_PERCENT = 30;
constexpr int32_t STORYLINE_RANDOM_START = 0;
// The automatic saves (WORLD::auto_save).
constexpr uint8_t AUTO_SAVE_YEARLY = 1;
constexpr uint8_t AUTO_SAVE_MONTHLY = 2;
constexpr uint8_t AUTO_SAVE_WEEKLY = 3;
constexpr uint8_t AUTO_SAVE_DAILY = 4;
// Compared with CALENDAR_DATE::get_day_of_week of the new date, so it must follow that method's
// numbering, as must the weekday of the averages.
constexpr int32_t WEEKLY_SAVE_WEEKDAY = 2;
constexpr int32_t AVERAGES_WEEKDAY = 3;

// Compares the three date parts directly, so no CALENDAR_DATE has to be built for each game of the
// schedule.
bool is_on(const SCHEDULED_GAME& game, const CALENDAR_DATE& date) {
    return game.day == date.day && game.month == date.month && game.year == date.year;
}

// The name and nickname of a team ("Name Nickname").
std::string full_name(const TEAM& team) { return DATABASE::get_team_full_name(&team).c_str(); }

}  // namespace

// Runs the day with the program's shared services; the other constructor lets a caller pass its
// own.
WORLD_DAY::WORLD_DAY(DATABASE& database) : WORLD_DAY(database, day_services()) {}

// Keeps references to the database and the services, so both must outlive this object. The world
// pointer is read once here and may be null, which simulate_day tests before any step uses it.
WORLD_DAY::WORLD_DAY(DATABASE& database, DAY_SERVICES& services)
    : database_(database), world_(database.world), services_(services) {}

// Takes null so that callers can pass the result of a list or id lookup without testing it first.
bool WORLD_DAY::is_active_league(const LEAGUE* league) const {
    return league != nullptr && league->deleted == 0;
}

// Without performance tests the marks stay at the zero simulate_day gave them, and no clock is
// read.
void WORLD_DAY::checkpoint(int32_t index) {
    if (performance_tests_enabled != 0) checkpoints_[index] = get_tick_count();
}

// --- The day ---------------------------------------------------------------------------------

bool WORLD_DAY::simulate_day(bool show_progress) {
    // Each false return of this method comes before the date moves, so the world stays on the same
    // day and the caller can try again.
    if (world_ == nullptr) return false;
    WORLD& world = *world_;
    // The day's records (and a day without games makes many) land in huge pages.
    advise_heap_huge_pages();
    // Zero means "not reached" to the profile loop at the end, so marks of an earlier day on the
    // same object must not survive.
    for (uint32_t& mark : checkpoints_) mark = 0;
    database_.text_logs_suspended = 0;
    database_.initial_setup = 0;
    shopped_player_id = 0;
    // The day's texts as a load leaves them: the news of a world saved and loaded reads as this one's.
    if (gs_text_engine != nullptr) gs_text_engine->restart_from_file_order(current_random_source().get_state());
    checkpoint(0);
    // The games belong to the date before the move and are played ahead of the checks, because
    // check_can_simulate refuses a day that still has unplayed games. When the checks then stop
    // the day, a second call finds the finished games marked as played and goes straight on to the
    // checks.
    const int32_t per_game = update_sim_status(show_progress);
    checkpoint(1);
    if (!check_can_simulate()) return false;
    checkpoint(2);

    if (database_.storylines_enabled != 0) {
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
            if (!is_active_league(league)) continue;
            // One number is drawn for each active league whether or not a story starts, so the
            // random sequence depends on how many active leagues there are.
            const int32_t r = zirk_rand();
            if (static_cast<int32_t>(r / 32767.0 * 100) < STORYLINE_LEAGUE_START_PERCENT)
                services_.start_storyline(database_, league, STORYLINE_RANDOM_START);
        }
        services_.proceed_ongoing_stories(database_);
    }
    checkpoint(3);
    // Still on the old date: this closes the day whose games were just played, and the date moves
    // only further down.
    process_end_of_day_events();
    checkpoint(4);
    if (database_.loaded != 0) services_.write_last_date_simulated(database_);
    checkpoint(5);
    // Tested before the date moves, so current_date.year is still the year that is ending.
    if (world.current_date.month == 12 && world.current_date.day == 31) {
        services_.update_card_pictures_for_year(world.current_date.year);
        if (world.archive_html_annually != 0) services_.make_season_almanac(world.current_date.year);
    }
    // From here on every step works on the new date. Steps that close the old day must stay above
    // this line, and steps that open the new one below it.
    world.current_date.add_days(1);
    // A simulated day ends the world's first day.
    world.first_day = 0;
    checkpoint(6);
    // A reference, not a copy: it follows world.current_date, so a step that changed the date
    // would change the tests below as well.
    const CALENDAR_DATE& today = world.current_date;
    if (world.auto_save == AUTO_SAVE_DAILY) services_.save_database(database_);
    checkpoint(7);
    // Worked out once and used twice, here for the yearly work and near the end for the yearly
    // save.
    const bool new_year = today.month == 1 && today.day == 1;
    if (new_year) {
        scouting_association_update();
        // The dump covers the year just ended: on 1 January 2031 it is asked for month 12 of 2030.
        // The monthly dump below runs on that day too, with the first argument false.
        services_.run_automatic_database_dumps(true, 12, today.year - 1);
    }
    checkpoint(8);
    if (today.day == 1) {
        const bool january = today.month == 1;
        // Names the month just ended: 1 March gives month 2 of the same year, 1 January gives
        // month 12 of the year before.
        services_.run_automatic_database_dumps(false, january ? 12 : today.month - 1,
                                               january ? today.year - 1 : today.year);
    }
    checkpoint(9);
    process_league_events();
    checkpoint(10);
    daily_team_upkeep();
    checkpoint(11);
    start_playoffs();
    checkpoint(12);
    daily_player_update();
    checkpoint(13);
    daily_coach_update();
    checkpoint(14);
    make_job_offers();
    checkpoint(15);
    daily_ai_team_management();
    // Cleared only after the computer teams have been managed, so a suppression still set at this
    // point does not reach the later steps.
    world.notices_suppressed = 0;
    const int32_t weekday = today.get_day_of_week();
    if (weekday == WEEKLY_SAVE_WEEKDAY && world.auto_save == AUTO_SAVE_WEEKLY)
        services_.save_database(database_);
    if (weekday == AVERAGES_WEEKDAY) update_league_average_ratings();
    // The monthly save follows monthly_update so that the saved world already holds the month's
    // changes.
    if (today.day == 1) {
        monthly_update();
        if (world.auto_save == AUTO_SAVE_MONTHLY) services_.save_database(database_);
        // Runs on the first day of February, April and the other even months, so the marks are
        // cleared every second month.
        if (today.month % 2 == 0) services_.clear_trade_offer_marks(database_);
    }
    if (database_.current_human_manager != nullptr)
        services_.count_down_manager_reminders(*database_.current_human_manager);
    checkpoint(16);
    daily_league_transactions();
    checkpoint(17);
    daily_league_update();
    checkpoint(18);
    empty_told_roster_move_texts();
    // The day ends with the world as a load would take it: a world saved now goes on as this one.
    database_.settle_day_end();
    checkpoint(19);
    // Placed after settle_day_end so that the yearly save holds the settled world. Its time falls
    // between marks 19 and 20, which counts in the day's total but has no stage column of its own.
    if (new_year && world.auto_save == AUTO_SAVE_YEARLY) services_.save_database(database_);
    checkpoint(20);
    services_.pump_messages();

    if (performance_tests_enabled != 0) {
        // The new date, the day's total, the milliseconds per game and the
        // stages, each followed by a tab; the stages stop at an unset mark.
        char number[24];
        // Assigning starts the line afresh, while the calls below append to it.
        profile_line_.assign(date_to_string(today, DATE_STYLE_NUMBERED).c_str());
        profile_line_ += '\t';
        // The buffer of 24 holds the longest case: 20 characters for the lowest 64-bit number, the
        // tab and the closing zero make 22.
        const auto append = [this, &number](int64_t value) {
            std::snprintf(number, sizeof number, "%" PRId64 "\t", value);
            profile_line_ += number;
        };
        append(static_cast<int64_t>(checkpoints_[20]) - checkpoints_[0]);
        append(per_game);
        // Column i is the time between marks i - 1 and i, so the first one is the games and the
        // second the checks.
        for (int32_t i = 1; i <= 19; ++i) {
            if (checkpoints_[i] == 0) break;
            append(static_cast<int64_t>(checkpoints_[i]) - checkpoints_[i - 1]);
        }
        add_to_log_file("sim-profile", profile_line_.c_str(), true);
    }
    return true;
}

// Builds the text of the progress dialog: the date alone when there is no human manager or his
// team is not found, otherwise the date with the season phase or the team's record, games behind
// and place.
std::string WORLD_DAY::make_status_line() const {
    const WORLD& world = *world_;
    std::string line = date_to_string(world.current_date, DATE_STYLE_NUMBERED).c_str();
    const HUMAN_MANAGER* manager = database_.current_human_manager;
    const TEAM* team = manager != nullptr ? database_.get_team(manager->team_id) : nullptr;
    if (team == nullptr) return line;
    // The manager's own league comes first; the team's league is used when the manager has none
    // set.
    const LEAGUE* league =
        database_.get_league(manager->league_id != 0 ? manager->league_id : team->league_id);
    // A league that cannot be found counts as in its regular season, so the line still shows the
    // team's record.
    const int32_t state = league != nullptr ? static_cast<int32_t>(league->league_state)
                                            : static_cast<int32_t>(LEAGUE_STATE_REGULAR_SEASON);
    // The test for w + l keeps a team without games from dividing by zero; 10 wins and 6 losses
    // give 0.625, and no games give 0.
    const auto record = [](int32_t w, int32_t l) {
        const double pct = w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0;
        return std::string(int_to_string(w).c_str()) + "-" + int_to_string(l).c_str() + ", " +
               double_to_string(pct, 3).c_str();
    };
    switch (state) {
        case LEAGUE_STATE_OFFSEASON:
            return line + " - Offseason";
        case LEAGUE_STATE_PRESEASON:
            return line + " - Preseason";
        case LEAGUE_STATE_PLAYOFFS:
            return line + " - Playoffs";
        // Spring results are read from the split record for spring games, not from team->w and
        // team->l, which the regular-season line uses.
        case LEAGUE_STATE_SPRING_TRAINING: {
            WON_LOST_RECORD spring;
            team->get_split_record(spring, GT_SPRING, WON_LOST_ALL, 0);
            return line + " - Spring: " + " - " + team->name.c_str() + ": " + record(spring.w, spring.l);
        }
        default:
            break;
    }
    std::string behind = "-";
    // A team level with the leader shows "-". Whole values lose their decimal, so 3.0 reads as 3,
    // while 2.5 keeps one place.
    if (team->gb != 0.0) {
        const double whole = static_cast<double>(static_cast<int64_t>(team->gb));
        behind = whole == team->gb ? int_to_string(static_cast<int32_t>(whole)).c_str()
                                   : double_to_string(team->gb, 1).c_str();
    }
    return line + " - " + team->name.c_str() + ": " + record(team->w, team->l) + ", " + behind + " GB, " +
           get_ordinal_string(team->pos).c_str();
}

// Plays the unplayed games of the current date, then updates the standings. Returns the average
// milliseconds per game, or -1 when there was none, which goes into the profile line.
int32_t WORLD_DAY::update_sim_status(bool show_progress) {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_GAMES);
    WORLD& world = *world_;
    const CALENDAR_DATE& today = world.current_date;
    // The games are counted ahead of the loop because the progress dialog needs its number of
    // steps when it opens.
    int32_t due = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->played == 0 && is_on(*game, today)) ++due;
    }
    // One step stands for ten games: 45 games give 4, and 7 games would give 0 and are raised to
    // 1.
    int32_t steps = due / 10;
    if (steps == 0 && due > 0) steps = 1;
    const uint32_t start = get_tick_count();
    if (show_progress) {
        const std::string status = make_status_line();
        ui_services().show_progress_dialog("Simulating (ESC for exit)", status.c_str(), steps, false);
    }
    int32_t counted = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->played != 0 || !is_on(*game, today)) continue;
        if (show_progress && counted % 10 == 0) ui_services().step_progress_dialog();
        // Counted before the league is looked at, so games dropped for a deleted league also enter
        // the average.
        ++counted;
        const LEAGUE* league = database_.get_league(game->league_id);
        if (league != nullptr && league->deleted != 0) {
            // Marking the game deleted matters beyond this loop: left unplayed and undeleted, it
            // would make check_can_simulate refuse the day.
            game->deleted = 1;
            continue;
        }
        // The result is not needed here: a game that could not be played stays unplayed, and
        // check_can_simulate finds it and stops the day.
        play_game_unattended(*game);
    }
    // Taken before the logs are written and the standings updated, so the average covers the games
    // alone.
    const uint32_t end = get_tick_count();
    // The day's game logs go to the day's file in one pass.
    write_kept_game_logs();
    // Errors of the games nobody watched are logged one by one as they happen
    // and shown once for the whole day.
    unattended_game_error_summary();
    if (show_progress && steps == 1) ui_services().step_progress_dialog();
    // Done once after all games, and on days without games too, so the checks and playoff steps
    // that follow see current standings.
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league != nullptr) services_.update_standings(*league);
    }
    if (show_progress) ui_services().close_progress_dialog();
    // The unsigned difference stays right if the tick counter wraps during the games. The division
    // cuts off: 95 ms for 10 games gives 9.
    return counted > 0 ? static_cast<int32_t>((end - start) / static_cast<uint32_t>(counted)) : -1;
}

// Looks at the vacation of the current manager only, but at every human-run team in the league,
// whoever manages it.
bool WORLD_DAY::league_needs_human(int32_t league_id) const {
    const HUMAN_MANAGER* manager = database_.current_human_manager;
    if (manager == nullptr || manager->on_vacation != 0) return false;
    for (int32_t i = 0; i < database_.teams.get_count(); ++i) {
        const TEAM* team = database_.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league_id && team->human_team != 0) return true;
    }
    return false;
}

// Only unplayed regular-season games dated today or later keep the season open; an older game that
// was never played does not hold it up.
bool WORLD_DAY::regular_season_complete(int32_t league_id) const {
    const CALENDAR_DATE& today = world_->current_date;
    for (int32_t i = 0; i < world_->scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world_->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->league_id != league_id || game->deleted != 0 || game->played != 0)
            continue;
        if (game->game_type != GT_REGULAR) continue;
        CALENDAR_DATE day;
        // The order of the arguments is month, year, day.
        day.set_date(game->month, game->year, game->day);
        if (day.is_same_day_or_later(today)) return false;
    }
    return true;
}

// A nonzero control entry means the area is not the manager's. vacation_control is read the same
// way, but counts only while he is on vacation. Teams with a parent give false whatever the
// settings are.
bool WORLD_DAY::manager_handles(const TEAM& team, int32_t area) const {
    if (team.human_id == 0 || team.parent_team_id != 0) return false;
    const HUMAN_MANAGER* manager = database_.get_human_manager(team.human_id);
    if (manager == nullptr) return false;
    if (manager->control[area] != 0) return false;
    return !(manager->on_vacation != 0 && manager->vacation_control[area] != 0);
}

// Three cases wait for a human: a team barred from moves while the computer does not act for
// humans, a computer-run affiliate whose parent does not leave minor-league signings to the
// computer, and a human-run team whose manager handles transactions.
bool WORLD_DAY::must_submit_protection_list(const TEAM& team) const {
    if (team.prevent_any_moves != 0 && computer_acts_for_humans == 0) return true;
    if (team.human_team == 0 && team.parent_team_id != 0) {
        const TEAM* parent = database_.get_team(team.parent_team_id);
        if (parent != nullptr && !parent->computer_handles(ROSTER_TASK_MINOR_SIGNINGS)) return true;
    }
    return team.human_team != 0 && manager_handles(team, CONTROL_TRANSACTIONS);
}

bool WORLD_DAY::protection_list_pass(LEAGUE& league) {
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    bool all_submitted = true;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        if (!must_submit_protection_list(*team)) {
            services_.make_protection_list(*team);
        } else if (team->protection_list_submitted == 0 && team->protection_list_done == 0) {
            // No early exit here: the teams after this one still need their lists made by the
            // computer in the same pass.
            all_submitted = false;
        }
    }
    return all_submitted;
}

// Returns false at the first reason to stop. It also changes the world on the way, making
// protection lists, closing their event and settling expired assignments, so it must not be called
// as a mere query.
bool WORLD_DAY::check_can_simulate() {
    // An earlier notice has to be dealt with first; otherwise the checks below could post another
    // on top of it.
    if (is_notice_pending()) return false;
    WORLD& world = *world_;
    const CALENDAR_DATE& today = world.current_date;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->played == 0 && is_on(*game, today)) return false;
    }
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr) continue;
        LEAGUE* league = database_.get_league(event->league_id);
        if (!is_active_league(league)) continue;
        const bool live = event->event_over == 0 && event->deleted == 0;
        // The start date is not tested, so the computer's lists are made at each check while the
        // event is live, and the event closes once no team's list is outstanding.
        if (event->type == EVENT_PROTECTION_LISTS && live) {
            if (protection_list_pass(*league)) event->event_over = 1;
            league->show_draft_pool = 1;
        }
        const bool today_event = event->start_date.is_same_day(today);
        if (today_event && event->needs_human_action != 0 && live && league_needs_human(league->league_id)) {
            // The pages the notice opens show the event's league.
            gs_current_league_id = league->league_id;
            std::string text =
                std::string("The following event has not been finished yet: \n") + event->name.c_str();
            const int32_t type = event->type;
            if (type == EVENT_INAUGURAL_DRAFT || type == EVENT_FIRST_YEAR_DRAFT ||
                type == EVENT_RULE_5_DRAFT || type == EVENT_EXPANSION_DRAFT) {
                text +=
                    "\nYou are now taken to the draft screen. Please use the \"Continue Draft\"-button in "
                    "order to "
                    "switch to the main draft screen where you can draft players. Good luck!";
            } else if (type == EVENT_PROTECTION_LISTS) {
                text +=
                    "\nYou are now taken to the protection list screen. Please drag&drop the players from "
                    "the "
                    "left list into the protection area on the right. This will prevent them from being "
                    "picked "
                    "in the upcoming expansion draft.";
            }
            // Only the Rule 5 draft has a page of its own; the other drafts and the protection
            // lists share the draft page.
            const int32_t page = type == EVENT_RULE_5_DRAFT ? NOTICE_PAGE_RULE_5_DRAFT : NOTICE_PAGE_DRAFT;
            if (type == EVENT_INAUGURAL_DRAFT || type == EVENT_FIRST_YEAR_DRAFT ||
                type == EVENT_RULE_5_DRAFT || type == EVENT_PROTECTION_LISTS ||
                type == EVENT_EXPANSION_DRAFT) {
                post_pending_notice(text.c_str(), page, 0);
            }
            return false;
        }
        if (today_event && event->type == EVENT_PROTECTION_LISTS) {
            gs_current_league_id = league->league_id;
            PTRARRAY teams{0, 0};
            league->get_teams(teams);
            for (int32_t t = 0; t < teams.get_count(); ++t) {
                const TEAM* team = teams.get_as<TEAM>(t);
                // Either mark is enough, the same pair protection_list_pass reads. The first team
                // with neither stops the day, so several missing lists are reported one at a time.
                if (team->protection_list_submitted != 0 || team->protection_list_done != 0) continue;
                const std::string text =
                    "The following Team has not submitted its protection list yet: \n" + full_name(*team);
                post_pending_notice(text.c_str(), NOTICE_PAGE_DRAFT, 0);
                return false;
            }
        }
        // Waits until no regular-season game is left to play, since the playoff teams may still
        // change before that. A limit of 0 or less means there is nothing to check.
        if (today_event && event->type == EVENT_PLAYOFFS_BEGIN &&
            regular_season_complete(league->league_id) && league->rules_active_roster_limit > 0) {
            PTRARRAY teams{0, 0};
            league->get_teams(teams);
            for (int32_t t = 0; t < teams.get_count(); ++t) {
                TEAM* team = teams.get_as<TEAM>(t);
                if (team->human_team == 0 || !league->is_playoff_team(team->team_id)) continue;
                // A roster exactly at the limit passes: with a limit of 26, 26 players go on and
                // 27 stop the day.
                if (team->get_active_roster_count() <= league->rules_active_roster_limit) continue;
                const std::string text =
                    "The following Team has too many players on its active roster: \n" + full_name(*team);
                post_pending_notice(text.c_str(), NOTICE_PAGE_TEAM, TEAM_PAGE_TAB_ROSTER, team->team_id);
                return false;
            }
        }
    }
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (!is_active_league(league)) continue;
        const bool in_season = league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                               league->league_state == LEAGUE_STATE_PLAYOFFS;
        if (in_season) {
            // Covers the whole league, so a computer-run team over the limit stops the day as
            // well.
            if (TEAM* team = services_.find_team_over_foreign_limit(*league)) {
                const std::string text =
                    "The " + full_name(*team) + " have too many foreigners on the active roster.";
                post_pending_notice(text.c_str(), NOTICE_PAGE_TEAM, TEAM_PAGE_TAB_ROSTER, team->team_id);
                return false;
            }
        }
        // Skipped for online leagues. Only human-run teams without a parent are looked at, and not
        // those whose manager is a commissioner.
        if (world.online_league_mode == 0 && league->league_state == LEAGUE_STATE_REGULAR_SEASON) {
            for (int32_t t = 0; t < database_.teams.get_count(); ++t) {
                const TEAM* team = database_.teams.get_as<TEAM>(t);
                if (team == nullptr || team->league_id != league->league_id || team->human_team == 0 ||
                    team->parent_team_id != 0) {
                    continue;
                }
                const HUMAN_MANAGER* manager = database_.get_human_manager(team->human_id);
                if (manager == nullptr || manager->is_commissioner()) continue;
                for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
                    const PLAYER* player = database_.get_player(team->disabled_list[slot]);
                    // An id of 0 is an empty slot, and the list is searched to its end because
                    // empty slots may lie between filled ones.
                    if (team->disabled_list[slot] == 0 || player == nullptr) continue;
                    // A player has to be activated only when both are over, his remaining time on
                    // the list and the injury itself.
                    if (player->injury_dl_left != 0 || player->injury_is_injured != 0) continue;
                    const std::string text =
                        "The " + full_name(*team) + " have a player on the DL who has to be activated.";
                    post_pending_notice(text.c_str(), NOTICE_PAGE_TEAM, TEAM_PAGE_TAB_ROSTER, team->team_id);
                    return false;
                }
            }
        }
        // A league without a period for such assignments has none that can run out, so the player
        // scan is skipped.
        if (league->rules_dfa_period_length > 0) {
            for (int32_t p = 0; p < database_.active_players.get_count(); ++p) {
                const PLAYER* player = database_.active_players.get_as<PLAYER>(p);
                if (player == nullptr || player->team_id <= 0 || player->designated_for_assignment == 0)
                    continue;
                // Only an assignment at its last day and without a claim needs a decision; a
                // claimed player is left alone here.
                if (player->days_on_dfa_left != 0 || player->claimed_team_id != 0) continue;
                // The scan runs over the players of all leagues once per league, so this test
                // gives each player to his own league's turn.
                if (player->league_id != league->league_id) continue;
                TEAM* team = database_.get_team(player->team_id);
                if (team == nullptr) continue;
                // The same two conditions as for protection lists: the team is barred from moves,
                // or its manager handles transactions himself.
                const bool human_acts = team->human_team != 0 &&
                                        ((team->prevent_any_moves != 0 && computer_acts_for_humans == 0) ||
                                         manager_handles(*team, CONTROL_TRANSACTIONS));
                if (human_acts) {
                    const std::string text =
                        "The " + full_name(*team) +
                        " have a player designated for assignment whose DFA time runs out today. He must be "
                        "assigned or released. Please go to the team transaction screen, select the DFA & "
                        "Waivers "
                        "area and handle the situation.";
                    post_pending_notice(text.c_str(), NOTICE_PAGE_TEAM, TEAM_PAGE_TAB_DFA, team->team_id);
                    return false;
                }
                // Without a human to decide, the services settle the team's case at once and the
                // scan goes on, so the day is not stopped.
                services_.resolve_expired_dfa(*team);
            }
        }
    }
    return true;
}

// Tests the database before building WORLD_DAY, whose constructor takes a reference and reads the
// world from it. The object lives for one day, so its marks and profile line start fresh on each
// call.
bool simulate_day(bool show_progress) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    WORLD_DAY day(*gs_game_database);
    return day.simulate_day(show_progress);
}
