// The letters and short news on the people who run the clubs: job offers, promotions, hirings and firings,
// a coach's answer to a staff offer, staff leaving or retiring, and the club's retiring players.
#include <string>

#include "database/database.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_stats_texts.h"
#include "news/letters.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// Composes letters and news about managers, coaches and retiring players. Each function creates
// its message with scope or recipient, category and sender, adds leagues, teams or an action where
// needed, fills the subject and body, and ends with post. The wording comes either from the text
// engine by category number or from fixed sentences here whose markers are replaced. News items
// are open reports, while letters go to one manager, so a human manager's dismissal has a function
// for each.
constexpr int32_t CAT_MANAGER_HIRED_BODY = 10;
constexpr int32_t CAT_MANAGER_HIRED_SUBJECT = 11;
constexpr int32_t CAT_GM_FIRED_SUBJECT = 132;
constexpr int32_t CAT_GM_FIRED_BODY = 133;
constexpr int32_t CAT_MANAGER_FIRED_SUBJECT = 134;
constexpr int32_t CAT_MANAGER_FIRED_BODY = 135;
constexpr int32_t CAT_HUMAN_FIRED_BODY = 136;
constexpr int32_t CAT_HUMAN_FIRED_SUBJECT = 137;
constexpr int32_t CAT_JOB_OFFER_MAJOR = 399;
constexpr int32_t CAT_JOB_OFFER_AFFILIATE = 400;

std::string level_name(int32_t level, bool long_form) {
    return get_league_level_string(level, long_form).c_str();
}

// " (" + league abbreviation + ", " + level + ")" for an affiliate; empty for a major club.
std::string affiliate_note(const TEAM& team) {
    // A parent id of 0 or less marks a major club, which needs no note. The note begins with a
    // space because callers put it directly behind the club's tag.
    if (team.parent_team_id <= 0) return "";
    const LEAGUE* league = league_of(team);
    return " (" + std::string(league != nullptr ? league->abbr.c_str() : "") + ", " +
           level_name(team.level, false) + ")";
}

std::string coach_tag(const COACH& coach) { return coach.get_link_tag(true).c_str(); }

// A team without a league has no positive league id, and the message then gets no league.
void add_league(MAIL_MESSAGE& message, const TEAM& team) {
    if (team.league_id > 0) message.add_league_id(team.league_id);
}

// A club's routine letter to its manager, else its organisation's.
MAIL_MESSAGE* farm_or_club_letter(const TEAM& team) {
    return new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_or_organization_manager(team), MESSAGE_SENDER_TEAM,
                      team.team_id);
}

}  // namespace

void send_job_offer_letter(HUMAN_MANAGER& manager, TEAM& team) {
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, manager.id, MESSAGE_SENDER_TEAM, team.team_id);
    // Marks the letter as a job offer in the message itself, apart from its wording.
    message->action = MESSAGE_ACTION_JOB_OFFER;
    std::string subject;
    LEAGUE* league = league_of(team);
    std::string body;
    // The two kinds of club use different categories with different argument lists: the
    // affiliate's has the parent club in second place, which moves the manager and the league one
    // place back. A change to one of the texts must keep to its own order.
    if (team.parent_team_id > 0) {
        subject = "Job Offer (%n) From The ";
        replace_first(subject, "%n", level_name(team.level, true));
        TEAM* parent = lookups().team(team.parent_team_id);
        body = category_text(CAT_JOB_OFFER_AFFILIATE, ARG(&team, TEXT_ARG_TEAM), ARG(parent, TEXT_ARG_TEAM),
                             ARG(&manager, TEXT_ARG_PERSON), ARG(league, TEXT_ARG_LEAGUE));
    } else {
        subject = "Job Offer From The ";
        body = category_text(CAT_JOB_OFFER_MAJOR, ARG(&team, TEXT_ARG_TEAM), ARG(&manager, TEXT_ARG_PERSON),
                             ARG(league, TEXT_ARG_LEAGUE));
    }
    // Both subjects end in "The " so that the club's name can be appended here for either kind.
    subject += club_name(team, true);
    post(message, subject, body, true);
}

// Reads the new club and league from the manager, so he must already have been moved when this is
// called; before that, the letter would praise him into his old club.
void send_promotion_letter(HUMAN_MANAGER& manager) {
    const TEAM* team = lookups().team(manager.team_id);
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, manager.id, MESSAGE_SENDER_TEAM,
                                       team != nullptr ? team->team_id : 0);
    std::string body =
        "Congratulations!\n\nAfter your recent success as a manager, we have decided to promote you to the "
        "%n, our "
        "%l affiliate in the %g! We hope your future performance in our organization will be even better.\n\n"
        "Regards,\nThe owner";
    // Without a team the sender id is 0 and the club and level are filled with empty texts, so no
    // marker is left in the letter.
    replace_first(body, "%n", team != nullptr ? club_tag(*team, true) : "");
    replace_first(body, "%l", team != nullptr ? level_name(team->level, true) : "");
    std::string league_name;
    // The league name is looked up by the manager's own league id, not through the team, and stays
    // empty when there is no game database.
    if (gs_game_database != nullptr)
        league_name = gs_game_database->get_league_name(manager.league_id).c_str();
    replace_first(body, "%g", league_name);
    post(message, "You have been promoted!", body);
}

void send_manager_hired_news(TEAM& team, HUMAN_MANAGER& manager, LEAGUE* league, SUB_LEAGUE* sub_league) {
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_GENERAL_NEWS, MESSAGE_SENDER_TEAM, team.team_id);
    add_league(*message, team);
    // Subject and body take the same four arguments in the same order, so both texts can refer to
    // the club, the manager, the league and the sub-league alike.
    const ARG args[4] = {ARG(&team, TEXT_ARG_TEAM), ARG(&manager, TEXT_ARG_PERSON),
                         ARG(league, TEXT_ARG_LEAGUE), ARG(sub_league, TEXT_ARG_SUB_LEAGUE)};
    const std::string subject = category_text(CAT_MANAGER_HIRED_SUBJECT, args[0], args[1], args[2], args[3]);
    std::string body = category_text(CAT_MANAGER_HIRED_BODY, args[0], args[1], args[2], args[3]);
    // The extra sentence depends on the league the team belongs to; the league passed in serves
    // the texts only.
    const LEAGUE* team_league = league_of(team);
    if (team_league != nullptr && team_league->next_draft_type == DRAFT_INAUGURAL)
        body +=
            "\n\nTomorrow at the Inaugural Draft it will be the first chance for the new skipper to show off "
            "his "
            "skills.";
    post(message, subject, body);
}

// The flag must choose subject and body from the same pair, either the general manager's or the
// manager's; the rest of the item is the same for both.
void send_manager_fired_news(TEAM& team, COACH& coach, bool general_manager) {
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_GENERAL_NEWS, MESSAGE_SENDER_TEAM, team.team_id);
    add_league(*message, team);
    const ARG club(&team, TEXT_ARG_TEAM);
    const ARG person(&coach, TEXT_ARG_PERSON);
    post(message,
         category_text(general_manager ? CAT_GM_FIRED_SUBJECT : CAT_MANAGER_FIRED_SUBJECT, club, person),
         category_text(general_manager ? CAT_GM_FIRED_BODY : CAT_MANAGER_FIRED_BODY, club, person));
}

// The public item on the dismissal. It uses the same two categories as send_firing_message, so a
// change to those texts shows in both.
void send_human_manager_fired_news(TEAM& team, HUMAN_MANAGER& manager) {
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_GENERAL_NEWS, MESSAGE_SENDER_TEAM, team.team_id);
    add_league(*message, team);
    const ARG club(&team, TEXT_ARG_TEAM);
    const ARG person(&manager, TEXT_ARG_PERSON);
    post(message, category_text(CAT_HUMAN_FIRED_SUBJECT, club, person),
         category_text(CAT_HUMAN_FIRED_BODY, club, person));
}

// The personal letter on the same event. It is addressed by the manager's own id and not through
// the club, so it does not depend on who runs the club at that moment.
void send_firing_message(TEAM& team, HUMAN_MANAGER& manager) {
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, manager.id, MESSAGE_SENDER_TEAM, team.team_id);
    // The letter is filed under the club as well as under its league.
    message->add_team_id(team.team_id);
    add_league(*message, team);
    const ARG club(&team, TEXT_ARG_TEAM);
    const ARG person(&manager, TEXT_ARG_PERSON);
    post(message, category_text(CAT_HUMAN_FIRED_SUBJECT, club, person),
         category_text(CAT_HUMAN_FIRED_BODY, club, person));
}

// Writes the coach's reply in his own words to the club's manager. The answer is an index from 0
// to 5: accepted, salary too low, signed elsewhere, a better offer exists, a better one came
// today, and preferred so far.
void send_staff_offer_answer_letter(TEAM& team, COACH& coach, int32_t answer) {
    const int32_t recipient = club_manager(team);
    // Checked before a message is created, so a club without a manager leaves nothing behind.
    if (recipient == 0) return;
    // The position in the table is the meaning of the answer, so the texts must not be reordered.
    // Each ends in "Regards," and a line break, ready for the signature.
    static const char* const ANSWERS[] = {
        "Dear Sir,\nyour offer was just what I was looking for, I'll sign it and look forward to a "
        "productive "
        "relationship in the future!\n\nRegards,\n",
        "Dear Sir,\nI am sorry, but you will have to increase the salary in your offer if you want to employ "
        "me in "
        "the future.\n\nRegards,\n",
        "Dear Sir,\nthanks for showing interest in my services, but I have decided to sign elsewhere. Good "
        "luck for "
        "the future!!\n\nRegards,\n",
        "Dear Sir,\nyou put a nice offer on the table, but I received a better one. Please increase the "
        "salary in "
        "your next offer.\n\nRegards,\n",
        "Dear Sir,\nI preferred your offer so far, but I have received a better one today. Please increase "
        "the "
        "salary in your next offer.\n\nRegards,\n",
        "Dear Sir,\nthat was a fine offer, I prefer it at the moment!\n\nRegards,\n"};
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_TRANSACTIONS, recipient, MESSAGE_SENDER_LEAGUE, team.league_id);
    const std::string subject = std::string(get_coach_role_string(coach.position, true).c_str()) + " " +
                                coach.get_full_name(false).c_str() + " Reacts To Offer";
    // The bounds follow the table: 5 is its last index and has to grow with it. For another answer
    // the body consists of the coach's tag alone.
    std::string body = answer >= 0 && answer <= 5 ? ANSWERS[answer] : "";
    body += coach_tag(coach);
    post(message, subject, body);
}

// The list arrives as finished text and is appended unchanged, so the caller decides its rows and
// line breaks. A major club's sentence reads without the note in brackets.
void send_staff_leaving_letter(TEAM& team, const std::string& list) {
    MAIL_MESSAGE* message = farm_or_club_letter(team);
    post(message, club_name(team, true) + " Personnel Leaving",
         joined({"The Office of the Commissioner has informed you that the following staff members of the ",
                 club_tag(team, true), affiliate_note(team),
                 " have left the team because their contracts ran out:\n\n", list}));
}

// One letter for one coach, whose tag stands where the leaving letter has its list.
void send_staff_retires_letter(TEAM& team, COACH& coach) {
    MAIL_MESSAGE* message = farm_or_club_letter(team);
    post(message, club_name(team, true) + " Staff Member Retires",
         joined({"The Office of the Commissioner has informed you that the following staff member of the ",
                 club_tag(team, true), affiliate_note(team), " has decided to retire:\n\n",
                 coach_tag(coach)}));
}

// Takes a finished list like the leaving letter and reaches the same recipient through
// farm_or_club_letter: the club's manager, or else the organisation's.
void send_players_retiring_letter(TEAM& team, const std::string& list) {
    MAIL_MESSAGE* message = farm_or_club_letter(team);
    post(message, club_name(team, true) + " Players Retiring",
         joined({"Here is a list of ", club_tag(team, true), affiliate_note(team),
                 " players who decided to retire:\n\n", list}));
}
