// TEAM: the team's transaction, news and injury logs and the day's transaction texts.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"

namespace {

bool is_empty(const char* text) { return text == nullptr || text[0] == '\0'; }

// The team's link with nickname, ": " and the text: how a league log names the team.
ZIRK_STRING league_line(const TEAM& team, const char* text) {
    ZIRK_STRING line(get_html_link(team, true));
    line.append(": ");
    line.append(text);
    return line;
}

// A day's text gains a line at a time, thousands of bytes of them on a busy day (a reorganisation logs each
// player it moves): a line that does not fit doubles the buffer (or grows it to fit the line), where growing
// it to the exact length at every append copied the whole text again for each line.
void append_line(ZIRK_STRING& day_text, const char* text) {
    const int32_t capacity = day_text.get_capacity();
    const int64_t needed = int64_t{day_text.get_length()} + static_cast<int64_t>(std::strlen(text)) + 2;
    if (needed > capacity && needed < INT32_MAX / 2)
        day_text.reserve(static_cast<int32_t>(std::max<int64_t>(needed, int64_t{capacity} * 2)));
    day_text.append(text);
    day_text.append("\n");
}

}  // namespace

bool TEAM::add_transaction(const char* text, bool main, bool to_league) {
    const TEXT_LOG_SERVICES& logs = text_logs();
    if (logs.logs_suspended()) return false;
    if (is_empty(text)) return true;
    if (main) logs.add_line(text, TXT_TEAM_TRANSACTIONS, team_id);
    logs.add_line(text, TXT_TEAM_ALL_TRANSACTIONS, team_id);
    if (main) append_line(transaction_texts[0], text);
    append_line(transaction_texts[1], text);
    if (to_league) {
        const ZIRK_STRING line = league_line(*this, text);
        append_line(transaction_texts[2], line.c_str());
        if (main) {
            append_line(transaction_texts[3], line.c_str());
            logs.add_line(line.c_str(), TXT_LEAGUE_TRANSACTIONS, league_id);
        }
        logs.add_line(line.c_str(), TXT_LEAGUE_ALL_TRANSACTIONS, league_id);
    }
    return true;
}

bool TEAM::add_news(const char* text, bool to_league) {
    if (is_empty(text)) return true;
    const TEXT_LOG_SERVICES& logs = text_logs();
    logs.add_line(text, TXT_TEAM_NEWS, team_id);
    if (to_league) logs.add_line(league_line(*this, text).c_str(), TXT_LEAGUE_NEWS, league_id);
    return true;
}

bool TEAM::add_injury(const char* text) {
    if (is_empty(text)) return true;
    const TEXT_LOG_SERVICES& logs = text_logs();
    logs.add_line(text, TXT_TEAM_INJURIES, team_id);
    const LEAGUE* league = lookups().league(league_id);
    if (league != nullptr && league->deleted == 0 && inactive == 0)
        logs.add_line(league_line(*this, text).c_str(), TXT_LEAGUE_INJURIES, league_id);
    return true;
}
