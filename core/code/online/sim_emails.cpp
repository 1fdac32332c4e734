// The sim-result e-mails to the general managers.
#include "online/sim_emails.h"

#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "news/letters.h"
#include "online/email_sender.h"
#include "reports/sim_email_report.h"
#include "reports/templates_engine.h"

namespace {

// Tells the managers of human-run clubs how a simulated stretch of days went. The club list is
// fixed first, with a null manager marking a club that gets no e-mail; one loop then builds a
// club's reports, sends its in-game letter and mails it before the next club is touched. The
// mail's content is read from the team's email_text, so sending without creating mails whatever
// text is stored there. Both templates are refilled token by token for each mail, so the mails
// have to be made one at a time.
struct RECIPIENT {
    TEAM* team = nullptr;
    HUMAN_MANAGER* manager = nullptr;  // null: no e-mail for this club
};

// The human-run clubs of every league in list order, each with the manager an e-mail goes to.
std::vector<RECIPIENT> human_clubs(DATABASE& database) {
    std::vector<RECIPIENT> clubs;
    WORLD& world = *database.world;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        const auto* league = world.leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0) continue;
        for (TEAM* team : league->team_list()) {
            if (team == nullptr || team->inactive != 0 || team->human_team == 0) continue;
            HUMAN_MANAGER* manager = database.get_human_manager(team->human_id);
            // Three things must hold: the manager exists, he has an address, and the world names
            // an SMTP server. With 4 human-run clubs and no server, all 4 are still listed, each
            // with a null manager, so their in-game letters go out.
            const bool mailed = manager != nullptr && !manager->email_address.is_empty() && !world.smtp_server.is_empty();
            clubs.push_back({team, mailed ? manager : nullptr});
        }
    }
    return clubs;
}

}  // namespace

SIM_EMAILS_RESULT make_sim_emails(DATABASE& database, bool create, bool send, const CALENDAR_DATE& first_day) {
    SIM_EMAILS_RESULT result;
    if (database.world == nullptr) return result;
    // A named local, so it lives until the function returns and spans the building of all the
    // reports; an unnamed temporary would be gone at the end of this line.
    const EMAIL_DEBUG_MARKERS_OFF markers;
    WORLD& world = *database.world;
    TEMPLATES_ENGINE* subject = TEMPLATES_ENGINE::get_template("email_sim_subject_html.tpl");
    // The body is asked for once the subject has loaded and is null otherwise, so the error below
    // names the subject file first.
    TEMPLATES_ENGINE* body =
        email_template_loaded(subject) ? TEMPLATES_ENGINE::get_template("email_sim_msg_html.tpl") : nullptr;
    if (!email_template_loaded(subject) || !email_template_loaded(body)) {
        const char* text = !email_template_loaded(subject)
                               ? "WORLD::make_sim_emails - could not load email_sim_subject_html.tpl"
                               : "WORLD::make_sim_emails - could not load email_sim_msg_html.tpl";
        add_to_log_file("error_msgbox", text, true);
        ui_services().message_box("Error", text, MSGBOX_OK, 0);
        result.templates_loaded = false;
        return result;
    }
    const std::vector<const SCHEDULED_GAME*> games = sim_stretch_games(database, first_day);
    const std::vector<RECIPIENT> clubs = human_clubs(database);
    // Counts the mailable clubs, because the dialog is stepped once per mail: 5 clubs with 3
    // mailable managers make a bar of 3 steps.
    int32_t mails = 0;
    for (const RECIPIENT& club : clubs) mails += club.manager != nullptr ? 1 : 0;
    UI_SERVICES& ui = ui_services();
    const char* title = send ? "Sending emails to GMs" : "Creating emails for GMs";
    ui.show_progress_dialog(title, title, mails, false);
    const CALENDAR_DATE today = world.current_date;
    for (const RECIPIENT& club : clubs) {
        TEAM& team = *club.team;
        if (create) {
            make_team_sim_email(database, team, games, true, first_day, false);
            send_sim_results_letter(team, first_day);
        }
        if (club.manager == nullptr) continue;
        // The report is built again for the mail, this time with the fourth argument false. It
        // runs after the letter and before email_text is read below, so the order of these calls
        // matters.
        if (create) make_team_sim_email(database, team, games, false, first_day, false);
        if (!send) continue;
        const HUMAN_MANAGER& manager = *club.manager;
        subject->clear_token_values();
        subject->set_token_text("LEAGUE_NAME", database.get_game_name().c_str());
        subject->set_token_text("FROM_DAY_STRING", get_weekday_string(first_day, true).c_str());
        subject->set_token_text("FROM_DATE", format_date_string(first_day, 2).c_str());
        subject->set_token_text("FROM_LONG_DATE", format_date_string(first_day, 8).c_str());
        subject->set_token_text("TO_DAY_STRING", get_weekday_string(today, true).c_str());
        subject->set_token_text("TO_DATE", format_date_string(today, 2).c_str());
        subject->set_token_text("TO_LONG_DATE", format_date_string(today, 8).c_str());
        body->clear_token_values();
        body->set_token_text("HM_FIRST_NAME", manager.get_first_name().c_str());
        body->set_token_text("HM_LAST_NAME", manager.get_last_name().c_str());
        body->set_token_text("HM_NAME_WITH_NICK", manager.get_full_name(true).c_str());
        body->set_token_text("HM_NAME", manager.get_full_name(false).c_str());
        body->set_token_value("CONTENT", team.email_text.c_str());
        ui.step_progress_dialog();
        ui.set_progress_message((std::string("Sending to ") + manager.email_address.c_str()).c_str());
        std::string error;
        if (my_send_email(world.smtp_server.c_str(), world.smtp_port, world.smtp_use_ssl != 0,
                          world.email_user_name.c_str(), world.email_password.c_str(), manager.get_full_name(false).c_str(),
                          manager.email_address.c_str(), 2, subject->get_work_buffer().c_str(),
                          body->get_work_buffer().c_str(), world.email_sender_name.c_str(),
                          world.email_sender_address.c_str(), error)) {
            ++result.sent;
        } else {
            // A failure is noted as one line and the loop goes on to the next club; error is
            // declared inside the loop, so the text of an earlier mail cannot reappear here.
            result.errors += error + "\n";
            ++result.failed;
        }
    }
    ui.close_progress_dialog();
    if (report_settings().cache_templates == 0) clear_templates();
    return result;
}
