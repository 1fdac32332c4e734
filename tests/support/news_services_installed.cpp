// Linked into every test program that links the news layer: the database's storyline engine and world
// texts are the news layer's, installed before any test (or any database a test file makes at start-up)
// runs, as the program installs them before it makes its database.
#include "news/news_services.h"

namespace {

struct INSTALL_DATABASE_NEWS_SERVICES {
    INSTALL_DATABASE_NEWS_SERVICES() { install_database_news_services(); }
};

__attribute__((init_priority(200))) INSTALL_DATABASE_NEWS_SERVICES install_at_start;

}  // namespace
