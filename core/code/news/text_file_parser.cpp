// The text-category file "english.xml": finding it (the league's own or the default) and reading it with its
// XML reader.
#include <strings.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "database/database.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "zirk/folder.h"
#include "zirk/xml_parser.h"

namespace {

constexpr const char* TEXT_FILE_NAME = "english.xml";
constexpr size_t ERROR_TEXT_LIMIT = 255;

bool same_name(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// A decimal number written with a point, whatever the locale; leading blanks
// skipped, reading stops at the first character that does not belong (0
// when none does).
double read_decimal(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
    if (*text == '+') ++text;
    double value = 0.0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// Every \" becomes " and every \' becomes ', until none is left.
void unescape_quotes(ZIRK_STRING& text) {
    while (text.replace("\\\"", "\"") || text.replace("\\'", "'")) {
    }
}

// The reader of the file: element starts only; the order gives the nesting.
class TEXT_PARSER : public XML_PARSER {
public:
    explicit TEXT_PARSER(TEXT_ENGINE& engine) : engine_(engine) { engine_.file_version.assign(""); }

    void start_tag(const char* name, const char** attributes) override {
        if (same_name(name, "TEXT_FILE")) {
            for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
                if (same_name(a[0], "fileversion")) engine_.file_version.assign(a[1]);
            }
        } else if (same_name(name, "TEXT_CATEGORY")) {
            start_category(attributes);
        } else if (same_name(name, "TEXT_OBJECT")) {
            start_text(attributes);
        } else if (same_name(name, "TEXT_CONDITION")) {
            start_condition(attributes);
        } else if (same_name(name, "TEXT_MUT_EXCL_X1")) {
            start_exclusion(attributes, true);
        } else if (same_name(name, "TEXT_MUT_EXCL_X2")) {
            start_exclusion(attributes, false);
        } else {
            error_msgbox("TEXT_PARSER::start_tag() - unknown tag", name);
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
        text_ = nullptr;
        category_ = nullptr;
        auto* category = new (std::nothrow) TEXT_CATEGORY;
        if (category == nullptr || !engine_.categories.add(category)) {
            delete category;
            return;
        }
        category_ = category;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (!same_name(a[0], "id")) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY");
                return;
            }
            category->set_id(std::atoi(a[1]));
        }
    }

    void start_text(const char** attributes) {
        text_ = nullptr;
        if (category_ == nullptr) {
            error_msgbox("TEXT_PARSER::start_tag() - TEXT_OBJECT outside a TEXT_CATEGORY");
            return;
        }
        auto* text = new (std::nothrow) TEXT_OBJECT;
        if (text == nullptr || !category_->texts.add(text)) {
            delete text;
            return;
        }
        text_ = text;
        text->text.assign("");
        text->category_id = category_->id;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "id")) {
                text->id = std::atoi(a[1]);
            } else if (same_name(a[0], "text")) {
                text->text.assign(a[1]);
                unescape_quotes(text->text);
            } else if (same_name(a[0], "usage_chance_for_game")) {
                const double chance = read_decimal(a[1]);
                text->usage_chance = chance > 0.0 ? chance : -1.0;
            } else if (same_name(a[0], "only_once_per_x1")) {
                text->only_once_per_x1 = std::atoi(a[1]) == 1 ? 1 : 0;
            } else if (same_name(a[0], "only_once_per_x2")) {
                text->only_once_per_x2 = std::atoi(a[1]) == 1 ? 1 : 0;
            } else if (!same_name(a[0], "usage_chance")) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_OBJECT");
                return;
            }
        }
    }

    void start_condition(const char** attributes) {
        if (text_ == nullptr) {
            error_msgbox("TEXT_PARSER::start_tag() - TEXT_CONDITION outside a TEXT_OBJECT");
            return;
        }
        TEXT_CONDITION condition;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "id")) {
                condition.id = std::atoi(a[1]);
            } else if (same_name(a[0], "value")) {
                condition.value = read_decimal(a[1]);
            } else {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CONDITION");
                break;
            }
        }
        text_->conditions.push_back(condition);
    }

    // The text named by dont_use_id joins the current text's exclusions: the
    // first text of that id in the categories read so far. Its "value" is
    // accepted and has no meaning.
    void start_exclusion(const char** attributes, bool half_inning) {
        if (text_ == nullptr) {
            error_msgbox("TEXT_PARSER::start_tag() - exclusion outside a TEXT_OBJECT");
            return;
        }
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "dont_use_id")) {
                TEXT_OBJECT* named = find_text(std::atoi(a[1]));
                if (named == nullptr) {
                    error_msgbox("TEXT_PARSER::start_tag() - unknown dont_use_id in MUT_EXCL");
                    return;
                }
                (half_inning ? text_->excl_x1 : text_->excl_x2).push_back(named);
            } else if (!same_name(a[0], "value")) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in MUT_EXCL");
                return;
            }
        }
    }

    TEXT_OBJECT* find_text(int32_t text_id) const {
        for (int32_t c = 0; c < engine_.categories.get_count(); ++c) {
            const TEXT_CATEGORY* category = engine_.categories.get_as<TEXT_CATEGORY>(c);
            for (int32_t t = 0; t < category->texts.get_count(); ++t) {
                TEXT_OBJECT* text = category->texts.get_as<TEXT_OBJECT>(t);
                if (text->id == text_id) return text;
            }
        }
        return nullptr;
    }

    TEXT_ENGINE& engine_;
    TEXT_CATEGORY* category_ = nullptr;
    TEXT_OBJECT* text_ = nullptr;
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
    return load_text_file(folder, own_file);
}

bool TEXT_ENGINE::load_text_file(const FOLDER& folder, bool league_file) {
    TEXT_PARSER parser(*this);
    free_categories();
    custom_file_loaded = league_file ? 1 : 0;
    const bool read = parser.is_ready() && parser.parse_file(folder, TEXT_FILE_NAME);
    index_categories();
    if (!read) {
        custom_file_loaded = 0;
        loaded = 0;
        return false;
    }
    loaded = 1;
    reset_for_new_game();
    return true;
}
