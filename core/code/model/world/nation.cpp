// NATION and CITY: construction, the random-pick weight, the flag picture, the player-id list and distances.
#include "model/world/nation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "model/league/league_lists.h"
#include "mytools/ui_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

// Degrees to radians the way the distances have always been measured: with
// 3.142 for pi, in single precision.
float to_radians(float degrees) { return degrees * 3.142f / 180.0f; }

float squared(float value) { return value * value; }

}  // namespace

// Haversine distance, cut to whole miles. A pair of exactly 0, 0 counts as not set, so a real
// place at that point gets NO_COORDINATES_DISTANCE too.
int32_t get_great_circle_miles(float lat1, float lon1, float lat2, float lon2) {
    if ((lat1 == 0.0f && lon1 == 0.0f) || (lat2 == 0.0f && lon2 == 0.0f)) return NO_COORDINATES_DISTANCE;
    const float phi1 = to_radians(lat1);
    const float lambda1 = to_radians(lon1);
    const float phi2 = to_radians(lat2);
    const float lambda2 = to_radians(lon2);
    const float a = squared(std::sin((phi1 - phi2) / 2.0f)) +
                    std::cos(phi2) * std::cos(phi1) * squared(std::sin((lambda1 - lambda2) / 2.0f));
    // Rounding can lift the root just above 1 for points on opposite sides of the globe; asin
    // would then give NaN, which has no defined conversion to int32_t.
    const float c = 2.0f * std::asin(std::min(1.0f, std::sqrt(a)));
    // From (0, 10) to (0, 100) c is about 1.571, which gives 6214 miles.
    return static_cast<int32_t>(c * 3956.0f);
}

// A null first city takes 0, 0 and so ends in NO_COORDINATES_DISTANCE.
int32_t CITY::get_distance(const CITY* first, const CITY& second) {
    const float lat1 = first != nullptr ? static_cast<float>(first->latitude) : 0.0f;
    const float lon1 = first != nullptr ? static_cast<float>(first->longitude) : 0.0f;
    return get_great_circle_miles(lat1, lon1, static_cast<float>(second.latitude),
                                  static_cast<float>(second.longitude));
}

NATION::NATION() {
    cities.set_element_destructor(delete_list_element<CITY>);
}

NATION::~NATION() {
    cities.clear();
}

// Quality 5 weighs 500, 4 weighs 120, 3 weighs 90, and 2 and 1 weigh themselves. Below 1 the
// weight is drawn anew on each call: a draw of 32 gives 0.98 and so weight 1, 33 gives 1.01 and so
// 0. Only that branch uses up a random number.
void NATION::update_random_weight() {
    const int32_t q = baseball_quality;
    if (q >= 5) {
        // Held to the field's range: a damaged record must not overflow it.
        quality_total = static_cast<int32_t>(std::min<int64_t>(int64_t{q} * 100, INT32_MAX));
    } else if (q >= 3) {
        quality_total = q * 30;
    } else if (q >= 1) {
        quality_total = q;
    } else {
        // A nation without a programme still turns up about once in a
        // thousand picks.
        quality_total = static_cast<double>(zirk_rand()) / 32767.0 * 1000.0 < 1.0 ? 1 : 0;
    }
}

// A missing directory raises a message box; a missing or unopenable picture just returns false.
bool NATION::import_flag_image() {
    FOLDER folder;
    if (!(folder.set_path("$MYCUSTDATA") && folder.enter_folder("database", false))) {
        error_msgbox("NATION::import_flag_image - unable to move down into database directory");
        return false;
    }
    if (!folder.enter_folder("nation_flags", false)) {
        error_msgbox("NATION::import_flag_image - unable to move down into nation_flags directory");
        return false;
    }
    // The picture is looked up by the lower-case abbreviation: USA reads usa.png.
    ZIRK_STRING file_name(abbreviation.c_str());
    file_name.to_lower();
    file_name.append(".png");
    if (!folder.file_exists(file_name.c_str())) return false;
    DATA_FILE* file = folder.open_data_file(file_name.c_str(), DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    // The result is held so that the file is closed whether or not the decoding worked.
    const bool decoded = flag.read_png(*file);
    close_data_file(&file);
    return decoded;
}

// Duplicates are not checked for. When memory runs out the list stays as it was and the caller
// gets false.
bool NATION::add_player_id(int32_t player_id) {
    try {
        player_ids.push_back(player_id);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

namespace {

NATION::PLAYER_GENERATOR installed_player_generator = nullptr;

}  // namespace

void NATION::install_player_generator(PLAYER_GENERATOR generator) { installed_player_generator = generator; }

// Null while no generator is installed, so callers must check the result.
PLAYER* NATION::add_generated_player(DATABASE& database) {
    return installed_player_generator != nullptr ? installed_player_generator(database, *this) : nullptr;
}

// Removes every copy of the id: 7 from 7, 9, 7 leaves 9. False means it was not listed.
bool NATION::remove_player_id(int32_t player_id) {
    const size_t before = player_ids.size();
    std::erase(player_ids, player_id);
    return player_ids.size() != before;
}
