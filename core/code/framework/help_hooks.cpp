// The frame's hooks to the help.
#include "framework/help_hooks.h"

HELP_HOOKS& help_hooks() {
    static HELP_HOOKS hooks;
    return hooks;
}
