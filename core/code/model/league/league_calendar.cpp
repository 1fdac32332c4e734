// A league's calendar: its default key dates, the regular season's events, the start date on the preferred
// weekday, and the off-season's events with next season's start and All-Star dates.
#include <string>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/league/league_season_services.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/date_values.h"
#include "mytools/log_file.h"

namespace {

// Weekdays run from 1 to 7 with Monday as 2, so Sunday is 1 and the preferred start day 3 set
// below is a Tuesday.
constexpr int32_t MONDAY = 2;
constexpr int32_t SPRING_TRAINING_DAYS = 30;
// Counted back from opening day. It has to stay larger than SPRING_TRAINING_DAYS, because
// create_offseason_events goes back 60 days for the preseason and then forward 30 for spring
// training.
constexpr int32_t PRESEASON_DAYS = 60;

std::string year_text(int32_t year) { return std::to_string(year); }

std::string date_text(const CALENDAR_DATE& date) { return date_to_string(date, 2).c_str(); }

// The date in another year, day and month kept; 29 February in a year
// without it becomes 28 February (an unset date would leave the events made
// from it undated, and the league would never reach them).
void move_to_year(CALENDAR_DATE& date, int32_t year) {
    // An unset date stays unset, so callers may pass one without checking it first.
    if (!date.is_set()) return;
    // The day is lowered before the year changes, so the date is valid at each step: 29 February
    // 2028 moved to 2029 is first 28 February 2028. It stays on the 28th in later leap years.
    if (date.month == 2 && date.day == 29 && get_days_in_month(year, 2) < 29) date.day = 28;
    date.set_year(year);
}

void add_event(WORLD& world, const LEAGUE& league, const CALENDAR_DATE& date, int32_t type,
               const std::string& name) {
    world.add_league_event(date, type, league.league_id, name.c_str());
}

}  // namespace

void LEAGUE::set_season_dates(int16_t year) {
    // A negative year counts as 0. set_date takes month, year, day in that order, so (7, y, 31) is
    // 31 July.
    const int32_t y = year < 0 ? 0 : year;
    roster_expand_date.set_date(9, y, 1);
    if (historical_league != 0) {
        draft_date.set_date(11, y, 1);
    } else {
        draft_date.set_date(6, y, 15);
    }
    trade_deadline_date.set_date(7, y, 31);
    start_date.set_date(4, y, 1);
    preferred_start_date.set_date(4, y, 1);
    rule_5_draft_date.set_date(12, y, 1);
    allstar_date.set_date(7, y, 1);
    // The general dates above are written first and partly overwritten here by level. Levels
    // outside 2 to 6 keep the April start and whatever schedule rules they already had.
    if (league_level == 5 || league_level == 6) {
        start_date.set_date(6, y, 20);
        preferred_start_date = start_date;
        rules_schedule_auto_adjust_dates = 1;
        rules_schedule_preferred_start_day = 3;
        rules_schedule_force_start_day = 1;
        allstar_date.set_date(8, y, 10);
    } else if (league_level >= 2 && league_level <= 4) {
        start_date.set_date(4, y, 8);
        preferred_start_date = start_date;
        rules_schedule_auto_adjust_dates = 1;
        // With the force flag set, apply_start_date moves the start forward to the next Tuesday.
        // If 8 April is a Friday (6), it steps over 7, 1 and 2 and stops on Tuesday, 12 April.
        rules_schedule_preferred_start_day = 3;
        rules_schedule_force_start_day = 1;
        allstar_date.set_date(7, y, 7);
    }
    draft.league_id = league_id;
    amateur_draft.league_id = league_id;
}

void LEAGUE::create_season_events(bool keep_draft_year) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    const std::string head = "League = " + std::string(name.c_str());
    // Old events of these types go first, so building the season again does not double them.
    // Spring training is missing from the list because it is replaced further down, under its own
    // rule.
    for (int32_t type :
         {EVENT_OPENING_DAY, EVENT_PLAYOFFS_BEGIN, EVENT_PLAYER_OF_THE_WEEK, EVENT_PITCHER_OF_THE_MONTH,
          EVENT_BATTER_OF_THE_MONTH, EVENT_ROOKIE_OF_THE_MONTH, EVENT_REGULAR_SEASON_ENDS, EVENT_ROSTER_EXPANSION,
          EVENT_TRADING_DEADLINE, EVENT_FIRST_YEAR_DRAFT, EVENT_DRAFT_POOL_PUBLISHED, EVENT_DRAFT_PICK_SIGNING_DEADLINE}) {
        world->delete_league_events(league_id, type);
    }
    add_to_log_file("create_season_events", (head + " - deleted season events").c_str(), false);

    const CALENDAR_DATE now = world->current_date;
    const std::string year = year_text(season_year);
    CALENDAR_DATE day = start_date;
    if (rules_spring_training != 0) {
        LEAGUE_EVENT* spring = world->find_league_event(league_id, EVENT_SPRING_TRAINING);
        // The old event is flagged even when the new day has already passed. In that case no
        // spring training event is left for the league.
        if (spring != nullptr) spring->deleted = 1;
        day.subtract_days(SPRING_TRAINING_DAYS);
        if (day.is_later_than(now))
            add_event(*world, *this, day, EVENT_SPRING_TRAINING, year + " Spring Training Begins");
        // Undoes the subtraction above, since day must be the opening day again for the next event
        // and for the award walk: 1 April goes back to 2 March and returns to 1 April.
        day.add_days(SPRING_TRAINING_DAYS);
    }
    add_event(*world, *this, day, EVENT_OPENING_DAY, year + " OPENING DAY");

    const CALENDAR_DATE last_day = get_last_regular_season_date();
    if (stats_detail >= 1) {
        int32_t days_since_week = 0;
        int32_t days_since_month = 0;
        while (day.is_earlier_than(last_day)) {
            // The day advances before the tests, so opening day itself gets no award while the
            // last day of the season still can.
            day.add_days(1);
            ++days_since_week;
            ++days_since_month;
            // A week needs at least 5 days of play. After a Thursday opening, the first Monday is
            // only 4 days in and is passed over; the counter runs on, and the first award falls on
            // day 11. From then on it comes weekly.
            if (day.get_day_of_week() == MONDAY && days_since_week >= 5) {
                add_event(*world, *this, day, EVENT_PLAYER_OF_THE_WEEK,
                          "Player of the Week Award Announcement, Week no. " +
                              std::to_string(get_week_of_year(day)));
                days_since_week = 0;
            }
            // A month needs at least 16 days since opening day or the last monthly award. A start
            // on 20 June skips 1 July (11 days) and first announces on 1 August. The 1st fits
            // name_award, which scores the calendar month before the world's date.
            if (day.day == 1 && days_since_month >= 16) {
                add_event(*world, *this, day, EVENT_BATTER_OF_THE_MONTH,
                          "Batter of the Month Award Announcement");
                add_event(*world, *this, day, EVENT_PITCHER_OF_THE_MONTH,
                          "Pitcher of the Month Award Announcement");
                if (parent_league_id == 0) {
                    add_event(*world, *this, day, EVENT_ROOKIE_OF_THE_MONTH,
                              "Rookie of the Month Award Announcement");
                }
                days_since_month = 0;
            }
            // Ends the walk if the day has lost its date, so that the loop does not hang on how an
            // unset date compares with last_day.
            if (!day.is_set()) break;
        }
    }

    if (parent_league_id == 0) {
        const std::string abbreviation = abbr.c_str();
        if (rules_expanded_roster_limit > 0) {
            add_event(*world, *this, roster_expand_date, EVENT_ROSTER_EXPANSION,
                      abbreviation + " Roster Expansion");
        }
        if (rules_amateur_draft != 0) {
            // Unless the caller keeps the year, a draft date outside this year and the next is
            // brought to the current year; the following step then moves it on if that day has
            // passed. On 10 September 2030, a draft of 15 June 2027 becomes 2030 and then 2031.
            if (!keep_draft_year && draft_date.year != now.year && draft_date.year != now.year + 1) {
                move_to_year(draft_date, now.year);
            }
            if (draft_date.is_earlier_than(now)) move_to_year(draft_date, draft_date.year + 1);
            add_event(*world, *this, draft_date, EVENT_FIRST_YEAR_DRAFT,
                      abbreviation + " First-Year Player Draft");
            CALENDAR_DATE pool_day = draft_date;
            pool_day.subtract_days(draft_pool_reveal_days);
            // When the reveal day has already gone by, the pool is collected at once. If it is
            // still empty, publication is set for tomorrow; with players in it, the event keeps
            // its past date.
            if (pool_day.is_earlier_than(now)) {
                league_season_services().collect_draft_pool(*this, amateur_draft);
                if (amateur_draft.pool.get_count() == 0) {
                    pool_day = now;
                    pool_day.add_days(1);
                }
            }
            add_event(*world, *this, pool_day, EVENT_DRAFT_POOL_PUBLISHED,
                      abbreviation + " First-Year Player Draft Pool Is Published");
        }
        if (rules_trading != 0)
            add_event(*world, *this, trade_deadline_date, EVENT_TRADING_DEADLINE, "Trading Deadline");
    }
    add_event(*world, *this, last_day, EVENT_REGULAR_SEASON_ENDS, year + " Regular Season Ends");
    if (allstar_game != 0) make_allstar_game_events();
    if (playoffs_disabled == 0) {
        CALENDAR_DATE playoffs = last_day;
        // One free day lies between the season and the playoffs: a season ending on 29 September
        // leads to playoffs from 1 October.
        playoffs.add_days(2);
        add_event(*world, *this, playoffs, EVENT_PLAYOFFS_BEGIN, year + " PLAYOFFS BEGIN");
    }
    add_to_log_file("create_season_events",
                    (head + " - created season events, start_date=" + date_text(start_date) +
                     ", end_date=" + date_text(last_day))
                        .c_str(),
                    false);
}

void LEAGUE::apply_start_date() {
    const std::string head = "League = " + std::string(name.c_str());
    if (!preferred_start_date.is_set()) {
        // No day to start on: the season keeps its start.
        add_to_log_file("apply_start_date", (head + " - preferred start date unset, start date kept").c_str(),
                        false);
    } else {
        // The preferred date itself is never shifted to the weekday, so next year's start is
        // worked out from the same day of the month and does not drift.
        start_date = preferred_start_date;
        if (rules_schedule_force_start_day != 0) {
            // The range check keeps the loop below finite: a value outside 1 to 7 would match no
            // weekday. A valid one is reached within six steps, always forward.
            if (rules_schedule_preferred_start_day < 1 || rules_schedule_preferred_start_day > 7) {
                add_to_log_file(
                    "apply_start_date",
                    (head + " - preferred start weekday " +
                     std::to_string(rules_schedule_preferred_start_day) + " is no weekday, not forced")
                        .c_str(),
                    false);
            } else {
                while (start_date.get_day_of_week() != rules_schedule_preferred_start_day)
                    start_date.add_days(1);
            }
        }
    }
    // The start date is already changed at this point. The spring training event follows it only
    // in the preseason (state 0) and when there are no setup lookups.
    if (league_state != 0 || lookups().setup_lookups() != nullptr) return;
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    LEAGUE_EVENT* spring = world->find_league_event(league_id, EVENT_SPRING_TRAINING);
    // An event is only moved here, never introduced: a league without a spring training event
    // stays without one.
    if (spring == nullptr) return;
    spring->deleted = 1;
    CALENDAR_DATE day = start_date;
    day.subtract_days(SPRING_TRAINING_DAYS);
    if (day.is_later_than(world->current_date)) {
        add_event(*world, *this, day, EVENT_SPRING_TRAINING, year_text(day.year) + " Spring Training Begins");
    }
}

// Expects season_year to be still the season just ended, since next season is taken as season_year
// + 1. Without a world it returns before any date is moved.
void LEAGUE::create_offseason_events() {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    for (int32_t type :
         {EVENT_RULE_5_DRAFT, EVENT_ARBITRATION, EVENT_WINTER_MEETINGS_START, EVENT_WINTER_MEETINGS_END,
          EVENT_SPRING_TRAINING, EVENT_PRESEASON, EVENT_OFFSEASON, EVENT_FREE_AGENCY_FILING, EVENT_MANAGER_AWARD,
          EVENT_HITTER_AWARD, EVENT_PITCHER_AWARD, EVENT_ROOKIE_AWARD, EVENT_DEFENSE_AWARD,
          EVENT_ALL_STAR_GAME, EVENT_ALL_STARS_ANNOUNCED}) {
        world->delete_league_events(league_id, type);
    }
    const CALENDAR_DATE now = world->current_date;
    const bool top_level = parent_league_id == 0;
    // One day variable walks through the whole off-season. For a top-level league finishing on 31
    // October: off-season 1 November, awards on the 11th to 15th, arbitration on the 22nd, free
    // agency on the 25th, winter meetings 15 to 19 December.
    CALENDAR_DATE day = now;
    day.add_days(1);
    add_event(*world, *this, day, EVENT_OFFSEASON,
              playoffs_disabled != 0 ? "Offseason starts" : "Playoffs are over, the Offseason starts");
    day.add_days(10);
    add_event(*world, *this, day, EVENT_DEFENSE_AWARD,
              std::string(defense_award_name.c_str()) + " announced");
    if (top_level) {
        day.add_days(1);
        add_event(*world, *this, day, EVENT_ROOKIE_AWARD,
                  std::string(rookie_award_name.c_str()) + " announced");
    }
    // Leagues with a parent skip the rookie and manager awards along with their days, so their
    // pitcher award comes the day after the defense award.
    day.add_days(1);
    if (top_level) {
        add_event(*world, *this, day, EVENT_MANAGER_AWARD, "Manager of the Year Award announced");
        day.add_days(1);
    }
    add_event(*world, *this, day, EVENT_PITCHER_AWARD,
              std::string(pitcher_award_name.c_str()) + " announced");
    day.add_days(1);
    add_event(*world, *this, day, EVENT_HITTER_AWARD, std::string(hitter_award_name.c_str()) + " announced");
    day.add_days(7);
    if (top_level) {
        const bool free_agency = rules_financials != 0 && rules_fa_minimum_years > 0;
        if (free_agency) {
            // Arbitration hearings depend on free agency being on as well; without hearings their
            // three days drop out and filing moves up.
            if (rules_salary_arbitration_minimum_years > 0) {
                add_event(*world, *this, day, EVENT_ARBITRATION, "Salary Arbitration Hearings");
                day.add_days(3);
            }
            add_event(*world, *this, day, EVENT_FREE_AGENCY_FILING, "Eligible Players file for free agency");
            day.add_days(20);
            add_event(*world, *this, day, EVENT_WINTER_MEETINGS_START, "Winter Meetings start");
            day.add_days(4);
            add_event(*world, *this, day, EVENT_WINTER_MEETINGS_END, "Winter Meetings end");
            day.add_days(2);
        }
        if (rules_rule_5 != 0) {
            // Two steps, because the date may be several years old: first to the current year,
            // then one year further if that day has passed too. On 5 December 2030, a date of 1
            // December 2028 ends up in 2031.
            if (rule_5_draft_date.is_earlier_than(now)) move_to_year(rule_5_draft_date, now.year);
            if (rule_5_draft_date.is_earlier_than(now))
                move_to_year(rule_5_draft_date, rule_5_draft_date.year + 1);
            add_event(*world, *this, rule_5_draft_date, EVENT_RULE_5_DRAFT, "Rule 5 Draft");
            // Moved on only after the event is made, so the field then holds the day for the
            // following off-season.
            move_to_year(rule_5_draft_date, rule_5_draft_date.year + 1);
        }
    }

    // Next season's start, and the All-Star date moved by as many days as the
    // start moved within the year.
    const CALENDAR_DATE old_start = start_date;
    // old_start had to be copied first, because apply_start_date overwrites start_date. Using
    // season_year rather than today's year gives the same result on either side of New Year.
    move_to_year(preferred_start_date, season_year + 1);
    apply_start_date();
    const CALENDAR_DATE new_start = start_date;
    if (allstar_game != 0 && allstar_date.is_set() && old_start.is_set() && new_start.is_set()) {
        const CALENDAR_DATE old_allstar = allstar_date;
        CALENDAR_DATE same_day_old_year = new_start;
        // Both starts are put in the same year so that the difference holds only the shift within
        // the calendar. A start going from 3 to 5 April moves an All-Star date of 10 July to 12
        // July.
        move_to_year(same_day_old_year, old_start.year);
        CALENDAR_DATE from = old_start;
        // Times of day are cleared so that only whole days count in the difference.
        from.hour = from.minute = from.second = 0;
        same_day_old_year.hour = same_day_old_year.minute = same_day_old_year.second = 0;
        const int32_t shift = CALENDAR_DATE::get_days_difference(same_day_old_year, from);
        if (shift > 0) allstar_date.add_days(shift);
        if (shift < 0) allstar_date.subtract_days(-shift);
        add_to_log_file(
            "create_offseason_events",
            ("Next year start_date = " + date_text(new_start) + ", old start_date = " + date_text(old_start) +
             ". ASG date moved from " + date_text(old_allstar) + " to " + date_text(allstar_date))
                .c_str(),
            false);
    }
    const std::string next_year = year_text(season_year + 1);
    day = new_start;
    // For a start on 1 April 2030 the preseason begins on 31 January, and adding 30 days gives
    // spring training on 2 March.
    day.subtract_days(PRESEASON_DAYS);
    add_event(*world, *this, day, EVENT_PRESEASON, next_year + " Preseason begins");
    if (rules_spring_training != 0) {
        day.add_days(SPRING_TRAINING_DAYS);
        add_event(*world, *this, day, EVENT_SPRING_TRAINING, next_year + " Spring Training begins");
    }
    // create_season_events later deletes the opening day event and makes it again from the start
    // date valid by then.
    add_event(*world, *this, new_start, EVENT_OPENING_DAY, next_year + " Regular Season begins");
}
