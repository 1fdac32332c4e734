// The grammar pass over the news' texts: articles before words and numbers, counts of one, compound ages,
// and the article of an injury's name.
#include <gtest/gtest.h>

#include <string>

#include "news/text_grammar.h"

namespace {

// The pass edits its argument in place, so the text is taken by value and the changed copy
// returned, which lets the table rows stay plain literals.
std::string tidied(std::string text) {
    news::tidy_english(text);
    return text;
}

// The article follows the spoken number, not its first digits: 11 and 11,000 take "an" (eleven),
// but 110 and 1,800 take "a" (one hundred, one thousand). Letters follow their names, as in "an
// MVP". An A that is a grade or class, as in "Class A affiliate", must stay, and so must the
// article before a link in angle brackets.
TEST(TextGrammar, ArticlesFitTheSoundOfTheNextWordOrNumber) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"in a 11-7 game", "in an 11-7 game"},
        {"an 7-run inning", "a 7-run inning"},
        {"after a 8-run inning", "after an 8-run inning"},
        {"a 18-year-old", "an 18-year-old"},
        {"a 80-win season and a 110-loss one", "an 80-win season and a 110-loss one"},
        {"a 11,000 crowd and a 1,800 crowd", "an 11,000 crowd and a 1,800 crowd"},
        {"with a 8.50 ERA", "with an 8.50 ERA"},
        {"a .300 hitter", "a .300 hitter"},
        {"a inning, an game", "an inning, a game"},
        {"a one-run lead, a unanimous pick, a European", "a one-run lead, a unanimous pick, a European"},
        {"an hour, a MVP, a RBI single, an DH", "an hour, an MVP, an RBI single, a DH"},
        {"A 8-hit shutout. A 11-inning win", "An 8-hit shutout. An 11-inning win"},
        {"Out With A Elbow Sprain", "Out With An Elbow Sprain"},
        {"his Class A affiliate, rated A overall", "his Class A affiliate, rated A overall"},
        {"Triple-A affiliate", "Triple-A affiliate"},
        {"a <Ernesto Ortiz:player#12> moment", "a <Ernesto Ortiz:player#12> moment"},
        {"a Uribe homer, a Ortiz homer", "a Uribe homer, an Ortiz homer"},
    };
    for (const auto& c : cases) EXPECT_EQ(tidied(c.in), c.out) << c.in;
}

// Only a whole count of one makes the noun singular; the 1 that ends 11, 21, 0.1 or 2-1 does not.
// Ages are joined with hyphens when "year" is singular, so "18 years old" stays as it is.
TEST(TextGrammar, CountsOfOneAndAgesAreMended) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"with 2 RBI and 1 runs scored", "with 2 RBI and 1 run scored"},
        {"1 home runs, 1 stolen bases, 1 losses", "1 home run, 1 stolen base, 1 loss"},
        {"11 runs, 21 runs, 0.1 innings, 2-1 games", "11 runs, 21 runs, 0.1 innings, 2-1 games"},
        {"Suspended 1 games", "Suspended 1 game"},
        {"an 18 year-old shortstop, a 25 year old catcher", "an 18-year-old shortstop, a 25-year-old catcher"},
        {"a 31-year old", "a 31-year-old"},
        {"he is 18 years old now", "he is 18 years old now"},
    };
    for (const auto& c : cases) EXPECT_EQ(tidied(c.in), c.out) << c.in;
}

// The first word alone cannot decide: "elbow sprain" takes "an", while "elbow tendinitis" takes
// nothing. Conditions that are not counted and plurals such as "bruised ribs" go without an
// article, and "flu" takes "the".
TEST(TextGrammar, InjuriesTakeTheArticleTheirNameWants) {
    const struct {
        const char* name;
        const char* with_article;
    } cases[] = {
        {"broken ankle", "a broken ankle"},
        {"fractured kneecap", "a fractured kneecap"},
        {"elbow sprain", "an elbow sprain"},
        {"undisclosed injury", "an undisclosed injury"},
        {"hairline fracture in hand", "a hairline fracture in hand"},
        {"strained quadriceps", "a strained quadriceps"},
        {"sore achilles", "a sore achilles"},
        {"stomach virus", "a stomach virus"},
        {"torn meniscus", "a torn meniscus"},
        {"elbow tendinitis", "elbow tendinitis"},
        {"mononucleosis", "mononucleosis"},
        {"dehydration", "dehydration"},
        {"food poisoning", "food poisoning"},
        {"bruised ribs", "bruised ribs"},
        {"bone chips in elbow", "bone chips in elbow"},
        {"turf toe", "turf toe"},
        {"flu", "the flu"},
    };
    for (const auto& c : cases) EXPECT_EQ(news::injury_with_article(c.name), c.with_article) << c.name;
}

}  // namespace
