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
    const QImage& picture() const { return picture_; }
    // Empty until the control is first drawn on a screen that needs it.
    const QImage& sharpPicture() const { return sharpPicture_; }

    // Decodes the picture now, and the sharp one the first time the control is drawn on a screen
    // scaled by 1.5 or more, whenever that is: a screen at 100 % never pays for it. A picture that
    // cannot be decoded leaves the control without it (blank, or drawn from the other picture) and
    // is reported through pictureFailed once the event loop runs; the window works on without it.
    void loadPicture(const Decoder& decode, Decoder decodeSharp = {});

Q_SIGNALS:
    void pictureFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs decode; on failure reports it, later, and gives an empty picture.
    QImage decodeOrReport(const Decoder& decode);

    QImage picture_;
    QImage sharpPicture_;
    Decoder decodeSharp_;  // set until the sharp picture has been decoded or has failed
};

}  // namespace zvenar::ui

using zvenar::ui::SchematicPicture;  // the name the window designs use
