#pragma once

#include <QImage>
#include <QWidget>

namespace zvenar::ui {

// An image control: draws its picture at natural size from its top-left corner, neither stretched
// nor centred, clipped to the control.
class SchematicPicture : public QWidget {
    Q_OBJECT

public:
    explicit SchematicPicture(QWidget* parent = nullptr);

    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace zvenar::ui

using zvenar::ui::SchematicPicture;  // the name the window designs use
