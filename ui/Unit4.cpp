// uic's code, first: it names its window parameter Form4, which would shadow the global pointer.
#include "ui_Unit4.h"

#include "Unit4.h"

#include "build_settings.h"
#include "design/window_design.h"
#include "handler_binding.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QUrl>

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
    ui->Label2->setText(zvenar::ui::MessengerContact);
    ui->Label4->setText(zvenar::ui::MailtoTarget);
    // The address comes first in keyboard order, but the window opens with the focus on "Закрыть",
    // so that Enter on opening closes it rather than starting a message.
    zvenar::ui::applyDesign(this, {.openingFocus = ui->Button1});
    zvenar::ui::bindHandler(ui->Button1, &QAbstractButton::clicked, this, &TForm4::Button1Click);
    zvenar::ui::bindHandler(ui->Label4, &ClickableLabel::clicked, this, &TForm4::Label4Click);
}

TForm4::~TForm4() = default;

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
