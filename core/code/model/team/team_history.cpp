// TEAM_HISTORY: construction, the final roster list and the stored form of one season record of a team, and the team's queries over its records.
#include "model/team/team_history.h"

#include <climits>
#include <cstddef>
#include <new>

#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/person/packed_bytes.h"
#include "zirk/data_io.h"

namespace {

// Index of the division of the sub-league that holds the team; 0 when none.
int32_t find_division_index(const LEAGUE* league, int32_t sub_league_index, int32_t team_id) {
    if (league == nullptr || sub_league_index < 0 || sub_league_index >= league->sub_leagues.get_count()) {
        return 0;
    }
    const SUB_LEAGUE* sub_league = league->sub_leagues.get_as<SUB_LEAGUE>(sub_league_index);
    if (sub_league == nullptr) return 0;
    for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (division == nullptr) continue;
        for (int32_t t = 0; t < division->get_team_count(); ++t) {
            if (division->get_team_id(t) == team_id) return d;
        }
    }
    return 0;
}

}  // namespace

TEAM_HISTORY::TEAM_HISTORY(int32_t wanted_team_id) : team_id(wanted_team_id) {
    if (wanted_team_id == 0) return;
    const TEAM* team = lookups().team(wanted_team_id);
    if (team == nullptr) return;
    league_id = team->league_id;
    sub_league_id = team->sub_league_id;
    division_id = find_division_index(lookups().league(team->league_id), team->sub_league_id, wanted_team_id);
}

TEAM_HISTORY::~TEAM_HISTORY() = default;

int32_t TEAM_HISTORY::get_final_roster_count() const { return static_cast<int32_t>(final_roster.size()); }

int32_t TEAM_HISTORY::get_final_roster_id(int32_t index) const {
    if (index < 0 || index >= get_final_roster_count()) return 0;
    return final_roster[static_cast<size_t>(index)];
}

bool TEAM_HISTORY::add_final_roster_id(int32_t player_id) {
    try {
        final_roster.push_back(player_id);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TEAM_HISTORY::clear_final_roster() { final_roster.clear(); }

void TEAM_HISTORY::set_finances(const FINANCIAL_BLOCK& f) {
    gate_revenue = f.gate_revenue;
    media_revenue = f.media_revenue;
    merchandising_revenue = f.merchandising_revenue;
    other_revenue = f.other_revenue;
    revenue_sharing = f.revenue_sharing;
    playoff_revenue = f.playoff_revenue;
    cash = f.cash;
    player_expenses = f.player_expenses;
    staff_expenses = f.staff_expenses;
    stadium_expenses = f.stadium_expenses;
    attendance = f.attendance;
    fan_interest = f.fan_interest;
    fan_loyalty = f.fan_loyalty;
    fan_modifier = f.fan_modifier;
    ticket_price = f.ticket_price;
    media_contract = f.media_contract;
    media_contract_expires = f.media_contract_expires;
    budget = f.budget;
    previous_balance = f.previous_balance;
    market = f.market;
    owner_expectation = f.owner_expectation;
    scouting_budget = f.scouting_budget;
    scouting_amateur = f.scouting_amateur;
    scouting_major = f.scouting_major;
    scouting_minor = f.scouting_minor;
    scouting_international = f.scouting_international;
}

void TEAM_HISTORY::get_finances(FINANCIAL_BLOCK& f) const {
    f.gate_revenue = gate_revenue;
    f.media_revenue = media_revenue;
    f.merchandising_revenue = merchandising_revenue;
    f.other_revenue = other_revenue;
    f.revenue_sharing = revenue_sharing;
    f.playoff_revenue = playoff_revenue;
    f.cash = cash;
    f.player_expenses = player_expenses;
    f.staff_expenses = staff_expenses;
    f.stadium_expenses = stadium_expenses;
    f.attendance = attendance;
    f.fan_interest = fan_interest;
    f.fan_loyalty = fan_loyalty;
    f.fan_modifier = fan_modifier;
    f.ticket_price = ticket_price;
    f.media_contract = media_contract;
    f.media_contract_expires = media_contract_expires;
    f.budget = budget;
    f.previous_balance = previous_balance;
    f.market = market;
    f.owner_expectation = owner_expectation;
    f.scouting_budget = scouting_budget;
    f.scouting_amateur = scouting_amateur;
    f.scouting_major = scouting_major;
    f.scouting_minor = scouting_minor;
    f.scouting_international = scouting_international;
}

bool TEAM_HISTORY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool TEAM_HISTORY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

bool TEAM_HISTORY::serialize(DATA_IO& io) {
    if (io.reading()) {
        // Kept only while the world is loaded.
        other_revenue = 0;
        stadium_expenses = 0;
        ticket_price = 0.0;
        previous_balance = 0;
        owner_expectation = 0;
        scouting_budget = 0;
        scouting_amateur = 0;
        scouting_major = 0;
        scouting_minor = 0;
        scouting_international = 0;
    }
    io(team_id);
    io(fired);
    io(year);
    io(batting);
    io(pitching);
    io(fielding);
    io(g);
    io(w);
    io(l);
    io(pos);
    io(pct);
    io(gb);
    io(streak);
    io(magic_number);
    io(gate_revenue);
    io(playoff_revenue);
    io(media_revenue);
    io(merchandising_revenue);
    io(season_score);
    io(human_manager);
    io(manager_of_the_year);
    io(revenue_sharing);
    io(cash);
    io(player_expenses);
    io(staff_expenses);

    // The final roster: a count, then the player ids.
    io_id_list(io, final_roster);

    io(fan_interest);
    io(fan_loyalty);
    io(fan_modifier);
    io(media_contract);
    io(media_contract_expires);
    io(market);
    io(budget);
    io(attendance);
    io(best_hitter_id);
    io(best_pitcher_id);
    io(best_rookie_id);
    io(manager_id);
    io(made_playoffs);
    io(won_playoffs);
    io(position_in_division);
    for (TEAM_HISTORY_SERIES& series : playoff_series) {
        io(series.opponent_id);
        io(series.round);
        io(series.wins);
        io(series.losses);
    }
    io(league_id);
    io(sub_league_id);
    io(division_id);
    io(name);
    io(nickname);
    io(abbr);
    return io.ok();
}

// --- Season records put away -------------------------------------------------------------

namespace {

// What a season record's stored form leaves out and the world keeps while it is loaded.
void io_season_extras(DATA_IO& io, TEAM_HISTORY& season) {
    for (int32_t* value : {&season.other_revenue, &season.stadium_expenses, &season.previous_balance,
                           &season.scouting_budget, &season.scouting_amateur, &season.scouting_major,
                           &season.scouting_minor, &season.scouting_international, &season.batting.pa,
                           &season.batting.tb, &season.batting.s, &season.batting.ebh}) {
        io(*value);
    }
    io(season.owner_expectation);
    io(season.ticket_price);
    io(season.batting.ops_plus);
    io(season.pitching.era_plus);
}

// The put-away form: the length of what follows up to the extras, the records' count, each record's stored
// form, then each record's extras (so that a save copies the stored forms as they are).
bool io_season_records(DATA_IO& io, PTRARRAY& seasons, BYTES_DEVICE& device) {
    int32_t stored_length = 0;
    const int32_t start = device.tell();
    io(stored_length);
    int32_t count = seasons.get_count();
    if (!io.count(count, TEAM_HISTORY_MIN_STORED_SIZE)) return false;
    const int32_t first = io.reading() ? seasons.get_count() : 0;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        TEAM_HISTORY* season = io.reading() ? new TEAM_HISTORY(0) : seasons.get_as<TEAM_HISTORY>(i);
        if (io.reading() && !seasons.add(season)) {
            delete season;
            return false;
        }
        if (season == nullptr || !season->serialize(io)) return false;
    }
    if (io.writing()) {
        // The length, now known, goes before the records.
        stored_length = device.tell() - start - 4;
        const int32_t end = device.tell();
        device.seek(start, false);
        io(stored_length);
        device.seek(end, false);
    }
    for (int32_t i = 0; i < count && io.ok(); ++i) io_season_extras(io, *seasons.get_as<TEAM_HISTORY>(first + i));
    return io.ok();
}

}  // namespace

namespace {

// The stored form of the records, as io_season_records writes it; false for a null entry.
bool stored_season_records(const PTRARRAY& seasons, std::vector<uint8_t>& stored) {
    for (int32_t i = 0; i < seasons.get_count(); ++i)
        if (seasons.get(i) == nullptr) return false;
    BYTES_DEVICE device(stored);
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return io_season_records(io, const_cast<PTRARRAY&>(seasons), device);
}

// The packed bytes are one or more parts, each its packed length (four bytes, low first) and then the packed
// bytes of a stored form: records put away later join as a part of their own, and the parts before stay as
// they are. The part of the records goes after those of packed; false, packed as it was, when zlib fails.
bool append_packed_part(const PTRARRAY& seasons, std::vector<uint8_t>& packed) {
    std::vector<uint8_t> stored;
    std::vector<uint8_t> part;
    if (!stored_season_records(seasons, stored) || !pack_bytes(stored, part) || part.size() > INT32_MAX)
        return false;
    const auto size = static_cast<uint32_t>(part.size());
    packed.reserve(packed.size() + 4 + part.size());
    for (int b = 0; b < 4; ++b) packed.push_back(static_cast<uint8_t>(size >> (8 * b)));
    packed.insert(packed.end(), part.begin(), part.end());
    return true;
}

// The stored form of each part in turn, oldest first; false when a part does not unpack or take says false.
template <typename TAKE>
bool for_each_packed_part(const std::vector<uint8_t>& packed, TAKE take) {
    if (packed.empty()) return false;
    std::vector<uint8_t> part;
    std::vector<uint8_t> stored;
    size_t at = 0;
    while (at < packed.size()) {
        if (packed.size() - at < 4) return false;
        uint32_t size = 0;
        for (size_t b = 0; b < 4; ++b) size |= static_cast<uint32_t>(packed[at + b]) << (8 * b);
        at += 4;
        if (size > packed.size() - at) return false;
        part.assign(packed.begin() + static_cast<std::ptrdiff_t>(at),
                    packed.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        if (!unpack_bytes(part, stored) || !take(stored)) return false;
    }
    return true;
}

}  // namespace

bool pack_season_records(const PTRARRAY& seasons, std::vector<uint8_t>& packed) {
    packed.clear();
    return append_packed_part(seasons, packed);
}

bool append_season_records(const PTRARRAY& seasons, std::vector<uint8_t>& packed) {
    return append_packed_part(seasons, packed);
}

bool unpack_season_records(const std::vector<uint8_t>& packed, PTRARRAY& seasons) {
    // The records' texts own just their texts, as a load's do.
    const ZIRK_STRING_BULK_LOAD exact_texts;
    const int32_t before = seasons.get_count();
    const bool read = for_each_packed_part(packed, [&seasons](std::vector<uint8_t>& stored) {
        BYTES_DEVICE device(stored);
        DATA_IO io(device, DATA_IO::READING, 0);
        return io_season_records(io, seasons, device) && device.bytes_remaining() == 0;
    });
    if (read) return true;
    while (seasons.get_count() > before) {
        const int32_t last = seasons.get_count() - 1;
        delete static_cast<TEAM_HISTORY*>(seasons.set_at(last, nullptr));
        seasons.remove_at(last);
    }
    return false;
}

bool write_season_records(DATA_IO& io, const std::vector<uint8_t>& packed, const PTRARRAY& newer) {
    // Each part's records, as stored, without the length and count before them.
    std::vector<std::vector<uint8_t>> parts;
    int32_t total = newer.get_count();
    const bool read = io.writing() && for_each_packed_part(packed, [&parts, &total](std::vector<uint8_t>& stored) {
        if (stored.size() < 8) return false;
        int32_t stored_length = 0;
        int32_t count = 0;
        BYTES_DEVICE device(stored);
        DATA_IO header(device, DATA_IO::READING, 0);
        header(stored_length);
        header(count);
        if (!header.ok() || stored_length < 4 || count < 0 || static_cast<size_t>(stored_length) + 4 > stored.size() ||
            count > INT32_MAX - total)
            return false;
        total += count;
        parts.emplace_back(stored.begin() + 8, stored.begin() + 4 + stored_length);
        return true;
    });
    if (!read) {
        io.fail();
        return false;
    }
    io.count(total, TEAM_HISTORY_MIN_STORED_SIZE);
    for (std::vector<uint8_t>& part : parts) io.io_bytes(part.data(), static_cast<int32_t>(part.size()));
    for (int32_t i = 0; i < newer.get_count() && io.ok(); ++i) {
        auto* season = newer.get_as<TEAM_HISTORY>(i);
        if (season == nullptr || !season->serialize(io)) io.fail();
    }
    return io.ok();
}

// --- A team's queries over its season records ----------------------------------------

namespace {

const TEAM_HISTORY* history_at(const TEAM& team, int32_t index) {
    return team.histories().get_as<TEAM_HISTORY>(index);
}

const TEAM_HISTORY* newest_history(const TEAM& team) { return team.newest_history(); }

// name + " " + nickname.
ZIRK_STRING season_name(const ZIRK_STRING& name, const ZIRK_STRING& nickname) {
    ZIRK_STRING text(name.c_str());
    text.append(" ");
    text.append(nickname.c_str());
    return text;
}

}  // namespace

void reset_season_stats(TEAM& team) {
    team.batting_stats = BATTING_STATS();
    team.pitching_stats = PITCHING_STATS();
    team.bullpen_pitching_stats = PITCHING_STATS();
    team.starting_pitching_stats = PITCHING_STATS();
    team.fielding_stats = FIELDING_STATS();
    team.g = 0;
    team.w = 0;
    team.l = 0;
    team.pos = 0;
    team.pct = 0.0;
    team.gb = 0.0;
    team.streak = 0;
    team.magic_number = 0;
}

void load_season_totals(const TEAM& team, int32_t year, TEAM_SEASON_TOTALS& totals) {
    totals = TEAM_SEASON_TOTALS();
    const auto take_record = [&totals](const auto& season) {
        totals.g = season.g;
        totals.w = season.w;
        totals.l = season.l;
        totals.pos = season.pos;
        totals.pct = season.pct;
        totals.gb = season.gb;
        totals.streak = season.streak;
        totals.magic_number = season.magic_number;
        totals.found = true;
    };
    bool recorded = false;
    const PTRARRAY& seasons = team.histories_of_year(year);
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const auto* history = seasons.get_as<TEAM_HISTORY>(i);
        if (history == nullptr || history->year != year) continue;
        recorded = true;
        PLAYER::accumulate_batting(totals.batting, history->batting);
        PLAYER::accumulate_pitching(totals.pitching, history->pitching);
        totals.fielding.add_fielding_stats(history->fielding);
        take_record(*history);
    }
    const LEAGUE* league = lookups().league(team.league_id);
    if (recorded || league == nullptr || league->season_year != year) return;
    totals.batting = team.batting_stats;
    totals.pitching = team.pitching_stats;
    totals.fielding = team.fielding_stats;
    take_record(team);
}

void sum_franchise_record(const TEAM& team, int32_t league_id, TEAM_SEASON_TOTALS& totals) {
    totals = TEAM_SEASON_TOTALS();
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t playoffs = 0;
    int32_t championships = 0;
    const TEAM_HISTORY* newest = nullptr;
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        const TEAM_HISTORY* history = history_at(team, i);
        if (history == nullptr) continue;
        newest = history;
        if (history->league_id != league_id) continue;
        wins += history->w;
        losses += history->l;
        playoffs += history->made_playoffs != 0 ? 1 : 0;
        championships += history->won_playoffs != 0 ? 1 : 0;
    }
    // The running season counts while the team plays in the league and its newest record is not of the
    // league's current season.
    const LEAGUE* league = lookups().league(league_id);
    if (team.inactive == 0 && team.league_id == league_id && league != nullptr &&
        (newest == nullptr || newest->year != league->season_year)) {
        wins += team.w;
        losses += team.l;
    }
    totals.w = static_cast<int16_t>(wins);
    totals.l = static_cast<int16_t>(losses);
    if (totals.w + totals.l > 0) totals.pct = static_cast<double>(totals.w) / (totals.w + totals.l);
    // The appearances and titles stand in the streak and magic number slots, where the history report reads
    // them.
    totals.streak = static_cast<int16_t>(playoffs);
    totals.magic_number = static_cast<int16_t>(championships);
    totals.found = true;
}

int32_t count_championships(const TEAM& team) {
    int32_t count = 0;
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        const TEAM_HISTORY* history = history_at(team, i);
        if (history != nullptr && history->won_playoffs != 0) ++count;
    }
    return count;
}

TEAM_HISTORY* find_team_history(const TEAM& team, int32_t year) {
    const PTRARRAY& seasons = team.histories_of_year(year);
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        auto* history = seasons.get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->year == year) return history;
    }
    return nullptr;
}

int32_t get_historical_sub_league(const TEAM& team, int32_t year) {
    // The seasons put away go before those in memory, and the team keeps their sub-leagues.
    int32_t put_away = 0;
    if (team.put_away_sub_league(year, put_away)) return put_away;
    const PTRARRAY& seasons = team.histories_in_memory();
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const auto* history = seasons.get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->year == year) return history->sub_league_id;
    }
    return team.sub_league_id;
}

int32_t get_first_season(const TEAM& team, int32_t wanted_league_id) {
    const TEAM_HISTORY* first = team.histories().get_count() > 0 ? history_at(team, 0) : nullptr;
    if (first != nullptr && (wanted_league_id == 0 || first->league_id == wanted_league_id)) return first->year;
    const LEAGUE* league = lookup_league(wanted_league_id != 0 ? wanted_league_id : team.league_id);
    if (league == nullptr) return 0;
    const LEAGUE_HISTORY* league_first =
        league->histories.get_count() > 0 ? league->histories.get_as<LEAGUE_HISTORY>(0) : nullptr;
    return league_first != nullptr ? league_first->year : league->season_year;
}

int32_t get_last_season(const TEAM& team, int32_t wanted_league_id, bool current_season) {
    if (!current_season) {
        const TEAM_HISTORY* newest = newest_history(team);
        if (newest != nullptr && (wanted_league_id == 0 || newest->league_id == wanted_league_id)) {
            return newest->year;
        }
    }
    const LEAGUE* league = lookup_league(wanted_league_id != 0 ? wanted_league_id : team.league_id);
    return league != nullptr ? league->season_year : 0;
}

bool has_played_in_league(const TEAM& team, int32_t wanted_league_id) {
    if (team.inactive == 0 && team.league_id == wanted_league_id) return true;
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        const TEAM_HISTORY* history = history_at(team, i);
        if (history != nullptr && history->league_id == wanted_league_id) return true;
    }
    return false;
}

void get_former_names(const TEAM& team, ZIRK_STRING& out) {
    out.assign("");
    const ZIRK_STRING current = season_name(team.name, team.nickname);
    ZIRK_STRING last(current);
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        const TEAM_HISTORY* history = history_at(team, i);
        if (history == nullptr || history->league_id != team.league_id) continue;
        const ZIRK_STRING candidate = season_name(history->name, history->nickname);
        if (candidate.equals(last) || candidate.equals(current)) continue;
        last = candidate;
        if (!out.is_empty()) out.append(", ");
        out.append(candidate.c_str());
    }
}

int16_t compare_team_histories_by_pct(const TEAM_HISTORY* a, const TEAM_HISTORY* b, int32_t flag) {
    if (a->pct == b->pct) return 0;
    return static_cast<int16_t>((a->pct < b->pct) == (flag != 0) ? -1 : 1);
}

int16_t compare_team_histories_by_gb(const TEAM_HISTORY* a, const TEAM_HISTORY* b, int32_t flag) {
    if (a->gb == b->gb) return 0;
    return static_cast<int16_t>((a->gb < b->gb) == (flag != 0) ? -1 : 1);
}
