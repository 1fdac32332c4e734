// The file "offers.dat" of a saved world: its name, its format version and the age at which an offer is void.
#pragma once

#include <cstdint>

// The file's name and format version.
constexpr const char* OFFERS_FILE_NAME = "offers.dat";
constexpr int32_t OFFERS_FILE_VERSION = 2;
// An offer left unanswered longer than this many days is void at load.
constexpr int32_t OFFER_UNANSWERED_DAYS = 60;
