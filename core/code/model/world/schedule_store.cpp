// The world's schedule list: slot reuse, deleting a league's games, the date and team queries and the stored form.
#include "model/world/schedule_store.h"

#include <cstdint>

#include "model/world/scheduled_game.h"
#include "zirk/calendar_date.h"
#include "zirk/data_io.h"

namespace {

// The live (not deleted) record of a slot, or null.
SCHEDULED_GAME* live_game(const PTRARRAY& list, int32_t index) {
    // Bounds are not checked here; the callers pass indices from 0 up to get_count() - 1. A null
    // slot and a flagged record give the same null answer, so the loops below need only one test.
    SCHEDULED_GAME* game = list.get_as<SCHEDULED_GAME>(index);
    return game != nullptr && game->deleted == 0 ? game : nullptr;
}

// League id 0 matches every game here. The functions that compare league_id directly instead of
// calling this give 0 no such meaning.
bool of_league(const SCHEDULED_GAME& game, int32_t league_id) {
    return league_id == 0 || game.league_id == league_id;
}

// Compares the three stored parts only, so the start time plays no role and two games of one day
// both match.
bool on_day(const SCHEDULED_GAME& game, const CALENDAR_DATE& date) {
    return game.day == date.day && game.month == date.month && game.year == date.year;
}


}  // namespace

// A single add scans from slot 0 each time. The updated search position is dropped on return, so a
// long series of adds should use the other overload.
bool add_scheduled_game(PTRARRAY& scheduled_games, SCHEDULED_GAME* game) {
    int32_t search_from = 0;
    return add_scheduled_game(scheduled_games, game, search_from);
}

bool add_scheduled_game(PTRARRAY& scheduled_games, SCHEDULED_GAME* game, int32_t& search_from) {
    // A null game returns before search_from is touched, so the caller's run can go on from the
    // same place.
    if (game == nullptr) return false;
    for (int32_t i = search_from < 0 ? 0 : search_from; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* slot = scheduled_games.get_as<SCHEDULED_GAME>(i);
        // An empty (null) slot is passed over like a live one; only a slot whose record is flagged
        // deleted gets reused.
        if (slot == nullptr || slot->deleted == 0) continue;
        game->game_id = i + 1;
        // set_at hands back the record that was in the slot, and it is destroyed here. A pointer
        // still held to that flagged game dangles from now on, while its id now names the new
        // game.
        delete static_cast<SCHEDULED_GAME*>(scheduled_games.set_at(i, game));
        search_from = i + 1;
        return true;
    }
    // Reached when no flagged slot is left from search_from on. If the append fails the game is
    // destroyed, because ownership passed with the call; the caller must not use its pointer after
    // false.
    if (!scheduled_games.add(game)) {
        delete game;
        search_from = scheduled_games.get_count();
        return false;
    }
    // The count already includes the new record: appended to a list of 10 it sits in slot 10 and
    // gets id 11.
    game->game_id = scheduled_games.get_count();
    // The position now equals the count, so the next call of the run skips the scan and appends at
    // once.
    search_from = game->game_id;
    return true;
}

void delete_league_games(PTRARRAY& scheduled_games, int32_t league_id, bool keep_regular) {
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game == nullptr || game->league_id != league_id) continue;
        // With keep_regular set, the added_by_league flag outweighs the type: an exhibition game
        // carrying it is flagged too. Records stay in memory until a later add takes their slot,
        // so pointers to them remain valid until then.
        if (!keep_regular || game->game_type == GT_SPRING || game->game_type == GT_PLAYOFF ||
            game->added_by_league != 0) {
            game->deleted = 1;
        }
    }
}

bool league_has_games(const PTRARRAY& scheduled_games, int32_t league_id) {
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game != nullptr && game->league_id == league_id) return true;
    }
    return false;
}

void get_games_on_date(const PTRARRAY& scheduled_games, PTRARRAY& games, int32_t league_id,
                       const CALENDAR_DATE& date) {
    // The output only borrows the records: never let it destroy them.
    const PTRARRAY::ELEMENT_DESTRUCTOR destructor = games.get_element_destructor();
    // The destructor is switched off just for remove_all and then put back, so the caller's list
    // keeps its own setting.
    games.set_element_destructor(nullptr);
    games.remove_all();
    games.set_element_destructor(destructor);
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game != nullptr && of_league(*game, league_id) && on_day(*game, date)) games.add(game);
    }
}

int16_t count_games_on_date(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t league_id) {
    int16_t count = 0;
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        // The count stops at 32767 instead of wrapping to a negative number.
        if (game != nullptr && of_league(*game, league_id) && on_day(*game, date) && count < INT16_MAX) ++count;
    }
    return count;
}

// No league is asked for, so a game of any type in any league makes the team busy that day.
bool team_plays_on_date(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t team_id) {
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game != nullptr && on_day(*game, date) && (game->home_team == team_id || game->away_team == team_id)) {
            return true;
        }
    }
    return false;
}

SCHEDULED_GAME* find_allstar_game(const PTRARRAY& scheduled_games, int32_t league_id) {
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = live_game(scheduled_games, i);
        // First means lowest slot, not earliest date: a game added later may have taken a lower
        // freed slot.
        if (game != nullptr && game->league_id == league_id && game->game_type == GT_ALLSTAR) return game;
    }
    return nullptr;
}

bool io_scheduled_games(DATA_IO& io, PTRARRAY& scheduled_games) {
    return io_owned_list<SCHEDULED_GAME>(io, scheduled_games, SCHEDULED_GAME::MIN_STORED_SIZE);
}
