// The player contract's stored form, its salary sums and the minimum contract.
#include "model/contracts/contract.h"

#include <cstdint>
#include <limits>

#include "mytools/number_helpers.h"
#include "zirk/data_io.h"

// Moves a contract to and from its stored form and sums its yearly salaries. Reading and writing
// both run the one serialize walk, with a DATA_IO set for the direction, so the order of its io
// calls is the file layout in both directions. The sums take their year count from salaried_years,
// which bounds the stored count before it indexes salary.
bool PLAYER_CONTRACT::serialize(DATA_IO& io) {
    io(is_major);
    io(no_trade);
    io(last_year_player_option);
    io(last_year_team_option);
    io(contract_team_id);
    io(player_id);
    io(contract_league_id);
    for (int32_t& amount : salary) io(amount);
    io(years);
    io(current_year);
    io(season_year);
    io(minimum_pa);
    io(minimum_pa_bonus);
    io(minimum_ip);
    io(minimum_ip_bonus);
    io(mvp_bonus);
    io(top_pitcher_award_bonus);
    return io.ok();
}

bool PLAYER_CONTRACT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PLAYER_CONTRACT_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER_CONTRACT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PLAYER_CONTRACT_RECORD_VERSION);
    return serialize(io);
}

// years is a byte and may come from a file, so it can hold up to 255; the bound keeps every index
// inside salary.
int32_t PLAYER_CONTRACT::salaried_years() const {
    return years > CONTRACT_MAX_YEARS ? CONTRACT_MAX_YEARS : years;
}

int32_t PLAYER_CONTRACT::get_total_salary() const {
    // Ten salaries of 2,000,000,000 add up to 20,000,000,000, which fits only in 64 bits before it
    // is clamped.
    int64_t total = 0;
    for (int32_t year = 0; year < salaried_years(); ++year) total += salary[year];
    if (total > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (total < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(total);
}

int32_t PLAYER_CONTRACT::get_average_salary() const {
    const int32_t count = salaried_years();
    if (count == 0) return 0;
    // Summed afresh because get_total_salary clamps: those same ten salaries would average
    // 214,748,365 instead of 2,000,000,000.
    int64_t total = 0;
    for (int32_t year = 0; year < count; ++year) total += salary[year];
    return round_to_int(static_cast<double>(total) / count);
}

PLAYER_CONTRACT PLAYER_CONTRACT::make_minimum_contract(const CONTRACT_LEAGUE_TERMS* league) {
    PLAYER_CONTRACT contract;
    contract.years = 1;
    if (league != nullptr) {
        contract.contract_league_id = league->league_id;
        contract.salary[0] = league->rules_minimum_salary;
    }
    return contract;
}
