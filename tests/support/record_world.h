// Shared by the record tests: a few players, teams, leagues and coaches that the records resolve by id
// through installed lookups, and the text log lines they write.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "zirk/ptrarray.h"

namespace record_world {

// One text log line as a record wrote it.
struct LOG_LINE {
    int32_t kind = 0;
    int32_t entity_id = 0;
    std::string text;
    bool operator==(const LOG_LINE&) const = default;
};

inline void PrintTo(const LOG_LINE& line, std::ostream* out) {
    *out << "{" << line.kind << ", " << line.entity_id << ", \"" << line.text << "\"}";
}

// Owns its records; installs itself as the record lookups and the text logs
// while it lives. Ids are slot + 1; a slot may be left empty (null).
class RECORD_WORLD : public RECORD_LOOKUPS, public TEXT_LOG_SERVICES {
public:
    RECORD_WORLD() {
        calendar.current_date.set_date(6, 2010, 1);  // 1 June 2010
        install_record_lookups(this);
        install_text_log_services(this);
    }
    ~RECORD_WORLD() override {
        install_record_lookups(nullptr);
        install_text_log_services(nullptr);
        for (int32_t i = 0; i < players_.get_count(); ++i) delete players_.get_as<PLAYER>(i);
        for (int32_t i = 0; i < teams_.get_count(); ++i) delete teams_.get_as<TEAM>(i);
        for (int32_t i = 0; i < coaches_.get_count(); ++i) delete coaches_.get_as<COACH>(i);
        for (int32_t i = 0; i < managers_.get_count(); ++i) delete managers_.get_as<HUMAN_MANAGER>(i);
        // The world deletes its leagues.
    }
    RECORD_WORLD(const RECORD_WORLD&) = delete;
    RECORD_WORLD& operator=(const RECORD_WORLD&) = delete;

    // --- Building -------------------------------------------------------------
    PLAYER& add_player() {
        auto* player = new PLAYER;
        player->id = players_.get_count() + 1;
        players_.add(player);
        return *player;
    }
    void add_empty_player_slot() { players_.add(nullptr); }
    // Takes a team made elsewhere into the next id slot.
    void adopt_team(TEAM* team) {
        team->team_id = teams_.get_count() + 1;
        teams_.add(team);
    }
    // A team id whose record is gone.
    int32_t add_empty_team_slot() {
        teams_.add(nullptr);
        return teams_.get_count();
    }
    TEAM& add_team(int32_t league_id = 1) {
        auto* team = new TEAM(ZIRK_STRING("Town"), ZIRK_STRING("TWN"), ZIRK_STRING("Owls"));
        team->team_id = teams_.get_count() + 1;
        team->name = ("Town" + std::to_string(team->team_id)).c_str();
        team->league_id = league_id;
        teams_.add(team);
        return *team;
    }
    LEAGUE& add_league() {
        auto* league = new LEAGUE;
        league->league_id = calendar.leagues.get_count() + 1;
        calendar.leagues.add(league);
        return *league;
    }
    // A major league of the 2010 regular season with 40-man rules: 25
    // active players, 40 on the 40-man roster, 10 days of designation.
    LEAGUE& add_forty_man_major_league() {
        LEAGUE& league = add_league();
        league.league_level = 1;
        league.season_year = 2010;
        league.rules_active_roster_limit = 25;
        league.rules_secondary_roster_limit = 40;
        league.rules_dfa_period_length = 10;
        league.league_state = 2;
        return league;
    }
    HUMAN_MANAGER& add_human_manager() {
        auto* manager = new HUMAN_MANAGER;
        manager->id = managers_.get_count() + 1;
        managers_.add(manager);
        return *manager;
    }
    COACH& add_coach() {
        auto* coach = new COACH;
        coach->id = coaches_.get_count() + 1;
        coaches_.add(coach);
        return *coach;
    }

    // --- RECORD_LOOKUPS -----------------------------------------------------------
    WORLD* world_pointer = &calendar;
    WORLD* world() const override { return world_pointer; }
    PLAYER* player(int32_t id) const override { return players_.get_as<PLAYER>(id - 1); }
    TEAM* team(int32_t id) const override { return teams_.get_as<TEAM>(id - 1); }
    LEAGUE* league(int32_t id) const override { return calendar.leagues.get_as<LEAGUE>(id - 1); }
    COACH* coach(int32_t id) const override { return coaches_.get_as<COACH>(id - 1); }
    PARK* park(int32_t) const override { return nullptr; }
    HUMAN_MANAGER* human_manager(int32_t id) const override { return managers_.get_as<HUMAN_MANAGER>(id - 1); }
    const PTRARRAY* players() const override { return &players_; }
    const PTRARRAY* teams() const override { return &teams_; }
    const PTRARRAY* coaches() const override { return &coaches_; }
    // The active list a database keeps (players neither retired nor deleted); none unless a test sets one.
    const PTRARRAY* active_list = nullptr;
    const PTRARRAY* active_players() const override { return active_list; }

    // --- TEXT_LOG_SERVICES ------------------------------------------------------------
    bool suspended = false;
    mutable std::vector<LOG_LINE> lines;
    bool logs_suspended() const override { return suspended; }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        lines.push_back({kind, entity_id, text});
    }
    // The lines of one log kind, in order.
    std::vector<std::string> lines_of(int32_t kind, int32_t entity_id) const {
        std::vector<std::string> found;
        for (const LOG_LINE& line : lines)
            if (line.kind == kind && line.entity_id == entity_id) found.push_back(line.text);
        return found;
    }

    // The world record (its date, leagues and calendar); world() answers it
    // unless world_pointer is changed.
    mutable WORLD calendar;

private:
    PTRARRAY players_{0, 0};
    PTRARRAY teams_{0, 0};
    PTRARRAY coaches_{0, 0};
    PTRARRAY managers_{0, 0};
};

// Player services that install themselves while they live; a test derives
// from them to record in calls what the records ask.
class RECORDED_PLAYER_SERVICES : public PLAYER_SERVICES {
public:
    RECORDED_PLAYER_SERVICES() { install_player_services(this); }
    ~RECORDED_PLAYER_SERVICES() override { install_player_services(nullptr); }
    RECORDED_PLAYER_SERVICES(const RECORDED_PLAYER_SERVICES&) = delete;
    RECORDED_PLAYER_SERVICES& operator=(const RECORDED_PLAYER_SERVICES&) = delete;

    std::vector<std::string> calls;
};

// Puts a player's id into the first empty slot of a roster list (a full list is left as it is).
inline void put_in(int32_t (&slots)[TEAM_ROSTER_SLOTS], int32_t id) {
    for (int32_t& slot : slots) {
        if (slot == 0) {
            slot = id;
            return;
        }
    }
}

}  // namespace record_world
