// LEAGUE: construction, teardown and the small operations of the league record.
#include "model/league/league.h"

#include <cstring>
#include <string>

#include "model/league/league_lists.h"
#include "model/league/league_records.h"

LEAGUE::LEAGUE()
    : waiver_list(500, 500),
      free_agent_list(1000, 1000),
      available_staff_list(500, 500),
      rating_values(1000, 1000),
      potential_values(1000, 1000) {
    // The element destructors mark ownership: clearing one of these lists also deletes its
    // records. waiver_list, free_agent_list and available_staff_list get none, because their
    // players and coaches belong to others and must outlive the league's lists.
    sub_leagues.set_element_destructor(delete_list_element<SUB_LEAGUE>);
    histories.set_element_destructor(delete_list_element<LEAGUE_HISTORY>);
    playoff_fixtures.set_element_destructor(delete_list_element<PLAYOFF_FIXTURE>);
    accomplishments.set_element_destructor(delete_list_element<LEAGUE_ACCOMPLISHMENT>);
    rating_values.set_element_destructor(delete_list_element<LEAGUE_VALUE>);
    potential_values.set_element_destructor(delete_list_element<LEAGUE_VALUE>);
    history_notes.set_element_destructor(delete_list_element<LEAGUE_HISTORY_NOTE>);
    set_construction_defaults();
    mark_value_lists_changed();
}

void LEAGUE::mark_value_lists_changed() {
    // One counter serves every league, so two leagues never get the same stamp. The increment
    // comes first: the first stamp is 1, and the field's initial 0 is never handed out.
    static uint64_t stamps = 0;
    value_lists_stamp = ++stamps;
}

void LEAGUE::clear_value_lists() {
    rating_values.remove_all();
    potential_values.remove_all();
    mark_value_lists_changed();
}

LEAGUE::~LEAGUE() { delete_owned_records(); }

void LEAGUE::delete_owned_records() {
    sub_leagues.clear();
    playoff_fixtures.clear();
    // The champion goes with the series that decided him.
    league_playoffs.winner = 0;
    clear_history_lists();
    rating_values.clear();
    potential_values.clear();
    mark_value_lists_changed();
    for (RECORD_BOOK& book : single_game_records) book.clear();
    delete lookup_cache;
    // Nulling the pointer lets a second call delete nothing, so the method may run on a league
    // that lives on.
    lookup_cache = nullptr;
}

void LEAGUE::clear_history_lists() {
    // Pointers handed out earlier by find_league_history dangle after this.
    histories.clear();
    accomplishments.clear();
    history_notes.clear();
}

void LEAGUE::get_logo_file_name(ZIRK_STRING& out, bool with_extension) const {
    // Characters a file name cannot hold.
    static const char* const FORBIDDEN = "\"'/\\:*?<>|&,\r\n\t";
    std::string text;
    for (const char* c = name.c_str(); *c != '\0'; ++c) {
        // Dots go before the extension is added, so the only dot left is that of ".png": "St.
        // Louis A/B" gives "st_louis_a_b.png".
        if (*c == '.') continue;
        text.push_back(*c == ' ' || std::strchr(FORBIDDEN, *c) != nullptr ? '_' : *c);
    }
    if (with_extension) text.append(".png");
    out.assign(text.c_str());
    out.to_lower();
}

void LEAGUE::enable_all_evolution() {
    evolution_enabled = 1;
    // Only the switches change; evolution_item_year keeps its years.
    for (uint8_t& item : evolution_item_enabled) item = 1;
}

void LEAGUE::reset_custom_playoffs() {
    std::memset(league_playoffs.custom_qualifier_grid, 0, sizeof league_playoffs.custom_qualifier_grid);
    // Both sides of a pairing, as the playoff reader takes them ([group][0][0] and [group][0][1]), and the
    // rest of the group with them.
    for (auto& group : league_playoffs.custom_pairing_table)
        for (auto& slot : group)
            for (auto& entry : slot) entry = PLAYOFF_PAIRING_ENTRY();
    // Cleared before the call below, so that the layout is derived with custom playoffs already
    // off.
    league_playoffs.use_custom_playoffs = 0;
    // The layout follows the league's structure again.
    setup_playoff_structure();
}

DIVISION* LEAGUE::get_division(int32_t sub_league_index, int32_t division_index) const {
    const SUB_LEAGUE* sub_league = sub_leagues.get_as<SUB_LEAGUE>(sub_league_index);
    return sub_league != nullptr ? sub_league->get_division(division_index) : nullptr;
}

LEAGUE_HISTORY* LEAGUE::find_league_history(int32_t year) const {
    for (int32_t i = 0; i < histories.get_count(); ++i) {
        // The list keeps ownership of the record returned; callers must not delete it.
        LEAGUE_HISTORY* history = histories.get_as<LEAGUE_HISTORY>(i);
        if (history != nullptr && history->year == year) return history;
    }
    return nullptr;
}
