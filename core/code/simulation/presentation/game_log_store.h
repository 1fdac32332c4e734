// The kept game logs: the compact records of the finished games (game_log.h), held in memory for the day
// and written at the day's end in one pass into one file of the day, "game_logs_<yyyymmdd>.dat" in the
// league's text news folder (beside the logs' text files, so that a backup or a copy of the world carries
// them). A game's "log_<id>.txt" is made from its record when a reader first asks for it
// (make_game_log_file); every reader of a log asks for it that way, or asks whether there is one
// (game_log_exists). A game played again (a world loaded from before its day) replaces its record, and its
// older text file is removed when the day's file is written, so that no reader finds the older text.
#pragma once

#include <cstdint>
#include <string>

class GAME;
struct GAME_LOG;
class SCHEDULED_GAME;
class CALENDAR_DATE;
class DATABASE;

// Keeps the record of a finished game that keeps a log (in the loaded world, with a scheduled game); a
// record of another day or world first sends the kept ones to their file. text_written: its text file was
// just written from the same record.
void keep_game_log(const GAME& game, const GAME_LOG& log, bool text_written);
// Writes the kept records into their day's file and lets them go: at the day's end, before the world is
// saved, and when it is let go (only that world's, when one is named). False when the file could not be
// written (its records are then lost, as a log file that cannot be written is).
bool write_kept_game_logs(const DATABASE* of_world = nullptr);
// Whether the game has a log to read: its kept record or its text file.
bool game_log_exists(const SCHEDULED_GAME& game);
// Makes the game's "log_<id>.txt" from its record when the file is not there yet; true when the file is
// there afterwards.
bool make_game_log_file(const SCHEDULED_GAME& game);
// "game_logs_<yyyymmdd>.dat".
std::string game_log_day_file_name(const CALENDAR_DATE& date);
// Forgets the kept records and the day file read last, writing nothing (for tests: a world loaded afresh).
void forget_kept_game_logs();
