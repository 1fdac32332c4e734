// The ideal roster: the template of places and the ordered fill the computer's roster routines share.
#include "model/team/team_ideal_roster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "mytools/prefetch.h"
#include "zirk/ptrarray.h"

namespace {

constexpr int32_t THROWS_LEFT = 2;
constexpr int32_t PURE_FIRST_BASE_RATING = 26;

using PLAYER_ORDER = int16_t (*)(const PLAYER*, const PLAYER*, int32_t);

PLAYER_ORDER order_of(ROSTER_KEY key) {
    switch (key) {
        case ROSTER_KEY::OFFENSIVE: return compare_players_by_ai_work_value_a;
        case ROSTER_KEY::PITCHING: return compare_players_by_ai_work_value_b;
        case ROSTER_KEY::PITCHING_VERSUS_LEFT: return compare_players_by_ai_work_value_h;
        case ROSTER_KEY::PITCHING_TALENT: return compare_players_by_ai_work_value_g;
        case ROSTER_KEY::TALENT: return compare_players_by_ai_work_value_d;
        case ROSTER_KEY::CAREER: return compare_players_by_ai_work_value_k;
        case ROSTER_KEY::STORED_OFFENSIVE_TALENT: return compare_players_by_offensive_value_talent;
        case ROSTER_KEY::OVERALL: break;
    }
    return compare_players_by_ai_work_value_c;
}

// The value each key orders by: a working value, or a stored one.
struct KEY_FIELD {
    int16_t PLAYER_VALUES::*field;
    bool working;
};

KEY_FIELD field_of(ROSTER_KEY key) {
    switch (key) {
        case ROSTER_KEY::OFFENSIVE: return {&PLAYER_VALUES::offensive_value, true};
        case ROSTER_KEY::PITCHING: return {&PLAYER_VALUES::pitching_value, true};
        case ROSTER_KEY::PITCHING_VERSUS_LEFT: return {&PLAYER_VALUES::pitching_value_vsl, true};
        case ROSTER_KEY::PITCHING_TALENT: return {&PLAYER_VALUES::pitching_value_talent, true};
        case ROSTER_KEY::TALENT: return {&PLAYER_VALUES::talent_value, true};
        case ROSTER_KEY::CAREER: return {&PLAYER_VALUES::career_value, true};
        case ROSTER_KEY::STORED_OFFENSIVE_TALENT: return {&PLAYER_VALUES::offensive_value_talent, false};
        case ROSTER_KEY::OVERALL: break;
    }
    return {&PLAYER_VALUES::overall_value, true};
}

// The list in the order a stable sort by the key's comparator (order_of) gives: the higher value first,
// equal values by the higher id, then as listed. Each player's value, id and place are read once into one
// 64-bit number that orders as the comparator does (every number differs, so any sort gives the one
// order). The pools run to the whole free-agent market while a fill's passes mostly read the first few
// dozen of each order: the order is made as far as a pass reads it, its sorted head growing by doubling
// (the rest is first split off at the head's end), and the whole order is made only where the list is to
// be left in it.
constexpr int32_t MOST_PLACES = 1 << 16;  // the place takes an order number's low 16 bits

// The number that orders the player at the place of a list as the key's comparator does: the higher
// value, then the higher id (as unsigned with the sign bit flipped), then the earlier place.
uint64_t order_number(const PLAYER& p, KEY_FIELD key_field, int32_t place) {
    const PLAYER_VALUES& values = key_field.working ? p.live().working_values : p.values;
    const uint64_t value_part = static_cast<uint64_t>(0x7FFF - static_cast<int32_t>(values.*key_field.field));
    const uint64_t id_part = ~(static_cast<uint32_t>(p.id) ^ 0x80000000u);
    return value_part << 48 | static_cast<uint64_t>(id_part) << 16 | static_cast<uint64_t>(place);
}

// The order numbers of a fill's candidates by each key its passes order them by, read in one walk of the
// candidates as the fill begins. The passes start their orders afresh on the same list, up to five times a
// fill, and each start read every candidate's record and live part again: on the winter market's pools
// (the whole market, its records scattered through the world's memory) those reads were most of the fill.
// Nothing in a fill changes a value it orders by, so the numbers read first are the numbers a start would
// read.
constexpr int32_t MOST_FILL_KEYS = 5;
constexpr int32_t READ_AHEAD = 8;

class FILL_NUMBERS {
public:
    // Reads the candidates' numbers by the keys (duplicates read once); none when the list holds an empty
    // entry or is too short or long for an order of numbers (the orders then take their own way).
    void read(const PTRARRAY& list, const ROSTER_KEY (&keys)[MOST_FILL_KEYS], int32_t key_count) {
        list_ = nullptr;
        count_ = 0;
        const int32_t count = list.get_count();
        if (count < 2 || count > MOST_PLACES) return;
        for (int32_t k = 0; k < key_count; ++k) {
            if (std::find(keys_, keys_ + count_, keys[k]) != keys_ + count_) continue;
            keys_[count_] = keys[k];
            fields_[count_] = field_of(keys[k]);
            numbers_[count_].clear();
            numbers_[count_].reserve(static_cast<size_t>(count));
            ++count_;
        }
        for (int32_t i = 0; i < count; ++i) {
            ask_ahead(list, i, count);
            const PLAYER* p = list.get_as<PLAYER>(i);
            if (p == nullptr) {
                count_ = 0;
                return;
            }
            for (int32_t k = 0; k < count_; ++k) numbers_[k].push_back(order_number(*p, fields_[k], i));
        }
        list_ = &list;
    }

    // The numbers of the list by the key, in the list's order; null when they were not read.
    const std::vector<uint64_t>* numbers_of(const PTRARRAY& list, ROSTER_KEY key) const {
        if (&list != list_) return nullptr;
        for (int32_t k = 0; k < count_; ++k)
            if (keys_[k] == key && static_cast<int32_t>(numbers_[k].size()) == list.get_count())
                return &numbers_[k];
        return nullptr;
    }

    // The numbers are let go with the fill: the list may change before the next.
    void forget() {
        list_ = nullptr;
        count_ = 0;
    }

private:
    // The record's lines a number reads (its id and the live part's link, the stored values) a few places
    // ahead, and the live part's values (whose address the record then holds) half as far.
    static void ask_ahead(const PTRARRAY& list, int32_t i, int32_t count) {
        if (i + READ_AHEAD < count) {
            if (const PLAYER* p = list.get_as<PLAYER>(i + READ_AHEAD)) {
                ask_for_line(&p->id);
                ask_for_line(p->live_part_link());
                ask_for_line(&p->values.offensive_value_talent);
            }
        }
        if (i + READ_AHEAD / 2 < count) {
            if (const PLAYER* p = list.get_as<PLAYER>(i + READ_AHEAD / 2)) {
                if (const PLAYER_LIVE_PART* live = p->find_live_part()) {
                    ask_for_line(&live->working_values.offensive_value);
                    ask_for_line(&live->working_values.career_value);
                }
            }
        }
    }

    const PTRARRAY* list_ = nullptr;
    ROSTER_KEY keys_[MOST_FILL_KEYS] = {};
    KEY_FIELD fields_[MOST_FILL_KEYS] = {};
    std::vector<uint64_t> numbers_[MOST_FILL_KEYS];
    int32_t count_ = 0;
};

class KEY_ORDER {
public:
    // The list in the key's order from here on; false (the list as it is) for an empty or short one. The
    // numbers, when given, are the list's by the key as read at the fill's start.
    void start(PTRARRAY& list, ROSTER_KEY key, const FILL_NUMBERS* read = nullptr) {
        list_ = &list;
        numbers_.clear();
        players_.clear();
        sorted_ = 0;
        direct_ = false;
        const int32_t count = list.get_count();
        if (count < 2) {
            direct_ = true;
            return;
        }
        if (count > MOST_PLACES) {
            list.sort<PLAYER>(order_of(key), 0);
            direct_ = true;
            return;
        }
        const KEY_FIELD key_field = field_of(key);
        bool in_order = true;
        numbers_.reserve(static_cast<size_t>(count));
        players_.reserve(static_cast<size_t>(count));
        if (const std::vector<uint64_t>* ready = read != nullptr ? read->numbers_of(list, key) : nullptr) {
            for (int32_t i = 0; i < count; ++i) {
                const uint64_t number = (*ready)[static_cast<size_t>(i)];
                if (!numbers_.empty() && numbers_.back() > number) in_order = false;
                numbers_.push_back(number);
                players_.push_back(list.get(i));
            }
            keep_list_if_in_order(in_order);
            return;
        }
        for (int32_t i = 0; i < count; ++i) {
            const PLAYER* p = list.get_as<PLAYER>(i);
            if (p == nullptr) {
                // No ordered pool holds an empty entry; the comparator's own sort keeps whatever it does with one.
                list.sort<PLAYER>(order_of(key), 0);
                direct_ = true;
                return;
            }
            const uint64_t number = order_number(*p, key_field, i);
            if (!numbers_.empty() && numbers_.back() > number) in_order = false;
            numbers_.push_back(number);
            players_.push_back(list.get(i));
        }
        keep_list_if_in_order(in_order);
    }

    int32_t count() const { return list_ != nullptr ? list_->get_count() : 0; }

    // The player at the place of the order (null outside it).
    PLAYER* at(int32_t index) {
        if (direct_ || index < 0) return list_->get_as<PLAYER>(index);
        if (index >= static_cast<int32_t>(numbers_.size())) return nullptr;
        if (index >= sorted_) sort_through(index);
        return static_cast<PLAYER*>(players_[static_cast<size_t>(numbers_[static_cast<size_t>(index)] & (MOST_PLACES - 1))]);
    }

    // The list left in the whole order.
    void write_back() {
        if (direct_ || list_ == nullptr) return;
        const int32_t count = static_cast<int32_t>(numbers_.size());
        if (count > 0) sort_through(count - 1);
        for (int32_t i = 0; i < count; ++i)
            list_->set_at(i, players_[static_cast<size_t>(numbers_[static_cast<size_t>(i)] & (MOST_PLACES - 1))]);
        direct_ = true;
        numbers_.clear();
        players_.clear();
    }

private:
    static constexpr int32_t FIRST_HEAD = 32;

    // A list already in the key's order is read as it is.
    void keep_list_if_in_order(bool in_order) {
        if (!in_order) return;
        direct_ = true;
        numbers_.clear();
        players_.clear();
    }

    void sort_through(int32_t index) {
        const int32_t count = static_cast<int32_t>(numbers_.size());
        int32_t end = std::max({index + 1, sorted_ * 2, FIRST_HEAD});
        if (end >= count - FIRST_HEAD) end = count;
        const auto first = numbers_.begin() + sorted_;
        const auto head_end = numbers_.begin() + end;
        if (end < count) std::nth_element(first, head_end, numbers_.end());
        std::sort(first, head_end);
        sorted_ = end;
    }

    PTRARRAY* list_ = nullptr;
    std::vector<uint64_t> numbers_;
    std::vector<void*> players_;
    int32_t sorted_ = 0;
    bool direct_ = true;
};

class FILL {
public:
    FILL(const TEAM& team, const LEAGUE& league, const ROSTER_FILL_VARIANT& variant, IDEAL_ROSTER& result,
         const FILL_NUMBERS& numbers)
        : team_(team),
          league_(league),
          variant_(variant),
          result_(result),
          t_(result.places),
          numbers_(numbers) {}

    // The candidates left in the order of the last pass's key, as a sort by each pass's key leaves them.
    void leave_in_order() { order_.write_back(); }

    bool foreigner_ok(const PLAYER& p) const {
        return !variant_.foreigner_test ||
               team_.can_add_foreigner(league_, p, result_.foreign_pitchers, result_.foreign_hitters);
    }

    void choose(PLAYER& p, ROSTER_PICK_STAGE stage, int32_t position, bool as_pitcher) {
        result_.picks.push_back({&p, stage, position});
        mark_taken(&p);
        if (p.is_foreigner_for(team_.team_id, league_.league_id)) {
            if (as_pitcher) ++result_.foreign_pitchers;
            else ++result_.foreign_hitters;
        }
    }

    bool can_start(const PLAYER& p) const {
        return p.get_starter_grade(league_.league_id, false) >= STARTER_GRADE_TO_START;
    }

    void place_held(PLAYER& p) {
        if (taken(&p)) return;
        const bool takes_place = variant_.held_takes_place == nullptr || variant_.held_takes_place(p, league_);
        if (listed_as_pitcher(p)) {
            const bool starts = can_start(p) || (variant_.held_starter_role_starts && p.role == POSITION_STARTING_PITCHER);
            if (starts && t_.starters < t_.starter_slots) {
                if (takes_place) ++t_.starters;
                choose(p, ROSTER_PICK_STAGE::HELD, p.live_part().ai_position, true);
                return;
            }
            if (!starts && t_.relievers < t_.reliever_slots) {
                if (takes_place) ++t_.relievers;
                if (p.throws == THROWS_LEFT) left_reliever_ = true;
                choose(p, ROSTER_PICK_STAGE::HELD, p.live_part().ai_position, true);
                return;
            }
            if (variant_.held_must_be_active_taken && p.must_be_active != 0)
                choose(p, ROSTER_PICK_STAGE::HELD, p.live_part().ai_position, true);
            return;
        }
        const int32_t pos = p.live_part().ai_position;
        int32_t* filled = nullptr;
        if (pos >= POSITION_CATCHER && pos <= POSITION_RIGHT_FIELD && t_.filled_at(pos) < t_.slots_at(pos)) {
            filled = &t_.filled_at(pos);
        } else if (t_.dhs < t_.dh_slots) {
            filled = &t_.dhs;
        } else if (pos < POSITION_LEFT_FIELD && t_.infield_bench < t_.infield_bench_slots) {
            filled = &t_.infield_bench;
        } else if (pos >= POSITION_LEFT_FIELD && pos <= POSITION_RIGHT_FIELD &&
                   t_.outfield_bench < t_.outfield_bench_slots) {
            filled = &t_.outfield_bench;
        } else if (!(variant_.held_must_be_active_taken && p.must_be_active != 0)) {
            return;
        }
        if (filled != nullptr && takes_place) ++*filled;
        choose(p, ROSTER_PICK_STAGE::HELD, pos, false);
    }

    void starters(PTRARRAY& list) {
        order_.start(list, variant_.pitcher_key, &numbers_);
        for (int32_t i = 0; i < order_.count() && t_.starters < t_.starter_slots; ++i) {
            PLAYER* p = order_.at(i);
            if (p == nullptr || !listed_as_pitcher(*p) || taken(p) || !foreigner_ok(*p) || !can_start(*p)) continue;
            ++t_.starters;
            choose(*p, ROSTER_PICK_STAGE::STARTER, p->live_part().ai_position, true);
        }
        if (variant_.unfilled_starters_to_relievers) {
            t_.reliever_slots += t_.starter_slots - t_.starters;
            t_.starter_slots = t_.starters;
        }
    }

    void relievers(PTRARRAY& list) {
        bool resorted = false;
        for (int32_t i = 0; i < order_.count() && t_.relievers < t_.reliever_slots; ++i) {
            PLAYER* p = order_.at(i);
            if (p == nullptr || !listed_as_pitcher(*p) || taken(p) || !foreigner_ok(*p)) continue;
            ++t_.relievers;
            if (p->throws == THROWS_LEFT) left_reliever_ = true;
            choose(*p, ROSTER_PICK_STAGE::RELIEVER, p->live_part().ai_position, true);
            if (variant_.left_hander_rule && !resorted && !left_reliever_ && t_.reliever_slots - t_.relievers == 1) {
                order_.start(list, ROSTER_KEY::PITCHING_VERSUS_LEFT, &numbers_);
                resorted = true;
                i = -1;
            }
        }
    }

    void regulars(PTRARRAY& list) {
        order_.start(list, variant_.regulars_key, &numbers_);
        for (int32_t pos = POSITION_CATCHER; pos <= POSITION_RIGHT_FIELD; ++pos) {
            for (int32_t i = 0; i < order_.count() && t_.filled_at(pos) < t_.slots_at(pos); ++i) {
                PLAYER* p = order_.at(i);
                if (p == nullptr || listed_as_pitcher(*p) || taken(p) || !foreigner_ok(*p)) continue;
                if (p->live_part().ai_position != pos &&
                    p->get_position_rating(false, variant_.regulars_rating_with_experience, pos) <
                        variant_.regular_rating_minimum)
                    continue;
                ++t_.filled_at(pos);
                choose(*p, ROSTER_PICK_STAGE::REGULAR, pos, false);
            }
        }
    }

    void designated_hitters(PTRARRAY& list) {
        order_.start(list, variant_.dh_key, &numbers_);
        int32_t outfielders = 0;
        for (int32_t i = 0; i < order_.count() && t_.dhs < t_.dh_slots; ++i) {
            PLAYER* p = order_.at(i);
            if (p == nullptr || listed_as_pitcher(*p) || taken(p) || !foreigner_ok(*p)) continue;
            ++t_.dhs;
            if (p->live_part().ai_position >= POSITION_LEFT_FIELD &&
                p->live_part().ai_position <= POSITION_RIGHT_FIELD)
                ++outfielders;
            choose(*p, ROSTER_PICK_STAGE::DESIGNATED_HITTER, p->live_part().ai_position, false);
        }
        if (outfielders == 1 && t_.outfield_bench_slots >= 1) {
            ++t_.infield_bench_slots;
            --t_.outfield_bench_slots;
        }
    }

    bool is_pure_first_baseman(const PLAYER& p) const {
        int32_t middle = 0;
        for (int32_t pos : {POSITION_SECOND_BASE, POSITION_THIRD_BASE, POSITION_SHORTSTOP})
            if (p.get_position_rating(false, true, pos) >= PURE_FIRST_BASE_RATING) ++middle;
        return middle < 2;
    }

    void reserves(PTRARRAY& list) {
        order_.start(list, variant_.reserves_key, &numbers_);
        bool pure_first_baseman_taken = false;
        for (int32_t i = 0; i < order_.count(); ++i) {
            if (t_.infield_bench >= t_.infield_bench_slots && t_.outfield_bench >= t_.outfield_bench_slots) break;
            PLAYER* p = order_.at(i);
            if (p == nullptr || listed_as_pitcher(*p) || taken(p) || !foreigner_ok(*p)) continue;
            const int32_t pos = p->live_part().ai_position;
            if (pos >= POSITION_FIRST_BASE && pos <= POSITION_SHORTSTOP) {
                if (t_.infield_bench >= t_.infield_bench_slots) continue;
                if (variant_.first_baseman_rule && pos == POSITION_FIRST_BASE && is_pure_first_baseman(*p)) {
                    if (pure_first_baseman_taken) continue;
                    pure_first_baseman_taken = true;
                }
                ++t_.infield_bench;
            } else if (pos >= POSITION_LEFT_FIELD && pos <= POSITION_RIGHT_FIELD) {
                if (t_.outfield_bench >= t_.outfield_bench_slots) continue;
                ++t_.outfield_bench;
            } else {
                continue;
            }
            choose(*p, ROSTER_PICK_STAGE::RESERVE, pos, false);
        }
    }

    void complete() {
        for (int32_t i = 0; i < order_.count() && result_.size() < variant_.roster_size; ++i) {
            PLAYER* p = order_.at(i);
            if (p == nullptr || taken(p)) continue;
            choose(*p, ROSTER_PICK_STAGE::COMPLETION, p->live_part().ai_position, listed_as_pitcher(*p));
        }
    }

private:
    // Whether the player is among the picks. The passes ask it of every candidate they pass: the picks so
    // far are kept in a small open-addressed table as well (a roster is a few dozen), and only a fill that
    // took more than the table holds walks the picks.
    static constexpr size_t TAKEN_SLOTS = 256;
    static size_t taken_slot(const PLAYER* p) {
        return static_cast<size_t>((static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull) >> 56);
    }
    void mark_taken(const PLAYER* p) {
        if (taken_count_ >= TAKEN_SLOTS / 2) return;
        size_t slot = taken_slot(p);
        while (taken_[slot] != nullptr && taken_[slot] != p) slot = (slot + 1) & (TAKEN_SLOTS - 1);
        taken_[slot] = p;
        ++taken_count_;
    }
    bool taken(const PLAYER* p) const {
        if (taken_count_ >= TAKEN_SLOTS / 2) return result_.holds(p);
        for (size_t slot = taken_slot(p); taken_[slot] != nullptr; slot = (slot + 1) & (TAKEN_SLOTS - 1))
            if (taken_[slot] == p) return true;
        return false;
    }

    const TEAM& team_;
    const LEAGUE& league_;
    const ROSTER_FILL_VARIANT& variant_;
    IDEAL_ROSTER& result_;
    ROSTER_TEMPLATE& t_;
    bool left_reliever_ = false;
    const FILL_NUMBERS& numbers_;
    KEY_ORDER order_;
    std::array<const PLAYER*, TAKEN_SLOTS> taken_{};
    size_t taken_count_ = 0;
};

}  // namespace

int32_t ROSTER_TEMPLATE::total_slots() const {
    int32_t total = catcher_slots + dh_slots + starter_slots + reliever_slots + infield_bench_slots +
                    outfield_bench_slots;
    for (int32_t pos = POSITION_FIRST_BASE; pos <= POSITION_RIGHT_FIELD; ++pos) total += position_slots[pos];
    return total;
}

bool IDEAL_ROSTER::holds(const PLAYER* player) const {
    return std::any_of(picks.begin(), picks.end(), [player](const ROSTER_PICK& pick) { return pick.player == player; });
}

int32_t typical_rotation_size(const LEAGUE& league) {
    return league.ai_rotation_size >= 1 && league.ai_rotation_size <= 6 ? league.ai_rotation_size : 5;
}

ROSTER_TEMPLATE make_roster_template(const LEAGUE& league, bool designated_hitter, int32_t roster_size,
                                     BENCH_COUNTING counting) {
    ROSTER_TEMPLATE t;
    const int32_t relievers_setting = league.ai_use_of_relievers;
    const int32_t stamina = league.ai_pitcher_stamina;
    int32_t extra = 0;
    if (counting == BENCH_COUNTING::USUAL ? relievers_setting < 1 : relievers_setting < 2) {
        extra = (counting == BENCH_COUNTING::USUAL ? 1 : 2) - relievers_setting;
        if (stamina >= 0) extra += stamina + 1;
    }
    if (roster_size < 24) ++extra;
    const int32_t base = designated_hitter ? 11 : 12;
    t.catcher_slots = 2;
    for (int32_t pos = POSITION_FIRST_BASE; pos <= POSITION_RIGHT_FIELD; ++pos) t.position_slots[pos] = 1;
    t.dh_slots = designated_hitter ? 1 : 0;
    t.starter_slots = typical_rotation_size(league);
    t.reliever_slots = base - t.starter_slots - extra;
    const int32_t n = roster_size + extra;
    if (n > 22) {
        t.infield_bench_slots = (n - 22) / 2 + n % 2;
        t.outfield_bench_slots = (n - 22) / 2 + 1;
    } else {
        t.reliever_slots += roster_size - 22;
    }
    return t;
}

void select_ideal_roster(const TEAM& team, const LEAGUE& league, PTRARRAY& candidates, const PTRARRAY* held,
                         const ROSTER_FILL_VARIANT& variant, IDEAL_ROSTER& result) {
    ROSTER_TEMPLATE places = make_roster_template(league, league.sub_league_uses_dh(team.sub_league_id),
                                                  variant.roster_size, variant.counting);
    places.starter_slots += variant.starter_slot_change;
    places.reliever_slots += variant.reliever_slot_change;
    select_ideal_roster(team, league, places, candidates, held, variant, result);
}

void select_ideal_roster(const TEAM& team, const LEAGUE& league, const ROSTER_TEMPLATE& places,
                         PTRARRAY& candidates, const PTRARRAY* held, const ROSTER_FILL_VARIANT& variant,
                         IDEAL_ROSTER& result) {
    result.picks.clear();
    result.foreign_pitchers = 0;
    result.foreign_hitters = 0;
    result.places = places;
    result.places.starter_slots = std::max(0, result.places.starter_slots);
    result.places.reliever_slots = std::max(0, result.places.reliever_slots);
    result.picks.reserve(static_cast<size_t>(std::max(variant.roster_size, 0)) + 8);
    // The numbers of every key the passes may order by (the left-handers' key only where its rule may ask).
    thread_local FILL_NUMBERS numbers;
    ROSTER_KEY keys[MOST_FILL_KEYS] = {variant.pitcher_key, variant.regulars_key, variant.dh_key,
                                       variant.reserves_key, ROSTER_KEY::PITCHING_VERSUS_LEFT};
    numbers.read(candidates, keys, variant.left_hander_rule ? MOST_FILL_KEYS : MOST_FILL_KEYS - 1);
    FILL fill(team, league, variant, result, numbers);
    if (held != nullptr) {
        for (int32_t i = 0; i < held->get_count(); ++i)
            if (PLAYER* p = held->get_as<PLAYER>(i)) fill.place_held(*p);
    }
    fill.starters(candidates);
    fill.relievers(candidates);
    fill.regulars(candidates);
    fill.designated_hitters(candidates);
    fill.reserves(candidates);
    if (variant.completion) fill.complete();
    if (variant.leave_candidates_in_order) fill.leave_in_order();
    numbers.forget();
}

void sort_by_roster_key(PTRARRAY& players, ROSTER_KEY key) {
    thread_local KEY_ORDER order;
    order.start(players, key);
    order.write_back();
}

void sort_by_roster_key(std::vector<PLAYER*>& players, ROSTER_KEY key) {
    const int32_t count = static_cast<int32_t>(players.size());
    if (count < 2) return;
    if (count > MOST_PLACES || std::find(players.begin(), players.end(), nullptr) != players.end()) {
        const PLAYER_ORDER compare = order_of(key);
        std::stable_sort(players.begin(), players.end(),
                         [compare](const PLAYER* a, const PLAYER* b) { return compare(a, b, 0) < 0; });
        return;
    }
    thread_local std::vector<uint64_t> numbers;
    thread_local std::vector<PLAYER*> listed;
    numbers.clear();
    listed.assign(players.begin(), players.end());
    const KEY_FIELD key_field = field_of(key);
    for (int32_t i = 0; i < count; ++i) numbers.push_back(order_number(*listed[static_cast<size_t>(i)], key_field, i));
    std::sort(numbers.begin(), numbers.end());
    for (int32_t i = 0; i < count; ++i)
        players[static_cast<size_t>(i)] = listed[static_cast<size_t>(numbers[static_cast<size_t>(i)] & (MOST_PLACES - 1))];
}
