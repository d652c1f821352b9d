/*
 * Describes block K's registers as constexpr field and child tables and implements TBloco_K over
 * them. Besides the 001 and 990 registers that MontaAbertura builds, the block owns a K010 that is
 * created in MontaRegistros and dropped in DescartaRegistros. The factories append each new
 * register under the newest parent, which they find through the UltimoK100, UltimoK210 and
 * UltimoK300 helpers. Writing emits K010 first, checks every K100 and K200 against the file's
 * period and the stock rules, and only then walks the DK001 tree. Description gathering follows
 * the same order: K010 first, then the tree.
 */
#include "EFDBloco_K_Class.h"

#include <stdexcept>

#include "EFDBloco_0_Class.h"
#include "EscritaRegistro.h"

namespace efd {
namespace {

// K010 is a single register outside the K001 tree, so it has its own descriptor and is written
// with EscreveUnico rather than as a child.
constexpr TCampoRegistro<TRegistroK010> CK010[] = {Posicao<&TRegistroK010::IND_TIPO_LEIAUTE>()};
constexpr TDescritorRegistro<TRegistroK010> DK010{"K010", CK010};

// K200 takes IND_EST through Posicao, while K280 writes its IND_EST string through Campo.
constexpr TCampoRegistro<TRegistroK200> CK200[] = {
    Campo<&TRegistroK200::DT_EST>(), Campo<&TRegistroK200::COD_ITEM>(), Campo<&TRegistroK200::QTD>(),
    Posicao<&TRegistroK200::IND_EST>(), Campo<&TRegistroK200::COD_PART>(),
};
constexpr TDescritorRegistro<TRegistroK200> DK200{"K200", CK200, {}};

constexpr TCampoRegistro<TRegistroK215> CK215[] = {
    Campo<&TRegistroK215::COD_ITEM_DES>(), Campo<&TRegistroK215::QTD_DES>(),
};
constexpr TDescritorRegistro<TRegistroK215> DK215{"K215", CK215};

constexpr TCampoRegistro<TRegistroK210> CK210[] = {
    Campo<&TRegistroK210::DT_INI_OS>(), Campo<&TRegistroK210::DT_FIN_OS>(), Campo<&TRegistroK210::COD_DOC_OS>(),
    Campo<&TRegistroK210::COD_ITEM_ORI>(), Campo<&TRegistroK210::QTD_ORI>(),
};
constexpr TFilhoRegistro<TRegistroK210> FK210[] = {
    Filho<&TRegistroK210::RegistroK215, DK215>(),
};
constexpr TDescritorRegistro<TRegistroK210> DK210{"K210", CK210, FK210};

constexpr TCampoRegistro<TRegistroK220> CK220[] = {
    Campo<&TRegistroK220::DT_MOV>(), Campo<&TRegistroK220::COD_ITEM_ORI>(), Campo<&TRegistroK220::COD_ITEM_DEST>(),
    Campo<&TRegistroK220::QTD_ORI>(), Campo<&TRegistroK220::QTD_DEST>(),
};
constexpr TDescritorRegistro<TRegistroK220> DK220{"K220", CK220};

constexpr TCampoRegistro<TRegistroK235> CK235[] = {
    Campo<&TRegistroK235::DT_SAIDA>(), Campo<&TRegistroK235::COD_ITEM>(), Campo<&TRegistroK235::QTD>(),
    Campo<&TRegistroK235::COD_INS_SUBST>(),
};
constexpr TDescritorRegistro<TRegistroK235> DK235{"K235", CK235};

constexpr TCampoRegistro<TRegistroK230> CK230[] = {
    Campo<&TRegistroK230::DT_INI_OP>(), Campo<&TRegistroK230::DT_FIN_OP>(), Campo<&TRegistroK230::COD_DOC_OP>(),
    Campo<&TRegistroK230::COD_ITEM>(), Campo<&TRegistroK230::QTD_ENC>(),
};
constexpr TFilhoRegistro<TRegistroK230> FK230[] = {
    Filho<&TRegistroK230::RegistroK235, DK235>(),
};
constexpr TDescritorRegistro<TRegistroK230> DK230{"K230", CK230, FK230};

constexpr TCampoRegistro<TRegistroK255> CK255[] = {
    Campo<&TRegistroK255::DT_CONS>(), Campo<&TRegistroK255::COD_ITEM>(), Campo<&TRegistroK255::QTD>(),
    Campo<&TRegistroK255::COD_INS_SUBST>(),
};
constexpr TDescritorRegistro<TRegistroK255> DK255{"K255", CK255};

constexpr TCampoRegistro<TRegistroK250> CK250[] = {
    Campo<&TRegistroK250::DT_PROD>(), Campo<&TRegistroK250::COD_ITEM>(), Campo<&TRegistroK250::QTD>(),
};
constexpr TFilhoRegistro<TRegistroK250> FK250[] = {
    Filho<&TRegistroK250::RegistroK255, DK255>(),
};
constexpr TDescritorRegistro<TRegistroK250> DK250{"K250", CK250, FK250};

constexpr TCampoRegistro<TRegistroK265> CK265[] = {
    Campo<&TRegistroK265::COD_ITEM>(), Campo<&TRegistroK265::QTD_CONS>(), Campo<&TRegistroK265::QTD_RET>(),
};
constexpr TDescritorRegistro<TRegistroK265> DK265{"K265", CK265};

constexpr TCampoRegistro<TRegistroK260> CK260[] = {
    Campo<&TRegistroK260::COD_OP_OS>(), Campo<&TRegistroK260::COD_ITEM>(), Campo<&TRegistroK260::DT_SAIDA>(),
    Campo<&TRegistroK260::QTD_SAIDA>(), Campo<&TRegistroK260::DT_RET>(), Campo<&TRegistroK260::QTD_RET>(),
};
constexpr TFilhoRegistro<TRegistroK260> FK260[] = {
    Filho<&TRegistroK260::RegistroK265, DK265>(),
};
constexpr TDescritorRegistro<TRegistroK260> DK260{"K260", CK260, FK260};

constexpr TCampoRegistro<TRegistroK275> CK275[] = {
    Campo<&TRegistroK275::COD_ITEM>(), Campo<&TRegistroK275::QTD_COR_POS>(), Campo<&TRegistroK275::QTD_COR_NEG>(),
    Campo<&TRegistroK275::COD_INS_SUBST>(),
};
constexpr TDescritorRegistro<TRegistroK275> DK275{"K275", CK275};

constexpr TCampoRegistro<TRegistroK270> CK270[] = {
    Campo<&TRegistroK270::DT_INI_AP>(), Campo<&TRegistroK270::DT_FIN_AP>(), Campo<&TRegistroK270::COD_OP_OS>(),
    Campo<&TRegistroK270::COD_ITEM>(), Campo<&TRegistroK270::QTD_COR_POS>(), Campo<&TRegistroK270::QTD_COR_NEG>(),
    Campo<&TRegistroK270::ORIGEM>(),
};
constexpr TFilhoRegistro<TRegistroK270> FK270[] = {
    Filho<&TRegistroK270::RegistroK275, DK275>(),
};
constexpr TDescritorRegistro<TRegistroK270> DK270{"K270", CK270, FK270};

constexpr TCampoRegistro<TRegistroK280> CK280[] = {
    Campo<&TRegistroK280::DT_EST>(), Campo<&TRegistroK280::COD_ITEM>(), Campo<&TRegistroK280::QTD_COR_POS>(),
    Campo<&TRegistroK280::QTD_COR_NEG>(), Campo<&TRegistroK280::IND_EST>(), Campo<&TRegistroK280::COD_PART>(),
};
constexpr TDescritorRegistro<TRegistroK280> DK280{"K280", CK280};

constexpr TCampoRegistro<TRegistroK291> CK291[] = {
    Campo<&TRegistroK291::COD_ITEM>(), Campo<&TRegistroK291::QTD>(),
};
constexpr TDescritorRegistro<TRegistroK291> DK291{"K291", CK291};

constexpr TCampoRegistro<TRegistroK292> CK292[] = {
    Campo<&TRegistroK292::COD_ITEM>(), Campo<&TRegistroK292::QTD>(),
};
constexpr TDescritorRegistro<TRegistroK292> DK292{"K292", CK292};

constexpr TCampoRegistro<TRegistroK290> CK290[] = {
    Campo<&TRegistroK290::DT_INI_OP>(), Campo<&TRegistroK290::DT_FIN_OP>(), Campo<&TRegistroK290::COD_DOC_OP>(),
};
constexpr TFilhoRegistro<TRegistroK290> FK290[] = {
    Filho<&TRegistroK290::RegistroK291, DK291>(),
    Filho<&TRegistroK290::RegistroK292, DK292>(),
};
constexpr TDescritorRegistro<TRegistroK290> DK290{"K290", CK290, FK290};

constexpr TCampoRegistro<TRegistroK301> CK301[] = {
    Campo<&TRegistroK301::COD_ITEM>(), Campo<&TRegistroK301::QTD>(),
};
constexpr TDescritorRegistro<TRegistroK301> DK301{"K301", CK301};

constexpr TCampoRegistro<TRegistroK302> CK302[] = {
    Campo<&TRegistroK302::COD_ITEM>(), Campo<&TRegistroK302::QTD>(),
};
constexpr TDescritorRegistro<TRegistroK302> DK302{"K302", CK302};

constexpr TCampoRegistro<TRegistroK300> CK300[] = {
    Campo<&TRegistroK300::DT_PROD>(),
};
constexpr TFilhoRegistro<TRegistroK300> FK300[] = {
    Filho<&TRegistroK300::RegistroK301, DK301>(),
    Filho<&TRegistroK300::RegistroK302, DK302>(),
};
constexpr TDescritorRegistro<TRegistroK300> DK300{"K300", CK300, FK300};

constexpr TCampoRegistro<TRegistroK100> CK100[] = {
    Campo<&TRegistroK100::DT_INI>(), Campo<&TRegistroK100::DT_FIN>(),
};
// Every descriptor named here must already be declared above, which is why the tables run from the
// leaves up to DK001.
constexpr TFilhoRegistro<TRegistroK100> FK100[] = {
    Filho<&TRegistroK100::RegistroK200, DK200>(), Filho<&TRegistroK100::RegistroK210, DK210>(),
    Filho<&TRegistroK100::RegistroK220, DK220>(), Filho<&TRegistroK100::RegistroK230, DK230>(),
    Filho<&TRegistroK100::RegistroK250, DK250>(), Filho<&TRegistroK100::RegistroK260, DK260>(),
    Filho<&TRegistroK100::RegistroK270, DK270>(), Filho<&TRegistroK100::RegistroK280, DK280>(),
    Filho<&TRegistroK100::RegistroK290, DK290>(), Filho<&TRegistroK100::RegistroK300, DK300>(),
};
constexpr TDescritorRegistro<TRegistroK100> DK100{"K100", CK100, FK100};

constexpr TFilhoRegistro<TRegistroK001> FK001[] = {
    Filho<&TRegistroK001::RegistroK100, DK100>(),
};
constexpr TDescritorRegistro<TRegistroK001> DK001{"K001", {}, FK001};

// True only for the two third-party stock indicators; estPropInformantePoder, K200's default,
// gives false.
bool DeTerceiro(TIndEstoque e) { return e == estPropInformanteTerceiros || e == estPropTerceirosInformante; }

} // namespace

TBloco_K::TBloco_K() { MontaRegistros(); }

TBloco_K::~TBloco_K() { DescartaRegistros(); }

void TBloco_K::MontaRegistros()
{
    // FK010 must exist before RegistroK010, WriteRegistrosFilhos or Descricoes dereference it.
    // Calling this again replaces K010 with a fresh default.
    MontaAbertura();
    FK010 = std::make_unique<TRegistroK010>();
}

void TBloco_K::DescartaRegistros()
{
    // After this FK010 is null, so RegistroK010 and writing must not run until MontaRegistros is
    // called again.
    DescartaAbertura();
    FK010.reset();
}

TRegistroK200* TBloco_K::RegistroK200New()
{
    // Appends to the last K100 only, and throws std::runtime_error when there is none. For
    // example, after two K100 are created, a new K200 goes under the second.
    TRegistroK100* pai = F001->RegistroK100.Last();
    if (!pai)
        throw std::runtime_error("O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!");
    return pai->RegistroK200.New();
}

// Returns null when no K100 exists, and the two helpers below pass that null on.
TRegistroK100* TBloco_K::UltimoK100() const { return F001->RegistroK100.Last(); }

TRegistroK210* TBloco_K::UltimoK210() const
{
    // Looks only in the last K100. A K210 under an earlier K100 is never returned, and null comes
    // back when the last K100 has no K210.
    TRegistroK100* pai = UltimoK100();
    return pai ? pai->RegistroK210.Last() : nullptr;
}






TRegistroK300* TBloco_K::UltimoK300() const
{
    TRegistroK100* pai = UltimoK100();
    return pai ? pai->RegistroK300.Last() : nullptr;
}

// Each factory hands NovoFilho the newest parent (possibly null), the member list to append to and
// the register's code.
TRegistroK210* TBloco_K::RegistroK210New() { return NovoFilho(UltimoK100(), &TRegistroK100::RegistroK210, "K210"); }
TRegistroK215* TBloco_K::RegistroK215New() { return NovoFilho(UltimoK210(), &TRegistroK210::RegistroK215, "K215"); }
TRegistroK220* TBloco_K::RegistroK220New() { return NovoFilho(UltimoK100(), &TRegistroK100::RegistroK220, "K220"); }
TRegistroK302* TBloco_K::RegistroK302New() { return NovoFilho(UltimoK300(), &TRegistroK300::RegistroK302, "K302"); }

// K010 opens every block K with data from layout 017 on (its layout says from when). A K100 outside
// the file's period, a K200 not dated at the end of its K100, or a third party's stock without its
// owner stop the file: they are checked before the first K100 line.
void TBloco_K::WriteRegistrosFilhos()
{
    // K010 is written before the checks below and before the DK001 tree.
    EscreveUnico<DK010>(*this, *FK010);
    // The period comes from block 0 when Bloco_0() is set; otherwise it comes from this block's
    // own DT_INI and DT_FIN.
    const TDate inicio = Bloco_0() ? Bloco_0()->DT_INI() : DT_INI();
    const TDate fim = Bloco_0() ? Bloco_0()->DT_FIN() : DT_FIN();
    for (const auto& k100 : F001->RegistroK100) {
        // The bounds are inclusive. A K100 starting on the file's first day or ending on its last
        // day passes, while one starting a day before the first day fails here.
        if (k100->DT_INI < inicio || k100->DT_INI > fim)
            throw std::runtime_error("A data inicial está fora do periodo do EFD!");
        if (k100->DT_FIN < inicio || k100->DT_FIN > fim)
            throw std::runtime_error("A data final está fora do periodo do EFD!");
        for (const auto& k200 : k100->RegistroK200) {
            // This is an exact date equality, so a K200 dated one day before its K100's DT_FIN is
            // refused.
            if (k200->DT_EST != k100->DT_FIN)
                throw std::runtime_error("A data do estoque deve ser igual à data final do período de apuração – "
                                         "campo DT_FIN do Registro K100");
            // Only K200 is checked. An own-stock K200 may leave COD_PART empty, but a third-party
            // one whose COD_PART trims to nothing is refused.
            if (DeTerceiro(k200->IND_EST) && TrimBrancos(k200->COD_PART).empty())
                throw std::runtime_error("O campo COD_PART será obrigatório conforme informação do campo IND_EST");
        }
    }
    // Reached only when every K100 and K200 has passed the checks.
    EscreveFilhos<DK001>(*this, *F001);
}

void TBloco_K::UmDeCada()
{
    // Fills the DK001 tree only; K010 keeps whatever it already holds.
    UmDeCadaFilho<DK001>(*F001);
    F001->IND_MOV = imComDados;
}

void TBloco_K::Descricoes(TDescricoes& d) const
{
    // K010 first, then the K001 tree, matching the write order.
    ColetaDescricoes<DK010>(d);
    ColetaDescricoesFilhos<DK001>(d);
}

} // namespace efd
