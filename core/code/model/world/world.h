// WORLD: the root record of a saved game: its date, owned lists and world-wide settings.
//
// The database owns exactly one WORLD while a saved game is loaded and keeps
// it in world.dat, whose record (world_stored_form.cpp) also carries the
// table of stored-form versions of every other saved file (stored_forms.h).
#pragma once

#include <cstdint>

#include "model/world/stored_forms.h"
#include "model/world/world_password.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class LEAGUE_EVENT;

// The rating display scales the pages read (codes 0 none .. 6 "1 to 100"),
// refreshed by every read and write of world.dat.
enum RATING_SCALE_SLOT : int32_t {
    RATING_SCALE_ACTUAL = 0,
    RATING_SCALE_POTENTIAL = 1,
    RATING_SCALE_OTHER = 2,
    RATING_SCALE_COACH = 3,
};
inline uint8_t rating_scales[4] = {4, 4, 4, 4};

// The commissioner automator's steps, in their order.
constexpr int32_t AUTOMATOR_STEPS = 10;
// The last step ("Create & send result emails") is stored apart from the others.
constexpr int32_t AUTOMATOR_SEND_RESULT_EMAILS = 9;

// One transfer setting of the online league (kept while the program runs,
// never stored).
struct TRANSFER_SETTINGS {
    ZIRK_STRING host;
    ZIRK_STRING user;
    ZIRK_STRING password;
    ZIRK_STRING path;
    ZIRK_STRING file_name;
    ZIRK_STRING url;
    int32_t port = 21;
    int32_t value_b = 0;
    uint8_t flag = 0;           // download record: use FTP to download the league file
    int32_t transfer_mode = 0;  // 1 or 2
    int32_t security_mode = 0;  // 0..2
};

class WORLD : public DATA_DEVICE_CLIENT {
public:
    // Every default, empty lists, the world-version slot -1, and the beard
    // styles share 100 - no_beard_percent.
    WORLD();
    // Deletes the nations, leagues, scheduled games, league events and
    // schools, in that order.
    ~WORLD() override;
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    // The world.dat record (after the common header). Both need
    // ongoing_stories_link attached and detach it: a write without it fails,
    // and so does a read of version 32 or later. A nation without name or
    // abbreviation fails the read with an error box.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The record at the world version of the DATA_IO's stored forms when
    // writing (an older version gets that version's layout, with the fields
    // it no longer keeps written empty, and no password); reading takes the
    // version and the table of record versions the record holds (into
    // stored_forms). The ongoing-story link stays attached.
    bool serialize(DATA_IO& io) override;

    // --- League event calendar queries (world_event_queries.cpp) ---------------------
    // The first event of the league (league_id 0: any league) and type,
    // whatever its date and flags; null when there is none.
    LEAGUE_EVENT* find_league_event(int32_t league_id, int32_t type) const;
    // True when an event of the type for the league (0: any league) is
    // neither deleted nor over and lies on a day after the current date (an
    // event of today is not pending).
    bool has_pending_league_event(int32_t type, int32_t league_id) const;
    // The first event of the league (0: any) and type that is neither deleted nor over and lies today or on a
    // later day; null when none is still to come.
    LEAGUE_EVENT* find_coming_league_event(int32_t league_id, int32_t type) const;
    // True when an event of today of the league (0: any) and type is neither
    // deleted nor over; with include_finished, deleted and over ones count too.
    bool is_league_event_today(bool include_finished, int32_t league_id, int32_t type) const;
    // The first event on the date's day of the league (0: any) that is not a
    // month or week award (types 27..30), whatever its flags; null when none.
    LEAGUE_EVENT* find_league_event_on(int32_t league_id, const CALENDAR_DATE& date) const;
    // The first custom event (type 0) of today of the league (0: any),
    // whatever its flags; null when none.
    LEAGUE_EVENT* find_todays_custom_event(int32_t league_id) const;
    // True when an event of the first-year player draft that is not deleted
    // lies on the date's day for the league (0: any).
    bool has_first_year_draft_on(int32_t league_id, const CALENDAR_DATE& date) const;
    // Appends to list (not owning) the events of the league (0: any) from the
    // day of from to the day of to, both included, that are not deleted and
    // of a type below 27 (over and custom events too), in slot order; then
    // sorts the whole list by date, earliest first (events of one day keep
    // their order).
    void collect_league_events(int32_t league_id, const CALENDAR_DATE& from, const CALENDAR_DATE& to,
                               PTRARRAY& list) const;
    // Every event of today of the league (0: any) and type that is neither
    // deleted nor over is marked over.
    void mark_league_event_over(int32_t league_id, int32_t type);
    // Every event whose number is the one given is marked deleted and over
    // (the league news page keeps the number the user chose to delete).
    void delete_chosen_league_event(int32_t event_number);

    // --- The league event calendar (world_league_event_list.cpp) ---------------------
    // Creates an event (LEAGUE_EVENT) of that day, type, league and name (null:
    // empty); types 1, 2, 4, 6 and 7 need a human's action. It takes the slot
    // of the first deleted event, or is appended; its number is its slot + 1.
    void add_league_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id, const char* name);
    // Flags deleted every event of exactly that league (0 only league 0) and
    // type, whatever its date and flags.
    void delete_league_events(int32_t league_id, int32_t type);

    // --- League schedules (world_league_schedule.cpp) ---------------------------------
    // A new schedule for the league. For the regular season (game type 0) a
    // default schedule file is tried first; failing that the generator builds
    // one (the strict schedule editor refuses leagues with inter-league play
    // or an unbalanced schedule) and the season's calendar is planned again.
    // Spring training (type 2) only adds its games. A refused or failed
    // creation keeps the league's games as they were; a schedule that gives
    // teams fewer games than asked is kept and reported.
    bool create_league_schedule(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                                int32_t typical_series, bool balanced, bool inter_league, int32_t game_type,
                                bool strict);

    // --- School of a new player (world_school_pick.cpp) --------------------------------
    // The school (college or high school) a new player of the home city and
    // nation comes from when he enters the league: mostly one of the ten
    // schools nearest his home in his nation (every one within 10 miles),
    // else any of the league's nation, drawn by the squares of their pick
    // weights. Null when the league is unknown, no school fits or every
    // candidate weighs 0. Overwrites the schools' working distances.
    class SCHOOL* pick_school(int32_t city_id, bool college, int32_t league_id, int32_t nation_id);

    // --- Calendar and lists ----------------------------------------------------------
    CALENDAR_DATE current_date;
    CALENDAR_DATE secondary_date;
    PTRARRAY leagues{0, 0};             // LEAGUE*, owned; league id = slot + 1
    PTRARRAY nations{0, 0};             // NATION*, owned
    PTRARRAY scheduled_games{1000, 0};  // SCHEDULED_GAME*, owned
    PTRARRAY league_events{0, 0};       // LEAGUE_EVENT*, owned
    PTRARRAY scratch_list{0, 0};        // not owned, not stored
    PTRARRAY schools{1000, 0};          // SCHOOL*, owned
    int32_t world_start_year = 2008;
    int32_t last_manager_id = 0;  // refreshed by the database save
    // The database's ongoing stories (ONGOING_STORY*), attached for one read
    // or write; not owned.
    PTRARRAY* ongoing_stories_link = nullptr;
    // The world.dat version last read or written (-1: neither).
    int32_t world_version = -1;
    // The table of record versions last read (the stored forms the world's
    // other files are read under, each with its own kind at its header's
    // version) or written (the current versions).
    STORED_FORMS stored_forms = current_stored_forms();

    // --- Flags -----------------------------------------------------------------------
    uint8_t acting_as_notice_shown = 0;
    uint8_t notices_suppressed = 0;
    // At least one beard style has a frequency above 0; derived on reading.
    uint8_t beard_weights_set = 1;

    // --- Player, game and AI settings ------------------------------------------------
    double batter_development_speed = 1.0;
    double batter_aging_speed = 1.0;
    double pitcher_development_speed = 1.0;
    double pitcher_aging_speed = 1.0;
    double financial_coefficient = 1.0;  // applied to every money amount shown
    uint8_t scouting_system_enabled = 1;
    uint8_t coaching_system_enabled = 1;
    uint8_t injuries_enabled = 1;
    int32_t injury_frequency = 0;
    int32_t trading_preference = 0;
    int32_t trading_difficulty = 0;
    int32_t ai_trading_frequency = 0;
    int32_t position_player_fatigue = 2;
    uint8_t player_development_disabled = 0;
    uint8_t online_league_mode = 0;
    uint8_t hidden_players_enabled = 1;
    uint8_t personality_ratings_enabled = 1;
    uint8_t delete_never_major_retirees = 0;
    uint8_t sabermetric_lineups = 1;
    // Computer player evaluation weights, percent; they sum to 100.
    uint8_t current_year_stats_weight = 40;
    uint8_t previous_year_stats_weight = 15;
    uint8_t two_years_ago_stats_weight = 5;
    uint8_t ratings_weight = 40;
    int16_t adjust_hitters_at_bats = 250;
    int16_t weaken_hitters_at_bats = 50;
    int16_t adjust_pitchers_innings = 25;
    int16_t weaken_pitchers_innings = 10;
    uint8_t random_splits_enabled = 1;
    uint8_t morale_system_enabled = 1;
    uint8_t keep_career_splits = 1;  // 2 all, 1 major league only, 0 none
    uint8_t keep_career_fielding_stats = 1;
    uint8_t keep_career_postseason_stats = 1;
    uint8_t talent_change_randomness = 100;  // 1..200
    uint8_t dynamic_top_prospects = 0;
    uint8_t suspensions_enabled = 1;
    uint8_t drug_suspensions_enabled = 1;
    uint8_t hide_injury_rating = 0;
    int16_t scouting_accuracy = 0;  // -2..2
    int32_t reserved_option_a = 0;
    uint8_t reserved_option_b = 0;
    // Set for a world just made, until its first day is simulated.
    uint8_t first_day = 0;
    // Copied into the saved-games entry.
    CALENDAR_DATE reserved_date_a;
    CALENDAR_DATE reserved_date_b;

    // --- Display settings ------------------------------------------------------------
    uint8_t actual_ratings_scale = 4;
    uint8_t potential_ratings_scale = 4;
    uint8_t coach_ratings_scale = 4;
    uint8_t other_ratings_scale = 4;
    uint8_t overall_rating_display = 0;  // 0 stars, 1 20 to 80, 2 none
    uint8_t cut_ratings_at_max = 1;
    uint8_t overall_based_on_all_players = 0;
    uint8_t overall_based_on_ai_evaluation = 0;

    // --- Saving and logs -------------------------------------------------------------
    uint8_t auto_save = 1;  // 1 yearly, 2 monthly, 3 weekly, 4 daily
    uint8_t save_box_scores_from = 4;
    uint8_t save_game_logs_from = 4;
    uint8_t save_replays_from = 3;
    uint8_t keep_news_logs = 0;  // 0 none, 1 last 2 years, 2 last 10 years, 3 all
    uint8_t keep_injury_logs = 0;
    uint8_t keep_transaction_logs = 0;
    uint8_t monthly_dump_csv = 0;
    uint8_t monthly_dump_access = 0;
    uint8_t monthly_dump_mysql = 0;
    uint8_t yearly_dump_csv = 0;
    uint8_t yearly_dump_access = 0;
    uint8_t yearly_dump_mysql = 0;
    uint8_t archive_html_annually = 0;

    // --- Pictures --------------------------------------------------------------------
    uint8_t player_pictures_for = 2;  // 2 all, 1 major league only, 0 none
    uint8_t create_player_pictures = 0;
    uint8_t player_picture_update_mode = 1;
    uint8_t coach_pictures_for = 1;
    int32_t picture_colour_mode = 0;  // 0 normal, 1 black & white, 2 sepia; stored as a byte
    int16_t no_beard_percent = 70;    // share of new faces without a beard

    // --- Online league ---------------------------------------------------------------
    int32_t forced_ftp_mode = 0;  // stored as a byte
    uint8_t prefer_html_download = 0;
    uint8_t automator_steps[AUTOMATOR_STEPS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int32_t automator_dfa_days = 3;
    int32_t automator_sim_days = 3;
    int32_t team_file_after_import = 0;  // 0 keep, 1 delete, 2 rename
    ZIRK_STRING league_url;
    ZIRK_STRING league_logo_url;
    ZIRK_STRING league_logo_caption;
    TRANSFER_SETTINGS league_file_upload;
    TRANSFER_SETTINGS league_file_download;
    TRANSFER_SETTINGS report_upload;
    TRANSFER_SETTINGS team_file_transfer;
    ZIRK_STRING email_user_name;
    ZIRK_STRING email_password;
    ZIRK_STRING email_sender_address;
    ZIRK_STRING smtp_server;
    ZIRK_STRING email_sender_name;
    int32_t smtp_port = 25;
    uint8_t smtp_use_ssl = 0;
    // The commissioner password (a salted hash; password.password_given says
    // whether it was entered since the world was loaded).
    WORLD_PASSWORD password;

private:
    // Everything after the version table and the spare words, at the
    // DATA_IO's world version; body_forms are the DATA_IO's stored forms,
    // which take the online-league flag once it is read.
    bool serialize_body(DATA_IO& io, STORED_FORMS& body_forms);
};

// The loaded world's current date; an unset date without a loaded world.
CALENDAR_DATE world_today();

// Gives every beard style of the face kit an equal part of the share.
void spread_beard_weights(int32_t share);

// The schedule editor's "rebuild": a new regular season for the league,
// refused once one of its games has been played; reports by message.
void schedule_rebuild(int32_t league_id);
