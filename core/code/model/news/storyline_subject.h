// STORYLINE_SUBJECT: one subject of the occasion a storyline starts on, as the database hands it to the
// storyline engine; the kinds of participant a storyline's data objects ask the database to choose.
#pragma once

#include <cstdint>

#include "model/news/text_arguments.h"

// One subject of an occasion: an object, its kind (TEXT_ARG_KIND) and its id.
struct STORYLINE_SUBJECT {
    void* object = nullptr;
    int32_t kind = TEXT_ARG_NONE;
    int32_t id = -1;

    bool is_empty() const { return kind == TEXT_ARG_NONE; }
};

// The data-object types of a storyline (the roles its articles name).
enum STORYLINE_PARTICIPANT : int32_t {
    PARTICIPANT_LEAGUE = 1,
    PARTICIPANT_PLAYER = 2,
    PARTICIPANT_TEAM_MATE = 3,
    PARTICIPANT_NON_TEAM_MATE = 4,
    PARTICIPANT_FIRST_STAFF = 5,
    PARTICIPANT_MANAGER = 6,
    PARTICIPANT_PITCHING_COACH = 7,
    PARTICIPANT_HITTING_COACH = 8,
    PARTICIPANT_BENCH_COACH = 9,
    PARTICIPANT_HEAD_SCOUT = 10,
    PARTICIPANT_DOCTOR = 11,
    PARTICIPANT_TEAM = 12,
    PARTICIPANT_OTHER_TEAM = 13,
    PARTICIPANT_OTHER_LEAGUE = 14,
    PARTICIPANT_LOWER_LEAGUE = 15,
    PARTICIPANT_HIGHER_LEAGUE = 16,
};
