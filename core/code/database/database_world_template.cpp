// World templates: a whole world in one ".wtp" file, saved as a plain dump and merged into a database under
// new ids.
#include <algorithm>
#include <vector>

#include "database/database.h"
#include "database/world_text_database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/person/face_parameters.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_set.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/id_map.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/ui_services.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// The first word of a template: the version written, and the older one read.
constexpr int32_t TEMPLATE_VERSION = 2008;
// This number is larger than the current version's, so the two are told apart by equality; a "less
// than" test would take the old layout for the newer one.
constexpr int32_t TEMPLATE_VERSION_OLD = 20071;
constexpr const char* TEMPLATE_FOLDER = "$MYCUSTDATA/world_templates";
constexpr const char* TEMPLATE_EXTENSION = ".wtp";
// Every stored record is at least this long; a count of more records than
// the rest of the file can hold is refused before anything is allocated.
constexpr int64_t MIN_RECORD_SIZE = 4;
// Progress steps of the template load and of its names part.
constexpr int32_t TEMPLATE_PROGRESS_STEPS = 31;
// The names part gets 20 of the 31 steps. The other 11 are the single steps taken at each
// "Loading" and "Assigning" message of the load.
constexpr int32_t NAMES_PROGRESS_STEPS = 20;
// Players per progress step of the association's scouting.
constexpr int32_t PLAYERS_PER_SCOUTING_STEP = 50;

// The records of a template file, read in full before anything is merged.
struct TEMPLATE_CONTENT {
    // Owned here. A merge moves the leagues, nations, games and events out of it, but the WORLD
    // object itself is still deleted with this struct.
    WORLD* world = nullptr;
    PTRARRAY stories;  // the template world's ongoing stories, dropped
    PTRARRAY teams, players, coaches, parks, weather, names, scouting_sets;

    ~TEMPLATE_CONTENT() {
        // After a full merge the record lists are already empty, because release_all ran on each
        // of them. Only the stories, and the records of a failed read, are still deleted here.
        for (PTRARRAY* list :
             {&stories, &teams, &players, &coaches, &parks, &weather, &names, &scouting_sets}) {
            ptrarray_delete_all<DATA_DEVICE_CLIENT>(*list);
        }
        delete world;
    }
};

// Empties a list without deleting its elements (they changed owner).
void release_all(PTRARRAY& list) {
    // The destructor is taken off while the list is emptied, since the elements now belong to the
    // database, and put back so that the list owns whatever is added to it later.
    const PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
    list.set_element_destructor(nullptr);
    list.remove_all();
    list.set_element_destructor(destructor);
}

// The template folder, created when missing; false when it cannot be had.
bool enter_template_folder(FOLDER& folder) { return folder.set_path(TEMPLATE_FOLDER, true); }

// A count and that many records of the list, in their stored forms.
template <typename T>
bool io_record_list(DATA_IO& io, PTRARRAY& list) {
    // Callers ignore this result and ask io.ok() once after the last list.
    return io_owned_list<T>(io, list, MIN_RECORD_SIZE);
}

// Moves a set date by whole years: a year below 0 becomes 0 and a day beyond
// the month's end becomes 0. An unset date stays unset.
void move_date_years(CALENDAR_DATE& date, int32_t years) {
    // Year 0 means unset. With years = 12, 2008 becomes 2020; with years = -10, year 3 would be -7
    // and is held at 0.
    if (date.year == 0 || years == 0) return;
    date.set_year(std::max(0, date.year + years));
}

// Birth year moved and the age taken again on the world's date.
void move_birth_date(PERSON& person, int32_t diff, const WORLD& world) {
    // The date has to move before the age is taken from it. Someone born in 1980 in a template of
    // 2008 is born in 1992 in a world of 2020 and so stays about the same age.
    move_date_years(person.date_of_birth, diff);
    person.age =
        static_cast<int16_t>(CALENDAR_DATE::get_years_between(person.date_of_birth, world.current_date));
}

// Reads the whole template behind its version word: the world record, then
// every further record under the stored forms that record carried (a
// template's own, which leave those of the loaded world alone). The leagues
// of a template of the older version are short records.
bool read_template(DATA_FILE& file, int32_t version, TEMPLATE_CONTENT& content) {
    content.world = new WORLD();
    // Lends the world record a list to read its ongoing stories into. The link is cleared again
    // right after the read, before the result is tested, so a failed read leaves no link behind
    // either.
    content.world->ongoing_stories_link = &content.stories;
    STORED_FORMS template_forms;
    template_forms.set(STORED_TEMPLATE, true);
    // Leagues are part of the world record, so their short form has to be chosen before that
    // record is read; the version word is what tells it.
    template_forms.set(STORED_SHORT_LEAGUES, version == TEMPLATE_VERSION_OLD);
    DATA_IO world_io(file, DATA_IO::READING, template_forms);
    const bool world_read = world_io(*content.world);
    content.world->ongoing_stories_link = nullptr;
    if (!world_read) return false;
    // The forms carried by the record replace the provisional ones, so the template form has to be
    // set again for the lists that follow.
    STORED_FORMS forms = content.world->stored_forms;
    forms.set(STORED_TEMPLATE, true);
    DATA_IO io(file, DATA_IO::READING, forms);
    // These lists carry no tag telling which is which: their order must stay the same as in
    // save_world_template, or records would be read as the wrong type.
    io_record_list<TEAM>(io, content.teams);
    io_record_list<PLAYER>(io, content.players);
    io_record_list<COACH>(io, content.coaches);
    io_record_list<PARK>(io, content.parks);
    io_record_list<WEATHER>(io, content.weather);
    io_record_list<PERSON_NAME>(io, content.names);
    io_record_list<SCOUTING_SET>(io, content.scouting_sets);
    return io.ok();
}

}  // namespace

// --- Saving -------------------------------------------------------------------------

bool DATABASE::save_world_template(const ZIRK_STRING& name) {
    if (world == nullptr) return false;
    // The name comes from the user: it must not leave the template folder.
    ZIRK_STRING file_name(name.c_str());
    make_valid_file_name(file_name, false);
    // Tested before the extension is added, since afterwards even an empty name would look like a
    // usable one.
    if (file_name.is_empty()) return false;
    file_name.append(TEMPLATE_EXTENSION);
    FOLDER folder;
    if (!enter_template_folder(folder)) return false;
    // A template is never overwritten.
    if (folder.file_exists(file_name.c_str())) return false;
    DATA_FILE* file = folder.open_data_file(file_name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;

    const STORED_FORMS forms = current_stored_forms();
    DATA_IO io(*file, DATA_IO::WRITING, forms);
    int32_t version = TEMPLATE_VERSION;
    // The version goes first because the load reads this one word by itself, before it knows which
    // layout follows.
    io(version);
    PTRARRAY no_stories;
    // Saves the world with an empty story list instead of its own stories. The link is set only
    // for this one write, as it points to a local list that ends with this call.
    world->ongoing_stories_link = &no_stories;
    io(*world);
    world->ongoing_stories_link = nullptr;
    io_record_list<TEAM>(io, teams);
    // Retired players may be in memory without their statistics. These are loaded now, before the
    // player list is written, so that the template holds full records.
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player != nullptr && player->retired != 0 && player->stats_loaded == 0)
            load_retired_player(player);
    }
    io_record_list<PLAYER>(io, players);
    io_record_list<COACH>(io, coaches);
    io_record_list<PARK>(io, parks);
    io_record_list<WEATHER>(io, weather);
    io_record_list<PERSON_NAME>(io, names);
    io_record_list<SCOUTING_SET>(io, scouting_sets);
    // The close stands first so that it runs even when writing failed, and a failed close counts
    // as a failed save. The file is also closed by the time it may have to be deleted.
    const bool written = close_data_file(&file) && io.ok();
    // A template that could not be written completely is no template.
    if (!written) folder.delete_file(file_name.c_str());
    return written;
}

// --- Loading ------------------------------------------------------------------------

bool DATABASE::load_world_template(const ZIRK_STRING& name) {
    // The current league and team are global; they are noted here and put back once the merge is
    // done.
    const int32_t remembered_league_id = gs_current_league_id;
    const int32_t remembered_team_id = gs_current_team_id;
    ZIRK_STRING file_name(name.c_str());
    make_valid_file_name(file_name, false);
    FOLDER folder;
    if (file_name.is_empty() || !enter_template_folder(folder)) return false;
    DATA_FILE* file = folder.open_data_file(file_name.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    int32_t version = 0;
    {
        // A reader of its own for the version word, with no stored forms set. read_template then
        // goes on in the same file right behind that word.
        DATA_IO io(*file, DATA_IO::READING, 0);
        io(version);
    }
    if (version != TEMPLATE_VERSION && version != TEMPLATE_VERSION_OLD) {
        close_data_file(&file);
        return false;
    }
    // A global flag that outlives this call, so both exits below, the failed read and the finished
    // load, set it back to 0.
    if (version == TEMPLATE_VERSION_OLD) gs_upgrade_flag = 1;

    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait, loading template...", "Initializing", TEMPLATE_PROGRESS_STEPS,
                            false);
    ui.set_progress_message("Loading World");
    ui.step_progress_dialog();
    // The whole template is read before anything is merged, so that a
    // damaged file leaves the database as it was.
    TEMPLATE_CONTENT content;
    const bool read = read_template(*file, version, content);
    // Closed whether or not the read worked: from here on the merge uses just the records in
    // memory.
    close_data_file(&file);
    if (!read) {
        ui.close_progress_dialog();
        gs_upgrade_flag = 0;
        return false;
    }
    if (world == nullptr) world = new WORLD();
    WORLD& source = *content.world;
    // Collects old and new ids by kind; add takes the new id first, then the old one. A reference
    // can be remapped once the records of its kind are merged, which sets the order of the
    // sections below.
    ID_MAP map;

    // The world: settings and dates of a world under construction.
    if (this == gs_setup_database) {
        copy_world_settings(*world, source);
        // A world under construction takes over the template's year, so diff below comes out as 0
        // and no dates move. With no leagues in it yet, it takes the month and day as well.
        world->current_date.set_year(source.current_date.year);
        world->world_start_year = source.current_date.year;
        if (world->leagues.get_count() == 0) world->current_date = source.current_date;
    }
    // Whole years from the template's time to the world's: a template of 2008 loaded into a world
    // of 2020 gives 12. It is negative when the world is the earlier one.
    const int32_t diff = world->current_date.year - source.current_date.year;

    std::vector<LEAGUE*> imported_leagues;
    for (int32_t i = 0; i < source.leagues.get_count(); ++i) {
        LEAGUE* league = source.leagues.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        // Asked for anew in each round, after the previous league has joined the world, so that
        // two imported leagues do not get the same id.
        const int32_t new_id = get_free_league_id(*world);
        // The old id has to be noted here, before the next line overwrites it. Every section below
        // keeps this order.
        map.add(ID_LEAGUE, new_id, league->league_id);
        league->league_id = new_id;
        world->leagues.add(league);
        imported_leagues.push_back(league);
        for (CALENDAR_DATE* date : {&league->start_date, &league->preferred_start_date, &league->draft_date,
                                    &league->rule_5_draft_date, &league->roster_expand_date,
                                    &league->trade_deadline_date, &league->allstar_date}) {
            move_date_years(*date, diff);
        }
        // The season moves along with the dates, for example from 2008 to 2020 with a diff of 12.
        // A result of 0 is no season, so the world's year stands in.
        league->season_year += diff;
        if (league->season_year == 0) league->season_year = world->current_date.year;
        league->historical_year = static_cast<int16_t>(league->season_year);
    }
    // The leagues now belong to the world; left in this list they would still be owned by the
    // template's world, which is deleted at the end.
    release_all(source.leagues);
    // The league list has just changed, so lookups remembered from before must not answer for it.
    clear_league_cache();

    std::vector<NATION*> imported_nations;
    for (int32_t i = 0; i < source.nations.get_count(); ++i) {
        NATION* nation = source.nations.get_as<NATION>(i);
        if (nation == nullptr) continue;
        // Nations are matched by name. One the world already has is kept, and the template's id is
        // mapped to it, so imported records end up pointing at the existing nation.
        const int32_t existing_id = get_nation_id(nation->name.c_str());
        if (existing_id != 0) {
            map.add(ID_NATION, existing_id, nation->nation_id);
            // The dead pointer stays in the source list until release_all empties it without
            // deleting, which keeps the nation from being deleted twice.
            delete nation;
            continue;
        }
        world->nations.add(nation);
        // The id is the count after adding: with 200 nations present, the next one becomes 201.
        // The list is sorted only at the end of the load, after these ids are given.
        map.add(ID_NATION, world->nations.get_count(), nation->nation_id);
        nation->nation_id = world->nations.get_count();
        imported_nations.push_back(nation);
    }
    release_all(source.nations);

    ui.set_progress_message("Loading Teams");
    ui.step_progress_dialog();
    std::vector<TEAM*> imported_teams;
    for (int32_t i = 0; i < content.teams.get_count(); ++i) {
        TEAM* team = content.teams.get_as<TEAM>(i);
        teams.add(team);
        // Adds behind the existing teams: with 30 teams in the database, the first of the template
        // gets id 31 and sits in slot 30.
        map.add(ID_TEAM, teams.get_count(), team->team_id);
        team->team_id = teams.get_count();
        imported_teams.push_back(team);
    }
    release_all(content.teams);

    ui.set_progress_message("Loading Players");
    ui.step_progress_dialog();
    std::vector<PLAYER*> imported_players;
    for (int32_t i = 0; i < content.players.get_count(); ++i) {
        PLAYER* player = content.players.get_as<PLAYER>(i);
        if (player->deleted != 0) {
            // A deleted player is not taken over. His id maps to 0, so references to him turn into
            // "nobody" instead of pointing at whoever holds that number here.
            map.add(ID_PLAYER, 0, player->id);
            delete player;
            continue;
        }
        // The list gets the PERSON address of the player, the type later loops read its elements
        // back as. Both lists hold the same object, not copies.
        players.add(static_cast<PERSON*>(player));
        active_players.add(static_cast<PERSON*>(player));
        map.add(ID_PLAYER, players.get_count(), player->id);
        player->id = players.get_count();
        // The face keeps its own copy of the person's id, which has to follow the new one.
        if (player->face != nullptr) player->face->person_id = player->id;
        imported_players.push_back(player);
    }
    release_all(content.players);

    ui.set_progress_message("Loading Coaches");
    ui.step_progress_dialog();
    std::vector<COACH*> imported_coaches;
    for (int32_t i = 0; i < content.coaches.get_count(); ++i) {
        COACH* coach = content.coaches.get_as<COACH>(i);
        coaches.add(static_cast<PERSON*>(coach));
        // Coaches are numbered like players, but their own references wait for a later pass, when
        // the ids of every kind they may name are known.
        map.add(ID_COACH, coaches.get_count(), coach->id);
        coach->id = coaches.get_count();
        if (coach->face != nullptr) coach->face->person_id = coach->id;
        imported_coaches.push_back(coach);
    }
    release_all(content.coaches);

    ui.set_progress_message("Loading Parks");
    ui.step_progress_dialog();
    for (int32_t i = 0; i < content.parks.get_count(); ++i) {
        PARK* park = content.parks.get_as<PARK>(i);
        parks.add(park);
        map.add(ID_PARK, parks.get_count(), park->park_id);
        park->park_id = parks.get_count();
        // Nations were merged earlier, so this reference can be translated at once.
        map.remap(ID_NATION, park->nation_id);
    }
    release_all(content.parks);

    for (int32_t i = 0; i < content.weather.get_count(); ++i) {
        WEATHER* record = content.weather.get_as<WEATHER>(i);
        bool known = false;
        for (int32_t j = 0; j < weather.get_count() && !known; ++j) {
            const WEATHER* own = weather.get_as<WEATHER>(j);
            // City and region must both match, as a city name can occur in more than one region.
            // The search also covers records added earlier in this loop, so a repeat within the
            // template is dropped too.
            known = own != nullptr && own->city.equals(record->city) && own->region.equals(record->region);
        }
        if (known) {
            delete record;
            continue;
        }
        weather.add(record);
        map.add(ID_WEATHER, weather.get_count(), record->weather_id);
        record->weather_id = weather.get_count();
        map.remap(ID_NATION, record->nation_id);
    }
    release_all(content.weather);

    ui.set_progress_message("Loading Names");
    ui.step_progress_dialog();
    const int32_t name_count = content.names.get_count();
    if (name_count == 0) {
        // With no names the loop below does not run, so its share of the progress bar is used up
        // here.
        for (int32_t i = 0; i < NAMES_PROGRESS_STEPS; ++i) ui.step_progress_dialog();
    }
    // Fewer than 20 names would give 0, and the remainder taken with it below would be a division
    // by zero. 400 names give a step at every 20th.
    const int32_t names_per_step = std::max(1, name_count / NAMES_PROGRESS_STEPS);
    for (int32_t i = 1; i <= name_count; ++i) {
        if (i % names_per_step == 0) ui.step_progress_dialog();
        PERSON_NAME* entry = content.names.get_as<PERSON_NAME>(i - 1);
        // Tries the name with the same number first, which hits at once when both databases share
        // the same base list. The search by text is needed only when that name differs or is
        // missing.
        const PERSON_NAME* same = get_name(i);
        if (same == nullptr || !same->name.equals(entry->name)) same = find_name(entry->name.c_str());
        if (same != nullptr) {
            // A known name is not added twice; its users are pointed to the existing entry.
            map.add(ID_NAME, same->id, entry->id);
            delete entry;
            continue;
        }
        names.add(entry);
        map.add(ID_NAME, names.get_count(), entry->id);
        entry->id = names.get_count();
        // Only new names join a name set here, after they have their final id.
        join_name_set(*entry);
    }
    release_all(content.names);

    ui.set_progress_message("Loading Scouting Sets");
    ui.step_progress_dialog();
    for (int32_t i = 0; i < content.scouting_sets.get_count(); ++i) {
        SCOUTING_SET* set = content.scouting_sets.get_as<SCOUTING_SET>(i);
        scouting_sets.add(set);
        // Sets have no id of their own to renumber. Their references can be translated now because
        // leagues, teams, players and coaches are already in the map.
        map.remap(ID_COACH, set->scout_id);
        for (int32_t j = 0; j < set->reports.get_count(); ++j) {
            SCOUTING_REPORT* report = set->reports.get_as<SCOUTING_REPORT>(j);
            if (report == nullptr) continue;
            map.remap(ID_COACH, report->scout_id);
            map.remap(ID_PLAYER, report->player_id);
            map.remap(ID_TEAM, report->team_id);
            map.remap(ID_LEAGUE, report->league_id);
        }
    }
    release_all(content.scouting_sets);

    for (int32_t i = 0; i < source.scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = source.scheduled_games.get_as<SCHEDULED_GAME>(i);
        world->scheduled_games.add(game);
        map.add(ID_GAME, world->scheduled_games.get_count(), game->game_id);
        // The id is again the slot plus one, which is what get_scheduled_game relies on when it
        // reads slot game_id - 1.
        game->game_id = world->scheduled_games.get_count();
        // Held at 0 before the cast, since the field is unsigned: year 5 with a diff of -10 would
        // otherwise wrap from -5 to 65531.
        if (game->year != 0) game->year = static_cast<uint16_t>(std::max(0, game->year + diff));
        map.remap(ID_TEAM, game->home_team);
        map.remap(ID_TEAM, game->away_team);
        map.remap(ID_LEAGUE, game->league_id);
        for (int32_t* player_id : {&game->winning_pitcher, &game->losing_pitcher, &game->save_pitcher,
                                   &game->starter0, &game->starter1}) {
            map.remap(ID_PLAYER, *player_id);
        }
    }
    release_all(source.scheduled_games);

    for (int32_t i = 0; i < source.league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = source.league_events.get_as<LEAGUE_EVENT>(i);
        world->league_events.add(event);
        event->event_id = world->league_events.get_count();
        map.remap(ID_LEAGUE, event->league_id);
        ZIRK_STRING old_year("");
        // The year in the event's name is taken from its start date, so this has to come before
        // that date is moved. In a world of 2020, "2008 Draft" becomes "2020 Draft".
        old_year.append_int(event->start_date.year);
        ZIRK_STRING new_year("");
        new_year.append_int(world->current_date.year);
        event->name.replace(old_year.c_str(), new_year.c_str(), 0);
        move_date_years(event->start_date, diff);
    }
    release_all(source.league_events);

    // A new nation's pool names the merged players; those left out leave it.
    for (NATION* nation : imported_nations) {
        map.remap_all(ID_PLAYER, nation->player_ids);
        // The zeros are the players mapped to 0 above because the template had them marked as
        // deleted.
        std::erase(nation->player_ids, 0);
    }

    ui.set_progress_message("Assigning Player IDs");
    ui.step_progress_dialog();
    // A second pass over the imported players: a player can name records that were merged after
    // him, so his references wait until the map is complete.
    for (PLAYER* player : imported_players) {
        move_birth_date(*player, diff, *world);
        translate_player_ids(*player, map);
    }
    ui.set_progress_message("Assigning Coach IDs");
    ui.step_progress_dialog();
    for (COACH* coach : imported_coaches) {
        move_birth_date(*coach, diff, *world);
        remap_coach_ids(*coach, map);
    }
    ui.set_progress_message("Assigning Team IDs");
    ui.step_progress_dialog();
    for (TEAM* team : imported_teams) translate_team_template_ids(*team, map);
    ui.set_progress_message("Assigning League IDs");
    ui.step_progress_dialog();
    for (LEAGUE* league : imported_leagues) {
        // Marks the league as filled as soon as one player belongs to it. The comparison uses new
        // league ids, so it has to follow the player pass; the loop ends at the first match.
        for (int32_t i = 0; i < players.get_count() && league->creation_has_teams == 0; ++i) {
            const PERSON* player = players.get_as<PERSON>(i);
            if (player != nullptr && player->league_id == league->league_id) league->creation_has_teams = 1;
        }
        remap_league_ids(*league, map);
    }

    // Sorting moves the records but leaves their nation_id alone, so a nation's place in the list
    // need not match its id afterwards.
    world->nations.sort<NATION>(compare_nations_by_short_name, 0);
    for (int32_t i = 0; i < world->nations.get_count(); ++i)
        world->nations.get_as<NATION>(i)->import_flag_image();
    // Run after the merge, so that the names added above are taken into account.
    initialize_names_database(*this);
    ui.close_progress_dialog();

    // In a running world the scouting association reports on every player.
    if (this != gs_setup_database) {
        ui.show_progress_dialog("Please wait...", "ZSB Scouting Players",
                                active_players.get_count() / PLAYERS_PER_SCOUTING_STEP, false);
        COACH_SERVICES services(*this);
        for (int32_t i = 0; i < active_players.get_count(); ++i) {
            const PERSON* player = active_players.get_as<PERSON>(i);
            if (player == nullptr) continue;
            // A player who already has an association report gets it saved to his history; one
            // without gets a new report, which is added to the database and then evaluated.
            if (SCOUTING_REPORT* report = find_scouting_report(SCOUTING_ASSOCIATION_ID, player->id)) {
                services.save_to_player_history(*report, false);
            } else {
                auto* created = new SCOUTING_REPORT();
                created->player_id = player->id;
                created->scout_id = SCOUTING_ASSOCIATION_ID;
                add_scouting_report(created);
                services.evaluate_report(*created, player->id, SCOUTING_ASSOCIATION_ID, false);
            }
            // Counting from i + 1 puts the step after the 50th player instead of before the first,
            // in line with the dialog's total: 1020 players give 20 steps.
            if ((i + 1) % PLAYERS_PER_SCOUTING_STEP == 0) ui.step_progress_dialog();
        }
        ui.close_progress_dialog();
    }

    gs_current_league_id = remembered_league_id;
    gs_current_team_id = remembered_team_id;
    gs_upgrade_flag = 0;
    return true;
}
