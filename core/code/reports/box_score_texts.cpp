// The worked-out texts of a box score page.
#include "reports/box_score_texts.h"

#include <cmath>

#include "model/news/mail_message.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_calendar_texts.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "simulation/game/game.h"
#include "zirk/ptrarray.h"

// Turns a few plain values into the short texts of a box score page, and works out a pitcher's
// game score and an estimate of the game's length. The functions keep no state between calls; only
// substitution_note_text builds on another one here, box_score_letter, for its leading letter. The
// letters count without a zero digit, so 26 gives "z", 27 "aa" and 28 "ab", while zero or less
// gives an empty text. The recap is the one text that becomes HTML here; the others are returned
// unescaped.
std::string box_score_letter(int32_t substitution) {
    std::string letters;
    for (int32_t n = substitution; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
    return letters;
}

std::string substitution_note_text(int32_t substitution, const std::string& name, int32_t position_entered,
                                   const std::string& replaced, int32_t inning) {
    const char* how = position_entered == 11 ? "pinch hit for" : position_entered == 12 ? "pinch ran for" : "substituted for";
    return box_score_letter(substitution) + " - " + name + " " + how + " " + replaced + " in the " + ordinal_text(inning);
}

std::string hit_event_text(const BOX_SCORE_HIT_EVENT& event) {
    std::string text = ordinal_text(event.inning) + " Inning off " + event.pitcher + ", " +
                       std::to_string(event.runners) + " on, " + std::to_string(event.outs) +
                       (event.outs == 1 ? " out" : " outs");
    return text;
}

std::string pitcher_result_text(const PITCHER_DECISION& d) {
    std::string text;
    // The first flag that is set decides, in the order win, loss, save, hold. The blown save is
    // tested apart from this chain, so it can follow a win or stand alone.
    if (d.won) text = "W (" + std::to_string(d.wins) + "-" + std::to_string(d.losses) + ")";
    else if (d.lost) text = "L (" + std::to_string(d.wins) + "-" + std::to_string(d.losses) + ")";
    else if (d.saved) text = "SV (" + std::to_string(d.saves) + ")";
    else if (d.hold) text = "H (" + std::to_string(d.holds) + ")";
    if (d.blown_save) text += "BS (" + std::to_string(d.blown_saves) + ")";
    return text;
}

std::string weather_text(const GAME_WEATHER_NOTE& w) {
    const std::string degrees = std::to_string(w.temperature) + " degrees";
    // A closed roof ends the text here, so neither sky nor wind is mentioned.
    if (w.roof_closed) return "Roof closed, " + degrees;
    // Any sky other than 1 to 3 is precipitation, and the temperature picks its kind: 33 degrees
    // gives "Snow", 34 gives "Rain".
    const char* sky = w.sky == 1 ? "Clear skies" : w.sky == 2 ? "Partly Cloudy" : w.sky == 3 ? "Cloudy"
                      : w.temperature < 34 ? "Snow" : "Rain";
    std::string text = std::string(sky) + " (" + degrees + "), ";
    if (w.wind_speed > 0)
        text += std::string("wind blowing ") + get_wind_direction_string(w.wind_direction, true).c_str() + " at " +
                std::to_string(w.wind_speed) + " mph";
    else
        text += "no wind";
    return text;
}

std::string game_length_text(int32_t minutes) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
    return text;
}

long game_score(const BASIC_PITCHING_STATS& l) {
    // With 7 innings, 1 extra out, 8 strikeouts, 5 hits, 2 runs, both earned, and 1 walk: 42 + 35
    // + 1 + 8 - 18 - 1 = 67.
    return 42L + 5L * l.ip + l.ipf + l.k - 2L * (l.ha + l.r + l.er) - l.bb;
}

int32_t estimate_game_minutes(const GAME& game) {
    double pitches = 0.0;
    for (const GAME_SIDE& side : game.sides)
        for (int16_t index : side.pitchers_used) pitches += game.players[static_cast<size_t>(index)].pitches_thrown;
    const int32_t innings = game.scheduled_game != nullptr ? game.scheduled_game->innings : 9;
    const int32_t runs = game.scheduled_game != nullptr ? game.scheduled_game->runs0 + game.scheduled_game->runs1 : 0;
    // With 290 pitches, 9 innings, 7 runs and no delay: 145 + 2 + 12 + 7 = 166 minutes. Without a
    // scheduled game, 9 innings and no runs are assumed.
    const double minutes = pitches / 2.0 + 2.0 + 1.5 * (innings > 1 ? innings - 1 : 0) + runs + game.delay_minutes;
    return static_cast<int32_t>(std::lround(minutes));
}

std::string recap_html(const char* text, const GAME& game) {
    std::string escaped;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        if (*p == '\r') {
            // A carriage return and line feed pair is taken as one break; otherwise it would give
            // two.
            if (p[1] == '\n') ++p;
            escaped += "<BR>";
        } else if (*p == '\n') {
            escaped += "<BR>";
        } else {
            const char c[2] = {*p, '\0'};
            append_html_text(escaped, c);
        }
    }
    // Links are put in after the escaping, because their own markup would otherwise be escaped
    // too.
    ZIRK_STRING linked(escaped.c_str());
    PTRARRAY teams(2, 2);
    for (const GAME_SIDE& side : game.sides)
        if (side.team != nullptr) teams.add(side.team);
    MAIL_MESSAGE::expand_team_links(linked, teams, true, nullptr);
    PTRARRAY players(64, 64);
    // The outer loop lists the players of side 0 before those of side 1, whatever their order in
    // the game.
    for (int32_t side = 0; side < GAME_SIDES; ++side)
        for (const GAME_PLAYER& block : game.players)
            if (block.side == side && block.player != nullptr) players.add(block.player);
    MAIL_MESSAGE::expand_player_links(linked, players, true, nullptr);
    return linked.c_str();
}
