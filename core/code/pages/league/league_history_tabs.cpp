// The league history page's tabs of people: the champion of a season with his roster as picture cards, the
// milestone watch of active players and the Hall of Fame tables.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_page_cells.h"
#include "pages/standings/standings_tables.h"
#include "wm_script.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/text_draw.h"

using namespace league_cells;

namespace {

using PLAYER_ORDER = int16_t (*)(const PLAYER*, const PLAYER*, int32_t);

// Players in a stable order of the comparator; descending asks for the larger values first.
void sort_players(std::vector<PLAYER*>& players, PLAYER_ORDER order, bool descending) {
    // The sort is stable, so equal players keep the order they came in with. The milestone tab
    // sorts one list again for each table, so players tied in home runs stay in the order the hits
    // table left them. The comparator's third argument is its direction: 0 for descending, 1 for
    // ascending.
    std::stable_sort(players.begin(), players.end(),
                     [&](const PLAYER* a, const PLAYER* b) { return order(a, b, descending ? 0 : 1) < 0; });
}

void sort_by_name(std::vector<PLAYER*>& players) {
    // Players who compare equal by name keep the order of the source list, so the cards and rows
    // come out the same on each build.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
}

// The text is copied into a std::string within this one expression, because the object whose
// c_str() is read is gone when the statement ends.
std::string text_of(double value, int32_t precision) { return double_to_string(value, precision).c_str(); }

// The width a label of the style needs to show the text whole: the text's and the label's gaps.
int32_t label_need(const char* style, const std::string& text) {
    // The probe is never put on the page. It is built only to let the style resolve its font and
    // gaps, so its 10 by 10 size plays no part in the result.
    const WM_SCRIPT probe(get_style_set(style), 0, 0, 10, 10, text.c_str());
    // A negative gap counts as zero, so it can't shrink the result below the text's own width.
    // With text 30 wide and gaps of 2 and -1 the need is 30 + 2 + 0 + 1 = 33.
    return get_text_width(wm_target(), false, probe.font_id, probe.font_x_sz, probe.font_y_sz, text.c_str()) +
           std::max<int32_t>(0, probe.gap_left) + std::max<int32_t>(0, probe.gap_right) + 1;
}

// A picture of that size at (x, y), the image scaled into it (empty when there is none).
WM_IMAGE* picture(int32_t x, int32_t y, int32_t width, int32_t height, const IMAGE& image) {
    // The constructor takes the height before the position and the width after it, unlike this
    // function's own parameters. Keep the order in mind when changing the call.
    auto* box = new WM_IMAGE(0, nullptr, height, x, y, width, 0, 0);
    // Without pixels the box is still returned at its full size, so a person with no picture
    // leaves a blank place and the rest of the card stays where it is.
    if (image.has_pixels()) {
        box->image.copy_from(image);
        box->image.scale_to_size(width, height);
    }
    return box;
}

// The club's record of that season, or null.
TEAM_HISTORY* team_history_of_year(TEAM& team, int32_t year) {
    // The scan goes from the first record on and the first match wins. Empty entries in the list
    // are passed over.
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        auto* history = team.histories().get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->year == year) return history;
    }
    return nullptr;
}

// Three capitals naming the league's best-pitcher award: the initials of its words, else its first letters.
std::string pitcher_award_code(const LEAGUE& league) {
    // "Pitcher of the Year" has the initials P, O, T and Y and gives "POT". "Best Pitcher" has
    // only two, so the first three letters are taken and it gives "BES". A name without letters
    // ends as "BPA".
    const std::string name = league.pitcher_award_name.c_str();
    std::string initials;
    bool start = true;
    for (const char c : name) {
        // The cast to unsigned char is needed because isalpha is undefined for negative values,
        // which a plain char can hold for accented letters.
        if (std::isalpha(static_cast<unsigned char>(c)) && start) initials += static_cast<char>(std::toupper(c));
        // Only a space or a hyphen opens a new word, so a letter after a digit or an apostrophe is
        // no initial.
        start = c == ' ' || c == '-';
    }
    if (initials.size() >= 3) return initials.substr(0, 3);
    std::string letters;
    for (const char c : name)
        if (std::isalpha(static_cast<unsigned char>(c)) && letters.size() < 3)
            letters += static_cast<char>(std::toupper(c));
    return letters.empty() ? "BPA" : letters;
}

// One table of the milestone watch. A player is listed when his career total is above the floor
// and the next multiple of step is less than within away. The numbers in the title are plain text,
// so a change to within has to be made there too.
struct MILESTONE {
    const char* title;
    // The unit starts with a space because it is appended directly to the number, as in "500 Home
    // Runs".
    const char* unit;
    // The total has to be greater than this; a total equal to the floor is not listed.
    int32_t floor;
    int32_t step;
    // The limit is exclusive: with 30, a player who needs 29 is listed and one who needs 30 is
    // not.
    int32_t within;
    PLAYER_ORDER order;
    // Reads the totals held in the player's own stats record, so the matching career sum must have
    // been run on him first. The tab does this while it collects its candidates.
    int32_t (*total)(const PLAYER&);
};

// With the home run row a career total of 271 is above 250 and 29 short of 300, so it is listed;
// 270 needs 30 and is not. The hits row starts above 1500, which makes 2000 the first target and
// 1801 the lowest total listed.
const MILESTONE HITTER_MILESTONES[] = {
    {"Milestone Hits... (Players within 200 Hits are listed)", " Hits", 1500, 500, 200,
     compare_players_by_batting_h, [](const PLAYER& p) { return p.batting_stats().h; }},
    {"Milestone Home Runs... (Players within 30 Home Runs are listed)", " Home Runs", 250, 100, 30,
     compare_players_by_batting_hr, [](const PLAYER& p) { return p.batting_stats().hr; }},
    {"Milestone Runs... (Players within 100 Runs are listed)", " Runs", 400, 500, 100,
     compare_players_by_batting_r, [](const PLAYER& p) { return p.batting_stats().r; }},
    {"Milestone RBI... (Players within 100 RBI are listed)", " RBI", 400, 500, 100,
     compare_players_by_batting_rbi, [](const PLAYER& p) { return p.batting_stats().rbi; }},
    {"Milestone BB... (Players within 100 BB are listed)", " BB", 400, 500, 100,
     compare_players_by_batting_bb, [](const PLAYER& p) { return p.batting_stats().bb; }},
    {"Milestone Stolen Bases... (Players within 50 SB are listed)", " SB", 200, 100, 50,
     compare_players_by_batting_sb, [](const PLAYER& p) { return p.batting_stats().sb; }},
};
// These rows read pitching_stats(), so they suit only candidates whose career pitching was summed.
// In the wins row 131 is the lowest total listed: above 100 and 19 short of 150.
const MILESTONE PITCHER_MILESTONES[] = {
    {"Milestone Wins... (Players within 20 Wins are listed)", " Wins", 100, 50, 20,
     compare_players_by_pitching_w, [](const PLAYER& p) { return p.pitching_stats().w; }},
    {"Milestone K's... (Players within 200 K's are listed)", " K's", 1000, 500, 200,
     compare_players_by_pitching_k, [](const PLAYER& p) { return p.pitching_stats().k; }},
    {"Milestone Saves... (Players within 30 Saves are listed)", " Saves", 150, 50, 30,
     compare_players_by_pitching_sv, [](const PLAYER& p) { return p.pitching_stats().s; }},
    {"Milestone Games... (Players within 50 Games are listed)", " Games", 500, 100, 50,
     compare_players_by_pitching_g, [](const PLAYER& p) { return p.pitching_stats().g; }},
};

}  // namespace

// --- Champions -------------------------------------------------------------------------------------------

int32_t champion_card_position(const PLAYER& player, int32_t year, int32_t team_id) {
    // A player listed as a pitcher is shown as one without a look at his fielding lines, so games
    // at another position never change his card.
    if (player.position == 1) return 1;
    // The season's fielding lines for this club are searched for the one with the most games. With
    // 60 games at position 5 and 80 at position 4 the result is 4, shown as "2B". On a tie the
    // earlier line stays, because a later one must have more games to replace it.
    int32_t best = 0;
    int32_t best_games = 0;
    for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line == nullptr || line->year != year || line->team_id != team_id || line->g <= 0) continue;
        if (line->g > best_games) {
            best_games = line->g;
            best = line->position;
        }
    }
    // Zero means no line matched, for example for a man who never took the field that year, so his
    // listed position is used instead.
    return best != 0 ? best : player.position;
}

const char* champion_position_text(int32_t position) {
    // The array is indexed by the position number itself, with slot 0 as a filler. The texts must
    // keep this order, and a new one also needs the upper limit of the range check below raised.
    static const char* const TEXTS[14] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                          "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? TEXTS[position] : "-";
}

// Builds the tab for champions_year: the year menu in the title bar, the champion's panel on the
// left and the roster grid on the right. The menu comes first so that another year can be chosen
// even where the rest ends early.
void LEAGUE_HISTORY_PAGE::create_champions_tab(LEAGUE& league) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    year_menu = new WM_MENU(0, 0, 149, 20, get_style_set("PANEL_ACTION_BUTTON"), "Select Year", WM_PLACE_BELOW,
                            get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                            &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                            nullptr, nullptr);
    // The newest year comes first, and the test for a year above zero ends the loop when the
    // league's first season year is zero or less. Years without a history record get no entry. The
    // year is the item's value, so the page's handler receives it along with EVENT_CHAMPIONS_YEAR.
    for (int32_t year = league.season_year; year >= league.get_first_season_year() && year > 0; --year) {
        if (league.find_league_history(year) == nullptr) continue;
        year_menu->add_item(int_to_string(year).c_str(), year, page_handle_callback, EVENT_CHAMPIONS_YEAR, false);
        year_menu->place_popup();
    }
    panel_frame->hide_title_objects();
    panel_frame->add_title_object(year_menu);
    panel_frame->arrange_title_objects();
    year_menu->set_image(get_skin_image("MENU_ARROW_DOWN"));

    const int32_t cw = panel_frame->get_centre_width();
    const int32_t ch = panel_frame->get_centre_height();
    const int16_t one[1] = {1};
    const LEAGUE_HISTORY* history = league.find_league_history(champions_year);
    // Without a history record for the chosen year the tab is a single grid row with a message,
    // just high enough for that row, and no champion's panel is built.
    if (history == nullptr) {
        const WM_STYLE_SET& style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
        table = add_framed_grid(panel_frame, 0, 0, cw - 1, WM_GRID::get_grid_row_height(style) + 2,
                                WM_GRID::get_grid_row_height(style), 1, one, style, get_style_set("TABLE_SCROLLBAR"));
        label(*table, 0, 0, "GRID_TITLE_LEFT", "No champions yet!");
        panel_frame->add_child(table, true);
        return;
    }
    TEAM* team = db->get_team(league.get_champion_of_year(champions_year));
    // A champion the database doesn't find and a club without a record for that year both end up
    // as null here, and the tab then shows the menu alone.
    TEAM_HISTORY* season = team != nullptr ? team_history_of_year(*team, champions_year) : nullptr;
    if (season == nullptr) return;

    // The champion's panel: his colours, name, title, record, season score, logo and the trophy.
    const int32_t pw = std::max(cw / 2 - 40, 200);
    champion_panel = new WM_SCRIPT(get_style_set("WHITE_BACKGROUND"), 0, 0, pw, ch - 1, "");
    auto* band = new WM_SCRIPT(get_style_set("WHITE_BACKGROUND"), 0, 0, pw, 120, "");
    // The top byte of the colour is forced to 0xFF and the lower 24 bits stay as stored, so
    // 0x00112233 becomes 0xFF112233. The text colour below is treated the same way.
    band->set_background_colour(static_cast<uint32_t>(team->background_color) | 0xFF000000u);
    champion_panel->add_child(band, true);
    // The rounds are named 0 .. max_round - 1: the name at max_round is none.
    const std::string round = playoff_round_name(league, league.league_playoffs.max_round);
    const std::string texts[4] = {
        get_historical_name(*team, champions_year, true).c_str(),
        std::to_string(champions_year) + " " + round + " Winners",
        "Record: " + std::to_string(season->w) + " Wins, " + std::to_string(season->l) + " Losses, " +
            text_of(season->pct, 3) + " PCT",
        "Season Score: " + std::to_string(season->season_score) + " out of 100"};
    // Each top belongs to the text with the same index, so the two arrays must stay the same
    // length and in the same order.
    const int32_t tops[4] = {10, 40, 60, 90};
    for (int32_t i = 0; i < 4; ++i) {
        // Only the first text, the club's name, gets the large style. The lines start at 120 to
        // clear the logo, which covers 10 to 110. The last two numbers are the right and bottom
        // edges, not a size.
        auto* text = new WM_SCRIPT(get_style_set(i == 0 ? "GAME_TITLE_BAR_MAIN" : "GAME_TITLE_BAR_SUB"), 120, tops[i],
                                   pw - 1, tops[i] + 24, texts[i].c_str());
        text->set_text_colour(static_cast<uint32_t>(team->text_color) | 0xFF000000u);
        champion_panel->add_child(text, true);
        // The texts are also kept in a member list, apart from the panel they are children of, so
        // the page can reach them after the build.
        champion_texts.push_back(text);
    }
    champion_panel->add_child(picture(10, 10, 100, 100, team->logo), true);
    champion_panel->add_child(new WM_SCRIPT(get_style_set("WHITE_BACKGROUND"), 121, 0, 121, 120, ""), true);
    const int32_t tx = pw / 2 - 115;
    const int32_t ty = (ch - 120) / 2 - 80;
    champion_panel->add_child(picture(tx, ty, 300, 400, get_skin_image("TROPHY")), true);
    panel_frame->add_child(champion_panel, true);

    // The season's roster: hitters and pitchers by name, in two columns of cards.
    std::vector<PLAYER*> hitters;
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < season->get_final_roster_count(); ++i) {
        PLAYER* player = db->get_player(season->get_final_roster_id(i));
        // A roster id the database no longer finds is dropped, so the columns can hold fewer cards
        // than the final roster has ids.
        if (player == nullptr) continue;
        (player->position == 1 ? pitchers : hitters).push_back(player);
    }
    sort_by_name(hitters);
    sort_by_name(pitchers);
    // A negative width is a fixed number of pixels and a positive one a share of what is left. The
    // 250 pixel card therefore stands centred between two equal margins.
    const int16_t card_columns[3] = {1, -250, 1};
    table = add_framed_grid(panel_frame, pw + 4, 0, cw - 1, ch - 1, 30, 3, card_columns, get_style_set("GRID_BLANK"),
                            get_style_set("TABLE_SCROLLBAR"));
    table->set_row_height(30);
    label(*table, 0, 0, "BLANK", "");
    // The roster starts in row 1, or in row 3 when the season names a manager, because his card
    // takes row 1 and a thin spacer takes row 2.
    int32_t first = 1;
    if (season->manager_id != 0) {
        // The same id field points into two different lists, and the human_manager flag says which
        // one. At most one of the two pointers is therefore set.
        COACH* coach = season->human_manager == 0 ? db->get_coach(season->manager_id) : nullptr;
        HUMAN_MANAGER* manager = season->human_manager != 0 ? db->get_human_manager(season->manager_id) : nullptr;
        // The height is set before the row's first cell is placed, so that it applies to this row.
        // The 60 and 4 pixel rows further down follow the same order.
        table->set_row_height(60);
        if (coach != nullptr || manager != nullptr) {
            WM_SCREEN_OBJECT* card = create_champion_manager_card(coach, manager);
            // A null result means the grid did not take the card, so it still belongs to this
            // method and has to be deleted here.
            if (table->set_cell(1, 1, card) == nullptr) delete card;
        } else {
            label(*table, 1, 1, "BLANK", "");
        }
        table->set_row_height(4);
        label(*table, 0, 2, "BLANK", "");
        first = 3;
    }
    const int16_t five[5] = {1, -250, 1, -250, 1};
    // From this row on the grid has five columns: hitters stand in column 1, pitchers in column 3
    // and the others are margins. The rows already filled keep their three columns.
    table->set_row_layout(5, five);
    // The longer list sets the number of rows, and the cells beside it stay empty once the shorter
    // one runs out.
    const size_t rows = std::max(hitters.size(), pitchers.size());
    for (size_t i = 0; i < rows; ++i) {
        // Each pair of cards takes two rows, the card row and its spacer. With a manager first is
        // 3, so the third pair (i = 2) stands in row 7 and its spacer in row 8.
        const int32_t row = first + static_cast<int32_t>(2 * i);
        table->set_row_height(60);
        label(*table, 0, row, "BLANK", "");
        if (i < hitters.size()) {
            WM_SCREEN_OBJECT* card = create_champion_player_card(*hitters[i], champions_year, season->team_id);
            if (table->set_cell(1, row, card) == nullptr) delete card;
        }
        if (i < pitchers.size()) {
            WM_SCREEN_OBJECT* card = create_champion_player_card(*pitchers[i], champions_year, season->team_id);
            if (table->set_cell(3, row, card) == nullptr) delete card;
        }
        table->set_row_height(4);
        label(*table, 0, row + 1, "BLANK", "");
    }
    panel_frame->add_child(table, true);
}

// Builds one roster card: the picture on the left, and beside it a grid with the name above eight
// captions and eight figures. The season sums are written into the player's own stats record, so
// code that later wants his career totals must sum them again. The caller owns the returned card
// until a grid cell takes it.
WM_SCREEN_OBJECT* LEAGUE_HISTORY_PAGE::create_champion_player_card(PLAYER& player, int32_t year, int32_t team_id) {
    auto* card = new WM_SCRIPT(get_style_set("WHITE_BACKGROUND"), 0, 0, 249, 59, "");
    IMAGE face;
    load_person_picture(face, player);
    card->add_child(picture(0, 0, 40, 60, face), true);
    const int32_t position = champion_card_position(player, year, team_id);
    const int16_t one[1] = {1};
    WM_GRID* grid = add_framed_grid(card, 44, 4, 248, 56, 17, 1, one, get_style_set("GRID_WHITE_FILL_LINES"),
                                    get_style_set("BLANK"));
    // The three rows stand in the grid's height, and it has no scroll bar: one would take the figures' room
    // (the card is made a little smaller in its cell of the roster, which would make the rows scroll).
    grid->cell_style.extended_flags |= SSEF_GRID_NO_SCROLLBAR;
    // A third of the height, with one spacing added, is the most a row may take if three are to
    // show. A visible height of 46 with a spacing of 1 gives 47 / 3 = 15, while anything from 50
    // up stays at the limit of 17.
    grid->set_row_height(std::min(17, (grid->get_visible_height() + grid->cell_style.y_spacing) / 3));
    button(*grid, 0, 0, "VERDANA_BLUE_BOLD_SMALL_BUTTON",
           std::string(champion_position_text(position)) + " " + player.get_full_name(false).c_str(),
           global_handle_callback, GLOBAL_OPEN_PLAYER, player.id);
    std::vector<std::string> captions;
    std::vector<std::string> values;
    // The position of that season decides here, not the player's listed one, so a man in the
    // hitters' column gets pitching figures if most of his games for the club that year were at
    // position 1.
    if (position == 1) {
        // The sum has to come before the stats are read, since the record otherwise still holds
        // whatever was summed last for this player.
        player.sum_pitching_stats(year, 0, team_id, -1, 0);
        const PITCHING_STATS& s = player.pitching_stats();
        // Captions and values pair up by index, and the loops below run to a fixed eight. Both
        // lists must keep exactly eight entries in each branch.
        captions = {"G", "W", "L", "SV", "IP", "BB", "K", "ERA"};
        values = {std::to_string(s.g), std::to_string(s.w),  std::to_string(s.l), std::to_string(s.s),
                  innings_text(s.ip, s.ipf), std::to_string(s.bb), std::to_string(s.k), text_of(s.era, 2)};
    } else {
        player.sum_batting_stats(year, 0, team_id, -1, 0);
        const BATTING_STATS& s = player.batting_stats();
        captions = {"G", "AB", "R", "H", "HR", "RBI", "AVG", "OPS"};
        values = {std::to_string(s.g),  std::to_string(s.ab),  std::to_string(s.r), std::to_string(s.h),
                  std::to_string(s.hr), std::to_string(s.rbi), text_of(s.avg, 3),   text_of(s.ops, 3)};
    }
    // Each column takes its share of the card by the room its caption and its figure need ("HR" beside
    // "1.045"), so that every text shows whole.
    int16_t weights[8] = {};
    // A column's weight is the wider of its two texts: a caption needing 14 and a figure needing
    // 35 give 35. The lower limit keeps a column from losing its share altogether, and the upper
    // one keeps the value within 16 bits.
    for (int32_t c = 0; c < 8; ++c)
        weights[c] = static_cast<int16_t>(std::clamp(std::max(label_need("VERDANA_BLACK_BOLD_SMALL", captions[c]),
                                                              label_need("VERDANA_BLACK_SMALL", values[c])),
                                                     1, 1000));
    // The eight columns start only now, after the name has been placed, so the name's row keeps
    // the full width of the grid.
    grid->set_row_layout(8, weights);
    for (int32_t c = 0; c < 8; ++c) {
        // The label can come back null, so it is tested before its flags are set.
        if (WM_SCRIPT* l = label(*grid, c, 1, "VERDANA_BLACK_BOLD_SMALL", captions[c])) l->label_flags = 8;
        if (WM_SCRIPT* l = label(*grid, c, 2, "VERDANA_BLACK_SMALL", values[c])) l->label_flags = 8;
    }
    // A figure wider than its column is drawn smaller, never cut.
    fit_grid_fonts(*grid);
    card->add_child(grid, true);
    return card;
}

// Expects at most one of the two to be set, as the champions tab passes them. The card has the
// size of a player's card and the same ownership: it is the caller's until a cell takes it.
WM_SCREEN_OBJECT* LEAGUE_HISTORY_PAGE::create_champion_manager_card(COACH* coach, HUMAN_MANAGER* manager) {
    auto* card = new WM_SCRIPT(get_style_set("WHITE_BACKGROUND"), 0, 0, 249, 59, "");
    IMAGE face;
    if (coach != nullptr) load_person_picture(face, *coach);
    if (manager != nullptr) load_person_picture(face, *manager);
    card->add_child(picture(0, 0, 40, 60, face), true);
    const int16_t one[1] = {1};
    WM_GRID* grid = add_framed_grid(card, 44, 4, 246, 56, 24, 1, one, get_style_set("GRID_WHITE_FILL_LINES"),
                                    get_style_set("BLANK"));
    // Its two rows show without a scroll bar (the card is made a little smaller in its cell).
    grid->cell_style.extended_flags |= SSEF_GRID_NO_SCROLLBAR;
    if (coach != nullptr) {
        label(*grid, 0, 0, "VERDANA_BLACK_BOLD_SMALL", "Manager");
        // A coach's name is a button that opens his page; a human manager's name below is a plain
        // label without a link.
        button(*grid, 0, 1, "VERDANA_BLUE_BOLD_SMALL_BUTTON", coach->get_full_name(false).c_str(),
               global_handle_callback, GLOBAL_OPEN_COACH, coach->id);
    } else if (manager != nullptr) {
        label(*grid, 0, 0, "VERDANA_BLACK_BOLD", "Manager");
        label(*grid, 0, 1, "VERDANA_BLACK_BOLD", manager->get_full_name(false).c_str());
    }
    card->add_child(grid, true);
    return card;
}

// --- Milestone watch ---------------------------------------------------------------------------------------

void LEAGUE_HISTORY_PAGE::create_milestone_watch_tab(LEAGUE& league, bool pitchers) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    // The name and age columns have fixed widths, and the other four share what is left in the
    // proportion 2, 2, 1 and 1.
    static const int16_t widths[6] = {-200, -35, 2, 2, 1, 1};
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_STATS");
    table = add_framed_grid(panel_frame, 0, 0, panel_frame->get_centre_width() - 1,
                            panel_frame->get_centre_height() - 1, WM_GRID::get_grid_row_height(cells), 6, widths, cells,
                            get_style_set("TABLE_SCROLLBAR"));
    std::vector<PLAYER*> candidates;
    for (int32_t i = 0; i < db->players.get_count(); ++i) {
        auto* player = db->players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
        // The test asks for statistics in this league and not for present membership, so an active
        // player who has moved elsewhere can still be listed.
        if (!player->has_stats_in_league(league.league_id)) continue;
        if (pitchers)
            player->sum_career_pitching_stats(league.league_id, 1, 0, 0);
        else
            player->sum_career_batting_stats(league.league_id, 1, 0, 0, 0);
        // The career totals are summed once for each candidate, before any table is built. The
        // tables below only read them, and nothing in between may sum another range for these
        // players.
        candidates.push_back(player);
    }
    const MILESTONE* first = pitchers ? PITCHER_MILESTONES : HITTER_MILESTONES;
    // The two lists differ in length, six tables for hitters and four for pitchers, so the count
    // travels beside the pointer.
    const size_t count = pitchers ? std::size(PITCHER_MILESTONES) : std::size(HITTER_MILESTONES);
    static const int16_t one[1] = {1};
    static const char* const CAPTIONS[6] = {"Player", "Age", "Team", "Milestone", "Current", "Needs"};
    int32_t row = 0;
    for (size_t m = 0; m < count; ++m) {
        const MILESTONE& milestone = first[m];
        // The title spans the whole width in a one-column row. The six-column layout has to be set
        // again straight after it, before the captions and player rows are placed.
        table->set_row_layout(1, one);
        label(*table, 0, row++, "GRID_TITLE_LEFT", milestone.title);
        table->set_row_layout(6, widths);
        for (int32_t c = 0; c < 6; ++c) label(*table, c, row, "GRID_TITLE_LEFT", CAPTIONS[c]);
        ++row;
        // The same candidate list is put in a new order for each table, with the highest totals at
        // the top.
        sort_players(candidates, milestone.order, true);
        for (PLAYER* player : candidates) {
            const int32_t total = milestone.total(*player);
            // A total of 471 home runs with a step of 100 leaves a rest of 71 and needs 29 more. A
            // player exactly on a milestone has a rest of 0 and needs a full step, so at 400 he
            // drops out of the table until he nears 500.
            const int32_t rest = total % milestone.step;
            const int32_t needs = milestone.step - rest;
            if (total <= milestone.floor || needs >= milestone.within) continue;
            player_link(*table, 0, row, "GRID_ENTRY_BUTTON", player->get_full_name(false).c_str(), player->id);
            label(*table, 1, row, "GRID_ENTRY_LEFT", std::to_string(player->age));
            // A left click opens the club, while a right click brings up the actions for the
            // player of this row. The two therefore carry different ids, the team's and the
            // player's.
            if (WM_BUTTON* team = button(*table, 2, row, "GRID_ENTRY_BUTTON",
                                         db->get_team_name(player->team_id, true).c_str(), global_handle_callback,
                                         GLOBAL_OPEN_TEAM, player->team_id)) {
                team->right_click_callback = global_handle_callback;
                team->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
                team->right_click_value = player->id;
            }
            // Taking off the rest and adding one step gives the next milestone: 471 - 71 + 100 =
            // 500.
            label(*table, 3, row, "GRID_ENTRY_LEFT", std::to_string(total - rest + milestone.step) + milestone.unit);
            label(*table, 4, row, "GRID_ENTRY_LEFT", std::to_string(total) + milestone.unit);
            label(*table, 5, row, "GRID_ENTRY_LEFT", std::to_string(needs) + milestone.unit);
            ++row;
        }
    }
    panel_frame->add_child(table, true);
}

// --- Hall of Fame ----------------------------------------------------------------------------------------

void LEAGUE_HISTORY_PAGE::create_hall_of_fame_tab(LEAGUE& league, bool pitchers) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    // There are 22 widths to match the 22 captions of either list. A column added to one list
    // needs one in the other, a new width and a new figure in the values below.
    static const int16_t widths[22] = {-200, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_STATS");
    table = add_framed_grid(panel_frame, 0, 0, panel_frame->get_centre_width() - 1,
                            panel_frame->get_centre_height() - 1, WM_GRID::get_grid_row_height(cells), 22, widths, cells,
                            get_style_set("TABLE_SCROLLBAR"));
    // The league names this award itself, so the caption of the last pitching column is derived
    // from that name.
    const std::string award = pitcher_award_code(league);
    const std::vector<std::string> captions =
        pitchers ? std::vector<std::string>{"Player", "Inducted", "G",  "GS",   "W",    "L",    "SV",   "IP",
                                            "HA",     "HRA",      "BB", "K",    "CG",   "SHO",  "K/9",  "BB/9",
                                            "WHIP",   "VORP",     "WIN%", "ERA", "AS",  award}
                 : std::vector<std::string>{"Player", "Inducted", "G",   "AB",  "R",   "H",    "2B", "3B",
                                            "HR",     "RBI",      "BB",  "K",   "SB",  "CS",   "AVG", "OBP",
                                            "SLG",    "OPS",      "VORP", "AS", "GG",  "MVP"};
    // Row 0 holds the captions: the name and the year stand left, and the figures stand right
    // above their numbers.
    for (int32_t c = 0; c < 22; ++c)
        label(*table, c, 0, c < 2 ? "GRID_TITLE_LEFT" : "GRID_TITLE_SMALL_RIGHT", captions[static_cast<size_t>(c)]);
    std::vector<PLAYER*> members;
    for (int32_t i = 0; i < db->players.get_count(); ++i) {
        auto* player = db->players.get_as<PLAYER>(i);
        if (player == nullptr || player->hall_of_fame == 0) continue;
        // The statistics of such a player may not be in memory yet. They must be loaded before the
        // next test, which would otherwise have no statistics to find for him.
        if (player->stats_loaded == 0) db->load_retired_player(player);
        if (player->has_stats_in_league(league.league_id)) members.push_back(player);
    }
    sort_by_name(members);
    int32_t row = 1;
    for (PLAYER* player : members) {
        // Members of both kinds are collected and sorted together, and those of the other kind are
        // left out only here. The row number does not advance for them, so no gaps appear.
        if ((player->position == 1) != pitchers) continue;
        std::vector<std::string> values;
        const int32_t id = league.league_id;
        if (pitchers) {
            player->sum_career_pitching_stats(id, 1, 0, 0);
            const PITCHING_STATS& s = player->pitching_stats();
            // The figures follow the captions from the third one on, twenty in all. The last two
            // count awards: code 9 fills the AS column and code 4 the league's pitching award.
            values = {std::to_string(s.g),    std::to_string(s.gs),  std::to_string(s.w),   std::to_string(s.l),
                      std::to_string(s.s),    innings_text(s.ip, s.ipf), std::to_string(s.ha), std::to_string(s.hra),
                      std::to_string(s.bb),   std::to_string(s.k),   std::to_string(s.cg),  std::to_string(s.sho),
                      text_of(s.k9, 2),       text_of(s.bb9, 2),     text_of(s.whip, 2),    text_of(s.vorp, 1),
                      text_of(s.winp, 3),     text_of(s.era, 2),     std::to_string(count_awards(*player, id, 9)),
                      std::to_string(count_awards(*player, id, 4))};
        } else {
            player->sum_career_batting_stats(id, 1, 0, 0, 0);
            const BATTING_STATS& s = player->batting_stats();
            // The same twenty places for hitters. The three award counts at the end use code 9 for
            // AS, 7 for GG and 5 for MVP, in the order of the captions.
            values = {std::to_string(s.g),   std::to_string(s.ab), std::to_string(s.r),  std::to_string(s.h),
                      std::to_string(s.d),   std::to_string(s.t),  std::to_string(s.hr), std::to_string(s.rbi),
                      std::to_string(s.bb),  std::to_string(s.k),  std::to_string(s.sb), std::to_string(s.cs),
                      text_of(s.avg, 3),     text_of(s.obp, 3),    text_of(s.slg, 3),    text_of(s.ops, 3),
                      text_of(s.vorp, 1),    std::to_string(count_awards(*player, id, 9)),
                      std::to_string(count_awards(*player, id, 7)), std::to_string(count_awards(*player, id, 5))};
        }
        player_link(*table, 0, row, "GRID_ENTRY_BUTTON", player->get_full_name(true).c_str(), player->id);
        label(*table, 1, row, "GRID_ENTRY_LEFT", std::to_string(player->inducted));
        // The first two columns hold the name and the induction year, so figure c goes into column
        // c + 2.
        for (size_t c = 0; c < values.size(); ++c)
            label(*table, static_cast<int32_t>(c) + 2, row, "GRID_ENTRY_SMALL_RIGHT", values[c]);
        ++row;
    }
    static const int16_t one[1] = {1};
    table->set_row_layout(1, one);
    // Rows were counted from 1 and row now points past the last player, so row - 1 is the number
    // listed. Five members fill rows 1 to 5, row is 6 and the line reads 5; with none it reads 0.
    label(*table, 0, row, "GRID_TITLE_LEFT",
          std::to_string(row - 1) + (pitchers ? " Pitchers inducted" : " Position Players inducted"));
    panel_frame->add_child(table, true);
}
