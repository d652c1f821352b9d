/*
 * Checks rules of the fiscal file that span several records: codes defined in block 0 and used
 * elsewhere, C100 and D100 documents with their items and analytical records, the ICMS apuração of
 * block E and the H005 inventory. The caller passes each line to Linha in file order and calls
 * Conclui once at the end. Linha first closes any document, apuração or inventory that the line
 * leaves, so their totals are compared only after all their children have been read. One
 * TRegrasFiscal holds all state: block 0 definitions and 0220 conversions, company data from 0000,
 * a single reused TDocumento, fingerprints of C100 keys, and the ICMS debit and credit sums that
 * E110 is checked against. Conclui reports what can only be known at the end: block E registers
 * that are missing and block 0 codes that no line used.
 */
#include "RegrasFiscal.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ChaveDocumento.h"
#include "Utf8.h"
#include "Valores.h"

namespace verificacao {
namespace {

// Each rule pairs an identifier and a level (error or warning) with the message the report shows.
// The methods below pass one of these to TRelato with a detail text.
constexpr TRegra RegraRefInexistente{"ref.inexistente", TNivel::Erro, "Código não definido no bloco 0"};
constexpr TRegra RegraRefDuplicado{"ref.duplicado", TNivel::Erro, "Código definido mais de uma vez no bloco 0"};
constexpr TRegra RegraRefSemUso{"ref.sem_uso", TNivel::Aviso, "Código do bloco 0 que nenhum registro usa"};
constexpr TRegra Regra0220Unidade{"0220.unidade", TNivel::Erro,
                                  "UNID_CONV deve ser diferente da unidade de inventário (UNID_INV) do item"};
constexpr TRegra Regra0220Fator{"0220.fator", TNivel::Erro, "FAT_CONV deve ser maior que zero"};
constexpr TRegra Regra0220Repetido{"0220.repetido", TNivel::Erro, "Mais de um 0220 da mesma unidade para o item"};
constexpr TRegra RegraConversao{"c170.conversao", TNivel::Erro,
                                "Unidade diferente da UNID_INV do item sem 0220 de conversão dessa unidade"};
constexpr TRegra RegraH010Unidade{"h010.unidade", TNivel::Erro,
                                  "UNID do inventário deve ser a unidade de inventário (UNID_INV) do item"};
// Enforced only for registers whose TRegraDocumento has a non-empty CamposReduzidos, which here
// means only C100.
constexpr TRegra RegraReduzida{"doc.forma_reduzida", TNivel::Erro,
                               "Documento cancelado, denegado ou inutilizado informa só REG, IND_OPER, IND_EMIT, "
                               "COD_MOD, COD_SIT, SER, NUM_DOC e CHV_NFE"};
// Reported at most once per document, on the first child line, through TDocumento::FilhoReportado.
constexpr TRegra RegraCanceladoFilhos{"doc.cancelado_filhos", TNivel::Erro,
                                      "Documento cancelado, denegado ou inutilizado não tem registros filhos"};
constexpr TRegra RegraSituacaoModelo{"doc.situacao_modelo", TNivel::Erro, "COD_SIT 04 e 05 só nos modelos 55 e 65"};
constexpr TRegra RegraDataDoc{"doc.data", TNivel::Erro, "DT_DOC posterior ao fim do período"};
// Five years back: older documents are no longer booked, so the date is more likely a typing slip.
constexpr int AnosDataAntiga = 5;
// A date before 1900 is the ERP's empty date (30/12/1899) or a typing slip, not a date of the document;
// like a day that does not exist, the validator cannot read it.
constexpr TRegra RegraDataIlegivel{"doc.data_ilegivel", TNivel::Erro,
                                   "Data ilegível: anterior a 01/01/1900 ou inexistente"};
// A warning only, because an old document can still be valid. The threshold is AnosDataAntiga
// years before DT_INI.
constexpr TRegra RegraDataAntiga{"doc.data_antiga", TNivel::Aviso, "DT_DOC mais de 5 anos antes do início do período"};
constexpr TRegra RegraDataES{"doc.data_es", TNivel::Erro,
                             "Data de entrada ou saída fora do intervalo entre DT_DOC e o fim do período"};
constexpr TRegra RegraDataEntrada{"doc.data_entrada", TNivel::Erro,
                                  "Data de entrada obrigatória nos documentos de entrada"};
constexpr TRegra RegraNumDoc{"doc.num_doc", TNivel::Erro, "NUM_DOC deve ser maior que zero"};
constexpr TRegra RegraAnalitico{"doc.analitico", TNivel::Erro,
                                "Documento sem registro analítico (pelo menos um C190 ou D190)"};
constexpr TRegra RegraEmitenteOperacao{"doc.emitente_operacao", TNivel::Erro,
                                       "IND_EMIT 1 (terceiros) só com IND_OPER 0 (entrada)"};
constexpr TRegra RegraTotais{"doc.totais", TNivel::Erro,
                             "Total do documento diferente da soma dos seus registros analíticos"};
constexpr TRegra RegraVlDoc{"c100.vl_doc", TNivel::Aviso, "VL_DOC diferente da soma de VL_OPR dos C190"};
// COD_PART is part of the identity only for documents issued by third parties. See the key built
// in AbreDocumento.
constexpr TRegra RegraDuplicado{"c100.repetido", TNivel::Erro,
                                "Documento repetido (mesmos IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, "
                                "NUM_DOC e CHV_NFE)"};
constexpr TRegra RegraItensProprios{"c100.c170_proprio", TNivel::Aviso,
                                    "NF-e própria com C170 só junto de C176, C177, C180 ou C181"};
constexpr TRegra RegraChaveObrigatoria{"chave.obrigatoria", TNivel::Erro,
                                       "Chave obrigatória nos documentos eletrônicos (modelos 55, 65, 57, 63, 67)"};
constexpr TRegra RegraChaveFormato{"chave.formato", TNivel::Erro, "A chave deve ter 44 algarismos"};
constexpr TRegra RegraChaveDV{"chave.dv", TNivel::Erro, "Dígito verificador da chave inválido"};
constexpr TRegra RegraChaveDocumento{"chave.documento", TNivel::Erro,
                                     "Modelo, série ou número da chave diferentes dos do registro"};
constexpr TRegra RegraChaveEmitente{"chave.emitente", TNivel::Erro,
                                    "CNPJ ou UF da chave de documento próprio diferentes dos da empresa (0000)"};
constexpr TRegra RegraNFCe{"nfce", TNivel::Erro,
                           "NFC-e (modelo 65): só saída de emissão própria, sem COD_PART, sem C170, sem totais de "
                           "ST, IPI, PIS e COFINS, CFOP 5xxx"};
constexpr TRegra RegraAnaliticoRepetido{"c190.repetido", TNivel::Erro,
                                        "Mais de um registro analítico com a mesma combinação CST_ICMS, CFOP e ALIQ_ICMS"};
constexpr TRegra RegraAnaliticoSemItens{"c190.sem_itens", TNivel::Erro,
                                        "Combinação CST_ICMS, CFOP e ALIQ_ICMS do C190 que nenhum C170 tem"};
constexpr TRegra RegraAnaliticoSomaItens{"c190.soma_itens", TNivel::Erro,
                                         "Valores do C190 diferentes das somas dos C170 da mesma combinação"};
constexpr TRegra RegraItemSemAnalitico{"c170.sem_c190", TNivel::Erro,
                                       "Combinação CST_ICMS, CFOP e ALIQ_ICMS do item sem C190"};
constexpr TRegra RegraNumItem{"c170.num_item", TNivel::Erro, "NUM_ITEM repetido no documento"};
constexpr TRegra RegraQtd{"c170.qtd", TNivel::Erro, "QTD deve ser maior que zero"};
constexpr TRegra RegraCfopDigito{"c170.cfop_digito", TNivel::Erro,
                                 "Os itens do documento devem ter CFOP com o mesmo primeiro dígito"};
constexpr TRegra RegraCfopDirecao{"cfop.direcao", TNivel::Erro,
                                  "CFOP de entrada (1, 2, 3) só em entradas, de saída (5, 6, 7) só em saídas"};
constexpr TRegra RegraCfopUF{"cfop.uf", TNivel::Aviso,
                             "CFOP não corresponde à UF do participante (1/5 mesma UF, 2/6 outra UF, 3/7 exterior)"};
constexpr TRegra RegraCst{"cst.tabela", TNivel::Erro,
                          "CST_ICMS fora da tabela 4.3.1 (origem 0 a 8 e tributação) e dos códigos do Simples Nacional"};
constexpr TRegra RegraCstSemIcms{"cst.saida_sem_icms", TNivel::Erro,
                                 "Na saída, CST x30, x40, x41, x50 e x60 não têm base, alíquota nem ICMS"};
constexpr TRegra RegraCstComIcms{"cst.saida_com_icms", TNivel::Erro,
                                 "Na saída, CST x00, x10, x20 e x70 exigem base, alíquota e ICMS maiores que zero"};
constexpr TRegra RegraCstReducao{"cst.saida_reducao", TNivel::Erro,
                                 "Na saída, CST x20 e x70 exigem redução da base (VL_RED_BC maior que zero)"};
constexpr TRegra RegraCstST{"cst.st", TNivel::Erro, "Valores de ICMS-ST só com CST x10, x30 e x70"};
constexpr TRegra RegraApuracao{"e.apuracao", TNivel::Erro, "E100 e E110 são obrigatórios (o bloco E tem dados)"};
constexpr TRegra RegraApuracaoIPI{"e.ipi", TNivel::Erro,
                                  "E500, E510 e E520 são obrigatórios para o contribuinte do IPI (IND_ATIV 0)"};
constexpr TRegra RegraDebitos{"e110.debitos", TNivel::Erro,
                              "VL_TOT_DEBITOS diferente do ICMS das saídas (C190 e D190 de CFOP 5, 6 e 7)"};
constexpr TRegra RegraCreditos{"e110.creditos", TNivel::Erro,
                               "VL_TOT_CREDITOS diferente do ICMS das entradas (C190 e D190 de CFOP 1, 2 e 3)"};
constexpr TRegra RegraSaldo{"e110.saldo", TNivel::Erro,
                            "VL_SLD_APURADO diferente de débitos, ajustes e estornos menos créditos e saldo anterior"};
constexpr TRegra RegraRecolher{"e110.recolher", TNivel::Erro,
                               "VL_ICMS_RECOLHER diferente de VL_SLD_APURADO menos VL_TOT_DED"};
constexpr TRegra RegraCredor{"e110.credor", TNivel::Erro,
                             "VL_SLD_CREDOR_TRANSPORTAR diferente do saldo credor da apuração"};
// The revenue code and due date come from the apuração settings, not the ERP: without them the run
// writes E116 empty there on purpose and reminds the user to complete it before delivery.
constexpr TRegra RegraE116ACompletar{"e116.completar", TNivel::Aviso,
                                     "E116 a completar antes da entrega do arquivo (COD_REC e DT_VCTO vêm de "
                                     "[APURACAO] em zelvar-sped.ini)"};
constexpr TRegra RegraE116{"e116.soma", TNivel::Erro, "Soma de VL_OR dos E116 diferente de VL_ICMS_RECOLHER + DEB_ESP"};
constexpr TRegra RegraInventario{"h005.soma", TNivel::Erro, "VL_INV diferente da soma de VL_ITEM dos H010"};
constexpr TRegra RegraPropriedade{"h010.cod_part", TNivel::Erro, "IND_PROP 1 ou 2 exige COD_PART"};

// The codes block 0 defines, and the fields elsewhere that use them.
struct TCadastro {
    std::string_view REG, Campo;
};
// The position of each entry is its cadastro number. The enum below, CamposReferencia and the
// FCodigos array all index into this table, so reordering it changes all of them.
constexpr TCadastro Cadastros[] = {
    {"0150", "COD_PART"}, {"0190", "UNID"}, {"0200", "COD_ITEM"}, {"0400", "COD_NAT"}, {"0450", "COD_INF"}, {"0460", "COD_OBS"},
};
// Names only the first three positions, because only those get their own logic (state, inventory
// unit, 0220 link). Positions 3, 4 and 5 are the 0400, 0450 and 0460 entries.
enum { cdParticipante, cdUnidade, cdItem };
struct TReferencia {
    std::string_view Campo;
    // Index into Cadastros of the register that must define the code held in Campo.
    int Cadastro;
};
// 1400's COD_ITEM_IPM is a code of the state's table, not an item of 0200.
constexpr TReferencia CamposReferencia[] = {
    {"COD_PART", 0},         {"COD_PART_IP", 0},   {"COD_PART_IT", 0},
    {"UNID", 1},             {"UNID_INV", 1},      {"UNID_CONV", 1},
    {"COD_ITEM", 2},         {"COD_ITEM_COMP", 2}, {"COD_ITEM_ATOMICO", 2}, {"COD_ITEM_ORI", 2},
    {"COD_ITEM_DEST", 2},    {"COD_ITEM_DES", 2},  {"COD_NAT", 3},       {"COD_INF", 4},
    {"COD_OBS", 5},
};

// Documents with analytical records by CST, CFOP and rate.
struct TRegraDocumento {
    // Membros is the prefix shared by the register and its children. A line whose REG does not
    // start with it closes the document. ModelosComChave is a space-separated list that Contem
    // reads.
    std::string_view REG, Membros, Analitico, Item, CampoData, CampoChave, ModelosComChave;
    std::string_view CamposReduzidos; // the reduced form of cancelled documents; empty: not enforced
    std::span<const std::string_view> Totais; // the same names in the document and its analytical records
    // Only C100 compares VL_DOC with the sum of VL_OPR and looks for repeated documents.
    bool ConfereVlDoc;
    bool Repetidos;
};
constexpr std::string_view TotaisC100[] = {"VL_BC_ICMS", "VL_ICMS", "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI"};
constexpr std::string_view TotaisD100[] = {"VL_BC_ICMS", "VL_ICMS"};
// D100 has an empty Item and empty CamposReduzidos. For D100, Item is never called, the
// item-to-analytical cross checks never run, and the reduced form is not enforced.
constexpr TRegraDocumento RegrasDocumento[] = {
    {"C100", "C1", "C190", "C170", "DT_E_S", "CHV_NFE", "55 65",
     " REG IND_OPER IND_EMIT COD_MOD COD_SIT SER NUM_DOC CHV_NFE ", TotaisC100, true, true},
    {"D100", "D1", "D190", "", "DT_A_P", "CHV_CTE", "57 63 67", "", TotaisD100, false, false},
};
// The item registers that make an own NF-e's C170 acceptable.
constexpr std::string_view ComplementosItem[] = {"C176", "C177", "C180", "C181"};
// Registers whose third-party issue must be an entry.
constexpr std::string_view ComEmitenteOperacao[] = {"C100", "C113", "D100"};
// The value fields of the taxation checks; absent ones are skipped.
constexpr std::string_view CamposIcms[] = {"VL_BC_ICMS", "ALIQ_ICMS", "VL_ICMS"};
constexpr std::string_view CamposST[] = {"VL_BC_ICMS_ST", "ALIQ_ST", "VL_ICMS_ST"};
// The order here is the order of TCombinacao::Soma, in both items and analytical records.
constexpr std::string_view CamposItemSoma[] = {"VL_BC_ICMS", "VL_ICMS", "VL_BC_ICMS_ST", "VL_ICMS_ST"};
// Fields an NFC-e leaves empty.
constexpr std::string_view VaziosNFCe[] = {"COD_PART", "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI",
                                           "VL_PIS", "VL_COFINS", "VL_PIS_ST", "VL_COFINS_ST"};

// Taxation codes of table 4.3.1 (after the origin digit) and what an exit with each carries.
struct TTributacao {
    std::string_view Codigo;
    bool SemIcms;   // no base, rate or ICMS
    bool ComIcms;   // base, rate and ICMS above zero
    bool Reducao;   // reduced base
    bool ST;        // may carry ICMS-ST
};
// Matched against the last two digits of a three-digit CST_ICMS whose first digit is an origin
// from 0 to 8. For example, "020" finds "20", which requires ICMS and a reduced base.
constexpr TTributacao Tributacoes[] = {
    {"00", false, true, false, false}, {"02", false, false, false, false}, {"10", false, true, false, true},
    {"15", false, false, false, false}, {"20", false, true, true, false},  {"30", true, false, false, true},
    {"40", true, false, false, false},  {"41", true, false, false, false}, {"50", true, false, false, false},
    {"51", false, false, false, false}, {"53", false, false, false, false}, {"60", true, false, false, false},
    {"61", false, false, false, false}, {"70", false, true, true, true},   {"90", false, false, false, false},
};
// Some of these, such as "102" or "900", also read as origin plus a table code. Tributacao treats
// any code found here as Simples Nacional.
constexpr std::string_view CodigosSimples[] = {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"};

// Codes 02 to 05 make a document cancelled, denied or voided. Such a document skips every date,
// number and total check, and any child of it is reported.
bool Cancelado(std::string_view codSit)
{
    return codSit == "02" || codSit == "03" || codSit == "04" || codSit == "05";
}

// Looks for item as a whole space-separated word. In "55 65", the item "5" matches at 0 and at 1
// but is never bounded by spaces on both sides, so the result is false; "65" matches at 3 after a
// space and at the end, so the result is true.
bool Contem(std::string_view lista, std::string_view item)
{
    for (size_t i = 0; (i = lista.find(item, i)) != std::string_view::npos; ++i) {
        const bool inicio = i == 0 || lista[i - 1] == ' ';
        const bool fim = i + item.size() == lista.size() || lista[i + item.size()] == ' ';
        if (inicio && fim)
            return true;
    }
    return false;
}

// Together with std::equal_to<>, the transparent tag lets find take a std::string_view without
// building a std::string key.
struct THashTexto {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using TMapaTexto = std::unordered_map<std::string, T, THashTexto, std::equal_to<>>;

// A text kept as two independent 64-bit hashes instead of itself, where only equality matters and
// there is one per document (a month has hundreds of thousands): texts taken as equal would need
// both hashes to collide.
struct TImpressao {
    uint64_t A, B;
    bool operator==(const TImpressao&) const = default;
};
struct THashImpressao {
    // Buckets use only A. Equality in TImpressao still compares both A and B.
    size_t operator()(const TImpressao& i) const noexcept { return static_cast<size_t>(i.A); }
};

// A is the standard library hash and B is FNV-1a over the same bytes. The two hashes come from
// different functions, so a collision in one does not make a collision in the other.
TImpressao Impressao(std::string_view texto)
{
    uint64_t fnv = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : texto)
        fnv = (fnv ^ c) * 1099511628211ull;
    return {std::hash<std::string_view>{}(texto), fnv};
}

// Formats field and value for a report detail, with the value converted from CP1252 to UTF-8.
std::string Valor(std::string_view nome, std::string_view valor)
{
    return std::string(nome) + " \"" + Cp1252ToUtf8(valor) + "\"";
}

// Detail for a mismatch between a declared total and the computed sum, for example VL_ICMS 100,00,
// soma 90,00.
std::string Soma(std::string_view nome, Currency informado, Currency soma)
{
    return std::string(nome) + " " + ValorTexto(informado) + ", soma " + ValorTexto(soma);
}

class TRegrasFiscal final : public IRegrasArquivo {
public:
    void Linha(const TLinhaLida& l, TRelato& r) override;
    void Conclui(TRelato& r) override;
    // Returns true for E116's COD_REC and DT_VCTO, which RegraE116ACompletar covers instead; for
    // every field of a cancelled C100 or D100; and for COD_PART of a model 65 document. Any other
    // register or field returns false.
    bool Dispensa(const TLinhaLida& l, std::string_view campo) const override
    {
        if (l.REG == "E116")
            return campo == "COD_REC" || campo == "DT_VCTO";
        if (l.REG != "C100" && l.REG != "D100")
            return false;
        return Cancelado(l["COD_SIT"]) || (campo == "COD_PART" && l["COD_MOD"] == "65");
    }

private:
    // One block 0 code. Linha and Documento locate the warning when the code is unused. Usado is
    // set by any reference to the code, or by a child line of a 0200.
    struct TDefinicao {
        int Linha;
        std::string Documento;
        std::string Dado; // 0150: IBGE state code or "EX"; 0200: UNID_INV
        bool Usado = false;
    };
    // Totals of one CST, CFOP and rate group. Aliquota holds the raw Currency value, so two rates
    // match exactly, with no rounding.
    struct TCombinacao {
        std::string CST, CFOP;
        int64_t Aliquota;
        std::array<Currency, 4> Soma{};
        int Linha;
        // Compares only the grouping key. Soma and Linha are left out, so std::ranges::find
        // matches a group whatever its values.
        bool operator==(const TCombinacao& o) const { return CST == o.CST && CFOP == o.CFOP && Aliquota == o.Aliquota; }
    };
    // A single instance is reused for every document. AbreDocumento must reset each field, because
    // values from the previous document would otherwise carry over.
    struct TDocumento {
        const TRegraDocumento* Regra = nullptr;
        int Linha = 0;
        std::string Descricao;
        bool Cancelado = false, FilhoReportado = false, Proprio = false, CfopReportado = false, Complemento = false;
        char Operacao = 0;
        std::string Modelo, Participante;
        std::vector<Currency> Totais, Somas;
        Currency VlDoc, SomaVlOpr;
        int Analiticos = 0, Itens = 0, LinhaItem = 0;
        char DigitoCfop = 0;
        // Marks the NUM_ITEM values already seen. Only numbers below 1000 fit, so larger or
        // unreadable ones are never checked for repeats.
        std::bitset<1000> NumItens;
        std::vector<TCombinacao> CombItens, CombAnaliticos;
    };

    // Reports at the line being read, with its number, register and document description.
    void Reporta(TRelato& r, const TRegra& regra, const TLinhaLida& l, const std::string& detalhe = {})
    {
        r.Reporta(regra, l.Numero, l.REG, *l.Documento, detalhe);
    }
    const std::vector<std::pair<int, int>>& ReferenciasDe(const TLinhaLida& l);
    void Referencias(const TLinhaLida& l, TRelato& r);
    void Definicao(const TLinhaLida& l, TRelato& r, int cadastro);
    void Registro0000(const TLinhaLida& l);
    void Registro0220(const TLinhaLida& l, TRelato& r);
    void AbreDocumento(const TLinhaLida& l, TRelato& r, const TRegraDocumento& regra);
    void Chave(const TLinhaLida& l, TRelato& r, const TRegraDocumento& regra);
    void FechaDocumento(TRelato& r);
    void Item(const TLinhaLida& l, TRelato& r);
    void Analitico(const TLinhaLida& l, TRelato& r);
    void Tributacao(const TLinhaLida& l, TRelato& r);
    void E110(const TLinhaLida& l, TRelato& r);
    void FechaApuracao(TRelato& r);
    void FechaInventario(TRelato& r);
    // Returns a pointer into the map, or null when the code is not defined in that cadastro.
    TDefinicao* Procura(int cadastro, std::string_view codigo)
    {
        const auto it = FCodigos[cadastro].find(codigo);
        return it == FCodigos[cadastro].end() ? nullptr : &it->second;
    }

    // One map per Cadastros entry, keyed by the code. Only the first definition of a code is kept;
    // later ones are reported as duplicates.
    std::array<TMapaTexto<TDefinicao>, std::size(Cadastros)> FCodigos;
    // Keyed by the address of a register's layout, so the fields of each distinct layout are
    // matched against CamposReferencia only once.
    std::unordered_map<const void*, std::vector<std::pair<int, int>>> FReferencias; // per register: field, cadastro
    // Holds COD_ITEM, a '|' and UNID_CONV for every 0220 seen. Item checks UNID against it, and
    // Registro0220 uses it to spot repeats.
    std::unordered_set<std::string> FConversoes; // item + '|' + unit
    // The 0200 whose children are being read. The map never moves its elements, so this pointer
    // stays valid as more codes are inserted.
    TDefinicao* FItemAtual = nullptr;
    std::string FCodItemAtual;
    // The company (0000).
    std::string FCNPJ, FCPF;
    int FUF = 0;
    // Dates as LeData returns them, or 0 when DT_INI or DT_FIN is unreadable. Each check that
    // needs one of them is skipped when it is 0.
    int FInicio = 0, FFim = 0;
    char FIndAtiv = 0;
    // Documents.
    TDocumento FDoc;
    // One fingerprint per C100 read so far. This is what RegraDuplicado compares against.
    std::unordered_set<TImpressao, THashImpressao> FChavesC100;
    // ICMS of every C190 and D190 in the file, split by the first digit of CFOP. E110 compares its
    // totals with these sums.
    Currency FDebitos, FCreditos;
    // Block E.
    int FLinhaE001 = 0, FE100 = 0, FE110 = 0, FE500 = 0, FE510 = 0, FE520 = 0;
    // The E110 being checked against its E116 children. Linha 0 means no apuração is open.
    struct TApuracao {
        int Linha = 0;
        std::string Documento;
        Currency Devido, SomaE116;
    } FApuracao;
    // Block H.
    struct TInventario {
        int Linha = 0;
        std::string Documento;
        Currency VlInv, Soma;
    } FInventario;
};

// Index 0, the REG field, is skipped. A register's own defining field is also skipped, for example
// COD_PART in 0150, so a definition does not count as a use of itself. UNID_INV in 0200 is still a
// reference to 0190.
const std::vector<std::pair<int, int>>& TRegrasFiscal::ReferenciasDe(const TLinhaLida& l)
{
    auto [it, novo] = FReferencias.try_emplace(l.Layout.data());
    if (novo)
        for (size_t i = 1; i < l.Layout.size(); ++i)
            for (const TReferencia& ref : CamposReferencia)
                if (l.Layout[i]->Nome == ref.Campo &&
                    !(l.REG == Cadastros[ref.Cadastro].REG && ref.Campo == Cadastros[ref.Cadastro].Campo))
                    it->second.emplace_back(static_cast<int>(i), ref.Cadastro);
    return it->second;
}

void TRegrasFiscal::Referencias(const TLinhaLida& l, TRelato& r)
{
    for (const auto& [campo, cadastro] : ReferenciasDe(l)) {
        const std::string_view codigo = l.Campos[campo];
        // An empty field refers to nothing: it neither marks a code as used nor gets reported.
        if (codigo.empty())
            continue;
        if (TDefinicao* d = Procura(cadastro, codigo))
            d->Usado = true;
        else
            Reporta(r, RegraRefInexistente, l,
                    Valor(l.Layout[campo]->Nome, codigo) + " sem " + std::string(Cadastros[cadastro].REG));
    }
}

// Records one code. Dado keeps what later checks need: for 0150, "EX" or the first two digits of
// COD_MUN; for 0200, UNID_INV.
void TRegrasFiscal::Definicao(const TLinhaLida& l, TRelato& r, int cadastro)
{
    const std::string_view codigo = l[Cadastros[cadastro].Campo];
    TDefinicao d{l.Numero, *l.Documento, {}};
    if (cadastro == cdParticipante) {
        const std::string_view pais = l["COD_PAIS"];
        const std::string_view municipio = l["COD_MUN"];
        // COD_PAIS in either of these two forms, or empty, means a domestic participant. A COD_MUN
        // shorter than two characters leaves Dado empty, and the CFOP state check is then skipped.
        if (!pais.empty() && pais != "1058" && pais != "01058")
            d.Dado = "EX";
        else if (municipio.size() >= 2)
            d.Dado = municipio.substr(0, 2);
    } else if (cadastro == cdItem) {
        d.Dado = l["UNID_INV"];
    }
    // try_emplace keeps the first definition. On a duplicate, the report gives the first
    // definition's line, and FItemAtual below points to that first entry.
    auto [it, novo] = FCodigos[cadastro].try_emplace(std::string(codigo), std::move(d));
    if (!novo)
        Reporta(r, RegraRefDuplicado, l,
                Valor(Cadastros[cadastro].Campo, codigo) + " já definido na linha " + std::to_string(it->second.Linha));
    if (cadastro == cdItem) {
        FItemAtual = &it->second;
        FCodItemAtual = codigo;
    }
}

// Stores the company data that the key, CFOP and period checks need later. The file must open with
// 0000, because documents read before it would see empty values.
void TRegrasFiscal::Registro0000(const TLinhaLida& l)
{
    FCNPJ = l["CNPJ"];
    FCPF = l["CPF"];
    // If UF yields no code, the first two digits of COD_MUN are used instead. If both fail, FUF
    // stays 0 and the checks that use it are skipped.
    FUF = CodigoUF(l["UF"]);
    if (FUF == 0 && l["COD_MUN"].size() >= 2)
        FUF = std::atoi(std::string(l["COD_MUN"].substr(0, 2)).c_str());
    FInicio = LeData(l["DT_INI"]).value_or(0);
    FFim = LeData(l["DT_FIN"]).value_or(0);
    FIndAtiv = l["IND_ATIV"].empty() ? 0 : l["IND_ATIV"][0];
}

void TRegrasFiscal::Registro0220(const TLinhaLida& l, TRelato& r)
{
    // A 0220 is checked only while a 0200 is open. Linha clears FItemAtual on any line outside the
    // 020x, 021x and 022x registers.
    if (!FItemAtual)
        return;
    const std::string_view unidade = l["UNID_CONV"];
    if (unidade == FItemAtual->Dado)
        Reporta(r, Regra0220Unidade, l, Valor("UNID_CONV", unidade));
    if (!Positivo(l["FAT_CONV"]))
        Reporta(r, Regra0220Fator, l, Valor("FAT_CONV", l["FAT_CONV"]));
    // The item is taken from the enclosing 0200, because 0220 has no COD_ITEM field of its own.
    if (!FConversoes.insert(FCodItemAtual + '|' + std::string(unidade)).second)
        Reporta(r, Regra0220Repetido, l, Valor("UNID_CONV", unidade));
}

// The order of steps matters. Closing comes first, so a new C100, E100 or H005 completes the
// previous one before its own data overwrites the state. References are resolved before this
// line's own definition is stored, so a register cannot satisfy its own reference.
void TRegrasFiscal::Linha(const TLinhaLida& l, TRelato& r)
{
    const std::string_view reg = l.REG;
    // The document, inventory and apuração in progress end where a line leaves them.
    if (FDoc.Regra && (reg == FDoc.Regra->REG || !reg.starts_with(FDoc.Regra->Membros)))
        FechaDocumento(r);
    if (FApuracao.Linha && (reg == "E100" || !reg.starts_with("E1")))
        FechaApuracao(r);
    if (FInventario.Linha && (reg == "H005" || !reg.starts_with("H0")))
        FechaInventario(r);
    // Any register outside the 0200 family ends the item, so a later 0220 cannot attach to it.
    if (FItemAtual && !(reg.starts_with("020") || reg.starts_with("021") || reg.starts_with("022")))
        FItemAtual = nullptr;

    Referencias(l, r);
    for (size_t c = 0; c < std::size(Cadastros); ++c)
        if (reg == Cadastros[c].REG)
            Definicao(l, r, static_cast<int>(c));
    if (FItemAtual && reg != "0200")
        FItemAtual->Usado = true; // an item with 0205, 0206, 0210, 0220 or 0221 counts as used
    // Third-party issue (IND_EMIT 1) together with an exit (IND_OPER 1) is the combination
    // RegraEmitenteOperacao forbids.
    if (std::ranges::find(ComEmitenteOperacao, reg) != std::end(ComEmitenteOperacao) && l["IND_EMIT"] == "1" &&
        l["IND_OPER"] == "1")
        Reporta(r, RegraEmitenteOperacao, l);

    if (reg == "0000")
        Registro0000(l);
    else if (reg == "0220")
        Registro0220(l, r);
    for (const TRegraDocumento& d : RegrasDocumento)
        if (reg == d.REG)
            AbreDocumento(l, r, d);
    // The opening C100 or D100 also reaches this point, so its own REG is excluded. Only its
    // children are dispatched here.
    if (FDoc.Regra && reg != FDoc.Regra->REG) {
        // Cancelled children are reported but still processed. FechaDocumento then returns early
        // for a cancelled document, so their sums are never compared.
        if (FDoc.Cancelado && !FDoc.Regra->CamposReduzidos.empty() && !FDoc.FilhoReportado) {
            FDoc.FilhoReportado = true;
            Reporta(r, RegraCanceladoFilhos, l);
        }
        if (reg == FDoc.Regra->Item)
            Item(l, r);
        else if (reg == FDoc.Regra->Analitico)
            Analitico(l, r);
        else if (std::ranges::find(ComplementosItem, reg) != std::end(ComplementosItem))
            FDoc.Complemento = true;
    }

    if (reg == "E001")
        FLinhaE001 = l.Numero;
    // Each bool adds 0 or 1, so these count how many times the register appears.
    FE100 += reg == "E100";
    FE500 += reg == "E500";
    FE510 += reg == "E510";
    FE520 += reg == "E520";
    if (reg == "E110")
        E110(l, r);
    else if (reg == "E116") {
        // An E116 with no open E110 is left out of every sum.
        if (FApuracao.Linha)
            FApuracao.SomaE116 += ValorOuZero(l["VL_OR"]);
        if (l["COD_REC"].empty() || l["DT_VCTO"].empty())
            Reporta(r, RegraE116ACompletar, l);
    }
    else if (reg == "H005")
        FInventario = {l.Numero, *l.Documento, ValorOuZero(l["VL_INV"]), Currency()};
    else if (reg == "H010") {
        // Summed without a check on whether an H005 is open. FInventario.Soma is reset only when
        // the next H005 is read.
        FInventario.Soma += ValorOuZero(l["VL_ITEM"]);
        const std::string_view prop = l["IND_PROP"];
        if ((prop == "1" || prop == "2") && l["COD_PART"].empty())
            Reporta(r, RegraPropriedade, l, Valor("IND_PROP", prop));
        // An item code missing from 0200 is already reported by Referencias, so here it is
        // skipped.
        if (const TDefinicao* item = Procura(cdItem, l["COD_ITEM"]); item && l["UNID"] != item->Dado)
            Reporta(r, RegraH010Unidade, l, Valor("UNID", l["UNID"]) + ", UNID_INV \"" + Cp1252ToUtf8(item->Dado) + "\"");
    }
}

// Resets FDoc for the new document and runs every check that needs only the document line itself.
// Checks that need its children wait for FechaDocumento.
void TRegrasFiscal::AbreDocumento(const TLinhaLida& l, TRelato& r, const TRegraDocumento& regra)
{
    TDocumento& d = FDoc;
    d.Regra = &regra;
    d.Linha = l.Numero;
    d.Descricao = *l.Documento;
    const std::string_view codSit = l["COD_SIT"];
    d.Cancelado = Cancelado(codSit);
    // These flags are set once a problem is reported, so each must start false for every document.
    d.FilhoReportado = d.CfopReportado = d.Complemento = false;
    d.Proprio = l["IND_EMIT"] == "0";
    d.Operacao = l.Direcao;
    d.Modelo = l["COD_MOD"];
    d.Participante = l["COD_PART"];
    d.Totais.clear();
    for (std::string_view campo : regra.Totais)
        d.Totais.push_back(ValorOuZero(l[campo]));
    d.Somas.assign(regra.Totais.size(), Currency());
    d.VlDoc = ValorOuZero(l["VL_DOC"]);
    d.SomaVlOpr = Currency();
    d.Analiticos = d.Itens = d.LinhaItem = 0;
    d.DigitoCfop = 0;
    d.NumItens.reset();
    d.CombItens.clear();
    d.CombAnaliticos.clear();

    // Whether the model is in the rule's list of electronic models. Such models need a key and
    // allow COD_SIT 04 and 05.
    const bool eletronico = Contem(regra.ModelosComChave, d.Modelo);
    if (!regra.CamposReduzidos.empty()) {
        // The COD_SIT and reduced-form checks run only for C100.
        if ((codSit == "04" || codSit == "05") && !eletronico)
            Reporta(r, RegraSituacaoModelo, l, Valor("COD_MOD", d.Modelo));
        if (d.Cancelado) {
            std::string preenchidos;
            // Lists every filled field that is not in the reduced set. For example, a cancelled
            // C100 with VL_DOC filled gets the detail preenchidos VL_DOC.
            for (size_t i = 1; i < l.Campos.size(); ++i)
                if (!l.Campos[i].empty() && !Contem(regra.CamposReduzidos, l.Layout[i]->Nome))
                    preenchidos += (preenchidos.empty() ? "" : ", ") + std::string(l.Layout[i]->Nome);
            if (!preenchidos.empty())
                Reporta(r, RegraReduzida, l, "preenchidos " + preenchidos);
        }
    }
    if (eletronico)
        Chave(l, r, regra);
    // Dates and numbers are checked only for documents that were actually issued.
    if (!d.Cancelado) {
        const auto dtDoc = LeData(l["DT_DOC"]);
        if (!dtDoc && !l["DT_DOC"].empty())
            Reporta(r, RegraDataIlegivel, l, "DT_DOC " + DataTexto(l["DT_DOC"]));
        if (dtDoc && FFim && *dtDoc > FFim)
            Reporta(r, RegraDataDoc, l, "DT_DOC " + DataTexto(l["DT_DOC"]));
        // Dates as yyyymmdd: five years back is 50000 less.
        if (dtDoc && FInicio && *dtDoc < FInicio - AnosDataAntiga * 10000)
            Reporta(r, RegraDataAntiga, l, "DT_DOC " + DataTexto(l["DT_DOC"]));
        // DT_E_S or DT_A_P may be empty on exits only. When filled, it must fall between DT_DOC
        // and DT_FIN, inclusive.
        const std::string_view es = l[regra.CampoData];
        if (es.empty()) {
            if (d.Operacao == '0')
                Reporta(r, RegraDataEntrada, l, std::string(regra.CampoData));
        } else if (const auto data = LeData(es); !data) {
            Reporta(r, RegraDataIlegivel, l, std::string(regra.CampoData) + " " + DataTexto(es));
        } else if ((dtDoc && *data < *dtDoc) || (FFim && *data > FFim)) {
            Reporta(r, RegraDataES, l, std::string(regra.CampoData) + " " + DataTexto(es));
        }
        if (!Positivo(l["NUM_DOC"]))
            Reporta(r, RegraNumDoc, l, Valor("NUM_DOC", l["NUM_DOC"]));
    }
    // Collects every NFC-e violation into one report for the document. Children are checked in
    // Item and Analitico.
    if (d.Modelo == "65" && regra.REG == "C100") {
        std::string falhas;
        auto falha = [&](const std::string& f) { falhas += (falhas.empty() ? "" : ", ") + f; };
        if (l["IND_OPER"] != "1")
            falha("IND_OPER " + std::string(l["IND_OPER"]));
        if (l["IND_EMIT"] != "0")
            falha("IND_EMIT " + std::string(l["IND_EMIT"]));
        for (std::string_view campo : VaziosNFCe)
            if (!l[campo].empty())
                falha(std::string(campo) + " preenchido");
        if (!falhas.empty())
            Reporta(r, RegraNFCe, l, falhas);
    }
    // The fields joined with '|'. For example, an own document with IND_OPER 1, IND_EMIT 0,
    // COD_MOD 55, COD_SIT 00, SER 1, NUM_DOC 123 and no key gives "1|0|55|00|1|123||".
    if (regra.Repetidos) {
        std::string chave;
        for (std::string_view campo : {"IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "CHV_NFE"}) {
            chave += l[campo];
            chave += '|';
        }
        if (!d.Proprio)
            chave += l["COD_PART"];
        // Only the fingerprint is stored. Two distinct documents would be taken as repeated only
        // if both hashes of their texts were equal.
        if (!FChavesC100.insert(Impressao(chave)).second)
            Reporta(r, RegraDuplicado, l);
    }
}

// Checks the key of an electronic document. It must be present, well formed and have a valid check
// digit; its model, series and number must match the record; and for documents issued by the
// company, its issuer must match 0000.
void TRegrasFiscal::Chave(const TLinhaLida& l, TRelato& r, const TRegraDocumento& regra)
{
    const std::string_view chave = l[regra.CampoChave];
    if (chave.empty()) {
        // A voided number (05) has no document, so no key.
        if (l["COD_SIT"] != "05")
            Reporta(r, RegraChaveObrigatoria, l, std::string(regra.CampoChave));
        return;
    }
    // A malformed key stops here, because its parts cannot be split out for the comparisons below.
    if (!FormatoChave(chave)) {
        Reporta(r, RegraChaveFormato, l, Valor(regra.CampoChave, chave));
        return;
    }
    if (!DigitoChaveValido(chave))
        Reporta(r, RegraChaveDV, l, Valor(regra.CampoChave, chave));
    const TChaveDocumento partes = PartesChave(chave);
    const std::string_view serie = l["SER"];
    // An empty SER matches only the key series "000". Otherwise both are compared as integers, so
    // "1" matches "001".
    const bool serieIgual = serie.empty() ? partes.Serie == "000" : LeInteiroCampo(serie) == LeInteiroCampo(partes.Serie);
    if (partes.Modelo != l["COD_MOD"] || !serieIgual || LeInteiroCampo(partes.Numero) != LeInteiroCampo(l["NUM_DOC"]))
        Reporta(r, RegraChaveDocumento, l,
                "chave: modelo " + std::string(partes.Modelo) + ", série " + std::string(partes.Serie) + ", número " +
                    std::string(partes.Numero));
    if (l["IND_EMIT"] == "0") {
        // Without a CNPJ, the CPF is prefixed with "000" before it is compared with the key's CNPJ
        // field.
        const std::string emitente = !FCNPJ.empty() ? FCNPJ : "000" + FCPF;
        const int uf = std::atoi(std::string(partes.UF).c_str());
        // The state part is compared only when FUF is known.
        if (partes.CNPJ != emitente || (FUF && uf != FUF))
            Reporta(r, RegraChaveEmitente, l,
                    "chave: UF " + std::string(partes.UF) + ", CNPJ " + std::string(partes.CNPJ) + "; empresa: UF " +
                        std::to_string(FUF) + ", CNPJ " + emitente);
    }
}

// Checks one C170 and adds it to its CST, CFOP and rate group. FechaDocumento later compares those
// groups with the C190s.
void TRegrasFiscal::Item(const TLinhaLida& l, TRelato& r)
{
    TDocumento& d = FDoc;
    // Remembers the first item's line. RegraItensProprios is reported there, since it concerns the
    // items as a whole.
    if (d.Itens++ == 0)
        d.LinhaItem = l.Numero;
    if (d.Modelo == "65")
        Reporta(r, RegraNFCe, l, "C170 em NFC-e");
    if (const auto num = LeInteiroCampo(l["NUM_ITEM"]); num && *num < 1000) {
        if (d.NumItens.test(*num))
            Reporta(r, RegraNumItem, l, Valor("NUM_ITEM", l["NUM_ITEM"]));
        d.NumItens.set(*num);
    }
    if (!Positivo(l["QTD"]))
        Reporta(r, RegraQtd, l, Valor("QTD", l["QTD"]));
    const std::string_view cfop = l["CFOP"];
    if (!cfop.empty()) {
        // The first item with a CFOP sets the expected first digit. Only the first item that
        // differs from it is reported.
        if (!d.DigitoCfop)
            d.DigitoCfop = cfop[0];
        else if (cfop[0] != d.DigitoCfop && !d.CfopReportado) {
            d.CfopReportado = true;
            Reporta(r, RegraCfopDigito, l, Valor("CFOP", cfop));
        }
    }
    const std::string_view unidade = l["UNID"];
    // Applies only when the item is defined, UNID is filled and differs from UNID_INV. Such a unit
    // needs a 0220 for this item, and by then all of block 0 has been read.
    if (const TDefinicao* item = Procura(cdItem, l["COD_ITEM"]);
        item && !unidade.empty() && unidade != item->Dado &&
        !FConversoes.contains(std::string(l["COD_ITEM"]) + '|' + std::string(unidade)))
        Reporta(r, RegraConversao, l, Valor("UNID", unidade) + ", UNID_INV \"" + Cp1252ToUtf8(item->Dado) + "\"");
    Tributacao(l, r);

    // Items sharing CST, CFOP and rate are added into one group. Line is the first item of the
    // group.
    TCombinacao c{std::string(l["CST_ICMS"]), std::string(cfop), ValorOuZero(l["ALIQ_ICMS"]).Raw(), {}, l.Numero};
    auto it = std::ranges::find(d.CombItens, c);
    if (it == d.CombItens.end())
        it = d.CombItens.insert(d.CombItens.end(), std::move(c));
    for (size_t i = 0; i < std::size(CamposItemSoma); ++i)
        it->Soma[i] += ValorOuZero(l[CamposItemSoma[i]]);
}

// Adds one C190 or D190 to the document totals and to the file-wide ICMS debits or credits, and
// records its group for the cross check against items.
void TRegrasFiscal::Analitico(const TLinhaLida& l, TRelato& r)
{
    TDocumento& d = FDoc;
    ++d.Analiticos;
    d.SomaVlOpr += ValorOuZero(l["VL_OPR"]);
    // Totais and Somas are indexed alike, by the rule's Totais names, so each position sums the
    // field of the same name.
    for (size_t i = 0; i < d.Totais.size(); ++i)
        d.Somas[i] += ValorOuZero(l[d.Regra->Totais[i]]);
    const std::string_view cfop = l["CFOP"];
    // Every CFOP on an NFC-e's C190 must begin with 5.
    if (d.Modelo == "65" && d.Regra->REG == "C100" && !cfop.starts_with('5'))
        Reporta(r, RegraNFCe, l, Valor("CFOP", cfop));
    Tributacao(l, r);

    TCombinacao c{std::string(l["CST_ICMS"]), std::string(cfop), ValorOuZero(l["ALIQ_ICMS"]).Raw(), {}, l.Numero};
    for (size_t i = 0; i < std::size(CamposItemSoma); ++i)
        c.Soma[i] = ValorOuZero(l[CamposItemSoma[i]]);
    // A repeated group is reported and not stored. The first record's values are the ones compared
    // with the items.
    if (std::ranges::find(d.CombAnaliticos, c) != d.CombAnaliticos.end())
        Reporta(r, RegraAnaliticoRepetido, l, "CST " + c.CST + ", CFOP " + c.CFOP + ", alíquota " + std::string(l["ALIQ_ICMS"]));
    else
        d.CombAnaliticos.push_back(std::move(c));

    const Currency icms = ValorOuZero(l["VL_ICMS"]);
    // CFOPs starting with 4, 8 or another digit, and empty ones, count as neither debit nor
    // credit.
    if (!cfop.empty() && cfop[0] >= '5' && cfop[0] <= '7')
        FDebitos += icms;
    else if (!cfop.empty() && cfop[0] >= '1' && cfop[0] <= '3')
        FCreditos += icms;
}

// Shared by items and analytical records. Checks that CFOP matches the direction and the
// participant's state, that CST_ICMS is in the table, and, on exits only, that the ICMS and ST
// values agree with the taxation code.
void TRegrasFiscal::Tributacao(const TLinhaLida& l, TRelato& r)
{
    const TDocumento& d = FDoc;
    const std::string_view cfop = l["CFOP"];
    // Runs only for a four-character CFOP when the document line gave a direction. The state check
    // runs only when the direction is right and both the participant's state and the company's
    // state are known.
    if (cfop.size() == 4 && d.Operacao) {
        const char digito = cfop[0];
        const bool entrada = digito >= '1' && digito <= '3';
        const bool saida = digito >= '5' && digito <= '7';
        if ((d.Operacao == '0' && !entrada) || (d.Operacao == '1' && !saida))
            Reporta(r, RegraCfopDirecao, l, Valor("CFOP", cfop) + (d.Operacao == '0' ? " em entrada" : " em saída"));
        else if (const TDefinicao* p = d.Participante.empty() ? nullptr : Procura(cdParticipante, d.Participante);
                 p && !p->Dado.empty() && FUF) {
            // 1/5 same state, 2/6 another state, 3/7 abroad.
            const int esperado = p->Dado == "EX" ? 3 : std::atoi(p->Dado.c_str()) == FUF ? 1 : 2;
            // Maps 1–3 and 5–7 to 1–3. For example, CFOP 6102 gives 2; a participant in the
            // company's own state expects 1, so the line is reported.
            const int lido = entrada ? digito - '0' : digito - '4';
            if (lido != esperado)
                Reporta(r, RegraCfopUF, l,
                        Valor("CFOP", cfop) + ", participante " +
                            (p->Dado == "EX" ? std::string("no exterior") : "da UF " + p->Dado));
        }
    }
    const std::string_view cst = l["CST_ICMS"];
    if (cst.empty())
        return;
    const bool simples = std::ranges::find(CodigosSimples, cst) != std::end(CodigosSimples);
    const TTributacao* t = nullptr;
    // The code must be three characters with an origin digit from 0 to 8 before its last two
    // digits are looked up. Any other form can only pass as a Simples Nacional code.
    if (cst.size() == 3 && cst[0] >= '0' && cst[0] <= '8')
        if (const auto it = std::ranges::find(Tributacoes, cst.substr(1), &TTributacao::Codigo); it != std::end(Tributacoes))
            t = &*it;
    if (!t && !simples) {
        Reporta(r, RegraCst, l, Valor("CST_ICMS", cst));
        return;
    }
    // Codes that also read as Simples Nacional ones are not judged by the exit rules.
    if (d.Operacao != '1' || simples)
        return;
    // Returns true if some field present in this layout is positive, when positivos is true, or is
    // not positive, when positivos is false. Fields the register does not have are ignored.
    auto algum = [&](std::span<const std::string_view> campos, bool positivos) {
        for (std::string_view campo : campos)
            if (l.Indice(campo) >= 0 && Positivo(l[campo]) == positivos)
                return true;
        return false;
    };
    const std::string detalhe = Valor("CST_ICMS", cst);
    if (t->SemIcms && algum(CamposIcms, true))
        Reporta(r, RegraCstSemIcms, l, detalhe);
    // One field that is empty or zero is enough to report a code that requires ICMS.
    if (t->ComIcms && algum(CamposIcms, false))
        Reporta(r, RegraCstComIcms, l, detalhe);
    // The check is skipped for registers without VL_RED_BC.
    if (t->Reducao && l.Indice("VL_RED_BC") >= 0 && !Positivo(l["VL_RED_BC"]))
        Reporta(r, RegraCstReducao, l, detalhe);
    if (!t->ST && algum(CamposST, true))
        Reporta(r, RegraCstST, l, detalhe);
}

// Runs when a line leaves the document, and from Conclui for the last one. Regra is cleared first,
// so the document counts as closed even when a check below returns early.
void TRegrasFiscal::FechaDocumento(TRelato& r)
{
    TDocumento& d = FDoc;
    const TRegraDocumento& regra = *d.Regra;
    d.Regra = nullptr;
    // A cancelled document has no totals to compare. Its children were already reported through
    // RegraCanceladoFilhos.
    if (d.Cancelado)
        return;
    const std::string reg(regra.REG);
    // With no analytical record, every total would be compared against zero, so one report is made
    // and the other checks are skipped.
    if (d.Analiticos == 0) {
        r.Reporta(RegraAnalitico, d.Linha, reg, d.Descricao, "nenhum " + std::string(regra.Analitico));
        return;
    }
    for (size_t i = 0; i < d.Totais.size(); ++i)
        if (d.Totais[i] != d.Somas[i])
            r.Reporta(RegraTotais, d.Linha, reg, d.Descricao, Soma(regra.Totais[i], d.Totais[i], d.Somas[i]));
    if (regra.ConfereVlDoc && d.VlDoc != d.SomaVlOpr)
        r.Reporta(RegraVlDoc, d.Linha, reg, d.Descricao, Soma("VL_DOC", d.VlDoc, d.SomaVlOpr));
    // Documents with no items, including every D100, stop here. Comparing groups would then flag
    // every C190.
    if (d.Itens == 0)
        return;
    const std::string analitico(regra.Analitico), item(regra.Item);
    // Mismatches are reported at the analytical record's line. Items missing a C190 are reported
    // at the first item of their group.
    for (const TCombinacao& a : d.CombAnaliticos) {
        const auto it = std::ranges::find(d.CombItens, a);
        const std::string combinacao = "CST " + a.CST + ", CFOP " + a.CFOP;
        if (it == d.CombItens.end()) {
            r.Reporta(RegraAnaliticoSemItens, a.Linha, analitico, d.Descricao, combinacao);
            continue;
        }
        for (size_t i = 0; i < std::size(CamposItemSoma); ++i)
            if (a.Soma[i] != it->Soma[i])
                r.Reporta(RegraAnaliticoSomaItens, a.Linha, analitico, d.Descricao,
                          combinacao + ": " + Soma(CamposItemSoma[i], a.Soma[i], it->Soma[i]));
    }
    for (const TCombinacao& c : d.CombItens)
        if (std::ranges::find(d.CombAnaliticos, c) == d.CombAnaliticos.end())
            r.Reporta(RegraItemSemAnalitico, c.Linha, item, d.Descricao, "CST " + c.CST + ", CFOP " + c.CFOP);
    // An own NF-e with items needs one of C176, C177, C180 or C181 somewhere in the document.
    if (d.Modelo == "55" && d.Proprio && !d.Complemento)
        r.Reporta(RegraItensProprios, d.LinhaItem, item, d.Descricao);
}

// Checks the ICMS apuração against FDebitos and FCreditos. That assumes block E comes after every
// C and D document, because these sums grow as documents are read.
void TRegrasFiscal::E110(const TLinhaLida& l, TRelato& r)
{
    ++FE110;
    auto v = [&](std::string_view campo) { return ValorOuZero(l[campo]); };
    if (v("VL_TOT_DEBITOS") != FDebitos)
        Reporta(r, RegraDebitos, l, Soma("VL_TOT_DEBITOS", v("VL_TOT_DEBITOS"), FDebitos));
    if (v("VL_TOT_CREDITOS") != FCreditos)
        Reporta(r, RegraCreditos, l, Soma("VL_TOT_CREDITOS", v("VL_TOT_CREDITOS"), FCreditos));
    // Debits, debit adjustments and credit reversals, minus credits, credit adjustments, debit
    // reversals and the previous credit balance.
    const Currency saldo = v("VL_TOT_DEBITOS") + v("VL_AJ_DEBITOS") + v("VL_TOT_AJ_DEBITOS") + v("VL_ESTORNOS_CRED") -
                           v("VL_TOT_CREDITOS") - v("VL_AJ_CREDITOS") - v("VL_TOT_AJ_CREDITOS") -
                           v("VL_ESTORNOS_DEB") - v("VL_SLD_CREDOR_ANT");
    // The balance is split by its sign. For example, debits 1000 and credits 1500 give a balance
    // of −500, so VL_SLD_APURADO must be 0 and VL_SLD_CREDOR_TRANSPORTAR must be 500.
    const Currency apurado = std::max(saldo, Currency());
    if (v("VL_SLD_APURADO") != apurado)
        Reporta(r, RegraSaldo, l, "VL_SLD_APURADO " + ValorTexto(v("VL_SLD_APURADO")) + ", calculado " + ValorTexto(apurado));
    // Uses the declared VL_SLD_APURADO rather than the computed one, so an error in the balance is
    // reported once and not again here.
    const Currency recolher = v("VL_SLD_APURADO") - v("VL_TOT_DED");
    if (v("VL_ICMS_RECOLHER") != recolher)
        Reporta(r, RegraRecolher, l,
                "VL_ICMS_RECOLHER " + ValorTexto(v("VL_ICMS_RECOLHER")) + ", calculado " + ValorTexto(recolher));
    const Currency credor = std::max(-saldo, Currency());
    if (v("VL_SLD_CREDOR_TRANSPORTAR") != credor)
        Reporta(r, RegraCredor, l,
                "VL_SLD_CREDOR_TRANSPORTAR " + ValorTexto(v("VL_SLD_CREDOR_TRANSPORTAR")) + ", calculado " +
                    ValorTexto(credor));
    // Opens the apuração that the following E116s are summed into. What they must total is
    // VL_ICMS_RECOLHER plus DEB_ESP, as declared.
    FApuracao = {l.Numero, *l.Documento, v("VL_ICMS_RECOLHER") + v("DEB_ESP"), Currency()};
}

// An E110 with no E116 compares a sum of zero, so it is reported whenever the amount due is not
// zero.
void TRegrasFiscal::FechaApuracao(TRelato& r)
{
    if (FApuracao.SomaE116 != FApuracao.Devido)
        r.Reporta(RegraE116, FApuracao.Linha, "E110", FApuracao.Documento,
                  "VL_ICMS_RECOLHER + DEB_ESP " + ValorTexto(FApuracao.Devido) + ", soma dos E116 " +
                      ValorTexto(FApuracao.SomaE116));
    // Clearing Linha stops later E116s from adding to this apuração.
    FApuracao.Linha = 0;
}

// Reported at the H005 line, comparing VL_INV with the sum of VL_ITEM from its H010s.
void TRegrasFiscal::FechaInventario(TRelato& r)
{
    if (FInventario.Soma != FInventario.VlInv)
        r.Reporta(RegraInventario, FInventario.Linha, "H005", FInventario.Documento,
                  Soma("VL_INV", FInventario.VlInv, FInventario.Soma));
    FInventario.Linha = 0;
}

// Closes whatever the last line left open, then runs the checks that need the whole file.
void TRegrasFiscal::Conclui(TRelato& r)
{
    if (FDoc.Regra)
        FechaDocumento(r);
    if (FApuracao.Linha)
        FechaApuracao(r);
    if (FInventario.Linha)
        FechaInventario(r);
    const std::string_view e001 = FLinhaE001 ? "E001" : "";
    if (FE100 == 0 || FE110 == 0)
        r.Reporta(RegraApuracao, FLinhaE001, e001, {}, FE100 == 0 ? "sem E100" : "sem E110");
    // Names only the first missing register of E500, E510 and E520.
    if (FIndAtiv == '0' && (FE500 == 0 || FE510 == 0 || FE520 == 0))
        r.Reporta(RegraApuracaoIPI, FLinhaE001, e001, {},
                  std::string(FE500 == 0 ? "sem E500" : FE510 == 0 ? "sem E510" : "sem E520"));
    // Each unused code is warned at the line that defined it. Only the first definition of a
    // duplicate is stored, so only that one is checked.
    for (size_t c = 0; c < FCodigos.size(); ++c)
        for (const auto& [codigo, d] : FCodigos[c])
            if (!d.Usado)
                r.Reporta(RegraRefSemUso, d.Linha, Cadastros[c].REG, d.Documento);
}

} // namespace

// A new validator carries no state from earlier files, so each file needs its own instance.
std::unique_ptr<IRegrasArquivo> CriaRegrasFiscal() { return std::make_unique<TRegrasFiscal>(); }

} // namespace verificacao
