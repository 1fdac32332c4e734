// The database's teams, coaches, human managers, contract offers and trades: their files, ids and lookups.
#include <cstring>
#include <new>

#include "database/collection_file.h"
#include "database/database.h"
#include "database/default_jersey_choice.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/offers_file.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_proposal_memory.h"
#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

namespace {

// Format versions of the files whose records carry no version register.
constexpr int32_t TRADES_VERSION_WRITTEN = 2;

// The default manager of a world without managers: the new-game pages'
// defaults as they stand at start-up.
constexpr const char* DEFAULT_MANAGER_FIRST_NAME = "John";
constexpr const char* DEFAULT_MANAGER_LAST_NAME = "Smith";
constexpr int32_t DEFAULT_MANAGER_NATION_ID = 206;
constexpr const char* DEFAULT_MANAGER_NATION_NAME = "The United States";
constexpr int32_t DEFAULT_MANAGER_BIRTH_DAY = 15;
constexpr int32_t DEFAULT_MANAGER_BIRTH_MONTH = 3;
constexpr int32_t DEFAULT_MANAGER_BIRTH_YEAR = 1977;
// The year the default birth date is given for; the world's base year shifts it.
constexpr int32_t DEFAULT_MANAGER_REFERENCE_YEAR = 2008;

// What the world record does not carry yet: the id of the current human
// manager, its base year and the trade option read here.
int32_t world_current_manager_id(const WORLD*) { return 0; }
// Returning the reference year makes the shift in load_human_managers zero, so the default
// manager's birth year comes out as 1977.
int32_t world_base_year(const WORLD*) { return DEFAULT_MANAGER_REFERENCE_YEAR; }
// With the complete scouting system on, the pages show the ratings as the manager's organisation's scouting
// director sees them.
bool world_uses_organisation_scout(const WORLD* world) { return world != nullptr && world->scouting_system_enabled != 0; }
// With a constant false here, is_player_tradeable applies its contract restriction in every world.
bool world_lifts_trade_restriction(const WORLD*) { return false; }

// Team ids are 1-based places in the list: add_team gives a new team the count after the append,
// so the team at index 0 has id 1. The result may be null, and callers test it.
TEAM* team_at(const PTRARRAY& teams, int32_t team_id) {
    return static_cast<TEAM*>(get_collection_record(teams, team_id));
}

// A team id that names an existing team.
bool names_team(const PTRARRAY& teams, int32_t team_id) { return team_at(teams, team_id) != nullptr; }

// The team's organisation: its parent when it has one (and that one exists),
// else the team itself.
TEAM* organisation_of(const PTRARRAY& teams, TEAM* team) {
    // Zero or a negative parent id means the team stands alone. The lookup goes up a single step,
    // so a parent's own parent is not followed.
    if (team == nullptr || team->parent_team_id <= 0) return team;
    TEAM* parent = team_at(teams, team->parent_team_id);
    return parent != nullptr ? parent : team;
}

// The coach id of the organisation's scouting director, 0 when none.
int32_t scouting_director_of(const PTRARRAY& teams, TEAM* team) {
    // A null team gives a null organisation and so the answer 0, which lets callers pass the
    // result of team_at on without testing it.
    TEAM* organisation = organisation_of(teams, team);
    return organisation != nullptr ? organisation->staff[TEAM_STAFF_HEAD_SCOUT] : 0;
}

// The team lets the coach go: every staff slot naming him is emptied and his
// job in the club is cleared.
void release_coach(TEAM* team, COACH& coach) {
    // The team may be null, as when a coach's team id names no existing team; his job is cleared
    // all the same. His team id is not touched here: both callers follow this with
    // make_free_agent.
    if (team != nullptr) {
        for (int32_t& slot : team->staff) {
            if (slot == coach.id) slot = 0;
        }
    }
    coach.occupation = 0;
}

// Affiliates in organisation order: league level, then team id.
int16_t compare_affiliates(const TEAM* a, const TEAM* b, int32_t) {
    // The level decides first and the unique team id breaks ties, so two different teams do not
    // compare as equal and the order does not depend on the slots they came from.
    if (a->level != b->level) return a->level < b->level ? -1 : 1;
    if (a->team_id != b->team_id) return a->team_id < b->team_id ? -1 : 1;
    return 0;
}

// Keeps the affiliate slots that name existing teams, sorted, at the front.
void reorder_affiliates(const PTRARRAY& teams, TEAM& team) {
    // Collects the teams the slots name, sorts them and writes their ids back. Slots 0, 12, 7 with
    // team 12 on level 2 and team 7 on level 3 become 12, 7, 0. The levels must be up to date
    // before this runs, because the sort reads them from the teams.
    PTRARRAY found(TEAM_AFFILIATE_SLOTS, TEAM_AFFILIATE_SLOTS);
    for (int32_t affiliate_id : team.affiliates) {
        if (TEAM* affiliate = team_at(teams, affiliate_id)) found.add(affiliate);
    }
    // With no existing affiliate the slots are left exactly as they were; the clearing below
    // happens only when there is something to write back.
    if (found.get_count() == 0) return;
    found.sort<TEAM>(compare_affiliates, 0);
    // The slots are emptied first because fewer teams may have been found than there are slots;
    // otherwise old ids would remain behind the sorted ones and name a team twice.
    for (int32_t& slot : team.affiliates) slot = 0;
    for (int32_t i = 0; i < found.get_count(); ++i) team.affiliates[i] = found.get_as<TEAM>(i)->team_id;
}

// The plain text must not be null, since strcmp reads it at once. The lookups below turn null and
// empty texts away with is_empty_text before they get here. The comparison is exact, upper and
// lower case included.
bool same_text(const ZIRK_STRING& a, const char* b) { return std::strcmp(a.c_str(), b) == 0; }
bool is_empty_text(const char* text) { return text == nullptr || text[0] == '\0'; }

bool is_deleted_person(const void* record) { return static_cast<const PERSON*>(record)->deleted != 0; }
// A closed trade that still has its computer_made flag keeps its slot, because the flag marks a
// proposal the clubs remember. Once clear_computer_offer_flags has dropped the flag, add_trade may
// put a new trade in its place.
bool is_reusable_trade(const void* record) {
    const auto* trade = static_cast<const TRADE*>(record);
    return trade->closed != 0 && trade->computer_made == 0;
}

// Sent, not closed, and not answered with a refusal.
bool is_pending(const TRADE& trade) {
    // A sent trade without an answer is pending, and so is one answered and accepted but not yet
    // closed. A draft with sent at 0 is not, and neither is one with answered at 1 and accepted at
    // 0.
    return trade.closed == 0 && trade.sent != 0 && !(trade.answered != 0 && trade.accepted == 0);
}

// The ids the collection files carry (see record_ids_sound).
bool team_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    id = static_cast<const TEAM&>(record).team_id;
    return true;
}
bool coach_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    id = static_cast<const COACH&>(record).id;
    return true;
}
bool manager_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    id = static_cast<const HUMAN_MANAGER&>(record).id;
    return true;
}
// A void offer's slot is free, and its id is not looked up.
bool offer_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    const auto& offer = static_cast<const CONTRACT_OFFER&>(record);
    id = offer.offer_id;
    return offer.is_void == 0;
}
bool trade_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    id = static_cast<const TRADE&>(record).trade_id;
    return true;
}

// Gives a person his slot's id, and his face the same.
void number_person(PERSON& person, int32_t id) {
    // The face carries the person's id as well, so the two have to change together. A person
    // without a face just gets the number.
    person.id = id;
    if (person.face != nullptr) person.face->person_id = id;
}

}  // namespace

// --- Teams ------------------------------------------------------------------------

bool DATABASE::load_teams() {
    // The old teams go first, so a repeated load does not append to them. Leagues must already be
    // loaded, because the level of each team is taken from its league further down.
    free_teams();
    COLLECTION_FILE file{"teams.dat", "load_teams", RECORD_KIND_TEAM, TEAMS_FILE_VERSION};
    file.record_id = team_id_of;
    FOLDER* images = get_images_folder();
    const bool make_logos = create_missing_logos != 0;
    const bool loaded_file = load_collection_file(
        *this, teams, file, [] { return new (std::nothrow) TEAM(); },
        [images, make_logos](DATA_DEVICE_CLIENT& record) {
            // Runs for a record as it is loaded. Without an images folder the logos are left
            // alone; with one, create_missing_logos is passed on to load_logo.
            auto& team = static_cast<TEAM&>(record);
            normalize_colors_as_loaded(team);
            if (images != nullptr) team.load_logo(*images, make_logos);
        });
    if (!loaded_file) return false;

    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team->league_id == 0) continue;
        // The league's level overrides the one stored with the team. When the league id names no
        // league, the stored level stays.
        if (const LEAGUE* league = get_league(team->league_id)) team->level = league->league_level;
        // Counted for a team with a league id even when its level came out the same or its league
        // was not found.
        ++team_level_changes();
    }
    // A pass of its own, after the levels are set: an affiliate may stand later in the list than
    // its parent, and sorting inside the loop above would then read a level that is not refreshed
    // yet.
    for (int32_t i = 0; i < teams.get_count(); ++i) reorder_affiliates(teams, *teams.get_as<TEAM>(i));
    return true;
}

bool DATABASE::save_teams() {
    // The pending log lines of the team file exchange are never stored.
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        if (TEAM* team = teams.get_as<TEAM>(i)) {
            // The texts are emptied in the live teams and not in a copy, so they are gone from
            // memory after a save too, even when writing the file fails.
            for (ZIRK_STRING& text : team->transaction_texts) text = ZIRK_STRING();
        }
    }
    const COLLECTION_FILE file{"teams.dat", "save_teams", RECORD_KIND_TEAM, TEAMS_FILE_VERSION};
    return save_collection_file(*this, teams, file);
}

void DATABASE::free_teams() { free_collection(teams); }

// Teams are appended and do not take over old slots, unlike coaches, managers and trades, so a
// team id is not handed to another team while the list stands. If the list does not take the team,
// it is neither numbered nor deleted here.
void DATABASE::add_team(TEAM* team) {
    if (team == nullptr || !teams.add(team)) return;
    team->team_id = teams.get_count();
    // A jersey of the face pictures' list (drawn from their own generator), -1 without one.
    team->default_jersey_id = static_cast<int16_t>(pick_default_jersey_id());
    team->clear_uniform_cache();
    // Teams added to the set-up database count as original ones; in any other database the team is
    // marked as a later addition.
    if (this != gs_setup_database) team->added_later = 1;
}

// Both texts must match exactly, and the search runs from the end, so of two teams with the same
// name and nickname the later one is returned. Unlike the find functions below, a miss is reported
// to the user and logged, so this is not the call for merely probing whether a team exists.
int32_t DATABASE::get_team_id(const char* name, const char* nickname) {
    // A missing name or nickname gives 0 quietly, without the message box.
    if (is_empty_text(name) || is_empty_text(nickname)) return 0;
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr && same_text(team->name, name) && same_text(team->nickname, nickname)) {
            return team->team_id;
        }
    }
    ZIRK_STRING text("DATABASE::get_team_id - unknown team name (");
    text.append(name);
    text.append(", ");
    text.append(nickname);
    text.append(")");
    msgbox("Error", text.c_str(), MSGBOX_OK, 0);
    add_to_log_file("error_msgbox", text.c_str(), true);
    return 0;
}

// Searches from the end and takes inactive teams too, so of several teams sharing an abbreviation
// the one added last wins.
TEAM* DATABASE::find_team_by_abbreviation(const char* text) const {
    if (is_empty_text(text)) return nullptr;
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr && same_text(team->abbr, text)) return team;
    }
    return nullptr;
}

// Runs from the front and skips inactive teams, so the first active team with the nickname wins.
// This is the reverse of the search by abbreviation, and swapping the direction would change the
// answer where nicknames repeat.
TEAM* DATABASE::find_team_by_nickname(const char* text) const {
    if (is_empty_text(text)) return nullptr;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0 && same_text(team->nickname, text)) return team;
    }
    return nullptr;
}

// The id counts only together with the league: the same historical id in another league is passed
// over. Where several teams match, the one latest in the list is returned.
TEAM* DATABASE::find_team_by_historical_id(const char* text, int32_t league_id, bool include_inactive) const {
    if (is_empty_text(text)) return nullptr;
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr || (team->inactive != 0 && !include_inactive)) continue;
        if (same_text(team->historical_id, text) && team->league_id == league_id) return team;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_year_abbreviation(int32_t year, const char* text, int32_t league_id,
                                               bool include_inactive) const {
    if (is_empty_text(text)) return nullptr;
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr || (team->inactive != 0 && !include_inactive)) continue;
        // The abbreviation is the one the team had in the given year, which need not be its
        // present one, so the same text can lead to different teams in different years.
        if (team->league_id == league_id && same_text(get_historical_abbr(*team, year), text)) return team;
    }
    // When no team had that abbreviation in that year, the text is tried as a historical id. This
    // second search looks at active teams only, whatever include_inactive says.
    return find_team_by_historical_id(text, league_id, false);
}

// Works like the search by historical id but compares the franchise id. Should several teams of a
// league carry the same one, the latest in the list is returned.
TEAM* DATABASE::find_team_by_franchise_id(const char* text, int32_t league_id, bool include_inactive) const {
    if (is_empty_text(text)) return nullptr;
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr || (team->inactive != 0 && !include_inactive)) continue;
        if (same_text(team->historical_franchise_id, text) && team->league_id == league_id) return team;
    }
    return nullptr;
}

// --- Coaches ----------------------------------------------------------------------

bool DATABASE::load_coaches() {
    // Teams and leagues have to be loaded before the coaches. The checks below set ids that name
    // no existing team or league to 0, so with an empty team list each coach would lose his club.
    free_coaches();
    COLLECTION_FILE file{"coaches.dat", "load_coaches", RECORD_KIND_COACH, COACHES_FILE_VERSION};
    file.record_id = coach_id_of;
    const bool loaded_file = load_collection_file(
        *this, coaches, file, [] { return new (std::nothrow) COACH(); },
        [this](DATA_DEVICE_CLIENT& record) {
            auto& coach = static_cast<COACH&>(record);
            // A coach without a team cannot hold a job in one.
            if (coach.team_id == 0) coach.occupation = 0;
            if (coach.free_agent != 0 && coach.team_id != 0) {
                // The free agent mark wins over the stored team. The team is looked up through the
                // coach's team id, so its staff slots are emptied before make_free_agent changes
                // the coach.
                release_coach(team_at(teams, coach.team_id), coach);
                coach.make_free_agent();
            }
            for (int32_t* league_id : {&coach.last_league_id, &coach.league_id}) {
                // Ids of leagues that no longer exist are dropped, so later lookups do not chase
                // them; 0 stands for none.
                if (*league_id != 0 && get_league(*league_id) == nullptr) *league_id = 0;
            }
            for (int32_t* team_id :
                 {&coach.last_team_id, &coach.last_organization_id, &coach.team_id, &coach.organization_id}) {
                if (!names_team(teams, *team_id)) *team_id = 0;
            }
        });
    if (!loaded_file) return false;

    // The staff slots decide where a coach works.
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        if (team == nullptr) continue;
        // The coach's own team, league and organisation are overwritten from the slot that names
        // him. If two teams name the same coach, the one later in the list is the one he ends up
        // with.
        for (int32_t slot = 0; slot < TEAM_STAFF_SLOTS; ++slot) {
            COACH* coach = get_coach(team->staff[slot]);
            if (coach == nullptr) continue;
            if (coach->free_agent == 0) {
                coach->team_id = team->team_id;
                coach->league_id = team->league_id;
                // For a team with id 12 and parent 3 the organisation is 3; for team 3 without a
                // parent it is 3 itself.
                coach->organization_id = team->parent_team_id > 0 ? team->parent_team_id : team->team_id;
            } else {
                // A free agent found in a slot is taken out of it. The call empties all of this
                // team's slots that name him, so he is not met again in the slots that follow.
                release_coach(team, *coach);
                coach->make_free_agent();
            }
        }
    }
    return true;
}

bool DATABASE::save_coaches() {
    const COLLECTION_FILE file{"coaches.dat", "save_coaches", RECORD_KIND_COACH, COACHES_FILE_VERSION};
    return save_collection_file(*this, coaches, file);
}

void DATABASE::free_coaches() { free_collection(coaches); }

// The list takes the coach over once a place is found. A deleted coach's slot is used before the
// list grows, so an id can pass from a deleted coach to a new one, and ids kept elsewhere must not
// outlive the deletion.
void DATABASE::add_coach(COACH* coach) {
    if (coach == nullptr) return;
    const int32_t id =
        add_with_slot_reuse(coaches, static_cast<DATA_DEVICE_CLIENT*>(coach), is_deleted_person);
    // The id is the place the coach was given, so he can be numbered only after the insertion.
    // Without a place he keeps the id he had and is not deleted here.
    if (id > 0) number_person(*coach, id);
}

COACH* DATABASE::get_coach(int32_t coach_id) const {
    // The records are stored as DATA_DEVICE_CLIENT pointers, so the untyped pointer goes back to
    // that type first and only then down to COACH. The same two steps appear in the other getters
    // of this kind.
    return static_cast<COACH*>(static_cast<DATA_DEVICE_CLIENT*>(get_collection_record(coaches, coach_id)));
}

// --- Human managers ---------------------------------------------------------------

bool DATABASE::load_human_managers() {
    // Teams and nations have to be loaded first: the managers' missing ids are filled from their
    // teams, and the default manager needs a nation. This also forgets the current and selected
    // managers, which the search below relies on.
    free_human_managers();
    COLLECTION_FILE file{"human_managers.dat", "load_human_managers", RECORD_KIND_HUMAN_MANAGER,
                         HUMAN_MANAGERS_FILE_VERSION};
    // A missing file is no failure: the list stays empty, and the default manager is made further
    // down.
    file.optional = true;
    file.result_when_missing = true;
    file.record_id = manager_id_of;
    const int32_t wanted_id = world_current_manager_id(world);
    const bool loaded_file = load_collection_file(
        *this, human_managers, file, [] { return new (std::nothrow) HUMAN_MANAGER(); },
        [this, wanted_id](DATA_DEVICE_CLIENT& record) {
            auto& manager = static_cast<HUMAN_MANAGER&>(record);
            if (const TEAM* team = team_at(teams, manager.team_id)) {
                // Only ids that are 0 are filled in from the team; a league or organisation stored
                // with the manager stays as it is.
                if (manager.league_id == 0) manager.league_id = team->league_id;
                if (manager.organization_id == 0) {
                    manager.organization_id = team->parent_team_id > 0 ? team->parent_team_id : team->team_id;
                }
            }
            if (human_managers.get_count() == wanted_id && manager.deleted == 0) current_human_manager = &manager;
        });
    if (!loaded_file) return false;
    // A deleted manager is no one's: a world whose managers are all deleted (one made without a manager)
    // goes on without a current one, as it was played.
    for (int32_t i = 0; current_human_manager == nullptr && i < human_managers.get_count(); ++i) {
        // Reached only while no current manager is set; the first one not deleted is taken, and
        // the loop condition then ends the search.
        auto* manager = human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager != nullptr && manager->deleted == 0) current_human_manager = manager;
    }

    // The count matters here: a list that holds only deleted managers is not empty, so no default
    // manager is added to it.
    if (current_human_manager == nullptr && human_managers.get_count() == 0) {
        auto* manager = new (std::nothrow) HUMAN_MANAGER();
        if (manager == nullptr) return false;
        // The nation's usual id is tried first. If this database has no nation under it, the
        // nation is looked up by name.
        manager->nation_id = find_nation(DEFAULT_MANAGER_NATION_ID) != nullptr
                                 ? DEFAULT_MANAGER_NATION_ID
                                 : get_nation_id(DEFAULT_MANAGER_NATION_NAME);
        manager->use_password = 0;
        manager->password_pending = 1;

        // Keeps the manager's age the same in worlds that start in another year: a base year of
        // 2008 gives 2008 + 1977 - 2008 = 1977. A base year of 20 would give -11, which the next
        // line raises to 0.
        int32_t year = world_base_year(world) + DEFAULT_MANAGER_BIRTH_YEAR - DEFAULT_MANAGER_REFERENCE_YEAR;
        if (year < 0) year = 0;
        // A day the month of that year does not have becomes 0.
        manager->date_of_birth.set_date(DEFAULT_MANAGER_BIRTH_MONTH, year, DEFAULT_MANAGER_BIRTH_DAY);
        // The age is counted up to the world's current date, so it needs the birth date set above.
        // Without a world the age stays as the constructor left it.
        if (world != nullptr) {
            manager->age = static_cast<int16_t>(
                CALENDAR_DATE::get_years_between(manager->date_of_birth, world->current_date));
        }
        manager->set_first_name(DEFAULT_MANAGER_FIRST_NAME, this);
        manager->set_last_name(DEFAULT_MANAGER_LAST_NAME, this);
        manager->generate_password_key();
        add_human_manager(manager);
        current_human_manager = manager;
    }
    // The loaded world's manager logs in.
    log_in_manager(current_human_manager);
    return true;
}

bool DATABASE::save_human_managers() {
    const COLLECTION_FILE file{"human_managers.dat", "save_human_managers", RECORD_KIND_HUMAN_MANAGER,
                               HUMAN_MANAGERS_FILE_VERSION};
    return save_collection_file(*this, human_managers, file);
}

// Both pointers lead into the list just freed and would dangle if they were kept. The global
// league, team and scout ids are not touched until update_current_manager_globals runs again.
void DATABASE::free_human_managers() {
    free_collection(human_managers);
    current_human_manager = nullptr;
    selected_human_manager = nullptr;
}

void DATABASE::add_human_manager(HUMAN_MANAGER* manager) {
    if (manager == nullptr) return;
    // The slot about to be reused may hold the current manager (marked
    // deleted): he is forgotten before his record is freed.
    for (int32_t i = 0; i < human_managers.get_count(); ++i) {
        // Looks for the first deleted manager, which is the slot add_with_slot_reuse takes, and
        // stops there. The test must stay the same as the one given to that call below, or the
        // wrong pointer would be forgotten.
        const void* old = human_managers.get(i);
        if (old == nullptr || !is_deleted_person(old)) continue;
        if (old == static_cast<DATA_DEVICE_CLIENT*>(current_human_manager)) current_human_manager = nullptr;
        if (old == static_cast<DATA_DEVICE_CLIENT*>(selected_human_manager)) selected_human_manager = nullptr;
        break;
    }
    const int32_t id =
        add_with_slot_reuse(human_managers, static_cast<DATA_DEVICE_CLIENT*>(manager), is_deleted_person);
    if (id <= 0) return;
    number_person(*manager, id);
    // The first manager added to a database without a current one becomes current. This is no
    // log-in: the session state and the globals are left alone until log_in_manager is called.
    if (current_human_manager == nullptr) current_human_manager = manager;
}

HUMAN_MANAGER* DATABASE::get_human_manager(int32_t manager_id) const {
    return static_cast<HUMAN_MANAGER*>(
        static_cast<DATA_DEVICE_CLIENT*>(get_collection_record(human_managers, manager_id)));
}

// The current manager is set before the globals are refreshed, since they are worked out from it.
// Null logs everyone out.
void DATABASE::log_in_manager(HUMAN_MANAGER* manager) {
    current_human_manager = manager;
    if (manager != nullptr) manager->reset_session_state();
    update_current_manager_globals();
}

void DATABASE::update_current_manager_globals() {
    const HUMAN_MANAGER* manager = current_human_manager;
    // A manager without a league, or no manager at all, leaves the last league id standing,
    // whereas the team id at the end falls back to 0.
    if (manager != nullptr && manager->league_id != 0) gs_current_league_id = manager->league_id;
    // The scout starts at -1, meaning no scouting director, so a scout left over from the previous
    // manager does not survive a change.
    current_scout_id = -1;
    if (manager != nullptr && world_uses_organisation_scout(world) && manager->team_id > 0) {
        // For a manager of team 12 with parent 3 this is the head scout of team 3. An empty slot
        // gives 0, which is turned into -1.
        const int32_t director = scouting_director_of(teams, team_at(teams, manager->team_id));
        current_scout_id = director > 0 ? director : -1;
    }
    gs_current_team_id = manager != nullptr ? manager->team_id : 0;
}

// --- Contract offers --------------------------------------------------------------

namespace {

// An offer as the load takes it: void when unanswered for more than 60 days, else, when it is not void and
// at most 60 days old, on its player's list (one that starts now only while he is a free agent).
void settle_contract_offer(DATABASE& database, CONTRACT_OFFER& offer, const CALENDAR_DATE& today) {
    // The difference counts from the offer to today, so an older offer has a larger number. At 60
    // days an unanswered offer is still listed; at 61 it becomes void. One that was answered and
    // is older than that is neither voided nor listed. Nothing here checks whether the offer is
    // already listed, so a caller that settles again has to empty the lists first.
    const int32_t days = CALENDAR_DATE::get_days_difference(today, offer.offer_date);
    if (offer.is_answered == 0 && days > OFFER_UNANSWERED_DAYS) {
        offer.is_void = 1;
    } else if (offer.is_void == 0 && days <= OFFER_UNANSWERED_DAYS) {
        PLAYER* player = database.get_player(offer.player_id);
        // A free agent's offer is listed only while the player is a free agent. Offers of another
        // type are listed whatever his status.
        if (player != nullptr && (player->free_agent != 0 || offer.offer_type != CONTRACT_OFFER_FREE_AGENT))
            player->club().contract_offers.offers.add(&offer);
    }
}

// An offer whose player has retired, has been deleted or is gone, or a free agent's offer to a player who
// is a free agent no more (he signed or joined a club): it has ended, though no list of his holds it (one
// older than a list keeps, or of a kind his state does not list), and its slot may be reused.
bool has_ended(const DATABASE& database, const CONTRACT_OFFER& offer) {
    // An offer that is void already has nothing left to end.
    if (offer.is_void != 0) return false;
    const int32_t id = offer.player_id;
    // Player ids are 1-based, so the range is tested before id - 1 is used as an index. An id of 0
    // or one beyond the list gives no player, which counts as ended.
    const PLAYER* player = id > 0 && id <= database.players.get_count() ? database.players.get_as<PLAYER>(id - 1) : nullptr;
    if (player == nullptr || player->retired != 0 || player->deleted != 0) return true;
    return offer.offer_type == CONTRACT_OFFER_FREE_AGENT && player->free_agent == 0;
}

}  // namespace

bool DATABASE::load_contract_offers() {
    // Players must be loaded first, because the hook puts each live offer on its player's list,
    // and an offer whose player is not found ends up on none. Only the age rule is applied here;
    // has_ended is checked by settle_contract_offers.
    free_contract_offers();
    COLLECTION_FILE file{OFFERS_FILE_NAME, "load_contract_offers", 0, OFFERS_FILE_VERSION};
    file.optional = true;
    file.result_when_missing = true;
    file.record_id = offer_id_of;
    // The date is taken once before the load, so the offers are measured against the same day.
    // Without a world it is a default date.
    const CALENDAR_DATE today = world != nullptr ? world->current_date : CALENDAR_DATE();
    return load_collection_file(
        *this, contract_offers, file, [] { return new (std::nothrow) CONTRACT_OFFER(); },
        [this, &today](DATA_DEVICE_CLIENT& record) {
            settle_contract_offer(*this, static_cast<CONTRACT_OFFER&>(record), today);
        });
}

// Rebuilds the players' offer lists from the offers in two steps, emptying first and adding
// afterwards. Doing both in one loop would lose offers, since two offers can name the same player
// and the second emptying would throw out the first offer.
void DATABASE::settle_contract_offers() {
    const CALENDAR_DATE today = world != nullptr ? world->current_date : CALENDAR_DATE();
    // Every list that may hold an offer is emptied first: the players the offers name (a reused slot's
    // offer may have named another), and those whose lists may hold any.
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        const auto* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        // A missing record counts as player 0, which fails the range test and empties nothing.
        const int32_t id = offer != nullptr ? offer->player_id : 0;
        PLAYER* player = id > 0 && id <= players.get_count() ? players.get_as<PLAYER>(id - 1) : nullptr;
        if (player != nullptr) player->empty_offer_list();
    }
    for (int32_t i = 0; i < active_players.get_count(); ++i)
        if (PLAYER* player = active_players.get_as<PLAYER>(i)) player->empty_offer_list();
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        auto* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer == nullptr) continue;
        // Ended offers are made void before the settling, which then leaves them off the lists.
        if (has_ended(*this, *offer)) offer->is_void = 1;
        settle_contract_offer(*this, *offer, today);
    }
}

bool DATABASE::save_contract_offers() {
    const COLLECTION_FILE file{OFFERS_FILE_NAME, "save_contract_offers", 0, OFFERS_FILE_VERSION};
    return save_collection_file(*this, contract_offers, file);
}

void DATABASE::free_contract_offers() { free_collection(contract_offers); }

CONTRACT_OFFER* DATABASE::add_contract_offer(const CONTRACT_OFFER& offer) {
    // The leading :: reaches the free function of the same name; without it the name would mean
    // this member itself.
    return ::add_contract_offer(contract_offers, offer);
}

CONTRACT_OFFER* DATABASE::get_contract_offer(int32_t offer_id) const {
    return ::get_contract_offer(contract_offers, offer_id);
}

// --- Trades -----------------------------------------------------------------------

bool DATABASE::load_trades() {
    // Trades are taken as stored, with no hook to repair them. Like the offers, they may lack a
    // file, and the load then succeeds with an empty list.
    free_trades();
    COLLECTION_FILE file{"trades.dat", "load_trades", 0, TRADES_VERSION_WRITTEN};
    file.optional = true;
    file.result_when_missing = true;
    file.record_id = trade_id_of;
    return load_collection_file(
        *this, trades, file, [] { return new (std::nothrow) TRADE(); }, nullptr);
}

bool DATABASE::save_trades() {
    const COLLECTION_FILE file{"trades.dat", "save_trades", 0, TRADES_VERSION_WRITTEN};
    return save_collection_file(*this, trades, file);
}

void DATABASE::free_trades() { free_collection(trades); }

// Only closed trades that are not kept as computer proposals give up their slot. When no place is
// found, the id stays as it was and the trade is not deleted, which get_open_trade uses to notice
// the failure.
void DATABASE::add_trade(TRADE* trade) {
    if (trade == nullptr) return;
    const int32_t id =
        add_with_slot_reuse(trades, static_cast<DATA_DEVICE_CLIENT*>(trade), is_reusable_trade);
    if (id > 0) trade->trade_id = id;
}

TRADE* DATABASE::get_trade(int32_t trade_id) const {
    return static_cast<TRADE*>(static_cast<DATA_DEVICE_CLIENT*>(get_collection_record(trades, trade_id)));
}

// Returns the draft between the two teams, making one when there is none. The order of the teams
// counts: a draft from 5 to 9 is not found when asking for 9 and 5, and a second one is made. The
// list owns the result, so the caller must not delete it.
TRADE* DATABASE::get_open_trade(int32_t team_a, int32_t team_b) {
    if (team_b == 0) return nullptr;
    for (int32_t i = 0; i < trades.get_count(); ++i) {
        TRADE* trade = get_trade(i + 1);
        // Only a human's trade that is neither sent nor closed is a draft; computer proposals and
        // sent trades are left alone.
        if (trade == nullptr || trade->closed != 0 || trade->computer_made != 0 || trade->sent != 0) continue;
        if (trade->team_ids[0] == team_a && trade->team_ids[1] == team_b) return trade;
    }
    auto* trade = new (std::nothrow) TRADE();
    if (trade == nullptr) return nullptr;
    trade->team_ids[0] = team_a;
    trade->team_ids[1] = team_b;
    if (world != nullptr) trade->date = world->current_date;
    add_trade(trade);
    // An id still at 0 means that add_trade found no place, so the list does not own the trade and
    // it has to be deleted here.
    if (trade->trade_id == 0) {
        delete trade;
        return nullptr;
    }
    return trade;
}

// Two things hold a player back: a pending trade that contains him, on either side, and the
// contract rule below. An id that names no player is held back by neither and counts as tradeable.
bool DATABASE::is_player_tradeable(int32_t player_id) {
    for (int32_t i = 0; i < trades.get_count(); ++i) {
        const TRADE* trade = get_trade(i + 1);
        if (trade != nullptr && is_pending(*trade) && trade->contains_player(player_id)) return false;
    }
    const PLAYER* player = get_player(player_id);
    if (player == nullptr) return true;
    LEAGUE* league = get_league(player->league_id);
    // The rules of the parent league decide for a player in a subordinate league. If that parent
    // cannot be found, league becomes null and the restriction falls away.
    if (league != nullptr && league->parent_league_id > 0) league = get_league(league->parent_league_id);

    const PLAYER_CONTRACT& contract = player->contract;
    // All the conditions must hold together, and the null test on the league has to stay ahead of
    // the ones that read it. The contract year counts from 0: a contract of 3 years is in its last
    // one when current_year is 2. An agreed extension or finished renewals free the player.
    const bool restricted = !world_lifts_trade_restriction(world) && league != nullptr &&
                            league->rules_financials != 0 && player->club().contract_extension.years == 0 &&
                            contract.is_major != 0 && league->has_free_agency_service(player->id) &&
                            contract.current_year == contract.years - 1 && league->league_state == 4 &&
                            league->contract_renewals_done == 0;
    return !restricted;
}

bool DATABASE::is_player_offered_to_team(int32_t player_id, int32_t team_id) const {
    // Refuses 0 before the search, because an unused place in a trade's player list would
    // otherwise match it.
    if (player_id <= 0) return false;
    for (int32_t i = 0; i < trades.get_count(); ++i) {
        const TRADE* trade = get_trade(i + 1);
        if (trade == nullptr || !is_pending(*trade)) continue;
        for (int32_t side = 0; side < TRADE_SIDES; ++side) {
            // Players listed on side 0 go to the team on side 1 and the other way round, so the
            // receiving team is found at 1 - side.
            if (trade->team_ids[1 - side] != team_id) continue;
            for (int32_t id : trade->player_ids[side]) {
                if (id == player_id) return true;
            }
        }
    }
    return false;
}

// Asks whether this team, standing on side 0 of a computer's proposal, has already asked for the
// player on the other side. Closed and refused proposals count too while their computer_made flag
// stands, so the same request is recognised after a refusal.
bool DATABASE::is_player_in_computer_offer(int32_t player_id, int32_t team_id) const {
    if (player_id <= 0) return false;
    for (int32_t i = 0; i < trades.get_count(); ++i) {
        const TRADE* trade = get_trade(i + 1);
        if (trade == nullptr || trade->computer_made == 0 || trade->team_ids[0] != team_id) continue;
        for (int32_t id : trade->player_ids[1]) {
            if (id == player_id) return true;
        }
    }
    return false;
}

void DATABASE::clear_computer_offer_flags() {
    // A proposal still open, or refused or lapsed within the wait, stays in the clubs' memory.
    for (int32_t i = 0; i < trades.get_count(); ++i) {
        // Dropping the flag has two effects: is_player_in_computer_offer no longer sees the
        // proposal, and a closed one frees its slot for add_trade. Without a world there is no
        // date to measure by, and the flag is dropped from each trade.
        TRADE* trade = get_trade(i + 1);
        if (trade != nullptr && (world == nullptr || !is_remembered_proposal(*trade, world->current_date)))
            trade->computer_made = 0;
    }
}

// Once a trade goes through, its players can no longer be promised elsewhere, so the other open
// trades naming one of them are closed, unsent drafts included. The trade itself is told apart by
// its id, so it must have been numbered by add_trade before this is called.
void DATABASE::close_overlapping_trades(const TRADE& trade) {
    for (const auto& side : trade.player_ids) {
        for (int32_t player_id : side) {
            if (player_id <= 0) continue;
            for (int32_t i = 0; i < trades.get_count(); ++i) {
                TRADE* other = get_trade(i + 1);
                if (other == nullptr || other->trade_id == trade.trade_id || other->closed != 0) continue;
                if (other->contains_player(player_id)) other->closed = 1;
            }
        }
    }
}
