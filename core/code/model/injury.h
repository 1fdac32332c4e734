// INJURY: an entry of the database's injuries list, so far the name that a player's injury text reads.
#pragma once

#include "zirk_string.h"

class INJURY {
public:
    virtual ~INJURY() = default;

    ZIRK_STRING name;  // "Sprained ankle"
};
