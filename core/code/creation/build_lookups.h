// The record lookups of a database being built: while one lives, the records resolve their ids in that
// database, whichever database the game has loaded.
#pragma once

#include "database/database.h"
#include "model/world/record_lookups.h"

// Installs itself on construction and puts the earlier lookups back on destruction. Nested objects
// must therefore end in the reverse order of their making, as scoped locals do, and the database
// must outlive the object.
class BUILD_LOOKUPS final : public RECORD_LOOKUPS {
public:
    // The initialiser list reads the current lookups before the body installs this object; the
    // other way round, previous_ would point to the object itself.
    explicit BUILD_LOOKUPS(DATABASE& database) : database_(database), previous_(&lookups()) {
        install_record_lookups(this);
    }
    ~BUILD_LOOKUPS() override { install_record_lookups(previous_); }
    // A copy would run the destructor a second time and reinstall previous_ at the wrong moment.
    BUILD_LOOKUPS(const BUILD_LOOKUPS&) = delete;
    BUILD_LOOKUPS& operator=(const BUILD_LOOKUPS&) = delete;

    WORLD* world() const override { return database_.world; }
    PLAYER* player(int32_t id) const override { return database_.get_player(id); }
    TEAM* team(int32_t id) const override { return database_.get_team(id); }
    LEAGUE* league(int32_t id) const override { return database_.get_league(id); }
    COACH* coach(int32_t id) const override { return database_.get_coach(id); }
    PARK* park(int32_t id) const override { return database_.get_park(id); }
    HUMAN_MANAGER* human_manager(int32_t id) const override { return database_.get_human_manager(id); }
    const PTRARRAY* players() const override { return &database_.players; }
    const PTRARRAY* teams() const override { return &database_.teams; }
    const PTRARRAY* coaches() const override { return &database_.coaches; }
    // The one answer not taken from the database: it is passed on to the lookups that were
    // installed before.
    const RECORD_LOOKUPS* setup_lookups() const override { return previous_->setup_lookups(); }

private:
    DATABASE& database_;
    // Not owned; it has to stay alive until the destructor has reinstalled it.
    const RECORD_LOOKUPS* previous_;
};
