// Block C of the EFD Contribuições run: the period's invoices one by one (C100 with C170 or, for
// NFC-e, C175), or the NF-e sales consolidated by item (C180 with C181 and C185) beside the other
// exits as documents. Each list is read once for the whole period, ordered by document, and walked
// beside its lines in one pass.
#include "GeracaoContribuicoes.h"

#include <algorithm>
#include <set>

#include "CamposConsulta.h"
#include "LeituraDocumento.h"
#include "LimpaTexto.h"
#include "RemoveAcentos.h"
#include "ValorContribuicao.h"

using namespace epc;

namespace {
// The models this file carries in C100.
bool ModeloC100(const std::string& modelo)
{
    // Only models "01", "1B", "55" and "65" pass. Any other document is warned about and left out
    // by Entradas and Saidas.
    static const std::set<std::string> Modelos = {"01", "1B", "55", "65"};
    return Modelos.count(modelo) > 0;
}

TCstIpi CstIpi(std::string texto)
{
    // A code kept as a number comes as "0": it is "00", as the fiscal file writes it.
    if (texto.size() == 1)
        texto.insert(0, 1, '0');
    // Scans every value below stipiVazio and compares its text. Text that matches none gives
    // stipiVazio.
    for (int v = 0; v < stipiVazio; ++v)
        if (CstIpiToText(static_cast<TCstIpi>(v)) == texto)
            return static_cast<TCstIpi>(v);
    return stipiVazio;
}

// "02" is cancelled, "04" denied and "05" voided. Every other code, the empty one included, is
// regular.
TCodSit Situacao(const std::string& codigo)
{
    if (codigo == "02")
        return sdfCancelado;
    if (codigo == "04")
        return sdfDenegado;
    if (codigo == "05")
        return sdfInutilizado;
    return sdfRegular;
}

// Used where a record field takes a double rather than a Currency.
double Numero(Currency c) { return c.ToDouble(); }

// The columns of a document's line, resolved once per statement.
struct TColunasLinha {
    // Each column is looked up by name once. The loops read the fields again after every Avanca
    // and rely on them giving the current row's value.
    explicit TColunasLinha(const TConsulta& q)
        : CODIGO(q.FieldByName("CODIGO")), DESCRICAO(q.FieldByName("DESCRICAO")),
          QUANTIDADE(q.FieldByName("QUANTIDADE")), UNIDADE(q.FieldByName("UNIDADE")),
          VALOR_TOTAL_ITEM(q.FieldByName("VALOR_TOTAL_ITEM")), VALOR_DESCONTO(q.FieldByName("VALOR_DESCONTO")),
          CST_ICMS(q.FieldByName("CST_ICMS")), CFOP(q.FieldByName("CFOP")), NAT_ID(q.FieldByName("NAT_ID")),
          ICMS_BASE(q.FieldByName("ICMS_BASE")), ALIQUOTA_ICMS(q.FieldByName("ALIQUOTA_ICMS")),
          VL_ICMS(q.FieldByName("VL_ICMS")), ICMS_BASE_ST(q.FieldByName("ICMS_BASE_ST")),
          ALIQUOTA_ICMS_ST(q.FieldByName("ALIQUOTA_ICMS_ST")), VL_ICMS_ST(q.FieldByName("VL_ICMS_ST")),
          CST_IPI(q.FieldByName("CST_IPI")), VL_BASE_IPI(q.FieldByName("VL_BASE_IPI")),
          ALIQUOTA_IPI(q.FieldByName("ALIQUOTA_IPI")), VALOR_IPI(q.FieldByName("VALOR_IPI")),
          CST_PIS(q.FieldByName("CST_PIS")), VL_BASE_PIS(q.FieldByName("VL_BASE_PIS")),
          PER_ALIQ_PIS(q.FieldByName("PER_ALIQ_PIS")), VL_PIS(q.FieldByName("VL_PIS")),
          CST_COFINS(q.FieldByName("CST_COFINS")), VL_BASE_COFINS(q.FieldByName("VL_BASE_COFINS")),
          PER_ALIQ_COFINS(q.FieldByName("PER_ALIQ_COFINS")), VL_COFINS(q.FieldByName("VL_COFINS")),
          DOC(q.FieldByName("DOC"))
    {
    }
    TCampo CODIGO, DESCRICAO, QUANTIDADE, UNIDADE, VALOR_TOTAL_ITEM, VALOR_DESCONTO, CST_ICMS, CFOP, NAT_ID, ICMS_BASE,
        ALIQUOTA_ICMS, VL_ICMS, ICMS_BASE_ST, ALIQUOTA_ICMS_ST, VL_ICMS_ST, CST_IPI, VL_BASE_IPI, ALIQUOTA_IPI,
        VALOR_IPI, CST_PIS, VL_BASE_PIS, PER_ALIQ_PIS, VL_PIS, CST_COFINS, VL_BASE_COFINS, PER_ALIQ_COFINS, VL_COFINS,
        DOC;
};

// The columns of a document of either list.
struct TColunasDocumento {
    // The member VLR_COFINS is read from the column named "VLR_CONFINS".
    explicit TColunasDocumento(const TConsulta& q)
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
          VLR_COFINS(q.FieldByName("VLR_CONFINS")), VLR_PIS_ST(q.FieldByName("VLR_PIS_ST")),
          VLR_COFINS_ST(q.FieldByName("VLR_COFINS_ST"))
    {
    }
    TCampo COD, IND_EMIT, COD_PART, COD_MODELO, SERIE, NUM_DOC, CHAVE_NFE, DATA_DOC, DATA_E_S, VALOR_DOC, IND_PGTO,
        VL_DESC, VL_ABAT_NT, VL_MERC, IND_FRETE, VLR_FRETE, VLR_SEG, VLR_OUT_DA, VLR_BASE_ICMS, VLR_ICMS,
        VLR_BASE_ICMS_SUB, VLR_ICMS_SUB, VLR_IPI, VLR_PIS, VLR_COFINS, VLR_PIS_ST, VLR_COFINS_ST;
};

// The amounts of a regular document.
void Valores(TRegistroC100& r, const TColunasDocumento& d, const TLeituraDocumento& l)
{
    // VL_DOC comes from l.Total, given the stored document total and the list of its parts. The
    // other amounts are copied as read.
    r.DT_DOC = d.DATA_DOC.AsDate();
    r.DT_E_S = d.DATA_E_S.AsDate();
    r.VL_DOC = l.Total(d.VALOR_DOC, {d.VL_MERC, d.VL_DESC, d.VLR_IPI, d.VLR_ICMS_SUB, d.VLR_FRETE, d.VLR_SEG, d.VLR_OUT_DA});
    r.IND_PGTO = TextToIndPgto(Codigo(d.IND_PGTO));
    r.VL_DESC = d.VL_DESC.AsCurrency();
    r.VL_ABAT_NT = d.VL_ABAT_NT.AsCurrency();
    r.VL_MERC = d.VL_MERC.AsCurrency();
    const std::string frete = Codigo(d.IND_FRETE);
    // An empty freight indicator is sent as "9".
    r.IND_FRT = TextToIndFrt(frete.empty() ? "9" : frete);
    r.VL_FRT = d.VLR_FRETE.AsCurrency();
    r.VL_SEG = d.VLR_SEG.AsCurrency();
    r.VL_OUT_DA = d.VLR_OUT_DA.AsCurrency();
    r.VL_BC_ICMS = d.VLR_BASE_ICMS.AsCurrency();
    r.VL_ICMS = d.VLR_ICMS.AsCurrency();
    r.VL_BC_ICMS_ST = d.VLR_BASE_ICMS_SUB.AsCurrency();
    r.VL_ICMS_ST = d.VLR_ICMS_SUB.AsCurrency();
    r.VL_IPI = d.VLR_IPI.AsCurrency();
    r.VL_PIS = d.VLR_PIS.AsCurrency();
    r.VL_COFINS = d.VLR_COFINS.AsCurrency();
    r.VL_PIS_ST = d.VLR_PIS_ST.AsCurrency();
    r.VL_COFINS_ST = d.VLR_COFINS_ST.AsCurrency();
}
} // namespace

void TGeracaoContribuicoes::Bloco_C()
{
    TBloco_C& b = FSped.Bloco_C();
    // Writes C001 and C010, counts the period's documents, reads the lists in the mode the options
    // choose, and then checks the counts. The order matters: DocumentosSemItens must count its
    // documents before the lists do.
    b.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC010& c010 = *b.RegistroC010New();
    c010.CNPJ = FEmpresa.Cnpj;
    c010.IND_ESCRI = FOpcoes.Indicador == 0 ? IndEscriConsolidado : IndEscriIndividualizado;
    // The period's documents by table: the progress total, and at the end what every one must have become.
    TConsulta& contagem = FDm.Cont_DocumentosDoPeriodo_CadCds;
    AbrePeriodo(contagem);
    // FNoPeriodo holds the count of each source table, indexed by origin. Their sum is the
    // progress total.
    FNoPeriodo = LeDocumentosPorTabela(contagem);
    contagem.Close();
    for (const int64_t n : FNoPeriodo)
        FTotalNoPeriodo += n;
    DocumentosSemItens();
    // Indicador 0 is consolidated mode. Entradas and Saidas with true write every model except 55,
    // then C180 and C190 carry the model-55 exits and purchases. Any other value writes every
    // document individually.
    if (FOpcoes.Indicador == 0) {
        // NFC-e and paper invoices are not consolidated by item: they stay documents, ahead of the
        // C180 in the file.
        Entradas(true);
        Saidas(true);
        BlocoCConsolidado();
        EntradasConsolidadas();
    } else
        BlocoCIndividual(c010);
    // Runs last, after every list has counted what it handled.
    ConfereDocumentos();
}

void TGeracaoContribuicoes::ConfereDocumentos()
{
    // Each difference DiferencasDocumentos finds between the period's counts and the handled
    // counts is reported as an error.
    for (const std::string& diferenca : DiferencasDocumentos(FNoPeriodo, FTratados))
        Erro(diferenca);
}

void TGeracaoContribuicoes::Tratados(int64_t origem, int64_t quantidade)
{
    // The origin indexes FTratados through at(), which checks the index.
    FTratados.at(static_cast<size_t>(origem)) += quantidade;
    FTotalTratados += quantidade;
    if (!FProgresso)
        return;
    const int feitos = static_cast<int>(FTotalTratados);
    // The total is never below the count done. With 120 handled against 100 expected, the bar
    // shows 120 of 120 instead of going past the end.
    const int total = static_cast<int>(std::max(FTotalTratados, FTotalNoPeriodo));
    FProgresso->Notas(feitos, total);
    FProgresso->Barra(feitos, total);
    FProgresso->ProcessaMensagens();
}

namespace {
// Size of a part of block C that is handed to the writer early.
constexpr int DocumentosPorParte = 500;
}

void TGeracaoContribuicoes::ProximoDocumento()
{
    // The counter moves only while the writer is generating, thanks to the short-circuit. At the
    // 500th, 1000th and so on written document, the part built so far is sent ahead.
    if (FSped.Gerando() && ++FDocumentosNaParte % DocumentosPorParte == 0)
        FSped.AntecipaParteBloco_C();
}

// Documents the lists cannot carry (no lines in the ERP, or a stock count) are told by name.
void TGeracaoContribuicoes::DocumentosSemItens()
{
    // Each document here is counted as handled under its own origin and warned about by number,
    // series and code.
    TConsulta& q = FDm.Cont_DocumentosSemItens_CadCds;
    AbrePeriodo(q);
    for (; !q.Eof(); Avanca(q)) {
        const bool entrada = Codigo(q, "TIPO") == "E";
        Tratados(q.FieldByName("ORIGEM").AsInteger());
        Aviso(std::string(entrada ? "Nota de entrada " : "Documento de saída ") + Codigo(q, "NUM_DOC") + " (série " +
              Codigo(q, "SERIE") + ", código " + Codigo(q, "COD") + "): documento sem itens no ERP; não foi incluído no arquivo.");
    }
    // Exits the ERP never had authorised are no documents of the period, but none goes untold.
    TConsulta& naoAutorizadas = FDm.Cont_SaidasSemAutorizacao_CadCds;
    // These exits are warned about but not counted, since they are not among the period's
    // documents.
    AbrePeriodo(naoAutorizadas);
    const TCampo codigo = naoAutorizadas.FieldByName("COD"), origem = naoAutorizadas.FieldByName("ORIGEM"),
                 pedido = naoAutorizadas.FieldByName("PEDIDO");
    for (; !naoAutorizadas.Eof(); Avanca(naoAutorizadas))
        Aviso(AvisoSaidaSemAutorizacao(origem.AsLargeInt(), codigo.AsLargeInt(), Codigo(pedido)));
    // Exits without a situation are counted here. Saidas skips them later.
    SaidasSemSituacao(true);
    TConsulta& balanco = FDm.Cont_EntradasBalanco_CadCds;
    // Stock-balance entries are warned about only, and their count is left untouched.
    AbrePeriodo(balanco);
    for (; !balanco.Eof(); Avanca(balanco))
        Aviso("Nota de entrada " + Codigo(balanco, "NUM_DOC") + " (série " + Codigo(balanco, "SERIE") + ", código " +
              Codigo(balanco, "COD") + "): entrada de balanço (acerto de estoque), não é documento fiscal; não foi "
              "incluída no arquivo.");
}

// Exits whose answer is none the situation rule knows are no sales of any mode: each is told, and
// counted among the documents handled where block C holds them against the period's.
void TGeracaoContribuicoes::SaidasSemSituacao(bool conta)
{
    TConsulta& q = FDm.Cont_SaidasSemSituacao_CadCds;
    AbrePeriodo(q);
    // AvisaSaidasSemSituacao warns through this object and returns a count per origin index. When
    // conta is false the counts are dropped.
    const TDocumentosPorTabela contadas = AvisaSaidasSemSituacao(q, [this](const std::string& m) { Aviso(m); });
    q.Close();
    for (size_t o = 0; conta && o < contadas.size(); ++o)
        if (contadas[o] > 0)
            Tratados(static_cast<int64_t>(o), contadas[o]);
}

// The C010 is not used. Entries and exits are written with every model, NF-e included.
void TGeracaoContribuicoes::BlocoCIndividual(TRegistroC010&)
{
    Entradas(false);
    Saidas(false);
}

namespace {
// A C170 from the current line.
void PreencheC170(TRegistroC170& i, const TColunasLinha& l, int numero, const std::string& cfop, const std::string& conta)
{
    // numero is the line's position within its document, starting at 1. The CFOP also serves as
    // the nature code.
    i.NUM_ITEM = std::to_string(numero);
    i.COD_ITEM = std::to_string(l.CODIGO.AsLargeInt());
    i.DESCR_COMPL = RemoveAcentos(Codigo(l.DESCRICAO));
    i.QTD = l.QUANTIDADE.AsFloat();
    i.UNID = Codigo(l.UNIDADE);
    i.VL_ITEM = l.VALOR_TOTAL_ITEM.AsCurrency();
    i.VL_DESC = l.VALOR_DESCONTO.AsCurrency();
    i.IND_MOV = mfNao;
    const std::string cstIcms = Codigo(l.CST_ICMS);
    // An empty ICMS CST is sent as sticmsOutros.
    i.CST_ICMS = cstIcms.empty() ? sticmsOutros : TextToCstIcms(cstIcms);
    i.CFOP = cfop;
    i.COD_NAT = cfop;
    i.VL_BC_ICMS = l.ICMS_BASE.AsCurrency();
    i.ALIQ_ICMS = l.ALIQUOTA_ICMS.AsCurrency();
    i.VL_ICMS = l.VL_ICMS.AsCurrency();
    i.VL_BC_ICMS_ST = l.ICMS_BASE_ST.AsCurrency();
    i.ALIQ_ST = l.ALIQUOTA_ICMS_ST.AsCurrency();
    i.VL_ICMS_ST = l.VL_ICMS_ST.AsCurrency();
    i.CST_IPI = CstIpi(Codigo(l.CST_IPI));
    i.VL_BC_IPI = l.VL_BASE_IPI.AsCurrency();
    i.ALIQ_IPI = l.ALIQUOTA_IPI.AsCurrency();
    i.VL_IPI = l.VALOR_IPI.AsCurrency();
    const std::string cstPis = Codigo(l.CST_PIS);
    i.CST_PIS = TextToCstPis(cstPis);
    // For a CST that SemValor picks out, base, rate and amount keep their defaults. The same holds
    // for COFINS below.
    if (!SemValor(cstPis)) {
        i.VL_BC_PIS = Numero(l.VL_BASE_PIS.AsCurrency());
        i.ALIQ_PIS = l.PER_ALIQ_PIS.AsFloat();
        i.VL_PIS = Numero(l.VL_PIS.AsCurrency());
    }
    const std::string cstCofins = Codigo(l.CST_COFINS);
    i.CST_COFINS = TextToCstCofins(cstCofins);
    if (!SemValor(cstCofins)) {
        i.VL_BC_COFINS = Numero(l.VL_BASE_COFINS.AsCurrency());
        i.ALIQ_COFINS = l.PER_ALIQ_COFINS.AsFloat();
        i.VL_COFINS = Numero(l.VL_COFINS.AsCurrency());
    }
    i.COD_CTA = conta;
}
} // namespace

void TGeracaoContribuicoes::Entradas(bool semNfe)
{
    // Documents, lines and import data are read in sequence and sorted by document code, so they
    // are walked together in one pass. Each cursor is first moved past codes lower than the
    // current document.
    TConsulta& docs = FDm.Cont_RegistroC100E_CadCds;
    TConsulta& linhas = FDm.Cont_RegistroC170E_CadCds;
    TConsulta& importacoes = FDm.Cont_RegistroC120_CadCds;
    AbrePeriodo(docs, TLeitura::Sequencial);
    AbrePeriodo(linhas, TLeitura::Sequencial);
    AbrePeriodo(importacoes, TLeitura::Sequencial);
    const TColunasDocumento d(docs);
    const TColunasLinha l(linhas);
    const TCampo docImp = importacoes.FieldByName("DOC"), pais = importacoes.FieldByName("PAIS"),
                 numImp = importacoes.FieldByName("NUM_DOC_IMP"), pisImp = importacoes.FieldByName("PIS_IMP"),
                 cofinsImp = importacoes.FieldByName("COFINS_IMP"), acdraw = importacoes.FieldByName("NUM_ACDRAW");
    TBloco_C& b = FSped.Bloco_C();
    int cumulativo = 0;
    for (; !docs.Eof(); Avanca(docs)) {
        VerificaInterrupcao();
        // Counted before any skip, so every entry read is counted as handled, whether written or
        // not.
        Tratados(0);
        const int64_t cod = d.COD.AsLargeInt();
        while (!linhas.Eof() && l.DOC.AsLargeInt() < cod)
            Avanca(linhas);
        const std::string modelo = Codigo(d.COD_MODELO);
        const std::string nome = "Nota de entrada " + Codigo(d.NUM_DOC) + " (série " + Codigo(d.SERIE) + ", código " +
                                 std::to_string(cod) + ")";
        const bool propria = Codigo(d.IND_EMIT) == "P";
        // Skipped documents must consume their own lines, or the next document would read them as
        // its own.
        auto pulaLinhas = [&] {
            while (!linhas.Eof() && l.DOC.AsLargeInt() == cod)
                Avanca(linhas);
        };
        if (!ModeloC100(modelo)) {
            Aviso(nome + ": modelo \"" + modelo + "\" não é escriturado no registro C100; não foi incluída no arquivo.");
            pulaLinhas();
            continue;
        }
        // Purchases give no credit under the cumulative incidence: entries are not booked.
        if (FOpcoes.Incidencia == 1) {
            ++cumulativo;
            pulaLinhas();
            continue;
        }
        if (propria && Codigo(d.CHAVE_NFE).empty()) {
            Aviso(nome + ": entrada própria sem chave de acesso (acerto de estoque), não é documento fiscal; não foi "
                         "incluída no arquivo.");
            pulaLinhas();
            continue;
        }
        // Consolidated by item with the other NF-e purchases (C190), from the same selection.
        if (semNfe && modelo == "55") {
            pulaLinhas();
            continue;
        }
        // Called only for documents that get a C100, so parts count written documents.
        ProximoDocumento();
        TRegistroC100& r = *b.RegistroC100New();
        r.IND_OPER = tpEntradaAquisicao;
        r.IND_EMIT = propria ? edEmissaoPropria : edTerceiros;
        r.COD_MOD = modelo;
        // The situation is read by column name from the query, not through d.
        r.COD_SIT = TextToCodSit(Codigo(docs, "COD_SIT"));
        r.SER = Codigo(d.SERIE);
        r.NUM_DOC = Codigo(d.NUM_DOC);
        r.CHV_NFE = Codigo(d.CHAVE_NFE);
        // A cancelled document keeps only the identification filled so far, and its lines are
        // skipped.
        if (DocumentoCancelado(r.COD_SIT)) {
            pulaLinhas();
            continue;
        }
        // With no participant code, the C100 is still written without one and reported as an
        // error.
        if (d.COD_PART.IsNull()) {
            Erro(nome + ": emitente não encontrado no cadastro do ERP; o documento sai sem participante.");
        } else {
            r.COD_PART = std::to_string(d.COD_PART.AsLargeInt());
            UsaParticipante(d.COD_PART.AsLargeInt(), nome);
        }
        Valores(r, d, TLeituraDocumento(nome, "C100", [this](const std::string& m) { Aviso(m); }));
        // An import: the first row of its import data, when the issuer's country is not Brazil.
        while (!importacoes.Eof() && docImp.AsLargeInt() < cod)
            Avanca(importacoes);
        // Only the first import row of the document is used, and only when the country is present
        // and differs from 105. Any further rows for the same document are passed over by the next
        // document's advance.
        if (!importacoes.Eof() && docImp.AsLargeInt() == cod && !pais.IsNull() && pais.AsLargeInt() != 105) {
            TRegistroC120& m = *b.RegistroC120New();
            m.COD_DOC_IMP = diSimplificadaImport;
            m.NUM_DOC_IMP = Codigo(numImp);
            m.VL_PIS_IMP = pisImp.AsCurrency();
            m.VL_COFINS_IMP = cofinsImp.AsCurrency();
            m.NUM_ACDRAW = Codigo(acdraw);
        }
        int numero = 0;
        // Lines are numbered in the order they are read. Each one records its nature, item and
        // unit, and maps NAT_ID to the account through Conta.
        for (; !linhas.Eof() && l.DOC.AsLargeInt() == cod; Avanca(linhas)) {
            const std::string cfop = UsaNatureza(Codigo(l.CFOP));
            TRegistroC170& i = *b.RegistroC170New();
            PreencheC170(i, l, ++numero, cfop, Conta(l.NAT_ID.AsLargeInt()));
            UsaItem(l.CODIGO.AsLargeInt(), nome);
            UsaUnidade(i.UNID, i.COD_ITEM);
        }
    }
    if (cumulativo > 0)
        Aviso(std::to_string(cumulativo) + " notas de entrada não entram no arquivo: na incidência cumulativa as "
                                           "aquisições não geram crédito.");
}

void TGeracaoContribuicoes::Saidas(bool semNfe)
{
    // The exits come from more than one source table. Each list is ordered by the pair (ORIGEM,
    // document code), and std::pair compares origin first: for example, (1, 900) comes before (2,
    // 5).
    TConsulta& docs = FDm.Cont_RegistroC100S_CadCds;
    TConsulta& linhas = FDm.Cont_RegistroC170S_CadCds;
    TConsulta& cfops = FDm.Cont_RegistroC175_CadCds;
    TConsulta& textos = FDm.Cont_TextosNfce_CadCds;
    AbrePeriodo(docs, TLeitura::Sequencial);
    AbrePeriodo(linhas, TLeitura::Sequencial);
    AbrePeriodo(cfops, TLeitura::Sequencial);
    AbrePeriodo(textos, TLeitura::Sequencial);
    const TCampo origemTexto = textos.FieldByName("ORIGEM"), docTexto = textos.FieldByName("DOC"),
                 texto = textos.FieldByName("TXT");
    const TColunasDocumento d(docs);
    const TCampo origemDoc = docs.FieldByName("ORIGEM"), situacao = docs.FieldByName("SITUACAO");
    const TColunasLinha l(linhas);
    const TCampo origemLinha = linhas.FieldByName("ORIGEM");
    const TCampo origem175 = cfops.FieldByName("ORIGEM"), doc175 = cfops.FieldByName("DOC"),
                 cfop175 = cfops.FieldByName("CFOP"), cstPis175 = cfops.FieldByName("CST_PIS"),
                 aliqPis175 = cfops.FieldByName("ALIQ_PIS"), cstCofins175 = cfops.FieldByName("CST_COFINS"),
                 aliqCofins175 = cfops.FieldByName("ALIQ_COFINS"), vlOpr175 = cfops.FieldByName("VL_OPR"),
                 desc175 = cfops.FieldByName("VL_DESC"),
                 bcPis175 = cfops.FieldByName("VL_BC_PIS"), bcCofins175 = cfops.FieldByName("VL_BC_COFINS"),
                 nat175 = cfops.FieldByName("NAT_ID");
    using TChave = std::pair<int64_t, int64_t>;
    auto chaveLinha = [&] { return TChave{origemLinha.AsLargeInt(), l.DOC.AsLargeInt()}; };
    auto chave175 = [&] { return TChave{origem175.AsLargeInt(), doc175.AsLargeInt()}; };
    auto chaveTexto = [&] { return TChave{origemTexto.AsLargeInt(), docTexto.AsLargeInt()}; };
    TBloco_C& b = FSped.Bloco_C();
    for (; !docs.Eof(); Avanca(docs)) {
        VerificaInterrupcao();
        // Told and counted with the documents without items.
        if (situacao.IsNull())
            continue;
        const TChave chave{origemDoc.AsLargeInt(), d.COD.AsLargeInt()};
        // Counted under the document's origin before the model checks, so skipped NF-e and unknown
        // models still count.
        Tratados(chave.first);
        // Lines and C175 rows are aligned before any skip. A skipped document's rows are passed
        // over by the next document's advance, so no separate skip is needed here.
        while (!linhas.Eof() && chaveLinha() < chave)
            Avanca(linhas);
        while (!cfops.Eof() && chave175() < chave)
            Avanca(cfops);
        const std::string modelo = Codigo(d.COD_MODELO);
        if (semNfe && modelo == "55")
            continue;
        const std::string nome = std::string(modelo == "65" ? "NFC-e " : "Nota de saída ") + Codigo(d.NUM_DOC) +
                                 " (série " + Codigo(d.SERIE) + ", código " + std::to_string(chave.second) + ")";
        if (!ModeloC100(modelo)) {
            Aviso(nome + ": modelo \"" + modelo + "\" não é escriturado no registro C100; não foi incluída no arquivo.");
            continue;
        }
        // The company's own exits are its own documents, whatever the ERP's issue type says.
        ProximoDocumento();
        TRegistroC100& r = *b.RegistroC100New();
        r.IND_OPER = tpSaidaPrestacao;
        r.IND_EMIT = edEmissaoPropria;
        r.COD_MOD = modelo;
        r.COD_SIT = Situacao(Codigo(situacao));
        r.SER = Codigo(d.SERIE);
        r.NUM_DOC = Codigo(d.NUM_DOC);
        // A voided number carries no access key.
        r.CHV_NFE = r.COD_SIT == sdfInutilizado ? std::string() : Codigo(d.CHAVE_NFE);
        if (DocumentoCancelado(r.COD_SIT))
            continue;
        // NFC-e carries no participant.
        if (modelo != "65") {
            if (d.COD_PART.IsNull()) {
                Erro(nome + ": destinatário não encontrado no cadastro do ERP; o documento sai sem participante.");
            } else {
                r.COD_PART = std::to_string(d.COD_PART.AsLargeInt());
                UsaParticipante(d.COD_PART.AsLargeInt(), nome);
            }
        }
        Valores(r, d, TLeituraDocumento(nome, "C100", [this](const std::string& m) { Aviso(m); }));
        // For NFC-e, one C175 is written per CFOP row, and every one of them carries the
        // document's first text row, cleaned. PIS and COFINS amounts are computed from base and
        // rate by ValorContribuicao rather than read. The line rows are not used.
        if (modelo == "65") {
            while (!textos.Eof() && chaveTexto() < chave)
                Avanca(textos);
            const std::string informacao =
                !textos.Eof() && chaveTexto() == chave ? LimpaTexto(Codigo(texto), false) : std::string();
            for (; !cfops.Eof() && chave175() == chave; Avanca(cfops)) {
                TRegistroC175& c = *b.RegistroC175New();
                c.CFOP = Codigo(cfop175);
                c.VL_OPR = Numero(vlOpr175.AsCurrency());
                c.VL_DESC = Numero(desc175.AsCurrency());
                c.INFO_COMPL = informacao;
                const std::string cstPis = Codigo(cstPis175), cstCofins = Codigo(cstCofins175);
                c.CST_PIS = TextToCstPis(cstPis);
                c.CST_COFINS = TextToCstCofins(cstCofins);
                const std::string operacao = nome + ", CFOP " + c.CFOP;
                // The rate is checked for every CFOP row, including those whose CST carries no
                // amounts.
                ConfereAliquota(cstPis, aliqPis175, epc::TTributo::Pis, operacao);
                ConfereAliquota(cstCofins, aliqCofins175, epc::TTributo::Cofins, operacao);
                if (!SemValor(cstPis)) {
                    const Currency base = bcPis175.AsCurrency(), aliquota = aliqPis175.AsCurrency();
                    c.VL_BC_PIS = Numero(base);
                    c.ALIQ_PIS = Numero(aliquota);
                    c.VL_PIS = Numero(ValorContribuicao(base, aliquota));
                }
                if (!SemValor(cstCofins)) {
                    const Currency base = bcCofins175.AsCurrency(), aliquota = aliqCofins175.AsCurrency();
                    c.VL_BC_COFINS = Numero(base);
                    c.ALIQ_COFINS = Numero(aliquota);
                    c.VL_COFINS = Numero(ValorContribuicao(base, aliquota));
                }
                c.COD_CTA = Conta(nat175.AsLargeInt());
            }
            // NFC-e gets no C170. Its line rows are passed over by the next document's advance.
            continue;
        }
        int numero = 0;
        for (; !linhas.Eof() && chaveLinha() == chave; Avanca(linhas)) {
            const std::string cfop = UsaNatureza(Codigo(l.CFOP));
            TRegistroC170& i = *b.RegistroC170New();
            PreencheC170(i, l, ++numero, cfop, Conta(l.NAT_ID.AsLargeInt()));
            UsaItem(l.CODIGO.AsLargeInt(), nome);
            UsaUnidade(i.UNID, i.COD_ITEM);
            ConfereAliquota(Codigo(l.CST_PIS), l.PER_ALIQ_PIS, epc::TTributo::Pis, nome);
            ConfereAliquota(Codigo(l.CST_COFINS), l.PER_ALIQ_COFINS, epc::TTributo::Cofins, nome);
        }
        // A document whose lines none matched keeps its C100 and is reported as an error.
        if (numero == 0)
            Erro(nome + ": documento sem itens legíveis no ERP; o registro C100 sai sem C170.");
    }
}

namespace {
// The columns of C181 or C185, resolved once per statement.
struct TColunasConsolidado {
    // Shared by C181 and C185, which come from different queries with the same columns.
    explicit TColunasConsolidado(const TConsulta& q)
        : COD_MOD(q.FieldByName("COD_MOD")), CODIGO(q.FieldByName("CODIGO")), CST(q.FieldByName("CST")),
          CFOP(q.FieldByName("CFOP")), VL_ITEM(q.FieldByName("VL_ITEM")), VL_DESC(q.FieldByName("VL_DESC")),
          VL_BC(q.FieldByName("VL_BC")), ALIQ(q.FieldByName("ALIQ")), NAT_ID(q.FieldByName("NAT_ID"))
    {
    }
    TCampo COD_MOD, CODIGO, CST, CFOP, VL_ITEM, VL_DESC, VL_BC, ALIQ, NAT_ID;
};

// The columns of C191 or C195, resolved once per statement.
struct TColunasCompra {
    explicit TColunasCompra(const TConsulta& q)
        : CODIGO(q.FieldByName("CODIGO")), CNPJ_CPF(q.FieldByName("CNPJ_CPF")), CST(q.FieldByName("CST")),
          CFOP(q.FieldByName("CFOP")), ALIQ(q.FieldByName("ALIQ")), VL_ITEM(q.FieldByName("VL_ITEM")),
          VL_DESC(q.FieldByName("VL_DESC")), VL_BC(q.FieldByName("VL_BC")), NAT_ID(q.FieldByName("NAT_ID"))
    {
    }
    TCampo CODIGO, CNPJ_CPF, CST, CFOP, ALIQ, VL_ITEM, VL_DESC, VL_BC, NAT_ID;
};

// The item's key of the consolidation: model and item code.
using TChaveConsolidado = std::pair<std::string, int64_t>;
// Compares the model text first and then the code, so ("55", 7) comes before ("65", 3). The
// queries must be ordered the same way for the merge to find every row.
TChaveConsolidado Chave(const TCampo& modelo, const TCampo& codigo) { return {Codigo(modelo), codigo.AsLargeInt()}; }
} // namespace

void TGeracaoContribuicoes::BlocoCConsolidado()
{
    // One C180 is written per consolidated item row. The PIS and COFINS rows with the same (model,
    // item) key follow it, found by moving their cursors forward.
    TConsulta& itens = FDm.Cont_RegistroC180_CadCds;
    TConsulta& pis = FDm.Cont_RegistroC181_CadCds;
    TConsulta& cofins = FDm.Cont_RegistroC185_CadCds;
    AbrePeriodo(itens, TLeitura::Sequencial);
    AbrePeriodo(pis, TLeitura::Sequencial);
    AbrePeriodo(cofins, TLeitura::Sequencial);
    const TCampo modelo = itens.FieldByName("COD_MOD"), codigo = itens.FieldByName("CODIGO"),
                 inicio = itens.FieldByName("DT_DOC_INI"), fim = itens.FieldByName("DT_DOC_FIN"),
                 ncm = itens.FieldByName("COD_NCM"), total = itens.FieldByName("VALOR_TOTAL_ITEM");
    const TColunasConsolidado p(pis), c(cofins);
    TBloco_C& b = FSped.Bloco_C();
    for (; !itens.Eof(); Avanca(itens)) {
        VerificaInterrupcao();
        const TChaveConsolidado atual = Chave(modelo, codigo);
        // Each C180 counts toward the early parts, as a document would.
        ProximoDocumento();
        TRegistroC180& r = *b.RegistroC180New();
        r.COD_MOD = atual.first;
        r.DT_DOC_INI = inicio.AsDate();
        r.DT_DOC_FIN = fim.AsDate();
        r.COD_ITEM = std::to_string(atual.second);
        r.COD_NCM = Codigo(ncm);
        r.VL_TOT_ITEM = total.AsCurrency();
        const std::string consolidacao = "consolidação do item " + std::to_string(atual.second) + " (modelo " +
                                         atual.first + ", registro C180)";
        // The item is recorded under a label naming the model, not a document.
        UsaItem(atual.second, "consolidação do modelo " + atual.first);
        while (!pis.Eof() && Chave(p.COD_MOD, p.CODIGO) < atual)
            Avanca(pis);
        for (; !pis.Eof() && Chave(p.COD_MOD, p.CODIGO) == atual; Avanca(pis)) {
            TRegistroC181& x = *b.RegistroC181New();
            const std::string cst = Codigo(p.CST);
            x.CST_PIS = TextToCstPis(cst);
            ConfereAliquota(cst, p.ALIQ, epc::TTributo::Pis, consolidacao + ", CFOP " + x.CFOP);
            x.CFOP = Codigo(p.CFOP);
            x.VL_ITEM = p.VL_ITEM.AsCurrency();
            x.VL_DESC = Numero(p.VL_DESC.AsCurrency());
            // Base, rate and amount are filled only for a CST that SemValor does not pick out. The
            // amount is computed from base and rate.
            if (!SemValor(cst)) {
                const Currency base = p.VL_BC.AsCurrency(), aliquota = p.ALIQ.AsCurrency();
                x.VL_BC_PIS = Numero(base);
                x.ALIQ_PIS = Numero(aliquota);
                x.VL_PIS = Numero(ValorContribuicao(base, aliquota));
            }
            x.COD_CTA = Conta(p.NAT_ID.AsLargeInt());
        }
        while (!cofins.Eof() && Chave(c.COD_MOD, c.CODIGO) < atual)
            Avanca(cofins);
        for (; !cofins.Eof() && Chave(c.COD_MOD, c.CODIGO) == atual; Avanca(cofins)) {
            TRegistroC185& x = *b.RegistroC185New();
            const std::string cst = Codigo(c.CST);
            x.CST_COFINS = TextToCstCofins(cst);
            ConfereAliquota(cst, c.ALIQ, epc::TTributo::Cofins, consolidacao + ", CFOP " + x.CFOP);
            x.CFOP = Codigo(c.CFOP);
            x.VL_ITEM = c.VL_ITEM.AsCurrency();
            x.VL_DESC = Numero(c.VL_DESC.AsCurrency());
            if (!SemValor(cst)) {
                const Currency base = c.VL_BC.AsCurrency(), aliquota = c.ALIQ.AsCurrency();
                x.VL_BC_COFINS = Numero(base);
                x.ALIQ_COFINS = Numero(aliquota);
                x.VL_COFINS = Numero(ValorContribuicao(base, aliquota));
            }
            x.COD_CTA = Conta(c.NAT_ID.AsLargeInt());
        }
        // Items, not documents: the count of documents stays as the exits left it.
        if (FProgresso)
            FProgresso->ProcessaMensagens();
    }
}

void TGeracaoContribuicoes::EntradasConsolidadas()
{
    // Purchases give no credit under the cumulative incidence (Entradas told how many).
    if (FOpcoes.Incidencia == 1)
        return;
    // Every C190 is model "55". Its C191 and C195 rows are matched by item code alone, one row per
    // participant document, CST and CFOP read.
    TConsulta& itens = FDm.Cont_RegistroC190_CadCds;
    TConsulta& pis = FDm.Cont_RegistroC191_CadCds;
    TConsulta& cofins = FDm.Cont_RegistroC195_CadCds;
    AbrePeriodo(itens, TLeitura::Sequencial);
    AbrePeriodo(pis, TLeitura::Sequencial);
    AbrePeriodo(cofins, TLeitura::Sequencial);
    const TCampo codigo = itens.FieldByName("CODIGO"), inicio = itens.FieldByName("DT_REF_INI"),
                 fim = itens.FieldByName("DT_REF_FIN"), ncm = itens.FieldByName("COD_NCM"),
                 total = itens.FieldByName("VL_TOT_ITEM");
    const TColunasCompra p(pis), c(cofins);
    TBloco_C& b = FSped.Bloco_C();
    for (; !itens.Eof(); Avanca(itens)) {
        VerificaInterrupcao();
        const int64_t item = codigo.AsLargeInt();
        ProximoDocumento();
        TRegistroC190& r = *b.RegistroC190New();
        r.COD_MOD = "55";
        r.DT_REF_INI = inicio.AsDate();
        r.DT_REF_FIN = fim.AsDate();
        r.COD_ITEM = std::to_string(item);
        r.COD_NCM = Codigo(ncm);
        r.VL_TOT_ITEM = total.AsCurrency();
        UsaItem(item, "consolidação das compras do modelo 55");
        while (!pis.Eof() && p.CODIGO.AsLargeInt() < item)
            Avanca(pis);
        for (; !pis.Eof() && p.CODIGO.AsLargeInt() == item; Avanca(pis)) {
            TRegistroC191& x = *b.RegistroC191New();
            const std::string cst = Codigo(p.CST);
            x.CNPJ_CPF_PART = Codigo(p.CNPJ_CPF);
            x.CST_PIS = TextToCstPis(cst);
            x.CFOP = Codigo(p.CFOP);
            x.VL_ITEM = p.VL_ITEM.AsCurrency();
            x.VL_DESC = p.VL_DESC.AsCurrency();
            if (!SemValor(cst)) {
                x.VL_BC_PIS = p.VL_BC.AsCurrency();
                x.ALIQ_PIS = p.ALIQ.AsFloat();
                // The rate is read as a float for the field but as a Currency for the amount,
                // which ValorContribuicao computes from the base.
                x.VL_PIS = ValorContribuicao(x.VL_BC_PIS, p.ALIQ.AsCurrency());
            }
            x.COD_CTA = Conta(p.NAT_ID.AsLargeInt());
        }
        while (!cofins.Eof() && c.CODIGO.AsLargeInt() < item)
            Avanca(cofins);
        for (; !cofins.Eof() && c.CODIGO.AsLargeInt() == item; Avanca(cofins)) {
            TRegistroC195& x = *b.RegistroC195New();
            const std::string cst = Codigo(c.CST);
            x.CNPJ_CPF_PART = Codigo(c.CNPJ_CPF);
            x.CST_COFINS = TextToCstCofins(cst);
            x.CFOP = Codigo(c.CFOP);
            x.VL_ITEM = c.VL_ITEM.AsCurrency();
            x.VL_DESC = c.VL_DESC.AsCurrency();
            if (!SemValor(cst)) {
                x.VL_BC_COFINS = c.VL_BC.AsCurrency();
                x.ALIQ_COFINS = c.ALIQ.AsFloat();
                // The same as for PIS: the amount is computed, not read, and it is left at its
                // default when SemValor picks out the CST.
                x.VL_COFINS = ValorContribuicao(x.VL_BC_COFINS, c.ALIQ.AsCurrency());
            }
            x.COD_CTA = Conta(c.NAT_ID.AsLargeInt());
        }
        if (FProgresso)
            FProgresso->ProcessaMensagens();
    }
}
