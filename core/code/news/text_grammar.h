// The last touch of every text the news writes: the indefinite article that fits the sound of the next word
// or number ("an 11-7 game", "a one-run lead", "an 8-run inning"), the singular after a count of one
// ("1 run"), compound ages ("18-year-old"), and the article of an injury's name ("a broken ankle",
// "elbow tendinitis", "bone spurs").
#pragma once

#include <string>

namespace news {

// Mends the articles, counts of one and ages of the text in place; link tokens ("<name:player#12>") are
// left as they are.
void tidy_english(std::string& text);

// Whether a number written with these digits (commas and a sign left out) is read with a vowel sound:
// 8, 11, 18, 80-89, 800-899, 8,000, 11,000, 18,000 ...
bool number_takes_an(const std::string& digits);

// Whether a word (as it is written in the text) is read with a vowel sound: "inning", "hour", "RBI",
// "MVP", but not "one", "union" or "European".
bool word_takes_an(const std::string& word);

// The name of an injury or illness as it follows "suffered" or "with": "a broken ankle", "an elbow
// sprain", but "elbow tendinitis", "bruised ribs" or "food poisoning" as they are.
std::string injury_with_article(const std::string& name);

}  // namespace news
