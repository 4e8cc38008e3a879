// The vendor's list of device sets ("lista_zestawow.txt"): one set file name per line. Vendors
// write it in UTF-8 or, as the program's own texts have always been, in code page 1250; a list
// that is not valid UTF-8 is read as code page 1250. Each name is kept twice: as the letters it
// names (shown, and the local file's name) and as the bytes the list holds (asked of the server,
// which knows the file by those bytes).
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace online {

struct ListedSet {
  QString name;       // the letters, as shown and as the set is saved in "Zestawy"
  QByteArray listed;  // the name's bytes, as the list holds them (without the blanks around)
};

struct SetList {
  std::vector<ListedSet> sets;
  // Why the list is refused whole, in Polish ("wiersz 2 („../a.xml”) nie jest nazwą pliku
  // zestawu"), or "" when every line that is not empty names a set file.
  QString refusal;
};

// The lines of the list: CR LF or LF, the last line's end optional; no bytes is an empty list. An
// empty line (or one of blanks) names nothing and is skipped wherever it stands, and the blanks
// around a name are not part of it, as a vendor's editor easily leaves them; a UTF-8 byte order
// mark before the first name is none of its letters either. A line that names no set file (an
// error page sent as the list, a path that would let the server choose where a download lands, a
// byte that is no letter of the list's code) shows that the list is not what the server should
// have sent: the whole list is refused rather than what looks right of it shown.
SetList ReadSetList(const QByteArray& bytes);

}  // namespace online
