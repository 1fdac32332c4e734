// Tests of the skin: style files, stored style sets, the skin cache file, the loader, the lookups and the
// lists.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "memory_device.h"
#include "test_support.h"
#include "wm_image_set.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/config_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;
using test_support::CUSTOM_DATA_ALIASES;
using test_support::MEMORY_DEVICE;

// A key/value file in the settings format: the key, then its value on a tab-indented line.
void write_config(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    // Missing parent folders are created, so callers can name a nested path at once. Opening the
    // file for writing empties it, which lets a test write the same path again for each case.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const auto& [key, value] : entries) out << key << "\r\n\t" << value << "\r\n";
}

// The keys a style file must have, with plain values.
std::vector<std::pair<std::string, std::string>> required_keys(const std::string& name) {
    // The order matters to one caller, which replaces the image path as entry 2. The eight border
    // and cell gaps run from 1 to 8, so two that were mixed up would show as a wrong number.
    return {{"name", name},
            {"image_filename", ""},
            {"image_path", "$APPDATA/images"},
            {"shading_type", "4"},
            {"fg_colour", "#FF102030"},
            {"bg_colour", "#FF405060"},
            {"fading_colour", "#00000000"},
            {"highlight_colour", "#FF0000FF"},
            {"highlight_text_colour", "#FFFFFFFF"},
            {"active_colour", "#FF00FF00"},
            {"visible", "1"},
            {"shading_flags", "15"},
            {"font_id", "3"},
            {"font_x_sz", "12"},
            {"font_y_sz", "13"},
            {"border_left_gap", "1"},
            {"border_right_gap", "2"},
            {"border_top_gap", "3"},
            {"border_bottom_gap", "4"},
            {"cell_left_gap", "5"},
            {"cell_right_gap", "6"},
            {"cell_top_gap", "7"},
            {"cell_bottom_gap", "8"},
            {"x_spacing", "1"},
            {"y_spacing", "1"},
            {"scrollbar_button_width", "15"},
            {"scrollbar_slider_width", "10"},
            {"grid_scrollbar_width", "15"},
            {"grid_two_tone_value", "20"}};
}

// A complete skin folder under $MYAPPDATA/skins/<name> with the given styles.
std::string make_skin(const FOLDER& app_data, const std::string& name,
                      const std::vector<std::string>& styles) {
    // Returns the folder as a path of the operating system, for direct changes to its files.
    // DEFAULT and MAIN are written for every skin, so a loaded skin has two style sets more than
    // the list passed in.
    const std::string root = std::string(app_data.get_os_path()) + "/skins/" + name;
    write_config(root + "/defaults.cfg", {{"font_x_sz", "0"}, {"font_y_sz", "15"}});
    write_config(root + "/style_sets/default.ss", required_keys("DEFAULT"));
    write_config(root + "/style_sets/game_screen/main.ss", required_keys("MAIN"));
    for (const std::string& style : styles)
        write_config(root + "/style_sets/more/" + style + ".ss", required_keys(style));
    write_config(root + "/constants/sizes.cfg", {{"WIDTH", "640"}, {"HEIGHT", "480"}, {"ALPHA", "7"}});
    write_config(root + "/colours/colours.cfg", {{"SKY", "#FF3060A0"}, {"GRASS", "#FF206020"}});
    // The picture named here is never written, which gives the lookups an entry whose file is
    // missing.
    write_config(root + "/images/images.cfg", {{"MISSING_PICTURE", "nothing.png"}});
    return root;
}

// The skin holder, the image cache and the screen's default font are shared by the whole program.
// They are reset around each test, so that no test depends on the one before.
class SkinTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.open_window(1024, 768));
        skin_holder().skin->reset();
        skin_holder().loaded = 0;
    }
    void TearDown() override {
        skin_holder().skin->reset();
        image_cache().clear();
        // Loading a skin can change the default font; the skins made here set its height to 15.
        // Putting 22 by 22 back lets a test tell an unchanged width from a changed one.
        screen_image.set_default_font(10, 22, 22);
    }
    test_support::PLATFORM_HARNESS harness;
    CUSTOM_DATA_ALIASES aliases;
};

// --- Style files --------------------------------------------------------------------------

struct STYLE_FILE_CASE {
    const char* what;
    std::vector<std::pair<std::string, std::string>> extra;
    std::vector<std::string> dropped;
    bool ok;
    uint32_t drawing_flags;
    uint32_t extended_flags;
    uint8_t font_id;
};

TEST_F(SkinTest, StyleFilesReadByTheirRules) {
    // The combined value 65541 is 0x10005: the lower half, 5, gives the drawing flags and the
    // upper half, 1, the extended ones. The older key ssf_left_arrow sets 0x4 among the extended
    // flags, unless the newer ssef_left_arrow is there and decides. An unknown font name gives the
    // font id 255, while an empty one leaves font_id in force.
    const std::vector<STYLE_FILE_CASE> cases = {
        {"required keys only", {}, {}, true, 0, 0, 3},
        {"combined drawing flags 65541", {{"drawing_flags", "65541"}}, {}, true, 5, 1, 3},
        {"an older key overridden by a newer one",
         {{"ssf_left_arrow", "1"}, {"ssef_left_arrow", "0"}},
         {},
         true,
         0,
         0,
         3},
        {"the older key alone", {{"ssf_left_arrow", "1"}}, {}, true, 0, 0x4, 3},
        {"an unknown font name", {{"font_name", "NoSuchFont"}}, {}, true, 0, 0, 255},
        {"an empty font name keeps the id", {{"font_name", ""}}, {}, true, 0, 0, 3},
        {"a flag key set and cleared", {{"ssf_draw_border", "1"}, {"ssf_wrap_text", "0"}}, {}, true, 1, 0, 3},
        {"a missing required key", {}, {"grid_two_tone_value"}, false, 0, 0, 3},
    };
    for (const STYLE_FILE_CASE& test : cases) {
        auto entries = required_keys("LOOK");
        for (const std::string& key : test.dropped) {
            std::erase_if(entries, [&key](const auto& entry) { return entry.first == key; });
        }
        entries.insert(entries.end(), test.extra.begin(), test.extra.end());
        const std::string path = aliases.temp.file("look.ss");
        write_config(path, entries);
        CONFIG_FILE file;
        open_skin_config_file(file, "look.ss");
        WM_STYLE_SET style;
        EXPECT_EQ(style.read_config(&aliases.folder, file, skin_holder().skin), test.ok) << test.what;
        if (!test.ok) continue;
        EXPECT_EQ(style.drawing_flags, test.drawing_flags) << test.what;
        EXPECT_EQ(style.extended_flags, test.extended_flags) << test.what;
        EXPECT_EQ(style.font_id, test.font_id) << test.what;
        // None of the cases writes this key, nor disabled_colour, so both checks show the values
        // that a style takes when a file doesn't mention them.
        EXPECT_EQ(style.size_flags, 238) << test.what;
        EXPECT_EQ(style.disabled_colour, WM_NO_COLOUR) << test.what;
        EXPECT_EQ(style.fg_colour, 0xFF102030u) << test.what;
        EXPECT_EQ(style.border_bottom_gap, 4) << test.what;
        EXPECT_STREQ(style.get_name(), "LOOK") << test.what;
    }
}

TEST_F(SkinTest, AStyleWritesFontId255AsMinusOneAndHereWithoutAFolderIsTheConfigFolder) {
    WM_STYLE_SET style;
    // 255 stands for no font. In the file it becomes -1, the same byte read as a signed number,
    // together with an empty font name.
    style.font_id = 255;
    style.set_name("WRITTEN");
    CONFIG_FILE file(aliases.folder, "written.ss", true);
    ASSERT_TRUE(style.write_config(file, &aliases.folder, skin_holder().skin));
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(file.get_value(aliases.folder, "font_id", value));
    EXPECT_STREQ(value, "-1");
    ASSERT_TRUE(file.get_value(aliases.folder, "font_name", value));
    EXPECT_STREQ(value, "");

    auto entries = required_keys("HERE");
    // Entry 2 is the image path. No folder is passed to the read below, so $HERE can't be taken
    // from one and becomes the config folder.
    entries[2].second = "$HERE/images";
    write_config(aliases.temp.file("here.ss"), entries);
    CONFIG_FILE here(aliases.folder, "here.ss", true);
    WM_STYLE_SET read;
    ASSERT_TRUE(read.read_config(nullptr, here, nullptr));
    EXPECT_STREQ(read.image_path, "$APPDATA/config");
}

TEST_F(SkinTest, AVersion1StoredStyleSetReadsWithItsFolderRecord) {
    // Version 1: texts, a folder record, the shading type, the six colours
    // of that version, the flags and the sixteen sizes.
    MEMORY_DEVICE device;
    // The writer is told version 1 as well, so that records such as the folder take the form of
    // that version. The stream has no field names: a value left out or swapped would shift
    // everything after it.
    DATA_IO io(device, DATA_IO::WRITING, 1);
    int32_t version = 1;
    io(version);
    // The image file name comes before the style's name, as the two checks after the read show.
    write_stored_text(io, "button");
    write_stored_text(io, "OLD");
    FOLDER folder("$APP");
    io(folder);
    int32_t shading = 5;
    io(shading);
    // Each colour has its own value, so its place can be followed: the first comes back as the
    // text colour, the sixth as the active colour and the seventh as the shading colour.
    uint32_t colours[7] = {0xFF010101, 0xFF020202, 0xFF030303, 0xFF040404,
                           0xFF050505, 0xFF060606, 0xFF070707};
    for (uint32_t& colour : colours) io(colour);
    uint8_t visible = 1;
    io(visible);
    uint32_t drawing = 0x41, extended = 0x2;
    io(drawing);
    io(extended);
    uint16_t shading_flags = 0xF;
    io(shading_flags);
    uint8_t font = 7;
    io(font);
    // The sizes are written as 0 to 15, so each value tells its place; the last one, 15, must
    // arrive in grid_two_tone_value.
    for (int16_t i = 0; i < 16; ++i) io(i);
    ASSERT_TRUE(io.ok());

    device.seek(0, false);
    WM_STYLE_SET style;
    // Fields that version 1 doesn't store are filled with other values first. The read has to set
    // them to their defaults, or the old contents would show through.
    style.active_text_colour = 0xFF999999;
    style.size_flags = 1;
    ASSERT_TRUE(style.get_from_data_device(device));
    EXPECT_STREQ(style.get_name(), "OLD");
    EXPECT_STREQ(style.get_image_filename(), "button");
    EXPECT_EQ(style.shading_type, 5);
    EXPECT_EQ(style.fg_colour, 0xFF010101u);
    EXPECT_EQ(style.active_colour, 0xFF060606u);
    EXPECT_EQ(style.shading_colour, 0xFF070707u);
    EXPECT_EQ(style.active_text_colour, WM_NO_COLOUR);
    EXPECT_EQ(style.mouse_over_colour, WM_NO_COLOUR);
    EXPECT_EQ(style.underline_colour, WM_NO_COLOUR);
    EXPECT_EQ(style.size_flags, 238);
    EXPECT_EQ(style.drawing_flags, 0x41u);
    EXPECT_EQ(style.grid_two_tone_value, 15);
}

// --- The loader and "skin.bin" ------------------------------------------------------------------

std::string read_bytes(const std::string& path) { return test_support::read_file(path); }

TEST_F(SkinTest, ARebuildWritesAPlainCacheThatReadsBackEqual) {
    const std::string root = make_skin(aliases.folder, "plain", {"ZULU", "alpha", "Alpha"});
    ASSERT_TRUE(is_skin_folder_complete("plain"));
    // With true the skin is built from its folder and "skin.bin" is written; with false the cache
    // file may be used.
    ASSERT_TRUE(load_skin("plain", true));
    EXPECT_EQ(skin_holder().loaded, 1);
    const std::string first = read_bytes(root + "/skin.bin");
    ASSERT_GE(first.size(), 3u);
    // The file starts with its version as a 16-bit number, low byte first: 26 and 0.
    EXPECT_EQ(static_cast<uint8_t>(first[0]), 26);
    EXPECT_EQ(static_cast<uint8_t>(first[1]), 0);
    EXPECT_EQ(screen_image.get_default_font_height(), 15);  // "font_x_sz" 0 leaves the width
    EXPECT_EQ(screen_image.get_default_font_width(), 22);

    // Byte-wise order: upper case before lower case.
    std::vector<std::string> names;
    for (const WM_STYLE_SET* style : skin_holder().skin->style_sets) names.push_back(style->get_name());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "DEFAULT", "MAIN", "ZULU", "alpha"}));

    // A copy of every style set, then a load from the cache file.
    std::vector<std::string> stored;
    // Each style set is kept as the bytes it writes, so the comparison below covers every stored
    // field and the order of the sets. Pointers would not do, as the next load fills the holder
    // again.
    for (WM_STYLE_SET* style : skin_holder().skin->style_sets) {
        MEMORY_DEVICE device;
        ASSERT_TRUE(style->put_to_data_device(device));
        stored.push_back(device.text());
    }
    ASSERT_TRUE(load_skin("plain", false));
    ASSERT_EQ(skin_holder().skin->style_sets.size(), stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        MEMORY_DEVICE device;
        ASSERT_TRUE(skin_holder().skin->style_sets[i]->put_to_data_device(device));
        EXPECT_EQ(device.text(), stored[i]) << i;
    }
    EXPECT_EQ(get_skin_constant("WIDTH"), 640);

    // Equal bytes mean that nothing in the file depends on the moment or on the order in which the
    // folder is read.
    ASSERT_TRUE(load_skin("plain", true));
    EXPECT_EQ(read_bytes(root + "/skin.bin"), first);  // a rebuild writes the same bytes
}

// A skin built from its folder is noted in the application's settings file, through the file object the
// application reads it with; a load from the cache notes nothing.
TEST_F(SkinTest, ARebuiltSkinIsNotedInTheSettingsFile) {
    make_skin(aliases.folder, "noted", {});
    CONFIG_FILE settings(aliases.folder, "app.cfg", true);
    // This entry must survive the note, which shows that the file is updated and not written anew
    // with the note alone.
    ASSERT_TRUE(settings.set_value("CURRENT_SKIN", "noted"));
    set_skin_settings_file(&settings);
    ASSERT_TRUE(load_skin("noted", true));
    char value[CONFIG_VALUE_SIZE] = {};
    ASSERT_TRUE(settings.get_value("noted", value));
    EXPECT_STREQ(value, "1");
    // A second object reads the file itself. The first would also give the value if it had only
    // been changed in memory.
    CONFIG_FILE on_disk(aliases.folder, "app.cfg", false);
    ASSERT_TRUE(on_disk.get_value("noted", value));
    EXPECT_STREQ(value, "1");
    ASSERT_TRUE(on_disk.get_value("CURRENT_SKIN", value));
    EXPECT_STREQ(value, "noted");

    // The 0 serves as a marker: a load that noted the skin again would turn it back into 1.
    ASSERT_TRUE(settings.set_value("noted", "0"));
    ASSERT_TRUE(load_skin("noted", false));  // from "skin.bin"
    ASSERT_TRUE(settings.get_value("noted", value));
    EXPECT_STREQ(value, "0");
    // The loader was given a pointer to a local object, so it is taken back before that object
    // goes.
    set_skin_settings_file(nullptr);
}

TEST_F(SkinTest, CacheFilesOfOtherVersionsAndForms) {
    const std::string root = make_skin(aliases.folder, "forms", {});
    ASSERT_TRUE(load_skin("forms", true));
    const std::string good = read_bytes(root + "/skin.bin");
    WM_PTM_APP_INFO skin;
    FOLDER folder;
    ASSERT_TRUE(get_skin_folder("forms", folder));

    // Version 27 is refused before anything else is read.
    std::string newer = good;
    // This is the low byte of the version, raised from 26 to 27; the rest of the file stays valid,
    // so only the version can cause the refusal.
    newer[0] = 27;
    ASSERT_TRUE(test_support::write_file(root + "/skin.bin", newer));
    EXPECT_FALSE(load_skin_cache(skin, folder));

    // A gzip copy still loads.
    ASSERT_TRUE(test_support::write_file(root + "/skin.bin", good));
    // The compressed copy goes to a second file first, as writing onto the input would empty it
    // before it is read. The test needs gzip on the machine it runs on.
    ASSERT_EQ(std::system(("gzip -c '" + root + "/skin.bin' > '" + root + "/skin.gz' && mv '" + root +
                           "/skin.gz' '" + root + "/skin.bin'")
                              .c_str()),
              0);
    EXPECT_TRUE(load_skin_cache(skin, folder));
    // DEFAULT and MAIN, the two styles each test skin has.
    EXPECT_EQ(skin.style_sets.size(), 2u);

    // Version 14: no image-cache byte; the skin follows the version at once.
    MEMORY_DEVICE device;
    // There is no tool left that writes this version, so the file is put together by hand in the
    // order in which its reader takes the values. One field too many or too few would shift all
    // the rest.
    DATA_IO io(device, DATA_IO::WRITING, 14);
    int16_t version = 14;
    io(version);
    // The settings and lists of a version 14 skin as its reader takes them.
    write_stored_text(io, "old");
    int16_t sizes[2] = {800, 600};
    io(sizes[0]);
    io(sizes[1]);
    uint8_t bytes[2] = {0, 0};
    io(bytes[0]);
    io(bytes[1]);
    int32_t value_c = 700;
    io(value_c);
    uint32_t colours[3] = {1, 2, 3};
    for (uint32_t& colour : colours) io(colour);
    uint8_t option_b = 0;
    io(option_b);
    int16_t value_a = 200;
    io(value_a);
    int32_t value_b = 6;
    io(value_b);
    uint32_t more[2] = {4, 5};
    io(more[0]);
    io(more[1]);
    uint8_t skipped[2] = {};
    io.io_bytes(skipped, 2);
    int32_t value_e = 0;
    io(value_e);
    // One byte for each flag. The two that are set, at places 0 and 5, come back as 0x10 in
    // animation_a and 0x20 in animation_b.
    uint8_t animation_bits[8] = {1, 0, 0, 0, 0, 1, 0, 0};
    io.io_bytes(animation_bits, 8);
    WM_STYLE_SET style;
    // This version holds four style sets in a row at this point; plain ones are enough, as only
    // their length matters here.
    io(style);
    io(style);
    io(style);
    io(style);
    uint8_t options[2] = {1, 1};
    io(options[0]);
    io(options[1]);
    // Each of the six lists is empty and consists of its count, a 32-bit zero.
    for (int32_t list = 0; list < 6; ++list) {
        int32_t none = 0;
        io(none);
    }
    ASSERT_TRUE(io.ok());
    ASSERT_TRUE(test_support::write_file(root + "/skin.bin", device.text()));
    WM_PTM_APP_INFO old;
    EXPECT_TRUE(load_skin_cache(old, folder));
    EXPECT_STREQ(old.name.get(), "old");
    EXPECT_EQ(old.animation_a.flags, 0x10);
    EXPECT_EQ(old.animation_b.flags, 0x20);
    // The second value of more, so the fields up to that point were read in step.
    EXPECT_EQ(old.colour_e, 5u);
    EXPECT_EQ(wm_skin_image_load_flags, IMAGE_CACHE_DROP_MISSING);  // pictures from their files
}

TEST_F(SkinTest, ADamagedCacheFailsItsReadAndTheLoaderRebuilds) {
    const std::string root = make_skin(aliases.folder, "damaged", {});
    ASSERT_TRUE(load_skin("damaged", true));
    std::string bytes = read_bytes(root + "/skin.bin");
    // The file cut short: its last list cannot be read.
    bytes.resize(bytes.size() - 10);
    ASSERT_TRUE(test_support::write_file(root + "/skin.bin", bytes));
    WM_PTM_APP_INFO skin;
    FOLDER folder;
    ASSERT_TRUE(get_skin_folder("damaged", folder));
    // Read directly, the damaged file is an error. The loader below meets the same error and still
    // succeeds, as it falls back on the skin's folder.
    EXPECT_FALSE(load_skin_cache(skin, folder));
    ASSERT_TRUE(load_skin("damaged", false));  // rebuilt from the folder
    EXPECT_EQ(skin_holder().skin->style_sets.size(), 2u);
    // The file has grown past its cut length, so the rebuild also replaced the damaged cache.
    EXPECT_GT(read_bytes(root + "/skin.bin").size(), bytes.size());
}

TEST_F(SkinTest, ASkinFileNewerThanTheCacheIsReadAgain) {
    const std::string root = make_skin(aliases.folder, "edited", {"FIRST"});
    ASSERT_TRUE(load_skin("edited", true));
    // Sets the time of last access and the time of last change of a file, in whole seconds.
    const auto set_time = [](const std::string& path, time_t when) {
        struct timespec times[2] = {{when, 0}, {when, 0}};
        return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
    };
    // The times are set by hand 100 seconds apart. Files written one right after the other could
    // otherwise carry nearly the same time, and the outcome would depend on the speed of the
    // machine.
    const time_t now = time(nullptr);
    ASSERT_TRUE(set_time(root + "/skin.bin", now + 100));
    // An unchanged skin loads from its cache, which knows nothing of a style added behind its back...
    write_config(root + "/style_sets/more/SECOND.ss", required_keys("SECOND"));
    ASSERT_TRUE(set_time(root + "/style_sets/more/SECOND.ss", now));
    ASSERT_TRUE(load_skin("edited", false));
    // DEFAULT, MAIN and FIRST; the new style has the time now, 100 seconds before the cache, and
    // goes unnoticed.
    EXPECT_EQ(skin_holder().skin->style_sets.size(), 3u);
    // ...and a skin with a file newer than the cache is read from its files.
    ASSERT_TRUE(set_time(root + "/style_sets/more/SECOND.ss", now + 200));
    ASSERT_TRUE(load_skin("edited", false));
    // At now + 200 the new style is later than the cache at now + 100, so the folder is read and
    // SECOND appears.
    EXPECT_EQ(skin_holder().skin->style_sets.size(), 4u);
}

TEST_F(SkinTest, FolderTextsWithAnUnknownAliasLoadNothingInsteadOfEndingTheProgram) {
    // A font record read from a damaged file.
    WM_PTM_FONT_INFO font;
    font.name.set("Damaged");
    font.set_file_name("damaged.ttf");
    std::strncpy(font.folder, "$NOSUCHALIAS/fonts", sizeof font.folder - 1);
    MEMORY_DEVICE device;
    ASSERT_TRUE(font.put_to_data_device(device));
    device.seek(0, false);
    WM_PTM_FONT_INFO read;
    ASSERT_TRUE(read.get_from_data_device(device));  // reading loads the font
    // 255 means that no font was loaded. The read itself succeeds, so one bad folder doesn't cost
    // the rest of the record.
    EXPECT_EQ(read.font_id, 255);
    // A picture of the image cache.
    EXPECT_EQ(image_cache().find_or_load("$NOSUCHALIAS/images", "a.png"), nullptr);
    // A style written back keeps the folder text as it is.
    WM_STYLE_SET style;
    style.set_name("DAMAGED");
    std::strncpy(style.image_path, "$NOSUCHALIAS/images", sizeof style.image_path - 1);
    CONFIG_FILE file(aliases.folder, "damaged.ss", true);
    ASSERT_TRUE(style.write_config(file, &aliases.folder, nullptr));
    ZIRK_STRING text;
    ASSERT_TRUE(file.get_string("image_path", text));
    // The text can't be turned into a folder, so it is written out unchanged and not lost.
    EXPECT_STREQ(text.c_str(), "$NOSUCHALIAS/images");
}

TEST_F(SkinTest, WithoutMainStyleFileARebuildFails) {
    const std::string root = make_skin(aliases.folder, "incomplete", {});
    // One missing required file makes the whole folder incomplete, and the loader then leaves
    // loaded at the 0 that SetUp gave it.
    fs::remove(root + "/style_sets/game_screen/main.ss");
    EXPECT_FALSE(is_skin_folder_complete("incomplete"));
    EXPECT_FALSE(load_skin("incomplete", true));
    EXPECT_EQ(skin_holder().loaded, 0);
    EXPECT_FALSE(load_skin("no such skin", true));
    EXPECT_FALSE(load_skin("", true));
}

// --- Lookups and lists ----------------------------------------------------------------------------

TEST_F(SkinTest, LookupsGiveEmptyResultsForMissingNamesAndFollowStaleHints) {
    make_skin(aliases.folder, "lookups", {"BRAVO", "CHARLIE", "DIALOG_TITLE"});
    ASSERT_TRUE(load_skin("lookups", true));
    // A hint is the place where the style was found last. 12 is past the end of the five styles,
    // so it must not be used as an index; after a failed search it becomes -1.
    int32_t hint = 12;
    const WM_STYLE_SET& missing = get_style_set(nullptr, "NOPE", skin_holder(), &hint);
    // A missing style still gives a usable reference: white text on black with drawing flags 5.
    // Callers need no null check.
    EXPECT_EQ(missing.fg_colour, 0xFFFFFFFFu);
    EXPECT_EQ(missing.bg_colour, 0xFF000000u);
    EXPECT_EQ(missing.drawing_flags, 5u);
    EXPECT_EQ(hint, -1);

    hint = 0;  // stale: position 0 holds another style
    EXPECT_STREQ(get_style_set(nullptr, "CHARLIE", skin_holder(), &hint).get_name(), "CHARLIE");
    // The names are sorted, so BRAVO is at 0 and CHARLIE at 1. The search corrects the hint for
    // the next call.
    EXPECT_EQ(hint, 1);
    // A group and a name are joined with an underscore. A null or empty group leaves the name as
    // it is.
    EXPECT_STREQ(get_style_set("DIALOG", "TITLE", skin_holder(), nullptr).get_name(), "DIALOG_TITLE");
    EXPECT_STREQ(get_style_set("", "BRAVO", skin_holder(), nullptr).get_name(), "BRAVO");

    int16_t constant_hint = -1;
    EXPECT_EQ(get_skin_constant("HEIGHT", &constant_hint), 480);
    // The hint still points at HEIGHT from the call before; the name is checked as well, so the
    // result is 0 and not 480.
    EXPECT_EQ(get_skin_constant("NOT_THERE", &constant_hint), 0);
    EXPECT_EQ(*get_skin_colour("SKY"), 0xFF3060A0u);
    // A missing colour gives a pointer to 0 and not a null pointer, so the result can be read
    // without a check.
    EXPECT_EQ(*get_skin_colour("NO_COLOUR"), 0u);
    // The name is listed in the skin but its file doesn't exist, and the result is an image
    // without pixels.
    EXPECT_FALSE(get_skin_image("MISSING_PICTURE").has_pixels());
    // A lower bound, so further misses counted elsewhere don't upset the test.
    EXPECT_GE(get_skin_miss_count(), 3);
}

TEST_F(SkinTest, RatingGridStylesByLevel) {
    make_skin(aliases.folder, "ratings",
              {"GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_MEDIUM_VALUE",
               "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"});
    ASSERT_TRUE(load_skin("ratings", true));
    // The upper limits 30, 45, 60 and 75 belong to the lower level: 30 is still very low and 31 is
    // low. Each limit is tested with the value after it, and a negative value falls into the
    // lowest level.
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {-5, "GRID_ENTRY_VERY_LOW_VALUE"},  {0, "GRID_ENTRY_VERY_LOW_VALUE"},
        {30, "GRID_ENTRY_VERY_LOW_VALUE"},  {31, "GRID_ENTRY_LOW_VALUE"},
        {45, "GRID_ENTRY_LOW_VALUE"},       {46, "GRID_ENTRY_MEDIUM_VALUE"},
        {60, "GRID_ENTRY_MEDIUM_VALUE"},    {61, "GRID_ENTRY_HIGH_VALUE"},
        {75, "GRID_ENTRY_HIGH_VALUE"},      {76, "GRID_ENTRY_VERY_HIGH_VALUE"},
        {100, "GRID_ENTRY_VERY_HIGH_VALUE"}};
    for (const auto& [value, name] : cases)
        EXPECT_STREQ(get_rating_grid_style(value).get_name(), name) << value;
}

TEST_F(SkinTest, FontScansFindTrueTypeInSubFoldersButNotOpenType) {
    const std::string fonts = aliases.temp.file("fonts");
    fs::create_directories(fonts + "/sub");
    test_support::write_file(fonts + "/sub/Verdana.ttf", "not really a font");
    test_support::write_file(fonts + "/sub/Other.otf", "not really a font");
    test_support::write_file(fonts + "/Top.otf", "not really a font");
    // A copy, so entering the sub-folder leaves the fixture's own folder where it is.
    FOLDER folder(aliases.folder);
    ASSERT_TRUE(folder.enter_folder("fonts"));
    WM_PTM_APP_INFO skin;
    scan_fonts(folder, skin);
    std::vector<std::string> names;
    for (const WM_PTM_FONT_INFO* font : skin.fonts) names.push_back(font->name.or_empty());
    // "Top.otf" in the scanned folder itself is found, while "Other.otf" one level down is not.
    // Names lose their ending and come out sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"Top", "Verdana"}));
    EXPECT_NE(std::string(skin.find_font("Verdana")->folder).find("sub"), std::string::npos);
    EXPECT_EQ(skin.find_font("Verdana")->font_id, 255);  // not a loadable font
    // Font names are compared with their case.
    EXPECT_EQ(skin.find_font("verdana"), nullptr);
}

TEST_F(SkinTest, AnEmptySkinWritesZeroCountsAndReadsBackUnchanged) {
    WM_PTM_APP_INFO skin;
    skin.name.set("empty");
    MEMORY_DEVICE device;
    ASSERT_TRUE(skin.put_to_data_device(device));
    const std::string bytes = device.text();
    ASSERT_GE(bytes.size(), 28u);
    // 28 zero bytes are seven 32-bit counts, one for each empty list at the end of the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 28), std::string(28, '\0'));
    device.seek(0, false);
    WM_PTM_APP_INFO read;
    ASSERT_TRUE(read.get_from_data_device(device));
    // Writing the skin that was read and comparing the bytes covers all stored fields at once,
    // without naming them.
    MEMORY_DEVICE again;
    ASSERT_TRUE(read.put_to_data_device(again));
    EXPECT_EQ(again.text(), bytes);
}

// --- The image cache ------------------------------------------------------------------------------

TEST_F(SkinTest, TheImageCacheSharesKeepsAfterClearAndCanStayOffTheDisk) {
    IMAGE picture;
    picture.set_size(4, 3);
    picture.clear(0xFF112233u, true);
    ASSERT_TRUE(picture.save_png(aliases.folder, "dot.png"));
    ZIRK_STRING path;
    // The cache finds a picture by the text of its folder and its file name, so the folder is
    // needed in its alias form.
    aliases.folder.get_alias_path(path);

    IMAGE_CACHE& cache = image_cache();
    IMAGE* first = cache.find_or_load(path.c_str(), "dot.png");
    IMAGE* second = cache.find_or_load(path.c_str(), "dot.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Each successful find_or_load adds a reference to the one shared image, so each needs its own
    // release below.
    EXPECT_EQ(cache.get_references(first), 2);
    // Clearing takes the image out of later lookups but must not delete it while the two
    // references are held, or the next line would read freed memory.
    cache.clear();
    EXPECT_EQ(first->get_width(), 4);  // still valid while referenced
    cache.release(first);
    cache.release(second);
    EXPECT_EQ(cache.find_or_load(path.c_str(), "other.png", IMAGE_CACHE_NO_FILE), nullptr);
    // Counted after the first failed lookup, so the check below shows that looking for the cleared
    // picture without its file adds no entry.
    const int32_t entries = cache.get_entry_count();
    EXPECT_EQ(cache.find_or_load(path.c_str(), "dot.png", IMAGE_CACHE_NO_FILE),
              nullptr);  // cleared: not read again
    EXPECT_EQ(cache.get_entry_count(), entries);

    // Scaled variants go with their last reference.
    IMAGE* image = cache.find_or_load(path.c_str(), "dot.png");
    ASSERT_NE(image, nullptr);
    const int32_t before = cache.get_entry_count();
    // get_scaled replaces the pointer it is given with the scaled variant, so it works on a copy
    // and image keeps pointing at the original. The copy gets a reference of its own first, as it
    // is released separately.
    IMAGE* slot = image;
    cache.add_reference(slot);
    cache.get_scaled(slot, 8, 6);
    EXPECT_EQ(slot->get_width(), 8);
    EXPECT_EQ(cache.get_entry_count(), before + 1);
    cache.release(slot);
    // The variant had a single reference and its entry goes with it. The original stays, since
    // image still holds it.
    EXPECT_EQ(cache.get_entry_count(), before);
    cache.release(image);
}

// A stored cache replaces the cache even when it cannot be read whole; the entries read before the failure
// stay.
TEST_F(SkinTest, AStoredCacheThatFailsItsReadKeepsOnlyWhatItReadSoFar) {
    IMAGE picture;
    picture.set_size(2, 2);
    picture.clear(0xFF445566u, true);
    ASSERT_TRUE(picture.save_png(aliases.folder, "kept.png"));
    ZIRK_STRING path;
    aliases.folder.get_alias_path(path);
    IMAGE_CACHE& cache = image_cache();
    cache.clear();
    // The reference is given back at once, yet the entry stays: an unscaled picture remains in the
    // cache with no references.
    cache.release(cache.find_or_load(path.c_str(), "kept.png"));
    ASSERT_EQ(cache.get_entry_count(), 1);
    MEMORY_DEVICE stored;
    ASSERT_TRUE(cache.put_to_data_device(stored));
    std::string bytes = stored.text();

    MEMORY_DEVICE empty;
    // The read fails at its very first value, and the old entry is gone all the same.
    EXPECT_FALSE(cache.get_from_data_device(empty));
    EXPECT_EQ(cache.get_entry_count(), 0);

    // The count says two entries; the second ends before its pixels.
    bytes[1] = 2;
    // The zeros are enough for the start of a second record but not for its picture, so the read
    // fails after the first entry is complete.
    bytes += std::string(IMAGE_CACHE_FOLDER_SIZE + 12, '\0');
    MEMORY_DEVICE short_of_one(bytes);
    EXPECT_FALSE(cache.get_from_data_device(short_of_one));
    ASSERT_EQ(cache.get_entry_count(), 1);
    EXPECT_EQ(cache.get_entry(0)->name, "kept.png");
    // Nobody holds a picture that was just read from a stored cache, so it starts with no
    // references.
    EXPECT_EQ(cache.get_entry(0)->references, 0);
    cache.clear();
}

}  // namespace
