// TEXT_ENGINE: the program's one text engine, so far the loading of the text-category file "english.xml".
//
// The file's elements: TEXT_FILE (attribute "fileversion"), TEXT_CATEGORY
// ("id"), TEXT_OBJECT ("id", "text", ...), TEXT_CONDITION and the two
// exclusion elements; only the order of the elements counts, every element
// belonging to the latest element of the level above it. The texts are
// kept per category; choosing and expanding them is not built yet.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATABASE;
class FOLDER;

// One alternative text of a category.
struct TEXT_OBJECT {
    int32_t id = 0;
    ZIRK_STRING text;
};

// A numbered category with its alternative texts (TEXT_OBJECT*, owned).
class TEXT_CATEGORY {
public:
    TEXT_CATEGORY();
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    int32_t id = 0;
    uint8_t indexed = 0;  // the file gave the id
    PTRARRAY texts;
};

class TEXT_ENGINE {
public:
    TEXT_ENGINE();
    ~TEXT_ENGINE();
    TEXT_ENGINE(const TEXT_ENGINE&) = delete;
    TEXT_ENGINE& operator=(const TEXT_ENGINE&) = delete;

    // Loads "english.xml": the league's own from its "text" folder when a
    // database is given and has one, else the default from the "text"
    // folder of "$MYCUSTDATA" (the installed copy of the program's data
    // when that folder holds none). Every earlier category is freed first.
    // True when the file was read completely; a missing default folder
    // shows "TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!".
    bool my_load_text_file(const DATABASE* database);
    // Deletes every category; the engine holds no file afterwards.
    void free_categories();

    // The category with the id; null when none.
    const TEXT_CATEGORY* find_category(int32_t id) const;
    int32_t get_category_count() const { return categories.get_count(); }

    ZIRK_STRING file_version;
    PTRARRAY categories;             // TEXT_CATEGORY*, owned, in file order
    uint8_t custom_file_loaded = 0;  // the league's own file is loaded
    uint8_t loaded = 0;              // the last load succeeded
};

// The program's text engine: made by the first load of a world, destroyed
// at shutdown; null until then.
extern TEXT_ENGINE* gs_text_engine;
