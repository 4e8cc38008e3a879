// The tests report through GoogleTest alone. Qt Test's checking macros record a failure where only
// a Qt Test function sees it and then return from the function: in a GoogleTest test they fail
// nothing, and the test passes whatever they found. Waiting goes through WaitUntil (wait.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "source_text.h"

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

}  // namespace
