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
    t += random_1_to_n(11) - 6;
    if ((month == 12 || month <= 5) && random_1_to_n(3) == 1) t -= random_1_to_n(5);
    if (night_game) t -= 5 + random_1_to_n(3);
    temperature = t;

    if (p.wind > 0) {
        wind_speed = p.wind + random_1_to_n(3) - 2;
        if (random_1_to_n(4) == 1) wind_speed += random_1_to_n(10);
        const int32_t prevailing = p.wind_direction > 0 ? p.wind_direction - 1 : 0;
        if (random_1_to_n(3) == 1) {
            wind_direction = prevailing;
        } else if (random_coin_flip()) {
            wind_direction = (prevailing + random_1_to_n(3) - 2 + 8) % 8;
        } else {
            wind_direction = random_1_to_n(8) - 1;
        }
        wind_speed = std::max(wind_speed, 0);
    }

    const int32_t d = random_1_to_n(100);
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
    if (sky == SKY_CLOUDY && park->type != PARK_RETRACTABLE_ROOF && random_1_to_n(500) == 1) sky = SKY_RAIN;
    if (sky != SKY_RAIN) return false;
    // Most games are played without rain; the rain and its delay are kept out of line so that their
    // pitches do not pay for its frame.
    return [this]() __attribute__((noinline)) {
        if (inning() < 2 || roof_closed) return false;
        // Only a game somebody follows is told about the weather.
        const bool told = !nobody_watches(presentation);
        bool changed = false;
        if (!raining) {
            if (random_1_to_n(100) == 1 && (delay_minutes == 0 || random_1_to_n(20) == 1)) {
                raining = 1;
                rain_seen = 1;
                changed = true;
                if (told) presentation->weather_comment(*this, WEATHER_RAIN_STARTS, 0);
            }
        } else if (random_1_to_n(25) == 1) {
            raining = 0;
            if (told) presentation->weather_comment(*this, WEATHER_RAIN_STOPS, 0);
            return true;
        }
        if (raining && random_1_to_n(50) == 1) {
            if (told) presentation->weather_comment(*this, WEATHER_DELAY_CALLED, 0);
            int32_t minutes = 15 + random_1_to_n(55);
            if (random_1_to_n(10) == 1) minutes += random_1_to_n(20);
            if (random_1_to_n(10) == 1) minutes += random_1_to_n(50);
            for (int32_t minute = 0; minute < minutes; ++minute) {
                ++delay_minutes;
                advance_side_games();
                if (told && minute % 5 == 0) presentation->weather_comment(*this, WEATHER_STILL_RAINING, minute);
                if (options.bullpen_warmup) bullpen_warmup_round();
            }
            if (told) presentation->weather_comment(*this, WEATHER_DELAY_OVER, minutes);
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
