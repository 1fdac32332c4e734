// The team pages' entries in the table of report makers.
#include "reports/report_makers.h"
#include "reports/team_pages/team_pages.h"

namespace {

// The wrappers below give every page writer the one signature the table can hold: REPORT_ARGS in,
// the page's file name out. args.id goes to the writer first; args.a and args.b are passed on
// where the writer takes more than an id.
ZIRK_STRING home_page(const REPORT_ARGS& args) { return write_team_home_page(args.id); }
ZIRK_STRING roster_page(const REPORT_ARGS& args) { return write_team_roster_page(args.id); }
// args.a is the month. The schedule writer takes a value below 1 as the current month of the
// game's world, so a link that leaves it at 0 opens that month.
ZIRK_STRING schedule_page(const REPORT_ARGS& args) { return write_team_schedule_page(args.id, args.a); }
ZIRK_STRING stats_page(const REPORT_ARGS& args) { return write_team_stats_page(args.id); }
ZIRK_STRING batting_page(const REPORT_ARGS& args) { return write_team_batting_stats_page(args.id, args.a, args.b); }
ZIRK_STRING pitching_page(const REPORT_ARGS& args) { return write_team_pitching_stats_page(args.id, args.a, args.b); }
ZIRK_STRING fielding_page(const REPORT_ARGS& args) { return write_team_fielding_stats_page(args.id); }
ZIRK_STRING personnel_page(const REPORT_ARGS& args) { return write_team_personnel_page(args.id); }
ZIRK_STRING financial_page(const REPORT_ARGS& args) { return write_team_financial_page(args.id); }
// The same id field goes to a league writer here, not to a team writer.
ZIRK_STRING league_financial_page(const REPORT_ARGS& args) { return write_league_financial_page(args.id); }
ZIRK_STRING salary_page(const REPORT_ARGS& args) { return write_team_salary_page(args.id); }
ZIRK_STRING prospects_page(const REPORT_ARGS& args) { return write_team_top_prospects_page(args.id); }
ZIRK_STRING minor_league_page(const REPORT_ARGS& args) { return write_team_minor_league_system_page(args.id); }
// A link opened in the browser names no scout: the scouting association's view.
int32_t scout_of(const REPORT_ARGS& args) { return args.a == 0 ? -1 : args.a; }
// Both ratings pages go through scout_of, so args.a of 0 reaches the writer as -1, while 57 stays
// 57.
ZIRK_STRING ratings_page(const REPORT_ARGS& args) { return write_team_ratings_page(args.id, scout_of(args)); }
ZIRK_STRING potential_page(const REPORT_ARGS& args) { return write_team_potential_ratings_page(args.id, scout_of(args)); }

}  // namespace

// The string is the key that ties a request to its wrapper. The keys follow no single pattern,
// some ending in _page and others in _report, so they can't be derived from the wrapper's name.
void install_team_report_makers() {
    replace_report_maker("make_team_home_page", &home_page);
    replace_report_maker("make_team_roster_page", &roster_page);
    replace_report_maker("make_team_schedule_page", &schedule_page);
    replace_report_maker("make_team_stats_page", &stats_page);
    replace_report_maker("make_team_batting_stats_page", &batting_page);
    replace_report_maker("make_team_pitching_stats_page", &pitching_page);
    replace_report_maker("make_team_fielding_stats_page", &fielding_page);
    replace_report_maker("make_team_personnel_page", &personnel_page);
    replace_report_maker("make_team_financial_report", &financial_page);
    replace_report_maker("make_league_financial_report", &league_financial_page);
    replace_report_maker("make_team_player_salary_report", &salary_page);
    replace_report_maker("make_team_top_prospects_page", &prospects_page);
    replace_report_maker("make_team_minor_league_system_report", &minor_league_page);
    replace_report_maker("make_team_ratings_report", &ratings_page);
    replace_report_maker("make_team_potential_ratings_report", &potential_page);
}
