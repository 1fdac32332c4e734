// The article of an executed trade and the article of the league's top prospects list.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "news/articles.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// send_trade_news() takes subject and body from the same pair. The order differs between the
// pairs: the ordinary one has the subject first, the blockbuster one the body.
constexpr int32_t CAT_TRADE_SUBJECT = 138;
constexpr int32_t CAT_TRADE_BODY = 139;
constexpr int32_t CAT_BLOCKBUSTER_BODY = 411;
constexpr int32_t CAT_BLOCKBUSTER_SUBJECT = 412;
constexpr int32_t STAR_CLASS = 6;
constexpr int32_t TOP_LIST_ROWS = 10;

// An id of 0 or less finds no player. The database answers whenever there is one, and a player it
// doesn't find isn't searched for again in the lookups.
PLAYER* resolve_player(int32_t id) {
    if (id <= 0) return nullptr;
    if (gs_game_database != nullptr) return gs_game_database->get_player(id);
    return lookups().player(id);
}

// The side's players that resolve, in slot order.
std::vector<PLAYER*> side_players(const TRADE& trade, int32_t side) {
    std::vector<PLAYER*> players;
    for (int32_t id : trade.player_ids[side])
        if (PLAYER* player = resolve_player(id)) players.push_back(player);
    return players;
}

// Takes the vector by value, so sorting leaves the caller's order alone. The sort is stable, so of
// two equal players the one in the earlier slot wins; an empty side gives null.
PLAYER* top_player(std::vector<PLAYER*> players) {
    if (players.empty()) return nullptr;
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_overall_value(a, b, 0) < 0;
    });
    return players.front();
}

// The club of his organisation (his own club when it heads it).
const TEAM* organization_of(const PLAYER& player) {
    // An organisation that is unset or can't be found gives way to his own team. That may be
    // missing too, so the caller has to test for null.
    const TEAM* team = player.organization_id > 0 ? lookups().team(player.organization_id) : nullptr;
    return team != nullptr ? team : lookups().team(player.team_id);
}

}  // namespace

std::string describe_traded_side(const TRADE& trade, int32_t side) {
    std::string text;
    int32_t items = 0;
    auto add = [&](const std::string& item) {
        if (items++ > 0) text += ", ";
        text += item;
    };
    for (const PLAYER* player : side_players(trade, side)) {
        std::string item = number(player->age) + "-year-old ";
        // The level is read from last_team_id where player_item() uses team_id: the trade has been
        // carried out, and the article describes him by the club he came from.
        const TEAM* from = lookups().team(player->last_team_id);
        if (from != nullptr && from->level >= 2 && from->level <= 6) item += " minor league ";
        add(item + position_noun(*player) + " " + tag(*player, true));
    }
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round > 0) add("a " + ordinal(round) + " round draft pick");
    if (trade.cash[side] > 0) add(money(trade.cash[side]) + " in cash");
    if (items == 0) return "nothing";
    if (items > 1) join_last_item(text);
    return text;
}

// Writes nothing if either club or the first club's league can't be found. That league also serves
// for the text arguments and both season summaries, even if the second club plays in another.
void send_trade_news(TRADE& trade) {
    TEAM* first = lookups().team(trade.team_ids[0]);
    TEAM* second = lookups().team(trade.team_ids[1]);
    LEAGUE* league = first != nullptr ? league_of(*first) : nullptr;
    if (first == nullptr || second == nullptr || league == nullptr) return;
    // The text arguments below take the addresses of these strings, so they have to live until the
    // body is built.
    ZIRK_STRING side_text[2];
    PLAYER* top[2] = {};
    for (int32_t side = 0; side < 2; ++side) {
        side_text[side] = describe_traded_side(trade, side).c_str();
        top[side] = top_player(side_players(trade, side));
    }
    // Both sides need a star: classes 6 and 7 make a blockbuster, 6 and 5 do not, nor does a side
    // that has no player.
    const bool blockbuster = top[0] != nullptr && top[1] != nullptr &&
                             top[0]->get_talent_class() >= STAR_CLASS &&
                             top[1]->get_talent_class() >= STAR_CLASS;
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_TRANSACTIONS,
                                        MESSAGE_SENDER_NEWS_SERVICE, first->team_id);
    const ARG clubs[2] = {ARG(first, TEXT_ARG_TEAM), ARG(second, TEXT_ARG_TEAM)};
    const ARG league_arg(league, TEXT_ARG_LEAGUE);
    const std::string subject =
        category_text(blockbuster ? CAT_BLOCKBUSTER_SUBJECT : CAT_TRADE_SUBJECT, clubs[0], clubs[1],
                      league_arg, ARG(top[0], TEXT_ARG_PERSON), ARG(top[1], TEXT_ARG_PERSON));
    // The last two arguments differ from the subject's: the subject gets the top players, the body
    // the descriptions of the sides. A subject text and a body text therefore can't trade
    // categories.
    std::string body =
        category_text(blockbuster ? CAT_BLOCKBUSTER_BODY : CAT_TRADE_BODY, clubs[0], clubs[1], league_arg,
                      ARG(&side_text[0], TEXT_ARG_STRING), ARG(&side_text[1], TEXT_ARG_STRING));
    for (PLAYER* player : top)
        if (player != nullptr) body += "(nl)(nl)" + season_summary(league, *player, true);
    // Ids are attached as stored, whether or not they resolve, while the descriptions above leave
    // out players that don't.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : trade.player_ids[side])
            if (id != 0) message->add_player_id(id);
    message->add_team_id(first->team_id);
    message->add_team_id(second->team_id);
    message->add_league_id(first->league_id);
    message->add_league_id(second->league_id);
    post(message, subject, body);
}

void send_top_prospects_news(const PTRARRAY& ranked, LEAGUE& league) {
    // ranked has to come sorted, best first, as entry 0 is announced as the #1 prospect. If the
    // list is empty or that entry is null, nothing is sent.
    const PLAYER* best = ranked.get_count() > 0 ? ranked.get_as<PLAYER>(0) : nullptr;
    if (best == nullptr) return;
    auto organization_tag = [](const PLAYER& player) {
        const TEAM* team = organization_of(player);
        return team != nullptr ? club_tag(*team, true) : std::string();
    };
    std::string body = std::string("The season is about to start, so it's time for ") +
                       TOP_PROSPECTS_PUBLICATION +
                       " to publish the annual Top 100 Prospects list. This year " + number(best->age) +
                       "-year-old " + position_noun(*best) + " " + tag(*best, true) + " of the " +
                       organization_tag(*best) + " is the #1 prospect overall.\n\nHere is the top 10:\n";
    // The rank comes from the position, so a skipped null leaves a gap: with entry 2 missing, the
    // lines run 1, 2, 4. A list of fewer than ten ends early.
    for (int32_t k = 0; k < TOP_LIST_ROWS && k < ranked.get_count(); ++k) {
        const PLAYER* player = ranked.get_as<PLAYER>(k);
        if (player == nullptr) continue;
        body += number(k + 1) + ") " + position_code(*player) + " " + tag(*player, true) + ", " +
                number(player->age) + ", " + organization_tag(*player) + "\n";
    }
    body +=
        "\nYou can view the full list in the Top Prospects Report from the reports menu (inside the league "
        "menu). The "
        "Top Minor League Systems Report has been updated as well.";
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_VIZ_NEWS,
                                        MESSAGE_SENDER_NEWS_SERVICE, league.league_id);
    message->add_league_id(league.league_id);
    post(message, std::string(TOP_PROSPECTS_PUBLICATION) + " Top 100 Prospects List Published", body);
}
