// The letters on players moving between clubs: the answer to a trade proposal (with the players that would
// make a rejected deal work), the computer's trade proposals, waiver trades and claims, a player lost in the
// rule 5 draft and the roster moves of the parent organisation.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/contracts/trade.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "news/letters.h"
#include "news/news_composing.h"

using namespace news;

namespace {

constexpr int32_t MAX_SUGGESTED_PLAYERS = 10;

// "27-year-old minor league shortstop <tag>" as the letters write a player of a side.
std::string player_item(const PLAYER& player) {
    std::string item = number(player.age) + "-year-old ";
    const TEAM* team = lookups().team(player.team_id);
    // If his team can't be found, "minor league" is left out, as it is for a team level outside 2
    // to 6.
    if (team != nullptr && team->level >= 2 && team->level <= 6) item += "minor league ";
    return item + position_noun(player) + " " + tag(player, true);
}

// Grades from 0 up are worded as acceptance and negative ones as refusal, the same split
// send_trade_answer_letter() makes with grade >= 0; the two have to stay in step. A grade not
// listed here gives an empty quote.
const char* grade_quote(int32_t grade) {
    switch (grade) {
        case 5:
            return "That is a great offer. I'm accepting immediately!";
        case 4:
            return "That is a good offer. Let's do this trade right now, ok?";
        case 3:
            return "That is a fair offer, so let's get this trade done now.";
        case 2:
            return "OK, that doesn't sound too bad. I agree to execute this trade now.";
        case 1:
            return "That is a rather fair offer, but just barely. We can complete this deal now.";
        case 0:
            return "This is barely fair, so let's trade now before I reconsider.";
        case -1:
            return "I cannot agree to this trade, but it's close to being alright.";
        case -2:
            return "That's not a fair deal, you have to offer us some more.";
        case -3:
            return "That's not a fair offer, don't bother me with talks like that.";
        case -4:
            return "That's a bad deal for us, I don't bother discussing this.!";
        case -5:
            return "You are kidding, right? I'd never accept this deal!";
        case -6:
            return "I am sorry, but I will not accept trades that include vastly overpaid players!";
        default:
            return "";
    }
}

// The club's general manager, or null.
const COACH* general_manager(const TEAM& team) {
    // An id of 0 or less means the post is empty. Callers test the result for null and write the
    // title in place of a name.
    const int32_t id = team.staff[TEAM_STAFF_GENERAL_MANAGER];
    return id > 0 ? lookups().coach(id) : nullptr;
}

// "The <first> would send ... to the <second>, getting ... in return."
std::string trade_summary(const TRADE& trade, const char* verb) {
    // Side 0 of the trade belongs to the first club and side 1 to the second. verb has to bring a
    // blank at both ends, as in " would send ", because it is joined straight onto the club and
    // the first item. A team that doesn't resolve leaves its name empty.
    const TEAM* first = lookups().team(trade.team_ids[0]);
    const TEAM* second = lookups().team(trade.team_ids[1]);
    return "The " + (first != nullptr ? club_tag(*first, true) : std::string()) + verb +
           describe_trade_side(trade, 0) + " to the " +
           (second != nullptr ? club_tag(*second, true) : std::string()) + ", getting " +
           describe_trade_side(trade, 1) + " in return.";
}

// Players of the proposer's organisation each of whom alone would make the
// answering club's grade of the trade 0..3.
std::vector<PLAYER*> suggest_players(const TRADE& trade, TEAM& proposing_team) {
    // Tries the organisation's players one at a time on side 0 of a copy of the trade and keeps
    // those that bring the answering side's grade into the range. If three players give grades of
    // -2, 1 and 5, only the second is kept: the first isn't enough, and 5 is above the range.
    std::vector<PLAYER*> suggested;
    // Has to run before player_list is read. The pointers are then copied out, so the sort below
    // leaves the team's own list in its order.
    proposing_team.list_organization();
    std::vector<PLAYER*> organization;
    for (int32_t i = 0; i < proposing_team.player_list.get_count(); ++i)
        if (PLAYER* player = proposing_team.player_list.get_as<PLAYER>(i)) organization.push_back(player);
    // As the result is capped, this order decides who gets listed. Players that compare equal keep
    // their order from the list.
    std::stable_sort(organization.begin(), organization.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_overall_value(a, b, 0) < 0;
    });
    // Players are added to the copy, so the trade that the letter describes afterwards is
    // unchanged.
    TRADE copy = trade;
    const int32_t answering_side = 1;
    for (PLAYER* player : organization) {
        if (static_cast<int32_t>(suggested.size()) >= MAX_SUGGESTED_PLAYERS) break;
        if (copy.contains_player(player->id)) continue;
        if (gs_game_database != nullptr && !gs_game_database->is_player_tradeable(player->id)) continue;
        if (!copy.add_player_id(0, player->id)) break;
        // A trade that isn't legal with him is not evaluated at all; -9 merely lies outside the
        // range tested next.
        const int32_t grade = copy.is_legal(false) ? copy.evaluate_side(answering_side) : -9;
        if (grade >= 0 && grade <= 3) suggested.push_back(player);
        // Must follow every successful add, whatever the grade, so that each player is judged
        // alone. Without it the next one would be graded together with him.
        copy.remove_player_id(player->id);
    }
    return suggested;
}

// Irrevocable waivers are tested first, since the days left don't matter when he can't be taken
// back. The last day has its own wording, which also avoids "1 days".
std::string waiver_note(const PLAYER& player) {
    if (player.irrevocable_waivers != 0)
        return "You cannot take the player off waivers anymore because he is on irrevocable waivers. ";
    if (player.days_on_waivers_left == 1)
        return "Today is the last chance to remove him from waivers and avoid losing him.";
    return " You have " + number(player.days_on_waivers_left) +
           " days left to remove him from waivers and avoid losing him.";
}

// Starts a letter sent in a club's name; recipient is a manager's id, not a club's. The callers
// write the text and hand the message to post().
MAIL_MESSAGE* transaction_letter(int32_t recipient, const TEAM& sender) {
    return new_letter(MESSAGE_CATEGORY_TRANSACTIONS, recipient, MESSAGE_SENDER_TEAM, sender.team_id);
}

}  // namespace

std::string describe_trade_side(const TRADE& trade, int32_t side) {
    std::string text;
    int32_t items = 0;
    // The counter decides on the comma, and at the end it also tells whether there is nothing to
    // list or more than one item for join_last_item() to work on.
    auto add = [&](const std::string& item) {
        if (items++ > 0) text += ", ";
        text += item;
    };
    for (int32_t slot = 0; slot < TRADE_PLAYER_SLOTS; ++slot) {
        const int32_t id = trade.player_ids[side][slot];
        // Empty slots and ids that find no player are passed over, so gaps between slots leave no
        // stray commas.
        const PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        if (player != nullptr) add(player_item(*player));
    }
    for (int32_t slot = 0; slot < TRADE_DRAFT_PICK_SLOTS; ++slot) {
        if (trade.draft_pick_rounds[side][slot] <= 0) continue;
        add("a " + ordinal(trade.draft_pick_rounds[side][slot]) + " round draft pick");
        break;
    }
    if (trade.cash[side] >= 1) add(money(trade.cash[side]) + " in cash");
    if (items == 0) return "nothing";
    if (items > 1) join_last_item(text);
    return text;
}

// Writes to the manager of the club that proposed, in the name of the club that answers. The grade
// settles both the verdict and the quote; nothing here executes or rejects the trade.
void send_trade_answer_letter(TEAM& answering_team, TEAM& proposing_team, TRADE& trade, int32_t grade) {
    const bool accepted = grade >= 0;
    MAIL_MESSAGE* message = transaction_letter(club_manager(proposing_team), answering_team);
    message->action = trade.trade_id;
    const std::string subject = joined({"Reaction to Trade Proposal from ", club_name(answering_team, false),
                                        ": ", accepted ? "ACCEPTED!" : "NO WAY!"});
    std::string body = "You have just been informed by ";
    const COACH* manager = general_manager(answering_team);
    body += manager != nullptr ? std::string(manager->get_full_name(false).c_str())
                               : joined({"the general manager of the ", club_tag(answering_team, false)});
    body +=
        accepted ? " that he accepts your trade prosposal." : " that he cannot accept your trade proposal.";
    body += " He said: \"";
    body += grade_quote(grade);
    if (!accepted) {
        // Searched for on refusals alone, as it can mean grading the trade once for each player of
        // the organisation.
        const std::vector<PLAYER*> suggested = suggest_players(trade, proposing_team);
        if (suggested.empty()) {
            body += " However, you do not have a player on your roster who alone would make this deal work!";
        } else {
            body += " However, if you'd add any of the following players, we'd have a deal: ";
            for (size_t i = 0; i < suggested.size(); ++i) {
                if (i > 0) body += ", ";
                body += player_item(*suggested[i]);
            }
            body += ".";
        }
    }
    // The quote mark closes the one opened after "He said:", so the suggestions above are part of
    // his speech.
    body += "\"\n\n" + trade_summary(trade, accepted ? " would send " : " would have sent ");
    // The 14 days are plain text here and again in send_trade_proposal_letter(); change both
    // together.
    if (accepted) body += "\n\nYou have 14 days to complete or reject the trade. Use the controls below.";
    post(message, subject, body, true);
}

void send_trade_proposal_letter(TEAM& proposing_team, TEAM& receiving_team, TRADE& trade) {
    MAIL_MESSAGE* message = transaction_letter(club_manager(receiving_team), proposing_team);
    message->action = trade.trade_id;
    const COACH* manager = general_manager(proposing_team);
    // The name opens the body, so the fallback starts with a capital, unlike the one in
    // send_trade_answer_letter().
    std::string body = manager != nullptr
                           ? std::string(manager->get_full_name(false).c_str())
                           : joined({"The general manager of ", club_tag(proposing_team, false)});
    body += " proposes the following trade:\n\n";
    body += trade_summary(trade, " would send ");
    body += "\n\nYou have 14 days to complete or reject the trade. Use the controls below.";
    post(message, "Trade Proposal from " + club_name(proposing_team, false), body, true);
}

// One call writes one letter, to the manager of team; other_team is just the sender and the name
// in the text.
void send_waiver_trade_letter(TEAM& team, TEAM& other_team, bool completed) {
    MAIL_MESSAGE* message = transaction_letter(club_manager(team), other_team);
    const std::string other = club_name(other_team, false);
    if (completed) {
        post(message, "Waiver Trade with " + other + " COMPLETED!",
             joined({"The Office of the Commissioner has informed you that the waiver-trade with the ",
                     club_name(other_team, true), " went through! The trade has just been completed."}));
    } else {
        post(message, "Waiver Trade with " + other + " Cancelled!",
             joined({"The Office of the Commissioner has informed you that the waiver-trade with the ",
                     club_name(other_team, true),
                     " got cancelled because at least one player did not clear waivers."}));
    }
}

// Tells the club that put the player on waivers. It is both recipient and sender; the claiming
// club appears only in the text.
void send_waiver_claim_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    MAIL_MESSAGE* message = transaction_letter(club_manager(waiving_team), waiving_team);
    // The season summary is asked for in the claiming club's league, or in its parent's if it has
    // one. A parent that doesn't resolve leaves the club's own league in place.
    LEAGUE* league = league_of(claiming_team);
    if (claiming_team.parent_team_id > 0) {
        if (const TEAM* parent = lookups().team(claiming_team.parent_team_id)) league = league_of(*parent);
    }
    const std::string claiming = club_name(claiming_team, true);
    post(message, claiming + " has claimed " + full_name(player),
         "The Office of the Commissioner has informed you that the " + claiming + " have claimed " +
             tag(player, false) + ". " + waiver_note(player) + "(nl)(nl)" +
             season_summary(league, player, false));
}

// Written to the club that loses the player; send_claim_approved_letter() is the counterpart for
// the club that gets him.
void send_claim_executed_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    MAIL_MESSAGE* message = transaction_letter(club_or_current_manager(waiving_team), waiving_team);
    const std::string claiming = club_name(claiming_team, true);
    post(message, claiming + " claim of " + full_name(player) + " executed",
         "The Office of the Commissioner has informed you  that the " + claiming + " claim of " +
             tag(player, false) +
             " went through and got approved. The player is no longer a member of your organization.");
}

void send_claim_approved_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    MAIL_MESSAGE* message = transaction_letter(club_or_current_manager(claiming_team), waiving_team);
    post(
        message, full_name(player) + " waiver claim finished and executed successfully",
        joined({"The Office of the Commissioner has informed you that your claim of ", tag(player, false),
                " from the ", club_name(waiving_team, true),
                " has been approved. The player is now a member of your organization. He has been designated "
                "for assignment."}));
}

// No waiving club is passed in, so the claiming club is its own sender and the player's
// organisation supplies the name after "from the".
void send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team) {
    MAIL_MESSAGE* message = transaction_letter(club_or_current_manager(claiming_team), claiming_team);
    const TEAM* organization = lookups().team(player.organization_id);
    // The first reason that fits is used. If club 12 made the claim and claimed_team_id is 30, the
    // other club's claim is given even if the player has also cleared waivers; with 0 or 12 there,
    // waivers_cleared decides between the other two. The player's fields must therefore still show
    // what ended the claim when this is called.
    const char* reason = player.claimed_team_id > 0 && player.claimed_team_id != claiming_team.team_id
                             ? "A different team with a higher priority has claimed the player."
                         : player.waivers_cleared != 0 ? "The player already has cleared waivers."
                                                       : "The player was removed off waivers.";
    post(message, full_name(player) + " waiver claim invalid",
         "The Office of the Commissioner has informed you that your claim of " + tag(player, false) +
             " from the " + (organization != nullptr ? club_name(*organization, true) : std::string()) +
             " is no longer valid. " + reason);
}

void send_claim_withdrawn_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    MAIL_MESSAGE* message = transaction_letter(club_or_current_manager(claiming_team), waiving_team);
    post(message, full_name(player) + " waiver claim no longer valid",
         joined({"The Office of the Commissioner has informed you that your claim of ", tag(player, false),
                 " from the ", club_name(waiving_team, true),
                 " is no longer valid. The team has removed the player from waivers."}));
}

// team is the club that loses the player, not the one that picked him; it is recipient and sender
// alike.
void send_rule5_loss_letter(TEAM& team, PLAYER& player) {
    MAIL_MESSAGE* message = transaction_letter(club_manager(team), team);
    post(message, full_name(player) + " Lost In Rule 5 Draft",
         joined({"The Office of the Commissioner has informed you that ", tag(player, false),
                 " was selected in the Rule 5 draft and is no longer part of your organization."}));
}

// Reports the moves gathered as text in the team's two fields and then empties them.
void send_roster_moves_letter(TEAM& team) {
    const int32_t recipient = club_manager(team);
    // Without a recipient there is no letter, and the gathered texts stay as they are.
    if (recipient == 0) return;
    const HUMAN_MANAGER* manager = find_manager(recipient);
    std::string body =
        "Good morning, %n,\nI'd like to inform you that we have made some roster moves that involve players "
        "from "
        "your team. Here is a breakdown:\n\n";
    replace_first(body, "%n", manager != nullptr ? manager->get_first_name().c_str() : "");
    if (team.players_received_text.get_length() > 0)
        body += std::string("Players received:\n") + team.players_received_text.c_str() + "\n";
    if (team.players_lost_text.get_length() > 0)
        body += std::string("Players lost:\n") + team.players_lost_text.c_str() + "\n";
    body += "Sincerely,\n";
    // The letter is signed for the parent club. Its general manager's name goes in front if the
    // post is filled; otherwise the signature is the title alone.
    if (const TEAM* parent = lookups().team(team.parent_team_id)) {
        if (const COACH* manager_of_parent = general_manager(*parent))
            body += std::string(manager_of_parent->get_link_tag(false).c_str()) + ", ";
        body += "the general manager of the " + club_tag(*parent, true);
    }
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, recipient, MESSAGE_SENDER_TEAM, team.team_id);
    post(message, "Player Transaction News", body);
    // Cleared last, as the body is built from these texts. If they were kept, the next letter
    // would list the same moves again.
    team.players_received_text.assign("");
    team.players_lost_text.assign("");
}
