// Tests of the shipped text-category file: it loads without a complaint, every text fits the reader's
// attribute limit, every category the program asks for holds its minimum of texts with one of them
// without conditions, subjects stay on one line, and every text expands with objects of its
// category's argument kinds without a token nobody fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "news_test_world.h"
#include "zirk/xml_parser.h"

namespace {

using news_test::FAKE_GAME;
using news_test::NEWS_WORLD;

// The categories asked with one argument list: its kinds as letters (P a
// person, T a club, L the league, U a sub-league, S a composed text, G the
// game, C a contract offer), the least number of texts, and whether they are
// subjects (headlines of one line).
struct CATEGORY_ROW {
    std::vector<int32_t> categories;
    const char* kinds;
    int32_t minimum;
    bool subject;
};

const std::vector<CATEGORY_ROW>& category_rows() {
    static const std::vector<CATEGORY_ROW> rows = {
        // Summary sentences.
        {{92, 93, 94, 95}, "LPTU", 3, false},
        {{124, 125, 126, 127}, "LP", 3, false},
        // Game feats: pitchers, batters, hitting streaks.
        {{23, 651, 373, 375}, "PTTGL", 2, true},
        {{22, 650, 374, 376}, "PTTGL", 3, false},
        {{25, 380, 378, 381}, "PTTGL", 2, true},
        {{24, 379, 377, 382}, "PTTGS", 3, false},
        {{655, 657}, "PTTGS", 2, true},
        {{654, 656}, "PTTGS", 3, false},
        // Career milestones.
        {{428, 433, 431, 675}, "PTTSG", 2, true},
        {{429, 432, 430, 674}, "PTTSG", 3, false},
        // Weekly and monthly awards.
        {{32, 35, 37, 39, 41, 43, 45}, "PTLU", 2, true},
        {{33, 34, 36, 38, 40, 42, 44}, "PTLU", 3, false},
        // Yearly awards, leaders, the Hall of Fame, discontent.
        {{47, 49, 51, 53, 55, 56, 59}, "PTLU", 2, true},
        {{46, 48, 50, 52, 54, 57, 58}, "PTLU", 2, false},
        {{61}, "SLU", 2, true},
        {{60}, "SLU", 2, false},
        {{418, 421, 422, 437}, "PTLU", 2, true},
        {{419, 423, 436}, "PTLU", 2, false},
        {{420}, "PTLUS", 2, false},
        {{424}, "PL", 2, true},
        {{425, 426, 427}, "PL", 2, false},
        {{434}, "PTL", 2, true},
        {{435}, "PTL", 2, false},
        // Injuries and setbacks.
        {{401, 404, 406}, "PTTGL", 2, true},
        {{402, 403, 405}, "PTTGL", 3, false},
        {{408}, "PTS", 2, true},
        {{407}, "PTS", 3, false},
        {{409}, "PT", 2, true},
        {{410}, "PT", 3, false},
        {{671, 673}, "PTLS", 2, true},
        {{669, 672}, "PTLS", 3, false},
        // Suspensions.
        {{660}, "PPTTS", 2, true},
        {{661}, "PPTTS", 3, false},
        {{663}, "PTTSG", 2, true},
        {{662}, "PTTSG", 3, false},
        {{665}, "PTS", 2, true},
        {{664}, "PTS", 3, false},
        // Trades.
        {{138, 412}, "TTLPP", 3, true},
        {{139, 411}, "TTLSS", 3, false},
        // Signing news and contract letters.
        {{116, 117, 118, 119}, "PTLC", 2, true},
        {{112, 113, 114, 115}, "PTLC", 3, false},
        {{120, 121, 123}, "PTLC", 1, true},
        {{106, 107, 108, 111, 122, 128, 129, 131}, "PTLC", 2, false},
        // League events.
        {{80}, "LS", 3, true},
        {{62, 63, 64, 65, 66, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 383, 384}, "LSSSS", 2, false},
        {{142}, "LSSTT", 2, false},
        // Managers, staff, job offers, scouts and players.
        {{11}, "TPLU", 1, true},
        {{10}, "TPLU", 2, false},
        {{132, 134, 137}, "TP", 1, true},
        {{133, 135, 136}, "TP", 2, false},
        {{399}, "TPL", 2, false},
        {{400}, "TTPL", 2, false},
        {{82}, "PP", 1, true},
        {{81}, "PPS", 2, false},
        {{87}, "PPS", 1, true},
        {{88}, "PPSS", 2, false},
        {{84}, "TP", 1, true},
        {{83}, "TPS", 2, false},
        {{85, 90}, "LP", 1, true},
        {{86, 89}, "LPS", 2, false},
        {{385}, "PTS", 1, true},
        {{386, 389, 390}, "TPP", 2, false},
        {{387, 388}, "TPPS", 2, false},
        {{392}, "PTL", 1, true},
        {{391}, "PTL", 2, false},
        // Owner changes and the championship.
        {{713, 715}, "TPPSS", 2, true},
        {{712, 714}, "TPPSS", 2, false},
        {{438}, "TTGLS", 2, true},
        {{439}, "TTGLS", 2, false},
    };
    return rows;
}

class ShippedTexts : public NEWS_WORLD {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        std::filesystem::create_directories(temp.file("custom/text"));
        std::filesystem::copy_file(test_support::source_folder() + "/data/english.xml",
                                   temp.file("custom/text/english.xml"));
        game.league_ = league;
        game.teams_[0] = team(1);
        game.teams_[1] = team(2);
        game.batter_ = player(1);
        game.pitcher_ = player(2);
        game.park_ = db->parks.get_as<PARK>(0);
        game.runs_[0] = 2;
        game.runs_[1] = 5;
        game.inning_ = 9;
        offer.years = 3;
        for (int32_t year = 0; year < 3; ++year) offer.salary[year] = 2500000;
    }
    // The arguments of the kinds: the n-th person, club or text of a list
    // is a different object.
    void fill(TEXT_ARGUMENTS& block, const char* kinds) {
        int32_t persons = 0, teams = 0, strings = 0;
        for (int32_t slot = 0; kinds[slot] != '\0'; ++slot) {
            void* object = nullptr;
            int32_t kind = TEXT_ARG_NONE;
            switch (kinds[slot]) {
                case 'P':
                    object = ++persons == 3 ? static_cast<void*>(coach(1)) : player(persons);
                    kind = TEXT_ARG_PERSON;
                    break;
                case 'T':
                    object = team(++teams);
                    kind = TEXT_ARG_TEAM;
                    break;
                case 'L':
                    object = league, kind = TEXT_ARG_LEAGUE;
                    break;
                case 'U':
                    object = sub_league, kind = TEXT_ARG_SUB_LEAGUE;
                    break;
                case 'S':
                    object = &texts[strings++], kind = TEXT_ARG_STRING;
                    break;
                case 'G':
                    object = &game, kind = TEXT_ARG_GAME;
                    break;
                case 'C':
                    object = &offer, kind = TEXT_ARG_CONTRACT;
                    break;
                default:
                    break;
            }
            block.set(slot, object, kind);
        }
    }

    FAKE_GAME game;
    CONTRACT_OFFER offer;
    ZIRK_STRING texts[5] = {ZIRK_STRING("first text"), ZIRK_STRING("second text"), ZIRK_STRING("third text"),
                            ZIRK_STRING("fourth text"), ZIRK_STRING("fifth text")};
};

TEST_F(ShippedTexts, EveryTextFitsAndExpands) {
    ASSERT_TRUE(engine->my_load_text_file(nullptr));
    EXPECT_TRUE(ui.boxes.empty());
    const std::string file = test_support::read_file(test_support::source_folder() + "/data/english.xml");
    const std::regex text_attribute("text=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), text_attribute); it != std::sregex_iterator(); ++it)
        EXPECT_LT((*it)[1].length(), static_cast<size_t>(XML_PARSER::ATTRIBUTE_SLOT_SIZE)) << (*it)[1];

    std::set<int32_t> seen;
    for (const CATEGORY_ROW& row : category_rows()) {
        for (int32_t id : row.categories) {
            EXPECT_TRUE(seen.insert(id).second) << "category " << id << " is listed twice";
            TEXT_CATEGORY* category = engine->find_category(id);
            ASSERT_NE(category, nullptr) << id;
            EXPECT_GE(category->texts.get_count(), row.minimum) << id;
            bool plain = false;
            TEXT_ARGUMENTS block;
            fill(block, row.kinds);
            category->arguments = &block;
            for (int32_t i = 0; i < category->texts.get_count(); ++i) {
                const TEXT_OBJECT* text = category->texts.get_as<TEXT_OBJECT>(i);
                plain = plain || (text->conditions.empty() && !text->has_usage_chance());
                const std::string source = text->text.c_str();
                if (row.subject) {
                    EXPECT_EQ(source.find("(nl)"), std::string::npos) << id << ": " << source;
                }
                ZIRK_STRING expanded(text->text);
                reset_unknown_token_count();
                category->expand_tokens(expanded);
                const std::string result = expanded.c_str();
                EXPECT_EQ(get_unknown_token_count(), 0) << id << ": " << source;
                EXPECT_EQ(result.find('%'), std::string::npos) << id << ": " << result;
                EXPECT_EQ(result.find("[%"), std::string::npos) << id << ": " << result;
            }
            EXPECT_TRUE(plain) << "category " << id << " has a text without conditions";
            category->arguments = nullptr;
        }
    }
    EXPECT_EQ(seen.size(), 177u);
}

// A text's tokens are filled from the objects of the call: the names of the
// persons and clubs by their rank, the offer's terms, the composed texts.
TEST_F(ShippedTexts, TokensReadTheirOwnArgument) {
    ASSERT_TRUE(engine->my_load_text_file(nullptr));
    struct CASE {
        int32_t category;
        const char* kinds;
        std::vector<std::string> expected;  // in every text of the category
    };
    const std::vector<CASE> cases = {
        {661, "PPTTS", {"first text"}},
        {88, "PPSS", {"first text", "second text"}},
        {139, "TTLSS", {"Carlow", "Harbor", "first text", "second text"}},
        {112, "PTLC", {"3 years"}},
        {439, "TTGLS", {"Owls", "Harbor", "first text"}},
        {712, "TPPSS", {"Al Brown", "first text", "second text"}},
    };
    for (const CASE& c : cases) {
        TEXT_CATEGORY* category = engine->find_category(c.category);
        ASSERT_NE(category, nullptr) << c.category;
        TEXT_ARGUMENTS block;
        fill(block, c.kinds);
        category->arguments = &block;
        for (int32_t i = 0; i < category->texts.get_count(); ++i) {
            ZIRK_STRING expanded(category->texts.get_as<TEXT_OBJECT>(i)->text);
            category->expand_tokens(expanded);
            for (const std::string& part : c.expected)
                EXPECT_NE(std::string(expanded.c_str()).find(part), std::string::npos)
                    << c.category << ": " << expanded.c_str();
        }
        category->arguments = nullptr;
    }
}

}  // namespace
