#include "ValorContribuicao.h"

Currency ValorContribuicao(Currency base, Currency aliquotaPercentual)
{
    // raw(base) × raw(rate) is in 10^-8 units of the percentage; ÷ 100 → 10^-10 of money: to cents is
    // ÷ 10^8 (then × 100 back to ten-thousandths).
    const __int128 produto = static_cast<__int128>(base.Raw()) * aliquotaPercentual.Raw();
    constexpr __int128 Centavo = 100'000'000;
    __int128 centavos = produto / Centavo;
    const __int128 resto = produto % Centavo;
    if (resto * 2 >= Centavo)
        ++centavos;
    else if (resto * 2 <= -Centavo)
        --centavos;
    const __int128 raw = centavos * 100;
    if (raw > INT64_MAX || raw < INT64_MIN)
        throw ECurrencyOverflow();
    return Currency::FromRaw(static_cast<int64_t>(raw));
}
