// HUMAN_MANAGER's lists at work: seasons, reputation, shortlists, recent players, job contacts, reminders.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"

namespace {

// Games a season needs to count towards the reputation.
constexpr int32_t QUALIFYING_GAMES = 10;
// Seasons from which the rating itself is the reputation.
constexpr int32_t ESTABLISHED_SEASONS = 5;

// The index of the first person with that id in a shortlist; -1 when none.
int32_t find_person(const PTRARRAY& list, int32_t person_id) {
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const PERSON* person = list.get_as<PERSON>(i);
        if (person != nullptr && person->id == person_id) return i;
    }
    return -1;
}

// An id already on the list stays where it is, and an id that lookups() cannot resolve to a person
// of that kind is ignored without a report. The list keeps the pointer but does not own the
// person.
void add_person(PTRARRAY& list, int32_t person_id, int32_t kind) {
    if (find_person(list, person_id) >= 0) return;
    PERSON* person = lookups().person(person_id, kind);
    if (person != nullptr) list.add(person);
}

void remove_person(PTRARRAY& list, int32_t person_id) {
    const int32_t index = find_person(list, person_id);
    if (index >= 0) list.remove_at(index);
}

// The job contact of the team; null when none.
MANAGER_JOB_CONTACT* find_job_contact(const PTRARRAY& list, int32_t team_id) {
    for (int32_t i = 0; i < list.get_count(); ++i) {
        MANAGER_JOB_CONTACT* contact = list.get_as<MANAGER_JOB_CONTACT>(i);
        if (contact != nullptr && contact->team_id == team_id) return contact;
    }
    return nullptr;
}

// The running total's factor for a season at a league level.
double level_factor(int32_t level) {
    // Levels 2 to 6 divide by 1.5, 2, 2.5, 3 and 4, so a total of 30 becomes 20 at level 2 and 7.5
    // at level 6. Other levels leave the total as it is, among them 1 and 7, which get_reputation
    // treats as top levels.
    switch (level) {
        case 2:
            return 1.0 / 1.5;
        case 3:
            return 0.5;
        case 4:
            return 1.0 / 2.5;
        case 5:
            return 1.0 / 3.0;
        case 6:
            return 0.25;
        default:
            return 1.0;
    }
}

}  // namespace

// --- Seasons ------------------------------------------------------------------------

TEAM_HISTORY* HUMAN_MANAGER::get_team_history(int32_t wanted_team_id, int32_t year, bool create) {
    // The year is compared before the team, so the search also learns whether the manager has an
    // entry for that year with another team. A year counts once in seasons_managed: a move from
    // team 12 to team 15 within 2010 adds a second entry but no second season.
    bool year_known = false;
    for (int32_t i = team_histories.get_count() - 1; i >= 0; --i) {
        TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history == nullptr || history->year != year) continue;
        if (history->team_id == wanted_team_id) return history;
        year_known = true;
    }
    if (!create) return nullptr;
    if (!year_known && seasons_managed < UINT8_MAX) ++seasons_managed;
    TEAM_HISTORY* history = new TEAM_HISTORY(wanted_team_id);
    history->team_id = wanted_team_id;
    history->year = year;
    const TEAM* team = lookup_team(wanted_team_id);
    // A team that cannot be found leaves the league 0, which get_career_record takes as unknown
    // and tries to fill in later.
    history->league_id = team != nullptr ? team->league_id : 0;
    // Once added, the entry belongs to the list and the caller only borrows it. If add fails,
    // nothing else holds the entry, so it is deleted, and null is returned even though create was
    // set.
    if (!team_histories.add(history)) {
        delete history;
        return nullptr;
    }
    return history;
}

void HUMAN_MANAGER::get_career_record(MANAGER_CAREER_RECORD& record, int32_t wanted_league_id) {
    record = MANAGER_CAREER_RECORD();
    int32_t games = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    for (int32_t i = team_histories.get_count() - 1; i >= 0; --i) {
        TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history == nullptr) continue;
        // An entry with a team but no league gets the team's present league, and keeps it for
        // later calls and for the league queries below. This has to come before the filter, or the
        // entry would be left out of its own league's record.
        if (history->league_id == 0 && history->team_id != 0) {
            const TEAM* team = lookup_team(history->team_id);
            if (team != nullptr) history->league_id = team->league_id;
        }
        if (wanted_league_id != 0 && history->league_id != wanted_league_id) continue;
        games += history->g;
        wins += history->w;
        losses += history->l;
    }
    record.g = static_cast<int16_t>(games);
    record.w = static_cast<int16_t>(wins);
    record.l = static_cast<int16_t>(losses);
    // The percentage is wins over games, taken from the 32-bit sums: 90 wins in 162 games give
    // about .556. Without games it stays 0 from the reset at the top.
    if (games > 0) record.pct = static_cast<double>(wins) / games;
}

// Scores the seasons from the last entry to the first and turns the average into a rating of 3 to
// 10. With fewer than three qualifying seasons and none at a top level, the result is just the
// number of qualifying seasons, 0 to 2.
int32_t HUMAN_MANAGER::get_reputation() const {
    const int32_t records = team_histories.get_count();
    if (records == 0) return 0;
    double total = 0.0;
    int32_t qualifying = 0;
    bool top_level = false;
    for (int32_t i = records - 1; i >= 0; --i) {
        const TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history == nullptr) continue;
        // (pct - .450) x 100, formed so that a .600 season gives exactly 15.
        total += history->pct * 100.0 - 45.0;
        if (history->won_playoffs != 0) {
            total += 20;
        } else if (history->made_playoffs != 0) {
            total += 10;
        } else if (history->position_in_division < 3) {
            total += 5;
        }
        if (history->fired != 0) total -= 10;
        if (const TEAM* team = lookup_team(history->team_id)) {
            if ((team->level == 1 || team->level == 7) && history->g > QUALIFYING_GAMES) top_level = true;
            // The factor scales the whole running total and not just this season's share, so the
            // order of the loop matters: 15 from a later entry plus 15 from this one at level 3
            // become 30 x 0.5 = 15.
            total *= level_factor(team->level);
        }
        if (history->g > QUALIFYING_GAMES) ++qualifying;
    }
    if (qualifying < 3 && !top_level) return qualifying;

    // Entries too short to qualify still count in the divisor. The bounds below are exclusive: an
    // average of exactly 15 gives 8, and 25 or more keeps the preset 10.
    const double average = total / records;
    int32_t rating = 10;
    if (average < -7) {
        rating = 3;
    } else if (average < -2) {
        rating = 4;
    } else if (average < 3) {
        rating = 5;
    } else if (average < 7) {
        rating = 6;
    } else if (average < 15) {
        rating = 7;
    } else if (average < 20) {
        rating = 8;
    } else if (average < 25) {
        rating = 9;
    }
    if (qualifying >= ESTABLISHED_SEASONS) return rating;
    // Draws the rating halfway towards 5 while there are few seasons: 10 becomes 16 / 2 = 8 and 3
    // becomes 9 / 2 = 4.
    return (rating + 5 + 1) / 2;  // (rating + 5) / 2, halves rounded up
}

// --- League history -----------------------------------------------------------------

bool HUMAN_MANAGER::has_managed_in_league(int32_t wanted_league_id) const {
    for (int32_t i = 0; i < team_histories.get_count(); ++i) {
        const TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->league_id == wanted_league_id) return true;
    }
    return false;
}

int32_t HUMAN_MANAGER::get_first_season_in_league(int32_t wanted_league_id) const {
    // get_team_history appends new entries, so the first match from the front is the earliest one
    // created.
    for (int32_t i = 0; i < team_histories.get_count(); ++i) {
        const TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->league_id == wanted_league_id) return history->year;
    }
    return 0;
}

int32_t HUMAN_MANAGER::get_last_season_in_league(int32_t wanted_league_id) const {
    for (int32_t i = team_histories.get_count() - 1; i >= 0; --i) {
        const TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history != nullptr && history->league_id == wanted_league_id) return history->year;
    }
    return 0;
}

int32_t HUMAN_MANAGER::count_seasons_in_league(int32_t wanted_league_id) const {
    int32_t seasons = 0;
    // Counts the changes of year between matching entries, which relies on entries of one year
    // standing together: 2012, 2011, 2011, 2010 give 3, since two teams in 2011 are one season.
    int32_t previous_year = 0;
    for (int32_t i = team_histories.get_count() - 1; i >= 0; --i) {
        const TEAM_HISTORY* history = team_histories.get_as<TEAM_HISTORY>(i);
        if (history == nullptr || history->league_id != wanted_league_id) continue;
        if (history->year != previous_year) ++seasons;
        previous_year = history->year;
    }
    return seasons;
}

// --- Shortlists ---------------------------------------------------------------------

bool HUMAN_MANAGER::is_shortlisted(int32_t player_id) const {
    return find_person(shortlist_players, player_id) >= 0;
}

void HUMAN_MANAGER::add_to_shortlist(int32_t player_id) {
    add_person(shortlist_players, player_id, PERSON_TYPE_PLAYER);
}

void HUMAN_MANAGER::remove_from_shortlist(int32_t player_id) { remove_person(shortlist_players, player_id); }

bool HUMAN_MANAGER::is_coach_shortlisted(int32_t coach_id) const {
    return find_person(shortlist_coaches, coach_id) >= 0;
}

void HUMAN_MANAGER::add_coach_to_shortlist(int32_t coach_id) {
    add_person(shortlist_coaches, coach_id, PERSON_TYPE_COACH);
}

void HUMAN_MANAGER::remove_coach_from_shortlist(int32_t coach_id) {
    remove_person(shortlist_coaches, coach_id);
}

// --- Recently opened players ----------------------------------------------------------

void HUMAN_MANAGER::add_recent_player(int32_t player_id) {
    // Removing the id first moves a player who is opened again to the end instead of listing him
    // twice. Done before the size is measured, it also keeps another id from being pushed out for
    // him.
    std::erase(recent_players, player_id);
    // The oldest go, so that the new one makes at most the maximum.
    const size_t kept = static_cast<size_t>(MANAGER_RECENT_PLAYERS_MAX - 1);
    // With 10 ids and a new one, the oldest is dropped and 9 stay; a list of 12 would lose 3 at
    // once.
    if (recent_players.size() > kept) {
        recent_players.erase(recent_players.begin(),
                             recent_players.end() - static_cast<std::ptrdiff_t>(kept));
    }
    recent_players.push_back(player_id);
}

// Index 0 is the oldest id kept and the last index the newest; an index outside the list gives 0.
int32_t HUMAN_MANAGER::get_recent_player(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(recent_players.size())) return 0;
    return recent_players[static_cast<size_t>(index)];
}

// --- Job contacts ---------------------------------------------------------------------

void HUMAN_MANAGER::record_job_contact(int32_t contact_team_id) {
    if (MANAGER_JOB_CONTACT* contact = find_job_contact(job_contacts, contact_team_id)) {
        contact->date = world_today();
        return;
    }
    MANAGER_JOB_CONTACT* contact = new MANAGER_JOB_CONTACT();
    contact->date = world_today();
    contact->team_id = contact_team_id;
    if (!job_contacts.add(contact)) delete contact;
}

bool HUMAN_MANAGER::had_recent_job_contact(int32_t contact_team_id) const {
    CALENDAR_DATE date90 = world_today();
    // The comparison below is strict: an offer 89 days old is recent, one exactly 90 days old no
    // longer is.
    date90.subtract_days(MANAGER_JOB_CONTACT_RECENT_DAYS);
    for (int32_t i = 0; i < job_contacts.get_count(); ++i) {
        const MANAGER_JOB_CONTACT* contact = job_contacts.get_as<MANAGER_JOB_CONTACT>(i);
        if (contact != nullptr && contact->team_id == contact_team_id &&
            contact->date.is_later_than(date90)) {
            return true;
        }
    }
    return false;
}

// record_job_contact moves a team's date to today, so a caller that wants to know about earlier
// offers has to ask before it records the new one.
bool HUMAN_MANAGER::has_earlier_job_contact(int32_t contact_team_id) const {
    const CALENDAR_DATE today = world_today();
    for (int32_t i = 0; i < job_contacts.get_count(); ++i) {
        const MANAGER_JOB_CONTACT* contact = job_contacts.get_as<MANAGER_JOB_CONTACT>(i);
        if (contact != nullptr && contact->team_id == contact_team_id &&
            contact->date.is_earlier_than(today)) {
            return true;
        }
    }
    return false;
}

// --- Reminders ----------------------------------------------------------------------

void HUMAN_MANAGER::count_down_reminders() {
    // Each reminder due today is posted as the pending notice; one notice waits for the user at a time, so of
    // several due on one day the first in the list is shown.
    for (int32_t i = 0; i < notes.get_count(); ++i) {
        MANAGER_NOTE* note = notes.get_as<MANAGER_NOTE>(i);
        // A one-time reminder stays at 0 after firing and is skipped here from then on, although
        // its active flag remains set.
        if (note == nullptr || note->reminder_active == 0 || note->days_left <= 0) continue;
        // Each call stands for one day: a reminder with 3 days left fires on the third call.
        if (--note->days_left != 0) continue;
        post_pending_notice((std::string("Reminder: ") + note->title.c_str()).c_str(), 0, 0);
        // A repeat of 7 days fires again on the seventh call after this one; a repeat_days of 0 or
        // less ends the reminder.
        if (note->reminder_repeats != 0) note->days_left = note->repeat_days;
    }
}
