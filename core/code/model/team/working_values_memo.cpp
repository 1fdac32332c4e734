// The working values of a club, kept while what they are made of stands.
#include "model/team/working_values_memo.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/world/record_lookups.h"
#include "mytools/prefetch.h"
#include "zirk/ptrarray.h"

namespace {

// The ratings are compared as bytes: the same bytes are the same ratings (unequal bytes at worst cost a
// computation).
static_assert(std::is_trivially_copyable_v<PLAYER_RATINGS>);

// The parts of a player's own values that a computation with settled statistics reads.
bool same_statistical_parts(const PLAYER_VALUES& a, const PLAYER_VALUES& b) {
    return a.stats_value == b.stats_value && a.stats_value_pitching == b.stats_value_pitching &&
           a.stats_mod == b.stats_mod;
}

// The parts of a player's values that a new computation carries over from the old.
bool same_kept_parts(const PLAYER_VALUES& a, const PLAYER_VALUES& b) {
    return same_statistical_parts(a, b) && a.season_performance == b.season_performance;
}

bool same_profile(const PLAYER_PROFILE& a, const PLAYER& p) {
    return a.bats == p.bats && a.throws == p.throws && a.position == p.position && a.role == p.role &&
           a.height == p.height && a.birth_year == p.date_of_birth.year && a.personal_number_a == p.personal_number_a &&
           a.personal_number_b == p.personal_number_b && a.personal_number_c == p.personal_number_c;
}

}  // namespace

void WORKING_VALUES_MEMO::begin_walk(int32_t coach_id) {
    coach_id_ = coach_id;
    leanings_ = LEANINGS();
    if (const COACH* coach = coach_id != 0 ? lookups().coach(coach_id) : nullptr) {
        leanings_.present = true;
        leanings_.speed_to_power = coach->favor_speed_to_power;
        leanings_.avg_to_obp = coach->favor_avg_to_obp;
        leanings_.defense_to_offense = coach->favor_defense_to_offense;
        leanings_.pitching_to_hitting = coach->favor_pitching_to_hitting;
        leanings_.veterans_to_prospects = coach->favor_veterans_to_prospects;
    }
    scales_.clear();
    potential_scale_read_ = false;
}

const STARTER_GRADE_MEASURE& WORKING_VALUES_MEMO::scale_of(int32_t league_id) {
    for (const SCALE& kept : scales_)
        if (kept.league_id == league_id) return kept.view;
    // PLAYER::get_starter_grade measures in the player's league.
    scales_.push_back({league_id, starter_grade_measure(starter_grade_scale(league_id, false))});
    return scales_.back().view;
}

const STARTER_GRADE_MEASURE& WORKING_VALUES_MEMO::potential_scale() {
    if (!potential_scale_read_) {
        potential_scale_ = starter_grade_measure(starter_grade_scale(0, true));
        potential_scale_read_ = true;
    }
    return potential_scale_;
}

bool WORKING_VALUES_MEMO::same(ENTRY& entry, const PLAYER& player) {
    // The own values' season performance is carried through, never read: the hit hands back the current one.
    const bool kept_parts = kind_ == KIND::OWN ? same_statistical_parts(entry.kept_in, player.values)
                                               : same_kept_parts(entry.kept_in, player.live().working_values);
    if (!entry.valid || entry.player_id != player.id || entry.coach_id != coach_id_ || entry.age != player.age ||
        entry.stats_value_done != player.stats_value_done ||
        entry.stats_value_pitching_done != player.stats_value_pitching_done || !(entry.leanings == leanings_) ||
        !kept_parts || !same_statistical_parts(entry.own, player.values) ||
        !same_profile(entry.profile, player) ||
        std::memcmp(&entry.ratings, &player.ratings, sizeof(PLAYER_RATINGS)) != 0)
        return false;
    // The leagues reach a pitcher's values only through his two starter grades: the league averages move
    // from day to day, his grades seldom. His ratings are those the values were made from, so his grades
    // by the entry's scales are the grades they were made with.
    if (player.position != POSITION_PITCHER) return true;
    const STARTER_GRADE_MEASURE& scale = scale_of(player.league_id);
    const STARTER_GRADE_MEASURE& potential = potential_scale();
    if (entry.scale == scale && entry.potential_scale == potential) return true;
    if (starter_grade(player, entry.scale, false) != starter_grade(player, scale, false) ||
        starter_grade(player, entry.potential_scale, true) != starter_grade(player, potential, true))
        return false;
    entry.scale = scale;
    entry.potential_scale = potential;
    return true;
}

void WORKING_VALUES_MEMO::fill(ENTRY& entry, const PLAYER& player) {
    entry.player = &player;
    entry.player_id = player.id;
    entry.coach_id = coach_id_;
    entry.leanings = leanings_;
    entry.profile = player.get_rating_profile();
    entry.age = player.age;
    if (player.position == POSITION_PITCHER) {
        entry.scale = scale_of(player.league_id);
        entry.potential_scale = potential_scale();
    }
    entry.stats_value_done = player.stats_value_done;
    entry.stats_value_pitching_done = player.stats_value_pitching_done;
    entry.kept_in = target(player);
    entry.own = player.values;
    std::memcpy(&entry.ratings, &player.ratings, sizeof(PLAYER_RATINGS));
}

void WORKING_VALUES_MEMO::use(ENTRY& entry) {
    if (entry.used_on != day_) ++used_today_;
    entry.used_on = day_;
    entry.last_asked = asked_;
}

void WORKING_VALUES_MEMO::order_by_last_asked() {
    const size_t count = entries_.size();
    std::vector<uint32_t> order(count);  // order[at]: the entry that goes to at
    for (uint32_t at = 0; at < count; ++at) order[at] = at;
    std::stable_sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
        return entries_[a].last_asked < entries_[b].last_asked;
    });
    // Each cycle of the order moved round through one entry held aside: the entries are megabytes, and a
    // sorted copy would hold them twice.
    for (uint32_t start = 0; start < count; ++start) {
        if (order[start] == start) continue;
        ENTRY held = entries_[start];
        uint32_t at = start;
        while (order[at] != start) {
            const uint32_t from = order[at];
            entries_[at] = entries_[from];
            order[at] = at;
            at = from;
        }
        entries_[at] = held;
        order[at] = at;
    }
}

size_t WORKING_VALUES_MEMO::slot_of(const PLAYER* player) const {
    // Fibonacci hashing of the address; the table's size is a power of two.
    const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(key >> 32) & (slots_.size() - 1);
}

uint32_t WORKING_VALUES_MEMO::find(const PLAYER* player) const {
    if (slots_.empty()) return static_cast<uint32_t>(entries_.size());
    for (size_t slot = slot_of(player);; slot = (slot + 1) & (slots_.size() - 1)) {
        const uint32_t held = slots_[slot];
        if (held == 0) return static_cast<uint32_t>(entries_.size());
        if (entries_[held - 1].player == player) return held - 1;
    }
}

void WORKING_VALUES_MEMO::index(const PLAYER* player, uint32_t at) {
    if ((static_cast<size_t>(at) + 1) * 2 > slots_.size()) {
        // Grown to twice the entries, the entries before this one placed again.
        std::vector<uint32_t> old;
        old.swap(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), 0);
        while ((static_cast<size_t>(at) + 1) * 2 > slots_.size()) slots_.assign(slots_.size() * 2, 0);
        for (uint32_t before = 0; before < at; ++before) index(entries_[before].player, before);
    }
    size_t slot = slot_of(player);
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = at + 1;
}

void WORKING_VALUES_MEMO::ENTRIES::push_back(const ENTRY& entry) {
    if (size_ == capacity()) blocks_.push_back(std::make_unique<ENTRY[]>(BLOCK));
    (*this)[size_++] = entry;
}

void WORKING_VALUES_MEMO::ENTRIES::cut_to(size_t count) {
    size_ = std::min(size_, count);
    blocks_.resize((size_ + BLOCK - 1) / BLOCK);
}

void WORKING_VALUES_MEMO::start_day(int64_t day) {
    if (day == day_) return;
    // An entry holds the ratings and three sets of values: the memo of the day's update of every active
    // player is megabytes, and the players who left it (retired, gone abroad) are not asked for again.
    const int32_t stale = size() - used_today_;
    const bool let_go = stale > 64 && stale > used_today_ / 8;
    const bool reorder = out_of_place_today_ > 64 && out_of_place_today_ > used_today_ / 16;
    if (let_go) {
        // The kept entries move down in their order, in place.
        size_t kept = 0;
        for (size_t at = 0; at < entries_.size(); ++at) {
            if (entries_[at].used_on != day_) continue;
            if (kept != at) entries_[kept] = entries_[at];
            ++kept;
        }
        entries_.cut_to(kept);
    }
    if (reorder) order_by_last_asked();
    if (let_go || reorder) {
        slots_.clear();
        for (uint32_t at = 0; at < entries_.size(); ++at) index(entries_[at].player, at);
        next_ = 0;
    }
    day_ = day;
    used_today_ = 0;
    out_of_place_today_ = 0;
}

namespace {

// How far ahead of the player valued now a walk asks for a record and its entry, and for a live part.
constexpr int32_t MEMO_RECORD_DISTANCE = 8;
constexpr int32_t MEMO_LIVE_PART_DISTANCE = 4;

}  // namespace

void WORKING_VALUES_MEMO::ask_for_record(const PLAYER& player) const {
    ask_for_line(&player.date_of_birth);
    ask_for_line(&player.age);
    ask_for_line(&player.bats);
    ask_for_line(&player.role);
    ask_for_line(&player.personal_number_a);
    ask_for_line(&player.stats_value_done);
    ask_for_lines(&player.ratings, sizeof(PLAYER_RATINGS));
    ask_for_lines(&player.values, sizeof(PLAYER_VALUES));
    ask_for_line(player.live_part_link());
    if (slots_.empty()) return;
    const uint32_t held = slots_[slot_of(&player)];
    if (held != 0 && held <= entries_.size()) ask_for_lines(&entries_[held - 1], sizeof(ENTRY));
}

void WORKING_VALUES_MEMO::ask_for_live_part(const PLAYER& player) const {
    if (const PLAYER_LIVE_PART* part = player.find_live_part())
        ask_for_lines(&part->working_values, sizeof(PLAYER_VALUES));
}

void WORKING_VALUES_MEMO::compute_each(PTRARRAY& players) {
    for (int32_t i = 0; i < MEMO_RECORD_DISTANCE && i < players.get_count(); ++i)
        if (const PLAYER* first = players.get_as<PLAYER>(i)) ask_for_record(*first);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const int32_t count = players.get_count();
        if (i + MEMO_RECORD_DISTANCE < count)
            if (const PLAYER* ahead = players.get_as<PLAYER>(i + MEMO_RECORD_DISTANCE)) ask_for_record(*ahead);
        if (i + MEMO_LIVE_PART_DISTANCE < count)
            if (const PLAYER* ahead = players.get_as<PLAYER>(i + MEMO_LIVE_PART_DISTANCE)) ask_for_live_part(*ahead);
        if (PLAYER* p = players.get_as<PLAYER>(i)) compute(*p);
    }
}

void WORKING_VALUES_MEMO::compute(PLAYER& player) {
    ++asked_;
    uint32_t at = next_;
    if (at >= entries_.size() || entries_[at].player != &player) {
        at = find(&player);
        if (at < entries_.size()) ++out_of_place_today_;
    }
    next_ = at + 1;
    ENTRY* kept = at < entries_.size() ? &entries_[at] : nullptr;
    if (kept != nullptr && same(*kept, player)) {
        PLAYER_VALUES& out = target(player);
        const auto season_performance = out.season_performance;
        out = kept->made;
        out.season_performance = season_performance;
        use(*kept);
        return;
    }
    // The key is read before the computation, which changes the values it makes.
    ENTRY now;
    fill(now, player);
    if (kind_ == KIND::OWN) {
        player.compute_values(nullptr, nullptr, false, false);
    } else {
        const COACH* coach = coach_id_ != 0 ? lookups().coach(coach_id_) : nullptr;
        player.compute_values(coach, &player.live_part().working_values, false, false);
    }
    // A computation that first settles the player's statistical values reads them part-way through their
    // settling (a pitcher's two): only one that found them settled is what the next would give again.
    if (now.stats_value_done == 0 ||
        (player.position == POSITION_PITCHER && now.stats_value_pitching_done == 0)) {
        if (kept != nullptr) kept->valid = false;
        return;
    }
    now.made = target(player);
    if (kept == nullptr) {
        index(&player, static_cast<uint32_t>(entries_.size()));
        entries_.push_back(now);
        kept = &entries_.back();
    } else {
        now.used_on = kept->used_on;
        *kept = now;
    }
    use(*kept);
}
