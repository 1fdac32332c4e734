// The player services of the game database: the injury tables, the scouting reports, the contract offers,
// the current manager and money texts of the loaded world (gs_game_database).
#include "database/database_player_services.h"

#include "database/database.h"
#include "model/news/storyline_subject.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_set.h"

namespace {

// The report of a scouting set that is this very object (a scout without a
// team files there, where find_scouting_report does not look); null when no
// set holds it.
SCOUTING_REPORT* find_in_scouting_sets(const SCOUTING_REPORT* wanted) {
    // Reads gs_game_database without a null check, so the caller must have made sure that a
    // database exists. add_scouting_report does so on entry.
    const PTRARRAY& sets = gs_game_database->scouting_sets;
    for (int32_t i = 0; i < sets.get_count(); ++i) {
        const SCOUTING_SET* set = sets.get_as<SCOUTING_SET>(i);
        if (set == nullptr) continue;
        for (int32_t r = 0; r < set->reports.get_count(); ++r) {
            SCOUTING_REPORT* report = set->reports.get_as<SCOUTING_REPORT>(r);
            // Compared by address alone; wanted is never dereferenced. That matters because the
            // database may already have freed a report it could not file.
            if (report == wanted) return report;
        }
    }
    return nullptr;
}

GAME_DATABASE_PLAYER_SERVICES game_database_player_services;

}  // namespace

// Like most lookups here, this answers null when no database is loaded, so callers must be ready
// for null even with a valid id.
INJURY* GAME_DATABASE_PLAYER_SERVICES::get_injury(int32_t injury_id) {
    return gs_game_database != nullptr ? gs_game_database->get_injury(injury_id) : nullptr;
}

INJURY* GAME_DATABASE_PLAYER_SERVICES::pick_random_injury(int32_t type, int32_t length) {
    return gs_game_database != nullptr ? gs_game_database->pick_random_injury(type, length, false) : nullptr;
}

OFF_FIELD_INJURY* GAME_DATABASE_PLAYER_SERVICES::pick_random_off_field_injury(bool allow_restricted) {
    return gs_game_database != nullptr ? gs_game_database->pick_random_off_field_injury(allow_restricted)
                                       : nullptr;
}

INJURY* GAME_DATABASE_PLAYER_SERVICES::find_injury_by_name(const char* name) {
    return gs_game_database != nullptr ? gs_game_database->find_injury_by_name(name) : nullptr;
}

SCOUTING_REPORT* GAME_DATABASE_PLAYER_SERVICES::find_scouting_report(int32_t scout_id, int32_t player_id) {
    return gs_game_database != nullptr ? gs_game_database->find_scouting_report(scout_id, player_id)
                                       : nullptr;
}

// Takes ownership of the report and returns a pointer the caller does not own. Null means there
// was no database, no report, or that neither search found it after filing. On the early return
// the unique_ptr still destroys the report.
SCOUTING_REPORT* GAME_DATABASE_PLAYER_SERVICES::add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) {
    if (gs_game_database == nullptr || report == nullptr) return nullptr;
    const SCOUTING_REPORT* filed = report.get();
    // Both ids are read before release(), since the report may no longer exist once the database
    // has had it.
    const int32_t scout_id = report->scout_id;
    const int32_t player_id = report->player_id;
    // The database takes the report and files it (it frees one it cannot file).
    gs_game_database->add_scouting_report(report.release());
    // The search by ids comes first and can return a different object than the one passed in, if
    // another report for the same scout and player is found. Only when it fails are the scouting
    // sets searched for the exact object.
    if (SCOUTING_REPORT* found = gs_game_database->find_scouting_report(scout_id, player_id)) return found;
    return find_in_scouting_sets(filed);
}

PTRARRAY* GAME_DATABASE_PLAYER_SERVICES::get_contract_offers() {
    // A database without a world also gives null. Otherwise the caller gets the live list, so
    // changes made through the pointer reach the database.
    return gs_game_database != nullptr && gs_game_database->world != nullptr
               ? &gs_game_database->contract_offers
               : nullptr;
}

bool GAME_DATABASE_PLAYER_SERVICES::set_transactions_quiet(bool quiet) {
    if (gs_game_database == nullptr) return false;
    // The old state is read before it is overwritten, so a caller can hand it back later. If the
    // logs were already suspended, a nested call with true returns true, and restoring that value
    // keeps them suspended.
    const bool before = gs_game_database->text_logs_suspended != 0;
    gs_game_database->text_logs_suspended = quiet ? 1 : 0;
    return before;
}

HUMAN_MANAGER* GAME_DATABASE_PLAYER_SERVICES::get_current_human_manager() {
    return gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
}

void GAME_DATABASE_PLAYER_SERVICES::forget_departed_scout(int32_t coach_id) {
    // Acts only when the departing coach is the current scout. Ids of zero or below are ignored,
    // even if current_scout_id holds the same number.
    if (gs_game_database != nullptr && coach_id > 0 && DATABASE::current_scout_id == coach_id)
        gs_game_database->update_current_manager_globals();
}

const ZIRK_STRING& GAME_DATABASE_PLAYER_SERVICES::get_money_string(int32_t amount) {
    // The fallback names the base class explicitly; an unqualified call would come straight back
    // to this function.
    return gs_game_database != nullptr ? gs_game_database->get_money_string(amount)
                                       : PLAYER_SERVICES::get_money_string(amount);
}

PTRARRAY* GAME_DATABASE_PLAYER_SERVICES::get_trades() {
    return gs_game_database != nullptr ? &gs_game_database->trades : nullptr;
}

TRADE* GAME_DATABASE_PLAYER_SERVICES::get_open_trade(int32_t team_a, int32_t team_b) {
    return gs_game_database != nullptr ? gs_game_database->get_open_trade(team_a, team_b) : nullptr;
}

bool GAME_DATABASE_PLAYER_SERVICES::is_player_tradeable(int32_t player_id) {
    // Without a database the answer is true, the opposite default to is_player_in_computer_offer
    // below, so a missing database does not block a trade.
    return gs_game_database == nullptr || gs_game_database->is_player_tradeable(player_id);
}

bool GAME_DATABASE_PLAYER_SERVICES::is_player_in_computer_offer(int32_t player_id, int32_t team_id) {
    return gs_game_database != nullptr && gs_game_database->is_player_in_computer_offer(player_id, team_id);
}

void GAME_DATABASE_PLAYER_SERVICES::close_overlapping_trades(const TRADE& trade) {
    if (gs_game_database != nullptr) gs_game_database->close_overlapping_trades(trade);
}

void GAME_DATABASE_PLAYER_SERVICES::count_computer_trade(int32_t step) {
    // Valid steps run from 0 to COMPUTER_TRADE_STEPS - 1. Anything else is dropped, which keeps
    // the increment inside the array.
    if (gs_game_database != nullptr && step >= 0 && step < COMPUTER_TRADE_STEPS)
        ++gs_game_database->computer_trade_counts[step];
}

void GAME_DATABASE_PLAYER_SERVICES::count_staff_firing(bool by_affiliate) {
    // Slot 1 counts firings by an affiliate, slot 0 the others: two by affiliates and one other
    // leave 1 and 2. staff_firings reads with the same index.
    if (gs_game_database != nullptr) ++gs_game_database->staff_firing_counts[by_affiliate ? 1 : 0];
}

int32_t GAME_DATABASE_PLAYER_SERVICES::staff_firings(bool by_affiliate) {
    return gs_game_database != nullptr ? gs_game_database->staff_firing_counts[by_affiliate ? 1 : 0] : 0;
}

void GAME_DATABASE_PLAYER_SERVICES::reset_staff_firings() {
    if (gs_game_database == nullptr) return;
    gs_game_database->staff_firing_counts[0] = 0;
    gs_game_database->staff_firing_counts[1] = 0;
}

namespace {

STORYLINE_SUBJECT subject_of(void* object, int32_t kind, int32_t id) {
    STORYLINE_SUBJECT subject;
    // A null object yields a default subject and drops the kind and id given, so callers can pass
    // an absent player or team without a branch.
    if (object == nullptr) return subject;
    subject.object = object;
    subject.kind = kind;
    subject.id = id;
    return subject;
}

}  // namespace

bool GAME_DATABASE_PLAYER_SERVICES::start_storyline(int32_t trigger, TEAM* team, LEAGUE* league, PLAYER* player) {
    if (gs_game_database == nullptr || league == nullptr) return false;
    // The id needs its own null test because arguments are evaluated before the call; the check
    // inside subject_of would come too late for player->id.
    const STORYLINE_SUBJECT the_player =
        subject_of(player, TEXT_ARG_STORY_PLAYER, player != nullptr ? player->id : -1);
    const STORYLINE_SUBJECT the_team = subject_of(team, TEXT_ARG_TEAM, team != nullptr ? team->team_id : -1);
    // Without a player the team moves up to be the main subject and the second place stays empty.
    // With a player he comes first and the team, if there is one, second.
    if (player == nullptr) return DATABASE::start_storyline(the_team, gs_game_database, trigger, league, STORYLINE_SUBJECT());
    return DATABASE::start_storyline(the_player, gs_game_database, trigger, league, the_team);
}

// The manager is a reference and so needs no null test. The unnamed bool is ignored, and no second
// subject is passed.
bool GAME_DATABASE_PLAYER_SERVICES::start_manager_storyline(int32_t trigger, LEAGUE* league, PERSON& manager, bool) {
    if (gs_game_database == nullptr || league == nullptr) return false;
    return DATABASE::start_storyline(subject_of(&manager, TEXT_ARG_STORY_PERSON_14, manager.id), gs_game_database,
                                     trigger, league, STORYLINE_SUBJECT());
}

// The installed object has static storage, so the pointer handed over stays valid while the
// program runs. Services that are already installed are left in place.
void install_game_database_player_services() {
    // The game model's start-up installs a derived object that answers for
    // every layer; a new database keeps it.
    if (!player_services_installed()) install_player_services(&game_database_player_services);
}
