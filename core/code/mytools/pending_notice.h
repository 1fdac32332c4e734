// The pending notices: the messages the user must see before the world may move on ("Attention!"), each
// with the page that lets him act.
//
// They are model state: the day's checks, a game that cannot be played, the stops the manager asked for
// (injuries, messages, trade proposals, reminders) and the simulation's stop requests (the manager fired)
// post them, and the loops that simulate days stop while one is pending. None is dropped: a notice posted
// while another is pending waits its turn behind it, and the notices of a day are shown one after another in
// the order they came, each opening its own page. The first is the notice shown now (handed to the installed
// UI services, which show it); it is answered once the user has seen it: the interface clears it when its box
// shows (an unattended run or a test clears it itself), and the next one comes forward as soon as the
// interface is free for it (its box seen and its page open). A stop whose cause remains is posted again by
// the next day's check.
#pragma once

#include <cstdint>
#include <string>

struct PENDING_NOTICE {
    bool pending = false;
    std::string text;
    int32_t page_id = 0;        // the page that opens (0: none)
    int32_t page_argument = 0;  // its argument (a team page's tab ...)
    int32_t subject = 0;        // what the page shows: a team page's team, the news page's message (0: none)
    int32_t reason = 0;         // why the simulation stops (STOP_REASON_...; 0: a check of the day)
};

// The simulation stops because the owner fired the human general manager.
constexpr int32_t STOP_REASON_MANAGER_FIRED = 12;

// Posts a notice: shown at once when none is pending, else it waits behind the notices pending, in order. A
// notice the same as one pending (text, page and subject) is not posted twice. True (nothing is dropped).
bool post_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject = 0);
// As post_pending_notice, but a notice of the same page and subject that is pending (shown now and not yet
// seen, or waiting) takes the text as a line of its own: the day's injuries of one club in one box.
bool add_to_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject);
// The simulation's stop request: a notice with its reason and no page to open, posted as any other (the same
// reason and text once).
bool request_simulation_stop(int32_t reason, const char* text);
// The notice shown now, as it stands.
const PENDING_NOTICE& pending_notice();
// A notice is pending (shown now, or waiting its turn). When the one shown was seen and the interface is free
// for the next (UI_SERVICES::attention_free), the first waiting is made the notice now (shown, as a post
// shows it), so that a loop asking before it moves on stops for it.
bool is_notice_pending();
// The notices waiting behind the one shown now.
int32_t queued_notices();
// The notice shown now was seen: it is no longer pending (those waiting keep their turn).
void clear_pending_notice();
// The world the notices are about is gone: none is pending or waits any more.
void discard_pending_notices();
