// Blocks F and 1 of the EFD Contribuições run: the consolidated revenue of the period (F550), with
// the ICMS of the sales excluded from the PIS and COFINS bases, and the consolidated documents (1900).
#include "GeracaoContribuicoes.h"

#include <charconv>

#include "CamposConsulta.h"
#include "RemoveAcentos.h"
#include "ValorContribuicao.h"

using namespace epc;

namespace {
// "1.234,56" as the user reads money, no thousands separator.
std::string Reais(Currency v)
{
    // Rounds half away from zero to cents. A raw value carries four decimals, as ValorItem in
    // block H also assumes, so 12.3456 (raw 123456) plus 50 gives 123506, and dividing by 100
    // gives 1235 cents. Division truncates toward zero, so -123456 minus 50 gives -1235.
    const int64_t centavos = (v.Raw() + (v.Raw() >= 0 ? 50 : -50)) / 100;
    const int64_t abs = centavos < 0 ? -centavos : centavos;
    // Reais and cents are built from the absolute value, and the cents are padded to two digits:
    // 1205 cents becomes "12,05". The sign is added back in front afterwards.
    std::string s = std::to_string(abs / 100) + "," + (abs % 100 < 10 ? "0" : "") + std::to_string(abs % 100);
    return centavos < 0 ? "-" + s : s;
}

// from_chars reads only the leading digits, so "5102 " gives 5102. On empty or non-numeric text it
// leaves v untouched, and the result is 0.
int Cfop(const std::string& texto)
{
    int v = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return v;
}
} // namespace

void TGeracaoContribuicoes::Bloco_F()
{
    TBloco_F& b = FSped.Bloco_F();
    b.RegistroF001New()->IND_MOV = imComDados;
    b.RegistroF010New()->CNPJ = FEmpresa.Cnpj;
    SaidasSemSituacao(false);
    TConsulta& q = FDm.Cont_RegistroF550_CadCds;
    AbrePeriodo(q);
    const int n = q.RecordCount();
    // linha counts from 1 so the progress bar reaches n on the last row.
    for (int linha = 1; !q.Eof(); Avanca(q), ++linha) {
        VerificaInterrupcao();
        TRegistroF550& f = *b.RegistroF550New();
        f.VL_REC_COMP = q.FieldByName("VL_REC_COMP").AsCurrency();
        // The total grows over every F550 row and stays on the object until Bloco_1 resets it.
        FReceitaConsolidada += f.VL_REC_COMP;
        const Currency icms = q.FieldByName("VL_ICMS").AsCurrency();
        const std::string cstPis = Codigo(q, "CST_PIS"), cstCofins = Codigo(q, "CST_COFINS");
        f.CST_PIS = TextToCstPis(cstPis);
        f.CST_COFINS = TextToCstCofins(cstCofins);
        const std::string origem = "receita consolidada do CFOP " + Codigo(q, "CFOP") + " (modelo " + Codigo(q, "COD_MOD") +
                                   ", registro F550)";
        ConfereAliquota(cstPis, q.FieldByName("ALIQ_PIS"), epc::TTributo::Pis, origem);
        ConfereAliquota(cstCofins, q.FieldByName("ALIQ_COFINS"), epc::TTributo::Cofins, origem);
        // The ICMS of the sales leaves the base (never below zero).
        auto exclui = [&](Currency base, Currency aliquota, Currency& desc, Currency& bc, double& aliq, Currency& valor) {
            // The exclusion is the smaller of ICMS and base. With base 100 and ICMS 18, the
            // exclusion is 18 and the base becomes 82. With ICMS 150, the exclusion is 100 and the
            // base becomes 0.
            const Currency excluido = icms < base ? icms : base;
            desc = excluido;
            bc = base - excluido;
            aliq = aliquota.ToDouble();
            valor = ValorContribuicao(bc, aliquota);
        };
        // A CST that SemValor rejects leaves that contribution's description, base, rate and value
        // unset.
        if (!SemValor(cstPis))
            exclui(q.FieldByName("VL_BC_PIS").AsCurrency(), q.FieldByName("ALIQ_PIS").AsCurrency(), f.VL_DESC_PIS,
                   f.VL_BC_PIS, f.ALIQ_PIS, f.VL_PIS);
        if (!SemValor(cstCofins))
            exclui(q.FieldByName("VL_BC_COFINS").AsCurrency(), q.FieldByName("ALIQ_COFINS").AsCurrency(),
                   f.VL_DESC_COFINS, f.VL_BC_COFINS, f.ALIQ_COFINS, f.VL_COFINS);
        f.COD_MOD = Codigo(q, "COD_MOD");
        f.CFOP = Cfop(Codigo(q, "CFOP"));
        f.COD_CTA = Conta(q.FieldByName("NAT_ID").AsLargeInt());
        // The complementary text cites only the PIS exclusion: 18 reads "Valor 18,00 referente a
        // exclusao do ICMS destacado." once accents are removed.
        f.INFO_COMPL = RemoveAcentos("Valor " + Reais(f.VL_DESC_PIS) + " referente à exclusão do ICMS destacado.");
        if (FProgresso)
            FProgresso->Barra(linha, n);
    }
}

void TGeracaoContribuicoes::Bloco_1()
{
    TBloco_1& b = FSped.Bloco_1();
    TRegistro1001& r = *b.Registro1001New();
    r.IND_MOV = imSemDados;
    // 1900 records are written only for Regime 0. Any other regime keeps 1001 without data.
    if (FOpcoes.Regime != 0)
        return;
    TConsulta& q = FDm.Cont_Registro1900_CadCds;
    AbrePeriodo(q);
    for (; !q.Eof(); Avanca(q)) {
        // The first row marks the block as having data, so an empty query leaves it without data.
        r.IND_MOV = imComDados;
        TRegistro1900& d = *b.Registro1900New();
        d.CNPJ = FEmpresa.Cnpj;
        d.COD_MOD = Codigo(q, "COD_MOD");
        d.SER = Codigo(q, "SER");
        d.COD_SIT = csffRegular;
        d.VL_TOT_REC = q.FieldByName("VL_TOT_REC").AsCurrency();
        d.QUANT_DOC = q.FieldByName("QUANT_DOC").AsInteger();
        d.CST_PIS = TextToCstPis(Codigo(q, "CST_PIS"));
        d.CST_COFINS = TextToCstCofins(Codigo(q, "CST_COFINS"));
        d.CFOP = Cfop(Codigo(q, "CFOP"));
        d.COD_CTA = Conta(q.FieldByName("NAT_ID").AsLargeInt());
    }
    // The run's revenue total belongs to it alone.
    FReceitaConsolidada = Currency();
}
