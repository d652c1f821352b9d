/*
 * Checks the PIS and COFINS bookkeeping file as one IRegrasArquivo. Linha is called for each line
 * in file order, and Conclui is called once after the last line. Each line is checked against its
 * layout's period and fed to the TApuracaoPisCofins apportionment. It is then routed to block 0
 * bookkeeping, to block M capture, or to the document and CST checks. State carried across lines
 * includes the period, company and regime from block 0, the current establishment, the open
 * document and C180, block 0 definitions with their uses, and block M figures per tribute. Conclui
 * closes whatever is still open, compares block M with what the documents added up, and lists
 * unused definitions.
 */
#include "RegrasContribuicoes.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ApuracaoPisCofins.h"
#include "CNPJ.h"
#include "ChaveDocumento.h"
#include "CstSemContribuicao.h"
#include "Date.h"
#include "LayoutEPC.h"
#include "Numeros.h"
#include "Utf8.h"
#include "Valores.h"

namespace verificacao {
namespace {

using epc::TTributo;

// Block 0 and the period.
constexpr TRegra RegraPeriodo{"0000.periodo", TNivel::Erro,
                              "O período é um mês: DT_INI no dia 1 (ou IND_SIT_ESP 0), DT_FIN no último dia (ou "
                              "IND_SIT_ESP 1 a 4), no mesmo mês"};
constexpr TRegra RegraRetificadora{"0000.retificadora", TNivel::Erro,
                                   "NUM_REC_ANTERIOR preenchido só na escrituração retificadora (TIPO_ESCRIT 1)"};
// Reported in Linha when the register's layout says it is not written in a period that starts at
// FInicio.
constexpr TRegra RegraRegistroPeriodo{"registro.periodo", TNivel::Erro,
                                      "Registro que não existe no leiaute ou no período do arquivo"};
constexpr TRegra Regra0110Ausente{"0110.ausente", TNivel::Erro, "O registro 0110 (regime de apuração) é obrigatório"};
constexpr TRegra Regra0110{"0110.regime", TNivel::Erro,
                           "COD_INC_TRIB 1, 2 ou 3; IND_APRO_CRED só com 1 ou 3 (obrigatório); IND_REG_CUM só com 2 "
                           "(obrigatório)"};
constexpr TRegra Regra0111{"0111.ausente", TNivel::Erro, "O rateio proporcional (IND_APRO_CRED 2) exige o 0111"};
constexpr TRegra Regra0140{"0140.cnpj", TNivel::Erro, "CNPJ do estabelecimento inválido ou repetido no 0140"};
constexpr TRegra RegraEstabelecimento{"estabelecimento.cnpj", TNivel::Erro,
                                      "CNPJ de A010, C010, D010, F010 ou 1900 que nenhum 0140 define"};
constexpr TRegra RegraRefInexistente{"ref.inexistente", TNivel::Erro,
                                     "Código não definido no bloco 0 (no 0140 do estabelecimento; 0500 no arquivo)"};
constexpr TRegra RegraRefDuplicado{"ref.duplicado", TNivel::Erro, "Código definido mais de uma vez no bloco 0"};
// A warning, reported in Conclui for each FDefinicoes entry that no line ever marked as used.
constexpr TRegra RegraRefSemUso{"ref.sem_uso", TNivel::Aviso, "Código do bloco 0 que nenhum registro usa"};
constexpr TRegra Regra0150{"0150.documento", TNivel::Erro,
                           "Participante do Brasil com CNPJ ou CPF (só um) e COD_MUN; do exterior sem nenhum deles"};
// Documents.
constexpr TRegra RegraEscrituracao{"c010.escrituracao", TNivel::Erro,
                                   "IND_ESCRI 1 escritura C180/C190 (consolidado), 2 escritura C100/C170 (por documento)"};
constexpr TRegra RegraEmitenteOperacao{"doc.emitente_operacao", TNivel::Erro,
                                       "IND_EMIT 1 (terceiros) só com IND_OPER 0 (entrada)"};
constexpr TRegra RegraCanceladoFilhos{"doc.cancelado_filhos", TNivel::Erro,
                                      "Documento cancelado, denegado ou inutilizado não tem registros filhos"};
constexpr TRegra RegraReduzida{"doc.forma_reduzida", TNivel::Erro,
                               "Documento cancelado, denegado ou inutilizado informa só IND_OPER, IND_EMIT, COD_MOD, "
                               "COD_SIT, SER, NUM_DOC e CHV_NFE"};
constexpr TRegra RegraSituacaoModelo{"doc.situacao_modelo", TNivel::Erro,
                                     "COD_SIT 04 e 05 só em NF-e e NFC-e de emissão própria"};
constexpr TRegra RegraData{"doc.data", TNivel::Erro,
                           "Data fora do período: DT_DOC até o fim do período (nas saídas, dentro dele), DT_E_S e "
                           "DT_A_P dentro dele"};
constexpr TRegra RegraChave{"chave", TNivel::Erro,
                            "Chave do documento eletrônico: 44 algarismos, dígito verificador, modelo, série e número "
                            "do registro; nos próprios, CNPJ e UF da empresa"};
constexpr TRegra RegraItens{"doc.itens", TNivel::Erro, "Documento regular sem itens (C170; C175 na NFC-e)"};
constexpr TRegra RegraVlMerc{"c100.vl_merc", TNivel::Erro, "VL_MERC diferente da soma de VL_ITEM dos C170"};
constexpr TRegra RegraNFCe{"nfce", TNivel::Erro, "NFC-e (modelo 65): saída própria, só C175 (sem C170), CFOP 5xxx"};
constexpr TRegra RegraNumItem{"c170.num_item", TNivel::Erro, "NUM_ITEM repetido no documento"};
constexpr TRegra RegraQtd{"c170.qtd", TNivel::Erro, "QTD deve ser maior que zero"};
constexpr TRegra RegraCfopDirecao{"cfop.direcao", TNivel::Erro,
                                  "CFOP de entrada (1, 2, 3) só em entradas, de saída (5, 6, 7) só em saídas"};
constexpr TRegra RegraCfopDigito{"c170.cfop_digito", TNivel::Erro,
                                 "Os itens do documento devem ter CFOP com o mesmo primeiro dígito"};
constexpr TRegra RegraC180{"c180", TNivel::Erro, "C180: modelo 55, datas dentro do período, pelo menos um C181 e um C185"};
constexpr TRegra RegraD100{"d100", TNivel::Erro,
                           "D100 (aquisição de transporte): IND_OPER 0, D101 e D105 presentes"};
constexpr TRegra RegraD100Base{"d100.vl_bc_icms", TNivel::Erro, "VL_BC_ICMS diferente de VL_SERV - VL_NT"};
// Tax situations of PIS and COFINS.
constexpr TRegra RegraCstDirecao{"cst.direcao", TNivel::Erro,
                                 "CST de receita (01 a 09, 49) só em saídas; de crédito ou aquisição (50 a 56, 60 a "
                                 "67, 70 a 75, 98, 99) só em entradas"};
constexpr TRegra RegraCstValor{"cst.valor", TNivel::Erro,
                               "Valor da contribuição diferente de base x alíquota / 100 (ou quantidade x alíquota em "
                               "reais), tolerância de 0,01"};
constexpr TRegra RegraCstSemValor{"cst.sem_valor", TNivel::Erro,
                                  "CST 04, 06, 07, 08 e 09 não têm valor de contribuição"};
constexpr TRegra RegraCstNatureza{"cst.nat_bc_cred", TNivel::Erro, "CST de crédito exige NAT_BC_CRED"};
// The accounts are required from November 2017 of a company that keeps its books in the ECD; the file
// does not say whether it does.
constexpr TRegra RegraCodCta{"cst.cod_cta", TNivel::Aviso,
                             "COD_CTA obrigatório nas operações com CST de receita ou crédito desde 11/2017 (pessoa "
                             "jurídica obrigada à ECD)"};
constexpr TRegra RegraF550{"f550.regime", TNivel::Erro, "F550 só no regime cumulativo de competência (0110: 2 e 2)"};
constexpr TRegra RegraF550Base{"f550.base", TNivel::Erro, "Base e exclusões maiores que VL_REC_COMP"};
constexpr TRegra Regra1900{"1900.regime", TNivel::Erro,
                           "1900 só no regime cumulativo (COD_INC_TRIB 2), obrigatório na escrituração consolidada "
                           "(IND_REG_CUM 1 ou 2), COD_SIT da sua tabela"};
// Block M.
constexpr TRegra RegraM200{"m200.ausente", TNivel::Erro, "M200 (PIS) e M600 (COFINS) obrigatórios, um de cada"};
constexpr TRegra RegraM210{"m210.documentos", TNivel::Erro,
                           "Receita dos documentos (CST 01, 02, 03, 05) sem M210/M610 do seu código e alíquota, ou "
                           "com bases diferentes"};
constexpr TRegra RegraM400{"m400.documentos", TNivel::Erro,
                           "Receita dos documentos sem contribuição (CST 04, 06, 07, 08, 09) sem M400/M800 do seu "
                           "CST, ou com total diferente"};
constexpr TRegra RegraM400Soma{"m400.soma", TNivel::Erro,
                               "M400/M800: VL_TOT_REC diferente da soma dos seus M410/M810 (ao menos um obrigatório)"};
constexpr TRegra RegraM100{"m100.documentos", TNivel::Erro,
                           "Crédito dos documentos (CST 50 a 56, 60 a 66) sem M100/M500 e M105/M505 do seu tipo, "
                           "natureza e alíquota, ou com bases diferentes"};
constexpr TRegra RegraM100Regime{"m100.regime", TNivel::Erro,
                                 "Regime exclusivamente cumulativo (COD_INC_TRIB 2) não tem M100/M500"};
constexpr TRegra RegraM100Soma{"m100.soma", TNivel::Erro,
                               "M100/M500: base diferente da soma dos M105, crédito diferente de base x alíquota, "
                               "disponível ou saldo diferentes das suas parcelas"};
constexpr TRegra RegraM105{"m105", TNivel::Erro,
                           "M105/M505: base não cumulativa = total - cumulativa, CST do tipo de crédito, DESC_CRED "
                           "com NAT_BC_CRED 13"};
constexpr TRegra RegraM210Soma{"m210.soma", TNivel::Erro,
                               "M210/M610: base ajustada, contribuição apurada (base x alíquota) ou do período "
                               "diferentes das suas parcelas"};
constexpr TRegra RegraM200Soma{"m200.soma", TNivel::Erro,
                               "M200/M600 diferente dos M210 e M100 e das suas parcelas"};
constexpr TRegra RegraM205{"m205", TNivel::Erro,
                           "M205/M605 (a partir de 04/2014) presentes quando há contribuição a recolher, ausentes "
                           "quando não há, somando o valor do campo 08 ou 12"};

// Computed contributions and credits may differ from the written value by up to this many raw
// units either way.
constexpr int64_t Centavo = 100; // in Currency raw units

// Turns a PIS field name into its COFINS twin by replacing the first "PIS" only, so
// "ALIQ_PIS_QUANT" becomes "ALIQ_COFINS_QUANT". VL_CRED_DIF is special-cased because its COFINS
// name changes by more than the tribute. For PIS the name is returned unchanged.
std::string Campo(TTributo t, std::string_view nomePis)
{
    std::string n(nomePis);
    if (t == TTributo::Cofins) {
        if (n == "VL_CRED_DIF")
            return "VL_CRED_DIFER";
        if (const size_t p = n.find("PIS"); p != std::string::npos)
            n.replace(p, 3, "COFINS");
    }
    return n;
}

// The fields a CST line carries for each tribute, as Campo names them (read on every document line,
// so spelled once here rather than built per line).
struct TCamposCst {
    std::string_view Cst, Base, Aliq, Quant, AliqQuant, Valor;
};
// Row 0 holds the PIS names and row 1 the COFINS names. Cst picks the row by tribute.
constexpr TCamposCst CamposCst[] = {
    {"CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "QUANT_BC_PIS", "ALIQ_PIS_QUANT", "VL_PIS"},
    {"CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "QUANT_BC_COFINS", "ALIQ_COFINS_QUANT", "VL_COFINS"},
};

// Lets FApuracao read a line through the apportionment's field interface without copying it. It
// holds a reference to the line, so it must not outlive that line.
class TCamposLida final : public epc::ICamposLinha {
public:
    explicit TCamposLida(const TLinhaLida& l) : FLinha(l) {}
    std::string_view Reg() const override { return FLinha.REG; }
    std::string_view operator[](std::string_view nome) const override { return FLinha[nome]; }

private:
    const TLinhaLida& FLinha;
};

// These four situations are treated as cancelled, denied or voided throughout: they take the
// reduced form, take no children and skip the date checks.
bool Cancelado(std::string_view sit) { return sit == "02" || sit == "03" || sit == "04" || sit == "05"; }

// Codes are compared as strings, so only two-character codes qualify; "1" or "001" is neither
// revenue nor entry.
bool CstReceita(std::string_view c)
{
    return (c.size() == 2 && c >= "01" && c <= "09") || c == "49";
}
bool CstEntrada(std::string_view c)
{
    return c.size() == 2 && ((c >= "50" && c <= "56") || (c >= "60" && c <= "67") || (c >= "70" && c <= "75") ||
                             c == "98" || c == "99");
}
// A credit CST is one for which GruposCredito returns at least one group. M105 also uses those
// groups to check the type of credit.
bool CstCredito(std::string_view c) { return !epc::GruposCredito(c).empty(); }

std::string Texto(Currency v) { return ValorTexto(v); }

// The registers below a document: C101 to C179 below C100 (C180 starts the consolidated ones), D101 to
// D199 below D100, A101 to A199 below A100.
bool FilhoDoDocumento(std::string_view doc, std::string_view reg)
{
    // C170 below C100 is a child, while C190 is not, since it is at or above C180. D105 below D100
    // is a child. A second C100 is not a child of the first, so Linha closes the first before the
    // second opens.
    if (reg.size() != 4 || reg == doc || reg.substr(0, 2) != doc.substr(0, 2))
        return false;
    return doc != "C100" || reg < "C180";
}

// The registers whose lines carry a CST of PIS or COFINS, and where their direction comes from.
struct TLinhaCst {
    std::string_view REG;
    bool Pis, Cofins;
    char Direcao; // 'D' the document above, 'P' its own IND_OPER, '0' entry, '1' exit
};
// Registers missing from this table get no CST check. A false Pis or Cofins flag means the
// register carries only the other tribute's fields, as with C181 and C185.
constexpr TLinhaCst LinhasCst[] = {
    {"A170", true, true, 'D'},  {"C170", true, true, 'D'},  {"C175", true, true, '1'},  {"C181", true, false, '1'},
    {"C185", false, true, '1'}, {"C191", true, false, '0'}, {"C195", false, true, '0'}, {"D101", true, false, '0'},
    {"D105", false, true, '0'}, {"F100", true, true, 'P'},  {"F550", true, true, '1'},
};

// Codes of block 0 and the fields that use them; 0500 is the file's, the others each establishment's.
struct TCadastro {
    std::string_view REG, Campo;
    bool Global;
};
// Referencias looks for each Campo on every line outside block 0. Any register with one of these
// fields therefore counts as a use of the matching definition.
constexpr TCadastro Cadastros[] = {
    {"0150", "COD_PART", false}, {"0190", "UNID", false}, {"0200", "COD_ITEM", false},
    {"0400", "COD_NAT", false},  {"0500", "COD_CTA", true},
};
// 0200 names its inventory unit in UNID_INV rather than UNID, so this separate entry looks it up
// among the 0190 codes.
constexpr TCadastro UnidadeInventario{"0190", "UNID_INV", false};

class TRegrasContribuicoes final : public IRegrasArquivo {
public:
    void Linha(const TLinhaLida& l, TRelato& r) override;
    void Conclui(TRelato& r) override;
    // The campo argument is ignored for a cancelled C100, so every field of it may be empty.
    bool Dispensa(const TLinhaLida& l, std::string_view campo) const override
    {
        // The reduced form of a cancelled document; an NFC-e has no participant.
        if (l.REG == "C100" && Cancelado(l["COD_SIT"]))
            return true;
        return (l.REG == "C100" && campo == "COD_PART" && l["COD_MOD"] == "65");
    }

private:
    // Converts the register code from Windows-1252 to UTF-8 and passes an empty document when the
    // line belongs to none.
    void Reporta(TRelato& r, const TRegra& regra, const TLinhaLida& l, std::string_view detalhe = {}) const
    {
        r.Reporta(regra, l.Numero, Cp1252ToUtf8(l.REG), l.Documento ? *l.Documento : std::string(), detalhe);
    }
    void Bloco0(const TLinhaLida& l, TRelato& r);
    void Referencias(const TLinhaLida& l, TRelato& r);
    // The line's field c.Campo names a code of c.REG: marked used, or reported when none is defined.
    void Usa(const TCadastro& c, const TLinhaLida& l, TRelato& r);
    // FChave: a register's code as definitions and references share it, REG|CNPJ|code.
    void ChaveCadastro(const TCadastro& c, std::string_view codigo);
    void Documento(const TLinhaLida& l, TRelato& r);
    void FechaDocumento(TRelato& r);
    void Cst(const TLinhaLida& l, TRelato& r);
    void BlocoM(const TLinhaLida& l, TRelato& r);
    void ConfereData(const TLinhaLida& l, TRelato& r, std::string_view campo, bool desdeInicio);
    void ConfereChave(const TLinhaLida& l, TRelato& r, std::string_view campo, bool propria);
    void ConfereM(TTributo t, TRelato& r);
    void ConfereM400(TTributo t, TRelato& r);

    // Fed every line in Linha. Apura and SemContribuicao are read only in Conclui, after the whole
    // file has been seen.
    epc::TApuracaoPisCofins FApuracao;
    std::unordered_map<std::string, const TRegistroLayout*> FLayouts; // by register code, looked up once
    // DT_INI and DT_FIN of 0000 as yyyymmdd numbers, or 0 when unreadable. A zero skips the
    // period-of-register and date checks.
    int FInicio = 0, FFim = 0;
    std::string FCnpjEmpresa;
    // The numeric code of the company's state, or 0 when unknown; 0 skips the state check of own
    // keys.
    int FUF = 0;
    // The first characters of COD_INC_TRIB, IND_APRO_CRED and IND_REG_CUM. They are 0 when the
    // field is empty or before 0110 is read.
    char FRegime = 0, FAproCred = 0, FRegCum = 0;
    // Line numbers of 0110 and 0111, 0 when absent. Conclui uses them for the missing-register
    // findings.
    int FLinha0110 = 0, FLinha0111 = 0;
    // The CNPJs defined by 0140. Each X010 and 1900 line, apart from I010 and P010, must name one
    // of them.
    std::set<std::string> FEstabelecimentos;
    std::string FEstabelecimento; // CNPJ of the 0140 or X010 above the current line
    // IND_ESCRI of the last C010, kept as '2' (per document) until one is read or when it is
    // empty.
    char FIndEscri = '2';
    struct TDefinicao {
        int Linha;
        std::string Documento;
        bool Usado = false;
    };
    // An ordered map, so Conclui reports unused codes sorted by register, then establishment, then
    // code.
    std::map<std::string, TDefinicao> FDefinicoes; // REG|CNPJ|code (0500: |date after it)
    // These pointers stay valid because std::map never moves its nodes on insertion. All dates of
    // one 0500 account share one entry here, so a single use marks every date.
    std::unordered_map<std::string, std::vector<TDefinicao*>> FPorCodigo; // FDefinicoes by REG|CNPJ|code
    // Rebuilt by each ChaveCadastro call. Its value is meaningful only until the next call.
    std::string FChave;
    // The document being read (C100, D100, A100) and what its children add.
    struct TDoc {
        int Linha = 0;
        std::string REG, Documento, Modelo, Sit;
        char Oper = 0;
        bool Cancelado = false;
        // Filhos counts every child line. The others count their own register, and FechaDocumento
        // checks the counts.
        int Filhos = 0, C170 = 0, C175 = 0, D101 = 0, D105 = 0;
        // VlMerc comes from the parent. SomaItens adds VL_ITEM of each C170 for the c100.vl_merc
        // check.
        Currency VlMerc, SomaItens;
        // NUM_ITEM values already seen in this document, used to spot a repeat.
        std::set<std::string> Itens;
        // The first CFOP digit of the previous item, or 0 before the first item.
        char DigitoCfop = 0;
    } FDoc;
    // The consolidated C180 being read. It is checked when the next C180 starts or in Conclui,
    // because no C100-style closing applies to it.
    struct TC180 {
        int Linha = 0, C181 = 0, C185 = 0;
        std::string Documento;
    } FC180;
    // The number of 1900 lines in the file. Conclui requires at least one in the consolidated
    // cumulative regime.
    int F1900 = 0;
    // Block M as written, per contribution.
    struct TM100 {
        int Linha = 0;
        std::string Documento, COD_CRED;
        Currency Aliq, AliqQuant, Base, Cred, Acres, Reduc, Dif, Disp, Desc, Sld, SomaM105;
        std::string IndDesc;
        std::map<std::pair<std::string, std::string>, std::pair<int, Currency>> M105; // (NAT, CST) -> line, total
    };
    struct TM210 {
        int Linha = 0;
        std::string COD_CONT;
        Currency Aliq, AliqQuant, Base, Quant;
    };
    struct TM400 {
        int Linha = 0, Filhos = 0;
        std::string Documento, CST;
        Currency Total, Soma;
    };
    // FM[0] holds the PIS figures and FM[1] the COFINS figures, filled by BlocoM and read by
    // ConfereM and ConfereM400.
    struct TM {
        std::vector<TM400> M400;
        // LinhaM200 is the last M200's line. M200 is how many were read, and anything but exactly
        // one stops ConfereM early.
        int LinhaM200 = 0, M200 = 0;
        std::string Documento;
        std::map<std::string, Currency> Campos; // M200's
        std::vector<TM100> M100;
        std::vector<TM210> M210;
        // NcPer and CumPer add VL_CONT_PER of the M210s, split by whether their COD_CONT is
        // non-cumulative. Desc adds VL_CRED_DESC of the M100s.
        Currency NcPer, CumPer, Desc;
        // VL_DEBITO of the M205 lines, summed by NUM_CAMPO. ConfereM reads the "08" and "12"
        // totals.
        std::map<std::string, Currency> M205;
        int M205Linhas = 0;
    } FM[2];
};

void TRegrasContribuicoes::Linha(const TLinhaLida& l, TRelato& r)
{
    const std::string_view reg = l.REG;
    // A null layout for an unknown register is cached too, so each code is searched in the layout
    // only once.
    auto [layout, novo] = FLayouts.try_emplace(std::string(reg), nullptr);
    if (novo)
        layout->second = ProcuraLayout(epc::LayoutEPC(), reg);
    // Skipped until 0000 sets FInicio. So 0000 itself, and any line before it, is never checked
    // against the period.
    if (layout->second && FInicio && !layout->second->Escrito(0, FInicio))
        Reporta(r, RegraRegistroPeriodo, l, "período iniciado em " + std::to_string(FInicio));
    // Every line reaches the apportionment before the routing below, including block 0 and block M
    // lines.
    FApuracao.Linha(TCamposLida(l));
    // A line that is not a child of the open document closes it first. A new C100, D100 or A100
    // thus closes the previous one before Documento opens its own.
    if (FDoc.Linha && !FilhoDoDocumento(FDoc.REG, reg))
        FechaDocumento(r);
    if (reg[0] == '0') {
        Bloco0(l, r);
        return;
    }
    // Lines such as A010, C010, D010 and F010 set the establishment that later references are
    // keyed by; 1900 carries its own CNPJ. I010 and P010 are exempt from the 0140 check.
    if (reg.substr(1) == "010" || reg == "1900") {
        FEstabelecimento = l["CNPJ"];
        if (!FEstabelecimentos.contains(FEstabelecimento) && !(reg == "I010" || reg == "P010"))
            Reporta(r, RegraEstabelecimento, l, "CNPJ " + FEstabelecimento);
        if (reg == "C010")
            FIndEscri = l["IND_ESCRI"].empty() ? '2' : l["IND_ESCRI"][0];
    }
    // Runs for every line outside block 0, including block M, using the establishment set above.
    Referencias(l, r);
    // Block M lines get no document or CST checks. Their figures are only captured for Conclui.
    if (reg[0] == 'M') {
        BlocoM(l, r);
        return;
    }
    Documento(l, r);
    Cst(l, r);
}

void TRegrasContribuicoes::Bloco0(const TLinhaLida& l, TRelato& r)
{
    const std::string_view reg = l.REG;
    if (reg == "0000") {
        const auto ini = LeData(l["DT_INI"]), fim = LeData(l["DT_FIN"]);
        FInicio = ini.value_or(0);
        FFim = fim.value_or(0);
        FCnpjEmpresa = l["CNPJ"];
        FUF = CodigoUF(l["UF"]);
        const std::string_view esp = l["IND_SIT_ESP"];
        if (ini && fim) {
            // Finds the last day of DT_FIN's month. For example, a February DT_FIN in a leap year
            // gives 29, so only day 29 passes without IND_SIT_ESP.
            const int ultimo = static_cast<int>(TDate::Encode(*fim / 10000, *fim / 100 % 100, 1).EndOfMonth().Day());
            const bool inicioOk = *ini % 100 == 1 || esp == "0";
            // IND_SIT_ESP 0 excuses a start that is not day 1, and 1 to 4 excuse an end that is
            // not the last day. Both dates must still fall in the same month and in order.
            const bool fimOk = *fim % 100 == ultimo || (esp.size() == 1 && esp >= "1" && esp <= "4");
            if (!inicioOk || !fimOk || *ini / 100 != *fim / 100 || *fim < *ini)
                Reporta(r, RegraPeriodo, l, DataTexto(l["DT_INI"]) + " a " + DataTexto(l["DT_FIN"]));
        }
        // The two sides differ only for a rectifying file without the previous receipt, or a
        // non-rectifying file with one.
        if ((l["TIPO_ESCRIT"] == "1") != !l["NUM_REC_ANTERIOR"].empty())
            Reporta(r, RegraRetificadora, l);
        return;
    }
    if (reg == "0110") {
        FLinha0110 = l.Numero;
        // Only the first character of each field is kept, and 0 marks an empty field.
        FRegime = l["COD_INC_TRIB"].empty() ? 0 : l["COD_INC_TRIB"][0];
        FAproCred = l["IND_APRO_CRED"].empty() ? 0 : l["IND_APRO_CRED"][0];
        FRegCum = l["IND_REG_CUM"].empty() ? 0 : l["IND_REG_CUM"][0];
        const bool cumulativo = FRegime == '2';
        // With COD_INC_TRIB 2, IND_APRO_CRED must be empty and IND_REG_CUM filled; with 1 or 3 it
        // is the reverse. For example, COD_INC_TRIB 1 with an empty IND_APRO_CRED makes false ==
        // false, so it is reported.
        if ((FRegime < '1' || FRegime > '3') || (cumulativo == (FAproCred != 0)) || (cumulativo != (FRegCum != 0)))
            Reporta(r, Regra0110, l);
        return;
    }
    if (reg == "0111") {
        FLinha0111 = l.Numero;
        return;
    }
    if (reg == "0140") {
        // The 0140 CNPJ becomes the establishment for the 0150 to 0400 codes that follow, even
        // when it fails the check. A repeated CNPJ is not inserted a second time.
        FEstabelecimento = l["CNPJ"];
        if (!validacao::CNPJValido(FEstabelecimento) || !FEstabelecimentos.insert(FEstabelecimento).second)
            Reporta(r, Regra0140, l, "CNPJ " + FEstabelecimento);
        return;
    }
    if (reg == "0150") {
        const std::string_view pais = l["COD_PAIS"];
        // An empty COD_PAIS counts as Brazil, and the code is accepted with or without a leading
        // zero.
        const bool brasil = pais.empty() || pais == "1058" || pais == "01058";
        const bool cnpj = !l["CNPJ"].empty(), cpf = !l["CPF"].empty(), mun = !l["COD_MUN"].empty();
        // For example, a Brazilian participant with both CNPJ and CPF gives cnpj == cpf, so it is
        // reported. A foreign one with COD_MUN is reported too.
        if (brasil ? (cnpj == cpf || !mun) : (cnpj || cpf || mun))
            Reporta(r, Regra0150, l, "COD_PAIS " + std::string(pais));
    }
    // An item's inventory unit is a use of its 0190.
    if (reg == "0200")
        Usa(UnidadeInventario, l, r);
    // 0150 falls through to here along with 0190, 0200, 0400 and 0500, and each is recorded as a
    // definition under the current establishment.
    for (const TCadastro& c : Cadastros)
        if (reg == c.REG) {
            ChaveCadastro(c, l[c.Campo]);
            // 0500 is keyed also by its date; a reference names the account only, any date will do.
            const std::string chave = c.REG == "0500" ? FChave + "|" + std::string(l["DT_ALT"]) : FChave;
            // For a global 0500, ChaveCadastro gives "0500||" followed by the code, and the date
            // is appended after one more "|". All dates of the account therefore share one
            // FPorCodigo entry.
            const auto [it, novo] = FDefinicoes.emplace(chave, TDefinicao{l.Numero, l.Documento ? *l.Documento : ""});
            // Only a new definition is indexed. A duplicate is reported, and references keep
            // marking the first one.
            if (novo)
                FPorCodigo[FChave].push_back(&it->second);
            else
                Reporta(r, RegraRefDuplicado, l, std::string(c.Campo) + " " + Cp1252ToUtf8(l[c.Campo]));
        }
}

void TRegrasContribuicoes::Referencias(const TLinhaLida& l, TRelato& r)
{
    for (const TCadastro& c : Cadastros)
        Usa(c, l, r);
}

// Every definition under the key is marked, so each dated 0500 of a used account counts as used.
void TRegrasContribuicoes::Usa(const TCadastro& c, const TLinhaLida& l, TRelato& r)
{
    const std::string_view codigo = l[c.Campo];
    // An empty field names no code and is not looked up.
    if (codigo.empty())
        return;
    ChaveCadastro(c, codigo);
    const auto it = FPorCodigo.find(FChave);
    // The key includes the current establishment, so a code defined only under another 0140 is
    // reported as undefined here.
    if (it == FPorCodigo.end()) {
        Reporta(r, RegraRefInexistente, l, std::string(c.Campo) + " \"" + Cp1252ToUtf8(codigo) + "\"");
        return;
    }
    for (TDefinicao* d : it->second)
        d->Usado = true;
}

// For example, COD_PART "P1" under establishment X gives "0150|X|P1", and the global COD_CTA "P1"
// gives "0500||P1".
void TRegrasContribuicoes::ChaveCadastro(const TCadastro& c, std::string_view codigo)
{
    FChave.assign(c.REG);
    FChave += '|';
    if (!c.Global)
        FChave += FEstabelecimento;
    FChave += '|';
    FChave += codigo;
}

void TRegrasContribuicoes::ConfereData(const TLinhaLida& l, TRelato& r, std::string_view campo, bool desdeInicio)
{
    const std::string_view texto = l[campo];
    const auto d = LeData(texto);
    // With no readable period, dates are not compared.
    if (!d || !FInicio || !FFim)
        return; // an unreadable or missing date is the format's or the required field's finding
    // With desdeInicio false, only dates after the period's end are reported; a date before the
    // start passes.
    if (*d > FFim || (desdeInicio && *d < FInicio))
        Reporta(r, RegraData, l, std::string(campo) + " " + DataTexto(texto));
}

void TRegrasContribuicoes::ConfereChave(const TLinhaLida& l, TRelato& r, std::string_view campo, bool propria)
{
    const std::string_view chave = l[campo];
    if (chave.empty())
        return; // the required field's finding
    // A key of the wrong length or check digit is reported once, and its parts are then not
    // compared.
    if (!FormatoChave(chave) || !DigitoChaveValido(chave)) {
        Reporta(r, RegraChave, l, std::string(campo) + " " + std::string(chave));
        return;
    }
    // Number and series are compared as integers, so SER "1" matches key series "001". An empty
    // SER counts as 0. For own documents only the first 8 CNPJ digits are compared, and the state
    // only when FUF is known.
    const TChaveDocumento p = PartesChave(chave);
    const auto numero = LeInteiroCampo(l["NUM_DOC"]), numeroChave = LeInteiroCampo(p.Numero);
    const auto serie = LeInteiroCampo(l["SER"].empty() ? "0" : l["SER"]), serieChave = LeInteiroCampo(p.Serie);
    if (p.Modelo != l["COD_MOD"] || numero != numeroChave || serie != serieChave)
        Reporta(r, RegraChave, l, "chave de modelo " + std::string(p.Modelo) + ", série " + std::string(p.Serie) +
                                      ", número " + std::string(p.Numero));
    // Own documents of any establishment of the company: the root of the CNPJ.
    if (propria && (p.CNPJ.substr(0, 8) != std::string_view(FCnpjEmpresa).substr(0, 8) ||
                    (FUF && LeInteiroCampo(p.UF) != FUF)))
        Reporta(r, RegraChave, l, "chave de CNPJ " + std::string(p.CNPJ) + ", UF " + std::string(p.UF));
}

void TRegrasContribuicoes::Documento(const TLinhaLida& l, TRelato& r)
{
    const std::string_view reg = l.REG;
    if (reg == "C100" || reg == "D100" || reg == "A100") {
        // The reset drops the previous document's counts; Linha has already closed it through
        // FechaDocumento.
        FDoc = TDoc{};
        FDoc.Linha = l.Numero;
        FDoc.REG = reg;
        FDoc.Documento = l.Documento ? *l.Documento : "";
        // A100 has no COD_MOD, so its model stays empty and the model and key checks below skip
        // it.
        FDoc.Modelo = reg == "A100" ? "" : std::string(l["COD_MOD"]);
        FDoc.Sit = l["COD_SIT"];
        FDoc.Oper = l["IND_OPER"].empty() ? 0 : l["IND_OPER"][0];
        FDoc.Cancelado = Cancelado(FDoc.Sit);
        FDoc.VlMerc = ValorOuZero(l["VL_MERC"]);
        // An empty IND_EMIT counts as not own.
        const bool propria = l["IND_EMIT"] == "0";
        // A third-party document must be an entry, and a missing IND_OPER is also reported here.
        if (l["IND_EMIT"] == "1" && FDoc.Oper != '0')
            Reporta(r, RegraEmitenteOperacao, l);
        if ((FDoc.Sit == "04" || FDoc.Sit == "05") && (!propria || (FDoc.Modelo != "55" && FDoc.Modelo != "65")))
            Reporta(r, RegraSituacaoModelo, l, "COD_SIT " + FDoc.Sit + ", modelo " + FDoc.Modelo);
        if (reg == "C100") {
            if (FDoc.Cancelado) {
                // Walks the fields after REG and stops at the first filled one outside the reduced
                // form, so each document yields at most one such finding.
                for (size_t i = 1; i < l.Campos.size(); ++i) {
                    const std::string_view n = l.Layout[i]->Nome;
                    if (!l.Campos[i].empty() && n != "IND_OPER" && n != "IND_EMIT" && n != "COD_MOD" &&
                        n != "COD_SIT" && n != "SER" && n != "NUM_DOC" && n != "CHV_NFE") {
                        Reporta(r, RegraReduzida, l, std::string(n));
                        break;
                    }
                }
            } else {
                // For entries DT_DOC may fall before the period; for exits it must lie inside it.
                ConfereData(l, r, "DT_DOC", FDoc.Oper == '1');
                ConfereData(l, r, "DT_E_S", true);
            }
            // The key is checked even on a cancelled document, since CHV_NFE is part of the
            // reduced form.
            if (FDoc.Modelo == "55" || FDoc.Modelo == "65")
                ConfereChave(l, r, "CHV_NFE", propria);
            // An NFC-e must be an own exit; the detail shows IND_OPER even when issuer ownership
            // is what failed.
            if (FDoc.Modelo == "65" && (FDoc.Oper != '1' || !propria))
                Reporta(r, RegraNFCe, l, "IND_OPER " + std::string(l["IND_OPER"]));
        }
        if (reg == "D100") {
            if (FDoc.Oper != '0')
                Reporta(r, RegraD100, l, "IND_OPER " + std::string(l["IND_OPER"]));
            // A cancelled D100 skips the dates and the base check, keeping only the operation and
            // key checks.
            if (!FDoc.Cancelado) {
                ConfereData(l, r, "DT_DOC", false);
                ConfereData(l, r, "DT_A_P", true);
                // For example, VL_SERV 1000,00 and VL_NT 200,00 expect VL_BC_ICMS 800,00. Any
                // difference is reported, with no one-cent tolerance.
                const Currency base = ValorOuZero(l["VL_BC_ICMS"]);
                const Currency esperada = ValorOuZero(l["VL_SERV"]) - ValorOuZero(l["VL_NT"]);
                if (base != esperada)
                    Reporta(r, RegraD100Base, l, "VL_BC_ICMS " + Texto(base) + ", VL_SERV - VL_NT " + Texto(esperada));
            }
            // CT-e keys are checked with propria false, so their CNPJ and state are not compared
            // with the company's.
            if (FDoc.Modelo == "57" || FDoc.Modelo == "67")
                ConfereChave(l, r, "CHV_CTE", false);
        }
        return;
    }
    // A new C180 first settles the previous one, because the C181 and C185 counts belong to it.
    if (reg == "C180") {
        if (FC180.Linha && (FC180.C181 == 0 || FC180.C185 == 0))
            r.Reporta(RegraC180, FC180.Linha, "C180", FC180.Documento, "sem C181 ou C185");
        FC180 = TC180{l.Numero, 0, 0, l.Documento ? *l.Documento : ""};
        if (l["COD_MOD"] != "55")
            Reporta(r, RegraC180, l, "modelo " + std::string(l["COD_MOD"]));
        ConfereData(l, r, "DT_DOC_INI", true);
        ConfereData(l, r, "DT_DOC_FIN", true);
    }
    // Runs on each C180 and C190 line, so a file with IND_ESCRI 2 gets one finding per
    // consolidated line.
    if ((reg == "C180" || reg == "C190") && FIndEscri != '1')
        Reporta(r, RegraEscrituracao, l, "IND_ESCRI " + std::string(1, FIndEscri));
    if (reg == "C181")
        ++FC180.C181;
    if (reg == "C185")
        ++FC180.C185;
    if (reg == "1900") {
        ++F1900;
        const std::string_view sit = l["COD_SIT"];
        constexpr std::string_view Situacoes[] = {"00", "02", "03", "04", "05", "06", "07", "08", "98", "99"};
        // Reported when the regime is not cumulative or COD_SIT is outside the list. The detail
        // shows a blank when no regime was read.
        if (FRegime != '2' || std::ranges::find(Situacoes, sit) == std::end(Situacoes))
            Reporta(r, Regra1900, l, "COD_INC_TRIB " + std::string(1, FRegime ? FRegime : ' ') + ", COD_SIT " +
                                         std::string(sit));
    }
    if (reg == "F550") {
        if (FRegime != '2' || FRegCum != '2')
            Reporta(r, RegraF550, l);
        // For example, VL_BC_PIS 900 plus VL_DESC_PIS 200 is 1100, which exceeds VL_REC_COMP 1000
        // and is reported. COFINS uses the same sum on the names from Campo.
        for (const TTributo t : {TTributo::Pis, TTributo::Cofins}) {
            const Currency soma = ValorOuZero(l[Campo(t, "VL_BC_PIS")]) + ValorOuZero(l[Campo(t, "VL_DESC_PIS")]);
            if (soma > ValorOuZero(l["VL_REC_COMP"]))
                Reporta(r, RegraF550Base, l, Campo(t, "VL_BC_PIS") + " + " + Campo(t, "VL_DESC_PIS") + " " + Texto(soma));
        }
    }
    // Everything below concerns children of an open C100, D100 or A100, and stops here when none
    // is open.
    if (!FDoc.Linha)
        return;
    // Every child line counts, including registers this code does not otherwise look at, for the
    // cancelled-document check.
    ++FDoc.Filhos;
    if (reg == "C170") {
        ++FDoc.C170;
        FDoc.SomaItens += ValorOuZero(l["VL_ITEM"]);
        // With IND_ESCRI 1, each C170 is reported, because the file declared consolidated
        // bookkeeping.
        if (FIndEscri == '1')
            Reporta(r, RegraEscrituracao, l, "IND_ESCRI 1");
        // An empty NUM_ITEM is stored too, so a second empty one counts as a repeat.
        if (!FDoc.Itens.insert(std::string(l["NUM_ITEM"])).second)
            Reporta(r, RegraNumItem, l, "NUM_ITEM " + std::string(l["NUM_ITEM"]));
        if (!Positivo(l["QTD"]))
            Reporta(r, RegraQtd, l, "QTD \"" + std::string(l["QTD"]) + "\"");
    }
    if (reg == "C175")
        ++FDoc.C175;
    if (reg == "D101")
        ++FDoc.D101;
    if (reg == "D105")
        ++FDoc.D105;
    if (reg == "C170" || reg == "C175") {
        const std::string_view cfop = l["CFOP"];
        if (!cfop.empty()) {
            const char d = cfop[0];
            const bool entrada = d >= '1' && d <= '3', saida = d >= '5' && d <= '7';
            // For example, an entry item whose CFOP starts with 5 is reported. A C175 must start
            // with 5 whatever the operation, and it is reported under the NFC-e rule.
            if ((FDoc.Oper == '0' && !entrada) || (FDoc.Oper == '1' && !saida) || (reg == "C175" && d != '5'))
                Reporta(r, reg == "C175" ? RegraNFCe : RegraCfopDirecao, l, "CFOP " + std::string(cfop));
            // Each item is compared with the previous item's digit, not the first. Digits 5, 6, 6
            // report once, while 5, 6, 5 report twice.
            if (FDoc.DigitoCfop && d != FDoc.DigitoCfop)
                Reporta(r, RegraCfopDigito, l, "CFOP " + std::string(cfop));
            FDoc.DigitoCfop = d;
        }
    }
}

void TRegrasContribuicoes::FechaDocumento(TRelato& r)
{
    const TDoc& d = FDoc;
    // Any child line of a cancelled document counts, and the detail gives how many there are.
    if (d.Cancelado && d.Filhos > 0)
        r.Reporta(RegraCanceladoFilhos, d.Linha, d.REG, d.Documento, std::to_string(d.Filhos) + " registros filhos");
    if (d.REG == "C100" && !d.Cancelado) {
        // An NFC-e with C170 gets that finding instead of the missing-item check. With IND_ESCRI
        // 1, a C100 without items is accepted.
        if (d.Modelo == "65" && d.C170 > 0)
            r.Reporta(RegraNFCe, d.Linha, d.REG, d.Documento, "com C170");
        else if (FIndEscri == '2' && d.C170 == 0 && d.C175 == 0)
            r.Reporta(RegraItens, d.Linha, d.REG, d.Documento);
        // Checked only when there is at least one C170, and an exact match is required.
        if (d.C170 > 0 && d.SomaItens != d.VlMerc)
            r.Reporta(RegraVlMerc, d.Linha, d.REG, d.Documento,
                      "VL_MERC " + Texto(d.VlMerc) + ", soma dos itens " + Texto(d.SomaItens));
    }
    // When both are missing, the detail names only D101.
    if (d.REG == "D100" && !d.Cancelado && (d.D101 == 0 || d.D105 == 0))
        r.Reporta(RegraD100, d.Linha, d.REG, d.Documento, d.D101 == 0 ? "sem D101" : "sem D105");
    // A zero Linha afterwards marks that no document is open.
    FDoc = TDoc{};
}

void TRegrasContribuicoes::Cst(const TLinhaLida& l, TRelato& r)
{
    const auto it = std::ranges::find(LinhasCst, l.REG, &TLinhaCst::REG);
    if (it == std::end(LinhasCst))
        return;
    // 'D' takes the document's operation, which is 0 with no document open. 'P' maps IND_OPER "0"
    // to entry, an empty field to unknown, and anything else to exit. An unknown direction skips
    // the direction check.
    char direcao = it->Direcao;
    if (direcao == 'D')
        direcao = FDoc.Oper;
    else if (direcao == 'P')
        direcao = l["IND_OPER"] == "0" ? '0' : l["IND_OPER"].empty() ? 0 : '1';
    for (const TTributo t : {TTributo::Pis, TTributo::Cofins}) {
        if (!(t == TTributo::Pis ? it->Pis : it->Cofins))
            continue;
        const TCamposCst& campos = CamposCst[t == TTributo::Pis ? 0 : 1];
        const std::string_view cst = l[campos.Cst];
        if (cst.empty())
            continue;
        const std::string nomeCst = std::string(campos.Cst);
        if ((direcao == '1' && !CstReceita(cst)) || (direcao == '0' && !CstEntrada(cst)))
            Reporta(r, RegraCstDirecao, l, nomeCst + " " + std::string(cst));
        const Currency base = ValorOuZero(l[campos.Base]);
        const Currency aliq = ValorOuZero(l[campos.Aliq]);
        const Currency quant = ValorOuZero(l[campos.Quant]);
        const Currency aliqQuant = ValorOuZero(l[campos.AliqQuant]);
        const Currency valor = ValorOuZero(l[campos.Valor]);
        // CSTs without contribution must carry a zero value and zero rates. All others have their
        // value recomputed.
        if (CstSemContribuicao(cst)) {
            if (valor.Raw() != 0 || aliq.Raw() != 0 || aliqQuant.Raw() != 0)
                Reporta(r, RegraCstSemValor, l, nomeCst + " " + std::string(cst) + ", " + std::string(campos.Valor) + " " +
                                                    Texto(valor));
        } else {
            // A rate per quantity takes precedence over the percentage rate. For example, base
            // 1000,00 at ALIQ_PIS 1,65 gives base x rate / 100 = 16,50, and a written value more
            // than Centavo raw units away from that is reported.
            const Currency esperado = aliqQuant.Raw() != 0 ? epc::ProdutoCentavos(quant, aliqQuant, 1)
                                                           : epc::ProdutoCentavos(base, aliq, 100);
            const int64_t diferenca = (valor - esperado).Raw();
            if (diferenca > Centavo || diferenca < -Centavo)
                Reporta(r, RegraCstValor, l,
                        std::string(campos.Valor) + " " + Texto(valor) + ", calculado " + Texto(esperado));
        }
        // Required only where the register's layout has NAT_BC_CRED at all.
        if (CstCredito(cst) && !l.Layout.empty() && l.Indice("NAT_BC_CRED") >= 0 && l["NAT_BC_CRED"].empty())
            Reporta(r, RegraCstNatureza, l, nomeCst + " " + std::string(cst));
        // FInicio is compared as a yyyymmdd number, and the check applies only where the layout
        // has COD_CTA.
        if ((CstReceita(cst) || CstCredito(cst)) && FInicio >= 20171101 && l.Indice("COD_CTA") >= 0 &&
            l["COD_CTA"].empty())
            Reporta(r, RegraCodCta, l, nomeCst + " " + std::string(cst));
    }
}

void TRegrasContribuicoes::BlocoM(const TLinhaLida& l, TRelato& r)
{
    const std::string_view reg = l.REG;
    // Registers from M500 upward are COFINS.
    const bool cofins = reg >= "M500";
    const TTributo t = cofins ? TTributo::Cofins : TTributo::Pis;
    TM& m = FM[cofins ? 1 : 0];
    // Subtracts 4 from the second character to map a COFINS register to its PIS twin, so M605
    // becomes M205 and M810 becomes M410. A single branch then handles both tributes.
    const std::string base = std::string("M") + static_cast<char>(reg[1] - (cofins ? 4 : 0)) + std::string(reg.substr(2));
    // Reads a field by its PIS name, renamed through Campo for COFINS.
    auto v = [&](std::string_view nomePis) { return ValorOuZero(l[Campo(t, nomePis)]); };
    if (base == "M400") {
        // Soma and Filhos start at zero, and each M410 that follows adds to the last M400 pushed.
        m.M400.push_back({l.Numero, 0, l.Documento ? *l.Documento : "", std::string(l[Campo(t, "CST_PIS")]),
                          v("VL_TOT_REC"), {}});
        return;
    }
    if (base == "M410") {
        // An M410 that comes before any M400 is ignored.
        if (!m.M400.empty()) {
            m.M400.back().Soma += v("VL_REC");
            ++m.M400.back().Filhos;
        }
        return;
    }
    if (base == "M100") {
        TM100 c;
        c.Linha = l.Numero;
        c.Documento = l.Documento ? *l.Documento : "";
        c.COD_CRED = l["COD_CRED"];
        c.Aliq = v("ALIQ_PIS");
        c.AliqQuant = v("ALIQ_PIS_QUANT");
        c.Base = v("VL_BC_PIS");
        c.Cred = v("VL_CRED");
        c.Acres = v("VL_AJUS_ACRES");
        c.Reduc = v("VL_AJUS_REDUC");
        c.Dif = v("VL_CRED_DIF");
        c.Disp = v("VL_CRED_DISP");
        c.Desc = v("VL_CRED_DESC");
        c.Sld = v("SLD_CRED");
        c.IndDesc = l["IND_DESC_CRED"];
        // Desc is added before any check, so an M100 that is reported still counts toward
        // VL_TOT_CRED_DESC.
        m.Desc += c.Desc;
        // It is reported, but its figures are still kept for the block M comparisons.
        if (FRegime == '2')
            Reporta(r, RegraM100Regime, l);
        const Currency esperado = c.AliqQuant.Raw() != 0 ? epc::ProdutoCentavos(v("QUANT_BC_PIS"), c.AliqQuant, 1)
                                                         : epc::ProdutoCentavos(c.Base, c.Aliq, 100);
        const int64_t dif = (c.Cred - esperado).Raw();
        // For example, VL_CRED 100, VL_AJUS_ACRES 10, VL_AJUS_REDUC 5 and VL_CRED_DIF 0 expect
        // VL_CRED_DISP 105. With VL_CRED_DESC 40, SLD_CRED must be 65. IND_DESC_CRED "0" requires
        // all 105 to be discounted.
        if (dif > Centavo || dif < -Centavo || c.Disp != c.Cred + c.Acres - c.Reduc - c.Dif ||
            c.Sld != c.Disp - c.Desc || (c.IndDesc == "0" && c.Desc != c.Disp))
            Reporta(r, RegraM100Soma, l, "VL_CRED " + Texto(c.Cred) + ", calculado " + Texto(esperado));
        m.M100.push_back(std::move(c));
        return;
    }
    if (base == "M105") {
        if (m.M100.empty())
            return; // the parent's finding
        TM100& c = m.M100.back();
        const std::string nat(l["NAT_BC_CRED"]), cst(l[Campo(t, "CST_PIS")]);
        const Currency tot = v("VL_BC_PIS_TOT"), cum = v("VL_BC_PIS_CUM"), nc = v("VL_BC_PIS_NC");
        c.SomaM105 += v("VL_BC_PIS");
        // A repeated (NAT, CST) under the same M100 keeps only the last line and total, while
        // SomaM105 adds every line.
        c.M105[{nat, cst}] = {l.Numero, tot};
        const std::vector<int> grupos = epc::GruposCredito(cst);
        // The first digit of COD_CRED times 100 must be one of the CST's credit groups, so "201"
        // needs group 200. An empty COD_CRED gives 0.
        const int grupo = c.COD_CRED.empty() ? 0 : (c.COD_CRED[0] - '0') * 100;
        if (nc != tot - cum || std::ranges::find(grupos, grupo) == grupos.end() ||
            (nat == "13" && l["DESC_CRED"].empty()))
            Reporta(r, RegraM105, l, "NAT_BC_CRED " + nat + ", " + Campo(t, "CST_PIS") + " " + cst);
        return;
    }
    if (base == "M200") {
        ++m.M200;
        m.LinhaM200 = l.Numero;
        m.Documento = l.Documento ? *l.Documento : "";
        // Every field is stored by its layout name as an amount. A second M200 overwrites the
        // first's values, and ConfereM then reports the count.
        for (size_t i = 1; i < l.Campos.size(); ++i)
            m.Campos[std::string(l.Layout[i]->Nome)] = ValorOuZero(l.Campos[i]);
        return;
    }
    if (base == "M205") {
        ++m.M205Linhas;
        // Lines are summed per NUM_CAMPO, so several M205 lines for one field add up.
        m.M205[std::string(l["NUM_CAMPO"])] += v("VL_DEBITO");
        return;
    }
    if (base == "M210") {
        TM210 c;
        c.Linha = l.Numero;
        c.COD_CONT = l["COD_CONT"];
        c.Aliq = v("ALIQ_PIS");
        c.AliqQuant = v("ALIQ_PIS_QUANT");
        c.Base = v("VL_BC_CONT");
        c.Quant = v("QUANT_BC_PIS");
        // Base adjustments exist from 2019; before, the contribution is on VL_BC_CONT itself.
        const bool ajustes = l.Indice(Campo(t, "VL_BC_CONT_AJUS")) >= 0;
        // Before the adjustment fields exist, the contribution is checked against the plain base,
        // and the adjusted-base equation is skipped.
        const Currency ajustada = ajustes ? v("VL_BC_CONT_AJUS") : c.Base;
        const Currency apur = v("VL_CONT_APUR");
        const Currency esperada = c.AliqQuant.Raw() != 0 ? epc::ProdutoCentavos(c.Quant, c.AliqQuant, 1)
                                                         : epc::ProdutoCentavos(ajustada, c.Aliq, 100);
        const int64_t dif = (apur - esperada).Raw();
        // per is added below to NcPer or CumPer according to COD_CONT, with an unread regime
        // treated as '1'.
        const Currency per = v("VL_CONT_PER");
        // For example, VL_CONT_APUR 100, VL_AJUS_ACRES 5, VL_AJUS_REDUC 0, VL_CONT_DIFER 20 and
        // VL_CONT_DIFER_ANT 10 expect VL_CONT_PER 95.
        if ((ajustes && ajustada != c.Base + v("VL_AJUS_ACRES_BC_PIS") - v("VL_AJUS_REDUC_BC_PIS")) || dif > Centavo ||
            dif < -Centavo ||
            per != apur + v("VL_AJUS_ACRES") - v("VL_AJUS_REDUC") - v("VL_CONT_DIFER") + v("VL_CONT_DIFER_ANT"))
            Reporta(r, RegraM210Soma, l, "VL_CONT_APUR " + Texto(apur) + ", calculado " + Texto(esperada));
        (epc::ContribuicaoNaoCumulativa(c.COD_CONT, FRegime ? FRegime : '1') ? m.NcPer : m.CumPer) += per;
        m.M210.push_back(std::move(c));
    }
}

void TRegrasContribuicoes::ConfereM(TTributo t, TRelato& r)
{
    const TM& m = FM[t == TTributo::Pis ? 0 : 1];
    const std::string m200 = t == TTributo::Pis ? "M200" : "M600";
    if (m.M200 != 1) {
        r.Reporta(RegraM200, m.LinhaM200, m.LinhaM200 ? m200 : std::string(), {},
                  m200 + ": " + std::to_string(m.M200));
        return;
    }
    // The consolidation.
    auto c = [&](std::string_view nome) {
        // A field absent from M200 reads as a zero amount.
        const auto it = m.Campos.find(std::string(nome));
        return it == m.Campos.end() ? Currency() : it->second;
    };
    const Currency ncPer = c("VL_TOT_CONT_NC_PER"), desc = c("VL_TOT_CRED_DESC"), ant = c("VL_TOT_CRED_DESC_ANT");
    const Currency ncDev = c("VL_TOT_CONT_NC_DEV"), ncRec = c("VL_CONT_NC_REC"), cumPer = c("VL_TOT_CONT_CUM_PER");
    const Currency cumRec = c("VL_CONT_CUM_REC"), tot = c("VL_TOT_CONT_REC");
    std::string falha;
    // Only the first broken equation is reported, in this order. For example, NC period 1000 minus
    // discounted 300 and previous 100 needs VL_TOT_CONT_NC_DEV 600. With VL_RET_NC 50 and no other
    // deductions, VL_CONT_NC_REC must be 550.
    if (ncPer != m.NcPer)
        falha = "VL_TOT_CONT_NC_PER " + Texto(ncPer) + ", soma dos M210 " + Texto(m.NcPer);
    else if (cumPer != m.CumPer)
        falha = "VL_TOT_CONT_CUM_PER " + Texto(cumPer) + ", soma dos M210 " + Texto(m.CumPer);
    else if (desc != m.Desc)
        falha = "VL_TOT_CRED_DESC " + Texto(desc) + ", soma dos M100 " + Texto(m.Desc);
    else if (desc + ant > ncPer)
        falha = "créditos descontados " + Texto(desc + ant) + " maiores que a contribuição " + Texto(ncPer);
    else if (ncDev != ncPer - desc - ant || ncRec != ncDev - c("VL_RET_NC") - c("VL_OUT_DED_NC") ||
             cumRec != cumPer - c("VL_RET_CUM") - c("VL_OUT_DED_CUM") || tot != ncRec + cumRec)
        falha = "parcelas de VL_TOT_CONT_REC " + Texto(tot);
    else if (FRegime == '2' && (ncPer.Raw() || desc.Raw() || ant.Raw() || ncRec.Raw()))
        falha = "regime cumulativo com valores não cumulativos";
    if (!falha.empty())
        r.Reporta(RegraM200Soma, m.LinhaM200, m200, m.Documento, falha);
    // Its revenue codes, from April 2014.
    if (FInicio >= 20140401) {
        // An amount is payable when either receivable is positive. M205 lines must then exist, and
        // must be absent when nothing is payable.
        const bool devido = ncRec.Raw() > 0 || cumRec.Raw() > 0;
        auto soma = [&](const char* campo) {
            const auto it = m.M205.find(campo);
            return it == m.M205.end() ? Currency() : it->second;
        };
        // Field 08 must add up to the non-cumulative amount payable and field 12 to the cumulative
        // one.
        if (devido != (m.M205Linhas > 0) || soma("08") != ncRec || soma("12") != cumRec)
            r.Reporta(RegraM205, m.LinhaM200, m200, m.Documento,
                      "08: " + Texto(soma("08")) + " de " + Texto(ncRec) + ", 12: " + Texto(soma("12")) + " de " +
                          Texto(cumRec));
    }
    // The documents' contribution, per code and rate.
    const epc::TApuracao a = FApuracao.Apura(t);
    for (const epc::TContribuicaoApurada& e : a.Contribuicoes) {
        // The M210 must match the document's code, rate and rate per quantity exactly. The first
        // such M210 is the one compared.
        const auto it = std::ranges::find_if(m.M210, [&](const TM210& x) {
            return x.COD_CONT == e.COD_CONT && x.Aliq == e.Aliquota && x.AliqQuant == e.AliquotaQuant;
        });
        const std::string chave = "COD_CONT " + e.COD_CONT + ", alíquota " +
                                  FormataFixo(e.AliquotaQuant.Raw() ? e.AliquotaQuant : e.Aliquota, 4);
        // A missing M210 is reported on the M200 line, and a base or quantity mismatch on the
        // M210's own line.
        if (it == m.M210.end())
            r.Reporta(RegraM210, m.LinhaM200, m200, m.Documento, "sem " + std::string(t == TTributo::Pis ? "M210" : "M610") +
                                                                    " de " + chave + ", base " + Texto(e.Base));
        else if (it->Base != e.Base || it->Quant != e.Quant)
            r.Reporta(RegraM210, it->Linha, t == TTributo::Pis ? "M210" : "M610", m.Documento,
                      chave + ": base " + Texto(it->Base) + ", documentos " + Texto(e.Base));
    }
    // The documents' credit, per type, rate, nature and tax situation.
    for (const epc::TCreditoApurado& e : a.Creditos)
        for (const epc::TBaseCredito& b : e.Bases) {
            // The same type of credit first (an import and a basic-rate purchase share group and rate); any
            // of its group after, as the suffix is a reading the documents do not always settle.
            auto credito = [&](bool mesmoTipo) {
                return std::ranges::find_if(m.M100, [&](const TM100& x) {
                    return x.COD_CRED.size() == 3 && e.COD_CRED.size() == 3 &&
                           (mesmoTipo ? x.COD_CRED == e.COD_CRED : x.COD_CRED[0] == e.COD_CRED[0]) &&
                           x.Aliq == e.Aliquota && x.AliqQuant == e.AliquotaQuant &&
                           x.M105.contains({b.NAT_BC_CRED, b.CST});
                });
            };
            // The same credit type is tried first, then any type of the same group with matching
            // rates and an M105 for this nature and CST.
            auto it = credito(true);
            if (it == m.M100.end())
                it = credito(false);
            const std::string chave = "COD_CRED " + e.COD_CRED + ", NAT_BC_CRED " + b.NAT_BC_CRED + ", CST " + b.CST;
            // at cannot throw on the comparison that follows, because the search only accepts an
            // M100 whose M105 map holds this key.
            if (it == m.M100.end())
                r.Reporta(RegraM100, m.LinhaM200, m200, m.Documento, "sem " + chave + ", base " + Texto(b.Tot));
            else if (const auto& [linha, total] = it->M105.at({b.NAT_BC_CRED, b.CST}); total != b.Tot)
                r.Reporta(RegraM100, linha, t == TTributo::Pis ? "M105" : "M505", it->Documento,
                          chave + ": base " + Texto(total) + ", documentos " + Texto(b.Tot));
        }
    // Only percentage-rate M100s are compared with the sum of their M105 bases; rate-per-quantity
    // ones are skipped.
    for (const TM100& c : m.M100)
        if (c.AliqQuant.Raw() == 0 && c.Base != c.SomaM105)
            r.Reporta(RegraM100Soma, c.Linha, t == TTributo::Pis ? "M100" : "M500", c.Documento,
                      "base " + Texto(c.Base) + ", soma dos M105 " + Texto(c.SomaM105));
}

void TRegrasContribuicoes::ConfereM400(TTributo t, TRelato& r)
{
    const TM& m = FM[t == TTributo::Pis ? 0 : 1];
    const std::string m400 = t == TTributo::Pis ? "M400" : "M800";
    std::map<std::string, Currency> documentos; // revenue without contribution by CST
    // Revenue without contribution is added up per CST across all other parts of the apportionment
    // key.
    for (const auto& [k, valor] : FApuracao.SemContribuicao(t))
        documentos[k.CST] += valor;
    for (const TM400& x : m.M400) {
        // An M400 with no M410 is reported even when its total is zero.
        if (x.Filhos == 0 || x.Soma != x.Total)
            r.Reporta(RegraM400Soma, x.Linha, m400, x.Documento,
                      "CST " + x.CST + ": VL_TOT_REC " + Texto(x.Total) + ", soma dos " + std::to_string(x.Filhos) +
                          (t == TTributo::Pis ? " M410 " : " M810 ") + Texto(x.Soma));
        const auto it = documentos.find(x.CST);
        const Currency receita = it == documentos.end() ? Currency() : it->second;
        // A CST absent from the documents expects a zero total, so any nonzero M400 for it is
        // reported.
        if (x.Total != receita)
            r.Reporta(RegraM400, x.Linha, m400, x.Documento,
                      "CST " + x.CST + ": VL_TOT_REC " + Texto(x.Total) + ", documentos " + Texto(receita));
    }
    // A CST with document revenue but no M400 is reported on the M200 line, or with no register
    // when M200 is missing.
    for (const auto& [cst, receita] : documentos)
        if (std::ranges::none_of(m.M400, [&](const TM400& x) { return x.CST == cst; }))
            r.Reporta(RegraM400, m.LinhaM200, m.LinhaM200 ? (t == TTributo::Pis ? "M200" : "M600") : std::string(),
                      m.Documento, "sem " + m400 + " do CST " + cst + ", receita " + Texto(receita));
}

void TRegrasContribuicoes::Conclui(TRelato& r)
{
    // The last document and C180 are closed here, because no following line closed them.
    if (FDoc.Linha)
        FechaDocumento(r);
    if (FC180.Linha && (FC180.C181 == 0 || FC180.C185 == 0))
        r.Reporta(RegraC180, FC180.Linha, "C180", FC180.Documento, "sem C181 ou C185");
    // A missing 0110 has no line, so the finding is for the file as a whole.
    if (!FLinha0110)
        r.Reporta(Regra0110Ausente, 0, {}, {});
    if (FAproCred == '2' && !FLinha0111)
        r.Reporta(Regra0111, FLinha0110, "0110", {});
    // In the consolidated cumulative regime at least one 1900 is required.
    if (FRegime == '2' && (FRegCum == '1' || FRegCum == '2') && F1900 == 0)
        r.Reporta(Regra1900, FLinha0110, "0110", {}, "sem 1900");
    // Block M is compared only now, after FApuracao has seen every document line.
    ConfereM(TTributo::Pis, r);
    ConfereM(TTributo::Cofins, r);
    ConfereM400(TTributo::Pis, r);
    ConfereM400(TTributo::Cofins, r);
    // The first four characters of the key are the definition's register code.
    for (const auto& [chave, d] : FDefinicoes)
        if (!d.Usado)
            r.Reporta(RegraRefSemUso, d.Linha, chave.substr(0, 4), d.Documento);
}

} // namespace

// Each call returns a new rule set with empty state, because the state spans one file's lines.
std::unique_ptr<IRegrasArquivo> CriaRegrasContribuicoes() { return std::make_unique<TRegrasContribuicoes>(); }

} // namespace verificacao
