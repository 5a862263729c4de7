// The display raster: two colours only, the font groups' sizes, text where it was put.
#include "ImageProbe.h"
#include "Raster.h"

#include <QGuiApplication>
#include <QTest>

using namespace vantrel;

namespace {

// The smallest rectangle holding every pixel of the colour.
QRect areaOf(const QImage& image, QRgb colour) {
    // Compares the whole 32-bit value, alpha included, so a blended edge pixel does not count.
    return test::areaWhere(image, [colour](QRgb pixel) { return pixel == colour; });
}

} // namespace

class TestRaster : public QObject {
    Q_OBJECT

private slots:
    void fontCodesMapToTheirGroups_data();
    void fontCodesMapToTheirGroups();
    void exactlyTwoColours_data();
    void exactlyTwoColours();
    void textLandsAtItsPosition();
    void colourCodes();
};

void TestRaster::fontCodesMapToTheirGroups_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("points");
    for (int code = 0; code <= 7; ++code)
        QTest::addRow("8x8 %d", code) << code << 8;
    for (int code = 8; code <= 11; ++code)
        QTest::addRow("16x16 %d", code) << code << 16;
    QTest::newRow("32x32 a") << 12 << 32;
    QTest::newRow("32x32 b") << 13 << 32;
    QTest::newRow("64x64 a") << 14 << 64;
    QTest::newRow("64x64 b") << 15 << 64;
    QTest::newRow("outside the list") << 16 << 8;
    // 65535 is what -1 turns into as std::uint16_t; like 16, it has to fall back to the smallest
    // size.
    QTest::newRow("no entry chosen") << 65535 << 8;
}

void TestRaster::fontCodesMapToTheirGroups() {
    QFETCH(int, code);
    QFETCH(int, points);
    QCOMPARE(raster::fontPointSize(static_cast<std::uint16_t>(code)), points);
    // pointSize() returns -1 for a font sized in pixels, so ledFont has to set its size in points.
    QCOMPARE(raster::ledFont(static_cast<std::uint16_t>(code)).pointSize(), points);
}

// The preview takes any two screen colours; whatever they are, no pixel is a blend of them.
void TestRaster::exactlyTwoColours_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<int>("font");
    QTest::newRow("red on black, 8x8") << QColor(Qt::red) << QColor(Qt::black) << 0;
    QTest::newRow("black on red, 16x16") << QColor(Qt::black) << QColor(Qt::red) << 9;
    QTest::newRow("red on black, 32x32") << QColor(Qt::red) << QColor(Qt::black) << 12;
    QTest::newRow("white on blue, 64x64") << QColor(Qt::white) << QColor(Qt::blue) << 15;
}

void TestRaster::exactlyTwoColours() {
    QFETCH(QColor, ink);
    QFETCH(QColor, paper);
    QFETCH(int, font);
    const QImage image = raster::textRaster(QStringLiteral("Żółw Ag"), QPoint(1, 0),
                                            static_cast<std::uint16_t>(font), ink, paper);
    QCOMPARE(image.size(), QSize(128, 32));
    // Comparing sets fails both ways: on a third, blended colour, and when ink or paper is
    // missing. Even the 64-point text must therefore leave some paper visible.
    QCOMPARE(test::colours(image), (QSet<QRgb>{ink.rgb(), paper.rgb()}));
}

void TestRaster::textLandsAtItsPosition() {
    const QRgb ink = qRgb(255, 0, 0);
    // Draws the same text afresh at the given point and returns the bounds of its ink, so two
    // calls differ only in position.
    const auto inkArea = [&](QPoint at) {
        return areaOf(raster::textRaster(QStringLiteral("HH"), at, 0, Qt::red, Qt::black), ink);
    };
    const QRect home = inkArea(QPoint(0, 0));
    // Without this check, a raster that never draws would pass the last comparison below, which
    // expects no ink.
    QVERIFY(!home.isEmpty());
    // Holds only while the text fits on the 128 by 32 display at both places; clipped ink would
    // have a smaller area.
    QCOMPARE(inkArea(QPoint(40, 7)), home.translated(40, 7));
    // Off the display to the top left: only what is still on it shows.
    QCOMPARE(inkArea(QPoint(-1000, -1000)), QRect());
}

void TestRaster::colourCodes() {
    QCOMPARE(raster::colourOf(0), QColor(Qt::black));
    QCOMPARE(raster::colourOf(1), QColor(Qt::red));
    // A code other than 0 and 1 gives black rather than an error.
    QCOMPARE(raster::colourOf(7), QColor(Qt::black));
}

// Unlike an appless main, this creates the application object first, which Qt needs before fonts
// can be used.
QTEST_MAIN(TestRaster)
#include "tst_raster.moc"
