// The roster file: writing a league's players into it and reading it back (see roster_files.h).
#include "creation/roster_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/csv_line.h"
#include "database/database.h"
#include "database/import_line_fields.h"
#include "database/import_text_lines.h"
#include "development/player_generator.h"
#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/player/expected_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/split_ratio_edits.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/file_name_texts.h"
#include "mytools/text_fields.h"
#include "mytools/ui_services.h"
#include "simulation/day/day_services.h"
#include "zirk/calendar_date.h"
#include "zirk/folder.h"

namespace {

// The league's batting average on balls in play the expected lines are computed with.
constexpr double EXPECTED_LINE_BABIP = 0.298;
constexpr int32_t EXPECTED_AT_BATS = 550;
// The longest line the reader takes; the rest of a longer line is dropped.
constexpr size_t ROSTER_LINE_LIMIT = 4096;
constexpr const char* LINE_END = "\r\n";
static_assert(ROSTER_FILE_COLUMNS == ROSTER_LINE_FIELDS, "the roster file's line is the player line");

constexpr const char* COLUMN_LABELS[ROSTER_FILE_COLUMNS] = {
    "Player ID", "deleted", "Team ID", "Team Name", "LastName", "FirstName", "NickName", "UniformNumber",
    "DayOB", "MonthOB", "YearOB", "NationalityID", "Nation", "CityID", "City", "facial_type", "Height (cm)",
    "Weight (lb)", "Bats", "Throws", "Position", "ML Service", "40 man roster service", "pro years",
    "options used", "Contact vL", "Gap vL", "Power vL", "Eye vL", "Avoid K vL", "BABIP vL", "Contract Vr",
    "Gap Vr", "Power vR", "Eye vR", "Ks vR", "BABIP vR", "Contact Pot", "Gap Pot", "Power Pot", "Eye Pot",
    "Ks Pot", "BABIP Pot", "HBP", "Batter type", "speed", "steal", "running", "sac bunt", "bunt hit", "Move vL",
    "Control vL", "Movement vR", "Control vR", "Move Pot", "Control Pot", "HBP", "WP", "Balk", "Stamina", "Hold",
    "GB%", "Velocity", "Infield Range", "Infield Error", "Infield Arm", "DP", "CatcherAbil", "Catcher Arm",
    "OF Range", "OF Error", "OF Arm", "PExp", "CExp", "1bExp", "2bExp", "3bExp", "ssExp", "LFExp", "CFExp",
    "RFExp", "use expected", "expected level", "expected ab", "expected avg", "expected 2b", "expected 3b",
    "expected hr", "expected bb", "expected k", "expected hbp", "contract y1", "contract y2", "contract y3",
    "contract y4", "contract y5", "contract y6", "contract y7", "contract y8", "contract y9", "contract y10",
    "extension y1", "extension y2", "extension y3", "extension y4", "extension y5", "extension y6",
    "extension y7", "extension y8", "extension y9", "extension y10", "greed", "loyalty", "play_for_winner",
    "work_ethic", "intelligence", "leader ability", "Stuff Overall", "Stuff R/L split", "Stuff Pot.",
    "Fastball (scale: 0-255)", "Slider", "Curveball", "Changeup", "Cutter", "Sinker", "Splitter", "Forkball",
    "Screwball", "Circlechange", "Knucklecurve", "Knuckleball", "Fastball Pot.(scale: 0-255)", "Slider Pot.",
    "Curveball Pot.", "Changeup Pot.", "Cutter Pot.", "Sinker Pot.", "Splitter Pot.", "Forkball Pot.",
    "Screwball Pot.", "Circlechange Pot.", "Knucklecurve Pot.", "Knuckleball Pot.",
};

// The columns that hold one whole-number field of the player each (1-based
// column numbers). The reader holds every value to its field's range.
struct NUMBER_COLUMN {
    int32_t column;
    int64_t (*get)(const PLAYER& player);
    void (*set)(PLAYER& player, int64_t value);
};

template <typename T>
T held_to_range(int64_t value) {
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

#define ROSTER_FIELD(number, field)                                                                        \
    NUMBER_COLUMN {                                                                                        \
        number, [](const PLAYER& p) -> int64_t { return p.field; },                                        \
            [](PLAYER& p, int64_t v) { p.field = held_to_range<std::remove_reference_t<decltype(p.field)>>(v); } \
    }

#define TRUE_RATING(number, field) ROSTER_FIELD(number, ratings.true_ratings.field)

// The pitches in the file's order.
#define PITCH_COLUMNS(first, block)                                                            \
    TRUE_RATING(first, block.fastball), TRUE_RATING(first + 1, block.slider),                  \
        TRUE_RATING(first + 2, block.curveball), TRUE_RATING(first + 3, block.changeup),       \
        TRUE_RATING(first + 4, block.cutter), TRUE_RATING(first + 5, block.sinker),            \
        TRUE_RATING(first + 6, block.splitter), TRUE_RATING(first + 7, block.forkball),        \
        TRUE_RATING(first + 8, block.screwball), TRUE_RATING(first + 9, block.circlechange),   \
        TRUE_RATING(first + 10, block.knucklecurve), TRUE_RATING(first + 11, block.knuckleball)

#define BATTING_COLUMNS(first, block)                                                                       \
    TRUE_RATING(first, block.contact), TRUE_RATING(first + 1, block.gap), TRUE_RATING(first + 2, block.power), \
        TRUE_RATING(first + 3, block.eye), TRUE_RATING(first + 4, block.strikeouts),                        \
        TRUE_RATING(first + 5, block.babip)

// Columns 16 to 81 (the position, 21, has its own rules when read).
const NUMBER_COLUMN BODY_COLUMNS[] = {
    ROSTER_FIELD(17, height), ROSTER_FIELD(18, weight), ROSTER_FIELD(19, bats), ROSTER_FIELD(20, throws),
    ROSTER_FIELD(22, mlb_service_days), ROSTER_FIELD(23, secondary_service_days),
    ROSTER_FIELD(24, pro_service_years), ROSTER_FIELD(25, options_used),
    BATTING_COLUMNS(26, batting_ratings_vsl), BATTING_COLUMNS(32, batting_ratings_vsr),
    BATTING_COLUMNS(38, batting_ratings_talent), TRUE_RATING(44, batting_ratings_overall.hp),
    TRUE_RATING(45, batting_ratings_misc.hitter_type), TRUE_RATING(46, running_ratings.speed),
    TRUE_RATING(47, running_ratings.stealing), TRUE_RATING(48, running_ratings.baserunning),
    TRUE_RATING(49, batting_ratings_misc.bunt), TRUE_RATING(50, batting_ratings_misc.bunt_for_hit),
    TRUE_RATING(51, pitching_ratings_vsl.movement), TRUE_RATING(52, pitching_ratings_vsl.control),
    TRUE_RATING(53, pitching_ratings_vsr.movement), TRUE_RATING(54, pitching_ratings_vsr.control),
    TRUE_RATING(55, pitching_ratings_talent.movement), TRUE_RATING(56, pitching_ratings_talent.control),
    TRUE_RATING(57, pitching_ratings_overall.hp), TRUE_RATING(58, pitching_ratings_overall.wild_pitch),
    TRUE_RATING(59, pitching_ratings_overall.balk), TRUE_RATING(60, pitching_ratings_misc.stamina),
    TRUE_RATING(61, pitching_ratings_misc.hold), TRUE_RATING(62, pitching_ratings_misc.ground_fly),
    TRUE_RATING(63, pitching_ratings_misc.velocity), TRUE_RATING(64, fielding_ratings.infield_range),
    TRUE_RATING(65, fielding_ratings.infield_error), TRUE_RATING(66, fielding_ratings.infield_arm),
    TRUE_RATING(67, fielding_ratings.turn_doubleplay), TRUE_RATING(68, fielding_ratings.catcher_ability),
    TRUE_RATING(69, fielding_ratings.catcher_arm), TRUE_RATING(70, fielding_ratings.outfield_range),
    TRUE_RATING(71, fielding_ratings.outfield_error), TRUE_RATING(72, fielding_ratings.outfield_arm),
    ROSTER_FIELD(73, ratings.fielding_experience[1]), ROSTER_FIELD(74, ratings.fielding_experience[2]),
    ROSTER_FIELD(75, ratings.fielding_experience[3]), ROSTER_FIELD(76, ratings.fielding_experience[4]),
    ROSTER_FIELD(77, ratings.fielding_experience[5]), ROSTER_FIELD(78, ratings.fielding_experience[6]),
    ROSTER_FIELD(79, ratings.fielding_experience[7]), ROSTER_FIELD(80, ratings.fielding_experience[8]),
    ROSTER_FIELD(81, ratings.fielding_experience[9]),
};

// Columns 112 to 117.
const NUMBER_COLUMN PERSONALITY_COLUMNS[] = {
    ROSTER_FIELD(112, personality_greed),        ROSTER_FIELD(113, personality_loyalty),
    ROSTER_FIELD(114, personality_play_for_winner), ROSTER_FIELD(115, personality_work_ethic),
    ROSTER_FIELD(116, personality_intelligence), ROSTER_FIELD(117, personality_leader),
};

const NUMBER_COLUMN PITCH_COLUMNS_ALL[] = {
    PITCH_COLUMNS(121, pitching_ratings_pitches),
    PITCH_COLUMNS(133, pitching_ratings_pitches_talent),
};

#undef BATTING_COLUMNS
#undef PITCH_COLUMNS
#undef TRUE_RATING
#undef ROSTER_FIELD

// --- Writing --------------------------------------------------------------------------------------------

// Double quotes become apostrophes, commas blanks.
std::string csv_safe(const char* text) {
    std::string out = text != nullptr ? text : "";
    for (char& c : out) {
        if (c == '"') c = '\'';
        if (c == ',') c = ' ';
    }
    return out;
}

// A decimal with the leading "0" before the point dropped (".265", "-.265").
std::string decimal_text(double value, int32_t digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

class LINE_WRITER {
public:
    void add(const std::string& value) {
        text_ += value;
        text_ += ',';
    }
    void add(int64_t value) { add(std::to_string(value)); }
    const std::string& finish() {
        text_ += "eol";
        text_ += LINE_END;
        return text_;
    }

private:
    std::string text_;
};

PLAYER_PROFILE rating_profile(const PLAYER& player) { return player.get_rating_profile(); }

pitching_line expected_pitching(const PLAYER& player) {
    pitching_line line;
    compute_expected_pitching_stats(player.ratings.true_ratings.pitching_ratings_overall, player.ratings,
                                    rating_profile(player), EXPECTED_AT_BATS, false, false, EXPECTED_LINE_BABIP,
                                    line);
    return line;
}

batting_line expected_batting(const PLAYER& player) {
    batting_line line;
    BATTING_RATINGS block = player.ratings.true_ratings.batting_ratings_overall;
    compute_expected_batting_stats(block, player.ratings, EXPECTED_AT_BATS, false, line);
    return line;
}

int64_t truncated(double value) { return static_cast<int64_t>(value); }

bool write_text(FILE* file, const std::string& text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

std::vector<TEAM*> league_teams(const LEAGUE& league) {
    PTRARRAY list;
    league.get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        if (team != nullptr) teams.push_back(team);
    }
    return teams;
}

// --- Reading --------------------------------------------------------------------------------------------

class ROSTER_LINE {
public:
    explicit ROSTER_LINE(std::string text) : text_(std::move(text)) {
        split_csv_line(fields_, text_.data());
    }
    ROSTER_LINE(const ROSTER_LINE&) = delete;
    ROSTER_LINE& operator=(const ROSTER_LINE&) = delete;
    ~ROSTER_LINE() { ptrarray_delete_all_and_destroy(fields_); }

    int32_t field_count() const { return fields_.get_count(); }
    // The 1-based column's text; empty beyond the line's end.
    const char* text(int32_t column) const { return get_field_string(fields_, column - 1).c_str(); }
    // A column the line gives a value, and that differs from what the export writes for the player now when
    // the import is given that line (a value left as exported is no edit).
    bool present(int32_t column) const { return given(column) && changed(column); }
    bool given(int32_t column) const { return text(column)[0] != '\0'; }
    bool changed(int32_t column) const {
        return now_ == nullptr || std::strcmp(text(column), now_->text(column)) != 0;
    }
    bool changed(int32_t first, int32_t last) const {
        for (int32_t column = first; column <= last; ++column)
            if (changed(column)) return true;
        return false;
    }
    // The line the export writes for the player now; null when every column counts as an edit.
    void compare_with(const ROSTER_LINE* now) { now_ = now; }
    // The C library's reading of a whole number: the leading number, 0 for none.
    int64_t number(int32_t column) const { return std::strtoll(text(column), nullptr, 10); }
    double decimal(int32_t column) const { return std::strtod(text(column), nullptr); }

private:
    std::string text_;
    CSV_FIELDS fields_;
    const ROSTER_LINE* now_ = nullptr;
};

// The player's line as the export writes it now, without its line end.
std::string current_line(DATABASE& database, PLAYER& player) {
    ZIRK_STRING now_text;
    make_roster_line(database, now_text, player);
    std::string now_line = now_text.c_str();
    while (!now_line.empty() && (now_line.back() == '\n' || now_line.back() == '\r')) now_line.pop_back();
    return now_line;
}

PERSON_NAME* find_or_add_name(DATABASE& database, const char* text, bool first, bool nick) {
    PERSON_NAME* entry = database.find_name(text);
    if (entry != nullptr && entry->is_first_name == (first ? 1 : 0) && entry->is_nick_name == (nick ? 1 : 0))
        return entry;
    if (entry != nullptr && !first && !nick && entry->is_first_name == 0 && entry->is_nick_name == 0) return entry;
    PERSON_NAME* added = nick ? database.add_nick_name(text) : first ? database.add_first_name(text)
                                                                      : database.add_last_name(text);
    database.names_changed();
    return added;
}

// A line that deletes its player: column 2 set to 1.
bool deletes(const ROSTER_LINE& line) { return line.changed(2) && line.number(2) == 1; }

void apply_team(DATABASE& database, PLAYER& player, const ROSTER_LINE& line) {
    const int64_t team_id = line.present(3) ? line.number(3) : 0;
    TEAM* organization = player.organization_id != 0 ? database.get_team(player.organization_id) : nullptr;
    if (team_id == 0) {
        if (organization != nullptr) organization->make_player_free_agent(player, true, false);
        return;
    }
    // The team was checked to be one of the world's before anything changed.
    TEAM* team = database.get_team(static_cast<int32_t>(team_id));
    if (team == nullptr) return;
    if (organization != nullptr) organization->make_player_free_agent(player, false, false);
    team->put_player_on_roster(player);
}

void apply_names(DATABASE& database, PLAYER& player, const ROSTER_LINE& line) {
    if (!line.changed(5)) {
    } else if (PERSON_NAME* last = find_or_add_name(database, line.text(5), false, false); last != nullptr) {
        player.last_name = last;
        player.last_name_id = last->id;
    }
    if (!line.changed(6)) {
    } else if (PERSON_NAME* first = find_or_add_name(database, line.text(6), true, false); first != nullptr) {
        player.first_name = first;
        player.first_name_id = first->id;
    }
    if (!line.changed(7)) return;
    PERSON_NAME* nick = line.present(7) ? find_or_add_name(database, line.text(7), false, true) : nullptr;
    player.nick_name = nick;
    player.nick_name_id = nick != nullptr ? nick->id : 0;
}

// The birth date was checked to be a real one (or one whose day and month nobody knows) before anything
// changed.
void apply_birth(DATABASE& database, PLAYER& player, const ROSTER_LINE& line) {
    if (!line.changed(9, 11)) return;
    player.date_of_birth.day = static_cast<uint8_t>(line.number(9));
    player.date_of_birth.month = static_cast<uint8_t>(line.number(10));
    player.date_of_birth.year = static_cast<int16_t>(line.number(11));
    if (database.world != nullptr)
        player.age = held_to_range<int16_t>(
            CALENDAR_DATE::get_years_between(player.date_of_birth, database.world->current_date));
}

// The nation and the city were checked to be the world's (or 0) before anything changed.
void apply_nation(PLAYER& player, const ROSTER_LINE& line) {
    if (!line.changed(12) && !line.changed(14)) return;
    player.nation_id = static_cast<int32_t>(line.number(12));
    player.city_of_birth_id = static_cast<int32_t>(line.number(14));
}

void apply_numbers(PLAYER& player, const ROSTER_LINE& line) {
    if (line.present(8)) player.uniform_number = held_to_range<uint8_t>(line.number(8));
    if (line.present(16)) player.facial_type = held_to_range<int16_t>(line.number(16));
    for (const NUMBER_COLUMN& column : BODY_COLUMNS)
        if (line.present(column.column)) column.set(player, line.number(column.column));
    if (line.present(19) && (player.bats < 1 || player.bats > 3)) player.bats = 1;
    if (line.present(20) && (player.throws < 1 || player.throws > 2)) player.throws = 1;
    if (!line.present(21)) return;
    player.position = held_to_range<uint8_t>(line.number(21));
    // A position above 10 is a pitcher's role.
    if (player.position > 10) {
        player.role = player.position;
        player.position = 1;
    }
    if (player.position == 1) {
        if (player.role == 0) player.role = 12;
    } else {
        player.role = 0;
    }
}

void apply_service_years(PLAYER& player, const LEAGUE& league, const ROSTER_LINE& line) {
    const int32_t days = league.rules_min_service_days;
    if (days == 0) return;
    if (line.present(22)) player.mlb_service_years = held_to_range<uint8_t>(player.mlb_service_days / days);
    if (line.present(23))
        player.secondary_service_years = held_to_range<uint8_t>(player.secondary_service_days / days);
}

// The ten yearly salaries from the columns first..first + 9: a run of positive
// salaries makes the contract, the first salary of 0 or an empty column ends it
// (no salary follows it: checked before anything changed).
void apply_contract(PLAYER_CONTRACT& contract, const PLAYER& player, const LEAGUE& league, const ROSTER_LINE& line,
                    int32_t first) {
    const int32_t remembered = contract.current_year;
    contract = PLAYER_CONTRACT();
    contract.is_major = 1;
    bool running = true;
    int64_t value = 0;
    const auto set_owner = [&] {
        contract.season_year = league.season_year;
        contract.player_id = player.id;
        contract.contract_team_id = player.organization_id;
        contract.contract_league_id = league.league_id;
    };
    for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y) {
        value = line.given(first + y) ? line.number(first + y) : 0;
        if (running && value > 0) {
            contract.salary[y] = held_to_range<int32_t>(value);
            continue;
        }
        if (running) {
            contract.years = static_cast<uint8_t>(y);
            running = false;
        }
        contract.salary[y] = 0;
        if (y > 0) {
            contract.is_major = 1;
            set_owner();
        } else {
            contract.is_major = 0;
        }
    }
    // Ten paid years are a whole contract.
    if (running) {
        contract.years = CONTRACT_MAX_YEARS;
        set_owner();
    }
    if (remembered < CONTRACT_MAX_YEARS && contract.salary[remembered] > 0)
        contract.current_year = static_cast<uint8_t>(remembered);
    if (contract.salary[0] == 0) contract.is_major = 0;
}

void apply_pitching(PLAYER& player, const ROSTER_LINE& line) {
    RATING_SET& set = player.ratings.true_ratings;
    if (player.position == 1) {
        if (line.present(118)) set.pitching_ratings_overall.stuff = held_to_range<uint8_t>(line.number(118));
        if (line.present(119)) player.ratings.split_ratios.stuff = line.decimal(119);
        if (line.present(120)) set.pitching_ratings_talent.stuff = held_to_range<uint8_t>(line.number(120));
    } else if (line.changed(21)) {
        set.pitching_ratings_overall.stuff = 1;
        player.ratings.split_ratios.stuff = 1.0;
        set.pitching_ratings_talent.stuff = 1;
    }
    for (const NUMBER_COLUMN& column : PITCH_COLUMNS_ALL)
        if (line.present(column.column)) column.set(player, line.number(column.column));
}

// The line the file's expected columns describe, from his own expected line.
void apply_expected_ratings(PLAYER& player, const ROSTER_LINE& line, int32_t world_year) {
    RATING_SET& set = player.ratings.true_ratings;
    const PLAYER_PROFILE profile = rating_profile(player);
    if (player.position == 1) {
        pitching_line expected = expected_pitching(player);
        if (line.present(84)) expected.at_bats = static_cast<double>(line.number(84));
        if (line.present(85)) expected.avg = line.decimal(85);
        if (line.present(88)) expected.home_runs = static_cast<double>(line.number(88));
        if (line.present(89)) expected.walks = static_cast<double>(line.number(89));
        if (line.present(90)) expected.strikeouts = static_cast<double>(line.number(90));
        if (line.present(91)) expected.hit_batsmen = static_cast<double>(line.number(91));
        compute_pitching_ratings_from_stats(expected, set.pitching_ratings_pitches, player.ratings, profile,
                                            set.pitching_ratings_overall);
        generate_pitcher_split_ratings(player, false, false, world_year);
        return;
    }
    batting_line expected = expected_batting(player);
    if (line.present(84)) expected.at_bats = static_cast<double>(line.number(84));
    if (line.present(85)) expected.avg = line.decimal(85);
    expected.hits = expected.avg * expected.at_bats;
    if (line.present(86)) expected.doubles = static_cast<double>(line.number(86));
    if (line.present(87)) expected.triples = static_cast<double>(line.number(87));
    if (line.present(88)) expected.home_runs = static_cast<double>(line.number(88));
    if (line.present(89)) expected.walks = static_cast<double>(line.number(89));
    if (line.present(90)) expected.strikeouts = static_cast<double>(line.number(90));
    if (line.present(91)) expected.hit_by_pitch = static_cast<double>(line.number(91));
    compute_batting_ratings_from_stats(expected, set.batting_ratings_overall);
    derive_split_ratings(player.ratings, profile);
}

// The stuff against each hand from the overall stuff and the split ratio.
void set_pitcher_stuff_splits(PLAYER& player) {
    RATING_SET& set = player.ratings.true_ratings;
    const double ratio = player.ratings.split_ratios.stuff;
    const double f = player.throws == 2 ? 0.75 : 0.55;
    const double divisor = ratio * f + (1.0 - f);
    const double left = divisor != 0.0 ? set.pitching_ratings_overall.stuff / divisor : 0.0;
    const int32_t vsl = left > 0.0 ? round_and_clamp(left, 1, 255) : 1;
    set.pitching_ratings_vsl.stuff = static_cast<uint8_t>(vsl);
    set.pitching_ratings_vsr.stuff = static_cast<uint8_t>(round_and_clamp(vsl * ratio, 1, 255));
}

// Whether the line edits any rating, pitch or what they are derived from (position, hand, expected line).
bool ratings_edited(const ROSTER_LINE& line, bool use_expected) {
    return use_expected || line.changed(17, 21) || line.changed(26, 81) || line.changed(118, 144);
}

// The first column of each batting block of the file (against left-handers, right-handers, potential): its
// Contact, then Gap, Power, Eye, Avoid K and BABIP.
constexpr int32_t BATTING_BLOCK_COLUMNS[3] = {26, 32, 38};
constexpr int32_t CONTACT_TO_BABIP = 5;

BATTING_RATINGS& batting_block(RATING_SET& set, int32_t block) {
    return block == 0 ? set.batting_ratings_vsl : block == 1 ? set.batting_ratings_vsr : set.batting_ratings_talent;
}

// The block as the rating refresh leaves it: its contact follows from its BABIP, its avoiding strikeouts and
// its power.
BATTING_RATINGS normalised(BATTING_RATINGS block, const PLAYER_RATINGS& ratings) {
    batting_line line;
    compute_expected_batting_stats(block, ratings, EXPECTED_AT_BATS, false, line);
    compute_batting_ratings_from_stats(line, block);
    return block;
}

// A block's contact is no rating of its own: the BABIP nearest the block's that gives the contact wanted
// (with the block's avoiding strikeouts and power) becomes its BABIP. Nothing changes when none gives it.
void give_contact(BATTING_RATINGS& block, const PLAYER_RATINGS& ratings, int64_t contact) {
    int32_t best = -1;
    for (int32_t babip = 1; babip <= 250; ++babip) {
        BATTING_RATINGS tried = block;
        tried.babip = static_cast<uint8_t>(babip);
        if (normalised(tried, ratings).contact != contact) continue;
        if (best < 0 || std::abs(babip - block.babip) < std::abs(best - block.babip)) best = babip;
    }
    if (best >= 0) block.babip = static_cast<uint8_t>(best);
}

// The ratings the line's edits leave the player with: a contact edited without its BABIP sets the BABIP
// that gives it; a stuff edited without any pitch of its set rates those pitches anew for it; the stuff of
// a set whose pitches or velocity the line edits follows from them; the splits follow the ratings against
// left- and right-handers (the stuff's from the line's ratio), and an expected line, when the line says to
// use it, rates him anew.
void refresh_derived(DATABASE& database, PLAYER& player, bool use_expected, const ROSTER_LINE& line) {
    if (!ratings_edited(line, use_expected)) return;
    RATING_SET& set = player.ratings.true_ratings;
    const PLAYER_PROFILE profile = rating_profile(player);
    const int32_t world_year = database.world != nullptr ? database.world->current_date.year : 0;
    const SPLIT_RATIOS before = player.ratings.split_ratios;
    const bool pitching_edited = use_expected || line.changed(19, 21) || line.changed(51, 63) || line.changed(118, 144);
    const bool batting_edited = use_expected || line.changed(19, 21) || line.changed(26, 50);
    for (int32_t block = 0; block < 3; ++block) {
        const int32_t contact = BATTING_BLOCK_COLUMNS[block];
        if (line.present(contact) && !line.changed(contact + CONTACT_TO_BABIP))
            give_contact(batting_block(set, block), player.ratings, line.number(contact));
    }
    if (player.position == 1 && pitching_edited) {
        if (line.present(120) && !line.changed(133, 144))
            choose_pitch_repertoire(player.ratings, profile, set.pitching_ratings_pitches_talent, false, 0, false,
                                    set.pitching_ratings_talent.stuff);
        if (line.present(118) && !line.changed(121, 132))
            choose_pitch_repertoire(player.ratings, profile, set.pitching_ratings_pitches, false, 0, false,
                                    set.pitching_ratings_overall.stuff);
        if (use_expected) apply_expected_ratings(player, line, world_year);
        set_pitcher_stuff_splits(player);
    } else if (use_expected) {
        apply_expected_ratings(player, line, world_year);
    }
    player.store_split_ratios(false);
    // The stuff ratio is the one the line states (column 119); an expected line rates the splits anew.
    if (!use_expected)
        keep_unedited_split_ratios(player.ratings.split_ratios, before, batting_edited,
                                   line.changed(51, 54) || line.changed(19, 21));
    player.blend_overall_ratings();
    player.ratings.initial_talent.batting = set.batting_ratings_talent;
    player.ratings.initial_talent.pitching = set.pitching_ratings_talent;
}

// What a rating column of the player reads as the export writes it.
std::string rating_column_text(const PLAYER& player, int32_t column) {
    const RATING_SET& set = player.ratings.true_ratings;
    if (column == 21) return std::to_string(player.position == 1 && player.role > 10 ? player.role : player.position);
    if (column == 118) return std::to_string(set.pitching_ratings_overall.stuff);
    if (column == 119) return decimal_text(player.ratings.split_ratios.stuff, 4);
    if (column == 120) return std::to_string(set.pitching_ratings_talent.stuff);
    for (const NUMBER_COLUMN& c : BODY_COLUMNS)
        if (c.column == column) return std::to_string(c.get(player));
    for (const NUMBER_COLUMN& c : PITCH_COLUMNS_ALL)
        if (c.column == column) return std::to_string(c.get(player));
    return "";
}

// The value a rating column the line edits would not hold: its rules, tried on a copy of the player's
// ratings before anything changes, give another (a contact no BABIP gives with the line's avoiding
// strikeouts and power, a stuff the pitches of its set do not give, a rating the refresh holds to its
// scale). "" when every edited rating holds, else the refusal naming the field. A line that rates the
// player from its expected line is not tried: the expected line rates him anew.
std::string unheld_rating(DATABASE& database, const PLAYER& player, const ROSTER_LINE& line) {
    if (line.number(82) == 1 || !ratings_edited(line, false)) return "";
    PLAYER trial;
    trial.ratings = player.ratings;
    trial.bats = player.bats;
    trial.throws = player.throws;
    trial.position = player.position;
    trial.role = player.role;
    trial.height = player.height;
    trial.weight = player.weight;
    trial.date_of_birth = player.date_of_birth;
    trial.personal_number_a = player.personal_number_a;
    trial.personal_number_b = player.personal_number_b;
    trial.personal_number_c = player.personal_number_c;
    apply_numbers(trial, line);
    apply_pitching(trial, line);
    refresh_derived(database, trial, false, line);
    for (int32_t column = 17; column <= ROSTER_FILE_COLUMNS; ++column) {
        if ((column > 21 && column < 26) || (column > 81 && column < 118) || !line.present(column)) continue;
        const std::string held = rating_column_text(trial, column);
        if (column == 21) {
            // A position above 10 is a pitcher's role; a pitcher of position 1 keeps a role of his own.
            const int64_t wanted = line.number(21);
            if (wanted > 10 ? trial.position == 1 && trial.role == wanted : trial.position == wanted) continue;
        } else if (held == (column == 119 ? decimal_text(line.decimal(column), 4) : std::to_string(line.number(column)))) {
            continue;
        }
        std::string why = "cannot be held";
        if (column == 26 || column == 32 || column == 38) {
            why = "is a contact that no BABIP gives with the line's Avoid K and Power";
        } else if (column == 118 || column == 120) {
            why = "is not the stuff the line's pitches and velocity give";
        }
        return std::string("field ") + COLUMN_LABELS[column - 1] + ": \"" + line.text(column) + "\" " + why +
               ": the player would hold " + held;
    }
    return "";
}

// Applies the columns of the line that differ from the player's line as the export writes it now; the
// organisations whose membership it changes go into touched. False when the line changes nothing.
bool import_line(DATABASE& database, LEAGUE& league, ROSTER_LINE& line, std::set<int32_t>& touched) {
    PLAYER* player = database.get_player(static_cast<int32_t>(line.number(1)));
    if (player == nullptr || player->deleted != 0) return false;
    if (player->retired != 0 && player->stats_loaded == 0) database.load_retired_player(player);
    const ROSTER_LINE now(current_line(database, *player));
    line.compare_with(&now);
    if (!line.changed(1, ROSTER_FILE_COLUMNS)) return false;
    if (deletes(line)) {
        // He leaves his organisation and the world; nothing else of the line is applied.
        if (player->organization_id != 0) {
            touched.insert(player->organization_id);
            if (TEAM* organization = database.get_team(player->organization_id))
                organization->make_player_free_agent(*player, true, false);
        }
        database.delete_player(player);
        line.compare_with(nullptr);
        return true;
    }
    if (line.changed(3)) {
        if (player->organization_id != 0) touched.insert(player->organization_id);
        apply_team(database, *player, line);
        if (player->organization_id != 0) touched.insert(player->organization_id);
    }
    apply_names(database, *player, line);
    apply_birth(database, *player, line);
    apply_nation(*player, line);
    apply_numbers(*player, line);
    apply_service_years(*player, league, line);
    const bool use_expected = line.number(82) == 1;
    // A player the line makes a free agent keeps no contract.
    const bool released = (line.given(3) ? line.number(3) : 0) == 0;
    if (!released) {
        if (line.changed(92, 101) || line.changed(3)) apply_contract(player->contract, *player, league, line, 92);
        if (line.changed(102, 111) || line.changed(3))
            apply_contract(player->club().contract_extension, *player, league, line, 102);
    }
    for (const NUMBER_COLUMN& column : PERSONALITY_COLUMNS)
        if (line.present(column.column)) column.set(*player, line.number(column.column));
    apply_pitching(*player, line);
    refresh_derived(database, *player, use_expected, line);
    player->compute_values(nullptr, nullptr, false, false);
    player->rehome_statistics(league.league_id);
    player->team_changed = 1;
    line.compare_with(nullptr);
    return true;
}

// The columns of the line that the import would apply to the player: those that differ from his line as
// the export writes it now (the names even when emptied; the team, nation and city names are not read, and
// the expected line only when the line says to use it: the export writes it from the ratings). A line that
// deletes its player names that alone.
std::vector<int32_t> changed_columns(const ROSTER_LINE& line) {
    if (deletes(line)) return {2};
    std::vector<int32_t> columns;
    for (int32_t column = 2; column <= ROSTER_FILE_COLUMNS; ++column) {
        if (column == 4 || column == 13 || column == 15 || (column >= 83 && column <= 91 && line.number(82) != 1))
            continue;
        const bool name = column >= 5 && column <= 7;
        if (name ? line.changed(column) : line.present(column)) columns.push_back(column);
    }
    return columns;
}

// What else a line's edits do to the player, as the question tells it: the BABIP that gives an edited
// contact, the pitches rated anew for an edited stuff, the stuff that follows edited pitches or velocity,
// the ratings an expected line gives.
std::vector<std::string> consequences(const ROSTER_LINE& line, const PLAYER& player) {
    if (deletes(line)) return {"he leaves his club and the world"};
    std::vector<std::string> out;
    if (line.present(21) && line.number(21) > 10) out.push_back("a pitcher's role");
    for (const int32_t contact : BATTING_BLOCK_COLUMNS)
        if (line.present(contact) && !line.changed(contact + CONTACT_TO_BABIP))
            out.push_back(std::string(COLUMN_LABELS[contact + CONTACT_TO_BABIP - 1]) + " set to give " +
                          COLUMN_LABELS[contact - 1]);
    const bool pitcher = (line.present(21) ? (line.number(21) == 1 || line.number(21) > 10) : player.position == 1);
    if (line.number(82) == 1) {
        out.push_back("his ratings from the expected line");
    } else if (pitcher) {
        const struct {
            int32_t stuff, first_pitch;
            const char* pitches;
        } sets[] = {{118, 121, "his pitches"}, {120, 133, "his potential pitches"}};
        for (const auto& s : sets) {
            if (line.present(s.stuff) && !line.changed(s.first_pitch, s.first_pitch + 11)) {
                out.push_back(std::string(s.pitches) + " rated anew for " + COLUMN_LABELS[s.stuff - 1]);
            } else if (!line.present(s.stuff) && (line.changed(s.first_pitch, s.first_pitch + 11) || line.changed(63))) {
                out.push_back(std::string(COLUMN_LABELS[s.stuff - 1]) + " following from them");
            }
        }
    }
    return out;
}

// Where a player stands and what the roster routine may change of him: his team (0 for none) and
// organisation, his position and role, and this season's salary.
struct STANDING {
    int32_t team_id = 0;
    int32_t organization_id = 0;
    int32_t position = 0;
    int32_t salary = 0;
    bool operator==(const STANDING&) const = default;
};

STANDING standing_of(const PLAYER& player) {
    const PLAYER_CONTRACT& c = player.contract;
    return {player.team_id, player.organization_id, player.position == 1 && player.role > 10 ? player.role : player.position,
            c.current_year < CONTRACT_MAX_YEARS ? c.salary[c.current_year] : 0};
}

std::vector<STANDING> standings(DATABASE& database) {
    std::vector<STANDING> all;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const PLAYER* player = database.get_player(i + 1);
        all.push_back(player != nullptr && player->deleted == 0 ? standing_of(*player) : STANDING{});
    }
    return all;
}

std::string team_text(DATABASE& database, int32_t team_id) {
    return team_id != 0 ? std::string(database.get_team_name(team_id, true).c_str()) : std::string("free agency");
}

// "A (x to y); B (x to y); and 3 more" of the first ten.
std::string named_list(const std::vector<std::string>& items) {
    constexpr size_t NAMED = 10;
    std::string text;
    for (size_t i = 0; i < items.size() && i < NAMED; ++i) text += (i > 0 ? "; " : "") + items[i];
    if (items.size() > NAMED) text += "; and " + std::to_string(items.size() - NAMED) + " more";
    return text;
}

std::string counted(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What the roster routine changed besides the file: the teams of the players the file did not move (from
// moved_before, where every player stood before the file), and the positions and salaries of every player
// (from routine_before, where the file left them). "" when it changed nothing.
std::string routine_changes(DATABASE& database, const std::set<const PLAYER*>& named,
                            const std::vector<STANDING>& moved_before, const std::vector<STANDING>& routine_before) {
    std::vector<std::string> moved;
    std::vector<std::string> positions;
    std::vector<std::string> salaries;
    for (int32_t i = 0; i < database.players.get_count() && static_cast<size_t>(i) < moved_before.size(); ++i) {
        const PLAYER* player = database.get_player(i + 1);
        if (player == nullptr || player->deleted != 0) continue;
        const std::string name = player->get_full_name(false).c_str();
        const STANDING now = standing_of(*player);
        const STANDING& was = moved_before[static_cast<size_t>(i)];
        if (named.count(player) == 0 && (now.team_id != was.team_id || now.organization_id != was.organization_id))
            moved.push_back(name + " (" + team_text(database, was.team_id) + " to " + team_text(database, now.team_id) + ")");
        const STANDING& left = routine_before[static_cast<size_t>(i)];
        if (now.position != left.position)
            positions.push_back(name + " (" + get_position_string(left.position, false, false).c_str() + " to " +
                                get_position_string(now.position, false, false).c_str() + ")");
        if (now.salary != left.salary)
            salaries.push_back(name + " (" + database.get_money_string(left.salary).c_str() + " to " +
                               database.get_money_string(now.salary).c_str() + ")");
    }
    if (moved.empty() && positions.empty() && salaries.empty()) return "";
    std::string text = "The roster routine placed the players the file moved and set the rosters of their "
                       "organisations again";
    std::vector<std::string> parts;
    if (!moved.empty())
        parts.push_back("moved " + counted(moved.size(), "other player: ", "other players: ") + named_list(moved));
    if (!positions.empty())
        parts.push_back("changed the position of " + counted(positions.size(), "player: ", "players: ") +
                        named_list(positions));
    if (!salaries.empty())
        parts.push_back("changed the salary of " + counted(salaries.size(), "player: ", "players: ") +
                        named_list(salaries));
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? ", which " : i + 1 == parts.size() ? ", and " : ", ") + parts[i];
    return text + ".";
}

// The question before a file that changes players is applied: each player it changes with the columns that
// change and what follows from them, the salaries above their league's cash maximum, and, when it moves a
// player between organisations, that their roster routine places him and may move their other players.
struct LINE_CHANGE {
    PLAYER* player;
    std::vector<int32_t> columns;
    std::vector<std::string> consequences;
};

std::string roster_import_question(const std::vector<LINE_CHANGE>& changes, const std::vector<std::string>& above) {
    constexpr size_t NAMED = 10;
    std::string text = "The file changes " + counted(changes.size(), "player: ", "players: ");
    bool moves = false;
    for (size_t i = 0; i < changes.size(); ++i) {
        const LINE_CHANGE& change = changes[i];
        moves = moves || std::find(change.columns.begin(), change.columns.end(), 3) != change.columns.end() ||
                change.columns == std::vector<int32_t>{2};
        if (i >= NAMED) continue;
        text += i > 0 ? "; " : "";
        text += std::string(change.player->get_full_name(false).c_str()) + " (";
        for (size_t c = 0; c < change.columns.size() && c < 4; ++c)
            text += (c > 0 ? ", " : "") + std::string(COLUMN_LABELS[change.columns[c] - 1]);
        if (change.columns.size() > 4) text += " and " + std::to_string(change.columns.size() - 4) + " more";
        for (const std::string& consequence : change.consequences) text += "; " + consequence;
        text += ")";
    }
    if (changes.size() > NAMED) text += "; and " + std::to_string(changes.size() - NAMED) + " more";
    text += ".";
    for (const std::string& sentence : above) text += " " + sentence + ".";
    if (moves)
        text += " A player who changes team is placed by the roster routine of the organisations he leaves and "
                "joins, which may move their other players between their teams as well.";
    return text + " Import?";
}

}  // namespace

ZIRK_STRING make_roster_file_header() {
    std::string text = "//";
    for (int32_t i = 0; i < ROSTER_FILE_COLUMNS; ++i) {
        if (i > 0) text += i == 50 ? "," : ", ";
        text += COLUMN_LABELS[i];
    }
    return ZIRK_STRING(text.c_str());
}

void make_roster_line(DATABASE& database, ZIRK_STRING& text, PLAYER& player) {
    LINE_WRITER line;
    const RATING_SET& set = player.ratings.true_ratings;
    line.add(player.id);
    line.add(player.deleted != 0 ? 1 : 0);
    line.add(player.team_id);
    {
        ZIRK_STRING name(database.get_team_name(player.team_id, true).c_str());
        name.trim_left();
        name.trim_right();
        const std::string safe = csv_safe(name.c_str());
        line.add(safe.empty() ? std::string(" ") : safe);
    }
    line.add(csv_safe(player.last_name != nullptr ? player.get_last_name().c_str() : ""));
    line.add(csv_safe(player.first_name != nullptr ? player.get_first_name().c_str() : ""));
    line.add(csv_safe(player.nick_name != nullptr ? player.get_nick_name().c_str() : ""));
    line.add(player.uniform_number);
    line.add(player.date_of_birth.day);
    line.add(player.date_of_birth.month);
    line.add(player.date_of_birth.year);
    line.add(player.nation_id);
    line.add(csv_safe(database.get_nation_name(player.nation_id).c_str()));
    line.add(player.city_of_birth_id);
    {
        const CITY* city = database.find_city(player.city_of_birth_id, player.nation_id);
        line.add(city != nullptr && city->name.get_length() > 0 ? csv_safe(city->name.c_str()) : std::string(" "));
    }
    line.add(player.facial_type);
    for (const NUMBER_COLUMN& column : BODY_COLUMNS) {
        if (column.column == 22) line.add(player.position);
        line.add(column.get(player));
    }
    line.add(0);
    const LEAGUE* own_league = player.league_id != 0 ? database.get_league(player.league_id) : nullptr;
    line.add(own_league != nullptr ? own_league->league_level : 1);
    line.add(EXPECTED_AT_BATS);
    if (player.position == 1) {
        const pitching_line expected = expected_pitching(player);
        line.add(decimal_text(expected.avg, 3));
        line.add(0);
        line.add(0);
        line.add(truncated(expected.home_runs));
        line.add(truncated(expected.walks));
        line.add(truncated(expected.strikeouts));
        line.add(truncated(expected.hit_batsmen));
    } else {
        const batting_line expected = expected_batting(player);
        line.add(decimal_text(expected.avg, 3));
        line.add(truncated(expected.doubles));
        line.add(truncated(expected.triples));
        line.add(truncated(expected.home_runs));
        line.add(truncated(expected.walks));
        line.add(truncated(expected.strikeouts));
        line.add(truncated(expected.hit_by_pitch));
    }
    for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y) line.add(player.contract.salary[y]);
    for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y) line.add(player.club().contract_extension.salary[y]);
    for (const NUMBER_COLUMN& column : PERSONALITY_COLUMNS) line.add(column.get(player));
    line.add(set.pitching_ratings_overall.stuff);
    line.add(decimal_text(player.ratings.split_ratios.stuff, 4));
    line.add(set.pitching_ratings_talent.stuff);
    for (const NUMBER_COLUMN& column : PITCH_COLUMNS_ALL) line.add(column.get(player));
    text = line.finish().c_str();
}

ZIRK_STRING make_roster_file_name(const char* typed_name) {
    std::string name = typed_name != nullptr ? typed_name : "";
    const size_t cut = name.find_last_of("/\\");
    if (cut != std::string::npos) name.erase(0, cut + 1);
    ZIRK_STRING plain(name.c_str());
    if (plain.get_length() > 0) make_valid_file_name(plain, false);
    return plain;
}

ZIRK_STRING export_rosters(DATABASE& database, LEAGUE& league, const char* file_name) {
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    const ZIRK_STRING name = make_roster_file_name(file_name);
    if (folder == nullptr || name.get_length() == 0) return ZIRK_STRING("ERROR!");
    const std::string path = folder->get_file_path(name.c_str());
    FILE* file = folder->open_file(name.c_str(), "wb");
    if (file == nullptr) return ZIRK_STRING(("Could not create file:\n " + path).c_str());

    const std::vector<TEAM*> teams = league_teams(league);
    std::string text = std::string("// List of Teams and their ID's:") + LINE_END;
    for (TEAM* team : teams) {
        team->list_organization();
        text += "//" + std::to_string(team->team_id) + " => ID of " + DATABASE::get_team_full_name(team).c_str() +
                LINE_END;
    }
    text += std::string("//") + LINE_END + "//FILE FORMAT:" + LINE_END;
    text += std::string(make_roster_file_header().c_str()) + LINE_END;
    text += std::string("//NOTE: Player and team names are purely cosmetical and will not be used when importing "
                        "rosters from this file!") +
            LINE_END;
    bool written = write_text(file, text);
    ZIRK_STRING player_line;
    for (TEAM* team : teams) {
        written = write_text(file, std::string("// ") + DATABASE::get_team_full_name(team).c_str() +
                                       ", ID = " + std::to_string(team->team_id) + LINE_END) &&
                  written;
        team->list_organization();
        PTRARRAY organization;
        team->copy_player_list(organization);
        for (int32_t i = 0; i < organization.get_count(); ++i) {
            PLAYER* player = organization.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            make_roster_line(database, player_line, *player);
            written = write_text(file, player_line.c_str()) && written;
        }
    }
    written = write_text(file, std::string("// FREE AGENTS") + LINE_END) && written;
    PTRARRAY list;
    league.get_free_agents(list);
    std::vector<PLAYER*> free_agents;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i); player != nullptr) free_agents.push_back(player);
    std::stable_sort(free_agents.begin(), free_agents.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->values.overall_value != b->values.overall_value)
            return a->values.overall_value > b->values.overall_value;
        return a->id > b->id;
    });
    for (PLAYER* player : free_agents) {
        make_roster_line(database, player_line, *player);
        written = write_text(file, player_line.c_str()) && written;
    }
    written = std::fclose(file) == 0 && written;
    (void)written;
    return ZIRK_STRING(("Export COMPLETED to file:\n " + path).c_str());
}

ZIRK_STRING import_rosters(DATABASE& database, LEAGUE& league, const FOLDER& folder, const char* file_name) {
    const ZIRK_STRING name = make_roster_file_name(file_name);
    std::vector<std::string> texts;
    if (name.get_length() == 0 || !read_import_lines(folder, name.c_str(), texts))
        return ZIRK_STRING((std::string("ERROR: Could not open file:\n ") + folder.get_file_path(name.c_str())).c_str());
    const auto refusal = [&](const std::string& what) { return ZIRK_STRING(("ERROR: " + std::string(name.c_str()) + what).c_str()); };

    // Comment and blank lines are passed over. Every player line is checked before any player changes: a line
    // too long, one cut short or of another separator, one naming no player of the world or a player an
    // earlier line names, a value its field does not allow, an edit that names nothing of the world or cannot
    // be, or a rating the player could not hold refuses the whole file.
    std::vector<std::string> player_lines;
    std::vector<LINE_CHANGE> changes;
    std::vector<std::string> above;
    std::map<int64_t, size_t> first_line;
    for (size_t n = 0; n < texts.size(); ++n) {
        const std::string& text = texts[n];
        if (!text.empty() && text[0] == '/') continue;
        if (text.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string where = ": line " + std::to_string(n + 1);
        const auto refuse = [&](const std::string& rule) { return refusal(where + ": " + rule); };
        if (text.size() > ROSTER_LINE_LIMIT - 1)
            return refuse("it is longer than the " + std::to_string(ROSTER_LINE_LIMIT - 1) + " characters a line may hold");
        if (const std::string shape = line_shape_rule(text); !shape.empty()) return refuse(shape);
        ROSTER_LINE line(text);
        if (line.field_count() != ROSTER_FILE_COLUMNS + 1 || std::string(line.text(ROSTER_FILE_COLUMNS + 1)) != "eol") {
            const std::string separator = foreign_separator_rule(text);
            if (!separator.empty()) return refuse(separator);
            return refuse("it holds " + std::to_string(line.field_count()) + " fields, not the " +
                          std::to_string(ROSTER_FILE_COLUMNS) + " values and \"eol\" of the format");
        }
        int64_t id = 0;
        PLAYER* player = parse_whole_number(line.text(1), id) && id >= 1 && id <= database.players.get_count()
                             ? database.get_player(static_cast<int32_t>(id))
                             : nullptr;
        if (player == nullptr || player->deleted != 0)
            return refuse("the player id \"" + std::string(line.text(1)) + "\" names no player of the world");
        if (const auto [earlier, added] = first_line.emplace(id, n + 1); !added)
            return refuse("the player id " + std::to_string(id) + " is named again (first on line " +
                          std::to_string(earlier->second) + ")");
        std::string wrong = check_player_line(
            1, ROSTER_FILE_COLUMNS - 1, [&](int32_t field) { return line.text(field + 1); }, PITCH_COLUMNS::RATINGS);
        if (!wrong.empty()) return refusal(where + ", " + wrong);
        if (player->retired != 0 && player->stats_loaded == 0) database.load_retired_player(player);
        const ROSTER_LINE now(current_line(database, *player));
        line.compare_with(&now);
        const auto text_of = [&](int32_t field) { return line.text(field + 1); };
        const auto edited = [&](int32_t field) { return line.changed(field + 1); };
        if (!deletes(line)) {
            wrong = check_player_line_in_world(database, text_of, edited);
            if (wrong.empty()) wrong = unheld_rating(database, *player, line);
            if (!wrong.empty()) return refusal(where + ", " + wrong);
            for (const std::string& salary : player_salaries_above_cash_maximum(database, text_of, edited))
                above.push_back(std::string(player->get_full_name(false).c_str()) + "'s " + salary);
        }
        std::vector<int32_t> columns = changed_columns(line);
        if (!columns.empty()) changes.push_back({player, std::move(columns), consequences(line, *player)});
        line.compare_with(nullptr);
        player_lines.push_back(text);
    }
    // A file that reads as no player line is no roster file (a file of another format, or cut off).
    if (player_lines.empty()) return refusal(": the file holds no player line");
    // The user is asked first, with what the file changes; a file that changes nothing is applied at once.
    UI_SERVICES& dialogs = ui_services();
    if (!changes.empty() && !dialogs.ask_question("Question", roster_import_question(changes, above).c_str(), false))
        return ZIRK_STRING(ROSTER_IMPORT_CANCELLED);
    // Where every player stands before: the roster routine's moves are named after.
    const std::vector<STANDING> before = standings(database);
    const uint8_t logs_suspended = database.text_logs_suspended;
    const uint8_t setting_up = database.initial_setup;
    database.text_logs_suspended = 1;
    database.initial_setup = 1;
    dialogs.show_progress_dialog("Please wait...", "Importing Rosters", static_cast<int32_t>(texts.size() / 50),
                                 false);
    // The organisations a line moves a player into or out of: their rosters are set again afterwards.
    std::set<int32_t> touched;
    bool changed = false;
    for (size_t i = 0; i < player_lines.size(); ++i) {
        ROSTER_LINE line(player_lines[i]);
        changed = import_line(database, league, line, touched) || changed;
        if (i % 50 == 0) dialogs.step_progress_dialog();
    }
    dialogs.close_progress_dialog();
    if (changed && database.world != nullptr)
        compute_league_average_ratings(league, database.players, count_league_teams(league, database.teams),
                                       database.world->current_date);
    // A file that moves nobody leaves every roster as it is; the routine sets the rosters of the
    // organisations it changed, twice.
    const std::vector<STANDING> routine_before = standings(database);
    for (int32_t pass = 0; pass < 2 && !touched.empty(); ++pass) {
        for (int32_t t = 0; t < database.teams.get_count(); ++t) {
            TEAM* team = database.teams.get_as<TEAM>(t);
            if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
            if (touched.count(team->parent_team_id != 0 ? team->parent_team_id : team->team_id) != 0)
                day_services().manage_roster_ai(*team, 0, false);
        }
    }
    database.text_logs_suspended = logs_suspended;
    // A file that changes nothing leaves the world as it was, not being set up.
    if (!changed) database.initial_setup = setting_up;
    std::set<const PLAYER*> named;
    for (const LINE_CHANGE& change : changes) named.insert(change.player);
    const std::string routine = routine_changes(database, named, before, routine_before);
    return ZIRK_STRING(routine.empty() ? "Import COMPLETE!" : ("Import COMPLETE!\n\n" + routine).c_str());
}
