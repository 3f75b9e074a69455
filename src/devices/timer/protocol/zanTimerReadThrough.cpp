/*
 * Sends a request only when the read test fails, then lets the page show the result; the second
 * form passes its whole loop to the first as one request.
 */
#include "devices/timer/protocol/zanTimerReadThrough.h"

bool ReadThrough(const std::function<bool()>& isRead, const std::function<bool()>& request,
                 const std::function<void()>& show)
{
    if (!isRead() && !request())
        return false;
    // Calling an empty std::function would throw, and show is optional.
    if (show)
        show();
    return true;
}

bool ReadThrough(const std::function<bool()>& isRead, int first, int last, const std::function<bool(int)>& request,
                 const std::function<void(int)>& afterEach, const std::function<void()>& show)
{
    return ReadThrough(
        isRead,
        [&] {
            for (int entry = first; entry <= last; ++entry) {
                if (!request(entry))
                    return false;
                if (afterEach)
                    afterEach(entry);
            }
            return true;
        },
        show);
}
