// translate_versus: the phrase " versus " looked up in the engine's phrase table.
//
// The table is process-wide, sorted by a text signature and searched by
// bisection; this program adds no entries, so the phrase comes back as itself.
#pragma once

// The table's text for " versus ", or " versus " itself when the table holds
// none; found (may be null) tells which.
const char* translate_versus(bool* found);
