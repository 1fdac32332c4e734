// Texts for the application shell: the system information block, the morale word and cleaned-up networking error texts.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// The machine facts, one item a line, each ending in a line feed:
// "Operating System: ...", "CPU: ...", "Free disk space: ..." (when the
// drive of "$MYCUSTDATA" was measured), then physical and virtual memory,
// total and free. Sizes are whole megabytes with digit groups and " MB".
ZIRK_STRING get_system_info_text();

// The word for a morale value: above 90 "Great", 76-90 "Very Good", 56-75
// "Good", 41-55 "Normal", 31-40 "Unhappy", 11-30 "Very Unhappy", else
// "Angry". The result is one of a ring of 3 strings (valid for 2 more calls).
const ZIRK_STRING& get_morale_string(int32_t morale);

// The keywords around the networking client's own log block inside its error
// texts: the block runs from the opening keyword to the end of the line that
// holds the closing keyword.
constexpr const char* KIT_LOG_BLOCK_BEGIN = "<kit_log>";
constexpr const char* KIT_LOG_BLOCK_END = "</kit_log>";

// Results of trim_kit_error_text.
constexpr int32_t KIT_TEXT_CUT = 0;
constexpr int32_t KIT_TEXT_NO_BLOCK_BEGIN = -1;
constexpr int32_t KIT_TEXT_NO_BLOCK_END = -2;

// target = the error text (empty for null) with blanks trimmed at both ends;
// when it holds the log block (the opening keyword, the closing keyword after
// it and a line feed after that), the block is cut out together with the
// line feeds, carriage returns, tabs and blanks that follow it. KIT_TEXT_CUT,
// or the negative result of the keyword that is missing (the text is then
// only trimmed).
int32_t trim_kit_error_text(ZIRK_STRING& target, const char* error_text);
