// A news item or personal message of the in-game mail: its texts, as far as the game utilities read them.
#include "news/mail_message.h"

bool MAIL_MESSAGE::get_plain_text(int32_t part, ZIRK_STRING& out) const {
    if (part != MAIL_TEXT_SUBJECT && part != MAIL_TEXT_BODY) {
        out = "";
        return false;
    }
    out = part == MAIL_TEXT_SUBJECT ? subject : body;
    for (;;) {
        const int32_t open = out.find(true, "<");
        if (open < 0) break;
        out.erase(open, open);
        const int32_t colon = out.find(true, ":", open);
        if (colon < 0) continue;
        const int32_t close = out.find(true, ">", colon);
        if (close >= 0) out.erase(colon, close);
    }
    return true;
}
