// The working values a team's evaluator gives its players, kept while nothing they are made of changes: a
// player valued again (the next claim of a waiver-claims pass, the club's next roster run of the day) gets
// the same values back without their computation. A memo of the players' own values (the ones no evaluator
// gives, made again for every player in the day's player update) works the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/player/player.h"
#include "model/player/starter_grade.h"

class PTRARRAY;

// The number start_day takes for a calendar day: one for each day, none shared by two.
inline int64_t working_values_memo_day(const CALENDAR_DATE& date) {
    return int64_t{date.year} * 400 + date.get_day_of_year();
}

class WORKING_VALUES_MEMO {
public:
    // Which of a player's values the memo keeps.
    enum class KIND : uint8_t {
        WORKING,  // PLAYER::working_values, as TEAM::compute_player_working_values makes them
        OWN,      // PLAYER::values, as PLAYER::compute_values makes them without an evaluator
    };
    explicit WORKING_VALUES_MEMO(KIND kind = KIND::WORKING) : kind_(kind) {}

    // Starts a walk over players valued by the coach with the id (0 or unknown: no evaluator). The
    // leagues' scales are read once for the walk: nothing may change a league before the next begin_walk.
    void begin_walk(int32_t coach_id);
    // The player's working values as TEAM::compute_player_working_values makes them for the walk's coach
    // (a memo of own values: his own values, made without an evaluator whatever the walk's coach):
    // copied from the memo while everything the computation reads is what it was when they were made
    // (the player's ratings, profile and age, the statistical parts of his own and of his working values,
    // the coach's leanings and, for a pitcher, his two starter grades by the leagues' scales), else
    // computed and kept. The season performance of his own values is only carried through, so a memo of
    // own values hands back the player's current one.
    void compute(PLAYER& player);
    // compute for each player of the list (null entries passed over) in its order, the records a few
    // players ahead asked for while the one before them is valued: the records, their live parts and
    // the memo's entries lie apart in memory, and a walk that waited on each in turn would spend most
    // of its time waiting.
    void compute_each(PTRARRAY& players);
    // A new day (any number that differs from one day to the next): once players not valued on the day
    // before are more than an eighth of those valued, they are let go, so the memo holds little more than
    // the players it is asked for (a club's, or every active player of the world for the day's update).
    // Once many players of the day before were not found where the walk looked for them (the entry after
    // the last one asked for), the entries are put in the order they were last asked for: the players of
    // a long-lived world come and go in the middle of the walks' lists, and a memo in the order of their
    // first coming would send most of a walk to its index and to entries far apart in memory.
    void start_day(int64_t day);
    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    // The entries the memo has room for: it grows a block of entries at a time, and a day that lets
    // entries go gives back the blocks the kept ones no longer fill.
    int32_t room() const { return static_cast<int32_t>(entries_.capacity()); }

private:
    // What of the evaluator the computation reads.
    struct LEANINGS {
        bool present = false;
        int32_t speed_to_power = 0;
        int32_t avg_to_obp = 0;
        int32_t defense_to_offense = 0;
        int32_t pitching_to_hitting = 0;
        int32_t veterans_to_prospects = 0;
        bool operator==(const LEANINGS&) const = default;
    };
    struct ENTRY {
        const PLAYER* player = nullptr;
        int32_t player_id = 0;
        int32_t coach_id = 0;
        LEANINGS leanings;
        PLAYER_PROFILE profile;
        int16_t age = 0;
        // A pitcher's scales of his starter grades (in his league and by potential); none for a hitter.
        STARTER_GRADE_MEASURE scale;
        STARTER_GRADE_MEASURE potential_scale;
        uint8_t stats_value_done = 0;
        uint8_t stats_value_pitching_done = 0;
        PLAYER_VALUES kept_in;  // the working values' kept parts before the computation
        PLAYER_VALUES own;      // the statistical parts of the player's own values, which the computation reads
        PLAYER_RATINGS ratings;
        PLAYER_VALUES made;
        int64_t used_on = 0;
        uint64_t last_asked = 0;  // the memo's count of compute calls at the last that used the entry
        bool valid = true;
    };
    struct SCALE {
        int32_t league_id = 0;
        STARTER_GRADE_MEASURE view;
    };
    // The entries in blocks of a fixed number: the memo of the day's update of every active player is
    // megabytes, and a growth or a clean-up that copied the whole would hold the old entries and the new
    // at once. An entry stays where it is while the memo grows.
    class ENTRIES {
    public:
        size_t size() const { return size_; }
        size_t capacity() const { return blocks_.size() * BLOCK; }
        ENTRY& operator[](size_t at) { return blocks_[at / BLOCK][at % BLOCK]; }
        const ENTRY& operator[](size_t at) const { return blocks_[at / BLOCK][at % BLOCK]; }
        ENTRY& back() { return (*this)[size_ - 1]; }
        void push_back(const ENTRY& entry);
        // Keeps the first count entries and gives back the blocks beyond them.
        void cut_to(size_t count);

    private:
        static constexpr size_t BLOCK = 64;
        std::vector<std::unique_ptr<ENTRY[]>> blocks_;
        size_t size_ = 0;
    };

    const STARTER_GRADE_MEASURE& scale_of(int32_t league_id);
    const STARTER_GRADE_MEASURE& potential_scale();
    // Whether the entry's values are what a computation would make now; an entry whose scales moved
    // without moving the pitcher's grades takes the new scales.
    bool same(ENTRY& entry, const PLAYER& player);
    // Asks for the lines of the player's record that same() reads, and for those of the entry his slot
    // names (his, unless two players share the slot: then the ask is merely wasted).
    void ask_for_record(const PLAYER& player) const;
    // Asks for the lines of his live part that same() reads; his record's line that names the part
    // should have been asked for a few players earlier.
    void ask_for_live_part(const PLAYER& player) const;
    void fill(ENTRY& entry, const PLAYER& player);
    void use(ENTRY& entry);
    // Moves the entries in place into the order of their last_asked, the lowest first.
    void order_by_last_asked();

    // The values the computation writes, and carries its kept parts over from.
    PLAYER_VALUES& target(PLAYER& player) const {
        return kind_ == KIND::OWN ? player.values : player.live_part().working_values;
    }
    const PLAYER_VALUES& target(const PLAYER& player) const {
        return kind_ == KIND::OWN ? player.values : player.live().working_values;
    }

    KIND kind_;
    // The entries by player: an open-addressed table of a power-of-two size, at most half full; a slot
    // holds its entry's number plus one, 0 when empty.
    uint32_t find(const PLAYER* player) const;  // the entry's number, or size() when none
    void index(const PLAYER* player, uint32_t at);
    size_t slot_of(const PLAYER* player) const;

    ENTRIES entries_;
    std::vector<uint32_t> slots_;
    uint32_t next_ = 0;  // the entry after the last one asked for: walks repeat their order
    int64_t day_ = 0;
    int32_t used_today_ = 0;
    int32_t out_of_place_today_ = 0;  // players found through the index, not at the entry after the last
    uint64_t asked_ = 0;              // compute calls so far
    // The walk's.
    int32_t coach_id_ = 0;
    LEANINGS leanings_;
    std::vector<SCALE> scales_;
    bool potential_scale_read_ = false;
    STARTER_GRADE_MEASURE potential_scale_;
};
