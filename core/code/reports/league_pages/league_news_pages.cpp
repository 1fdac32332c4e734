// A league news item on its own page, and the news network's front page listing every league.
#include <cctype>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/world/world.h"
#include "mytools/link_tokens.h"
#include "news/social_posts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "zirk/text_encoding.h"

// Writes a news message as a page of its league, and the front page that lists the leagues. Both
// fill the tokens of a template, write the result to a file of the report tree and answer the file
// name, which also comes back when nothing was written. The article goes through begin_league_page
// and finish_league_page; the front page belongs to no league, so it opens and closes its file
// itself. Every way out releases the templates, so no template pointer may be used after that.
ZIRK_STRING build_league_news_article_page(int32_t league_id, int32_t message_id) {
    const std::string name = league_page_name(league_id, ("_news_" + std::to_string(message_id) + ".html").c_str());
    // Emptied here as well as in begin_league_page, since a missing league or message returns
    // before that call.
    g_report_text.clear();
    DATABASE* db = gs_game_database;
    // Message ids count from 1 and the list from 0: of 50 messages, id 50 reads index 49, while 0
    // and 51 give null.
    const MAIL_MESSAGE* message = db != nullptr && message_id >= 1 && message_id <= db->messages.get_count()
                                      ? db->messages.get_as<MAIL_MESSAGE>(message_id - 1)
                                      : nullptr;
    if (db == nullptr || db->get_league(league_id) == nullptr || message == nullptr) return league_page_not_written(name);
    LEAGUE_PAGE p;
    // begin_league_page puts "league_<id>" in front itself, so only the rest of the name is
    // passed: for league 7 and message 42, "league_7_news_42.html" loses its first 8 characters
    // and "_news_42.html" remains.
    if (!begin_league_page(p, league_id, name.c_str() + league_page_name(league_id, "").size(),
                           "league_news_article_page.tpl"))
        return league_page_not_written(name);
    const std::string subject = message_html(message->subject);
    fill_league_page_header(p.league, p.page, subject.c_str());
    TEMPLATES_ENGINE& page = *p.page;
    page.set_token_value("TITLE", subject.c_str());
    page.set_token_text("LEAGUE_NAME", p.league->name.c_str());
    page.set_token_number("LEAGUE_ID", league_id);
    ZIRK_STRING picture, link, caption;
    message->get_picture(picture, link, caption);
    page.set_token_value("IMAGE", picture.c_str());
    page.set_token_value("URL", link.c_str());
    page.set_token_text("TAGTITLE", caption.c_str());
    page.set_token_text("DATE", report_date_text(message->date, 8).c_str());
    page.set_token_value("ARTICLE", message_html(message->body).c_str());
    // The news-post service's two addresses for the item; without a server set the links stay on the page.
    ZIRK_STRING post(""), short_post("");
    if (!make_news_post_url(post, *message, nullptr)) post = "#";
    if (!make_short_news_post_url(short_post, *message)) short_post = "#";
    page.set_token_text("FACEBOOK_URL", post.c_str());
    page.set_token_text("TWITTER_URL", short_post.c_str());
    return finish_league_page(p);
}

ZIRK_STRING build_news_home_page() {
    const char* name = "index.html";
    DATABASE* db = gs_game_database;
    FOLDER* folder = db != nullptr ? db->get_folder(LEAGUE_FOLDER_HTML) : nullptr;
    // Without a database the folder is null too, so the test ends before db->world is read.
    if (folder == nullptr || db->world == nullptr) return league_page_not_written(name);
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("viz_home_page.tpl");
    FILE* file = page->open_target_file(name, *folder);
    if (file == nullptr) return league_page_not_written(name);
    page->set_token_value("TITLE", "VIZ Home Page");
    TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::get_template("viz_home_leagues_list_row.tpl");
    std::string rows;
    for (int32_t i = 0; i < db->world->leagues.get_count(); ++i) {
        const LEAGUE* league = db->world->leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0) continue;
        // One row template serves all leagues, so the values of the league before are dropped
        // first.
        row->clear_token_values();
        row->set_token_number("LEAGUE_ID", league->league_id);
        row->set_token_text("LEAGUE_NAME", (std::string(league->name.c_str()) + " (" + league->abbr.c_str() + ")").c_str());
        // The front page lies in the report root: its pictures are in "images/", not "../images/".
        ZIRK_STRING logo;
        league->get_logo_file_name(logo, true);
        row->set_token_text("LEAGUE_LOGO", ("images/" + std::string(logo.c_str())).c_str());
        rows += row->get_work_buffer();
    }
    page->set_token_value("LEAGUES_LIST", rows.c_str());
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("page_header_viz.tpl");
    header->clear_token_values();
    page->set_token_value("PAGE_HEADER_VIZ", header->get_work_buffer().c_str());
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    // The page is written by now; the helper is used for what it does, releasing the templates and
    // answering the name. It has to come after the last use of page, row and header.
    return league_page_not_written(name);
}
