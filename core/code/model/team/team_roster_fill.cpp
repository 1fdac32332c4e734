// The roster template of a league and the ordered fill of it from a pool of players.
#include "model/team/team_roster_fill.h"

#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"

namespace {

// Works out how many players of each kind a league's roster wants and picks them from a pool.
// ROSTER_FILL::run places held players first and then starters, relievers, regulars, designated
// hitter and reserves, with an optional completion at the end. Before each group from the starters
// to the reserves the pool is sorted by that group's key, and the first free players who fit are
// taken, so whoever an earlier group takes is gone for the later ones. The result and the counts
// of foreigners stay in the object until the next run.
constexpr int32_t STARTER_GRADE = 3;
constexpr int32_t DEFAULT_ROTATION = 5;
constexpr int32_t PURE_FIRST_BASE_RATING = 26;

bool is_pitcher(const PLAYER& player) { return player.position == POSITION_PITCHER; }

// A setting outside 1 to 6 counts as not given: 0 or 7 leads to a rotation of five.
int32_t typical_rotation(const LEAGUE& league) {
    return league.ai_rotation_size >= 1 && league.ai_rotation_size <= 6 ? league.ai_rotation_size : DEFAULT_ROTATION;
}

}  // namespace

// Apart from one key that reads the player's stored values, everything comes from the working
// values, so these must have been computed for the pool beforehand. OVERALL, and a key the switch
// does not know, end at the last line.
int32_t fill_key_value(const PLAYER& player, FILL_KEY key) {
    const PLAYER_VALUES& v = player.working_values;
    switch (key) {
        case FILL_KEY::OFFENSIVE: return v.offensive_value;
        case FILL_KEY::PITCHING: return v.pitching_value;
        case FILL_KEY::PITCHING_VSL: return v.pitching_value_vsl;
        case FILL_KEY::PITCHING_TALENT: return v.pitching_value_talent;
        case FILL_KEY::TALENT: return v.talent_value;
        case FILL_KEY::CAREER: return v.career_value;
        case FILL_KEY::STORED_OFFENSIVE_TALENT: return player.values.offensive_value_talent;
        case FILL_KEY::OVERALL: break;
    }
    return v.overall_value;
}

// Splits the places left beside the regulars between bullpen and bench. Each place in extra is
// taken from the relievers and added to the count from which the reserves are worked out.
ROSTER_TEMPLATE make_roster_template(const LEAGUE& league, bool designated_hitter, int32_t roster_size,
                                     bool counting_form) {
    ROSTER_TEMPLATE slots;
    const int32_t base = designated_hitter ? 11 : 12;
    const int32_t relievers_setting = league.ai_use_of_relievers;
    const int32_t stamina_setting = league.ai_pitcher_stamina;
    int32_t extra = 0;
    const int32_t no_extra_from = counting_form ? 2 : 1;
    // A low use of relievers shrinks the bullpen, and the stamina setting shrinks it further, but
    // just in this case. Outside the counting form, settings of 0 and 0 give 1 + 1 = 2.
    if (relievers_setting < no_extra_from) {
        extra = (counting_form ? 2 : 1) - relievers_setting;
        if (stamina_setting >= 0) extra += stamina_setting + 1;
    }
    if (roster_size < 24) ++extra;
    slots.designated_hitters = designated_hitter ? 1 : 0;
    slots.starters = typical_rotation(league);
    slots.relievers = base - slots.starters - extra;
    const int32_t n = roster_size + extra;
    if (n > 22) {
        // With a designated hitter, 25 places and five starters, no extra leaves 6 relievers and 2
        // + 2 reserves; an extra of 2 leaves 4 relievers and 3 + 3. An odd n puts the spare place
        // in the infield, an even one in the outfield: 24 gives 1 and 2.
        slots.infield_reserves = (n - 22) / 2 + n % 2;
        slots.outfield_reserves = (n - 22) / 2 + 1;
    } else {
        // A small roster saves on relievers instead and leaves the reserves as the template starts
        // them. With 20 places, a designated hitter, five starters and an extra of 1, five
        // relievers become three. Larger cuts could go below zero, hence the check that follows.
        slots.relievers += roster_size - 22;
    }
    if (slots.relievers < 0) slots.relievers = 0;
    return slots;
}

bool ROSTER_FILL::is_chosen(const PLAYER* player) const {
    return std::any_of(chosen_.begin(), chosen_.end(), [player](const CHOSEN& c) { return c.player == player; });
}

// Sorting moves the entries together with their chosen marks. A pointer or reference to an entry
// taken earlier then names another player and must not be used any more.
void ROSTER_FILL::sort_by(FILL_KEY key) {
    // Ties go by the higher id: the order is total, so an unstable sort gives the one order there is, and a
    // list already in this order stays as it is.
    if (sorted_ && key == sorted_key_) return;
    std::sort(entries_.begin(), entries_.end(), [key](const ENTRY& a, const ENTRY& b) {
        const int32_t va = fill_key_value(*a.player, key);
        const int32_t vb = fill_key_value(*b.player, key);
        if (va != vb) return va > vb;
        return a.player->id > b.player->id;
    });
    sorted_ = true;
    sorted_key_ = key;
}

// Passes everyone when the test is off. Otherwise the team decides from the foreigners chosen so
// far, so the answer for the same player can change during a run.
bool ROSTER_FILL::try_foreigner(const TEAM& team, const LEAGUE& league, const PLAYER& player, bool as_pitcher) const {
    (void)as_pitcher;
    return !foreigner_test_ || team.can_add_foreigner(league, player, foreign_pitchers_, foreign_hitters_);
}

// Marks the entry, records the place and updates the foreigner counts together; a player recorded
// in another way could be picked twice. Held foreigners are counted here as well, although they
// are not tested themselves, and so leave less room for later ones.
void ROSTER_FILL::choose(ENTRY& entry, FILL_PLACE place, int32_t position, const TEAM& team, const LEAGUE& league) {
    entry.chosen = true;
    chosen_.push_back({entry.player, place, position});
    if (entry.player->is_foreigner_for(team.team_id, league.league_id)) {
        if (place == FILL_PLACE::STARTER || place == FILL_PLACE::RELIEVER)
            ++foreign_pitchers_;
        else
            ++foreign_hitters_;
    }
}

void ROSTER_FILL::run(TEAM& team, const LEAGUE& league, ROSTER_TEMPLATE slots, const FILL_OPTIONS& options,
                      const std::vector<PLAYER*>& pool, const std::vector<HELD>& held) {
    // One object can serve several runs, so everything from the last one is cleared. sorted_ must
    // go too, or sort_by would take the new entries as already in order.
    entries_.clear();
    chosen_.clear();
    sorted_ = false;
    foreign_pitchers_ = 0;
    foreign_hitters_ = 0;
    foreigner_test_ = options.foreigner_test;
    entries_.reserve(pool.size());
    for (PLAYER* p : pool)
        if (p != nullptr) entries_.push_back({p, false});
    sort_by(options.first_key);

    ROSTER_TEMPLATE filled{};
    // The tally borrows the template type. make_roster_template does not set catchers and
    // regulars, so their wanted numbers come with the type, and a tally has to put them to zero
    // itself.
    for (int32_t& r : filled.regulars) r = 0;
    filled.catchers = filled.starters = 0;
    const auto entry_of = [this](const PLAYER* p) -> ENTRY* {
        for (ENTRY& e : entries_)
            if (e.player == p) return &e;
        return nullptr;
    };

    // Held players first.
    for (const HELD& h : held) {
        ENTRY* entry = entry_of(h.player);
        if (entry == nullptr || entry->chosen) continue;
        PLAYER& p = *h.player;
        FILL_PLACE place = FILL_PLACE::NONE;
        if (is_pitcher(p)) {
            // A held pitcher fit to start is not tried for the bullpen when the rotation is full.
            // He stays unchosen and goes back among the free players for the later steps.
            const bool can_start = p.get_starter_grade(team.league_id, false) >= STARTER_GRADE ||
                                   (options.held_starter_by_role && p.role == POSITION_STARTING_PITCHER);
            if (can_start && filled.starters < slots.starters) {
                place = FILL_PLACE::STARTER;
                if (h.uses_slot) ++filled.starters;
            } else if (!can_start && filled.relievers < slots.relievers) {
                place = FILL_PLACE::RELIEVER;
                if (h.uses_slot) ++filled.relievers;
            }
        } else {
            const int32_t pos = p.ai_position;
            int32_t* count = nullptr;
            int32_t room = 0;
            if (pos == POSITION_CATCHER) {
                count = &filled.catchers;
                room = slots.catchers;
            } else if (pos >= POSITION_FIRST_BASE && pos <= POSITION_RIGHT_FIELD) {
                count = &filled.regulars[pos];
                room = slots.regulars[pos];
            } else if (pos == POSITION_DESIGNATED_HITTER) {
                count = &filled.designated_hitters;
                room = slots.designated_hitters;
            }
            // The fallback order is own position, designated hitter, then a reserve place on his
            // side of the field. A held catcher can take an infield reserve place here, while the
            // reserve step further down passes catchers by.
            if (count == nullptr || *count >= room) {
                if (filled.designated_hitters < slots.designated_hitters) {
                    count = &filled.designated_hitters;
                    room = slots.designated_hitters;
                } else if (pos < POSITION_LEFT_FIELD && filled.infield_reserves < slots.infield_reserves) {
                    count = &filled.infield_reserves;
                    room = slots.infield_reserves;
                } else if (pos >= POSITION_LEFT_FIELD && pos <= POSITION_RIGHT_FIELD &&
                           filled.outfield_reserves < slots.outfield_reserves) {
                    count = &filled.outfield_reserves;
                    room = slots.outfield_reserves;
                } else {
                    count = nullptr;
                }
            }
            if (count != nullptr && *count < room) {
                place = FILL_PLACE::HELD;
                if (h.uses_slot) ++*count;
            }
        }
        if (place == FILL_PLACE::NONE) continue;
        if (place == FILL_PLACE::HELD) {
            choose(*entry, FILL_PLACE::HELD, 0, team, league);
        } else {
            choose(*entry, place, 0, team, league);
        }
    }

    // Just the bullpen counts: a left-handed starter does not meet the rule for relievers below.
    bool left_hander = false;
    for (const CHOSEN& c : chosen_)
        if (c.place == FILL_PLACE::RELIEVER && c.player->throws == 2) left_hander = true;

    // Starters.
    sort_by(options.pitcher_key);
    for (ENTRY& e : entries_) {
        if (filled.starters >= slots.starters) break;
        if (e.chosen || !is_pitcher(*e.player) || !try_foreigner(team, league, *e.player, true)) continue;
        if (e.player->get_starter_grade(team.league_id, false) < STARTER_GRADE) continue;
        choose(e, FILL_PLACE::STARTER, 0, team, league);
        ++filled.starters;
    }
    // With five starters wanted and four found, the bullpen gets one place more. slots is this
    // method's own copy, so the caller's template keeps its numbers.
    if (options.unfilled_starters_to_bullpen) slots.relievers += slots.starters - filled.starters;

    // Relievers, the last place to the best against left-handed batters when no left-hander was chosen.
    bool resorted = false;
    for (size_t i = 0; i < entries_.size() && filled.relievers < slots.relievers; ++i) {
        ENTRY& e = entries_[i];
        if (e.chosen || !is_pitcher(*e.player) || !try_foreigner(team, league, *e.player, true)) continue;
        choose(e, FILL_PLACE::RELIEVER, 0, team, league);
        ++filled.relievers;
        if (e.player->throws == 2) left_hander = true;
        // Tested after a pick: with six places and no left-hander among the first five, the pool
        // is sorted anew for the sixth. The place then goes to the best value against left-handed
        // batters, whichever hand he throws with.
        if (options.left_hander_rule && slots.relievers - filled.relievers == 1 && !left_hander && !resorted) {
            resorted = true;
            sort_by(FILL_KEY::PITCHING_VSL);
            // The loop's increment turns this largest value into 0, so the search starts again at
            // the head of the new order. The resorted flag keeps that from happening twice.
            i = static_cast<size_t>(-1);
        }
    }

    // Regulars, catcher to right field.
    sort_by(options.regular_key);
    // Positions are filled in turn, so a player able to play several goes to the first one where
    // he is next in line. Catchers have a counter of their own beside the regulars.
    for (int32_t pos = POSITION_CATCHER; pos <= POSITION_RIGHT_FIELD; ++pos) {
        int32_t& count = pos == POSITION_CATCHER ? filled.catchers : filled.regulars[pos];
        const int32_t room = pos == POSITION_CATCHER ? slots.catchers : slots.regulars[pos];
        for (ENTRY& e : entries_) {
            if (count >= room) break;
            if (e.chosen || is_pitcher(*e.player) || !try_foreigner(team, league, *e.player, false)) continue;
            // His own position needs no rating. Elsewhere the limit itself counts as enough,
            // unless rating_above is set: at a limit of 50, a rating of 50 passes in the first
            // case and fails in the second.
            if (e.player->ai_position != pos) {
                const int32_t rating = e.player->get_position_rating(false, options.rating_with_experience, pos);
                if (options.rating_above ? rating <= options.regular_rating : rating < options.regular_rating)
                    continue;
            }
            choose(e, FILL_PLACE::REGULAR, pos, team, league);
            ++count;
        }
    }

    // Designated hitter.
    sort_by(options.dh_key);
    int32_t outfield_dhs = 0;
    for (ENTRY& e : entries_) {
        if (filled.designated_hitters >= slots.designated_hitters) break;
        if (e.chosen || is_pitcher(*e.player) || !try_foreigner(team, league, *e.player, false)) continue;
        choose(e, FILL_PLACE::DESIGNATED_HITTER, 0, team, league);
        ++filled.designated_hitters;
        if (e.player->ai_position >= POSITION_LEFT_FIELD && e.player->ai_position <= POSITION_RIGHT_FIELD)
            ++outfield_dhs;
    }
    // One outfielder among the designated hitters chosen here turns an outfield reserve place into
    // an infield one; the total stays the same. A held player in that place does not count towards
    // this.
    if (outfield_dhs == 1 && slots.outfield_reserves >= 1) {
        ++slots.infield_reserves;
        --slots.outfield_reserves;
    }

    // Reserves.
    sort_by(options.reserve_key);
    bool pure_first_baseman_taken = false;
    // Passes over catchers and players whose own position is designated hitter, so places can stay
    // open when too few infielders or outfielders are left.
    for (ENTRY& e : entries_) {
        if (filled.infield_reserves >= slots.infield_reserves && filled.outfield_reserves >= slots.outfield_reserves)
            break;
        if (e.chosen || is_pitcher(*e.player) || !try_foreigner(team, league, *e.player, false)) continue;
        const int32_t pos = e.player->ai_position;
        if (pos >= POSITION_FIRST_BASE && pos <= POSITION_SHORTSTOP) {
            if (filled.infield_reserves >= slots.infield_reserves) continue;
            if (options.first_baseman_rule && pos == POSITION_FIRST_BASE) {
                int32_t plays = 0;
                for (int32_t other = POSITION_FIRST_BASE + 1; other <= POSITION_SHORTSTOP; ++other)
                    if (e.player->get_position_rating(false, true, other) >= PURE_FIRST_BASE_RATING) ++plays;
                // Pure means fit for fewer than two of the other infield positions: ratings of 30,
                // 10 and 10 make one, so he is pure. One such player is taken and further ones are
                // passed over.
                const bool pure = plays < 2;
                if (pure && pure_first_baseman_taken) continue;
                if (pure) pure_first_baseman_taken = true;
            }
            choose(e, FILL_PLACE::RESERVE, 0, team, league);
            ++filled.infield_reserves;
        } else if (pos >= POSITION_LEFT_FIELD && pos <= POSITION_RIGHT_FIELD) {
            if (filled.outfield_reserves >= slots.outfield_reserves) continue;
            choose(e, FILL_PLACE::RESERVE, 0, team, league);
            ++filled.outfield_reserves;
        }
    }

    // Completion, in the current order, without the foreigner test.
    if (options.completion) {
        // Pitchers and hitters are taken alike, best first by the reserve key, until the number
        // chosen reaches the roster size. Held players who used no slot count towards that number
        // too. A pool that is too small leaves the roster short.
        for (ENTRY& e : entries_) {
            if (static_cast<int32_t>(chosen_.size()) >= options.roster_size) break;
            if (!e.chosen) choose(e, FILL_PLACE::COMPLETION, 0, team, league);
        }
    }
}
