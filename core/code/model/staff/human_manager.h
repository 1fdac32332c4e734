// HUMAN_MANAGER: the user's person in a world: password, rights, settings, lists and stored forms.
//
// A manager is a PERSON (person_type 2) extended by what belongs to the
// player of the game: his password, his commissioner rights, which areas of
// team management he leaves to the computer, his vacation settings, what
// stops auto-play, which news he receives, his shortlists, notes and
// reminders, the seasons he managed and the teams that offered him a job.
//
// The password is kept only as a salted, slow hash (PASSWORD_HASH); the
// text itself is never stored. The world's commissioner password opens any
// manager (check_password).
//
// Files: human_manager.cpp (construction, password, rights),
// human_manager_stored_form.cpp (the human_managers.dat record and the
// manager block of a team file), manager_history.cpp (seasons, shortlists,
// recently opened players, job contacts, reminders), human_manager_career.cpp
// (taking over a team).
#pragma once

#include <cstdint>

#include "model/person/person.h"
#include "model/staff/human_manager_note.h"
#include "model/staff/manager_history.h"
#include "mytools/password_hash.h"
#include "zirk/ptrarray.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class TEAM;
class TEAM_HISTORY;

// The human_managers.dat format this program writes. Version 10 stores the
// password as a salted hash in place of the enciphered text, and no longer
// stores the key it was enciphered with.
constexpr int32_t HUMAN_MANAGERS_FILE_VERSION = 10;
constexpr int32_t HUMAN_MANAGERS_HASHED_PASSWORD_VERSION = 10;

// Areas of team management, the index into control and vacation_control.
enum MANAGER_CONTROL_AREA : int32_t {
    CONTROL_ROSTER_MOVES = 0,
    CONTROL_LINEUPS = 1,         // lineups, depth charts, pitching staff
    CONTROL_MINOR_SIGNINGS = 2,  // minor league signings and releases
    CONTROL_TRANSACTIONS = 3,
    CONTROL_TRADES = 4,            // initiating and reacting to trades
    CONTROL_MINOR_LINEUPS = 5,     // minor league lineups, depth, pitching
    CONTROL_MINOR_PROMOTIONS = 6,  // minor league promotions and demotions
    MANAGER_CONTROL_AREAS = 7,
};

// News subscription switches, the index into news_categories.
constexpr int32_t MANAGER_NEWS_CATEGORIES = 9;
// Players he may shop around each day.
constexpr uint8_t MANAGER_SHOP_PLAYERS = 3;

class HUMAN_MANAGER : public PERSON {
public:
    // Every field its default; person_type 2, height 183, weight 190,
    // loyalty 150, facial type 4; random_a and random_b drawn (1..60000).
    HUMAN_MANAGER();
    // Frees the season records, notes, recent player ids and job contacts,
    // empties the shortlists (their persons belong to the database), then
    // the PERSON part.
    ~HUMAN_MANAGER() override;
    HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
    HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;

    // --- Stored forms (human_manager_stored_form.cpp) --------------------------
    // The human_managers.dat record; false at the first failing item or for
    // a version this program does not know (the record is then incomplete and
    // the load is to be discarded). Reading an older record deciphers its
    // password and keeps only its hash. The pending-password flag is written
    // as 0 and read as 0: its text is never stored, and applying an empty
    // pending text after a load would remove the password.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;
    // The manager block of a team file; reading changes only what the block
    // carries (not names, rights, seasons or job contacts).
    bool read_team_file_block(DATA_DEVICE& device);
    bool write_team_file_block(DATA_DEVICE& device);

    // --- Password --------------------------------------------------------------
    // Replaces the password by the text (kept only as its hash); an empty
    // text means no password. False, with the old password kept, when the
    // hash cannot be made.
    bool set_password(const char* text);
    // True when the text opens this manager: always when he uses no password
    // or has none; with commissioner_session set (the caller acts for a
    // commissioner who has logged in with his own password); else when the
    // text is his password or the loaded world's commissioner password.
    bool check_password(const char* text, bool commissioner_session = false) const;
    // Draws a new salt for the stored password, so that no text opens him
    // until set_password gives him a new one.
    void generate_password_key();
    // At log-in: the age brought up to date, shop_players_left 3, login_flag 0.
    void reset_session_state();

    // --- Rights ------------------------------------------------------------------
    // Draws a new rights number: a multiple of the divisor for a
    // commissioner, else a number that is none; without the flag he then
    // takes the team and league of the team he manages, if any.
    void set_commissioner_rights(bool commissioner);
    bool is_commissioner() const;
    // True for a commissioner; else when the id is his team's or the team's
    // parent club is his team.
    bool has_team_rights(int32_t team_id) const;

    // Deletes every note.
    void free_notes();

    // --- Career (human_manager_career.cpp) ----------------------------------------
    // He becomes the team's human general manager: the computer's general
    // manager (an affiliate's manager too) is fired without texts, the team
    // loses its scouting list, he joins it (joined_team_today set), the news
    // of his arrival is posted, the organisation's scouting director looks at
    // every player, the team's offers to coaches are withdrawn, and in the
    // off-season of a league with salary arbitration the league's arbitration
    // step runs for the team.
    void take_over_team(TEAM& team);
    // He leaves his team (a resignation, another job, "Start Unemployed"): he is retired from it and, when the
    // team is his, it goes back to the computer: its two human-control fields are cleared, its scouting list
    // emptied and the post he held (general manager, an affiliate's manager) is wanted. team may be null (his
    // team no longer exists).
    void leave_team_to_computer(TEAM* team);

    // --- Seasons, shortlists, recent players, job contacts, reminders
    // (manager_history.cpp) ----------------------------------------------------
    // The season record of that team and year, searched from the newest; with
    // create, a new one (dated that year, in the team's league) when missing,
    // counting a new season when he has no record of that year at all.
    TEAM_HISTORY* get_team_history(int32_t team_id, int32_t year, bool create);
    // Games, wins, losses and percentage over his seasons (one league, or all
    // for 0). Records without a league take their team's league.
    void get_career_record(MANAGER_CAREER_RECORD& record, int32_t league_id);
    // His reputation as a general manager, 0..10.
    int32_t get_reputation() const;
    bool has_managed_in_league(int32_t league_id) const;
    // Year of his first (last) season in the league; 0 when none.
    int32_t get_first_season_in_league(int32_t league_id) const;
    int32_t get_last_season_in_league(int32_t league_id) const;
    // Seasons in the league; two teams of the same year, in a row, count once.
    int32_t count_seasons_in_league(int32_t league_id) const;

    bool is_shortlisted(int32_t player_id) const;
    // Appends the game database's player with that id unless he is there
    // already or no player has the id.
    void add_to_shortlist(int32_t player_id);
    void remove_from_shortlist(int32_t player_id);
    bool is_coach_shortlisted(int32_t coach_id) const;
    void add_coach_to_shortlist(int32_t coach_id);
    void remove_coach_from_shortlist(int32_t coach_id);

    // Records that the player's page was opened: the id moves to the end,
    // the list keeps the newest 10.
    void add_recent_player(int32_t player_id);
    // The id at index i of the recent players (oldest first); 0 outside.
    int32_t get_recent_player(int32_t index) const;

    // Dates the team's job contact today (adding it when new).
    void record_job_contact(int32_t team_id);
    // The team's offer is less than 90 days old.
    bool had_recent_job_contact(int32_t team_id) const;
    // The team's offer is dated before today.
    bool has_earlier_job_contact(int32_t team_id) const;

    // Once per game day: counts the active reminders down; one that reaches
    // 0 posts the notice "Reminder: " + its title and, when it repeats,
    // starts again at repeat_days.
    void count_down_reminders();

    // --- Fields after the PERSON part, in declaration order --------------------
    PTRARRAY team_histories;    // TEAM_HISTORY*, owned: one per team and season managed, oldest first
    PTRARRAY notes;             // MANAGER_NOTE*, owned
    ID_LIST recent_players;     // players whose pages he opened, newest last
    ZIRK_STRING email_address;  // "E-mail Address"
    int32_t manager_value_a = 0;
    uint8_t joined_team_today = 0;  // he took over his team today (the owners leave him alone)
    uint8_t seasons_managed = 0;  // different seasons in team_histories
    uint8_t shop_players_left = MANAGER_SHOP_PLAYERS;
    int32_t manager_value_b = 0;
    uint8_t on_vacation = 0;
    // Who handles each area (MANAGER_CONTROL_AREA): the settings page's codes.
    uint8_t control[MANAGER_CONTROL_AREAS] = {};
    uint8_t vacation_control[MANAGER_CONTROL_AREAS] = {};
    // What stops auto-play.
    uint8_t exit_on_dtd_injury = 0;
    uint8_t exit_on_injury = 1;
    uint8_t exit_on_personal_message = 1;
    uint8_t exit_on_trade_offer = 1;
    uint8_t exit_on_dl_eligible = 1;
    int32_t injury_limit_days = 3;  // 0 no limit, 3, 5, 7, 14, 21, 30, 60
    int32_t dtd_drop_percent = 20;  // 0 no limit, 5 .. 30
    PASSWORD_HASH password;         // the log-in password's hash; none by default
    ZIRK_STRING pending_password;   // a new password waiting to be applied; never stored
    // The confirmation of pending_password typed with it; never stored.
    ZIRK_STRING pending_confirmation;
    // Made in the managers dialog and not yet committed by its owner (his
    // commissioner mode, team and password may still be chosen); never stored.
    uint8_t new_in_dialog = 0;
    uint8_t manager_flag_b = 0;
    uint8_t password_pending =
        0;                        // pending_password is to be applied; stored as 0 (the text is never stored)
    // Which of his games are played in detail, with their game log and replay
    // (0 all, 1 his league, 2 his organisation, 3 his teams, 4 the top
    // leagues). Not stored: kept in memory until his settings page keeps it.
    uint8_t follow_games = 3;
    uint8_t use_password = 0;     // "Use password for login"
    uint8_t cannot_be_fired = 0;  // "Cannot be fired"
    int32_t rights = 1;           // commissioner exactly when a multiple of the divisor
    int32_t news_level = 3;       // 0..5
    uint8_t news_shortlisted = 1;  // "News involving shortlisted players"
    uint8_t login_flag = 0;        // never stored
    uint8_t manager_flag_c = 1;
    uint8_t news_categories[MANAGER_NEWS_CATEGORIES] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Drawn at creation (1..60000) and kept for ever.
    int32_t random_a = 0;
    int32_t random_b = 0;
    int16_t owner_goodwill = 0;  // the owners' goodwill over his career, from the season-end reviews
    PTRARRAY shortlist_players;  // PERSON* of players, not owned
    PTRARRAY shortlist_coaches;  // PERSON* of coaches, not owned
    PTRARRAY job_contacts;       // MANAGER_JOB_CONTACT*, owned

private:
    // The fields of the team-file block, both directions.
    bool serialize_team_file_block(DATA_IO& io);
};

// The managers by last name, byte by byte (flag set A..Z, clear Z..A), equal names by person id in the same
// direction; a manager without a last name comes after those with one whatever the flag.
int16_t compare_human_managers_by_last_name(const HUMAN_MANAGER* a, const HUMAN_MANAGER* b, int32_t flag);
