#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace zvenar::ui {

// An image control: draws its picture at natural size from its top-left corner, neither stretched
// nor centred, clipped to the control.
class SchematicPicture : public QWidget {
    Q_OBJECT

public:
    explicit SchematicPicture(QWidget* parent = nullptr);

    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }

    // Decodes the picture now. One that cannot be decoded leaves the control blank and is reported
    // through the error display as soon as the event loop runs; the window works on without it.
    void loadPicture(const std::function<QImage()>& decode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace zvenar::ui

using zvenar::ui::SchematicPicture;  // the name the window designs use
