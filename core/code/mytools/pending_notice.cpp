// The pending notice kept for the loops that simulate days, shown through the UI services.
#include "mytools/pending_notice.h"

#include "mytools/ui_services.h"

namespace {

PENDING_NOTICE notice;

}  // namespace

bool post_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    if (notice.pending) return false;
    notice.pending = true;
    notice.text = text != nullptr ? text : "";
    notice.page_id = page_id;
    notice.page_argument = page_argument;
    notice.subject = subject;
    ui_services().post_attention_message(true, notice.text.c_str(), page_id, page_argument);
    return true;
}

bool add_to_pending_notice(const char* text, int32_t page_id, int32_t page_argument, int32_t subject) {
    if (!notice.pending) return post_pending_notice(text, page_id, page_argument, subject);
    if (notice.reason != 0 || notice.page_id != page_id || notice.page_argument != page_argument ||
        notice.subject != subject)
        return false;
    notice.text += "\n";
    notice.text += text != nullptr ? text : "";
    // The shown notice takes the longer text.
    ui_services().post_attention_message(false, "", 0, 0);
    ui_services().post_attention_message(true, notice.text.c_str(), page_id, page_argument);
    return true;
}

bool request_simulation_stop(int32_t reason, const char* text) {
    if (!post_pending_notice(text, 0, 0)) return false;
    notice.reason = reason;
    return true;
}

const PENDING_NOTICE& pending_notice() { return notice; }

bool is_notice_pending() { return notice.pending; }

void clear_pending_notice() { notice = PENDING_NOTICE(); }
