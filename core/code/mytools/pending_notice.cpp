// The pending notice kept for the loops that simulate days, shown through the UI services.
#include "mytools/pending_notice.h"

#include <algorithm>
#include <deque>

#include "mytools/ui_services.h"

namespace {

PENDING_NOTICE notice;
// The stop requests raised while a stopping notice was pending, oldest first.
std::deque<PENDING_NOTICE> queued_stops;
// The days begun (begin_notice_day), the stamp of each notice posted.
int32_t notice_day = 0;

}  // namespace

namespace {

void set_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject, bool stops) {
    // A passing notice still to be shown gives way.
    if (notice.pending) ui_services().post_attention_message(false, "", 0, 0);
    notice = PENDING_NOTICE();
    notice.pending = true;
    notice.stops = stops;
    notice.text = text != nullptr ? text : "";
    notice.page_id = page_id;
    notice.page_argument = page_argument;
    notice.subject = subject;
    notice.day = notice_day;
    ui_services().post_attention_message(true, notice.text.c_str(), page_id, page_argument);
}

}  // namespace

bool post_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    if (notice.pending && notice.stops) return false;
    set_notice(text, page_id, page_argument, subject, true);
    return true;
}

namespace {

bool same_place(int32_t page_id, int32_t page_argument, int32_t subject) {
    return notice.reason == 0 && notice.page_id == page_id && notice.page_argument == page_argument &&
           notice.subject == subject;
}

// The text as a line of its own; the shown notice takes the longer text.
void add_line(const char* text, int32_t page_id, int32_t page_argument) {
    notice.text += "\n";
    notice.text += text != nullptr ? text : "";
    ui_services().post_attention_message(false, "", 0, 0);
    ui_services().post_attention_message(true, notice.text.c_str(), page_id, page_argument);
}

}  // namespace

bool add_to_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    if (!notice.pending || !notice.stops) return post_pending_notice(text, page_id, page_argument, subject);
    if (!same_place(page_id, page_argument, subject)) return false;
    add_line(text, page_id, page_argument);
    return true;
}

bool post_passing_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    if (!notice.pending) {
        set_notice(text, page_id, page_argument, subject, false);
        return true;
    }
    if (!same_place(page_id, page_argument, subject)) return false;
    const int32_t lines = 1 + static_cast<int32_t>(std::count(notice.text.begin(), notice.text.end(), '\n'));
    if (!notice.stops && lines >= PASSING_NOTICE_LINES) return false;
    add_line(text, page_id, page_argument);
    return true;
}

bool request_simulation_stop(int32_t reason, const char* text) {
    // The requests keep their order: one waiting comes first.
    (void)is_notice_pending();
    if (post_pending_notice(text, 0, 0)) {
        notice.reason = reason;
        return true;
    }
    const std::string shown = text != nullptr ? text : "";
    const auto same = [&](const PENDING_NOTICE& other) {
        return other.reason == reason && other.text == shown;
    };
    if (same(notice) || std::any_of(queued_stops.begin(), queued_stops.end(), same)) return true;
    PENDING_NOTICE waiting;
    waiting.pending = true;
    waiting.text = shown;
    waiting.reason = reason;
    queued_stops.push_back(waiting);
    return true;
}

const PENDING_NOTICE& pending_notice() { return notice; }

bool is_notice_pending() {
    if ((!notice.pending || !notice.stops) && !queued_stops.empty()) {
        const PENDING_NOTICE next = queued_stops.front();
        queued_stops.pop_front();
        set_notice(next.text.c_str(), next.page_id, next.page_argument, next.subject, true);
        notice.reason = next.reason;
    }
    return notice.pending && notice.stops;
}

int32_t queued_stop_requests() { return static_cast<int32_t>(queued_stops.size()); }

void clear_pending_notice() { notice = PENDING_NOTICE(); }

void discard_pending_notices() {
    clear_pending_notice();
    queued_stops.clear();
}

void begin_notice_day() {
    if (notice.pending && !notice.stops && notice.day < notice_day) {
        ui_services().post_attention_message(false, "", 0, 0);
        clear_pending_notice();
    }
    ++notice_day;
}
