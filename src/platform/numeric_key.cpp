/*
 * Filters one typed character in place for decimal number fields.
 */
#include "platform/numeric_key.h"

void FilterNumericKey(QChar& key) {
  const bool kept = (key >= u'0' && key <= u'9') || key == u',' || key == u'.' || key == u'\b';
  if (!kept) key = QChar(0);
  // A comma passes the check above, so it ends up typed as '.'.
  if (key == u',') key = u'.';
}
