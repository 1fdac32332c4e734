// The world the developer tools' tests share: a generated league of eight clubs, unplayed, made once per
// test program.
#pragma once

#include <memory>

#include "farm_world.h"

namespace developer_tools_test {

inline farm_world::FARM_WORLD& tools_world() {
    static std::unique_ptr<farm_world::FARM_WORLD> world = [] {
        farm_world::FARM_SETTINGS settings;
        settings.name = "Tools";
        settings.seed = 11;
        settings.teams = 8;
        settings.games = 12;
        settings.affiliate_levels = {};
        return std::make_unique<farm_world::FARM_WORLD>(settings);
    }();
    return *world;
}

}  // namespace developer_tools_test
