// Running scheduled games: unattended, live, and the side games of a live one.
#include "simulation/day/game_runner.h"

#include <string>
#include <utility>

#include "database/database.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/news/storyline_subject.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "news/articles.h"
#include "news/game_feat_news.h"
#include "news/letters.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/day/world_day.h"
#include "simulation/presentation/game_text_view.h"
#include "zirk/heap_pages.h"

namespace {

// An id that finds no team gives false, so a parent_team_id can be passed without checking first
// whether the club has a parent.
bool is_human_team(DATABASE& database, int32_t team_id) {
    const TEAM* team = database.get_team(team_id);
    return team != nullptr && team->human_team != 0;
}

// The team page's tabs where a refused game is mended: the transactions (the organisation's rosters), the
// pitching staff and the first lineup.
constexpr int32_t NOTICE_TAB_TRANSACTIONS = 5;
constexpr int32_t NOTICE_TAB_PITCHING = 11;
constexpr int32_t NOTICE_TAB_LINEUP = 12;

// A game that cannot even be set up (a club the world does not have) stops the day with a notice naming it.
void post_unplayable_game(DATABASE& database, const SCHEDULED_GAME& scheduled) {
    // The names are looked up by id and not through TEAM records, because this notice also serves
    // the case where one of the clubs has no record.
    const std::string text = std::string("The game ") + database.get_team_name(scheduled.away_team, true).c_str() + " @ " +
                             database.get_team_name(scheduled.home_team, true).c_str() + " of " +
                             date_to_string(scheduled.get_date(), 2).c_str() + " cannot be played.";
    post_pending_notice(text.c_str(), 0, 0);
}

// A game that cannot be played stops the day with the pending notice: the club, the rule it breaks and the page
// of the club where it is mended.
void post_game_refusal(DATABASE& database, const GAME& game, const SCHEDULED_GAME& scheduled) {
    // Both callers come here right after prepare_game returned false. The reference points into
    // the game, so the game has to outlive this call.
    const GAME::REFUSAL& refusal = game.refusal();
    const TEAM* team = database.get_team(refusal.team_id);
    // A preparation that failed without leaving a reason, or that names a club the database cannot
    // find, gets the general notice, as there is no club page to lead to.
    if (refusal.text.empty() || team == nullptr) {
        post_unplayable_game(database, scheduled);
        return;
    }
    const std::string club = database.get_team_name(team->team_id, true).c_str();
    const std::string league = database.get_league_name(team->league_id).c_str();
    std::string text = refusal.text + "\n\n";
    // Both roster branches below keep this tab; only the pitching and lineup branches change it.
    int32_t tab = NOTICE_TAB_TRANSACTIONS;
    // For a roster refusal, fewest tells the two cases apart: 0 means too many reserves, so only
    // the limit is named. With fewest 0 and limit 15 the notice reads "may hold at most 15 players
    // on its reserve roster".
    if (refusal.roster && refusal.fewest == 0) {
        text += "A club of the " + league + " may hold at most " + std::to_string(refusal.limit) +
                " players on its reserve roster. You are now taken to the transactions of the " + club +
                ", where you can release players or move them to the minor leagues.";
    } else if (refusal.roster) {
        // Here fewest is above or below zero but not 0, so the lower bound is named first. With
        // fewest 9 and limit 26 the text gives both numbers; with limit 0 the second half is left
        // out and the sentence ends after "active roster".
        text += "A club of the " + league + " needs at least " + std::to_string(refusal.fewest) +
                " healthy players and a pitcher on its active roster";
        if (refusal.limit > 0) text += ", and may hold at most " + std::to_string(refusal.limit);
        text += ". You are now taken to the transactions of the " + club +
                ", where you can move players to and from the active roster.";
    } else if (game.refusal().text.find("starting pitcher") != std::string::npos) {
        // This case is recognised by the words "starting pitcher" in the refusal's own text.
        // Rewording that text where it is written would send the user to the lineup tab instead.
        text += "You are now taken to the pitching staff of the " + club + ", where you can set up its rotation.";
        tab = NOTICE_TAB_PITCHING;
    } else {
        text += "You are now taken to the lineups of the " + club + ", where you can fill its lineup.";
        tab = NOTICE_TAB_LINEUP;
    }
    post_pending_notice(text.c_str(), NOTICE_PAGE_TEAM, tab, team->team_id);
}

// A game that will not be played lets its one-game replacements go again.
void release_replacement_players(GAME& game) {
    // Callers use this after prepare_game has failed, when a side may already have been filled up;
    // a side without a team is skipped.
    for (const GAME_SIDE& side : game.sides)
        if (side.team != nullptr) side.team->delete_replacement_players();
}

// Minutes since midnight of a start time hhmm.
int32_t start_minutes(const SCHEDULED_GAME& game) { return game.time / 100 * 60 + game.time % 100; }

}  // namespace

// Null comes back in three cases: no game database, no player generated, or the team not taking
// him. The caller has to be ready for a position that stays open.
PLAYER* WORLD_GAME_SERVICES::create_player_for_position(TEAM& team, LEAGUE& league, int32_t position) {
    DATABASE* database = gs_game_database;
    if (database == nullptr) return nullptr;
    std::unique_ptr<PLAYER> made = create_random_player(position, *database, CREATION_PROFESSIONAL, &league,
                                                        nullptr, false, false, false);
    if (made == nullptr) return nullptr;
    // Ownership leaves the unique_ptr here, and the database is given the raw pointer. He is
    // entered in the database before the team is asked to take him.
    PLAYER* player = made.release();
    database->add_player(player);
    if (!team.add_player(player, nullptr, 0, true, true, true)) return nullptr;
    return player;
}

// The repair works on the organisation: a call for an affiliate is turned to its parent club, one
// level up, whose routines then do the work. The result is true whatever those routines achieved,
// so it does not tell whether the roster now meets the limits.
bool WORLD_GAME_SERVICES::repair_roster(TEAM& team, LEAGUE&, int32_t mode) {
    DATABASE* database = gs_game_database;
    TEAM* parent = database != nullptr && team.parent_team_id != 0 ? database->get_team(team.parent_team_id) : nullptr;
    TEAM& organization = parent != nullptr ? *parent : team;
    if (mode == ROSTER_REPAIR_FULL) {
        // Too many reserves: the computer's cut-down trims them first (the roster routine alone releases
        // nobody, and the day's signings after its cut-down may have passed the limit).
        organization.cut_surplus_players();
    } else {
        // The organisation signs from the market as it stands now before its rosters are set: an affiliate
        // signs only in its own season, so on its opening day the lowest level holds what the organisation
        // has left after the winter's free agency and the higher levels' needs.
        if (LEAGUE* governing = organization.get_governing_league())
            governing->get_free_agents(governing->free_agent_list);
        // The free agent list is refreshed just above so that the signings do not work from an old
        // one. An organisation without a governing league skips the refresh but still comes here.
        organization.sign_free_agents_ai();
    }
    // Both modes end here, after the trimming or the signings, so that the rosters are set from
    // the players the organisation then has.
    organization.manage_roster_ai(true, false, true);
    return true;
}

// The winner's id serves only the storyline; the news gets both clubs and their runs, visitors
// first. If either club is missing, neither news nor storyline follows. A null played game still
// makes the news, but without a view of the game's details.
void WORLD_GAME_SERVICES::crown_champion(LEAGUE& league, const SCHEDULED_GAME& game, int32_t winner_team_id,
                                         const GAME* played) {
    DATABASE* database = gs_game_database;
    if (database == nullptr) return;
    TEAM* visitors = database->get_team(game.away_team);
    TEAM* home = database->get_team(game.home_team);
    if (visitors == nullptr || home == nullptr) return;
    if (played != nullptr) {
        const GAME_TEXT_VIEW view(*played);
        send_playoff_game_news(league, *visitors, *home, game.runs0, game.runs1, &view);
    } else {
        send_playoff_game_news(league, *visitors, *home, game.runs0, game.runs1, nullptr);
    }
    // The champion's storyline.
    if (TEAM* champion = database->get_team(winner_team_id))
        player_services().start_storyline(STORYLINE_TRIGGER_CHAMPIONSHIP, champion, &league, nullptr);
}

// Collects what the feat news needs from the game's player blocks into one GAME_FEAT_FACTS and
// hands it on. The flag before_streaks is passed through unchanged. Games of other types, such as
// the all-star game, are left out.
void WORLD_GAME_SERVICES::report_game_feats(GAME& game, bool before_streaks) {
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (scheduled == nullptr) return;
    const int32_t type = scheduled->game_type;
    if (type != GT_REGULAR && type != GT_SPRING && type != GT_PLAYOFF) return;
    const GAME_TEXT_VIEW view(game);
    GAME_FEAT_FACTS facts;
    // The vector kept in feat_lines_ is borrowed so that its memory is used again from game to
    // game; clear() empties it but keeps its capacity. The swap after post_game_feats gives it
    // back. The early returns all lie before this line, so none of them loses the buffer.
    facts.lines.swap(feat_lines_);
    facts.lines.clear();
    facts.game = &view;
    facts.game_type = type;
    facts.innings = game.inning();
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        facts.teams[side] = game.sides[side].team;
        facts.pitchers_used[side] = static_cast<int32_t>(game.sides[side].pitchers_used.size());
    }
    const int32_t count = static_cast<int32_t>(game.players.size());
    // The pitcher marks are indexes into game.players, not player ids. An index that is negative
    // or past the end leaves the fact at its default.
    if (game.winning_pitcher_now >= 0 && game.winning_pitcher_now < count)
        facts.winning_pitcher = game.players[game.winning_pitcher_now].player;
    if (game.losing_pitcher_now >= 0 && game.losing_pitcher_now < count)
        facts.losing_pitcher = game.players[game.losing_pitcher_now].player;
    // The save has a further condition: the pitcher's id must match the one on the scheduled game.
    // If the index leads to player 502 but the record says 0, no save pitcher is reported.
    if (game.save_pitcher_now >= 0 && game.save_pitcher_now < count &&
        game.players[game.save_pitcher_now].player->id == scheduled->save_pitcher)
        facts.save_pitcher = game.players[game.save_pitcher_now].player;
    // Each block adds at most one line, so this is enough room for the whole loop without the
    // vector growing.
    facts.lines.reserve(game.players.size());
    for (const GAME_PLAYER& block : game.players) {
        if (block.player == nullptr || block.side < 0 || block.side >= GAME_SIDES) continue;
        // Errors are added before the check for a batting or pitching line, so a man who only
        // fielded still counts towards his side's total although he gets no line of his own.
        if (block.has_fielding_line) facts.errors[block.side] += block.fielding.e;
        if (!block.has_batting_line && !block.has_pitching_line) continue;
        GAME_FEAT_LINE line;
        line.player = block.player;
        line.side = block.side;
        // The lines point into the game's blocks and copy nothing, so game.players must not grow
        // or shrink until post_game_feats has returned.
        line.batting = block.has_batting_line ? &block.batting : nullptr;
        line.pitching = block.has_pitching_line ? &block.pitching : nullptr;
        facts.lines.push_back(line);
    }
    post_game_feats(facts, before_streaks);
    feat_lines_.swap(facts.lines);
}

const INJURY* WORLD_GAME_SERVICES::pick_random_injury(int32_t kind, int32_t days, bool career_ending) {
    return gs_game_database != nullptr ? gs_game_database->pick_random_injury(kind, days, career_ending)
                                       : nullptr;
}

void WORLD_GAME_SERVICES::post_injury_news(PLAYER& player, TEAM& team, TEAM& opponent, GAME& game) {
    const GAME_TEXT_VIEW view(game);
    send_injury_news(player, team, &opponent, &view, false, ZIRK_STRING(""));
}

// A brawl with a known opponent makes one news item on both players, a letter for each and a
// storyline. Anything else, including a brawl where other is null, is treated as an ejection and
// needs the club his team meets today.
void WORLD_GAME_SERVICES::report_suspension(PLAYER& player, PLAYER* other, int32_t, bool brawl) {
    DATABASE* database = gs_game_database;
    if (database == nullptr) return;
    TEAM* team = database->get_team(player.team_id);
    if (team == nullptr) return;
    if (brawl && other != nullptr) {
        TEAM* other_team = database->get_team(other->team_id);
        if (other_team == nullptr) return;
        send_brawl_suspension_news(player, *other, *team, *other_team, nullptr);
        send_suspension_letter(player, false);
        send_suspension_letter(*other, false);
        // The storyline of the two.
        STORYLINE_SUBJECT first;
        first.object = &player;
        first.kind = TEXT_ARG_STORY_PLAYER;
        first.id = player.id;
        // The copy keeps the kind, which is the same for both men; only the object and the id are
        // replaced.
        STORYLINE_SUBJECT second = first;
        second.object = other;
        second.id = other->id;
        DATABASE::start_storyline(first, database, STORYLINE_TRIGGER_BRAWL, database->get_league(team->league_id),
                                  second);
        return;
    }
    // The club his team plays today.
    TEAM* opponent = nullptr;
    const WORLD* world = database->world;
    // The search stops at the first of today's games with his team in it. If his team 5 is at home
    // to team 9, the opponent is 9. Games already played are not skipped, and without a world the
    // loop does not run.
    for (int32_t i = 0; world != nullptr && opponent == nullptr && i < world->scheduled_games.get_count(); ++i) {
        const auto* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || !game->get_date().is_same_day(world->current_date)) continue;
        if (game->home_team == team->team_id) opponent = database->get_team(game->away_team);
        if (game->away_team == team->team_id) opponent = database->get_team(game->home_team);
    }
    // Without an opponent the ejection news cannot be written, and the letter is not sent either.
    if (opponent == nullptr) return;
    send_ejection_suspension_news(player, *team, *opponent, nullptr);
    send_suspension_letter(player, false);
}

void WORLD_GAME_SERVICES::arrange_game_roster(TEAM& team) { team.add_replacement_players(); }

void WORLD_GAME_SERVICES::release_replacement_players(TEAM& team) { team.delete_replacement_players(); }

// One object serves all games that are not given services of their own, which is why its
// feat_lines_ buffer can be reused from one game to the next.
WORLD_GAME_SERVICES& world_game_services() {
    static WORLD_GAME_SERVICES services;
    return services;
}

// Fills options and setup from the home club, its league, the world and the current manager. False
// means that one of the clubs does not exist, and then neither output has been touched. The setup
// holds pointers to the scheduled game and the database's records, so these must outlive the game
// built from it.
bool make_game_setup(DATABASE& database, SCHEDULED_GAME& scheduled, bool unattended, GAME_OPTIONS& options,
                     GAME_SETUP& setup) {
    TEAM* home = database.get_team(scheduled.home_team);
    TEAM* away = database.get_team(scheduled.away_team);
    if (home == nullptr || away == nullptr) return false;
    LEAGUE* league = database.get_league(home->league_id);
    const LEAGUE* parent_league = league != nullptr ? database.get_league(league->parent_league_id) : nullptr;
    options = GAME_OPTIONS();
    options.unattended = unattended ? 1 : 0;
    // The home club's league and sub-league decide on the designated hitter for both sides; a home
    // club without a league plays without one.
    options.use_dh = league != nullptr && league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    options.park_id = home->park_id;

    setup = GAME_SETUP();
    setup.services = &world_game_services();
    setup.tallies = &database.simulation_tallies;
    setup.scheduled_game = &scheduled;
    setup.away_team = away;
    setup.home_team = home;
    setup.league = league;
    // A parent league that allows its minor leagues incomplete rosters: the game fills both sides' open places
    // (arrange_game_roster) and plays them unchecked.
    const bool incomplete_rosters = parent_league != nullptr && parent_league->allow_ghost_players != 0;
    setup.arrange_affiliate_rosters = incomplete_rosters ? 1 : 0;
    setup.parent_allows_any_roster = incomplete_rosters ? 1 : 0;
    setup.park = database.get_park(home->park_id);
    // If the home club's park is not found, the first park that exists among the ids from 1 to the
    // count stands in. The park stays null only if none of these ids finds one.
    for (int32_t id = 1; setup.park == nullptr && id <= database.parks.get_count(); ++id) {
        setup.park = database.get_park(id);
    }
    const WORLD* world = database.world;
    if (world != nullptr) {
        setup.today = world->current_date;
        setup.injury_setting = world->injury_frequency;
        setup.morale_enabled = world->morale_system_enabled;
        setup.position_player_fatigue = world->position_player_fatigue;
        setup.game_log_setting = world->save_game_logs_from;
        setup.replay_setting = world->save_replays_from;
        setup.box_score_setting = world->save_box_scores_from;
        setup.suspensions_enabled = world->suspensions_enabled;
        setup.injuries_enabled = world->injuries_enabled;
        setup.development_disabled = world->player_development_disabled;
        setup.talent_change_randomness = world->talent_change_randomness;
    }
    if (database.current_human_manager != nullptr) {
        setup.follow_setting = database.current_human_manager->follow_games;
    }
    if (league != nullptr) {
        // The loop ends at the first human team of this league, since one is enough.
        for (int32_t id = 1; id <= database.teams.get_count() && !setup.human_team_in_league; ++id) {
            const TEAM* team = database.get_team(id);
            setup.human_team_in_league =
                team != nullptr && team->league_id == league->league_id && team->human_team;
        }
        // A league counts as an affiliate only if it is not deleted, names this league as its
        // parent and has no feeding_league_id.
        for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i) {
            const auto* other = world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && !other->deleted && other->parent_league_id == league->league_id &&
                other->feeding_league_id == 0) {
                setup.league_has_affiliates = 1;
            }
        }
    }
    const HUMAN_MANAGER* manager = database.current_human_manager;
    setup.league_needs_human = setup.human_team_in_league && manager != nullptr && manager->on_vacation == 0;
    // Index 0 is the away side and 1 the home side, the same order as the side loops in
    // start_live_game.
    setup.parent_human[0] = is_human_team(database, away->parent_team_id);
    setup.parent_human[1] = is_human_team(database, home->parent_team_id);
    return true;
}

// Plays one game from setup to finish. False means that it was refused, with a notice posted, or
// that the scheduled game is still not marked as played afterwards; without a game database it is
// false with no notice.
bool play_game_unattended(SCHEDULED_GAME& scheduled, UNATTENDED_GAME_COUNTS* counts, GAME_SERVICES* services) {
    if (gs_game_database == nullptr) return false;
    // What the heap grew by since the last game is asked for huge pages: the game's records land there.
    advise_heap_huge_pages();
    GAME_OPTIONS options;
    GAME_SETUP setup;
    if (!make_game_setup(*gs_game_database, scheduled, true, options, setup)) {
        post_unplayable_game(*gs_game_database, scheduled);
        return false;
    }
    // The caller's services must replace the shared ones before the GAME is built from this setup.
    if (services != nullptr) setup.services = services;
    GAME game(options, setup);
    if (wants_commentary(game)) hand_presentation(game, commentary_presentation());
    // Nobody reads the league's totals until the game is over.
    game.defer_league_rates = 1;
    if (!game.prepare_game()) {
        // The replacements go before the notice is posted, so the club the user is sent to no
        // longer has them on its roster.
        release_replacement_players(game);
        post_game_refusal(*gs_game_database, game, scheduled);
        return false;
    }
    game.start_game();
    while (!game.game_over) game.play_next_step(0);
    game.finish_game();
    if (counts != nullptr) {
        // The counts come from the pitching lines of both sides and are added to what is already
        // there. One struct can therefore total a whole day, provided the caller starts it at
        // zero.
        for (const GAME_PLAYER& player : game.players) {
            counts->plate_appearances += player.pitching.bf;
            counts->pitches += player.pitching.pi;
        }
    }
    return scheduled.played != 0;
}

// The game returned is prepared but not started: the caller still has to call start_game, after
// the user has had his chance to change the lineup. Null means that there is no database, a club
// is missing or the preparation was refused.
std::unique_ptr<GAME> start_live_game(SCHEDULED_GAME& scheduled) {
    if (gs_game_database == nullptr) return nullptr;
    GAME_OPTIONS options;
    GAME_SETUP setup;
    if (!make_game_setup(*gs_game_database, scheduled, false, options, setup)) return nullptr;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = side == 0 ? setup.away_team : setup.home_team;
        if (team == nullptr || !team->human_team) continue;
        // Each side is set by itself. With only the home club human, every one of these flags is 1
        // at index 1 and 0 at index 0.
        options.human_lineup[side] = 1;
        options.human_offense_calls[side] = 1;
        options.human_alignment[side] = 1;
        options.human_defense_calls[side] = 1;
        options.human_substitutions[side] = 1;
        options.human_baserunning[side] = 1;
    }
    setup.presentation = &commentary_presentation();
    // The user's side starts from its lineup completed as the computer would (a player hurt since the lineup
    // was set leaves no hole that keeps the game from being prepared); he changes it on the screen before
    // the first pitch, where his lineup is checked.
    uint8_t human_lineup[GAME_SIDES] = {};
    // After the swaps the options say that no side has a human lineup, and the array holds the
    // real marks. With a human home club the array is {0, 1} and the options {0, 0} while
    // prepare_game runs.
    for (int32_t side = 0; side < GAME_SIDES; ++side) std::swap(human_lineup[side], options.human_lineup[side]);
    auto game = std::make_unique<GAME>(options, setup);
    game->live_screen = 1;
    if (!game->prepare_game()) {
        release_replacement_players(*game);
        post_game_refusal(*gs_game_database, *game, scheduled);
        return nullptr;
    }
    // The marks go back into the game's own options, not the local ones, because the game was
    // already built. This has to follow prepare_game, or the lineup would not be completed by the
    // computer.
    for (int32_t side = 0; side < GAME_SIDES; ++side) game->options.human_lineup[side] = human_lineup[side];
    return game;
}

// A side game may involve neither a human club nor a club that is already in the live game or in
// another side game, since a club cannot be in two running games at once.
bool is_excluded_side_game(const SCHEDULED_GAME& live, const SCHEDULED_GAME& candidate,
                           const std::vector<GAME*>& side_games) {
    if (gs_game_database != nullptr && (is_human_team(*gs_game_database, candidate.home_team) ||
                                        is_human_team(*gs_game_database, candidate.away_team))) {
        return true;
    }
    // All four pairings are compared, because a club may be at home in one game and away in the
    // other. If the live game is 3 at 8, a candidate 8 at 12 is refused because of club 8.
    auto shares_team = [&](const SCHEDULED_GAME& other) {
        return candidate.home_team == other.home_team || candidate.home_team == other.away_team ||
               candidate.away_team == other.home_team || candidate.away_team == other.away_team;
    };
    if (shares_team(live)) return true;
    for (const GAME* side : side_games) {
        if (side->scheduled_game != nullptr && shares_team(*side->scheduled_game)) return true;
    }
    return false;
}

// Starts today's other unplayed games beside the live one and brings those with an earlier start
// time up to the live game's start. Each game started joins live.side_games at once, so the next
// candidate is checked against it too. Of two games a club has today, only the one listed first
// can start here.
void start_side_games(GAME& live) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr || live.scheduled_game == nullptr) return;
    const WORLD& world = *database->world;
    const SCHEDULED_GAME& live_game = *live.scheduled_game;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        auto* candidate = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (candidate == nullptr || candidate->deleted || candidate->played) continue;
        if (candidate->game_id == live_game.game_id || candidate->game_type == GT_ALLSTAR) continue;
        if (!candidate->get_date().is_same_day(world.current_date)) continue;
        if (is_excluded_side_game(live_game, *candidate, live.side_games)) continue;
        GAME_OPTIONS options;
        GAME_SETUP setup;
        // A side game that cannot be set up or prepared is passed over without a notice, so it
        // does not interrupt the live game.
        if (!make_game_setup(*database, *candidate, true, options, setup)) continue;
        auto side = std::make_unique<GAME>(options, setup);
        if (wants_commentary(*side)) hand_presentation(*side, commentary_presentation());
        if (!side->prepare_game()) {
            release_replacement_players(*side);
            continue;
        }
        side->start_game();
        // Both times are turned into minutes first, as hhmm values cannot be subtracted directly.
        // A live game at 1305 is minute 785 and a candidate at 1235 is minute 755, so the side
        // game is played until 30 minutes have elapsed or it is over. A candidate with the same or
        // a later start gives 0 or less and takes no step here.
        const int32_t behind = start_minutes(live_game) - start_minutes(*candidate);
        while (behind > 0 && !side->game_over && side->get_elapsed_minutes() < behind)
            side->play_next_step(0);
        // From here the unique_ptr no longer frees the game; the raw pointer in the live game's
        // list takes over.
        live.side_games.push_back(side.release());
    }
}
