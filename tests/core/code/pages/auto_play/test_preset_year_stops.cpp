// What stops auto-play through a year of the preset world ("New 2010 Major League Game"), as a user meets it:
// one club taken over by a new manager with the default settings, played from New Year's Day as the auto-play
// loop plays it, then a year more with the control of the club handed to the computer. Each notice is counted
// by its kind (a day's notices are each shown in turn), and every trade proposal a computer club made to the
// user's club is noted: a proposal the user let lapse is not made again for a while, and no club proposes
// twice on one day (CTest label user-roads).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "../../../../support/farm_world.h"
#include "auto_play_year.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// The preset world as the start screen's "New 2010 Major League Game" copies it into the saved games, loaded,
// with a new manager of the first club of the top league in the database's order; the user folders are a
// scratch folder of its own.
class PRESET_WORLD {
public:
    PRESET_WORLD() {
        farm_world::set_up_user_folders(temp_);
        install_ui_services(&ui);
        install_game_model_services();
        if (!fs::exists(FENWOLD_PRESET_GAME "/world.dat")) return;
        fs::copy(FENWOLD_PRESET_GAME, temp_.file("saved/Majors.lg"), fs::copy_options::recursive);
        database = new DATABASE("Majors.lg");
        gs_game_database = database;
        if (!database->load_database(true) || database->world == nullptr) return;
        database->world->auto_save = 0;
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i) {
            auto* league = database->world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && league->parent_league_id == 0) top = league;
        }
        if (top == nullptr) return;
        TEAM* club = nullptr;
        for (int32_t i = 0; i < database->teams.get_count() && club == nullptr; ++i) {
            auto* team = database->teams.get_as<TEAM>(i);
            if (team != nullptr && team->league_id == top->league_id && team->parent_team_id == 0 &&
                team->allstar_team == 0)
                club = team;
        }
        if (club == nullptr) return;
        // As the manager set-up makes him: a new manager with the default settings, who takes the club over.
        auto* manager = new HUMAN_MANAGER;
        manager->set_first_name("Ada", database);
        manager->set_last_name("Gray", database);
        database->add_human_manager(manager);
        manager->take_over_team(*club);
        database->update_current_manager_globals();
    }
    ~PRESET_WORLD() {
        if (gs_game_database == database) gs_game_database = nullptr;
        if (database != nullptr) database->loaded = 0;
        delete database;
        install_ui_services(nullptr);
        unsetenv("FENWOLD_HOME");
    }
    PRESET_WORLD(const PRESET_WORLD&) = delete;
    PRESET_WORLD& operator=(const PRESET_WORLD&) = delete;

    bool ready() const { return database != nullptr && top != nullptr && database->current_human_manager != nullptr; }

    test_support::RECORDING_UI ui;
    DATABASE* database = nullptr;
    LEAGUE* top = nullptr;

private:
    test_support::TEMP_FOLDER temp_;
};

TEST(UserRoadsPresetYear, AYearOfThePresetWorldStopsForWhatTheUserMustDecide) {
    ASSERT_TRUE(fs::exists(FENWOLD_PRESET_GAME "/world.dat")) << "the build makes the preset world";
    PRESET_WORLD w;
    ASSERT_TRUE(w.ready()) << testing::PrintToString(w.ui.box_lines());
    HUMAN_MANAGER& manager = *w.database->current_human_manager;
    // A manager whose owner lets him go has no club to stop for: the year is played by one who stays.
    manager.cannot_be_fired = 1;

    // The injuries of the top league's players through the regular season, seen on the day each begins.
    struct SEEN {
        bool injured = false;
        int16_t length = 0;
        int32_t injury = 0;
    };
    std::map<int32_t, SEEN> seen;
    int32_t hurt_3 = 0, hurt_15 = 0, days_lost = 0, spring_15 = 0, spring_3 = 0;
    const auto observe = [&] {
        const int32_t state = w.top->league_state;
        if (state != LEAGUE_STATE_REGULAR_SEASON && state != LEAGUE_STATE_SPRING_TRAINING) return;
        for (int32_t i = 0; i < w.database->active_players.get_count(); ++i) {
            const auto* p = w.database->active_players.get_as<PLAYER>(i);
            if (p == nullptr || p->league_id != w.top->league_id) continue;
            SEEN& s = seen[p->id];
            const bool now = p->injury_is_injured != 0;
            if (now && (!s.injured || p->injury_length != s.length || p->injury_id != s.injury)) {
                if (state == LEAGUE_STATE_REGULAR_SEASON) {
                    hurt_3 += p->injury_length >= 3 ? 1 : 0;
                    hurt_15 += p->injury_length >= 15 ? 1 : 0;
                    days_lost += p->injury_length;
                } else {
                    spring_3 += p->injury_length >= 3 ? 1 : 0;
                    spring_15 += p->injury_length >= 15 ? 1 : 0;
                }
            }
            s.injured = now;
            s.length = p->injury_length;
            s.injury = p->injury_id;
        }
    };
    const auto_play_year::YEAR defaults = auto_play_year::play_a_year(*w.database, *w.top, observe);
    std::printf("Regular season, per club: %.1f injuries of 3 days or more, %.1f of 15 days or more, %.0f days lost; "
                "spring, per club: %.1f of 3 days or more, %.1f of 15 or more\n",
                hurt_3 / 30.0, hurt_15 / 30.0, days_lost / 30.0, spring_3 / 30.0, spring_15 / 30.0);
    // The injuries come about as often as on the real clubs of the 2000s, which put some 12 to 16 players a
    // season on the 15-day disabled list and lost some 800 to 1,200 player-days: within a band around that.
    EXPECT_GE(hurt_15, 30 * 5);
    EXPECT_LE(hurt_15, 30 * 25);
    EXPECT_GE(days_lost, 30 * 400);
    EXPECT_LE(days_lost, 30 * 2000);
    std::printf("With the defaults, %s\n", defaults.stops.table().c_str());
    std::printf("%zu proposals to the user's club\n", defaults.proposals.size());
    // The notices besides the announcements follow the year's course (the injuries to the user's men, the
    // proposals, the players' words, the letters on his club's business): some 60 to 70 a year, on some 45 to
    // 60 days, in the worlds of recent builds.
    EXPECT_LT(defaults.stops.besides_announcements(), 100) << defaults.stops.table();
    EXPECT_GE(defaults.stops.count("a league announcement"), 1) << defaults.stops.table();
    EXPECT_GT(defaults.proposals.size(), 0u) << "the clubs propose trades to the user's";
    EXPECT_EQ(auto_play_year::proposals_repeated_within(defaults.proposals, 30), "");
    // The user never talks to his draft picks: he is warned a week before the deadline and on its day, and
    // each warning stops the play with its own box, whatever else the day brings.
    int32_t warnings = 0;
    for (int32_t i = 0; i < w.database->messages.get_count(); ++i) {
        const auto* message = w.database->messages.get_as<MAIL_MESSAGE>(i);
        if (message != nullptr && message->deleted == 0 &&
            std::string(message->subject.c_str()).rfind("Draft Pick Signing Deadline", 0) == 0)
            ++warnings;
    }
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(defaults.stops.count("the draft picks' signing deadline"), 2) << defaults.stops.table();
    EXPECT_EQ(defaults.stops.count("a stop without a word"), 0) << defaults.stops.table();

    // The club handed to the computer: it answers for every task, and his options still stop the play for the
    // letters that tell him so; the draft stops it for his picks.
    for (uint8_t& area : manager.control) area = 1;
    const auto_play_year::YEAR handed_over = auto_play_year::play_a_year(*w.database, *w.top);
    std::printf("Handed over, %s\n", handed_over.stops.table().c_str());
    EXPECT_EQ(handed_over.stops.count("a draft to make"), 2) << handed_over.stops.table();
    EXPECT_GE(handed_over.stops.count("an answer to a contract offer"), 1) << handed_over.stops.table();
    EXPECT_GE(handed_over.stops.count("a league announcement"), 1) << handed_over.stops.table();
    EXPECT_EQ(handed_over.stops.count("a stop without a word"), 0) << handed_over.stops.table();
    EXPECT_EQ(handed_over.proposals.size(), 0u);
}

}  // namespace
