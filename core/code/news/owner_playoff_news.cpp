// The owner change article and letter, the championship article and the user's game recap.
#include <algorithm>
#include <cctype>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "mytools/enum_team_texts.h"
#include "mytools/text_transforms.h"
#include "news/articles.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// Each event pairs a subject number with a body number, but the order differs: sold and died give
// the body the lower number (712 before 713), the championship gives it to the subject (438 before
// 439).
constexpr int32_t CAT_SOLD_BODY = 712;
constexpr int32_t CAT_SOLD_SUBJECT = 713;
constexpr int32_t CAT_DIED_BODY = 714;
constexpr int32_t CAT_DIED_SUBJECT = 715;
constexpr int32_t CAT_CHAMPION_SUBJECT = 438;
constexpr int32_t CAT_CHAMPION_BODY = 439;

}  // namespace

// Posts a league news article in every case, then a personal letter only when the club has a
// manager. The article text comes from the category texts, while the letter is written out here
// and filled in by hand.
void send_owner_change_news(TEAM& team, COACH* old_owner, COACH& new_owner, bool died) {
    // The new owner's own traits.
    ZIRK_STRING patience(lower_case(get_owner_patience_string(owner_patience(new_owner)).c_str()).c_str());
    // Both trait texts are named locals because the arguments below hold their addresses, so they
    // must outlive the last category_text call.
    ZIRK_STRING spending(lower_case(get_fiscal_personality_string(owner_fiscal(new_owner)).c_str()).c_str());
    const ARG args[5] = {ARG(&team, TEXT_ARG_TEAM), ARG(old_owner, TEXT_ARG_PERSON),
                         ARG(&new_owner, TEXT_ARG_PERSON), ARG(&patience, TEXT_ARG_STRING),
                         ARG(&spending, TEXT_ARG_STRING)};
    MAIL_MESSAGE* article =
        new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS, MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    article->add_team_id(team.team_id);
    article->add_league_id(team.league_id);
    // The same flag picks subject and body, so the two cannot disagree: a death gives 715 with
    // 714, a sale 713 with 712.
    post(article,
         category_text(died ? CAT_DIED_SUBJECT : CAT_SOLD_SUBJECT, args[0], args[1], args[2], args[3],
                       args[4]),
         category_text(died ? CAT_DIED_BODY : CAT_SOLD_BODY, args[0], args[1], args[2], args[3], args[4]));

    // Zero means that nobody receives the letter. The article has already been posted by then, so
    // returning here skips the letter alone.
    const int32_t recipient = club_manager(team);
    if (recipient == 0) return;
    // Each of %m, %o and %n occurs once in either wording, which is why replacing the first match
    // is enough. A wording that repeats a mark would keep the second one unfilled.
    std::string body =
        died ? "%m,(nl)(nl)Sad news. You have just been informed that your team owner, %o, has passed away. "
               "His son, "
               "%n, will take over the ownership immediately. He wishes you all the best and looks forward "
               "to a good "
               "business relationship."
             : "%m,(nl)(nl)Big news! You have just been informed that your team owner, %o, has sold the "
               "team. The new "
               "owner is %n. He wishes you all the best and looks forward to a good business relationship.";
    if (const HUMAN_MANAGER* manager = find_manager(recipient))
        replace_first(body, "%m", manager->get_first_name().c_str());
    // Without an old owner the mark is replaced by nothing, so it does not show up in the letter.
    replace_first(body, "%o", old_owner != nullptr ? old_owner->get_full_name(false).c_str() : "");
    replace_first(body, "%n", new_owner.get_full_name(false).c_str());
    MAIL_MESSAGE* message = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, recipient, MESSAGE_SENDER_TEAM, team.team_id);
    post(message, "Team Owner Changes", body);
}

// Posts the championship article, and only for a league without a parent that is in its last
// playoff round. Rounds count from zero here: with a max_round of 4, only round 3 passes. Whether
// the series is decided is not tested, so that is left to the caller.
void send_playoff_game_news(LEAGUE& league, TEAM& visitors, TEAM& home, int32_t visitor_runs,
                            int32_t home_runs, const TEXT_GAME_VIEW* game) {
    const LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
    if (league.parent_league_id > 0 || playoffs.round != playoffs.max_round - 1) return;
    // The visitors win only with strictly more runs: 5 to 3 makes them the winner, while equal
    // scores would name the home team.
    TEAM& winner = home_runs < visitor_runs ? visitors : home;
    TEAM& loser = home_runs < visitor_runs ? home : visitors;
    std::string series_text;
    // The higher result is put first whichever side holds it, so results of 2 and 4 read "4-2". If
    // no series is found, the text stays empty and the article still goes out.
    if (const PLAYOFF_FIXTURE* series = league.find_playoff_series(winner.team_id, loser.team_id)) {
        series_text = number(std::max(series->result0, series->result1)) + "-" +
                      number(std::min(series->result0, series->result1));
    }
    ZIRK_STRING series_arg(series_text.c_str());
    LEAGUE* winner_league = league_of(winner);
    // A null game is passed with the kind for no argument, so that the text code is not told to
    // expect a game there.
    const ARG args[5] = {ARG(&winner, TEXT_ARG_TEAM), ARG(&loser, TEXT_ARG_TEAM),
                         ARG(game, game != nullptr ? TEXT_ARG_GAME : TEXT_ARG_NONE),
                         ARG(winner_league, TEXT_ARG_LEAGUE), ARG(&series_arg, TEXT_ARG_STRING)};
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS,
                                        MESSAGE_SENDER_NEWS_SERVICE, winner.team_id);
    message->add_team_id(winner.team_id);
    message->add_team_id(loser.team_id);
    message->add_league_id(winner.league_id);
    message->add_league_id(loser.league_id);
    post(message, category_text(CAT_CHAMPION_SUBJECT, args[0], args[1], args[2], args[3], args[4]),
         category_text(CAT_CHAMPION_BODY, args[0], args[1], args[2], args[3], args[4]));
}

// Returns null, before any message is created, when the headline or the text is empty; callers
// must allow for that. The visitors only supply the sender id.
MAIL_MESSAGE* send_game_recap_news(LEAGUE* league, TEAM& visitors, const ZIRK_STRING& headline,
                                   const ZIRK_STRING& text) {
    if (headline.get_length() == 0 || text.get_length() == 0) return nullptr;
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS,
                                        MESSAGE_SENDER_NEWS_SERVICE, visitors.team_id);
    // The league is optional: without one the recap is posted with no league attached.
    if (league != nullptr) message->add_league_id(league->league_id);
    return post_and_keep(message, headline.c_str(), text.c_str());
}
