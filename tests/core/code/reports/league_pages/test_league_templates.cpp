// Every template of the league pages carries exactly the tokens its page fills, by name: a token a page sets
// that its template lacks is lost without a word, and one the page never sets stays empty on every page. Each
// template loads (at most 75 tokens) and uses the in-program browser's tags only.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "reports/templates_engine.h"
#include "test_support.h"

namespace {

// The template, its tokens separated by "|", and how many tokens named after the organisations' top young
// players list it carries besides (counted, not named here).
const struct {
    // File name inside data/templates, extension included. The test appends it to the folder path,
    // hands the same string to the engine as the template's name, and prints it in the trace of a
    // failing check, so it has to match the file on disk exactly.
    const char* name;
    // Exact, case-sensitive names: league_leaders_table_start.tpl has Title where
    // league_teams_page.tpl has TITLE. Nothing is trimmed, so a space beside a bar would become
    // part of a name, while inner spaces and signs belong to it, as in "Contact vsL", "M#" or
    // "Pyt.Rec". A list that runs over several literals needs its bar at the end of each piece,
    // because the compiler joins them directly: "TotalAVG" followed by "TotalBB" without one would
    // read as the single token TotalAVGTotalBB. Order and repeats do not matter, since the list is
    // turned into a set.
    const char* tokens;
    // Rows that leave this out get 0, which means the template may carry no token beyond the named
    // ones. A row with 2, such as league_positional_strength_overview_teams_line.tpl, must carry
    // exactly two distinct further names; only their number is compared, so the failure message
    // gives a count and not the names.
    size_t young_players_tokens = 0;
} LEAGUE_PAGE_TEMPLATES[] = {
    {"box_breaking_news_article.tpl", "ARTICLE|DATE|IMAGE|TAGTITLE|TITLE|URL"},
    {"box_breaking_news_end.tpl", ""},
    {"box_breaking_news_start.tpl", ""},
    {"box_headlines.tpl", "NEWS|TITLE"},
    {"box_headlines_line.tpl", "DATE|LEAGUE_ID|NEWS_ID|TITLE"},
    {"box_links.tpl", "LINES_LINKS|TITLE"},
    {"box_links_line.tpl", "LINE|LINK_HREF1|LINK_HREF2|LINK_TITLE1|LINK_TITLE2"},
    {"league_available_coaches_line.tpl", "Age|CLASS|Coach_ID|Coach_Name|Experience|Pos"},
    {"league_available_coaches_page.tpl",
     "HEAD_BITS|LEAGUE_NAME|LINES|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_batting_report.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_batting_report_division_footer.tpl", ""},
    {"league_batting_report_division_header.tpl", "DIVISION_TITLE|ROW_TITLE"},
    {"league_batting_report_division_line.tpl",
     "2B|3B|AB|AVG|BB|GB|H|HR|K|L|LINE|OBP|OPS|PCT|R|SB|SLG|TEAM_NAME|TEAM_URL|W"},
    {"league_batting_report_sub_league_footer.tpl", ""},
    {"league_batting_report_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_batting_stats_line.tpl",
     "2B|3B|AB|AVG|BB|CLASS|G|H|HR|OBP|OPS|R|RG|SB|SLG|SO|Team_ID|Team_Name"},
    {"league_batting_stats_table_end.tpl",
     "Avg2B|Avg3B|AvgAB|AvgBB|AvgG|AvgH|AvgHR|AvgR|AvgSB|AvgSO|Total2B|Total3B|TotalAB|TotalAVG|"
     "TotalBB|TotalG|TotalH|TotalHR|TotalOBP|TotalOPS|TotalR|TotalRG|TotalSB|TotalSLG|TotalSO"},
    {"league_batting_stats_table_start.tpl", ""},
    {"league_fielding_report.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_fielding_report_division_footer.tpl", ""},
    {"league_fielding_report_division_header.tpl", "DIVISION_TITLE|ROW_TITLE"},
    {"league_fielding_report_division_line.tpl",
     "A|DEF|DP|E|FPCT|GB|L|LINE|PCT|PO|TC|TEAM_NAME|TEAM_URL|TP|W|ZR"},
    {"league_fielding_report_sub_league_footer.tpl", ""},
    {"league_fielding_report_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_free_agents_report_batters_header.tpl", "FILE_NAME|LEAGUE_ID|MinorLeagueFAInfo"},
    {"league_free_agents_report_batters_line.tpl",
     "Age|Contact|Contact vsL|Contact vsR|Eye|Eye vsL|Eye vsR|Gap|LINE|PLAYER_NAME|PLAYER_URL|Pos|"
     "Power|Power vsL|Power vsR|Speed|Stealing|Strikeouts|Team"},
    {"league_free_agents_report_data_footer.tpl", ""},
    {"league_free_agents_report_fielding_position_ratings_header.tpl",
     "FILE_NAME|LEAGUE_ID|MinorLeagueFAInfo"},
    {"league_free_agents_report_fielding_position_ratings_line.tpl",
     "1B|2B|3B|C|CF|LF|LINE|P|PLAYER_NAME|PLAYER_URL|RF|SS|Team"},
    {"league_free_agents_report_fielding_ratings_header.tpl", "FILE_NAME|LEAGUE_ID|MinorLeagueFAInfo"},
    {"league_free_agents_report_fielding_ratings_line.tpl",
     "C Ability|C Arm|INF Arm|INF Error|INF Range|LINE|OF Arm|OF Error|OF Range|PLAYER_NAME|PLAYER_URL|"
     "Pos|Team|Turn DP"},
    {"league_free_agents_report_page.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_ID|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_free_agents_report_pitchers_header.tpl", "FILE_NAME|LEAGUE_ID|MinorLeagueFAInfo"},
    {"league_free_agents_report_pitchers_line.tpl",
     "Age|Control|Control vsL|Control vsR|LINE|Movement|Movement vsL|Movement vsR|PLAYER_NAME|"
     "PLAYER_URL|Role|Stamina|Stuff|Stuff vsL|Stuff vsR|Team|Velocity"},
    {"league_free_agents_report_team_link.tpl", "TEAM|TEAM_ID|TEAM_NAME"},
    {"league_history_page.tpl",
     "HEAD_BITS|LEAGUE_ID|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_WIDE|TITLE"},
    {"league_home_page.tpl",
     "BOX_1|BOX_2|BOX_3|BOX_4|BOX_5|BOX_6|BREAKING_NEWS|BREAKING_NEWS_END|BREAKING_NEWS_START|"
     "HEAD_BITS|LEADER1|LEADER2|LEADER3|LEADER4|LEADER5|LEADER6|LEAGUE_ID|LEAGUE_NAME|PAGE_BOTTOM_LINE|"
     "PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE|TODAYS_GAMES|YESTERDAYS_GAMES"},
    {"league_injuries_report_footer.tpl", "PAGE_BOTTOM_LINE|PAGE_FOOTER"},
    {"league_injuries_report_header.tpl",
     "HEAD_BITS|LEAGUE_NAME|PAGE_HEADER_LEAGUE|PAGE_HEADER_WIDE|TITLE"},
    {"league_injuries_report_line.tpl", "CLASS|DLS|Injury|OutFor|Player_ID|Player_Name"},
    {"league_injuries_report_table_end.tpl", ""},
    {"league_injuries_report_table_start.tpl", "TEAM_BG_COLOR|TEAM_FG_COLOR|TEAM_LOGO_25|TEAM_NAME"},
    {"league_leaders_box.tpl",
     "CLASS1|CLASS2|CLASS3|CLASS4|CLASS5|LINKCLASS1|LINKCLASS2|LINKCLASS3|LINKCLASS4|LINKCLASS5|"
     "Player_ID1|Player_ID2|Player_ID3|Player_ID4|Player_ID5|Player_Name1|Player_Name2|Player_Name3|"
     "Player_Name4|Player_Name5|Team_Name1|Team_Name2|Team_Name3|Team_Name4|Team_Name5|Title|Value1|"
     "Value2|Value3|Value4|Value5"},
    {"league_leaders_line.tpl", "Box1|Box2|Box3|Box4"},
    {"league_leaders_table_end.tpl", ""},
    {"league_leaders_table_start.tpl", "Title"},
    {"league_news_article_page.tpl",
     "ARTICLE|DATE|FACEBOOK_URL|HEAD_BITS|IMAGE|LEAGUE_ID|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|"
     "PAGE_HEADER_LEAGUE|TAGTITLE|TITLE|TWITTER_URL|URL"},
    {"league_pitching_report.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_pitching_report_division_footer.tpl", ""},
    {"league_pitching_report_division_header.tpl", "DIVISION_TITLE|ROW_TITLE"},
    {"league_pitching_report_division_line.tpl",
     "BB|CG|ER|ERA|GB|HA|HRA|IP|K|L|LINE|OAVG|PCT|R|S|SHO|TEAM_NAME|TEAM_URL|W"},
    {"league_pitching_report_sub_league_footer.tpl", ""},
    {"league_pitching_report_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_pitching_stats_line.tpl",
     "BABIP|BB|CG|CLASS|ERA|G|H|HR|IP|OAVG|R|RG|SHO|SO|SV|Team_ID|Team_Name|WHIP"},
    {"league_pitching_stats_table_end.tpl",
     "AvgBB|AvgCG|AvgG|AvgH|AvgHR|AvgIP|AvgR|AvgSHO|AvgSO|AvgSV|TotalBABIP|TotalBB|TotalCG|TotalERA|"
     "TotalG|TotalH|TotalHR|TotalIP|TotalOAVG|TotalR|TotalRG|TotalSHO|TotalSO|TotalSV|TotalWHIP"},
    {"league_pitching_stats_table_start.tpl", ""},
    {"league_players_page.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_NAME|LETTERS|LETTERS2|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|"
     "TITLE"},
    {"league_positional_strength_overview_positions_box_end.tpl", ""},
    {"league_positional_strength_overview_positions_box_start.tpl", "POSITION"},
    {"league_positional_strength_overview_positions_data_footer.tpl", ""},
    {"league_positional_strength_overview_positions_header.tpl", ""},
    {"league_positional_strength_overview_positions_line.tpl",
     "LINE|OrganizationalRanking|OverallRanking|PLAYER_NAME|PLAYER_URL|TEAM_ID|TEAM_NAME|TeamRanking", 2},
    {"league_positional_strength_overview_positions_page_end.tpl", "PAGE_BOTTOM_LINE|PAGE_FOOTER"},
    {"league_positional_strength_overview_positions_page_start.tpl",
     "HEAD_BITS|LEAGUE_NAME|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_positional_strength_overview_teams_box_end.tpl", ""},
    {"league_positional_strength_overview_teams_box_start.tpl",
     "DATE|TEAM_BG_COLOR|TEAM_FG_COLOR|TEAM_ID|TEAM_LOGO_40|TEAM_NAME|TITLE"},
    {"league_positional_strength_overview_teams_data_footer.tpl", ""},
    {"league_positional_strength_overview_teams_header.tpl", ""},
    {"league_positional_strength_overview_teams_line.tpl",
     "LINE|OrganizationalRanking|OverallRanking|PLAYER_NAME|PLAYER_URL|Position|TeamRanking", 2},
    {"league_positional_strength_overview_teams_page_end.tpl", "PAGE_BOTTOM_LINE|PAGE_FOOTER"},
    {"league_positional_strength_overview_teams_page_start.tpl",
     "HEAD_BITS|LEAGUE_NAME|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_rookie_draft_pool_report_batters_header.tpl", ""},
    {"league_rookie_draft_pool_report_batters_line.tpl",
     "Age|Contact|Eye|Gap|LINE|PLAYER_NAME|PLAYER_URL|Pos|Power|Speed|Stealing|Strikeouts"},
    {"league_rookie_draft_pool_report_data_footer.tpl", ""},
    {"league_rookie_draft_pool_report_data_menu.tpl", "FROM|LEAGUE_ID|PARAM|TO|TYPE"},
    {"league_rookie_draft_pool_report_page.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_ID|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|SUBMENU|"
     "TITLE"},
    {"league_rookie_draft_pool_report_pitchers_header.tpl", ""},
    {"league_rookie_draft_pool_report_pitchers_line.tpl",
     "Age|Control|LINE|Movement|PLAYER_NAME|PLAYER_URL|Role|Stamina|Stuff|Velocity"},
    {"league_schedule_evaluation_data.tpl", "CONTENT"},
    {"league_schedule_evaluation_data_footer.tpl", ""},
    {"league_schedule_evaluation_data_header.tpl", "TITLE"},
    {"league_schedule_evaluation_data_line.tpl",
     "Away1|Away2|Away3|Away4|Away5|Away6|Away7|AwayTotal|Division|Home1|Home2|Home3|Home4|Home5|Home6|"
     "Home7|HomeTotal|SubLeague|Team|Total|Total1|Total2|Total3|Total4|Total5|Total6|Total7"},
    {"league_schedule_evaluation_data_total.tpl",
     "Away1|Away2|Away3|Away4|Away5|Away6|Away7|AwayTotal|Home1|Home2|Home3|Home4|Home5|Home6|Home7|"
     "HomeTotal|Total|Total1|Total2|Total3|Total4|Total5|Total6|Total7"},
    {"league_schedule_evaluation_games_team_footer.tpl", ""},
    {"league_schedule_evaluation_games_team_header.tpl", ""},
    {"league_schedule_evaluation_games_team_line.tpl",
     "ALLSTAR_A|ALLSTAR_H|ALLSTAR_T|CLASS|EXHIBITION_A|EXHIBITION_H|EXHIBITION_T|PLAYOFFS_A|PLAYOFFS_H|"
     "PLAYOFFS_T|REGULAR_A|REGULAR_H|REGULAR_T|SPRING_A|SPRING_H|SPRING_T|SUB_LEAGUE|TOTAL_A|TOTAL_H|"
     "TOTAL_T|Team_ID|Team_Name"},
    {"league_schedule_evaluation_page_footer.tpl", "PAGE_BOTTOM_LINE|PAGE_FOOTER"},
    {"league_schedule_evaluation_page_header.tpl", "HEAD_BITS|LEAGUE_NAME|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_schedule_grid_data_cell_away.tpl", "VALUE"},
    {"league_schedule_grid_data_cell_empty.tpl", "VALUE"},
    {"league_schedule_grid_data_cell_headline.tpl", "VALUE"},
    {"league_schedule_grid_data_cell_home.tpl", "VALUE"},
    {"league_schedule_grid_data_cell_offday.tpl", "VALUE"},
    {"league_schedule_grid_data_footer.tpl", ""},
    {"league_schedule_grid_data_header.tpl", ""},
    {"league_schedule_grid_footer.tpl", "PAGE_BOTTOM_LINE|PAGE_FOOTER"},
    {"league_schedule_grid_header.tpl", "HEAD_BITS|LEAGUE_NAME|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_schedule_grid_row_end.tpl", ""},
    {"league_schedule_grid_row_start.tpl", ""},
    {"league_scores_page.tpl",
     "CONTENT|CURRENT_DATE|DATE_LINE|DAYURL|DAY_OF_WEEK_LINE|GAMES_LINE|HEAD_BITS|LEAGUE_NAME|MONTHURL|"
     "OPTIONS_DATE|OPTIONS_MONTH|OPTIONS_YEAR|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE|"
     "YEARURL"},
    {"league_scores_page_date_line.tpl", "DATE_VALUE|DAY|LEAGUE_ID|MONTH|YEAR"},
    {"league_scores_page_date_line_current.tpl", "DATE_VALUE"},
    {"league_scores_page_date_line_no_games.tpl", "DATE_VALUE"},
    {"league_scores_page_day_of_week_line.tpl", "DAY_OF_WEEK"},
    {"league_scores_page_day_of_week_line_current.tpl", "DAY_OF_WEEK"},
    {"league_scores_page_game_table_small.tpl",
     "GAME_NOTES|INNING_LINE1_AWAY_TEAM|INNING_LINE1_HOME_TEAM|INNING_T_1|INNING_T_10|INNING_T_11|"
     "INNING_T_12|INNING_T_13|INNING_T_2|INNING_T_3|INNING_T_4|INNING_T_5|INNING_T_6|INNING_T_7|"
     "INNING_T_8|INNING_T_9|INNING_T_E|INNING_T_H|INNING_T_R|TEAM_LOGO_AWAY_25|TEAM_LOGO_HOME_25"},
    {"league_scores_page_games_line.tpl", "GAMES_VALUE"},
    {"league_scores_page_games_line_current.tpl", "GAMES_VALUE"},
    {"league_scores_page_inning_line1.tpl",
     "INNING_1|INNING_10|INNING_11|INNING_12|INNING_13|INNING_2|INNING_3|INNING_4|INNING_5|INNING_6|"
     "INNING_7|INNING_8|INNING_9|INNING_C_1|INNING_C_10|INNING_C_11|INNING_C_12|INNING_C_13|INNING_C_2|"
     "INNING_C_3|INNING_C_4|INNING_C_5|INNING_C_6|INNING_C_7|INNING_C_8|INNING_C_9|INNING_C_E|"
     "INNING_C_H|INNING_C_R|INNING_E|INNING_H|INNING_R|TEAM_ABBR|TEAM_ID"},
    {"league_scores_page_inning_line2.tpl",
     "INNING_1|INNING_10|INNING_11|INNING_12|INNING_13|INNING_2|INNING_3|INNING_4|INNING_5|INNING_6|"
     "INNING_7|INNING_8|INNING_9|INNING_C_1|INNING_C_10|INNING_C_11|INNING_C_12|INNING_C_13|INNING_C_2|"
     "INNING_C_3|INNING_C_4|INNING_C_5|INNING_C_6|INNING_C_7|INNING_C_8|INNING_C_9|INNING_C_E|"
     "INNING_C_H|INNING_C_R|INNING_E|INNING_H|INNING_R|TEAM_ABBR|TEAM_ID"},
    {"league_scores_page_option_item.tpl", "TEXT|VALUE"},
    {"league_scores_page_option_item_current.tpl", "TEXT|VALUE"},
    {"league_scores_page_scheduled_game_table.tpl",
     "GAME_NOTES|GAME_TIME|TEAM_LOGO_AWAY_25|TEAM_LOGO_HOME_25|TEAM_NAME_AWAY|TEAM_NAME_HOME|"
     "TEAM_STATS_AWAY|TEAM_STATS_HOME"},
    {"league_scores_page_sub_league_footer.tpl", ""},
    {"league_scores_page_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_scores_page_sub_league_line.tpl", "GAME_1|GAME_2|LINKS_1|LINKS_2"},
    {"league_scores_page_sub_league_line_links.tpl", "GAME_ID"},
    {"league_standings_box_division_header.tpl", "DIVISION"},
    {"league_standings_box_end.tpl", ""},
    {"league_standings_box_line.tpl", "CLASS|GB|L|PCT|TEAM_NAME|TEAM_URL|W"},
    {"league_standings_box_start.tpl", "TITLE"},
    {"league_standings_report.tpl",
     "HEAD_BITS|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|STANDINGS|TITLE"},
    {"league_standings_report_division_footer.tpl", ""},
    {"league_standings_report_division_header.tpl", "DIVISION_TITLE"},
    {"league_standings_report_division_line.tpl",
     "1Run|Away|Diff|GB|Home|L|LINE|Last10|M#|PCT|Pyt.Rec|Streak|TEAM_NAME|TEAM_URL|W|XInn"},
    {"league_standings_report_sub_league_footer.tpl", ""},
    {"league_standings_report_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_stats_page.tpl",
     "HEAD_BITS|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|SUB_LEAGUE_0|SUB_LEAGUE_1|"
     "SUB_LEAGUE_2|SUB_LEAGUE_3|TITLE"},
    {"league_stats_sub_league.tpl",
     "BATTING_LEADERS|BATTING_STATS|PITCHING_LEADERS|PITCHING_STATS|SUBLEAGUE_TITLE"},
    {"league_team_power_rankings_line.tpl",
     "AVG|CLASS|Diff|ERA|PCT|Points|PytRec|RankLastWeek|Record|Team_ID|Team_Name|Tendency"},
    {"league_team_power_rankings_page.tpl",
     "HEAD_BITS|LEAGUE_NAME|LINES|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_team_vs_team_box.tpl", "LINES|Team_ID|Team_Name"},
    {"league_team_vs_team_box_line.tpl", "LINE|RECORD|Team_ID|Team_Name"},
    {"league_team_vs_team_line.tpl", "BOX1|BOX2|BOX3"},
    {"league_team_vs_team_page.tpl",
     "HEAD_BITS|LEAGUE_NAME|LINES|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_teams_page.tpl",
     "CONTENT|HEAD_BITS|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_teams_page_division_footer.tpl", ""},
    {"league_teams_page_division_header.tpl", "DIVISION_TITLE"},
    {"league_teams_page_division_line.tpl", "TEAM_1|TEAM_2|TEAM_3"},
    {"league_teams_page_sub_league_footer.tpl", ""},
    {"league_teams_page_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_teams_page_team_table.tpl", "MONTH|TEAM_ID|TEAM_LOGO_40|TEAM_NAME"},
    {"league_todays_games_sub_league_footer.tpl", ""},
    {"league_todays_games_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_todays_games_sub_league_line.tpl",
     "AWAY_TEAM_NAME|AWAY_TEAM_STARTING_PITCHER_NAME|AWAY_TEAM_STARTING_PITCHER_URL|AWAY_TEAM_URL|"
     "HOME_TEAM_NAME|HOME_TEAM_STARTING_PITCHER_NAME|HOME_TEAM_STARTING_PITCHER_URL|HOME_TEAM_URL|LINE|"
     "TIME"},
    {"league_todays_games_table_footer.tpl", ""},
    {"league_todays_games_table_header.tpl", "TITLE"},
    {"league_top_100_young_players.tpl",
     "DATE|HEAD_BITS|LEAGUE_BG_COLOR|LEAGUE_FG_COLOR|LEAGUE_NAME|LINES_BATTERS|LINES_PITCHERS|"
     "PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_top_100_young_players_batters_line.tpl",
     "AVG|Age|CLASS|Contact|Defense|EyeDiscipline|HR|Level|Player_ID|Player_Name|Pos|Power|RBI|Rank|"
     "Speed|Team_ID|Team_Name"},
    {"league_top_100_young_players_pitchers_line.tpl",
     "Age|BB|CLASS|Control|ERA|HA|IP|K|Level|Movement|Player_ID|Player_Name|Rank|Rec|Role|Stuff|"
     "Team_ID|Team_Name"},
    {"league_top_game_performances.tpl",
     "HEAD_BITS|LEAGUE_NAME|LINES_BATTERS|LINES_PITCHERS|PAGE_BOTTOM_LINE|PAGE_FOOTER|"
     "PAGE_HEADER_LEAGUE|TITLE"},
    {"league_top_game_performances_batters_line.tpl",
     "AB|BB|CLASS|Date|Game_ID|H|HR|Opponent_ID|Opponent_Name|Player_ID|Player_Name|R|RBI|Rank|Score|"
     "Team_ID|Team_Name"},
    {"league_top_game_performances_pitchers_line.tpl",
     "BB|CLASS|Date|ER|Game_ID|HA|IP|K|Opponent_ID|Opponent_Name|Player_ID|Player_Name|R|Rank|Score|"
     "Team_ID|Team_Name"},
    {"league_top_minor_league_systems.tpl",
     "DATE|HEAD_BITS|LEAGUE_BG_COLOR|LEAGUE_FG_COLOR|LEAGUE_NAME|PAGE_BOTTOM_LINE|PAGE_FOOTER|"
     "PAGE_HEADER_LEAGUE|PAGE_HEADER_WIDE|STANDINGS|SYSTEMS|TITLE"},
    {"league_top_minor_league_systems_item.tpl", "Player_ID|Player_Name|Pos|Text"},
    {"league_top_minor_league_systems_line.tpl", "CLASS|Points|Rank|Team_ID|Team_Name", 1},
    {"league_top_players.tpl",
     "DATE|HEAD_BITS|LEAGUE_BG_COLOR|LEAGUE_FG_COLOR|LEAGUE_NAME|LINES_BATTERS|LINES_PITCHERS|"
     "PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_top_players_batters_line.tpl",
     "AVG|Age|CLASS|Contact|Defense|EyeDiscipline|HR|Level|Player_ID|Player_Name|Pos|Power|RBI|Rank|"
     "Speed|Team_ID|Team_Name"},
    {"league_top_players_pitchers_line.tpl",
     "Age|BB|CLASS|Control|ERA|HA|IP|K|Level|Movement|Player_ID|Player_Name|Rank|Rec|Role|Stuff|"
     "Team_ID|Team_Name"},
    {"league_trading_block.tpl",
     "DATE|HEAD_BITS|LEAGUE_BG_COLOR|LEAGUE_FG_COLOR|LEAGUE_NAME|LINES_BATTERS|LINES_PITCHERS|"
     "PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_trading_block_batters_line.tpl",
     "AVG|Age|CLASS|Contact|Defense|EyeDiscipline|HR|Level|Player_ID|Player_Name|Pos|Power|RBI|Rank|"
     "Speed|Team_ID|Team_Name"},
    {"league_trading_block_pitchers_line.tpl",
     "Age|BB|CLASS|Control|ERA|HA|IP|K|Level|Movement|Player_ID|Player_Name|Rank|Rec|Role|Stuff|"
     "Team_ID|Team_Name"},
    {"league_waiver_wire_block.tpl",
     "DATE|HEAD_BITS|LEAGUE_BG_COLOR|LEAGUE_FG_COLOR|LEAGUE_NAME|LINES_BATTERS|LINES_PITCHERS|"
     "PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_LEAGUE|TITLE"},
    {"league_waiver_wire_block_batters_line.tpl",
     "Age|CLASS|Contact|DaysLeft|Defense|EyeDiscipline|Player_ID|Player_Name|Pos|Power|Rank|Speed|"
     "TeamClaimed_ID|TeamClaimed_Name|Team_ID|Team_Name"},
    {"league_waiver_wire_block_pitchers_line.tpl",
     "Age|CLASS|Control|DaysLeft|Movement|Player_ID|Player_Name|Rank|Role|Stuff|TeamClaimed_ID|"
     "TeamClaimed_Name|Team_ID|Team_Name"},
    {"league_yesterdays_games_sub_league_footer.tpl", ""},
    {"league_yesterdays_games_sub_league_header.tpl", "SUBLEAGUE_TITLE"},
    {"league_yesterdays_games_sub_league_line.tpl",
     "AWAY_TEAM_NAME|AWAY_TEAM_URL|HOME_TEAM_NAME|HOME_TEAM_URL|LINE|LOSING_PITCHER_NAME|"
     "LOSING_PITCHER_URL|RESULT|TIME|WINNING_PITCHER_NAME|WINNING_PITCHER_URL"},
    {"league_yesterdays_games_table_footer.tpl", ""},
    {"league_yesterdays_games_table_header.tpl", "TITLE"},
    {"page_header_viz.tpl", ""},
    {"player_list_data_footer.tpl", ""},
    {"player_list_data_header.tpl", "LETTER"},
    {"player_list_data_line.tpl",
     "Age|Bats|DOB|Height|LINE|Nationality|PLAYER_NAME|PLAYER_URL|POB|Pos|Salary|Team|Throws|Weight"},
    {"player_sub_menu_delim.tpl", ""},
    {"player_sub_menu_link.tpl", "League_ID|Letter|Letter_Lower"},
    {"team_positional_strength_overview_data_footer.tpl", ""},
    {"team_positional_strength_overview_header.tpl", ""},
    {"team_positional_strength_overview_line.tpl",
     "LINE|OrganizationalRanking|OverallRanking|PLAYER_NAME|PLAYER_URL|Position|TeamRanking", 2},
    {"team_positional_strength_overview_page.tpl",
     "CONTENT|DATE|HEAD_BITS|PAGE_BOTTOM_LINE|PAGE_FOOTER|PAGE_HEADER_TEAM|TEAM_BG_COLOR|TEAM_FG_COLOR|"
     "TEAM_ID|TITLE"},
    {"viz_home_leagues_list_row.tpl", "LEAGUE_ID|LEAGUE_LOGO|LEAGUE_NAME"},
    {"viz_home_page.tpl", "LEAGUES_LIST|PAGE_HEADER_VIZ|TITLE"},
};

// Turns a row's token list into a set, so that the test can look names up without regard to their
// order in the table. "TEAM|TEAM_ID|TEAM_NAME" gives three entries, a repeated name gives one, and
// an empty list gives an empty set. The names go in unchanged, with their case and inner spaces
// kept.
std::set<std::string> split_tokens(const std::string& list) {
    std::set<std::string> tokens;
    std::stringstream in(list);
    // One buffer serves all the pieces; getline clears it before it reads the next one, so nothing
    // of a longer name is left behind in a shorter one.
    std::string token;
    // getline cuts at the bar and drops it; the last piece ends at the end of the text instead,
    // and the call after it fails and ends the loop. With an empty list the very first call fails,
    // so the body never runs. Two bars in a row would produce an empty piece: "A||B" reads as A,
    // nothing, B. The check in the body discards that piece, because an empty name would otherwise
    // be demanded from the template as a token.
    while (std::getline(in, token, '|'))
        if (!token.empty()) tokens.insert(token);
    return tokens;
}

// Compares two sets for each row of the table: the names the engine finds in the template and the
// names the row lists. Both directions are checked, listed names that the template lacks and
// template names that the row does not list. The ASSERT lines leave the whole test at the first
// failure, so later rows are then not looked at; the EXPECT lines record the failure and go on, so
// one run can report differences in many templates.
TEST(LeaguePageTemplates, EachTemplateCarriesExactlyTheTokensOfItsPage) {
    // The loop takes its bounds from the array, so a new row in the table is tested without any
    // change here. A template without a row is not looked at, as the folder itself is never
    // listed.
    for (const auto& entry : LEAGUE_PAGE_TEMPLATES) {
        // Adds the template's name to each failure reported until the end of this pass of the
        // loop. Without it a message from the checks below would show only a token or a number,
        // and not which of the templates it came from.
        SCOPED_TRACE(entry.name);
        // The raw text is kept because it is used twice: the engine takes the tokens from it, and
        // the tag check at the end searches it directly. The path starts at the source folder, so
        // the test reads the templates of the source tree and does not depend on the directory it
        // is started in.
        const std::string text =
            test_support::read_file(test_support::source_folder() + "/data/templates/" + entry.name);
        // Templates without tokens must still have content: a row with an empty token list says
        // that nothing is filled in, not that the file is empty. Without this check an empty text
        // could pass for such a row, since there would be no token to miss and no tag to find.
        ASSERT_FALSE(text.empty());
        // A new engine for each template, so that the tokens read below can only come from this
        // row's text and not from a template loaded in an earlier pass.
        TEMPLATES_ENGINE loaded;
        // Loading has to succeed before the token list is read: after a failed load the
        // comparisons below would say nothing about the template, so the test stops here instead.
        ASSERT_TRUE(loaded.load_template_text(entry.name, text));
        // A set, so that a name counts once however often the engine may list it. Both checks
        // below rely on this: count can only give 0 or 1, and the number of unlisted names is a
        // number of distinct names.
        std::set<std::string> found;
        // Token indexes run from 0 to token_count() - 1. For a template without tokens the loop
        // does not run and the set stays empty, which is what a row with an empty list expects.
        for (int32_t t = 0; t < loaded.token_count(); ++t) found.insert(loaded.token_name(t));
        // The conversion from const char* to std::string needs a real pointer, which is why rows
        // without tokens spell out an empty list: a row that gave the name alone would leave the
        // pointer null, and building a string from null is undefined.
        const std::set<std::string> named = split_tokens(entry.tokens);
        // Collects what the template carries but the row does not list, that is, the found names
        // minus the named ones.
        std::set<std::string> unnamed;
        // For league_top_minor_league_systems_line.tpl the row lists five names and a count of 1.
        // If the engine finds those five and one more, the five are skipped here and the one left
        // over makes the size 1, which agrees with the row.
        for (const std::string& token : found)
            if (named.count(token) == 0) unnamed.insert(token);
        // The first direction: each listed name must be in the template. This loop goes over the
        // listed names and not the found ones, so a missing token is reported by name. The 1u
        // keeps the comparison with the unsigned result of count free of a signed and unsigned
        // mix.
        for (const std::string& token : named) EXPECT_EQ(1u, found.count(token)) << token;
        // The second direction: an unlisted token raises the size above the row's count. A token
        // renamed on one side only fails both checks: if box_links.tpl had Title instead of TITLE,
        // the loop above would report TITLE as missing, and here the size would be 1 against an
        // expected 0. When a template gains or loses a token, its row has to change with it.
        EXPECT_EQ(entry.young_players_tokens, unnamed.size());
        // Searches the raw text, since the engine's token list says nothing about tags. The
        // strings have no closing bracket, so a tag with attributes is found as well; for the same
        // reason the first two also match longer names that begin with th, such as thead. find
        // distinguishes case, hence the lower and upper spelling of each. npos means not found,
        // and the tag is printed when the check fails.
        for (const char* tag : {"<th", "<TH", "<center", "<CENTER"})
            EXPECT_EQ(std::string::npos, text.find(tag)) << tag;
    }
}

}  // namespace
