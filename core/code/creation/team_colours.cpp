// Team colours.
#include "creation/team_colours.h"

#include <cstring>
#include <string>

#include "creation/team_cities.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "faces/face_generator.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/folder_listing.h"
#include "zirk/game_random.h"

namespace {

// Positions in TEAM_COLORS, so the two orders must agree; a name put in the wrong place would
// shift every colour after it. Shades of one family also have to stay next to each other, because
// create_default_colors_and_logo draws a shade by adding to the first: RED_1 is 10, and a draw of
// 3 gives 10 + 3 - 1 = 12, RED_3.
enum : int32_t {
    BLACK, WHITE, BLUE_1, BLUE_2, BLUE_3, CYAN_1, CYAN_2, GREEN_1, GREEN_2, PURPLE_1,
    RED_1, RED_2, RED_3, RED_4, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1,
};

// One team colour under the name a skin knows it by. The value is a full 32-bit colour with the
// opaque FF byte on top, so no entry can be mistaken for 0, which the lookups below use for "no
// answer".
struct NAMED_COLOUR {
    const char* name;
    uint32_t value;  // the default until a skin answers
};
// Distinct, plainly named colours; the skin's table replaces them.
constexpr NAMED_COLOUR TEAM_COLORS[TEAM_COLOR_COUNT] = {
    {"TEAM_COLOR_BLACK", 0xFF000000},    {"TEAM_COLOR_WHITE", 0xFFFFFFFF},    {"TEAM_COLOR_BLUE_1", 0xFF1E3A8A},
    {"TEAM_COLOR_BLUE_2", 0xFF0B2545},   {"TEAM_COLOR_BLUE_3", 0xFF13315C},   {"TEAM_COLOR_CYAN_1", 0xFF00A5B5},
    {"TEAM_COLOR_CYAN_2", 0xFF006D77},   {"TEAM_COLOR_GREEN_1", 0xFF1B5E20}, {"TEAM_COLOR_GREEN_2", 0xFF2E7D32},
    {"TEAM_COLOR_PURPLE_1", 0xFF4A148C}, {"TEAM_COLOR_RED_1", 0xFFC62828},   {"TEAM_COLOR_RED_2", 0xFFB71C1C},
    {"TEAM_COLOR_RED_3", 0xFF8B1A1A},    {"TEAM_COLOR_RED_4", 0xFFE53935},   {"TEAM_COLOR_ORANGE_1", 0xFFEF6C00},
    {"TEAM_COLOR_YELLOW_1", 0xFFFDD835}, {"TEAM_COLOR_YELLOW_2", 0xFFFBC02D}, {"TEAM_COLOR_GOLD_1", 0xFFC9A227},
    {"TEAM_COLOR_SILVER_1", 0xFFA8A9AD},
};
// Found by name only: it has no place in TEAM_COLORS, so get_team_color_by_index cannot reach it
// and no draw can give it to a team.
constexpr uint32_t DEFAULT_TITLE_BACKGROUND = 0xFF203040;

// Turns a table index into the colour value in force now. The tables below hold indices and go
// through here at each use, so a skin that changes a colour changes it for them too.
int32_t colour(int32_t index) { return get_team_color_by_index(index); }

// The colours that may go with one background. count must equal the number of outcomes filled in:
// the rest of the array is zero, which is BLACK, so too high a count would quietly draw extra
// blacks, and one above 10 would read past the array.
struct SECOND_ROW {
    int32_t background;
    int32_t count;
    int32_t outcomes[10];
};
// Each of the 19 colours has a row as background, and no row offers its own background, so with
// the built-in values the pair always differs. A colour listed twice is twice as likely: in the
// CYAN_1 row BLACK comes up in 2 of 6 draws.
constexpr SECOND_ROW SECOND_ROWS[] = {
    {BLACK, 8, {WHITE, CYAN_1, CYAN_2, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1}},
    {WHITE, 10, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1}},
    {BLUE_2, 8, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_1, RED_2}},
    {BLUE_3, 8, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_3, RED_4}},
    {CYAN_1, 6, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2}},
    {CYAN_2, 6, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2}},
    {GREEN_1, 6, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2}},
    {GREEN_2, 6, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2}},
    {PURPLE_1, 8, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, CYAN_1, CYAN_2}},
    {RED_1, 7, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, YELLOW_1, YELLOW_2}},
    {RED_2, 7, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, YELLOW_1, YELLOW_2}},
    {RED_3, 7, {BLACK, WHITE, BLUE_2, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2}},
    {RED_4, 7, {BLACK, WHITE, BLUE_1, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2}},
    {ORANGE_1, 5, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1}},
    {YELLOW_1, 7, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2}},
    {YELLOW_2, 7, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2}},
    {GOLD_1, 8, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, WHITE}},
    {SILVER_1, 10, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1}},
    {BLUE_1, 6, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1}},
};

// A club's colours as indices into TEAM_COLORS, not as colour values. How the nickname is compared
// depends on the table: anywhere inside the team's nickname for CLUB_ROWS, whole for
// PRESET_CLUB_ROWS.
struct CLUB_COLOUR_ROW {
    const char* nickname;
    int32_t background;
    int32_t second;
    int32_t text;
};
constexpr CLUB_COLOUR_ROW CLUB_ROWS[] = {
    {"Orioles", ORANGE_1, BLACK, WHITE},  {"Red Sox", BLACK, BLACK, RED_1},      {"Yankees", WHITE, BLACK, BLACK},
    {"Rays", BLUE_3, BLACK, WHITE},       {"Blue Jays", BLUE_1, BLACK, WHITE},   {"White Sox", WHITE, BLACK, BLACK},
    {"Indians", BLUE_3, BLACK, RED_2},    {"Tigers", BLUE_2, WHITE, ORANGE_1},   {"Royals", BLUE_1, BLACK, WHITE},
    {"Twins", BLUE_2, BLACK, RED_2},      {"Angels", RED_3, BLUE_1, WHITE},      {"Athletics", GREEN_1, BLACK, YELLOW_1},
    {"Mariners", CYAN_2, BLUE_2, WHITE},  {"Rangers", BLUE_1, BLACK, RED_1},     {"Braves", BLUE_3, RED_1, WHITE},
    {"Marlins", CYAN_1, BLACK, BLACK},    {"Mets", BLUE_3, BLACK, ORANGE_1},     {"Phillies", RED_1, BLACK, WHITE},
    {"Nationals", BLUE_3, BLACK, RED_1},  {"Cubs", BLUE_1, BLACK, RED_1},        {"Reds", RED_2, BLACK, WHITE},
    {"Astros", RED_1, YELLOW_1, WHITE},   {"Brewers", BLUE_2, BLACK, YELLOW_1},  {"Pirates", BLACK, BLACK, YELLOW_2},
    {"Cardinals", RED_1, BLACK, WHITE},   {"Diamondbacks", RED_1, BLACK, WHITE}, {"Rockies", PURPLE_1, BLACK, WHITE},
    {"Dodgers", BLUE_1, BLACK, WHITE},    {"Padres", BLUE_2, BLACK, GOLD_1},     {"Giants", BLACK, BLACK, ORANGE_1},
    {"Expos", BLUE_1, BLACK, RED_1},
};

// The major league preset's clubs carry nicknames of their own in place of the clubs of the table above;
// each takes the colours of the club it stands for (matched whole).
constexpr CLUB_COLOUR_ROW PRESET_CLUB_ROWS[] = {
    {"Meteors", ORANGE_1, BLACK, WHITE},      {"Sentinels", BLACK, BLACK, RED_1},
    {"Silver Arrows", WHITE, BLACK, BLACK},   {"Catamounts", BLUE_3, BLACK, WHITE},
    {"Rattlers", BLUE_1, BLACK, WHITE},       {"Lumberjacks", WHITE, BLACK, BLACK},
    {"Griffins", BLUE_3, BLACK, RED_2},       {"Warhawks", BLUE_2, WHITE, ORANGE_1},
    {"Wave Riders", BLUE_1, BLACK, WHITE},    {"Road Runners", BLUE_2, BLACK, RED_2},
    {"Hornets", RED_3, BLUE_1, WHITE},        {"Green Wave", GREEN_1, BLACK, YELLOW_1},
    {"Snow Geese", CYAN_2, BLUE_2, WHITE},    {"Black Sheep", BLUE_1, BLACK, RED_1},
    {"Valiants", BLUE_3, RED_1, WHITE},       {"Gulls", CYAN_1, BLACK, BLACK},
    {"Gladiators", BLUE_3, BLACK, ORANGE_1},  {"Night Owls", RED_1, BLACK, WHITE},
    {"Bay Bombers", BLUE_3, BLACK, RED_1},    {"Crimson Flyers", BLUE_1, BLACK, RED_1},
    {"Thrashers", RED_2, BLACK, WHITE},       {"Crusaders", RED_1, YELLOW_1, WHITE},
    {"Steamers", BLUE_2, BLACK, YELLOW_1},    {"Raccoons", BLACK, BLACK, YELLOW_2},
    {"Thunderbirds", RED_1, BLACK, WHITE},    {"Yellow Hammers", RED_1, BLACK, WHITE},
    {"Tiburones", PURPLE_1, BLACK, WHITE},    {"White Tails", BLUE_1, BLACK, WHITE},
    {"Ospreys", BLUE_2, BLACK, GOLD_1},       {"Cannons", BLACK, BLACK, ORANGE_1},
};

// The values 1, 2 and 0 together mean that a team has not been given colours yet; opaque colours
// cannot collide with them. All three must match, so a team with even one colour set by hand keeps
// what it has.
bool has_no_colours(const TEAM& team) {
    return team.background_color == 1 && team.secondary_color == 2 && team.text_color == 0;
}

}  // namespace

// The skin answers first, then the built-in table, then the title background; a null or unknown
// name gives 0. Values come back signed, so opaque black, 0xFF000000, is the negative number
// -16777216, and callers should compare for equality, not by size.
int32_t get_team_color(const char* name) {
    if (name == nullptr) return 0;
    if (const int32_t skin = get_skin_colour_value(name); skin != 0) return skin;
    for (const NAMED_COLOUR& entry : TEAM_COLORS)
        if (std::strcmp(entry.name, name) == 0) return static_cast<int32_t>(entry.value);
    if (std::strcmp(name, "DEFAULT_TITLE_BACKGROUND_COLOUR") == 0) return static_cast<int32_t>(DEFAULT_TITLE_BACKGROUND);
    return 0;
}

int32_t get_team_color_by_index(int32_t index) {
    // Outside 0 to TEAM_COLOR_COUNT - 1 the answer is 0, and neither the skin nor the table is
    // asked.
    if (index < 0 || index >= TEAM_COLOR_COUNT) return 0;
    // The skin's team colour of that number; without a skin (a run with no window) the built-in value.
    if (const int32_t skin = ui_services().team_colour(index); skin != 0) return skin;
    return static_cast<int32_t>(TEAM_COLORS[index].value);
}

// Takes a colour value, not an index, and finds its row by comparing values under the current
// skin. For GREEN_1 a draw of 3 out of 6 picks outcomes[2], GOLD_1. If a skin gives two colours
// the same value, the earlier row is used. A background that is no team colour gives black without
// using a random draw.
int32_t pick_second_team_color(int32_t background) {
    for (const SECOND_ROW& row : SECOND_ROWS) {
        if (colour(row.background) == background) return colour(row.outcomes[random_1_to_n(row.count) - 1]);
    }
    return colour(BLACK);
}

void randomize_uniform_colors(TEAM& team) {
    // The default jersey: the first of the face pictures' list or one drawn from it with their own
    // generator; none without face pictures.
    const int32_t choice = random_1_to_n(3);
    // -1 stands for no jersey and remains when there are no face pictures. The draw above is made
    // either way, so the random sequence does not depend on whether they are loaded. With them,
    // the first jersey comes up directly in one case of three.
    team.default_jersey_id = -1;
    if (myfacegen != nullptr && !myfacegen->default_jerseys().empty())
        team.default_jersey_id = static_cast<int16_t>(choice == 1 ? myfacegen->default_jerseys().front().id
                                                                   : myfacegen->pick_random_jersey_id());
    // A percentage roll: a draw of 16384 gives 1 + 50 = 51. The highest draw, 32767, gives 101,
    // which the final else takes in, so the chain below must end in an open branch.
    const int32_t p = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 100);
    const int32_t bg = team.background_color;
    const int32_t text = team.text_color;
    const int32_t white = static_cast<int32_t>(0xFFFFFFFFu);
    const int32_t black = static_cast<int32_t>(0xFF000000u);
    // The basic uniform: white jersey, everything else in the background colour. The branches
    // below only name what differs from it. The two empty ones, 20 to 39 and 60 to 74, keep it as
    // it is and must stay, since they hold those ranges back from the branches after them.
    int32_t cap = bg, visor = bg, main = white, second = bg, stripes = bg;
    if (p <= 19) {
        cap = black;
        visor = black;
        second = text;
        stripes = text;
    } else if (p <= 39) {
    } else if (p <= 59) {
        cap = black;
    } else if (p <= 74) {
    } else if (p <= 84) {
        visor = text;
    } else if (p <= 89) {
        // With the jersey itself in the background colour, the second colour and the pin stripes
        // move to the text colour; left at their defaults they would vanish into the cloth.
        main = bg;
        second = text;
        stripes = text;
    } else {
        visor = text;
        main = bg;
        second = text;
        stripes = text;
    }
    team.ballcaps_main_color = cap;
    team.ballcaps_visor_color = visor;
    team.jersey_main_color = main;
    team.jersey_secondary_color = second;
    team.jersey_pin_stripes_color = stripes;
}

// Overwrites the three team colours whether or not they were set before, and leaves them alone
// when no row matches. The uniform colours are not touched, so they follow only when
// randomize_uniform_colors runs afterwards.
void set_default_colors_by_nickname(TEAM& team) {
    const std::string nickname = team.nickname.c_str();
    for (const CLUB_COLOUR_ROW& row : CLUB_ROWS) {
        // Case-sensitive search inside the nickname: "Manta Rays" takes the "Rays" row,
        // "Stingrays" does not. The loop runs on after a match, so with several matching rows the
        // last one decides.
        bool match = nickname.find(row.nickname) != std::string::npos;
        if (std::strcmp(row.nickname, "Angels") == 0) match = match || team.name == "Los Angeles Angels of";
        if (!match) continue;
        team.background_color = colour(row.background);
        team.secondary_color = colour(row.second);
        team.text_color = colour(row.text);
    }
    // Compared whole, so "Sea Gulls" does not take the "Gulls" row. Running second, this table
    // would win over the one above if a nickname matched both.
    for (const CLUB_COLOUR_ROW& row : PRESET_CLUB_ROWS) {
        if (nickname != row.nickname) continue;
        team.background_color = colour(row.background);
        team.secondary_color = colour(row.second);
        team.text_color = colour(row.text);
    }
}

// Colours are drawn only for a team that has none, but the uniform is drawn anew on each call. The
// order matters: the uniform is built from the team colours, and the pictures at the end need the
// final, normalized values of both.
void create_default_colors_and_logo(DATABASE& database, TEAM& team) {
    if (has_no_colours(team)) {
        const std::string nickname = team.nickname.c_str();
        int32_t background = -1;
        // The first word found decides, in the order of this chain and not of the nickname: "Blue
        // Seals" contains both "Blue" and "Sea" and becomes blue. The search is case-sensitive and
        // also matches the start of longer words, as in "Redwoods".
        if (nickname.find("Red") != std::string::npos) {
            background = RED_1 + random_1_to_n(4) - 1;
        } else if (nickname.find("Blue") != std::string::npos) {
            background = BLUE_1 + random_1_to_n(3) - 1;
        } else if (nickname.find("Green") != std::string::npos) {
            background = GREEN_1 + random_1_to_n(2) - 1;
        } else if (nickname.find("Yellow") != std::string::npos) {
            background = YELLOW_1 + random_1_to_n(2) - 1;
        } else if (nickname.find("Sea") != std::string::npos) {
            background = CYAN_1 + random_1_to_n(2) - 1;
        } else if (nickname.find("Black") != std::string::npos) {
            background = BLACK;
        } else if (nickname.find("White") != std::string::npos) {
            background = WHITE;
        } else if (nickname.find("Gold") != std::string::npos) {
            background = GOLD_1;
        } else if (nickname.find("Silver") != std::string::npos) {
            background = SILVER_1;
        } else if (nickname.find("Purple") != std::string::npos) {
            background = PURPLE_1;
        } else {
            // No colour word in the nickname: any of the 19 colours, a draw of 1 to 19 becoming
            // index 0 to 18.
            background = random_1_to_n(TEAM_COLOR_COUNT) - 1;
        }
        team.background_color = colour(background);
        // Must follow the background, whose value selects the row of colours to draw from.
        team.text_color = pick_second_team_color(team.background_color);
    }
    // A team without a nickname skips the search for a logo file and gets a random logo at once;
    // the others get one only when the search finds nothing.
    if (team.nickname.is_empty() || !find_team_logo_file(database, team, false)) create_random_team_logo(database, team);
    randomize_uniform_colors(team);
    // The colours as a load takes them (fully opaque), so that the world goes on alike saved or not.
    normalize_colors_as_loaded(team);
    // The team's jersey and cap pictures in its new colours: the jersey's is written for the world at once
    // (an older one of the team would stand in for it otherwise), and both are kept for the face pictures.
    if (myfacegen != nullptr) {
        team.clear_uniform_cache();
        myfacegen->build_team_jersey_texture(team, team.default_jersey_id);
        myfacegen->cap_texture(&team);
    }
}

// Goes through every league of the world and gives its active teams colours, logo and uniform;
// with only_added_later, just the teams flagged as added later. Without a world it returns before
// the progress dialog is opened.
void create_all_logos(DATABASE& database, bool only_added_later) {
    if (database.world == nullptr) return;
    WORLD& world = *database.world;
    UI_SERVICES& ui = ui_services();
    // Every logo and scaled copy is a new file of the league's picture folder: one listing serves them.
    FOLDER_LISTING_SCOPE listing;
    ui.show_progress_dialog("Please wait...", "Creating Logos", world.leagues.get_count(), false);
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(l);
        if (league == nullptr) continue;
        for (TEAM* team : league_teams(database, *league)) {
            if (team->inactive != 0 || (only_added_later && team->added_later == 0)) continue;
            create_default_colors_and_logo(database, *team);
            // Clears the flag once the team is done, so a later run with only_added_later passes
            // it over and does not draw its uniform again.
            team->added_later = 0;
        }
        // Done for each league, even when all its teams were passed over.
        ensure_league_logo(database, *league);
        ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
}
