// Stored forms of the award and league-leader records, the award texts and morale events, the most-played
// position and the similarity score.
#include "model/player/awards.h"

#include <algorithm>
#include <cstdlib>

#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_text_ring.h"
#include "mytools/number_helpers.h"
#include "zirk/data_io.h"

namespace {

const char* text_or_empty(const char* text) { return text != nullptr ? text : ""; }

// N: the league's abbreviation, then a blank and the sub-league's name when
// there is one.
void append_league_label(ZIRK_STRING& text, const AWARD_LEAGUE_TEXTS& league) {
    // "ABL" with the sub-league "East" gives "ABL East"; without a sub-league no trailing blank is
    // left.
    text.append(text_or_empty(league.abbr));
    const char* sub_league = text_or_empty(league.sub_league_name);
    if (sub_league[0] != '\0') {
        text.append(" ");
        text.append(sub_league);
    }
}

// "Wins the " Y " " N " " award name, without the closing full stop.
void append_season_award(ZIRK_STRING& text, const AWARD_LEAGUE_TEXTS& league, const char* award_name) {
    // Season 2030, label "ABL East" and award name "Best Arm" give "Wins the 2030 ABL East Best
    // Arm". The caller closes the sentence, since the defence award still adds a position.
    text.append("Wins the ");
    text.append_int(league.season_year);
    text.append(" ");
    append_league_label(text, league);
    text.append(" ");
    text.append(text_or_empty(award_name));
}

// The 64-bit parameters widen the totals before the subtraction, so the difference of two 32-bit
// counts cannot overflow.
int64_t difference(int64_t x, int64_t y) { return std::llabs(x - y); }

// |round(delta x scale)| of a rate.
int64_t rate_difference(double x, double y, double scale) {
    // The scale turns a rate gap into points: averages of .300 and .280 at scale 500 are 10 points
    // apart.
    return std::llabs(round_to_int((x - y) * scale));
}

int64_t batting_similarity(const SIMILARITY_CAREER& reference, const SIMILARITY_CAREER& candidate) {
    const BATTING_STATS& r = *reference.batting;
    const BATTING_STATS& c = *candidate.batting;
    // Each count is divided on its own in whole numbers, so a gap smaller than its divisor costs
    // nothing: 19 games apart cost 0, 20 cost 1. The sum may fall below 0;
    // compute_similarity_score cuts it there.
    return 1000 - difference(r.g, c.g) / 20 - difference(r.h, c.h) / 15 - difference(r.ab, c.ab) / 75 -
           difference(r.r, c.r) / 10 - difference(r.hr, c.hr) / 2 - difference(r.d, c.d) / 5 -
           difference(r.t, c.t) / 4 - difference(r.k, c.k) / 150 - difference(r.rbi, c.rbi) / 10 -
           difference(r.bb, c.bb) / 25 - difference(r.sb, c.sb) / 20 - rate_difference(r.avg, c.avg, 500) -
           rate_difference(r.slg, c.slg, 500) - rate_difference(r.obp, c.obp, 500) -
           difference(get_similarity_position_value(reference.most_played_position),
                      get_similarity_position_value(candidate.most_played_position));
}

// More than half of the games in relief.
bool is_reliever(const PITCHING_STATS& stats) {
    // Doubling the relief games avoids a rounded half: 2 starts in 5 games give 6 > 5, a reliever,
    // while 5 starts in 10 give 10 > 10, not one. No games means not a reliever.
    return stats.g > 0 && 2 * (int64_t{stats.g} - stats.gs) > stats.g;
}

int64_t pitching_similarity(const SIMILARITY_CAREER& reference, const SIMILARITY_CAREER& candidate) {
    const PITCHING_STATS& r = *reference.pitching;
    const PITCHING_STATS& c = *candidate.pitching;
    // The reliever rules below apply only when both are relievers; a reliever against a starter is
    // scored by the ordinary ones.
    const bool both_relievers = is_reliever(r) && is_reliever(c);

    const int64_t wins = difference(r.w, c.w);
    const int64_t losses = difference(r.l, c.l) / 2;
    // The percentage gap is limited to 100, halved for two relievers, then held to one and a half
    // times the win and loss points, so a few decisions cannot weigh much. Gaps of 2 wins, 4
    // losses and .100 give 2, 2 and 50 points, and the 50 is cut to 6.
    int64_t win_pct = std::min<int64_t>(rate_difference(r.winp, c.winp, 500), 100);
    if (both_relievers) win_pct /= 2;
    win_pct = std::min<int64_t>(win_pct, round_to_int((wins + losses) * 1.5));
    // One run of difference costs 50 points, and from two runs on the cost stays at 100.
    const int64_t era = std::min<int64_t>(rate_difference(r.era, c.era, 50), 100);

    int64_t score = 1000 - wins - losses - win_pct - era - difference(r.g, c.g) / 10 -
                    difference(r.gs, c.gs) / 20 - difference(r.ip, c.ip) / 50 - difference(r.ha, c.ha) / 30 -
                    difference(r.k, c.k) / 40 - difference(r.bb, c.bb) / 15 - difference(r.sho, c.sho) / 5 -
                    difference(r.s, c.s) / 3;
    // A different throwing hand weighs more between two relievers than in any other pairing.
    if (reference.throws != candidate.throws) score -= both_relievers ? 25 : 10;
    return score;
}

}  // namespace

// --- Stored forms -------------------------------------------------------------

// The stored order differs from the order of the fields in memory.
bool PLAYER_AWARD::serialize(DATA_IO& io) {
    // Reading and writing both run through here, the DATA_IO deciding the direction. The order of
    // the calls is the stored layout, so moving one would make records stored before read into the
    // wrong fields.
    io(league_id);
    io(team_id);
    io(season);
    io(sub_league_id);
    io(award_id);
    io(year);
    io(day);
    io(month);
    io(position);
    return io.ok();
}

bool PLAYER_AWARD::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, AWARD_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER_AWARD::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, AWARD_RECORD_VERSION);
    return serialize(io);
}

// The stored order differs from the order of the fields in memory.
bool PLAYER_LEAGUE_LEADER::serialize(DATA_IO& io) {
    // The stored sizes are 4 + 1 + 1 + 2 + 1 + 8 bytes, which make the 17 of a record. As with the
    // awards, this order has to stay as it is for stored records to remain readable.
    io(league_id);
    io(sub_league_id);
    io(category);
    io(year);
    io(place);
    io(amount);
    return io.ok();
}

bool PLAYER_LEAGUE_LEADER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, AWARD_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER_LEAGUE_LEADER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, AWARD_RECORD_VERSION);
    return serialize(io);
}

// --- Award texts --------------------------------------------------------------

const ZIRK_STRING& get_award_history_text(int32_t kind, const AWARD_LEAGUE_TEXTS& league, int32_t position) {
    static ENUM_TEXT_RING<5> ring;
    ZIRK_STRING text("");
    // Set only for the weekly and monthly awards, whose sentences differ just in their ending and
    // carry no season year; the step after the switch builds them.
    const char* monthly = nullptr;
    switch (kind) {
        case AWARD_PLAYER_OF_THE_WEEK:
            monthly = " Player of the Week Award.";
            break;
        case AWARD_PITCHER_OF_THE_MONTH:
            monthly = " Pitcher of the Month Award.";
            break;
        case AWARD_BATTER_OF_THE_MONTH:
            monthly = " Batter of the Month Award.";
            break;
        case AWARD_ROOKIE_OF_THE_MONTH:
            monthly = " Rookie of the Month Award.";
            break;
        case AWARD_PITCHER_OF_THE_YEAR:
            append_season_award(text, league, league.pitcher_award_name);
            text.append(".");
            break;
        case AWARD_HITTER_OF_THE_YEAR:
            append_season_award(text, league, league.hitter_award_name);
            text.append(".");
            break;
        case AWARD_ROOKIE_OF_THE_YEAR:
            append_season_award(text, league, league.rookie_award_name);
            text.append(".");
            break;
        case AWARD_DEFENSE:
            append_season_award(text, league, league.defense_award_name);
            // Only this award uses the position argument, placed between the award's name and the
            // full stop.
            text.append(" at ");
            text.append(get_position_string(position, false, false).c_str());
            text.append(".");
            break;
        case AWARD_ALL_STAR:
            // The selection names the league in full and leaves out the sub-league, unlike the
            // awards that go through append_league_label.
            text.append("Was selected to the ");
            text.append_int(league.season_year);
            text.append(" ");
            text.append(text_or_empty(league.name));
            text.append(" All-Star Game.");
            break;
        case AWARD_CUSTOM:
            append_season_award(text, league, league.custom_award_name);
            text.append(".");
            break;
        default:
            break;  // no text
    }
    // Label "ABL East" and the weekly award give "Wins the ABL East Player of the Week Award.";
    // the ending brings its own leading blank and full stop.
    if (monthly != nullptr) {
        text.append("Wins the ");
        append_league_label(text, league);
        text.append(monthly);
    }
    return ring.take(text.c_str());
}

int32_t get_award_morale_event(int32_t kind) {
    switch (kind) {
        case AWARD_PLAYER_OF_THE_WEEK:
            return 29;
        case AWARD_PITCHER_OF_THE_MONTH:
        case AWARD_BATTER_OF_THE_MONTH:
        case AWARD_ROOKIE_OF_THE_MONTH:
        case AWARD_ALL_STAR:
            return 30;
        case AWARD_PITCHER_OF_THE_YEAR:
        case AWARD_HITTER_OF_THE_YEAR:
        case AWARD_ROOKIE_OF_THE_YEAR:
            return 31;
        case AWARD_DEFENSE:
        case AWARD_CUSTOM:
            return 32;
        // Kind 8 ends up here together with unknown kinds.
        default:
            return 0;
    }
}

// Only the All-Star selection is tested for, so kind 8 and unknown kinds also answer true although
// their history text is empty.
bool award_reaches_club_news(int32_t kind) { return kind != AWARD_ALL_STAR; }

bool award_reaches_parent_club_news(int32_t kind) {
    // The rookie, defence and custom awards are left out, though their texts name a season too.
    return kind == AWARD_PITCHER_OF_THE_YEAR || kind == AWARD_HITTER_OF_THE_YEAR;
}

bool award_reaches_league_news(int32_t kind) { return kind != AWARD_ALL_STAR; }

ZIRK_STRING make_award_club_news_text(int32_t position_or_role, const char* player_link,
                                      const char* history_text) {
    // No full stop is added at the end, because a history text that is not empty already closes
    // with one.
    ZIRK_STRING text(get_position_string(position_or_role, false, false).c_str());
    text.append(" ");
    text.append(text_or_empty(player_link));
    text.append(" honored: ");
    text.append(text_or_empty(history_text));
    return text;
}

ZIRK_STRING make_award_league_news_text(int32_t position_or_role, const char* player_link,
                                        const char* club_link, const char* history_text) {
    // The second argument is true here and false in the club line; it selects the position's name
    // instead of the abbreviation.
    ZIRK_STRING text(get_position_string(position_or_role, true, false).c_str());
    text.append(" ");
    text.append(text_or_empty(player_link));
    text.append(" of the ");
    text.append(text_or_empty(club_link));
    text.append(" honored: ");
    text.append(text_or_empty(history_text));
    return text;
}

// --- Most-played position and similarity ---------------------------------------

int32_t pick_most_played_position(const int32_t (&games_by_position)[10], int32_t own_position) {
    int32_t best = own_position;
    int32_t most = 0;
    for (int32_t position = 1; position <= 9; ++position) {
        // The strict comparison starting from 0 lets the lower position win a tie: 10 games each
        // at 4 and 6 give 4. Counts of 0 or less never replace own_position.
        if (games_by_position[position] > most) {
            most = games_by_position[position];
            best = position;
        }
    }
    return best;
}

int32_t get_similarity_position_value(int32_t position) {
    // Slot 0 is a filler that lets the position index the table directly. The score uses only the
    // gap between two weights: a catcher against a shortstop costs 240 - 168 = 72 points.
    static constexpr int32_t values[10] = {0, 500, 240, 12, 132, 84, 168, 40, 65, 48};
    return position >= 1 && position <= 9 ? values[position] : 0;
}

int32_t compute_similarity_score(const SIMILARITY_CAREER& reference, const SIMILARITY_CAREER& candidate) {
    // The ids are compared as well as the addresses, so two separate careers of one player also
    // give 0, as do two left at the default id 0.
    if (&reference == &candidate || reference.player_id == candidate.player_id) return 0;
    if (reference.is_pitcher != candidate.is_pitcher) return 0;
    int64_t score;
    if (reference.is_pitcher) {
        // The checks have to come before the call, because the scoring functions follow both
        // pointers without testing them.
        if (reference.pitching == nullptr || candidate.pitching == nullptr) return 0;
        score = pitching_similarity(reference, candidate);
    } else {
        if (reference.batting == nullptr || candidate.batting == nullptr) return 0;
        score = batting_similarity(reference, candidate);
    }
    // Only amounts of 0 or more are taken from 1000, so the score needs a lower limit but no upper
    // one.
    return static_cast<int32_t>(std::max<int64_t>(0, score));
}

int32_t PLAYER::get_most_played_position(int32_t wanted_league_id, int32_t max_age) const {
    int32_t games[10] = {};
    const PTRARRAY& lines = lists().season_fielding_lines;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = lines.get_as<BASIC_FIELDING_STATS>(i);
        // This check also guards the array below, which is indexed by the line's position.
        if (line == nullptr || line->position < 1 || line->position > 9) continue;
        // League 0 takes the lines of all leagues, and a max_age of 0 or less sets no age limit. A
        // season played at exactly max_age still counts.
        if (wanted_league_id != 0 && line->league_id != wanted_league_id) continue;
        if (max_age > 0 && get_age_in_season(line->year) > max_age) continue;
        games[line->position] += line->g;
    }
    // When no line passes the filters, the player's own position is the answer.
    return pick_most_played_position(games, position);
}

void PLAYER::compute_similarity(int32_t max_age, const PLAYER& reference, PLAYER& candidate, int32_t wanted_league_id) {
    // Clearing the score first means that each early return leaves 0 and not the result of an
    // earlier comparison.
    candidate.similarity_score = 0;
    const bool pitcher = reference.position == POSITION_PITCHER;
    if (&reference == &candidate || reference.id == candidate.id) return;
    if (pitcher != (candidate.position == POSITION_PITCHER)) return;
    // Only the candidate is summed here. The reference's totals and most_played_position are read
    // as they stand, so the caller must have prepared them with the same league and age limit
    // before comparing.
    if (pitcher) {
        candidate.sum_career_pitching_stats(wanted_league_id, STATS_SPLIT_OVERALL, 0, max_age);
    } else {
        candidate.sum_career_batting_stats(wanted_league_id, STATS_SPLIT_OVERALL, 0, 0, max_age);
    }
    // The career only points at the player's own totals, so it has to be built after the summing
    // and used while the player exists. One pitcher flag serves both careers, since the check
    // above has made sure they match.
    const auto career_of = [pitcher](const PLAYER& player, int32_t most_played) {
        SIMILARITY_CAREER career;
        career.player_id = player.id;
        career.is_pitcher = pitcher;
        career.throws = player.throws;
        career.most_played_position = most_played;
        career.batting = &player.batting_stats();
        career.pitching = &player.pitching_stats();
        return career;
    };
    // The reference brings his stored most-played position, while the candidate's is counted anew
    // from his fielding lines under the same filters as his totals.
    candidate.similarity_score =
        compute_similarity_score(career_of(reference, reference.most_played_position),
                                 career_of(candidate, candidate.get_most_played_position(wanted_league_id, max_age)));
}
