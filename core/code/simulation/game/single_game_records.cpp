// Single-game records: while a regular-season or playoff game is played, each counted statistic a player's
// game line gains is offered to the record book of his sub-league and to his team's; a record set or tied
// that is worth it is announced in the commentary and in the game's notes.
#include <string>

#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/record_book.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

// The statistic each category counts, as it reads in the announcement.
const char* record_statistic(int32_t category) {
    switch (category) {
        case RECORD_AT_BATS:
            return "at bats";
        case RECORD_HITS:
            return "hits";
        case RECORD_RUNS:
            return "runs";
        case RECORD_DOUBLES:
            return "doubles";
        case RECORD_TRIPLES:
            return "triples";
        case RECORD_HOME_RUNS:
            return "home runs";
        case RECORD_RBI:
            return "RBI";
        case RECORD_STOLEN_BASES:
            return "stolen bases";
        case RECORD_BASES_ON_BALLS:
            return "bases on balls";
        case RECORD_STRIKEOUTS:
        case RECORD_PITCHER_STRIKEOUTS:
            return "strikeouts";
        case RECORD_WALKS_ALLOWED:
            return "walks";
        default:
            return "";
    }
}

void replace_first(std::string& text, const char* code, const std::string& with) {
    const size_t at = text.find(code);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(code), with);
}

}  // namespace

void GAME::get_record_kind_text(std::string& text) const {
    const bool regular = scheduled_game == nullptr || scheduled_game->game_type == GT_REGULAR;
    text = regular ? " regular season" : " playoff";
    if (inning() > 9) text += " extra-inning";
}

void GAME::offer_batting_records(int16_t index, const BASIC_BATTING_STATS& increments) {
    const BASIC_BATTING_STATS& line = players[index].batting;
    if (increments.h > 0) update_single_game_record(index, RECORD_HITS, line.h);
    if (increments.d > 0) update_single_game_record(index, RECORD_DOUBLES, line.d);
    if (increments.t > 0) update_single_game_record(index, RECORD_TRIPLES, line.t);
    if (increments.hr > 0) update_single_game_record(index, RECORD_HOME_RUNS, line.hr);
    if (increments.k > 0) update_single_game_record(index, RECORD_STRIKEOUTS, line.k);
    if (increments.bb > 0) update_single_game_record(index, RECORD_BASES_ON_BALLS, line.bb);
    if (increments.ab > 0) update_single_game_record(index, RECORD_AT_BATS, line.ab);
    if (increments.rbi > 0) update_single_game_record(index, RECORD_RBI, line.rbi);
    if (increments.r > 0) update_single_game_record(index, RECORD_RUNS, line.r);
    if (increments.sb > 0) update_single_game_record(index, RECORD_STOLEN_BASES, line.sb);
}

void GAME::offer_pitching_records(int16_t index, const BASIC_PITCHING_STATS& increments) {
    const BASIC_PITCHING_STATS& line = players[index].pitching;
    if (increments.k > 0) update_single_game_record(index, RECORD_PITCHER_STRIKEOUTS, line.k);
    if (increments.bb > 0) update_single_game_record(index, RECORD_WALKS_ALLOWED, line.bb);
}

void GAME::update_single_game_record(int16_t index, int32_t category, int32_t count) {
    if (!keeps_single_game_records() || index == NO_GAME_PLAYER) return;
    const GAME_PLAYER& block = players[index];
    TEAM* team = block.side >= 0 && block.side < GAME_SIDES ? sides[block.side].team : nullptr;
    if (team == nullptr || block.player == nullptr) return;
    const PLAYER& player = *block.player;
    RECORD_GAME game;
    game.game_id = scheduled_game->game_id;
    game.game_type = scheduled_game->game_type;
    game.innings = inning();
    const int32_t value = count & 0xFF;

    bool announced_for_league = false;
    const int32_t sub_league = team->sub_league_id;
    if (league != nullptr && sub_league >= 0 && sub_league < 2) {
        bool is_record = false;
        bool is_tie = false;
        if (league->single_game_records[sub_league].submit_value(player.id, team->team_id, category, value, game,
                                                                  setup.today, is_record, is_tie)) {
            if (category != RECORD_AT_BATS) presentation->single_game_record(*this, 0, category, player.id, is_tie, value);
            const SUB_LEAGUE* named = league->get_sub_league(sub_league);
            announce_single_game_record(player, category, named != nullptr ? named->name.c_str() : "", is_tie,
                                        value);
            announced_for_league = true;
        }
    }
    bool is_record = false;
    bool is_tie = false;
    if (team->record_book.submit_value(player.id, team->team_id, category, value, game, setup.today, is_record,
                                       is_tie) &&
        !announced_for_league) {
        if (category != RECORD_AT_BATS) presentation->single_game_record(*this, 1, category, player.id, is_tie, value);
        announce_single_game_record(player, category, get_name(*team, true).c_str(), is_tie, value);
    }
}

void GAME::announce_single_game_record(const PLAYER& player, int32_t category, const char* scope, bool tied,
                                       int32_t value) {
    std::string text = "%n %w the %t game record for ";
    text += record_statistic(category);
    text += " with %n. ";
    std::string kind;
    get_record_kind_text(kind);
    replace_first(text, "%n", player.get_full_name(false).c_str());
    replace_first(text, "%t", std::string(scope != nullptr ? scope : "") + kind);
    replace_first(text, "%w", tied ? "ties" : "sets");
    replace_first(text, "%n", std::to_string(value));
    notes_text.append(text.c_str());
}
