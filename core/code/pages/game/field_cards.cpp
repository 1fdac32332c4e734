// The live game's field box and its player cards (see field_cards.h).
#include "pages/game/field_cards.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/person_picture.h"
#include "framework/rating_styles.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/utility_functions.h"
#include "pages/game/game_screen_rules.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"
#include "zirk/platform_clock.h"

namespace {

constexpr double FIELD_ASPECT = 1.3333333333333333;
constexpr int32_t CARD_WIDTH = 171;
constexpr int32_t CARD_HEIGHT = 53;

WM_IMAGE* picture(WM_SCREEN_OBJECT& parent, int32_t x, int32_t y, int32_t width, int32_t height, const IMAGE& image) {
    auto* box = new WM_IMAGE(0, nullptr, height, x, y, width, 0, 0);
    if (image.has_pixels()) {
        box->image.copy_from(image);
        box->image.scale_to_size(width, height);
    }
    parent.add_child(box, true);
    return box;
}

int32_t scaled(int32_t point, int32_t size, int32_t reference) {
    return static_cast<int32_t>(std::lround(point * static_cast<double>(size) / reference));
}

// One cell of a card's rating line: a caption, or a rating on its display scale in the style of its grade.
struct RATING_LINE_CELL {
    std::string caption;
    int32_t rating = 0;
    int32_t scale_kind = -1;  // -1: the caption
};

// A card's rating line from (x1, y1) to (x2, y2): one row of left-aligned cells, each as wide as its weight's share
// of the line.
void rating_line(WM_SCREEN_OBJECT& card, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::vector<int32_t>& weights,
                 const std::vector<RATING_LINE_CELL>& cells) {
    int32_t total = 0;
    for (const int32_t weight : weights) total += weight;
    const int32_t width = x2 - x1 + 1;
    int32_t before = 0;
    for (size_t i = 0; i < cells.size() && i < weights.size() && total > 0; ++i) {
        const int32_t left = x1 + before * width / total;
        before += weights[i];
        const int32_t right = x1 + before * width / total - 1;
        const RATING_LINE_CELL& cell = cells[i];
        WM_SCRIPT* made = nullptr;
        if (cell.scale_kind < 0) {
            made = add_game_label(card, "PLAYER_CELL", left, y1, right, y2, cell.caption);
        } else {
            const int32_t scale = rating_scales[cell.scale_kind];
            const int16_t value = static_cast<int16_t>(cell.rating);
            const int16_t display = UTILITY_FUNCTIONS::get_rating_value(value, scale);
            const WM_STYLE_SET& style = cell.scale_kind == RATING_SCALE_ACTUAL ? get_actual_rating_style_set(display)
                                                                               : get_other_rating_style_set(display);
            made = new WM_SCRIPT(style, left, y1, right, y2, UTILITY_FUNCTIONS::get_rating_string(value, scale));
            card.add_child(made, true);
        }
        made->label_flags = (made->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
    }
}

RATING_LINE_CELL caption_cell(const std::string& caption) { return RATING_LINE_CELL{caption, 0, -1}; }
RATING_LINE_CELL rating_value_cell(int32_t rating, int32_t scale_kind) { return RATING_LINE_CELL{"", rating, scale_kind}; }

// The players' round-cut photos of the game shown, kept while it is shown: the cards are filled again at every
// plate appearance, a photo is loaded once (null: he has none).
struct CUT_PHOTOS {
    const GAME* game = nullptr;
    int32_t game_id = 0;
    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<IMAGE>> cut;  // (player id, top of the cut; -1 uncut)
};

CUT_PHOTOS& cut_photos() {
    static CUT_PHOTOS photos;
    return photos;
}

const IMAGE* round_photo(const GAME& game, const PLAYER& player, int32_t top) {
    CUT_PHOTOS& photos = cut_photos();
    const int32_t game_id = game.scheduled_game != nullptr ? game.scheduled_game->game_id : 0;
    if (photos.game != &game || photos.game_id != game_id) {
        photos.cut.clear();
        photos.game = &game;
        photos.game_id = game_id;
    }
    auto [found, added] = photos.cut.try_emplace({player.id, top});
    if (added) found->second = load_card_photo(player, top);
    return found->second.get();
}

// The round photo, the card's frame and its name plate recoloured by the team; the plain card without a photo.
void card_face(const GAME& game, WM_SCREEN_OBJECT& card, const PLAYER& player, const TEAM* team, bool fielder,
               FIELD_CARDS& cards) {
    const IMAGE* cut = local_user().show_player_photos != 0 ? round_photo(game, player, fielder ? 10 : 11) : nullptr;
    if (cut == nullptr) {
        cards.pictures_without_photo.push_back(add_plain_card_face(card, team, fielder));
        return;
    }
    add_photo_card_face(card, *cut, team, fielder);
}

// A card's name: a click opens the player's views; dragged, it moves the park's point of the card (drag value
// code) where the cards take drops.
WM_BUTTON* name_button(const FIELD_CARDS& cards, WM_SCREEN_OBJECT& card, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       const std::string& text, const PLAYER& player, int32_t code, const TEAM* team) {
    auto* made = new WM_BUTTON(get_style_set("PLAYER_CELL"), GLOBAL_OPEN_PLAYER, page_handle_callback, x1, y1, x2, y2,
                               text.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    card.add_child(made, true);
    // The name in the club's text colour on its plate of the club's colour.
    if (team != nullptr) made->set_text_colour(0xFF000000u | static_cast<uint32_t>(get_text_color(*team)));
    if (cards.drop != nullptr) made->set_drag_callback(cards.drop, code, 0, 4);
    return made;
}

// A card's origin: the park's point scaled to the field, kept inside it.
void card_origin(const FIELD_CARDS& cards, int32_t px, int32_t py, int32_t& x, int32_t& y) {
    x = std::clamp(scaled(px, cards.width, 640), 1, std::max(cards.width - CARD_WIDTH, 1));
    y = std::clamp(scaled(py, cards.height, 480), 1, std::max(cards.height - CARD_HEIGHT, 1));
}

void compact_card(FIELD_CARDS& cards, int32_t x, int32_t y, const PLAYER& player) {
    const std::string name = player.get_short_name(true).c_str();
    WM_SCRIPT* tag = add_game_label(*cards.box, "VERDANA_WHITE_BP", x + 40, y + 15,
                           x + 40 + 8 * static_cast<int32_t>(name.size()), y + 29, name);
    tag->hide();
    cards.compact.push_back(tag);
}

// A full card at the park's point (lowered by drop pixels) with its face, and its compact name at the point;
// null without the player.
WM_SCRIPT* new_card(GAME& game, FIELD_CARDS& cards, int32_t px, int32_t py, const PLAYER* player, bool fielder,
                    int32_t dx = 0, int32_t dy = 0) {
    if (player == nullptr) return nullptr;
    int32_t x = 0;
    int32_t y = 0;
    card_origin(cards, px, py, x, y);
    const int32_t left = x + dx;
    const int32_t top = y + dy;
    WM_SCRIPT* card = add_game_label(*cards.box, "PLAYER_CELL", left, top, left + CARD_WIDTH - 1, top + CARD_HEIGHT - 1, " ");
    cards.full.push_back(card);
    card_face(game, *card, *player, game.sides[fielder ? game.fielding_side : game.batting_side].team, fielder, cards);
    compact_card(cards, x, y, *player);
    return card;
}

// The top left corners of the cards of the fielders the game has on the field.
std::vector<std::pair<int32_t, int32_t>> fielder_card_origins(const FIELD_CARDS& cards, const PARK_COORDINATES& points,
                                                              const GAME& game) {
    std::vector<std::pair<int32_t, int32_t>> origins;
    for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
        if (game.player_of(game.get_lineup_player(position)) == nullptr) continue;
        int32_t x = 0;
        int32_t y = 0;
        card_origin(cards, points.positions_x[position], points.positions_y[position], x, y);
        origins.emplace_back(x, y);
    }
    return origins;
}

// A batter's (base -2 in the left-handed box, -1 in the right-handed one) or runner's card.
void batter_card(GAME& game, FIELD_CARDS& cards, int32_t px, int32_t py, int16_t index, int32_t base, int32_t dx = 0,
                 int32_t dy = 0) {
    const PLAYER* player = game.player_of(index);
    WM_SCRIPT* card = new_card(game, cards, px, py, player, false, dx, dy);
    if (card == nullptr) return;
    // The batter's point by his side of the plate (base -2 the left-handed box), a runner's by his base.
    const int32_t code = base >= 0 ? 12 + base : base == -2 ? 10 : 11;
    name_button(cards, *card, 51, 15, 165, 38, player->get_full_name(false).c_str(), *player, code,
                game.sides[game.batting_side].team);
    const RATING_SET& shown = player->ratings.shown_ratings;
    if (base < 0) {
        const PLAYER* pitcher = game.player_of(game.pitcher);
        const BATTING_RATINGS& against =
            pitcher != nullptr && pitcher->throws == 2 ? shown.batting_ratings_vsl : shown.batting_ratings_vsr;
        rating_line(*card, 50, 34, 168, 49, {6, 4, 6, 4},
                    {caption_cell("CON:"), rating_value_cell(against.contact, RATING_SCALE_ACTUAL), caption_cell("POW:"),
                     rating_value_cell(against.power, RATING_SCALE_ACTUAL)});
    } else {
        rating_line(*card, 50, 34, 165, 49, {5, 4, 5, 4},
                    {caption_cell("SPE:"), rating_value_cell(shown.running_ratings.speed, RATING_SCALE_OTHER),
                     caption_cell("STE:"), rating_value_cell(shown.running_ratings.stealing, RATING_SCALE_OTHER)});
    }
}

void fielder_card(GAME& game, FIELD_CARDS& cards, int32_t px, int32_t py, int32_t position) {
    const PLAYER* player = game.player_of(game.get_lineup_player(position));
    WM_SCRIPT* card = new_card(game, cards, px, py, player, true);
    if (card == nullptr) return;
    name_button(cards, *card, 8, 1, 130, 19, fielder_card_caption(game, position), *player, position,
                game.sides[game.fielding_side].team);
    const FIELDING_RATINGS& fielding = player->ratings.shown_ratings.fielding_ratings;
    // The line under the name, within (8, 17) to (130, 32).
    const std::string code = get_lineup_position_code(position).c_str();
    if (position == GP_PITCHER) {
        WM_SCRIPT* line = add_game_label(*card, "PLAYER_CELL", 8, 17, 130, 32, pitcher_card_line(game));
        line->label_flags = (line->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
    } else if (position == GP_CATCHER) {
        rating_line(*card, 8, 17, 130, 32, {10, 3},
                    {caption_cell("Catcher Arm: "), rating_value_cell(fielding.catcher_arm, RATING_SCALE_OTHER)});
    } else if (position <= GP_SHORTSTOP) {
        rating_line(*card, 8, 17, 130, 32, {10, 3},
                    {caption_cell(code + " - Defense: "),
                     rating_value_cell(player->get_position_rating_current(position, true), RATING_SCALE_OTHER)});
    } else {
        rating_line(*card, 8, 17, 130, 32, {4, 5, 5, 4},
                    {caption_cell(code + ":"),
                     rating_value_cell(player->get_position_rating_current(position, true), RATING_SCALE_OTHER),
                     caption_cell("Arm:"), rating_value_cell(fielding.outfield_arm, RATING_SCALE_OTHER)});
    }
}

// The game indexes the cards show, in the order of FIELD_CARDS::shown.
// The batter who reached base on the play that ended his plate appearance stands on his base alone until the
// next batter comes up.
bool batter_on_base(const GAME& game) {
    for (const int16_t runner : game.runners)
        if (runner != NO_GAME_PLAYER && runner == game.batter) return true;
    return false;
}

void situation_of(const GAME& game, int16_t (&shown)[14]) {
    shown[0] = game.game_over || batter_on_base(game) ? NO_GAME_PLAYER : game.batter;
    shown[1] = static_cast<int16_t>(game.batter_left_side != 0 ? 1 : 0);
    for (int32_t base = 0; base < 3; ++base) shown[2 + base] = game.game_over ? NO_GAME_PLAYER : game.runners[base];
    for (int32_t position = 1; position <= 9; ++position)
        shown[4 + position] = game.game_over ? NO_GAME_PLAYER : game.get_lineup_player(position);
}

void fill_cards(GAME& game, FIELD_CARDS& cards) {
    cards.ball = nullptr;
    cards.full.clear();
    cards.compact.clear();
    cards.pictures_without_photo.clear();
    WM_SCRIPT& box = *cards.box;
    const int32_t w = cards.width;
    add_game_label(box, "WHITE_BACKGROUND", 0, 0, w + 2, 73, "");
    // The park's picture, or the plain field while the park has none.
    if (!add_park_picture(box, game.setup.park, w, cards.height))
        add_game_label(box, "FIELD_BACKGROUND", 1, 1, w, cards.height, "");
    if (local_user().show_field_header != 0) {
        FIELD_HEADER_SIDE sides[GAME_SIDES];
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            const TEAM* team = game.sides[side].team;
            if (team == nullptr) continue;
            sides[side] = {team, team->name.c_str(), team->nickname.c_str(), field_header_record(*team)};
        }
        add_field_header(box, w, sides, "VIZ Live");
    }
    situation_of(game, cards.shown);
    const PARK* park = game.setup.park;
    if (park == nullptr || game.game_over) return;
    const PARK_COORDINATES& points = game_park_points(game, *park);
    const bool left = game.batter_left_side != 0;
    // The cards a runner's card stands clear of: the fielders' and the batter's.
    std::vector<std::pair<int32_t, int32_t>> fielders = fielder_card_origins(cards, points, game);
    if (!batter_on_base(game)) {
        const int32_t bx = left ? points.batter_left_x : points.batter_right_x;
        const int32_t by = left ? points.batter_left_y : points.batter_right_y;
        batter_card(game, cards, bx, by, game.batter, left ? -2 : -1);
        int32_t x = 0;
        int32_t y = 0;
        card_origin(cards, bx, by, x, y);
        fielders.emplace_back(x, y);
    }
    for (int32_t base = 0; base < 3; ++base) {
        if (game.runners[base] == NO_GAME_PLAYER) continue;
        int32_t x = 0;
        int32_t y = 0;
        card_origin(cards, points.bases_x[base], points.bases_y[base], x, y);
        int32_t dx = 0;
        int32_t dy = 0;
        runner_card_offset(x, y, fielders, cards.width, cards.height, dx, dy);
        batter_card(game, cards, points.bases_x[base], points.bases_y[base], game.runners[base], base, dx, dy);
    }
    for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position)
        fielder_card(game, cards, points.positions_x[position], points.positions_y[position], position);
    // The wall distances stand at the ball locations of the fences, the last one 28 points further left.
    for (int32_t fence = 0; fence < 7; ++fence) {
        const int32_t x = scaled(points.ball_locations_x[79 + fence] - (fence == 6 ? 28 : 0), w, 640);
        const int32_t y = scaled(points.ball_locations_y[79 + fence], cards.height, 480);
        const std::string text = std::to_string(park->distances[fence]);
        WM_SCRIPT* distance =
            add_game_label(box, "VERDANA_WHITE_BP", x, y, x + 8 * static_cast<int32_t>(text.size()) + 4, y + 14, text);
        distance->hide();
        cards.compact.push_back(distance);
    }
    cards.ball = add_ball_label(box);
}

}  // namespace

std::unique_ptr<IMAGE> load_card_photo(const PLAYER& player, int32_t top) {
    IMAGE photo;
    if (!load_person_picture(photo, player)) return nullptr;
    auto shown = std::make_unique<IMAGE>();
    if (top < 0) {
        shown->copy_from(photo);
    } else {
        cut_round_photo(photo, top, *shown);
    }
    return shown;
}

namespace {

// The card's name plate: the skin's picture recoloured by the club, its red taking the club's background colour.
void name_plate(WM_SCREEN_OBJECT& card, const char* name, const TEAM* team) {
    IMAGE plate;
    plate.copy_from(get_skin_image(name));
    if (plate.has_pixels() && team != nullptr)
        plate.recolour_channels(0xFF000000u | static_cast<uint32_t>(get_background_color(*team)), 0, 0, true);
    picture(card, 0, 0, CARD_WIDTH, CARD_HEIGHT, plate);
}

}  // namespace

void add_photo_card_face(WM_SCREEN_OBJECT& card, const IMAGE& cut, const TEAM* team, bool fielder) {
    picture(card, 0, 0, CARD_WIDTH, CARD_HEIGHT, get_skin_image(fielder ? "PLAYER_DEFENDING" : "PLAYER_ATTACKING"));
    name_plate(card, fielder ? "PLAYER_DEFENDING_TEXT" : "PLAYER_ATTACKING_TEXT", team);
    picture(card, fielder ? 121 : 2, 0, 46, 51, cut);
}

WM_IMAGE* add_plain_card_face(WM_SCREEN_OBJECT& card, const TEAM* team, bool fielder) {
    WM_IMAGE* shown = picture(card, 0, 0, CARD_WIDTH, CARD_HEIGHT,
                              get_skin_image(fielder ? "PLAYER_DEFENDING_NO_PICTURE" : "PLAYER_ATTACKING_NO_PICTURE"));
    name_plate(card, fielder ? "PLAYER_DEFENDING_TEXT_NO_PICTURE" : "PLAYER_ATTACKING_TEXT_NO_PICTURE", team);
    return shown;
}

void add_field_header(WM_SCREEN_OBJECT& box, int32_t width, const FIELD_HEADER_SIDE (&sides)[2], const char* caption) {
    const int32_t w = width;
    add_game_label(box, "BLUE_TRANSPARENT_BACKGROUND", 1, 1, w, 73, "");
    for (int32_t side = 0; side < 2; ++side) {
        const TEAM* team = sides[side].team;
        if (team != nullptr) {
            if (team->logo.has_pixels()) picture(box, side == 0 ? 1 : w - 70, 1, 72, 72, team->logo);
            const int32_t rule = side == 0 ? 73 : w - 71;
            add_game_label(box, "WHITE_BACKGROUND", rule, 1, rule, 73, "");
        }
        const int32_t x1 = side == 0 ? 73 : w - 257;
        const int32_t x2 = side == 0 ? 258 : w - 72;
        add_game_label(box, "GAME_TITLE_BAR_MAIN", x1, 14, x2, 38, sides[side].name);
        add_game_label(box, "GAME_TITLE_BAR_SUB", x1, 40, x2, 56, sides[side].nickname);
        if (!sides[side].record.empty())
            add_game_label(box, "VERDANA_WHITE_BOLD_SMALL", x1, 60, x2, 72, sides[side].record);
    }
    add_game_label(box, "VIZ", w / 2 - 30, 15, w / 2 + 30, 35, "");
    add_game_label(box, "VERDANA_WHITE_BOLD_SMALL", w / 2 - 70, 58, w / 2 + 70, 72, caption);
    add_game_label(box, "WHITE_BACKGROUND", 1, 73, w + 1, 73, "");
}

std::string field_header_record(const TEAM& team) {
    return "(" + std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + average_text(team.pct) + ")";
}

bool add_park_picture(WM_SCREEN_OBJECT& parent, const PARK* park, int32_t width, int32_t height) {
    if (park == nullptr || !park->image.image().has_pixels()) return false;
    picture(parent, 1, 1, width, height, park->image.image());
    return true;
}

PARK_COORDINATES& game_park_points(const GAME& game, PARK& park) { return game.night_game != 0 ? park.night : park.day; }
const PARK_COORDINATES& game_park_points(const GAME& game, const PARK& park) {
    return game.night_game != 0 ? park.night : park.day;
}

void load_game_park_picture(GAME& game) {
    if (game.setup.park == nullptr) return;
    const SCHEDULED_GAME* played = game.scheduled_game;
    game.setup.park->load_picture(played != nullptr && played->time > 1899);
}

const IMAGE* game_player_photo(const GAME& game, const PLAYER& player) { return round_photo(game, player, -1); }

void broadcast_field_size(int32_t cw, int32_t ch, int32_t& width, int32_t& height) {
    // The box around the picture (two pixels more each way) ends at the content's last column.
    const int32_t w = std::max(cw - 358, 64);
    const int32_t h = std::max(ch - 122, 48);
    if (w < static_cast<int32_t>(std::lround(h * FIELD_ASPECT))) {
        width = w;
        height = static_cast<int32_t>(std::lround(w / FIELD_ASPECT));
    } else {
        height = h;
        width = static_cast<int32_t>(std::lround(h * FIELD_ASPECT));
    }
}

std::string fielder_card_caption(const GAME& game, int32_t position) {
    const PLAYER* player = game.player_of(game.get_lineup_player(position));
    if (player == nullptr) return "";
    if (position != GP_PITCHER) return player->get_full_name(false).c_str();
    return std::string(pitcher_hand_text(player->throws)) + " " + player->get_short_name(true).c_str();
}

std::string pitcher_card_line(const GAME& game) {
    const int16_t pitcher = game.get_lineup_player(GP_PITCHER);
    if (game.player_of(pitcher) == nullptr) return "";
    const BASIC_PITCHING_STATS& line = game.players[pitcher].pitching;
    return "IP " + std::to_string(line.ip) + "." + std::to_string(line.ipf) + "  BB " + std::to_string(line.bb) +
           "  K " + std::to_string(line.k) + "  ";
}

void cut_round_photo(const IMAGE& photo, int32_t top, IMAGE& cut) {
    cut.set_size(90, 100);
    if (!cut.has_pixels()) return;
    cut.clear(0, true);
    if (!photo.has_pixels()) return;
    IMAGE source;
    source.copy_from(photo);
    if (source.get_width() != 90) source.scale_to_size(90, source.get_height() * 90 / std::max(source.get_width(), 1));
    // Each pixel keeps the share of its 3 x 3 sub-pixels inside the disc as its alpha.
    for (int32_t y = 0; y < 100; ++y) {
        const int32_t sy = y + top;
        if (sy < 0 || sy >= source.get_height()) continue;
        const uint32_t* from = source.row(sy);
        uint32_t* to = cut.row(y);
        for (int32_t x = 0; x < 90 && x < source.get_width(); ++x) {
            int32_t inside = 0;
            for (int32_t j = 0; j < 3; ++j)
                for (int32_t i = 0; i < 3; ++i) {
                    const double dx = x + (i + 0.5) / 3.0 - 45.0;
                    const double dy = sy + (j + 0.5) / 3.0 - 58.0;
                    if (dx * dx + dy * dy <= 43.0 * 43.0) ++inside;
                }
            if (inside == 0) continue;
            const uint32_t alpha = ((from[x] >> 24) * static_cast<uint32_t>(inside) + 4) / 9;
            to[x] = (from[x] & 0x00FFFFFFu) | (alpha << 24);
        }
    }
}

void build_field_cards(GAME& game, WM_SCREEN_OBJECT& parent, int32_t x, int32_t y, int32_t width, int32_t height,
                       FIELD_CARDS& cards) {
    const WM_DRAG_CALLBACK drop = cards.drop;
    cards = FIELD_CARDS{};
    cards.drop = drop;
    cards.width = width;
    cards.height = height;
    cards.box = add_game_label(parent, "GREY_BACKGROUND", x, y, x + width + 2, y + height + 2, "");
    fill_cards(game, cards);
}

void refresh_field_cards(GAME& game, FIELD_CARDS& cards) {
    if (cards.box == nullptr) return;
    int16_t now[14] = {};
    situation_of(game, now);
    if (std::equal(std::begin(now), std::end(now), std::begin(cards.shown))) return;
    cards.box->delete_children(false, true);
    fill_cards(game, cards);
}

void show_compact_cards(FIELD_CARDS& cards, bool compact) {
    for (WM_SCREEN_OBJECT* card : cards.full) compact ? card->hide() : card->show();
    for (WM_SCREEN_OBJECT* tag : cards.compact) compact ? tag->show() : tag->hide();
}

bool move_park_point(PARK_COORDINATES& points, int32_t code, int32_t dx, int32_t dy, int32_t width, int32_t height) {
    int16_t* px = nullptr;
    int16_t* py = nullptr;
    if (code >= 1 && code <= 9) {
        px = &points.positions_x[code];
        py = &points.positions_y[code];
    } else if (code == 10) {
        px = &points.batter_left_x;
        py = &points.batter_left_y;
    } else if (code == 11) {
        px = &points.batter_right_x;
        py = &points.batter_right_y;
    } else if (code >= 12 && code <= 14) {
        px = &points.bases_x[code - 12];
        py = &points.bases_y[code - 12];
    }
    if (px == nullptr || width <= 0 || height <= 0) return false;
    *px = static_cast<int16_t>(*px + std::lround(dx * 640.0 / width));
    *py = static_cast<int16_t>(*py + std::lround(dy * 480.0 / height));
    return true;
}

WM_GRID* add_pbp_grid(WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch) {
    static const int16_t one_column[] = {1};
    // As high as a whole number of its rows, so that the box scrolled to its last line shows no cut line on top.
    const int32_t rows = row_pitch > 0 ? std::max((std::max(y2, y1 + 16) - y1 + 1) / row_pitch, 1) : 0;
    if (rows > 0) y2 = y1 + rows * row_pitch - 1;
    auto* grid = new WM_GRID(x1, y1, x2, std::max(y2, y1 + 16), row_pitch, 1, one_column, get_style_set("GRID_BLANK"),
                             get_style_set("HTML_SCROLLBAR"), nullptr, 0);
    parent.add_child(grid, true);
    return grid;
}

void add_pbp_line(WM_GRID& grid, const std::string& line, int32_t font_size) {
    const WM_STYLE_SET& style = get_style_set("PBP_TEXT");
    const int32_t width = font_size > 0 ? font_size : style.font_x_sz;
    const int32_t height = font_size > 0 ? font_size : style.font_y_sz;
    // The rows' own font (the screen's default where the style names none); the scroll bar's room stays free.
    const int32_t font = style.resolved_font_id(wm_target());
    for (const std::string& part : wrap_text_to_width(line, font, width, height, grid.width - 28)) {
        auto* row = dynamic_cast<WM_SCRIPT*>(grid.add_label_row(grid.get_row_count(), part.c_str(), style));
        if (row != nullptr && font_size > 0) {
            row->font_x_sz = static_cast<int16_t>(font_size);
            row->font_y_sz = static_cast<int16_t>(font_size);
        }
    }
    grid.scroll_to_bottom();
}

WM_SCRIPT* add_ball_label(WM_SCREEN_OBJECT& parent) {
    WM_SCRIPT* label = add_game_label(parent, "VERDANA_WHITE", 0, 0, 50, 12, "");
    label->label_flags = (label->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
    add_game_label(*label, "BASEBALL", 0, 0, 11, 11, "");
    label->hide();
    return label;
}

WM_SCRIPT* add_game_label(WM_SCREEN_OBJECT& parent, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          const std::string& text) {
    auto* script = new WM_SCRIPT(get_style_set(style), x1, y1, x2, y2, text.c_str());
    parent.add_child(script, true);
    return script;
}

int32_t runner_card_drop(int32_t x, int32_t y, const std::vector<std::pair<int32_t, int32_t>>& fielders,
                         int32_t field_height) {
    int32_t clear = y;
    int32_t room = std::max(field_height - CARD_HEIGHT, y);
    for (const auto& [fx, fy] : fielders) {
        if (fx >= x + CARD_WIDTH || x >= fx + CARD_WIDTH) continue;
        if (fy <= y && fy + CARD_HEIGHT > y) clear = std::max(clear, fy + CARD_HEIGHT);
        if (fy > y) room = std::min(room, fy - CARD_HEIGHT - 1);
    }
    return std::max(std::min(clear, room) - y, 0);
}

void runner_card_offset(int32_t x, int32_t y, const std::vector<std::pair<int32_t, int32_t>>& fielders,
                        int32_t field_width, int32_t field_height, int32_t& dx, int32_t& dy) {
    const auto lies_on = [&](int32_t cx, int32_t cy, int32_t fx, int32_t fy) {
        return fx < cx + CARD_WIDTH && cx < fx + CARD_WIDTH && fy < cy + CARD_HEIGHT && cy < fy + CARD_HEIGHT;
    };
    const auto clear_at = [&](int32_t cx, int32_t cy) {
        for (const auto& [fx, fy] : fielders)
            if (lies_on(cx, cy, fx, fy)) return false;
        return true;
    };
    dx = 0;
    dy = runner_card_drop(x, y, fielders, field_height);
    if (clear_at(x, y + dy)) return;
    int32_t right = x;
    int32_t left = x;
    int32_t above = y;
    for (const auto& [fx, fy] : fielders) {
        if (!lies_on(x, y, fx, fy)) continue;
        right = std::max(right, fx + CARD_WIDTH);
        left = std::min(left, fx - CARD_WIDTH);
        above = std::min(above, fy - CARD_HEIGHT);
    }
    if (above >= 1 && clear_at(x, above)) {
        dy = above - y;
    } else if (right + CARD_WIDTH <= field_width && clear_at(right, y)) {
        dx = right - x;
        dy = 0;
    } else if (left >= 1 && clear_at(left, y)) {
        dx = left - x;
        dy = 0;
    }
}

void add_club_logos(WM_SCREEN_OBJECT& box, const TEAM* away, const TEAM* home) {
    const int32_t bw = box.width;
    const int32_t bh = box.height;
    const int32_t d = std::max(std::min(150, bh - 23), 1);
    const TEAM* teams[2] = {away, home};
    for (int32_t side = 0; side < 2; ++side) {
        auto* logo = new WM_IMAGE(0, nullptr, d, bw - 2 - (2 - side) * d, (bh - d - 20) / 2 + 20, d, 0, 0);
        if (teams[side] != nullptr && teams[side]->logo.has_pixels()) {
            logo->image.copy_from(teams[side]->logo);
            logo->image.scale_to_size(d, d);
        }
        box.add_child(logo, true);
    }
}

WM_BUTTON* add_game_button(WM_SCREEN_OBJECT& parent, const char* style, int32_t event, int32_t x1, int32_t y1,
                           int32_t x2, int32_t y2, const std::string& caption, intptr_t value) {
    auto* made = new WM_BUTTON(get_style_set(style), event, page_handle_callback, x1, y1, x2, y2, caption.c_str(),
                               nullptr, value, WM_BUTTON_CLICK);
    parent.add_child(made, true);
    return made;
}

std::vector<std::string> wrap_text_to_width(const std::string& text, int32_t font_id, int32_t font_width,
                                            int32_t font_height, int32_t width) {
    std::vector<TEXT_LINE> lines;
    const int32_t count = text.empty() || width <= 0
                              ? 0
                              : layout_text_lines(lines, text.c_str(), font_id, font_width, font_height, width, 256);
    std::vector<std::string> rows;
    for (int32_t i = 0; i < count; ++i) {
        const TEXT_LINE& line = lines[static_cast<size_t>(i)];
        std::string row = text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.count));
        while (!row.empty() && (row.back() == ' ' || row.back() == '\n')) row.pop_back();
        if ((line.flags & TEXT_LINE_HYPHEN) != 0) row += "-";
        rows.push_back(std::move(row));
    }
    if (rows.empty()) rows.emplace_back(text);
    return rows;
}

uint32_t game_clock_tick() {
    const uint32_t tick = get_tick_count();
    return tick != 0 ? tick : 1;
}
