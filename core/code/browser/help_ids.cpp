// The help names of the screens, tabs, dialogs, message boxes and action menu entries, in the order the
// help rebuild writes their pages. Names are kept as the help pages spell them.
#include "browser/help_ids.h"

namespace {

// Keeps the fixed lists of help ids and names, joins them into one table, and turns an id pair
// into a help name or a name back into its ids. Constant arrays give screens their tabs; the first
// call of help_id_table copies them into nodes, adds the dialog and message names and generates a
// run of player action names. convert_help_name searches that table in both directions. Its
// searches run from front to back and stop at the first match, so the order of the arrays fixes
// the order of the table and also decides which entry wins when a name stands in it twice.
struct TAB { int32_t id; const char* name; };
constexpr TAB tabs_3[] = {{1, "home"}, {2, "stadium"}, {3, "setup"}, {4, "roster"}, {5, "transactions_overview"}, {6, "transactions_dl"}, {7, "transactions_minors"}, {8, "transactions_waivers"}, {9, "transactions_block"}, {10, "transactions_log"}, {11, "pitching"}, {12, "lineup_vsr"}, {13, "lineup_vsl"}, {14, "lineup_vsr_dh"}, {15, "lineup_vsl_dh"}, {16, "lineup_overview"}, {17, "lineup_7"}, {18, "depth_vsr"}, {19, "depth_vsl"}, {20, "depth_vsr_dh"}, {21, "depth_vsl_dh"}, {22, "strategy"}, {23, "player_strategy"}, {24, "front_office"}, {25, "free_agents"}, {26, "salary"}, {27, "team_scouting"}, {28, "staff"}, {29, "schedule"}, {30, "stats_b"}, {31, "stats_p"}, {32, "stats_f"}, {33, "stats_rankings"}, {34, "news"}, {35, "reports"}, {36, "history"}, {37, "front_office_charts"}, {38, "advanced_financial_info"}};
// Ids 20 to 22 have no entry. Tabs are found by comparing ids, so the gap does no harm: screen 4
// with tab 21 gives "player_page" alone, with no tab part.
constexpr TAB tabs_4[] = {{1, "profile"}, {2, "contract"}, {3, "scouting_report"}, {4, "ratings"}, {5, "batting_stats"}, {6, "batting_stats_splits"}, {7, "batting_stats_game_by_game"}, {8, "batting_stats_individual"}, {9, "batting_stats_streaks_records"}, {10, "pitching_stats"}, {11, "pitching_stats_splits"}, {12, "pitching_stats_opponents_splits"}, {13, "pitching_stats_game_by_game"}, {14, "pitching_stats_streaks_records"}, {15, "fielding_stats"}, {16, "fielding_stats_career"}, {17, "real_batting"}, {18, "real_pitching"}, {19, "real_fielding"}, {23, "history"}, {24, "news"}, {25, "html"}, {26, "editor"}, {27, "notes"}};
constexpr TAB tabs_5[] = {{1, "home"}, {2, "options"}, {3, "commissioner_home"}};
constexpr TAB tabs_6[] = {{1, "manager_news"}, {2, "manager_notes"}};
constexpr TAB tabs_8[] = {{1, "search_search"}, {2, "search_shortlist"}, {3, "search_comparison"}};
constexpr TAB tabs_9[] = {{1, "staff_search_search"}, {2, "staff_search_shortlist"}};
constexpr TAB tabs_14[] = {{1, "news"}, {3, "events"}, {4, "reports"}};
// The rows are not in id order (3 and 4 stand last), so an id must never be used as an index:
// index 9 holds tab 3. The order shows only in the order of the children in the table.
constexpr TAB tabs_17[] = {{1, "player_stats_batting"}, {2, "player_stats_pitching"}, {5, "player_stats_batting_projected"}, {6, "player_stats_pitching_projected"}, {7, "player_stats_fielding"}, {8, "player_stats_sortable"}, {9, "team_stats_batting"}, {10, "team_stats_pitching"}, {11, "team_stats_fielding"}, {3, "player_stats_hn"}, {4, "player_stats_streaks"}};
constexpr TAB tabs_18[] = {{1, "transactions_free_agents"}, {2, "transactions_free_agents_offers"}, {3, "transactions_potential_free_agents"}, {4, "transactions_draft"}, {5, "draft_lists"}, {6, "draft_order"}, {7, "transactions_waivers"}, {8, "transactions_trade"}, {9, "transactions_trade_shop"}, {10, "transactions_trade_strength"}, {11, "transactions_trade_block"}, {13, "transactions_all_players"}, {14, "transactions_personnel"}, {15, "available_personnel"}, {16, "transactions_news"}, {17, "major_transactions_log"}, {18, "transactions_log"}, {12, "pending_trades"}};
// Tabs 3 and 4 share one name. Either id gives "league_history_page.milestone_watch", but that
// name gives back tab 3, the first of the two rows.
constexpr TAB tabs_19[] = {{1, "history"}, {5, "hof"}, {6, "hof_pitchers"}, {7, "hof_sortable"}, {8, "retired"}, {2, "champions"}, {3, "milestone_watch"}, {4, "milestone_watch"}, {9, "retired_active_players"}, {10, "records"}, {11, "season_records"}, {12, "evolution_log"}};
constexpr TAB tabs_21[] = {{1, "league_structure"}, {2, "league_names"}, {3, "league_rules"}, {4, "league_options"}, {5, "league_strategy"}, {6, "league_functions"}, {8, "create_game"}, {9, "options_player"}, {10, "options_ai"}, {11, "options_almanac"}, {12, "options_online"}, {7, "game_options"}};
// Here "options" stands for both tab 4 and tab 7; read back from the name, it is tab 4.
constexpr TAB tabs_22[] = {{1, "structure"}, {2, "names"}, {3, "rules"}, {4, "options"}, {5, "strategy"}, {6, "functions"}, {7, "options"}, {8, "game"}, {9, "player"}, {10, "ai"}, {11, "almanac"}, {12, "online"}, {13, "historical-settings-page"}};
constexpr TAB tabs_23[] = {{1, "overview"}, {2, "special"}};
constexpr TAB tabs_27[] = {{1, "profile"}, {2, "strategy"}, {3, "history"}, {4, "editor"}};
constexpr TAB tabs_28[] = {{1, "order"}, {5, "complete_order"}, {2, "main"}, {3, "log"}, {4, "protect"}};
// The one list with a tab 0. For screen 29 a tab id of 0 therefore names a real tab,
// "game_page.board", while for the other screens 0 matches nothing and gives the screen's name
// alone.
constexpr TAB tabs_29[] = {{0, "board"}, {1, "broadcast"}, {3, "webcast"}, {4, "box_scores"}, {5, "game_log"}, {6, "away_roster"}, {7, "home_roster"}, {8, "field_info"}, {9, "options"}, {10, "team_stats"}, {11, "network"}, {2, "widgets"}};
constexpr TAB tabs_30[] = {{1, "overview"}, {2, "players"}, {3, "coaches"}};
constexpr TAB tabs_34[] = {{1, "offer"}, {2, "scouting"}};
constexpr TAB tabs_35[] = {{1, "draft_order"}, {2, "draft_main"}};
constexpr TAB tabs_36[] = {{1, "overview"}, {2, "pitcure"}, {4, "weather"}, {3, "ballpark_locations"}};
constexpr TAB tabs_39[] = {{1, "standings"}, {2, "player_stats_batting"}, {3, "player_stats_pitching"}, {4, "player_stats_sortable"}};
constexpr TAB tabs_41[] = {{1, "awards"}, {2, "allstars"}};

// The list is held as a bare pointer, which does not know its length, so tab_count must be changed
// together with the array: a count too high reads past its end, one too low drops the last tabs
// from the table. A screen without tabs has nullptr and 0.
struct SCREEN { int32_t id; const char* name; const TAB* tabs; int32_t tab_count; };
// Id 7 is not used and 41 stands last, so a screen too is found by its id field and not by its
// place. Each id occurs once.
constexpr SCREEN screens[] = {
    {1, "database_info_page", nullptr, 0},
    {2, "entry_page", nullptr, 0},
    {3, "team_page", tabs_3, 38},
    {4, "player_page", tabs_4, 24},
    {5, "manager_home_page", tabs_5, 3},
    {6, "manager_news_page", tabs_6, 2},
    {8, "manager_player_search_page", tabs_8, 3},
    {9, "manager_staff_search_page", tabs_9, 2},
    {10, "manager_general_manager_stats_page", nullptr, 0},
    {11, "manager_history_page", nullptr, 0},
    {12, "manager_available_jobs_page", nullptr, 0},
    {13, "league_home_page", nullptr, 0},
    {14, "league_news_page", tabs_14, 3},
    {15, "league_standings_page", nullptr, 0},
    {16, "league_schedule_page", nullptr, 0},
    {17, "league_stats_page", tabs_17, 11},
    {18, "league_transactions_page", tabs_18, 18},
    {19, "league_history_page", tabs_19, 12},
    {20, "game_general_manager_status_page", nullptr, 0},
    {21, "game_setup_page", tabs_21, 12},
    {22, "game_create_new_game_page", tabs_22, 13},
    {23, "game_credits_page", tabs_23, 2},
    {24, "game_community_page", nullptr, 0},
    {25, "game_help_page", nullptr, 0},
    {26, "browser_page", nullptr, 0},
    {27, "coach_page", tabs_27, 4},
    {28, "draft_page", tabs_28, 5},
    {29, "game_page", tabs_29, 12},
    {30, "nation_page", tabs_30, 3},
    {31, "world_page", nullptr, 0},
    {32, "global_find_page", nullptr, 0},
    {33, "sim_page", nullptr, 0},
    {34, "player_contract_page", tabs_34, 2},
    {35, "rulefive_draft_page", tabs_35, 2},
    {36, "park_page", tabs_36, 4},
    {37, "league_configuration_page", nullptr, 0},
    {38, "edit_schedule_page", nullptr, 0},
    {39, "spring_page", tabs_39, 4},
    {40, "credits_page", nullptr, 0},
    {42, "replay_page", nullptr, 0},
    {43, "arbitration_page", nullptr, 0},
    {44, "draft_negotiation_page", nullptr, 0},
    {41, "vote_page", tabs_41, 2},
};

// Entries without tabs, which become nodes with no children. Names need not be unique:
// "ftp_info_dialog" stands under 1035 and 30000096, and since 1035 comes first the name converts
// back to 1035, while both ids give the same name.
constexpr TAB others[] = {
    {1001, "add_manager_dialog"},
    {1002, "bookmarks_dialog"},
    {1003, "coach_contract_dialog"},
    {1004, "coach_filter_dialog"},
    {1005, "create_player_dialog"},
    {1006, "credits_dialog"},
    {1008, "download_league_files"},
    {1026, "select_file_dialog"},
    {1009, "expansion_dialog"},
    {1010, "ftp_upload_dialog"},
    {1011, "team_color_dialog"},
    {1032, "league_color_dialog"},
    {1012, "select_color_dialog"},
    {1013, "import_historical_dialog"},
    {1014, "league_files_upload_dialog"},
    {1015, "edit_profile_dialog"},
    {1016, "load_game_dialog"},
    {1025, "edit_recap_dialog"},
    {1030, "backup_dialog"},
    {1031, "restore_dialog"},
    {1029, "addons_dialog"},
    {1017, "load_quickstart_dialog"},
    {1018, "load_template_dialog"},
    {1019, "player_filter_dialog"},
    {1020, "preferences_dialog"},
    {1021, "save_quickstart_dialog"},
    {1022, "select_manager_dialog"},
    {1023, "wizard_dialog"},
    {1035, "ftp_info_dialog"},
    {1036, "bb_cards_dialog"},
    {1037, "storylines_list_dialog"},
    {1034, "widget_dialog"},
    {1033, "select_date_dialog"},
    {20000000, "mb_loading_db_failed"},
    {20000001, "mb_database_backup"},
    {20000002, "mb_load_saved_game"},
    {20000003, "mb_game_page"},
    {20000004, "mb_page_base"},
    {20000005, "mb_quit"},
    {30000001, "mb_debug_info"},
    {20000006, "mb_remove_division"},
    {20000007, "mb_remove_sub_league"},
    {20000008, "mb_remove_team"},
    {20000009, "mb_wrong_password"},
    {20000010, "mb_acting_as_info"},
    {20000011, "mb_clear_all_bookmarks"},
    {20000012, "mb_clear_shortlist"},
    {20000013, "mb_could_not_save_template"},
    {20000014, "mb_delete_league"},
    {20000015, "mb_delete_manager"},
    {20000016, "mb_download_online_league"},
    {30000078, "mb_skin_files_are_missing"},
    {30000079, "mb_sending_email_failed"},
    {20000017, "mb_download_online_league_files"},
    {20000018, "mb_draft_only_march"},
    {20000019, "mb_expansion_problem"},
    {20000020, "mb_game_name_already_exists"},
    {30000073, "mb_could_not_create_game_folder"},
    {20000021, "mb_loading_template_failed"},
    {20000022, "mb_open_config_folder"},
    {30000098, "mb_open_log_file"},
    {20000023, "mb_select_user_data_folder"},
    {20000024, "mb_problem_loading_historical_league"},
    {20000025, "mb_quickstart_game_exists"},
    {20000026, "mb_quit_as_manager"},
    {20000027, "mb_quit_wizard"},
    {20000028, "mb_user_data_path"},
    {20000029, "mb_select_dl_for_player"},
    {20000030, "mb_set_starting_page"},
    {20000031, "mb_generate_new_coach_pictures"},
    {20000032, "mb_update_coach_pictures"},
    {20000036, "mb_generate_new_player_pictures"},
    {20000037, "mb_update_player_pictures"},
    {20000044, "clear_all_career"},
    {20000045, "clear_all_history"},
    {20000046, "clear_career"},
    {20000047, "control_all"},
    {20000048, "erase_service"},
    {20000049, "fictional_c_contracts"},
    {20000050, "fictional_finances"},
    {20000051, "fictional_p_contracts"},
    {20000052, "fill_teams"},
    {20000053, "release_all"},
    {20000055, "release_draft"},
    {20000054, "ftp_import_all_teams"},
    {24000000, "delete_logo"},
    {20000034, "reset_all_pictures"},
    {30000002, "size_of_player_draft_pool_low"},
    {30000003, "ratings_recalc_one_year_warning"},
    {30000004, "import_wexosix_league_complete"},
    {30000005, "historical_league_import_failed"},
    {30000006, "ftp_data_missing"},
    {30000007, "import_all_teams_from_disk"},
    {30000008, "minor_leagues_created_suggestion"},
    {30000009, "error_writing_panel_report"},
    {30000010, "uneven_number_of_teams"},
    {30000011, "remaining_draft_rounds_adjusted"},
    {30000012, "league_cannot_start_before"},
    {30000013, "subleagues_number_of_divisions"},
    {30000014, "draft_march_or_later"},
    {30000015, "trade_has_been_completed"},
    {30000016, "historical_import_player_failed"},
    {30000017, "already_scouted"},
    {30000018, "waiver_trade_players_waived"},
    {30000019, "you_are_now_managing_team_x"},
    {30000020, "schedules_only_preseason"},
    {30000021, "could_not_generate_schedule"},
    {30000022, "could_not_import_schedule"},
    {30000023, "game_with_same_name_exists"},
    {30000024, "invalid_start_year"},
    {30000025, "no_leagues_included"},
    {30000026, "no_human_managers"},
    {30000027, "manager_password_error"},
    {30000028, "selected_pos_player_to_pitch"},
    {30000029, "player_already_scouted_by_x"},
    {30000030, "team_already_scouted_by_x"},
    {30000031, "invalid_starting_pitcher"},
    {30000032, "injured_player_in_lineup"},
    {30000033, "player_in_linup_twice"},
    {30000034, "position_missing_in_lineup"},
    {30000035, "pitcher_comment"},
    {30000036, "incomplete_deep_charts"},
    {30000037, "you_have_no_manager"},
    {30000038, "you_have_no_bench_coach"},
    {30000039, "person_refuses_being_demoted"},
    {30000040, "you_cannot_fire_coaches"},
    {30000041, "player_unretired"},
    {30000042, "player_retired"},
    {30000043, "player_could_not_be_added_to_the_trade"},
    {30000044, "claim_rejected"},
    {30000045, "roster_full "},
    {30000046, "cannot_release_players_as_minor_l_gm"},
    {30000047, "player_injured_put_on_dl"},
    {30000048, "player_has_to_be_on_active_roster_or_on_dl"},
    {30000049, "put_player_on_waivers_first"},
    {30000050, "player_out_of_option_years"},
    {30000051, "player_already_on_waivers"},
    {30000052, "player_is_not_on_waivers"},
    {30000053, "player_designated_for_assignment"},
    {30000054, "player_cannot_be_removed_from_waivers"},
    {30000055, "player_not_eligible_to_come_off_dl"},
    {30000056, "_player_not_injured_dl_error"},
    {30000057, "dl_not_for_minor_l_players"},
    {30000058, "couldnt_put_player_on_secondary_roster"},
    {30000059, "couldnt_put_player_on_active_roster"},
    {30000060, "error_active_roster_full"},
    {30000061, "player_not_on_secondary_couldnt_activate"},
    {30000062, "limit_foreign_hitters_on_active_roster_reached"},
    {30000063, "player_already_on_40_man_roster"},
    {30000064, "error_40_man_roster_full"},
    {30000065, "player_still_on_active_roster_demote_before_removing_from_40_man_roster"},
    {30000066, "player_is_on_dl_stay_on_40_man_roster"},
    {30000067, "player_has_ml_contract_cannot_take_of_40_man_roster"},
    {30000068, "player_refuses_to_be_taken_off_40mr"},
    {30000069, "player_has_to_clear_waivers"},
    {30000070, "invalid_transaction"},
    {30000071, "move_player_to_lower_section"},
    {30000072, "claim_accepted"},
    {30000080, "ftp_export_team_success"},
    {30000081, "ftp_export_team_error"},
    {30000082, "import_team_success"},
    {30000083, "import_team_error"},
    {30000084, "export_team_success"},
    {30000085, "export_team_error"},
    {30000086, "no_league_file_transfer_via_ftp"},
    {30000087, "no_team_file_transfer_via_ftp"},
    {30000088, "park_data_export"},
    {30000089, "park_data_import"},
    {30000090, "replay_save"},
    {30000091, "test_ftp_result"},
    {30000096, "ftp_info_dialog"},
    {30000097, "could_not_save_accounts_data_file"},
};

}  // namespace

// Gives a reference to the one table, which lives until the program ends, so callers may keep
// pointers to its nodes. It is const because they all share it.
const std::vector<HELP_ID_NODE>& help_id_table() {
    // A local static is filled on the first call only, and the language makes other threads wait
    // until that is done. The lambda lets the table be const although it is built step by step.
    static const std::vector<HELP_ID_NODE> table = [] {
        std::vector<HELP_ID_NODE> nodes;
        for (const SCREEN& screen : screens) {
            HELP_ID_NODE node{screen.id, screen.name, {}};
            // For a screen without tabs the count is 0, so the null pointer is never read. The
            // children keep the order of the array, which the first-match search for tab names
            // depends on.
            for (int32_t t = 0; t < screen.tab_count; ++t)
                node.children.push_back({screen.tabs[t].id, screen.tabs[t].name, {}});
            // Moved, since the node with its list of children is not needed here again.
            nodes.push_back(std::move(node));
        }
        for (const TAB& other : others) nodes.push_back({other.id, other.name, {}});
        // Both ends are included, which gives 102 entries, "player_action_200" to
        // "player_action_301".
        for (int32_t action = 200; action <= 301; ++action) {
            std::string name = "player_action_";
            name += std::to_string(action);
            // The id is the action number on top of 25000000: action 200 gets 25000200 and action
            // 301 gets 25000301, clear of the ids in the lists above.
            nodes.push_back({25000000 + action, std::move(name), {}});
        }
        return nodes;
    }();
    return table;
}

// The direction depends on whether the name is empty on entry, so a caller who wants the name of
// an id pair must pass an empty string; a name left from an earlier call would be looked up
// instead and would overwrite the ids. With "team_page.roster" the ids become 3 and 4; with an
// empty name and 3 and 4 the name becomes "team_page.roster".
void convert_help_name(std::string& name, int32_t& screen_id, int32_t& tab_id) {
    const std::vector<HELP_ID_NODE>& table = help_id_table();
    if (!name.empty()) {
        std::vector<std::string> parts;
        size_t at = 0;
        // Cuts the name at its dots and stops after three parts. Only the first two are used
        // below, so "team_page.roster.x" gives the same ids as "team_page.roster". The test with
        // <= lets a name that ends in a dot run one more round on an empty piece instead of
        // reading past the end.
        while (at <= name.size() && parts.size() < 3) {
            const size_t dot = name.find('.', at);
            const std::string part = name.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
            // Empty pieces are dropped, so "team_page..roster" still has "roster" as its second
            // part.
            if (!part.empty()) parts.push_back(part);
            if (dot == std::string::npos) break;
            at = dot + 1;
        }
        // A name made of dots alone has no parts; without this return the read of parts[0] below
        // would go out of range.
        if (parts.empty()) return;
        for (const HELP_ID_NODE& node : table) {
            // The comparison is exact, upper and lower case included.
            if (node.name != parts[0]) continue;
            // Set before the tab is looked for, so a known screen with an unknown tab still
            // changes the screen id. The tab id then keeps the value it came in with, which may
            // belong to another screen, so a caller should pass a start value it can recognise.
            screen_id = node.id;
            if (parts.size() > 1)
                for (const HELP_ID_NODE& child : node.children)
                    if (child.name == parts[1]) {
                        // Only the tabs of the screen just found are searched, since the same tab
                        // name occurs under several screens ("history" is tab 36 of screen 3 and
                        // tab 23 of screen 4).
                        tab_id = child.id;
                        break;
                    }
            return;
        }
        // No screen has this name: both ids stay untouched, and this is the only sign of it a
        // caller gets.
        return;
    }
    // From here on the name is empty and is filled from the ids. The dialog and message ids are
    // found as well, since they are nodes of the same list.
    for (const HELP_ID_NODE& node : table) {
        if (node.id != screen_id) continue;
        name = node.name;
        // A node without children, or a tab id that is not among them, leaves the name at the
        // screen's part.
        for (const HELP_ID_NODE& child : node.children)
            if (child.id == tab_id) {
                // The dot is the same separator the other direction cuts at, so the result can be
                // passed back in.
                name += "." + child.name;
                break;
            }
        return;
    }
}
