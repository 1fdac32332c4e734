// Shared by the news tests: a small loaded world (one league with a sub-league of two divisions, two teams,
// players, a coach, a park), the text engine loaded from a text given by the test, a game view whose
// situation a test sets, and helpers that expand a token or check a text's conditions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/names_database.h"
#include "league_folders.h"
#include "model/contracts/contract_offer.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "news/text_engine.h"
#include "news/text_game_view.h"
#include "news/text_tokens.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace news_test {

// A game whose situation is set field by field.
class FAKE_GAME : public TEXT_GAME_VIEW {
public:
    // A test assigns the public fields below and the accessors hand them back as they are, so a
    // change shows at the next call. The exceptions are fielding_side(), which is derived, and the
    // accessors with an index, which answer null or 0 outside their range.
    LEAGUE* league() const override { return league_; }
    PARK* park() const override { return park_; }
    TEAM* team(int32_t side) const override { return side == 0 || side == 1 ? teams_[side] : nullptr; }
    int32_t runs(int32_t side) const override { return side == 0 || side == 1 ? runs_[side] : 0; }
    int32_t inning() const override { return inning_; }
    int32_t batting_side() const override { return batting_side_; }
    // Derived from the batting side, so the two cannot disagree: 0 batting gives 1 fielding, and 1
    // gives 0. This holds only while batting_side_ is 0 or 1.
    int32_t fielding_side() const override { return 1 - batting_side_; }
    PLAYER* pitcher() const override { return pitcher_; }
    PLAYER* batter() const override { return batter_; }
    // Bases count from 1 and the array from 0: runner(1) reads runners_[0], while runner(0) and
    // runner(4) answer null.
    PLAYER* runner(int32_t base) const override { return base >= 1 && base <= 3 ? runners_[base - 1] : nullptr; }
    PLAYER* lineup_player(int32_t position) const override {
        // Positions 1 to 9 map to places 0 to 8 in the same way.
        return position >= 1 && position <= 9 ? lineup_[position - 1] : nullptr;
    }
    int32_t balls() const override { return balls_; }
    int32_t strikes() const override { return strikes_; }
    int32_t outs() const override { return outs_; }
    int32_t pitch_type() const override { return pitch_type_; }
    int32_t pitch_speed() const override { return pitch_speed_; }
    int32_t pitch_zone_row() const override { return zone_row_; }
    int32_t pitch_zone_column() const override { return zone_column_; }
    bool batter_bats_left() const override { return bats_left_; }
    int32_t fielder() const override { return fielder_; }
    int32_t fielder2() const override { return fielder2_; }
    int32_t fielder_of() const override { return fielder_of_; }
    int32_t pa_outcome() const override { return pa_outcome_; }
    int32_t hit_location() const override { return hit_location_; }
    int32_t hit_direction() const override { return hit_direction_; }
    int32_t hit_depth() const override { return hit_depth_; }
    int32_t ground_ball_zone() const override { return ground_ball_zone_; }
    int32_t ball_flight() const override { return ball_flight_; }
    int32_t play_difficulty() const override { return play_difficulty_; }
    int32_t home_run_distance() const override { return home_run_distance_; }
    // Returns a reference to the member, so it is valid only as long as this object lives.
    const ZIRK_STRING& injury_event_text() const override { return injury_event_; }
    bool series_sweep() const override { return series_sweep_; }
    int32_t fielding_view_hint() const override { return fielding_view_hint_; }
    bool half_inning_start() const override { return half_inning_start_; }

    // The pointers in this class are borrowed: nothing here deletes them, so the objects have to
    // outlive their use through the view.
    LEAGUE* league_ = nullptr;
    PARK* park_ = nullptr;
    TEAM* teams_[2] = {};
    int32_t runs_[2] = {};
    // Untouched, the fields describe a first inning with side 0 batting, no count, no outs and
    // empty bases.
    int32_t inning_ = 1;
    int32_t batting_side_ = 0;
    PLAYER* pitcher_ = nullptr;
    PLAYER* batter_ = nullptr;
    PLAYER* runners_[3] = {};
    PLAYER* lineup_[9] = {};
    int32_t balls_ = 0;
    int32_t strikes_ = 0;
    int32_t outs_ = 0;
    int32_t pitch_type_ = 1;
    int32_t pitch_speed_ = 92;
    int32_t zone_row_ = 4;
    int32_t zone_column_ = 3;
    bool bats_left_ = false;
    int32_t fielder_ = 0;
    int32_t fielder2_ = 0;
    int32_t fielder_of_ = 0;
    int32_t pa_outcome_ = 0;
    int32_t hit_location_ = -1;
    int32_t hit_direction_ = 3;
    int32_t hit_depth_ = 2;
    int32_t ground_ball_zone_ = 5;
    int32_t ball_flight_ = 1;
    int32_t play_difficulty_ = 2;
    int32_t home_run_distance_ = 0;
    ZIRK_STRING injury_event_{""};
    bool series_sweep_ = false;
    int32_t fielding_view_hint_ = 0;
    bool half_inning_start_ = false;
};

// League 1 "Fenwold League" ("FL", season 2031, regular season, nation 1
// "Fenwold") with the sub-league "Northern League" ("NL") of divisions
// "East" (teams 1 and 2) and "West" (empty). Team 1 "Carlow Owls" (park 1
// "Riverside Park"), team 2 "Harbor Hawks". Players 1 "Joe Smith" (team 1,
// age 30, first baseman) and 2 "Al Brown" (team 2, age 25, pitcher); coach 1
// "Sam Coach" of team 1. The world's date is 14 June 2031. The text engine is
// gs_text_engine, empty until a test loads its texts.
class NEWS_WORLD : public league_folders::LEAGUE_FOLDERS {
protected:
    // Builds from the outside in: database, world, nation, league, then teams and people, and the
    // text engine last. Several steps look up what an earlier one added, so the order matters.
    void SetUp() override {
        // A fatal failure in the base SetUp only leaves that function; the macro makes this one
        // return too, before it builds on folders that were not set up.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        db = make_database("News.lg");
        gs_game_database = db.get();
        db->world = new WORLD();
        // Month, year, day: 14 June 2031.
        db->world->current_date.set_date(6, 2031, 14);
        auto* nation = new NATION();
        nation->nation_id = 1;
        nation->name = "Fenwold";
        db->world->nations.add(nation);

        league = new LEAGUE();
        league->league_id = 1;
        league->name = "Fenwold League";
        league->abbr = "FL";
        league->season_year = 2031;
        league->league_state = 2;
        league->league_level = 1;
        league->nation_id = 1;
        league->hitter_award_name = "Golden Bat";
        league->pitcher_award_name = "Iron Arm";
        league->rookie_award_name = "First Light";
        league->defense_award_name = "Sure Hands";
        db->world->leagues.add(league);
        // The number 0 is what the teams below carry as their sub_league_id.
        sub_league = new SUB_LEAGUE(0, "Northern League");
        sub_league->abbr = "NL";
        east = new DIVISION(0, "East");
        sub_league->divisions.add(east);
        sub_league->divisions.add(new DIVISION(1, "West"));
        league->sub_leagues.add(sub_league);

        auto* park = new PARK();
        park->name = "Riverside Park";
        db->add_park(park);
        // Only the first entry names std::tuple: the element type is deduced from it and the
        // second entry converts to it. The tuple holds name, nickname, abbreviation, but the TEAM
        // constructor takes the abbreviation second.
        for (const auto& [name, nickname, abbr] : {std::tuple{"Carlow", "Owls", "CAR"}, {"Harbor", "Hawks", "HAR"}}) {
            auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
            team->league_id = 1;
            team->sub_league_id = 0;
            team->level = 1;
            db->add_team(team);
            // The id is read after add_team because nothing here sets it beforehand; the two calls
            // must keep this order.
            east->add_team_id(team->team_id);
        }
        // Only team 1 is given the park; team 2 keeps whatever park_id its constructor left.
        team(1)->park_id = park->park_id;

        // The last three arguments are team, age and position. Tests ask for these players by id,
        // so new ones belong after them.
        add_player("Joe", "Smith", 1, 30, 3);
        add_player("Al", "Brown", 2, 25, 1);
        auto* coach = new COACH();
        // A name is entered in the database first, and the person then keeps both the pointer and
        // the id of that entry; add_player does the same.
        coach->first_name = add_first_name(*db, "Sam");
        coach->first_name_id = coach->first_name->id;
        coach->last_name = add_last_name(*db, "Coach");
        coach->last_name_id = coach->last_name->id;
        coach->team_id = 1;
        db->add_coach(coach);

        // engine and the global are the same object, which TearDown deletes through engine.
        engine = new TEXT_ENGINE();
        gs_text_engine = engine;
        // A fixed seed makes the random draws of a test the same in each run.
        zirk_srand(7);
        // The counter is global, so it is reset to keep one test's unknown tokens out of the next
        // one's count.
        reset_unknown_token_count();
    }
    void TearDown() override {
        // A global switch that a test may have turned on; cleared so that it does not reach the
        // next test.
        gs_add_debug_info_to_in_game_commentary = 0;
        delete engine;
        gs_text_engine = nullptr;
        // The global goes back to its saved value before the database is freed, so it is not left
        // pointing at the freed one.
        gs_game_database = saved_game_database;
        // Has to run before reset(), which destroys the object it is called on.
        db->free_database();
        db.reset();
        // The base fixture was set up first and so is taken down last.
        LEAGUE_FOLDERS::TearDown();
    }

    // The database keeps the player, and the pointer returned is for the test to adjust fields.
    // The player's league is always 1, whatever the team.
    PLAYER* add_player(const char* first, const char* last, int32_t team_id, int16_t age, uint8_t position) {
        auto* player = new PLAYER();
        player->first_name = add_first_name(*db, first);
        player->first_name_id = player->first_name->id;
        player->last_name = add_last_name(*db, last);
        player->last_name_id = player->last_name->id;
        player->team_id = team_id;
        player->league_id = 1;
        player->age = age;
        player->position = position;
        // Position 1, the pitcher, gets role 11 and any other position gets 0: Joe Smith at 3 has
        // 0, Al Brown at 1 has 11.
        player->role = position == 1 ? 11 : 0;
        player->bats = 1;
        player->throws = 1;
        db->add_player(player);
        return player;
    }
    PLAYER* player(int32_t id) { return db->get_player(id); }
    TEAM* team(int32_t id) { return db->get_team(id); }
    COACH* coach(int32_t id) { return db->get_coach(id); }

    // Loads the text file "<TEXT_FILE>" + body + "</TEXT_FILE>" as the default file.
    bool load_texts(const std::string& body) {
        std::filesystem::create_directories(temp.file("custom/text"));
        // If the file cannot be written the engine is not called and keeps the texts it had.
        if (!test_support::write_file(temp.file("custom/text/english.xml"), "<TEXT_FILE>" + body + "</TEXT_FILE>"))
            return false;
        return engine->my_load_text_file(nullptr);
    }

    // Loads the program's shipped text file (data/english.xml) as the default file.
    bool load_shipped_texts() {
        std::filesystem::create_directories(temp.file("custom/text"));
        // This overload throws when the copy fails, so a missing source file ends the test with an
        // exception and not with false. Overwriting lets a test call this after load_texts().
        std::filesystem::copy_file(test_support::source_folder() + "/data/english.xml", temp.file("custom/text/english.xml"),
                                   std::filesystem::copy_options::overwrite_existing);
        return engine->my_load_text_file(nullptr);
    }

    // The token expanded with the arguments (slot order as given).
    std::string expand(const std::string& token, std::vector<std::pair<void*, int32_t>> pairs) {
        TEXT_ARGUMENTS block;
        // A pair's place in the list is its slot: the first goes to slot 0, the second to slot 1.
        for (size_t i = 0; i < pairs.size(); ++i) block.set(static_cast<int32_t>(i), pairs[i].first, pairs[i].second);
        TEXT_CATEGORY category;
        // The category only points at the block, so the block has to live until the expansion is
        // done.
        category.arguments = &block;
        ZIRK_STRING text(token.c_str());
        category.expand_tokens(text);
        // expand_tokens has changed the text in place; the result is copied into a std::string
        // before the local text goes.
        return text.c_str();
    }
    // Whether a text with the conditions (id, value) fits the arguments.
    bool fits(std::vector<std::pair<int32_t, double>> conditions, std::vector<std::pair<void*, int32_t>> pairs) {
        TEXT_ARGUMENTS block;
        for (size_t i = 0; i < pairs.size(); ++i) block.set(static_cast<int32_t>(i), pairs[i].first, pairs[i].second);
        TEXT_CATEGORY category;
        category.arguments = &block;
        TEXT_OBJECT text;
        // The text object carries nothing but these conditions, so the answer depends on them and
        // on the arguments in the block.
        for (const auto& [id, value] : conditions) text.conditions.push_back({id, value});
        return category.check_conditions(text);
    }

    std::unique_ptr<DATABASE> db;
    // These three point at objects that already hang in the world of db; unlike engine they are
    // not deleted by TearDown, and they must not be used after it.
    LEAGUE* league = nullptr;
    SUB_LEAGUE* sub_league = nullptr;
    DIVISION* east = nullptr;
    TEXT_ENGINE* engine = nullptr;
};

}  // namespace news_test
