// A player's health between games: the daily chance of an illness or an off-field injury, the texts of a
// new injury, the daily recovery under the team doctor with its setbacks, the lasting effects of long
// injuries, and the notice that he may come off the disabled list.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "mytools/pending_notice.h"

namespace {

// Injury types of the catalogue and body areas.
constexpr int32_t ILLNESS_TYPE = 5;
constexpr int32_t BODY_ARM = 1;
constexpr int32_t BODY_LEG = 2;
constexpr int32_t BODY_BACK = 3;
// An off-field injury of at most this many days may be one of the restricted incidents.
constexpr int32_t SHORT_INJURY_DAYS = 7;
// An injury this long or longer is never day-to-day.
constexpr int32_t DAY_TO_DAY_LIMIT = 15;
// Proneness from this value on no longer changes.
constexpr int32_t PRONENESS_CAP = 200;
// The team page and its injury and roster tabs, opened by the manager's notices.
constexpr int32_t TEAM_PAGE = 3;
constexpr int32_t TEAM_PAGE_INJURIES = 5;
constexpr int32_t TEAM_PAGE_ROSTER = 6;

// The age factor of the lasting effects: young and old bodies suffer more.
int32_t age_factor(int32_t age) {
    if (age <= 18) return 300;
    if (age <= 20) return 350;
    if (age <= 22) return 400;
    if (age <= 25) return 450;
    if (age <= 32) return 500;
    if (age <= 36) return 450;
    if (age <= 38) return 425;
    return 400;
}

int32_t body_area(const INJURY* injury) { return injury != nullptr ? injury->category : 0; }

// The doctor's heal rating for the body area (100 neutral).
int32_t heal_rating(const COACH& doctor, int32_t area) {
    switch (area) {
        case BODY_ARM:
            return doctor.heal_arms;
        case BODY_LEG:
            return doctor.heal_legs;
        case BODY_BACK:
            return doctor.heal_back;
        default:
            return doctor.heal_other;
    }
}

uint8_t* proneness_of(PLAYER& player, int32_t area) {
    switch (area) {
        case BODY_ARM:
            return &player.prone_arm;
        case BODY_LEG:
            return &player.prone_leg;
        case BODY_BACK:
            return &player.prone_back;
        default:
            return nullptr;
    }
}

// The human manager at the controls when the team is his or run by him; null otherwise.
HUMAN_MANAGER* manager_of(const TEAM& team) {
    HUMAN_MANAGER* manager = player_services().get_current_human_manager();
    if (manager == nullptr) return nullptr;
    if (team.team_id == manager->team_id || (team.human_id != 0 && team.human_id == manager->id))
        return manager;
    return nullptr;
}

// A notice about the club's roster: it stops the play as the manager's notice settings ask, whoever moves
// the club's players; the day's notices of one club's page share a box.
void post_roster_notice(const TEAM& team, const std::string& text, int32_t tab) {
    add_to_pending_notice(text.c_str(), TEAM_PAGE, tab, team.team_id);
}

// "Name (Town Owls)".
std::string name_and_team(const PLAYER& player, const TEAM& team) {
    return std::string(player.get_full_name(false).c_str()) + " (" + get_full_name(team, true).c_str() + ")";
}

// The length of a random illness: mostly a few days, now and then a week or two.
int32_t illness_length() {
    if (random_1_to_n(30) == 1) return 10 + random_1_to_n(4);
    if (random_1_to_n(15) == 1) return 4 + random_1_to_n(6);
    return random_1_to_n(4);
}

// The length of an off-field injury: short, or for some incidents weeks to months.
int32_t off_field_length() {
    const int32_t o = random_1_to_n(317);
    if (o >= 120 && random_1_to_n(10) >= 7) {
        if (o < 207) return 15 + random_1_to_n(15);
        if (o < 254) return 30 + random_1_to_n(30);
        if (o < 280) return 60 + random_1_to_n(30);
        return 120 + random_1_to_n(240);
    }
    return 2 + random_1_to_n(13);
}

}  // namespace

void PLAYER::check_random_injury() {
    TEAM* team = lookups().team(team_id);
    const WORLD* world = lookups().world();
    if (team == nullptr || world == nullptr) return;

    PLAYER_SERVICES& services = player_services();
    INJURY* injury = nullptr;
    ZIRK_STRING cause;
    int32_t length = 0;
    const bool illness = random_1_to_n(25000) <= 2 * world->injury_frequency + 6;
    if (illness) {
        length = illness_length();
        if (length < injury_left) length = injury_left + 10;
        injury = services.pick_random_injury(ILLNESS_TYPE, length);
    } else if (random_1_to_n(100000) <= 2) {
        length = off_field_length();
        if (length < injury_left) length = injury_left + 10;
        const OFF_FIELD_INJURY* incident = services.pick_random_off_field_injury(length <= SHORT_INJURY_DAYS);
        if (incident == nullptr) return;
        injury = incident->injury_type == OFF_FIELD_UNDISCLOSED_TYPE
                     ? services.find_injury_by_name(UNDISCLOSED_INJURY_NAME)
                     : services.pick_random_injury(incident->injury_type, length);
        cause = incident->description;
    }
    if (injury != nullptr) suffer_injury(*injury, length, illness, cause.c_str());
}

void PLAYER::suffer_injury(const INJURY& injury, int32_t length, bool is_illness, const char* cause) {
    PLAYER_SERVICES& services = player_services();
    const WORLD* world = lookups().world();
    injury_is_injured = 1;
    injury_id = injury.injury_id;
    injured_today = 1;
    injury_dtd_injury = 0;
    dtd_injury_effect = 0;
    if (injury.dtd_base >= 1 && length < DAY_TO_DAY_LIMIT &&
        (length <= SHORT_INJURY_DAYS || !random_coin_flip())) {
        injury_dtd_injury = 1;
        dtd_injury_effect = static_cast<int16_t>(injury.dtd_base + random_1_to_n(5));
    }
    injury_left = static_cast<int16_t>(std::min(length, 32767));
    injury_length = injury_left;
    injury_setbacks = 0;
    team_changed = 1;

    // Lasting effects of a long injury, and of a leg injury on his speed.
    if (world == nullptr || world->player_development_disabled == 0) {
        const int32_t g = age_factor(age);
        if (length > 30 && random_1_to_n(2 * g) <= length + 15)
            services.apply_development_setback(*this, false, true);
        if (injury.category == BODY_LEG && random_1_to_n(g / 3) < length) {
            for (int32_t step = injury_dtd_injury != 0 ? 1 : 3; step > 0; --step) {
                services.apply_speed_decline_step(*this, true);
            }
        }
    }

    const LEAGUE* league = lookups().league(league_id);
    const bool quiet_time = league != nullptr && (league->league_state == LEAGUE_STATE_OFFSEASON ||
                                                  league->league_state == LEAGUE_STATE_PRESEASON);
    if (!(is_illness && quiet_time)) report_injury(is_illness, cause);
}

void PLAYER::report_injury(bool is_illness, const char* cause) {
    const std::string position_code = get_position_string(get_position_or_role(), false, false).c_str();
    const std::string name = get_injury_name().c_str();
    const std::string duration = get_duration_string(injury_left, false).c_str();
    const std::string cause_text = cause != nullptr ? cause : "";

    std::string text = position_code + " " + get_html_link_text().c_str();
    text += is_illness ? std::string(" is ill.") : " was injured" + (cause_text.empty() ? "" : " " + cause_text) + ".";
    text += " The Diagnosis: " + name;
    std::string history = "Injured (" + name + "), ";
    if (injury_dtd_injury != 0) {
        text += ". This is a day-to-day injury expected to last " + duration + ".";
        history += "day-to-day for " + duration + ".";
    } else if (injury_career_ending != 0) {
        text += ". This is a CAREER ENDING injury!";
        history += "career-ending injury!";
    } else {
        text += ". He's expected to miss about " + duration + ".";
        history += "out for " + duration + ".";
    }
    add_history_line(history.c_str());

    TEAM* team = lookups().team(team_id);
    if (team == nullptr) return;
    team->add_injury(text.c_str());

    // The user hears of an injury of a club he runs as his notice settings ask.
    HUMAN_MANAGER* manager = manager_of(*team);
    if (manager != nullptr && manager->on_vacation == 0) {
        std::string notice;
        if (injury_dtd_injury != 0 && manager->exit_on_dtd_injury != 0 &&
            dtd_injury_effect >= manager->dtd_drop_percent) {
            notice = name_and_team(*this, *team) + " suffered a day-to-day injury with an effect of " +
                     std::to_string(dtd_injury_effect) + "%. Recovery is expected to take " + duration + ".";
        } else if (manager->exit_on_injury != 0 &&
                   (injury_left >= manager->injury_limit_days || injury_career_ending != 0)) {
            notice = name_and_team(*this, *team) + " suffered an injury." +
                     (injury_career_ending != 0 ? std::string(" It's a career-ending injury!")
                                                : " He is out for at least " + duration + ".");
        }
        if (!notice.empty()) post_roster_notice(*team, notice, TEAM_PAGE_INJURIES);
    }

    const int32_t talent = get_talent_class();
    if (!cause_text.empty() && (injury_career_ending != 0 || (talent >= 4 && injury_dtd_injury == 0) ||
                                (talent >= 6 && injury_left >= 7))) {
        player_services().send_injury_news(*this, *team, false, ZIRK_STRING(cause_text.c_str()));
    }
}

void PLAYER::daily_injury_update() {
    PLAYER_SERVICES& services = player_services();
    const WORLD* world = lookups().world();
    const bool development = world == nullptr || world->player_development_disabled == 0;
    injured_today = 0;  // a new day
    bool off_list_notice = false;
    if (injury_dl_left > 0) {
        --injury_dl_left;
        if (injury_dl_left == 0 && injury_is_injured == 0) off_list_notice = true;
    }

    if (injury_is_injured != 0 && injury_career_ending == 0) {
        --injury_left;
        team_changed = 1;
        const INJURY* injury = injury_id != 0 ? services.get_injury(injury_id) : nullptr;
        const int32_t area = body_area(injury);

        // The team doctor speeds the recovery up or slows it down.
        int32_t h = 100;
        if (injury_left > 0 && world != nullptr && world->coaching_system_enabled != 0) {
            const TEAM* organisation = lookups().team(organization_id);
            const int32_t doctor_id = organisation != nullptr ? organisation->staff[TEAM_STAFF_DOCTOR] : 0;
            if (const COACH* doctor = doctor_id != 0 ? lookups().coach(doctor_id) : nullptr) {
                h = injury != nullptr ? heal_rating(*doctor, area) : 100;
                if (random_1_to_n(600) < h - 100) {
                    --injury_left;
                } else if (random_1_to_n(600) < 100 - h) {
                    ++injury_left;
                }
            }
        }

        if (injury_length > 6 && injury_left <= injury_length / 2 &&
            random_1_to_n(h + 20 * injury_length) <= 5) {
            suffer_injury_setback(h);
        }

        if (injury_left <= 0 && injury_career_ending == 0) {
            injury_left = 0;
            if (injury_length < 5) {
                rust = 5;
            } else if (injury_length < 30) {
                rust = 10;
            } else if (injury_length < 60) {
                rust = 15;
            } else if (injury_length < 90) {
                rust = 25;
            } else {
                rust = 40;
            }
            if (injury_dl_left == 0 && is_on_dl != 0) off_list_notice = true;
            const bool was_day_to_day = injury_dtd_injury != 0;
            if (club_part_) club_part_->injury_text.free_text();
            dtd_injury_effect = 0;
            injury_setbacks = 0;
            injury_is_injured = 0;
            injury_dtd_injury = 0;
            if (injury != nullptr) {
                if (uint8_t* proneness = proneness_of(*this, area);
                    proneness != nullptr && *proneness < PRONENESS_CAP)
                    *proneness = static_cast<uint8_t>(std::clamp(*proneness - h / 10 + 25, 0, 255));
                if (area == BODY_LEG && !was_day_to_day && injury_length > 6 && development &&
                    random_1_to_n(200) < injury_length) {
                    for (int32_t step = std::min(injury_length / 30 + 2, 5); step > 0; --step) {
                        services.apply_speed_decline_step(*this, true);
                    }
                }
            }
        }
    }
    if (off_list_notice) notify_off_disabled_list();
}

void PLAYER::suffer_injury_setback(int32_t heal) {
    PLAYER_SERVICES& services = player_services();
    const int32_t extra = std::max(3, round_to_int(injury_left * (random_1_to_n(80) + 20) / 100.0));
    injury_left = static_cast<int16_t>(std::min(injury_left + extra, 32767));
    if (extra > 15 && random_1_to_n(heal + 200) < 50) {
        services.apply_development_setback(*this, random_1_to_n(1000) < extra, true);
    }
    if (injury_setbacks < INT16_MAX) ++injury_setbacks;
    if (injury_length >= 90) {
        const bool ends = injury_setbacks >= 2 ? random_1_to_n(heal) <= 40 : random_1_to_n(heal) <= 20;
        if (ends) {
            injury_career_ending = 1;
            add_history_line("Injury setbacks result in end of career.");
        }
    }

    TEAM* team = lookups().team(team_id);
    if (team == nullptr) return;
    const std::string link = get_html_link_text().c_str();
    const std::string more = get_duration_string(injury_left, false).c_str();
    if (injury_career_ending != 0) {
        team->add_injury(
            (link + " has suffered a setback in his recovery from injury. He has elected to retire rather "
                    "than continue his rehabilitation. This is a CAREER ENDING injury!")
                .c_str());
    } else {
        team->add_injury(
            (link + " has suffered a setback in his recovery. He is not expected to recover for another " +
             more + ".")
                .c_str());
        add_history_line(
            ("Suffered setback in recovery from injury, will miss another " + more + ".").c_str());
    }
    if (injury_career_ending != 0 || get_talent_class() >= 4) services.send_injury_setback_news(*this, *team);
    if (team->human_team != 0) services.send_injury_setback_letter(*this, *team);
}

void PLAYER::notify_off_disabled_list() {
    const TEAM* team = lookups().team(team_id);
    HUMAN_MANAGER* manager = player_services().get_current_human_manager();
    if (team == nullptr || manager == nullptr) return;
    bool meant = manager_of(*team) != nullptr;
    const TEAM* parent = team->parent_team_id > 0 ? lookups().team(team->parent_team_id) : nullptr;
    if (!meant && parent != nullptr && manager_of(*parent) != nullptr) {
        // The parent's manager hears of an affiliate's player when the organisation's moves are his: the
        // parent lets the computer make none, or he keeps its minor-league promotions, or (a parent that
        // is an affiliate itself, run by the computer) its own parent keeps its minor-league signings.
        if (parent->prevent_any_moves != 0 && gs_ai_override == 0) {
            meant = true;
        } else if (parent->parent_team_id == 0) {
            meant = parent->human_team != 0 && !parent->computer_handles(ROSTER_TASK_MINOR_PROMOTIONS);
        } else if (parent->human_team == 0) {
            const TEAM* top = lookups().team(parent->parent_team_id);
            meant = top != nullptr && !top->computer_handles(ROSTER_TASK_MINOR_SIGNINGS);
        }
    }
    if (!meant || manager->on_vacation != 0 || manager->exit_on_dl_eligible == 0) return;
    // A player already off the list is not told to come off it.
    if (is_on_dl == 0) return;
    post_roster_notice(*team, name_and_team(*this, *team) + " is eligible to come off the DL!",
                       TEAM_PAGE_ROSTER);
}

void PLAYER::clear_injury() {
    injury_is_injured = 0;
    injury_dtd_injury = 0;
    injury_career_ending = 0;
    injury_dl_left = 0;
    injury_left = 0;
    dtd_injury_effect = 0;
    injury_length = 0;
    injury_setbacks = 0;
    injury_id = 0;
    if (club_part_) club_part_->injury_text.free_text();
}
