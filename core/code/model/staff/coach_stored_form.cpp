// COACH's stored forms: coaches.dat record (versions 1-3 read, 3 written), tasks, offers, team-file part.
//
// Each form is declared once (serialize) for both directions. Lists are
// stored as an i32 count followed by the elements; a count read from the
// device is checked against what remains of it before anything is created.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "model/staff/coach.h"
#include "model/team/team_history.h"
#include "model/world/stored_forms.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

// The coaches.dat version that added the advance scouting bytes.
constexpr int32_t COACH_ADVANCE_SCOUTING_VERSION = 3;

COACH_TASK* make_task() { return new COACH_TASK(); }
COACH_CONTRACT* make_offer() { return new COACH_CONTRACT(); }

}  // namespace

// --- COACH_TASK and COACH_CONTRACT --------------------------------------------------

bool COACH_TASK::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool COACH_TASK::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

bool COACH_TASK::serialize(DATA_IO& io) {
    io(busy);
    io(notify);
    io(type);
    io(data);
    io(days_left);
    return io.ok();
}

bool COACH_CONTRACT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool COACH_CONTRACT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

bool COACH_CONTRACT::serialize(DATA_IO& io) {
    io(salary);
    io(years);
    io(is_extension);
    io(organization_id);
    io(coach_id);
    io(answered);
    io(status);
    io(answers);
    io(days_waiting);
    io(date);
    io(job);
    io(team_id);
    return io.ok();
}

// --- The coaches.dat record ------------------------------------------------------

bool COACH::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, COACHES_FILE_VERSION);
    return serialize(io);
}

bool COACH::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, COACHES_FILE_VERSION);
    return serialize(io);
}

bool COACH::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_COACH, COACHES_FILE_VERSION);
    // A version this program does not know cannot be read.
    if (!io.in_version(1, COACHES_FILE_VERSION)) {
        io.fail();
        return false;
    }
    if (io.reading()) {
        clear_tasks();
        clear_team_histories();
        clear_contract_offers();
    }

    // The PERSON part, at the person version of the stored forms.
    PERSON::serialize(io);

    // The contract.
    io(contract_salary);
    io(contract_years);
    io(contract_extension_salary);
    io(contract_extension_years);

    // The ratings.
    for (int16_t* value : {&handle_players, &handle_rookies, &handle_veterans, &heal_arms, &heal_back,
                           &heal_legs, &heal_other, &heal_rest, &scout_amateur_preference, &scout_major,
                           &scout_minor, &scout_amateur, &scout_international, &strategy_knowledge,
                           &teach_fielding, &teach_hitting, &teach_pitching, &spare_a, &spare_b}) {
        io(*value);
    }

    // The strategy and roster-building tendencies.
    strategy.serialize(io);
    for (int32_t* value : {&favor_avg_to_obp, &favor_defense_to_offense, &favor_speed_to_power,
                           &favor_veterans_to_prospects, &favor_pitching_to_hitting}) {
        io(*value);
    }

    // Roster numbers and job values.
    for (uint8_t* value : {&num_hitters, &num_pitchers, &doctor_value, &hitting_coach_value, &manager_value,
                           &pitching_coach_value, &scout_value}) {
        io(*value);
    }

    // The current task; the job and personal numbers.
    current_task.serialize(io);
    io(position);
    io(experience);
    io(occupation);
    io(personal_number_a);
    io(personal_number_b);
    io(quick_left);
    io(former_player_id);

    // The queue; the default task; the queue's state.
    io_owned_list<COACH_TASK>(io, tasks, COACH_TASK_STORED_SIZE, make_task);
    default_task.serialize(io);
    io(repeat_tasks);
    io(task_index);

    // Season records; offers; reserved.
    if (io.writing() && put_away_histories_ != nullptr) {
        // Records put away are written as their stored bytes; they stay put away.
        if (!write_season_records(io, *put_away_histories_, team_histories_)) return false;
    } else {
        io_owned_list<TEAM_HISTORY>(io, team_histories_, TEAM_HISTORY_MIN_STORED_SIZE, make_team_history);
    }
    io_owned_list<COACH_CONTRACT>(io, contract_offers, COACH_CONTRACT_STORED_SIZE, make_offer);
    io_reserved(io, COACH_RECORD_RESERVED_BYTES);

    // Advance scouting, from version 3 on; older records keep 1.
    if (io.in_version(COACH_ADVANCE_SCOUTING_VERSION)) {
        io(advance_scouting);
        io(advance_scouting_letter);
    } else if (io.reading()) {
        advance_scouting = 1;
        advance_scouting_letter = 1;
    }
    // A retired coach read in holds his records until the day's end puts them away.
    if (io.reading() && io.ok()) held_team_histories();
    return io.ok();
}

// --- A retired coach's season records put away ------------------------------------------

bool COACH::put_away_team_histories() {
    if (retired == 0 || put_away_histories_ != nullptr || team_histories_.get_count() == 0) return false;
    for (int32_t i = 0; i < team_histories_.get_count(); ++i)
        if (team_histories_.get(i) == nullptr) return false;
    auto packed = std::make_unique<std::vector<uint8_t>>();
    if (!pack_season_records(team_histories_, *packed)) return false;
    put_away_histories_ = std::move(packed);
    team_histories_.clear();
    return true;
}

bool COACH::take_back_team_histories() const {
    if (put_away_histories_ == nullptr) return false;
    // (Records that do not read back stay put away and the list empty: nothing is lost by asking.)
    if (!unpack_season_records(*put_away_histories_, team_histories_)) return false;
    put_away_histories_.reset();
    return true;
}

// --- The team-file part -------------------------------------------------------------

bool COACH::read_team_file_part(DATA_DEVICE& device) {
    clear_tasks();
    DATA_IO io(device, DATA_IO::READING, COACHES_FILE_VERSION);
    return serialize_team_file_part(io);
}

bool COACH::write_team_file_part(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, COACHES_FILE_VERSION);
    return serialize_team_file_part(io);
}

bool COACH::serialize_team_file_part(DATA_IO& io) {
    for (int32_t* value :
         {&team_id, &last_team_id, &organization_id, &last_organization_id, &league_id, &last_league_id}) {
        io(*value);
    }
    io(free_agent);
    io(contract_extension_salary);
    io(contract_extension_years);
    io(contract_salary);
    io(contract_years);
    current_task.serialize(io);
    io(position);
    io(occupation);
    io(repeat_tasks);
    io_owned_list<COACH_TASK>(io, tasks, COACH_TASK_STORED_SIZE, make_task);
    default_task.serialize(io);
    io(task_index);
    io(advance_scouting);
    io(advance_scouting_letter);
    io_reserved(io, COACH_TEAM_FILE_RESERVED_BYTES);
    io(team_changed);
    return io.ok();
}
