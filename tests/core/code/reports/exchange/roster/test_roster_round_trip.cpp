// The roster editor's round trip: an export imported again unchanged gives back the world that went out, every
// player on the team he was on with his ratings, contract and uniform number, every coach with his staff place
// and contract, and a save then writes every world file as the same save without the round trip does (CTest
// label outputs).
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

namespace {

using exchange_test::played_database;
using exchange_test::played_world;

// One aspect of a record as text, compared before and after the round trip.
template <typename RECORD>
struct ASPECT {
    const char* name;
    std::function<std::string(const RECORD&)> text;
};

std::string numbers(std::initializer_list<int64_t> values) {
    std::string out;
    for (int64_t v : values) out += std::to_string(v) + " ";
    return out;
}

std::string salaries(const PLAYER_CONTRACT& c) {
    std::string out = numbers({c.years, c.current_year, c.is_major, c.contract_team_id, c.season_year}) + ":";
    for (int32_t s : c.salary) out += " " + std::to_string(s);
    return out;
}

// The bytes of a rating block, so that any change of any rating shows.
template <typename BLOCK>
std::string bytes(const BLOCK& block) {
    const auto* at = reinterpret_cast<const unsigned char*>(&block);
    std::string out;
    for (size_t i = 0; i < sizeof block; ++i) out += std::to_string(at[i]) + (i + 1 < sizeof block ? "," : "|");
    return out;
}

// Each aspect's records that differ after the round trip, and the first of them.
template <typename RECORD>
std::string differences(const std::vector<ASPECT<RECORD>>& aspects, const std::map<int32_t, std::vector<std::string>>& before,
                        const std::function<const RECORD*(int32_t)>& record) {
    std::string report;
    for (size_t a = 0; a < aspects.size(); ++a) {
        int32_t changed = 0;
        std::string first;
        for (const auto& [id, texts] : before) {
            const RECORD* r = record(id);
            const std::string now = r != nullptr ? aspects[a].text(*r) : "(gone)";
            if (now != texts[a] && changed++ == 0) first = std::to_string(id) + ": " + texts[a] + " became " + now;
        }
        if (changed > 0)
            report += std::string("\n  ") + aspects[a].name + ": " + std::to_string(changed) + " of " +
                      std::to_string(before.size()) + " changed, the first id " + first;
    }
    return report;
}

// The world's saved files (those of the league folder and its sub-folders but the exchange's own and the
// backup of the save before), the write time of the data files blanked.
std::map<std::string, std::string> saved_world_files(DATABASE& database) {
    namespace fs = std::filesystem;
    const fs::path league = fs::path(database.get_league_folder()->get_os_path()).lexically_normal();
    const std::set<fs::path> passed_over = {fs::path(exchange_test::import_export_path(database)).lexically_normal(),
                                            (league / AUTO_SAVE_FOLDER_NAME).lexically_normal()};
    std::map<std::string, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(league); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && passed_over.count(entry->path().lexically_normal()) != 0) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file()) continue;
        const std::string bytes = test_support::read_file(entry->path().string());
        files[fs::relative(entry->path(), league).string()] =
            entry->path().extension() == ".dat" ? test_support::without_dat_write_time(bytes) : bytes;
    }
    return files;
}

// The files that differ (or are new or gone), each with the first byte that differs.
std::string changed_files(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
    std::string report;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            report += "\n  " + name + ": gone";
        } else if (now->second != bytes) {
            size_t at = 0;
            while (at < bytes.size() && at < now->second.size() && bytes[at] == now->second[at]) ++at;
            report += "\n  " + name + ": differs from byte " + std::to_string(at) + " (" +
                      std::to_string(bytes.size()) + " bytes, then " + std::to_string(now->second.size()) + ")";
        }
    }
    for (const auto& [name, bytes] : after)
        if (before.count(name) == 0) report += "\n  " + name + ": new";
    return report;
}

TEST(OutputsRosterRoundTrip, AnUnchangedExportImportedChangesNoPlayerAndNoCoach) {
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
        if (p->deleted != 0 || p->retired != 0) continue;
        for (const auto& aspect : player_aspects) players[p->id].push_back(aspect.text(*p));
    }
    std::map<int32_t, std::vector<std::string>> coaches;
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        const auto* c = database.coaches.get_as<COACH>(i);
        if (c->deleted != 0 || c->retired != 0) continue;
        for (const auto& aspect : coach_aspects) coaches[c->id].push_back(aspect.text(*c));
    }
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
    EXPECT_EQ(differences<COACH>(coach_aspects, coaches,
                                 [&](int32_t id) { return database.coaches.get_as<COACH>(id - 1); }),
              "");
    ASSERT_TRUE(database.save_database(false));
    EXPECT_EQ(changed_files(saved, saved_world_files(database)), "");
}

}  // namespace
