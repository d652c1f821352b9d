/*
 * Describes each block B register as a compile-time table and writes the block through DB001, with
 * its own opening step. The B001 line is added first. IND_MOV is then set to no data unless block
 * 0's 0000 register gives UF "DF", and the child registers are written only when ComDados() holds.
 * B025 and B510 are appended under the last B020 and B500.
 */
#include "EFDBloco_B_Class.h"

#include "EFDBloco_0_Class.h"
#include "EscritaRegistro.h"

namespace efd {
namespace {

constexpr TCampoRegistro<TRegistroB025> CB025[] = {
    Campo<&TRegistroB025::VL_CONT_P>(), Campo<&TRegistroB025::VL_BC_ISS_P>(),   Campo<&TRegistroB025::ALIQ_ISS>(),
    Campo<&TRegistroB025::VL_ISS_P>(),  Campo<&TRegistroB025::VL_ISNT_ISS_P>(), Campo<&TRegistroB025::COD_SERV>(),
};
constexpr TDescritorRegistro<TRegistroB025> DB025{"B025", CB025};

constexpr TCampoRegistro<TRegistroB020> CB020[] = {
    Campo<&TRegistroB020::IND_OPER>(),     Campo<&TRegistroB020::IND_EMIT>(),    Campo<&TRegistroB020::COD_PART>(),
    Campo<&TRegistroB020::COD_MOD>(),      Campo<&TRegistroB020::COD_SIT>(),     Campo<&TRegistroB020::SER>(),
    Campo<&TRegistroB020::NUM_DOC>(),      Campo<&TRegistroB020::CHV_NFE>(),     Campo<&TRegistroB020::DT_DOC>(),
    Campo<&TRegistroB020::COD_MUN_SERV>(), Campo<&TRegistroB020::VL_CONT>(),     Campo<&TRegistroB020::VL_MAT_TERC>(),
    Campo<&TRegistroB020::VL_SUB>(),       Campo<&TRegistroB020::VL_ISNT_ISS>(), Campo<&TRegistroB020::VL_DED_BC>(),
    Campo<&TRegistroB020::VL_BC_ISS>(),    Campo<&TRegistroB020::VL_BC_ISS_RT>(), Campo<&TRegistroB020::VL_ISS_RT>(),
    Campo<&TRegistroB020::VL_ISS>(),       Campo<&TRegistroB020::COD_INF_OBS>(),
};
constexpr TFilhoRegistro<TRegistroB020> FB020[] = {
    Filho<&TRegistroB020::RegistroB025, DB025>(),
};
// Description given in DB020's sixth slot: a NUM_DOC of "123" gives "Documento 123", and an empty
// one gives "Documento " with a trailing blank.
std::string DescreveB020(const TRegistroB020& r) { return "Documento " + r.NUM_DOC; }
// The two nullptr arguments leave the fourth and fifth slots unset; the fourth slot is where block
// 1's 1960 to 1980 get their UF test.
constexpr TDescritorRegistro<TRegistroB020> DB020{"B020", CB020, FB020, nullptr, nullptr, DescreveB020};

constexpr TCampoRegistro<TRegistroB035> CB035[] = {
    Campo<&TRegistroB035::VL_CONT_P>(), Campo<&TRegistroB035::VL_BC_ISS_P>(),   Campo<&TRegistroB035::ALIQ_ISS>(),
    Campo<&TRegistroB035::VL_ISS_P>(),  Campo<&TRegistroB035::VL_ISNT_ISS_P>(), Campo<&TRegistroB035::COD_SERV>(),
};
constexpr TDescritorRegistro<TRegistroB035> DB035{"B035", CB035};

constexpr TCampoRegistro<TRegistroB030> CB030[] = {
    Campo<&TRegistroB030::COD_MOD>(),     Campo<&TRegistroB030::SER>(),       Campo<&TRegistroB030::NUM_DOC_INI>(),
    Campo<&TRegistroB030::NUM_DOC_FIN>(), Campo<&TRegistroB030::DT_DOC>(),    Campo<&TRegistroB030::QTD_CANC>(),
    Campo<&TRegistroB030::VL_CONT>(),     Campo<&TRegistroB030::VL_ISNT_ISS>(), Campo<&TRegistroB030::VL_BC_ISS>(),
    Campo<&TRegistroB030::VL_ISS>(),      Campo<&TRegistroB030::COD_INF_OBS>(),
};
constexpr TFilhoRegistro<TRegistroB030> FB030[] = {
    Filho<&TRegistroB030::RegistroB035, DB035>(),
};
// B030 owns its B035 rows as B020 owns its B025 rows.
constexpr TDescritorRegistro<TRegistroB030> DB030{"B030", CB030, FB030};

constexpr TCampoRegistro<TRegistroB350> CB350[] = {
    Campo<&TRegistroB350::COD_CTD>(),  Campo<&TRegistroB350::CTA_ISS>(), Campo<&TRegistroB350::CTA_COSIF>(),
    Campo<&TRegistroB350::QTD_OCOR>(), Campo<&TRegistroB350::COD_SERV>(), Campo<&TRegistroB350::VL_CONT>(),
    Campo<&TRegistroB350::VL_BC_ISS>(), Campo<&TRegistroB350::ALIQ_ISS>(), Campo<&TRegistroB350::VL_ISS>(),
    Campo<&TRegistroB350::COD_INF_OBS>(),
};
constexpr TDescritorRegistro<TRegistroB350> DB350{"B350", CB350};

constexpr TCampoRegistro<TRegistroB420> CB420[] = {
    Campo<&TRegistroB420::VL_CONT>(),     Campo<&TRegistroB420::VL_BC_ISS>(), Campo<&TRegistroB420::ALIQ_ISS>(),
    Campo<&TRegistroB420::VL_ISNT_ISS>(), Campo<&TRegistroB420::VL_ISS>(),    Campo<&TRegistroB420::COD_SERV>(),
};
constexpr TDescritorRegistro<TRegistroB420> DB420{"B420", CB420};

constexpr TCampoRegistro<TRegistroB440> CB440[] = {
    Campo<&TRegistroB440::IND_OPER>(),     Campo<&TRegistroB440::COD_PART>(),  Campo<&TRegistroB440::VL_CONT_RT>(),
    Campo<&TRegistroB440::VL_BC_ISS_RT>(), Campo<&TRegistroB440::VL_ISS_RT>(),
};
constexpr TDescritorRegistro<TRegistroB440> DB440{"B440", CB440};

constexpr TCampoRegistro<TRegistroB460> CB460[] = {
    Campo<&TRegistroB460::IND_DED>(),  Campo<&TRegistroB460::VL_DED>(), Campo<&TRegistroB460::NUM_PROC>(),
    Campo<&TRegistroB460::IND_PROC>(), Campo<&TRegistroB460::PROC>(),   Campo<&TRegistroB460::COD_INF_OBS>(),
    Campo<&TRegistroB460::IND_OBR>(),
};
constexpr TDescritorRegistro<TRegistroB460> DB460{"B460", CB460};

constexpr TCampoRegistro<TRegistroB470> CB470[] = {
    Campo<&TRegistroB470::VL_CONT>(),    Campo<&TRegistroB470::VL_MAT_TERC>(),  Campo<&TRegistroB470::VL_MAT_PROP>(),
    Campo<&TRegistroB470::VL_SUB>(),     Campo<&TRegistroB470::VL_ISNT>(),      Campo<&TRegistroB470::VL_DED_BC>(),
    Campo<&TRegistroB470::VL_BC_ISS>(),  Campo<&TRegistroB470::VL_BC_ISS_RT>(), Campo<&TRegistroB470::VL_ISS>(),
    Campo<&TRegistroB470::VL_ISS_RT>(),  Campo<&TRegistroB470::VL_DED>(),       Campo<&TRegistroB470::VL_ISS_REC>(),
    Campo<&TRegistroB470::VL_ISS_ST>(),  Campo<&TRegistroB470::VL_ISS_REC_UNI>(),
};
constexpr TDescritorRegistro<TRegistroB470> DB470{"B470", CB470};

constexpr TCampoRegistro<TRegistroB510> CB510[] = {
    Campo<&TRegistroB510::IND_PROF>(), Campo<&TRegistroB510::IND_ESC>(), Campo<&TRegistroB510::IND_SOC>(),
    Campo<&TRegistroB510::CPF>(),      Campo<&TRegistroB510::NOME>(),
};
constexpr TDescritorRegistro<TRegistroB510> DB510{"B510", CB510};

constexpr TCampoRegistro<TRegistroB500> CB500[] = {
    Campo<&TRegistroB500::VL_REC>(), Campo<&TRegistroB500::QTD_PROF>(), Campo<&TRegistroB500::VL_OR>(),
};
constexpr TFilhoRegistro<TRegistroB500> FB500[] = {
    Filho<&TRegistroB500::RegistroB510, DB510>(),
};
// B500 owns the B510 list; DB510 has to be defined above.
constexpr TDescritorRegistro<TRegistroB500> DB500{"B500", CB500, FB500};

constexpr TFilhoRegistro<TRegistroB001> FB001[] = {
    Filho<&TRegistroB001::RegistroB020, DB020>(), Filho<&TRegistroB001::RegistroB030, DB030>(),
    Filho<&TRegistroB001::RegistroB350, DB350>(), Filho<&TRegistroB001::RegistroB420, DB420>(),
    Filho<&TRegistroB001::RegistroB440, DB440>(), Filho<&TRegistroB001::RegistroB460, DB460>(),
    Filho<&TRegistroB001::RegistroB470, DB470>(), Filho<&TRegistroB001::RegistroB500, DB500>(),
};
// No fields: WriteRegistroX001 below builds the B001 line itself, and only the children come from
// this table.
constexpr TDescritorRegistro<TRegistroB001> DB001{"B001", {}, FB001};

} // namespace

// As in block 1, the constructor sets up the base's opening and closing registers through
// MontaRegistros.
TBloco_B::TBloco_B() { MontaRegistros(); }

TBloco_B::~TBloco_B() { DescartaRegistros(); }

void TBloco_B::MontaRegistros() { MontaAbertura(); }

void TBloco_B::DescartaRegistros() { DescartaAbertura(); }

TRegistroB025* TBloco_B::RegistroB025New()
{
    // Null when no B020 exists yet, and NovoFilho then takes its parent-missing path.
    return NovoFilho(F001->RegistroB020.Last(), &TRegistroB020::RegistroB025, "B025");
}

TRegistroB510* TBloco_B::RegistroB510New()
{
    // Only the last B500 is used, so B510 rows always attach to the most recently added B500.
    return NovoFilho(F001->RegistroB500.Last(), &TRegistroB500::RegistroB510, "B510");
}

void TBloco_B::WriteRegistrosFilhos() { EscreveFilhos<DB001>(*this, *F001); }

void TBloco_B::WriteRegistroX001()
{
    // The B001 line is added only while QTD_LIN() is zero, and its indicator is whatever IndMov()
    // returns at this point.
    if (QTD_LIN() == 0)
        AddLinha(LFill(std::string("B001")) + LFill(IndMov(), 0));
    // ISS is declared in this block only by taxpayers of the Federal District.
    if (!Bloco_0() || Bloco_0()->Registro0000().UF != "DF")
        F001->IND_MOV = imSemDados;
    // Tested after the UF check, so outside DF, or with no block 0, IND_MOV is already imSemDados
    // here.
    if (ComDados())
        WriteRegistrosFilhos();
}

void TBloco_B::UmDeCada()
{
    // Runs UmDeCadaFilho over the eight lists DB001 names, reaching B025, B035 and B510 through
    // their parents.
    UmDeCadaFilho<DB001>(*F001);
    // Forces data, even though WriteRegistroX001 can still reset it when the UF is not DF.
    F001->IND_MOV = imComDados;
}

void TBloco_B::Descricoes(TDescricoes& d) const
{
    // Uses DB001 only, not F001, as Descricoes does in block 1.
    ColetaDescricoesFilhos<DB001>(d);
}

} // namespace efd
