// A league whose computer general managers work the market by themselves, driven day by day through forty
// off-season days, the preseason and sixty days of its regular season: free agents to sign and bid for,
// unemployed coaches to hire, waivers and designations, a reserve limit to cut down to. Every day each roster
// keeps its limits, each player is on one roster or a free agent, and a player under contract holds no live
// free-agent offer; the same seed saves the same files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "day_world.h"
#include "market_world.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;
using day_world::close_day;
using day_world::date;
using day_world::DAY_WORLD;

constexpr int32_t TEAMS = 14;
constexpr int32_t FREE_AGENTS = 150;
constexpr int32_t COACHES = 60;
constexpr int32_t RESERVE_LIMIT = 3;
constexpr int32_t OFF_SEASON_DAYS = 40;
constexpr int32_t REGULAR_SEASON_DAYS = 60;

int32_t count_ids(const int32_t* ids, int32_t slots) {
    int32_t count = 0;
    for (int32_t i = 0; i < slots; ++i) count += ids[i] > 0 ? 1 : 0;
    return count;
}

// What went wrong on one day, by kind; the first day of each kind is reported.
struct DAY_FAULTS {
    std::set<std::string> reported;
    int32_t days_with_faults = 0;
    void add(const std::string& kind, const std::string& detail, const CALENDAR_DATE& day) {
        if (reported.insert(kind).second)
            ADD_FAILURE() << kind << " on " << date_to_string(day, 2).c_str() << ": " << detail;
    }
};

void check_day(DAY_WORLD& w, DAY_FAULTS& faults) {
    DATABASE& db = *w.database;
    const CALENDAR_DATE& today = w.world().current_date;
    const size_t before = faults.reported.size();
    std::map<int32_t, int32_t> rosters;  // player -> the rosters holding him
    for (int32_t i = 0; i < db.teams.get_count(); ++i) {
        const auto* team = db.teams.get_as<TEAM>(i);
        if (team == nullptr || team->allstar_team != 0) continue;
        const std::string name = "team " + std::to_string(team->team_id);
        if (team->is_active_roster_over_limit())
            faults.add("active roster over its limit", name + " " + std::to_string(team->get_active_roster_count()),
                       today);
        const int32_t on_roster = count_ids(team->roster, TEAM_ROSTER_SLOTS);
        if (on_roster > TEAM_ROSTER_SLOTS)
            faults.add("roster over its slots", name + " " + std::to_string(on_roster), today);
        for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
            const int32_t id = team->active_roster[slot];
            if (id > 0 && !team->is_on_roster(id))
                faults.add("active player off the roster", name + " player " + std::to_string(id), today);
        }
        for (int32_t id : team->roster) {
            if (id <= 0) continue;
            ++rosters[id];
            const auto* player = static_cast<const PLAYER*>(db.get_person(id, PERSON_TYPE_PLAYER));
            if (player == nullptr || player->team_id != team->team_id)
                faults.add("roster player of another team", name + " player " + std::to_string(id), today);
        }
    }
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const auto* player = db.players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0 ||
            player->draft_eligible != 0)
            continue;
        const int32_t on = rosters[player->id];
        if (on > 1) faults.add("player on two rosters", "player " + std::to_string(player->id), today);
        if (!((on == 1 && player->free_agent == 0) || (on == 0 && player->free_agent != 0)))
            faults.add("player neither on a roster nor a free agent", "player " + std::to_string(player->id), today);
    }
    for (int32_t i = 0; i < db.contract_offers.get_count(); ++i) {
        const auto* offer = db.contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer == nullptr || offer->is_void != 0 || offer->offer_type != CONTRACT_OFFER_FREE_AGENT) continue;
        const auto* player = static_cast<const PLAYER*>(db.get_person(offer->player_id, PERSON_TYPE_PLAYER));
        if (player != nullptr && player->free_agent == 0)
            faults.add("live free-agent offer to a signed player",
                       "player " + std::to_string(player->id) + " offer of team " +
                           std::to_string(offer->contract_team_id),
                       today);
    }
    std::map<int32_t, int32_t> jobs;  // coach -> staff slots holding him
    for (int32_t i = 0; i < db.teams.get_count(); ++i) {
        const auto* team = db.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        for (int32_t id : team->staff)
            if (id > 0) ++jobs[id];
    }
    for (const auto& [coach, count] : jobs)
        if (count > 1) faults.add("coach in two jobs", "coach " + std::to_string(coach), today);
    if (faults.reported.size() != before) ++faults.days_with_faults;
}

// The day services of the game with the cut-down watched: right after a computer team's cut-down its reserve
// players keep the league's limit (the day's later signings may pass it until the next cut).
class WATCHED_DAY_SERVICES : public DAY_SERVICES {
public:
    WATCHED_DAY_SERVICES(DAY_WORLD& w, DAY_FAULTS& faults) : w_(w), faults_(faults) {}

    bool ai_roster_transactions(TEAM& team) override {
        const bool released = DAY_SERVICES::ai_roster_transactions(team);
        cut_downs += released ? 1 : 0;
        if (team.human_team == 0 && team.get_reserve_count() > RESERVE_LIMIT)
            faults_.add("reserve over its limit after the cut-down",
                        "team " + std::to_string(team.team_id) + " " + std::to_string(team.get_reserve_count()),
                        w_.world().current_date);
        return released;
    }

    int32_t cut_downs = 0;

private:
    DAY_WORLD& w_;
    DAY_FAULTS& faults_;
};

// Every .dat file under the folder (relative path -> bytes), the header's write time blanked.
std::map<std::string, std::string> saved_files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".dat") continue;
        files[fs::relative(entry.path(), folder).string()] =
            test_support::without_dat_write_time(test_support::read_file(entry.path().string()));
    }
    return files;
}

// What a run leaves: the saved files and how much of the market moved.
struct MARKET_RUN {
    std::map<std::string, std::string> files;
    int32_t off_season_days = 0;
    int32_t regular_season_days = 0;
    int32_t signed_free_agents = 0;  // of the pool, on a team at the end
    int32_t free_agent_offers = 0;   // submitted over the run
    int32_t extension_offers = 0;    // submitted over the run
    int32_t coaches_hired = 0;
    int32_t waiver_days = 0;  // player-days on waivers or designated
    int32_t cut_downs = 0;    // cut-downs that released somebody
};

MARKET_RUN run_market_days(uint32_t seed) {
    MARKET_RUN run;
    DAY_WORLD w(TEAMS, seed);
    LEAGUE& league = *w.league;
    league.rules_financials = 1;
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_fa_minimum_years = 6;
    league.rules_minor_league_fa_minimum_years = 6;
    league.rules_min_service_days = 172;
    league.rules_minimum_salary = 400000;
    league.money_round_step = 10000;
    league.rules_cash_maximum = 10000000;
    league.rules_average_media_contract = 30000000;
    league.rules_waiver_period_length = 3;
    league.rules_dfa_period_length = 7;
    league.rules_reserve_roster_limit = RESERVE_LIMIT;
    for (int32_t t = 0; t < LEAGUE_SALARY_TIERS; ++t) league.rules_player_salary[t] = 500000 * (1 << t);
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->age = static_cast<int16_t>(22 + zirk_rand() % 15);
        player->mlb_service_years = static_cast<uint8_t>(zirk_rand() % 9);
        player->mlb_service_days = static_cast<int16_t>(172 * player->mlb_service_years);
    }
    const int32_t first_free_agent = w.database->players.get_count() + 1;
    market_world::add_free_agents(w, FREE_AGENTS);
    market_world::add_unemployed_coaches(w, COACHES);
    league.create_initial_contracts(nullptr, false);
    league.setup_team_finances(nullptr, false, false);
    // Every fourth rostered player, attached to his club and his home town, enters the last year of his
    // contract with the service for free agency: the teams' extension candidates.
    for (int32_t i = 0; i < first_free_agent - 1; i += 4) {
        auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->contract.is_major == 0) continue;
        player->contract.years = static_cast<uint8_t>(player->contract.current_year + 1);
        player->mlb_service_years = 6;
        player->mlb_service_days = 6 * 172;
        player->personality_loyalty = 200;
        player->trait_a = 200;
    }

    WORLD& world = w.world();
    world.add_league_event(date(13, 3, 2030), 10, 1, "2030 Preseason begins");
    world.add_league_event(date(15, 3, 2030), 11, 1, "2030 Spring Training Begins");
    world.add_league_event(date(1, 4, 2030), 12, 1, "2030 OPENING DAY");
    EXPECT_TRUE(world.create_league_schedule(1, 80, date(1, 4, 2030), 3, true, false, 0, false));

    // The offers submitted, seen at each day's end (an answered offer is voided and its slot taken by a later
    // offer, so the collection at the end holds only the recent ones): slot, player and team, by kind.
    std::set<std::tuple<int32_t, int32_t, int32_t>> submitted[2];
    DAY_FAULTS faults;
    WATCHED_DAY_SERVICES services(w, faults);
    WORLD_DAY day(*w.database, services);
    for (int32_t i = 0; i < 200 && run.regular_season_days < REGULAR_SEASON_DAYS; ++i) {
        if (league.league_state == LEAGUE_STATE_OFFSEASON) ++run.off_season_days;
        if (league.league_state == LEAGUE_STATE_REGULAR_SEASON) ++run.regular_season_days;
        EXPECT_TRUE(close_day(day)) << date_to_string(world.current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
        check_day(w, faults);
        for (int32_t p = 0; p < w.database->players.get_count(); ++p) {
            const auto* player = w.database->players.get_as<PLAYER>(p);
            if (player != nullptr && (player->is_on_waivers != 0 || player->designated_for_assignment != 0))
                ++run.waiver_days;
        }
        for (int32_t o = 0; o < w.database->contract_offers.get_count(); ++o) {
            const auto* offer = w.database->contract_offers.get_as<CONTRACT_OFFER>(o);
            if (offer != nullptr && offer->is_void == 0 && offer->is_submitted != 0)
                submitted[offer->offer_type == CONTRACT_OFFER_EXTENSION ? 1 : 0].insert(
                    {offer->offer_id, offer->player_id, offer->contract_team_id});
        }
    }
    EXPECT_EQ(faults.days_with_faults, 0);
    run.cut_downs = services.cut_downs;
    run.free_agent_offers = static_cast<int32_t>(submitted[0].size());
    run.extension_offers = static_cast<int32_t>(submitted[1].size());

    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->id >= first_free_agent && player->free_agent == 0 && player->team_id > 0)
            ++run.signed_free_agents;
    }
    for (int32_t i = 0; i < w.database->coaches.get_count(); ++i) {
        const auto* coach = w.database->coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->free_agent == 0 && coach->occupation != 0) ++run.coaches_hired;
    }

    // The world as saved.
    test_support::TEMP_FOLDER saved;
    FOLDER folder;
    EXPECT_TRUE(folder.set_absolute_path(saved.path().c_str()));
    define_folder_macro("$SAVEDGAMES", folder);
    const int32_t mode = gs_dat_file_mode;
    gs_dat_file_mode = DAT_FILE_MODE_DIRECT;
    EXPECT_TRUE(w.database->create_league_folders());
    w.database->loaded = 1;
    EXPECT_TRUE(w.database->save_database(false));
    gs_dat_file_mode = mode;
    // The league folder holds the world; the saved-games list beside it names the scratch folder.
    const FOLDER* league_folder = w.database->get_league_folder();
    EXPECT_NE(league_folder, nullptr);
    if (league_folder != nullptr) run.files = saved_files(league_folder->get_path());
    return run;
}

TEST(MarketDays, TheDailyMarketKeepsEveryRosterSoundAndTheSameSeedSavesTheSameFiles) {
    const MARKET_RUN first = run_market_days(6);
    EXPECT_GE(first.off_season_days, OFF_SEASON_DAYS);
    EXPECT_EQ(first.regular_season_days, REGULAR_SEASON_DAYS);
    // The market moved: free agents signed, offers and extensions made, coaches hired, reserves cut down and
    // players put on waivers or designated.
    EXPECT_GT(first.signed_free_agents, 0);
    EXPECT_GT(first.free_agent_offers, 0);
    EXPECT_GT(first.extension_offers, 0);
    EXPECT_GT(first.coaches_hired, 0);
    EXPECT_GT(first.waiver_days, 0);
    EXPECT_GT(first.cut_downs, 0);
    ASSERT_FALSE(first.files.empty());

    const MARKET_RUN second = run_market_days(6);
    EXPECT_EQ(second.signed_free_agents, first.signed_free_agents);
    EXPECT_EQ(second.cut_downs, first.cut_downs);
    ASSERT_EQ(second.files.size(), first.files.size());
    for (const auto& [name, bytes] : first.files) {
        const auto other = second.files.find(name);
        ASSERT_NE(other, second.files.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs";
    }
}

}  // namespace
