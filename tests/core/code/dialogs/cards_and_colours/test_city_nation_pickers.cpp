// The nation and city pickers on a small generated world: the top baseball nations first and again after the
// separator, the world's own nation order untouched, and a city search that stops after 101 matches, takes a
// single match at once and says when nothing matched.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "database/database.h"
#include "dialogs/city_nation_pickers.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_skin_access.h"

namespace {

// Fills one list box, never added to a screen area, through the nation and city picker functions
// and reads the result back as row texts and the selected value. Each test gets a fresh generated
// world. The box is made after the program and the world, and released before the program stops.
// Tests that need known cities add their own nation to that world and pass its id to the picker,
// so what they expect does not depend on what the generator made.
class CityNationPickers : public ui_test::WORLD_PAGE_TEST {
protected:
    // The ASSERT_NO_FATAL_FAILURE wrappers matter because a failed ASSERT inside a helper only
    // leaves that helper; without them SetUp would carry on with no program or world.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Pickers"), 515));
        gs_game_database = database_;
        ASSERT_GE(database_->world->nations.get_count(), 3);
        list.reset(new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                   get_style_set("DIALOG_LIST_BOX_READOUT"),
                                   &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 199, 17, nullptr, 0, 0));
    }
    void TearDown() override {
        list.reset();
        stop_program();
    }
    // A missing popup gives an empty vector, and rows without a button are skipped, so the size
    // can be less than the popup's row count.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        WM_FLOATING_MENU* popup = list->get_popup();
        for (int32_t i = 0; popup != nullptr && i < popup->get_row_count(); ++i)
            if (const WM_BUTTON* item = popup->get_item(i)) out.emplace_back(item->get_text());
        return out;
    }
    NATION* nation(int32_t index) { return database_->world->nations.get_as<NATION>(index); }
    // A nation of its own: the cities named, ids from 1 in that order.
    NATION* add_nation(const std::vector<std::string>& cities) {
        auto* made = new NATION;
        made->name = "Testland";
        made->short_name = "Testland";
        made->nation_id = 9000;
        for (size_t i = 0; i < cities.size(); ++i) {
            auto* city = new CITY;
            city->name = cities[i].c_str();
            // Ids are the index plus one: with 150 "San" cities first, "Oakford" at index 150 gets
            // id 151 and "Eastby" gets 152.
            city->city_id = static_cast<int32_t>(i) + 1;
            made->cities.add(city);
        }
        database_->world->nations.add(made);
        return made;
    }
    std::unique_ptr<WM_LIST_BOX> list;
};

TEST_F(CityNationPickers, TopNationsComeFirstAndAgainAfterTheSeparatorAndTheWorldsOrderStays) {
    std::vector<int32_t> order;
    for (int32_t i = 0; i < database_->world->nations.get_count(); ++i) {
        // Flattening every nation to 1 removes the generated qualities, so only the two raised to
        // 5 below can lead the list.
        nation(i)->baseball_quality = 1;
        order.push_back(nation(i)->nation_id);
    }
    // The last and the first nation are certain to differ, because SetUp requires at least three.
    NATION* first_top = nation(database_->world->nations.get_count() - 1);
    NATION* second_top = nation(0);
    first_top->baseball_quality = 5;
    second_top->baseball_quality = 5;
    fill_nation_picker_menu(*list, second_top->nation_id);
    const std::vector<std::string> names = texts();
    // The two top nations are listed twice, so N nations give N + 2 texts; the separator
    // contributes none.
    ASSERT_EQ(static_cast<int32_t>(names.size()), database_->world->nations.get_count() + 2);
    // The two top nations lead, by short name; the whole list follows, by short name.
    const bool first_is_lower = std::string(first_top->short_name.c_str()) < second_top->short_name.c_str();
    EXPECT_EQ(names[0], (first_is_lower ? first_top : second_top)->name.c_str());
    EXPECT_EQ(names[1], (first_is_lower ? second_top : first_top)->name.c_str());
    EXPECT_EQ(list->selected_value, second_top->nation_id);
    std::vector<int32_t> after;
    for (int32_t i = 0; i < database_->world->nations.get_count(); ++i) after.push_back(nation(i)->nation_id);
    EXPECT_EQ(after, order);
}

TEST_F(CityNationPickers, ACitySearchListsAtMost101ByFoldedNameAndASingleMatchIsTakenAtOnce) {
    std::vector<std::string> cities;
    // The letters run backwards ("San Z0", "San Y1", ... "San A25", "San Z26"), so the cities are
    // not added in sorted order and the sorted check below means something.
    for (int32_t i = 0; i < 150; ++i) cities.push_back("San " + std::string(1, static_cast<char>('Z' - i % 26)) + std::to_string(i));
    cities.push_back("Oakford");
    cities.push_back("Eastby");
    NATION* land = add_nation(cities);
    std::string search = "san";
    EXPECT_EQ(fill_city_picker_menu(*list, land->nation_id, search, 0), 0);
    EXPECT_TRUE(search.empty());
    std::vector<std::string> shown = texts();
    // 103 rows are the "(Select city)" row, 101 cities and the closing count; the sorted check
    // leaves out the first and the last of them.
    ASSERT_EQ(shown.size(), 103u);
    EXPECT_EQ(shown.front(), "(Select city)");
    EXPECT_EQ(shown.back(), "(...and 51 other cities)");
    EXPECT_TRUE(std::is_sorted(shown.begin() + 1, shown.end() - 1));

    search = "oak";
    EXPECT_EQ(fill_city_picker_menu(*list, land->nation_id, search, 0), 151);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Clear", "Oakford"}));
    EXPECT_EQ(list->selected_value, 151);

    // The search text is empty again by now, so the picker shows just the current city, id 152,
    // under "(Clear)"; an id that no city has, 999, is handed back with an empty list.
    EXPECT_EQ(fill_city_picker_menu(*list, land->nation_id, search, 152), 152);
    EXPECT_EQ(texts(), (std::vector<std::string>{"(Clear)", "Eastby"}));
    EXPECT_EQ(fill_city_picker_menu(*list, land->nation_id, search, 999), 999);
    EXPECT_TRUE(texts().empty());

    // Accents fold to their plain letters and case is ignored; equal names keep their ids' order.
    NATION* accents = add_nation({"eaton", "Weston", "\xC9" "aston", "Eaton"});
    // add_nation gives every nation the id 9000, so the second one needs another id for the picker
    // to tell it from the first.
    accents->nation_id = 9001;
    search = "ton";
    fill_city_picker_menu(*list, accents->nation_id, search, 0);
    // Folded, the accented name is "easton", which sorts before "eaton" since s precedes t;
    // "eaton" (id 1) stays ahead of "Eaton" (id 4). The literal is split after \xC9 because the
    // following "a" would otherwise be read as another hex digit.
    EXPECT_EQ(texts(), (std::vector<std::string>{"(Select city)", "\xC9" "aston", "eaton", "Eaton", "Weston"}));

    search = "nowhere";
    fill_city_picker_menu(*list, land->nation_id, search, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"No matching city found!"}));
}

}  // namespace
