// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the workbook and the CSV files that "Сохранить данные…" writes in LibreOffice Calc, headless, in a
// Russian and an English locale, and reads the cells back from a flat OpenDocument copy: the samples' values
// must arrive as numbers, the Cyrillic header and the inputs intact. Each locale's files are written by the
// program's own window in that locale. Prints a table; exits non-zero when a file for spreadsheets fails.
//
//   calc_check [FOLDER]       # keeps the files and their copies in FOLDER, else in a temporary folder
//   calc_check --write FOLDER # only writes the files, in the locale the process runs in

#include "tools/calc-check/day_files.h"
#include "tools/calc-check/flat_sheet.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace {

using calc_check::TCell;
using calc_check::TSheet;

constexpr int Samples = 121;
constexpr int ValuesPerSample = 3;
constexpr int ConversionTimeoutMs = 180000;

// A locale and what a user of it picks in Calc's import dialog: the list separator and the language.
struct TLocale
{
    const char* Name;
    const char* Separator; // its ASCII code, as the filter options take it
    const char* Language;  // the Windows language number the filter options take
};

const TLocale Locales[] = {{"ru_RU.UTF-8", "59", "1049"}, {"en_US.UTF-8", "44", "1033"}};

const QStringList Header{QStringLiteral("Время, ч"), QStringLiteral("Высота, град"),
                         QStringLiteral("Азимут, град")};

struct TVerdict
{
    int Numbers = 0;       // of the samples' value cells, those that are numbers
    bool Header = false;   // the table's header intact
    bool Inputs = false;   // the inputs' (and the workbook's key numbers') labels and values intact
    bool NoonIs12 = false; // the time of the noon row is the number 12
};

void Print(const char* format, const QString& a = {}, const QString& b = {}, const QString& c = {})
{
    std::printf(format, a.toUtf8().constData(), b.toUtf8().constData(), c.toUtf8().constData());
}

QString Program(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Runs a program in the locale, with the scratch folder as its home; false when it fails.
bool Run(const QString& program, const QStringList& arguments, const TLocale& locale, const QString& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale.Name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale.Name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(ConversionTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The file converted by Calc, opened as a user of the locale opens it, to a flat OpenDocument spreadsheet.
std::optional<TSheet> OpenInCalc(const QString& file, const TLocale& locale, const QString& folder)
{
    const QString profile = QDir(folder).filePath(QStringLiteral("profile"));
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("fods"),
                          QStringLiteral("--outdir"),
                          QDir(folder).filePath(QStringLiteral("opened"))};
    if (file.endsWith(QStringLiteral(".csv"))) {
        // Separator, text delimiter ", character set UTF-8, from line 1, standard columns, language.
        arguments << QStringLiteral("--infilter=CSV:%1,34,76,1,,%2")
                         .arg(QString::fromLatin1(locale.Separator), QString::fromLatin1(locale.Language));
    }
    arguments << file;
    if (!Run(Program("soffice"), arguments, locale, folder)) {
        return std::nullopt;
    }
    return calc_check::ReadFlatSheet(
        QDir(folder).filePath(QStringLiteral("opened/%1.fods").arg(QFileInfo(file).completeBaseName())));
}

std::optional<std::size_t> HeaderRow(const TSheet& sheet)
{
    for (std::size_t row = 0; row < sheet.size(); ++row) {
        if (CellAt(sheet, row, 0).Text == Header[0]) {
            return row;
        }
    }
    return std::nullopt;
}

// The inputs' cells. The workbook has its labels along the first row and the values below them: tilt,
// latitude, the date as text, then the key numbers. A CSV has label and value cells along its first line:
// tilt, latitude, day and month.
bool InputsIntact(const TSheet& sheet, bool workbook)
{
    const auto cell = [&](std::size_t input) {
        return workbook ? std::pair{CellAt(sheet, 0, input), CellAt(sheet, 1, input)}
                        : std::pair{CellAt(sheet, 0, input * 2), CellAt(sheet, 0, input * 2 + 1)};
    };
    const auto number = [](const std::pair<TCell, TCell>& input, const char* label, const char* value) {
        return input.first.Text == QString::fromUtf8(label) && input.second.Number() &&
               input.second.Value == QLatin1String(value);
    };
    const bool angles =
        number(cell(0), "Наклонение оси, град", "23.5") && number(cell(1), "Широта, град", "56.1");
    if (workbook) {
        // The key numbers beside them: sunrise, sunset, day length, highest altitude and its time, lowest.
        const auto [label, date] = cell(2);
        const auto time = [&](std::size_t input, const char* shown) {
            return cell(input).second.Type == QStringLiteral("time") &&
                   cell(input).second.Text == QLatin1String(shown);
        };
        return angles && label.Text == QStringLiteral("Дата") && date.Type == QStringLiteral("string") &&
               date.Text == QStringLiteral("22 июня") && time(3, "3:18") && time(4, "20:41") &&
               time(5, "17:23") && cell(6).second.Number() && time(7, "11:59") && cell(8).second.Number();
    }
    const auto [label, month] = cell(3);
    return angles && number(cell(2), "Число", "22") && label.Text == QStringLiteral("Месяц") &&
           month.Type == QStringLiteral("string") && month.Text == QStringLiteral("июнь");
}

TVerdict Judge(const TSheet& sheet, bool hasInputs, bool workbook)
{
    TVerdict verdict;
    const std::optional<std::size_t> header = HeaderRow(sheet);
    if (!header) {
        return verdict;
    }
    verdict.Header =
        CellAt(sheet, *header, 1).Text == Header[1] && CellAt(sheet, *header, 2).Text == Header[2];
    for (std::size_t row = *header + 1; row <= *header + Samples; ++row) {
        for (std::size_t column = 0; column < ValuesPerSample; ++column) {
            verdict.Numbers += CellAt(sheet, row, column).Number() ? 1 : 0;
        }
    }
    const TCell noon = CellAt(sheet, *header + 1 + Samples / 2, 0);
    verdict.NoonIs12 = noon.Number() && noon.Value == QStringLiteral("12");
    verdict.Inputs = !hasInputs || InputsIntact(sheet, workbook);
    return verdict;
}

QString YesNo(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

// Checks one locale's three files; returns false when a file for spreadsheets fails.
bool CheckLocale(const TLocale& locale, const QString& folder)
{
    QDir().mkpath(folder);
    const QString self = QCoreApplication::applicationFilePath();
    if (!Run(self, {QStringLiteral("--write"), folder}, locale, folder)) {
        Print("| %s | the program could not write its files | | | | no |\n",
              QString::fromLatin1(locale.Name));
        return false;
    }
    bool passed = true;
    for (const QString& name :
         {calc_check::WorkbookName, calc_check::SpreadsheetCsvName, calc_check::ProgramCsvName}) {
        const bool forPrograms = name == calc_check::ProgramCsvName;
        const std::optional<TSheet> sheet = OpenInCalc(QDir(folder).filePath(name), locale, folder);
        const TVerdict verdict =
            sheet ? Judge(*sheet, !forPrograms, name == calc_check::WorkbookName) : TVerdict{};
        const bool good = verdict.Numbers == Samples * ValuesPerSample && verdict.Header && verdict.Inputs &&
                          verdict.NoonIs12;
        // The CSV for programs is written for programs; where the locale's decimals are commas, a spreadsheet
        // is expected to take its points for text.
        passed = passed && (good || forPrograms);
        std::printf("| %s | %s | %d of %d | %s | %s | %s | %s |\n", locale.Name, name.toUtf8().constData(),
                    verdict.Numbers, Samples * ValuesPerSample, YesNo(verdict.Header).toUtf8().constData(),
                    forPrograms ? "none" : YesNo(verdict.Inputs).toUtf8().constData(),
                    YesNo(verdict.NoonIs12).toUtf8().constData(),
                    good ? "numbers" : (forPrograms ? "text, for programs" : "FAILED"));
    }
    return passed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write") {
        QApplication application(argc, argv);
        const QStringList messages = calc_check::WriteDayFiles(QString::fromLocal8Bit(argv[2]));
        for (const QString& message : messages) {
            Print("calc_check: %s\n", message);
        }
        return messages.isEmpty() ? 0 : 1;
    }
    QCoreApplication application(argc, argv);
    if (Program("soffice").isEmpty()) {
        std::fprintf(stderr, "calc_check: no soffice; install libreoffice-calc-nogui\n");
        return 2;
    }
    QTemporaryDir scratch;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    std::printf("| Locale | File | Value cells that are numbers | Header | Inputs | Noon row at 12 | Calc "
                "took it as |\n");
    std::printf("|---|---|---:|---|---|---|---|\n");
    bool passed = true;
    for (const TLocale& locale : Locales) {
        passed = CheckLocale(locale, QDir(root).filePath(QString::fromLatin1(locale.Name))) && passed;
    }
    return passed ? 0 : 1;
}
