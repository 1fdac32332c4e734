// The lists of messages and inbox entries of "messages.dat".
#include "model/news/message_records.h"

#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/world/stored_forms.h"

bool serialize_message_lists(DATA_IO& io, PTRARRAY& messages, PTRARRAY& recipients) {
    // Records of older files lack the text_unsaved byte.
    const bool with_flag =
        io.version_of(RECORD_KIND_MESSAGE, MESSAGES_FILE_VERSION) >= MESSAGES_UNSAVED_FLAG_VERSION;
    const int64_t message_size = MAIL_MESSAGE::RECORD_SIZE - (with_flag ? 0 : 1);
    io_owned_list<MAIL_MESSAGE>(io, messages, message_size);
    io_owned_list<MESSAGE_RECIPIENT>(io, recipients, MESSAGE_RECIPIENT::RECORD_SIZE);
    return io.ok();
}
