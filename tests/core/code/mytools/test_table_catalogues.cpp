// The column catalogues of the list tables, the lists' setups and presets, and the filter dialogs'
// attribute lists and value choices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mytools/display_units.h"
#include "mytools/filter_attributes.h"
#include "mytools/table_catalogues.h"
#include "mytools/table_filter.h"
#include "mytools/table_view.h"

namespace {

// Collects the ids in catalogue order. A negative category, the default, switches the category
// filter off, so 0 still works as a category of its own.
std::vector<int16_t> catalogue_ids(TABLE_CATALOGUE catalogue, bool shown_only, int16_t category = -1) {
    std::vector<int16_t> ids;
    // A catalogue ends with an entry whose name is null. Real columns therefore need a name, or
    // the walk would stop early.
    for (const TABLE_COLUMN_ENTRY* e = table_catalogue(catalogue); e->name != nullptr; ++e) {
        if (shown_only && e->shown == 0) continue;
        if (category >= 0 && e->category != category) continue;
        ids.push_back(e->id);
    }
    return ids;
}

// Hidden columns are included, unlike in the id list when it is asked for shown ones only.
std::vector<std::string> catalogue_names(TABLE_CATALOGUE catalogue, int16_t category) {
    std::vector<std::string> names;
    for (const TABLE_COLUMN_ENTRY* e = table_catalogue(catalogue); e->name != nullptr; ++e) {
        if (e->category == category) names.emplace_back(e->name);
    }
    return names;
}

TABLE_VIEW catalogue_default_view(TABLE_LIST_KIND kind, int32_t list_type) {
    TABLE_LIST_SETUP setup{};
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a view.
    EXPECT_TRUE(get_table_list_setup(kind, list_type, setup));
    return TABLE_VIEW(table_catalogue(setup.default_catalogue), setup.categories, "Default");
}

std::vector<int16_t> catalogue_displayed(const TABLE_VIEW& view) {
    std::vector<int16_t> ids;
    // Goes by display position, so the ids come out in the order the user sees, which need not be
    // the numeric order.
    for (int32_t d = 0; d < view.get_displayed_count(); ++d) ids.push_back(view.get_displayed_column(d)->id);
    return ids;
}

TEST(TableCatalogues, PlayerListsAndTheirDefaultViews) {
    // The expected ids below are the whole default display of list type 1, in order, so adding,
    // hiding or moving a shown column in its default catalogue changes this test.
    const TABLE_VIEW view = catalogue_default_view(TABLE_LIST_PLAYERS, 1);
    EXPECT_EQ(catalogue_displayed(view),
              (std::vector<int16_t>{39, 16, 31, 4, 25, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30}));
    // Position, Uniform Number and the hidden Name (Short) are the keys, Position first.
    ASSERT_EQ(view.get_sort_key_count(), 3);
    EXPECT_EQ(view.get_sort_column(0)->id, 16);
    EXPECT_EQ(view.get_sort_column(0)->sort_ascending, 1);
    EXPECT_EQ(view.get_sort_column(1)->id, 31);
    // Id 5 is not among the displayed ids above: a column can sort the list without being shown.
    EXPECT_EQ(view.get_sort_column(2)->id, 5);
    // find_column turns an id into an index, and get_column takes that index. Passing the id
    // itself would reach another column.
    EXPECT_EQ(view.get_column(view.find_column(22))->width, -44);
    EXPECT_EQ(view.get_column(view.find_column(39))->flags, TABLE_COLUMN_NOT_SORTABLE);
    EXPECT_EQ(view.categories.count(), 8);

    // 255 columns in all: every catalogue holds 253 but for its differences.
    EXPECT_EQ(table_catalogue_size(CATALOGUE_PLAYERS), 253);
    // Eight of the common columns are left out and one of its own is added, which makes 246. The
    // next catalogue leaves out nine and adds one, which makes 245.
    EXPECT_EQ(table_catalogue_size(CATALOGUE_BATTING_STATS_2), 253 - 8 + 1);
    EXPECT_EQ(table_catalogue_size(CATALOGUE_PITCHING_STATS_1), 253 - 9 + 1);

    // Types 3 and 9 share their state and views names but start from different catalogues, while 7
    // and 11 share a catalogue under different names. The three settings are therefore independent
    // of each other.
    struct LIST {
        int32_t type;
        const char* state;
        const char* views;
        TABLE_CATALOGUE catalogue;
    } lists[] = {
        {3, "team_players", "all_players_views", CATALOGUE_TEAM_PLAYERS},
        {7, "idraft_players", "idraft_players_views", CATALOGUE_SIGNING_PLAYERS},
        {9, "team_players", "all_players_views", CATALOGUE_FINANCIAL_INFO},
        {11, "fa_players", "fa_players_views", CATALOGUE_SIGNING_PLAYERS},
    };
    for (const LIST& list : lists) {
        TABLE_LIST_SETUP setup{};
        ASSERT_TRUE(get_table_list_setup(TABLE_LIST_PLAYERS, list.type, setup));
        EXPECT_STREQ(setup.state_name, list.state);
        EXPECT_STREQ(setup.views_name, list.views);
        EXPECT_EQ(setup.default_catalogue, list.catalogue);
    }
    TABLE_LIST_SETUP setup{};
    // Type 2 lies between the valid types 1 and 3, so testing the type against a lowest and a
    // highest number would not be enough.
    EXPECT_FALSE(get_table_list_setup(TABLE_LIST_PLAYERS, 2, setup));
    EXPECT_FALSE(get_table_list_setup(TABLE_LIST_PLAYERS, 12, setup));
}

TEST(TableCatalogues, PresetsPerKindOfList) {
    EXPECT_EQ(get_table_list_presets(TABLE_LIST_PLAYERS, 8).size(), 9u);
    EXPECT_STREQ(get_table_list_presets(TABLE_LIST_PLAYERS, 8)[0].name, "HS / College Stats");
    const std::vector<TABLE_PRESET> retired = get_table_list_presets(TABLE_LIST_PLAYERS, 10);
    // The count is asserted first because the loop reads five entries from the vector.
    ASSERT_EQ(retired.size(), 5u);
    const char* retired_names[] = {"Batting Stats 1", "Batting Stats 2", "Pitching Stats 1",
                                   "Pitching Stats 2", "Fielding Stats"};
    for (size_t i = 0; i < 5; ++i) EXPECT_STREQ(retired[i].name, retired_names[i]);
    // These list types share the full set of fifteen presets. Checking the first and the last name
    // catches a list that is reordered or shifted at its ends.
    for (int32_t type : {1, 3, 4, 5, 6, 9, 11}) {
        const std::vector<TABLE_PRESET> presets = get_table_list_presets(TABLE_LIST_PLAYERS, type);
        ASSERT_EQ(presets.size(), 15u) << type;
        EXPECT_STREQ(presets.front().name, "Batting Ratings");
        EXPECT_STREQ(presets.back().name, "Popularity Info");
    }
    // The second draft pool: the draft pool's presets without "HS / College Stats".
    const std::vector<TABLE_PRESET> second_draft = get_table_list_presets(TABLE_LIST_PLAYERS, 7);
    ASSERT_EQ(second_draft.size(), 8u);
    EXPECT_STREQ(second_draft[0].name, "Batting Ratings");

    // Coach lists: nine columns shown, sorted by the hidden Name (Short), three presets.
    const TABLE_VIEW coaches = catalogue_default_view(TABLE_LIST_COACHES, 1);
    // Only 9 of the 34 columns are on display at first; the others remain in the view as hidden
    // columns.
    EXPECT_EQ(coaches.get_displayed_count(), 9);
    EXPECT_EQ(coaches.get_column_count(), 34);
    ASSERT_EQ(coaches.get_sort_key_count(), 1);
    EXPECT_EQ(coaches.get_sort_column(0)->id, 1003);
    EXPECT_EQ(coaches.get_sort_column(0)->shown, 0);
    EXPECT_EQ(get_table_list_presets(TABLE_LIST_COACHES, 1).size(), 3u);
    EXPECT_EQ(catalogue_displayed(catalogue_default_view(TABLE_LIST_COACHES, 2)),
              (std::vector<int16_t>{1002, 1004, 1008, 1009, 1011, 1101}));
    EXPECT_EQ(catalogue_ids(CATALOGUE_SCOUT_RATINGS, true).size(), 14u);

    // Message lists: labels only, no presets; the league list has no Status column at all.
    const TABLE_VIEW league = catalogue_default_view(TABLE_LIST_MESSAGES, 2);
    // A result of -1 means that the column is absent from the catalogue, which is different from
    // being hidden. List type 3 below does have id 0 and shows it first.
    EXPECT_EQ(league.find_column(0), -1);
    EXPECT_EQ(catalogue_displayed(league), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(catalogue_displayed(catalogue_default_view(TABLE_LIST_MESSAGES, 3)),
              (std::vector<int16_t>{0, 2, 1}));
    EXPECT_TRUE(get_table_list_presets(TABLE_LIST_MESSAGES, 1).empty());
    for (const TABLE_COLUMN_ENTRY* e = table_catalogue(CATALOGUE_MESSAGES); e->name != nullptr; ++e) {
        EXPECT_EQ(e->flags, TABLE_COLUMN_NOT_SORTABLE);
    }
}

TEST(TableCatalogues, CategoriesAndColumnsThatStandOnce) {
    const std::vector<std::string> fielding = catalogue_names(CATALOGUE_PLAYERS, 6);
    // Makes sure that three names exist before begin() + 3 is formed.
    ASSERT_GE(fielding.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(fielding.begin(), fielding.begin() + 3)),
              (std::vector<std::string>{"G", "GS", "TC"}));
    EXPECT_EQ(catalogue_names(CATALOGUE_PLAYERS, 5).back(), "CS");
    // Builds the ids 101 to 120 followed by 401, 402 and 403, 23 in all. The comparison covers
    // hidden columns too and also fixes their order.
    std::vector<int16_t> batting_ratings;
    for (int16_t id = 101; id <= 120; ++id) batting_ratings.push_back(id);
    batting_ratings.insert(batting_ratings.end(), {401, 402, 403});
    EXPECT_EQ(catalogue_ids(CATALOGUE_PLAYERS, false, 1), batting_ratings);

    // 523 "GW" and 621 "RBI" stand in one catalogue each.
    for (int16_t id : {523, 621}) {
        int32_t holding = 0;
        // The cast from the counter relies on the catalogues being numbered without gaps from the
        // first one up to the count.
        for (int32_t c = CATALOGUE_PLAYERS; c < TABLE_CATALOGUE_COUNT; ++c) {
            const std::vector<int16_t> ids = catalogue_ids(static_cast<TABLE_CATALOGUE>(c), false);
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) ++holding;
        }
        EXPECT_EQ(holding, 1) << id;
    }
    const std::vector<int16_t> stats_2 = catalogue_ids(CATALOGUE_BATTING_STATS_2, false);
    const auto gw = std::find(stats_2.begin(), stats_2.end(), 523);
    ASSERT_NE(gw, stats_2.end());
    // The extra column stands between its numeric neighbours and is not appended at the end.
    EXPECT_EQ(*(gw - 1), 522);
    EXPECT_EQ(*(gw + 1), 524);

    // Statistics show their abbreviation with the full name as tooltip; the slips of the tooltips are mended.
    const TABLE_VIEW view(table_catalogue(CATALOGUE_PITCHING_STATS_1), player_table_categories(), "P");
    // The variable holds column 612, innings pitched, whose short name and tooltip are checked
    // below.
    const TABLE_VIEW_COLUMN* avg = view.get_column(view.find_column(612));
    EXPECT_STREQ(avg->name, "IP");
    EXPECT_STREQ(avg->get_tooltip(), "Innings Pitched");
    EXPECT_EQ(avg->width, 3);
    EXPECT_STREQ(view.get_column(view.find_column(503))->description, "Plate Appearances");
    EXPECT_STREQ(view.get_column(view.find_column(667))->description, "Stolen Bases against");
    EXPECT_STREQ(view.get_column(view.find_column(228))->description, "Circle Change Quality");
    // Column 669 is absent from this catalogue, not just hidden.
    EXPECT_EQ(view.find_column(669), -1);
    // The heading is one blank, not an empty text.
    EXPECT_STREQ(view.get_column(view.find_column(39))->short_heading, " ");
}

TEST(FilterAttributes, ListsKindsAndOperators) {
    EXPECT_EQ(player_filter_attribute_count(), 97);
    EXPECT_EQ(coach_filter_attribute_count(), 26);
    int32_t player_ratings = 0;
    // Adding up the marks counts the ratings, which works as long as is_rating is 0 or 1.
    for (int32_t i = 0; i < player_filter_attribute_count(); ++i)
        player_ratings += player_filter_attributes()[i].is_rating;
    int32_t coach_ratings = 0;
    for (int32_t i = 0; i < coach_filter_attribute_count(); ++i)
        coach_ratings += coach_filter_attributes()[i].is_rating;
    EXPECT_EQ(player_ratings, 59);
    EXPECT_EQ(coach_ratings, 14);
    const FILTER_ATTRIBUTE* eye = find_filter_attribute(player_filter_attributes(), 97, 104);
    ASSERT_NE(eye, nullptr);
    // Id 104 stands in the list twice. Subtracting the start of the list from the result gives the
    // index, and the lookup must settle on the earlier entry.
    EXPECT_EQ(eye - player_filter_attributes(), 36);  // the first of the two entries
    // Id 5 is a table column but not something to filter by, so table ids cannot be assumed to
    // have a filter attribute.
    EXPECT_EQ(find_filter_attribute(player_filter_attributes(), 97, 5), nullptr);

    // The two age attributes start with a range, while another number such as 511 starts with "at
    // least".
    EXPECT_EQ(filter_default_operator(FILTER_KIND_NUMBER, PLAYER_AGE_ATTRIBUTE), FILTER_OPERATOR_IS_BETWEEN);
    EXPECT_EQ(filter_default_operator(FILTER_KIND_NUMBER, COACH_AGE_ATTRIBUTE), FILTER_OPERATOR_IS_BETWEEN);
    // An operator that was not chosen falls back to the default for the attribute. A chosen one is
    // kept if it suits the kind: "is below" stays for a number, but "contains" does not fit a
    // choice and becomes "is".
    EXPECT_EQ(filter_effective_operator(FILTER_KIND_NUMBER, 511, FILTER_OPERATOR_UNCHOSEN),
              FILTER_OPERATOR_IS_AT_LEAST);
    EXPECT_EQ(filter_effective_operator(FILTER_KIND_NUMBER, 511, FILTER_OPERATOR_IS_BELOW),
              FILTER_OPERATOR_IS_BELOW);
    EXPECT_EQ(filter_effective_operator(FILTER_KIND_CHOICE, 16, FILTER_OPERATOR_CONTAINS),
              FILTER_OPERATOR_IS);
    EXPECT_TRUE(filter_kind_operators(FILTER_KIND_NONE).empty());
    // The order is compared as well as the content, so rearranging the operators of this kind
    // fails here.
    EXPECT_EQ(filter_kind_operators(FILTER_KIND_MEASURE), (std::vector<uint8_t>{11, 12, 3, 1, 2}));
}

TEST(FilterAttributes, ValueChoicesAndShownNumbers) {
    std::vector<FILTER_CHOICE> choices;
    ASSERT_TRUE(filter_height_choices(0, choices));
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices[0].value, -1);
    EXPECT_STREQ(choices[4].text, "6' 0\"");
    // Values are centimetres whatever unit is shown: 6 feet are 72 inches, 72 × 2.54 = 182.88,
    // rounded to 183.
    EXPECT_EQ(choices[4].value, 183);
    ASSERT_TRUE(filter_height_choices(3, choices));
    EXPECT_STREQ(choices[4].text, "180 cm");
    EXPECT_EQ(choices[4].value, 180);
    EXPECT_FALSE(filter_height_choices(4, choices));
    // An unknown unit returns false but still replaces the previous choices, leaving a single
    // entry.
    EXPECT_EQ(choices.size(), 1u);

    ASSERT_TRUE(filter_weight_choices(2, choices));
    EXPECT_STREQ(choices[5].text, "170 Lb");
    EXPECT_EQ(choices[5].value, 170);
    ASSERT_TRUE(filter_weight_choices(0, choices));
    EXPECT_STREQ(choices[5].text, "80 kg");
    // Weights are kept in pounds: 80 kg × 2.20462 gives about 176.37, hence the tolerance. 6 stone
    // × 14 gives exactly 84.
    EXPECT_NEAR(choices[5].value, 176.3698, 1e-4);
    ASSERT_TRUE(filter_weight_choices(1, choices));
    EXPECT_STREQ(choices[1].text, "6 stone");
    EXPECT_EQ(choices[1].value, 84);
    EXPECT_FALSE(filter_weight_choices(3, choices));
    // By the units in force.
    const uint8_t height_unit = get_height_unit();
    set_height_unit(HEIGHT_UNIT_CENTIMETRES);
    ASSERT_TRUE(filter_height_choices(choices));
    EXPECT_EQ(choices[4].value, 180);
    set_height_unit(height_unit);

    double value = -1;
    ASSERT_TRUE(player_filter_default_value(17, false, value));
    EXPECT_EQ(value, 11);
    EXPECT_STREQ(player_filter_choices(17)[0].text, "Starter");
    // Attribute 10 has a default only when the flag is true, so callers must look at the returned
    // result before using the value.
    EXPECT_TRUE(player_filter_default_value(10, true, value));
    EXPECT_EQ(value, 152);
    EXPECT_FALSE(player_filter_default_value(10, false, value));
    // The seventh entry has the value 8: the position in the list is not the value and must not be
    // stored in its place.
    EXPECT_EQ(player_filter_choices(23)[6].value, 8);  // "Winter League" before "International"

    // The values skip 2 and 6, so a selected position has to be translated: index 1 stands for
    // occupation 3.
    EXPECT_EQ(coach_occupation_choice_values(), (std::vector<int32_t>{1, 3, 4, 5, 7, 8}));
    EXPECT_STREQ(coach_occupation_choice_texts()[1].c_str(), "General Manager");

    // The attribute decides the format: 526 gets three decimals without the leading zero, 634 gets
    // two decimals, and 7 drops its fraction, so 27.9 becomes 27 and not 28.
    EXPECT_STREQ(player_filter_number_text(526, 0.3).c_str(), ".300");
    EXPECT_STREQ(player_filter_number_text(634, 3.5).c_str(), "3.50");
    EXPECT_STREQ(player_filter_number_text(7, 27.9).c_str(), "27");
    // Exactly -1 gives an empty text, while -1.5 loses its fraction and is shown as "-1". The
    // whole-number form below differs and leaves -1.5 empty as well.
    EXPECT_TRUE(player_filter_number_text(7, -1).is_empty());
    EXPECT_STREQ(player_filter_number_text(7, -1.5).c_str(), "-1");
    EXPECT_TRUE(whole_filter_number_text(-1.5).is_empty());
    EXPECT_STREQ(whole_filter_number_text(15.7).c_str(), "15");
}

}  // namespace
