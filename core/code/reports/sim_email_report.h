// A human-run club's report of a simulated stretch of days, for its general manager: the introduction, one
// line per game the club played, its record in the division race, its three best performers of the stretch
// and the news the manager received. The in-game message form carries link tags and plain line breaks; the
// e-mail form is HTML. The pieces come from the "email_sim_msg_*" report templates.
#pragma once

#include <vector>

#include "reports/templates_engine.h"
#include "zirk/calendar_date.h"

class DATABASE;
class SCHEDULED_GAME;
class TEAM;

// The template engine's debug markers stay off while an e-mail is made (they are restored on every path).
struct EMAIL_DEBUG_MARKERS_OFF {
    uint8_t kept = report_settings().debug_templates;
    EMAIL_DEBUG_MARKERS_OFF() { report_settings().debug_templates = 0; }
    ~EMAIL_DEBUG_MARKERS_OFF() { report_settings().debug_templates = kept; }
    EMAIL_DEBUG_MARKERS_OFF(const EMAIL_DEBUG_MARKERS_OFF&) = delete;
    EMAIL_DEBUG_MARKERS_OFF& operator=(const EMAIL_DEBUG_MARKERS_OFF&) = delete;
};

// A template that loaded holds text or tokens; the engine has shown its box when it did not.
inline bool email_template_loaded(TEMPLATES_ENGINE* engine) {
    return engine != nullptr && (engine->token_count() > 0 || !engine->get_work_buffer().empty());
}

// The games of the world's list played from the first day to the world's current date (both included) and
// not deleted, in list order.
std::vector<const SCHEDULED_GAME*> sim_stretch_games(const DATABASE& database, const CALENDAR_DATE& first_day);

// Fills the club's email_text (emptied first) with its report of the stretch; message_form: the in-game
// message, else the HTML e-mail. With release the cached templates go afterwards (unless they are kept).
// False when a template could not be loaded: the text keeps what was made before it.
bool make_team_sim_email(DATABASE& database, TEAM& team, const std::vector<const SCHEDULED_GAME*>& games,
                         bool message_form, const CALENDAR_DATE& first_day, bool release);
