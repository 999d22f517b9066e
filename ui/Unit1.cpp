// uic's code, first: it names its window parameter Form1, which would shadow the global pointer.
#include "ui_Unit1.h"

#include "Unit1.h"

#include "FilterDesignWindow.h"
#include "FilterResponseWindow.h"
#include "Unit3.h"
#include "Unit4.h"
#include "application.h"
#include "build_settings.h"
#include "calc/ladder.h"
#include "calc/ladder_design.h"
#include "calc/ladder_order.h"
#include "calc/number_text.h"
#include "design/designed_font.h"
#include "design/window_design.h"
#include "error_display.h"
#include "handler_binding.h"
#include "pictures/schematics.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

#include <array>
#include <optional>
#include <span>
#include <utility>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    zvenar::ui::useDesignedFontFromTheStart(this);
    ui->setupUi(this);
    setWindowTitle(windowTitle().arg(zvenar::ui::Version));  // the design's "%1" is the built version
    for (QAction* action : ui->N1->actions()) {
        if (action->isSeparator()) {
            action->setObjectName(QStringLiteral("N2"));
        }
    }
    showPictures();
    // The client area is the page control at its designed size.
    zvenar::ui::applyDesign(this, {.clientArea = QSize(492, 285)});

    using zvenar::ui::bindHandler;
    bindHandler(ui->Button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    bindHandler(ui->Button2, &QAbstractButton::clicked, this, &TForm1::Button2Click);
    bindHandler(ui->Button3, &QAbstractButton::clicked, this, &TForm1::Button3Click);
    bindHandler(ui->Button4, &QAbstractButton::clicked, this, &TForm1::Button4Click);
    bindHandler(ui->N3, &QAction::triggered, this, &TForm1::N3Click);
    bindHandler(ui->N4, &QAction::triggered, this, &TForm1::N4Click);
    bindHandler(ui->N5, &QAction::triggered, this, &TForm1::N5Click);
    bindHandler(ui->N6, &QAction::triggered, this, &TForm1::N6Click);
    bindHandler(ui->N7, &QAction::triggered, this, &TForm1::N7Click);
}

TForm1::~TForm1() = default;

// Each picture is decoded when its page is first shown, at the resolution the screen needs.
void TForm1::showPictures() {
    // Page 1 is at index 0. The loaders below copy the page number because they can run after this
    // loop has ended.
    SchematicPicture* const pictures[] = {ui->Image1, ui->Image2, ui->Image3, ui->Image4};
    for (int page = 1; page <= 4; ++page) {
        SchematicPicture* picture = pictures[page - 1];
        // Connected before loadPicture, so that a failure during that call is reported too.
        connect(picture, &SchematicPicture::pictureFailed, this, &zvenar::ui::showError);
        picture->loadPicture([page] { return zvenar::ui::loadSchematic(page); },
                             [page] { return zvenar::ui::loadSchematic(page, 2); });
    }
}

void TForm1::calculate(int order, const QLineEdit* frequency, const QLineEdit* resistance,
                       std::initializer_list<QLineEdit*> resultFields) {
    zvenar::LadderDesign design = zvenar::CalculateLadderDesign(order, frequency->text().toStdString(),
                                                                resistance->text().toStdString(), zvenar::DecimalMark);
    // The fields take the texts in slot order; the design holds them from the source side.
    const std::span<const zvenar::Element> slots = zvenar::LadderElements(order);
    auto slot = slots.begin();
    for (QLineEdit* field : resultFields) {
        const zvenar::Element element = *slot++;
        field->setText(QString::fromStdString(design.parts[static_cast<std::size_t>(element)].text));
        field->setCursorPosition(0);  // show a long value from its first digit
    }
    std::optional<zvenar::LadderDesign>& kept = designs_[static_cast<std::size_t>(order - 1)];
    kept = std::move(design);
    Q_EMIT calculated(*kept);
}

void TForm1::Button1Click() { calculate(1, ui->Edit1, ui->Edit2, {ui->Edit3}); }

void TForm1::Button2Click() { calculate(2, ui->Edit4, ui->Edit5, {ui->Edit6, ui->Edit7}); }

// Slot order is L1, C1, L2; the rows of the page are L1, L2, C1.
void TForm1::Button3Click() { calculate(3, ui->Edit8, ui->Edit9, {ui->Edit10, ui->Edit12, ui->Edit11}); }

void TForm1::Button4Click() { calculate(4, ui->Edit13, ui->Edit14, {ui->Edit15, ui->Edit16, ui->Edit17, ui->Edit18}); }

void TForm1::N3Click() {
    // Form3 starts as null, so this has to come before its use.
    zvenar::ui::ensureDialogs();
    Form3->exec();
}

void TForm1::N4Click() {
    zvenar::ui::ensureDialogs();
    Form4->exec();
}

void TForm1::N5Click() { close(); }

void TForm1::N6Click() {
    const std::array<void (TForm1::*)(), zvenar::kHighestLadderOrder> calculations = {
        &TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button3Click, &TForm1::Button4Click};
    const int order = ui->PageControl1->currentIndex() + 1;
    if (!zvenar::IsLadderOrder(order)) {
        return;  // no page is current
    }
    (this->*calculations[static_cast<std::size_t>(order - 1)])();  // raises, and opens nothing, on bad input
    responseWindow()->openFor(*designs_[static_cast<std::size_t>(order - 1)]);
}

void TForm1::N7Click() {
    if (!designWindow_) {
        designWindow_ = std::make_unique<FilterDesignWindow>();
    }
    designWindow_->bringUp();
}

FilterResponseWindow* TForm1::responseWindow() {
    if (!responseWindow_) {
        responseWindow_ = std::make_unique<FilterResponseWindow>();
        FilterResponseWindow* window = responseWindow_.get();
        connect(this, &TForm1::calculated, window, [window](const zvenar::LadderDesign& design) {
            zvenar::ui::runHandler([&] { window->pageCalculated(design); });
        });
    }
    return responseWindow_.get();
}
