// WORLD: the world.dat record in every stored version with its table of record versions.
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/news/storyline_records.h"
#include "model/person/face_styles.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/school.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "model/world/world_state.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "zirk/data_io.h"

uint8_t gs_upgrade_flag = 0;
int32_t gs_current_league_id = 0;

namespace {

// The versions the table names are the ones the record classes write (the
// database checks those of the files it writes itself: names, saved games).
static_assert(current_version(RECORD_KIND_COACH) == COACHES_FILE_VERSION);
static_assert(current_version(RECORD_KIND_HUMAN_MANAGER) == HUMAN_MANAGERS_FILE_VERSION);
static_assert(current_version(RECORD_KIND_MESSAGE) == MESSAGES_FILE_VERSION);
static_assert(current_version(RECORD_KIND_PARK) == PARKS_FILE_VERSION);
static_assert(current_version(RECORD_KIND_SCOUTING_REPORT) == SCOUTING_REPORT_FORMAT_VERSION);
static_assert(current_version(RECORD_KIND_TEAM) == TEAMS_FILE_VERSION);
static_assert(current_version(RECORD_KIND_LEAGUE) == LEAGUE_DATA_VERSION);
static_assert(current_version(RECORD_KIND_STORYLINE) == STORYLINE::CURRENT_VERSION);
static_assert(current_version(RECORD_KIND_STORYLINE_ARTICLE) == STORYLINE_ARTICLE::CURRENT_VERSION);
static_assert(current_version(RECORD_KIND_ONGOING_STORY) == ONGOING_STORY::CURRENT_VERSION);

// First world versions of the later parts of the record.
constexpr int32_t FULL_TABLE_VERSION = 5;            // the whole version table and the 19 spare words
constexpr int32_t KEY_ENCIPHERED_VERSION = 12;       // the password key enciphered under a fixed key
constexpr int32_t KEY_SCRAMBLED_VERSION = 14;        // the password key scrambled
constexpr int32_t NO_OLD_TEXTS_VERSION = 18;         // the old texts between the settings are gone
constexpr int32_t EVENT_TYPES_SHIFTED_VERSION = 27;  // events of type 26 and above moved up by one
constexpr int32_t ONGOING_STORIES_VERSION = 32;      // the ongoing stories travel with the world
constexpr int32_t HASHED_PASSWORD_VERSION = 33;      // the password kept as a salted hash
constexpr int32_t NO_OLD_OPTION_BYTES_VERSION = 5;   // the 9 and 13 old option bytes are gone
constexpr int32_t AUTOMATOR_VERSION = 6;             // the automator steps
constexpr int32_t SUSPENSIONS_VERSION = 7;           // the suspension switches
constexpr int32_t RESERVED_OPTION_VERSION = 8;       // a reserved option
constexpr int32_t REPLAYS_VERSION = 9;               // the replays kept
constexpr int32_t SCOUTING_ACCURACY_VERSION = 10;    // the scouting accuracy
constexpr int32_t SECONDARY_DATE_VERSION = 16;       // the secondary date
constexpr int32_t RESULT_EMAILS_VERSION = 17;        // the automator's result e-mails step
constexpr int32_t CURRENT_LEAGUE_VERSION = 19;       // the current league
constexpr int32_t AI_OVERALL_VERSION = 20;           // overall ratings from the computer's evaluation
constexpr int32_t THIRD_TRANSFER_VERSION = 21;       // a third transfer record (up to version 24)
constexpr int32_t RESERVED_DATES_VERSION = 24;       // two reserved dates
constexpr int32_t NO_TRANSFERS_VERSION = 25;         // the transfer records are gone
constexpr int32_t DOWNLOAD_OPTIONS_VERSION = 26;     // download options; the spare byte is gone
constexpr int32_t NOTICES_VERSION = 28;              // the suppressed notices
constexpr int32_t SCHOOLS_VERSION = 29;              // the schools
constexpr int32_t INJURY_RATING_VERSION = 30;        // hiding the injury rating
constexpr int32_t LEAGUE_LINKS_VERSION = 31;         // the league's logo, address and caption
constexpr int32_t SPARE_WORDS = 19;

// The fixed key the password key of worlds of versions 12 and 13 was
// enciphered with.
constexpr const char* OLD_KEY_CIPHER = "ZQWMBTLKRDHF";

void refresh_rating_scales(const WORLD& world) {
    rating_scales[RATING_SCALE_ACTUAL] = world.actual_ratings_scale;
    rating_scales[RATING_SCALE_POTENTIAL] = world.potential_ratings_scale;
    rating_scales[RATING_SCALE_OTHER] = world.other_ratings_scale;
    rating_scales[RATING_SCALE_COACH] = world.coach_ratings_scale;
}

// Reads and drops what older versions stored and this one does not.
void skip_strings(DATA_IO& io, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        ZIRK_STRING ignored;
        io(ignored);
    }
}

// (Writing an older version writes these as empty texts and zeros.)
void skip_int32(DATA_IO& io, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        int32_t ignored = 0;
        io(ignored);
    }
}

void skip_bytes(DATA_IO& io, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint8_t ignored = 0;
        io(ignored);
    }
}

// A reserved date: int16 year, byte month, byte day.
void io_short_date(DATA_IO& io, CALENDAR_DATE& date) {
    io(date.year);
    io(date.month);
    io(date.day);
}

// The table: the world's version, then (from version 5) the other 31 slots.
// Writing puts the current versions into the slots that have a reader and
// writes the others back as read. Reading keeps the table in forms (a world
// before version 5 has its other kinds at version 1).
void io_version_table(DATA_IO& io, int32_t& world_version, STORED_FORMS& forms) {
    if (io.writing()) {
        const STORED_FORMS current = current_stored_forms();
        for (int32_t kind = 2; kind <= STORED_FORMS::KINDS; ++kind) {
            if (!record_kind_without_reader(kind)) forms.set_version(kind, current.version(kind));
        }
        world_version = io.version();
        forms.set_version(RECORD_KIND_WORLD, world_version);
        io(world_version);
        if (world_version < FULL_TABLE_VERSION) return;
        for (int32_t kind = 2; kind <= STORED_FORMS::KINDS; ++kind) io(forms.versions[kind - 1]);
        return;
    }
    int32_t version = 0;
    if (!io(version)) return;
    if (version < 1 || version > WORLD_RECORD_VERSION) {
        io.fail();
        return;
    }
    world_version = version;
    if (version < FIRST_FULL_WORLD_VERSION) gs_upgrade_flag = 1;
    if (version < FULL_TABLE_VERSION) {
        forms = oldest_stored_forms(version);
        return;
    }
    forms.set_version(RECORD_KIND_WORLD, version);
    for (int32_t kind = 2; kind <= STORED_FORMS::KINDS; ++kind) io(forms.versions[kind - 1]);
}

// The password: a hash from version 33 on, before that the key and the
// enciphered text, which are turned into the hash.
void io_password(DATA_IO& io, WORLD_PASSWORD& password) {
    if (io.in_version(HASHED_PASSWORD_VERSION)) {
        password.serialize(io);
        return;
    }
    ZIRK_STRING key("");
    ZIRK_STRING enciphered("");
    io(key);
    io(enciphered);
    if (!io.ok() || io.writing()) return;
    if (io.in_version(KEY_SCRAMBLED_VERSION)) {
        if (!key.is_empty()) key.unscramble_from_base64();
    } else if (io.in_version(KEY_ENCIPHERED_VERSION) && !key.is_empty()) {
        key.assign(UTILITY_FUNCTIONS::get_decrypted_string(key.c_str(), OLD_KEY_CIPHER));
    }
    password.password_given = 0;
    if (!password.set_from_enciphered(enciphered.c_str(), key.c_str())) io.fail();
}

// The beard frequency table: per style, one (id, frequency) pair from each
// of the five lists; the program keeps one list, so the other four are
// written empty (-1, -1).
void io_beard_table(DATA_IO& io, WORLD& world) {
    std::vector<FACE_BEARD>& beards = gs_face_styles.beards;
    int32_t count = io.writing() ? static_cast<int32_t>(beards.size()) : 0;
    constexpr int32_t LISTS = 5;
    if (!io.count(count, LISTS * (4 + 2))) return;
    if (io.writing()) {
        for (int32_t i = 0; i < count; ++i) {
            for (int32_t list = 0; list < LISTS; ++list) {
                int32_t id = list == 0 ? beards[i].id : -1;
                int16_t frequency = list == 0 ? beards[i].weight : -1;
                io(id);
                io(frequency);
            }
        }
        return;
    }
    if (count == 0) {
        spread_beard_weights(100 - world.no_beard_percent);
        world.beard_weights_set = 100 - world.no_beard_percent > 0 ? 1 : 0;
        return;
    }
    world.beard_weights_set = 0;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        for (int32_t list = 0; list < LISTS; ++list) {
            int32_t id = 0;
            int16_t frequency = 0;
            if (!(io(id) && io(frequency))) return;
            if (frequency > 0) world.beard_weights_set = 1;
            if (i < static_cast<int32_t>(beards.size()) && beards[i].id == id) beards[i].weight = frequency;
        }
    }
}

// The nations; reading refuses a nation without name or abbreviation and
// fills an empty nationality word or short name from the name.
void io_nations(DATA_IO& io, PTRARRAY& nations) {
    io_owned_list<NATION>(io, nations, NATION::MIN_STORED_SIZE);
    if (!io.ok() || io.writing()) return;
    for (int32_t i = 0; i < nations.get_count(); ++i) {
        NATION* nation = nations.get_as<NATION>(i);
        if (nation->name.is_empty() || nation->abbreviation.is_empty()) {
            ZIRK_STRING text("WORLD::get_from_data_device - invalid nation record ");
            text.append_int(nation->nation_id);
            error_msgbox(text.c_str());
            io.fail();
            return;
        }
        if (nation->name_nationality.is_empty()) nation->name_nationality.assign(nation->name.c_str());
        if (nation->short_name.is_empty()) nation->short_name.assign(nation->name.c_str());
    }
}

// The leagues, each in its own stored form (the league version of the
// table when reading, the newest when writing).
void io_leagues(DATA_IO& io, PTRARRAY& leagues) { io_owned_list<LEAGUE>(io, leagues, 1); }

// A transfer record of versions 18 to 24: six strings, two int32, two bytes.
void skip_old_transfer_record(DATA_IO& io) {
    skip_strings(io, 6);
    skip_int32(io, 2);
    skip_bytes(io, 2);
}

// The ongoing stories: their own format version (into the table), then the
// list at that version. Reading replaces the attached collection's records.
void io_ongoing_stories(DATA_IO& io, PTRARRAY& stories, STORED_FORMS& forms) {
    int32_t version = ONGOING_STORY::CURRENT_VERSION;
    if (!io(version)) return;
    if (io.reading()) {
        if (version < 1 || version > ONGOING_STORY::CURRENT_VERSION) {
            io.fail();
            return;
        }
        ptrarray_delete_all<ONGOING_STORY>(stories);
    }
    forms.set_version(RECORD_KIND_ONGOING_STORY, version);
    serialize_ongoing_stories(io, stories);
}

}  // namespace

bool WORLD::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, WORLD_RECORD_VERSION);
    const bool read = serialize(io);
    ongoing_stories_link = nullptr;
    return read;
}

bool WORLD::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, WORLD_RECORD_VERSION);
    const bool written = ongoing_stories_link != nullptr && serialize(io);
    ongoing_stories_link = nullptr;
    return written;
}

bool WORLD::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_WORLD, WORLD_RECORD_VERSION);
    if (io.reading()) {
        nations.clear();
        leagues.clear();
        scheduled_games.clear();
        league_events.clear();
        schools.clear();
    }
    io(current_date);
    io(world_start_year);
    io_version_table(io, world_version, stored_forms);
    if (!io.ok()) return false;
    if (world_version >= ONGOING_STORIES_VERSION && ongoing_stories_link == nullptr) return false;

    // The rest under the table (known only now when reading), with the
    // flags of the stream (an old template's short leagues among them) and
    // the short leagues of the oldest worlds.
    STORED_FORMS body_forms = stored_forms;
    body_forms.flags = io.forms() != nullptr ? io.forms()->flags : 0;
    if (io.reading() && world_version < FIRST_FULL_WORLD_VERSION) body_forms.set(STORED_SHORT_LEAGUES, true);
    DATA_IO body(io.device(), io.reading() ? DATA_IO::READING : DATA_IO::WRITING, body_forms);
    const DATA_IO_KIND body_kind(body, RECORD_KIND_WORLD, WORLD_RECORD_VERSION);
    if (body.in_version(FULL_TABLE_VERSION)) {
        // The first spare word carries the first-day flag; older worlds wrote 0 there. The others are
        // written 0 (two of them held a generator state once, which nothing reads back).
        int32_t first_day_word = first_day;
        body(first_day_word);
        if (body.reading()) first_day = first_day_word == 1 ? 1 : 0;
        for (int32_t i = 1; i < SPARE_WORDS; ++i) {
            int32_t spare = 0;
            body(spare);
        }
    }
    if (!serialize_body(body, body_forms)) io.fail();
    if (io.reading() && io.ok()) {
        stored_forms.set_version(RECORD_KIND_ONGOING_STORY, body_forms.version(RECORD_KIND_ONGOING_STORY));
        normalise_evaluation_weights(current_year_stats_weight, previous_year_stats_weight,
                                     two_years_ago_stats_weight, ratings_weight);
    }
    if (io.ok()) refresh_rating_scales(*this);
    return io.ok();
}

bool WORLD::serialize_body(DATA_IO& io, STORED_FORMS& body_forms) {
    const bool reading = io.reading();
    io_password(io, password);
    io(scouting_system_enabled);
    io(coaching_system_enabled);
    io(batter_development_speed);
    io(batter_aging_speed);
    io(pitcher_development_speed);
    io(pitcher_aging_speed);
    io(financial_coefficient);
    if (io.in_version(1, DOWNLOAD_OPTIONS_VERSION - 1)) skip_bytes(io, 1);
    io(injuries_enabled);
    io(injury_frequency);
    io(trading_preference);
    io(trading_difficulty);
    io(ai_trading_frequency);
    if (io.in_version(1, NO_OLD_TEXTS_VERSION - 1)) {
        skip_strings(io, 3);
        skip_int32(io, 2);
    }
    io(player_development_disabled);
    if (io.in_version(1, NO_OLD_TEXTS_VERSION - 1)) skip_strings(io, 1);
    io(online_league_mode);
    io(position_player_fatigue);
    io(actual_ratings_scale);
    io(potential_ratings_scale);
    io(coach_ratings_scale);
    io(save_box_scores_from);
    io(save_game_logs_from);
    io(auto_save);
    io(hidden_players_enabled);
    if (io.in_version(1, NO_OLD_TEXTS_VERSION - 1)) skip_strings(io, 1);
    io(personality_ratings_enabled);
    io(delete_never_major_retirees);
    io(last_manager_id);
    io(sabermetric_lineups);
    io(overall_rating_display);
    io(current_year_stats_weight);
    io(previous_year_stats_weight);
    io(two_years_ago_stats_weight);
    io(ratings_weight);
    io(weaken_hitters_at_bats);
    io(adjust_hitters_at_bats);
    io(weaken_pitchers_innings);
    io(adjust_pitchers_innings);
    for (uint8_t* flag : {&random_splits_enabled, &morale_system_enabled, &keep_career_splits,
                          &keep_career_fielding_stats, &keep_career_postseason_stats, &player_pictures_for,
                          &create_player_pictures, &player_picture_update_mode, &coach_pictures_for}) {
        io(*flag);
    }
    for (uint8_t* flag : {&monthly_dump_csv, &monthly_dump_access, &monthly_dump_mysql, &yearly_dump_csv,
                          &yearly_dump_access, &yearly_dump_mysql, &archive_html_annually}) {
        io(*flag);
    }
    if (io.in_version(1, NO_OLD_OPTION_BYTES_VERSION - 1)) skip_bytes(io, 9);
    io(other_ratings_scale);
    io(acting_as_notice_shown);
    if (io.in_version(1, NO_OLD_TEXTS_VERSION - 1)) skip_strings(io, 1);
    io(keep_news_logs);
    io(keep_injury_logs);
    io(keep_transaction_logs);
    io(cut_ratings_at_max);
    io.i8(picture_colour_mode);
    if (io.in_version(RESERVED_OPTION_VERSION)) io(reserved_option_a);
    if (io.in_version(RESERVED_DATES_VERSION)) {
        io_short_date(io, reserved_date_b);
        io_short_date(io, reserved_date_a);
    }
    io(overall_based_on_all_players);
    io(reserved_option_b);
    io(talent_change_randomness);
    if (reading && talent_change_randomness == 0) talent_change_randomness = 100;
    io(dynamic_top_prospects);
    if (io.in_version(AUTOMATOR_VERSION)) {
        for (int32_t i = 0; i < AUTOMATOR_SEND_RESULT_EMAILS; ++i) io(automator_steps[i]);
        io(automator_dfa_days);
        io(automator_sim_days);
        io(team_file_after_import);
    }
    if (io.in_version(SUSPENSIONS_VERSION)) {
        io(suspensions_enabled);
        io(drug_suspensions_enabled);
    }
    if (io.in_version(REPLAYS_VERSION)) {
        io(save_replays_from);
    } else if (reading) {
        save_replays_from = 3;
    }
    if (io.in_version(SCOUTING_ACCURACY_VERSION)) io(scouting_accuracy);
    if (io.in_version(1, NO_OLD_OPTION_BYTES_VERSION - 1)) skip_bytes(io, 13);
    io(no_beard_percent);
    io_beard_table(io, *this);
    io_nations(io, nations);
    if (reading) body_forms.set(STORED_ONLINE_LEAGUE, online_league_mode != 0);
    io_leagues(io, leagues);
    io_scheduled_games(io, scheduled_games);
    if (reading && io.ok()) {
        for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
            SCHEDULED_GAME* game = scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game->home_team == 0 || game->away_team == 0) game->deleted = 1;
        }
    }
    io_owned_list<LEAGUE_EVENT>(io, league_events, LEAGUE_EVENT::MIN_STORED_SIZE);
    if (reading && io.ok() && io.version() < EVENT_TYPES_SHIFTED_VERSION) {
        for (int32_t i = 0; i < league_events.get_count(); ++i) {
            LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
            if (event->type >= 26) ++event->type;
        }
    }
    if (io.in_version(SECONDARY_DATE_VERSION)) io(secondary_date);
    if (io.in_version(RESULT_EMAILS_VERSION)) io(automator_steps[AUTOMATOR_SEND_RESULT_EMAILS]);
    if (io.in_version(NO_OLD_TEXTS_VERSION, NO_TRANSFERS_VERSION - 1)) {
        skip_old_transfer_record(io);
        skip_old_transfer_record(io);
        if (io.in_version(THIRD_TRANSFER_VERSION)) skip_old_transfer_record(io);
        skip_strings(io, 1);
    }
    if (io.in_version(CURRENT_LEAGUE_VERSION)) io(gs_current_league_id);
    if (io.in_version(AI_OVERALL_VERSION)) io(overall_based_on_ai_evaluation);
    if (io.in_version(DOWNLOAD_OPTIONS_VERSION)) {
        io(prefer_html_download);
        io.i8(forced_ftp_mode);
    }
    if (io.in_version(NOTICES_VERSION)) io(notices_suppressed);
    if (io.in_version(SCHOOLS_VERSION)) io_owned_list<SCHOOL>(io, schools, SCHOOL::MIN_STORED_SIZE);
    if (io.in_version(INJURY_RATING_VERSION)) io(hide_injury_rating);
    if (io.in_version(LEAGUE_LINKS_VERSION)) {
        io(league_logo_url);
        io(league_url);
        io(league_logo_caption);
    }
    if (io.in_version(ONGOING_STORIES_VERSION)) io_ongoing_stories(io, *ongoing_stories_link, body_forms);
    return io.ok();
}
