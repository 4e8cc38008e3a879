#include "online/set_list.h"

#include <QList>
#include <QStringDecoder>
#include <string>

#include "engine/set_file.h"

namespace online {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The lines with their blanks around (the CR of CR LF among them) taken off.
QList<QByteArray> Lines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  for (QByteArray& line : lines) line = line.trimmed();
  return lines;
}

// Bytes that are not UTF-8 come back changed (each wrong sequence a replacement character).
bool IsUtf8(const QByteArray& bytes) {
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// A line's letters in the list's code. Code page 1250's decoder takes every byte: the five it
// leaves undefined become control characters, which no name may hold.
QString Letters(const QByteArray& line, bool utf8) {
  if (utf8) return QString::fromUtf8(line);
  QStringDecoder cp1250("windows-1250");
  return cp1250(line);
}

bool AllPrintable(const QString& text) {
  for (const QChar c : text)
    if (!c.isPrint()) return false;
  return true;
}

QString Refusal(int lineNumber, const QString& text) {
  QString shown;
  for (const QChar c : text) shown += c.isPrint() ? c : QChar(u'?');
  if (shown.size() > 60) shown = shown.left(60) + QChar(u'…');
  return QStringLiteral("wiersz %1 („%2”) nie jest nazwą pliku zestawu")
      .arg(QString::fromStdString(std::to_string(lineNumber)), shown);
}

}  // namespace

SetList ReadSetList(const QByteArray& bytes) {
  // The code is the whole list's: a line of a list in code page 1250 may happen to be UTF-8.
  const QByteArray text =
      bytes.startsWith(kByteOrderMark) && IsUtf8(bytes.mid(3)) ? bytes.mid(3) : bytes;
  const bool utf8 = IsUtf8(text);
  const QList<QByteArray> lines = Lines(text);
  SetList list;
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    const QString name = Letters(lines[i], utf8);
    if (!AllPrintable(name) || !setfile::IsSetFileName(name.toStdString())) {
      list.sets.clear();
      list.refusal = Refusal(i + 1, name);
      return list;
    }
    list.sets.push_back({name, lines[i]});
  }
  return list;
}

}  // namespace online
