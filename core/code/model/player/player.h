// PLAYER: the central record of one baseball player, with his state, contracts, ratings, values and
// statistics history.
//
// A player is a PERSON (person_type 0, id = player id) with his injury and
// fatigue state, roster and service status, current contract and extension,
// the true and shown rating sets, his values, draft and career facts, morale
// and popularity, strategy overrides and his history as lists of small
// records. He owns his lists and their elements (not the offers of
// contract_offers, which the database's offer collection owns), his texts,
// his contracts, his scratch totals and, through PERSON, his face.
//
// The stored form (players.dat and retired.dat) is in player_stored_form.cpp;
// the summing of statistics lines in player_stats_accumulation.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/contracts/contract.h"
#include "model/contracts/offer_list.h"
#include "model/person/person.h"
#include "model/player/player_fatigue.h"
#include "model/player/player_sub_records.h"
#include "model/player/rating_sets.h"
#include "model/stats/game_bookkeeping.h"
#include "model/stats/statistics_totals.h"
#include "mytools/enum_codes.h"
#include "zirk/calendar_date.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class INJURY;
class PLAYER;
class LEAGUE;
class TEAM;
struct STORED_FORMS;

// The player's values (all computed by the valuation, nothing here fills
// them).
struct PLAYER_VALUES {
    int16_t offensive_value = 0;
    int16_t offensive_value_talent = 0;
    int16_t offensive_value_vsl = 0;
    int16_t offensive_value_vsr = 0;
    int16_t pitching_value = 0;
    int16_t pitching_value_talent = 0;
    int16_t pitching_value_vsl = 0;
    int16_t pitching_value_vsr = 0;
    int16_t position_values[10] = {};  // by position 1..9 (index 0 kept, stored)
    int16_t overall_value = 0;
    int16_t overall_value_vsl = 0;
    int16_t overall_value_vsr = 0;
    int16_t talent_value = 0;
    int16_t career_value = 0;
    int16_t leadoff_value_vsl = 0;
    int16_t leadoff_value_vsr = 0;
    int16_t running_value = 0;
    int16_t stealing_value = 0;
    int16_t stats_value = 0;
    int16_t stats_value_pitching = 0;
    int16_t stats_mod = 0;
    int16_t ratings_value = 0;
    int16_t relief_value = 0;
    int16_t relief_value_talent = 0;
    int16_t pitching_ratings_value = 0;
    double season_performance = 0.0;

    bool operator==(const PLAYER_VALUES&) const = default;
};

// Raw sums of a player's season lines: hits, home runs, RBI, runs, wins, saves, strikeouts and the positive
// values alone.
struct PLAYER_CAREER_SUMS {
    int64_t hits = 0;
    int64_t home_runs = 0;
    int64_t rbi = 0;
    int64_t runs = 0;
    int64_t wins = 0;
    int64_t saves = 0;
    int64_t strikeouts = 0;
    double batting_vorp = 0.0;
    double pitching_vorp = 0.0;
};

// The part of a player that only one who still plays keeps (not stored), apart from the player record:
// made when it is first written (his first game, or the first time a general manager works him out) and
// let go of when he retires, so that the many retired players of a long career do not carry it.
struct PLAYER_LIVE_PART {
    // The game's own lines, which stand in for the game lines of a league that keeps none, and the pitch
    // repertoire.
    BASIC_BATTING_STATS own_batting;
    BASIC_PITCHING_STATS own_pitching;
    BASIC_FIELDING_STATS own_fielding;
    PITCH_CHOICE repertoire[PITCH_TYPE_COUNT];

    // The game being played (model/stats/game_bookkeeping.cpp): positions_played (the positions taken,
    // in order; 0 empty), facing_pitcher (the pitcher he faces, or for a runner the pitcher charged with
    // him), the references to the lines the game adds to, the index of his batter-versus-pitcher records
    // and the plate appearances recorded in the game (SHORT_BATTING_STATS, not owned: those kept also sit
    // in at_bats). end_game clears them.
    uint8_t positions_played[PLAYER_GAME_POSITIONS] = {};
    const PLAYER* facing_pitcher = nullptr;
    PLAYER_GAME_LINES game_lines;
    BATTER_VS_PITCHER_INDEX batter_vs_pitcher_index;
    PTRARRAY game_work_list{10, 10};  // grows by ten, as the player's short lists do

    // The computer general manager's scratch, refilled at the start of every team routine that reads
    // it: the evaluation values its sorts use, the value and position it judges the player by, his
    // ratings at positions 1..10 (index 0 position 1) and his rank in a sorted list; and his score in
    // the season's award vote.
    PLAYER_VALUES working_values;
    int32_t ai_value = 0;
    int32_t ai_position = 0;
    int16_t position_rating_scratch[10] = {};
    int32_t fixed_rank = 0;
    double award_vote_score = 0.0;
    // What other routines keep of him for a while: the league leaders' count of his batting-crown firsts,
    // and the figure a page's list of free agents shows beside him (his demand).
    int32_t stats_scratch = 0;
    int32_t contract_scratch = 0;
    // The keep bonus's answer whether he is on his way to a league's Hall of Fame, kept for the run of
    // the clubs' decisions numbered keep_bonus_run (0: none) with the league and the counts of his season
    // batting and pitching lines it was asked with (model/team/team_selection.cpp).
    uint64_t keep_bonus_run = 0;
    int32_t keep_bonus_league_id = 0;
    int32_t keep_bonus_batting_lines = 0;
    int32_t keep_bonus_pitching_lines = 0;
    bool keep_bonus_hall_of_famer = false;
    // The raw career sums of his season lines of the seasons before season_year in the league, which the
    // Hall of Fame quick look (LEAGUE::may_be_hall_of_famer) and the career milestones of a game read, with
    // the lines they took in the lists' order: a game writes only lines of its own season, so while the
    // lists still begin with these lines, a question walks only the lines behind them.
    struct HALL_OF_FAME_PAST_SUMS {
        using SUMS = PLAYER_CAREER_SUMS;
        int32_t league_id = 0;
        int32_t season_year = 0;  // 0: nothing kept
        std::vector<const void*> batting_lines;
        std::vector<const void*> pitching_lines;
        SUMS sums;
    } hall_of_fame_past;
};

// The part of a player that his dealings with the clubs fill, stored as the rest of his record is (unlike
// the live part) but holding nothing in nearly every retired player: the extension of his contract, the
// draft negotiation's offers and rounds, the salary arbitration's figures, the strategy his team set
// for him alone, the clubs' contract offers to him, his scouting reports and real fielding ratings, and
// the texts of his historical team, his injury and his extra text. Made the first time
// it is asked for through a player that may change; a retired player lets go of it while it holds what a
// new part holds (at his retirement, after his record is read or written and at each day's end), so that
// the retired players of a long career do not carry it and his stored form stays the same.
struct PLAYER_CLUB_PART {
    PLAYER_CONTRACT contract_extension;
    int16_t bonus_offer_rounds = 0;
    // The current offer first, the previous one second.
    PLAYER_BONUS_OFFER bonus_offers[2];
    int32_t arbitration_offer = 0;   // the team's salary figure; 0 = none
    int32_t arbitration_demand = 0;  // the player's salary figure; 0 = not worked out
    uint8_t arbitration_offered = 0;

    // The strategy overrides.
    uint8_t strategy_override_team = 0;
    int32_t strategy_stealing = 0;
    int32_t strategy_running = 0;
    int32_t strategy_bunt_for_hit = 0;
    int32_t strategy_sac_bunt = 0;
    int32_t strategy_hit_run = 0;
    int32_t strategy_hook_start = 0;
    int32_t strategy_hook_relief = 0;
    int32_t strategy_pitch_count = 0;
    uint8_t strategy_only_allow_single_inning_saves = 0;
    int32_t strategy_pitch_around = 0;
    uint8_t strategy_sticky_lineup = 0;
    uint8_t strategy_sticky_position = 0;
    uint8_t strategy_no_pinch_if_rested = 0;
    uint8_t strategy_never_pinch_hit = 0;
    uint8_t strategy_defensive_sub = 0;
    uint8_t strategy_never_defensive_sub_for = 0;

    // Texts that nearly every retired player holds none of.
    ZIRK_STRING historical_team_id;
    ZIRK_STRING extra_text;
    ZIRK_STRING injury_text;  // the injury's name when injury_id names none

    // Lists that hold nothing in nearly every retired player (owned elements, except contract_offers),
    // each growing by ten as the player's short lists do.
    PTRARRAY real_fielding_ratings{10, 10};  // REAL_FIELDING_RATINGS
    PTRARRAY scouting_reports{10, 10};       // SCOUTING_REPORT
    // The offers made to him (not owned) and best_contract_offer_id, the id of
    // the offer he favours.
    PLAYER_OFFER_LIST contract_offers;

    // Every field as a new part has it, and every list empty.
    bool is_blank() const;
};

// A player's statistics lists (owned elements), apart from the player record: what a retired player
// whose details are on disk holds none of. Made when it is first asked for to be changed
// (PLAYER::lists_part), kept while he plays, and let go of by a retired player once it holds nothing (his
// details written or put away, and at each day's end), so that the many retired players of a long career do
// not carry it.
struct PLAYER_STATS_LISTS {
    PLAYER_STATS_LISTS();
    PLAYER_STATS_LISTS(const PLAYER_STATS_LISTS&) = delete;
    PLAYER_STATS_LISTS& operator=(const PLAYER_STATS_LISTS&) = delete;

    PTRARRAY season_batting_lines;        // BASIC_BATTING_STATS, kept sorted
    PTRARRAY real_batting_lines;          // BASIC_BATTING_STATS
    PTRARRAY neutralized_batting_lines;   // BASIC_BATTING_STATS
    PTRARRAY game_batting_lines;          // BASIC_BATTING_STATS
    PTRARRAY individual_batting_lines;    // INDIVIDUAL_BATTING_STATS
    PTRARRAY at_bats;                     // SHORT_BATTING_STATS
    PTRARRAY season_pitching_lines;       // BASIC_PITCHING_STATS, kept sorted
    PTRARRAY real_pitching_lines;         // BASIC_PITCHING_STATS
    PTRARRAY neutralized_pitching_lines;  // BASIC_PITCHING_STATS
    PTRARRAY game_pitching_lines;         // BASIC_PITCHING_STATS
    PTRARRAY season_fielding_lines;       // BASIC_FIELDING_STATS, kept sorted
    PTRARRAY real_fielding_lines;         // BASIC_FIELDING_STATS
    PTRARRAY neutralized_fielding_lines;  // BASIC_FIELDING_STATS
    PTRARRAY awards;                      // PLAYER_AWARD
    PTRARRAY streaks;                     // PLAYER_STREAK
    PTRARRAY league_leaders;              // PLAYER_LEAGUE_LEADER
    PTRARRAY events;                      // PLAYER_EVENT

    // No list holds an element.
    bool is_empty() const;
};

// What lists() reads of a player without a lists part: every list empty.
extern const PLAYER_STATS_LISTS NO_STATS_LISTS;

// What club() reads of a player without a club part.
extern const PLAYER_CLUB_PART NO_CLUB_PART;

// What live() reads of a player without a live part.
extern const PLAYER_LIVE_PART NO_LIVE_PART;

// A starter grade (PLAYER::get_starter_grade) from which a player is one who starts.
constexpr int32_t STARTER_GRADE_TO_START = 3;
// The personal numbers a player is given are 1..PLAYER_PERSONAL_NUMBER_RANGE.
constexpr int32_t PLAYER_PERSONAL_NUMBER_RANGE = 10000000;
// Number of days of pitch counts the fatigue keeps.
constexpr int32_t PLAYER_FATIGUE_DAYS = 6;
// A day-to-day injury up to this strength leaves the player available.
constexpr int16_t PLAYER_DTD_AVAILABLE_LIMIT = 20;
// Days a player counts as newly signed after joining a team.
constexpr uint8_t PLAYER_SIGNING_COOLDOWN_DAYS = 90;

class PLAYER : public PERSON {
public:
    // The PERSON defaults, then every field zero except: is_major 1 in the
    // contract, the split ratios 1.0, stats_loaded 1; no live part and no club
    // part (a new one has is_major 1 in the extension, every other field zero).
    PLAYER();
    // unload_stats, clear_scouting_reports, then the lists and texts; the
    // face goes with the PERSON part.
    ~PLAYER() override;
    PLAYER(const PLAYER&) = delete;
    PLAYER& operator=(const PLAYER&) = delete;

    // --- Stored form (player_stored_form.cpp) -------------------------------
    // Reads and writes one record of the current version (28); false at the
    // first failed item, the player then partly filled.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions at the player version of the DATA_IO's stored forms
    // (the person part at the person version); reading also runs the
    // conversions of older versions. A retired player read with
    // stats_skipped_on_load set (summary mode) keeps his scouting reports
    // and real fielding factors but skips the statistics lists and gets
    // stats_loaded 0.
    bool serialize(DATA_IO& io) override;
    // Pages a retired player's full record in from the retired players file
    // (read under its stored forms) at retired_file_position. False,
    // reported through silent_error_msg, when he has no position, the
    // position lies beyond the end of the file or the record cannot be read;
    // he then stays not loaded (stats_loaded 0) with his position kept, so
    // his statistics on disk are not given up.
    bool load_from_retired_file(DATA_DEVICE& retired_file, const STORED_FORMS& forms);
    // Writes his age as it stands into a stored record of his written in those forms (a page-in keeps the
    // age in memory, which the years move, over the one his record holds). False, the record unchanged,
    // when it is too short to hold one.
    bool write_age_into_record(std::vector<uint8_t>& record, const STORED_FORMS& forms);
    // A retired player's statistics lists (those a summary read skips) are put away as the very bytes
    // his stored form holds them in, packed: the lists are freed and stats_loaded goes to 0, the scouting
    // reports and real fielding factors stay. False (nothing done) for a player who is not retired, whose lists
    // are not in memory or are put away already. take_back_lists reads them in again from those bytes
    // (stats_loaded 1), lets go of the bytes and, as a page-in from the retired players file does,
    // drops the game records of seasons turned since; false when nothing was put away or the bytes do
    // not read back, the bytes then kept and he not loaded. Writing him takes his lists back first, and
    // unload_stats lets go of the bytes.
    //
    // Lists paged in from the retired players file and not changed since (their stored bytes the same as
    // when note_lists_as_read_from_file was called on them) are not put away: put_away_lists lets go of
    // them and notes them as on the file (lists_on_file), and load_lists_from_retired_file reads them
    // alone back from his record there, leaving the rest of him as it stands in memory.
    bool put_away_lists();
    bool take_back_lists();
    bool has_put_away_lists() const { return put_away_lists_ != nullptr; }
    // Notes the lists in memory as those his record in the retired players file holds (after a page-in).
    void note_lists_as_read_from_file();
    // Notes his whole record as the retired players file holds it at retired_file_position (its stored
    // bytes, read in the current forms, after a page-in of all of him), with his age in memory written into
    // it as a save's copy of it does. While the bytes a write of him gives are those, put_away_lists lets go
    // of all he read back to the file: he is left as one never paged in (no lists, nothing put away, not
    // lists_on_file, record_on_file, retired_file_length that record's), so that a save copies his record.
    void note_record_as_read_from_file(std::vector<uint8_t>& record, const STORED_FORMS& forms);
    // Whether his lists were let go of unchanged, to be read again from his record in the retired
    // players file; a save's write of him or unload_stats ends it.
    bool lists_on_file() const { return lists_on_file_ != 0; }
    // Whether his lists were let go of with all of him as his record in the retired players file holds him
    // (note_record_as_read_from_file): a save's copy of that record and unload_stats end it, a page-in
    // reads all of him again.
    bool record_on_file() const { return record_on_file_ != 0; }
    // Reads his lists alone from his record at retired_file_position (read under its stored forms), as a
    // take-back does from put-away bytes: stats_loaded 1, the game records of seasons turned since
    // dropped. False, reported through silent_error_msg, when he has no lists on the file or the record
    // cannot be read; he then stays as he was.
    bool load_lists_from_retired_file(DATA_DEVICE& retired_file, const STORED_FORMS& forms);
    // While his lists are out of memory (put away or unloaded): the newest season of his awards as they
    // were let go of (0 without awards), so that a search for a season's award winners passes him by
    // unread; -1 when not known (his lists never in memory since his record was read).
    int32_t released_awards_newest_season() const { return released_awards_newest_season_; }
    // While his lists are out of memory: whether the season's turn of a league at this season year would
    // trim nothing from them (drop_statistics_details), as they went and under the world's keep-career
    // options now; false when not known (never in memory since his record was read, or game lines among
    // them) or under other options than when they went. While true, the turn leaves his lists on disk.
    bool released_lists_untrimmed_at(int32_t season_year) const;
    // The bytes held for the put-away lists (packed); 0 without.
    size_t put_away_bytes() const { return put_away_lists_ != nullptr ? put_away_lists_->capacity() : 0; }

    // --- Lists ----------------------------------------------------------------
    // Deletes the elements of every statistics, award, streak, league-leader
    // and event list and of the real fielding factors, empties
    // contract_offers without touching the offers, lets go of put-away lists
    // and sets stats_loaded 0. The scouting reports are kept.
    void unload_stats();
    // Delete every element of that list and empty it.
    void clear_scouting_reports();
    void clear_real_fielding_ratings();
    void clear_events();
    // Every offer of contract_offers becomes void, the list is emptied (the
    // offers stay in the database's collection) and no offer is favoured.
    void void_contract_offers() {
        if (club_part_) club_part_->contract_offers.void_contract_offers();
    }

    // --- Small operations -----------------------------------------------------
    // On waivers, no claim, no day left.
    bool has_cleared_waivers() const;
    // The name of injury injury_id in the game database's injuries list when
    // it names one, else injury_text; " " when that is empty. A ring of three.
    const ZIRK_STRING& get_injury_name() const;
    // role for a pitcher (position 1), else position.
    int32_t get_position_or_role() const;
    // The current contract's salary of its current year when it is a major
    // league contract, else 0 (also for a year outside the contract's table).
    int32_t get_current_salary() const;
    // years - current_year of the current contract.
    int32_t get_contract_years_left() const;
    // A major league contract with a salary above 0 in the current year.
    bool has_paid_major_contract() const;
    // Not on the secondary roster or the 60-day list, not designated for
    // assignment with more than 3 major league years, and at least
    // years_protected_from_rule_5 years of pro service.
    bool is_rule5_candidate() const;
    // Options used exactly 3 and none this year.
    bool is_out_of_options() const;

    // --- Scouted ratings (scouting_report_history.cpp) ----------------------------------
    // Fills the displayed ratings with what the scout's organisation knows of
    // him: the true ratings while the complete scouting system is off (true),
    // else the scout's report (true) or, without one, an empty block (false).
    bool show_ratings_for_team(int32_t scout_id);

    // --- History log (player_history.cpp) ----------------------------------------------
    // Appends the line to his history log, dated with the game date, and
    // marks him changed; nothing for a null or empty text.
    void add_history_line(const char* text);
    // An award (AWARD_KIND) of the league and sub-league, dated today, for
    // the position (the defence award's; 0 none): his award list, his history
    // line and the award's morale event, and unless it is the All-Star
    // selection the news lines of his club (the hitter and pitcher awards also
    // the parent club's) and of the league.
    void add_award(int32_t league_id, int32_t sub_league_index, int32_t kind, int32_t position);
    // Records a league-leader place of the league's current season: the category, the place and the
    // figure that earned it.
    void add_league_leader(int32_t league_id, int32_t sub_league_index, int32_t category, int32_t place,
                           double amount);
    // The position 1..9 with the most games in his season fielding lines of the league (0 = every league)
    // through max_age (0 = no limit), the first on ties; his own position without any games.
    int32_t get_most_played_position(int32_t league_id, int32_t max_age) const;
    // The candidate's similarity_score to the reference's career through max_age (0 = no limit) in the league
    // (0 = every league), 0..1000. The reference's regular-season career totals (batting for a hitter,
    // pitching for a pitcher) and his most_played_position are the caller's, summed the same way; the
    // candidate's are summed here into his own totals.
    static void compute_similarity(int32_t max_age, const PLAYER& reference, PLAYER& candidate, int32_t league_id);

    // --- Scouting grade (player_scouting_grade.cpp) -------------------------------------
    // His 20..80 grade of current ability (current_only) or potential among
    // the players of his position in the governing league of the league (0:
    // the top league), from a scratch value block; 0 without such a league.
    // From age 30 the potential never reads above the current ability, and
    // a potential at most 5 below it (any below it while the overall rating
    // is not the computer's evaluation) reads as equal.
    int32_t get_scouting_grade(int32_t league_id, bool current_only);
    // The grades of get_scouting_grade with current_only set, and clear (unless null), from one working out of
    // his values.
    void get_scouting_grades(int32_t league_id, int32_t& current, int32_t* potential);
    int32_t get_current_scouting_grade(int32_t league_id);

    // --- The club part (player.cpp) ----------------------------------------------
    // His club part, made (as a new one is) when he has none. Handing it out to be changed notes that his
    // offer list may hold something (may_hold_offers).
    PLAYER_CLUB_PART& club();
    // The club part to read: his own, or for a player without one a part as a new one is.
    const PLAYER_CLUB_PART& club() const { return club_part_ ? *club_part_ : NO_CLUB_PART; }
    // The club part when he has one; nullptr before it was first asked for and after a retired player
    // let go of it.
    const PLAYER_CLUB_PART* find_club_part() const { return club_part_.get(); }
    // Where the record names his club part: a walk asks for that line ahead of reading it.
    const void* club_part_link() const { return &club_part_; }
    // A retired player lets go of a club part that holds what a new one holds; nothing otherwise.
    void release_blank_club_part();
    // False only while his offer list is empty and he favours no offer: set whenever his club part is
    // handed out to be changed, cleared where the day's offer work or the day's end finds nothing there.
    // Those pass a player by unread while it is false (his club part lies elsewhere in memory).
    bool may_hold_offers() const { return may_hold_offers_ != 0; }
    // Empties his offer list (the offers stay in the database's collection) without making a club part,
    // and notes that he holds no offer when he favours none either.
    void empty_offer_list();

    // --- What a retired player holds for the day (player.cpp) ---------------------------------
    // A retired player who takes into memory what the day's end lets go of (his statistics lists, his
    // summed totals, his live or club part) joins retired_players_holding_parts, once; each part's making
    // calls it, and so does a database that reads his lists back. Nothing for a player who plays.
    void note_held_by_retired() const;

    // --- Contract negotiation and signing (player_negotiation.cpp) -----------------------
    // A team submits the offer: submitted, not answered, one round more,
    // dated now; now and then it becomes a rumour in the news.
    void submit_contract_offer(CONTRACT_OFFER& offer);
    // What a free agent measures a human team's first offer against.
    void make_reference_offer(CONTRACT_OFFER& offer, int32_t team_id);
    // The free-agent offer a computer team starts from.
    void build_team_contract_offer(CONTRACT_OFFER& offer, int32_t team_id);
    // The least average salary of a multi-year free-agent deal during the season.
    int32_t get_in_season_minimum_average(int32_t team_id);
    // The free agent's asking price shown to the user, and its average a
    // year (0 when he would take a minor-league deal; team 0: the first team
    // of the top league).
    void make_free_agent_demand_offer(CONTRACT_OFFER& offer, int32_t team_id);
    int32_t get_free_agent_demand_average(int32_t team_id);
    // The extension he asks of his team (the computer's side), the asking
    // price shown to the user and its average, and the player page's estimate.
    void make_extension_demand_offer(CONTRACT_OFFER& offer, int32_t team_id);
    void make_extension_asking_offer(CONTRACT_OFFER& offer, int32_t team_id);
    int32_t get_extension_asking_average(int32_t team_id);
    void estimate_extension_demand(CONTRACT_OFFER& offer, int32_t team_id);
    // The counter-offer shown after he turned down the user's offer.
    void make_counter_offer(CONTRACT_OFFER& counter, const CONTRACT_OFFER& last, bool extension);
    // Teams of the league may sign him as a free agent.
    bool is_available_to_league(int32_t league_id);
    // Set when he signs a major-league contract as a free agent (the roster
    // routines keep such a player); kept in the stored roster byte for it.
    uint8_t& signed_as_major_free_agent() { return roster_extra_a; }
    uint8_t signed_as_major_free_agent() const { return roster_extra_a; }

    // --- Draft signing (player_draft_signing.cpp) -----------------------------------------
    // The drafting team negotiates through bonus_offers[0] (the current
    // offer; [1] the offer answered before): fill it (or make_draft_demand_offer),
    // submit_draft_offer, then answer_draft_offer once a day until it gives
    // DRAFT_ANSWER_SIGNED or DRAFT_ANSWER_BROKE_OFF.
    // A high-school player of stored signability 2..5 whose fixed number
    // makes him one in twelve: he asks his whole bonus demand.
    bool is_draft_holdout() const;
    // 1 "Extremely Hard" .. 5 "Very Easy" to sign for the team (0: any team),
    // from his schooling, age, liking of the team and intelligence; two steps
    // easier after he refused to sign once.
    int32_t get_signability(int32_t team_id) const;
    // He would sign for the slot value of his pick (the page shows "Slot").
    bool signs_for_slot_bonus(int32_t team_id) const;
    // The lists' name of the same test: where it holds they show "Slot" for
    // his demand.
    bool is_hard_to_sign(int32_t team_id) const { return signs_for_slot_bonus(team_id); }
    // A greedy early first-round pick of 20 or older asks a major-league contract too.
    bool wants_major_league_contract() const;
    // The years and yearly salary of that contract; false without a draft league.
    bool get_draft_major_league_demand(int32_t& years, int32_t& salary) const;
    // The slot value of his pick in his draft league (a round later for a
    // supplemental pick, and for picks after the first round when the
    // draft has a supplemental round).
    int32_t get_draft_slot_bonus() const;
    // Fills the current offer with what he asks of the team: a share of his
    // demand by his signability, at least (part of) the slot; with a
    // major-league contract when he wants one, at its yearly salary.
    void make_draft_demand_offer(int32_t team_id);
    // The offers of the team after which he breaks off.
    int32_t get_draft_negotiation_limit(int32_t team_id) const;
    void submit_draft_offer();
    // DRAFT_ANSWER: on a day he answers (every day at the signing deadline,
    // else by a draw that grows with the offer's age) the offer is measured
    // against his required amount and the previous offer (a worse one counts
    // an extra round); without a draft league he refuses and records nothing.
    int32_t answer_draft_offer();
    void clear_draft_negotiation();

private:
    // A setback in his recovery (heal: the doctor's rating) and the off-the-DL notice.
    void suffer_injury_setback(int32_t heal);
    void notify_off_disabled_list();
    // The steps of the negotiation (player_negotiation.cpp).
    const LEAGUE* start_asking_offer(CONTRACT_OFFER& offer, int32_t team_id);
    static double apply_state_rule(CONTRACT_OFFER& offer, double factor, const TEAM& team, const LEAGUE& league);
    const LEAGUE* start_extension_offer(CONTRACT_OFFER& offer, int32_t team_id);
    bool apply_arbitration_extension(CONTRACT_OFFER& offer, int32_t team_id, const LEAGUE& league);
    void apply_extension_length(CONTRACT_OFFER& offer, const LEAGUE& league);
    bool answers_offer_today(const CONTRACT_OFFER& offer, const LEAGUE& league);
    void answer_contract_offer(CONTRACT_OFFER& offer, const LEAGUE& league, TEAM& team,
                               bool& answered_against_favoured);
    void sign_favoured_offer(CONTRACT_OFFER& offer, bool answered_against_favoured);
    std::vector<int32_t> other_bidding_teams(int32_t signing_team_id) const;
    void write_signing_texts(TEAM& team, const CONTRACT_OFFER& offer, bool extension);

public:
    // --- Contract demands and attitudes (player_contract_demands.cpp) -------------------
    // (The demand itself is PLAYER_CONTRACT::make_contract_demand.) The
    // contract he asks in the league with his service status applied: a
    // pre-arbitration or arbitration-eligible player (every player when
    // honour_talent is set and his talent class is above 3) asks a share of
    // his demand, a free agent 10% more and perhaps a no-trade clause, a
    // pre-arbitration player half of it for one or two years.
    PLAYER_CONTRACT make_contract_request(int32_t league_id, bool own_league_only, bool honour_talent);
    // Cuts a large contract of a player who played little in the league
    // (this and last season against the schedule) by his share of playing
    // time, at most by half, and to two years below 80% of it.
    void apply_playing_time_discount(PLAYER_CONTRACT& contract, int32_t league_id);
    // -5..5: how many steps of 15 preference points he likes team A more than B.
    int32_t get_preference_steps(int32_t team_a, int32_t team_b) const;
    // The negotiation rounds after which he breaks off with the team.
    int32_t get_patience(int32_t team_id) const;
    // He would sign a minor-league contract with the team's organisation
    // (ignore_history: regardless of his recent major-league past and of the
    // organisation's affiliates).
    bool accepts_minor_league_contract(int32_t team_id, bool ignore_history);
    // He reaches free agency after this season and prefers to test it over an
    // extension with the team.
    bool wants_to_test_free_agency(int32_t team_id);
    // A veteran star (30 or older, talent class 5 or more) wants a no-trade
    // clause when his fixed number falls under loyalty + home preference +
    // age - 150 (modulo 700).
    bool wants_no_trade_clause() const;
    // He would refuse to be taken off his organisation's 40-man roster.
    bool refuses_outright_removal() const;
    // He has broken off with the team, or as a free agent in the season he
    // turns down the team he played for this season that he cares little for.
    bool refuses_to_negotiate(int32_t team_id);
    // He may refuse an assignment to the minor leagues by the team (0: his own).
    bool can_refuse_assignment(int32_t team_id) const;
    // The marks the lists put after his name, under his governing league's rules, in this order: "*" on the
    // 40-man roster of a league with such a roster; "+" out of options where the league has options; "#" a
    // rule 5 candidate where the league, not a feeder, holds a rule 5 draft; "^" more than four major
    // league years in an organisation with affiliates. Empty when his league is unknown. One of a ring of
    // three texts.
    const ZIRK_STRING& get_roster_marks() const;
    // Signed this season (a major-league contract early in the season, or a
    // draftee of this season) for the trade rules.
    bool is_recently_signed() const;

    // --- Personality and durability texts (player_personality_texts.cpp) ---------------
    // 0 none, 1..5 the marked characters of an established player (each with
    // its own text category).
    int32_t get_personality_class() const;
    // The personality paragraph: a text category for players early in their
    // careers and for the marked characters, else composed from the phrases
    // of his strong and weak traits (empty never: a plain player gets the
    // category of no particular trait).
    void make_personality_text(ZIRK_STRING& out);
    // 1 "Iron Man ", 2 "Durable ", 3 "Normal", 4 "Fragile ", 5 "Wrecked ".
    int32_t get_durability_class() const;
    void get_durability_text(ZIRK_STRING& out) const;

    // --- Talent class, free agency and injury texts (player_talent_class.cpp,
    // player_free_agency.cpp, player.cpp) --------------------------------------
    // 1..7 from the stars of his scouting grade of current ability in his
    // governing league, else that of his last league, else the top league
    // (player_talent_class.h); 3 without a league or a grade.
    int32_t get_talent_class() const;
    // His major-league contract ends after this season without an extension,
    // his governing league plays with financial rules and a minimum of
    // service years for free agency, and he has at least that many.
    bool is_pending_free_agent() const;
    // The catalogue's description of his injury when it has one, else the
    // injury's name (" " when none). A ring of three.
    const ZIRK_STRING& get_injury_description() const;

    // --- Plate appearances of the game being played (player_plate_appearances.cpp) ---
    // A new record copied from the game's plate-appearance record (`pinch` 1
    // when game_state says he is pinch hitting), appended to game_work_list
    // and, with keep, to at_bats, which then owns it. Without keep the
    // caller owns it (the game frees it when the game ends).
    SHORT_BATTING_STATS* add_plate_appearance(const SHORT_BATTING_STATS& record, bool keep);

    // --- Ratings --------------------------------------------------------------
    // The facts of this player that the rating computations read.
    PLAYER_PROFILE get_rating_profile() const;
    // The split operations on this player's ratings.
    void blend_overall_ratings();
    void store_split_ratios(bool ignore_pitch_mix);
    void apply_split_ratios();

    // --- Statistics accumulation (player_stats_accumulation.cpp) --------------
    // total += line or total, the added record's header copied, the derived
    // figures recomputed; each returns the total.
    static BATTING_STATS& accumulate_basic_batting(BATTING_STATS& total, const BASIC_BATTING_STATS& line);
    static BATTING_STATS& accumulate_batting(BATTING_STATS& total, const BATTING_STATS& other);
    static PITCHING_STATS& accumulate_basic_pitching(const BASIC_PITCHING_STATS& line, PITCHING_STATS& total);
    static PITCHING_STATS& accumulate_pitching(PITCHING_STATS& total, const PITCHING_STATS& other);

    // --- Statistics scratch totals (not stored) -----------------------------
    // The totals the summing queries fill, held apart from the record: made the first time any of them
    // is asked for (zero, as a loaded player's are), kept while he plays, and let go of by a retired
    // player at each day's end (release_stats_totals, from the database's day end), so that the retired
    // players of a long career do not each carry them. A reference taken to them lasts until they are
    // let go of.
    BATTING_STATS& batting_stats() { return stats_totals().batting; }
    const BATTING_STATS& batting_stats() const { return stats_totals().batting; }
    PITCHING_STATS& pitching_stats() { return stats_totals().pitching; }
    const PITCHING_STATS& pitching_stats() const { return stats_totals().pitching; }
    FIELDING_STATS& fielding_stats() { return stats_totals().fielding; }
    const FIELDING_STATS& fielding_stats() const { return stats_totals().fielding; }
    bool has_stats_totals() const { return stats_totals_ != nullptr; }
    void release_stats_totals() { stats_totals_.reset(); }

    // --- Injury ------------------------------------------------------------
    uint8_t injury_is_injured = 0;
    uint8_t injury_dtd_injury = 0;  // a day-to-day injury
    uint8_t injury_career_ending = 0;
    uint8_t injury_dl_left = 0;  // days left on the disabled list
    int16_t injury_left = 0;     // days of injury left
    int16_t dtd_injury_effect = 0;
    int16_t injury_length = 0;    // days, when the injury began
    int16_t injury_setbacks = 0;  // in the current recovery
    int32_t injury_id = 0;        // 1-based in the injuries list; else the club part's injury_text
    uint8_t prone_overall = 0;
    uint8_t prone_leg = 0;
    uint8_t prone_back = 0;
    uint8_t prone_arm = 0;

    // --- Fatigue -----------------------------------------------------------
    int16_t fatigue_pitches[PLAYER_FATIGUE_DAYS] = {};  // pitches of the last six days
    int16_t fatigue_extra = 0;
    int16_t fatigue_points = 0;
    uint8_t fatigue_played_today = 0;

    // --- Roster and service status -----------------------------------------
    uint8_t roster_uniform_number = 0;
    uint8_t playing_level = 0;
    uint8_t is_active = 0;
    uint8_t is_on_secondary = 0;
    uint8_t is_on_dl = 0;
    uint8_t is_on_dl60 = 0;
    uint8_t must_be_active = 0;
    uint8_t just_signed = 0;
    uint8_t was_on_active = 0;
    uint8_t was_on_secondary = 0;
    uint8_t was_on_dl = 0;
    uint8_t mlb_service_years = 0;
    uint8_t secondary_service_years = 0;
    int16_t mlb_service_days = 0;
    int16_t secondary_service_days = 0;
    int16_t pro_service_days = 0;
    int16_t mlb_service_days_this_year = 0;
    int16_t secondary_service_days_this_year = 0;
    int16_t pro_service_days_this_year = 0;
    int16_t dl_days_this_year = 0;
    int16_t years_protected_from_rule_5 = 0;
    uint8_t is_on_waivers = 0;
    uint8_t designated_for_assignment = 0;
    uint8_t irrevocable_waivers = 0;
    uint8_t days_on_waivers = 0;
    uint8_t days_on_waivers_left = 0;
    uint8_t days_on_dfa_left = 0;
    int32_t claimed_team_id = 0;
    int16_t last_day_on_waivers = 0;
    int16_t options_used = 0;
    uint8_t option_used_this_year = 0;
    uint8_t has_received_arbitration = 0;
    uint8_t was_traded = 0;
    uint8_t roster_extra_a = 0;
    uint8_t waiver_recall = 0;          // a claim on revocable waivers takes him off waivers
    uint8_t signing_cooldown_days = 0;  // 90 on joining a team, counted down daily
    int16_t suspension_games_left = 0;
    int16_t suspension_count = 0;
    uint8_t roster_extra_c = 0;
    // Needs a 40-man place: joined his club with a major-league contract by a waiver claim or by a trade off
    // the other club's 40-man roster; cleared once he is on a 40-man roster or when his waiver period ends.
    uint8_t waiver_claim_flag = 0;
    // Came to his organisation with a major-league contract by signing, a waiver claim or a trade: the
    // 40-man roster keeps him among its candidates and favours him. Cleared when he becomes a free agent.
    uint8_t secondary_spot_needed = 0;

    // --- Contracts ---------------------------------------------------------
    PLAYER_CONTRACT contract;  // the extension in the club part

    // --- Ratings, fielding experience and split ratios ---------------
    PLAYER_RATINGS ratings;

    // --- Position ----------------------------------------------------------
    uint8_t position = 0;  // POSITION 1 P .. 10 DH
    uint8_t role = 0;      // PITCHER_ROLE 11 SP, 12 MR, 13 CL
    uint8_t position_extra_a = 0;
    uint8_t position_extra_b = 0;
    // Not stored: the position get_best_position worked out (0 none yet); beside the position, where the
    // record has room for it.
    int32_t best_position_cache = 0;
    // Not stored: what get_best_position last worked its answer out from, and that answer (0 none). The
    // cache is let go every day; while these stand, the answer is the one working it out again would give.
    struct BEST_POSITION_BASIS {
        FIELDING_RATINGS fielding;
        uint8_t experience[10] = {};
        uint8_t position = 0;
        uint8_t answer = 0;
    } best_position_basis;

    // --- Values ---------------------------------------------------------------
    PLAYER_VALUES values;

    // --- Career, draft and club life ----------------------------------------
    int16_t draft_year = 0;
    int16_t draft_overall_pick = 0;
    uint8_t draft_round = 0;
    uint8_t draft_pick = 0;
    uint8_t draft_supplemental = 0;  // a pick of the supplemental first round
    uint8_t draft_eligible = 0;
    uint8_t hidden = 0;  // an undiscovered amateur
    uint8_t stretch_flag_a = 0;
    uint8_t stretch_flag_b = 0;
    uint8_t college = 0;  // 1 from college, 0 from high school
    int32_t draft_league_id = 0;
    int32_t draft_team_id = 0;
    int32_t personal_number_d = 0;  // 1..10,000,000
    int32_t personal_number_e = 0;
    int32_t free_agent_type = 0;  // 0 none, 1 Type C, 2 Type B, 3 Type A
    uint8_t turned_coach = 0;
    uint8_t career_flag_a = 0;
    uint8_t retirement_planned = 0;
    uint8_t hall_of_fame = 0;
    int16_t rust = 0;
    int16_t inducted = 0;
    uint8_t local_pop = 0;
    uint8_t national_pop = 0;
    int16_t morale = 0;
    int16_t morale_player_performance = 0;
    int16_t morale_team_performance = 0;
    int16_t morale_team_transactions = 0;
    int16_t morale_player_role = 0;
    int16_t prospect_rank = 0;  // 1..100 in the top-prospect list; 0 not ranked
    int16_t status_extra = 0;
    int32_t bonus_demand = 0;
    int16_t career_extra_f = 0;
    uint8_t competition_level = 0;  // 1 Poor .. 5 Great
    uint8_t unsigned_draft_pick = 0;
    uint8_t refused_to_sign = 0;
    uint8_t projected_draft_round = 0;  // 1..5
    int16_t hall_of_fame_extra = 0;
    uint8_t position_converted = 0;

    // --- Strategy overrides (the rest in the club part) ------------------------
    uint8_t force_start_position = 0;  // position code 1..13; 0 none
    // (Flags of the career and the popularity, here where the record has room for them.)
    uint8_t draft_protected = 0;
    uint8_t expectation = 0;

    // --- Personal numbers and flags -------------------------------------------
    int32_t personal_number_a = 0;  // 1..10,000,000
    int32_t personal_number_b = 0;
    int32_t personal_number_c = 0;
    int32_t projection_id = 0;  // row key of the projection files; 0 none
    uint8_t stats_value_done = 0;
    uint8_t stats_value_pitching_done = 0;
    int16_t status_code = 0;            // 1..7
    int32_t retired_file_position = 0;  // not stored: the record's place in retired.dat
    // Not stored: the length of that record when a save wrote it as it paged him in from the file before,
    // or when his lists were let go of with all of him as that record holds him (the record a page-in and a
    // write of him give again; 0 otherwise), and whether it holds game lines or
    // plate appearances (a page-in drops those of a season turned since).
    int32_t retired_file_length = 0;
    uint8_t retired_file_game_records = 0;
    uint8_t stats_loaded = 1;           // not stored: the lists are in memory
    uint8_t unavailable_for_draft_lists = 0;
    uint8_t lock_popularity = 0;  // (here where the record has room for it)
    int32_t school_id = 0;  // 1-based in the world's schools; 0 none
    // Not stored: the comparable-players page's score of him (a working field of that page, kept here
    // where the record has room for it).
    int32_t similarity_score = 0;
    // Flags of the roster and the career, here where the record has room for them.
    uint8_t free_agent_countdown = 0;
    uint8_t pro_service_years = 0;
    uint8_t trade_status = 0;
    uint8_t suspended = 0;
    // Outrighted: his irrevocable waivers ended without a claim; cleared once he is on a 40-man roster or a
    // free agent.
    uint8_t waivers_cleared = 0;
    // Not stored: the position 1..9 he played most, as the comparable-players page last asked of him.
    uint8_t most_played_position = 0;

    // --- Texts (his historical team, extra text and injury text are in the club part) ---------
    ZIRK_STRING historical_id;

    // (His real fielding ratings, scouting reports and contract offers are in the club part; the
    // statistics lists in lists().)

    // --- Working values (not stored) ------------------------------------------------
    uint8_t stats_skipped_on_load = 0;  // set by the loader for a summary read
    // On retired_players_holding_parts (not stored); the database's day's end takes him off it.
    mutable uint8_t holds_parts_for_day = 0;

    // --- Working fields of other modules (not stored) -------------------------------
    uint8_t game_state = 0;  // the player's current in-game role
    // The scouted grades (20..80) of current ability and of potential that a
    // player list stores when it prepares him; its two rating columns sort by them.
    int32_t list_overall_grade = 0;
    int32_t list_potential_grade = 0;

    // --- Sort keys (not stored) ----------------------------------------------------------------
    // Two keys a routine fills before it sorts players by them (the lists of a
    // season's top and young players among them, which hold retired players).
    int32_t sort_key_a = 0;
    int32_t sort_key_b = 0;

    // --- Attitudes toward a team (player_attitudes.cpp) --------------------------------------
    // round(loyalty x (seasons with the team + 1) / 20), 0..100; loyalty / 2
    // for an unknown team.
    int32_t get_loyalty_affinity(int32_t team_id) const;
    // How much he likes the team, 0..100 (0 for an unknown team): his
    // affinity, its winning outlook and playoffs, its distance from his
    // birthplace and, when asked, its league's quality. A free agent looking
    // at the team that let him go likes it a third as much.
    int32_t get_team_preference(int32_t team_id, bool with_league_quality, bool ignore_current_season) const;

    // --- Popularity, morale and expectation (player_popularity.cpp, player_morale.cpp,
    // player_expectation.cpp) ---------------------------------------------------------------
    // national_pop from his role, standing in the top league, career and
    // awards, moved at most one step a season (a never-ranked player from his
    // draft alone); 7 while he has failed a drug test.
    void update_national_popularity();
    // local_pop from the national one, his season, personality and time and
    // awards with his team; at least the national one but for one in fifty.
    void update_local_popularity();
    // One morale event (MORALE_EVENT): a dated marker, or a move of one of
    // the stored morale parts; nothing while the world's morale system is off.
    void apply_morale_event(int32_t type);
    // 1..100 from the stored parts (first held to their range and written
    // back) and the values of his dated events; 50 when all are zero.
    int32_t compute_morale();
    // An event of the type recorded fewer than 60 days ago.
    bool has_recent_event(int32_t type) const;
    // A closer in one of the last five seasons (5 saves or more, in over 30
    // percent of his games).
    bool was_recent_closer() const;
    // expectation from his league, standing and value (EXPECTATION).
    void update_expectation();
    // His place after the league's season (player_season_position.cpp): a
    // pitcher's role from this season's pitching there (half his games or
    // more started: a starter; else 5 saves or more in over 30 percent of his
    // games: the closer; else a middle reliever), another player's position
    // the field position 2..9 he played most games at (the first on ties).
    // Nothing changes without games.
    void update_season_position(int32_t league_id);

    // --- Fatigue, availability and the day (player_fatigue.cpp, player_daily_upkeep.cpp) -------
    // Taken back off waivers today; not stored: a generated one-game
    // replacement of an incomplete minor league roster.
    uint8_t recalled_from_waivers_today = 0;
    uint8_t is_ghost_player = 0;
    // The fans of his former team already saw him leave (the releases set
    // it; signing with a team clears it).
    uint8_t departure_counted = 0;
    // A pitcher's pitches left and full load from his last six days, his
    // stamina, the league's pitcher stamina and the team doctor's rest; a
    // position player's readiness from his fatigue points, age and work ethic.
    FATIGUE_STATE& get_fatigue_state(FATIGUE_STATE& state, bool force_starter) const;
    // Days since he last pitched: 0 when he pitched today, 6 when none of the six days.
    int32_t get_days_of_rest() const;
    // Not in the game (nor been in it), not tired (when asked), not injured
    // beyond a light day-to-day injury, not suspended.
    bool is_available(bool check_fatigue) const;
    // status_code from injuries, readiness, status_extra and the hot and cold
    // flags (LIST_STATUS): injured, day-to-day, very tired below 40 percent
    // readiness, tired below 80, else the extra mark, hot, cold or none. The
    // lists read it as the player's status and as his condition, so both
    // names refresh the one code.
    void update_condition();
    void update_status() { update_condition(); }
    // A foreigner under the league's limits: against the league's nation, or
    // with the limit by team nation against the team's; false for an unknown league.
    bool is_foreigner_for(int32_t team_id, int32_t league_id) const;
    // game_position, also remembered in the first empty entry of positions_played.
    void set_game_position(int32_t position);
    // The day's turn for every player: age, injuries, fatigue, the signing
    // cooldown, contract answers, random injuries and drug tests, the
    // suspension's end and the day's marks.
    void daily_upkeep();
    // The random drug test (about one day in twenty a test, failed by the
    // rare player of low work ethic and leadership): suspension, news,
    // dislike and a development setback.
    void check_drug_test();
    // The pitch counts move one day back; a day without play takes 150
    // fatigue points off.
    void shift_fatigue_day();
    // The day's answers to the contract offers made to him, and his signing
    // (player_negotiation.cpp).
    void process_contract_offers();

    // --- Injuries, illnesses and setbacks (player_injuries.cpp) -----------------------------
    // The injury day: the disabled-list days run out, the injury heals by a
    // day (the team doctor may add or take one), a long injury may suffer a
    // setback (which may end his career), and a healed one leaves rust and
    // proneness; the manager hears when the player may come off the list.
    void daily_injury_update();
    // No injury at all any more (a career-ending one included): every injury field cleared.
    void clear_injury();
    // The day's chance of an illness (2 * "Injury Frequency" + 6 in 25,000)
    // or an off-field injury, with its lasting effects and texts.
    void check_random_injury();
    // An injury of the catalogue begins, lasting length days (an illness
    // when is_illness; cause is the incident's text, empty when none): day-
    // to-day when it is short enough, with its lasting effects on his ratings
    // and speed, and reported (an illness in the off-season or preseason quietly).
    void suffer_injury(const INJURY& injury, int32_t length, bool is_illness, const char* cause);
    // The texts of a new injury: the team's injury log, his history line,
    // the manager's notice by his settings, and news of a notable one.
    void report_injury(bool is_illness, const char* cause);
    // An injury began today (the next games' lineups replace him until his next day's upkeep).
    uint8_t injured_today = 0;
    // Not stored: the team page's lineup and depth chart builders mark the
    // players they show in a lineup slot or as a depth chart starter; listing
    // the active roster clears it. The player lists colour marked names.
    uint8_t lineup_mark = 0;

    // --- The game being played (model/stats/game_bookkeeping.cpp; not stored) -----------------
    // What the game tells the player beside his live part: started_game,
    // entered_game (stays set after he left the game). end_game clears them
    // with the live part's game state.
    uint8_t started_game = 0;
    uint8_t entered_game = 0;
    // Taken out of the game being played (a substitute took his place); the player lists show him red.
    uint8_t left_game = 0;
    // The position held in the game being played (set_game_position).
    uint8_t game_position = 0;
    // His live part (the game's state and the general manager's scratch): made the first time it is
    // asked for to be written, kept while he plays.
    PLAYER_LIVE_PART& live_part();
    // The live part to read: his own, or for a player without one a part as a new one is (no game, no
    // lines, zero scratch).
    const PLAYER_LIVE_PART& live() const { return live_part_ ? *live_part_ : NO_LIVE_PART; }
    // His statistics lists to change, made (every list empty) when he has none.
    PLAYER_STATS_LISTS& lists_part();
    // His statistics lists to read: his own, or for a player without them lists that are all empty.
    const PLAYER_STATS_LISTS& lists() const { return lists_ ? *lists_ : NO_STATS_LISTS; }
    // The lists part when he has one; nullptr before it was first asked for and after a retired player let
    // go of it.
    const PLAYER_STATS_LISTS* find_lists_part() const { return lists_.get(); }
    PLAYER_STATS_LISTS* find_lists_part() { return lists_.get(); }
    // A retired player lets go of a lists part that holds no element; nothing otherwise.
    void release_empty_lists_part();
    // The live part when he has one; nullptr before it was first written, after his retirement and for
    // a retired player read from the stored form.
    const PLAYER_LIVE_PART* find_live_part() const { return live_part_.get(); }
    // Where the record names his live part: a walk asks for that line ahead of reading it.
    const void* live_part_link() const { return &live_part_; }
    // A player in no game lets go of his live part, every reference it holds with it (a retired player
    // at his retirement and at each day's end). Nothing when he has none.
    void release_live_part();
    // A batter or pitcher enters the game: the season line of the game's kind
    // (split 1, or 21 in the playoffs; other kinds touch none) and the game's
    // own line get g + 1 and gs + 1 when started (a reliever's pitching lines
    // ra + 1). The pitcher's repertoire is built first.
    void enter_game_as_batter(const GAME_STATS_CONTEXT& game, bool started);
    void enter_game_as_pitcher(const GAME_STATS_CONTEXT& game, bool started);
    // He takes game_position in the field (set_game_position comes first):
    // the game's fielding line exists; in the regular season the season line
    // of the position counts a game the first time he holds it; fielding
    // experience may grow in any game.
    void record_fielding_game(const GAME_STATS_CONTEXT& game, bool started);
    // A plate appearance is over: the increments go to the season line of
    // the game's kind, in the regular season to the line against the facing
    // pitcher's hand, and to the game's line.
    void add_batting_to_lines(const BASIC_BATTING_STATS& increments, const GAME_STATS_CONTEXT& game);
    // The record against that pitcher (created when missing): codes 1, 3, 4, 5
    // an at-bat unless sac; 6..9 an at-bat and a hit, 9 also a home run.
    void add_batter_vs_pitcher(int32_t pitcher_id, int32_t result_code, bool sac);
    // Something is charged to the pitcher: the season line of the game's
    // kind, in the regular season the line against the batter's hand, and
    // the game's line.
    void add_pitching_to_lines(const BASIC_PITCHING_STATS& increments, const GAME_STATS_CONTEXT& game,
                               bool batter_left);
    // Pitches seen by the batter or thrown by the pitcher, on the same lines as a line of increments holding
    // only those pitches (pitches_seen or pi of that many) would go to.
    void add_pitch_seen_to_lines(const GAME_STATS_CONTEXT& game, int32_t pitches = 1);
    void add_pitch_thrown_to_lines(const GAME_STATS_CONTEXT& game, bool batter_left, int32_t pitches = 1);
    // One out recorded while he pitches, on the same lines as a line of increments holding only that out
    // (ipf 1) would go to.
    void add_out_pitched_to_lines(const GAME_STATS_CONTEXT& game, bool batter_left);
    void build_pitch_repertoire();
    void clear_pitch_repertoire() {
        if (live_part_) live_part_->game_lines.repertoire_count = 0;
    }
    // Clears everything the game kept for him: position, positions played,
    // started, entered and left marks, facing pitcher, line references, repertoire.
    void end_game();
    // After a game, per streak: an open streak grows (returns the new length)
    // or ends (returns the ended length; only the longest ended streak of the
    // league and kind stays); without one, a continuing game opens one
    // (returns 0). Lengths stop at 255, the streak staying open.
    int32_t update_streak(int32_t streak_id, int32_t league_id, bool continues);
    // The open hitting streak's length in the league; 0 without one.
    int32_t get_open_streak_length(int32_t league_id) const;
    // The longest streak of the league and kind, leaving out those ended
    // before year; at equal length the later one. get_best_streak_length
    // leaves 1 in last_stats_year when it is still open, else 0.
    int32_t get_best_streak_length(int32_t league_id, int32_t streak_id, int32_t year);
    PLAYER_STREAK* find_best_streak(int32_t league_id, int32_t streak_id, int32_t year) const;
    // Asks the memory for what add_batter_vs_pitcher will read against the pitcher, well before it does,
    // changing nothing. Each stage reads only what the one before asked for: stage 0 his own fields that
    // hold the list and its index (and those add_plate_appearance reads and appends through), stage 1
    // his slot of the index (and the record kept from the last plate appearance), stage 2 the record
    // that slot names and the list's slot it is checked against. Nothing after stage 0 when the index
    // does not describe the list.
    void ready_batter_vs_pitcher(int32_t pitcher_id, int32_t stage) const;

    // --- Generation (not stored) --------------------------------------------------------------------
    // A stand-in made to fill a roster or a game ("Joe Unknown"): kept out of
    // accomplishments, player-of-the-game news and in-game injuries.
    uint8_t fill_in = 0;
    // His 1-based number in a league of the previous format while it is imported; 0 elsewhere.
    int32_t legacy_player_number = 0;

    // --- Statistics queries, spans and position ratings ----------------------------------
    // (player_stats_queries.cpp, player_stats_lookups.cpp, stats_spans.cpp,
    // position_ratings.cpp; described in their headers.) A summing query
    // clears its scratch total and adds the matching lines into it; filters:
    // an id or level of 0 means any, a sub-league of -1 any, a split of 1 also
    // takes lines of split 0. The hot and cold flags are stretch_flag_a (hot)
    // and stretch_flag_b (cold).
    int32_t first_stats_year = 0;    // not stored; also the game before a hot or cold stretch
    int32_t last_stats_year = 0;     // not stored
    int32_t stats_season_count = 0;  // not stored
    void sum_season_batting_stats(int32_t league, int32_t level, int32_t team, int32_t split,
                                  int32_t sub_league);
    void sum_season_pitching_stats(int32_t league, int32_t level, int32_t team, int32_t split,
                                   int32_t sub_league);
    void sum_league_season_batting_stats(int32_t league);
    void sum_league_season_pitching_stats(int32_t league, int32_t year);
    void sum_batting_stats(int32_t year, int32_t league, int32_t team, int32_t sub_league, int32_t level);
    void sum_pitching_stats(int32_t year, int32_t league, int32_t team, int32_t sub_league, int32_t level);
    // The levels (bit n for level n, levels 1..31) of the season lines that those sums of the year take with
    // no league, team or sub-league given: a level without its bit sums to nothing.
    uint32_t season_line_levels(int32_t year, bool pitching);
    void sum_batting_stats_since(const CALENDAR_DATE& date, int32_t league);
    void sum_pitching_stats_since(const CALENDAR_DATE& date, int32_t league);
    void sum_batting_stats_to_date(int32_t game_id, int32_t league);
    void sum_pitching_stats_to_date(int32_t game_id, int32_t league);
    void sum_season_fielding_stats(int32_t league, int32_t level, int32_t team, int32_t position,
                                   int32_t sub_league);
    void sum_fielding_stats(int32_t year, int32_t league, int32_t team, int32_t position, int32_t sub_league);
    void sum_career_batting_stats(int32_t league, int32_t split, int32_t position, int32_t level,
                                  int32_t max_age);
    void sum_career_pitching_stats(int32_t league, int32_t split, int32_t level, int32_t max_age);
    void sum_career_fielding_stats(int32_t league, int32_t position, int32_t max_age);
    void sum_batting_stats_for_team(int32_t team);
    void sum_pitching_stats_for_team(int32_t team);
    void sum_fielding_stats_for_team(int32_t team);
    void sum_minor_league_batting_stats();
    void sum_minor_league_pitching_stats();
    void project_season_batting_stats(int32_t league);
    void project_season_pitching_stats(int32_t league);
    void compute_expected_batting_line(int32_t rating_set, bool blend);
    void list_batting_lines(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const;
    void list_pitching_lines(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const;
    void list_top_level_batting_lines(PTRARRAY& list) const;
    void list_top_level_pitching_lines(PTRARRAY& list) const;
    void list_minor_batting_lines(PTRARRAY& list) const;
    void list_minor_pitching_lines(PTRARRAY& list) const;
    void list_fielding_lines(PTRARRAY& list, int32_t year, int32_t level) const;
    void list_historical_batting_lines(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_historical_pitching_lines(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_historical_fielding_lines(PTRARRAY& list, int32_t level) const;
    void list_secondary_historical_batting_lines(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_secondary_historical_pitching_lines(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_secondary_historical_fielding_lines(PTRARRAY& list, int32_t level) const;
    BASIC_BATTING_STATS* find_season_batting_line(int32_t league, int32_t level, int32_t team,
                                                  int32_t split) const;
    BASIC_PITCHING_STATS* find_season_pitching_line(int32_t league, int32_t level, int32_t team,
                                                    int32_t split) const;
    BASIC_FIELDING_STATS* find_season_fielding_line(int32_t league, int32_t level, int32_t team,
                                                    int32_t position) const;
    int32_t get_first_year_in_league(int32_t league) const;
    int32_t get_last_year_in_league(int32_t league) const;
    int32_t get_last_historical_year() const;
    int32_t get_last_season_year() const;
    int32_t get_age_in_season(int32_t year) const;
    bool is_rookie(int32_t league);
    bool has_played_for_team(int32_t year, int32_t team);
    bool has_season_stats(int32_t year, int32_t sub_league, int32_t league);
    bool has_line_for_team_year(int32_t team, int32_t year);
    bool has_played_for_team_in_year(int32_t team, int32_t year);
    bool has_played_in_league(int32_t league, bool include_children);
    bool has_stats_in_league(int32_t league);
    bool has_stats_in_league_record(int32_t league);
    // A game batting or pitching line of the league belongs to one of its spring training games.
    bool has_spring_game_in_league(int32_t league);
    bool has_stats_for_team(int32_t team);
    bool has_played_at_level(int32_t level, int32_t year);
    bool has_played_top_level();
    bool has_historical_stats_after(int32_t year);
    bool has_historical_stats_in(int32_t year);
    bool has_spring_training_games_for(int32_t team) const;
    bool is_first_season(int32_t year, int32_t league) const;
    int32_t count_seasons_with_team(int32_t team) const;
    int32_t get_main_position(int32_t year, int32_t team) const;
    bool is_main_position(int32_t year, int32_t league, int32_t team, int32_t position) const;
    int32_t get_historical_position(int32_t year);
    int32_t get_main_level(int32_t year) const;
    int32_t get_main_team_id() const;
    int32_t get_last_team_id(int32_t league, int32_t sub_league) const;
    void list_opponent_teams(PTRARRAY& teams) const;  // TEAM*, not owned
    void list_batting_team_names(ZIRK_STRING& text, int32_t year, int32_t league) const;
    void list_pitching_team_names(ZIRK_STRING& text, int32_t year, int32_t league) const;
    bool has_ten_five_rights() const;
    // Games-weighted means of the real fielding factors (1.0 when none);
    // mode 2 every year, else the year (season year - mode), mode 1 as 0.
    double get_real_fielding_average(int32_t position, int32_t mode, int32_t& games) const;
    double get_real_fielding_average_second(int32_t position, int32_t mode, int32_t& games) const;
    double get_real_catcher_value_a(int32_t mode, int32_t& games) const;
    double get_real_catcher_value_b(int32_t mode, int32_t& games) const;
    double get_real_outfield_average(int32_t mode, int32_t& games) const;
    void get_batting_stats_for_span(int32_t type, int32_t league, int32_t team, int32_t second_type,
                                    int32_t level);
    void get_pitching_stats_for_span(int32_t type, int32_t league, int32_t team, int32_t second_type,
                                     int32_t level);
    void sum_at_bats_for_situation(const PTRARRAY& faced_at_bats, int32_t type, int32_t league, int32_t level,
                                   int32_t team, int32_t second_type);
    void find_hot_cold_stretch(int32_t league);
    int32_t get_position_rating(bool play_weights, bool use_experience, int32_t position) const;
    int32_t get_position_rating_current(int32_t position, bool use_experience) const;
    int32_t get_best_position();
    int32_t get_turn_doubleplay_rating() const;
    int32_t get_starter_grade(int32_t league_id, bool use_potential) const;

    // --- Shown ratings, values, statistical value, projection, team-file status, clean-up ---------
    // (shown_ratings.cpp, player_values.h, stats_value.h, projected_stats.h,
    // player_status_block.h, stats_cleanup.cpp; described there.)
    void show_true_ratings();
    void set_shown_movement();
    void set_shown_stuff(bool keep_reported_stuff);
    void set_shown_pitch_ratings();
    void compute_values(const class COACH* evaluator, PLAYER_VALUES* output, bool use_shown,
                        bool full_starter);
    int32_t compute_stats_value(int32_t value, bool force, bool batting_slot);
    void rerate_stats_values();
    double compute_season_performance(int32_t year, int32_t level);
    double get_current_season_performance();
    void update_season_performance();
    void project_season(int32_t league_id, bool potential);
    void project_season(const struct PROJECTION_LEAGUE& league, bool potential);
    bool write_team_file_status(DATA_DEVICE& file);
    bool read_team_file_status(DATA_DEVICE& file, int32_t sending_team_id);
    void drop_statistics_details(int32_t league_id);
    // A retired player's game lines and plate appearances are of his last season; the season's turn drops
    // everybody's, but not those of a retired player whose lists were on disk then. Read back, the game
    // lines of leagues that have turned their season since go, and his plate appearances with them once
    // every game line has gone; their emptied buffers too.
    void drop_turned_game_records();
    // What the next preseason takes of every player, taken of one who has just retired: each league's
    // season details (drop_statistics_details) and his counts of the year. A retired player on disk is
    // out of the preseason's reach; so he is the same whether the world was saved in between or not.
    // He lets go of his live part too, and of his club part when it holds nothing, leaves every roster slot
    // of every club (remove_player_from_every_club), and every open offer to him becomes void.
    void settle_retirement();
    void drop_league_statistics(int32_t league_id);
    void drop_all_statistics_details();
    void rehome_statistics(int32_t league_id);

private:
    // The pieces of serialize, in stored order.
    void serialize_status(DATA_IO& io);
    void serialize_ratings(DATA_IO& io);
    void serialize_values_and_career(DATA_IO& io);
    void serialize_club_life(DATA_IO& io);
    void serialize_later_additions(DATA_IO& io);
    void serialize_lists(DATA_IO& io);
    // The statistics lists of serialize_lists, from the events on (summary: skipped when reading).
    void serialize_statistics_lists(DATA_IO& io, bool summary);
    // Reading only: the repairs and conversions that follow a read.
    void finish_read(int32_t version);
    // Deletes the elements of the statistics, award, streak, league-leader
    // and event lists.
    void delete_statistics_lists();

    struct STATS_TOTALS {
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        FIELDING_STATS fielding;
    };
    STATS_TOTALS& stats_totals() const {
        if (!stats_totals_) make_stats_totals();
        return *stats_totals_;
    }
    void make_stats_totals() const;

    std::unique_ptr<PLAYER_LIVE_PART> live_part_;
    std::unique_ptr<PLAYER_CLUB_PART> club_part_;
    std::unique_ptr<PLAYER_STATS_LISTS> lists_;
    // The summing queries' totals (batting_stats and the others); null until asked for and once let go of.
    mutable std::unique_ptr<STATS_TOTALS> stats_totals_;
    // The stored bytes of the lists put away (put_away_lists); null while they are in memory or on disk.
    std::unique_ptr<std::vector<uint8_t>> put_away_lists_;
    // Not stored: see released_awards_newest_season.
    int32_t released_awards_newest_season_ = -1;
    // Not stored: see released_lists_untrimmed_at. The keep-career options the lists went under (0 not
    // known, or holding game lines or plate appearances) and the newest year of a season line of theirs
    // that those options drop (INT32_MIN none).
    uint32_t released_trim_options_ = 0;
    int32_t released_droppable_newest_year_ = 0;
    // Not stored: see lists_on_file; and the stamp of his lists' stored bytes as read from the file (0
    // none; note_lists_as_read_from_file).
    uint8_t lists_on_file_ = 0;
    uint8_t record_on_file_ = 0;  // see record_on_file
    uint8_t may_hold_offers_ = 0;  // not stored: see may_hold_offers
    uint64_t lists_file_stamp_ = 0;
    // Not stored: the stamp of his whole record as read from the file and of its place there (0 none;
    // note_record_as_read_from_file).
    uint64_t record_file_stamp_ = 0;
    // What his lists held as they go out of memory: the newest season of his awards and what the season's
    // turn would trim (released_awards_newest_season, released_lists_untrimmed_at).
    void note_released_lists();
    void note_what_the_turn_trims();
    // His statistics lists in their stored form (the current forms); false when they cannot be written.
    bool stored_statistics_lists(std::vector<uint8_t>& stored);
};

// The player's position is pitcher (whatever his role).
inline bool listed_as_pitcher(const PLAYER& player) { return player.position == POSITION_PITCHER; }

// The player of an id as his record in memory stands, a retired one not paged in: for what the record holds
// (his contract and its offers, his name, his team and status), never his statistics lists. Null for an id of
// 0 or less and for one the lookups do not know.
PLAYER* player_record(int32_t player_id);

// The retired players of every database who took into memory what the day's end lets go of since their
// database's last day's end (PLAYER::note_held_by_retired); a player leaves it when he is deleted.
std::vector<const PLAYER*>& retired_players_holding_parts();
