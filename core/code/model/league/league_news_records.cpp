// LEAGUE: the records the news writes into a league (accomplishments, the evolution list) and the free
// agents that league articles name.
#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/league/league_history_note.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"

namespace {

// Adds dated milestone records to a league and passes their effect on to the player, and logs
// changes to the league itself. add_accomplishment stores the record first, then raises the
// player's performance morale and, for kinds that have a text template, writes a filled-in line to
// his history. count_accomplishments reads the same accomplishments list back by kind.
// add_evolution_entry works on a separate list, history_notes.
constexpr int32_t SMALL_MORALE_TYPES_UP_TO = 3;
constexpr int32_t SMALL_MORALE_RAISE = 50;
constexpr int32_t MORALE_RAISE = 150;

// The history line of the milestone kinds 9..16; null for the others.
const char* accomplishment_history_text(int32_t type) {
    switch (type) {
        case 9:
            return "Wins the %l triple-crown!!";
        case 10:
            return "Collects his %m career %l hit!";
        case 11:
            return "Hits his %m career %l home run!";
        case 12:
            return "Collects his %m career %l RBI!";
        case 13:
            return "Scores his %m career %l run!";
        case 14:
            return "Earns his %m career %l victory!";
        case 15:
            return "Collects his %m career %l strikeout!";
        case 16:
            return "Earns his %m career %l save!";
        default:
            return nullptr;
    }
}

// Changes the first occurrence only. A missing token leaves the text as it is, which the type 9
// line relies on because it has no %m.
void replace_once(std::string& text, const char* token, const std::string& with) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(token), with);
}

}  // namespace

void LEAGUE::add_accomplishment(int32_t type, int32_t player_id, int32_t team_id, int32_t year,
                                int32_t number, int32_t figure1, int32_t figure2, int32_t figure3,
                                int32_t opponent_team_id) {
    PLAYER* player = player_id > 0 ? lookups().player(player_id) : nullptr;
    // A fill-in leaves before the record is created, so he gets no record, morale or history line.
    // With no player found, the record is still stored and the method stops after that.
    if (player != nullptr && player->fill_in != 0) return;
    auto* record = new LEAGUE_ACCOMPLISHMENT();
    record->player_id = player_id;
    record->team_id = team_id;
    record->date = world_today();
    record->type = static_cast<uint8_t>(type);
    record->year = static_cast<int16_t>(year);
    const int32_t values[LEAGUE_ACCOMPLISHMENT_VALUES] = {number, figure1, figure2, figure3,
                                                          opponent_team_id};
    // The figures, the opponent's team id among them, are narrowed to 16 bits and must stay within
    // -32768..32767 to be kept unchanged.
    for (int32_t i = 0; i < LEAGUE_ACCOMPLISHMENT_VALUES; ++i)
        record->values[i] = static_cast<int16_t>(values[i]);
    accomplishments.add(record);
    if (player == nullptr) return;
    const int32_t raise = type <= SMALL_MORALE_TYPES_UP_TO ? SMALL_MORALE_RAISE : MORALE_RAISE;
    // The sum is formed in 32 bits and clamped before narrowing: 32700 + 150 gives 32767 instead
    // of wrapping to a negative morale.
    player->morale_player_performance = static_cast<int16_t>(
        std::clamp<int32_t>(player->morale_player_performance + raise, INT16_MIN, INT16_MAX));
    if (const char* text = accomplishment_history_text(type)) {
        std::string line = text;
        replace_once(line, "%l", name.c_str());
        replace_once(line, "%m", get_ordinal_string(number).c_str());
        player->add_history_line(line.c_str());
    }
}

int32_t LEAGUE::count_accomplishments(int32_t type) const {
    int32_t count = 0;
    for (int32_t i = 0; i < accomplishments.get_count(); ++i) {
        const auto* record = accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(i);
        if (record != nullptr && record->type == type) ++count;
    }
    return count;
}

void LEAGUE::add_evolution_entry(const char* text, uint8_t change_type, int32_t value) {
    auto* entry = new LEAGUE_HISTORY_NOTE();
    entry->date = world_today();
    entry->text = text != nullptr ? text : "";
    entry->flag1 = change_type;
    // Only the low byte of the value survives: 300 is stored as 44 and -1 as 255.
    entry->flag2 = static_cast<uint8_t>(value & 0xFF);
    history_notes.add(entry);
}
