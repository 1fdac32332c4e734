// The player's trading card.
#include "pages/lists/trading_card.h"

#include <algorithm>
#include <string>

#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/person_picture.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/image.h"

namespace {

// Lays out the card as children of one background script. The constructor sets the bounds, creates
// that background and calls create_objects, which empties it and adds artwork, photo, logo, text
// block and statistics grid in that order, so later parts lie over earlier ones. The helpers
// before it make labels and links already fitted to the text block, whose clicks go to
// global_handle_callback and not to the card. While the grid is filled, a shared font style is
// made smaller and then put back.
constexpr int32_t TEXT_LEFT = 120;
constexpr int32_t TEXT_RIGHT = 270;

// A text of the text block in a smaller font where the skin's is too wide for the block: the whole line shows
// ("LF - Bats: L - Throws: L", a long club name), never cut.
template <typename OBJECT>
OBJECT* fitted(OBJECT* object) {
    fit_font_to_box(*object, object->width, object->height);
    // Answers the object under its own type, so the call can wrap the new expression of a label as
    // well as of a button.
    return object;
}

// A label sized to its text's height (and the given width).
WM_SCRIPT* card_label(const WM_STYLE_SET& style, int32_t x1, int32_t y, int32_t x2, const char* text) {
    // With inclusive corners a bottom of y - 1 is a height of 0: a label at 23 runs from 23 to 22
    // until its text gives it a height.
    return fitted(new WM_SCRIPT(style, x1, y, x2, y - 1, text));
}

// The text block's line pitch: the name lines stand this far apart.
constexpr int32_t NAME_LINE = 18;

// A link in the card's big bold type that opens the player's page: one name line high, so that the first name,
// the nickname and the last name each take their own clicks.
WM_BUTTON* player_link(const PLAYER& player, int32_t y, const char* text) {
    // Neighbouring links must not overlap: one at 41 ends at 58 and the next starts at 59. The
    // player's id travels as the value of the click event.
    return fitted(new WM_BUTTON(ss_verdana_black_big_bold, GLOBAL_OPEN_PLAYER, global_handle_callback, TEXT_LEFT, y,
                                TEXT_RIGHT, y + NAME_LINE - 1, text, nullptr, player.id, WM_BUTTON_CLICK));
}

WM_SCRIPT* justified(WM_SCRIPT* label, bool left) {
    // Both side flags are cleared before one is set, so a side that came with the style cannot
    // stay beside the new one. The other flags are kept.
    label->label_flags = (label->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | (left ? WM_LABEL_LEFT : WM_LABEL_RIGHT);
    return label;
}

const char* abbreviation_of(int32_t team_id) {
    // No team, an unknown id and an empty abbreviation all give "-". The pointer otherwise leads
    // into the team's own string, so callers copy it at once.
    const TEAM* team = team_id > 0 ? lookups().team(team_id) : nullptr;
    return team != nullptr && !team->abbr.is_empty() ? team->abbr.c_str() : "-";
}

// Overall lines: split 1, and 0, which the statistics count as overall.
bool is_overall(uint8_t split) { return split <= 1; }

}  // namespace

TRADING_CARD::TRADING_CARD(int32_t card_left, int32_t card_top, PLAYER* shown)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      left(static_cast<int16_t>(card_left)),
      top(static_cast<int16_t>(card_top)),
      player(shown) {
    x = left;
    y = top;
    width = CARD_WIDTH;
    height = CARD_HEIGHT;
    // Covers the whole card in the card's own coordinates, 0 to 479 by 0 to 179. All content hangs
    // below it, so a rebuild only has to empty this one object.
    background = new WM_SCRIPT(ss_blank, 0, 0, CARD_WIDTH - 1, CARD_HEIGHT - 1, "");
    add_child(background, true);
    if (!create_objects()) error_msgbox("TRADING_CARD::TRADING_CARD - unable to create objects");
}

bool TRADING_CARD::create_objects() {
    static int32_t artwork_hint = -1;
    const IMAGE& artwork = get_skin_image("PLAYER_TRADING_CARD", &artwork_hint);
    if (background == nullptr) {
        error_msgbox("TRADING_CARD::create_objects - invalid background script");
        return false;
    }
    // The old grid was a child of the background and goes with it, so table is reset here.
    // Otherwise the early return for a null player would leave it pointing at a deleted grid.
    background->delete_children(false, true);
    table = nullptr;
    auto* card = new WM_IMAGE(0, nullptr, CARD_HEIGHT, 0, 0, CARD_WIDTH, 0, 0);
    if (artwork.has_pixels()) card->image.copy_rect_from(artwork, 0, 0, 0, 0, CARD_WIDTH, CARD_HEIGHT, 1);
    background->add_child(card, true);
    // Everything below uses player without another check, so this test has to stay ahead of it.
    if (player == nullptr) return false;

    // The photo: his own picture, the face drawn for him, or the stand-in of a person without one.
    background->add_child(make_person_picture(player, 20, (CARD_HEIGHT - 135) / 2, 90, 135), true);

    // A team id that the lookup does not find is treated like no team: no logo here and "Free
    // Agent" in the text block.
    const TEAM* club = player->team_id > 0 ? lookups().team(player->team_id) : nullptr;
    if (club != nullptr) {
        auto* logo = new WM_IMAGE(0, nullptr, 150, TEXT_LEFT, (CARD_HEIGHT - 150) / 2, 150, 0, 0);
        if (club->logo.has_pixels()) logo->image.copy_rect_from(club->logo, 0, 0, 0, 0, 150, 150, 1);
        background->add_child(logo, true);
        // Lies exactly over the logo: its top is (180 - 150) / 2 = 15, its bottom 15 + 149 = 164
        // and its right edge 120 + 149 = 269. It has to be added after the logo and before the
        // text, or it would wash out the text too.
        background->add_child(new WM_SCRIPT(ss_white_transparent_background, TEXT_LEFT, 15, 269, 164, ""), true);
    }

    // The text block.
    const bool nick = !player->get_nick_name().is_empty();
    // A nickname adds one line of 18, so the block starts 12 higher. With one, the number stands
    // at 11 and the names at 29, 47 and 65; without one, at 23, 41 and 59.
    int32_t y_text = nick ? 11 : 23;
    const std::string number = "#" + std::to_string(player->uniform_number);
    background->add_child(card_label(ss_verdana_black_big_bold, TEXT_LEFT, y_text, TEXT_RIGHT, number.c_str()), true);
    background->add_child(player_link(*player, y_text + 18, player->get_first_name().c_str()), true);
    y_text += 36;
    if (nick) {
        const std::string quoted = "\"" + std::string(player->get_nick_name().c_str()) + "\"";
        background->add_child(player_link(*player, y_text, quoted.c_str()), true);
        y_text += 18;
    }
    background->add_child(player_link(*player, y_text, player->get_last_name().c_str()), true);
    const bool pitcher = player->position == 1;
    // A pitcher is described by his throwing hand instead of a position text: a left-hander's line
    // begins "LHP - Bats: ".
    std::string hands = pitcher ? std::string(get_handedness_string(player->throws, false).c_str()) + "HP"
                                : std::string(get_position_string(player->position, false, false).c_str());
    hands += " - Bats: ";
    hands += get_handedness_string(player->bats, false).c_str();
    hands += " - Throws: ";
    hands += get_handedness_string(player->throws, false).c_str();
    // y_text stays on the last name's line from here on; hands, age and club hang 28, 42 and 56
    // below it.
    background->add_child(card_label(ss_verdana_black_bold, TEXT_LEFT, y_text + 28, TEXT_RIGHT, hands.c_str()), true);
    const std::string age = "Age: " + std::to_string(player->age);
    background->add_child(card_label(ss_verdana_black_bold, TEXT_LEFT, y_text + 42, TEXT_RIGHT, age.c_str()), true);
    if (club != nullptr) {
        std::string name = club->name.c_str();
        if (!club->nickname.is_empty()) name += std::string(" ") + club->nickname.c_str();
        // An affiliate's name is followed by its parent's abbreviation and the level of the
        // parent's league, not of its own. If that league is not found, level 0 is used for the
        // text.
        const TEAM* parent = club->parent_team_id > 0 ? lookups().team(club->parent_team_id) : nullptr;
        if (parent != nullptr) {
            const LEAGUE* parent_league = lookups().league(parent->league_id);
            name += std::string(" (") + abbreviation_of(parent->team_id) + ", " +
                    get_league_level_string(parent_league != nullptr ? parent_league->league_level : 0, false).c_str() +
                    ")";
        }
        background->add_child(fitted(new WM_BUTTON(ss_verdana_black_bold, GLOBAL_OPEN_TEAM, global_handle_callback,
                                                   TEXT_LEFT, y_text + 56, TEXT_RIGHT, y_text + 55, name.c_str(),
                                                   nullptr, club->team_id, WM_BUTTON_CLICK)),
                              true);
    } else {
        background->add_child(card_label(ss_verdana_white, TEXT_LEFT, y_text + 56, TEXT_RIGHT, "Free Agent"), true);
    }

    // The statistics of the last four seasons, in a font one step smaller.
    const int32_t w = background->width;
    const int32_t h = background->height;
    background->add_child(card_label(ss_verdana_black_bold, w - 192, 12, w - 12, "Historical Stats"), true);
    // A size the style leaves to the default (-1) stays so.
    const int16_t saved_font_x = ss_verdana_black_small.font_x_sz;
    const int16_t saved_font_y = ss_verdana_black_small.font_y_sz;
    // This changes the shared style itself, not a copy, so there must be no return before the
    // sizes are restored: each further card would shrink the font by another step. A size of 1 is
    // left alone and never reaches 0.
    if (saved_font_x > 1) ss_verdana_black_small.font_x_sz = static_cast<int16_t>(saved_font_x - 1);
    if (saved_font_y > 1) ss_verdana_black_small.font_y_sz = static_cast<int16_t>(saved_font_y - 1);
    // The positive widths are proportions: the pitchers' add up to 460, while the grid from 288 to
    // 470 is only 183 wide.
    static const int16_t PITCHER_WIDTHS[7] = {-26, -26, 80, 80, 80, 80, 140};
    static const int16_t HITTER_WIDTHS[7] = {-26, -26, 80, 80, 80, 90, 100};
    static const char* const PITCHER_HEADS[7] = {"Yr", "Tm", "G", "W", "L", "S", "ERA"};
    static const char* const HITTER_HEADS[7] = {"Yr", "Tm", "AB", "H", "HR", "RBI", "AVG"};
    const int32_t edge = pitcher ? 10 : 8;
    // At least one row, also in a skin whose rows have no height.
    const int32_t row_height = WM_GRID::get_grid_row_height(ss_grid_white_fill_lines);
    // The height is tested before the division, so a row height of 0 cannot divide by zero. With h
    // at 180 and rows 15 high, (180 - 30) / 15 gives 10 rows, the heading included.
    const int32_t rows = std::max(1, row_height > 0 ? (h - 30) / row_height : 1);
    table = new WM_GRID(ss_grid_white_fill_lines, 288, 30, w - edge, h - edge, 7,
                        pitcher ? PITCHER_WIDTHS : HITTER_WIDTHS, rows, ss_blank);
    const char* const* heads = pitcher ? PITCHER_HEADS : HITTER_HEADS;
    for (int32_t c = 0; c < 7; ++c)
        table->set_cell(c, 0, justified(new WM_SCRIPT(ss_verdana_black_bold_small, 0, 0, 9, 9, heads[c]), c < 2));
    const WORLD* world = lookups().world();
    // The current year counts as one of the four: in 2030 the first year is 2027. Without a world
    // the result is -3, so no real season is filtered out.
    const int32_t first_year = (world != nullptr ? world->current_date.year : 0) - 3;
    // Row 0 holds the headings. The cell lambda captures row by reference, so the ++row at the end
    // of each loop pass moves it to the next line.
    int32_t row = 1;
    auto cell = [&](int32_t column, const std::string& text) {
        table->set_cell(column, row, justified(new WM_SCRIPT(ss_verdana_black_small, 0, 0, 9, 9, text.c_str()), column < 2));
    };
    if (pitcher) {
        for (int32_t i = 0; i < player->lists().season_pitching_lines.get_count(); ++i) {
            const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
            if (line == nullptr || line->year < first_year || !is_overall(line->split_id)) continue;
            // A fresh total for each line, so nothing carries over from the row before. Lines are
            // not merged: two overall lines of one year take two rows, in stored order.
            PITCHING_STATS total;
            PLAYER::accumulate_basic_pitching(*line, total);
            cell(0, std::to_string(line->year));
            cell(1, abbreviation_of(line->team_id));
            cell(2, std::to_string(total.g));
            cell(3, std::to_string(total.w));
            cell(4, std::to_string(total.l));
            cell(5, std::to_string(total.s));
            cell(6, double_to_string(total.era, 2).c_str());
            ++row;
        }
    } else {
        for (int32_t i = 0; i < player->lists().season_batting_lines.get_count(); ++i) {
            const auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (line == nullptr || line->year < first_year || !is_overall(line->split_id)) continue;
            BATTING_STATS total;
            // The arguments stand the other way round than in accumulate_basic_pitching: the total
            // comes first here.
            PLAYER::accumulate_basic_batting(total, *line);
            cell(0, std::to_string(line->year));
            cell(1, abbreviation_of(line->team_id));
            cell(2, std::to_string(total.ab));
            cell(3, std::to_string(total.h));
            cell(4, std::to_string(total.hr));
            cell(5, std::to_string(total.rbi));
            cell(6, double_to_string(total.avg, 3).c_str());
            ++row;
        }
    }
    ss_verdana_black_small.font_x_sz = saved_font_x;
    ss_verdana_black_small.font_y_sz = saved_font_y;
    background->add_child(table, true);
    return true;
}
