// The letters that give the manager's club its personality: the scout's report, the owner's budget, season
// goal, market and fan notes, the fans' reactions, the players' personal messages, the retirement news, the
// suspension letter and the summary after a simulation run.
#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_team_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "news/letters.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// Composes letters to a club's human manager, and one public article, from the records as they
// stand at the time of the call. Bodies come either from fixed wording with % tokens that are
// replaced here, or from numbered categories of the text engine that receive records as typed
// arguments. Each path ends the same way: a message is created with its recipient and sender, and
// post gives it subject and body. The owner's letters and the players' personal messages share one
// helper each, while the two scout letters share the evaluation text. Nothing is kept between
// calls, so callers must store a new budget, rating or suspension before they ask for its letter.
constexpr int32_t CAT_SCOUT_BODY = 81;
constexpr int32_t CAT_SCOUT_SUBJECT = 82;
constexpr int32_t CAT_DISCOVERY_SUBJECT = 87;
constexpr int32_t CAT_DISCOVERY_BODY = 88;
constexpr int32_t CAT_COMPLAINT = 386;
constexpr int32_t CAT_ROLE_FIRST = 387;
constexpr int32_t CAT_ROLE_SECOND = 388;
constexpr int32_t CAT_EXTENSION = 389;
constexpr int32_t CAT_RETIREMENT = 390;
constexpr int32_t CAT_RETIREMENT_NEWS_BODY = 391;
constexpr int32_t CAT_RETIREMENT_NEWS_SUBJECT = 392;
constexpr int32_t DISPLAY_STARS = 0;
constexpr int32_t DISPLAY_20_TO_80 = 1;
// Inclusive: a player aged 26 still gets a sentence about his potential, one aged 27 does not.
constexpr int32_t MAX_AGE_FOR_POTENTIAL = 26;

// Fills "%m" with the club's manager's first name (left as it is without a
// manager) and "%o" with the owner's full name, "The Owner" without one.
void fill_owner_tokens(std::string& text, const TEAM& team) {
    // The token is replaced only when a manager record is found, since a club without one has no
    // first name to offer.
    if (const HUMAN_MANAGER* manager = find_manager(club_manager(team)))
        replace_first(text, "%m", manager->get_first_name().c_str());
    // Only a positive staff entry is looked up. An empty post and an id without a record both
    // leave owner null and end in the same substitute name.
    const COACH* owner =
        team.staff[TEAM_STAFF_OWNER] > 0 ? lookups().coach(team.staff[TEAM_STAFF_OWNER]) : nullptr;
    replace_first(text, "%o",
                  owner != nullptr ? std::string(owner->get_full_name(false).c_str()) : "The Owner");
}

// The body is taken by value because its tokens are filled in this copy. The subject is not
// filled, so a token written there would reach the reader as it stands. With a manager called Sam,
// "%m,(nl)" becomes "Sam,(nl)".
void send_owner_letter(const TEAM& team, const std::string& subject, std::string body) {
    fill_owner_tokens(body, team);
    // The sender is recorded as the team, not as the owner's person, although the text is signed
    // by him.
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    post(message, subject, body);
}

const char* goal_sentence(int32_t expectation) {
    switch (expectation) {
        case 5:
            return "that you should win it all this year!";
        case 4:
            return "that the team should at least reach the playoffs!";
        case 3:
            return "that you should be able to achieve a winning season, playing better than .500 ball.";
        case 2:
            return "that the team should play .500 ball.";
        case 1:
            return "that you should at least try to stay close to an even record.";
        case 0:
            return "that you can do whatever you like, I don't expect anything.";
        default:
            return "";
    }
}

// Gives a noun phrase to be set into a sentence, hence the article and the missing full stop.
// Codes outside 2 to 8 all read as a regular player, so the result is never null and can be made
// into a std::string directly.
const char* role_text(int32_t role_code) {
    switch (role_code) {
        case 2:
            return "a part of the starting lineup";
        case 3:
            return "a member of the starting rotation";
        case 4:
            return "a bullpen member";
        case 5:
            return "the closer";
        case 6:
            return "a bench player";
        case 7:
            return "a hitter at the top of the lineup";
        case 8:
            return "a hitter in the middle of the lineup";
        default:
            return "a regular major league player";
    }
}

// A personal message of the player to the manager, its body from the category.
void send_player_letter(PLAYER& player, HUMAN_MANAGER& manager, int32_t category, const std::string* role) {
    // The team is the manager's, not the player's, so the text speaks of the club the letter is
    // sent to.
    TEAM* team = lookups().team(manager.team_id);
    // The argument takes the address of this string, so it has to be a named local that lives
    // until the text has been composed. It is built even without a role but then not passed on.
    ZIRK_STRING role_arg(role != nullptr ? role->c_str() : "");
    // The order of the arguments is what the category texts rely on: team, player, manager, role.
    // Without a role the fourth is an empty ARG, not an empty string.
    const std::string body = category_text(category, ARG(team, TEXT_ARG_TEAM), ARG(&player, TEXT_ARG_PERSON),
                                           ARG(&manager, TEXT_ARG_PERSON),
                                           role != nullptr ? ARG(&role_arg, TEXT_ARG_STRING) : ARG());
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, manager.id, MESSAGE_SENDER_PLAYER, player.id);
    post(message, joined({"Personal Message from ", letter_position_code(player), " ", full_name(player)}), body);
}

// The scout's evaluation sentences on the scale the world shows; with quick_note, a quick-scouted report
// first says that it may be inaccurate (the shortlist letter; a discovery abroad tells no such thing).
std::string evaluation_text(const PLAYER& player, const COACH& scout, const SCOUTING_REPORT& report,
                            bool quick_note) {
    std::string text;
    // The warning comes first and ends in a space, because the rating sentences are appended
    // directly behind it.
    if (quick_note && report.quick_scouted != 0)
        text = "The results may be inaccurate because the quick-scout method was used. ";
    const WORLD* world = lookups().world();
    // Without a world the stars scale is assumed, so a report can still be worded.
    const int32_t display = world != nullptr ? world->overall_rating_display : DISPLAY_STARS;
    // A display value that is neither of the two scales shows no overall ratings. The text then
    // holds at most the warning about quick scouting.
    if (display != DISPLAY_STARS && display != DISPLAY_20_TO_80) return text;
    // Ratings are told relative to the league of the scout's club. If he has no club, or the club
    // no league, the abbreviation stays empty.
    const TEAM* club = lookups().team(scout.team_id);
    const LEAGUE* club_league = club != nullptr ? league_of(*club) : nullptr;
    const std::string league = club_league != nullptr ? club_league->abbr.c_str() : "";
    const LEAGUE* own_league = report.league_id > 0 ? lookups().league(report.league_id) : nullptr;
    // True when the player's league is known and is not the scout's, which adds a second rating.
    // If the club plays in league 1 and the report names league 5, both grades are told; if both
    // are league 1, only the first. The test compares record addresses, so both must come from the
    // same lookups.
    const bool other_league = own_league != nullptr && own_league != club_league;
    if (display == DISPLAY_20_TO_80) {
        // Both branches read the same report fields, and only the formatting differs. Here the
        // grade is printed as a plain number, so 55 reads "55 out of 80".
        text += joined({"His current ability is rated as a ", number(report.current_grade),
                        " out of 80, relative to the ", league, ". "});
        if (other_league)
            text += joined({"In his current league, the ", own_league->abbr.c_str(), ", his score is ",
                            number(report.current_grade_own_league), ". "});
        if (player.age <= MAX_AGE_FOR_POTENTIAL)
            text += joined({"His potential, again relative to the ", league, ", is  ",
                            number(report.potential_grade), " out of 80."});
    } else {
        // The same three sentences with the grades passed through stars(). A change of wording or
        // condition in one branch has to be repeated in the other.
        text += joined({"His current ability is rated as ", stars(report.current_grade),
                        " stars, relative to the ", league, ". "});
        if (other_league)
            text += joined({"In his current league, the ", own_league->abbr.c_str(), ", his score is ",
                            stars(report.current_grade_own_league), " stars. "});
        if (player.age <= MAX_AGE_FOR_POTENTIAL)
            text += joined({"His potential, again relative to the ", league, ", is  ",
                            stars(report.potential_grade), " stars."});
    }
    return text;
}

}  // namespace

// Makes the position code used in the letters' subjects available to other code under a name of
// its own.
std::string letter_position_code(const PLAYER& player) { return position_code(player); }

void send_scout_shortlist_letter(PLAYER& player, COACH& scout, SCOUTING_REPORT* report) {
    // Everything below depends on a recipient. Without one the function leaves before the
    // shortlist is touched, so the player is neither listed nor written about.
    HUMAN_MANAGER* recipient = scout_letter_recipient(scout);
    if (recipient == nullptr) return;
    // The letter has an effect besides its text: the player is really added here, because the body
    // tells the manager that he has been.
    recipient->add_to_shortlist(player.id);
    std::string evaluation = report != nullptr ? evaluation_text(player, scout, *report, true) : std::string();
    // The leading space is needed because the potential sentence ends without one. With no report
    // the evaluation starts with that space.
    evaluation += " " + std::string(player.get_first_name().c_str()) +
                  " has been added to your player shortlist. Here is the complete scouting report: \n\n";
    // Follows the line that announces the complete report. Without a report the announcement stays
    // and nothing comes after it.
    if (report != nullptr) evaluation += report->make_text().c_str();
    ZIRK_STRING evaluation_arg(evaluation.c_str());
    const std::string subject =
        category_text(CAT_SCOUT_SUBJECT, ARG(&player, TEXT_ARG_PERSON), ARG(&scout, TEXT_ARG_PERSON));
    // The season summary is joined on after the category text has been composed, so the text
    // engine never sees it.
    const std::string body =
        category_text(CAT_SCOUT_BODY, ARG(&player, TEXT_ARG_PERSON), ARG(&scout, TEXT_ARG_PERSON),
                      ARG(&evaluation_arg, TEXT_ARG_STRING)) +
        "(nl)(nl)" + season_summary(nullptr, player, false);
    post(new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, recipient->id, MESSAGE_SENDER_COACH, scout.id), subject,
         body);
}

// Tells of a player found abroad. It follows the shortlist letter's steps but also names the
// nation, adds a deadline and leaves out the season summary.
void send_discovery_letter(PLAYER& player, COACH& scout, NATION& nation, SCOUTING_REPORT* report) {
    HUMAN_MANAGER* recipient = scout_letter_recipient(scout);
    if (recipient == nullptr) return;
    recipient->add_to_shortlist(player.id);
    // Passes false for quick_note, so a quick-scouted report goes out here without the warning.
    std::string evaluation = report != nullptr ? evaluation_text(player, scout, *report, false) : std::string();
    // The 14 days are fixed wording and not read from any rule, so if the waiting period is
    // changed elsewhere this sentence must be changed with it.
    evaluation += " " + std::string(player.get_first_name().c_str()) +
                  " has been added to your player shortlist. You have 14 days until the player will be "
                  "available to the whole league as a free agent. Here is the complete scouting report: \n\n";
    if (report != nullptr) evaluation += report->make_text().c_str();
    ZIRK_STRING nation_arg(nation.name.c_str());
    ZIRK_STRING evaluation_arg(evaluation.c_str());
    // The nation takes the third place in both texts, which moves the evaluation to fourth place
    // in the body. In the shortlist letter the evaluation is third, so the two bodies' categories
    // cannot be swapped.
    const std::string subject = category_text(CAT_DISCOVERY_SUBJECT, ARG(&player, TEXT_ARG_PERSON),
                                              ARG(&scout, TEXT_ARG_PERSON), ARG(&nation_arg, TEXT_ARG_STRING));
    const std::string body =
        category_text(CAT_DISCOVERY_BODY, ARG(&player, TEXT_ARG_PERSON), ARG(&scout, TEXT_ARG_PERSON),
                      ARG(&nation_arg, TEXT_ARG_STRING), ARG(&evaluation_arg, TEXT_ARG_STRING));
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, recipient->id, MESSAGE_SENDER_COACH, scout.id);
    post(message, subject, body);
}

// Leaves %m and %o in the text for send_owner_letter to fill. The amount is formatted from the
// budget already stored on the team.
void send_budget_letter(TEAM& team) {
    send_owner_letter(
        team, "Personal Message from the Owner: New Budget",
        joined({"%m,(nl)(nl)I have just decided on your budget for the upcoming season.(nl)You will have ",
                money(team.finances.budget),
                " available for the total player and staff expenses, including signing bonuses in the "
                "first-year player draft.(nl)(nl)Good Luck!(nl)%o"}));
}

// The opening and closing are fixed, and only the goal in the middle depends on owner_expectation.
void send_season_goal_letter(TEAM& team) {
    send_owner_letter(
        team, "Personal Message from the Owner: Season Expectation",
        std::string("%m,(nl)(nl)I have now decided on the goal for the coming season. After evaluating "
                    "several factors, I have come to the conclusion ") +
            goal_sentence(team.finances.owner_expectation) + "(nl)(nl)Good Luck!(nl)%o");
}

void send_market_size_letter(TEAM& team, bool dropped) {
    // Here %o stands inside the sentence and not as a signature, so without an owner it reads "by
    // the team owner The Owner". The size quoted is the team's present one, and dropped decides
    // only the words around it.
    std::string body = joined(
        {"%m,(nl)(nl)You have just been informed by the team owner %o that latest research has shown that "
         "the market size for the ",
         get_name(team, true).c_str(), dropped ? " has dropped to " : " has increased to ", "\"",
         get_market_size_string(team.finances.market).c_str(), "\"",
         dropped ? ".\nThat's bad news which will influence your budget in a negative way in the future."
                 : ".\nThat's very good news, keep up the good work!"});
    send_owner_letter(team,
                      dropped ? "Personal Message from the Owner: Market Size DROPS"
                              : "Personal Message from the Owner: Market Size INCREASES",
                      body);
}

// Names no manager or owner, so it has no tokens to fill and posts directly instead of going
// through send_owner_letter.
void send_fan_loyalty_letter(TEAM& team, bool dropped) {
    const std::string body =
        "You have just been informed by the team owner that latest surveys among fans have shown that their "
        "loyalty "
        "to the " +
        club_name(team, true) + (dropped ? " has dropped to a " : " has increased to a ") + "\"" +
        get_fan_loyalty_string(team.finances.fan_loyalty).c_str() + "\"" +
        (dropped ? " rating.\nThat's very bad news which will influence your budget in a negative way in the "
                   "future."
                 : " rating.\nThat's excellent news, keep up the great work!");
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    post(message,
         dropped ? "Personal Message from the Owner: Fan Loyalty DROPS"
                 : "Personal Message from the Owner: Fan Loyalty INCREASES",
         body);
}

void send_fan_reaction_letter(TEAM& team, PLAYER& player, int32_t level, bool loss, bool extension) {
    // The three tables hold four texts each, in the order of levels 3 to 6, from mild to
    // strongest. An entry added to or taken from one of them has to match the level check below.
    static const char* const EXTENSION[] = {
        "Our fans seem to be pleased by the contract extension of %n.\nThe overall fan interest increases "
        "slightly.",
        "The fans are happy that you have extended the contract of %n.\nThe overall fan interest increases "
        "slightly.",
        "The reactions by the fans to the contract extension of %n are amazing.\nThe overall fan interest "
        "increases!",
        "Our fans are ecstatic that you extended the contract of %n.\nThe overall fan interest increases!"};
    static const char* const ACQUISITION[] = {
        "Our fans seem to be pleased by the signing of %n.\nThe overall fan interest increases slightly.",
        "The fans are happy that you acquired %n.\nThe overall fan interest increases noticeably.",
        ("The reactions by the fans to the acquisition of %n are amazing.\nThe overall fan interest increases "
         "significantly!"),
        "Our fans are ecstatic that you signed %n.\nThe overall fan interest increase is amazing!"};
    static const char* const LOSS[] = {
        "Our fans aren't really happy about the loss of %n.\nThe overall fan interest decreases slightly.",
        "The fans are not happy that you let %n go.\nThe overall fan interest decreases noticeably.",
        "The reactions by the fans to the loss of %n are terrible!\nThe overall fan interest decreases a "
        "lot!",
        "Our fans are shocked that you did not keep %n on the team!\nThe overall fan interest almost "
        "crashed!"};
    // Extension is tested before loss here and again when the table is chosen. The two orders must
    // agree, or subject and body would speak of different events when both flags are set.
    std::string subject = extension ? "Fan Reaction to Extension for %n"
                          : loss    ? "Fan Reaction to Loss of %n"
                                    : "Fan Reaction to Acquisition of %n";
    // The subject gets the player's plain name, while the body further down gets his tag.
    replace_first(subject, "%n", full_name(player));
    const char* const* bodies = extension ? EXTENSION : (loss ? LOSS : ACQUISITION);
    // Level 3 is index 0, so level 5 with an acquisition gives index 2, the "amazing" text. Levels
    // outside 3 to 6 would read past the table and use the finished subject as body instead.
    std::string body = level >= 3 && level <= 6 ? bodies[level - 3] : subject;
    // When the body was taken from the subject its %n is already filled, and this finds nothing to
    // replace.
    replace_first(body, "%n", tag(player, false));
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    post(message, subject, body);
}

void send_player_complaint_letter(PLAYER& player, HUMAN_MANAGER& manager) {
    send_player_letter(player, manager, CAT_COMPLAINT, nullptr);
}

// first_form chooses the category and nothing else, and both categories receive the same role
// phrase.
void send_player_role_letter(PLAYER& player, HUMAN_MANAGER& manager, bool first_form) {
    // Kept in a local because the helper takes its address. An expectation of 5 gives "the
    // closer".
    const std::string role = role_text(player.expectation);
    send_player_letter(player, manager, first_form ? CAT_ROLE_FIRST : CAT_ROLE_SECOND, &role);
}

void send_player_extension_letter(PLAYER& player, HUMAN_MANAGER& manager) {
    send_player_letter(player, manager, CAT_EXTENSION, nullptr);
}

void send_player_retirement_letter(PLAYER& player, HUMAN_MANAGER& manager) {
    send_player_letter(player, manager, CAT_RETIREMENT, nullptr);
}

void send_retirement_news(TEAM& team, PLAYER& player, LEAGUE* league) {
    // Unlike the letters, this is a message of news scope sent by the news service, so it is not
    // addressed to one manager.
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS, MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    // Links the article to the records it is about. The league is linked only when given, since
    // its id has to be read from the record.
    message->add_player_id(player.id);
    message->add_team_id(team.team_id);
    if (league != nullptr) message->add_league_id(league->league_id);
    const ARG args[3] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                         ARG(league, TEXT_ARG_LEAGUE)};
    // The career is summed up for the league of the player's team, not for the league passed in. A
    // team in a league with a parent uses the parent: if its league has parent id 1, the summary
    // is made for league 1. Only one step up is taken, and if the parent has no record the team's
    // own league stays.
    LEAGUE* summary_league = league_of(team);
    if (summary_league != nullptr && summary_league->parent_league_id > 0) {
        if (LEAGUE* parent = lookups().league(summary_league->parent_league_id)) summary_league = parent;
    }
    post(message, category_text(CAT_RETIREMENT_NEWS_SUBJECT, args[0], args[1], args[2]),
         category_text(CAT_RETIREMENT_NEWS_BODY, args[0], args[1], args[2]) + "(nl)(nl)" +
             career_summary(summary_league, player));
}

void send_suspension_letter(PLAYER& player, bool failed_drug_test) {
    // The service gives only the player, so the club is found through his team id. A player
    // without a team has nobody to be told about him.
    const TEAM* team = lookups().team(player.team_id);
    if (team == nullptr) return;
    const int32_t recipient = club_manager(*team);
    // An id of 0 means that the club has no manager to write to, so the letter is dropped before
    // any text is built.
    if (recipient == 0) return;
    std::string body =
        "You have just been informed that %n has been suspended for %g games by the Office of the "
        "Commissioner.";
    // Has to be added before or after the tokens are filled without harm, since it holds none
    // itself.
    if (failed_drug_test) body += " The player failed a recent drug test.";
    replace_first(body, "%n", tag(player, false));
    // The length is the number of games still to serve, so the suspension must be set on the
    // player before the call. With 10 left it reads "suspended for 10 games".
    replace_first(body, "%g", number(player.suspension_games_left));
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, recipient, MESSAGE_SENDER_PLAYER, player.id);
    post(message, letter_position_code(player) + " " + full_name(player) + " Suspended", body);
}

void send_sim_results_letter(TEAM& team, CALENDAR_DATE start_date) {
    const WORLD* world = lookups().world();
    // Without a world the end of the span falls back to its start, and the subject names the same
    // day twice.
    const CALENDAR_DATE today = world != nullptr ? world->current_date : start_date;
    const std::string subject =
        "Simulation Results, " + std::string(get_weekday_string(start_date, true).c_str()) + " " +
        format_date_string(start_date, 2).c_str() + " to " + get_weekday_string(today, true).c_str() + " " +
        format_date_string(today, 2).c_str();
    std::string body;
    // The greeting needs the manager's first name. If no record is found it is left out, and the
    // body starts with the collected text.
    if (const HUMAN_MANAGER* manager = find_manager(club_manager(team))) {
        body = "Hello %n,\n\n";
        replace_first(body, "%n", manager->get_first_name().c_str());
    }
    // The summary itself is whatever has been gathered in email_text before this call. It is only
    // read here and not emptied, so starting afresh for the next run is up to the caller.
    body += team.email_text.c_str();
    post(new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id),
         subject, body);
}
