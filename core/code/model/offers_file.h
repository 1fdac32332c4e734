// The file "offers.dat" of a saved world: every contract offer of the database's collection behind the common
// header.
//
// The database's save and load call these and report their own texts.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class CONTRACT_OFFER_SERVICES;
class FOLDER;
class PTRARRAY;

// The file's name and format version.
constexpr const char* OFFERS_FILE_NAME = "offers.dat";
constexpr int32_t OFFERS_FILE_VERSION = 2;
// An offer left unanswered longer than this many days is void at load.
constexpr int32_t OFFER_UNANSWERED_DAYS = 60;

// Writes the header (version 2, the record count, the game date) and every
// offer of the collection in collection order, void ones included. False,
// writing nothing, when a slot of the collection is empty; false when the
// file cannot be opened or any write or the close fails.
bool save_contract_offers(const FOLDER& league_folder, const PTRARRAY& collection,
                          const CALENDAR_DATE& game_date);

// Reads the file and appends every offer to the collection (which then owns
// it). An offer never answered and dated more than 60 days before the
// current game date becomes void; an offer not void and at most 60 days old
// is put back into its player's offer list when that player exists and is a
// free agent or the offer is an extension offer. False for a missing file, a
// wrong header, another format version, a record count the file cannot hold,
// or a record that cannot be read; the offers read before a failure stay in
// the collection.
bool load_contract_offers(const FOLDER& league_folder, PTRARRAY& collection,
                          CONTRACT_OFFER_SERVICES& services);
