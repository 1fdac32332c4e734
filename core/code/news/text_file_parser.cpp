// The text-category file "english.xml": finding it (the league's own or the default) and reading it with its
// XML reader.
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "database/database.h"
#include "mytools/log_file.h"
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

// The file's bytes ("" when it cannot be read).
std::string file_bytes(const FOLDER& folder, const char* name) {
    std::string bytes;
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return bytes;
    char chunk[8192];
    for (size_t got = std::fread(chunk, 1, sizeof chunk, file); got > 0; got = std::fread(chunk, 1, sizeof chunk, file))
        bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

// The line of the file's first element, behind the declaration and the
// comments before it.
int32_t first_element_line(const std::string& bytes) {
    size_t at = 0;
    while ((at = bytes.find('<', at)) != std::string::npos) {
        if (bytes.compare(at, 4, "<!--") == 0) {
            at = bytes.find("-->", at);
        } else if (at + 1 < bytes.size() && bytes[at + 1] != '?' && bytes[at + 1] != '!') {
            break;
        }
        if (at != std::string::npos) ++at;
    }
    const size_t end = at == std::string::npos ? bytes.size() : at;
    return 1 + static_cast<int32_t>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The reader of the file: element starts only; the order gives the nesting.
// Its problems are gathered and shown once, with the line of the first.
class TEXT_PARSER : public XML_PARSER {
public:
    explicit TEXT_PARSER(TEXT_ENGINE& engine, int32_t first_line) : engine_(engine), line_(first_line) {
        engine_.file_version.assign("");
    }

    void end_tag(const char* name) override {
        if (same_name(name, "TEXT_FILE")) file_closed_ = true;
    }
    // The text between elements: its line ends give the line of the next.
    void character_data(const char* text, int32_t) override {
        for (const char* c = text; c != nullptr && *c != '\0'; ++c)
            if (*c == '\n') ++line_;
    }

    // A syntax error ends the reading (expat reports only one).
    bool syntax_failed() const { return syntax_failed_; }
    // The root element was closed: the file was read to its end.
    bool file_closed() const { return file_closed_; }
    int32_t problem_count() const { return problem_count_; }
    // "line N: the first problem" and, after several, how many there were.
    std::string problems_text() const {
        std::string text = "line " + std::to_string(first_problem_line_) + ": " + first_problem_;
        if (problem_count_ > 1) text += " (" + std::to_string(problem_count_) + " problems in all)";
        return text;
    }
    // A problem found after the reading, at the line given.
    void note_problem(const char* problem, int32_t line) {
        if (problem_count_++ == 0) {
            first_problem_ = problem;
            first_problem_line_ = line;
        }
    }
    int32_t line() const { return line_; }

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
            note((std::string("TEXT_PARSER::start_tag() - unknown tag ") + name).c_str());
        }
    }

    // Syntax errors fail the load; the program goes on.
    void report_error(const char* message, const char* context, int32_t line) override {
        std::string text = "XML parsing error: ";
        if (message != nullptr) text += message;
        if (context != nullptr) {
            text += " near: ";
            text += context;
        }
        syntax_failed_ = true;
        // The first characters, made afresh: a string shortened in place may still sit in its short buffer,
        // whose length the optimiser cannot bound.
        note_problem(text.substr(0, ERROR_TEXT_LIMIT).c_str(), line);
    }

private:
    void note(const char* problem) { note_problem(problem, line_); }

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
                note("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY");
                return;
            }
            category->set_id(std::atoi(a[1]));
        }
    }

    void start_text(const char** attributes) {
        text_ = nullptr;
        if (category_ == nullptr) {
            note("TEXT_PARSER::start_tag() - TEXT_OBJECT outside a TEXT_CATEGORY");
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
                note("TEXT_PARSER::start_tag() - unknown argument in TEXT_OBJECT");
                return;
            }
        }
    }

    void start_condition(const char** attributes) {
        if (text_ == nullptr) {
            note("TEXT_PARSER::start_tag() - TEXT_CONDITION outside a TEXT_OBJECT");
            return;
        }
        TEXT_CONDITION condition;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "id")) {
                condition.id = std::atoi(a[1]);
            } else if (same_name(a[0], "value")) {
                condition.value = read_decimal(a[1]);
            } else {
                note("TEXT_PARSER::start_tag() - unknown argument in TEXT_CONDITION");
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
            note("TEXT_PARSER::start_tag() - exclusion outside a TEXT_OBJECT");
            return;
        }
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "dont_use_id")) {
                TEXT_OBJECT* named = find_text(std::atoi(a[1]));
                if (named == nullptr) {
                    note("TEXT_PARSER::start_tag() - unknown dont_use_id in MUT_EXCL");
                    return;
                }
                (half_inning ? text_->excl_x1 : text_->excl_x2).push_back(named);
            } else if (!same_name(a[0], "value")) {
                note("TEXT_PARSER::start_tag() - unknown argument in MUT_EXCL");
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
    int32_t line_ = 1;
    bool file_closed_ = false;
    bool syntax_failed_ = false;
    int32_t problem_count_ = 0;
    std::string first_problem_;
    int32_t first_problem_line_ = 0;
};

// The installed copy of the program's file; false when there is none.
bool find_installed_folder(FOLDER& folder) {
    FOLDER installed;
    for (const char* alias : {"$SYSDATA", "$APPDATA"}) {
        if (installed.set_path(alias) && installed.file_exists(TEXT_FILE_NAME)) {
            folder = installed;
            return true;
        }
    }
    return false;
}

}  // namespace

bool TEXT_ENGINE::my_load_text_file(const DATABASE* database) {
    FOLDER folder;
    if (database != nullptr && database->get_league_folder() != nullptr) {
        folder = *database->get_league_folder();
        if (folder.enter_folder("text") && folder.file_exists(TEXT_FILE_NAME)) return load_text_file(folder, true);
    }
    // The custom copy in "$MYCUSTDATA/text", else the installed one; a custom
    // copy that cannot be read gives way to the installed one.
    FOLDER installed;
    const bool have_installed = find_installed_folder(installed);
    const bool custom_folder = folder.set_path("$MYCUSTDATA") && folder.enter_folder("text");
    if (custom_folder && folder.file_exists(TEXT_FILE_NAME)) {
        if (load_text_file(folder, false) || !have_installed) return loaded != 0;
        add_to_log_file("my_load_text_file", "The custom text file cannot be read; the installed one is loaded",
                        true);
        return load_text_file(installed, false);
    }
    if (have_installed) return load_text_file(installed, false);
    if (!custom_folder) {
        // The folder is named, so that a program or tool started with the wrong data folders says which.
        FOLDER custom;
        const std::string where = custom.set_path("$MYCUSTDATA") ? std::string(custom.get_path()) + "/text"
                                                                   : std::string("$MYCUSTDATA/text");
        error_msgbox(("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist! (" + where + ")").c_str());
        loaded = 0;
        return false;
    }
    return load_text_file(folder, false);
}

bool TEXT_ENGINE::load_text_file(const FOLDER& folder, bool league_file) {
    const std::string bytes = file_bytes(folder, TEXT_FILE_NAME);
    TEXT_PARSER parser(*this, first_element_line(bytes));
    free_categories();
    custom_file_loaded = league_file ? 1 : 0;
    bool read = parser.is_ready() && parser.parse_file(folder, TEXT_FILE_NAME);
    // A file cut short (or empty) ends with its root element open: the texts
    // after the cut are missing, and the file is refused like a broken one.
    if (parser.is_ready() && !parser.syntax_failed() && !parser.file_closed()) {
        parser.note_problem("The file ends before its last element is closed",
                            1 + static_cast<int32_t>(std::count(bytes.begin(), bytes.end(), '\n')));
        read = false;
    }
    if (parser.syntax_failed()) read = false;
    if (parser.problem_count() > 0) {
        const std::string where = folder.get_os_path(TEXT_FILE_NAME);
        error_msgbox(read ? "The text file has errors; the texts that read are used."
                          : "The text file is damaged and cannot be used.",
                     (where + ", " + parser.problems_text()).c_str());
    }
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
