// Scouts sent to the page's league or to its draft pool: a refusal while the scout already does that, else a
// question with the days it takes; "OK" gives him the task.
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/world/record_lookups.h"
#include "pages/transactions/transactions_page.h"

// Handles the page's scouting events in two passes. A menu event carries a scout's id added to a
// base code; it stores the id in pending_scout_id and shows a refusal or opens a question. The
// question names one of three confirm codes, and their branches, tested first, read the stored id,
// so they rely on the menu event having come before. A confirmed task asks for a refresh and
// returns 4; the other paths return 0.
int32_t LEAGUE_TRANSACTIONS_PAGE::handle_scouting_event(int32_t code) {
    DATABASE& db = *gs_game_database;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return 0;
    if (code == TX_EVENT_SCOUT_LEAGUE || code == TX_EVENT_QUICK_SCOUT_LEAGUE) {
        COACH::assign_league_scouting(pending_scout_id, code == TX_EVENT_QUICK_SCOUT_LEAGUE, league_id);
        request_refresh();
        return 4;
    }
    if (code == TX_EVENT_SCOUT_DRAFT_POOL) {
        COACH::assign_draft_pool_scouting(league_id, pending_scout_id);
        request_refresh();
        return 4;
    }
    // The id is the distance from the base code: 12 above TX_EVENT_SEND_QUICK_SCOUT is scout 12,
    // quick. The plain codes must therefore stay at or below the quick base.
    const bool quick = code > TX_EVENT_SEND_QUICK_SCOUT;
    const int32_t scout_id = code - (quick ? TX_EVENT_SEND_QUICK_SCOUT : TX_EVENT_SEND_SCOUT);
    COACH* scout = db.get_coach(scout_id);
    if (scout == nullptr) return 0;
    pending_scout_id = scout_id;
    const bool pool = !quick && tab_item_id == TX_TAB_DRAFT_POOL;
    const COACH_TASK& task = scout->current_task;
    // The test for days left binds to the full forms alone, so a full task that has run out can be
    // given again.
    const bool on_it =
        task.data == league_id &&
        (quick ? task.type == SCOUTING_TASK_LEAGUE
               : task.type == (pool ? SCOUTING_TASK_DRAFT_POOL : SCOUTING_TASK_LEAGUE) && task.days_left > 0);
    const std::string name = scout->get_full_name(false).c_str();
    if (on_it) {
        const std::string text =
            std::string(league->name.c_str()) +
            (pool ? " draft pool is already being scouted by " : " is already being scouted by ") + name +
            "!";
        open_message_box(30000017, "Information", text.c_str());
        return 0;
    }
    std::string text;
    // A busy scout is not refused; his present status is put in front of the question.
    if (task.busy != 0) {
        ZIRK_STRING status;
        scout->get_scouting_status_text(status, db);
        text = std::string(status.c_str()) + " ";
    }
    const int32_t kind = quick  ? SCOUTING_TASK_QUICK_LEAGUE
                         : pool ? SCOUTING_TASK_DRAFT_POOL
                                : SCOUTING_TASK_LEAGUE;
    text += "Send " + name + (quick ? " to quick-scout the " : " to scout the ") + league->abbr.c_str() +
            (pool ? " draft pool?" : "?") + " This would take " +
            std::to_string(COACH::compute_scouting_days(scout_id, kind, league_id)) + " day(s).";
    open_question_box(-1, 0,
                      quick  ? TX_EVENT_QUICK_SCOUT_LEAGUE
                      : pool ? TX_EVENT_SCOUT_DRAFT_POOL
                             : TX_EVENT_SCOUT_LEAGUE,
                      "Question", text.c_str());
    return 0;
}
