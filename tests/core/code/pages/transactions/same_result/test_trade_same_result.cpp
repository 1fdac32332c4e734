// A trade completed through the trade screen against the same trade made directly by the model: on two copies
// of one seeded world (both showing the trade screen, whose lists store the displayed ratings), saved and
// loaded, both worlds are record for record the same. Its own program: it makes
// and lets go of whole worlds.
#include <vector>

#include "../../../../../support/small_world.h"
#include "../transactions_page_fixture.h"
#include "dialogs/typed_amounts.h"

namespace transactions_test {
namespace {

struct MADE_TRADE {
    int32_t partner = 0;
    std::vector<int32_t> players;  // in the order they went into the offer
    int32_t cash = 0;
};

std::map<std::string, std::vector<std::string>> saved_and_loaded(farm_world::FARM_WORLD& world) {
    const int32_t league_id = world.top->league_id;
    EXPECT_TRUE(world.database->save_database(false));
    EXPECT_TRUE(world.database->load_database(true));
    world.top = world.database->get_league(league_id);
    return small_world::fingerprint(*world.database);
}

TEST_F(TX_PAGE_TEST, ATradeThroughThePageEqualsTheModelsTrade) {
    // Through the page: the partner from the team list, players dropped, cash typed, "Complete Trade".
    MADE_TRADE made;
    // Both copies start with the same cash on hand for the user's club, enough for the cash it gives; the
    // world is saved and loaded, and its saved folder kept for the second copy.
    namespace fs = std::filesystem;
    constexpr int32_t cash_on_hand = 5000000;
    own_team().finances.cash = cash_on_hand;
    saved_and_loaded(w());
    ASSERT_NE(db().get_league_folder(), nullptr);
    const fs::path saved = fs::path(db().get_league_folder()->get_path());
    const fs::path kept = saved.parent_path() / "kept_copy";
    fs::remove_all(kept);
    fs::copy(saved, kept, fs::copy_options::recursive);
    const TEAM& partner = partner_team(2);
    made.partner = partner.team_id;
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner);
    ASSERT_NE(page, nullptr);
    std::vector<PLAYER*> theirs = roster_of(partner);
    std::stable_sort(theirs.begin(), theirs.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    made.players.push_back(theirs.front()->id);
    drop(1, theirs.front()->id);
    std::vector<PLAYER*> mine = roster_of(own_team());
    made.players.push_back(mine.front()->id);
    drop(0, mine.front()->id);
    page = shown();
    ASSERT_NE(page->cash_fields[0], nullptr);
    page->cash_fields[0]->set_text("");
    click(*page->cash_fields[0]);
    for (const char c : std::string("1000")) {
        harness.window().type_text(std::string(1, c).c_str());
        frame();
    }
    harness.window().tap_key(VK_RETURN);
    frame(3);
    ASSERT_TRUE(read_money_amount("1000", made.cash));
    ASSERT_EQ(shown()->trade->cash[0], made.cash);
    for (int32_t round = 0; round < 4 && shown()->summary.other_grade < 1; ++round) {
        const std::vector<int32_t> found = find_trade_makers(*shown()->trade, 1);
        if (found.empty()) break;
        made.players.push_back(found.front());
        drop(0, found.front());
    }
    page = shown();
    ASSERT_GE(page->summary.other_grade, 1) << page->summary.text;
    click(*page->complete_button);
    ASSERT_EQ(newest_message().rfind("The trade has been completed!\n", 0), 0u) << newest_message();
    wm_close_all_dialogs();
    frame(2);
    const auto through_page = saved_and_loaded(w());

    // The same trade by the model's own operations on a second copy of the world.
    fs::remove_all(saved);
    fs::copy(kept, saved, fs::copy_options::recursive);
    const int32_t league_id = league().league_id;
    ASSERT_TRUE(db().load_database(true));
    tx_world()->top = db().get_league(league_id);
    ASSERT_EQ(own_team().finances.cash, cash_on_hand);
    // The lists of both organisations store the displayed ratings of the players they show (the rating
    // scout's view): the second copy shows the same screen, then leaves it before the model trades.
    ASSERT_NE(open_trade_with(*db().get_team(made.partner)), nullptr);
    ASSERT_NE(open_tx(TX_TAB_PENDING_TRADES), nullptr);
    TRADE* trade = db().get_open_trade(manager().team_id, made.partner);
    ASSERT_NE(trade, nullptr);
    for (int32_t id : made.players) ASSERT_TRUE(trade->add_player(id)) << id;
    trade->cash[0] = made.cash;
    ASSERT_TRUE(trade->process());
    // The screen shown again after the trade takes a new, empty offer to the same partner (the executed
    // trade's slot is free for it).
    ASSERT_NE(db().get_open_trade(manager().team_id, made.partner), nullptr);
    const auto by_model = saved_and_loaded(w());
    EXPECT_EQ(small_world::difference(through_page, by_model), "");
}

}  // namespace
}  // namespace transactions_test
