#pragma once
// The settings of the tax apuração that the ERP does not hold, in zelvar-sped.ini beside the
// executable, section [APURACAO]:
//   COD_REC=046-2              revenue code of the ICMS to pay (the state's table)
//   DIA_VCTO=20                day of the month after the period on which the ICMS is due
//   VL_SLD_CREDOR_ANT=0,00     ICMS credit carried from the previous period
//   VL_SD_ANT_IPI=0,00         IPI credit carried from the previous period
// Every key may be missing; values take a decimal comma or point.
// Section [NATUREZA_RECEITA]: the nature of the revenue (NAT_REC of M410/M810, the external tables 4.3.10
// to 4.3.16) of the revenue without contribution, by its CST:
//   06=999                     every revenue with CST 06 (zero rate) has nature 999
#include <map>
#include <stdexcept>
#include <string>

#include "Currency.h"
#include "Date.h"

class EConfigApuracao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* ArquivoApuracao = "zelvar-sped.ini";
inline constexpr const char* SecaoApuracao = "APURACAO";
inline constexpr const char* SecaoNaturezaReceita = "NATUREZA_RECEITA";

struct TConfigApuracao {
    std::string COD_REC;
    int DIA_VCTO = 0; // 0: not set
    Currency VL_SLD_CREDOR_ANT;
    Currency VL_SD_ANT_IPI;
    // NAT_REC by CST (04, 06, 07, 08 or 09; a three-character code each).
    std::map<std::string, std::string> NAT_REC;

    // Whether an E116 can be written complete: revenue code and due day both set.
    bool CompletaE116() const { return !COD_REC.empty() && DIA_VCTO > 0; }
    // The due date of a period ending on fimPeriodo: DIA_VCTO of the next month, or the last day
    // of that month when it is shorter; an empty date without DIA_VCTO.
    TDate Vencimento(TDate fimPeriodo) const;
};

// The settings of <pasta>/zelvar-sped.ini; all empty when the file or its section is missing.
// A value that is not a number raises EConfigApuracao naming the file and the key.
TConfigApuracao LeConfigApuracao(const std::string& pasta);
// Writes <pasta>/zelvar-sped.ini with the section [APURACAO] (and [NATUREZA_RECEITA] when it has codes).
void EscreveConfigApuracao(const std::string& pasta, const TConfigApuracao& config);
