// The report templates: reading and cutting a ".tpl" file, filling its tokens, writing the text, the caches.
#include "reports/templates_engine.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/platform_clock.h"
#include "zirk/text_encoding.h"

// The place in this array is the slot number load_template_from_cache takes, because
// load_templates reads the files in this order: slot 6 is page_footer.tpl. A name put in the
// middle moves every slot behind it.
const char* const BASIC_TEMPLATE_FILES[BASIC_TEMPLATE_COUNT] = {
    "boxscores_page.tpl",
    "page_header_wide.tpl",
    "page_header_team.tpl",
    "page_header_league.tpl",
    "page_header_player.tpl",
    "page_header_coach.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
    "scoreboard.tpl",
    "scoreboard_column_team_name_home.tpl",
    "scoreboard_column_team_name_home_leading.tpl",
    "scoreboard_column_team_name_visitor.tpl",
    "scoreboard_column_team_name_visitor_leading.tpl",
    "scoreboard_column_title.tpl",
    "scoreboard_column_value_home.tpl",
    "scoreboard_column_value_visitor.tpl",
    "boxscores_recap.tpl",
    "linescores_batting_header.tpl",
    "linescores_batting_line.tpl",
    "linescores_batting_totals.tpl",
    "linescores_batting_footer.tpl",
    "linescores_summary_title.tpl",
    "linescores_summary_text.tpl",
    "linescores_summary_player.tpl",
    "linescores_summary_caption.tpl",
    "linescores_pitching_header.tpl",
    "linescores_pitching_line.tpl",
    "linescores_pitching_footer.tpl",
    "game_notes_title.tpl",
    "game_notes_text.tpl",
    "game_notes_playername.tpl",
    "game_notes_caption.tpl",
};

namespace {

// Templates found again by name. The vector owns its engines through unique_ptr, so pointers
// already given out by get_template survive when it grows; they end with clear_templates.
std::vector<std::unique_ptr<TEMPLATES_ENGINE>>& template_cache() {
    static std::vector<std::unique_ptr<TEMPLATES_ENGINE>> cache;
    return cache;
}

// Templates taken without keeping them in the cache live until the next clear_templates.
std::vector<std::unique_ptr<TEMPLATES_ENGINE>>& loose_templates() {
    static std::vector<std::unique_ptr<TEMPLATES_ENGINE>> list;
    return list;
}

// Filled in one go by load_templates and read by slot number. It is separate from the cache by
// name, so the same file can be loaded in both.
std::vector<std::unique_ptr<TEMPLATES_ENGINE>>& basic_templates() {
    static std::vector<std::unique_ptr<TEMPLATES_ENGINE>> list;
    return list;
}

bool is_white(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Runs of white space become one blank, or nothing between ">" and "<" when the run breaks the line (the
// template's layout); a run of blanks within a line between two tags is a space the text needs ("</a> <a")
// and stays one blank. The first byte is always kept.
std::string compacted_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    // Because this byte goes in untouched, two line breaks before a first tag come out as one line
    // break and one blank.
    if (!text.empty()) out.push_back(text[i++]);
    while (i < text.size()) {
        if (!is_white(static_cast<unsigned char>(text[i]))) {
            out.push_back(text[i++]);
            continue;
        }
        size_t end = i;
        bool breaks_line = false;
        while (end < text.size() && is_white(static_cast<unsigned char>(text[end]))) {
            breaks_line = breaks_line || text[end] == '\n' || text[end] == '\r';
            ++end;
        }
        // Only a run that breaks the line and has a tag on both sides disappears. A line break
        // within running text becomes a blank, so the words around it do not grow together, and a
        // run at the very end also leaves one blank.
        const bool between_tags =
            breaks_line && !out.empty() && out.back() == '>' && end < text.size() && text[end] == '<';
        if (!between_tags) out.push_back(' ');
        i = end;
    }
    return out;
}

// Compares without regard to letter case. The loop stops where the shorter name ends, and the last
// test holds only if both end there, so Name and Name2 differ.
bool names_equal(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

// Adds to bytes without emptying it, so the caller passes a fresh string. False means the file
// could not be opened; an empty file gives true and no bytes.
bool read_whole_file(const FOLDER& folder, const char* name, std::string& bytes) {
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    char buffer[16384];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return true;
}

// Where a report template is read: the loaded world's own "templates" folder when it has one; else the
// user's custom data, then the program's shipped data.
bool find_report_template_folder(const char* file_name, FOLDER& folder) {
    // The world's folder is taken as soon as it exists, without a look for the file itself. The
    // custom and shipped folders are tried only when there is no world or it has no such folder.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        FOLDER world;
        if (gs_game_database->find_league_folder(world) && world.enter_folder("templates")) {
            folder = world;
            return true;
        }
    }
    FOLDER custom;
    const bool have_custom = is_folder_macro_defined("$MYCUSTDATA") && custom.set_path("$MYCUSTDATA") &&
                             custom.enter_folder("templates", true);
    if (have_custom && custom.file_exists(file_name)) {
        folder = custom;
        return true;
    }
    FOLDER shipped;
    if (is_folder_macro_defined("$APPDATA") && shipped.set_path("$APPDATA") && shipped.enter_folder("templates") &&
        shipped.file_exists(file_name)) {
        folder = shipped;
        return true;
    }
    // The file is in neither place. Giving the custom folder all the same lets load_template_file
    // go on and report the missing file by its name; false is left for the case where there is no
    // folder to give.
    if (have_custom) {
        folder = custom;
        return true;
    }
    return false;
}

// The world the cached templates were read for, by its address and its folder: another world loaded since
// clears them, so that its own "templates" folder is read. The address alone does not tell: the next world
// of the run may be made where a closed one was.
struct TEMPLATES_WORLD {
    const void* world = nullptr;
    std::string folder;
};
TEMPLATES_WORLD g_templates_world;

// Runs before a cached template is given out. With no world the marks are null and an empty
// string, which is also how they start, so a run without a world clears nothing here. When it does
// clear, engine pointers taken earlier are dead.
void follow_loaded_world() {
    const void* world = gs_game_database != nullptr ? static_cast<const void*>(gs_game_database->world) : nullptr;
    const char* folder = world != nullptr ? gs_game_database->get_league_folder_name().c_str() : "";
    if (world == g_templates_world.world && g_templates_world.folder == folder) return;
    g_templates_world.world = world;
    g_templates_world.folder = folder;
    clear_templates();
}

}  // namespace

// The one settings object of the reports, given by reference. A change counts from the next time
// it is read: compress_html when a template is loaded, debug_templates when a work buffer is
// rebuilt.
REPORT_SETTINGS& report_settings() {
    static REPORT_SETTINGS settings;
    return settings;
}

// Escapes the four characters below and adds nothing for null. A text must pass through once only:
// R&D becomes R&amp;D, and a second pass would make it R&amp;amp;D.
void append_html_text(std::string& out, const char* text) {
    if (text == nullptr) return;
    for (const char* p = text; *p != '\0'; ++p) {
        switch (*p) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(*p);
        }
    }
}

std::string html_text(const char* text) {
    std::string out;
    append_html_text(out, text);
    return out;
}

TEMPLATES_ENGINE::TEMPLATES_ENGINE() : file_name_("", 256), target_name_("", 256) {
    work_.reserve(1024);
}

// Modes 1 and 2 read from the help templates of the custom data, any other mode searches with
// find_report_template_folder. If the folder or the file cannot be opened, a message is shown and
// the text the engine held before stays.
bool TEMPLATES_ENGINE::load_template_file(const char* file_name, int32_t mode) {
    file_name_ = file_name != nullptr ? file_name : "";
    FOLDER folder;
    if (mode == 1 || mode == 2) {
        folder.set_path("$MYCUSTDATA");
        if (folder.enter_folder("help")) folder.enter_folder("templates");
    } else if (!find_report_template_folder(file_name_.c_str(), folder)) {
        error_msgbox("TEMPLATES_ENGINE::load_template_file - cannot open templates folder");
        return false;
    }
    template_folder_ = folder;
    std::string bytes;
    if (!read_whole_file(folder, file_name_.c_str(), bytes)) {
        error_msgbox((std::string("TEMPLATES_ENGINE::load_template_file - cannot open template file ") +
                      file_name_.c_str()).c_str());
        return false;
    }
    // From here on the text is held in Windows-1252, one byte to a character; write_utf8 turns it
    // back into UTF-8 when a page is written.
    return load_template_text(file_name_.c_str(), utf8_to_cp1252(bytes));
}

// Cuts a template into a first literal and pairs of token and following literal. "Hi [%Name]!"
// gives a first literal of 3 bytes, the token Name, and a literal of 1 byte at offset 10. Loading
// again replaces everything and empties the values.
bool TEMPLATES_ENGINE::load_template_text(const char* file_name, std::string text) {
    file_name_ = file_name != nullptr ? file_name : "";
    // Both changes to the text come before the cutting, because the offsets and name pointers set
    // below refer to the final bytes.
    if (report_settings().compress_html != 0 && compact_white_space != 0) text = compacted_text(text);
    if (returns_to_blanks != 0)
        for (char& c : text)
            if (c == '\r') c = ' ';
    text_ = std::move(text);
    token_count_ = 0;
    first_literal_ = 0;
    first_literal_length_ = 0;
    dirty_ = 1;
    // Cut into pieces: a token opens at "[%" followed by at least one more byte and closes at the next "]".
    std::vector<int32_t> starts;  // where each token's "[" was
    const int32_t size = static_cast<int32_t>(text_.size());
    // The token names will point into this buffer, so text_ must not be changed afterwards without
    // cutting it again.
    char* base = text_.data();
    int32_t i = 0;
    int32_t literal_start = 0;
    int32_t count = 0;
    while (i < size) {
        if (base[i] == '[' && i + 2 < size && base[i + 1] == '%') {
            // There is room for TEMPLATE_MAX_TOKENS tokens. One more empties the engine, so the
            // template yields no text at all and not a part of it.
            if (count == TEMPLATE_MAX_TOKENS) {
                error_msgbox((std::string("TEMPLATES_ENGINE::load_template_file - number of tokens exceeds array size in ") +
                              file_name_.c_str()).c_str());
                text_.clear();
                token_count_ = 0;
                return false;
            }
            if (count == 0)
                first_literal_length_ = i;
            else
                literal_lengths_[count - 1] = i - literal_start;
            base[i] = '\0';
            token_names_[count] = base + i + 2;
            int32_t end = i + 2;
            while (end < size && base[end] != ']') ++end;
            // The zero byte ends the token name in place. Without a closing bracket the name runs
            // to the end of the text, where the string's own terminator ends it, and the literal
            // behind it is empty.
            if (end < size) base[end] = '\0';
            literals_[count] = end + 1 < size ? end + 1 : size;
            literal_start = literals_[count];
            literal_lengths_[count] = 0;
            ++count;
            i = end + 1;
            continue;
        }
        ++i;
    }
    if (count == 0)
        first_literal_length_ = size;
    else
        literal_lengths_[count - 1] = size > literal_start ? size - literal_start : 0;
    token_count_ = static_cast<int16_t>(count);
    for (int32_t t = 0; t < count; ++t) values_[t].clear();
    return true;
}

// Fills every token of that name, since a template may repeat one. It returns true even when there
// is none, so callers may offer values that a template does not use. The value goes into the page
// as it stands; plain text belongs in set_token_text.
bool TEMPLATES_ENGINE::set_token_value(const char* name, const char* value) {
    if (name == nullptr || value == nullptr) return false;
    for (int32_t t = 0; t < token_count_; ++t)
        if (names_equal(token_names_[t], name)) values_[t].assign(value);
    dirty_ = 1;
    return true;
}

// For plain text such as a player's name: it is escaped once here, so the caller must not escape
// it before.
bool TEMPLATES_ENGINE::set_token_text(const char* name, const char* value) {
    if (name == nullptr || value == nullptr) return false;
    std::string escaped;
    append_html_text(escaped, value);
    return set_token_value(name, escaped.c_str());
}

bool TEMPLATES_ENGINE::set_token_number(const char* name, int32_t value) {
    // Enough for the longest 32-bit number, eleven characters with its sign, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return set_token_value(name, text);
}

// Empties the values and keeps the cut text, so one engine can be filled again for each line of a
// table without reading its file.
void TEMPLATES_ENGINE::clear_token_values() {
    for (int32_t t = 0; t < token_count_; ++t) values_[t].clear();
    dirty_ = 1;
}

// Gives each token made of the prefix and a number its own picture: image park.jpg with prefix
// Photo_ sets Photo_2 to ../images/park_2.jpg. It returns the number of the last token that
// matched the prefix. When that is 0, it fills the token without number, here Photo, with
// ../images/park.jpg.
int32_t TEMPLATES_ENGINE::set_numbered_image_tokens(const char* image_file, const char* prefix) {
    if (image_file == nullptr || prefix == nullptr) return 0;
    const size_t prefix_length = std::strlen(prefix);
    const std::string image = html_text(image_file);
    const size_t dot = image.rfind('.');
    int32_t last = 0;
    for (int32_t t = 0; t < token_count_; ++t) {
        const char* name = token_names_[t];
        // At most three characters may follow the prefix, in keeping with the limit of 999 below.
        if (std::strlen(name) < prefix_length || std::strlen(name) > prefix_length + 3) continue;
        bool same = true;
        for (size_t k = 0; k < prefix_length && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[k])) == std::tolower(static_cast<unsigned char>(prefix[k]));
        if (!same) continue;
        const char* rest = name + prefix_length;
        int32_t number = 0;
        // Anything but digits after the prefix leaves the number at 0, and the token is then
        // passed over.
        bool digits = *rest != '\0';
        for (const char* p = rest; *p != '\0'; ++p) {
            if (!std::isdigit(static_cast<unsigned char>(*p))) digits = false;
        }
        if (digits) number = std::atoi(rest);
        last = number;
        if (number < 1 || number > 999) continue;
        if (image.empty()) {
            values_[t] = "../images/pixel.gif";
        } else {
            const size_t width = number >= 100 ? 3 : number >= 10 ? 2 : 1;
            std::string numbered = "_" + std::string(rest, std::min(width, std::strlen(rest)));
            if (dot == std::string::npos)
                values_[t] = "../images/" + image + numbered;
            else
                values_[t] = "../images/" + image.substr(0, dot) + numbered + image.substr(dot);
        }
        dirty_ = 1;
    }
    if (last > 0) return last;
    std::string plain(prefix);
    // The underscore belongs to the numbered form only, so it is taken off before the plain token
    // is looked for.
    if (!plain.empty() && plain.back() == '_') plain.pop_back();
    set_token_value(plain.c_str(), ("../images/" + image).c_str());
    return 0;
}

// Joins the first literal and then, for each token, its value and the literal behind it. The
// literals are copied by length because the cutting wrote zero bytes into text_. An engine without
// text yields nothing but the debug marks, if those are on.
void TEMPLATES_ENGINE::rebuild_work_buffer() {
    work_.clear();
    const bool debug = report_settings().debug_templates != 0;
    if (debug) {
        work_ += "<!-- start of ";
        work_ += file_name_.c_str();
        work_ += " -->";
    }
    if (!text_.empty()) {
        work_.append(text_.data() + first_literal_, static_cast<size_t>(first_literal_length_));
        for (int32_t t = 0; t < token_count_; ++t) {
            work_ += values_[t];
            if (literal_lengths_[t] > 0) work_.append(text_.data() + literals_[t], static_cast<size_t>(literal_lengths_[t]));
        }
    }
    if (debug) {
        work_ += "<!-- end of ";
        work_ += file_name_.c_str();
        work_ += " -->";
    }
    dirty_ = 0;
}

// Builds the text only if something was set or cleared since the last call. The reference is to
// the engine's own buffer, which the next rebuild overwrites, so a caller filling lines one by one
// must add each to its page text before the next.
const std::string& TEMPLATES_ENGINE::get_work_buffer() {
    if (dirty_ != 0) rebuild_work_buffer();
    return work_;
}

namespace {

std::function<void(std::string&)>& output_filter() {
    static std::function<void(std::string&)> filter;
    return filter;
}

bool write_filtered_utf8(FILE* file, const std::string& text, std::string& scratch);

// Writes the text as UTF-8 and returns whether every byte went out. scratch takes the converted
// text; the engines pass their utf8_ member, so its memory can serve for the next write.
bool write_utf8(FILE* file, const std::string& text, std::string& scratch) {
    if (output_filter()) return write_filtered_utf8(file, text, scratch);
    // Most pages are plain ASCII, which is its own UTF-8.
    bool plain = true;
    for (const char c : text) {
        // The escape mark is tested by itself, since a text that holds it needs the conversion
        // even without a byte from 0x80 up.
        if (static_cast<unsigned char>(c) >= 0x80 || c == WIDE_ESCAPE_MARK) {
            plain = false;
            break;
        }
    }
    if (plain) return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    scratch = cp1252_to_utf8(text);
    return std::fwrite(scratch.data(), 1, scratch.size(), file) == scratch.size();
}

// The filter changes a copy, so the engine's work buffer stays as it was built. The filter is
// taken out of its slot while it runs so that the write_utf8 call below goes on to the encoding
// and does not come back here; afterwards it is put back.
bool write_filtered_utf8(FILE* file, const std::string& text, std::string& scratch) {
    std::string filtered = text;
    const std::function<void(std::string&)> filter = std::move(output_filter());
    filter(filtered);
    const bool written = write_utf8(file, filtered, scratch);
    output_filter() = filter;
    return written;
}

}  // namespace

void set_report_output_filter(std::function<void(std::string&)> filter) { output_filter() = std::move(filter); }

// Takes away the links that keep refuses and leaves the words between their tags. It knows only
// anchors whose tag starts with a double-quoted href. A link without its closing quote, bracket or
// end tag stops the walk, and the text from there on stays unchanged.
void unlink_links(std::string& html, const std::function<bool(const std::string& target)>& keep) {
    const std::string opening = "<a href=\"";
    size_t at = 0;
    while ((at = html.find(opening, at)) != std::string::npos) {
        const size_t start = at + opening.size();
        const size_t quote = html.find('"', start);
        const size_t tag_end = quote == std::string::npos ? std::string::npos : html.find('>', quote);
        const size_t close = tag_end == std::string::npos ? std::string::npos : html.find("</a>", tag_end);
        if (close == std::string::npos) break;
        const std::string target = html.substr(start, quote - start);
        // An address that is empty or ends at a folder names no page, so the link goes without
        // keep being asked.
        const bool names_folder = target.empty() || target.back() == '/' ||
                                  (target.size() >= 2 && target.compare(target.size() - 2, 2, "/#") == 0);
        if (!names_folder && keep(target)) {
            at = tag_end;
            continue;
        }
        // The end tag goes first: it lies behind the opening tag, so at and tag_end still hold for
        // the second erase. at then stands where the link's words begin, and the search goes on
        // from there.
        html.erase(close, 4);
        html.erase(at, tag_end + 1 - at);
    }
}

// Removes the links into one report folder. With folder players, ../players/player_7.html loses
// its leading ../ and then starts with players/, so its link goes, while one into ../teams/ stays.
// The slash in into spares folders whose names merely begin alike. An empty folder name removes
// just the links that unlink_links drops by itself.
void unlink_folder_links(std::string& html, const std::string& folder) {
    const std::string into = folder + "/";
    unlink_links(html, [&](const std::string& written) {
        const std::string target = written.rfind("../", 0) == 0 ? written.substr(3) : written;
        return folder.empty() || target.rfind(into, 0) != 0;
    });
}

// An open file is written at its present position and left open for its owner. With null, the file
// noted in target_folder_ and target_name_ is opened for appending, written and closed here.
bool TEMPLATES_ENGINE::write_buffer_to_target_file(FILE* file) {
    if (file != nullptr) return write_utf8(file, get_work_buffer(), utf8_);
    if (target_name_.is_empty()) {
        silent_error_msg("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write data to file ",
                         target_name_.c_str());
        return false;
    }
    FILE* own = target_folder_.open_file(target_name_.c_str(), "ab");
    if (own == nullptr) {
        silent_error_msg("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write data to file ",
                         target_name_.c_str());
        return false;
    }
    const bool ok = write_utf8(own, get_work_buffer(), utf8_);
    std::fclose(own);
    return ok;
}

// Goes to the end first, so the text lands behind what the file holds, wherever its position was.
bool TEMPLATES_ENGINE::append_buffer_to_file(FILE* file) {
    if (file == nullptr) return false;
    std::fseek(file, 0, SEEK_END);
    return write_utf8(file, get_work_buffer(), utf8_);
}

// Creates the file or empties an existing one and hands it to the caller, who must close it. Null
// means it could not be created, which has then been reported.
FILE* TEMPLATES_ENGINE::open_target_file(const char* file_name, const FOLDER& folder) {
    if (file_name == nullptr || *file_name == '\0') return nullptr;
    FILE* file = folder.open_file(file_name, "wb");
    // A file that cannot be opened for writing can sometimes still be deleted, such as a read-only
    // one in a writable folder, so it is removed and tried once more.
    if (file == nullptr && folder.file_exists(file_name) && folder.delete_file(file_name))
        file = folder.open_file(file_name, "wb");
    if (file == nullptr)
        silent_error_msg((std::string("TEMPLATES_ENGINE::open_target_file - could not create target file ") + file_name).c_str(),
                         nullptr);
    return file;
}

// Opens a file in news/html/temp of the world's folder, named after the local time to the second.
// Folder and name are kept in the engine, so write_buffer_to_target_file can later open the file
// again when it is given null. Without a loaded world there is no such folder, and the result is
// null.
FILE* TEMPLATES_ENGINE::open_temp_target_file() {
    FOLDER folder;
    if (gs_game_database == nullptr || !gs_game_database->find_league_folder(folder)) return nullptr;
    if (!folder.enter_folder("news", true) || !folder.enter_folder("html", true) || !folder.enter_folder("temp", true))
        return nullptr;
    target_folder_ = folder;
    const std::time_t now = static_cast<std::time_t>(get_time_seconds());
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::snprintf(name, sizeof name, "%d-%02d-%02d-%02d-%02d-%02d.html", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    target_name_ = name;
    return open_target_file(name, folder);
}

// Accepts null and always returns true, so the result of a failed open can be passed on.
bool TEMPLATES_ENGINE::close_target_file(FILE* file) {
    if (file != nullptr) std::fclose(file);
    return true;
}

// An estimate for the log of clear_templates. It adds the reserved sizes of the work buffer and
// the values, not the used ones, and leaves out the buffer for converted text.
int64_t TEMPLATES_ENGINE::buffer_size() const {
    int64_t size = static_cast<int64_t>(work_.capacity()) + static_cast<int64_t>(text_.size()) + 1 + first_literal_length_;
    for (int32_t t = 0; t < token_count_; ++t) size += static_cast<int64_t>(values_[t].capacity());
    return size;
}

// Gives the engine for a file, with empty values. A second request for a cached name returns the
// same object and wipes what was set, so a caller must be done with an engine before asking for it
// again. The pointer belongs to the caches here and must not be deleted.
TEMPLATES_ENGINE* TEMPLATES_ENGINE::get_template(const char* file_name, bool keep_in_cache, int32_t mode, bool compact,
                                                 bool returns_to_blanks) {
    if (file_name == nullptr) return nullptr;
    follow_loaded_world();
    // The name alone decides: if the file is cached, the mode, compact and returns_to_blanks of
    // this call have no effect. Templates taken without caching are not searched, so each such
    // request reads the file again.
    for (auto& cached : template_cache()) {
        if (cached->file_name_.compare_text(file_name, true) == 0) {
            cached->clear_token_values();
            return cached.get();
        }
    }
    auto made = std::make_unique<TEMPLATES_ENGINE>();
    made->compact_white_space = compact ? 1 : 0;
    made->returns_to_blanks = returns_to_blanks ? 1 : 0;
    // The result is not looked at. A file that cannot be read is kept as an engine without text,
    // so the caller gets an object and not null, and the message does not come again while that
    // engine stays cached.
    made->load_template_file(file_name, mode);
    made->file_name_ = file_name;
    TEMPLATES_ENGINE* result = made.get();
    if (keep_in_cache) {
        template_cache().push_back(std::move(made));
    } else {
        loose_templates().push_back(std::move(made));
    }
    return result;
}

// Gives a basic template by its place in BASIC_TEMPLATE_FILES, loading the whole set on first use.
// A slot past the end shows a message and gives an engine without text, a negative one gives null.
TEMPLATES_ENGINE* TEMPLATES_ENGINE::load_template_from_cache(int32_t slot) {
    follow_loaded_world();
    auto& list = basic_templates();
    if (list.empty()) {
        if (!load_templates()) {
            error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - could not load templates");
            static TEMPLATES_ENGINE empty;
            empty.clear_token_values();
            return &empty;
        }
    }
    if (static_cast<int32_t>(list.size()) > slot) {
        if (slot < 0 || list[static_cast<size_t>(slot)] == nullptr) return nullptr;
        list[static_cast<size_t>(slot)]->clear_token_values();
        return list[static_cast<size_t>(slot)].get();
    }
    error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates");
    static TEMPLATES_ENGINE empty_slot;
    return &empty_slot;
}

// Adds to the list and stops at the first file that fails, so it has to start from an empty list;
// otherwise the slot numbers would no longer match.
bool load_templates() {
    auto& list = basic_templates();
    for (const char* name : BASIC_TEMPLATE_FILES) {
        auto made = std::make_unique<TEMPLATES_ENGINE>();
        if (!made->load_template_file(name, 0)) return false;
        list.push_back(std::move(made));
    }
    return true;
}

// Destroys the engines of all three lists, so no pointer from get_template or
// load_template_from_cache may be used afterwards. The sizes are added up before each list is
// emptied, since they are read from the engines.
void clear_templates() {
    double total = 0.0;
    char line[160];
    auto& cache = template_cache();
    for (const auto& t : cache) total += static_cast<double>(t->buffer_size());
    std::snprintf(line, sizeof line, "Deleting template objects. Number of items: %ld. Total buffer size: %.f",
                  static_cast<long>(cache.size()), total);
    add_to_log_file("clear_templates", line, false);
    cache.clear();
    loose_templates().clear();
    auto& basic = basic_templates();
    for (const auto& t : basic) total += static_cast<double>(t->buffer_size());
    std::snprintf(line, sizeof line, "Deleting basic template objects. Number of items: %ld. Total buffer size: %.f",
                  static_cast<long>(basic.size()), total);
    add_to_log_file("clear_templates", line, false);
    basic.clear();
}

int32_t basic_template_count() { return static_cast<int32_t>(basic_templates().size()); }
int32_t cached_template_count() { return static_cast<int32_t>(template_cache().size()); }

// To be called when a page is finished and its file closed. With caching off, the engines the page
// used are gone after this; with caching on, they stay for the next page.
void release_templates_after_page() {
    if (report_settings().cache_templates == 0) clear_templates();
}

bool reload_templates_for_world() {
    // Notes the present world before anything is loaded. Otherwise the next get_template would see
    // a changed world and throw away the basic templates just read.
    follow_loaded_world();
    clear_templates();
    return report_settings().cache_templates == 0 || load_templates();
}
