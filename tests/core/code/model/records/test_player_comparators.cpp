// The list orders of players by name and by number: names compared without regard to case, ties kept in
// list order or broken by id, numbers with direction 0 the largest first, a player without a team in league
// 0; the computer's working values and the historical draft value with their ties down to the player id.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "model/person/person.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "record_world.h"
#include "zirk/ptrarray.h"

namespace {

using record_world::RECORD_WORLD;

using COMPARATOR = int16_t (*)(const PLAYER*, const PLAYER*, int32_t);

std::vector<int32_t> sorted_ids(RECORD_WORLD& world, int32_t count, COMPARATOR comparator,
                                int32_t direction) {
    PTRARRAY list(0, 0);
    for (int32_t id = 1; id <= count; ++id) list.add(world.player(id));
    list.sort<PLAYER>(comparator, direction);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<PLAYER>(i)->id);
    list.remove_all();
    return ids;
}

TEST(PlayerComparators, NamesAndNumbersSortTheListPanelsWay) {
    RECORD_WORLD world;
    TEAM& seventh = world.add_team(7);
    TEAM& third = world.add_team(3);
    const int32_t gone = world.add_empty_team_slot();
    struct ROW {
        const char* first;
        const char* last;
        int32_t team_id;
    };
    const ROW rows[] = {{"anna", "Smith", seventh.team_id},
                        {"Bob", "smith", 0},
                        {"Anna", "Brown", third.team_id},
                        {"Anna", "Brown", gone},
                        {"Carl", "Adams", seventh.team_id}};
    std::vector<PERSON_NAME> names(2 * std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        PLAYER& player = world.add_player();
        names[2 * i].name = rows[i].first;
        names[2 * i + 1].name = rows[i].last;
        player.first_name = &names[2 * i];
        player.last_name = &names[2 * i + 1];
        player.team_id = rows[i].team_id;
    }

    struct CASE {
        const char* name;
        COMPARATOR comparator;
        int32_t direction;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        // Equal names keep their order; "anna" and "Anna" are one name.
        {"first, last", compare_players_by_first_and_last_name, 0, {3, 4, 1, 2, 5}},
        {"last, first, id", compare_players_by_last_and_first_name, 0, {5, 3, 4, 1, 2}},
        {"last, first, id from Z", compare_players_by_last_and_first_name, 1, {2, 1, 4, 3, 5}},
        {"person id", compare_players_by_id, 0, {5, 4, 3, 2, 1}},
        {"person id ascending", compare_players_by_id, 1, {1, 2, 3, 4, 5}},
        // No team and a team that is gone both count as league 0.
        {"team's league", compare_players_by_team_league, 0, {1, 5, 3, 2, 4}},
    };
    for (const CASE& c : cases) EXPECT_EQ(sorted_ids(world, 5, c.comparator, c.direction), c.ids) << c.name;
}

TEST(PlayerComparators, WorkingValuesAndTheDraftValueTieDownToThePlayerId) {
    RECORD_WORLD world;
    // Each player's working values all hold one number; his draft value and true talent two more.
    const struct {
        int16_t working;
        int16_t draft_value;
        int16_t talent;
    } rows[] = {{50, 7, 40}, {80, 9, 10}, {50, 7, 40}, {20, 7, 60}};
    for (const auto& row : rows) {
        PLAYER& player = world.add_player();
        PLAYER_VALUES& v = player.live_part().working_values;
        for (int16_t* field : {&v.offensive_value, &v.offensive_value_vsl, &v.offensive_value_vsr, &v.pitching_value,
                               &v.pitching_value_talent, &v.pitching_value_vsl, &v.overall_value,
                               &v.overall_value_vsl, &v.overall_value_vsr, &v.talent_value, &v.career_value,
                               &v.relief_value, &v.relief_value_talent})
            *field = row.working;
        player.career_extra_f = row.draft_value;
        player.values.talent_value = row.talent;
    }
    const COMPARATOR working[] = {
        compare_players_by_ai_work_value_a, compare_players_by_ai_work_value_e, compare_players_by_ai_work_value_f,
        compare_players_by_ai_work_value_b, compare_players_by_ai_work_value_g, compare_players_by_ai_work_value_h,
        compare_players_by_ai_work_value_c, compare_players_by_ai_work_value_i, compare_players_by_ai_work_value_j,
        compare_players_by_ai_work_value_d, compare_players_by_ai_work_value_k, compare_players_by_ai_work_value_l,
        compare_players_by_ai_work_value_m};
    for (size_t i = 0; i < std::size(working); ++i) {
        // Equal values (players 1 and 3): the higher id first, the lower with the flag set.
        EXPECT_EQ(sorted_ids(world, 4, working[i], 0), (std::vector<int32_t>{2, 3, 1, 4})) << i;
        EXPECT_EQ(sorted_ids(world, 4, working[i], 1), (std::vector<int32_t>{4, 1, 3, 2})) << i;
    }
    // The draft value, then the true talent, then the id.
    EXPECT_EQ(sorted_ids(world, 4, compare_players_by_historical_draft_value, 0), (std::vector<int32_t>{2, 4, 3, 1}));
    EXPECT_EQ(sorted_ids(world, 4, compare_players_by_historical_draft_value, 1), (std::vector<int32_t>{1, 3, 4, 2}));
}

}  // namespace
