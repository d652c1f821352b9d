/*
 * Checks Currency as a fixed-point amount with four decimal places in a 64-bit raw value: parsing
 * and printing, scaling from other decimal counts and from doubles, and sums that throw
 * ECurrencyOverflow instead of wrapping.
 */
#include "Currency.h"

#include <gtest/gtest.h>

TEST(Currency, ParsesAndPrintsExactly)
{
    // 1234.5 gives raw 12345000, so one raw unit is 0.0001. A comma works as the separator, and a
    // fifth decimal of 5 rounds up: 0.00005 gives 1.
    EXPECT_EQ(Currency::FromString("1234.5").Raw(), 12345000);
    EXPECT_EQ(Currency::FromString("-0,0001").Raw(), -1);
    EXPECT_EQ(Currency::FromString("0.00005").Raw(), 1);
    EXPECT_EQ(Currency::FromString("12").ToString(), "12.0000");
    EXPECT_EQ(Currency::FromRaw(-123400).ToString(), "-12.3400");
    EXPECT_THROW(Currency::FromString("1a"), std::invalid_argument);
    EXPECT_THROW(Currency::FromString(""), std::invalid_argument);
}

TEST(Currency, ScaledNumericsAndDoubles)
{
    EXPECT_EQ(Currency::FromScaled(12345, 2).Raw(), 1234500);
    // Five decimals come down to four. 1.23456 becomes 1.2346 and -1.23455 becomes -1.2346, so
    // FromScaled moves ties away from zero.
    EXPECT_EQ(Currency::FromScaled(123456, 5).Raw(), 12346);
    EXPECT_EQ(Currency::FromScaled(-123455, 5).Raw(), -12346);
    EXPECT_EQ(Currency::FromDouble(0.00005).Raw(), 1);   // not a real tie in binary
    EXPECT_EQ(Currency::FromDouble(0.03125).Raw(), 312); // 312.5: an exact tie goes to even
    EXPECT_EQ(Currency::FromDouble(0.09375).Raw(), 938);
    Currency a = Currency::FromString("10.10");
    a += Currency(5);
    EXPECT_EQ(a - Currency::FromString("0.1"), Currency(15));
}

// A sum beyond the range stops instead of wrapping into a wrong amount of the other sign.
TEST(Currency, SumsBeyondTheRangeThrowInsteadOfWrapping)
{
    // 600000000000000 is 6e18 raw, and twice that passes INT64_MAX (about 9.22e18). Negating
    // INT64_MIN has no positive result.
    const Currency maior = Currency::FromRaw(INT64_MAX);
    const Currency menor = Currency::FromRaw(INT64_MIN);
    Currency total = Currency::FromString("600000000000000");
    EXPECT_THROW(total += Currency::FromString("600000000000000"), ECurrencyOverflow);
    EXPECT_THROW((void)(maior + Currency::FromRaw(1)), ECurrencyOverflow);
    EXPECT_THROW((void)(menor - Currency::FromRaw(1)), ECurrencyOverflow);
    EXPECT_THROW((void)(-menor), ECurrencyOverflow);
    EXPECT_EQ(maior - maior, Currency());
    EXPECT_EQ(menor + maior, Currency::FromRaw(-1));
}
