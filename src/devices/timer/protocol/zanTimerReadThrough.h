#pragma once
// The rule every timer page follows before it shows a value of the device: the working tables are a cache of
// it. (1) The page's read test (TTimerTableStore) says whether the value is in the tables; (2) only when it is
// not, the request that fetches it is sent (its reply fills the row and sets the flag); (3) a request that failed
// (it has shown its own message) ends the whole action, with nothing more shown; (4) otherwise the page builds
// what it shows from the tables. A refresh empties the device's rows first, so that everything is asked again.

#include <functional>

// One value: the request runs only when `isRead` says the tables lack it; `show` runs after either unless the
// request failed. False when the request failed.
bool ReadThrough(const std::function<bool()>& isRead, const std::function<bool()>& request,
                 const std::function<void()>& show = {});

// A table of numbered entries read as a whole (the holiday and over-day tables): unless `isRead`, every entry
// first..last is requested in order and the first failure ends it; `afterEach` (a progress step) follows each
// entry read. `show` as above.
bool ReadThrough(const std::function<bool()>& isRead, int first, int last, const std::function<bool(int)>& request,
                 const std::function<void(int)>& afterEach = {}, const std::function<void()>& show = {});
