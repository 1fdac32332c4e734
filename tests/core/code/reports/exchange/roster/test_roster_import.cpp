// The roster import: an unchanged export comes back as it was; each kind of edit of players.csv and
// coaches.csv does what it says; a file that is missing changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../exchange_world.h"
#include "database/csv_line.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/person/face_parameters.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"
#include "reports/exchange/stats_text_files.h"
#include "recording_ui.h"

namespace {

using exchange_test::fields_of;
using exchange_test::import_export_path;
using exchange_test::lines_of;
using exchange_test::played_database;
using exchange_test::played_world;

// The fields of one line joined again in the files' form.
std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
    return line;
}

// Where every player stands: team, organisation, deleted and retired flags.
std::vector<std::string> standing(DATABASE& database) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        out.push_back(std::to_string(p->team_id) + "/" + std::to_string(p->organization_id) + "/" +
                      std::to_string(p->deleted) + "/" + std::to_string(p->retired));
    }
    return out;
}

// What names a record a case added, let go before the record goes.
void let_go(DATABASE& database, PLAYER& added) {
    make_free_agent_everywhere(database, added);
    database.forget_player(&added);
}
void let_go(DATABASE& database, COACH& added) {
    if (TEAM* team = database.get_team(added.team_id)) team->release_coach(added, false);
}

// The players or coaches a case adds to the shared world go again when it ends.
template <typename RECORD>
struct DROP_ADDED {
    DATABASE& database;
    PTRARRAY& list;
    int32_t count;
    ~DROP_ADDED() {
        while (list.get_count() > count) {
            const int32_t last = list.get_count() - 1;
            auto* added = list.get_as<RECORD>(last);
            if (added != nullptr) let_go(database, *added);
            const bool owned = list.get_element_destructor() != nullptr;
            list.remove_at(last);
            if (!owned) delete static_cast<PERSON*>(added);
        }
    }
};

class RosterImport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(played_world().ready()); }
    std::string path(const char* name) { return import_export_path(database) + "/" + name; }
    PLAYER& player(int32_t id) { return *database.players.get_as<PLAYER>(id - 1); }
    // The first player the test may use for one case: on a team or not, pitcher or not, not yet taken.
    PLAYER* pick(bool on_team, int32_t position, std::vector<int32_t>& taken, bool with_lines = true) {
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            auto* p = database.players.get_as<PLAYER>(i);
            const bool lines = p->lists().season_batting_lines.get_count() > 0 ||
                               p->lists().season_pitching_lines.get_count() > 0;
            if (p->deleted != 0 || p->retired != 0 || p->draft_eligible != 0 || p->hidden != 0) continue;
            if ((p->team_id != 0) != on_team || (position != 0 && (p->position == 1) != (position == 1))) continue;
            if (lines != with_lines || std::find(taken.begin(), taken.end(), p->id) != taken.end()) continue;
            taken.push_back(p->id);
            return p;
        }
        return nullptr;
    }
    // The exported players file's lines, and the line of each player id.
    std::vector<std::string> exported_lines(std::map<int32_t, size_t>& line_of) {
        std::vector<std::string> lines = lines_of(test_support::read_file(path(PLAYERS_CSV)));
        for (size_t i = 1; i < lines.size(); ++i) line_of[std::stoi(lines[i])] = i;
        return lines;
    }
    void write_players(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), text));
    }
    // The import, its question answered Yes.
    bool import_answering_yes(std::string& why) {
        test_support::RECORDING_UI ui;
        ui.questions_answered = {true};
        install_ui_services(&ui);
        const bool imported = import_db(database, &why);
        install_ui_services(nullptr);
        return imported;
    }
    DATABASE& database = played_database();
};

TEST_F(RosterImport, AnUnchangedExportPutsEveryPlayerBackOnHisTeam) {
    PLAYER* retired = exchange_test::retired_on_disk(database);
    ASSERT_NE(retired, nullptr);
    database.load_retired_player(retired);
    const PLAYER_RATINGS retired_ratings = retired->ratings;
    // The organisation of each player: the roster routine may move him between its teams afterwards.
    std::map<int32_t, int32_t> teams;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        if (p->deleted == 0 && p->retired == 0) teams[p->id] = p->organization_id;
    }
    std::set<int32_t> reported;
    for (const auto& [id, team] : teams)
        if (database.find_scouting_report(-1, id) != nullptr) reported.insert(id);
    const int32_t count = database.players.get_count();
    ASSERT_TRUE(export_db(database));
    std::string why;
    ASSERT_TRUE(import_db(database, &why)) << why;

    EXPECT_EQ(database.players.get_count(), count);
    int32_t moved = 0;
    for (const auto& [id, team] : teams) {
        EXPECT_EQ(player(id).deleted, 0) << id;
        if (player(id).organization_id != team && moved++ < 5)
            ADD_FAILURE() << "player " << id << " in organisation " << player(id).organization_id << " not " << team;
    }
    EXPECT_EQ(retired->retired, 1);
    EXPECT_TRUE(retired->ratings.true_ratings.batting_ratings_overall ==
                retired_ratings.true_ratings.batting_ratings_overall);
    EXPECT_EQ(farm_world::find_misplaced_players(database), "");
    // The lines change nothing: a player without the association's report is not scouted anew (the report
    // made draws from the generator), and every report stays.
    int32_t scouted = 0;
    for (const auto& [id, team] : teams) {
        const bool now = database.find_scouting_report(-1, id) != nullptr;
        if (now != (reported.count(id) != 0) && scouted++ < 5)
            ADD_FAILURE() << "player " << id << (now ? " has a report made" : " lost his report");
    }
    EXPECT_EQ(database.text_logs_suspended, 0);
}

TEST_F(RosterImport, EachEditOfALineDoesWhatItSays) {
    ASSERT_TRUE(export_db(database));
    std::vector<std::string> lines = lines_of(test_support::read_file(path(PLAYERS_CSV)));
    std::map<int32_t, size_t> line_of;
    for (size_t i = 1; i < lines.size(); ++i) line_of[std::stoi(lines[i])] = i;
    std::vector<int32_t> taken;
    PLAYER* gone = pick(true, 0, taken);
    PLAYER* reliever = pick(true, 2, taken);
    PLAYER* pitcher = pick(true, 1, taken);
    PLAYER* late = pick(true, 2, taken);
    PLAYER* strong = pick(true, 2, taken);
    PLAYER* signed_up = pick(true, 2, taken);
    PLAYER* idle = pick(false, 0, taken, false);
    PLAYER* retiring = pick(true, 0, taken);
    PLAYER* resting = pick(true, 2, taken);
    PLAYER* vanishing = pick(false, 0, taken, false);
    PLAYER* one_year = pick(true, 2, taken);
    {
        const char* names[] = {"gone", "reliever", "pitcher", "late", "strong", "signed_up", "idle", "retiring",
                               "resting", "vanishing", "one_year"};
        const PLAYER* const picked[] = {gone, reliever, pitcher, late, strong, signed_up, idle, retiring, resting, vanishing,
                                        one_year};
        for (size_t i = 0; i < std::size(picked); ++i) ASSERT_NE(picked[i], nullptr) << "no player for the case " << names[i];
    }
    signed_up->contract.current_year = 0;
    const auto edit = [&](PLAYER* p, const std::vector<std::pair<int32_t, std::string>>& changes) {
        std::vector<std::string> fields = fields_of(lines[line_of.at(p->id)]);
        for (const auto& [column, value] : changes) fields[static_cast<size_t>(column)] = value;
        lines[line_of.at(p->id)] = joined(fields);
    };
    const std::vector<std::string> none(10, "0");
    edit(gone, {{1, "1"}});
    edit(reliever, {{20, "12"}});
    edit(pitcher, {{20, "3"}});
    edit(late, {{20, "1"}});
    edit(strong, {{45, "250"}});
    // (A salary above the league minimum: the roster routine lifts an active player's salary to it.)
    edit(signed_up, {{91, "1000000"}, {92, "0"}, {93, "0"}, {94, "0"}, {95, "0"}, {96, "0"}, {97, "0"}, {98, "0"},
                     {99, "0"}, {100, "0"}, {101, "500000"}, {102, "500000"}, {103, "0"}, {104, "0"}, {105, "0"},
                     {106, "0"}, {107, "0"}, {108, "0"}, {109, "0"}, {110, "0"}});
    edit(idle, {{91, "100000"}, {92, "0"}});
    // Empty salaries end the contract and the extension: nothing is copied from a year before.
    std::vector<std::pair<int32_t, std::string>> one_salary = {{91, "1000000"}};
    for (int32_t field = 92; field <= 110; ++field) one_salary.emplace_back(field, "");
    edit(one_year, one_salary);
    // The status column retires a player.
    edit(resting, {{144, "1"}});
    // Two missing from the file, an empty line, and a line two ids beyond the list.
    lines[line_of.at(retiring->id)] = "";
    lines[line_of.at(vanishing->id)] = "/" + lines[line_of.at(vanishing->id)];
    const int32_t count = database.players.get_count();
    std::vector<std::string> fresh = fields_of(lines[line_of.at(strong->id)]);
    fresh[0] = std::to_string(count + 2);
    fresh[4] = "Newcomer";
    lines.push_back(joined(fresh));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), text));
    // An owner's row changes nothing.
    std::vector<std::string> coach_lines = lines_of(test_support::read_file(path(COACHES_CSV)));
    std::vector<std::string> owner = fields_of(coach_lines[1]);
    const int32_t coach_id = std::stoi(owner[0]);
    auto& coach = *database.coaches.get_as<COACH>(coach_id - 1);
    const std::string coach_name = coach.get_last_name().c_str();
    owner[17] = "9";
    owner[4] = "Changed";
    coach_lines[1] = joined(owner);
    text.clear();
    for (const std::string& line : coach_lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), text));

    // The player the file leaves out loses his game-level lines and his real-life lines, and keeps his seasons.
    auto* game_line = new BASIC_BATTING_STATS;
    game_line->league_id = retiring->league_id;
    retiring->lists_part().game_batting_lines.add(game_line);
    auto* real_line = new BASIC_BATTING_STATS;
    real_line->year = 1950;
    retiring->lists_part().real_batting_lines.add(real_line);
    const auto overall_seasons = [](const PLAYER& p) {
        int32_t count = 0;
        for (int32_t i = 0; i < p.lists().season_batting_lines.get_count(); ++i)
            count += p.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i)->split_id == 1 ? 1 : 0;
        return count;
    };
    const int32_t retiring_seasons = overall_seasons(*retiring);
    ASSERT_GT(retiring_seasons, 0);
    // Two players the file does not mention: the import asks first, naming them.
    int32_t active = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        active += p->deleted == 0 && p->retired == 0 ? 1 : 0;
    }
    test_support::RECORDING_UI ui;
    ui.questions_answered = {true};
    install_ui_services(&ui);
    std::string why;
    const bool imported = import_db(database, &why);
    install_ui_services(nullptr);
    ASSERT_TRUE(imported) << why;
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], "The files do not mention 2 of " + std::to_string(active) +
                                   " players; 1 of them will be retired and 1 deleted. 1 row deletes its player. 1 row retires its player. "
                                   "1 new player will be added (ids " + std::to_string(count + 1) + " to " +
                                   std::to_string(count + 2) + "), and 1 deleted record for the ids the file skips. "
                                   "Import?");
    // Each file is read under its own progress step, before the rows are applied.
    ASSERT_GE(ui.dialogs.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(ui.dialogs.begin(), ui.dialogs.begin() + 2),
              (std::vector<std::string>{"Please wait...|Reading Players|0", "Please wait...|Reading Coaches|0"}));
    EXPECT_TRUE(std::any_of(ui.dialogs.begin() + 2, ui.dialogs.end(), [](const std::string& dialog) {
        return dialog.rfind("Please wait...|Importing Players|", 0) == 0;
    }));

    EXPECT_EQ(gone->deleted, 1);
    EXPECT_EQ(gone->team_id, 0);
    EXPECT_EQ(database.players.get_count(), count + 2);
    EXPECT_EQ(player(count + 1).deleted, 1);
    EXPECT_EQ(player(count + 2).deleted, 0);
    EXPECT_EQ(std::string(player(count + 2).get_last_name().c_str()), "Newcomer");
    // A player a line changed or made has the association's report.
    EXPECT_NE(database.find_scouting_report(-1, count + 2), nullptr);
    EXPECT_NE(database.find_scouting_report(-1, strong->id), nullptr);
    EXPECT_EQ(retiring->retired, 1) << "missing from the file with season lines";
    EXPECT_EQ(retiring->lists().game_batting_lines.get_count(), 0);
    EXPECT_EQ(retiring->lists().real_batting_lines.get_count(), 0);
    EXPECT_EQ(overall_seasons(*retiring), retiring_seasons);
    EXPECT_EQ(vanishing->deleted, 1) << "missing from the file without season lines";
    // A pitcher now, with a pitcher's role (his computer-run club's staff is set again after the import).
    EXPECT_EQ(reliever->position, 1);
    EXPECT_GE(reliever->role, 11);
    EXPECT_LE(reliever->role, 13);
    EXPECT_EQ(pitcher->position, 3);
    EXPECT_EQ(pitcher->role, 0);
    EXPECT_GE(late->role, 11);
    EXPECT_LE(late->role, 13);
    EXPECT_EQ(strong->ratings.true_ratings.running_ratings.speed, 250);
    const PLAYER_CONTRACT& contract = signed_up->contract;
    EXPECT_EQ(contract.years, 1);
    EXPECT_EQ(contract.salary[0], 1000000);
    EXPECT_EQ(contract.is_major, 1);
    EXPECT_EQ(contract.contract_league_id, signed_up->league_id);
    EXPECT_EQ(contract.season_year, database.get_league_season_year(signed_up->league_id));
    EXPECT_EQ(signed_up->club().contract_extension.years, 2);
    EXPECT_EQ(signed_up->club().contract_extension.season_year, contract.season_year);
    EXPECT_EQ(resting->retired, 1);
    EXPECT_EQ(resting->team_id, 0);
    EXPECT_EQ(one_year->contract.years, 1);
    EXPECT_EQ(one_year->contract.salary[0], 1000000);
    EXPECT_EQ(one_year->contract.salary[1], 0) << "an empty salary ends the contract";
    EXPECT_EQ(one_year->club().contract_extension.years, 0);
    EXPECT_EQ(one_year->club().contract_extension.salary[0], 0) << "the extension copies nothing from the contract";
    EXPECT_EQ(idle->contract.years, 0) << "a free agent gets no contract";
    EXPECT_EQ(idle->club().contract_extension.years, 0);
    EXPECT_EQ(std::string(coach.get_last_name().c_str()), coach_name);
}

// The row of player 2498 always makes his record anew, even unchanged: a newly generated player takes his id
// and place, the row's fields are applied to him, and what the file does not carry is the new player's.
TEST_F(RosterImport, ThePlayerWithId2498IsMadeAnewByEveryImport) {
    // The world is the other cases' too: the players this case adds go again when it ends.
    DROP_ADDED<PLAYER> drop_added{database, database.players, database.players.get_count()};
    ASSERT_TRUE(export_db(database));
    std::vector<std::string> lines = lines_of(test_support::read_file(path(PLAYERS_CSV)));
    // A row for every id up to 2498 (the import refuses to skip more than a few ids).
    std::vector<std::string> keeper = fields_of(lines.back());
    for (int32_t id = database.players.get_count() + 1; id <= 2498; ++id) {
        keeper[0] = std::to_string(id);
        keeper[4] = id == 2498 ? "Keeper" : "Filler";
        lines.push_back(joined(keeper));
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), text));
    std::string why;
    test_support::RECORDING_UI ui;
    ui.questions_answered = {true};
    install_ui_services(&ui);
    const bool imported = import_db(database, &why);
    install_ui_services(nullptr);
    ASSERT_TRUE(imported) << why;
    ASSERT_EQ(database.players.get_count(), 2498);
    player(2498).was_traded = 1;  // not in the files
    const int32_t team_id = player(2498).team_id;

    ASSERT_TRUE(export_db(database));
    ASSERT_TRUE(import_db(database, &why)) << why;
    ASSERT_EQ(database.players.get_count(), 2498);
    PLAYER& remade = player(2498);
    EXPECT_EQ(remade.id, 2498);
    EXPECT_EQ(remade.was_traded, 0);
    EXPECT_EQ(std::string(remade.get_last_name().c_str()), "Keeper");
    EXPECT_EQ(remade.deleted, 0);
    EXPECT_EQ(remade.team_id, team_id);
    // The active players name the new record, and no other as player 2498.
    int32_t listed = 0;
    for (int32_t i = 0; i < database.active_players.get_count(); ++i) {
        const auto* p = database.active_players.get_as<PLAYER>(i);
        if (p->id != 2498) continue;
        ++listed;
        EXPECT_EQ(p, &remade);
    }
    EXPECT_EQ(listed, 1);
}

// A players file cut at a line end (the second half of the players gone) asks before it deletes or retires
// them; answered No, every player stays as he was.
TEST_F(RosterImport, ACutPlayersFileAsksAndNoLeavesEveryPlayer) {
    ASSERT_TRUE(export_db(database));
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::vector<std::string> lines = lines_of(players);
    std::string cut;
    int32_t kept = 0;
    int32_t active = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        active += p->deleted == 0 && p->retired == 0 ? 1 : 0;
    }
    std::set<int32_t> named;
    int32_t with_lines = 0;
    for (size_t i = 0; i < lines.size() / 2; ++i) {
        cut += lines[i] + "\n";
        if (i == 0 || lines[i].empty() || lines[i][0] == '/') continue;
        const int32_t id = std::stoi(lines[i]);
        const auto* p = database.players.get_as<PLAYER>(id - 1);
        if (p->deleted == 0 && p->retired == 0 && named.insert(id).second) ++kept;
    }
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        if (p->deleted == 0 && p->retired == 0 && named.count(p->id) == 0)
            with_lines += p->lists().season_batting_lines.get_count() > 0 ||
                                  p->lists().season_pitching_lines.get_count() > 0
                              ? 1
                              : 0;
    }
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), cut));
    const std::vector<std::string> before = standing(database);
    const int32_t salaries = [&] {
        int32_t total = 0;
        for (int32_t i = 0; i < database.players.get_count(); ++i)
            total += database.players.get_as<PLAYER>(i)->contract.salary[0] / 1000;
        return total;
    }();
    test_support::RECORDING_UI ui;
    ui.questions_answered = {false};
    install_ui_services(&ui);
    std::string why;
    const bool imported = import_db(database, &why);
    install_ui_services(nullptr);

    EXPECT_FALSE(imported);
    EXPECT_EQ(why, IMPORT_DB_CANCELLED);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], "The files do not mention " + std::to_string(active - kept) + " of " +
                                   std::to_string(active) + " players; " + std::to_string(with_lines) +
                                   " of them will be retired and " + std::to_string(active - kept - with_lines) +
                                   " deleted. Import?");
    EXPECT_EQ(standing(database), before);
    int32_t now = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        now += database.players.get_as<PLAYER>(i)->contract.salary[0] / 1000;
    EXPECT_EQ(now, salaries);
    EXPECT_EQ(database.text_logs_suspended, 0);
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
}

TEST_F(RosterImport, AMissingFileChangesNothing) {
    ASSERT_TRUE(export_db(database));
    // The rows say something else than the world: were they applied, the world would change.
    std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string edited = std::string(players).replace(players.find("\n") + 1, 0, "1,1,0\n");
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), edited));
    for (const char* missing : {COACHES_CSV, FIELDING_STATS_FILE}) {
        SCOPED_TRACE(missing);
        const std::string kept = test_support::read_file(path(missing));
        std::filesystem::remove(path(missing));
        const std::vector<std::string> before = standing(database);
        EXPECT_FALSE(import_db(database));
        EXPECT_EQ(standing(database), before);
        EXPECT_EQ(database.text_logs_suspended, 0);
        ASSERT_TRUE(test_support::write_file(path(missing), kept));
    }
}

// A row that says to use its expected line takes the player's ratings from it, whether the row adds him or
// edits him: a pitcher's stuff from the line's strikeouts, rating his pitches after the row's stuff and pitch
// grades are read, and a batter's power from its home runs, over the row's split ratings.
TEST_F(RosterImport, ARowsExpectedLineGivesTheRatingsOverTheRowsOwn) {
    DROP_ADDED<PLAYER> drop_added{database, database.players, database.players.get_count()};
    ASSERT_TRUE(export_db(database));
    std::map<int32_t, size_t> line_of;
    std::vector<std::string> lines = exported_lines(line_of);
    const struct KIND {
        const char* name;
        int32_t position;
        size_t column;  // the expected figure
        const char* many;
        const char* few;
        size_t edited;  // a rating column edited beside it
        int32_t (*rating)(const PLAYER&);
        int32_t apart;
    } kinds[] = {
        {"pitchers: 220 strikeouts against 40 in 550 at-bats", 1, 89, "220", "40", 120,
         [](const PLAYER& p) -> int32_t { return p.ratings.true_ratings.pitching_ratings_overall.stuff; }, 40},
        {"batters: 45 home runs against 2 in 550 at-bats", 2, 87, "45", "2", 27,
         [](const PLAYER& p) -> int32_t { return p.ratings.true_ratings.batting_ratings_overall.power; }, 40},
    };
    // Use the line at the major-league level with the figure given; a rating edited beside it.
    const auto expecting = [](std::vector<std::string> fields, const KIND& kind, const char* figure) {
        fields[81] = "1";
        fields[82] = "1";
        fields[kind.column] = figure;
        fields[kind.edited] = fields[kind.edited] == "5" ? "4" : "5";
        return fields;
    };
    const int32_t count = database.players.get_count();
    std::vector<int32_t> taken;
    struct PAIR {
        const KIND* kind;
        int32_t new_many;
        int32_t new_few;
        PLAYER* edited_many;
        PLAYER* edited_few;
    };
    std::vector<PAIR> pairs;
    int32_t next_id = count;
    for (const KIND& kind : kinds) {
        PLAYER* model = pick(true, kind.position, taken);
        PLAYER* edited_many = pick(true, kind.position, taken);
        PLAYER* edited_few = pick(true, kind.position, taken);
        ASSERT_TRUE(model && edited_many && edited_few) << kind.name;
        const std::vector<std::string> model_fields = fields_of(lines[line_of.at(model->id)]);
        for (const char* figure : {kind.many, kind.few}) {
            std::vector<std::string> fresh = expecting(model_fields, kind, figure);
            fresh[0] = std::to_string(++next_id);
            lines.push_back(joined(fresh));
        }
        for (PLAYER* p : {edited_many, edited_few})
            lines[line_of.at(p->id)] =
                joined(expecting(fields_of(lines[line_of.at(p->id)]), kind, p == edited_many ? kind.many : kind.few));
        pairs.push_back({&kind, next_id - 1, next_id, edited_many, edited_few});
    }
    write_players(lines);

    std::string why;
    ASSERT_TRUE(import_answering_yes(why)) << why;
    ASSERT_EQ(database.players.get_count(), next_id);

    for (const PAIR& pair : pairs) {
        SCOPED_TRACE(pair.kind->name);
        EXPECT_GT(pair.kind->rating(player(pair.new_many)), pair.kind->rating(player(pair.new_few)) + pair.kind->apart)
            << "two new players of the same row";
        EXPECT_GT(pair.kind->rating(*pair.edited_many), pair.kind->rating(*pair.edited_few) + pair.kind->apart)
            << "two listed players edited";
    }
}

// A row that makes a player keeps the stuff split ratio it states, as an edit does.
TEST_F(RosterImport, ANewRowsStuffSplitIsStoredAsTheRowStatesIt) {
    DROP_ADDED<PLAYER> drop_added{database, database.players, database.players.get_count()};
    ASSERT_TRUE(export_db(database));
    std::map<int32_t, size_t> line_of;
    std::vector<std::string> lines = exported_lines(line_of);
    std::vector<int32_t> taken;
    const struct {
        PLAYER* model;
        const char* ratio;
        double stored;
    } cases[] = {{pick(true, 1, taken), "1.1000", 1.1}, {pick(true, 1, taken), ".8500", 0.85},
                 {pick(true, 2, taken), "1.2500", 1.25}};
    const int32_t count = database.players.get_count();
    int32_t id = count;
    for (const auto& c : cases) {
        ASSERT_NE(c.model, nullptr);
        std::vector<std::string> fresh = fields_of(lines[line_of.at(c.model->id)]);
        fresh[0] = std::to_string(++id);
        fresh[118] = c.ratio;
        lines.push_back(joined(fresh));
    }
    write_players(lines);
    std::string why;
    ASSERT_TRUE(import_answering_yes(why)) << why;
    ASSERT_EQ(database.players.get_count(), id);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(player(count + 1 + static_cast<int32_t>(i)).ratings.split_ratios.stuff, cases[i].stored)
            << cases[i].ratio;
}

// The service days of a row give the service years by the league's days a year: the major-league years
// when the row also holds secondary-roster days, the secondary years when it also holds professional years.
TEST_F(RosterImport, ServiceDaysGiveServiceYearsByTheLeaguesDaysAYear) {
    ASSERT_TRUE(export_db(database));
    std::map<int32_t, size_t> line_of;
    std::vector<std::string> lines = exported_lines(line_of);
    std::vector<int32_t> taken;
    struct CASE {
        const char* name;
        PLAYER* player;
        const char* ml_days;
        const char* secondary_days;
        const char* pro_years;
        int32_t ml_years;  // -1: as before
        int32_t secondary_years;
    };
    CASE cases[] = {
        {"both years", pick(true, 0, taken), "700", "300", "6", 700, 300},
        {"no secondary days: the major-league years stay", pick(true, 0, taken), "700", "", "6", -1, -1},
        {"no professional years: the secondary years stay", pick(true, 0, taken), "500", "300", "", 500, -1},
    };
    std::map<const PLAYER*, std::pair<int32_t, int32_t>> before;
    int32_t days_a_year = 0;
    for (CASE& c : cases) {
        ASSERT_NE(c.player, nullptr) << c.name;
        before[c.player] = {c.player->mlb_service_years, c.player->secondary_service_years};
        const LEAGUE* league = database.get_league(c.player->league_id);
        ASSERT_NE(league, nullptr);
        if (league->parent_league_id != 0) league = database.get_parent_league(league->league_id);
        days_a_year = league->rules_min_service_days;
        std::vector<std::string> fields = fields_of(lines[line_of.at(c.player->id)]);
        fields[21] = c.ml_days;
        fields[22] = c.secondary_days;
        fields[23] = c.pro_years;
        lines[line_of.at(c.player->id)] = joined(fields);
    }
    ASSERT_GT(days_a_year, 0);
    write_players(lines);
    std::string why;
    ASSERT_TRUE(import_db(database, &why)) << why;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.player->mlb_service_days, std::stoi(c.ml_days));
        EXPECT_EQ(c.player->mlb_service_years, c.ml_years < 0 ? before[c.player].first : c.ml_years / days_a_year);
        EXPECT_EQ(c.player->secondary_service_years,
                  c.secondary_years < 0 ? before[c.player].second : c.secondary_years / days_a_year);
    }
}

// A coach row that leaves his club and job as the file writes them keeps him in his staff place with the
// row's other fields: a scout, whose job the file writes as 0, and a club's coach of a named job alike.
TEST_F(RosterImport, ACoachRowThatKeepsHisClubAndJobKeepsHisStaffPlace) {
    // A coach without a club becomes the first club's scout (he goes again when the case ends).
    TEAM& club = *database.get_team(1);
    COACH* hired = nullptr;
    for (int32_t i = 0; i < database.coaches.get_count() && hired == nullptr; ++i) {
        auto* coach = database.coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->deleted == 0 && coach->team_id == 0 && coach->position != 9) hired = coach;
    }
    ASSERT_NE(hired, nullptr);
    const int32_t scout_slot = get_staff_slot_of_job(STAFF_SLOT_FIRST_SCOUT);
    ASSERT_EQ(club.staff[scout_slot], 0);
    ASSERT_TRUE(club.hire_coach(*hired, STAFF_SLOT_FIRST_SCOUT, hired->contract_salary, 2));
    struct RELEASE {
        TEAM& club;
        COACH& coach;
        ~RELEASE() { club.release_coach(coach, false); }
    } release{club, *hired};
    ASSERT_TRUE(export_db(database));
    std::vector<std::string> lines = lines_of(test_support::read_file(path(COACHES_CSV)));
    size_t scout_line = 0;
    size_t named_line = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = fields_of(lines[i]);
        if (fields.size() <= 19 || fields[17] == "9" || fields[2] == "0") continue;
        if (std::stoi(fields[0]) == hired->id) scout_line = i;
        if (fields[18] != "0" && named_line == 0) named_line = i;
    }
    ASSERT_NE(scout_line, 0u);
    ASSERT_NE(named_line, 0u);
    ASSERT_EQ(fields_of(lines[scout_line])[18], "0") << "a scout's job is written as 0";
    std::vector<std::string> scout = fields_of(lines[scout_line]);
    std::vector<std::string> named = fields_of(lines[named_line]);
    for (std::vector<std::string>* fields : {&scout, &named})
        (*fields)[19] = std::to_string(std::stoi((*fields)[19]) == 50 ? 51 : 50);
    lines[scout_line] = joined(scout);
    lines[named_line] = joined(named);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), text));
    std::string why;
    ASSERT_TRUE(import_answering_yes(why)) << why;

    const COACH& kept_scout = *database.coaches.get_as<COACH>(std::stoi(scout[0]) - 1);
    EXPECT_EQ(std::to_string(kept_scout.experience), scout[19]);
    EXPECT_EQ(kept_scout.team_id, std::stoi(scout[2]));
    EXPECT_EQ(database.get_team(std::stoi(scout[2]))->staff[scout_slot], kept_scout.id) << "the scout lost his place";
    const COACH& kept_named = *database.coaches.get_as<COACH>(std::stoi(named[0]) - 1);
    EXPECT_EQ(std::to_string(kept_named.experience), named[19]);
    EXPECT_EQ(database.get_team(std::stoi(named[2]))->get_staff_job(kept_named.id), std::stoi(named[18]));
}

// A staff place one row takes is free when the row of its coach, on an earlier line, takes him elsewhere.
TEST_F(RosterImport, ACoachTakesTheStaffPlaceAnEarlierLineFrees) {
    ASSERT_TRUE(export_db(database));
    std::vector<std::string> lines = lines_of(test_support::read_file(path(COACHES_CSV)));
    size_t leaving_line = 0;
    for (size_t i = 1; i < lines.size() && leaving_line == 0; ++i) {
        const std::vector<std::string> fields = fields_of(lines[i]);
        if (fields.size() > 18 && fields[17] != "9" && fields[2] != "0" && fields[18] != "0") leaving_line = i;
    }
    ASSERT_NE(leaving_line, 0u);
    size_t taking_line = lines.size() - 1;
    while (taking_line > leaving_line && fields_of(lines[taking_line])[17] == "9") --taking_line;
    ASSERT_GT(taking_line, leaving_line);
    std::vector<std::string> leaving = fields_of(lines[leaving_line]);
    std::vector<std::string> taking = fields_of(lines[taking_line]);
    const int32_t team_id = std::stoi(leaving[2]);
    const int32_t job = std::stoi(leaving[18]);
    taking[2] = leaving[2];
    taking[18] = leaving[18];
    leaving[2] = "0";
    leaving[3] = " ";
    leaving[18] = "0";
    lines[leaving_line] = joined(leaving);
    lines[taking_line] = joined(taking);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), text));
    std::string why;
    ASSERT_TRUE(import_answering_yes(why)) << why;
    const COACH& taken = *database.coaches.get_as<COACH>(std::stoi(taking[0]) - 1);
    EXPECT_EQ(taken.team_id, team_id);
    EXPECT_EQ(database.get_team(team_id)->get_staff_job(taken.id), job);
    EXPECT_EQ(database.get_team(team_id)->get_staff_job(std::stoi(leaving[0])), 0);
}

// A coach row finds its record or makes it: a coach flagged deleted is replaced at his id and place by a newly
// generated one who takes the row (a staff place the old record held is his); a row that deletes its coach
// takes him off his club's staff and his face goes, and the row's fields are still written into his record;
// an id beyond the list makes the coaches up to it, those between deleted and without faces.
TEST_F(RosterImport, ACoachRowRemakesDeletesAndAddsCoaches) {
    DROP_ADDED<COACH> drop_added{database, database.coaches, database.coaches.get_count()};
    ASSERT_TRUE(export_db(database));
    std::vector<std::string> lines = lines_of(test_support::read_file(path(COACHES_CSV)));
    // Three coaches of clubs who hold a staff job, and a line for the one the file adds.
    std::vector<size_t> staffed;
    for (size_t i = 1; i < lines.size() && staffed.size() < 3; ++i) {
        const std::vector<std::string> fields = fields_of(lines[i]);
        if (fields.size() > 18 && fields[17] != "9" && fields[2] != "0" && fields[18] != "0") staffed.push_back(i);
    }
    ASSERT_EQ(staffed.size(), 3u);
    const int32_t count = database.coaches.get_count();
    std::vector<std::string> remade_fields = fields_of(lines[staffed[0]]);
    std::vector<std::string> leaving_fields = fields_of(lines[staffed[1]]);
    std::vector<std::string> added_fields = leaving_fields;
    const int32_t remade_id = std::stoi(remade_fields[0]);
    const int32_t leaving_id = std::stoi(leaving_fields[0]);
    const int32_t remade_team = std::stoi(remade_fields[2]);
    const int32_t remade_job = std::stoi(remade_fields[18]);
    const int32_t leaving_team = std::stoi(leaving_fields[2]);
    std::vector<std::string> unattached_fields = fields_of(lines[staffed[2]]);
    const int32_t unattached_id = std::stoi(unattached_fields[0]);
    const int32_t unattached_team = std::stoi(unattached_fields[2]);
    // Deleted from his page: his staff place still names him. No generated coach has a personal number of 0.
    COACH& old = *database.coaches.get_as<COACH>(remade_id - 1);
    old.deleted = 1;
    old.personal_number_a = 0;
    remade_fields[4] = "Remade";
    lines[staffed[0]] = joined(remade_fields);
    // The same, his row naming no club.
    database.coaches.get_as<COACH>(unattached_id - 1)->deleted = 1;
    unattached_fields[2] = "0";
    unattached_fields[3] = " ";
    unattached_fields[18] = "0";
    lines[staffed[2]] = joined(unattached_fields);
    COACH& leaving = *database.coaches.get_as<COACH>(leaving_id - 1);
    if (leaving.face == nullptr) leaving.face = new PERSON_FACE(leaving.id, PERSON_TYPE_COACH);
    leaving_fields[1] = "1";
    leaving_fields[4] = "Gone";
    lines[staffed[1]] = joined(leaving_fields);
    added_fields[0] = std::to_string(count + 3);
    added_fields[2] = "0";
    added_fields[3] = " ";
    added_fields[4] = "Newcomer";
    added_fields[18] = "0";
    lines.push_back(joined(added_fields));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), text));
    std::string why;
    ASSERT_TRUE(import_answering_yes(why)) << why;

    ASSERT_EQ(database.coaches.get_count(), count + 3);
    {
        SCOPED_TRACE("a deleted coach's row");
        const COACH& remade = *database.coaches.get_as<COACH>(remade_id - 1);
        EXPECT_NE(remade.personal_number_a, 0) << "the old record was brought back";
        EXPECT_EQ(remade.id, remade_id);
        EXPECT_EQ(remade.deleted, 0);
        EXPECT_EQ(std::string(remade.get_last_name().c_str()), "Remade");
        EXPECT_EQ(remade.team_id, remade_team);
        EXPECT_EQ(database.get_team(remade_team)->get_staff_job(remade_id), remade_job);
        const COACH& unattached = *database.coaches.get_as<COACH>(unattached_id - 1);
        EXPECT_EQ(unattached.deleted, 0);
        EXPECT_EQ(unattached.team_id, 0);
        EXPECT_EQ(database.get_team(unattached_team)->get_staff_job(unattached_id), 0) << "the club still names him";
    }
    {
        SCOPED_TRACE("a row that deletes its coach");
        EXPECT_EQ(leaving.deleted, 1);
        EXPECT_EQ(leaving.face, nullptr);
        EXPECT_EQ(database.get_team(leaving_team)->get_staff_job(leaving_id), 0);
        EXPECT_EQ(std::string(leaving.get_last_name().c_str()), "Gone");
    }
    {
        SCOPED_TRACE("an id beyond the list");
        for (int32_t id = count + 1; id <= count + 3; ++id) {
            const COACH& made = *database.coaches.get_as<COACH>(id - 1);
            EXPECT_EQ(made.id, id);
            EXPECT_EQ(made.deleted, id < count + 3 ? 1 : 0) << id;
            if (id < count + 3) EXPECT_EQ(made.face, nullptr) << id;
        }
        EXPECT_EQ(std::string(database.coaches.get_as<COACH>(count + 2)->get_last_name().c_str()), "Newcomer");
    }
}

}  // namespace
