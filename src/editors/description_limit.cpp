#include "editors/description_limit.h"

#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <algorithm>
#include <vector>

namespace {

// The positions (UTF-16 units) where the text's characters, as a user counts them, end.
std::vector<qsizetype> CharacterEnds(const QString& text) {
  std::vector<qsizetype> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.toStart();
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
    ends.push_back(at);
  return ends;
}

}  // namespace

DescriptionLimit::DescriptionLimit(QPlainTextEdit* memo, int limit)
    : QObject(memo), memo_(memo), limit_(limit), accepted_(memo->toPlainText()) {
  connect(memo, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
}

int DescriptionLimit::Length(const QString& text) {
  return static_cast<int>(CharacterEnds(text).size());
}

void DescriptionLimit::Show(QPlainTextEdit* memo, const QString& text) {
  auto* limit = memo->findChild<DescriptionLimit*>(QString(), Qt::FindDirectChildrenOnly);
  if (limit) limit->programs_ = true;
  memo->setPlainText(text);
  if (limit) {
    limit->programs_ = false;
    limit->accepted_ = memo->toPlainText();
  }
}

// What a change put in is found by comparing the text with the one before it: whatever the
// change was (a key, a paste, a drop, an undo), the text in between the common beginning and
// the common end is new. Of that, the characters past what the memo may hold are taken out.
void DescriptionLimit::TextChanged() {
  const QString text = memo_->toPlainText();
  if (programs_) return;
  const int allowed = std::max(limit_, Length(accepted_));
  const int length = Length(text);
  if (length <= allowed) {
    accepted_ = text;
    return;
  }
  const qsizetype shorter = std::min(text.size(), accepted_.size());
  qsizetype head = 0;
  while (head < shorter && text[head] == accepted_[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         text[text.size() - 1 - tail] == accepted_[accepted_.size() - 1 - tail])
    ++tail;
  const QString added = text.mid(head, text.size() - head - tail);
  const std::vector<qsizetype> ends = CharacterEnds(added);
  const qsizetype cut = static_cast<qsizetype>(ends.size()) - (length - allowed);
  const qsizetype kept = cut > 0 ? ends[size_t(cut - 1)] : 0;
  QTextCursor cursor(memo_->document());
  cursor.setPosition(static_cast<int>(head + kept));
  cursor.setPosition(static_cast<int>(head + added.size()), QTextCursor::KeepAnchor);
  programs_ = true;
  cursor.removeSelectedText();
  programs_ = false;
  cursor.setPosition(static_cast<int>(head + kept));
  memo_->setTextCursor(cursor);
  accepted_ = memo_->toPlainText();
}
