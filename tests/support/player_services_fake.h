// Shared by the player tests: player services that name the text category asked for, count every call and
// keep what a test sets (injuries, the top league, reports, offers, the current manager).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/player/injury.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "mytools/enum_text_ring.h"

namespace player_services_fake {

// Installs itself while it lives. A category text reads "<category N>"
// unless the test gave the category a text; the text services record every
// call by name.
class FAKE_PLAYER_SERVICES : public PLAYER_SERVICES {
public:
    FAKE_PLAYER_SERVICES() { install_player_services(this); }
    ~FAKE_PLAYER_SERVICES() override { install_player_services(nullptr); }
    FAKE_PLAYER_SERVICES(const FAKE_PLAYER_SERVICES&) = delete;
    FAKE_PLAYER_SERVICES& operator=(const FAKE_PLAYER_SERVICES&) = delete;

    const ZIRK_STRING& get_category_text(int32_t category, PERSON* first, PERSON* second,
                                         int32_t selector) override {
        static ENUM_TEXT_RING<10> ring;
        categories_asked.push_back(category);
        selectors.push_back(selector);
        persons.push_back({first, second});
        for (const auto& [id, text] : category_texts) {
            if (id == category) return ring.take(text.c_str());
        }
        if (missing_categories) return ring.take(MISSING_CATEGORY_TEXT);
        return ring.take(("<category " + std::to_string(category) + ">").c_str());
    }
    LEAGUE* get_top_league() override { return top_league; }
    HUMAN_MANAGER* get_current_human_manager() override { return current_manager; }
    SCOUTING_REPORT* find_scouting_report(int32_t scout_id, int32_t player_id) override {
        for (const auto& report : reports) {
            if (report->scout_id == scout_id && report->player_id == player_id) return report.get();
        }
        return nullptr;
    }
    SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) override {
        reports.push_back(std::move(report));
        return reports.back().get();
    }
    INJURY* get_injury(int32_t id) override {
        for (const auto& injury : injuries) {
            if (injury->injury_id == id) return injury.get();
        }
        return nullptr;
    }

    // What the tests set.
    std::vector<std::pair<int32_t, std::string>> category_texts;
    bool missing_categories = false;
    LEAGUE* top_league = nullptr;
    HUMAN_MANAGER* current_manager = nullptr;
    std::vector<std::unique_ptr<INJURY>> injuries;
    std::vector<std::unique_ptr<SCOUTING_REPORT>> reports;
    // What was asked.
    std::vector<int32_t> categories_asked;
    std::vector<int32_t> selectors;
    std::vector<std::pair<PERSON*, PERSON*>> persons;
};

}  // namespace player_services_fake
