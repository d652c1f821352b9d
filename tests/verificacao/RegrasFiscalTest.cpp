// The cross-record rules of the EFD ICMS/IPI file: each case breaks one rule of a correct month and
// expects it at its level; the correct variants stay free of any problem.
#include <gtest/gtest.h>

#include "ArquivoTeste.h"

using namespace verificacao;
using namespace verificacao_teste;

namespace {

// The entry key carries the supplier's CNPJ and number 123, matching its C100. The exit key
// carries the company's CNPJ and number 456.
const std::string ChaveEntrada = "35250311444777000161550010000001231123456780";
const std::string ChaveSaida = "35250311222333000181550010000004561123456787";

// The own exit NF-e 456 in the reduced form of a cancelled document.
std::string Cancelada(const std::string& codSit = "02", const std::string& modelo = "55",
                      const std::string& chave = ChaveSaida, const std::string& numero = "456")
{
    // Only register, operation, issuer, model, situation, series, number and key are filled;
    // participant, dates and values stay empty.
    return R("C100", {{"IND_OPER", "1"}, {"IND_EMIT", "0"}, {"COD_MOD", modelo}, {"COD_SIT", codSit}, {"SER", "1"},
                      {"NUM_DOC", numero}, {"CHV_NFE", chave}});
}

// Model 65 number 789 with no participant by default; passing F1 breaks the nfce rule.
std::string NFCe(const std::string& codPart = "")
{
    return R("C100", {{"IND_OPER", "1"}, {"IND_EMIT", "0"}, {"COD_PART", codPart}, {"COD_MOD", "65"},
                      {"COD_SIT", "00"}, {"SER", "1"}, {"NUM_DOC", "789"},
                      {"CHV_NFE", "35250311222333000181650010000007891123456787"}, {"DT_DOC", "12032025"},
                      {"VL_DOC", "10,00"}, {"IND_PGTO", "0"}, {"IND_FRT", "9"}, {"VL_BC_ICMS", "0,00"},
                      {"VL_ICMS", "0,00"}});
}

// An analytical row with the given CST, CFOP and operation value and every ICMS and IPI amount
// zero.
std::string C190(const std::string& cst, const std::string& cfop, const std::string& opr)
{
    return R("C190", {{"CST_ICMS", cst}, {"CFOP", cfop}, {"ALIQ_ICMS", "0,00"}, {"VL_OPR", opr}, {"VL_BC_ICMS", "0,00"},
                      {"VL_ICMS", "0,00"}, {"VL_BC_ICMS_ST", "0,00"}, {"VL_ICMS_ST", "0,00"}, {"VL_RED_BC", "0,00"},
                      {"VL_IPI", "0,00"}});
}

std::string Item(const std::string& num, const std::string& cfop, const std::string& unid = "UN")
{
    // An item of P1 with CST 040 and zero value, where the caller chooses NUM_ITEM, CFOP and unit.
    return R("C170", {{"NUM_ITEM", num}, {"COD_ITEM", "P1"}, {"QTD", "1,00000"}, {"UNID", unid},
                      {"VL_ITEM", "0,00"}, {"IND_MOV", "0"}, {"CST_ICMS", "040"}, {"CFOP", cfop}});
}

void Unidade(TLinhas& l, const std::string& unid)
{
    // The new unit goes right after the first 0190.
    InsereDepois(l, "0190", {R("0190", {{"UNID", unid}, {"DESCR", "CAIXA"}})});
}

void Conversao(TLinhas& l, const std::string& unid, const std::string& fator)
{
    // Each call inserts right after 0200, so a second conversion lands before the first.
    InsereDepois(l, "0200", {R("0220", {{"UNID_CONV", unid}, {"FAT_CONV", fator}})});
}

// A CT-e of the supplier for the freight of an entry, without ICMS credit.
void Transporte(TLinhas& l, const std::string& vlIcms = "0,00", bool comD190 = true)
{
    // D001 switches to "has data" because a D100 is added below.
    Troca(l, "D001", "IND_MOV", "0");
    // The base is 0,00, so any other vlIcms contradicts it and breaks doc.totais.
    TLinhas linhas{R("D100", {{"IND_OPER", "0"}, {"IND_EMIT", "1"}, {"COD_PART", "F1"}, {"COD_MOD", "57"},
                              {"COD_SIT", "00"}, {"SER", "1"}, {"NUM_DOC", "77"},
                              {"CHV_CTE", "35250311444777000161570010000000771123456782"}, {"DT_DOC", "05032025"},
                              {"DT_A_P", "06032025"}, {"TP_CT_E", "0"}, {"VL_DOC", "50,00"}, {"IND_FRT", "1"},
                              {"VL_SERV", "50,00"}, {"VL_BC_ICMS", "0,00"}, {"VL_ICMS", vlIcms}})};
    if (comD190)
        linhas.push_back(R("D190", {{"CST_ICMS", "040"}, {"CFOP", "1353"}, {"ALIQ_ICMS", "0,00"}, {"VL_OPR", "50,00"},
                                    {"VL_BC_ICMS", "0,00"}, {"VL_ICMS", "0,00"}, {"VL_RED_BC", "0,00"}}));
    InsereDepois(l, "D001", linhas);
}

// An inventory of item P1 at the end of February.
void Inventario(TLinhas& l, const std::string& vlInv = "10,00", const std::string& unid = "UN",
                const std::string& indProp = "0", const std::string& codPart = "")
{
    // H005 VL_INV defaults to 10,00, equal to the H010 VL_ITEM, so passing 11,00 breaks h005.soma.
    Troca(l, "H001", "IND_MOV", "0");
    InsereDepois(l, "H001",
                 {R("H005", {{"DT_INV", "28022025"}, {"VL_INV", vlInv}, {"MOT_INV", "01"}}),
                  R("H010", {{"COD_ITEM", "P1"}, {"UNID", unid}, {"QTD", "1,000"}, {"VL_UNIT", "10,000000"},
                             {"VL_ITEM", "10,00"}, {"IND_PROP", indProp}, {"COD_PART", codPart}})});
}

// altera breaks one rule of MesCorreto; regra, nivel and registro describe the problem the checker
// must report.
struct Caso {
    const char* nome;
    void (*altera)(TLinhas&);
    const char* regra;
    TNivel nivel;
    const char* registro;
};

class RegraFiscal : public testing::TestWithParam<Caso> {};

TEST_P(RegraFiscal, FiresAtItsLevel)
{
    const Caso& c = GetParam();
    TLinhas linhas = MesCorreto();
    c.altera(linhas);
    const auto problemas = Verifica(Completa(linhas));
    // Only the first problem with the expected rule id is checked, so other problems raised by the
    // same change do not fail the case.
    const auto it = std::ranges::find(problemas, std::string(c.regra), &TProblema::Regra);
    ASSERT_NE(it, problemas.end()) << c.regra << " ausente:\n" << Lista(problemas);
    EXPECT_EQ(it->Nivel, c.nivel);
    EXPECT_EQ(it->Registro, c.registro);
}

// An occurrence index of 1 targets the second line of a register, which for C100 and C190 is the
// own exit NF-e 456.
const Caso Casos[] = {
    // Block 0 codes.
    {"refInexistente", [](TLinhas& l) { Troca(l, "C100", "COD_PART", "F9"); }, "ref.inexistente", TNivel::Erro, "C100"},
    {"refDuplicado", [](TLinhas& l) { InsereDepois(l, "0190", {l[Indice(l, "0190")]}); }, "ref.duplicado", TNivel::Erro,
     "0190"},
    {"refSemUso", [](TLinhas& l) { Unidade(l, "KG"); }, "ref.sem_uso", TNivel::Aviso, "0190"},
    {"conversaoMesmaUnidade", [](TLinhas& l) { Conversao(l, "UN", "1,000000"); }, "0220.unidade", TNivel::Erro, "0220"},
    {"conversaoFator", [](TLinhas& l) { Unidade(l, "CX"); Conversao(l, "CX", "0,000000"); }, "0220.fator", TNivel::Erro,
     "0220"},
    {"conversaoRepetida", [](TLinhas& l) { Unidade(l, "CX"); Conversao(l, "CX", "12,000000"); Conversao(l, "CX", "12,000000"); },
     "0220.repetido", TNivel::Erro, "0220"},
    {"itemSemConversao", [](TLinhas& l) { Unidade(l, "CX"); Troca(l, "C170", "UNID", "CX"); }, "c170.conversao",
     TNivel::Erro, "C170"},
    // Block H.
    {"inventarioUnidade", [](TLinhas& l) { Unidade(l, "CX"); Inventario(l, "10,00", "CX"); }, "h010.unidade",
     TNivel::Erro, "H010"},
    {"inventarioSoma", [](TLinhas& l) { Inventario(l, "11,00"); }, "h005.soma", TNivel::Erro, "H005"},
    {"inventarioTerceiros", [](TLinhas& l) { Inventario(l, "10,00", "UN", "1"); }, "h010.cod_part", TNivel::Erro, "H010"},
    // Cancelled documents.
    {"formaReduzida", [](TLinhas& l) { Troca(l, "C100", "COD_SIT", "02", 1); Remove(l, "C190", 1); },
     "doc.forma_reduzida", TNivel::Erro, "C100"},
    {"canceladoComFilhos", [](TLinhas& l) { l[Indice(l, "C100", 1)] = Cancelada(); }, "doc.cancelado_filhos",
     TNivel::Erro, "C190"},
    {"inutilizadaModelo01", [](TLinhas& l) { InsereDepois(l, "C190", {Cancelada("05", "01", "", "9")}, 1); },
     "doc.situacao_modelo", TNivel::Erro, "C100"},
    // Dates, number, analytical records.
    {"dataDocumento", [](TLinhas& l) { Troca(l, "C100", "DT_DOC", "01042025"); }, "doc.data", TNivel::Erro, "C100"},
    {"dataAntiga", [](TLinhas& l) { Troca(l, "C100", "DT_DOC", "28022020"); }, "doc.data_antiga", TNivel::Aviso, "C100"},
    // The ERP's empty date (30/12/1899) is no date of the document: an error, not an old document.
    {"dataIlegivel", [](TLinhas& l) { Troca(l, "C100", "DT_DOC", "30121899"); }, "doc.data_ilegivel", TNivel::Erro,
     "C100"},
    {"dataEntradaIlegivel", [](TLinhas& l) { Troca(l, "C100", "DT_E_S", "30121899"); }, "doc.data_ilegivel",
     TNivel::Erro, "C100"},
    {"dataEntrada", [](TLinhas& l) { Troca(l, "C100", "DT_E_S", "09032025"); }, "doc.data_es", TNivel::Erro, "C100"},
    {"dataEntradaAusente", [](TLinhas& l) { Troca(l, "C100", "DT_E_S", ""); }, "doc.data_entrada", TNivel::Erro, "C100"},
    {"numeroZero", [](TLinhas& l) { Troca(l, "C100", "NUM_DOC", "0"); }, "doc.num_doc", TNivel::Erro, "C100"},
    {"semC190", [](TLinhas& l) { Remove(l, "C190", 1); }, "doc.analitico", TNivel::Erro, "C100"},
    {"terceirosNaSaida", [](TLinhas& l) { Troca(l, "C100", "IND_OPER", "1"); }, "doc.emitente_operacao", TNivel::Erro,
     "C100"},
    {"totalIcms", [](TLinhas& l) { Troca(l, "C100", "VL_ICMS", "17,00"); }, "doc.totais", TNivel::Erro, "C100"},
    {"vlDoc", [](TLinhas& l) { Troca(l, "C100", "VL_DOC", "101,00"); }, "c100.vl_doc", TNivel::Aviso, "C100"},
    {"repetido", [](TLinhas& l) { InsereDepois(l, "C190", {l[Indice(l, "C100", 1)], l[Indice(l, "C190", 1)]}, 1); },
     "c100.repetido", TNivel::Erro, "C100"},
    {"itensEmNFePropria",
     [](TLinhas& l) {
         // An item under the own exit NF-e, where the expected warning names C170.
         InsereDepois(l, "C100",
                      {R("C170", {{"NUM_ITEM", "1"}, {"COD_ITEM", "P1"}, {"QTD", "1,00000"}, {"UNID", "UN"},
                                  {"VL_ITEM", "200,00"}, {"IND_MOV", "0"}, {"CST_ICMS", "000"}, {"CFOP", "5102"},
                                  {"VL_BC_ICMS", "200,00"}, {"ALIQ_ICMS", "18,00"}, {"VL_ICMS", "36,00"}})},
                      1);
     },
     "c100.c170_proprio", TNivel::Aviso, "C170"},
    // Access keys.
    {"chaveAusente", [](TLinhas& l) { Troca(l, "C100", "CHV_NFE", ""); }, "chave.obrigatoria", TNivel::Erro, "C100"},
    {"chaveCurta", [](TLinhas& l) { Troca(l, "C100", "CHV_NFE", ChaveEntrada.substr(1)); }, "chave.formato",
     TNivel::Erro, "C100"},
    {"chaveDigito", [](TLinhas& l) { Troca(l, "C100", "CHV_NFE", ChaveEntrada.substr(0, 43) + "1"); }, "chave.dv",
     TNivel::Erro, "C100"},
    {"chaveNumero", [](TLinhas& l) { Troca(l, "C100", "NUM_DOC", "124"); }, "chave.documento", TNivel::Erro, "C100"},
    {"chaveEmitente", [](TLinhas& l) { Troca(l, "C100", "IND_EMIT", "0"); }, "chave.emitente", TNivel::Erro, "C100"},
    {"nfceComParticipante", [](TLinhas& l) { InsereDepois(l, "C190", {NFCe("F1"), C190("040", "5102", "10,00")}, 1); },
     "nfce", TNivel::Erro, "C100"},
    {"nfceEntrada", [](TLinhas& l) { InsereDepois(l, "C190", {NFCe(), C190("040", "1102", "10,00")}, 1); }, "nfce",
     TNivel::Erro, "C190"},
    // C190 and C170.
    {"c190Repetido", [](TLinhas& l) { InsereDepois(l, "C190", {l[Indice(l, "C190")]}); }, "c190.repetido", TNivel::Erro,
     "C190"},
    {"c190SomaItens", [](TLinhas& l) { Troca(l, "C170", "VL_ICMS", "17,00"); }, "c190.soma_itens", TNivel::Erro, "C190"},
    {"c190SemItens", [](TLinhas& l) { Troca(l, "C190", "CFOP", "1403"); }, "c190.sem_itens", TNivel::Erro, "C190"},
    {"c170SemC190", [](TLinhas& l) { Troca(l, "C190", "CFOP", "1403"); }, "c170.sem_c190", TNivel::Erro, "C170"},
    {"numItem", [](TLinhas& l) { InsereDepois(l, "C170", {Item("1", "1102")}); }, "c170.num_item", TNivel::Erro, "C170"},
    {"quantidade", [](TLinhas& l) { Troca(l, "C170", "QTD", "0,00000"); }, "c170.qtd", TNivel::Erro, "C170"},
    {"cfopDigito", [](TLinhas& l) { InsereDepois(l, "C170", {Item("2", "2102")}); }, "c170.cfop_digito", TNivel::Erro,
     "C170"},
    {"cfopDirecao", [](TLinhas& l) { Troca(l, "C190", "CFOP", "1102", 1); }, "cfop.direcao", TNivel::Erro, "C190"},
    {"cfopUF", [](TLinhas& l) { Troca(l, "0150", "COD_MUN", "3304557"); }, "cfop.uf", TNivel::Aviso, "C170"},
    {"cstTabela", [](TLinhas& l) { Troca(l, "C190", "CST_ICMS", "099", 1); }, "cst.tabela", TNivel::Erro, "C190"},
    {"cstSemIcms", [](TLinhas& l) { Troca(l, "C190", "CST_ICMS", "040", 1); }, "cst.saida_sem_icms", TNivel::Erro, "C190"},
    {"cstComIcms", [](TLinhas& l) { Troca(l, "C190", "VL_ICMS", "0,00", 1); }, "cst.saida_com_icms", TNivel::Erro, "C190"},
    {"cstReducao", [](TLinhas& l) { Troca(l, "C190", "CST_ICMS", "020", 1); }, "cst.saida_reducao", TNivel::Erro, "C190"},
    {"cstST", [](TLinhas& l) { Troca(l, "C190", "VL_ICMS_ST", "5,00", 1); }, "cst.st", TNivel::Erro, "C190"},
    // D100.
    {"cteSemD190", [](TLinhas& l) { Transporte(l, "0,00", false); }, "doc.analitico", TNivel::Erro, "D100"},
    {"cteTotais", [](TLinhas& l) { Transporte(l, "1,00"); }, "doc.totais", TNivel::Erro, "D100"},
    {"cteEmitente", [](TLinhas& l) { Transporte(l); Troca(l, "D100", "IND_OPER", "1"); }, "doc.emitente_operacao",
     TNivel::Erro, "D100"},
    // Block E.
    {"semE110", [](TLinhas& l) { Remove(l, "E116"); Remove(l, "E110"); }, "e.apuracao", TNivel::Erro, "E001"},
    {"semIPI", [](TLinhas& l) { Troca(l, "0000", "IND_ATIV", "0"); }, "e.ipi", TNivel::Erro, "E001"},
    {"debitos", [](TLinhas& l) { Troca(l, "E110", "VL_TOT_DEBITOS", "35,00"); }, "e110.debitos", TNivel::Erro, "E110"},
    {"creditos", [](TLinhas& l) { Troca(l, "E110", "VL_TOT_CREDITOS", "17,00"); }, "e110.creditos", TNivel::Erro, "E110"},
    {"saldo", [](TLinhas& l) { Troca(l, "E110", "VL_SLD_APURADO", "17,00"); }, "e110.saldo", TNivel::Erro, "E110"},
    {"recolher", [](TLinhas& l) { Troca(l, "E110", "VL_ICMS_RECOLHER", "17,00"); }, "e110.recolher", TNivel::Erro, "E110"},
    {"credor", [](TLinhas& l) { Troca(l, "E110", "VL_SLD_CREDOR_TRANSPORTAR", "1,00"); }, "e110.credor", TNivel::Erro,
     "E110"},
    {"e116", [](TLinhas& l) { Troca(l, "E116", "VL_OR", "17,00"); }, "e116.soma", TNivel::Erro, "E110"},
    // Without the apuração settings the run writes E116 to be completed, and says so.
    {"e116Completar", [](TLinhas& l) { Troca(l, "E116", "COD_REC", ""); }, "e116.completar", TNivel::Aviso, "E116"},
};
// The test names come from nome, so each must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Casos, RegraFiscal, testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

struct Correto {
    const char* nome;
    void (*altera)(TLinhas&);
};

class VarianteCorreta : public testing::TestWithParam<Correto> {};

// Unlike RegraFiscal, any problem at all fails the variant.
TEST_P(VarianteCorreta, HasNoProblem)
{
    TLinhas linhas = MesCorreto();
    GetParam().altera(linhas);
    const auto problemas = Verifica(Completa(linhas));
    EXPECT_TRUE(problemas.empty()) << Lista(problemas);
}

// The key of the cancelled number 457 keeps ChaveSaida's first 25 characters (UF, period, CNPJ,
// model, series) and swaps in number 000000457 with a new tail, so key and NUM_DOC agree.
const Correto Corretos[] = {
    {"cancelada", [](TLinhas& l) { InsereDepois(l, "C190", {Cancelada("02", "55", ChaveSaida.substr(0, 25) + "000000457" +
                                                                              "1123456784", "457")}, 1); }},
    // A voided number has no document, so no key.
    {"inutilizada", [](TLinhas& l) { InsereDepois(l, "C190", {Cancelada("05", "55", "", "460")}, 1); }},
    {"nfce", [](TLinhas& l) { InsereDepois(l, "C190", {NFCe(), C190("040", "5102", "10,00")}, 1); }},
    {"conversao", [](TLinhas& l) { Unidade(l, "CX"); Conversao(l, "CX", "12,000000"); Troca(l, "C170", "UNID", "CX"); }},
    {"inventario", [](TLinhas& l) { Inventario(l); }},
    // Five years before the period start is still a date the company may book.
    {"dataCincoAnos", [](TLinhas& l) { Troca(l, "C100", "DT_DOC", "01032020"); }},
    {"transporte", [](TLinhas& l) { Transporte(l); }},
    {"inventarioEmTerceiros", [](TLinhas& l) { Inventario(l, "10,00", "UN", "2", "F1"); }},
};
INSTANTIATE_TEST_SUITE_P(Casos, VarianteCorreta, testing::ValuesIn(Corretos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(RegrasFiscal, ProblemNamesItsDocument)
{
    TLinhas linhas = MesCorreto();
    Troca(linhas, "C170", "QTD", "0,00000");
    // The zero quantity must be the only problem. The C170 sits at index 10 of the completed file,
    // and Linha reports it as 11, counting from 1.
    const auto problemas = Verifica(Completa(linhas));
    ASSERT_EQ(problemas.size(), 1u) << Lista(problemas);
    EXPECT_EQ(problemas[0].Linha, 11);
    EXPECT_EQ(problemas[0].Documento, "NF-e 123 série 1");
    EXPECT_EQ(problemas[0].Texto, "QTD deve ser maior que zero (QTD \"0,00000\")");
}

// Data the ERP should not hold, as the file shows it: each problem names the document it is in.
TEST(RegrasFiscal, DataFaultsNameTheirDocument)
{
    struct Caso {
        const char* registro;
        const char* campo;
        const char* valor;
        const char* regra;
    };
    // Each case starts from a fresh month. A negative QTD appears twice because it breaks both
    // c170.qtd and campo.negativo.
    const Caso casos[] = {
        {"C170", "QTD", "-1,00000", "c170.qtd"},
        {"C170", "QTD", "-1,00000", "campo.negativo"},
        {"C170", "VL_ITEM", "-100,00", "campo.negativo"},
        {"C100", "VL_DOC", "-100,00", "campo.negativo"},
        {"C170", "UNID", "UNIDADE", "campo.tamanho"},
        {"C170", "CFOP", "11020", "campo.tamanho_exato"},
        {"C170", "COD_NAT", "NATUREZA_LONGA", "campo.tamanho"},
        {"C100", "DT_DOC", "01011990", "doc.data_antiga"},
    };
    for (const Caso& c : casos) {
        // Labels any failure inside the loop with the field and value being tried.
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
        TLinhas linhas = MesCorreto();
        Troca(linhas, c.registro, c.campo, c.valor);
        const auto problemas = Verifica(Completa(linhas));
        const auto it = std::ranges::find(problemas, std::string(c.regra), &TProblema::Regra);
        ASSERT_NE(it, problemas.end()) << Lista(problemas);
        EXPECT_EQ(it->Registro, c.registro);
        EXPECT_EQ(it->Documento, "NF-e 123 série 1");
    }
}

} // namespace
