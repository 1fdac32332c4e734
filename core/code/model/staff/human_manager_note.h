// MANAGER_NOTE: one of a human manager's notes, which may count down as a reminder, and its stored form.
//
// A note is built on PERSON (as every record of the manager's lists is) but
// neither uses nor stores the person's fields.
#pragma once

#include <cstdint>

#include "model/person/person.h"
#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

class DATA_IO;

// The text of a new note.
constexpr const char* MANAGER_NOTE_DEFAULT_TEXT = "Please enter text here...";

class MANAGER_NOTE : public PERSON {
public:
    // Dated 1 January 2010, no reminder, repeat every 7 days, an empty title
    // and the default text.
    MANAGER_NOTE();
    ~MANAGER_NOTE() override = default;

    // Stored form: the date (7 bytes), u8 reminder_active, u8
    // reminder_repeats, i32 repeat_days, i32 days_left, the title and the
    // text (i32 length and the characters), i32 player_id, i32 subject_id.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    CALENDAR_DATE date;            // set to the game date when a note is made
    uint8_t reminder_active = 0;   // the note counts down as a reminder
    uint8_t reminder_repeats = 0;  // it starts again after firing
    int32_t repeat_days = 7;       // days between repeated reminders
    int32_t days_left = 0;         // days until the reminder fires
    ZIRK_STRING title;
    ZIRK_STRING text;
    int32_t player_id = 0;   // the player the note is about
    int32_t subject_id = 0;  // a second subject
};
