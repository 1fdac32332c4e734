// The texts of the manager home page.
#include "pages/manager/manager_home_texts.h"

#include <algorithm>
#include <cmath>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/division.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "model/contracts/contract_offer.h"
#include "model/player/player_comparators.h"
#include "model/team/team_roster_rules.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/enum_team_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/number_texts.h"
#include "simulation/day/world_day.h"

namespace manager_home {

namespace {


std::string number(int32_t value) { return std::to_string(value); }

// The row of the league's position levels that holds the base talent of each position.
constexpr int32_t BASE_TALENT_ROW = 3;

// Narrows the world's event query to one league and one event type with its first argument fixed
// to false, so the advice rows all ask in the same way.
bool league_event_today(const WORLD& world, int32_t league_id, int32_t type) {
    return world.is_league_event_today(false, league_id, type);
}

}  // namespace

// Replaces only the first occurrence and leaves the text alone when the placeholder is absent, so
// callers can run one list of replacements over alternative sentences. The search matches plain
// characters: "%p" also matches the start of "%ps" or "%pl". Where both kinds stand in one text,
// the longer ones must be filled first, or the sentence must be built apart.
void replace_first(std::string& text, const char* placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(placeholder), value);
}

const char* owner_mood_text(int32_t m) { return get_opinion_string(m).c_str(); }

// The thresholds are tested from the top down, so each line only needs its lower bound: 45 fails
// 91, 76 and 50 and stops at 41, which gives the undecided face. Values 1 to 15 fall through to
// the angry one, and a value below 1 has no picture at all.
const char* owner_mood_picture(int32_t m) {
    if (m < 1) return "";
    if (m >= 91) return "PLAYER_MOOD_GREAT";
    if (m >= 76) return "PLAYER_MOOD_VERY_GOOD";
    if (m >= 50) return "PLAYER_MOOD_GOOD";
    if (m >= 41) return "PLAYER_MOOD_UNDECIDED";
    if (m >= 31) return "PLAYER_MOOD_UNHAPPY";
    if (m >= 16) return "PLAYER_MOOD_VERY_UNHAPPY";
    return "PLAYER_MOOD_ANGRY";
}

// The codes 1 to 5 rise from the mildest to the hardest goal. Any other value, 0 included, reads
// as "None".
const char* owner_expectation_text(int32_t expectation) {
    switch (expectation) {
    case 1: return "Close to .500-Ball";
    case 2: return "Play .500-Ball";
    case 3: return "Winning Record";
    case 4: return "Playoffs";
    case 5: return "Win Championship!";
    default: return "None";
    }
}

const char* reputation_text(int32_t reputation) { return get_gm_experience_string(reputation).c_str(); }

// The clamp keeps the shown figure between 1 and 100, so an interest of 0 is shown as "1 / 100".
std::string fan_interest_text(int32_t interest) { return number(std::clamp(interest, 1, 100)) + " / 100"; }

// Turns the ratings of rate_team_positions into the end of a sentence that the caller has begun
// with "... have ". Only negative ratings are named. With -3 at index 2 and -1 at index 7 the
// result is "a gaping hole at catcher and a slight weakness in left field."
std::string team_weaknesses_text(const int32_t (&ratings)[14]) {
    // Indexed by the same position number as the ratings. The empty entries 0, 1 and 10 are the
    // indexes the loop below never uses, and each other entry starts with a blank because it is
    // glued directly to the grade.
    static const char* const places[14] = {"", "", " at catcher", " at first base", " at second base",
                                           " at third base", " at shortstop", " in left field", " in center field",
                                           " in right field", "", " in their rotation", " in their bullpen",
                                           " with their closer"};
    std::vector<std::string> items;
    for (int32_t position = 2; position <= 13; ++position) {
        // Index 10 has no rating of its own and no text here; zero and positive ratings are not
        // weaknesses.
        if (position == 10 || ratings[position] >= 0) continue;
        const char* grade = ratings[position] <= -3 ? "a gaping hole" : ratings[position] == -2 ? "a weakness" : "a slight weakness";
        items.push_back(std::string(grade) + places[position]);
    }
    if (items.empty()) return "no weaknesses at all.";
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // The last item is joined with " and ", the ones before it with a comma, so three items
        // read "a, b and c". The first item gets no separator.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text + ".";
}

// Spreads the ranks evenly over the scale from 3 to -3. Of 30 teams, rank 1 gives 3, rank 15 gives
// 3 - 6 * 14 / 29 = 0.10 and so 0, and rank 30 gives -3. With 13 teams the step is exactly 0.5, so
// rank 2 is 2.5 and rounds to 3.
int32_t rating_from_rank(int32_t rank, int32_t teams) {
    // An unranked team counts as average. The test for one team or none also prevents a division
    // by zero in the formula below.
    if (rank <= 0 || teams <= 1) return 0;
    // A rank beyond the number of teams is treated as the last place, which keeps the value from
    // dropping under -3.
    const int32_t clamped = std::min(rank, teams);
    // 3 at the top, -3 at the bottom, rounded half away from zero.
    const double value = 3.0 - 6.0 * (clamped - 1) / (teams - 1);
    return std::clamp(static_cast<int32_t>(std::lround(value)), -3, 3);
}

// Fills indexes 2 to 9 and 11 to 13 with the team's standing in the league at each position. All
// entries are cleared first, so 0, 1 and 10 stay 0 and the caller's old contents do not matter.
void rate_team_positions(const LEAGUE& league, const TEAM& team, int32_t (&ratings)[14]) {
    for (int32_t& rating : ratings) rating = 0;
    // The scale needs the size of the field the rank was taken in, so the teams are counted
    // through every division of every sub-league. Null sub-leagues and divisions are passed over.
    int32_t teams = 0;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d)
            if (const DIVISION* division = sub_league->get_division(d)) teams += division->get_team_count();
    }
    for (int32_t position = 2; position <= 13; ++position) {
        if (position == 10) continue;
        bool tied = false;
        // The rating is relative to the other teams of the league, not an absolute measure: the
        // best of a weak field still gets 3.
        ratings[position] = rating_from_rank(league.get_team_strength_rank(0, team.team_id, position, tied), teams);
    }
}

// A manager's league id is used only while he has a team. Without one, or when that league is not
// found, the league the game currently shows takes its place. The result can still be null, which
// make_advice checks.
LEAGUE* home_league(DATABASE& database, const HUMAN_MANAGER& manager) {
    if (manager.team_id != 0) {
        if (LEAGUE* league = database.get_league(manager.league_id)) return league;
    }
    return database.get_league(gs_current_league_id);
}

// Team id 0 means that the manager has no team; the result is then null without a lookup.
TEAM* home_team(DATABASE& database, const HUMAN_MANAGER& manager) {
    return manager.team_id != 0 ? database.get_team(manager.team_id) : nullptr;
}

namespace {

// A game of the team that is not deleted, in the played state asked for.
bool game_of(const SCHEDULED_GAME* game, int32_t team_id, bool played) {
    // The null test comes first, so the callers can pass list entries unchecked. The played flag
    // is reduced to true or false before the comparison, so any nonzero value counts as played.
    return game != nullptr && game->deleted == 0 && (game->played != 0) == played &&
           (game->home_team == team_id || game->away_team == team_id);
}

// Packs the date into one number that sorts like the calendar: April 5, 2024 becomes 20240405.
// Month and day need two digits each, hence the factors 100 and 10000.
int64_t date_key(const SCHEDULED_GAME& game) { return game.year * 10000LL + game.month * 100LL + game.day; }

}  // namespace

// Finds the earliest unplayed game by a scan of the whole schedule, so the list does not have to
// be sorted by date. The current date plays no part in the choice. The result is null without a
// world, without a team or when no game is left; otherwise it points at the world's own entry.
SCHEDULED_GAME* next_game_of(DATABASE& database, int32_t team_id) {
    if (database.world == nullptr || team_id == 0) return nullptr;
    SCHEDULED_GAME* best = nullptr;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (!game_of(game, team_id, false)) continue;
        // The strict comparison keeps the first listed of two games on the same day, so a
        // doubleheader offers its games in list order.
        if (best == nullptr || date_key(*game) < date_key(*best)) best = game;
    }
    return best;
}

// The mirror image of next_game_of: the latest played game, or null when the team has not played
// yet.
SCHEDULED_GAME* last_game_of(DATABASE& database, int32_t team_id) {
    if (database.world == nullptr || team_id == 0) return nullptr;
    SCHEDULED_GAME* best = nullptr;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (!game_of(game, team_id, true)) continue;
        // Here an equal date replaces the earlier find, so of two played games on one day the
        // later one in the list is taken as the last.
        if (best == nullptr || date_key(*game) >= date_key(*best)) best = game;
    }
    return best;
}

// The game's own date is written as month/day/year without leading zeros, for example 4/5/2024.
// The world must exist, since its current date is read without a check.
std::string game_day_text(DATABASE& database, const SCHEDULED_GAME& game) {
    const CALENDAR_DATE& today = database.world->current_date;
    if (game.day == today.day && game.month == today.month && game.year == today.year) return "Today";
    return number(game.month) + "/" + number(game.day) + "/" + number(game.year);
}

// Fills nine columns for both sides, row 0 for the away team and row 1 for the home team. An
// 11-inning game starts at 11 - 8 = 3 and shows innings 3 to 11; a 5-inning game starts at 1 and
// leaves the cells of 6 to 9 empty.
LINE_SCORE make_line_score(const SCHEDULED_GAME& game) {
    LINE_SCORE score;
    // The cap bounds the inning number used as an index into the stored line score. A game that
    // went on longer shows the last nine innings within the cap.
    const int32_t innings = std::min<int32_t>(game.innings, SCHEDULED_GAME::MAX_INNINGS);
    // A long game shows its last nine innings; a short one innings 1 to 9 with blanks after the last played.
    score.first_inning = std::max(1, innings - 8);
    // runs1 and line_score[1] belong to the home team. A home team that leads after the top of the
    // last inning does not bat again.
    const bool home_won_without_last_bottom = game.runs1 > game.runs0;
    for (int32_t column = 0; column < 9; ++column) {
        const int32_t inning = score.first_inning + column;
        score.innings[column] = number(inning);
        // The column heading is already set at this point, so an inning that was not played keeps
        // its number above two blank cells.
        if (inning > innings) continue;
        for (int32_t side = 0; side < 2; ++side)
            score.cells[side][column] = number(game.line_score[side][inning - 1]);
        // The "X" replaces a zero in the last inning of a home win. A home team that won by
        // scoring in its last turn has a run there and keeps its number.
        if (inning == innings && home_won_without_last_bottom && game.line_score[1][inning - 1] == 0)
            score.cells[1][column] = "X";
    }
    return score;
}

// Collects the vacancies of the club first and then those of its affiliates, and joins them into
// one sentence. An empty result means that nothing is open, and organization_rows then adds no
// row.
std::string open_staff_positions_text(DATABASE& database, const TEAM& team) {
    std::vector<std::string> items;
    // Both ends of the slot range are included. The club itself decides whether a slot can be
    // filled, so the same test serves the parent club and the affiliates.
    for (int32_t slot = STAFF_SLOT_GENERAL_MANAGER; slot <= STAFF_SLOT_TEAM_TRAINER; ++slot)
        if (team.can_hire_for_job(slot))
            items.push_back(std::string(get_staff_position_string(slot).c_str()) + " in " + get_link_tag(team, false, false).c_str());
    // The affiliates come in the order that list_affiliates_sorted gives them, and the sentence
    // keeps that order.
    PTRARRAY affiliates{0, 0};
    list_affiliates_sorted(team, affiliates);
    for (int32_t i = 0; i < affiliates.get_count(); ++i) {
        const TEAM* affiliate = affiliates.get_as<TEAM>(i);
        const LEAGUE* league = affiliate != nullptr ? database.get_league(affiliate->league_id) : nullptr;
        if (affiliate == nullptr) continue;
        // An affiliate whose league is not found is still listed, only without the level in front
        // of its name.
        const std::string level = league != nullptr ? get_league_level_string(league->league_level, true).c_str() : "";
        for (int32_t slot = STAFF_SLOT_GENERAL_MANAGER; slot <= STAFF_SLOT_TEAM_TRAINER; ++slot)
            if (affiliate->can_hire_for_job(slot))
                items.push_back(std::string(get_staff_position_string(slot).c_str()) + " at " + level + " " +
                                get_link_tag(*affiliate, false, false).c_str());
    }
    affiliates.remove_all();
    if (items.empty()) return "";
    std::string text = "The following staff positions are still open in your organization: ";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text + ".";
}

// --- The advice ------------------------------------------------------------------------------------------

namespace {

// Gathers the advice rows for one manager on one day. build() decides which groups of rows apply,
// the group methods append to items_ through add(), and the order of those calls is the order of
// the rows. The builder is meant for a single build() call, because the list is not cleared at the
// start. The database must have a world, since the constructor dereferences it.
class ADVICE_BUILDER {
public:
    ADVICE_BUILDER(DATABASE& database, const HUMAN_MANAGER& manager, LEAGUE& league, TEAM* team)
        : database_(database), world_(*database.world), manager_(manager), league_(league), team_(team) {}

    std::vector<ADVICE_ITEM> build();

private:
    // An empty icon name marks a plain text row. The texts arrive here with their placeholders
    // already filled in.
    void add(const char* icon, std::string text) { items_.push_back({icon, std::move(text)}); }
    void season_events();
    void phase_text();
    void organization_rows();
    bool is_interesting(PLAYER& player);
    std::string player_list_text(std::vector<PLAYER*>& players, size_t most);
    std::string league_name() const { return league_.name.c_str(); }
    // The sentence of the last series of the league that the team plays in.
    std::string playoff_series_text(const TEAM& team) const {
        // The search does not stop at the first hit: each later fixture of the team overwrites the
        // earlier one, so the entry nearest the end of the list is described.
        const PLAYOFF_FIXTURE* series = nullptr;
        for (int32_t i = 0; i < league_.playoff_fixtures.get_count(); ++i) {
            const auto* fixture = league_.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
            if (fixture != nullptr && (fixture->team_id0 == team.team_id || fixture->team_id1 == team.team_id))
                series = fixture;
        }
        if (series == nullptr) return "Your team did not qualify for the playoffs. Better luck next year!";
        // The fixture stores its two sides in fixed order, so the results are turned round to the
        // manager's view. If his team is team_id1 and the results are 1 and 3, own is 3 and other
        // is 1, and the text says "3-1".
        const bool first_side = series->team_id0 == team.team_id;
        const int32_t own = first_side ? series->result0 : series->result1;
        const int32_t other = first_side ? series->result1 : series->result0;
        std::string text;
        // A finished series is tested first, because the leading and trailing sentences below
        // would fit its numbers as well. Of the unfinished ones, a sum of 0 means that no game has
        // been decided yet.
        if (series->finished != 0) {
            text = own > other ? "You have won the %c against the %o, %r in the %g-game series! Congratulations!"
                               : "You have lost the %c against the %o, %r in the %g-game series.";
        } else if (own + other == 0) {
            text = "The %g-game series in the %c against the %o is about to start! Good luck!";
        } else if (own > other) {
            text = "You are leading in the %c against the %o, %r in the %g-game series.";
        } else if (own < other) {
            text = "You are trailing in the %c against the %o, %r in the %g-game series.";
        } else {
            text = "The %g-game series in the %c against the %o is currently tied at %r.";
        }
        // The round indexes the league's list of round names, so it is forced into 0 to
        // PLAYOFF_ROUND_COUNT - 1 first.
        const int32_t round = std::clamp<int32_t>(series->round, 0, PLAYOFF_ROUND_COUNT - 1);
        replace_first(text, "%c", league_.league_playoffs.round_names[round].c_str());
        if (const TEAM* opponent = database_.get_team(first_side ? series->team_id1 : series->team_id0))
            replace_first(text, "%o", get_link_tag(*opponent, true, false).c_str());
        // The manager's own wins stand first in every sentence, also when he trails: "1-3".
        replace_first(text, "%r", number(own) + "-" + number(other));
        replace_first(text, "%g", number(series->best_of));
        return text;
    }
    // The name of the division that lists the team ("" when none does).
    std::string division_name(const TEAM& team) const {
        // The team is looked up in the divisions' own team lists. The name is then asked for by
        // the two loop indexes, sub-league and division, and not by any id.
        for (int32_t s = 0; s < league_.sub_leagues.get_count(); ++s) {
            const SUB_LEAGUE* sub_league = league_.get_sub_league(s);
            for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
                const DIVISION* division = sub_league->get_division(d);
                for (int32_t t = 0; division != nullptr && t < division->get_team_count(); ++t)
                    if (division->get_team_id(t) == team.team_id) return league_.get_division_name(s, d).c_str();
            }
        }
        return "";
    }

    DATABASE& database_;
    WORLD& world_;
    const HUMAN_MANAGER& manager_;
    LEAGUE& league_;
    // Null for a manager without a team. season_events, phase_text, organization_rows and
    // is_interesting use it unchecked, so build() calls the first three only behind a test for
    // null.
    TEAM* team_;
    std::vector<ADVICE_ITEM> items_;
};

// The groups are fixed in order: the first-day hint, the notice for a manager without a team, then
// either the inaugural draft or the season and phase rows, and last the organization rows.
std::vector<ADVICE_ITEM> ADVICE_BUILDER::build() {
    if (world_.first_day != 0) {
        // The program has no web site: the tutorial it points to is the in-game help's index.
        std::string text =
            "This game has just been created. I suggest that you set up your <manager options:page#%p>, decide "
            "which aspects of team management you want to control and what kind of news you want to get via "
            "manager mail. You can also set when to stop auto-play, for example on a player injury.\n\nIf you're "
            "new to Fenwold Baseball, you might want to check out our tutorial page on ";
        text += NEW_GAME_TUTORIAL_ADDRESS;
        text += ". You can press F1 on any page for detailed help about that page!";
        replace_first(text, "%p", "9");
        add("ICON_IDEA", text);
    }
    // A manager without a team gets this notice in place of the season, phase and organization
    // rows. The inaugural draft rows can still follow it.
    if (team_ == nullptr) {
        std::string text = "Currently, you do not manage a team. ";
        if (manager_.is_commissioner()) {
            text += "As the commish, you can take control of any team now from the <available jobs screen:page#%p>, "
                    "or select a team from the 'Act as...'-submenu within the manager menu. The latter only grants "
                    "you temporary control, though, and the AI still controls the team.";
        } else {
            text += "Please take a look at the <available jobs screen:page#%p>. Your reputation at the moment rates as "
                    "'%r', so find out which teams would like to employ you.";
        }
        // Both sentences hold "%p", but only the one for the ordinary manager holds "%r". For the
        // commissioner the second replacement finds nothing and changes nothing.
        replace_first(text, "%p", "10");
        replace_first(text, "%r", reputation_text(manager_.get_reputation()));
        add("", text);
    }
    const int32_t current_league = gs_current_league_id;
    // The three branches exclude each other: while an inaugural draft is on today or still
    // pending, the usual season and phase rows are left out.
    if (league_event_today(world_, current_league, EVENT_INAUGURAL_DRAFT)) {
        std::string text = "Today is the inaugural draft, which will go a long way to determining who will be "
                           "successful in the %l. ";
        // A manager with a team is wished luck; one without a team is only pointed to the draft as
        // an onlooker or controller. Both endings hold the "%p" filled below.
        text += team_ != nullptr ? "Please visit the <draft screen:page#%p>. Good luck!"
                                 : "To witness or control the draft, please visit the <draft screen:page#%p>.";
        replace_first(text, "%p", "1");
        replace_first(text, "%l", league_name());
        add("ICON_ATTENTION", text);
    } else if (world_.has_pending_league_event(EVENT_INAUGURAL_DRAFT, current_league)) {
        add("ICON_ATTENTION",
            "Tomorrow is the inaugural draft, please use the 'Finish Today'-button to advance a single day.");
    } else if (team_ != nullptr) {
        season_events();
        phase_text();
    }
    // Only a club without a parent gets these rows. They do not depend on the branches above, so
    // they also appear on the days around the inaugural draft.
    if (team_ != nullptr && team_->parent_team_id == 0) organization_rows();
    return items_;
}

// The open staff positions, the interesting players on the waiver wire and the trading block, and the
// pending contract offers: the rows every day shows to the manager of a top club.
void ADVICE_BUILDER::organization_rows() {
    // build() has made sure that there is a team and that it has no parent club.
    TEAM& team = *team_;
    // With the coaching system switched off there are no staff jobs to fill, so the vacancies are
    // not even searched.
    if (world_.coaching_system_enabled != 0) {
        const std::string staff = open_staff_positions_text(database_, team);
        if (!staff.empty()) {
            std::string text = staff + " Please visit the <available personnel list:page#%p> to make job offers.";
            replace_first(text, "%p", "15");
            add("ICON_ATTENTION", text);
        }
    }
    // A waiver period of 0 means that the league has no waiver wire, and the whole block is
    // skipped.
    if (league_.rules_waiver_period_length > 0) {
        PTRARRAY wire{0, 0};
        league_.get_players_on_waivers(wire);
        std::vector<PLAYER*> interesting;
        for (int32_t i = 0; i < wire.get_count(); ++i) {
            PLAYER* player = wire.get_as<PLAYER>(i);
            // Players the club has already claimed and players of its own organization are no news
            // to the manager.
            if (player == nullptr || player->claimed_team_id == team.team_id || player->organization_id == team.team_id)
                continue;
            if (is_interesting(*player)) interesting.push_back(player);
        }
        wire.remove_all();
        if (!interesting.empty()) {
            std::string text = "There are the following interesting players on the <waiver wire:page#%ps> :\n";
            // The link number is filled in before the player list is appended, so the search
            // cannot hit anything in the players' names.
            replace_first(text, "%ps", "16");
            // The waiver wire row names every interesting player: the limit passed is the length
            // of the list itself. The trading block row below stops at five.
            add("ICON_IDEA", text + player_list_text(interesting, interesting.size()) + ".");
        }
    }
    if (league_.rules_trading == 0) return;
    std::vector<PLAYER*> block;
    const DATABASE_COLLECTION& players = database_.active_players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0) continue;
        // The manager's own players are left out, as are players who belong to no league.
        if (player->league_id == 0 || player->organization_id == team.team_id || player->trade_status != 2) continue;
        if (player->league_id != league_.league_id) {
            // A player from another league still counts if that league is a child of the manager's
            // league, so a minor leaguer of a rival organization can show up here.
            const LEAGUE* parent = database_.get_parent_league(player->league_id);
            if (parent == nullptr || parent->league_id != league_.league_id) continue;
        }
        if (is_interesting(*player)) block.push_back(player);
    }
    if (!block.empty()) {
        std::string text = "There are the following interesting players on the <trading block:page#%ps> :\n";
        replace_first(text, "%ps", "14");
        add("ICON_IDEA", text + player_list_text(block, 5) + ".");
    }
    // The offers stand on the players; the newest of each player's offers is looked at first.
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // Only offers made by this club count, whether to a free agent or as an extension of a
        // running contract.
        if (player->club().contract_offers.has_pending_contract_offer(team.team_id,
                                                                      CONTRACT_OFFER_FREE_AGENT) ||
            player->club().contract_offers.has_pending_contract_offer(team.team_id,
                                                                      CONTRACT_OFFER_EXTENSION)) {
            std::string text = "You currently have player contract offers pending, you can find them <here:page#%ps>.";
            replace_first(text, "%ps", "12");
            add("ICON_IDEA", text);
            // The row only says that offers are pending and links to the page that lists them, so
            // one hit is enough and further players would just repeat it.
            break;
        }
    }
}

// A player worth the manager's look: he would make the club's active roster, or he is 25 or younger with
// more talent than the league's base talent at his position.
bool ADVICE_BUILDER::is_interesting(PLAYER& player) {
    // Either test is enough. A young player passes on talent alone, which must be above the base
    // talent and not merely equal to it; everyone else, and a young player who fails that, must be
    // good enough for the club's active roster today.
    if (player.age <= 25 && player.values.talent_value > league_.position_level(BASE_TALENT_ROW, player.get_position_or_role()))
        return true;
    return team_->would_make_active_roster(player, true, false);
}

// Position code and linked full name of the first players (by career value, the lower id first on ties),
// separated by ", ".
std::string ADVICE_BUILDER::player_list_text(std::vector<PLAYER*>& players, size_t most) {
    // The whole list is sorted before it is cut to the limit, so the names shown are the most
    // valuable ones and not the first ones found. The caller's vector is reordered in the process.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_career_value(a, b, 0) < 0;
    });
    std::string text;
    for (size_t i = 0; i < players.size() && i < most; ++i) {
        if (i > 0) text += ", ";
        text += get_position_string(players[i]->get_position_or_role(), false, false).c_str();
        text += " ";
        text += players[i]->get_link_tag(true).c_str();
    }
    return text;
}

// Adds one row for each thing that is on in the manager's league today, so several can appear
// together. The team is used without a check for null.
void ADVICE_BUILDER::season_events() {
    const int32_t id = league_.league_id;
    // The three draft flags are read in advance because they serve twice: for their own texts and
    // to hold back the draft pool row further down.
    const bool first_year_draft = league_event_today(world_, id, EVENT_FIRST_YEAR_DRAFT);
    const bool rule_5_draft = league_event_today(world_, id, EVENT_RULE_5_DRAFT);
    const bool expansion_draft = league_event_today(world_, id, EVENT_EXPANSION_DRAFT);
    if (first_year_draft) {
        std::string text = "Today is the first-year player draft, a big event which influences the future success of "
                           "all franchises in the %l. Please visit the <draft screen:page#%p> and good luck for the draft!";
        replace_first(text, "%p", "2");
        replace_first(text, "%l", league_name());
        add("ICON_ATTENTION", text);
    }
    if (rule_5_draft) {
        std::string text = "Today is the rule-5 draft in the %l. You may still protect players by putting them on the "
                           "<40-man roster:page#%r> now! After that, please visit the <draft screen:page#%p> and good "
                           "luck for the draft!";
        // The two links go to different pages, so each has its own placeholder: "%r" for the
        // roster and "%p" for the draft screen.
        replace_first(text, "%p", "2");
        replace_first(text, "%r", "28");
        replace_first(text, "%l", league_name());
        add("ICON_ATTENTION", text);
    }
    if (league_.next_draft_type == 2) {
        std::string text;
        if (expansion_draft) {
            text = "Today is the <expansion draft:page#%p> of the %l, a big event where the foundation for the new "
                   "franchises will be laid. ";
            if (team_->expansion_team != 0) text += "Please visit the <draft screen:page#%p> and good luck for the draft!";
            // Each call fills one link. The second call is for the draft screen link that only an
            // expansion team's text has; for the other teams it finds nothing.
            replace_first(text, "%p", "7");
            replace_first(text, "%p", "7");
            replace_first(text, "%l", league_name());
        }
        if (team_->protection_list_submitted == 0 && team_->expansion_team == 0) {
            std::string part = "You have not submitted your <protection list:page#%p> yet. ";
            replace_first(part, "%p", "8");
            text += part;
        } else {
            text += "Your protection list has already been submitted. ";
        }
        add("ICON_ATTENTION", text);
    }
    // The draft pool row is a reminder for the time before a draft. On a draft day the draft's own
    // row takes its place.
    if (league_.show_draft_pool != 0 && !first_year_draft && !rule_5_draft && !expansion_draft) {
        std::string text = "The <draft pool:page#%p> for the upcoming first-year player draft has been published! "
                           "It's time to check out the <draft order:page#%o>  and start plotting your draft strategy.";
        replace_first(text, "%p", "3");
        replace_first(text, "%o", "4");
        add("ICON_ATTENTION", text);
    }
    if (!team_->unsigned_draft_picks.empty()) {
        std::string text;
        // The deadline day gets a sharper warning, which does not give the number of picks. The
        // replacements below serve both texts, and "%n" simply finds nothing in this one.
        if (league_event_today(world_, id, EVENT_DRAFT_PICK_SIGNING_DEADLINE)) {
            text = "Today is your last chance to <negotiate signing bonuses:page#%p> with your draft picks! Players who "
                   "remain unsigned after today will go back into next year's draft pool!";
        } else {
            text = "You still have not signed %n of your draft picks from the first-year player draft. Please visit "
                   "the <negotiation screen:page#%p>.";
        }
        replace_first(text, "%p", "5");
        replace_first(text, "%n", number(static_cast<int32_t>(team_->unsigned_draft_picks.size())));
        add("ICON_ATTENTION", text);
    }
    // Choosing the All-Star teams by hand is open to every manager in an offline game, but only to
    // the commissioner in an online league.
    if (world_.online_league_mode == 0 || manager_.is_commissioner()) {
        // The date is copied because subtract_days changes the object it is called on; the
        // league's own date must stay as it is.
        CALENDAR_DATE opens = league_.allstar_date;
        opens.subtract_days(30);
        const LEAGUE* current = database_.get_league(gs_current_league_id);
        // The two date tests together mean strictly later than the opening day. For an All-Star
        // date of July 10 the opening day is June 10, and the row appears from June 11 on. It goes
        // away once the announcement is no longer pending.
        if (league_.allstar_date.is_set() && world_.current_date.is_same_day_or_later(opens) &&
            !world_.current_date.is_same_day(opens) &&
            world_.has_pending_league_event(EVENT_ALL_STARS_ANNOUNCED, gs_current_league_id) && current != nullptr) {
            std::string text = "You may now <manually select:page#%p> the %l All Star Teams.";
            replace_first(text, "%l", current->name.c_str());
            replace_first(text, "%p", "41");
            add("ICON_IDEA", text);
        }
    }
    if (league_event_today(world_, id, EVENT_TRADING_DEADLINE)) {
        std::string text = "Today is the non-waiver trading deadline. This is your last chance to <make trades:page#%p> "
                           "without players having to clear waivers!";
        replace_first(text, "%p", "13");
        add("ICON_ATTENTION", text);
    }
    if (league_event_today(world_, id, EVENT_CUSTOM)) {
        // The query above only says that there is a custom event today; the event itself is
        // fetched here for its name. If it is not found, no row is added.
        if (const LEAGUE_EVENT* event = world_.find_todays_custom_event(id)) {
            std::string text = "Today is the following event: %n";
            replace_first(text, "%n", event->name.c_str());
            add("ICON_ATTENTION", text);
        }
    }
    if (league_event_today(world_, id, EVENT_ROSTER_EXPANSION)) {
        std::string text = "Today the active roster size expands to %n players, so you might want to <call up:page#%p> "
                           "a few promising youngsters.";
        replace_first(text, "%p", "28");
        replace_first(text, "%n", number(league_.rules_expanded_roster_limit));
        add("ICON_IDEA", text);
    }
}

// Describes the current phase of the league's year, mostly in one long row with further rows
// behind it. A manager of an affiliate gets a shorter text in the preseason, spring training and
// the regular season. A league state without a case adds nothing.
void ADVICE_BUILDER::phase_text() {
    TEAM& team = *team_;
    const bool affiliate = team.parent_team_id != 0;
    std::string text;
    switch (league_.league_state) {
    case LEAGUE_STATE_PRESEASON:
        text = "It's the preseason in the %l.\n\n";
        replace_first(text, "%l", league_name());
        if (affiliate) {
            text += "For a minor league manager as yourself, there is not much to do during this time.";
        } else {
            // The paragraph is built in its own string and joined to the text only when its
            // placeholders are filled, so they cannot mix with those of other paragraphs. It ends
            // in "have ", which team_weaknesses_text completes.
            std::string part = "You might want to consider strengthening your roster with additional players. You "
                               "could check for any available <free agents:page#%pf>. Your owner thinks that your %n have ";
            replace_first(part, "%pf", "11");
            replace_first(part, "%n", database_.get_team_nickname(team.team_id).c_str());
            text += part;
            int32_t ratings[14] = {};
            rate_team_positions(league_, team, ratings);
            text += team_weaknesses_text(ratings);
            // The trade hint begins with "Or maybe" because it continues the free agent advice
            // above. It is left out when the league does not allow trades.
            if (league_.rules_trading != 0) {
                std::string trade = " Or maybe you should consider <initiating a trade:page#%pf>, which is another way "
                                    "of improving your team for the upcoming season.";
                replace_first(trade, "%pf", "13");
                text += trade;
            }
            if (world_.scouting_system_enabled != 0) {
                std::string scouting = "\n\nYou should set your scouting budget for the season, please visit the <team "
                                       "scouting screen:page#%ps>.";
                replace_first(scouting, "%ps", "20");
                text += scouting;
            }
            // Rules and schedule are mentioned only in an offline game; in an online league this
            // hint is left out even for the commissioner.
            if (world_.online_league_mode == 0)
                text += " If you are going to change any league rules or schedule settings, you should do so during the "
                        "preseason as well.";
        }
        add("", text);
        break;
    case LEAGUE_STATE_SPRING_TRAINING:
        text = "It's spring training in the %l!\n\n";
        replace_first(text, "%l", league_name());
        if (affiliate) {
            text += "For a minor league manager as yourself, there is not much to do at the moment.";
        } else {
            WON_LOST_RECORD record;
            // Only spring games are counted here, so the record is separate from the season
            // figures held on the team.
            team.get_split_record(record, GT_SPRING, WON_LOST_ALL, 0);
            if (record.g > 0) {
                std::string part = "Your %n have a %r record thus far in spring training. ";
                replace_first(part, "%r", number(record.w) + "-" + number(record.l));
                text += part;
            } else {
                std::string part = "Your %n have not played a spring training game yet. It is the perfect time to set "
                                   "up your spring training roster on the <team transaction screen:page#%p>. ";
                replace_first(part, "%p", "28");
                text += part;
            }
            text += "To take a look at the spring training standings or leaders, please visit the <spring training "
                    "screen:page#%p>.\n\nChange your <lineups:page#%pl> and <pitching staff:page#%pp> frequently "
                    "during spring training. It will give you a chance to see who is ready for the big leagues, and it "
                    "will help players shake off rust that accumulates during the offseason. ";
            // Each of the two openings above has one "%n", so the nickname is filled in once,
            // after the branches have met.
            replace_first(text, "%n", database_.get_team_nickname(team.team_id).c_str());
            replace_first(text, "%pl", "17");
            replace_first(text, "%pp", "18");
            // The bare "%p" comes after "%pl" and "%pp", which start with the same two characters.
            // That way it cannot cut into them, wherever the links stand in the sentence.
            replace_first(text, "%p", "33");
        }
        add("", text);
        break;
    case LEAGUE_STATE_REGULAR_SEASON: {
        text = "It is currently the regular season in the %l!\n\n";
        replace_first(text, "%l", league_name());
        if (affiliate) {
            text += "As a minor league manager, your priority is to give the most talented players of your team adequate "
                    "playing time so that they can develop their skills. Please check your <lineups:page#%pl> and "
                    "<pitching staff:page#%pp> setup from time to time, and handle injured players as well as the DL in "
                    "the <team transaction screen:page#%pt>.";
            replace_first(text, "%pt", "28");
            replace_first(text, "%pl", "17");
            replace_first(text, "%pp", "18");
        } else if (team.g == 0) {
            // This branch is chosen by the games played and not by the calendar. It also keeps a
            // team without games away from the winning percentage and the standings below.
            text += "It's Opening Day! It is the perfect time to set up your roster on the <team transaction "
                    "screen:page#%p>. Make sure your <lineups:page#%pl> and <pitching staff:page#%pp> are all ready to "
                    "go, including your opening day starter. Good luck this season!";
            replace_first(text, "%pl", "17");
            replace_first(text, "%pp", "18");
            replace_first(text, "%p", "28");
        } else {
            static const char* const records[3] = {
                "Your %n are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
                "The %n have a %w-%l record so far this season, a winning percentage of %pct. ",
                "With your record standing at %w wins and %l losses, the %n have a winning percentage of %pct. "};
            // The wording changes from day to day but stays the same however often the page is
            // opened on one day. Day 100 of the year gives 100 % 3 = 1, the second sentence.
            std::string record = records[world_.current_date.get_day_of_year() % 3];
            replace_first(record, "%n", get_link_tag(team, false, true).c_str());
            // "1 win", "1 loss": the counted words follow their number.
            replace_first(record, "%w wins", count_with_noun(team.w, "win", "wins").c_str());
            // The counted forms must go before the bare "%w" and "%l" below. If the bare ones were
            // filled first, "%l losses" would no longer be found and a single loss would read "1
            // losses". The second sentence has only the bare forms.
            replace_first(record, "%l losses", count_with_noun(team.l, "loss", "losses").c_str());
            replace_first(record, "%w", number(team.w));
            replace_first(record, "%l", number(team.l));
            replace_first(record, "%pct", double_to_string(team.pct, 3).c_str());
            text += record;
            // The leader's sentence has no place and no games behind, so for him the "%pos" and
            // "%gb" replacements find nothing.
            std::string standing = team.pos == 1 ? "You are leading the %dn. "
                                                 : "You are in %pos place in the %dn, %gb games out of the division lead. ";
            replace_first(standing, "%dn", division_name(team));
            replace_first(standing, "%pos", get_ordinal_string(team.pos).c_str());
            replace_first(standing, "%gb", double_to_string(team.gb, 1).c_str());
            text += standing;
            std::string reports = "\n\nFrom time to time you should check your <team reports:page#%pr> and then adjust "
                                  "your <roster:page#%pt>, <lineups:page#%pl> and <pitching staff:page#%pp> setup "
                                  "accordingly. You can evaluate your team's strengths and weaknesses by checking the "
                                  "<team stats screen:page#%ps>.";
            replace_first(reports, "%pl", "17");
            replace_first(reports, "%pp", "18");
            replace_first(reports, "%pr", "21");
            replace_first(reports, "%ps", "22");
            replace_first(reports, "%pt", "28");
            text += reports;
            // The farm paragraph makes sense only for a club that has minor league teams.
            if (has_affiliates(team)) {
                std::string farm = "\n\nIt would be wise to keep an eye on your minor league players as well. Valuable "
                                   "resources are the <player development report:page#%rd>, your <top prospects "
                                   "list:page#%rt> and your <minor league system report:page#%rm>.";
                replace_first(farm, "%rd", "23");
                replace_first(farm, "%rt", "24");
                replace_first(farm, "%rm", "25");
                text += farm;
            }
        }
        add("", text);
        // This second row goes to every manager in the regular season, also to one of an
        // affiliate, because it deals with the whole league and not with his team.
        std::string league_news = "During the season, you can keep up to date on %l events by visiting the "
                                  "<standings:page#%ps>, <league leaders:page#%pl>, <league news:page#%pn>. Don't "
                                  "forget about all of the <league reports:page#%pr>, such as the <top players "
                                  "list:page#%rp>, <top prospects list:page#%ry>, <minor league systems:page#%rs> or "
                                  "the <top game performances:page#%rg> this season.";
        for (const auto& [placeholder, value] :
             {std::pair{"%ps", "34"}, {"%pl", "32"}, {"%pn", "31"}, {"%pr", "30"}, {"%rp", "36"}, {"%ry", "37"},
              {"%rs", "38"}, {"%rg", "40"}})
            replace_first(league_news, placeholder, value);
        // The league's name is put in last, so the other replacements never search through it.
        // "%pl" is not at risk here, since "%l" does not occur inside it.
        replace_first(league_news, "%l", league_name());
        add("", league_news);
        break;
    }
    case LEAGUE_STATE_PLAYOFFS:
        // A team outside the playoffs gets one closing sentence and no hint about roster moves.
        if (!league_.is_playoff_team(team.team_id)) {
            add("", "Your team did not qualify for the playoffs. Better luck next year!");
        } else {
            add("", playoff_series_text(team));
            // The hint appears only on days when the team itself reports that moves are allowed.
            if (team.can_make_roster_moves()) {
                std::string moves = "You are allowed to make <roster moves:page#%p> today, your team is not in the "
                                    "middle of a playoff series at the moment.";
                replace_first(moves, "%p", "28");
                add("ICON_IDEA", moves);
            }
        }
        break;
    case LEAGUE_STATE_OFFSEASON:
        text = "It is currently the offseason in the %l!\n\n";
        replace_first(text, "%l", league_name());
        // There are three cases. With finances on and the free agency filing still ahead, the
        // manager is urged to extend contracts; with finances on and the filing past, he is sent
        // to the free agents; with finances off, only a league without a parent league gets a
        // hint.
        if (league_.rules_financials != 0 && world_.has_pending_league_event(EVENT_FREE_AGENCY_FILING, league_.league_id)) {
            text += "Players will file for free agency soon. Please visit the <potential free agents:page#%p> list if "
                    "you still want to negotiate contract extensions.";
            replace_first(text, "%p", "29");
        } else if (league_.rules_financials != 0) {
            std::string part = "Now is a good time to consider strengthening your club with a few free agents. Please "
                               "visit the <free agents list:page#%p> or examine your <pending offers:page#%o>.\n\nYour "
                               "owner thinks the %t have ";
            // The two link numbers are filled in before the team's name goes in, and the
            // weaknesses are appended after that, so neither text is searched for them.
            replace_first(part, "%p", "11");
            replace_first(part, "%o", "12");
            replace_first(part, "%t", get_full_name(team, true).c_str());
            int32_t ratings[14] = {};
            rate_team_positions(league_, team, ratings);
            text += part + team_weaknesses_text(ratings);
        } else if (league_.parent_league_id == 0) {
            text += "Finances are disabled in your league. You may still sign players from the <free agents "
                    "list:page#%p> though.";
            replace_first(text, "%p", "11");
        }
        add("", text);
        if (league_.winter_meetings != 0) {
            std::string meetings = "The winter meetings are underway! Teams now immediately react to <trade:page#%t> "
                                   "offers, and <free agents:page#%p> will not take long to respond to contract offers. ";
            replace_first(meetings, "%p", "11");
            replace_first(meetings, "%t", "13");
            add("ICON_IDEA", meetings);
        }
        if (world_.has_pending_league_event(EVENT_ARBITRATION, league_.league_id)) {
            std::string hearings = "Arbitration hearings are coming up! Please submit your contract figures in the "
                                   "<arbitration screen:page#%p>, or negotiate contract extensions with your "
                                   "arbitration-eligible players.";
            replace_first(hearings, "%p", "43");
            add("ICON_ATTENTION", hearings);
        }
        // The award row disappears as soon as the awards are announced. In an online league only
        // the commissioner sees it.
        if ((world_.online_league_mode == 0 || manager_.is_commissioner()) && league_.awards_announced == 0) {
            std::string awards = "You may now select the major award winners manually, please visit the <award "
                                 "screen:page#%p> if you do not want the AI to select the winners automatically.";
            replace_first(awards, "%p", "42");
            add("ICON_IDEA", awards);
        }
        break;
    default: break;
    }
}

}  // namespace

// The entry point for the advice list. Without a world or a league the list is empty. The world
// must be tested before the builder is made, because its constructor dereferences it; the team may
// be null, which build() handles.
std::vector<ADVICE_ITEM> make_advice(DATABASE& database, const HUMAN_MANAGER& manager) {
    if (database.world == nullptr) return {};
    LEAGUE* league = home_league(database, manager);
    if (league == nullptr) return {};
    ADVICE_BUILDER builder(database, manager, *league, home_team(database, manager));
    return builder.build();
}

namespace {

// "W: " and the pitcher's link, with his won-lost record (or his saves) up to the game; "" without him.
std::string pitcher_of_record(DATABASE& database, const char* prefix, int32_t player_id, const LEAGUE& league,
                              const SCHEDULED_GAME& game, bool saves) {
    // An id of 0 or less means that no such pitcher was named, as in a game without a save. That
    // part is then left out completely, its prefix included.
    PLAYER* pitcher = player_id > 0 ? database.get_player(player_id) : nullptr;
    if (pitcher == nullptr) return "";
    std::string part = std::string(prefix) + pitcher->get_link_tag(false).c_str();
    if (league.stats_detail >= 1) {
        // The sums are written into the player's own pitching line, so this call has to come
        // before the line is read. It replaces whatever was summed there before.
        pitcher->sum_pitching_stats_to_date(game.game_id, game.league_id);
        const PITCHING_STATS& p = pitcher->pitching_stats();
        // A closer reads "S: name (12)", a winner "W: name (8-3)". The blank added at the end
        // separates the parts when last_game_text strings them together.
        part += saves ? " (" + number(p.s) + ")" : " (" + number(p.w) + "-" + number(p.l) + ")";
    }
    return part + " ";
}

}  // namespace

// Builds up to three lines: the headline if the game has one, then the winning, losing and saving
// pitchers, then the home runs with the away team's hitters first.
std::string last_game_text(DATABASE& database, const LEAGUE& league, const SCHEDULED_GAME& game) {
    std::string text;
    if (!game.recap_headline.is_empty()) text += std::string(game.recap_headline.c_str()) + "\n";
    text += pitcher_of_record(database, "W: ", game.winning_pitcher, league, game, false);
    text += pitcher_of_record(database, "L: ", game.losing_pitcher, league, game, false);
    text += pitcher_of_record(database, "S: ", game.save_pitcher, league, game, true);
    text += "\nHR - ";
    std::string lists[2];  // away, home
    if (league.stats_detail >= 1) {
        // The home runs are not stored with the game in one place. They are collected from the
        // batting lines that every active player keeps, so the names come in the order of the
        // player list.
        for (int32_t i = 0; i < database.active_players.get_count(); ++i) {
            PLAYER* player = database.active_players.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
                const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
                // Only this game's line with at least one home run is of interest; the players
                // keep lines of other games as well.
                if (line == nullptr || line->game_id != game.game_id || line->hr < 1) continue;
                // Brings the player's batting totals up to this game, for the number in brackets
                // below. It runs only for players with a home run, which spares the summing for
                // everyone else.
                player->sum_batting_stats_to_date(game.game_id, game.league_id);
                // The side is taken from the team on the batting line and not from the player's
                // present team, so a player who has been traded since is still listed with the
                // club he hit for.
                const int32_t side = line->team_id == game.away_team ? 0 : 1;
                std::string& list = lists[side];
                // The first hitter of a side opens its list with the club's abbreviation, the
                // later ones are set off by a comma.
                if (list.empty()) {
                    const TEAM* club = database.get_team(side == 0 ? game.away_team : game.home_team);
                    list = std::string(club != nullptr ? club->abbr.c_str() : "") + ": ";
                } else {
                    list += ", ";
                }
                list += std::string(player->get_link_tag(false).c_str()) + " ";
                // The number of home runs in this game is given only from two up, followed by his
                // total in brackets: "name 2 (14)" for two in the game and 14 so far, "name (14)"
                // for one.
                if (line->hr > 1) list += number(line->hr) + " ";
                list += "(" + number(player->batting_stats().hr) + ")";
            }
        }
    }
    // The away list goes in front when it has entries. Otherwise the home list stands alone, and
    // "None" is written when both are empty.
    if (!lists[0].empty()) text += lists[0] + "  " + lists[1];
    else text += lists[1].empty() ? "None" : lists[1];
    return text;
}

// Gives a prospect's season in his present league as one line, with different figures for pitchers
// and batters. The totals are summed into the player's own stats line first, which is why he is
// not const and why the sum must come before the read.
std::string prospect_stats_text(PLAYER& player) {
    // The characters are copied into a std::string within the same expression, so the result does
    // not depend on how long the converted text lives.
    const auto three = [](double value) { return std::string(double_to_string(value, 3).c_str()); };
    const auto one = [](double value) { return std::string(double_to_string(value, 1).c_str()); };
    if (player.position == POSITION_PITCHER) {
        player.sum_season_pitching_stats(player.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        const PITCHING_STATS& p = player.pitching_stats();
        std::string text = std::to_string(p.g) + " G, ";
        // A pitcher with at least one save is shown by his saves and not by his won-lost record.
        text += p.s > 0 ? std::to_string(p.s) + " SV" : std::to_string(p.w) + "-" + std::to_string(p.l);
        // The innings are two whole numbers joined by a point, not a decimal value: ip 45 and ipf
        // 2 are written as "45.2 IP".
        text += std::string(", ") + double_to_string(p.era, 2).c_str() + " ERA, " + std::to_string(p.ip) + "." +
                std::to_string(p.ipf) + " IP, " + one(p.bb9) + " BB/9, " + one(p.k9) + " K/9";
        return text;
    }
    player.sum_season_batting_stats(player.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const BATTING_STATS& b = player.batting_stats();
    return std::to_string(b.g) + " G, " + three(b.avg) + "/" + three(b.obp) + "/" + three(b.slg) + ", " +
           std::to_string(b.ab) + " AB, " + std::to_string(b.hr) + " HR, " + std::to_string(b.sb) + " SB";
}

}  // namespace manager_home
