#include "framework/frame.h"
#include "pages/page.h"
