// Pages: registration, creation, the common events, the questions and notices, titles.
#include "framework/page_base.h"
#include "framework/person_action_openers.h"

#include <cstring>
#include <string>

#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/page_factory.h"
#include "framework/screen_frame.h"
#include "framework/window_ui_services.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/zirk_string.h"

namespace {

// The history title set_title recorded last. A page that sets the same title again is not recorded
// twice; once this is cleared, the next title counts as new.
std::string recorded_history_title;

// The window system hands the page back untyped. The cast must name WM_PAGE_BASE, the type
// PAGE_BASE's constructor registers the pointer as.
WM_PAGE_BASE* current_page() { return static_cast<WM_PAGE_BASE*>(get_area_current_page(-1)); }

// Null and blank text both give "", which set_title takes as no history title. For "  Roster "
// first is 2 and last is 7, so six characters from position 2 remain.
std::string trimmed(const char* text) {
    std::string out = text != nullptr ? text : "";
    const size_t first = out.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = out.find_last_not_of(" \t\r\n");
    return out.substr(first, last - first + 1);
}

void add_box(WM_PAGE_BASE& page, WM_DIALOG* box) {
    page.add_top_level_object(box, false);
    box->show();
}

}  // namespace

// One set of requests is shared by the pages. A request made anywhere waits here until the monitor
// of the current page serves it and takes its flag down.
PAGE_REQUESTS& page_requests() {
    static PAGE_REQUESTS requests;
    return requests;
}

void reset_recorded_history_title() { recorded_history_title.clear(); }

// --- WM_PAGE_BASE ---------------------------------------------------------------------------------------

namespace {

// The first page gets 1 and a deleted page's number is not handed out again, so a serial tells a
// new page from an earlier one that had the same address.
uint32_t next_page_serial() {
    static uint32_t made = 0;
    return ++made;
}

}  // namespace

WM_PAGE_BASE::WM_PAGE_BASE(int32_t id, int32_t index)
    : page_id(id), area_index(index), window_manager(&wm_system()), serial(next_page_serial()) {}

// A negative index follows the window manager's current area, so the answer can change during the
// page's life. It can also be null, which is why the methods below test it and then do nothing or
// report a size of 0.
WM_SCREEN_AREA* WM_PAGE_BASE::area() const {
    if (area_index >= 0) return wm_area(area_index);
    return window_manager != nullptr ? window_manager->current_area : nullptr;
}

void WM_PAGE_BASE::add_child(WM_SCREEN_OBJECT* object, bool relative) {
    if (WM_SCREEN_AREA* a = area()) a->add_child(object, relative);
}

void WM_PAGE_BASE::remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative) {
    if (WM_SCREEN_AREA* a = area()) a->remove_child(object, destroy, relative);
}

int32_t WM_PAGE_BASE::get_width() { return area() != nullptr ? area()->get_width() : 0; }
int32_t WM_PAGE_BASE::get_height() { return area() != nullptr ? area()->get_height() : 0; }
int32_t WM_PAGE_BASE::handle(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

void WM_PAGE_BASE::add_top_level_object(WM_SCREEN_OBJECT* object, bool relative) {
    if (WM_SCREEN_AREA* a = area()) a->add_top_level_object(object, relative);
}

// --- The page call-backs ----------------------------------------------------------------------------------

void page_create_callback(WM_SYSTEM* system) {
    if (WM_PAGE_BASE* page = current_page()) page->create(system);
}

// The boxes PAGE_BASE opens use this handler too. An answer therefore goes to the page that is
// current when the button is pressed, which need not be the one that opened the box.
int32_t page_handle_callback(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    WM_PAGE_BASE* page = current_page();
    return page != nullptr ? page->handle(object, event, value) : 0;
}

int32_t page_monitor_callback() {
    WM_PAGE_BASE* page = current_page();
    return page != nullptr ? page->monitor() : 0;
}

void page_update_link_callback() {
    if (WM_PAGE_BASE* page = current_page()) page->update_page_link();
}

// The pointer was registered as WM_PAGE_BASE*, and it must be cast back to exactly that before the
// delete. The caller's pointer is cleared so that it does not go on naming the deleted page.
void page_delete_callback(void** page) {
    delete static_cast<WM_PAGE_BASE*>(*page);
    *page = nullptr;
}

// A null page equals nothing, and a null other is turned down by the dynamic_cast in
// PAGE_BASE::is_same_page.
bool page_compare_callback(void* page, void* other) {
    auto* a = static_cast<WM_PAGE_BASE*>(page);
    return a != nullptr && a->is_same_page(static_cast<WM_PAGE_BASE*>(other));
}

int32_t ignore_event(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

namespace {
PENDING_ANSWER_HANDLER pending_answer_handler = nullptr;
// Asked for question kinds 204 and 205. While none is installed, such a question is cleared
// without a box.
COACH_CONTRACT_QUESTION_OPENER coach_contract_question_opener = nullptr;
}  // namespace

void set_pending_answer_handler(PENDING_ANSWER_HANDLER handler) { pending_answer_handler = handler; }
void set_coach_contract_question_opener(COACH_CONTRACT_QUESTION_OPENER opener) {
    coach_contract_question_opener = opener;
}

// Only the low byte of the code counts: 399 is 256 + 143 and asks question 143. A code whose low
// byte is 0 withdraws the waiting question.
void set_pending_question(int32_t code, const char* text) {
    PAGE_REQUESTS& requests = page_requests();
    const uint8_t kind = static_cast<uint8_t>(code & 0xFF);
    requests.action_kind = kind;
    requests.question = kind != 0;
    requests.question_text = text != nullptr ? text : "";
}

// Reports a question only until its box has been opened. After that the answer is 0, although
// action_kind still holds the kind.
uint8_t pending_question_code() {
    const PAGE_REQUESTS& requests = page_requests();
    return requests.question ? static_cast<uint8_t>(requests.action_kind) : 0;
}

ZIRK_STRING get_pending_question_text() { return ZIRK_STRING(page_requests().question_text.c_str()); }

ZIRK_STRING get_pending_notice_text() { return ZIRK_STRING(attention_notice().text.c_str()); }

// A team_id of 0 means the coach's own team. A club with a parent takes its organisation from
// there: team 12 under parent 3 gives organisation 3 and the league of team 3, while team 3
// itself, with no parent, gives 3 as well. A coach or team that is not found leaves a null
// pointer, so callers must test for it.
COACH_ACTION_CONTEXT coach_action_context(int32_t coach_id, int32_t team_id, int32_t page_id) {
    COACH_ACTION_CONTEXT context;
    context.coach_id = coach_id;
    context.page_id = page_id;
    context.coach = lookups().coach(coach_id);
    if (team_id == 0 && context.coach != nullptr) team_id = context.coach->team_id;
    context.team_id = team_id;
    context.team = team_id != 0 ? lookups().team(team_id) : nullptr;
    if (context.team != nullptr) {
        const int32_t parent = context.team->parent_team_id;
        context.organisation_team_id = parent != 0 ? parent : team_id;
        // A parent that names no team leaves the organisation without a league.
        const TEAM* organisation = parent != 0 ? lookups().team(parent) : context.team;
        context.organisation_league = organisation != nullptr ? lookups().league(organisation->league_id) : nullptr;
    }
    return context;
}

// --- PAGE_BASE -------------------------------------------------------------------------------------------

PAGE_BASE::PAGE_BASE(int32_t id) : WM_PAGE_BASE(id, WM_AREA_MAIN) {
    // The explicit cast fixes the type behind the untyped pointer; the callbacks above cast back
    // to the same one. The comparison set below lets the window system ask whether a pending page
    // equals another.
    wm_register_page(WM_AREA_MAIN, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, id, page_update_link_callback);
    if (WM_SCREEN_AREA* a = wm_area(WM_AREA_MAIN)) a->pending.compare_callback = page_compare_callback;
}

// Only marks the area. The page is not rebuilt inside this call, so a handler may go on using its
// objects until it returns.
void PAGE_BASE::request_refresh() {
    if (WM_SCREEN_AREA* a = area()) a->refresh_requested = 1;
}

// The document this page's own browser shows, when it has one.
bool PAGE_BASE::own_browser_document(PAGE_HISTORY_DOCUMENT& document) const {
    const PAGE_HISTORY_BROWSER& browsers = page_history_browser();
    return browsers.document_in != nullptr && area() != nullptr && browsers.document_in(area(), document);
}

void PAGE_BASE::create(WM_SYSTEM*) {
    if (!draw_background_image(false)) {
        error_msgbox("PAGE_BASE::create - unable to draw background image");
        return;
    }
    if (upper_area_page == nullptr) {
        error_msgbox("PAGE_BASE::create - invalid upper area page");
        return;
    }
    // The start screen's credits show over the empty database of a first start: a page needs a database (or
    // the setup of a new world), not a loaded world.
    const bool loaded = gs_game_database != nullptr || gs_setup_database != nullptr;
    if (!loaded) return;
    PAGE_HISTORY& history = page_history();
    // Read before create_page, so that the steps after the build go by how the page was opened.
    const bool from_history = history.moving;
    // The players ticked in the lists are those of the page they were ticked on: every build of a page lets
    // them go, a refresh included (the player page keeps them, so that an action on them can be chosen there,
    // and so does a page opened from the history).
    if (!from_history && page_id != 4 && gs_game_database != nullptr)
        gs_game_database->clear_selected_players();
    // Must come before the current link is read: a set_title call during the build is what stores
    // the link of this page.
    create_page();
    // A page opened by moving in the history keeps the entry it came from;
    // any other is recorded once (a refresh keeps its entry).
    PAGE_LINK link;
    // An entry of -1 means the page is not in the history yet. A refresh comes through here again
    // with its entry already set, so neither branch changes it.
    if (get_current_page_link(link)) {
        if (from_history) {
            if (history_entry < 0) history_entry = history.moved_to;
        } else if (history_entry < 0) {
            PAGE_HISTORY_DOCUMENT document;
            const bool shows_document = own_browser_document(document);
            history_entry = add_page_history_entry(link, this, shows_document ? &document : nullptr);
        }
    }
    // The move is used up by this page. Left standing, it would make the next page opened take
    // over the same entry instead of getting its own.
    history.moving = false;
    history.moved_to = -1;
}

// Help topics and the shared answers are dealt with here, and only the rest reaches handle_page. A
// page's own event numbers must therefore stay clear of the help range and of the cases below, or
// its handler will not see them.
int32_t PAGE_BASE::handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (event >= HELP_TOPIC_FIRST && event <= HELP_TOPIC_LAST) {
        if (help_hooks().open_for != nullptr) help_hooks().open_for(object, static_cast<int32_t>(event));
        return 0;
    }
    switch (event) {
    case PAGE_EVENT_OK:
    case PAGE_EVENT_NO: return 4;
    case PAGE_EVENT_QUIT_YES:
        save_page_links();
        wm_close_all_dialogs();
        return -1;
    case PAGE_EVENT_ACTION_OK:
    case PAGE_EVENT_SHORT_DL:
    case PAGE_EVENT_LONG_DL:
    case PAGE_EVENT_WAIVER_NO:
    case PAGE_EVENT_WAIVER_PULL_BACK:
    case PAGE_EVENT_WAIVER2_NO:
    case PAGE_EVENT_WAIVER2_PULL_BACK:
        // The actions install their handler with the pages; a page alone has no answer to run.
        if (pending_answer_handler != nullptr) pending_answer_handler(*this, static_cast<int32_t>(event));
        // Asked for once the handler has run, so that the rebuilt page shows what the answer
        // changed.
        request_refresh();
        return 4;
    case PAGE_EVENT_DL_CANCEL: request_refresh(); return 4;
    case PAGE_EVENT_RESIGN_YES:
        // The resignation comes first, so the areas refreshed below are built for a manager who
        // has already left his club.
        resign_current_manager();
        wm_close_all_dialogs();
        wm_refresh_all_areas();
        return 6;
    default: return handle_page(object, event, value);
    }
}

// Does nothing without a world or a current manager, or when the manager has no team (an id of 0
// or less). The globals are updated last because they have to follow the manager's new state.
void resign_current_manager() {
    DATABASE* db = gs_game_database;
    HUMAN_MANAGER* manager = db != nullptr && db->world != nullptr ? db->current_human_manager : nullptr;
    if (manager == nullptr || manager->team_id <= 0) return;
    manager->leave_team_to_computer(db->get_team(manager->team_id));
    db->update_current_manager_globals();
}

// A help_id below 1 becomes topic 20000004, so the box has a "Help" in every case; refuse_input
// relies on this by passing 0.
MESSAGE_BOX* PAGE_BASE::open_message_box(int32_t help_id, const char* title, const char* text) {
    auto* box = new MESSAGE_BOX(skin_holder(), title, text, BUTTON_CHOICE{"Help", help_id < 1 ? 20000004 : help_id, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", PAGE_EVENT_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback);
    add_box(*this, box);
    return box;
}

int32_t PAGE_BASE::refuse_input(const std::string& message) {
    open_message_box(0, "Error!", message.c_str());
    request_refresh();
    return 0;
}

MESSAGE_BOX* PAGE_BASE::open_question_box(int32_t help_id, int32_t cancel_id, int32_t ok_id, const char* title,
                                          const char* text) {
    // A question whose "Cancel" reports nothing to the page is still left by it (and by Escape): the page's
    // plain "No" closes the box and changes nothing.
    if (cancel_id == 0) cancel_id = PAGE_EVENT_NO;
    MESSAGE_BOX* box = nullptr;
    // Only a negative id leaves "Help" out here. An id of 0 still gives the button, unlike in
    // open_message_box, which replaces it.
    if (help_id >= 0) {
        box = new MESSAGE_BOX(title, text, BUTTON_CHOICE{"Help", help_id, 0, BUTTON_HELP},
                              BUTTON_CHOICE{"OK", ok_id, 0, BUTTON_POSITIVE},
                              BUTTON_CHOICE{"Cancel", cancel_id, 0, BUTTON_CANCEL}, page_handle_callback);
    } else {
        box = new MESSAGE_BOX(skin_holder(), title, text, BUTTON_CHOICE{"OK", ok_id, 0, BUTTON_POSITIVE},
                              BUTTON_CHOICE{"Cancel", cancel_id, 0, BUTTON_CANCEL}, page_handle_callback);
    }
    add_box(*this, box);
    return box;
}

// Serves the waiting requests in a fixed order: quit, resign, question, help key, notice, the
// notice's page, and last the page's own extra_monitor. Most steps return once they have acted,
// and the rest waits for a later pass; a question does not return, so the steps after it still run
// in the same pass.
int32_t PAGE_BASE::monitor() {
    PAGE_REQUESTS& requests = page_requests();
    if (requests.quit) {
        // Taken down before the box opens, or the next pass would open a second one.
        requests.quit = false;
        message_box = new MESSAGE_BOX("Quit Program", "Are you sure you want to quit the program?",
                                      BUTTON_CHOICE{"Help", 20000005, 0, BUTTON_HELP},
                                      BUTTON_CHOICE{"Yes", PAGE_EVENT_QUIT_YES, 0, BUTTON_POSITIVE},
                                      BUTTON_CHOICE{"No", PAGE_EVENT_NO, 0, BUTTON_CANCEL}, page_handle_callback);
        add_box(*this, message_box);
        return 0;
    }
    if (requests.resign) {
        requests.resign = false;
        const DATABASE* db = gs_game_database;
        const HUMAN_MANAGER* manager = db != nullptr ? db->current_human_manager : nullptr;
        const TEAM* team = manager != nullptr && manager->team_id > 0 ? lookups().team(manager->team_id) : nullptr;
        // Kept as a std::string because the name the database returns is a temporary that ends
        // with this statement. A team that cannot be found is called "your team".
        const std::string team_name = team != nullptr ? db->get_team_name(team->team_id, true).c_str() : "your team";
        const std::string text = "Are you sure you want to quit as the manager of " + team_name + "?";
        message_box = new MESSAGE_BOX("Quit", text.c_str(), BUTTON_CHOICE{"Help", 20000026, 0, BUTTON_HELP},
                                      BUTTON_CHOICE{"Yes", PAGE_EVENT_RESIGN_YES, 0, BUTTON_POSITIVE},
                                      BUTTON_CHOICE{"No", PAGE_EVENT_OK, 0, BUTTON_CANCEL}, page_handle_callback);
        add_box(*this, message_box);
        return 0;
    }
    if (requests.question) serve_pending_question();
    if (help_hooks().serve_key != nullptr && help_hooks().serve_key()) return 0;
    ATTENTION_NOTICE& notice = attention_notice();
    if (notice.flag) {
        // A copy, as the notice's own text is cleared a few lines below. The help topic follows
        // the page: a notice for page 6 opens topic 22000006.
        const ZIRK_STRING text = get_pending_notice_text();
        open_message_box(22000000 + notice.page_id, "Attention!", text.c_str());
        // The trace log keeps what stopped the play, and the page it opens.
        add_to_log_file("attention", (std::to_string(notice.page_id) + " " + text.c_str()).c_str(), false);
        // Only the flag and the text go; page_id stays set. A later pass then finds no flag but
        // still a page, and opens it through open_pending_page.
        notice.flag = false;
        notice.text.clear();
        // Seen: the play may go on (a stop whose cause remains is posted again by the next day's check).
        clear_pending_notice();
        return 0;
    }
    if (notice.page_id >= 1) {
        // A result of 0 means the id belongs to no page that notices can open, and the pass goes
        // on as if there were none.
        const int32_t opened = open_pending_page();
        if (opened != 0) return opened;
    }
    // A notice that waited behind the one just seen is shown once that one's box is closed and its page open.
    if (queued_notices() > 0) (void)is_notice_pending();
    return extra_monitor();
}

// A question about a player, team or league that no longer resolves is
// dropped with an error box instead of reading a record that is not there.
int32_t PAGE_BASE::serve_pending_question() {
    PAGE_REQUESTS& requests = page_requests();
    const int32_t kind = requests.action_kind;
    if (kind == 143) {
        PLAYER* player = lookups().player(requests.action_subject);
        TEAM* team = player != nullptr ? lookups().team(player->team_id) : nullptr;
        LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
        // The lookups above hang on each other, so a null league also covers a player without a
        // team and a team without a league.
        if (player == nullptr || league == nullptr) {
            error_msgbox("PAGE_BASE::monitor - the player of the question no longer exists");
        } else {
            // The 60-day list is offered for a player of the asking club at the top of its organisation, or
            // for one on his organisation's 40-man roster; the short list's length is then that of the
            // asking club's league (its parent league when it has one).
            TEAM* asking = lookups().team(requests.action_team);
            const TEAM* organisation = lookups().team(player->organization_id);
            const bool top_club = asking != nullptr && player->team_id == asking->team_id && asking->parent_team_id == 0;
            const bool forty_man =
                organisation != nullptr && roster_slots_hold_player(organisation->secondary_roster, player->id);
            // With neither condition met, only the short list is offered, and its length comes
            // from the league of the player's own team.
            const bool long_list = top_club || forty_man;
            const LEAGUE* length_league = league;
            if (long_list && asking != nullptr) {
                const LEAGUE* own = lookups().league(asking->league_id);
                const LEAGUE* parent = own != nullptr && own->parent_league_id != 0 ? lookups().league(own->parent_league_id)
                                                                                    : nullptr;
                length_league = parent != nullptr ? parent : own != nullptr ? own : league;
            }
            // Must stay alive until the box is built, since short_list only points into it. A
            // league with 15 days gives "15-Day DL".
            const std::string days = std::to_string(length_league->rules_disabled_list_days) + "-Day DL";
            const char* text = "Please select the disabled list to which this player should be assigned:";
            const BUTTON_CHOICE cancel{"Cancel", PAGE_EVENT_DL_CANCEL, 0, BUTTON_CANCEL};
            const BUTTON_CHOICE short_list{days.c_str(), PAGE_EVENT_SHORT_DL, 0, BUTTON_POSITIVE};
            MESSAGE_BOX* box = long_list
                                   ? new MESSAGE_BOX("Attention", text, cancel, short_list,
                                                     BUTTON_CHOICE{"60-Day DL", PAGE_EVENT_LONG_DL, 0, BUTTON_OTHER},
                                                     page_handle_callback)
                                   : new MESSAGE_BOX(skin_holder(), "Attention", text, cancel, short_list,
                                                     page_handle_callback);
            add_box(*this, box);
        }
    } else if (kind == 134 || kind == 137) {
        // Both kinds ask the same question and differ only in the events they send back, which
        // tells the answer handler which of the two was asked.
        const int32_t pull = kind == 134 ? PAGE_EVENT_WAIVER_PULL_BACK : PAGE_EVENT_WAIVER2_PULL_BACK;
        const int32_t no = kind == 134 ? PAGE_EVENT_WAIVER_NO : PAGE_EVENT_WAIVER2_NO;
        auto* box = new MESSAGE_BOX(skin_holder(), "Question",
                                    "Do you want the player to be automatically removed from waivers if claimed?",
                                    BUTTON_CHOICE{"Yes, pull back", pull, 0, BUTTON_POSITIVE},
                                    BUTTON_CHOICE{"NO", no, 0, BUTTON_NEGATIVE}, page_handle_callback);
        add_box(*this, box);
    } else if (kind == 204 || kind == 205) {
        if (coach_contract_question_opener != nullptr) coach_contract_question_opener(*this, kind);
    } else {
        const ZIRK_STRING text = get_pending_question_text();
        // Other kinds bring their own text and take their help topic from the kind: 12 gives
        // 25000012. "OK" runs the installed answer handler, while "Cancel" sends the plain "No",
        // which runs nothing.
        open_question_box(25000000 + kind, PAGE_EVENT_NO, PAGE_EVENT_ACTION_OK, "Question", text.c_str());
    }
    // Cleared in every case, also when the player was not found or no opener is installed, so that
    // the question does not come back on each pass. The kind, subject and team stay set, because
    // the answer arrives later through handle.
    requests.question = false;
    requests.question_text.clear();
    return 0;
}

namespace {

// The league whose draft (or rule 5 draft) event of today stopped the day; the league the draft pages
// opened last when none is open today.
int32_t draft_notice_league(bool rule5) {
    // The first league with a matching event wins, in the order of the world's list.
    const WORLD* world = lookups().world();
    if (world != nullptr) {
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
            if (league == nullptr) continue;
            static const int32_t DRAFT_TYPES[] = {1, 2, 6, 7};
            // For the rule 5 draft only event type 4 is asked for; otherwise any of the four types
            // listed above will do.
            for (int32_t type : DRAFT_TYPES)
                if (world->is_league_event_today(false, league->league_id, rule5 ? 4 : type)) return league->league_id;
        }
    }
    return local_user().draft_league_id;
}

}  // namespace

// These are the ids open_pending_page has a case for. The two lists must change together: an id
// known only here would be announced and then open nothing.
bool is_notice_page(int32_t page_id) {
    switch (page_id) {
    case 28:
    case 35:
    case 6:
    case 19:
    case 5:
    case 4:
    case 3: return true;
    default: return false;
    }
}

// Each case sets the notice's page_id to 0 before it opens the page. Otherwise the monitor of the
// new page would find the id still there and open the page again. Returns 10 when a page was
// opened and 0 for an id without a case.
int32_t PAGE_BASE::open_pending_page() {
    ATTENTION_NOTICE& notice = attention_notice();
    const int32_t id = notice.page_id;
    // The notice's own subject comes first; the one in the page requests counts only when that is
    // 0.
    const int32_t subject = notice.subject != 0 ? notice.subject : page_requests().notice_subject;
    switch (id) {
    case 28:
    case 35:
        notice.page_id = 0;
        // Set before the page is opened, so that the league is in place when the page is built.
        // Page 35 asks for the rule 5 draft, page 28 for the other one.
        local_user().draft_league_id = draft_notice_league(id == 35);
        open_page(id, 0, 0);
        return 10;
    case 6: {
        // The manager's mail with the message the notice announced (its news tab either way).
        notice.page_id = 0;
        PAGE_LINK link;
        link.page_id = id;
        // The values carry no names, so their order is what gives them meaning. The link is
        // rewound afterwards because it has to be read from its first value.
        for (int32_t value : {-1, subject, 2010, 1, 0}) link.write_int(value);
        link.rewind();
        // Without a subject, or when no page can be made from the link, the page is opened the
        // plain way below.
        if (subject > 0 && create_page_from_link(link)) return 10;
        open_page(id, 1, 0);
        return 10;
    }
    // The champions' notice opens the history on its Champions tab.
    case 19:
        notice.page_id = 0;
        open_page(id, 2, 0);
        return 10;
    case 5: notice.page_id = 0; open_page(id, 0, 0); return 10;
    case 4: notice.page_id = 0; open_page(id, subject, 1); return 10;
    case 3: {
        notice.page_id = 0;
        // An argument of 0 stands for tab 5, and a club with a parent gets tab 5 whatever was
        // asked. With argument 2, a club without a parent opens on tab 2 and its affiliate on tab
        // 5.
        int32_t tab = notice.page_argument == 0 ? 5 : notice.page_argument;
        const TEAM* team = lookups().team(subject);
        if (team != nullptr && team->parent_team_id > 0) tab = 5;
        open_page(id, subject, tab);
        return 10;
    }
    default: return 0;
    }
}

// Two pages are the same when their ids match and they write the same link bytes, so what a page
// puts into its link decides what counts as a different page. A page that cannot write a link
// equals none, not even itself.
bool PAGE_BASE::is_same_page(WM_PAGE_BASE* other) {
    auto* page = dynamic_cast<PAGE_BASE*>(other);
    if (page == nullptr || page->page_id != page_id) return false;
    PAGE_LINK mine, theirs;
    if (!write_to_page_link(mine) || !page->write_to_page_link(theirs)) return false;
    return mine.bytes == theirs.bytes;
}

// Brings the history entry up to date with the page's present state, such as a tab changed since
// it was recorded. A page without an entry has nothing to update.
void PAGE_BASE::update_page_link() {
    PAGE_LINK link;
    if (history_entry < 0 || !write_to_page_link(link)) return;
    link.page_id = page_id;
    link.title = main_title;
    history_refresh_page_link(link, history_entry);
}

bool PAGE_BASE::set_title(const char* main, const char* sub, const char* history_title, uint32_t text_colour,
                          uint32_t background_colour, const IMAGE* sub_picture, const IMAGE* left_picture,
                          const IMAGE* right_picture) {
    // Nothing to do when the page and the upper bar both already show these texts. The bar is
    // compared as well because it is a separate object whose text may differ from the page's.
    // Colours and pictures play no part in the comparison, and a null sub title never takes this
    // way out.
    if (main != nullptr && sub != nullptr && upper_area_page != nullptr && has_main_title && has_sub_title &&
        main_title == main && sub_title == sub && upper_area_page->title_text == main &&
        upper_area_page->has_subtitle && upper_area_page->subtitle_text == sub)
        return true;
    if (main == nullptr) {
        error_msgbox("PAGE_BASE::set_title - invalid main string");
        return false;
    }
    // Stored before the bar is checked, so the page knows its title even when there is no bar to
    // show it.
    main_title = main;
    has_main_title = true;
    has_sub_title = sub != nullptr;
    sub_title = sub != nullptr ? sub : "";
    if (upper_area_page == nullptr) {
        error_msgbox("PAGE_BASE::set_title - invalid upper area page");
        return false;
    }
    if (lower_area_page == nullptr) error_msgbox("PAGE_BASE::set_title - invalid lower area page");
    std::string history = trimmed(history_title);
    if (history.empty()) history = main_title;
    // Compared with the title recorded last, so that building the page again does not add it to
    // the recent pages a second time.
    if (!history.empty() && history != recorded_history_title) {
        PAGE_LINK link;
        if (write_to_page_link(link)) {
            link.page_id = page_id;
            link.set_title_string(history.c_str());
            add_recent_page_link(link);
            set_current_page_link(link);
        } else {
            // Without this the link of the page before would still pass for the current one.
            clear_current_page_link();
        }
        if (!upper_area_page->refresh_bookmark_menu()) {
            error_msgbox("PAGE_BASE::set_title - unable to refresh bookmark menu");
            return false;
        }
        // Set only after the menu took the change; after a failure the next call records the title
        // again.
        recorded_history_title = history;
    }
    return upper_area_page->set_title(main, sub, text_colour, background_colour, sub_picture, left_picture,
                                      right_picture);
}
