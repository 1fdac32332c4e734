// The letters of the contract business: answers to contract offers, signings and their news, contract
// options, salary arbitration, free-agent compensation picks and the negotiations with drafted players.
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "news/letters.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// Text engine categories. Subjects and bodies are separate numbers and have to be paired by the
// code below: the refusals share one subject, 121, and differ in the body. A wrong pairing still
// compiles, so check both halves when changing a number.
constexpr int32_t CAT_ANSWER_PREFERS_OTHER = 106;
constexpr int32_t CAT_ANSWER_FAIR_MAJOR = 107;
// This one and the next are named after the answer_code that selects them in
// send_offer_answer_letter.
constexpr int32_t CAT_ANSWER_6 = 108;
constexpr int32_t CAT_ANSWER_7 = 111;
constexpr int32_t CAT_SIGNED_IMMEDIATE_BODY = 112;
constexpr int32_t CAT_EXTENDED_IMMEDIATE_BODY = 113;
constexpr int32_t CAT_EXTENDED_LATER_BODY = 114;
constexpr int32_t CAT_SIGNED_LATER_BODY = 115;
constexpr int32_t CAT_EXTENDED_IMMEDIATE_SUBJECT = 116;
constexpr int32_t CAT_EXTENDED_LATER_SUBJECT = 117;
constexpr int32_t CAT_SIGNED_IMMEDIATE_SUBJECT = 118;
constexpr int32_t CAT_SIGNED_LATER_SUBJECT = 119;
constexpr int32_t CAT_ANSWER_FAIR_SUBJECT = 120;
constexpr int32_t CAT_ANSWER_REFUSED_SUBJECT = 121;
constexpr int32_t CAT_THANKS_MAJOR = 122;
constexpr int32_t CAT_THANKS_SUBJECT = 123;
constexpr int32_t CAT_BETTER_OFFER_BODY = 128;
constexpr int32_t CAT_ANSWER_NOT_ENOUGH = 129;
constexpr int32_t CAT_ANSWER_BROKE_OFF = 131;

// The four arguments of the contract texts: player, club, league, offer.
std::string offer_text(int32_t category, PLAYER& player, TEAM& team, LEAGUE* league, CONTRACT_OFFER& offer) {
    // The order is part of the contract with the texts, which get their values by position. The
    // club is the one making the offer, which need not be the one receiving the letter.
    return category_text(category, ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                         ARG(league, TEXT_ARG_LEAGUE), ARG(&offer, TEXT_ARG_CONTRACT));
}

MAIL_MESSAGE* player_letter(const TEAM& team, const PLAYER& player) {
    // The player himself is the sender, so his id goes in as the sender id and is not attached as
    // a listed player.
    return new_letter(MESSAGE_CATEGORY_CONTRACTS, club_or_current_manager(team), MESSAGE_SENDER_PLAYER,
                      player.id);
}

// The option letters: to the club's manager, about the player, answer needed.
void send_option_letter(TEAM& team, PLAYER& player, const std::string& subject, const std::string& body,
                        int32_t action) {
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    // The sender is the club, so the player the letter is about has to be attached by id.
    message->add_player_id(player.id);
    // Set before post, like the player id, so that the message is complete when handed over.
    message->action = action;
    post(message, subject, body, true);
}

std::string current_salary(const PLAYER& player) {
    const PLAYER_CONTRACT& contract = player.contract;
    // Both tests guard the array access: without a contract, or with a current year past the last
    // salary slot, the amount is 0. For current_year 2 of a 3-year contract the third entry,
    // salary[2], is shown.
    const int32_t salary = contract.years > 0 && contract.current_year < CONTRACT_MAX_YEARS
                               ? contract.salary[contract.current_year]
                               : 0;
    return money(salary);
}

}  // namespace

// Turns the answer code already stored in the offer into the player's letter, so the decision has
// to be made before this call. Each case fills subject and body, and the single post at the end
// sends them.
void send_offer_answer_letter(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer) {
    MAIL_MESSAGE* message = player_letter(team, player);
    std::string subject;
    std::string body;
    // Captures by reference because it writes the subject and body declared above; only the body
    // category differs between the refusals that use it.
    auto refused = [&](int32_t category) {
        subject = offer_text(CAT_ANSWER_REFUSED_SUBJECT, player, team, league, offer);
        body = offer_text(category, player, team, league, offer);
    };
    switch (offer.answer_code) {
        case 1:
            subject = offer_text(CAT_ANSWER_FAIR_SUBJECT, player, team, league, offer);
            // Offers for a major league contract take the body from the text engine; the others
            // use a literal text without names or amounts.
            body = offer.is_major != 0
                       ? offer_text(CAT_ANSWER_FAIR_MAJOR, player, team, league, offer)
                       : "Thanks for the offer. It is fair, and unless someone else offers me a better "
                         "deal I'll sign with you.\n\nCheers!";
            break;
        case 2:
            refused(CAT_ANSWER_NOT_ENOUGH);
            // The warning appears in exactly one round, the one before the player's patience for
            // this club is reached: with a patience of 4 it comes with round 3, not with round 2
            // or 4. It is added after refused, which would otherwise overwrite it.
            if (offer.negotiation_round + 1 == player.get_patience(team.team_id))
                body +=
                    "(nl)(nl)PS: I am getting impatient. The next offer could be the last I'm listening to!";
            break;
        case 3:
            refused(CAT_ANSWER_PREFERS_OTHER);
            break;
        case 6:
            refused(CAT_ANSWER_6);
            break;
        case 7:
            refused(CAT_ANSWER_7);
            break;
        case 8:
            refused(CAT_ANSWER_BROKE_OFF);
            break;
        case 10:
            // The refusal subject comes from the text engine as for the other refusals, but the
            // body is literal, so the lambda, which needs a body category, is not used here or for
            // code 11.
            subject = offer_text(CAT_ANSWER_REFUSED_SUBJECT, player, team, league, offer);
            body = "I'm sorry, but I have made up my mind. I will test free agency after the season.";
            break;
        case 11:
            subject = offer_text(CAT_ANSWER_REFUSED_SUBJECT, player, team, league, offer);
            body =
                "This offer is less than your last offer! Please reconsider, or I will break up "
                "negotiations.";
            break;
        // Codes without a case of their own, such as 4, 5 and 9, leave both texts empty.
        default:
            break;
    }
    post(message, subject, body);
}

// Tells the club with the earlier offer that another club has outbid it. The texts are filled with
// the new club and the new offer, while only the recipient comes from the earlier one.
void send_better_offer_letter(PLAYER& player, TEAM& team, LEAGUE* league, CONTRACT_OFFER& new_offer,
                              CONTRACT_OFFER& earlier_offer) {
    TEAM* earlier_team = lookups().team(earlier_offer.contract_team_id);
    // When the earlier offer's club cannot be found, the letter goes to the club of the new offer,
    // because player_letter needs a real club.
    MAIL_MESSAGE* message = player_letter(earlier_team != nullptr ? *earlier_team : team, player);
    post(message, offer_text(CAT_ANSWER_REFUSED_SUBJECT, player, team, league, new_offer),
         offer_text(CAT_BETTER_OFFER_BODY, player, team, league, new_offer));
}

void send_signing_thanks_letter(PLAYER& player, TEAM& team, LEAGUE* league, CONTRACT_OFFER& offer) {
    MAIL_MESSAGE* message = player_letter(team, player);
    // The plus binds tighter than the conditional, so the player's tag is added as a signature to
    // the minor league text alone.
    std::string body =
        offer.is_major != 0
            ? offer_text(CAT_THANKS_MAJOR, player, team, league, offer)
            : "Thank you for letting me play in your minor league system. I hope I will be able to "
              "help in the big leagues soon! \n\n" +
                  tag(player, true);
    // Applies to both kinds of contract and adds nothing for a player who is not designated for
    // assignment.
    body += designation_note(player);
    post(message, offer_text(CAT_THANKS_SUBJECT, player, team, league, offer), body);
}

std::string designation_note(const PLAYER& player) {
    // Both conditions have to hold: a player still marked as designated but with no days left gets
    // no note, since the text would announce a period of 0 days.
    if (player.designated_for_assignment == 0 || player.days_on_dfa_left == 0) return "";
    const int32_t days = player.days_on_dfa_left;
    return "(nl)(nl)" + full_name(player) + " has joined your organization designated for assignment. Within " +
           number(days) + (days == 1 ? " day" : " days") +
           " he must be put on a roster, assigned or released. Please go to the team transaction screen, select "
           "the DFA & Waivers area and handle the situation.";
}

void send_signed_elsewhere_letter(TEAM& team, PLAYER& player, TEAM& new_team) {
    const int32_t recipient = club_or_current_manager(team);
    // Tested before new_letter, so that no message is created that would never be posted. Zero
    // means there is nobody to write to.
    if (recipient == 0) return;
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_CONTRACTS, recipient, MESSAGE_SENDER_TEAM, team.team_id);
    post(message, full_name(player) + " signs with " + club_name(new_team, false),
         "You have just been informed by " + tag(player, false) + " that he has signed a contract with the " +
             club_name(new_team, true) + ".");
}

namespace {

// A contracts news message about the player and the club (and the league when there is one).
MAIL_MESSAGE* contract_news(TEAM& team, PLAYER& player, LEAGUE* league) {
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_CONTRACTS,
                                        MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    message->add_player_id(player.id);
    message->add_team_id(team.team_id);
    if (league != nullptr) message->add_league_id(league->league_id);
    return message;
}

}  // namespace

// Reports a signing or an extension, each either taking effect at once or later, which makes four
// pairs of texts. The player's numbers follow below the body.
void send_signing_news(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer, bool immediate) {
    MAIL_MESSAGE* message = contract_news(team, player, league);
    const bool extension = offer.offer_type == CONTRACT_OFFER_EXTENSION;
    // Both choices use the same two flags and have to stay in step: an extension that starts later
    // takes subject 117 and body 114, a new signing that starts at once takes 118 and 112.
    const int32_t subject_category =
        immediate ? (extension ? CAT_EXTENDED_IMMEDIATE_SUBJECT : CAT_SIGNED_IMMEDIATE_SUBJECT)
                  : (extension ? CAT_EXTENDED_LATER_SUBJECT : CAT_SIGNED_LATER_SUBJECT);
    const int32_t body_category = immediate
                                      ? (extension ? CAT_EXTENDED_IMMEDIATE_BODY : CAT_SIGNED_IMMEDIATE_BODY)
                                      : (extension ? CAT_EXTENDED_LATER_BODY : CAT_SIGNED_LATER_BODY);
    const std::string subject = offer_text(subject_category, player, team, league, offer);
    std::string body = offer_text(body_category, player, team, league, offer) + "(nl)(nl)";
    // The summary is taken from the league the club plays in, which is looked up here because the
    // league passed in may be null or another one.
    LEAGUE* club_league = league_of(team);
    const bool in_season = club_league != nullptr && (club_league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                                                      club_league->league_state == LEAGUE_STATE_PLAYOFFS);
    // During the regular season and the playoffs this season's numbers are shown, otherwise the
    // career. A club without a league counts as out of season, so career_summary can be given a
    // null league.
    body += in_season ? season_summary(club_league, player, false) : career_summary(club_league, player);
    post(message, subject, body);
}

// Uses the offer only to tell an extension from a new contract; neither its amount nor its length
// appears in the article.
void send_negotiation_rumour_news(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer) {
    MAIL_MESSAGE* message = contract_news(team, player, league);
    const bool extension = offer.offer_type == CONTRACT_OFFER_EXTENSION;
    const std::string subject = extension ? club_name(team, false) + " Talk Extension With " + full_name(player)
                                          : club_name(team, false) + " In Talks With " + full_name(player);
    const std::string body =
        extension ? "Sources close to the " + club_name(team, true) + " say the club has offered " +
                        tag(player, false) +
                        " a new contract. Neither side would comment on how far apart they are."
                  : "The " + club_name(team, true) + " have made an offer to " + tag(player, false) +
                        ", people familiar with the talks say. He is said to be weighing it against the "
                        "interest of other clubs.";
    post(message, subject, body);
}

// A notice of a decision already taken: it carries no action, and voiding the contract year is not
// done here.
void send_option_declined_letter(TEAM& team, PLAYER& player) {
    send_option_letter(
        team, player, full_name(player) + " voids last contract year",
        joined({"You have just been informed by ", tag(player, false),
                " that he has decided not to execute his player option of the last contract year. He "
                "will test free agency."}),
        MESSAGE_ACTION_NONE);
}

// The counterpart of the declined letter, likewise without an action, and the contract is not
// changed here either.
void send_option_exercised_letter(TEAM& team, PLAYER& player) {
    send_option_letter(
        team, player, full_name(player) + " executes contract option year",
        joined({"You have just been informed by ", tag(player, false),
                " that he has decided to execute his player option of the last contract year. He will be "
                "a member of your organization for another year and hopes to be part of a winning team."}),
        MESSAGE_ACTION_NONE);
}

void send_team_option_letter(TEAM& team, PLAYER& player, bool player_option_too) {
    std::string body =
        joined({"The next year in the contract of ", tag(player, false),
                " is a team option year. Please use 'respond' controls below to either execute the option or "
                "void to last year of the contract. "});
    // The sentence says the player already wants to stay, so the flag should be set only when he
    // has an option too and has chosen to use it.
    if (player_option_too)
        body +=
            " The player has the option as well, but has already announced that he would like to remain a "
            "part of "
            "your organization.";
    // The action ties the letter to the option decision, which the body asks the manager to make
    // with the 'respond' controls.
    send_option_letter(team, player, full_name(player) + " option year decision needed!", body,
                       MESSAGE_ACTION_CONTRACT_OPTION);
}

// One function for three outcomes. With by_player set, the player has answered an arbitration
// offer and declined tells which way; for_player is then ignored. With by_player false the
// arbitrator has ruled, for_player names the winner and declined is ignored.
void send_arbitration_letter(PLAYER& player, TEAM& team, bool for_player, bool by_player, bool declined) {
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_CONTRACTS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    // Read from the player's contract, so the awarded contract has to be in place before the call,
    // or the letter would quote the old salary. The text about declining does not use it.
    const std::string salary = current_salary(player);
    if (by_player && declined) {
        post(message, full_name(player) + " Files For Free Agency",
             joined({"The Commissioner's Office has informed you that ", tag(player, false),
                     " has declined arbitration, he becomes a free agent."}));
    } else if (by_player) {
        post(message, full_name(player) + " Accepts Salary Arbitration, Receives " + salary,
             joined({"The Commissioner's Office has informed you that ", tag(player, false),
                     " has accepted arbitration, and he has been awarded a new one-year contract worth ",
                     salary, " by the arbitrator."}));
    } else {
        // Quotes the figure of the side that lost, since the winning amount is already given as
        // the salary. With a demand of 500,000 and an offer of 400,000, a ruling for the player
        // mentions the 400,000 and one for the club the 500,000.
        std::string ruling =
            for_player ? "The arbitrator ruled in favor of the player. The team had offered a salary "
                         "of %n."
                       : "The arbitrator ruled in favor of the team. The player demanded a salary of "
                         "%n.";
        // Each ruling holds one %n, so replacing the first occurrence is enough. The offer and
        // demand have to be still stored with the player when the letter is written.
        replace_first(ruling, "%n",
                      money(for_player ? player.club().arbitration_offer : player.club().arbitration_demand));
        post(message, joined({"Salary Arbitration Decision: ", full_name(player), " to Receive ", salary}),
             joined({"The Commissioner's Office has informed you that ", tag(player, false),
                     " has been awarded a new one-year contract worth ", salary, " in salary arbitration. ",
                     ruling}));
    }
}

// Written to the club that signed the player and loses the pick, with his former club as the
// sender. The player is named in the text but not attached by id.
void send_compensation_given_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round) {
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_manager(signing_team),
                                       MESSAGE_SENDER_TEAM, former_team.team_id);
    std::string body =
        joined({"You have just been informed by the Office of the Commissioner that the signing of ",
                tag(player, false), " results in a compensation for his former team, the ",
                club_tag(former_team, true), ". They received a ", ordinal(round),
                "-round draft pick from your team."});
    // The remark about protected picks concerns the first round alone, so a second-round pick is
    // reported without it.
    if (round == 1)
        body +=
            " This does not apply to first round picks when your team drafts in the lower half of the order.";
    post(message, "Compensation For Signing of " + full_name(player), body);
}

// The mirror image of the letter above: it goes to the former club and names the signing club as
// the sender. Both should be called with the same round, so that the two managers read the same
// story.
void send_compensation_received_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round) {
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_manager(former_team),
                                       MESSAGE_SENDER_TEAM, signing_team.team_id);
    std::string body =
        joined({"You have just been informed by the Office of the Commissioner that your former player ",
                tag(player, false), " has signed with the ", club_tag(signing_team, true),
                ". You are eligible to get a compensation, which in this case is a "});
    // A round of 0 means that the other club gives up no pick, and the former club gets the
    // supplemental one alone. A round of 2 promises a second-round pick as well as the
    // supplemental one.
    if (round > 0)
        body +=
            ordinal(round) +
            "-round draft pick from the other team and a pick in the supplemental first round in the next "
            "first-year player draft.";
    else
        body += "pick in the supplemental first round in the next first-year player draft.";
    post(message, "Compensation For Signing of " + full_name(player) + " Received!", body);
}

// A fixed text sent once the draft is over. The two months it promises are only words here; the
// deadline itself is not computed or stored by this letter.
void send_draft_concluded_letter(TEAM& team) {
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    post(message, "First-Year Player Draft Concluded, Negotiations Begin",
         "Congratulations on finishing the first-year player draft. You can now start to negotiate signing "
         "bonuses, "
         "please go to the league menu and open the 'Negotiate with Drafted Players'-screen. \n\n You have "
         "two months "
         "for negotiations. Unsigned players will re-enter the draft next year, you will get an adequate "
         "replacement "
         "pick for these players. Good luck!");
}

// The answer selects how the sentence begun in the final post goes on: 1 for signed, 2 for
// negotiations ended, 0 for an offer turned down with talks still open. Joining the organization
// or returning to the draft is not carried out here.
void send_bonus_answer_letter(TEAM& team, PLAYER& player, int32_t answer) {
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_or_current_manager(team),
                                       MESSAGE_SENDER_TEAM, team.team_id);
    const char* text = "";
    if (answer == 1) {
        text =
            " he was convinced by your offer! He has joined your organization and can be found in the DFA "
            "area or your "
            "lowest minor league team.";
    } else if (answer == 2) {
        text =
            " he still is not satisfied with your offer and he has no intentions to negotiate any further! "
            "He will "
            "not sign, continue education and will re-enter the draft next year.\n\n You will receive an "
            "adequate "
            "compensation pick in the upcoming draft.";
    } else if (answer == 0) {
        // Only an open refusal needs a reason. It is read from the first offer slot, so the result
        // has to be stored there before the letter is sent.
        switch (player.club().bonus_offers[0].offer_result) {
            case BONUS_OFFER_WORTH_LESS:
                text =
                    " he is upset that your offer was worse than the previous one! If you want to sign him, "
                    "you should "
                    "get much closer to his demands.";
                break;
            case BONUS_OFFER_FEWER_YEARS:
                text =
                    " he does not want to sign such a long major league contract. Please reduce the length "
                    "and submit "
                    "a new offer.";
                break;
            case BONUS_OFFER_NEEDS_MAJOR_CONTRACT:
                text =
                    " he definitely wants a major league contract as part of the signing bonus. Please "
                    "adjust your "
                    "offer accordingly.";
                break;
            // Any result without a text of its own is explained as too little money.
            default:
                text =
                    " he is not satisfied with the total amount of money offered by you. Please improve your "
                    "offer!";
                break;
        }
    }
    post(message, full_name(player) + " reacts to signing bonus offer",
         tag(player, false) + " has just informed you that " + text);
}

namespace {

// One line per unsigned pick of the club: his tag, round and pick, and whether his loss brings a pick.
std::string unsigned_pick_lines(const TEAM& team) {
    std::string lines;
    // Lines follow the order of the club's list, which is read as it stands, so callers have to
    // write their letter before the list is cleared.
    for (const int32_t id : team.unsigned_draft_picks) {
        const PLAYER* player = lookups().player(id);
        // An id that finds no player is passed over without a line.
        if (player == nullptr) continue;
        lines += tag(*player, false) + ", Round " + number(player->draft_round);
        // A supplemental pick shows the remark in place of its number: ", Round 1 (Supplemental
        // Pick)" against ", Round 3, Pick 12".
        lines +=
            player->draft_supplemental != 0 ? " (Supplemental Pick)" : ", Pick " + number(player->draft_pick);
        // Round 5 is the last one that brings a replacement pick, so the remark starts with round
        // 6.
        if (player->draft_round > 5) lines += " (No compensation pick!)";
        lines += "\n";
    }
    return lines;
}

}  // namespace

// The heading is written even when the list is empty, so it is for the caller to decide whether
// the club needs this letter.
void send_unsigned_picks_letter(TEAM& team) {
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_or_current_manager(team),
                                       MESSAGE_SENDER_TEAM, team.team_id);
    const std::string body =
        "You have failed to sign the following draft picks, hence you will be awarded adequate compensation "
        "picks "
        "next year:\n\n" +
        unsigned_pick_lines(team);
    post(message, "Compensation Picks Received", body);
}

void send_signing_deadline_letter(TEAM& team, int32_t days_left) {
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_TRANSACTIONS, club_or_current_manager(team),
                                       MESSAGE_SENDER_TEAM, team.team_id);
    // This is the length of the stored list, so an id without a player record is counted although
    // it gets no line below.
    const std::string count = number(static_cast<int32_t>(team.unsigned_draft_picks.size()));
    std::string subject;
    std::string body;
    // Zero and negative values both mean today, which keeps a date in the past out of the other
    // text.
    if (days_left <= 0) {
        subject = "Draft Pick Signing Deadline Today";
        body = "Today is the signing deadline for your draft picks. " + count +
               " of them have not signed yet; a player who is still unsigned at the end of the day is lost "
               "and will return to the draft or go to college. Please go to the league menu and open the "
               "'Negotiate with Drafted Players'-screen. Your unsigned picks:\n\n";
    } else {
        const WORLD* world = lookups().world();
        // A copy of the world's date, so adding the days does not move the game's own calendar: on
        // 10 June with 5 days left the letter names 15 June. Without a world the count starts from
        // a default date.
        CALENDAR_DATE deadline = world != nullptr ? world->current_date : CALENDAR_DATE();
        deadline.add_days(days_left);
        subject = "Draft Pick Signing Deadline in " + number(days_left) + " Days";
        body = "The signing deadline for your draft picks is " + std::string(format_date_string(deadline, 2).c_str()) +
               ", " + number(days_left) + " days from now. " + count +
               " of them have not signed yet; a player who is still unsigned after the deadline is lost and "
               "will return to the draft or go to college. Please go to the league menu and open the "
               "'Negotiate with Drafted Players'-screen. Your unsigned picks:\n\n";
    }
    // Both texts end with an announcement of the list and a blank line, so the pick lines can
    // follow directly.
    post(message, subject, body + unsigned_pick_lines(team));
}
