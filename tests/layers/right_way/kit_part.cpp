// A page-kit source that includes only the layers below it.
#include "ui/base/box.h"
#include "ui/kit/page_view.h"
