// The season benchmark's world: a league of generated teams with its calendar and schedule.
#include <memory>

#include "day_world.h"
#include "season_measures.h"

namespace season_measures {

namespace {

class DAY_BENCH_WORLD : public BENCH_WORLD {
public:
    DAY_BENCH_WORLD(int32_t teams, uint32_t seed) : world_(teams, seed) {}
    DATABASE& database() override { return *world_.database; }
    LEAGUE& top_league() override { return *world_.league; }
    bool set_up(std::string& error) {
        using day_world::date;
        WORLD& world = world_.world();
        world.add_league_event(date(2, 2, 2030), 10, 1, "2030 Preseason begins");
        world.add_league_event(date(1, 3, 2030), 11, 1, "2030 Spring Training Begins");
        world.add_league_event(date(1, 4, 2030), 12, 1, "2030 OPENING DAY");
        world_.league->rules_schedule_games_per_team = 162;
        if (!world.create_league_schedule(1, 162, date(1, 4, 2030), 3, true, false, 0, false)) {
            error = "no schedule";
            return false;
        }
        return true;
    }

private:
    day_world::DAY_WORLD world_;
};

}  // namespace

std::unique_ptr<BENCH_WORLD> create_bench_world(const BENCH_WORLD_SETTINGS& settings, std::string& error) {
    if (!settings.keep_dir.empty()) {
        error = "--keep: this world lives in a temporary folder and is not saved";
        return nullptr;
    }
    auto world = std::make_unique<DAY_BENCH_WORLD>(settings.teams >= 30 || settings.teams == 0 ? 30 : 14,
                                                   settings.seed);
    if (!world->set_up(error)) return nullptr;
    return world;
}

}  // namespace season_measures
