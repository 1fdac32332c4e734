// The team file: its layout, the export and the two-pass import.
#include "online/team_file.h"

#include <algorithm>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/txt_file_cache.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/player_status_block.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_affiliate_order.h"
#include "model/team/team_exchange_files.h"
#include "model/team/team_setting_ranges.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "online/team_file_transfer.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/message.h"

namespace {

// Carries a club's rosters, settings and business of the day to another computer in one binary
// file and merges it into the world there. Export and the reader's steps follow the same order of
// sections, so a change to one side needs the same change on the other. Import reads the file
// twice: into scratch records to check it against the organisation as it stood, then over the live
// records with copies kept for a rollback. Offers, reports, claims and draft lists wait until that
// second read has succeeded, and departures are settled last. The step check, when set, can stop
// the second read before a record is written.
TEAM_FILE_STEP_CHECK step_check = nullptr;

// --- The team's record ---------------------------------------------------------------------------

void io_ints(DATA_IO& io, int32_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) io(values[i]);
}

// Two values per slot, player then position, in slot order. The lineups and the day lineups both
// go through here, so a change alters the layout of both.
void io_lineup(DATA_IO& io, LINEUP_SLOT (&slots)[TEAM_LINEUP_SLOTS]) {
    for (LINEUP_SLOT& slot : slots) {
        io(slot.player_id);
        io(slot.position);
    }
}

// --- Helpers -------------------------------------------------------------------------------------

bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// The organisation as it stood before the import: the only ids a file of the team may name.
struct ORGANISATION {
    std::set<int32_t> teams;       // the team and its affiliates
    std::set<int32_t> affiliates;  // the affiliates alone
    std::set<int32_t> players;     // rosters of the organisation and the unsigned picks
    std::set<int32_t> staff;       // the organisation's staff
    std::vector<PLAYER*> player_list;
    std::vector<COACH*> staff_list;
};

// Gathers ids for the checks and pointers for the work. Export writes players and staff in the
// order of the two lists; import compares the same lists with the club after the merge to find who
// has left.
void take_organisation(DATABASE& database, TEAM& team, ORGANISATION& organisation) {
    organisation.teams.insert(team.team_id);
    for (int32_t id : list_affiliates(team)) {
        organisation.teams.insert(id);
        organisation.affiliates.insert(id);
    }
    // The result of list_organization is read from the team's own player_list, so the list is
    // copied out and emptied again before anything else uses it.
    team.list_organization();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        if (PLAYER* player = team.player_list.get_as<PLAYER>(i)) {
            organisation.players.insert(player->id);
            organisation.player_list.push_back(player);
        }
    }
    team.player_list.remove_all();
    for (int32_t id : team.unsigned_draft_picks) {
        if (PLAYER* player = database.get_player(id)) {
            // insert answers true in second only for an id not yet in the set, so a pick already
            // found on a roster enters the list once. Listed twice, he would be written and
            // counted twice in the file.
            if (organisation.players.insert(id).second) organisation.player_list.push_back(player);
        }
    }
    PTRARRAY staff(20, 20);
    team.list_organization_staff(staff);
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        if (COACH* coach = staff.get_as<COACH>(i)) {
            organisation.staff.insert(coach->id);
            organisation.staff_list.push_back(coach);
        }
    }
}

// The coach offers of today made for the team.
std::vector<COACH_CONTRACT*> coach_offers_of_today(DATABASE& database, const TEAM& team, const CALENDAR_DATE& today) {
    std::vector<COACH_CONTRACT*> offers;
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        COACH* coach = database.coaches.get_as<COACH>(i);
        // Deleted and retired coaches stay in the database's list, so they have to be passed over
        // here.
        if (coach == nullptr || coach->deleted != 0 || coach->retired != 0) continue;
        for (int32_t k = 0; k < coach->contract_offers.get_count(); ++k) {
            COACH_CONTRACT* offer = coach->contract_offers.get_as<COACH_CONTRACT>(k);
            if (offer != nullptr && offer->team_id == team.team_id && same_day(offer->date, today))
                offers.push_back(offer);
        }
    }
    return offers;
}

// The manager's block with an empty password hash of the same size.
bool write_manager_block(HUMAN_MANAGER& manager, DATA_DEVICE& device) {
    // The block is written from the live manager, so his hash is taken out just for the call. It
    // goes back whether or not the write succeeded; otherwise a failed export would cost him his
    // password.
    const PASSWORD_HASH kept = manager.password;
    manager.password.clear();
    const bool written = manager.write_team_file_block(device);
    manager.password = kept;
    return written;
}

// Reads the manager's block; the hash in the file is never applied.
bool read_manager_block(HUMAN_MANAGER& manager, DATA_DEVICE& device) {
    // Reading the block may overwrite the live hash, so the one held here is put back even when
    // the read fails partway.
    const PASSWORD_HASH kept = manager.password;
    const bool read = manager.read_team_file_block(device);
    manager.password = kept;
    return read;
}

// --- The second pass's copies --------------------------------------------------------------------

// The waiver fields the second pass may change besides a player's status block.
struct WAIVER_STATE {
    uint8_t is_on_waivers = 0;
    int32_t claimed_team_id = 0;
    uint8_t days_on_waivers = 0;
    uint8_t days_on_waivers_left = 0;
    uint8_t waiver_recall = 0;
};

// Every record the second pass writes, as it was before, kept just before it is written; put back when
// the pass fails.
class SECOND_PASS_COPIES {
public:
    // The copy is made by the same function that reads the file's record, so it covers exactly the
    // team fields the file can overwrite. A field added there is rolled back without a change
    // here.
    void keep_team(TEAM& team) {
        auto copy = std::make_unique<MESSAGE>();
        DATA_IO io(*copy, DATA_IO::WRITING, TEAM_FILE_VERSION);
        serialize_team_file_record(team, io);
        teams_.push_back({&team, std::move(copy)});
    }
    // Must run before the player is touched. The status block is copied in the file's own layout,
    // and the waiver fields are held beside it because apply_player also sets them directly.
    void keep_player(PLAYER& player) {
        PLAYER_COPY kept{&player, std::make_unique<MESSAGE>(), {}};
        TEAM_FILE_STATUS block;
        block.take_from(player);
        DATA_IO io(*kept.copy, DATA_IO::WRITING, TEAM_FILE_STATUS_VERSION);
        block.serialize(io);
        kept.waiver = {player.is_on_waivers, player.claimed_team_id, player.days_on_waivers,
                       player.days_on_waivers_left, player.waiver_recall};
        players_.push_back(std::move(kept));
    }
    void keep_coach(COACH& coach) {
        auto copy = std::make_unique<MESSAGE>();
        coach.write_team_file_part(*copy);
        coaches_.push_back({&coach, std::move(copy)});
    }
    void keep_manager(HUMAN_MANAGER& manager) {
        // One place is enough, as a file holds at most one manager.
        manager_ = &manager;
        manager_copy_ = std::make_unique<MESSAGE>();
        // Written straight from the manager, with his hash still in the block, unlike an export.
        // put_back reads the block straight back, so a cleared hash here would wipe his password
        // on a rollback.
        manager.write_team_file_block(*manager_copy_);
    }

    // Every kept record as it was, in the reverse order of keeping.
    void put_back() {
        if (manager_ != nullptr) {
            // Writing left the copy's position at its end, so each copy is rewound before it is
            // read.
            manager_copy_->seek(0, false);
            manager_->read_team_file_block(*manager_copy_);
        }
        // Going backwards matters when an id stands twice in the file. The first copy holds the
        // original state and the second the state after the first change; played back in reverse,
        // the second lands first and the original last, so the original stays.
        for (auto it = coaches_.rbegin(); it != coaches_.rend(); ++it) {
            it->second->seek(0, false);
            it->first->read_team_file_part(*it->second);
        }
        for (auto it = players_.rbegin(); it != players_.rend(); ++it) {
            PLAYER& player = *it->player;
            it->copy->seek(0, false);
            TEAM_FILE_STATUS block;
            DATA_IO io(*it->copy, DATA_IO::READING, TEAM_FILE_STATUS_VERSION);
            if (block.serialize(io)) block.apply_to(player);
            // Set after the status block has been applied, so these values stand whatever apply_to
            // did to them.
            player.is_on_waivers = it->waiver.is_on_waivers;
            player.claimed_team_id = it->waiver.claimed_team_id;
            player.days_on_waivers = it->waiver.days_on_waivers;
            player.days_on_waivers_left = it->waiver.days_on_waivers_left;
            player.waiver_recall = it->waiver.waiver_recall;
        }
        // Teams were kept first and come back last. Their records include the secondary roster, so
        // a player whom apply_player placed there is taken off again by this step.
        for (auto it = teams_.rbegin(); it != teams_.rend(); ++it) {
            it->second->seek(0, false);
            DATA_IO io(*it->second, DATA_IO::READING, TEAM_FILE_VERSION);
            serialize_team_file_record(*it->first, io);
        }
    }

private:
    struct PLAYER_COPY {
        PLAYER* player;
        std::unique_ptr<MESSAGE> copy;
        WAIVER_STATE waiver;
    };
    // The pointers to teams, players and coaches are borrowed from the database; the copies are
    // owned here and go away with this object, which after a clean pass leaves the new state in
    // place.
    std::vector<std::pair<TEAM*, std::unique_ptr<MESSAGE>>> teams_;
    std::vector<PLAYER_COPY> players_;
    std::vector<std::pair<COACH*, std::unique_ptr<MESSAGE>>> coaches_;
    HUMAN_MANAGER* manager_ = nullptr;
    std::unique_ptr<MESSAGE> manager_copy_;
};

// What the second pass adds to the world once the whole file has been read: offers, scouting reports,
// waiver claims and the draft lists.
struct PENDING_ADDITIONS {
    // Owned here until add_offers hands them on. When the second pass fails they are destroyed
    // with this struct and the world has not seen them.
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
    std::vector<std::unique_ptr<COACH_CONTRACT>> coach_offers;
    std::vector<std::unique_ptr<SCOUTING_REPORT>> reports;
    // Ids of the claimed players. Whether a claim can stand is judged when it is added, after the
    // players' waiver states have been merged.
    std::vector<int32_t> claims;
    std::vector<std::unique_ptr<DRAFT_LIST>> draft_lists;
};

// --- The passes ----------------------------------------------------------------------------------

class TEAM_FILE_READER {
public:
    TEAM_FILE_READER(DATABASE& database, TEAM& team, DATA_FILE& file, const ORGANISATION& organisation)
        : database_(database), team_(team), file_(file), organisation_(organisation) {}

    // The first pass (copies null) reads into scratch records and checks; the second applies the records
    // and gathers the additions.
    int16_t run(SECOND_PASS_COPIES* copies, PENDING_ADDITIONS* additions);
    // The first pass's refusal: the record and the rule broken.
    const std::string& why() const { return why_; }

private:
    // A fresh DATA_IO per value works because the position belongs to the file: single numbers can
    // be read between records that read themselves from the same file.
    bool read(int32_t& value) {
        DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_VERSION);
        return io(value);
    }
    // Refuses a count that could not fit in what is left of the file before a loop relies on it.
    // min_size is the least a record can take: at 4 bytes each, 1000 affiliates cannot follow in a
    // file with 100 bytes left.
    bool read_count(int32_t& count, int64_t min_size) {
        return read(count) && count_fits(file_, count, min_size);
    }
    // The missing copies are what marks the first pass. The steps ask this before touching a live
    // record, so the second run must be given copies.
    bool first() const { return copies_ == nullptr; }
    // The second pass may write its next record.
    bool may_write() { return step_check == nullptr || step_check(++written_); }
    // Each step answers 0 or the code that ends the import, and on success leaves the file at the
    // start of the next section. A step that read too little or too much would make the next one
    // take the wrong bytes for its count.
    int16_t header();
    int16_t team_record();
    int16_t affiliates();
    int16_t players();
    int16_t coaches();
    int16_t manager();
    int16_t offers();
    int16_t coach_offers();
    int16_t reports();
    int16_t claims();
    int16_t draft_lists();
    // The ids a team's record names stay inside the organisation and its settings in their ranges; the
    // refusal's code, or 0.
    // The record a file gives of the club (the team or an affiliate), held to the club's organisation and to
    // the settings its league allows.
    int16_t check_team_record(const TEAM& record, const TEAM& club, const char* which);
    // Notes the refusal of the record being read (the first pass alone) and answers its code.
    int16_t refuse(int16_t code, const std::string& rule) {
        // records_ counts the records already accepted, so the one at fault is the next: after 2
        // good records the text begins "record 3: ". The first refusal is kept and later ones do
        // not replace it.
        if (first() && why_.empty()) why_ = "record " + std::to_string(records_ + 1) + ": " + rule;
        return code;
    }
    void apply_player(PLAYER& player, const TEAM_FILE_STATUS& block);

    DATABASE& database_;
    TEAM& team_;
    DATA_FILE& file_;
    const ORGANISATION& organisation_;
    SECOND_PASS_COPIES* copies_ = nullptr;
    PENDING_ADDITIONS* additions_ = nullptr;
    // Records accepted in the first pass, held against the total at the end of the file. Header
    // values and section counts are not included.
    int32_t records_ = 0;
    // The number given to the step check: 1 before the first record of the second pass, then 2,
    // and so on.
    int32_t written_ = 0;
    std::string why_;
};

// Can be run twice on the same reader: the counters are reset and the file is rewound, so the
// second pass meets the same bytes the first has checked. The first code other than 0 ends the
// run.
int16_t TEAM_FILE_READER::run(SECOND_PASS_COPIES* copies, PENDING_ADDITIONS* additions) {
    copies_ = copies;
    additions_ = additions;
    records_ = 0;
    written_ = 0;
    if (!file_.seek(0, false)) return TEAM_FILE_NOT_OPENED;
    why_.clear();
    // The order of this list is the order of the sections in the file.
    for (int16_t (TEAM_FILE_READER::*step)() :
         {&TEAM_FILE_READER::header, &TEAM_FILE_READER::team_record, &TEAM_FILE_READER::affiliates,
          &TEAM_FILE_READER::players, &TEAM_FILE_READER::coaches, &TEAM_FILE_READER::manager,
          &TEAM_FILE_READER::offers, &TEAM_FILE_READER::coach_offers, &TEAM_FILE_READER::reports,
          &TEAM_FILE_READER::claims, &TEAM_FILE_READER::draft_lists}) {
        const int16_t code = (this->*step)();
        if (code != 0) return code;
    }
    // Left out of the second pass, which neither counts records nor needs the total again. As an
    // example, a team with 2 affiliates, 30 players, 6 coaches and a manager, and nothing else,
    // must end with 1 + 2 + 30 + 6 + 1 = 40.
    if (first()) {
        int32_t count = 0;
        if (!read(count) || count != records_)
            return refuse(TEAM_FILE_BAD_COUNT, "the record count does not match the " + std::to_string(records_) + " records");
        // The total has to be the last thing in the file; anything after it means that the layout
        // was not what this reader took it for.
        if (file_.bytes_remaining() != 0) return refuse(TEAM_FILE_BAD_COUNT, "bytes follow the record count");
    }
    return 0;
}

// Ties the file to one moment of one club: layout version, game date, games played and team id,
// checked in that order, so the first mismatch decides the code. The second pass repeats it, which
// also moves the file past the header.
int16_t TEAM_FILE_READER::header() {
    DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_VERSION);
    int32_t version = 0;
    if (!io(version) || version != TEAM_FILE_VERSION)
        return refuse(TEAM_FILE_WRONG_VERSION, "the file is not of version " + std::to_string(TEAM_FILE_VERSION));
    CALENDAR_DATE date;
    if (!io(date) || !same_day(date, database_.world->current_date))
        return refuse(TEAM_FILE_WRONG_DATE, "the file's game date is not the world's");
    int16_t games = 0;
    if (!io(games) || games != team_.g) return refuse(TEAM_FILE_WRONG_GAMES, "the games played are not the team's");
    int32_t team_id = 0;
    if (!io(team_id) || team_id != team_.team_id) return refuse(TEAM_FILE_WRONG_TEAM, "the team id is not the team's");
    return 0;
}

// The record is a scratch team that carries no league, as the league is not part of the file's
// record; the live club is passed along to supply it for the range check.
int16_t TEAM_FILE_READER::check_team_record(const TEAM& record, const TEAM& club, const char* which) {
    // Every player a roster, lineup, depth chart or the pitching staff names is the organisation's own.
    for (const int32_t id : player_ids_named_by(record)) {
        if (organisation_.players.count(id) == 0)
            return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, std::string(which) + " names player " + std::to_string(id) +
                                                              ", who is not of the organisation");
    }
    // An id of 0 is an empty staff slot and passes; any other must belong to a coach the
    // organisation had before the import.
    for (const int32_t coach : record.staff) {
        if (coach != 0 && organisation_.staff.count(coach) == 0)
            return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, std::string(which) + " names coach " + std::to_string(coach) +
                                                              ", who is not of the organisation's staff");
    }
    const std::string out = team_settings_out_of_range(record, database_.get_league(club.league_id));
    if (!out.empty()) return refuse(TEAM_FILE_BAD_TEAM_RECORD + 3, std::string(which) + ": " + out);
    return 0;
}

int16_t TEAM_FILE_READER::team_record() {
    if (first()) {
        // The scratch team takes the record so that a refused file leaves the live team alone. Its
        // names are fillers, which does no harm because the record holds no team names.
        TEAM scratch(ZIRK_STRING("x"), ZIRK_STRING("y"), ZIRK_STRING("z"));
        DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_VERSION);
        if (!serialize_team_file_record(scratch, io))
            return refuse(TEAM_FILE_BAD_TEAM_RECORD, "the team's record does not read");
        if (const int16_t code = check_team_record(scratch, team_, "the team's record"); code != 0) return code;
        ++records_;
        return 0;
    }
    if (!may_write()) return TEAM_FILE_BAD_TEAM_RECORD;
    // The copy must come before the read. The record is read field by field into the live team, so
    // a failure halfway leaves it part old and part new, and just the copy can undo that.
    copies_->keep_team(team_);
    DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_VERSION);
    return serialize_team_file_record(team_, io) ? 0 : TEAM_FILE_BAD_TEAM_RECORD;
}

int16_t TEAM_FILE_READER::affiliates() {
    int32_t count = 0;
    // The codes tell the passes apart: the base stands for an unknown affiliate, base + 1 for data
    // that does not read in the first pass, and base + 2 for a failure in the second. The least
    // size of 4 covers the id alone.
    if (!read_count(count, 4)) return refuse(TEAM_FILE_BAD_AFFILIATE + (first() ? 1 : 2), "the affiliate count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!read(id)) return refuse(TEAM_FILE_BAD_AFFILIATE + (first() ? 1 : 2), "the affiliate's id does not read");
        TEAM* affiliate = database_.get_team(id);
        if (first()) {
            if (affiliate == nullptr) return refuse(TEAM_FILE_BAD_AFFILIATE, "affiliate " + std::to_string(id) + " does not exist");
            // Existing is not enough: a team of another organisation would otherwise have its
            // rosters overwritten by this club's file.
            if (organisation_.affiliates.count(id) == 0)
                return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "team " + std::to_string(id) + " is no affiliate of the team");
            TEAM scratch(ZIRK_STRING("x"), ZIRK_STRING("y"), ZIRK_STRING("z"));
            DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_VERSION);
            if (!serialize_team_file_record(scratch, io))
                return refuse(TEAM_FILE_BAD_AFFILIATE + 1, "the affiliate's record does not read");
            if (const int16_t code = check_team_record(scratch, *affiliate, "the affiliate's record"); code != 0) return code;
            ++records_;
            continue;
        }
        // The first pass has already seen this id, yet the pointer is tested again before it is
        // used. The step check comes before the copy, so a stop here leaves this affiliate
        // untouched and without a copy.
        if (affiliate == nullptr || !may_write()) return TEAM_FILE_BAD_AFFILIATE + 2;
        copies_->keep_team(*affiliate);
        DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_VERSION);
        if (!serialize_team_file_record(*affiliate, io)) return TEAM_FILE_BAD_AFFILIATE + 2;
    }
    return 0;
}

// Merges a player's status while keeping what this computer knows of a claim on him. The steps
// build on one another: the copy first, then the file's status, then a recall of today, and last
// the claim, which depends on whether he is still on waivers.
void TEAM_FILE_READER::apply_player(PLAYER& player, const TEAM_FILE_STATUS& block) {
    copies_->keep_player(player);
    // Taken before anything below can change it; the end of the method needs it to restore the
    // claim or to tell the claiming club.
    const int32_t claimed_before = player.claimed_team_id;
    // A file speaks only for the players of its own club.
    if (TEAM_FILE_STATUS::is_player_of_team(player, team_.team_id)) {
        // Compared with the state after apply_to. Going from on to off means that his club
        // withdrew him, so the claim is dropped; a player who was not on waivers to begin with
        // does not take this path.
        const uint8_t was_on_waivers = player.is_on_waivers;
        block.apply_to(player);
        // His club took him off waivers: a claim on him is void.
        if (was_on_waivers != 0 && player.is_on_waivers == 0) player.claimed_team_id = 0;
    }
    // Pulled back from revocable waivers today by his own club.
    if (player.recalled_from_waivers_today != 0 && player.is_on_waivers != 0) {
        player.is_on_waivers = 0;
        player.claimed_team_id = 0;
        player.days_on_waivers = 0;
        player.days_on_waivers_left = 0;
        player.waiver_recall = 0;
        // He returns to the secondary roster unless he is already on it, which avoids a double
        // entry. This relies on the team's record having been read earlier in the pass, or it
        // would overwrite the roster again.
        if (!team_.is_on_secondary_roster(player.id)) team_.place_on_secondary_roster(player);
    }
    // Say club 12 had claimed him here. If he is still on waivers, the 12 is put back over
    // whatever the file brought. If the file took him off, his claim is 0 by now, so the other
    // branch runs and club 12 gets the letter, provided it is human-run.
    if (player.is_on_waivers != 0 || player.claimed_team_id != 0) {
        player.claimed_team_id = claimed_before;
    } else if (TEAM* claiming = claimed_before != 0 ? database_.get_team(claimed_before) : nullptr;
               claiming != nullptr && claiming->human_team != 0) {
        // His club took him off waivers: the club that had claimed him hears that its claim is void.
        player_services().send_claim_withdrawn_letter(team_, *claiming, player);
    }
}

int16_t TEAM_FILE_READER::players() {
    const int16_t base = TEAM_FILE_BAD_PLAYER;
    int32_t count = 0;
    // Both parts of a player's entry have a fixed size, the id with 4 bytes and the status block
    // after it, so this is the tightest bound of the sections.
    if (!read_count(count, 4 + TEAM_FILE_STATUS_SIZE)) return refuse(base + (first() ? 1 : 2), "the player count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!read(id)) return refuse(base + (first() ? 1 : 2), "the player's id does not read");
        PLAYER* player = database_.get_player(id);
        TEAM_FILE_STATUS block;
        DATA_IO io(file_, DATA_IO::READING, TEAM_FILE_STATUS_VERSION);
        // Read before the id is judged, with the result held back. An unknown or foreign player is
        // thus refused as such, even when his status does not read either.
        const bool read_ok = block.serialize(io);
        if (first()) {
            if (player == nullptr) return refuse(base, "player " + std::to_string(id) + " does not exist");
            if (organisation_.players.count(id) == 0)
                return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "player " + std::to_string(id) + " is not of the organisation");
            if (!read_ok) return refuse(base + 1, "the status of player " + std::to_string(id) + " does not read");
            // A player stays with the organisation or leaves it; he never joins another club through its file.
            for (const int32_t club : {block.team_id, block.organization_id}) {
                // With an organisation of teams 5, 51 and 52, a player placed with 51 passes and
                // one placed with 9 is refused. 0 means no club and passes, since that is how a
                // player leaves; settle_departures deals with him afterwards.
                if (club != 0 && organisation_.teams.count(club) == 0)
                    return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "player " + std::to_string(id) + " is placed with team " +
                                                                      std::to_string(club) + ", outside the organisation");
            }
            ++records_;
            continue;
        }
        if (player == nullptr || !read_ok || !may_write()) return base + 2;
        // The block was read into a local, so a failed read has not touched the player by the time
        // this line is reached.
        apply_player(*player, block);
    }
    return 0;
}

int16_t TEAM_FILE_READER::coaches() {
    const int16_t base = TEAM_FILE_BAD_COACH;
    int32_t count = 0;
    if (!read_count(count, 4)) return refuse(base + (first() ? 1 : 2), "the coach count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!read(id)) return refuse(base + (first() ? 1 : 2), "the coach's id does not read");
        COACH* coach = database_.get_coach(id);
        if (first()) {
            if (coach == nullptr) return refuse(base, "coach " + std::to_string(id) + " does not exist");
            if (organisation_.staff.count(id) == 0)
                return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "coach " + std::to_string(id) + " is not of the organisation's staff");
            // A scratch coach takes the data because read_team_file_part writes into the object it
            // is called on; the strategy can then be checked before the live coach is changed.
            COACH scratch;
            if (!scratch.read_team_file_part(file_)) return refuse(base + 1, "coach " + std::to_string(id) + " does not read");
            const std::string out = strategy_cell_out_of_range(scratch.strategy);
            if (!out.empty()) return refuse(base + 3, "coach " + std::to_string(id) + "'s strategy: " + out);
            ++records_;
            continue;
        }
        if (coach == nullptr || !may_write()) return base + 2;
        // Kept before the read, as a read that fails partway has already changed the coach.
        copies_->keep_coach(*coach);
        if (!coach->read_team_file_part(file_)) return base + 2;
    }
    return 0;
}

int16_t TEAM_FILE_READER::manager() {
    const int16_t base = TEAM_FILE_BAD_MANAGER;
    int32_t id = 0;
    if (!read(id)) return refuse(base + (first() ? 1 : 2), "the manager's id does not read");
    // No block follows an id of 0 or less, so the step ends here without counting a record, in
    // line with the export, which counts the manager only when it writes his block.
    if (id <= 0) return 0;
    HUMAN_MANAGER* manager = database_.get_human_manager(id);
    if (first()) {
        if (manager == nullptr) return refuse(base, "manager " + std::to_string(id) + " does not exist");
        // The manager must be the one this team has here; otherwise the file of one club could
        // change the settings of another club's manager.
        if (id != team_.human_id)
            return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "manager " + std::to_string(id) + " is not the team's manager");
        // Read straight from the file with no care for the hash, since the scratch manager is
        // thrown away; the live one goes through read_manager_block.
        HUMAN_MANAGER scratch;
        if (!scratch.read_team_file_block(file_)) return refuse(base + 1, "the manager's block does not read");
        ++records_;
        return 0;
    }
    if (manager == nullptr || !may_write()) return base + 2;
    copies_->keep_manager(*manager);
    return read_manager_block(*manager, file_) ? 0 : base + 2;
}

int16_t TEAM_FILE_READER::offers() {
    const int16_t base = TEAM_FILE_BAD_OFFER;
    int32_t count = 0;
    if (!read_count(count, 1)) return refuse(base + (first() ? 0 : 2), "the offer count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        // A new object in both passes, so nothing live is touched and no copy is needed. The first
        // pass drops it after the checks; the second moves it into the additions.
        auto offer = std::make_unique<CONTRACT_OFFER>();
        // Here the base code itself means that an offer does not read and base + 1 that its player
        // is unknown; the second pass answers 2 more for the same two cases, and base + 4 is an
        // offer out of range.
        if (!offer->get_from_data_device(file_)) return refuse(base + (first() ? 0 : 2), "the contract offer does not read");
        if (database_.get_player(offer->player_id) == nullptr)
            return refuse(base + (first() ? 1 : 3), "the offer names player " + std::to_string(offer->player_id) + ", who does not exist");
        if (first()) {
            // Must be the team itself; an offer made for an affiliate is refused. The coach offers
            // below are looser and take any team of the organisation.
            if (offer->contract_team_id != team_.team_id)
                return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "the offer is made for team " + std::to_string(offer->contract_team_id));
            const std::string out = contract_offer_out_of_range(*offer);
            if (!out.empty()) return refuse(base + 4, "the offer to player " + std::to_string(offer->player_id) + ": " + out);
            ++records_;
            continue;
        }
        additions_->offers.push_back(std::move(offer));
    }
    return 0;
}

int16_t TEAM_FILE_READER::coach_offers() {
    const int16_t base = TEAM_FILE_BAD_COACH_OFFER;
    int32_t count = 0;
    if (!read_count(count, 1)) return refuse(base + (first() ? 0 : 2), "the coach offer count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        auto offer = std::make_unique<COACH_CONTRACT>();
        if (!offer->get_from_data_device(file_)) return refuse(base + (first() ? 0 : 2), "the coach offer does not read");
        if (database_.get_coach(offer->coach_id) == nullptr)
            return refuse(base + (first() ? 1 : 3), "the offer names coach " + std::to_string(offer->coach_id) + ", who does not exist");
        if (first()) {
            // The team and its affiliates may all hire, so the whole set is asked and not just the
            // team's id.
            if (organisation_.teams.count(offer->team_id) == 0)
                return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "the coach offer is made for team " + std::to_string(offer->team_id));
            const std::string out = coach_offer_out_of_range(*offer);
            if (!out.empty()) return refuse(base + 4, "the offer to coach " + std::to_string(offer->coach_id) + ": " + out);
            ++records_;
            continue;
        }
        additions_->coach_offers.push_back(std::move(offer));
    }
    return 0;
}

int16_t TEAM_FILE_READER::reports() {
    const int16_t base = TEAM_FILE_BAD_SCOUTING;
    int32_t count = 0;
    if (!read_count(count, 1)) return refuse(base + (first() ? 0 : 1), "the report count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        auto report = std::make_unique<SCOUTING_REPORT>();
        // The whole report has to be read before its scout is known, so the check on the scout
        // follows the read.
        if (!report->get_from_data_device(file_)) return refuse(base + (first() ? 0 : 1), "the scouting report does not read");
        if (first()) {
            // A report files into its scout's organisation: only the club's own scouts.
            if (organisation_.staff.count(report->scout_id) == 0)
                return refuse(TEAM_FILE_OUTSIDE_ORGANISATION, "the report's scout " + std::to_string(report->scout_id) +
                                                                  " is not of the organisation's staff");
            ++records_;
            continue;
        }
        additions_->reports.push_back(std::move(report));
    }
    return 0;
}

int16_t TEAM_FILE_READER::claims() {
    int32_t count = 0;
    // A claim is a bare id, so 4 bytes are its full size. The step asks just whether the player
    // exists; whether he can still be claimed depends on states that the players' section may have
    // changed, and add_offers judges that.
    if (!read_count(count, 4)) return refuse(TEAM_FILE_BAD_CLAIM, "the claim count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!read(id) || database_.get_player(id) == nullptr)
            return refuse(TEAM_FILE_BAD_CLAIM, "the waiver claim names no player");
        if (first()) {
            ++records_;
        } else {
            additions_->claims.push_back(id);
        }
    }
    return 0;
}

int16_t TEAM_FILE_READER::draft_lists() {
    int32_t count = 0;
    if (!read_count(count, 13)) return refuse(TEAM_FILE_BAD_TEAM_RECORD, "the draft list count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<DRAFT_LIST>();
        if (!entry->get_from_data_device(file_)) return refuse(TEAM_FILE_BAD_TEAM_RECORD, "the draft list entry does not read");
        if (first()) {
            // Checked in the first pass alone, because the second reads the same bytes. Rank 1 and
            // rank 999 are both accepted; 0 and 1000 are refused.
            if (database_.get_player(entry->player_id) == nullptr || entry->rank < 1 || entry->rank > 999 ||
                entry->list_number < 1)
                return refuse(TEAM_FILE_BAD_TEAM_RECORD + 4, "the draft list entry of player " + std::to_string(entry->player_id) +
                                                                 " names no player, or a rank outside 1 to 999 or a list below 1");
            ++records_;
        } else {
            additions_->draft_lists.push_back(std::move(entry));
        }
    }
    return 0;
}

// --- After a clean second pass -------------------------------------------------------------------

void add_offers(DATABASE& database, TEAM& team, PENDING_ADDITIONS& additions) {
    for (auto& offer : additions.offers) {
        PLAYER* player = database.get_player(offer->player_id);
        if (player == nullptr) continue;
        // Looks from the newest offer back to the oldest for one of this team that is not void. If
        // there is one, it is updated in place, so an offer imported again does not put a second
        // one beside it.
        CONTRACT_OFFER* held = nullptr;
        for (int32_t i = player->club().contract_offers.offers.get_count() - 1; i >= 0 && held == nullptr;
             --i) {
            CONTRACT_OFFER* candidate = player->club().contract_offers.offers.get_as<CONTRACT_OFFER>(i);
            if (candidate != nullptr && candidate->is_void == 0 && candidate->contract_team_id == team.team_id)
                held = candidate;
        }
        if (held != nullptr) {
            held->assign(*offer);
            // Comes after assign, so it judges the offer as updated: if it is the player's best
            // offer and its answer code is 8, the best offer is reset to 0.
            if (player->club().contract_offers.best_contract_offer_id == held->offer_id &&
                held->answer_code == 8)
                player->club().contract_offers.best_contract_offer_id = 0;
            continue;
        }
        // The player's list gets the pointer that the database hands back. The pending offer stays
        // with the additions and is destroyed with them, so its own address must not be stored.
        if (CONTRACT_OFFER* stored = database.add_contract_offer(*offer))
            player->club().contract_offers.offers.add(stored);
    }
    for (auto& offer : additions.coach_offers) {
        COACH* coach = database.get_coach(offer->coach_id);
        if (coach == nullptr) continue;
        // Any earlier offer of the same team gives way to the new one. The loop runs from the end
        // because remove_at moves the later entries down; going forwards, the entry after a
        // removed one would be skipped.
        for (int32_t i = coach->contract_offers.get_count() - 1; i >= 0; --i) {
            COACH_CONTRACT* old = coach->contract_offers.get_as<COACH_CONTRACT>(i);
            if (old != nullptr && old->team_id == offer->team_id) {
                coach->contract_offers.remove_at(i);
                delete old;
            }
        }
        // release gives the offer up, so the additions do not delete an object that is now in the
        // coach's list.
        coach->contract_offers.add(offer.release());
    }
    for (auto& report : additions.reports) database.add_scouting_report(report.release());
    // A claim that cannot stand (the player off waivers, cleared, or claimed by a club of higher priority)
    // is answered by the letter that says why.
    for (int32_t id : additions.claims) {
        PLAYER* player = database.get_player(id);
        if (player == nullptr) continue;
        const bool open =
            player->is_on_waivers != 0 && (player->claimed_team_id != 0 || player->days_on_waivers_left > 0);
        // A claim that is not open goes straight to the letter without being tried; an open one
        // can still be turned down by claim_player_off_waivers, and the same letter follows.
        if (!open || !team.claim_player_off_waivers(*player))
            player_services().send_claim_invalid_letter(*player, team);
    }
    // The file's lists replace the old ones whole, and a file without entries leaves them empty.
    // Clearing them this late keeps the old lists when a pass fails.
    team.clear_draft_lists();
    for (auto& entry : additions.draft_lists) team.draft_lists.add(entry.release());
}

// Coaches and players who left the organisation in the file leave it here too; the day's transaction
// texts go to the logs once per game day.
void settle_departures(DATABASE& database, TEAM& team, const ORGANISATION& before) {
    // Builds the staff as it stands after the merge; whoever is in the earlier list but not in
    // this set has left. The earlier list must therefore date from before the second pass.
    PTRARRAY staff(20, 20);
    team.list_organization_staff(staff);
    std::set<int32_t> staff_now;
    for (int32_t i = 0; i < staff.get_count(); ++i)
        if (const COACH* coach = staff.get_as<COACH>(i)) staff_now.insert(coach->id);
    for (COACH* coach : before.staff_list) {
        if (staff_now.count(coach->id) != 0) continue;
        // Asks for the team the coach is filed with, which may be an affiliate. When that id names
        // no team, there is nobody to fire him and he is made a free agent directly.
        if (TEAM* own = database.get_team(coach->team_id)) {
            own->fire_coach(coach->id, false);
        } else {
            coach->make_free_agent();
        }
    }
    team.list_organization();
    std::set<int32_t> players_now;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        if (const PLAYER* player = team.player_list.get_as<PLAYER>(i)) players_now.insert(player->id);
    team.player_list.remove_all();
    // Unsigned picks were part of the organisation taken before the import, so they count here
    // too. Without this line a pick who is on no roster would look as if he had left and be
    // released.
    for (int32_t id : team.unsigned_draft_picks) players_now.insert(id);
    const WORLD& world = *database.world;
    const bool draft_today = world.is_league_event_today(true, team.league_id, 2) ||
                             world.is_league_event_today(true, team.league_id, 4);
    // On an amateur or rule 5 draft day such a player is not released: he is placed on the organisation's
    // lowest affiliate (the team itself without affiliates).
    TEAM* draft_day_team = &team;
    if (draft_today) {
        // The team itself remains the choice when the list is empty or its last id names no team.
        const std::vector<int32_t> affiliates = list_affiliates(team);
        if (!affiliates.empty())
            if (TEAM* lowest = database.get_team(affiliates.back())) draft_day_team = lowest;
    }
    for (PLAYER* player : before.player_list) {
        if (players_now.count(player->id) != 0) continue;
        if (draft_today) {
            TEAM* own = database.get_team(player->team_id);
            // Taken off his present team's lists before he is placed, or two clubs could list him.
            // The step is skipped when he is already with the team he is going to.
            if (own != nullptr && own != draft_day_team) own->remove_player_from_lists(player, true, true);
            draft_day_team->place_player_on_team(*player);
        } else if (TEAM* own = database.get_team(player->team_id)) {
            own->release_player(*player, false);
        } else {
            player->make_free_agent();
        }
    }
}

void log_transaction_texts(DATABASE& database, TEAM& team) {
    // The flag is set at the end of this function, so importing the club's file again while it is
    // set does not write the same lines to the logs twice.
    if (team.team_file_imported != 0) return;
    const CALENDAR_DATE& today = database.world->current_date;
    // The two league logs need a league to belong to; for a team without one their rows are
    // skipped and the team logs are still written.
    const bool league = database.get_league(team.league_id) != nullptr;
    // Pairs a text of the team with the log it goes to. The first number is the index into
    // transaction_texts, and the rows are not in index order, so a text cannot be found by its
    // row.
    const struct {
        int32_t text;
        int32_t kind;
        bool league;
    } logs[] = {{0, TXT_TEAM_TRANSACTIONS, false},
                {1, TXT_TEAM_ALL_TRANSACTIONS, false},
                {3, TXT_LEAGUE_TRANSACTIONS, true},
                {2, TXT_LEAGUE_ALL_TRANSACTIONS, true}};
    for (const auto& log : logs) {
        if (log.league && !league) continue;
        const std::string text = team.transaction_texts[log.text].c_str();
        size_t start = 0;
        // Cuts the text at line breaks. For "A\nB", of size 3, it takes "A" from 0 to 1, then "B"
        // from 2 to 3, and stops at start 4. An empty text goes round once with an empty line,
        // which is not logged.
        while (start <= text.size() && gs_txt_file_cache != nullptr) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            if (!line.empty())
                gs_txt_file_cache->add_line_to_txt_file(line.c_str(), log.kind,
                                                        log.league ? team.league_id : team.team_id, &today);
            start = end + 1;
        }
    }
    for (ZIRK_STRING& text : team.transaction_texts) text = "";
    team.team_file_imported = 1;
}

// --- The installed exchange ----------------------------------------------------------------------

bool installed_export(TEAM& team, const FOLDER& folder) {
    // The exchange's functions take no database, so this one passes on the game's global one and
    // answers false while there is none.
    return gs_game_database != nullptr && export_team_file(*gs_game_database, team, folder);
}

int16_t installed_import(TEAM& team, const FOLDER& folder, std::string* why) {
    return gs_game_database != nullptr ? import_team_file(*gs_game_database, team, folder, why)
                                       : int16_t{TEAM_FILE_NOT_OPENED};
}

// The installer is given its address, so it has to be an object that lasts for the whole run of
// the program.
const TEAM_FILE_EXCHANGE team_file_format_exchange{&installed_export, &installed_import};

}  // namespace

// One function for both directions: the mode of io decides whether a field is written or
// overwritten. The order of the calls is the file's layout, so moving, adding or removing a field
// changes the format and calls for a new TEAM_FILE_VERSION, which the header check then tells
// apart. The rollback copies use it as well.
bool serialize_team_file_record(TEAM& team, DATA_IO& io) {
    for (auto& chart : team.depth_charts) {
        for (DEPTH_CHART_ENTRY& entry : chart) {
            io(entry.starter_id);
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                io(backup.player_id);
                io(backup.setting_a);
                io(backup.setting_b);
            }
        }
    }
    for (auto& lineup : team.lineups) io_lineup(io, lineup);
    for (auto& lineup : team.day_lineups) io_lineup(io, lineup);
    io_ints(io, team.rotation, TEAM_ROTATION_SLOTS);
    for (SPOT_STARTER& spot : team.spot_starters) {
        io(spot.player_id);
        io(spot.days);
    }
    io_ints(io, team.mop_up_relievers, TEAM_MOP_UP_RELIEVERS);
    io_ints(io, team.middle_relievers, TEAM_MIDDLE_RELIEVERS);
    io_ints(io, team.setup_relievers, TEAM_SETUP_RELIEVERS);
    io_ints(io, team.closers, TEAM_CLOSERS);
    io(team.next_starter);
    io(team.rotation_mode);
    io(team.rotation_size);
    for (auto& group : team.strategy) {
        for (STRATEGY_SETTINGS& settings : group) settings.serialize(io);
    }
    io(team.favor_avg_to_obp);
    io(team.favor_defense_to_offense);
    io(team.favor_speed_to_power);
    io(team.favor_veterans_to_prospects);
    io(team.favor_pitching_to_hitting);
    io(team.num_hitters);
    io(team.num_pitchers);
    io_ints(io, team.active_roster, TEAM_ROSTER_SLOTS);
    io_ints(io, team.secondary_roster, TEAM_ROSTER_SLOTS);
    io_ints(io, team.disabled_list, TEAM_ROSTER_SLOTS);
    io_ints(io, team.roster, TEAM_ROSTER_SLOTS);
    // Every staff slot but the owner's.
    io_ints(io, team.staff, TEAM_STAFF_OWNER);
    // The line above stops short of the owner's index, so the doctor's slot is written on its own.
    // The owner is not in the file, and an import leaves him as he is.
    io(team.staff[TEAM_STAFF_DOCTOR]);
    io(team.new_pitching_coach_wanted);
    io(team.new_hitting_coach_wanted);
    io(team.new_manager_wanted);
    io(team.new_general_manager_wanted);
    io(team.protection_list_submitted);
    io(team.team_focus);
    io(team.use_day_lineups);
    io(team.allow_alternative_lineup);
    io(team.allow_depth_chart_subs);
    io(team.clear_day_lineup_after_use);
    for (uint8_t& vs_rhp : team.day_lineup_vs_rhp) io(vs_rhp);
    // A second place for team_focus in the layout. On reading, this value is the one that stays;
    // without the line all the fields after it would shift.
    io(team.team_focus);
    io(team.finances.ticket_price);
    io(team.last_exchange_date);
    for (ZIRK_STRING& text : team.transaction_texts) io(text);
    io(team.finances.scouting_budget);
    io(team.finances.scouting_major);
    io(team.finances.scouting_minor);
    io(team.finances.scouting_amateur);
    io(team.finances.scouting_international);
    io_ints(io, team.day_starters, TEAM_DAYS_OF_WEEK);
    io(team.sit_tired_day_starter);
    // Zeros when writing; when reading, the bytes are taken from the file and dropped, so that the
    // next section starts at the right place.
    uint8_t reserved[TEAM_FILE_TEAM_RESERVED_BYTES] = {};
    io.io_bytes(reserved, TEAM_FILE_TEAM_RESERVED_BYTES);
    // The calls above are not checked one by one; a failure in any of them is expected to show
    // here.
    return io.ok();
}

bool export_team_file(DATABASE& database, TEAM& team, const FOLDER& folder) {
    if (database.world == nullptr) return false;
    const std::string name = team_file_name(team.team_id);
    // A file left from an earlier export is removed first, so the name cannot go on standing for
    // old data if the open fails.
    if (folder.file_exists(name.c_str())) folder.delete_file(name.c_str());
    DATA_FILE* file = folder.open_data_file(name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    const CALENDAR_DATE today = database.world->current_date;
    // Set before the record is written, because the date is one of its fields and the file has to
    // carry today's.
    team.last_exchange_date = today;

    DATA_IO io(*file, DATA_IO::WRITING, TEAM_FILE_VERSION);
    int32_t version = TEAM_FILE_VERSION;
    CALENDAR_DATE date = today;
    int16_t games = team.g;
    int32_t team_id = team.team_id;
    io(version);
    io(date);
    io(games);
    io(team_id);
    serialize_team_file_record(team, io);
    // Starts at 1 for the team's own record. From here on, each place that adds 1 has its
    // counterpart in the reader's first pass; if they differ, the whole file is refused.
    int32_t records = 1;

    const std::vector<int32_t> affiliate_ids = list_affiliates(team);
    int32_t count = static_cast<int32_t>(affiliate_ids.size());
    io(count);
    for (int32_t id : affiliate_ids) {
        TEAM* affiliate = database.get_team(id);
        io(id);
        if (affiliate != nullptr) serialize_team_file_record(*affiliate, io);
        ++records;
    }

    ORGANISATION organisation;
    take_organisation(database, team, organisation);
    count = static_cast<int32_t>(organisation.player_list.size());
    io(count);
    for (PLAYER* player : organisation.player_list) {
        io(player->id);
        // The object writes to the file itself and past io, so its failure is passed on by hand.
        // The loop goes on, and the one check at the end catches it.
        if (!player->write_team_file_status(*file)) io.fail();
        ++records;
    }
    count = static_cast<int32_t>(organisation.staff_list.size());
    io(count);
    for (COACH* coach : organisation.staff_list) {
        io(coach->id);
        if (!coach->write_team_file_part(*file)) io.fail();
        ++records;
    }

    int32_t human_id = team.human_id;
    // Written even when the team has no manager; the reader uses the id to tell whether a block
    // follows.
    io(human_id);
    if (HUMAN_MANAGER* manager = human_id > 0 ? database.get_human_manager(human_id) : nullptr) {
        if (!write_manager_block(*manager, *file)) io.fail();
        ++records;
    }

    std::vector<CONTRACT_OFFER*> offers;
    for (int32_t i = 0; i < database.contract_offers.get_count(); ++i) {
        CONTRACT_OFFER* offer = database.contract_offers.get_as<CONTRACT_OFFER>(i);
        // Just the live offers of this day travel: submitted, not void and made for this very
        // team. One dated yesterday stays out, even if it is still waiting for an answer.
        if (offer != nullptr && offer->contract_team_id == team.team_id && offer->is_submitted != 0 &&
            offer->is_void == 0 && same_day(offer->offer_date, today)) {
            offers.push_back(offer);
        }
    }
    count = static_cast<int32_t>(offers.size());
    io(count);
    for (CONTRACT_OFFER* offer : offers) {
        if (!offer->put_to_data_device(*file)) io.fail();
        ++records;
    }

    const std::vector<COACH_CONTRACT*> coach_offers = coach_offers_of_today(database, team, today);
    count = static_cast<int32_t>(coach_offers.size());
    io(count);
    for (COACH_CONTRACT* offer : coach_offers) {
        if (!offer->put_to_data_device(*file)) io.fail();
        ++records;
    }

    std::vector<SCOUTING_REPORT*> reports;
    for (int32_t i = 0; i < team.scouting_reports.get_count(); ++i) {
        SCOUTING_REPORT* report = team.scouting_reports.get_as<SCOUTING_REPORT>(i);
        // The scout must be of the organisation because the reader refuses the whole file over a
        // single report by somebody else's scout.
        if (report != nullptr && report->deleted == 0 && report->quick_scouted != 0 &&
            organisation.staff.count(report->scout_id) != 0 && same_day(report->date, today)) {
            reports.push_back(report);
        }
    }
    count = static_cast<int32_t>(reports.size());
    io(count);
    for (SCOUTING_REPORT* report : reports) {
        if (!report->put_to_data_device(*file)) io.fail();
        ++records;
    }

    std::vector<int32_t> claims;
    // A claim is stored on the claimed player, and he belongs to another club, so all the players
    // of the database have to be searched.
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player != nullptr && player->retired == 0 && player->is_on_waivers != 0 &&
            player->claimed_team_id == team.team_id) {
            claims.push_back(player->id);
        }
    }
    count = static_cast<int32_t>(claims.size());
    io(count);
    for (int32_t id : claims) {
        io(id);
        ++records;
    }

    count = team.draft_lists.get_count();
    io(count);
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        DRAFT_LIST* entry = team.draft_lists.get_as<DRAFT_LIST>(i);
        // An empty entry counts as a failure: the count is already written, and a gap would leave
        // the reader one entry short.
        if (entry == nullptr || !entry->put_to_data_device(*file)) io.fail();
        ++records;
    }
    io(records);

    // The close comes first so that it runs even after a failed write; the other way round, a
    // failure would skip it and leave the file open.
    const bool written = close_data_file(&file) && io.ok();
    // Removes an incomplete file, so that it is not taken for a finished export.
    if (!written) folder.delete_file(name.c_str());
    return written;
}

int16_t import_team_file(DATABASE& database, TEAM& team, const FOLDER& folder, std::string* why) {
    const std::string name = team_file_name(team.team_id);
    const auto not_opened = [&]() {
        if (why != nullptr) *why = name + ": the file cannot be opened";
        return int16_t{TEAM_FILE_NOT_OPENED};
    };
    if (database.world == nullptr || !folder.file_exists(name.c_str())) return not_opened();
    DATA_FILE* file = folder.open_data_file(name.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return not_opened();

    ORGANISATION organisation;
    // Must come before the reader runs. The second pass moves players and staff, and both the
    // checks and the search for departures need the organisation as it was.
    take_organisation(database, team, organisation);
    TEAM_FILE_READER reader(database, team, *file, organisation);
    // Without copies this is the checking pass: a file refused here has changed no live record, so
    // there is nothing to put back.
    int16_t code = reader.run(nullptr, nullptr);
    if (code != 0) {
        const std::string text = name + ": " + (reader.why().empty() ? "the file does not read" : reader.why());
        add_to_log_file("import_team_file", text.c_str(), true);
        if (why != nullptr) *why = text;
    }
    if (code == 0) {
        SECOND_PASS_COPIES copies;
        PENDING_ADDITIONS additions;
        // The same reader goes over the same open file again, from the start.
        code = reader.run(&copies, &additions);
        if (code == 0) {
            // Runs while the copies still exist but after the last step that could fail. Once the
            // offers and claims are in the world, the copies could no longer undo everything.
            add_offers(database, team, additions);
        } else {
            copies.put_back();
        }
    }
    close_data_file(&file);
    if (code == 0) {
        // Follows add_offers, and the log comes last. It runs on success alone; after a rollback
        // the rosters are the old ones and nobody has left.
        settle_departures(database, team, organisation);
        log_transaction_texts(database, team);
    }
    return code;
}

// A null check turns the stops off, and then the second pass writes all its records.
void set_team_file_step_check(TEAM_FILE_STEP_CHECK check) { step_check = check; }

// Has to be called once before the exchange can use this format; until then nothing here is
// reached through it.
void install_team_file_format() { install_team_file_exchange(&team_file_format_exchange); }
