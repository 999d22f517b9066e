// The circuit pictures: the stored files' formats, libjpeg decoding against djpeg, damaged files,
// and how each page's image control shows its picture.
#include "Unit1.h"
#include "controls/schematic_picture.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/schematics.h"
#include "ui_test_support.h"

#include <QFile>
#include <QGroupBox>
#include <QTabWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Gives an empty array when the file cannot be opened. In the format tests a missing picture then
// shows up as a failed check on the header, not as a separate error.
QByteArray storedFile(const QString& name) {
    QFile file(QStringLiteral(ZVENAR_SCHEMATICS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The defaults differ from every value the format test expects, so a header that was not reached
// fails the comparisons.
struct JpegFacts {
    bool jfif = false;
    int densityUnits = -1, xDensity = 0, yDensity = 0;
    int frameMarker = 0;  // 0xC0 for baseline
    int precision = 0, width = 0, height = 0, components = 0;
};

// Walks the markers up to the frame header.
JpegFacts readJpegFacts(const QByteArray& bytes) {
    JpegFacts facts;
    // The cast matters where char is signed: without it a 0xFF byte would read as -1 and no marker
    // would be recognised.
    const auto byte = [&bytes](int at) { return static_cast<unsigned char>(bytes.at(at)); };
    // JPEG stores the high byte first: the bytes 0x01 0x05 give 1 * 256 + 5 = 261.
    const auto word = [&byte](int at) { return byte(at) << 8 | byte(at + 1); };
    int at = 2;  // after SOI
    // Each step needs two marker bytes and two length bytes. Empty input fails this at once and
    // leaves the defaults.
    while (at + 4 <= bytes.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const int length = word(at + 2);
        // The length 5 keeps the closing NUL in the comparison. Two version bytes follow the name,
        // which puts the density unit at offset 11 and the two densities at 12 and 14.
        if (marker == 0xE0 && bytes.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
            facts.jfif = true;
            facts.densityUnits = byte(at + 11);
            facts.xDensity = word(at + 12);
            facts.yDensity = word(at + 14);
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // C4, C8 and CC lie within the range of frame markers but do not start a frame: C4
            // holds Huffman tables, C8 is reserved and CC sets arithmetic coding. In a frame
            // header the height comes before the width.
            facts.frameMarker = marker;
            facts.precision = byte(at + 4);
            facts.height = word(at + 5);
            facts.width = word(at + 7);
            facts.components = byte(at + 9);
            break;
        }
        // The stored length counts its own two bytes but not the marker's. A segment of length 16
        // at offset 2 therefore ends at 2 + 2 + 16 = 20, where the next marker starts.
        at += 2 + length;
    }
    return facts;
}

}  // namespace

class TestSchematics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // These rows also feed decodesLikeDjpeg, so a picture added here is checked for both its
    // format and its pixels. The double-size files have twice the width, height and density: 261 x
    // 134 at 96 becomes 522 x 268 at 192.
    void storedJpegFormat_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("density");
        QTest::newRow("page 2") << "page2.jpg" << QSize(261, 134) << 96;
        QTest::newRow("page 3") << "page3.jpg" << QSize(262, 106) << 96;
        QTest::newRow("page 4") << "page4.jpg" << QSize(263, 101) << 96;
        // The same drawings at twice the resolution, for scaled screens; page 1 too.
        QTest::newRow("page 1 at 2x") << "page1@2x.jpg" << QSize(496, 354) << 192;
        QTest::newRow("page 2 at 2x") << "page2@2x.jpg" << QSize(522, 268) << 192;
        QTest::newRow("page 3 at 2x") << "page3@2x.jpg" << QSize(524, 212) << 192;
        QTest::newRow("page 4 at 2x") << "page4@2x.jpg" << QSize(526, 202) << 192;
    }

    void storedJpegFormat() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, density);
        const JpegFacts facts = readJpegFacts(storedFile(file));
        QVERIFY(facts.jfif);
        QCOMPARE(facts.densityUnits, 1);  // dots per inch
        QCOMPARE(facts.xDensity, density);
        QCOMPARE(facts.yDensity, density);
        QCOMPARE(facts.frameMarker, 0xC0);  // baseline
        QCOMPARE(facts.precision, 8);
        QCOMPARE(facts.components, 3);
        QCOMPARE(QSize(facts.width, facts.height), size);
    }

    void storedBitmapFormat() {
        const QByteArray bmp = storedFile("page1.bmp");
        QVERIFY(bmp.startsWith("BM"));
        // The info header follows the 14-byte file header. That address need not be aligned for a
        // 32-bit read, which qFromLittleEndian copes with and a plain pointer cast would not.
        const auto* header = reinterpret_cast<const uchar*>(bmp.constData()) + 14;
        QCOMPARE(qFromLittleEndian<quint32>(header), 40u);  // BITMAPINFOHEADER
        QCOMPARE(qFromLittleEndian<qint32>(header + 4), 248);
        // Read as signed because the sign carries the row order: a positive height means the rows
        // are stored from the bottom up.
        QCOMPARE(qFromLittleEndian<qint32>(header + 8), 177);
        QCOMPARE(qFromLittleEndian<quint16>(header + 14), quint16(24));  // bits per pixel
        QCOMPARE(qFromLittleEndian<quint32>(header + 16), 0u);           // no compression
    }

    void decodesLikeDjpeg_data() { storedJpegFormat_data(); }

    // Uses the djpeg program as the reference: its PPM output must match the decoder's RGB bytes
    // exactly, with no tolerance for rounding.
    void decodesLikeDjpeg() {
        QFETCH(QString, file);
        QProcess djpeg;
        djpeg.start("djpeg", {QStringLiteral(ZVENAR_SCHEMATICS_DIR "/") + file});
        QVERIFY2(djpeg.waitForFinished(10000) && djpeg.exitCode() == 0, "djpeg (libjpeg-turbo-progs) must run");
        const QByteArray ppm = djpeg.readAllStandardOutput();
        const QByteArray bytes = storedFile(file);
        const zvenar::ui::RgbImage image =
            zvenar::ui::decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        // Built from the decoder's own size, so a wrong width or height already fails at the
        // prefix, for example "P6\n261 134\n255\n". What follows the header is pixel data, three
        // bytes each.
        const QByteArray header = QStringLiteral("P6\n%1 %2\n255\n").arg(image.width).arg(image.height).toLatin1();
        QVERIFY(ppm.startsWith(header));
        const QByteArray pixels = ppm.mid(header.size());
        // This must come before std::equal, which reads as many bytes from the second range as the
        // first one has. For 261 x 134 that is 104922.
        QCOMPARE(pixels.size(), qsizetype(image.pixels.size()));
        QVERIFY(std::equal(image.pixels.begin(), image.pixels.end(),
                           reinterpret_cast<const unsigned char*>(pixels.constData())));
    }

    void damagedJpegGivesAClearError_data() {
        const QByteArray good = storedFile("page3.jpg");
        QByteArray corrupted = good;
        for (int at = corrupted.size() / 2; at < corrupted.size() / 2 + 64; ++at) {
            corrupted[at] = char(0xFF);  // markers where entropy-coded data should be
        }
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("corrupted") << corrupted;
        // Twenty bytes hold no more than the start marker and the JFIF segment, so the data ends
        // before a frame header.
        QTest::newRow("header only") << good.left(20);
        QTest::newRow("not a JPEG") << QByteArray("GIF89a not a picture");
        QTest::newRow("empty") << QByteArray();
    }

    void damagedJpegGivesAClearError() {
        QFETCH(QByteArray, bytes);
        try {
            zvenar::ui::decodeSchematic(bytes, "jpg");
            // Reached only if no exception was thrown. An exception of another type is not caught
            // here and fails the test as well.
            QFAIL("a damaged picture was decoded");
        } catch (const zvenar::ui::PictureError& error) {
            QVERIFY2(QByteArray(error.what()).startsWith("The circuit picture is damaged: "), error.what());
            // The fixed prefix is 32 characters long, so anything longer has a description after
            // it.
            QVERIFY(qstrlen(error.what()) > 32);  // libjpeg's own description follows
        }
    }

    void aDamagedPictureIsReportedAndLeftBlank() {
        SchematicPicture control;
        // Starts with a valid picture, so the null check below proves that the failed load left
        // nothing of it behind.
        control.setPicture(QImage(4, 4, QImage::Format_RGB32));
        QByteArray truncated = storedFile("page2.jpg");
        truncated.chop(truncated.size() / 2);
        QSignalSpy failures(&control, &SchematicPicture::pictureFailed);
        // The lambda holds a reference and runs later, during grab(), so the bytes must outlive
        // this call.
        control.loadPicture([&truncated] { return zvenar::ui::decodeSchematic(truncated, "jpg"); });
        control.grab();  // decodes it
        QVERIFY(control.picture().isNull());
        QVERIFY(failures.isEmpty());  // not from inside the paint event
        // The signal arrives through the event loop, which this macro keeps running while it
        // waits.
        QTRY_COMPARE(failures.size(), 1);
        QVERIFY(failures[0][0].toString().startsWith("The circuit picture is damaged: "));
        control.grab();  // and it still draws
    }

    void imageControlsShowTheTopLeftOfTheirPictures_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<QSize>("picture");
        // The names follow from the sizes: 248 - 245 = 3 columns and 177 - 168 = 9 rows are cut
        // off. Where the control is taller than the picture, the difference is blank rows, as in
        // 136 - 134 = 2 on page 2.
        QTest::newRow("1: loses 3 columns and 9 rows") << 1 << "GroupBox2" << QSize(245, 168) << QSize(248, 177);
        QTest::newRow("2: loses 16 columns, 2 blank rows") << 2 << "GroupBox5" << QSize(245, 136) << QSize(261, 134);
        QTest::newRow("3: loses 17 columns and 2 rows") << 3 << "GroupBox8" << QSize(245, 104) << QSize(262, 106);
        QTest::newRow("4: loses 18 columns, 3 blank rows") << 4 << "GroupBox12" << QSize(245, 104) << QSize(263, 101);
    }

    void imageControlsShowTheTopLeftOfTheirPictures() {
        QFETCH(int, page);
        QFETCH(QString, group);
        QFETCH(QSize, control);
        QFETCH(QSize, picture);
        TForm1 form;
        form.show();
        auto* image = form.findChild<SchematicPicture*>(QStringLiteral("Image%1").arg(page));
        QVERIFY(image != nullptr);
        QCOMPARE(image->parentWidget(), form.findChild<QGroupBox*>(group));
        QCOMPARE(image->geometry(), QRect(QPoint(2, 15), control));

        // Both images are brought to one format, since QImage treats images of different formats
        // as unequal. Grabbing also draws the control, which decodes the picture read below.
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(image->sharpPicture().isNull());  // a screen at 100 % never needs the sharp one decoded
        const QImage stored = image->picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(stored.size(), picture);
        QCOMPARE(shown.size(), control);
        // The smaller of the two in each direction: on page 2, 245 x 136 and 261 x 134 give 245 x
        // 134. Comparing from the corner (0, 0) shows that the picture is neither centred nor
        // scaled.
        const QSize visible = control.boundedTo(picture);
        QCOMPARE(shown.copy(QRect(QPoint(0, 0), visible)), stored.copy(QRect(QPoint(0, 0), visible)));
        const QRgb background = image->palette().color(QPalette::Window).rgb();
        // On page 2 this covers rows 134 and 135; on pages 1 and 3 the picture fills the height
        // and the loop does not run.
        for (int y = visible.height(); y < control.height(); ++y) {  // blank rows below a short picture
            for (int x = 0; x < control.width(); ++x) {
                QCOMPARE(shown.pixel(x, y), background);
            }
        }
        QVERIFY(zvenar::test::recordedErrors().isEmpty());
    }

    // A picture is decoded when its page is first drawn: at start-up only the first page's.
    void picturesAreDecodedWhenTheirPageIsShown() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto image = [&form](int page) {
            return form.findChild<SchematicPicture*>(QStringLiteral("Image%1").arg(page));
        };
        QTRY_VERIFY(!image(1)->picture().isNull());
        // Checked before the tab changes, while the first page is the one that has been drawn.
        for (int page = 2; page <= 4; ++page) {
            QVERIFY(image(page)->picture().isNull());
        }
        // Tab indexes start at 0, so this opens page 3. Page 2 is skipped and must stay undecoded.
        form.findChild<QTabWidget*>()->setCurrentIndex(2);
        QTRY_VERIFY(!image(3)->picture().isNull());
        QVERIFY(image(2)->picture().isNull() && image(4)->picture().isNull());
        QVERIFY(image(1)->sharpPicture().isNull());
    }

    // Qt Test calls this before each test function and each of its data rows, so errors are being
    // recorded before a form is built.
    void init() { zvenar::test::recordErrors(); }
};

ZVENAR_UI_TEST_MAIN(TestSchematics)

#include "test_schematics.moc"
