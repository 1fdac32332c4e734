// The conditions of the texts of the text engine: whether a text fits the person, contract, storyline
// player and game situation of the call.
//
// All conditions of a text must hold, in file order. A person, contract or
// storyline-player condition without its object is false; a game condition
// without a game is skipped, except the count and base conditions (44..54),
// which are false without one.
#include <cmath>
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "news/text_game_view.h"
#include "news/text_tokens.h"

namespace {

// Days after the last regular-season day that an injury of a division
// leader must outlast (condition 65).
constexpr int32_t PLAYOFF_DAYS = 28;

// A personality byte as a level 0..5.
int32_t personality_level(int32_t value) { return round_to_int(1.1 * value) / 40; }
int32_t loyalty_level(int32_t value) { return round_to_int(value / 40.0); }

// The arm rating of the player's position group as a level 1..5.
int32_t arm_level(const PLAYER& player) {
    const FIELDING_RATINGS& fielding = player.ratings.true_ratings.fielding_ratings;
    int32_t arm = fielding.outfield_arm;
    if (player.position == 2) {
        arm = fielding.catcher_arm;
    } else if (player.position >= 1 && player.position <= 6) {
        arm = fielding.infield_arm;
    }
    const int32_t level = arm / 40;
    return level < 1 ? 1 : (level > 5 ? 5 : level);
}

// A velocity condition's value up to 20 is a band, above it miles per hour:
// then the band's lowest speed less one is compared.
int32_t velocity_compared(const PLAYER& player, double value) {
    const int32_t band = player.ratings.true_ratings.pitching_ratings_misc.velocity;
    return value <= 20.0 ? band : velocity_band_to_mph(band) - 1;
}

// A flag condition: 1 when the fact holds, 0 when it does not.
bool flag_matches(double value, bool fact) { return static_cast<int32_t>(value) == (fact ? 1 : 0); }

// Days from the world's date to the league's last regular-season day.
int32_t days_to_season_end(const LEAGUE& league) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return 0;
    return CALENDAR_DATE::get_days_difference(league.get_last_regular_season_date(), world->current_date);
}

// The objects of the call, looked up once per check.
struct CONDITION_OBJECTS {
    PERSON* person = nullptr;
    TEXT_GAME_VIEW* game = nullptr;
    TEAM* team = nullptr;
    CONTRACT_OFFER* contract = nullptr;
    PLAYER* story_player = nullptr;

    PLAYER* player() const {
        return person != nullptr && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(person) : nullptr;
    }
};

enum CONDITION_RESULT { FAILS = 0, HOLDS = 1, UNKNOWN = 2 };

CONDITION_RESULT person_condition(int32_t id, double v, const CONDITION_OBJECTS& objects) {
    PERSON* person = objects.person;
    PLAYER* player = objects.player();
    switch (id) {
        case 7:
        case 8:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
            if (person == nullptr) return FAILS;
            break;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 79:
        case 20:
        case 21:
        case 22:
        case 23:
        case 72:
        case 74:
        case 75:
        case 76:
        case 88:
        case 89:
            if (player == nullptr) return FAILS;
            break;
        default:
            return UNKNOWN;
    }
    const auto result = [](bool fact) { return fact ? HOLDS : FAILS; };
    const RATING_SET* ratings = player != nullptr ? &player->ratings.true_ratings : nullptr;
    switch (id) {
        case 7:
            return result(person->age >= v);
        case 8:
            return result(person->age <= v);
        case 9:
            return result(player->mlb_service_years >= v);
        case 10:
            return result(player->mlb_service_years <= v);
        case 11:
            return result(player->is_pending_free_agent() == (v != 0.0));
        case 12:
        case 13:
        case 14: {
            const int32_t level = round_to_int(player->get_current_season_performance() * 0.125);
            return result(id == 12 ? level == static_cast<int32_t>(v) : (id == 13 ? level >= v : level <= v));
        }
        case 15:
        case 16:
        case 17: {
            const int32_t talent = player->get_talent_class();
            return result(id == 15 ? talent == static_cast<int32_t>(v) : (id == 16 ? talent >= v : talent <= v));
        }
        case 18:
            return result(velocity_compared(*player, v) >= v);
        case 79:
            return result(velocity_compared(*player, v) <= v);
        case 20:
            return result(ratings->running_ratings.speed >= v);
        case 21:
            return result(ratings->running_ratings.speed <= v);
        case 22:
            return result(ratings->batting_ratings_overall.power >= v);
        case 23:
            return result(ratings->batting_ratings_overall.power <= v);
        case 27:
            return result(personality_level(person->personality_leader) >= v);
        case 28:
            return result(personality_level(person->personality_leader) <= v);
        case 29:
            return result(personality_level(person->personality_greed) >= v);
        case 30:
            return result(personality_level(person->personality_greed) <= v);
        case 31:
            return result(loyalty_level(person->personality_loyalty) >= v);
        case 32:
            return result(loyalty_level(person->personality_loyalty) <= v);
        case 33:
            return result(personality_level(person->personality_play_for_winner) >= v);
        case 34:
            return result(personality_level(person->personality_play_for_winner) <= v);
        case 35:
            return result(personality_level(person->personality_intelligence) <= v);
        case 36:
            return result(personality_level(person->personality_intelligence) >= v);
        case 37:
            return result(personality_level(person->personality_work_ethic) <= v);
        case 38:
            return result(personality_level(person->personality_work_ethic) >= v);
        case 72:
            return result(player->position == static_cast<int32_t>(v));
        case 74:
            return result(player->bats == static_cast<int32_t>(v));
        case 75:
            return result(player->throws == static_cast<int32_t>(v));
        case 76: {
            const LEAGUE* league = player->free_agent != 0 ? nullptr : lookups().league(player->league_id);
            if (league == nullptr) return FAILS;
            return result(flag_matches(v, league->parent_league_id == 0));
        }
        case 88:
            return result(ratings->batting_ratings_misc.hitter_type == static_cast<int32_t>(v));
        default:  // 89
            return result(arm_level(*player) == static_cast<int32_t>(v));
    }
}

CONDITION_RESULT contract_condition(int32_t id, double v, const CONDITION_OBJECTS& objects) {
    if (id != 24 && id != 25 && id != 26 && id != 39 && id != 40) return UNKNOWN;
    const CONTRACT_OFFER* contract = objects.contract;
    if (contract == nullptr) return FAILS;
    bool fact = false;
    switch (id) {
        case 24:
            fact = (contract->offer_type == CONTRACT_OFFER_EXTENSION) == (v != 0.0);
            break;
        case 25:
            fact = contract->years >= v;
            break;
        case 26:
            // A contract of no years has no average salary.
            fact = contract->years > 0 && contract->get_total_salary() / contract->years >= v;
            break;
        case 39:
            fact = contract->answer_gap == static_cast<int32_t>(v);
            break;
        default:
            fact = contract->answer_years == static_cast<int32_t>(v);
            break;
    }
    return fact ? HOLDS : FAILS;
}

CONDITION_RESULT story_player_condition(int32_t id, double v, const CONDITION_OBJECTS& objects) {
    if (id < 63 || id > 66) return UNKNOWN;
    const PLAYER* player = objects.story_player;
    if (player == nullptr) return FAILS;
    bool fact = false;
    switch (id) {
        case 63:
            fact = player->injury_dtd_injury == static_cast<int32_t>(v);
            break;
        case 64:
            fact = player->injury_left >= v;
            break;
        default: {
            const LEAGUE* league = lookups().league(player->league_id);
            if (league == nullptr) return FAILS;
            if (id == 65) {
                const TEAM* team = lookups().team(player->team_id);
                fact = league->league_state <= LEAGUE_STATE_PLAYOFFS &&
                       player->injury_left > days_to_season_end(*league) + PLAYOFF_DAYS && team != nullptr &&
                       team->pos == 1;
            } else {
                fact = league->league_state <= LEAGUE_STATE_REGULAR_SEASON && player->injury_left > days_to_season_end(*league);
            }
            break;
        }
    }
    return fact ? HOLDS : FAILS;
}

CONDITION_RESULT game_condition(int32_t id, double v, const CONDITION_OBJECTS& objects) {
    const bool base_or_count = id >= 44 && id <= 54;
    switch (id) {
        case 43:
        case 70:
        case 80:
        case 87:
        case 85:
        case 81:
        case 82:
        case 92:
        case 83:
        case 84:
        case 62:
        case 69:
        case 73:
        case 60:
        case 61:
        case 55:
        case 58:
        case 59:
        case 57:
        case 56:
        case 68:
        case 71:
        case 86:
            break;
        default:
            if (!base_or_count) return UNKNOWN;
            break;
    }
    const TEXT_GAME_VIEW* game = objects.game;
    if (game == nullptr) return base_or_count ? FAILS : HOLDS;
    const int32_t value = static_cast<int32_t>(v);
    const auto result = [](bool fact) { return fact ? HOLDS : FAILS; };
    const int32_t balls = game->balls();
    const int32_t strikes = game->strikes();
    const bool first = game->runner(1) != nullptr;
    const bool second = game->runner(2) != nullptr;
    const bool third = game->runner(3) != nullptr;
    const int32_t difference = game->runs(game->batting_side()) - game->runs(game->fielding_side());
    switch (id) {
        case 43:
            return result(game->pitch_type() == value);
        case 70: {
            const int32_t row = game->pitch_zone_row();
            return result(value == (row <= 2 ? 0 : (row <= 5 ? 1 : 2)));
        }
        case 80: {
            const PLAYER* pitcher = game->pitcher();
            return result(pitcher != nullptr && pitcher->throws - 1 == value);
        }
        case 87: {
            const PLAYER* batter = game->batter();
            return result(batter != nullptr && batter->bats - 1 == value);
        }
        case 85:
            return result(game->batting_side() == value);
        case 81:
            return result(game->inning() == value);
        case 82:
            return result(flag_matches(v, game->inning() >= 7));
        case 92:
            return result(flag_matches(v, game->inning() >= 10));
        case 83:
            return result(difference >= v);
        case 84:
            return result(difference <= v);
        case 62: {
            const TEAM* team = objects.team;
            if (team == nullptr) return HOLDS;
            if (v != 0.0 && v != 1.0) return FAILS;
            const int32_t side = game->team(1) == team ? 1 : 0;
            return result(flag_matches(v, game->runs(side) > game->runs(1 - side)));
        }
        case 69:
            return result(game->outs() == value);
        case 73:
            return result(game->outs() < 2);
        case 60:
            return result(balls == value);
        case 61:
            return result(strikes == value);
        case 44:
            return result(flag_matches(v, strikes - balls >= 2));
        case 45:
            return result(flag_matches(v, balls - strikes >= 2 && strikes < 2));
        case 46:
            return result(flag_matches(v, balls == 3 && strikes == 2));
        case 54:
            return result(flag_matches(v, !first && !second && !third));
        case 47:
            return result(flag_matches(v, first && second && third));
        case 48:
            return result(flag_matches(v, first && !second && !third));
        case 49:
            return result(flag_matches(v, first && second && !third));
        case 50:
            return result(flag_matches(v, first && !second && third));
        case 51:
            return result(flag_matches(v, !first && second && !third));
        case 52:
            return result(flag_matches(v, !first && second && third));
        case 53:
            return result(flag_matches(v, !first && !second && third));
        case 55:
            return result(game->hit_depth() == value);
        case 58:
            return result(game->hit_direction() == value);
        case 59:
            return result(game->ground_ball_zone() - 1 == value);
        case 57: {
            const int32_t fielder = game->fielder();
            if (value < 10) return result(fielder == value);
            if (value == 10) return result(fielder < 7);
            if (value == 11) return result(fielder >= 7);
            return FAILS;
        }
        case 56:
            return result(game->play_difficulty() == value);
        case 68:
            return result(flag_matches(v, game->series_sweep()));
        case 71:
            return result(game->fielding_view_hint() == value);
        default:  // 86
            return result(flag_matches(v, game->half_inning_start()));
    }
}

}  // namespace

bool TEXT_CATEGORY::check_conditions(TEXT_OBJECT& text) {
    for (const TEXT_OBJECT* partner : text.excl_x1) {
        if (partner->used_in_x1 != 0) return false;
    }
    for (const TEXT_OBJECT* partner : text.excl_x2) {
        if (partner->used_in_x2 != 0) return false;
    }
    if (text.conditions.empty()) return true;

    CONDITION_OBJECTS objects;
    objects.person = token_person(*this, 1);
    objects.game = token_game(*this);
    objects.team = token_team(*this, 1);
    objects.contract = static_cast<CONTRACT_OFFER*>(get_argument(TEXT_ARG_CONTRACT, 1));
    if (arguments != nullptr) {
        for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
            if (arguments->kinds[slot] == TEXT_ARG_STORY_PLAYER) {
                objects.story_player = static_cast<PLAYER*>(arguments->objects[slot]);
                break;
            }
        }
    }

    for (const TEXT_CONDITION& condition : text.conditions) {
        CONDITION_RESULT result = person_condition(condition.id, condition.value, objects);
        if (result == UNKNOWN) result = contract_condition(condition.id, condition.value, objects);
        if (result == UNKNOWN) result = story_player_condition(condition.id, condition.value, objects);
        if (result == UNKNOWN) result = game_condition(condition.id, condition.value, objects);
        if (result == UNKNOWN) {
            const std::string message = "TEXT_CATEGORY::check_conditions() - unknown condition-id " +
                                        std::to_string(condition.id) + " in text object " + std::to_string(text.id);
            error_msgbox(message.c_str());
            return false;
        }
        if (result == FAILS) return false;
    }
    return true;
}
