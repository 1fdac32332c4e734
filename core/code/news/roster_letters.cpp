// The letters and news of suspensions, unhappy players, the fans and the roster moves of an organisation.
#include "news/roster_letters.h"

#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "news/mail_message.h"
#include "news/text_engine.h"

namespace {

// Categories of the text engine.
constexpr int32_t CATEGORY_DRUG_SUSPENSION_BODY = 664;
// Subject and body are requested with the same three arguments, so a change to that list has to be
// made in both calls.
constexpr int32_t CATEGORY_DRUG_SUSPENSION_SUBJECT = 665;
constexpr int32_t CATEGORY_PLAYER_COMPLAINT = 386;

// The objects are passed as untyped pointers, so each kind must match the object before it; the
// compiler cannot catch a mismatch. Unused pairs default to null with the kind for no argument.
// Without a text engine a fixed text is returned, so callers still post their message.
std::string category_text(int32_t category, void* object1, int32_t kind1, void* object2 = nullptr,
                          int32_t kind2 = TEXT_ARG_NONE, void* object3 = nullptr,
                          int32_t kind3 = TEXT_ARG_NONE) {
    if (gs_text_engine == nullptr) return MISSING_CATEGORY_TEXT;
    return gs_text_engine->get_category_text(category, object1, kind1, object2, kind2, object3, kind3)
        .c_str();
}

// Every "%x" of the text replaced.
std::string replaced(std::string text, const char* mark, const std::string& with) {
    // The mark must not be empty, because an empty key matches at every position and the loop
    // would never end.
    const std::string key(mark);
    // The search resumes behind the inserted text, so a replacement that itself contains the mark
    // is not expanded again. Putting "a%n" in place of "%n" at position 0 continues at position 3.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size()))
        text.replace(at, key.size(), with);
    return text;
}

std::string position_code(const PLAYER& player) {
    return get_position_string(player.get_position_or_role(), false, false).c_str();
}

std::string full_name(const PLAYER& player) { return player.get_full_name(false).c_str(); }

// The letter bodies composed below name the player by this link tag, whereas subjects use the
// plain full name.
std::string short_tag(const PLAYER& player) { return player.get_link_tag(false).c_str(); }

// The human manager of a team, or null.
HUMAN_MANAGER* manager_of(const TEAM& team) {
    // Both the human flag and a positive id are required before the lookup is tried. The lookup
    // can still give null, so callers test the result.
    return team.human_team != 0 && team.human_id > 0 ? lookups().human_manager(team.human_id) : nullptr;
}

// The caller holds the raw pointer until it passes it to post, so a path that leaves in between
// would leak the message. The date is set only when a world is loaded.
MAIL_MESSAGE* new_message(int32_t scope, int32_t category, int32_t sender_kind, int32_t sender_id) {
    auto* message = new MAIL_MESSAGE();
    if (const WORLD* world = lookups().world()) message->date = world->current_date;
    message->scope = scope;
    message->category = category;
    message->sender_kind = sender_kind;
    message->sender_id = sender_id;
    return message;
}

// Hands the message over to the database. Callers set recipient, player, team and league ids
// beforehand and do not touch the message afterwards; new code should keep that order.
void post(MAIL_MESSAGE* message, const std::string& subject, const std::string& body) {
    message->subject = subject.c_str();
    message->body = body.c_str();
    DATABASE::add_message(message, false);
}

// A letter to the team's human manager from the sender; nothing without one.
void send_team_letter(const TEAM& team, int32_t category, int32_t sender_kind, int32_t sender_id,
                      const std::string& subject, const std::string& body, int32_t player_id) {
    // The manager is looked up before the message is created, so a team without one costs no
    // allocation and leaves nothing to clean up.
    const HUMAN_MANAGER* manager = manager_of(team);
    if (manager == nullptr) return;
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_PERSONAL, category, sender_kind, sender_id);
    message->recipient_manager_id = manager->id;
    // An id of zero or below means that the letter concerns no player, and none is attached.
    if (player_id > 0) message->add_player_id(player_id);
    post(message, subject, body);
}

std::string team_tag(const TEAM& team) { return get_link_tag(team, true, false).c_str(); }

std::string team_name(const TEAM& team) { return get_full_name(team, true).c_str(); }

}  // namespace

// One suspension leaves up to four traces: a news article, a line in the player's history, an
// entry in the team's news and a letter to the manager. The number of games is read from the
// player, so suspension_games_left must be set before the call. The team may be null, which drops
// the team's entry and the team and league ids.
void send_drug_suspension_news(PLAYER& player, TEAM* team) {
    const std::string games = int_to_string(player.suspension_games_left).c_str();
    ZIRK_STRING games_text(games.c_str());
    // With no team the sender id is 0.
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS,
                                        MESSAGE_SENDER_NEWS_SERVICE, team != nullptr ? team->team_id : 0);
    message->add_player_id(player.id);
    // Stays null when there is no team or its league is not found, and is passed on in that state
    // to the season summary below.
    LEAGUE* league = nullptr;
    if (team != nullptr) {
        message->add_team_id(team->team_id);
        league = lookups().league(team->league_id);
        if (league != nullptr) message->add_league_id(league->league_id);
    }
    // For a null team the kind changes along with the pointer, so the text engine is not told to
    // expect a team.
    const std::string subject =
        category_text(CATEGORY_DRUG_SUSPENSION_SUBJECT, &player, TEXT_ARG_PERSON, team,
                      team != nullptr ? TEXT_ARG_TEAM : TEXT_ARG_NONE, &games_text, TEXT_ARG_STRING);
    std::string body =
        category_text(CATEGORY_DRUG_SUSPENSION_BODY, &player, TEXT_ARG_PERSON, team,
                      team != nullptr ? TEXT_ARG_TEAM : TEXT_ARG_NONE, &games_text, TEXT_ARG_STRING);
    // The summary is filled in through the reference and added to the body after two line marks;
    // the subject does not get it.
    ZIRK_STRING summary;
    get_player_season_summary(league, player, summary, false);
    body += "(nl)(nl)";
    body += summary.c_str();
    post(message, subject, body);

    // Written with or without a team, since the history belongs to the player.
    player.add_history_line(("Suspended " + games + " games for failing a drug test. ").c_str());
    if (team != nullptr)
        team->add_news((std::string(player.get_html_link_text().c_str()) + " got suspended " + games +
                        " games for failing a drug test. ")
                           .c_str(),
                       true);
    // The letter finds its team through the player's own team_id, not through the team argument,
    // so the two should agree when this is called. The flag adds the sentence about the drug test.
    send_suspension_letter(player, true);
}

// Can be called by itself for suspensions that have nothing to do with drugs. It ends quietly when
// the player's team is not found, and send_team_letter drops the letter if that team has no human
// manager.
void send_suspension_letter(PLAYER& player, bool drug) {
    const TEAM* team = lookups().team(player.team_id);
    if (team == nullptr) return;
    std::string body =
        "You have just been informed that %n has been suspended for %g games by the Office of "
        "the Commissioner.";
    if (drug) body += " The player failed a recent drug test.";
    // The inner call fills in the player and the outer one the games, so 50 games left gives
    // "suspended for 50 games".
    body = replaced(replaced(body, "%n", short_tag(player)), "%g",
                    int_to_string(player.suspension_games_left).c_str());
    send_team_letter(*team, MESSAGE_CATEGORY_GENERAL_NEWS, MESSAGE_SENDER_PLAYER, player.id,
                     position_code(player) + " " + full_name(player) + " Suspended", body, player.id);
}

// The manager is checked here although send_team_letter checks again, because the complaint text
// takes the manager as its third argument and is composed before that second check.
void send_player_personal_message(PLAYER& player, TEAM& team) {
    HUMAN_MANAGER* manager = manager_of(team);
    if (manager == nullptr) return;
    const std::string body = category_text(CATEGORY_PLAYER_COMPLAINT, &team, TEXT_ARG_TEAM, &player,
                                           TEXT_ARG_PERSON, manager, TEXT_ARG_PERSON);
    send_team_letter(team, MESSAGE_CATEGORY_GENERAL_NEWS, MESSAGE_SENDER_PLAYER, player.id,
                     "Personal Message from " + position_code(player) + " " + full_name(player), body,
                     player.id);
}

// Only tells the manager about the reaction; the fan interest mentioned in the texts is not
// changed here. The player's popularity picks the strength of the wording.
void post_fan_reaction_message(TEAM& team, PLAYER& player, int32_t kind) {
    // The four entries of each table stand for popularity levels 3 to 6, from mild to strong. All
    // three tables need the same length and order, because they share one index.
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
        "The reactions by the fans to the acquisition of %n are amazing.\nThe overall fan interest increases "
        "significantly!",
        "Our fans are ecstatic that you signed %n.\nThe overall fan interest increase is amazing!"};
    static const char* const LOSS[] = {
        "Our fans aren't really happy about the loss of %n.\nThe overall fan interest decreases slightly.",
        "The fans are not happy that you let %n go.\nThe overall fan interest decreases noticeably.",
        "The reactions by the fans to the loss of %n are terrible!\nThe overall fan interest decreases a "
        "lot!",
        "Our fans are shocked that you did not keep %n on the team!\nThe overall fan interest almost "
        "crashed!"};
    // Any kind other than extension or loss counts as an acquisition. The title below falls back
    // in the same way, so a new kind has to be added to both.
    const char* const* bodies =
        kind == FAN_REACTION_EXTENSION ? EXTENSION : (kind == FAN_REACTION_LOSS ? LOSS : ACQUISITION);
    const char* title = kind == FAN_REACTION_EXTENSION ? "Fan Reaction to Extension for %n"
                        : kind == FAN_REACTION_LOSS    ? "Fan Reaction to Loss of %n"
                                                       : "Fan Reaction to Acquisition of %n";
    const std::string subject = replaced(title, "%n", full_name(player));
    // A loss is measured by the player's local popularity, an extension or acquisition by the
    // national one.
    const int32_t level = kind == FAN_REACTION_LOSS ? player.local_pop : player.national_pop;
    // Level 5 picks entry 2, the "amazing" or "terrible" wording. The range test keeps the index
    // inside the tables; any other level, such as 2, repeats the subject line as the body.
    const std::string body =
        level >= 3 && level <= 6 ? replaced(bodies[level - 3], "%n", short_tag(player)) : subject;
    send_team_letter(team, MESSAGE_CATEGORY_GENERAL_NEWS, MESSAGE_SENDER_TEAM, team.team_id, subject, body,
                     player.id);
}

// Goes to the team that signed the player and has to give up the pick, with the former team as
// sender. The round is always written out, so unlike the award letter this one has no wording for
// a case without a pick.
void send_compensation_loss_message(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round) {
    std::string body = "You have just been informed by the Office of the Commissioner that the signing of " +
                       short_tag(player) + " results in a compensation for his former team, the " +
                       team_tag(former_team) + ". They received a " + format_ordinal(round) +
                       "-round draft pick from your team.";
    // Only round 1 adds the exception for first round picks; a second round loss ends after the
    // sentence about the pick.
    if (round == 1)
        body +=
            " This does not apply to first round picks when your team drafts in the lower half of the order.";
    send_team_letter(signing_team, MESSAGE_CATEGORY_TRANSACTIONS, MESSAGE_SENDER_TEAM, former_team.team_id,
                     "Compensation For Signing of " + full_name(player), body, player.id);
}

// The counterpart of the loss letter: the former team receives it and the signing team is the
// sender. A round of 2 promises a "2nd"-style pick plus one in the supplemental first round, while
// 0 or less promises the supplemental pick alone.
void send_compensation_award_message(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round) {
    std::string body =
        "You have just been informed by the Office of the Commissioner that your former player " +
        short_tag(player) + " has signed with the " + team_tag(signing_team) +
        ". You are eligible to get a compensation, which in this case is a ";
    if (round > 0)
        body +=
            std::string(format_ordinal(round)) +
            "-round draft pick from the other team and a pick in the supplemental first round in the next "
            "first-year player draft.";
    else
        body += "pick in the supplemental first round in the next first-year player draft.";
    send_team_letter(former_team, MESSAGE_CATEGORY_TRANSACTIONS, MESSAGE_SENDER_TEAM, signing_team.team_id,
                     "Compensation For Signing of " + full_name(player) + " Received!", body, player.id);
}

// The letter goes to the second team, the one that made the claim, and the first team is its
// sender. Both parameters have the same type, so swapped arguments would compile and inform the
// wrong club.
void send_waiver_claim_withdrawn_message(TEAM& owner_team, TEAM& claiming_team, PLAYER& player) {
    const std::string body = "The Office of the Commissioner has informed you that your claim of " +
                             short_tag(player) + " from the " + team_name(owner_team) +
                             " is no longer valid. The team has removed the player from waivers.";
    send_team_letter(claiming_team, MESSAGE_CATEGORY_TRANSACTIONS, MESSAGE_SENDER_TEAM, owner_team.team_id,
                     full_name(player) + " waiver claim no longer valid", body, player.id);
}

// --- The news layer's player services
// ------------------------------------------------------------------------

void NEWS_PLAYER_SERVICES::send_drug_suspension_news(PLAYER& player, TEAM* team) {
    ::send_drug_suspension_news(player, team);
}

// The leading :: selects the free function. Without it the name would resolve to this member,
// which would call itself without end; the same holds for the other forwarders here.
void NEWS_PLAYER_SERVICES::send_suspension_letter(PLAYER& player, bool drug) {
    ::send_suspension_letter(player, drug);
}

void NEWS_PLAYER_SERVICES::send_player_personal_message(PLAYER& player, TEAM& team) {
    ::send_player_personal_message(player, team);
}

void NEWS_PLAYER_SERVICES::post_fan_reaction_message(TEAM& team, PLAYER& player, int32_t kind) {
    ::post_fan_reaction_message(team, player, kind);
}

// Signing team first, former team second, as in the free function; the order decides who receives
// the letter.
void NEWS_PLAYER_SERVICES::send_compensation_loss_message(PLAYER& player, TEAM& signing_team,
                                                          TEAM& former_team, int32_t round) {
    ::send_compensation_loss_message(player, signing_team, former_team, round);
}

void NEWS_PLAYER_SERVICES::send_compensation_award_message(PLAYER& player, TEAM& signing_team,
                                                           TEAM& former_team, int32_t round) {
    ::send_compensation_award_message(player, signing_team, former_team, round);
}

// Passes the owner before the claimant, matching the free function, so the claiming team gets the
// letter.
void NEWS_PLAYER_SERVICES::send_waiver_claim_withdrawn_message(TEAM& owner_team, TEAM& claiming_team,
                                                               PLAYER& player) {
    ::send_waiver_claim_withdrawn_message(owner_team, claiming_team, player);
}
