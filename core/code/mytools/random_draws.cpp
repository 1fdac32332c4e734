// The random draws through which every game decision is made.
#include "mytools/random_draws.h"

#include <algorithm>
#include <vector>

#include "mytools/number_helpers.h"
#include "zirk/game_random.h"
#include "zirk/ptrarray.h"

using random_draws_detail::scaled_draw;

// Turns the game's raw random numbers into bounded values, weighted bands and shuffled lists.
// scaled_draw(n) can give n itself, so results are held to their upper end: for 1..6 the end value
// yields 1 + 6 = 7, returned as 6. The list shuffle works on a copied pointer array through the
// template, which draws its positions with random_in_range.
int32_t random_in_range(int32_t low, int32_t high) {
    int64_t span = static_cast<int64_t>(high) - low + 1;
    int64_t value = low + scaled_draw(span);
    if (value < low) return low;
    if (value > high) return high;
    return static_cast<int32_t>(value);
}


int32_t random_from_weighted_bands(const double weights[20]) {
    int32_t rounded[20];
    int64_t total = 0;
    for (int i = 0; i < 20; ++i) {
        rounded[i] = round_to_int(weights[i] * 100.0);
        total += rounded[i];
    }
    int64_t draw = 0;
    if (total > 0) draw = std::min<int64_t>(total, scaled_draw(total) + 1);

    int32_t band = 0;
    int64_t before = 0;
    for (int i = 0; i < 20; ++i) {
        // Weights 30, 0, 70 become 3000, 0, 7000: draw 3000 takes band 0, and 3001 passes the
        // empty band 1 to band 2. Draw 0, left when all weights are 0, takes band 0.
        if (before <= draw && draw <= before + rounded[i]) {
            band = i;
            break;
        }
        before += rounded[i];
    }
    int32_t inside = static_cast<int32_t>(std::min<int64_t>(10, 1 + scaled_draw(10)));
    return band * 10 + inside;
}

void random_shuffle(PTRARRAY& list) {
    int32_t count = list.get_count();
    if (count < 2) return;
    std::vector<void*> elements(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) elements[static_cast<size_t>(i)] = list.get(i);
    random_shuffle(elements.data(), count);
    // Take the elements out without destroying them, then put them back in
    // the new order; the buffer is kept, so adding cannot fail.
    PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
    list.set_element_destructor(nullptr);
    list.remove_all();
    for (void* element : elements) list.add(element);
    list.set_element_destructor(destructor);
}
