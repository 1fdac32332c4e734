// The lists of messages and inbox entries of "messages.dat".
#include "model/news/message_records.h"

#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/world/stored_forms.h"

bool serialize_message_lists(DATA_IO& io, PTRARRAY& messages, PTRARRAY& recipients) {
    // Records of older files lack the last bytes.
    const int64_t message_size = MAIL_MESSAGE::record_size(io.version_of(RECORD_KIND_MESSAGE, MESSAGES_FILE_VERSION));
    io_owned_list<MAIL_MESSAGE>(io, messages, message_size);
    io_owned_list<MESSAGE_RECIPIENT>(io, recipients, MESSAGE_RECIPIENT::RECORD_SIZE);
    return io.ok();
}
