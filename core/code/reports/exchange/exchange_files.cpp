// The text files the league exchanges with outside tools.
#include "reports/exchange/exchange_files.h"

#include "database/database.h"
#include "zirk/text_encoding.h"

// Finds the exchange folder and writes one text file into it. A caller gets the folder, opens the
// file, writes as often as needed and then calls close(), the only place where a failed write
// shows.
bool enter_import_export_folder(DATABASE& database, FOLDER& folder) {
    if (const FOLDER* known = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT); known != nullptr) {
        folder = *known;
        return true;
    }
    const FOLDER* league = database.get_league_folder();
    if (league == nullptr) return false;
    folder = *league;
    return folder.enter_folder("import_export", true);
}

EXPORT_TEXT_FILE::~EXPORT_TEXT_FILE() {
    if (file_ != nullptr) std::fclose(file_);
}

bool EXPORT_TEXT_FILE::open(const FOLDER& folder, const char* name, bool append) {
    // Opening again drops the earlier file and its recorded failure, so close() comes first when
    // that result matters.
    if (file_ != nullptr) std::fclose(file_);
    failed_ = false;
    file_ = folder.open_file(name, append ? "ab" : "wb");
    return file_ != nullptr;
}

void EXPORT_TEXT_FILE::write(std::string_view text) {
    if (file_ == nullptr || failed_ || text.empty()) return;
    const std::string utf8 = cp1252_to_utf8(text);
    if (std::fwrite(utf8.data(), 1, utf8.size(), file_) != utf8.size()) failed_ = true;
}

bool EXPORT_TEXT_FILE::close() {
    if (file_ == nullptr) return false;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    // The close runs even after a failed flush, so the handle is released either way.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return flushed && closed && !failed_;
}
