#pragma once
// Money: a fixed-point amount with four decimal places held in a 64-bit count of ten-thousandths.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class Currency {
public:
    static constexpr int64_t Escala = 10000;

    constexpr Currency() = default;
    // Whole units: Currency(12) is 12,0000.
    constexpr Currency(int v) : FRaw(int64_t{v} * Escala) {}

    static constexpr Currency FromRaw(int64_t raw) { Currency c; c.FRaw = raw; return c; }
    // An integer count of units scaled by 10^-scale (a database NUMERIC); extra places round half away from zero.
    static Currency FromScaled(int64_t value, int scale);
    // Nearest ten-thousandth, a tie going to the even one (how a real becomes money).
    static Currency FromDouble(double v);
    // "1234.5", "-0,0001", "12": '.' or ',' as decimal separator; throws std::invalid_argument otherwise.
    static Currency FromString(std::string_view s);

    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return static_cast<double>(FRaw) / Escala; }
    // Plain text with '.' and four decimals: "-12.3400".
    std::string ToString() const;

    constexpr Currency operator-() const { return FromRaw(-FRaw); }
    constexpr Currency& operator+=(Currency o) { FRaw += o.FRaw; return *this; }
    constexpr Currency& operator-=(Currency o) { FRaw -= o.FRaw; return *this; }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    int64_t FRaw = 0;
};
