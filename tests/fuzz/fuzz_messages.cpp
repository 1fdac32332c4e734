// Fuzz target: message records as messages.dat stores them.
#include "fuzz_records.h"
#include "model/news/mail_message.h"
#include "model/world/stored_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<MAIL_MESSAGE>(data, size, RECORD_KIND_MESSAGE, 1, MESSAGES_FILE_VERSION,
                                                    true);
}
