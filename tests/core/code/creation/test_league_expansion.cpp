// A league that grows and changes by itself: two expansion teams with their affiliates, free agents and
// expansion draft calendar, the draft the day driver then runs, and the items of the yearly evolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "creation/creation_player_services.h"
#include "creation/league_expansion.h"
#include "database/text_logs.h"
#include "development/development_player_services.h"
#include "farm_world.h"
#include "memory_device.h"
#include "model/league/league_evolution.h"
#include "model/league/league_records.h"
#include "model/league/league_structure_edits.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

FARM_SETTINGS growing_farm(const char* name) {
    FARM_SETTINGS settings;
    settings.name = name;
    settings.seed = 21;
    settings.teams = 8;
    settings.affiliate_levels = {2};
    return settings;
}

std::vector<TEAM*> marked_teams(FARM_WORLD& w) {
    std::vector<TEAM*> marked;
    for (TEAM* team : w.teams_of(*w.top))
        if (team->expansion_team != 0) marked.push_back(team);
    return marked;
}

const LEAGUE_EVENT* event_of(FARM_WORLD& w, int32_t type) {
    for (int32_t i = 0; i < w.world().league_events.get_count(); ++i) {
        const auto* event = w.world().league_events.get_as<LEAGUE_EVENT>(i);
        if (event->deleted == 0 && event->league_id == w.top->league_id && event->type == type) return event;
    }
    return nullptr;
}

int32_t days_from_today(FARM_WORLD& w, const LEAGUE_EVENT* event) {
    return event == nullptr ? -1 : CALENDAR_DATE::get_days_difference(event->start_date, w.today());
}

TEST(LeagueExpansion, TwoTeamsJoinWithAffiliatesFreeAgentsAndTheirOwnDraft) {
    FARM_WORLD w(growing_farm("Expansion"));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    // One team fewer in the second sub-league: both new teams go there.
    remove_team_from_league(top, top.get_division(1, 1)->get_team_id(0));
    PTRARRAY before{0, 0};
    top.get_free_agents(before);

    ASSERT_TRUE(expand_league_by_two_teams(*w.database, top));
    const std::vector<TEAM*> added = marked_teams(w);
    ASSERT_EQ(added.size(), 2u);
    for (const TEAM* team : added) {
        EXPECT_EQ(team->sub_league_id, 1);
        EXPECT_EQ(count_affiliates(*team), 1);
    }
    EXPECT_EQ(top.get_division(1, 0)->get_team_count(), 3);
    EXPECT_EQ(top.get_division(1, 1)->get_team_count(), 2);
    PTRARRAY after{0, 0};
    top.get_free_agents(after);
    EXPECT_EQ(after.get_count(), std::max(before.get_count(), 30 * (2 + 2 * 1)));

    EXPECT_EQ(days_from_today(w, event_of(w, 6)), 1);
    EXPECT_EQ(days_from_today(w, event_of(w, 7)), 2);
    // A first-year draft on that day puts the expansion draft a day later; the old events are replaced.
    CALENDAR_DATE draft_day = w.today();
    draft_day.add_days(2);
    w.world().add_league_event(draft_day, 2, top.league_id, "First-Year Player Draft");
    // The last draft's log goes: the expansion draft's picks start a log of their own.
    text_logs().flush();
    ZIRK_STRING draft_log;
    ASSERT_TRUE(make_txt_file_name(TXT_LEAGUE_DRAFT_LOG, top.league_id, 0, draft_log));
    const std::string draft_log_path =
        get_txt_file_folder(TXT_LEAGUE_DRAFT_LOG)->get_file_path(draft_log.c_str());
    ASSERT_TRUE(test_support::write_file(draft_log_path, "\tRound 1, Pick 1: a pitcher.\n"));
    create_expansion_draft_events(*w.database, top);
    EXPECT_FALSE(std::filesystem::exists(draft_log_path));
    EXPECT_EQ(days_from_today(w, event_of(w, 6)), 1);
    EXPECT_EQ(days_from_today(w, event_of(w, 7)), 3);
    int32_t live = 0;
    for (int32_t i = 0; i < w.world().league_events.get_count(); ++i) {
        const auto* event = w.world().league_events.get_as<LEAGUE_EVENT>(i);
        if (event->deleted == 0 && event->league_id == top.league_id && (event->type == 6 || event->type == 7)) ++live;
    }
    EXPECT_EQ(live, 2);
    EXPECT_EQ(top.draft.draft_type, DRAFT_EXPANSION);
    EXPECT_EQ(top.draft.rounds, 35);
    std::set<int32_t> pickers;
    for (int32_t i = 0; i < top.draft.pick_order.get_count(); ++i) pickers.insert(top.draft.get_pick(i)->team_id);
    EXPECT_EQ(pickers, (std::set<int32_t>{added[0]->team_id, added[1]->team_id}));

    // The mark survives a save between the expansion and its draft.
    test_support::MEMORY_DEVICE stored;
    ASSERT_TRUE(added[0]->put_to_data_device(stored));
    TEAM read_back;
    test_support::MEMORY_DEVICE source(stored.text());
    ASSERT_TRUE(read_back.get_from_data_device(source));
    EXPECT_EQ(read_back.expansion_team, 1);

    // The days of the protection lists and of the draft: only the new teams pick, and lose their mark.
    std::map<int32_t, int32_t> rosters;
    for (const TEAM* team : w.teams_of(top)) rosters[team->team_id] = team->get_active_roster_count();
    for (int32_t day = 0; day < 5 && top.draft.finished == 0; ++day) ASSERT_TRUE(w.next_day());
    EXPECT_EQ(top.draft.finished, 1);
    EXPECT_TRUE(marked_teams(w).empty());
    for (const TEAM* team : added) {
        TEAM* listed = w.database->get_team(team->team_id);
        listed->list_roster();
        EXPECT_GT(listed->player_list.get_count(), 0);
    }
}

// The free agents made for an expansion are of the kind of the yearly free agents: early in their careers.
TEST(LeagueExpansion, TheFreeAgentsMadeForTheNewTeamsAreEarlyInTheirCareers) {
    FARM_WORLD w(growing_farm("Expansion free agents"));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    // Nobody is left on the market: the expansion makes every free agent it wants.
    PTRARRAY market{0, 0};
    top.get_free_agents(market);
    for (int32_t i = 0; i < market.get_count(); ++i) market.get_as<PLAYER>(i)->free_agent = 0;
    ASSERT_TRUE(expand_league_by_two_teams(*w.database, top));
    top.get_free_agents(market);
    ASSERT_GE(market.get_count(), 60);
    for (int32_t i = 0; i < market.get_count(); ++i) {
        const PLAYER* player = market.get_as<PLAYER>(i);
        EXPECT_LE(player->age, 30) << player->id;
        EXPECT_EQ(player->mlb_service_years, 0) << player->id;
    }
}

TEST(LeagueExpansion, AnExpansionThatCannotBeMadeChangesNothing) {
    FARM_WORLD w(growing_farm("No expansion"));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    const int32_t teams = top.get_team_count(-1);
    const int32_t events = w.world().league_events.get_count();
    top.nation_id = 0;  // a nation without cities
    EXPECT_FALSE(expand_league_by_two_teams(*w.database, top));
    EXPECT_EQ(top.get_team_count(-1), teams);
    EXPECT_EQ(w.world().league_events.get_count(), events);
}

// The news of the evolution, and an expansion that always succeeds without making anything.
class EVOLUTION_WATCH : public DEVELOPMENT_PLAYER_SERVICES {
public:
    EVOLUTION_WATCH() { install_game_model_services(this); }
    ~EVOLUTION_WATCH() override { install_game_model_services(); }
    EVOLUTION_WATCH(const EVOLUTION_WATCH&) = delete;
    EVOLUTION_WATCH& operator=(const EVOLUTION_WATCH&) = delete;
    bool expand_league_by_two_teams(LEAGUE&) override { return true; }
    void send_league_evolution_news(LEAGUE&, int32_t change, bool, int32_t) override { news.push_back(change); }
    std::vector<int32_t> news;
};

TEST(LeagueEvolution, TheItemsKeepToTheirBoundsAndSteps) {
    FARM_WORLD w(growing_farm("Evolution items"));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    struct CASE {
        const char* what;
        int32_t item;
        std::set<int32_t> steps;  // the steps an applied change may take
    };
    const CASE cases[] = {
        {"150 games", 3, {-6, -4, 4, 6}},
        {"41 games", 3, {-4, -2, 2, 4}},
        {"28 disabled-list days", 7, {-7, -4, -2, 2}},
        {"10 free-agency years", 13, {-1}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int32_t> seen;
        int32_t refused = 0;
        zirk_srand(5);
        for (int32_t draw = 0; draw < 60; ++draw) {
            top.rules_schedule_games_per_team = static_cast<int16_t>(std::string(c.what) == "41 games" ? 41 : 150);
            top.rules_disabled_list_days = 28;
            top.rules_fa_minimum_years = 10;
            top.rules_salary_arbitration_minimum_years = 3;
            const int32_t games = top.rules_schedule_games_per_team;
            bool raised = false;
            int32_t value = 0;
            if (!apply_league_evolution_item(top, c.item, raised, value)) {
                ++refused;
                EXPECT_EQ(top.rules_disabled_list_days, 28);
                EXPECT_EQ(top.rules_fa_minimum_years, 10);
                continue;
            }
            seen.insert(value);
            EXPECT_EQ(raised, value > 0);
            if (c.item == 3) {
                EXPECT_EQ(top.rules_schedule_games_per_team, games + value);
            }
        }
        for (int32_t step : seen) EXPECT_EQ(c.steps.count(step), 1u) << step;
        if (c.item != 3) {
            EXPECT_GT(refused, 0);
        }
    }
}

TEST(LeagueEvolution, OnlyATopLeagueWithAFinishedSeasonEvolvesAndTheHittingItemsBlockEachOther) {
    FARM_WORLD w(growing_farm("Evolution"));
    ASSERT_TRUE(w.ready());
    EVOLUTION_WATCH watch;
    LEAGUE& top = *w.top;
    top.enable_all_evolution();
    top.league_state = 4;
    const auto years = [&] { return std::vector<int32_t>(std::begin(top.evolution_item_year), std::end(top.evolution_item_year)); };
    const std::vector<int32_t> untouched = years();
    // Without a finished season, as a minor league or as a feeder league: nothing, whatever the draws.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        zirk_srand(seed);
        evolve_league(top);
    }
    top.histories.add(new LEAGUE_HISTORY(&top));
    top.parent_league_id = 99;
    for (uint32_t seed = 1; seed <= 30; ++seed) evolve_league(top);
    top.parent_league_id = 0;
    top.feeding_league_id = 99;
    for (uint32_t seed = 1; seed <= 30; ++seed) evolve_league(top);
    top.feeding_league_id = 0;
    EXPECT_EQ(years(), untouched);
    EXPECT_TRUE(watch.news.empty());

    // An expansion ends the call: one item of news.
    for (uint32_t seed = 1; seed <= 400 && top.evolution_item_year[0] != top.season_year; ++seed) {
        watch.news.clear();
        zirk_srand(seed);
        evolve_league(top);
    }
    ASSERT_EQ(top.evolution_item_year[0], top.season_year);
    EXPECT_EQ(watch.news.back(), 0);
    EXPECT_EQ(std::count(watch.news.begin(), watch.news.end(), 0), 1);

    // More offence in the off-season blocks more pitching for fifteen seasons, and the other way round.
    std::fill(std::begin(top.evolution_item_enabled), std::end(top.evolution_item_enabled), 0);
    top.evolution_item_enabled[15] = 1;
    top.evolution_item_enabled[16] = 1;
    top.season_batting_totals[0].avg = 0.240;
    top.season_pitching_totals.era = 5.0;
    for (uint32_t seed = 1; seed <= 400 && top.evolution_item_year[15] != top.season_year; ++seed) {
        zirk_srand(seed);
        evolve_league(top);
    }
    ASSERT_EQ(top.evolution_item_year[15], top.season_year);
    EXPECT_EQ(top.evolution_item_year[16], top.season_year);
    top.league_state = 0;
    watch.news.clear();
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        zirk_srand(seed);
        evolve_league(top);
    }
    EXPECT_TRUE(watch.news.empty());

    // The waiver period may change in either step.
    std::fill(std::begin(top.evolution_item_enabled), std::end(top.evolution_item_enabled), 0);
    top.evolution_item_enabled[12] = 1;
    for (int32_t state : {0, 4}) {
        top.league_state = static_cast<uint8_t>(state);
        top.evolution_item_year[12] = 0;
        for (uint32_t seed = 1; seed <= 400 && top.evolution_item_year[12] != top.season_year; ++seed) {
            top.rules_waiver_period_length = 4;
            top.rules_dfa_period_length = 10;
            zirk_srand(seed);
            evolve_league(top);
        }
        EXPECT_EQ(top.evolution_item_year[12], top.season_year) << state;
    }
}

// The game's own player services, expansion, relocation and new nicknames included, with the evolution's
// news noted by item.
class EVOLUTION_NEWS : public CREATION_PLAYER_SERVICES {
public:
    EVOLUTION_NEWS() { install_game_model_services(this); }
    ~EVOLUTION_NEWS() override { install_game_model_services(); }
    EVOLUTION_NEWS(const EVOLUTION_NEWS&) = delete;
    EVOLUTION_NEWS& operator=(const EVOLUTION_NEWS&) = delete;
    void send_league_evolution_news(LEAGUE& league, int32_t change, bool increase, int32_t value) override {
        news.push_back(change);
        CREATION_PLAYER_SERVICES::send_league_evolution_news(league, change, increase, value);
    }
    std::vector<int32_t> news;
};

// Thirty years of a league with every evolution item on, a short season between the two yearly steps: the
// rules of each year, its team count and the items of its news, one line a year.
std::vector<std::string> evolve_for_thirty_years(std::string& faults) {
    FARM_WORLD w(growing_farm("Thirty years"));
    if (!w.ready()) return {"no world"};
    EVOLUTION_NEWS watch;
    LEAGUE& top = *w.top;
    top.enable_all_evolution();
    top.histories.add(new LEAGUE_HISTORY(&top));
    zirk_srand(2024);
    std::vector<std::string> years;
    const auto dated = [&](int32_t year) {
        std::set<int32_t> items;
        for (int32_t item = 0; item < LEAGUE_EVOLUTION_ITEMS; ++item)
            if (top.evolution_item_year[item] == year) items.insert(item);
        return items;
    };
    const int32_t first_year = top.season_year + 1;
    for (int32_t year = first_year; year < first_year + 30; ++year) {
        std::string line = std::to_string(year) + ":";
        for (const uint8_t state : {uint8_t{0}, uint8_t{4}}) {
            top.season_year = year;
            top.league_state = state;
            const std::set<int32_t> before = dated(year);
            watch.news.clear();
            const bool manage = evolve_league(top);
            WORLD_DAY day(*w.database);
            if (manage) day.run_roster_management_for_all_teams(1);
            // Each applied change is dated this year and told once; the relocation tells its own news, and
            // more offence dates more pitching with it (and the other way round).
            std::set<int32_t> changed;
            for (int32_t item : dated(year))
                if (before.count(item) == 0) changed.insert(item);
            size_t untold = changed.count(1);
            for (int32_t item : watch.news) {
                if (changed.count(item) == 0)
                    faults += line + " news of item " + std::to_string(item) + " unchanged\n";
                if (item == 15 || item == 16) ++untold;
                line += " " + std::to_string(item);
            }
            if (changed.size() != watch.news.size() + untold)
                faults += line + " " + std::to_string(changed.size()) + " changes\n";
            if (state != 0) continue;
            // Opening day: the rosters are managed and must fit the year's limits.
            day.run_roster_management_for_all_teams(1);
            for (const TEAM* team : w.teams_of(top)) {
                if (team->get_active_roster_count() > top.rules_active_roster_limit ||
                    (top.rules_secondary_roster_limit > 0 &&
                     team->get_secondary_roster_count() > top.rules_secondary_roster_limit))
                    faults += line + " team " + std::to_string(team->team_id) + " over its limits\n";
            }
            const std::string misplaced = farm_world::find_misplaced_players(*w.database);
            if (!misplaced.empty()) faults += line + "\n" + misplaced;
        }
        line += " | games " + std::to_string(top.rules_schedule_games_per_team) + ", rosters " +
                std::to_string(top.rules_active_roster_limit) + "/" +
                std::to_string(top.rules_secondary_roster_limit) + "/" +
                std::to_string(top.rules_expanded_roster_limit) + ", DL " +
                std::to_string(top.rules_disabled_list_days) + ", teams " +
                std::to_string(top.get_team_count(-1));
        years.push_back(line);
    }
    return years;
}

TEST(LeagueEvolution, ThirtyYearsKeepTheRostersLegalTellEachChangeOnceAndRepeat) {
    std::string faults;
    const std::vector<std::string> first = evolve_for_thirty_years(faults);
    EXPECT_EQ(faults, "");
    ASSERT_EQ(first.size(), 30u);
    // Something happened over thirty years.
    EXPECT_NE(first.front().substr(first.front().find('|')), first.back().substr(first.back().find('|')));
    std::string again_faults;
    EXPECT_EQ(evolve_for_thirty_years(again_faults), first);
}

}  // namespace
