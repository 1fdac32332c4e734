// The scouting director's letters: the advance report on the opponent of a series that starts today, and the
// summaries of a finished assignment on a club, an organisation, a league or a draft pool.
#include <algorithm>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "news/letters.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// Writes the letters a scout sends to the human manager found by scout_letter_recipient; when
// there is none, nothing is composed. The advance report is put together from sentence templates
// whose %-markers are replaced one after another, while the summaries are ranked player lists
// wrapped mostly in texts of the text engine. All of them grade players the same way:
// set_grade_keys copies the scout's grades into the players' own sort keys, the list is sorted by
// those keys, and the rows print the same keys. The keys are shared state on PLAYER, so nothing
// may overwrite them between grading and printing.
constexpr int32_t CAT_ADVANCE_SUBJECT = 385;
constexpr int32_t CAT_TEAM_SUMMARY_BODY = 83;
constexpr int32_t CAT_TEAM_SUMMARY_SUBJECT = 84;
constexpr int32_t CAT_DRAFT_POOL_SUBJECT = 85;
constexpr int32_t CAT_DRAFT_POOL_BODY = 86;
constexpr int32_t CAT_LEAGUE_SUMMARY_BODY = 89;
constexpr int32_t CAT_LEAGUE_SUMMARY_SUBJECT = 90;
constexpr int32_t SCOUT_DISPLAY_STARS = 0;
constexpr int32_t SCOUT_DISPLAY_20_TO_80 = 1;
// The team statistics of the advance report's rankings (the codes of LEAGUE::sort_teams_by_stat).
constexpr int32_t STAT_BATTING_AVERAGE = 526;
constexpr int32_t STAT_RUNS_SCORED = 515;
constexpr int32_t STAT_STARTERS_ERA = 636;
constexpr int32_t STAT_BULLPEN_ERA = 635;
constexpr int32_t STAT_RUNS_ALLOWED = 622;
constexpr int32_t TOP_PLAYERS = 5;
constexpr int32_t SUMMARY_ROWS = 10;
constexpr int32_t DRAFT_POOL_ROWS = 20;
constexpr int32_t PROSPECT_AGE = 25;
constexpr int16_t STREAK_HOT = 8;
constexpr int16_t STREAK_WARM = 3;

// Without a world the star display is taken, so the rows can still be composed.
int32_t rating_display() {
    const WORLD* world = lookups().world();
    return world != nullptr ? world->overall_rating_display : SCOUT_DISPLAY_STARS;
}

// One of three templates, drawn once: 1 + trunc(3 x rand / 32767), the rare 4 counting as 3.
const char* one_of_three(const char* first, const char* second, const char* third) {
    // The cast cuts off the fraction: a draw of 10922 gives 0.99997, so n = 1 and the first
    // template; 10923 gives 1.00009, so n = 2 and the second.
    const int32_t n = 1 + static_cast<int32_t>(3.0 * zirk_rand() / 32767.0);
    return n == 1 ? first : n == 2 ? second : third;
}

// Clears the players' keys and sets them from the scout's report: the current ability and the potential.
void set_grade_keys(const std::vector<PLAYER*>& players, const COACH& scout) {
    // The vector is const but the players are not: their keys are overwritten in place, for
    // whoever else sorts by them too.
    for (PLAYER* player : players) {
        // Zeroing comes before the lookup, so a player the scout has no report on counts as 0 and
        // 0 instead of keeping the keys of an earlier sort.
        player->sort_key_a = 0;
        player->sort_key_b = 0;
        const SCOUTING_REPORT* report = player_services().find_scouting_report(scout.id, player->id);
        if (report == nullptr) continue;
        player->sort_key_a = report->current_grade;
        player->sort_key_b = report->potential_grade;
    }
}

// The direction lies in the comparator: the player for whom it returns a negative value goes
// first. Equal players must give false, as std::stable_sort requires, and they keep the order they
// had before the call.
void sort_descending(std::vector<PLAYER*>& players, int16_t (*compare)(const PLAYER*, const PLAYER*, int32_t)) {
    std::stable_sort(players.begin(), players.end(),
                     [compare](const PLAYER* a, const PLAYER* b) { return compare(a, b, 0) < 0; });
}

// A row's details: the age and the two grades on the world's scale (the first row with its labels).
std::string grade_details(const PLAYER& player, bool first_row) {
    const std::string age = number(player.age);
    // With age 24 and grades 60 and 70 on the 20 to 80 scale, the first row reads "Age: 24,
    // Current Ability Score : 60, Talent/Potential Score: 70" and the later ones "24, 60, 70". The
    // grades come from the sort keys, so set_grade_keys must have run for this scout.
    switch (rating_display()) {
        case SCOUT_DISPLAY_20_TO_80:
            return first_row ? joined({"Age: ", age, ", Current Ability Score : ", number(player.sort_key_a),
                                       ", Talent/Potential Score: ", number(player.sort_key_b)})
                             : joined({age, ", ", number(player.sort_key_a), ", ", number(player.sort_key_b)});
        case SCOUT_DISPLAY_STARS:
            return first_row ? joined({"Age: ", age, ", Current Stars : ", stars(player.sort_key_a),
                                       ", Potential Stars: ", stars(player.sort_key_b)})
                             : joined({age, ", ", stars(player.sort_key_a), ", ", stars(player.sort_key_b)});
        // With another display setting no grades are shown, and the age keeps its label on each
        // row because there is no short form.
        default:
            return "Age: " + age;
    }
}

// A prospect row's details: the age and the potential alone.
std::string potential_details(const PLAYER& player, bool first_row) {
    const std::string age = number(player.age);
    // Same scheme as grade_details, but it reads the second key alone, the one the prospect and
    // draft lists are sorted by.
    switch (rating_display()) {
        case SCOUT_DISPLAY_20_TO_80:
            return first_row ? joined({"Age: ", age, ", Talent/Potential Score: ", number(player.sort_key_b)})
                             : joined({age, ", ", number(player.sort_key_b)});
        case SCOUT_DISPLAY_STARS:
            return first_row ? joined({"Age: ", age, ", Potential Stars: ", stars(player.sort_key_b)})
                             : joined({age, ", ", stars(player.sort_key_b)});
        default:
            return "Age: " + age;
    }
}

// Gives "3. <position> <tag> (<details>)(nl)". The line end is the text "(nl)", not a newline
// character, and the caller supplies both the number and the finished details.
std::string player_row(int32_t number_shown, const PLAYER& player, const std::string& details) {
    return joined({number(number_shown), ". ", position_code(player), " ", tag(player, true), " (", details,
                   ")(nl)"});
}

// What the club, organisation and league summaries share: the top ten by the scout's grades under the
// heading, then up to ten young prospects without major-league service by their potential.
std::string summary_lists(std::vector<PLAYER*> players, const COACH& scout, const std::string& opening,
                          const char* heading, const char* prospects_heading) {
    // The vector is this function's own copy, so sorting it twice leaves the caller's order alone;
    // the keys written to the players do remain after the call.
    set_grade_keys(players, scout);
    sort_descending(players, compare_players_by_sort_keys);
    std::string text = opening + heading + "(nl)";
    // Fewer than ten players simply give a shorter list. k counts from 0, so the row number is k +
    // 1 and the labelled row is k == 0.
    for (size_t k = 0; k < players.size() && k < SUMMARY_ROWS; ++k)
        text += player_row(static_cast<int32_t>(k + 1), *players[k], grade_details(*players[k], k == 0));
    text += "(nl)";
    // The keys are still those set above, so only the order changes. The sort is stable: players
    // of equal potential stay in the order of the first list.
    sort_descending(players, compare_players_by_second_sort_key);
    text += std::string(prospects_heading) + "(nl)";
    // Counts the rows written, not the players visited. If the first two players are passed over,
    // the third becomes row 1 and carries the labels.
    int32_t printed = 0;
    for (const PLAYER* player : players) {
        if (printed >= SUMMARY_ROWS) break;
        // A player aged 25 still qualifies and one aged 26 does not; a single service year rules a
        // player out at any age. A prospect may also stand in the top list, since nothing removes
        // him from it.
        if (player->age > PROSPECT_AGE || player->mlb_service_years != 0) continue;
        ++printed;
        text += player_row(printed, *player, potential_details(*player, printed == 1));
    }
    return text + "(nl)";
}

// Takes player_list as it stands at the call and skips null entries, so later code can dereference
// each pointer. The players themselves are not copied.
std::vector<PLAYER*> listed_players(const TEAM& team) {
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        if (PLAYER* player = team.player_list.get_as<PLAYER>(i)) players.push_back(player);
    return players;
}

// The common last step of the letters here: it names the recipient and the scout as sender, sets
// the notify flag and posts. The summaries ask for the notification and the advance report does
// not.
void post_scout_letter(const HUMAN_MANAGER& recipient, const COACH& scout, const std::string& subject,
                       const std::string& body, bool notify) {
    MAIL_MESSAGE* letter = new_letter(MESSAGE_CATEGORY_GENERAL_NEWS, recipient.id, MESSAGE_SENDER_COACH, scout.id);
    letter->notify = notify ? 1 : 0;
    post(letter, subject, body);
}

// A letter on a league: its subject of the league and the scout, its body of them and the composed text.
void post_league_letter(const HUMAN_MANAGER& recipient, COACH& scout, LEAGUE& league, int32_t subject_category,
                        int32_t body_category, const std::string& text) {
    // The argument takes the address of a ZIRK_STRING, so the text is copied into a named one that
    // lives until category_text has used it.
    ZIRK_STRING text_arg(text.c_str());
    const std::string subject =
        category_text(subject_category, ARG(&league, TEXT_ARG_LEAGUE), ARG(&scout, TEXT_ARG_PERSON));
    const std::string body = category_text(body_category, ARG(&league, TEXT_ARG_LEAGUE),
                                           ARG(&scout, TEXT_ARG_PERSON), ARG(&text_arg, TEXT_ARG_STRING));
    post_scout_letter(recipient, scout, subject, body, true);
}

// A team or organisation summary (its list is the club's player list as the assignment left it).
void send_club_summary(TEAM& team, COACH& scout, bool organization) {
    // Looked up first, so that without a recipient no player's sort keys are touched.
    const HUMAN_MANAGER* recipient = scout_letter_recipient(scout);
    if (recipient == nullptr) return;
    const int32_t quick_kind = organization ? SCOUTING_TASK_QUICK_ORGANIZATION : SCOUTING_TASK_QUICK_TEAM;
    // Team and organisation assignments have separate quick types, and the note depends on the one
    // that fits this letter. The letter must therefore be composed while current_task still holds
    // the finished assignment; once that is replaced, the note would be lost.
    const std::string opening = scout.current_task.type == quick_kind
                                    ? "The results may be inaccurate because the quick-scout method was used. "
                                    : "";
    const std::string text =
        organization
            ? summary_lists(listed_players(team), scout, opening,
                            "The top players of the organization, relative to other players in the league at the "
                            "same position, are:",
                            "Here are the Top Prospects of the entire organization:")
            : summary_lists(listed_players(team), scout, opening,
                            "The top players on the team, relative to other players in the league at the same "
                            "position, are:",
                            "Here are the Top Prospects:");
    ZIRK_STRING text_arg(text.c_str());
    const std::string subject =
        category_text(CAT_TEAM_SUMMARY_SUBJECT, ARG(&team, TEXT_ARG_TEAM), ARG(&scout, TEXT_ARG_PERSON));
    // A scout of club 12 reporting on club 12 gets the fixed opening with the text appended
    // directly. A report on another club, or on the whole organisation of club 12, goes through
    // the text engine with the text as third argument.
    const std::string body =
        !organization && team.team_id == scout.team_id
            ? "Here is the report on your team:(nl)(nl)" + text
            : category_text(CAT_TEAM_SUMMARY_BODY, ARG(&team, TEXT_ARG_TEAM), ARG(&scout, TEXT_ARG_PERSON),
                            ARG(&text_arg, TEXT_ARG_STRING));
    post_scout_letter(*recipient, scout, subject, body, true);
}

// --- The advance report -----------------------------------------------------------------------------------

const char* park_character_phrase(int32_t grade) {
    // The templates end in "a%pd", so each phrase starts with its own space: "plays like a" and "
    // good ballpark for hitters" join up. Grade 0 and grades beyond 3 or -3 read as neutral.
    switch (grade) {
        case 3: return " hitters heaven";
        case 2: return " good ballpark for hitters";
        case 1: return " ballpark slightly favoring hitters";
        case -1: return " slight pitchers park";
        case -2: return " ballpark favoring pitchers";
        // Starts with "n" instead of a space, which turns the template's "a" into "an extreme
        // pitchers park".
        case -3: return "n extreme pitchers park";
        default: return " neutral park";
    }
}

// The opponent's standard competition rank in its sub-league by the statistic, "tied for " when another club
// has the same value; its value left in value.
std::string stat_rank(const LEAGUE& league, const TEAM& opponent, int32_t code, double& value) {
    PTRARRAY clubs{0, 0};
    // Fills the array with the clubs of the opponent's sub-league in ranking order and leaves the
    // statistic in each club's sort_value. Which end counts as best is decided there, not in this
    // function.
    league.sort_teams_by_stat(clubs, code, opponent.sub_league_id);
    int32_t rank = 0;
    bool tied = false;
    // Averages, run totals and ERAs are not negative, so the first club cannot equal this start
    // value and always opens rank 1.
    double previous = -1.0;
    value = 0.0;
    for (int32_t i = 0; i < clubs.get_count(); ++i) {
        const TEAM* club = clubs.get_as<TEAM>(i);
        const TEAM* next = clubs.get_as<TEAM>(i + 1);
        // For values 4, 4, 3 the first club gets rank 1 and is tied because the next one equals
        // it, the second keeps rank 1 as tied, and the third gets rank 3, its place in the list.
        // Equality is tested on the stored values, not on the rounded texts of the letter.
        if (club->sort_value == previous) {
            tied = true;
        } else {
            rank = i + 1;
            // The first club of a tied group has no equal before it, so it must look ahead; the
            // null test is for the last club, which has none after it.
            tied = next != nullptr && next->sort_value == club->sort_value;
        }
        previous = club->sort_value;
        if (club == &opponent) {
            value = club->sort_value;
            return (tied ? "tied for " : "") + ordinal(rank);
        }
    }
    // Reached when the opponent is not in the list; value is then still 0.0.
    return ordinal(0);
}

std::string season_paragraph(TEAM& opponent, const TEAM& own) {
    // Leaves the whole paragraph, the record against our club included, at this one sentence until
    // the fifth game has been played.
    if (opponent.g < 5) return "It is too early to comment on their season success and stats so far.\n";
    const std::string nickname = get_link_tag(opponent, true, true).c_str();
    std::string text = one_of_three(
        "The %tn are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
        "Going %w and %l so far this year, the %tn compiled a %pct winning percentage. ",
        "With their record standing at %w wins and %l losses, the %tn have a winning percentage of %pct. ");
    replace_first(text, "%tn", nickname);
    // The marker together with its noun goes first, so that one win can read as a singular. Were
    // the bare %w replaced earlier, "%w wins" would no longer be found. The second template has no
    // nouns, so there the plain numbers below fill in.
    replace_first(text, "%w wins", count_with_noun(opponent.w, "win", "wins").c_str());
    replace_first(text, "%l losses", count_with_noun(opponent.l, "loss", "losses").c_str());
    replace_first(text, "%w", number(opponent.w));
    replace_first(text, "%l", number(opponent.l));
    replace_first(text, "%pct", double_to_string(opponent.pct, 3).c_str());

    LEAGUE* league = league_of(opponent);
    // The sentence for the leader has no place and no games behind, so the later replacements of
    // %pos and %gb find nothing in it.
    std::string standing = opponent.pos == 1 ? "They are leading the %dn. "
                                             : "They are in %pos place in the %dn, %gb games behind the leader. ";
    const std::string division =
        league != nullptr
            ? league->get_division_name(opponent.sub_league_id,
                                        league->get_team_division_index(opponent.sub_league_id, opponent.team_id))
                  .c_str()
            : "";
    replace_first(standing, "%dn", division);
    replace_first(standing, "%pos", ordinal(opponent.pos));
    replace_first(standing, "%gb", double_to_string(opponent.gb, 1).c_str());
    text += standing;

    const int16_t streak = opponent.streak;
    std::string streak_text;
    // Wins count up and losses count down from zero. The long streaks are tested first because 8
    // also passes the test for 3: 9 gives "extremely well", 5 a winning streak, -4 a cold streak.
    // From -2 to 2 the text stays empty and adds nothing.
    if (streak >= STREAK_HOT) {
        streak_text = "The %tn are playing extremely well lately, winning their last %n games! ";
    } else if (streak >= STREAK_WARM) {
        streak_text = "The %tn are playing well at the moment, having a %n-game winning streak going. ";
    } else if (streak <= -STREAK_HOT) {
        streak_text = "The %tn are playing extremely bad lately, losing their last %n games! ";
    } else if (streak <= -STREAK_WARM) {
        streak_text = "The %tn are on a cold streak, losing their last %n games. ";
    }
    replace_first(streak_text, "%tn", nickname);
    // A losing streak is stored as a negative number, so -4 has to be printed as 4.
    replace_first(streak_text, "%n", number(std::abs(streak)));
    text += streak_text;

    if (league != nullptr) {
        // No marker here is the beginning of another, for example %rn and %ran, so they can be
        // filled in any order.
        std::string ranks =
            "Their number of runs scored of %rn rank %rr in the %sl, their batting average of %avgn ranks %avgr. "
            "On the other side of the diamond, they gave up %ran runs (%rar) with their starters compiling an ERA "
            "of %seran which ranks %serar. Their bullpen sports an ERA of %beran, ranking %berar. ";
        const SUB_LEAGUE* sub_league = league->get_sub_league(opponent.sub_league_id);
        replace_first(ranks, "%sl", sub_league != nullptr ? sub_league->name.c_str() : "");
        double value = 0.0;
        // Each call returns the rank and overwrites value, so the number must be put into the text
        // before the next statistic is asked for.
        std::string rank = stat_rank(*league, opponent, STAT_BATTING_AVERAGE, value);
        replace_first(ranks, "%avgn", double_to_string(value, 3).c_str());
        replace_first(ranks, "%avgr", rank);
        rank = stat_rank(*league, opponent, STAT_RUNS_SCORED, value);
        // The statistic comes as a double; a run total is printed without decimals.
        replace_first(ranks, "%rn", number(static_cast<int32_t>(value)));
        replace_first(ranks, "%rr", rank);
        rank = stat_rank(*league, opponent, STAT_STARTERS_ERA, value);
        replace_first(ranks, "%seran", double_to_string(value, 2).c_str());
        replace_first(ranks, "%serar", rank);
        rank = stat_rank(*league, opponent, STAT_BULLPEN_ERA, value);
        replace_first(ranks, "%beran", double_to_string(value, 2).c_str());
        replace_first(ranks, "%berar", rank);
        rank = stat_rank(*league, opponent, STAT_RUNS_ALLOWED, value);
        replace_first(ranks, "%ran", number(static_cast<int32_t>(value)));
        replace_first(ranks, "%rar", rank);
        text += ranks;
    }

    WON_LOST_RECORD record;
    // The split is taken from the opponent's side: w counts the opponent's regular-season wins
    // over our club, which is what "they have a record" refers to.
    opponent.get_split_record(record, GT_REGULAR, WON_LOST_ALL, own.team_id);
    // Before the first meeting of the season the sentence is left out instead of reporting 0 wins
    // and 0 losses.
    if (record.g > 0) {
        std::string meeting = "When playing against our %tn this season, they have a record of %w wins and %l losses.";
        replace_first(meeting, "%tn", get_link_tag(own, true, true).c_str());
        replace_first(meeting, "%w wins", count_with_noun(record.w, "win", "wins").c_str());
        replace_first(meeting, "%l losses", count_with_noun(record.l, "loss", "losses").c_str());
        text += meeting;
    }
    return text + "\n";
}

// The starter due the given number of games from now: hand, short-name tag, record and ERA in his league.
std::string matchup_side(TEAM& team, int32_t games_ahead, bool ours) {
    // 0 games ahead is the game of today, 1 the one after it.
    PLAYER* starter = lookups().player(team.get_probable_starter(games_ahead));
    // An unknown starter of ours is named as such, while for the opponent nothing follows
    // "versus".
    if (starter == nullptr) return ours ? "Unknown" : "";
    // Has to run before pitching_stats() is read, because the line should show the season in this
    // team's league.
    starter->sum_league_season_pitching_stats(team.league_id, 0);
    const PITCHING_STATS& season = starter->pitching_stats();
    return joined({starter->throws == 2 ? "LHP" : "RHP", " ", starter->get_link_tag(false).c_str(), " (",
                   number(season.w), "-", number(season.l), ", ", double_to_string(season.era, 2).c_str(),
                   " ERA)"});
}

std::string top_players(TEAM& opponent, const COACH& scout) {
    // listed_players reads the club's player_list, so the active roster must be put there first.
    // The list belongs to the team and stays changed after the report.
    opponent.list_active_roster();
    std::vector<PLAYER*> players = listed_players(opponent);
    set_grade_keys(players, scout);
    sort_descending(players, compare_players_by_sort_keys);
    std::string text = "The top 5 players on their team are:(nl)";
    for (size_t k = 0; k < players.size() && k < TOP_PLAYERS; ++k)
        text += player_row(static_cast<int32_t>(k + 1), *players[k], grade_details(*players[k], k == 0));
    return text + "(nl)";
}

}  // namespace

// Composes the report from the side of the scout's club, which should be one of the two teams.
// With home 7 and away 3, a scout of club 3 reports on 7, playing away; a scout of club 7 reports
// on 3, playing at home. A home id of 0 means there is no series and no letter.
void send_advance_scouting_report(COACH& scout, int32_t home_team_id, int32_t away_team_id, int32_t games) {
    if (home_team_id == 0) return;
    const HUMAN_MANAGER* recipient = scout_letter_recipient(scout);
    if (recipient == nullptr) return;
    TEAM* own = lookups().team(scout.team_id);
    // Whichever club is not the scout's; if his club is not the home team, the home team is taken
    // as the opponent.
    TEAM* opponent = lookups().team(scout.team_id == home_team_id ? away_team_id : home_team_id);
    if (own == nullptr || opponent == nullptr) return;
    const bool opponent_at_home = opponent->team_id == home_team_id;

    std::string greeting = one_of_three(
        "Good morning %hn,\nI took a look at the %on, our next opponent in an upcoming %l-game series, and here are "
        "the results.",
        "Hello %hn,\nwe have a %l-game series %a against the %on kicking off today. Here is my report on the "
        "opponent:",
        "%hn,\ntoday we start playing the %on %a, the series is scheduled at %l games.");
    // The first template does not say where the series is played, so this replacement finds
    // nothing there.
    replace_first(greeting, "%a", opponent_at_home ? "on the road" : "at home");
    replace_first(greeting, "%on", get_link_tag(*opponent, true, false).c_str());
    replace_first(greeting, "%l", number(games));
    replace_first(greeting, "%hn", recipient->get_first_name_link_tag().c_str());
    std::string body = greeting + "\n";

    // The park is described only when we travel to it; an opponent without a known park leaves the
    // paragraph out.
    if (opponent_at_home) {
        if (const PARK* park = lookups().park(opponent->park_id)) {
            std::string paragraph =
                one_of_three("We will meet in the %pn, which seats %pa and plays like a%pd.",
                             "The %tn play their games in %pn, which can be described as a%pd. The building seats "
                             "%pa fans.",
                             "A%pd, %pn has room for %pa fans.");
            // The phrase brings its own space or "n" and so must follow the template's "a"
            // directly.
            replace_first(paragraph, "%pd", park_character_phrase(park->get_factor_grade()));
            replace_first(paragraph, "%pn", park->name.c_str());
            replace_first(paragraph, "%pa", number(park->capacity));
            replace_first(paragraph, "%tn", get_link_tag(*opponent, true, true).c_str());
            body += paragraph + "\n";
        }
    }
    body += "\n";
    body += season_paragraph(*opponent, *own);
    body += "\nHere are the projected pitching matchups, our pitchers listed first:\n";
    // One line for each game of the series, with i as the number of games from today for both
    // clubs' starters.
    for (int32_t i = 0; i < games; ++i)
        body += matchup_side(*own, i, true) + " versus " + matchup_side(*opponent, i, false) + "\n";
    body += "\n";
    body += top_players(*opponent, scout);

    ZIRK_STRING games_arg(number(games).c_str());
    const std::string subject = category_text(CAT_ADVANCE_SUBJECT, ARG(&scout, TEXT_ARG_PERSON),
                                              ARG(opponent, TEXT_ARG_TEAM), ARG(&games_arg, TEXT_ARG_STRING));
    // The body goes out as composed here; only the subject comes from the text engine.
    post_scout_letter(*recipient, scout, subject, body, false);
}

void send_team_scouting_summary(TEAM& team, COACH& scout) { send_club_summary(team, scout, false); }

// The flag changes the headings and the quick type that is looked for, and it rules out the fixed
// opening for the scout's own team.
void send_organization_scouting_summary(TEAM& team, COACH& scout) { send_club_summary(team, scout, true); }

// The caller passes the players to be ranked, and no team's player_list is read. The opening is
// empty, so this letter carries no note on quick scouting.
void send_league_scouting_summary(LEAGUE& league, COACH& scout, const std::vector<PLAYER*>& players) {
    const HUMAN_MANAGER* recipient = scout_letter_recipient(scout);
    if (recipient == nullptr) return;
    const TEAM* club = lookups().team(scout.team_id);
    // The heading names the league of the scout's own club, not the league he reports on, because
    // the grades are said to be relative to the players there.
    const LEAGUE* own_league = club != nullptr ? league_of(*club) : nullptr;
    const std::string heading = joined({"The top players of the league, relative to players of the ",
                                        own_league != nullptr ? own_league->abbr.c_str() : "",
                                        " on the same position, are:"});
    post_league_letter(*recipient, scout, league, CAT_LEAGUE_SUMMARY_SUBJECT, CAT_LEAGUE_SUMMARY_BODY,
                       summary_lists(players, scout, "", heading.c_str(), "Here are the Top Prospects of league:"));
}

// Ranks the pool by potential alone, up to 20 rows and without the age and service limits of the
// prospect lists.
void send_draft_pool_scouting_summary(LEAGUE& league, COACH& scout, const PTRARRAY& pool) {
    const HUMAN_MANAGER* recipient = scout_letter_recipient(scout);
    if (recipient == nullptr) return;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < pool.get_count(); ++i)
        if (PLAYER* player = pool.get_as<PLAYER>(i)) players.push_back(player);
    // Both keys are set although only the second is sorted and printed here; without this step the
    // order would rest on keys left by an earlier sort.
    set_grade_keys(players, scout);
    sort_descending(players, compare_players_by_second_sort_key);
    std::string text = "Here are the players available in the draft:(nl)";
    for (size_t k = 0; k < players.size() && k < DRAFT_POOL_ROWS; ++k)
        text += player_row(static_cast<int32_t>(k + 1), *players[k], potential_details(*players[k], k == 0));
    post_league_letter(*recipient, scout, league, CAT_DRAFT_POOL_SUBJECT, CAT_DRAFT_POOL_BODY, text + "(nl)");
}
