// NATION and CITY: a nation with its cities, flag, languages and pick weight, and their stored forms.
//
// The world owns its nations (stored inside world.dat); each nation owns its
// cities and the ids of the players generated for it. A second, short stored
// form of the nation (its ethnic shares) lives in nations2.dat.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/image.h"
#include "zirk/ptrarray.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class DATABASE;
class PLAYER;
class SCHOOL;

// Distances between places without coordinates (0/0), in miles.
constexpr int32_t NO_COORDINATES_DISTANCE = 1099;

class CITY : public DATA_DEVICE_CLIENT {
public:
    // Smallest stored size: id, two string lengths, two doubles, population.
    static constexpr int64_t MIN_STORED_SIZE = 4 + 4 + 4 + 8 + 8 + 4;

    CITY() = default;
    ~CITY() override = default;
    CITY(const CITY&) = delete;
    CITY& operator=(const CITY&) = delete;

    // Stored form: city_id, name, region, latitude, longitude, population.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Whole miles between the two cities (the first may be null: no
    // coordinates); 1099 when either has no coordinates.
    static int32_t get_distance(const CITY* first, const CITY& second);

    ZIRK_STRING name;
    ZIRK_STRING region;   // state or province; may be empty
    double latitude = 0;  // degrees; 0/0: no coordinates
    double longitude = 0;
    int32_t population = 0;
    int32_t city_id = 0;  // unique within its nation
};

// Whole miles between two points (degrees, single precision), 1099 when
// either is 0/0: the great-circle distance on a sphere of radius 3956 miles
// with angles converted by 3.142 / 180, truncated.
int32_t get_great_circle_miles(float lat1, float lon1, float lat2, float lon2);

constexpr int32_t NATION_LANGUAGES = 5;
constexpr int32_t NATION_ETHNIC_GROUPS = 5;

class NATION : public DATA_DEVICE_CLIENT {
public:
    // Smallest stored size: ids, four string lengths, three numbers, the ten
    // language values, their total and the two list counts.
    static constexpr int64_t MIN_STORED_SIZE = 4 * (2 + 4 + 3 + 2 * NATION_LANGUAGES + 1 + 2);

    // Empty names, every number 0, empty lists; the fifth ethnic group 1000.
    NATION();
    // Deletes the cities and the player-id entries.
    ~NATION() override;
    NATION(const NATION&) = delete;
    NATION& operator=(const NATION&) = delete;

    // The nation record: ids, names, programme, languages, then the cities
    // and the player ids as counted lists. Reading keeps only the cities with
    // a name, sums their populations and recomputes the random weight.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;
    // The ethnicity record of nations2.dat: nation_id, then the five shares.
    bool read_ethnicity(DATA_DEVICE& device);
    bool write_ethnicity(DATA_DEVICE& device);

    // quality_total from baseball_quality: 5 and above q x 100, 3 and 4
    // q x 30, 1 and 2 q, else 0 (1 about once in a thousand draws).
    void update_random_weight();
    // Loads "$MYCUSTDATA/database/nation_flags/<abbreviation>.png" (lower
    // case) into the flag; true when a picture was decoded. A missing folder
    // shows an error; a missing file just answers false.
    bool import_flag_image();
    // Removes every entry of the player id; true when there was one.
    bool remove_player_id(int32_t player_id);
    // Appends a player id; false when memory ran out.
    bool add_player_id(int32_t player_id);

    // --- New players of the nation ----------------------------------------
    // What makes a new player for a nation: the player generator, which
    // installs itself at start-up (the records cannot call it directly).
    using PLAYER_GENERATOR = PLAYER* (*)(DATABASE& database, NATION& nation);
    static void install_player_generator(PLAYER_GENERATOR generator);
    // A new international amateur of the nation, added to the database and
    // to the pool of player ids; null when no generator is installed or he
    // could not be kept.
    PLAYER* add_generated_player(DATABASE& database);

    ZIRK_STRING name;
    ZIRK_STRING short_name;
    ZIRK_STRING abbreviation;      // also the stem of the flag file name
    ZIRK_STRING name_nationality;  // "French"
    int32_t continent_id = 0;
    int32_t language_id = 0;
    IMAGE flag;
    int32_t gender = 0;
    int32_t baseball_quality = 0;  // level of the baseball programme, 0..5 and above
    int32_t population = 0;        // sum of the cities' populations; not stored
    PTRARRAY cities{1000, 0};      // CITY*, owned
    ID_LIST player_ids;
    int32_t language_ids[NATION_LANGUAGES] = {};
    int32_t language_ids_pct[NATION_LANGUAGES] = {};
    int32_t language_pct_total = 0;
    int32_t quality_total = 0;                                         // weight in random nation picks
    // Players per ten thousand of professional baseball born in the nation (nation_shares.txt), the weight
    // of a new player's pick from abroad; 0 for a nation not listed, -1 while the world has no share table.
    // Not stored: read again with the world.
    int32_t player_share = -1;
    int32_t ethnicity_pct[NATION_ETHNIC_GROUPS] = {0, 0, 0, 0, 1000};  // thousandths
    int32_t nation_id = 0;
};

// The nations by short name or by nationality name, byte by byte (case and
// accents count): flag 0 A..Z, set Z..A; a nation whose name has no text
// compares equal to any.
int16_t compare_nations_by_short_name(const NATION* a, const NATION* b, int32_t flag);
int16_t compare_nations_by_nationality_name(const NATION* a, const NATION* b, int32_t flag);
// By nation_id: the flag set puts the lower first (the world's own order of its nations), clear the higher.
int16_t compare_nations_by_id(const NATION* a, const NATION* b, int32_t flag);
// The cities by name (accents folded, case ignored), A..Z with the flag clear,
// equal names the higher city_id first whatever the flag; by population, the
// flag set the smallest first, no tie-break.
int16_t compare_cities_by_name(const CITY* a, const CITY* b, int32_t flag);
int16_t compare_cities_by_population(const CITY* a, const CITY* b, int32_t flag);
