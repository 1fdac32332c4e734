// Tests of the news-post addresses, the plain texts of a message and the encoding of query values.
#include <gtest/gtest.h>

#include <string>

#include "model/news/mail_message.h"
#include "mytools/url_encoding.h"
#include "news/social_posts.h"

namespace {

TEST(SocialPosts, PlainTextKeepsTheNamesOfLinkTags) {
    // A link tag needs "<", a colon and a closing ">"; it shrinks to the name before the colon. In
    // all other cases only the "<" is dropped: "<x:y" has no end and keeps ":y", and "a < b" keeps
    // both of its blanks.
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"<John Smith:player#12> signs with <Fenwold Foxes:team#3>", "John Smith signs with Fenwold Foxes"},
        {"no tags", "no tags"},
        {"a < b", "a  b"},
        {"<b>bold</b>", "b>bold/b>"},
        {"<x:y", "x:y"},
        {"", ""},
    };
    for (const auto& c : cases) {
        MAIL_MESSAGE message;
        message.subject = c.text;
        message.body = c.text;
        for (const int32_t part : {MAIL_TEXT_SUBJECT, MAIL_TEXT_BODY}) {
            ZIRK_STRING plain;
            EXPECT_TRUE(message.get_plain_text(part, plain));
            EXPECT_STREQ(plain.c_str(), c.plain) << c.text;
        }
    }
    MAIL_MESSAGE message;
    message.subject = "s";
    // Filled beforehand to show that a part that is neither subject nor body empties the output as
    // well as returning false.
    ZIRK_STRING out("previous");
    EXPECT_FALSE(message.get_plain_text(2, out));
    EXPECT_STREQ(out.c_str(), "");
}

// Only letters and digits stay: hyphen, full stop, underscore and tilde are encoded too.
TEST(SocialPosts, EncodesQueryValuesAsUtf8) {
    // The single byte E9 is read as é and becomes the two UTF-8 bytes C3 A9. A blank becomes %20,
    // not a plus sign.
    ZIRK_STRING text("Caf\xE9 & bar=1/2?~-_.");
    EXPECT_TRUE(url_encode(text));
    EXPECT_STREQ(text.c_str(), "Caf%C3%A9%20%26%20bar%3D1%2F2%3F%7E%2D%5F%2E");
    ZIRK_STRING unallocated;
    EXPECT_FALSE(url_encode(unallocated));
    EXPECT_FALSE(unallocated.is_allocated());
}

class SocialPostsWithServers : public ::testing::Test {
protected:
    void SetUp() override {
        // One address ends in a slash and the other does not; both must give exactly one slash
        // before the page name. The setting outlives the test, so TearDown clears it.
        set_news_post_servers("https://fb.example.org/news/", "https://tw.example.org");
        item_.subject = "<Al Jones:player#7> hits 3 HR";
        item_.body = "Line one\nLine two & more";
    }
    void TearDown() override { set_news_post_servers(nullptr, nullptr); }

    MAIL_MESSAGE item_;
};

TEST_F(SocialPostsWithServers, PostHasSubjectNewsAndTheGivenExtras) {
    ZIRK_STRING url;
    ASSERT_TRUE(make_news_post_url(url, item_, nullptr));
    // The link tag is reduced to its name before encoding, and the line break in the body becomes
    // %0A.
    const std::string base =
        "https://fb.example.org/news/postwexonews.php?subject=Al%20Jones%20hits%203%20HR"
        "&news=Line%20one%0ALine%20two%20%26%20more";
    EXPECT_EQ(std::string(url.c_str()), base);

    NEWS_POST_DATA extra;
    extra.picture = "https://img.example.org/p 1.png";
    // An empty extra is left out together with its key.
    extra.link = "";
    extra.caption = "Box score";
    ASSERT_TRUE(make_news_post_url(url, item_, &extra));
    EXPECT_EQ(std::string(url.c_str()),
              base + "&picture=https%3A%2F%2Fimg%2Eexample%2Eorg%2Fp%201%2Epng&caption=Box%20score");

    extra.link = "https://example.org/x";
    extra.caption = "";
    ASSERT_TRUE(make_news_post_url(url, item_, &extra));
    EXPECT_EQ(std::string(url.c_str()).find("&caption="), std::string::npos);
    EXPECT_NE(std::string(url.c_str()).find("&link=https%3A%2F%2Fexample%2Eorg%2Fx"), std::string::npos);

    // The short form carries the subject alone and replaces what url held.
    ASSERT_TRUE(make_short_news_post_url(url, item_));
    EXPECT_STREQ(url.c_str(), "https://tw.example.org/postwexonews.php?subject=Al%20Jones%20hits%203%20HR");
}

TEST(SocialPosts, WithoutServersNoAddressIsMade) {
    // A null and an empty address both count as no server.
    set_news_post_servers(nullptr, "");
    MAIL_MESSAGE item;
    item.subject = "News";
    ZIRK_STRING url("left over");
    EXPECT_FALSE(make_news_post_url(url, item, nullptr));
    EXPECT_STREQ(url.c_str(), "");
    url = "left over";
    EXPECT_FALSE(make_short_news_post_url(url, item));
    EXPECT_STREQ(url.c_str(), "");
}

}  // namespace
