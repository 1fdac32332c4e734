// SUB_LEAGUE: one sub-league of a league (id, names, gender, designated hitter, its divisions) and its stored
// form.
#pragma once

#include <cstdint>

#include "model/league/division.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;

class SUB_LEAGUE : public DATA_DEVICE_CLIENT {
public:
    // Smallest stored size: id, two name lengths, gender, the designated
    // hitter byte and the division count.
    static constexpr int64_t MIN_STORED_SIZE = 21;

    explicit SUB_LEAGUE(int32_t id = 0, const char* name = nullptr);
    // Deletes the divisions, then both names.
    ~SUB_LEAGUE() override;
    SUB_LEAGUE(const SUB_LEAGUE&) = delete;
    SUB_LEAGUE& operator=(const SUB_LEAGUE&) = delete;

    // Stored form: id, abbreviation, name, gender, designated hitter, then
    // the divisions as a counted list.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // The division at index; null outside the list.
    DIVISION* get_division(int32_t index) const { return divisions.get_as<DIVISION>(index); }

    int32_t id = 0;
    ZIRK_STRING name;
    ZIRK_STRING abbr;
    int32_t gender = 0;
    uint8_t designated_hitter = 0;  // nonzero: the sub-league uses the designated hitter
    // DIVISION*, owned.
    PTRARRAY divisions;
};

// A counted list of sub-leagues (SUB_LEAGUE*, owned) in their stored form;
// reading appends.
bool io_sub_league_list(DATA_IO& io, PTRARRAY& sub_leagues);
