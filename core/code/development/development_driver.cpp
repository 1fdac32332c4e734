// One weekly development step of a player, the day's share of the active players, and what the records and
// the database ask of this layer (a nation's new player, the storylines' talent changes).
#include "database/database.h"
#include "development/player_development.h"
#include "development/player_generator.h"
#include "model/player/player.h"
#include "model/world/nation.h"
#include "mytools/random_draws.h"

namespace {

// Runs a player's weekly development step and offers single talent and running changes to other
// code. develop_player expects a context already filled by set_player_development_context, while
// the apply functions build their own and do nothing if it holds no player. The week's work is
// split by list index into seven daily shares. install_development_services passes the file's
// local functions on as callbacks, so that nations and storylines reach this code without calling
// it by name.
constexpr int32_t SATURDAY = 7;

PLAYER* make_nation_player(DATABASE& database, NATION& nation) {
    return add_generated_nation_player(database, nation);
}

// A storyline's talent_increase or talent_decrease: the context first, then
// big on a coin.
void change_talent_for_storyline(DATABASE& database, PLAYER& player, bool raise) {
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(database, player, context);
    if (context.player == nullptr) return;
    const bool big = random_coin_flip();
    if (raise) {
        raise_talent(context, big);
    } else {
        lower_talent(context, big, false);
    }
}

}  // namespace

// Growth is tested first because the phases can overlap: growth may last to 29 and decline may
// begin at 28, and such a player still grows.
void develop_player(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    const int32_t age = player.age;
    if (age <= context.growth_end_age) {
        develop_pitching_growth(context, false);
        develop_batting_growth(context, false);
    } else if (age < context.decline_age) {
        fluctuate_pitching_prime(context);
        fluctuate_batting_prime(context);
    } else {
        age_pitching(context);
        age_batting(context);
        if (random_1_to_n(50) == 1 && player.personal_number_c % 2 != 0)
            player.weight = static_cast<int16_t>(player.weight + 2);
    }
    if (is_speed_aging_due(context)) age_running(context, false);
    drift_talent_and_minor_ratings(context);
    // The ages and rates in this context were computed from the old numbers and stay as they are;
    // a new number reaches them when the next context is built.
    if (random_1_to_n(100) == 77) player.personal_number_a = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    if (random_1_to_n(100) == 33) player.personal_number_b = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    roll_talent_change(context);
}

// Weekdays run from 1 to 7. For 100 players the share is 14: day 1 takes 0 to 13, and day 7 takes
// 84 to 99 with the remainder. Below 7 players the share is 0, so the earlier days get an empty
// range (last below first) and Saturday takes everyone.
void get_development_day_range(int32_t n, int32_t weekday, int32_t& first, int32_t& last) {
    const int32_t share = n / 7;
    first = share * (weekday - 1);
    last = weekday == SATURDAY ? n - 1 : share * weekday - 1;
}

void apply_talent_drop(DATABASE& database, PLAYER& player, bool big, bool injury) {
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(database, player, context);
    if (context.player != nullptr) lower_talent(context, big, injury);
}

void apply_talent_raise(DATABASE& database, PLAYER& player, bool big) {
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(database, player, context);
    if (context.player != nullptr) raise_talent(context, big);
}

void apply_running_decline(DATABASE& database, PLAYER& player, bool boost) {
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(database, player, context);
    if (context.player != nullptr) age_running(context, boost);
}

PLAYER* add_generated_nation_player(DATABASE& database, NATION& nation) {
    std::unique_ptr<PLAYER> made = create_random_player(0, database, CREATION_INTERNATIONAL_AMATEUR, nullptr,
                                                        &nation, false, false, false);
    PLAYER* player = made.release();
    database.add_player(player);
    if (!nation.add_player_id(player->id)) return nullptr;
    return player;
}

void install_development_services() {
    NATION::install_player_generator(make_nation_player);
    DATABASE::storyline_services.change_talent = change_talent_for_storyline;
}
