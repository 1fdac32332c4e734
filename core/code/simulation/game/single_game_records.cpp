// Single-game records: while a regular-season or playoff game is played, each counted statistic a player's
// game line gains is offered to the record book of his sub-league and to his team's; a record set or tied
// that is worth it is announced in the commentary and in the game's notes.
#include <algorithm>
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

// What every offer of one player's counts at one moment of the game shares: his side and team, the book of
// his sub-league (null: none), the game and the lists' game kind.
struct GAME_RECORD_OFFER {
    const PLAYER* player = nullptr;
    int32_t side = -1;
    TEAM* team = nullptr;
    RECORD_BOOK* league_book = nullptr;
    int32_t sub_league = -1;
    RECORD_GAME game;
    int32_t kind = -1;
};

namespace {

static_assert(GAME::RECORD_FLOOR_CATEGORIES == RECORD_PITCHER_STRIKEOUTS + 1);

// The floors of a side's offers.
//
// Most counts of a long-kept book reach neither of its full lists, and the lists' last entries are seldom
// in the cache: the game keeps, per side and category, the least count either book of the side takes and
// refuses a lower count without reading the books. Every floor is worked out at the game's first offer and
// again when the game kind changes, a category's floors again after an offer of it reached the books.
// While the game runs the books change only through offers: this game's, and those of the day's other
// games played beside a watched one. An offer never lowers what a book takes (a player's entry of a game
// only takes his newer count, never a lower one, and a full list's last entry drops out only for a count at
// least as high), so a floor is at worst too low, and then costs a look at the books. A book cleared, read
// again or changed through get_list while a game runs would need the floors worked out again.

// The least count the book takes in the list of the category and kind: any while the list is short of
// full, else no less than its last entry's (as RECORD_BOOK::may_take answers).
int32_t least_count_taken(const RECORD_BOOK& book, int32_t category, int32_t kind) {
    const PTRARRAY& list = book.lists[category * RECORD_BOOK_GAME_KINDS + kind];
    const int32_t count = list.get_count();
    if (count < RECORD_BOOK_LIST_SIZE) return 0;
    const auto* last = list.get_as<RECORD_ENTRY>(count - 1);
    return last == nullptr ? 0 : last->value;
}

// The game kind of the records at this moment of a game that keeps them.
int32_t record_kind_now(const GAME& g) {
    RECORD_GAME game;
    game.game_type = g.scheduled_game->game_type;
    game.innings = g.inning();
    return RECORD_BOOK::get_game_kind(game);
}

// Works out every floor of both sides in the game kind. The books are seldom in the cache and each floor
// reads a chain of three (the list, its last slot, the last entry): the lists of every category are asked
// for first, then their last entries, so that the misses come together instead of one chain at a time.
void work_out_every_floor(GAME& g, int32_t kind) {
    constexpr int32_t CATEGORIES = GAME::RECORD_FLOOR_CATEGORIES;
    // The books an offer of each side reaches (as prepare_offer finds them): its team's, its sub-league's.
    const RECORD_BOOK* books[GAME_SIDES][2] = {};
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = g.sides[side].team;
        if (team == nullptr) continue;
        books[side][0] = &team->record_book;
        const int32_t sub_league = team->sub_league_id;
        if (g.league != nullptr && sub_league >= 0 && sub_league < 2)
            books[side][1] = &g.league->single_game_records[sub_league];
    }
    const auto list_of = [kind](const RECORD_BOOK& book, int32_t category) -> const PTRARRAY& {
        return book.lists[category * RECORD_BOOK_GAME_KINDS + kind];
    };
    for (const auto& side_books : books) {
        for (const RECORD_BOOK* book : side_books) {
            if (book == nullptr) continue;
            for (int32_t category = 0; category < CATEGORIES; ++category)
                __builtin_prefetch(&list_of(*book, category));
        }
    }
    for (const auto& side_books : books) {
        for (const RECORD_BOOK* book : side_books) {
            if (book == nullptr) continue;
            for (int32_t category = 0; category < CATEGORIES; ++category) {
                const PTRARRAY& list = list_of(*book, category);
                const int32_t count = list.get_count();
                if (count >= RECORD_BOOK_LIST_SIZE) __builtin_prefetch(list.get(count - 1));
            }
        }
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        for (int32_t category = 0; category < CATEGORIES; ++category) {
            int32_t floor = -1;
            if (books[side][0] != nullptr) {
                floor = least_count_taken(*books[side][0], category, kind);
                if (books[side][1] != nullptr)
                    floor = std::min(floor, least_count_taken(*books[side][1], category, kind));
            }
            g.record_floors[side][category] = floor;
        }
    }
}

// The floors of a side in the game kind; every side's floors are worked out again when the kind changed
// (at the game's first offer, and when it went into extra innings).
int32_t* side_record_floors(GAME& g, int32_t side, int32_t kind) {
    if (side < 0 || side >= GAME_SIDES || kind < 0) return nullptr;
    if (kind != g.record_floor_kind) {
        work_out_every_floor(g, kind);
        g.record_floor_kind = kind;
    }
    return g.record_floors[side];
}

// The floors of the player's side now; null when his counts go to no book.
int32_t* player_record_floors(GAME& g, int16_t index) {
    if (!g.keeps_single_game_records() || index == NO_GAME_PLAYER) return nullptr;
    return side_record_floors(g, g.players[index].side, record_kind_now(g));
}

// Whether an offer of the count may reach a book: not below the category's floor (-1 when not known).
bool may_reach_books(const int32_t* floors, int32_t category, int32_t count) {
    return (count & 0xFF) >= floors[category];
}

// False when the player's counts go to no book.
bool prepare_offer(const GAME& g, int16_t index, GAME_RECORD_OFFER& offer) {
    if (!g.keeps_single_game_records() || index == NO_GAME_PLAYER) return false;
    const GAME_PLAYER& block = g.players[index];
    offer.side = block.side;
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
    const int32_t* floors = player_record_floors(*this, index);
    if (floors == nullptr) return;
    // The counts below their floors are left out; an offer of one category changes no other's floor.
    const BASIC_BATTING_STATS& line = players[index].batting;
    const bool hits = increments.h > 0 && may_reach_books(floors, RECORD_HITS, line.h);
    const bool doubles = increments.d > 0 && may_reach_books(floors, RECORD_DOUBLES, line.d);
    const bool triples = increments.t > 0 && may_reach_books(floors, RECORD_TRIPLES, line.t);
    const bool home_runs = increments.hr > 0 && may_reach_books(floors, RECORD_HOME_RUNS, line.hr);
    const bool strikeouts = increments.k > 0 && may_reach_books(floors, RECORD_STRIKEOUTS, line.k);
    const bool walks = increments.bb > 0 && may_reach_books(floors, RECORD_BASES_ON_BALLS, line.bb);
    const bool at_bats = increments.ab > 0 && may_reach_books(floors, RECORD_AT_BATS, line.ab);
    const bool rbi = increments.rbi > 0 && may_reach_books(floors, RECORD_RBI, line.rbi);
    const bool runs = increments.r > 0 && may_reach_books(floors, RECORD_RUNS, line.r);
    const bool steals = increments.sb > 0 && may_reach_books(floors, RECORD_STOLEN_BASES, line.sb);
    if (!(hits || doubles || triples || home_runs || strikeouts || walks || at_bats || rbi || runs || steals))
        return;
    GAME_RECORD_OFFER offer;
    if (!prepare_offer(*this, index, offer)) return;
    if (hits) offer_single_game_record(offer, RECORD_HITS, line.h);
    if (doubles) offer_single_game_record(offer, RECORD_DOUBLES, line.d);
    if (triples) offer_single_game_record(offer, RECORD_TRIPLES, line.t);
    if (home_runs) offer_single_game_record(offer, RECORD_HOME_RUNS, line.hr);
    if (strikeouts) offer_single_game_record(offer, RECORD_STRIKEOUTS, line.k);
    if (walks) offer_single_game_record(offer, RECORD_BASES_ON_BALLS, line.bb);
    if (at_bats) offer_single_game_record(offer, RECORD_AT_BATS, line.ab);
    if (rbi) offer_single_game_record(offer, RECORD_RBI, line.rbi);
    if (runs) offer_single_game_record(offer, RECORD_RUNS, line.r);
    if (steals) offer_single_game_record(offer, RECORD_STOLEN_BASES, line.sb);
}

void GAME::offer_pitching_records(int16_t index, const BASIC_PITCHING_STATS& increments) {
    // Most of a pitcher's additions (outs, hits and runs allowed, the credits after the game) offer nothing.
    if (increments.k <= 0 && increments.bb <= 0) return;
    const int32_t* floors = player_record_floors(*this, index);
    if (floors == nullptr) return;
    const BASIC_PITCHING_STATS& line = players[index].pitching;
    const bool strikeouts = increments.k > 0 && may_reach_books(floors, RECORD_PITCHER_STRIKEOUTS, line.k);
    const bool walks = increments.bb > 0 && may_reach_books(floors, RECORD_WALKS_ALLOWED, line.bb);
    if (!strikeouts && !walks) return;
    GAME_RECORD_OFFER offer;
    if (!prepare_offer(*this, index, offer)) return;
    if (strikeouts) offer_single_game_record(offer, RECORD_PITCHER_STRIKEOUTS, line.k);
    if (walks) offer_single_game_record(offer, RECORD_WALKS_ALLOWED, line.bb);
}

void GAME::update_single_game_record(int16_t index, int32_t category, int32_t count) {
    GAME_RECORD_OFFER offer;
    if (prepare_offer(*this, index, offer)) offer_single_game_record(offer, category, count);
}

void GAME::offer_single_game_record(const GAME_RECORD_OFFER& offer, int32_t category, int32_t count) {
    const int32_t value = count & 0xFF;
    TEAM& team = *offer.team;
    int32_t* const floors = side_record_floors(*this, offer.side, offer.kind);
    const bool has_floor = floors != nullptr && category >= 0 && category < RECORD_FLOOR_CATEGORIES;
    const auto work_out_floor = [&]() {
        int32_t floor = least_count_taken(team.record_book, category, offer.kind);
        if (offer.league_book != nullptr)
            floor = std::min(floor, least_count_taken(*offer.league_book, category, offer.kind));
        floors[category] = floor;
    };
    if (has_floor) {
        if (floors[category] < 0) work_out_floor();
        if (value < floors[category]) return;
    }
    // Most counts reach neither book's full list: nothing to offer.
    const bool league_may_take =
        offer.league_book != nullptr && offer.league_book->may_take(category, offer.kind, value);
    if (!league_may_take && !team.record_book.may_take(category, offer.kind, value)) {
        // A floor below what the books take now (another game's offer raised it): taken again.
        if (has_floor) work_out_floor();
        return;
    }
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
    // The offer reached the books: the category's floors are worked out again, the side's now (its lists
    // were just read), the other side's (whose sub-league book may be the same) at its next offer.
    if (has_floor) {
        for (auto& side_floors : record_floors) side_floors[category] = -1;
        work_out_floor();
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
