// The comparable players of the comparison view.
#include "pages/search/comparable_players.h"

#include <algorithm>

#include "database/database.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"

namespace {

bool is_pitcher(const PLAYER& player) { return player.position == POSITION_PITCHER; }

// The subject's career through max_age (0 = no limit) as every candidate is compared with it: his
// regular-season totals in his scratch totals and his most-played position.
void sum_reference_career(PLAYER& subject, int32_t league_id, int32_t max_age) {
    // The player's class picks which totals are summed: a pitcher's career comes from his pitching
    // lines and a hitter's from his batting lines. The result stays in the subject until the next
    // sum.
    if (is_pitcher(subject)) {
        subject.sum_career_pitching_stats(league_id, STATS_SPLIT_OVERALL, 0, max_age);
    } else {
        subject.sum_career_batting_stats(league_id, STATS_SPLIT_OVERALL, 0, 0, max_age);
    }
    subject.most_played_position = static_cast<uint8_t>(subject.get_most_played_position(league_id, max_age));
}

// The null test has to come first because the tests after it read the candidate. The subject is
// excluded by address and by id.
bool may_compare(const PLAYER* candidate, const PLAYER& subject) {
    return candidate != nullptr && candidate != &subject && candidate->id != subject.id && candidate->deleted == 0 &&
           is_pitcher(*candidate) == is_pitcher(subject);
}

// Highest score first; equal scores by the lower player id.
bool better(const COMPARABLE_PLAYER& a, const COMPARABLE_PLAYER& b) {
    if (a.score != b.score) return a.score > b.score;
    // Ids break ties so that the order doesn't depend on the sort, which may otherwise leave equal
    // scores in any order.
    return a.player->id < b.player->id;
}

}  // namespace

std::vector<COMPARABLE_PLAYER> list_career_comparables(DATABASE& database, PLAYER& subject, int32_t league_id) {
    // This must run before the loop, since the candidates are measured against these totals.
    sum_reference_career(subject, league_id, 0);
    std::vector<COMPARABLE_PLAYER> scored;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* candidate = database.players.get_as<PLAYER>(i);
        if (!may_compare(candidate, subject) || !candidate->has_stats_in_league(league_id)) continue;
        PLAYER::compute_similarity(0, subject, *candidate, league_id);
        // The score is copied into the row at once, because a later comparison writes the same
        // field of the candidate again.
        scored.push_back({candidate, 0, candidate->similarity_score, 0, 0});
    }
    // With 4 candidates 4 rows come back, with 500 the best 9; the rest stay unsorted and are cut
    // off.
    const size_t shown = std::min<size_t>(scored.size(), COMPARABLE_CAREER_ROWS);
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(shown), scored.end(), better);
    scored.resize(shown);
    for (size_t i = 0; i < scored.size(); ++i) {
        COMPARABLE_PLAYER& row = scored[i];
        row.label = static_cast<int32_t>(i) + 1;
        row.first_year = row.player->get_first_year_in_league(league_id);
        const int32_t last = row.player->get_last_year_in_league(league_id);
        // A career of one season, say 1998 to 1998, gets last year 0 so that the year isn't shown
        // twice.
        row.last_year = last != row.first_year ? last : 0;
    }
    return scored;
}

std::vector<COMPARABLE_PLAYER> list_age_comparables(DATABASE& database, PLAYER& subject, int32_t league_id) {
    std::vector<COMPARABLE_PLAYER> rows;
    const int32_t first_year = subject.get_first_year_in_league(league_id);
    if (first_year == 0) return rows;
    const int32_t last_age = subject.get_age_in_season(subject.get_last_year_in_league(league_id));
    // The candidates of the player's class with statistics in the league, and where each started there.
    std::vector<std::pair<PLAYER*, int32_t>> candidates;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* candidate = database.players.get_as<PLAYER>(i);
        if (!may_compare(candidate, subject) || !candidate->has_stats_in_league(league_id)) continue;
        // The first year is looked up once here, as the loop below needs it again at each age.
        candidates.emplace_back(candidate, candidate->get_first_year_in_league(league_id));
    }
    // k counts seasons from the first one. A subject who played from age 22 to 25 gives four
    // passes, k 0 to 3, and a candidate who started in 1990 then needs statistics in 1990, 1991,
    // 1992 and 1993 in turn.
    for (int32_t age = subject.get_age_in_season(first_year), k = 0; last_age >= age; ++age, ++k) {
        // The age limit moves with the loop, so the subject's totals must be summed again before
        // the candidates are compared.
        sum_reference_career(subject, league_id, age);
        COMPARABLE_PLAYER best;
        for (const auto& [candidate, start] : candidates) {
            if (start == 0 || !candidate->has_season_stats(start + k, -1, league_id)) continue;
            PLAYER::compute_similarity(age, subject, *candidate, league_id);
            const COMPARABLE_PLAYER row{candidate, age, candidate->similarity_score, start, k >= 1 ? start + k : 0};
            // A null player means nobody has been found yet, so the first candidate is taken even
            // with a score of 0.
            if (best.player == nullptr || better(row, best)) best = row;
        }
        // An age without a match leaves no row, so the list can skip ages.
        if (best.player != nullptr) rows.push_back(best);
    }
    return rows;
}
