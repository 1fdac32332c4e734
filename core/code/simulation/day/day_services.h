// DAY_SERVICES: what the day driver asks of the players, coaches, managers, teams, leagues, drafts, news,
// storylines, reports, dumps and pictures.
//
// Every routine the day's steps call on another part of the game goes
// through the one installed object, so the driver fixes only the order and
// the conditions of the calls. Where the owner's operation exists the body
// here calls it; the others are stand-ins that do nothing or answer
// "none"/"false" (each such call is counted by name in stand_in_calls) until
// their owners fill them. With the stand-ins a season still advances: the
// league state follows the events, the standings follow the game results.
// install_game_model_services installs it; a test installs a derived object
// that records what it needs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class COACH;
class COACH_SERVICES;
class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class TEAM;
class WORLD;
class WORKING_VALUES_MEMO;

// The computer's roster routine modes the day uses.
constexpr int32_t ROSTER_AI_MODE_DAILY = 1;

class DAY_SERVICES {
public:
    DAY_SERVICES() = default;
    virtual ~DAY_SERVICES() = default;
    DAY_SERVICES(const DAY_SERVICES&) = delete;
    DAY_SERVICES& operator=(const DAY_SERVICES&) = delete;

    // --- Players ------------------------------------------------------------------
    // Age, injuries, suspensions and the other daily counters.
    virtual void player_daily_update(PLAYER& player);
    // Twice this season's value plus last season's, divided by 3.
    virtual void update_recent_value(PLAYER& player);
    // One weekly development step when his context allows it; true when it ran.
    virtual bool develop_player(DATABASE& database, PLAYER& player);
    // Both statistical parts of his values made again.
    virtual void compute_stats_value(PLAYER& player);
    virtual void compute_values(PLAYER& player);
    // The day's player update values every player again. begin_day_values starts its walk (day: any number
    // that differs from one day to the next; nothing may change a league before the next call);
    // compute_day_values then gives a player his own values as compute_values makes them, kept from an
    // earlier walk while nothing they are made of has changed.
    virtual void begin_day_values(int64_t day);
    virtual void compute_day_values(PLAYER& player);
    virtual void update_expectation(PLAYER& player);
    // The player's talent class computed (a free agent on opening day).
    virtual void compute_talent_class(PLAYER& player);

    // --- Coaches and managers ---------------------------------------------------------
    virtual void coach_daily_update(COACH& coach, COACH_SERVICES& services);
    virtual void manager_daily_update(HUMAN_MANAGER& manager);
    // The team would hire the manager without a team.
    virtual bool team_wants_to_hire(TEAM& team, HUMAN_MANAGER& manager);
    virtual void send_job_offer_letter(HUMAN_MANAGER& manager, TEAM& team);
    virtual void count_down_manager_reminders(HUMAN_MANAGER& manager);

    // --- Teams ----------------------------------------------------------------------
    virtual void team_daily_upkeep(TEAM& team);
    // The computer settles the team's designations whose time ran out.
    virtual void resolve_expired_dfa(TEAM& team);
    // The computer general manager's routine (TEAM::manage_roster_ai): the
    // daily mode is the computer's own management; day_flag sets the active
    // roster only when needed.
    virtual void manage_roster_ai(TEAM& team, int32_t mode, bool day_flag);
    // The daily morale pass of the team's players (right after its roster routine).
    virtual void update_player_morale(TEAM& team);
    virtual void update_trading_block(TEAM& team);
    // True when the team changed its roster.
    virtual bool claim_waiver_players(TEAM& team);
    virtual bool ai_roster_transactions(TEAM& team);
    virtual void make_protection_list(TEAM& team);
    virtual void update_scouting_reports(TEAM& team);
    virtual void recall_optioned_players(TEAM& team);
    // Empties the team's game results at spring training.
    virtual void clear_spring_list(TEAM& team);
    virtual void set_opening_day_mark(TEAM& team);

    // --- Leagues: standings, playoffs and the season --------------------------------
    virtual void update_standings(LEAGUE& league);
    virtual void update_clinch_marks(LEAGUE& league);
    virtual bool setup_playoffs(LEAGUE& league);
    // The computer's roster routine for every team of the league (as the playoffs start).
    virtual void reorganize_rosters(LEAGUE& league);
    virtual void advance_playoffs(LEAGUE& league);
    virtual bool can_end_without_playoffs(LEAGUE& league);
    // The first of the final ranking is champion; the off-season is planned.
    virtual void crown_champion(LEAGUE& league);
    virtual void refresh_season_records(LEAGUE& league);
    virtual void season_transition_upkeep(LEAGUE& league);
    virtual void daily_regular_season_upkeep(LEAGUE& league);
    // The league's news of an event type.
    virtual void post_event_news(LEAGUE& league, int32_t event_type);
    virtual void compute_average_ratings(LEAGUE& league);
    virtual void make_power_rankings_report(LEAGUE& league);
    // The first human team of the league over its limit of foreign players; null when none.
    virtual TEAM* find_team_over_foreign_limit(LEAGUE& league);
    // Daily transactions and update.
    virtual void process_waiver_claims(LEAGUE& league);
    virtual void sign_free_agents_ai(LEAGUE& league);
    // The teams' daily staff routines, while the world keeps a staff (its scouting or coaching option).
    virtual void staff_moves(LEAGUE& league);
    virtual void sign_draft_picks(LEAGUE& league);
    virtual void daily_coach_check(LEAGUE& league);
    virtual void league_daily_update(LEAGUE& league);

    // --- Leagues: drafts ------------------------------------------------------------
    // Pick orders, pools and the computer completing a draft (event types 1,
    // 2, 4 and 7 name the draft).
    virtual void make_random_draft_order(LEAGUE& league);
    // Draft day: the pick order by record with the traded picks, the pool (made now when none was
    // published), the end of the free agents' compensation and the prospects' bonus demands.
    virtual void prepare_first_year_draft(LEAGUE& league);
    // The pool published: with the league's import of creation modifiers, those of next season's year
    // first; the pool made, the pick order by record, the bonus demands and the teams' draft budgets.
    virtual void publish_draft_pool(LEAGUE& league);
    // Fills the league's first-year draft pool (generated prospects; world creation's services import a
    // historical league's debut players instead).
    virtual void create_draft_pool(LEAGUE& league);
    virtual void start_rule_5_draft(LEAGUE& league);
    virtual void auto_draft(LEAGUE& league, int32_t event_type);
    virtual void expire_draft_pick_rights(LEAGUE& league);
    // Players on waivers of the league's organisations with no days left
    // clear waivers at the trading deadline.
    virtual void clear_waivers_at_deadline(LEAGUE& league);

    // --- Leagues: season and off-season events --------------------------------------
    virtual void start_preseason(LEAGUE& league);
    // The league totals' modifiers adjusted or imported, era settings and the
    // historical creation modifiers, by the league's (or its parent's) options.
    virtual void update_league_totals(LEAGUE& league);
    virtual void import_historical_rookies(LEAGUE& league);
    // The league's yearly evolution of its season's settings (run at the new season and the off-season);
    // true when every roster is to be managed again.
    virtual bool evolve_league(LEAGUE& league);
    virtual void alter_schedule(LEAGUE& league);
    virtual void create_season_events(LEAGUE& league);
    // The scouting budgets of the league's teams (financial rules only).
    virtual void update_team_budgets(LEAGUE& league);
    virtual void create_spring_schedule(LEAGUE& league);
    virtual void update_human_scouting_reports(LEAGUE& league);
    virtual void prepare_opening_day(LEAGUE& league);
    virtual void rank_top_prospects(LEAGUE& league);
    virtual void select_all_stars(LEAGUE& league);
    // The season's wrap-up at the off-season start, before its close (league_new_season.cpp).
    virtual void wrap_up_season(LEAGUE& league);
    // The season's close: the business year (owners, money, budgets; with "Import adjusted financial
    // settings after each year" the year's financial settings read before and after), the teams' season
    // records, retirements, the Hall of Fame, the teams' off-season staff routine and, for a top league with
    // money but no free agency, the contract roll-over.
    virtual void close_season(DATABASE& database, LEAGUE& league);
    virtual void create_league_schedule(WORLD& world, LEAGUE& league);
    virtual void import_historical_season(LEAGUE& league);
    virtual void run_scouting_association_pass(LEAGUE& league);
    // The players who sit out the coming real season are injured for it (the league's option).
    virtual void apply_missed_seasons(LEAGUE& league);
    virtual void create_free_agents(LEAGUE& league);
    virtual void renew_minor_league_contracts(LEAGUE& league);
    virtual void offer_contracts(LEAGUE& league);
    virtual void renew_contracts(LEAGUE& league);
    virtual void hold_arbitration(LEAGUE& league);
    // The award of an event type: 21..25 at the day's end, 27..30 on the day.
    virtual void announce_award(LEAGUE& league, int32_t event_type);

    // --- Storylines ---------------------------------------------------------------
    // Offers the storyline engine a start for the trigger (0: a random start).
    virtual void start_storyline(DATABASE& database, LEAGUE* league, int32_t trigger);
    virtual void proceed_ongoing_stories(DATABASE& database);

    // --- Saving, dumps, cards, pictures and the window ------------------------------
    virtual bool save_database(DATABASE& database);
    virtual void write_last_date_simulated(DATABASE& database);
    // Counts the baseball cards again through the installed recounter (none: nothing).
    virtual void update_card_pictures_for_year(int32_t year);
    virtual void make_season_almanac(int32_t year);
    virtual void run_automatic_database_dumps(bool yearly, int32_t month, int32_t year);
    virtual void clear_trade_offer_marks(DATABASE& database);
    virtual void delete_old_messages(DATABASE& database);
    virtual void update_player_pictures(int32_t league_id, bool forced);
    virtual void pump_messages();

    // --- Retirements ------------------------------------------------------------------
    // The player qualifies for the league's Hall of Fame.
    virtual bool qualifies_for_hall_of_fame(PLAYER& player, LEAGUE& league);
    // The player's performance of the season (0 none).
    virtual double season_performance(PLAYER& player, int32_t year);
    // The player has a batting or pitching line of a year after the one given.
    virtual bool has_line_after(PLAYER& player, int32_t year);
    // The year of his last batting line (a pitcher's last pitching line); 0 when none.
    virtual int32_t last_season_played(PLAYER& player);
    // The league's reference value of the player's position (a pitcher's role); 0 when none.
    virtual int32_t position_reference_value(LEAGUE& league, PLAYER& player);
    // His season in the league fell short of it: a pitcher of 2 or more games
    // whose ERA less the margin exceeds the league's, a batter of 10 or more
    // games whose average plus .055 is below the league's (with
    // any_short_season, fewer than 6 games too).
    virtual bool poor_season(PLAYER& player, LEAGUE& league, double era_margin, bool any_short_season);
    // His career regular-season wins, hits and home runs in the league.
    virtual void career_milestone_totals(PLAYER& player, LEAGUE& league, int32_t& wins, int32_t& hits,
                                         int32_t& home_runs);
    // He played at major-league level (the least form: service time in the majors).
    virtual bool played_in_major_league(PLAYER& player);
    // The player's career summary line for a team's retirement notes.
    virtual std::string career_summary(PLAYER& player);
    virtual void send_retirement_summary(TEAM& team, const std::string& notes);
    virtual void send_staff_retirement_message(TEAM& team, COACH& coach);
    // A new random coach of the job for the league, added to the database (with former_player, made from
    // one of the coach candidates when the generator finds one); null when none.
    virtual COACH* create_replacement_coach(DATABASE& database, LEAGUE& league, int32_t job,
                                            bool former_player);

    // --- The stand-ins' record ----------------------------------------------------------
    std::map<std::string, int32_t> stand_in_calls;

protected:
    void record_stand_in(const char* name) { ++stand_in_calls[name]; }

private:
    // The players' own values of the day's player update, made when first needed.
    std::shared_ptr<WORKING_VALUES_MEMO> day_values_;
};

// The recount of the baseball cards on 31 December (the report layer's); null: none.
using BB_CARD_RECOUNTER = void (*)(int32_t year);
void install_bb_card_recounter(BB_CARD_RECOUNTER recounter);

// The installed services; the default ones when none are installed.
DAY_SERVICES& day_services();
// Installs the services (null: the default ones). The caller keeps ownership.
void install_day_services(DAY_SERVICES* services);
