// Benchmark of the draft room: a generated 30-team world whose league holds its first-year player draft
// today with the whole draft-eligible pool (more than a thousand players); the room is built and 30 picks
// are made through the page, each followed by the room's rebuild.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "creation/new_world.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/draft/draft_page.h"
#include "simulation/day/game_model_services.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway game world in a temporary folder, turns its inaugural player pool into a
// first-year draft, opens the window system over it and times thirty picks made through the draft
// page. The constructor works strictly in order: folders and path macros, world, draft, then
// window and pages. An early return there leaves league null, which the benchmark checks before
// touching anything else. Frames are run after each page change or pick so that the interface
// catches up before its page is fetched again. The destructor takes the layers down in the
// opposite direction, interface before world, and removes the folder last.
struct DRAFT_ROOM_WORLD {
    DRAFT_ROOM_WORLD() {
        char pattern[] = "/tmp/fenwold_draft_bench_XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
        // If it fails, a fixed folder name is used instead.
        const char* made = mkdtemp(pattern);
        root = made != nullptr ? made : "/tmp/fenwold_draft_bench";
        setenv("FENWOLD_HOME", root.c_str(), 1);
        // These folders must exist before the copy below, because a recursive copy creates its
        // target folder but not that folder's missing parents.
        for (const char* name : {"saved", "custom", "user", "prefs"}) fs::create_directories(root + "/" + name);
        fs::copy(std::string(FENWOLD_SOURCE_DIR) + "/data/database", root + "/custom/database",
                 fs::copy_options::recursive);
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"},
                                          std::pair{"$MYPREFDATA", "prefs"}}) {
            FOLDER folder;
            folder.set_absolute_path((root + "/" + name).c_str());
            define_folder_macro(alias, folder);
        }
        install_game_model_services();
        NEW_WORLD_SETTINGS settings;
        settings.game_name = "Draft Room Bench";
        // The structure multiplies out to 1 x 3 x 10 = 30 teams, so the thirty picks of the
        // benchmark cover one round.
        settings.structure = LEAGUE_STRUCTURE::uniform(1, 3, 10);
        settings.inaugural_draft = true;
        settings.manager_first_name = "Ada";
        settings.manager_last_name = "Gray";
        settings.populate_nations = false;
        database.reset(create_new_fictional_world(settings, 3030));
        if (database == nullptr || database->world == nullptr) return;
        gs_game_database = database.get();
        database->world->auto_save = 0;
        const HUMAN_MANAGER* manager = database->current_human_manager;
        const TEAM* team = manager != nullptr ? database->get_team(manager->team_id) : nullptr;
        if (team == nullptr) return;
        league = database->get_league(team->league_id);
        if (league == nullptr) return;
        // The inaugural pool becomes a first-year player draft of today.
        league->next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
        DRAFT& draft = league->amateur_draft;
        draft.league_id = league->league_id;
        draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
        draft.rounds = 40;
        draft.make_draft_order_by_record();
        draft.current_round = 1;
        draft.current_pick = 1;
        database->world->add_league_event(database->world->current_date, 2, league->league_id, "First-Year Draft");
        database->current_human_manager->set_commissioner_rights(true);
        harness.open_window(1280, 900);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        local_user().draft_league_id = league->league_id;
        install_draft_page();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    // The dialogs and window system go while the database still exists, and the global pointer is
    // cleared before the database is deleted, so it never points at freed memory. The error_code
    // overload of remove_all reports a failed removal through its argument, where the other
    // overload would throw out of a destructor.
    ~DRAFT_ROOM_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        if (database != nullptr) database->loaded = 0;
        gs_game_database = nullptr;
        database.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            wm_run_frame();
        }
    }
    // Gives null both when the main area has no page and when its page is of another type, so
    // callers must test the result.
    static DRAFT_PAGE* page() {
        return dynamic_cast<DRAFT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }

    std::string root;
    std::unique_ptr<DATABASE> database;
    // Points into the database and is not owned here; it is null until the constructor has found
    // the manager's team and league.
    LEAGUE* league = nullptr;
    test_support::PLATFORM_HARNESS harness;
};

void BM_DraftRoomThirtyPicks(benchmark::State& state) {
    DRAFT_ROOM_WORLD w;
    if (w.league == nullptr) {
        state.SkipWithError(w.database == nullptr ? "no world" : "no league of the manager");
        return;
    }
    if (!open_page(DRAFT_PAGE_ID, DRAFT_TAB_ROOM, 0)) {
        state.SkipWithError("no draft page");
        return;
    }
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    w.frames(2);
    // A smaller pool would make each rebuild cheaper and the timing incomparable, so the run is
    // refused below 1,000 players.
    if (DRAFT_ROOM_WORLD::page() == nullptr || w.league->amateur_draft.pool.get_count() < 1000) {
        state.SkipWithError("no draft room with a full pool");
        return;
    }
    state.counters["pool"] = w.league->amateur_draft.pool.get_count();
    for (auto _ : state) {
        for (int32_t pick = 0; pick < 30; ++pick) {
            // The page is looked up for every pick, so no page pointer is carried across a frame.
            DRAFT_PAGE* page = DRAFT_ROOM_WORLD::page();
            DRAFT& draft = w.league->amateur_draft;
            if (page == nullptr || draft.pool.get_count() == 0) break;
            // The pick is whoever stands first in the pool at that moment; the emptiness test
            // above keeps index 0 valid.
            page->selected_player_id = draft.pool.get_as<PLAYER>(0)->id;
            page->handle(nullptr, DRAFT_EVENT_DRAFT_PLAYER, 0);
            w.frames(1);
        }
    }
    // The draft starts at round 1, pick 1, so the overall number now due is one more than the
    // picks made: 31 means 30 picks.
    state.counters["picks"] = w.league->amateur_draft.get_overall_pick() - 1;
}
BENCHMARK(BM_DraftRoomThirtyPicks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
