// Waiting in a test for what the event loop brings (a window shown, a timer's work, a file another
// process writes), with the failure reported to GoogleTest. Qt Test's own waiting macros only
// return from the function when they fail outside a Qt Test function, so a test using them passes.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>

// Whether holds() came true before the limit, the events processed meanwhile (deferred deletions
// too). The limit is generous, as a loaded machine must not miss it; a condition that holds early
// costs nothing of it. The failure names what was waited for. A result left unread would make the
// wait a sleep that passes whatever happened.
[[nodiscard]] inline testing::AssertionResult WaitUntil(
    const std::string& what, const std::function<bool()>& holds,
    std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const QDeadlineTimer deadline(limit.count());
  while (!holds()) {
    if (deadline.hasExpired())
      return testing::AssertionFailure()
             << "waited " << limit.count() << " ms in vain for: " << what;
    QTest::qWait(10);
  }
  return testing::AssertionSuccess();
}
