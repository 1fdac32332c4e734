#include "database/database.h"
#include "news/storyline_engine.h"
