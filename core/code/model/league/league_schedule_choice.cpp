// Where a league's season schedule comes from: a schedule file of the schedule folder, the next file of the
// same key for a new season, the generator, or last season's games with the teams of every division shuffled.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_file.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/file_name_texts.h"
#include "mytools/file_picks.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"

namespace {

// Finds and imports the schedule file for a league's season, or reworks the regular games already
// in the world when no file is taken. load_default_schedule walks an ordered list of file names
// and stops at the first that imports; in alternative mode it moves on from the file used last.
// alter_schedule asks it for a file first if allowed, then turns to the generator or to shuffling
// teams. The two call each other, and the recursion ends because the inner alter_schedule call
// forbids files. They share schedule_file_1 and schedule_file_2, the names of the last import,
// which must be compared before they are replaced.
constexpr const char* SCHEDULE_CHOICE_LOG_NAME = "Schedule";

// Folds the letters A to Z and leaves other bytes as they are, which is enough to tell whether two
// file names differ by more than case.
std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool open_schedule_folder(FOLDER& folder) {
    return folder.set_path("$MYCUSTDATA") && folder.enter_folder("schedules", true);
}

// The first schedule file whose name begins with the prefix (any case), in the order of their lower-cased
// names; "" when none, and for an empty prefix.
std::string first_file(const FOLDER& folder, const std::string& prefix) {
    if (prefix.empty()) return std::string();
    ZIRK_STRING name;
    get_next_file_name(name, folder, prefix.c_str(), ".lsdl", nullptr);
    return name.c_str();
}

// The file after previous among those with the prefix (wrapping to the
// first; the first when previous is not among them); "" when none.
std::string next_file(const FOLDER& folder, const std::string& prefix, const std::string& previous) {
    if (prefix.empty()) return std::string();
    ZIRK_STRING name;
    get_next_file_name(name, folder, prefix.c_str(), ".lsdl", previous.c_str());
    return name.c_str();
}

// Both the exact name with a year and the prefix without one pass through here, so a league name
// with characters that get changed still yields the same beginning in both.
std::string valid_file_name(const std::string& name) {
    ZIRK_STRING text(name.c_str());
    make_valid_file_name(text, false);
    return text.c_str();
}

}  // namespace

// Returns true once a schedule has been imported and the file names are stored. On false,
// schedule_file_1 and schedule_file_2 still hold their former values, so a later call can again
// start from them.
bool LEAGUE::load_default_schedule(bool alternative) {
    FOLDER folder;
    if (!open_schedule_folder(folder)) {
        error_msgbox("LEAGUE::load_default_schedule - could not create disk manager");
        return false;
    }
    const std::string head = "League = " + std::string(name.c_str());
    auto log = [&](const std::string& text) { add_to_log_file(SCHEDULE_CHOICE_LOG_NAME, (head + text).c_str(), false); };
    auto import_file = [&](const std::string& file, int32_t sub_league) {
        SCHEDULE_IMPORTER importer(league_id, sub_league, folder, file.c_str());
        return importer.import();
    };
    // Imports one file for the whole league with the short log lines.
    auto import_short = [&](const std::string& file) {
        const bool loaded = import_file(file, -1);
        log(loaded ? " - loaded schedule from " + file
                   : " - tried to load schedule from " + file + ", but failed");
        return loaded;
    };
    // Used where the sub-league matters: an index imports the file for that sub-league, -1 for the
    // whole league. The index also goes into the log line.
    auto import_long = [&](const std::string& file, int32_t sub_league) {
        const bool loaded = import_file(file, sub_league);
        log((loaded ? " - loaded schedule from " + file
                    : " - tried to load schedule from " + file + ", but failed") +
            ", sub league = " + std::to_string(sub_league));
        return loaded;
    };

    // The chosen names stay in locals until a load has succeeded, because the members are still
    // needed as last season's names for the comparison further down.
    std::string file_1;
    std::string file_2;
    bool loaded = false;
    const std::string previous = schedule_file_1.c_str();

    if (alternative) {
        // An alternative can be sought only after a season that used a single file. With no file
        // on record, or with one file per sub-league, this branch does nothing and the method
        // returns false, which sends alter_schedule on to its other ways.
        if (!previous.empty() && schedule_file_2.get_length() == 0) {
            // The key is the beginning of the old name up to and including "_c_", so the next file
            // has the same league layout. After "x_c_a.lsdl" comes "x_c_b.lsdl", and after the
            // last one the search wraps to the first.
            const std::string next =
                next_file(folder, get_schedule_file_key(previous.c_str()).c_str(), previous);
            const std::string used = ". Previously used file = " + previous;
            // With a single file under the key the search wraps round to that same file, so
            // getting the old name back means there is no alternative. Case is ignored here
            // because the folder's spelling may differ from the stored one.
            if (next.empty() || lower(next) == lower(previous)) {
                log(" - called by alter_schedule(), found no alternative schedule file" + used);
            } else {
                log(" - called by alter_schedule(), found alternative schedule file " + next + used);
                if (import_file(next, -1)) {
                    file_1 = next;
                    loaded = true;
                    log(" - called by alter_schedule(), loaded schedule from " + next + used);
                } else {
                    log(" - called by alter_schedule(), tried to load schedule from " + next +
                        ", but failed" + used);
                }
            }
            // A second chance for a historical league: the file named after the season year, such
            // as major_league_ml_c_1950.lsdl for 1950. It is tried both when no next file was
            // found and when its import failed.
            if (!loaded && historical_league != 0) {
                const std::string file = "major_league_ml_c_" + std::to_string(season_year) + ".lsdl";
                if (folder.file_exists(file.c_str())) {
                    log(" - called by alter_schedule(), found season year matching schedule file " + file +
                        used);
                    if (import_file(file, -1)) {
                        file_1 = file;
                        loaded = true;
                        log(" - called by alter_schedule(), loaded schedule from " + file + used);
                    } else {
                        log(" - called by alter_schedule(), tried to load schedule from " + file +
                            ", but failed" + used);
                    }
                }
            }
        }
    } else {
        // Separate files per sub-league make sense only without inter-league games, since each
        // file then holds the games of one sub-league alone.
        const bool two_wanted = sub_leagues.get_count() > 1 && rules_schedule_inter_league == 0;
        const std::string two_line =
            two_wanted ? "use_two_schedules set to TRUE" : "use_two_schedules set to FALSE";
        if (historical_league != 0) {
            // Year file first, layout key second. Both are used as prefixes, so a name that merely
            // begins with the year's text also matches, and the first in name order is taken.
            const std::string prefixes[2] = {"major_league_ml_c_" + std::to_string(historical_year),
                                             get_schedule_key(-1).c_str()};
            const char* options[2] = {" - 1st option", " - 2nd option"};
            // The loop ends at the first successful import; a missing file and a failed import
            // both lead on to the next option.
            for (int32_t option = 0; option < 2 && !loaded; ++option) {
                log(options[option]);
                log(" - use_two_schedules set to FALSE, since this is an historical league");
                const std::string file = first_file(folder, prefixes[option]);
                if (file.empty()) {
                    log(" - found no schedule file with prefix = " + prefixes[option]);
                } else if (import_long(file, -1)) {
                    file_1 = file;
                    loaded = true;
                }
            }
        }
        const std::string year = std::to_string(start_date.year);
        const std::string level = get_league_level_string(league_level, false).c_str();
        if (!loaded) {
            log(" - " + year + " - 3rd option with year");
            log(" - " + year + " - " + two_line);
            // This is a complete file name, tested with file_exists, not a prefix. A league
            // "Coast" of level text "aaa" starting in 2030 looks for Coast_aaa_c_2030.lsdl, if
            // name cleaning changes nothing.
            const std::string file =
                valid_file_name(std::string(name.c_str()) + "_" + level + "_c_" + year + ".lsdl");
            if (!folder.file_exists(file.c_str())) {
                log(" - found no schedule file with prefix = " + file);
            } else if (import_short(file)) {
                file_1 = file;
                loaded = true;
            }
        }
        if (!loaded) {
            log(" - 3rd option without year");
            log(" - " + two_line);
            // The same name cut off after "_c_", so a file of another year or with any other
            // ending is accepted when the exact year is missing.
            const std::string prefix = valid_file_name(std::string(name.c_str()) + "_" + level + "_c_");
            const std::string file = first_file(folder, prefix);
            if (file.empty()) {
                log(" - found no schedule file with prefix = " + prefix);
            } else if (import_short(file)) {
                file_1 = file;
                loaded = true;
            }
        }
        // Leagues of level 1 may also share the general major league file of the start year,
        // whatever their own name. It comes after the league's own files so that those take
        // precedence.
        if (!loaded && league_level == 1) {
            log(" - " + year + " - option league level = majors, with year");
            log(" - " + year + " - " + two_line);
            const std::string file = "major_league_ml_c_" + year + ".lsdl";
            if (!folder.file_exists(file.c_str())) {
                log(" - found no schedule file with prefix = " + file);
            } else if (import_short(file)) {
                file_1 = file;
                loaded = true;
            }
        }
        // There are as many attempts as sub-leagues, so a league with one sub-league gets one
        // attempt and a league with none gets no attempt by key. With two sub-leagues and two
        // schedules wanted, attempt 1 looks for one file each and attempt 2 for one file covering
        // both.
        for (int32_t attempt = 1; !loaded && attempt <= sub_leagues.get_count(); ++attempt) {
            log(" - 4th option");
            // Attempt 2 is the fallback to a single file for the whole league, even when two
            // schedules are wanted.
            const bool two = attempt != 2 && two_wanted;
            if (attempt == 2) {
                log(" - attempt 2, use_two_schedules set to FALSE");
            } else if (two) {
                log(" - attempt " + std::to_string(attempt) + ", use_two_schedules set to TRUE");
            } else {
                log(" - use_two_schedules set to FALSE");
                log(" - attempt " + std::to_string(attempt) + ", use_two_schedules set to FALSE");
            }
            if (two) {
                bool all = true;
                std::string files[2];
                // Each sub-league must find and import its own file; the first miss or failure
                // ends the loop and the attempt does not count as loaded.
                for (int32_t s = 0; s < sub_leagues.get_count() && all; ++s) {
                    const std::string prefix = get_schedule_key(s).c_str();
                    const std::string file = first_file(folder, prefix);
                    if (file.empty()) {
                        log(" - found no schedule file with prefix = " + prefix);
                        all = false;
                    } else if (!import_long(file, s)) {
                        // The league stores two file names, so files are remembered for
                        // sub-leagues 0 and 1, while any further sub-league still has its file
                        // imported.
                        all = false;
                    } else if (s < 2) {
                        files[s] = file;
                    }
                }
                if (all) {
                    file_1 = files[0];
                    file_2 = files[1];
                    loaded = true;
                }
            } else {
                // The key for -1 describes the whole league, and the import uses the same -1, so
                // the file's layout and the import's scope agree.
                const std::string prefix = get_schedule_key(-1).c_str();
                const std::string file = first_file(folder, prefix);
                if (file.empty()) {
                    log(" - found no schedule file with prefix = " + prefix);
                } else if (import_long(file, -1)) {
                    file_1 = file;
                    loaded = true;
                }
            }
        }
    }
    if (!loaded) return false;
    // Importing the same file twice running would repeat last season's pairings. The empty checks
    // keep an unused second name from matching an equally empty stored one. The alternative mode
    // is left out because its caller asked for a different file and reports that teams are not
    // mixed.
    if (!alternative && ((!file_1.empty() && file_1 == schedule_file_1.c_str()) ||
                         (!file_2.empty() && file_2 == schedule_file_2.c_str()))) {
        // Last season's file again: its games get the teams mixed.
        alter_schedule(false, true);
        log(" - loaded same schedule file as prevoious season, had to call alter_schedule to mix teams");
    }
    // Both names are replaced together. After a single-file load the second becomes empty, which
    // is what allows an alternative to be looked for next time.
    schedule_file_1.assign(file_1.c_str());
    schedule_file_2.assign(file_2.c_str());
    create_season_events(true);
    return true;
}

// Tries in order: generator for early historical seasons, a file if allow_file is set, generator
// again if a rebuild is pending, and at last the shuffle of the existing games. skip_historical
// passes over the first step, which the call from load_default_schedule needs so that its freshly
// imported games are not replaced there.
void LEAGUE::alter_schedule(bool allow_file, bool skip_historical) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    const std::string head = "League = " + std::string(name.c_str());
    auto log = [&](const std::string& text) { add_to_log_file(SCHEDULE_CHOICE_LOG_NAME, (head + text).c_str(), false); };
    auto generate = [&]() {
        world->create_league_schedule(league_id, rules_schedule_games_per_team, start_date,
                                      rules_schedule_typical_series, rules_schedule_balanced != 0,
                                      rules_schedule_inter_league != 0, GT_REGULAR, false);
    };
    if (!skip_historical) {
        // A child league follows its parent here: it counts as historical when the parent does,
        // even if its own flag is 0.
        const LEAGUE* parent = parent_league_id > 0 ? lookups().league(parent_league_id) : nullptr;
        const bool historical =
            historical_league != 0 || (parent != nullptr && parent->historical_league != 0);
        // Historical seasons up to 1900 always come from the generator on this path, and no file
        // is looked for.
        if (historical && season_year < 1901) {
            generate();
            return;
        }
    }
    log(std::string(allow_file
                        ? " - alter_schedule() has been called, loading schedule from file is ALLOWED"
                        : " - alter_schedule() has been called, loading schedule from file is NOT allowed") +
        ", start_date = " + date_to_string(start_date, 8).c_str());
    if (allow_file) {
        // A historical league in 1901 runs the full default search, because the seasons before it
        // were generated and gave no file to move on from. In other cases the file after the
        // previous one is wanted.
        const bool alternative = !(historical_league != 0 && season_year == 1901);
        if (load_default_schedule(alternative)) {
            log(" - alter_schedule() called load_default_schedule() which loaded an alternative schedule "
                "file. "
                "Teams of each division will NOT be mixed randomly.");
            return;
        }
    }
    // The existing games no longer serve as a base, so new ones are generated instead of shuffled.
    // The flag is cleared first, so the rebuild happens once and later calls can shuffle again.
    if (schedule_needs_rebuild != 0) {
        schedule_needs_rebuild = 0;
        generate();
        return;
    }
    log(" - alter_schedule() could not load default schedule (load_default_schedule() returned FALSE). Teams "
        "of "
        "each division have been mixed randomly now.");

    // Every division's slots draw their new teams from the division.
    std::map<int32_t, int32_t> new_id;
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            // The pool of ids not yet handed out. Each id is drawn once, so the result is a
            // permutation within the division: no team is lost, doubled or moved to another
            // division.
            std::vector<int32_t> left;
            for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
                left.push_back(division->get_team_id(slot));
            }
            for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
                // The draw is 1-based, hence r - 1 as index. For teams 11, 12, 13 a draw of 2
                // gives 11 the games of... id 12 and leaves 11 and 13; a draw of 1 then maps 12 to
                // 11, and 13 keeps its own id.
                const int32_t r = random_1_to_n(static_cast<int32_t>(left.size()));
                new_id[division->get_team_id(slot)] = left[static_cast<size_t>(r - 1)];
                left.erase(left.begin() + (r - 1));
            }
        }
    }
    // The season keeps its rhythm but starts on the start date.
    CALENDAR_DATE first;
    // The earliest date is found in a pass of its own because the next pass overwrites dates; both
    // passes must select the same games.
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->league_id != league_id ||
            game->game_type != GT_REGULAR) {
            continue;
        }
        const CALENDAR_DATE day = game->get_date();
        if (!first.is_set() || day.is_earlier_than(first)) first = day;
    }
    CALENDAR_DATE start_day;
    // set_date takes month, year, day in that order, unlike the day, month, year writes below.
    start_day.set_date(start_date.month, start_date.year, start_date.day);
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->league_id != league_id ||
            game->game_type != GT_REGULAR) {
            continue;
        }
        // One map serves the whole season, so two games between the same clubs remain a pair with
        // new clubs, and home and away stay balanced as before.
        const auto home = new_id.find(game->home_team);
        const auto away = new_id.find(game->away_team);
        // A team that is in no division of the league has no entry and becomes 0; the next step
        // marks such a game deleted rather than leaving it without an opponent.
        game->home_team = home != new_id.end() ? home->second : 0;
        game->away_team = away != new_id.end() ? away->second : 0;
        if (game->home_team == 0 || game->away_team == 0) game->deleted = 1;
        CALENDAR_DATE day = start_day;
        // Offset from the old first day, added to the new one: with a first game on 3 April and a
        // new start on 5 April, a game of 10 April moves to 12 April. The old date is read here,
        // before the three writes below change it.
        day.add_days(CALENDAR_DATE::get_days_difference(game->get_date(), first));
        game->day = static_cast<uint8_t>(day.day);
        game->month = static_cast<uint8_t>(day.month);
        game->year = static_cast<uint16_t>(day.year);
    }
}
