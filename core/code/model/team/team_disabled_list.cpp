// The disabled list: placing an injured player on it, activating him, and the computer's daily pass over
// a team's injured players.
#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/roster_id_set.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"
#include "mytools/prefetch.h"

namespace {

// Moves injured players on and off a team's disabled list. manage_disabled_list walks the players
// once, activates the healthy with no days left, releases career-ending cases and sends new
// injuries to place_on_disabled_list. A placement may pass to another team, because a player can
// be on the parent's secondary roster while he plays for an affiliate. The id arrays have a fixed
// size with 0 for an empty slot, and the flags on the player have to change together with them.
// Each successful placement or activation also writes a transaction line.
constexpr int32_t DEFAULT_DL_DAYS = 15;
constexpr int32_t SIXTY_DAYS = 60;

// Zero marks an empty slot, so it is never reported as held.
bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
    return id != 0 && roster_slots_hold(list, id);
}

bool has_free_slot(const int32_t (&list)[TEAM_ROSTER_SLOTS]) {
    return std::find(std::begin(list), std::end(list), 0) != std::end(list);
}

// An id already present gets no second slot. With no slot empty the id is silently left out, which
// is why place_on_disabled_list tests for room beforehand.
void take_free_slot(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
    if (holds(list, id)) return;
    int32_t* slot = std::find(std::begin(list), std::end(list), 0);
    if (slot != std::end(list)) *slot = id;
}

void drop(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
    for (int32_t& slot : list)
        if (slot == id) slot = 0;
}

// "<verb>POS NAME"
std::string player_words(const char* verb, const PLAYER& player) {
    std::string text = verb;
    text += get_position_string(player.get_position_or_role(), false, false).c_str();
    text += " ";
    text += player.get_html_link_text().c_str();
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains the marker itself
// cannot loop forever.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool TEAM::place_on_disabled_list(PLAYER& player, bool sixty_day) {
    // Another team's player is handled here only for a 60-day placement from this team's own
    // secondary roster; otherwise the call goes to the team he plays for. It cannot bounce back,
    // since his team_id matches there.
    if (player.team_id != team_id && (!is_on_secondary_roster(player.id) || !sixty_day)) {
        TEAM* own = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
        return own != nullptr && own != this && own->place_on_disabled_list(player, sixty_day);
    }
    if (is_on_disabled_list(player.id, false)) return false;
    const bool is_parent = parent_team_id == 0;
    // A shorter placement by a top team can give the player a secondary roster slot, so a full
    // roster refuses anyone not already on it. A 60-day placement takes no such slot.
    if (is_parent && !is_on_secondary_roster(player.id) && is_secondary_roster_full() && !sixty_day) return false;
    // Every slot the placement needs is found before anything changes.
    if (!has_free_slot(disabled_list)) return false;
    TEAM* other = player.team_id != team_id && player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
    if (other != nullptr && !holds(roster, player.id) && !has_free_slot(roster)) return false;

    // He leaves both rosters first. A shorter placement may list him on the secondary roster again
    // below, and clearing his old slot here leaves room for that.
    drop(active_roster, player.id);
    drop(secondary_roster, player.id);
    player.is_on_secondary = 0;
    player.is_active = 0;
    if (other != nullptr) {
        other->remove_player_id_from_all_lists(player.id);
        take_free_slot(roster, player.id);
        player.team_id = team_id;
        player.league_id = league_id;
        player.organization_id = team_id;
        player.free_agent = 0;
        player.team_changed = 1;
    }
    const LEAGUE* league = lookups().league(league_id);
    if (league != nullptr && league->rules_secondary_roster_limit != 0 && is_parent && !sixty_day) {
        take_free_slot(secondary_roster, player.id);
        player.is_on_secondary = 1;
    }
    take_free_slot(disabled_list, player.id);
    player.is_on_dl = 1;
    if (sixty_day) {
        player.injury_dl_left = SIXTY_DAYS;
        player.is_on_dl60 = 1;
        add_transaction((player_words("Placed ", player) + " on the 60-day disabled list.").c_str(), true, true);
    } else {
        const int32_t days = league != nullptr ? league->rules_disabled_list_days : 0;
        player.injury_dl_left = static_cast<uint8_t>(days);
        player.is_on_dl60 = 0;
        std::string text = player_words("Placed ", player) + " on the %n-day disabled list.";
        replace_all(text, "%n", std::to_string(days));
        add_transaction(text.c_str(), true, true);
        TEAM* parent = get_parent_team();
        if (parent != nullptr) {
            std::string line = player_words("Placed ", player) + " on the %l %n-day disabled list.";
            // The day count goes in before the league name, so the name is never searched for %n.
            replace_all(line, "%n", std::to_string(days));
            replace_all(line, "%l", league != nullptr ? league->name.c_str() : "");
            parent->add_transaction(line.c_str(), false, false);
        }
    }
    player.designated_for_assignment = 0;
    return true;
}

bool TEAM::activate_from_disabled_list(PLAYER& player) {
    if (!holds(disabled_list, player.id)) return false;
    drop(disabled_list, player.id);
    player.is_on_dl = 0;
    player.injury_dl_left = 0;
    // The wording depends on is_on_dl60, so that flag is cleared only after the text is built.
    const char* end = player.is_on_dl60 != 0 ? " from the 60-day disabled list." : " from the disabled list.";
    add_transaction((player_words("Activated ", player) + end).c_str(), true, true);
    player.is_on_dl60 = 0;
    if (parent_team_id == 0) player.was_on_dl = 1;
    player.just_signed = 1;
    return true;
}

void TEAM::manage_disabled_list() {
    // Only an affiliate refreshes player_list here; a top team works from what the list already
    // holds.
    if (parent_team_id != 0) list_roster();
    const LEAGUE* league = lookups().league(league_id);
    const int32_t measure = league != nullptr && league->rules_disabled_list_days != 0
                                ? league->rules_disabled_list_days
                                : DEFAULT_DL_DAYS;
    // The pass may release players, which changes player_list; it works on a copy.
    PTRARRAY players{200, 200};
    copy_player_list(players);
    // Each move below changes the lists for its own player only.
    ORGANIZATION_DISABLED_LISTS disabled_lists(*this);
    // The records lie apart in memory: the injury's line is asked for a few players ahead.
    constexpr int32_t ASK_AHEAD = 8;
    for (int32_t i = 0; i < ASK_AHEAD && i < players.get_count(); ++i)
        if (const PLAYER* p = players.get_as<PLAYER>(i)) ask_for_line(&p->injury_is_injured);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        if (i + ASK_AHEAD < players.get_count())
            if (const PLAYER* ahead = players.get_as<PLAYER>(i + ASK_AHEAD)) ask_for_line(&ahead->injury_is_injured);
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        // Healthy players and those with days left to serve go no further. Activation needs both
        // no injury and a count of 0, so a player who heals early waits out his days.
        if (p->injury_is_injured == 0 || p->injury_dl_left > 0) {
            if (disabled_lists.holds(p->id) && p->team_id == team_id && p->injury_is_injured == 0 &&
                p->injury_dl_left == 0) {
                activate_from_disabled_list(*p);
                disabled_lists.changed(p->id);
                p->just_signed = 1;
            }
            continue;
        }
        // This comes before the list check, so a career-ending case with no days left is released
        // even if he is already on a disabled list.
        if (p->injury_career_ending != 0) {
            release_player(*p, true);
            disabled_lists.changed(p->id);
            continue;
        }
        if (disabled_lists.holds(p->id) || p->team_id != team_id) continue;
        if (league != nullptr && league->parent_league_id == 0 &&
            (league->league_state == LEAGUE_STATE_OFFSEASON || league->league_state == LEAGUE_STATE_PRESEASON))
            continue;
        // With a measure of 15, an injury with injury_dtd_injury set needs at least 16 days left
        // and any other at least 8, since 15 / 2 is 7 in whole numbers.
        const bool long_enough =
            p->injury_dtd_injury != 0 ? p->injury_left > measure : p->injury_left > measure / 2;
        if (!long_enough) continue;
        const bool sixty_day = p->injury_left >= SIXTY_DAYS;
        TEAM* parent = get_parent_team();
        // An affiliate asks its parent, which keeps only 60-day cases from its own secondary
        // roster and hands the others back to the team the player belongs to. For a player outside
        // that roster the 60-day wish is dropped and he gets the shorter placement.
        if (parent == nullptr)
            place_on_disabled_list(*p, sixty_day);
        else
            parent->place_on_disabled_list(*p, sixty_day && parent->is_on_secondary_roster(p->id));
        disabled_lists.changed(p->id);
        p->just_signed = 1;
    }
}
