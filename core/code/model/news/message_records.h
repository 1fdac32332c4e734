// The two lists of "messages.dat" behind its header: the messages, then the inbox entries.
#pragma once

#include "zirk/data_io.h"
#include "zirk/ptrarray.h"

// The number of messages and the MAIL_MESSAGE records in list order,
// then the number of inbox entries and the MESSAGE_RECIPIENT records, at the
// io's format version (a file without header reads as a version below 3).
// Deleted records are stored like the others. On reading, new records are
// appended to the lists (which own them, the records read before a failure
// included); a count that cannot fit into what remains of the file fails
// before anything is allocated.
bool serialize_message_lists(DATA_IO& io, PTRARRAY& messages, PTRARRAY& recipients);
