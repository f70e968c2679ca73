// Start-up timing for the benchmarks: with VKM50_FIRST_FRAME set in the
// environment, the program prints "first frame" on standard output once the
// window has painted for the first time, and quits when VKM50_FIRST_FRAME is
// "quit". Without the variable nothing happens.
#pragma once

class QWidget;

namespace vk {

void first_frame_report(QWidget& window);

} // namespace vk
