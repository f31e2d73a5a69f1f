// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/shell/application.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/months.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks every pixel row by row for an exact colour match and stops at the first one; an empty
// image has no pixels, so it yields false.
bool HasColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class ExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QTest runs init before each test function and each data row, so the recorded offers and
        // folders hold only the current row's dialog calls.
        m_offered.clear();
        m_folders.clear();
    }
    void savesEachChartAsDrawn_data();
    void savesEachChartAsDrawn();
    void secondExportElsewhereLeavesTheFirst();
    void exportBeforeAnyPlotSavesTheEmptyChart();
    void cancelledDialogWritesNothing();
    void missingFolderIsReported();

private:
    // Answers the save dialog with the given full names in turn (none: cancel), recording what it offered.
    void Answer(TWindowFixture& window, QList<std::optional<QString>> answers)
    {
        // The lambda keeps its own copy of the answers and takes one per call, so each test must
        // give at least as many answers as the dialog will be asked; an empty optional stands for
        // a cancelled dialog.
        window.Form->SaveDialog1.Ask = [this, answers](const QString& folder,
                                                       const QString& offered) mutable {
            m_offered << offered;
            m_folders << folder;
            return answers.takeFirst();
        };
    }

    // Each name the dialog proposed, in call order; m_folders holds the starting folder of each
    // call in the same order.
    QStringList m_offered;
    QStringList m_folders;
};

void ExportTest::savesEachChartAsDrawn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("line");
    // Each row names the button that exports, the chart it should save, that chart's size in
    // pixels and the colour of its plotted line.
    QTest::newRow("altitude") << "Button2"
                              << "Chart1" << QSize(529, 209) << QColor(0xFF, 0, 0);
    QTest::newRow("azimuth") << "Button3"
                             << "Chart2" << QSize(529, 305) << QColor(0, 0x80, 0);
}

void ExportTest::savesEachChartAsDrawn()
{
    QFETCH(QString, button);
    QFETCH(QString, chart);
    QFETCH(QSize, size);
    QFETCH(QColor, line);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("a"));
    Answer(window, {name});
    window.Press(qPrintable(button));
    QCOMPARE(window.Errors, QStringList());
    // The name is used exactly as answered, with no extension added, and no other file appears
    // beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("a")}));
    QCOMPARE(LastExportName, QStringLiteral("a"));
    QCOMPARE(m_folders.front(), QCoreApplication::applicationDirPath());
    const QByteArray file = bitmap_file::ReadFile(name);
    // A 54-byte header plus 4 bytes per pixel: for the altitude chart, 54 + 4 × 529 × 209 = 442298
    // bytes.
    QCOMPARE(file.size(), 54 + 4 * size.width() * size.height());
    QCOMPARE(file.left(2), QByteArray("BM"));
    const QImage onScreen =
        window.Chart(qPrintable(chart))->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage saved = bitmap_file::PixelsOf(file, size);
    QCOMPARE(saved, onScreen);
    QVERIFY(HasColour(saved, line));
}

void ExportTest::secondExportElsewhereLeavesTheFirst()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QTemporaryDir first;
    QTemporaryDir second;
    const QString firstName = first.filePath(QStringLiteral("altitude.bmp"));
    const QString secondName = second.filePath(QStringLiteral("azimuth"));
    Answer(window, {firstName, secondName});
    window.Press("Button2");
    const QByteArray firstFile = bitmap_file::ReadFile(firstName);
    window.Press("Button3");
    // The first export offers an empty name; the second offers the full path that was saved
    // before.
    QCOMPARE(m_offered, QStringList({QString(), firstName}));
    // Saving the second chart into another folder leaves the first file byte for byte as it was.
    QCOMPARE(bitmap_file::ReadFile(firstName), firstFile);
    QCOMPARE(bitmap_file::ReadFile(secondName).size(), 54 + 4 * 529 * 305);
    QCOMPARE(LastExportName, QStringLiteral("azimuth"));
}

void ExportTest::exportBeforeAnyPlotSavesTheEmptyChart()
{
    TWindowFixture window;
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("empty"));
    Answer(window, {name});
    window.Press("Button3");
    const QImage saved = bitmap_file::PixelsOf(bitmap_file::ReadFile(name), QSize(529, 305));
    // A point near the corner shows the chart's background colour even with nothing plotted.
    QCOMPARE(saved.pixelColor(5, 5), QColor(0xFF, 0x80, 0xFF));
    QVERIFY(HasColour(saved, Qt::black)); // axes and their texts
    // The azimuth chart's line colour is absent because no series has been drawn yet.
    QVERIFY(!HasColour(saved, QColor(0, 0x80, 0)));
}

void ExportTest::cancelledDialogWritesNothing()
{
    TWindowFixture window;
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("kept"));
    // The second answer cancels the dialog, so the second export must write nothing and report no
    // error.
    Answer(window, {name, std::nullopt});
    window.Press("Button2");
    const QByteArray before = bitmap_file::ReadFile(name);
    window.Plot(QStringLiteral("22"), June);
    window.Press("Button3");
    QCOMPARE(bitmap_file::ReadFile(name), before);
    QCOMPARE(window.Errors, QStringList());
    // After a cancel, the dialog still holds the last name that was accepted.
    QCOMPARE(window.Form->SaveDialog1.FileName, name);
    QCOMPARE(LastExportName, QStringLiteral("kept"));
}

void ExportTest::missingFolderIsReported()
{
    TWindowFixture window;
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("missing/a"));
    Answer(window, {name});
    window.Press("Button2");
    QCOMPARE(window.Errors, QStringList({QStringLiteral("Cannot create file %1.").arg(name)}));
    // The export creates neither the missing folder nor a file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    // The name is recorded even though writing the file failed.
    QCOMPARE(LastExportName, QStringLiteral("a"));
}

int main(int argc, char** argv)
{
    // The application object is created before the test object, so the fixture's widgets have an
    // application to run in.
    orvelis::TApplication application(argc, argv);
    ExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "export_test.moc"
