// The articles of the league calendar's events: drafts, deadlines, roster expansion, the season's start and
// end, the All-Star rosters, the playoffs, the offseason, free agency and the winter meetings.
#include <algorithm>
#include <string>
#include <vector>

#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_playoffs.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "news/articles.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// Text category of the subject line, shared by all event types; event_subject fills it with the
// league and the event's title. Only the body category differs per event, and that one comes from
// event_row.
constexpr int32_t CAT_EVENT_SUBJECT = 80;
// Only the best 15 of a ranked list can be drawn. DRAWS must not exceed this number, since
// drawn_players removes one place per draw: with 15 and 10 the last draw still chooses among 6
// places.
constexpr int32_t DRAWN_PLACES = 15;
constexpr int32_t DRAWS = 10;
// first_picks also uses this as the pick that gets " and " in front of it, so the list length and
// the wording change together.
constexpr int32_t LISTED_PICKS = 5;

struct EVENT_ROW {
    // Points to a string literal, so a row can be returned by value and kept without freeing
    // anything. Null means that the type has no article.
    const char* title;
    // Text category that send_league_event_news passes to category_text for the body.
    int32_t body_category;
};

// The title and body category of an event type; null title for other types.
EVENT_ROW event_row(int32_t type) {
    // The categories can't be computed from the type. Types 1 to 13 mostly follow type plus 61 (1
    // gives 62, 13 gives 74) and types 15 to 19 follow type plus 60 (15 gives 75), but 6, 7 and 14
    // lie outside both runs.
    switch (type) {
        case 1:
            return {"Inaugural Draft", 62};
        case 2:
            return {"First-Year Player Draft", 63};
        case 3:
            return {"Draft Pool Revealed", 64};
        case 4:
            return {"Rule 5 Draft", 65};
        case 5:
            return {"Trade Deadline", 66};
        case 6:
            return {"Protections lists for Expansion Draft must be submitted", 383};
        case 7:
            return {"Expansion Draft", 384};
        case 8:
            return {"Arbitration Hearings", 69};
        case 9:
            return {"Roster Expansion", 70};
        case 10:
            return {"Pre-Season Begins", 71};
        case 11:
            return {"Spring Training Begins", 72};
        case 12:
            return {"Opening Day", 73};
        case 13:
            return {"Regular Season ends", 74};
        case 14:
            return {"The All-Star Game Rosters Have Been Announced", 142};
        case 15:
            return {"Playoffs begin", 75};
        case 16:
            return {"The Offseason Begins", 76};
        case 17:
            return {"Free Agents File", 77};
        case 18:
            return {"Winter Meetings Begin", 78};
        case 19:
            return {"Winter Meetings End", 79};
        default:
            // The null title is the signal on which send_league_event_news returns without making
            // a message, so a new event type stays silent until it has a row here.
            return {nullptr, 0};
    }
}

// The clubs holding picks 1..5 of round 1: ", " before picks 2..4, " and " before pick 5.
std::string first_picks(const DRAFT& draft, bool with_nickname) {
    std::string text;
    for (int32_t pick = 1; pick <= LISTED_PICKS; ++pick) {
        // The arguments are the pick first and the round second; the round stays at 1.
        const DRAFT_PICK* record = draft.find_pick(pick, 1);
        // A missing pick record and an unknown club both end as a null team, so the one test below
        // covers both.
        const TEAM* team = record != nullptr ? lookups().team(record->team_id) : nullptr;
        if (team == nullptr) continue;
        if (pick == LISTED_PICKS) {
            text += " and ";
        } else if (pick > 1) {
            text += ", ";
        }
        // The flag decides the form of the club's tag: the inaugural draft asks for the nickname,
        // the amateur draft does not.
        text += with_nickname ? club_tag(*team, true) : club_tag(*team, false);
    }
    return text;
}

// Ten draws among the first 15 places of the ranked players, numbered in
// drawing order; a draw that hits an empty place uses up its number.
std::string drawn_players(const std::vector<PLAYER*>& ranked, bool with_schooling) {
    // The list has 15 places even when fewer players are ranked. With 12 players the last three
    // places stay null and can still be drawn, which leaves gaps in the printed numbers.
    std::vector<PLAYER*> places(DRAWN_PLACES, nullptr);
    for (size_t i = 0; i < ranked.size() && i < places.size(); ++i) places[i] = ranked[i];
    std::string text;
    for (int32_t k = 1; k <= DRAWS; ++k) {
        const int32_t n = static_cast<int32_t>(places.size());
        // r counts from 1, so the place drawn is r - 1. The range shrinks with the list, from 15
        // on the first draw to 6 on the tenth.
        const int32_t r = random_1_to_n(n);
        PLAYER* player = places[r - 1];
        // Taking the place out keeps a player from being drawn twice. It has to happen before the
        // null test, so that an empty place is used up as well.
        places.erase(places.begin() + (r - 1));
        if (player == nullptr) continue;
        // The number is the draw's number k and not the player's rank, so the order printed tells
        // nothing about who is better.
        text += "(nl)" + number(k) + ". " + tag(*player, true) + ", " + number(player->age) + "-year-old " +
                position_noun(*player);
        // A college value of 0 counts as coming from high school. Free agents are listed without
        // this ending.
        if (with_schooling) text += player->college != 0 ? " out of college." : " out of high-school.";
    }
    return text;
}

// The pool sorted by talent, best first (ties by player id).
std::vector<PLAYER*> ranked_by(const PTRARRAY& list, bool by_talent) {
    // The pointers are copied to a list of their own, so sorting leaves the order of the league's
    // or draft's list alone. Null entries are dropped here, which lets the comparison read both
    // players unchecked.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i)) players.push_back(player);
    std::stable_sort(players.begin(), players.end(), [by_talent](const PLAYER* a, const PLAYER* b) {
        // With by_talent false the overall value decides instead; that is how the free agents are
        // ranked, while the draft pool goes by talent.
        const int32_t va = by_talent ? a->values.talent_value : a->values.overall_value;
        const int32_t vb = by_talent ? b->values.talent_value : b->values.overall_value;
        return va != vb ? va > vb : a->id < b->id;
    });
    return players;
}

// The clubs of the playoff series, for each series its two clubs, ", "
// between series and " and " before the second club of the last one. The end
// of the regular season is told before the series are made: then the clubs
// whose place the standings, brought up to date, mark as clinched, in the
// league's order, ", " between them and " and " before the last.
std::string playoff_clubs(LEAGUE& league) {
    std::string text;
    const int32_t count = league.playoff_fixtures.get_count();
    if (count == 0) {
        // The marks have to be refreshed before the clubs are read below, or the article would
        // name clubs by an older state of the standings. This changes the league, which is why it
        // is not passed as const here.
        league.update_clinch_marks();
        PTRARRAY teams;
        league.get_teams(teams);
        // The clinched clubs are gathered first because the joining below must know which one is
        // last: three clubs give "A, B and C", two give "A and B", and none gives an empty text.
        std::vector<const TEAM*> clinched;
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            const TEAM* team = teams.get_as<TEAM>(i);
            if (team != nullptr && team->clinched != 0) clinched.push_back(team);
        }
        for (size_t i = 0; i < clinched.size(); ++i) {
            if (i > 0) text += i + 1 == clinched.size() ? " and " : ", ";
            text += club_tag(*clinched[i], true);
        }
        return text;
    }
    for (int32_t i = 0; i < count; ++i) {
        const auto* series = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (series == nullptr) continue;
        const TEAM* a = lookups().team(series->team_id0);
        const TEAM* b = lookups().team(series->team_id1);
        // Two series give "A, B, C and D": a comma inside the first series, one between the two,
        // and " and " only inside the last. A single series gives "A and B".
        if (i > 0) text += ", ";
        text += a != nullptr ? club_tag(*a, true) : std::string();
        text += i == count - 1 ? " and " : ", ";
        text += b != nullptr ? club_tag(*b, true) : std::string();
    }
    return text;
}

// "(nl)" and the first-round pairings "A versus B", ", " and " and " between them.
std::string playoff_pairings(const LEAGUE& league) {
    std::string text = "(nl)";
    const int32_t count = league.playoff_fixtures.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const auto* series = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (series == nullptr) continue;
        // Three series read "A versus B, C versus D and E versus F"; a single one gets no
        // separator.
        if (count > 1 && i > 0) text += i == count - 1 ? " and " : ", ";
        const TEAM* a = lookups().team(series->team_id0);
        const TEAM* b = lookups().team(series->team_id1);
        text += (a != nullptr ? club_tag(*a, true) : std::string()) + " versus " +
                (b != nullptr ? club_tag(*b, true) : std::string());
    }
    return text;
}

// "(nl)" and one line "visitors @ home(nl)" per game of the league today.
std::string todays_games(const LEAGUE& league) {
    std::string text = "(nl)";
    const WORLD* world = lookups().world();
    // Without a world there is no current date to look up, so the text is just the opening "(nl)",
    // the same as on a day without games.
    if (world == nullptr) return text;
    PTRARRAY games;
    // The call fills the list with the games of this league on the world's current date, so the
    // article must be sent on the day it tells about.
    get_games_on_date(world->scheduled_games, games, league.league_id, world->current_date);
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        const TEAM* away = game != nullptr ? lookups().team(game->away_team) : nullptr;
        const TEAM* home = game != nullptr ? lookups().team(game->home_team) : nullptr;
        // A game is listed only if both of its clubs are found; half a pairing would make no sense
        // in the article.
        if (away == nullptr || home == nullptr) continue;
        text += club_tag(*away, true) + " @ " + club_tag(*home, true) + "(nl)";
    }
    return text;
}

// The expansion clubs by name and nickname, ", " and " and " before the last.
std::string expansion_clubs(const LEAGUE& league) {
    PTRARRAY teams;
    league.get_teams(teams);
    std::vector<std::string> names;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        // A nonzero expansion_team marks the clubs wanted here; the other clubs of the league are
        // passed over.
        if (team != nullptr && team->expansion_team != 0) names.push_back(club_name(*team, true));
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // Two clubs give "A and B", three give "A, B and C".
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The draft's pool as it stands today: the players on offer, found afresh.
void refill_pool(const LEAGUE& league, DRAFT& draft) {
    // The draft is tied to this league before its pool is collected, because collect_draft_pool
    // takes no argument and can learn the league only from the draft itself.
    draft.league_id = league.league_id;
    draft.collect_draft_pool();
}

// Makes the league's news message with its recipient and league set, but without texts; the caller
// passes it to post together with subject and body. It is called once per article, so the
// offseason can get two.
MAIL_MESSAGE* event_message(const LEAGUE& league, int32_t type) {
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_GENERAL_NEWS,
                                        MESSAGE_SENDER_LEAGUE, league.league_id);
    // The inaugural draft is the one event whose recipient is 0; the others go out with
    // RECIPIENT_WHOLE_LEAGUE.
    message->recipient_manager_id = type == EVENT_INAUGURAL_DRAFT ? 0 : RECIPIENT_WHOLE_LEAGUE;
    message->add_league_id(league.league_id);
    return message;
}

// Builds the subject from the shared subject category. The title is a parameter because the
// arbitration article has its own title that is in no row of event_row.
std::string event_subject(LEAGUE& league, const char* title) {
    // ARG takes an address, so the title needs a named string that lives until category_text has
    // returned.
    ZIRK_STRING title_arg(title);
    return category_text(CAT_EVENT_SUBJECT, ARG(&league, TEXT_ARG_LEAGUE), ARG(&title_arg, TEXT_ARG_STRING));
}

}  // namespace

// Sends the article of one calendar event. The event's row gives title and body category, the
// switch fills up to four texts and an optional tail, and category_text merges the texts into the
// body before post sends it. The call can change the league: draft events refill the draft pool,
// and the season's end may refresh the clinch marks.
void send_league_event_news(int32_t event_type, LEAGUE& league) {
    const EVENT_ROW row = event_row(event_type);
    // This and the two tests below come before any message is made or pool refilled, so an event
    // without an article leaves no trace.
    if (row.title == nullptr) return;
    if (event_type == EVENT_PLAYOFFS_BEGIN && league.playoffs_disabled != 0) return;
    // Without a first All-Star club there are no rosters to announce.
    if (event_type == EVENT_ALL_STARS_ANNOUNCED && league.allstar_team_id0 <= 0) return;
    // The string arguments of the body's text, by position. Places an event doesn't use stay empty
    // but are still passed, so the argument list has the same shape for the events that share it.
    std::string texts[4];
    // Text put behind the finished body. It never passes through category_text, so it must be
    // ready to print.
    std::string tail;
    switch (event_type) {
        case EVENT_INAUGURAL_DRAFT:
            // The pool is collected first because its count is the first text of the article.
            refill_pool(league, league.draft);
            texts[0] = number(league.draft.pool.get_count());
            texts[1] = first_picks(league.draft, true);
            break;
        case EVENT_FIRST_YEAR_DRAFT:
        case EVENT_DRAFT_POOL_PUBLISHED:
            refill_pool(league, league.amateur_draft);
            texts[0] = first_picks(league.amateur_draft, false);
            // The players are drawn once and kept, since another call would draw others; the tail
            // below repeats this same list.
            texts[1] = drawn_players(ranked_by(league.amateur_draft.pool, true), true);
            if (event_type == EVENT_DRAFT_POOL_PUBLISHED) {
                // For the pool's publication the days replace the first picks set above, while the
                // drawn players stay in the second text.
                texts[0] = number(league.draft_pool_reveal_days);
                tail = "\n\nThe top players available (in no particular order) seem to be:" + texts[1] +
                       "\n\nYou can find the draft pool in the league transactions screen (league menu).";
            }
            break;
        case EVENT_TRADING_DEADLINE:
            // The sentence on waivers is sent only if the league has a waiver period. It ends with
            // a blank because the next sentence is appended to it; without it the text is just
            // that next sentence.
            if (league.rules_waiver_period_length != 0)
                texts[0] = "Past this date, players can only be traded if they have cleared waivers. ";
            texts[0] +=
                "Normal trades are allowed again once the playoffs are over and the offseason begins.";
            break;
        case EVENT_PROTECTION_LISTS:
            texts[0] = number(league.expansion_protected_players);
            break;
        case EVENT_EXPANSION_DRAFT:
            texts[0] = expansion_clubs(league);
            break;
        case EVENT_ROSTER_EXPANSION:
            texts[0] = number(league.rules_expanded_roster_limit);
            break;
        case EVENT_OPENING_DAY:
            texts[0] = todays_games(league);
            break;
        case EVENT_REGULAR_SEASON_ENDS:
            // The wording depends on the state of the league: clinched clubs while no series
            // exist, the clubs of the series once they do.
            texts[0] = playoff_clubs(league);
            break;
        case EVENT_PLAYOFFS_BEGIN:
            texts[0] = league.league_playoffs.round_names[0].c_str();
            texts[1] = playoff_pairings(league);
            break;
        case EVENT_OFFSEASON:
            tail =
                "\n\nYou may now manually select the league award winners, the option is available in the "
                "league "
                "menu. If you want the AI to select the awards, simply ignore the option.";
            break;
        case EVENT_FREE_AGENCY_FILING: {
            PTRARRAY free_agents;
            league.get_free_agents(free_agents);
            // The free agents are ranked by overall value, and the list shows a random ten of the
            // best fifteen places without schooling.
            texts[0] = drawn_players(ranked_by(free_agents, false), false);
            break;
        }
        default:
            break;
    }
    // Made only now, after the last early return, so each message made here is also posted.
    MAIL_MESSAGE* message = event_message(league, event_type);
    const std::string subject = event_subject(league, row.title);
    std::string body;
    // The All-Star article passes its arguments in a shape of its own: two ready selection texts
    // and the two clubs as team arguments instead of four strings.
    if (event_type == EVENT_ALL_STARS_ANNOUNCED) {
        body = category_text(row.body_category, ARG(&league, TEXT_ARG_LEAGUE),
                             ARG(&league.allstar_selection_text[0], TEXT_ARG_STRING),
                             ARG(&league.allstar_selection_text[1], TEXT_ARG_STRING),
                             ARG(lookups().team(league.allstar_team_id0), TEXT_ARG_TEAM),
                             ARG(lookups().team(league.allstar_team_id1), TEXT_ARG_TEAM));
    } else {
        // Named copies, because ARG takes their addresses and they must stay alive during the call
        // to category_text.
        ZIRK_STRING args[4];
        for (int32_t i = 0; i < 4; ++i) args[i] = texts[i].c_str();
        body = category_text(row.body_category, ARG(&league, TEXT_ARG_LEAGUE), ARG(&args[0], TEXT_ARG_STRING),
                             ARG(&args[1], TEXT_ARG_STRING), ARG(&args[2], TEXT_ARG_STRING),
                             ARG(&args[3], TEXT_ARG_STRING));
    }
    post(message, subject, body + tail);
    // The offseason brings a second article if the league has salary arbitration and financials;
    // either setting at 0 leaves it out. It needs a new message, since the first one has already
    // been posted.
    if (event_type == EVENT_OFFSEASON && league.rules_salary_arbitration_minimum_years != 0 &&
        league.rules_financials != 0) {
        post(event_message(league, event_type), event_subject(league, "The Arbitration Period Begins"),
             "Today the arbitration period begins! You can find the screen for arbitration offers in the "
             "league "
             "menu, all the rules are properly explained there.");
    }
}
