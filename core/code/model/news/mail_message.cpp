// The in-game mail message: slots, stored texts, stored record, text file and category names.
#include "model/news/mail_message.h"

#include <cstring>

#include "model/world/stored_forms.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Replaces every occurrence of what by with, left to right; the replacement is
// never searched again.
void replace_every(ZIRK_STRING& text, const char* what, const char* with) {
    const int32_t with_length = static_cast<int32_t>(std::strlen(with));
    int32_t position = text.find(true, what, 0);
    while (position >= 0) {
        // A failed replacement ends the work; matches already replaced stay replaced.
        if (!text.replace(what, with, position)) return;
        // Resumes behind the inserted text: in "(nl)(nl)" the match at 0 becomes one line break,
        // and the search goes on at 1, where the second "(nl)" now starts.
        position = text.find(true, what, position + with_length);
    }
}

// 0 marks a free slot, so adding 0 leaves the slots as they were. Duplicates are not looked for:
// the same id added twice takes two slots.
void add_to_slots(int32_t* slots, int32_t count, int32_t value) {
    for (int32_t i = 0; i < count; ++i) {
        if (slots[i] == 0) {
            slots[i] = value;
            return;
        }
    }
}

// A subject is one line: every line break, written or encoded, becomes a blank.
void make_single_line(ZIRK_STRING& text) {
    // Each form is replaced by itself, so a CR followed by an LF leaves two blanks.
    replace_every(text, "(nl)", " ");
    replace_every(text, "\\n", " ");
    replace_every(text, "\r", " ");
    replace_every(text, "\n", " ");
}

// The folder "messages" inside the league folder.
bool enter_messages_folder(const FOLDER& league_folder, FOLDER& messages, bool create) {
    // Works on a copy of the path, so the caller's league folder stays where it is. Loading passes
    // create as false, saving as true.
    messages.copy_path_from(league_folder);
    return messages.enter_folder("messages", create);
}

// Read buffer of one line of the text file.
constexpr int32_t TEXT_LINE_BUFFER = 1024;

}  // namespace

MAIL_MESSAGE::MAIL_MESSAGE() : subject(""), body("") {}

void MAIL_MESSAGE::add_player_id(int32_t player_id) { add_to_slots(player_ids, PLAYER_SLOTS, player_id); }

void MAIL_MESSAGE::add_team_id(int32_t team_id) { add_to_slots(team_ids, TEAM_SLOTS, team_id); }

void MAIL_MESSAGE::add_league_id(int32_t league_id) { add_to_slots(league_ids, LEAGUE_SLOTS, league_id); }

void MAIL_MESSAGE::prepare_for_storing() {
    replace_every(body, "(nl)", "\n");
    replace_every(body, "\\n", " ");
    // A line break left in the subject would, once saved, push the rest of
    // the subject into the body of the text file.
    make_single_line(subject);
    text_unsaved = 1;
}

bool MAIL_MESSAGE::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_MESSAGE, MESSAGES_FILE_VERSION);
    // The order of these calls is the record layout for both directions. It adds up to
    // RECORD_SIZE: 4 for the id, 48 for the twelve slots, 24 for the six codes, 7 for the date and
    // 3 single bytes, 86 in all. A new field needs a version check of its own and a matching
    // change to record_size.
    io(id);
    for (int32_t& value : player_ids) io(value);
    for (int32_t& value : team_ids) io(value);
    for (int32_t& value : league_ids) io(value);
    io(scope);
    io(category);
    io(sender_kind);
    io(sender_id);
    io(recipient_manager_id);
    io(action);
    io(date);
    io(deleted);
    // A version 2 record has 84 bytes and ends before both flags, a version 3 record has 85. A
    // flag that is not read keeps the value it had, in a new message 1 for text_unsaved and 0 for
    // priority.
    if (io.writing() || io.in_version(MESSAGES_UNSAVED_FLAG_VERSION)) io(text_unsaved);
    if (io.writing() || io.in_version(MESSAGES_PRIORITY_VERSION)) io(priority);
    return io.ok();
}

bool MAIL_MESSAGE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, MESSAGES_FILE_VERSION);
    return serialize(io);
}

bool MAIL_MESSAGE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, MESSAGES_FILE_VERSION);
    return serialize(io);
}

bool MAIL_MESSAGE::get_plain_text(int32_t part, ZIRK_STRING& out) const {
    if (part != MAIL_TEXT_SUBJECT && part != MAIL_TEXT_BODY) {
        out = "";
        return false;
    }
    // Works on a copy in out; the message keeps its tags.
    out = part == MAIL_TEXT_SUBJECT ? subject : body;
    for (;;) {
        const int32_t open = out.find(true, "<");
        if (open < 0) break;
        // Each pass removes one opening bracket, so the loop ends. For a tag holding
        // "Smith:player#12" the bracket goes first, then everything from the colon through the
        // closing bracket, which leaves "Smith".
        out.erase(open, open);
        const int32_t colon = out.find(true, ":", open);
        if (colon < 0) continue;
        const int32_t close = out.find(true, ">", colon);
        if (close >= 0) out.erase(colon, close);
    }
    return true;
}

ZIRK_STRING MAIL_MESSAGE::get_text_file_name() const {
    ZIRK_STRING name("message");
    name.append_int(id);
    name.append(".txt");
    return name;
}

bool MAIL_MESSAGE::load_text(const FOLDER& league_folder) {
    // Emptied before anything can fail, so a missing file never leaves older texts behind.
    subject.assign("");
    body.assign("");
    FOLDER messages;
    if (!enter_messages_folder(league_folder, messages, false)) return false;
    const ZIRK_STRING name = get_text_file_name();
    TEXT_FILE* file = open_text_file(messages, name.c_str(), TEXT_FILE::MODE_READ);
    if (file == nullptr) return false;
    char line[TEXT_LINE_BUFFER];
    // The first line is the subject and the rest the body. An empty file still counts as loaded,
    // with both texts empty.
    if (file->read_line(line, TEXT_LINE_BUFFER)) {
        subject.assign(line);
        while (file->read_line(line, TEXT_LINE_BUFFER)) {
            body.append(line);
            // Every body line gets a break, the last one included.
            body.append("\n");
        }
    }
    close_text_file(&file);
    // The texts now come from the file, so nothing is waiting to be saved.
    text_unsaved = 0;
    return true;
}

bool MAIL_MESSAGE::save_text(const FOLDER& league_folder) {
    FOLDER messages;
    if (!enter_messages_folder(league_folder, messages, true)) return false;
    const ZIRK_STRING name = get_text_file_name();
    TEXT_FILE* file = open_text_file(messages, name.c_str(), TEXT_FILE::MODE_WRITE);
    if (file == nullptr) return false;
    // The first line of the file is the whole subject.
    ZIRK_STRING line(subject);
    // Only the copy is flattened; the subject in memory keeps its line breaks.
    make_single_line(line);
    // The first failed write skips the rest, but the file is closed either way and text_unsaved
    // stays as it was.
    const bool written =
        file->write_text(line.c_str()) && file->write_text("\n") && file->write_text(body.c_str());
    close_text_file(&file);
    if (written) text_unsaved = 0;
    return written;
}

ZIRK_STRING get_message_category_name(int32_t category) {
    // Indexed by the MESSAGE_CATEGORY codes, so the order must follow them: 4 gives "Game
    // Performance".
    static const char* const NAMES[] = {"General News", "Transactions",     "Contracts",
                                        "VIZ News",     "Game Performance", "Accomplishment",
                                        "Awards",       "Minor Awards",     "Injury News"};
    if (category < 0 || category >= static_cast<int32_t>(sizeof(NAMES) / sizeof(NAMES[0])))
        return ZIRK_STRING("");
    return ZIRK_STRING(NAMES[category]);
}
