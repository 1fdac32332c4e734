// The park page on a small generated world: the factors and their refusals, the park-wide actions, the
// export through its dialog, the weather tab, the world without parks and the page's link; every edit is
// the same after the world is saved and loaded again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../world_page_fixture.h"
#include "database/database.h"
#include "dialogs/select_file_dialog.h"
#include "framework/dialog_base.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/park_file.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "pages/park/park_page.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_screen_object.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/game_random.h"

namespace park_page_test {

namespace fs = std::filesystem;
// The world's name, also used for its save file: after_save_and_load opens "Parks.lg" to read back
// what was saved.
constexpr const char* GAME = "Parks";

// The tests hand events straight to the page's handler instead of clicking, except for the
// dragging test, which moves the scripted mouse. A typical test opens a tab with open(), changes
// something with type(), act() or choose(), then looks at the PARK in the database, the page's
// message or the newest message box. The page can be rebuilt by an event, so page() is asked again
// after each step and controls taken from it are not kept.
class PARK_PAGE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    // The order matters: the world needs the started program, and the frame is drawn once before a
    // test opens a page. A fatal assertion inside a helper leaves just that helper, so
    // ASSERT_NO_FATAL_FAILURE is what stops the set-up when one of them fails.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings(GAME), 12701));
        // Many tests use park(0) and park(1) without checking, so a world with fewer than two
        // parks ends the test here.
        ASSERT_GE(database_->parks.get_count(), 2);
        open_frame();
        frame();
    }
    void TearDown() override { stop_program(); }
    // Null when the main area shows no page or one of another type.
    static PARK_PAGE* page() {
        return dynamic_cast<PARK_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    PARK& park(int32_t index) { return *static_cast<PARK*>(database_->parks.get(index)); }
    // The new page is not kept here: apply_pages puts it into the main area, and page() then finds
    // it. The park is given by id, not by its index in the list, and the id may belong to no park.
    void open(int32_t tab, int32_t park_id) {
        ASSERT_NE(new PARK_PAGE(tab, park_id, 0), nullptr);
        apply_pages();
        ASSERT_NE(page(), nullptr);
    }
    // A text put into a field, as its change (or ENTER) reports it.
    void type(int32_t event, int32_t value, const std::string& text) {
        // The event names the column or kind of field and the value tells apart fields of one
        // kind, such as a month, a distance or a coordinate row.
        WM_TEXT_EDIT* field = page()->field(event, value);
        ASSERT_NE(field, nullptr) << event;
        // Setting the text alone reports nothing to the page; the act() after it delivers the
        // change.
        field->set_text(text.c_str());
        act(field, event, value);
    }
    // Runs the page's handler for one event and then three frames, so that a rebuilt page or a new
    // dialog is in place when the test looks.
    void act(WM_SCREEN_OBJECT* object, int32_t event, int32_t value = 0) {
        // The handler is called from outside the frame loop here, so the area it works in has to
        // be set by hand.
        wm_system().set_current_area(WM_AREA_MAIN);
        page()->handle(object, event, value);
        frame(3);
    }
    // Gives "" both when no dialog is open and when the newest one is not a message box, so
    // comparing with "" checks that no message was shown on top.
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // The Action menu's items that are no separators.
    static std::vector<WM_BUTTON*> action_items() {
        std::vector<WM_BUTTON*> items;
        WM_MENU* menu = page()->action_menu;
        // A page without an Action menu gives an empty list, which choose() then reports as a
        // missing item.
        if (menu == nullptr || menu->popup == nullptr) return items;
        for (int32_t row = 0; row < menu->popup->get_row_count(); ++row)
            if (WM_BUTTON* item = menu->popup->get_item(row)) items.push_back(item);
        return items;
    }
    // An Action menu item chosen, as its click runs it.
    void choose(const std::string& caption) {
        // The item is found by its exact caption in the menu as it is now, so a caption that has
        // changed fails the test.
        for (WM_BUTTON* item : action_items()) {
            if (caption != item->get_text()) continue;
            wm_system().set_current_area(WM_AREA_MAIN);
            // The callback gets the item's own user data and value, the same ones a click would
            // pass.
            item->callback(item, item->user_data, item->value);
            frame(3);
            // Leaving at once is needed: the callback may have rebuilt the page, and the other
            // items in the list could then be gone.
            return;
        }
        ADD_FAILURE() << "no item " << caption;
    }
    // Saves the world, loads it into a second DATABASE and runs the check on that one. The first
    // world stays alive meanwhile, so a check can compare the loaded park with the one on the
    // page. Parks must be looked up by id in the loaded world, since pointers lead to the first
    // one.
    template <typename CHECK>
    void after_save_and_load(CHECK check) {
        ASSERT_TRUE(database_->save_database(false));
        DATABASE loaded((std::string(GAME) + ".lg").c_str());
        // The global points at the second world while it is loaded and checked.
        gs_game_database = &loaded;
        ASSERT_TRUE(loaded.load_database(true));
        check(loaded);
        loaded.loaded = 0;
        loaded.free_database();
        // The fixture's world becomes the current one again, so the test can go on with its page
        // and the tear-down finds what it expects.
        gs_game_database = database_;
    }
};

TEST_F(PARK_PAGE_TEST, FactorsTakeMoreThanZeroAndLessThanFive) {
    PARK& shown = park(0);
    open(PARK_TAB_PROFILE, shown.park_id);
    // The seed gave the park some other factor; fixing avg_r makes the overall figure below
    // predictable.
    shown.avg_r = 1.0;
    type(PARK_EVENT_AVG_LEFT, 0, "1.2");
    EXPECT_DOUBLE_EQ(shown.avg_l, 1.2);
    // The overall factor follows from both sides: 0.35 * 1.2 + 0.65 * 1.0 = 1.07. The tolerance
    // allows for rounding in the sum.
    EXPECT_NEAR(shown.avg, 1.07, 1e-12);
    EXPECT_NE(rows_of(page()->grid).end(),
              std::find(rows_of(page()->grid).begin(), rows_of(page()->grid).end(), std::string("AVG Overall|1.070")));
    // Both limits are themselves refused, as are a negative number and text that is no number. A
    // refusal keeps the old 1.2, sets the page's message and puts the old value back into the
    // field with three decimals, "1.200".
    for (const char* bad : {"5", "0", "-1", "x"}) {
        type(PARK_EVENT_AVG_LEFT, 0, bad);
        EXPECT_DOUBLE_EQ(shown.avg_l, 1.2) << bad;
        EXPECT_EQ(page()->message, "AVG LHB takes more than 0 and less than 5") << bad;
        EXPECT_EQ(std::string(page()->field(PARK_EVENT_AVG_LEFT)->get_text()), "1.200") << bad;
    }
    // Doubles change at once and leave the overall factors alone.
    const double hr = shown.hr;
    type(PARK_EVENT_DOUBLES, 0, "1.2");
    EXPECT_DOUBLE_EQ(shown.d, 1.2);
    EXPECT_NEAR(shown.avg, 1.07, 1e-12);
    EXPECT_DOUBLE_EQ(shown.hr, hr);
    // A name of blanks counts as no name: the park keeps its old one and the page says so.
    type(PARK_EVENT_NAME, 0, "   ");
    EXPECT_EQ(page()->message, "Ballpark Name takes a name");
    EXPECT_FALSE(shown.name.is_empty());
    type(PARK_EVENT_NAME, 0, "Harbour Field");
    // The 3 is the index into the park's distances, read back as distances[3] below.
    type(PARK_EVENT_DISTANCE, 3, "410");
    // Text is refused with the range in the message; the upper end is the largest 32-bit signed
    // number.
    type(PARK_EVENT_CAPACITY, 0, "lots");
    EXPECT_EQ(page()->message, "Capacity takes 0 to 2147483647");
    type(PARK_EVENT_CAPACITY, 0, "38000");
    const int32_t id = shown.park_id;
    // The edits are compared with plain numbers except for avg, which was calculated and is
    // compared exactly with the park still in memory, so saving must not round it.
    after_save_and_load([&](DATABASE& loaded) {
        const PARK* again = loaded.get_park(id);
        ASSERT_NE(again, nullptr);
        EXPECT_DOUBLE_EQ(again->avg_l, 1.2);
        EXPECT_DOUBLE_EQ(again->avg, shown.avg);
        EXPECT_DOUBLE_EQ(again->d, 1.2);
        EXPECT_STREQ(again->name.c_str(), "Harbour Field");
        EXPECT_EQ(again->distances[3], 410);
        EXPECT_EQ(again->capacity, 38000);
    });
}

TEST_F(PARK_PAGE_TEST, TheParkListIsASortedCopy) {
    std::vector<int32_t> before;
    for (int32_t i = 0; i < database_->parks.get_count(); ++i) before.push_back(park(i).park_id);
    // The names are given against the list's order: "Zephyr Park" stands before "Alder Park".
    // Sorting the database's own list would therefore have to move them, and the last loop would
    // notice.
    park(0).name.assign("Zephyr Park");
    park(1).name.assign("Alder Park");
    const std::vector<PARK*> sorted = parks_by_name(*database_);
    ASSERT_GE(sorted.size(), 2u);
    // The order is by bytes, as strcmp sees it, and equal names may stand next to each other.
    for (size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(std::strcmp(sorted[i - 1]->name.c_str(), sorted[i]->name.c_str()), 0);
    for (int32_t i = 0; i < database_->parks.get_count(); ++i) EXPECT_EQ(park(i).park_id, before[static_cast<size_t>(i)]);
}

TEST_F(PARK_PAGE_TEST, ParkWideActions) {
    open(PARK_TAB_PROFILE, park(0).park_id);
    // "Paste" waits for "Copy".
    auto paste_enabled = [&]() {
        for (WM_BUTTON* item : action_items())
            if (std::string(item->get_text()) == "Paste coordinates & ball locations") return item->enabled != 0;
        ADD_FAILURE() << "no Paste item";
        return false;
    };
    EXPECT_FALSE(paste_enabled());
    choose("Copy coordinates & ball locations");
    EXPECT_TRUE(paste_enabled());
    // Neutral factors everywhere.
    choose("Assign neutral park factors to all parks");
    // Choosing the item just opens the question. The test closes it and sends the event of its
    // confirm button itself.
    EXPECT_EQ(newest_message(), "ARE YOU SURE? This will assign neutral park factors to all ballparks in the database.");
    wm_close_all_dialogs();
    act(nullptr, PARK_EVENT_NEUTRAL_OK);
    // Goes through the whole list, not just the shown park, and compares exactly: neutral is 1.0
    // itself, not a value near it.
    for (int32_t i = 0; i < database_->parks.get_count(); ++i) {
        const PARK& p = park(i);
        for (double factor : {p.avg, p.avg_l, p.avg_r, p.d, p.t, p.hr, p.hr_r, p.hr_l}) EXPECT_EQ(factor, 1.0) << i;
    }
    // The same seed, the same random park.
    auto randomized = [&]() {
        zirk_srand(4242);
        act(nullptr, PARK_EVENT_RANDOMIZE_OK);
        const PARK& p = park(0);
        return std::vector<double>{p.avg, p.avg_l, p.avg_r, p.d, p.t, p.hr, p.hr_r, p.hr_l,
                                   static_cast<double>(p.distances[3]), static_cast<double>(p.capacity)};
    };
    const std::vector<double> first = randomized();
    // The second run starts from a park that is already randomized, so equal results also show
    // that the old values do not enter into the new ones.
    EXPECT_EQ(randomized(), first);
    // A new park joins the list under its default name.
    const int32_t count = database_->parks.get_count();
    choose("Add new park");
    EXPECT_EQ(newest_message(), "Added the park, it is named 'New Ballpark' by default.");
    wm_close_all_dialogs();
    frame(2);
    // After the addition the page shows the new park, so its id is taken from the page.
    const PARK* added = database_->get_park(page()->park_id);
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->name.c_str(), "New Ballpark");
    EXPECT_GE(database_->parks.get_count(), count);
    // Two things must survive: park(1) still has the neutral 1.0, as randomizing changed the shown
    // park and not this one, and the added park is found under its own id.
    after_save_and_load([&](DATABASE& loaded) {
        const PARK* again = loaded.get_park(park(1).park_id);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->hr_l, 1.0);
        const PARK* copy = loaded.get_park(added->park_id);
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy->name.c_str(), "New Ballpark");
    });
}

TEST_F(PARK_PAGE_TEST, ExportThroughItsDialog) {
    open(PARK_TAB_PROFILE, park(0).park_id);
    // Opens the export dialog from the menu, fills in the name and confirms. The assertion in here
    // leaves just the lambda, so the checks after each call still run.
    auto export_as = [&](const std::string& name) {
        choose("Export this park's data to file");
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        dialog->get_field()->set_text(name.c_str());
        act(dialog->get_field(), PARK_EVENT_EXPORT_OK);
    };
    const FOLDER* folder = database_->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    export_as("Home");
    // The name is given without an ending; the export adds ".prk".
    const std::string home = std::string(folder->get_path()) + "/Home.prk";
    EXPECT_EQ(newest_message(), "File saved as:\n" + home);
    ASSERT_TRUE(fs::exists(home));
    const PARK& shown = park(0);
    // The file has 1207 bytes besides the characters of its three texts. A park with a ten-letter
    // name and no pictures would give 1207 + 10 + 0 + 0 = 1217.
    EXPECT_EQ(fs::file_size(home), 1207u + shown.name.get_length() + shown.picture.get_length() + shown.picture_night.get_length());
    wm_close_all_dialogs();
    // This name would lead out of the export folder, so it is refused for its slash, and no x.prk
    // may appear in the folder above.
    export_as("../x");
    EXPECT_EQ(newest_message(), "A file name cannot hold \"/\", \"\\\" or a control character.");
    EXPECT_FALSE(fs::exists(fs::path(folder->get_path()).parent_path() / "x.prk"));
    wm_close_all_dialogs();
    // Writing to /dev/full fails on Linux as if the disk were full, while opening it works. The
    // link thus makes the export fail in the middle of writing rather than at the start.
    fs::create_symlink("/dev/full", std::string(folder->get_path()) + "/Full.prk");
    export_as("Full");
    EXPECT_EQ(newest_message(), "The export failed.");
    // Asks for the status of the link itself. Following it would find /dev/full, which exists
    // regardless, and would not show that the failed file was removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(std::string(folder->get_path()) + "/Full.prk")));
}

TEST_F(PARK_PAGE_TEST, AnImportTakesTheFileOrSaysItFailed) {
    PARK& source = park(0);
    PARK& target = park(1);
    // One third has no exact binary form, so the exact comparison after the import shows that the
    // file keeps the full double and not a rounded text.
    source.avg_l = 1.0 / 3.0;
    source.night.positions_x[4] = 77;
    const FOLDER* folder = database_->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(export_park_file(source, *folder, "Source", nullptr));
    const std::string path = std::string(folder->get_path()) + "/Source.prk";
    // A short copy of the file.
    {
        // Reads the whole exported file and writes it again without its last ten bytes. The block
        // closes both streams at its end, so the short file is complete on disk before it is
        // imported.
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream out(std::string(folder->get_path()) + "/Short.prk", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() - 10));
    }
    open(PARK_TAB_PROFILE, target.park_id);
    const int32_t target_id = target.park_id;
    const double avg_l = target.avg_l;
    // A file that ends too early is refused with a message, and the park's factor stays as it was.
    EXPECT_FALSE(page()->import_into_shown_park(*folder, "Short.prk"));
    EXPECT_EQ(newest_message(), "The import failed.");
    EXPECT_EQ(target.avg_l, avg_l);
    wm_close_all_dialogs();
    frame(2);
    // The Action menu's import: the chooser on the world's import folder, "Load" reads the chosen file.
    for (const auto& [alias, name] : {std::pair{"$MYAPP", "app"}, std::pair{"$MYPREFDATA", "prefs"}}) {
        // The chooser works with these folders; one that the fixture has already defined is left
        // alone.
        if (is_folder_macro_defined(alias)) continue;
        std::filesystem::create_directories(temp_.file(name));
        FOLDER place;
        ASSERT_TRUE(place.set_absolute_path(temp_.file(name).c_str()));
        define_folder_macro(alias, place);
    }
    wm_system().set_current_area(WM_AREA_MAIN);
    // Called directly instead of through act(), because the return value is checked too: 0 for
    // opening the chooser, 4 for the load below.
    EXPECT_EQ(page()->handle_page(nullptr, PARK_EVENT_IMPORT, 0), 0);
    frame(2);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_folder().get_path(), folder->get_path());
    // Setting the name stands for picking the file in the list; the chooser is then handed to the
    // handler as the sender, which reads the choice from it.
    chooser->file_name = "Source.prk";
    EXPECT_EQ(page()->handle_page(chooser, PARK_EVENT_IMPORT_LOAD, 0), 4);
    EXPECT_EQ(newest_message(), "Import complete!");
    // The import takes over factors, coordinates and name but leaves the id, as two parks with the
    // source's id could not be told apart by a lookup.
    EXPECT_EQ(target.park_id, target_id);
    EXPECT_EQ(target.avg_l, 1.0 / 3.0);
    EXPECT_EQ(target.night.positions_x[4], 77);
    EXPECT_STREQ(target.name.c_str(), source.name.c_str());
}

TEST_F(PARK_PAGE_TEST, TheWeatherTab) {
    ASSERT_GT(database_->weather.get_count(), 0);
    // The order of the world's nations is noted before the tab is opened. The tab shows them
    // sorted, and that must not reorder the world's own list.
    std::vector<int32_t> nation_order;
    for (int32_t i = 0; i < database_->world->nations.get_count(); ++i)
        nation_order.push_back(static_cast<NATION*>(database_->world->nations.get(i))->nation_id);
    PARK& shown = park(0);
    // Type 1 is the dome further down, so the park starts as another type.
    shown.type = 0;
    open(PARK_TAB_WEATHER, shown.park_id);
    std::vector<int32_t> after;
    for (int32_t i = 0; i < database_->world->nations.get_count(); ++i)
        after.push_back(static_cast<NATION*>(database_->world->nations.get(i))->nation_id);
    EXPECT_EQ(after, nation_order);
    // "Select Nation" lists every nation A to Z by its short name, each with its flag beside its name.
    WM_LIST_BOX* nations = page()->weather_nations;
    ASSERT_NE(nations, nullptr);
    ASSERT_NE(nations->get_popup(), nullptr);
    ASSERT_EQ(nations->item_count, database_->world->nations.get_count());
    int32_t flags = 0;
    const NATION* previous = nullptr;
    for (int32_t row = 0; row < nations->get_popup()->get_row_count(); ++row) {
        const WM_BUTTON* item = nations->get_popup()->get_item(row);
        ASSERT_NE(item, nullptr);
        const NATION* nation = database_->find_nation(static_cast<int32_t>(item->value));
        ASSERT_NE(nation, nullptr);
        // A nation without a flag picture must have no icon, and one with a flag must have it.
        EXPECT_EQ(item->icon.has_pixels(), nation->flag.has_pixels()) << nation->name.c_str();
        flags += item->icon.has_pixels() ? 1 : 0;
        // Each row is compared with the one before it; equal short names are allowed.
        if (previous != nullptr)
            EXPECT_LE(std::strcmp(previous->short_name.c_str(), nation->short_name.c_str()), 0) << nation->name.c_str();
        previous = nation;
    }
    // Without this the comparison of icons and flags would also hold if no picture had been loaded
    // at all.
    EXPECT_GT(flags, 0);
    EXPECT_EQ(nations->selected_value, page()->weather_nation);
    // Typed digit by digit: 7, then 72.
    type(PARK_EVENT_TEMPERATURE, 0, "7");
    EXPECT_EQ(shown.temperature[0], 7);
    type(PARK_EVENT_TEMPERATURE, 0, "72");
    EXPECT_EQ(shown.temperature[0], 72);
    // The values are 16-bit numbers, and the message names their full range.
    type(PARK_EVENT_RAIN, 5, "abc");
    EXPECT_EQ(page()->message, "Chance of Rain takes -32768 to 32767");
    // A weather record: 25 values, the wind direction kept.
    const auto* record = static_cast<const WEATHER*>(database_->weather.get(0));
    // A record has twelve temperatures, twelve rain values and the wind, but leaves the direction
    // alone, so a known direction is set first. The event value 1 picks the record at index 0.
    shown.wind_direction = 6;
    act(nullptr, PARK_EVENT_WEATHER_RECORD, 1);
    for (int32_t m = 0; m < 12; ++m) {
        EXPECT_EQ(shown.temperature[m], record->temperature[m]);
        EXPECT_EQ(shown.rain[m], record->rain[m]);
    }
    EXPECT_EQ(shown.wind, record->wind);
    EXPECT_EQ(shown.wind_direction, 6);
    // The re-import: a dome is 75 degrees, dry and calm.
    shown.type = 1;
    act(nullptr, PARK_EVENT_REIMPORT_WEATHER_OK);
    for (int32_t m = 0; m < 12; ++m) {
        EXPECT_EQ(shown.temperature[m], 75);
        EXPECT_EQ(shown.rain[m], 0);
    }
    EXPECT_EQ(shown.wind, 0);
}

TEST_F(PARK_PAGE_TEST, AWorldWithoutParksOffersToAddOne) {
    // The list holds bare pointers, so the parks are deleted first and the list emptied right
    // after, before a page can reach a deleted one.
    for (int32_t i = 0; i < database_->parks.get_count(); ++i) delete static_cast<PARK*>(database_->parks.get(i));
    database_->parks.remove_all();
    // No park has the id 3 any more; the page still has to open and offer its menu.
    open(PARK_TAB_PROFILE, 3);
    ASSERT_NE(page()->action_menu, nullptr);
    const std::vector<WM_BUTTON*> items = action_items();
    // Adding is the one action that needs no park, so the menu has nothing else.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_STREQ(items[0]->get_text(), "Add new park");
    choose("Add new park");
    wm_close_all_dialogs();
    frame(2);
    EXPECT_EQ(database_->parks.get_count(), 1);
    ASSERT_NE(page()->shown_park(), nullptr);
}

TEST(ParkMarkers, ADroppedMarkerMovesByTheDragAndBallLocationsStopAtZero) {
    // One drag of a marker: its id, the way it went and where its point must be afterwards.
    struct CASE {
        int32_t drag_id;
        double dx;
        double dy;
        int16_t x;  // the moved point, from (10, 10)
        int16_t y;
    };
    // The way is rounded, not the sum: 2.5 becomes 3 and gives 10 + 3 = 13, while -2.5 becomes -3
    // and gives 10 - 3 = 7. Rounding 7.5 instead would give 8. A fielder may go below zero, 10 -
    // 30 = -20, but a ball location is held at 0.
    const CASE cases[] = {
        {7, -30.0, 0.0, -20, 10},    // a fielder goes where he is dropped
        {107, -30.0, -40.0, 0, 0},   // a ball location stops at 0
        {12, 2.5, -2.5, 13, 7},      // halves away from zero
        {10, 0.4, 0.6, 10, 11},
        {21, 50.0, 50.0, 10, 10},    // no marker has this id
    };
    for (const CASE& c : cases) {
        // A fresh set for each case, with the four points that the cases look at placed on (10,
        // 10).
        PARK_COORDINATES set;
        set.positions_x[7] = set.positions_y[7] = 10;
        set.ball_locations_x[7] = set.ball_locations_y[7] = 10;
        set.bases_x[0] = set.bases_y[0] = 10;
        set.batter_left_x = set.batter_left_y = 10;
        move_park_marker(set, c.drag_id, c.dx, c.dy);
        // Drag ids lead to different arrays: 7 is a position, ids from 100 are ball locations less
        // 100, 12 is the first base entry and 10 the left batter. The unknown id 21 falls through
        // to the left batter, which must not have moved.
        const int16_t* x = c.drag_id == 7 ? &set.positions_x[7] : c.drag_id == 107 ? &set.ball_locations_x[7]
                         : c.drag_id == 12 ? &set.bases_x[0] : &set.batter_left_x;
        const int16_t* y = c.drag_id == 7 ? &set.positions_y[7] : c.drag_id == 107 ? &set.ball_locations_y[7]
                         : c.drag_id == 12 ? &set.bases_y[0] : &set.batter_left_y;
        EXPECT_EQ(*x, c.x) << c.drag_id;
        EXPECT_EQ(*y, c.y) << c.drag_id;
    }
    // Index 86 still has a code; 87 has none and is answered with a text instead of a read past
    // the end.
    EXPECT_STREQ(ball_location_code(86), "2F");
    EXPECT_STREQ(ball_location_code(0), "13");
    EXPECT_STREQ(ball_location_code(87), "UNKNOWN");
}

TEST_F(PARK_PAGE_TEST, CoordinatesAndBallLocationsOfTheSetOnShow) {
    PARK& shown = park(0);
    open(PARK_TAB_PICTURES, shown.park_id);
    type(PARK_EVENT_PLAYER_X, 7, "15");
    EXPECT_EQ(shown.day.positions_x[7], 15);
    // Row 21 of the coordinate fields is the left batter, although his drag id is 10. Typed
    // coordinates may be negative.
    type(PARK_EVENT_PLAYER_Y, 21, "-4");
    EXPECT_EQ(shown.day.batter_left_y, -4);
    // 70000 does not fit into 16 bits. It is refused, not wrapped round to 70000 - 65536 = 4464,
    // and the 15 typed before stays.
    type(PARK_EVENT_PLAYER_X, 7, "70000");
    EXPECT_EQ(page()->message, "X Coordinate takes -32768 to 32767");
    EXPECT_EQ(shown.day.positions_x[7], 15);
    // The night set: copied there, pasted on the day set.
    auto* sets = dynamic_cast<WM_LIST_BOX*>(page()->frame->title_objects.empty() ? nullptr : page()->frame->title_objects.front());
    ASSERT_NE(sets, nullptr);
    // Selects the night set in the list; the act() after it tells the page, which then edits
    // shown.night instead of shown.day.
    sets->select_value(1, true);
    act(sets, PARK_EVENT_COORDINATE_SET);
    EXPECT_EQ(page()->coordinate_set, 1);
    type(PARK_EVENT_PLAYER_X, 3, "321");
    EXPECT_EQ(shown.night.positions_x[3], 321);
    // The same field now writes to the night set alone.
    EXPECT_EQ(shown.day.positions_x[3] == 321, false);
    choose("Copy coordinates & ball locations");
    // The list is fetched again, since the one from before may have gone with the rebuilt page.
    sets = dynamic_cast<WM_LIST_BOX*>(page()->frame->title_objects.front());
    sets->select_value(0, true);
    act(sets, PARK_EVENT_COORDINATE_SET);
    choose("Paste coordinates & ball locations");
    // The paste goes into the set on show at that moment, here the day's. Comparing the whole
    // structure covers ball locations as well as the coordinates.
    EXPECT_EQ(std::memcmp(&shown.day, &shown.night, sizeof(PARK_COORDINATES)), 0);
    // Ball locations.
    open(PARK_TAB_BALL_LOCATIONS, shown.park_id);
    bool coded = false;
    // A row begins with the location's code, so the test looks for "2F|" at position 0 and not
    // just somewhere in the text.
    for (const std::string& row : rows_of(page()->grid)) coded = coded || row.rfind("2F|", 0) == 0;
    EXPECT_TRUE(coded);
    type(PARK_EVENT_BALL_X, 86, "300");
    EXPECT_EQ(shown.day.ball_locations_x[86], 300);
    const int32_t id = shown.park_id;
    // The day set has 321 as well, since it was pasted from the night set before saving.
    after_save_and_load([&](DATABASE& loaded) {
        const PARK* again = loaded.get_park(id);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->day.ball_locations_x[86], 300);
        EXPECT_EQ(again->night.positions_x[3], 321);
        EXPECT_EQ(again->day.positions_x[3], 321);
    });
}

TEST_F(PARK_PAGE_TEST, AnEmptiedFieldIsZeroAndALocationSquareStandsOnItsPoint) {
    PARK& shown = park(0);
    // Values other than zero, so that the emptied fields below visibly change something.
    shown.day.positions_x[4] = 55;
    shown.day.ball_locations_x[12] = 45;
    // Three locations on one point, and one beyond the picture's right and lower edges.
    for (const int32_t j : {20, 21, 22}) {
        shown.day.ball_locations_x[j] = 200;
        shown.day.ball_locations_y[j] = 150;
    }
    // The picture is 640 by 480, so x 700 lies outside it and y 479 is its last line; a square
    // drawn there as it stands would stick out.
    shown.day.ball_locations_x[30] = 700;
    shown.day.ball_locations_y[30] = 479;
    open(PARK_TAB_PICTURES, shown.park_id);
    // An empty text counts as 0 and is accepted, unlike a text with letters.
    type(PARK_EVENT_PLAYER_X, 4, "");
    EXPECT_EQ(shown.day.positions_x[4], 0);
    open(PARK_TAB_BALL_LOCATIONS, shown.park_id);
    type(PARK_EVENT_BALL_X, 12, "");
    EXPECT_EQ(shown.day.ball_locations_x[12], 0);
    const WM_SCREEN_OBJECT* view = page()->picture_view;
    ASSERT_NE(view, nullptr);
    for (const int32_t j : {20, 21, 22}) {
        // Markers of ball locations are filed under 100 plus their index.
        const WM_BUTTON* square = page()->markers[100 + j];
        ASSERT_NE(square, nullptr) << j;
        // The upper left corner is the exact point. Squares on the same point lie on top of each
        // other and are not spread out, as a shifted one would show a wrong place.
        EXPECT_EQ(square->x - view->x, 200) << j;
        EXPECT_EQ(square->y - view->y, 150) << j;
    }
    const WM_BUTTON* edge = page()->markers[130];
    ASSERT_NE(edge, nullptr);
    // A square whose point is too far out is moved back until its far edges fit.
    EXPECT_LE(edge->x + edge->width, view->x + 640);
    EXPECT_LE(edge->y + edge->height, view->y + 480);
    // Every square is as wide as its code ("8LXD", "W RL") and stays inside the picture; the picture files'
    // buttons are as wide as their captions.
    for (int32_t j = 0; j < PARK_DEFAULT_BALL_LOCATIONS; ++j) {
        const WM_BUTTON* square = page()->markers[100 + j];
        ASSERT_NE(square, nullptr) << j;
        // A button of the same style made with -1 for its sizes takes them from its text and so
        // gives the least width for the code.
        const WM_BUTTON sized(get_style_set("VERDANA_WHITE_BP"), 0, nullptr, 0, 0, -1, -1, ball_location_code(j), nullptr,
                              0, WM_BUTTON_CLICK);
        EXPECT_GE(square->width, sized.width) << ball_location_code(j);
        EXPECT_LE(square->x + square->width, view->x + 640) << ball_location_code(j);
    }
    for (const char* caption : {"Load daytime picture", "Load night picture"}) {
        const WM_BUTTON* load = nullptr;
        for (const WM_GRID_ROW* row : page()->grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell); b != nullptr && caption == std::string(b->get_text()))
                    load = b;
        ASSERT_NE(load, nullptr) << caption;
        // The same measure for the captions, with the style of the panel's small buttons.
        const WM_BUTTON sized(get_style_set("PANEL_BUTTON_SMALL"), 0, nullptr, 0, 0, -1, -1, caption, nullptr, 0,
                              WM_BUTTON_CLICK);
        EXPECT_GE(load->width, sized.width) << caption;
    }
}

// "Load daytime picture" and "Load night picture": the chooser on the ballparks folder; a file chosen elsewhere
// is copied there (over one of the same name), one already there only gives its name, a file that cannot be
// copied changes nothing; the names survive save and load.
TEST_F(PARK_PAGE_TEST, PicturesAreLoadedIntoTheBallparksFolder) {
    if (!is_folder_macro_defined("$MYAPP")) {
        fs::create_directories(temp_.file("app"));
        FOLDER place;
        ASSERT_TRUE(place.set_absolute_path(temp_.file("app").c_str()));
        define_folder_macro("$MYAPP", place);
    }
    PARK& shown = park(0);
    const std::string ballparks = temp_.file("custom") + "/ballparks";
    // The folder is removed so that opening the tab has to create it.
    fs::remove_all(ballparks);
    open(PARK_TAB_PICTURES, shown.park_id);
    EXPECT_TRUE(fs::is_directory(ballparks)) << "the tab makes the folder";
    const std::string elsewhere = temp_.file("pictures");
    fs::create_directories(elsewhere);
    // Two files of one name with different contents: the content read at the end tells whether the
    // copy replaced the old one.
    std::ofstream(elsewhere + "/Day.png") << "new day";
    std::ofstream(ballparks + "/Day.png") << "old day";
    std::ofstream(ballparks + "/Night.png") << "night";
    FOLDER other;
    ASSERT_TRUE(other.set_absolute_path(elsewhere.c_str()));
    // Kept as a copy of the text, because the park's own name is changed by the second case.
    const std::string old_night = shown.picture_night.c_str();
    // Each case: the button, the folder chosen, the file, the error box (empty: none) and the names after.
    struct CASE {
        int32_t button;
        bool from_elsewhere;
        const char* file;
        const char* error;
        const char* day;
        const char* night;
    };
    // The cases build on each other: the names expected after each one include what the earlier
    // ones set. A null night name stands for the one the park had at the start, and the failed
    // third case leaves both names as the second left them.
    const CASE cases[] = {
        {PARK_EVENT_LOAD_DAY_PICTURE, true, "Day.png", "", "Day.png", nullptr},
        {PARK_EVENT_LOAD_NIGHT_PICTURE, false, "Night.png", "", "Day.png", "Night.png"},
        {PARK_EVENT_LOAD_NIGHT_PICTURE, true, "Missing.png",
         "PARK_PAGE::handle_page - could not copy picture to ballpark picture folder", "Day.png", "Night.png"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        wm_system().set_current_area(WM_AREA_MAIN);
        EXPECT_EQ(page()->handle_page(nullptr, c.button, 0), 0);
        frame(2);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->base_title, "Select the picture file...");
        EXPECT_EQ(fs::path(chooser->get_folder().get_path()), fs::path(ballparks));
        // The chooser opens on the ballparks folder; the other folder is put in as if the user had
        // gone there.
        if (c.from_elsewhere) chooser->current_folder = other;
        chooser->file_name = c.file;
        EXPECT_EQ(page()->handle_page(chooser, PARK_EVENT_PICTURE_LOAD, 0), 4);
        frame(2);
        EXPECT_EQ(newest_message(), c.error);
        wm_close_all_dialogs();
        frame(2);
        EXPECT_STREQ(shown.picture.c_str(), c.day);
        EXPECT_STREQ(shown.picture_night.c_str(), c.night != nullptr ? c.night : old_night.c_str());
    }
    std::ifstream copied(ballparks + "/Day.png");
    std::string bytes((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "new day");
    // A failed copy leaves no empty file behind under the chosen name.
    EXPECT_FALSE(fs::exists(ballparks + "/Missing.png"));
    const int32_t id = shown.park_id;
    after_save_and_load([&](DATABASE& loaded) {
        const PARK* again = loaded.get_park(id);
        ASSERT_NE(again, nullptr);
        EXPECT_STREQ(again->picture.c_str(), "Day.png");
        EXPECT_STREQ(again->picture_night.c_str(), "Night.png");
    });
}

// The pictures tab shows the park's picture from the ballparks folder (the shipped grass picture here), and the
// screen shows it where the tab puts it.
TEST_F(PARK_PAGE_TEST, ThePicturesTabDrawsThePicture) {
    PARK& shown = park(0);
    const std::string ballparks = temp_.file("custom") + "/ballparks";
    fs::create_directories(ballparks);
    fs::copy_file(test_support::source_folder() + "/data/ballparks/default_grass.jpg", ballparks + "/default_grass.jpg",
                  fs::copy_options::overwrite_existing);
    shown.picture.assign("default_grass.jpg");
    // The page made for the park has its day picture loaded before it is built.
    shown.image = PARK_PICTURE();
    ASSERT_NE(new PARK_PAGE(PARK_TAB_PROFILE, shown.park_id, 1), nullptr);
    EXPECT_TRUE(shown.image.image().has_pixels());
    open(PARK_TAB_PICTURES, shown.park_id);
    auto* view = dynamic_cast<WM_IMAGE*>(page()->picture_view);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->image.has_pixels());
    // The view's image has the size of the coordinate system that the markers use.
    EXPECT_EQ(view->image.get_width(), 640);
    EXPECT_EQ(view->image.get_height(), 480);
    frame(2);
    EXPECT_NE(view->drawn, 0);
    EXPECT_NE(view->visible, 0);
    // The screen shows the picture around the markers' cards: more than half of a grid of its points.
    const IMAGE& screen = wm_target();
    int32_t shown_points = 0, points = 0;
    // The grid has 12 rows (10 to 450) and 16 columns (10 to 610), 192 points in all. Points
    // beyond the screen are not counted, and more than 100 must be left for the result to mean
    // something.
    for (int32_t py = 10; py < 480; py += 40) {
        for (int32_t px = 10; px < 640; px += 40) {
            const int32_t sx = view->x + px, sy = view->y + py;
            if (sx >= screen.get_width() || sy >= screen.get_height()) continue;
            ++points;
            // Just the lower 24 bits, the colour, are compared; the top byte may differ between
            // screen and picture.
            if ((screen.get_pixels()[sy * screen.get_width() + sx] & 0xFFFFFFu) ==
                (view->image.get_pixels()[py * 640 + px] & 0xFFFFFFu))
                ++shown_points;
        }
    }
    EXPECT_GT(points, 100);
    // With all 192 points on the screen, at least 97 have to match. Marker cards cover some of the
    // picture, so a full match cannot be asked for.
    EXPECT_GT(shown_points * 2, points) << shown_points << " of " << points;
    // The park loads the picture of the set on show: the night set without a night picture shows none, not
    // the day's.
    EXPECT_TRUE(shown.image.image().has_pixels());
    // First without a night picture, then with one, so the second run also shows that the picture
    // is loaded once a name is set.
    for (const auto& [night_file, pictured] : {std::pair{"", false}, std::pair{"default_grass.jpg", true}}) {
        shown.picture_night.assign(night_file);
        ASSERT_NE(new PARK_PAGE(PARK_TAB_PICTURES, shown.park_id, 1), nullptr);
        apply_pages();
        auto* night = dynamic_cast<WM_IMAGE*>(page()->picture_view);
        ASSERT_NE(night, nullptr);
        // Counts the sampled points that are not black. An image without pixels ends the loop at
        // once and gives 0, so a missing and a black picture both count as none.
        int32_t coloured = 0;
        for (int32_t py = 10; night->image.has_pixels() && py < 480; py += 40)
            for (int32_t px = 10; px < 640; px += 40)
                if ((night->image.get_pixels()[py * night->image.get_width() + px] & 0xFFFFFFu) != 0) ++coloured;
        EXPECT_EQ(coloured > 100, pictured) << night_file << ": " << coloured;
        EXPECT_EQ(shown.image.image().has_pixels(), pictured) << night_file;
    }
}

// The hints at the foot of the picture: how markers move, and on the ball locations where a square's point is.
TEST_F(PARK_PAGE_TEST, HintsUnderThePicture) {
    struct CASE {
        int32_t tab;
        std::vector<std::pair<int32_t, std::string>> hints;  // y on the picture, text
    };
    const CASE cases[] = {
        {PARK_TAB_PROFILE, {{464, "Move positions via drag & drop!"}}},
        {PARK_TAB_PICTURES, {{464, "Move positions via drag & drop!"}}},
        {PARK_TAB_BALL_LOCATIONS,
         {{444, "Move locations via drag & drop!"},
          {464, "The upper left corner of a location square indicates the exact location."}}},
    };
    for (const CASE& c : cases) {
        open(c.tab, park(0).park_id);
        const WM_SCREEN_OBJECT* view = page()->picture_view;
        ASSERT_NE(view, nullptr) << c.tab;
        std::vector<std::pair<int32_t, std::string>> found;
        // The hints are labels beside the picture under the same parent, so they are looked for
        // among its siblings, and other labels are passed over by their text.
        for (const WM_SCREEN_OBJECT* child : view->get_parent()->get_children()) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(child);
            if (label == nullptr) continue;
            const std::string text = label->get_text();
            if (text.find("drag & drop") == std::string::npos && text.rfind("The upper left", 0) != 0) continue;
            EXPECT_EQ(label->x, view->x + 4) << c.tab;
            found.emplace_back(label->y - view->y, text);
        }
        // Comparing the whole list checks number, order, height and text together; an extra hint
        // on the first two tabs would fail as well.
        EXPECT_EQ(found, c.hints) << c.tab;
    }
}

TEST_F(PARK_PAGE_TEST, MarkersAreDraggedOnThePicture) {
    PARK& shown = park(0);
    // Fixed starting points, so that the results of the drags can be calculated.
    shown.day.positions_x[7] = 100;
    shown.day.positions_y[7] = 120;
    shown.day.ball_locations_x[5] = 20;
    shown.day.ball_locations_y[5] = 200;
    // Drags with the scripted mouse from the marker's middle. The frames between the steps let the
    // toolkit see the press, the movement and the release one after the other. The marker is
    // looked up on each call, because a drop can rebuild the page.
    auto drag = [&](int32_t drag_id, int32_t dx, int32_t dy) {
        WM_BUTTON* marker = page()->markers[drag_id];
        ASSERT_NE(marker, nullptr) << drag_id;
        const int32_t x = marker->x + marker->width / 2;
        const int32_t y = marker->y + marker->height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().press();
        frame();
        // A stop halfway, so that the toolkit gets a movement with the button held before the
        // final place.
        harness.window().move(x + dx / 2, y + dy / 2);
        frame();
        harness.window().move(x + dx, y + dy);
        frame();
        harness.window().release();
        frame(4);
    };
    for (const char* name : {"PLAYER_ATTACKING", "PLAYER_ATTACKING_TEXT", "PLAYER_DEFENDING", "PLAYER_DEFENDING_TEXT"})
        EXPECT_TRUE(get_skin_image(name).has_pixels()) << name;
    open(PARK_TAB_PROFILE, shown.park_id);
    // The point moves by the same way as the mouse: 100 - 30 = 70 and 120 + 10 = 130.
    drag(7, -30, 10);
    EXPECT_EQ(shown.day.positions_x[7], 70);
    EXPECT_EQ(shown.day.positions_y[7], 130);
    open(PARK_TAB_BALL_LOCATIONS, shown.park_id);
    drag(105, -60, 0);  // dropped beside the picture: nothing moves
    EXPECT_EQ(shown.day.ball_locations_x[5], 20);
    drag(105, -25, 0);  // the drop stays on the picture, the point would be -5
    EXPECT_EQ(shown.day.ball_locations_x[5], 0);
    EXPECT_EQ(shown.day.ball_locations_y[5], 200);
}

TEST_F(PARK_PAGE_TEST, TheLinkCarriesUserParkAndCoordinateSet) {
    open(PARK_TAB_PROFILE, park(1).park_id);
    // Values unlike those the page was opened with, so the new page can have them from the link
    // alone.
    page()->user_id = 7;
    page()->coordinate_set = 1;
    PAGE_LINK link;
    link.page_id = PARK_PAGE_ID;
    ASSERT_TRUE(page()->write_to_page_link(link));
    const int32_t id = park(1).park_id;
    // The length is given because the text contains zero bytes and would otherwise end after the
    // first one. The link holds three 4-byte numbers, lowest byte first: user, park and coordinate
    // set. The page's own id is not among these bytes.
    std::string expected("\x07\0\0\0", 4);
    expected += std::string(reinterpret_cast<const char*>(&id), 4);
    expected += std::string("\x01\0\0\0", 4);
    EXPECT_EQ(link.bytes, expected);
    // Reading has to start at the first byte again after the writing.
    link.rewind();
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->user_id, 7);
    EXPECT_EQ(page()->park_id, id);
    EXPECT_EQ(page()->coordinate_set, 1);
}

}  // namespace park_page_test
