// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/chart_image.h"

#include "app/export/widget_export.h"
#include "app/shell/application.h"
#include "tests/app/chart/sample_charts.h"
#include "tests/app/export/file_readers.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

bool Close(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))}) <= 64;
}

// The share of the pixels of a drawing that differ from every pixel at or next to the same place of the
// screen's image: where a line or a letter's edge falls half a pixel aside, or is smoothed, a pixel next to
// it still matches; a missing line or text does not.
double DifferingShare(const QImage& drawing, const QImage& screen)
{
    const QImage a = drawing.convertToFormat(QImage::Format_RGB32);
    const QImage b = screen.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    near = b.valid(x + dx, y + dy) && Close(a.pixel(x, y), b.pixel(x + dx, y + dy));
                }
            }
            differing += near ? 0 : 1;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// The pixels near a line's colour.
qint64 PixelsOf(const QImage& image, QRgb colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            count += Close(rgb.pixel(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// Checks a drawing of a chart against the screen's image of it: all but a few pixels match one at or next to
// their place, and each line's colour covers about as many pixels.
void CompareDrawing(const QImage& drawing, QImage screen, const QList<QRgb>& lines)
{
    screen.setDevicePixelRatio(1);
    screen = screen.scaled(drawing.size());
    const double share = DifferingShare(drawing, screen);
    QVERIFY2(share < 0.03, qPrintable(QString::number(share)));
    for (const QRgb line : lines) {
        const double ratio =
            static_cast<double>(PixelsOf(drawing, line)) / static_cast<double>(PixelsOf(screen, line));
        QVERIFY2(ratio > 0.7 && ratio < 1.5, qPrintable(QString::number(ratio)));
    }
}

// The names of the elements of an XML text, each once, and the texts of its <text> elements.
void ReadSvg(const QByteArray& svg, QSet<QString>& elements, QString& texts)
{
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            elements.insert(reader.name().toString());
            if (reader.name() == QStringLiteral("text")) {
                texts += reader.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char(' ');
            }
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

} // namespace

// The sample charts plotted for midsummer, as the window shows them; the suite runs also on a screen scaled
// by 1.5.
class ChartImageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pngHoldsTheScreensDevicePixels();
    void svgIsTheChartAsVectors();
    void pdfIsTheChartAsVectors();
    void captionAboveAndLegendBelowTheChart();

private:
    TSampleCharts m_charts;
    QTemporaryDir m_folder;
};

void ChartImageTest::initTestCase()
{
    m_charts.PlotMidsummer();
    m_charts.Chart1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_charts.Chart1));
}

void ChartImageTest::pngHoldsTheScreensDevicePixels()
{
    QByteArray png = orvelis::WidgetPng(m_charts.Chart1, {});
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    const QImage read = reader.read();
    const qreal ratio = m_charts.Chart1.devicePixelRatio();
    QCOMPARE(read.size(), (QSizeF(529, 209) * ratio).toSize());
    QImage shown = orvelis::ExportedImage(m_charts.Chart1);
    shown.setDevicePixelRatio(1);
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), shown);
    // Shown at the widget's own size where the reader heeds the resolution.
    QCOMPARE(read.dotsPerMeterX(), static_cast<int>(std::lround(96 * ratio / 0.0254)));
}

void ChartImageTest::svgIsTheChartAsVectors()
{
    const QByteArray svg = orvelis::WidgetSvg(m_charts.Chart1, {}, QStringLiteral("НАД ГОРИЗОНТОМ"));
    QSet<QString> elements;
    QString texts;
    ReadSvg(svg, elements, texts);
    QVERIFY(elements.contains(QStringLiteral("polyline")) || elements.contains(QStringLiteral("path")));
    QVERIFY(!elements.contains(QStringLiteral("image")));
    QVERIFY2(texts.contains(QStringLiteral("СОЛНЕЧНОЕ ВРЕМЯ, часы")), qPrintable(texts));
    QVERIFY(texts.contains(QStringLiteral("НАД ГОРИЗОНТОМ, град")));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 529, 209));
    // Drawn again, it is the chart on the screen but for the edges of lines and letters.
    QImage drawn(529, 209, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    CompareDrawing(drawn, orvelis::ExportedImage(m_charts.Chart1), {qRgb(255, 0, 0), qRgb(0, 0, 255)});
}

void ChartImageTest::pdfIsTheChartAsVectors()
{
    const QString path = m_folder.filePath(QStringLiteral("chart.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(orvelis::WidgetPdf(m_charts.Chart2, {}, QStringLiteral("АЗИМУТ")));
    file.close();
    const QString info = QString::fromUtf8(file_readers::Output(QStringLiteral("pdfinfo"), {path}));
    QVERIFY2(info.contains(QStringLiteral("Pages:           1")), qPrintable(info));
    // The toolkit gives pages whole points.
    QVERIFY2(info.contains(QStringLiteral("Page size:       397 x 229 pts")), qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("Title:           АЗИМУТ")));
    const QString text = QString::fromUtf8(file_readers::Output(QStringLiteral("pdftotext"), {path, "-"}));
    QVERIFY2(text.contains(QStringLiteral("АЗИМУТ, град")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("СОЛНЕЧНОЕ ВРЕМЯ, часы")));
    const QString images =
        QString::fromUtf8(file_readers::Output(QStringLiteral("pdfimages"), {"-list", path}));
    QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2); // the list's two heading lines
    // Rendered at the screen's resolution, it is the chart on the screen but for the edges.
    const QString prefix = m_folder.filePath(QStringLiteral("page"));
    file_readers::Output(QStringLiteral("pdftoppm"), {"-png", "-r", "96", "-singlefile", path, prefix});
    const QImage drawn(prefix + QStringLiteral(".png"));
    // The page's whole points round the chart's 396.75 x 228.75 up: a third of a pixel more each way.
    QCOMPARE(drawn.size(), QSize(530, 306));
    CompareDrawing(drawn.copy(0, 0, 529, 305), orvelis::ExportedImage(m_charts.Chart2), {qRgb(0, 0x80, 0)});
}

void ChartImageTest::captionAboveAndLegendBelowTheChart()
{
    TChart& chart = m_charts.Chart1;
    QImage plain = orvelis::ExportedImage(chart);
    const qreal ratio = plain.devicePixelRatio();
    plain.setDevicePixelRatio(1);
    const QList<orvelis::chart::TLegendEntry> pins{
        {Qt::black, Qt::DashLine, QStringLiteral("23.5°, 56.1°, 22 декабря")}};
    chart.SetLegend(pins);
    const orvelis::TPictureCaption caption{
        {QStringLiteral("График высоты Солнца над горизонтом"),
         QStringLiteral("Наклонение оси 23.5°, широта 56.1°, 22 июня")},
        {{Qt::red, Qt::SolidLine, QStringLiteral("высота, построено: 22 июня")}, pins.front()}};
    const orvelis::TCaptionedPicture picture(chart, caption);
    const QPoint place = (picture.WidgetPlace() * ratio).toPoint();
    // The chart whole between the caption and the legend, its own legend over the plot left out.
    QImage drawn = orvelis::CaptionedImage(chart, caption);
    drawn.setDevicePixelRatio(1);
    QVERIFY(place.y() > 20);
    QVERIFY(drawn.height() > place.y() + plain.height() + 20);
    QCOMPARE(drawn.width(), plain.width());
    QCOMPARE(drawn.copy(QRect(place, plain.size())), plain);
    // The screen's chart keeps its legend.
    QCOMPARE(chart.Legend(), pins);
    // As a PDF, read by poppler: every text of the caption and of the legend.
    const QString path = m_folder.filePath(QStringLiteral("captioned.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(orvelis::WidgetPdf(chart, caption, caption.Lines.join(QStringLiteral(". "))));
    file.close();
    const QString text = QString::fromUtf8(file_readers::Output(QStringLiteral("pdftotext"), {path, "-"}));
    for (const QString& line : caption.Lines + QStringList{caption.Legend[0].Text, caption.Legend[1].Text}) {
        QVERIFY2(text.contains(line), qPrintable(text));
    }
    chart.SetLegend({});
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    ChartImageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chart_image_test.moc"
