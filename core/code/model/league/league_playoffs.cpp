// PLAYOFF_FIXTURE: the stored form of one playoff series and of the league's list of them.
#include "model/league/league_playoffs.h"

#include "model/league/league_lists.h"
#include "zirk/data_io.h"

// Stores playoff series and orders the qualifiers of the custom playoff setup. Reading and writing
// share serialize, so its field order is the stored format: six bytes, then three int32, not the
// order in which the class declares them. A changed order or width would misread data already
// stored. The comparisons stand apart from this and build on one number comparison whose flag
// reverses every step.
bool PLAYOFF_FIXTURE::serialize(DATA_IO& io) {
    io(best_of);
    io(finished);
    io(played);
    io(result0);
    io(result1);
    io(round);
    io(team_id0);
    io(team_id1);
    io(winner);
    return io.ok();
}

bool PLAYOFF_FIXTURE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool PLAYOFF_FIXTURE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

bool io_playoff_fixture_list(DATA_IO& io, PTRARRAY& fixtures) {
    // The size passed must match what serialize handles: 6 * 1 + 3 * 4 = 18 bytes.
    return io_owned_list<PLAYOFF_FIXTURE>(io, fixtures, PLAYOFF_FIXTURE::STORED_SIZE);
}

namespace {

// Numbers: the smaller first with the flag set.
int16_t qualifier_number_order(int32_t a, int32_t b, int32_t flag) {
    if (a == b) return 0;
    // With the flag set, 2 against 5 gives -1; with it clear, 1.
    return static_cast<int16_t>((a < b) == (flag != 0) ? -1 : 1);
}

}  // namespace

int16_t compare_playoff_qualifiers(const PLAYOFF_PAIRING_ENTRY* a, const PLAYOFF_PAIRING_ENTRY* b, int32_t flag) {
    const int16_t by_sub_league = qualifier_number_order(a->sub_league, b->sub_league, flag);
    return by_sub_league != 0 ? by_sub_league : compare_playoff_qualifiers_by_place(a, b, flag);
}

int16_t compare_playoff_qualifiers_by_place(const PLAYOFF_PAIRING_ENTRY* a, const PLAYOFF_PAIRING_ENTRY* b,
                                            int32_t flag) {
    const bool a_wild = a->wild_card_rank != 0;
    const bool b_wild = b->wild_card_rank != 0;
    if (a_wild && b_wild) return qualifier_number_order(a->wild_card_rank, b->wild_card_rank, flag);
    // Wild card counts as 1 and division place as 0, so division qualifiers lead with the flag set
    // and trail with it clear.
    if (a_wild != b_wild) return qualifier_number_order(a_wild ? 1 : 0, b_wild ? 1 : 0, flag);
    return qualifier_number_order(a->place, b->place, flag);
}

int16_t compare_playoff_qualifiers_by_order(const PLAYOFF_PAIRING_ENTRY* a, const PLAYOFF_PAIRING_ENTRY* b,
                                            int32_t flag) {
    const int16_t by_sub_league = qualifier_number_order(a->sub_league, b->sub_league, flag);
    return by_sub_league != 0 ? by_sub_league : qualifier_number_order(a->seed, b->seed, flag);
}
