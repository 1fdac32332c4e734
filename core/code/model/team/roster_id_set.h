// The ids of player-id lists gathered and sorted once, for the passes over an organisation that ask the
// same lists about every one of its players.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/team/team.h"

// The filled slots of the lists added (an id of 0, the empty slot, is never held: ask the lists themselves
// about it).
class ROSTER_ID_SET {
public:
    void add(const int32_t (&ids)[TEAM_ROSTER_SLOTS]) {
        for (int32_t id : ids)
            if (id != 0) ids_.push_back(id);
    }
    void seal() { std::sort(ids_.begin(), ids_.end()); }
    bool holds(int32_t id) const { return std::binary_search(ids_.begin(), ids_.end(), id); }

private:
    std::vector<int32_t> ids_;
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
