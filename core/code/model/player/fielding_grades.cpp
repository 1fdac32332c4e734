// Fielding ratings from a grade, and the random fill of missing ones.
#include "model/player/fielding_grades.h"

#include <cmath>
#include <cstdint>

#include "model/player/player.h"
#include "zirk/game_random.h"

namespace {

// round(factor x grade) + base, half away from zero, kept as the byte it is stored in.
uint8_t graded(double grade, double factor, int32_t base) {
    // The cast keeps the low eight bits, so a large grade wraps round: at factor 9 and base 90 a
    // grade of 18 gives 252, but 19 gives 171 + 90 = 261, stored as 5.
    return static_cast<uint8_t>(static_cast<int32_t>(std::round(factor * grade)) + base);
}

// Drops the fraction where graded rounds it: 5 x 2.5 + 10 = 22.5 becomes 22, while graded(2.5, 5,
// 10) gives 23.
uint8_t truncated(double value) { return static_cast<uint8_t>(static_cast<int32_t>(value)); }

// 1..20.
uint8_t small_random_rating() {
    // A draw of 32767 gives 1 + 20 = 21, one past the range, which the next line brings back to
    // 20.
    const int32_t value = 1 + static_cast<int32_t>(20.0 * zirk_rand() / 32767.0);
    return static_cast<uint8_t>(value < 20 ? value : 20);
}

}  // namespace

// A position writes its own group and leaves the others, so calls for several positions add up;
// infield positions and the pitcher share four fields, and the last call wins. The fill belongs
// after them, since it looks for what is still 0.
void set_fielding_ratings_for_position(double x, int kind, PLAYER& player) {
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    switch (kind) {
        case 1:
            f.infield_range = graded(x, 6, 10);
            f.infield_error = graded(x, 6, 10);
            f.infield_arm = graded(x, 6, 30);
            f.turn_doubleplay = graded(x, 6, 10);
            return;
        case 2:
            f.catcher_ability = graded(x, 17, 15);
            f.catcher_arm = graded(x, 17, 15);
            return;
        case 3:
            f.infield_range = graded(x, 10, 5);
            f.infield_error = graded(x, 10, 5);
            f.infield_arm = truncated(5 * x + 10);
            f.turn_doubleplay = truncated(4 * x + 10);
            return;
        case 4:
            f.infield_range = graded(x, 9, 40);
            f.infield_error = graded(x, 13, 40);
            f.infield_arm = graded(x, 12, 20);
            f.turn_doubleplay = graded(x, 13, 70);
            return;
        case 5:
            f.infield_range = graded(x, 9, 50);
            f.infield_error = graded(x, 11, 40);
            f.infield_arm = graded(x, 12, 80);
            f.turn_doubleplay = graded(x, 10, 30);
            return;
        case 6:
            f.infield_range = graded(x, 10, 70);
            f.infield_error = graded(x, 12, 70);
            f.infield_arm = graded(x, 11, 70);
            f.turn_doubleplay = graded(x, 11, 70);
            return;
        case 7:
        case 9:
            f.outfield_range = graded(x, 7, 40);
            f.outfield_arm = graded(x, 13, 40);
            f.outfield_error = graded(x, 13, 40);
            return;
        case 8:
            f.outfield_range = graded(x, 9, 90);
            f.outfield_arm = graded(x, 11, 40);
            f.outfield_error = graded(x, 12, 40);
            return;
        default:
            break;
    }
    // The range stands for the whole group: when it is 0, error, arm and double play are
    // overwritten too, even if they hold values. The fill is at least 1, so a second call draws
    // nothing.
    if (f.infield_range == 0) {
        f.infield_range = small_random_rating();
        f.infield_error = small_random_rating();
        f.infield_arm = small_random_rating();
        f.turn_doubleplay = small_random_rating();
    }
    if (f.outfield_range == 0) {
        f.outfield_range = small_random_rating();
        f.outfield_arm = small_random_rating();
        f.outfield_error = small_random_rating();
    }
}
