// The per-league, per-team and per-player text logs: their kinds, names and folders, deleting and archiving
// them, and the player history.
//
// Every line of these logs is the date as eight digits YYYYMMDD, a tab, the
// text and a line feed (without a date the line starts with the tab). They
// are plain 8-bit texts kept in the loaded league's news/txt/leagues,
// news/txt/teams and news/txt/players folders, and are appended to only
// through the write cache (txt_file_cache.h): code that reads them flushes
// that cache first. The file names are built in shared buffers, so none of
// these operations is reentrant. The program writes these files only under
// the names it gives them, so each is found by its name as spelt (never
// ignoring case): a folder of a file per player the world has known is never
// read whole for a log missing or new.
#pragma once

#include <cstdint>

#include "model/world/text_log_services.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// True for the kinds 4..14.
bool is_txt_file_type(int32_t kind);
// The log's file name of a kind and entity; with a year other than 0 the
// archive of that season ("league_3_news_2011.txt"; the name of a player's
// history never carries a year). False (name emptied) for an unknown kind.
bool make_txt_file_name(int32_t kind, int32_t id, int32_t year, ZIRK_STRING& name);
// The loaded league's folder of a kind's logs; null for an unknown kind or
// when no league folder tree exists.
const FOLDER* get_txt_file_folder(int32_t kind);

// Deletes the log (year 0: the current file, else that season's archive)
// when it exists. False, after an error box, for an unknown kind.
bool delete_txt_file(int32_t kind, int32_t id, int32_t year);
// Archives the current log as that season's file, replacing an older archive
// of that name. True when there was no log or it was renamed; false, after an
// error box, for an unknown kind, and false (logged) when the rename failed.
bool rename_txt_file(int32_t kind, int32_t id, int32_t year);

// The player's history for display: one line per date, "mm/dd/yyyy: " and the
// entries of that date joined by " ... ", report anchors turned back into
// link tokens; "No history data found" when there is none (an empty text for a
// missing file with empty_when_missing, as the game screen shows it).
ZIRK_STRING get_player_history_text(int32_t player_id, bool empty_when_missing = false);
// The history file's lines, each with its first tab made a blank and ending
// in a line feed; empty when there is no file.
ZIRK_STRING read_player_history_file(int32_t player_id);
// Replaces the history file by the text as it is; nothing for a null text.
// The text is written beside the file and renamed over it, so false, after an
// error box, when it could not be written leaves the old file as it was.
bool write_player_history_file(int32_t player_id, const char* text);
