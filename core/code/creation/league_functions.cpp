#include "creation/league_functions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "creation/team_cities.h"
#include "creation/team_logos.h"
#include "creation/team_staff.h"
#include "creation/world_finishing.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "development/coach_generator.h"
#include "development/league_creation_modifiers.h"
#include "development/player_development.h"
#include "development/player_generator.h"
#include "development/team_owners.h"
#include "faces/face_generator.h"
#include "model/contracts/contract.h"
#include "model/league/draft.h"
#include "model/league/draft_budgets.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/scouting/scouting_tasks.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "simulation/day/world_day.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// Drops the lines of the league (0: every line) of one list; its elements are owned.
template <typename LINE>
void drop_lines(PTRARRAY& lines, int32_t league_id) {
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        auto* line = lines.get_as<LINE>(i);
        if (line != nullptr && league_id != 0 && line->league_id != league_id) continue;
        lines.set_at(i, nullptr);
        delete line;
        lines.remove_at(i);
    }
}

void drop_player_lines(PLAYER& player, int32_t league_id) {
    if (PLAYER_STATS_LISTS* lists = player.find_lists_part()) {
        for (PTRARRAY* list : {&lists->season_batting_lines, &lists->real_batting_lines,
                               &lists->neutralized_batting_lines, &lists->game_batting_lines})
            drop_lines<BASIC_BATTING_STATS>(*list, league_id);
        for (PTRARRAY* list : {&lists->season_pitching_lines, &lists->real_pitching_lines,
                               &lists->neutralized_pitching_lines, &lists->game_pitching_lines})
            drop_lines<BASIC_PITCHING_STATS>(*list, league_id);
        for (PTRARRAY* list :
             {&lists->season_fielding_lines, &lists->real_fielding_lines, &lists->neutralized_fielding_lines})
            drop_lines<BASIC_FIELDING_STATS>(*list, league_id);
    }
    player.team_changed = 1;
}

bool is_league_or_feeder(DATABASE& database, int32_t league_id, int32_t candidate) {
    if (candidate == 0 || candidate == league_id) return true;
    const LEAGUE* other = database.get_league(candidate);
    return other != nullptr && other->parent_league_id == league_id;
}

}  // namespace

void schedule_inaugural_draft_now(DATABASE& database, LEAGUE& league) {
    if (database.world == nullptr) return;
    WORLD& world = *database.world;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->team_id != 0) continue;
        if (!is_league_or_feeder(database, league.league_id, player->last_league_id)) continue;
        player->draft_eligible = 1;
        player->draft_league_id = league.league_id;
        if (player->position != 1) continue;
        const int32_t grade = player->get_starter_grade(league.league_id, true);
        if (player->role == 11 || (player->role == 13 && grade <= 2)) continue;
        player->role = grade >= 3 ? 11 : 12;
    }
    league.release_players_to_draft_pool(true);
    DRAFT& draft = league.draft;
    draft.draft_type = DRAFT_INAUGURAL;
    draft.rounds = static_cast<int16_t>(inaugural_draft_rounds(database, league));
    league.next_draft_type = DRAFT_INAUGURAL;
    draft.league_id = league.league_id;
    draft.started = 0;
    draft.finished = 0;
    draft.make_random_draft_order();
    league.show_draft_pool = 1;
    league.set_draft_bonus_demands();
    if (!uses_fixed_draft_budgets(league)) draft.collect_draft_pool();
    world.add_league_event(world.current_date, EVENT_INAUGURAL_DRAFT, league.league_id,
                           (std::string(league.abbr.c_str()) + " Inaugural Draft").c_str());
}

void set_ai_roster_changes(DATABASE& database, const LEAGUE& league, bool allowed) {
    for (TEAM* team : league_teams(database, league)) {
        team->prevent_any_moves = allowed ? 0 : 1;
        if (!allowed) continue;
        for (const int32_t affiliate : team->affiliates)
            if (TEAM* club = affiliate != 0 ? database.get_team(affiliate) : nullptr) club->prevent_any_moves = 0;
    }
}

void take_control_of_league(DATABASE& database, const LEAGUE& league, HUMAN_MANAGER& manager) {
    for (TEAM* team : league_teams(database, league)) {
        if (team->human_team != 0 && team->human_id != 0 && team->human_id != manager.id) team->fire_human_manager();
        team->human_team = 1;
        team->human_id = manager.id;
    }
}

void return_all_teams_to_computer(DATABASE& database) {
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        team->human_team = 0;
        team->human_id = 0;
        team->prevent_any_moves = 0;
    }
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i)
        if (HUMAN_MANAGER* manager = database.human_managers.get_as<HUMAN_MANAGER>(i)) manager->retire();
}

void erase_service_time(DATABASE& database) {
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* p = database.players.get_as<PLAYER>(i);
        if (p == nullptr || p->retired != 0) continue;
        p->mlb_service_years = p->secondary_service_years = p->pro_service_years = 0;
        p->mlb_service_days = p->secondary_service_days = p->pro_service_days = 0;
        p->mlb_service_days_this_year = p->secondary_service_days_this_year = p->pro_service_days_this_year = 0;
        p->options_used = 0;
        p->option_used_this_year = 0;
        p->experience = 0;
    }
}

void erase_career_stats(DATABASE& database, int32_t league_id) {
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // A retired player's lines are paged in first, so that the save writes him without them.
        if (player->retired != 0) database.load_retired_player(player);
        drop_player_lines(*player, league_id);
    }
}

void erase_world_history(DATABASE& database) {
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (player->retired != 0) database.load_retired_player(player);
        drop_player_lines(*player, 0);
        player->draft_year = 0;
        player->draft_round = 0;
        player->draft_pick = 0;
        delete_txt_file(TXT_PLAYER_HISTORY, player->id, 0);
    }
    for (int32_t i = 0; i < database.coaches.get_count(); ++i)
        if (COACH* coach = database.coaches.get_as<COACH>(i)) coach->clear_team_histories();
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i)
        if (HUMAN_MANAGER* manager = database.human_managers.get_as<HUMAN_MANAGER>(i)) manager->team_histories.clear();
    for (int32_t i = 0; i < database.teams.get_count(); ++i)
        if (TEAM* team = database.teams.get_as<TEAM>(i)) team->clear_histories();
    if (database.world == nullptr) return;
    for (int32_t i = 0; i < database.world->leagues.get_count(); ++i)
        if (LEAGUE* league = database.world->leagues.get_as<LEAGUE>(i)) league->clear_history_lists();
}

void reset_all_team_pictures(DATABASE& database, int32_t kind) {
    if (kind < TEAM_PICTURE_LOGO || kind > TEAM_PICTURE_JERSEY_TEXTURE) return;
    const bool cap = kind == TEAM_PICTURE_CAP_LOGO || kind == TEAM_PICTURE_CAP_TEXTURE;
    const FOLDER* folder = kind == TEAM_PICTURE_LOGO ? database.get_images_folder()
                           : cap                     ? database.get_folder(LEAGUE_FOLDER_BALLCAPS)
                                                     : database.get_folder(LEAGUE_FOLDER_JERSEYS);
    FOLDER custom;
    const bool has_custom = custom.set_path("$MYCUSTDATA") && custom.enter_folder(cap ? "ballcaps" : "jerseys", false);
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Deleting and generating files...", database.teams.get_count(), false);
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        ui.step_progress_dialog();
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        ZIRK_STRING name;
        switch (kind) {
        case TEAM_PICTURE_LOGO: name = get_logo_file_name(*team, true); break;
        case TEAM_PICTURE_CAP_LOGO: name = get_cap_logo_file_name(*team, true); break;
        case TEAM_PICTURE_JERSEY_LOGO: name = get_jersey_logo_file_name(*team, true); break;
        case TEAM_PICTURE_CAP_TEXTURE: name = get_cap_texture_file_name(*team); break;
        default: name = get_jersey_texture_file_name(*team); break;
        }
        if (folder != nullptr && !name.is_empty() && folder->file_exists(name.c_str()) &&
            !folder->delete_file(name.c_str())) {
            error_msgbox(("Could not delete file '" + std::string(name.c_str()) +
                          "'! It's probably in use or write-protected.")
                             .c_str());
        }
        IMAGE work;
        switch (kind) {
        case TEAM_PICTURE_LOGO:
            if (!name.is_empty()) delete_scaled_logo_copies(&database, name.c_str());
            if (!find_team_logo_file(database, *team, true)) create_random_team_logo(database, *team);
            break;
        case TEAM_PICTURE_CAP_LOGO:
            if (folder != nullptr && has_custom) team->load_cap_logo(work, *folder, custom);
            break;
        case TEAM_PICTURE_JERSEY_LOGO:
            if (folder != nullptr && has_custom) team->load_jersey_logo(work, *folder, custom);
            break;
        default:
            // The kind's composed picture goes and, with the face kit, is made anew at once (the jersey written
            // into the world's jerseys folder); without the kit the first face that wears it makes it.
            if (team->uniform_cache != nullptr)
                (kind == TEAM_PICTURE_CAP_TEXTURE ? team->uniform_cache->cap : team->uniform_cache->jersey).clear();
            if (myfacegen != nullptr) {
                if (kind == TEAM_PICTURE_CAP_TEXTURE) {
                    myfacegen->cap_texture(team);
                } else {
                    myfacegen->build_team_jersey_texture(*team, team->default_jersey_id);
                }
            }
            break;
        }
    }
    ui.close_progress_dialog();
}

namespace {

constexpr int32_t ADJUSTED_LEAGUE_ID = 100;
constexpr int32_t ADJUSTED_YEAR = 2010;

void move_league_to_season(LEAGUE& league) {
    league.league_state = 0;
    for (CALENDAR_DATE* date : {&league.allstar_date, &league.trade_deadline_date, &league.draft_date,
                                &league.roster_expand_date, &league.start_date, &league.rule_5_draft_date})
        date->set_year(ADJUSTED_YEAR);
    league.season_year = ADJUSTED_YEAR;
}

// The repairs of one player's records that need no ratings: his offers, a hidden player's draft marks, a
// player without a club a free agent without contracts, a free agent of no use to the preset league
// removed, every other one drafted by it, missing running ratings (by the preset league's creation
// modifiers) and bunting values generated, a missing personality drawn again.
void repair_player_records(PLAYER& player, const CREATION_MODIFIERS& modifiers) {
    player.void_contract_offers();
    if (player.hidden != 0) {
        player.draft_eligible = 0;
        player.draft_league_id = 0;
        player.draft_year = 0;
    }
    // Last season's statistical values are worked out again from the new season's lines.
    player.values.stats_value = 0;
    player.values.stats_value_pitching = 0;
    player.values.stats_mod = 0;
    player.stats_value_done = 0;
    player.stats_value_pitching_done = 0;
    if (player.team_id == 0) {
        player.contract = PLAYER_CONTRACT();
        player.club().contract_extension = PLAYER_CONTRACT();
        player.free_agent = 1;
    }
    if (player.free_agent != 0 && player.hidden == 0 && player.draft_league_id == 0 &&
        (!player.has_stats_in_league(ADJUSTED_LEAGUE_ID) || player.draft_eligible != 0))
        mark_deleted(player);
    if (player.deleted == 0) player.draft_league_id = ADJUSTED_LEAGUE_ID;
    if (player.ratings.true_ratings.running_ratings.speed == 0) generate_player_running_ratings(player, modifiers);
    if (player.ratings.true_ratings.batting_ratings_misc.bunt == 0) generate_player_bunting_values(player);
    if (player.personality_leader == 0) {
        generate_person_personality(player);
        for (uint8_t* trait : {&player.personality_leader, &player.personality_work_ethic, &player.personality_intelligence,
                               &player.personality_greed})
            *trait = static_cast<uint8_t>(random_in_range(71, 130));
    }
}

// A rating from low to high, both included.
uint8_t rating_between(int32_t low, int32_t high) { return static_cast<uint8_t>(random_in_range(low, high)); }

// The repairs of the ratings a pitcher needs and no other player keeps: a pitcher's running, his velocity,
// stamina, ground-ball tendency and hold of runners when empty (another player holds no runners); for
// everyone, a catcher's arm without the ability to catch.
void repair_position_ratings(PLAYER& player) {
    RATING_SET& set = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    if (player.position == POSITION_PITCHER) {
        RUNNING_RATINGS& running = set.running_ratings;
        if (running.stealing > 100 && running.speed < 100) running.stealing = rating_between(11, 20);
        if (misc.velocity == 0 && misc.velocity_after_injury == 0) misc.velocity = 1;
        if (misc.stamina == 0) misc.stamina = player.role == PITCHER_ROLE_STARTER ? rating_between(101, 150) : rating_between(11, 100);
        if (misc.hold == 0) misc.hold = player.throws == 2 ? rating_between(121, 190) : rating_between(51, 120);
        if (misc.ground_fly == 0) misc.ground_fly = rating_between(51, 58);
        if (misc.ground_fly <= 35) misc.ground_fly = rating_between(36, 45);
    } else {
        misc.hold = 0;
    }
    FIELDING_RATINGS& fielding = set.fielding_ratings;
    if (fielding.catcher_arm > 40 && fielding.catcher_ability <= 20) fielding.catcher_arm = 20;
}

// An old player who is no catcher and whose decline would already have begun starts it later: his
// decline number moves on until his decline age is not below his age.
void repair_decline_age(DATABASE& database, PLAYER& player) {
    if (player.deleted != 0 || player.retired != 0) return;
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(database, player, context);
    if (player.age < 36 || player.age > 42 || player.position == POSITION_CATCHER) return;
    // The decline age reaches 43 for a number near the top of its thousand; a full turn is enough.
    for (int32_t step = 0; step < 1000 && context.decline_age < player.age; ++step) {
        player.personal_number_c += 2;
        set_player_development_context(database, player, context);
    }
}

// A rating below the floor drawn again from low to high.
void raise_below(uint8_t& rating, int32_t floor, int32_t low, int32_t high) {
    if (rating < floor) rating = rating_between(low, high);
}

// The batting and pitching repairs: a hitter's potential floors; a pitcher's repertoire of at least two
// pitches, his empty balk, wild-pitch and hit-by-pitch values, his potential and base floors, the platoon
// ratios of his pitching (by his throwing hand) and his batting (within 0.9 and 1.1), a preset pitcher's
// batting and running of a pitcher.
void repair_batting_and_pitching(PLAYER& player) {
    PLAYER_RATINGS& ratings = player.ratings;
    RATING_SET& set = ratings.true_ratings;
    const PLAYER_PROFILE profile = player.get_rating_profile();
    BATTING_RATINGS& potential = set.batting_ratings_talent;
    if (player.position != POSITION_PITCHER) {
        raise_below(potential.gap, 40, 21, 40);
        raise_below(potential.eye, 30, 21, 30);
        if (potential.power < 20) potential.power = static_cast<int16_t>(random_in_range(11, 20));
        raise_below(potential.babip, 20, 11, 20);
        raise_below(potential.strikeouts, 20, 11, 20);
        ratings.initial_talent.batting = potential;
        return;
    }
    PITCHING_RATINGS& pitching_potential = set.pitching_ratings_talent;
    if (count_pitch_types(ratings, false) < 2) {
        choose_pitch_repertoire(ratings, profile, set.pitching_ratings_pitches_talent, true, 0, false,
                                pitching_potential.stuff);
        choose_pitch_repertoire(ratings, profile, set.pitching_ratings_pitches, true, 0, false,
                                set.pitching_ratings_overall.stuff);
        if (set.pitching_ratings_overall.stuff > pitching_potential.stuff)
            choose_pitch_repertoire(ratings, profile, set.pitching_ratings_pitches_talent, true, 0, false,
                                    set.pitching_ratings_overall.stuff);
    }
    for (PITCHING_RATINGS* block : {&set.pitching_ratings_overall, &set.pitching_ratings_vsl, &set.pitching_ratings_vsr}) {
        if (block->balk == 0) block->balk = rating_between(1, 3);
        if (block->wild_pitch == 0) block->wild_pitch = rating_between(3, 7);
        if (block->hp == 0) block->hp = rating_between(6, 10);
    }
    const bool no_major_service = player.mlb_service_years == 0;
    if (no_major_service) {
        if (pitching_potential.movement > 120 && pitching_potential.stuff < 10)
            pitching_potential.movement = rating_between(11, 40);
        raise_below(pitching_potential.movement, 30, 21, 30);
        raise_below(pitching_potential.control, 20, 11, 20);
    }
    SPLIT_RATIOS& ratios = ratings.split_ratios;
    const double hand = player.throws == 1 ? 1.01 : 0.99;
    ratios.stuff = hand;
    ratios.movement = hand;
    ratios.control = hand;
    for (double* ratio : {&ratios.contact, &ratios.power, &ratios.babip, &ratios.strikeouts, &ratios.gap, &ratios.eye})
        *ratio = std::clamp(*ratio, 0.9, 1.1);
    PITCHING_RATINGS& base = set.pitching_ratings_vsl;
    if (no_major_service && base.movement > 120 && base.stuff < 10) base.movement = rating_between(11, 40);
    if (potential.power == 135) {
        potential.power = 40;
        for (BATTING_RATINGS* block : {&set.batting_ratings_overall, &set.batting_ratings_vsl, &set.batting_ratings_vsr})
            block->power = 30;
    }
    if (player.historical_id.is_empty()) {
        for (BATTING_RATINGS* block : {&set.batting_ratings_vsl, &potential}) {
            block->gap = 40;
            block->eye = 40;
            block->strikeouts = 25;
            block->babip = 55;
            block->power = 10;
        }
        set.running_ratings.speed = 15;
        set.running_ratings.stealing = 10;
        set.running_ratings.baserunning = 30;
        set.batting_ratings_misc.bunt = 125;
        set.batting_ratings_misc.bunt_for_hit = 25;
    }
}

// Every player's last repair: a BABIP beyond belief put back, the current ratings rebuilt from the base
// ratings by the ratios, each potential at least its base rating, and the potential blocks kept.
void repair_potential_floor(PLAYER& player) {
    PLAYER_RATINGS& ratings = player.ratings;
    RATING_SET& set = ratings.true_ratings;
    if (set.batting_ratings_vsl.babip > 240) {
        for (BATTING_RATINGS* block : {&set.batting_ratings_overall, &set.batting_ratings_vsl, &set.batting_ratings_vsr})
            block->babip = 60;
        set.batting_ratings_talent.babip = 70;
    }
    player.apply_split_ratios();
    BATTING_RATINGS& potential = set.batting_ratings_talent;
    const BATTING_RATINGS& base = set.batting_ratings_vsl;
    for (auto field : {&BATTING_RATINGS::gap, &BATTING_RATINGS::eye, &BATTING_RATINGS::strikeouts, &BATTING_RATINGS::babip})
        potential.*field = std::max(potential.*field, base.*field);
    potential.power = std::max(potential.power, base.power);
    PITCHING_RATINGS& pitching_potential = set.pitching_ratings_talent;
    pitching_potential.control = std::max(pitching_potential.control, set.pitching_ratings_vsl.control);
    pitching_potential.movement = std::max(pitching_potential.movement, set.pitching_ratings_vsl.movement);
    player.apply_split_ratios();
    ratings.initial_talent.batting = set.batting_ratings_talent;
    ratings.initial_talent.pitching = set.pitching_ratings_talent;
    ratings.initial_talent.pitches = set.pitching_ratings_pitches_talent;
}

// A club's staff completed: an owner for a top club without one, then each empty place filled with a new
// coach hired at his demand (the manager made for a minor league when the club has a parent).
void complete_team_staff(DATABASE& database, TEAM& team) {
    const bool top = team.parent_team_id == 0;
    if (top && team.allstar_team == 0 && team.staff[TEAM_STAFF_OWNER] == 0) create_new_owner(database, team);
    const auto fill = [&](int32_t job, int32_t slot, bool minor_league) {
        const int32_t place = get_staff_slot_of_job(slot);
        if (place >= 0 && team.staff[place] == 0) hire_new_coach(database, team, job, slot, minor_league);
    };
    fill(COACH_JOB_MANAGER, STAFF_SLOT_MANAGER, !top);
    if (top) {
        fill(COACH_JOB_MANAGER, STAFF_SLOT_BENCH_COACH, false);
        fill(COACH_JOB_GENERAL_MANAGER, STAFF_SLOT_GENERAL_MANAGER, false);
        fill(COACH_JOB_TRAINER, STAFF_SLOT_TEAM_TRAINER, false);
        fill(COACH_JOB_SCOUT, STAFF_SLOT_SCOUTING_DIRECTOR, false);
    }
    fill(COACH_JOB_HITTING_COACH, STAFF_SLOT_HITTING_COACH, false);
    fill(COACH_JOB_PITCHING_COACH, STAFF_SLOT_PITCHING_COACH, false);
}

// The clubs of the leagues that are not deleted.
std::vector<TEAM*> clubs_of_live_leagues(const WORLD& world) {
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        const LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0) continue;
        PTRARRAY teams{0, 0};
        league->get_teams(teams);
        for (int32_t t = 0; t < teams.get_count(); ++t)
            if (TEAM* team = teams.get_as<TEAM>(t)) clubs.push_back(team);
    }
    return clubs;
}

// One pass of roster and staff completion: the computer's roster routine on every club, the clubs'
// disabled lists, waiver states and staff, the leagues' average ratings, the roster routine again.
void complete_rosters_and_staff(DATABASE& database, WORLD& world) {
    const std::vector<TEAM*> clubs = clubs_of_live_leagues(world);
    WORLD_DAY(database).run_roster_management_for_all_teams(0);
    for (TEAM* team : clubs) {
        team->list_active_roster();
        if (team->parent_team_id == 0) team->manage_disabled_list();
    }
    for (TEAM* team : clubs) {
        team->list_organization();
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* player = team->player_list.get_as<PLAYER>(i);
            if (player == nullptr || player->is_on_waivers == 0) continue;
            player->days_on_waivers_left = 0;
            player->days_on_dfa_left = 2;
            player->claimed_team_id = 0;
        }
        team->player_list.remove_all();
        // Last season's transaction lines for the team file exchange are not sent on into the new one.
        for (ZIRK_STRING& text : team->transaction_texts) text = "";
        complete_team_staff(database, *team);
    }
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->deleted == 0) compute_league_average_ratings(*league);
    }
    WORLD_DAY(database).run_roster_management_for_all_teams(0);
}

}  // namespace

namespace {

// A first contract year at this salary marks a reserve's contract that the new season drops.
constexpr int32_t PRESET_RESERVE_SALARY = 400000;

// A player of an organisation paid this year on a major-league contract whose first year is at the reserve
// salary, while his organisation keeps him off its secondary roster.
bool holds_league_minimum_major_contract_off_secondary_roster(DATABASE& database, const PLAYER& player) {
    const PLAYER_CONTRACT& contract = player.contract;
    if (player.deleted != 0 || player.organization_id <= 0 || contract.is_major == 0) return false;
    if (contract.years == 0 || contract.current_year >= CONTRACT_MAX_YEARS) return false;
    if (contract.salary[contract.current_year] <= 0 || contract.salary[0] != PRESET_RESERVE_SALARY) return false;
    const TEAM* organization = database.get_team(player.organization_id);
    return organization != nullptr && !organization->is_on_secondary_roster(player.id);
}

}  // namespace

bool adjust_world_to_season(DATABASE& database) {
    if (database.world == nullptr) return false;
    WORLD& world = *database.world;
    LEAGUE* centre = nullptr;
    for (int32_t i = 0; i < world.leagues.get_count() && centre == nullptr; ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->league_id == ADJUSTED_LEAGUE_ID) centre = league;
    }
    if (centre == nullptr) return false;
    world.current_date.day = 3;
    world.current_date.month = 4;
    world.current_date.year = ADJUSTED_YEAR;
    compute_league_average_ratings(*centre);
    move_league_to_season(*centre);
    centre->historical_year = ADJUSTED_YEAR;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr) continue;
        if (event->start_date.year == ADJUSTED_YEAR - 1) {
            event->start_date.set_year(ADJUSTED_YEAR);
            event->name.replace("2009", "2010");
        } else if (event->start_date.year < ADJUSTED_YEAR - 1) {
            event->event_over = 1;
        }
    }
    const CREATION_MODIFIERS modifiers = league_creation_modifiers(*centre);
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player->date_of_birth, world.current_date));
        if (player->age < 16) {
            player->date_of_birth.set_year(ADJUSTED_YEAR - player->experience - 21);
            player->age =
                static_cast<int16_t>(CALENDAR_DATE::get_years_between(player->date_of_birth, world.current_date));
        }
        if (player->uniform_number == 0) player->uniform_number = static_cast<uint8_t>(random_1_to_n(50));
        if (player->roster_uniform_number == 0) player->roster_uniform_number = static_cast<uint8_t>(random_1_to_n(50));
        repair_player_records(*player, modifiers);
        repair_position_ratings(*player);
        repair_decline_age(database, *player);
        repair_batting_and_pitching(*player);
        repair_potential_floor(*player);
        player->compute_values(nullptr, nullptr, false, false);
        player->just_signed = 0;
        if (player->team_id != 0 && player->retired == 0 && player->deleted == 0 &&
            player->organization_id != player->team_id)
            player->last_team_id = player->team_id;
    }
    // The season's rosters are made in bulk from here on: no club writes transaction texts meanwhile.
    const uint8_t texts_were_suspended = database.text_logs_suspended;
    database.text_logs_suspended = 1;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        move_league_to_season(*league);
        if (league->deleted == 0 && league->parent_league_id == 0) {
            PTRARRAY ranked{0, 0};
            league->rank_top_prospects(ranked);
        }
    }
    // Five passes of roster and staff completion while the preset league plays its season.
    centre->league_state = 2;
    for (int32_t pass = 0; pass < 5; ++pass) complete_rosters_and_staff(database, world);
    centre->league_state = 0;
    // Every player starts the season content and without offers or events; the scouts' view follows.
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->void_contract_offers();
        player->clear_events();
        if (player->deleted == 0 && player->retired == 0) scout_player(false, -1, player->id, true);
        if (holds_league_minimum_major_contract_off_secondary_roster(database, *player)) {
            player->contract = PLAYER_CONTRACT();
            player->contract.is_major = 0;
        }
        reset_morale(*player, 60, 1);
    }
    // The unemployed coaches: two in three go, and the third too unless one of his staff values is above 110.
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        COACH* coach = database.coaches.get_as<COACH>(i);
        if (coach == nullptr || coach->team_id != 0 || coach->position == COACH_OCCUPATION_OWNER || coach->free_agent == 0)
            continue;
        const int32_t draw = random_1_to_n(3);
        const bool valued = std::max({coach->manager_value, coach->pitching_coach_value, coach->hitting_coach_value,
                                      coach->scout_value, coach->doctor_value}) > 110;
        if (draw != 2 || !valued) mark_deleted(*coach);
    }
    database.text_logs_suspended = texts_were_suspended;
    return true;
}
