/*
 * Routes status texts to one settable sink; Show drops any text while none is set.
 */
#include "main/status_text.h"

#include <utility>

namespace status_text {
namespace {

// The sink lives in a function-local static, made on the first call.
std::function<void(int, const QString&)>& Bar() {
  static std::function<void(int, const QString&)> bar;
  return bar;
}

}  // namespace

void Show(int panel, const QString& text) {
  if (Bar()) Bar()(panel, text);
}

void SetBar(std::function<void(int panel, const QString& text)> bar) {
  Bar() = std::move(bar);
}

}  // namespace status_text
