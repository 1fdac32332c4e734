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

// What every offer of one player's counts at one moment of the game shares: his team, the book of his
// sub-league (null: none), the game and the lists' game kind.
struct GAME_RECORD_OFFER {
    const PLAYER* player = nullptr;
    TEAM* team = nullptr;
    RECORD_BOOK* league_book = nullptr;
    int32_t sub_league = -1;
    RECORD_GAME game;
    int32_t kind = -1;
};

namespace {

// False when the player's counts go to no book.
bool prepare_offer(const GAME& g, int16_t index, GAME_RECORD_OFFER& offer) {
    if (!g.keeps_single_game_records() || index == NO_GAME_PLAYER) return false;
    const GAME_PLAYER& block = g.players[index];
    offer.team = block.side >= 0 && block.side < GAME_SIDES ? g.sides[block.side].team : nullptr;
    offer.player = block.player;
    if (offer.team == nullptr || offer.player == nullptr) return false;
    offer.game.game_id = g.scheduled_game->game_id;
    offer.game.game_type = g.scheduled_game->game_type;
    offer.game.innings = g.inning();
    offer.kind = RECORD_BOOK::get_game_kind(offer.game);
    if (offer.kind < 0) return false;
    offer.sub_league = offer.team->sub_league_id;
    if (g.league != nullptr && offer.sub_league >= 0 && offer.sub_league < 2)
        offer.league_book = &g.league->single_game_records[offer.sub_league];
    return true;
}

}  // namespace

void GAME::offer_batting_records(int16_t index, const BASIC_BATTING_STATS& increments) {
    // An addition that gains none of the counts the books keep (a sacrifice, a hit by pitch) offers nothing.
    if (increments.h <= 0 && increments.d <= 0 && increments.t <= 0 && increments.hr <= 0 && increments.k <= 0 &&
        increments.bb <= 0 && increments.ab <= 0 && increments.rbi <= 0 && increments.r <= 0 && increments.sb <= 0)
        return;
    GAME_RECORD_OFFER offer;
    if (!prepare_offer(*this, index, offer)) return;
    const BASIC_BATTING_STATS& line = players[index].batting;
    if (increments.h > 0) offer_single_game_record(offer, RECORD_HITS, line.h);
    if (increments.d > 0) offer_single_game_record(offer, RECORD_DOUBLES, line.d);
    if (increments.t > 0) offer_single_game_record(offer, RECORD_TRIPLES, line.t);
    if (increments.hr > 0) offer_single_game_record(offer, RECORD_HOME_RUNS, line.hr);
    if (increments.k > 0) offer_single_game_record(offer, RECORD_STRIKEOUTS, line.k);
    if (increments.bb > 0) offer_single_game_record(offer, RECORD_BASES_ON_BALLS, line.bb);
    if (increments.ab > 0) offer_single_game_record(offer, RECORD_AT_BATS, line.ab);
    if (increments.rbi > 0) offer_single_game_record(offer, RECORD_RBI, line.rbi);
    if (increments.r > 0) offer_single_game_record(offer, RECORD_RUNS, line.r);
    if (increments.sb > 0) offer_single_game_record(offer, RECORD_STOLEN_BASES, line.sb);
}

void GAME::offer_pitching_records(int16_t index, const BASIC_PITCHING_STATS& increments) {
    // Most of a pitcher's additions (outs, hits and runs allowed, the credits after the game) offer nothing.
    if (increments.k <= 0 && increments.bb <= 0) return;
    GAME_RECORD_OFFER offer;
    if (!prepare_offer(*this, index, offer)) return;
    const BASIC_PITCHING_STATS& line = players[index].pitching;
    if (increments.k > 0) offer_single_game_record(offer, RECORD_PITCHER_STRIKEOUTS, line.k);
    if (increments.bb > 0) offer_single_game_record(offer, RECORD_WALKS_ALLOWED, line.bb);
}

void GAME::update_single_game_record(int16_t index, int32_t category, int32_t count) {
    GAME_RECORD_OFFER offer;
    if (prepare_offer(*this, index, offer)) offer_single_game_record(offer, category, count);
}

void GAME::offer_single_game_record(const GAME_RECORD_OFFER& offer, int32_t category, int32_t count) {
    const int32_t value = count & 0xFF;
    TEAM& team = *offer.team;
    // Most counts reach neither book's full list: nothing to offer.
    const bool league_may_take =
        offer.league_book != nullptr && offer.league_book->may_take(category, offer.kind, value);
    if (!league_may_take && !team.record_book.may_take(category, offer.kind, value)) return;
    const PLAYER& player = *offer.player;

    bool announced_for_league = false;
    if (league_may_take) {
        bool is_record = false;
        bool is_tie = false;
        if (offer.league_book->submit_value(player.id, team.team_id, category, value, offer.game, setup.today,
                                            is_record, is_tie)) {
            if (category != RECORD_AT_BATS) presentation->single_game_record(*this, 0, category, player.id, is_tie, value);
            const SUB_LEAGUE* named = league->get_sub_league(offer.sub_league);
            announce_single_game_record(player, category, named != nullptr ? named->name.c_str() : "", is_tie,
                                        value);
            announced_for_league = true;
        }
    }
    bool is_record = false;
    bool is_tie = false;
    if (team.record_book.submit_value(player.id, team.team_id, category, value, offer.game, setup.today, is_record,
                                      is_tie) &&
        !announced_for_league) {
        if (category != RECORD_AT_BATS) presentation->single_game_record(*this, 1, category, player.id, is_tie, value);
        announce_single_game_record(player, category, get_name(team, true).c_str(), is_tie, value);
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
