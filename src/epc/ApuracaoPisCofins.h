#pragma once
// The apuração of PIS and COFINS (block M) computed from the file's own documents, as the validator
// computes it: every line of blocks 0 to F is read once while it is written (blocks A and C are written in
// instalments and freed), revenue and credit are summed by tax situation and rate, and at block M the
// contribution per code and rate (M210/M610), the credits per type and rate (M100/M105, M500/M505) and the
// consolidation (M200/M205, M600/M605) come out of those sums. The bases are totalled and each contribution
// and credit is computed once on its total, rounded to the cent; every other figure is an exact sum or
// difference of rounded ones.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Currency.h"
#include "LinhaEscrita.h"

namespace epc {

class TBloco_M;

enum class TTributo { Pis, Cofins };

// M210/M610: one per contribution code and rate.
struct TContribuicaoApurada {
    std::string COD_CONT;
    Currency Aliquota;      // % rate, four decimals; zero for a rate per unit
    Currency AliquotaQuant; // reais per unit; zero for a % rate
    Currency RecBrt;
    Currency Base;
    Currency Quant;
    Currency ContApur;
};

// M105/M505: one per credit nature and tax situation below its M100/M500.
struct TBaseCredito {
    std::string NAT_BC_CRED;
    std::string CST;
    Currency Tot, Cum, Nc, Base;
    Currency QuantTot, Quant;
    std::string DescCred;
};

// M100/M500: one per credit type and rate.
struct TCreditoApurado {
    std::string COD_CRED;
    Currency Aliquota;
    Currency AliquotaQuant;
    Currency Base;
    Currency Quant;
    Currency Cred;
    Currency Desc; // used against this period's contribution
    std::vector<TBaseCredito> Bases;
};

// M205/M605: the amount due under one field of M200/M600 and its revenue code.
struct TDebitoApurado {
    std::string NUM_CAMPO;
    std::string COD_REC;
    Currency Valor;
};

// M200/M600 and what hangs below it, and the credits of M100/M500.
struct TApuracao {
    std::vector<TCreditoApurado> Creditos;
    Currency ContNcPer, CredDesc, CredDescAnt, ContNcDev, ContNcRec, ContCumPer, ContCumRec, TotContRec;
    std::vector<TDebitoApurado> Debitos;
    std::vector<TContribuicaoApurada> Contribuicoes;
};

// Sums of the documents' revenue and credit lines, by their keys.
struct TChaveReceita {
    std::string CST;
    Currency Aliquota, AliquotaQuant;
    auto operator<=>(const TChaveReceita&) const = default;
};
struct TSomaReceita {
    Currency RecBrt, Base, Quant;
};
struct TChaveCredito {
    std::string CST;
    std::string NAT_BC_CRED;
    Currency Aliquota, AliquotaQuant;
    bool Importacao = false;
    auto operator<=>(const TChaveCredito&) const = default;
};
struct TSomaCredito {
    Currency Base, Quant;
};

// base × rate / divisor, rounded half away from zero to the cent (ECurrencyOverflow beyond range).
Currency ProdutoCentavos(Currency valor, Currency aliquota, int divisor);
// COD_CONT of a revenue line (CST 01, 02, 03 or 05) under the regime of 0110 (COD_INC_TRIB '1', '2', '3').
std::string CodigoContribuicao(std::string_view cst, char regime, TTributo t, Currency aliquota);
// Whether a revenue line's % rate is one its situation takes under the incidence (regime as above):
// CST 01 is taxed at the basic rate of the incidence (1,65 % and 7,6 % non-cumulative, 0,65 % and
// 3,0 % cumulative, either under both); the other situations at any rate.
bool AliquotaDaIncidencia(std::string_view cst, char regime, TTributo t, Currency aliquota);
// Revenue without contribution (CST 04, 06, 07, 08, 09) of one CST and account: M400/M800 total it by
// CST, M410/M810 detail it by account and nature.
struct TChaveSemContribuicao {
    std::string CST, COD_CTA;
    auto operator<=>(const TChaveSemContribuicao&) const = default;
};
// NAT_REC by CST, from the settings.
using TNaturezasReceita = std::map<std::string, std::string>;

// Whether a contribution code is totalled in the non-cumulative fields of M200/M600.
bool ContribuicaoNaoCumulativa(std::string_view codCont, char regime);
// The credit groups (100, 200, 300) a credit CST feeds; empty for a CST that gives no credit.
std::vector<int> GruposCredito(std::string_view cst);
// NAT_BC_CRED of an item without its own (C170, C191/C195), from its CFOP.
std::string_view NaturezaDoCfop(std::string_view cfop);

class TApuracaoPisCofins {
public:
    // Forgets everything read, for a new file.
    void Reinicia();
    // Whether lines of this register enter the apuração (the others need not be read at all).
    static bool Interessa(std::string_view reg);
    // The next line of the file, in file order.
    void Linha(const ICamposLinha& l);

    // The apuração of one contribution; `creditoAnterior`: credit of earlier periods used now (1100/1500).
    TApuracao Apura(TTributo t, Currency creditoAnterior = {}) const;
    // Fills M100 to M610 when the caller filled none of M100, M200, M500 and M600; `comM205`: the period has
    // M205/M605. Returns whether it filled them.
    // M410/M810 take their NAT_REC from `naturezas` (empty when the CST has none there).
    bool PreencheBlocoM(TBloco_M& m, bool comM205, Currency anteriorPis = {}, Currency anteriorCofins = {},
                        const TNaturezasReceita& naturezas = {}) const;
    // The CSTs with revenue without contribution that `naturezas` gives no nature.
    std::vector<std::string> SemNatureza(const TNaturezasReceita& naturezas) const;

    char Regime() const { return FRegime; }
    const std::map<TChaveReceita, TSomaReceita>& Receitas(TTributo t) const { return FReceitas[Indice(t)]; }
    const std::map<TChaveCredito, TSomaCredito>& Creditos(TTributo t) const { return FCreditos[Indice(t)]; }
    const std::map<TChaveSemContribuicao, Currency>& SemContribuicao(TTributo t) const
    {
        return FSemContribuicao[Indice(t)];
    }

private:
    static size_t Indice(TTributo t) { return t == TTributo::Pis ? 0 : 1; }
    void Soma(TTributo t, const ICamposLinha& l, std::string_view receita, bool saida, bool entrada, bool natureza,
              std::string_view cfop);

    char FRegime = '1';
    char FAproCred = '1';
    Currency FRecTrib, FRecNaoTrib, FRecExp, FRecCum, FRecTotal; // 0111
    char FIndEscri = '2';
    char FOperacao = 0; // IND_OPER of the document above the current line
    std::string FModelo;
    std::map<TChaveReceita, TSomaReceita> FReceitas[2];
    std::map<TChaveCredito, TSomaCredito> FCreditos[2];
    std::map<TChaveSemContribuicao, Currency> FSemContribuicao[2];
};

} // namespace epc
