// TEXT_ENGINE: loading the text-category file "english.xml" with its XML reader.
#include "news/text_engine.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "database/database.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/xml_parser.h"

TEXT_ENGINE* gs_text_engine = nullptr;

namespace {

constexpr const char* TEXT_FILE_NAME = "english.xml";
constexpr size_t ERROR_TEXT_LIMIT = 255;

void delete_text_object(void* element) { delete static_cast<TEXT_OBJECT*>(element); }
void delete_category(void* element) { delete static_cast<TEXT_CATEGORY*>(element); }

bool same_name(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// Every \" becomes " and every \' becomes ', until none is left.
void unescape_quotes(ZIRK_STRING& text) {
    while (text.replace("\\\"", "\"") || text.replace("\\'", "'")) {
    }
}

// The reader of the file: element starts only; the order gives the nesting.
class TEXT_PARSER : public XML_PARSER {
public:
    explicit TEXT_PARSER(TEXT_ENGINE& engine) : engine_(engine) { engine_.file_version.make_empty(); }

    void start_tag(const char* name, const char** attributes) override {
        if (same_name(name, "TEXT_FILE")) {
            for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
                if (same_name(a[0], "fileversion")) engine_.file_version.assign(a[1]);
            }
        } else if (same_name(name, "TEXT_CATEGORY")) {
            start_category(attributes);
        } else if (same_name(name, "TEXT_OBJECT")) {
            start_text(attributes);
        } else if (!same_name(name, "TEXT_CONDITION") && !same_name(name, "TEXT_MUT_EXCL_X1") &&
                   !same_name(name, "TEXT_MUT_EXCL_X2")) {
            error_msgbox("TEXT_PARSER::start_tag() - unknown tag");
        }
    }

    // Syntax errors fail the load; the program goes on.
    void report_error(const char* message, const char* context, int32_t line) override {
        char head[600];
        std::snprintf(head, sizeof head, "%s at line %d:\n", message != nullptr ? message : "",
                      static_cast<int>(line));
        std::string text = head;
        if (context != nullptr) text += context;
        if (text.size() > ERROR_TEXT_LIMIT) text.resize(ERROR_TEXT_LIMIT);
        error_msgbox("XML parsing error", text.c_str());
    }

private:
    void start_category(const char** attributes) {
        TEXT_CATEGORY* category = new (std::nothrow) TEXT_CATEGORY;
        if (category == nullptr || !engine_.categories.add(category)) {
            delete category;
            category_ = nullptr;
            return;
        }
        category_ = category;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (!same_name(a[0], "id")) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY");
                return;
            }
            category->id = std::atoi(a[1]);
            category->indexed = 1;
        }
    }

    void start_text(const char** attributes) {
        if (category_ == nullptr) return;
        TEXT_OBJECT* text = new (std::nothrow) TEXT_OBJECT;
        if (text == nullptr || !category_->texts.add(text)) {
            delete text;
            return;
        }
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "id")) {
                text->id = std::atoi(a[1]);
            } else if (same_name(a[0], "text")) {
                text->text.assign(a[1]);
                unescape_quotes(text->text);
            } else if (!same_name(a[0], "usage_chance_for_game") && !same_name(a[0], "only_once_per_x1") &&
                       !same_name(a[0], "only_once_per_x2") && !same_name(a[0], "usage_chance")) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_OBJECT");
                return;
            }
        }
    }

    TEXT_ENGINE& engine_;
    TEXT_CATEGORY* category_ = nullptr;
};

// The folder of the default file: "$MYCUSTDATA/text", else the program's
// installed data. False when neither holds the file and "$MYCUSTDATA/text"
// does not exist.
bool find_default_folder(FOLDER& folder, bool& folder_exists) {
    folder_exists = folder.set_path("$MYCUSTDATA") && folder.enter_folder("text");
    if (folder_exists && folder.file_exists(TEXT_FILE_NAME)) return true;
    FOLDER installed;
    for (const char* alias : {"$SYSDATA", "$APPDATA"}) {
        if (installed.set_path(alias) && installed.file_exists(TEXT_FILE_NAME)) {
            folder = installed;
            folder_exists = true;
            return true;
        }
    }
    return folder_exists;
}

}  // namespace

TEXT_CATEGORY::TEXT_CATEGORY() { texts.set_element_destructor(delete_text_object); }

TEXT_CATEGORY::~TEXT_CATEGORY() { texts.clear(); }

TEXT_ENGINE::TEXT_ENGINE() { categories.set_element_destructor(delete_category); }

TEXT_ENGINE::~TEXT_ENGINE() { free_categories(); }

void TEXT_ENGINE::free_categories() {
    categories.clear();
    custom_file_loaded = 0;
    loaded = 0;
}

bool TEXT_ENGINE::my_load_text_file(const DATABASE* database) {
    FOLDER folder;
    bool own_file = false;
    if (database != nullptr && database->get_league_folder() != nullptr) {
        folder = *database->get_league_folder();
        own_file = folder.enter_folder("text") && folder.file_exists(TEXT_FILE_NAME);
    }
    if (!own_file) {
        bool folder_exists = false;
        if (!find_default_folder(folder, folder_exists) || !folder_exists) {
            error_msgbox("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!");
            loaded = 0;
            return false;
        }
    }
    TEXT_PARSER parser(*this);
    free_categories();
    custom_file_loaded = own_file ? 1 : 0;
    if (!parser.is_ready() || !parser.parse_file(folder, TEXT_FILE_NAME)) {
        custom_file_loaded = 0;
        loaded = 0;
        return false;
    }
    loaded = 1;
    return true;
}

const TEXT_CATEGORY* TEXT_ENGINE::find_category(int32_t id) const {
    for (int32_t i = 0; i < categories.get_count(); ++i) {
        const TEXT_CATEGORY* category = categories.get_as<TEXT_CATEGORY>(i);
        if (category != nullptr && category->id == id) return category;
    }
    return nullptr;
}
