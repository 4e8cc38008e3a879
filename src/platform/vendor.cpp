/*
 * Returns the server address from the environment variable or kWebSite, with any trailing slashes
 * cut.
 */
#include "platform/vendor.h"

namespace vendor {

QString ServerAddress() {
  QString address = qEnvironmentVariable("VINDARGAST_SERVER");
  if (address.isEmpty()) address = QString::fromUtf8(kWebSite);
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address;
}

}  // namespace vendor
