// The finished game's box score page: scoreboard, recap area, batting and pitching lines with their
// summaries, and the game notes, built section by section in g_report_text from the basic templates.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/log_file.h"
#include "reports/box_score_texts.h"
#include "reports/report_blocks.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/game/game.h"
#include "simulation/game/game_player_order.h"
#include "simulation/presentation/game_log_store.h"
#include "zirk/text_encoding.h"

namespace {

// Indexed by the position codes in positions_played, so the order is fixed: code 4 gives "2B" and
// code 6 gives "SS". The last index is 12, which is the bound write_batting_lines tests before it
// looks a code up.
const char* const POSITION_ABBREVIATIONS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};

std::string number_text(long value) { return std::to_string(value); }

// Fills the box score page for one game. The write_ methods for lines, summaries and notes clear
// the global g_report_text, append finished template pieces to it and end by storing the whole
// text under a token of the page template; head, scoreboard and recap set their tokens without
// that buffer. The batting lines of a side must be written before its batting summary, because the
// summary reads season totals that the lines leave in the players.
class BOX_SCORE_WRITER {
public:
    // Binds scheduled_ by dereferencing game.scheduled_game, so the caller must have ruled out a
    // null one. The template pointers come from the cache and are not freed by this class; a slot
    // may be null, which templates_ready reports.
    explicit BOX_SCORE_WRITER(GAME& game) : game_(game), scheduled_(*game.scheduled_game) {
        for (int32_t slot = 0; slot < BASIC_TEMPLATE_COUNT; ++slot) t_[slot] = TEMPLATES_ENGINE::load_template_from_cache(slot);
    }

    // Has to be true before page() or a write_ method is used, since they dereference the slots
    // without a test of their own. A single missing template is enough to give up the page.
    bool templates_ready() const {
        for (TEMPLATES_ENGINE* t : t_)
            if (t == nullptr) return false;
        return true;
    }

    TEMPLATES_ENGINE& page() { return *t_[BT_BOXSCORES_PAGE]; }

    void write_head();
    void write_scoreboard();
    void write_recap();
    void write_batting_lines(int32_t side);
    void write_batting_summary(int32_t side);
    void write_pitching_lines(int32_t side);
    void write_pitching_summary(int32_t side);
    void write_game_notes();

private:
    // Adds the filled template to g_report_text, then clears its token values, so the next use of
    // the same slot, such as the next batter's line, does not show what this one set.
    void append(int32_t slot) {
        g_report_text += t_[slot]->get_work_buffer();
        t_[slot]->clear_token_values();
    }
    // The text is set as a value, not through set_token_text, so callers that put player names
    // into it run html_text over them first.
    void append_text(const std::string& text) {
        t_[BT_SUMMARY_TEXT]->set_token_value("Text", text.c_str());
        append(BT_SUMMARY_TEXT);
    }
    // Adds one space after the caption, so captions passed here carry none. The captions in
    // write_game_notes go through another template and bring their own trailing space.
    void append_caption(const char* caption) {
        t_[BT_SUMMARY_CAPTION]->set_token_text("Caption", (std::string(caption) + " ").c_str());
        append(BT_SUMMARY_CAPTION);
    }
    // Appends a linked name through the given slot; the game notes pass their own template. A null
    // player adds nothing, though text the caller appends before or after the name still goes out.
    void append_player(const PLAYER* player, int32_t slot = BT_SUMMARY_PLAYER) {
        if (player == nullptr) return;
        t_[slot]->set_token_text("Player_Name", short_name(player).c_str());
        t_[slot]->set_token_text("Player_URL", player->get_page_file_name());
        append(slot);
    }
    // Gives an empty string for a null player, so a pitcher or a replaced man who cannot be found
    // leaves a blank name in the text instead of stopping the page.
    static std::string short_name(const PLAYER* player) {
        return player != nullptr ? std::string(player->get_short_name(true).c_str()) : std::string();
    }
    // Joins name and nickname with a space, or gives the name alone when the nickname is empty. A
    // side without a team gives an empty text.
    std::string team_name(int32_t side) const {
        const TEAM* team = game_.sides[side].team;
        if (team == nullptr) return "";
        std::string name = team->name.c_str();
        if (!team->nickname.is_empty()) name += std::string(" ") + team->nickname.c_str();
        return name;
    }
    // Side 0 is the visitor and side 1 the home team, the same order as game_.sides and the line
    // score.
    int32_t runs(int32_t side) const { return side == 0 ? scheduled_.runs0 : scheduled_.runs1; }
    // The side's players in the game's order, sorted by substitution letter on a copy, stably.
    std::vector<int16_t> players_by_letter(int32_t side) const;
    // Turns an index into game_.players into a player, with null for a negative or too large
    // index. This lets callers pass fields such as replaced_player or player_of_the_game directly
    // and treat null as nobody.
    const PLAYER* player_at(int16_t index) const {
        return index >= 0 && index < static_cast<int16_t>(game_.players.size()) ? game_.players[static_cast<size_t>(index)].player : nullptr;
    }
    // The totals go into the player's own batting_stats(), where the callers read them, so this
    // changes the player although the method is const. A later sum for the same player may replace
    // them.
    void sum_season_batting(PLAYER& player) const;
    void sum_season_pitching(PLAYER& player) const;
    // Returns the texts of the player's at-bats with the given result, joined by semicolons, and
    // sets count to how many there were.
    std::string hit_events(const PLAYER& player, uint8_t result, int32_t& count) const;
    // Names the fielders of the side's double plays, or of its triple plays when triple is true.
    std::string play_text(int32_t side, bool triple) const;

    GAME& game_;
    const SCHEDULED_GAME& scheduled_;
    TEMPLATES_ENGINE* t_[BASIC_TEMPLATE_COUNT] = {};
};

void BOX_SCORE_WRITER::write_head() {
    TEMPLATES_ENGINE& p = page();
    LEAGUE& league = *game_.league;
    const CALENDAR_DATE today = report_world_date();
    p.set_token_text("VERSION", make_report_title().c_str());
    const std::string id = number_text(scheduled_.game_id);
    p.set_token_text("Subtitle", ("Game ID: " + id + " - " + report_date_text(today, 8)).c_str());
    p.set_token_value("GAME_ID", id.c_str());
    // Side 0 comes first because the visitor is named before "at"; the same heading then serves
    // both the header and the title.
    const std::string heading = team_name(0) + " at " + team_name(1);
    p.set_token_text("HEADERTITLE", heading.c_str());
    p.set_token_text("TITLE", (std::string(league.abbr.c_str()) + " Box Scores, " + heading + ", " +
                               report_date_text(today, 2)).c_str());
    p.set_token_number("LEAGUE_ID", league.league_id);
    p.set_token_text("LEAGUE_ABBR", league.abbr.c_str());
    p.set_token_text("LEAGUE_NAME", league.name.c_str());
    ZIRK_STRING logo;
    league.get_logo_file_name(logo, true);
    p.set_numbered_image_tokens(logo.c_str(), "LEAGUE_LOGO_");
    p.set_token_value("LEAGUE_FG_COLOR", colour_text(league.get_text_color()).c_str());
    p.set_token_value("LEAGUE_BG_COLOR", colour_text(league.get_background_color()).c_str());
    // Without a world date the DATE token of the page stays unset.
    if (today.is_set()) p.set_token_value("DATE", report_date_text(today, 2).c_str());
}

void BOX_SCORE_WRITER::write_scoreboard() {
    TEMPLATES_ENGINE& s = *t_[BT_SCOREBOARD];
    s.set_token_value("DATE", report_date_text(report_world_date(), 8).c_str());
    const char* logo_tokens[2] = {"LOGO_URL_VISITOR_TEAM_", "LOGO_URL_HOME_TEAM_"};
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game_.sides[side].team;
        std::string logo;
        // An ordinary team uses its own logo, and a side without a team leaves the name empty. The
        // same choice on allstar_team returns at the end of this method, where links are taken
        // out.
        if (team != nullptr && team->allstar_team == 0) {
            logo = get_logo_file_name(*team, true).c_str();
        } else if (team != nullptr) {
            // An All-Star team has no logo of its own: its league's stands for it.
            ZIRK_STRING league_logo;
            game_.league->get_logo_file_name(league_logo, true);
            logo = league_logo.c_str();
        }
        s.set_numbered_image_tokens(logo.c_str(), logo_tokens[side]);
    }
    const int32_t innings = scheduled_.innings;
    // The four extra columns match the name cell and the R, H and E totals filled in below, so a
    // game of 9 innings spans 13 columns.
    s.set_token_number("NUMBER_OF_COLUMNS", innings + 4);
    s.set_token_number("TEAMIDVISITOR", game_.sides[0].team != nullptr ? game_.sides[0].team->team_id : 0);
    s.set_token_number("TEAMIDHOME", game_.sides[1].team != nullptr ? game_.sides[1].team->team_id : 0);
    std::string titles;
    // The title template is filled, copied and cleared once per inning, so one cached template
    // yields the whole row of numbers. The row grows with the innings played, past nine in a long
    // game.
    for (int32_t inning = 1; inning <= innings; ++inning) {
        t_[BT_SCOREBOARD_COLUMN_TITLE]->set_token_number("TITLE", inning);
        titles += t_[BT_SCOREBOARD_COLUMN_TITLE]->get_work_buffer();
        t_[BT_SCOREBOARD_COLUMN_TITLE]->clear_token_values();
    }
    s.set_token_value("COLUMNS_TITLES", titles.c_str());
    const int32_t visitor = runs(0);
    const int32_t home = runs(1);
    // Pairs the token prefix of a side with its templates. The leading name template needs
    // strictly more runs, so in a 3-3 game both sides get the plain one.
    const struct {
        const char* side;
        int32_t name_slot;
        int32_t value_slot;
    } sides[2] = {{"VISITOR", visitor > home ? BT_SCOREBOARD_NAME_VISITOR_LEADING : BT_SCOREBOARD_NAME_VISITOR,
                   BT_SCOREBOARD_VALUE_VISITOR},
                  {"HOME", home > visitor ? BT_SCOREBOARD_NAME_HOME_LEADING : BT_SCOREBOARD_NAME_HOME,
                   BT_SCOREBOARD_VALUE_HOME}};
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        TEMPLATES_ENGINE& name = *t_[sides[side].name_slot];
        name.set_token_text("TEAM_NAME", team_name(side).c_str());
        // The token names are built from the prefix, as in NAME_VISITOR_TEAM or COLUMNS_HOME_TEAM.
        // The name is set as a value because it is already a filled piece of markup.
        s.set_token_value((std::string("NAME_") + sides[side].side + "_TEAM").c_str(), name.get_work_buffer().c_str());
        name.clear_token_values();
        std::string values;
        TEMPLATES_ENGINE& value = *t_[sides[side].value_slot];
        for (int32_t inning = 1; inning <= innings; ++inning) {
            // The line score keeps 40 innings; later ones show as empty cells.
            std::string cell;
            // Without this bound the lookup would run past the stored line score in a very long
            // game. The cell is still written when empty, so the row keeps as many cells as there
            // are titles.
            if (inning <= SCHEDULED_GAME::MAX_INNINGS) {
                const int32_t scored = scheduled_.line_score[side][inning - 1];
                cell = number_text(scored);
                // The home half not played: only a finished game leaves it out (a game under way has yet to play it).
                if (side == 1 && inning == innings && scored == 0 && visitor < home && game_.game_over) cell = "X";
            }
            value.set_token_value("VALUE", cell.c_str());
            values += value.get_work_buffer();
            value.clear_token_values();
        }
        s.set_token_value((std::string("COLUMNS_") + sides[side].side + "_TEAM").c_str(), values.c_str());
        const std::string prefix = sides[side].side;
        s.set_token_number((prefix + "_R").c_str(), side == 0 ? scheduled_.runs0 : scheduled_.runs1);
        s.set_token_number((prefix + "_H").c_str(), side == 0 ? scheduled_.hits0 : scheduled_.hits1);
        s.set_token_number((prefix + "_E").c_str(), side == 0 ? scheduled_.errors0 : scheduled_.errors1);
    }
    // The report set writes no page of an All-Star team: its logo stands without a link.
    std::string scoreboard = s.get_work_buffer();
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game_.sides[side].team;
        // Works on the finished text, because the links are there only once the template has been
        // filled with the team ids. The text is passed on from one side to the next, so a game
        // between two All-Star teams loses both sets of links.
        if (team != nullptr && team->allstar_team != 0) scoreboard = without_team_page_links(scoreboard, team->team_id);
    }
    page().set_token_value("Scoreboard", scoreboard.c_str());
}

void BOX_SCORE_WRITER::write_recap() {
    const ZIRK_STRING& subject = game_.recap_headline;
    const ZIRK_STRING& text = game_.recap_body;
    // With neither headline nor body the RECAP token of the page stays unset. One of the two is
    // enough to show the area, and the other's token is then left alone.
    if (subject.is_empty() && text.is_empty()) return;
    TEMPLATES_ENGINE& r = *t_[BT_BOXSCORES_RECAP];
    if (!subject.is_empty()) r.set_token_text("SUBJECT", subject.c_str());
    // The body goes in as a value because recap_html has already turned it into markup, while the
    // headline is plain text and goes through set_token_text.
    if (!text.is_empty()) r.set_token_value("RECAP", recap_html(text.c_str(), game_).c_str());
    page().set_token_value("RECAP", r.get_work_buffer().c_str());
}

// Picks the totals that fit the kind of game, within the game's league: spring and playoff games
// have spans of their own, and the default branch takes the season sum.
void BOX_SCORE_WRITER::sum_season_batting(PLAYER& player) const {
    const int32_t league = game_.league->league_id;
    switch (scheduled_.game_type) {
        case GT_SPRING: player.get_batting_stats_for_span(19, league, 0, 0, 0); break;
        case GT_PLAYOFF: player.get_batting_stats_for_span(21, league, 0, 0, 0); break;
        default: player.sum_season_batting_stats(league, 0, 0, 1, -1); break;
    }
}

// The pitching counterpart of sum_season_batting: it leaves its result in the player's
// pitching_stats(), which write_pitching_lines reads straight after the call.
void BOX_SCORE_WRITER::sum_season_pitching(PLAYER& player) const {
    const int32_t league = game_.league->league_id;
    switch (scheduled_.game_type) {
        case GT_SPRING: player.get_pitching_stats_for_span(19, league, 0, 0, 0); break;
        case GT_PLAYOFF: player.get_pitching_stats_for_span(21, league, 0, 0, 0); break;
        case GT_ALLSTAR: player.get_pitching_stats_for_span(18, league, 0, 0, 0); break;
        case GT_EXHIBITION: player.get_pitching_stats_for_span(20, league, 0, 0, 0); break;
        default: player.sum_season_pitching_stats(league, 0, 0, 1, -1); break;
    }
}

// Writes the batting table of one side, lineup spot by lineup spot, with the men who shared a spot
// below each other. It also leaves the season batting totals in the players, which
// write_batting_summary relies on.
void BOX_SCORE_WRITER::write_batting_lines(int32_t side) {
    BATTING_STATS totals;
    g_report_text.clear();
    t_[BT_BATTING_HEADER]->set_token_text("Team", team_name(side).c_str());
    append(BT_BATTING_HEADER);
    long left_on_base = 0;
    TEMPLATES_ENGINE& line = *t_[BT_BATTING_LINE];
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const std::vector<int16_t>& spot = game_.sides[side].slot_players[slot];
        for (size_t k = 0; k < spot.size(); ++k) {
            // The indexes in slot_players must point into game_.players at blocks that have a
            // player; neither is tested here.
            const GAME_PLAYER& block = game_.players[static_cast<size_t>(spot[k])];
            PLAYER& player = *block.player;
            PLAYER::accumulate_basic_batting(totals, block.batting);
            // Must come before AVG, HR and TRBI are set below, since those are season figures read
            // from batting_stats(), while the other numbers in the line come from this game's
            // block.
            sum_season_batting(player);
            std::string spacer;
            // The first man of a spot stands at the margin and those after him are indented. A man
            // with a substitution number also gets his letter and a hyphen, which ties the line to
            // his note in the batting summary.
            if (k > 0) spacer = "&#160;&#160; ";
            if (block.substitution_number > 0) spacer += box_score_letter(block.substitution_number) + "-";
            line.set_token_value("Spacer", spacer.c_str());
            line.set_token_text("Player_URL", player.get_page_file_name());
            line.set_token_text("Player_Name", short_name(&player).c_str());
            std::string positions;
            for (uint8_t code : block.positions_played) {
                // A zero code ends the list of positions. Codes 6, 4, 0 give "SS, 2B", and
                // whatever follows the zero is not read.
                if (code == 0) break;
                if (!positions.empty()) positions += ", ";
                // A code above 12 lies outside the table and is shown as a dash instead of being
                // looked up.
                positions += code <= 12 ? POSITION_ABBREVIATIONS[code] : "-";
            }
            line.set_token_value("Player_Position", positions.c_str());
            line.set_token_number("AB", block.batting.ab);
            line.set_token_number("R", block.batting.r);
            line.set_token_number("H", block.batting.h);
            line.set_token_number("RBI", block.batting.rbi);
            line.set_token_number("BB", block.batting.bb);
            line.set_token_number("K", block.batting.k);
            line.set_token_number("LOB", block.left_on_base);
            line.set_token_value("AVG", average_text(player.batting_stats().avg).c_str());
            line.set_token_number("HR", player.batting_stats().hr);
            line.set_token_number("TRBI", player.batting_stats().rbi);
            append(BT_BATTING_LINE);
            left_on_base += block.left_on_base;
        }
    }
    TEMPLATES_ENGINE& sum = *t_[BT_BATTING_TOTALS];
    sum.set_token_value("Caption", "Totals");
    sum.set_token_number("Total_AB", totals.ab);
    sum.set_token_number("Total_R", totals.r);
    sum.set_token_number("Total_H", totals.h);
    sum.set_token_number("Total_RBI", totals.rbi);
    sum.set_token_number("Total_BB", totals.bb);
    sum.set_token_number("Total_K", totals.k);
    // This total adds up the players' own counts. "Team LOB:" in the summary comes from the side's
    // separate left_on_base field, and the two need not agree, as one runner can be left on by
    // several batters in turn.
    sum.set_token_number("Total_LOB", static_cast<int32_t>(left_on_base));
    append(BT_BATTING_TOTALS);
    append(BT_BATTING_FOOTER);
    page().set_token_value(side == 0 ? "Linescores_Batting_Visiting_Team" : "Linescores_Batting_Home_Team",
                           g_report_text.c_str());
}

std::vector<int16_t> BOX_SCORE_WRITER::players_by_letter(int32_t side) const {
    std::vector<int16_t> list;
    for (size_t i = 0; i < game_.players.size(); ++i) {
        const GAME_PLAYER& block = game_.players[i];
        // Takes players of this side who were used or who have a batting or pitching line, so an
        // unused bench player stays out of the summary. Indexes are collected instead of pointers,
        // and game_.players itself keeps its order.
        if (block.side == side && (block.used_in_game != 0 || block.has_batting_line != 0 || block.has_pitching_line != 0))
            list.push_back(static_cast<int16_t>(i));
    }
    // The comparison asks for strictly less than zero, so equal players count as equivalent, as a
    // sort needs. Being stable, the sort leaves such ties in the order of game_.players.
    std::stable_sort(list.begin(), list.end(), [this](int16_t a, int16_t b) {
        return compare_players_by_game_order(&game_.players[static_cast<size_t>(a)],
                                             &game_.players[static_cast<size_t>(b)], 1) < 0;
    });
    return list;
}

std::string BOX_SCORE_WRITER::hit_events(const PLAYER& player, uint8_t result, int32_t& count) const {
    std::vector<std::string> events;
    // Reads the at-bats in the player's live work list, which must still hold this game's entries
    // when the page is written. Null entries and other results are skipped, and the rest keep the
    // order of the list.
    for (int32_t i = 0; i < player.live().game_work_list.get_count(); ++i) {
        const auto* pa = player.live().game_work_list.get_as<SHORT_BATTING_STATS>(i);
        if (pa == nullptr || pa->result != result) continue;
        // The opponent's name needs the game database and a positive id; failing either, the event
        // is still listed, with an empty pitcher name.
        const PLAYER* pitcher = gs_game_database != nullptr && pa->opponent_player_id > 0
                                    ? gs_game_database->get_player(pa->opponent_player_id)
                                    : nullptr;
        BOX_SCORE_HIT_EVENT event;
        event.inning = pa->inning;
        event.pitcher = short_name(pitcher);
        // Each comparison counts as 0 or 1, so runners on first and third give 1 + 0 + 1 = 2,
        // whatever values the bases hold.
        event.runners = (pa->base1 != 0) + (pa->base2 != 0) + (pa->base3 != 0);
        event.outs = pa->outs;
        events.push_back(hit_event_text(event));
    }
    count = static_cast<int32_t>(events.size());
    std::string joined;
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0) joined += "; ";
        joined += events[i];
    }
    return joined;
}

std::string BOX_SCORE_WRITER::play_text(int32_t side, bool triple) const {
    const GAME_SIDE& s = game_.sides[side];
    // The number of stored sequences is capped at the size of the fielder arrays. The caller
    // prints the count of plays from another field, so that count may be higher than the number of
    // sequences named here.
    const int32_t kept = std::min<int32_t>(triple ? s.triple_play_texts : s.double_play_texts, GAME_PLAY_SEQUENCES);
    std::string text;
    for (int32_t i = 0; i < kept; ++i) {
        const GAME_PLAY_FIELDERS& play = triple ? s.triple_play_fielders[i] : s.double_play_fielders[i];
        if (!text.empty()) text += ", ";
        std::string names;
        for (int32_t k = 0; k < 3; ++k) {
            // A zero position marks an unused place among the three fielders. Two plays come out
            // in the form "A-B-C, D-E": hyphens inside a play, a comma between plays.
            if (play.positions[k] == 0) continue;
            if (!names.empty()) names += "-";
            names += html_text(short_name(player_at(play.players[k])).c_str());
        }
        text += names;
    }
    return text;
}

// Builds notes, batting, baserunning and fielding sections for one side, leaving out those without
// an entry, except for the BATTING title and "Team LOB:", which are printed regardless. Season
// numbers for batting and running come from the sums made in write_batting_lines.
void BOX_SCORE_WRITER::write_batting_summary(int32_t side) {
    const std::vector<int16_t> list = players_by_letter(side);
    g_report_text.clear();
    append_text(" ");
    bool any_note = false;
    for (int16_t index : list) {
        const GAME_PLAYER& block = game_.players[static_cast<size_t>(index)];
        // Only players with a substitution number get a note. As the list is sorted by letter, the
        // notes appear in the same sequence as the letters in the batting table.
        if (block.substitution_number <= 0) continue;
        const PLAYER* replaced = player_at(block.replaced_player);
        const std::string note = substitution_note_text(block.substitution_number, short_name(block.player),
                                                        block.position_entered, short_name(replaced),
                                                        block.inning_entered);
        append_text(html_text(note.c_str()));
        g_report_text += "<br>";
        any_note = true;
    }
    // The extra break sets the notes apart from the BATTING title and is left out when there are
    // no notes.
    if (any_note) g_report_text += "<br>";
    t_[BT_SUMMARY_TITLE]->set_token_value("Title", "BATTING");
    append(BT_SUMMARY_TITLE);

    // One section: the caption before the first qualifying player, then each player with his details.
    auto section = [&](const char* caption, const char* separator, auto qualifies, auto details) {
        bool first = true;
        for (int16_t index : list) {
            const GAME_PLAYER& block = game_.players[static_cast<size_t>(index)];
            if (!qualifies(block)) continue;
            if (first) append_caption(caption);
            else append_text(separator);
            append_player(block.player);
            append_text(details(block));
            first = false;
        }
        if (!first) g_report_text += "<br>";
    };
    // A single occurrence is shown by the name alone; from two on the number follows. A count of 1
    // gives an empty text and 3 gives " 3".
    auto count_suffix = [](long count) { return count > 1 ? " " + number_text(count) : std::string(); };
    struct EXTRA_BASE {
        const char* caption;
        uint8_t result;
    };
    const EXTRA_BASE extra_base[] = {{"Doubles:", AT_BAT_RESULT_DOUBLE}, {"Triples:", AT_BAT_RESULT_TRIPLE},
                                     {"Home Runs:", AT_BAT_RESULT_HOME_RUN}};
    // The entries of an extra-base hit stand apart by a comma, as every other section's (each holds commas of
    // its own inside its parentheses).
    for (const EXTRA_BASE& kind : extra_base) {
        section(kind.caption, ", ",
                [&](const GAME_PLAYER& b) {
                    const BASIC_BATTING_STATS& l = b.batting;
                    // Who is listed depends on the game's batting line, while the count and the
                    // details come from the work list through hit_events.
                    return (kind.result == AT_BAT_RESULT_DOUBLE ? l.d : kind.result == AT_BAT_RESULT_TRIPLE ? l.t : l.hr) > 0;
                },
                [&](const GAME_PLAYER& b) {
                    int32_t count = 0;
                    const std::string events = hit_events(*b.player, kind.result, count);
                    const BATTING_STATS& season = b.player->batting_stats();
                    const long total = kind.result == AT_BAT_RESULT_DOUBLE ? season.d
                                       : kind.result == AT_BAT_RESULT_TRIPLE ? season.t : season.hr;
                    // With two doubles today and 14 for the season this gives " 2 (14, first;
                    // second)", and with one double " (14, first)". The event text holds pitchers'
                    // names, so it is escaped here.
                    return count_suffix(count) + " (" + number_text(total) + ", " + html_text(events.c_str()) + ")";
                });
    }
    section("Total Bases:", ", ", [](const GAME_PLAYER& b) { return b.batting.h > 0; },
            [&](const GAME_PLAYER& b) {
                const BASIC_BATTING_STATS& l = b.batting;
                // Each hit counts one base, and longer hits add what is still due: one for a
                // double, two for a triple, three for a home run. Three hits with one double and
                // one home run give 3 + 1 + 0 + 3 = 7.
                return count_suffix(l.h + l.d + 2 * l.t + 3 * l.hr);
            });
    // Counts the entries of the player's work list that pass the test. The sections below call it
    // twice, once to decide whether the player is listed and once for his number.
    auto count_at_bats = [](const GAME_PLAYER& b, auto test) {
        long count = 0;
        for (int32_t i = 0; i < b.player->live().game_work_list.get_count(); ++i) {
            const auto* pa = b.player->live().game_work_list.get_as<SHORT_BATTING_STATS>(i);
            if (pa != nullptr && test(*pa)) ++count;
        }
        return count;
    };
    auto two_out_rbi = [](const SHORT_BATTING_STATS& pa) { return pa.rbi > 0 && pa.outs == 2; };
    auto stranded = [](const SHORT_BATTING_STATS& pa) {
        return (pa.result == 1 || pa.result == 4 || pa.result == 5) && pa.outs == 2 && (pa.base2 != 0 || pa.base3 != 0);
    };
    section("2-out RBI:", ", ", [&](const GAME_PLAYER& b) { return count_at_bats(b, two_out_rbi) > 0; },
            [&](const GAME_PLAYER& b) { return count_suffix(count_at_bats(b, two_out_rbi)); });
    section("Runners left in scoring position, 2 outs:", ", ",
            [&](const GAME_PLAYER& b) { return count_at_bats(b, stranded) > 0; },
            [&](const GAME_PLAYER& b) { return count_suffix(count_at_bats(b, stranded)); });
    section("GIDP:", ", ", [](const GAME_PLAYER& b) { return b.batting.gdp > 0; },
            [&](const GAME_PLAYER& b) { return count_suffix(b.batting.gdp); });
    section("Sac Bunt:", ", ", [](const GAME_PLAYER& b) { return b.batting.sh > 0; },
            [&](const GAME_PLAYER& b) { return count_suffix(b.batting.sh); });
    section("Sac Fly:", ", ", [](const GAME_PLAYER& b) { return b.batting.sf > 0; },
            [&](const GAME_PLAYER& b) { return count_suffix(b.batting.sf); });
    append_caption("Team LOB:");
    append_text(number_text(game_.sides[side].left_on_base));
    g_report_text += "<br>";

    // Gives today's count only from two on and puts the season total in parentheses: two steals
    // with 14 for the season read " 2 (14)", a single one reads " (14)".
    auto with_season = [&](long count, long season) {
        return " " + (count > 1 ? number_text(count) + " " : std::string()) + "(" + number_text(season) + ")";
    };
    bool running = false;
    // Has to be called before the section it heads. The running flag keeps the title to one
    // appearance: with steals it stands above SB, and with only caught stealing it is printed
    // above CS instead.
    auto baserunning_title = [&](bool any) {
        if (any && !running) {
            g_report_text += "<br>";
            t_[BT_SUMMARY_TITLE]->set_token_value("Title", "BASERUNNING");
            append(BT_SUMMARY_TITLE);
            running = true;
        }
    };
    // Asks ahead whether a section will have an entry, over the same list that section walks, so a
    // title is not printed above nothing.
    auto any_of = [&](auto test) {
        for (int16_t index : list)
            if (test(game_.players[static_cast<size_t>(index)])) return true;
        return false;
    };
    auto stole = [](const GAME_PLAYER& b) { return b.batting.sb > 0; };
    auto caught = [](const GAME_PLAYER& b) { return b.batting.cs > 0; };
    baserunning_title(any_of(stole));
    section("SB:", ", ", stole,
            [&](const GAME_PLAYER& b) { return with_season(b.batting.sb, b.player->batting_stats().sb); });
    baserunning_title(any_of(caught));
    section("CS:", ", ", caught,
            [&](const GAME_PLAYER& b) { return with_season(b.batting.cs, b.player->batting_stats().cs); });

    bool fielding = false;
    // Works as baserunning_title does, but is shared by errors, double and triple plays and passed
    // balls; whichever of them comes first brings the title.
    auto fielding_title = [&](bool any) {
        if (any && !fielding) {
            g_report_text += "<br>";
            t_[BT_SUMMARY_TITLE]->set_token_value("Title", "FIELDING");
            append(BT_SUMMARY_TITLE);
            fielding = true;
        }
    };
    auto erred = [](const GAME_PLAYER& b) { return b.fielding.e > 0; };
    const bool regular = scheduled_.game_type == GT_REGULAR;
    fielding_title(any_of(erred));
    section("Errors:", ", ", erred, [&](const GAME_PLAYER& b) {
        if (!regular) return count_suffix(b.fielding.e);
        // Fielding totals are not summed by the earlier methods, so it is done here just before
        // they are read. Games that are not regular season ones show today's errors without a
        // season number.
        b.player->sum_season_fielding_stats(game_.league->league_id, 0, 0, 0, -1);
        return with_season(b.fielding.e, b.player->fielding_stats().e);
    });
    const GAME_SIDE& s = game_.sides[side];
    // Runs once for double plays and once for triple plays. The title gets a plain true because
    // the count has already been found positive.
    for (int32_t triple = 0; triple < 2; ++triple) {
        const int32_t count = triple != 0 ? s.triple_plays : s.double_plays;
        if (count <= 0) continue;
        fielding_title(true);
        append_caption(triple != 0 ? "Triple Plays:" : "Double Plays:");
        append_text(number_text(count) + " (" + play_text(side, triple != 0) + ")");
        g_report_text += "<br>";
    }
    auto passed = [](const GAME_PLAYER& b) { return b.fielding.pb > 0; };
    fielding_title(any_of(passed));
    section("PB:", ", ", passed, [&](const GAME_PLAYER& b) { return count_suffix(b.fielding.pb); });
    g_report_text += "<br>";
    page().set_token_value(side == 0 ? "Summary_Batting_Visiting_Team" : "Summary_Batting_Home_Team",
                           g_report_text.c_str());
}

// Writes the pitching table of one side, in the order of pitchers_used. Game figures come from the
// player's block, while the earned run average and the record behind the decision come from the
// season totals.
void BOX_SCORE_WRITER::write_pitching_lines(int32_t side) {
    g_report_text.clear();
    t_[BT_PITCHING_HEADER]->set_token_text("Team", team_name(side).c_str());
    append(BT_PITCHING_HEADER);
    TEMPLATES_ENGINE& line = *t_[BT_PITCHING_LINE];
    for (int16_t index : game_.sides[side].pitchers_used) {
        const GAME_PLAYER& block = game_.players[static_cast<size_t>(index)];
        PLAYER& player = *block.player;
        // Fills the totals that season refers to; the decision record and ERA below depend on it.
        sum_season_pitching(player);
        const PITCHING_STATS& season = player.pitching_stats();
        PITCHER_DECISION decision;
        // An id of 0 stands for no such pitcher, so it is ruled out before the comparison. Win,
        // loss and save are matched by player id from the schedule, while hold and blown save come
        // from the game line.
        decision.won = scheduled_.winning_pitcher != 0 && scheduled_.winning_pitcher == player.id;
        decision.lost = scheduled_.losing_pitcher != 0 && scheduled_.losing_pitcher == player.id;
        decision.saved = scheduled_.save_pitcher != 0 && scheduled_.save_pitcher == player.id;
        decision.hold = block.pitching.hld > 0;
        decision.blown_save = block.pitching.bs > 0;
        decision.wins = season.w;
        decision.losses = season.l;
        decision.saves = season.s;
        decision.holds = season.hld;
        decision.blown_saves = season.bs;
        line.set_token_value("Spacer", "");
        line.set_token_text("Player_URL", player.get_page_file_name());
        line.set_token_text("Player_Name", short_name(&player).c_str());
        line.set_token_value("Player_Result", pitcher_result_text(decision).c_str());
        line.set_token_value("IP", innings_text(block.pitching.ip, block.pitching.ipf).c_str());
        line.set_token_number("H", block.pitching.ha);
        line.set_token_number("R", block.pitching.r);
        line.set_token_number("ER", block.pitching.er);
        line.set_token_number("BB", block.pitching.bb);
        line.set_token_number("K", block.pitching.k);
        line.set_token_number("HR", block.pitching.hra);
        line.set_token_number("PI", block.pitches_thrown);
        line.set_token_number("PS", block.strikes_thrown);
        line.set_token_value("ERA", era_text(season.er, season.ip, season.ipf).c_str());
        append(BT_PITCHING_LINE);
    }
    append(BT_PITCHING_FOOTER);
    page().set_token_value(side == 0 ? "Linescores_Pitching_Visiting_Team" : "Linescores_Pitching_Home_Team",
                           g_report_text.c_str());
}

// Uses this game's figures alone, so unlike the batting summary it does not need the season sums
// made for the table.
void BOX_SCORE_WRITER::write_pitching_summary(int32_t side) {
    g_report_text.clear();
    t_[BT_SUMMARY_TITLE]->set_token_value("Title", "PITCHING");
    append(BT_SUMMARY_TITLE);
    const std::vector<int16_t>& pitchers = game_.sides[side].pitchers_used;
    // The game score is given for the first pitcher in the list alone. The test also protects
    // front(), which must not be called on an empty list.
    if (!pitchers.empty()) {
        const GAME_PLAYER& first = game_.players[static_cast<size_t>(pitchers.front())];
        append_caption("Game Score:");
        append_player(first.player);
        append_text(" " + number_text(game_score(first.pitching)));
        g_report_text += "<br>";
    }
    struct EVERY_PITCHER {
        const char* caption;
        // A plain function pointer: the lambdas in the table fit because they capture nothing. A
        // row that needs the side or the game would require another type here.
        std::string (*value)(const GAME_PLAYER&);
    };
    const EVERY_PITCHER every[] = {
        {"Batters Faced:", [](const GAME_PLAYER& b) { return number_text(b.pitching.bf); }},
        {"Ground Outs - Fly Outs:",
         [](const GAME_PLAYER& b) { return number_text(b.pitching.gb) + "-" + number_text(b.pitching.fb); }},
        {"Pitches - Strikes:",
         [](const GAME_PLAYER& b) { return number_text(b.pitches_thrown) + "-" + number_text(b.strikes_thrown); }},
    };
    // These rows list the whole staff, so they need no test for who qualifies, and their captions
    // appear even if the list is empty.
    for (const EVERY_PITCHER& row : every) {
        append_caption(row.caption);
        for (size_t i = 0; i < pitchers.size(); ++i) {
            const GAME_PLAYER& block = game_.players[static_cast<size_t>(pitchers[i])];
            append_player(block.player);
            // The comma goes out with the value of the man before it and is left off after the
            // last: three pitchers read "A 24, B 5, C 3".
            append_text(" " + row.value(block) + (i + 1 < pitchers.size() ? ", " : ""));
        }
        g_report_text += "<br>";
    }
    // Follows the section helper of the batting summary, but walks the pitchers in order of use
    // and tests a number instead of a condition. The caller decides whether a line break closes
    // the entries.
    auto some = [&](const char* caption, auto count_of, auto details, bool closing_break) {
        bool first = true;
        for (int16_t index : pitchers) {
            const GAME_PLAYER& block = game_.players[static_cast<size_t>(index)];
            if (count_of(block) <= 0) continue;
            if (first) append_caption(caption);
            else append_text(", ");
            append_player(block.player);
            append_text(details(block));
            first = false;
        }
        if (!first && closing_break) g_report_text += "<br>";
    };
    auto count_suffix = [](long count) { return count > 1 ? " " + number_text(count) : std::string(); };
    some("Inherited Runners - Scored:", [](const GAME_PLAYER& b) { return b.inherited_runners; },
         [](const GAME_PLAYER& b) { return " " + number_text(b.inherited_runners) + "-" + number_text(b.inherited_runners_scored); },
         true);
    some("WP:", [](const GAME_PLAYER& b) { return static_cast<int32_t>(b.pitching.wp); },
         [&](const GAME_PLAYER& b) { return count_suffix(b.pitching.wp); }, true);
    some("HB:", [](const GAME_PLAYER& b) { return static_cast<int32_t>(b.pitching.hp); },
         [&](const GAME_PLAYER& b) { return count_suffix(b.pitching.hp); }, true);
    // Passes false because the break after it is written in either case; with true, a balk would
    // add a second one.
    some("Balk:", [](const GAME_PLAYER& b) { return static_cast<int32_t>(b.pitching.bk); },
         [&](const GAME_PLAYER& b) { return count_suffix(b.pitching.bk); }, false);
    g_report_text += "<br>";
    page().set_token_value(side == 0 ? "Summary_Pitching_Visiting_Team" : "Summary_Pitching_Home_Team",
                           g_report_text.c_str());
}

void BOX_SCORE_WRITER::write_game_notes() {
    g_report_text.clear();
    t_[BT_GAME_NOTES_TITLE]->set_token_value("Title", "GAME NOTES");
    append(BT_GAME_NOTES_TITLE);
    auto caption = [&](const char* text) {
        t_[BT_GAME_NOTES_CAPTION]->set_token_text("Caption", text);
        append(BT_GAME_NOTES_CAPTION);
    };
    // Sets its text through set_token_text and ends the line. The special notes further down
    // bypass it, as they bring markup of their own.
    auto note = [&](const std::string& text) {
        t_[BT_GAME_NOTES_TEXT]->set_token_text("Text", text.c_str());
        append(BT_GAME_NOTES_TEXT);
        g_report_text += "<br>";
    };
    // An index outside the player list gives null, and the whole entry, caption included, is left
    // out.
    if (const PLAYER* star = player_at(game_.player_of_the_game)) {
        caption("Player of the Game: ");
        append_player(star, BT_GAME_NOTES_PLAYER);
        g_report_text += "<br>";
    }
    const PARK* park = game_.park;
    caption("Ballpark: ");
    note(park != nullptr ? park->name.c_str() : "");
    // A park of type 1 gets no weather entry. A game without a park still gets one, with the
    // ballpark name above it left blank.
    if (park == nullptr || park->type != 1) {
        caption("Weather: ");
        GAME_WEATHER_NOTE weather;
        weather.roof_closed = game_.roof_closed != 0;
        weather.sky = game_.sky;
        weather.temperature = game_.temperature;
        weather.wind_speed = game_.wind_speed;
        weather.wind_direction = game_.wind_direction;
        note(weather_text(weather));
    }
    caption("Start Time: ");
    note(get_time_of_day_string(static_cast<int16_t>(scheduled_.time)).c_str());
    caption("Time: ");
    note(game_length_text(estimate_game_minutes(game_)));
    caption("Attendance: ");
    note(number_text(game_.attendance));
    if (!game_.notes_text.is_empty()) {
        caption("Special Notes: ");
        // The game's notes are written by the program with its anchors in place (their names escaped).
        t_[BT_GAME_NOTES_TEXT]->set_token_value("Text", game_.notes_text.c_str());
        append(BT_GAME_NOTES_TEXT);
    }
    g_report_text += "<br>";
    page().set_token_value("Game_Notes", g_report_text.c_str());
}

}  // namespace

// Checks the game, opens the file, fills the page template section by section and writes it in one
// go at the end. Missing parameters, a missing league or a file that cannot be created are logged,
// and no page is written.
void write_boxscores(const char* file_name, const FOLDER& target_folder, GAME* game) {
    if (game == nullptr || file_name == nullptr || *file_name == '\0' || game->scheduled_game == nullptr) {
        add_to_log_file("write_boxscores", "Error: Missing parameter", false);
        return;
    }
    // Must be ruled out here, because the writer's methods dereference the league without asking.
    if (game->league == nullptr) {
        add_to_log_file("write_boxscores", "Error: Could not load league from game", false);
        return;
    }
    BOX_SCORE_WRITER writer(*game);
    // Comes before the first call of page(), which would dereference a null template.
    if (!writer.templates_ready()) return;
    add_head_bits(&writer.page());
    FILE* file = writer.page().open_target_file(file_name, target_folder);
    if (file == nullptr) {
        // Nothing is written: a basic template has no page of its own to fall back on.
        add_to_log_file("write_boxscores", (std::string("Error: Could not create ") + file_name).c_str(), false);
        return;
    }
    writer.write_head();
    writer.write_scoreboard();
    writer.write_recap();
    // Both batting tables are finished before the first summary, because the summaries print
    // season numbers that the tables have summed. The pitching summaries have no such need.
    for (int32_t side = 0; side < GAME_SIDES; ++side) writer.write_batting_lines(side);
    for (int32_t side = 0; side < GAME_SIDES; ++side) writer.write_batting_summary(side);
    for (int32_t side = 0; side < GAME_SIDES; ++side) writer.write_pitching_lines(side);
    for (int32_t side = 0; side < GAME_SIDES; ++side) writer.write_pitching_summary(side);
    writer.write_game_notes();
    // The game's log page exists only for a game whose log was kept (as the game ended, before its box
    // score): without it the page names its log without a link.
    const std::string log_name = "log_" + std::to_string(game->scheduled_game->game_id);
    if (game_log_exists(*game->scheduled_game)) {
        writer.page().write_buffer_to_target_file(file);
    } else {
        const std::string bytes =
            cp1252_to_utf8(without_links_to(writer.page().get_work_buffer(), "../game_logs/" + log_name + ".html"));
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    }
    writer.page().close_target_file(file);
    // Comes last because the writer still holds pointers to the cached templates and uses the page
    // one to close the file.
    release_templates_after_page();
}
