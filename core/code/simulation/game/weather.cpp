// The game's weather: temperature, wind and sky from the park's monthly climate and the date, drawn when
// the game is built and again when it is prepared; during the game rain may start, stop or delay it.
#include <algorithm>
#include <string>

#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

int32_t r(int32_t n) { return random_1_to_n(n); }

constexpr int32_t PARK_DOME = 1;
constexpr int32_t PARK_RETRACTABLE_ROOF = 2;
constexpr int32_t DOME_TEMPERATURE = 75;
constexpr int32_t SKY_SUNNY = 1;
constexpr int32_t SKY_CLOUDY = 3;
constexpr int32_t SKY_RAIN = 4;

}  // namespace

void GAME::draw_game_weather() {
    const PARK& p = *park;
    sky = 0;
    wind_speed = 0;
    wind_direction = 0;
    roof_closed = 0;
    if (p.type == PARK_DOME) {
        temperature = DOME_TEMPERATURE;
        return;
    }
    // A park without a climate (no monthly temperatures, as the default park) plays at the dome's
    // temperature rather than at freezing.
    bool has_climate = false;
    for (int16_t monthly : p.temperature) has_climate = has_climate || monthly != 0;
    CALENDAR_DATE date = setup.today;
    if (!date.is_set() && scheduled_game != nullptr) date = scheduled_game->get_date();
    const int32_t month = date.is_set() ? std::clamp<int32_t>(date.month, 1, 12) : 6;
    const int32_t day = date.is_set() ? date.day : 15;
    const int32_t current = has_climate ? p.temperature[month - 1] : DOME_TEMPERATURE;
    int32_t t = current;
    if (has_climate && day <= 5) t = (p.temperature[(month + 10) % 12] + current) / 2;
    if (has_climate && day >= 25) t = (current + p.temperature[month % 12]) / 2;
    t += r(11) - 6;
    if ((month == 12 || month <= 5) && r(3) == 1) t -= r(5);
    if (night_game) t -= 5 + r(3);
    temperature = t;

    if (p.wind > 0) {
        wind_speed = p.wind + r(3) - 2;
        if (r(4) == 1) wind_speed += r(10);
        const int32_t prevailing = p.wind_direction > 0 ? p.wind_direction - 1 : 0;
        if (r(3) == 1) {
            wind_direction = prevailing;
        } else if (random_coin_flip()) {
            wind_direction = (prevailing + r(3) - 2 + 8) % 8;
        } else {
            wind_direction = r(8) - 1;
        }
        wind_speed = std::max(wind_speed, 0);
    }

    const int32_t d = r(100);
    const int32_t rain = p.rain[month - 1];
    if (d <= round_to_int(1.5 * rain)) {
        sky = SKY_RAIN;
    } else if (d <= 4 * rain) {
        sky = SKY_CLOUDY;
    } else {
        sky = random_coin_flip() ? 2 : SKY_SUNNY;
    }
    if (sky == SKY_SUNNY) temperature += temperature / 10;

    if (p.type == PARK_RETRACTABLE_ROOF && (sky == SKY_RAIN || temperature <= 54)) {
        temperature = (temperature + 150) / 3;
        roof_closed = 1;
        wind_speed = 0;
        wind_direction = 0;
        sky = 0;
    }
}

bool GAME::play_weather_step() {
    if (sky == SKY_CLOUDY && park->type != PARK_RETRACTABLE_ROOF && r(500) == 1) sky = SKY_RAIN;
    if (sky != SKY_RAIN) return false;
    // Most games are played without rain; the rain and its delay are kept out of line so that their
    // pitches do not pay for its frame.
    return [this]() __attribute__((noinline)) {
        if (inning() < 2 || roof_closed) return false;
        bool changed = false;
        if (!raining) {
            if (r(100) == 1 && (delay_minutes == 0 || r(20) == 1)) {
                raining = 1;
                rain_seen = 1;
                changed = true;
            }
        } else if (r(25) == 1) {
            raining = 0;
            return true;
        }
        if (raining && r(50) == 1) {
            int32_t minutes = 15 + r(55);
            if (r(10) == 1) minutes += r(20);
            if (r(10) == 1) minutes += r(50);
            for (int32_t minute = 0; minute < minutes; ++minute) {
                ++delay_minutes;
                advance_side_games();
                if (options.bullpen_warmup) bullpen_warmup_round();
            }
            // The delay in the game's notes (formatted once per delay).
            std::string note = "Rain delay of " + std::to_string(minutes) + " minutes in the " +
                               get_ordinal_string(inning()).c_str() + " inning. ";
            notes_text.append(note.c_str());
            const int32_t share = std::min(minutes, 100);
            for (const GAME_SIDE& s : sides) {
                const int16_t current = s.fielders[GP_PITCHER];
                if (current == NO_GAME_PLAYER) continue;
                int16_t& budget = players[current].pitch_budget;
                budget = static_cast<int16_t>(budget - round_to_int(share * budget / 100.0));
            }
            raining = 0;
            changed = true;
        }
        return changed;
    }
    ();
}
