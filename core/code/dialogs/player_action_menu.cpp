// The player action menu: which codes are offered, their captions and sub-menus, and the pop-up itself.
#include "dialogs/player_action_menu.h"

#include <algorithm>
#include <cstring>

#include "database/database.h"
#include "dialogs/player_actions.h"
#include "framework/page_base.h"
#include "framework/page_links.h"
#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/league/draft_budgets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_state.h"

namespace {

// Compared with the page_id of the main area's current page. On both of these pages the retire,
// delete and turn-into-coach items are withheld; drafting from the menu needs the first.
constexpr int32_t DRAFT_PAGE_ID = 28;
constexpr int32_t RULE5_DRAFT_PAGE = 35;

// Each hook stays null until its page's setter below has run, so every use tests it first. Through
// them the menu asks pages for their draft, trade and draft lists without including those pages.
DRAFT_OF_PAGE draft_of_page_hook = nullptr;
DRAFT_FROM_MENU draft_from_menu_hook = nullptr;
TRADE_OF_PAGE trade_of_page_hook = nullptr;
DRAFT_LISTS_OF_PAGE draft_lists_of_page_hook = nullptr;

bool on_draft_page(const PLAYER_ACTION_SITUATION& at) {
    return at.page_id == DRAFT_PAGE_ID || at.page_id == RULE5_DRAFT_PAGE;
}

// The codes that make sense for two or more selected players. 150 passes, for example, while 133,
// 143 and 173 don't. Code 4 is missing because the caller settles it before asking here.
bool allowed_for_selection(int32_t code) {
    return code == 2 || code == 3 || code == 7 || code == 12 || code == 13 || (code >= 128 && code <= 132) ||
           code == 136 || (code >= 139 && code <= 142) || (code >= 147 && code <= 172) || code == 174;
}

// The manager's team when he has one without a parent team.
const TEAM* top_team_of(const HUMAN_MANAGER& manager) {
    const TEAM* team = manager.team_id != 0 ? lookups().team(manager.team_id) : nullptr;
    return team != nullptr && team->parent_team_id == 0 ? team : nullptr;
}

const LEAGUE* league_of_team(const TEAM* team) { return team != nullptr ? lookups().league(team->league_id) : nullptr; }

// Climbs one level at most. A league whose parent can't be found stands for itself, so the result
// is null for a null league and for no other, which the two rule tests below depend on.
const LEAGUE* top_league(const LEAGUE* league) {
    if (league != nullptr && league->parent_league_id > 0) {
        if (const LEAGUE* parent = lookups().league(league->parent_league_id)) return parent;
    }
    return league;
}

bool uses_financials(const LEAGUE* league) { return league != nullptr && top_league(league)->rules_financials != 0; }

bool allows_trading(const LEAGUE* league) { return league != nullptr && top_league(league)->rules_trading != 0; }

// A free agent whom the manager's league and team may sign: eligible for the league, and free to join it.
bool may_sign(PLAYER& p, const HUMAN_MANAGER& m, const TEAM* team) {
    // A player still marked as draft eligible is refused even though he is a free agent.
    if (team == nullptr || p.free_agent == 0 || p.draft_eligible != 0) return false;
    const LEAGUE* league = league_of_team(team);
    return league != nullptr && league->is_player_eligible(p.id, team->team_id, false) &&
           m.team_id == team->team_id && p.is_available_to_league(league->league_id);
}

// The roster transactions (131-167) once the common rule holds.
bool transaction_available(int32_t code, const PLAYER_ACTION_BASE& base) {
    // Neither the player nor, for the codes that use it, base.team is tested here:
    // player_action_is_available() has already turned away a null for both.
    const PLAYER& p = *base.player;
    const TEAM* organisation = base.organisation_id != 0 ? lookups().team(base.organisation_id) : nullptr;
    const LEAGUE* league = base.league;
    // Without a waiver period in the organisation's league, codes 132 and 136 are not offered and
    // 140 needs no cleared waivers.
    const bool waiver_period = league != nullptr && league->rules_waiver_period_length > 0;
    switch (code) {
    case 167: return true;
    case 131:
        if (organisation != nullptr && (league == nullptr || league->rules_dfa_period_length <= 0)) return false;
        return p.designated_for_assignment == 0;
    case 132: return p.is_on_waivers == 0 && waiver_period;
    // A claim blocks the withdrawal when the waivers are irrevocable; a claimed player on
    // revocable waivers can still be taken back.
    case 133: return p.is_on_waivers != 0 && (p.irrevocable_waivers == 0 || p.claimed_team_id == 0);
    case 136: return p.designated_for_assignment == 0 && waiver_period;
    case 139:
        return p.is_on_dl60 == 0 && organisation != nullptr && !organisation->is_secondary_roster_full() &&
               p.is_on_secondary == 0 && league != nullptr && league->rules_secondary_roster_limit > 0;
    // With a waiver period the player must have cleared waivers first; without one, being on the
    // secondary roster is enough.
    case 140: return p.is_on_secondary != 0 && (p.has_cleared_waivers() || !waiver_period);
    case 141: {
        const TEAM& team = *base.team;
        const LEAGUE* own = league_of_team(&team);
        // One non-zero entry counts as an affiliate. The reserve roster is for clubs with neither
        // a parent nor affiliates, in a league that limits the active roster but has no secondary
        // one.
        const bool affiliates = std::any_of(std::begin(team.affiliates), std::end(team.affiliates),
                                            [](int32_t id) { return id != 0; });
        return team.parent_team_id == 0 && !affiliates && own != nullptr && own->rules_secondary_roster_limit == 0 &&
               own->rules_active_roster_limit > 0 && (p.is_active != 0 || p.is_on_dl != 0);
    }
    case 142:
        // A player on the disabled list of a club below the organisation passes at once, without
        // the roster check. All others must be inactive and the organisation not over its limit.
        if (p.is_on_dl != 0 && p.team_id != p.organization_id) return true;
        return p.is_active == 0 && organisation != nullptr && !organisation->is_active_roster_over_limit();
    case 143: {
        if (p.injury_is_injured == 0 || p.is_on_dl != 0) return false;
        const LEAGUE* own = league_of_team(base.team);
        if (own == nullptr || own->feeding_league_id != 0) return false;
        // Read from the database because the situation, which also holds the manager, isn't passed
        // to this function.
        const HUMAN_MANAGER* m = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
        if (m == nullptr) return false;
        // Either the player is on the manager's own club and that club has no parent, or he
        // belongs to the manager's organisation.
        return (p.team_id == m->team_id && base.team->parent_team_id == 0) || p.organization_id == m->team_id;
    }
    default: break;
    }
    if (code >= 147 && code <= 166) {
        const TEAM* own = p.team_id != 0 ? lookups().team(p.team_id) : nullptr;
        if (organisation == nullptr || own == nullptr) return false;
        // Codes 147 to 166 map to affiliate slots 0 to 19, so 150 means slot 3. An empty slot (0)
        // and the club the player is already on are not offered.
        const int32_t target_id = organisation->affiliates[code - 147];
        return target_id != 0 && target_id != p.team_id && lookups().team(target_id) != nullptr;
    }
    return false;
}

}  // namespace

PLAYER_ACTION_BASE::PLAYER_ACTION_BASE(int32_t id, int32_t team, int32_t page) : context(page) { point_to(id, team); }

// Resolves the ids into the pointers the availability rules work with. A team with a parent takes
// the parent as its organisation: for team 12 under parent 5, organisation_id is 5 and league is
// team 5's league. A team without a parent is its own organisation. When no team is found,
// organisation_id is 0 and league is null.
void PLAYER_ACTION_BASE::point_to(int32_t id, int32_t team_of) {
    player_id = id;
    player = nullptr;
    if (gs_game_database != nullptr) player = gs_game_database->get_player(id);
    // Second source for a player whom the database didn't return.
    if (player == nullptr) player = lookups().player(id);
    // A given team wins over the player's own; 0 means "take his".
    team_id = team_of != 0 ? team_of : (player != nullptr ? player->team_id : 0);
    team = team_id != 0 ? lookups().team(team_id) : nullptr;
    // Reset first because the same object can be pointed at another player, and values from the
    // last one must not remain when the new team isn't found.
    organisation_id = 0;
    league = nullptr;
    if (team != nullptr) {
        organisation_id = team->parent_team_id != 0 ? team->parent_team_id : team_id;
        const TEAM* organisation = lookups().team(organisation_id);
        league = organisation != nullptr ? lookups().league(organisation->league_id) : nullptr;
    }
}

// Replaces both hooks together, so a null argument switches that hook off.
void set_draft_page_menu_hooks(DRAFT_OF_PAGE draft_of_page, DRAFT_FROM_MENU draft_from_menu) {
    draft_of_page_hook = draft_of_page;
    draft_from_menu_hook = draft_from_menu;
}

void set_transactions_page_menu_hooks(TRADE_OF_PAGE trade_of_page, DRAFT_LISTS_OF_PAGE draft_lists_of_page) {
    trade_of_page_hook = trade_of_page;
    draft_lists_of_page_hook = draft_lists_of_page;
}

// Does nothing when there is no page or no hook has been set.
void draft_player_from_menu(PAGE_BASE* page, int32_t player_id) {
    if (page != nullptr && draft_from_menu_hook != nullptr) draft_from_menu_hook(page, player_id);
}

// Collects what the rules need to know about the moment: manager, world options, selection and
// current page. Without a database the initial values are returned. The rules take this snapshot
// as an argument and so don't ask the screen themselves.
PLAYER_ACTION_SITUATION current_player_action_situation(const PLAYER* player) {
    PLAYER_ACTION_SITUATION at;
    DATABASE* db = gs_game_database;
    if (db == nullptr) return at;
    at.manager = db->current_human_manager;
    if (db->world != nullptr) {
        at.online_league = db->world->online_league_mode != 0;
        at.complete_scouting = db->world->scouting_system_enabled != 0;
    }
    // The selection counts when the clicked player is part of it. Opening the menu on a player
    // outside a selection of five leaves selected_count at its initial value and acts on that
    // player alone.
    if (player != nullptr && db->is_player_selected(player)) at.selected_count = db->selected_players.get_count();
    if (wm_system_exists()) at.on_game_screen = wm_system().current_area_index == WM_AREA_GAME;
    // The cast gives null for a page of another class, and the fields below then keep their
    // initial values.
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page != nullptr) {
        at.page_id = page->page_id;
        if (draft_of_page_hook != nullptr) at.draft = draft_of_page_hook(page);
        if (trade_of_page_hook != nullptr) at.trade = trade_of_page_hook(page);
        if (draft_lists_of_page_hook != nullptr) at.draft_lists = draft_lists_of_page_hook(page);
        PAGE_LINK link;
        // The team page's link holds its team, then its tab.
        if (at.page_id == PLAYER_ACTION_TEAM_PAGE && page->write_to_page_link(link) && link.bytes.size() >= 8) {
            // Skips the four bytes of the team and reads the tab from the next four, lowest byte
            // first: 12, 0, 0, 0 gives tab 12. The size test above guarantees eight bytes, and the
            // shifts are unsigned so that a high top byte can't overflow a signed value.
            const auto* b = reinterpret_cast<const unsigned char*>(link.bytes.data()) + 4;
            at.team_page_tab = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                                    (static_cast<uint32_t>(b[2]) << 16) |
                                                    (static_cast<uint32_t>(b[3]) << 24));
        }
    }
    return at;
}

// Decides in stages whose order matters. First comes the filter for a selection, then the codes
// that don't need an active player, then the cut for retired players, and then the groups that
// depend on the manager's club, the page or the roster. A code that no branch claims, such as 115,
// ends in the final false.
bool player_action_is_available(int32_t code, const PLAYER_ACTION_BASE& base, const PLAYER_ACTION_SITUATION& at) {
    const PLAYER* player = base.player;
    const HUMAN_MANAGER* manager = at.manager;
    if (player == nullptr || manager == nullptr || code < 1 || code > PLAYER_ACTION_LAST_CODE) return false;
    const PLAYER& p = *player;
    const HUMAN_MANAGER& m = *manager;
    if (at.selected_count >= 2) {
        // Comparing needs exactly two players. With three or more it is refused here instead of
        // falling through to the list.
        if (code == 4) return at.selected_count == 2;
        // The codes that pass go on to the normal rules, which look at base's player alone and not
        // at the rest of the selection.
        if (!allowed_for_selection(code)) return false;
    }
    const bool game = at.on_game_screen;
    const bool commissioner = m.is_commissioner();
    const bool retired = p.retired != 0;
    switch (code) {
    case 1: return !game;
    case 4:
    case 5: return true;
    // The opposite of code 3's test, so one of the two is offered and never both.
    case 2: return !m.is_shortlisted(p.id);
    case 3: return m.is_shortlisted(p.id);
    // From here to code 13 the commissioner's items come before the cut for retired players, since
    // several of them (172, 173, 12 and 13) require one.
    case 174: return !game && !on_draft_page(at) && commissioner;
    case 170: return !game && commissioner;
    case 172: return !game && commissioner && retired;
    case 171: return !game && !on_draft_page(at) && commissioner && !retired;
    case 173: return !game && !on_draft_page(at) && commissioner && retired && p.turned_coach == 0;
    case 12: return !game && commissioner && retired && p.hall_of_fame == 0;
    case 13: return !game && commissioner && retired && p.hall_of_fame != 0;
    default: break;
    }
    // Everything below is for players who are still active.
    if (retired) return false;
    const TEAM* own_team = m.team_id != 0 ? lookups().team(m.team_id) : nullptr;
    // Null for a manager whose club has a parent. When it isn't null it is the same club as
    // own_team, so own_league is its league as well.
    const TEAM* top = top_team_of(m);
    const LEAGUE* own_league = league_of_team(own_team);
    const bool rights = base.team != nullptr && m.has_team_rights(base.team_id);
    const int32_t tab = at.team_page_tab;
    // Both the page the menu was opened for and the page now showing must be the team page;
    // otherwise the tab number would mean nothing.
    const bool team_page = base.context == PLAYER_ACTION_TEAM_PAGE && at.page_id == PLAYER_ACTION_TEAM_PAGE;
    if (code == 11) {
        return !game && rights && own_team != nullptr && p.free_agent == 0 && p.deleted == 0 &&
               p.organization_id == (own_team->parent_team_id != 0 ? own_team->parent_team_id : own_team->team_id);
    }
    if (code >= 14 && code <= 34) return rights && team_page && tab == 11;
    if (code >= 35 && code <= 74) {
        // Ten codes belong to each of the four lineups: 57 gives (57 - 35) / 10 = 2, which needs
        // tab 14. Tab 16 accepts all four.
        const int32_t lineup = (code - 35) / 10;
        return rights && team_page && (tab == 12 + lineup || tab == 16);
    }
    if (code >= 75 && code <= 111) return rights && team_page && tab >= 18 && tab <= 21;
    if (code == 118) {
        // The club needs a head scout who can be looked up, not merely an id in the staff slot.
        const int32_t scout = own_team != nullptr ? own_team->staff[TEAM_STAFF_HEAD_SCOUT] : 0;
        return own_team != nullptr && at.complete_scouting && scout != 0 && lookups().coach(scout) != nullptr;
    }
    if (code == 9) {
        // A free agent, on the draft page while its draft runs, for the team on the clock.
        const DRAFT* draft = at.draft;
        if (at.page_id != DRAFT_PAGE_ID || draft == nullptr || draft->finished != 0 || p.free_agent == 0) return false;
        const int32_t on_clock = draft->get_team_on_the_clock();
        // The commissioner may pick for whichever club is on the clock, other managers for their
        // own. No club on the clock (0) means no pick.
        if (on_clock == 0 || (!commissioner && m.team_id != on_clock)) return false;
        const LEAGUE* draft_league = lookups().league(draft->league_id);
        // The budget is checked in an inaugural draft with fixed budgets; in other drafts the pick
        // is allowed at this point.
        if (draft->draft_type == DRAFT_INAUGURAL && draft_league != nullptr && uses_fixed_draft_budgets(*draft_league))
            return at.draft->can_afford_player(p, false);
        return true;
    }
    // The trade and draft-list items belong to the transactions page's trade screen and draft lists.
    if (code == 10) {
        // A player already in the trade isn't offered a second time.
        return at.trade != nullptr && !at.trade->contains_player(p.id) && gs_game_database != nullptr &&
               gs_game_database->is_player_tradeable(p.id);
    }
    if (code == 168 || code == 169) return at.draft_lists > 0 && m.team_id != 0;
    if (code == 7 || code == 6) {
        if (game || top == nullptr) return false;
        // In an online league signing directly is left to the commissioner; this limit doesn't
        // touch the contract offer, code 6.
        if (code == 7 && at.online_league && !commissioner) return false;
        if (!may_sign(*base.player, m, top)) return false;
        // The league's financial rule picks one of the two: an offer with financials, a direct
        // signing without.
        return code == 6 ? uses_financials(own_league) : !uses_financials(own_league);
    }
    if (code >= 125 && code <= 127) {
        if (game || top == nullptr || p.free_agent != 0 || at.online_league) return false;
        if (code == 125) {
            const TEAM* theirs = p.team_id != 0 ? lookups().team(p.team_id) : nullptr;
            const LEAGUE* their_league = theirs != nullptr ? league_of_team(theirs) : nullptr;
            // Also guards the lines below: allows_trading() is false for a null league, so mine
            // and other are not null.
            if (theirs == nullptr || !allows_trading(own_league) || !allows_trading(their_league)) return false;
            const LEAGUE* mine = top_league(own_league);
            const LEAGUE* other = top_league(their_league);
            // Clubs under the same top league may trade whatever this rule says. Between two top
            // leagues both must allow outside trades, so a single 0 on either side refuses.
            if ((mine->rules_trades_other_leagues == 0 || other->rules_trades_other_leagues == 0) && mine != other)
                return false;
            return theirs != top && p.organization_id != top->team_id;
        }
        if (!allows_trading(own_league) || p.organization_id != top->team_id) return false;
        // Shopping a player around uses up a limited number and needs some left; trading him away
        // (126) doesn't.
        return code == 126 || m.shop_players_left > 0;
    }
    if (code >= 128 && code <= 130) {
        // Unlike 125 to 127 these have no online test, so in an online league they can be the
        // first trade items in the menu.
        return !game && top != nullptr && allows_trading(own_league) && p.organization_id != 0 &&
               m.has_team_rights(p.organization_id) && p.organization_id == top->team_id;
    }
    if (code == 8) {
        // An extension that already has years rules out another offer.
        return !game && top != nullptr && p.organization_id == top->team_id && uses_financials(own_league) &&
               p.club().contract_extension.years == 0;
    }
    if (code == 124) {
        // Refuses a second claim by the same club; the next line refuses a claim on a player of
        // the club or its organisation.
        if (game || top == nullptr || p.claimed_team_id == top->team_id) return false;
        if (top->team_id == base.team_id || top->team_id == base.organisation_id) return false;
        return p.is_on_waivers != 0 && p.days_on_waivers_left > 0 && own_league != nullptr &&
               own_league->is_player_eligible(p.id, top->team_id, false);
    }
    if (code >= 131 && code <= 167) {
        // The test for base.team is what lets transaction_available() use it without checking.
        if (game || top == nullptr || base.team == nullptr) return false;
        // The manager's club must be the player's team or the organisation above it, so the parent
        // club also handles the players of its affiliates.
        if (top->team_id != base.team_id && top->team_id != base.organisation_id) return false;
        return transaction_available(code, base);
    }
    return false;
}

// Builds the caption from the code's position in its block. "-" is returned for a code without a
// caption and for a move whose clubs can't be found.
std::string player_action_item_text(int32_t code, const PLAYER_ACTION_BASE& base, bool selection) {
    // Indexed by the code itself, which is why entry 0 is an unused null.
    static const char* const FIXED[] = {
        nullptr, "Open Player Profile", "Shortlist Player", "Unshortlist Player", "Compare Player", "Create Note",
        "Offer Contract", "Sign Player", "Offer Extension", "Draft Player", "Add Player to Trade",
        "Set Game Strategy", "Induct Player to HoF", "Remove Player from HoF"};
    std::string text;
    if (code >= 1 && code <= 13) {
        text = FIXED[code];
    } else if (code >= 14 && code <= 19) {
        // Counts from the block's first code: 14 gives spot 1 and 19 gives spot 6. The blocks
        // below work alike.
        text = "Rotation Spot #" + std::to_string(code - 13);
    } else if (code == 20 || code == 21) {
        text = "Spot Starter #" + std::to_string(code - 19);
    } else if (code == 22 || code == 23) {
        text = "Mopup Reliever #" + std::to_string(code - 21);
    } else if (code >= 24 && code <= 27) {
        text = "Middle Reliever #" + std::to_string(code - 23);
    } else if (code >= 28 && code <= 31) {
        text = "Setup Reliever #" + std::to_string(code - 27);
    } else if (code == 32 || code == 33) {
        text = "Closer #" + std::to_string(code - 31);
    } else if (code == 34) {
        text = "Remove from Pitching Staff";
    } else if (code >= 35 && code <= 74) {
        static const char* const REMOVE[] = {"Remove from Lineup vs. RHP", "Remove from Lineup vs. LHP",
                                             "Remove from Lineup vs. RHP+DH", "Remove from Lineup vs. LHP+DH"};
        // The tenth code of each lineup removes instead of inserting. Code 57 has spot 2 and reads
        // "Insert into Spot 3"; code 74 has spot 9 and takes the last REMOVE text.
        const int32_t spot = (code - 35) % 10;
        text = spot == 9 ? REMOVE[(code - 35) / 10] : "Insert into Spot " + std::to_string(spot + 1);
    } else if (code >= 75 && code <= 110) {
        // Four codes per position, one starter and three utility places: 79 gives slot 0, a
        // starter, and 81 gives slot 2, "Insert as Utility #2".
        const int32_t slot = (code - 75) % 4;
        text = slot == 0 ? "Insert a Starter" : "Insert as Utility #" + std::to_string(slot);
    } else {
        switch (code) {
        case 111: text = "Remove from Depth Chart"; break;
        case 118: text = "Request Scouting Report"; break;
        case 124: text = "Claim Player"; break;
        case 125: text = "Trade for Player"; break;
        case 126: text = "Trade away Player"; break;
        case 127: text = "Shop Player Around"; break;
        case 128: text = "Set Status to 'Available'"; break;
        case 129: text = "Set Status to 'Untouchable'"; break;
        case 130: text = "Set Status to 'On the Block'"; break;
        case 131: text = "Designate Player for Assignment"; break;
        case 132: text = "Waive Player"; break;
        case 133: text = "Remove Player from Waivers"; break;
        case 136: text = "Waive & Designate Player for Assignment"; break;
        case 139: text = "Place on Secondary (40-Man) Roster"; break;
        case 140: text = "Remove from 40-Man Roster"; break;
        case 141: text = "Send to Reserve Roster"; break;
        case 142: text = "Place on Active Roster"; break;
        case 143: text = "Place on Disabled List"; break;
        case 167: text = "Release Player"; break;
        case 168: text = "Remove from all Draft Lists"; break;
        case 169: text = "Add to all Draft Lists"; break;
        case 170: text = "Clone Player"; break;
        case 171: text = "Retire Player"; break;
        case 172: text = "Unretire Player"; break;
        case 173: text = "Turn into Coach"; break;
        case 174: text = "Delete Player"; break;
        default: break;
        }
    }
    // These captions depend on the clubs, so the text is still empty here and is built from the
    // affiliate in the code's slot.
    if (code >= 147 && code <= 166) {
        const TEAM* organisation = base.organisation_id != 0 ? lookups().team(base.organisation_id) : nullptr;
        const TEAM* own = base.player != nullptr && base.player->team_id != 0 ? lookups().team(base.player->team_id)
                                                                               : nullptr;
        const int32_t target_id = organisation != nullptr ? organisation->affiliates[code - 147] : 0;
        const TEAM* target = target_id != 0 ? lookups().team(target_id) : nullptr;
        if (own == nullptr || target == nullptr) return "-";
        // A higher level number is a lower league: from level 1 to level 3 reads "Demote". The
        // comparison uses the club of base's player, so with a selection his club sets the word
        // for all.
        text = target->level > own->level ? "Demote " : target->level == own->level ? "Send " : "Promote ";
        if (selection) text += "Players ";
        text += "to ";
        text += get_league_level_string(target->level, true).c_str();
        text += " ";
        text += target->name.c_str();
        return text;
    }
    if (text.empty()) return "-";
    if (selection) {
        const std::string::size_type at = text.find("Player");
        // Adds an "s" to the first "Player" unless one is there already: "Waive Player" becomes
        // "Waive Players". Captions without the word stay as they are.
        if (at != std::string::npos && text.compare(at, 7, "Players") != 0) text.insert(at + 6, "s");
    }
    return text;
}

// Answers for the first code of each block and null for the rest. The codes of a block share one
// availability rule, so the first is offered whenever the others are, and the sub-menu gets
// opened.
const char* player_action_submenu_text(int32_t code) {
    switch (code) {
    case 14: return "Insert into Rotation";
    case 20: return "Insert as Spot Starter";
    case 22: return "Insert as Mopup Reliever";
    case 24: return "Insert as Middle Reliever";
    case 28: return "Insert as Setup Reliever";
    case 32: return "Insert as Closer";
    case 35: return "Insert into Lineup vs. RHP";
    case 45: return "Insert into Lineup vs. LHP";
    case 55: return "Insert into Lineup vs. RHP+DH";
    case 65: return "Insert into Lineup vs. LHP+DH";
    case 75: return "Insert at Catcher";
    case 79: return "Insert at First Base";
    case 83: return "Insert at Second Base";
    case 87: return "Insert at Third Base";
    case 91: return "Insert at Shortstop";
    case 95: return "Insert at Left Field";
    case 99: return "Insert at Center Field";
    case 103: return "Insert at Right Field";
    case 107: return "Insert at Designated Hitter";
    default: return nullptr;
    }
}

namespace {

// The sub-menu entries that stand before their first item with a separator.
bool submenu_has_separator(int32_t code) { return code == 14 || code == 35 || code == 45 || code == 55 || code == 65; }

// Names the last code inside each sub-menu. The lineup blocks close one code early, at 43, 53, 63
// and 73, so that their "Remove from Lineup" items land in the main menu; likewise 33 closes
// before 34 and 110 before 111.
bool closes_submenu_after(int32_t code) {
    switch (code) {
    case 19: case 21: case 23: case 27: case 31: case 33: case 43: case 53: case 63: case 73:
    case 78: case 82: case 86: case 90: case 94: case 98: case 102: case 106: case 110: case 130: case 167:
        return true;
    default: return false;
    }
}

int32_t menu_item_callback(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t code) {
    // The owner is the address of the menu's own base member, handed over with each item.
    const auto* base = reinterpret_cast<const PLAYER_ACTION_BASE*>(owner);
    if (base == nullptr) return 0;
    // The pop-up may go once the item is handled: act on a copy.
    const PLAYER_ACTION_BASE copy = *base;
    return handle_player_action(copy, static_cast<int32_t>(code));
}

}  // namespace

// Walks the codes in rising order and turns each available one into an item, either in the main
// menu or in the sub-menu open at that moment. The layout thus follows from the order of the code
// numbers. Team 0 is passed to base, so it takes the player's own club.
PLAYER_ACTION_MENU::PLAYER_ACTION_MENU(int32_t x, int32_t y, int32_t player_id, int32_t context,
                                       const PLAYER_ACTION_SITUATION& at)
    : WM_FLOATING_MENU(&get_style_set("FLOATING_MENU_TITLE"), "", x, y, &get_style_set("FLOATING_MENU_POPUP"),
                       &get_style_set("FLOATING_MENU_ITEM"), &get_style_set("FLOATING_MENU_ITEM_ALTERNATE"), false,
                       false, &get_style_set("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr),
      base(player_id, 0, context) {
    const bool selection = at.selected_count >= 2;
    // True means that the next item, or the sub-menu entry in some cases, gets a separator before
    // it; adding either clears it.
    bool separator = true;
    bool trade_group = false;        // "Trade Options" opened
    bool transaction_group = false;  // "Transaction" opened
    WM_MENU* open = nullptr;
    const auto close = [&open]() { open = nullptr; };
    for (int32_t code = 1; code <= PLAYER_ACTION_LAST_CODE; ++code) {
        // A skipped code does nothing at all: it opens no sub-menu, and it doesn't close one even
        // when it is the last of its block.
        if (!player_action_is_available(code, base, at)) continue;
        // Closes here as well, since the code that should have closed the previous sub-menu may
        // have been skipped.
        if (code == 131 || code >= 168) close();
        if (code == 125 || code == 126) {
            close();
            separator = true;
        }
        // Sets the release apart from the other transactions.
        if (code == 167) separator = true;
        if (code == 170) {
            close();
            separator = true;
        }
        if (at.online_league && code == 128) {
            // The trading statuses get a sub-menu of their own.
            close();
            separator = true;
            trade_group = false;
        }
        const char* caption = player_action_submenu_text(code);
        // Whichever of these codes is available first opens the group. If that is 126, then 127 to
        // 130 join it, and the flag prevents a second "Trade Options".
        if (caption == nullptr && open == nullptr && !trade_group && code >= 125 && code <= 130) {
            caption = "Trade Options";
            trade_group = true;
        }
        // Works as above for the roster transactions, so the first one offered opens the sub-menu,
        // be it 131 or a later code.
        if (caption == nullptr && open == nullptr && !transaction_group && code >= 131 && code <= 167) {
            caption = "Transaction";
            transaction_group = true;
        }
        if (caption != nullptr) {
            open = add_submenu(caption, code >= 125 || submenu_has_separator(code));
            if (open != nullptr) {
                const IMAGE& arrow = get_skin_image("MENU_ARROW_RIGHT_BLACK");
                if (arrow.has_pixels()) open->set_image(arrow);
            }
            // The sub-menu's entry has taken care of the separator, so the first item inside needs
            // none.
            separator = false;
        }
        const std::string text = player_action_item_text(code, base, selection);
        // Without an open sub-menu, or when its pop-up is missing, the item goes into the main
        // menu and isn't lost.
        if (open != nullptr && open->get_popup() != nullptr) {
            // Passes the address of a member, so this menu must still exist when the callback
            // starts and makes its copy.
            open->add_item(text.c_str(), code, menu_item_callback, reinterpret_cast<intptr_t>(&base), separator);
            open->place_popup();
        } else {
            add_item(menu_item_callback, reinterpret_cast<intptr_t>(&base), code, separator, text.c_str());
        }
        separator = false;
        offered.push_back(code);
        // Comes after the item is added, because the closing code itself still belongs to the
        // sub-menu.
        if (closes_submenu_after(code)) close();
    }
    if (selection) {
        set_title((std::to_string(at.selected_count) + " Players").c_str());
    } else if (base.player != nullptr) {
        set_title(base.player->get_full_name(false).c_str());
    }
    // Comes last, when the items and the title are both in place.
    fit_to_items();
}

// Opens the menu at the mouse for a player the database knows; for others nothing happens. The
// current page's id also becomes the menu's context, which the team page items compare with the
// page on show.
void open_player_action_menu(int32_t player_id) {
    PLAYER* player = gs_game_database != nullptr ? gs_game_database->get_player(player_id) : nullptr;
    if (player == nullptr) return;
    const PLAYER_ACTION_SITUATION at = current_player_action_situation(player);
    auto* menu = new PLAYER_ACTION_MENU(input_state.mouse_x, input_state.mouse_y, player_id, at.page_id, at);
    if (WM_PAGE_BASE* page = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))) {
        page->add_top_level_object(menu);
    } else {
        // Without a page nothing takes the menu over, so it is deleted here.
        delete menu;
        return;
    }
    menu->show();
}
