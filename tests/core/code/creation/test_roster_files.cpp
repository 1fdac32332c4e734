// The roster file of a league: written and read back unchanged, its format, the cases a hand-edited file
// brings and a missing file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "creation/roster_files.h"
#include "farm_world.h"
#include "world_files.h"
#include "model/contracts/contract.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "zirk/folder.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// The tests in this file build their worlds from these settings, so they differ by name while the
// seed, the 8 teams, the 20 games and the one affiliate level stay the same. A test that needs
// more changes the returned copy before it builds the FARM_WORLD, as the last test does.
FARM_SETTINGS roster_farm(const char* name) {
    FARM_SETTINGS settings;
    settings.name = name;
    settings.seed = 5;
    settings.teams = 8;
    settings.games = 20;
    settings.affiliate_levels = {2};
    return settings;
}

// Both the files the export wrote and the ones a test writes itself are reached through this path,
// so that import_rosters, which is given the folder and a bare file name, opens the same file.
std::string folder_file(const FOLDER& folder, const std::string& name) {
    return std::string(folder.get_path()) + "/" + name;
}

// Empty fields in the middle are kept: "a,,b" gives three fields, so column numbers stay right
// when a cell is blank. An empty field after the last comma is dropped: "a,b," gives two. The
// roster lines end in "eol", so that case does not arise for them. There is no quoting, so a comma
// inside a value would shift the columns after it.
std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    return fields;
}

// The reverse of split_fields for a line with a last field that is not empty. It needs at least
// one field: pop_back takes off the comma after the last one and is undefined on an empty string.
std::string join_fields(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += field + ",";
    line.pop_back();
    return line;
}

// What the file carries of a player and must come back unchanged.
struct PLAYER_PRINT {
    int32_t organization_id;
    std::string names;
    CALENDAR_DATE birth;
    int32_t nation_id;
    int32_t city_id;
    int32_t position;
    int32_t role;
    BATTING_RATINGS vsl;
    BATTING_RATINGS vsr;
    BATTING_RATINGS talent;
    FIELDING_RATINGS fielding;
    RUNNING_RATINGS running;
    PITCH_RATINGS pitches;
    int32_t salary[CONTRACT_MAX_YEARS];
    int32_t years;
    int32_t extension_years;
    uint8_t greed;

    // The first part that differs; empty when none does.
    std::string difference(const PLAYER_PRINT& other) const {
        if (organization_id != other.organization_id) return "organisation";
        // Names are reported with both values, since this one string joins first, last and nick
        // name and the word "names" alone would not tell which of them differs.
        if (names != other.names) return "names " + names + " / " + other.names;
        if (birth.day != other.birth.day || birth.month != other.birth.month || birth.year != other.birth.year)
            return "birth";
        if (nation_id != other.nation_id || city_id != other.city_id) return "birth place";
        // (A pitcher's role is the roster routines' to change.)
        if (position != other.position) return "position";
        if (!(vsl == other.vsl)) return "batting vL";
        if (!(vsr == other.vsr)) return "batting vR";
        if (!(talent == other.talent)) return "batting potential";
        if (!(fielding == other.fielding)) return "fielding";
        if (!(running == other.running)) return "running";
        if (!(pitches == other.pitches)) return "pitches";
        // The whole salary array is compared, not just the years in the contract, so a salary left
        // behind after the last year counts as a difference even when the number of years agrees.
        if (!std::equal(std::begin(salary), std::end(salary), std::begin(other.salary)) || years != other.years)
            return "contract";
        if (extension_years != other.extension_years) return "extension";
        if (greed != other.greed) return "personality";
        return "";
    }
};

// A snapshot by value. The tests keep PLAYER pointers across an import that changes the same
// objects, so the state before it has to be held apart from them for difference() to have
// something to compare.
PLAYER_PRINT print_of(const PLAYER& p) {
    PLAYER_PRINT print{};
    print.organization_id = p.organization_id;
    // The bars keep the three names apart, so a text that moved from one name to another shows as
    // a difference. A player without a nick name ends in a bar, as in "Ann|Lee|"; the pointer is
    // tested first because nick_name may be null.
    print.names = std::string(p.get_first_name().c_str()) + "|" + p.get_last_name().c_str() + "|" +
                  (p.nick_name != nullptr ? p.get_nick_name().c_str() : "");
    print.birth = p.date_of_birth;
    print.nation_id = p.nation_id;
    print.city_id = p.city_of_birth_id;
    print.position = p.position;
    print.role = p.role;
    const RATING_SET& set = p.ratings.true_ratings;
    print.vsl = set.batting_ratings_vsl;
    print.vsr = set.batting_ratings_vsr;
    print.talent = set.batting_ratings_talent;
    print.fielding = set.fielding_ratings;
    print.running = set.running_ratings;
    print.pitches = set.pitching_ratings_pitches;
    std::copy(std::begin(p.contract.salary), std::end(p.contract.salary), std::begin(print.salary));
    print.years = p.contract.years;
    print.extension_years = p.club().contract_extension.years;
    print.greed = p.personality_greed;
    return print;
}

// Gathers the players by way of the teams of the top league. The pointers are borrowed from the
// world and are valid no longer than the FARM_WORLD passed in. The order follows the teams, which
// lets callers take the first player that fits and get the same one in each run of the same world.
std::vector<PLAYER*> organisation_players(FARM_WORLD& w) {
    std::vector<PLAYER*> players;
    for (TEAM* team : w.teams_of(*w.top)) {
        team->list_organization();
        PTRARRAY list;
        team->copy_player_list(list);
        for (int32_t i = 0; i < list.get_count(); ++i) players.push_back(list.get_as<PLAYER>(i));
    }
    return players;
}

TEST(RosterFiles, AnExportedLeagueReadBackUnchangedKeepsItsPlayers) {
    FARM_WORLD w(roster_farm("Round Trip"));
    ASSERT_TRUE(w.ready());
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    // The import ends with the computer's roster routine, which may move a regular to the position his club
    // plays him at: the world is first taken to where that routine leaves it, so that the round trip
    // measures the file alone.
    w.database->initial_setup = 1;
    {
        // The block ends the WORLD_DAY before the export begins. The second pass of the routine
        // starts from the rosters the first one left, so the import's own pass meets a world that
        // has already been through it twice.
        WORLD_DAY day(*w.database);
        day.run_roster_management_for_all_teams(0);
        day.run_roster_management_for_all_teams(0);
    }
    // Folders the user typed stay out: the file lands in the league's folder.
    const ZIRK_STRING message = export_rosters(*w.database, *w.top, "../../rosters.txt");
    EXPECT_EQ(std::string(message.c_str()), "Export COMPLETED to file:\n " + folder_file(*folder, "rosters.txt"));
    const std::string text = test_support::read_file(folder_file(*folder, "rosters.txt"));
    ASSERT_FALSE(text.empty());

    // The format: CR LF line ends, the team list, the header and 144 values and "eol" a player.
    EXPECT_EQ(text.rfind("// List of Teams and their ID's:\r\n", 0), 0U);
    const std::string header = make_roster_file_header().c_str();
    EXPECT_NE(text.find("\r\n" + header + "\r\n"), std::string::npos);
    EXPECT_NE(header.find(", sac bunt, bunt hit,Move vL, Control vL, "), std::string::npos);
    EXPECT_EQ(header.rfind("//Player ID, deleted, Team ID, Team Name, ", 0), 0U);
    // The weight column holds pounds.
    EXPECT_NE(header.find(", Height (cm), Weight (lb), Bats, "), std::string::npos);
    // Commas separate the columns of the header, hence one fewer than there are columns: 144
    // columns give 143 commas. A player line has one field more than the header, the closing
    // "eol", which is why its count below is ROSTER_FILE_COLUMNS + 1.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), ROSTER_FILE_COLUMNS - 1);
    EXPECT_NE(text.find("\r\n// FREE AGENTS\r\n"), std::string::npos);

    std::vector<PLAYER*> players = organisation_players(w);
    ASSERT_GT(players.size(), 100U);
    std::vector<PLAYER_PRINT> before;
    // Taken after the export and before the import, in the order of players, so before[i] and
    // players[i] are the same man in the comparison below.
    for (PLAYER* p : players) before.push_back(print_of(*p));
    int32_t lines = 0;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // getline cuts at LF, so a CR LF line still carries its CR here, and finding it proves the
        // line end. It has to come off before the next test: a blank line is empty and "eol" is
        // the last field only once the CR is gone. The header begins with "//" and is skipped with
        // the comment lines.
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        if (line.empty() || line[0] == '/') continue;
        ++lines;
        const std::vector<std::string> fields = split_fields(line);
        ASSERT_EQ(fields.size(), static_cast<size_t>(ROSTER_FILE_COLUMNS + 1)) << line;
        EXPECT_EQ(fields.back(), "eol");
        // The expected average with three decimals and no leading 0, the split ratio with four.
        EXPECT_TRUE(fields[84].size() == 4 && fields[84][0] == '.') << fields[84];
        // Index 118 is column 119. The size less the place of the point counts the point and what
        // follows it, so four decimals give 5 with or without a digit in front: ".9876" is 5 - 0
        // and "1.0500" is 6 - 1.
        EXPECT_EQ(fields[118].size() - fields[118].find('.'), 5U) << fields[118];
    }
    // The file also has a section for free agents, so it may hold more player lines than the
    // organisations have players; fewer would mean that somebody was left out.
    EXPECT_GE(lines, static_cast<int32_t>(players.size()));

    EXPECT_EQ(std::string(import_rosters(*w.database, *w.top, *folder, "rosters.txt").c_str()), "Import COMPLETE!");
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(before[i].difference(print_of(*players[i])), "") << "player " << players[i]->id;
    }
    // The import leaves the rosters set up until the next day.
    EXPECT_EQ(w.database->initial_setup, 1);
    EXPECT_EQ(w.database->text_logs_suspended, 0);
}

TEST(RosterFiles, AShortRatioAndAnAverageAreWrittenWithTheirDigits) {
    FARM_WORLD w(roster_farm("Digits"));
    ASSERT_TRUE(w.ready());
    PLAYER& player = *organisation_players(w).front();
    // 1.05 needs two decimals where the file writes four, so "1.0500" shows that the zeros on the
    // right are filled in and that a digit other than 0 before the point is kept.
    player.ratings.split_ratios.stuff = 1.05;
    ZIRK_STRING line;
    make_roster_line(*w.database, line, player);
    const std::vector<std::string> fields = split_fields(line.c_str());
    EXPECT_EQ(fields[118], "1.0500");
    EXPECT_EQ(fields[84][0], '.');
}

// One hand-edited line per case, read in one import.
TEST(RosterFiles, HandEditedLinesAreReadAsTheirCasesSay) {
    FARM_WORLD w(roster_farm("Cases"));
    ASSERT_TRUE(w.ready());
    LEAGUE& league = *w.top;
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    // hitters[i] carries the edit of cases[i], and the checks after the import go by the same
    // index. Pitchers are left out so that the case of position 11 really turns a fielder into a
    // pitcher, and players without an organisation so that the case of team 0 has a club to
    // release him from.
    std::vector<PLAYER*> hitters;
    for (PLAYER* p : organisation_players(w))
        if (p->position != 1 && p->organization_id != 0) hitters.push_back(p);
    ASSERT_GE(hitters.size(), 12U);

    struct CASE {
        const char* name;
        std::vector<std::pair<int32_t, std::string>> columns;  // 1-based column, value
    };
    // The order matters, because the expectations below address the cases by index; a new case
    // belongs at the end. Columns 92 to 101 are the ten contract years. Column 21 takes a
    // pitcher's role in place of a position, so 11 is read as position 1 with a pitcher's role.
    const std::vector<CASE> cases = {
        {"team 0", {{3, "0"}}},
        {"two salaries", {{92, "500000"}, {93, "500000"}, {94, "0"}}},
        {"first salary 0", {{92, "0"}}},
        {"position 11", {{21, "11"}}},
        {"empty nick name", {{7, ""}}},
        {"ten salaries", {{92, "400000"}, {93, "400000"}, {94, "400000"}, {95, "400000"}, {96, "400000"},
                          {97, "400000"}, {98, "400000"}, {99, "400000"}, {100, "400000"}, {101, "400000"}}},
        {"one salary, then empty years",
         {{92, "500000"}, {93, ""}, {94, ""}, {95, ""}, {96, ""}, {97, ""}, {98, ""}, {99, ""}, {100, ""}, {101, ""}}},
    };
    // A byte-order mark, a blank line, and a line ended by CR alone, as spreadsheets may save them.
    std::string file = "\xEF\xBB\xBF// edited by hand\n\n";
    // The line ends vary with the index: cases 0, 4 and 6 end in LF, cases 1, 3 and 5 in CR LF,
    // and case 2 in CR alone. If the reader missed the lone CR, cases 2 and 3 would run together
    // and the checks on both would fail.
    for (size_t i = 0; i < cases.size(); ++i) {
        PLAYER& p = *hitters[i];
        ZIRK_STRING line;
        make_roster_line(*w.database, line, p);
        std::string text = line.c_str();
        // make_roster_line ends its line with CR LF. It has to be cut off before splitting, or
        // "eol" would carry it and the line end chosen below would follow a second one. The search
        // must succeed, since erase throws when given npos.
        text.erase(text.find("\r\n"));
        std::vector<std::string> fields = split_fields(text);
        // Columns are counted from 1 and the vector from 0: column 92, the first salary, is
        // fields[91].
        for (const auto& [column, value] : cases[i].columns) fields[column - 1] = value;
        // LF or CR alone ends a line as well as CR LF does.
        file += join_fields(fields) + (i == 2 ? "\r" : i % 2 == 0 ? "\n" : "\r\n");
    }
    // Binary mode keeps the bytes as they were put together; in text mode Windows would turn each
    // LF into CR LF and the mixed line ends would be lost. The stream is a temporary, so the file
    // is flushed and closed at the end of this statement, before the import opens it.
    std::ofstream(folder_file(*folder, "edited.txt"), std::ios::binary) << file;
    test_support::RECORDING_UI ui;
    // The import asks before it changes players, and this is the answer it gets. The recorder is a
    // local object installed by address, so it is taken out again straight after the import,
    // before any assertion can leave the test and destroy it.
    ui.questions_answered = {true};
    install_ui_services(&ui);
    const std::string result = import_rosters(*w.database, league, *folder, "edited.txt").c_str();
    install_ui_services(nullptr);
    // The beginning is compared and not the whole text, because the import may add a report of
    // what the roster routine changed after this first sentence.
    EXPECT_EQ(result.rfind("Import COMPLETE!", 0), 0u) << result;
    ASSERT_EQ(ui.questions.size(), 1u);
    // (The empty nick name changes nothing for a player without one.)
    EXPECT_EQ(ui.questions[0].rfind("The file changes ", 0), 0u) << ui.questions[0];
    EXPECT_NE(ui.questions[0].find(std::string(hitters[0]->get_full_name(false).c_str()) + " (Team ID)"),
              std::string::npos)
        << ui.questions[0];

    // Team 0 means release: he leaves the organisation, is marked as a free agent and his contract
    // ends, although the salary columns of his line were left as exported.
    const PLAYER& released = *hitters[0];
    EXPECT_EQ(released.organization_id, 0) << cases[0].name;
    EXPECT_EQ(released.free_agent, 1) << cases[0].name;
    EXPECT_EQ(released.contract.years, 0) << cases[0].name;

    // The number of years is not in the edited columns; it follows from the salaries up to the
    // first 0. Here 500000, 500000, 0 gives 2 years, and the league and season are those of the
    // import.
    const PLAYER_CONTRACT& two = hitters[1]->contract;
    EXPECT_EQ(two.years, 2) << cases[1].name;
    EXPECT_EQ(two.salary[0], 500000) << cases[1].name;
    EXPECT_EQ(two.salary[1], 500000) << cases[1].name;
    EXPECT_EQ(two.salary[2], 0) << cases[1].name;
    EXPECT_EQ(two.contract_league_id, league.league_id) << cases[1].name;
    EXPECT_EQ(two.season_year, league.season_year) << cases[1].name;

    // A 0 in the first year ends the contract before it starts, whatever the later salary columns
    // of the line still hold.
    EXPECT_EQ(hitters[2]->contract.years, 0) << cases[2].name;
    EXPECT_EQ(hitters[2]->contract.is_major, 0) << cases[2].name;

    // A starter, though the roster routines that end the import may give him another pitcher's role.
    EXPECT_EQ(hitters[3]->position, 1) << cases[3].name;
    EXPECT_GE(hitters[3]->role, 11) << cases[3].name;
    EXPECT_LE(hitters[3]->role, 13) << cases[3].name;

    // The id and the pointer have to be cleared together, since print_of and code like it decide
    // by the pointer whether there is a nick name.
    EXPECT_EQ(hitters[4]->nick_name_id, 0) << cases[4].name;
    EXPECT_EQ(hitters[4]->nick_name, nullptr) << cases[4].name;

    // The longest contract the file can carry: no 0 follows the tenth salary, so the count has to
    // stop at the last column, 101, which is salary[9].
    const PLAYER_CONTRACT& ten = hitters[5]->contract;
    EXPECT_EQ(ten.years, 10) << cases[5].name;
    EXPECT_EQ(ten.salary[9], 400000) << cases[5].name;
    EXPECT_EQ(ten.season_year, league.season_year) << cases[5].name;
    EXPECT_EQ(ten.player_id, hitters[5]->id) << cases[5].name;
    EXPECT_EQ(ten.contract_team_id, hitters[5]->organization_id) << cases[5].name;
    EXPECT_EQ(ten.contract_league_id, league.league_id) << cases[5].name;

    // An empty salary ends the contract as a 0 does: the year before is not copied.
    const PLAYER_CONTRACT& one = hitters[6]->contract;
    EXPECT_EQ(one.years, 1) << cases[6].name;
    EXPECT_EQ(one.salary[0], 500000) << cases[6].name;
    EXPECT_EQ(one.salary[1], 0) << cases[6].name;

}

TEST(RosterFiles, AMissingFileChangesNothing) {
    FARM_WORLD w(roster_farm("Missing"));
    ASSERT_TRUE(w.ready());
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    // The successful import above ends with this at 1. Starting from 0 therefore shows that a file
    // that cannot be opened ends the import before it touches the world's state.
    w.database->initial_setup = 0;
    std::vector<PLAYER*> players = organisation_players(w);
    std::vector<PLAYER_PRINT> before;
    for (PLAYER* p : players) before.push_back(print_of(*p));
    EXPECT_EQ(std::string(import_rosters(*w.database, *w.top, *folder, "none.txt").c_str()),
              "ERROR: Could not open file:\n " + folder_file(*folder, "none.txt"));
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(before[i].difference(print_of(*players[i])), "");
    EXPECT_EQ(w.database->initial_setup, 0);
}

// The player lines of the league's roster file as the export writes it now, by player id (the 1-based column
// numbers are the vector's indexes + 1).
std::map<int32_t, std::vector<std::string>> exported_lines(FARM_WORLD& w, const FOLDER& folder) {
    // Exports afresh on each call and replaces round_trip.txt, so the result is the world as it
    // stands now. The first import of the round-trip test reads the very file this leaves behind.
    export_rosters(*w.database, *w.top, "round_trip.txt");
    std::map<int32_t, std::vector<std::string>> lines;
    std::istringstream stream(test_support::read_file(folder_file(folder, "round_trip.txt")));
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '/') continue;
        std::vector<std::string> fields = split_fields(line);
        // Keyed by the first column, the player id, so that two exports can be compared man by man
        // even if the order of their lines differs. A player with no line has no entry, and at()
        // on his id throws.
        lines[std::stoi(fields[0])] = fields;
    }
    return lines;
}

// A league's roster file as a round trip over its saved world, played for some days: imported unchanged it
// changes no world file (no player moves, no ratio drifts); each edited cell changes its own column alone
// (the expected line, columns 85 to 91, follows the ratings it is derived from).
TEST(RoundTripRosterFile, AnUnchangedFileChangesNoWorldFileAndAnEditedCellItsOwnColumn) {
    FARM_WORLD w(roster_farm("Roster Round Trip"));
    ASSERT_TRUE(w.ready());
    for (int32_t day = 0; day < 6; ++day) ASSERT_TRUE(w.next_day());
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    // The order is what makes the comparison valid: save, keep the files, import, save again,
    // compare. Without this first save, the changes of the six days played would show up as
    // changes made by the import.
    ASSERT_TRUE(w.database->save_database(false));
    const std::map<std::string, std::string> saved = test_support::saved_world_files(*w.database);
    const std::map<int32_t, std::vector<std::string>> exported = exported_lines(w, *folder);
    ASSERT_GT(exported.size(), 100U);
    // The second round reads the same file into the world the first one left, so a value that
    // shifts a little with each import has two chances to show.
    for (int32_t round = 0; round < 2; ++round)
        EXPECT_EQ(std::string(import_rosters(*w.database, *w.top, *folder, "round_trip.txt").c_str()), "Import COMPLETE!");
    EXPECT_EQ(w.database->text_logs_suspended, 0);
    ASSERT_TRUE(w.database->save_database(false));
    EXPECT_EQ(test_support::changed_files(saved, test_support::saved_world_files(*w.database)), "");

    struct CASE {
        const char* name;
        bool pitcher;
        int32_t column;  // 1-based
        std::function<std::string(const std::string&)> edit;
        const char* label;  // the header's name of the column
    };
    const auto plus = [](int32_t step) {
        // The step is captured by value because the returned function outlives the call to plus:
        // it is kept in the cases and run much later, when a reference to the parameter would
        // dangle.
        return [step](const std::string& v) { return std::to_string(std::stoi(v) + step); };
    };
    const std::vector<CASE> cases = {
        {"a nickname", false, 7, [](const std::string&) { return std::string("Smith"); }, "NickName"},
        {"a uniform number", true, 8, [](const std::string& v) { return std::to_string((std::stoi(v) + 1) % 100); },
         "UniformNumber"},
        {"a batter's speed", false, 46, plus(-4), "speed"},
        {"a pitcher's stuff split", true, 119, [](const std::string& v) {
             // The result is compared as text with the next export, so it must be written just as
             // the export writes it. ".9500" becomes 0.9625, printed as "0.9625" and cut to
             // ".9625"; ".9900" becomes "1.0025", which keeps its 1.
             char text[16];
             std::snprintf(text, sizeof text, "%.4f", std::stod(v) + 0.0125);
             // The file's form: no "0" before the point.
             const std::string written = text;
             return written.rfind("0.", 0) == 0 ? written.substr(1) : written;
         }, "Stuff R/L split"},
        {"a salary of this year", false, 92, plus(30000), "contract y1"},
    };
    std::set<int32_t> taken;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Exported again for each case, so the edits of the cases before are already in it and
        // what differs afterwards comes from this import alone.
        const std::map<int32_t, std::vector<std::string>> before = exported_lines(w, *folder);
        PLAYER* player = nullptr;
        // The first player of the wanted kind who has a salary this year and was not used by an
        // earlier case. The null test keeps the first match while the loop runs on.
        for (PLAYER* p : organisation_players(w))
            if (player == nullptr && (p->position == 1) == c.pitcher && p->contract.salary[0] > 0 && taken.count(p->id) == 0)
                player = p;
        ASSERT_NE(player, nullptr);
        taken.insert(player->id);
        const int32_t team = player->team_id;
        std::vector<std::string> fields = before.at(player->id);
        const std::string value = c.edit(fields[static_cast<size_t>(c.column - 1)]);
        fields[static_cast<size_t>(c.column - 1)] = value;
        // The file holds this one line, without header or team list. The comparison below covers
        // the whole league, so it also shows that players the file does not name are left as they
        // are.
        test_support::write_file(folder_file(*folder, "edited.txt"), join_fields(fields) + "\r\n");
        test_support::RECORDING_UI ui;
        ui.questions_answered = {true};
        install_ui_services(&ui);
        EXPECT_EQ(std::string(import_rosters(*w.database, *w.top, *folder, "edited.txt").c_str()), "Import COMPLETE!");
        install_ui_services(nullptr);
        // Asked first, naming him and the one column.
        EXPECT_EQ(ui.questions, (std::vector<std::string>{"The file changes 1 player: " +
                                                          std::string(player->get_full_name(false).c_str()) + " (" +
                                                          c.label + "). Import?"}));

        // Collects the differences of the league as "id:column old -> new", so a speed lowered
        // from 60 to 56 reads "17:46 60 -> 56" for player 17. The list must hold exactly that one
        // entry, which catches a lost edit and a side effect alike. Indexes 84 to 90 are columns
        // 85 to 91, which may follow an edit.
        std::vector<std::string> changed;
        for (const auto& [id, was] : exported_lines(w, *folder))
            for (size_t i = 0; i < was.size(); ++i)
                if ((i < 84 || i > 90) && was[i] != before.at(id)[i])
                    changed.push_back(std::to_string(id) + ":" + std::to_string(i + 1) + " " + before.at(id)[i] + " -> " + was[i]);
        EXPECT_EQ(changed, (std::vector<std::string>{std::to_string(player->id) + ":" + std::to_string(c.column) + " " +
                                                     before.at(player->id)[static_cast<size_t>(c.column - 1)] + " -> " + value}));
        EXPECT_EQ(player->team_id, team);
    }
}

// A file that moves a player to another organisation asks first, naming him; No changes nothing; Yes moves him
// and names every other player the roster routine moved when it set the two organisations' rosters again, and
// every position (a pitcher's role) and salary of this season it changed.
TEST(UserRoadsRosterFile, AMoveIsAskedForAndTheRosterRoutinesOtherMovesAreNamed) {
    FARM_WORLD w(roster_farm("Asked"));
    ASSERT_TRUE(w.ready());
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    const std::map<int32_t, std::vector<std::string>> exported = exported_lines(w, *folder);
    PLAYER* mover = nullptr;
    TEAM* target = nullptr;
    for (PLAYER* p : organisation_players(w)) {
        // His team has to be the organisation itself, so the mover comes from a parent club and
        // not from an affiliate. The target is the first other club of the top league without a
        // parent.
        if (mover != nullptr || p->team_id == 0 || p->team_id != p->organization_id) continue;
        for (int32_t t = 1; t <= w.database->teams.get_count() && target == nullptr; ++t) {
            TEAM* team = w.database->get_team(t);
            if (team != nullptr && team->parent_team_id == 0 && team->league_id == w.top->league_id &&
                team->team_id != p->organization_id)
                target = team;
        }
        mover = p;
    }
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(target, nullptr);
    std::vector<std::string> fields = exported.at(mover->id);
    fields[2] = std::to_string(target->team_id);
    test_support::write_file(folder_file(*folder, "moved.txt"), join_fields(fields) + "\r\n");
    // Team, organisation, position (a pitcher's role) and this season's salary of every player.
    using STANDING = std::tuple<int32_t, int32_t, int32_t, int32_t>;
    // Ids start at 1, so entry i belongs to player i + 1. An id without a player still gets an
    // entry of zeros; skipping it would shift those behind it and compare different men before and
    // after.
    const auto standing = [&] {
        std::vector<STANDING> out;
        for (int32_t i = 1; i <= w.database->players.get_count(); ++i) {
            const PLAYER* p = w.database->get_player(i);
            if (p == nullptr) {
                out.emplace_back(0, 0, 0, 0);
                continue;
            }
            // For a pitcher the role stands in for the position, so a starter made a reliever
            // shows as a change although his position stays 1. The salary is taken at current_year
            // and not at index 0, as the contract may be past its first year.
            out.emplace_back(p->team_id, p->organization_id, p->position == 1 ? p->role : p->position,
                             p->contract.salary[p->contract.current_year]);
        }
        return out;
    };
    const std::string question = "The file changes 1 player: " + std::string(mover->get_full_name(false).c_str()) +
                                 " (Team ID). A player who changes team is placed by the roster routine of the "
                                 "organisations he leaves and joins, which may move their other players between "
                                 "their teams as well. Import?";
    const std::vector<STANDING> before = standing();
    // No comes first: it must leave the world equal to before, which then still serves as the
    // starting point for Yes. In the other order the move would already have been made when No was
    // tried.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Yes" : "No");
        test_support::RECORDING_UI ui;
        ui.questions_answered = {answer};
        install_ui_services(&ui);
        const std::string result = import_rosters(*w.database, *w.top, *folder, "moved.txt").c_str();
        install_ui_services(nullptr);
        EXPECT_EQ(ui.questions, std::vector<std::string>{question});
        if (!answer) {
            EXPECT_EQ(result, ROSTER_IMPORT_CANCELLED);
            EXPECT_EQ(standing(), before);
            continue;
        }
        // The organisation is checked and not the team, because the roster routine decides which
        // club of the organisation he joins.
        EXPECT_EQ(mover->organization_id, target->team_id);
        const std::vector<STANDING> after = standing();
        int32_t others = 0;
        int32_t changes = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            const PLAYER* p = w.database->get_player(static_cast<int32_t>(i + 1));
            const std::string name = p != nullptr ? p->get_full_name(false).c_str() : "";
            const auto& [team, organisation, position, salary] = after[i];
            const auto& [team_was, organisation_was, position_was, salary_was] = before[i];
            // The file itself moved the mover, so he is not counted among the others. A change of
            // his position or salary is counted below like anyone else's, since the file did not
            // ask for it.
            if ((team != team_was || organisation != organisation_was) && p != mover) {
                ++others;
                EXPECT_NE(result.find(name + " ("), std::string::npos) << name << " moved: " << result;
            }
            if (position != position_was) {
                ++changes;
                EXPECT_NE(result.find(name + " (" + get_position_string(position_was, false, false).c_str() + " to " +
                                      get_position_string(position, false, false).c_str() + ")"),
                          std::string::npos)
                    << name << " changed position: " << result;
            }
            if (salary != salary_was) {
                ++changes;
                EXPECT_NE(result.find(name + " (" + w.database->get_money_string(salary_was).c_str() + " to " +
                                      w.database->get_money_string(salary).c_str() + ")"),
                          std::string::npos)
                    << name << " changed salary: " << result;
            }
        }
        // (Each list names its first ten in full; the routine changes fewer here.)
        EXPECT_GT(changes, 0) << "the routine changed no position or salary in this world: " << result;
        if (others + changes == 0) {
            EXPECT_EQ(result, "Import COMPLETE!");
        } else {
            EXPECT_EQ(result.rfind("Import COMPLETE!\n\nThe roster routine placed the players the file moved and set "
                                   "the rosters of their organisations again, which ",
                                   0),
                      0u)
                << result;
        }
        // The text stops at "player" so that it fits one as well as several: "which moved 1 other
        // player" is also how the plural form begins.
        if (others > 0) EXPECT_NE(result.find("which moved " + std::to_string(others) + " other player"), std::string::npos) << result;
    }
}

}  // namespace

namespace {

// What the import's question names is what it does: a file that changes one value of every kind of column
// (each on a player of its own) is asked for once, naming what follows from an edit (the BABIP that gives an
// edited contact, the pitches rated anew for an edited stuff, the stuff that follows edited pitches), and the
// next export holds every changed value, with every other value of those players as it was but what the
// question said follows; a deleted player leaves the world, a position of 13 makes a closer.
TEST(UserRoadsRosterFile, EveryChangedValueOfEveryKindOfColumnIsInTheNextExport) {
    FARM_SETTINGS settings = roster_farm("Every Kind");
    // Set before the world is built from the settings. This test later looks for a nation with
    // more than one city, which the others do not need.
    settings.populate_nations = true;
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    for (int32_t day = 0; day < 3; ++day) ASSERT_TRUE(w.next_day());
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    const std::map<int32_t, std::vector<std::string>> before = exported_lines(w, *folder);
    const auto plus = [](int32_t step) {
        return [step](const std::string& v) { return std::to_string(std::stoi(v) + step); };
    };
    const auto text = [](const char* value) { return [value](const std::string&) { return std::string(value); }; };
    // Steps through the values first to first + count - 1 and wraps at the end, so the result
    // stays in range and differs from the old one when count is 2 or more. With cycle(1, 12), "3"
    // gives (3 - 1 + 1) % 12 + 1 = 4 and "12" gives 1; with cycle(0, 3), "2" gives 0.
    const auto cycle = [](int32_t first, int32_t count) {
        return [first, count](const std::string& v) { return std::to_string((std::stoi(v) - first + 1) % count + first); };
    };
    std::vector<int32_t> pitches;
    for (int32_t column = 121; column <= 132; ++column) pitches.push_back(column);
    std::vector<int32_t> potential_pitches;
    for (int32_t column = 133; column <= 144; ++column) potential_pitches.push_back(column);
    struct CASE {
        bool pitcher;
        int32_t column;  // 1-based
        std::function<std::string(const std::string&)> edit;
        // These columns are excused from the check for side effects; they may change but do not
        // have to. What the player is told about them is checked by the text in told.
        std::vector<int32_t> follow;  // the columns that follow from the edit
        const char* told;             // what the question says follows, "" for nothing
    };
    // The edits with consequences come first: the question names its first ten players in full.
    const std::vector<CASE> cases = {
        {false, 26, plus(38), {31}, "(Contact vL; BABIP vL set to give Contact vL)"},
        {false, 38, plus(9), {43}, "(Contact Pot; BABIP Pot set to give Contact Pot)"},
        {true, 118, plus(-6), pitches, "(Stuff Overall; his pitches rated anew for Stuff Overall)"},
        {true, 120, plus(4), potential_pitches, "(Stuff Pot.; his potential pitches rated anew for Stuff Pot.)"},
        {true, 121, plus(10), {118}, "(Fastball (scale: 0-255); Stuff Overall following from them)"},
        {true, 135, plus(12), {120}, "(Curveball Pot.; Stuff Pot. following from them)"},
        {true, 63, cycle(1, 8), {118, 120}, "(Velocity; Stuff Overall following from them; Stuff Pot. following from them)"},
        {false, 5, text("Quarrington"), {}, ""}, {false, 6, text("Bartholomew"), {}, ""}, {false, 7, text("Stretch"), {}, ""},
        {false, 8, [](const std::string& v) { return std::to_string((std::stoi(v) + 7) % 100); }, {}, ""},
        {false, 9, cycle(1, 28), {}, ""}, {false, 10, cycle(1, 12), {}, ""}, {false, 11, plus(-1), {}, ""},
        {false, 16, cycle(1, 5), {}, ""}, {false, 17, plus(3), {}, ""}, {false, 18, plus(-6), {}, ""},
        {false, 19, cycle(1, 3), {}, ""}, {true, 20, cycle(1, 2), {}, ""},
        {false, 22, plus(40), {}, ""}, {false, 23, plus(25), {}, ""}, {false, 24, plus(1), {}, ""}, {false, 25, plus(1), {}, ""},
        {false, 33, plus(-11), {}, ""}, {false, 44, plus(5), {}, ""}, {false, 45, cycle(0, 3), {}, ""},
        {false, 46, plus(-4), {}, ""}, {false, 49, plus(7), {}, ""}, {false, 50, plus(-3), {}, ""},
        {true, 51, plus(12), {}, ""}, {true, 54, plus(-8), {}, ""}, {true, 56, plus(6), {}, ""}, {true, 58, plus(4), {}, ""},
        {true, 60, plus(-5), {}, ""}, {true, 62, plus(9), {}, ""},
        {false, 64, plus(10), {}, ""}, {false, 70, plus(-10), {}, ""}, {false, 76, plus(20), {}, ""},
        {false, 92, plus(30000), {}, ""}, {false, 102, text("750000"), {}, ""}, {false, 112, plus(15), {}, ""},
        {false, 117, plus(-10), {}, ""},
    };
    struct EDIT {
        int32_t column;
        std::string value;
        std::vector<int32_t> follow;
    };
    // One edit for each player is enough because pick does not hand out the same man twice. That
    // is also what lets a side effect be traced to the column that caused it.
    std::map<int32_t, EDIT> edits;  // by player id
    std::vector<std::string> lines;
    std::set<int32_t> taken;
    // Returns the first player who fits and was not taken, and marks him as taken in the same
    // statement; null when there is none. Since the first match wins, the order of the calls
    // decides who is left for the later ones.
    const auto pick = [&](const std::function<bool(const PLAYER&)>& fits) -> const PLAYER* {
        for (const PLAYER* p : organisation_players(w))
            if (taken.count(p->id) == 0 && fits(*p)) return taken.insert(p->id), p;
        return nullptr;
    };
    for (const CASE& c : cases) {
        const PLAYER* player = pick([&](const PLAYER& p) {
            const std::vector<std::string>& fields = before.at(p.id);
            // A pitch he throws; a salary to raise.
            return (p.position == 1) == c.pitcher &&
                   (c.column < 121 || std::stoi(fields[static_cast<size_t>(c.column - 1)]) >= 40) &&
                   (c.column != 92 || std::stoi(fields[91]) > 0);
        });
        ASSERT_NE(player, nullptr) << "column " << c.column;
        std::vector<std::string> fields = before.at(player->id);
        const std::string value = c.edit(fields[static_cast<size_t>(c.column - 1)]);
        fields[static_cast<size_t>(c.column - 1)] = value;
        edits[player->id] = {c.column, value, c.follow};
        lines.push_back(join_fields(fields));
    }
    // The nation and the city change together (a city of another nation).
    const NATION* other_nation = nullptr;
    const CITY* other_city = nullptr;
    // Takes the second city, index 1, of the first nation that has more than one. The traveller
    // has to come from a different nation, or the nation's columns would not change.
    for (int32_t i = 0; i < w.database->world->nations.get_count() && other_city == nullptr; ++i) {
        const auto* nation = static_cast<const NATION*>(w.database->world->nations.get(i));
        if (nation != nullptr && nation->cities.get_count() > 1) {
            other_nation = nation;
            other_city = static_cast<const CITY*>(nation->cities.get(1));
        }
    }
    ASSERT_NE(other_city, nullptr);
    const PLAYER* traveller = pick([&](const PLAYER& p) { return p.nation_id != other_nation->nation_id; });
    ASSERT_NE(traveller, nullptr);
    {
        std::vector<std::string> fields = before.at(traveller->id);
        fields[11] = std::to_string(other_nation->nation_id);
        fields[13] = std::to_string(other_city->city_id);
        // Column 14, the city's id, is the one checked for its new value. The nation's id in
        // column 12 was edited with it and columns 13 and 15 go along, so these three may differ.
        edits[traveller->id] = {14, fields[13], {12, 13, 15}};
        lines.push_back(join_fields(fields));
    }
    // A reliever made a closer, a player deleted.
    PLAYER* closer = const_cast<PLAYER*>(pick([](const PLAYER& p) { return p.position == 1 && p.role == 12; }));
    // The deleted player's organisation holds no edited player: the roster routine fills the place he leaves
    // and may move a team mate to another position or club of it.
    std::set<int32_t> edited_organisations;
    for (const auto& [id, edit] : edits) edited_organisations.insert(w.database->get_player(id)->organization_id);
    // The assertion that closer was found comes later, so a null has to be passed over here.
    if (closer != nullptr) edited_organisations.insert(closer->organization_id);
    // pick returns pointers to const, while the players it walks through are not const themselves,
    // so the cast gives back what organisation_players handed out. The choice comes after the
    // edited organisations are known, because it depends on them.
    PLAYER* deleted = const_cast<PLAYER*>(pick(
        [&](const PLAYER& p) { return p.position != 1 && edited_organisations.count(p.organization_id) == 0; }));
    ASSERT_NE(closer, nullptr);
    ASSERT_NE(deleted, nullptr);
    // These two are not entered in edits, so the column checks below pass them over; their outcome
    // is read from the player objects at the end. Column 21 is the position and column 2 the
    // deleted mark.
    for (const auto& [player, column, value] : {std::tuple{closer, 21, "13"}, std::tuple{deleted, 2, "1"}}) {
        std::vector<std::string> fields = before.at(player->id);
        fields[static_cast<size_t>(column - 1)] = value;
        lines.push_back(join_fields(fields));
    }
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    test_support::write_file(folder_file(*folder, "every_kind.txt"), file);
    test_support::RECORDING_UI ui;
    ui.questions_answered = {true};
    install_ui_services(&ui);
    const std::string result = import_rosters(*w.database, *w.top, *folder, "every_kind.txt").c_str();
    install_ui_services(nullptr);
    ASSERT_EQ(ui.questions.size(), 1u);
    const std::string& question = ui.questions[0];
    // The count in the question must equal the number of lines written: one for each case and one
    // each for the traveller, the closer and the deleted player. An edit that the import took for
    // no change would lower it.
    EXPECT_EQ(question.rfind("The file changes " + std::to_string(lines.size()) + " players: ", 0), 0u) << question;
    for (const CASE& c : cases)
        if (c.told[0] != '\0') EXPECT_NE(question.find(c.told), std::string::npos) << c.told << " in " << question;

    const std::map<int32_t, std::vector<std::string>> after = exported_lines(w, *folder);
    // Failures are gathered in two lists and compared once at the end, so one run shows the edits
    // that did not last and the columns that moved without being edited, instead of stopping at
    // the first.
    std::vector<std::string> lost;
    std::vector<std::string> moved;
    for (const auto& [id, edit] : edits) {
        const std::vector<std::string>& now = after.at(id);
        const std::vector<std::string>& was = before.at(id);
        const auto column_text = [](int32_t column) { return std::to_string(column); };
        if (now[static_cast<size_t>(edit.column - 1)] != edit.value)
            lost.push_back(column_text(edit.column) + ": " + was[static_cast<size_t>(edit.column - 1)] + " -> " +
                           edit.value + " became " + now[static_cast<size_t>(edit.column - 1)]);
        for (size_t i = 0; i < now.size(); ++i) {
            const auto column = static_cast<int32_t>(i + 1);
            // Columns 83 to 91 are passed over for everybody, two more than in the round-trip
            // test, and the columns that follow from this edit are passed over for this player
            // alone.
            if (column == edit.column || (column >= 83 && column <= 91) ||
                std::find(edit.follow.begin(), edit.follow.end(), column) != edit.follow.end())
                continue;
            if (now[i] != was[i])
                moved.push_back("editing " + column_text(edit.column) + " changed " + column_text(column) + ": " +
                                was[i] + " -> " + now[i]);
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
    EXPECT_EQ(moved, std::vector<std::string>{});
    EXPECT_EQ(closer->position, 1);
    EXPECT_EQ(closer->role, 13);
    // The player object is marked and not destroyed, so the pointer can still be read after the
    // import; it is the export that leaves him out.
    EXPECT_EQ(deleted->deleted, 1);
    EXPECT_EQ(after.count(deleted->id), 0u);
    // The deleted player's club was set again by the roster routine.
    EXPECT_EQ(result.rfind("Import COMPLETE!", 0), 0u) << result;
}

}  // namespace
