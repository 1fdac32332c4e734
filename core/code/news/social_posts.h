// The addresses that share a news item through the news-post service (Facebook and Twitter).
//
// Each service is a script "postwexonews.php" on its own server; the two
// server addresses are settings, empty until the application sets them. With
// no server set, no address is made, so nothing is ever sent.
#pragma once

#include "zirk/zirk_string.h"

class MAIL_MESSAGE;

// The script of the news-post service on either server.
constexpr const char* NEWS_POST_SCRIPT = "postwexonews.php";

// Extra data of a post, filled by the news pages; empty texts are left out.
struct NEWS_POST_DATA {
    ZIRK_STRING picture;  // address of a picture to show with the post
    ZIRK_STRING link;     // address the post links to
    ZIRK_STRING caption;  // caption under the link
};

// Sets the servers ("https://host/path"; null or empty: none).
void set_news_post_servers(const char* facebook_server, const char* twitter_server);
const ZIRK_STRING& get_facebook_news_post_server();
const ZIRK_STRING& get_twitter_news_post_server();

// target = the Facebook server's script address, "?subject=" and the item's
// plain subject, "&news=" and its plain body, then, with extra data,
// "&picture=", "&link=" and "&caption=" for each of them that is not empty;
// every value is URL-encoded. False (target empty) when no Facebook server
// is set.
bool make_news_post_url(ZIRK_STRING& target, const MAIL_MESSAGE& item, const NEWS_POST_DATA* extra);
// target = the Twitter server's script address and "?subject=" with the
// item's plain subject, URL-encoded. False (target empty) when no Twitter
// server is set.
bool make_short_news_post_url(ZIRK_STRING& target, const MAIL_MESSAGE& item);
