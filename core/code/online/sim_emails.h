// The sim-result e-mails to the general managers after a simulated stretch of days: each human-run club's
// report of the stretch (reports/sim_email_report.h) as an in-game message and, when the manager has an
// e-mail address and the world its SMTP server, as an HTML e-mail through the world's e-mail settings, its
// subject and frame from the templates "email_sim_subject_html.tpl" and "email_sim_msg_html.tpl".
#pragma once

#include <cstdint>
#include <string>

#include "zirk/calendar_date.h"

class DATABASE;

struct SIM_EMAILS_RESULT {
    int32_t sent = 0;
    int32_t failed = 0;
    std::string errors;  // one line (ending in "\n") per e-mail that failed
    bool templates_loaded = true;
};

// From the first day to the world's current date. create: every human-run club builds its reports and its
// manager gets the in-game message; send: the e-mails go out (else they are only made). A failed e-mail
// never stops the others.
SIM_EMAILS_RESULT make_sim_emails(DATABASE& database, bool create, bool send, const CALENDAR_DATE& first_day);
