// RECORD_LOOKUPS: how the records resolve the ids they hold into the records
// of the loaded world, without knowing the database that owns them.
//
// The database installs its lookups when it is created; a test may install
// its own over a few records. With nothing installed every lookup answers
// null, as an id outside the collection does.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CITY;
class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PARK;
class PERSON;
class PERSON_NAMES;
class PLAYER;
class PTRARRAY;
class TEAM;
class WORLD;

class RECORD_LOOKUPS {
public:
    virtual ~RECORD_LOOKUPS() = default;
    // The loaded world; null when none is loaded.
    virtual WORLD* world() const = 0;
    // The records by their 1-based ids; null for an id outside the collection.
    virtual PLAYER* player(int32_t id) const = 0;
    virtual TEAM* team(int32_t id) const = 0;
    virtual LEAGUE* league(int32_t id) const = 0;
    virtual COACH* coach(int32_t id) const = 0;
    virtual PARK* park(int32_t id) const = 0;
    virtual HUMAN_MANAGER* human_manager(int32_t id) const = 0;
    // The collections themselves (slot = id - 1; deleted slots hold null);
    // null when no world is loaded.
    virtual const PTRARRAY* players() const = 0;
    virtual const PTRARRAY* teams() const = 0;
    virtual const PTRARRAY* coaches() const = 0;
    // The players neither retired nor deleted (a subset of players(), kept by the database); null when the
    // lookups keep no such list, the caller then walking players().
    virtual const PTRARRAY* active_players() const { return nullptr; }
    // The lookups of a world under construction beside the loaded one (a new
    // world being built); null while none is being built.
    virtual const RECORD_LOOKUPS* setup_lookups() const { return nullptr; }

    // --- What the loaded world answers beyond a record by its id ----------------
    // Each answers as the database that owns the world does; lookups over a
    // few records (a test's) answer as when no database is loaded: null, 0,
    // or nothing done.
    // A player, coach or human manager by id and PERSON_TYPE; a retired
    // player is not paged in (player() pages him in).
    virtual PERSON* person(int32_t /*id*/, int32_t /*kind*/) const { return nullptr; }
    // Pages a retired player's statistics in from the retired players' file.
    virtual void load_retired_player(PLAYER& /*player*/) const {}
    // The top league; the league's parent (the league itself when it has
    // none); the league's level (0 without the league) and season year (the
    // top league's, else the current league's, else the world's year without
    // the league).
    virtual LEAGUE* top_league() const { return nullptr; }
    virtual LEAGUE* parent_league(int32_t /*league_id*/) const { return nullptr; }
    virtual int32_t league_level(int32_t /*league_id*/) const { return 0; }
    virtual int32_t league_season_year(int32_t /*league_id*/) const { return 0; }
    // The team's abbreviation as the lists show it ("-" for none); null
    // when no world's database is there to ask.
    virtual const char* team_abbreviation(int32_t /*team_id*/) const { return nullptr; }
    // The city of the nation by its id; null when either is unknown.
    virtual CITY* city(int32_t /*city_id*/, int32_t /*nation_id*/) const { return nullptr; }
    // The weather records (WEATHER*); null when no database is there.
    virtual const PTRARRAY* weather() const { return nullptr; }
    // The names database of the loaded world; null when none is there.
    virtual PERSON_NAMES* names() const { return nullptr; }
    // The inbox entries of the loaded world's managers (MESSAGE_RECIPIENT*, slot = id - 1); null when no
    // database is there.
    virtual PTRARRAY* message_recipients() const { return nullptr; }
};

// The installed lookups; never null (with nothing installed, every answer is null).
const RECORD_LOOKUPS& lookups();
// The player, the league and the team of an id through the installed lookups; null for an id of 0 or less
// (none) and for an id the lookups do not know.
inline LEAGUE* lookup_league(int32_t league_id) { return league_id > 0 ? lookups().league(league_id) : nullptr; }
inline PLAYER* lookup_player(int32_t player_id) { return player_id > 0 ? lookups().player(player_id) : nullptr; }
inline TEAM* lookup_team(int32_t team_id) { return team_id > 0 ? lookups().team(team_id) : nullptr; }
// The players neither retired nor deleted that keep accepts, in id order (the order of a walk of every
// player), each once: the walk is over the active list where the lookups keep one, not over every player
// the world ever had. During a day the list may hold a player twice or out of id order (the day's
// additions are appended; its end puts it in order), so what it gives is put in order.
void collect_unretired_players(const std::function<bool(PLAYER&)>& keep, std::vector<PLAYER*>& found);
// Installs the lookups the records use (null: none). The caller keeps
// ownership and keeps them alive while installed.
void install_record_lookups(const RECORD_LOOKUPS* installed);
