// PLAYER_SERVICES: what a player's contracts, injuries, scouting and morale ask of the parts of the game
// above the records: the database's injury tables, scouting reports, offers and storylines; the text
// engine and the letters, news and personal messages; player development; the computer general manager.
//
// One object is installed for the whole program, in the manner of the record
// lookups: the database installs its services when it is created (injury
// tables, reports, offers, storylines, money texts, the top league); the
// layers above it install a derived object that adds theirs. The bodies here
// are the stand-ins that answer until then: the lookups answer "none", a text
// of the text engine reads "#Error: category not found", and every letter,
// news item, development step and roster routine is only recorded (the
// calls are counted by name, nothing is written).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "zirk/zirk_string.h"

class COACH;
class CONTRACT_OFFER;
class HUMAN_MANAGER;
class INJURY;
class LEAGUE;
class PERSON;
class PLAYER;
class PTRARRAY;
class SCOUTING_REPORT;
class TEAM;
class TRADE;
struct OFF_FIELD_INJURY;

// The text of a category the text engine does not hold.
inline constexpr const char* MISSING_CATEGORY_TEXT = "#Error: category not found";

// Storyline triggers the players raise.
enum PLAYER_STORYLINE_TRIGGER : int32_t {
    STORYLINE_TRIGGER_CHAMPIONSHIP = 31,  // a league's final series decided, with the champion
    STORYLINE_TRIGGER_MORALE_EVENT = 33,
    STORYLINE_TRIGGER_ROLE_COMPLAINT = 34,
    STORYLINE_TRIGGER_EXTENSION_WISH = 35,
    STORYLINE_TRIGGER_BRAWL = 36,  // a bench-clearing brawl, with its two players
};

// The option letters (PLAYER_SERVICES::send_option_letter).
enum OPTION_LETTER : int32_t {
    OPTION_LETTER_DECLINED = 0,
    OPTION_LETTER_EXERCISED = 1,
    OPTION_LETTER_TEAM_DECISION = 2,
    OPTION_LETTER_TEAM_DECISION_WITH_PLAYER_OPTION = 3,
};

// The kinds of a player's honours in the league's news.
enum HONOUR_NEWS : int32_t {
    HONOUR_HALL_OF_FAME = 0,
    HONOUR_PLAYER_OF_THE_WEEK = 1,
    HONOUR_PITCHER_OF_THE_MONTH = 2,
    HONOUR_BATTER_OF_THE_MONTH = 3,
    HONOUR_ROOKIE_OF_THE_MONTH = 4,
    HONOUR_BATTING_TRIPLE_CROWN = 5,
    HONOUR_PITCHING_TRIPLE_CROWN = 6,
    HONOUR_BATTING_400 = 7,
    HONOUR_BATTING_TITLE = 8,
    HONOUR_PITCHER_AWARD = 9,
    HONOUR_HITTER_AWARD = 10,
    HONOUR_ROOKIE_AWARD = 11,
};

class PLAYER_SERVICES {
public:
    PLAYER_SERVICES() = default;
    virtual ~PLAYER_SERVICES() = default;
    PLAYER_SERVICES(const PLAYER_SERVICES&) = delete;
    PLAYER_SERVICES& operator=(const PLAYER_SERVICES&) = delete;

    // --- The database ------------------------------------------------------------
    // The injury of the catalogue with that id; null when none.
    virtual INJURY* get_injury(int32_t injury_id);
    // A weighted random injury of type 1..5 whose lengths cover the length; null when none qualifies.
    virtual INJURY* pick_random_injury(int32_t type, int32_t length);
    // A random off-field incident of the current season (restricted ones only when allowed); null when none.
    virtual OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_restricted);
    // The first injury of the catalogue named exactly so; null when none.
    virtual INJURY* find_injury_by_name(const char* name);
    // The world's top league (find_top_league); null when there is none.
    virtual LEAGUE* get_top_league();
    // The scout's (or, with -1, the scouting association's) report on the player; null when none.
    virtual SCOUTING_REPORT* find_scouting_report(int32_t scout_id, int32_t player_id);
    // Files a new report (taking it) where its scout keeps his reports; the report filed, or null.
    virtual SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report);
    // The collection of contract offers (CONTRACT_OFFER*, id = slot + 1); null without a world.
    virtual PTRARRAY* get_contract_offers();
    // The human manager at the controls; null when none.
    virtual HUMAN_MANAGER* get_current_human_manager();
    // The coach has left his club: when the pages show the ratings as he scouted them, they show them again
    // as the manager's organisation now scouts them (its scouting director, else the association).
    virtual void forget_departed_scout(int32_t coach_id);
    // The amount in the world's currency: "$1,234".
    virtual const ZIRK_STRING& get_money_string(int32_t amount);
    // Asks the storyline engine for a storyline of the trigger about these subjects; false when none started.
    virtual bool start_storyline(int32_t trigger, TEAM* team, LEAGUE* league, PLAYER* player);
    // The same about a club's manager: a coach, or a human manager (human).
    virtual bool start_manager_storyline(int32_t trigger, LEAGUE* league, PERSON& manager, bool human);

    // --- The text engine ---------------------------------------------------------
    // The text of a category with its tokens expanded for up to two persons
    // (the rest of the arguments empty), the variant chosen by the selector.
    virtual const ZIRK_STRING& get_category_text(int32_t category, PERSON* first, PERSON* second,
                                                 int32_t selector);

    // --- Letters, news and personal messages -------------------------------------
    // The player's answer to the team's contract offer.
    virtual void send_offer_answer_letter(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer);
    // The team of the earlier favoured offer is outbid by the new one.
    virtual void send_better_offer_letter(PLAYER& player, TEAM& team, LEAGUE* league,
                                          CONTRACT_OFFER& new_offer, CONTRACT_OFFER& earlier_offer);
    // The player thanks the team he signs with.
    virtual void send_signing_thanks_letter(PLAYER& player, TEAM& team, LEAGUE* league,
                                            CONTRACT_OFFER& offer);
    // The team learns that the player signed with another team.
    virtual void send_signed_elsewhere_letter(TEAM& team, PLAYER& player, TEAM& new_team);
    // The signing as news; immediate when he accepted as the offer was submitted.
    virtual void send_signing_news(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer,
                                   bool immediate);
    // A rumour about the negotiation, when an offer is submitted.
    virtual void send_negotiation_rumour_news(TEAM& team, PLAYER& player, LEAGUE* league,
                                              CONTRACT_OFFER& offer);
    // A new injury outside a game as news (record_flag: it names the
    // injury's record, else the description quotes the incident).
    virtual void send_injury_news(PLAYER& player, TEAM& team, bool record_flag,
                                  const ZIRK_STRING& description);
    // A setback as news, and the trainer's letter about it.
    virtual void send_injury_setback_news(PLAYER& player, TEAM& team);
    virtual void send_injury_setback_letter(PLAYER& player, TEAM& team);
    // The player writes to his manager about his role (first form: he demands a trade).
    virtual void send_player_role_letter(PLAYER& player, HUMAN_MANAGER& manager, bool trade_demand);
    virtual void send_player_extension_letter(PLAYER& player, HUMAN_MANAGER& manager);
    virtual void send_player_retirement_letter(PLAYER& player, HUMAN_MANAGER& manager);
    // The news of a fired manager (or general manager).
    virtual void send_manager_fired_news(TEAM& team, COACH& coach, bool general_manager);
    // The news of a club firing its human general manager.
    virtual void send_human_manager_fired_news(TEAM& team, HUMAN_MANAGER& manager);
    // The club's letter to the human general manager it fires.
    virtual void send_firing_message(TEAM& team, HUMAN_MANAGER& manager);
    // The news of a human manager taking over the club.
    virtual void send_manager_hired_news(TEAM& team, HUMAN_MANAGER& manager);
    // The letter to a human manager whom his organisation promoted to another of its clubs (his team now).
    virtual void send_promotion_letter(HUMAN_MANAGER& manager);
    // The league's news of a player's retirement announcement and of an unhappy player's trade demand.
    virtual void send_retirement_news(TEAM& team, PLAYER& player, LEAGUE* league);
    virtual void send_unhappy_player_news(PLAYER& player, TEAM& team, LEAGUE* league);
    // The league's news of a player's honour (HONOUR_NEWS): the Hall of Fame, the weekly and monthly
    // awards, the season leaders' triple crowns, .400 season and batting title. team may be null.
    virtual void send_honour_news(int32_t kind, PLAYER& player, TEAM* team, LEAGUE* league,
                                  int32_t sub_league_index);
    // The league's news of a sub-league's fielding award winners (the composed list of lines).
    virtual void send_defense_awards_news(const char* winners, LEAGUE* league, int32_t sub_league_index);
    // The league's news of a sub-league's manager of the year (a human manager or a manager coach).
    virtual void send_manager_award_news(PERSON& manager, TEAM* team, LEAGUE* league, int32_t sub_league_index);

    // --- Letters and news of suspensions, unhappiness and roster moves -----------
    // The drug suspension: the news mail, the player's history line, his
    // team's transaction line and the suspension letter (team may be null).
    virtual void send_drug_suspension_news(PLAYER& player, TEAM* team);
    // The letter on a suspension to the human manager of the player's team.
    virtual void send_suspension_letter(PLAYER& player, bool drug);
    // "Personal Message from " + position + " " + name to the team's human manager.
    virtual void send_player_complaint_letter(PLAYER& player, TEAM& team);
    // The fans' reaction to an acquisition, a loss or an extension of a
    // player of impact level 3..6, to the team's human manager.
    virtual void send_fan_reaction_letter(TEAM& team, PLAYER& player, int32_t level, bool loss, bool extension);
    // The commissioner's word on a free-agent compensation: to the signing
    // team the pick of the round it loses, to the former team what it gets
    // (round 0: only the supplemental pick).
    virtual void send_compensation_given_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                                int32_t round);
    virtual void send_compensation_received_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                                 int32_t round);
    // Salary arbitration to the club's manager: the player declined or
    // accepted the club's offer (by_player), or the arbitrator ruled for the
    // player (for_player) or the club.
    virtual void send_arbitration_letter(PLAYER& player, TEAM& team, bool for_player, bool by_player,
                                         bool declined);
    // An option year: the player declined (OPTION_LETTER_DECLINED) or
    // exercised (OPTION_LETTER_EXERCISED) his option, or the club is to
    // decide its own (OPTION_LETTER_TEAM_DECISION, with the player's option too).
    virtual void send_option_letter(TEAM& team, PLAYER& player, int32_t kind);
    // A drafted player's answer to the team's bonus offer (DRAFT_ANSWER).
    virtual void send_bonus_answer_letter(TEAM& team, PLAYER& player, int32_t answer);
    // The club's picks left unsigned at the signing deadline.
    virtual void send_unsigned_picks_letter(TEAM& team);
    // The club's picks still unsigned, days_left days before the signing deadline (0: on its day).
    virtual void send_signing_deadline_letter(TEAM& team, int32_t days_left);
    // To the human-run club: the first-year player draft is over and its picks' bonus talks begin.
    virtual void send_draft_concluded_letter(TEAM& team);
    // To the human-run club: it lost the player in the rule 5 draft.
    virtual void send_rule5_loss_letter(TEAM& team, PLAYER& player);
    // To the claiming team: its waiver claim on the owner's player no longer holds.
    virtual void send_claim_withdrawn_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
    // To the waiving organisation's human manager: the claiming team has claimed his player.
    virtual void send_waiver_claim_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
    // To the claiming team's human manager: its claim became invalid (the player's waiver state gives why).
    virtual void send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team);
    // To the team's human manager: the staff members whose contracts ran out (one line each).
    virtual void send_staff_leaving_letter(TEAM& team, const std::string& list);

    // --- Trades --------------------------------------------------------------------
    // The database's trades list (TRADE*, owned by the database); null without one.
    virtual PTRARRAY* get_trades();
    // The open trade team A drafts for team B, made when there is none; null without a database or for B 0.
    virtual TRADE* get_open_trade(int32_t team_a, int32_t team_b);
    // The database lets the player be traded (no pending trade holds him, no
    // off-season contract restriction); true without a database.
    virtual bool is_player_tradeable(int32_t player_id);
    // A computer-made trade from the team already asks for the player.
    virtual bool is_player_in_computer_offer(int32_t player_id, int32_t team_id);
    // Closes every other open trade that holds one of the trade's players.
    virtual void close_overlapping_trades(const TRADE& trade);
    // One more trade made or proposed by the computer's offer step (0..5).
    virtual void count_computer_trade(int32_t step);
    // The season's staff firings, by parent teams and by affiliates, that the league's developer report
    // prints: one more, the count so far (0 without a database), and both set back to 0.
    virtual void count_staff_firing(bool by_affiliate);
    virtual int32_t staff_firings(bool by_affiliate);
    virtual void reset_staff_firings();
    // The letters and news of trades and waivers (to human managers only).
    virtual void send_trade_proposal_letter(TEAM& proposing_team, TEAM& receiving_team, TRADE& trade);
    virtual void send_trade_answer_letter(TEAM& answering_team, TEAM& proposing_team, TRADE& trade,
                                          int32_t grade);
    virtual void send_waiver_trade_letter(TEAM& team, TEAM& other_team, bool completed);
    virtual void send_claim_executed_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
    virtual void send_claim_approved_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
    virtual void send_trade_news(TRADE& trade);

    // --- Owners and the club's business -----------------------------------------
    // A generated owner put into the team's owner slot; the owner, or null.
    virtual COACH* create_new_owner(TEAM& team);
    // The old owner's son takes over the team; the old owner retires and
    // leaves the game. The new owner, or null.
    virtual COACH* create_successor_owner(TEAM& team, COACH& old_owner);
    // A new player of the league for one game of an incomplete roster (a position 2..9 or a pitcher
    // role 11..13), stored in the world; null when none can be made. The second deletes him again.
    virtual PLAYER* create_ghost_player(LEAGUE& league, int32_t position_or_role);
    virtual void delete_ghost_player(PLAYER& player);
    // Moves the team to a new city of the league's nation with a new name and
    // colours, and announces it; false when it cannot.
    virtual bool relocate_team_to_new_city(LEAGUE& league, TEAM& team);
    // The league grows by two expansion teams with their affiliates, free
    // agents, schedule and expansion draft; false, nothing changed, when it cannot.
    virtual bool expand_league_by_two_teams(LEAGUE& league);
    // The team takes a new random nickname with new colours, logo and
    // uniform; false when no nickname can be drawn.
    virtual bool give_team_new_nickname(TEAM& team);
    // The news of a change of the league's evolution (the change type, raised
    // or lowered, the value the news tells).
    virtual void send_league_evolution_news(LEAGUE& league, int32_t change, bool increase, int32_t value);
    // The article of the league's list of its best prospects (the ranked players, best first).
    virtual void send_top_prospects_news(const PTRARRAY& ranked, LEAGUE& league);
    // The club's new owner (died: the old owner's son took over; else a sale).
    virtual void send_owner_change_news(TEAM& team, COACH* old_owner, COACH& new_owner, bool died);
    // To the club's human manager: next season's budget, the owner's goal
    // for the season, a change of the market size or of the fans' loyalty.
    virtual void send_budget_letter(TEAM& team);
    virtual void send_season_goal_letter(TEAM& team);
    virtual void send_market_size_letter(TEAM& team, bool dropped);
    virtual void send_fan_loyalty_letter(TEAM& team, bool dropped);

    // --- Player development ------------------------------------------------------
    // A ratings setback of the player (the stronger form when severe); the
    // event flag names the world's counter that records it.
    virtual void apply_development_setback(PLAYER& player, bool severe, bool event);
    // One chance-based step down of the player's speed and running (at least
    // half of the time with the flag).
    virtual void apply_speed_decline_step(PLAYER& player, bool at_least_half);

    // --- The computer general manager ------------------------------------------
    // The letter to the human manager of an affiliate on the day's players
    // received and lost (the affiliate's two day texts), from the parent's
    // general manager.
    virtual void send_roster_moves_message(TEAM& affiliate, TEAM& parent);

    // --- The end of a draft ------------------------------------------------------
    // The computer's roster management of every team of the loaded world (the
    // mode of WORLD::run_roster_management_for_all_teams).
    virtual void run_roster_management_for_all_teams(int32_t mode);
    // A newly generated player of the team's league on its roster; null when none was made.
    virtual PLAYER* add_generated_player(TEAM& team);
    // The face pictures of the world's fictional players, when the world makes them upon player creation.
    virtual void generate_fictional_pictures();
    // The player pools of the loaded world's nations filled (populate_nations, without progress).
    virtual void populate_nations();
    // Sets the loaded world's quiet mark (no team writes transaction texts while it is set) or clears it;
    // the mark as it was.
    virtual bool set_transactions_quiet(bool quiet);

    // --- The stand-ins' record -------------------------------------------------
    // How often each stand-in above was called, by its name; empty once the
    // real services answer.
    std::map<std::string, int32_t> stand_in_calls;

protected:
    void record_stand_in(const char* name) { ++stand_in_calls[name]; }
};

// The installed services; the stand-ins when none are installed.
PLAYER_SERVICES& player_services();
// Installs the services the players use (null: the stand-ins). The caller
// keeps ownership and keeps them alive while installed.
void install_player_services(PLAYER_SERVICES* services);
// True while services other than the stand-ins are installed.
bool player_services_installed();
