// The stored forms of the program's files: the record kinds, the versions this program writes, and the flags
// of a file's mode.
//
// A file is read under the stored forms it was written with (STORED_FORMS,
// zirk/data_io.h): world.dat carries a table with the version of every
// record kind of the world (the kind numbers below are its 32 slots), and
// each other .dat file names its own kind's version in its header. The
// database keeps the table of the loaded world with the world record and
// reads each file under that table with the file's own kind at its header's
// version; a world template carries a table of its own. Writers always write
// the current versions.
#pragma once

#include <cstdint>

#include "zirk/data_io.h"

// The record kinds: the slots of world.dat's table, in stored order.
enum RECORD_KIND : int32_t {
    RECORD_KIND_WORLD = 1,               // the world.dat record
    RECORD_KIND_WORLD_EXTRA = 2,         // kept, no reader
    RECORD_KIND_COACH = 3,               // coaches.dat
    RECORD_KIND_ETHNICITY = 4,           // ethnicities.dat
    RECORD_KIND_FACE = 5,                // faces.dat
    RECORD_KIND_HUMAN_MANAGER = 6,       // human_managers.dat
    RECORD_KIND_MESSAGE = 7,             // messages.dat
    RECORD_KIND_NAME = 8,                // names.dat
    RECORD_KIND_NATION = 9,              // nations2.dat
    RECORD_KIND_OFFER = 10,              // offers.dat
    RECORD_KIND_PARK = 11,               // parks.dat
    RECORD_KIND_PLAYER = 12,             // players.dat and retired.dat
    RECORD_KIND_SCOUTING_REPORT = 13,    // scouting.dat and the reports of teams and players
    RECORD_KIND_TEAM = 14,               // teams.dat
    RECORD_KIND_TRADE = 15,              // trades.dat
    RECORD_KIND_WEATHER = 16,            // weather.dat
    RECORD_KIND_LEAGUE = 17,             // leagues, their histories, record books and drafts
    RECORD_KIND_PERSON = 18,             // the person part of every person record
    RECORD_KIND_FIELDING = 24,           // fielding statistics
    RECORD_KIND_SAVED_GAME = 28,         // saved_games.dat
    RECORD_KIND_STORYLINE = 29,          // storylines.dat
    RECORD_KIND_STORYLINE_ARTICLE = 30,  // the articles of a storyline
    RECORD_KIND_ONGOING_STORY = 31,      // ongoingstories.dat and world.dat
};

// The versions this program writes, by kind.
constexpr int32_t PERSON_RECORD_VERSION = 6;
constexpr int32_t PLAYER_RECORD_VERSION = 30;
constexpr int32_t FACE_RECORD_VERSION = 5;
constexpr int32_t WORLD_RECORD_VERSION = 33;
// Worlds older than this are legacy worlds: their league records end after
// the history lists and their team records after the histories, and loading
// one upgrades it.
constexpr int32_t FIRST_FULL_WORLD_VERSION = 4;

// The flags of a file's stored forms.
enum STORED_FLAG : uint32_t {
    // A world older than version 4, or a template whose first word is 20071:
    // a league record ends after its history lists.
    STORED_SHORT_LEAGUES = 1u << 0,
    // A legacy world: a team record ends after its histories.
    STORED_LEGACY_TEAMS = 1u << 1,
    // The world is an online league: its historical import paths are not checked.
    STORED_ONLINE_LEAGUE = 1u << 2,
    // A world template: its historical import paths are not checked.
    STORED_TEMPLATE = 1u << 3,
};

// Slots of the table that no reader consults: written back as read.
constexpr bool record_kind_without_reader(int32_t kind) {
    return kind == RECORD_KIND_WORLD_EXTRA || (kind >= 19 && kind <= 23) || (kind >= 25 && kind <= 27) ||
           kind == 32;
}

// The stored forms this program writes (slots without a reader hold 2).
constexpr STORED_FORMS current_stored_forms() {
    STORED_FORMS forms;
    for (int32_t kind = 1; kind <= STORED_FORMS::KINDS; ++kind) forms.set_version(kind, 2);
    forms.set_version(RECORD_KIND_WORLD, WORLD_RECORD_VERSION);
    forms.set_version(RECORD_KIND_COACH, 3);
    forms.set_version(RECORD_KIND_ETHNICITY, 2);
    forms.set_version(RECORD_KIND_FACE, FACE_RECORD_VERSION);
    forms.set_version(RECORD_KIND_HUMAN_MANAGER, 10);
    forms.set_version(RECORD_KIND_MESSAGE, 4);
    forms.set_version(RECORD_KIND_NAME, 2);
    forms.set_version(RECORD_KIND_NATION, 2);
    forms.set_version(RECORD_KIND_OFFER, 2);
    forms.set_version(RECORD_KIND_PARK, 4);
    forms.set_version(RECORD_KIND_PLAYER, PLAYER_RECORD_VERSION);
    forms.set_version(RECORD_KIND_SCOUTING_REPORT, 4);
    forms.set_version(RECORD_KIND_TEAM, 13);
    forms.set_version(RECORD_KIND_TRADE, 2);
    forms.set_version(RECORD_KIND_WEATHER, 2);
    forms.set_version(RECORD_KIND_LEAGUE, 41);
    forms.set_version(RECORD_KIND_PERSON, PERSON_RECORD_VERSION);
    forms.set_version(RECORD_KIND_FIELDING, 4);
    forms.set_version(RECORD_KIND_SAVED_GAME, 3);
    forms.set_version(RECORD_KIND_STORYLINE, 6);
    forms.set_version(RECORD_KIND_STORYLINE_ARTICLE, 4);
    forms.set_version(RECORD_KIND_ONGOING_STORY, 2);
    return forms;
}

// The current version of a kind.
constexpr int32_t current_version(int32_t kind) { return current_stored_forms().version(kind); }

// The stored forms of a world written before the table existed: every kind
// but the world at version 1.
constexpr STORED_FORMS oldest_stored_forms(int32_t world_version) {
    STORED_FORMS forms;
    for (int32_t kind = 1; kind <= STORED_FORMS::KINDS; ++kind) forms.set_version(kind, 1);
    forms.set_version(RECORD_KIND_WORLD, world_version);
    return forms;
}

// The stored forms of one kind's records read alone (a record in memory, a
// test): the current forms with that kind at a version.
constexpr STORED_FORMS stored_forms_with(int32_t kind, int32_t version) {
    STORED_FORMS forms = current_stored_forms();
    forms.set_version(kind, version);
    return forms;
}
