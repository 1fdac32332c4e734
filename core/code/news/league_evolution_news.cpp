// The "BREAKING NEWS" articles of a league changing its structure and rules, with the dated line of the
// league's evolution list.
#include <string>

#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "mytools/number_texts.h"
#include "news/articles.h"
#include "news/news_composing.h"

using namespace news;

namespace {

// The rule changes that share one pattern: "%n" the new value in headline
// (types 4..7) and body, the short line "%w" / "%g".
struct RULE_CHANGE {
    // Starts with a blank because send_league_evolution_news puts the league's abbreviation
    // directly in front. It may lack "%n"; the replacement then finds nothing to change.
    const char* headline;
    // Used when the value rises, body_down when it falls. Each text holds "%n" once, as compose
    // replaces only the first one it finds.
    const char* body_up;
    const char* body_down;
    // Goes into the league's evolution list and not into the article. "%w" takes word_up or
    // word_down, "%g" the new value, as in "Active roster size increased to 26 players."
    const char* short_line;
    const char* word_up;
    const char* word_down;
};

// The general headline for changes that don't name a value. The blank at its start separates it
// from the league's abbreviation.
const char* const RULE_HEADLINE = " BREAKING NEWS: Rule Change Announced";

// Finds the texts of a change that follows the shared pattern, or null for one that compose must
// word itself. The rows are static, so the pointer returned stays valid after the call. A change
// added here also needs its case in new_rule_value, or its article would print 0.
const RULE_CHANGE* rule_change(int32_t change) {
    static const RULE_CHANGE ACTIVE = {" BREAKING NEWS: Active Roster Size Now %n",
                                       "League officials have just announced that the active roster size "
                                       "limit has been increased to %n players.",
                                       "League officials have just announced that the active roster size "
                                       "limit has been lowered to %n players.",
                                       "Active roster size %w to %g players.",
                                       "increased",
                                       "lowered"};
    static const RULE_CHANGE EXPANDED = {" BREAKING NEWS: Expanded Roster Size Now %n",
                                         "League officials have just announced that the expanded roster size "
                                         "limit has been increased to %n players.",
                                         "League officials have just announced that the expanded roster size "
                                         "limit has been lowered to %n players.",
                                         "Expanded roster size %w to %g players.",
                                         "increased",
                                         "lowered"};
    // The sentence about the expanded roster is plain text. Composing the article sets neither
    // limit, so the text holds only if the expanded limit has been changed along with the
    // secondary one.
    static const RULE_CHANGE SECONDARY = {
        " BREAKING NEWS: Secondary Roster Size Now %n",
        "League officials have just announced that the secondary roster size limit has been increased to %n "
        "players. "
        "Meanwhile, expanded roster size has been set to the same number of players.",
        "League officials have just announced that the secondary roster size limit has been lowered to %n "
        "players. "
        "Meanwhile, expanded roster size has been set to the same number of players.",
        "Secondary roster size %w to %g players.",
        "increased",
        "lowered"};
    static const RULE_CHANGE DISABLED_LIST = {" BREAKING NEWS: Disabled List Length Now %n Days",
                                              "League officials have just announced that the length of the "
                                              "minimum stay on the disabled list has been "
                                              "increased to %n days.",
                                              "League officials have just announced that the length of the "
                                              "minimum stay on the disabled list has been "
                                              "decreased to %n days.",
                                              "Disabled list length %w to %g days.",
                                              "increased",
                                              "shortened"};
    static const RULE_CHANGE DFA = {
        RULE_HEADLINE,
        "League officials have just announced that the DFA period length has been increased to %n days.",
        "League officials have just announced that the DFA period length has been shortened to %n days.",
        "DFA period length %w to %g days.",
        "increased",
        "shortened"};
    static const RULE_CHANGE WAIVERS = {
        RULE_HEADLINE,
        "League officials have just announced that the waiver period length has been increased to %n days.",
        "League officials have just announced that the waiver period length has been shortened to %n days.",
        "Waiver period length %w to %g days.",
        "increased",
        "shortened"};
    static const RULE_CHANGE FREE_AGENCY = {RULE_HEADLINE,
                                            "League officials have just announced that the minimum service "
                                            "time required to reach free agency has been "
                                            "increased to %n years. This will result in a longer period "
                                            "which teams have control over their young "
                                            "players.",
                                            "League officials have just announced that the minimum service "
                                            "time required to reach free agency has been "
                                            "decreased to %n years. This will enable players to test the "
                                            "open market earlier and thus earn more money "
                                            "during their career.",
                                            "Free agency minimum service time %w to %g years.",
                                            "increased",
                                            "decreased"};
    static const RULE_CHANGE ARBITRATION = {RULE_HEADLINE,
                                            "League officials have just announced that the minimum service "
                                            "time required to be arbitration eligible has "
                                            "been increased to %n years. This ensures a longer period which "
                                            "teams can pay their young players the "
                                            "minimum salary, resulting in better payroll flexibility.",
                                            "League officials have just announced that the minimum service "
                                            "time required to be arbitration eligible has "
                                            "been decreased to %n years. This will enable players to earn "
                                            "higher salaries through arbitration one year "
                                            "earlier than before.",
                                            "Arbitration eligibility minimum service time %w to %g years.",
                                            "increased",
                                            "decreased"};
    switch (change) {
        case EVOLUTION_ACTIVE_ROSTER:
            return &ACTIVE;
        case EVOLUTION_EXPANDED_ROSTER:
            return &EXPANDED;
        case EVOLUTION_SECONDARY_ROSTER:
            return &SECONDARY;
        case EVOLUTION_DISABLED_LIST:
            return &DISABLED_LIST;
        case EVOLUTION_DFA_PERIOD:
            return &DFA;
        case EVOLUTION_WAIVER_PERIOD:
            return &WAIVERS;
        case EVOLUTION_FREE_AGENCY_YEARS:
            return &FREE_AGENCY;
        case EVOLUTION_ARBITRATION_YEARS:
            return &ARBITRATION;
        default:
            // Null sends compose on to its own switch; it does not mean that the change is
            // unknown.
            return nullptr;
    }
}

// The league's new value of a rule change.
int32_t new_rule_value(const LEAGUE& league, int32_t change) {
    // These are the values the league holds now. The rule must therefore be changed before the
    // news is sent, or the article would announce the old number as the new one. The cases match
    // those of rule_change one for one.
    switch (change) {
        case EVOLUTION_ACTIVE_ROSTER:
            return league.rules_active_roster_limit;
        case EVOLUTION_EXPANDED_ROSTER:
            return league.rules_expanded_roster_limit;
        case EVOLUTION_SECONDARY_ROSTER:
            return league.rules_secondary_roster_limit;
        case EVOLUTION_DISABLED_LIST:
            return league.rules_disabled_list_days;
        case EVOLUTION_DFA_PERIOD:
            return league.rules_dfa_period_length;
        case EVOLUTION_WAIVER_PERIOD:
            return league.rules_waiver_period_length;
        case EVOLUTION_FREE_AGENCY_YEARS:
            return league.rules_fa_minimum_years;
        case EVOLUTION_ARBITRATION_YEARS:
            return league.rules_salary_arbitration_minimum_years;
        default:
            // Not reached from compose, which asks only for changes that have a row in
            // rule_change.
            return 0;
    }
}

// "<owner full name>," or "the" for a club without an owner.
std::string owner_text(const TEAM& team) {
    const int32_t owner_id = team.staff[TEAM_STAFF_OWNER];
    const COACH* owner = owner_id > 0 ? lookups().coach(owner_id) : nullptr;
    // Both forms fit in front of the words "owner of the" in the bodies: either the full name with
    // its comma, or "the". The name is copied into a std::string at once, so nothing keeps a
    // pointer into the returned text.
    return owner != nullptr ? std::string(owner->get_full_name(false).c_str()) + "," : "the";
}

// The texts that compose fills and send_league_evolution_news hands out: headline and body go to
// the message, short_line and entry_value to the league's evolution list.
struct ARTICLE {
    std::string headline;
    std::string body;
    std::string short_line;
    // Stays 0 for changes that have no value to record: expansion, relocation, new nickname and
    // the two mound changes.
    int32_t entry_value = 0;
};

// Writes the texts of one change into the article and returns false if there is nothing to tell.
// The meaning of value depends on the change: a team id for relocation and nickname, the number of
// games added for a longer schedule, a sub-league's id for the designated hitter. The league must
// already be in its new state, as names, limits and flags are read from it.
bool compose(LEAGUE& league, int32_t change, bool increase, int32_t value, ARTICLE& a) {
    // Changes with a shared pattern are finished here and ignore value; the switch below sees only
    // the others.
    if (const RULE_CHANGE* rule = rule_change(change)) {
        const std::string new_value = number(new_rule_value(league, change));
        a.headline = rule->headline;
        // Some headlines have no "%n" and stay as they are.
        replace_first(a.headline, "%n", new_value);
        a.body = increase ? rule->body_up : rule->body_down;
        replace_first(a.body, "%n", new_value);
        a.short_line = rule->short_line;
        // The word follows the caller's flag and not a comparison of numbers, since the old value
        // is no longer known here. A wrong flag would pair "lowered" with a raised limit.
        replace_first(a.short_line, "%w", increase ? rule->word_up : rule->word_down);
        replace_first(a.short_line, "%g", new_value);
        // The same number that the texts show, kept as a number for the evolution list.
        a.entry_value = new_rule_value(league, change);
        return true;
    }
    switch (change) {
        case EVOLUTION_EXPANSION: {
            a.headline = " BREAKING NEWS: League Expands By Two Teams";
            a.body =
                "Today the %ln announced the league expansion by two teams! The new teams are the %t1 and "
                "the "
                "%t2.\n\nExisting teams have to submit the protection lists for the upcoming expansion draft "
                "until "
                "tomorrow. The draft itself is held one day later.\n\nThis event marks a new era in %ln "
                "history!";
            // Called twice on purpose: the body names the league twice, and each call replaces one
            // "%ln".
            replace_first(a.body, "%ln", league.name.c_str());
            replace_first(a.body, "%ln", league.name.c_str());
            a.short_line = "League expansion by two teams: %t1 and %t2.";
            PTRARRAY teams;
            league.get_teams(teams);
            // Counts only the expansion clubs found, so it is apart from the loop's k.
            int32_t i = 0;
            for (int32_t k = 0; k < teams.get_count(); ++k) {
                const TEAM* team = teams.get_as<TEAM>(k);
                // The clubs that await their expansion draft.
                if (team == nullptr || team->expansion_team == 0) continue;
                // The first expansion club fills "%t1" and the second "%t2", whatever their places
                // in the league's list: clubs at places 4 and 17 still get 1 and 2. The texts have
                // room for two.
                const std::string token = "%t" + number(++i);
                replace_first(a.body, token.c_str(), club_name(*team, true));
                // The short line has the same two tokens as the body, so both name the clubs in
                // the same order.
                replace_first(a.short_line, token.c_str(), club_name(*team, true));
            }
            return true;
        }
        case EVOLUTION_RELOCATION:
        case EVOLUTION_NEW_NICKNAME: {
            const TEAM* team = lookups().team(value);
            // Without the club neither article can be written, and false keeps the message and the
            // evolution entry from being made.
            if (team == nullptr) return false;
            // The name is looked up for the season before the current one, because the club
            // already bears its new name when the news is sent. Asking for the current name would
            // make the article say that a club moved to where it is.
            const std::string old_name = get_historical_name(*team, league.season_year - 1, true).c_str();
            // The current name without nickname, which after a move is the new place.
            const std::string city = get_name(*team, false).c_str();
            if (change == EVOLUTION_RELOCATION) {
                a.headline = " BREAKING NEWS: %on Move To %n";
                // "%on" and "%n" don't overlap, as "%n" is not contained in "%on", so the old name
                // can't take the place of the new one.
                replace_first(a.headline, "%on", old_name);
                replace_first(a.headline, "%n", city);
                a.body =
                    "Disappointed by the lack of recent success and a below-average fan support, %o owner of "
                    "the %on "
                    "has decided to pack his bags and move the franchise to %n. The team will be called the "
                    "%cn, and "
                    "a new color scheme and uniform has been revealed already.\n\nBaseball fans in %n "
                    "celebrated all "
                    "day after the announcement, looking forward to big league baseball in %s-seat %p.";
                // "%o" is also the start of "%on". The replacement hits the right one because "%o
                // owner" stands ahead of the first "%on" in the text; a new wording has to keep
                // that order.
                replace_first(a.body, "%o", owner_text(*team));
                replace_first(a.body, "%on", old_name);
                // The body names the new city twice, once for the move and once for its fans, so
                // the replacement is done twice.
                replace_first(a.body, "%n", city);
                replace_first(a.body, "%n", city);
                // The club's tag carries the present name, in contrast to "%on" with the old one.
                replace_first(a.body, "%cn", club_tag(*team, true));
                const PARK* park = lookups().park(team->park_id);
                // An unknown park leaves its name empty and gives 0 seats below, so the tokens
                // themselves never show in the article.
                replace_first(a.body, "%p", park != nullptr ? park->name.c_str() : "");
                replace_first(a.body, "%s", number(park != nullptr ? park->capacity : 0));
                a.short_line = "The %on relocate to %n.";
                replace_first(a.short_line, "%on", old_name);
                replace_first(a.short_line, "%n", city);
            } else {
                // Already the new nickname, since it is read from the club as it is now.
                const std::string nickname = team->nickname.c_str();
                a.headline = " BREAKING NEWS: %on Renamed To %n";
                replace_first(a.headline, "%on", old_name);
                // In the headline "%n" is the nickname, but in the body below it is the city of
                // the fans. The token has no fixed meaning across the texts.
                replace_first(a.headline, "%n", nickname);
                a.body =
                    "Hoping for a breeze of fresh air after disappointing seasons recently, %o owner of the "
                    "%on has "
                    "decided to rename the franchise to the %e. A new color scheme and uniform has been "
                    "revealed "
                    "already.\n\nFans in %n seem to like the change as polls show an increase of interest "
                    "for the "
                    "team.";
                // The same order as in the relocation text: "%o" stands before "%on", so the first
                // match is the owner.
                replace_first(a.body, "%o", owner_text(*team));
                replace_first(a.body, "%on", old_name);
                // Here the club appears under its new name, as a tag.
                replace_first(a.body, "%e", club_tag(*team, true));
                replace_first(a.body, "%n", city);
                a.short_line = "The %on change nickname to %n.";
                replace_first(a.short_line, "%on", old_name);
                replace_first(a.short_line, "%n", nickname);
            }
            return true;
        }
        case EVOLUTION_SCHEDULE_LENGTH: {
            // The new total per team, read from the league. The caller's value is the difference
            // and is printed only in the text for a longer season.
            const std::string games = number(league.rules_schedule_games_per_team);
            a.headline = " BREAKING NEWS: Schedule Length %w to %g Games";
            replace_first(a.headline, "%w", increase ? "Increases" : "Shortened");
            // In the headline and the short line "%g" is the new total, while in the body it is
            // the number of games added. Going from 154 to 162 games, with value 8, gives
            // "Increases to 162 Games" here and "grow by 8 games" in the body.
            replace_first(a.headline, "%g", games);
            a.body =
                increase
                    ? "In an effort to generate more revenue, league officials today announced that the "
                      "schedule "
                      "length for the following seasons will grow by %g games. Teams will now play a total "
                      "of %t "
                      "games during the regular season.\n\nPlayers were not happy with the change, fearing "
                      "even "
                      "more wear and tear during the prolonged season. Fans meanwhile seem to be generally "
                      "pleased, the change gives them the chance to enjoy watching their favorite players "
                      "more "
                      "often."
                    : "In an effort to decrease the wear and tear on players during the season, league "
                      "officials "
                      "have decided to cut down the length of the regular season to %t games. Ticket prices "
                      "are "
                      "expected to rise accordingly in order to compensate for the projected loss in "
                      "revenue.\n\nPlayers welcomed the change, as a shorter season means less risk for "
                      "injury "
                      "and fatigue-related issues.";
            // The text for a shorter season has no "%g", so value has no effect on it; only the
            // new total appears there.
            replace_first(a.body, "%g", number(value));
            replace_first(a.body, "%t", games);
            a.short_line = "Schedule length %w to %g games.";
            replace_first(a.short_line, "%w", increase ? "increases" : "shortened");
            replace_first(a.short_line, "%g", games);
            // The entry records the new total and not the difference.
            a.entry_value = league.rules_schedule_games_per_team;
            return true;
        }
        case EVOLUTION_DESIGNATED_HITTER: {
            // The rule belongs to a sub-league, so value selects which one; an unknown one ends
            // without an article.
            const SUB_LEAGUE* sub_league = league.get_sub_league(value);
            if (sub_league == nullptr) return false;
            // The direction comes from the sub-league's present setting and not from the increase
            // flag, so the setting has to be changed before the news is sent.
            const bool uses_dh = sub_league->designated_hitter != 0;
            a.headline = uses_dh ? " BREAKING NEWS: %s Institutes Designated Hitter"
                                 : " BREAKING NEWS: %s Gets Rid Of Designated Hitters";
            // The headline uses the abbreviation, the body and the short line the full name.
            replace_first(a.headline, "%s", sub_league->abbr.c_str());
            a.body = uses_dh
                         ? "League officials have just announced that the %s has established the designated "
                           "hitter "
                           "rule. The move is intended to add more offense to the game."
                         : "League officials have just announced that the %s no longer allows the use of "
                           "designated hitters, forcing pitchers to hit for themselves. The rule change is "
                           "intended to bring back a new level of strategy to the game.";
            replace_first(a.body, "%s", sub_league->name.c_str());
            a.short_line =
                uses_dh ? "%s introduces Designated Hitter rule." : "%s removes Designated Hitter rule.";
            replace_first(a.short_line, "%s", sub_league->name.c_str());
            // 1 records that the rule was introduced, 0 that it was removed.
            a.entry_value = uses_dh ? 1 : 0;
            return true;
        }
        case EVOLUTION_REFUSE_ASSIGNMENT: {
            a.headline = RULE_HEADLINE;
            // The league's flag is a negative one: nonzero means that players can't refuse. The
            // flag alone picks the text; increase and value are not looked at.
            const bool disabled = league.refuse_assignment_disabled != 0;
            a.body =
                disabled
                    ? "League officials have just announced a rule change which removes the right for "
                      "veteran "
                      "player to refuse their demotion to a minor league team. This change should give "
                      "teams more flexibility for setting up the active roster."
                    : "League officials have just announced a rule change which introduces the right for "
                      "players with 6 years or more of major league service to refuse a demotion to a "
                      "minor league team. This change will give veteran players more job security.";
            a.short_line = disabled ? "Removed right to refuse minor league assignment."
                                    : "Introduced right to refuse minor league assignment.";
            // Records the flag as it stands, so 1 means that the right was removed. The entry for
            // minor league options below goes the other way, with 1 for introduced.
            a.entry_value = disabled ? 1 : 0;
            return true;
        }
        case EVOLUTION_MINOR_LEAGUE_OPTIONS: {
            a.headline = RULE_HEADLINE;
            // Read from the league after the change, like the right to refuse above, but here
            // nonzero means that the rule is in force.
            const bool options = league.rules_minor_league_options != 0;
            a.body =
                options
                    ? "League officials have just announced the introduction of minor league options. "
                      "Players "
                      "have three option years which they can spend in the minor leagues while on the "
                      "secondary roster. Players out of options may not be demoted without clearing "
                      "irrevocable waivers."
                    : "League officials have just announced that minor league option years are no longer "
                      "valid. Players can now be demoted without clearing waivers unless they have the right "
                      "to refuse a demotion.";
            a.short_line =
                options ? "Introduced minor league options." : "Removed minor league options system.";
            a.entry_value = options ? 1 : 0;
            return true;
        }
        case EVOLUTION_MOUND_LOWERED:
            a.headline = " BREAKING NEWS: Mound Lowered, Offense Expected";
            a.body =
                "League officials have just announced that the maximum height of the pitching mound has been "
                "reduced. "
                "This will likely result in an increased offense, making the game more attractive to fans. "
                "Last year "
                "players hit just a combined %e in the %l.";
            // The text calls this last year's average, so it reads right only while the league's
            // batting totals still hold the season that was played before the change.
            replace_first(a.body, "%e", format_rate_3(league.season_batting_totals[0].avg));
            replace_first(a.body, "%l", league.name.c_str());
            // Has no tokens to fill, and entry_value keeps its 0, since the league's entry needs
            // no number for the mound.
            a.short_line = "Mound height lowered, more offense expected.";
            return true;
        case EVOLUTION_MOUND_RAISED:
            a.headline = " BREAKING NEWS: Mound Height Increased";
            a.body =
                "League officials have just announced that the maximum height of the pitching mound has been "
                "increased. This will likely result in a deflated offense, making the game more attractive "
                "to "
                "defensive-minded fans. Last season, pitchers has a combined ERA of %e in the %l.";
            // In this text "%e" is the earned run average from the league's pitching totals, where
            // the text for the lowered mound puts the batting average. The season's totals must
            // still be in place here as well.
            replace_first(a.body, "%e", double_to_string(league.season_pitching_totals.era, 2).c_str());
            replace_first(a.body, "%l", league.name.c_str());
            a.short_line = "Mound height increased, less offense expected.";
            return true;
        default:
            // An unknown change writes nothing, and the caller then drops the news entirely.
            return false;
    }
}

}  // namespace

// Announces one change of the league's structure or rules: compose writes the texts from the
// league's present state, the short line goes to the evolution list, and the message goes out to
// the whole league. Call it after the change has been made, with increase telling the direction
// for roster sizes, periods, service years and schedule length.
void send_league_evolution_news(LEAGUE& league, int32_t change, bool increase, int32_t value) {
    ARTICLE article;
    // Leaves before a message or an entry is made, so the evolution list never gets a line for
    // news that could not be written.
    if (!compose(league, change, increase, value, article)) return;
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_NEWS, MESSAGE_CATEGORY_GENERAL_NEWS,
                                        MESSAGE_SENDER_LEAGUE, league.league_id);
    message->recipient_manager_id = RECIPIENT_WHOLE_LEAGUE;
    message->add_league_id(league.league_id);
    // The list stores the short line, the change and its value; the article's headline and body go
    // only into the message. The change is narrowed to 8 bits, so its codes must stay within 0 to
    // 255 to be kept unaltered.
    league.add_evolution_entry(article.short_line.c_str(), static_cast<uint8_t>(change), article.entry_value);
    // The abbreviation and the headline are joined without a separator, as the headlines bring
    // their own leading blank.
    post(message, std::string(league.abbr.c_str()) + article.headline, article.body);
}
