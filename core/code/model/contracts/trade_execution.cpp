// Carrying out an accepted trade: the players change organisation with their morale's reaction and history
// lines, picks and cash change hands, and the trade is written to the transaction logs and the news.
#include <cctype>
#include <string>

#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"

namespace {

constexpr int32_t MORALE_TRADED_TO_WORSE_LIKED = 18;
constexpr int32_t MORALE_TRADED_TO_BETTER_LIKED = 19;
constexpr int32_t MINOR_LEVEL_FIRST = 2;
constexpr int32_t MINOR_LEVEL_LAST = 6;

std::string team_link(const TEAM* team) { return team != nullptr ? get_html_link(*team, true).c_str() : ""; }

std::string abbreviation(const PLAYER& player) {
    return get_position_string(player.get_position_or_role(), false, false).c_str();
}

std::string position_noun(const PLAYER& player) {
    std::string noun = get_position_name_string(player.get_position_or_role(), false, false).c_str();
    for (char& c : noun) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return noun;
}

std::string money(int32_t amount) { return player_services().get_money_string(amount).c_str(); }

// The last comma that no digit precedes becomes " and" (the thousands
// separators of money amounts stay).
void join_last_item(std::string& text) {
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] != ',') continue;
        if (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))) {
            text.replace(i, 1, " and");
            return;
        }
    }
}

int32_t free_roster_places(const TEAM& team) {
    int32_t free = 0;
    for (int32_t id : team.roster)
        if (id == 0) ++free;
    return free;
}

// Players of the side that resolve and belong to a team: the ones that move.
int32_t count_moving_players(const TRADE& trade, int32_t side, const TEAM* own_roster_of) {
    int32_t count = 0;
    for (int32_t id : trade.player_ids[side]) {
        const PLAYER* player = lookup_player(id);
        if (player == nullptr || player->team_id == 0) continue;
        if (own_roster_of == nullptr || own_roster_of->is_on_roster(id)) ++count;
    }
    return count;
}

// Every receiving organisation can take its players: side 0's players join
// B before B's own players leave, so B needs the room now; A's players of
// side 0 have left A's roster when side 1's players arrive.
bool receivers_have_room(const TRADE& trade, const TEAM& a, const TEAM& b) {
    if (count_moving_players(trade, 0, nullptr) > free_roster_places(b)) return false;
    return count_moving_players(trade, 1, nullptr) <= free_roster_places(a) + count_moving_players(trade, 0, &a);
}

}  // namespace

void TRADE::execute() {
    if ((team_ids[0] == 0 && team_ids[1] == 0) || !has_content()) return;
    TEAM* teams[TRADE_SIDES] = {lookups().team(team_ids[0]), lookups().team(team_ids[1])};
    if (teams[0] == nullptr || teams[1] == nullptr) return;
    TEAM& a = *teams[0];
    TEAM& b = *teams[1];
    LEAGUE* league_a = lookups().league(a.league_id);

    // A player let go before the other organisation has room for him would
    // belong nowhere: such a trade is not carried out.
    if (!receivers_have_room(*this, a, b)) {
        closed = 1;
        const std::string text = "Trade with the " + team_link(&b) +
                                 " could not be completed: an organisation has no room for the players.";
        a.add_transaction(text.c_str(), false, false);
        return;
    }
    // The players leave for good: every other trade that still names one of them ends. A trade that waited
    // on waivers takes its players only now, after deals made meanwhile (a club's proposal) named them.
    player_services().close_overlapping_trades(*this);

    const bool same_league_draft =
        a.league_id == b.league_id && league_a != nullptr && league_a->rules_amateur_draft != 0;
    std::string items[TRADE_SIDES];
    bool players_moved = false;
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        TEAM& giver = *teams[side];
        TEAM& receiver = *teams[1 - side];
        std::string& text = items[side];
        int32_t count = 0;
        auto add_item = [&](const std::string& item) {
            if (count++ > 0) text += ", ";
            text += item;
        };
        for (int32_t id : player_ids[side]) {
            if (id == 0) continue;
            PLAYER* player = lookup_player(id);
            if (player == nullptr) continue;
            if (player->team_id == 0) {
                giver.make_player_free_agent(*player, true, false);
                continue;
            }
            const TEAM* current = lookups().team(player->team_id);
            std::string item = std::string(int_to_string(player->age).c_str()) + "-year-old ";
            if (current != nullptr && current->level >= MINOR_LEVEL_FIRST && current->level <= MINOR_LEVEL_LAST)
                item += "minor league ";
            item += position_noun(*player) + " " + player->build_html_link();
            add_item(item);

            const int32_t liking_before = player->get_team_preference(player->team_id, true, false);
            const int32_t liking_after = player->get_team_preference(receiver.team_id, true, false);
            const bool on_forty_man = giver.is_on_secondary_roster(id);
            const uint8_t must_be_active = player->must_be_active;
            if (TEAM* own = lookups().team(player->team_id)) {
                own->players_lost_text.append(
                    ("Lost " + abbreviation(*player) + " " + player->get_link_tag(false).c_str() + " (Trade).\n")
                        .c_str());
            }
            giver.make_player_free_agent(*player, false, true);
            receiver.add_player(player, nullptr, 0, false, false, false);
            players_moved = true;
            if (liking_before < liking_after) {
                player->apply_morale_event(MORALE_TRADED_TO_BETTER_LIKED);
            } else if (liking_before > liking_after) {
                player->apply_morale_event(MORALE_TRADED_TO_WORSE_LIKED);
            }
            player->must_be_active = must_be_active;
            // A major-league contract off the giver's 40-man roster: he needs a 40-man place with his new club
            // before he may be moved within its organisation.
            if (player->contract.is_major != 0 && on_forty_man) {
                player->just_signed = 1;
                player->waiver_claim_flag = 1;
            }
            if (player->contract.is_major != 0) player->secondary_spot_needed = 1;
            player->was_traded = 1;
            const std::string history = make_history_line(id, side);
            if (!history.empty()) player->add_history_line(history.c_str());
        }
        if (same_league_draft) {
            for (int32_t round : draft_pick_rounds[side]) {
                if (round <= 0) continue;
                add_item(std::string("a ") + get_ordinal_string(round).c_str() + " round draft pick");
                league_a->amateur_draft.add_traded_pick(giver.team_id, receiver.team_id, round, 1);
            }
        }
        const LEAGUE* giver_league = lookups().league(giver.league_id);
        if (cash[side] > 0 && giver_league != nullptr && giver_league->rules_financials != 0) {
            add_item(money(cash[side]) + " in cash");
            giver.finances.cash -= cash[side];
            receiver.finances.cash += cash[side];
            giver.finances.cash_from_trades -= cash[side];
            receiver.finances.cash_from_trades += cash[side];
        } else if (count == 0) {
            text = "nothing";
        }
        if (count > 1) join_last_item(text);
    }

    player_services().send_trade_news(*this);
    if (players_moved) {
        // The mode is the team's human flag: a human team's routine runs as the daily one.
        a.manage_roster_ai(a.human_team != 0, false, false);
        b.manage_roster_ai(b.human_team != 0, false, false);
    }

    const std::string league_line = "The " + team_link(&a) + " traded " + items[0] + " to the " + team_link(&b) +
                                    ", getting " + items[1] + " in return.";
    const TEXT_LOG_SERVICES& logs = text_logs();
    logs.add_line(league_line.c_str(), TXT_LEAGUE_TRANSACTIONS, a.league_id);
    logs.add_line(league_line.c_str(), TXT_LEAGUE_ALL_TRANSACTIONS, a.league_id);
    if (b.league_id != a.league_id) {
        logs.add_line(league_line.c_str(), TXT_LEAGUE_TRANSACTIONS, b.league_id);
        logs.add_line(league_line.c_str(), TXT_LEAGUE_ALL_TRANSACTIONS, b.league_id);
    }
    const std::string line_a =
        "Traded " + items[0] + " to the " + team_link(&b) + ", getting " + items[1] + " in return.";
    const std::string line_b =
        "Traded " + items[1] + " to the " + team_link(&a) + ", getting " + items[0] + " in return.";
    a.add_transaction(line_a.c_str(), true, false);
    b.add_transaction(line_b.c_str(), true, false);
    closed = 1;
}

std::string TRADE::make_history_line(int32_t player_id, int32_t side) const {
    if (side != 0 && side != 1) return "";
    const int32_t other = 1 - side;
    std::string line = "Was traded by the " + team_link(lookups().team(team_ids[side])) + " to the " +
                       team_link(lookups().team(team_ids[other]));
    int32_t listed = 0;
    auto separator = [&]() { line += listed++ == 0 ? ", along with " : ", "; };
    for (int32_t id : player_ids[side]) {
        if (id <= 0 || id == player_id) continue;
        const PLAYER* player = lookup_player(id);
        if (player == nullptr) continue;
        separator();
        line += abbreviation(*player) + " " + player->get_html_link_text().c_str();
    }
    for (int32_t round : draft_pick_rounds[side]) {
        if (round == 0) continue;
        separator();
        line += std::string("a ") + get_ordinal_string(round).c_str() + " draft pick";
    }
    if (cash[side] > 0) {
        separator();
        line += money(cash[side]) + ", ";
    } else if (listed > 0) {
        line += ", ";
    }
    line += " in exchange for ";
    int32_t received = 0;
    auto item_separator = [&]() {
        if (received++ > 0) line += ", ";
    };
    for (int32_t id : player_ids[other]) {
        const PLAYER* player = lookup_player(id);
        if (player == nullptr) continue;
        item_separator();
        line += abbreviation(*player) + " " + player->get_html_link_text().c_str();
    }
    for (int32_t round : draft_pick_rounds[other]) {
        if (round == 0) continue;
        item_separator();
        line += std::string("a ") + get_ordinal_string(round).c_str() + " draft pick";
    }
    if (cash[other] > 0) {
        item_separator();
        line += money(cash[other]);
    }
    return line + ".";
}
