#include "model/team/team.h"
#include "mytools/log_file.h"
#include "zirk/ptrarray.h"
