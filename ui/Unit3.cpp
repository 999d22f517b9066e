#include "Unit3.h"

#include "designed_font.h"
#include "handler_binding.h"
#include "label_fit.h"
#include "window_design.h"

#include <QAbstractButton>

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    zvenar::ui::useDesignedFont(this);
    zvenar::ui::fitLabelsToControls(this);
    zvenar::ui::useSizeableBorder(this);
    zvenar::ui::placeAsDesigned(this);
    zvenar::ui::bindHandler(ui.Button1, &QAbstractButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click() { close(); }
