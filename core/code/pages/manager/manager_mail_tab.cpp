// The "Manager News & Mail" tab of the manager news page: the manager's messages under a filter, the chosen
// one beside them, the answers its action asks for (trade offers and answers, contract options, job offers),
// deleting and reading, and his news subscription.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/manager/available_jobs_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "pages/manager/news_subscription.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

// The page and tab that discuss_trade opens, with the trade's id as the third argument, once the
// offer is ready to be talked over again.
constexpr int32_t LEAGUE_TRANSACTIONS_PAGE_ID = 18;
constexpr int32_t TRANSACTIONS_TRADE_TAB = 8;
// Height kept free below the inbox for the news subscription grid. With a centre height of 600 the
// list gets 600 - 160 - 1 = 439 and the grid starts at 440.
constexpr int32_t SUBSCRIPTION_STRIP = 160;

// The inbox's first record shown when a message that owes an answer was opened: the page is built anew for
// its answers and its list starts where the old one stood (-1: none kept).
int32_t kept_inbox_first_record = -1;

// These two texts reach the screen through expired_notice: show_selected_message puts them in
// place of the message's own body.
const char* const TRADE_EXPIRED = "This trade offer has expired!";
const char* const MESSAGE_EXPIRED = "This message has expired!";

// The team that asks for the answer: the sender when a team wrote, else the first team the message names.
int32_t action_team_id(const MAIL_MESSAGE& message) {
    if (message.sender_kind == MESSAGE_SENDER_TEAM && message.sender_id > 0) return message.sender_id;
    return message.team_ids[0];
}

// An offered trade still stands for the manager's team: open and between his team and another.
bool trade_stands_for(const TRADE& trade, int32_t team_id) {
    return trade.closed == 0 && team_id != 0 && (trade.team_ids[0] == team_id || trade.team_ids[1] == team_id);
}

// The trade's sent-and-answered state is set back when its message goes, so that an answer never waits on a
// deleted letter.
void reset_trade_of(DATABASE& database, const MAIL_MESSAGE& message) {
    // Only a positive action is a trade's id. The other actions, such as a contract option or a
    // job offer, have no trade to set back.
    if (message.action <= 0) return;
    TRADE* trade = database.get_trade(message.action);
    if (trade != nullptr && (trade->sent == 0 || trade->answered != 0)) {
        trade->sent = 0;
        trade->answered = 0;
    }
}

}  // namespace

// Null when no game is loaded or nothing is chosen: 0 and -1 both stand for no choice, so only ids
// above 0 are looked up. The handlers call this again for each event instead of keeping the
// pointer.
MAIL_MESSAGE* MANAGER_NEWS_PAGE::selected() const {
    DATABASE* database = gs_game_database;
    return database != nullptr && selected_message > 0 ? database->get_message(selected_message) : nullptr;
}

// What one manager did with a message (read, responded, deleted) is kept in his recipient record
// and not in the message itself. The lookup therefore needs both ids, and a null message is
// accepted so that the result of selected() can be passed straight in.
MESSAGE_RECIPIENT* MANAGER_NEWS_PAGE::recipient_of(const MAIL_MESSAGE* message, const HUMAN_MANAGER& manager) const {
    DATABASE* database = gs_game_database;
    return database != nullptr && message != nullptr ? database->find_message_recipient(message->id, manager.id)
                                                     : nullptr;
}

// Builds the whole tab from the filter and the chosen message. The order counts: the choice must
// be settled before fill_respond_menu reads it, and that call must come before
// show_selected_message, which shows the notice it may have set. A loaded database is a
// precondition, as the pointer is used untested.
void MANAGER_NEWS_PAGE::create_mail_tab(HUMAN_MANAGER& manager) {
    DATABASE& database = *gs_game_database;
    messages.remove_all();
    database.list_manager_messages(filter, messages, false, manager.id);
    // An empty list sets -1, so a choice left from an earlier build can't bring up a message the
    // filter now hides.
    if (messages.get_count() == 0) {
        selected_message = -1;
    } else if (selected_message == 0 || selected_message == -1) {
        // The oldest unread message, else the newest.
        for (int32_t i = messages.get_count() - 1; i >= 0 && selected_message <= 0; --i) {
            const auto* message = messages.get_as<MAIL_MESSAGE>(i);
            const MESSAGE_RECIPIENT* recipient = recipient_of(message, manager);
            if (recipient != nullptr && recipient->read == 0) selected_message = message->id;
        }
        if (selected_message <= 0) selected_message = messages.get_as<MAIL_MESSAGE>(0)->id;
    }

    const bool empty = messages.get_count() == 0;
    // The button's width follows its caption, 7 per character plus 20: "Delete Message" has 14
    // characters and gets 118. The event number is passed twice, as the button's own event and as
    // its callback data. With no messages the buttons stay visible but can't be used.
    const auto bottom_button = [this, empty](const char* caption, int32_t event) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), event, page_handle_callback, 0, 0,
                                     static_cast<int32_t>(std::string(caption).size()) * 7 + 20, 20, caption, nullptr,
                                     event, WM_BUTTON_CLICK);
        if (empty) button->set_enabled(false);
        panel->add_bottom_object(button);
    };
    bottom_button("Delete Message", MAIL_EVENT_DELETE);
    bottom_button("Delete all Messages", MAIL_EVENT_DELETE_ALL);
    bottom_button("Read all Messages", MAIL_EVENT_READ_ALL);
    respond_menu = new WM_MENU(0, 0, 179, 20, get_style_set("PANEL_ACTION_BUTTON"), "Respond to Message", WM_PLACE_ABOVE,
                               get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                               &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                               nullptr, nullptr, nullptr);
    respond_menu->set_image(get_skin_image("MENU_ARROW_UP"));
    // The menu starts disabled, and fill_respond_menu enables it only when the chosen message
    // still waits for an answer.
    respond_menu->set_enabled(false);
    panel->add_bottom_object(respond_menu);
    fill_respond_menu(manager);
    panel->arrange_bottom_objects();

    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    const int32_t list_height = std::max(h - SUBSCRIPTION_STRIP - 1, 40);
    // The left half goes to the list and the right half to the message. With a centre width of 800
    // the list is 396 wide and the message panel starts at 400. The lower limits keep the sizes
    // positive in a very small window.
    message_list = new MESSAGE_LIST_PANEL(&messages, std::max(w / 2 - 4, 10), list_height, MESSAGE_LIST_INBOX, 0, panel,
                                          selected_message);
    message_list->create_filter_menu();
    if (message_list->filter_menu != nullptr) {
        const std::string caption = std::string("Filter: ") + message_filter_name(filter);
        message_list->filter_menu->set_text(caption.c_str());
    }
    // The kept position is used for one build and then cleared, so a later rebuild for another
    // reason, such as a new filter, doesn't start at an outdated row.
    if (kept_inbox_first_record >= 0 && message_list->table != nullptr)
        message_list->table->scroll_row = kept_inbox_first_record;
    kept_inbox_first_record = -1;
    message_list->page_callback = handle_list_callback;
    // The page travels as a plain integer, and handle_list_callback casts it back to the same
    // type. The two casts must stay in step.
    message_list->page_data = reinterpret_cast<intptr_t>(this);
    panel->add_child(message_list, true);

    static const int16_t one[1] = {1};
    subscription_grid = add_framed_grid_with_rows(panel, 0, list_height + 1, std::max(w / 2 - 4, 10), h - 1, 1, one, 8,
                                                  get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(subscription_grid, true);
    add_news_subscription_rows(*subscription_grid, manager, MAIL_EVENT_NEWS_LEVEL, MAIL_EVENT_NEWS_SHORTLISTED, w / 4);
    show_selected_message();
}

// The answers the chosen message asks of the manager, when it asks one he has not given.
void MANAGER_NEWS_PAGE::fill_respond_menu(HUMAN_MANAGER& manager) {
    DATABASE& database = *gs_game_database;
    MAIL_MESSAGE* message = selected();
    const MESSAGE_RECIPIENT* recipient = recipient_of(message, manager);
    // Leaving here keeps the menu disabled and sets no notice. A message already answered thus
    // still shows its own text, even when its trade has been closed since.
    if (message == nullptr || recipient == nullptr || recipient->response_needed == 0 || recipient->responded != 0)
        return;
    respond_menu->set_enabled(true);
    const int32_t own_team = manager.team_id;
    const auto item = [this](const char* text, int32_t event, bool separator) {
        respond_menu->add_item(text, event, page_handle_callback, event, separator);
    };
    // One field serves two uses: a positive action is the id of a trade, while the contract option
    // and job offer are told apart by fixed codes. Those codes are reached only if they are not
    // positive.
    if (message->action > 0) {
        trade = database.get_trade(message->action);
        if (trade == nullptr || !trade_stands_for(*trade, own_team)) {
            respond_menu->set_enabled(false);
            expired_notice = TRADE_EXPIRED;
        } else if (trade->team_ids[1] == own_team) {
            item("Complete Trade", MAIL_EVENT_COMPLETE_TRADE, false);
            item("Reject Trade", MAIL_EVENT_REJECT_TRADE, false);
            item("Discuss Trade", MAIL_EVENT_DISCUSS, trade->accepted != 0);
        } else {
            // The manager's team made this offer, so it can be completed or rejected only after
            // the other side has accepted. Until then talking again is the one answer, and the
            // separator is left out because no item stands above it.
            if (trade->accepted != 0) {
                item("Complete Trade", MAIL_EVENT_COMPLETE_TRADE, false);
                item("Reject Trade", MAIL_EVENT_REJECT_TRADE, false);
            }
            item("Discuss Trade Again", MAIL_EVENT_DISCUSS_AGAIN, trade->accepted != 0);
        }
    } else if (message->action == MESSAGE_ACTION_CONTRACT_OPTION) {
        const PLAYER* player = message->player_ids[0] > 0 ? database.get_player(message->player_ids[0]) : nullptr;
        if (player == nullptr) return;
        // The option can be answered only while the contract still has it open and the team that
        // asks is the manager's own. After a change of team the message counts as expired.
        if (player->contract.last_year_team_option != 0 && own_team != 0 && own_team == action_team_id(*message)) {
            item("Execute Option", MAIL_EVENT_EXECUTE_OPTION, false);
            item("Void last contract year", MAIL_EVENT_VOID_OPTION, false);
        } else {
            respond_menu->set_enabled(false);
            expired_notice = MESSAGE_EXPIRED;
        }
    } else if (message->action == MESSAGE_ACTION_JOB_OFFER) {
        TEAM* team = database.get_team(action_team_id(*message));
        // The same conditions as in accept_job_offer, which tests them again on the answer: he has
        // no team, had no earlier contact with this one, and it would still hire him. A change to
        // one test belongs in both.
        if (manager.team_id == 0 && team != nullptr && !manager.has_earlier_job_contact(team->team_id) &&
            team->would_hire_human_manager(manager)) {
            item("Accept Job Offer", MAIL_EVENT_ACCEPT_JOB, false);
        } else {
            respond_menu->set_enabled(false);
            expired_notice = MESSAGE_EXPIRED;
        }
    }
}

// Replaces the message panel alone, without building the tab again. The old panel goes first and
// its pointer is cleared, because the function may return below without making a new one.
void MANAGER_NEWS_PAGE::show_selected_message() {
    if (message_panel != nullptr) {
        panel->remove_child(message_panel, true);
        message_panel = nullptr;
    }
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
    MAIL_MESSAGE* message = selected();
    MESSAGE_RECIPIENT* recipient = manager != nullptr ? recipient_of(message, *manager) : nullptr;
    if (message == nullptr || recipient == nullptr) return;
    // Showing a message is what marks it read, also when create_mail_tab chose it by itself. A
    // later build without a choice therefore moves on to the next unread one.
    recipient->read = 1;
    MAIL_MESSAGE* shown = message;
    if (!expired_notice.empty()) {
        // The notice is written into a copy, since changing the message itself would lose its text
        // in the database. The page holds the copy in notice_copy so that it outlives this call,
        // as the panel is given a bare pointer.
        notice_copy = std::make_shared<MAIL_MESSAGE>(*message);
        notice_copy->body = expired_notice.c_str();
        shown = notice_copy.get();
    }
    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    message_panel = new MESSAGE_PANEL(w / 2, 0, std::max(w - 1, w / 2 + 10), std::max(h - 1, 10), shown, recipient);
    panel->add_child(message_panel, true);
}

// Passes the list's events to the page's common handler. Only opening a message carries a value,
// the list's last choice, which handle_mail_event takes as the message id; other events go on with
// 0.
int32_t MANAGER_NEWS_PAGE::handle_list_callback(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t value) {
    auto* page = reinterpret_cast<MANAGER_NEWS_PAGE*>(data);
    auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(object);
    if (page == nullptr || list == nullptr) return 0;
    if (value == MESSAGE_LIST_OPEN_MESSAGE) return page->handle_page(list, MESSAGE_LIST_OPEN_MESSAGE, list->last_choice);
    return page->handle_page(list, value, 0);
}

void MANAGER_NEWS_PAGE::delete_selected_message(HUMAN_MANAGER& manager) {
    DATABASE& database = *gs_game_database;
    // The id is kept apart because the loop below moves selected_message to the neighbour before
    // the recipient is looked up.
    const int32_t deleted = selected_message;
    bool moved = false;
    for (int32_t i = 0; i < messages.get_count(); ++i) {
        const auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        reset_trade_of(database, *message);
        // The choice moves to the entry just above the deleted one. With ids 9, 7, 4, deleting 7
        // selects 9. The first entry has none above it, so deleting 9 leaves 0 and the next build
        // chooses anew.
        if (!moved && i > 0 && message->id == deleted && recipient_of(message, manager) != nullptr) {
            selected_message = messages.get_as<MAIL_MESSAGE>(i - 1)->id;
            moved = true;
        }
    }
    if (!moved) selected_message = 0;
    // The message is only flagged as deleted for this manager; its record and the other managers'
    // recipients are untouched.
    if (MESSAGE_RECIPIENT* recipient = database.find_message_recipient(deleted, manager.id)) recipient->deleted = 1;
    request_refresh();
}

// Runs after the manager has confirmed. The message counts as answered and the page is refreshed
// even when the trade no longer stands, so the menu doesn't offer the same answer again. The
// closing text depends on where the league's rules put the new players.
int32_t MANAGER_NEWS_PAGE::complete_trade(HUMAN_MANAGER& manager) {
    DATABASE& database = *gs_game_database;
    MAIL_MESSAGE* message = selected();
    MESSAGE_RECIPIENT* recipient = recipient_of(message, manager);
    if (recipient != nullptr) recipient->responded = 1;
    request_refresh();
    if (trade == nullptr || !trade_stands_for(*trade, manager.team_id)) return 4;
    // A false result is treated as a trade that waits for waivers, so the player is told of the
    // delay and the text about a completed trade is skipped.
    if (!trade->process()) {
        open_message_box(0, "Information",
                         "This is a waiver trade, all players who have to clear waivers before completion have been "
                         "waived. The trade goes through automatically if all involved players clear waivers, "
                         "otherwise it will be cancelled.");
        return 4;
    }
    const LEAGUE* league = database.get_league(manager.league_id);
    std::string text = "The trade has been completed!\n";
    if (league != nullptr && league->rules_dfa_period_length > 0) {
        text += "Any players you received in the trade have been designated for assignment (players with major "
                "league contracts) or placed in your highest ranked minor league team. Please go to the team "
                "transaction screen and make any necessary roster moves.";
    } else if (league != nullptr && league->has_affiliated_leagues()) {
        text += "Any players you received in the trade have been placed on your active roster. Please go to the "
                "transaction screen and make any necessary roster moves.";
    } else {
        text += "Any players you received in the trade have been placed on your reserve roster. Please go to the "
                "Transactions screen and make any necessary roster moves.";
    }
    open_message_box(0, "Information", text.c_str());
    return 4;
}

// The trade opens again on the trade screen: the same sides to talk again, swapped to make a counter-offer
// (the manager's team becomes the offering side).
int32_t MANAGER_NEWS_PAGE::discuss_trade(bool swap_sides) {
    DATABASE& database = *gs_game_database;
    if (trade == nullptr) return 0;
    // Copied by value because the open trade fetched below may be the same record. Swapping its
    // sides in place would otherwise overwrite side 0 before it is read for side 1.
    const TRADE original = *trade;
    const int32_t a = swap_sides ? 1 : 0;
    const int32_t b = 1 - a;
    TRADE* copy = database.get_open_trade(original.team_ids[a], original.team_ids[b]);
    if (copy == nullptr) return 0;
    const int32_t id = copy->trade_id;
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        // Each side takes teams, players, draft picks and cash from the same source side. For an
        // offer from team 5 to team 9, swapping reads side 1 first, so team 9 with all it gives
        // becomes side 0 and team 5 side 1.
        const int32_t from = swap_sides ? 1 - side : side;
        copy->team_ids[side] = original.team_ids[from];
        std::copy(std::begin(original.player_ids[from]), std::end(original.player_ids[from]), copy->player_ids[side]);
        std::copy(std::begin(original.draft_pick_rounds[from]), std::end(original.draft_pick_rounds[from]),
                  copy->draft_pick_rounds[side]);
        copy->cash[side] = original.cash[from];
    }
    copy->trade_id = id;
    // The new talks start with a clean state. An acceptance carried over from the old offer would
    // let the changed terms pass as already agreed.
    copy->sent = copy->answered = copy->accepted = 0;
    if (database.world != nullptr) copy->date = database.world->current_date;
    wm_close_all_dialogs();
    open_page(LEAGUE_TRANSACTIONS_PAGE_ID, TRANSACTIONS_TRADE_TAB, id);
    return 10;
}

int32_t MANAGER_NEWS_PAGE::accept_job_offer(HUMAN_MANAGER& manager) {
    DATABASE& database = *gs_game_database;
    MAIL_MESSAGE* message = selected();
    TEAM* team = message != nullptr ? database.get_team(action_team_id(*message)) : nullptr;
    // The offer is tested again: the answer may come after the offer lapsed or he took another job.
    if (team == nullptr || manager.team_id != 0 || manager.has_earlier_job_contact(team->team_id) ||
        !team->would_hire_human_manager(manager)) {
        request_refresh();
        return 0;
    }
    // Marked as answered before the job is taken, so the offer no longer asks for a response when
    // the inbox is next built.
    if (MESSAGE_RECIPIENT* recipient = recipient_of(message, manager)) recipient->responded = 1;
    take_job(database, manager, *team);
    wm_refresh_all_areas();
    wm_close_all_dialogs();
    const std::string text = std::string("You are now managing the ") + get_full_name(*team, true).c_str() + "!";
    open_message_box(0, "Information", text.c_str());
    open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME);
    return 11;
}

int32_t MANAGER_NEWS_PAGE::handle_mail_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event,
                                             int32_t value) {
    DATABASE& database = *gs_game_database;
    bool refresh = false;
    // Subscription events are tried first, and a true result means the event was used up. The page
    // is rebuilt only when the change asks for it.
    if (apply_news_subscription_event(manager, object, event, MAIL_EVENT_NEWS_LEVEL, MAIL_EVENT_NEWS_SHORTLISTED,
                                      refresh)) {
        if (refresh) request_refresh();
        return 0;
    }
    // The filter menu's event numbers are the filter values themselves, so the event is stored as
    // it comes. Clearing the choice to 0 lets create_mail_tab pick a message from the new list.
    if (event >= MESSAGE_FILTER_ALL && event <= MESSAGE_FILTER_LAST) {
        filter = event;
        selected_message = 0;
        request_refresh();
        return 0;
    }
    switch (event) {
    case MESSAGE_LIST_OPEN_MESSAGE: {
        selected_message = value;
        const MESSAGE_RECIPIENT* recipient = recipient_of(selected(), manager);
        // A message that asks for an answer needs the full rebuild, since only that fills the
        // respond menu. Any other is swapped in directly, which leaves the list and its scroll
        // position alone.
        if (recipient != nullptr && recipient->response_needed != 0) {
            if (message_list != nullptr && message_list->table != nullptr)
                kept_inbox_first_record = message_list->table->scroll_row;
            request_refresh();
            return 0;
        }
        if (respond_menu != nullptr) respond_menu->set_enabled(false);
        show_selected_message();
        if (message_list != nullptr) {
            message_list->current_message_id = selected_message;
            if (message_list->table != nullptr) message_list->table->request_rebuild();
        }
        return 0;
    }
    case MAIL_EVENT_DELETE: delete_selected_message(manager); return 0;
    case MAIL_EVENT_DELETE_ALL:
        open_question_box(-1, PAGE_EVENT_NO, MAIL_EVENT_DELETE_ALL_CONFIRMED, "Question", "Are you sure you want to delete all messages?");
        return 0;
    case MAIL_EVENT_DELETE_ALL_CONFIRMED:
        // Works on the list as the current filter filled it, so messages outside the filter are
        // not touched. Trades are set back here too, as with a single deletion.
        for (int32_t i = 0; i < messages.get_count(); ++i) {
            const auto* message = messages.get_as<MAIL_MESSAGE>(i);
            if (message == nullptr) continue;
            reset_trade_of(database, *message);
            if (MESSAGE_RECIPIENT* recipient = recipient_of(message, manager)) recipient->deleted = 1;
        }
        selected_message = 0;
        wm_refresh_all_areas();
        return 4;
    case MAIL_EVENT_READ_ALL:
        for (int32_t i = 0; i < messages.get_count(); ++i)
            if (MESSAGE_RECIPIENT* recipient = recipient_of(messages.get_as<MAIL_MESSAGE>(i), manager)) recipient->read = 1;
        wm_refresh_all_areas();
        return 0;
    case MAIL_EVENT_REJECT_TRADE:
        open_question_box(-1, PAGE_EVENT_NO, MAIL_EVENT_REJECT_CONFIRMED, "Question", "Are you sure you want to reject this trade?");
        return 0;
    case MAIL_EVENT_REJECT_CONFIRMED: {
        MAIL_MESSAGE* message = selected();
        if (trade == nullptr || message == nullptr) return 0;
        // Closing the trade makes trade_stands_for fail from now on. Setting responded with it
        // keeps the rebuilt page from showing the expired notice over the text appended below.
        trade->closed = 1;
        if (MESSAGE_RECIPIENT* recipient = recipient_of(message, manager)) recipient->responded = 1;
        // This goes into the stored message, not a copy, so the rejection can still be read there
        // later.
        message->body.append("\n You have REJECTED this trade!");
        request_refresh();
        return 4;
    }
    case MAIL_EVENT_COMPLETE_TRADE:
        open_question_box(-1, PAGE_EVENT_NO, MAIL_EVENT_COMPLETE_CONFIRMED, "Question", "Are you sure you want to complete this trade?");
        return 0;
    case MAIL_EVENT_COMPLETE_CONFIRMED: return complete_trade(manager);
    case MAIL_EVENT_DISCUSS_AGAIN: return discuss_trade(false);
    case MAIL_EVENT_DISCUSS: return discuss_trade(true);
    case MAIL_EVENT_EXECUTE_OPTION:
    case MAIL_EVENT_VOID_OPTION: {
        const MAIL_MESSAGE* message = selected();
        if (message == nullptr) return 0;
        PLAYER* player = database.get_player(message->player_ids[0]);
        TEAM* team = database.get_team(action_team_id(*message));
        // Asked for before the test, so that a choice that came too late also rebuilds the page
        // and its menu.
        request_refresh();
        // The choice stands only while the option is open and the team is still his.
        if (player == nullptr || team == nullptr || player->contract.last_year_team_option == 0 ||
            team->team_id != manager.team_id)
            return 0;
        if (event == MAIL_EVENT_EXECUTE_OPTION) {
            team->exercise_option_year(*player, false);
        } else {
            team->void_option_year(*player, false);
        }
        return 0;
    }
    case MAIL_EVENT_ACCEPT_JOB: return accept_job_offer(manager);
    default: return 0;
    }
}
