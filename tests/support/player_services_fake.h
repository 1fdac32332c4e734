// Shared by the player tests: player services that name the text category asked for, count every call and
// keep what a test sets (injuries, the top league, reports, offers, the current manager).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/player/injury.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "mytools/enum_text_ring.h"
#include "zirk/ptrarray.h"

namespace player_services_fake {

// Installs itself while it lives. A category text reads "<category N>"
// unless the test gave the category a text; the text services record every
// call by name.
class FAKE_PLAYER_SERVICES : public PLAYER_SERVICES {
public:
    FAKE_PLAYER_SERVICES() { install_player_services(this); }
    ~FAKE_PLAYER_SERVICES() override {
        install_player_services(nullptr);
        for (int32_t i = 0; i < offers.get_count(); ++i) delete offers.get_as<CONTRACT_OFFER>(i);
    }
    PTRARRAY* get_contract_offers() override { return &offers; }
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
    // The first injury of the test's catalogue of the type covering the length.
    INJURY* pick_random_injury(int32_t type, int32_t length) override {
        ++injury_picks[type];
        for (const auto& injury : injuries) {
            if (injury->has_type(type) && injury->shortest_length <= length &&
                length <= injury->longest_length)
                return injury.get();
        }
        return nullptr;
    }
    OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_restricted) override {
        ++off_field_picks;
        return off_field_incident.injury_type != 0 && (allow_restricted || off_field_incident.restricted == 0)
                   ? &off_field_incident
                   : nullptr;
    }
    INJURY* find_injury_by_name(const char* name) override {
        for (const auto& injury : injuries) {
            if (injury->name == ZIRK_STRING(name)) return injury.get();
        }
        return nullptr;
    }
    // Adds an injury of one type to the catalogue (its id the next place).
    INJURY& add_injury(const char* name, int32_t type, int32_t shortest, int32_t longest, int32_t dtd_base,
                       int32_t body_area) {
        auto injury = std::make_unique<INJURY>();
        injury->name = name;
        injury->shortest_length = shortest;
        injury->longest_length = longest;
        injury->dtd_base = dtd_base;
        injury->category = body_area;
        uint8_t* flags[6] = {nullptr,        &injury->type1, &injury->type2,
                             &injury->type3, &injury->type4, &injury->type5};
        if (type >= 1 && type <= 5) *flags[type] = 1;
        injury->injury_id = static_cast<int32_t>(injuries.size()) + 1;
        injuries.push_back(std::move(injury));
        return *injuries.back();
    }
    int32_t stand_ins(const char* name) const {
        const auto found = stand_in_calls.find(name);
        return found != stand_in_calls.end() ? found->second : 0;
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
    OFF_FIELD_INJURY off_field_incident;  // an injury_type of 0: no incident
    PTRARRAY offers{0, 0};                // CONTRACT_OFFER*, owned: the offer collection
    // What was asked.
    std::map<int32_t, int32_t> injury_picks;  // by injury type
    int32_t off_field_picks = 0;
    std::vector<int32_t> categories_asked;
    std::vector<int32_t> selectors;
    std::vector<std::pair<PERSON*, PERSON*>> persons;
};

}  // namespace player_services_fake
