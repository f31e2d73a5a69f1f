// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/noted_dates.h"
#include "tools/accuracy/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orvelis::accuracy;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

long Cells(const std::string& row)
{
    return std::count(row.begin(), row.end(), '|') - 1;
}

class Report2025 : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::ostringstream out;
        PrintReport(out, 2025);
        Text = new std::string(out.str());
    }
    static void TearDownTestSuite() { delete Text; }
    static std::string* Text;
};

std::string* Report2025::Text = nullptr;

// Each table keeps the width of its header, so that Markdown shows every cell in its column.
TEST_F(Report2025, EveryRowHasItsHeadersWidth)
{
    long width = 0;
    int rows = 0;
    for (const std::string& line : Lines(*Text)) {
        if (line.empty() || line[0] != '|') {
            width = 0;
            continue;
        }
        if (width == 0) {
            width = Cells(line);
        }
        EXPECT_EQ(Cells(line), width) << line;
        ++rows;
    }
    // The year's two tables of 2 + 5, sources 2 + 12, five sites of 2 + 12, four dates of 2 + 25, the
    // reference 2 + 5.
    EXPECT_EQ(rows, 2 * 7 + 14 + 5 * 14 + 4 * 27 + 7);
}

TEST_F(Report2025, NamesEverySiteAndTheYear)
{
    for (const char* heading :
         {"### The year's largest differences\n", "### Latitude 0°, the 21st of each month\n",
          "### Latitude 30°, the 21st of each month\n", "### Latitude 56.1°, the 21st of each month\n",
          "### Latitude 66.5°, the 21st of each month\n", "### Latitude 80°, the 21st of each month\n",
          "#### 22 June\n"}) {
        EXPECT_NE(Text->find(heading), std::string::npos) << heading;
    }
    EXPECT_EQ(Text->rfind("## The model at tilt 23.5° against the real Sun of 2025\n", 0), 0u);
}

// The year's largest differences come from every day of 2025, not only from the 21st of each month: on the
// sky 2.65 degrees in early May from every site, the altitude 2.64 degrees at the equator, the sunset 10.4
// minutes early there and 16.8 at 56.1 degrees, the azimuth 4.04 degrees off there.
TEST_F(Report2025, GivesTheYearsLargestWithTheirDates)
{
    for (const char* cell :
         {"| 0° | 2.65 on 5 May at 24.0 h (3 to 7 May) | -2.64 on 5 May at 21.4 h (3 to 7 May) |",
          "| 80° | 2.65 on 5 May at 24.0 h (3 to 7 May) |",
          "| 0° | -10.4 on 9 May (6 to 12 May, 5 to 10 November) | -10.4 on 9 May",
          "| -16.8 on 2 May (30 April to 3 May) |", "| +4.04 on 12 May at 11.4 h (10 to 13 May) |"}) {
        EXPECT_NE(Text->find(cell), std::string::npos) << cell;
    }
}

// The figure's data: a header and 121 rows of the time and four pairs of altitudes.
TEST(AltitudeCurves, OneRowASample)
{
    std::ostringstream out;
    PrintAltitudeCurves(out, 2025);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 122u);
    EXPECT_EQ(lines[0].rfind("# t model_21_3 real_21_3", 0), 0u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        std::vector<double> values;
        for (double value = 0; row >> value;) {
            values.push_back(value);
        }
        ASSERT_EQ(values.size(), 9u) << lines[i];
        EXPECT_NEAR(values[0], 0.2 * static_cast<double>(i - 1), 1e-9);
    }
    // The noon row of 22 June: the model's 57.3994 beside the real 57.33.
    EXPECT_NE(lines[61].find(" 57.3994 57.3"), std::string::npos) << lines[61];
}

} // namespace
