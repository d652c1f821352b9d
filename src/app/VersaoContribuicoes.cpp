#include "VersaoContribuicoes.h"

#include <iterator>

#include "PeriodoFiscal.h"

namespace {
// From which day each code holds, newest first. 005 brought the M210/M610 of sixteen fields the file
// writes; 006 (2020) changed none of the registers written here.
struct TVigencia {
    int Ano, Mes;
    epc::TVersaoLeiauteSPEDContribuicoes Versao;
};
constexpr TVigencia Vigencias[] = {{2020, 1, epc::vl006}, {2019, 1, epc::vl005}};
} // namespace

epc::TVersaoLeiauteSPEDContribuicoes VersaoContribuicoes(TDate fim)
{
    for (const TVigencia& v : Vigencias)
        if (fim >= TDate::Encode(v.Ano, v.Mes, 1))
            return v.Versao;
    const auto& primeira = Vigencias[std::size(Vigencias) - 1];
    throw EPeriodoInvalido("O período que termina em " + fim.ToText() + " é de um leiaute da EFD Contribuições "
                           "anterior a " + std::to_string(primeira.Ano) + " (M210 e M610 com outros campos), que o "
                           "programa não gera. O período mais antigo que ele gera é " + (primeira.Mes < 10 ? "0" : "") +
                           std::to_string(primeira.Mes) +
                           "/" + std::to_string(primeira.Ano) + ".");
}
