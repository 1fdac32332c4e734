// The feat articles of a finished game, the career milestone articles, the sentence of a batter's plate
// appearances and the rules that pick a game's feats.
#include "news/game_feat_news.h"

#include <algorithm>

#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "news/news_composing.h"
#include "news/text_grammar.h"

using namespace news;

namespace {

// Accomplishment types the feats record.
constexpr int32_t ACCOMPLISHMENT_MULTI_HOMER = 1;
constexpr int32_t ACCOMPLISHMENT_FIVE_HITS = 2;
constexpr int32_t ACCOMPLISHMENT_CYCLE = 4;
constexpr int32_t ACCOMPLISHMENT_NO_HITTER = 5;
// An open streak below this length makes no article, neither when it grows nor when it ends.
constexpr int32_t STREAK_FIRST_ANNOUNCED = 20;
// Up to this length only multiples of five are announced, above it every game: 20, 25, 30, 31, 32
// and so on.
constexpr int32_t STREAK_EVERY_GAME_AFTER = 30;
constexpr int32_t STRIKEOUT_FEAT = 15;
// A shutout with more hits than this gets no shutout article; pitcher_feats then tries the
// strikeout feat and last a plain club line.
constexpr int32_t SHUTOUT_MAX_HITS = 6;

// The categories and lines of one feat.
struct FEAT {
    // Category numbers that post_feat passes to category_text. The subject is the higher number in
    // some rows and the lower in others, so neither can be derived from the other.
    int32_t subject;
    int32_t body;
    // Templates for fill_line. A template set in the FEAT_CALL takes the place of the one here.
    const char* club_line;     // null: none
    const char* history_line;  // null: none
    // Added to the player's performance morale once the article is posted; 0 leaves it unchanged.
    int32_t morale;
};

const FEAT SHUTOUT = {23, 22,
                      "%n pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!",
                      "Pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!", 50};
const FEAT STRIKEOUTS = {651, 650, "%n strikes out %k against the %ot.", "Strikes out %k against the %ot.",
                         40};
const FEAT NO_HITTER = {373, 374,
                        "%n pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!",
                        "Pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!", 150};
const FEAT PERFECT_GAME = {375, 376, "%n pitches a PERFECT GAME against the %ot, striking out %k hitters!",
                           "Pitches a PERFECT GAME against the %ot, striking out %k hitters!", 200};
// The count is written out as a word, so this row fits only a game with exactly three home runs;
// FOUR_HOMERS quotes %hr instead.
const FEAT THREE_HOMERS = {
    25, 24, "%n hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    "Hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!", 0};
const FEAT FOUR_HOMERS = {
    380, 379, "%n hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    "Hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!", 0};
// Both lines are null because send_five_hit_game_news builds them from the extra-base hits of the
// game.
const FEAT FIVE_HITS = {378, 377, nullptr, nullptr, 50};
const FEAT CYCLE = {381, 382,
                    "%n hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.",
                    "Hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.", 0};
// The streak rows carry no lines and no morale; streak_feats adds those itself, since fill_line
// does not know the streak's %g.
const FEAT STREAK = {655, 654, nullptr, nullptr, 0};
const FEAT STREAK_END = {657, 656, nullptr, nullptr, 0};

// The counts of a game line that the literal lines quote.
struct LINE_COUNTS {
    // The zeros matter: a count that a game line does not supply stays 0 and would be quoted as 0.
    int32_t hr = 0, d = 0, t = 0, h = 0, k = 0, bb = 0, ab = 0, bi = 0, r = 0;
};

LINE_COUNTS counts_of(const BASIC_BATTING_STATS& line) {
    LINE_COUNTS c;
    c.hr = line.hr;
    c.d = line.d;
    c.t = line.t;
    c.h = line.h;
    c.k = line.k;
    c.bb = line.bb;
    c.ab = line.ab;
    c.bi = line.rbi;
    c.r = line.r;
    return c;
}

// For a pitcher the hits, doubles, triples, home runs and runs are those he allowed. bi is not set
// and stays 0, so a pitcher's template should not quote %bi.
LINE_COUNTS counts_of(const BASIC_PITCHING_STATS& line) {
    LINE_COUNTS c;
    c.hr = line.hra;
    c.d = line.da;
    c.t = line.ta;
    c.h = line.ha;
    c.k = line.k;
    c.bb = line.bb;
    c.ab = line.ab;
    c.r = line.r;
    return c;
}

bool has_placeholder(const std::string& text, const char* placeholder) {
    return text.find(placeholder) != std::string::npos;
}

// Fills a single occurrence, so a template that quotes the same count twice would keep its second
// placeholder.
void fill_count(std::string& text, const char* placeholder, int32_t count) {
    if (has_placeholder(text, placeholder)) replace_first(text, placeholder, number(count));
}

// Fills the placeholders in their order, each once: "%n", "%ot", then the counts ("%hr" before "%h"); a
// placeholder the text lacks is not composed.
std::string fill_line(std::string text, const PLAYER& player, const TEAM& opponent, const LINE_COUNTS& c) {
    if (has_placeholder(text, "%n")) replace_first(text, "%n", html_link(player));
    if (has_placeholder(text, "%ot")) replace_first(text, "%ot", get_html_link(opponent, true).c_str());
    // %hr has to go before %h, because %h is also the start of %hr: with 5 hits and 2 home runs,
    // filling %h first could turn "%hr HR" into "5r HR".
    fill_count(text, "%hr", c.hr);
    fill_count(text, "%d", c.d);
    fill_count(text, "%t", c.t);
    fill_count(text, "%h", c.h);
    fill_count(text, "%k", c.k);
    fill_count(text, "%bb", c.bb);
    fill_count(text, "%ab", c.ab);
    fill_count(text, "%bi", c.bi);
    fill_count(text, "%r", c.r);
    tidy_english(text);
    return text;
}

// Changes the morale by a positive or negative amount. The sum is formed in 32 bits and held to
// the 16-bit range before the cast, so 32700 + 150 gives 32767 and does not wrap to a negative
// value.
void raise_performance_morale(PLAYER& player, int32_t amount) {
    if (amount == 0) return;
    player.morale_player_performance = static_cast<int16_t>(
        std::clamp<int32_t>(player.morale_player_performance + amount, INT16_MIN, INT16_MAX));
}

// What one feat article takes besides the feat's own table row.
struct FEAT_CALL {
    // These pointers are borrowed for the length of one send function. post_feat dereferences
    // player, team and opponent without a test; only game may be null.
    PLAYER* player;
    TEAM* team;
    TEAM* opponent;
    const TEXT_GAME_VIEW* game;
    LINE_COUNTS counts;
    std::string subject_text;  // the fifth argument of the subject (kind 9); empty: the league (kind 11)
    std::string body_text;     // the same for the body
    // This flag, not an empty text, decides which fifth argument post_feat passes, so a sender
    // that sets subject_text or body_text must set the matching flag too.
    bool subject_is_text = false;
    bool body_is_text = false;
    std::string tail;  // appended before the season summary
    // Optional replacements for the row's templates. They are not owned: the strings behind them
    // must outlive the call to post_feat.
    const char* club_line = nullptr;
    const char* history_line = nullptr;
};

// Posts the article of one feat, then writes the club line, the history line and the morale. It
// expects the player's totals to hold just this game's line, as pitcher_call and batter_call leave
// them.
void post_feat(const FEAT& feat, FEAT_CALL& call) {
    PLAYER& player = *call.player;
    TEAM& team = *call.team;
    TEAM& opponent = *call.opponent;
    LEAGUE* league = league_of(team);
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_GAME_PERFORMANCE,
                                        MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    // Named locals, because the arguments below take their addresses and these must stay valid
    // until category_text has returned.
    ZIRK_STRING subject_arg(call.subject_text.c_str());
    ZIRK_STRING body_arg(call.body_text.c_str());
    // The first four arguments are the same for subject and body; only the fifth differs. Without
    // a game view the fourth is marked as none.
    const ARG base[4] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                         ARG(&opponent, TEXT_ARG_TEAM),
                         ARG(call.game, call.game != nullptr ? TEXT_ARG_GAME : TEXT_ARG_NONE)};
    const ARG league_arg(league, TEXT_ARG_LEAGUE);
    const std::string subject =
        category_text(feat.subject, base[0], base[1], base[2], base[3],
                      call.subject_is_text ? ARG(&subject_arg, TEXT_ARG_STRING) : league_arg);
    std::string body = category_text(feat.body, base[0], base[1], base[2], base[3],
                                     call.body_is_text ? ARG(&body_arg, TEXT_ARG_STRING) : league_arg);
    message->add_player_id(player.id);
    message->add_team_id(team.team_id);
    message->add_team_id(opponent.team_id);
    message->add_league_id(team.league_id);
    message->add_league_id(opponent.league_id);
    // The tail comes between the article and the season summary, and therefore has to bring its
    // own line breaks.
    body += call.tail + season_summary(league, player, false);
    post(message, subject, body);

    // The call's template wins over the row's. When both are null, that line is not written at
    // all.
    const char* club_line = call.club_line != nullptr ? call.club_line : feat.club_line;
    const char* history_line = call.history_line != nullptr ? call.history_line : feat.history_line;
    if (club_line != nullptr)
        team.add_news(fill_line(club_line, player, opponent, call.counts).c_str(), true);
    if (history_line != nullptr) {
        const std::string line = fill_line(history_line, player, opponent, call.counts);
        if (!line.empty()) player.add_history_line(line.c_str());
    }
    raise_performance_morale(player, feat.morale);
}

// Prepares a pitcher's feat. It replaces his pitching totals with this one game, so sums held
// there before are gone; a caller that still needs them must copy them first.
FEAT_CALL pitcher_call(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                       const BASIC_PITCHING_STATS& line) {
    player.pitching_stats() = PITCHING_STATS();
    player.pitching_stats().accumulate_basic_pitching(line);
    // The values are positional and follow the member order of FEAT_CALL: both texts empty, both
    // flags false, then two line breaks as the tail. Inserting a member before tail shifts them.
    FEAT_CALL call{&player, &team, &opponent, game, counts_of(line), {}, {}, false, false, "(nl)(nl)"};
    return call;
}

// The batter's counterpart of pitcher_call: his batting totals are overwritten with this game's
// line in the same way.
FEAT_CALL batter_call(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                      const BASIC_BATTING_STATS& line) {
    player.batting_stats() = BATTING_STATS();
    player.batting_stats().accumulate_basic_batting(line);
    FEAT_CALL call{&player, &team, &opponent, game, counts_of(line), {}, {}, false, false, "(nl)(nl)"};
    // The sentence of his plate appearances becomes the body's fifth argument, while the subject
    // keeps the league as its own.
    call.body_text = describe_game_at_bats(player);
    call.body_is_text = true;
    return call;
}

// The meaning of v0 to v3 depends on the type, and the callers fix it. For a team without a league
// nothing is recorded, yet the article is still posted, as the senders do not ask for the result.
void record_accomplishment(const FEAT_CALL& call, int32_t type, int32_t v0, int32_t v1, int32_t v2,
                           int32_t v3) {
    LEAGUE* league = league_of(*call.team);
    if (league == nullptr) return;
    league->add_accomplishment(type, call.player->id, call.team->team_id, league->season_year, v0, v1, v2, v3,
                               call.opponent->team_id);
}

void record_batting_accomplishment(const FEAT_CALL& call, int32_t type) {
    // The four values are hits, at bats, home runs and runs batted in, in that order, for each
    // batting type recorded this way.
    const LINE_COUNTS& c = call.counts;
    record_accomplishment(call, type, c.h, c.ab, c.hr, c.bi);
}

void record_no_hitter(const FEAT_CALL& call, const BASIC_PITCHING_STATS& line, bool perfect) {
    // Perfect games share the no-hitter type; the fourth value, 1 or 0, is what tells them apart.
    record_accomplishment(call, ACCOMPLISHMENT_NO_HITTER, line.ip, line.bb, line.k, perfect ? 1 : 0);
}

// The streak's length as a text, for subject and body.
void set_streak_texts(FEAT_CALL& call) {
    const int32_t league_id = call.team->league_id;
    // The length is read from the player at this moment, so it is right only while the streak is
    // in the state the article speaks of: not yet ended for the end article, already extended for
    // the other.
    call.subject_text = number(call.player->get_open_streak_length(league_id));
    // This overwrites the plate appearance sentence from batter_call. A sender that wants to keep
    // the sentence must move it elsewhere first.
    call.body_text = call.subject_text;
    call.subject_is_text = true;
    call.body_is_text = true;
}

// Returns a literal or, for a home run, a pointer into scratch. The result must be used before
// scratch is changed, as describe_game_at_bats does by appending it at once.
const char* plate_appearance_phrase(const SHORT_BATTING_STATS& pa, std::string& scratch) {
    const int32_t rbi = pa.rbi;
    switch (pa.result) {
        case AT_BAT_RESULT_STRIKEOUT:
            return "struck out";
        case AT_BAT_RESULT_WALK:
            return rbi != 0 ? "walked in a run" : "walked";
        case AT_BAT_RESULT_OTHER_OUT:
            return "made an out";
        case AT_BAT_RESULT_GROUND_OUT:
            return "grounded out";
        case AT_BAT_RESULT_FLY_OUT:
            return "flied out";
        case AT_BAT_RESULT_SINGLE:
            // The last branch takes three runs and anything above. The same ladder serves doubles
            // and triples.
            return rbi == 0   ? "singled"
                   : rbi == 1 ? "hit an RBI single"
                   : rbi == 2 ? "hit a two-run single"
                              : "hit a three-run single";
        case AT_BAT_RESULT_DOUBLE:
            return rbi == 0   ? "doubled"
                   : rbi == 1 ? "hit an RBI double"
                   : rbi == 2 ? "hit a two-run double"
                              : "hit a three-run double";
        case AT_BAT_RESULT_TRIPLE:
            return rbi == 0   ? "tripled"
                   : rbi == 1 ? "hit an RBI triple"
                   : rbi == 2 ? "hit a two-run triple"
                              : "hit a three-run triple";
        case AT_BAT_RESULT_HOME_RUN: {
            // The wording depends on the runs batted in alone: 0 or 1 reads as a solo home run, 4
            // or more as a grand slam.
            scratch = rbi <= 1   ? "hit a solo-shot"
                      : rbi == 2 ? "hit a two-run home run"
                      : rbi == 3 ? "hit a three-run home run"
                                 : "hit a GRAND SLAM";
            const PLAYER* pitcher =
                pa.opponent_player_id > 0 ? lookups().player(pa.opponent_player_id) : nullptr;
            scratch += " off " + (pitcher != nullptr ? tag(*pitcher, true) : std::string());
            return scratch.c_str();
        }
        case AT_BAT_RESULT_HIT_BY_PITCH:
            return "was hit by a pitch";
        case AT_BAT_RESULT_CATCHER_INTERFERENCE:
            return "reached via catchers interference";
        default:
            return "came to the plate";
    }
}

}  // namespace

// Joins the plate appearances in the game work list into one sentence that begins with the
// player's tag. The list must still hold this game's entries when the article is composed.
std::string describe_game_at_bats(const PLAYER& player) {
    const int32_t count = player.live().game_work_list.get_count();
    // Without entries the result is a single space, and batter_call still passes that on as the
    // body's text.
    if (count == 0) return " ";
    std::string text = tag(player, true) + " ";
    std::string scratch;
    for (int32_t i = 0; i < count; ++i) {
        const auto* pa = player.live().game_work_list.get_as<SHORT_BATTING_STATS>(i);
        if (pa != nullptr) {
            text += plate_appearance_phrase(*pa, scratch);
            text += " in the " + ordinal(pa->inning);
        }
        // The separator follows from the position. With three entries, i = 0 adds a comma, i = 1
        // adds "and" and i = 2 adds the full stop; a single entry gets just the full stop.
        text += i == count - 1 ? "." : i == count - 2 ? " and " : ", ";
    }
    return text;
}

void send_shutout_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                       const BASIC_PITCHING_STATS& line) {
    // No accomplishment is recorded for a shutout; it leaves the article, the two lines and the
    // morale.
    FEAT_CALL call = pitcher_call(player, team, opponent, game, line);
    post_feat(SHUTOUT, call);
}

void send_strikeout_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                              const BASIC_PITCHING_STATS& line) {
    // The accomplishment for such a game is not recorded here but in milestone_feats, and there
    // for regular-season games alone.
    FEAT_CALL call = pitcher_call(player, team, opponent, game, line);
    post_feat(STRIKEOUTS, call);
}

void send_no_hitter_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                         const BASIC_PITCHING_STATS& line) {
    FEAT_CALL call = pitcher_call(player, team, opponent, game, line);
    record_no_hitter(call, line, false);
    post_feat(NO_HITTER, call);
}

void send_perfect_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                            const BASIC_PITCHING_STATS& line) {
    FEAT_CALL call = pitcher_call(player, team, opponent, game, line);
    record_no_hitter(call, line, true);
    post_feat(PERFECT_GAME, call);
}

void send_three_homer_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                                const BASIC_BATTING_STATS& line) {
    FEAT_CALL call = batter_call(player, team, opponent, game, line);
    // Three-homer and four-homer games share one type; the home run count stored as the third
    // value tells them apart.
    record_batting_accomplishment(call, ACCOMPLISHMENT_MULTI_HOMER);
    post_feat(THREE_HOMERS, call);
}

void send_four_homer_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                               const BASIC_BATTING_STATS& line) {
    FEAT_CALL call = batter_call(player, team, opponent, game, line);
    record_batting_accomplishment(call, ACCOMPLISHMENT_MULTI_HOMER);
    post_feat(FOUR_HOMERS, call);
}

void send_five_hit_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                             const BASIC_BATTING_STATS& line) {
    FEAT_CALL call = batter_call(player, team, opponent, game, line);
    // Names just the kinds of extra-base hits that occurred. A game of 5-6 with 2 doubles, no
    // triple, 1 home run, 4 RBI and 2 runs ends in "2 2B, 1 HR, 4 RBI and 2 R."
    std::string extra;
    if (line.d > 0) extra += "%d 2B, ";
    if (line.t > 0) extra += "%t 3B, ";
    if (line.hr > 0) extra += "%hr HR, ";
    extra += "%bi RBI and %r R.";
    // The two strings must stay alive and unchanged until post_feat returns, because the call
    // keeps bare pointers into them.
    const std::string club_line = "%n goes %h-%ab against the %ot, with " + extra;
    const std::string history_line = "Goes %h-%ab against the %ot, with " + extra;
    call.club_line = club_line.c_str();
    call.history_line = history_line.c_str();
    record_batting_accomplishment(call, ACCOMPLISHMENT_FIVE_HITS);
    post_feat(FIVE_HITS, call);
}

void send_cycle_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                     const BASIC_BATTING_STATS& line) {
    FEAT_CALL call = batter_call(player, team, opponent, game, line);
    record_batting_accomplishment(call, ACCOMPLISHMENT_CYCLE);
    post_feat(CYCLE, call);
}

void send_hitting_streak_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                              const BASIC_BATTING_STATS& line) {
    FEAT_CALL call = batter_call(player, team, opponent, game, line);
    // Must run before set_streak_texts, which replaces body_text by the streak's length. This way
    // the body quotes the length and the sentence of plate appearances still follows it.
    call.tail = "(nl)" + call.body_text + "(nl)(nl)";
    set_streak_texts(call);
    post_feat(STREAK, call);
}

void send_hitting_streak_end_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                                  const BASIC_BATTING_STATS& line) {
    FEAT_CALL call = batter_call(player, team, opponent, game, line);
    // Here the plate appearance sentence is dropped on purpose of the text arguments: subject and
    // body both receive the length of the streak, and the tail stays two line breaks.
    set_streak_texts(call);
    post_feat(STREAK_END, call);
}

// --- The rules of the feats -----------------------------------------------------------------------

namespace {

constexpr int32_t ACCOMPLISHMENT_STRIKEOUT_GAME = 3;
constexpr int32_t ACCOMPLISHMENT_STREAK_ENDED = 17;
constexpr int32_t FOUR_HITS = 4;
constexpr int32_t RBI_FEAT = 6;
// From six to seven runs batted in the line is posted with to_league false, from eight on with
// true.
constexpr int32_t RBI_FEAT_TO_LEAGUE = 8;
// Morale for a shutout that gets a club line in place of an article; the SHUTOUT row gives 50.
constexpr int32_t SHUTOUT_TEXT_MORALE = 20;
constexpr int32_t STREAK_TEXT_MORALE = 50;

// Compares by address, so the winning, losing or saving pitcher must be the same object as in the
// lines. The result points into facts and is null when the player has no line.
const GAME_FEAT_LINE* find_line(const GAME_FEAT_FACTS& facts, const PLAYER* player) {
    if (player == nullptr) return nullptr;
    for (const GAME_FEAT_LINE& line : facts.lines)
        if (line.player == player) return &line;
    return nullptr;
}

// A club news line of a game that makes no article; %g is the open hitting streak.
void post_club_line(const char* text, PLAYER& player, TEAM& team, const TEAM& opponent, const LINE_COUNTS& counts,
                    bool to_league, int32_t streak = 0) {
    // fill_line leaves %g alone, so it is still there for the streak's count to be put in below.
    std::string line = fill_line(text, player, opponent, counts);
    // The filled line is tidy already; only the streak's count may ask for it again.
    if (has_placeholder(line, "%g")) {
        replace_first(line, "%g", number(streak));
        tidy_english(line);
    }
    team.add_news(line.c_str(), to_league);
}

// The winner gets at most one feat, the first that fits in the order perfect game, no-hitter,
// shutout, strikeouts, plain shutout line. The loser is then looked at for a no-hitter alone.
void pitcher_feats(const GAME_FEAT_FACTS& facts) {
    if (const GAME_FEAT_LINE* w = find_line(facts, facts.winning_pitcher);
        w != nullptr && w->pitching != nullptr) {
        TEAM* team = facts.teams[w->side];
        // Sides are 0 and 1, so 1 - side is the other club.
        TEAM* opponent = facts.teams[1 - w->side];
        const BASIC_PITCHING_STATS& line = *w->pitching;
        PLAYER& pitcher = *w->player;
        if (team != nullptr && opponent != nullptr) {
            // One pitcher used means the winner pitched the whole game, which every feat except
            // the strikeout game requires.
            if (facts.pitchers_used[w->side] == 1) {
                if (facts.game_type != FEAT_GAME_SPRING && pitcher.fill_in == 0) {
                    // Three batters per inning makes 27 over nine innings and 30 over ten. That
                    // count alone is not enough: a walk erased by a double play also leaves 27,
                    // hence the separate tests for walks, hit batters and errors.
                    if (line.ha == 0 && line.bf == 3 * facts.innings && line.hp == 0 && line.bb == 0 &&
                        facts.errors[w->side] == 0) {
                        send_perfect_game_news(pitcher, *team, *opponent, facts.game, line);
                    } else if (line.ha == 0) {
                        send_no_hitter_news(pitcher, *team, *opponent, facts.game, line);
                    } else if (line.r == 0 && line.ha <= SHUTOUT_MAX_HITS) {
                        // Reached with at least one hit allowed, as the branches above have taken
                        // the hitless games. A seven-hit shutout goes on to the strikeout test
                        // instead.
                        send_shutout_news(pitcher, *team, *opponent, facts.game, line);
                    } else if (line.k >= STRIKEOUT_FEAT) {
                        send_strikeout_game_news(pitcher, *team, *opponent, facts.game, line);
                    } else if (line.r == 0) {
                        // What remains is a shutout with seven or more hits and fewer than 15
                        // strikeouts: a club line and a smaller morale gain, but no article.
                        post_club_line(
                            "%n pitches a %h-hit shutout against the %ot, with %k strikeouts and %bb BB allowed.",
                            pitcher, *team, *opponent, counts_of(line), false);
                        raise_performance_morale(pitcher, SHUTOUT_TEXT_MORALE);
                    }
                }
            } else if (line.k >= STRIKEOUT_FEAT) {
                // With more than one pitcher used, the strikeouts are the one feat left, since
                // they do not depend on finishing the game.
                send_strikeout_game_news(pitcher, *team, *opponent, facts.game, line);
            }
        }
    }
    // The rest concerns the losing pitcher and counts in regular-season and playoff games only.
    if (facts.game_type != FEAT_GAME_REGULAR && facts.game_type != FEAT_GAME_PLAYOFF) return;
    // A pitcher can lose without allowing a hit, for instance through walks and errors, so a
    // complete hitless game by the loser is also reported as a no-hitter.
    const GAME_FEAT_LINE* l = find_line(facts, facts.losing_pitcher);
    if (l == nullptr || l->pitching == nullptr || facts.pitchers_used[l->side] != 1 || l->pitching->ha != 0)
        return;
    TEAM* team = facts.teams[l->side];
    TEAM* opponent = facts.teams[1 - l->side];
    if (team != nullptr && opponent != nullptr)
        send_no_hitter_news(*l->player, *team, *opponent, facts.game, *l->pitching);
}

// One game can bring a batter several feats: the home run, cycle and hit tests run one after the
// other and do not exclude each other.
void batter_feats(const GAME_FEAT_FACTS& facts) {
    if (facts.game_type != FEAT_GAME_REGULAR && facts.game_type != FEAT_GAME_PLAYOFF) return;
    for (const GAME_FEAT_LINE& entry : facts.lines) {
        if (entry.batting == nullptr || entry.player == nullptr || entry.player->fill_in != 0) continue;
        TEAM* team = facts.teams[entry.side];
        TEAM* opponent = facts.teams[1 - entry.side];
        if (team == nullptr || opponent == nullptr) continue;
        const BASIC_BATTING_STATS& line = *entry.batting;
        PLAYER& batter = *entry.player;
        // Four or more home runs take the four-homer article, which gives the count.
        if (line.hr >= 4) {
            send_four_homer_game_news(batter, *team, *opponent, facts.game, line);
        } else if (line.hr == 3) {
            send_three_homer_game_news(batter, *team, *opponent, facts.game, line);
        } else if (line.hr == 2) {
            post_club_line("%n hits 2 home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored.",
                           batter, *team, *opponent, counts_of(line), false);
        }
        // h counts hits of all kinds, so singles are what is left. With 4 hits, 1 double, 1 triple
        // and 1 home run, one single remains and the cycle is complete.
        const int32_t singles = line.h - line.d - line.t - line.hr;
        if (singles >= 1 && line.d >= 1 && line.t >= 1 && line.hr >= 1)
            send_cycle_news(batter, *team, *opponent, facts.game, line);
        // A cycle of four hits also gets the four-hit line below, and one of five hits gets the
        // five-hit article as well.
        if (line.h >= 5) {
            send_five_hit_game_news(batter, *team, *opponent, facts.game, line);
        } else if (line.h == FOUR_HITS) {
            post_club_line("%n goes %h-%ab against the %ot, with %bi RBI and %r runs scored.", batter, *team,
                           *opponent, counts_of(line), false);
        } else if (line.hr < 2 && line.rbi >= RBI_FEAT) {
            // The runs batted in get a line of their own only when the batter has fewer than four
            // hits and fewer than two home runs, because the lines for those already quote %bi.
            post_club_line("%n drives in %bi runs against the %ot, going %h-%ab with %hr HR.", batter, *team,
                           *opponent, counts_of(line), line.rbi >= RBI_FEAT_TO_LEAGUE);
        }
    }
}

// The player's career sums in the team's league after the game, found once for all the milestones of his
// game line.
struct CAREER_SUMS {
    // Set by career_sums on first use; sums has no meaning before that.
    bool known = false;
    PLAYER_CAREER_SUMS sums;
};

// His career sums in the league: the sums of his past seasons kept in his live part with this season's lines
// added, so that his long-cold lines of past seasons are not walked after each of his games; without the
// league, his lines summed into his totals.
const PLAYER_CAREER_SUMS& career_sums(PLAYER& player, const TEAM& team, CAREER_SUMS& career) {
    // Later milestones of the same player take the copy. This matters beyond speed, since an
    // article sent in between overwrites the totals in the player.
    if (career.known) return career.sums;
    career.known = true;
    if (const LEAGUE* league = league_of(team)) {
        career.sums = league->career_sums_keeping_past(player);
        return career.sums;
    }
    // This path uses the player's own totals as working space, so their former content is lost;
    // the sums are copied out below.
    player.sum_batting_stats(0, team.league_id, 0, -1, 0);
    player.sum_pitching_stats(0, team.league_id, 0, -1, 0);
    const BATTING_STATS& batting = player.batting_stats();
    const PITCHING_STATS& pitching = player.pitching_stats();
    career.sums.hits = batting.h;
    career.sums.home_runs = batting.hr;
    career.sums.rbi = batting.rbi;
    career.sums.runs = batting.r;
    career.sums.wins = pitching.w;
    career.sums.saves = pitching.s;
    career.sums.strikeouts = pitching.k;
    return career.sums;
}

// The milestone of the type reached by the game's count (above 0), with the player's career total in the
// league after the game: the accomplishment and, for hits, home runs, wins and saves, the article.
void reach_milestone(int32_t type, const GAME_FEAT_FACTS& facts, const GAME_FEAT_LINE& entry, TEAM& team,
                     TEAM& opponent, int32_t game_count, CAREER_SUMS& career) {
    PLAYER& player = *entry.player;
    // The reference points into career, which the caller keeps alive for the whole game line.
    const PLAYER_CAREER_SUMS& sums = career_sums(player, team, career);
    int64_t total = 0;
    switch (type) {
        case MILESTONE_HITS:
            total = sums.hits;
            break;
        case MILESTONE_HOME_RUNS:
            total = sums.home_runs;
            break;
        case MILESTONE_RBI:
            total = sums.rbi;
            break;
        case MILESTONE_RUNS:
            total = sums.runs;
            break;
        case MILESTONE_WINS:
            total = sums.wins;
            break;
        case MILESTONE_SAVES:
            total = sums.saves;
            break;
        // Strikeouts have no case of their own, so a new type added without one would be measured
        // by the pitcher's strikeouts.
        default:
            total = sums.strikeouts;
            break;
    }
    const int32_t milestone = career_milestone_reached(type, static_cast<int32_t>(total), game_count);
    if (milestone <= 0) return;
    // The round milestone is stored, not the exact total: a batter who ends the game at 2502 hits
    // is recorded with 2500.
    if (LEAGUE* league = league_of(team))
        league->add_accomplishment(type, player.id, team.team_id, league->season_year, milestone, 0, 0, 0, 0);
    // Runs batted in, runs and strikeouts stop at the accomplishment; send_career_milestone_news
    // has no texts for them.
    if (type == MILESTONE_HITS || type == MILESTONE_HOME_RUNS || type == MILESTONE_WINS || type == MILESTONE_SAVES)
        send_career_milestone_news(type, player, team, opponent, facts.game, milestone, entry.batting,
                                   entry.pitching);
}

// A count the game did not raise reaches no milestone; most counts of a game line are 0.
inline void milestone_feat(int32_t type, const GAME_FEAT_FACTS& facts, const GAME_FEAT_LINE& entry, TEAM& team,
                           TEAM& opponent, int32_t game_count, CAREER_SUMS& sums) {
    // Stopping here also spares the career sums, which are built only when some count of the line
    // is above 0.
    if (game_count > 0) reach_milestone(type, facts, entry, team, opponent, game_count, sums);
}

// The career milestones and the 15-strikeout accomplishment of a regular-season game.
void milestone_feats(const GAME_FEAT_FACTS& facts) {
    if (facts.game_type != FEAT_GAME_REGULAR) return;
    for (const GAME_FEAT_LINE& entry : facts.lines) {
        TEAM* team = facts.teams[entry.side];
        TEAM* opponent = facts.teams[1 - entry.side];
        if (entry.player == nullptr || team == nullptr || opponent == nullptr) continue;
        const bool exempt = entry.player->fill_in != 0;
        // Created afresh for each line, so one player's sums cannot serve another, while his
        // pitching and batting milestones share them.
        CAREER_SUMS sums;
        if (const BASIC_PITCHING_STATS* p = entry.pitching) {
            if (entry.player == facts.winning_pitcher)
                milestone_feat(MILESTONE_WINS, facts, entry, *team, *opponent, p->w, sums);
            if (entry.player == facts.save_pitcher && !exempt)
                milestone_feat(MILESTONE_SAVES, facts, entry, *team, *opponent, p->s, sums);
            if (p->k >= 1 && !exempt) {
                milestone_feat(MILESTONE_STRIKEOUTS, facts, entry, *team, *opponent, p->k, sums);
                LEAGUE* league = league_of(*team);
                // Independent of the milestone: any regular-season game with 15 strikeouts is
                // recorded, whether the pitcher won, lost or was relieved.
                if (p->k >= STRIKEOUT_FEAT && league != nullptr)
                    league->add_accomplishment(ACCOMPLISHMENT_STRIKEOUT_GAME, entry.player->id, team->team_id,
                                               league->season_year, p->ip, p->bb, p->k, p->ipf, opponent->team_id);
            }
        }
        const BASIC_BATTING_STATS* b = entry.batting;
        if (b == nullptr || exempt || b->pa < 1) continue;
        // A home run is also a hit, so without hits there is no need to look at the home runs.
        // Runs and runs batted in can come without a hit and are tested outside.
        if (b->h >= 1) {
            milestone_feat(MILESTONE_HITS, facts, entry, *team, *opponent, b->h, sums);
            milestone_feat(MILESTONE_HOME_RUNS, facts, entry, *team, *opponent, b->hr, sums);
        }
        milestone_feat(MILESTONE_RBI, facts, entry, *team, *opponent, b->rbi, sums);
        milestone_feat(MILESTONE_RUNS, facts, entry, *team, *opponent, b->r, sums);
    }
}

// Works in two passes around the update of the streaks. Before it the open length still excludes
// this game, so a hitless batter shows the streak he is losing; after it the length includes this
// game's hit.
void streak_feats(const GAME_FEAT_FACTS& facts, bool before_update) {
    if (facts.game_type != FEAT_GAME_REGULAR) return;
    for (const GAME_FEAT_LINE& entry : facts.lines) {
        if (entry.batting == nullptr || entry.player == nullptr || entry.player->fill_in != 0) continue;
        const BASIC_BATTING_STATS& line = *entry.batting;
        if (line.pa < 1) continue;
        // Before the update only a hitless game with an at bat can end a streak; after it only a game with a
        // hit can have extended one.
        if (before_update ? line.h != 0 || line.ab < 1 : line.h < 1) continue;
        TEAM* team = facts.teams[entry.side];
        TEAM* opponent = facts.teams[1 - entry.side];
        if (team == nullptr || opponent == nullptr) continue;
        PLAYER& batter = *entry.player;
        const int32_t streak = batter.get_open_streak_length(team->league_id);
        if (before_update) {
            // A shorter streak ends without any news.
            if (streak < STREAK_FIRST_ANNOUNCED) continue;
            // The article reads the open streak again for its texts, which works because the
            // streak has not been closed yet.
            send_hitting_streak_end_news(batter, *team, *opponent, facts.game, line);
            post_club_line("%n goes %h-%ab against the %ot, ending his hitting streak at %g games.", batter, *team,
                           *opponent, counts_of(line), true, streak);
            // The STREAK_END row has no history line, so it is composed here. fill_line does not
            // fill %g, which is why the count is put in and the text tidied again afterwards.
            std::string history = fill_line("Goes %h-%ab against the %ot, ending his hitting streak at %g games.",
                                            batter, *opponent, counts_of(line));
            replace_first(history, "%g", number(streak));
            tidy_english(history);
            batter.add_history_line(history.c_str());
            if (LEAGUE* league = league_of(*team))
                league->add_accomplishment(ACCOMPLISHMENT_STREAK_ENDED, batter.id, team->team_id, league->season_year,
                                           streak, 0, 0, 0, 0);
            // Ending a streak costs as much morale as one of the five-game steps brought.
            raise_performance_morale(batter, -STREAK_TEXT_MORALE);
        } else if (streak >= STREAK_FIRST_ANNOUNCED) {
            // At 20, 25 and 30 the first condition holds, from 31 on the second holds for every
            // game. At 23 neither does and nothing is sent.
            if (streak % 5 == 0 || streak > STREAK_EVERY_GAME_AFTER)
                send_hitting_streak_news(batter, *team, *opponent, facts.game, line);
            // The club line and the morale keep to multiples of five even beyond 30: a game at 31
            // gives just the article, one at 35 gives all three.
            if (streak % 5 == 0) {
                post_club_line("%n goes %h-%ab against the %ot, extending his hitting streak to %g games!", batter,
                               *team, *opponent, counts_of(line), true, streak);
                raise_performance_morale(batter, STREAK_TEXT_MORALE);
            }
        }
    }
}

}  // namespace

// Meant to be called twice for a game, with true before the hitting streaks are updated and with
// false after. The other feats run in the first call alone, so they are not posted twice.
void post_game_feats(const GAME_FEAT_FACTS& facts, bool before_streaks) {
    if (before_streaks) {
        pitcher_feats(facts);
        batter_feats(facts);
        milestone_feats(facts);
    }
    streak_feats(facts, before_streaks);
}

// --- Career milestones ---------------------------------------------------------------------------------

int32_t career_milestone_reached(int32_t type, int32_t career_total, int32_t game_count) {
    // first has to be a multiple of step in each case below, or the remainder would not lead back
    // to the first milestone.
    int32_t first = 0;
    int32_t step = 0;
    switch (type) {
        case MILESTONE_HITS:
            first = 2000, step = 500;
            break;
        case MILESTONE_HOME_RUNS:
            first = 300, step = 100;
            break;
        case MILESTONE_RBI:
        case MILESTONE_RUNS:
            first = 1000, step = 500;
            break;
        case MILESTONE_STRIKEOUTS:
            first = 3000, step = 500;
            break;
        case MILESTONE_WINS:
            first = 200, step = 50;
            break;
        case MILESTONE_SAVES:
            first = 300, step = 100;
            break;
        default:
            // Leaving here for an unknown type also keeps the zero step from reaching the
            // remainder operation below.
            return 0;
    }
    // The lower bound drops round numbers that come too early: 1500 hits is a multiple of 500 but
    // lies under 2000.
    if (game_count <= 0 || career_total < first || career_total % step >= game_count) return 0;
    return career_total - career_total % step;
}

// Posts the article and the club line of one milestone. Accomplishments are the caller's part, and
// unlike the feats it changes neither history nor morale.
void send_career_milestone_news(int32_t type, PLAYER& player, TEAM& team, TEAM& opponent,
                                const TEXT_GAME_VIEW* game, int32_t milestone,
                                const BASIC_BATTING_STATS* batting, const BASIC_PITCHING_STATS* pitching) {
    int32_t subject_category = 0;
    int32_t body_category = 0;
    const char* club_line = nullptr;
    switch (type) {
        case MILESTONE_HITS:
            subject_category = 428, body_category = 429, club_line = "%n gets his %m career hit!";
            break;
        case MILESTONE_HOME_RUNS:
            subject_category = 433, body_category = 432, club_line = "%n launches his %m career home run!";
            break;
        case MILESTONE_WINS:
            subject_category = 431, body_category = 430, club_line = "%n records his %m career win!";
            break;
        case MILESTONE_SAVES:
            subject_category = 675, body_category = 674, club_line = "%n notches his %m career save!";
            break;
        default:
            // Returns before the message is created, so a type without texts leaves nothing
            // behind.
            return;
    }
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_ACCOMPLISHMENT,
                                        MESSAGE_SENDER_NEWS_SERVICE, team.team_id);
    // The totals are reduced to this one game before the texts are composed. The career figure is
    // therefore not in them and comes from milestone alone.
    if (type == MILESTONE_HITS || type == MILESTONE_HOME_RUNS) {
        player.batting_stats() = BATTING_STATS();
        if (batting != nullptr) player.batting_stats().accumulate_basic_batting(*batting);
    } else {
        player.pitching_stats() = PITCHING_STATS();
        if (pitching != nullptr) player.pitching_stats().accumulate_basic_pitching(*pitching);
    }
    // Kept in a named local because the argument holds its address through both category_text
    // calls.
    ZIRK_STRING milestone_text(number(milestone).c_str());
    // The order differs from the feat articles: here the milestone is the fourth argument and the
    // game the fifth.
    const ARG args[5] = {ARG(&player, TEXT_ARG_PERSON), ARG(&team, TEXT_ARG_TEAM),
                         ARG(&opponent, TEXT_ARG_TEAM), ARG(&milestone_text, TEXT_ARG_STRING),
                         ARG(game, game != nullptr ? TEXT_ARG_GAME : TEXT_ARG_NONE)};
    const std::string subject = category_text(subject_category, args[0], args[1], args[2], args[3], args[4]);
    std::string body = category_text(body_category, args[0], args[1], args[2], args[3], args[4]);
    std::string line = club_line;
    // Both placeholders occur in each of the four templates, so they are replaced without a test.
    // The number goes in as an ordinal, while the article's texts receive it as a plain number.
    replace_first(line, "%n", html_link(player));
    replace_first(line, "%m", ordinal(milestone));
    team.add_news(line.c_str(), true);
    LEAGUE* league = league_of(team);
    body += "(nl)(nl)" + career_summary(league, player);
    message->add_player_id(player.id);
    message->add_team_id(team.team_id);
    message->add_team_id(opponent.team_id);
    message->add_league_id(team.league_id);
    post(message, subject, body);
}
