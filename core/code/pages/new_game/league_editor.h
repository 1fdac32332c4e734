// The league settings editor's bindings: one table row per setting of the settings tabs (rules, options,
// strategy), with the league setting it shows (the league record's column name, or the caption of its
// control for a setting without one), the kind of control, the code it reports, its choices, the rule of
// its store (range of typed numbers, refresh after the store) and when the row is shown. The new game
// page builds its tabs from the table and stores every report through it; the game setup page's league
// tabs edit the same settings by the same names and can take the table over with codes of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zirk/zirk_string.h"

class DATABASE;
class LEAGUE;
class ZIRK_STRING;

enum LEAGUE_SETTING_CONTROL : uint8_t {
    SETTING_HEADING,     // a heading row of one column
    SETTING_NOTE,        // a label row of one column
    SETTING_LIST,        // a list box: the selected value is stored as is
    SETTING_FLAG_LIST,   // a list box: 1 when the selected value is 1, else 0
    SETTING_CHECK,       // a check box: its checked state
    SETTING_INTEGER,     // a text field read as a whole number
    SETTING_MONEY,       // a text field read as a money amount
    SETTING_MONEY_CENTS, // a text field read as a money amount with cents
    SETTING_REAL,        // a text field read as a real number
    SETTING_DATE,        // a date selector, reporting to the page handler
    SETTING_EVOLUTION,   // the league evolution block: its master switch and its topics (page handler)
    SETTING_VALUE,       // the setting's number as plain text
    SETTING_PLAYOFFS,    // the name and best-of rows of each round of the league's playoffs
    SETTING_HEADING_PAIR,  // two headings in a row of 2 columns weighted 2 and 1 (caption, check_text)
    SETTING_YEAR_IMPORT,   // the list of years whose historical settings can be imported (page handler)
    SETTING_POSITIONS,     // the range and error modifiers of the nine fielding positions (page handler)
    SETTING_SCHEDULE_ORIGIN,  // where the league's schedule came from: its schedule files, or made here
    SETTING_PATH_TEXT,             // a text field of at most LEAGUE_SETTING_TEXT_LIMIT characters, stored as typed
    SETTING_BLANK,                 // an empty row between two groups of rows
};
constexpr size_t LEAGUE_SETTING_TEXT_LIMIT = 200;

// The topics of a league's evolution, by index.
constexpr int32_t LEAGUE_EVOLUTION_TOPICS = 17;
extern const char* const league_evolution_topics[LEAGUE_EVOLUTION_TOPICS];
// A topic's caption on the new game's league editor, or on the game setup page (which names two of them
// otherwise: "Team nickname", "Arbitr. min. service").
const char* league_evolution_topic_caption(int32_t topic, bool game_setup);

enum LEAGUE_SETTING_RULE : uint8_t {
    SETTING_REFRESH = 0x1,  // the page is rebuilt after the store: other rows depend on the value
    SETTING_TOTAL = 0x2,    // a row of 3 columns: caption, this field and the modifier that follows it
    SETTING_BESIDE = 0x4,   // a field of the third column: the preceding total's modifier, or with a
                            // caption a row of its own with the middle column empty
    SETTING_QUIET_TIME = 0x8,  // built only while the league is in its preseason or offseason
    SETTING_NEW_GAME_ONLY = 0x10,    // built on the new game's league editor alone
    SETTING_GAME_SETUP_ONLY = 0x20,  // built on the game setup page alone
    SETTING_SECOND_GRID = 0x40,      // in the second grid where a page shows the tab in two
};

// Where a setting lives in the league record and how wide it is.
enum LEAGUE_FIELD_WIDTH : uint8_t { FIELD_NONE, FIELD_BYTE, FIELD_INT16, FIELD_INT32, FIELD_DOUBLE, FIELD_TEXT };
struct LEAGUE_FIELD {
    uint8_t width = FIELD_NONE;
    void* address = nullptr;
};
using LEAGUE_FIELD_OF = LEAGUE_FIELD (*)(LEAGUE& league);
// The field of a setting by its value's type.
inline LEAGUE_FIELD field_of(uint8_t& value) { return {FIELD_BYTE, &value}; }
inline LEAGUE_FIELD field_of(int16_t& value) { return {FIELD_INT16, &value}; }
inline LEAGUE_FIELD field_of(int32_t& value) { return {FIELD_INT32, &value}; }
inline LEAGUE_FIELD field_of(double& value) { return {FIELD_DOUBLE, &value}; }
inline LEAGUE_FIELD field_of(ZIRK_STRING& value) { return {FIELD_TEXT, &value}; }

// The field's value as a number, and a number stored into it (cut to the field's width).
double read_league_field(const LEAGUE_FIELD& field);
void write_league_field(const LEAGUE_FIELD& field, double value);

// A list box's item.
struct SETTING_CHOICE {
    std::string text;
    int32_t value = 0;
};
// The items a list offers for the league as it stands.
using SETTING_CHOICES_OF = void (*)(const LEAGUE& league, std::vector<SETTING_CHOICE>& choices);
// Whether a row is built for the league as it stands.
using SETTING_SHOWN = bool (*)(const LEAGUE& league);

// The tabs the table's rows belong to.
enum LEAGUE_SETTING_TAB : uint8_t {
    SETTING_TAB_RULES = 3,          // top-level leagues
    SETTING_TAB_RULES_AFFILIATED = 103,  // affiliated and feeder leagues
    SETTING_TAB_OPTIONS = 4,
    SETTING_TAB_STRATEGY = 5,
    SETTING_TAB_HISTORICAL = 13,
};

struct LEAGUE_SETTING_BINDING {
    uint8_t tab = 0;
    const char* setting = nullptr;  // column name, or the caption of the control
    const char* caption = nullptr;  // first column; null for a check box alone in its row
    const char* check_text = nullptr;  // a check box's own caption
    uint8_t control = SETTING_HEADING;
    int32_t code = 0;
    SETTING_CHOICES_OF choices = nullptr;
    uint8_t rules = 0;
    double minimum = 0;  // typed numbers outside minimum..maximum leave the setting unchanged
    double maximum = 0;
    LEAGUE_FIELD_OF field = nullptr;
    SETTING_SHOWN shown = nullptr;  // null: always
    SETTING_SHOWN enabled = nullptr;  // null: always; else the control is shown disabled while false
    const char* disabled_note = nullptr;  // appended to a check box's text while it is disabled
    const char* setup_caption = nullptr;  // the caption on the game setup page, where it differs
    const char* setup_check_text = nullptr;  // a check box's own caption there, where it differs
    // The game setup page builds a tab's rows by this rank, then in table order (its own order of the groups).
    int8_t setup_order = 0;
    // The control stands in the second cell of the row before it (a check box's own row).
    bool beside_previous = false;
};

// The league is in its preseason or offseason (state 0 or 4), when its spring training, schedule and All-Star
// game may be changed.
bool league_in_quiet_time(const LEAGUE& league);

// A league that replays history holds no expansion draft: while its lock is set an automatically expanding
// league's expansion mode is "No Expansion Draft", which a build of the settings stores and shows disabled.
void correct_locked_expansion_mode(LEAGUE& league);

// The season's length a schedule can be made for.
constexpr int32_t MIN_GAMES_PER_TEAM = 2;
constexpr int32_t MAX_GAMES_PER_TEAM = 500;

// Every bound setting, in the order of its tab's rows.
const std::vector<LEAGUE_SETTING_BINDING>& league_setting_bindings();
// The row that reports the code, or null.
const LEAGUE_SETTING_BINDING* find_league_setting(int32_t code);

// The setting's value as a number (0 for a setting without a number field).
double league_setting_value(LEAGUE& league, const LEAGUE_SETTING_BINDING& binding);
// The text a text field shows for the setting: plain numbers, money text, or a real number as ".950".
std::string league_setting_text(DATABASE& database, LEAGUE& league, const LEAGUE_SETTING_BINDING& binding);

// Stores a reported value into the league: a list's value, a check box's state (1/0), or a typed text,
// read by the control's kind and kept within the setting's range (out of range: unchanged, false). Runs
// the effects that go with the code (limits that a change clears, totals that are a sum, the playoff
// structure or the start date that depend on it). *warning receives the text of a message to show
// (empty for none). True when the setting was stored.
bool store_league_setting(DATABASE& database, LEAGUE& league, const LEAGUE_SETTING_BINDING& binding, int32_t value,
                          const char* text, std::string* warning);

// The playoff rows' reports, whose codes carry the round: 2100 + r the best-of length of round r (a list,
// the page is rebuilt), 2200 + r its name (a text field). True when the code is one of them and was stored;
// *refresh tells whether the page is to be rebuilt.
bool store_playoff_round(LEAGUE& league, int32_t code, int32_t value, const char* text, bool* refresh);
constexpr int32_t PLAYOFF_BEST_OF_CODE = 2100;
constexpr int32_t PLAYOFF_ROUND_NAME_CODE = 2200;

// The years whose historical settings the strategy tab offers to import, latest first.
constexpr int32_t FIRST_IMPORT_YEAR = 1871;
constexpr int32_t LAST_IMPORT_YEAR = 2009;
// Imports the era's strategy, player creation modifiers and financial settings of that year into the
// league; its historical year is that year only while they are read. Nothing for a year of 0 or less.
void import_year_settings(LEAGUE& league, int32_t year);

// The rounds the amateur draft should fill with generated players: 5 x (round(k / n) + 1), minus 5 when
// k is above 0, k the teams of the database whose parent team plays in the league, n the league's
// teams; 5 for a league without teams.
int32_t suggested_draft_rounds(DATABASE& database, const LEAGUE& league);

// The box text when a standard league group (its caption) could not be built: its table in the world data is
// missing or does not describe it.
std::string standard_group_failure_text(const char* caption);

// The league has an affiliated (not feeder) league that is not deleted.
bool league_has_affiliates(const LEAGUE& league);
// Some league of the setup database feeds this one.
bool league_has_feeder(const LEAGUE& league);

// The database whose world the table's conditions read (other leagues, the scouting system): the setup
// database unless a page editing the loaded world puts its own in place while it builds or stores; null
// restores the setup database.
void set_league_settings_database(DATABASE* database);
DATABASE* league_settings_database();

// --- Typed numbers ---------------------------------------------------------------------------------------
// A number typed into a live field (one that reports every change) is checked against its setting's range as
// it is typed. An empty text waits (the user is retyping); a text that is no number, or a number above the
// range, is refused at once (more digits only make it larger); a number below the range waits while more
// digits could still bring it in, and is refused once the typing is complete (Return). A refused text leaves
// the setting unchanged; the message names the field and its range.
enum TYPED_VERDICT : uint8_t { TYPED_STORE, TYPED_WAIT, TYPED_REFUSED };
struct TYPED_NUMBER {
    TYPED_VERDICT verdict = TYPED_WAIT;
    double value = 0;
    std::string message;  // for a refused text
};
// The range of a typed setting: its lowest and highest value and whether it is a real number.
struct NUMBER_RANGE {
    double minimum = 0;
    double maximum = 0;
    bool real = false;
    // A whole number that may be typed with decimals: they are cut off toward zero.
    bool truncated = false;
};
TYPED_NUMBER check_typed_number(const char* caption, const char* text, const NUMBER_RANGE& range, bool complete);
// The text is a number at all (blanks after it allowed; real: with decimals).
bool is_number_text(const char* text, bool real);
// "<caption> must be a number from <minimum> to <maximum>." (reals with their decimals as needed).
std::string typed_range_message(const char* caption, const NUMBER_RANGE& range);
// The name a message gives a league setting: its caption (a modifier beside a league total: the total's caption
// and " Modifier").
std::string league_setting_caption(const LEAGUE_SETTING_BINDING& binding);
// The range of a league setting's number field: the table's range within what the field's width holds.
NUMBER_RANGE league_setting_range(LEAGUE& league, const LEAGUE_SETTING_BINDING& binding);
// The check of a text typed into a league setting's number field (whole, real or money; other controls
// store).
TYPED_NUMBER check_league_setting_text(LEAGUE& league, const LEAGUE_SETTING_BINDING& binding, const char* text,
                                       bool complete);
// A live field stores each number typed that is in range, so a refused text would leave the number of the
// digits before it: the value the setting had when the typing into that text field began is kept here and put
// back on a refusal. One field is typed into at a time.
class TYPED_FIELD_MEMORY {
public:
    // Before a typed number is stored: remembers the setting's value when another field (or another text field
    // of it, after a rebuild) is typed into now.
    void typing(const LEAGUE_FIELD& field, const void* text_field);
    // A refused text: the remembered value goes back into the field (when it is the one typed into).
    void refused(const LEAGUE_FIELD& field);
    // The check of a text typed into the field, with the steps above: the value before the typing remembered,
    // put back when the check refused the text, and forgotten once the typing was complete and the number
    // stored. Answers the check.
    TYPED_NUMBER follow(const LEAGUE_FIELD& field, const void* text_field, bool complete,
                        const TYPED_NUMBER& checked);
    // Return ended the typing: the next keystroke starts anew.
    void done() {
        address_ = nullptr;
        text_field_ = nullptr;
    }
    // The value remembered for the field, or the fallback when another field is remembered.
    double original_of(const LEAGUE_FIELD& field, double fallback) const {
        return field.address != nullptr && field.address == address_ ? original_ : fallback;
    }

private:
    void* address_ = nullptr;
    const void* text_field_ = nullptr;
    double original_ = 0;
};
TYPED_FIELD_MEMORY& typed_field_memory();

// The ranges of the world options' number fields, by code (the new game page's and the game setup page's
// options share them); false for a code without a number field.
bool world_option_range(int32_t code, NUMBER_RANGE& range);

// A template name that stays inside the templates folder: not empty, no path separator, no "..".
bool is_acceptable_template_name(const char* name);
