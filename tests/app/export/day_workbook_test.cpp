// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/day_workbook.h"

#include "tests/app/export/file_readers.h"
#include "tests/app/export/plotted_days.h"
#include "tests/support/months.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Axis titles for the altitude chart, passed to every DayWorkbook call; chartsDrawTheTable looks
// for both of them in chart1.xml.
const orvelis::TAxisTitles AltitudeTitles{QStringLiteral("СОЛНЕЧНОЕ ВРЕМЯ, часы"),
                                          QStringLiteral("НАД ГОРИЗОНТОМ, град")};
// Axis titles for the azimuth chart; only the vertical title is looked for in chart2.xml.
const orvelis::TAxisTitles AzimuthTitles{QStringLiteral("СОЛНЕЧНОЕ ВРЕМЯ, часы"),
                                         QStringLiteral("АЗИМУТ, град")};

// A cell of the sheet as its XML has it: t="s" for a shared string, none or t="n" for a number, its style's
// number format and its value (the string itself for a shared string).
struct TCell
{
    // The t attribute, empty when the cell has none.
    QString Type;
    // The format code found through StyleFormats. A cell with no s attribute reads as index 0, the
    // first xf of cellXfs. An index past the list gives an empty string.
    QString Format;
    // The text of the cell's v child, replaced by the shared string when Type is "s". It is empty
    // when there is no v, as for a blank cell.
    QString Value;
    // A missing t counts as a number. So a default TCell, which QMap::value returns for a
    // reference that was never written, also says Number() is true, with an empty Value.
    bool Number() const { return Type.isEmpty() || Type == QStringLiteral("n"); }
};

// The attribute of every element of that name, in order.
QStringList Attributes(const QByteArray& xml, const QString& element, const QString& attribute)
{
    // A missing attribute adds an empty string, so the list holds one entry per element. Two calls
    // on the same element name therefore stay aligned by index, and StyleFormats relies on that.
    QStringList values;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // QXmlStreamReader::name() is the local name, so "f" also matches the prefixed c:f of
        // chart XML.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            values << reader.attributes().value(attribute).toString();
        }
    }
    return values;
}

// The text of every element of that name, in order.
QStringList Texts(const QByteArray& xml, const QString& element)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            // IncludeChildElements joins the text of nested runs, such as an si made of several
            // r/t parts. The reader ends on this element's end tag, so a nested element of the
            // same name is folded into this text and not listed again.
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return texts;
}

// The number format codes of the styles, by the style's index (s="…" of a cell).
QStringList StyleFormats(const QByteArray& styles)
{
    // The numFmt elements list only custom formats, so built-in id 0 is seeded by hand. Any other
    // built-in id maps to an empty string.
    QMap<QString, QString> codes{{QStringLiteral("0"), QStringLiteral("General")}};
    const QStringList ids = Attributes(styles, QStringLiteral("numFmt"), QStringLiteral("numFmtId"));
    const QStringList formatCodes =
        Attributes(styles, QStringLiteral("numFmt"), QStringLiteral("formatCode"));
    // Safe indexing only because each numFmt adds one entry to ids and one to formatCodes.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        codes[ids[i]] = formatCodes[i];
    }
    QStringList formats;
    QXmlStreamReader reader(styles);
    bool inCellStyles = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // True from the start tag of cellXfs to its end tag, which has the same name but is not a
        // start element. The xf elements under cellStyleXfs are left out because the s of a cell
        // indexes cellXfs.
        if (reader.name() == QStringLiteral("cellXfs")) {
            inCellStyles = reader.isStartElement();
        } else if (inCellStyles && reader.isStartElement() && reader.name() == QStringLiteral("xf")) {
            // The position of an xf in this list is the s value that cells use to refer to it.
            formats << codes.value(reader.attributes().value(QStringLiteral("numFmtId")).toString());
        }
    }
    return formats;
}

// The sheet's cells by reference ("A5").
QMap<QString, TCell> Cells(const QString& book)
{
    // Shared strings in si order, so index n of a t="s" cell is strings[n].
    const QStringList strings =
        Texts(file_readers::ZipEntry(book, QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("si"));
    const QStringList formats = StyleFormats(file_readers::ZipEntry(book, QStringLiteral("xl/styles.xml")));
    QMap<QString, TCell> cells;
    QXmlStreamReader reader(file_readers::ZipEntry(book, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QStringLiteral("c")) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing or non-numeric s gives toInt() 0, so the cell takes the first style's format.
        TCell cell{attributes.value(QStringLiteral("t")).toString(),
                   formats.value(attributes.value(QStringLiteral("s")).toInt()), QString()};
        const QString ref = attributes.value(QStringLiteral("r")).toString();
        // Walks the children of c until its end tag, keeping v and skipping the rest, such as a
        // formula.
        while (reader.readNextStartElement()) {
            if (reader.name() == QStringLiteral("v")) {
                cell.Value = reader.readElementText();
            } else {
                reader.skipCurrentElement();
            }
        }
        // Here Value holds an index into the shared strings; an index out of range gives an empty
        // string.
        if (cell.Type == QStringLiteral("s")) {
            cell.Value = strings.value(cell.Value.toInt());
        }
        // Keyed by the r reference; a cell the writer left out is simply absent from the map.
        cells[ref] = cell;
    }
    return cells;
}

// Whether a library whose file name holds `name` is loaded into this process.
bool Loaded(const QByteArray& name)
{
    // Lists the files mapped into this process on Linux. If the file cannot be opened this returns
    // false, which fails the check that the library was loaded after the first write.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// initTestCase writes one workbook of DayWithFailures and parses it once into m_cells, for the
// slots that check the default day. The other slots write and read their own books.
class DayWorkbookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetAndPartsAreThere();
    void inputsAndKeyNumbersAboveTheTable();
    void samplesAreNumbersWithFormats();
    void chartsDrawTheTable();
    void polarDayHasNoCrossings();
    void pinsGetColumnsAndLines();

private:
    QString Write(const orvelis::TPlottedDay& day, const std::vector<orvelis::TNamedRun>& pins = NoPins);

    // Deleted with the test object, together with every workbook written into it.
    QTemporaryDir m_folder;
    orvelis::TPlottedDay m_day;
    QString m_book;
    QMap<QString, TCell> m_cells;
};

QString DayWorkbookTest::Write(const orvelis::TPlottedDay& day, const std::vector<orvelis::TNamedRun>& pins)
{
    // Shared by all calls, so the files are named day1.xlsx, day2.xlsx and so on, and a later book
    // never overwrites m_book.
    static int count = 0;
    const QString path = m_folder.filePath(QStringLiteral("day%1.xlsx").arg(++count));
    QFile file(path);
    // An empty path makes every later unzip fail, so Cells gives an empty map and the checks that
    // follow fail.
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(orvelis::DayWorkbook({day, pins}, AltitudeTitles, AzimuthTitles));
    return path;
}

void DayWorkbookTest::initTestCase()
{
    // The workbook library comes with the first workbook, not with the program.
    QVERIFY(!Loaded("libxlsxwriter"));
    // The day written here is the same one later slots compare against, failures included.
    m_day = DayWithFailures();
    m_book = Write(m_day);
    QVERIFY(Loaded("libxlsxwriter"));
    // An empty list means unzip failed, is missing, or the file is not a zip archive.
    QVERIFY(!file_readers::ZipEntries(m_book).isEmpty());
    m_cells = Cells(m_book);
}

void DayWorkbookTest::sheetAndPartsAreThere()
{
    const QStringList entries = file_readers::ZipEntries(m_book);
    for (const char* part :
         {"xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",
          "xl/drawings/drawing1.xml", "xl/charts/chart1.xml", "xl/charts/chart2.xml"}) {
        QVERIFY2(entries.contains(QString::fromLatin1(part)), part);
    }
    const QByteArray workbook = file_readers::ZipEntry(m_book, QStringLiteral("xl/workbook.xml"));
    // Exactly one sheet, with this name, which the chart ranges quote.
    QCOMPARE(Attributes(workbook, QStringLiteral("sheet"), QStringLiteral("name")),
             QStringList{QStringLiteral("День")});
    // The header row and all above it stay on screen.
    const QByteArray sheet = file_readers::ZipEntry(m_book, QStringLiteral("xl/worksheets/sheet1.xml"));
    QCOMPARE(Attributes(sheet, QStringLiteral("pane"), QStringLiteral("state")), QStringList{"frozen"});
    // Row 4 holds the column headers, so A5, the first sample row, is the first cell that scrolls.
    QCOMPARE(Attributes(sheet, QStringLiteral("pane"), QStringLiteral("topLeftCell")), QStringList{"A5"});
}

void DayWorkbookTest::inputsAndKeyNumbersAboveTheTable()
{
    const QStringList labels{"Наклонение оси, град",
                             "Широта, град",
                             "Дата",
                             "Восход",
                             "Заход",
                             "Долгота дня",
                             "Наибольшая высота, град",
                             "Время наибольшей высоты",
                             "Наименьшая высота, град"};
    // Label i is expected in column i of row 1, from A to I.
    const QString columns = QStringLiteral("ABCDEFGHI");
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(m_cells.value(columns[i] + QStringLiteral("1")).Value, labels[i]);
    }
    // 23.5 and 56.1 are the tilt and latitude of DayWithFailures.
    QCOMPARE(m_cells.value("A2").Value.toDouble(), 23.5);
    QCOMPARE(m_cells.value("B2").Value.toDouble(), 56.1);
    QVERIFY(m_cells.value("B2").Number());
    QCOMPARE(m_cells.value("C2").Value, QStringLiteral("22 июня"));
    // Times of day as a spreadsheet's fractions of a day, at the minute the window shows.
    const auto minutes = [this](const char* ref) {
        // Converts a fraction of a day to whole minutes. For example, 3:18 is 198 minutes, stored
        // near 198 / 1440 = 0.1375.
        return static_cast<int>(std::lround(m_cells.value(ref).Value.toDouble() * 24 * 60));
    };
    QCOMPARE(minutes("D2"), 3 * 60 + 18);
    QCOMPARE(minutes("E2"), 20 * 60 + 41);
    QCOMPARE(minutes("H2"), 11 * 60 + 59);
    QCOMPARE(m_cells.value("D2").Format, QStringLiteral("h:mm"));
    // The bracketed hours of [h]:mm count past 24 instead of wrapping, which a full day of
    // daylight needs, as in polarDayHasNoCrossings.
    QCOMPARE(m_cells.value("F2").Format, QStringLiteral("[h]:mm"));
    // Exact equality holds because the cell keeps the full double; the 0.00 format only changes
    // what is shown.
    QCOMPARE(m_cells.value("G2").Value.toDouble(), m_day.Events.Highest.Altitude);
    QCOMPARE(m_cells.value("G2").Format, QStringLiteral("0.00"));
    QCOMPARE(m_cells.value("I2").Value.toDouble(), m_day.Events.Lowest.Altitude);
}

void DayWorkbookTest::samplesAreNumbersWithFormats()
{
    QCOMPARE(m_cells.value("A4").Value, QStringLiteral("Время, ч"));
    QCOMPARE(m_cells.value("B4").Value, QStringLiteral("Высота, град"));
    QCOMPARE(m_cells.value("C4").Value, QStringLiteral("Азимут, град"));
    // Sample i goes in row 5 + i at time i / 5 hours. For example, i = 60 is row 65 at 12.0.
    for (int i = 0; i < solar::SamplesPerDay; ++i) {
        const QString row = QString::number(5 + i);
        const TCell time = m_cells.value(QStringLiteral("A") + row);
        QVERIFY(time.Number());
        QCOMPARE(time.Value.toDouble(), i / 5.0);
        QCOMPARE(time.Format, QStringLiteral("0.0"));
        // Sample 4 has no azimuth and sample 6 has neither value, so C9, B11 and C11 must come out
        // empty.
        const solar::TPathSample& sample = m_day.Samples[static_cast<std::size_t>(i)];
        for (const auto& [column, value] :
             {std::pair{"B", sample.Altitude}, std::pair{"C", sample.Azimuth}}) {
            const TCell cell = m_cells.value(QLatin1String(column) + row);
            // A failed value is an empty cell.
            QCOMPARE(cell.Value.isEmpty(), !value.has_value());
            if (value) {
                QVERIFY(cell.Number());
                QCOMPARE(cell.Format, QStringLiteral("0.0000"));
                // A relative tolerance for the text round trip. For a value of 180 the allowed
                // difference is 1.8e-10; below 1 it stays 1e-12.
                QVERIFY2(std::abs(cell.Value.toDouble() - *value) <= 1e-12 * std::max(1.0, std::abs(*value)),
                         qPrintable(cell.Value));
            }
        }
    }
}

// The altitude as one line over the horizon, the azimuth as its before-noon and after-noon lines, from the
// table's cells, titled as the window's charts.
void DayWorkbookTest::chartsDrawTheTable()
{
    const QByteArray altitude = file_readers::ZipEntry(m_book, QStringLiteral("xl/charts/chart1.xml"));
    const QByteArray azimuth = file_readers::ZipEntry(m_book, QStringLiteral("xl/charts/chart2.xml"));
    // Each series lists its x range and then its y range, in that order. The azimuth is split
    // after row 65, the 12.0 sample, so noon closes the before-noon line and row 66 starts the
    // after-noon line.
    QCOMPARE(Texts(altitude, QStringLiteral("f")),
             QStringList({QStringLiteral("'День'!$A$5:$A$125"), QStringLiteral("'День'!$B$5:$B$125")}));
    QCOMPARE(Texts(azimuth, QStringLiteral("f")),
             QStringList({QStringLiteral("'День'!$A$5:$A$65"), QStringLiteral("'День'!$C$5:$C$65"),
                          QStringLiteral("'День'!$A$66:$A$125"), QStringLiteral("'День'!$C$66:$C$125")}));
    // Counted by text lists, one entry per ser element.
    QCOMPARE(Texts(altitude, QStringLiteral("ser")).size(), 1);
    QCOMPARE(Texts(azimuth, QStringLiteral("ser")).size(), 2);
    const QString altitudeText = QString::fromUtf8(altitude);
    for (const QString& title : {AltitudeTitles.Horizontal, AltitudeTitles.Vertical}) {
        QVERIFY2(altitudeText.contains(title), qPrintable(title));
    }
    QVERIFY(QString::fromUtf8(azimuth).contains(AzimuthTitles.Vertical));
    // The horizon: the time axis crosses the altitude axis at 0, drawn in the window's horizon blue.
    QCOMPARE(Attributes(altitude, QStringLiteral("crossesAt"), QStringLiteral("val")), QStringList{"0"});
    QVERIFY(Attributes(altitude, QStringLiteral("srgbClr"), QStringLiteral("val")).contains("0000FF"));
}

void DayWorkbookTest::polarDayHasNoCrossings()
{
    // At latitude 80 with tilt 23.5 the June solstice sun never sets, since 90 − 80 is less than
    // 23.5, so there is no sunrise or sunset to write.
    const orvelis::TPlottedDay day = PlottedDayOf(23.5, 80, 22, June);
    const QMap<QString, TCell> cells = Cells(Write(day));
    // The writer may either leave the cell out or write it blank; both are accepted.
    QVERIFY(!cells.contains("D2") || cells.value("D2").Value.isEmpty());
    QVERIFY(!cells.contains("E2") || cells.value("E2").Value.isEmpty());
    // 24 × 60 = 1440 minutes, so the day length must be a whole day, F2 ≈ 1.0. The long literal
    // matches the type that std::lround returns.
    QCOMPARE(std::lround(cells.value("F2").Value.toDouble() * 24 * 60), 24L * 60);
}

// A pinned day's columns go beside the plotted day's, its lines into both charts, told apart by a legend.
void DayWorkbookTest::pinsGetColumnsAndLines()
{
    // One pin, 22 December at the same tilt and latitude as the plotted day.
    const std::vector<orvelis::TNamedRun> pins{
        {QStringLiteral("22 декабря"), PlottedDayOf(23.5, 56.1, 22, December).Samples}};
    const QString book = Write(m_day, pins);
    const QMap<QString, TCell> cells = Cells(book);
    // The pin's columns start at D, right after the plotted day's A to C.
    QCOMPARE(cells.value("D4").Value, QStringLiteral("Высота, град (22 декабря)"));
    QCOMPARE(cells.value("E4").Value, QStringLiteral("Азимут, град (22 декабря)"));
    // Row 65 is sample 60, the pin's noon azimuth. That value must not be a failed sample, because
    // the code dereferences it.
    QCOMPARE(cells.value("E65").Value.toDouble(), *pins[0].Samples[60].Azimuth);
    const QByteArray altitude = file_readers::ZipEntry(book, QStringLiteral("xl/charts/chart1.xml"));
    const QByteArray azimuth = file_readers::ZipEntry(book, QStringLiteral("xl/charts/chart2.xml"));
    // One altitude line per day, and two azimuth halves per day.
    QCOMPARE(Texts(altitude, QStringLiteral("ser")).size(), 2);
    QCOMPARE(Texts(azimuth, QStringLiteral("ser")).size(), 4);
    // The pin's altitude uses the same rows 5 to 125 as the plotted day's.
    QVERIFY(Texts(altitude, QStringLiteral("f")).contains(QStringLiteral("'День'!$D$5:$D$125")));
    // The legend sits at the bottom ("b") once there is more than one day.
    QCOMPARE(Attributes(altitude, QStringLiteral("legendPos"), QStringLiteral("val")), QStringList{"b"});
}

QTEST_MAIN(DayWorkbookTest)
#include "day_workbook_test.moc"
