// A team's organisation and identity: affiliate links, names and link texts, colours and picture file names.
#include "model/team/team_identity.h"

#include <cstdio>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_text_ring.h"
#include "mytools/file_name_texts.h"
#include "zirk/game_random.h"

namespace {

// Three results of a text function stay valid at once.
using TEAM_TEXT_RING = ENUM_TEXT_RING<3>;


// The players of the team's roster and the coaches whose team it is join the
// organisation.
void set_organization(const TEAM& team, int32_t organization_id) {
    // Ids of 0 or below are skipped as empty roster places, and an id the lookup cannot find is
    // passed over, so gaps in the roster do no harm.
    for (int32_t player_id : team.roster) {
        if (player_id <= 0) continue;
        PERSON* player = lookups().person(player_id, PERSON_TYPE_PLAYER);
        if (player != nullptr) player->organization_id = organization_id;
    }
    // Coaches are not taken from the team. The whole coach list is scanned and matched by team_id,
    // and a null list ends the loop before its first step.
    const PTRARRAY* coaches = lookups().coaches();
    for (int32_t i = 0; coaches != nullptr && i < coaches->get_count(); ++i) {
        PERSON* coach = coaches->get_as<PERSON>(i);
        if (coach != nullptr && coach->team_id == team.team_id) coach->organization_id = organization_id;
    }
}

// Organisation order: level ascending, sort_value descending, higher id first.
int16_t compare_affiliates(const TEAM* a, const TEAM* b, int32_t) {
    // A result of -1 puts a first. sort_value counts only between equal levels: level 2 with value
    // 1.0 still comes before level 3 with value 2.5. The id decides last, so 0 is returned only
    // when both ids are the same.
    if (a->level != b->level) return a->level < b->level ? -1 : 1;
    if (a->sort_value != b->sort_value) return a->sort_value > b->sort_value ? -1 : 1;
    if (a->team_id != b->team_id) return a->team_id > b->team_id ? -1 : 1;
    return 0;
}

// name + (" " + nickname when asked and not empty).
ZIRK_STRING name_with_nickname(const TEAM& team, bool with_nickname) {
    ZIRK_STRING text(team.name.c_str());
    if (with_nickname && !team.nickname.is_empty()) {
        text.append(" ");
        text.append(team.nickname.c_str());
    }
    return text;
}

// Text "Owls" with id 12 gives "<Owls:team#12>".
ZIRK_STRING make_link_tag(const char* shown, int32_t team_id) {
    ZIRK_STRING tag("<");
    tag.append(shown);
    tag.append(":team#");
    tag.append_int(team_id);
    tag.append(">");
    return tag;
}

// The page link and the bare file name both come from here, so they cannot drift apart. The
// longest int32 has 11 characters, making 21 with the fixed text, which fits the buffer.
ZIRK_STRING html_file_name(int32_t team_id) {
    char text[32];
    std::snprintf(text, sizeof text, "team_%d.html", static_cast<int>(team_id));
    return ZIRK_STRING(text);
}

// Sets the top byte and leaves the rest: 0x00123456 becomes 0xFF123456. The work is done unsigned
// because the mask does not fit a positive int32. A colour of 0 comes out as 0xFF000000, which no
// longer counts as unset.
int32_t with_full_alpha(int32_t color) {
    return static_cast<int32_t>(static_cast<uint32_t>(color) | 0xFF000000u);
}

// An unset colour takes the fallback and keeps it.
int32_t fill_color(int32_t& color, int32_t fallback) {
    // The reference is to the team's own field, so the first read settles the colour and later
    // changes of the fallback do not reach it. If the fallback is 0 too, the field stays unset and
    // is tried again next time.
    if (color == 0) color = fallback;
    return color;
}

// prefix + the stem, ".png" when asked, in lower case.
ZIRK_STRING picture_file_name(const TEAM& team, const char* prefix, bool with_extension) {
    ZIRK_STRING joined(team.name.c_str());
    // The underscore is added even when the nickname is empty, so such a stem ends in "_".
    joined.append("_");
    joined.append(team.nickname.c_str());
    ZIRK_STRING stem("");
    for (int32_t i = 0; i < joined.get_length(); ++i) {
        const char c = *joined.at(i);
        // Dots are dropped here, before ".png" is added, so the extension keeps its own. "St.
        // Mary" with "Red Owls" becomes "St_Mary_Red_Owls" at the end of this loop.
        if (c == '.') continue;
        const char one_char[2] = {c == ' ' ? '_' : c, '\0'};
        stem.append(one_char);
    }
    make_valid_file_name(stem, false);
    ZIRK_STRING name(prefix);
    name.append(stem.c_str());
    if (with_extension) name.append(".png");
    // Lower case is applied last so that it covers the prefix, stem and extension together.
    name.to_lower();
    return name;
}

}  // namespace

// --- Affiliations ---------------------------------------------------------------------

bool add_affiliate(TEAM& parent, int32_t affiliate_id, bool update_organization) {
    if (affiliate_id <= 0) return false;
    // All slots are checked for the id before a free one is sought, because removal leaves gaps.
    // With slots {0, 7}, adding 7 must find the second slot, not fill the first. An id already
    // present returns true without touching the affiliate's parent or organisation.
    for (int32_t slot : parent.affiliates) {
        if (slot == affiliate_id) return true;
    }
    int32_t* free_slot = nullptr;
    for (int32_t& slot : parent.affiliates) {
        if (slot == 0) {
            free_slot = &slot;
            break;
        }
    }
    // With no free slot nothing has been changed yet, neither the parent nor the affiliate.
    if (free_slot == nullptr) return false;
    *free_slot = affiliate_id;
    if (update_organization) {
        // The slot is already filled, so an affiliate that cannot be looked up still counts as
        // added and the result is true.
        TEAM* affiliate = lookup_team(affiliate_id);
        if (affiliate != nullptr) {
            affiliate->parent_team_id = parent.team_id;
            set_organization(*affiliate, parent.team_id);
        }
    }
    return true;
}

// Clears every slot holding the id and does not close the gaps; add_affiliate reuses them.
void remove_affiliate(TEAM& parent, int32_t affiliate_id, bool update_organization) {
    for (int32_t& slot : parent.affiliates) {
        if (slot == affiliate_id) slot = 0;
    }
    // Without the update only the parent's side is cut: the affiliate keeps its parent_team_id and
    // its people their organisation.
    if (!update_organization) return;
    TEAM* affiliate = lookup_team(affiliate_id);
    if (affiliate == nullptr) return;
    affiliate->parent_team_id = 0;
    // A released team becomes its own organisation, so its people carry its own id rather than 0.
    set_organization(*affiliate, affiliate->team_id);
}

// Tests the slot ids alone. An id without a team record still counts here, though
// list_affiliates_sorted leaves it out.
bool has_affiliates(const TEAM& team) {
    for (int32_t slot : team.affiliates) {
        if (slot > 0) return true;
    }
    return false;
}

int32_t count_affiliates(const TEAM& team) {
    int32_t count = 0;
    for (int32_t slot : team.affiliates) {
        if (slot > 0) ++count;
    }
    return count;
}

void list_affiliates_sorted(const TEAM& team, PTRARRAY& list) {
    list.remove_all();
    for (int32_t slot : team.affiliates) {
        if (slot <= 0) continue;
        TEAM* affiliate = lookup_team(slot);
        if (affiliate == nullptr) continue;
        const LEAGUE* league = lookup_league(affiliate->league_id);
        // The sum is written into the affiliate's own record, replacing whatever sort_value held,
        // and must be set before the sort reads it. A team without a league gets 0.0 and so ranks
        // after positive sums at its level.
        affiliate->sort_value = league == nullptr ? 0.0
                                                  : league->ml_equivalencies_avg + league->ml_equivalencies_bb +
                                                        league->ml_equivalencies_hr;
        list.add(affiliate);
    }
    list.sort<TEAM>(compare_affiliates, 0);
}

// The lowest affiliate is the last in the parent's order: the greatest level number, then the
// smallest sum, then the smallest id. The match is by address, so team must be the looked-up
// record and not a copy. Calling this also rewrites the sort_value of the parent's affiliates.
bool is_lowest_affiliate(const TEAM& team) {
    const TEAM* parent = lookup_team(team.parent_team_id);
    if (parent == nullptr) return false;
    PTRARRAY list;
    list_affiliates_sorted(*parent, list);
    const int32_t count = list.get_count();
    return count > 0 && list.get_as<TEAM>(count - 1) == &team;
}

// One league in regular season is enough, the team's own or a direct affiliate's. The search does
// not go up to the parent or down to affiliates of affiliates.
bool organization_in_regular_season(const TEAM& team) {
    const LEAGUE* league = lookup_league(team.league_id);
    if (league != nullptr && league->league_state == LEAGUE_STATE_REGULAR_SEASON) return true;
    for (int32_t slot : team.affiliates) {
        if (slot <= 0) continue;
        const TEAM* affiliate = lookup_team(slot);
        if (affiliate == nullptr) continue;
        league = lookup_league(affiliate->league_id);
        if (league != nullptr && league->league_state == LEAGUE_STATE_REGULAR_SEASON) return true;
    }
    return false;
}

// --- Names and links ------------------------------------------------------------------

const ZIRK_STRING& get_full_name(const TEAM& team, bool with_nickname) {
    // Each text function has its own ring, shared by all teams, so calls to one do not use up
    // another's places. A caller needing a result for longer must copy it.
    static TEAM_TEXT_RING ring;
    if (!team.name.is_allocated()) return ring.take(" ");
    return ring.take(name_with_nickname(team, with_nickname).c_str());
}

const ZIRK_STRING& get_name(const TEAM& team, bool with_nickname) {
    static TEAM_TEXT_RING ring;
    // The text is copied into this function's ring, so later get_full_name calls cannot overwrite
    // it.
    return ring.take(get_full_name(team, with_nickname).c_str());
}

const ZIRK_STRING& get_link_tag(const TEAM& team, bool with_nickname, bool nickname_only) {
    static TEAM_TEXT_RING ring;
    ZIRK_STRING shown;
    if (nickname_only) {
        // nickname_only overrides with_nickname, and a team without a nickname shows its name.
        shown.assign(team.nickname.is_empty() ? team.name.c_str() : team.nickname.c_str());
    } else {
        shown = name_with_nickname(team, with_nickname);
    }
    return ring.take(make_link_tag(shown.c_str(), team.team_id).c_str());
}

const ZIRK_STRING& get_name_link_tag(const TEAM& team) {
    static TEAM_TEXT_RING ring;
    return ring.take(make_link_tag(team.name.c_str(), team.team_id).c_str());
}

const ZIRK_STRING& get_html_link(const TEAM& team, bool with_nickname) {
    static TEAM_TEXT_RING ring;
    // The path is relative, so it works from pages in a folder beside "teams".
    ZIRK_STRING link("<a href=\"../teams/");
    link.append(html_file_name(team.team_id).c_str());
    link.append("\">");
    link.append(name_with_nickname(team, with_nickname).c_str());
    link.append("</a>");
    return ring.take(link.c_str());
}

const ZIRK_STRING& get_html_file_name(const TEAM& team) {
    static TEAM_TEXT_RING ring;
    return ring.take(html_file_name(team.team_id).c_str());
}

const ZIRK_STRING& get_historical_name(const TEAM& team, int32_t year, bool with_nickname) {
    static TEAM_TEXT_RING ring;
    const PTRARRAY& seasons = team.histories_of_year(year);
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const TEAM_HISTORY* history = seasons.get_as<TEAM_HISTORY>(i);
        // The first entry of that very year with a name wins. The nickname comes from the same
        // entry, never from the current team.
        if (history == nullptr || history->year != year || history->name.is_empty()) continue;
        ZIRK_STRING text(history->name.c_str());
        if (with_nickname && !history->nickname.is_empty()) {
            text.append(" ");
            text.append(history->nickname.c_str());
        }
        return ring.take(text.c_str());
    }
    // Without a usable season the team's present name stands in.
    return ring.take(get_full_name(team, with_nickname).c_str());
}

const ZIRK_STRING& get_historical_abbr(const TEAM& team, int32_t year) {
    static TEAM_TEXT_RING ring;
    const PTRARRAY& seasons = team.histories_of_year(year);
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const TEAM_HISTORY* history = seasons.get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->year == year && !history->abbr.is_empty()) {
            return ring.take(history->abbr.c_str());
        }
    }
    return ring.take(team.abbr.is_allocated() ? team.abbr.c_str() : " ");
}

// --- Colours ----------------------------------------------------------------------------

int32_t get_background_color(const TEAM& team) { return team.background_color; }

int32_t get_text_color(const TEAM& team) { return team.text_color; }

int32_t get_third_color(const TEAM& team) { return team.secondary_color; }

int32_t get_cap_main_color(TEAM& team) { return fill_color(team.ballcaps_main_color, team.background_color); }

int32_t get_cap_visor_color(TEAM& team) {
    if (team.ballcaps_visor_color == 0) {
        // The visor is drawn once and then kept. The draw is scaled to a percentage and cut to a
        // whole number: 1500 gives 4 and takes the text colour, 1700 gives 5 and takes the
        // background colour. A random number is used only while the colour is unset.
        const int32_t k = static_cast<int32_t>(zirk_rand() / 32767.0 * 100.0);
        team.ballcaps_visor_color = k < 5 ? team.text_color : team.background_color;
    }
    return team.ballcaps_visor_color;
}

int32_t get_jersey_main_color(TEAM& team) { return fill_color(team.jersey_main_color, team.background_color); }

int32_t get_jersey_secondary_color(TEAM& team) { return fill_color(team.jersey_secondary_color, team.text_color); }

int32_t get_jersey_pin_stripes_color(TEAM& team) {
    return fill_color(team.jersey_pin_stripes_color, team.text_color);
}

void normalize_colors_as_loaded(TEAM& team) {
    // The colours-not-chosen marker (1, 2, 0) stays as it is, for the logo pass to recognise and replace.
    const bool unset = team.background_color == 1 && team.secondary_color == 2 && team.text_color == 0;
    // The marker has to be tested before normalising, since full alpha would turn 1 into
    // 0xFF000001 and the marker would no longer match.
    if (!unset) normalize_colors(team);
}

// The three base colours go first because the cap and jersey getters fall back on them. By then
// even a base colour of 0 has become 0xFF000000, so every fallback is non-zero and all eight
// colours end up set. A second call changes nothing.
void normalize_colors(TEAM& team) {
    team.background_color = with_full_alpha(get_background_color(team));
    team.secondary_color = with_full_alpha(get_third_color(team));
    team.text_color = with_full_alpha(get_text_color(team));
    team.ballcaps_main_color = with_full_alpha(get_cap_main_color(team));
    team.ballcaps_visor_color = with_full_alpha(get_cap_visor_color(team));
    team.jersey_main_color = with_full_alpha(get_jersey_main_color(team));
    team.jersey_secondary_color = with_full_alpha(get_jersey_secondary_color(team));
    team.jersey_pin_stripes_color = with_full_alpha(get_jersey_pin_stripes_color(team));
}

// --- Picture file names -----------------------------------------------------------------

const ZIRK_STRING& get_logo_file_name(const TEAM& team, bool with_extension) {
    static TEAM_TEXT_RING ring;
    return ring.take(picture_file_name(team, "", with_extension).c_str());
}

const ZIRK_STRING& get_cap_logo_file_name(const TEAM& team, bool with_extension) {
    static TEAM_TEXT_RING ring;
    // Logo, cap and jersey pictures share one stem and differ only by prefix, so renaming a team
    // changes all of its expected file names.
    return ring.take(picture_file_name(team, "caps_logo_", with_extension).c_str());
}

const ZIRK_STRING& get_jersey_logo_file_name(const TEAM& team, bool with_extension) {
    static TEAM_TEXT_RING ring;
    return ring.take(picture_file_name(team, "jerseys_logo_", with_extension).c_str());
}

const ZIRK_STRING& get_cap_texture_file_name(const TEAM& team) {
    static TEAM_TEXT_RING ring;
    // Texture names always carry the extension, as in "caps_" + stem + ".png".
    return ring.take(picture_file_name(team, "caps_", true).c_str());
}

const ZIRK_STRING& get_jersey_texture_file_name(const TEAM& team) {
    static TEAM_TEXT_RING ring;
    return ring.take(picture_file_name(team, "jerseys_", true).c_str());
}
