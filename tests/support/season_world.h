// Shared by the league season tests: the record world with parks, human managers, league structures and
// scheduled games, and season services that take new teams into it and keep the morale events.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_season_services.h"
#include "model/staff/human_manager.h"
#include "model/world/park.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "record_world.h"
#include "zirk/calendar_date.h"

namespace season_test {

inline CALENDAR_DATE date(int32_t day, int32_t month, int32_t year) {
    CALENDAR_DATE d;
    d.set_date(month, year, day);
    return d;
}

class SEASON_RECORDS;

// The season services of the test world: new teams join its records, morale
// events are kept for the test to read.
class SEASON_SERVICES_FAKE : public LEAGUE_SEASON_SERVICES {
public:
    explicit SEASON_SERVICES_FAKE(record_world::RECORD_WORLD& records) : records_(records) {}
    bool add_team(TEAM* team) override {
        records_.adopt_team(team);
        return true;
    }
    void apply_morale_event_to_roster(TEAM& team, int32_t event) override {
        morale_events.push_back({team.team_id, event});
    }
    // The team's budget stands for the money it has left.
    int32_t get_remaining_budget(TEAM& team) override { return team.finances.budget; }
    std::vector<std::pair<int32_t, int32_t>> morale_events;  // team id, event

private:
    record_world::RECORD_WORLD& records_;
};

// The record world of a season: its date 1 January 2030; leagues with the
// season's defaults; the season services installed while it lives.
class SEASON_RECORDS final : public record_world::RECORD_WORLD {
public:
    SEASON_RECORDS() : services(*this) {
        calendar.current_date = date(1, 1, 2030);
        install_league_season_services(&services);
    }
    ~SEASON_RECORDS() override {
        install_league_season_services(nullptr);
        for (HUMAN_MANAGER* m : managers_) delete m;
        for (PARK* p : parks_) delete p;
    }

    PARK* park(int32_t id) const override {
        return id >= 1 && id <= static_cast<int32_t>(parks_.size()) ? parks_[id - 1] : nullptr;
    }
    HUMAN_MANAGER* human_manager(int32_t id) const override {
        return id >= 1 && id <= static_cast<int32_t>(managers_.size()) ? managers_[id - 1] : nullptr;
    }

    WORLD& w() { return calendar; }

    // What paging a retired player in does here (nothing unless a test says).
    std::function<void(PLAYER&)> page_in;
    void load_retired_player(PLAYER& player) const override {
        if (page_in) page_in(player);
    }

    // A league in the next slot: a 162-game balanced season of series of
    // three from 1 April 2030, season 2030, major-league level.
    LEAGUE& add_league(const char* name = "Test League") {
        LEAGUE& league = RECORD_WORLD::add_league();
        league.name = name;
        league.abbr = "TL";
        league.season_year = 2030;
        league.league_level = 1;
        league.rules_schedule_games_per_team = 162;
        league.rules_schedule_typical_series = 3;
        league.rules_schedule_balanced = 1;
        league.start_date = date(1, 4, 2030);
        league.preferred_start_date = league.start_date;
        return league;
    }
    // A team named "Team <id>" in the next slot.
    TEAM& add_team() {
        TEAM& team = RECORD_WORLD::add_team(0);
        team.name = ("Team " + std::to_string(team.team_id)).c_str();
        team.abbr = ("T" + std::to_string(team.team_id)).c_str();
        return team;
    }

    // Builds the league's structure: one entry per sub-league, each the team
    // counts of its divisions; the teams are created in order.
    void build_structure(LEAGUE& league, const std::vector<std::vector<int32_t>>& shape) {
        for (size_t s = 0; s < shape.size(); ++s) {
            auto* sub_league =
                new SUB_LEAGUE(static_cast<int32_t>(s + 1), ("Sub " + std::to_string(s + 1)).c_str());
            sub_league->abbr = ("S" + std::to_string(s + 1)).c_str();
            league.sub_leagues.add(sub_league);
            for (size_t d = 0; d < shape[s].size(); ++d) {
                auto* division =
                    new DIVISION(static_cast<int32_t>(d + 1), ("Division " + std::to_string(d + 1)).c_str());
                sub_league->divisions.add(division);
                for (int32_t t = 0; t < shape[s][d]; ++t) {
                    TEAM& team = add_team();
                    team.league_id = league.league_id;
                    team.sub_league_id = static_cast<int32_t>(s);
                    team.level = league.league_level;
                    division->add_team_id(team.team_id);
                }
            }
        }
    }

    HUMAN_MANAGER& add_manager() {
        managers_.push_back(new HUMAN_MANAGER);
        managers_.back()->id = static_cast<int32_t>(managers_.size());
        return *managers_.back();
    }
    PARK& add_park() {
        parks_.push_back(new PARK);
        parks_.back()->park_id = static_cast<int32_t>(parks_.size());
        return *parks_.back();
    }

    // A game of the league added to the world's schedule.
    SCHEDULED_GAME& add_game(int32_t league_id, int32_t home, int32_t away, const CALENDAR_DATE& day,
                             int16_t type = GT_REGULAR) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(day.day);
        game->month = static_cast<uint8_t>(day.month);
        game->year = static_cast<uint16_t>(day.year);
        game->game_type = type;
        add_scheduled_game(calendar.scheduled_games, game);
        return *game;
    }

    // The world's live games of the league (of the type; -1 any), in list order.
    std::vector<SCHEDULED_GAME*> games_of(int32_t league_id, int32_t type = -1) const {
        std::vector<SCHEDULED_GAME*> out;
        for (int32_t i = 0; i < calendar.scheduled_games.get_count(); ++i) {
            auto* game = calendar.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->deleted == 0 && game->league_id == league_id &&
                (type < 0 || game->game_type == type)) {
                out.push_back(game);
            }
        }
        return out;
    }

    SEASON_SERVICES_FAKE services;

private:
    std::vector<HUMAN_MANAGER*> managers_;
    std::vector<PARK*> parks_;
};

// Sets a team's record; pct from wins and losses.
inline void set_record(TEAM& team, int32_t w, int32_t l) {
    team.w = static_cast<int16_t>(w);
    team.l = static_cast<int16_t>(l);
    team.g = static_cast<int16_t>(w + l);
    team.pct = w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0;
}

}  // namespace season_test
