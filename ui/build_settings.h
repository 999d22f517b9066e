// Settings fixed when the program is built: the CMake cache variables ZVENAR_MAILTO_TARGET and
// ZVENAR_MESSENGER_CONTACT.
#pragma once

#include <QString>

namespace zvenar::ui {

extern const QString MailtoTarget;      // the contact e-mail address of the Help window
extern const QString MessengerContact;  // the Help window's instant-messenger line

}  // namespace zvenar::ui
