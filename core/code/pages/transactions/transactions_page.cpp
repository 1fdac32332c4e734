// The league transactions page: its tab lists, link, frame and title, the list tabs and the page's events.
#include "pages/transactions/transactions_page.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "browser/browser_panel.h"
#include "browser/report_page_writer.h"
#include "database/database.h"
#include "development/coach_generator.h"
#include "dialogs/create_player_dialog.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/typed_amounts.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "reports/report_makers.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/player_list_panel.h"
#include "pages/new_game/import_historical_dialog.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {


// The page maker that install_transactions_page registers. It reports success once the constructor
// has returned, even when the link could not be read in full, because the link constructor signals
// a bad link with a message box and not with a result.
bool make_transactions_page(const PAGE_LINK& link) {
    new LEAGUE_TRANSACTIONS_PAGE(link);
    return true;
}

}  // namespace

// --- Tab lists ---------------------------------------------------------------------------------------

std::vector<PANEL_FRAME_TAB> transactions_tab_list(bool draft_pool, bool waiver_wire) {
    // Order matters here: a main tab (false) is followed by its own sub tabs (true), and
    // create_page relies on that when it joins the captions. A main tab with sub tabs shares its
    // id with the first of them, so "Player Trade" and "Initiate Trade" both carry TX_TAB_TRADE
    // and choosing the main tab lands on that sub tab's content.
    std::vector<PANEL_FRAME_TAB> tabs;
    if (draft_pool) {
        tabs.push_back(make_panel_frame_tab("Draft Pool", false, TX_TAB_DRAFT_POOL));
        tabs.push_back(make_panel_frame_tab("Draft Pool", true, TX_TAB_DRAFT_POOL));
        tabs.push_back(make_panel_frame_tab("Draft List", true, TX_TAB_DRAFT_LIST));
        // With the waiver wire the draft order keeps its own main tab below.
        if (!waiver_wire) tabs.push_back(make_panel_frame_tab("Draft Order", true, TX_TAB_DRAFT_ORDER));
    }
    tabs.push_back(make_panel_frame_tab("Free Agents", false, TX_TAB_FREE_AGENTS));
    tabs.push_back(make_panel_frame_tab("Free Agents", true, TX_TAB_FREE_AGENTS));
    tabs.push_back(make_panel_frame_tab("Pending Offers", true, TX_TAB_PLAYER_OFFERS));
    tabs.push_back(make_panel_frame_tab("Upcoming Free Agents", true, TX_TAB_UPCOMING_FREE_AGENTS));
    if (waiver_wire) tabs.push_back(make_panel_frame_tab("Waiver Wire", false, TX_TAB_WAIVERS));
    tabs.push_back(make_panel_frame_tab("Player Trade", false, TX_TAB_TRADE));
    tabs.push_back(make_panel_frame_tab("Initiate Trade", true, TX_TAB_TRADE));
    tabs.push_back(make_panel_frame_tab("Shop a Player", true, TX_TAB_SHOP));
    tabs.push_back(make_panel_frame_tab("Strength Overview", true, TX_TAB_STRENGTH));
    tabs.push_back(make_panel_frame_tab("Trading Block", true, TX_TAB_TRADING_BLOCK));
    tabs.push_back(make_panel_frame_tab("Pending Trades", true, TX_TAB_PENDING_TRADES));
    // Exactly the opposite of the condition for the "Draft Order" sub tab above, so the draft
    // order is listed once in every case: with a draft pool and no waiver wire as a sub tab, in
    // the other three combinations as this main tab.
    if (!draft_pool || waiver_wire)
        tabs.push_back(make_panel_frame_tab("First-Year Player Draft Order", false, TX_TAB_DRAFT_ORDER));
    tabs.push_back(make_panel_frame_tab("Show all Players", false, TX_TAB_ALL_PLAYERS));
    tabs.push_back(make_panel_frame_tab("Available Personnel", false, TX_TAB_PERSONNEL));
    tabs.push_back(make_panel_frame_tab("Available Personnel", true, TX_TAB_PERSONNEL));
    // Shares its caption with the free agents' "Pending Offers"; only the id tells the two apart,
    // so tabs must be looked up by id and not by caption.
    tabs.push_back(make_panel_frame_tab("Pending Offers", true, TX_TAB_PERSONNEL_OFFERS));
    tabs.push_back(make_panel_frame_tab("Transaction News", false, TX_TAB_NEWS));
    tabs.push_back(make_panel_frame_tab("News", true, TX_TAB_NEWS));
    tabs.push_back(make_panel_frame_tab("Major Transactions Log", true, TX_TAB_MAJOR_LOG));
    tabs.push_back(make_panel_frame_tab("Complete Transaction Log", true, TX_TAB_COMPLETE_LOG));
    return tabs;
}

int32_t corrected_transactions_tab(const LEAGUE& league, int32_t tab) {
    // A remembered or linked tab can name something this league does not have. With
    // show_draft_pool at 0 a request for the draft pool becomes the free agents, and so does the
    // waiver wire when the waiver period is 0 days or less.
    if (tab == TX_TAB_DRAFT_POOL && league.show_draft_pool == 0) return TX_TAB_FREE_AGENTS;
    if (tab == TX_TAB_WAIVERS && league.rules_waiver_period_length <= 0) return TX_TAB_FREE_AGENTS;
    // An id outside the range from the free agents to the complete log falls back as well, so a
    // new tab id has to lie between these two to be reachable.
    if (tab < TX_TAB_FREE_AGENTS || tab > TX_TAB_COMPLETE_LOG) return TX_TAB_FREE_AGENTS;
    return tab;
}

// --- Construction and the link ---------------------------------------------------------------------

LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(int32_t tab, int32_t trade, int32_t shop_player)
    : PAGE_BASE(TRANSACTIONS_PAGE_ID), tab_item_id(tab), shop_player_id(shop_player), trade_id(trade) {
    // Both constructors pass through here, so opening the page by a link also resets the shared
    // position filter and points the trade screen's partner league at the manager's own league.
    // Without a manager or a team that league id is 0.
    LOCAL_USER& user = local_user();
    const HUMAN_MANAGER* manager = current_manager();
    const TEAM* team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    user.trade_league_id = team != nullptr ? team->league_id : 0;
    player_list_state().position_filter = 0;
    if (gs_game_database != nullptr)
        if (const LEAGUE* league = gs_game_database->get_league(user.active_league_id))
            player_list_state().scope_level = league->league_level;
}

LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(const PAGE_LINK& link)
    : LEAGUE_TRANSACTIONS_PAGE(TX_TAB_FREE_AGENTS, 0, 0) {
    // A command's two values: the tab and its subject; the current league stays.
    if (link.bytes.size() == 8) {
        // Eight bytes are two 32-bit values and mark the short command form; longer links are the
        // saved form read further down. A tab of 0 or less means the free agents, and the subject
        // counts only for the trade tab (a trade id) and the shop tab (a player id); for other
        // tabs it is dropped.
        size_t cursor = 0;
        int32_t tab = 0;
        int32_t subject = 0;
        link.read_int(cursor, tab);
        link.read_int(cursor, subject);
        tab_item_id = tab > 0 ? tab : TX_TAB_FREE_AGENTS;
        if (tab_item_id == TX_TAB_TRADE) trade_id = subject;
        if (tab_item_id == TX_TAB_SHOP) shop_player_id = subject;
        return;
    }
    // The saved form. The values must be read in exactly the order and sizes in which
    // write_to_page_link writes them, so a field added to one has to be added at the same place in
    // the other.
    PAGE_LINK::READER reader(link);
    // Stays -1 when the first read fails, so a broken link does not pass for a link to a real
    // league.
    league_id = -1;
    int32_t id = 0;
    if (!reader.read_int(id)) {
        error_msgbox(
            "LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    if (!reader.read_int(tab_item_id)) {
        error_msgbox(
            "LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read tab item id from page link");
        return;
    }
    // Only the league id and the tab are required. The results of the reads from here on are not
    // tested, so a link that ends early brings no message.
    reader.read_int(trade_partner_team_id);
    for (int32_t& value : reserved) reader.read_int(value);
    reader.read_int(shop_player_id);
    // The two flags travel as single bytes, here and in write_to_page_link, while the other fields
    // are whole integers.
    reader.read(&trade_finder_open, 1);
    reader.read_int(trade_id);
    reader.read_int(shop_grid_scroll);
    reader.read_int(draft_list_round);
    reader.read(&include_retired, 1);
    reader.read_int(draft_list_scroll);
    // Reached only after the league id and the tab were both read; the early returns above leave
    // the user's current league as it was.
    local_user().active_league_id = league_id;
}

// The list only borrows its players. Taking them out does not destroy them, which build_list_tab
// also depends on when it empties the list and adds the same players again in sorted order.
LEAGUE_TRANSACTIONS_PAGE::~LEAGUE_TRANSACTIONS_PAGE() { player_list.remove_all(); }

// Saves what is needed to rebuild the page: ids, flags and scroll positions, no pointers. Failing
// to write either of the first two values ends the program, as a link without them could not be
// read back.
bool LEAGUE_TRANSACTIONS_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(league_id))
        fatal_error_exit(
            "LEAGUE_TRANSACTIONS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(tab_item_id))
        fatal_error_exit(
            "LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to write tab item id to page link");
    link.write_int(trade_partner_team_id);
    for (int32_t value : reserved) link.write_int(value);
    link.write_int(shop_player_id);
    link.write(&trade_finder_open, 1);
    link.write_int(trade_id);
    link.write_int(shop_grid_scroll);
    link.write_int(draft_list_round);
    link.write(&include_retired, 1);
    link.write_int(draft_list_scroll);
    return true;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::monitor() {
    if (serve_page_help(TRANSACTIONS_PAGE_ID)) return 0;
    // The link keeps where the offers and the draft list were scrolled to; the tabs scroll back there.
    if (shop_grid != nullptr) shop_grid_scroll = shop_grid->scroll_position.to_int();
    if (draft_list_grid != nullptr) draft_list_scroll = draft_list_grid->scroll_position.to_int();
    return PAGE_BASE::monitor();
}

// --- Building ----------------------------------------------------------------------------------------

void LEAGUE_TRANSACTIONS_PAGE::show_message(const std::string& text, int32_t height) {
    message = text;
    // Lower limits keep the grid usable in a very small frame: the width is at least 20 and the
    // height at least 40, so a requested height of 60 stays 60 while 10 would become 40.
    const int32_t width = std::max(panel_frame->get_centre_width() - 1, 20);
    WM_GRID* grid =
        add_framed_grid_with_rows(panel_frame, 0, 0, width, std::max(height, 40), 1, nullptr, 1,
                                  get_style_set("GRID_BLUE_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(grid, true);
    grid->add_label_row(0, text.c_str(), get_style_set("GRID_TITLE"));
}

void LEAGUE_TRANSACTIONS_PAGE::create_page() {
    LOCAL_USER& user = local_user();
    // Runs for each build of the page, not just the first, so it starts by forgetting everything
    // that belonged to the previous screen. The tab is stored for the user now and once more
    // below, after it has been corrected for the league.
    user.transactions_tab = tab_item_id;
    // All pointers into the old screen are cleared before the first possible return. monitor, the
    // drop callback and handle_page decide by null tests whether a control or trade is there, so a
    // new member of this kind has to be cleared here too.
    trade = nullptr;
    panel_frame = nullptr;
    draft_list_grid = nullptr;
    draft = nullptr;
    rule5_draft = nullptr;
    shop_grid = nullptr;
    shop_drop_area = nullptr;
    std::fill(std::begin(draft_slot_buttons), std::end(draft_slot_buttons), nullptr);
    std::fill(std::begin(draft_slot_labels), std::end(draft_slot_labels), nullptr);
    player_list_panel = nullptr;
    trade_side_areas[0] = trade_side_areas[1] = nullptr;
    organisation_lists[0] = organisation_lists[1] = nullptr;
    force_button = complete_button = submit_button = make_work_button = nullptr;
    cash_fields[0] = cash_fields[1] = nullptr;
    side_grids[0] = side_grids[1] = nullptr;
    finder_grid = nullptr;
    // The defaults switch off completing, submitting and forcing until a trade has been judged,
    // but leave the cash fields enabled; set_cash therefore tests for a trade as well as for the
    // flag.
    summary = TRADE_SUMMARY{};
    message.clear();
    // A league id that names no league shows the top league, which becomes the current one.
    LEAGUE* league = current_league_or_top();
    // Without any league the page stays empty and panel_frame stays null, which is why handle_page
    // tests the frame before comparing it with the sender.
    if (league == nullptr) return;
    // Written back because the league shown can differ from the one asked for; the link and the
    // later events then work on the league the user really sees.
    league_id = league->league_id;
    // Has to come after the league is known, since the correction depends on its rules, and before
    // the bar, the frame and the content are chosen by the tab.
    tab_item_id = corrected_transactions_tab(*league, tab_item_id);
    user.transactions_tab = tab_item_id;
    // These tabs get no bottom holder. A tab that adds bottom objects must stay out of this list.
    static const int32_t no_bar[] = {TX_TAB_DRAFT_ORDER,    TX_TAB_SHOP, TX_TAB_STRENGTH,
                                     TX_TAB_PENDING_TRADES, TX_TAB_NEWS, TX_TAB_MAJOR_LOG,
                                     TX_TAB_COMPLETE_LOG};
    const bool bottom_bar = std::find(std::begin(no_bar), std::end(no_bar), tab_item_id) == std::end(no_bar);
    // The list is kept in a member because the frame is built from it and the caption loops below
    // read it again. The waiver wire tab needs both a positive waiver period and a league without
    // a parent.
    tabs = transactions_tab_list(league->show_draft_pool != 0,
                                 league->rules_waiver_period_length > 0 && league->parent_league_id == 0);
    panel_frame =
        new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                        nullptr, tabs.data(), static_cast<int32_t>(tabs.size()), tab_item_id,
                        bottom_bar ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr, page_handle_callback, 0);
    if (panel_frame == nullptr) fatal_error_exit("PLAYER_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);

    // The commissioner's tools.
    const HUMAN_MANAGER* manager = current_manager();
    // Each of the three tabs named here is missing from no_bar, so the frame has the bottom holder
    // these buttons go into. Allowing the tools on another tab means checking that list first.
    if (manager != nullptr && manager->is_commissioner() &&
        (tab_item_id == TX_TAB_FREE_AGENTS || tab_item_id == TX_TAB_DRAFT_POOL ||
         tab_item_id == TX_TAB_ALL_PLAYERS)) {
        const auto tool = [&](const char* caption, int32_t code) {
            panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), code,
                                                         page_handle_callback, 0, 0, 159, 19, caption,
                                                         nullptr, 0, WM_BUTTON_CLICK));
        };
        tool("Create Fictional Player", TX_EVENT_CREATE_PLAYER);
        tool("Import Historical Player", TX_EVENT_IMPORT_HISTORICAL);
        if (tab_item_id == TX_TAB_FREE_AGENTS) tool("Delete all Free Agents", TX_EVENT_DELETE_FREE_AGENTS);
    }
    // Each case fills the frame and breaks out to the shared steps below, the arranging of the
    // bottom bar and the title. The two logs return instead, because they set a title of their own
    // and have no bottom bar.
    switch (tab_item_id) {
        case TX_TAB_FREE_AGENTS:
        case TX_TAB_UPCOMING_FREE_AGENTS:
        case TX_TAB_DRAFT_POOL:
        case TX_TAB_WAIVERS:
        case TX_TAB_TRADING_BLOCK:
        case TX_TAB_ALL_PLAYERS:
            build_list_tab(*league);
            break;
        case TX_TAB_TRADE:
            build_trade_tab();
            break;
        case TX_TAB_PENDING_TRADES:
            build_pending_trades_tab();
            break;
        case TX_TAB_PLAYER_OFFERS:
            build_player_offers_tab();
            break;
        case TX_TAB_SHOP:
            build_shop_tab();
            break;
        case TX_TAB_PERSONNEL:
            build_personnel_tab();
            break;
        case TX_TAB_PERSONNEL_OFFERS:
            build_personnel_offers_tab();
            break;
        case TX_TAB_NEWS:
            build_news_tab();
            break;
        case TX_TAB_DRAFT_LIST:
            build_draft_list_refusal();
            break;
        case TX_TAB_DRAFT_ORDER: {
            // The league holds two drafts. The amateur draft is shown when the next draft is the
            // first-year player draft, and the general one for every other type.
            DRAFT& shown = league->next_draft_type != DRAFT_FIRST_YEAR_PLAYER ? league->draft : league->amateur_draft;
            DRAFT_ORDER_VIEW view;
            view.last_round = 25;
            view.supplemental_needs_rounds = true;
            view.supplemental_blanks = false;
            build_draft_order_grid(panel_frame, *league, shown, view);
            break;
        }
        case TX_TAB_STRENGTH: {
            REPORT_ARGS args;
            args.id = league->league_id;
            LEAGUE_FOLDER folder = LEAGUE_FOLDER_HTML_LEAGUES;
            const char* maker = "make_league_positional_strength_positions_report";
            // Called only for the folder it puts into its last argument; the name it returns is
            // not used, as the report maker run on the next line returns the name of the page to
            // show.
            report_file_name(maker, args, &folder);
            show_report_page_in_frame(panel_frame, folder, run_report_maker(maker, args).c_str());
            break;
        }
        case TX_TAB_MAJOR_LOG:
        case TX_TAB_COMPLETE_LOG: {
            const int32_t kind = tab_item_id == TX_TAB_MAJOR_LOG ? TXT_LEAGUE_TRANSACTIONS : TXT_LEAGUE_ALL_TRANSACTIONS;
            const std::string written =
                convert_txt_news_file_to_html(kind, league->league_id, 0, 0, NEWS_PAGE_PAGED).c_str();
            // The panel is needed afterwards for its title, which becomes the second half of the
            // link's title, so a missing panel ends the build here.
            BROWSER_PANEL* panel = show_report_page_in_frame(panel_frame, LEAGUE_FOLDER_HTML_LEAGUES, written);
            if (panel == nullptr) {
                error_msgbox("TEAM_PAGE::create_page - unable to create browser_panel");
                return;
            }
            // The logs are the news network's: its name is the title, the shown log's joins it in the link's.
            const std::string main = "VIZ News";
            const std::string link_title = main + " - " + panel->title();
            if (!set_title(main.c_str(), "", link_title.c_str(), 0, 0, nullptr, nullptr, nullptr))
                error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
            return;
        }
        default: {
            // The tabs whose content this program does not build yet say so in the holder.
            std::string caption;
            // A main tab's caption is taken only while none has been found, but a matching sub tab
            // always replaces it, so the more specific name wins.
            for (const PANEL_FRAME_TAB& tab : tabs)
                if (tab.id == tab_item_id && (caption.empty() || tab.is_sub_tab != 0)) caption = tab.caption;
            show_message(caption + " is not available yet", 60);
            break;
        }
    }
    if (bottom_bar) panel_frame->arrange_bottom_objects();

    // The main tab's caption, and " - " and the sub tab's when a sub tab is chosen.
    std::string caption;
    std::string main_caption;
    // For TX_TAB_TRADE the main tab first gives "Player Trade"; the next entry is a sub tab with
    // the same id, makes it "Player Trade - Initiate Trade" and ends the loop. A main tab without
    // a matching sub tab, such as "Show all Players", keeps its plain caption.
    for (const PANEL_FRAME_TAB& tab : tabs) {
        if (tab.is_sub_tab == 0) main_caption = tab.caption;
        if (tab.id != tab_item_id) continue;
        if (tab.is_sub_tab != 0) {
            caption = main_caption + " - " + tab.caption;
            break;
        }
        if (caption.empty()) caption = tab.caption;
    }
    // Two texts are built: the visible title names the league alone, "X Transactions", and the
    // link's title names the league and the tab, so that entries for different tabs can be told
    // apart.
    const std::string title = std::string(league->name.c_str()) + " Transactions";
    const std::string history = std::string(league->name.c_str()) + " " + caption;
    if (!set_title(title.c_str(), "", history.c_str(), 0, 0, nullptr, &league->logo_image,
                   &league->logo_image))
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
}

void LEAGUE_TRANSACTIONS_PAGE::build_list_tab(LEAGUE& league) {
    // The list is a member that survives a rebuild, so it is emptied first; otherwise a refresh
    // would add the players a second time.
    player_list.remove_all();
    DATABASE& db = *gs_game_database;
    uint8_t list_type = PLAYER_LIST_ALL;
    // Looks one level up only: a player of a league whose parent is this league belongs, a player
    // two levels below does not. A player whose league cannot be found does not belong either.
    const auto belongs = [&](const PLAYER& p) {
        if (p.league_id == league.league_id) return true;
        const LEAGUE* own = lookups().league(p.league_id);
        return own != nullptr && own->parent_league_id == league.league_id;
    };
    switch (tab_item_id) {
        case TX_TAB_FREE_AGENTS: {
            league.get_free_agents(player_list);
            // Overall value from the highest, ties by id.
            std::vector<PLAYER*> sorted;
            for (int32_t i = 0; i < player_list.get_count(); ++i)
                sorted.push_back(player_list.get_as<PLAYER>(i));
            // The id as second key gives players of equal value a fixed order, so the list does
            // not shuffle from one refresh to the next.
            std::stable_sort(sorted.begin(), sorted.end(), [](const PLAYER* a, const PLAYER* b) {
                if (a->values.overall_value != b->values.overall_value)
                    return a->values.overall_value > b->values.overall_value;
                return a->id < b->id;
            });
            // The pointers are safe in the sorted copy at this point. Emptying the list first
            // keeps each player in it once.
            player_list.remove_all();
            // The list's "Demand" shows what each would ask of the user's club on average a year.
            const HUMAN_MANAGER* manager = db.current_human_manager;
            const int32_t user_team_id = manager != nullptr ? manager->team_id : 0;
            for (PLAYER* p : sorted) {
                // The demand is left in a scratch field of the player himself, not in the list, so
                // it must be worked out again on each build and holds only for this team. Without
                // a manager it is asked for team id 0.
                p->live_part().contract_scratch = p->get_free_agent_demand_average(user_team_id);
                player_list.add(p);
            }
            list_type = PLAYER_LIST_FREE_AGENTS;
            break;
        }
        case TX_TAB_WAIVERS:
            league.get_players_on_waivers(player_list);
            break;
        case TX_TAB_DRAFT_POOL: {
            // Must come before the pool is fetched, as it settles which draft the page works on.
            // create_page has set the draft to null, and the comparison below depends on the
            // choice: only the amateur draft's pool gets the draft list type.
            choose_pool_draft(league, true);
            const PTRARRAY& pool = pool_of_chosen_draft();
            for (int32_t i = 0; i < pool.get_count(); ++i) player_list.add(pool.get(i));
            if (draft == &league.amateur_draft) list_type = PLAYER_LIST_DRAFT;
            break;
        }
        default:
            // The remaining lists are filters over the whole database, narrowed test by test. For
            // the upcoming free agents the contract year counts from 0: 3 years with current year
            // 2 gives 3 - 2 = 1, the last year, while current year 1 gives 2 and the player is
            // left out.
            for (int32_t i = 0; i < db.players.get_count(); ++i) {
                PLAYER* p = db.players.get_as<PLAYER>(i);
                if (p == nullptr || p->deleted != 0 || p->hidden != 0) continue;
                // All players are the league's own; the other lists take its affiliates' players too.
                const bool member =
                    tab_item_id == TX_TAB_ALL_PLAYERS ? p->league_id == league.league_id : belongs(*p);
                if (tab_item_id == TX_TAB_ALL_PLAYERS && include_retired != 0) {
                    // Retired players too: those of the league and everyone who played in it.
                    if (!member && !db.player_has_stats_in_league(*p, league.league_id)) continue;
                } else {
                    // A free agent can still count for the league he last played in, which his
                    // present league id would not show.
                    const bool former = p->free_agent != 0 && p->last_league_id == league.league_id;
                    // Retired players are left out here whatever their league; only the all
                    // players tab with its box ticked takes the other branch and lets them in.
                    if (p->retired != 0 || (!member && !former)) continue;
                }
                // Upcoming free agents: in the last year of the contract, no extension, free this season.
                if (tab_item_id == TX_TAB_UPCOMING_FREE_AGENTS &&
                    (p->team_id == 0 || p->contract.years - p->contract.current_year != 1 ||
                     p->club().contract_extension.years != 0 ||
                     !league.reaches_free_agency_this_season(p->id)))
                    continue;
                if (tab_item_id == TX_TAB_TRADING_BLOCK && (p->team_id == 0 || p->trade_status != 2))
                    continue;
                player_list.add(p);
            }
            break;
    }
    if (tab_item_id == TX_TAB_ALL_PLAYERS) {
        // The box is created anew with each build, so its state comes from the page's flag. A
        // click flips the flag in handle_page and the refresh brings the box back with the new
        // state.
        auto* retired = new WM_CHECK_BOX(get_style_set("GAME_CHECK_BOX"), TX_EVENT_INCLUDE_RETIRED,
                                         page_handle_callback, 0, 0, "Include retired players", 0);
        retired->set_checked(include_retired != 0);
        panel_frame->add_title_object(retired);
        panel_frame->arrange_title_objects();
    }
    player_list_panel = new PLAYER_LIST_PANEL(player_list, std::max(panel_frame->get_centre_width() - 2, 10),
                                              std::max(panel_frame->get_centre_height() - 1, 10), list_type,
                                              0, panel_frame, 0, 0);
    panel_frame->add_child(player_list_panel, true);
}

// --- Events ------------------------------------------------------------------------------------------

int32_t LEAGUE_TRANSACTIONS_PAGE::finish_trade(bool force) {
    // Serves both "Complete Trade" and "Force Trade"; the flag decides only which of the summary's
    // permissions must hold. Both end in the same processing and the same messages.
    const HUMAN_MANAGER* manager = current_manager();
    if (trade == nullptr) return 0;
    // The same conditions that enabled the button, tested again.
    const TRADE_SUMMARY check =
        build_trade_summary(trade, manager != nullptr && manager->is_commissioner(), true);
    // Judged on a fresh summary and not on the stored one, because the offer may have changed
    // since the button was drawn. A refusal changes nothing and shows nothing.
    if (force ? !check.force_enabled : !check.complete_enabled) return 0;
    // False is the case in which the trade still waits for waivers, so the message about
    // completion below must not be shown.
    if (!trade->process()) {
        open_message_box(
            30000018, "Information",
            "This is a waiver trade, all players who have to clear waivers before completion have been "
            "waived. The trade goes through automatically if all involved players clear waivers, "
            "otherwise it will be cancelled.");
        request_refresh();
        return 4;
    }
    const TEAM* team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    std::string text = "The trade has been completed!\n";
    // The order of the tests decides the text: a designation period comes first, then affiliated
    // leagues, and the reserve roster is the answer for the rest, including a manager without a
    // team or league.
    if (league != nullptr && league->rules_dfa_period_length > 0) {
        text +=
            "Any players you received in the trade have been designated for assignment (players with major "
            "league contracts) or placed in your highest ranked minor league team. Please go to the team "
            "transaction screen and make any necessary roster moves.";
    } else if (league != nullptr && league->has_affiliated_leagues()) {
        text +=
            "Any players you received in the trade have been placed on your active roster. Please go to the "
            "transaction screen and make any necessary roster moves.";
    } else {
        text +=
            "Any players you received in the trade have been placed on your reserve roster. Please go to the "
            "Transactions screen and make any necessary roster moves.";
    }
    open_message_box(30000015, "Information", text.c_str());
    // The trade is done, so its id must not stay in the page's link or be picked up by the
    // rebuild.
    trade_id = 0;
    request_refresh();
    return 0;
}

bool LEAGUE_TRANSACTIONS_PAGE::set_cash(int32_t side, const char* text) {
    int32_t amount = 0;
    // Text that is no amount leaves the trade and the finder untouched; the refresh then draws the
    // page again from the stored values.
    if (!read_money_amount(text, amount)) {
        open_message_box(0, "Error!", "Please enter an amount of money.");
        request_refresh();
        return false;
    }
    // The flag is the one from the last build. When the fields are disabled the amount is dropped
    // without a message, though the call still returns true.
    if (trade != nullptr && summary.cash_enabled) trade->cash[side] = amount;
    trade_finder_open = 0;
    request_refresh();
    return true;
}

bool LEAGUE_TRANSACTIONS_PAGE::drop_into_trade(int32_t player_id) {
    // Nothing can be added before a partner team is chosen, as there is no trade object until
    // then. This return skips the refresh because nothing has changed.
    if (trade == nullptr) {
        open_message_box(0, "Error!", "Please select a second team first.");
        return false;
    }
    const bool added = trade->add_player(player_id);
    if (!added) {
        open_message_box(0, "Error!",
                         "The player could not be added to the trade! Maybe he is already included in this trade or one "
                         "that has been submitted. Also, the maximum number of players in a trade is 10 per team.");
    }
    // Any attempt to change the offer closes the finder, since its suggestions were made for the
    // offer as it stood before. This also happens when the player was refused.
    trade_finder_open = 0;
    request_refresh();
    return added;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    LOCAL_USER& user = local_user();
    if (panel_frame != nullptr && object == panel_frame) {
        // A click on a tab opens a new page instead of rebuilding this one. Trade and shop player
        // are passed as 0, so an offer in progress is not carried over to the new page.
        const int32_t tab = panel_frame->selected_id;
        if (new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0) == nullptr)
            fatal_error_exit(
                "LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
        user.transactions_tab = tab;
        return PAGE_RESULT_REPLACED;
    }
    const int32_t code = static_cast<int32_t>(event);
    int32_t selected = 0;
    // Only list boxes supply a selection. For any other sender it stays 0, which the partner and
    // draft pick events below would store as no choice.
    if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) selected = static_cast<int32_t>(box->selected_value);
    switch (code) {
        case TX_EVENT_REMOVE:
            if (trade != nullptr) trade->remove_player_id(static_cast<int32_t>(value));
            trade_finder_open = 0;
            request_refresh();
            return 4;
        case TX_EVENT_FORCE:
            return finish_trade(true);
        case TX_EVENT_COMPLETE:
            return finish_trade(false);
        case TX_EVENT_SUBMIT:
            // Relies on the summary of the last build. Marking the trade as sent and then dropping
            // its id leaves the offer standing while the page starts over without it; the refresh
            // follows even if submitting was not allowed.
            if (trade != nullptr && summary.submit_enabled) {
                trade->sent = 1;
                open_message_box(
                    0, "Information",
                    "You have officially submitted the offer, expect to hear from the GM within a few days.");
                trade_id = 0;
            }
            request_refresh();
            return 4;
        case TX_EVENT_MAKE_WORK:
            if (trade != nullptr && summary.make_work_shown && summary.make_work_enabled)
                trade_finder_open = 1;
            request_refresh();
            return 0;
        case TX_EVENT_NEVER_MIND:
            trade_finder_open = 0;
            request_refresh();
            return 0;
        case TX_EVENT_FINDER_ADD:
            if (trade != nullptr) trade->add_player(static_cast<int32_t>(value));
            trade_finder_open = 0;
            request_refresh();
            return 0;
        case TX_EVENT_CLEAR:
            if (trade != nullptr) trade->clear();
            trade_finder_open = 0;
            request_refresh();
            return 0;
        case TX_EVENT_PARTNER_LEAGUE:
            // Team and trade depend on the league, so both are cleared with it. Choosing another
            // team, below, clears only the trade, which was made with the previous partner.
            user.trade_league_id = selected;
            trade_partner_team_id = 0;
            trade_id = 0;
            trade_finder_open = 0;
            request_refresh();
            return 0;
        case TX_EVENT_PARTNER_TEAM:
            trade_partner_team_id = selected;
            trade_id = 0;
            trade_finder_open = 0;
            request_refresh();
            return 0;
        case TX_EVENT_CASH_FIRST:
        case TX_EVENT_CASH_SECOND:
            // The difference of the codes is the side: 0 for the first field and 1 for the second.
            // This requires the two event codes to stay consecutive.
            if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object))
                set_cash(code - TX_EVENT_CASH_FIRST, field->get_text());
            return 0;
        case TX_EVENT_CREATE_PLAYER: {
            auto* dialog = new CREATE_PLAYER_DIALOG();
            if (dialog == nullptr)
                fatal_error_exit(
                    "GAME_CREATE_NEW_GAME_PAGE::handle_callback - unable to create select file dialog");
            add_top_level_object(dialog);
            dialog->show();
            return 0;
        }
        case TX_EVENT_CREATE_COACH: {
            const HUMAN_MANAGER* commissioner = current_manager();
            // The event is checked again for the commissioner and not just hidden from others,
            // because it can arrive without the button that normally sends it.
            if (commissioner == nullptr || !commissioner->is_commissioner()) return 0;
            std::unique_ptr<COACH> made = create_random_coach(
                *gs_game_database, static_cast<int32_t>(value),
                gs_game_database->get_league(user.active_league_id), false, false, nullptr);
            // Ownership passes to the database here. If no coach was made there is nothing to add,
            // and the page is simply refreshed.
            if (made) gs_game_database->add_coach(made.release());
            request_refresh();
            return 0;
        }
        case TX_EVENT_INCLUDE_RETIRED:
            include_retired = include_retired == 0 ? 1 : 0;
            request_refresh();
            return 0;
        case TX_EVENT_IMPORT_HISTORICAL:
            if (gs_game_database != nullptr) choose_historical_player(*this, *gs_game_database, league_id);
            return 0;
        case TX_EVENT_DELETE_FREE_AGENTS:
            // Nothing is deleted yet: the question box is given the confirmed event, and only that
            // event does the work.
            open_question_box(-1, 0, TX_EVENT_DELETE_FREE_AGENTS_CONFIRMED, "Question",
                              "Are you sure you want to delete all free agents?");
            return 0;
        case TX_EVENT_DELETE_FREE_AGENTS_CONFIRMED: {
            const HUMAN_MANAGER* commissioner = current_manager();
            LEAGUE* league = gs_game_database->get_league(league_id);
            // League and commissioner are looked up again at confirmation, since the question was
            // asked in an earlier event.
            if (league == nullptr || commissioner == nullptr || !commissioner->is_commissioner()) return 0;
            // The free agents are gathered in a list of their own before the first is deleted, so
            // the deletions do not disturb what is being walked.
            PTRARRAY agents{0, 0};
            league->get_free_agents(agents);
            for (int32_t i = 0; i < agents.get_count(); ++i)
                gs_game_database->delete_player(agents.get_as<PLAYER>(i));
            agents.remove_all();
            // The page's own list can still point to the players just deleted, so it must be
            // emptied before anything reads it; the refresh then fills it again.
            player_list.remove_all();
            request_refresh();
            return 4;
        }
        case TX_EVENT_SHOP_TRADE: {
            // "Trade" of a shop offer: the trade screen on exactly that swap.
            const int32_t offer = open_shop_trade(static_cast<int32_t>(value));
            // Zero means that no trade could be opened for the offer, and the shop tab stays as it
            // is. Otherwise the new page receives the trade's id and shows that trade.
            if (offer == 0) return 0;
            if (new LEAGUE_TRANSACTIONS_PAGE(TX_TAB_TRADE, offer, 0) == nullptr)
                fatal_error_exit(
                    "LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
            user.transactions_tab = TX_TAB_TRADE;
            return PAGE_RESULT_REPLACED;
        }
        case TX_EVENT_RATING_SCOUT:
            // The scout is one setting for the whole database class, so the choice outlives this
            // page; the refresh shows the ratings by the new scout.
            DATABASE::current_scout_id = static_cast<int32_t>(value);
            request_refresh();
            return 0;
        case TX_EVENT_TEAM_REPORT:
            user.team_page_tab = 35;
            if (!open_page(3, static_cast<int32_t>(value), 35))
                fatal_error_exit("MANAGER_HOME::handle - unable to create page");
            return PAGE_RESULT_REPLACED;
        case TX_EVENT_DELETE_TRADE:
        case TX_EVENT_WITHDRAW_COACH:
        case TX_EVENT_WITHDRAW_COACH_CONFIRMED:
        case TX_EVENT_WITHDRAW:
        case TX_EVENT_WITHDRAW_CONFIRMED:
            return handle_offer_event(code, static_cast<int32_t>(value));
        default:
            break;
    }
    // Scout codes are the base plus a number, and both ends are excluded: base + 1 is the lowest
    // that gets through and base + 1999999 the highest. The base alone is no valid request.
    if ((code >= TX_EVENT_SCOUT_LEAGUE && code <= TX_EVENT_SCOUT_DRAFT_POOL) ||
        (code > TX_EVENT_SEND_SCOUT && code < TX_EVENT_SEND_SCOUT + 2000000))
        return handle_scouting_event(code);
    if (code == TX_EVENT_DRAFT_LIST_LINK ||
        (code >= TX_EVENT_DRAFT_LIST_ROUND && code <= TX_EVENT_DRAFT_LIST_HIDE))
        return handle_draft_list_event(code, object, value);
    // Each draft pick list has its own code, and the distance from the base is the slot:
    // TX_EVENT_FIRST_PICK + 3 stores the chosen round in slot 3 of side 0. The second range does
    // the same for side 1.
    if (code >= TX_EVENT_FIRST_PICK && code < TX_EVENT_FIRST_PICK + TRADE_DRAFT_PICK_SLOTS) {
        if (trade != nullptr) trade->draft_pick_rounds[0][code - TX_EVENT_FIRST_PICK] = selected;
    } else if (code >= TX_EVENT_SECOND_PICK && code < TX_EVENT_SECOND_PICK + TRADE_DRAFT_PICK_SLOTS) {
        if (trade != nullptr) trade->draft_pick_rounds[1][code - TX_EVENT_SECOND_PICK] = selected;
    } else {
        // Unknown events leave the finder open and cause no refresh; only the draft pick changes
        // reach the lines below.
        return 0;
    }
    trade_finder_open = 0;
    request_refresh();
    return 0;
}

void install_transactions_page() {
    // Until this has run, links with this page's id have no maker from here, so it belongs to the
    // program's start-up.
    set_page_maker(TRANSACTIONS_PAGE_ID, make_transactions_page);
    // The player action menu's "Add Player to Trade" and draft-list items on this page.
    set_transactions_page_menu_hooks(
        [](PAGE_BASE* page) -> TRADE* {
            // The cast gives null for every other kind of page. The tab is tested too, so the menu
            // gets a trade only while the trade screen is showing, and null also when no partner
            // has been chosen.
            auto* shown = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(page);
            return shown != nullptr && shown->tab_item_id == TX_TAB_TRADE ? shown->trade : nullptr;
        },
        [](PAGE_BASE* page) -> int32_t {
            // The count is 0 unless the draft list is really on screen: the grid pointer is null
            // when the tab was built without a grid, so being on the tab is not enough.
            auto* shown = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(page);
            if (shown == nullptr || shown->tab_item_id != TX_TAB_DRAFT_LIST || shown->draft_list_grid == nullptr) return 0;
            return shown->draft_list_count();
        });
}
