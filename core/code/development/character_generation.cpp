// A new player's injury proneness and personality, leaning on the talent band his ratings were drawn from.
#include <algorithm>

#include "development/generator_steps.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"

namespace {

// The mixed draw of most personality bytes: 71..130 one time in three, else 11..200.
uint8_t mixed_draw() {
    // Both ranges stay at or below 200, the ceiling used for these traits, so the cast to a byte
    // loses nothing.
    return static_cast<uint8_t>(random_one_in(3) ? 70 + random_1_to_n(60) : 10 + random_1_to_n(190));
}

// The band draws of work ethic and trait_c: a later hit overwrites.
void draw_by_band(uint8_t& value, TALENT_BAND band) {
    // The chance is drawn only when the band matches, and a miss leaves the value the caller had.
    if (band == TALENT_BAND_LOW && random_percent_chance(50))
        value = static_cast<uint8_t>(5 + random_1_to_n(50));
    if (band == TALENT_BAND_GOOD && random_percent_chance(50))
        value = static_cast<uint8_t>(100 + random_1_to_n(50));
    if (band == TALENT_BAND_STAR && random_percent_chance(50))
        value = static_cast<uint8_t>(120 + random_1_to_n(50));
    if (band == TALENT_BAND_TOP && random_percent_chance(50))
        value = static_cast<uint8_t>(160 + random_1_to_n(40));
}

}  // namespace

int32_t injury_proneness_class(int32_t v, bool durable) {
    if (durable || v < 5) return random_1_to_n(5);
    if (v < 10) return random_1_to_n(10);
    if (v < 20) return 10 + random_1_to_n(20);
    if (v < 50) return 30 + random_1_to_n(30);
    if (v < 85) return 60 + random_1_to_n(30);
    if (v <= 97) return 90 + random_1_to_n(60);
    return 150 + random_1_to_n(50);
}

void generate_player_injury_proneness(PLAYER& player, bool existing_player, const GENERATOR_STATE& state) {
    (void)state;
    const bool pitcher = player.position == POSITION_PITCHER;
    // Together these come to 28 percent: 10, plus 20 percent of the remaining 90. The one result
    // is shared by leg, back and arm, so a durable player starts low in all three.
    const bool durable = random_one_in(10) || random_one_in(5);
    // Pushes v up for existing players: a draw of 40 becomes 55 and moves from the 31..60 class to
    // 61..90.
    const int32_t bonus = existing_player ? 15 : 0;
    int32_t leg = injury_proneness_class(random_1_to_n(100) + bonus, durable);
    auto body_draw = [&]() {
        int32_t v = random_1_to_n(100);
        // Half the time a pitcher's back or arm draw is raised, each decided separately. The leg
        // is drawn outside this lambda and is not affected.
        if (pitcher && random_percent_chance(50)) v += 25;
        return injury_proneness_class(v + bonus, durable);
    };
    int32_t back = body_draw();
    int32_t arm = body_draw();
    // Four in five players past 28 gain 5 points a year: at 34 that is 30 on each part. The cap of
    // 200 also keeps the later casts within a byte.
    if (player.age > 28 && !random_one_in(5)) {
        const int32_t extra = 5 * (player.age - 28);
        leg = std::min(200, leg + extra);
        arm = std::min(200, arm + extra);
        back = std::min(200, back + extra);
    }
    player.prone_leg = static_cast<uint8_t>(leg);
    player.prone_back = static_cast<uint8_t>(back);
    player.prone_arm = static_cast<uint8_t>(arm);
    // The mean of the values after ageing and capping, rounded down.
    player.prone_overall = static_cast<uint8_t>((leg + arm + back) / 3);
    // Comes last so that it replaces the finished values: one in 25 new position players and one
    // in 40 new pitchers get the minimum throughout.
    if (!existing_player && ((!pitcher && random_one_in(25)) || (pitcher && random_one_in(40)))) {
        player.prone_leg = player.prone_back = player.prone_arm = player.prone_overall = 1;
    }
}

// Lays down base draws first and lets the band replace some of them, so the band steps must stay
// below the loop.
void generate_person_personality(PERSON& person, const GENERATOR_STATE& state) {
    const TALENT_BAND band = state.band;
    person.trait_a = static_cast<uint8_t>(20 + random_1_to_n(180));
    for (uint8_t* trait : {&person.personality_intelligence, &person.trait_d, &person.personality_greed,
                           &person.trait_h, &person.trait_f, &person.trait_g, &person.personality_leader,
                           &person.personality_loyalty, &person.trait_b, &person.personality_play_for_winner,
                           &person.trait_e, &person.personality_work_ethic}) {
        *trait = mixed_draw();
    }
    // Has to precede the leadership step, which adds the final work ethic.
    draw_by_band(person.personality_work_ethic, band);
    draw_by_band(person.trait_c, band);
    uint8_t& intelligence = person.personality_intelligence;
    if (band == TALENT_BAND_GOOD && random_percent_chance(50))
        intelligence = static_cast<uint8_t>(100 + random_1_to_n(50));
    if (band == TALENT_BAND_STAR && random_percent_chance(50))
        intelligence = static_cast<uint8_t>(120 + random_1_to_n(70));
    if (band == TALENT_BAND_TOP && random_percent_chance(50))
        intelligence = static_cast<uint8_t>(160 + random_1_to_n(40));
    // Held in 32 bits because the sum can reach 410, far past a byte. Intelligence 150, work ethic
    // 130 and a draw of 5 give 275, stored as 200. The sum cannot go negative, as both parts are
    // at least 11.
    int32_t leader = person.personality_leader;
    if (state.in_high_band()) leader = intelligence + person.personality_work_ethic + random_1_to_n(20) - 10;
    person.personality_leader = static_cast<uint8_t>(std::min(leader, 200));

    uint8_t& winner = person.personality_play_for_winner;
    // Loyalty of 100 or more blocks the three raises below but not the cut for the low band.
    const bool loyal = person.personality_loyalty >= 100;
    if (band == TALENT_BAND_LOW && random_percent_chance(50))
        winner = static_cast<uint8_t>(5 + random_1_to_n(50));
    if (band == TALENT_BAND_GOOD && !random_one_in(3) && !loyal)
        winner = static_cast<uint8_t>(100 + random_1_to_n(50));
    if (band == TALENT_BAND_STAR && !random_one_in(3) && !loyal)
        winner = static_cast<uint8_t>(120 + random_1_to_n(50));
    if (band == TALENT_BAND_TOP && !random_one_in(3) && !loyal)
        winner = static_cast<uint8_t>(160 + random_1_to_n(40));
}
