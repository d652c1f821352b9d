// The rules of single registers, each shown by the exact line it writes.
#include <gtest/gtest.h>

#include "ArquivoEPC.h"

using namespace epc;
using namespace epc_teste;

namespace {

// A file of one period whose model `preenche` completes; its lines, and the messages reported.
struct TArquivo {
    // Lines of the written file, read back once SaveFileTXT has finished.
    std::vector<std::string> Linhas;
    // Messages given to the OnError callback during the save, in the order they were reported.
    std::vector<std::string> Mensagens;
    // Takes the i-th line of register `reg` through epc_teste::Linhas and returns an empty string
    // when the file has fewer such lines, so a test of a register that is not written compares
    // against "".
    std::string Linha(std::string_view reg, size_t i = 0) const
    {
        const auto l = epc_teste::Linhas(Linhas, reg);
        return i < l.size() ? l[i] : std::string();
    }
};

// Fills the company first, so `preenche` runs after PreencheEmpresa and can add to or change block
// 0. It then saves and checks that block 9 agrees with the lines. It does not run the full file
// check that Confere does, because each test fills only the fields it looks at. The folder is
// removed before returning, so tests see only the lines and messages.
template <class F>
TArquivo Escreve(TDate inicio, F preenche, TVersaoLeiauteSPEDContribuicoes versao = vl006)
{
    const auto pasta = efd_teste::PastaTemporaria("epc_blocos");
    TArquivo a;
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    // Set before PreencheEmpresa and the save so that period checks and field checks alike land in
    // `a.Mensagens`.
    s.SetOnError([&](const std::string& m) { a.Mensagens.push_back(m); });
    PreencheEmpresa(s, inicio, versao);
    preenche(s);
    s.SaveFileTXT();
    a.Linhas = efd_teste::LeLinhas(pasta / "a.txt");
    efd_teste::ConfereTotais(a.Linhas);
    std::filesystem::remove_all(pasta);
    return a;
}

// PreencheEmpresa closes the period at the month's end, so files from this date carry 01012024 and
// 31012024 in 0000.
const TDate Jan2024 = TDate::Encode(2024, 1, 1);

// Versions 0 and 7 lie outside the layout enum and throw. Unknown or empty text maps to the "none"
// value, which writes an empty field. An unknown payment code becomes 9, which writes an empty
// field in 2024.
TEST(CodigosEPC, TablesAndConversions)
{
    EXPECT_EQ(CodVerToText(vl002), "002");
    EXPECT_EQ(CodVerToText(vlUltimaVersao), "006");
    EXPECT_EQ(CodigoLeiaute(vl003), 3);
    EXPECT_THROW(CodVerToText(static_cast<TVersaoLeiauteSPEDContribuicoes>(0)), ESPEDException);
    EXPECT_THROW(CodVerToText(static_cast<TVersaoLeiauteSPEDContribuicoes>(7)), ESPEDException);
    EXPECT_THROW(CodSitFToText(static_cast<TCodSitF>(3)), ESPEDException);
    EXPECT_EQ(TextToCstPis(""), stpisNenhum);
    EXPECT_EQ(TextToCstPis("1"), stpisNenhum);
    EXPECT_EQ(TextToCstPis("99"), stpisOutrasOperacoes);
    EXPECT_EQ(CstPisToText(stpisNenhum), "");
    EXPECT_EQ(TextToCstIcms("300"), csticms300);
    EXPECT_EQ(CstIcmsToText(sticmsSimplesNacionalImune), "300");
    EXPECT_EQ(CstIcmsToText(sticmsOutros), "090");
    EXPECT_EQ(CstIcmsToText(sticmsTributacaoMonofasicaCombustiveisCobradoAnteriormente), "061");
    EXPECT_EQ(TextToIndPgto("X"), 9);
    EXPECT_EQ(IndPgtoToText(TextToIndPgto("X"), Jan2024), "");
    EXPECT_EQ(TextToIndFrt("3"), tfProprioPorContaEmitente);
    EXPECT_EQ(TextToIndNatFrt("9"), nfcOutras);
    EXPECT_EQ(NaturezaFrtToText(nfcOutras), "9");
    EXPECT_EQ(CodSitParaCodSitF(sdfExtCancelado), csfCancelado);
    EXPECT_EQ(CodSitParaCodSitF(sdfExtRegular), csffRegular);
    EXPECT_EQ(CodSitParaCodSitF(sdfDenegado), csfOutros);
}

TEST(Bloco0EPC, RegimeOfTheFileByLayout)
{
    // Files under vl001 are dated April 2011 and every other layout January 2024, each inside the
    // period of its layout.
    auto regime = [](TVersaoLeiauteSPEDContribuicoes versao, TCodIncTrib inc, TIndAtiv ativ) {
        return Escreve(
                   TDate::Encode(versao == vl001 ? 2011 : 2024, versao == vl001 ? 4 : 1, 1),
                   [&](TSPEDPisCofins& s) {
                       s.Bloco_0().Registro0000New()->IND_ATIV = ativ;
                       TRegistro0110& r = *s.Bloco_0().Registro0110New();
                       r.COD_INC_TRIB = inc;
                       r.IND_APRO_CRED = indMetodoApropriacaoDireta;
                       r.IND_REG_CUM = codRegimeCaixa;
                   },
                   versao)
            .Linha("0110");
    };
    // Under vl001 the cumulative line has three fields and keeps the appropriation method "1".
    // Under vl005 there is a fourth field. The method is emptied when the regime is cumulative,
    // and the cash-regime "1" disappears when the activity is financial.
    EXPECT_EQ(regime(vl001, codEscrOpIncCumulativo, indAtivComercio), "|0110|2|1|1|");
    EXPECT_EQ(regime(vl005, codEscrOpIncNaoCumulativo, indAtivComercio), "|0110|1|1|1||");
    EXPECT_EQ(regime(vl005, codEscrOpIncCumulativo, indAtivComercio), "|0110|2||1|1|");
    EXPECT_EQ(regime(vl005, codEscrOpIncCumulativo, indAtivoFincanceira), "|0110|2||1||");
}

TEST(Bloco0EPC, CompanyParticipantAndChecks)
{
    // The expected 0000 line holds both PreencheEmpresa's fields and the SUFRAMA set here, so
    // Registro0000New reaches the register already filled.
    const TArquivo a = Escreve(Jan2024, [](TSPEDPisCofins& s) {
        TRegistro0000& r = *s.Bloco_0().Registro0000New();
        r.NUM_REC_ANTERIOR = "123";
        r.SUFRAMA = "12345";
        TRegistro0150& p = *s.Bloco_0().Registro0150New();
        p.COD_PART = "F1";
        p.NOME = "FORNECEDOR";
        p.COD_PAIS = "105";
        p.COD_MUN = 3550308;
        p.CNPJ = "11222333000100";
    });
    // SUFRAMA "12345" comes out zero-padded to nine digits, and the "123" set as NUM_REC_ANTERIOR
    // appears nowhere in the line.
    EXPECT_EQ(a.Linha("0000"), "|0000|006|0|||01012024|31012024|EMPRESA EXEMPLO LTDA|11222333000181|SP|3550308|000012345|00|2|");
    EXPECT_EQ(a.Linha("0150"), "|0150|F1|FORNECEDOR|105|11222333000100|||||||||");
    // An invalid CNPJ is reported with the participant's code and name, yet the 0150 line is still
    // written with it.
    EXPECT_EQ(a.Mensagens, std::vector<std::string>{"(0-0150) F1-FORNECEDOR, o CNPJ \"11222333000100\" digitado é inválido!"});
}

// One rule for both files: the ERP's genre code trimmed and padded to the layout's two digits.
TEST(Bloco0EPC, GenreCodeTrimmedAndPaddedAsInTheFiscalFile)
{
    const TArquivo a = Escreve(Jan2024, [](TSPEDPisCofins& s) {
        for (const char* genero : {"7", "7 ", "73", "", "1A"}) {
            TRegistro0200& i = *s.Bloco_0().Registro0200New();
            i.COD_ITEM = std::string("I") + genero;
            i.DESCR_ITEM = "ITEM";
            i.COD_GEN = genero;
        }
    });
    // A single digit, with or without trailing blanks, becomes "07". Empty stays empty. "1A" is
    // written as given but reported.
    const char* esperados[] = {"07", "07", "73", "", "1A"};
    for (size_t n = 0; n < std::size(esperados); ++n) {
        const std::string linha = a.Linha("0200", n);
        // Ten finds of '|' leave `inicio` at the start of the tenth field, counting the register
        // code as the first; the field ends at the next '|'.
        size_t campo = 0, inicio = 0;
        for (; campo < 10; ++campo)
            inicio = linha.find('|', inicio) + 1;
        EXPECT_EQ(linha.substr(inicio, linha.find('|', inicio) - inicio), esperados[n]) << linha;
    }
    EXPECT_EQ(a.Mensagens, std::vector<std::string>{"(0-0200) O código do gênero \"1A\" digitado é inválido!"});
}

TEST(Bloco0EPC, ChildWithoutItsEstablishment)
{
    // Without PreencheEmpresa there is no 0140, so creating a 0150 throws; FAIL is reached only if
    // it does not.
    TSPEDPisCofins s;
    try {
        s.Bloco_0().Registro0150New();
        FAIL();
    } catch (const ESPEDException& e) {
        EXPECT_STREQ(e.what(), "O registro 0150 deve ser filho do registro 0140, e não existe nenhum 0140 pai!");
    }
}

TEST(BlocoCEPC, CancelledDocumentKeepsOnlyWhatIdentifiesIt)
{
    auto nota = [](TCodSit situacao) {
        return Escreve(Jan2024, [&](TSPEDPisCofins& s) {
                   s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
                   s.Bloco_C().RegistroC010New()->CNPJ = "11222333000181";
                   TRegistroC100& r = *s.Bloco_C().RegistroC100New();
                   r.COD_PART = "C1";
                   r.COD_MOD = "55";
                   r.COD_SIT = situacao;
                   r.SER = "1";
                   r.NUM_DOC = "10";
                   r.CHV_NFE = "35240111222333000181550010000000101000000107";
                   r.DT_DOC = r.DT_E_S = Jan2024;
                   r.VL_DOC = r.VL_MERC = Currency::FromDouble(100);
                   r.IND_PGTO = tpSemPagamento;
               })
            .Linha("C100");
    };
    // A cancelled document keeps series, number and access key but drops the participant, dates
    // and every value.
    EXPECT_EQ(nota(sdfCancelado),
              "|C100|0|0||55|02|1|10|35240111222333000181550010000000101000000107|||||||||||||||||||||");
    // A voided number drops the access key as well.
    EXPECT_EQ(nota(sdfInutilizado), "|C100|0|0||55|05|1|10||||||||||||||||||||||");
    // A regular document writes every field, and tpSemPagamento comes out as "2" in 2024.
    EXPECT_EQ(nota(sdfRegular), "|C100|0|0|C1|55|00|1|10|35240111222333000181550010000000101000000107|01012024|"
                                "01012024|100,00|2|0,00|0,00|100,00|9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                "0,00|0,00|0,00|");
}

TEST(BlocoCEPC, PaymentCodeByPeriodAndItemNumbers)
{
    auto arquivo = [](TDate inicio) {
        return Escreve(inicio, [](TSPEDPisCofins& s) {
            s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
            s.Bloco_C().RegistroC010New();
            TRegistroC100& r = *s.Bloco_C().RegistroC100New();
            r.COD_MOD = "55";
            r.IND_PGTO = tpSemPagamento;
            TRegistroC170& i = *s.Bloco_C().RegistroC170New();
            i.NUM_ITEM = "1";
            i.QTD = 1.5;
            i.VL_BC_PIS = TVariante::Nulo();
            i.ALIQ_PIS = 1.65;
            i.VL_COFINS = 7.6;
            i.CST_ICMS = sticmsOutros;
            TRegistroC175& c = *s.Bloco_C().RegistroC175New();
            c.ALIQ_PIS = 1.65;
            c.VL_PIS = 1.65;
        }, vl003);
    };
    // The same model under vl003 either side of July 2012: tpSemPagamento writes "9" in June and
    // "2" from July.
    const TArquivo antes = arquivo(TDate::Encode(2012, 6, 1));
    EXPECT_EQ(antes.Linha("C100").substr(0, 28), "|C100|0|0||55|00||||||0,00|9");
    const TArquivo depois = arquivo(TDate::Encode(2012, 7, 1));
    EXPECT_EQ(depois.Linha("C100").substr(0, 28), "|C100|0|0||55|00||||||0,00|2");
    // QTD is written with five decimals and rates with four. A null VL_BC_PIS gives an empty
    // field, and sticmsOutros gives "090".
    EXPECT_EQ(depois.Linha("C170"), "|C170|1|||1,50000||0,00|0,00|0|090|||0,00|0,00|0,00|0,00|0,00|0,00||||0,00|0,00||||"
                                    "1,6500|||0,00||||||7,60||");
    EXPECT_EQ(depois.Linha("C175"), "|C175||||||1,6500|||1,65|||||||||");
}

TEST(BlocoDEPC, ModelCheckAndFreightCodeOfThePeriod)
{
    auto frete = [](TDate inicio, TIndFrt f, const char* modelo) {
        return Escreve(inicio, [&](TSPEDPisCofins& s) {
            s.Bloco_D().RegistroD001New()->IND_MOV = imComDados;
            s.Bloco_D().RegistroD010New();
            TRegistroD100& r = *s.Bloco_D().RegistroD100New();
            r.COD_MOD = modelo;
            r.IND_FRT = f;
            r.COD_SIT = sdfCancelado;
            r.VL_DOC = Currency::FromDouble(100);
            TRegistroD101& p = *s.Bloco_D().RegistroD101New();
            p.ALIQ_PIS = 1.65;
        }, vl003);
    };
    // Model 57 in June 2012 draws no message, and tfPorContaTerceiros is written as "0".
    const TArquivo junho = frete(TDate::Encode(2012, 6, 1), tfPorContaTerceiros, "57");
    EXPECT_EQ(junho.Linha("D100"), "|D100||0||57|02|||||||||100,00||0|||||||");
    EXPECT_TRUE(junho.Mensagens.empty());
    const TArquivo julho = frete(TDate::Encode(2012, 7, 1), tfPorContaTerceiros, "67");
    // From July 2012 the same freight code is written as "2". Model 67 is reported as invalid, but
    // the document is still written.
    EXPECT_EQ(julho.Linha("D100"), "|D100||0||67|02|||||||||100,00||2|||||||");
    EXPECT_EQ(julho.Mensagens, std::vector<std::string>{"(D-100) O Modelo do Documento \"67\" é inválido!"});
    // The unset freight nature of D101 comes out as "9", next to the four-decimal rate.
    EXPECT_EQ(julho.Linha("D101"), "|D101|9|0,00|||0,00|1,6500|0,00||");
}

TEST(BlocoFEPC, F550FromTheYear2012)
{
    auto arquivo = [](TDate inicio, int cfop) {
        return Escreve(inicio, [&](TSPEDPisCofins& s) {
            s.Bloco_F().RegistroF001New()->IND_MOV = imComDados;
            s.Bloco_F().RegistroF010New()->CNPJ = "11222333000181";
            TRegistroF550& r = *s.Bloco_F().RegistroF550New();
            r.VL_BC_PIS = Currency::FromDouble(1000);
            r.ALIQ_PIS = 0.65;
            r.VL_PIS = Currency::FromDouble(6.5);
            r.CFOP = cfop;
        }, vl002);
    };
    // Under vl002 before 2012, F550 is not written at all, although its F010 is.
    const TArquivo antes = arquivo(TDate::Encode(2011, 12, 1), 5102);
    EXPECT_EQ(antes.Linha("F010"), "|F010|11222333000181|");
    EXPECT_EQ(antes.Linha("F550"), "");
    // From January 2012 the line is written, with CFOP 102 padded to four digits as "0102".
    EXPECT_EQ(arquivo(TDate::Encode(2012, 1, 1), 102).Linha("F550"),
              "|F550|0,00||0,00|1000,00|0,6500|6,50||0,00|0,00|0,0000|0,00||0102|||");
    // A CFOP of zero gives an empty field.
    EXPECT_EQ(arquivo(TDate::Encode(2012, 1, 1), 0).Linha("F550"),
              "|F550|0,00||0,00|1000,00|0,6500|6,50||0,00|0,00|0,0000|0,00|||||");
}

TEST(Bloco1EPC, ConsolidationOfDocuments)
{
    const TArquivo a = Escreve(Jan2024, [](TSPEDPisCofins& s) {
        s.Bloco_1().Registro1001New()->IND_MOV = imComDados;
        TRegistro1900& r = *s.Bloco_1().Registro1900New();
        r.CNPJ = "11222333000181";
        r.COD_MOD = "55";
        r.COD_SIT = csfCancelado;
        r.VL_TOT_REC = Currency::FromDouble(1234.5);
        r.CST_PIS = stpisValorAliquotaNormal;
        r.CST_COFINS = stcofinsValorAliquotaNormal;
    });
    // csfCancelado is written as "02", the value with two decimals, and both normal-rate CSTs as
    // "01".
    EXPECT_EQ(a.Linha("1900"), "|1900|11222333000181|55|||02|1234,50|0|01|01||||");
    // With IND_MOV set to with-data but no register added, block 1 still writes "|1001|0|" and a
    // closing 1990 that counts these two lines.
    const TArquivo vazio = Escreve(Jan2024, [](TSPEDPisCofins& s) { s.Bloco_1().Registro1001New()->IND_MOV = imComDados; });
    EXPECT_EQ(vazio.Linha("1001"), "|1001|0|");
    EXPECT_EQ(vazio.Linha("1990"), "|1990|2|");
}

} // namespace
