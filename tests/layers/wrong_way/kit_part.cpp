// A page-kit source that reaches up into a page folder.
#include "pages/settings/scenes_page.h"
#include "ui/base/box.h"
