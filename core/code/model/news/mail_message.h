// MAIL_MESSAGE: one letter or news article of the in-game mail, its stored record and its text file.
//
// The record keeps ids, codes, the date and flags; the subject and body live
// in a text file of their own, "message" + id + ".txt", in the league's
// "messages" folder.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class FOLDER;
class LEAGUE;
class PLAYER;
class PTRARRAY;

// Format version of "messages.dat" written now; records of older files end
// after the deleted byte (version 2) or the unsaved-text flag (version 3).
constexpr int32_t MESSAGES_FILE_VERSION = 4;
// The first version whose records keep the unsaved-text flag.
constexpr int32_t MESSAGES_UNSAVED_FLAG_VERSION = 3;
// The first version whose records keep the priority flag.
constexpr int32_t MESSAGES_PRIORITY_VERSION = 4;

// Parts of a message's text.
constexpr int32_t MAIL_TEXT_SUBJECT = 0;
constexpr int32_t MAIL_TEXT_BODY = 1;

// Message categories.
constexpr int32_t MESSAGE_CATEGORY_GENERAL_NEWS = 0;
constexpr int32_t MESSAGE_CATEGORY_TRANSACTIONS = 1;
constexpr int32_t MESSAGE_CATEGORY_CONTRACTS = 2;
constexpr int32_t MESSAGE_CATEGORY_VIZ_NEWS = 3;
constexpr int32_t MESSAGE_CATEGORY_GAME_PERFORMANCE = 4;
constexpr int32_t MESSAGE_CATEGORY_ACCOMPLISHMENT = 5;
constexpr int32_t MESSAGE_CATEGORY_AWARDS = 6;
constexpr int32_t MESSAGE_CATEGORY_MINOR_AWARDS = 7;
constexpr int32_t MESSAGE_CATEGORY_INJURY_NEWS = 8;

// Scopes.
constexpr int32_t MESSAGE_SCOPE_PERSONAL = 0;
constexpr int32_t MESSAGE_SCOPE_NEWS = 3;

// Sender kinds.
constexpr int32_t MESSAGE_SENDER_TEAM = 0;
constexpr int32_t MESSAGE_SENDER_COACH = 1;
constexpr int32_t MESSAGE_SENDER_PLAYER = 2;
constexpr int32_t MESSAGE_SENDER_LEAGUE = 3;
constexpr int32_t MESSAGE_SENDER_NEWS_SERVICE = 5;

// The recipient of a news article addressed to every manager of the league
// in its first league slot.
constexpr int32_t RECIPIENT_WHOLE_LEAGUE = -1;

// Actions other than a trade id (positive).
constexpr int32_t MESSAGE_ACTION_NONE = 0;
constexpr int32_t MESSAGE_ACTION_CONTRACT_OPTION = -2;
constexpr int32_t MESSAGE_ACTION_JOB_OFFER = -3;

class MAIL_MESSAGE : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t PLAYER_SLOTS = 5;
    static constexpr int32_t TEAM_SLOTS = 5;
    static constexpr int32_t LEAGUE_SLOTS = 2;
    // Bytes of the newest record.
    static constexpr int32_t RECORD_SIZE =
        4 + 4 * (PLAYER_SLOTS + TEAM_SLOTS + LEAGUE_SLOTS) + 6 * 4 + 7 + 1 + 1 + 1;
    // Bytes of a record of the given "messages.dat" format version.
    static constexpr int32_t record_size(int32_t version) {
        return RECORD_SIZE - (version >= MESSAGES_PRIORITY_VERSION ? 0 : 1) -
               (version >= MESSAGES_UNSAVED_FLAG_VERSION ? 0 : 1);
    }

    MAIL_MESSAGE();
    ~MAIL_MESSAGE() override = default;

    // The id goes into the first free (0) slot; dropped when every slot is taken.
    void add_player_id(int32_t player_id);
    void add_team_id(int32_t team_id);
    void add_league_id(int32_t league_id);

    // The texts as they are stored: in the body every "(nl)" becomes a line
    // break and every backslash-n a blank; in the subject, which is one line,
    // "(nl)", backslash-n, CR and LF all become a blank. Marks the texts unsaved.
    void prepare_for_storing();

    // The record at the given "messages.dat" format version: text_unsaved is
    // always written but read only from version 3 on, priority from 4 on.
    bool serialize(DATA_IO& io) override;
    // The record at the current format version.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // The subject (MAIL_TEXT_SUBJECT) or body (MAIL_TEXT_BODY) as plain text:
    // every link tag "<name:kind#id>" becomes the bare name, a "<" without a
    // later ":" is dropped. False (out empty) for any other part.
    bool get_plain_text(int32_t part, ZIRK_STRING& out) const;

    // --- Links and pictures (mail_message_links.cpp) -------------------------
    // Writes link tags ("<name:player#id>"), or with html HTML anchors to
    // "../players/player_<id>.html", around the names of the listed players
    // (PLAYER*; empty entries skipped) wherever they stand in the text, trying
    // the full name, the full name with the nickname, the short names "J.
    // Smith" and "J.Smith", and the last name. A name inside a tag or anchor
    // is left alone. With a message, each player linked at least once joins
    // its player_ids (first free slot; dropped when all are taken).
    static void expand_player_links(ZIRK_STRING& text, const PTRARRAY& players, bool html, MAIL_MESSAGE* message);
    // The same for the teams (TEAM*) that take part in league play, with the
    // forms name and nickname, name, nickname; ":team#" tags and anchors to
    // "../teams/team_<id>.html"; linked teams join team_ids.
    static void expand_team_links(ZIRK_STRING& text, const PTRARRAY& teams, bool html, MAIL_MESSAGE* message);
    // The picture the HTML news pages show beside the message, with its link
    // and caption: the first player's photo (his team's logo when he has
    // none), else the first team's logo, else the photo of a manager the body
    // links, else the first league's logo; "../images/pixel.gif" with no link
    // or caption when none applies.
    void get_picture(ZIRK_STRING& picture, ZIRK_STRING& link, ZIRK_STRING& caption) const;

    // The text file's name, "message" + id + ".txt".
    ZIRK_STRING get_text_file_name() const;
    // Reads subject and body from the text file in the "messages" folder of
    // league_folder; false (texts empty, flag unchanged) when it is missing.
    bool load_text(const FOLDER& league_folder);
    // Writes subject, a line break and body into the text file (the folder is
    // created when missing) and clears text_unsaved; false (nothing written,
    // flag kept) when the file cannot be created.
    bool save_text(const FOLDER& league_folder);

    ZIRK_STRING subject;
    ZIRK_STRING body;
    int32_t player_ids[PLAYER_SLOTS] = {};
    int32_t team_ids[TEAM_SLOTS] = {};
    int32_t league_ids[LEAGUE_SLOTS] = {};
    int32_t scope = 0;
    int32_t category = 0;
    int32_t sender_kind = 0;
    int32_t sender_id = 0;
    int32_t recipient_manager_id = 0;
    int32_t action = 0;
    CALENDAR_DATE date;
    uint8_t deleted = 0;
    uint8_t notify = 1;  // not stored
    uint8_t text_unsaved = 1;
    // The message asks its recipients for an answer (an offer, a proposal): the inbox marks it as of high
    // priority. Set when it is posted; for files before version 4, from its inbox entries when loaded.
    uint8_t priority = 0;
    int32_t id = 0;
};

// The messages by date (day, month and year): flag 0 the newest first, set
// the oldest; messages of one day by id, the higher first whatever the flag.
int16_t compare_messages_by_date(const MAIL_MESSAGE* a, const MAIL_MESSAGE* b, int32_t flag);

// The category's name ("General News" ... "Injury News"); empty for codes outside 0..8.
ZIRK_STRING get_message_category_name(int32_t category);

