// A human manager's career win-loss record and the teams that offered him a job.
//
// The operations on a manager's seasons, shortlists, recently opened
// players, job contacts and reminders are members of HUMAN_MANAGER
// (human_manager.h), written in manager_history.cpp.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"

// Most player ids the list of recently opened players keeps.
constexpr int32_t MANAGER_RECENT_PLAYERS_MAX = 10;
// A team's job offer counts as recent for this many days.
constexpr int32_t MANAGER_JOB_CONTACT_RECENT_DAYS = 90;

// A manager's career record, in the win-loss layout of a season record:
// games, wins, losses and the winning percentage; the other values stay 0.
struct MANAGER_CAREER_RECORD {
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0;
    int16_t magic_number = 0;
};

// A team that offered the manager a job, with the date of its latest offer.
// Stored form: the date (7 bytes), then the i32 team id.
struct MANAGER_JOB_CONTACT {
    CALENDAR_DATE date;
    int32_t team_id = 0;
};
