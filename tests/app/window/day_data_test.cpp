#include "tests/app/window/window_fixture.h"

#include "app/day_summary.h"
#include "app/decimal_separator.h"
#include "solar/day_events.h"
#include "solar/messages.h"

#include <QLabel>
#include <QTest>

#include <cmath>

namespace {

constexpr int June = 5, December = 11;

// The regional separator the window writes with, so that the texts hold in any locale the test runs in.
QString Separator()
{
    const char32_t separator = orvelis::RegionalDecimalSeparator();
    return QString::fromUcs4(&separator, 1);
}

QString Regional(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), Separator());
}

int Minutes(double hours)
{
    return static_cast<int>(std::lround(hours * 60));
}

} // namespace

class DayDataTest : public QObject
{
    Q_OBJECT

private slots:
    void summaryFollowsEachAcceptedPlot_data();
    void summaryFollowsEachAcceptedPlot();
    void summaryIsEmptyAtStartAndKeptByARejectedCommand();
    void exitClearsTheSummary();
    void summaryReadsCrossingsInTheirOrder_data();
    void summaryReadsCrossingsInTheirOrder();

private:
    static QLabel* Summary(const TWindowFixture& window) { return window.Find<QLabel>("DaySummaryLabel"); }
};

void DayDataTest::summaryFollowsEachAcceptedPlot_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    QTest::newRow("midsummer at 56.1") << Regional("56.1") << June
                                       << Regional("Восход 3:18, заход 20:41, день 17 ч 23 мин; наибольшая "
                                                   "высота 57.40° в 11:59");
    QTest::newRow("polar day") << QStringLiteral("80") << June
                               << Regional("Полярный день: Солнце не заходит; высота от 13.50° до 33.50°");
    QTest::newRow("polar night") << QStringLiteral("80") << December
                                 << Regional("Полярная ночь: Солнце не восходит; наибольшая высота -13.50° в "
                                             "12:00");
}

void DayDataTest::summaryFollowsEachAcceptedPlot()
{
    QFETCH(QString, latitude);
    QFETCH(int, month);
    QFETCH(QString, text);
    TWindowFixture window;
    window.Type(window.Edit("Edit2"), latitude);
    window.Plot(QStringLiteral("22"), month);
    QCOMPARE(Summary(window)->text(), text);
    // The numbers are the core's own key numbers of the plotted day.
    const solar::TDayEvents events = solar::DayEvents(SolarState);
    const QString highest = QString::number(events.Highest.Altitude, 'f', 2).replace('.', Separator());
    QVERIFY(text.contains(highest + QStringLiteral("°")));
    if (events.Sunrise && events.Sunset) {
        QCOMPARE(Minutes(*events.Sunrise), 3 * 60 + 18);
        QCOMPARE(Minutes(*events.Sunset), 20 * 60 + 41);
        QCOMPARE(Minutes(events.DayLength), 17 * 60 + 23);
        // The model's noon comes a little before 12 h of its clock.
        QCOMPARE(Minutes(events.Highest.T), 11 * 60 + 59);
    }
    // The label stays in the aqua gap between the charts and shows its whole text there.
    QCOMPARE(Summary(window)->geometry(), QRect(152, 217, 529, 15));
    QVERIFY(Summary(window)->fontMetrics().horizontalAdvance(text) <= 529);
}

void DayDataTest::summaryIsEmptyAtStartAndKeptByARejectedCommand()
{
    TWindowFixture window;
    QCOMPARE(Summary(window)->text(), QString());
    window.Plot(QStringLiteral("22"), June);
    const QString shown = Summary(window)->text();
    QVERIFY(!shown.isEmpty());
    window.Type(window.Edit("Edit2"), QStringLiteral("95"));
    window.Press("Button1");
    QCOMPARE(window.Shown.size(), 1);
    QCOMPARE(Summary(window)->text(), shown);
    // An aborted command keeps it too.
    window.Type(window.Edit("Edit2"), QStringLiteral("5x"));
    window.Press("Button1");
    QCOMPARE(window.Errors.size(), 1);
    QCOMPARE(Summary(window)->text(), shown);
}

void DayDataTest::exitClearsTheSummary()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QString atCredit;
    orvelis::MessageOperations().Show = [&](const QString&) { atCredit = Summary(window)->text(); };
    window.Press("Button4");
    QCOMPARE(atCredit, QString());
    QCOMPARE(Summary(window)->text(), QString());
}

void DayDataTest::summaryReadsCrossingsInTheirOrder_data()
{
    using solar::TCrossing;
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<bool>("risesFirst");
    QTest::addColumn<QString>("text");
    QTest::newRow("sets first") << QList<double>{0.6667, 23.1667} << false
                                << Regional("Заход 0:40, восход 23:10, день 1 ч 30 мин; наибольшая высота "
                                            "10.00° в 12:00");
    QTest::newRow("third crossing at the end")
        << QList<double>{3.0, 21.0, 23.99999} << true
        << Regional("Восход 3:00, заход 21:00, восход 24:00, день 18 ч 00 мин; наибольшая высота 10.00° в "
                    "12:00");
}

void DayDataTest::summaryReadsCrossingsInTheirOrder()
{
    QFETCH(QList<double>, times);
    QFETCH(bool, risesFirst);
    QFETCH(QString, text);
    solar::TDayEvents events{solar::TDayKind::RisesAndSets, {}, {}, {}, 0, {12, 10}, {0, -10}};
    bool rising = risesFirst;
    for (const double t : times) {
        events.Crossings.push_back({t, rising ? solar::TCrossing::Rising : solar::TCrossing::Setting});
        rising = !rising;
    }
    events.DayLength = risesFirst ? 18 : 1.5;
    QCOMPARE(orvelis::DaySummaryText(events, orvelis::RegionalDecimalSeparator()), text);
}

QTEST_MAIN(DayDataTest)
#include "day_data_test.moc"
