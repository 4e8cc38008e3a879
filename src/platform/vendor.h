// The vendor's addresses: its web server (web pages, help page, online offer) and the support
// mail box. One place, so that the about window and the main window's web commands agree.
#pragma once

#include <QString>

namespace vendor {

inline const char* const kWebSite = "https://www.vindargast.example";
inline const char* const kHelpPage = "/index.php?option=com_content&view=category&id=4&Itemid=3";
inline const char* const kPartnerSite = "https://www.instytut-oze.example";
inline const char* const kSupportMail = "pomoc@vindargast.example";

// The vendor server's address for the web pages, the downloads and the updates:
// VINDARGAST_SERVER when set, else kWebSite; without a trailing "/".
QString ServerAddress();

}  // namespace vendor
