// The game's display vocabulary: every enumeration code and the text functions that show it.
#pragma once

#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/enum_team_texts.h"
