#include "reports/team_pages/team_page_texts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

std::string won_lost_record_text(int32_t wins, int32_t losses, double pct) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", pct);
    const char* shown = text[0] == '0' ? text + 1 : text;
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + shown + " PCT";
}

std::string short_injury_name(const char* name) {
    if (name == nullptr) return "";
    const std::string text(name);
    if (text.size() <= 30) return text;
    const size_t blank = text.find(' ', 30);
    if (blank == std::string::npos) return text;
    return text.substr(0, blank) + "...";
}

const char* pitcher_status_text(bool injured, bool day_to_day, double rest) {
    if (injured) return day_to_day ? "Day-to-Day" : "Out";
    if (rest < 10.0) return "Totally Exhausted";
    if (rest < 35.0) return "Exhausted";
    if (rest <= 50.0) return "Tired";
    if (rest <= 75.0) return "Slightly Tired";
    return "Rested";
}

std::string disabled_list_text(bool on_list, int32_t days_left, bool sixty_day) {
    if (!on_list) return "Not on DL";
    std::string text = days_left > 0 ? std::to_string(days_left) + " day(s) left" : "On DL, eligible for return";
    if (sixty_day) text += " (60-day DL)";
    return text;
}

