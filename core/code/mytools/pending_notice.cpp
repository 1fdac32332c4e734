// The pending notice kept for the loops that simulate days, shown through the UI services.
#include "mytools/pending_notice.h"

#include <algorithm>

#include "mytools/ui_services.h"

namespace {

PENDING_NOTICE notice;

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
    if (!post_pending_notice(text, 0, 0)) return false;
    notice.reason = reason;
    return true;
}

const PENDING_NOTICE& pending_notice() { return notice; }

bool is_notice_pending() { return notice.pending && notice.stops; }

void clear_pending_notice() { notice = PENDING_NOTICE(); }
