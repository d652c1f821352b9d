// Block C of the EFD ICMS/IPI run: entry invoices and exit documents with their texts, referenced
// documents, import data, items and totals by tax code.
#include <array>
#include <optional>
#include <stdexcept>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"
#include "LeituraDocumento.h"
#include "LimpaTexto.h"
#include "ListaDocumentos.h"
#include "Utf8.h"

// The columns of the document lists (both have these), resolved once per statement: a month has
// hundreds of thousands of documents.
struct TCamposC100 {
    explicit TCamposC100(const TConsulta& q)
        : COD(q.FieldByName("COD")), IND_EMIT(q.FieldByName("IND_EMIT")), COD_PART(q.FieldByName("COD_PART")),
          COD_MODELO(q.FieldByName("COD_MODELO")), SERIE(q.FieldByName("SERIE")), NUM_DOC(q.FieldByName("NUM_DOC")),
          CHAVE_NFE(q.FieldByName("CHAVE_NFE")), DATA_DOC(q.FieldByName("DATA_DOC")),
          DATA_E_S(q.FieldByName("DATA_E_S")), VALOR_DOC(q.FieldByName("VALOR_DOC")),
          IND_PGTO(q.FieldByName("IND_PGTO")), VL_DESC(q.FieldByName("VL_DESC")),
          VL_ABAT_NT(q.FieldByName("VL_ABAT_NT")), VL_MERC(q.FieldByName("VL_MERC")),
          IND_FRETE(q.FieldByName("IND_FRETE")), VLR_FRETE(q.FieldByName("VLR_FRETE")),
          VLR_SEG(q.FieldByName("VLR_SEG")), VLR_OUT_DA(q.FieldByName("VLR_OUT_DA")),
          VLR_BASE_ICMS(q.FieldByName("VLR_BASE_ICMS")), VLR_ICMS(q.FieldByName("VLR_ICMS")),
          VLR_BASE_ICMS_SUB(q.FieldByName("VLR_BASE_ICMS_SUB")), VLR_ICMS_SUB(q.FieldByName("VLR_ICMS_SUB")),
          VLR_IPI(q.FieldByName("VLR_IPI")), VLR_PIS(q.FieldByName("VLR_PIS")),
          VLR_CONFINS(q.FieldByName("VLR_CONFINS")), VLR_PIS_ST(q.FieldByName("VLR_PIS_ST")),
          VLR_COFINS_ST(q.FieldByName("VLR_COFINS_ST"))
    {
    }
    TCampo COD, IND_EMIT, COD_PART, COD_MODELO, SERIE, NUM_DOC, CHAVE_NFE, DATA_DOC, DATA_E_S, VALOR_DOC, IND_PGTO,
        VL_DESC, VL_ABAT_NT, VL_MERC, IND_FRETE, VLR_FRETE, VLR_SEG, VLR_OUT_DA, VLR_BASE_ICMS, VLR_ICMS,
        VLR_BASE_ICMS_SUB, VLR_ICMS_SUB, VLR_IPI, VLR_PIS, VLR_CONFINS, VLR_PIS_ST, VLR_COFINS_ST;
};

// The columns of the item lines, resolved once per statement: a month has hundreds of thousands of
// lines.
struct TCamposC170 {
    explicit TCamposC170(const TConsulta& q)
        : CODIGO(q.FieldByName("CODIGO")), DESCRICAO(q.FieldByName("DESCRICAO")),
          QUANTIDADE(q.FieldByName("QUANTIDADE")), UNIDADE(q.FieldByName("UNIDADE")),
          VALOR_TOTAL_ITEM(q.FieldByName("VALOR_TOTAL_ITEM")), VALOR_DESCONTO(q.FieldByName("VALOR_DESCONTO")),
          IND_MOV(q.FieldByName("IND_MOV")), CST_ICMS(q.FieldByName("CST_ICMS")), CFOP(q.FieldByName("CFOP")),
          COD_NAT(q.FieldByName("COD_NAT")), ICMS_BASE(q.FieldByName("ICMS_BASE")),
          ALIQUOTA_ICMS(q.FieldByName("ALIQUOTA_ICMS")), VL_ICMS(q.FieldByName("VL_ICMS")),
          ICMS_BASE_ST(q.FieldByName("ICMS_BASE_ST")), ALIQUOTA_ICMS_ST(q.FieldByName("ALIQUOTA_ICMS_ST")),
          VL_ICMS_ST(q.FieldByName("VL_ICMS_ST")), IND_APUR(q.FieldByName("IND_APUR")),
          CST_IPI(q.FieldByName("CST_IPI")), COD_ENQ(q.FieldByName("COD_ENQ")),
          VL_BASE_IPI(q.FieldByName("VL_BASE_IPI")), ALIQUOTA_IPI(q.FieldByName("ALIQUOTA_IPI")),
          VALOR_IPI(q.FieldByName("VALOR_IPI")), CST_PIS(q.FieldByName("CST_PIS")),
          VL_BASE_PIS(q.FieldByName("VL_BASE_PIS")), PER_ALIQ_PIS(q.FieldByName("PER_ALIQ_PIS")),
          QUANT_BASE_PIS(q.FieldByName("QUANT_BASE_PIS")), VL_PIS(q.FieldByName("VL_PIS")),
          CST_COFINS(q.FieldByName("CST_COFINS")), VL_BASE_COFINS(q.FieldByName("VL_BASE_COFINS")),
          PER_ALIQ_COFINS(q.FieldByName("PER_ALIQ_COFINS")), QUANT_BASE_COFINS(q.FieldByName("QUANT_BASE_COFINS")),
          VL_COFINS(q.FieldByName("VL_COFINS")), NAT_ID(q.FieldByName("NAT_ID"))
    {
    }
    TCampo CODIGO, DESCRICAO, QUANTIDADE, UNIDADE, VALOR_TOTAL_ITEM, VALOR_DESCONTO, IND_MOV, CST_ICMS, CFOP,
        COD_NAT, ICMS_BASE, ALIQUOTA_ICMS, VL_ICMS, ICMS_BASE_ST, ALIQUOTA_ICMS_ST, VL_ICMS_ST, IND_APUR, CST_IPI,
        COD_ENQ, VL_BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, CST_PIS, VL_BASE_PIS, PER_ALIQ_PIS, QUANT_BASE_PIS, VL_PIS,
        CST_COFINS, VL_BASE_COFINS, PER_ALIQ_COFINS, QUANT_BASE_COFINS, VL_COFINS, NAT_ID;
};

struct TCamposC190 {
    explicit TCamposC190(const TConsulta& q)
        : CST_ICMS(q.FieldByName("CST_ICMS")), CFOP(q.FieldByName("CFOP")), ALQ_ICMS(q.FieldByName("ALQ_ICMS")),
          VL_OP(q.FieldByName("VL_OP")), VL_BC_ICMS(q.FieldByName("VL_BC_ICMS")), VL_ICMS(q.FieldByName("VL_ICMS")),
          VL_BC_ICMS_ST(q.FieldByName("VL_BC_ICMS_ST")), VL_ICMS_SUB(q.FieldByName("VL_ICMS_SUB")),
          VL_RED_BC(q.FieldByName("VL_RED_BC")), VL_IPI(q.FieldByName("VL_IPI"))
    {
    }
    TCampo CST_ICMS, CFOP, ALQ_ICMS, VL_OP, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_SUB, VL_RED_BC, VL_IPI;
};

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

std::string Documento(const char* tipo, const TCampo& numero, const TCampo& serie, const TCampo& cod)
{
    return std::string(tipo) + " " + numero.AsString() + " (série " + serie.AsString() + ", código " +
           std::to_string(cod.AsLargeInt()) + ")";
}

std::string Documento(const TCamposC100& c, const char* tipo) { return Documento(tipo, c.NUM_DOC, c.SERIE, c.COD); }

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

void PreencheValores(TRegistroC100& r, const TCamposC100& c, const TLeituraDocumento& l)
{
    const std::string& documento = l.Documento();
    r.DT_DOC = l.Data(c.DATA_DOC, "DT_DOC");
    r.DT_E_S = l.Data(c.DATA_E_S, "DT_E_S");
    r.VL_DOC = l.Total(c.VALOR_DOC, {c.VL_MERC, c.VL_DESC, c.VLR_IPI, c.VLR_ICMS_SUB, c.VLR_FRETE, c.VLR_SEG, c.VLR_OUT_DA});
    const std::string pgto = Codigo(c.IND_PGTO);
    r.IND_PGTO = Converte([&] { return TextToIndPgto(pgto); }, documento);
    r.VL_DESC = l.ValorOuZero(c.VL_DESC, "VL_DESC");
    r.VL_ABAT_NT = l.ValorOuZero(c.VL_ABAT_NT, "VL_ABAT_NT");
    r.VL_MERC = l.ValorOuZero(c.VL_MERC, "VL_MERC");
    const std::string frete = Codigo(c.IND_FRETE);
    r.IND_FRT = frete.empty() ? tfSemCobrancaFrete : Converte([&] { return TextToIndFrt(frete); }, documento);
    r.VL_FRT = l.ValorOuZero(c.VLR_FRETE, "VL_FRT");
    r.VL_SEG = l.ValorOuZero(c.VLR_SEG, "VL_SEG");
    r.VL_OUT_DA = l.ValorOuZero(c.VLR_OUT_DA, "VL_OUT_DA");
    r.VL_BC_ICMS = l.ValorOuZero(c.VLR_BASE_ICMS, "VL_BC_ICMS");
    r.VL_ICMS = l.ValorOuZero(c.VLR_ICMS, "VL_ICMS");
    if (r.COD_MOD != "65") {
        r.VL_BC_ICMS_ST = l.ValorOuZero(c.VLR_BASE_ICMS_SUB, "VL_BC_ICMS_ST");
        r.VL_ICMS_ST = l.ValorOuZero(c.VLR_ICMS_SUB, "VL_ICMS_ST");
        r.VL_IPI = l.ValorOuZero(c.VLR_IPI, "VL_IPI");
        r.VL_PIS = l.ValorOuZero(c.VLR_PIS, "VL_PIS");
        r.VL_COFINS = l.ValorOuZero(c.VLR_CONFINS, "VL_COFINS");
        r.VL_PIS_ST = l.ValorOuZero(c.VLR_PIS_ST, "VL_PIS_ST");
        r.VL_COFINS_ST = l.ValorOuZero(c.VLR_COFINS_ST, "VL_COFINS_ST");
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


void PreencheC170(TRegistroC170& r, const TCamposC170& q, int numeroItem, const std::string& documento,
                  const std::string& conta, const TLeituraDocumento::TAviso& aviso)
{
    r.NUM_ITEM = std::to_string(numeroItem);
    const TLeituraDocumento l(documento + ", item " + r.NUM_ITEM, "C170", aviso);
    r.COD_ITEM = std::to_string(q.CODIGO.AsLargeInt());
    r.DESCR_COMPL = LimpaTexto(q.DESCRICAO.AsString(), true);
    r.QTD = l.Quantidade(q.QUANTIDADE, "QTD");
    r.UNID = Codigo(q.UNIDADE);
    r.VL_ITEM = l.Valor(q.VALOR_TOTAL_ITEM, "VL_ITEM");
    r.VL_DESC = q.VALOR_DESCONTO.AsCurrency();
    r.IND_MOV = TextToIndMovFisica(q.IND_MOV.AsString());
    r.CST_ICMS = q.CST_ICMS.AsString();
    r.CFOP = l.Numero(q.CFOP, "CFOP");
    r.COD_NAT = Codigo(q.COD_NAT);
    r.VL_BC_ICMS = q.ICMS_BASE.AsCurrency();
    r.ALIQ_ICMS = q.ALIQUOTA_ICMS.AsCurrency();
    r.VL_ICMS = q.VL_ICMS.AsCurrency();
    r.VL_BC_ICMS_ST = q.ICMS_BASE_ST.AsCurrency();
    r.ALIQ_ST = q.ALIQUOTA_ICMS_ST.AsCurrency();
    r.VL_ICMS_ST = q.VL_ICMS_ST.AsCurrency();
    // IPI period: a null or non-numeric column cannot be written and stops the run.
    const std::string apur = q.IND_APUR.AsString();
    if (q.IND_APUR.IsNull() || TrimBrancos(apur).empty())
        throw std::runtime_error(documento + ", item " + r.NUM_ITEM + ": IND_APUR não informado");
    r.IND_APUR = Converte([&] { return TextToApuracaoIPI(TrimBrancos(apur)); },
                          documento + ", item " + r.NUM_ITEM);
    r.CST_IPI = q.CST_IPI.AsString();
    r.COD_ENQ = q.COD_ENQ.AsString();
    r.VL_BC_IPI = q.VL_BASE_IPI.AsCurrency();
    r.ALIQ_IPI = q.ALIQUOTA_IPI.AsCurrency();
    r.VL_IPI = q.VALOR_IPI.AsCurrency();
    r.CST_PIS = q.CST_PIS.AsString();
    if (r.CST_PIS != "49" && r.CST_PIS != "98") {
        r.VL_BC_PIS = q.VL_BASE_PIS.AsCurrency();
        r.ALIQ_PIS_PERC = q.PER_ALIQ_PIS.AsCurrency();
        r.QUANT_BC_PIS = q.QUANT_BASE_PIS.AsCurrency().ToDouble();
        r.VL_PIS = q.VL_PIS.AsCurrency();
    }
    r.CST_COFINS = q.CST_COFINS.AsString();
    if (r.CST_COFINS != "49" && r.CST_COFINS != "98") {
        r.VL_BC_COFINS = q.VL_BASE_COFINS.AsCurrency();
        r.ALIQ_COFINS_PERC = q.PER_ALIQ_COFINS.AsCurrency();
        r.QUANT_BC_COFINS = q.QUANT_BASE_COFINS.AsCurrency().ToDouble();
        r.VL_COFINS = q.VL_COFINS.AsCurrency();
    }
    r.COD_CTA = conta;
    r.VL_ABAT_NT = Currency();
}

bool BaseReduzida(const std::string& cst)
{
    const std::string_view s = Utf8Left(DepoisDe(cst, 1), 2);
    return s == "20" || s == "70";
}

void PreencheC190(TRegistroC190& r, const TCamposC190& q, bool entrada, const std::string& documento,
                  const TLeituraDocumento::TAviso& aviso)
{
    r.CST_ICMS = q.CST_ICMS.AsString();
    const TLeituraDocumento l(documento + ", totais do CST " + r.CST_ICMS, "C190", aviso);
    r.CFOP = l.Numero(q.CFOP, "CFOP");
    r.ALIQ_ICMS = q.ALQ_ICMS.AsCurrency();
    r.VL_OPR = l.Valor(q.VL_OP, "VL_OPR");
    r.VL_BC_ICMS = q.VL_BC_ICMS.AsCurrency();
    r.VL_ICMS = q.VL_ICMS.AsCurrency();
    r.VL_BC_ICMS_ST = q.VL_BC_ICMS_ST.AsCurrency();
    r.VL_ICMS_ST = q.VL_ICMS_SUB.AsCurrency();
    if (BaseReduzida(r.CST_ICMS))
        r.VL_RED_BC = entrada ? r.VL_OPR - r.VL_BC_ICMS : q.VL_RED_BC.AsCurrency();
    else
        r.VL_RED_BC = Currency();
    r.VL_IPI = q.VL_IPI.AsCurrency();
    r.COD_OBS.clear();
}

// Where each document stands in its list: entries by key, exits by key and table.
int64_t ChaveDocumento(int64_t doc, int64_t origem) { return doc * 8 + origem; }
} // namespace

// The rows of a whole-period query walked beside the document list they follow: each row names its
// document, found at its position in the list; rows of documents already passed (or that the list
// leaves out) are skipped.
class TGeracaoFiscal::TLinhasDocumento {
public:
    TLinhasDocumento(TGeracaoFiscal& geracao, TConsulta& q, const TListaDocumentos& lista, bool saida)
        : FGeracao(geracao), FQ(q), FLista(lista), FDoc(q.FieldByName("DOC")),
          FOrigem(saida ? std::optional<TCampo>(q.FieldByName("ORIGEM")) : std::nullopt)
    {
    }
    // Moves to the first row of the document at `posicao`; whether it has one.
    bool Em(int posicao)
    {
        while (!FQ.Eof() && Posicao() < posicao)
            Avanca();
        return Aqui(posicao);
    }
    // Moves to the document's next row; whether it has one.
    bool Proxima(int posicao)
    {
        Avanca();
        return Aqui(posicao);
    }
    const TConsulta& Linha() const { return FQ; }

private:
    bool Aqui(int posicao) { return !FQ.Eof() && Posicao() == posicao; }
    void Avanca() { FGeracao.Avanca(FQ); }
    int Posicao()
    {
        if (FLinha != FQ.RecNo()) {
            FLinha = FQ.RecNo();
            FPosicao = FLista.Posicao(ChaveDocumento(FDoc.AsLargeInt(), FOrigem ? FOrigem->AsLargeInt() : 0));
        }
        return FPosicao;
    }

    TGeracaoFiscal& FGeracao;
    TConsulta& FQ;
    const TListaDocumentos& FLista;
    TCampo FDoc;
    std::optional<TCampo> FOrigem;
    int FLinha = 0;
    int FPosicao = -1;
};

// The children of a document list, each a whole-period query walked beside it.
struct TGeracaoFiscal::TFilhos {
    std::optional<TLinhasDocumento> C110, C113, C120, C170, C190;
    std::optional<TCamposC170> CamposC170;
    std::optional<TCamposC190> CamposC190;
    // Drops the walks (their rows), before their queries are closed.
    void Solta()
    {
        CamposC170.reset(), CamposC190.reset();
        C110.reset(), C113.reset(), C120.reset(), C170.reset(), C190.reset();
    }
};

// C110, C113 and C170 for profiles A and B, C120 when given (entries). Each query is run to its end
// into a temporary file, except the item lines, opened last and fetched as they are walked: with one
// sort left open in the engine, the sorts of a big month stop competing for its temporary space
// (the walk took twice the time of the queries at 40,000 entries).
void TGeracaoFiscal::AbreFilhos(TFilhos& filhos, const TListaDocumentos& lista, bool saida, TConsulta& c110,
                                TConsulta& c113, TConsulta* c120, TConsulta& c170, TConsulta& c190)
{
    auto abre = [&](std::optional<TLinhasDocumento>& caminho, TConsulta& consulta,
                    TLeitura leitura = TLeitura::EmArquivo) {
        AbrePeriodo(consulta, leitura);
        caminho.emplace(*this, consulta, lista, saida);
    };
    const bool perfilAouB = FOpcoes.Perfil != 2;
    if (perfilAouB) {
        abre(filhos.C110, c110);
        abre(filhos.C113, c113);
    }
    if (c120)
        abre(filhos.C120, *c120);
    abre(filhos.C190, c190);
    filhos.CamposC190.emplace(c190);
    if (perfilAouB) {
        abre(filhos.C170, c170, TLeitura::Sequencial);
        filhos.CamposC170.emplace(c170);
    }
}

std::string TGeracaoFiscal::ContaNatureza(const TCampo& natureza)
{
    if (natureza.IsNull())
        return {};
    const auto c = FContasNatureza.find(natureza.AsLargeInt());
    return c == FContasNatureza.end() ? std::string() : c->second;
}

std::string TGeracaoFiscal::ContaItemPdv(TConsulta& consulta, int64_t item)
{
    auto& contas = &consulta == &FDm.ContaItemPdv_CadCds ? FContasItemPdv : FContasItemPdvLx;
    if (const auto c = contas.find(item); c != contas.end())
        return c->second;
    consulta.Close();
    consulta.FetchParams();
    consulta.Params(0).SetAsInteger(item);
    AbreMedindo(consulta);
    return contas[item] = Texto(consulta, "COD_CTA");
}

void TGeracaoFiscal::CarregaContas()
{
    FContasNatureza.clear();
    FContasItemPdv.clear();
    FContasItemPdvLx.clear();
    TConsulta& q = FDm.ContaNatureza_CadCds;
    AbrePeriodo(q);
    const TCampo natureza = q.FieldByName("NAT_ID");
    const TCampo conta = q.FieldByName("COD_CTA");
    // The first account of each nature in the query's order is its account.
    for (; !q.Eof(); q.Next())
        if (!natureza.IsNull())
            FContasNatureza.try_emplace(natureza.AsLargeInt(), conta.AsString());
    q.Close();
}

// Participant, values and children of a regular exit document; its lines and totals come from
// its own table only.
void TGeracaoFiscal::SaidaRegular(TRegistroC100& r, const TCamposC100& c, int origem, const std::string& documento,
                                  int posicao, TFilhos& filhos)
{
    TBloco_C& bloco = FSped.Bloco_C();
    const bool perfilAouB = FOpcoes.Perfil != 2;
    const bool modelo65 = r.COD_MOD == "65";
    if (!modelo65)
        r.COD_PART = std::to_string(c.COD_PART.AsLargeInt());
    const TLeituraDocumento::TAviso aviso = [this](const std::string& m) { Aviso(m); };
    PreencheValores(r, c, TLeituraDocumento(documento, "C100", aviso));
    const bool propria = Codigo(c.IND_EMIT) == "P";
    // Complementary texts exist for the invoices of the first exit table only.
    if (perfilAouB && origem == 1 && !modelo65) {
        if (filhos.C110->Em(posicao)) {
            const TConsulta& c110 = filhos.C110->Linha();
            if (!c110.FieldByName("INF_COMPL").IsNull() && !Texto(c110, "INF_COMPL").empty()) {
                TRegistroC110* t = bloco.RegistroC110New();
                t->COD_INF = std::string(Utf8Left(std::to_string(c110.FieldByName("COD").AsLargeInt()), 6));
                t->TXT_COMPL = LimpaTexto(Texto(c110, "INF_COMPL"), false);
                if (filhos.C113->Em(posicao))
                    PreencheC113(*bloco.RegistroC113New(), filhos.C113->Linha(), propria);
            }
        }
    }
    // A model 65 document carries no item lines.
    if (perfilAouB && !propria && !modelo65) {
        int k = 0;
        for (bool ha = filhos.C170->Em(posicao); ha; ha = filhos.C170->Proxima(posicao)) {
            const TCamposC170& c170 = *filhos.CamposC170;
            std::string conta;
            if (origem <= 2)
                conta = ContaNatureza(c170.NAT_ID);
            else
                conta = ContaItemPdv(origem == 3 ? FDm.ContaItemPdv_CadCds : FDm.ContaItemPdvLx_CadCds,
                                     c170.CODIGO.AsLargeInt());
            PreencheC170(*bloco.RegistroC170New(), c170, ++k, documento, conta, aviso);
        }
    }
    for (bool ha = filhos.C190->Em(posicao); ha; ha = filhos.C190->Proxima(posicao))
        PreencheC190(*bloco.RegistroC190New(), *filhos.CamposC190, false, documento, aviso);
}

// The document queries join the lines: a document without any would be missing from the file
// without a word. Returns how many each table has.
TGeracaoFiscal::TPorTabela TGeracaoFiscal::DocumentosSemItens()
{
    TPorTabela relatados{};
    TConsulta& q = FDm.DocumentosSemItens_CadCds;
    AbrePeriodo(q);
    const TCampo modelo = q.FieldByName("COD_MODELO"), tipo = q.FieldByName("TIPO"),
                 numero = q.FieldByName("NUM_DOC"), serie = q.FieldByName("SERIE"), cod = q.FieldByName("COD"),
                 origem = q.FieldByName("ORIGEM");
    for (; !q.Eof(); q.Next()) {
        ++relatados.at(origem.AsInteger());
        Aviso(Documento(Codigo(tipo) == "E" ? "Nota de entrada" : "Documento de saída", numero, serie, cod) +
              (ModeloAceito(Codigo(modelo)) ? "" : " (modelo " + Codigo(modelo) + ")") +
              ": documento sem itens no ERP; não foi incluído no arquivo (registro C100).");
    }
    q.Close();
    // Exits the ERP never had authorised are no documents of the period, but none goes untold.
    TConsulta& naoAutorizadas = FDm.SaidasSemAutorizacao_CadCds;
    AbrePeriodo(naoAutorizadas);
    const TCampo codigo = naoAutorizadas.FieldByName("COD"), origemSaida = naoAutorizadas.FieldByName("ORIGEM"),
                 pedido = naoAutorizadas.FieldByName("PEDIDO");
    for (; !naoAutorizadas.Eof(); naoAutorizadas.Next())
        Aviso(AvisoSaidaSemAutorizacao(origemSaida.AsLargeInt(), codigo.AsLargeInt(), Codigo(pedido)));
    naoAutorizadas.Close();
    // The lists carry them without a situation; the exit pass passes them over.
    TConsulta& semSituacao = FDm.SaidasSemSituacao_CadCds;
    AbrePeriodo(semSituacao);
    const TPorTabela contadas = AvisaSaidasSemSituacao(semSituacao, [this](const std::string& m) { Aviso(m); });
    semSituacao.Close();
    for (size_t o = 0; o < relatados.size(); ++o)
        relatados[o] += contadas[o];
    TConsulta& repetidos = FDm.DocumentosRepetidos_CadCds;
    AbrePeriodo(repetidos);
    AvisaDocumentosRepetidos(repetidos, [this](const std::string& m) { Erro(m); });
    repetidos.Close();
    return relatados;
}

// A document of the list that block C cannot write, or does not write, is told: never left out
// without a word. Whether it is written.
bool TGeracaoFiscal::Escrevivel(const std::string& documento, const std::string& modelo, bool semParticipante,
                                const char* participante)
{
    if (modelo.empty()) {
        Erro(documento + ": modelo do documento não informado no ERP; não foi incluído no arquivo (registro C100).");
        return false;
    }
    if (!ModeloAceito(modelo)) {
        Aviso(documento + ": modelo " + modelo + " não é escrito no bloco C; não foi incluído no arquivo.");
        return false;
    }
    // An NFC-e names no participant; every other document of the file needs its 0150.
    if (semParticipante && modelo != "65") {
        Erro(documento + ": " + participante + " não cadastrado no ERP (tabela ENT); não foi incluído no arquivo "
                                               "(registro C100).");
        return false;
    }
    return true;
}

// The period's documents counted table by table against those written or reported: a document the
// queries lost on the way (a gap the joins did not foresee) is an error, not a silent omission.
void TGeracaoFiscal::ConfereDocumentos(const TPorTabela& tratados)
{
    TConsulta& q = FDm.DocumentosDoPeriodo_CadCds;
    AbrePeriodo(q);
    for (const std::string& diferenca : DiferencasDocumentos(LeDocumentosPorTabela(q), tratados))
        Erro(diferenca);
    q.Close();
}

// Documents between two instalments of block C in the file.
constexpr int DocumentosPorParte = 500;

void TGeracaoFiscal::ConcluiC100()
{
    if (!FC100Aberto)
        return;
    try {
        FApuracaoICMS.AdicionaC100(*FC100Aberto);
        if (FSped.Bloco_0().Registro0000().IND_ATIV == atIndustrial)
            FConsolidacaoIPI.AdicionaC100(*FC100Aberto);
    } catch (const ECurrencyOverflow& e) {
        const TRegistroC100& r = *FC100Aberto;
        throw std::runtime_error("Documento " + r.NUM_DOC + " (modelo " + r.COD_MOD + ", série " + r.SER +
                                 "): a soma do seu ICMS (VL_ICMS) ou IPI (VL_IPI) aos totais da apuração (E110, "
                                 "E520) passa do limite que o programa comporta; confira os valores no ERP (" +
                                 e.what() + ").");
    }
    FC100Aberto = nullptr;
}

TRegistroC100* TGeracaoFiscal::NovoC100()
{
    ConcluiC100();
    if (FSped.Gerando() && ++FC100Escritos % DocumentosPorParte == 0)
        FSped.WriteBloco_C(false);
    return FC100Aberto = FSped.Bloco_C().RegistroC100New();
}

// A document list, run once and kept in a temporary file: a first pass takes the key of each row
// (and, for exits, its table); the list is left on its first row for the second.
TListaDocumentos TGeracaoFiscal::LeListaDocumentos(TConsulta& lista, bool saida)
{
    AbrePeriodo(lista, TLeitura::EmArquivo);
    TListaDocumentos documentos;
    const TCampo cod = lista.FieldByName("COD");
    const std::optional<TCampo> origem = saida ? std::optional<TCampo>(lista.FieldByName("ORIGEM")) : std::nullopt;
    for (; !lista.Eof(); lista.Next())
        documentos.Adiciona(ChaveDocumento(cod.AsLargeInt(), origem ? origem->AsLargeInt() : 0));
    lista.First();
    documentos.Conclui();
    return documentos;
}

void TGeracaoFiscal::Bloco_C()
{
    Etapa("Bloco C");
    FApuracaoICMS = TApuracaoICMS();
    FConsolidacaoIPI = TConsolidacaoIPI();
    FC100Aberto = nullptr;
    FC100Escritos = 0;
    TBloco_C& bloco = FSped.Bloco_C();
    TRegistroC001* c001 = bloco.RegistroC001New();
    // First, so the step shown while the documents are written stays that of their query.
    TPorTabela tratados = DocumentosSemItens();
    // The lists are not held in memory: a big month has hundreds of thousands of documents, and what
    // the walk of their children needs is the position of each key.
    TConsulta& entradas = FDm.RegistroC100E_CadCds;
    TListaDocumentos listaEntradas = LeListaDocumentos(entradas, false);
    TConsulta& saidas = FDm.RegistroC100S_CadCds;
    TListaDocumentos listaSaidas = LeListaDocumentos(saidas, true);
    const int nEntradas = listaEntradas.Documentos();
    const int nSaidas = listaSaidas.Documentos();
    if (nEntradas == 0 && nSaidas == 0) {
        c001->IND_MOV = imSemDados;
        ConfereDocumentos(tratados);
        return;
    }
    c001->IND_MOV = imComDados;
    const bool perfilAouB = FOpcoes.Perfil != 2;
    const TLeituraDocumento::TAviso aviso = [this](const std::string& m) { Aviso(m); };
    CarregaContas();

    // Entry pass: the children of every entry read once for the period, walked beside the list.
    TFilhos filhosEntradas;
    if (nEntradas > 0)
        AbreFilhos(filhosEntradas, listaEntradas, false, FDm.RegistroC110_CadCds, FDm.RegistroC113_CadCds,
                   &FDm.RegistroC120_CadCds, FDm.RegistroC170E_CadCds, FDm.RegistroC190E_CadCds);
    // The second pass over the lists, one row at a time.
    {
        const TConsulta& q = entradas;
        const TCamposC100 campos(q);
        const TCampo cnpjCpf = q.FieldByName("CNPJ_CPF"), cancelamento = q.FieldByName("COD_CANCELAMENTO");
        for (; !q.Eof(); Avanca(entradas)) {
            const int i = listaEntradas.Proxima(ChaveDocumento(campos.COD.AsLargeInt(), 0));
            if (i < 0)
                continue;
            ++tratados[0];
            const std::string modelo = Codigo(campos.COD_MODELO);
            const std::string documento = Documento(campos, "Nota de entrada");
            if (!Escrevivel(documento, modelo, campos.COD_PART.IsNull(), "emitente"))
                continue;
            const std::string emitente = Codigo(campos.IND_EMIT);
            const bool propria = emitente == "P";
            TRegistroC100* r = NovoC100();
            r->IND_OPER = tpEntradaAquisicao;
            r->IND_EMIT = propria ? edEmissaoPropria : edTerceiros;
            if (FProgresso)
                FProgresso->ProcessaMensagens();
            VerificaInterrupcao();
            if (modelo != "65")
                r->COD_PART = std::to_string(campos.COD_PART.AsLargeInt());
            r->COD_MOD = modelo;
            const size_t tamanhoDoc = Utf8Length(cnpjCpf.AsString());
            if (tamanhoDoc == 14)
                r->COD_SIT = cancelamento.AsString() == "135" ? sdCancelado : sdRegular;
            else if (tamanhoDoc == 11)
                r->COD_SIT = sdRegimeEspecNEsp;
            r->SER = campos.SERIE.AsString();
            const TLeituraDocumento leitura(documento, "C100", aviso);
            r->NUM_DOC = leitura.Numero(campos.NUM_DOC, "NUM_DOC");
            r->CHV_NFE = r->COD_SIT == sdDoctoNumInutilizada ? std::string() : campos.CHAVE_NFE.AsString();
            if (FormaReduzida(r->COD_SIT)) {
                r->COD_PART.clear();
                continue;
            }
            PreencheValores(*r, campos, leitura);

            TFilhos& f = filhosEntradas;
            if (perfilAouB && modelo != "65" && f.C110->Em(i)) {
                const TConsulta& t110 = f.C110->Linha();
                if (!t110.FieldByName("TXT").IsNull() && !Texto(t110, "TXT").empty()) {
                    TRegistroC110* t = bloco.RegistroC110New();
                    t->COD_INF = std::string(Utf8Left(Texto(t110, "COD_INFORMACAO"), 6));
                    t->TXT_COMPL = std::string(Utf8Left(DepoisDe(LimpaTexto(Texto(t110, "TXT"), true), 28), 255));
                    if (f.C113->Em(i))
                        PreencheC113(*bloco.RegistroC113New(), f.C113->Linha(), propria);
                }
            }
            if (f.C120->Em(i)) {
                const TConsulta& t120 = f.C120->Linha();
                const int64_t pais = t120.FieldByName("PAIS").AsLargeInt();
                if (pais > 0 && pais != 105) {
                    TRegistroC120* m = bloco.RegistroC120New();
                    m->COD_DOC_IMP = diSimplificadaImport;
                    m->NUM_DOC__IMP = Texto(t120, "NUM_DOC_IMP");
                    m->PIS_IMP = Valor(t120, "PIS_IMP");
                    m->COFINS_IMP = Valor(t120, "COFINS_IMP");
                    m->NUM_ACDRAW = Texto(t120, "NUM_ACDRAW");
                }
            }
            if (perfilAouB && emitente == "T") {
                int k = 0;
                for (bool ha = f.C170->Em(i); ha; ha = f.C170->Proxima(i))
                    PreencheC170(*bloco.RegistroC170New(), *f.CamposC170, ++k, documento,
                                 ContaNatureza(f.CamposC170->NAT_ID), aviso);
            }
            for (bool ha = f.C190->Em(i); ha; ha = f.C190->Proxima(i))
                PreencheC190(*bloco.RegistroC190New(), *f.CamposC190, true, documento, aviso);
        }
    }
    filhosEntradas.Solta();
    for (TConsulta* q : {&entradas, &FDm.RegistroC110_CadCds, &FDm.RegistroC113_CadCds, &FDm.RegistroC120_CadCds,
                         &FDm.RegistroC170E_CadCds, &FDm.RegistroC190E_CadCds})
        q->Close();

    // Exit pass.
    TFilhos filhos;
    if (nSaidas > 0)
        AbreFilhos(filhos, listaSaidas, true, FDm.RegistroC110Saida_CadCds, FDm.RegistroC113Saida_CadCds, nullptr,
                   FDm.RegistroC170S_CadCds, FDm.RegistroC190S_CadCds);
    const int total = nEntradas + nSaidas;
    // The bar moves past the entries, and one step more when there were any.
    const int baseProgresso = nEntradas + (nEntradas > 0 ? 1 : 0);
    {
        const TConsulta& q = saidas;
        const TCamposC100 campos(q);
        const TCampo origem = q.FieldByName("ORIGEM"), situacao = q.FieldByName("SITUACAO");
        for (; !q.Eof(); Avanca(saidas)) {
            const int i = listaSaidas.Proxima(ChaveDocumento(campos.COD.AsLargeInt(), origem.AsLargeInt()));
            if (i < 0)
                continue;
            const int posicao = i + 1;
            if (FProgresso) {
                FProgresso->Notas(posicao + nEntradas, total);
                FProgresso->ProcessaMensagens();
            }
            VerificaInterrupcao();
            // An answer no situation holds was told and counted with the documents without items.
            const bool semSituacao = situacao.IsNull();
            if (!semSituacao)
                ++tratados.at(origem.AsInteger());
            const std::string modelo = Codigo(campos.COD_MODELO);
            const std::string documento = Documento(campos, "Documento de saída");
            // Cancelled, denied and voided documents are written without their participant.
            const bool semParticipante = Codigo(situacao) == "00" && campos.COD_PART.IsNull();
            if (!semSituacao && Escrevivel(documento, modelo, semParticipante, "destinatário")) {
                TRegistroC100* r = NovoC100();
                r->IND_OPER = tpSaidaPrestacao;
                r->IND_EMIT = edEmissaoPropria;
                r->COD_MOD = modelo;
                r->COD_SIT = Converte([&] { return TextToCodSit(Codigo(situacao)); }, documento);
                r->SER = campos.SERIE.AsString();
                r->NUM_DOC = TLeituraDocumento(documento, "C100", aviso).Numero(campos.NUM_DOC, "NUM_DOC");
                // A voided number has no key.
                r->CHV_NFE = r->COD_SIT == sdDoctoNumInutilizada ? std::string() : campos.CHAVE_NFE.AsString();
                if (!FormaReduzida(r->COD_SIT))
                    SaidaRegular(*r, campos, origem.AsInteger(), documento, i, filhos);
            }
            if (FProgresso)
                FProgresso->Barra(posicao + baseProgresso, total);
        }
    }
    ConcluiC100();
    if (FSped.Gerando())
        FSped.WriteBloco_C(true);
    filhos.Solta();
    for (TConsulta* q : {&saidas, &FDm.RegistroC110Saida_CadCds, &FDm.RegistroC113Saida_CadCds,
                         &FDm.RegistroC170S_CadCds, &FDm.RegistroC190S_CadCds})
        q->Close();
    ConfereDocumentos(tratados);
}
