// Settings fixed when the program is built: the version and release date of project() and
// ZVENAR_RELEASE_DATE, and the CMake cache variables ZVENAR_MAILTO_TARGET and ZVENAR_MESSENGER_CONTACT.
#pragma once

#include <QString>

namespace zvenar::ui {

extern const QString Version;           // "0.1": the window title and the About window show it
extern const QString ReleaseDate;       // "29.03.2009", as the About window shows it
extern const QString MailtoTarget;      // the contact e-mail address of the Help window
extern const QString MessengerContact;  // the Help window's instant-messenger line

}  // namespace zvenar::ui
