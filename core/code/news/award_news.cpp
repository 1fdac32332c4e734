// The award and accomplishment articles: weekly and monthly awards, the awards of the year, the season's
// batting and pitching feats, Hall of Fame inductions and a player's public discontent.
#include <string>

#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"
#include "news/articles.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// The kind handed to count_accomplishments for the ordinal of the batting triple crown. It has to
// match the kind under which the caller records the feat, or the count misses it.
constexpr int32_t ACCOMPLISHMENT_TRIPLE_CROWN = 9;

// One award article: the standard arguments (person, club, league, sub-league).
struct AWARD {
    // Callers fill category, subject and body by position, so the order of these members matters:
    // 35, 34 after the category means text 35 as the subject and text 34 as the body.
    int32_t category;
    int32_t subject;
    int32_t body;
    bool sender_is_league = false;
    // False keeps a player id off the message; the manager award clears it because its winner is
    // passed as a PERSON alone.
    bool with_player = true;
};

// Composes and posts one award article. The person fills the first text argument, while the
// separate player pointer only supplies the id that links the message to a player, so it may be
// null. A null club or league adds no id but still holds its place among the four arguments, so
// the others do not shift. The tail goes behind the body, not the subject.
void post_award(const AWARD& award, PERSON& person, PLAYER* player, TEAM* team, LEAGUE* league,
                SUB_LEAGUE* sub_league, const std::string& tail) {
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, award.category, MESSAGE_SENDER_NEWS_SERVICE,
                                        team != nullptr ? team->team_id : 0);
    const ARG args[4] = {ARG(&person, TEXT_ARG_PERSON), ARG(team, TEXT_ARG_TEAM),
                         ARG(league, TEXT_ARG_LEAGUE), ARG(sub_league, TEXT_ARG_SUB_LEAGUE)};
    const std::string subject = category_text(award.subject, args[0], args[1], args[2], args[3]);
    const std::string body = category_text(award.body, args[0], args[1], args[2], args[3]) + tail;
    // The ids are attached before post, since the message is not touched again once it has been
    // handed over.
    if (player != nullptr && award.with_player) message->add_player_id(player->id);
    if (team != nullptr) message->add_team_id(team->team_id);
    if (league != nullptr) message->add_league_id(league->league_id);
    post(message, subject, body);
}

// "(nl)(nl)" and, once the club has played more than min_games games, the player's season summary.
std::string award_tail(PLAYER& player, const TEAM* team, LEAGUE* league, int32_t min_games) {
    std::string tail = "(nl)(nl)";
    // The limit is exclusive: with min_games 14, a club with 14 games gets the line breaks alone
    // and one with 15 gets the summary. Without a club there is no game count to test, so the
    // summary is left out.
    if (team != nullptr && team->g > min_games) tail += season_summary(league, player, false);
    return tail;
}

// The player's club, or his last club when he has none.
TEAM* club_of(const PLAYER& player) {
    TEAM* team = lookups().team(player.team_id);
    // This too can be null when neither id finds a club, so the caller tests the result before
    // using it.
    return team != nullptr ? team : lookups().team(player.last_team_id);
}

// Posts the article of a season feat. Unlike post_award it takes no club from its caller but finds
// it through club_of. The category is a parameter because the batting title goes out as an award
// and the other feats as accomplishments.
void post_leader_article(int32_t subject, int32_t body, PLAYER& player, LEAGUE* league,
                         SUB_LEAGUE* sub_league, int32_t category, const std::string* ordinal_text) {
    TEAM* team = club_of(player);
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, category, MESSAGE_SENDER_NEWS_SERVICE,
                                        team != nullptr ? team->team_id : 0);
    // ARG is given the address of this string, so it has to be a named local that lives until the
    // body is composed.
    ZIRK_STRING ordinal_arg(ordinal_text != nullptr ? ordinal_text->c_str() : "");
    const ARG args[4] = {ARG(&player, TEXT_ARG_PERSON), ARG(team, TEXT_ARG_TEAM),
                         ARG(league, TEXT_ARG_LEAGUE), ARG(sub_league, TEXT_ARG_SUB_LEAGUE)};
    const std::string subject_text = category_text(subject, args[0], args[1], args[2], args[3]);
    // The ordinal is a fifth argument of the body alone; without one an empty ARG takes that
    // place.
    const std::string body_text =
        category_text(body, args[0], args[1], args[2], args[3],
                      ordinal_text != nullptr ? ARG(&ordinal_arg, TEXT_ARG_STRING) : ARG());
    message->add_player_id(player.id);
    if (team != nullptr) message->add_team_id(team->team_id);
    if (league != nullptr) message->add_league_id(league->league_id);
    post(message, subject_text, body_text);
}

}  // namespace

// The games limit is lower than that of the monthly awards, 14 against 35, because a weekly award
// can fall due long before a club has played 35 games.
void send_player_of_the_week_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    const bool pitcher = is_pitcher(player);
    post_award({MESSAGE_CATEGORY_MINOR_AWARDS, pitcher ? 35 : 32, pitcher ? 34 : 33}, player, &player, team,
               league, sub_league, award_tail(player, team, league, 14));
}

// Every pitcher for whom is_starter is false gets the second pair, subject 39 and body 38.
void send_pitcher_of_the_month_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    const bool starter = is_starter(player);
    post_award({MESSAGE_CATEGORY_MINOR_AWARDS, starter ? 37 : 39, starter ? 36 : 38}, player, &player, team,
               league, sub_league, award_tail(player, team, league, 35));
}

void send_batter_of_the_month_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    post_award({MESSAGE_CATEGORY_MINOR_AWARDS, 41, 40}, player, &player, team, league, sub_league,
               award_tail(player, team, league, 35));
}

void send_rookie_of_the_month_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    const bool pitcher = is_pitcher(player);
    post_award({MESSAGE_CATEGORY_MINOR_AWARDS, pitcher ? 45 : 43, pitcher ? 44 : 42}, player, &player, team,
               league, sub_league, award_tail(player, team, league, 35));
}

// Without a club the call ends before a message is created. The awards of the year carry no season
// summary, hence the empty tail.
void send_pitcher_award_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    if (team == nullptr) return;
    const bool starter = is_starter(player);
    post_award({MESSAGE_CATEGORY_AWARDS, starter ? 49 : 51, starter ? 48 : 50}, player, &player, team, league,
               sub_league, "");
}

void send_hitter_award_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    if (team == nullptr) return;
    post_award({MESSAGE_CATEGORY_AWARDS, 47, 46}, player, &player, team, league, sub_league, "");
}

void send_rookie_award_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    if (team == nullptr) return;
    AWARD award{MESSAGE_CATEGORY_AWARDS, 53, 52};
    // The starter test comes first, so a player who passes both tests gets 55 and 54 rather than
    // the general pitcher's pair. A player who passes neither keeps 53 and 52.
    if (is_starter(player)) {
        award.subject = 55, award.body = 54;
    } else if (is_pitcher(player)) {
        award.subject = 56, award.body = 57;
    }
    post_award(award, player, &player, team, league, sub_league, "");
}

// Without a club the brackets stay in the line but are empty, as in "Catcher: <tag> ()".
std::string defense_award_line(int32_t position, PLAYER& player, TEAM* team) {
    return std::string(get_position_name_string(position, true, false).c_str()) + ": " + tag(player, true) +
           " (" + (team != nullptr ? club_tag(*team, true) : std::string()) + ")\n";
}

// The winners arrive as finished text, so no player or club id can be attached and the message is
// linked to the league alone.
void send_defense_award_news(const std::string& winners, LEAGUE* league, SUB_LEAGUE* sub_league) {
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_AWARDS, MESSAGE_SENDER_NEWS_SERVICE,
                    league != nullptr ? league->league_id : 0);
    ZIRK_STRING list(winners.c_str());
    const ARG args[3] = {ARG(&list, TEXT_ARG_STRING), ARG(league, TEXT_ARG_LEAGUE),
                         ARG(sub_league, TEXT_ARG_SUB_LEAGUE)};
    if (league != nullptr) message->add_league_id(league->league_id);
    post(message, category_text(61, args[0], args[1], args[2]), category_text(60, args[0], args[1], args[2]));
}

// There is no early return for a null club here, unlike the players' awards of the year;
// post_award then leaves the club id off.
void send_manager_award_news(PERSON& manager, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league) {
    post_award({MESSAGE_CATEGORY_AWARDS, 59, 58, false, false}, manager, nullptr, team, league, sub_league,
               "");
}

void send_batting_triple_crown_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league) {
    // The count includes the crown being reported, because it was recorded before the call: two
    // earlier ones and this one give the ordinal of 3. Without a league there is nothing to count
    // and it is taken as the first.
    const std::string count =
        ordinal(league != nullptr ? league->count_accomplishments(ACCOMPLISHMENT_TRIPLE_CROWN) : 1);
    post_leader_article(421, 420, player, league, sub_league, MESSAGE_CATEGORY_ACCOMPLISHMENT, &count);
}

void send_pitching_triple_crown_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league) {
    post_leader_article(437, 436, player, league, sub_league, MESSAGE_CATEGORY_ACCOMPLISHMENT, nullptr);
}

void send_batting_400_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league) {
    post_leader_article(422, 423, player, league, sub_league, MESSAGE_CATEGORY_ACCOMPLISHMENT, nullptr);
}

void send_batting_title_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league) {
    post_leader_article(418, 419, player, league, sub_league, MESSAGE_CATEGORY_AWARDS, nullptr);
}

void send_player_career_news(PLAYER& player, LEAGUE* league) {
    int32_t body = 425;
    // Body 427 needs starts in more than half of the games, with the half rounded down: of 61
    // games the half is 30, so 31 starts give 427 and 30 give 426. The totals are read from the
    // player's scratch record, so stale numbers there would pick the wrong text.
    if (is_pitcher(player)) body = player.pitching_stats().gs > player.pitching_stats().g / 2 ? 427 : 426;
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_ACCOMPLISHMENT, MESSAGE_SENDER_NEWS_SERVICE,
                    league != nullptr ? league->league_id : 0);
    const ARG args[2] = {ARG(&player, TEXT_ARG_PERSON), ARG(league, TEXT_ARG_LEAGUE)};
    message->add_player_id(player.id);
    if (league != nullptr) message->add_league_id(league->league_id);
    post(message, category_text(424, args[0], args[1]), category_text(body, args[0], args[1]));
}

void send_unhappy_player_news(PLAYER& player, TEAM& team, LEAGUE* league) {
    MAIL_MESSAGE* message =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS, MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    const ARG args[3] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                         ARG(league, TEXT_ARG_LEAGUE)};
    message->add_player_id(player.id);
    message->add_team_id(team.team_id);
    if (league != nullptr) message->add_league_id(league->league_id);
    post(message, category_text(434, args[0], args[1], args[2]),
         category_text(435, args[0], args[1], args[2]));
}
