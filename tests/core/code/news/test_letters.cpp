// The letters to the human general managers: staff and job letters, trade, waiver and roster letters,
// contract and draft letters, and the letters of owners, players and scouts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "letters_world.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/news/message_recipient.h"
#include "model/player/rating_sets.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "mytools/date_texts.h"
#include "news/articles.h"
#include "news/letters.h"

namespace {

using news_test::LETTERS_WORLD;

// Adds to the shared world the lookups the letter tests need: the link text a letter is expected
// to contain, and the manager's own entry for a message. Letters are numbered from 0 in the order
// they are sent, so inserting or removing a send shifts the index in each later subject() and
// body() of that test.
class Letters : public LETTERS_WORLD {
protected:
    // Returning std::string copies the characters, so the result can be joined into an expected
    // sentence whatever becomes of the link text it was read from.
    std::string tag(int32_t id, bool full) const { return db->get_player(id)->get_link_tag(full).c_str(); }
    std::string club(int32_t id) const { return get_link_tag(*db->get_team(id), true, false).c_str(); }
    // Looks up the entry by message and by the fixture's manager together, so it answers for that
    // manager alone. The entry, not the message, holds response_needed.
    const MESSAGE_RECIPIENT* entry_of(int32_t message_id) const {
        return db->find_message_recipient(message_id, manager()->id);
    }
    // A Double A affiliate of team 1 (team 3), no human manager.
    TEAM* add_affiliate() {
        // The team is created with new and handed to the database; no test deletes it. Tests take
        // its id from affiliate->team_id instead of writing 3.
        auto* affiliate = new TEAM(ZIRK_STRING("Dunmore"), ZIRK_STRING("DUN"), ZIRK_STRING("Ducks"));
        affiliate->league_id = 1;
        // Level 3 is what the letters spell as "Double A" in the job offer subject and as "AA"
        // after the league in the staff letter.
        affiliate->level = 3;
        // The parent link decides who reads the farm club's staff letters, and which club signs
        // its roster letter.
        affiliate->parent_team_id = 1;
        db->add_team(affiliate);
        return affiliate;
    }
};

TEST_F(Letters, JobOffersPromotionsAndStaffLetters) {
    // Each loaded category yields its own number as text, so 400 comes out as "C400". An
    // expectation such as "C399" therefore checks which category the letter chose, not its
    // wording.
    ASSERT_TRUE(load_marker_texts({10, 11, 136, 137, 399, 400}));
    TEAM* affiliate = add_affiliate();
    // The same function serves both offers: the farm club gets the level in the subject and body
    // category 400, the club of the manager's own level gets no level and category 399.
    send_job_offer_letter(*manager(), *affiliate);
    EXPECT_EQ(subject(0), "Job Offer (Double A) From The Dunmore Ducks");
    EXPECT_EQ(body(0), "C400");
    EXPECT_EQ(message(0)->action, MESSAGE_ACTION_JOB_OFFER);
    ASSERT_NE(entry_of(message(0)->id), nullptr);
    // A job offer waits for an answer, so the manager's entry is marked. The promotion further
    // down only informs him and has both action 0 and response_needed 0.
    EXPECT_EQ(entry_of(message(0)->id)->response_needed, 1);
    send_job_offer_letter(*manager(), *team(2));
    EXPECT_EQ(subject(1), "Job Offer From The Harbor Hawks");
    EXPECT_EQ(body(1), "C399");

    // The promotion names the club the manager is attached to, so he is moved to the affiliate
    // first. He must be moved back afterwards, because the next steps rely on him running team 1.
    manager()->team_id = affiliate->team_id;
    send_promotion_letter(*manager());
    EXPECT_EQ(last()->action, 0);
    EXPECT_EQ(entry_of(last()->id)->response_needed, 0);
    EXPECT_NE(
        body(2).find("promote you to the " + club(affiliate->team_id) + ", our Double A affiliate in the "),
        std::string::npos);
    manager()->team_id = 1;

    // The affiliate has no manager of its own: its parent's manager reads the letter.
    send_staff_leaving_letter(*affiliate, "Sam Coach");
    EXPECT_EQ(last()->recipient_manager_id, manager()->id);
    EXPECT_EQ(subject(3), "Dunmore Ducks Personnel Leaving");
    EXPECT_EQ(body(3),
              "The Office of the Commissioner has informed you that the following staff members of the " +
                  club(affiliate->team_id) +
                  " (FL, AA) have left the team because their contracts ran "
                  "out:\n\nSam Coach");

    // A computer-run club gets no answer to its staff offer.
    send_staff_offer_answer_letter(*team(2), *coach(1), 0);
    // Four letters exist by now, indexes 0 to 3. The count staying at 4 proves that nothing was
    // written for team 2, and the next letter takes index 4.
    EXPECT_EQ(count(), 4);
    // The last argument grades the coach's reaction to the offer; 5 brings the sentence that he
    // prefers it at the moment.
    send_staff_offer_answer_letter(*team(1), *coach(1), 5);
    EXPECT_EQ(body(4), "Dear Sir,\nthat was a fine offer, I prefer it at the moment!\n\nRegards,\n" +
                           std::string(coach(1)->get_link_tag(true).c_str()));

    // The type of the coming draft selects the closing sentence about the Inaugural Draft, so it
    // has to be set before the news is sent.
    league->next_draft_type = DRAFT_INAUGURAL;
    send_manager_hired_news(*team(1), *manager(), league, sub_league);
    EXPECT_EQ(subject(5), "C11");
    EXPECT_EQ(body(5),
              "C10\n\nTomorrow at the Inaugural Draft it will be the first chance for the new skipper to "
              "show off his "
              "skills.");
    EXPECT_EQ(last()->league_ids[0], 1);

    // The club's letter to the manager it fires: his own, about the club and its league.
    send_firing_message(*team(1), *manager());
    // The firing takes its subject from category 137 and its body from category 136, the reverse
    // of what the numbering might suggest.
    EXPECT_EQ(subject(6), "C137");
    EXPECT_EQ(body(6), "C136");
    EXPECT_EQ(last()->scope, MESSAGE_SCOPE_PERSONAL);
    EXPECT_EQ(last()->recipient_manager_id, manager()->id);
    EXPECT_EQ(last()->sender_kind, MESSAGE_SENDER_TEAM);
    EXPECT_EQ(last()->sender_id, 1);
    EXPECT_EQ(last()->team_ids[0], 1);
    EXPECT_EQ(last()->league_ids[0], 1);
    ASSERT_NE(entry_of(last()->id), nullptr);
    EXPECT_EQ(entry_of(last()->id)->response_needed, 0);
}

// Builds on Letters with one trade ready to be answered: team 1 gives player 1, team 2 gives
// player 2. The tests change the sides or the grade and read the reply.
class TradeLetters : public Letters {
protected:
    void SetUp() override {
        // A fatal assertion in the base SetUp only leaves that function. The wrapper ends this one
        // as well, so the player pointers below are not used in a world that failed to load.
        ASSERT_NO_FATAL_FAILURE(Letters::SetUp());
        // Team 2 proposes to team 1's manager... the proposer is the human club 1.
        trade.trade_id = 7;
        // The side number is the first index throughout the trade: side 0 is team 1 and side 1 is
        // team 2, in the team ids, the players, the draft picks and the cash alike.
        trade.team_ids[0] = 1;
        trade.team_ids[1] = 2;
        player(1)->values.overall_value = 100;
        player(2)->values.overall_value = 160;
        trade.add_player_id(0, 1);
        trade.add_player_id(1, 2);
    }
    TRADE trade;
};

TEST_F(TradeLetters, AnAcceptedProposalAndTheItemsOfASide) {
    // For these two entries the expected letter lists one pick, "a 2nd round draft pick", which
    // comes from the 2.
    trade.draft_pick_rounds[0][0] = 2;
    trade.draft_pick_rounds[0][1] = 3;
    trade.cash[0] = 1500000;
    // Team 2 answers and team 1 reads. The last argument is the grade of the deal: 3 is accepted
    // here, while -5 is refused in the rejection test.
    send_trade_answer_letter(*team(2), *team(1), trade, 3);
    EXPECT_EQ(subject(0), "Reaction to Trade Proposal from Harbor: ACCEPTED!");
    // The message's action carries the trade's id, 7, which ties the reply to this trade;
    // response_needed is 1 because the manager still has to complete or reject it.
    EXPECT_EQ(last()->action, 7);
    EXPECT_EQ(entry_of(last()->id)->response_needed, 1);
    const std::string text = body(0);
    EXPECT_NE(
        text.find("the general manager of the <Harbor:team#2> that he accepts your trade prosposal. He said: "
                  "\"That is a fair offer, so let's get this trade done now.\"\n\n"),
        std::string::npos)
        << text;
    // Three items are joined as "player, pick and cash": a comma between the earlier ones and
    // "and" before the last. The phrase runs on to "to the" so that nothing can slip in after the
    // cash.
    EXPECT_NE(text.find("would send 30-year-old first baseman " + tag(1, true) +
                        ", a 2nd round draft pick and $1,500,000 in cash to the "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("getting 25-year-old starting pitcher " + tag(2, true) + " in return."),
              std::string::npos);
    // The time limit must be the very end of the letter, as it points to the controls that follow
    // it.
    EXPECT_TRUE(
        text.ends_with("\n\nYou have 14 days to complete or reject the trade. Use the controls below."));

    // Calls the item list directly, without a letter. Two items are joined by "and" with no comma,
    // and a side that gives nothing reads "nothing" rather than being blank.
    TRADE lone;
    lone.add_player_id(0, 1);
    lone.draft_pick_rounds[0][2] = 2;
    EXPECT_EQ(describe_trade_side(lone, 0),
              "30-year-old first baseman " + tag(1, true) + " and a 2nd round draft pick");
    EXPECT_EQ(describe_trade_side(lone, 1), "nothing");
}

// Every batting (or pitching) rating of the player at the level, and his own values made from them: the
// clubs judge trades by their coaches' view of the ratings.
void rate(PLAYER& player, int32_t level) {
    // A reference, so the writes below land in the player himself and are there when his values
    // are computed.
    RATING_SET& r = player.ratings.true_ratings;
    // The ratings are bytes, so a level has to lie between 0 and 255; the tests use 40 to 200.
    const auto v = static_cast<uint8_t>(level);
    // Overall, both splits and talent get the same level, so a player has no better side and no
    // room to grow. The pitching loop does the same, and the level alone sets two players apart.
    for (BATTING_RATINGS* b : {&r.batting_ratings_overall, &r.batting_ratings_vsl, &r.batting_ratings_vsr,
                               &r.batting_ratings_talent})
        b->contact = b->gap = b->eye = b->strikeouts = b->power = b->babip = v;
    for (PITCHING_RATINGS* p : {&r.pitching_ratings_overall, &r.pitching_ratings_vsl, &r.pitching_ratings_vsr,
                                &r.pitching_ratings_talent})
        p->stuff = p->control = p->movement = v;
    // Stamina, velocity and running are fixed for everyone, so they add no difference between
    // players rated at different levels.
    r.pitching_ratings_misc.stamina = 150;
    r.pitching_ratings_misc.velocity = 10;
    r.running_ratings.speed = r.running_ratings.stealing = r.running_ratings.baserunning = 100;
    // Must come last: the values are made from the ratings, so computing them earlier would leave
    // the player judged by his old ones.
    player.compute_values(nullptr, nullptr, false, false);
}

TEST_F(TradeLetters, ARejectionSuggestsThePlayersThatMakeTheDealWork) {
    // Harbor's organisation: its strong starter and eight ordinary hitters. Giving the starter for an
    // ordinary first baseman hurts it badly (-5).
    team(2)->roster[0] = 2;
    // Harbor would give up a 120 for a 100, and its other hitters are 100 as well, so the first
    // baseman adds nothing it lacks.
    rate(*player(2), 120);
    rate(*player(1), 100);
    // The eight hitters take positions 2 to 9 and roster slots 1 to 8, one each; slot 0 already
    // holds the starter. Together they give Harbor a full set of ordinary players to measure the
    // offer against.
    for (int32_t i = 0; i < 8; ++i) {
        PLAYER* own = add_player("Sam", ("H" + std::to_string(i)).c_str(), 2, 27, static_cast<uint8_t>(2 + i));
        rate(*own, 100);
        team(2)->roster[1 + i] = own->id;
    }
    // Puts a 28-year-old shortstop on the proposer's roster; 6 is the position the letter spells
    // as shortstop. Each call needs a slot of its own, since writing to a used one would push the
    // earlier player off the roster.
    auto add_extra = [&](const std::string& last, int32_t value, int32_t slot) {
        PLAYER* extra = add_player("Ned", last.c_str(), 1, 28, 6);
        rate(*extra, value);
        team(1)->roster[slot] = extra->id;
        return extra;
    };
    // Sent before any extra player exists, so the search for a single player who would save the
    // deal comes up empty and the letter says so.
    send_trade_answer_letter(*team(2), *team(1), trade, -5);
    EXPECT_EQ(subject(0), "Reaction to Trade Proposal from Harbor: NO WAY!");
    EXPECT_NE(
        body(0).find("However, you do not have a player on your roster who alone would make this deal work!"),
        std::string::npos)
        << body(0);
    // A refusal leaves nothing to complete, so the 14 days of the accepted trade must not appear.
    EXPECT_EQ(body(0).find("14 days"), std::string::npos);

    // Players of the proposer: a shortstop rated 150 makes Harbor's grade 0; one rated 40 leaves it at -5,
    // one rated 200 makes it 4 (too good to suggest).
    add_extra("V40", 40, 4);
    // Only this player is kept in a variable, because the letter has to name him and neither of
    // the other two.
    const PLAYER* fitting = add_extra("V150", 150, 15);
    add_extra("V200", 200, 20);
    send_trade_answer_letter(*team(2), *team(1), trade, -5);
    const std::string text = body(1);
    // The phrase pins the whole list: the player follows the colon directly, and the full stop and
    // quote follow his link directly. A suggestion of V40 or V200, before or after him, would
    // break the match.
    EXPECT_NE(text.find(" However, if you'd add any of the following players, we'd have a deal: 28-year-old "
                        "shortstop " +
                        tag(fitting->id, true) + ".\""),
              std::string::npos)
        << text;

    // Twelve more at 150 join V150, which makes 13 players who would fit. The letter is expected
    // to stop at 10 of them.
    for (int32_t i = 0; i < 12; ++i) add_extra("W" + std::to_string(i), 150, 30 + i);
    send_trade_answer_letter(*team(2), *team(1), trade, -5);
    const std::string many = body(2);
    size_t suggested = 0;
    // Counts the suggestions by their common wording, resuming one character after each hit. The
    // two traded players do not disturb the count, being a first baseman and a starting pitcher.
    for (size_t at = many.find("-year-old shortstop"); at != std::string::npos;
         at = many.find("-year-old shortstop", at + 1))
        ++suggested;
    EXPECT_EQ(suggested, 10u);
}

TEST_F(TradeLetters, WaiverAndRosterLetters) {
    // The letter prints this number as the days left to withdraw the player, so it is set before
    // the claim.
    player(2)->days_on_waivers_left = 3;
    // The first club is the one whose manager reads the letter, the second is the one that made
    // the claim.
    send_waiver_claim_letter(*team(1), *team(2), *player(2));
    EXPECT_EQ(subject(0), "Harbor Hawks has claimed Al Brown");
    EXPECT_NE(body(0).find("have claimed " + tag(2, false) + ".  You have 3 days left to remove him"),
              std::string::npos)
        << body(0);

    TEAM* affiliate = add_affiliate();
    send_roster_moves_letter(*affiliate);  // no manager of its own: not written
    EXPECT_EQ(count(), 1);
    // Even with names waiting, no letter goes out, and the parent's manager does not stand in as
    // he does for departing staff. The names stay in the text, so they are not lost before someone
    // can read them.
    affiliate->players_received_text = "Joe Smith";
    send_roster_moves_letter(*affiliate);
    EXPECT_EQ(count(), 1);
    EXPECT_STREQ(affiliate->players_received_text.c_str(), "Joe Smith");
    // Both fields are set to give the affiliate a manager: the flag that a human runs the club and
    // the id of who he is.
    affiliate->human_team = 1;
    affiliate->human_id = manager()->id;
    send_roster_moves_letter(*affiliate);
    ASSERT_EQ(count(), 2);
    EXPECT_TRUE(body(1).starts_with("Good morning, Pat,\n"));
    // The letter is signed by the general manager of club 1, the parent, since the moves of a farm
    // club are decided above it.
    EXPECT_NE(body(1).find("Players received:\nJoe Smith\nSincerely,\nthe general manager of the " + club(1)),
              std::string::npos)
        << body(1);
    // Once told, the names are wiped, so the next letter starts afresh instead of reporting Joe
    // Smith again.
    EXPECT_EQ(affiliate->players_received_text.get_length(), 0);
}

TEST_F(Letters, ContractAnswersAndDraftLetters) {
    ASSERT_TRUE(load_marker_texts({120, 121, 129}));
    CONTRACT_OFFER offer;
    offer.answer_code = 2;
    // The patience is asked of the player rather than written as a number, so the test holds
    // whatever his traits give. With a patience of 5, round 4 would bring the warning and round 3
    // would not.
    const int32_t patience = player(1)->get_patience(1);
    offer.negotiation_round = static_cast<int16_t>(patience - 1);
    send_offer_answer_letter(*team(1), *player(1), league, offer);
    EXPECT_EQ(subject(0), "C121");
    EXPECT_EQ(body(0),
              "C129\n\nPS: I am getting impatient. The next offer could be the last I'm listening to!");
    // One round earlier the same answer comes without the postscript, which fixes the exact round
    // at which the warning begins.
    offer.negotiation_round = static_cast<int16_t>(patience - 2);
    send_offer_answer_letter(*team(1), *player(1), league, offer);
    EXPECT_EQ(body(1), "C129");
    // Answer code 4 still produces a letter, as the count of 3 shows, but its subject and body are
    // empty with only categories 120, 121 and 129 loaded.
    offer.answer_code = 4;
    send_offer_answer_letter(*team(1), *player(1), league, offer);
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(subject(2), "");
    EXPECT_EQ(body(2), "");

    // This letter takes index 3, which is why the unsigned picks are read from body(4).
    send_team_option_letter(*team(1), *player(1), false);
    EXPECT_EQ(last()->action, MESSAGE_ACTION_CONTRACT_OPTION);
    EXPECT_EQ(last()->player_ids[0], 1);

    // The two picks cover the two special endings of a line: a 6th round pick brings no
    // compensation, and a supplemental pick shows that word in place of a pick number.
    PLAYER* late = add_player("Tim", "Late", 1, 21, 6);
    late->draft_round = 6;
    late->draft_pick = 12;
    PLAYER* supplemental = add_player("Sid", "Supp", 1, 21, 6);
    supplemental->draft_round = 1;
    supplemental->draft_supplemental = 1;
    // The letter lists the picks in the order they stand here, so swapping the two lines would
    // break the expected ending.
    team(1)->unsigned_draft_picks.push_back(late->id);
    team(1)->unsigned_draft_picks.push_back(supplemental->id);
    send_unsigned_picks_letter(*team(1));
    EXPECT_TRUE(body(4).ends_with(
        std::string(late->get_link_tag(false).c_str()) + ", Round 6, Pick 12 (No compensation pick!)\n" +
        supplemental->get_link_tag(false).c_str() + ", Round 1 (Supplemental Pick)\n"))
        << body(4);
    team(1)->unsigned_draft_picks.clear();
}

TEST_F(Letters, OwnerFanPlayerAndScoutLetters) {
    send_season_goal_letter(*team(1));
    // Only the opening and the signature are compared; the goal itself stands between them and is
    // left open.
    EXPECT_TRUE(body(0).starts_with("Pat,\n\nI have now decided on the goal"));
    EXPECT_TRUE(body(0).ends_with("Good Luck!\nThe Owner")) << body(0);

    // The 6 sets how strongly the fans react and the first flag that the player was lost: together
    // they give "shocked" and "almost crashed".
    send_fan_reaction_letter(*team(1), *player(1), 6, true, false);
    EXPECT_EQ(body(1), "Our fans are shocked that you did not keep " + tag(1, false) +
                           " on the team!\nThe overall fan interest almost crashed!");
    EXPECT_EQ(subject(1), "Fan Reaction to Loss of Joe Smith");

    player(2)->suspension_games_left = 4;
    send_suspension_letter(*player(2), false);  // team 2 is computer-run
    EXPECT_EQ(count(), 2);
    send_suspension_letter(*player(1), true);
    EXPECT_EQ(subject(2), "1B Joe Smith Suspended");

    // Unlike the suspension, this letter is written for the computer-run club too. It has an empty
    // body but still takes index 3, so the manager's own results are found at index 4.
    send_sim_results_letter(*team(2), db->world->current_date);
    EXPECT_EQ(body(3), "");
    team(1)->email_text = "Won 4 of 6.";
    send_sim_results_letter(*team(1), db->world->current_date);
    EXPECT_EQ(body(4), "Hello Pat,\n\nWon 4 of 6.");

    ASSERT_TRUE(load_marker_texts({81, 82}));
    // The letter goes to the manager of the scout's club, so the coach has to belong to team 1
    // before he can report.
    coach(1)->team_id = 1;
    SCOUTING_REPORT report;
    report.current_grade = 62;
    report.potential_grade = 70;
    report.league_id = 1;
    // The display setting selects how a grade is worded: 0 turns 62 into "3.5 stars", 1 gives "62
    // out of 80", and 2, used in the discovery test, leaves the grades out.
    db->world->overall_rating_display = 0;
    // At 27 the letter speaks of the current ability only. The later letter at 26 also gives the
    // potential.
    player(1)->age = 27;
    send_scout_shortlist_letter(*player(1), *coach(1), &report);
    EXPECT_TRUE(manager()->is_shortlisted(1));
    EXPECT_EQ(subject(5), "C82");
    EXPECT_EQ(body(5), "C81\n\n");  // the season sentence of a player without games is a blank
    // The evaluation reaches the body category as its text argument.
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id=\"81\"><TEXT_OBJECT id=\"8101\" text=\"[%string1]\"/></TEXT_CATEGORY>"));
    // Category 81 now consists of nothing but its argument, so the evaluation opens the body. The
    // player is already on the shortlist from the first letter, and the sentence about adding him
    // appears all the same.
    send_scout_shortlist_letter(*player(1), *coach(1), &report);
    EXPECT_TRUE(
        body(6).starts_with("His current ability is rated as 3.5 stars, relative to the FL.  Joe has been "
                            "added to your player shortlist."))
        << body(6);
    player(1)->age = 26;
    db->world->overall_rating_display = 1;
    send_scout_shortlist_letter(*player(1), *coach(1), &report);
    EXPECT_TRUE(body(7).starts_with(
        "His current ability is rated as a 62 out of 80, relative to the FL. His potential, "
        "again relative to the FL, is  70 out of 80."))
        << body(7);
}

// A scout's discovery abroad: the player goes on the shortlist of the manager
// who reads the letter, and the letter says how long he has him alone.
TEST_F(Letters, DiscoveryAbroadShortlistsThePlayerForTheScoutsManager) {
    // Category 87 is the subject and 88 the body. The body prints the nation, a colon and then the
    // evaluation, so "Aruba:" marks exactly where the evaluation begins.
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id=\"87\"><TEXT_OBJECT id=\"8701\" text=\"Found in [%string]\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"88\"><TEXT_OBJECT id=\"8801\" text=\"[%string]:[%string#2]\"/></TEXT_CATEGORY>"));
    NATION nation;
    nation.name = ZIRK_STRING("Aruba");
    SCOUTING_REPORT report;
    report.current_grade = 62;
    report.potential_grade = 70;
    report.league_id = 1;
    // The leading blank separates this sentence from the evaluation before it. With no evaluation
    // to follow, the blank comes straight after "Aruba:".
    const std::string wait =
        " Joe has been added to your player shortlist. You have 14 days until the player will be available to "
        "the whole league as a free agent. Here is the complete scouting report: \n\n";

    // A scout of a computer-run club: no letter and no shortlist entry.
    coach(1)->team_id = 2;
    send_discovery_letter(*player(1), *coach(1), nation, &report);
    // Checked before the scout changes clubs, so that the shortlist entry found later can only
    // have come from the letter that is really sent.
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(manager()->is_shortlisted(1));

    coach(1)->team_id = 1;
    db->world->overall_rating_display = 1;
    player(1)->age = 20;
    send_discovery_letter(*player(1), *coach(1), nation, &report);
    EXPECT_TRUE(manager()->is_shortlisted(1));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(subject(0), "Found in Aruba");
    EXPECT_EQ(last()->recipient_manager_id, manager()->id);
    EXPECT_EQ(last()->sender_id, coach(1)->id);
    EXPECT_TRUE(body(0).starts_with("Aruba:His current ability is rated as a 62 out of 80, relative to the FL. "
                                    "His potential, again relative to the FL, is  70 out of 80." +
                                    wait))
        << body(0);

    // "None displayed": the letter starts with the blank and his first name.
    db->world->overall_rating_display = 2;
    send_discovery_letter(*player(1), *coach(1), nation, &report);
    EXPECT_TRUE(body(1).starts_with("Aruba:" + wait)) << body(1);

    // A report the scout made by the quick method still opens with the blank: only the shortlist letter warns.
    report.quick_scouted = 1;
    // The display setting is still 2 from the step before, so the quick report has to produce the
    // same opening as the full one.
    send_discovery_letter(*player(1), *coach(1), nation, &report);
    EXPECT_TRUE(body(2).starts_with("Aruba:" + wait)) << body(2);
}

// An owner change: the article reads the new owner's own traits, and the human manager's club gets the letter.
TEST_F(Letters, AnOwnerChangeReadsTheNewOwnersTraits) {
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id=\"713\"><TEXT_OBJECT id=\"71301\" text=\"Sold\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"712\"><TEXT_OBJECT id=\"71201\" text=\"[%string] and [%string#2]\"/></TEXT_CATEGORY>"));
    COACH old_owner;
    // A reference, not a copy, so the traits set below are those of the coach in the database.
    COACH& new_owner = *coach(1);
    // The article names patience first and spending second. 9 and 0 read "understanding and
    // penny-pincher"; 4 and 7, set further down, read "tolerant and charitable".
    new_owner.spare_a = 9;  // patience
    new_owner.spare_b = 0;  // spending
    send_owner_change_news(*team(1), &old_owner, new_owner, false);
    // Two messages for team 1, the article first and the letter after it. The sale of team 2 then
    // adds only one, which brings the count to 3.
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(subject(0), "Sold");
    EXPECT_EQ(body(0), "understanding and penny-pincher");
    EXPECT_EQ(subject(1), "Team Owner Changes");
    EXPECT_TRUE(body(1).starts_with("Pat,\n\nBig news! You have just been informed that your team owner, ")) << body(1);

    // A club the computer runs: the article alone.
    new_owner.spare_a = 4;
    new_owner.spare_b = 7;
    send_owner_change_news(*team(2), &old_owner, new_owner, false);
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(body(2), "tolerant and charitable");
}

}  // namespace

namespace {

// What the user meets in his inbox around the draft picks' deadline, a signing and a scout's find abroad: the
// letters that stop auto-play and those that only report (CTest label user-roads).
class UserRoadsLetters : public Letters {};

TEST_F(UserRoadsLetters, TheSigningDeadlineIsAnnouncedAWeekBeforeAndOnTheDayNamingTheUnsignedPicks) {
    PLAYER* first = add_player("Fred", "First", 1, 21, 6);
    first->draft_round = 1;
    first->draft_pick = 4;
    PLAYER* late = add_player("Tim", "Late", 1, 21, 6);
    late->draft_round = 6;
    late->draft_pick = 12;
    // Replaces the whole list. Its order is the order of the lines in the letter, and its size is
    // the "2 of them" in the text.
    team(1)->unsigned_draft_picks = {first->id, late->id};
    const std::string lines = std::string(first->get_link_tag(false).c_str()) + ", Round 1, Pick 4\n" +
                              late->get_link_tag(false).c_str() + ", Round 6, Pick 12 (No compensation pick!)\n";
    // A copy of today's date moved on by the same 7 days that are passed to the letter, so the
    // world's own date stays put and the printed day can be compared.
    CALENDAR_DATE deadline = db->world->current_date;
    deadline.add_days(7);

    send_signing_deadline_letter(*team(1), 7);
    EXPECT_EQ(subject(0), "Draft Pick Signing Deadline in 7 Days");
    EXPECT_NE(body(0).find(std::string("The signing deadline for your draft picks is ") +
                           format_date_string(deadline, 2).c_str() + ", 7 days from now. 2 of them have not signed yet"),
              std::string::npos)
        << body(0);
    EXPECT_TRUE(body(0).ends_with(lines)) << body(0);
    EXPECT_EQ(last()->recipient_manager_id, manager()->id);
    EXPECT_EQ(last()->notify, 1) << "a warning stops auto-play";

    // With 0 days left both the subject and the opening switch to today's wording, while the list
    // of picks stays the same.
    send_signing_deadline_letter(*team(1), 0);
    EXPECT_EQ(subject(1), "Draft Pick Signing Deadline Today");
    EXPECT_TRUE(body(1).starts_with("Today is the signing deadline for your draft picks. 2 of them have not signed yet"))
        << body(1);
    EXPECT_TRUE(body(1).ends_with(lines)) << body(1);
    EXPECT_EQ(last()->notify, 1);

    // After the deadline the word of the lost picks.
    send_unsigned_picks_letter(*team(1));
    EXPECT_EQ(subject(2), "Compensation Picks Received");
    team(1)->unsigned_draft_picks.clear();
}

TEST_F(UserRoadsLetters, ASignedFreeAgentDesignatedForAssignmentIsAnnouncedWithHisDaysLeft) {
    PLAYER& signed_player = *player(1);
    CONTRACT_OFFER offer;
    offer.is_major = 0;
    // The flag and the days go together: the flag brings in the paragraph about the assignment,
    // and the days supply the "Within 10 days" in it.
    signed_player.designated_for_assignment = 1;
    signed_player.days_on_dfa_left = 10;
    send_signing_thanks_letter(signed_player, *team(1), league, offer);
    EXPECT_TRUE(body(0).ends_with("Joe Smith has joined your organization designated for assignment. Within 10 days "
                                  "he must be put on a roster, assigned or released. Please go to the team "
                                  "transaction screen, select the DFA & Waivers area and handle the situation."))
        << body(0);
    signed_player.designated_for_assignment = 0;
    signed_player.days_on_dfa_left = 0;
    send_signing_thanks_letter(signed_player, *team(1), league, offer);
    EXPECT_EQ(body(1).find("designated"), std::string::npos) << body(1);
}

// Every letter to the manager may stop his auto-play (its notify stays set): a word on what is settled (an
// arbitration, a compensation, the fans' reaction, a player lost in the rule 5 draft, a new owner), the
// answers to what the computer does for a task he handed over, a farm club's word to the organisation's
// manager and a find abroad whatever its grades. Whether it stops the play is his choice in his options, so
// each is checked with his club run by him and with every area handed to the computer.
TEST_F(UserRoadsLetters, EveryLetterToTheManagerMayStopAutoPlayWhoeverRunsHisClub) {
    TEAM& own = *team(1);
    TEAM& other = *team(2);
    PLAYER& joe = *player(1);
    TEAM* farm = add_affiliate();
    CONTRACT_OFFER offer;
    offer.answer_code = 2;
    offer.is_major = 1;
    // Copied after the shared fields are filled, so both offers match except that the earlier one
    // is tied to the manager's own club.
    CONTRACT_OFFER earlier = offer;
    earlier.contract_team_id = own.team_id;
    coach(1)->team_id = own.team_id;
    NATION nation;
    nation.name = ZIRK_STRING("Aruba");
    SCOUTING_REPORT modest;
    modest.current_grade = 20;
    modest.potential_grade = 25;
    modest.league_id = 1;
    // The suspension and injury letters below are about this player, so he is given games to sit
    // out and days to recover first.
    joe.suspension_games_left = 3;
    joe.injury_is_injured = 1;
    joe.injury_left = 20;
    own.unsigned_draft_picks = {joe.id};
    // Pairs each letter with a name for the failure report. The functions capture by reference and
    // run only in the loop below, so the clubs, offers and reports above must keep existing until
    // then.
    const struct {
        const char* what;
        std::function<void()> send;
    } letters[] = {
        {"a coach's answer to a staff offer", [&] { send_staff_offer_answer_letter(own, *coach(1), 0); }},
        {"a farm club's staff leaving", [&] { send_staff_leaving_letter(*farm, "Al Brown"); }},
        {"a farm club's staff member retiring", [&] { send_staff_retires_letter(*farm, *coach(1)); }},
        {"a farm club's players retiring", [&] { send_players_retiring_letter(*farm, "Joe Smith"); }},
        {"the firing", [&] { send_firing_message(own, *manager()); }},
        {"a waiver trade completed", [&] { send_waiver_trade_letter(own, other, true); }},
        {"a waiver claim on his player", [&] { send_waiver_claim_letter(own, other, joe); }},
        {"a claim on his player executed", [&] { send_claim_executed_letter(own, other, joe); }},
        {"his claim approved", [&] { send_claim_approved_letter(other, own, joe); }},
        {"his claim invalid", [&] { send_claim_invalid_letter(joe, own); }},
        {"his claim withdrawn", [&] { send_claim_withdrawn_letter(other, own, joe); }},
        {"a player lost in the rule 5 draft", [&] { send_rule5_loss_letter(own, joe); }},
        {"an answer to a contract offer", [&] { send_offer_answer_letter(own, joe, league, offer); }},
        {"a better offer elsewhere", [&] { send_better_offer_letter(joe, other, league, offer, earlier); }},
        {"a signing's thanks", [&] { send_signing_thanks_letter(joe, own, league, offer); }},
        {"a player signed elsewhere", [&] { send_signed_elsewhere_letter(own, joe, other); }},
        {"an arbitration declined", [&] { send_arbitration_letter(joe, own, true, true, true); }},
        {"an arbitration accepted", [&] { send_arbitration_letter(joe, own, true, true, false); }},
        {"an arbitration decided", [&] { send_arbitration_letter(joe, own, true, false, false); }},
        {"a compensation given", [&] { send_compensation_given_letter(joe, own, other, 1); }},
        {"a compensation received", [&] { send_compensation_received_letter(joe, other, own, 1); }},
        {"the draft concluded", [&] { send_draft_concluded_letter(own); }},
        {"a pick's answer to a bonus offer", [&] { send_bonus_answer_letter(own, joe, 2); }},
        {"the unsigned picks", [&] { send_unsigned_picks_letter(own); }},
        {"the signing deadline", [&] { send_signing_deadline_letter(own, 0); }},
        {"the owner's budget", [&] { send_budget_letter(own); }},
        {"the owner's goal", [&] { send_season_goal_letter(own); }},
        {"the market size", [&] { send_market_size_letter(own, true); }},
        {"the fan loyalty", [&] { send_fan_loyalty_letter(own, false); }},
        {"the fans' reaction", [&] { send_fan_reaction_letter(own, joe, 5, true, false); }},
        {"a player's complaint", [&] { send_player_complaint_letter(joe, *manager()); }},
        {"a player's word on his role", [&] { send_player_role_letter(joe, *manager(), true); }},
        {"a player's word on his contract", [&] { send_player_extension_letter(joe, *manager()); }},
        {"a player's retirement", [&] { send_player_retirement_letter(joe, *manager()); }},
        {"a suspension", [&] { send_suspension_letter(joe, false); }},
        {"a modest find abroad", [&] { send_discovery_letter(joe, *coach(1), nation, &modest); }},
        {"a setback", [&] { send_injury_setback_letter(joe, own); }},
        {"a new owner", [&] { send_owner_change_news(own, nullptr, *coach(1), false); }},
    };
    // Each letter is sent twice, first with all areas in the manager's hands (0), then with all
    // handed over (1). What a letter changes in the world, such as a shortlist entry, is still
    // there in the second pass.
    for (const uint8_t handed_over : {uint8_t{0}, uint8_t{1}}) {
        for (uint8_t& area : manager()->control) area = handed_over;
        for (const auto& letter : letters) {
            // Adds the letter's name and the current pass to a failure, which would otherwise
            // point to the same line for each entry.
            SCOPED_TRACE(std::string(letter.what) + (handed_over != 0 ? ", every area handed over" : ""));
            const int32_t before = count();
            letter.send();
            const MAIL_MESSAGE* sent = nullptr;
            // One call may write more than one message; a new owner brings a league article as
            // well as the letter. Only messages added since the count was taken are searched, and
            // the last personal one is checked.
            for (int32_t i = before; i < count(); ++i)
                if (message(i)->scope == MESSAGE_SCOPE_PERSONAL) sent = message(i);
            // Has to be fatal, because the next lines read through the pointer.
            ASSERT_NE(sent, nullptr) << "no letter";
            EXPECT_EQ(sent->recipient_manager_id, manager()->id) << sent->subject.c_str();
            EXPECT_EQ(sent->notify, 1) << sent->subject.c_str();
        }
    }
    for (uint8_t& area : manager()->control) area = 0;
    own.unsigned_draft_picks.clear();
}

}  // namespace
