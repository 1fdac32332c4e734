#include "framework/frame.h"
#include "model/team/team.h"
