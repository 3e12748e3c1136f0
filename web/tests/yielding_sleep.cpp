// Qt Test waits (qWait, QTRY_COMPARE, qWaitForWindowExposed) by handling events and sleeping in
// between. In a browser, what a window waits for (being exposed, a timer's expiry, a repaint)
// comes from the browser's own event loop, which never runs while a test function runs. This
// sleep hands control back to the browser for the time asked, so a test waits as it does on a
// desktop; the test programs are built with Asyncify for it.
#include <ctime>
#include <emscripten.h>

extern "C" int nanosleep(const timespec *request, timespec *remaining) {
    emscripten_sleep(static_cast<unsigned>(request->tv_sec * 1000 + request->tv_nsec / 1000000));
    if (remaining != nullptr)
        *remaining = timespec{};
    return 0;
}
