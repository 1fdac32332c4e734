// Shared by the trade tests: a record world of two leagues with teams and players, and player services that
// keep a trades list, answer the tradeable test and count the letters and news of trades and waivers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "model/contracts/trade.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/rating_sets.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/enum_text_ring.h"
#include "record_world.h"

namespace trade_world {

// Player services with a trades list (owned) and money texts grouped by ","
// as the database writes them. Installs itself while it lives.
class TRADE_SERVICES : public PLAYER_SERVICES {
public:
    TRADE_SERVICES() { install_player_services(this); }
    // The services are uninstalled first, so nothing can reach the trades list through them while
    // its trades are being deleted.
    ~TRADE_SERVICES() override {
        install_player_services(nullptr);
        for (int32_t i = 0; i < trades.get_count(); ++i) delete trade_in_list(trades, i);
    }
    TRADE_SERVICES(const TRADE_SERVICES&) = delete;
    TRADE_SERVICES& operator=(const TRADE_SERVICES&) = delete;

    PTRARRAY* get_trades() override { return &trades; }
    // Finds or creates: a trade is reused only while it is not closed, not sent and not made by
    // the computer; otherwise a new one is added. The order of the teams counts, so a trade opened
    // for 1 and 2 is not found for 2 and 1. Team 0 as the second team gives null and adds nothing.
    TRADE* get_open_trade(int32_t team_a, int32_t team_b) override {
        if (team_b == 0) return nullptr;
        for (int32_t i = 0; i < trades.get_count(); ++i) {
            TRADE* trade = trade_in_list(trades, i);
            if (trade->closed == 0 && trade->computer_made == 0 && trade->sent == 0 && trade->team_ids[0] == team_a &&
                trade->team_ids[1] == team_b)
                return trade;
        }
        return &add_trade(team_a, team_b);
    }
    // Every player is tradeable until a test puts the id into untradeable.
    bool is_player_tradeable(int32_t player_id) override { return untradeable.count(player_id) == 0; }
    // Closes each other open trade that shares at least one player with this one, on either side.
    // The trade itself is recognised by its address, so the caller must pass the object from the
    // list and not a copy, or it would be closed as well. The counter rises on each call, even
    // when no trade gets closed.
    void close_overlapping_trades(const TRADE& trade) override {
        ++overlap_closings;
        for (int32_t i = 0; i < trades.get_count(); ++i) {
            TRADE* other = trade_in_list(trades, i);
            if (other == &trade || other->closed != 0) continue;
            for (const auto& side : trade.player_ids)
                for (int32_t id : side)
                    if (other->contains_player(id)) other->closed = 1;
        }
    }
    // The step indexes the array directly and must lie from 0 to COMPUTER_TRADE_STEPS - 1.
    void count_computer_trade(int32_t step) override { ++computer_trades[step]; }
    const ZIRK_STRING& get_money_string(int32_t amount) override {
        // The ring is static because the function returns a reference, which has to outlive the
        // call.
        static ENUM_TEXT_RING<3> ring;
        std::string digits = std::to_string(amount);
        // Works from the right so that earlier positions stay valid: 1234567 gets a comma at 4,
        // then at 1, and becomes 1,234,567. Stopping above 0 keeps 750000 from starting with a
        // comma.
        for (int32_t at = static_cast<int32_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
        return ring.take(("$" + digits).c_str());
    }

    // Always makes a new trade, even for a pair that already has an open one. The list owns it,
    // and the destructor deletes it, so a test must not.
    TRADE& add_trade(int32_t team_a, int32_t team_b) {
        auto* trade = new TRADE;
        trade->team_ids[0] = team_a;
        trade->team_ids[1] = team_b;
        trades.add(static_cast<DATA_DEVICE_CLIENT*>(trade));
        // Taken after the add, so the first trade has id 1 and its index in the list is one less
        // than its id.
        trade->trade_id = trades.get_count();
        return *trade;
    }
    // Looks the name up with find, so asking about a call that never happened gives 0 and leaves
    // the map unchanged.
    int32_t calls(const char* name) const {
        const auto found = stand_in_calls.find(name);
        return found == stand_in_calls.end() ? 0 : found->second;
    }

    PTRARRAY trades{0, 0};
    std::set<int32_t> untradeable;
    int32_t overlap_closings = 0;
    int32_t computer_trades[COMPUTER_TRADE_STEPS] = {};
};

// League 1 (teams 1 and 2) and league 2 (team 3), no financial rules, in the
// regular season of 2010; every team has a name and a nickname.
class TRADE_WORLD : public ::testing::Test {
protected:
    // The leagues come before the teams because add_team looks its league up. Both leagues get the
    // same rules, so a test changes only the rule it is about.
    void SetUp() override {
        for (int32_t id = 1; id <= 2; ++id) {
            LEAGUE& league = records.add_league();
            league.season_year = 2010;
            league.league_state = 2;
            league.rules_trading = 1;
            league.rules_financials = 0;
            league.rules_amateur_draft = 0;
            league.rules_waiver_period_length = 0;
            league.rules_trades_other_leagues = 0;
            league.rules_foreigner_limit = 0;
            league.rules_schedule_games_per_team = 162;
            league.rules_player_salary[0] = 750000;
            league.rules_player_salary[1] = 1000000;
            league.rules_player_salary[4] = 4000000;
            league.rules_cash_maximum = 100000000;
            for (int16_t& level : league.position_rating_levels[0]) level = 100;
        }
        add_team(1);
        add_team(1);
        add_team(2);
    }

    // A team in the league's one division.
    TEAM& add_team(int32_t league_id) {
        LEAGUE& owner = league(league_id);
        // The first team of a league brings the sub-league and division with it; later teams join
        // the same division.
        if (owner.sub_leagues.get_count() == 0) {
            auto* sub_league = new SUB_LEAGUE(1, "Sub");
            sub_league->divisions.add(new DIVISION(1, "Division"));
            owner.sub_leagues.add(sub_league);
        }
        TEAM& team = records.add_team(league_id);
        // The division keeps team ids and not pointers, so the team record has to exist with its
        // id before it is entered here.
        owner.sub_leagues.get_as<SUB_LEAGUE>(0)->divisions.get_as<DIVISION>(0)->add_team_id(team.team_id);
        return team;
    }

    LEAGUE& league(int32_t id) { return *records.league(id); }
    TEAM& team(int32_t id) { return *records.team(id); }
    // A player of the team's organisation (on its roster) at the position
    // (a pitcher's role given by role), with every stored value the same and
    // every rating that level too (capped at 250), which the clubs' valuing
    // coaches read.
    PLAYER& add_player(int32_t team_id, int32_t position, int32_t value, int32_t age, int32_t role = 0) {
        PLAYER& player = records.add_player();
        TEAM& owner = team(team_id);
        player.team_id = team_id;
        player.organization_id = team_id;
        player.league_id = owner.league_id;
        player.position = static_cast<uint8_t>(position);
        player.role = static_cast<uint8_t>(role);
        player.age = static_cast<int16_t>(age);
        player.contract.years = 1;
        // Only the ratings are clamped: a value of 300 gives ratings of 250 while the stored
        // values below stay 300, and a value of 0 gives ratings of 1.
        const auto level = static_cast<uint8_t>(std::clamp(value, 1, 250));
        RATING_SET& r = player.ratings.true_ratings;
        for (BATTING_RATINGS* b : {&r.batting_ratings_overall, &r.batting_ratings_vsl, &r.batting_ratings_vsr,
                                   &r.batting_ratings_talent})
            b->contact = b->gap = b->eye = b->strikeouts = b->power = b->babip = level;
        for (PITCHING_RATINGS* p : {&r.pitching_ratings_overall, &r.pitching_ratings_vsl, &r.pitching_ratings_vsr,
                                    &r.pitching_ratings_talent})
            p->stuff = p->control = p->movement = level;
        // Role 11 is the only one with the high stamina; any other role, the default 0 included,
        // gets 40.
        r.pitching_ratings_misc.stamina = role == 11 ? 150 : 40;
        r.pitching_ratings_misc.velocity = 10;
        r.running_ratings.speed = r.running_ratings.stealing = r.running_ratings.baserunning = 100;
        PLAYER_VALUES& v = player.values;
        v.overall_value = v.talent_value = v.career_value = static_cast<int16_t>(value);
        v.pitching_value = v.pitching_value_talent = static_cast<int16_t>(value);
        // Takes the first free slot, marked by 0, and stops there so the player is entered once.
        // On a full roster the player still belongs to the team but has no slot.
        for (int32_t& slot : owner.roster) {
            if (slot == 0) {
                slot = player.id;
                break;
            }
        }
        return player;
    }
    std::string team_link(int32_t id) { return get_html_link(team(id), true).c_str(); }

    // Members are destroyed in reverse order, so the services delete their trades and uninstall
    // themselves while the records still exist; keep records declared first.
    record_world::RECORD_WORLD records;
    TRADE_SERVICES services;
};

}  // namespace trade_world
