// The register of the stored-form versions of the record classes: the 32 slots of world.dat's table.
//
// The record readers choose their conditional fields by the version their
// files were written with. Reading world.dat sets the register (every slot
// but the world's own 1 for a world written before the table existed);
// saving sets it to the current versions, which are the only ones the
// writers produce. The loader of each other .dat file overwrites its slot
// from its own file header.
#pragma once

#include <cstdint>

// The versions this program writes.
constexpr int32_t PERSON_RECORD_VERSION = 6;
constexpr int32_t PLAYER_RECORD_VERSION = 28;
constexpr int32_t FACE_RECORD_VERSION = 5;
// The world.dat record: version 33 keeps the commissioner password as a
// salted hash where version 32 stored the key and the enciphered password.
constexpr int32_t WORLD_RECORD_VERSION = 33;
constexpr int32_t WORLD_HASHED_PASSWORD_VERSION = 33;

// Slots of the table, in stored order.
constexpr int32_t CLASS_VERSION_SLOTS = 32;

struct CLASS_VERSIONS {
    int32_t world = WORLD_RECORD_VERSION;    // 1: the world.dat record
    int32_t world_extra = 2;                 // 2: kept, no reader
    int32_t coach = 3;                       // 3: coaches.dat
    int32_t ethnicity = 2;                   // 4: ethnicities.dat
    int32_t face = FACE_RECORD_VERSION;      // 5: faces.dat
    int32_t human_manager = 10;              // 6: human_managers.dat (the hashed-password form)
    int32_t message = 3;                     // 7: messages.dat
    int32_t name = 2;                        // 8: names.dat
    int32_t nation = 2;                      // 9: nations2.dat
    int32_t offer = 2;                       // 10: offers.dat
    int32_t park = 4;                        // 11: parks.dat
    int32_t player = PLAYER_RECORD_VERSION;  // 12: players.dat
    int32_t scouting_report = 4;             // 13: scouting.dat
    int32_t team = 11;                       // 14: teams.dat (all disabled-list slots)
    int32_t trade = 2;                       // 15: trades.dat
    int32_t weather = 2;                     // 16: weather.dat
    int32_t league = 37;                     // 17: leagues, histories, record books, drafts
    int32_t person = PERSON_RECORD_VERSION;  // 18: the person part of every person record
    int32_t unused_19 = 2;
    int32_t unused_20 = 2;
    int32_t unused_21 = 2;
    int32_t unused_22 = 2;
    int32_t unused_23 = 2;
    int32_t fielding = 4;  // 24: fielding statistics
    int32_t unused_25 = 2;
    int32_t unused_26 = 2;
    int32_t unused_27 = 2;
    int32_t saved_game = 3;         // 28: saved_games.dat
    int32_t storyline = 6;          // 29: storylines.dat
    int32_t storyline_article = 4;  // 30: the articles of a storyline
    int32_t ongoing_story = 2;      // 31: ongoingstories.dat and world.dat
    int32_t unused_32 = 2;

    // The slot by its 1-based number; null outside 1..32.
    int32_t* slot(int32_t number) {
        static constexpr int32_t CLASS_VERSIONS::*slots[CLASS_VERSION_SLOTS] = {
            &CLASS_VERSIONS::world,
            &CLASS_VERSIONS::world_extra,
            &CLASS_VERSIONS::coach,
            &CLASS_VERSIONS::ethnicity,
            &CLASS_VERSIONS::face,
            &CLASS_VERSIONS::human_manager,
            &CLASS_VERSIONS::message,
            &CLASS_VERSIONS::name,
            &CLASS_VERSIONS::nation,
            &CLASS_VERSIONS::offer,
            &CLASS_VERSIONS::park,
            &CLASS_VERSIONS::player,
            &CLASS_VERSIONS::scouting_report,
            &CLASS_VERSIONS::team,
            &CLASS_VERSIONS::trade,
            &CLASS_VERSIONS::weather,
            &CLASS_VERSIONS::league,
            &CLASS_VERSIONS::person,
            &CLASS_VERSIONS::unused_19,
            &CLASS_VERSIONS::unused_20,
            &CLASS_VERSIONS::unused_21,
            &CLASS_VERSIONS::unused_22,
            &CLASS_VERSIONS::unused_23,
            &CLASS_VERSIONS::fielding,
            &CLASS_VERSIONS::unused_25,
            &CLASS_VERSIONS::unused_26,
            &CLASS_VERSIONS::unused_27,
            &CLASS_VERSIONS::saved_game,
            &CLASS_VERSIONS::storyline,
            &CLASS_VERSIONS::storyline_article,
            &CLASS_VERSIONS::ongoing_story,
            &CLASS_VERSIONS::unused_32,
        };
        if (number < 1 || number > CLASS_VERSION_SLOTS) return nullptr;
        return &(this->*slots[number - 1]);
    }
    void set_current() { *this = CLASS_VERSIONS(); }
    // A world file that predates the table: every slot but the world's 1.
    void set_oldest() {
        for (int32_t number = 2; number <= CLASS_VERSION_SLOTS; ++number) *slot(number) = 1;
    }
};
static_assert(sizeof(CLASS_VERSIONS) == CLASS_VERSION_SLOTS * sizeof(int32_t),
              "one int32 per slot, no padding");

// The versions of the records being read.
inline CLASS_VERSIONS gs_class_versions;
