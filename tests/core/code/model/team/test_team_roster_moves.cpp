// Roster lists and the moves of players within an organisation, with their texts.
#include <gtest/gtest.h>

#include <string>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A parent team in a major league with 40-man rules and two affiliates
// (Triple A in slot 0, Double A in slot 1).
class ROSTERS : public ::testing::Test {
protected:
    // Builds both directions of each tie, since moves go up and down: an affiliate names its
    // parent, and the parent lists its affiliates. The slots matter too, because signings try them
    // from the last to the first.
    void SetUp() override {
        major = &world.add_forty_man_major_league();
        // Differs from the normal limit of 25, so a test can see which of the two applies.
        major->rules_expanded_roster_limit = 40;
        triple_a = &world.add_league();
        triple_a->league_level = 2;
        triple_a->parent_league_id = major->league_id;
        triple_a->rules_active_roster_limit = 24;
        double_a = &world.add_league();
        double_a->league_level = 3;
        double_a->parent_league_id = major->league_id;
        double_a->rules_active_roster_limit = 24;
        parent = &world.add_team(major->league_id);
        // The texts take "Major League Level", "Triple A" and "Double A" from the levels 1, 2 and
        // 3, so each team's level has to agree with that of its league.
        parent->level = 1;
        upper = &world.add_team(triple_a->league_id);
        upper->level = 2;
        lower = &world.add_team(double_a->league_id);
        lower->level = 3;
        for (TEAM* affiliate : {upper, lower}) affiliate->parent_team_id = parent->team_id;
        parent->affiliates[0] = upper->team_id;
        parent->affiliates[1] = lower->team_id;
    }
    // A free agent on no team yet. The contract decides where a signing leads: a major-league one
    // stays with the parent, a minor-league one goes to an affiliate with room. The position is
    // what puts "SS" into the expected texts.
    PLAYER& free_agent(bool major_contract) {
        PLAYER& player = world.add_player();
        player.position = POSITION_SHORTSTOP;
        player.free_agent = 1;
        player.contract.is_major = major_contract ? 1 : 0;
        player.contract.years = 1;
        player.contract.salary[0] = major_contract ? 500000 : 0;
        return player;
    }
    // Fills a team's active roster (and roster) with anonymous ids.
    static void fill_active(TEAM& team, int32_t count, int32_t first_id = 1000) {
        // Writes from slot 0 and overwrites what is there, so a count of 24 gives exactly 24
        // occupied slots even if a player already stood at the front. The ids have no player
        // records; two teams filled in one test need different first ids to keep them apart.
        for (int32_t i = 0; i < count; ++i) {
            team.roster[i] = first_id + i;
            team.active_roster[i] = first_id + i;
        }
    }
    // Looks through all the slots and does not stop at a 0, because lists may have gaps: several
    // tests write an id into slot 3, 4 or 5 directly.
    static bool holds(const int32_t (&ids)[TEAM_ROSTER_SLOTS], int32_t id) {
        return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
    }
    // The expected texts get their links from the same helpers as the player and team records, so
    // the tests spell out the wording of a move and not the form of a link.
    std::string name(const PLAYER& player) const { return player.get_html_link_text().c_str(); }
    static std::string link(const TEAM& team) { return get_html_link(team, false).c_str(); }

    RECORD_WORLD world;
    LEAGUE* major = nullptr;
    LEAGUE* triple_a = nullptr;
    LEAGUE* double_a = nullptr;
    TEAM* parent = nullptr;
    TEAM* upper = nullptr;
    TEAM* lower = nullptr;
};

TEST_F(ROSTERS, AParentWithFortyManRulesSignsOntoTheRosterOnlyDesignated) {
    PLAYER& player = free_agent(true);
    // With no offer given, the contract the player already carries decides. The first of the three
    // flags asks for the active roster; the last keeps him with this club instead of passing him
    // on to an affiliate.
    ASSERT_TRUE(parent->add_player(&player, nullptr, 0, false, false, false));
    EXPECT_TRUE(holds(parent->roster, player.id));
    EXPECT_FALSE(holds(parent->active_roster, player.id));
    EXPECT_FALSE(holds(parent->secondary_roster, player.id));
    // On the roster but without a 40-man place, he is designated at once and has ten days for the
    // matter to be settled.
    EXPECT_EQ(player.designated_for_assignment, 1);
    EXPECT_EQ(player.days_on_dfa_left, 10);
    EXPECT_EQ(player.team_id, parent->team_id);
    // The parent heads its organisation, so both ids are the same here; for a player sent to an
    // affiliate they differ.
    EXPECT_EQ(player.organization_id, parent->team_id);
    EXPECT_EQ(player.league_id, major->league_id);
    EXPECT_EQ(player.free_agent, 0);
    EXPECT_EQ(player.just_signed, 1);
    EXPECT_EQ(player.signing_cooldown_days, 90);
    EXPECT_EQ(player.morale, 100);
    EXPECT_NE(player.uniform_number, 0);
    // The text of the day uses the link tag, not the link text used in the transaction logs.
    const std::string received =
        "Received SS " + std::string(player.get_link_tag(false).c_str()) + " (signed FA).\n";
    EXPECT_EQ(std::string(parent->players_received_text.c_str()), received);

    // Asked for the active roster he is on both lists.
    PLAYER& starter = free_agent(true);
    ASSERT_TRUE(parent->add_player(&starter, nullptr, 0, true, false, false));
    EXPECT_TRUE(holds(parent->active_roster, starter.id));
    // The active roster brings a 40-man place with it, and so there is no designation.
    EXPECT_TRUE(holds(parent->secondary_roster, starter.id));
    EXPECT_EQ(starter.designated_for_assignment, 0);
}

// Signed to a major-league contract a player needs a 40-man place, and does until he is a free agent again;
// signed to a minor-league one he does not.
TEST_F(ROSTERS, AMajorLeagueSigningNeedsAFortyManPlaceUntilHeIsAFreeAgentAgain) {
    for (const bool major_contract : {false, true}) {
        // The player's own contract is a minor-league one in both rounds, so the difference can
        // come from the offer alone.
        PLAYER& player = free_agent(false);
        CONTRACT_OFFER offer;
        offer.is_major = major_contract ? 1 : 0;
        offer.years = 1;
        offer.salary[0] = major_contract ? 500000 : 0;
        ASSERT_TRUE(parent->add_player(&player, &offer, 0, false, false, false)) << major_contract;
        EXPECT_EQ(player.secondary_spot_needed, major_contract ? 1 : 0) << major_contract;
        // A minor-league signing may be passed on to an affiliate, so the club that releases him
        // is looked up by his team_id and not taken to be the parent.
        TEAM* own = world.team(player.team_id);
        ASSERT_NE(own, nullptr);
        own->make_player_free_agent(player, true, false);
        EXPECT_EQ(player.free_agent, 1);
        EXPECT_EQ(player.secondary_spot_needed, 0) << major_contract;
    }
}

// A player who becomes a free agent, his contract kept or not, takes none of his club's waiver, designation
// and trade state with him: an outright off his old club's 40-man roster no longer counts for his next club.
TEST_F(ROSTERS, AFreeAgentKeepsNoWaiverDesignationOrTradeState) {
    // Pointers to members let one loop set and check the whole table. They fit uint8_t fields
    // alone; a field of another width needs its own check. The name serves the failure message.
    struct FIELD {
        const char* name;
        uint8_t PLAYER::*field;
    };
    const FIELD fields[] = {
        {"on waivers", &PLAYER::is_on_waivers},
        {"designated", &PLAYER::designated_for_assignment},
        {"days on waivers", &PLAYER::days_on_waivers},
        {"waiver days left", &PLAYER::days_on_waivers_left},
        {"designation days left", &PLAYER::days_on_dfa_left},
        {"irrevocable", &PLAYER::irrevocable_waivers},
        {"traded", &PLAYER::was_traded},
        {"trade status", &PLAYER::trade_status},
        {"must be active", &PLAYER::must_be_active},
        {"needs a 40-man place", &PLAYER::secondary_spot_needed},
        {"outrighted", &PLAYER::waivers_cleared},
    };
    for (const bool clear_contract : {false, true}) {
        PLAYER& player = free_agent(true);
        // The last flag keeps him with the parent, the club that then lets him go.
        ASSERT_TRUE(parent->add_player(&player, nullptr, 0, false, false, true));
        // Each field starts at 1, so a field the release forgets shows up as a failure instead of
        // passing because it was 0 all along.
        for (const FIELD& f : fields) player.*f.field = 1;
        // The second argument says whether the contract is cleared too. The state must go in both
        // cases, hence the two rounds.
        parent->make_player_free_agent(player, clear_contract, false);
        EXPECT_EQ(player.free_agent, 1);
        for (const FIELD& f : fields)
            EXPECT_EQ(player.*f.field, 0) << f.name << ", contract cleared " << clear_contract;
    }
}

TEST_F(ROSTERS, MinorLeagueContractsGoToTheLastAffiliateWithRoom) {
    PLAYER& first = free_agent(false);
    ASSERT_TRUE(parent->add_player(&first, nullptr, 0, false, false, false));
    EXPECT_EQ(first.team_id, lower->team_id);  // slot 1 is tried before slot 0
    EXPECT_EQ(first.organization_id, parent->team_id);
    EXPECT_TRUE(holds(lower->active_roster, first.id));
    EXPECT_EQ(first.designated_for_assignment, 0);

    // Exactly the limit of 24 counts as full, so the next signing moves on to slot 0, the Triple A
    // club.
    fill_active(*lower, 24);
    PLAYER& second = free_agent(false);
    ASSERT_TRUE(parent->add_player(&second, nullptr, 0, false, false, false));
    EXPECT_EQ(second.team_id, upper->team_id);

    // Now neither affiliate has room, and the signing falls back to the parent's own roster in
    // spite of the minor-league contract. Nobody is turned away while the parent has a free slot.
    fill_active(*upper, 24, 2000);
    PLAYER& third = free_agent(false);
    ASSERT_TRUE(parent->add_player(&third, nullptr, 0, false, false, false));
    EXPECT_EQ(third.team_id, parent->team_id);
    EXPECT_TRUE(holds(parent->roster, third.id));

    // Kept here, or with an offer of a major league contract, he stays with the parent.
    PLAYER& kept = free_agent(false);
    ASSERT_TRUE(parent->add_player(&kept, nullptr, 0, false, false, true));
    EXPECT_EQ(kept.team_id, parent->team_id);
}

// Walks through the limits in one go, each step building on the state the last one left: 25 in
// season, 40 in spring training or with expanded rosters, 25 again in the playoffs, and 0 for no
// limit.
TEST_F(ROSTERS, ActiveRosterLimits) {
    PLAYER& player = free_agent(true);
    parent->put_player_on_roster(player);
    fill_active(*parent, 25, 3000);
    // With 25 players and a limit of 25 the two checks part: the roster is not over the limit, yet
    // there is no room for one more.
    EXPECT_FALSE(parent->is_active_roster_over_limit());
    EXPECT_FALSE(parent->place_on_active_roster(player));  // the limit itself is refused
    EXPECT_FALSE(holds(parent->active_roster, player.id));
    major->league_state = 1;  // spring training: the 40-man limit
    EXPECT_EQ(parent->get_active_roster_limit(), 40);
    EXPECT_TRUE(parent->place_on_active_roster(player));
    EXPECT_EQ(player.is_active, 1);
    // He took the first free slot after the 25 anonymous ids, slot 25. Clearing it brings the
    // roster back to 25.
    parent->active_roster[25] = 0;
    major->league_state = 3;
    major->rosters_expanded = 1;
    EXPECT_EQ(parent->get_active_roster_limit(), 40);
    // A team that appears in a playoff fixture goes back to the normal limit, although rosters are
    // still expanded. The opponent's id plays no part.
    auto* series = new PLAYOFF_FIXTURE;
    series->team_id0 = parent->team_id;
    series->team_id1 = 99;
    major->playoff_fixtures.add(series);
    EXPECT_EQ(parent->get_active_roster_limit(), 25);
    // A limit of 0 means that there is none. So the roster is not over it and one more player is
    // taken, although 25 are there already.
    major->rules_active_roster_limit = 0;
    major->rosters_expanded = 0;
    EXPECT_EQ(parent->get_active_roster_limit(), 0);
    EXPECT_FALSE(parent->is_active_roster_over_limit());
    EXPECT_TRUE(parent->place_on_active_roster(player));
    // With a real limit again, the 26 players now on the active roster are too many for 10.
    major->rules_active_roster_limit = 10;
    EXPECT_TRUE(parent->is_active_roster_over_limit());
}

// A taken number moves up to the next free one: 7 becomes 8. After 99 the search goes on at 1. A 0
// means no number yet and is filled from 1 as well, while 120 is worn by nobody and stays.
TEST_F(ROSTERS, UniformNumbers) {
    PLAYER& wearer = world.add_player();
    wearer.uniform_number = 7;
    parent->roster[5] = wearer.id;
    PLAYER& ninety_nine = world.add_player();
    ninety_nine.uniform_number = 99;
    parent->roster[6] = ninety_nine.id;
    struct CASE {
        uint8_t before, after;
    };
    for (const CASE c : {CASE{7, 8}, CASE{99, 1}, CASE{120, 120}, CASE{12, 12}, CASE{0, 1}}) {
        // These players never join the roster, so a number handed out in one case stays free for
        // the next: 99 and 0 both end at 1.
        PLAYER& player = world.add_player();
        player.uniform_number = c.before;
        parent->assign_uniform_number(player);
        EXPECT_EQ(player.uniform_number, c.after) << int(c.before);
    }
    // Another team's number, or a number only on the active roster of another slot, is no obstacle.
    PLAYER& other = world.add_player();
    other.uniform_number = 8;
    upper->roster[0] = other.id;
    // He wears 8 and is on the parent's active roster but not on its roster. The search reads the
    // roster alone, so 8 still counts as free.
    parent->active_roster[0] = other.id;
    PLAYER& player = world.add_player();
    player.uniform_number = 8;
    parent->assign_uniform_number(player);
    EXPECT_EQ(player.uniform_number, 8);
    // No number is free: unchanged.
    for (int32_t n = 1; n <= 99; ++n) {
        PLAYER& taken = world.add_player();
        taken.uniform_number = static_cast<uint8_t>(n);
        lower->roster[n] = taken.id;
    }
    PLAYER& crowded = world.add_player();
    crowded.uniform_number = 40;
    lower->assign_uniform_number(crowded);
    EXPECT_EQ(crowded.uniform_number, 40);
}

// The free slot has to be looked for before anything about the player changes. If it were not, a
// refused signing would leave him with a team_id or without his free_agent mark while no roster
// holds him.
TEST_F(ROSTERS, AFullRosterLeavesThePlayerUntouched) {
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) parent->roster[i] = 5000 + i;
    PLAYER& player = free_agent(true);
    EXPECT_FALSE(parent->put_player_on_roster(player));
    EXPECT_EQ(player.team_id, 0);
    EXPECT_EQ(player.free_agent, 1);
    // All flags are set, and the signing must still fail: neither the active roster nor staying
    // with the parent helps when the roster has no slot.
    EXPECT_FALSE(parent->add_player(&player, nullptr, 0, true, true, true));
    EXPECT_EQ(player.team_id, 0);
    EXPECT_FALSE(parent->place_on_active_roster(player));
}

TEST_F(ROSTERS, TextsOfTheMoves) {
    PLAYER& player = free_agent(true);
    upper->put_player_on_roster(player);
    // The lists and the flag are set by hand and have to agree: active with Triple A, and at the
    // same time on the parent's 40-man list with is_on_secondary set.
    upper->active_roster[0] = player.id;
    parent->secondary_roster[0] = player.id;
    player.is_on_secondary = 1;
    const std::string pos_name = "SS " + name(player);

    // The parent calls up a 40-man player: promoted, recalled.
    player.was_on_secondary = 1;
    ASSERT_TRUE(parent->place_on_active_roster(player));
    // Text 0 is a club's main log and text 1 its log of all transactions. The club he leaves gets
    // one line, the parent two, with the recall before the promotion.
    EXPECT_EQ(std::string(upper->transaction_texts[1].c_str()),
              "Promoted " + pos_name + " to Major League Level " + link(*parent) + ".\n");
    EXPECT_EQ(std::string(parent->transaction_texts[1].c_str()),
              "Recalled " + pos_name + " from Triple A " + link(*upper) + ".\nPromoted " + pos_name +
                  " from Triple A " + link(*upper) + " to Major League Level " + link(*parent) + ".\n");
    EXPECT_EQ(player.team_id, parent->team_id);
    EXPECT_FALSE(holds(upper->roster, player.id));
    EXPECT_TRUE(holds(parent->active_roster, player.id));

    // Options: down to Triple A.
    major->rules_minor_league_options = 1;
    // The logs grow by appending, so they are emptied before each check; the expected text is then
    // the whole log.
    for (TEAM* team : {parent, upper}) {
        for (ZIRK_STRING& text : team->transaction_texts) text.assign("");
    }
    // The wording of a move down depends on three things. Under the option rule a player with
    // options left is "Optioned".
    parent->log_organization_move(player, parent->team_id, upper->team_id);
    EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()),
              "Optioned " + pos_name + " to Triple A " + link(*upper) + ".\n");
    // Three options used leave none, so the same move is now "Demoted".
    player.options_used = 3;
    parent->transaction_texts[0].assign("");
    parent->log_organization_move(player, parent->team_id, upper->team_id);
    EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()),
              "Demoted " + pos_name + " to Triple A " + link(*upper) + ".\n");
    // The three used options still stand, and yet the word is now "Assigned": the designation is
    // looked at before the options.
    player.designated_for_assignment = 1;
    parent->transaction_texts[0].assign("");
    parent->log_organization_move(player, parent->team_id, upper->team_id);
    EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()),
              "Assigned " + pos_name + " to Triple A " + link(*upper) + ".\n");

    // A player who was never on the 40-man roster has his contract purchased from the team he is on,
    // whichever affiliate the move starts from.
    const struct {
        TEAM* on;
        const char* level;
    } purchases[] = {{upper, "Triple A "}, {lower, "Double A "}};
    for (const auto& c : purchases) {
        PLAYER& prospect = free_agent(false);
        c.on->put_player_on_roster(prospect);
        parent->transaction_texts[0].assign("");
        // The start of the move is given as Triple A in both rounds. For the prospect at Double A
        // the text must still say "from Double A", so it goes by the player's own team and not by
        // the argument.
        parent->log_organization_move(prospect, upper->team_id, parent->team_id);
        EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()),
                  "Purchased the contract of SS " + name(prospect) + " from " + c.level + link(*c.on) + ".\n");
    }

    // Placed on the 40-man and the reserve rosters: no main-log text.
    PLAYER& reserve = free_agent(true);
    parent->put_player_on_roster(reserve);
    parent->transaction_texts[0].assign("");
    parent->transaction_texts[1].assign("");
    ASSERT_TRUE(parent->place_on_secondary_roster(reserve));
    // The reserve roster takes away the 40-man place he got a line earlier but keeps him on the
    // roster, as the two checks below show.
    ASSERT_TRUE(parent->place_on_reserve_roster(reserve));
    EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()), "");
    EXPECT_EQ(std::string(parent->transaction_texts[1].c_str()),
              "Placed SS " + name(reserve) + " on the 40-man roster.\nPlaced SS " + name(reserve) +
                  " on the reserve roster.\n");
    EXPECT_FALSE(holds(parent->secondary_roster, reserve.id));
    EXPECT_TRUE(holds(parent->roster, reserve.id));
    // The loss depends on loyalty: 250 at 200, 300 at 100 and 350 at 0. Being written with the
    // player's own loyalty, the check holds for whatever value the world gives him.
    EXPECT_EQ(reserve.morale_team_transactions, -(250 + (200 - reserve.personality_loyalty) / 2));
}

// Waiving a player reaches the main log when he is on the club's active roster as the move is made, whatever
// the picture of the rosters taken as the day began says.
TEST_F(ROSTERS, AWaivedPlayerReachesTheMainLogWhenHeIsActiveNow) {
    // The two rounds in which both values differ settle the matter; in the other two either rule
    // would give the same text.
    const struct {
        bool active_now;
        uint8_t active_as_the_day_began;
    } cases[] = {{true, 0}, {false, 1}, {true, 1}, {false, 0}};
    for (const auto& c : cases) {
        PLAYER& player = free_agent(true);
        parent->put_player_on_roster(player);
        if (c.active_now) ASSERT_TRUE(parent->place_on_active_roster(player));
        // Set after the placement, so that it holds the value of the case whatever the moves
        // before have done.
        player.was_on_active = c.active_as_the_day_began;
        for (ZIRK_STRING& text : parent->transaction_texts) text.assign("");
        parent->place_on_waivers(player, false);
        const std::string text = "Placed SS " + name(player) + " on waivers.\n";
        // The main log gets the line just when he is active at this moment. The log of all
        // transactions gets it in each of the four cases.
        EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()), c.active_now ? text : "") << c.active_now;
        EXPECT_EQ(std::string(parent->transaction_texts[1].c_str()), text);
        // Taken off everything, the roster and the 40-man list included, so the next round starts
        // with the same room.
        parent->remove_player_from_lists(&player, true, true);
    }
}

TEST_F(ROSTERS, AMoveBetweenTwoAffiliatesTellsThreeLogsAndBothDayTexts) {
    PLAYER& player = free_agent(false);
    lower->put_player_on_roster(player);
    // Called on the club that receives him, and it still has to write for the club he leaves and
    // for the parent above both.
    upper->log_organization_move(player, lower->team_id, upper->team_id);
    const std::string pos_name = "SS " + name(player);
    EXPECT_EQ(std::string(lower->transaction_texts[0].c_str()),
              "Promoted " + pos_name + " to Triple A " + link(*upper) + ".\n");
    EXPECT_EQ(std::string(upper->transaction_texts[0].c_str()),
              "Received " + pos_name + " from Double A " + link(*lower) + ".\n");
    // The parent's line goes to its all-transactions log only, and not to the league.
    EXPECT_EQ(std::string(parent->transaction_texts[0].c_str()), "");
    EXPECT_EQ(
        std::string(parent->transaction_texts[1].c_str()),
        "Promoted " + pos_name + " from Double A " + link(*lower) + " to Triple A " + link(*upper) + ".\n");
    // Text 2 would carry the line on to the league, which does not hear of moves among affiliates.
    EXPECT_EQ(std::string(parent->transaction_texts[2].c_str()), "");
    // The day texts are built with link tags, unlike the logs above, so their expected text needs
    // the tag of the player and of the team.
    const std::string tag = player.get_link_tag(false).c_str();
    EXPECT_EQ(std::string(upper->players_received_text.c_str()),
              "Received SS " + tag + " from Double A " + get_link_tag(*lower, false, false).c_str() + ".\n");
    EXPECT_EQ(std::string(lower->players_lost_text.c_str()),
              "Lost SS " + tag + " to Triple A " + get_link_tag(*upper, false, false).c_str() + ".\n");

    // Two teams of one level: "Sent" with the long position name.
    lower->level = 2;
    lower->transaction_texts[0].assign("");
    upper->log_organization_move(player, lower->team_id, upper->team_id);
    EXPECT_EQ(std::string(lower->transaction_texts[0].c_str()),
              "Sent Shortstop " + name(player) + " to Triple A " + link(*upper) + ".\n");
}

TEST_F(ROSTERS, PromotionsAndDemotions) {
    PLAYER& player = free_agent(false);
    // Age and loyalty are fixed so that the morale amounts below come out the same each time.
    player.age = 30;
    player.personality_loyalty = 100;
    lower->put_player_on_roster(player);
    // The parent carries out the move although the player goes from one affiliate to the other;
    // the id names the club he ends up with.
    ASSERT_TRUE(parent->promote_player(player, upper->team_id));
    EXPECT_EQ(player.team_id, upper->team_id);
    EXPECT_TRUE(holds(upper->active_roster, player.id));
    EXPECT_FALSE(holds(lower->roster, player.id));
    EXPECT_EQ(player.morale_team_transactions, 150);  // moved up a level
    ASSERT_TRUE(parent->demote_player(player, lower->team_id));
    EXPECT_EQ(player.team_id, lower->team_id);
    // The amounts add up in one part: 150 for the way up less 300 for the way down leaves -150.
    EXPECT_EQ(player.morale_team_transactions, 150 - 300);  // moved down from an affiliate
    // Back from the disabled list of his own team.
    lower->disabled_list[0] = player.id;
    lower->active_roster[std::find(std::begin(lower->active_roster), std::end(lower->active_roster),
                                   player.id) -
                         std::begin(lower->active_roster)] = 0;
    lower->transaction_texts[0].assign("");
    // A move to the club he is already with is no demotion. From the disabled list it means that
    // he is activated, and the log says so.
    ASSERT_TRUE(lower->demote_player(player, lower->team_id));
    EXPECT_EQ(std::string(lower->transaction_texts[0].c_str()),
              "Activated SS " + name(player) + " from the DL.\n");
    EXPECT_TRUE(holds(lower->active_roster, player.id));
}

// The player is written into each kind of list by hand, at slots chosen freely, so the removal has
// to search the lists and cannot count on a fixed place.
TEST_F(ROSTERS, RemovalTakesThePlayerOffEveryChart) {
    PLAYER& player = free_agent(true);
    parent->put_player_on_roster(player);
    const int32_t id = player.id;
    parent->active_roster[3] = id;
    parent->disabled_list[4] = id;
    parent->secondary_roster[5] = id;
    parent->lineups[2][4] = {id, 6};
    parent->depth_charts[1][6].starter_id = id;
    parent->depth_charts[1][7].backups[2] = {id, 3, 4};
    parent->depth_charts[1][1].starter_id = id;  // the pitcher's entry stays
    parent->rotation[2] = id;
    parent->closers[1] = id;
    parent->spot_starters[0] = {id, 3};
    parent->day_lineups[5][0] = {id, 6};
    parent->day_starters[5] = id;
    player.is_active = player.is_on_dl = player.is_on_dl60 = player.is_on_secondary = 1;
    // Both flags are false, so the roster and the 40-man list keep him. This is what a club needs
    // when he leaves the field but stays in the organisation.
    parent->remove_player_from_lists(&player, false, false);
    EXPECT_TRUE(holds(parent->roster, id));
    EXPECT_TRUE(holds(parent->secondary_roster, id));
    EXPECT_FALSE(holds(parent->active_roster, id));
    EXPECT_FALSE(holds(parent->disabled_list, id));
    EXPECT_EQ(parent->lineups[2][4].player_id, 0);
    // The whole entry is emptied, not just the id; a position left behind would belong to nobody.
    // The same goes for the settings of a backup and the days of a spot starter.
    EXPECT_EQ(parent->lineups[2][4].position, 0);
    EXPECT_EQ(parent->depth_charts[1][6].starter_id, 0);
    EXPECT_EQ(parent->depth_charts[1][7].backups[2].player_id, 0);
    EXPECT_EQ(parent->depth_charts[1][7].backups[2].setting_a, 0);
    // Index 1 of a depth chart is the pitcher's place, which the removal passes over.
    EXPECT_EQ(parent->depth_charts[1][1].starter_id, id);
    EXPECT_EQ(parent->rotation[2], 0);
    EXPECT_EQ(parent->closers[1], 0);
    EXPECT_EQ(parent->spot_starters[0].days, 0);
    EXPECT_EQ(parent->day_lineups[5][0].player_id, 0);
    EXPECT_EQ(parent->day_starters[5], 0);
    EXPECT_EQ(player.is_active, 0);
    EXPECT_EQ(player.is_on_dl, 0);
    // The flags follow the lists: is_active and is_on_dl have gone with theirs, and this one stays
    // as long as the 40-man list holds him.
    EXPECT_EQ(player.is_on_secondary, 1);
    // With both flags true he leaves the two remaining lists as well, and the 40-man flag goes
    // with them.
    parent->remove_player_from_lists(&player, true, true);
    EXPECT_FALSE(holds(parent->roster, id));
    EXPECT_EQ(player.is_on_secondary, 0);
}

// Compensation for a departing free agent of class 3 ("Type A").
class COMPENSATION : public ROSTERS {
protected:
    // The base setup has to come first, since the lines below use the league and the parent it
    // creates. The draft, the compensation rule and league state 4 are what a signing needs to
    // cost the new club a pick.
    void SetUp() override {
        ROSTERS::SetUp();
        major->rules_amateur_draft = 1;
        major->rules_fa_compensation = 1;
        major->league_state = 4;
        major->amateur_draft.rounds = 5;
        major->amateur_draft.league_id = major->league_id;
        // Four teams in the league's divisions: picks 1 and 2 are protected.
        auto* sub_league = new SUB_LEAGUE(1, "All");
        auto* division = new DIVISION(1);
        former = &world.add_team(major->league_id);
        // The ids 40 and 41 have no team behind them. They are there to bring the count to four,
        // as half the teams' picks are protected.
        for (int32_t team_id : {parent->team_id, former->team_id, 40, 41}) division->add_team_id(team_id);
        sub_league->divisions.add(division);
        major->sub_leagues.add(sub_league);
        auto* history = new TEAM_HISTORY;
        // The former club's record goes into the sort value of its supplemental pick, see the 550
        // below.
        history->pct = 0.55;
        former->histories().add(history);
    }
    // A free agent whose last club was the former one. The class decides what that club is owed: 3
    // brings a pick of the signing club and a supplemental pick, 2 just the supplemental one.
    PLAYER& departing(int32_t compensation_class) {
        PLAYER& player = free_agent(true);
        player.last_organization_id = former->team_id;
        player.free_agent_type = compensation_class;
        player.club().arbitration_offered = 1;  // the league has salary arbitration
        return player;
    }
    TEAM* former = nullptr;
};

TEST_F(COMPENSATION, TheFormerTeamGetsTheFirstPickStillHeldAndASupplementalPick) {
    DRAFT& draft = major->amateur_draft;
    draft.add_pick(1, 1, parent->team_id);  // a protected first-round pick
    CONTRACT_OFFER offer;
    offer.years = 1;
    offer.salary[0] = 800000;
    PLAYER& player = departing(3);
    ASSERT_TRUE(parent->add_player(&player, &offer, 0, true, false, false));
    ASSERT_EQ(draft.traded_picks.get_count(), 1);
    const DRAFT_TRADED_PICK* pick = draft.get_traded_pick(0);
    EXPECT_EQ(pick->from_team_id, parent->team_id);
    EXPECT_EQ(pick->to_team_id, former->team_id);
    // The first-round pick comes first in the draft and is among the two protected ones, so the
    // price moves on to round 2.
    EXPECT_EQ(pick->round, 2);
    ASSERT_EQ(draft.supplemental_picks.get_count(), 1);
    EXPECT_EQ(draft.get_supplemental_pick(0)->team_id, former->team_id);
    // The class plus one, times 1000, less the winning percentage in thousandths: 4000 - 550 =
    // 3450. For class 2 below it is 3000 - 550 = 2450.
    EXPECT_EQ(draft.get_supplemental_pick(0)->sort_value, 4 * 1000 - 550);
    // The class is used up with the signing, so the same departure cannot be paid for twice.
    EXPECT_EQ(player.free_agent_type, 0);
    // The offer's 800,000 replaces the 500,000 in the contract he came with.
    EXPECT_EQ(player.contract.salary[0], 800000);
    EXPECT_EQ(player.contract.contract_team_id, parent->team_id);
    EXPECT_EQ(player.contract.season_year, 2010);

    // Class 2: only the supplemental pick; during the season nothing.
    PLAYER& second = departing(2);
    ASSERT_TRUE(parent->add_player(&second, &offer, 0, true, false, false));
    EXPECT_EQ(draft.traded_picks.get_count(), 1);
    ASSERT_EQ(draft.supplemental_picks.get_count(), 2);
    EXPECT_EQ(draft.get_supplemental_pick(1)->sort_value, 3 * 1000 - 550);
    PLAYER& unoffered = departing(3);
    // His old club did not offer arbitration and so gets nothing, although he is of class 3.
    unoffered.club().arbitration_offered = 0;
    ASSERT_TRUE(parent->add_player(&unoffered, &offer, 0, true, false, false));
    EXPECT_EQ(draft.supplemental_picks.get_count(), 2);
    major->league_state = 2;
    PLAYER& third = departing(3);
    ASSERT_TRUE(parent->add_player(&third, &offer, 0, true, false, false));
    EXPECT_EQ(draft.supplemental_picks.get_count(), 2);
    // During the season no compensation is worked out, and the class stays with the player.
    EXPECT_EQ(third.free_agent_type, 3);
}

// Whether the signing team's first-round pick is protected is judged in the order the teams' records give,
// not in an order stored before.
TEST_F(COMPENSATION, TheFirstRoundPickIsJudgedInTheOrderByRecord) {
    DRAFT& draft = major->amateur_draft;
    // The stored order says that this is the very first pick, which would be protected. By the
    // records it is the fourth, and that is what has to count.
    draft.add_pick(1, 1, parent->team_id);
    const auto last_season = [](TEAM& team, double pct) {
        auto* history = new TEAM_HISTORY;
        history->pct = pct;
        team.histories().add(history);
    };
    // Six teams (picks 1 to 3 protected); the signing team had the best record and picks fourth.
    last_season(*parent, 0.7);
    // With 0.4 and 0.45 here, 0.55 for the former club and 0.7 for the signing one, the worst
    // record picks first and the signing club comes fourth, one place past the three protected
    // picks.
    for (const double pct : {0.4, 0.45}) {
        TEAM& other = world.add_team(major->league_id);
        last_season(other, pct);
        major->get_division(0, 0)->add_team_id(other.team_id);
    }
    CONTRACT_OFFER offer;
    offer.years = 1;
    PLAYER& player = departing(3);
    ASSERT_TRUE(parent->add_player(&player, &offer, 0, true, false, false));
    ASSERT_EQ(draft.traded_picks.get_count(), 1);
    // Round 1 shows that the pick was not held to be protected; by the stored order it would have
    // been round 2.
    EXPECT_EQ(draft.get_traded_pick(0)->round, 1);
    EXPECT_EQ(draft.get_traded_pick(0)->to_team_id, former->team_id);
}

TEST_F(COMPENSATION, HumanRunTeamsHearOfIt) {
    PLAYER_SERVICES services;
    // These services replace the installed ones and count the calls by name, which is enough to
    // see that each letter goes out once.
    install_player_services(&services);
    parent->human_team = 1;
    former->human_team = 1;
    CONTRACT_OFFER offer;
    offer.years = 1;
    PLAYER& player = departing(3);
    ASSERT_TRUE(parent->add_player(&player, &offer, 0, true, false, false));
    EXPECT_EQ(services.stand_in_calls["send_compensation_given_letter"], 1);
    EXPECT_EQ(services.stand_in_calls["send_compensation_received_letter"], 1);
    // The installed pointer refers to a local object, so it has to be withdrawn before the test
    // ends and the object is gone.
    install_player_services(nullptr);
}

TEST_F(ROSTERS, APickGivenAwayOrBeyondTheRoundsCannotBeGivenUp) {
    DRAFT& draft = major->amateur_draft;
    draft.rounds = 3;
    draft.league_id = major->league_id;
    EXPECT_TRUE(draft.can_give_up_pick(1, parent->team_id));
    EXPECT_FALSE(draft.can_give_up_pick(4, parent->team_id));
    // Team 1's pick is written down as passed on: from the parent to team 9, in round 2. From then
    // on it is team 9 that can give it up and no longer the parent.
    draft.add_traded_pick(parent->team_id, 9, 2, 1);
    EXPECT_FALSE(draft.can_give_up_pick(2, parent->team_id));
    EXPECT_TRUE(draft.can_give_up_pick(2, 9));
}

}  // namespace
