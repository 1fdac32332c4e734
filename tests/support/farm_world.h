// Shared by the tests of whole years and the transactions benchmark: a new fictional world made as a new game
// makes it (a major league with financial rules, an amateur draft, waivers and trading, and its affiliated
// minor leagues), in scratch user folders of its own, driven day by day by the day driver; and the checks
// every day of such a world must pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "creation/fictional_league.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "development/development_player_services.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace farm_world {

struct FARM_SETTINGS {
    std::string name = "Farm";
    uint32_t seed = 1;
    // Two sub-leagues of two divisions each.
    int32_t teams = 28;
    // Games per team of the major league; an affiliate plays no more than that (0: the levels' defaults).
    int32_t games = 36;
    // Affiliated levels below the major league (2 Triple A .. 6 Rookie League), one league each.
    std::vector<int32_t> affiliate_levels{2};
    bool populate_nations = false;
    // The shipped logo templates in the world's custom data, as an installed program has them.
    bool logo_templates = false;
    // The shipped storylines in the world's custom data, which the world's loading reads.
    bool storylines = false;
    // A human manager of the world's first team (none: every club is the computer's).
    bool human_manager = false;
};

// The scratch user folders of a test's world in the folder: FENWOLD_HOME there, "custom" holding the shipped
// world data ($MYCUSTDATA and $MYAPPDATA) and "saved" ($SAVEDGAMES).
inline void set_up_user_folders(const test_support::TEMP_FOLDER& temp) {
    namespace fs = std::filesystem;
    setenv("FENWOLD_HOME", temp.path().c_str(), 1);
    for (const char* name : {"custom", "saved"}) fs::create_directories(temp.file(name));
    fs::copy(test_support::source_folder() + "/data/database", temp.file("custom/database"),
             fs::copy_options::recursive);
    for (const auto& [alias, name] :
         {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"}, std::pair{"$SAVEDGAMES", "saved"}}) {
        FOLDER folder;
        folder.set_absolute_path(temp.file(name).c_str());
        define_folder_macro(alias, folder);
    }
}

// The world, the game database (gs_game_database) while it lives. Its user folders ($MYCUSTDATA with the
// shipped world data, $SAVEDGAMES) are a scratch folder removed with it; message boxes and notices are
// recorded, never shown. The world is not saved while it runs.
class FARM_WORLD {
public:
    explicit FARM_WORLD(const FARM_SETTINGS& settings) {
        namespace fs = std::filesystem;
        set_up_user_folders(temp_);
        if (settings.logo_templates)
            fs::copy(test_support::source_folder() + "/data/logo_templates", temp_.file("custom/logo_templates"));
        if (settings.storylines)
            fs::copy(test_support::source_folder() + "/data/storylines", temp_.file("custom/storylines"));
        install_ui_services(&ui);
        install_game_model_services();
        NEW_WORLD_SETTINGS world;
        world.game_name = settings.name;
        world.structure = LEAGUE_STRUCTURE::uniform(2, 2, settings.teams / 4);
        world.affiliate_levels = settings.affiliate_levels;
        world.inaugural_draft = false;
        world.games_per_team = settings.games;
        world.manager_first_name = settings.human_manager ? "Ada" : "";
        world.manager_last_name = settings.human_manager ? "Gray" : "";
        world.populate_nations = settings.populate_nations;
        database = create_new_fictional_world(world, settings.seed);
        if (database == nullptr || database->world == nullptr) return;
        database->world->auto_save = 0;
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i) {
            auto* league = database->world->leagues.get_as<LEAGUE>(i);
            if (league == nullptr) continue;
            if (league->parent_league_id == 0) {
                top = league;
            } else {
                affiliates.push_back(league);
            }
        }
    }
    ~FARM_WORLD() {
        if (gs_game_database == database) gs_game_database = nullptr;
        // A scratch world is not saved when it goes; its queued log lines go to its own logs.
        text_logs().flush();
        if (database != nullptr) database->loaded = 0;
        delete database;
        install_ui_services(nullptr);
        unsetenv("FENWOLD_HOME");
    }
    FARM_WORLD(const FARM_WORLD&) = delete;
    FARM_WORLD& operator=(const FARM_WORLD&) = delete;

    bool ready() const { return database != nullptr && top != nullptr; }
    // The scratch folder the aliases name ("custom", "saved").
    const std::string& folder() const { return temp_.path(); }
    WORLD& world() { return *database->world; }
    const CALENDAR_DATE& today() const { return database->world->current_date; }

    // One day of the day driver; false when it refused to move on. The notices for the user are cleared, each
    // in its turn.
    bool next_day() {
        WORLD_DAY day(*database);
        const bool moved = day.simulate_day(false);
        while (is_notice_pending()) clear_pending_notice();
        return moved;
    }

    // The text logs on disk in the folder of a kind of log (leagues', teams' or players' logs), running ones
    // and archives, by file name, after the write cache is written out.
    std::map<std::string, std::string> text_logs_beside(int32_t kind) const {
        text_logs().flush();
        std::map<std::string, std::string> logs;
        const FOLDER* folder = get_txt_file_folder(kind);
        if (folder == nullptr) return logs;
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(folder->get_path(), failed))
            logs[entry.path().filename().string()] = test_support::read_file(entry.path().string());
        return logs;
    }

    // The teams of a league, in the database's order.
    std::vector<TEAM*> teams_of(const LEAGUE& league) const {
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            auto* team = database->teams.get_as<TEAM>(i);
            if (team != nullptr && team->allstar_team == 0 && team->league_id == league.league_id)
                teams.push_back(team);
        }
        return teams;
    }

    test_support::RECORDING_UI ui;
    DATABASE* database = nullptr;
    LEAGUE* top = nullptr;
    std::vector<LEAGUE*> affiliates;  // in the order they were made

private:
    test_support::TEMP_FOLDER temp_;
};

// Why a player is not where he belongs: on no roster without being a free agent, on two rosters, a free
// agent on a roster, or on a roster other than his team's or his organisation's. Empty when he is.
inline std::string misplaced(const PLAYER& player, const std::vector<const TEAM*>& rosters) {
    if (rosters.empty()) return player.free_agent != 0 ? "" : "on no roster and not a free agent";
    if (rosters.size() > 1) return "on " + std::to_string(rosters.size()) + " rosters";
    if (player.free_agent != 0) return "a free agent on a roster";
    const TEAM& team = *rosters.front();
    if (player.team_id != team.team_id)
        return "on the roster of team " + std::to_string(team.team_id) + " with team id " +
               std::to_string(player.team_id);
    const int32_t organisation = team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
    if (player.organization_id != organisation)
        return "in organisation " + std::to_string(player.organization_id) + " on a roster of organisation " +
               std::to_string(organisation);
    return "";
}

// Every player who is not retired, deleted, hidden or draft-eligible is on exactly one team's roster, that of
// his team in his organisation, or is a free agent on none. The faults, one line per player ("" for none).
inline std::string find_misplaced_players(const DATABASE& database) {
    std::map<int32_t, std::vector<const TEAM*>> rosters;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team->allstar_team != 0) continue;
        for (int32_t id : team->roster)
            if (id > 0) rosters[id].push_back(team);
    }
    static const std::vector<const TEAM*> none;
    std::string faults;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0 ||
            player->draft_eligible != 0)
            continue;
        const auto found = rosters.find(player->id);
        const std::string why = misplaced(*player, found == rosters.end() ? none : found->second);
        if (!why.empty()) faults += "player " + std::to_string(player->id) + " " + why + "\n";
    }
    return faults;
}

// The top league and its affiliates.
inline std::vector<LEAGUE*> leagues_of(FARM_WORLD& w) {
    std::vector<LEAGUE*> all{w.top};
    all.insert(all.end(), w.affiliates.begin(), w.affiliates.end());
    return all;
}

// The executed trades as the news of each one reports it: the two clubs and the cash each side gave.
struct EXECUTED_TRADE {
    int32_t team_ids[TRADE_SIDES] = {};
    int32_t cash[TRADE_SIDES] = {};
};

// The game's player services with every executed trade noted, installed over the world's own while it
// lives.
class TRADE_WATCH : public DEVELOPMENT_PLAYER_SERVICES {
public:
    TRADE_WATCH() { install_game_model_services(this); }
    ~TRADE_WATCH() override { install_game_model_services(); }
    TRADE_WATCH(const TRADE_WATCH&) = delete;
    TRADE_WATCH& operator=(const TRADE_WATCH&) = delete;
    void send_trade_news(TRADE& trade) override {
        EXECUTED_TRADE seen;
        for (int32_t side = 0; side < TRADE_SIDES; ++side) {
            seen.team_ids[side] = trade.team_ids[side];
            seen.cash[side] = trade.cash[side];
        }
        executed.push_back(seen);
        DEVELOPMENT_PLAYER_SERVICES::send_trade_news(trade);
    }
    std::vector<EXECUTED_TRADE> executed;
};

// The cash each club of the top league has received in trades since its business year last closed. A trade
// moves its cash whole, even to a club at its cash maximum; the close of the business year brings the club
// back to that maximum. So between two closes a club's cash may stand above the maximum by this much.
class TRADE_CASH_RECEIVED {
public:
    // The watch's trades not yet counted are the day's; when the top league's business year closed that day
    // the count starts again with them (a trade of that day may have come after the close).
    void count_day(const TRADE_WATCH& watch, bool top_league_closed) {
        if (top_league_closed) received_.clear();
        for (; counted_ < watch.executed.size(); ++counted_) {
            const EXECUTED_TRADE& trade = watch.executed[counted_];
            for (int32_t side = 0; side < TRADE_SIDES; ++side)
                if (trade.cash[side] > 0) received_[trade.team_ids[1 - side]] += trade.cash[side];
        }
    }
    int64_t of(int32_t team_id) const {
        const auto found = received_.find(team_id);
        return found == received_.end() ? 0 : found->second;
    }

private:
    std::map<int32_t, int64_t> received_;
    size_t counted_ = 0;
};

// The clubs' money and fans within their bounds: market 0..20, fan interest 0..100; in the league with
// financial rules, cash never above the league's maximum but by the trade cash received since the business
// year closed, and a budget never below the average media contract once a business year has closed. The
// first fault ("" for none).
inline std::string money_out_of_bounds(FARM_WORLD& w, bool budgets_set,
                                       const TRADE_CASH_RECEIVED& trade_cash) {
    for (LEAGUE* league : leagues_of(w)) {
        for (const TEAM* team : w.teams_of(*league)) {
            const FINANCIAL_BLOCK& f = team->finances;
            const std::string who = std::string(team->name.c_str()) + ": ";
            if (f.market < 0 || f.market > 20) return who + "market " + std::to_string(f.market);
            if (f.fan_interest < 0 || f.fan_interest > 100)
                return who + "fan interest " + std::to_string(f.fan_interest);
            if (league->rules_financials == 0 || league->parent_league_id != 0) continue;
            const int64_t received = trade_cash.of(team->team_id);
            if (f.cash > league->rules_cash_maximum + received)
                return who + "cash " + std::to_string(f.cash) + " with " + std::to_string(received) +
                       " received in trades since the close";
            if (f.budget < 0 || (budgets_set && f.budget < league->rules_average_media_contract))
                return who + "budget " + std::to_string(f.budget);
        }
    }
    return "";
}

// A player who played for the league that season (a batting or pitching line of the league and year).
inline bool played_in(DATABASE& database, int32_t player_id, const LEAGUE& league, int32_t year) {
    const PLAYER* player = player_id > 0 ? database.get_player(player_id) : nullptr;
    if (player == nullptr) return false;
    for (int32_t i = 0; i < player->lists().season_batting_lines.get_count(); ++i) {
        const auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (line->league_id == league.league_id && line->year == year) return true;
    }
    for (int32_t i = 0; i < player->lists().season_pitching_lines.get_count(); ++i) {
        const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (line->league_id == league.league_id && line->year == year) return true;
    }
    return false;
}

// The archives in a folder of logs: file names that end in _<year>.txt.
inline std::set<std::string> archives_in(const std::map<std::string, std::string>& logs) {
    // "<league|team|player>_<id>_<kind>_<year>.txt"; a game's log ("log_<game id>.txt") is none.
    static const std::regex archive("(league|team|player)_[0-9]+_[a-z_]+_[0-9]{4}\\.txt");
    std::set<std::string> names;
    for (const auto& [name, text] : logs)
        if (std::regex_match(name, archive)) names.insert(name);
    return names;
}

// The yearly archives of the leagues' and teams' logs; a player's history is never archived (an archive of
// one fails the test).
inline std::set<std::string> league_and_team_archives(FARM_WORLD& w) {
    std::set<std::string> found = archives_in(w.text_logs_beside(TXT_LEAGUE_NEWS));
    const std::set<std::string> of_teams = archives_in(w.text_logs_beside(TXT_TEAM_NEWS));
    found.insert(of_teams.begin(), of_teams.end());
    EXPECT_TRUE(archives_in(w.text_logs_beside(TXT_PLAYER_HISTORY)).empty());
    return found;
}

// The names of the first set missing from the second, each followed by a blank ("" for none).
inline std::string names_missing(const std::set<std::string>& names, const std::set<std::string>& from) {
    std::string missing;
    for (const std::string& name : names)
        if (from.count(name) == 0) missing += name + " ";
    return missing;
}

// The first file and line where two sets of logs part ("" when they are the same).
inline std::string first_difference(const std::map<std::string, std::string>& a,
                                    const std::map<std::string, std::string>& b) {
    for (const auto& [name, text] : a) {
        const auto other = b.find(name);
        if (other == b.end()) return name + " is missing from the repeat";
        if (other->second == text) continue;
        size_t at = 0;
        while (at < text.size() && at < other->second.size() && text[at] == other->second[at]) ++at;
        const size_t found = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
        const size_t line = found == std::string::npos ? 0 : found + 1;
        return name + " parts at: " + text.substr(line, 160) + " | " + other->second.substr(line, 160);
    }
    for (const auto& [name, text] : b)
        if (a.find(name) == a.end()) return name + " is only in the repeat";
    return "";
}

}  // namespace farm_world
