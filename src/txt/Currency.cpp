#include "Currency.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

Currency Currency::FromScaled(int64_t value, int scale)
{
    // scale is the count of decimal places of value (a NUMERIC(p, scale)).
    int64_t raw = value;
    for (int s = scale; s < 4; ++s)
        raw *= 10;
    for (int s = scale; s > 4; --s) {
        const int64_t q = raw / 10, r = raw % 10;
        raw = q + (r >= 5 ? 1 : (r <= -5 ? -1 : 0));
    }
    return FromRaw(raw);
}

Currency Currency::FromDouble(double v)
{
    // Away from a tie (by more than the double product's error) the double product rounds to the same
    // integer as the exact one, and much faster; near one, extended precision keeps v * 10000 exact
    // enough to see real ties, and nearbyint rounds them to even.
    const double x = v * 10000.0;
    const double r = std::nearbyint(x);
    if (std::fabs(x) < 1e15 && std::fabs(std::fabs(x - r) - 0.5) > std::fabs(x) * 1e-15)
        return FromRaw(static_cast<int64_t>(r));
    return FromRaw(static_cast<int64_t>(std::nearbyintl(static_cast<long double>(v) * 10000.0L)));
}

Currency Currency::FromString(std::string_view s)
{
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        neg = s[i++] == '-';
    int64_t whole = 0, frac = 0;
    int fracDigits = 0;
    bool digits = false, sep = false;
    int roundDigit = -1;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (!sep)
                whole = whole * 10 + (c - '0');
            else if (fracDigits < 4) {
                frac = frac * 10 + (c - '0');
                ++fracDigits;
            } else if (roundDigit < 0)
                roundDigit = c - '0';
        } else if ((c == '.' || c == ',') && !sep)
            sep = true;
        else
            throw std::invalid_argument("valor monetário inválido: " + std::string(s));
    }
    if (!digits)
        throw std::invalid_argument("valor monetário inválido: " + std::string(s));
    for (; fracDigits < 4; ++fracDigits)
        frac *= 10;
    int64_t raw = whole * Escala + frac + (roundDigit >= 5 ? 1 : 0);
    return FromRaw(neg ? -raw : raw);
}

std::string Currency::ToString() const
{
    const uint64_t a = FRaw < 0 ? uint64_t(0) - uint64_t(FRaw) : uint64_t(FRaw);
    std::string f = std::to_string(a % Escala);
    return (FRaw < 0 ? "-" : "") + std::to_string(a / Escala) + "." + std::string(4 - f.size(), '0') + f;
}
