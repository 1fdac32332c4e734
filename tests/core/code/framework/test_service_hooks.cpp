// The program's services serve every hook the game model calls.
//
// A lower layer asks the layers above it through an interface whose virtual operations the program's objects
// override; an operation left at the interface's own body there is a letter that never comes or a line never
// said. This test installs the services as the program does and reads, for every virtual operation its header
// declares, whether the program's object overrides it: each must be pure (an unserved one does not build),
// overridden, or named below as one the interface answers itself because its body is the owner's own
// operation. A new hook therefore fails here until it is served or named.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_entry.h"
#include "model/league/league_season_services.h"
#include "model/player/player_services.h"
#include "model/staff/coach_services.h"
#include "model/team/team_logo_services.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "mytools/ui_services.h"
#include "news/news_services.h"
#include "pages/world_page_services.h"
#include "simulation/day/day_services.h"
#include "simulation/day/game_runner.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"
#include "simulation/presentation/commentary_presentation.h"
#include "test_support.h"

namespace {

// --- A header's virtual operations in the order of their vtable slots ------------------------------------

struct VIRTUAL_OPERATION {
    std::string name;
    bool pure = false;
    size_t slot = 0;
};

std::string read_source(const char* path) {
    std::ifstream in(std::string(test_support::source_folder()) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string without_comments(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            continue;
        }
        if (i < text.size()) out += text[i];
    }
    return out;
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '~'; }

// The body of "class NAME ... { ... };" in the header; empty when it is not there.
std::string class_body(const std::string& text, const std::string& name) {
    for (size_t at = text.find("class " + name); at != std::string::npos; at = text.find("class " + name, at + 1)) {
        const size_t end_of_name = at + 6 + name.size();
        if (end_of_name < text.size() && is_name_char(text[end_of_name])) continue;
        const size_t open = text.find_first_of("{;", end_of_name);
        if (open == std::string::npos || text[open] == ';') continue;
        int depth = 0;
        for (size_t i = open; i < text.size(); ++i) {
            if (text[i] == '{') ++depth;
            if (text[i] == '}' && --depth == 0) return text.substr(open + 1, i - open - 1);
        }
    }
    return {};
}

// The class's virtual operations; a root class's slots follow its declarations (a destructor takes two).
std::vector<VIRTUAL_OPERATION> virtual_operations(const char* header, const std::string& class_name) {
    const std::string body = class_body(without_comments(read_source(header)), class_name);
    std::vector<VIRTUAL_OPERATION> operations;
    size_t slot = 0;
    for (size_t at = body.find("virtual"); at != std::string::npos; at = body.find("virtual", at + 7)) {
        if ((at > 0 && is_name_char(body[at - 1])) || is_name_char(body[at + 7])) continue;
        int depth = 0;
        size_t end = at + 7;
        size_t open = std::string::npos;
        for (; end < body.size(); ++end) {
            const char c = body[end];
            if (c == '(' && depth++ == 0 && open == std::string::npos) open = end;
            if (c == ')') --depth;
            if (depth == 0 && (c == ';' || c == '{')) break;
        }
        if (open == std::string::npos) continue;
        size_t name_end = open;
        while (name_end > at && body[name_end - 1] == ' ') --name_end;
        size_t name_start = name_end;
        while (name_start > at && is_name_char(body[name_start - 1])) --name_start;
        VIRTUAL_OPERATION operation;
        operation.name = body.substr(name_start, name_end - name_start);
        const std::string tail = body.substr(body.rfind(')', end) + 1, end - body.rfind(')', end) - 1);
        operation.pure = tail.find("= 0") != std::string::npos || tail.find("=0") != std::string::npos;
        operation.slot = slot;
        slot += operation.name[0] == '~' ? 2 : 1;
        if (operation.name[0] != '~') operations.push_back(operation);
    }
    return operations;
}

// --- The program's objects ---------------------------------------------------------------------------------

// The function in an object's vtable slot.
const void* slot_of(const void* object, size_t slot) {
    const void* const* table = nullptr;
    std::memcpy(&table, object, sizeof table);
    return table[slot];
}

// The slot a pointer to a virtual member names (the Itanium layout: 1 + the slot's byte offset).
template <typename MEMBER>
size_t slot_of_member(MEMBER member) {
    static_assert(sizeof(MEMBER) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    return static_cast<size_t>(words[0] - 1) / sizeof(void*);
}

struct HOOK_INTERFACE {
    const char* header;
    const char* name;
    const void* program_object;  // what the program installs (or makes, where a caller makes its own)
    const void* bare_object;     // an object of the interface with its own bodies alone
    // The operations whose own body is the owner's operation itself (the interface lies above the owner).
    const char* own_answers;
    // Two operations whose slots check the reading of the header.
    std::vector<std::pair<std::string, size_t>> anchors;
};

std::set<std::string> words(const char* text) {
    std::set<std::string> set;
    std::istringstream in(text);
    for (std::string word; in >> word;) set.insert(word);
    return set;
}

// A bare object of the UI services, which have pure operations: those answer nothing. (The record lookups
// and the text logs have bare objects of their own: the ones that answer while none is installed.)
struct BARE_UI final : UI_SERVICES {
    MSGBOX_RESULT message_box(const char*, const char*, MSGBOX_BUTTONS, int32_t) override { return {}; }
    void error_box(const char*, const char*) override {}
    bool ask_question(const char*, const char*, bool answer) override { return answer; }
    void show_progress_dialog(const char*, const char*, int32_t, bool) override {}
    void set_progress_message(const char*) override {}
    void step_progress_dialog() override {}
    void close_progress_dialog() override {}
    void post_attention_message(bool, const char*, int32_t, int32_t) override {}
};
// The day driver's services: each body calls the owner's operation (the records', the leagues', the teams'
// and the news layer's), which the day driver reaches itself.
constexpr const char* DAY_OWN_ANSWERS =
    "player_daily_update update_recent_value develop_player compute_stats_value compute_values begin_day_values "
    "compute_day_values update_expectation compute_talent_class coach_daily_update manager_daily_update "
    "team_wants_to_hire send_job_offer_letter count_down_manager_reminders team_daily_upkeep resolve_expired_dfa "
    "manage_roster_ai update_player_morale update_trading_block claim_waiver_players ai_roster_transactions "
    "make_protection_list update_scouting_reports recall_optioned_players clear_spring_list set_opening_day_mark "
    "update_standings update_clinch_marks setup_playoffs reorganize_rosters advance_playoffs can_end_without_playoffs crown_champion "
    "refresh_season_records season_transition_upkeep daily_regular_season_upkeep post_event_news "
    "compute_average_ratings find_team_over_foreign_limit process_waiver_claims sign_free_agents_ai staff_moves "
    "sign_draft_picks daily_coach_check league_daily_update make_random_draft_order prepare_first_year_draft "
    "publish_draft_pool start_rule_5_draft auto_draft expire_draft_pick_rights clear_waivers_at_deadline "
    "start_preseason update_league_totals evolve_league alter_schedule create_season_events update_team_budgets "
    "create_spring_schedule update_human_scouting_reports prepare_opening_day rank_top_prospects select_all_stars "
    "wrap_up_season close_season create_league_schedule run_scouting_association_pass apply_missed_seasons "
    "create_free_agents renew_minor_league_contracts offer_contracts renew_contracts hold_arbitration "
    "announce_award start_storyline proceed_ongoing_stories save_database write_last_date_simulated "
    "update_card_pictures_for_year make_season_almanac run_automatic_database_dumps clear_trade_offer_marks "
    "delete_old_messages update_player_pictures pump_messages qualifies_for_hall_of_fame season_performance "
    "has_line_after last_season_played position_reference_value poor_season career_milestone_totals "
    "played_in_major_league career_summary send_retirement_summary send_staff_retirement_message "
    "create_replacement_coach";

// A game's services: the players' records, the teams' rosters and the league's series answer in the game
// layer itself.
constexpr const char* GAME_OWN_ANSWERS =
    "find_player list_active_roster list_reserve_players computer_handles_roster has_played_home_game "
    "get_player_payroll get_staff_payroll get_fatigue_state is_available get_morale apply_morale_event "
    "compute_relief_stuff get_starter_grade enter_game_as_batter enter_game_as_pitcher record_fielding_game "
    "add_batting_to_lines add_pitching_to_lines add_pitch_seen_to_lines add_pitch_thrown_to_lines "
    "add_out_pitched_to_lines add_fielding_to_lines add_fielding_outs_to_lines add_batter_vs_pitcher leave_game "
    "add_manager_result find_manager_histories get_race_threshold find_playoff_series record_playoff_result "
    "record_allstar_result report_in_game_injury apply_injury_damage";

// The coaches' services: the teams, the scouting reports, the nations' pools, the draft and the schedule
// are records the coaches' layer reads itself; the letters are the news layer's.
constexpr const char* COACH_OWN_ANSWERS =
    "get_last_win_pct_x1000 get_last_playoff_result list_roster list_organization get_scouting_director "
    "get_staff_job hire_coach add_transaction get_distance get_next_series set_current_scout "
    "compute_scouting_days find_scouting_report add_scouting_report save_to_player_history evaluate_report "
    "get_nation_pool_count get_nation_pool_player_id remove_nation_player_id add_generated_player "
    "collect_draft_pool";

// The box score of every finished game, watched or not, is written by the report pages' maker the interface
// calls (the report services install it).
constexpr const char* PRESENTATION_OWN_ANSWERS = "make_box_score_page leave_no_box_score_page";

// The season's services: the draft, the rosters, the awards and the budget are records of the league's own
// layer; the card comes from the report pages' maker (installed with them).
constexpr const char* SEASON_OWN_ANSWERS =
    "collect_draft_pool apply_morale_event_to_roster add_allstar_award create_bb_card prepare_team_for_game "
    "get_remaining_budget";

// The top league is found in the loaded world.
constexpr const char* PLAYER_OWN_ANSWERS = "get_top_league";

class HooksServed : public ::testing::Test {
protected:
    void SetUp() override { install_program_services(); }
    void TearDown() override { install_ui_services(nullptr); }

    // Every hook of the interface is pure, answered by the interface itself, or overridden by the program.
    static void expect_served(const HOOK_INTERFACE& hooks) {
        SCOPED_TRACE(hooks.name);
        const std::vector<VIRTUAL_OPERATION> operations = virtual_operations(hooks.header, hooks.name);
        ASSERT_FALSE(operations.empty()) << "no virtual operation read from " << hooks.header;
        for (const auto& [name, slot] : hooks.anchors) {
            bool found = false;
            for (const VIRTUAL_OPERATION& operation : operations) {
                if (operation.name != name) continue;
                found = true;
                EXPECT_EQ(operation.slot, slot) << name << ": the header was read in another order than its slots";
            }
            EXPECT_TRUE(found) << name << " is not read from the header";
        }
        std::set<std::string> own = words(hooks.own_answers);
        for (const VIRTUAL_OPERATION& operation : operations) {
            const bool named_own = own.erase(operation.name) > 0;
            if (operation.pure || named_own) continue;
            EXPECT_NE(slot_of(hooks.program_object, operation.slot), slot_of(hooks.bare_object, operation.slot))
                << hooks.name << "::" << operation.name << " is still at the interface's own body in the program";
        }
        for (const std::string& left : own) ADD_FAILURE() << left << " is named but is no virtual operation";
    }
};

#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__)

TEST_F(HooksServed, EveryHookOfTheInstalledServicesIsServed) {
    DATABASE database("hooks");
    struct BARE_PLAYER final : PLAYER_SERVICES {} bare_player;
    struct BARE_DAY final : DAY_SERVICES {} bare_day;
    struct BARE_GAME final : GAME_SERVICES {} bare_game;
    struct BARE_COACH final : COACH_SERVICES {
        using COACH_SERVICES::COACH_SERVICES;
    } bare_coach(database);
    struct BARE_PRESENTATION final : GAME_PRESENTATION {} bare_presentation;
    struct BARE_SEASON final : LEAGUE_SEASON_SERVICES {} bare_season;
    struct BARE_LOGOS final : TEAM_LOGO_SERVICES {} bare_logos;
    BARE_UI bare_ui;
    const RECORD_LOOKUPS* program_lookups = &lookups();
    install_record_lookups(nullptr);
    const RECORD_LOOKUPS* bare_lookups = &lookups();
    install_record_lookups(program_lookups);
    const TEXT_LOG_SERVICES* program_text_logs = &text_logs();
    install_text_log_services(nullptr);
    const TEXT_LOG_SERVICES* bare_text_logs = &text_logs();
    install_text_log_services(program_text_logs);
    // The day driver's pass over the coaches makes its own services with the news layer's letters.
    NEWS_COACH_SERVICES program_coaches(database);

    const HOOK_INTERFACE interfaces[] = {
        {"core/code/model/player/player_services.h", "PLAYER_SERVICES", &player_services(), &bare_player,
         PLAYER_OWN_ANSWERS,
         {{"get_injury", slot_of_member(&PLAYER_SERVICES::get_injury)},
          {"send_roster_moves_message", slot_of_member(&PLAYER_SERVICES::send_roster_moves_message)}}},
        {"core/code/simulation/day/day_services.h", "DAY_SERVICES", &day_services(), &bare_day, DAY_OWN_ANSWERS,
         {{"player_daily_update", slot_of_member(&DAY_SERVICES::player_daily_update)},
          {"create_replacement_coach", slot_of_member(&DAY_SERVICES::create_replacement_coach)}}},
        {"core/code/simulation/game/game_services.h", "GAME_SERVICES", &world_game_services(), &bare_game,
         GAME_OWN_ANSWERS,
         {{"find_player", slot_of_member(&GAME_SERVICES::find_player)},
          {"release_replacement_players", slot_of_member(&GAME_SERVICES::release_replacement_players)}}},
        {"core/code/model/staff/coach_services.h", "COACH_SERVICES", &program_coaches, &bare_coach,
         COACH_OWN_ANSWERS,
         {{"get_last_win_pct_x1000", slot_of_member(&COACH_SERVICES::get_last_win_pct_x1000)},
          {"send_draft_pool_scouting_letter", slot_of_member(&COACH_SERVICES::send_draft_pool_scouting_letter)}}},
        {"core/code/simulation/game/game_presentation.h", "GAME_PRESENTATION", &commentary_presentation(),
         &bare_presentation, PRESENTATION_OWN_ANSWERS,
         {{"game_built", slot_of_member(&GAME_PRESENTATION::game_built)},
          {"ask_manager", slot_of_member(&GAME_PRESENTATION::ask_manager)}}},
        {"core/code/model/league/league_season_services.h", "LEAGUE_SEASON_SERVICES", &league_season_services(),
         &bare_season, SEASON_OWN_ANSWERS,
         {{"add_team", slot_of_member(&LEAGUE_SEASON_SERVICES::add_team)},
          {"get_remaining_budget", slot_of_member(&LEAGUE_SEASON_SERVICES::get_remaining_budget)}}},
        {"core/code/model/team/team_logo_services.h", "TEAM_LOGO_SERVICES", &team_logo_services(), &bare_logos, "",
         {{"make_default_logo", slot_of_member(&TEAM_LOGO_SERVICES::make_default_logo)},
          {"save_scaled_logo_copies", slot_of_member(&TEAM_LOGO_SERVICES::save_scaled_logo_copies)}}},
        {"core/code/mytools/ui_services.h", "UI_SERVICES", &ui_services(), &bare_ui, "",
         {{"message_box", slot_of_member(&UI_SERVICES::message_box)},
          {"skin_font", slot_of_member(&UI_SERVICES::skin_font)}}},
        {"core/code/model/world/record_lookups.h", "RECORD_LOOKUPS", program_lookups, bare_lookups, "",
         {{"world", slot_of_member(&RECORD_LOOKUPS::world)}, {"names", slot_of_member(&RECORD_LOOKUPS::names)}}},
        {"core/code/model/world/text_log_services.h", "TEXT_LOG_SERVICES", program_text_logs, bare_text_logs, "",
         {{"logs_suspended", slot_of_member(&TEXT_LOG_SERVICES::logs_suspended)},
          {"append_to_world_file", slot_of_member(&TEXT_LOG_SERVICES::append_to_world_file)}}},
    };
    for (const HOOK_INTERFACE& hooks : interfaces) expect_served(hooks);
}

#endif

// What the database asks of the news and development layers through its tables of functions: every entry is
// installed by the program (a new entry fails to build here until it is listed).
TEST_F(HooksServed, TheDatabasesFunctionTablesAreFilled) {
    const DATABASE::STORYLINE_SERVICES& storylines = DATABASE::storyline_services;
    static_assert(sizeof(DATABASE::STORYLINE_SERVICES) == 2 * sizeof(void*), "list the new entry below");
    EXPECT_NE(storylines.send_suspension_letter, nullptr);
    EXPECT_NE(storylines.change_talent, nullptr);

    const DATABASE::NEWS_SERVICES& news = DATABASE::news_services;
    static_assert(sizeof(DATABASE::NEWS_SERVICES) == 12 * sizeof(void*), "list the new entry below");
    for (const void* entry :
         {reinterpret_cast<const void*>(news.create_storyline_engine), reinterpret_cast<const void*>(news.destroy_storyline_engine),
          reinterpret_cast<const void*>(news.storylines), reinterpret_cast<const void*>(news.ongoing_stories),
          reinterpret_cast<const void*>(news.free_storylines), reinterpret_cast<const void*>(news.free_ongoing_stories),
          reinterpret_cast<const void*>(news.import_storyline_folder), reinterpret_cast<const void*>(news.force_storyline),
          reinterpret_cast<const void*>(news.start_storyline), reinterpret_cast<const void*>(news.advance_ongoing_story),
          reinterpret_cast<const void*>(news.last_article), reinterpret_cast<const void*>(news.load_world_texts)})
        EXPECT_NE(entry, nullptr);
    EXPECT_NE(DATABASE::write_kept_files, nullptr);

    // The pages' side of a world's load, save and let-go, installed by the program's entry beside its pages.
    install_world_page_services();
    const DATABASE::WORLD_PAGE_SERVICES& pages = DATABASE::world_page_services;
    static_assert(sizeof(DATABASE::WORLD_PAGE_SERVICES) == 5 * sizeof(void*), "list the new entry below");
    for (const void* entry :
         {reinterpret_cast<const void*>(pages.load_page_links), reinterpret_cast<const void*>(pages.save_page_links),
          reinterpret_cast<const void*>(pages.clear_page_links), reinterpret_cast<const void*>(pages.clear_caches),
          reinterpret_cast<const void*>(pages.load_images)})
        EXPECT_NE(entry, nullptr);
    uninstall_world_page_services();
}

}  // namespace
