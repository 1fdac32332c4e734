// The pending notice: the one message the user must see before the world may move on ("Attention!"),
// with the page that lets him act.
//
// It is model state: the day's checks and the stops the manager asked for
// (injuries, messages, trade proposals, reminders) set it only while none is
// pending, and the loops that simulate days stop while one is. It is answered
// once the user has seen it: the interface clears it when its box shows (an
// unattended run or a test clears it itself); a stop whose cause remains is
// posted again by the next day's check. The simulation's stop requests (the
// manager fired) are never dropped: one raised while a notice is pending waits
// its turn. Posting also hands it to the installed UI services, which only
// show it.
#pragma once

#include <cstdint>
#include <string>

struct PENDING_NOTICE {
    bool pending = false;
    // A notice that stops the play; a passing one is only shown (news of a roster the computer runs).
    bool stops = true;
    std::string text;
    int32_t page_id = 0;        // the page that opens (0: none)
    int32_t page_argument = 0;  // its argument (a team page's tab ...)
    int32_t subject = 0;        // what the page shows: a team page's team, the news page's message (0: none)
    int32_t reason = 0;         // why the simulation stops (STOP_REASON_...; 0: a check of the day)
    int32_t day = 0;            // the simulated day it was posted on (begin_notice_day's count)
};

// The simulation stops because the owner fired the human general manager.
constexpr int32_t STOP_REASON_MANAGER_FIRED = 12;

// Sets the notice when none is pending and shows it; false (nothing
// changed) while another is pending. A passing notice gives way to it.
bool post_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject = 0);
// A notice the user is shown without the play stopping for it (the loops go on; is_notice_pending stays
// false): set and shown when no notice is pending; one of the same page and subject takes the text as a
// line of its own, up to PASSING_NOTICE_LINES lines; false (nothing changed) otherwise.
bool post_passing_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject);
constexpr int32_t PASSING_NOTICE_LINES = 8;
// As post_pending_notice, but a notice of the same page and subject that is already pending takes the text as
// a line of its own (the day's injuries of one club in one box); false when another notice is pending.
bool add_to_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject);
// The simulation's stop request: the notice with its reason and no page to open. While another notice
// that stops the play is pending it waits behind it (the same text once) and becomes the notice once that one
// was seen: nothing the world tells the user with a stop is dropped. True when set or queued.
bool request_simulation_stop(int32_t reason, const char* text);
// The notice as it stands.
const PENDING_NOTICE& pending_notice();
// A notice that stops the play is pending; when none is, the first stop request waiting is made the notice
// now (shown, as a post shows it), so that a loop asking before it moves on stops for it.
bool is_notice_pending();
// Stop requests waiting behind the pending notice.
int32_t queued_stop_requests();
// The notice was shown (a stopping or a passing one): none is pending any more (the stop requests waiting
// keep their turn).
void clear_pending_notice();
// The world the notices are about is gone: neither the notice nor a stop request waits any more.
void discard_pending_notices();
// The day driver begins a day: a passing notice posted before the day before is no longer shown (its lines
// tell what the computer did days ago, for a roster it runs; a box shows the last day's news only).
void begin_notice_day();
