// COACH_SERVICES: the per-pass shared inputs of the coaches' daily work, the answers of the records the
// coaches' layer reads itself, and the empty letters the news layer's services fill.
#include "model/staff/coach_services.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/coach_world.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

// The world is kept by reference and has to outlive this object. Starting a pass here means the
// date is set before the first question.
COACH_SERVICES::COACH_SERVICES(COACH_WORLD& owner) : world(owner) { begin_pass(); }

COACH_SERVICES::~COACH_SERVICES() = default;

void COACH_SERVICES::begin_pass() {
    // Without a loaded world the date keeps its earlier value. The shared inputs are merely marked
    // unknown here, so a pass that never asks for them pays nothing.
    if (const WORLD* record = world.coach_world_record()) now = record->current_date;
    top_league_known_ = false;
    top_league_ = nullptr;
    league_players_known_ = false;
    // This ends the life of the lists handed out by get_league_scouting_players, so a reference to
    // one must not be kept across passes.
    league_players_.clear();
}

LEAGUE* COACH_SERVICES::get_top_league() {
    // A separate flag is needed because null is a valid answer; testing the pointer would repeat
    // the lookup whenever there is no top league.
    if (!top_league_known_) {
        top_league_ = world.coach_world_top_league();
        top_league_known_ = true;
    }
    return top_league_;
}

const std::vector<PLAYER*>& COACH_SERVICES::get_league_scouting_players(int32_t league_id) {
    // The first question of a pass sorts the players into lists for all leagues, and later
    // questions are plain lookups. A player who changes league or retires during the pass stays
    // where he was filed until the next begin_pass.
    if (!league_players_known_) {
        const PTRARRAY& players = world.coach_world_players();
        for (int32_t i = 0; i < players.get_count(); ++i) {
            PLAYER* player = players.get_as<PLAYER>(i);
            if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0)
                continue;
            league_players_[player->league_id].push_back(player);
            // A free agent is filed under his last league as well: with league_id 0 and
            // last_league_id 5 he appears in both lists. The comparison keeps him from entering
            // one list twice when the two are equal.
            if (player->free_agent != 0 && player->last_league_id != player->league_id) {
                league_players_[player->last_league_id].push_back(player);
            }
        }
        league_players_known_ = true;
    }
    // Using find instead of the index operator avoids adding an empty list for each unknown
    // league. The empty member list gives the returned reference something lasting to refer to.
    const auto found = league_players_.find(league_id);
    return found != league_players_.end() ? found->second : no_players_;
}

// --- Teams ------------------------------------------------------------------------------

int32_t COACH_SERVICES::get_last_win_pct_x1000(const TEAM& team) {
    // The team's own query leaves its answer in the team's sort key, a
    // scratch field of the team sorts.
    return const_cast<TEAM&>(team).get_last_win_pct_x1000();
}

int32_t COACH_SERVICES::get_last_playoff_result(const TEAM& team) { return team.get_last_playoff_result(); }

void COACH_SERVICES::list_roster(TEAM& team) { team.list_roster(); }

void COACH_SERVICES::list_organization(TEAM& team) { team.list_organization(); }

int32_t COACH_SERVICES::get_scouting_director(const TEAM& team) { return team.get_scouting_director(); }

int32_t COACH_SERVICES::get_staff_job(const TEAM& team, int32_t coach_id) {
    // The team's own answer has priority, and the scout jobs are searched just when it is 0. Id 0
    // leaves here as well, since it could otherwise match a staff slot holding 0 and be reported
    // as a scout.
    if (const int32_t job = team.get_staff_job(coach_id); job != 0 || coach_id == 0) return job;
    // The coaches' own texts name a scout's job too.
    for (int32_t job = STAFF_SLOT_FIRST_SCOUT; job <= STAFF_SLOT_LAST_SCOUT; ++job)
        if (team.staff[get_staff_slot_of_job(job)] == coach_id) return job;
    return 0;
}

void COACH_SERVICES::hire_coach(TEAM& team, COACH& coach, int32_t job, int32_t salary, int32_t years) {
    team.hire_coach(coach, job, salary, years);
}

void COACH_SERVICES::add_transaction(TEAM& team, const char* text, bool main, bool to_league) {
    team.add_transaction(text, main, to_league);
}

int32_t COACH_SERVICES::get_distance(const CITY& a, const CITY& b) { return CITY::get_distance(&a, b); }

void COACH_SERVICES::get_next_series(int32_t team_id, int32_t (&values)[COACH_NEXT_SERIES_VALUES]) {
    // Clearing first makes the early return below mean a home team of 0, which callers read as no
    // series today.
    for (int32_t& value : values) value = 0;
    const WORLD* record = world.coach_world_record();
    if (record == nullptr) return;
    // Today is the date taken at the last begin_pass, so the caller has to start a new pass when
    // the world's day moves on.
    get_series_starting_today(record->scheduled_games, now, world.coach_world_team_league_id(team_id), team_id,
                              values[COACH_SERIES_HOME], values[COACH_SERIES_AWAY], values[COACH_SERIES_GAMES]);
}

void COACH_SERVICES::set_current_scout(int32_t coach_id) { world.coach_world_set_current_scout(coach_id); }

// --- Scouting reports ---------------------------------------------------------------------

int32_t COACH_SERVICES::compute_scouting_days(int32_t coach_id, int32_t task_type, int32_t target_id) {
    return COACH::compute_scouting_days(coach_id, task_type, target_id);
}

SCOUTING_REPORT* COACH_SERVICES::find_scouting_report(int32_t coach_id, int32_t player_id) {
    return world.coach_world_find_scouting_report(coach_id, player_id);
}

SCOUTING_REPORT* COACH_SERVICES::add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) {
    if (report == nullptr) return nullptr;
    // Both ids are copied first because the report may no longer exist once the world has been
    // given it. The report is then looked up by them, so a caller gets what the world really
    // holds, or null, and never the released pointer.
    const int32_t scout_id = report->scout_id;
    const int32_t player_id = report->player_id;
    // The world takes the report (and frees it when it cannot be filed).
    world.coach_world_add_scouting_report(report.release());
    return world.coach_world_find_scouting_report(scout_id, player_id);
}

void COACH_SERVICES::save_to_player_history(SCOUTING_REPORT& report, bool quick) {
    report.save_to_player_history(quick, record_scouting_services());
}

void COACH_SERVICES::evaluate_report(SCOUTING_REPORT& report, int32_t player_id, int32_t coach_id,
                                     bool quick) {
    report.evaluate(player_id, coach_id, quick, record_scouting_services());
}

// --- Nations and the draft ------------------------------------------------------------------

int32_t COACH_SERVICES::get_nation_pool_count(const NATION& nation) {
    return static_cast<int32_t>(nation.player_ids.size());
}

int32_t COACH_SERVICES::get_nation_pool_player_id(const NATION& nation, int32_t index) {
    // An index past the end answers 0 instead of reading outside the list. The negative test comes
    // first because the cast would turn -1 into a huge unsigned number. Indexes should be taken
    // afresh after remove_nation_player_id, which can shorten the pool.
    if (index < 0 || static_cast<size_t>(index) >= nation.player_ids.size()) return 0;
    return nation.player_ids[static_cast<size_t>(index)];
}

bool COACH_SERVICES::remove_nation_player_id(NATION& nation, int32_t player_id) {
    return nation.remove_player_id(player_id);
}

void COACH_SERVICES::add_generated_player(NATION& nation) { world.coach_world_add_generated_player(nation); }

const PTRARRAY* COACH_SERVICES::collect_draft_pool(LEAGUE& league) {
    // The league holds two drafts, and the type of its next one decides which is filled. The
    // reference matters: the pool is collected inside the league's own draft, not in a copy.
    DRAFT& draft = league.next_draft_type == DRAFT_FIRST_YEAR_PLAYER ? league.amateur_draft : league.draft;
    // The draft gets its league id before collecting, so that the collection can tell which league
    // it works for.
    draft.league_id = league.league_id;
    draft.collect_draft_pool();
    // The pointer leads into the league's draft, so the caller must not free it, and collecting
    // again changes what it shows. This body does not return null; an empty pool is the sign that
    // there are no players.
    return &draft.pool;
}

// --- Letters ----------------------------------------------------------------------------------

void COACH_SERVICES::send_staff_offer_answer_letter(TEAM* organization, COACH& coach, int32_t kind) {
    (void)organization;
    (void)coach;
    (void)kind;
}

// Like the other letter bodies here, this one sends nothing, so the coaches' work can call it
// without a news layer present. A derived class overrides it to write the letter. The casts to
// void merely keep the compiler quiet about unused parameters.
void COACH_SERVICES::send_scout_shortlist_letter(PLAYER& player, COACH& coach, SCOUTING_REPORT* report) {
    (void)player;
    (void)coach;
    (void)report;
}

// The series has the layout get_next_series fills, read through the COACH_SERIES_VALUE indexes.
// Passing it as a reference to an array fixes its length, so a shorter array does not compile.
void COACH_SERVICES::send_advance_scouting_letter(COACH& coach,
                                                  const int32_t (&series)[COACH_NEXT_SERIES_VALUES]) {
    (void)coach;
    (void)series;
}

void COACH_SERVICES::send_nation_discovery_letter(PLAYER& player, COACH& coach, NATION& nation,
                                                  SCOUTING_REPORT* report) {
    (void)player;
    (void)coach;
    (void)nation;
    (void)report;
}

void COACH_SERVICES::send_team_scouting_letter(TEAM& team, COACH& coach) {
    (void)team;
    (void)coach;
}

void COACH_SERVICES::send_organization_scouting_letter(TEAM& team, COACH& coach) {
    (void)team;
    (void)coach;
}

// The league comes as a pointer here, while the draft pool letter takes a reference, so an
// override has to consider null in this one.
void COACH_SERVICES::send_league_scouting_letter(LEAGUE* league, COACH& coach) {
    (void)league;
    (void)coach;
}

void COACH_SERVICES::send_draft_pool_scouting_letter(LEAGUE& league, COACH& coach) {
    (void)league;
    (void)coach;
}
