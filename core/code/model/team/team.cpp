// TEAM: construction, destruction, the owned lists and the team's defensive efficiency.
#include "model/team/team.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "model/scouting/scouting_report.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"

// Builds and tears down a team and keeps its past seasons in two places: records in memory in
// histories_, and earlier ones packed as bytes in put_away_histories_. put_away_histories packs
// all but the newest record, and held_histories unpacks them when the whole list is wanted. The
// put-away count, year range and season list let some questions be answered without unpacking.
// Teams with two or more records in memory enter a shared list, which the destructor must leave.
TEAM::TEAM(ZIRK_STRING name_text, ZIRK_STRING abbr_text, ZIRK_STRING nickname_text)
    : name(std::move(name_text)), abbr(std::move(abbr_text)), nickname(std::move(nickname_text)) {
    logo_file.assign("");
    historical_id.assign("");
    historical_franchise_id.assign("");
}

TEAM::~TEAM() {
    // The shared list holds plain pointers, so a listed team must take itself out or leave a
    // dangling one behind.
    if (holds_histories_for_day != 0) {
        std::vector<const TEAM*>& holding = teams_holding_histories();
        holding.erase(std::remove(holding.begin(), holding.end(), this), holding.end());
    }
    clear_histories();
    clear_game_results();
    clear_scouting_reports();
    clear_draft_lists();
    record_book.clear();
    clear_unsigned_draft_picks();
    // The texts, the remaining lists, the statistics and the logo go with the
    // members; player_list does not own its players.
}

void TEAM::clear_histories() {
    ptrarray_delete_all<TEAM_HISTORY>(histories_);
    put_away_histories_.reset();
    put_away_history_count_ = 0;
    put_away_seasons_.clear();
}

std::vector<const TEAM*>& teams_holding_histories() {
    static std::vector<const TEAM*> teams;
    return teams;
}

void TEAM::note_histories_held() const {
    // A set flag prevents a second entry, and with fewer than two records there is nothing to put
    // away, since the newest stays.
    if (holds_histories_for_day != 0 || histories_.get_count() < 2) return;
    holds_histories_for_day = 1;
    teams_holding_histories().push_back(this);
}

PTRARRAY& TEAM::held_histories() const {
    if (put_away_histories_ != nullptr) {
        // The seasons put away go back before those in memory.
        std::vector<void*> newer;
        for (int32_t i = 0; i < histories_.get_count(); ++i) newer.push_back(histories_.set_at(i, nullptr));
        histories_.remove_all();
        // The packed bytes, count and season list are dropped only once unpacking succeeds; after
        // a failure they remain and the next call tries again.
        if (unpack_season_records(*put_away_histories_, histories_)) {
            put_away_histories_.reset();
            put_away_history_count_ = 0;
            put_away_seasons_.clear();
        }
        for (void* record : newer) histories_.add(record);
    }
    note_histories_held();
    return histories_;
}

const PTRARRAY& TEAM::histories_of_year(int32_t year) const {
    // With 1990 to 1999 put away, 2003 is answered from memory alone, while 1995 unpacks
    // everything.
    if (put_away_histories_ != nullptr && (year < put_away_first_year_ || year > put_away_last_year_))
        return histories_;
    return held_histories();
}

// On false, sub_league_id is left untouched.
bool TEAM::put_away_sub_league(int32_t year, int32_t& sub_league_id) const {
    if (put_away_histories_ == nullptr || year < put_away_first_year_ || year > put_away_last_year_) return false;
    for (const PUT_AWAY_SEASON& season : put_away_seasons_) {
        if (season.year != year) continue;
        sub_league_id = season.sub_league_id;
        return true;
    }
    return false;
}

TEAM_HISTORY* TEAM::newest_history() const {
    const int32_t count = histories_.get_count();
    return count > 0 ? histories_.get_as<TEAM_HISTORY>(count - 1) : nullptr;
}

bool TEAM::add_history(TEAM_HISTORY* record) {
    // Adds straight to the in-memory list, so nothing is unpacked; a record that could not be
    // added is not deleted here.
    if (!histories_.add(record)) return false;
    note_histories_held();
    return true;
}

bool TEAM::put_away_histories() {
    const int32_t in_memory = histories_.get_count();
    if (in_memory < 2) return false;
    // Those in memory but the newest join the seasons put away before, which stay packed as they are.
    PTRARRAY older;
    for (int32_t i = 0; i < in_memory - 1; ++i) older.add(histories_.get(i));
    const bool first_put_away = put_away_histories_ == nullptr;
    if (first_put_away) put_away_histories_ = std::make_unique<std::vector<uint8_t>>();
    if (!append_season_records(older, *put_away_histories_)) {
        older.remove_all();
        // Dropping the new, unused buffer keeps has_put_away_histories false after a failed first
        // attempt.
        if (first_put_away) put_away_histories_.reset();
        return false;
    }
    if (first_put_away) {
        // Reversed extremes let the first season set both ends: 2001 alone gives 2001..2001.
        put_away_first_year_ = INT32_MAX;
        put_away_last_year_ = INT32_MIN;
    }
    for (int32_t i = 0; i < older.get_count(); ++i) {
        const TEAM_HISTORY* season = older.get_as<TEAM_HISTORY>(i);
        put_away_first_year_ = std::min(put_away_first_year_, season->year);
        put_away_last_year_ = std::max(put_away_last_year_, season->year);
        put_away_seasons_.push_back({season->year, season->sub_league_id});
    }
    // older only borrowed these pointers, so it is emptied before the records are deleted below.
    older.remove_all();
    // Five records in memory add 4 here and leave 1, so history_count stays the same.
    put_away_history_count_ += in_memory - 1;
    void* newest = histories_.get(in_memory - 1);
    for (int32_t i = 0; i < in_memory - 1; ++i) delete histories_.get_as<TEAM_HISTORY>(i);
    histories_.clear();
    histories_.add(newest);
    return true;
}

void TEAM::clear_game_results() { ptrarray_delete_all<GAME_RESULT>(game_results); }

void TEAM::clear_scouting_reports() { ptrarray_delete_all<SCOUTING_REPORT>(scouting_reports); }

void TEAM::clear_draft_lists() { ptrarray_delete_all<DRAFT_LIST>(draft_lists); }

void TEAM::clear_unsigned_draft_picks() { unsigned_draft_picks.clear(); }

void TEAM::clear_scouting_list() {
    clear_scouting_reports();
    if (parent_team_id <= 0) return;
    TEAM* parent = lookups().team(parent_team_id);
    if (parent != nullptr && parent != this && parent->human_team == 0) parent->clear_scouting_reports();
}

double TEAM::get_defensive_efficiency() const {
    // Batters who reached on a ball in play, over the balls in play.
    const int64_t reached = static_cast<int64_t>(fielding_stats.roe) + pitching_stats.ha - pitching_stats.hra;
    // For example, bf 6000, hp 50, bb 500, k 1200 and hra 150 leave 4100 in play; ha 1350 and roe
    // 70 make 1270 reached, giving about 0.690.
    const int64_t in_play = static_cast<int64_t>(pitching_stats.bf) - pitching_stats.hp - pitching_stats.bb -
                            pitching_stats.k - pitching_stats.hra;
    if (in_play < 1) return 0.0;
    return 1.0 - static_cast<double>(reached) / static_cast<double>(in_play);
}
