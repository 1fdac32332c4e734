// New teams of an existing league, their finances, the affiliates of new top teams and a roster filled with
// generated players (see team_creation.h).
#include "creation/team_creation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "creation/random_team.h"
#include "creation/team_cities.h"
#include "creation/team_colours.h"
#include "creation/team_staff.h"
#include "database/database.h"
#include "development/player_generator.h"
#include "development/team_owners.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_ideal_roster.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"

namespace {

// rnd(n): 1 + trunc(rand() / 32767 x n), at most n.
int32_t rnd(int32_t n) { return random_1_to_n(n); }
bool even_chance() { return random_coin_flip(); }

// The home-run and wall levels: mostly 2..4, else 1..5 or 3.
int32_t offense_like_level() {
    // Two draws in three give 2..4. The rest split evenly between a full 1..5 and a plain 3, so 3
    // comes up in about 42 of 100 calls, while 1 and 5 come up in about one of 30 each.
    if (rnd(3) != 1) return rnd(3) + 1;
    return even_chance() ? rnd(5) : 3;
}

// A freshly generated ballpark for the team, added to the database, with the weather of its city.
void give_random_park(DATABASE& database, TEAM& team) {
    const int32_t home_runs = offense_like_level();
    const int32_t walls = offense_like_level();
    int32_t distance = 0;
    // Half the parks mirror the home-run level: level 4 gives distance 2, level 1 gives 5. A
    // quarter draw 2..4 on their own, and the last quarter keep 0, which lies outside the 1..5 of
    // the other draws.
    if (even_chance()) {
        distance = 6 - home_runs;
    } else if (even_chance()) {
        distance = rnd(3) + 1;
    }
    const int32_t capacity = even_chance() ? rnd(3) + 1 : rnd(5);
    auto park = std::make_unique<PARK>();
    park->generate_random_park(team.team_id, capacity, home_runs, distance, walls, true);
    // The unique_ptr gives up the park here and is null afterwards, so the lines below go through
    // added. The team takes over the park's id after add_park has run.
    PARK* added = park.release();
    database.add_park(added);
    team.park_id = added->park_id;
    added->assign_weather();
}

// A new team record of the league put into the database and the division; null when the division is missing.
TEAM* add_team_record(DATABASE& database, LEAGUE& league, int32_t s, int32_t d, const char* name, const char* abbr,
                      const char* nickname) {
    // Tested before anything is allocated or counted, so a missing division leaves the database as
    // it was.
    DIVISION* division = league.get_division(s, d);
    if (division == nullptr) return nullptr;
    auto* team = new (std::nothrow) TEAM(ZIRK_STRING(name), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
    if (team == nullptr) return nullptr;
    // The colours-not-chosen marker.
    team->background_color = 1;
    // With background 1 and text 0 this is the triple by which create_default_colors_and_logo
    // knows a team without colours; the values here must stay in step with that test.
    team->secondary_color = 2;
    team->text_color = 0;
    team->league_id = league.league_id;
    team->sub_league_id = s;
    team->level = league.league_level;
    ++team_level_changes();
    database.add_team(team);
    if (!division->add_team_id(team->team_id)) return nullptr;
    return team;
}

}  // namespace

TEAM* create_league_team(DATABASE& database, LEAGUE& league, int32_t s, int32_t d, int32_t parent_team_id) {
    if (league.get_division(s, d) == nullptr) return nullptr;
    // Place-holder names, replaced when create_random_team succeeds. The parent and the nation are
    // filled in before that call is handed the team.
    TEAM* team = add_team_record(database, league, s, d, "Team", "T", "");
    if (team == nullptr) return nullptr;
    team->parent_team_id = parent_team_id;
    team->nation_id = league.nation_id;
    // Its city, nickname, colours, logo and ballpark; a league whose nation has no city keeps the team's
    // place-holder names.
    if (create_random_team(database, league.league_id, *team)) {
        // On success the team already has its park, colours and logo, so just the weather is left
        // to do here. The other branch must supply the colours, the logo and the park itself.
        if (PARK* park = database.get_park(team->park_id)) park->assign_weather();
    } else {
        create_default_colors_and_logo(database, *team);
        give_random_park(database, *team);
    }
    create_initial_staff(database, *team, true);
    // A league without a parent is a top league. Affiliates made through make_affiliate land in
    // leagues with a parent and so get no owner here.
    if (league.parent_league_id == 0) create_new_owner(database, *team);
    league.draft.make_random_draft_order();
    league.setup_created_team_finances(*team, false);
    return team;
}

TEAM* create_expansion_team(DATABASE& database, LEAGUE& league, const EXPANSION_TEAM_ENTRY& entry) {
    // Integer division and remainder split the code: 103 gives sub-league 1 and division 3, and 4
    // gives sub-league 0 and division 4. A division index therefore has to stay below 100.
    const int32_t s = entry.selection / 100;
    const int32_t d = entry.selection % 100;
    TEAM* team =
        add_team_record(database, league, s, d, entry.name.c_str(), entry.abbr.c_str(), entry.nickname.c_str());
    if (team == nullptr) return nullptr;
    // This mark keeps the team out of the affiliate average in create_affiliates_for_new_teams,
    // where a new team without affiliates would pull the quota down.
    team->expansion_team = 1;
    team->nation_id = league.nation_id;
    team->city_id = database.get_city_id(team->name.c_str(), league.nation_id);
    create_default_colors_and_logo(database, *team);
    give_random_park(database, *team);
    create_initial_staff(database, *team, false);
    // Unlike in create_league_team, the owner depends on the financial rules too, and he is made
    // after the finances instead of before them.
    if (league.parent_league_id == 0 && league.rules_financials != 0) {
        league.setup_created_team_finances(*team, true);
        create_new_owner(database, *team);
    }
    return team;
}

// --- Affiliates of new teams --------------------------------------------------------------

namespace {

// One affiliate of the new team in the minor league; null when none was made.
TEAM* make_affiliate(DATABASE& database, LEAGUE& minor, TEAM& parent, const EXPANSION_TEAM_ENTRY* entry,
                    bool regenerate_now) {
    // Without an entry the search for a place starts at sub-league 0, division 0.
    int32_t s = entry != nullptr ? entry->selection / 100 : 0;
    int32_t d = entry != nullptr ? entry->selection % 100 : 0;
    // The affiliates even out the minor league's sub-leagues.
    const int32_t other = s == 1 ? 0 : 1;
    const int32_t other_count = minor.get_team_count(other);
    // An odd count in the other sub-league is made even by sending the affiliate there. With 5
    // teams in sub-league 1, an affiliate meant for 0 goes to 1 and makes it 6; the next one then
    // stays in 0.
    if (other_count > 0 && other_count % 2 == 1) s = other;
    // The division index comes from the top league's entry, and the minor league may have fewer
    // divisions. Code 102 in a league with two divisions per sub-league has no division 2 and
    // falls back to 0, 0.
    if (minor.get_division(s, d) == nullptr) {
        s = 0;
        d = 0;
    }
    TEAM* affiliate = create_league_team(database, minor, s, d, parent.team_id);
    if (affiliate == nullptr) return nullptr;
    // Serves here as the mark that this league gained a team: create_affiliates_for_new_teams
    // clears it beforehand and reads it when it chooses the leagues to reschedule.
    minor.evolution_season_done = 1;
    if (!regenerate_now) minor.schedule_needs_rebuild = 1;
    add_affiliate(parent, affiliate->team_id, true);
    return affiliate;
}

}  // namespace

void create_affiliates_for_new_teams(DATABASE& database, LEAGUE& league, const std::vector<TEAM*>& new_teams,
                                     const std::vector<const EXPANSION_TEAM_ENTRY*>& entries, bool regenerate_now) {
    // The quota: the established teams' average number of affiliates.
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    int32_t established = 0;
    int32_t used = 0;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        // Expansion teams are left out of both the count and the sum, so the average rests on
        // teams that had time to collect affiliates.
        if (team == nullptr || team->expansion_team != 0) continue;
        ++established;
        used += count_affiliates(*team);
    }
    // Keeps the division below from dividing by zero in a league made up of expansion teams.
    if (established == 0) return;
    // The average is rounded down: 47 affiliates over 8 teams give a quota of 5. Below one a team,
    // nothing is created or marked.
    const int32_t quota = used / established;
    if (quota < 1 || database.world == nullptr) return;

    WORLD& world = *database.world;
    std::vector<LEAGUE*> minors;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* other = world.leagues.get_as<LEAGUE>(i);
        if (other == nullptr) continue;
        // Cleared for the leagues of the whole world, not just for this league's minors, so that a
        // mark set earlier cannot pass for a team gained in this run.
        other->evolution_season_done = 0;
        if (other->deleted == 0 && other->parent_league_id == league.league_id) minors.push_back(other);
    }
    // The stable sort keeps leagues of equal level in world order, so first_of_level gives the
    // earliest of them. A second league of the same level gets no affiliate here.
    std::stable_sort(minors.begin(), minors.end(),
                     [](const LEAGUE* a, const LEAGUE* b) { return a->league_level < b->league_level; });
    const auto first_of_level = [&](int32_t level) -> LEAGUE* {
        for (LEAGUE* minor : minors) {
            if (minor->league_level == level) return minor;
        }
        return nullptr;
    };

    for (size_t t = 0; t < new_teams.size(); ++t) {
        TEAM* team = new_teams[t];
        if (team == nullptr) continue;
        const EXPANSION_TEAM_ENTRY* entry = t < entries.size() ? entries[t] : nullptr;
        int32_t left = quota;
        // At most one affiliate a level, so this pass fills up to five places. With a quota of 7
        // and a league on each of the levels 2 to 6, two are left, and the rounds below put them
        // on levels 6 and 5.
        for (int32_t level = 2; level <= 6 && left > 0; ++level) {
            LEAGUE* minor = first_of_level(level);
            if (minor != nullptr && make_affiliate(database, *minor, *team, entry, regenerate_now) != nullptr) --left;
        }
        // Set again by any success in a round. A round that makes nothing ends the loop, which
        // would otherwise run forever when no minor league can take a team.
        bool made = true;
        while (left > 0 && made) {
            made = false;
            for (int32_t level = 6; level >= 2 && left > 0; --level) {
                LEAGUE* minor = first_of_level(level);
                TEAM* affiliate =
                    minor != nullptr ? make_affiliate(database, *minor, *team, entry, regenerate_now) : nullptr;
                if (affiliate == nullptr) continue;
                --left;
                made = true;
                // The top league's setting decides, not the minor league's. Affiliates of the
                // first pass do not come through here and keep the roster they were created with.
                if (league.allow_ghost_players == 0) fill_roster_with_generated_players(database, *affiliate);
            }
        }
    }

    if (!regenerate_now) return;
    UI_SERVICES& ui = ui_services();
    // The dialog counts the minor leagues and is stepped for each of them, skipped ones included,
    // so it reaches its end whichever leagues get a schedule.
    ui.show_progress_dialog("Please wait...", "Regenerating Schedules", static_cast<int32_t>(minors.size()), false);
    for (LEAGUE* minor : minors) {
        if (minor->evolution_season_done != 0 && (minor->league_state == 0 || minor->league_state == 4)) {
            world.create_league_schedule(minor->league_id, minor->rules_schedule_games_per_team,
                                         minor->start_date, minor->rules_schedule_typical_series,
                                         minor->rules_schedule_balanced != 0, minor->rules_schedule_inter_league != 0,
                                         0, false);
        }
        ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
}

// --- A roster filled with generated players -----------------------------------------------

namespace {

// A generated player of the position request signs with the team, with his two texts.
bool sign_generated_player(DATABASE& database, TEAM& team, LEAGUE& league, int32_t position_request) {
    // The percentage is drawn only in a league that feeds another one; elsewhere the player is not
    // an amateur and no random number is used up.
    const bool amateur = league.feeding_league_id != 0 && random_percent_chance(50);
    std::unique_ptr<PLAYER> made =
        create_random_player(position_request, database, 2, &league, nullptr, false, false, amateur);
    if (!made) return false;
    PLAYER* player = made.release();
    database.add_player(player);
    if (!team.add_player(player, nullptr, 0, false, false, true)) return false;
    // Positions outside 1..10 have no code and show as "-" in the transaction text.
    const std::string code = player->position >= 1 && player->position <= 10
                                 ? get_position_string(player->get_position_or_role(), false, false).c_str()
                                 : "-";
    team.add_transaction((code + " " + player->get_html_link_text().c_str() + " joins the team.").c_str(), true, true);
    player->add_history_line((std::string("Joined the ") + get_html_link(team, true).c_str() + ".").c_str());
    player->team_changed = 1;
    return true;
}

}  // namespace

int32_t fill_roster_with_generated_players(DATABASE& database, TEAM& team) {
    LEAGUE* league = database.get_league(team.league_id);
    if (league == nullptr) return 0;
    team.list_roster();
    // The computer's roster routines' template for the league's active roster.
    const int32_t limit = league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit : 25;
    // The template is counted down by the players already there. Whatever is still above zero
    // after the loop is what the roster lacks, and that is signed below.
    ROSTER_TEMPLATE left =
        make_roster_template(*league, league->sub_league_uses_dh(team.sub_league_id), limit, BENCH_COUNTING::USUAL);
    // An amateur league judges its starters for the league it feeds.
    const int32_t judged_league = league->feeding_league_id != 0 ? league->feeding_league_id : league->league_id;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        const PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const int32_t position = player->position;
        if (position == 1) {
            // A starter needs a grade of at least 3 and at least three pitch types. One who finds
            // no free starter slot takes a reliever slot, and a pitcher beyond both kinds uses up
            // nothing.
            const bool starter = player->get_starter_grade(judged_league, false) > 2 &&
                                 count_pitch_types(player->ratings, false) > 2;
            if (starter && left.starter_slots > 0) {
                --left.starter_slots;
            } else if (left.reliever_slots > 0) {
                --left.reliever_slots;
            }
        } else if (position >= 2 && position <= 9 && left.slots_at(position) > 0) {
            --left.slots_at(position);
        } else if (position >= 7 && position <= 9 && left.outfield_bench_slots > 0) {
            --left.outfield_bench_slots;
        } else if (position >= 3 && position <= 6 && left.infield_bench_slots > 0) {
            --left.infield_bench_slots;
        } else if (left.dh_slots > 0) {
            --left.dh_slots;
        }
    }
    int32_t made = 0;
    const auto sign = [&](int32_t request, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            // Failed signings are not counted or repeated, so the result can be lower than the
            // number of open slots.
            if (sign_generated_player(database, team, *league, request)) ++made;
        }
    };
    sign(11, left.starter_slots);
    sign(12, left.reliever_slots);
    for (int32_t position = 2; position <= 9; ++position) sign(position, left.slots_at(position));
    // The position is drawn anew for each place: 2 + 1..4 gives the infield 3..6, 6 + 1..3 the
    // outfield 7..9, and 1 + 1..8 any of 2..9 for the designated hitters.
    for (int32_t i = 0; i < left.infield_bench_slots; ++i) sign(2 + rnd(4), 1);
    for (int32_t i = 0; i < left.outfield_bench_slots; ++i) sign(6 + rnd(3), 1);
    for (int32_t i = 0; i < left.dh_slots; ++i) sign(1 + rnd(8), 1);
    team.manage_roster_ai(true, false, false);
    return made;
}
