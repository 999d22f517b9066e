// The image control of the main window's circuit pictures.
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
    using Decoder = std::function<QImage()>;

    explicit SchematicPicture(QWidget* parent = nullptr);

    void setPicture(QImage picture, QImage sharpPicture = {});
    // Each empty until the control is first drawn where it is needed.
    const QImage& picture() const { return picture_; }
    const QImage& sharpPicture() const { return sharpPicture_; }

    // Gives the control its pictures as the functions that decode them, each called the first time
    // the control is drawn where that picture is needed: a page never opened costs nothing, and a
    // screen at 100 % never decodes the sharp one. A picture that cannot be decoded leaves the
    // control without it (blank, or drawn from the other picture) and is reported through
    // pictureFailed once the event loop runs; the window works on without it.
    void loadPicture(Decoder decode, Decoder decodeSharp = {});

Q_SIGNALS:
    void pictureFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Decodes into `picture` if `decode` is still set, once: on failure reports it, later, and
    // leaves the picture empty.
    void decodeOnce(Decoder& decode, QImage& picture);

    QImage picture_;
    QImage sharpPicture_;
    Decoder decode_;  // each set until its picture has been decoded or has failed
    Decoder decodeSharp_;
};

}  // namespace zvenar::ui

using zvenar::ui::SchematicPicture;  // the name the window designs use
