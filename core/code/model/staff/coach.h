// COACH: a club's staff member (manager, coach, scout, trainer) with his tasks, offers and stored forms.
//
// A coach is a PERSON (person_type 1) with his contract, his ratings and
// strategy tendencies, the job values derived from them, his scouting
// assignments (COACH_TASK), the seasons he worked (TEAM_HISTORY, one per
// season and team) and the contract offers he received (COACH_CONTRACT).
// He owns his tasks, season records and offers.
//
// The stored forms (coaches.dat record, the task and offer records and the
// coach's part of a team file) are in coach_stored_form.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/person/person.h"
#include "model/team/strategy_settings.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"

class DATA_IO;
class COACH_WORLD;
class COACH_SERVICES;
class TEAM_HISTORY;
struct COACH_CONTRACT_DEMAND;
struct MANAGER_CAREER_RECORD;

// The coaches.dat format this program writes; version 3 added the two
// advance scouting bytes at the end of the record.
constexpr int32_t COACHES_FILE_VERSION = 3;
// Bytes of the stored forms of a task and of an offer.
constexpr int32_t COACH_TASK_STORED_SIZE = 14;
constexpr int32_t COACH_CONTRACT_STORED_SIZE = 36;
// Reserved zero bytes near the end of the coaches.dat record and of the
// team-file part.
constexpr int32_t COACH_RECORD_RESERVED_BYTES = 71;
constexpr int32_t COACH_TEAM_FILE_RESERVED_BYTES = 18;

// What a scouting assignment is about.
enum SCOUTING_TASK_TYPE : int32_t {
    SCOUTING_TASK_PLAYER = 0,
    SCOUTING_TASK_TEAM = 1,
    SCOUTING_TASK_ORGANIZATION = 2,  // a team with its affiliates
    SCOUTING_TASK_LEAGUE = 3,
    SCOUTING_TASK_DRAFT_POOL = 4,  // a league's draft pool
    SCOUTING_TASK_NATION = 5,      // players nobody has found yet
    SCOUTING_TASK_QUICK_TEAM = 6,
    SCOUTING_TASK_QUICK_PLAYER = 7,
    SCOUTING_TASK_QUICK_ORGANIZATION = 8,
    SCOUTING_TASK_QUICK_LEAGUE = 9,
    SCOUTING_TASK_NEXT_OPPONENT = 10,
};
// The days an international assignment (SCOUTING_TASK_NATION) lasts before the scout starts searching.
constexpr int32_t INTERNATIONAL_SCOUTING_DAYS = 2;

// One scouting assignment. Stored form (14 bytes): u8 busy, u8 notify,
// i32 type, i32 data, i32 days_left.
class COACH_TASK : public DATA_DEVICE_CLIENT {
public:
    COACH_TASK() = default;
    COACH_TASK(const COACH_TASK&) = default;
    COACH_TASK& operator=(const COACH_TASK&) = default;
    ~COACH_TASK() override = default;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    uint8_t busy = 0;                     // 1 while the task is worked on
    uint8_t notify = 1;                   // send the result letter when it ends
    int32_t type = SCOUTING_TASK_PLAYER;  // SCOUTING_TASK_TYPE
    int32_t data = 0;  // the target's id: player, team, league or nation; 0 for the next opponent
    int32_t days_left = 0;
};

// An offer made to a coach. Stored form (36 bytes): i32 salary, u8 years,
// u8 is_extension, i32 organization_id, i32 coach_id, u8 answered,
// i16 status, i16 answers, i16 days_waiting, the date (7 bytes), i32 job,
// i32 team_id. The score is a working value, not stored.
class COACH_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    // Every field 0, the date unset.
    COACH_CONTRACT() = default;
    COACH_CONTRACT(const COACH_CONTRACT&) = default;
    COACH_CONTRACT& operator=(const COACH_CONTRACT&) = default;
    ~COACH_CONTRACT() override = default;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t salary = 0;           // offered yearly salary
    uint8_t years = 0;            // offered years
    int32_t organization_id = 0;  // the offering organisation (parent club, else the team); replies go there
    int32_t team_id = 0;          // the club whose job is offered
    int32_t coach_id = 0;
    uint8_t is_extension = 0;  // offered by his own club
    uint8_t answered = 0;      // the coach has answered
    int16_t status = 0;        // 0, or -1 when he turned it down as too low
    int16_t answers = 0;       // how often he answered this offer
    int16_t days_waiting = 0;  // days the offer has waited for an answer
    int32_t job = 0;           // the STAFF_SLOT offered
    CALENDAR_DATE date;        // the day the offer was made
    int32_t score = 0;         // working value of the offer comparison; not stored
};

class COACH : public PERSON {
public:
    // person_type 1, both embedded tasks new, the lists empty, every other
    // field 0 except advance_scouting, advance_scouting_letter and
    // repeat_tasks (1).
    COACH();
    // Deletes the tasks, season records and offers, then the PERSON part.
    ~COACH() override;
    COACH(const COACH&) = delete;
    COACH& operator=(const COACH&) = delete;

    // --- Stored forms (coach_stored_form.cpp) --------------------------------
    // The coaches.dat record; false at the first failing item or for a
    // version this program does not know (the coach is then partly filled).
    // Counts are checked against what remains of the device before anything
    // is created.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions at the DATA_IO's coaches.dat version.
    bool serialize(DATA_IO& io) override;
    // The coach's part of a team file. Reading first empties the task queue;
    // everything else of the coach stays as it was.
    bool read_team_file_part(DATA_DEVICE& device);
    bool write_team_file_part(DATA_DEVICE& device);

    // --- Lists ---------------------------------------------------------------
    // Deletes every queued task; task_index 0.
    void clear_tasks();
    // Deletes every offer.
    void clear_contract_offers();
    // Deletes every season record (put away ones too).
    void clear_team_histories();
    // A retired coach's season records are put away as the bytes of their stored form (with what the form
    // leaves out and the world keeps while it is loaded), packed: the records are deleted. False (nothing
    // done) for a coach who is not retired, has no records in memory or has them put away already.
    // Taking them back (team_histories) reads them in again from those bytes, as they were.
    bool put_away_team_histories();
    bool has_put_away_team_histories() const { return put_away_histories_ != nullptr; }
    // The bytes held for the records put away (packed); 0 without.
    size_t put_away_histories_bytes() const { return put_away_histories_ != nullptr ? put_away_histories_->capacity() : 0; }
    // The records in memory as they stand, none taken back (empty while put away).
    const PTRARRAY& team_histories_in_memory() const { return team_histories_; }

    // --- Fields after the PERSON part, in declaration order ------------------
    int32_t contract_salary = 0;  // yearly, in internal money units
    uint8_t contract_years = 0;   // years left
    int32_t contract_extension_salary = 0;
    uint8_t contract_extension_years = 0;
    // Scouting ratings (1..200) and the amateur preference.
    int16_t scout_amateur = 0;
    int16_t scout_major = 0;
    int16_t scout_minor = 0;
    int16_t scout_international = 0;
    int16_t scout_amateur_preference = 0;
    int16_t teach_hitting = 0;
    int16_t teach_pitching = 0;
    int16_t teach_fielding = 0;
    int16_t handle_veterans = 0;
    int16_t handle_rookies = 0;
    int16_t handle_players = 0;  // derived from the two above
    int16_t strategy_knowledge = 0;
    int16_t heal_legs = 0;
    int16_t heal_arms = 0;
    int16_t heal_back = 0;
    int16_t heal_other = 0;
    int16_t heal_rest = 0;
    int16_t spare_a = 0;  // kept only in the stored form
    int16_t spare_b = 0;
    // Strategy tendencies when he manages a team in games.
    STRATEGY_SETTINGS strategy;
    // Preferred numbers of pitchers and hitters on a roster.
    uint8_t num_pitchers = 0;
    uint8_t num_hitters = 0;
    // Roster-building tendencies.
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;
    // Derived job values 0..250.
    uint8_t manager_value = 0;
    uint8_t pitching_coach_value = 0;
    uint8_t hitting_coach_value = 0;
    uint8_t scout_value = 0;
    uint8_t doctor_value = 0;
    COACH_TASK current_task;  // the assignment being worked on
    COACH_TASK default_task;  // the standing assignment (type 0 = none)
    uint8_t advance_scouting = 1;
    uint8_t advance_scouting_letter = 1;
    uint8_t repeat_tasks = 1;
    int16_t task_index = 0;    // index in tasks of the task being worked on
    PTRARRAY tasks;            // COACH_TASK*, owned: the queue of assignments
    // TEAM_HISTORY*, owned: one per season and team he worked for. A retired coach's records are put away
    // while nobody reads them (put_away_team_histories); asking for the list takes them back first. Asking
    // for it to change (or for one record but the newest to change, get_team_history) counts as a change of
    // the records.
    PTRARRAY& team_histories() {
        ++histories_changes_;
        return held_team_histories();
    }
    const PTRARRAY& team_histories() const { return held_team_histories(); }
    PTRARRAY contract_offers;  // COACH_CONTRACT*, owned: offers not yet settled
    uint8_t position = 0;      // his profession, a COACH_OCCUPATION code 1..8
    // Seasons with a job. The coach's own count, stored in his record beside
    // (and independently of) the PERSON part's experience.
    uint8_t experience = 0;
    uint8_t occupation = 0;  // his job in his current club, a STAFF_SLOT code; 0 = none
    // Fixed random numbers drawn when the coach is created.
    int32_t personal_number_a = 0;
    int32_t personal_number_b = 0;
    int32_t former_player_id = 0;  // the PLAYER he was; 0 = none
    int16_t quick_left = 0;        // quick scouting reports he can still make today

    // --- Ratings, reputation and season records (coach_ratings.cpp) -----------
    // manager_value, hitting_coach_value, pitching_coach_value, scout_value
    // and doctor_value from his ratings (the manager value adds his
    // reputation, which reads the levels of his former teams).
    void compute_job_values(const COACH_WORLD& world);
    // 0..10 from his season records, newest first: the records but the newest are read again only when the
    // records, the world or any team's level changed since the last time (work_out_reputation reads them
    // all every time); the same sums in the same order either way.
    int32_t get_reputation(const COACH_WORLD& world) const;
    int32_t work_out_reputation(const COACH_WORLD& world) const;
    // quick_left from scout_value: 0 below 50, else (scout_value - 100) / 25 + 5.
    void update_quick_left();
    // The record of that season and team (marks the coach changed, even when
    // it only looks); with create, a missing one is made and appended (a
    // season he had no record of yet counts one more year of experience).
    TEAM_HISTORY* get_team_history(int32_t year, int32_t wanted_team_id, bool create,
                                   const COACH_WORLD& world);
    // The same in the loaded world (the team resolved through the record lookups).
    TEAM_HISTORY* get_team_history(int32_t year, int32_t wanted_team_id, bool create);
    // Games, wins, losses and winning percentage of his seasons (of that
    // league only unless 0); every other value 0.
    void get_career_record(MANAGER_CAREER_RECORD& record, int32_t wanted_league_id) const;
    bool has_worked_in_league(int32_t wanted_league_id) const;
    int32_t count_seasons_with_team(int32_t wanted_team_id) const;

    // --- Scouting tasks (scouting_tasks.cpp) -----------------------------------------
    // The days the scout needs for a task on the target (a player, team,
    // organisation by its team, league or league's draft pool); 0 when the
    // scout does not exist or has no team, the target does not exist, and for
    // international scouting, the next opponent and unknown tasks.
    static int32_t compute_scouting_days(int32_t scout_id, int32_t task_type, int32_t target_id);
    // Give the scout (an id of 1 or more naming a coach; anything else sets
    // nothing) his current task with the days it takes; the quick flag picks
    // the quick variant. International scouting always lasts 2 days.
    static void assign_team_scouting(int32_t scout_id, int32_t team_id, bool quick);
    static void assign_organization_scouting(int32_t scout_id, bool quick, int32_t team_id);
    static void assign_league_scouting(int32_t scout_id, bool quick, int32_t league_id);
    static void assign_draft_pool_scouting(int32_t league_id, int32_t scout_id);
    static void assign_international_scouting(int32_t scout_id, int32_t nation_id);

    // --- The day's work and scouting assignments (coach_daily_work.cpp) -------
    // Ageing, job values, quick reports, assignments, growth on the job and
    // the answers to his offers; once a day for every employed coach.
    void daily_update(COACH_SERVICES& services);
    // Chooses the current task from the queue, the repeat or the default task.
    void start_next_task(COACH_SERVICES& services);
    // Each queued task with the current task's type and target loses one day
    // (not below 0).
    void count_down_matching_tasks();
    // Appends a team assignment on his own team and returns it.
    COACH_TASK* add_own_team_scouting_task(COACH_SERVICES& services);
    // What he is busy scouting, or a single blank when idle.
    void get_scouting_status_text(ZIRK_STRING& out, COACH_WORLD& world) const;

    // --- Jobs and offers (coach_job_market.cpp) -------------------------------
    // 0..100: how much he wants a job with that team.
    int32_t get_job_interest(int32_t offered_team_id, COACH_SERVICES& services) const;
    // Whether he talks about a job with that team; the same answer every time.
    bool accepts_job_talks(int32_t offered_team_id, COACH_SERVICES& services) const;
    // The salary and years he asks of that team; with keep_current (an
    // extension) at least his current salary.
    COACH_CONTRACT_DEMAND compute_contract_demand(int32_t offered_team_id, bool keep_current,
                                                  COACH_SERVICES& services) const;
    // The best answered offer he did not turn down (with include_waiting also
    // those not answered yet), each offer's score set; null when none.
    COACH_CONTRACT* get_best_offer(bool include_waiting, COACH_SERVICES& services) const;
    // The first offer whose organization is that team, or null.
    COACH_CONTRACT* find_offer_from_team(int32_t organization_team_id) const;
    // The day's answers to his offers, ending in a signing or an extension.
    void process_contract_offers(COACH_SERVICES& services);

    // Set while he is listed among the retired coaches holding their records today.
    mutable uint8_t holds_histories_for_day = 0;

private:
    // The coach's fields of the team-file part, both directions.
    bool serialize_team_file_part(DATA_IO& io);
    // The records, those put away taken back first; a retired coach holding them is listed for the day's end.
    PTRARRAY& held_team_histories() const;
    bool take_back_team_histories() const;

    mutable PTRARRAY team_histories_;
    mutable std::unique_ptr<std::vector<uint8_t>> put_away_histories_;
    // Counts the times his season records were handed out for changing (the list, or one record but the
    // newest), were emptied or read in; and the times his newest record was handed out.
    uint32_t histories_changes_ = 0;
    uint32_t newest_history_changes_ = 0;
    // The record get_team_history hands out, counted; null stays null.
    TEAM_HISTORY* count_handed_out(TEAM_HISTORY* season);
    // What one season record adds to the running reputation total: its points, its bonus (0: none), the
    // fired mark and the level of its team that scales the total (-1: a team no longer there, no scaling).
    struct REPUTATION_SEASON {
        double points = 0.0;
        double bonus = 0.0;
        uint8_t fired = 0;
        int32_t team_level = -1;
    };
    // The reputation and the parts of his records but the newest, newest first, as last worked out, with
    // what they were read from. The newest record (the running season's, handed out every game day) is
    // read again when it was handed out since; the older parts are kept meanwhile.
    struct REPUTATION_MEMO {
        const COACH_WORLD* world = nullptr;  // null: none kept
        uint32_t histories_changes = 0;
        uint32_t newest_changes = 0;
        uint32_t team_level_changes = 0;
        int32_t count = 0;
        int32_t value = 0;
        bool newest_team_known = false;  // the newest record's team and its level, as last read
        int32_t newest_team_id = 0;
        int32_t newest_team_level = -1;
        std::vector<REPUTATION_SEASON> older;
    };
    mutable REPUTATION_MEMO reputation_memo_;
};

// The retired coaches who hold their season records in memory since the last day's end (retired since, or
// their records read), for the day's end to put away.
std::vector<const COACH*>& retired_coaches_holding_histories();
