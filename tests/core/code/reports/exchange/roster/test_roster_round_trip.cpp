// The roster editor's round trip: an export imported again unchanged gives back the world that went out, every
// player on the team he was on with his ratings, contract and uniform number, every coach with his staff place
// and contract, and a save then writes every world file as the same save without the round trip does; an edit
// of one cell changes that field alone (CTest label round-trip).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../exchange_world.h"
#include "database/save_transaction.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"
#include "test_support.h"
#include "recording_ui.h"
#include "world_files.h"

namespace {

using exchange_test::played_database;
using exchange_test::played_world;

// One aspect of a record as text, compared before and after the round trip.
template <typename RECORD>
struct ASPECT {
    // Labels this aspect's line in the report of differences; it takes no part in the comparison.
    const char* name;
    // Two records count as equal when their texts are equal, so a field left out of the text can
    // change unnoticed.
    std::function<std::string(const RECORD&)> text;
};

// A space follows every number, so neighbours cannot run together: {1, 23} gives "1 23 " and {12,
// 3} gives "12 3 ".
std::string numbers(std::initializer_list<int64_t> values) {
    std::string out;
    for (int64_t v : values) out += std::to_string(v) + " ";
    return out;
}

// The terms stand before the colon and the salary of each year after it, so a contract with the
// same money but another current year or team still shows as changed.
std::string salaries(const PLAYER_CONTRACT& c) {
    std::string out = numbers({c.years, c.current_year, c.is_major, c.contract_team_id, c.season_year}) + ":";
    for (int32_t s : c.salary) out += " " + std::to_string(s);
    return out;
}

// The bytes of a rating block, so that any change of any rating shows.
template <typename BLOCK>
std::string bytes(const BLOCK& block) {
    // Any object may be read through unsigned char, so this works for every block type without
    // naming its fields. The values are bytes and not ratings: a 16-bit 300 reads as 44,1 on a
    // little-endian machine.
    const auto* at = reinterpret_cast<const unsigned char*>(&block);
    std::string out;
    // Commas part the bytes and a bar closes the block, so blocks joined by the caller keep their
    // borders: bytes 1 and 2 give "1,2|".
    for (size_t i = 0; i < sizeof block; ++i) out += std::to_string(at[i]) + (i + 1 < sizeof block ? "," : "|");
    return out;
}

// Each aspect's records that differ after the round trip, and the first of them.
template <typename RECORD>
std::string differences(const std::vector<ASPECT<RECORD>>& aspects, const std::map<int32_t, std::vector<std::string>>& before,
                        const std::function<const RECORD*(int32_t)>& record) {
    std::string report;
    // The index a picks both the aspect and its text in each stored list, so the before map must
    // have been filled from the same aspects in the same order.
    for (size_t a = 0; a < aspects.size(); ++a) {
        int32_t changed = 0;
        std::string first;
        for (const auto& [id, texts] : before) {
            const RECORD* r = record(id);
            // A record that can no longer be found reads as "(gone)" and so counts as changed
            // under every aspect.
            const std::string now = r != nullptr ? aspects[a].text(*r) : "(gone)";
            // The count rises only when the texts differ, and only the first difference finds it
            // at 0. The map runs in ascending id order, so the example reported is the one with
            // the lowest id.
            if (now != texts[a] && changed++ == 0) first = std::to_string(id) + ": " + texts[a] + " became " + now;
        }
        if (changed > 0)
            report += std::string("\n  ") + aspects[a].name + ": " + std::to_string(changed) + " of " +
                      std::to_string(before.size()) + " changed, the first id " + first;
    }
    // Stays empty when nothing changed, which is what the tests compare against.
    return report;
}

using test_support::changed_files;
using test_support::saved_world_files;

// The order matters: the records are noted and the world saved before the export, so both
// baselines describe the world that goes out. After the import the records are compared in memory,
// then the world is saved again and its files compared.
TEST(RoundTripRosterEditor, AnUnchangedExportImportedChangesNoPlayerAndNoCoach) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const std::vector<ASPECT<PLAYER>> player_aspects = {
        {"team",
         [](const PLAYER& p) {
             return numbers({p.team_id, p.organization_id, p.league_id, p.free_agent, p.draft_eligible, p.draft_league_id});
         }},
        {"uniform number", [](const PLAYER& p) { return numbers({p.uniform_number}); }},
        {"batting ratings",
         [](const PLAYER& p) {
             const RATING_SET& r = p.ratings.true_ratings;
             return bytes(r.batting_ratings_overall) + bytes(r.batting_ratings_vsl) + bytes(r.batting_ratings_vsr) +
                    bytes(r.batting_ratings_talent) + bytes(r.batting_ratings_misc);
         }},
        {"pitching ratings",
         [](const PLAYER& p) {
             const RATING_SET& r = p.ratings.true_ratings;
             return bytes(r.pitching_ratings_overall) + bytes(r.pitching_ratings_vsl) + bytes(r.pitching_ratings_vsr) +
                    bytes(r.pitching_ratings_talent) + bytes(r.pitching_ratings_misc);
         }},
        {"pitches",
         [](const PLAYER& p) {
             return bytes(p.ratings.true_ratings.pitching_ratings_pitches) +
                    bytes(p.ratings.true_ratings.pitching_ratings_pitches_talent);
         }},
        {"fielding and running",
         [](const PLAYER& p) {
             return bytes(p.ratings.true_ratings.fielding_ratings) + bytes(p.ratings.true_ratings.running_ratings) +
                    bytes(p.ratings.fielding_experience);
         }},
        {"contract",
         [](const PLAYER& p) {
             // The running contract and the extension share one aspect, so a change to either is
             // reported as "contract".
             return salaries(p.contract) + " / " + salaries(p.club().contract_extension);
         }},
        {"person",
         [](const PLAYER& p) {
             return std::string(p.get_full_name(false).c_str()) +
                    numbers({p.position, p.role, p.bats, p.throws, p.height, p.weight, p.nation_id, p.city_of_birth_id});
         }},
    };
    const std::vector<ASPECT<COACH>> coach_aspects = {
        {"coach team", [](const COACH& c) { return numbers({c.team_id, c.occupation}); }},
        {"coach contract", [](const COACH& c) { return numbers({c.contract_salary, c.contract_years}); }},
    };
    std::map<int32_t, std::vector<std::string>> players;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        // The comparison walks the ids collected here, so deleted and retired players are not
        // looked up again after the import.
        if (p->deleted != 0 || p->retired != 0) continue;
        // Appending in the order of the aspects makes position a in the list the text of aspect a,
        // as differences expects.
        for (const auto& aspect : player_aspects) players[p->id].push_back(aspect.text(*p));
    }
    std::map<int32_t, std::vector<std::string>> coaches;
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        const auto* c = database.coaches.get_as<COACH>(i);
        if (c->deleted != 0 || c->retired != 0) continue;
        for (const auto& aspect : coach_aspects) coaches[c->id].push_back(aspect.text(*c));
    }
    // With an empty map differences would return an empty report and the test would pass without
    // comparing anyone; these lower bounds rule that out.
    ASSERT_GT(players.size(), 200u);
    ASSERT_GT(coaches.size(), 50u);
    ASSERT_TRUE(database.save_database(false));
    const std::map<std::string, std::string> saved = saved_world_files(database);
    ASSERT_GT(saved.count("players.dat"), 0u);

    ASSERT_TRUE(export_db(database));
    std::string why;
    ASSERT_TRUE(import_db(database, &why)) << why;

    EXPECT_EQ(differences<PLAYER>(player_aspects, players,
                                  [&](int32_t id) { return database.get_player(id); }),
              "");
    // The lookup takes a position and not an id, so it relies on coaches being stored in id order
    // from 1 without gaps: coach 57 is read at position 56.
    EXPECT_EQ(differences<COACH>(coach_aspects, coaches,
                                 [&](int32_t id) { return database.coaches.get_as<COACH>(id - 1); }),
              "");
    ASSERT_TRUE(database.save_database(false));
    EXPECT_EQ(changed_files(saved, saved_world_files(database)), "");
}

}  // namespace

namespace {

// The fields of every player line of players.csv as the export writes it now, by player id.
std::map<int32_t, std::vector<std::string>> exported_players(DATABASE& database) {
    std::map<int32_t, std::vector<std::string>> players;
    // A fatal ASSERT needs a function returning void, so a failed export is recorded here and the
    // reading goes on.
    EXPECT_TRUE(export_db(database));
    const std::string file = exchange_test::import_export_path(database) + "/" + PLAYERS_CSV;
    for (const std::string& line : exchange_test::lines_of(test_support::read_file(file))) {
        // Blank lines and lines starting with a slash hold no player, and their first field need
        // not be a number, on which stoi would throw.
        if (line.empty() || line[0] == '/') continue;
        std::vector<std::string> fields = exchange_test::fields_of(line);
        players[std::stoi(fields[0])] = fields;
    }
    return players;
}

// "id:column" for each field that differs between two exports, but the expected line (fields 84 to 90), which
// the export derives from the ratings.
std::set<std::string> changed_fields(const std::map<int32_t, std::vector<std::string>>& before,
                                     const std::map<int32_t, std::vector<std::string>>& after) {
    std::set<std::string> changed;
    for (const auto& [id, fields] : before) {
        const auto now = after.find(id);
        if (now == after.end()) {
            changed.insert(std::to_string(id) + ": gone");
            continue;
        }
        // Runs to the end of the longer line, with a missing field read as empty. If one line has
        // 100 fields and the other 101, the last one counts as changed only when it holds text.
        for (size_t c = 0; c < fields.size() || c < now->second.size(); ++c) {
            if (c >= 84 && c <= 90) continue;
            const std::string was = c < fields.size() ? fields[c] : "";
            const std::string is = c < now->second.size() ? now->second[c] : "";
            // The test builds its expected entry in this same form, such as "12:7 31 -> 32", so
            // the two must be altered together.
            if (was != is) changed.insert(std::to_string(id) + ":" + std::to_string(c) + " " + was + " -> " + is);
        }
    }
    return changed;
}

// The cases run one after another on the same database and their edits stay in it, so each case
// takes its own export and saved files as a baseline.
TEST(RoundTripRosterEditor, AnEditOfOneCellChangesThatFieldAlone) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    struct CASE {
        const char* name;
        bool pitcher;
        // Counted from 0, with the player id in column 0.
        int32_t column;
        std::function<std::string(const std::string&)> edit;
        // The world files the edit writes besides players.dat: a name's entry in the names database
        // (world.dat), a rating's grades in the association's report (scouting.dat) and the leagues' average
        // ratings (world.dat).
        std::set<std::string> writes;
    };
    const auto plus = [](int32_t step) {
        // The step is captured by value because the edit runs long after the call to plus has
        // returned. With a step of -3, "60" becomes "57".
        return [step](const std::string& v) { return std::to_string(std::stoi(v) + step); };
    };
    // The uniform number wraps to stay within 0 to 99: 31 becomes 32 and 99 becomes 0.
    const CASE cases[] = {
        {"a batter's nickname", false, 6, [](const std::string&) { return std::string("Smith"); }, {"world.dat"}},
        {"a pitcher's nickname", true, 6, [](const std::string&) { return std::string("Smith"); }, {"world.dat"}},
        {"a pitcher's uniform number", true, 7, [](const std::string& v) { return std::to_string((std::stoi(v) + 1) % 100); }, {}},
        {"a batter's speed", false, 45, plus(-3), {"scouting.dat", "world.dat"}},
        {"a pitcher's control against left-handers", true, 51, plus(-5), {"scouting.dat", "world.dat"}},
        {"a pitcher's salary of this year", true, 91, plus(25000), {}},
    };
    std::set<int32_t> taken;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // A player of a club with games of his own this season (his page's last games), not used before.
        PLAYER* player = nullptr;
        for (int32_t i = 0; i < database.players.get_count() && player == nullptr; ++i) {
            auto* p = database.players.get_as<PLAYER>(i);
            // Position 1 marks a pitcher, and a player is passed over when that disagrees with the
            // case: a shortstop at 6 is skipped for a pitcher's case and kept for a batter's.
            if (p->deleted != 0 || p->retired != 0 || p->team_id == 0 || (p->position == 1) != c.pitcher) continue;
            if (taken.count(p->id) != 0 || p->contract.salary[0] <= 0) continue;
            if ((c.pitcher ? p->lists().game_pitching_lines : p->lists().game_batting_lines).get_count() == 0)
                continue;
            player = p;
        }
        ASSERT_NE(player, nullptr);
        taken.insert(player->id);
        const int32_t games =
            (c.pitcher ? player->lists().game_pitching_lines : player->lists().game_batting_lines)
                .get_count();
        const int32_t team = player->team_id;

        // This call also writes the players file that is read and edited below, so it must come
        // before the edit.
        const std::map<int32_t, std::vector<std::string>> before = exported_players(database);
        ASSERT_TRUE(database.save_database(false));
        const std::map<std::string, std::string> saved = saved_world_files(database);
        const std::string file = exchange_test::import_export_path(database) + "/" + PLAYERS_CSV;
        std::string text;
        std::string value;
        for (const std::string& line : exchange_test::lines_of(test_support::read_file(file))) {
            std::vector<std::string> fields = exchange_test::fields_of(line);
            // The checks for blank and slash lines come first so that stoi only sees lines that
            // begin with an id.
            if (!line.empty() && line[0] != '/' && std::stoi(fields[0]) == player->id) {
                value = c.edit(fields[static_cast<size_t>(c.column)]);
                fields[static_cast<size_t>(c.column)] = value;
                std::string edited;
                for (size_t i = 0; i < fields.size(); ++i) edited += (i > 0 ? "," : "") + fields[i];
                text += edited + "\n";
            } else {
                text += line + "\n";
            }
        }
        ASSERT_TRUE(test_support::write_file(file, text));
        test_support::RECORDING_UI ui;
        // The recorder must be in place before the import so that any question it asks is caught.
        install_ui_services(&ui);
        std::string why;
        const bool imported = import_db(database, &why);
        // Taken out before the result is asserted: a failed ASSERT leaves the test at once, and
        // the installed pointer would then outlive the local recorder.
        install_ui_services(nullptr);
        ASSERT_TRUE(imported) << why;
        // The message is evaluated only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(ui.questions.empty()) << ui.questions.front();

        const std::string expected = std::to_string(player->id) + ":" + std::to_string(c.column) + " " +
                                     before.at(player->id)[static_cast<size_t>(c.column)] + " -> " + value;
        // Comparing the whole set fails both when the edit did not arrive and when any other field
        // of an exported player moved with it.
        EXPECT_EQ(changed_fields(before, exported_players(database)), std::set<std::string>{expected});
        // The pointer was taken before the import, so this relies on the record keeping its
        // address.
        EXPECT_EQ(player->team_id, team);
        EXPECT_EQ((c.pitcher ? player->lists().game_pitching_lines : player->lists().game_batting_lines)
                      .get_count(),
                  games);
        ASSERT_TRUE(database.save_database(false));
        // Starts from the case's own files and adds players.dat, which every edit touches; a
        // difference in any other file fails the case.
        std::set<std::string> passed = c.writes;
        passed.insert("players.dat");
        EXPECT_EQ(changed_files(saved, saved_world_files(database), passed), "");
    }
}

}  // namespace
