#include "database/database.h"
#include "framework/frame.h"
