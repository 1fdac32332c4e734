// RECORD_LOOKUPS: how the records resolve the ids they hold into the records
// of the loaded world, without knowing the database that owns them.
//
// The database installs its lookups when it is created; a test may install
// its own over a few records. With nothing installed every lookup answers
// null, as an id outside the collection does.
#pragma once

#include <cstdint>

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PARK;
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
    // The lookups of a world under construction beside the loaded one (a new
    // world being built); null while none is being built.
    virtual const RECORD_LOOKUPS* setup_lookups() const { return nullptr; }
};

// The installed lookups; never null (with nothing installed, every answer is null).
const RECORD_LOOKUPS& lookups();
// Installs the lookups the records use (null: none). The caller keeps
// ownership and keeps them alive while installed.
void install_record_lookups(const RECORD_LOOKUPS* installed);
