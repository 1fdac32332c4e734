// The new year's pass and the retirements: the scouting association's history line and the counters, the
// nation pools refilled once, old messages gone, the players and coaches who retire, the Hall of Fame at
// retirement and the lines that tell it, the coaches' open jobs and their successors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "day_world.h"
#include "development/coach_generator.h"
#include "model/contracts/contract_offer.h"
#include "model/news/mail_message.h"
#include "model/staff/coach.h"
#include "model/world/nation.h"
#include "model/world/text_log_services.h"
#include "mytools/enum_codes.h"
#include "recording_day_services.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"

namespace {

// The position text of the retirement lines: the pitcher's role, else his position.
const char* position_text_of(const PLAYER& p) {
    static const char* const texts[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    const int32_t code = p.position == 1 && p.role >= 11 && p.role <= 13 ? p.role : p.position;
    return code >= 1 && code <= 13 ? texts[code] : texts[0];
}

using day_world::date;
using day_world::DAY_WORLD;
using day_world::RECORDING_DAY_SERVICES;

// Keeps the history lines written, and the clubs' transaction lines.
class RECORDING_TEXT_LOGS : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override { return false; }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        if (kind == TXT_PLAYER_HISTORY) lines[entity_id].push_back(text);
        if (kind == TXT_TEAM_TRANSACTIONS) transactions[entity_id].push_back(text);
    }
    mutable std::map<int32_t, std::vector<std::string>> lines;
    mutable std::map<int32_t, std::vector<std::string>> transactions;
};

class NewYear : public ::testing::Test {
protected:
    void SetUp() override {
        install_text_log_services(&logs);
        w.world().current_date = date(1, 1, 2031);
    }
    void TearDown() override {
        install_text_log_services(nullptr);
        install_game_model_services();  // the nations' own generator again
    }
    // Only these players are active.
    void keep_active(std::initializer_list<PLAYER*> players) {
        DATABASE_COLLECTION& active = w.database->active_players;
        while (active.get_count() > 0) active.remove_at(active.get_count() - 1);
        for (PLAYER* player : players) active.add(player);
    }
    PLAYER& player(int32_t id) { return *w.database->get_player(id); }

    DAY_WORLD w{14, 9};
    RECORDING_TEXT_LOGS logs;
    RECORDING_DAY_SERVICES services{*w.database};
    WORLD_DAY day{*w.database, services};
};

TEST_F(NewYear, VisiblePlayersAreReRatedAndEveryPlayersCountersRollOver) {
    PLAYER& batter = player(1);
    PLAYER& pitcher = player(20);
    PLAYER& hidden = player(2);
    hidden.hidden = 1;
    batter.pro_service_days_this_year = 120;
    batter.pro_service_years = 3;
    hidden.pro_service_days_this_year = 10;
    pitcher.pro_service_days_this_year = 0;
    pitcher.pro_service_years = 4;
    keep_active({&batter, &pitcher, &hidden});
    day.scouting_association_update();

    ASSERT_EQ(logs.lines[batter.id].size(), 1u);
    EXPECT_EQ(logs.lines[batter.id][0].rfind("ZSB scouting updated ratings (potential): Contact: ", 0), 0u);
    EXPECT_NE(logs.lines[batter.id][0].find("); Power: "), std::string::npos);
    EXPECT_NE(logs.lines[batter.id][0].find("); Eye: "), std::string::npos);
    ASSERT_EQ(logs.lines[pitcher.id].size(), 1u);
    EXPECT_EQ(logs.lines[pitcher.id][0].rfind("ZSB scouting updated ratings (potential): Stuff: ", 0), 0u);
    EXPECT_NE(logs.lines[pitcher.id][0].find("); Movement: "), std::string::npos);
    EXPECT_NE(logs.lines[pitcher.id][0].find("); Control: "), std::string::npos);
    EXPECT_EQ(logs.lines[pitcher.id][0].back(), '.');
    EXPECT_EQ(logs.lines.count(hidden.id), 0u);
    EXPECT_NE(w.database->find_scouting_report(-1, batter.id), nullptr);
    EXPECT_EQ(w.database->find_scouting_report(-1, hidden.id), nullptr);

    EXPECT_EQ(batter.experience, 7);
    EXPECT_EQ(batter.pro_service_years, 4);
    EXPECT_EQ(batter.pro_service_days_this_year, 0);
    EXPECT_EQ(pitcher.pro_service_years, 4);  // no service last year
    EXPECT_EQ(hidden.experience, 7);
    EXPECT_EQ(hidden.pro_service_years, 1);
    EXPECT_EQ(hidden.pro_service_days_this_year, 0);
}

// A nation's generator for the test: a visible amateur of the nation, in its pool.
int32_t generated = 0;
PLAYER* generate(DATABASE& database, NATION& nation) {
    ++generated;
    auto* made = new PLAYER;
    made->age = 17;
    made->experience = 0;
    database.add_player(made);  // on the active list too
    nation.add_player_id(made->id);
    return made;
}

TEST_F(NewYear, APlayerOfANationsPoolIsReplacedOnceAndHisReplacementNotAgain) {
    auto* nation = new NATION;
    nation->nation_id = 1;
    w.world().nations.add(nation);
    PLAYER& pooled = player(1);
    nation->add_player_id(pooled.id);
    keep_active({&pooled, &player(2)});
    generated = 0;
    NATION::install_player_generator(generate);
    day.scouting_association_update();
    EXPECT_EQ(generated, 1);
    ASSERT_EQ(nation->player_ids.size(), 1u);
    const int32_t replacement = nation->player_ids[0];
    EXPECT_NE(replacement, pooled.id);
    // The new player is seen by the pass (his counters roll over) but stays in the pool.
    EXPECT_EQ(player(replacement).experience, 1);
}

TEST_F(NewYear, MessagesOlderThanTheKeptYearsGo) {
    w.world().current_date = date(1, 1, 2020);
    w.world().keep_news_logs = 2;
    const int32_t years[] = {2009, 2010, 2011, 2019};
    for (const int32_t year : years) {
        auto* message = new MAIL_MESSAGE;
        message->date = date(15, 6, year);
        w.database->messages.add(message);
    }
    keep_active({});
    day.scouting_association_update();
    EXPECT_EQ(services.count("old messages"), 1);
    const uint8_t deleted[] = {1, 1, 0, 0};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(w.database->messages.get_as<MAIL_MESSAGE>(i)->deleted, deleted[i]) << years[i];
}

TEST_F(NewYear, WhoRetires) {
    struct CASE {
        const char* what;
        int32_t league_id;  // of the pass
        std::function<void(PLAYER&, RECORDING_DAY_SERVICES&)> set_up;
        bool retires;
    };
    const auto veteran_pitcher = [](PLAYER& p, RECORDING_DAY_SERVICES& s) {
        p.position = 1;
        p.age = 36;
        p.values.overall_value = 50;
        s.reference_value = 100;  // 80 % of it is above him
        s.poor = true;
    };
    const auto free_agent = [](PLAYER& p) {
        p.team_id = p.organization_id = p.last_organization_id = p.last_team_id = 0;
        p.free_agent = 1;
    };
    // A player of the league without a club whose last season was 2027.
    const auto out_since_2027 = [](PLAYER& p, bool injured) {
        p.team_id = p.organization_id = p.last_organization_id = p.last_team_id = 0;
        p.position = 6;
        p.age = 26;
        p.experience = 5;
        p.injury_is_injured = injured ? 1 : 0;
        p.injury_left = injured ? 30 : 0;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2027;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = 100;
        p.lists_part().season_batting_lines.add(line);
    };
    const CASE cases[] = {
        {"an ordinary 28-year-old", 1, [](PLAYER&, RECORDING_DAY_SERVICES&) {}, false},
        {"career-ending injury through a long contract", 1,
         [](PLAYER& p, RECORDING_DAY_SERVICES&) {
             p.injury_career_ending = 1;
             p.contract.is_major = 1;
             p.contract.years = 5;
         },
         true},
        {"long contract protects", 1,
         [](PLAYER& p, RECORDING_DAY_SERVICES&) {
             p.age = 44;
             p.contract.is_major = 1;
             p.contract.years = 5;
         },
         false},
        {"a poor season of a 36-year-old pitcher", 1, veteran_pitcher, true},
        {"milestone: 292 wins hold him", 1,
         [&](PLAYER& p, RECORDING_DAY_SERVICES& s) {
             veteran_pitcher(p, s);
             s.career_wins = 292;
         },
         false},
        {"at 45 the milestone holds nobody", 1,
         [&](PLAYER& p, RECORDING_DAY_SERVICES& s) {
             veteran_pitcher(p, s);
             p.age = 45;
             s.career_wins = 292;
         },
         true},
        {"a Hall of Famer past his best", 1,
         [](PLAYER& p, RECORDING_DAY_SERVICES& s) {
             p.age = 37;
             p.values.overall_value = 50;
             s.reference_value = 100;
             s.hall_of_fame = true;
         },
         true},
        {"draft eligible: never considered", 0,
         [&](PLAYER& p, RECORDING_DAY_SERVICES&) {
             free_agent(p);
             p.age = 50;
             p.draft_eligible = 1;
         },
         false},
        {"no organisation league: 31", 0,
         [&](PLAYER& p, RECORDING_DAY_SERVICES&) {
             free_agent(p);
             p.age = 31;
         },
         true},
        {"no organisation league: 26", 0,
         [&](PLAYER& p, RECORDING_DAY_SERVICES&) {
             free_agent(p);
             p.age = 26;
         },
         false},
        {"no organisation league: out of the game since 2027", 1,
         [&](PLAYER& p, RECORDING_DAY_SERVICES&) { out_since_2027(p, false); }, true},
        {"no organisation league: out since 2027, but injured", 1,
         [&](PLAYER& p, RECORDING_DAY_SERVICES&) { out_since_2027(p, true); }, false},
        {"less than two years of experience", 0,
         [&](PLAYER& p, RECORDING_DAY_SERVICES&) {
             free_agent(p);
             p.age = 39;
             p.experience = 1;
         },
         false},
        {"another league's pass", 2, [](PLAYER& p, RECORDING_DAY_SERVICES&) { p.injury_career_ending = 0; },
         false},
    };
    for (const CASE& c : cases) {
        DAY_WORLD world(14, 9);
        RECORDING_DAY_SERVICES answers(*world.database);
        WORLD_DAY pass(*world.database, answers);
        PLAYER& p = *world.database->get_player(3);
        p.contract.is_major = 0;
        p.contract.years = 0;
        c.set_up(p, answers);
        const bool had_team = p.team_id != 0;
        pass.process_retirements(c.league_id);
        EXPECT_EQ(p.retired, c.retires ? 1 : 0) << c.what;
        // The league's pass counts its retirees apart from the new year's.
        EXPECT_EQ(world.database->retirement_counts[0], c.retires && c.league_id != 0 ? 1 : 0) << c.what;
        EXPECT_EQ(world.database->retirement_counts[1], c.retires && c.league_id == 0 ? 1 : 0) << c.what;
        if (c.retires && c.league_id != 0 && had_team) {
            EXPECT_EQ(world.database->get_team(1)->is_on_roster(p.id), false) << c.what;
            EXPECT_EQ(p.injury_career_ending, 0) << c.what;
        }
        // Nobody else of the league retires.
        int32_t retired = 0;
        for (int32_t i = 0; i < world.database->players.get_count(); ++i)
            retired += world.database->players.get_as<PLAYER>(i)->retired;
        EXPECT_EQ(retired, c.retires ? 1 : 0) << c.what;
    }
}

// A retiring player who qualifies enters his league's Hall of Fame at once; with the league's waiting
// period "None" its Hall of Fame is off, and another league's may take him.
TEST_F(NewYear, AWorthyRetireeIsInductedAtOnceAndTheRetirementLinesLinkHim) {
    struct CASE {
        const char* what;
        int16_t waiting_period;
        bool other_league;  // a second top league with a Hall of Fame
        bool inducted;
    };
    const CASE cases[] = {
        {"the league's Hall of Fame", 5, false, true},
        {"waiting period None", 0, false, false},
        {"waiting period None, another league's Hall of Fame", 0, true, true},
    };
    for (const CASE& c : cases) {
        DAY_WORLD world(14, 9);
        world.world().current_date = date(1, 10, 2030);
        RECORDING_TEXT_LOGS texts;
        install_text_log_services(&texts);
        RECORDING_DAY_SERVICES answers(*world.database);
        answers.hall_of_fame = true;
        world.league->hof_waiting_period = c.waiting_period;
        if (c.other_league) {
            auto* other = new LEAGUE;
            other->league_id = 2;
            other->name = "Other League";
            world.world().leagues.add(other);
        }
        TEAM& club = *world.database->get_team(1);
        club.human_team = 1;
        PLAYER& p = *world.database->get_player(3);
        p.injury_career_ending = 1;
        WORLD_DAY pass(*world.database, answers);
        pass.process_retirements(1);
        install_text_log_services(nullptr);
        ASSERT_EQ(p.retired, 1) << c.what;
        EXPECT_EQ(p.hall_of_fame, c.inducted ? 1 : 0) << c.what;
        EXPECT_EQ(p.inducted, c.inducted ? 2030 : 0) << c.what;
        const std::vector<std::string>& history = texts.lines[p.id];
        EXPECT_EQ(std::count(history.begin(), history.end(), "Was inducted to the Hall of Fame!"),
                  c.inducted ? 1 : 0)
            << c.what;
        // The club's line links his page; the manager's notes name him by his link tag.
        const std::string line =
            std::string(position_text_of(p)) + " " + p.get_html_link_text().c_str() + " retires.";
        EXPECT_EQ(texts.transactions[club.team_id], std::vector<std::string>{line}) << c.what;
        const std::string& notes = answers.retirement_summaries[club.team_id];
        const std::string tag = std::string(position_text_of(p)) + " " + p.get_link_tag(true).c_str();
        EXPECT_EQ(notes.rfind(tag + (c.inducted ? " (Hall of Fame Inductee)\n" : "\n"), 0), 0u)
            << c.what << ": " << notes;
    }
}

TEST_F(NewYear, AHistoricalLeagueRetiresItsPlayersAsHistoryDid) {
    w.league->historical_league = 1;
    w.league->retire_by_history = 1;
    w.league->season_year = 1990;
    services.without_later_line = {3};
    day.process_retirements(1);
    EXPECT_EQ(player(3).retired, 1);
    for (const int32_t id : {1, 2, 4, 30}) EXPECT_EQ(player(id).retired, 0) << id;

    // From 2008 on history decides nothing alone: players under 45 play on,
    // even after a season that would retire them.
    w.league->season_year = 2010;
    services.without_later_line = {4};
    services.reference_value = 200;
    services.poor = true;
    player(4).age = 40;
    day.process_retirements(1);
    EXPECT_EQ(player(4).retired, 0);
    player(4).age = 45;
    day.process_retirements(1);
    EXPECT_EQ(player(4).retired, 1);
}

// A free agent whom a club still held on its 40-man roster, and another on its active roster, retires: he
// leaves every club's lists, and a club's open offer to him is void, so that no payroll counts it and no
// walk of a club's players reads him again.
TEST_F(NewYear, ARetiringPlayerLeavesEveryRosterSlotAndHisOffersGoVoid) {
    PLAYER& p = player(3);
    p.team_id = p.organization_id = p.last_organization_id = p.last_team_id = 0;
    p.free_agent = 1;
    p.injury_career_ending = 1;
    TEAM& holder = *w.database->get_team(1);
    holder.remove_player_id_from_all_lists(p.id);
    ASSERT_TRUE(add_to_roster_slots(holder.secondary_roster, p.id));
    TEAM& other = *w.database->get_team(2);
    ASSERT_TRUE(add_to_roster_slots(other.active_roster, p.id));
    CONTRACT_OFFER made;
    made.player_id = p.id;
    made.contract_team_id = 2;
    made.offer_type = CONTRACT_OFFER_FREE_AGENT;
    made.is_submitted = 1;
    made.years = 1;
    made.salary[0] = 5000000;
    CONTRACT_OFFER* offer = w.database->add_contract_offer(made);
    ASSERT_NE(offer, nullptr);
    p.club().contract_offers.offers.add(offer);
    EXPECT_GT(other.get_player_payroll(true, false), other.get_player_payroll(false, false));

    day.process_retirements(0);
    ASSERT_EQ(p.retired, 1);
    for (int32_t t = 0; t < w.database->teams.get_count(); ++t) {
        const TEAM& team = *w.database->teams.get_as<TEAM>(t);
        for (const auto* list : {&team.roster, &team.active_roster, &team.secondary_roster, &team.disabled_list})
            EXPECT_FALSE(roster_slots_hold_player(*list, p.id)) << "team " << team.team_id;
    }
    EXPECT_EQ(offer->is_void, 1);
    EXPECT_EQ(p.club().contract_offers.offers.get_count(), 0);
    EXPECT_EQ(other.get_player_payroll(true, false), other.get_player_payroll(false, false));
}

TEST_F(NewYear, RetireesWhoNeverReachedTheMajorsAreDeletedWhenTheWorldSaysSo) {
    w.world().delete_never_major_retirees = 1;
    player(3).injury_career_ending = 1;
    player(4).injury_career_ending = 1;
    player(4).mlb_service_years = 2;
    day.process_retirements(1);
    EXPECT_EQ(player(3).deleted, 1);
    EXPECT_EQ(player(4).deleted, 0);
    EXPECT_EQ(player(4).retired, 1);
    for (int32_t i = 0; i < w.database->active_players.get_count(); ++i) {
        const PLAYER* active = w.database->active_players.get_as<PLAYER>(i);
        EXPECT_NE(active->id, 3);
        EXPECT_NE(active->id, 4);
    }
}

TEST_F(NewYear, AHiddenFreeAgentWhoRetiresIsDeletedAndReplacedInHisNationsPool) {
    auto* nation = new NATION;
    nation->nation_id = 1;
    w.world().nations.add(nation);
    PLAYER& hidden = player(5);
    hidden.hidden = 1;
    hidden.free_agent = 1;
    hidden.team_id = hidden.organization_id = hidden.last_organization_id = hidden.last_team_id = 0;
    hidden.age = 33;
    nation->add_player_id(hidden.id);
    keep_active({&hidden});
    generated = 0;
    NATION::install_player_generator(generate);
    const int32_t id = hidden.id;
    day.process_retirements(0);
    // Deleted, he left the active list, and his slot went to the new player.
    EXPECT_EQ(generated, 1);
    ASSERT_EQ(nation->player_ids.size(), 1u);
    EXPECT_EQ(nation->player_ids[0], id);
    const PLAYER& replacement = player(id);
    EXPECT_EQ(replacement.hidden, 0);
    EXPECT_EQ(replacement.age, 17);
    // A hidden retiree is taken off the count of the pass without a league.
    EXPECT_EQ(w.database->retirement_counts[1], -1);
}

// The day driver's own answers to the retirement rules, read from the league's levels and the player's
// season lines: a free agent who sat out a whole season retires at the new year, one who played last
// season stays; a veteran below 80 % of the league's level at his position retires after a poor season,
// and stays after a good one or while he holds that level.
TEST(Retirements, TheRulesReadTheLeaguesLevelsAndThePlayersSeasons) {
    struct CASE {
        const char* what;
        int32_t pass_league;  // 0: the new year's pass
        bool free_agent;
        int16_t last_year;  // of his season line
        int16_t value;
        int16_t hits;  // in 400 at bats
        bool retires;
    };
    const CASE cases[] = {
        {"a free agent who sat out last season", 0, true, 2029, 90, 110, true},
        {"a free agent who played last season", 0, true, 2030, 90, 110, false},
        {"a veteran below the level after a poor season", 1, false, 2030, 50, 80, true},
        {"a veteran below the level after a good season", 1, false, 2030, 50, 120, false},
        {"a veteran at the level after a poor season", 1, false, 2030, 90, 80, false},
    };
    for (const CASE& c : cases) {
        DAY_WORLD world(14, 9);
        world.world().current_date = c.pass_league == 0 ? date(1, 1, 2031) : date(1, 10, 2030);
        LEAGUE& league = *world.league;
        league.position_rating_levels[0][POSITION_LEFT_FIELD] = 100;
        league.season_batting_totals[0].avg = 0.270;
        PLAYER& p = *world.database->get_player(3);
        p.position = POSITION_LEFT_FIELD;
        p.age = c.free_agent ? 30 : 36;
        p.contract.is_major = 0;
        p.contract.years = 0;
        p.values.overall_value = c.value;
        if (c.free_agent) {
            world.database->get_team(p.team_id)->remove_player_from_lists(&p, true, true);
            p.make_free_agent();
        }
        auto* line = new BASIC_BATTING_STATS;
        line->year = c.last_year;
        line->league_id = league.league_id;
        line->level_id = 1;
        line->team_id = 1;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = 120;
        line->ab = 400;
        line->pa = 440;
        line->h = c.hits;
        p.lists_part().season_batting_lines.add(line);
        WORLD_DAY pass(*world.database);
        pass.process_retirements(c.pass_league);
        EXPECT_EQ(p.retired, c.retires ? 1 : 0) << c.what;
    }
}

TEST_F(NewYear, OldCoachesRetireAndAreReplacedButOwnersNever) {
    // Unemployed coaches by profession; the owner holds his club's owner place.
    const auto add_coach = [this](int32_t age, int32_t profession, int32_t place) {
        auto* coach = new COACH;
        coach->id = w.database->coaches.get_count() + 1;
        coach->age = static_cast<int16_t>(age);
        coach->position = static_cast<uint8_t>(profession);
        coach->occupation = static_cast<uint8_t>(place);
        w.database->coaches.add(coach);
        return coach;
    };
    COACH* scout = add_coach(76, COACH_OCCUPATION_SCOUT, 0);
    COACH* owner = add_coach(90, 0, STAFF_SLOT_OWNER);
    COACH* young = add_coach(55, COACH_OCCUPATION_SCOUT, 0);
    day.process_coach_retirements(0);
    EXPECT_EQ(scout->retired, 1);
    EXPECT_EQ(owner->retired, 0);
    EXPECT_EQ(young->retired, 0);
    EXPECT_EQ(services.replacement_jobs, (std::vector<int32_t>{7}));

    // Without any league nobody replaces him.
    DATABASE empty("no_leagues.lg");
    empty.world = new WORLD;
    auto* old = new COACH;
    old->id = 1;
    old->age = 80;
    old->position = COACH_OCCUPATION_SCOUT;
    empty.coaches.add(old);
    RECORDING_DAY_SERVICES none(empty);
    WORLD_DAY bare(empty, none);
    bare.process_coach_retirements(0);
    EXPECT_EQ(old->retired, 1);
    EXPECT_TRUE(none.replacement_jobs.empty());
    gs_game_database = w.database.get();
}

// A coach who retires from his club leaves his job open for the club's staff pass; of the successors made
// for him three in four may be former players, a team trainer's never.
TEST_F(NewYear, ARetiringCoachLeavesHisJobOpenAndFormerPlayersMayFollowHim) {
    TEAM& club = *w.database->get_team(1);
    const auto add_coach = [this, &club](int32_t profession, int32_t slot) {
        auto* coach = new COACH;
        coach->id = w.database->coaches.get_count() + 1;
        coach->age = 80;
        coach->position = static_cast<uint8_t>(profession);
        coach->team_id = coach->organization_id = club.team_id;
        coach->league_id = 1;
        coach->contract_years = 2;
        coach->contract_salary = 500000;
        w.database->coaches.add(coach);
        club.staff[slot] = coach->id;
        return coach;
    };
    COACH* manager = add_coach(COACH_OCCUPATION_MANAGER, TEAM_STAFF_MANAGER);
    COACH* trainer = add_coach(COACH_OCCUPATION_TEAM_TRAINER, TEAM_STAFF_DOCTOR);
    for (int32_t scout = 0; scout < 5; ++scout) add_coach(COACH_OCCUPATION_SCOUT, TEAM_STAFF_SCOUT_0 + scout);
    day.process_coach_retirements(1);
    for (const COACH* coach : {manager, trainer}) {
        EXPECT_EQ(coach->retired, 1);
        EXPECT_EQ(coach->team_id, 0);
        EXPECT_EQ(coach->last_team_id, club.team_id);
        EXPECT_EQ(coach->contract_years, 0);
    }
    for (const int32_t id : club.staff) EXPECT_EQ(id, 0) << "every retired coach's place is open";
    ASSERT_EQ(services.replacement_jobs.size(), 7u);
    EXPECT_EQ(services.replacement_jobs[1], COACH_OCCUPATION_TEAM_TRAINER);
    const std::vector<bool>& former = services.replacements_of_former_players;
    EXPECT_FALSE(former[1]) << "never the trainer's successor";
    EXPECT_GT(std::count(former.begin(), former.end(), true), 0);

    // The candidates are the retired players of 40 to 54 who have not turned coach.
    const auto retired_at = [this](int32_t id, int32_t age) -> PLAYER& {
        PLAYER& p = player(id);
        p.retired = 1;
        p.date_of_birth = date(1, 6, 2030 - age);
        return p;
    };
    PLAYER& candidate = retired_at(10, 45);
    retired_at(11, 39);
    retired_at(12, 55);
    retired_at(13, 50).turned_coach = 1;
    day.collect_coach_candidates();
    ASSERT_EQ(coach_candidates().get_count(), 1);
    EXPECT_EQ(coach_candidates().get_as<PLAYER>(0), &candidate);
    coach_candidates().remove_all();
}

}  // namespace
