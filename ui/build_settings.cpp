/*
 * Turns the contact macros set by the build into shared strings.
 */
#include "build_settings.h"

namespace zvenar::ui {

const QString MailtoTarget = QStringLiteral(ZVENAR_MAILTO_TARGET);
const QString MessengerContact = QStringLiteral(ZVENAR_MESSENGER_CONTACT);

}  // namespace zvenar::ui
