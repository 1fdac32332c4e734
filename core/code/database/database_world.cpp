// The world files of the database: world.dat (the WORLD record behind the common header) and nations2.dat
// (the nations' ethnic shares).
#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/world_text_database.h"
#include "model/league/league.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/world/nation.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

constexpr const char* WORLD_FILE_NAME = "world.dat";
constexpr const char* NATIONS_FILE_NAME = "nations2.dat";
// The database format version this program writes into world.dat: the
// world record's own version, so the two never disagree.
constexpr int32_t WORLD_FILE_VERSION = WORLD_RECORD_VERSION;
// world.dat files whose header layout is older than this (or that have no
// header) begin with the WORLD record itself.
constexpr int32_t FIRST_WORLD_HEADER_LAYOUT = 10;
// Bytes of one nations2.dat record: the nation id and five shares.
constexpr int64_t NATION_ETHNICITY_SIZE = 4 * (1 + NATION_ETHNIC_GROUPS);
// The shares of a nation add up to this many thousandths.
constexpr int32_t ETHNICITY_TOTAL = 1000;

// The ongoing stories that world.dat carries: the storyline engine's, or,
// for a database without engine, a scratch list that the caller empties.
PTRARRAY* ongoing_stories_of(DATABASE& database, PTRARRAY& scratch) {
    // With an engine its own list is handed out, so stories read through it land directly in the
    // engine.
    return database.storyline_engine ? &DATABASE::news_services.ongoing_stories(*database.storyline_engine)
                                      : &scratch;
}

void log_world(const char* text) { add_to_log_file("load_world", text, false); }

}  // namespace

// --- world.dat ---------------------------------------------------------------------

bool DATABASE::load_world() {
    // On success format_version and the world are both set, and load_nations2 depends on them, so
    // this load has to run first.
    const FOLDER* folder = get_league_folder();
    if (folder == nullptr) {
        log_world("Could not load file. saved_game_path not set.");
        return false;
    }
    if (!folder->file_exists(WORLD_FILE_NAME)) {
        log_world("Could not load file. It does not exist!");
        return false;
    }
    // An existing record is reused and read over. One created here stays in place if a later step
    // fails, so a non-null world does not prove that the load succeeded; only the return value
    // does.
    if (world == nullptr) world = new WORLD();
    // The layout has to be known before reading starts, because it decides whether a header is
    // consumed at all: with layout 9 the first bytes go straight to the world record, with layout
    // 10 the header is read first.
    const int32_t header_layout = peek_world_file_version(*this);
    DATA_FILE* file = folder->open_data_file(WORLD_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr || file->get_length() == 0) {
        log_world(EMPTY_DATA_FILE_TEXT);
        close_data_file(&file);
        return false;
    }
    if (header_layout >= FIRST_WORLD_HEADER_LAYOUT) {
        int32_t count = 0;
        // The version in the header goes directly into format_version and is compared with the
        // record's own version further down. The count is needed only for the call and is not used
        // afterwards.
        if (!read_dat_file_header(file, WORLD_FILE_NAME, format_version, count, platform_code)) {
            log_world("Could not read file header.");
            close_data_file(&file);
            return false;
        }
    }
    PTRARRAY scratch_stories;
    // The world record reaches the story list through this link while it is being read. The link
    // may point at a local list, so it must be set back to null before the function returns, or it
    // would dangle.
    world->ongoing_stories_link = ongoing_stories_of(*this, scratch_stories);
    // The end check runs only after the record was read successfully, and both must succeed for
    // the load to go on.
    const bool read = world->get_from_data_device(*file) && dat_file_read_to_end(*file, WORLD_FILE_NAME, "load_world");
    world->ongoing_stories_link = nullptr;
    // Frees the stories read for a database without an engine. With an engine the scratch list is
    // still empty here, so the engine keeps its stories.
    ptrarray_delete_all<ONGOING_STORY>(scratch_stories);
    close_data_file(&file);
    // The result is tested only now so that the link is reset, the scratch stories are freed and
    // the file is closed on success and failure alike.
    if (!read) {
        log_world("Could not read file data.");
        return false;
    }
    // A world.dat without header is of the format of its world record; one with a header names the
    // record's own version there, so the checks of the other files never rest on the header alone.
    if (header_layout < FIRST_WORLD_HEADER_LAYOUT) {
        format_version = world->world_version;
    } else if (format_version != world->world_version) {
        add_to_log_file("load_world",
                        ("world.dat: its header names format " + std::to_string(format_version) +
                         ", its world record version " + std::to_string(world->world_version))
                            .c_str(),
                        true);
        return false;
    }

    // Online leagues without file names use the league's name.
    if (world->league_file_upload.file_name.is_empty())
        world->league_file_upload.file_name.assign(league_name.c_str());
    if (world->league_file_download.file_name.is_empty())
        world->league_file_download.file_name.assign(league_name.c_str());
    // A world that comes without schools gets them from the text database. Whatever comes of that,
    // the load counts as successful.
    if (world->schools.get_count() == 0) read_world_schools_text(*world);
    return true;
}

bool DATABASE::save_world() {
    const FOLDER* folder = get_league_folder();
    if (folder == nullptr || world == nullptr) return false;
    DATA_FILE* file = folder->open_data_file(WORLD_FILE_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    // The database in memory takes on the written format, even if the writing fails later.
    // save_nations2 always writes a header, while load_nations2 expects one only from
    // FIRST_FORMAT_WITH_HEADERS on, so the two files should come from the same save.
    format_version = WORLD_FILE_VERSION;
    // The count is 1 because the file holds a single world record.
    if (!write_dat_file_header(file, WORLD_FILE_NAME, WORLD_FILE_VERSION, 1, &world->current_date)) {
        close_data_file(&file);
        return false;
    }
    PTRARRAY scratch_stories;
    // The same temporary link as in load_world. Without an engine the list is empty, so no ongoing
    // stories are there to be written.
    world->ongoing_stories_link = ongoing_stories_of(*this, scratch_stories);
    const bool written = world->put_to_data_device(*file);
    world->ongoing_stories_link = nullptr;
    // Closing stands first because && would skip it after a failed write and leave the file open.
    // A failed close also makes the save fail.
    return close_data_file(&file) && written;
}

// --- nations2.dat ------------------------------------------------------------------

bool DATABASE::load_nations2() {
    // Needs the world with its nations and the format_version set by load_world.
    const FOLDER* folder = get_league_folder();
    if (folder == nullptr || world == nullptr) return false;
    DATA_FILE* file = folder->open_data_file(NATIONS_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    // A file that cannot be opened is replaced by the shares from the text database, whereas an
    // empty file is an error.
    if (file == nullptr) return read_nation_ethnicities_text(*world);
    if (file->get_length() == 0) {
        add_to_log_file("load_nations2", EMPTY_DATA_FILE_TEXT, false);
        close_data_file(&file);
        return false;
    }
    int32_t count = -1;
    bool sound = false;
    // Files of older formats have no header and begin with the bare record count.
    if (format_version < FIRST_FORMAT_WITH_HEADERS) {
        DATA_IO io(*file, DATA_IO::READING, 0);
        sound = io(count);
    } else {
        // The header's version is the world's nation version from now on
        // (written back by the next save).
        int32_t version = 0;
        sound = read_dat_file_header(file, NATIONS_FILE_NAME, version, count, platform_code) &&
                file_version_fits_world(*this, RECORD_KIND_NATION, version, NATIONS_FILE_NAME);
        // The version is stored only after it was found to fit the world, so a refused header
        // leaves the previous one in place.
        if (sound) world->stored_forms.set_version(RECORD_KIND_NATION, version);
    }
    // More records than the world has nations, or than the file holds, is a
    // damaged file.
    sound = sound && count <= world->nations.get_count() && count_fits(*file, count, NATION_ETHNICITY_SIZE);
    // Records belong to nations by position: record i is read into nation i, so the order of the
    // list must match the one at saving. Fewer records than nations are accepted; with 3 records
    // and 5 nations the last two keep the shares they had.
    for (int32_t i = 0; sound && i < count; ++i) {
        NATION* nation = world->nations.get_as<NATION>(i);
        sound = nation != nullptr && nation->read_ethnicity(*file);
        if (!sound) break;
        int32_t sum = 0;
        for (int32_t share : nation->ethnicity_pct) sum += share;
        if (sum < ETHNICITY_TOTAL) nation->ethnicity_pct[2] = ETHNICITY_TOTAL - sum;
    }
    sound = sound && dat_file_read_to_end(*file, NATIONS_FILE_NAME, "load_nations2");
    // Every failure after the count is read ends up here through the flag, so one close serves all
    // outcomes. Nations read before a failure keep their new shares.
    close_data_file(&file);
    return sound;
}

// Writes one record per nation in list order, under the nation version kept in stored_forms, which
// is where load_nations2 puts the version it read. Any failed step, including the close, makes the
// result false.
bool DATABASE::save_nations2() {
    const FOLDER* folder = get_league_folder();
    if (folder == nullptr || world == nullptr) return false;
    DATA_FILE* file = folder->open_data_file(NATIONS_FILE_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    bool written =
        write_dat_file_header(file, NATIONS_FILE_NAME, world->stored_forms.version(RECORD_KIND_NATION),
                              world->nations.get_count(), &world->current_date);
    for (int32_t i = 0; written && i < world->nations.get_count(); ++i) {
        // An empty slot stops the save. The header has already promised one record per slot, and
        // skipping one would shift the later records onto the wrong nations.
        NATION* nation = world->nations.get_as<NATION>(i);
        written = nation != nullptr && nation->write_ethnicity(*file);
    }
    return close_data_file(&file) && written;
}

// --- Leagues -----------------------------------------------------------------------

int32_t DATABASE::get_free_league_id(const WORLD& world) {
    // Finds the lowest unused id from 100 up, so gaps are filled: with leagues 100, 101 and 103
    // the result is 102. The id is not reserved, and a second call before the new league is in the
    // list returns the same number.
    for (int32_t id = 100;; ++id) {
        bool used = false;
        for (int32_t i = 0; i < world.leagues.get_count() && !used; ++i) {
            const LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
            // The deleted flag is not looked at, so a deleted league blocks its id for as long as
            // it stays in the list.
            used = league != nullptr && league->league_id == id;
        }
        if (!used) return id;
    }
}

// --- World settings ------------------------------------------------------------------

void DATABASE::copy_world_settings(WORLD& target, const WORLD& source) {
    // The settings are copied field by field so that the target keeps its own leagues, nations,
    // schools, date and stored forms. A setting added to WORLD is carried over only if it gets a
    // line here; otherwise the target silently keeps its old value.
    target.batter_development_speed = source.batter_development_speed;
    target.batter_aging_speed = source.batter_aging_speed;
    target.pitcher_development_speed = source.pitcher_development_speed;
    target.pitcher_aging_speed = source.pitcher_aging_speed;
    target.financial_coefficient = source.financial_coefficient;
    target.scouting_system_enabled = source.scouting_system_enabled;
    target.coaching_system_enabled = source.coaching_system_enabled;
    target.injuries_enabled = source.injuries_enabled;
    target.injury_frequency = source.injury_frequency;
    target.trading_preference = source.trading_preference;
    target.trading_difficulty = source.trading_difficulty;
    target.ai_trading_frequency = source.ai_trading_frequency;
    target.position_player_fatigue = source.position_player_fatigue;
    target.player_development_disabled = source.player_development_disabled;
    target.online_league_mode = source.online_league_mode;
    target.hidden_players_enabled = source.hidden_players_enabled;
    target.personality_ratings_enabled = source.personality_ratings_enabled;
    target.delete_never_major_retirees = source.delete_never_major_retirees;
    target.sabermetric_lineups = source.sabermetric_lineups;
    target.current_year_stats_weight = source.current_year_stats_weight;
    target.previous_year_stats_weight = source.previous_year_stats_weight;
    target.two_years_ago_stats_weight = source.two_years_ago_stats_weight;
    target.ratings_weight = source.ratings_weight;
    target.adjust_hitters_at_bats = source.adjust_hitters_at_bats;
    target.weaken_hitters_at_bats = source.weaken_hitters_at_bats;
    target.adjust_pitchers_innings = source.adjust_pitchers_innings;
    target.weaken_pitchers_innings = source.weaken_pitchers_innings;
    target.random_splits_enabled = source.random_splits_enabled;
    target.morale_system_enabled = source.morale_system_enabled;
    target.keep_career_splits = source.keep_career_splits;
    target.keep_career_fielding_stats = source.keep_career_fielding_stats;
    target.keep_career_postseason_stats = source.keep_career_postseason_stats;
    target.talent_change_randomness = source.talent_change_randomness;
    target.dynamic_top_prospects = source.dynamic_top_prospects;
    target.suspensions_enabled = source.suspensions_enabled;
    target.drug_suspensions_enabled = source.drug_suspensions_enabled;
    target.hide_injury_rating = source.hide_injury_rating;
    target.scouting_accuracy = source.scouting_accuracy;
    target.reserved_option_a = source.reserved_option_a;
    target.reserved_option_b = source.reserved_option_b;
}
