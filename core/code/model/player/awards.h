// A player's award and league-leader records, the award texts and morale events, the most-played position and
// the career similarity score.
//
// The player record owns the lists of these records and runs the steps that
// need the whole player (his last team, his history log, the club and league
// news); the pieces here need only the values they are given.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class BATTING_STATS;
class DATA_IO;
class PITCHING_STATS;

// The award records have no version-dependent fields; their readers and
// writers use this version for DATA_IO.
constexpr int32_t AWARD_RECORD_VERSION = 1;

// The kinds of award (PLAYER_AWARD::award_id).
enum AWARD_KIND : uint8_t {
    AWARD_PLAYER_OF_THE_WEEK = 0,
    AWARD_PITCHER_OF_THE_MONTH = 1,
    AWARD_BATTER_OF_THE_MONTH = 2,
    AWARD_ROOKIE_OF_THE_MONTH = 3,
    AWARD_PITCHER_OF_THE_YEAR = 4,
    AWARD_HITTER_OF_THE_YEAR = 5,
    AWARD_ROOKIE_OF_THE_YEAR = 6,
    AWARD_DEFENSE = 7,
    AWARD_WITHOUT_TEXT = 8,
    AWARD_ALL_STAR = 9,
    AWARD_CUSTOM = 10,
};

// One award won (17 bytes stored).
class PLAYER_AWARD : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t league_id = 0;
    int32_t team_id = 0;  // the player's last team in that league
    uint8_t sub_league_id = 0;
    uint8_t award_id = 0;  // AWARD_KIND
    int16_t year = 0;      // calendar year of the game date
    int16_t season = 0;    // the league's season year
    uint8_t position = 0;  // the position the award is for, 0 when none
    uint8_t day = 0;
    uint8_t month = 0;
};

// One place in a league's leader list (17 bytes stored).
class PLAYER_LEAGUE_LEADER : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t league_id = 0;
    uint8_t sub_league_id = 0;
    int16_t year = 0;      // the league's season year
    uint8_t category = 0;  // the league's own leader categories
    uint8_t place = 0;
    double amount = 0.0;
};

// The league's texts that the award history texts use (null counts as empty).
struct AWARD_LEAGUE_TEXTS {
    int32_t season_year = 0;
    const char* abbr = "";
    // The name of the award's sub-league; empty when it has none.
    const char* sub_league_name = "";
    const char* name = "";
    const char* pitcher_award_name = "";
    const char* hitter_award_name = "";
    const char* rookie_award_name = "";
    const char* defense_award_name = "";
    const char* custom_award_name = "";
};

// The player's history text of an award ("Wins the ABL Player of the Week
// Award."); empty for kind 8 and unknown kinds. position is the award's
// position (used by the defence award). A ring of five strings.
const ZIRK_STRING& get_award_history_text(int32_t kind, const AWARD_LEAGUE_TEXTS& league, int32_t position);

// The morale event an award sends (29 weekly, 30 monthly or All-Star, 31
// season, 32 defence or custom); 0 when it sends none.
int32_t get_award_morale_event(int32_t kind);

// Where an award of a team (team id not 0) is announced besides the player's
// own history: the club's news (all but the All-Star selection), the parent
// club's news (the pitcher and hitter awards) and the league's news (all but
// the All-Star selection).
bool award_reaches_club_news(int32_t kind);
bool award_reaches_parent_club_news(int32_t kind);
bool award_reaches_league_news(int32_t kind);

// The club news line: the position abbreviation (a pitcher's role), the
// player's link, " honored: " and the history text.
ZIRK_STRING make_award_club_news_text(int32_t position_or_role, const char* player_link,
                                      const char* history_text);
// The league news line: the position's name, the player's link, " of the ",
// the club's link, " honored: " and the history text.
ZIRK_STRING make_award_league_news_text(int32_t position_or_role, const char* player_link,
                                        const char* club_link, const char* history_text);

// The position 1..9 with the most games (games_by_position[1..9]; index 0 is
// not read), the first on ties; own_position when every count is 0 or less.
int32_t pick_most_played_position(const int32_t (&games_by_position)[10], int32_t own_position);

// The similarity weight of a position: 1 P 500, 2 C 240, 3 1B 12, 4 2B 132,
// 5 3B 84, 6 SS 168, 7 LF 40, 8 CF 65, 9 RF 48, any other 0.
int32_t get_similarity_position_value(int32_t position);

// One career as the similarity comparison sees it: the summed regular-season
// totals over the league filter and age limit (batting for hitters, pitching
// for pitchers).
struct SIMILARITY_CAREER {
    int32_t player_id = 0;
    bool is_pitcher = false;
    uint8_t throws = 1;
    int32_t most_played_position = 0;
    const BATTING_STATS* batting = nullptr;
    const PITCHING_STATS* pitching = nullptr;
};

// The candidate's similarity score to the reference, 0..1000: 0 for the same
// player (the same player id), for a pitcher against a hitter, or when the
// totals the comparison needs are missing. A pitcher counts as a reliever when
// more than half of his games were in relief.
int32_t compute_similarity_score(const SIMILARITY_CAREER& reference, const SIMILARITY_CAREER& candidate);
