// uic's code, first: it names its window parameter Form3, which would shadow the global pointer.
#include "ui_Unit3.h"

#include "Unit3.h"

#include "build_settings.h"

#include "design/window_design.h"
#include "handler_binding.h"

#include <QAbstractButton>

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    // The design's "%1"s: the built version and its release date.
    ui->Label2->setText(ui->Label2->text().arg(zvenar::ui::Version));
    ui->Label3->setText(ui->Label3->text().arg(zvenar::ui::ReleaseDate));
    zvenar::ui::applyDesign(this);
    zvenar::ui::bindHandler(ui->Button1, &QAbstractButton::clicked, this, &TForm3::Button1Click);
}

TForm3::~TForm3() = default;

void TForm3::Button1Click() { close(); }
