// Block C of the EFD ICMS/IPI run: entry invoices and exit documents with their texts, referenced
// documents, import data, items and totals by tax code.
#include <stdexcept>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"
#include "LeituraDocumento.h"
#include "LimpaTexto.h"
#include "Utf8.h"

namespace {
using namespace efd;


bool ModeloAceito(const std::string& modelo)
{
    static constexpr std::string_view Aceitos[] = {"01", "1B", "55", "65"};
    for (std::string_view m : Aceitos)
        if (modelo == m)
            return true;
    return false;
}

// Cancelled, denied and voided documents are written in the reduced form: no participant, no
// values, no children.
bool FormaReduzida(TCodSit situacao)
{
    return situacao == sdCancelado || situacao == sdDoctoDenegado || situacao == sdDoctoNumInutilizada;
}

// "The 29th character on": what follows the first 28 characters.
std::string_view DepoisDe(std::string_view s, size_t caracteres)
{
    return s.substr(Utf8Left(s, caracteres).size());
}

// A blank-padded empty indicator column is an empty code.
std::string Indicador(const TConsulta& q, std::string_view campo)
{
    return std::string(TrimBrancos(Texto(q, campo)));
}

std::string Documento(const TConsulta& q, const char* tipo)
{
    return std::string(tipo) + " " + Texto(q, "NUM_DOC") + " (série " + Texto(q, "SERIE") + ", código " +
           std::to_string(q.FieldByName("COD").AsLargeInt()) + ")";
}

// Converts an ERP code, naming the document when the code is unknown.
template <class F>
auto Converte(F conversao, const std::string& documento) -> decltype(conversao())
{
    try {
        return conversao();
    } catch (const std::out_of_range& e) {
        throw std::runtime_error(documento + ": " + e.what());
    }
}

void PreencheValores(TRegistroC100& r, const TConsulta& q, const TLeituraDocumento& l)
{
    const std::string& documento = l.Documento();
    r.DT_DOC = l.Data("DATA_DOC", "DT_DOC");
    r.DT_E_S = l.Data("DATA_E_S", "DT_E_S");
    r.VL_DOC = l.Valor("VALOR_DOC", "VL_DOC");
    const std::string pgto = Indicador(q, "IND_PGTO");
    r.IND_PGTO = Converte([&] { return TextToIndPgto(pgto); }, documento);
    r.VL_DESC = l.ValorOuZero("VL_DESC", "VL_DESC");
    r.VL_ABAT_NT = l.ValorOuZero("VL_ABAT_NT", "VL_ABAT_NT");
    r.VL_MERC = l.ValorOuZero("VL_MERC", "VL_MERC");
    const std::string frete = Indicador(q, "IND_FRETE");
    r.IND_FRT = frete.empty() ? tfSemCobrancaFrete : Converte([&] { return TextToIndFrt(frete); }, documento);
    r.VL_FRT = l.ValorOuZero("VLR_FRETE", "VL_FRT");
    r.VL_SEG = l.ValorOuZero("VLR_SEG", "VL_SEG");
    r.VL_OUT_DA = l.ValorOuZero("VLR_OUT_DA", "VL_OUT_DA");
    r.VL_BC_ICMS = l.ValorOuZero("VLR_BASE_ICMS", "VL_BC_ICMS");
    r.VL_ICMS = l.ValorOuZero("VLR_ICMS", "VL_ICMS");
    if (r.COD_MOD != "65") {
        r.VL_BC_ICMS_ST = l.ValorOuZero("VLR_BASE_ICMS_SUB", "VL_BC_ICMS_ST");
        r.VL_ICMS_ST = l.ValorOuZero("VLR_ICMS_SUB", "VL_ICMS_ST");
        r.VL_IPI = l.ValorOuZero("VLR_IPI", "VL_IPI");
        r.VL_PIS = l.ValorOuZero("VLR_PIS", "VL_PIS");
        r.VL_COFINS = l.ValorOuZero("VLR_CONFINS", "VL_COFINS");
        r.VL_PIS_ST = l.ValorOuZero("VLR_PIS_ST", "VL_PIS_ST");
        r.VL_COFINS_ST = l.ValorOuZero("VLR_COFINS_ST", "VL_COFINS_ST");
    }
}

void PreencheC113(TRegistroC113& r, const TConsulta& q, bool emissaoPropria)
{
    r.IND_OPER = tpEntradaAquisicao;
    r.IND_EMIT = emissaoPropria ? edEmissaoPropria : edTerceiros;
    r.COD_PART = std::to_string(q.FieldByName("COD_PART").AsLargeInt());
    r.COD_MOD = Texto(q, "COD_MODELO");
    r.SER = Texto(q, "SERIE");
    r.SUB = Texto(q, "SUB");
    r.NUM_DOC = Texto(q, "NUM_DOC");
    r.DT_DOC = q.FieldByName("DATA_DOC").AsDate();
    r.CHV_DOCe = Texto(q, "CHV_DOCE");
}

void PreencheC170(TRegistroC170& r, const TConsulta& q, int numeroItem, const std::string& documento,
                  const TLeituraDocumento::TAviso& aviso)
{
    r.NUM_ITEM = std::to_string(numeroItem);
    const TLeituraDocumento l(q, documento + ", item " + r.NUM_ITEM, "C170", aviso);
    r.COD_ITEM = std::to_string(q.FieldByName("CODIGO").AsLargeInt());
    r.DESCR_COMPL = LimpaTexto(Texto(q, "DESCRICAO"), true);
    r.QTD = l.Quantidade("QUANTIDADE", "QTD");
    r.UNID = Codigo(q, "UNIDADE");
    r.VL_ITEM = l.Valor("VALOR_TOTAL_ITEM", "VL_ITEM");
    r.VL_DESC = Valor(q, "VALOR_DESCONTO");
    r.IND_MOV = TextToIndMovFisica(Texto(q, "IND_MOV"));
    r.CST_ICMS = Texto(q, "CST_ICMS");
    r.CFOP = l.Numero("CFOP", "CFOP");
    r.COD_NAT = Codigo(q, "COD_NAT");
    r.VL_BC_ICMS = Valor(q, "ICMS_BASE");
    r.ALIQ_ICMS = Valor(q, "ALIQUOTA_ICMS");
    r.VL_ICMS = Valor(q, "VL_ICMS");
    r.VL_BC_ICMS_ST = Valor(q, "ICMS_BASE_ST");
    r.ALIQ_ST = Valor(q, "ALIQUOTA_ICMS_ST");
    r.VL_ICMS_ST = Valor(q, "VL_ICMS_ST");
    // IPI period: a null or non-numeric column cannot be written and stops the run.
    const std::string apur = Texto(q, "IND_APUR");
    if (q.FieldByName("IND_APUR").IsNull() || TrimBrancos(apur).empty())
        throw std::runtime_error(documento + ", item " + r.NUM_ITEM + ": IND_APUR não informado");
    r.IND_APUR = Converte([&] { return TextToApuracaoIPI(TrimBrancos(apur)); },
                          documento + ", item " + r.NUM_ITEM);
    r.CST_IPI = Texto(q, "CST_IPI");
    r.COD_ENQ = Texto(q, "COD_ENQ");
    r.VL_BC_IPI = Valor(q, "VL_BASE_IPI");
    r.ALIQ_IPI = Valor(q, "ALIQUOTA_IPI");
    r.VL_IPI = Valor(q, "VALOR_IPI");
    r.CST_PIS = Texto(q, "CST_PIS");
    if (r.CST_PIS != "49" && r.CST_PIS != "98") {
        r.VL_BC_PIS = Valor(q, "VL_BASE_PIS");
        r.ALIQ_PIS_PERC = Valor(q, "PER_ALIQ_PIS");
        r.QUANT_BC_PIS = Valor(q, "QUANT_BASE_PIS").ToDouble();
        r.VL_PIS = Valor(q, "VL_PIS");
    }
    r.CST_COFINS = Texto(q, "CST_COFINS");
    if (r.CST_COFINS != "49" && r.CST_COFINS != "98") {
        r.VL_BC_COFINS = Valor(q, "VL_BASE_COFINS");
        r.ALIQ_COFINS_PERC = Valor(q, "PER_ALIQ_COFINS");
        r.QUANT_BC_COFINS = Valor(q, "QUANT_BASE_COFINS").ToDouble();
        r.VL_COFINS = Valor(q, "VL_COFINS");
    }
    r.COD_CTA = Texto(q, "COD_CTA");
    r.VL_ABAT_NT = Currency();
}

bool BaseReduzida(const std::string& cst)
{
    const std::string_view s = Utf8Left(DepoisDe(cst, 1), 2);
    return s == "20" || s == "70";
}

void PreencheC190(TRegistroC190& r, const TConsulta& q, bool entrada, const std::string& documento,
                  const TLeituraDocumento::TAviso& aviso)
{
    r.CST_ICMS = Texto(q, "CST_ICMS");
    const TLeituraDocumento l(q, documento + ", totais do CST " + r.CST_ICMS, "C190", aviso);
    r.CFOP = l.Numero("CFOP", "CFOP");
    r.ALIQ_ICMS = Valor(q, "ALQ_ICMS");
    r.VL_OPR = l.Valor("VL_OP", "VL_OPR");
    r.VL_BC_ICMS = Valor(q, "VL_BC_ICMS");
    r.VL_ICMS = Valor(q, "VL_ICMS");
    r.VL_BC_ICMS_ST = Valor(q, "VL_BC_ICMS_ST");
    r.VL_ICMS_ST = Valor(q, "VL_ICMS_SUB");
    if (BaseReduzida(r.CST_ICMS))
        r.VL_RED_BC = entrada ? r.VL_OPR - r.VL_BC_ICMS : Valor(q, "VL_RED_BC");
    else
        r.VL_RED_BC = Currency();
    r.VL_IPI = Valor(q, "VL_IPI");
    r.COD_OBS.clear();
}
} // namespace

void TGeracaoFiscal::AbreDocumento(TConsulta& q, int64_t chave, TLeiauteParametros leiaute, int origem)
{
    q.Close();
    q.FetchParams();
    for (int i = 0; i < q.ParamCount(); ++i)
        q.Params(i).Clear();
    auto periodo = [&](int i) {
        q.Params(i).SetAsDate(FInicio);
        q.Params(i + 1).SetAsDate(FFim);
    };
    switch (leiaute) {
    case TLeiauteParametros::PeriodoChave:
        periodo(0);
        q.Params(2).SetAsInteger(chave);
        break;
    case TLeiauteParametros::PeriodoPeriodoChave:
        periodo(0);
        periodo(2);
        q.Params(4).SetAsInteger(chave);
        break;
    case TLeiauteParametros::PeriodoChavePorOrigem:
        for (int ramo = 0; ramo * 3 < q.ParamCount(); ++ramo) {
            periodo(ramo * 3);
            if (ramo + 1 == origem)
                q.Params(ramo * 3 + 2).SetAsInteger(chave);
        }
        break;
    }
    AbreMedindo(q);
}

// Participant, values and children of a regular exit document; its lines and totals come from
// its own table only.
void TGeracaoFiscal::SaidaRegular(TRegistroC100& r, const TConsulta& q, const std::string& documento)
{
    TBloco_C& bloco = FSped.Bloco_C();
    const bool perfilAouB = FOpcoes.Perfil != 2;
    const bool modelo65 = r.COD_MOD == "65";
    if (!modelo65)
        r.COD_PART = std::to_string(q.FieldByName("COD_PART").AsLargeInt());
    const TLeituraDocumento::TAviso aviso = [this](const std::string& m) { Aviso(m); };
    PreencheValores(r, q, TLeituraDocumento(q, documento, "C100", aviso));
    const int64_t cod = q.FieldByName("COD").AsLargeInt();
    const int origem = q.FieldByName("ORIGEM").AsInteger();
    const bool propria = Codigo(q, "IND_EMIT") == "P";
    // Complementary texts exist for the invoices of the first exit table only.
    if (perfilAouB && origem == 1 && !modelo65) {
        TConsulta& c110 = FDm.RegistroC110Saida_CadCds;
        TConsulta& c113 = FDm.RegistroC113Saida_CadCds;
        AbreDocumento(c110, cod, TLeiauteParametros::PeriodoChave);
        AbreDocumento(c113, cod, TLeiauteParametros::PeriodoChave);
        if (c110.RecordCount() > 0 && !c110.FieldByName("INF_COMPL").IsNull() && !Texto(c110, "INF_COMPL").empty()) {
            TRegistroC110* t = bloco.RegistroC110New();
            t->COD_INF = std::string(Utf8Left(std::to_string(c110.FieldByName("COD").AsLargeInt()), 6));
            t->TXT_COMPL = LimpaTexto(Texto(c110, "INF_COMPL"), false);
            if (c113.RecordCount() > 0)
                PreencheC113(*bloco.RegistroC113New(), c113, propria);
        }
    }
    // A model 65 document carries no item lines.
    if (perfilAouB && !propria && !modelo65) {
        TConsulta& c170 = FDm.RegistroC170S_CadCds;
        AbreDocumento(c170, cod, TLeiauteParametros::PeriodoChavePorOrigem, origem);
        for (int k = 0, n = c170.RecordCount(); k < n; ++k, c170.Next())
            PreencheC170(*bloco.RegistroC170New(), c170, k + 1, documento, aviso);
    }
    TConsulta& c190 = FDm.RegistroC190S_CadCds;
    AbreDocumento(c190, cod, TLeiauteParametros::PeriodoChavePorOrigem, origem);
    for (int k = 0, n = c190.RecordCount(); k < n; ++k, c190.Next())
        PreencheC190(*bloco.RegistroC190New(), c190, false, documento, aviso);
}

// The document queries join the lines: a document without any would be missing from the file
// without a word.
void TGeracaoFiscal::DocumentosSemItens()
{
    TConsulta& q = FDm.DocumentosSemItens_CadCds;
    AbrePeriodo(q);
    for (; !q.Eof(); q.Next())
        if (ModeloAceito(Codigo(q, "COD_MODELO")))
            Aviso(Documento(q, Codigo(q, "TIPO") == "E" ? "Nota de entrada" : "Documento de saída") +
                  ": documento sem itens no ERP; não foi incluído no arquivo (registro C100).");
}

void TGeracaoFiscal::Bloco_C()
{
    Etapa("Bloco C");
    TBloco_C& bloco = FSped.Bloco_C();
    TRegistroC001* c001 = bloco.RegistroC001New();
    // First, so the step shown while the documents are written stays that of their query.
    DocumentosSemItens();
    TConsulta& entradas = FDm.RegistroC100E_CadCds;
    AbrePeriodo(entradas);
    TConsulta& saidas = FDm.RegistroC100S_CadCds;
    AbrePeriodo(saidas);
    const int nEntradas = entradas.RecordCount();
    const int nSaidas = saidas.RecordCount();
    if (nEntradas == 0 && nSaidas == 0) {
        c001->IND_MOV = imSemDados;
        return;
    }
    c001->IND_MOV = imComDados;
    const bool perfilAouB = FOpcoes.Perfil != 2;
    const TLeituraDocumento::TAviso aviso = [this](const std::string& m) { Aviso(m); };

    // Entry pass.
    int baseProgresso = 0;
    if (nEntradas > 0)
        baseProgresso = 1;
    for (int i = 0; i < nEntradas; ++i, entradas.Next(), ++baseProgresso) {
        const TConsulta& q = entradas;
        const std::string modelo = Codigo(q, "COD_MODELO");
        if (!ModeloAceito(modelo))
            continue;
        const std::string documento = Documento(q, "Nota de entrada");
        const bool propria = Codigo(q, "IND_EMIT") == "P";
        TRegistroC100* r = bloco.RegistroC100New();
        r->IND_OPER = tpEntradaAquisicao;
        r->IND_EMIT = propria ? edEmissaoPropria : edTerceiros;
        if (FProgresso)
            FProgresso->ProcessaMensagens();
        if (modelo != "65")
            r->COD_PART = std::to_string(q.FieldByName("COD_PART").AsLargeInt());
        r->COD_MOD = modelo;
        const size_t tamanhoDoc = Utf8Length(Texto(q, "CNPJ_CPF"));
        if (tamanhoDoc == 14)
            r->COD_SIT = Texto(q, "COD_CANCELAMENTO") == "135" ? sdCancelado : sdRegular;
        else if (tamanhoDoc == 11)
            r->COD_SIT = sdRegimeEspecNEsp;
        r->SER = Texto(q, "SERIE");
        r->NUM_DOC = TLeituraDocumento(q, documento, "C100", aviso).Numero("NUM_DOC", "NUM_DOC");
        r->CHV_NFE = r->COD_SIT == sdDoctoNumInutilizada ? std::string() : Texto(q, "CHAVE_NFE");
        if (FormaReduzida(r->COD_SIT)) {
            r->COD_PART.clear();
            continue;
        }
        PreencheValores(*r, q, TLeituraDocumento(q, documento, "C100", aviso));

        const int64_t cod = q.FieldByName("COD").AsLargeInt();
        TConsulta& c110 = FDm.RegistroC110_CadCds;
        TConsulta& c113 = FDm.RegistroC113_CadCds;
        AbreDocumento(c110, cod, TLeiauteParametros::PeriodoChave);
        AbreDocumento(c113, cod, TLeiauteParametros::PeriodoChave);
        if (perfilAouB && c110.RecordCount() > 0 && !c110.FieldByName("TXT").IsNull() && !Texto(c110, "TXT").empty() &&
            modelo != "65") {
            TRegistroC110* t = bloco.RegistroC110New();
            t->COD_INF = std::string(Utf8Left(Texto(c110, "COD_INFORMACAO"), 6));
            t->TXT_COMPL = std::string(Utf8Left(DepoisDe(LimpaTexto(Texto(c110, "TXT"), true), 28), 255));
            if (c113.RecordCount() > 0)
                PreencheC113(*bloco.RegistroC113New(), c113, propria);
        }
        TConsulta& c120 = FDm.RegistroC120_CadCds;
        AbreDocumento(c120, cod, TLeiauteParametros::PeriodoChave);
        if (c120.RecordCount() > 0) {
            const int64_t pais = c120.FieldByName("PAIS").AsLargeInt();
            if (pais > 0 && pais != 105) {
                TRegistroC120* m = bloco.RegistroC120New();
                m->COD_DOC_IMP = diSimplificadaImport;
                m->NUM_DOC__IMP = Texto(c120, "NUM_DOC_IMP");
                m->PIS_IMP = Valor(c120, "PIS_IMP");
                m->COFINS_IMP = Valor(c120, "COFINS_IMP");
                m->NUM_ACDRAW = Texto(c120, "NUM_ACDRAW");
            }
        }
        if (perfilAouB && Codigo(q, "IND_EMIT") == "T") {
            TConsulta& c170 = FDm.RegistroC170E_CadCds;
            AbreDocumento(c170, cod, TLeiauteParametros::PeriodoPeriodoChave);
            for (int k = 0, n = c170.RecordCount(); k < n; ++k, c170.Next())
                PreencheC170(*bloco.RegistroC170New(), c170, k + 1, documento, aviso);
        }
        TConsulta& c190 = FDm.RegistroC190E_CadCds;
        AbreDocumento(c190, cod, TLeiauteParametros::PeriodoChave);
        for (int k = 0, n = c190.RecordCount(); k < n; ++k, c190.Next())
            PreencheC190(*bloco.RegistroC190New(), c190, true, documento, aviso);
    }

    // Exit pass.
    const int total = nEntradas + nSaidas;
    for (int i = 0; i < nSaidas; ++i, saidas.Next()) {
        const TConsulta& q = saidas;
        const int posicao = i + 1;
        const std::string modelo = Codigo(q, "COD_MODELO");
        if (ModeloAceito(modelo)) {
            const std::string documento = Documento(q, "Documento de saída");
            TRegistroC100* r = bloco.RegistroC100New();
            r->IND_OPER = tpSaidaPrestacao;
            r->IND_EMIT = edEmissaoPropria;
            if (FProgresso) {
                FProgresso->Notas(posicao + nEntradas, total);
                FProgresso->ProcessaMensagens();
            }
            r->COD_MOD = modelo;
            r->COD_SIT = Converte([&] { return TextToCodSit(Codigo(q, "SITUACAO")); }, documento);
            r->SER = Texto(q, "SERIE");
            r->NUM_DOC = TLeituraDocumento(q, documento, "C100", aviso).Numero("NUM_DOC", "NUM_DOC");
            // A voided number has no key.
            r->CHV_NFE = r->COD_SIT == sdDoctoNumInutilizada ? std::string() : Texto(q, "CHAVE_NFE");
            if (!FormaReduzida(r->COD_SIT))
                SaidaRegular(*r, q, documento);
        }
        if (FProgresso)
            FProgresso->Barra(posicao + baseProgresso, total);
    }
}
