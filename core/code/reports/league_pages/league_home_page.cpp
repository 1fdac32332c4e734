// The league home page: breaking news, the leader boxes, yesterday's results and today's games, older
// headlines, the links to the other league pages and a standings box per sub-league.
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/link_tokens.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"
#include "reports/templates_engine.h"

namespace {

// A link in the Links box: the text shown, and the ending that league_page_name joins to the
// league's page name to form the target.
struct HOME_LINK {
    const char* title;
    const char* suffix;
};
// Order matters twice: entries are laid out two to a row, left then right, and the constants below
// pick out entries by position.
const HOME_LINK HOME_LINKS[] = {
    {"News", "_news.html"},
    {"Batting Report", "_batting_report.html"},
    {"Major Transactions", "_transactions_0_0.html"},
    {"Pitching Report", "_pitching_report.html"},
    {"All Transactions", "_all_transactions_0_0.html"},
    {"Fielding Report", "_fielding_report.html"},
    {"Injuries", "_injuries.html"},
    {"Injury Report", "_injuries_report.html"},
    {"Draft Log", "_draft_log_0.html"},
    {"Schedule Grid", "_schedule_grid.html"},
    {"Free Agents", "_free_agents_report_0.html"},
    {"Rookie Draft Pool B.", "_rookie_draft_pool_batter_report.html"},
    {"Upcoming Free Agents", "_upcoming_free_agents_report_0.html"},
    {"Rookie Draft Pool P.", "_rookie_draft_pool_pitcher_report.html"},
    {"Available Coaches", "_available_coaches_page.html"},
    {"Team Power Rankings", "_team_power_rankings_page.html"},
    {"Team vs Team", "_team_vs_team.html"},
    {"Top 100 Prospects", "_top_prospects.html"},
    {"Top Performances", "_top_game_performances.html"},
    {"Top Players", "_top_players_page.html"},
    {"Trading Block", "_trading_block.html"},
    {"Pos. Strength/Teams", "_positional_strength_overview_teams.html"},
    {"Pos. Strength/Pos.", "_positional_strength_overview_positions.html"},
    {"Financial Report", "_financial_report.html"},
    {"Top Minor League Systems", "_top_minor_league_systems.html"},
    {"Waiver Wire", "_waiver_wire_block.html"},
};
// These three are zero-based positions in HOME_LINKS, used to drop links for some leagues.
// Inserting or removing an entry ahead of one of them shifts it, and the wrong link would then be
// hidden.
constexpr int32_t PROSPECTS_LINK = 17;
constexpr int32_t FINANCIAL_LINK = 23;
constexpr int32_t SYSTEMS_LINK = 24;

// "J.Smith (12-8, 3.41 ERA)" from his season pitching in the league; empty for no player.
std::string pitcher_text(int32_t player_id, int32_t league_id, bool with_hand, std::string& url) {
    // Cleared before anything can return, because callers pass the same string for one pitcher
    // after another; without this, a missing pitcher would keep the previous one's link.
    url.clear();
    // An id of zero or less counts as no pitcher and is not looked up. An id the database does not
    // know ends the same way, with empty text and an empty url.
    PLAYER* player = player_id > 0 ? gs_game_database->get_player(player_id) : nullptr;
    if (player == nullptr) return "";
    // Leaves the season's sums inside the player object, where the pitching_stats() calls below
    // read the earned run average, wins and losses.
    player->sum_season_pitching_stats(league_id, 0, 0, 1, -1);
    char era[32];
    std::snprintf(era, sizeof era, "%.2f", player->pitching_stats().era);
    std::string text;
    // With a hand code of R the text becomes "RHP J.Smith (12-8, 3.41 ERA)". Today's games ask for
    // this; yesterday's do not.
    if (with_hand) text = std::string(get_handedness_code(player->throws).c_str()) + "HP ";
    text += std::string(player->get_short_name(false).c_str()) + " (" +
            std::to_string(player->pitching_stats().w) + "-" + std::to_string(player->pitching_stats().l) +
            ", " + era + " ERA)";
    url = player->get_page_file_name();
    return text;
}

// What differs between the two games tables, so that make_games_table can build both.
struct GAMES_TABLE_KIND {
    const char* prefix;  // "league_todays_games" or "league_yesterdays_games"
    const char* title;
    const char* missing_game;
    // Decides three things: which date is read, whether the teams' start counters are reset, and
    // which of the two line functions fills the row.
    bool today;
};

// Sets tokens on the line and leaves adding its text to the caller. Each team name carries its
// overall record and one split, the road record for the visitors and the home record for the
// hosts, as in "(50-40, Road: 22-25)".
void append_todays_line(TEMPLATES_ENGINE* line, const SCHEDULED_GAME& game, TEAM& away, TEAM& home) {
    WON_LOST_RECORD road, at_home;
    away.get_split_record(road, GT_REGULAR, WON_LOST_AWAY, 0);
    home.get_split_record(at_home, GT_REGULAR, WON_LOST_HOME, 0);
    line->set_token_text("AWAY_TEAM_NAME", (std::string(away.name.c_str()) + " (" + std::to_string(away.w) + "-" +
                                            std::to_string(away.l) + ", Road: " + std::to_string(road.w) + "-" +
                                            std::to_string(road.l) + ")").c_str());
    line->set_token_text("HOME_TEAM_NAME", (std::string(home.name.c_str()) + " (" + std::to_string(home.w) + "-" +
                                            std::to_string(home.l) + ", Home: " + std::to_string(at_home.w) + "-" +
                                            std::to_string(at_home.l) + ")").c_str());
    std::string url;
    for (TEAM* team : {&away, &home}) {
        // Here sort_key counts the games already listed for this team today. The first game asks
        // for starter 0 and, after the increment below, a second game on the same day asks for
        // starter 1. It relies on make_games_table having set the counter to zero.
        const int32_t starter = team->get_probable_starter(static_cast<int32_t>(team->sort_key));
        ++team->sort_key;
        const std::string text = pitcher_text(starter, game.league_id, true, url);
        // The side is found by comparing addresses, so both teams share one loop and differ only
        // in the token prefix.
        const char* side = team == &away ? "AWAY" : "HOME";
        line->set_token_text((std::string(side) + "_TEAM_STARTING_PITCHER_NAME").c_str(), text.c_str());
        line->set_token_value((std::string(side) + "_TEAM_STARTING_PITCHER_URL").c_str(), url.c_str());
    }
}

// For finished games: the winning and losing pitchers and the score replace the records and
// probable starters. A game without one of these pitchers gets an empty name and an empty link.
void append_yesterdays_line(TEMPLATES_ENGINE* line, const SCHEDULED_GAME& game, TEAM& away, TEAM& home) {
    line->set_token_text("AWAY_TEAM_NAME", away.name.c_str());
    line->set_token_text("HOME_TEAM_NAME", home.name.c_str());
    std::string url;
    // The same text and url variables serve both pitchers, so the winner's tokens must be set
    // before the loser is looked up.
    std::string text = pitcher_text(game.winning_pitcher, game.league_id, false, url);
    line->set_token_text("WINNING_PITCHER_NAME", text.c_str());
    line->set_token_value("WINNING_PITCHER_URL", url.c_str());
    text = pitcher_text(game.losing_pitcher, game.league_id, false, url);
    line->set_token_text("LOSING_PITCHER_NAME", text.c_str());
    line->set_token_value("LOSING_PITCHER_URL", url.c_str());
    line->set_token_value("RESULT", (std::to_string(game.runs0) + "-" + std::to_string(game.runs1)).c_str());
}

// The result is left in the global g_report_text, not returned. It is cleared first, so an unknown
// league or a day without games yields empty text. The caller has to use it before another builder
// overwrites it.
void make_games_table(int32_t league_id, const GAMES_TABLE_KIND& kind) {
    g_report_text.clear();
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return;
    LEAGUE* league = gs_game_database->get_league(league_id);
    if (league == nullptr) return;
    WORLD& world = *gs_game_database->world;
    CALENDAR_DATE date = world.current_date;
    // Works on a local copy of the date, so stepping back a day does not move the world's
    // calendar.
    if (!kind.today) date.subtract_days(1);
    PTRARRAY games(16, 16);
    get_games_on_date(world.scheduled_games, games, league_id, date);
    // Without games the function ends before the header is added, so the page shows no empty
    // table.
    if (games.get_count() == 0) return;
    const std::string prefix = kind.prefix;
    // Joins the table's prefix and a part name, so "league_todays_games" and "_table_header.tpl"
    // give the template league_todays_games_table_header.tpl. Both tables therefore need the same
    // five parts.
    auto fetch = [&](const char* part) { return TEMPLATES_ENGINE::get_template((prefix + part).c_str()); };
    TEMPLATES_ENGINE* header = fetch("_table_header.tpl");
    TEMPLATES_ENGINE* footer = fetch("_table_footer.tpl");
    TEMPLATES_ENGINE* sub_header = fetch("_sub_league_header.tpl");
    TEMPLATES_ENGINE* line = fetch("_sub_league_line.tpl");
    TEMPLATES_ENGINE* sub_footer = fetch("_sub_league_footer.tpl");
    header->clear_token_values();
    header->set_token_value("TITLE", kind.title);
    g_report_text += header->get_work_buffer();
    // The games by the home team's sub-league; a game naming no team is left out.
    struct ENTRY {
        SCHEDULED_GAME* game;
        TEAM* away;
        TEAM* home;
    };
    // Group 0 takes home teams with sub_league_id 0, and group 1 takes all other values. A game
    // between sub-leagues is listed once, under the home team's.
    std::vector<ENTRY> groups[2];
    for (int32_t i = 0; i < games.get_count(); ++i) {
        SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr) {
            error_msgbox(kind.missing_game);
            continue;
        }
        TEAM* away = gs_game_database->get_team(game->away_team);
        TEAM* home = gs_game_database->get_team(game->home_team);
        if (away == nullptr || home == nullptr) {
            add_to_log_file("league_pages", ("game " + std::to_string(game->game_id) + " names no team").c_str(), false);
            continue;
        }
        // Done while grouping, before any line is written. Resetting in the output loop instead
        // would put the counter back to zero before a team's second game and repeat its first
        // starter. Yesterday's table does not use the counter and leaves it alone.
        if (kind.today) away->sort_key = home->sort_key = 0;
        groups[home->sub_league_id == 0 ? 0 : 1].push_back({game, away, home});
    }
    for (int32_t g = 0; g < 2; ++g) {
        // A sub-league with no home games that day gets neither heading nor footer.
        if (groups[g].empty()) continue;
        const SUB_LEAGUE* sub = league->get_sub_league(g);
        // The games of this group are left out after the message, but the other group and the
        // table footer are still written.
        if (sub == nullptr) {
            error_msgbox("make_league_scores_page - sub_league not found");
            continue;
        }
        sub_header->clear_token_values();
        sub_header->set_token_text("SUBLEAGUE_TITLE", sub->name.c_str());
        g_report_text += sub_header->get_work_buffer();
        for (size_t i = 0; i < groups[g].size(); ++i) {
            const ENTRY& e = groups[g][i];
            line->clear_token_values();
            // Alternates "1" and "2" by row and starts again at "1" in each sub-league.
            line->set_token_value("LINE", i % 2 == 0 ? "1" : "2");
            line->set_token_value("AWAY_TEAM_URL", team_page_link(e.away->team_id).c_str());
            line->set_token_value("HOME_TEAM_URL", team_page_link(e.home->team_id).c_str());
            line->set_token_text("TIME", get_time_of_day_string(static_cast<int16_t>(e.game->time)).c_str());
            if (kind.today)
                append_todays_line(line, *e.game, *e.away, *e.home);
            else
                append_yesterdays_line(line, *e.game, *e.away, *e.home);
            g_report_text += line->get_work_buffer();
        }
        sub_footer->clear_token_values();
        g_report_text += sub_footer->get_work_buffer();
    }
    footer->clear_token_values();
    g_report_text += footer->get_work_buffer();
}

}  // namespace

// Leaves the table for the world's current date in g_report_text, ready for the caller to put into
// its page.
void get_todays_games_table(int32_t league_id) {
    make_games_table(league_id, {"league_todays_games", "Today's Games", "get_todays_games_table - game not found", true});
}

// The same builder with the date moved back one day and the lines filled from results.
void get_yesterdays_games_table(int32_t league_id) {
    make_games_table(league_id, {"league_yesterdays_games", "Yesterday's Games",
                                 "get_yesterdays_games_table - game not found", false});
}

// Fills the page from top to bottom, with g_report_text as the shared scratch buffer: each block
// is built there and copied into a page token before the next one starts. If the page cannot be
// begun, the result of league_page_not_written is returned instead.
ZIRK_STRING build_league_home_page(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_home.html", "league_home_page.tpl")) return league_page_not_written(p.name);
    TEMPLATES_ENGINE& page = *p.page;
    PTRARRAY news(64, 64);
    gs_game_database->list_league_messages(0, news, league_id);
    std::vector<MAIL_MESSAGE*> items;
    // Null entries are dropped first, so the positions used below count real messages. Their order
    // is kept as list_league_messages gave it.
    for (int32_t i = 0; i < news.get_count(); ++i)
        if (MAIL_MESSAGE* message = news.get_as<MAIL_MESSAGE>(i)) items.push_back(message);

    fill_league_page_header(p.league, &page, "Home");
    page.set_token_value("TITLE", "Home");
    page.set_token_text("LEAGUE_NAME", p.league->name.c_str());
    page.set_token_number("LEAGUE_ID", league_id);
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("box_breaking_news_start.tpl");
    start->clear_token_values();
    page.set_token_value("BREAKING_NEWS_START", start->get_work_buffer().c_str());
    g_report_text.clear();
    if (items.empty()) {
        g_report_text = "<tr><td colspan=\"2\">No news yet!</td></tr>";
    } else {
        TEMPLATES_ENGINE* article = TEMPLATES_ENGINE::get_template("box_breaking_news_article.tpl");
        // The first three messages are shown in full; those after them can appear only as
        // headlines further down.
        for (size_t i = 0; i < items.size() && i < 3; ++i) {
            const MAIL_MESSAGE& item = *items[i];
            ZIRK_STRING picture, link, caption;
            item.get_picture(picture, link, caption);
            article->clear_token_values();
            article->set_token_value("IMAGE", picture.c_str());
            article->set_token_value("URL", link.c_str());
            article->set_token_text("TAGTITLE", caption.c_str());
            article->set_token_text("DATE", report_date_text(item.date, 8).c_str());
            article->set_token_value("TITLE", message_html(item.subject).c_str());
            // The subject and body may contain link tokens, so both pass through message_html
            // before they enter the template.
            article->set_token_value("ARTICLE", message_html(item.body).c_str());
            g_report_text += article->get_work_buffer();
        }
    }
    page.set_token_value("BREAKING_NEWS", g_report_text.c_str());
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("box_breaking_news_end.tpl");
    end->clear_token_values();
    page.set_token_value("BREAKING_NEWS_END", end->get_work_buffer().c_str());

    // The boxes are numbered from 0 but the tokens from 1, so k = 0 fills LEADER1 and k = 5 fills
    // LEADER6. Each box is copied out before the next call replaces the buffer.
    for (int32_t k = 0; k < 6; ++k) {
        get_leader_box(league_id, true, k);
        page.set_token_value(("LEADER" + std::to_string(k + 1)).c_str(), g_report_text.c_str());
    }
    get_yesterdays_games_table(league_id);
    page.set_token_value("YESTERDAYS_GAMES", g_report_text.c_str());
    get_todays_games_table(league_id);
    page.set_token_value("TODAYS_GAMES", g_report_text.c_str());

    // The next free BOX_ number, raised as each box is placed, so an absent box leaves no gap.
    // With five messages, headlines take BOX_1, links BOX_2 and standings start at BOX_3; with
    // three or fewer, links take BOX_1.
    int32_t box = 1;
    if (items.size() > 3) {
        g_report_text.clear();
        TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("box_headlines_line.tpl");
        // Continues where the articles stopped and takes at most five: with ten messages, indexes
        // 3 to 7 are listed and the last two are not shown.
        for (size_t i = 3; i < items.size() && i < 8; ++i) {
            line->clear_token_values();
            line->set_token_value("DATE", report_date_text(items[i]->date, 2).c_str());
            line->set_token_number("LEAGUE_ID", league_id);
            line->set_token_number("NEWS_ID", items[i]->id);
            line->set_token_value("TITLE", message_html(items[i]->subject).c_str());
            g_report_text += line->get_work_buffer();
        }
        TEMPLATES_ENGINE* headlines = TEMPLATES_ENGINE::get_template("box_headlines.tpl");
        headlines->clear_token_values();
        headlines->set_token_value("TITLE", "News");
        headlines->set_token_value("NEWS", g_report_text.c_str());
        page.set_token_value(("BOX_" + std::to_string(box++)).c_str(), headlines->get_work_buffer().c_str());
    }

    // Links are filtered into this list before being paired, so a dropped one closes up instead of
    // leaving a hole in a row.
    std::vector<const HOME_LINK*> links;
    const bool affiliates = p.league->has_affiliated_leagues();
    // A minor league has no prospects list and no financial report of its own (its parent's pages hold its
    // clubs), so its box links neither.
    const bool minor = p.league->parent_league_id != 0;
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof HOME_LINKS / sizeof HOME_LINKS[0]); ++i) {
        // The minor league systems page is linked only for a league that has affiliated leagues.
        if (i == SYSTEMS_LINK && !affiliates) continue;
        if ((i == PROSPECTS_LINK || i == FINANCIAL_LINK) && minor) continue;
        links.push_back(&HOME_LINKS[i]);
    }
    g_report_text.clear();
    TEMPLATES_ENGINE* link_line = TEMPLATES_ENGINE::get_template("box_links_line.tpl");
    // Takes two links per row. A minor league without affiliates keeps 23 of the 26, which makes
    // 12 rows with a single link in the last.
    for (size_t i = 0; i < links.size(); i += 2) {
        // Clearing matters most for an odd last row, where the second link's tokens are not set
        // and would otherwise still hold those of the row above.
        link_line->clear_token_values();
        // Since i moves in steps of two, it is halved to get the row number: i = 0, 2, 4 gives
        // "1", "2", "1".
        link_line->set_token_value("LINE", (i / 2) % 2 == 0 ? "1" : "2");
        for (size_t k = 0; k < 2 && i + k < links.size(); ++k) {
            const std::string n = std::to_string(k + 1);
            link_line->set_token_value(("LINK_HREF" + n).c_str(),
                                       ("../leagues/" + league_page_name(league_id, links[i + k]->suffix)).c_str());
            link_line->set_token_value(("LINK_TITLE" + n).c_str(), links[i + k]->title);
        }
        g_report_text += link_line->get_work_buffer();
    }
    TEMPLATES_ENGINE* links_box = TEMPLATES_ENGINE::get_template("box_links.tpl");
    links_box->clear_token_values();
    links_box->set_token_value("TITLE", "Links");
    links_box->set_token_value("LINES_LINKS", g_report_text.c_str());
    page.set_token_value(("BOX_" + std::to_string(box++)).c_str(), links_box->get_work_buffer().c_str());

    // One standings box per sub-league, continuing the box numbers after the links. The page
    // template needs enough BOX_ tokens for the league with the most sub-leagues.
    for (int32_t s = 0; s < p.league->sub_leagues.get_count(); ++s) {
        make_league_standings_box(league_id, s);
        page.set_token_value(("BOX_" + std::to_string(box++)).c_str(), g_report_text.c_str());
    }
    return finish_league_page(p);
}

// link_tokens_to_html rewrites the string it is given, so the conversion runs on a separate string
// and the stored message keeps its tokens.
std::string message_html(const ZIRK_STRING& text) {
    ZIRK_STRING out(text.c_str());
    link_tokens_to_html(out);
    return out.c_str();
}
