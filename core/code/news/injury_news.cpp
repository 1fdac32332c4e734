// The articles of notable injuries and setbacks, the trainer's setback letter, and the suspension articles
// of a failed drug test, an ejection and a brawl.
#include <cctype>
#include <string>

#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_calendar_texts.h"
#include "news/articles.h"
#include "news/letters.h"
#include "news/news_composing.h"
#include "news/text_grammar.h"

using namespace news;

namespace {

// Subject and body categories come in pairs that are picked together, but their numeric order is
// not fixed: 401 is a subject followed by its body 402, while 403 is a body followed by its
// subject 404. Pick them by name and never by adding one.
constexpr int32_t CAT_GAME_INJURY_SUBJECT = 401;
constexpr int32_t CAT_GAME_INJURY_BODY = 402;
constexpr int32_t CAT_DAY_TO_DAY_BODY = 403;
constexpr int32_t CAT_DAY_TO_DAY_SUBJECT = 404;
constexpr int32_t CAT_CAREER_ENDING_BODY = 405;
constexpr int32_t CAT_CAREER_ENDING_SUBJECT = 406;
constexpr int32_t CAT_INCIDENT_BODY = 407;
constexpr int32_t CAT_INCIDENT_SUBJECT = 408;
constexpr int32_t CAT_RECORD_SUBJECT = 409;
constexpr int32_t CAT_RECORD_BODY = 410;
constexpr int32_t CAT_SETBACK_BODY = 669;
constexpr int32_t CAT_SETBACK_SUBJECT = 671;
constexpr int32_t CAT_SETBACK_CAREER_BODY = 672;
constexpr int32_t CAT_SETBACK_CAREER_SUBJECT = 673;
constexpr int32_t CAT_BRAWL_SUBJECT = 660;
constexpr int32_t CAT_BRAWL_BODY = 661;
constexpr int32_t CAT_EJECTION_BODY = 662;
constexpr int32_t CAT_EJECTION_SUBJECT = 663;
constexpr int32_t CAT_DRUG_BODY = 664;
constexpr int32_t CAT_DRUG_SUBJECT = 665;

// Every character that begins the text or follows a blank in upper case.
std::string title_case(const std::string& text) {
    std::string result = text;
    // The test for i == 0 comes first so that result[i - 1] is not read before the start of the
    // text. Only a blank starts a new word: "broken left hand" becomes "Broken Left Hand", but
    // "x-ray" becomes "X-ray".
    for (size_t i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1] == ' ')
            result[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[i])));
    return result;
}

// Builds a news message tagged with one player, his team and the team's league. It does not send
// anything; the caller still has to pass the result to post with the subject and body.
MAIL_MESSAGE* news_about(int32_t category, const PLAYER& player, const TEAM& team) {
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, category, MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    message->add_player_id(player.id);
    message->add_team_id(team.team_id);
    message->add_league_id(team.league_id);
    return message;
}

// The player's injury record's name; empty when the record is missing.
std::string injury_record_name(const PLAYER& player) {
    // An injury_id of 0 or less skips the lookup. A missing record and a record with a blank name
    // both give an empty string, so callers test for empty only.
    const INJURY* injury = player.injury_id > 0 ? player_services().get_injury(player.injury_id) : nullptr;
    return injury != nullptr ? std::string(injury->name.c_str()) : std::string();
}

std::string duration_text(const PLAYER& player) {
    return get_duration_string(player.injury_left, true).c_str();
}

// Writes a suspension to the player's history and to the club's news. The club line is glued
// straight onto the player's link, so club_line must begin with a blank; the history line is
// stored as given.
void log_suspension(PLAYER& player, TEAM& team, const std::string& history, const std::string& club_line) {
    player.add_history_line(history.c_str());
    team.add_news((html_link(player) + club_line).c_str(), true);
}

}  // namespace

// Picks the texts by what the caller knows: a game or an opponent gives the game injury texts,
// otherwise record_flag gives the texts built on the injury record, otherwise the description
// tells the incident. The description is ignored in the first two cases.
void send_injury_news(PLAYER& player, TEAM& team, TEAM* opponent, const TEXT_GAME_VIEW* game,
                      bool record_flag, const ZIRK_STRING& description) {
    LEAGUE* league = league_of(team);
    std::string subject;
    std::string body;
    // Either one is enough. With an opponent but no game, the game argument is passed as
    // TEXT_ARG_NONE and the game injury texts are still used.
    if (game != nullptr || opponent != nullptr) {
        int32_t subject_category = CAT_GAME_INJURY_SUBJECT;
        int32_t body_category = CAT_GAME_INJURY_BODY;
        // Career-ending is tested before day-to-day, so a player with both flags set gets the pair
        // 406 and 405.
        if (player.injury_career_ending != 0) {
            subject_category = CAT_CAREER_ENDING_SUBJECT, body_category = CAT_CAREER_ENDING_BODY;
        } else if (player.injury_dtd_injury != 0) {
            subject_category = CAT_DAY_TO_DAY_SUBJECT, body_category = CAT_DAY_TO_DAY_BODY;
        }
        const ARG args[5] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                             ARG(opponent, TEXT_ARG_TEAM), ARG(game, game != nullptr ? TEXT_ARG_GAME : TEXT_ARG_NONE),
                             ARG(league, TEXT_ARG_LEAGUE)};
        subject = category_text(subject_category, args[0], args[1], args[2], args[3], args[4]);
        body = category_text(body_category, args[0], args[1], args[2], args[3], args[4]);
    } else if (record_flag) {
        // Leaves before a message is created, so an injury without a name produces no article at
        // all.
        if (injury_record_name(player).empty()) return;
        const ARG args[2] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM)};
        subject = category_text(CAT_RECORD_SUBJECT, args[0], args[1]);
        body = category_text(CAT_RECORD_BODY, args[0], args[1]);
    } else {
        // The subject gets the capitalised description and the body the original wording. The copy
        // is a named variable because the argument takes its address and must still find it during
        // the call.
        ZIRK_STRING titled(title_case(description.c_str()).c_str());
        body = category_text(CAT_INCIDENT_BODY, ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                             ARG(&description, TEXT_ARG_STRING));
        subject = category_text(CAT_INCIDENT_SUBJECT, ARG(&player, TEXT_ARG_PERSON),
                                ARG(&team, TEXT_ARG_TEAM), ARG(&titled, TEXT_ARG_STRING));
    }
    MAIL_MESSAGE* message = news_about(MESSAGE_CATEGORY_INJURY_NEWS, player, team);
    post(message, subject, body + "(nl)(nl)" + season_summary(league, player, false));
}

void send_injury_setback_news(PLAYER& player, TEAM& team) {
    LEAGUE* league = league_of(team);
    // Kept in a local because the argument list below holds its address. The duration is passed to
    // the career-ending texts too, so both pairs take the same four arguments.
    ZIRK_STRING duration(duration_text(player).c_str());
    const bool career_ending = player.injury_career_ending != 0;
    const ARG args[4] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                         ARG(league, TEXT_ARG_LEAGUE), ARG(&duration, TEXT_ARG_STRING)};
    const std::string subject = category_text(
        career_ending ? CAT_SETBACK_CAREER_SUBJECT : CAT_SETBACK_SUBJECT, args[0], args[1], args[2], args[3]);
    const std::string body = category_text(career_ending ? CAT_SETBACK_CAREER_BODY : CAT_SETBACK_BODY,
                                           args[0], args[1], args[2], args[3]);
    MAIL_MESSAGE* message = news_about(MESSAGE_CATEGORY_INJURY_NEWS, player, team);
    post(message, subject, body + "(nl)(nl)" + season_summary(league, player, false));
}

void send_injury_setback_letter(PLAYER& player, TEAM& team) {
    std::string injury = injury_record_name(player);
    // Without a named injury the sentence reads "his recovery from injury"; otherwise the name is
    // put in with its article.
    injury = injury.empty() ? "injury" : injury_with_article(injury);
    std::string body = joined({"You have just been informed by your team trainer that ", tag(player, true),
                               " has suffered a setback in his recovery from ", injury});
    // The + binds tighter than the ?:, so the duration belongs to the second choice alone. Both
    // choices start with a full stop that closes the sentence begun above.
    body += player.injury_career_ending != 0 ? ". Unfortunately, the chances for a full recovery are so "
                                               "slim, it means the end for his baseball "
                                               "career."
                                             : ". It will now take at least " + duration_text(player) +
                                                   " until he is ready to play again.";
    MAIL_MESSAGE* message =
        new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, club_manager(team), MESSAGE_SENDER_TEAM, team.team_id);
    post(message, full_name(player) + " Suffers Setback", body);
}

// A null team means no article and no club news line; the player's history line and the suspension
// letter are still produced.
void send_drug_suspension_news(PLAYER& player, TEAM* team) {
    // Read from the player, so the suspension must be set before this call. With 10 games left the
    // history reads "Suspended 10 games for failing a drug test."
    const std::string games = number(player.suspension_games_left);
    if (team != nullptr) {
        ZIRK_STRING games_arg(games.c_str());
        const ARG args[3] = {ARG(&player, TEXT_ARG_PERSON), ARG(team, TEXT_ARG_TEAM),
                             ARG(&games_arg, TEXT_ARG_STRING)};
        MAIL_MESSAGE* message = news_about(MESSAGE_CATEGORY_VIZ_NEWS, player, *team);
        post(message, category_text(CAT_DRUG_SUBJECT, args[0], args[1], args[2]),
             category_text(CAT_DRUG_BODY, args[0], args[1], args[2]) + "(nl)(nl)" +
                 season_summary(league_of(*team), player, false));
        log_suspension(player, *team, "Suspended " + games + " games for failing a drug test. ",
                       " got suspended " + games + " games for failing a drug test. ");
    } else {
        player.add_history_line(("Suspended " + games + " games for failing a drug test. ").c_str());
    }
    send_suspension_letter(player, true);
}

void send_ejection_suspension_news(PLAYER& batter, TEAM& batting_team, TEAM& fielding_team,
                                   const TEXT_GAME_VIEW* game) {
    const std::string games = number(batter.suspension_games_left);
    ZIRK_STRING games_arg(games.c_str());
    // The order differs from the injury articles: the number of games comes fourth and the game
    // last.
    const ARG args[5] = {ARG(&batter, TEXT_ARG_PERSON), ARG(&batting_team, TEXT_ARG_TEAM),
                         ARG(&fielding_team, TEXT_ARG_TEAM), ARG(&games_arg, TEXT_ARG_STRING),
                         ARG(game, game != nullptr ? TEXT_ARG_GAME : TEXT_ARG_NONE)};
    // The message is tagged with the batter and his own team; the fielding team appears only as a
    // text argument.
    MAIL_MESSAGE* message = news_about(MESSAGE_CATEGORY_VIZ_NEWS, batter, batting_team);
    post(message, category_text(CAT_EJECTION_SUBJECT, args[0], args[1], args[2], args[3], args[4]),
         category_text(CAT_EJECTION_BODY, args[0], args[1], args[2], args[3], args[4]) + "(nl)(nl)" +
             season_summary(league_of(batting_team), batter, false));
    log_suspension(batter, batting_team,
                   "Suspended " + games + " games after ejection following arguing a strike call.",
                   " got suspended " + games + " games after ejection following arguing a strike call.");
}

void send_brawl_suspension_news(PLAYER& batter, PLAYER& pitcher, TEAM& batting_team, TEAM& fielding_team,
                                const TEXT_GAME_VIEW* game) {
    (void)game;
    // One number, taken from the batter, serves the article and the lines of both players. With 5
    // games left for the batter, the pitcher's history also says 5, so both suspensions must be
    // set to the same length before the call.
    const std::string games = number(batter.suspension_games_left);
    ZIRK_STRING games_arg(games.c_str());
    const ARG args[5] = {ARG(&batter, TEXT_ARG_PERSON), ARG(&pitcher, TEXT_ARG_PERSON),
                         ARG(&batting_team, TEXT_ARG_TEAM), ARG(&fielding_team, TEXT_ARG_TEAM),
                         ARG(&games_arg, TEXT_ARG_STRING)};
    // Built by hand since news_about tags a single player and team, and a brawl involves two of
    // each. The sender's team and the league are those of the batting team.
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS,
                                        MESSAGE_SENDER_NEWS_SERVICE, batting_team.team_id);
    message->add_player_id(batter.id);
    message->add_player_id(pitcher.id);
    message->add_team_id(batting_team.team_id);
    message->add_team_id(fielding_team.team_id);
    message->add_league_id(batting_team.league_id);
    // Two season summaries follow the text, the batter's first, each using the league of that
    // player's own team.
    post(message, category_text(CAT_BRAWL_SUBJECT, args[0], args[1], args[2], args[3], args[4]),
         category_text(CAT_BRAWL_BODY, args[0], args[1], args[2], args[3], args[4]) + "(nl)(nl)" +
             season_summary(league_of(batting_team), batter, false) + "(nl)(nl)" +
             season_summary(league_of(fielding_team), pitcher, false));
    const std::string history = "Suspended " + games + " games after ejection following a brawl.";
    const std::string club_line = " got suspended " + games + " games after ejection following a brawl.";
    // Each player is logged with his own club, the batter with the batting team and the pitcher
    // with the fielding team; swapping the teams would put the line in the wrong club's news.
    log_suspension(batter, batting_team, history, club_line);
    log_suspension(pitcher, fielding_team, history, club_line);
}
