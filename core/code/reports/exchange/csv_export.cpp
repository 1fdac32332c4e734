// The roster editor's files.
#include "reports/exchange/csv_export.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "reports/exchange/exchange_files.h"
#include "reports/exchange/level_stat_factors.h"
#include "reports/exchange/player_columns.h"
#include "reports/exchange/stats_text_files.h"

namespace {

// One data line: each value followed by a comma, then "eol".
class CSV_LINE {
public:
    // Returns the line itself, as the other cell methods do, so that cells can be chained in
    // column order.
    CSV_LINE& number(int64_t value) { return value_text(std::to_string(value)); }
    // Passes free text through replace_quotes_and_commas because cells are written without
    // quoting, and a comma left inside a name would shift the columns after it. A null pointer
    // gives an empty cell, which keeps its place in the line.
    CSV_LINE& text(const char* value) { return value_text(replace_quotes_and_commas(value != nullptr ? value : "").c_str()); }
    // Appends the value unchanged, so the caller must hand over text that has no comma in it. The
    // number, decimal and grade cells come this way, as does text that has already had its commas
    // replaced.
    CSV_LINE& value_text(const std::string& value) {
        line_ += value;
        line_ += ',';
        return *this;
    }
    // The comma after the last value stays in front of the end mark: number(5).text("A") ends as
    // "5,A,eol". The result is a new string, and line_ itself is left as it was.
    std::string end() { return line_ + "eol\n"; }

private:
    std::string line_;
};

// Strips spaces from both ends and keeps inner ones; tabs and line breaks are not touched. For "
// Ab c " the first hit is 2 and the last is 5, so substr(2, 4) gives "Ab c".
std::string space_trimmed(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    // Text that is empty or all spaces must leave here, since substr throws when its start is
    // npos.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The birth city's name: the first nation with the id, its first city with the id; " " when either is missing.
std::string city_name(const DATABASE& database, int32_t nation_id, int32_t city_id) {
    if (database.world == nullptr) return " ";
    for (int32_t n = 0; n < database.world->nations.get_count(); ++n) {
        const auto* nation = database.world->nations.get_as<NATION>(n);
        // City ids are looked up inside the matching nation alone, so an equal city id under
        // another nation is not taken for this one.
        if (nation == nullptr || nation->nation_id != nation_id) continue;
        for (int32_t c = 0; c < nation->cities.get_count(); ++c) {
            const auto* city = nation->cities.get_as<CITY>(c);
            if (city != nullptr && city->city_id == city_id) return city->name.c_str();
        }
        return " ";
    }
    return " ";
}

// Name, birth date, nation and city columns shared by players and coaches (from LastName on, without the
// uniform number between them for coaches).
void add_names(CSV_LINE& line, const PERSON& person) {
    line.text(person.get_last_name().c_str()).text(person.get_first_name().c_str()).text(person.get_nick_name().c_str());
}
// Writes ten cells, from the day of birth to the weight. Both headers list these in the same
// order, so a change here moves columns in the player file and in the coach file.
void add_birth_and_origin(CSV_LINE& line, const DATABASE& database, const PERSON& person) {
    line.number(person.date_of_birth.day).number(person.date_of_birth.month).number(person.date_of_birth.year);
    line.number(person.nation_id).text(database.get_nation_name(person.nation_id).c_str());
    line.number(person.city_of_birth_id).text(city_name(database, person.nation_id, person.city_of_birth_id).c_str());
    line.number(person.facial_type).number(person.height).number(person.weight);
}

// Columns 82 to 90: the expected line at the player's level, through a round trip on copies of his ratings.
void add_expected_stats(CSV_LINE& line, DATABASE& database, const PLAYER& player) {
    const LEAGUE* league = player.league_id != 0 ? database.get_league(player.league_id) : nullptr;
    // A player without a league, with a league id that finds none, or in a league whose level is 0
    // is treated as level 1.
    const int32_t level = league != nullptr && league->league_level != 0 ? league->league_level : 1;
    LEVEL_STAT_FACTORS f;
    get_level_stat_factors(level, f);
    // The level and the 550 fill the columns "expected level" and "expected ab". The same 550 is
    // passed to the stat computations below, so the two must be changed together.
    line.number(level).number(550);
    // Position 1 takes the pitching path, the rest the batting path. Both write seven cells,
    // average to hit batsmen, so the later columns line up for either kind of player.
    if (player.position == 1) {
        const PLAYER_PROFILE profile = player.get_rating_profile();
        PLAYER_RATINGS ratings = player.ratings;
        pitching_line p;
        compute_expected_pitching_stats(ratings.true_ratings.pitching_ratings_overall, ratings, profile, 550, false,
                                        false, 0.298, p);
        // A factor above 1 makes the line worse for pitcher and batter alike, so the two branches
        // apply it in opposite directions. With f.hr at 1.25, a pitcher's 20 home runs become 25
        // and a batter's 20 become 16; with f.k at 1.25, a pitcher's 100 strikeouts become 80 and
        // a batter's 100 become 125.
        p.home_runs *= f.hr;
        p.walks *= f.bb;
        p.strikeouts /= f.k;
        p.hit_batsmen *= f.hbp;
        // The scaled line is turned back into ratings in this separate block, so the overall
        // ratings inside the ratings copy stay as they were.
        PITCHING_RATINGS block = ratings.true_ratings.pitching_ratings_overall;
        compute_pitching_ratings_from_stats(p, ratings.true_ratings.pitching_ratings_pitches, ratings, profile, block);
        // Computes the line again from the rebuilt block. The cells therefore show what those
        // ratings yield, not the scaled numbers themselves.
        compute_expected_pitching_stats(block, ratings, profile, 550, false, false, 0.298, p);
        // The two zeros hold the places of the expected doubles and triples, which are not written
        // for pitchers.
        line.value_text(csv_decimal_text(p.avg, 3)).number(0).number(0);
        // The casts cut off the fraction and do not round: 24.9 home runs are written as 24.
        line.number(static_cast<int64_t>(p.home_runs)).number(static_cast<int64_t>(p.walks));
        line.number(static_cast<int64_t>(p.strikeouts)).number(static_cast<int64_t>(p.hit_batsmen));
    } else {
        BATTING_RATINGS block = player.ratings.true_ratings.batting_ratings_overall;
        batting_line b;
        compute_expected_batting_stats(block, player.ratings, 550, false, b);
        // Average, hits and BABIP are divided by the same factor, which keeps the average and the
        // hits in proportion to each other before the line is converted back.
        b.avg /= f.avg;
        b.hits /= f.avg;
        b.babip /= f.avg;
        b.doubles /= f.xbh;
        b.triples /= f.xbh;
        b.home_runs /= f.hr;
        b.walks /= f.bb;
        b.strikeouts *= f.k;
        b.hit_by_pitch /= f.hbp;
        // Starts as a full copy of the block, so a rating that the conversion does not set keeps
        // the player's own value.
        BATTING_RATINGS rebuilt = block;
        compute_batting_ratings_from_stats(b, rebuilt);
        compute_expected_batting_stats(rebuilt, player.ratings, 550, false, b);
        line.value_text(csv_decimal_text(b.avg, 3)).number(static_cast<int64_t>(b.doubles));
        line.number(static_cast<int64_t>(b.triples)).number(static_cast<int64_t>(b.home_runs));
        line.number(static_cast<int64_t>(b.walks)).number(static_cast<int64_t>(b.strikeouts));
        line.number(static_cast<int64_t>(b.hit_by_pitch));
    }
}

// The names stand in the order in which player_csv_line writes its cells, and a column added or
// moved must change in both. Counted from 0, "Contact vL" is 25, "use expected" 81, "greed" 111
// and the last status 146; the column numbers in player_csv_line follow this count.
const char* const PLAYERS_HEADER =
    "//Player ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, UniformNumber, DayOB, MonthOB, "
    "YearOB, NationalityID, Nation, CityID, City, facial_type, Height (cm), Weight (lb), Bats, Throws, Position, "
    "ML Service, 40 man roster service, pro years, options used, Contact vL, Gap vL, Power vL, Eye vL, "
    "Avoid K vL, BABIP vL, Contract Vr, Gap Vr, Power vR, Eye vR, Ks vR, BABIP vR, Contact Pot, Gap Pot, "
    "Power Pot, Eye Pot, Ks Pot, BABIP Pot, HBP, Batter type, speed, steal, running, sac bunt, bunt hit,Move vL, "
    "Control vL, Movement vR, Control vR, Move Pot, Control Pot, HBP, WP, Balk, Stamina, Hold, GB%, Velocity, "
    "Infield Range, Infield Error, Infield Arm, DP, CatcherAbil, Catcher Arm, OF Range, OF Error, OF Arm, PExp, "
    "CExp, 1bExp, 2bExp, 3bExp, ssExp, LFExp, CFExp, RFExp, use expected, expected level, expected ab, "
    "expected avg, expected 2b, expected 3b, expected hr, expected bb, expected k, expected hbp, contract y1, "
    "contract y2, contract y3, contract y4, contract y5, contract y6, contract y7, contract y8, contract y9, "
    "contract y10, extension y1, extension y2, extension y3, extension y4, extension y5, extension y6, "
    "extension y7, extension y8, extension y9, extension y10, greed, loyalty, play_for_winner, work_ethic, "
    "intelligence, leader ability, Stuff Overall, Stuff R/L split, Stuff Pot., Fastball, Slider, Curveball, "
    "Changeup, Cutter, Sinker, Splitter, Forkball, Screwball, Circlechange, Knucklecurve, Knuckleball, "
    "Fastball Pot., Slider Pot., Curveball Pot., Changeup Pot., Cutter Pot., Sinker Pot., Splitter Pot., "
    "Forkball Pot., Screwball Pot., Circlechange Pot., Knucklecurve Pot., Knuckleball Pot., Status (retired), "
    "Status (40-man roster), Status (disabled list)\n";

// Names 38 columns, which coach_csv_line must fill in this order. Unlike the player header it has
// no uniform number, so the birth date follows the nickname directly.
const char* const COACHES_HEADER =
    "//Coach ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, DayOB, MonthOB, YearOB, "
    "NationalityID, Nation, CityID, CityName, facial_type, Height, Weight, Preferred Position, Job, experience, "
    "handle_players, handle_rookies, handle_veterans, heal_arms, heal_back, heal_legs, heal_other, heal_rest, "
    "scout_preference, scout_major, scout_minor, scout_amateur, scout_international, teach_fielding, "
    "teach_hitting, teach_pitching, contract salary, contract years\n";

}  // namespace

// Builds the coach's row from the same name and origin helpers as a player's row. The job is not
// read from the coach: it is looked up in the staff of his team, and it is 0 when the team id
// finds no team.
std::string coach_csv_line(DATABASE& database, const COACH& coach) {
    CSV_LINE line;
    const TEAM* team = database.get_team(coach.team_id);
    line.number(coach.id).number(coach.deleted != 0 ? 1 : 0).number(coach.team_id);
    line.text(database.get_team_name(coach.team_id, true).c_str());
    add_names(line, coach);
    add_birth_and_origin(line, database, coach);
    line.number(coach.position).number(team != nullptr ? team->get_staff_job(coach.id) : 0).number(coach.experience);
    // The order of this list is the column order from "handle_players" to "teach_pitching", 16
    // cells in all. The fields in the braces must share one type, or the loop does not compile.
    for (const int16_t value : {coach.handle_players, coach.handle_rookies, coach.handle_veterans, coach.heal_arms,
                                coach.heal_back, coach.heal_legs, coach.heal_other, coach.heal_rest,
                                coach.scout_amateur_preference, coach.scout_major, coach.scout_minor,
                                coach.scout_amateur, coach.scout_international, coach.teach_fielding,
                                coach.teach_hitting, coach.teach_pitching})
        line.number(value);
    line.number(coach.contract_salary).number(coach.contract_years);
    return line.end();
}

namespace {

// Builds one row of the nations file; the cell order must match the header that export_db passes
// for that file.
std::string nation_line(const NATION& nation) {
    CSV_LINE line;
    line.number(nation.nation_id).text(nation.name.c_str()).text(nation.short_name.c_str());
    line.text(nation.abbreviation.c_str()).text(nation.name_nationality.c_str());
    line.number(nation.continent_id).number(nation.language_id).number(nation.gender).number(nation.baseball_quality);
    line.number(nation.population);
    // Each array loop writes as many cells as its array has elements, while the header names
    // exactly five for each. A change of an array's size has to be matched there.
    for (const int32_t id : nation.language_ids) line.number(id);
    for (const int32_t pct : nation.language_ids_pct) line.number(pct);
    line.number(nation.language_pct_total);
    for (const int32_t pct : nation.ethnicity_pct) line.number(pct);
    line.number(nation.quality_total);
    return line.end();
}

// Keeps trailing zeros, so 12.5 becomes "12.500". It is used for the latitude and longitude of the
// cities.
std::string fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

// Rounds the value before formatting it, with halves going away from zero. For 0.27349 and 3
// places the scale is 1000, 273.49 rounds to 273, and 0.273 is formatted.
std::string csv_decimal_text(double value, int32_t places) {
    const double scale = std::pow(10.0, places);
    return double_to_string(std::round(value * scale) / scale, places).c_str();
}

// Builds the player's row by mixing cells written by hand with cells taken from the table of
// player_number_columns. The table is walked once, in three stretches, with the handwritten cells
// placed between them.
std::string player_csv_line(DATABASE& database, PLAYER& player) {
    // Has to come before the cells are read, so that a player whose stats are not loaded is loaded
    // first. This is also why the player is not const: writing his row can change the object in
    // memory.
    if (player.stats_loaded == 0) database.load_retired_player(&player);
    CSV_LINE line;
    line.number(player.id).number(player.deleted != 0 ? 1 : 0).number(player.team_id);
    // The commas are replaced before the trimming, so the result can go through value_text
    // directly.
    line.value_text(space_trimmed(replace_quotes_and_commas(database.get_team_name(player.team_id, true).c_str()).c_str()));
    add_names(line, player);
    line.number(player.uniform_number);
    add_birth_and_origin(line, database, player);
    line.number(player.bats).number(player.throws).number(player.position);
    line.number(player.mlb_service_days).number(player.secondary_service_days).number(player.pro_service_years);
    line.number(player.options_used);
    const auto& columns = player_number_columns();
    // Shared by the three loops below, each of which goes on where the one before stopped. This
    // needs the table sorted by rising column: the entry for 111 ends the first loop, and the
    // second begins with it after the 30 cells for columns 81 to 110 are written.
    size_t next = 0;
    // Columns 25 to 80.
    for (; next < columns.size() && columns[next].column <= 80; ++next) line.number(columns[next].get(player));
    // Column 81, "use expected", is written as 0 for each player.
    line.number(0);
    add_expected_stats(line, database, player);
    // The header names ten contract years and ten extension years, columns 91 to 110, so both
    // salary arrays must have ten elements for the later columns to fit.
    for (const int32_t salary : player.contract.salary) line.number(salary);
    for (const int32_t salary : player.club().contract_extension.salary) line.number(salary);
    // Columns 111 to 117.
    for (; next < columns.size() && columns[next].column <= 117; ++next) line.number(columns[next].get(player));
    // Column 118, the stuff split, is a decimal with four places and is written by hand, because
    // the table's getters give whole numbers. An entry for 118 in the table would add a second
    // cell and shift the rest.
    line.value_text(csv_decimal_text(player.ratings.split_ratios.stuff, 4));
    for (; next < columns.size(); ++next) {
        const int64_t value = columns[next].get(player);
        if (columns[next].pitch) {
            // Pitch ratings are written as grade text instead of a number. The cast keeps the low
            // eight bits, so the value must lie within 0 to 255; 300 would be graded as 44.
            line.value_text(get_pitch_grade_text(static_cast<uint8_t>(value)));
        } else {
            line.number(value);
        }
    }
    line.number(player.retired != 0 ? 1 : 0).number(player.is_on_secondary != 0 ? 1 : 0).number(player.is_on_dl != 0 ? 1 : 0);
    return line.end();
}

namespace {

// Writes one file: its header and its lines; false when it could not be written whole.
template <typename LINES>
bool write_csv(const FOLDER& folder, const char* name, const char* header, LINES&& lines) {
    EXPORT_TEXT_FILE file;
    // When the file cannot be opened, the row callback is not called at all.
    if (!file.open(folder, name)) return false;
    file.write(header);
    lines(file);
    // The results of the single writes are not looked at here; success is what close reports, so
    // its result must be passed on.
    return file.close();
}

}  // namespace

// Writes teams, leagues, nations, cities, players, coaches and then the stats files. The first
// failure skips the steps after it and makes the result false, but files already written stay in
// the folder.
bool export_db(DATABASE& database) {
    FOLDER folder;
    // This return comes before the progress dialog is shown, so there is nothing to close on this
    // path.
    if (!enter_import_export_folder(database, folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return false;
    }
    UI_SERVICES& ui = ui_services();
    // From here on the function has no return until the dialog is closed near its end. A new early
    // exit in between would have to close it too.
    ui.show_progress_dialog("Please wait...", "Writing teams.csv...", 8, false);
    ui.step_progress_dialog();
    const auto step = [&ui](const char* message) {
        ui.set_progress_message(message);
        ui.step_progress_dialog();
    };
    bool ok = write_csv(folder, TEAMS_CSV, "//team_id, name, abbr, league_id, level_id, parent_team_id\n",
                        [&](EXPORT_TEXT_FILE& file) {
                            for (int32_t i = 0; i < database.teams.get_count(); ++i) {
                                const auto* team = database.teams.get_as<TEAM>(i);
                                // Inactive teams and all-star teams get no row, so a team id found
                                // in another file may have no match in this one.
                                if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
                                CSV_LINE line;
                                line.number(team->team_id).text(DATABASE::get_team_full_name(team).c_str());
                                line.text(team->abbr.c_str()).number(team->league_id).number(team->level);
                                line.number(team->parent_team_id);
                                file.write(line.end());
                            }
                        });
    // Without a world both pointers are null and the loops below run zero times. The leagues,
    // nations and cities files are then still made, with just their header, and count as success.
    const PTRARRAY* leagues = database.world != nullptr ? &database.world->leagues : nullptr;
    const PTRARRAY* nations = database.world != nullptr ? &database.world->nations : nullptr;
    if (ok) {
        step("Writing leagues.csv...");
        ok = write_csv(folder, LEAGUES_CSV, "//league_id, name, abbr, level_id, parent_league_id\n",
                       [&](EXPORT_TEXT_FILE& file) {
                           for (int32_t i = 0; leagues != nullptr && i < leagues->get_count(); ++i) {
                               const auto* league = leagues->get_as<LEAGUE>(i);
                               if (league == nullptr || league->deleted != 0) continue;
                               CSV_LINE line;
                               line.number(league->league_id).text(league->name.c_str()).text(league->abbr.c_str());
                               line.number(league->league_level).number(league->parent_league_id);
                               file.write(line.end());
                           }
                       });
    }
    if (ok) {
        step("Writing nations.csv...");
        ok = write_csv(folder, NATIONS_CSV,
                       "//nation_id, name, short_name, abbreviation, name_nationality, continent_id, language_id, "
                       "gender, baseball_quality, population, language_ids0, language_ids1, language_ids2, "
                       "language_ids3, language_ids4, language_ids_pct0, language_ids_pct1, language_ids_pct2, "
                       "language_ids_pct3, language_ids_pct4, language_pct_total, ethnicity_pct0, ethnicity_pct1, "
                       "ethnicity_pct2, ethnicity_pct3, ethnicity_pct4, quality_total\n",
                       [&](EXPORT_TEXT_FILE& file) {
                           for (int32_t i = 0; nations != nullptr && i < nations->get_count(); ++i) {
                               const auto* nation = nations->get_as<NATION>(i);
                               if (nation != nullptr) file.write(nation_line(*nation));
                           }
                       });
    }
    if (ok) {
        step("Writing cities.csv...");
        ok = write_csv(folder, CITIES_CSV, "//city_id, nation_id, name, region, latitude, longitude, population\n",
                       [&](EXPORT_TEXT_FILE& file) {
                           for (int32_t i = 0; nations != nullptr && i < nations->get_count(); ++i) {
                               const auto* nation = nations->get_as<NATION>(i);
                               // The null check sits in the loop condition, so an empty nation
                               // slot gives no rows. Cities come out grouped by nation, and the
                               // nation id in each row is that of the nation holding the city.
                               for (int32_t c = 0; nation != nullptr && c < nation->cities.get_count(); ++c) {
                                   const auto* city = nation->cities.get_as<CITY>(c);
                                   if (city == nullptr) continue;
                                   CSV_LINE line;
                                   line.number(city->city_id).number(nation->nation_id).text(city->name.c_str());
                                   line.text(city->region.c_str()).value_text(fixed3(city->latitude));
                                   line.value_text(fixed3(city->longitude)).number(city->population);
                                   file.write(line.end());
                               }
                           }
                       });
    }
    if (ok) {
        step("Writing players.csv...");
        ok = write_csv(folder, PLAYERS_CSV, PLAYERS_HEADER, [&](EXPORT_TEXT_FILE& file) {
            for (int32_t i = 0; i < database.players.get_count(); ++i) {
                auto* player = database.players.get_as<PLAYER>(i);
                // Deleted players are left out, so the "deleted" cell is 0 throughout this file.
                // Retired players stay in and are told apart by their status cell.
                if (player != nullptr && player->deleted == 0) file.write(player_csv_line(database, *player));
            }
        });
    }
    if (ok) {
        step("Writing coaches.csv...");
        ok = write_csv(folder, COACHES_CSV, COACHES_HEADER, [&](EXPORT_TEXT_FILE& file) {
            for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
                const auto* coach = database.coaches.get_as<COACH>(i);
                if (coach != nullptr && coach->deleted == 0) file.write(coach_csv_line(database, *coach));
            }
        });
    }
    if (ok) {
        step("Writing stats files...");
        // Success is read from the returned text: it must contain "COMPLETED" in capitals.
        // Rewording that message would make the whole export report failure even with its files
        // written.
        ok = export_stats_text_files(database, false).find("COMPLETED") != std::string::npos;
    }
    // Reached after success and after a failed file alike, so the dialog does not stay open.
    ui.close_progress_dialog();
    return ok;
}
