#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace zvenar::ui {

// An image control: draws its picture at natural size from its top-left corner, neither stretched
// nor centred, clipped to the control. On a screen scaled by 1.5 or more it draws the sharp
// picture instead, when it has one: the same drawing at a higher resolution, whose device pixel
// ratio makes it cover the same logical area, so the same part of the drawing is shown.
class SchematicPicture : public QWidget {
    Q_OBJECT

public:
    explicit SchematicPicture(QWidget* parent = nullptr);

    void setPicture(QImage picture, QImage sharpPicture = {});
    const QImage& picture() const { return picture_; }
    const QImage& sharpPicture() const { return sharpPicture_; }

    // Decodes the picture and, if given, the sharp one now. A picture that cannot be decoded leaves
    // the control blank and is reported through the error display as soon as the event loop runs;
    // the window works on without it.
    void loadPicture(const std::function<QImage()>& decode, const std::function<QImage()>& decodeSharp = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QImage sharpPicture_;
};

}  // namespace zvenar::ui

using zvenar::ui::SchematicPicture;  // the name the window designs use
