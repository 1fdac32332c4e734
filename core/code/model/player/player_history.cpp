// A player's history log: the dated lines of his career (signings, injuries, suspensions, awards), and the
// awards he wins with their history and news lines.
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"

// Keeps the record of a player's career: history lines, awards and league-leader places. add_award
// stores the award, builds one history text from the league's names, and hands it to
// add_history_line and then to the club, parent club and league news that the award kind reaches.
// add_history_line ignores null or empty text, and otherwise sets team_changed and logs the line
// under his id. add_league_leader only stores an entry and writes no text.
void PLAYER::add_history_line(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    team_changed = 1;
    text_logs().add_line(text, TXT_PLAYER_HISTORY, id);
}

void PLAYER::add_award(int32_t award_league_id, int32_t sub_league_index, int32_t kind, int32_t position) {
    const LEAGUE* league = lookups().league(award_league_id);
    const WORLD* world = lookups().world();
    const CALENDAR_DATE today = world != nullptr ? world->current_date : CALENDAR_DATE();
    auto* award = new PLAYER_AWARD;
    award->league_id = award_league_id;
    award->team_id = get_last_team_id(award_league_id, -1);
    // The narrow fields wrap silently: a sub-league index of -1 is stored as 255.
    award->sub_league_id = static_cast<uint8_t>(sub_league_index);
    award->award_id = static_cast<uint8_t>(kind);
    award->year = static_cast<int16_t>(today.year);
    // year follows the calendar and season follows the league, so an award given in January 2031
    // while season_year is still 2030 holds both numbers. Without a league, both take the calendar
    // year.
    award->season = static_cast<int16_t>(league != nullptr ? league->season_year : today.year);
    award->position = static_cast<uint8_t>(position);
    award->day = static_cast<uint8_t>(today.day);
    award->month = static_cast<uint8_t>(today.month);
    // The list receives the raw pointer and nothing here deletes it. The award's team_id is read
    // again further down, so the object has to outlive this call.
    lists_part().awards.add(award);
    team_changed = 1;

    AWARD_LEAGUE_TEXTS texts;
    if (league != nullptr) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(sub_league_index);
        texts.season_year = league->season_year;
        texts.abbr = league->abbr.c_str();
        texts.sub_league_name = sub_league != nullptr ? sub_league->name.c_str() : "";
        texts.name = league->name.c_str();
        texts.pitcher_award_name = league->pitcher_award_name.c_str();
        texts.hitter_award_name = league->hitter_award_name.c_str();
        texts.rookie_award_name = league->rookie_award_name.c_str();
        texts.defense_award_name = league->defense_award_name.c_str();
        texts.custom_award_name = league->custom_award_name.c_str();
    }
    const ZIRK_STRING history(get_award_history_text(kind, texts, position).c_str());
    if (const int32_t event = get_award_morale_event(kind); event != 0) apply_morale_event(event);
    add_history_line(history.c_str());

    TEAM* club = lookups().team(award->team_id);
    // Without a club the award, its morale event and the history line stand, but all news is
    // skipped, the league's included.
    if (club == nullptr) return;
    // The parameter position hides the member of the same name, so this-> is needed to get the
    // player's own position instead of the award's. Pitchers are shown by role.
    const int32_t position_or_role = this->position == 1 ? role : this->position;
    const ZIRK_STRING link(build_html_link());
    const ZIRK_STRING club_text = make_award_club_news_text(position_or_role, link.c_str(), history.c_str());
    if (award_reaches_club_news(kind)) club->add_news(club_text.c_str(), false);
    if (award_reaches_parent_club_news(kind)) {
        // The comparison with club keeps a club that is its own parent from getting the same news
        // twice.
        if (TEAM* parent = lookups().team(club->parent_team_id); parent != nullptr && parent != club)
            parent->add_news(club_text.c_str(), false);
    }
    if (award_reaches_league_news(kind)) {
        const ZIRK_STRING league_text = make_award_league_news_text(
            position_or_role, link.c_str(), get_html_link(*club, true).c_str(), history.c_str());
        text_logs().add_line(league_text.c_str(), TXT_LEAGUE_NEWS, award_league_id);
    }
}

void PLAYER::add_league_leader(int32_t leader_league_id, int32_t sub_league_index, int32_t category, int32_t place,
                               double amount) {
    const LEAGUE* league = lookups().league(leader_league_id);
    const WORLD* world = lookups().world();
    auto* entry = new PLAYER_LEAGUE_LEADER;
    entry->league_id = leader_league_id;
    entry->sub_league_id = static_cast<uint8_t>(sub_league_index);
    // The league's season comes first, then the calendar year, and 0 if there is neither league
    // nor world.
    entry->year = static_cast<int16_t>(league != nullptr   ? league->season_year
                                       : world != nullptr ? world->current_date.year
                                                          : 0);
    entry->category = static_cast<uint8_t>(category);
    entry->place = static_cast<uint8_t>(place);
    entry->amount = amount;
    lists_part().league_leaders.add(entry);
}
