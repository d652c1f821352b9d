#pragma once
// Money: a fixed-point amount with four decimal places held in a 64-bit count of ten-thousandths.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An amount beyond what the money type holds (about 922 trillion).
class ECurrencyOverflow : public std::overflow_error {
public:
    ECurrencyOverflow() : std::overflow_error("valor além do limite que o programa comporta") {}
};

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

    // A sum or difference beyond the range throws ECurrencyOverflow instead of wrapping into a
    // wrong amount (a total of a big month written as a negative one).
    constexpr Currency operator-() const { return FromRaw(Negado(FRaw)); }
    constexpr Currency& operator+=(Currency o)
    {
        if (__builtin_add_overflow(FRaw, o.FRaw, &FRaw))
            throw ECurrencyOverflow();
        return *this;
    }
    constexpr Currency& operator-=(Currency o)
    {
        if (__builtin_sub_overflow(FRaw, o.FRaw, &FRaw))
            throw ECurrencyOverflow();
        return *this;
    }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    static constexpr int64_t Negado(int64_t v)
    {
        if (v == INT64_MIN)
            throw ECurrencyOverflow();
        return -v;
    }
    int64_t FRaw = 0;
};
