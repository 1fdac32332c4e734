// TEAM: the team record, so far the fields that the record lookups and the persons' faces read.
#pragma once

#include <cstdint>

#include "zirk_string.h"

class TEAM {
public:
    virtual ~TEAM() = default;

    // The abbreviation the team bore in that season; the team keeps no
    // history records yet, so always the current one.
    const ZIRK_STRING& get_historical_abbr(int32_t year) const {
        (void)year;
        return abbr;
    }

    int32_t id = 0;  // 1-based: slot in the database's teams + 1
    ZIRK_STRING name;
    ZIRK_STRING nickname;
    ZIRK_STRING abbr;
    int32_t league_id = 0;
    int32_t parent_team_id = 0;  // the organisation's parent club; 0 = none
    // The option "Allow beards for team members"; 0: members have no beard.
    uint8_t allow_beards = 1;
};
