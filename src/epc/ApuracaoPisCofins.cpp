/*
 * Computes the PIS and COFINS apuration of block M from the file's lines. Linha, fed the lines
 * Interessa selects in file order, keeps the context of 0110, 0111, C010 and C100/A100 and sums,
 * per tax, revenue by CST and rate, revenue without contribution by CST and account, and credit
 * bases by CST, nature, rate and import. Apura turns one tax's sums into contributions, credits
 * split by revenue type, credit used and amounts due. PreencheBlocoM writes these as M100 to M810
 * once, only into an empty block M. Context lines must precede the lines they govern.
 */
#include "ApuracaoPisCofins.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "CstSemContribuicao.h"
#include "EPCBloco_M_Class.h"

namespace epc {
namespace {

// Where a register's line stands: an exit (revenue) or an entry (acquisition), by itself or by its document.
enum class TSentido : uint8_t {
    PeloC100, // IND_OPER of the C100 above it
    PeloA100, // IND_OPER of the A100 above it
    Proprio,  // its own IND_OPER (F100: 0 acquisition, 1 and 2 revenue)
    Saida,
    Entrada,
};
// Which bookkeeping of block C (C010 IND_ESCRI) the revenue of a register belongs to.
enum class TEscrituracao : uint8_t { Qualquer, Consolidada, Individual, ItemDoDocumento };

// The registers whose lines carry revenue or credit of PIS and COFINS, as the validator sums them.
struct TFonte {
    std::string_view REG;
    // Which taxes the line's fields are summed for: C181 only PIS, C185 only COFINS, A170 both.
    bool Pis, Cofins;
    std::string_view Receita; // the field of gross revenue
    TSentido Sentido;
    TEscrituracao Escrituracao;
    bool Natureza; // it carries NAT_BC_CRED; without it the nature comes from the CFOP
};
// F120 and F130 have no revenue field, so they only ever add credit bases.
constexpr TFonte Fontes[] = {
    {"A170", true, true, "VL_ITEM", TSentido::PeloA100, TEscrituracao::Qualquer, true},
    {"C170", true, true, "VL_ITEM", TSentido::PeloC100, TEscrituracao::ItemDoDocumento, false},
    {"C175", true, true, "VL_OPR", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"C181", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Consolidada, false},
    {"C185", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Consolidada, false},
    {"C191", true, false, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, false},
    {"C195", false, true, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, false},
    {"C381", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"C385", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"C481", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Individual, false},
    {"C485", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Individual, false},
    {"C491", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Consolidada, false},
    {"C495", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Consolidada, false},
    {"C501", true, false, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"C505", false, true, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"C601", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"C605", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"D101", true, false, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"D105", false, true, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"D201", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"D205", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"D501", true, false, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"D505", false, true, "VL_ITEM", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"D601", true, false, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"D605", false, true, "VL_ITEM", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"F100", true, true, "VL_OPER", TSentido::Proprio, TEscrituracao::Qualquer, true},
    {"F120", true, true, "", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"F130", true, true, "", TSentido::Entrada, TEscrituracao::Qualquer, true},
    {"F500", true, true, "VL_REC_CAIXA", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"F510", true, true, "VL_REC_CAIXA", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"F550", true, true, "VL_REC_COMP", TSentido::Saida, TEscrituracao::Qualquer, false},
    {"F560", true, true, "VL_REC_COMP", TSentido::Saida, TEscrituracao::Qualquer, false},
};

const TFonte* Fonte(std::string_view reg)
{
    // A linear search by register name; a register not in the table gives nullptr.
    const auto it = std::ranges::find(Fontes, reg, &TFonte::REG);
    return it == std::end(Fontes) ? nullptr : &*it;
}

// The registers that tell the regime, the bookkeeping and the direction of the lines below them.
constexpr std::string_view Contexto[] = {"0110", "0111", "C010", "C100", "A100"};

Currency Valor(std::string_view texto)
{
    // An empty field counts as zero.
    if (texto.empty())
        return {};
    try {
        return Currency::FromString(texto);
    } catch (const std::invalid_argument&) {
        return {}; // the file check names a malformed number on its own
    }
}

// Basic rates: PIS 1,65 and COFINS 7,6 (non-cumulative), 0,65 and 3,0 (cumulative).
Currency AliquotaBasica(TTributo t) { return Currency::FromRaw(t == TTributo::Pis ? 16500 : 76000); }
Currency AliquotaCumulativa(TTributo t) { return Currency::FromRaw(t == TTributo::Pis ? 6500 : 30000); }

std::string_view Nome(TTributo t, std::string_view pis, std::string_view cofins)
{
    return t == TTributo::Pis ? pis : cofins;
}

// Rounds valor / divisor half away from zero: 15/10 gives 2 and -15/10 gives -2. The quotient is
// then multiplied by 100 by its callers, so one whose product would overflow int64 throws here.
int64_t Arredonda(__int128 valor, __int128 divisor)
{
    __int128 q = valor / divisor;
    const __int128 r = valor % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor)
        q += valor < 0 ? -1 : 1;
    if (q > INT64_MAX / 100 || q < INT64_MIN / 100)
        throw ECurrencyOverflow();
    return static_cast<int64_t>(q);
}

// total × parte / todo, rounded to the cent.
Currency Proporcao(Currency total, Currency parte, Currency todo)
{
    // A zero whole gives zero instead of dividing by it.
    if (todo.Raw() == 0)
        return {};
    const __int128 p = static_cast<__int128>(total.Raw()) * parte.Raw();
    return Currency::FromRaw(Arredonda(p, static_cast<__int128>(todo.Raw()) * 100) * 100);
}

// The last two digits of COD_CRED: presumed credits (CST 60 to 66), import, rate per unit, basic rate,
// other rates. Nothing in the line tells the agro-industry's presumed credit from the others: the
// subcontracted cargo transport (nature 14) is "other presumed credit", the rest the agro-industry's.
int SufixoCredito(const TChaveCredito& k, TTributo t)
{
    // A two-digit string comparison; credit keys only have CST 50 to 56 or 60 to 66, so this takes
    // the presumed ones. Presumed wins over import, import over a rate per unit.
    if (k.CST >= "60")
        return k.NAT_BC_CRED == "14" ? 7 : 6;
    if (k.Importacao)
        return 8;
    if (k.AliquotaQuant.Raw() != 0)
        return 3;
    // E.g. CST 50 at PIS 1,65 gives 1, so GruposCredito's 100 becomes COD_CRED 101.
    return k.Aliquota == AliquotaBasica(t) ? 1 : 2;
}

bool CstReceita(std::string_view cst) { return cst == "01" || cst == "02" || cst == "03" || cst == "05"; }

} // namespace

Currency ProdutoCentavos(Currency valor, Currency aliquota, int divisor)
{
    // Raw values are ten-thousandths: the product is in 10^-8, the cent is 10^6 of them.
    const __int128 p = static_cast<__int128>(valor.Raw()) * aliquota.Raw();
    return Currency::FromRaw(Arredonda(p, static_cast<__int128>(1000000) * divisor) * 100);
}

std::string CodigoContribuicao(std::string_view cst, char regime, TTributo t, Currency aliquota)
{
    if (cst == "01") {
        // CST 01 becomes 51 in regime 2, and in regime 3 when at the cumulative rate; otherwise
        // 01.
        if (regime == '2' || (regime == '3' && aliquota == AliquotaCumulativa(t)))
            return "51";
        return "01";
    }
    if (cst == "02")
        return regime == '2' ? "52" : "02";
    if (cst == "03")
        return regime == '2' ? "53" : "03";
    // CST 05 is 31 at the cumulative rate and 32 at any other, whatever the regime.
    if (cst == "05")
        return aliquota == AliquotaCumulativa(t) ? "31" : "32";
    // Any other CST gives an empty code.
    return {};
}

bool AliquotaDaIncidencia(std::string_view cst, char regime, TTributo t, Currency aliquota)
{
    // Only CST 01 is checked: the basic rate is accepted outside regime 2, the cumulative rate
    // outside regime 1.
    if (cst != "01")
        return true;
    return (regime != '2' && aliquota == AliquotaBasica(t)) || (regime != '1' && aliquota == AliquotaCumulativa(t));
}

bool ContribuicaoNaoCumulativa(std::string_view codCont, char regime)
{
    // Code 32 is non-cumulative except in regime 2; the codes listed below are non-cumulative in
    // every regime.
    if (codCont == "32")
        return regime != '2';
    return codCont == "01" || codCont == "02" || codCont == "03" || codCont == "04" || codCont == "71";
}

// Each crediting CST names one, two or three revenue types: 100, 200, 300. E.g. "53" and "63" give
// {100, 200}, "56" gives all three. Any other CST gives none, which Soma reads as no credit.
std::vector<int> GruposCredito(std::string_view cst)
{
    struct TGrupos {
        std::string_view Cst[2];
        std::array<int, 3> Grupos;
    };
    static constexpr TGrupos Tabela[] = {
        {{"50", "60"}, {100, 0, 0}},   {{"51", "61"}, {200, 0, 0}},   {{"52", "62"}, {300, 0, 0}},
        {{"53", "63"}, {100, 200, 0}}, {{"54", "64"}, {100, 300, 0}}, {{"55", "65"}, {200, 300, 0}},
        {{"56", "66"}, {100, 200, 300}},
    };
    // The zeros padding a row are dropped, so the vector holds only the row's types.
    for (const TGrupos& g : Tabela)
        if (cst == g.Cst[0] || cst == g.Cst[1]) {
            std::vector<int> r;
            for (const int grupo : g.Grupos)
                if (grupo)
                    r.push_back(grupo);
            return r;
        }
    return {};
}

std::string_view NaturezaDoCfop(std::string_view cfop)
{
    // By the operation (the last three digits), whatever the origin (1, 2 or 3): purchases for resale,
    // inputs, electricity, transport services, sales returns. What is not here is "other operations with
    // a right to credit" (13).
    struct TNatureza {
        std::string_view Operacoes;
        std::string_view Natureza;
    };
    static constexpr TNatureza Tabela[] = {
        {"102 113 117 118 121 403 652", "01"},
        {"101 111 116 120 122 126 128 401 651", "02"},
        {"252 253 254 255 256 257", "04"},
        {"351 352 353 354 355 356", "03"},
        {"201 202 203 204 410 411 660 661 662", "12"},
    };
    // A CFOP not four characters long gets nature 13.
    if (cfop.size() != 4)
        return "13";
    const std::string_view operacao = cfop.substr(1);
    // Each table string is three-digit codes separated by one space, hence the step of 4. E.g.
    // "2102" gives operation "102", found in the first row: "01".
    for (const TNatureza& n : Tabela)
        for (size_t i = 0; i + 3 <= n.Operacoes.size(); i += 4)
            if (n.Operacoes.substr(i, 3) == operacao)
                return n.Natureza;
    return "13";
}

// Clears every sum and the whole context by assigning a fresh object.
void TApuracaoPisCofins::Reinicia() { *this = TApuracaoPisCofins(); }

bool TApuracaoPisCofins::Interessa(std::string_view reg)
{
    // A line counts if it carries values or sets the context of the lines below it.
    return Fonte(reg) || std::ranges::find(Contexto, reg) != std::end(Contexto);
}

void TApuracaoPisCofins::Linha(const ICamposLinha& l)
{
    const std::string_view reg = l.Reg();
    // The field's first character, or padrao when the field is empty.
    auto primeiro = [](std::string_view t, char padrao) { return t.empty() ? padrao : t.front(); };
    if (reg == "0110") {
        // Empty fields default to regime '1' and appropriation method '1'.
        FRegime = primeiro(l["COD_INC_TRIB"], '1');
        FAproCred = primeiro(l["IND_APRO_CRED"], '1');
        return;
    }
    if (reg == "0111") {
        FRecTrib = Valor(l["REC_BRU_NCUM_TRIB_MI"]);
        FRecNaoTrib = Valor(l["REC_BRU_NCUM_NT_MI"]);
        FRecExp = Valor(l["REC_BRU_NCUM_EXP"]);
        FRecCum = Valor(l["REC_BRU_CUM"]);
        FRecTotal = Valor(l["REC_BRU_TOTAL"]);
        return;
    }
    if (reg == "C010") {
        // An empty IND_ESCRI counts as '2'.
        FIndEscri = primeiro(l["IND_ESCRI"], '2');
        return;
    }
    if (reg == "C100" || reg == "A100") {
        // An empty IND_OPER leaves the char 0, which matches neither '0' nor '1', so the lines
        // below count as neither exit nor entry.
        FOperacao = primeiro(l["IND_OPER"], 0);
        FModelo = l["COD_MOD"];
        return;
    }
    const TFonte* f = Fonte(reg);
    if (!f)
        return;
    // Both may stay false: such a line adds nothing.
    bool saida = false, entrada = false;
    switch (f->Sentido) {
    case TSentido::PeloC100:
    case TSentido::PeloA100:
        saida = FOperacao == '1';
        entrada = FOperacao == '0';
        break;
    case TSentido::Proprio: {
        const std::string_view op = l["IND_OPER"];
        saida = op == "1" || op == "2";
        entrada = op == "0";
        break;
    }
    case TSentido::Saida: saida = true; break;
    case TSentido::Entrada: entrada = true; break;
    }
    // Only the exit side is filtered by bookkeeping; entries count whatever C010 says.
    switch (f->Escrituracao) {
    case TEscrituracao::Qualquer: break;
    case TEscrituracao::Consolidada: saida = saida && FIndEscri == '1'; break;
    case TEscrituracao::Individual: saida = saida && FIndEscri == '2'; break;
    // Items of an NF-e count as revenue only when block C is booked document by document.
    case TEscrituracao::ItemDoDocumento: saida = saida && (FModelo != "55" || FIndEscri == '2'); break;
    }
    // The CFOP is read only where the register has no NAT_BC_CRED, to derive the nature.
    const std::string_view cfop = f->Natureza ? std::string_view() : l["CFOP"];
    if (f->Pis)
        Soma(TTributo::Pis, l, f->Receita, saida, entrada, f->Natureza, cfop);
    if (f->Cofins)
        Soma(TTributo::Cofins, l, f->Receita, saida, entrada, f->Natureza, cfop);
}

void TApuracaoPisCofins::Soma(TTributo t, const ICamposLinha& l, std::string_view receita, bool saida, bool entrada,
                              bool natureza, std::string_view cfop)
{
    // A copy, since the CST becomes part of a map key.
    const std::string cst(l[Nome(t, "CST_PIS", "CST_COFINS")]);
    const Currency base = Valor(l[Nome(t, "VL_BC_PIS", "VL_BC_COFINS")]);
    const Currency aliquota = Valor(l[Nome(t, "ALIQ_PIS", "ALIQ_COFINS")]);
    const Currency quant = Valor(l[Nome(t, "QUANT_BC_PIS", "QUANT_BC_COFINS")]);
    const Currency aliquotaQuant = Valor(l[Nome(t, "ALIQ_PIS_QUANT", "ALIQ_COFINS_QUANT")]);
    // With a rate per unit the % rate is dropped from the keys below, so lines differing only in
    // it are summed together.
    const bool porUnidade = aliquotaQuant.Raw() != 0;
    // Revenue without contribution is summed by CST and account, and only when nonzero; such a
    // line never adds a credit.
    if (saida && CstSemContribuicao(cst)) {
        const Currency rec = receita.empty() ? Currency() : Valor(l[receita]);
        if (rec.Raw() != 0)
            FSemContribuicao[Indice(t)][{cst, std::string(l["COD_CTA"])}] += rec;
        return;
    }
    if (saida && CstReceita(cst)) {
        const Currency rec = receita.empty() ? Currency() : Valor(l[receita]);
        // A line with no revenue, base or quantity adds no entry, not even a zero one.
        if (rec.Raw() == 0 && base.Raw() == 0 && quant.Raw() == 0)
            return;
        TSomaReceita& s = FReceitas[Indice(t)][{cst, porUnidade ? Currency() : aliquota, aliquotaQuant}];
        s.RecBrt += rec;
        s.Base += base;
        s.Quant += quant;
        return;
    }
    // Only the non-cumulative regime books credits; a cumulative company's go to F700.
    if (!entrada || FRegime == '2' || GruposCredito(cst).empty() || (base.Raw() == 0 && quant.Raw() == 0))
        return;
    TChaveCredito k;
    k.CST = cst;
    // The nature comes from the line's NAT_BC_CRED or, without it, from the CFOP.
    k.NAT_BC_CRED = natureza ? std::string(l["NAT_BC_CRED"]) : std::string(NaturezaDoCfop(cfop));
    k.Aliquota = porUnidade ? Currency() : aliquota;
    k.AliquotaQuant = aliquotaQuant;
    // Import is IND_ORIG_CRED "1" where the field exists, otherwise a CFOP beginning with 3.
    k.Importacao = natureza ? l["IND_ORIG_CRED"] == "1" : cfop.starts_with('3');
    TSomaCredito& s = FCreditos[Indice(t)][k];
    s.Base += base;
    s.Quant += quant;
}

// creditoAnterior is the earlier periods' credit used this period; it is counted before this
// period's credits.
TApuracao TApuracaoPisCofins::Apura(TTributo t, Currency creditoAnterior) const
{
    TApuracao a;
    // Contributions, one per code and rate.
    std::map<std::tuple<std::string, Currency, Currency>, TContribuicaoApurada> contribuicoes;
    for (const auto& [k, s] : FReceitas[Indice(t)]) {
        // Different CSTs that yield the same code and rates merge into one contribution, e.g. CST
        // 01 and 05 at the cumulative rate.
        const std::string cod = CodigoContribuicao(k.CST, FRegime, t, k.Aliquota);
        TContribuicaoApurada& c = contribuicoes[{cod, k.Aliquota, k.AliquotaQuant}];
        c.COD_CONT = cod;
        c.Aliquota = k.Aliquota;
        c.AliquotaQuant = k.AliquotaQuant;
        c.RecBrt += s.RecBrt;
        // A contribution per unit has no base in reais; one at a % rate no quantity.
        if (k.AliquotaQuant.Raw() != 0)
            c.Quant += s.Quant;
        else
            c.Base += s.Base;
    }
    for (auto& [k, c] : contribuicoes) {
        // Per unit: quantity × rate per unit; otherwise base × % rate, hence the divisor 100.
        c.ContApur = c.AliquotaQuant.Raw() != 0 ? ProdutoCentavos(c.Quant, c.AliquotaQuant, 1)
                                                : ProdutoCentavos(c.Base, c.Aliquota, 100);
        (ContribuicaoNaoCumulativa(c.COD_CONT, FRegime) ? a.ContNcPer : a.ContCumPer) += c.ContApur;
        a.Contribuicoes.push_back(c);
    }

    // Credits, one per type and rate, each with its bases by nature and tax situation.
    using TChaveM100 = std::tuple<std::string, Currency, Currency>;
    std::map<TChaveM100, std::map<std::pair<std::string, std::string>, TBaseCredito>> creditos;
    // Apportionment needs IND_APRO_CRED '2'.
    const bool rateio = FAproCred == '2';
    for (const auto& [k, s] : FCreditos[Indice(t)]) {
        const std::vector<int> grupos = GruposCredito(k.CST);
        // The share of cumulative revenue (regime 3, proportional method) gets no credit.
        const Currency cum = FRegime == '3' && rateio ? Proporcao(s.Base, FRecCum, FRecTotal) : Currency();
        const Currency nc = s.Base - cum;
        std::vector<Currency> pesos;
        Currency soma;
        for (const int g : grupos) {
            // Type 100 is weighted by taxed domestic revenue, 200 by non-taxed, 300 by export.
            pesos.push_back(g == 100 ? FRecTrib : g == 200 ? FRecNaoTrib : FRecExp);
            soma += pesos.back();
        }
        // Credits common to several revenues are split by the revenue of each (0111); without it, or with
        // the direct method, they stay with the first type the tax situation names.
        const bool divide = grupos.size() > 1 && rateio && soma.Raw() != 0;
        Currency restante = nc, restanteQuant = s.Quant;
        for (size_t i = 0; i < grupos.size(); ++i) {
            Currency parte, parteQuant;
            if (!divide) {
                if (i > 0)
                    break;
                parte = nc;
                parteQuant = s.Quant;
            } else if (i + 1 == grupos.size()) {
                parte = restante;
                parteQuant = restanteQuant;
            } else {
                parte = Proporcao(nc, pesos[i], soma);
                parteQuant = Proporcao(s.Quant, pesos[i], soma);
                restante -= parte;
                restanteQuant -= parteQuant;
            }
            // Type plus suffix: 200 + 8 gives "208".
            const std::string cod = std::to_string(grupos[i] + SufixoCredito(k, t));
            TBaseCredito& b = creditos[{cod, k.Aliquota, k.AliquotaQuant}][{k.NAT_BC_CRED, k.CST}];
            b.NAT_BC_CRED = k.NAT_BC_CRED;
            b.CST = k.CST;
            // Each type's detail carries the line's full totals and its own share only in Base and
            // Quant.
            b.Tot += s.Base;
            b.Cum += cum;
            b.Nc += nc;
            b.Base += parte;
            b.QuantTot += s.Quant;
            b.Quant += parteQuant;
            if (b.NAT_BC_CRED == "13")
                b.DescCred = "Outras operações com direito a crédito";
        }
    }
    // The period's credit is used against its non-cumulative contribution, type 100 first, then 200 and 300.
    Currency disponivel = a.ContNcPer - creditoAnterior;
    for (auto& [k, bases] : creditos) {
        TCreditoApurado c;
        c.COD_CRED = std::get<0>(k);
        c.Aliquota = std::get<1>(k);
        c.AliquotaQuant = std::get<2>(k);
        for (auto& [kb, b] : bases) {
            c.Base += b.Base;
            c.Quant += b.Quant;
            c.Bases.push_back(b);
        }
        if (c.AliquotaQuant.Raw() != 0) {
            c.Base = {};
            c.Cred = ProdutoCentavos(c.Quant, c.AliquotaQuant, 1);
        } else {
            c.Quant = {};
            c.Cred = ProdutoCentavos(c.Base, c.Aliquota, 100);
        }
        // Once the contribution is exhausted every later credit uses nothing.
        c.Desc = disponivel.Raw() <= 0 ? Currency() : std::min(c.Cred, disponivel);
        disponivel -= c.Desc;
        a.CredDesc += c.Desc;
        a.Creditos.push_back(std::move(c));
    }
    a.CredDescAnt = creditoAnterior;
    // The amount due after this period's and the earlier credits.
    a.ContNcDev = a.ContNcPer - a.CredDesc - a.CredDescAnt;
    a.ContNcRec = a.ContNcDev;
    a.ContCumRec = a.ContCumPer;
    a.TotContRec = a.ContNcRec + a.ContCumRec;
    // The revenue codes of the amounts due (DCTF): PIS 6912-01 / 8109-02, COFINS 5856-01 / 2172-01.
    if (a.ContNcRec.Raw() > 0)
        a.Debitos.push_back({"08", std::string(Nome(t, "691201", "585601")), a.ContNcRec});
    if (a.ContCumRec.Raw() > 0)
        a.Debitos.push_back({"12", std::string(Nome(t, "810902", "217201")), a.ContCumRec});
    return a;
}

namespace {

template <class M100>
void PreencheCredito(M100& r, const TCreditoApurado& c)
{
    r.COD_CRED = c.COD_CRED;
    // IND_DESC_CRED is "0" when all of the credit is used and "1" otherwise; the unused part
    // becomes SLD_CRED.
    r.IND_CRED_ORI = "0";
    r.VL_CRED = c.Cred;
    r.VL_CRED_DISP = c.Cred;
    r.IND_DESC_CRED = c.Desc == c.Cred ? "0" : "1";
    r.VL_CRED_DESC = c.Desc;
    r.SLD_CRED = c.Cred - c.Desc;
}

// The code as the writer's enumeration (its position); a code out of the table stays empty.
TNatBcCred Natureza(std::string_view codigo)
{
    // Two digits give their number, e.g. "13" is 13; anything else, or a number above
    // bccEstoqueAberturaBens, gives bccVazio.
    const int n = codigo.size() == 2 && codigo[0] >= '0' && codigo[0] <= '9' && codigo[1] >= '0' && codigo[1] <= '9'
                      ? (codigo[0] - '0') * 10 + (codigo[1] - '0')
                      : 0;
    return n >= 1 && n <= static_cast<int>(bccEstoqueAberturaBens) ? static_cast<TNatBcCred>(n) : bccVazio;
}

template <class M200>
void PreencheTotais(M200& r, const TApuracao& a)
{
    r.VL_TOT_CONT_NC_PER = a.ContNcPer;
    r.VL_TOT_CRED_DESC = a.CredDesc;
    r.VL_TOT_CRED_DESC_ANT = a.CredDescAnt;
    r.VL_TOT_CONT_NC_DEV = a.ContNcDev;
    r.VL_CONT_NC_REC = a.ContNcRec;
    r.VL_TOT_CONT_CUM_PER = a.ContCumPer;
    r.VL_CONT_CUM_REC = a.ContCumRec;
    r.VL_TOT_CONT_REC = a.TotContRec;
}

template <class M210>
void PreencheContribuicao(M210& r, const TContribuicaoApurada& c)
{
    r.COD_CONT = c.COD_CONT;
    r.VL_REC_BRT = c.RecBrt;
    r.VL_BC_CONT = c.Base;
    // No adjustment is made, so the adjusted base is the base and the period's contribution is the
    // apurated one.
    r.VL_BC_CONT_AJUS = c.Base;
    r.VL_CONT_APUR = c.ContApur;
    r.VL_CONT_PER = c.ContApur;
}

} // namespace

// The CSTs of revenue without contribution, from both taxes, that naturezas gives no NAT_REC for,
// sorted and each once.
std::vector<std::string> TApuracaoPisCofins::SemNatureza(const TNaturezasReceita& naturezas) const
{
    std::set<std::string> csts;
    for (const auto& receitas : FSemContribuicao)
        for (const auto& [k, valor] : receitas)
            if (!naturezas.contains(k.CST))
                csts.insert(k.CST);
    return {csts.begin(), csts.end()};
}

namespace {
// M400 and its M410 (or M800 and its M810) from the revenue of each CST by account. The M400's
// account is the lines' one when they share it (a synthetic account may also stand there).
template <auto Filhos, class TM400, class Codigo>
void PreencheSemContribuicao(const std::map<TChaveSemContribuicao, Currency>& receitas,
                             const TNaturezasReceita& naturezas, TRegistroList<TM400>& lista, Codigo codigo)
{
    // Each outer pass opens one parent for the current entry's CST; the inner loop consumes the
    // following entries while their CST matches, one child per account.
    for (auto it = receitas.begin(); it != receitas.end();) {
        const std::string cst = it->first.CST;
        TM400& pai = *lista.New();
        codigo(pai, cst);
        std::set<std::string> contas;
        const auto natureza = naturezas.find(cst);
        for (; it != receitas.end() && it->first.CST == cst; ++it) {
            pai.VL_TOT_REC += it->second;
            contas.insert(it->first.COD_CTA);
            auto& filho = *(pai.*Filhos).New();
            // A CST without a nature gets an empty NAT_REC.
            filho.NAT_REC = natureza == naturezas.end() ? std::string() : natureza->second;
            filho.VL_REC = it->second;
            filho.COD_CTA = it->first.COD_CTA;
        }
        // With several accounts the parent's account is left as New made it.
        if (contas.size() == 1)
            pai.COD_CTA = *contas.begin();
    }
}
} // namespace

bool TApuracaoPisCofins::PreencheBlocoM(TBloco_M& m, bool comM205, Currency anteriorPis, Currency anteriorCofins,
                                        const TNaturezasReceita& naturezas) const
{
    TRegistroM001& m001 = m.RegistroM001();
    // Any credit or total already in block M makes this return false without writing anything, so
    // block M is filled at most once.
    if (!m001.RegistroM100.Empty() || !m001.RegistroM200.Empty() || !m001.RegistroM500.Empty() ||
        !m001.RegistroM600.Empty())
        return false;
    m001.IND_MOV = imComDados;

    // PIS is written whole first, M100/M105, M200, M205, M210 and M400/M410, then COFINS in the
    // same order.
    const TApuracao pis = Apura(TTributo::Pis, anteriorPis);
    for (const TCreditoApurado& c : pis.Creditos) {
        TRegistroM100& r = *m.RegistroM100New();
        PreencheCredito(r, c);
        r.VL_BC_PIS = c.Base;
        r.ALIQ_PIS = c.Aliquota.ToDouble();
        r.QUANT_BC_PIS = c.Quant.ToDouble();
        r.ALIQ_PIS_QUANT = c.AliquotaQuant.ToDouble();
        r.VL_CRED_DIF = {};
        for (const TBaseCredito& b : c.Bases) {
            TRegistroM105& d = *m.RegistroM105New();
            d.NAT_BC_CRED = Natureza(b.NAT_BC_CRED);
            d.CST_PIS = TextToCstPis(b.CST);
            d.VL_BC_PIS_TOT = b.Tot;
            d.VL_BC_PIS_CUM = b.Cum;
            d.VL_BC_PIS_NC = b.Nc;
            d.VL_BC_PIS = b.Base;
            d.QUANT_BC_PIS_TOT = b.QuantTot.ToDouble();
            d.QUANT_BC_PIS = b.Quant.ToDouble();
            d.DESC_CRED = b.DescCred;
        }
    }
    TRegistroM200& m200 = *m.RegistroM200New();
    PreencheTotais(m200, pis);
    // M205 and M605 are written only when comM205 asks for them.
    if (comM205)
        for (const TDebitoApurado& d : pis.Debitos) {
            TRegistroM205& r = *m.RegistroM205New();
            r.NUM_CAMPO = d.NUM_CAMPO;
            r.COD_REC = d.COD_REC;
            r.VL_DEBITO = d.Valor;
        }
    for (const TContribuicaoApurada& c : pis.Contribuicoes) {
        TRegistroM210& r = *m.RegistroM210New();
        PreencheContribuicao(r, c);
        r.ALIQ_PIS = c.Aliquota.ToDouble();
        r.QUANT_BC_PIS = c.Quant.ToDouble();
        r.ALIQ_PIS_QUANT = c.AliquotaQuant.ToDouble();
    }
    // Index 0 of the sums without contribution feeds M400/M410 and index 1 M800/M810.
    PreencheSemContribuicao<&TRegistroM400::RegistroM410>(
        FSemContribuicao[0], naturezas, m001.RegistroM400,
        [](TRegistroM400& r, const std::string& cst) { r.CST_PIS = TextToCstPis(cst); });

    const TApuracao cofins = Apura(TTributo::Cofins, anteriorCofins);
    for (const TCreditoApurado& c : cofins.Creditos) {
        TRegistroM500& r = *m.RegistroM500New();
        PreencheCredito(r, c);
        r.VL_BC_COFINS = c.Base;
        r.ALIQ_COFINS = c.Aliquota.ToDouble();
        r.QUANT_BC_COFINS = c.Quant.ToDouble();
        r.ALIQ_COFINS_QUANT = c.AliquotaQuant.ToDouble();
        r.VL_CRED_DIFER = {};
        for (const TBaseCredito& b : c.Bases) {
            TRegistroM505& d = *m.RegistroM505New();
            d.NAT_BC_CRED = Natureza(b.NAT_BC_CRED);
            d.CST_COFINS = TextToCstCofins(b.CST);
            d.VL_BC_COFINS_TOT = b.Tot;
            d.VL_BC_COFINS_CUM = b.Cum;
            d.VL_BC_COFINS_NC = b.Nc;
            d.VL_BC_COFINS = b.Base;
            d.QUANT_BC_COFINS_TOT = b.QuantTot.ToDouble();
            d.QUANT_BC_COFINS = b.Quant.ToDouble();
            d.DESC_CRED = b.DescCred;
        }
    }
    TRegistroM600& m600 = *m.RegistroM600New();
    PreencheTotais(m600, cofins);
    if (comM205)
        for (const TDebitoApurado& d : cofins.Debitos) {
            TRegistroM605& r = *m.RegistroM605New();
            r.NUM_CAMPO = d.NUM_CAMPO;
            r.COD_REC = d.COD_REC;
            r.VL_DEBITO = d.Valor;
        }
    for (const TContribuicaoApurada& c : cofins.Contribuicoes) {
        TRegistroM610& r = *m.RegistroM610New();
        PreencheContribuicao(r, c);
        r.ALIQ_COFINS = c.Aliquota.ToDouble();
        r.QUANT_BC_COFINS = c.Quant.ToDouble();
        r.ALIQ_COFINS_QUANT = c.AliquotaQuant.ToDouble();
    }
    PreencheSemContribuicao<&TRegistroM800::RegistroM810>(
        FSemContribuicao[1], naturezas, m001.RegistroM800,
        [](TRegistroM800& r, const std::string& cst) { r.CST_COFINS = TextToCstCofins(cst); });
    return true;
}

} // namespace epc
