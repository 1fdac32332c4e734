// Shared by the game tests and benchmarks: two fixture teams with rosters, lineups, depth charts and
// rotations, their league, park, world and schedule, and record lookups over them.
//
// Each team has 25 players: nine regulars (catcher to right field and a
// designated hitter), four reserves (a catcher, an infielder and an
// outfielder with utility starts, a pinch hitter), five starters and seven
// relievers; every player's ratings are given plainly (average hitters and
// pitchers by default, adjustable through the rating hooks), with full
// experience at his position. The league plays with its level's default
// totals; the park is neutral. Nothing here needs the database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "simulation/game/game.h"

namespace game_fixture {

constexpr int32_t PLAYERS_PER_TEAM = 25;
constexpr int32_t REGULARS = 9;   // slots 0..8: C, 1B, 2B, 3B, SS, LF, CF, RF, DH
constexpr int32_t RESERVES = 4;   // slots 9..12: backup catcher, utility infielder, utility outfielder, bat
constexpr int32_t STARTERS = 5;   // slots 13..17
constexpr int32_t RELIEVERS = 7;  // slots 18..24

// The positions of the regulars in their slot order.
constexpr uint8_t REGULAR_POSITIONS[REGULARS] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
// The batting order of the regulars (indices into the regulars).
constexpr int32_t BATTING_ORDER[REGULARS] = {6, 4, 1, 8, 3, 5, 7, 0, 2};

// Ratings of one kind of player.
struct HITTER {
    uint8_t contact = 100, gap = 100, eye = 100, strikeouts = 100, babip = 100, hp = 4;
    int16_t power = 100;
    uint8_t speed = 100, stealing = 100, baserunning = 100;
    uint8_t bats = HANDEDNESS_RIGHT;
};

struct PITCHER {
    uint8_t stuff = 100, control = 100, movement = 100, hp = 4, balk = 3, wild_pitch = 3;
    uint8_t velocity = 10, stamina = 150, ground_fly = 54;
    uint8_t throws = HANDEDNESS_RIGHT;
};

class LOOKUPS : public RECORD_LOOKUPS {
public:
    WORLD* world_ = nullptr;
    std::vector<PLAYER*> players_;
    std::vector<TEAM*> teams_;
    std::vector<LEAGUE*> leagues_;
    std::vector<PARK*> parks_;
    std::vector<HUMAN_MANAGER*> managers_;
    WORLD* world() const override { return world_; }
    PLAYER* player(int32_t id) const override { return at(players_, id); }
    TEAM* team(int32_t id) const override { return at(teams_, id); }
    LEAGUE* league(int32_t id) const override { return at(leagues_, id); }
    COACH* coach(int32_t) const override { return nullptr; }
    PARK* park(int32_t id) const override { return at(parks_, id); }
    HUMAN_MANAGER* human_manager(int32_t id) const override { return at(managers_, id); }
    const PTRARRAY* players() const override { return nullptr; }
    const PTRARRAY* teams() const override { return nullptr; }
    const PTRARRAY* coaches() const override { return nullptr; }

private:
    template <typename T>
    static T* at(const std::vector<T*>& list, int32_t id) {
        return id >= 1 && id <= static_cast<int32_t>(list.size()) ? list[id - 1] : nullptr;
    }
};

inline void set_hitter(PLAYER& player, const HITTER& h) {
    BATTING_RATINGS block;
    block.contact = h.contact;
    block.gap = h.gap;
    block.eye = h.eye;
    block.strikeouts = h.strikeouts;
    block.babip = h.babip;
    block.hp = h.hp;
    block.power = h.power;
    RATING_SET& set = player.ratings.true_ratings;
    set.batting_ratings_overall = block;
    set.batting_ratings_vsl = block;
    set.batting_ratings_vsr = block;
    set.batting_ratings_talent = block;
    set.running_ratings.speed = h.speed;
    set.running_ratings.stealing = h.stealing;
    set.running_ratings.baserunning = h.baserunning;
    player.bats = h.bats;
}

inline void set_pitcher(PLAYER& player, const PITCHER& p) {
    PITCHING_RATINGS block;
    block.stuff = p.stuff;
    block.control = p.control;
    block.movement = p.movement;
    block.hp = p.hp;
    block.balk = p.balk;
    block.wild_pitch = p.wild_pitch;
    RATING_SET& set = player.ratings.true_ratings;
    set.pitching_ratings_overall = block;
    set.pitching_ratings_vsl = block;
    set.pitching_ratings_vsr = block;
    set.pitching_ratings_talent = block;
    set.pitching_ratings_misc.velocity = p.velocity;
    set.pitching_ratings_misc.stamina = p.stamina;
    set.pitching_ratings_misc.ground_fly = p.ground_fly;
    set.pitching_ratings_misc.hold = 100;
    set.pitching_ratings_pitches.fastball = 120;
    set.pitching_ratings_pitches.slider = 90;
    set.pitching_ratings_pitches.changeup = 80;
    player.throws = p.throws;
}

inline void set_fielder(PLAYER& player, int32_t position) {
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = 120;
    f.outfield_range = f.outfield_arm = f.outfield_error = 120;
    f.catcher_arm = f.catcher_ability = 120;
    if (position >= 1 && position <= 9) player.ratings.fielding_experience[position] = 200;
}

// The position of a roster slot: the regulars', then the reserves' (a catcher, an infielder, an outfielder,
// a first baseman's bat), then pitchers.
inline uint8_t slot_position(int32_t slot) {
    if (slot < REGULARS) return REGULAR_POSITIONS[slot];
    if (slot == 9) return POSITION_CATCHER;
    if (slot == 10) return POSITION_SHORTSTOP;
    if (slot == 11) return POSITION_CENTER_FIELD;
    if (slot == 12) return POSITION_FIRST_BASE;
    return POSITION_PITCHER;
}

// The lineups, depth charts, rotation and bullpen of a team whose roster slots hold the ids.
inline void set_team_charts(TEAM& team, const int32_t (&ids)[PLAYERS_PER_TEAM]) {
    // Lineups: versus right and left without the designated hitter (the
    // pitcher bats ninth), then the same with him.
    for (int32_t index = 0; index < TEAM_LINEUPS; ++index) {
        const bool dh = index >= 2;
        int32_t out = 0;
        for (int32_t i = 0; i < REGULARS; ++i) {
            const int32_t regular = BATTING_ORDER[i];
            if (!dh && REGULAR_POSITIONS[regular] == POSITION_DESIGNATED_HITTER) continue;
            team.lineups[index][out].player_id = ids[regular];
            team.lineups[index][out].position = REGULAR_POSITIONS[regular];
            ++out;
        }
        if (!dh) {
            team.lineups[index][out].player_id = 0;
            team.lineups[index][out].position = POSITION_PITCHER;
        }
        for (int32_t i = 0; i < REGULARS; ++i) {
            DEPTH_CHART_ENTRY& entry = team.depth_charts[index][REGULAR_POSITIONS[i]];
            entry.starter_id = ids[i];
        }
        team.depth_charts[index][POSITION_CATCHER].backups[2].player_id = ids[9];
        team.depth_charts[index][POSITION_SHORTSTOP].backups[2].player_id = ids[10];
        team.depth_charts[index][POSITION_CENTER_FIELD].backups[2].player_id = ids[11];
        team.depth_charts[index][POSITION_FIRST_BASE].backups[2].player_id = ids[12];
    }
    for (int32_t i = 0; i < STARTERS; ++i) team.rotation[i] = ids[REGULARS + RESERVES + i];
    team.rotation_size = STARTERS;
    team.next_starter = 1;
    team.rotation_mode = 1;
    const int32_t first_reliever = REGULARS + RESERVES + STARTERS;
    team.mop_up_relievers[0] = ids[first_reliever];
    for (int32_t i = 0; i < 3; ++i) team.middle_relievers[i] = ids[first_reliever + 1 + i];
    team.setup_relievers[0] = ids[first_reliever + 4];
    team.setup_relievers[1] = ids[first_reliever + 5];
    team.closers[0] = ids[first_reliever + 6];
}

// The two teams and everything a game of theirs needs. Building it installs
// its lookups; destroying it removes them.
class FIXTURE {
public:
    explicit FIXTURE(HITTER hitter = HITTER(), PITCHER pitcher = PITCHER()) {
        world = std::make_unique<WORLD>();
        world->current_date.set_date(6, 2026, 10);  // Wednesday 10 June 2026
        league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = 2026;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        league->rules_active_roster_limit = 25;
        league->rules_average_attendance = 30000;
        league->rules_average_ticket_price = 20.0;
        league->set_default_league_totals();
        park.set_default_values();
        park.park_id = 1;
        park.capacity = 42000;
        lookups.world_ = world.get();
        lookups.leagues_.push_back(league.get());
        lookups.parks_.push_back(&park);
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            teams[side] = std::make_unique<TEAM>(ZIRK_STRING(side == 0 ? "Away" : "Home"),
                                                 ZIRK_STRING(side == 0 ? "AWY" : "HOM"),
                                                 ZIRK_STRING(side == 0 ? "Visitors" : "Hosts"));
            TEAM& team = *teams[side];
            team.team_id = side + 1;
            team.league_id = 1;
            team.park_id = 1;
            team.finances.fan_interest = 50;
            team.finances.fan_loyalty = 50;
            team.finances.market = 10;
            team.finances.ticket_price = 20.0;
            lookups.teams_.push_back(&team);
            build_team(side, hitter, pitcher);
        }
        scheduled = add_game(GT_REGULAR);
        install_record_lookups(&lookups);
    }
    ~FIXTURE() { install_record_lookups(nullptr); }
    FIXTURE(const FIXTURE&) = delete;
    FIXTURE& operator=(const FIXTURE&) = delete;

    // A new scheduled game of the two teams on the world's date, owned by the world.
    SCHEDULED_GAME* add_game(int16_t game_type) {
        auto* game = new SCHEDULED_GAME();
        game->game_id = world->scheduled_games.get_count() + 1;
        game->league_id = 1;
        game->away_team = 1;
        game->home_team = 2;
        game->day = static_cast<uint8_t>(world->current_date.day);
        game->month = static_cast<uint8_t>(world->current_date.month);
        game->year = static_cast<uint16_t>(world->current_date.year);
        game->time = 1905;
        game->game_type = game_type;
        world->scheduled_games.add(game);
        return game;
    }

    // The player of a team by its slot (0..24).
    PLAYER& player(int32_t side, int32_t slot) { return *players[side * PLAYERS_PER_TEAM + slot]; }

    GAME_OPTIONS options(bool use_dh = true) const {
        GAME_OPTIONS o;
        o.use_dh = use_dh ? 1 : 0;
        o.unattended = 1;
        o.park_id = 1;
        return o;
    }

    GAME_SETUP setup(SCHEDULED_GAME* game = nullptr) {
        GAME_SETUP s;
        s.scheduled_game = game != nullptr ? game : scheduled;
        s.away_team = teams[0].get();
        s.home_team = teams[1].get();
        s.league = league.get();
        s.park = &park;
        s.today = world->current_date;
        s.game_log_setting = 5;  // no game logs
        s.follow_setting = 3;
        return s;
    }

    LOOKUPS lookups;
    std::unique_ptr<WORLD> world;
    std::unique_ptr<LEAGUE> league;
    std::unique_ptr<TEAM> teams[GAME_SIDES];
    std::vector<std::unique_ptr<PLAYER>> players;
    PARK park;
    SCHEDULED_GAME* scheduled = nullptr;

private:
    PLAYER& new_player(int32_t side, uint8_t position) {
        players.push_back(std::make_unique<PLAYER>());
        PLAYER& p = *players.back();
        p.id = static_cast<int32_t>(players.size());
        p.team_id = side + 1;
        p.league_id = 1;
        p.position = position;
        p.role = position == POSITION_PITCHER ? static_cast<uint8_t>(PITCHER_ROLE_STARTER) : 0;
        p.height = 183;
        p.morale = 60;
        p.age = 28;
        p.personal_number_a = 1000003 + 7919 * p.id;
        p.personal_number_b = 2000029 + 104729 * p.id;
        p.personal_number_c = 3;
        p.values.overall_value = static_cast<int16_t>(100 - p.id % PLAYERS_PER_TEAM);
        p.bats = HANDEDNESS_RIGHT;
        p.throws = HANDEDNESS_RIGHT;
        lookups.players_.push_back(&p);
        return p;
    }

    void build_team(int32_t side, const HITTER& hitter, const PITCHER& pitcher) {
        TEAM& team = *teams[side];
        int32_t ids[PLAYERS_PER_TEAM] = {};
        for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            const uint8_t position = slot_position(slot);
            PLAYER& p = new_player(side, position);
            ids[slot] = p.id;
            HITTER h = hitter;
            if (slot % 3 == 1) h.bats = HANDEDNESS_LEFT;
            if (slot % 7 == 3) h.bats = HANDEDNESS_SWITCH;
            set_hitter(p, h);
            set_fielder(p, position == POSITION_DESIGNATED_HITTER ? static_cast<uint8_t>(POSITION_FIRST_BASE)
                                                                  : position);
            if (slot >= REGULARS + RESERVES) {
                PITCHER pt = pitcher;
                if (slot % 4 == 0) pt.throws = HANDEDNESS_LEFT;
                if (slot >= REGULARS + RESERVES + STARTERS) {
                    pt.stamina = 40;
                    p.role = PITCHER_ROLE_RELIEVER;
                }
                set_pitcher(p, pt);
                HITTER weak;
                weak.contact = weak.gap = weak.eye = weak.strikeouts = 40;
                weak.power = 20;
                set_hitter(p, weak);
            }
            team.roster[slot] = p.id;
            team.active_roster[slot] = p.id;
        }
        set_team_charts(team, ids);
    }
};

// A game of the fixture's teams, prepared and started (null when the preparation failed).
inline std::unique_ptr<GAME> started_game(FIXTURE& fixture, bool use_dh = true,
                                          SCHEDULED_GAME* scheduled = nullptr) {
    auto game = std::make_unique<GAME>(fixture.options(use_dh), fixture.setup(scheduled));
    if (!game->prepare_game()) return nullptr;
    game->start_game();
    return game;
}

// Plays a started game to its end (a guard stops a game that would never end).
inline void play_to_end(GAME& game) {
    for (int32_t guard = 0; !game.game_over && guard < 200000; ++guard) game.play_next_step(0);
    game.finish_game();
}

}  // namespace game_fixture
