// The pending notices kept for the loops that simulate days, shown one by one through the UI services.
#include "mytools/pending_notice.h"

#include <algorithm>
#include <deque>

#include "mytools/ui_services.h"

namespace {

// The notice shown now (pending until seen).
PENDING_NOTICE notice;
// The notices posted while another was pending, oldest first.
std::deque<PENDING_NOTICE> waiting;

PENDING_NOTICE make_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject,
                           int32_t reason) {
    PENDING_NOTICE made;
    made.pending = true;
    made.text = text != nullptr ? text : "";
    made.page_id = page_id;
    made.page_argument = page_argument;
    made.subject = subject;
    made.reason = reason;
    return made;
}

// The notice is shown now: it is handed to the interface once it is complete (a UI may answer it at once).
void show(const PENDING_NOTICE& next) {
    notice = next;
    ui_services().post_attention_message(true, notice.text.c_str(), notice.page_id, notice.page_argument);
}

bool same_notice(const PENDING_NOTICE& a, const PENDING_NOTICE& b) {
    return a.pending && a.text == b.text && a.page_id == b.page_id && a.page_argument == b.page_argument &&
           a.subject == b.subject && a.reason == b.reason;
}

// A notice of the day's checks and stops that opens the same page on the same subject.
bool same_place(const PENDING_NOTICE& a, int32_t page_id, int32_t page_argument, int32_t subject) {
    return a.pending && a.reason == 0 && a.page_id == page_id && a.page_argument == page_argument &&
           a.subject == subject;
}

bool post(const PENDING_NOTICE& next) {
    if (same_notice(notice, next) ||
        std::any_of(waiting.begin(), waiting.end(),
                    [&](const PENDING_NOTICE& other) { return same_notice(other, next); }))
        return true;
    // Those waiting come first.
    (void)is_notice_pending();
    if (notice.pending || !waiting.empty())
        waiting.push_back(next);
    else
        show(next);
    return true;
}

}  // namespace

bool post_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    return post(make_notice(text, page_id, page_argument, subject, 0));
}

bool add_to_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    const std::string line = text != nullptr ? text : "";
    if (same_place(notice, page_id, page_argument, subject)) {
        // The shown notice takes the longer text.
        notice.text += "\n" + line;
        ui_services().post_attention_message(false, "", 0, 0);
        ui_services().post_attention_message(true, notice.text.c_str(), page_id, page_argument);
        return true;
    }
    for (PENDING_NOTICE& other : waiting) {
        if (!same_place(other, page_id, page_argument, subject)) continue;
        other.text += "\n" + line;
        return true;
    }
    return post_pending_notice(text, page_id, page_argument, subject);
}

bool request_simulation_stop(int32_t reason, const char* text) {
    return post(make_notice(text, 0, 0, 0, reason));
}

const PENDING_NOTICE& pending_notice() { return notice; }

bool is_notice_pending() {
    if (!notice.pending && !waiting.empty() && ui_services().attention_free()) {
        const PENDING_NOTICE next = waiting.front();
        waiting.pop_front();
        show(next);
    }
    return notice.pending || !waiting.empty();
}

int32_t queued_notices() { return static_cast<int32_t>(waiting.size()); }

void clear_pending_notice() { notice = PENDING_NOTICE(); }

void discard_pending_notices() {
    clear_pending_notice();
    waiting.clear();
}
