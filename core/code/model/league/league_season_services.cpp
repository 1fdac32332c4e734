// The league season services: the league layer's own answers, the card maker the report pages install, and
// the installed object.
#include "model/league/league_season_services.h"

#include "model/league/league.h"

#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

LEAGUE_SEASON_SERVICES stand_ins;
BB_CARD_MAKER card_maker = nullptr;
LEAGUE_SEASON_SERVICES* installed = &stand_ins;

}  // namespace

bool LEAGUE_SEASON_SERVICES::add_team(TEAM* team) {
    (void)team;
    return false;
}

void LEAGUE_SEASON_SERVICES::collect_draft_pool(LEAGUE& league, DRAFT& draft) {
    // The draft's own collect call takes no league, so the id has to be set first.
    draft.league_id = league.league_id;
    draft.collect_draft_pool();
}

void LEAGUE_SEASON_SERVICES::apply_morale_event_to_roster(TEAM& team, int32_t event) {
    // The loop walks player_list, so the roster is listed afresh before it; null entries are
    // skipped.
    team.list_roster();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player != nullptr) player->apply_morale_event(event);
    }
}

void LEAGUE_SEASON_SERVICES::add_allstar_award(PLAYER& player, LEAGUE& league, int32_t sub_league_index) {
    player.add_award(league.league_id, sub_league_index, AWARD_ALL_STAR, 0);
}

void LEAGUE_SEASON_SERVICES::create_bb_card(int32_t year, PLAYER& player, const char* caption,
                                            const char* kind) {
    if (card_maker != nullptr) card_maker(year, player, caption, kind);
}

void install_bb_card_maker(BB_CARD_MAKER maker) { card_maker = maker; }

void LEAGUE_SEASON_SERVICES::prepare_team_for_game(TEAM& team) { team.rebuild_lineups_and_staff(); }

int32_t LEAGUE_SEASON_SERVICES::get_remaining_budget(TEAM& team) {
    return team.get_remaining_budget(nullptr, false);
}

LEAGUE_SEASON_SERVICES& league_season_services() { return *installed; }

void install_league_season_services(LEAGUE_SEASON_SERVICES* services) {
    // Only the pointer is kept, so an installed object must outlive its use here; install null
    // before destroying it.
    installed = services != nullptr ? services : &stand_ins;
}
