// The player status block of team files: its stored form, and the checked taking-over of a received block.
#include "model/player/player_status_block.h"

#include "model/player/player.h"
#include "model/player/player_roster_fields.h"
#include "mytools/enum_codes.h"
#include "zirk/data_io.h"

namespace {

// The reserved bytes are counted in the 192 of the block: the fields before them take 131, these
// 18, and the 43 after them are team_changed (1), bonus_offer_rounds (2) and two offers of 20
// bytes. Another count here would shift those last fields and change the block's size.
constexpr int32_t RESERVED_BYTES = 18;

// Flags travel as whole bytes, so a received one can hold 2 to 255; those values are no flag.
bool is_flag(uint8_t value) { return value <= 1; }

// A byte other than 0 or 1 leaves the field as it was; nothing is reported to the caller.
template <typename T>
void set_if_flag(T& field, uint8_t value) {
    if (is_flag(value)) field = value;
}

// Both bounds are inclusive, and a value outside them leaves the field alone. The comparison is
// made in the received type before the cast, so a large number is turned down instead of being cut
// to one that happens to fit. Value and bounds must have the same type, or V cannot be deduced.
template <typename T, typename V>
void set_if_within(T& field, V value, V low, V high) {
    if (value >= low && value <= high) field = static_cast<T>(value);
}

// Unset (month and year 0; a stored unset date reads back with day 1), or a real calendar day.
bool is_valid_date(const CALENDAR_DATE& date) {
    // The day is not looked at here, because an unset date can come back from storage with day 1.
    if (date.month == 0 && date.year == 0) return true;
    CALENDAR_DATE check;
    check.set_date(date.month, date.year, date.day);
    // The date must come out of set_date set and with the same day, month and year, so one that it
    // refuses or moves to another day does not pass.
    return check.is_set() && check.day == date.day && check.month == date.month && check.year == date.year;
}

// The order of these calls is the stored layout of an offer: 4 + 7 + 1 + 1 + 1 + 4 + 1 + 1 = 20
// bytes. Here offer_pending follows its offer directly, whereas PLAYER's own record keeps the two
// pending flags apart from the offers.
void serialize_offer(DATA_IO& io, TEAM_FILE_BONUS_OFFER& offer) {
    io(offer.signing_bonus);
    io(offer.offer_date);
    io(offer.include_major_contract);
    io(offer.offer_answered);
    io(offer.offer_result);
    io(offer.annual_salary);
    io(offer.contract_years);
    io(offer.offer_pending);
}

// The strategy tendencies run -5 .. 5; the pitch count is a number of pitches.
constexpr int32_t STRATEGY_LOW = -5;
constexpr int32_t STRATEGY_HIGH = 5;
constexpr int32_t PITCH_COUNT_HIGH = 200;
constexpr uint8_t UNIFORM_NUMBER_HIGH = 99;
constexpr uint8_t TRADE_STATUS_HIGH = 2;  // 0 available, 1 untouchable, 2 on the trading block
constexpr uint8_t FORCE_START_HIGH = 13;
// An offer with 10 years still passes, one with 11 is dropped as a whole.
constexpr uint8_t CONTRACT_YEARS_HIGH = 10;

}  // namespace

// One list of fields serves writing and reading, with the direction held by the DATA_IO, so the
// two cannot drift apart. Moving, adding or resizing an entry changes the layout for both the
// commissioner's and the manager's files.
bool TEAM_FILE_STATUS::serialize(DATA_IO& io) {
    io(team_id);
    io(last_team_id);
    io(organization_id);
    io(last_organization_id);
    io(league_id);
    io(last_league_id);
    io(free_agent);
    io(position);
    io(role);
    io(injury_dl_left);
    // PLAYER::serialize_status stores these fields through the same helper, which is why they bear
    // the player's names; a change to that helper's fields also reaches this block.
    player_roster_fields::roster_standing(io, *this);
    io(has_received_arbitration);
    io(was_traded);
    player_roster_fields::strategy_overrides(io, *this);
    io(morale_team_transactions);
    io(trade_status);
    io(uniform_number);
    io(waiver_recall);
    io(draft_protected);
    io(contract_last_year_team_option);
    io(contract_last_year_player_option);
    io(contract_years);
    io(force_start_position);
    io(arbitration_offered);
    io(arbitration_offer);
    // The buffer starts as zeros for writing; on reading it merely receives the bytes, so that the
    // stream moves on to team_changed.
    uint8_t reserved[RESERVED_BYTES] = {};
    io.io_bytes(reserved, RESERVED_BYTES);
    io(team_changed);
    io(bonus_offer_rounds);
    serialize_offer(io, bonus_offers[0]);
    serialize_offer(io, bonus_offers[1]);
    // Failure is asked for once, after the last field. When it is false the block may be partly
    // filled and must not be applied.
    return io.ok();
}

// Fills the whole block, including fields that apply_to never hands on, such as service time and
// team links. The player is not changed.
void TEAM_FILE_STATUS::take_from(const PLAYER& p) {
    team_id = p.team_id;
    last_team_id = p.last_team_id;
    organization_id = p.organization_id;
    last_organization_id = p.last_organization_id;
    league_id = p.league_id;
    last_league_id = p.last_league_id;
    free_agent = p.free_agent;
    position = p.position;
    role = p.role;
    injury_dl_left = p.injury_dl_left;
    roster_uniform_number = p.roster_uniform_number;
    playing_level = p.playing_level;
    is_active = p.is_active;
    is_on_secondary = p.is_on_secondary;
    is_on_dl = p.is_on_dl;
    is_on_dl60 = p.is_on_dl60;
    just_signed = p.just_signed;
    must_be_active = p.must_be_active;
    designated_for_assignment = p.designated_for_assignment;
    mlb_service_years = p.mlb_service_years;
    secondary_service_years = p.secondary_service_years;
    pro_service_years = p.pro_service_years;
    mlb_service_days = p.mlb_service_days;
    secondary_service_days = p.secondary_service_days;
    pro_service_days = p.pro_service_days;
    mlb_service_days_this_year = p.mlb_service_days_this_year;
    secondary_service_days_this_year = p.secondary_service_days_this_year;
    pro_service_days_this_year = p.pro_service_days_this_year;
    dl_days_this_year = p.dl_days_this_year;
    is_on_waivers = p.is_on_waivers;
    irrevocable_waivers = p.irrevocable_waivers;
    days_on_waivers = p.days_on_waivers;
    days_on_waivers_left = p.days_on_waivers_left;
    days_on_dfa_left = p.days_on_dfa_left;
    claimed_team_id = p.claimed_team_id;
    last_day_on_waivers = p.last_day_on_waivers;
    options_used = p.options_used;
    option_used_this_year = p.option_used_this_year;
    years_protected_from_rule_5 = p.years_protected_from_rule_5;
    has_received_arbitration = p.has_received_arbitration;
    was_traded = p.was_traded;
    // The block is flat, but the player keeps his strategy overrides, arbitration offer and
    // signing offers in his club part, so these are fetched through club().
    strategy_override_team = p.club().strategy_override_team;
    strategy_stealing = p.club().strategy_stealing;
    strategy_running = p.club().strategy_running;
    strategy_hit_run = p.club().strategy_hit_run;
    strategy_bunt_for_hit = p.club().strategy_bunt_for_hit;
    strategy_sac_bunt = p.club().strategy_sac_bunt;
    strategy_hook_start = p.club().strategy_hook_start;
    strategy_hook_relief = p.club().strategy_hook_relief;
    strategy_pitch_count = p.club().strategy_pitch_count;
    strategy_only_allow_single_inning_saves = p.club().strategy_only_allow_single_inning_saves;
    strategy_pitch_around = p.club().strategy_pitch_around;
    strategy_sticky_lineup = p.club().strategy_sticky_lineup;
    strategy_sticky_position = p.club().strategy_sticky_position;
    strategy_no_pinch_if_rested = p.club().strategy_no_pinch_if_rested;
    strategy_never_pinch_hit = p.club().strategy_never_pinch_hit;
    strategy_defensive_sub = p.club().strategy_defensive_sub;
    strategy_never_defensive_sub_for = p.club().strategy_never_defensive_sub_for;
    morale_team_transactions = p.morale_team_transactions;
    trade_status = p.trade_status;
    uniform_number = p.uniform_number;
    waiver_recall = p.waiver_recall;
    draft_protected = p.draft_protected;
    contract_last_year_team_option = p.contract.last_year_team_option;
    contract_last_year_player_option = p.contract.last_year_player_option;
    contract_years = p.contract.years;
    force_start_position = p.force_start_position;
    arbitration_offered = p.club().arbitration_offered;
    arbitration_offer = p.club().arbitration_offer;
    team_changed = p.team_changed;
    bonus_offer_rounds = p.club().bonus_offer_rounds;
    // Both offers are sent, though apply_to takes over just the first.
    for (int32_t i = 0; i < 2; ++i) {
        const PLAYER_BONUS_OFFER& from = p.club().bonus_offers[i];
        TEAM_FILE_BONUS_OFFER& to = bonus_offers[i];
        to.signing_bonus = from.signing_bonus;
        to.offer_date = from.offer_date;
        to.include_major_contract = from.include_major_contract;
        to.offer_answered = from.offer_answered;
        to.offer_result = from.offer_result;
        to.annual_salary = from.annual_salary;
        to.contract_years = from.contract_years;
        to.offer_pending = from.offer_pending;
    }
}

// A team id of 0 or less matches nobody; without that test, a sender id of 0 would match any
// player whose team or organisation id is 0. The organisation counts too: a player on team 12 of
// organisation 3 belongs to both 3 and 12.
bool TEAM_FILE_STATUS::is_player_of_team(const PLAYER& player, int32_t team) {
    return team > 0 && (player.team_id == team || player.organization_id == team);
}

// Most fields are judged alone, so a bad value keeps the player's own while the others still go
// in. Two groups are taken whole or not at all: position with role, and the signing offer. Nothing
// tells the caller which values were refused. The caller checks beforehand that the player is the
// sender's.
void TEAM_FILE_STATUS::apply_to(PLAYER& p) const {
    const bool pitcher_role = role >= PITCHER_ROLE_STARTER && role <= PITCHER_ROLE_CLOSER;
    // Position and role must fit each other. A pitcher needs a role from starter to closer; a
    // position from 2 to designated hitter may have role 0 or one of those pitching roles.
    // Position 2 with role 0 is taken, while position 0 leaves both fields as they were.
    if (position == POSITION_PITCHER
            ? pitcher_role
            : (position >= 2 && position <= POSITION_DESIGNATED_HITTER && (role == 0 || pitcher_role))) {
        p.position = position;
        p.role = role;
    }
    // The zero is written as uint8_t so that it has the same type as the value and the upper
    // bound.
    set_if_within(p.roster_uniform_number, roster_uniform_number, uint8_t{0}, UNIFORM_NUMBER_HIGH);
    set_if_within(p.uniform_number, uniform_number, uint8_t{0}, UNIFORM_NUMBER_HIGH);
    set_if_flag(p.is_active, is_active);
    set_if_flag(p.is_on_secondary, is_on_secondary);
    set_if_flag(p.is_on_dl, is_on_dl);
    set_if_flag(p.is_on_dl60, is_on_dl60);
    set_if_flag(p.designated_for_assignment, designated_for_assignment);
    set_if_flag(p.is_on_waivers, is_on_waivers);
    set_if_flag(p.irrevocable_waivers, irrevocable_waivers);
    set_if_flag(p.waiver_recall, waiver_recall);
    set_if_within(p.trade_status, trade_status, uint8_t{0}, TRADE_STATUS_HIGH);

    set_if_flag(p.club().strategy_override_team, strategy_override_team);
    set_if_within(p.club().strategy_stealing, strategy_stealing, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_running, strategy_running, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_hit_run, strategy_hit_run, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_bunt_for_hit, strategy_bunt_for_hit, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_sac_bunt, strategy_sac_bunt, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_hook_start, strategy_hook_start, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_hook_relief, strategy_hook_relief, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_within(p.club().strategy_pitch_count, strategy_pitch_count, 0, PITCH_COUNT_HIGH);
    set_if_flag(p.club().strategy_only_allow_single_inning_saves, strategy_only_allow_single_inning_saves);
    set_if_within(p.club().strategy_pitch_around, strategy_pitch_around, STRATEGY_LOW, STRATEGY_HIGH);
    set_if_flag(p.club().strategy_sticky_lineup, strategy_sticky_lineup);
    set_if_flag(p.club().strategy_sticky_position, strategy_sticky_position);
    set_if_flag(p.club().strategy_no_pinch_if_rested, strategy_no_pinch_if_rested);
    set_if_flag(p.club().strategy_never_pinch_hit, strategy_never_pinch_hit);
    set_if_flag(p.club().strategy_defensive_sub, strategy_defensive_sub);
    set_if_flag(p.club().strategy_never_defensive_sub_for, strategy_never_defensive_sub_for);
    set_if_within(p.force_start_position, force_start_position, uint8_t{0}, FORCE_START_HIGH);

    set_if_flag(p.draft_protected, draft_protected);
    set_if_flag(p.club().arbitration_offered, arbitration_offered);
    // A negative amount keeps the current offer; 0 is accepted.
    if (arbitration_offer >= 0) p.club().arbitration_offer = arbitration_offer;

    // The club's current signing offer; its answer is the receiving world's.
    const TEAM_FILE_BONUS_OFFER& offer = bonus_offers[0];
    // Amounts, years and date make up one offer, so a single bad part drops it entirely rather
    // than mixing it with the old one. The year count is unsigned and needs no lower bound. The
    // second offer and the number of rounds are not touched.
    if (offer.signing_bonus >= 0 && offer.annual_salary >= 0 && is_flag(offer.include_major_contract) &&
        offer.contract_years <= CONTRACT_YEARS_HIGH && is_flag(offer.offer_pending) &&
        is_valid_date(offer.offer_date)) {
        PLAYER_BONUS_OFFER& to = p.club().bonus_offers[0];
        to.signing_bonus = offer.signing_bonus;
        to.offer_date = offer.offer_date;
        to.include_major_contract = offer.include_major_contract;
        to.annual_salary = offer.annual_salary;
        to.contract_years = offer.contract_years;
        to.offer_pending = offer.offer_pending;
    }
}

// The state is copied into a temporary block first, so writing leaves the player as he is. The
// result is false when the device reports a failure.
bool PLAYER::write_team_file_status(DATA_DEVICE& file) {
    TEAM_FILE_STATUS block;
    block.take_from(*this);
    DATA_IO io(file, DATA_IO::WRITING, TEAM_FILE_STATUS_VERSION);
    return block.serialize(io);
}

// False means either a failed read or a player who is not the sender's; in both cases he is
// unchanged. The block is read before the club is checked, so a refused player's bytes are still
// consumed and the file stands at what follows his block.
bool PLAYER::read_team_file_status(DATA_DEVICE& file, int32_t sending_team_id) {
    TEAM_FILE_STATUS block;
    DATA_IO io(file, DATA_IO::READING, TEAM_FILE_STATUS_VERSION);
    if (!block.serialize(io)) return false;
    // A club's file speaks only for the club's own players.
    if (!TEAM_FILE_STATUS::is_player_of_team(*this, sending_team_id)) return false;
    // This comes last because apply_to writes straight into the player and has no way back.
    block.apply_to(*this);
    return true;
}
