// The player files of the previous version made players of the database being set up.
#include "creation/previous_format_players.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "database/database.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/expected_stats.h"
#include "model/player/fielding_grades.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/calendar_date.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

constexpr int32_t BATTING_SLOTS_AT = 4264;
constexpr int32_t BATTING_SLOT_SIZE = 64;
constexpr int32_t PITCHING_SLOTS_AT = 5848;
constexpr int32_t PITCHING_SLOT_SIZE = 48;
constexpr int32_t HISTORY_SLOTS = 25;
constexpr int32_t AWARD_PITCHER = 4;
constexpr int32_t AWARD_HITTER = 5;
constexpr int32_t AWARD_ROOKIE = 6;

int32_t round_half_away(double value) { return static_cast<int32_t>(std::round(value)); }

uint8_t low_byte(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// A history slot's team text: blanks trimmed at both ends, then cut at its first blank or comma.
std::string history_team_abbreviation(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    std::string trimmed = text.substr(begin, end - begin);
    const size_t cut = trimmed.find_first_of(" ,");
    return cut == std::string::npos ? trimmed : trimmed.substr(0, cut);
}

PERSON_NAME* found_or_added(DATABASE& database, const std::string& text, int32_t kind) {
    if (PERSON_NAME* entry = database.find_name(text.c_str())) return entry;
    switch (kind) {
        case 0:
            return database.add_last_name(text.c_str());
        case 1:
            return database.add_first_name(text.c_str());
        default:
            return database.add_nick_name(text.c_str());
    }
}

void set_birth_city(DATABASE& database, PLAYER& player) {
    NATION* nation = database.find_nation(player.nation_id);
    if (nation == nullptr) return;
    const int64_t population = nation->population;
    int64_t q = 0;
    if (population > 0) {
        q = static_cast<int64_t>(zirk_rand() / 32767.0 * static_cast<double>(population)) + 1;
        q = std::min(q, population);
    }
    int64_t sum = 0;
    for (int32_t i = 0; i < nation->cities.get_count(); ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        if (city == nullptr) continue;
        if (sum <= q && q <= sum + city->population) {
            player.city_of_birth_id = city->city_id;
            return;
        }
        sum += city->population;
    }
}

void set_birth_date(PLAYER& player, const LEGACY_BYTES& record, int32_t reference_year) {
    int32_t year = record.i16(1962);
    int32_t day = record.i16(1964);
    int32_t month = record.i16(1966);
    if (day < 1 || day > 31) day = 1;
    if (month < 1 || month > 12) month = 1;
    if (year < 0) year = 0;
    if (day > get_days_in_month(year, month)) day = 0;
    player.date_of_birth.day = static_cast<int8_t>(day);
    player.date_of_birth.month = static_cast<int8_t>(month);
    player.date_of_birth.year = static_cast<int16_t>(year);
    int32_t age = 0;
    if (day != 0 && year != 0 && reference_year != 0) {
        age = reference_year - year - ((day == 1 && month == 1) ? 0 : 1);
        age = std::max(0, age);
    }
    player.age = static_cast<int16_t>(age);
}

int32_t ethnicity_of(const std::string& nation, int32_t reference_year) {
    for (const char* name : {"Japan", "Taiwan", "South Korea"}) {
        if (nation == name) return 2;
    }
    for (const char* name : {"Colombia", "Costa Rica", "Honduras", "Cuba", "Mexico", "Venezuela", "Puerto Rico",
                             "Dominican Republic"}) {
        if (nation == name) return 5;
    }
    const bool drawn = random_1_to_n(10) <= 6;
    return drawn || reference_year < 1947 ? 4 : 1;
}

void set_contract(PLAYER_CONTRACT& contract, const LEGACY_BYTES& record, size_t at) {
    contract.is_major = record.u8(at);
    const int32_t years = record.i32(at + 3);
    const int32_t salary = record.i32(at + 7);
    contract.years = low_byte(years);
    for (int32_t i = 0; i < std::min(years, CONTRACT_MAX_YEARS); ++i) contract.salary[i] = salary;
}

void add_award(PLAYER& player, int32_t league_id, const TEAM* team, int32_t kind, int32_t year) {
    auto* award = new PLAYER_AWARD;
    award->league_id = league_id;
    award->team_id = 0;
    award->sub_league_id = team != nullptr ? low_byte(team->sub_league_id) : 0;
    award->award_id = low_byte(kind);
    award->year = static_cast<int16_t>(year);
    award->season = static_cast<int16_t>(year);
    award->position = 0;
    award->day = 1;
    award->month = 12;
    player.lists_part().awards.add(award);
}

TEAM* history_team(const std::vector<TEAM*>& teams, const LEGACY_BYTES& slot, size_t at, size_t width) {
    return find_team_by_abbreviation(teams, history_team_abbreviation(slot.text(at, width)).c_str());
}

void add_batting_history(PLAYER& player, const LEGACY_BYTES& record, int32_t league_id,
                         const std::vector<TEAM*>& teams) {
    for (int32_t i = 0; i < HISTORY_SLOTS; ++i) {
        const LEGACY_BYTES slot = record.record(BATTING_SLOTS_AT + BATTING_SLOT_SIZE * static_cast<size_t>(i),
                                                BATTING_SLOT_SIZE);
        const int32_t year = slot.u16(8);
        if (year == 0) continue;
        const TEAM* team = history_team(teams, slot, 22, 13);
        auto* line = new BASIC_BATTING_STATS;
        line->ab = static_cast<int16_t>(slot.u16(0));
        line->h = static_cast<int16_t>(slot.u16(2));
        line->k = static_cast<int16_t>(slot.u16(4));
        line->year = static_cast<int16_t>(year);
        line->g = slot.u8(12);
        line->d = slot.u8(13);
        line->t = slot.u8(14);
        line->hr = slot.u8(15);
        line->r = slot.u8(16);
        line->rbi = slot.u8(17);
        line->sb = slot.u8(18);
        line->cs = slot.u8(19);
        line->bb = slot.u8(20);
        line->hp = slot.u8(35);
        line->sf = slot.u8(36);
        const int32_t pa = slot.u16(6);
        line->pa = static_cast<int16_t>(pa != 0 ? pa : slot.u16(0) + slot.u8(20) + slot.u8(35) + slot.u8(36));
        line->team_id = team != nullptr ? team->team_id : 0;
        line->league_id = league_id;
        line->level_id = 1;
        line->split_id = 1;
        player.lists_part().season_batting_lines.add(line);
        if (slot.u8(37) != 0) add_award(player, league_id, team, AWARD_HITTER, year);
        if (slot.u8(38) != 0) add_award(player, league_id, team, AWARD_ROOKIE, year);
    }
}

void add_pitching_history(PLAYER& player, const LEGACY_BYTES& record, int32_t league_id,
                          const std::vector<TEAM*>& teams) {
    for (int32_t i = 0; i < HISTORY_SLOTS; ++i) {
        const LEGACY_BYTES slot = record.record(
            PITCHING_SLOTS_AT + PITCHING_SLOT_SIZE * static_cast<size_t>(i), PITCHING_SLOT_SIZE);
        const int32_t year = slot.u16(6);
        if (year == 0) continue;
        const TEAM* team = history_team(teams, slot, 21, 14);
        auto* line = new BASIC_PITCHING_STATS;
        line->ip = static_cast<int16_t>(slot.u16(0));
        line->ha = static_cast<int16_t>(slot.u16(2));
        line->k = static_cast<int16_t>(slot.u16(4));
        line->year = static_cast<int16_t>(year);
        line->ipf = slot.u8(8);
        line->r = slot.u8(9);
        line->er = slot.u8(10);
        line->bb = slot.u8(11);
        line->w = slot.u8(12);
        line->l = slot.u8(13);
        line->s = slot.u8(14);
        line->cg = slot.u8(15);
        line->sho = slot.u8(16);
        line->g = slot.u8(17);
        line->gs = slot.u8(18);
        line->hra = slot.u8(35);
        line->team_id = team != nullptr ? team->team_id : 0;
        line->league_id = league_id;
        line->level_id = 1;
        line->split_id = 1;
        player.lists_part().season_pitching_lines.add(line);
        if (slot.u8(19) != 0) add_award(player, league_id, team, AWARD_PITCHER, year);
    }
}

// The year of the last non-empty slot of a history, 0 when all are empty.
int32_t last_history_year(const LEGACY_BYTES& record, bool pitching) {
    int32_t last = 0;
    for (int32_t i = 0; i < HISTORY_SLOTS; ++i) {
        const int32_t year = pitching ? record.u16(PITCHING_SLOTS_AT + PITCHING_SLOT_SIZE * i + 6)
                                      : record.u16(BATTING_SLOTS_AT + BATTING_SLOT_SIZE * i + 8);
        if (year != 0) last = year;
    }
    return last;
}

int32_t personal_number() {
    const int32_t value = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 10000000.0);
    return std::min(10000000, value);
}

// The pitching figure of a group of three bytes.
int32_t pitching_figure(const uint8_t* g) {
    return round_half_away(1.8 * round_half_away(0.9 * g[0] + 0.05 * g[1] + 0.05 * g[2]) + 10);
}

void set_fielding(PLAYER& player, const LEGACY_BYTES& record) {
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    int32_t grade[10] = {};
    for (int32_t position = 1; position <= 9; ++position) grade[position] = record.u8(15547 + position);
    const auto steps = [](int32_t b) { return static_cast<double>(b / 12 + 1); };
    const auto graded = [](double t, double factor, int32_t base) {
        return static_cast<uint8_t>(round_half_away(factor * t) + base);
    };

    int32_t infield = 0;
    for (const int32_t position : {6, 4, 5, 3, 1}) {
        if (grade[position] != 0) {
            infield = position;
            break;
        }
    }
    if (infield == 6) {
        const double t = steps(grade[6]);
        f.infield_range = graded(t, 10, 70);
        f.infield_error = graded(t, 12, 70);
        f.infield_arm = graded(t, 11, 70);
        f.turn_doubleplay = graded(t, 11, 70);
    } else if (infield != 0) {
        set_fielding_ratings_for_position(steps(grade[infield]), infield, player);
    } else {
        f.infield_arm = low_byte(random_1_to_n(10));
        f.infield_error = low_byte(random_1_to_n(10));
        f.infield_range = low_byte(random_1_to_n(10));
        f.turn_doubleplay = low_byte(random_1_to_n(10));
    }

    if (grade[2] != 0) {
        set_fielding_ratings_for_position(steps(grade[2]), 2, player);
    } else {
        f.catcher_ability = low_byte(random_1_to_n(10));
        f.catcher_arm = low_byte(random_1_to_n(10));
    }

    if (grade[8] != 0) {
        const double t = steps(grade[8]);
        f.outfield_range = graded(t, 9, 90);
        f.outfield_error = graded(t, 12, 40);
    } else if (grade[7] != 0 || grade[9] != 0) {
        const double t = steps(grade[7] != 0 ? grade[7] : grade[9]);
        f.outfield_range = graded(t, 7, 40);
        f.outfield_error = graded(t, 13, 40);
    } else {
        f.outfield_error = low_byte(random_1_to_n(10));
        f.outfield_range = low_byte(random_1_to_n(10));
    }

    f.outfield_arm = low_byte(2 * record.u8(15557));
    if ((grade[7] != 0 || grade[8] != 0 || grade[9] != 0) && f.outfield_arm < 50) f.outfield_arm = 50;
    f.catcher_arm = low_byte(2 * record.u8(15558));

    if (player.position >= 1 && player.position <= 9) player.ratings.fielding_experience[player.position] = 200;
    for (int32_t position = 2; position <= 9; ++position) {
        if (grade[position] != 0) player.ratings.fielding_experience[position] = 200;
    }
}

void set_ratings(PLAYER& player, const LEGACY_BYTES& record) {
    RATING_SET& true_set = player.ratings.true_ratings;
    player.personal_number_c = personal_number();
    player.personal_number_d = personal_number();
    player.personal_number_a = personal_number();
    player.personal_number_b = personal_number();
    player.personal_number_e = personal_number();

    const int32_t c = player.personal_number_c % 2;
    true_set.running_ratings.speed = low_byte(std::min(250, round_half_away(c + 2.2 * record.u8(15564))));
    true_set.running_ratings.stealing = low_byte(std::min(250, round_half_away(c + 2.2 * record.u8(15563))));
    true_set.running_ratings.baserunning = low_byte(c + 2 * record.u8(15565));

    uint8_t group[5];
    const std::pair<size_t, BATTING_RATINGS*> batting[] = {{15462, &true_set.batting_ratings_overall},
                                                            {15467, &true_set.batting_ratings_vsr},
                                                            {15472, &true_set.batting_ratings_vsl},
                                                            {15477, &true_set.batting_ratings_talent}};
    for (const auto& [at, block] : batting) {
        for (size_t i = 0; i < 5; ++i) group[i] = record.u8(at + i);
        convert_legacy_batting_group(group, player, record, at != 15477, *block);
    }

    const int32_t hitter_type = record.u8(11748);
    true_set.batting_ratings_misc.hitter_type = low_byte(hitter_type == 1 ? 2 : hitter_type == 2 ? 1 : hitter_type);
    true_set.batting_ratings_misc.bunt = low_byte(40 * record.u8(2034));
    true_set.batting_ratings_misc.bunt_for_hit = low_byte(40 * record.u8(2033));

    PITCHING_RATINGS_MISC& misc = true_set.pitching_ratings_misc;
    misc.velocity = low_byte(random_1_to_n(2) + 2 * record.u8(11740) - 1);
    int32_t stamina = random_1_to_n(2) + 2 * record.u8(15485) - 1;
    if (player.role > 11) stamina = std::min(stamina, 50);
    misc.stamina = low_byte(stamina);
    misc.hold = low_byte(40 * record.u8(2087));
    misc.ground_fly = record.u8(2086);

    PITCH_RATINGS& pitches = true_set.pitching_ratings_pitches;
    uint8_t* const flagged[] = {&pitches.fastball, &pitches.sinker,    &pitches.slider,    &pitches.changeup,
                                &pitches.knuckleball, &pitches.splitter, &pitches.curveball, &pitches.screwball};
    for (size_t i = 0; i < 8; ++i) {
        if (record.u8(11732 + i) != 0) *flagged[i] = 1;
    }
    uint8_t overall[3], vs_right[3], vs_left[3], potential[3];
    for (size_t i = 0; i < 3; ++i) {
        overall[i] = record.u8(15482 + i);
        vs_right[i] = record.u8(15486 + i);
        vs_left[i] = record.u8(15490 + i);
        potential[i] = record.u8(15494 + i);
    }
    choose_pitch_repertoire(player.ratings, player.get_rating_profile(), pitches, false, 0, false,
                            pitching_figure(overall));
    choose_pitch_repertoire(player.ratings, player.get_rating_profile(), true_set.pitching_ratings_pitches_talent,
                            false, 0, false, pitching_figure(potential));

    convert_legacy_pitching_group(record, player, vs_right, true_set.pitching_ratings_vsr, pitches);
    convert_legacy_pitching_group(record, player, vs_left, true_set.pitching_ratings_vsl, pitches);
    convert_legacy_pitching_group(record, player, overall, true_set.pitching_ratings_overall, pitches);
    convert_legacy_pitching_group(record, player, potential, true_set.pitching_ratings_talent,
                                  true_set.pitching_ratings_pitches_talent);

    player.ratings.initial_talent.batting = true_set.batting_ratings_talent;
    player.ratings.initial_talent.pitching = true_set.pitching_ratings_talent;
    player.ratings.initial_talent.pitches = true_set.pitching_ratings_pitches_talent;

    set_fielding(player, record);
}

}  // namespace

TEAM* find_team_by_abbreviation(const std::vector<TEAM*>& teams, const char* text) {
    if (text == nullptr) return nullptr;
    for (TEAM* team : teams) {
        if (team != nullptr && std::strcmp(team->abbr.c_str(), text) == 0) return team;
    }
    return nullptr;
}

void convert_legacy_batting_group(const uint8_t* g, PLAYER& player, const LEGACY_BYTES& record, bool walk_boost,
                                  BATTING_RATINGS& target) {
    batting_line line;
    const double a = g[0] < 50 ? g[0] / 0.54 + 55 : g[0] + 98.0;
    line.avg = a / 550;
    line.hits = a;
    const double e = g[2] / 1.9;
    const double d = player.ratings.true_ratings.running_ratings.speed * 0.25 / 200;
    line.doubles = round_half_away(e * (1 - d));
    line.triples = round_half_away(e * d);
    line.home_runs = g[1] <= 50 ? g[1] / 3.125 : (g[1] - 50) / 1.8 + 16;
    line.walks = (0.9 * g[3] + 10) * (walk_boost ? 1.05 : 1.0);
    line.strikeouts = 10 + 2 * std::max(1, 100 - g[4]);
    line.hit_by_pitch = record.u8(2239);
    line.plate_appearances = 550;
    compute_batting_ratings_from_stats(line, target);
}

void convert_legacy_pitching_group(const LEGACY_BYTES& record, PLAYER& player, const uint8_t* g,
                                   PITCHING_RATINGS& target, PITCH_RATINGS& pitches) {
    pitching_line line;
    const int32_t c = round_half_away(0.9 * g[0] + 0.05 * g[1] + 0.05 * g[2]);
    line.strikeouts = round_half_away(round_half_away(1.8 * c + 10) * 0.95);
    line.walks = std::max(1, 100 - g[1]) / 1.1 + 10;
    line.home_runs = std::max(8.0, 100 - (0.1 * g[1] + 0.9 * g[2])) / 2.5;
    line.hit_batsmen = record.u8(3205);
    line.balks = record.u8(3203);
    line.wild_pitches = record.u8(3204);
    PITCHING_RATINGS_MISC& misc = player.ratings.true_ratings.pitching_ratings_misc;
    misc.ground_fly = low_byte(compute_groundball_tendency(player.get_rating_profile(), line.home_runs, 18));
    misc.velocity = low_byte(compute_velocity_rating(player.get_rating_profile(), line.strikeouts));
    compute_pitching_ratings_from_stats(line, pitches, player.ratings, player.get_rating_profile(), target);
}

PLAYER* convert_legacy_player(DATABASE& database, int32_t league_id, const std::vector<TEAM*>& teams,
                              int32_t reference_year, const LEGACY_BYTES& record) {
    auto* player = new PLAYER;
    player->legacy_player_number = record.i16(1958);
    const bool has_zero = player->language_ids[0] == 0 || player->language_ids[1] == 0;
    for (int32_t& slot : player->language_ids) {
        if (has_zero) break;
        if (slot < 0) {
            slot = 0;
            break;
        }
    }

    const std::string nation = record.text(11792, 20);
    int32_t nation_id = database.get_nation_id(nation.c_str());
    if (nation_id == 0) nation_id = database.get_nation_id("The United States");
    player->nation_id = nation_id != 0 ? nation_id : 1;
    set_birth_city(database, *player);

    // The player holds each name's entry and its id, as a loaded player does.
    if (PERSON_NAME* last = found_or_added(database, record.text(1904, 15), 0)) {
        player->last_name = last;
        player->last_name_id = last->id;
    }
    if (PERSON_NAME* first = found_or_added(database, record.text(1919, 18), 1)) {
        player->first_name = first;
        player->first_name_id = first->id;
    }
    const std::string nick = record.text(1937, 15);
    if (!nick.empty()) {
        if (PERSON_NAME* entry = found_or_added(database, nick, 2)) {
            player->nick_name = entry;
            player->nick_name_id = entry->id;
        }
    }

    player->experience = record.i16(1978);
    player->pro_service_days = static_cast<int16_t>(172 * player->experience);
    player->bats = record.u8(1952) == 'R' ? 1 : record.u8(1952) == 'L' ? 2 : 3;
    player->throws = record.u8(1953) == 'R' ? 1 : 2;
    set_birth_date(*player, record, reference_year);

    player->position = record.u8(1956);
    if (player->position == 1) player->role = low_byte(record.u8(2091) + 10);
    player->uniform_number = record.u8(1960);
    player->injury_left = record.i16(1970);
    player->injury_is_injured = player->injury_left > 0 ? 1 : 0;
    player->injury_dl_left = record.u8(1974);
    player->is_on_dl = player->injury_dl_left != 0 ? 1 : 0;
    player->dtd_injury_effect = record.i16(1976);
    player->free_agent = record.u8(1983);
    player->injury_dtd_injury = record.u8(1984);
    player->retired = record.u8(11699);
    player->hall_of_fame = record.u8(11701);
    player->is_on_dl60 = record.u8(15708);
    if (player->hall_of_fame != 0)
        player->inducted = static_cast<int16_t>(last_history_year(record, record.u8(1982) != 0) + 1);

    player->draft_league_id = league_id;
    player->draft_eligible = player->experience == 0 && record.u8(11821) == 0 ? 1 : 0;
    player->designated_for_assignment = record.u8(11822);
    player->days_on_dfa_left = record.u8(11835);
    player->mlb_service_days_this_year = record.u8(11836);
    player->college = record.u8(15685);
    player->pro_service_years = record.u8(15700);
    player->mlb_service_years = record.u8(15702);
    player->secondary_service_years = record.u8(15704);
    player->is_on_waivers = record.u8(15709);
    player->is_on_secondary = record.u8(15711);
    // The claiming club is named by its number in the old league: the club that carries that number now.
    player->claimed_team_id = 0;
    for (const TEAM* team : teams) {
        if (record.u8(15712) == 0 || team == nullptr || team->legacy_team_number != record.u8(15712)) continue;
        player->claimed_team_id = team->team_id;
        break;
    }
    player->secondary_service_days = record.i16(15716);
    player->mlb_service_days = record.i16(15718);
    player->days_on_waivers_left = record.u8(15720);
    player->must_be_active = record.u8(15724);
    player->options_used = record.i16(15744);
    player->option_used_this_year = record.u8(15746);
    player->secondary_service_days_this_year = record.i16(15760);
    player->irrevocable_waivers = record.u8(15767);
    player->years_protected_from_rule_5 = 4;

    player->height = static_cast<int16_t>(round_half_away(record.u8(11812) * 30.48 + record.u8(11813) * 2.54));
    player->weight = record.i16(11816);
    player->facial_type = ethnicity_of(nation, reference_year);

    const LEAGUE* league = database.get_league(league_id);
    set_contract(player->contract, record, 11649);
    player->contract.season_year = league != nullptr ? league->season_year : 0;
    set_contract(player->club().contract_extension, record, 11665);

    add_batting_history(*player, record, league_id, teams);
    add_pitching_history(*player, record, league_id, teams);
    set_ratings(*player, record);

    player->store_split_ratios(false);
    player->apply_split_ratios();
    generate_person_personality(*player);
    generate_player_injury_proneness(*player, false);
    // The history's slots need not run by year; the lines go in the order a load gives them.
    if (PLAYER_STATS_LISTS* lists = player->find_lists_part()) sort_season_lines_by_year(*lists);
    database.add_player(player);
    return player;
}

bool import_legacy_players(DATABASE& database, std::vector<uint8_t> players, std::vector<uint8_t> retired,
                           bool has_retired, int32_t league_id, std::vector<PLAYER*>* created) {
    LEGACY_RECORDS current;
    if (!read_legacy_player_records(std::move(players), false, current)) return false;
    LEGACY_RECORDS former;
    if (has_retired) read_legacy_player_records(std::move(retired), true, former);

    const LEAGUE* league = database.get_league(league_id);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && league != nullptr && team->league_id == league_id) teams.push_back(team);
    }
    const int32_t reference_year = database.world != nullptr ? std::max(0, database.world->world_start_year) : 0;

    std::vector<uint8_t> copy(LEGACY_PLAYER_RECORD_SIZE);
    const auto convert = [&](const LEGACY_BYTES& stored, bool is_retired, int32_t number) {
        std::memcpy(copy.data(), stored.data(), LEGACY_PLAYER_RECORD_SIZE);
        if (is_retired) {
            copy[11699] = 1;
            copy[11700] = 0;
        }
        copy[1958] = static_cast<uint8_t>(number & 0xFF);
        copy[1959] = static_cast<uint8_t>((number >> 8) & 0xFF);
        const LEGACY_BYTES record(copy.data(), copy.size());
        if (record.u8(11700) != 0) return;
        PLAYER* player = convert_legacy_player(database, league_id, teams, reference_year, record);
        if (created != nullptr) created->push_back(player);
    };
    for (int32_t i = 0; i < former.count; ++i) convert(former.record(i), true, 0);
    for (int32_t i = 0; i < current.count; ++i) convert(current.record(i), false, i + 1);
    return true;
}

bool import_legacy_players(DATABASE& database, const FOLDER& folder, int32_t league_id,
                           std::vector<PLAYER*>* created) {
    std::vector<uint8_t> players;
    if (!load_legacy_file(folder, "players.dat", players)) return false;
    std::vector<uint8_t> retired;
    const bool has_retired = load_legacy_file(folder, "retired.dat", retired);
    return import_legacy_players(database, std::move(players), std::move(retired), has_retired, league_id,
                                 created);
}
