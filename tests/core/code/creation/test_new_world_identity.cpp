// A new world's clubs and leagues as a reader meets them: no city holds more clubs than its size allows,
// across every level and league; nicknames are unique within an organisation of leagues and never make
// the name of a real professional club; the sub-leagues and divisions are numbered; and the composed logos
// letter their clubs; and the players come from the nations of professional baseball in their shares.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "creation/team_cities.h"
#include "model/player/player.h"
#include "farm_world.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/world/nation.h"
#include "zirk/image.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

const LEAGUE* top_of(DATABASE& database, const LEAGUE* league) {
    while (league != nullptr && league->parent_league_id != 0) league = database.get_league(league->parent_league_id);
    return league;
}

TEST(NewWorldIdentity, CitiesNicknamesLeagueNamesAndLogosReadRight) {
    FARM_SETTINGS settings;
    settings.name = "Identity";
    settings.seed = 5;
    settings.teams = 24;
    settings.affiliate_levels = {2, 3, 4, 5};
    settings.logo_templates = true;
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    DATABASE& database = *w.database;

    // The reserved names are read: a real club's place and nickname are refused, ours are not.
    EXPECT_TRUE(is_reserved_club_name("Pittsburgh", "Penguins"));
    EXPECT_TRUE(is_reserved_club_name("new york", "yankees"));
    EXPECT_FALSE(is_reserved_club_name("Pittsburgh", "Smelters"));

    std::map<std::pair<int32_t, int32_t>, int32_t> clubs_in_city;
    std::map<std::pair<const LEAGUE*, std::string>, std::vector<std::string>> nickname_holders;
    std::vector<TEAM*> clubs;
    for (LEAGUE* league : farm_world::leagues_of(w)) {
        for (TEAM* team : w.teams_of(*league)) {
            if (team->inactive != 0) continue;
            clubs.push_back(team);
            ++clubs_in_city[{team->nation_id, team->city_id}];
            nickname_holders[{top_of(database, league), team->nickname.c_str()}].push_back(team->name.c_str());
            EXPECT_FALSE(is_reserved_club_name(team->name.c_str(), team->nickname.c_str()))
                << team->name.c_str() << " " << team->nickname.c_str();
        }
        // Sub-leagues and divisions are numbered in their league.
        for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
            const SUB_LEAGUE* sub_league = league->get_sub_league(s);
            EXPECT_EQ(std::string(sub_league->name.c_str()), "Sub League " + std::to_string(s + 1)) << league->name.c_str();
            for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d)
                EXPECT_EQ(std::string(sub_league->get_division(d)->name.c_str()), "Division " + std::to_string(d + 1))
                    << league->name.c_str();
        }
    }
    ASSERT_GT(clubs.size(), 100u);
    for (const auto& [place, count] : clubs_in_city) {
        const CITY* city = database.find_city(place.second, place.first);
        ASSERT_NE(city, nullptr);
        EXPECT_LE(count, club_capacity_of_city(*city)) << city->name.c_str() << " (" << city->population << ")";
    }
    for (const auto& [key, holders] : nickname_holders) {
        std::string names;
        for (const std::string& holder : holders) names += " " + holder;
        EXPECT_EQ(holders.size(), 1u) << key.second << ":" << names;
    }

    // Ten logos: the club's letters stand in the middle of each, in their colour.
    int32_t lettered = 0;
    for (size_t i = 0; i < 10; ++i) {
        const TEAM& team = *clubs[i * clubs.size() / 10];
        const IMAGE& logo = team.logo;
        ASSERT_TRUE(logo.has_pixels()) << team.name.c_str();
        const auto text = static_cast<uint32_t>(team.text_color) | 0xFF000000u;
        const auto background = static_cast<uint32_t>(team.background_color) | 0xFF000000u;
        uint32_t letters = text;
        if (text == 0xFFFFFFFFu) letters = 0xFF000000u;
        else if (text == 0xFF000000u && background == 0xFFFFFFFFu) letters = 0xFFFFFFFFu;
        int32_t pixels = 0;
        const int32_t centre = logo.get_width() / 2;
        for (int32_t y = centre - 45; y < centre + 45; ++y)
            for (int32_t x = centre - 45; x < centre + 45; ++x)
                if ((x - centre) * (x - centre) + (y - centre) * (y - centre) < 45 * 45 &&
                    (logo.row(y)[x] | 0xFF000000u) == letters)
                    ++pixels;
        EXPECT_GT(pixels, 20) << team.name.c_str() << " " << team.nickname.c_str();
        lettered += pixels > 20 ? 1 : 0;
    }
    EXPECT_EQ(lettered, 10);
}

// The shipped share table (abbreviation, name, players per ten thousand), read as the program reads it.
std::map<std::string, int32_t> shipped_nation_shares() {
    std::map<std::string, int32_t> shares;
    std::ifstream file(std::string(FENWOLD_SOURCE_DIR) + "/data/database/nation_shares.txt");
    std::string line;
    std::getline(file, line);  // the header
    while (std::getline(file, line)) {
        const size_t first = line.find(',');
        const size_t last = line.rfind(',');
        if (first == std::string::npos || last == first) continue;
        shares[line.substr(0, first)] = std::stoi(line.substr(last + 1));
    }
    return shares;
}

TEST(NewWorldIdentity, PlayersComeFromNationsInTheirProfessionalShares) {
    const std::map<std::string, int32_t> shares = shipped_nation_shares();
    ASSERT_GT(shares.size(), 10u);
    FARM_SETTINGS settings;
    settings.name = "Origins";
    settings.seed = 11;
    settings.teams = 20;
    settings.affiliate_levels = {2, 3, 4};
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    DATABASE& database = *w.database;

    std::map<std::string, int32_t> players_of;
    int32_t total = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const NATION* nation = database.find_nation(player->nation_id);
        ASSERT_NE(nation, nullptr) << player->get_first_name().c_str() << " " << player->get_last_name().c_str();
        EXPECT_GE(nation->player_share, 0) << nation->name.c_str();
        ++players_of[nation->abbreviation.c_str()];
        ++total;
    }
    ASSERT_GT(total, 2000);
    // Each nation of at least one player in a hundred comes within a factor of 1.5 of its share, and a
    // nation half as large again as another supplies more players.
    for (const auto& [abbreviation, share] : shares) {
        const double expected = total * share / 10000.0;
        const double found = players_of[abbreviation];
        if (share >= 100) {
            EXPECT_GT(found, expected / 1.5) << abbreviation;
            EXPECT_LT(found, expected * 1.5) << abbreviation;
        }
        for (const auto& [smaller, smaller_share] : shares) {
            if (share >= 100 && share >= smaller_share * 3 / 2) {
                EXPECT_GT(found, players_of[smaller]) << abbreviation << " against " << smaller;
            }
        }
    }
}

}  // namespace
