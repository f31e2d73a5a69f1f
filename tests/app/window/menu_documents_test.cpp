// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every entry of the charts' menus, and every key that runs one, is where a reader looks for it: the manual
// page's menu section and its list of keys, and the help.
#include "tests/app/window/window_fixture.h"

#include "app/shell/application.h"
#include "app/year/year_entry.h"
#include "tests/support/months.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <map>
#include <memory>

#ifndef MANUAL_PAGE_PATH
#error "MANUAL_PAGE_PATH names the manual page in the source tree"
#endif

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return QString::fromUtf8(file.readAll());
}

// The manual page's source as its reader sees the words: without font changes and with plain hyphens.
QString ManualPageText()
{
    QString text = ReadText(QStringLiteral(MANUAL_PAGE_PATH));
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    return text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// The lines from a heading of the manual page up to the next heading of the same level or above.
QString ManualPageSection(const QString& page, const QString& heading)
{
    const qsizetype start = page.indexOf(heading + QLatin1Char('\n'));
    if (start < 0) {
        qFatal("the manual page has no heading %s", qPrintable(heading));
    }
    const bool subsection = heading.startsWith(QStringLiteral(".SS"));
    const QRegularExpression next(subsection ? QStringLiteral("\n\\.S[HS] ") : QStringLiteral("\n\\.SH "));
    const qsizetype end = page.indexOf(next, start + heading.size());
    return page.mid(start, end < 0 ? -1 : end - start);
}

// The help as its window shows it, from the program's resources.
QString HelpText()
{
    QTextDocument help;
    help.setHtml(ReadText(QStringLiteral(":/help/help_ru.html")));
    return help.toPlainText();
}

} // namespace

class MenuDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entryIsDocumented_data();
    void entryIsDocumented();

private:
    QList<QMenu*> ChartMenus() const;

    std::unique_ptr<TWindowFixture> m_window;
    std::map<QString, QString> m_documents; // by where a reader looks
};

void MenuDocumentsTest::initTestCase()
{
    Q_INIT_RESOURCE(help);
    const QString page = ManualPageText();
    m_documents[QStringLiteral("manual page's menu")] =
        ManualPageSection(page, QStringLiteral(".SS The chart's menu"));
    m_documents[QStringLiteral("manual page's keys")] = ManualPageSection(page, QStringLiteral(".SH KEYS"));
    m_documents[QStringLiteral("help")] = HelpText();
    // The year window's menus are made with the window, which opens after a plot.
    m_window = std::make_unique<TWindowFixture>();
    m_window->Plot(QStringLiteral("22"), June);
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(m_window->Form->YearEntry().Window() != nullptr);
}

void MenuDocumentsTest::cleanupTestCase()
{
    m_window.reset();
}

// The menus of the main window's charts and of the year window's, which is the main window's child.
QList<QMenu*> MenuDocumentsTest::ChartMenus() const
{
    return m_window->Form->findChildren<QMenu*>(QRegularExpression(QStringLiteral("Chart\\w*Menu$")));
}

void MenuDocumentsTest::entryIsDocumented_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("words");
    const QList<QMenu*> menus = ChartMenus();
    QVERIFY(!menus.isEmpty());
    QStringList rows;
    const auto addRow = [&rows](const QString& document, const QString& words) {
        const QString name = document + QStringLiteral(": ") + words;
        if (!rows.contains(name)) {
            rows << name;
            QTest::newRow(qPrintable(name)) << document << words;
        }
    };
    for (QMenu* menu : menus) {
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator()) {
                continue;
            }
            addRow(QStringLiteral("manual page's menu"), entry->text());
            addRow(QStringLiteral("help"), entry->text());
            if (!entry->shortcut().isEmpty()) {
                const QString key = entry->shortcut().toString(QKeySequence::PortableText);
                addRow(QStringLiteral("manual page's keys"), key);
                addRow(QStringLiteral("help"), key);
            }
        }
    }
}

void MenuDocumentsTest::entryIsDocumented()
{
    QFETCH(QString, document);
    QFETCH(QString, words);
    QVERIFY(m_documents.at(document).contains(words));
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    MenuDocumentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "menu_documents_test.moc"
