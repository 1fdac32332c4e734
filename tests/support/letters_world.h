// Shared by the tests of the letters and news articles: the small news world with a human manager ("Pat
// Lane", manager 1) running team 1, the news layer's services installed, the text log lines kept, and a text
// file whose every category answers with its own number ("C<id>") so a test sees which category was asked.
#pragma once

#include <string>
#include <vector>

#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/world/text_log_services.h"
#include "news/news_services.h"
#include "news_test_world.h"

namespace news_test {

// The text log lines, kept.
class KEPT_LOGS : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override { return false; }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        lines.push_back({kind, entity_id, text});
    }
    struct LINE {
        int32_t kind;
        int32_t entity_id;
        std::string text;
    };
    mutable std::vector<LINE> lines;
};

class LETTERS_WORLD : public NEWS_WORLD {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        auto* manager = new HUMAN_MANAGER();
        manager->first_name = add_first_name(*db, "Pat");
        manager->first_name_id = manager->first_name->id;
        manager->last_name = add_last_name(*db, "Lane");
        manager->last_name_id = manager->last_name->id;
        manager->team_id = 1;
        manager->league_id = 1;
        manager->organization_id = 1;
        db->human_managers.add(static_cast<PERSON*>(manager));
        manager->id = db->human_managers.get_count();
        team(1)->human_team = 1;
        team(1)->human_id = manager->id;
        install_text_log_services(&logs);
        install_player_services(&news_services);
        install_news_services();
    }
    void TearDown() override {
        install_player_services(nullptr);
        install_text_log_services(nullptr);
        db->free_messages();
        NEWS_WORLD::TearDown();
    }

    HUMAN_MANAGER* manager() const { return db->human_managers.get_as<HUMAN_MANAGER>(0); }
    int32_t count() const { return db->messages.get_count(); }
    const MAIL_MESSAGE* message(int32_t index) const { return db->messages.get_as<MAIL_MESSAGE>(index); }
    const MAIL_MESSAGE* last() const { return message(count() - 1); }
    std::string subject(int32_t index) const { return message(index)->subject.c_str(); }
    std::string body(int32_t index) const { return message(index)->body.c_str(); }

    // Every listed category answers "C<id>".
    bool load_marker_texts(const std::vector<int32_t>& ids) {
        std::string body;
        for (int32_t id : ids) {
            const std::string n = std::to_string(id);
            body += "<TEXT_CATEGORY id=\"" + n + "\"><TEXT_OBJECT id=\"" + n + "01\" text=\"C" + n +
                    "\"/></TEXT_CATEGORY>";
        }
        return load_texts(body);
    }

    KEPT_LOGS logs;
    NEWS_PLAYER_SERVICES news_services;
};

}  // namespace news_test
