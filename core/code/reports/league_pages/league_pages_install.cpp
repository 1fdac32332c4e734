// The league pages take their entries of the report makers' table; the day driver's weekly step builds the
// power rankings through the report layer's day services.
#include "creation/creation_day_services.h"
#include "database/database.h"
#include "model/league/league.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_makers.h"
#include "simulation/day/day_services.h"

namespace {

// Connects the league page builders to the report makers' table and to the day driver. Each maker
// unpacks the general REPORT_ARGS into the parameters of one builder and answers the file name the
// builder returns. The fields a, b and c change their meaning from maker to maker, so a caller has
// to fill them for the report it asks for. install_league_report_makers enters the makers under
// their report names and then installs the day services object, whose weekly step asks for the
// power rankings.
ZIRK_STRING home_maker(const REPORT_ARGS& args) { return build_league_home_page(args.id); }
ZIRK_STRING standings_maker(const REPORT_ARGS& args) { return build_league_standings_report(args.id); }
// Any a other than 0 makes the builder store this week's places as last week's, so a mere display
// has to pass 0.
ZIRK_STRING power_rankings_maker(const REPORT_ARGS& args) {
    return build_league_power_rankings_report(args.id, args.a != 0);
}
// a, b and c are year, month and day; all three zero select the page without a date in its name.
ZIRK_STRING scores_maker(const REPORT_ARGS& args) { return build_league_scores_page(args.id, args.a, args.b, args.c); }
ZIRK_STRING stats_maker(const REPORT_ARGS& args) { return build_league_stats_page(args.id); }
ZIRK_STRING teams_maker(const REPORT_ARGS& args) { return build_league_teams_page(args.id); }
ZIRK_STRING players_maker(const REPORT_ARGS& args) { return build_league_players_page(args.id, args.letter); }
ZIRK_STRING history_maker(const REPORT_ARGS& args) { return build_league_history_page(args.id); }
// id is the league and a the message's id, counted from 1.
ZIRK_STRING article_maker(const REPORT_ARGS& args) { return build_league_news_article_page(args.id, args.a); }
// The front page covers all leagues, so the arguments are ignored.
ZIRK_STRING news_home_maker(const REPORT_ARGS&) { return build_news_home_page(); }
// The next three makers share one builder and differ in its kind: 0 batting, 1 pitching, 2
// fielding.
ZIRK_STRING batting_maker(const REPORT_ARGS& args) { return build_league_team_report(args.id, 0); }
ZIRK_STRING pitching_maker(const REPORT_ARGS& args) { return build_league_team_report(args.id, 1); }
ZIRK_STRING fielding_maker(const REPORT_ARGS& args) { return build_league_team_report(args.id, 2); }
ZIRK_STRING injuries_maker(const REPORT_ARGS& args) { return build_league_injuries_report(args.id); }
ZIRK_STRING evaluation_maker(const REPORT_ARGS& args) { return build_league_schedule_evaluation(args.id); }
ZIRK_STRING grid_maker(const REPORT_ARGS& args) { return build_schedule_grid_report(args.id); }
// a other than 0 asks for the players whose contracts end this season, and b is the page, 0 to 3.
ZIRK_STRING free_agents_maker(const REPORT_ARGS& args) {
    return build_league_free_agents_report(args.id, args.a != 0, args.b);
}
// The builder takes the batters flag before the league, unlike the other builders here. b is the
// index of the first player shown, not a page number: with a thousand to a page, the second page
// needs 1000.
ZIRK_STRING draft_pool_maker(const REPORT_ARGS& args) { return build_league_draft_pool_report(args.a != 0, args.id, args.b); }
ZIRK_STRING team_vs_team_maker(const REPORT_ARGS& args) { return build_league_team_vs_team_report(args.id); }
ZIRK_STRING coaches_maker(const REPORT_ARGS& args) { return build_league_available_coaches_report(args.id); }
// The kinds 0 to 3 of the next four makers are the values of LIST_KIND in league_player_lists.cpp;
// both have to change together.
ZIRK_STRING prospects_maker(const REPORT_ARGS& args) { return build_league_player_list(args.id, 0); }
ZIRK_STRING top_players_maker(const REPORT_ARGS& args) { return build_league_player_list(args.id, 1); }
ZIRK_STRING trading_block_maker(const REPORT_ARGS& args) { return build_league_player_list(args.id, 2); }
ZIRK_STRING waiver_wire_maker(const REPORT_ARGS& args) { return build_league_player_list(args.id, 3); }
ZIRK_STRING performances_maker(const REPORT_ARGS& args) { return build_league_top_performances_report(args.id); }
ZIRK_STRING systems_maker(const REPORT_ARGS& args) { return build_league_top_systems_report(args.id); }
ZIRK_STRING strength_teams_maker(const REPORT_ARGS& args) { return build_league_positional_strength_by_teams(args.id); }
ZIRK_STRING strength_positions_maker(const REPORT_ARGS& args) {
    return build_league_positional_strength_by_positions(args.id);
}
// Here id is a team's id, not a league's.
ZIRK_STRING team_strength_maker(const REPORT_ARGS& args) { return build_team_positional_strength_page(args.id); }

// The weekly step stores this week's places of every team.
class REPORT_DAY_SERVICES : public CREATION_DAY_SERVICES {
public:
    // Goes through the general report function instead of calling the builder; the 1 asks for the
    // places to be stored, which the tendency signs of the next week are measured against.
    void make_power_rankings_report(LEAGUE& league) override {
        ::make_league_power_rankings_report(league.league_id, 1);
    }
};

}  // namespace

// The names are the keys of the table and have to match its entries letter for letter; the
// compiler does not check them.
void install_league_report_makers() {
    replace_report_maker("make_league_home_page", home_maker);
    replace_report_maker("make_league_standings_report", standings_maker);
    replace_report_maker("make_league_power_rankings_report", power_rankings_maker);
    replace_report_maker("make_league_scores_page", scores_maker);
    replace_report_maker("make_league_stats_page", stats_maker);
    replace_report_maker("make_league_teams_page", teams_maker);
    replace_report_maker("make_league_players_page", players_maker);
    replace_report_maker("make_league_history_page", history_maker);
    replace_report_maker("make_league_news_article_page", article_maker);
    // The key speaks of an index page, but the maker behind it builds the news front page
    // "index.html".
    replace_report_maker("make_news_index_page", news_home_maker);
    replace_report_maker("make_league_batting_report", batting_maker);
    replace_report_maker("make_league_pitching_report", pitching_maker);
    replace_report_maker("make_league_fielding_report", fielding_maker);
    replace_report_maker("make_league_injuries_report", injuries_maker);
    replace_report_maker("make_league_schedule_evaluation_report", evaluation_maker);
    replace_report_maker("make_schedule_grid_report", grid_maker);
    replace_report_maker("make_league_free_agents_report", free_agents_maker);
    replace_report_maker("make_league_draft_pool_report", draft_pool_maker);
    replace_report_maker("make_league_team_vs_team_report", team_vs_team_maker);
    replace_report_maker("make_league_available_coaches_report", coaches_maker);
    replace_report_maker("make_league_top_prospects_report", prospects_maker);
    replace_report_maker("make_league_top_players_report", top_players_maker);
    replace_report_maker("make_league_trading_block_report", trading_block_maker);
    replace_report_maker("make_league_waiver_wire_report", waiver_wire_maker);
    replace_report_maker("make_league_top_performances_report", performances_maker);
    replace_report_maker("make_league_top_systems_report", systems_maker);
    replace_report_maker("make_league_positional_strength_teams_report", strength_teams_maker);
    replace_report_maker("make_league_positional_strength_positions_report", strength_positions_maker);
    replace_report_maker("make_team_positional_strength_page", team_strength_maker);
    // Static because its address is handed on and has to stay valid after this function returns. A
    // repeated call passes the same object again.
    static REPORT_DAY_SERVICES day;
    install_day_services(&day);
}
