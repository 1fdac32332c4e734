// The ids of player-id lists gathered once, for the passes over an organisation that ask the same lists
// about every one of its players.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/team/roster_slot_walk.h"
#include "model/team/team.h"

// The filled slots of the lists added (an id of 0, the empty slot, is never held: ask the lists themselves
// about it). A set marks its ids in a table by id that the sets of a thread share, one bit a set, so that
// a question costs one load; the sets alive at once beyond the table's bits sort their ids and search
// them instead. The answers are the same either way.
class ROSTER_ID_SET {
public:
    // The set of one list's filled slots, sealed.
    explicit ROSTER_ID_SET(const int32_t (&ids)[TEAM_ROSTER_SLOTS]) : ROSTER_ID_SET() {
        add(ids);
        seal();
    }
    ROSTER_ID_SET() {
        MARKS& marks = shared_marks();
        for (uint8_t bit = 1; bit != 0; bit = static_cast<uint8_t>(bit << 1)) {
            if ((marks.in_use & bit) == 0) {
                marks.in_use = static_cast<uint8_t>(marks.in_use | bit);
                bit_ = bit;
                break;
            }
        }
    }
    ~ROSTER_ID_SET() {
        if (bit_ == 0) return;
        MARKS& marks = shared_marks();
        const auto cleared = static_cast<uint8_t>(~bit_);
        for (int32_t id : ids_)
            if (id > 0) marks.table[static_cast<size_t>(id)] &= cleared;
        marks.in_use &= cleared;
    }
    ROSTER_ID_SET(const ROSTER_ID_SET&) = delete;
    ROSTER_ID_SET& operator=(const ROSTER_ID_SET&) = delete;

    void add(const int32_t (&ids)[TEAM_ROSTER_SLOTS]) {
        std::vector<uint8_t>* table = bit_ != 0 ? &shared_marks().table : nullptr;
        for_each_filled_roster_slot(ids, [&](int32_t id) {
            ids_.push_back(id);
            if (table == nullptr || id < 0) return;
            if (table->size() <= static_cast<size_t>(id)) table->resize(static_cast<size_t>(id) + 1 + 1024, 0);
            (*table)[static_cast<size_t>(id)] |= bit_;
        });
    }
    void seal() {
        if (bit_ == 0) std::sort(ids_.begin(), ids_.end());
    }
    bool holds(int32_t id) const {
        if (bit_ == 0) return std::binary_search(ids_.begin(), ids_.end(), id);
        if (id > 0) {
            const std::vector<uint8_t>& table = shared_marks().table;
            return static_cast<size_t>(id) < table.size() && (table[static_cast<size_t>(id)] & bit_) != 0;
        }
        return id != 0 && std::find(ids_.begin(), ids_.end(), id) != ids_.end();
    }

private:
    struct MARKS {
        std::vector<uint8_t> table;  // by player id: a bit for each set that holds him
        uint8_t in_use = 0;          // the bits the live sets took
    };
    static MARKS& shared_marks() {
        thread_local MARKS marks;
        return marks;
    }

    std::vector<int32_t> ids_;
    uint8_t bit_ = 0;  // this set's bit of the table, 0 when every bit was taken
};

// The organisation's disabled lists (the team's and its affiliates') as they stand when the view is made,
// answering team.is_on_disabled_list(id, false) for a pass over the organisation's players. A pass that
// moves a player on or off a list tells the view (changed), and the view asks the lists themselves about
// him from then on; so it does about the id 0.
class ORGANIZATION_DISABLED_LISTS {
public:
    explicit ORGANIZATION_DISABLED_LISTS(const TEAM& team);
    bool holds(int32_t id) const {
        if (id == 0 || was_changed(id)) return team_.is_on_disabled_list(id, false);
        return ids_.holds(id);
    }
    void changed(int32_t id) { changed_.push_back(id); }
    // The pass moved the player on or off a list since the view was made.
    bool was_changed(int32_t id) const { return std::find(changed_.begin(), changed_.end(), id) != changed_.end(); }

private:
    const TEAM& team_;
    ROSTER_ID_SET ids_;
    std::vector<int32_t> changed_;
};
