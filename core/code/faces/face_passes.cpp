// The picture passes over players, coaches and human managers.
#include "faces/face_passes.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "database/database.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/platform_clock.h"

namespace {

// The kind picks the collection, the progress step and the drawing call. It also decides whether a
// PERSON may be cast to PLAYER, so it must match the collection being walked.
enum class KIND { PLAYERS, COACHES, MANAGERS };

// Three modes share this struct. A nonzero team_id selects the team pass, otherwise reset chooses
// between starting over and updating. The callers fill it by position in braces, so the order of
// the fields matters.
struct PASS {
    KIND kind;
    bool reset;
    bool force;
    const char* collect_message;
    const char* render_message;
    int32_t team_id = 0;  // a team's own pass: its active members with a face record, drawn again
    const char* timed_name = nullptr;  // with the performance tests on, the pass's timing goes to the log
};

DATABASE_COLLECTION& persons_of(DATABASE& database, KIND kind) {
    return kind == KIND::PLAYERS ? database.players : (kind == KIND::COACHES ? database.coaches : database.human_managers);
}

// A league_id of -1 matches every league.
bool in_league(const PERSON& person, int32_t league_id) { return league_id == -1 || person.league_id == league_id; }

// Writes listed only once collecting has ended. The early return without a database leaves it
// alone, so the caller must set it to 0 first.
bool run_pass_untimed(const PASS& pass, int32_t league_id, size_t& listed);

// Collects the persons, then draws them one by one; false when the user cancelled.
bool run_pass(const PASS& pass, int32_t league_id) {
    const bool timed = pass.timed_name != nullptr && app_framework_settings().enable_performance_tests != 0;
    // The difference of two unsigned ticks stays right even when the counter wraps once during the
    // pass.
    const uint32_t started = get_tick_count();
    if (timed) add_to_log_file("Performance Test", (std::string(pass.timed_name) + " starting...").c_str(), true);
    size_t listed = 0;
    const bool finished = run_pass_untimed(pass, league_id, listed);
    if (timed)
        add_to_log_file("Performance Test",
                        (std::string(pass.timed_name) + " = " + std::to_string(get_tick_count() - started) +
                         " msec., number of faces = " + std::to_string(listed))
                            .c_str(),
                        true);
    return finished;
}

// Works in two stages: the first settles picture states and gathers the persons, the second draws
// them. The number of pictures is therefore known before the second progress dialog opens. Having
// nothing to do counts as finished; only a cancel gives false.
bool run_pass_untimed(const PASS& pass, int32_t league_id, size_t& listed) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return true;
    WORLD& world = *database->world;
    DATABASE_COLLECTION& persons = persons_of(*database, pass.kind);
    // Persons per progress step. With 1000 players the dialog is told 10 steps, taken at i = 0,
    // 100 and so on to 900.
    const int32_t step = pass.kind == KIND::PLAYERS ? 100 : 50;
    UI_SERVICES& ui = ui_services();
    std::vector<PERSON*> work;
    ui.show_progress_dialog("Please wait...", pass.collect_message, persons.get_count() / step, false);
    for (int32_t i = 0; i < persons.get_count(); ++i) {
        auto* person = persons.get_as<PERSON>(i);
        PLAYER* player = pass.kind == KIND::PLAYERS ? static_cast<PLAYER*>(person) : nullptr;
        bool take = person != nullptr && in_league(*person, league_id);
        // The team branch adds to the work list itself, and the block for team_id == 0 further
        // down then passes these persons by, so nobody is listed twice.
        if (take && pass.team_id != 0) {
            take = person->team_id == pass.team_id && person->retired == 0 &&
                   (player == nullptr || (player->hidden == 0 && player->deleted == 0));
            // The state must be settled before the face is tested, because settling it can give
            // the person a face from a face file.
            if (take && person->picture_state_known == 0) {
                if (player != nullptr)
                    determine_picture_state(player, *person);
                else
                    update_picture_state(*person);
            }
            if (take && person->face != nullptr) work.push_back(person);
        } else if (take && player != nullptr) {
            // A reset also takes deleted and retired players, an update takes neither. Hidden
            // players are left out of both.
            take = player->hidden == 0 && (pass.reset || (player->deleted == 0 && player->retired == 0));
            // With the value 1 only players in leagues of level 1 stay in, for resets as well as
            // updates.
            if (take && world.player_pictures_for == 1) take = database->get_league_level(player->league_id) == 1;
        } else if (take && !pass.reset) {
            // Reached by coaches and managers in an update only; in a reset the retired ones stay
            // in.
            take = person->retired == 0;
        }
        if (take && pass.team_id == 0) {
            if (pass.reset) {
                // Someone whose state is known and who has no face is left untouched by a reset.
                if (person->picture_state_known == 0 || person->face != nullptr) {
                    // The old face goes first and the state is cleared before it is worked out
                    // again. Any face present afterwards is thus a new one, which the test below
                    // relies on.
                    person->delete_face();
                    person->picture_state_known = 0;
                    if (player != nullptr)
                        determine_picture_state(player, *person);
                    else
                        update_picture_state(*person);
                    // Those that need a face now, and those a face file gave one.
                    if (person->picture_state_known == 3 || person->face != nullptr) work.push_back(person);
                }
            } else {
                if (person->picture_state_known == 0) {
                    if (player != nullptr)
                        determine_picture_state(player, *person);
                    else
                        update_picture_state(*person);
                }
                // State 3 is enough by itself. An existing face is drawn again when forced, or
                // else when it reports that it is out of date.
                if (person->picture_state_known == 3 ||
                    (person->face != nullptr && (pass.force || person->face_needs_update())))
                    work.push_back(person);
            }
        }
        // Stands outside the selection, so the bar also moves over persons who are skipped.
        if (i % step == 0) ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
    // Set before the empty check, so that a timed pass with no work logs 0 faces.
    listed = work.size();
    if (work.empty()) return true;
    bool finished = true;
    ui.show_progress_dialog("Please wait... (Hit ESC to cancel)", pass.render_message,
                            static_cast<int32_t>(work.size()) / 3, true);
    for (size_t i = 0; i < work.size(); ++i) {
        PERSON& person = *work[i];
        if (pass.kind == KIND::PLAYERS)
            make_player_mood_photo(static_cast<PLAYER&>(person), world.picture_colour_mode, nullptr, nullptr);
        else
            make_photo(person, 0, world.picture_colour_mode, -1, -1, nullptr, nullptr, 90, 135, false);
        if (i % 3 == 0) ui.step_progress_dialog();
        // Asked after each drawing, so at least one picture is made and those already made are
        // kept. A cancel during the last one still returns false.
        if (ui.progress_cancel_requested()) {
            finished = false;
            break;
        }
    }
    ui.close_progress_dialog();
    return finished;
}

// Coaches and human managers share the one setting coach_pictures_for.
bool staff_gate() {
    return can_generate_face_pictures() && gs_game_database->world->coach_pictures_for != 0;
}

}  // namespace

// The pass is a named variable so that timed_name can be set without spelling out team_id. The
// result is dropped, so the caller does not learn of a cancel.
void players_generate_all_faces(int32_t league_id) {
    PASS pass{KIND::PLAYERS, true, false, "Resetting fictional pictures", "Generating fictional pictures"};
    pass.timed_name = "players_generate_all_faces";
    run_pass(pass, league_id);
}

// Unlike the update, this does not look at coach_pictures_for.
void coaches_generate_all_faces(int32_t league_id) {
    if (!can_generate_face_pictures()) return;
    run_pass({KIND::COACHES, true, false, "Resetting coaches pictures", "Generating coaches pictures"}, league_id);
}

void human_managers_generate_all_faces(int32_t league_id) {
    if (!can_generate_face_pictures()) return;
    run_pass({KIND::MANAGERS, true, false, "Resetting human managers pictures", "Generating human managers pictures"},
             league_id);
}

// Returns true when pictures are switched off, so false always means the user cancelled.
bool players_update_all_faces(int32_t league_id, bool force) {
    if (!can_generate_face_pictures() || gs_game_database->world->player_pictures_for == 0) return true;
    return run_pass({KIND::PLAYERS, false, force, "Preparing players", "Updating / generating player pictures"},
                    league_id);
}

bool coaches_update_all_faces(int32_t league_id, bool force) {
    if (!staff_gate()) return true;
    return run_pass({KIND::COACHES, false, force, "Preparing coaches", "Updating / generating coaches pictures"},
                    league_id);
}

bool human_managers_update_all_faces(int32_t league_id, bool force) {
    if (!staff_gate()) return true;
    return run_pass({KIND::MANAGERS, false, force, "Preparing human managers",
                     "Updating / generating human managers pictures"},
                    league_id);
}

// Does not consult the picture settings of the world, so a team is drawn even where the league
// updates are switched off. A team_id of 0 has to be refused, since in PASS it would turn these
// into updates of the whole database.
bool team_members_update_faces(int32_t team_id) {
    if (!can_generate_face_pictures() || team_id <= 0) return true;
    const PASS passes[] = {
        {KIND::PLAYERS, false, true, "Preparing players", "Updating / generating player pictures", team_id},
        {KIND::COACHES, false, true, "Preparing coaches", "Updating / generating coaches pictures", team_id},
        {KIND::MANAGERS, false, true, "Preparing managers", "Updating / generating manager pictures", team_id},
    };
    // A cancel ends the whole run: stopping during the players means coaches and managers are not
    // started.
    for (const PASS& pass : passes)
        if (!run_pass(pass, -1)) return false;
    return true;
}

// Draws nothing and only sets a flag in the face record, so persons without one are skipped.
// Hidden and deleted players are flagged too, though the team pass would leave them out.
void mark_team_member_faces_for_regeneration(int32_t team_id) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || team_id <= 0) return;
    for (KIND kind : {KIND::PLAYERS, KIND::COACHES, KIND::MANAGERS}) {
        DATABASE_COLLECTION& persons = persons_of(*database, kind);
        for (int32_t i = 0; i < persons.get_count(); ++i) {
            auto* person = persons.get_as<PERSON>(i);
            if (person != nullptr && person->team_id == team_id && person->retired == 0 && person->face != nullptr)
                person->face->needs_regeneration = 1;
        }
    }
}

// Draws a made-up local player who is not added to the database, and returns the number of drawing
// calls, or 0 when the test cannot run.
int32_t run_face_test(int32_t mode) {
    DATABASE* database = gs_game_database;
    if (mode < 1 || mode > 3 || myfacegen == nullptr || database == nullptr || database->world == nullptr) return 0;
    const WORLD& world = *database->world;
    FOLDER* images = database->get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    FOLDER temp = custom_data_subfolder("temp");
    PLAYER player;
    // Starting values. Mode 1 replaces the facial type, mode 2 the height and weight, and mode 3
    // uses them as they are.
    player.facial_type = 4;
    player.height = 185;
    player.weight = 190;
    player.date_of_birth.set_date(3, 1977, 15);
    player.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player.date_of_birth, world.current_date));
    // A reference into the generator, so mode 1 changes its live settings. The copy on the next
    // line is what puts them back at the end.
    FACE_SETTINGS& settings = myfacegen->settings();
    const FACE_SETTINGS kept = settings;
    const auto started = std::chrono::steady_clock::now();
    int32_t pictures = 0;
    // An empty name means no copy in the temp folder. A picture is counted even when no file name
    // came back, so the average is per attempt.
    const auto draw = [&](const std::string& copy) {
        const std::string made = make_player_mood_photo(player, world.picture_colour_mode, nullptr, nullptr);
        if (!copy.empty() && !made.empty() && images != nullptr) images->copy_file_to(made.c_str(), temp, copy.c_str());
        release_face_model(player);
        ++pictures;
    };
    const char* text = nullptr;
    if (mode == 1) {
        text = "testmode=1, differenty facial types, create faces: time per face = ";
        // 5 types, 3 angles and 2 zooms give 30 pictures.
        for (int32_t ethnicity = 1; ethnicity <= 5; ++ethnicity) {
            player.facial_type = ethnicity;
            for (int32_t angle = 1; angle <= 3; ++angle) {
                for (int32_t zoom : {0, 2}) {
                    settings.angle = angle;
                    settings.zoom = zoom;
                    draw("test_faces_" + std::to_string(ethnicity) + "_" + std::to_string(angle) + "_" +
                         std::to_string(zoom) + ".png");
                }
            }
        }
    } else if (mode == 2) {
        text = "testmode=2, testing BMI, create faces: time per face = ";
        // 6 heights, 8 weights and 3 repeats give 144 pictures.
        for (int32_t height = 160; height <= 210; height += 10) {
            for (int32_t kilograms = 60; kilograms <= 130; kilograms += 10) {
                player.height = static_cast<int16_t>(height);
                // Converts kilograms to pounds, rounded to the nearest: 60 becomes 132 and 130
                // becomes 287.
                player.weight = static_cast<int16_t>(std::lround(kilograms / 0.45359236));
                // The number goes only into the file name; the player is set up the same for all
                // three.
                for (int32_t number = 1; number <= 3; ++number)
                    draw("test_bmi_" + std::to_string(height) + "_" + std::to_string(kilograms) + "_" +
                         std::to_string(number) + ".png");
            }
        }
    } else {
        text = "testmode=3, testing speed, create faces: time per face = ";
        // Without names nothing is copied, so the time holds no copying, unlike in modes 1 and 2.
        for (int32_t i = 0; i < 100; ++i) draw("");
    }
    // Nothing returns between the change and this line; an early return added above would leave
    // the test's angle and zoom in the generator.
    settings = kept;
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char line[160];
    // Each mode draws at least 30 pictures, so the divisor is never 0. The average is printed in
    // whole milliseconds: 4230 for 100 pictures shows as 42.
    std::snprintf(line, sizeof line, "%s%.f msec.", text, milliseconds / pictures);
    add_to_log_file("Facegen Test", line, false);
    return pictures;
}
