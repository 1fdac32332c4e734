// The player actions of the player action menu, for one player or a selection.
#include "dialogs/player_actions.h"

#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "development/coach_generator.h"
#include "dialogs/coach_action_menu.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/roster_transactions.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/person_action_openers.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/player/retirement_year.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/human_manager_note.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/contracts/trade.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "news/articles.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"

namespace {

constexpr int32_t PLAYER_PAGE = 4;
constexpr int32_t MANAGER_NEWS_PAGE = 6;
constexpr int32_t TRANSACTIONS_PAGE = 18;
constexpr int32_t CONTRACT_PAGE = 34;
// Second value of the link built in open_team_strategy, between the team id and the player id.
constexpr int32_t TEAM_STRATEGY_TAB = 23;

// Null when the main area shows no page or one that is not a PAGE_BASE. refresh and
// show_player_action_message do nothing in that case.
PAGE_BASE* current_page_base() {
    return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
}

void refresh() {
    if (PAGE_BASE* page = current_page_base()) page->request_refresh();
}

// "Trade away Player": the first club of the player's league (its parent club for an affiliate) that is
// not deleted, not an All-Star team and not his own.
int32_t trade_away_partner(const PLAYER_ACTION_BASE& base) {
    const TEAM* own = base.team;
    if (own == nullptr || gs_game_database == nullptr) return 0;
    // An affiliate is replaced by its parent so that the search below runs in the parent's league.
    // If the parent does not resolve, the affiliate itself stays as the reference.
    if (own->parent_team_id != 0)
        if (const TEAM* parent = lookups().team(own->parent_team_id)) own = parent;
    const PTRARRAY& teams = gs_game_database->teams;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const auto* team = teams.get_as<TEAM>(i);
        // Both tests on the own club are needed: for an affiliate, own is the parent while
        // base.team_id may still name the affiliate.
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team == own ||
            team->team_id == base.team_id || team->league_id != own->league_id)
            continue;
        return team->team_id;
    }
    // No partner: prepare_trade_for turns the 0 into trade id 0, and code 126 then opens no page.
    return 0;
}

// The id of the open trade between the manager's club and the partner, emptied, with the player added;
// 0 when there is none.
int32_t prepare_trade_for(const PLAYER_ACTION_BASE& base, int32_t partner_team_id) {
    HUMAN_MANAGER* manager = current_manager();
    // Team id 0 stands for no club, on either side. Without both clubs no trade is looked up.
    if (gs_game_database == nullptr || manager == nullptr || manager->team_id == 0 || partner_team_id == 0) return 0;
    TRADE* trade = gs_game_database->get_open_trade(manager->team_id, partner_team_id);
    if (trade == nullptr) return 0;
    // Cleared before the player is added, so the offer starts from him alone and keeps nothing of
    // an earlier draft between the two clubs.
    trade->clear();
    trade->add_player(base.player_id);
    return trade->trade_id;
}

// Gives 0 when there is no world. Retirement and induction use the result as their year.
int32_t current_year() {
    const WORLD* world = lookups().world();
    return world != nullptr ? world->current_date.year : 0;
}

// The slots of a pitching staff role and the role's first code.
struct STAFF_ROLE_CODES {
    // A role owns the codes from first_code up to, but not including, first_code + count. The slot
    // index is the code minus first_code.
    int32_t first_code;
    int32_t count;
    int32_t role;
};
// The ranges join without a gap from 14 to 33, the span that perform_player_action sends to
// place_in_staff. Code 25, for example, lies in the row {24, 4} and means index 1 of the middle
// relievers. A changed count shifts the first code of every later row.
constexpr STAFF_ROLE_CODES STAFF_ROLES[] = {
    {14, 6, STAFF_ROLE_ROTATION}, {20, 2, STAFF_ROLE_SPOT_STARTER}, {22, 2, STAFF_ROLE_MOP_UP},
    {24, 4, STAFF_ROLE_MIDDLE},   {28, 4, STAFF_ROLE_SETUP},        {32, 2, STAFF_ROLE_CLOSER},
};

// Returns the address of the slot inside the team, so the caller sees the live value. The index is
// not checked here and must be below the role's count in STAFF_ROLES. Spot starters are records,
// hence the step to their player_id.
int32_t* role_slots(TEAM& team, int32_t role, int32_t index) {
    switch (role) {
    case STAFF_ROLE_ROTATION: return &team.rotation[index];
    case STAFF_ROLE_SPOT_STARTER: return &team.spot_starters[index].player_id;
    case STAFF_ROLE_MOP_UP: return &team.mop_up_relievers[index];
    case STAFF_ROLE_MIDDLE: return &team.middle_relievers[index];
    case STAFF_ROLE_SETUP: return &team.setup_relievers[index];
    case STAFF_ROLE_CLOSER: return &team.closers[index];
    default: return nullptr;
    }
}

// The player into a slot of a staff role: a holder of the slot takes the place the player leaves in it.
void place_in_staff(TEAM& team, int32_t code, int32_t player_id) {
    for (const STAFF_ROLE_CODES& r : STAFF_ROLES) {
        if (code < r.first_code || code >= r.first_code + r.count) continue;
        const int32_t target = code - r.first_code;
        // Stays -1 when the player has no slot in this role; slots he may hold in other roles are
        // not looked at here.
        int32_t held = -1;
        for (int32_t i = 0; i < r.count; ++i) {
            int32_t* slot = role_slots(team, r.role, i);
            if (slot != nullptr && *slot == player_id) held = i;
        }
        int32_t* target_slot = role_slots(team, r.role, target);
        if (target_slot == nullptr) return;
        // A swap needs three things: the player already holds a slot of this role, it is not the
        // target, and the target is occupied. With code 16 the target is rotation index 2; a
        // player at index 0 then trades places with the pitcher at index 2.
        if (held >= 0 && held != target && *target_slot != 0) {
            team.swap_staff_slots(target, r.role, r.role, held, player_id);
        } else {
            // Reached when the target is empty, when the player comes from outside the role, or
            // when he is in the target slot already.
            team.set_staff_slot(player_id, target, r.role);
        }
        return;
    }
}

bool open_team_strategy(const PLAYER_ACTION_BASE& base) {
    PAGE_LINK link(PLAYER_ACTION_TEAM_PAGE, "");
    link.write_int(base.team_id);
    link.write_int(TEAM_STRATEGY_TAB);
    link.write_int(base.player_id);
    return link.create_page();
}

// Does nothing without a manager or a player. The note has to end up last in the manager's list,
// because code 5 opens the news page at index count - 1 right after this call.
void add_note(const PLAYER_ACTION_BASE& base) {
    HUMAN_MANAGER* manager = current_manager();
    const WORLD* world = lookups().world();
    if (manager == nullptr || base.player == nullptr) return;
    auto* note = new MANAGER_NOTE;
    if (world != nullptr) note->date = world->current_date;
    note->player_id = base.player_id;
    note->title = (std::string("Note about ") + base.player->get_full_name(true).c_str()).c_str();
    manager->notes.add(note);
}

// The steps run from the club outwards: the team releases him while player.team_id still names it,
// then the player's own state changes, then the history line is written, and last he leaves the
// list of active players.
void retire(PLAYER& player) {
    if (player.team_id != 0) {
        if (TEAM* team = lookups().team(player.team_id)) team->let_player_become_free_agent(player);
    }
    // Called in every case, so a player without a club, or whose team id does not resolve, goes
    // through the same state change.
    player.make_free_agent();
    player.retired = 1;
    player.settle_retirement();
    set_player_retirement_year(player, current_year());
    text_logs().add_line("Retired from professional baseball.", TXT_PLAYER_HISTORY, player.id);
    if (gs_game_database != nullptr) {
        DATABASE_COLLECTION& active = gs_game_database->active_players;
        // Walking down from the end keeps the indexes still to be visited valid after a removal,
        // and it takes out every entry of the player should he be listed more than once.
        for (int32_t i = active.get_count() - 1; i >= 0; --i)
            if (active.get(i) == &player) active.remove_at(i);
    }
}

void unretire(PLAYER& player) {
    text_logs().add_line("Retired from retirement.", TXT_PLAYER_HISTORY, player.id);
    if (gs_game_database != nullptr) {
        DATABASE_COLLECTION& active = gs_game_database->active_players;
        bool listed = false;
        for (int32_t i = 0; i < active.get_count(); ++i) listed = listed || active.get(i) == &player;
        // Added only when he is not in the list yet; a second entry would make loops over the
        // active players meet him twice.
        if (!listed) active.add(&player);
        gs_game_database->load_retired_player(&player);
    }
    // These fields are set after load_retired_player so that they hold whatever the load writes
    // into the record.
    player.retired = 0;
    player.free_agent = 1;
    player.retired_file_position = 0;
    player.update_age();
}

// A player inducted into or taken out of the Hall of Fame is saved at once: the world's save keeps every
// file of the saved world in step with the others.
void save_hall_of_fame_change(bool quiet) {
    DATABASE* db = gs_game_database;
    // Without a loaded database there is nothing to save, and the change stays in memory without a
    // message.
    if (db == nullptr || db->loaded == 0) return;
    UI_SERVICES& ui = ui_services();
    // The dialog counts two steps, one taken before the save and one after it. It is closed before
    // a failure is reported, so the message box does not open beneath it.
    ui.show_progress_dialog("Please wait...", "Saving Players", 2, false);
    ui.step_progress_dialog();
    const bool saved = db->save_database(false);
    ui.step_progress_dialog();
    ui.close_progress_dialog();
    // quiet carries the check flag of perform_player_action: while a selection is processed, no
    // box opens for each player.
    if (!saved && !quiet)
        show_player_action_message(0, "Error!", "Could not save the world! The change is kept in memory only.");
}

// "Turn into Coach": a bench coach made of the retired player (his name and person), among the available
// personnel.
void turn_into_coach(PLAYER& player, bool quiet) {
    DATABASE* db = gs_game_database;
    // A player whose turned_coach is already set gets no further coach.
    if (db == nullptr || player.turned_coach != 0) return;
    // The unique_ptr owns the coach until release() passes him to the database. When none could be
    // created, the function ends without a history line or a message.
    std::unique_ptr<COACH> coach =
        create_random_coach(*db, COACH_JOB_BENCH_COACH, lookups().league(gs_current_league_id), false, false, &player);
    if (!coach) return;
    db->add_coach(coach.release());
    text_logs().add_line("Started a coaching career.", TXT_PLAYER_HISTORY, player.id);
    if (!quiet)
        show_player_action_message(0, "Information",
                                   "The player is now available as a bench coach in the available personnel screen.");
}

}  // namespace

// The box belongs to the current page of the main area; with no PAGE_BASE there, the message is
// dropped.
void show_player_action_message(int32_t help_topic, const char* title, const char* text) {
    if (PAGE_BASE* page = current_page_base()) page->open_message_box(help_topic, title, text);
}

// Returns 10 from the cases that lead to another page and 0 from those that act where the user is,
// or that find no open trade. Codes that need a page of their own are handled here; the rest go
// through run_player_action.
int32_t handle_player_action(const PLAYER_ACTION_BASE& base, int32_t code) {
    switch (code) {
    case 1: open_page(PLAYER_PAGE, base.player_id, 1); return 10;
    case 4: {
        int32_t first = base.player_id;
        int32_t second = 0;
        DATABASE* db = gs_game_database;
        // With exactly two selected players the pair comes from the selection and replaces the
        // base player. With any other count only the base player is passed, and the second id is
        // 0.
        if (db != nullptr && db->selected_players.get_count() == 2) {
            const auto* a = static_cast<const PLAYER*>(db->selected_players.get(0));
            const auto* b = static_cast<const PLAYER*>(db->selected_players.get(1));
            first = a != nullptr ? a->id : 0;
            second = b != nullptr ? b->id : 0;
        }
        open_player_comparison_page(first, second);
        return 10;
    }
    case 5: {
        add_note(base);
        const HUMAN_MANAGER* manager = current_manager();
        // add_note has just run, so the last index is the new note.
        open_page(MANAGER_NEWS_PAGE, 2, manager != nullptr ? manager->notes.get_count() - 1 : 0);
        return 10;
    }
    case 6:
    // Offer and extension share the contract page; the last argument, 1 for code 8 and 0 for code
    // 6, tells them apart.
    case 8: open_page(CONTRACT_PAGE, base.player_id, code == 8 ? 1 : 0); return 10;
    case 9:
        // The draft page makes the pick with its own checks (rights, pool, budget) and clears its selection.
        draft_player_from_menu(current_page_base(), base.player_id);
        return 0;
    case 11:
        if (!open_team_strategy(base)) error_msgbox("PLAYER_ACTION_BASE::handle_callback - unable to create team page");
        return 10;
    case 125:
    case 126: {
        // The open offer to the partner, emptied and holding the player, on the trade screen.
        const int32_t trade_id = prepare_trade_for(base, code == 125 ? base.organisation_id : trade_away_partner(base));
        if (trade_id == 0) return 0;
        if (!open_page(TRANSACTIONS_PAGE, 8, trade_id))
            fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
        return 10;
    }
    case 127:
        // Shopping the player already shopped costs neither his morale nor the day's allowance.
        if (HUMAN_MANAGER* manager = current_manager();
            manager != nullptr && base.player != nullptr && base.player_id != local_user().shop_player_id) {
            base.player->apply_morale_event(28);
            // The allowance stops at 0 and does not become negative.
            if (manager->shop_players_left > 0) --manager->shop_players_left;
        }
        open_page(TRANSACTIONS_PAGE, 9, base.player_id);
        return 10;
    default: {
        // run_player_action takes its base by reference and points it at one selected player after
        // another; the copy keeps the caller's base as it was.
        PLAYER_ACTION_BASE copy = base;
        run_player_action(copy, code, 0);
        return 0;
    }
    }
}

// Acts on the whole selection when the base player is one of two or more selected players, and on
// him alone otherwise. For a selection the result is true even if some players were refused, since
// the refusals are gathered into one message. For a single player it is the result of
// perform_player_action.
bool run_player_action(PLAYER_ACTION_BASE& base, int32_t code, int32_t target) {
    DATABASE* db = gs_game_database;
    if (db != nullptr && base.player != nullptr && db->is_player_selected(base.player) &&
        db->selected_players.get_count() >= 2) {
        // A copy: an action may change the selection.
        std::vector<int32_t> ids;
        // Ids are kept rather than pointers, and each is looked up again in point_to when its turn
        // comes. An action such as 174 deletes the player, so a stored pointer could not be relied
        // on.
        for (int32_t i = 0; i < db->selected_players.get_count(); ++i) {
            if (const auto* p = static_cast<const PLAYER*>(db->selected_players.get(i))) ids.push_back(p->id);
        }
        // Each player the action failed for, with the reason when there is one.
        std::string refused;
        for (const int32_t id : ids) {
            // Team id 0 makes the base take the player's own team, as selected players may belong
            // to different clubs.
            base.point_to(id, 0);
            // Asked before the action runs, because the action may change the very state that
            // decides availability. It is used below to choose the reason shown.
            const bool offered = base.player != nullptr &&
                                 player_action_is_available(code, base, current_player_action_situation(base.player));
            (void)take_roster_refusal();
            // check is true here: perform_player_action then tests the availability itself and
            // keeps its own message boxes closed.
            if (perform_player_action(code, base, true, 0)) continue;
            if (!refused.empty()) refused += ", ";
            if (base.player == nullptr) continue;
            refused += base.player->get_full_name(false).c_str();
            const std::string reason = offered ? take_roster_refusal() : "the action is not offered for him";
            if (!reason.empty()) refused += " (" + reason + ")";
        }
        // wm_system_exists() has to be tested first, since wm_system() may only be asked for its
        // area when there is one. With a window system, the message appears only while the main
        // area is current.
        if (!refused.empty() && (!wm_system_exists() || wm_system().current_area_index == WM_AREA_MAIN)) {
            const std::string text = "There was a problem handling the action for the following player(s): " + refused;
            show_player_action_message(0, "Information", text.c_str());
        }
        return true;
    }
    return perform_player_action(code, base, false, target);
}

// check marks a player handled as part of a selection: his availability is tested here, and the
// result boxes are left out. False means there is no player, the action is not available to him,
// or a roster transaction (131 to 167) was not carried out. The other codes return true once their
// branch has run, also when a claim or a signing was turned down, which the user learns from the
// box.
bool perform_player_action(int32_t code, PLAYER_ACTION_BASE& base, bool check, int32_t target) {
    PLAYER* player = base.player;
    if (player == nullptr) return false;
    player->team_changed = 1;
    HUMAN_MANAGER* manager = current_manager();
    if (check && !player_action_is_available(code, base, current_player_action_situation(player))) return false;
    TEAM* team = base.team;
    if (code == 2 || code == 3) {
        if (manager != nullptr) {
            if (code == 2) manager->add_to_shortlist(player->id);
            else manager->remove_from_shortlist(player->id);
        }
    } else if (code == 12 || code == 13) {
        if (code == 12) {
            induct_into_hall_of_fame(*player, current_year());
            // The career news reads his career totals in the program's current league.
            LEAGUE* league = lookups().league(gs_current_league_id);
            const int32_t league_id = league != nullptr ? league->league_id : 0;
            player->sum_career_batting_stats(league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
            player->sum_career_pitching_stats(league_id, STATS_SPLIT_OVERALL, 0, 0);
            send_player_career_news(*player, league);
        } else {
            player->hall_of_fame = 0;
            player->inducted = 0;
        }
        // Runs for induction and removal alike, after the player's fields have been changed, so
        // the save includes them.
        save_hall_of_fame_change(check);
    } else if (code >= 14 && code <= 33) {
        if (team != nullptr) place_in_staff(*team, code, player->id);
    } else if (code == 34) {
        if (team != nullptr) team->remove_from_pitching_staff(player->id);
    } else if (code >= 35 && code <= 74) {
        // Ten codes per lineup, four lineups: nine spots and a removal. Code 57 gives 22, so
        // lineup 2 and spot 2, stored as batting spot 3. Code 44 gives 9 in lineup 0 and removes
        // the player from it.
        const int32_t lineup = (code - 35) / 10;
        const int32_t spot = (code - 35) % 10;
        if (team != nullptr) {
            if (spot == 9) team->remove_from_lineup(lineup, player->id);
            else team->set_lineup_spot(lineup, player->id, spot + 1);
        }
    } else if (code >= 75 && code <= 111) {
        // The chart is not part of the code but follows from the open tab of the team page: tabs
        // 18 to 21 are charts 0 to 3. On any other tab nothing is changed.
        const int32_t chart = current_player_action_situation(player).team_page_tab - 18;
        if (team != nullptr && chart >= 0 && chart <= 3) {
            if (code == 111) {
                // Code 111 clears the player from this one chart, at each of the nine positions
                // that codes 75 to 110 can set.
                for (int32_t position = 2; position <= 10; ++position)
                    team->remove_from_depth_chart_position(position, player->id, chart, true);
            } else {
                // Four ranks per position, positions counted from 2. Code 86 gives 11, so position
                // 11 / 4 + 2 = 4 and rank 11 % 4 = 3. The highest, 110, gives position 10 and rank
                // 3.
                team->set_depth_chart_entry(chart, (code - 75) / 4 + 2, player->id, (code - 75) % 4);
            }
        }
    } else if (code == 118) {
        // The scout belongs to the manager's club, not to the player's. Without a club or a head
        // scout the action changes nothing.
        const TEAM* own = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
        COACH* scout = own != nullptr ? lookups().coach(own->staff[TEAM_STAFF_HEAD_SCOUT]) : nullptr;
        if (scout != nullptr) {
            // The new assignment overwrites the task the scout had.
            scout->current_task.type = SCOUTING_TASK_PLAYER;
            scout->current_task.data = player->id;
            scout->current_task.days_left = COACH::compute_scouting_days(scout->id, SCOUTING_TASK_PLAYER, player->id);
            scout->current_task.busy = 1;
        }
    } else if (code == 124) {
        TEAM* own = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
        // A manager without a club cannot claim; the test on own also guards the call.
        const bool claimed = own != nullptr && own->claim_player_off_waivers(*player);
        if (!check) {
            if (claimed) {
                show_player_action_message(
                    30000072, "Information",
                    "Your claim has been accepted! However, the player will remain on waivers until the end of his "
                    "waiver period, during which time the waiving team might pull him back, or another team might "
                    "claim him. If your claim is approved by the Commissioner's Office after that time, you will "
                    "receive a notification to that effect.");
            } else {
                show_player_action_message(
                    30000044, "Attention!",
                    "Your claim was rejected! This is because you either cannot afford the player contract, a team "
                    "with a higher priority claimed the player, or the original team pulled the player back from "
                    "waivers.");
            }
        }
    } else if (code >= 128 && code <= 130) {
        // Maps 128, 129 and 130 to the statuses 0, 1 and 2. Only status 2, the trading block, is
        // also reported in the team's news.
        player->trade_status = static_cast<uint8_t>(code - 128);
        if (code == 130 && team != nullptr) {
            const std::string text =
                std::string("Put ") + player->get_html_link_text().c_str() + " on the trading block.";
            team->add_news(text.c_str(), true);
        }
    } else if (code >= 131 && code <= 167) {
        // Roster transactions leave with their own result instead of the common true below, so
        // that run_player_action can list a refused player and run_roster_drop can stop. The
        // roster status is updated only after a completed transaction, the page refreshed in both
        // cases.
        const bool done = player_action_confirm(base, code, target, check);
        if (done && base.team != nullptr) base.team->update_roster_status();
        refresh();
        return done;
    } else if (code == 7) {
        TEAM* own = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
        const bool signed_up = own != nullptr && own->add_player(player, nullptr, 0, false, false, false);
        if (!check) {
            if (signed_up) show_player_action_message(0, "Information", "You have signed the player!");
            else show_player_action_message(30000045, "Attention!", "Your roster is full!");
        }
    } else if (code == 10) {
        // The trade is taken from the page open at this moment. It is null unless the transactions
        // page is building one, and that ends in the same message as a refused player.
        TRADE* trade = current_player_action_situation(player).trade;
        if ((trade == nullptr || !trade->add_player(player->id)) && !check) {
            show_player_action_message(30000043, "Error!",
                                       "The player could not be added to the trade! Maybe he is already included in "
                                       "this trade or one that has been submitted, or he will be a free agent soon. "
                                       "Also, the maximum number of players in a trade is 10 per team.");
        }
    } else if (code == 168 || code == 169) {
        TEAM* own = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
        if (own != nullptr) {
            if (code == 168) own->remove_player_from_draft_lists(player->id);
            // List 0: he joins every list he is not in yet at its first free rank.
            else own->set_draft_list_entry(player->id, 0, 1, current_player_action_situation(player).draft_lists);
        }
    } else if (code == 170) {
        // The order of the conditions matters: the clone is made first and check is tested last,
        // so a selection is cloned too, only without the message.
        if (gs_game_database != nullptr && gs_game_database->clone_player(player) != nullptr && !check) {
            show_player_action_message(30000041, "Information",
                                       "The player has been cloned. You can find the clone in the free agent list.");
        }
    } else if (code == 171) {
        retire(*player);
        if (!check) {
            show_player_action_message(30000042, "Information",
                                       "The player is now retired. You can find him in the list of retired players, "
                                       "under the league history section.");
        }
    } else if (code == 172) {
        if (!check) {
            show_player_action_message(30000041, "Information",
                                       "The player is now unretired. You can find him in the free agents list.");
        }
        unretire(*player);
    } else if (code == 173) {
        turn_into_coach(*player, check);
    } else if (code == 174) {
        // The club lets him go before his record is deleted, so the release still works on a
        // complete player.
        if (player->team_id != 0) {
            if (TEAM* own = lookups().team(player->team_id)) own->let_player_become_free_agent(*player);
        }
        // Nothing after this reads the player again, and run_player_action continues with the next
        // id.
        if (gs_game_database != nullptr) gs_game_database->delete_player(player);
    }
    refresh();
    return true;
}

// Translates a drag between two roster lists into an action code. Code 0 (the empty result) means
// nothing happens, -1 means only the given message and help topic are shown, and a positive code
// is run like one from the menu.
ROSTER_DROP roster_drop_action(int32_t source, int32_t target) {
    if (source == target) return {};
    // Dragging a player out of list 7 or 8 resets his trade status to 0 whatever the target; the
    // drops into these lists give 130 and 129 further down.
    if (source == 7 || source == 8) return {128, nullptr, 0};
    if (source == 2) {
        switch (target) {
        case 1: return {142, nullptr, 0};
        case 5: return {132, nullptr, 0};
        case 6: return {131, nullptr, 0};
        case -1: return {140, nullptr, 0};
        default:
            return {-1, "Move Players to the lower section of this page in order to remove him from the secondary roster.",
                    30000071};
        }
    }
    if (source == 5) {
        if (target == -1) return {133, nullptr, 0};
        return {-1, "Move Players to the lower section of this page in order to remove him from waivers.", 30000071};
    }
    // Sources 2, 5, 7 and 8 have returned by now. What remains outside this set, such as 0 or a
    // negative number, is no list to move from.
    const bool any = source == 1 || source == 3 || source == 4 || source == 6 || source >= 9;
    if (!any) return target == -1 ? ROSTER_DROP{-1, "Unable to perform invalid transaction.", 0} : ROSTER_DROP{};
    if (target == 5) return {132, nullptr, 0};
    if (target == 1) return {142, nullptr, 0};
    // One code per target list: 9 becomes 147 and 28 becomes 166.
    if (target >= 9 && target <= 28) return {target + 138, nullptr, 0};
    if (target == 7) return {130, nullptr, 0};
    if (target == 8) return {129, nullptr, 0};
    if (target == -1) return {167, nullptr, 0};
    // The disabled list's players stay where they are for the 40-man, reserve and designated lists.
    if (source == 3) return {};
    switch (target) {
    case 2: return {139, nullptr, 0};
    case 3: return {143, nullptr, 0};
    case 4: return {141, nullptr, 0};
    case 6: return {131, nullptr, 0};
    default: return {};
    }
}

// Returns true only when the action went through; a drop that leads to a message, to nothing, or
// to a refused action gives false. The drop target is passed on because one code can serve several
// targets, as 128 does.
bool run_roster_drop(int32_t player_id, int32_t team_id, int32_t source, int32_t target) {
    const ROSTER_DROP drop = roster_drop_action(source, target);
    if (drop.code < 0) {
        show_player_action_message(drop.help_topic, "Information", drop.message);
        return false;
    }
    if (drop.code == 0) return false;
    PLAYER_ACTION_BASE base(player_id, team_id, PLAYER_ACTION_TEAM_PAGE);
    if (base.player == nullptr || base.team == nullptr) return false;
    if (!run_player_action(base, drop.code, target)) return false;
    // Codes 131 to 167 have already updated the status in perform_player_action; this call covers
    // the trade status codes 128 to 130 as well.
    base.team->update_roster_status();
    refresh();
    return true;
}

namespace {

// Sends the answer to the dialog code that asked, judged by the pending kind: 131 to 167 are the
// roster transaction codes, 207 a coach question. An answer for any other kind is ignored.
void answer_pending_question(PAGE_BASE& page, int32_t event) {
    const int32_t kind = page_requests().action_kind;
    if (kind >= 131 && kind <= 167) answer_pending_player_question(page, event);
    else if (kind == 207) answer_pending_coach_question(page, event);
}

}  // namespace

// Hands the framework the menu opener and the answer handler as function pointers. Coach actions
// are installed along with them, as the handler also forwards coach answers.
void install_player_actions() {
    set_player_action_menu_opener(open_player_action_menu);
    set_pending_answer_handler(answer_pending_question);
    install_coach_actions();
}
