#include "database/database.h"
#include "model/team/team.h"
