#include "Unit4.h"

#include "build_settings.h"
#include "designed_font.h"
#include "handler_binding.h"
#include "label_fit.h"
#include "window_design.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QUrl>

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    zvenar::ui::useDesignedFont(this);
    ui.Label2->setText(zvenar::ui::MessengerContact);
    ui.Label4->setText(zvenar::ui::MailtoTarget);
    zvenar::ui::fitLabelsToControls(this);
    zvenar::ui::useSizeableBorder(this);
    zvenar::ui::placeAsDesigned(this);
    zvenar::ui::bindHandler(ui.Button1, &QAbstractButton::clicked, this, &TForm4::Button1Click);
    zvenar::ui::bindHandler(ui.Label4, &ClickableLabel::clicked, this, &TForm4::Label4Click);
}

// The address comes first in keyboard order, but the window opens with the focus on "Закрыть", so
// that Enter on opening closes it rather than starting a message; every time, for a hidden window
// would otherwise give the focus back to the address if it was left there.
void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui.Button1->setFocus();
}

void TForm4::Button1Click() { close(); }

QUrl mailtoUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

void TForm4::Label4Click() {
    QDesktopServices::openUrl(mailtoUrl(zvenar::ui::MailtoTarget));  // no mail program is no error
}
