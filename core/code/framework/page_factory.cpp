// The page factory.
#include "framework/page_factory.h"

#include <array>

#include "mytools/ui_services.h"

namespace {

constexpr int32_t PAGE_MAKER_SLOTS = 64;
std::array<PAGE_MAKER, PAGE_MAKER_SLOTS> page_makers{};
SIM_PAGE_OPENER sim_page_opener = nullptr;
PLAYER_COMPARISON_OPENER player_comparison_opener = nullptr;
constexpr int32_t PLAYER_SEARCH_PAGE_ID = 8;

}  // namespace

bool is_page_link_id(int32_t page_id) {
    if (page_id < 1 || page_id > LAST_PAGE_ID) return false;
    // The simulation page is opened by its command only; the others were never pages.
    return page_id != 2 && page_id != 29 && page_id != SIM_PAGE_ID && page_id != 42;
}

void set_page_maker(int32_t page_id, PAGE_MAKER maker) {
    if (page_id < 0 || page_id >= PAGE_MAKER_SLOTS) return;
    page_makers[static_cast<size_t>(page_id)] = maker;
}

PAGE_MAKER page_maker(int32_t page_id) {
    if (page_id < 0 || page_id >= PAGE_MAKER_SLOTS) return nullptr;
    return page_makers[static_cast<size_t>(page_id)];
}

bool create_page_from_link(const PAGE_LINK& link) {
    if (!is_page_link_id(link.page_id)) {
        error_msgbox("PAGE_LINK::create_page - invalid page id");
        return false;
    }
    // Every build reads the link from its first byte, so the same link builds the same page again.
    link.rewind();
    if (PAGE_MAKER maker = page_maker(link.page_id)) return maker(link);
    // Every page of the program installs its maker at start; only a program without the pages has none.
    error_msgbox("PAGE_LINK::create_page - unable to create page");
    return false;
}

bool open_page(int32_t page_id, int32_t first, int32_t second) {
    PAGE_LINK link;
    link.page_id = page_id;
    link.write_int(first);
    link.write_int(second);
    return create_page_from_link(link);
}

void set_sim_page_opener(SIM_PAGE_OPENER opener) { sim_page_opener = opener; }

bool sim_page_installed() { return sim_page_opener != nullptr; }

bool open_sim_page(int32_t command, int32_t argument) {
    return sim_page_opener != nullptr && sim_page_opener(command, argument);
}

void set_player_comparison_opener(PLAYER_COMPARISON_OPENER opener) { player_comparison_opener = opener; }

bool open_player_comparison_page(int32_t first_player_id, int32_t second_player_id) {
    if (player_comparison_opener != nullptr) return player_comparison_opener(first_player_id, second_player_id);
    return open_page(PLAYER_SEARCH_PAGE_ID, first_player_id, second_player_id);
}
