// TEMPLATES_ENGINE: one loaded report template (".tpl": literal text with "[%NAME]" tokens), its token
// values and the filled text; the template cache by file name and the 32 basic templates by slot.
//
// Templates are text files at the system's border: read as UTF-8 (Latin-1 where a byte is not valid UTF-8)
// into the internal code page; the filled text is written to pages as UTF-8. A value from the world or typed
// by a user is set through set_token_text, which writes &, <, > and " as entities; HTML the program built
// (links, fragments of g_report_text, other templates' texts) is set through set_token_value unchanged.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "zirk/folder.h"
#include "zirk/zirk_string.h"

constexpr int32_t TEMPLATE_MAX_TOKENS = 75;
constexpr int32_t BASIC_TEMPLATE_COUNT = 32;

// The report settings of app.cfg ("compress_html", "cache_templates", "debug_templates"); the program copies
// them in at start-up.
struct REPORT_SETTINGS {
    uint8_t compress_html = 1;
    uint8_t cache_templates = 1;
    uint8_t debug_templates = 0;
};
REPORT_SETTINGS& report_settings();

// While set, every filled text the templates write to a file passes through the filter first (a report
// set's run takes out the links to pages it does not write); null: none.
void set_report_output_filter(std::function<void(std::string&)> filter);
// Takes out of the HTML, keeping their text, the links into the folder (its name with "/", reached as
// "history/..." or "../history/...") and the links naming a folder rather than a page (a target ending in
// "/", or "/#"); a link whose "</a>" is not in the text stays.
void unlink_folder_links(std::string& html, const std::string& folder);
// Takes out of the HTML, keeping their text, the links naming a folder and those whose target (as written in
// the link) the predicate does not keep; a link whose "</a>" is not in the text stays.
void unlink_links(std::string& html, const std::function<bool(const std::string& target)>& keep);

// The basic templates by slot.
enum BASIC_TEMPLATE : int32_t {
    BT_BOXSCORES_PAGE = 0,
    BT_PAGE_HEADER_WIDE = 1,
    BT_PAGE_HEADER_TEAM = 2,
    BT_PAGE_HEADER_LEAGUE = 3,
    BT_PAGE_HEADER_PLAYER = 4,
    BT_PAGE_HEADER_COACH = 5,
    BT_PAGE_FOOTER = 6,
    BT_PAGE_BOTTOM_LINE = 7,
    BT_SCOREBOARD = 8,
    BT_SCOREBOARD_NAME_HOME = 9,
    BT_SCOREBOARD_NAME_HOME_LEADING = 10,
    BT_SCOREBOARD_NAME_VISITOR = 11,
    BT_SCOREBOARD_NAME_VISITOR_LEADING = 12,
    BT_SCOREBOARD_COLUMN_TITLE = 13,
    BT_SCOREBOARD_VALUE_HOME = 14,
    BT_SCOREBOARD_VALUE_VISITOR = 15,
    BT_BOXSCORES_RECAP = 16,
    BT_BATTING_HEADER = 17,
    BT_BATTING_LINE = 18,
    BT_BATTING_TOTALS = 19,
    BT_BATTING_FOOTER = 20,
    BT_SUMMARY_TITLE = 21,
    BT_SUMMARY_TEXT = 22,
    BT_SUMMARY_PLAYER = 23,
    BT_SUMMARY_CAPTION = 24,
    BT_PITCHING_HEADER = 25,
    BT_PITCHING_LINE = 26,
    BT_PITCHING_FOOTER = 27,
    BT_GAME_NOTES_TITLE = 28,
    BT_GAME_NOTES_TEXT = 29,
    BT_GAME_NOTES_PLAYER = 30,
    BT_GAME_NOTES_CAPTION = 31,
};
extern const char* const BASIC_TEMPLATE_FILES[BASIC_TEMPLATE_COUNT];

// &, <, > and " as entities, appended to out.
void append_html_text(std::string& out, const char* text);
std::string html_text(const char* text);

class TEMPLATES_ENGINE {
public:
    TEMPLATES_ENGINE();
    ~TEMPLATES_ENGINE() = default;
    TEMPLATES_ENGINE(const TEMPLATES_ENGINE&) = delete;
    TEMPLATES_ENGINE& operator=(const TEMPLATES_ENGINE&) = delete;

    // Mode 0: a report template, from the loaded world's "templates" folder when it has one, else from
    // "$MYCUSTDATA/templates"; mode 1 or 2: a help template from "$MYCUSTDATA/help/templates". False (with
    // an error box) when the folder or the file cannot be opened or the file holds more than 75 tokens;
    // the template then yields the empty text.
    bool load_template_file(const char* file_name, int32_t mode);
    // The same from a text already read (internal code page), named file_name in the messages.
    bool load_template_text(const char* file_name, std::string text);

    // Every token of that name (case ignored) takes the value; false only for a null name or value.
    bool set_token_value(const char* name, const char* value);
    // The same with the value's &, <, > and " written as entities.
    bool set_token_text(const char* name, const char* value);
    bool set_token_number(const char* name, int32_t value);
    void clear_token_values();
    // Sets the image tokens named prefix + a number of up to three digits (see report_templates.cpp);
    // answers the last such token's number, 0 when the plain token (prefix without its "_") was set.
    int32_t set_numbered_image_tokens(const char* image_file, const char* prefix);

    // The filled text (internal code page), rebuilt when a value changed.
    const std::string& get_work_buffer();
    // Writes the filled text as UTF-8 at the file's position; with null, appends it to the template's own
    // target file (false, logged, when it has none or it cannot be opened).
    bool write_buffer_to_target_file(FILE* file);
    bool append_buffer_to_file(FILE* file);
    // Creates (truncates) the file in the folder, creating missing folders; null (logged) when it fails.
    FILE* open_target_file(const char* file_name, const FOLDER& folder);
    // A new page in the world's "news/html/temp" named after the local date and time.
    FILE* open_temp_target_file();
    FOLDER get_target_folder() const { return target_folder_; }
    const ZIRK_STRING& get_target_name() const { return target_name_; }
    bool close_target_file(FILE* file);

    const ZIRK_STRING& file_name() const { return file_name_; }
    int32_t token_count() const { return token_count_; }
    const char* token_name(int32_t index) const { return token_names_[index]; }
    int64_t buffer_size() const;

    uint8_t compact_white_space = 1;
    uint8_t returns_to_blanks = 0;

    // --- Caches ---------------------------------------------------------------------------
    // The cached template of that file name with its values cleared, or a new one loaded (kept in the
    // cache when asked; returned also when its load failed). Null only for a null name.
    static TEMPLATES_ENGINE* get_template(const char* file_name, bool keep_in_cache = true, int32_t mode = 0,
                                          bool compact = true, bool returns_to_blanks = false);
    // The basic template of the slot with its values cleared; loads all 32 on an empty list.
    static TEMPLATES_ENGINE* load_template_from_cache(int32_t slot);

private:
    void rebuild_work_buffer();

    uint8_t dirty_ = 1;
    ZIRK_STRING file_name_;
    std::string text_;
    int32_t first_literal_ = 0;
    int32_t first_literal_length_ = 0;
    const char* token_names_[TEMPLATE_MAX_TOKENS] = {};
    std::string values_[TEMPLATE_MAX_TOKENS];
    int32_t literals_[TEMPLATE_MAX_TOKENS] = {};
    int32_t literal_lengths_[TEMPLATE_MAX_TOKENS] = {};
    int16_t token_count_ = 0;
    FOLDER template_folder_;
    FOLDER target_folder_;
    ZIRK_STRING target_name_;
    std::string work_;
    std::string utf8_;
};

// Loads the 32 basic templates in slot order; false at the first that fails (those before it stay).
bool load_templates();
// Deletes every template of the cache and the basic list (logged under "clear_templates").
void clear_templates();
// The number of basic templates loaded, and of cached ones.
int32_t basic_template_count();
int32_t cached_template_count();
// After a page: clears the templates when "cache_templates" is off.
void release_templates_after_page();
// A world was loaded: the templates are cleared and, with "cache_templates" on, the basic ones loaded;
// false when one of them could not be read.
bool reload_templates_for_world();
