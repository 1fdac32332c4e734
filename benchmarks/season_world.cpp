// The season benchmark's world: a new fictional world made as a new game makes it, or the preset game the
// build makes ("New 2010 Major League Game") copied and loaded as the start screen does, in a folder of its
// own (a temporary one, or the --keep folder where it stays saved).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "creation/creation_day_services.h"
#include "creation/creation_player_services.h"
#include "creation/new_world.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "season_measures.h"
#include "simulation/day/game_model_services.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace season_measures {

namespace {

namespace fs = std::filesystem;

// The user folders of the world: its saved games and the shipped world data it is made from.
class WORLD_FOLDERS {
public:
    bool make(const std::string& keep_dir, std::string& error) {
        if (keep_dir.empty()) {
            char pattern[] = "/tmp/fenwold_season_XXXXXX";
            const char* made = mkdtemp(pattern);
            if (made == nullptr) {
                error = "no temporary folder";
                return false;
            }
            root_ = made;
            temporary_ = true;
        } else {
            std::error_code failed;
            root_ = fs::absolute(keep_dir, failed).string();
            if (failed) {
                error = "the folder \"" + keep_dir + "\" cannot be used";
                return false;
            }
        }
        std::error_code failed;
        fs::create_directories(root_ + "/saved", failed);
        if (!failed) fs::create_directories(root_ + "/custom", failed);
        if (!failed && !fs::exists(root_ + "/custom/database")) {
            fs::copy(fs::path(FENWOLD_SOURCE_DIR) / "data" / "database",
                     fs::path(root_) / "custom" / "database", fs::copy_options::recursive, failed);
        }
        // The logo templates, as an installed program has them: the world's clubs get composed logos.
        if (!failed && !fs::exists(root_ + "/custom/logo_templates")) {
            fs::copy(fs::path(FENWOLD_SOURCE_DIR) / "data" / "logo_templates",
                     fs::path(root_) / "custom" / "logo_templates", fs::copy_options::recursive, failed);
        }
        // The shipped storylines, which an installed program's new world imports when it is first loaded.
        if (!failed && !fs::exists(root_ + "/custom/storylines")) {
            fs::copy(fs::path(FENWOLD_SOURCE_DIR) / "data" / "storylines", fs::path(root_) / "custom" / "storylines",
                     fs::copy_options::recursive, failed);
        }
        if (failed) {
            error = "the world's folders cannot be made in " + root_ + ": " + failed.message();
            return false;
        }
        setenv("FENWOLD_HOME", root_.c_str(), 1);
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}}) {
            FOLDER folder;
            folder.set_absolute_path((root_ + "/" + name).c_str());
            define_folder_macro(alias, folder);
        }
        return true;
    }
    const std::string& root() const { return root_; }
    ~WORLD_FOLDERS() {
        if (!temporary_) return;
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

private:
    std::string root_;
    bool temporary_ = false;
};

// A top league of n teams: two sub-leagues when each gets an even number of teams (a new world asks that
// of every sub-league), else one; three divisions a sub-league when they come out even, else two, else one.
LEAGUE_STRUCTURE structure_for(int32_t teams) {
    const int32_t sub_leagues = teams % 4 == 0 ? 2 : 1;
    const int32_t per_sub_league = teams / sub_leagues;
    const int32_t divisions = per_sub_league % 3 == 0 && per_sub_league >= 6   ? 3
                              : per_sub_league % 2 == 0 && per_sub_league >= 4 ? 2
                                                                               : 1;
    return LEAGUE_STRUCTURE::uniform(sub_leagues, divisions, per_sub_league / divisions);
}

// A world in folders of its own, held as the game's database, and its top league.
class FOLDER_BENCH_WORLD : public BENCH_WORLD {
public:
    ~FOLDER_BENCH_WORLD() override {
        if (gs_game_database == database_) gs_game_database = nullptr;
        delete database_;
    }
    DATABASE& database() override { return *database_; }
    LEAGUE& top_league() override { return *top_; }

protected:
    // The first league without a parent; false with the reason when there is none.
    bool find_top_league(const char* what, std::string& error) {
        for (int32_t i = 0; i < database_->world->leagues.get_count() && top_ == nullptr; ++i) {
            auto* league = database_->world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && league->parent_league_id == 0) top_ = league;
        }
        if (top_ == nullptr) error = std::string(what) + " has no top league";
        return top_ != nullptr;
    }
    WORLD_FOLDERS folders_;
    DATABASE* database_ = nullptr;
    LEAGUE* top_ = nullptr;
};

class NEW_BENCH_WORLD : public FOLDER_BENCH_WORLD {
public:
    bool create(const BENCH_WORLD_SETTINGS& settings, std::string& error) {
        if (!folders_.make(settings.keep_dir, error)) return false;
        install_game_model_services(&creation_player_services(), &creation_team_logo_services(),
                                &creation_day_services());
        NEW_WORLD_SETTINGS world;
        world.game_name = "Season Bench " + std::to_string(settings.seed);
        world.structure = structure_for(settings.teams == 0 ? 30 : settings.teams);
        // The major league's farm system: an affiliate at each minor level.
        world.affiliate_levels = {2, 3, 4, 5, 6};
        world.inaugural_draft = false;
        world.manager_first_name.clear();
        world.manager_last_name.clear();
        database_ = create_new_fictional_world(world, settings.seed);
        if (database_ == nullptr || database_->world == nullptr || database_->world->leagues.get_count() == 0) {
            error = "the new world could not be started";
            return false;
        }
        return find_top_league("the new world", error);
    }
};

// The preset game copied into the saved games as a new game of it is, and loaded; its managers go, as the
// start screen lets them go before the user sets up his own, so that no club is a human one.
class PRESET_BENCH_WORLD : public FOLDER_BENCH_WORLD {
public:
    bool create(const BENCH_WORLD_SETTINGS& settings, std::string& error) {
        if (!fs::exists(fs::path(settings.preset) / "world.dat")) {
            error = "no preset game in \"" + settings.preset + "\"";
            return false;
        }
        if (!folders_.make(settings.keep_dir, error)) return false;
        install_game_model_services(&creation_player_services(), &creation_team_logo_services(),
                                    &creation_day_services());
        const std::string name = "Preset Bench " + std::to_string(settings.seed) + ".lg";
        const fs::path target = fs::path(folders_.root()) / "saved" / name;
        std::error_code failed;
        if (!fs::exists(target)) fs::copy(settings.preset, target, fs::copy_options::recursive, failed);
        if (failed) {
            error = "the preset game cannot be copied: " + failed.message();
            return false;
        }
        database_ = new DATABASE(name.c_str());
        gs_game_database = database_;
        if (!database_->load_database(true) || database_->world == nullptr) {
            error = "the preset game cannot be loaded";
            return false;
        }
        for (int32_t i = 0; i < database_->human_managers.get_count(); ++i) {
            const auto* manager = database_->human_managers.get_as<HUMAN_MANAGER>(i);
            if (manager == nullptr || manager->team_id <= 0) continue;
            if (TEAM* team = database_->get_team(manager->team_id)) team->human_id = 0;
        }
        database_->free_human_managers();
        // The seed of the seasons: a new game of the preset is the same world, played differently.
        zirk_srand(settings.seed);
        return find_top_league("the preset game", error);
    }
};

}  // namespace

std::unique_ptr<BENCH_WORLD> create_bench_world(const BENCH_WORLD_SETTINGS& settings, std::string& error) {
    if (settings.teams % 2 != 0) {
        error = "--teams needs an even number of teams (a sub-league has an even number of teams)";
        return nullptr;
    }
    if (!settings.preset.empty()) {
        if (settings.teams != 0) {
            error = "--teams does not go with --preset: the preset game has its own clubs";
            return nullptr;
        }
        auto preset = std::make_unique<PRESET_BENCH_WORLD>();
        if (!preset->create(settings, error)) return nullptr;
        return preset;
    }
    auto world = std::make_unique<NEW_BENCH_WORLD>();
    if (!world->create(settings, error)) return nullptr;
    return world;
}

}  // namespace season_measures
