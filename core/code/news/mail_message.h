// A news item or personal message of the in-game mail: its texts, as far as the game utilities read them.
//
// The mail subsystem gives the full record (ids, date, scope, stored form,
// text files); until then this holds the two texts and their plain form.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// Parts of a message's text.
constexpr int32_t MAIL_TEXT_SUBJECT = 0;
constexpr int32_t MAIL_TEXT_BODY = 1;

class MAIL_MESSAGE {
public:
    MAIL_MESSAGE() : subject(""), body("") {}

    // The subject (MAIL_TEXT_SUBJECT) or body (MAIL_TEXT_BODY) as plain text:
    // every link tag "<name:kind#id>" becomes the bare name, a "<" without a
    // later ":" is dropped. False (out empty) for any other part.
    bool get_plain_text(int32_t part, ZIRK_STRING& out) const;

    ZIRK_STRING subject;
    ZIRK_STRING body;
};
