// The two error channels of the game code: logged only, or logged and shown in a box.
#pragma once

#include <cstdint>

// Logs the text under "ERROR" and a non-empty data text under "Data", each
// only when trace mode is on; shows no box.
void silent_error_msg(const char* text, const char* data);

// Logs the text under "ERROR" (trace mode on), shows it in a box titled
// "Error" with the OK button, then logs it under "error_msgbox" (forced).
void visible_error_msg(const char* text);

// The non-fatal report of a malformed XML file: the box "XML parsing error" whose detail is the reader's
// message, " at line ", the line, " \n\n" and the text at the error, the whole cut to 1,023 characters.
// error_msgbox logs both; the parse stops and the program goes on.
void xml_error_report(const char* message, const char* context, int32_t line);
