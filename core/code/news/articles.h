// The news articles of a season: trades, the top prospects, awards and accomplishments, league evolution,
// league events, injuries, suspensions, owner changes, the championship and the game recap.
//
// Each composer posts its article(s) through DATABASE::add_message, dated
// today, with the ids of the players, clubs and leagues it concerns (they
// decide delivery and the pages that list it). Subjects and bodies come from
// the text engine's categories or the composer's own literal texts; the
// club news and player history lines go through the text logs' cache.
#pragma once

#include <cstdint>
#include <string>

class COACH;
class LEAGUE;
class MAIL_MESSAGE;
class PERSON;
class PLAYER;
class PTRARRAY;
class SUB_LEAGUE;
class TEAM;
class TEXT_GAME_VIEW;
class TRADE;
class ZIRK_STRING;

// --- Trades and prospects (trade_news.cpp) ------------------------------------------------------
// The executed trade; nothing when a club or the first club's league is missing.
void send_trade_news(TRADE& trade);
// The side's text of the trade article (a player traded from a minor league
// club reads "-year-old  minor league "), or "nothing".
std::string describe_traded_side(const TRADE& trade, int32_t side);
// The ranked prospects (PLAYER*, best first) of the league; nothing for an empty list.
void send_top_prospects_news(const PTRARRAY& ranked, LEAGUE& league);

// --- Awards and accomplishments (award_news.cpp) -------------------------------------------------
void send_player_of_the_week_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_pitcher_of_the_month_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_batter_of_the_month_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_rookie_of_the_month_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
// The awards of the year; nothing when the club is null.
void send_pitcher_award_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_hitter_award_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_rookie_award_news(PLAYER& player, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
// The fielding awards of a sub-league; winners is the composed list (see defense_award_line).
void send_defense_award_news(const std::string& winners, LEAGUE* league, SUB_LEAGUE* sub_league);
// One line of the fielding award winners: "Catcher: <tag> (<club tag>)\n"
// (the list begins with "\n").
std::string defense_award_line(int32_t position, PLAYER& player, TEAM* team);
// The manager award; the winner is a human manager or the club's manager coach.
void send_manager_award_news(PERSON& manager, TEAM* team, LEAGUE* league, SUB_LEAGUE* sub_league);
// The league leaders step at the start of the playoffs (the caller records
// the triple crown first: its ordinal counts the league's accomplishments of
// that kind).
void send_batting_triple_crown_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_pitching_triple_crown_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_batting_400_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league);
void send_batting_title_news(PLAYER& player, LEAGUE* league, SUB_LEAGUE* sub_league);
// Hall of Fame induction; the caller fills the player's pitching scratch
// totals with his career totals first.
void send_player_career_news(PLAYER& player, LEAGUE* league);
void send_unhappy_player_news(PLAYER& player, TEAM& team, LEAGUE* league);

// --- League evolution (league_evolution_news.cpp) ------------------------------------------------
// Change types of a league's evolution.
enum LEAGUE_EVOLUTION_CHANGE : int32_t {
    EVOLUTION_EXPANSION = 0,
    EVOLUTION_RELOCATION = 1,
    EVOLUTION_NEW_NICKNAME = 2,
    EVOLUTION_SCHEDULE_LENGTH = 3,
    EVOLUTION_ACTIVE_ROSTER = 4,
    EVOLUTION_EXPANDED_ROSTER = 5,
    EVOLUTION_SECONDARY_ROSTER = 6,
    EVOLUTION_DISABLED_LIST = 7,
    EVOLUTION_DESIGNATED_HITTER = 8,
    EVOLUTION_REFUSE_ASSIGNMENT = 9,
    EVOLUTION_MINOR_LEAGUE_OPTIONS = 10,
    EVOLUTION_DFA_PERIOD = 11,
    EVOLUTION_WAIVER_PERIOD = 12,
    EVOLUTION_FREE_AGENCY_YEARS = 13,
    EVOLUTION_ARBITRATION_YEARS = 14,
    EVOLUTION_MOUND_LOWERED = 15,
    EVOLUTION_MOUND_RAISED = 16,
};
// The "BREAKING NEWS" article to every manager of the league and the dated
// line of the league's evolution list, after the caller made the change.
void send_league_evolution_news(LEAGUE& league, int32_t change, bool increase, int32_t value);

// --- League events (league_event_news.cpp) -------------------------------------------------------
// The article of a league calendar event (types 1..19; two for the
// offseason with arbitration). Type 15 is left out with the playoffs disabled.
void send_league_event_news(int32_t event_type, LEAGUE& league);

// --- Injuries and suspensions (injury_news.cpp) -----------------------------------------------------
// A notable new injury: in a game (the opponent given; the game's view may
// be null), or outside a game naming the injury's record (record_flag) or
// quoting the incident.
void send_injury_news(PLAYER& player, TEAM& team, TEAM* opponent, const TEXT_GAME_VIEW* game,
                      bool record_flag, const ZIRK_STRING& description);
void send_injury_setback_news(PLAYER& player, TEAM& team);
// The trainer's letter to the human manager of the player's club.
void send_injury_setback_letter(PLAYER& player, TEAM& team);
// The suspension articles: a failed drug test (also writes the suspension
// letter), an ejection for arguing a strike call (the batter of the batting
// team) and a brawl (the batter and the pitcher, both suspended alike).
void send_drug_suspension_news(PLAYER& player, TEAM* team);
void send_ejection_suspension_news(PLAYER& batter, TEAM& batting_team, TEAM& fielding_team,
                                   const TEXT_GAME_VIEW* game);
void send_brawl_suspension_news(PLAYER& batter, PLAYER& pitcher, TEAM& batting_team, TEAM& fielding_team,
                                const TEXT_GAME_VIEW* game);

// --- Owners, the championship and recaps (owner_playoff_news.cpp) -------------------------------
// The new owner of the club (died: the old owner's son took over; else the
// club was sold); a letter to the club's human manager as well.
void send_owner_change_news(TEAM& team, COACH* old_owner, COACH& new_owner, bool died);
// The game that decided the final of a top league (no article for a league
// with a parent league or a series that is not the last round's).
void send_playoff_game_news(LEAGUE& league, TEAM& visitors, TEAM& home, int32_t visitor_runs,
                            int32_t home_runs, const TEXT_GAME_VIEW* game);
// The user's recap of a watched game; the posted message (owned by the
// database) so the caller can link names in it, or null when it was not
// posted (an empty headline or text, or the database could not keep it).
MAIL_MESSAGE* send_game_recap_news(LEAGUE* league, TEAM& visitors, const ZIRK_STRING& headline,
                                   const ZIRK_STRING& text);
