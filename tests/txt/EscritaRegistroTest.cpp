// The generic register writer on a small layout of its own: nothing here belongs to either file.
#include "EscritaRegistro.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Child register. Its members bind in order to COD, QTD and NOVO. REG has no member and is written
// as the register's name.
struct TFilhoTeste {
    std::string COD;
    double QTD = 0;
    std::string NOVO;
};

struct TPaiTeste {
    std::string TXT, CST;
    Currency VL;
    TDate DT;
    int NUM = 0;
    TRegistroList<TFilhoTeste> Filhos;
};

// The outputs below show how these fields are written. CST is zero-filled to 3, so "0" becomes
// "000". A zero VL is left blank. DT is written as ddmmyyyy.
constexpr TCampoLayout LayoutPai[] = {
    {"REG", 'C', 4, false, -1, "O", "O", 0, 0},
    {"TXT", 'C', 0, false, -1, "O", "O", 0, 0},
    {"CST", 'N', 3, true, -1, "O", "O", 0, 0, fmCodigo},
    {"VL", 'N', 0, false, 2, "OC", "OC", 0, 0, fmNulo},
    {"DT", 'N', 8, true, -1, "O", "O", 0, 0},
    {"NUM", 'N', 0, false, -1, "O", "O", 0, 0},
};
// QTD is written with 3 decimals and a comma, so 2.5 becomes 2,500 even though the block's mask
// has two.
constexpr TCampoLayout LayoutFilho[] = {
    {"REG", 'C', 4, false, -1, "O", "O", 0, 0},
    {"COD", 'C', 0, false, -1, "O", "O", 0, 0},
    {"QTD", 'N', 0, false, 3, "O", "O", 0, 0, fmMascara},
    {"NOVO", 'C', 0, false, -1, "OC", "OC", 6, 0}, // only from layout 6
};
// The outputs below show X110 under X100, written only when the period starts on or after
// 2020-01-01.
constexpr TRegistroLayout Tabela[] = {
    {"X100", LayoutPai},
    {"X110", LayoutFilho, "X100", 0, 0, DataNumerica(2020, 1, 1)},
};

// Members must follow the layout's field order after REG, because LigaLayout matches them by name
// and position.
constexpr TCampoRegistro<TFilhoTeste> CamposFilho[] = {Campo<&TFilhoTeste::COD>(), Campo<&TFilhoTeste::QTD>(),
                                                       Campo<&TFilhoTeste::NOVO>()};
constexpr TDescritorRegistro<TFilhoTeste> DFilho{"X110", CamposFilho};
constexpr TCampoRegistro<TPaiTeste> CamposPai[] = {Campo<&TPaiTeste::TXT>(), Campo<&TPaiTeste::CST>(), Campo<&TPaiTeste::VL>(),
                                                   Campo<&TPaiTeste::DT>(), Campo<&TPaiTeste::NUM>()};
constexpr TFilhoRegistro<TPaiTeste> FilhosPai[] = {Filho<&TPaiTeste::Filhos, DFilho>()};
constexpr TDescritorRegistro<TPaiTeste> DPai{"X100", CamposPai, FilhosPai, nullptr, nullptr,
                                             [](const TPaiTeste& r) { return "documento " + r.TXT; }};

// A block of a made-up file: its own layout table and version.
class TBlocoTeste : public TSPED {
public:
    // These are the block defaults: trimming on and a two-decimal mask. The first test turns
    // trimming off so that " A " keeps its blanks.
    TBlocoTeste()
    {
        SetDelimitador("|");
        SetTrimString(true);
        SetCurMascara("#0.00");
    }
    std::span<const TRegistroLayout> TabelaLayout() const override { return Tabela; }
    // Versao is public so each case can pick the layout version, which decides whether NOVO is
    // written.
    int VersaoLeiaute() const override { return Versao; }
    int Versao = 5;
};

} // namespace

TEST(EscritaRegistro, LinesFromTheLayoutByVersionAndPeriod)
{
    std::vector<std::string> erros;
    // There are three cases. In 2019 the child is dropped by its start date. In 2020 at version 5
    // it is written without NOVO. At version 6 NOVO follows QTD.
    for (const auto& [versao, ano, esperado] :
         {std::tuple{5, 2019, std::vector<std::string>{"|X100| A |000||01022019|7|"}},
          std::tuple{5, 2020, std::vector<std::string>{"|X100| A |000||01022020|7|", "|X110|K|2,500|"}},
          std::tuple{6, 2020, std::vector<std::string>{"|X100| A |000||01022020|7|", "|X110|K|2,500|N|"}}}) {
        TBlocoTeste b;
        b.SetTrimString(false);
        b.SetOnError([&](const std::string& m) { erros.push_back(m); });
        b.Versao = versao;
        b.SetDT_INI(TDate::Encode(ano, 2, 1));
        TRegistroList<TPaiTeste> lista;
        TPaiTeste* p = lista.New();
        p->TXT = " A ";
        p->CST = "0";
        p->DT = TDate::Encode(ano, 2, 1);
        p->NUM = 7;
        TFilhoTeste* f = p->Filhos.New();
        f->COD = "K";
        f->QTD = 2.5;
        f->NOVO = "N";
        // EscreveLista writes each parent and then its Filhos. LinhasDoRegistro counts lines per
        // register, so X110 counts 0 when its period leaves it out.
        EscreveLista<DPai>(b, lista);
        EXPECT_EQ(b.Conteudo(), esperado) << versao << " " << ano;
        EXPECT_EQ(b.LinhasDoRegistro("X100"), 1);
        EXPECT_EQ(b.LinhasDoRegistro("X110"), ano >= 2020 ? 1 : 0);
    }
    // No case reports an error, even though the child or NOVO is silently dropped.
    EXPECT_TRUE(erros.empty());
}

TEST(EscritaRegistro, EmptyRequiredCodeBelowADocumentIsReported)
{
    TBlocoTeste b;
    std::vector<std::string> erros;
    b.SetOnError([&](const std::string& m) { erros.push_back(m); });
    TRegistroList<TPaiTeste> lista;
    lista.New()->TXT = "1";
    // TrocaDocumento sets the document that error messages name and returns the one it replaced.
    // That one is restored after writing.
    const TSPED::TDocumentoAtual anterior =
        b.TrocaDocumento({lista.Last(), [](const void* p) { return "nota " + static_cast<const TPaiTeste*>(p)->TXT; }});
    EscreveLista<DPai>(b, lista);
    b.TrocaDocumento(anterior);
    // The line is still written with CST empty. The default date prints blank and NUM 0 prints as
    // 0.
    EXPECT_EQ(b.Conteudo().at(0), "|X100|1||||0|");
    EXPECT_EQ(erros, std::vector<std::string>{"(X-X100) nota 1: o campo CST é obrigatório e está vazio!"});
}

TEST(EscritaRegistro, DescriptionBoundToTheLayoutByName)
{
    using Nomes = std::vector<std::string_view>;
    // For each layout field in order, Index holds the member position that writes it. REG has no
    // member and gets -1.
    EXPECT_EQ(LigaLayout(Tabela, "X110", Nomes{"COD", "QTD", "NOVO"}).Indice, (std::vector<int>{-1, 0, 1, 2}));
    // Each fault of a description, with the register and the field it names.
    for (const auto& [reg, nomes, mensagem] : {
             std::tuple{"X999", Nomes{}, "registro X999 sem leiaute"},
             std::tuple{"X110", Nomes{"QTD", "COD", "NOVO"}, "registro X110, campo COD: descrito o membro QTD em seu lugar"},
             std::tuple{"X110", Nomes{"COD", "QTDE", "NOVO"}, "registro X110, campo QTD: descrito o membro QTDE em seu lugar"},
             std::tuple{"X110", Nomes{"COD", "QTD"}, "registro X110, campo NOVO: nenhum membro descrito o escreve"},
             std::tuple{"X110", Nomes{"COD", "QTD", "NOVO", "VELHO"}, "registro X110: o membro descrito VELHO não é campo do leiaute"},
         }) {
        // Each broken description throws logic_error whose text names the register and, when there
        // is one, the field.
        try {
            LigaLayout(Tabela, reg, nomes);
            ADD_FAILURE() << mensagem;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), mensagem);
        }
    }
}

// The name of each described member comes from the member itself, whatever its class's namespace.
namespace nomes_teste {
struct TRegistro {
    std::string VL_ICMS_ST;
    int IND_OPER = 0;
};
} // namespace nomes_teste

TEST(EscritaRegistro, DescribedFieldsCarryTheirMembersNames)
{
    // The name comes from the member pointer at compile time, without the class or namespace.
    static_assert(NomeMembro<&nomes_teste::TRegistro::VL_ICMS_ST>() == "VL_ICMS_ST");
    static_assert(Campo<&TPaiTeste::VL>().Nome == "VL");
    static_assert(Posicao<&nomes_teste::TRegistro::IND_OPER>().Nome == "IND_OPER");
    // The match is not symmetric. A lower-case e in the first name matches an upper-case E in the
    // second, but not the reverse.
    EXPECT_TRUE(MesmoCampo("CHV_DOCe", "CHV_DOCE"));
    EXPECT_FALSE(MesmoCampo("CHV_DOCE", "CHV_DOCe"));
}

// A description whose members were swapped stops its first line, naming the register and the field.
constexpr TCampoRegistro<TFilhoTeste> CamposTrocados[] = {Campo<&TFilhoTeste::COD>(), Campo<&TFilhoTeste::NOVO>(),
                                                          Campo<&TFilhoTeste::QTD>()};
constexpr TDescritorRegistro<TFilhoTeste> DTrocado{"X110", CamposTrocados};

TEST(EscritaRegistro, SwappedDescriptionStopsTheFirstLine)
{
    TBlocoTeste b;
    b.SetDT_INI(TDate::Encode(2020, 2, 1));
    TRegistroList<TFilhoTeste> lista;
    lista.New()->COD = "K";
    try {
        // Binding fails before any line is added, so the block stays empty.
        EscreveLista<DTrocado>(b, lista);
        ADD_FAILURE() << "escrito com a descrição trocada";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "registro X110, campo QTD: descrito o membro NOVO em seu lugar");
    }
    EXPECT_TRUE(b.Conteudo().empty());
}
