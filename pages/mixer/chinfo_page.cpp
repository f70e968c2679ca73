#include "pages/mixer/chinfo_page.h"

#include "ui/overlay_switcher.h"
#include "ui/page_ops.h"

namespace vk {

// Until the overlay page is registered this only shows the (empty) switcher
// entry for it.
void chinfo_show_bus(overlay_switcher& sw, int /*kind*/, int n) {
    sw.show_page(page_chinfo, n);
}

} // namespace vk
