// TEXT_ARGUMENTS: the ten (object, kind, id) slots that a text of the text engine reads its tokens and
// conditions from; storylines keep their subjects in the same block.
#pragma once

#include <cstdint>

// The kind of object in a slot. The numbers are part of every caller's code
// and of the stored ongoing stories.
enum TEXT_ARG_KIND : int32_t {
    TEXT_ARG_GAME = 1,             // a TEXT_GAME_VIEW of the game being played (news/text_game_view.h)
    TEXT_ARG_STORY_PLAYER = 2,     // PLAYER, a storyline participant
    TEXT_ARG_PERSON = 7,           // PERSON: a PLAYER, COACH or HUMAN_MANAGER
    TEXT_ARG_TEAM = 8,             // TEAM
    TEXT_ARG_STRING = 9,           // ZIRK_STRING composed by the caller
    TEXT_ARG_SUB_LEAGUE = 10,      // SUB_LEAGUE
    TEXT_ARG_LEAGUE = 11,          // LEAGUE
    TEXT_ARG_CONTRACT = 12,        // CONTRACT_OFFER
    TEXT_ARG_STORY_PERSON_13 = 13,  // COACH: a coach or other staff member of a storyline
    TEXT_ARG_STORY_PERSON_14 = 14,  // HUMAN_MANAGER, or the COACH who manages a team
    TEXT_ARG_STORY_PERSON_15 = 15,  // COACH holding an owner's job
    TEXT_ARG_NONE = 16,            // an empty slot
};

struct TEXT_ARGUMENTS {
    static constexpr int32_t SLOTS = 10;

    TEXT_ARGUMENTS() { clear(); }

    // Every slot empty: no object, kind 16, id -1.
    void clear() {
        for (int32_t i = 0; i < SLOTS; ++i) {
            objects[i] = nullptr;
            kinds[i] = TEXT_ARG_NONE;
            ids[i] = -1;
        }
    }
    // Puts the pair into the slot (0-based); the id stays as it was.
    void set(int32_t slot, void* object, int32_t kind) {
        if (slot < 0 || slot >= SLOTS) return;
        objects[slot] = object;
        kinds[slot] = kind;
    }

    void* objects[SLOTS];  // not owned
    int32_t kinds[SLOTS];
    int32_t ids[SLOTS];  // only storyline blocks fill them
};

// True for the kinds of storyline persons that stand in for a missing person
// argument (2, 13, 14, 15).
inline bool is_story_person_kind(int32_t kind) {
    return kind == TEXT_ARG_STORY_PLAYER || kind == TEXT_ARG_STORY_PERSON_13 || kind == TEXT_ARG_STORY_PERSON_14 ||
           kind == TEXT_ARG_STORY_PERSON_15;
}
