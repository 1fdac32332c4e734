// The records' services answered by the news layer's letters and articles.
#include "news/news_services.h"

#include <new>

#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/log_file.h"
#include "news/articles.h"
#include "news/letters.h"
#include "news/news_composing.h"
#include "news/storyline_engine.h"
#include "news/text_engine.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

// Passes the records' service calls on to the news layer's free functions, which compose and post
// the letters and articles. Most methods only forward, and the leading :: matters: inside the
// class a bare call of the same name would find the method itself and recurse. The others do small
// work first, such as turning a sub-league index into a record, finding a club's human manager or
// skipping the call for a null record. The last part fills the function tables of DATABASE,
// through which a database drives the storyline engine and has its texts read. Those tables must
// be filled before a world is loaded, and the texts must be read before get_category_text can
// answer from the engine.
void NEWS_PLAYER_SERVICES::send_offer_answer_letter(TEAM& team, PLAYER& player, LEAGUE* league,
                                                    CONTRACT_OFFER& offer) {
    ::send_offer_answer_letter(team, player, league, offer);
}

void NEWS_PLAYER_SERVICES::send_better_offer_letter(PLAYER& player, TEAM& team, LEAGUE* league,
                                                    CONTRACT_OFFER& new_offer,
                                                    CONTRACT_OFFER& earlier_offer) {
    ::send_better_offer_letter(player, team, league, new_offer, earlier_offer);
}

void NEWS_PLAYER_SERVICES::send_signing_thanks_letter(PLAYER& player, TEAM& team, LEAGUE* league,
                                                      CONTRACT_OFFER& offer) {
    ::send_signing_thanks_letter(player, team, league, offer);
}

void NEWS_PLAYER_SERVICES::send_signed_elsewhere_letter(TEAM& team, PLAYER& player, TEAM& new_team) {
    ::send_signed_elsewhere_letter(team, player, new_team);
}

void NEWS_PLAYER_SERVICES::send_signing_news(TEAM& team, PLAYER& player, LEAGUE* league,
                                             CONTRACT_OFFER& offer, bool immediate) {
    ::send_signing_news(team, player, league, offer, immediate);
}

void NEWS_PLAYER_SERVICES::send_negotiation_rumour_news(TEAM& team, PLAYER& player, LEAGUE* league,
                                                        CONTRACT_OFFER& offer) {
    ::send_negotiation_rumour_news(team, player, league, offer);
}

// The free function takes two more pointers than this service has to offer. Both go as null, so
// only the player, the team, the flag and the description reach the article.
void NEWS_PLAYER_SERVICES::send_injury_news(PLAYER& player, TEAM& team, bool record_flag,
                                            const ZIRK_STRING& description) {
    ::send_injury_news(player, team, nullptr, nullptr, record_flag, description);
}

void NEWS_PLAYER_SERVICES::send_injury_setback_news(PLAYER& player, TEAM& team) {
    ::send_injury_setback_news(player, team);
}

void NEWS_PLAYER_SERVICES::send_injury_setback_letter(PLAYER& player, TEAM& team) {
    ::send_injury_setback_letter(player, team);
}

// trade_demand arrives in the free function as first_form and does nothing but choose between the
// two role categories. The role named in the letter comes from player.expectation, so that field
// must be set before the call.
void NEWS_PLAYER_SERVICES::send_player_role_letter(PLAYER& player, HUMAN_MANAGER& manager,
                                                   bool trade_demand) {
    ::send_player_role_letter(player, manager, trade_demand);
}

void NEWS_PLAYER_SERVICES::send_player_extension_letter(PLAYER& player, HUMAN_MANAGER& manager) {
    ::send_player_extension_letter(player, manager);
}

void NEWS_PLAYER_SERVICES::send_player_retirement_letter(PLAYER& player, HUMAN_MANAGER& manager) {
    ::send_player_retirement_letter(player, manager);
}

// The league given here is tagged on the article and passed to its texts. The career summary below
// the text uses the team's own league or that league's parent instead.
void NEWS_PLAYER_SERVICES::send_retirement_news(TEAM& team, PLAYER& player, LEAGUE* league) {
    ::send_retirement_news(team, player, league);
}

// Routes one honour to its article by kind. The player is required, while team and league may be
// null as far as this method is concerned. The batting title, .400 and triple crown articles are
// not told the team, so a team passed with those kinds has no effect.
void NEWS_PLAYER_SERVICES::send_honour_news(int32_t kind, PLAYER& player, TEAM* team, LEAGUE* league,
                                            int32_t sub_league_index) {
    // The index can only be resolved through a league. Without one the sub-league stays null and
    // the article function is still called.
    SUB_LEAGUE* sub_league = league != nullptr ? league->get_sub_league(sub_league_index) : nullptr;
    switch (kind) {
        // The Hall of Fame has no article of its own here. It goes out as career news, which takes
        // neither team nor sub-league.
        case HONOUR_HALL_OF_FAME:
            ::send_player_career_news(player, league);
            break;
        case HONOUR_PLAYER_OF_THE_WEEK:
            send_player_of_the_week_news(player, team, league, sub_league);
            break;
        case HONOUR_PITCHER_OF_THE_MONTH:
            send_pitcher_of_the_month_news(player, team, league, sub_league);
            break;
        case HONOUR_BATTER_OF_THE_MONTH:
            send_batter_of_the_month_news(player, team, league, sub_league);
            break;
        case HONOUR_ROOKIE_OF_THE_MONTH:
            send_rookie_of_the_month_news(player, team, league, sub_league);
            break;
        case HONOUR_BATTING_TRIPLE_CROWN:
            send_batting_triple_crown_news(player, league, sub_league);
            break;
        case HONOUR_PITCHING_TRIPLE_CROWN:
            send_pitching_triple_crown_news(player, league, sub_league);
            break;
        case HONOUR_BATTING_400:
            send_batting_400_news(player, league, sub_league);
            break;
        case HONOUR_BATTING_TITLE:
            send_batting_title_news(player, league, sub_league);
            break;
        case HONOUR_PITCHER_AWARD:
            send_pitcher_award_news(player, team, league, sub_league);
            break;
        case HONOUR_HITTER_AWARD:
            send_hitter_award_news(player, team, league, sub_league);
            break;
        case HONOUR_ROOKIE_AWARD:
            send_rookie_award_news(player, team, league, sub_league);
            break;
        // A kind without a case sends nothing and reports nothing, so a new honour stays silent
        // until it gets a case here.
        default:
            break;
    }
}

void NEWS_PLAYER_SERVICES::send_defense_awards_news(const char* winners, LEAGUE* league,
                                                    int32_t sub_league_index) {
    SUB_LEAGUE* sub_league = league != nullptr ? league->get_sub_league(sub_league_index) : nullptr;
    // A null winners text is replaced by an empty one, so the article function is never handed a
    // null character pointer.
    send_defense_award_news(winners != nullptr ? winners : "", league, sub_league);
}

// The person honoured is taken as a PERSON, so the award is not tied to human managers. As with
// the players' honours, the sub-league is resolved from the league and stays null without one.
void NEWS_PLAYER_SERVICES::send_manager_award_news(PERSON& manager, TEAM* team, LEAGUE* league,
                                                   int32_t sub_league_index) {
    SUB_LEAGUE* sub_league = league != nullptr ? league->get_sub_league(sub_league_index) : nullptr;
    ::send_manager_award_news(manager, team, league, sub_league);
}

void NEWS_PLAYER_SERVICES::send_owner_change_news(TEAM& team, COACH* old_owner, COACH& new_owner,
                                                  bool died) {
    ::send_owner_change_news(team, old_owner, new_owner, died);
}

// The letter quotes team.finances.budget as it stands, so the new budget must be stored before
// this call.
void NEWS_PLAYER_SERVICES::send_budget_letter(TEAM& team) { ::send_budget_letter(team); }

// The goal is worded from team.finances.owner_expectation at the time of the call, so it has to be
// decided first.
void NEWS_PLAYER_SERVICES::send_season_goal_letter(TEAM& team) { ::send_season_goal_letter(team); }

// dropped only selects the wording. The size quoted is read from team.finances.market, so the
// caller changes the value first and then passes the matching direction.
void NEWS_PLAYER_SERVICES::send_market_size_letter(TEAM& team, bool dropped) {
    ::send_market_size_letter(team, dropped);
}

// Works like the market letter: the rating quoted is the current team.finances.fan_loyalty, and
// dropped is not checked against it.
void NEWS_PLAYER_SERVICES::send_fan_loyalty_letter(TEAM& team, bool dropped) {
    ::send_fan_loyalty_letter(team, dropped);
}

void NEWS_PLAYER_SERVICES::send_unhappy_player_news(PLAYER& player, TEAM& team, LEAGUE* league) {
    ::send_unhappy_player_news(player, team, league);
}

void NEWS_PLAYER_SERVICES::send_drug_suspension_news(PLAYER& player, TEAM* team) {
    ::send_drug_suspension_news(player, team);
}

void NEWS_PLAYER_SERVICES::send_suspension_letter(PLAYER& player, bool drug) {
    ::send_suspension_letter(player, drug);
}

void NEWS_PLAYER_SERVICES::send_player_complaint_letter(PLAYER& player, TEAM& team) {
    // The role, extension and retirement letters are handed their manager, but this service only
    // knows the team. The manager's id is taken from the club and looked up, and the letter is
    // composed only when a record is found.
    if (HUMAN_MANAGER* manager = news::find_manager(news::club_manager(team)))
        ::send_player_complaint_letter(player, *manager);
}

// Only levels 3 to 6 have a reaction text of their own. When extension is set, loss is ignored.
void NEWS_PLAYER_SERVICES::send_fan_reaction_letter(TEAM& team, PLAYER& player, int32_t level, bool loss,
                                                    bool extension) {
    ::send_fan_reaction_letter(team, player, level, loss, extension);
}

void NEWS_PLAYER_SERVICES::send_arbitration_letter(PLAYER& player, TEAM& team, bool for_player,
                                                   bool by_player, bool declined) {
    ::send_arbitration_letter(player, team, for_player, by_player, declined);
}

// Picks one of three letters by kind. Declined and exercised have their own functions, and
// everything else becomes the letter about a team option.
void NEWS_PLAYER_SERVICES::send_option_letter(TEAM& team, PLAYER& player, int32_t kind) {
    switch (kind) {
        case OPTION_LETTER_DECLINED:
            ::send_option_declined_letter(team, player);
            break;
        case OPTION_LETTER_EXERCISED:
            ::send_option_exercised_letter(team, player);
            break;
        // This branch takes every remaining kind, not just the two team decisions, so a new kind
        // needs its own case above or it goes out as a team option letter. The flag is true only
        // for OPTION_LETTER_TEAM_DECISION_WITH_PLAYER_OPTION.
        default:
            ::send_team_option_letter(team, player, kind == OPTION_LETTER_TEAM_DECISION_WITH_PLAYER_OPTION);
            break;
    }
}

void NEWS_PLAYER_SERVICES::send_bonus_answer_letter(TEAM& team, PLAYER& player, int32_t answer) {
    ::send_bonus_answer_letter(team, player, answer);
}

void NEWS_PLAYER_SERVICES::send_unsigned_picks_letter(TEAM& team) { ::send_unsigned_picks_letter(team); }
void NEWS_PLAYER_SERVICES::send_signing_deadline_letter(TEAM& team, int32_t days_left) {
    ::send_signing_deadline_letter(team, days_left);
}

void NEWS_PLAYER_SERVICES::send_draft_concluded_letter(TEAM& team) { ::send_draft_concluded_letter(team); }

void NEWS_PLAYER_SERVICES::send_rule5_loss_letter(TEAM& team, PLAYER& player) { ::send_rule5_loss_letter(team, player); }

void NEWS_PLAYER_SERVICES::send_league_evolution_news(LEAGUE& league, int32_t change, bool increase, int32_t value) {
    ::send_league_evolution_news(league, change, increase, value);
}

void NEWS_PLAYER_SERVICES::send_top_prospects_news(const PTRARRAY& ranked, LEAGUE& league) {
    ::send_top_prospects_news(ranked, league);
}

void NEWS_PLAYER_SERVICES::send_compensation_given_letter(PLAYER& player, TEAM& signing_team,
                                                          TEAM& former_team, int32_t round) {
    ::send_compensation_given_letter(player, signing_team, former_team, round);
}

void NEWS_PLAYER_SERVICES::send_compensation_received_letter(PLAYER& player, TEAM& signing_team,
                                                             TEAM& former_team, int32_t round) {
    ::send_compensation_received_letter(player, signing_team, former_team, round);
}

void NEWS_PLAYER_SERVICES::send_claim_withdrawn_letter(TEAM& waiving_team, TEAM& claiming_team,
                                                       PLAYER& player) {
    ::send_claim_withdrawn_letter(waiving_team, claiming_team, player);
}

void NEWS_PLAYER_SERVICES::send_waiver_claim_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    ::send_waiver_claim_letter(waiving_team, claiming_team, player);
}

void NEWS_PLAYER_SERVICES::send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team) {
    ::send_claim_invalid_letter(player, claiming_team);
}

void NEWS_PLAYER_SERVICES::send_staff_leaving_letter(TEAM& team, const std::string& list) {
    ::send_staff_leaving_letter(team, list);
}

// The second team is left unnamed because the letter is composed from the affiliate alone. The
// parameter stays so that the signature matches the base class's virtual method.
void NEWS_PLAYER_SERVICES::send_roster_moves_message(TEAM& affiliate, TEAM&) { ::send_roster_moves_letter(affiliate); }

void NEWS_PLAYER_SERVICES::send_manager_fired_news(TEAM& team, COACH& coach, bool general_manager) {
    ::send_manager_fired_news(team, coach, general_manager);
}

void NEWS_PLAYER_SERVICES::send_human_manager_fired_news(TEAM& team, HUMAN_MANAGER& manager) {
    ::send_human_manager_fired_news(team, manager);
}

void NEWS_PLAYER_SERVICES::send_firing_message(TEAM& team, HUMAN_MANAGER& manager) {
    ::send_firing_message(team, manager);
}

// The caller gives only team and manager, so league and sub-league are looked up from the ids on
// the team. The team must already carry the right ids. If the league is not found, both go on as
// null and the news is still sent.
void NEWS_PLAYER_SERVICES::send_manager_hired_news(TEAM& team, HUMAN_MANAGER& manager) {
    LEAGUE* league = lookups().league(team.league_id);
    SUB_LEAGUE* sub_league = league != nullptr ? league->get_sub_league(team.sub_league_id) : nullptr;
    ::send_manager_hired_news(team, manager, league, sub_league);
}

void NEWS_PLAYER_SERVICES::send_promotion_letter(HUMAN_MANAGER& manager) { ::send_promotion_letter(manager); }

void NEWS_COACH_SERVICES::send_staff_offer_answer_letter(TEAM* organization, COACH& coach, int32_t answer) {
    // The free function takes the organization by reference, so a null one has to be stopped here.
    // In that case no letter is written.
    if (organization != nullptr) ::send_staff_offer_answer_letter(*organization, coach, answer);
}

// A null report is allowed. The letter then goes out without the scout's evaluation, and the
// player is still put on the recipient's shortlist.
void NEWS_COACH_SERVICES::send_scout_shortlist_letter(PLAYER& player, COACH& coach, SCOUTING_REPORT* report) {
    ::send_scout_shortlist_letter(player, coach, report);
}

// Reaches send_discovery_letter, whose name differs from the service's. That function also
// shortlists the player and accepts a null report.
void NEWS_COACH_SERVICES::send_nation_discovery_letter(PLAYER& player, COACH& coach, NATION& nation,
                                                       SCOUTING_REPORT* report) {
    ::send_discovery_letter(player, coach, nation, report);
}

// Unpacks the series by its named indices into the three separate arguments of the report. The
// parameter is a reference to an array of exactly COACH_NEXT_SERIES_VALUES elements, so an array
// of another length does not compile.
void NEWS_COACH_SERVICES::send_advance_scouting_letter(COACH& coach,
                                                       const int32_t (&series)[COACH_NEXT_SERIES_VALUES]) {
    ::send_advance_scouting_report(coach, series[COACH_SERIES_HOME], series[COACH_SERIES_AWAY],
                                   series[COACH_SERIES_GAMES]);
}

void NEWS_COACH_SERVICES::send_team_scouting_letter(TEAM& team, COACH& coach) {
    ::send_team_scouting_summary(team, coach);
}

void NEWS_COACH_SERVICES::send_organization_scouting_letter(TEAM& team, COACH& coach) {
    ::send_organization_scouting_summary(team, coach);
}

void NEWS_COACH_SERVICES::send_league_scouting_letter(LEAGUE* league, COACH& coach) {
    // The league is dereferenced twice below, for the summary itself and for the id that selects
    // the reported players, so a null league ends the matter here.
    if (league != nullptr)
        ::send_league_scouting_summary(*league, coach, get_league_scouting_players(league->league_id));
}

void NEWS_COACH_SERVICES::send_draft_pool_scouting_letter(LEAGUE& league, COACH& coach) {
    // The collected pool is a pointer and may be null. The summary takes it by reference, so
    // without a pool no letter is sent.
    if (const PTRARRAY* pool = collect_draft_pool(league)) ::send_draft_pool_scouting_summary(league, coach, *pool);
}

namespace {

// Every world starts with its texts read afresh. Reading them shuffles them, and the engine keeps its
// place in each category and what it has used as texts are chosen; texts left from a world loaded
// before would make this world's news, and the draws their tokens make, depend on what was played
// earlier in the program. The reading draws from a generator of its own, started where the game's
// stands, so that what follows the load does not depend on it either.
bool load_world_texts(DATABASE& database) {
    // The engine is created once and kept for the whole program, and later loads only read texts
    // into the existing one. The nothrow form of new gives null instead of throwing, which is what
    // makes the test below work.
    if (gs_text_engine == nullptr) {
        gs_text_engine = new (std::nothrow) TEXT_ENGINE;
        if (gs_text_engine == nullptr) {
            fatal_error_exit("load_database - could not create text_engine");
            return false;
        }
        add_to_log_file("startup", "text engine loaded", false);
    }
    // Copies the state, not the generator. If the game stands at state S and the reading makes 500
    // draws, text_draws moves on by 500 while the game's generator is still at S afterwards.
    GAME_RANDOM text_draws(current_random_source().get_state());
    // Must be fetched before the next line. Once text_draws is installed, current_random_source()
    // answers with that one and the game's generator could no longer be reached this way.
    GAME_RANDOM& game_draws = current_random_source();
    // From here the global random source points at a local variable. Every way out of the function
    // has to install game_draws again first, or the pointer would outlive text_draws.
    install_random_source(&text_draws);
    // A folder object of its own, so that entering "text" below is done on this object and not on
    // the database's.
    FOLDER own_text(*database.get_league_folder());
    bool own_file_loaded = false;
    // The order counts: the file is looked for only after the subfolder has been entered. A world
    // without the folder or the file simply goes on to the default texts, with no log line about
    // its own file.
    if (own_text.enter_folder("text") && own_text.file_exists("english.xml")) {
        own_file_loaded = gs_text_engine->my_load_text_file(&database);
        add_to_log_file("load_database",
                        own_file_loaded ? "Specific text file for database found and loaded"
                                        : "Error, could not load specific text file for database",
                        false);
    }
    // Reached both when the world has no text file and when reading it failed. The null argument
    // asks for the default texts instead of a database's own.
    if (!own_file_loaded) {
        if (!gs_text_engine->my_load_text_file(nullptr)) {
            // The game's generator goes back before the error exit too, so nothing that runs
            // during or after it draws from the local one.
            install_random_source(&game_draws);
            fatal_error_exit("load_database - Error, could not load default text file");
            return false;
        }
        add_to_log_file("load_database", "default text file loaded", false);
    }
    install_random_source(&game_draws);
    return true;
}

// Gathers what the engine last composed into the struct the database reads. It composes nothing
// itself, so it is meant to be called after a story has been started or advanced.
DATABASE::STORYLINE_ARTICLE_OUTPUT last_article(const STORYLINE_ENGINE& engine) {
    DATABASE::STORYLINE_ARTICLE_OUTPUT article;
    article.first_person = engine.first_person;
    article.first_team = engine.first_team;
    article.first_league = engine.first_league;
    article.effects = engine.effects;
    // Subject and text are handed over as addresses inside the engine, not as copies. They stay
    // valid only while the engine lives and show its current contents, so the caller should use
    // them before the engine writes its next article.
    article.subject = &engine.subject;
    article.text = &engine.text;
    return article;
}

}  // namespace

void install_database_news_services() {
    // This is a static member, one table for the whole program rather than one per database.
    // Installing twice just writes the same entries again.
    DATABASE::NEWS_SERVICES& news = DATABASE::news_services;
    news.create_storyline_engine = [](DATABASE& database) {
        // The caller receives an engine made with plain new and has to give it back through
        // destroy_storyline_engine.
        return new STORYLINE_ENGINE(&database, &DATABASE::choose_storyline_participants, &database);
    };
    // The deletion is done here, where STORYLINE_ENGINE is a complete type and its destructor
    // runs. A null pointer is harmless to delete.
    news.destroy_storyline_engine = [](STORYLINE_ENGINE* engine) { delete engine; };
    // The return type has to be spelled out. A lambda without it would return the array by value,
    // and the caller would work on a copy instead of the engine's list.
    news.storylines = [](STORYLINE_ENGINE& engine) -> PTRARRAY& { return engine.storylines; };
    news.ongoing_stories = [](STORYLINE_ENGINE& engine) -> PTRARRAY& { return engine.ongoing_stories; };
    news.free_storylines = [](STORYLINE_ENGINE& engine) { engine.free_storylines(); };
    news.free_ongoing_stories = [](STORYLINE_ENGINE& engine) { engine.free_ongoing_stories(); };
    news.import_storyline_folder = [](STORYLINE_ENGINE& engine, const FOLDER& folder) {
        return engine.import_folder(folder);
    };
    // Only records the wish in the engine. Nothing is started here, and a later call replaces the
    // earlier choice.
    news.force_storyline = [](STORYLINE_ENGINE& engine, STORYLINE* storyline) {
        engine.forced_storyline = storyline;
    };
    news.start_storyline = [](STORYLINE_ENGINE& engine, int32_t event, const CALENDAR_DATE& date,
                              const TEXT_ARGUMENTS& subjects) {
        return engine.start_storyline_in_engine(event, date, subjects);
    };
    news.advance_ongoing_story = [](STORYLINE_ENGINE& engine, const CALENDAR_DATE& date) {
        return engine.advance_ongoing_story(date);
    };
    news.last_article = &last_article;
    news.load_world_texts = &load_world_texts;
}

void install_news_services() {
    // Fills the database's table first and then adds the one entry that belongs to the separate
    // storyline_services table. A program that calls only the inner function leaves that letter
    // uninstalled.
    install_database_news_services();
    DATABASE::storyline_services.send_suspension_letter = [](PLAYER& player) {
        ::send_suspension_letter(player, false);
    };
}

void NEWS_PLAYER_SERVICES::send_trade_proposal_letter(TEAM& proposing_team, TEAM& receiving_team, TRADE& trade) {
    ::send_trade_proposal_letter(proposing_team, receiving_team, trade);
}

void NEWS_PLAYER_SERVICES::send_trade_answer_letter(TEAM& answering_team, TEAM& proposing_team, TRADE& trade,
                                                    int32_t grade) {
    ::send_trade_answer_letter(answering_team, proposing_team, trade, grade);
}

void NEWS_PLAYER_SERVICES::send_waiver_trade_letter(TEAM& team, TEAM& other_team, bool completed) {
    ::send_waiver_trade_letter(team, other_team, completed);
}

void NEWS_PLAYER_SERVICES::send_claim_executed_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    ::send_claim_executed_letter(waiving_team, claiming_team, player);
}

void NEWS_PLAYER_SERVICES::send_claim_approved_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) {
    ::send_claim_approved_letter(waiving_team, claiming_team, player);
}

void NEWS_PLAYER_SERVICES::send_trade_news(TRADE& trade) { ::send_trade_news(trade); }

// Answers from the world's texts when there is an engine and otherwise leaves the answer to the
// base class.
const ZIRK_STRING& NEWS_PLAYER_SERVICES::get_category_text(int32_t category, PERSON* first, PERSON* second,
                                                         int32_t selector) {
    // The engine exists only once a world's texts have been loaded, so a call before that must not
    // reach the pointer.
    if (gs_text_engine == nullptr) return GAME_DATABASE_PLAYER_SERVICES::get_category_text(category, first, second, selector);
    // The engine takes five pairs of a record and its type, then the selector. A missing second
    // person gets TEXT_ARG_NONE, so that its type agrees with the null pointer, and the last three
    // pairs are unused.
    return gs_text_engine->get_category_text(category, first, TEXT_ARG_PERSON, second,
                                             second != nullptr ? TEXT_ARG_PERSON : TEXT_ARG_NONE, nullptr,
                                             TEXT_ARG_NONE, nullptr, TEXT_ARG_NONE, nullptr, TEXT_ARG_NONE, selector);
}
