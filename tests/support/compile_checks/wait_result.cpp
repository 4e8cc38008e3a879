// Built twice by tests/CMakeLists.txt: with the wait's result asserted it builds; with the result
// dropped it must not, as a wait whose result nobody reads passes whatever happened.
#include "wait.h"

void WaitForTheWindow(const bool& shown) {
#ifdef RESULT_ASSERTED
  EXPECT_TRUE(WaitUntil("the window shown", [&shown] { return shown; }));
#else
  WaitUntil("the window shown", [&shown] { return shown; });
#endif
}
