// The two error channels of the game code: logged only, or logged and shown in a box.
#pragma once

// Logs the text under "ERROR" and a non-empty data text under "Data", each
// only when trace mode is on; shows no box.
void silent_error_msg(const char* text, const char* data);

// Logs the text under "ERROR" (trace mode on), shows it in a box titled
// "Error" with the OK button, then logs it under "error_msgbox" (forced).
void visible_error_msg(const char* text);
