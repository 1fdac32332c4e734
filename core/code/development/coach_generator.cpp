// The random coach generator and the successor of an old owner.
#include "development/coach_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "database/database.h"
#include "development/player_generator.h"
#include "faces/person_pictures.h"
#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"
#include "zirk/ptrarray.h"

namespace {

// Truncates to 0..100, with 100 reached only by the top draw, so a test against 50 splits about
// evenly.
int32_t percent() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 100); }

int32_t world_year(const DATABASE& database) {
    return database.world != nullptr ? database.world->current_date.year : 0;
}

// Without a world there is no current date, and the stored age is left as it was.
void set_age(const DATABASE& database, PERSON& person) {
    if (database.world == nullptr) return;
    person.age =
        static_cast<int16_t>(CALENDAR_DATE::get_years_between(person.date_of_birth, database.world->current_date));
}

// The month is fixed before the day because the day's range depends on it. The age is refreshed
// here, so callers can use it at once for experience.
void draw_birth_date(const DATABASE& database, PERSON& person, int32_t year) {
    const int32_t month = random_1_to_n(12);
    person.date_of_birth.set_date(month, year, random_1_to_n(get_days_in_month(year, month)));
    set_age(database, person);
}

// Height by class (whole inches), the inch losses, the weight and the
// centimetres as a player's, without his position, speed and power rules.
void draw_height_weight(PERSON& person) {
    // The limits are cumulative and give 70 to 77 inches, while draws of 980 and more keep 78. A
    // draw of 500 passes 450 and stops at 650, index 4, for 74 inches.
    const int32_t e = random_uncapped_1_to_n(1000);
    constexpr int32_t LIMITS[] = {80, 130, 200, 450, 650, 750, 900, 980};
    int32_t height = 78;
    for (int32_t i = 0; i < 8; ++i) {
        if (e < LIMITS[i]) {
            height = 70 + i;
            break;
        }
    }
    // Feet are split off before the losses, and inches stop at 0, so a person never drops into the
    // foot below: 72 inches stays 6 feet even if both losses hit.
    const int32_t feet = height / 12;
    int32_t inches = height % 12;
    if (random_percent_chance(50)) inches = std::max(0, inches - 1);
    if (random_1_to_n(10) == 1) inches = std::max(0, inches - 1);
    // Each foot class has its own base, with 4 pounds per inch on top: 5 feet 10 gives 181 to 210,
    // 6 feet 2 gives 189 to 228.
    int32_t weight = feet < 6 ? 4 * inches + 140 + random_1_to_n(30) : 4 * inches + 180 + random_1_to_n(40);
    if (feet >= 6 && weight > 220 && inches > 4) weight -= 10 + random_1_to_n(15);
    // Rounds to the nearest 5 pounds: 212 goes down to 210 and 213 up to 215.
    const int32_t rest = weight % 5;
    weight += rest <= 2 ? -rest : 5 - rest;
    person.weight = static_cast<int16_t>(weight);
    // Stored in centimetres with a spread of -1 to +3, so 74 inches (187.96) becomes 187 to 191
    // and heights do not bunch on whole inches.
    person.height = static_cast<int16_t>(std::lround((12 * feet + inches) * 2.54 + random_1_to_n(5) - 2));
}

// Half the draws cover 1..10 and half 3..7, which makes middling values more likely than extremes.
int16_t owner_trait() { return static_cast<int16_t>(percent() >= 50 ? random_1_to_n(10) : 2 + random_1_to_n(5)); }

// Age 60 leaves a value as it is, younger coaches lose in proportion and older ones gain up to
// 200: 150 at age 30 becomes 75, and 180 at 70 would be 210 but stops at 200.
int16_t age_scaled(int32_t age, int16_t value) {
    const double scaled = std::round(static_cast<double>(age) * value / 60.0);
    return static_cast<int16_t>(std::min(200.0, scaled));
}

void copy_person_from_player(COACH& coach, const PLAYER& player) {
    coach.former_player_id = player.id;
    coach.first_name = player.first_name;
    coach.last_name = player.last_name;
    coach.nick_name = player.nick_name;
    coach.first_name_id = player.first_name_id;
    coach.last_name_id = player.last_name_id;
    coach.nick_name_id = player.nick_name_id;
    // Copies the whole run of bytes from personality_greed through trait_h, the + 1 taking in the
    // last one. This relies on both classes holding these members in the same order with nothing
    // else between them, so a field moved or added inside the run changes what is copied.
    std::memcpy(&coach.personality_greed, &player.personality_greed,
                static_cast<size_t>(&player.trait_h - &player.personality_greed) + 1);
    coach.height = player.height;
    coach.weight = player.weight;
    coach.nation_id = player.nation_id;
    coach.second_nation_id = player.second_nation_id;
    coach.city_of_birth_id = player.city_of_birth_id;
    coach.date_of_birth = player.date_of_birth;
    coach.age = player.age;
    coach.language_ids[0] = player.language_ids[0];
    coach.language_ids[1] = player.language_ids[1];
    // Years as a player do not count as coaching experience.
    coach.experience = 0;
}

// Ids are slot index plus one, and the first empty or deleted slot is reused: a gap at index 4
// gives 5, a full list of 12 gives 13. Nothing is reserved, so a second call before the coach is
// stored returns the same id.
int32_t next_coach_id(const DATABASE& database) {
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        const auto* coach = static_cast<const COACH*>(database.coaches.get_as<DATA_DEVICE_CLIENT>(i));
        if (coach == nullptr || coach->deleted != 0) return i + 1;
    }
    return database.coaches.get_count() + 1;
}

// Removes the chosen player from the pool and returns him. An empty pool or an empty slot gives
// null, and create_random_coach then invents a person instead.
PLAYER* draw_candidate(int32_t job) {
    PTRARRAY& pool = coach_candidates();
    if (pool.get_count() == 0) return nullptr;
    int32_t index = random_1_to_n(pool.get_count()) - 1;
    // Redraws at most 99 times for a pitcher as pitching coach or a non-pitcher as hitting coach.
    // If none turns up, the last draw is taken unchecked, so a pool without a match cannot hang
    // the loop.
    for (int32_t tries = 1; tries < 100; ++tries) {
        const PLAYER* candidate = pool.get_as<PLAYER>(index);
        const bool pitcher = candidate != nullptr && candidate->position == 1;
        if (job == COACH_JOB_PITCHING_COACH && !pitcher) {
            index = random_1_to_n(pool.get_count()) - 1;
        } else if (job == COACH_JOB_HITTING_COACH && pitcher) {
            index = random_1_to_n(pool.get_count()) - 1;
        } else {
            break;
        }
    }
    PLAYER* chosen = pool.get_as<PLAYER>(index);
    // The slot is cleared first, so remove_at meets a null entry and not the player about to be
    // returned.
    pool.set_at(index, nullptr);
    pool.remove_at(index);
    return chosen;
}

}  // namespace

// Built on the first call and shared from then on, so a player taken out by one coach's creation
// is gone for the next.
PTRARRAY& coach_candidates() {
    static PTRARRAY pool;
    return pool;
}

// The person comes from from_player if given, else from the candidate pool if use_retired is set,
// else he is invented. The numbered steps depend on their order: ratings need the position,
// scaling needs the final age, and job values need the scaled ratings. The caller owns the result.
std::unique_ptr<COACH> create_random_coach(DATABASE& database, int32_t job, LEAGUE* league, bool use_retired,
                                           bool veteran, PLAYER* from_player) {
    // 1.
    if (job == COACH_JOB_SCOUTING_DIRECTOR) job = COACH_JOB_SCOUT;
    auto coach = std::make_unique<COACH>();
    const int32_t year = world_year(database);
    // 2. The person.
    PLAYER* source = from_player;
    if (source == nullptr && use_retired) source = draw_candidate(job);
    if (source == nullptr) {
        // 3. A new person.
        LEAGUE* origin = league;
        // A league below another draws nationality by its parent's settings and stays its own
        // origin if the parent is not found. The nation passed on is still that of the league
        // itself.
        if (league != nullptr && league->parent_league_id > 0) {
            if (LEAGUE* parent = database.get_league(league->parent_league_id)) origin = parent;
        }
        pick_random_nationality(database, *coach, origin, league != nullptr ? league->nation_id : 0);
        // Owners start 46 to 65 years back, other coaches 31 to 75.
        draw_birth_date(database, *coach,
                        job == COACH_JOB_OWNER ? year - random_1_to_n(20) - 45 : year - random_1_to_n(45) - 30);
        draw_height_weight(*coach);
        // Age 50 with a draw of 5 gives 15 years. The floor of 0 matters because a negative number
        // would wrap round in the unsigned byte.
        coach->experience = static_cast<uint8_t>(std::max(0, coach->age - random_1_to_n(10) - 30));
        generate_person_personality(*coach);
    } else if (source->turned_coach == 0) {
        // 4. A player turns coach.
        if (source->retired != 0) database.load_retired_player(source);
        // Marks the player as used, so a later call with him does not enter this branch again.
        source->turned_coach = 1;
        copy_person_from_player(*coach, *source);
        coach->id = next_coach_id(database);
        copy_person_picture_and_face(*coach, *source);
    }
    // 5.
    if (league != nullptr) coach->last_league_id = league->league_id;
    // Owners take just their two traits and skip ratings, scaling, tendencies and job values.
    if (job == COACH_JOB_OWNER) {
        // 6.
        coach->spare_a = owner_trait();
        coach->spare_b = owner_trait();
        coach->position = COACH_JOB_OWNER;
    } else {
        // 7.
        coach->position = static_cast<uint8_t>(job != COACH_JOB_RANDOM ? job : random_1_to_n(8));
        const int32_t position = coach->position;
        // 8. Scouting.
        if (position == COACH_JOB_SCOUT) {
            coach->scout_major = static_cast<int16_t>(100 + random_1_to_n(100));
            coach->scout_minor = static_cast<int16_t>(100 + random_1_to_n(100));
        } else if (position != COACH_JOB_TRAINER) {
            coach->scout_major = static_cast<int16_t>(random_1_to_n(40));
            coach->scout_minor = static_cast<int16_t>(random_1_to_n(40));
        }
        // Follows the major rating within -19 to +20, so a scout good at one is good at the other:
        // 190 with a draw of 35 would be 205 and is held at 200. The amateur rating follows the
        // minor one in the same way.
        coach->scout_international = static_cast<int16_t>(std::clamp(coach->scout_major + random_1_to_n(40) - 20, 0, 200));
        coach->scout_amateur = static_cast<int16_t>(std::clamp(coach->scout_minor + random_1_to_n(40) - 20, 0, 200));
        // Half the draws give 1..3 and half 0..4, so the two end values are rare.
        coach->scout_amateur_preference = static_cast<int16_t>(percent() >= 50 ? random_1_to_n(3) : random_1_to_n(5) - 1);
        // 9. Teaching and handling.
        const auto set5 = [&coach](int32_t h, int32_t p, int32_t f, int32_t v, int32_t k) {
            coach->teach_hitting = static_cast<int16_t>(h);
            coach->teach_pitching = static_cast<int16_t>(p);
            coach->teach_fielding = static_cast<int16_t>(f);
            coach->handle_veterans = static_cast<int16_t>(v);
            coach->handle_rookies = static_cast<int16_t>(k);
        };
        if (position == COACH_JOB_MANAGER) {
            // Separate variables fix the order of the draws, which function arguments would not.
            // The fifth draw can stay inside the call because it is the only one there.
            const int32_t h = 100 + random_1_to_n(100), p = 100 + random_1_to_n(100), f = 100 + random_1_to_n(100), v = 100 + random_1_to_n(100);
            set5(h, p, f, v, 100 + random_1_to_n(100));
        } else if (position == COACH_JOB_PITCHING_COACH) {
            // A specialist gets 131 to 200 in his own field and at most 50 in the opposite one.
            // Hitting coaches mirror this.
            const int32_t h = random_1_to_n(50), p = 130 + random_1_to_n(70), f = random_1_to_n(100), v = 100 + random_1_to_n(100);
            set5(h, p, f, v, 100 + random_1_to_n(100));
        } else if (position == COACH_JOB_HITTING_COACH) {
            const int32_t h = 130 + random_1_to_n(70), p = random_1_to_n(50), f = 50 + random_1_to_n(100), v = 100 + random_1_to_n(100);
            set5(h, p, f, v, 100 + random_1_to_n(100));
        } else if (position != COACH_JOB_TRAINER) {
            // One in five of the remaining jobs gains 50 on the three teaching ratings. The two
            // handling ratings stay at 1..50 either way.
            const bool better = random_1_to_n(5) == 1;
            const int32_t base = better ? 50 : 0;
            const int32_t h = base + random_1_to_n(50), p = base + random_1_to_n(50), f = base + random_1_to_n(50), v = random_1_to_n(50);
            set5(h, p, f, v, random_1_to_n(50));
        }
        coach->handle_players = static_cast<int16_t>((coach->handle_veterans + coach->handle_rookies) / 2);
        // 10. Healing.
        if (position == COACH_JOB_TRAINER) {
            // Two in three newer trainers get 51 to 150 and the rest anything up to 200, while
            // veterans draw 1 to 120. These values are not among those scaled by age further down.
            for (int16_t* heal : {&coach->heal_legs, &coach->heal_arms, &coach->heal_back, &coach->heal_rest,
                                  &coach->heal_other}) {
                if (veteran) {
                    *heal = static_cast<int16_t>(random_1_to_n(120));
                } else {
                    *heal = static_cast<int16_t>(random_1_to_n(3) != 1 ? 50 + random_1_to_n(100) : random_1_to_n(200));
                }
            }
        }
        // 11. An invented coach's birth date again.
        if (!use_retired && source == nullptr) {
            // Replaces the first birth date with a narrower one, 36 to 45 years back for veterans
            // and 31 to 60 otherwise, and experience follows. It must come before the scaling,
            // which uses the age. With use_retired set and no candidate found, the first date
            // stands.
            draw_birth_date(database, *coach, veteran ? year - random_1_to_n(10) - 35 : year - random_1_to_n(30) - 30);
            coach->experience = static_cast<uint8_t>(std::max(0, coach->age - random_1_to_n(10) - 30));
        }
        // 12. Age scaling.
        if (from_player == nullptr && (random_1_to_n(3) != 1 || veteran)) {
            for (int16_t* value : {&coach->scout_major, &coach->scout_minor, &coach->scout_international,
                                   &coach->scout_amateur, &coach->teach_hitting, &coach->teach_pitching,
                                   &coach->teach_fielding, &coach->handle_veterans, &coach->handle_rookies}) {
                *value = age_scaled(coach->age, *value);
            }
            // The average taken earlier is out of date once both handling ratings are scaled.
            coach->handle_players = static_cast<int16_t>((coach->handle_veterans + coach->handle_rookies) / 2);
            set_age(database, *coach);
        }
        // 13. Preferences and strategy tendencies, each drawn once in field order.
        for (int32_t* favor : {&coach->favor_speed_to_power, &coach->favor_avg_to_obp, &coach->favor_defense_to_offense,
                               &coach->favor_pitching_to_hitting, &coach->favor_veterans_to_prospects}) {
            *favor = random_1_to_n(4) != 1 ? random_1_to_n(11) - 6 : random_1_to_n(21) - 11;
        }
        STRATEGY_SETTINGS& s = coach->strategy;
        // Seven in eight draws give -1 to 1, the rest -2 to 2. The list order is the draw order,
        // so rearranging it gives a different coach for the same random sequence.
        for (int32_t* tendency :
             {&s.stealing, &s.running, &s.pinchrun, &s.pinchhit_pos, &s.pinchhit_pitch, &s.hook_start, &s.hook_relief,
              &s.closer, &s.lr_matchup, &s.bunt_hit, &s.bunt, &s.hit_run, &s.run_hit, &s.squeeze, &s.pitch_around,
              &s.intentional_walk, &s.hold_runner, &s.guard_lines, &s.infield_in, &s.outfield_in, &s.corners_in,
              &s.shift_if, &s.shift_of}) {
            *tendency = random_1_to_n(8) != 1 ? random_1_to_n(3) - 2 : random_1_to_n(5) - 3;
        }
        // Runs when position, ratings and tendencies are final, and before scout_value is read for
        // quick_left.
        coach->compute_job_values(database);
        // A new coach's first allowance of quick reports is smaller than the one the next day grants.
        coach->quick_left =
            static_cast<int16_t>(coach->scout_value >= 50 ? (coach->scout_value - 150) / 25 + 1 : 0);
    }
    // 14.
    coach->personal_number_a = random_1_to_n(65535);
    coach->personal_number_b = random_1_to_n(65535);
    coach->free_agent = 1;
    return coach;
}

// Builds an heir who takes nation, language and surname from the old owner or his team, with the
// rest drawn anew. The old owner is not changed, and neither an id nor a team is set on the new
// one here.
std::unique_ptr<COACH> create_successor_owner(DATABASE& database, const COACH& old_owner) {
    auto coach = std::make_unique<COACH>();
    // A team_id of 0 and a team that is not found end alike: nation and birthplace are then chosen
    // without a team.
    const TEAM* team = old_owner.team_id != 0 ? database.get_team(old_owner.team_id) : nullptr;
    coach->nation_id = team != nullptr ? team->nation_id : old_owner.nation_id;
    // The old owner's first language goes in ahead of the one drawn for the nation.
    coach->add_language(old_owner.language_ids[0]);
    NATION* nation = database.find_nation(coach->nation_id);
    int32_t primary = 0;
    int32_t second = -1;
    pick_person_languages(nation, primary, second);
    coach->add_language(primary);
    // Names as a player's: the second language picks the first name, the primary the last.
    database.pick_random_names(second, *coach, primary);
    // Half the heirs repeat the old owner's full name with the suffix. The search keeps a man who
    // already carries it from getting it twice, and a missing surname falls to the other branch.
    // The surname picked above is replaced either way, while the picked first name survives only
    // in the other branch.
    if (percent() < 50 && old_owner.last_name != nullptr &&
        std::strstr(old_owner.last_name->get_name().c_str(), "Jr.") == nullptr) {
        const std::string junior = std::string(old_owner.last_name->get_name().c_str()) + " Jr.";
        coach->set_last_name(junior.c_str(), &database);
        coach->first_name = old_owner.first_name;
        coach->first_name_id = old_owner.first_name_id;
    } else {
        coach->last_name = old_owner.last_name;
        coach->last_name_id = old_owner.last_name_id;
    }
    if (team != nullptr) {
        coach->city_of_birth_id = team->city_id;
    } else {
        coach->city_of_birth_id = draw_city_of_birth(nation);
    }
    // Makes the heir 21 to 35 years younger: an owner of 70 is followed by someone born 35 to 49
    // years back.
    draw_birth_date(database, *coach, world_year(database) - old_owner.age + 20 + random_1_to_n(15));
    draw_height_weight(*coach);
    // Relies on the age just refreshed by draw_birth_date. At 40 a draw of 4 gives 6 years, and an
    // heir near 30 gets 0.
    coach->experience = static_cast<uint8_t>(std::max(0, coach->age - random_1_to_n(10) - 30));
    generate_person_personality(*coach);
    coach->spare_a = owner_trait();
    coach->spare_b = owner_trait();
    coach->position = COACH_JOB_OWNER;
    coach->personal_number_a = random_1_to_n(65535);
    coach->personal_number_b = random_1_to_n(65535);
    return coach;
}
