// The yearly supply of new players of a league: the first-year draft pool of generated prospects and the
// free agents of leagues that get no players from a draft.
#include "development/league_player_supply.h"

#include <memory>
#include <string>

#include "database/database.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_tasks.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"

namespace {

// Before this year a historical league's own rookies come from history.
constexpr int32_t LAST_HISTORICAL_ROOKIE_YEAR = 2010;

// A new player of the league, added to the database and scouted by the association.
PLAYER* generate_player(DATABASE& database, LEAGUE& league, int32_t mode, bool amateur_history,
                        bool low_band = false) {
    // create_random_player hands back a unique_ptr that may be empty. In that case the database is
    // left as it was and the callers go on with one new player fewer; none of them tries again.
    std::unique_ptr<PLAYER> made =
        create_random_player(0, database, mode, &league, nullptr, low_band, false, amateur_history);
    if (!made) return nullptr;
    // Ownership leaves the unique_ptr here, so nothing in this function frees the player any more.
    // No return may come between this line and add_player.
    PLAYER* player = made.release();
    // A draft prospect keeps the status his creation gave him. What he becomes is up to the
    // caller: the draft pool marks him draft eligible, the free agent run turns him into a free
    // agent.
    if (mode != CREATION_DRAFT_PROSPECT) {
        clear_roster_status(*player);
        player->free_agent = 1;
        player->draft_eligible = 0;
    }
    database.add_player(player);
    // The scouting call gets the id and not the pointer, so the player is put in the database
    // first.
    scout_player(false, SCOUTING_ASSOCIATION_ID, player->id, true);
    return player;
}

// A feeder league's new player joins the team, with his two texts.
void join_feeder_team(TEAM& team, PLAYER& player) {
    // When the team does not take the player, neither text is written, so the news and his history
    // never tell of a move that did not happen.
    if (!team.add_player(&player, nullptr, 0, false, false, true)) return;
    // Only positions 1 to 10 have a code here; any other shows as "-". The text is copied into a
    // std::string at once, so it does not depend on how long the returned string object lives.
    const std::string code = player.position >= 1 && player.position <= 10
                                 ? get_position_string(player.get_position_or_role(), false, false).c_str()
                                 : "-";
    const std::string transaction = code + " " + player.get_html_link_text().c_str() + " joins the team.";
    team.add_transaction(transaction.c_str(), true, true);
    player.add_history_line((std::string("Joined the ") + get_html_link(team, true).c_str() + ".").c_str());
}

}  // namespace

// Leaves team_id, free_agent and draft_eligible alone. Code that wants a free agent therefore sets
// the two flags itself after this call.
void clear_roster_status(PLAYER& player) {
    player.playing_level = 0;
    player.is_active = 0;
    player.is_on_secondary = 0;
    player.is_on_dl = 0;
    player.is_on_dl60 = 0;
    player.mlb_service_years = player.secondary_service_years = player.pro_service_years = 0;
    player.mlb_service_days = player.secondary_service_days = player.pro_service_days = 0;
    player.mlb_service_days_this_year = player.secondary_service_days_this_year = 0;
    player.pro_service_days_this_year = 0;
    player.years_protected_from_rule_5 = 0;
    player.is_on_waivers = 0;
    player.designated_for_assignment = 0;
    player.trade_status = 0;
    player.claimed_team_id = 0;
    player.options_used = 0;
    player.has_received_arbitration = 0;
    player.was_traded = 0;
}

// The count includes the league itself: 1 gives 2 players, 2 give 10, 3 give 15. The historical
// rule is tested first and gives 6 whatever the count.
int32_t free_agents_per_team_slot(int32_t leagues, bool old_historical_parent) {
    if (old_historical_parent) return 6;
    return leagues <= 1 ? 2 : 5 * leagues;
}

int32_t yearly_free_agents_per_team(DATABASE& database, const LEAGUE& league) {
    bool old_historical_parent = false;
    if (league.parent_league_id != 0) {
        const LEAGUE* parent = database.get_league(league.parent_league_id);
        // The year bound is exclusive: a parent in 2009 falls under the rule, one in 2010 does
        // not.
        old_historical_parent = parent != nullptr && parent->historical_league != 0 &&
                                parent->historical_year < LAST_HISTORICAL_ROOKIE_YEAR && parent->allow_ghost_players == 0;
    }
    // Starts at 1 for the league itself, so a league without children, or a database without a
    // world, ends up at 2 per team. Only direct children that are not deleted add to it, not the
    // children of children.
    int32_t count = 1;
    if (const WORLD* world = database.world) {
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const LEAGUE* other = world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->deleted == 0 && other->parent_league_id == league.league_id) ++count;
        }
    }
    return free_agents_per_team_slot(count, old_historical_parent);
}

YEARLY_FREE_AGENT_KIND draw_yearly_free_agent_kind(bool feeder) {
    YEARLY_FREE_AGENT_KIND kind;
    // Drawn before the feeder test, so a feeder league uses up this random number too, although
    // its result does not depend on it. Moving the draw would shift the random numbers that
    // follow.
    const int32_t percent = random_in_range(0, 99);
    if (!feeder && percent >= 50) {
        kind.mode = CREATION_FREE_AGENT;
        kind.low_band = true;
        return kind;
    }
    kind.mode = CREATION_DRAFT_PROSPECT;
    // The && makes the second draw for feeder leagues only; any other league's amateur is never of
    // the low band.
    kind.low_band = feeder && random_uncapped_1_to_n(2) >= 2;
    return kind;
}

void create_league_free_agents(DATABASE& database, LEAGUE& league) {
    if (league.deleted != 0) return;
    // A rare new amateur is a son of a former player: the search for fathers asks each player once.
    const FATHER_SEARCH_SCOPE fathers(database, league);
    const int32_t per_team = yearly_free_agents_per_team(database, league);
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    const bool feeder = league.feeding_league_id != 0;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Creating Free Agents", teams.get_count(), false);
    int32_t next_team = 0;
    // This loop only sets how many players are made and moves the progress bar. The team a feeder
    // player joins comes from next_team, not from t.
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        for (int32_t i = 0; i < per_team; ++i) {
            const YEARLY_FREE_AGENT_KIND kind = draw_yearly_free_agent_kind(feeder);
            PLAYER* player = generate_player(database, league, kind.mode, false, kind.low_band);
            // A failed creation does not move next_team on, so the next player made goes to the
            // team whose turn it was.
            if (player == nullptr) continue;
            // Needed for the amateurs: generate_player skips these steps for a draft prospect. For
            // a professional it repeats what was done there.
            clear_roster_status(*player);
            player->free_agent = 1;
            player->draft_eligible = 0;
            if (feeder && teams.get_count() > 0) {
                join_feeder_team(*teams.get_as<TEAM>(next_team), *player);
                // The turn passes on even if the team did not take the player. With 3 teams the
                // order is 0, 1, 2, 0; the count above 0 tested before keeps the remainder from
                // dividing by zero.
                next_team = (next_team + 1) % teams.get_count();
            }
        }
        ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
    if (!feeder) return;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        if (PLAYER* player = generate_player(database, league, CREATION_DRAFT_PROSPECT, false))
            join_feeder_team(*teams.get_as<TEAM>(t), *player);
    }
}

// For 30 teams, 5 rounds and a pool of 120 this gives 30; with a pool of 160 the difference is -10
// and the result 0.
int32_t draft_prospects_to_generate(int32_t teams, int32_t rounds_per_team, int32_t pool_size) {
    const int32_t wanted = teams * rounds_per_team - pool_size;
    return wanted > 0 ? wanted : 0;
}

void create_league_draft_pool(DATABASE& database, LEAGUE& league) {
    // A league that imports its rookies from history takes the coming season's
    // debut players through world creation's day services; it comes here only
    // when the record has none.
    DRAFT& draft = league.amateur_draft;
    draft.league_id = league.league_id;
    // A rare prospect is a son of a former player: the search for fathers asks each player once.
    const FATHER_SEARCH_SCOPE fathers(database, league);
    UI_SERVICES& ui = ui_services();
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    // Makes one prospect and ties him to this league's draft. A failed creation is passed over, so
    // the pool can end up smaller than planned.
    const auto prospect = [&]() {
        if (PLAYER* player = generate_player(database, league, CREATION_DRAFT_PROSPECT, true)) {
            player->draft_eligible = 1;
            player->draft_league_id = league.league_id;
        }
    };
    if (league.has_feeder_leagues()) {
        if (league.draft_feeding_mode == 0) return;
        // Collected before counting, so that the feeders' players already in the pool lower the
        // number to generate.
        draft.collect_draft_pool();
        const int32_t wanted =
            draft_prospects_to_generate(teams.get_count(), league.draft_generated_rounds, draft.pool.get_count());
        if (wanted > 0) {
            ui.show_progress_dialog("Please wait...", "Creating Draft Pool", wanted / 5, false);
            for (int32_t i = 1; i <= wanted; ++i) {
                prospect();
                // One step for every five prospects, at the 1st, 6th, 11th and so on; 10 prospects
                // give a dialog of 2 steps.
                if (i % 5 == 1) ui.step_progress_dialog();
            }
            ui.close_progress_dialog();
        }
    } else {
        ui.show_progress_dialog("Please wait...", "Creating Draft Pool", teams.get_count(), false);
        for (int32_t t = 0; t < teams.get_count(); ++t) {
            for (int32_t i = 0; i < league.draft_generated_rounds; ++i) prospect();
            ui.step_progress_dialog();
        }
        ui.close_progress_dialog();
    }
    // Collected again, because the prospects just made were only added to the database and the
    // loop below works on the pool.
    draft.collect_draft_pool();
    for (int32_t i = 0; i < draft.pool.get_count(); ++i) {
        PLAYER* player = draft.pool.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // A pick who went unsigned comes back with another amateur season (at college when old enough).
        if (player->team_id == 0 && player->refused_to_sign != 0) {
            // At 18 he stays as he is, from 19 on he is a college player. The flag is set before
            // the statistics are made, so that call already sees it.
            if (player->age > 18) player->college = 1;
            generate_amateur_statistics(*player, database);
        }
        // A player with a historical id keeps his roster status and service time; the others start
        // the draft from zero.
        if (player->historical_id.is_empty()) clear_roster_status(*player);
    }
}
