// The rules of the live game screen's widget desktop, pitch sequence and other games.
#include "pages/game/game_view_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/league/league.h"
#include "model/stats/statistics_totals.h"
#include "mytools/date_texts.h"
#include "model/team/team_identity.h"
#include "model/league/sub_league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"

// --- The widget desktop -------------------------------------------------------------------------------------

int32_t widget_max_size(int32_t widget) {
    // Sizes run from 0 up to the value returned here, so 0 means the widget has a single size. An
    // unknown widget number also gets 0.
    switch (widget) {
        case WIDGET_FIELD: return 4;
        case WIDGET_CONTROLS: return 2;
        case WIDGET_PITCHER:
        case WIDGET_BATTER:
        case WIDGET_TEAM_INFO: return 1;
        default: return 0;
    }
}

// Hide is offered for every widget; whether it can be pressed is decided in widget_button_enabled.
// Any other event is taken as a size button without checking which, so only widgets with more than
// one size have them.
bool widget_has_button(int32_t widget, int32_t event) {
    if (event == WIDGET_HIDE) return true;
    return widget_max_size(widget) > 0;
}

bool widget_button_enabled(int32_t widget, int32_t size, int32_t event) {
    if (!widget_has_button(widget, event)) return false;
    switch (event) {
        // The field, the controls and the scoreboard stay on the screen.
        case WIDGET_HIDE: return widget != WIDGET_FIELD && widget != WIDGET_CONTROLS && widget != WIDGET_SCOREBOARD;
        // The field stops at size 1 because field_picture_size gives 0 and 1 the same 640-pixel
        // picture, so a further step would change nothing on the screen. The other widgets go down
        // to 0.
        case WIDGET_SMALLER: return size > (widget == WIDGET_FIELD ? 1 : 0);
        case WIDGET_BIGGER: return size < widget_max_size(widget);
        default: return false;
    }
}

// Only works out the new size and does not ask whether the button was enabled; the field's lower
// limit of 1 is kept by widget_button_enabled. The result -1 stands for hidden, and Bigger brings
// a hidden widget back at size 0.
int32_t widget_size_after(int32_t widget, int32_t size, int32_t event) {
    switch (event) {
        // Sizes 0 and -1 come back unchanged, so Smaller can never hide a widget.
        case WIDGET_SMALLER: return size > 0 ? size - 1 : size;
        case WIDGET_BIGGER: return std::min(size + 1, widget_max_size(widget));
        case WIDGET_HIDE: return -1;
        default: return size;
    }
}

void field_picture_size(int32_t size, int32_t& width, int32_t& height) {
    static constexpr int32_t widths[] = {640, 640, 800, 1024, 1280};
    // The clamp keeps the index inside the table for a hidden field (-1) or a size above 4. The
    // table's entry 0 is therefore never read.
    const int32_t index = std::clamp(size, 1, 4);
    width = widths[index];
    // Keeps the picture at 4:3. Multiplying before dividing makes it exact for each width in the
    // table: 800 gives 600, 1024 gives 768.
    height = width * 3 / 4;
}

void widget_frame_size(int32_t widget, int32_t size, int32_t& width, int32_t& height) {
    switch (widget) {
        case WIDGET_FIELD:
            field_picture_size(size, width, height);
            // The frame adds 12 pixels across and 30 down to the picture, so field size 2 (800 x
            // 600) needs 812 x 630.
            width += 12;
            height += 30;
            return;
        case WIDGET_CONTROLS:
            // These widths equal the field's frame at picture widths 1024, 800 and 640 (plus 12
            // each). Changing the field's frame or picture widths means changing these too if the
            // two are to line up.
            width = size >= 2 ? 1036 : size == 1 ? 812 : 652;
            // The max keeps a hidden widget's -1 from cutting the height below that of size 0: the
            // heights are 166, 206 and 246.
            height = 166 + 40 * std::max(size, 0);
            return;
        case WIDGET_SCOREBOARD: width = 359, height = 120; return;
        case WIDGET_PITCHER:
        case WIDGET_BATTER: width = 380, height = size >= 1 ? 348 : 177; return;
        case WIDGET_QUICKBOX_VISITOR:
        case WIDGET_QUICKBOX_HOME: width = 380, height = 164; return;
        case WIDGET_TEAM_INFO: width = 380, height = size >= 1 ? 280 : 168; return;
        case WIDGET_PITCH_INFO: width = 379, height = 239; return;
        case WIDGET_OUT_OF_TOWN: width = 380, height = 192; return;
        default: width = 380, height = 239; return;
    }
}

void place_widget(int32_t widget, int32_t x, int32_t y, int32_t aw, int32_t ah, int32_t& placed_x, int32_t& placed_y) {
    // Only the low 16 bits are kept, as a signed number: 65535 becomes -1, which the last step
    // then raises to 0.
    placed_x = static_cast<int16_t>(x);
    placed_y = static_cast<int16_t>(y);
    // Only the top left corner is tested, not the whole frame. A widget starting beyond the limit
    // is put back near the edge, 16 pixels further on for each widget number so that several do
    // not land on the same spot: with ah 900, widget 3 goes to 900 + 48 - 160 = 788.
    if (placed_y > ah) placed_y = ah + 16 * widget - 160;
    if (placed_x > aw) placed_x = aw + 16 * widget - 160;
    // Without a way to reset the layout, a title bar off the left or top edge could never be dragged back.
    placed_x = std::max(placed_x, 0);
    // These limits must come last, because the step back from the edge can itself go negative in a
    // small area: ah 100 and widget 0 give -60, which becomes 0.
    placed_y = std::max(placed_y, 0);
}

// Fits the largest 4:3 rectangle into the area and aligns it across. Only x is worked out; y keeps
// the value FIELD_PLACE starts with.
FIELD_PLACE full_screen_field(int32_t aw, int32_t ah, int32_t alignment) {
    FIELD_PLACE place;
    place.width = aw;
    place.height = ah;
    // An area wider than 4:3 keeps its full height and loses width: 1920 x 1080 gives 1440 x 1080.
    // The test on ah avoids a division by zero.
    if (ah > 0 && static_cast<double>(aw) / ah > 1.3333333333333333) {
        place.width = static_cast<int32_t>(std::lround(ah * 4.0 / 3.0));
    } else {
        // A narrower area keeps its full width instead: 1280 x 1024 gives 1280 x 960.
        place.height = static_cast<int32_t>(std::lround(aw * 3.0 / 4.0));
    }
    // Alignment 1 centres the picture, 2 puts it at the right with one pixel to spare, and any
    // other value puts it at the left. For a 1440-wide picture in 1920 pixels that is x 240, 479
    // or 0.
    place.x = alignment == 1 ? (aw - place.width) / 2 : alignment == 2 ? aw - place.width - 1 : 0;
    return place;
}

// --- The pitch sequence -------------------------------------------------------------------------------------

const char* pitch_ball_picture(int32_t result) {
    // A result without a picture gives an empty text, not a null pointer, so the answer can be
    // used as a string without a check.
    switch (result) {
        case PITCH_BALL: return "BALL_GREEN";
        case PITCH_SWINGING_STRIKE:
        case PITCH_CALLED_STRIKE: return "BALL_RED";
        case PITCH_FOUL: return "BALL_ORANGE";
        case PITCH_IN_PLAY: return "BALL_BLUE";
        default: return "";
    }
}

// Replays the plate appearance from 0-0, keeping the count as it goes. Each row shows the count
// before its pitch: ball, called strike, foul, foul gives 0-0, 1-0, 1-1 and 1-2.
std::vector<PITCH_ROW> pitch_sequence_rows(const std::vector<PITCH>& pitches, bool short_words) {
    std::vector<PITCH_ROW> rows;
    rows.reserve(pitches.size());
    int32_t balls = 0;
    int32_t strikes = 0;
    for (const PITCH& pitch : pitches) {
        PITCH_ROW row;
        row.number = std::to_string(rows.size() + 1) + ")";
        // Must be written before the counters move below, or the row would show the count after
        // the pitch.
        row.count = std::to_string(balls) + "-" + std::to_string(strikes);
        switch (pitch.result) {
            case PITCH_BALL: row.result = "Ball"; break;
            case PITCH_SWINGING_STRIKE: row.result = short_words ? "Swinging S." : "Swinging Strike"; break;
            case PITCH_CALLED_STRIKE: row.result = short_words ? "Called S." : "Called Strike"; break;
            case PITCH_FOUL: row.result = "Foul"; break;
            case PITCH_IN_PLAY: row.result = "In Play"; break;
            // A result not named above leaves the word empty but the row is still added, so the
            // row numbers keep matching the pitches.
            default: break;
        }
        row.type = get_pitch_name_string(pitch.pitch_type, true).c_str();
        row.speed = std::to_string(pitch.speed) + " Mph";
        // Every pitch that is not a ball moves the strikes, but only up to two, so a foul with two
        // strikes leaves the count as it was.
        if (pitch.result == PITCH_BALL) {
            ++balls;
        } else if (strikes < 2) {
            ++strikes;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// --- The day's other games ----------------------------------------------------------------------------------

GAME_BOX_CELL other_game_cell(size_t index) {
    GAME_BOX_CELL cell;
    // Three games to a row, filled from the left: index 4 lands in column 1 of row 1.
    cell.column = static_cast<int32_t>(index % 3);
    cell.row = static_cast<int32_t>(index / 3);
    return cell;
}

// Makes one block per league, the user's own league first and the others in the order given. A
// league without games still gets a block, and a game whose league is not among them appears in
// none. The blocks hold pointers to the caller's leagues and games and do not own them.
std::vector<LEAGUE_GAMES> other_games_by_league(const LEAGUE* own, const std::vector<const LEAGUE*>& leagues,
                                                const std::vector<const GAME*>& others) {
    std::vector<const LEAGUE*> order;
    // The own league is put in here and passed over by the loop below, so it is not listed twice
    // when it is also in the list.
    if (own != nullptr && own->deleted == 0) order.push_back(own);
    for (const LEAGUE* league : leagues)
        if (league != nullptr && league != own && league->deleted == 0) order.push_back(league);
    std::vector<LEAGUE_GAMES> blocks;
    for (const LEAGUE* league : order) {
        LEAGUE_GAMES block;
        block.league = league;
        for (const GAME* game : others)
            if (game != nullptr && game->league == league) block.games.push_back(game);
        // The games must be collected before this, since the title depends on whether the block
        // has any.
        block.title = (block.games.empty() ? "No games scheduled in the " : "Games from the ") +
                      std::string(league->name.c_str());
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// Picks from the game's side games those of the same league, leaving out empty entries and keeping
// their order. The pointers stay owned elsewhere.
std::vector<const GAME*> out_of_town_games(const GAME& game) {
    std::vector<const GAME*> games;
    for (const GAME* other : game.side_games)
        if (other != nullptr && other->league == game.league) games.push_back(other);
    return games;
}

OUT_OF_TOWN_SCORES& out_of_town_scores() {
    // One state for the whole program, made on the first call. Every caller gets a reference to
    // the same object, so the place in the list and the pause outlast a single call.
    static OUT_OF_TOWN_SCORES scores;
    return scores;
}

// Moves the shown game by step, forward or back, and wraps at both ends. The time is stamped even
// when there are no games, so the automatic turn waits a full period after any turn made here.
void turn_out_of_town(OUT_OF_TOWN_SCORES& scores, int32_t step, int32_t count, uint32_t now) {
    scores.changed = now;
    if (count <= 0) {
        scores.index = 0;
        return;
    }
    // The remainder of a negative number is negative in C++, hence adding count and taking it
    // again: index 0, step -1, count 5 gives -1, then 4. It also brings back an index left too
    // high by a shorter list: 7 + 1 with count 5 gives 3.
    scores.index = ((scores.index + step) % count + count) % count;
}

bool cycle_out_of_town(OUT_OF_TOWN_SCORES& scores, int32_t count, uint32_t now) {
    // A pause does not move the time stamp, so the first call after a pause longer than the period
    // turns at once, unless something else has stamped it meanwhile.
    if (scores.paused || now - scores.changed <= OUT_OF_TOWN_CYCLE_MS) return false;
    turn_out_of_town(scores, 1, count, now);
    // True says that the period ran out, not that another game is shown: with one game or none the
    // index ends at 0 either way.
    return true;
}

std::string game_summary_line(const GAME& game) {
    // A side without a team gives an empty abbreviation, so the line is still built around its
    // runs.
    const auto abbr = [&](int32_t side) {
        const TEAM* team = game.sides[side].team;
        return std::string(team != nullptr ? team->abbr.c_str() : "");
    };
    std::string line = abbr(0) + " " + std::to_string(game.runs_of(0)) + ", " + abbr(1) + " " +
                       std::to_string(game.runs_of(1));
    if (game.game_over) return line + " (Final)";
    return line + " (" + (game.batting_side == 0 ? "Top " : "Bottom ") + format_ordinal(game.inning()) + ")";
}

// --- The webcast ---------------------------------------------------------------------------------------------

std::string weather_text(bool roof_closed, int32_t sky, int32_t temperature, int32_t wind_speed, int32_t direction) {
    // Under a closed roof the sky and the wind are left out; only the temperature is given.
    if (roof_closed) return "Weather: Roof closed, " + std::to_string(temperature) + " degrees";
    // Any sky other than 1 to 3 counts as precipitation, and the temperature decides which kind:
    // 33 degrees is still snow, 34 is rain.
    std::string text = sky == 1   ? "Clear skies"
                       : sky == 2 ? "Partly Cloudy"
                       : sky == 3 ? "Cloudy"
                       : temperature <= 33 ? "Snow"
                                           : "Rain";
    text += " (" + std::to_string(temperature) + " degrees), ";
    // Without wind the direction is not looked up: "Cloudy (60 degrees), no wind".
    if (wind_speed == 0) return text + "no wind";
    return text + "wind " + get_wind_direction_string(direction, true).c_str() + " at " + std::to_string(wind_speed) +
           " mph";
}

void defence_photo_size(int32_t field_height, int32_t& width, int32_t& height) {
    // Three steps by the height of the field: up to 520 gives a photo of 32 x 48, up to 560 one of
    // 52 x 78, above that 64 x 96. The 1.5 below keeps each of them at 2:3.
    const int32_t s = field_height <= 520 ? 0 : field_height <= 560 ? 20 : 32;
    width = s + 32;
    height = static_cast<int32_t>(std::lround(1.5 * s)) + 48;
}

std::string runner_ratings_line(const std::string& speed, const std::string& stealing, const std::string& baserunning) {
    return speed + " SP, " + stealing + " ST, " + baserunning + " BR";
}

std::string fielder_ratings_line(int32_t position, const std::string& first, const std::string& second) {
    if (position == GP_PITCHER) return first + " Pi, " + second + " St";
    if (position == GP_CATCHER) return first + " Arm, " + second + " Ability";
    std::string line = first + " at " + get_position_string(position, false, false).c_str();
    // The test goes by the order of the position codes, so every code from left field up gets the
    // arm as well. Pitcher and catcher have returned before this with wording of their own.
    if (position >= GP_LEFT_FIELD) line += ", " + second + " Arm";
    return line;
}

// A player who has been in the game cannot come back. An injury rules him out unless it is day to
// day, and then its effect may be 20 at most; 21 keeps him on the bench.
bool available_off_the_bench(bool entered, bool injured, bool day_to_day, int32_t day_to_day_effect) {
    if (entered) return false;
    if (injured && !day_to_day) return false;
    return day_to_day_effect <= 20;
}

// --- The pitcher's and batter's information --------------------------------------------------------------------

SITUATION_ROW bases_situation(bool first, bool second, bool third) {
    // The order of the tests matters: loaded bases would also pass as scoring position, and
    // runners on first and second must count as scoring position, not as a runner on first.
    if (first && second && third) return {"Bases loaded", 48};
    if (second || third) return {"Scoring Pos.", 40};
    if (first) return {"Runner on 1st", 42};
    return {"Bases Empty", 41};
}

SITUATION_ROW inning_situation(int32_t inning) {
    // Each test gives only an upper bound and relies on the ones before it, so they must stay in
    // rising order. Inning 9 is still "Inning 7-9"; the 10th is the first to reach the last row.
    if (inning <= 3) return {"Inning 1-3", 33};
    if (inning <= 6) return {"Inning 4-6", 34};
    if (inning <= 9) return {"Inning 7-9", 35};
    return {"Inning 10+", 36};
}

SITUATION_ROW count_situation(int32_t balls, int32_t strikes, bool for_batter) {
    if (balls == 0 && strikes == 0) return {"First Pitch", 50};
    // Must come before the comparison of balls and strikes, which would otherwise call 3-2 ahead
    // or behind.
    if (balls == 3 && strikes == 2) return {"Full Count", 61};
    // The pitcher is ahead with more strikes than balls; the batter then is behind.
    const bool pitcher_ahead = balls < strikes;
    if (balls != strikes) {
        // The same count reads the other way round for the batter: at 2-1 the pitcher is behind
        // and the batter ahead.
        const bool ahead = for_batter ? !pitcher_ahead : pitcher_ahead;
        return ahead ? SITUATION_ROW{"Ahead in Count", 63} : SITUATION_ROW{"Behind in Count", 62};
    }
    // With 0-0 and the uneven counts gone, the even counts 1-1 and 2-2 are what remains of a real
    // count.
    if (balls == 2) return {"Count 2-2", 58};
    return {"Count 1-1", 54};
}

const char* pitcher_condition_word(int32_t pitches, int32_t limit) {
    // The higher threshold is tested first, since an exhausted pitcher is also over the plain
    // limit. With a limit of 100, pitch 100 is still OK, 101 to 120 are tired and 121 is
    // exhausted.
    return pitches > static_cast<int32_t>(std::lround(1.2 * limit)) ? "Exhausted" : pitches > limit ? "Tired" : "OK ";
}

std::string pitcher_condition(int32_t pitches, int32_t limit) {
    // No space is added here; the one in "OK (80 Pitches)" is part of the word itself.
    return std::string(pitcher_condition_word(pitches, limit)) + "(" + std::to_string(pitches) + " Pitches)";
}

SITUATION_ROW season_period(int32_t league_state) {
    if (league_state == 3) return {"Playoffs", 21};
    if (league_state == 1) return {"Spring", 19};
    return {"Season", 0};
}

// --- The team information ----------------------------------------------------------------------------------

bool rested_reliever(int32_t staff_role, bool available, bool tired) { return staff_role != 1 && available && !tired; }

std::string reliever_line(int32_t throws, const std::string& last_name, int32_t earned_runs, int32_t innings,
                          int32_t outs) {
    // Any value other than 2 or 3 counts as right-handed, so the line always has a letter.
    const char* letter = throws == 2 ? "L" : throws == 3 ? "S" : "R";
    return std::string(letter) + "HP " + last_name + ", " + era_text(earned_runs, innings, outs) + " ERA";
}

// --- The webcast's pitcher and batter panels ---------------------------------------------------------------

SPAN_LABELS span_row_labels(int32_t game_type) {
    // Game types other than the two below keep the labels SPAN_LABELS starts with. Spring changes
    // only the current one, the playoffs both.
    SPAN_LABELS labels;
    if (game_type == 3) {
        labels.current = "Playoffs";
        labels.previous = "Season";
    } else if (game_type == 2) {
        labels.current = "Spring";
    }
    return labels;
}

// Names the kind of game, trying the playoff round first, then spring training, then the
// sub-league both teams share. Whatever finds no name on the way falls through to the later cases,
// and at the end to "Interleague Game".
std::string summary_title(const GAME& game) {
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    const LEAGUE* league = game.league;
    const TEAM* away = game.sides[0].team;
    const TEAM* home = game.sides[1].team;
    // A game without a schedule entry is treated as a regular season game.
    const int32_t type = scheduled != nullptr ? scheduled->game_type : static_cast<int32_t>(GT_REGULAR);
    if (type == GT_PLAYOFF && league != nullptr && away != nullptr && home != nullptr) {
        const PLAYOFF_FIXTURE* series = league->find_playoff_series(away->team_id, home->team_id);
        // The bound keeps round_names from being read past its end. A series that is not found or
        // has no round name leaves the title to the sub-league test below.
        if (series != nullptr && series->round < PLAYOFF_ROUND_COUNT)
            return std::string(league->league_playoffs.round_names[series->round].c_str()) + " Game";
    }
    // Stands before the sub-league test, so that two teams of one sub-league meeting in spring
    // still get the spring title.
    if (type == GT_SPRING) return "Spring Training Game";
    if (away != nullptr && home != nullptr && away->sub_league_id == home->sub_league_id && league != nullptr) {
        if (const SUB_LEAGUE* sub_league = league->get_sub_league(away->sub_league_id))
            return std::string(sub_league->name.c_str()) + " Game";
    }
    return "Interleague Game";
}

// The batting slot is what tells a fresh game from one whose first batter has already reached
// base: outs and count are then zero again, but the slot has moved on.
bool game_not_begun(const GAME& game) {
    if (game.not_started) return true;
    // The top of the first, nobody out, no count, the visitors' first batter still due and no pitch thrown.
    return !game.game_over && game.inning() == 1 && game.batting_side == 0 && game.outs == 0 && game.balls == 0 &&
           game.strikes == 0 && game.sides[0].batting_slot == 0 && game.pa_pitches.empty();
}

std::string summary_state_text(const GAME& game, bool own_game) {
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    // The start time is only for other games; the user's own game shows "Top 1" even before its
    // first pitch. Without a schedule entry there is no time to show, so such a game gets the
    // inning too.
    if (!own_game && scheduled != nullptr && game_not_begun(game)) return get_time_of_day_string(static_cast<int16_t>(scheduled->time)).c_str();
    // The end of the game is tested first, because batting_side still holds a side then: "Final
    // 9", not "Btm 9".
    const std::string half = game.game_over ? "Final" : game.batting_side == 0 ? "Top" : "Btm";
    return half + " " + std::to_string(game.inning());
}

std::string base_situation_text(const GAME& game) {
    const bool on[3] = {game.runners[0] != NO_GAME_PLAYER, game.runners[1] != NO_GAME_PLAYER,
                        game.runners[2] != NO_GAME_PLAYER};
    if (on[0] && on[1] && on[2]) return "Bases loaded";
    if (!on[0] && !on[1] && !on[2]) return "Bases empty";
    static const char* const names[3] = {"1st", "2nd", "3rd"};
    std::string text = "Runner on ";
    bool first = true;
    // At most two bases are taken here, since the full and the empty cases have returned above:
    // first and third give "Runner on 1st & 3rd".
    for (int32_t base = 0; base < 3; ++base) {
        if (!on[base]) continue;
        text += std::string(first ? "" : " & ") + names[base];
        first = false;
    }
    return text;
}

// Builds the text from the top down: the pitchers' decisions or the current batter and pitcher,
// then the home runs, then the playoff series. Although the game is const, the season sums are
// written into its players' own statistics, so figures summed there earlier by other code do not
// survive this call.
std::string summary_text(const GAME& game, bool own_game) {
    std::string text;
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    const LEAGUE* league = game.league;
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    const int32_t game_id = scheduled != nullptr ? scheduled->game_id : 0;
    // Season figures only where the league keeps its statistics above the low detail.
    const bool figures = league != nullptr && league->stats_detail > 0;
    // Finds a player among those of this game by his id. An id that nobody here has gives null,
    // and the decision for it is then left out.
    const auto player_of_id = [&](int32_t id) -> PLAYER* {
        for (const GAME_PLAYER& block : game.players)
            if (block.player != nullptr && block.player->id == id) return block.player;
        return nullptr;
    };
    const auto tag = [](const PLAYER& player) { return std::string(player.get_link_tag(false).c_str()); };
    if (game.game_over && scheduled != nullptr) {
        std::string decisions;
        // Adds one decision, with a space before it unless it is the first. A save shows the
        // season's saves, the others wins and losses: "W: name (5-3) L: name (2-7) S: name (12)".
        const auto decision = [&](const char* mark, int32_t id, bool saves) {
            PLAYER* player = player_of_id(id);
            if (player == nullptr) return;
            if (!decisions.empty()) decisions += " ";
            decisions += std::string(mark) + ": " + tag(*player);
            if (!figures) return;
            // The sum has to be made before pitching_stats is read below, which gives whatever was
            // summed last. The league id is a real one here, because figures is true only with a
            // league.
            player->sum_pitching_stats_to_date(game_id, league_id);
            const PITCHING_STATS& season = player->pitching_stats();
            decisions += saves ? " (" + std::to_string(season.s) + ")"
                               : " (" + std::to_string(season.w) + "-" + std::to_string(season.l) + ")";
        };
        decision("W", scheduled->winning_pitcher, false);
        decision("L", scheduled->losing_pitcher, false);
        decision("S", scheduled->save_pitcher, true);
        if (!decisions.empty()) text += decisions + "\n";
    } else if (!game.game_over && game.batter != NO_GAME_PLAYER && (own_game || !game_not_begun(game))) {
        // The batter is an index into the players; the condition above has already ruled out
        // NO_GAME_PLAYER, which must not be used as one.
        const GAME_PLAYER& batter = game.players[static_cast<size_t>(game.batter)];
        if (batter.player != nullptr)
            text += "Batting: " + tag(*batter.player) + " (" + std::to_string(batter.batting.h) + "-" +
                    std::to_string(batter.batting.ab) + ")\n";
        // Sits inside the batter's branch, so the pitcher's line appears only when there is a
        // current batter. His figures are those of this game and need no season sum.
        if (game.pitcher != NO_GAME_PLAYER && game.players[static_cast<size_t>(game.pitcher)].player != nullptr) {
            const GAME_PLAYER& pitcher = game.players[static_cast<size_t>(game.pitcher)];
            const BASIC_PITCHING_STATS& line = pitcher.pitching;
            text += "Pitching: " + tag(*pitcher.player) + " (" + innings_text(line.ip, line.ipf) + " IP, " +
                    std::to_string(line.er) + " ER, " + std::to_string(line.bb) + " BB, " + std::to_string(line.k) +
                    " K)\n";
        }
    }
    // The game's home runs by side, each hitter with his count of the game above one and his season's total.
    std::string homers;
    for (int32_t side = 0; side < GAME_SIDES && figures; ++side) {
        std::string entries;
        for (const GAME_PLAYER& block : game.players) {
            if (block.side != side || block.player == nullptr || block.batting.hr <= 0) continue;
            if (!entries.empty()) entries += ", ";
            block.player->sum_batting_stats_to_date(game_id, league_id);
            // The game's count is shown only from two up: two today and 31 in the season read
            // "name 2 (31)", a single one "name (31)".
            entries += tag(*block.player) + " " + (block.batting.hr > 1 ? std::to_string(block.batting.hr) + " " : "") + "(" +
                       std::to_string(block.player->batting_stats().hr) + ")";
        }
        // A side without entries adds neither its abbreviation nor the gap, so the double space
        // stands only between two sides.
        if (entries.empty()) continue;
        const TEAM* team = game.sides[side].team;
        if (!homers.empty()) homers += "  ";
        homers += std::string(team != nullptr ? team->abbr.c_str() : "") + ": " + entries;
    }
    text += "HR - " + (homers.empty() ? std::string("None") : homers);
    // The series in the playoffs.
    const TEAM* away = game.sides[0].team;
    const TEAM* home = game.sides[1].team;
    if (scheduled != nullptr && scheduled->game_type == GT_PLAYOFF && league != nullptr && away != nullptr && home != nullptr) {
        if (const PLAYOFF_FIXTURE* series = league->find_playoff_series(away->team_id, home->team_id)) {
            // The series keeps its teams in an order of its own, which need not be that of this
            // game. If the home team is team_id0 with three wins to one, result0 is 3 and the wins
            // become 1 for the visitors and 3 for the home side.
            const bool first_is_away = series->team_id0 == away->team_id;
            const int32_t wins[2] = {first_is_away ? series->result0 : series->result1,
                                     first_is_away ? series->result1 : series->result0};
            // The line break comes first because the home run line above ends without one.
            text += "\n" + series_line(wins[0], wins[1], *away, *home);
        }
    }
    return text;
}

std::string series_line(int32_t away_wins, int32_t home_wins, const TEAM& away, const TEAM& home) {
    // Equal wins are settled first, 0-0 included ("Series is tied at 0."), so that below one side
    // is sure to lead.
    if (away_wins == home_wins) return "Series is tied at " + std::to_string(away_wins) + ".";
    const bool away_leads = away_wins > home_wins;
    // The leader is named and his wins come first, whichever side he is: one win for the visitors
    // and three for the home side end in "leads series, 3 to 1.".
    return std::string(get_link_tag(away_leads ? away : home, true, false).c_str()) + " leads series, " +
           std::to_string(away_leads ? away_wins : home_wins) + " to " + std::to_string(away_leads ? home_wins : away_wins) + ".";
}
