// The values of a league that a game reads: the attendance base of a home game and the default league totals.
#include "model/league/league.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// The values of these tables fill the struct's fields by position, so a new order of fields there
// must be carried into each table.
constexpr LEAGUE_LEVEL_TOTALS TRIPLE_A_TOTALS = {88639, 24009, 4865, 613, 2533, 8753, 947, 18596};
constexpr LEAGUE_LEVEL_TOTALS DOUBLE_A_TOTALS = {87960, 23392, 4654, 593, 2107, 9239, 1111, 17992};
constexpr LEAGUE_LEVEL_TOTALS SINGLE_A_TOTALS = {88838, 22982, 4608, 635, 1787, 8354, 1267, 19495};
constexpr LEAGUE_LEVEL_TOTALS SHORT_SEASON_TOTALS = {87643, 22198, 4454, 713, 1370, 9259, 1479, 21294};
constexpr LEAGUE_LEVEL_TOTALS ROOKIE_TOTALS = {88229, 23532, 4658, 977, 1674, 8674, 1654, 21607};
constexpr LEAGUE_LEVEL_TOTALS OTHER_TOTALS = {165849, 43524, 8737, 949, 5042, 16620, 1590, 33591};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it. A
// level without its own case gets the general totals.
const LEAGUE_LEVEL_TOTALS& default_league_totals(int32_t level) {
    switch (level) {
        case LEAGUE_LEVEL_TRIPLE_A:
            return TRIPLE_A_TOTALS;
        case LEAGUE_LEVEL_DOUBLE_A:
            return DOUBLE_A_TOTALS;
        case LEAGUE_LEVEL_SINGLE_A:
            return SINGLE_A_TOTALS;
        case LEAGUE_LEVEL_SHORT_SEASON_A:
            return SHORT_SEASON_TOTALS;
        case LEAGUE_LEVEL_ROOKIE:
            return ROOKIE_TOTALS;
        default:
            return OTHER_TOTALS;
    }
}

// A fifth of the average comes at no interest, and each point adds a sixtieth of the rest, so an
// interest of 60 meets the average. With 30,000: 6,000 plus 400 a point, 46,000 at 100.
int32_t LEAGUE::get_attendance_base(int32_t interest) const {
    const int32_t base = round_to_int(0.2 * rules_average_attendance);
    return base + interest * round_to_int((rules_average_attendance - base) / 60.0);
}

// Every modifier goes back to the neutral 1.0, so earlier tuning is lost along with the old
// totals.
void LEAGUE::set_default_league_totals() {
    for (double* modifier :
         {&league_totals_mod_h, &league_totals_mod_d, &league_totals_mod_t, &league_totals_mod_hr,
          &league_totals_mod_bb, &league_totals_mod_hp, &league_totals_mod_k, &league_totals_mod_babip,
          &engine_mod_sp_stamina, &engine_mod_rp_stamina, &engine_mod_groundball, &engine_mod_wild_pitch,
          &engine_mod_passed_ball, &engine_mod_balk, &engine_mod_sac_bunt, &engine_mod_sac_fly,
          &engine_mod_sb_attempts, &engine_mod_sb_success, &engine_mod_ground_dp}) {
        *modifier = 1.0;
    }
    const LEAGUE_LEVEL_TOTALS& totals = default_league_totals(league_level);
    league_totals_ab = totals.ab;
    league_totals_h = totals.h;
    league_totals_d = totals.d;
    league_totals_t = totals.t;
    league_totals_hr = totals.hr;
    league_totals_bb = totals.bb;
    league_totals_hp = totals.hp;
    league_totals_k = totals.k;
    // Plate appearances are the sum of these three totals only; sacrifices are not added.
    league_totals_pa = totals.ab + totals.bb + totals.hp;
    // Home runs and strikeouts leave the at-bats because neither puts a ball in play. The casts
    // keep the division from being cut to 0.
    league_totals_babip =
        static_cast<double>(totals.h - totals.hr) / static_cast<double>(totals.ab - totals.hr - totals.k);
}
