// Tests of the shipped text-category file: it loads without a complaint, every text fits the reader's
// attribute limit, every category the program asks for has a text without conditions, and every text
// expands with objects of its category's argument kinds without a token nobody fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "news_test_world.h"
#include "zirk/xml_parser.h"

namespace {

using news_test::NEWS_WORLD;

// The argument kinds each category is asked with.
const std::map<int32_t, std::vector<int32_t>>& category_kinds() {
    static const std::map<int32_t, std::vector<int32_t>> kinds = {
        {92, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON, TEXT_ARG_TEAM, TEXT_ARG_SUB_LEAGUE}},
        {93, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON, TEXT_ARG_TEAM, TEXT_ARG_SUB_LEAGUE}},
        {94, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON, TEXT_ARG_TEAM, TEXT_ARG_SUB_LEAGUE}},
        {95, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON, TEXT_ARG_TEAM, TEXT_ARG_SUB_LEAGUE}},
        {124, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON}},
        {125, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON}},
        {126, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON}},
        {127, {TEXT_ARG_LEAGUE, TEXT_ARG_PERSON}},
    };
    return kinds;
}

class ShippedTexts : public NEWS_WORLD {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        std::filesystem::create_directories(temp.file("custom/text"));
        std::filesystem::copy_file(test_support::source_folder() + "/data/english.xml",
                                   temp.file("custom/text/english.xml"));
    }
    void* object_of(int32_t kind) {
        switch (kind) {
            case TEXT_ARG_LEAGUE:
                return league;
            case TEXT_ARG_PERSON:
                return player(1);
            case TEXT_ARG_TEAM:
                return team(1);
            case TEXT_ARG_SUB_LEAGUE:
                return sub_league;
            default:
                return nullptr;
        }
    }
};

TEST_F(ShippedTexts, EveryTextFitsAndExpands) {
    ASSERT_TRUE(engine->my_load_text_file(nullptr));
    EXPECT_TRUE(ui.boxes.empty());
    const std::string file = test_support::read_file(test_support::source_folder() + "/data/english.xml");
    const std::regex text_attribute("text=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), text_attribute); it != std::sregex_iterator(); ++it)
        EXPECT_LT((*it)[1].length(), static_cast<size_t>(XML_PARSER::ATTRIBUTE_SLOT_SIZE)) << (*it)[1];

    for (const auto& [id, kinds] : category_kinds()) {
        TEXT_CATEGORY* category = engine->find_category(id);
        ASSERT_NE(category, nullptr) << id;
        EXPECT_GE(category->texts.get_count(), 3) << id;
        bool plain = false;
        TEXT_ARGUMENTS block;
        for (size_t slot = 0; slot < kinds.size(); ++slot)
            block.set(static_cast<int32_t>(slot), object_of(kinds[slot]), kinds[slot]);
        category->arguments = &block;
        for (int32_t i = 0; i < category->texts.get_count(); ++i) {
            const TEXT_OBJECT* text = category->texts.get_as<TEXT_OBJECT>(i);
            plain = plain || (text->conditions.empty() && !text->has_usage_chance());
            ZIRK_STRING expanded(text->text);
            reset_unknown_token_count();
            category->expand_tokens(expanded);
            EXPECT_EQ(get_unknown_token_count(), 0) << id << ": " << text->text.c_str();
            EXPECT_EQ(std::string(expanded.c_str()).find("[%"), std::string::npos) << expanded.c_str();
        }
        EXPECT_TRUE(plain) << "category " << id << " has a text without conditions";
        category->arguments = nullptr;
    }
}

}  // namespace
