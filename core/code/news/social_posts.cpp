// The addresses that share a news item through the news-post service (Facebook and Twitter).
#include "news/social_posts.h"

#include "model/news/mail_message.h"
#include "mytools/url_encoding.h"

namespace {

// Builds the web addresses that hand a news item to the posting script on one of two servers. Each
// server address is kept in a function-local static that the setters, getters and builders share
// through a reference, so a server set once holds for later calls. A builder first writes the
// script address and stops if no server is set, then appends key and encoded value pairs.
ZIRK_STRING& facebook_server() {
    static ZIRK_STRING server("");
    return server;
}

ZIRK_STRING& twitter_server() {
    static ZIRK_STRING server("");
    return server;
}

// Cuts trailing slashes because start_address puts in its own: "host/path//" becomes "host/path".
// Null, or an address of slashes alone, ends up empty and counts as no server.
void set_server(ZIRK_STRING& server, const char* address) {
    server = address != nullptr ? address : "";
    while (server.get_length() > 0 && *server.at(server.get_length() - 1) == '/') {
        server.erase(server.get_length() - 1, server.get_length() - 1);
    }
}

// target = the server's script address; false when no server is set.
bool start_address(ZIRK_STRING& target, const ZIRK_STRING& server) {
    // Cleared before the test, so a failed call does not leave an old address in target.
    target = "";
    if (server.is_empty()) return false;
    target = server;
    target.append("/");
    target.append(NEWS_POST_SCRIPT);
    return true;
}

// Appends the key and the encoded value.
void append_value(ZIRK_STRING& target, const char* key, ZIRK_STRING value) {
    // Only the value is encoded, in this function's own copy; the key goes in raw because its "?",
    // "&" and "=" must stay separators.
    url_encode(value);
    target.append(key);
    target.append(value.c_str());
}

void append_plain_text(ZIRK_STRING& target, const char* key, const MAIL_MESSAGE& item, int32_t part) {
    ZIRK_STRING text("");
    item.get_plain_text(part, text);
    append_value(target, key, text);
}

}  // namespace

void set_news_post_servers(const char* facebook, const char* twitter) {
    set_server(facebook_server(), facebook);
    set_server(twitter_server(), twitter);
}

const ZIRK_STRING& get_facebook_news_post_server() { return facebook_server(); }
const ZIRK_STRING& get_twitter_news_post_server() { return twitter_server(); }

bool make_news_post_url(ZIRK_STRING& target, const MAIL_MESSAGE& item, const NEWS_POST_DATA* extra) {
    if (!start_address(target, facebook_server())) return false;
    // The subject key is appended even for an empty subject, so the "?" is always there for the
    // "&" keys that follow.
    append_plain_text(target, "?subject=", item, MAIL_TEXT_SUBJECT);
    append_plain_text(target, "&news=", item, MAIL_TEXT_BODY);
    if (extra != nullptr) {
        if (!extra->picture.is_empty()) append_value(target, "&picture=", extra->picture);
        if (!extra->link.is_empty()) append_value(target, "&link=", extra->link);
        if (!extra->caption.is_empty()) append_value(target, "&caption=", extra->caption);
    }
    return true;
}

bool make_short_news_post_url(ZIRK_STRING& target, const MAIL_MESSAGE& item) {
    if (!start_address(target, twitter_server())) return false;
    append_plain_text(target, "?subject=", item, MAIL_TEXT_SUBJECT);
    return true;
}
