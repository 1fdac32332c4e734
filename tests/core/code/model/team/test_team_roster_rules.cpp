// The rules of the roster transactions a manager asks for: the reason each refusal answers, in the order
// the rules are tested, and what the allowed moves change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_roster_rules.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::put_in;
using record_world::RECORD_WORLD;

// A parent team in a major league with 40-man rules, waivers and options, and one affiliate.
class ROSTER_RULES : public ::testing::Test {
public:
    // Gives each test its own two-club organisation. The rules read the league's switches, so the
    // limits and options set here decide which refusals can occur at all.
    void SetUp() override {
        major = &world.add_forty_man_major_league();
        major->rules_waiver_period_length = 7;
        // Options count in this league, so a player with three of them used is refused a plain
        // designation or demotion.
        major->rules_minor_league_options = 1;
        // The release expense spreads the running year's salary over this number of games: after
        // 81 of 162, half of it is still owed.
        major->rules_schedule_games_per_team = 162;
        // Nation 1 is the home nation. A player with nation_id 2 counts against the foreigner
        // limits.
        major->nation_id = 1;
        minor = &world.add_league();
        minor->league_level = 2;
        minor->parent_league_id = major->league_id;
        minor->rules_active_roster_limit = 24;
        parent = &world.add_team(major->league_id);
        parent->level = 1;
        affiliate = &world.add_team(minor->league_id);
        affiliate->level = 2;
        affiliate->parent_team_id = parent->team_id;
        // The link is kept on both sides: the affiliate names its parent, and the parent holds the
        // affiliate's id in its own list.
        parent->affiliates[0] = affiliate->team_id;
    }
    // A reserve of the parent (on its roster, not active) with a major league contract.
    PLAYER& reserve() {
        // Each call adds a new player to the same world, so earlier reserves stay on the parent's
        // roster. The major contract matters to many cases: unless a case clears it, the rules for
        // major contracts apply to him.
        PLAYER& p = world.add_player();
        p.position = POSITION_SHORTSTOP;
        p.nation_id = 1;
        p.team_id = p.organization_id = parent->team_id;
        p.league_id = major->league_id;
        p.contract.is_major = 1;
        p.contract.years = 1;
        p.contract.salary[0] = 1000000;
        put_in(parent->roster, p.id);
        return p;
    }
    // Membership is held twice, as an id in the team's list and as a flag on the player. Both must
    // be set together, or the rules would meet a state that contradicts itself.
    void on_forty(PLAYER& p) {
        put_in(parent->secondary_roster, p.id);
        p.is_on_secondary = 1;
    }
    // Works for a player of either club: his team_id decides whose active roster takes his id, so
    // team_id must be set first.
    void active(PLAYER& p) {
        TEAM& team = p.team_id == parent->team_id ? *parent : *affiliate;
        put_in(team.active_roster, p.id);
        p.is_active = 1;
    }
    void out_of_options(PLAYER& p) { p.options_used = 3; }
    // A cleared player is still on waivers. Only the days left differ: 0 once he has cleared, 3
    // while the period runs.
    void on_waivers(PLAYER& p, bool cleared) {
        p.is_on_waivers = 1;
        p.days_on_waivers_left = cleared ? 0 : 3;
    }
    // With apply false the rule only answers; with true an allowed move is also carried out. The
    // team is the parent in every move, even for a player on the affiliate's roster.
    ROSTER_MOVE move(PLAYER& p, bool apply) { return ROSTER_MOVE{parent, major, &p, apply}; }

    RECORD_WORLD world;
    record_world::RECORDED_PLAYER_SERVICES services;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;
};

// One row of the table: state prepares a fresh reserve, rule asks for the transaction, and
// expected is the answer. The name is shown when a check in that row fails.
struct RULE_CASE {
    const char* name;
    std::function<void(ROSTER_RULES&, PLAYER&)> state;
    std::function<ROSTER_RULE(const ROSTER_MOVE&)> rule;
    ROSTER_RULE expected;
};

TEST_F(ROSTER_RULES, EachTransactionAnswersTheFirstRuleItBreaks) {
    // The rule functions take different extra arguments. These wrappers fix them, so that every
    // row can call its rule with the move alone.
    const auto designate = [](const ROSTER_MOVE& m) { return roster_rule_designate(m); };
    const auto waive = [](const ROSTER_MOVE& m) { return roster_rule_waive(m, false); };
    const auto off_waivers = [](const ROSTER_MOVE& m) { return roster_rule_remove_from_waivers(m); };
    const auto waive_designate = [](const ROSTER_MOVE& m) { return roster_rule_waive_and_designate(m, false); };
    const auto to_forty = [](const ROSTER_MOVE& m) { return roster_rule_to_secondary(m); };
    const auto off_forty = [](const ROSTER_MOVE& m) { return roster_rule_off_secondary(m); };
    const auto to_reserve = [](const ROSTER_MOVE& m) { return roster_rule_to_reserve(m); };
    const auto to_dl = [](const ROSTER_MOVE& m) { return roster_rule_disabled_list_question(m); };
    const auto short_dl = [](const ROSTER_MOVE& m) { return roster_rule_to_disabled_list(m, false); };
    // The target level is fixed at 0 for all the rows that send a player down, so their answers
    // differ only through the player's state.
    const auto down = [](const ROSTER_MOVE& m) { return roster_rule_organisation_move(m, 0); };
    const auto release_minor_gm = [](const ROSTER_MOVE& m) { return roster_rule_release(m, true); };
    const RULE_CASE cases[] = {
        {"injured major player is designated",
         [](ROSTER_RULES&, PLAYER& p) { p.injury_is_injured = 1; }, designate, ROSTER_RULE_INJURED_USE_DL},
        {"must-be-active player is designated",
         [](ROSTER_RULES&, PLAYER& p) { p.must_be_active = 1; }, designate, ROSTER_RULE_MUST_BE_ACTIVE},
        {"40-man player is designated before waivers", [](ROSTER_RULES& f, PLAYER& p) { f.on_forty(p); }, designate,
         ROSTER_RULE_ON_FORTY_WAIVE_FIRST},
        {"player out of options is designated", [](ROSTER_RULES& f, PLAYER& p) { f.out_of_options(p); }, designate,
         ROSTER_RULE_OUT_OF_OPTIONS_WAIVE_FIRST},
        {"plain reserve is designated", [](ROSTER_RULES&, PLAYER&) {}, designate, ROSTER_RULE_OK},
        {"waived twice", [](ROSTER_RULES& f, PLAYER& p) { f.on_waivers(p, false); }, waive,
         ROSTER_RULE_ALREADY_ON_WAIVERS},
        {"taken off waivers he is not on", [](ROSTER_RULES&, PLAYER&) {}, off_waivers, ROSTER_RULE_NOT_ON_WAIVERS},
        {"designated player taken off waivers before he clears",
         [](ROSTER_RULES& f, PLAYER& p) {
             // Three days are left, so the designation holds him on waivers. With none left the
             // same removal is allowed, as the waiver test below shows.
             f.on_waivers(p, false);
             p.designated_for_assignment = 1;
         },
         off_waivers, ROSTER_RULE_DESIGNATED_NOT_CLEARED},
        {"claimed on irrevocable waivers",
         [](ROSTER_RULES& f, PLAYER& p) {
             // The refusal needs both the irrevocable flag and a claiming club. Irrevocable
             // waivers without a claim do not stop the removal of a cleared player.
             f.on_waivers(p, false);
             p.irrevocable_waivers = 1;
             p.claimed_team_id = 9;
         },
         off_waivers, ROSTER_RULE_IRREVOCABLE_CLAIMED},
        {"must-be-active player is waived and designated",
         [](ROSTER_RULES&, PLAYER& p) { p.must_be_active = 1; }, waive_designate, ROSTER_RULE_MUST_BE_ACTIVE},
        {"40-man player onto the 40-man roster", [](ROSTER_RULES& f, PLAYER& p) { f.on_forty(p); }, to_forty,
         ROSTER_RULE_ALREADY_ON_FORTY},
        {"onto the full 40-man roster",
         [](ROSTER_RULES& f, PLAYER&) {
             // These ids belong to no player in the world, so fullness goes by the ids held in the
             // list. The ids stay there for all later rows, because the rows share one parent
             // team; a row that needs free room must stand before this one.
             for (int32_t i = 0; i < 40; ++i) put_in(f.parent->secondary_roster, 5000 + i);
         },
         to_forty, ROSTER_RULE_FORTY_FULL},
        // The removal from the 40-man roster tests its rules in this order.
        {"active player off the 40-man roster",
         [](ROSTER_RULES& f, PLAYER& p) {
             // Three rules are broken at once: he is active, on the disabled list and holds a
             // major contract. The answer names the active roster, which shows that this rule is
             // tested first.
             f.on_forty(p);
             f.active(p);
             p.is_on_dl = 1;
         },
         off_forty, ROSTER_RULE_STILL_ACTIVE},
        {"short-list player off the 40-man roster",
         [](ROSTER_RULES& f, PLAYER& p) {
             // Without the active place, the list and the major contract remain, and the list is
             // answered before the contract.
             f.on_forty(p);
             p.is_on_dl = 1;
         },
         off_forty, ROSTER_RULE_ON_SHORT_DL},
        {"major contract off the 40-man roster", [](ROSTER_RULES& f, PLAYER& p) { f.on_forty(p); }, off_forty,
         ROSTER_RULE_MAJOR_CONTRACT_ON_FORTY},
        {"designated player off the 40-man roster before he clears",
         [](ROSTER_RULES& f, PLAYER& p) {
             // His contract is major here as well, yet the answer is about waivers: the
             // designation changes which refusal he gets.
             f.on_forty(p);
             p.designated_for_assignment = 1;
         },
         off_forty, ROSTER_RULE_CLEAR_WAIVERS_BEFORE_REMOVAL},
        {"cleared player off the 40-man roster",
         [](ROSTER_RULES& f, PLAYER& p) {
             // On waivers with 0 days left he has cleared, and then even the major contract no
             // longer keeps him on the 40-man roster.
             f.on_forty(p);
             f.on_waivers(p, true);
         },
         off_forty, ROSTER_RULE_OK},
        {"reserve roster before the list lets him go",
         [](ROSTER_RULES&, PLAYER& p) {
             // Four days of the minimum stay remain, so the list holds him whatever his health: he
             // is not marked as injured here.
             p.is_on_dl = 1;
             p.injury_dl_left = 4;
         },
         to_reserve, ROSTER_RULE_NOT_YET_OFF_DL},
        {"healthy player onto the disabled list", [](ROSTER_RULES&, PLAYER&) {}, to_dl, ROSTER_RULE_NOT_INJURED},
        {"short list for a major contract off the full 40-man roster",
         [](ROSTER_RULES& f, PLAYER& p) {
             // He is injured, so the refusal does not come from his health. A major contract needs
             // a 40-man place for the short list, and the ids below leave none.
             p.injury_is_injured = 1;
             for (int32_t i = 0; i < 40; ++i) put_in(f.parent->secondary_roster, 5000 + i);
         },
         short_dl, ROSTER_RULE_SHORT_DL_NEEDS_FORTY},
        // Moves within the organisation: a reserve moves freely, an active player meets the rules.
        {"reserve sent down", [](ROSTER_RULES&, PLAYER&) {}, down, ROSTER_RULE_OK},
        {"active major contract off the 40-man roster sent down", [](ROSTER_RULES& f, PLAYER& p) { f.active(p); },
         down, ROSTER_RULE_MOVE_MAJOR_NEEDS_FORTY},
        {"outrighted active major contract off the 40-man roster sent down",
         [](ROSTER_RULES& f, PLAYER& p) {
             // Same state as the row before but for the cleared waivers, which alone turn the
             // refusal into an allowed move.
             f.active(p);
             p.waivers_cleared = 1;
         },
         down, ROSTER_RULE_OK},
        {"active player who needs a 40-man place sent down",
         [](ROSTER_RULES& f, PLAYER& p) {
             // With the major contract taken away, the claim flag is what makes him need a 40-man
             // place. The answer therefore differs from the one for a major contract.
             f.active(p);
             p.contract.is_major = 0;
             p.waiver_claim_flag = 1;
         },
         down, ROSTER_RULE_MOVE_NEEDS_FORTY},
        {"active player who needs a 40-man place and has one sent down",
         [](ROSTER_RULES& f, PLAYER& p) {
             // The 40-man place is the only difference from the row before, and it is enough to
             // let him go down.
             f.on_forty(p);
             f.active(p);
             p.contract.is_major = 0;
             p.waiver_claim_flag = 1;
         },
         down, ROSTER_RULE_OK},
        {"active player on waivers sent down",
         [](ROSTER_RULES& f, PLAYER& p) {
             // He has his 40-man place and options left, so only the three days still to run on
             // waivers can stop him.
             f.on_forty(p);
             f.active(p);
             f.on_waivers(p, false);
         },
         down, ROSTER_RULE_MOVE_CLEAR_WAIVERS},
        {"active player out of options sent down",
         [](ROSTER_RULES& f, PLAYER& p) {
             // The 40-man place rules out the earlier refusals, which leaves the used-up options
             // as the reason.
             f.on_forty(p);
             f.active(p);
             f.out_of_options(p);
         },
         down, ROSTER_RULE_OUT_OF_OPTIONS_DEMOTION},
        {"injured active major player sent down",
         [](ROSTER_RULES& f, PLAYER& p) {
             // Injury stops a demotion even with a 40-man place and options left: he belongs on
             // the disabled list instead.
             f.on_forty(p);
             f.active(p);
             p.injury_is_injured = 1;
         },
         down, ROSTER_RULE_INJURED_USE_DL},
        {"minor league general manager releases", [](ROSTER_RULES&, PLAYER&) {}, release_minor_gm,
         ROSTER_RULE_MINOR_GM_RELEASE},
    };
    // The rows run in table order on one world, and nothing is reset between them. Rosters
    // therefore only grow, while each row judges a player of its own.
    for (const RULE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER& p = reserve();
        c.state(*this, p);
        struct FLAGS {
            int32_t team_id;
            uint8_t designated, waivers, forty;
        };
        // Taken after the row's state is set, so the row's own preparation does not count as a
        // change made by the rule.
        const FLAGS before{p.team_id, p.designated_for_assignment, p.is_on_waivers, p.is_on_secondary};
        EXPECT_EQ(c.rule(move(p, false)), c.expected);
        // The checks alone change nothing, and a refusal made for real changes nothing either.
        EXPECT_EQ(p.designated_for_assignment, before.designated);
        EXPECT_EQ(p.is_on_waivers, before.waivers);
        EXPECT_EQ(p.is_on_secondary, before.forty);
        // Only refusals are asked again with apply true. An allowed move would really be carried
        // out and would alter the rosters that later rows share.
        if (c.expected != ROSTER_RULE_OK) {
            EXPECT_EQ(c.rule(move(p, true)), c.expected);
            EXPECT_EQ(p.team_id, before.team_id);
            EXPECT_EQ(p.is_on_secondary, before.forty);
            EXPECT_EQ(p.is_on_waivers, before.waivers);
        }
    }
}

TEST_F(ROSTER_RULES, WaiversAreIrrevocableOnTheFortyManRosterAndAPullBackIsRecalled) {
    PLAYER& plain = reserve();
    // Being off the 40-man roster makes his waivers revocable. The same question for the 40-man
    // player below answers true.
    EXPECT_FALSE(roster_waivers_are_irrevocable(move(plain, false)));
    // The second argument asks for the pull-back and ends up in waiver_recall: true gives 1 here,
    // false gives 0 further down.
    EXPECT_EQ(roster_rule_waive(move(plain, true), true), ROSTER_RULE_OK);
    EXPECT_EQ(plain.is_on_waivers, 1);
    EXPECT_EQ(plain.irrevocable_waivers, 0);
    EXPECT_EQ(plain.waiver_recall, 1);

    PLAYER& forty = reserve();
    on_forty(forty);
    EXPECT_TRUE(roster_waivers_are_irrevocable(move(forty, false)));
    EXPECT_EQ(roster_rule_waive(move(forty, true), false), ROSTER_RULE_OK);
    // The caller never passes this flag: the rule sets it itself from the player's place on the
    // 40-man roster.
    EXPECT_EQ(forty.irrevocable_waivers, 1);
    EXPECT_EQ(forty.waiver_recall, 0);

    // Once cleared, a designated player comes off waivers and stays designated.
    PLAYER& designated = reserve();
    // Zero days left and no claiming club: the two refusals for taking a player off waivers do not
    // apply, although he is both designated and on irrevocable waivers.
    on_waivers(designated, true);
    designated.designated_for_assignment = 1;
    designated.irrevocable_waivers = 1;
    EXPECT_EQ(roster_rule_remove_from_waivers(move(designated, true)), ROSTER_RULE_OK);
    EXPECT_EQ(designated.is_on_waivers, 0);
    EXPECT_EQ(designated.irrevocable_waivers, 0);
    EXPECT_EQ(designated.designated_for_assignment, 1);
}

TEST_F(ROSTER_RULES, AForeignHitterRefusedByTheLimitStaysOffTheFortyManRoster) {
    // Room for a single foreign hitter, which the active shortstop from nation 2 takes up below.
    major->rules_foreigner_hitter_limit = 1;
    PLAYER& abroad = reserve();
    abroad.nation_id = 2;
    active(abroad);
    // An affiliate's reserve from abroad, not on the 40-man roster.
    PLAYER& p = world.add_player();
    p.position = POSITION_CATCHER;
    p.nation_id = 2;
    // He plays for the affiliate but belongs to the parent's organisation, so activating him means
    // both a change of team and a new 40-man place.
    p.team_id = affiliate->team_id;
    p.organization_id = parent->team_id;
    put_in(affiliate->roster, p.id);
    // Made for real, so a rule that took the 40-man place before testing the limit would leave him
    // there after the refusal. The checks below would show that half-done move.
    EXPECT_EQ(roster_rule_to_active(move(p, true)), ROSTER_RULE_FOREIGN_HITTERS);
    EXPECT_EQ(p.is_on_secondary, 0);
    EXPECT_FALSE(parent->is_on_secondary_roster(p.id));
    EXPECT_EQ(p.team_id, affiliate->team_id);

    // A full active roster refuses him before the 40-man roster takes him as well.
    major->rules_foreigner_hitter_limit = 0;
    // With the foreign shortstop already active this makes 25 names, and the roster is full.
    // Freeing one slot later leaves 24, and he becomes the 25th. The limit of 0 set above means no
    // foreigner limit, as his success with another foreigner active proves.
    for (int32_t i = 0; i < 24; ++i) put_in(parent->active_roster, 6000 + i);
    EXPECT_EQ(roster_rule_to_active(move(p, true)), ROSTER_RULE_ACTIVE_FULL);
    EXPECT_FALSE(parent->is_on_secondary_roster(p.id));

    // With room he joins both.
    for (int32_t& id : parent->active_roster)
        if (id == 6000) id = 0;
    EXPECT_EQ(roster_rule_to_active(move(p, true)), ROSTER_RULE_OK);
    EXPECT_TRUE(parent->is_on_secondary_roster(p.id));
    EXPECT_TRUE(parent->is_on_active_roster(p.id));
}

TEST_F(ROSTER_RULES, APlayoffSeriesUnderWayStopsMovesButThoseWithinTheOrganisation) {
    auto* series = new PLAYOFF_FIXTURE;
    series->team_id0 = parent->team_id;
    series->team_id1 = 99;
    // The series counts as under way while it has been played and is not finished. Setting
    // finished at the end of the test lifts the stop.
    series->played = 1;
    series->result0 = 1;
    major->playoff_fixtures.add(series);
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    PLAYER& p = reserve();
    EXPECT_FALSE(parent->can_make_roster_moves());
    EXPECT_EQ(roster_rule_playoff_series(move(p, false), false), ROSTER_RULE_PLAYOFF_SERIES);
    EXPECT_EQ(roster_rule_playoff_series(move(p, true), false), ROSTER_RULE_PLAYOFF_SERIES);  // also confirmed
    // The second argument marks a move within the organisation, which the series does not stop.
    EXPECT_EQ(roster_rule_playoff_series(move(p, false), true), ROSTER_RULE_OK);
    // A designated player whose days have run out must still be dealt with, so the series lets him
    // through. With two days left, as below, he is stopped like anyone else.
    p.designated_for_assignment = 1;
    EXPECT_EQ(roster_rule_playoff_series(move(p, false), false), ROSTER_RULE_OK);
    p.days_on_dfa_left = 2;
    EXPECT_EQ(roster_rule_playoff_series(move(p, false), false), ROSTER_RULE_PLAYOFF_SERIES);
    series->finished = 1;
    EXPECT_TRUE(parent->can_make_roster_moves());
}

TEST_F(ROSTER_RULES, TheReleaseExpenseIsNeverNegativeNorDividesByZero) {
    PLAYER& p = reserve();
    p.contract.years = 3;
    p.contract.salary[1] = 2000000;
    p.contract.salary[2] = 2000000;
    parent->g = 81;
    // Half of the first year's 1000000 is left after 81 of 162 games, which gives 500000. The two
    // later years are owed in full.
    EXPECT_EQ(roster_release_expense(move(p, false)), 500000 + 4000000);
    parent->g = 200;  // more games than the schedule holds
    // 162 less 200 would be negative, so the running year counts as 0 and only the later years
    // remain.
    EXPECT_EQ(roster_release_expense(move(p, false)), 4000000);
    major->rules_schedule_games_per_team = 0;
    parent->g = 10;
    // With no scheduled games there is nothing to divide by, and the running year again adds
    // nothing.
    EXPECT_EQ(roster_release_expense(move(p, false)), 4000000);
    // Later years near the top of the range add up without wrapping.
    p.contract.salary[1] = p.contract.salary[2] = INT32_MAX;
    // Twice INT32_MAX does not fit in 32 bits, so the sum has to be formed in a wider type or
    // checked, and is capped at the largest value.
    EXPECT_EQ(roster_release_expense(move(p, false)), INT32_MAX);
    // A career-ending injury overrides everything else: the same contract now costs nothing.
    p.injury_career_ending = 1;
    EXPECT_EQ(roster_release_expense(move(p, false)), 0);
}

}  // namespace
