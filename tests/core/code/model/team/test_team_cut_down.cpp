// The computer's cut of an overfull organisation, the release of run-out designations, and its waiver
// claims and withdrawals.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

using record_world::put_in;

class CUT_DOWN : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 2;
        league->rules_active_roster_limit = 25;
        league->rules_schedule_games_per_team = 162;
        league->rules_player_salary[2] = 1500000;
        // Nobody reaches the league's bars of value and talent.
        for (int32_t row = 0; row < LEAGUE_RATING_LEVEL_ROWS; ++row)
            for (int32_t code = 0; code < LEAGUE_RATING_LEVEL_GROUPS; ++code)
                league->position_rating_levels[row][code] = 200;
        team = &world.add_team(league->league_id);
        zirk_srand(3);
    }
    // A reserve shortstop of the team: on the roster, not active.
    PLAYER& reserve() {
        PLAYER& p = world.add_player();
        p.team_id = team->team_id;
        p.league_id = league->league_id;
        p.organization_id = team->team_id;
        p.age = 30;
        p.position = 6;
        p.draft_year = 2000;
        p.values.overall_value = 10;
        p.values.talent_value = 10;
        put_in(team->roster, p.id);
        return p;
    }
    // Reserve players; the first (the lowest id) is the one the fill leaves out when they are all alike.
    std::vector<PLAYER*> reserves(int32_t n) {
        std::vector<PLAYER*> made;
        for (int32_t i = 0; i < n; ++i) made.push_back(&reserve());
        return made;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(CUT_DOWN, ATeamWithinItsReserveLimitReleasesNobody) {
    const std::vector<PLAYER*> players = reserves(100);  // the limit when the rule is 0
    EXPECT_FALSE(team->cut_surplus_players());
    for (const PLAYER* p : players) EXPECT_EQ(p->free_agent, 0);
}

TEST_F(CUT_DOWN, OneOverTheLimitIsReleasedUnlessHeIsSpared) {
    struct CASE {
        const char* what;
        int16_t prospect_rank;
        int16_t draft_year;
        int16_t suspension;
        bool released;
    };
    const CASE cases[] = {
        {"plain", 0, 2000, 0, true},
        {"top-100 prospect", 100, 2000, 0, false},
        {"prospect ranked 101", 101, 2000, 0, true},
        {"drafted this season", 0, 2010, 0, false},
        {"41 games suspended, top prospect", 50, 2000, 41, true},
        {"40 games suspended, top prospect", 50, 2000, 40, false},
    };
    for (const CASE& c : cases) {
        // A fresh team each time.
        team = &world.add_team(league->league_id);
        const std::vector<PLAYER*> players = reserves(101);
        PLAYER& left_out = *players.front();
        left_out.prospect_rank = c.prospect_rank;
        left_out.draft_year = c.draft_year;
        left_out.suspension_games_left = c.suspension;
        EXPECT_EQ(team->cut_surplus_players(), c.released) << c.what;
        EXPECT_EQ(left_out.free_agent, c.released ? 1 : 0) << c.what;
        for (size_t i = 1; i < players.size(); ++i) EXPECT_EQ(players[i]->free_agent, 0) << c.what;
    }
}

TEST_F(CUT_DOWN, ARunOutDesignationIsReleasedTheNextDay) {
    PLAYER& p = reserve();
    p.designated_for_assignment = 1;
    p.days_on_dfa_left = 1;
    EXPECT_FALSE(team->release_expired_designations());
    EXPECT_EQ(p.free_agent, 0);
    p.days_on_dfa_left = 0;
    EXPECT_TRUE(team->release_expired_designations());
    EXPECT_EQ(p.free_agent, 1);
}

class WAIVERS : public CUT_DOWN {
protected:
    void SetUp() override {
        CUT_DOWN::SetUp();
        league->rules_waiver_period_length = 3;
        other = &world.add_team(league->league_id);
    }
    // A player of the other team on waivers.
    PLAYER& waived(TEAM& owner, int32_t age, int32_t talent) {
        PLAYER& p = world.add_player();
        p.team_id = owner.team_id;
        p.league_id = league->league_id;
        p.organization_id = owner.team_id;
        p.age = static_cast<int16_t>(age);
        p.position = 6;
        p.values.overall_value = 50;
        p.values.talent_value = static_cast<int16_t>(talent);
        p.is_on_waivers = 1;
        p.days_on_waivers_left = 2;
        p.contract.player_id = p.id;
        put_in(owner.roster, p.id);
        league->waiver_list.add(&p);
        return p;
    }
    // A shortstop rated alike in every batting rating.
    static void rate(PLAYER& p, uint8_t rating) {
        RATING_SET& set = p.ratings.true_ratings;
        for (BATTING_RATINGS* bat : {&set.batting_ratings_overall, &set.batting_ratings_vsr, &set.batting_ratings_vsl,
                                     &set.batting_ratings_talent}) {
            bat->contact = bat->gap = bat->eye = bat->strikeouts = bat->babip = rating;
            bat->power = rating;
        }
    }
    TEAM* other = nullptr;
};

TEST_F(WAIVERS, ATeamClaimsWhomItNeedsButNeverItsOwn) {
    // The claiming team has nobody: any player would make its active roster.
    PLAYER& stranger = waived(*other, 30, 10);
    PLAYER& own = waived(*team, 30, 10);
    EXPECT_TRUE(team->claim_players_off_waivers());
    EXPECT_EQ(stranger.claimed_team_id, team->team_id);
    EXPECT_EQ(own.claimed_team_id, 0);
    // A second run changes nothing for a player it has claimed already.
    EXPECT_FALSE(team->claim_players_off_waivers());
    EXPECT_EQ(stranger.claimed_team_id, team->team_id);
}

TEST_F(WAIVERS, AClaimCountsTheTeamsEarlierClaimsOfTheSamePass) {
    // Room for one player: the better of two waived shortstops is claimed first, and the other no longer
    // makes the roster beside him. The league's teams are in its divisions, where its wire is listed.
    auto* sub_league = new SUB_LEAGUE(1, "All");
    auto* division = new DIVISION(1);
    for (const TEAM* t : {team, other}) division->add_team_id(t->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    league->rules_active_roster_limit = 1;
    PLAYER& better = waived(*other, 30, 10);
    PLAYER& worse = waived(*other, 30, 10);
    rate(better, 120);
    rate(worse, 60);
    EXPECT_TRUE(team->claim_players_off_waivers());
    EXPECT_EQ(better.claimed_team_id, team->team_id);
    EXPECT_EQ(worse.claimed_team_id, 0);
    // Once the better one is off the wire, the other is the one the team wants.
    better.is_on_waivers = 0;
    better.claimed_team_id = 0;
    EXPECT_TRUE(team->claim_players_off_waivers());
    EXPECT_EQ(worse.claimed_team_id, team->team_id);
}

TEST_F(WAIVERS, NoClaimsWithoutWaivers) {
    PLAYER& stranger = waived(*other, 30, 10);
    league->rules_waiver_period_length = 0;
    EXPECT_FALSE(team->claim_players_off_waivers());
    EXPECT_EQ(stranger.claimed_team_id, 0);
}

TEST_F(WAIVERS, AClaimOnIrrevocableWaiversStands) {
    // The owner needs every player it has: a claimed player on revocable waivers is pulled back,
    // one on irrevocable waivers is not.
    PLAYER& revocable = waived(*team, 30, 10);
    PLAYER& irrevocable = waived(*team, 30, 10);
    irrevocable.irrevocable_waivers = 1;
    revocable.claimed_team_id = other->team_id;
    irrevocable.claimed_team_id = other->team_id;
    EXPECT_TRUE(team->withdraw_claimed_players());
    EXPECT_EQ(revocable.is_on_waivers, 0);
    EXPECT_EQ(revocable.claimed_team_id, 0);
    EXPECT_EQ(irrevocable.is_on_waivers, 1);
    EXPECT_EQ(irrevocable.claimed_team_id, other->team_id);
}

TEST_F(WAIVERS, AtTheDeadlineOnlyThePlayersWhoseWaiversRanOutUnclaimedComeOff) {
    const struct {
        const char* what;
        uint8_t days_left;
        bool claimed;
        uint8_t stays_on;
    } cases[] = {{"ran out unclaimed", 0, false, 0}, {"days left", 2, false, 1}, {"claimed", 0, true, 1}};
    for (const auto& c : cases) {
        PLAYER& p = waived(*team, 30, 10);
        p.days_on_waivers_left = c.days_left;
        if (c.claimed) p.claimed_team_id = other->team_id;
        team->take_unclaimed_players_off_waivers();
        EXPECT_EQ(p.is_on_waivers, c.stays_on) << c.what;
    }
    // Another organisation's player is left to his own.
    PLAYER& stranger = waived(*other, 30, 10);
    stranger.days_on_waivers_left = 0;
    team->take_unclaimed_players_off_waivers();
    EXPECT_EQ(stranger.is_on_waivers, 1);
}

// A wire the league lists from its divisions' teams.
class CLAIMS_PASS_WORLD : public WAIVERS {
protected:
    void SetUp() override {
        WAIVERS::SetUp();
        auto* sub_league = new SUB_LEAGUE(1, "All");
        auto* division = new DIVISION(1);
        rival = &world.add_team(league->league_id);
        for (const TEAM* t : {team, other, rival}) division->add_team_id(t->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }
    // What a look at the active roster leaves of the players it weighed.
    struct WEIGHED {
        int32_t id;
        int16_t overall;
        int16_t offensive;
        int32_t ai_value;
        int32_t ai_position;
        uint8_t was_on_active;
        bool operator==(const WEIGHED&) const = default;
        friend void PrintTo(const WEIGHED& w, std::ostream* os) {
            *os << "#" << w.id << " overall " << w.overall << " offensive " << w.offensive << " ai " << w.ai_value
                << " at " << w.ai_position << (w.was_on_active != 0 ? " active" : "");
        }
    };
    static std::vector<WEIGHED> weighed(const std::vector<PLAYER*>& players) {
        std::vector<WEIGHED> out;
        for (PLAYER* p : players) {
            const PLAYER_VALUES& v = p->live_part().working_values;
            out.push_back({p->id, v.overall_value, v.offensive_value, p->live_part().ai_value,
                           p->live_part().ai_position, p->was_on_active});
        }
        return out;
    }
    std::vector<int32_t> listed_ids() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) ids.push_back(team->player_list.get_as<PLAYER>(i)->id);
        return ids;
    }
    TEAM* rival = nullptr;
};

TEST_F(CLAIMS_PASS_WORLD, OnlyTheTeamsLiveClaimsStandBesideTheNextOne) {
    // Room for one: a better shortstop the team holds a live claim on keeps a worse one off its roster.
    league->rules_active_roster_limit = 1;
    struct CASE {
        const char* what;
        bool ours;
        uint8_t on_waivers;
        uint8_t days_left;
        bool worse_wanted;
    };
    const CASE cases[] = {
        {"our live claim", true, 1, 2, false},
        {"the rival's claim", false, 1, 2, true},
        {"our claim, its days run out", true, 1, 0, true},
        {"our claim, off waivers", true, 0, 2, true},
    };
    for (const CASE& c : cases) {
        league->waiver_list.remove_all();
        PLAYER& better = waived(*other, 30, 10);
        PLAYER& worse = waived(*other, 30, 10);
        rate(better, 120);
        rate(worse, 60);
        better.claimed_team_id = c.ours ? team->team_id : rival->team_id;
        better.is_on_waivers = c.on_waivers;
        better.days_on_waivers_left = c.days_left;
        TEAM::CLAIMS_PASS pass;
        EXPECT_EQ(team->would_make_active_roster(worse, true, true, &pass), c.worse_wanted) << c.what;
        EXPECT_EQ(team->would_make_active_roster(worse, true, true), c.worse_wanted) << c.what;
    }
}

TEST_F(CLAIMS_PASS_WORLD, APassAnswersAndLeavesThePlayersAsAFreshLookWould) {
    // The team's own (one active, one just signed, one out for a month) and a live claim of its own, then
    // wire players from poor to better than anyone: the pass weighs the roster once for all of them.
    league->rules_active_roster_limit = 2;
    PLAYER& starter = reserve();
    rate(starter, 90);
    put_in(team->active_roster, starter.id);
    PLAYER& signed_now = reserve();
    rate(signed_now, 70);
    signed_now.just_signed = 1;
    PLAYER& hurt = reserve();
    rate(hurt, 130);
    hurt.injury_left = 40;
    PLAYER& claimed = waived(*other, 30, 10);
    rate(claimed, 80);
    claimed.claimed_team_id = team->team_id;
    std::vector<PLAYER*> wire;
    for (uint8_t rating : {40, 75, 85, 110, 140}) {
        PLAYER& p = waived(*rival, 30, 10);
        rate(p, rating);
        wire.push_back(&p);
    }
    std::vector<PLAYER*> everyone = {&starter, &signed_now, &hurt, &claimed};
    everyone.insert(everyone.end(), wire.begin(), wire.end());

    TEAM::CLAIMS_PASS pass;
    std::vector<bool> kept;
    for (PLAYER* p : wire) kept.push_back(team->would_make_active_roster(*p, true, true, &pass));
    const std::vector<WEIGHED> after_pass = weighed(everyone);
    const std::vector<int32_t> listed_after_pass = listed_ids();
    std::vector<bool> fresh;
    for (PLAYER* p : wire) fresh.push_back(team->would_make_active_roster(*p, true, true));
    EXPECT_EQ(kept, fresh);
    EXPECT_EQ(weighed(everyone), after_pass);
    EXPECT_EQ(listed_ids(), listed_after_pass);
    // The wire's best are wanted, its poorest not.
    EXPECT_FALSE(fresh.front());
    EXPECT_TRUE(fresh.back());

    // A claim of the pass: once the pass forgets what it kept, the claimed player stands beside the rest.
    wire.back()->claimed_team_id = team->team_id;
    pass.forget_candidates();
    for (size_t i = 0; i + 1 < wire.size(); ++i)
        EXPECT_EQ(team->would_make_active_roster(*wire[i], true, true, &pass),
                  team->would_make_active_roster(*wire[i], true, true))
            << i;
}

TEST_F(CLAIMS_PASS_WORLD, APassLeavesTheRosterAsAFreshLookAtItsLastPlayerWould) {
    // One place on each roster. The team's active star holds the 40-man place, so a young talent of the
    // wire makes neither roster; his 40-man check raises the values of the team's 40-man reserve again
    // and clears his just-signed mark. The wire player after him must be weighed against the reserve as
    // he is now.
    league->rules_active_roster_limit = 1;
    league->rules_secondary_roster_limit = 1;
    PLAYER& star = reserve();
    rate(star, 120);
    put_in(team->active_roster, star.id);
    put_in(team->secondary_roster, star.id);
    PLAYER& forty_man = reserve();
    rate(forty_man, 80);
    forty_man.contract.is_major = 1;
    forty_man.just_signed = 1;
    put_in(team->secondary_roster, forty_man.id);
    PLAYER& talent = waived(*other, 22, 300);
    rate(talent, 30);
    PLAYER& next = waived(*other, 30, 10);
    rate(next, 40);

    EXPECT_FALSE(team->claim_players_off_waivers());
    EXPECT_EQ(forty_man.just_signed, 0);  // the 40-man check ran
    const std::vector<WEIGHED> left = weighed({&star, &forty_man});
    EXPECT_FALSE(team->would_make_active_roster(next, true, true));
    EXPECT_EQ(weighed({&star, &forty_man}), left);
}

// Who hears what of a claim: each letter as "<kind> to <team>", with the claim standing when it was written.
class CLAIM_LETTERS final : public record_world::RECORDED_PLAYER_SERVICES {
public:
    void send_waiver_claim_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER&) override {
        calls.push_back("claimed by " + std::to_string(claiming_team.team_id) + " to " +
                        std::to_string(waiving_team.team_id));
    }
    void send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team) override {
        calls.push_back("invalid to " + std::to_string(claiming_team.team_id) + " while claimed by " +
                        std::to_string(player.claimed_team_id));
    }
};

TEST_F(WAIVERS, TheLettersOfAClaim) {
    // The player belongs to an affiliate of the other organisation; two clubs claim him in turn, the
    // one with the lower winning percentage first in line.
    CLAIM_LETTERS letters;
    TEAM& affiliate = world.add_team(league->league_id);
    affiliate.parent_team_id = other->team_id;
    other->affiliates[0] = affiliate.team_id;
    TEAM& rival = world.add_team(league->league_id);
    team->pct = 0.4;
    rival.pct = 0.5;
    PLAYER& p = waived(affiliate, 30, 10);
    const auto make_human = [&](TEAM& club) {
        club.human_team = 1;
        club.human_id = world.add_human_manager().id;
    };
    const std::string ours = std::to_string(team->team_id);
    const std::string theirs = std::to_string(rival.team_id);
    const std::string owner = std::to_string(other->team_id);

    // Computer clubs on both sides: nobody writes.
    EXPECT_TRUE(rival.claim_player_off_waivers(p));
    EXPECT_TRUE(letters.calls.empty());
    // A human organisation hears of every claim that stands; a human club whose claim is beaten hears
    // that another club came first.
    make_human(*other);
    make_human(rival);
    EXPECT_TRUE(team->claim_player_off_waivers(p));
    EXPECT_EQ(p.claimed_team_id, team->team_id);
    EXPECT_EQ(letters.calls, (std::vector<std::string>{"invalid to " + theirs + " while claimed by " + ours,
                                                       "claimed by " + ours + " to " + owner}));
    // A claim that loses, and a claim the team already holds, write nothing.
    letters.calls.clear();
    EXPECT_FALSE(rival.claim_player_off_waivers(p));
    EXPECT_TRUE(team->claim_player_off_waivers(p));
    EXPECT_TRUE(letters.calls.empty());
    // Pulled back by his owner: the claim ends without a letter.
    p.waiver_recall = 1;
    EXPECT_FALSE(rival.claim_player_off_waivers(p));
    EXPECT_EQ(p.is_on_waivers, 0);
    EXPECT_EQ(p.claimed_team_id, 0);
    EXPECT_EQ(p.recalled_from_waivers_today, 1);
    EXPECT_TRUE(letters.calls.empty());
}

TEST_F(WAIVERS, WhoseClaimComesFirst) {
    // The rival's claim (.500 this season and last) stands unless the team's comes first.
    TEAM& rival = world.add_team(league->league_id);
    rival.pct = 0.5;
    auto* rival_last = new TEAM_HISTORY;
    rival_last->pct = 0.5;
    rival.histories().add(rival_last);
    LEAGUE& elsewhere = world.add_league();
    elsewhere.league_level = 1;
    PLAYER& p = waived(*other, 30, 10);
    struct CASE {
        double pct;
        double last_pct;
        bool other_league;
        bool outside_owners_sub_league;
        bool wins;
    };
    const CASE cases[] = {
        {0.4, 0.6, false, false, true},   // a lower percentage
        {0.6, 0.1, false, false, false},  // a higher one
        {0.5, 0.4, false, false, true},   // equal: the lower last season
        {0.5, 0.5, false, false, false},  // equal both
        {0.4, 0.4, true, false, false},   // another governing league never claims
        {0.4, 0.4, false, true, false},   // the rival plays in the owner's sub-league, the team not
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.pct) + " " + std::to_string(c.last_pct) + " " +
                     std::to_string(c.other_league) + std::to_string(c.outside_owners_sub_league));
        ptrarray_delete_all<TEAM_HISTORY>(team->histories());
        auto* last = new TEAM_HISTORY;
        last->pct = c.last_pct;
        team->histories().add(last);
        team->pct = c.pct;
        team->league_id = c.other_league ? elsewhere.league_id : league->league_id;
        team->sub_league_id = c.outside_owners_sub_league ? 1 : 0;
        p.claimed_team_id = rival.team_id;
        EXPECT_EQ(team->claim_player_off_waivers(p), c.wins);
        EXPECT_EQ(p.claimed_team_id, c.wins ? team->team_id : rival.team_id);
    }
}

}  // namespace
