// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/widget_export.h"

#include "app/export/bitmap_encoder.h"
#include "app/export/file_errors.h"
#include "tests/support/bitmap_file.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QObject>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// At 32 bits per pixel with a 54-byte header, a 529 by 209 image gives 54 + 529 × 209 × 4 = 442298
// bytes, the file size the tests expect.
constexpr QSize AltitudeChartSize(529, 209);
constexpr QSize AzimuthChartSize(529, 305);
// The red line runs along row 20 from x 10 to x 300, and these are the points the pixel checks
// probe.
constexpr int RedLineY = 20;
constexpr int RedLineLeft = 10;
constexpr int RedLineRight = 300;

// A widget of fixed size with a known background and one red horizontal line, one pixel wide.
class LineWidget : public QWidget
{
public:
    // The background comes from the palette's Window colour, and paintEvent adds only the line.
    LineWidget(QSize size, QColor background)
    {
        setFixedSize(size);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, background);
        setPalette(colours);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(RedLineLeft, RedLineY, RedLineRight, RedLineY);
    }
};

// A chart like the altitude chart: gradient background, titled axes, one thick line.
std::unique_ptr<QChartView> MakeChartView()
{
    // The series is a parabola over the day that peaks at 50 at hour 12; for example, hour 0 gives
    // 50 − 144 = −94.
    auto* series = new QLineSeries;
    for (int hour = 0; hour <= 24; ++hour) {
        series->append(hour, 50 - (hour - 12) * (hour - 12));
    }
    series->setPen(QPen(Qt::red, 2));
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    chart->legend()->hide();
    // ObjectBoundingMode spreads the gradient from 0 to 1 over the chart's own height, blue at the
    // top fading to white at the bottom.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x80, 0x80, 0xFF));
    gradient.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(gradient);
    auto view = std::make_unique<QChartView>(chart);
    view->setFixedSize(AltitudeChartSize);
    return view;
}

// QVERIFY and QCOMPARE here return from this helper only, though the failure is still recorded for
// the test.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// Every entry of a folder, hidden temporary files included.
QStringList EntriesOf(const QString& folder)
{
    // Hidden and system entries are listed so that a leftover temporary file from a save would
    // show.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Makes a folder the process's current one while it lives, as a confirmed save dialog does.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

// A save file on a disk that takes at most a given number of bytes per write, or fails (-1) every write.
class RefusingSaveFile : public QSaveFile
{
public:
    RefusingSaveFile(const QString& name, qint64 acceptedBytes)
        : QSaveFile(name), m_acceptedBytes(acceptedBytes)
    {
    }

protected:
    // A negative limit fails the call outright. Otherwise at most m_acceptedBytes go through and
    // that count is returned, so a limit of 0 reports nothing written and a larger request comes
    // back short.
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_acceptedBytes < 0) {
            return -1;
        }
        return QSaveFile::writeData(data, std::min(length, m_acceptedBytes));
    }

private:
    qint64 m_acceptedBytes;
};

// Waiting for exposure lets the widget paint before it is grabbed or exported.
void ShowAndWait(QWidget& widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

} // namespace

class WidgetExportTest : public QObject
{
    Q_OBJECT

private slots:
    void writesWidgetAsDrawn();
    void writesChartViewAsDrawn();
    void exportedImageIsWhatTheFileHolds();
    void usesNameAsGiven_data();
    void usesNameAsGiven();
    void replacesExistingFile();
    void secondExportElsewhereLeavesFirst();
    void reportsFileThatCannotBeCreated_data();
    void reportsFileThatCannotBeCreated();
    void reportsShortWrite_data();
    void reportsShortWrite();
};

void WidgetExportTest::writesWidgetAsDrawn()
{
    LineWidget widget(AltitudeChartSize, QColor(0x80, 0x80, 0xFF));
    ShowAndWait(widget);
    const QTemporaryDir target;
    const QString path = target.filePath("drawn");

    orvelis::ExportWidgetBitmap(widget, path);

    const QByteArray file = bitmap_file::ReadFile(path);
    QCOMPARE(file.size(), 442298);
    bitmap_file::CompareHeaders(file, 529, 209);
    // The pixel reads rely on the headers, so a header mismatch ends the test here.
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto pixel = [&](int x, int y) { return bitmap_file::PixelAt(file, 529, 209, x, y); };
    // Pixels come back as ARGB: the red line's ends are FFFF0000, while the row below and the
    // corner hold the background FF8080FF.
    QCOMPARE(pixel(RedLineLeft, RedLineY), 0xFFFF0000u);
    QCOMPARE(pixel(RedLineRight, RedLineY), 0xFFFF0000u);
    QCOMPARE(pixel(RedLineLeft, RedLineY + 1), 0xFF8080FFu);
    QCOMPARE(pixel(0, 0), 0xFF8080FFu);
    // The whole file is then matched against the widget's own grab.
    bitmap_file::ComparePixels(file, widget.grab().toImage());
}

void WidgetExportTest::writesChartViewAsDrawn()
{
    const std::unique_ptr<QChartView> view = MakeChartView();
    ShowAndWait(*view);
    const QTemporaryDir target;
    const QString path = target.filePath("chart");

    orvelis::ExportWidgetBitmap(*view, path);

    const QByteArray file = bitmap_file::ReadFile(path);
    bitmap_file::CompareHeaders(file, 529, 209);
    if (QTest::currentTestFailed()) {
        return;
    }
    bitmap_file::ComparePixels(file, view->grab().toImage());
}

void WidgetExportTest::exportedImageIsWhatTheFileHolds()
{
    const std::unique_ptr<QChartView> view = MakeChartView();
    ShowAndWait(*view);
    const QTemporaryDir target;
    orvelis::ExportWidgetBitmap(*view, target.filePath("chart"));

    // ExportedImage must give exactly the bitmap that was written: the widget's size, ratio 1,
    // RGB32, the same pixels as the grab and, once encoded, the same bytes as the file.
    const QImage image = orvelis::ExportedImage(*view);

    QCOMPARE(image.size(), AltitudeChartSize);
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image, view->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(orvelis::EncodeBitmap32(image), bitmap_file::ReadFile(target.filePath("chart")));
}

void WidgetExportTest::usesNameAsGiven_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("full path without extension") << false;
    QTest::newRow("relative name in the current folder") << true;
}

void WidgetExportTest::usesNameAsGiven()
{
    QFETCH(bool, relative);
    const QTemporaryDir target;
    const QTemporaryDir elsewhere;
    // The current folder matters only to the relative name.
    const CurrentFolder current(relative ? target.path() : elsewhere.path());
    LineWidget widget(AltitudeChartSize, Qt::white);

    // The relative name a must land in the current folder as given, with no extension added.
    orvelis::ExportWidgetBitmap(widget, relative ? QStringLiteral("a") : target.filePath("a"));

    QCOMPARE(EntriesOf(elsewhere.path()), QStringList{});
    QCOMPARE(EntriesOf(target.path()), QStringList{"a"});
    QCOMPARE(QFileInfo(target.filePath("a")).size(), 442298);
}

void WidgetExportTest::replacesExistingFile()
{
    const QTemporaryDir target;
    WriteText(target.filePath("a"), "an older file");
    LineWidget widget(AltitudeChartSize, Qt::white);

    // The older file must be replaced, with no temporary file left beside it.
    orvelis::ExportWidgetBitmap(widget, target.filePath("a"));

    QCOMPARE(EntriesOf(target.path()), QStringList{"a"});
    bitmap_file::CompareHeaders(bitmap_file::ReadFile(target.filePath("a")), 529, 209);
}

void WidgetExportTest::secondExportElsewhereLeavesFirst()
{
    const QTemporaryDir first;
    const QTemporaryDir second;
    LineWidget altitude(AltitudeChartSize, QColor(0x80, 0x80, 0xFF));
    LineWidget azimuth(AzimuthChartSize, QColor(0xFF, 0x80, 0xFF));
    orvelis::ExportWidgetBitmap(altitude, first.filePath("a"));
    const QByteArray firstFile = bitmap_file::ReadFile(first.filePath("a"));

    // An export to a second folder must leave the first file's bytes and folder untouched, and the
    // azimuth size gives the new file a height of 305.
    orvelis::ExportWidgetBitmap(azimuth, second.filePath("b"));

    QCOMPARE(bitmap_file::ReadFile(first.filePath("a")), firstFile);
    QCOMPARE(EntriesOf(first.path()), QStringList{"a"});
    QCOMPARE(EntriesOf(second.path()), QStringList{"b"});
    bitmap_file::CompareHeaders(bitmap_file::ReadFile(second.filePath("b")), 529, 305);
}

void WidgetExportTest::reportsFileThatCannotBeCreated_data()
{
    QTest::addColumn<QString>("nameInFolder");
    QTest::addColumn<bool>("nameIsFolder");
    // Each row is a name under which no file can be created: a missing folder, a missing Cyrillic
    // folder, an empty name, or an existing folder.
    QTest::newRow("missing folder") << "missing/a" << false;
    QTest::newRow("missing folder, Cyrillic name") << "нет/график" << false;
    QTest::newRow("empty name, as after a cancelled dialog") << QString() << false;
    QTest::newRow("name of an existing folder") << "folder" << true;
}

void WidgetExportTest::reportsFileThatCannotBeCreated()
{
    QFETCH(QString, nameInFolder);
    QFETCH(bool, nameIsFolder);
    const QTemporaryDir target;
    if (nameIsFolder) {
        QVERIFY(QDir(target.path()).mkdir(nameInFolder));
    }
    // An empty name stays empty; the current folder is where a stray temporary file would land.
    const QString name = nameInFolder.isEmpty() ? QString() : target.filePath(nameInFolder);
    const CurrentFolder current(target.path());
    LineWidget widget(AltitudeChartSize, Qt::white);

    // Only EFileCreateError counts, and returning without a throw fails the row.
    try {
        orvelis::ExportWidgetBitmap(widget, name);
        QFAIL("no error reported");
    } catch (const orvelis::EFileCreateError& error) {
        // The message must carry the name exactly as passed, whether the full path or the empty
        // name.
        QCOMPARE(QString::fromUtf8(error.what()), "Cannot create file " + name);
    }
    // Nothing may be left in the folder except the folder the last row made.
    QCOMPARE(EntriesOf(target.path()), nameIsFolder ? QStringList{nameInFolder} : QStringList{});
}

void WidgetExportTest::reportsShortWrite_data()
{
    QTest::addColumn<qint64>("acceptedBytes");
    // The rows cover a failing write, a disk that takes nothing, a disk full after the 54 header
    // bytes, and one full at 442297 bytes, one short of the whole file.
    QTest::newRow("write fails") << qint64{-1};
    QTest::newRow("disk takes nothing") << qint64{0};
    QTest::newRow("disk full after the headers") << qint64{54};
    QTest::newRow("disk full one byte short") << qint64{442297};
}

void WidgetExportTest::reportsShortWrite()
{
    QFETCH(qint64, acceptedBytes);
    const QTemporaryDir target;
    const QByteArray previous = "the chart saved before";
    WriteText(target.filePath("a"), previous);
    // The file to export into is passed directly, so every write the export makes meets its limit.
    RefusingSaveFile file(target.filePath("a"), acceptedBytes);
    LineWidget widget(AltitudeChartSize, Qt::white);

    try {
        orvelis::ExportWidgetBitmap(widget, file);
        QFAIL("no error reported");
    } catch (const orvelis::EStreamWriteError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), "Stream write error");
    }
    // After the error the old content must be intact, and no temporary file from the save may
    // remain.
    QCOMPARE(EntriesOf(target.path()), QStringList{"a"});
    QCOMPARE(bitmap_file::ReadFile(target.filePath("a")), previous);
}

QTEST_MAIN(WidgetExportTest)
#include "widget_export_test.moc"
