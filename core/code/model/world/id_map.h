// ID_MAP: the renumbering of records merged into a world from outside (a world template). Each kind of
// record has its list of pairs (new id, old id); the records rewrite the ids they hold through it.
#pragma once

#include <cstdint>
#include <vector>

class COACH;
class LEAGUE;
class PERSON;
class PLAYER;
class RECORD_BOOK;
class TEAM;
class TEAM_HISTORY;

enum ID_KIND : int32_t {
    ID_LEAGUE,
    ID_NATION,
    ID_TEAM,
    ID_PLAYER,
    ID_COACH,
    ID_PARK,
    ID_WEATHER,
    ID_NAME,
    ID_GAME,
    ID_KINDS
};

class ID_MAP {
public:
    void add(ID_KIND kind, int32_t new_id, int32_t old_id) { pairs_[kind].push_back({new_id, old_id}); }
    // The new id of the first pair with that old id; 0, and an id without a pair, stay as they are.
    int32_t map(ID_KIND kind, int32_t old_id) const {
        if (old_id == 0) return 0;
        for (const PAIR& pair : pairs_[kind]) {
            if (pair.old_id == old_id) return pair.new_id;
        }
        return old_id;
    }
    template <typename T>
    void remap(ID_KIND kind, T& id) const {
        id = static_cast<T>(map(kind, static_cast<int32_t>(id)));
    }
    template <typename T, int N>
    void remap_all(ID_KIND kind, T (&ids)[N]) const {
        for (T& id : ids) remap(kind, id);
    }
    template <typename T>
    void remap_all(ID_KIND kind, std::vector<T>& ids) const {
        for (T& id : ids) remap(kind, id);
    }

private:
    struct PAIR {
        int32_t new_id;
        int32_t old_id;
    };
    std::vector<PAIR> pairs_[ID_KINDS];
};

// Each record merged from outside rewrites every id it holds, beside its record.
// A person's names, nations, leagues, teams and organisations (model/person/person_id_remap.cpp).
void remap_person_ids(PERSON& person, const ID_MAP& map);
// A player's person part, both contracts, draft and waiver clubs, every statistics line, his at-bats and
// records against pitchers, awards, streaks, leader places and scouting reports
// (model/player/player_id_translation.cpp).
void translate_player_ids(PLAYER& player, const ID_MAP& map);
// A coach's person part, the player he was, his seasons, tasks and offers (model/staff/coach_id_remap.cpp).
void remap_coach_ids(COACH& coach, const ID_MAP& map);
// A team's nation, league, park, parent and affiliates, seasons, game results, player lists, charts,
// lineups, pitching staff, staff, scouting reports, draft lists and record book; its human manager and
// human-team flag are cleared, so a merged team is never run by a human (model/team/team_id_translation.cpp).
void translate_team_template_ids(TEAM& team, const ID_MAP& map);
// A season of a team: team, league, players, opponents and (unless a human managed) the manager.
void remap_team_history_ids(TEAM_HISTORY& season, const ID_MAP& map);
// A league's parent and feeder, nation, All-Star teams, the teams of every division, its seasons with
// their structures and series, its playoff series, accomplishments, drafts and record books
// (model/league/league_id_remap.cpp).
void remap_league_ids(LEAGUE& league, const ID_MAP& map);
// A record book of a league or team: its owner (of that kind), and the player, team and game of every
// entry (model/stats/record_book_id_remap.cpp).
void remap_record_book_ids(RECORD_BOOK& book, const ID_MAP& map, ID_KIND owner_kind);
