// Schedule files: the reader, the team numbering, the importer with its checks and the writer.
#include "model/world/schedule_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/text_file.h"

namespace {

// Moves a league's schedule between the loaded world and an XML text. On the way in, the parser
// collects the tags into plain values, check() compares them with the league, and only then are
// the old games deleted and apply() sets the dates and creates the new games. On the way out,
// export_schedule writes the league's games as day numbers counted from the start date. Both
// directions name clubs by their place in schedule_team_numbering, so a file fits a league only
// while that order gives the same clubs the same numbers.
constexpr const char* IMPORT_LOG = "Import_schedule";
constexpr int32_t LARGEST_FILE_NUMBER = std::numeric_limits<int16_t>::max();

// Tag and attribute names match in either case, so "schedule" opens a file as well as "SCHEDULE".
bool same_name(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// A number read like the C library's atol (leading blanks, a sign, the
// digits; 0 without digits), held within 32 bits.
int32_t read_number(const char* text) {
    errno = 0;
    const long long value = std::strtoll(text != nullptr ? text : "", nullptr, 10);
    // A number too long for 32 bits ends at the limit instead of wrapping round: 99999999999
    // becomes 2147483647, which the range checks can still refuse.
    return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

std::string date_text(const CALENDAR_DATE& date) { return date_to_string(date, 2).c_str(); }

void log_import(const std::string& text) { add_to_log_file(IMPORT_LOG, text.c_str(), false); }

// The first Monday on or after the day, plus one day: the Tuesday of an
// All-Star break.
CALENDAR_DATE default_allstar_date(const CALENDAR_DATE& start, int32_t highest_day) {
    // With a highest day of 180 this adds 89 days and lands on day 90 of the season. If that is a
    // Thursday, four steps lead to Monday and the last one to Tuesday.
    CALENDAR_DATE date = start;
    date.add_days(highest_day / 2 - 1);
    // The count bounds the walk to one week, and an unset date ends it at once.
    for (int32_t i = 0; i < 7 && date.is_set() && date.get_day_of_week() != 2; ++i) date.add_days(1);
    date.add_days(1);
    return date;
}

int16_t ascending(int32_t a, int32_t b) { return a == b ? 0 : (a < b ? -1 : 1); }

int16_t by_keys(const SCHEDULE_ROW* a, const SCHEDULE_ROW* b) {
    // The second key matters only within one first key; in the team numbering these are the
    // sub-league and the division.
    const int16_t c = ascending(a->first_key, b->first_key);
    return c != 0 ? c : ascending(a->second_key, b->second_key);
}

// The club's name in lower case into the text ("" for an unknown club).
void lower_case_name(int32_t team_id, std::string& text) {
    const TEAM* team = lookups().team(team_id);
    text.assign(team != nullptr ? team->name.c_str() : "");
    for (char& c : text) {
        // Only A to Z change, whatever the locale; other bytes keep their value and sort by it.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

}  // namespace

int16_t compare_schedule_rows(const SCHEDULE_ROW* a, const SCHEDULE_ROW* b) {
    // Rows are equal here only when both keys and the team id agree.
    const int16_t c = by_keys(a, b);
    return c != 0 ? c : ascending(a->team_id, b->team_id);
}

int16_t compare_schedule_rows_by_team_name(const SCHEDULE_ROW* a, const SCHEDULE_ROW* b) {
    const int16_t c = by_keys(a, b);
    if (c != 0) return c;
    // Kept between calls so that a long sort reuses their storage. The two are shared by all
    // callers, so only one thread at a time may compare.
    static std::string name_a;
    static std::string name_b;
    lower_case_name(a->team_id, name_a);
    lower_case_name(b->team_id, name_b);
    // strcmp may return any positive or negative number; ascending() brings it down to -1, 0 or 1
    // so that nothing is lost in 16 bits.
    return ascending(std::strcmp(name_a.c_str(), name_b.c_str()), 0);
}

// --- Reading ----------------------------------------------------------------------------

void SCHEDULE_PARSER::start_tag(const char* name, const char** attributes) {
    if (name == nullptr) return;
    if (same_name(name, "SCHEDULE")) {
        // The attributes come as name and value in turn, ended by a null; the test on i + 1 keeps
        // a name without a value from being read.
        for (int32_t i = 0; attributes != nullptr && attributes[i] != nullptr && attributes[i + 1] != nullptr;
             i += 2) {
            const char* key = attributes[i];
            const char* value = attributes[i + 1];
            if (same_name(key, "type")) {
                values_.type.assign(value);
            } else if (same_name(key, "inter_league")) {
                // Only the text "1" switches this on; "true" or "yes" counts as off.
                values_.inter_league = same_name(value, "1");
            } else if (same_name(key, "balanced_games")) {
                values_.balanced = same_name(value, "1");
            } else if (same_name(key, "games_per_team")) {
                values_.games_per_team = read_number(value);
            } else if (same_name(key, "start_day_of_week") || same_name(key, "start_on_weekday")) {
                const int32_t weekday = read_number(value);
                // A weekday out of range becomes 0, which apply() takes as none given, so it does
                // not refuse the file.
                values_.start_day_of_week = weekday >= 1 && weekday <= 7 ? weekday : 0;
            } else if (same_name(key, "allstar_game_day")) {
                values_.allstar_game_day = read_number(value);
            } else if (same_name(key, "start_day")) {
                values_.start_day = read_number(value);
            } else if (same_name(key, "start_month")) {
                values_.start_month = read_number(value);
            }
        }
        return;
    }
    if (!same_name(name, "GAME")) return;
    SCHEDULE_FILE_GAME game;
    for (int32_t i = 0; attributes != nullptr && attributes[i] != nullptr && attributes[i + 1] != nullptr;
         i += 2) {
        const char* key = attributes[i];
        // Converted before the name is known, which does no harm: text without digits gives 0, and
        // an unknown attribute is then ignored.
        const int32_t value = read_number(attributes[i + 1]);
        if (same_name(key, "day")) {
            game.day = value;
        } else if (same_name(key, "time")) {
            game.time = value;
        } else if (same_name(key, "home")) {
            game.home = value;
            // Home and away both feed this maximum, which lets check() refuse a file made for a
            // larger league before it looks at single games.
            values_.highest_team_number = std::max(values_.highest_team_number, value);
        } else if (same_name(key, "away")) {
            game.away = value;
            values_.highest_team_number = std::max(values_.highest_team_number, value);
        } else if (same_name(key, "type")) {
            game.type = value;
        }
    }
    // Taken even when attributes are absent or out of range; judging the values is left to
    // check().
    values_.games.push_back(game);
    // The last day of the file, from which a default All-Star date is worked out when the file
    // names none.
    values_.highest_day = std::max(values_.highest_day, game.day);
}

void SCHEDULE_PARSER::end_tag(const char* name) {
    // The end tag is the proof that the file was read whole. A file cut short never gets here, and
    // after an error the flag stays off.
    if (name != nullptr && same_name(name, "SCHEDULE") && !failed_) finished_ = true;
}

void SCHEDULE_PARSER::report_error(const char* message, const char* context, int32_t line) {
    // Set for good: a later end tag can no longer mark the file as finished.
    failed_ = true;
    finished_ = false;
    error_message_ = message != nullptr ? message : "";
    error_line_ = line;
    xml_error_report(message, context, line);
}

// --- Team numbering ------------------------------------------------------------------------

std::vector<int32_t> schedule_team_numbering(const LEAGUE& league, int32_t sub_league_index) {
    std::vector<SCHEDULE_ROW> entries;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        // An index of -1 takes all sub-leagues; any other index numbers the clubs of that one
        // alone, again from 1.
        if (sub_league_index != -1 && s != sub_league_index) continue;
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
                const TEAM* team = lookups().team(division->get_team_id(slot));
                // A club the lookups do not know takes no number, so the clubs after it move up by
                // one.
                if (team == nullptr) continue;
                entries.push_back({static_cast<int16_t>(s), static_cast<int16_t>(d), team->team_id});
            }
        }
    }
    // Clubs of one name stay in the order of their divisions.
    std::stable_sort(entries.begin(), entries.end(), [](const SCHEDULE_ROW& a, const SCHEDULE_ROW& b) {
        // Sub-league first, then division, then name, so numbers run on through one division
        // before the next begins.
        return compare_schedule_rows_by_team_name(&a, &b) < 0;
    });
    std::vector<int32_t> ids;
    ids.reserve(entries.size());
    // The place in this list plus 1 is the number used in the file. If the first division holds
    // Dover with id 9 and Akron with id 4, the list starts 4, 9: Akron is number 1 and Dover
    // number 2.
    for (const SCHEDULE_ROW& entry : entries) ids.push_back(entry.team_id);
    return ids;
}

// --- Importing ------------------------------------------------------------------------------

SCHEDULE_IMPORTER::SCHEDULE_IMPORTER(int32_t league_id, int32_t sub_league_index, const FOLDER& folder,
                                     const char* file_name)
    : league_id_(league_id), sub_league_index_(sub_league_index), folder_(folder), file_name_(file_name) {}

void SCHEDULE_IMPORTER::clear() {
    // Starts from default values, so a second import with the same object does not add its games
    // to those of the first.
    values_ = SCHEDULE_FILE_VALUES();
    error_text_.assign("");
}

void SCHEDULE_IMPORTER::report_error(const char* text) {
    // Several errors are joined with a blank into one text, while the log gets each on its own.
    if (error_text_.get_length() > 0) error_text_.append(" ");
    error_text_.append(text);
    log_import(std::string("Error: ") + text);
}

bool SCHEDULE_IMPORTER::import() {
    // Must come before the parser, which fills the same values_ that check() and apply() read
    // afterwards.
    clear();
    SCHEDULE_PARSER parser(values_);
    const bool parsed = parser.parse_file(folder_, file_name_.c_str());
    // Both tests are needed: a parse can go through without the SCHEDULE end tag having been seen.
    if (!parsed || !parser.finished()) {
        // A file not read to its end (a syntax error, or a file cut short)
        // imports nothing.
        std::string text = "Error while parsing the file.";
        if (parser.failed()) {
            text += " " + parser.error_message() + " at line " + std::to_string(parser.error_line()) + ".";
        } else if (!parsed) {
            text += " The file could not be read.";
        } else {
            text += " The file ends before its SCHEDULE end tag.";
        }
        report_error(text.c_str());
        return false;
    }
    // A day given too late in the season comes back to its middle (an
    // absent day stays absent).
    if (values_.allstar_game_day > 0 && values_.allstar_game_day > values_.games_per_team - 10) {
        // With 162 games per team the limit is 152, so a day of 153 or later becomes 162 / 2 + 2 =
        // 83.
        values_.allstar_game_day = values_.games_per_team / 2 + 2;
    }
    LEAGUE* league = lookups().league(league_id_);
    std::vector<int32_t> numbering;
    // A file that is well formed but lists no games stops here, before the old schedule could be
    // deleted.
    if (values_.games.empty()) {
        report_error("Error while parsing the file.");
        return false;
    }
    if (league == nullptr) {
        report_error("Invalid league ID.");
        return false;
    }
    // check() also fills the numbering, and apply() uses that same list, so the clubs that were
    // checked are the clubs that get the games.
    if (!check(*league, numbering)) return false;
    // Every check passed: only now does the league change.
    if (league->historical_league != 0) league->rules_schedule_balanced = values_.balanced ? 1 : 0;
    // The old games go before apply() adds the new ones; the other way round the new ones would be
    // deleted along with them. With a sub-league index the deletion is asked for that sub-league.
    league->delete_season_games(sub_league_index_);
    apply(*league, numbering);
    return true;
}

// Stops at the first problem, reports it and returns false. The league comes out as it went in,
// since the one setting changed on the way is put back.
bool SCHEDULE_IMPORTER::check(LEAGUE& league, std::vector<int32_t>& numbering) {
    // Read as an unsigned 16-bit number, just as export_schedule writes it, so both sides compare
    // alike.
    const int32_t league_games = static_cast<uint16_t>(league.rules_schedule_games_per_team);
    if (values_.games_per_team != league_games) {
        const std::string text = "The number of 'Games Per Team' is " +
                                 std::to_string(values_.games_per_team) +
                                 ". This does not match the number in your league settings, which is " +
                                 std::to_string(league_games) + ".";
        report_error(text.c_str());
        return false;
    }
    // A historical league takes the file's setting once every check passed.
    if (values_.balanced != (league.rules_schedule_balanced != 0) && league.historical_league == 0) {
        report_error(
            "The loaded schedule has a different setting for 'Balanced Games' as the current league.");
        return false;
    }
    if (values_.inter_league != (league.rules_schedule_inter_league != 0)) {
        report_error("The loaded schedule has a different setting for 'Interleague' as the current league.");
        return false;
    }
    // The reader already takes a weekday outside 1..7 as none.
    if (values_.start_day_of_week < 0 || values_.start_day_of_week > 7) {
        report_error("The parameter start_day_of_week in the loaded schedule is invalid!");
        return false;
    }
    // The key is compared as the historical league will be once it has the
    // file's balanced setting.
    const uint8_t kept_balanced = league.rules_schedule_balanced;
    // get_schedule_key() reads the league and not the file, so the setting is lent to the league
    // for this one call.
    league.rules_schedule_balanced = values_.balanced ? 1 : 0;
    const ZIRK_STRING key = league.get_schedule_key(sub_league_index_);
    // Put back before the comparison, so that no return below leaves the borrowed value in the
    // league.
    league.rules_schedule_balanced = kept_balanced;
    // Compared byte by byte, upper and lower case included, unlike the names of tags and
    // attributes.
    if (std::strcmp(values_.type.c_str(), key.c_str()) != 0) {
        report_error("The loaded schedule has a different structure as the current league.");
        return false;
    }
    if (values_.start_day > 0 && values_.start_month < 1) {
        report_error("The parameter start_month in the loaded schedule is invalid!");
        return false;
    }
    // With the test above this leaves two cases: day and month are both given or both absent.
    if (values_.start_day < 1 && values_.start_month > 0) {
        report_error("The parameter start_day in the loaded schedule is invalid!");
        return false;
    }
    // A month over 12 is caught before the days of the month are asked for. The year is that of
    // the league's start date, so 29 February passes only when that is a leap year.
    if (values_.start_day > 0 && values_.start_month > 0 &&
        (values_.start_month > 12 ||
         values_.start_day > get_days_in_month(league.start_date.year, values_.start_month))) {
        report_error("The parameter start_day in the loaded schedule is invalid for the given month!");
        return false;
    }
    numbering = schedule_team_numbering(league, sub_league_index_);
    const int32_t listed = static_cast<int32_t>(numbering.size());
    // Compared with the clubs really found. A file naming club 30 for a league of 28 fails here
    // with one message for the whole file.
    if (values_.highest_team_number > listed) {
        report_error(
            "The greatest team ID in the schedule file is greater than the number of teams in your league or "
            "sub "
            "league.");
        return false;
    }
    const int32_t team_count = league.get_team_count(sub_league_index_);
    for (const SCHEDULE_FILE_GAME& game : values_.games) {
        std::string problem;
        const auto team_of_league = [&](int32_t number) {
            // Numbers outside the list count as fine here, since the range tests of the chain
            // judge them. This also keeps the index below within the list and lets an All-Star
            // game without clubs pass.
            if (number < 1 || number > listed) return true;
            const TEAM* team = lookups().team(numbering[static_cast<size_t>(number - 1)]);
            return team != nullptr && team->league_id == league.league_id;
        };
        // The first test that fits gives the message. The upper limits hold for games of all
        // types, while type 4 is excused from the lower limit and may carry a number such as -1.
        if (game.away > team_count || game.home > team_count) {
            problem = "Team ID must not be greater than " + std::to_string(team_count);
        } else if (game.type != 4 && game.away < 1) {
            problem = "Team ID must not be less than 1";
        } else if (game.away > listed) {
            problem = "Team ID must not be greater than the number of teams";
        } else if (game.type != 4 && game.home < 1) {
            problem = "Team ID must not be less than 1";
        } else if (game.home > listed) {
            problem = "Team ID must not be greater than the number of teams";
        } else if (game.time < 0) {
            problem = "Time must be greater than or equal to 0";
        } else if (game.time > 2359) {
            problem = "Time must not be greater than 2359";
        } else if (game.type < 0) {
            problem = "Game type must not be less than 0";
        } else if (game.type > 4) {
            problem = "Game type must not be greater than 4";
        } else if (game.day < 1) {
            problem = "Game day must not be less than 1";
        } else if (game.day > LARGEST_FILE_NUMBER) {
            // Keeps the day within 16 bits: 32767 passes and 32768 does not.
            problem = "Game day must not be greater than " + std::to_string(LARGEST_FILE_NUMBER);
        } else if (game.type != GT_ALLSTAR && game.home == game.away) {
            // In the All-Star game both sides may be -1, which must not count as a team playing
            // itself.
            problem = "A team must not play itself";
        } else if (!team_of_league(game.home) || !team_of_league(game.away)) {
            problem = "The team is not a team of the league";
        }
        // One bad game refuses the whole file. As the old games are deleted only after this loop,
        // the league keeps its schedule.
        if (!problem.empty()) {
            const std::string text =
                "Error importing schedule file '" + std::string(file_name_.c_str()) + "' - " + problem;
            report_error(text.c_str());
            return false;
        }
    }
    return true;
}

void SCHEDULE_IMPORTER::apply(LEAGUE& league, const std::vector<int32_t>& numbering) {
    // May be null; the dates of the league are then still set, but no game is stored.
    WORLD* world = lookups().world();
    const std::string head = "League = " + std::string(league.name.c_str()) + " - ";

    // The season's start.
    if (league.rules_schedule_auto_adjust_dates != 0) {
        // The start day and month of the file count only while the league adjusts its dates by
        // itself; otherwise the league keeps its own start.
        if (values_.start_day_of_week > 0) {
            league.rules_schedule_force_start_day = 1;
            league.rules_schedule_preferred_start_day = static_cast<int16_t>(values_.start_day_of_week);
        }
        if (values_.start_day > 0 && values_.start_month > 0) {
            CALENDAR_DATE preferred = league.preferred_start_date;
            // Tried on a copy, so a date that cannot be set leaves the league's preferred start as
            // it was.
            preferred.set_date(values_.start_month, league.start_date.year, values_.start_day);
            if (preferred.is_set()) league.preferred_start_date = preferred;
        }
    }
    if (world != nullptr) {
        CALENDAR_DATE tomorrow = world->current_date;
        tomorrow.add_days(1);
        if (!league.preferred_start_date.is_same_day_or_later(tomorrow)) {
            // A season cannot be set to start today or earlier: with 10 May as the current date, a
            // preferred start of 1 April becomes 11 May. This holds with automatic dates on or
            // off.
            league.preferred_start_date.set_date(tomorrow.month, tomorrow.year, tomorrow.day);
        }
    }
    // Must come before everything below, since the All-Star date and the days of all games are
    // counted from league.start_date.
    league.apply_start_date();

    // The All-Star date.
    const int32_t allstar_day = values_.allstar_game_day;
    // Stays true until a branch below or an All-Star game in the file has settled the date; what
    // is left over gets the default near the end.
    bool date_needed = true;
    // Without an All-Star day the file is taken to have no gap for the game, so one is made after
    // the games are in.
    bool break_needed = allstar_day <= 0;
    const bool auto_adjust = league.rules_schedule_auto_adjust_dates != 0;
    // A negative day fits none of the three branches; a league with an All-Star game then gets the
    // default date and the break.
    if (allstar_day == 0 && league.allstar_game != 0 && !auto_adjust) {
        league.allstar_date = default_allstar_date(league.start_date, values_.highest_day);
        date_needed = false;
        log_import(head +
                   "sdl_allstar_game_day == 0 && league->allstar_game && "
                   "!league->rules.schedule_auto_adjust_dates -> ALG date = " +
                   date_text(league.allstar_date));
    } else if (auto_adjust && allstar_day == 0) {
        // Not final: an All-Star game among the file's games switches it on again in the loop
        // below.
        league.allstar_game = 0;
        league.allstar_date = CALENDAR_DATE();
        log_import(head + "league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day == 0 -> No ALG!");
    } else if (auto_adjust && allstar_day > 0) {
        if (league.allstar_game != 0) {
            league.allstar_date = league.start_date;
            // Day 1 is the start date itself, so day 90 adds 89 days.
            league.allstar_date.add_days(allstar_day - 1);
            date_needed = false;
        }
        log_import(head +
                   "league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day > 0 -> ALG date = " +
                   date_text(league.allstar_date));
    }

    // The games.
    std::unordered_set<int32_t> created;
    int32_t free_slot_search = 0;
    for (const SCHEDULE_FILE_GAME& item : values_.games) {
        CALENDAR_DATE day = league.start_date;
        // Counted from the start date each time and not from the game before, so the games may
        // stand in the file in any order.
        day.add_days(item.day - 1);
        if (item.type == GT_ALLSTAR) {
            // The All-Star game becomes a date of the league and not a scheduled game. It
            // overrides what the branches above decided, and with several such entries the last
            // one stands.
            league.allstar_game = 1;
            league.allstar_date = day;
            date_needed = false;
            // The file placed the game itself, so its other games are not moved.
            break_needed = false;
            log_import(head +
                       "Schedule file provided a GAME item for the all star game, date = " + date_text(day));
            continue;
        }
        // With nothrow a failed allocation gives null instead of an exception, so one game is lost
        // and the rest still come in.
        auto* game = new (std::nothrow) SCHEDULED_GAME;
        if (game == nullptr) {
            error_msgbox("SCHEDULE_IMPORTER::import - could not create SCHEDULED_GAME");
            continue;
        }
        game->league_id = league.league_id;
        game->game_type = static_cast<int16_t>(item.type);
        // Guards the two indexes below. Numbers in the file start at 1 and the list at 0, hence
        // the minus 1.
        const bool known = item.home >= 1 && item.home <= static_cast<int32_t>(numbering.size()) &&
                           item.away >= 1 && item.away <= static_cast<int32_t>(numbering.size());
        if (!known) error_msgbox("SCHEDULE_IMPORTER::import - invalid team id");
        game->home_team = known ? numbering[static_cast<size_t>(item.home - 1)] : -1;
        game->away_team = known ? numbering[static_cast<size_t>(item.away - 1)] : -1;
        game->day = static_cast<uint8_t>(day.day);
        game->month = static_cast<uint8_t>(day.month);
        game->year = static_cast<uint16_t>(day.year);
        game->time = static_cast<uint16_t>(item.time);
        if (world == nullptr) {
            // With no world to take the game over, it is freed here.
            delete game;
        } else if (add_scheduled_game(world->scheduled_games, game, free_slot_search)) {
            // Noted only for games that were added, and after the call; the break below uses these
            // ids to tell the new games from older ones of the same league.
            created.insert(game->game_id);
        }
    }

    // A league without an All-Star game needs neither a default date nor a break.
    if (league.allstar_game == 0) return;
    if (date_needed) {
        league.allstar_date = default_allstar_date(league.start_date, values_.highest_day);
        log_import(head + "No all star game date provided. Set all star game date to " +
                   date_text(league.allstar_date));
    }
    if (break_needed && world != nullptr) {
        // Three days off around the All-Star game for the games this file
        // brought in (a second file, of the other sub-league, moves its own).
        CALENDAR_DATE from = league.allstar_date;
        // For an All-Star game on Tuesday 10 July the break starts on Monday 9 July. A game of
        // that Monday moves to Thursday 12 July, which leaves the 9th, 10th and 11th free.
        from.subtract_days(1);
        for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
            SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
            // Played games keep their dates, and so do games other than regular ones.
            if (game == nullptr || game->deleted != 0 || game->played != 0 ||
                game->league_id != league.league_id || game->game_type != GT_REGULAR ||
                created.count(game->game_id) == 0) {
                continue;
            }
            CALENDAR_DATE day = game->get_date();
            // Games before the break stay where they are. All later ones move by the same three
            // days, so the gaps between them do not change.
            if (!day.is_same_day_or_later(from)) continue;
            day.add_days(3);
            game->day = static_cast<uint8_t>(day.day);
            game->month = static_cast<uint8_t>(day.month);
            game->year = static_cast<uint16_t>(day.year);
        }
        log_import(head + "Added 3 days all star break starting on " + date_text(from));
    }
}

// --- Writing --------------------------------------------------------------------------------

bool export_schedule(int32_t league_id, const FOLDER* folder, const char* file_name) {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) {
        error_msgbox("export_schedule - invalid league_id");
        return false;
    }
    // The arguments are tested before the file is opened, so a bad call does not touch the folder.
    if (folder == nullptr) {
        error_msgbox("export_schedule - invalid path");
        return false;
    }
    if (file_name == nullptr || file_name[0] == '\0') {
        error_msgbox("export_schedule - invalid file name");
        return false;
    }
    TEXT_FILE* file = folder->open_text_file(file_name, 1);
    if (file == nullptr) {
        error_msgbox("export_schedule - could not create text file");
        return false;
    }
    std::unordered_map<int32_t, int32_t> number_of;
    const std::vector<int32_t> numbering = schedule_team_numbering(*league, -1);
    // Turns the list round, from team id to file number: the ids 4, 9 give number 1 for team 4 and
    // number 2 for team 9.
    for (size_t i = 0; i < numbering.size(); ++i) number_of[numbering[i]] = static_cast<int32_t>(i) + 1;

    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
    text += "<SCHEDULE type=\"" + std::string(league->get_schedule_key(-1).c_str()) + "\" inter_league=\"" +
            std::to_string(static_cast<unsigned>(league->rules_schedule_inter_league)) +
            "\" balanced_games=\"" + std::to_string(static_cast<unsigned>(league->rules_schedule_balanced)) +
            "\" games_per_team=\"" +
            std::to_string(static_cast<uint16_t>(league->rules_schedule_games_per_team)) + "\"";
    if (league->rules_schedule_force_start_day != 0) {
        text += " preferred_start_day=\"" + std::to_string(league->rules_schedule_preferred_start_day) + "\"";
    }
    text += ">\n\t<GAMES>\n";

    // A list of its own, so that sorting it leaves the slots of the world's games in their order.
    PTRARRAY games;
    const WORLD* world = lookups().world();
    for (int32_t i = 0; world != nullptr && i < world->scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        // Deleted games keep a slot in the world until it is reused or cleared, so they are
        // filtered out along with those of other leagues.
        if (game != nullptr && game->deleted == 0 && game->league_id == league_id) games.add(game);
    }
    games.sort(compare_scheduled_games_by_date, 1);
    CALENDAR_DATE start_day;
    start_day.set_date(league->start_date.month, league->start_date.year, league->start_date.day);
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
        // A team without a number is written as -1 in the All-Star game (its own teams have none); any other
        // game with such a team is left out.
        const auto a = number_of.find(game->away_team);
        const auto h = number_of.find(game->home_team);
        const bool allstar = game->game_type == GT_ALLSTAR;
        if (!allstar && (a == number_of.end() || h == number_of.end())) {
            error_msgbox("export_schedule - could not find team id");
            // Leaves out this one game after a message; the rest is still written, and the result
            // can still be true.
            continue;
        }
        const int32_t away = a != number_of.end() ? a->second : -1;
        const int32_t home = h != number_of.end() ? h->second : -1;
        // Day 1 is the start date, whatever the length of the years between.
        const int32_t day = CALENDAR_DATE::get_days_difference(game->get_date(), start_day) + 1;
        // A game two days after the start date is written as day 3, and apply() gets the same date
        // back by adding 3 - 1 days.
        text += "\t\t<GAME day=\"" + std::to_string(day) + "\" time=\"" + std::to_string(game->time) +
                "\" away=\"" + std::to_string(away) + "\" home=\"" + std::to_string(home) + "\"";
        // Left out for a regular game, so the value a game has in the reader before its attributes
        // are read must stand for a regular one.
        if (game->game_type != GT_REGULAR) text += " type=\"" + std::to_string(game->game_type) + "\"";
        text += " />\n";
    }
    text += "\t</GAMES>\n</SCHEDULE>\n";
    // The text is complete before anything is written, so one result tells whether the export
    // worked.
    const bool written = file->write_text(text.c_str());
    // Closed after a failed write as well, before the failure is shown.
    close_text_file(&file);
    if (!written) error_msgbox("export_schedule - could not write text file");
    return written;
}
