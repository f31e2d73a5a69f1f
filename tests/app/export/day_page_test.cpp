// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/day_page.h"

#include "app/export/file_errors.h"
#include "app/export/page_out.h"
#include "app/export/print_dialog.h"
#include "app/locale/regional_format.h"
#include "app/reading/day_summary.h"
#include "app/shell/application.h"
#include "tests/app/chart/sample_charts.h"
#include "tests/app/export/file_readers.h"
#include "tests/app/export/plotted_days.h"
#include "tests/support/months.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// The page of midsummer at the defaults with the sample charts, as the window gives it.
class DayPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfIsOneA4PageOfTheDay();
    void printedPageIsTheSame();
    void cancelledPrintPrintsNothing();
    void printIntoAFileThatCannotBeOpenedIsReported();

private:
    // Checks that the PDF at `path` is the day's page: one A4 page in portrait with every text of the page
    // and no image, the charts being vectors.
    void CheckPage(const QString& path) const;
    // Built anew on each call from the members, so it reflects m_day only after initTestCase has
    // filled it.
    orvelis::TDayPage Page() { return {m_day, m_charts.Chart1, m_charts.Chart2, m_format}; }

    TSampleCharts m_charts;
    // The C locale makes the page's numbers independent of the system where the suite runs.
    orvelis::TRegionalFormat m_format{QLocale::c()};
    orvelis::TPlottedDay m_day;
    QTemporaryDir m_folder;
};

void DayPageTest::initTestCase()
{
    m_charts.PlotMidsummer();
    // These inputs match the caption line "Наклонение оси 23.5°, широта 56.1°, 22 июня" that
    // CheckPage looks for.
    m_day = PlottedDayOf(23.5, 56.1, 22, June);
    // The full wording, with room to spare.
    m_day.KeyNumbers =
        orvelis::DaySummaryText(m_day.Inputs, m_day.Events, m_format, QFontMetrics(QFont()), 2000);
}

void DayPageTest::CheckPage(const QString& path) const
{
    const QString info = QString::fromUtf8(file_readers::Output(QStringLiteral("pdfinfo"), {path}));
    // The newline keeps a count such as 10 or 12 from matching.
    QVERIFY2(info.contains(QStringLiteral("Pages:           1\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // simplified() joins wrapped lines and runs of spaces, so a text broken over lines in the PDF
    // still matches as one string.
    const QString text =
        QString::fromUtf8(file_readers::Output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
            .simplified();
    for (const QString& expected :
         {QStringLiteral("Высота и азимут Солнца за сутки"),
          QStringLiteral("Наклонение оси 23.5°, широта 56.1°, 22 июня"), m_day.KeyNumbers,
          orvelis::AccuracyNote, QStringLiteral("НАД ГОРИЗОНТОМ, град"), QStringLiteral("АЗИМУТ, град")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    }
    // The note takes one line.
    const QString layout = QString::fromUtf8(file_readers::Output(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
    // With -layout, pdftotext keeps the page's lines, so a note wrapped onto two lines would not
    // be found whole.
    QVERIFY2(layout.contains(orvelis::AccuracyNote), qPrintable(layout));
    const QString images =
        QString::fromUtf8(file_readers::Output(QStringLiteral("pdfimages"), {"-list", path}));
    // pdfimages -list prints two heading lines and then one line per image, so two lines means the
    // page holds no image.
    QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2); // the list's two heading lines
    // It renders: the page is white but for the charts' colours and the texts.
    const QString picture = path + QStringLiteral("-page");
    file_readers::Output(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-singlefile", path, picture});
    const QImage page(picture + QStringLiteral(".png"));
    // A4 is 210 by 297 mm. At 50 dots per inch that is 413.4 by 584.7 pixels, rounded up to 414 by
    // 585.
    QCOMPARE(page.size(), QSize(414, 585));
    // The corner lies in the page's margin, where nothing is drawn.
    QCOMPARE(page.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() / 2),
             QColor(0xFF, 0x80, 0xFF)); // the azimuth chart
}

void DayPageTest::pdfIsOneA4PageOfTheDay()
{
    const QString path = m_folder.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(orvelis::DayPagePdf(Page()));
    file.close();
    CheckPage(path);
}

void DayPageTest::printedPageIsTheSame()
{
    const QString path = m_folder.filePath(QStringLiteral("printed.pdf"));
    // Ask stands in for the dialog. It records the layout the printer was given before asking,
    // sends the output to a PDF file and returns true, as if accepted.
    orvelis::TPrintDialog dialog(nullptr);
    QPageLayout offered;
    dialog.Ask = [&](QPrinter& printer) {
        offered = printer.pageLayout();
        printer.setOutputFileName(path);
        return true;
    };
    orvelis::PrintDayPage(dialog, Page());
    // The printer is set to A4 portrait before Ask sees it, not by the dialog.
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
    CheckPage(path);
}

void DayPageTest::cancelledPrintPrintsNothing()
{
    // Uses its own folder, so the files the other tests write into m_folder do not hide a stray
    // file.
    const QTemporaryDir folder;
    orvelis::TPrintDialog dialog(nullptr);
    // Returns false, as a cancelled dialog does, even though an output file is set. The empty
    // folder then shows that nothing was written.
    dialog.Ask = [&](QPrinter& printer) {
        printer.setOutputFileName(folder.filePath(QStringLiteral("cancelled.pdf")));
        return false;
    };
    orvelis::PrintDayPage(dialog, Page());
    QVERIFY(QDir(folder.path()).isEmpty());
}

void DayPageTest::printIntoAFileThatCannotBeOpenedIsReported()
{
    // The missing folder is never created, so the printer cannot open the file.
    const QString path = m_folder.filePath(QStringLiteral("missing/printed.pdf"));
    orvelis::TPrintDialog dialog(nullptr);
    dialog.Ask = [&](QPrinter& printer) {
        printer.setOutputFileName(path);
        return true;
    };
    try {
        orvelis::PrintDayPage(dialog, Page());
        // Reached only if PrintDayPage returns without throwing.
        QFAIL("printed into a missing folder");
    } catch (const orvelis::EFileSaveError& error) {
        // The message names the path in guillemets and gives the reason that the file did not open
        // for writing.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Не удалось сохранить файл «%1»: файл не открылся для записи").arg(path));
    }
}

int main(int argc, char** argv)
{
    // Created before the test object, whose members, the sample charts among them, are built with
    // it.
    orvelis::TApplication application(argc, argv);
    DayPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "day_page_test.moc"
