// The tests report through GoogleTest alone. Qt Test's checking macros record a failure where only
// a Qt Test function sees it and then return from the function: in a GoogleTest test they fail
// nothing, and the test passes whatever they found. Waiting goes through WaitUntil (wait.h), and a
// wait of Qt Test's whose result is dropped is a sleep that passes whatever happened.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "qt_app.h"
#include "source_text.h"
#include "wait.h"

namespace {

// The uses of Qt Test's checks in one source, its comments and texts left aside.
std::vector<std::string> QtChecks(const std::string& source) {
  const std::string code = SourceCode(source);
  static const std::regex check(
      R"(\b(QTRY_\w+|QVERIFY\w*|QCOMPARE\w*|QFAIL|QSKIP|QEXPECT_FAIL|QTest\s*::\s*q(Verify|Compare))\s*\()");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), check);
       it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1]);
  return found;
}

// Qt Test's waits (QTest::qWaitFor, qWaitForWindowActive, ...) called as a statement of their own,
// their result dropped: what stands before the call is no operator, opening bracket, comma or
// return that would take it (a cast to void drops it too).
std::vector<std::string> DroppedWaits(const std::string& source) {
  const std::string code = SourceCode(source);
  static const std::regex wait(R"(\bQTest\s*::\s*(qWaitFor\w*)\s*\()");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), wait); it != std::sregex_iterator();
       ++it) {
    std::string before = code.substr(0, size_t(it->position()));
    while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back())))
      before.pop_back();
    const bool returned = before.size() >= 6 && before.compare(before.size() - 6, 6, "return") == 0;
    const bool operand = !before.empty() && std::strchr("=(,!&|?:<>+-*/%^~[", before.back());
    const std::string voidCast = "(void)";
    std::string squeezed;
    for (char c : before.substr(before.size() > 32 ? before.size() - 32 : 0))
      if (!std::isspace(static_cast<unsigned char>(c))) squeezed += c;
    const bool castToVoid =
        squeezed.size() >= voidCast.size() &&
        squeezed.compare(squeezed.size() - voidCast.size(), voidCast.size(), voidCast) == 0;
    if (castToVoid || !(returned || operand)) found.push_back((*it)[1]);
  }
  return found;
}

TEST(TestAssertions, NoTestUsesQtTestChecks) {
  const std::filesystem::path tests(VINDARGAST_TESTS);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    ++files;
    for (const std::string& check : QtChecks(SourceText(entry.path())))
      ADD_FAILURE() << entry.path().lexically_relative(tests).string() << " uses " << check
                    << ", which GoogleTest never hears of";
    for (const std::string& wait : DroppedWaits(SourceText(entry.path())))
      ADD_FAILURE() << entry.path().lexically_relative(tests).string() << " drops the result of "
                    << wait << ": the test goes on whether the wait came true or not";
  }
  EXPECT_GT(files, 0);
}

// The scan itself: what it finds and what it leaves.
TEST(TestAssertions, TheScanFindsChecksNotTheirMentions) {
  const struct {
    const char* source;
    std::vector<std::string> found;
  } cases[] = {
      {"QTRY_VERIFY(Form1->isVisible());", {"QTRY_VERIFY"}},
      {"QTRY_COMPARE_WITH_TIMEOUT(a, b, 3000);", {"QTRY_COMPARE_WITH_TIMEOUT"}},
      {"if (x) QVERIFY2 (ok, \"why\"); QCOMPARE(a, b);", {"QVERIFY2", "QCOMPARE"}},
      {"QFAIL(\"no\");", {"QFAIL"}},
      {"QTest::qVerify(ok, \"ok\", \"\", __FILE__, __LINE__);", {"QTest::qVerify"}},
      {"// QTRY_VERIFY(x) would pass whatever x is\n", {}},
      {"const char* text = \"QCOMPARE(a, b)\";", {}},
      {"EXPECT_TRUE(WaitUntil(\"shown\", [] { return shown; }));", {}},
      {"MyQVERIFY(x); QVERIFYING = 1;", {}},
      {"ASSERT_TRUE(QTest::qWaitForWindowActive(&form));", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(QtChecks(c.source), c.found);
  }
}

TEST(TestAssertions, TheScanFindsWaitsWhoseResultIsDropped) {
  const struct {
    const char* source;
    std::vector<std::string> found;
  } cases[] = {
      {"QTest::qWaitFor([] { return shown; });", {"qWaitFor"}},
      {"{ QTest::qWaitForWindowExposed(&form); }", {"qWaitForWindowExposed"}},
      {"if (x) QTest :: qWaitForWindowActive(&form);", {"qWaitForWindowActive"}},
      {"(void)QTest::qWaitFor([] { return shown; }, 500);", {"qWaitFor"}},
      {"a(); QTest::qWaitFor(f); b();\nQTest::qWaitForWindowActive(w);",
       {"qWaitFor", "qWaitForWindowActive"}},
      {"ASSERT_TRUE(QTest::qWaitForWindowActive(&form));", {}},
      {"return QTest::qWaitForWindowActive(Form1);", {}},
      {"const bool shown = QTest::qWaitFor([] { return shown; });", {}},
      {"EXPECT_TRUE(ok && QTest::qWaitFor(f));", {}},
      {"QTest::qWait(10);", {}},
      {"// QTest::qWaitFor(f); would drop it\n", {}},
      {"const char* text = \"QTest::qWaitFor(f);\";", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(DroppedWaits(c.source), c.found);
  }
}

// The waiting helper reports a wait in vain as a failure that names what was waited for, and one
// that came true as a success; meanwhile the events are processed, deferred deletions too.
TEST(WaitUntilTest, AWaitInVainFailsNamingWhatWasWaitedFor) {
  EnsureApplication();
  EXPECT_NONFATAL_FAILURE(
      EXPECT_TRUE(WaitUntil(
          "the door open", [] { return false; }, std::chrono::milliseconds(50))),
      "waited 50 ms in vain for: the door open");
  EXPECT_FATAL_FAILURE(ASSERT_TRUE(WaitUntil(
                           "the door open", [] { return false; }, std::chrono::milliseconds(20))),
                       "waited 20 ms in vain for: the door open");
}

TEST(WaitUntilTest, WhatTheEventLoopBringsIsWaitedFor) {
  EnsureApplication();
  bool fired = false;
  QTimer::singleShot(100, [&fired] { fired = true; });
  EXPECT_TRUE(WaitUntil("the timer", [&fired] { return fired; }));
  auto* object = new QObject;
  const QPointer<QObject> watched(object);
  object->deleteLater();
  EXPECT_TRUE(WaitUntil("the deferred deletion", [&watched] { return watched.isNull(); }));
  // A condition that holds at once does not wait.
  EXPECT_TRUE(WaitUntil(
      "true", [] { return true; }, std::chrono::milliseconds(0)));
}

}  // namespace
