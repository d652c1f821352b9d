/*
 * Builds a compile-time descriptor table for each block 1 register of the EFD ICMS/IPI file, then
 * hands the root table, D1001, to generic helpers that write, fill and describe the register tree.
 * Each register gets an array of fields made from member pointers, an optional array of links to
 * child lists, and a TDescritorRegistro that ties both to its register code. A child's table must
 * be defined before its parent's, because the parent's link names the child descriptor as a
 * template argument. TBloco_1 keeps the 1001 and 1990 through its base, appends child registers
 * under the last register of their parent, and writes by passing D1001 to EscreveFilhos.
 */
#include "EFDBloco_1_Class.h"

#include "EFDBloco_0_Class.h"
#include "EscritaRegistro.h"

namespace efd {
namespace {

// Each Campo takes a member pointer, so this array's order is the order D1010 lists the 1010
// fields in, whatever the order of the members in the struct.
constexpr TCampoRegistro<TRegistro1010> C1010[] = {
    Campo<&TRegistro1010::IND_EXP>(),   Campo<&TRegistro1010::IND_CCRF>(),  Campo<&TRegistro1010::IND_COMB>(),
    Campo<&TRegistro1010::IND_USINA>(), Campo<&TRegistro1010::IND_VA>(),    Campo<&TRegistro1010::IND_EE>(),
    Campo<&TRegistro1010::IND_CART>(),  Campo<&TRegistro1010::IND_FORM>(),  Campo<&TRegistro1010::IND_AER>(),
    Campo<&TRegistro1010::IND_GIAF1>(), Campo<&TRegistro1010::IND_GIAF3>(), Campo<&TRegistro1010::IND_GIAF4>(),
    Campo<&TRegistro1010::IND_REST_RESSARC_COMPL_ICMS>(),
};
// 1010 is a leaf: the empty braces give it no child lists, and it gets no condition argument,
// unlike 1960 to 1980 below.
constexpr TDescritorRegistro<TRegistro1010> D1010{"1010", C1010, {}};

// The item code of the state's table, or the item's own code when it has none; both trimmed.
constexpr TCampoRegistro<TRegistro1400> CodigoItem1400()
{
    // Built by hand instead of with Campo, because the value comes from two members: the field is
    // typed as text and its Codigo callback computes what is output.
    TCampoRegistro<TRegistro1400> c{"COD_ITEM_IPM", TTipoValor::Texto};
    c.Codigo = [](const TRegistro1400& r, const TSPED&) -> std::string_view {
        // Example: a COD_ITEM_IPM of three blanks trims to empty, so a COD_ITEM of " A1 " is used
        // and gives "A1"; a COD_ITEM_IPM of " X9 " gives "X9", and COD_ITEM is then ignored.
        const std::string_view ipm = TrimBrancos(r.COD_ITEM_IPM);
        return ipm.empty() ? TrimBrancos(r.COD_ITEM) : ipm;
    };
    return c;
}
// MUN also gets a Codigo callback, so the municipality is output trimmed of blanks, not as stored.
constexpr TCampoRegistro<TRegistro1400> Municipio1400()
{
    TCampoRegistro<TRegistro1400> c{"MUN", TTipoValor::Texto};
    c.Codigo = [](const TRegistro1400& r, const TSPED&) { return TrimBrancos(r.MUN); };
    return c;
}
// The 1400 line carries the computed item code, the trimmed municipality and VALOR, in that order.
constexpr TCampoRegistro<TRegistro1400> C1400[] = {CodigoItem1400(), Municipio1400(), Campo<&TRegistro1400::VALOR>()};
constexpr TDescritorRegistro<TRegistro1400> D1400{"1400", C1400, {}};

constexpr TCampoRegistro<TRegistro1601> C1601[] = {
    Campo<&TRegistro1601::COD_PART_IP>(), Campo<&TRegistro1601::COD_PART_IT>(), Campo<&TRegistro1601::TOT_VS>(),
    Campo<&TRegistro1601::TOT_ISS>(),     Campo<&TRegistro1601::TOT_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistro1601> D1601{"1601", C1601, {}};

// 1960, 1970 and 1980 are Pernambuco's own registers (from layout 013, as their layout rows say).
bool EscrevePernambuco(const TSPED& b)
{
    // The cast assumes that the TSPED passed in really is a TBlocoEFD, and a static_cast does not
    // check this. With no block 0 the result is false.
    const TBloco_0* b0 = static_cast<const TBlocoEFD&>(b).Bloco_0();
    // The comparison is exact, so a lowercase or padded UF in register 0000 gives false.
    return b0 && b0->Registro0000().UF == "PE";
}

constexpr TCampoRegistro<TRegistro1110> C1110[] = {
    Campo<&TRegistro1110::COD_PART>(), Campo<&TRegistro1110::COD_MOD>(), Campo<&TRegistro1110::SER>(),
    Campo<&TRegistro1110::NUM_DOC>(), Campo<&TRegistro1110::DT_DOC>(), Campo<&TRegistro1110::CHV_NFE>(),
    Campo<&TRegistro1110::NR_MEMO>(), Campo<&TRegistro1110::QTD>(), Campo<&TRegistro1110::UNID>(),
};
// The children argument is left out here; D1010 passes {} instead.
constexpr TDescritorRegistro<TRegistro1110> D1110{"1110", C1110};

constexpr TCampoRegistro<TRegistro1105> C1105[] = {
    Campo<&TRegistro1105::COD_MOD>(), Campo<&TRegistro1105::SERIE>(), Campo<&TRegistro1105::NUM_DOC>(),
    Campo<&TRegistro1105::CHV_NFE>(), Campo<&TRegistro1105::DT_DOC>(), Campo<&TRegistro1105::COD_ITEM>(),
};
// Links each 1105 to its own 1110 list, so D1110 has to be defined above this line.
constexpr TFilhoRegistro<TRegistro1105> F1105[] = {
    Filho<&TRegistro1105::Registro1110, D1110>(),
};
// Chain 1100 → 1105 → 1110. Registro1105New and Registro1110New below follow this nesting when
// they pick a parent.
constexpr TDescritorRegistro<TRegistro1105> D1105{"1105", C1105, F1105};

constexpr TCampoRegistro<TRegistro1100> C1100[] = {
    Campo<&TRegistro1100::IND_DOC>(), Campo<&TRegistro1100::NRO_DE>(), Campo<&TRegistro1100::DT_DE>(),
    Campo<&TRegistro1100::NAT_EXP>(), Campo<&TRegistro1100::NRO_RE>(), Campo<&TRegistro1100::DT_RE>(),
    Campo<&TRegistro1100::CHC_EMB>(), Campo<&TRegistro1100::DT_CHC>(), Campo<&TRegistro1100::DT_AVB>(),
    Campo<&TRegistro1100::TP_CHC>(), Campo<&TRegistro1100::PAIS>(),
};
constexpr TFilhoRegistro<TRegistro1100> F1100[] = {
    Filho<&TRegistro1100::Registro1105, D1105>(),
};
// D1105 and F1100 must both exist before this line; in this way the whole 1100 subtree is
// reachable from D1100.
constexpr TDescritorRegistro<TRegistro1100> D1100{"1100", C1100, F1100};

constexpr TCampoRegistro<TRegistro1210> C1210[] = {
    Campo<&TRegistro1210::TIPO_UTIL>(), Campo<&TRegistro1210::NR_DOC>(), Campo<&TRegistro1210::VL_CRED_UTIL>(),
    Campo<&TRegistro1210::CHV_DOCE>(),
};
constexpr TDescritorRegistro<TRegistro1210> D1210{"1210", C1210};

constexpr TCampoRegistro<TRegistro1200> C1200[] = {
    Campo<&TRegistro1200::COD_AJ_APUR>(), Campo<&TRegistro1200::SLD_CRED>(), Campo<&TRegistro1200::CRED_APR>(),
    Campo<&TRegistro1200::CRED_RECEB>(), Campo<&TRegistro1200::CRED_UTIL>(), Campo<&TRegistro1200::SLD_CRED_FIM>(),
};
constexpr TFilhoRegistro<TRegistro1200> F1200[] = {
    Filho<&TRegistro1200::Registro1210, D1210>(),
};
// 1200 owns its 1210 rows through Registro1210; 1210 has no children of its own.
constexpr TDescritorRegistro<TRegistro1200> D1200{"1200", C1200, F1200};

constexpr TCampoRegistro<TRegistro1255> C1255[] = {
    Campo<&TRegistro1255::COD_MOT_REST_COMPL>(), Campo<&TRegistro1255::VL_CREDITO_ICMS_OP_MOT>(),
    Campo<&TRegistro1255::VL_ICMS_ST_REST_MOT>(), Campo<&TRegistro1255::VL_FCP_ST_REST_MOT>(),
    Campo<&TRegistro1255::VL_ICMS_ST_COMPL_MOT>(), Campo<&TRegistro1255::VL_FCP_ST_COMPL_MOT>(),
};
constexpr TDescritorRegistro<TRegistro1255> D1255{"1255", C1255};

constexpr TCampoRegistro<TRegistro1250> C1250[] = {
    Campo<&TRegistro1250::VL_CREDITO_ICMS_OP>(), Campo<&TRegistro1250::VL_ICMS_ST_REST>(),
    Campo<&TRegistro1250::VL_FCP_ST_REST>(), Campo<&TRegistro1250::VL_ICMS_ST_COMPL>(),
    Campo<&TRegistro1250::VL_FCP_ST_COMPL>(),
};
constexpr TFilhoRegistro<TRegistro1250> F1250[] = {
    Filho<&TRegistro1250::Registro1255, D1255>(),
};
// 1250 owns 1255 rows, which carry per-motive values beside the 1250 totals.
constexpr TDescritorRegistro<TRegistro1250> D1250{"1250", C1250, F1250};

constexpr TCampoRegistro<TRegistro1320> C1320[] = {
    Campo<&TRegistro1320::NUM_BICO>(), Campo<&TRegistro1320::NR_INTERV>(), Campo<&TRegistro1320::MOT_INTERV>(),
    Campo<&TRegistro1320::NOM_INTERV>(), Campo<&TRegistro1320::CNPJ_INTERV>(), Campo<&TRegistro1320::CPF_INTERV>(),
    Campo<&TRegistro1320::VAL_FECHA>(), Campo<&TRegistro1320::VAL_ABERT>(), Campo<&TRegistro1320::VOL_AFERI>(),
    Campo<&TRegistro1320::VOL_VENDAS>(),
};
constexpr TDescritorRegistro<TRegistro1320> D1320{"1320", C1320};

constexpr TCampoRegistro<TRegistro1310> C1310[] = {
    Campo<&TRegistro1310::NUM_TANQUE>(), Campo<&TRegistro1310::ESTQ_ABERT>(), Campo<&TRegistro1310::VOL_ENTR>(),
    Campo<&TRegistro1310::VOL_DISP>(), Campo<&TRegistro1310::VOL_SAIDAS>(), Campo<&TRegistro1310::ESTQ_ESCR>(),
    Campo<&TRegistro1310::VAL_AJ_PERDA>(), Campo<&TRegistro1310::VAL_AJ_GANHO>(), Campo<&TRegistro1310::FECH_FISICO>(),
    Campo<&TRegistro1310::CAP_TANQUE>(),
};
constexpr TFilhoRegistro<TRegistro1310> F1310[] = {
    Filho<&TRegistro1310::Registro1320, D1320>(),
};
// Middle of a three-level chain: each 1310 sits in a 1300's list and holds its own 1320 list.
constexpr TDescritorRegistro<TRegistro1310> D1310{"1310", C1310, F1310};

constexpr TCampoRegistro<TRegistro1300> C1300[] = {
    Campo<&TRegistro1300::COD_ITEM>(), Campo<&TRegistro1300::DT_FECH>(), Campo<&TRegistro1300::ESTQ_ABERT>(),
    Campo<&TRegistro1300::VOL_ENTR>(), Campo<&TRegistro1300::VOL_DISP>(), Campo<&TRegistro1300::VOL_SAIDAS>(),
    Campo<&TRegistro1300::ESTQ_ESCR>(), Campo<&TRegistro1300::VAL_AJ_PERDA>(), Campo<&TRegistro1300::VAL_AJ_GANHO>(),
    Campo<&TRegistro1300::FECH_FISICO>(),
};
constexpr TFilhoRegistro<TRegistro1300> F1300[] = {
    Filho<&TRegistro1300::Registro1310, D1310>(),
};
// D1310, and through it D1320, is reached only from here, so a 1320 is always nested under a 1310
// under a 1300.
constexpr TDescritorRegistro<TRegistro1300> D1300{"1300", C1300, F1300};

constexpr TCampoRegistro<TRegistro1360> C1360[] = {
    Campo<&TRegistro1360::NUM_LACRE>(), Campo<&TRegistro1360::DT_APLICACAO>(),
};
constexpr TDescritorRegistro<TRegistro1360> D1360{"1360", C1360};

constexpr TCampoRegistro<TRegistro1370> C1370[] = {
    Campo<&TRegistro1370::NUM_BICO>(), Campo<&TRegistro1370::COD_ITEM>(), Campo<&TRegistro1370::NUM_TANQUE>(),
};
constexpr TDescritorRegistro<TRegistro1370> D1370{"1370", C1370};

constexpr TCampoRegistro<TRegistro1350> C1350[] = {
    Campo<&TRegistro1350::SERIE>(), Campo<&TRegistro1350::FABRICANTE>(), Campo<&TRegistro1350::MODELO>(),
    Campo<&TRegistro1350::TIPO_MEDICAO>(),
};
// 1350 has two child lists. F1350 gives 1360 before 1370, and every helper that receives D1350
// sees them in that order.
constexpr TFilhoRegistro<TRegistro1350> F1350[] = {
    Filho<&TRegistro1350::Registro1360, D1360>(),
    Filho<&TRegistro1350::Registro1370, D1370>(),
};
constexpr TDescritorRegistro<TRegistro1350> D1350{"1350", C1350, F1350};

constexpr TCampoRegistro<TRegistro1391> C1391[] = {
    Campo<&TRegistro1391::DT_REGISTRO>(), Campo<&TRegistro1391::QTD_MOID>(), Campo<&TRegistro1391::ESTQ_INI>(),
    Campo<&TRegistro1391::QTD_PRODUZ>(), Campo<&TRegistro1391::ENT_ANID_HID>(), Campo<&TRegistro1391::OUTR_ENTR>(),
    Campo<&TRegistro1391::PERDA>(), Campo<&TRegistro1391::CONS>(), Campo<&TRegistro1391::SAI_ANI_HID>(),
    Campo<&TRegistro1391::SAIDAS>(), Campo<&TRegistro1391::ESTQ_FIN>(), Campo<&TRegistro1391::ESTQ_INI_MEL>(),
    Campo<&TRegistro1391::PROD_DIA_MEL>(), Campo<&TRegistro1391::UTIL_MEL>(), Campo<&TRegistro1391::PROD_ALC_MEL>(),
    Campo<&TRegistro1391::OBS>(), Campo<&TRegistro1391::COD_ITEM>(), Campo<&TRegistro1391::TP_RESIDUO>(),
    Campo<&TRegistro1391::QTD_RESIDUO>(), Campo<&TRegistro1391::QTD_RESIDUO_DDG>(),
    Campo<&TRegistro1391::QTD_RESIDUO_WDG>(), Campo<&TRegistro1391::QTD_RESIDUO_CANA>(),
};
constexpr TDescritorRegistro<TRegistro1391> D1391{"1391", C1391};

constexpr TCampoRegistro<TRegistro1390> C1390[] = {
    Campo<&TRegistro1390::COD_PROD>(),
};
constexpr TFilhoRegistro<TRegistro1390> F1390[] = {
    Filho<&TRegistro1390::Registro1391, D1391>(),
};
// 1390 has one field of its own; its 22-field 1391 rows hang below it.
constexpr TDescritorRegistro<TRegistro1390> D1390{"1390", C1390, F1390};

constexpr TCampoRegistro<TRegistro1510> C1510[] = {
    Campo<&TRegistro1510::NUM_ITEM>(), Campo<&TRegistro1510::COD_ITEM>(), Campo<&TRegistro1510::COD_CLASS>(),
    Campo<&TRegistro1510::QTD>(), Campo<&TRegistro1510::UNID>(), Campo<&TRegistro1510::VL_ITEM>(),
    Campo<&TRegistro1510::VL_DESC>(), Campo<&TRegistro1510::CST_ICMS>(), Campo<&TRegistro1510::CFOP>(),
    Campo<&TRegistro1510::VL_BC_ICMS>(), Campo<&TRegistro1510::ALIQ_ICMS>(), Campo<&TRegistro1510::VL_ICMS>(),
    Campo<&TRegistro1510::VL_BC_ICMS_ST>(), Campo<&TRegistro1510::ALIQ_ST>(), Campo<&TRegistro1510::VL_ICMS_ST>(),
    Campo<&TRegistro1510::IND_REC>(), Campo<&TRegistro1510::COD_PART>(), Campo<&TRegistro1510::VL_PIS>(),
    Campo<&TRegistro1510::VL_COFINS>(), Campo<&TRegistro1510::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistro1510> D1510{"1510", C1510};

constexpr TCampoRegistro<TRegistro1500> C1500[] = {
    Campo<&TRegistro1500::IND_OPER>(), Campo<&TRegistro1500::IND_EMIT>(), Campo<&TRegistro1500::COD_PART>(),
    Campo<&TRegistro1500::COD_MOD>(), Campo<&TRegistro1500::COD_SIT>(), Campo<&TRegistro1500::SER>(),
    Campo<&TRegistro1500::SUB>(), Campo<&TRegistro1500::COD_CONS>(), Campo<&TRegistro1500::NUM_DOC>(),
    Campo<&TRegistro1500::DT_DOC>(), Campo<&TRegistro1500::DT_E_S>(), Campo<&TRegistro1500::VL_DOC>(),
    Campo<&TRegistro1500::VL_DESC>(), Campo<&TRegistro1500::VL_FORN>(), Campo<&TRegistro1500::VL_SERV_NT>(),
    Campo<&TRegistro1500::VL_TERC>(), Campo<&TRegistro1500::VL_DA>(), Campo<&TRegistro1500::VL_BC_ICMS>(),
    Campo<&TRegistro1500::VL_ICMS>(), Campo<&TRegistro1500::VL_BC_ICMS_ST>(), Campo<&TRegistro1500::VL_ICMS_ST>(),
    Campo<&TRegistro1500::COD_INF>(), Campo<&TRegistro1500::VL_PIS>(), Campo<&TRegistro1500::VL_COFINS>(),
    Campo<&TRegistro1500::TP_LIGACAO>(), Campo<&TRegistro1500::COD_GRUPO_TENSAO>(),
};
constexpr TFilhoRegistro<TRegistro1500> F1500[] = {
    Filho<&TRegistro1500::Registro1510, D1510>(),
};
// 1500 holds its 1510 item rows.
constexpr TDescritorRegistro<TRegistro1500> D1500{"1500", C1500, F1500};

constexpr TCampoRegistro<TRegistro1600> C1600[] = {
    Campo<&TRegistro1600::COD_PART>(), Campo<&TRegistro1600::TOT_CREDITO>(), Campo<&TRegistro1600::TOT_DEBITO>(),
};
constexpr TDescritorRegistro<TRegistro1600> D1600{"1600", C1600};

constexpr TCampoRegistro<TRegistro1710> C1710[] = {
    Campo<&TRegistro1710::NUM_DOC_INI>(), Campo<&TRegistro1710::NUM_DOC_FIN>(),
};
constexpr TDescritorRegistro<TRegistro1710> D1710{"1710", C1710};

constexpr TCampoRegistro<TRegistro1700> C1700[] = {
    Campo<&TRegistro1700::COD_DISP>(), Campo<&TRegistro1700::COD_MOD>(), Campo<&TRegistro1700::SER>(),
    Campo<&TRegistro1700::SUB>(), Campo<&TRegistro1700::NUM_DOC_INI>(), Campo<&TRegistro1700::NUM_DOC_FIN>(),
    Campo<&TRegistro1700::NUM_AUT>(),
};
constexpr TFilhoRegistro<TRegistro1700> F1700[] = {
    Filho<&TRegistro1700::Registro1710, D1710>(),
};
// 1700 holds its 1710 ranges, which reuse the NUM_DOC_INI and NUM_DOC_FIN names of the parent.
constexpr TDescritorRegistro<TRegistro1700> D1700{"1700", C1700, F1700};

constexpr TCampoRegistro<TRegistro1800> C1800[] = {
    Campo<&TRegistro1800::VL_CARGA>(), Campo<&TRegistro1800::VL_PASS>(), Campo<&TRegistro1800::VL_FAT>(),
    Campo<&TRegistro1800::IND_RAT>(), Campo<&TRegistro1800::VL_ICMS_ANT>(), Campo<&TRegistro1800::VL_BC_ICMS>(),
    Campo<&TRegistro1800::VL_ICMS_APUR>(), Campo<&TRegistro1800::VL_BC_ICMS_APUR>(), Campo<&TRegistro1800::VL_DIF>(),
};
constexpr TDescritorRegistro<TRegistro1800> D1800{"1800", C1800};

constexpr TCampoRegistro<TRegistro1922> C1922[] = {
    Campo<&TRegistro1922::NUM_DA>(), Campo<&TRegistro1922::NUM_PROC>(), Campo<&TRegistro1922::IND_PROC>(),
    Campo<&TRegistro1922::PROC>(), Campo<&TRegistro1922::TXT_COMPL>(),
};
constexpr TDescritorRegistro<TRegistro1922> D1922{"1922", C1922};

constexpr TCampoRegistro<TRegistro1923> C1923[] = {
    Campo<&TRegistro1923::COD_PART>(), Campo<&TRegistro1923::COD_MOD>(), Campo<&TRegistro1923::SER>(),
    Campo<&TRegistro1923::SUB>(), Campo<&TRegistro1923::NUM_DOC>(), Campo<&TRegistro1923::DT_DOC>(),
    Campo<&TRegistro1923::COD_ITEM>(), Campo<&TRegistro1923::VL_AJ_ITEM>(), Campo<&TRegistro1923::CHV_DOCE>(),
};
constexpr TDescritorRegistro<TRegistro1923> D1923{"1923", C1923};

constexpr TCampoRegistro<TRegistro1921> C1921[] = {
    Campo<&TRegistro1921::COD_AJ_APUR>(), Campo<&TRegistro1921::DESCR_COMPL_AJ>(), Campo<&TRegistro1921::VL_AJ_APUR>(),
};
constexpr TFilhoRegistro<TRegistro1921> F1921[] = {
    Filho<&TRegistro1921::Registro1922, D1922>(),
    Filho<&TRegistro1921::Registro1923, D1923>(),
};
constexpr TDescritorRegistro<TRegistro1921> D1921{"1921", C1921, F1921};

constexpr TCampoRegistro<TRegistro1925> C1925[] = {
    Campo<&TRegistro1925::COD_INF_ADIC>(), Campo<&TRegistro1925::VL_INF_ADIC>(), Campo<&TRegistro1925::DESCR_COMPL_AJ>(),
};
constexpr TDescritorRegistro<TRegistro1925> D1925{"1925", C1925};

constexpr TCampoRegistro<TRegistro1926> C1926[] = {
    Campo<&TRegistro1926::COD_OR>(), Campo<&TRegistro1926::VL_OR>(), Campo<&TRegistro1926::DT_VCTO>(),
    Campo<&TRegistro1926::COD_REC>(), Campo<&TRegistro1926::NUM_PROC>(), Campo<&TRegistro1926::IND_PROC>(),
    Campo<&TRegistro1926::PROC>(), Campo<&TRegistro1926::TXT_COMPL>(), Campo<&TRegistro1926::MES_REF>(),
};
constexpr TDescritorRegistro<TRegistro1926> D1926{"1926", C1926};

constexpr TCampoRegistro<TRegistro1920> C1920[] = {
    Campo<&TRegistro1920::VL_TOT_TRANSF_DEBITOS_OA>(), Campo<&TRegistro1920::VL_TOT_AJ_DEBITOS_OA>(),
    Campo<&TRegistro1920::VL_ESTORNOS_CRED_OA>(), Campo<&TRegistro1920::VL_TOT_TRANSF_CREDITOS_OA>(),
    Campo<&TRegistro1920::VL_TOT_AJ_CREDITOS_OA>(), Campo<&TRegistro1920::VL_ESTORNOS_DEB_OA>(),
    Campo<&TRegistro1920::VL_SLD_CREDOR_ANT_OA>(), Campo<&TRegistro1920::VL_SLD_APURADO_OA>(),
    Campo<&TRegistro1920::VL_TOT_DED>(), Campo<&TRegistro1920::VL_ICMS_RECOLHER_OA>(),
    Campo<&TRegistro1920::VL_SLD_CREDOR_TRANSP_OA>(), Campo<&TRegistro1920::DEB_ESP_OA>(),
};
constexpr TFilhoRegistro<TRegistro1920> F1920[] = {
    Filho<&TRegistro1920::Registro1921, D1921>(),
    Filho<&TRegistro1920::Registro1925, D1925>(),
    Filho<&TRegistro1920::Registro1926, D1926>(),
};
// 1920 has three child lists: 1921 (which in turn holds 1922 and 1923), 1925 and 1926.
constexpr TDescritorRegistro<TRegistro1920> D1920{"1920", C1920, F1920};

constexpr TCampoRegistro<TRegistro1910> C1910[] = {
    Campo<&TRegistro1910::DT_INI>(), Campo<&TRegistro1910::DT_FIN>(),
};
constexpr TFilhoRegistro<TRegistro1910> F1910[] = {
    Filho<&TRegistro1910::Registro1920, D1920>(),
};
constexpr TDescritorRegistro<TRegistro1910> D1910{"1910", C1910, F1910};

constexpr TCampoRegistro<TRegistro1900> C1900[] = {
    Campo<&TRegistro1900::IND_APUR_ICMS>(), Campo<&TRegistro1900::DESCR_COMPL_OUT_APUR>(),
};
constexpr TFilhoRegistro<TRegistro1900> F1900[] = {
    Filho<&TRegistro1900::Registro1910, D1910>(),
};
// Deepest chain of the block: 1900 → 1910 → 1920 → 1921 → 1922 or 1923, five levels below 1001.
constexpr TDescritorRegistro<TRegistro1900> D1900{"1900", C1900, F1900};

constexpr TCampoRegistro<TRegistro1960> C1960[] = {
    Campo<&TRegistro1960::IND_AP>(), Campo<&TRegistro1960::G1_01>(), Campo<&TRegistro1960::G1_02>(),
    Campo<&TRegistro1960::G1_03>(), Campo<&TRegistro1960::G1_04>(), Campo<&TRegistro1960::G1_05>(),
    Campo<&TRegistro1960::G1_06>(), Campo<&TRegistro1960::G1_07>(), Campo<&TRegistro1960::G1_08>(),
    Campo<&TRegistro1960::G1_09>(), Campo<&TRegistro1960::G1_10>(), Campo<&TRegistro1960::G1_11>(),
};
// The fourth argument is EscrevePernambuco, the UF test shared with 1970 and 1980; the third
// argument, {}, gives 1960 no children.
constexpr TDescritorRegistro<TRegistro1960> D1960{"1960", C1960, {}, EscrevePernambuco};

constexpr TCampoRegistro<TRegistro1975> C1975[] = {
    Campo<&TRegistro1975::ALIQ_IMP_BASE>(), Campo<&TRegistro1975::G3_10>(), Campo<&TRegistro1975::G3_11>(),
    Campo<&TRegistro1975::G3_12>(),
};
constexpr TDescritorRegistro<TRegistro1975> D1975{"1975", C1975};

constexpr TCampoRegistro<TRegistro1970> C1970[] = {
    Campo<&TRegistro1970::IND_AP>(), Campo<&TRegistro1970::G3_01>(), Campo<&TRegistro1970::G3_02>(),
    Campo<&TRegistro1970::G3_03>(), Campo<&TRegistro1970::G3_04>(), Campo<&TRegistro1970::G3_05>(),
    Campo<&TRegistro1970::G3_06>(), Campo<&TRegistro1970::G3_07>(), Campo<&TRegistro1970::G3_T>(),
    Campo<&TRegistro1970::G3_08>(), Campo<&TRegistro1970::G3_09>(),
};
constexpr TFilhoRegistro<TRegistro1970> F1970[] = {
    Filho<&TRegistro1970::Registro1975, D1975>(),
};
// The same UF test is given on D1970, which also links its 1975 children; D1975 itself gets no
// test argument.
constexpr TDescritorRegistro<TRegistro1970> D1970{"1970", C1970, F1970, EscrevePernambuco};

constexpr TCampoRegistro<TRegistro1980> C1980[] = {
    Campo<&TRegistro1980::IND_AP>(), Campo<&TRegistro1980::G4_01>(), Campo<&TRegistro1980::G4_02>(),
    Campo<&TRegistro1980::G4_03>(), Campo<&TRegistro1980::G4_04>(), Campo<&TRegistro1980::G4_05>(),
    Campo<&TRegistro1980::G4_06>(), Campo<&TRegistro1980::G4_07>(), Campo<&TRegistro1980::G4_08>(),
    Campo<&TRegistro1980::G4_09>(), Campo<&TRegistro1980::G4_10>(), Campo<&TRegistro1980::G4_11>(),
    Campo<&TRegistro1980::G4_12>(),
};
// 1980 takes the same UF test as 1960 and no children.
constexpr TDescritorRegistro<TRegistro1980> D1980{"1980", C1980, {}, EscrevePernambuco};

// The seventeen links here are, in order, the top-level lists D1001 names. The same D1001 goes to
// EscreveFilhos, UmDeCadaFilho and ColetaDescricoesFilhos, so writing, UmDeCada and Descricoes all
// walk one tree.
constexpr TFilhoRegistro<TRegistro1001> F1001[] = {
    Filho<&TRegistro1001::Registro1010, D1010>(), Filho<&TRegistro1001::Registro1100, D1100>(),
    Filho<&TRegistro1001::Registro1200, D1200>(), Filho<&TRegistro1001::Registro1250, D1250>(),
    Filho<&TRegistro1001::Registro1300, D1300>(), Filho<&TRegistro1001::Registro1350, D1350>(),
    Filho<&TRegistro1001::Registro1390, D1390>(), Filho<&TRegistro1001::Registro1400, D1400>(),
    Filho<&TRegistro1001::Registro1500, D1500>(), Filho<&TRegistro1001::Registro1600, D1600>(),
    Filho<&TRegistro1001::Registro1601, D1601>(), Filho<&TRegistro1001::Registro1700, D1700>(),
    Filho<&TRegistro1001::Registro1800, D1800>(), Filho<&TRegistro1001::Registro1900, D1900>(),
    Filho<&TRegistro1001::Registro1960, D1960>(), Filho<&TRegistro1001::Registro1970, D1970>(),
    Filho<&TRegistro1001::Registro1980, D1980>(),
};
// D1001 lists no fields, only children; the header's WriteRegistro1001 forwards to the base's
// WriteRegistroX001 for the 1001 line itself.
constexpr TDescritorRegistro<TRegistro1001> D1001{"1001", {}, F1001};

} // namespace

// The constructor runs MontaRegistros; during construction this virtual call resolves to
// TBloco_1's own version. The accessors below dereference F001, so they need what MontaAbertura
// sets up.
TBloco_1::TBloco_1() { MontaRegistros(); }

// Pairs with the constructor: DescartaRegistros calls DescartaAbertura.
TBloco_1::~TBloco_1() { DescartaRegistros(); }

// Block 1 has nothing to set up beyond the base's opening and closing registers.
void TBloco_1::MontaRegistros() { MontaAbertura(); }

void TBloco_1::DescartaRegistros() { DescartaAbertura(); }

// Last() can return null, as the check in Ultimo1105 shows, so callers must handle an empty 1100
// list.
TRegistro1100* TBloco_1::Ultimo1100() const { return F001->Registro1100.Last(); }

TRegistro1105* TBloco_1::Ultimo1105() const
{
    TRegistro1100* pai = Ultimo1100();
    // Only the most recent 1100 is searched: if it has no 1105, the result is null, even when an
    // earlier 1100 has some.
    return pai ? pai->Registro1105.Last() : nullptr;
}

// The last 1200 in F001's list, or whatever Last() gives when the list is empty.
TRegistro1200* TBloco_1::Ultimo1200() const { return F001->Registro1200.Last(); }






// The last 1500 in F001's list, on the same terms as Ultimo1200.
TRegistro1500* TBloco_1::Ultimo1500() const { return F001->Registro1500.Last(); }






// Parent for Registro1975New: the last 1970 in F001's list.
TRegistro1970* TBloco_1::Ultimo1970() const { return F001->Registro1970.Last(); }

// NovoFilho receives the parent, the member holding the child list and the child's code; with a
// null parent it takes the parent-missing path the header describes.
TRegistro1105* TBloco_1::Registro1105New() { return NovoFilho(Ultimo1100(), &TRegistro1100::Registro1105, "1105"); }
// Example: after 1100 A, its 1105 A1 and then 1100 B, this call looks in B's empty 1105 list.
// Ultimo1105 returns null and NovoFilho fails, so a 1105 must be added under B first.
TRegistro1110* TBloco_1::Registro1110New() { return NovoFilho(Ultimo1105(), &TRegistro1105::Registro1110, "1110"); }
// A 1975 always goes under the newest 1970; with no 1970 yet, NovoFilho gets null.
TRegistro1975* TBloco_1::Registro1975New() { return NovoFilho(Ultimo1970(), &TRegistro1970::Registro1975, "1975"); }

// Passes the whole 1001 tree to EscreveFilhos, with D1001 as the map of which lists and fields to
// walk; *this is passed as well.
void TBloco_1::WriteRegistrosFilhos() { EscreveFilhos<D1001>(*this, *F001); }

void TBloco_1::UmDeCada()
{
    // Runs UmDeCadaFilho over every list D1001 names, reaching nested lists such as 1910 through
    // their parents' links.
    UmDeCadaFilho<D1001>(*F001);
    // Set after the children are handled, so the 1001 is marked as having data whatever IND_MOV
    // held before.
    F001->IND_MOV = imComDados;
}

void TBloco_1::Descricoes(TDescricoes& d) const
{
    // Reads only D1001 and the output vector, never F001, so the result does not depend on which
    // registers have been added.
    ColetaDescricoesFilhos<D1001>(d);
}

} // namespace efd
