/*
 * Checks TDate serial numbers, which count 30 Dec 1899 as day 0, and the month end in leap and
 * common years. Also checks the dd/mm/yyyy text form and what it rejects.
 */
#include "Date.h"

#include <gtest/gtest.h>

TEST(TDate, SerialsMatchTheDelphiEpoch)
{
    EXPECT_EQ(TDate::Encode(1899, 12, 30).Serial(), 0);
    // 31 Dec 1899 is serial 1, so 1 Jan 1900 is 2.
    EXPECT_EQ(TDate::Encode(1900, 1, 1).Serial(), 2);
    EXPECT_EQ(TDate::Encode(2020, 3, 15).Serial(), 43905);
    EXPECT_EQ(TDate::Encode(2019, 1, 1).Serial(), 43466);
    int y, m, d;
    TDate::FromSerial(43905).Decode(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20200315);
    EXPECT_EQ(TDate::Encode(2024, 2, 10).EndOfMonth(), TDate::Encode(2024, 2, 29));
    EXPECT_EQ(TDate::Encode(2023, 2, 10).EndOfMonth().Day(), 28);
}

TEST(TDate, ReadsAndWritesTheShortFormat)
{
    EXPECT_EQ(TDate::FromText("01/03/2020"), TDate::Encode(2020, 3, 1));
    EXPECT_EQ(TDate::Encode(2020, 3, 1).ToText(), "01/03/2020");
    EXPECT_THROW(TDate::FromText("31/02/2020"), std::invalid_argument);
    // Day and month need two digits each, and a day past the month's end also throws.
    EXPECT_THROW(TDate::FromText("1/3/2020"), std::invalid_argument);
    EXPECT_THROW(TDate::Encode(2020, 13, 1), std::invalid_argument);
}
