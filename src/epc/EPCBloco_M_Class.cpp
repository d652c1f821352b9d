/*
 * Describes every register of block M as constexpr tables and passes them to the generic routines
 * from EscritaRegistro.h, which write, fill and describe the records. Each register gets a field
 * table (CMxxx), an optional child table (FMxxx) and a descriptor (DMxxx) that joins its name to
 * both. DM001 is the root, and writing, filling and describing the block all start from it.
 * Registers M100 to M410 use PIS codes and M500 to M810 use COFINS codes, and the two halves
 * mirror each other. The helpers for nested records attach each new record to the most recently
 * added parent, so a parent must be added before its children.
 */
#include "EPCBloco_M_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// M810 is the deepest record of the M800 branch. Descriptors are defined leaf first because each
// Filho takes a descriptor as a template argument, and that descriptor must be declared before it
// is used.
constexpr TCampoRegistro<TRegistroM810> CM810[] = {
    Campo<&TRegistroM810::NAT_REC>(),
    Campo<&TRegistroM810::VL_REC>(),
    Campo<&TRegistroM810::COD_CTA>(),
    Campo<&TRegistroM810::DESC_COMPL>(),
};
// This descriptor is built from a name and a field table only, so M810 records have no children.
constexpr TDescritorRegistro<TRegistroM810> DM810{"M810", CM810};

// Codigo, unlike Campo, is also given a converter: the CST_COFINS code is turned into text through
// CstCofinsToText.
constexpr TCampoRegistro<TRegistroM800> CM800[] = {
    Codigo<&TRegistroM800::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroM800::VL_TOT_REC>(),
    Campo<&TRegistroM800::COD_CTA>(),
    Campo<&TRegistroM800::DESC_COMPL>(),
};
// In a child table, each Filho pairs a list member of the parent with the descriptor used for the
// records in that list.
constexpr TFilhoRegistro<TRegistroM800> FM800[] = {
    Filho<&TRegistroM800::RegistroM810, DM810>(),
};
// Linking the child table makes the M810 records under each M800 reachable from DM800, and through
// FM001 from DM001.
constexpr TDescritorRegistro<TRegistroM800> DM800{"M800", CM800, FM800};

// M700 repeats M300 field for field on the COFINS side, and like M300 it has no child table.
constexpr TCampoRegistro<TRegistroM700> CM700[] = {
    Campo<&TRegistroM700::COD_CONT>(),
    Campo<&TRegistroM700::VL_CONT_APUR_DIFER>(),
    Campo<&TRegistroM700::NAT_CRED_DESC>(),
    Campo<&TRegistroM700::VL_CRED_DESC_DIFER>(),
    Campo<&TRegistroM700::VL_CONT_DIFER_ANT>(),
    Campo<&TRegistroM700::PER_APUR>(),
    Campo<&TRegistroM700::DT_RECEB>(),
};
constexpr TDescritorRegistro<TRegistroM700> DM700{"M700", CM700};

// M630 repeats the field list of M230, its PIS counterpart, and is a leaf under M610.
constexpr TCampoRegistro<TRegistroM630> CM630[] = {
    Campo<&TRegistroM630::CNPJ>(),
    Campo<&TRegistroM630::VL_VEND>(),
    Campo<&TRegistroM630::VL_NAO_RECEB>(),
    Campo<&TRegistroM630::VL_CONT_DIF>(),
    Campo<&TRegistroM630::VL_CRED_DIF>(),
    Campo<&TRegistroM630::COD_CRED>(),
};
constexpr TDescritorRegistro<TRegistroM630> DM630{"M630", CM630};

// M625 repeats M225, except that CST_COFINS is converted through CstCofinsToText where M225 uses
// CstPisToText.
constexpr TCampoRegistro<TRegistroM625> CM625[] = {
    Campo<&TRegistroM625::DET_VALOR_AJ>(),
    Codigo<&TRegistroM625::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroM625::DET_BC_CRED>(),
    Campo<&TRegistroM625::DET_ALIQ>(),
    Campo<&TRegistroM625::DT_OPER_AJ>(),
    Campo<&TRegistroM625::DESC_AJ>(),
    Campo<&TRegistroM625::COD_CTA>(),
    Campo<&TRegistroM625::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM625> DM625{"M625", CM625};

// M620 holds the adjustment fields and has the detail register M625 as its only child.
constexpr TCampoRegistro<TRegistroM620> CM620[] = {
    Campo<&TRegistroM620::IND_AJ>(),
    Campo<&TRegistroM620::VL_AJ>(),
    Campo<&TRegistroM620::COD_AJ>(),
    Campo<&TRegistroM620::NUM_DOC>(),
    Campo<&TRegistroM620::DESCR_AJ>(),
    Campo<&TRegistroM620::DT_REF>(),
};
// The M625 records hang under each M620, two levels below M600.
constexpr TFilhoRegistro<TRegistroM620> FM620[] = {
    Filho<&TRegistroM620::RegistroM625, DM625>(),
};
constexpr TDescritorRegistro<TRegistroM620> DM620{"M620", CM620, FM620};

// M615 has nine fields and no children, the same layout as M215.
constexpr TCampoRegistro<TRegistroM615> CM615[] = {
    Campo<&TRegistroM615::IND_AJ_BC>(),
    Campo<&TRegistroM615::VL_AJ_BC>(),
    Campo<&TRegistroM615::COD_AJ_BC>(),
    Campo<&TRegistroM615::NUM_DOC>(),
    Campo<&TRegistroM615::DESCR_AJ_BC>(),
    Campo<&TRegistroM615::DT_REF>(),
    Campo<&TRegistroM615::COD_CTA>(),
    Campo<&TRegistroM615::CNPJ>(),
    Campo<&TRegistroM615::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM615> DM615{"M615", CM615};

// M611 repeats M211 and sits directly under M610.
constexpr TCampoRegistro<TRegistroM611> CM611[] = {
    Campo<&TRegistroM611::IND_TIP_COOP>(),
    Campo<&TRegistroM611::VL_BC_CONT_ANT_EXC_COOP>(),
    Campo<&TRegistroM611::VL_EXC_COOP_GER>(),
    Campo<&TRegistroM611::VL_EXC_ESP_COOP>(),
    Campo<&TRegistroM611::VL_BC_CONT>(),
};
constexpr TDescritorRegistro<TRegistroM611> DM611{"M611", CM611};

// M610 has fifteen fields, one for one with M210, the PIS field names replaced by COFINS ones.
constexpr TCampoRegistro<TRegistroM610> CM610[] = {
    Campo<&TRegistroM610::COD_CONT>(),
    Campo<&TRegistroM610::VL_REC_BRT>(),
    Campo<&TRegistroM610::VL_BC_CONT>(),
    Campo<&TRegistroM610::VL_AJUS_ACRES_BC_COFINS>(),
    Campo<&TRegistroM610::VL_AJUS_REDUC_BC_COFINS>(),
    Campo<&TRegistroM610::VL_BC_CONT_AJUS>(),
    Campo<&TRegistroM610::ALIQ_COFINS>(),
    Campo<&TRegistroM610::QUANT_BC_COFINS>(),
    Campo<&TRegistroM610::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroM610::VL_CONT_APUR>(),
    Campo<&TRegistroM610::VL_AJUS_ACRES>(),
    Campo<&TRegistroM610::VL_AJUS_REDUC>(),
    Campo<&TRegistroM610::VL_CONT_DIFER>(),
    Campo<&TRegistroM610::VL_CONT_DIFER_ANT>(),
    Campo<&TRegistroM610::VL_CONT_PER>(),
};
// M611, M615, M620 and M630 are listed together under M610, which makes M610 the widest parent in
// the COFINS half.
constexpr TFilhoRegistro<TRegistroM610> FM610[] = {
    Filho<&TRegistroM610::RegistroM611, DM611>(),
    Filho<&TRegistroM610::RegistroM615, DM615>(),
    Filho<&TRegistroM610::RegistroM620, DM620>(),
    Filho<&TRegistroM610::RegistroM630, DM630>(),
};
constexpr TDescritorRegistro<TRegistroM610> DM610{"M610", CM610, FM610};

// M605 has three plain fields and no children; its records belong to the latest M600 when added
// through RegistroM605New.
constexpr TCampoRegistro<TRegistroM605> CM605[] = {
    Campo<&TRegistroM605::NUM_CAMPO>(),
    Campo<&TRegistroM605::COD_REC>(),
    Campo<&TRegistroM605::VL_DEBITO>(),
};
constexpr TDescritorRegistro<TRegistroM605> DM605{"M605", CM605};

// M600 has twelve total fields and mirrors M200.
constexpr TCampoRegistro<TRegistroM600> CM600[] = {
    Campo<&TRegistroM600::VL_TOT_CONT_NC_PER>(),
    Campo<&TRegistroM600::VL_TOT_CRED_DESC>(),
    Campo<&TRegistroM600::VL_TOT_CRED_DESC_ANT>(),
    Campo<&TRegistroM600::VL_TOT_CONT_NC_DEV>(),
    Campo<&TRegistroM600::VL_RET_NC>(),
    Campo<&TRegistroM600::VL_OUT_DED_NC>(),
    Campo<&TRegistroM600::VL_CONT_NC_REC>(),
    Campo<&TRegistroM600::VL_TOT_CONT_CUM_PER>(),
    Campo<&TRegistroM600::VL_RET_CUM>(),
    Campo<&TRegistroM600::VL_OUT_DED_CUM>(),
    Campo<&TRegistroM600::VL_CONT_CUM_REC>(),
    Campo<&TRegistroM600::VL_TOT_CONT_REC>(),
};
// M600 has two child lists, M605 and M610; both are filled through helpers that take the last M600
// added.
constexpr TFilhoRegistro<TRegistroM600> FM600[] = {
    Filho<&TRegistroM600::RegistroM605, DM605>(),
    Filho<&TRegistroM600::RegistroM610, DM610>(),
};
constexpr TDescritorRegistro<TRegistroM600> DM600{"M600", CM600, FM600};

// M515 is the detail leaf under M510, with CST_COFINS converted like the other COFINS detail
// registers.
constexpr TCampoRegistro<TRegistroM515> CM515[] = {
    Campo<&TRegistroM515::DET_VALOR_AJ>(),
    Codigo<&TRegistroM515::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroM515::DET_BC_CRED>(),
    Campo<&TRegistroM515::DET_ALIQ>(),
    Campo<&TRegistroM515::DT_OPER_AJ>(),
    Campo<&TRegistroM515::DESC_AJ>(),
    Campo<&TRegistroM515::COD_CTA>(),
    Campo<&TRegistroM515::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM515> DM515{"M515", CM515};

constexpr TCampoRegistro<TRegistroM510> CM510[] = {
    Campo<&TRegistroM510::IND_AJ>(),
    Campo<&TRegistroM510::VL_AJ>(),
    Campo<&TRegistroM510::COD_AJ>(),
    Campo<&TRegistroM510::NUM_DOC>(),
    Campo<&TRegistroM510::DESCR_AJ>(),
    Campo<&TRegistroM510::DT_REF>(),
};
// Each M510 carries its own M515 list.
constexpr TFilhoRegistro<TRegistroM510> FM510[] = {
    Filho<&TRegistroM510::RegistroM515, DM515>(),
};
constexpr TDescritorRegistro<TRegistroM510> DM510{"M510", CM510, FM510};

// M505 has two coded fields, NAT_BC_CRED through NatBcCredToText and CST_COFINS through
// CstCofinsToText; the other fields are written through Campo.
constexpr TCampoRegistro<TRegistroM505> CM505[] = {
    Codigo<&TRegistroM505::NAT_BC_CRED, NatBcCredToText>(),
    Codigo<&TRegistroM505::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroM505::VL_BC_COFINS_TOT>(),
    Campo<&TRegistroM505::VL_BC_COFINS_CUM>(),
    Campo<&TRegistroM505::VL_BC_COFINS_NC>(),
    Campo<&TRegistroM505::VL_BC_COFINS>(),
    Campo<&TRegistroM505::QUANT_BC_COFINS_TOT>(),
    Campo<&TRegistroM505::QUANT_BC_COFINS>(),
    Campo<&TRegistroM505::DESC_CRED>(),
};
constexpr TDescritorRegistro<TRegistroM505> DM505{"M505", CM505};

// M500 has fourteen fields and mirrors M100; its children are M505 and M510.
constexpr TCampoRegistro<TRegistroM500> CM500[] = {
    Campo<&TRegistroM500::COD_CRED>(),
    Campo<&TRegistroM500::IND_CRED_ORI>(),
    Campo<&TRegistroM500::VL_BC_COFINS>(),
    Campo<&TRegistroM500::ALIQ_COFINS>(),
    Campo<&TRegistroM500::QUANT_BC_COFINS>(),
    Campo<&TRegistroM500::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroM500::VL_CRED>(),
    Campo<&TRegistroM500::VL_AJUS_ACRES>(),
    Campo<&TRegistroM500::VL_AJUS_REDUC>(),
    Campo<&TRegistroM500::VL_CRED_DIFER>(),
    Campo<&TRegistroM500::VL_CRED_DISP>(),
    Campo<&TRegistroM500::IND_DESC_CRED>(),
    Campo<&TRegistroM500::VL_CRED_DESC>(),
    Campo<&TRegistroM500::SLD_CRED>(),
};
// Records added with RegistroM505New land in the M505 list of the last M500.
constexpr TFilhoRegistro<TRegistroM500> FM500[] = {
    Filho<&TRegistroM500::RegistroM505, DM505>(),
    Filho<&TRegistroM500::RegistroM510, DM510>(),
};
constexpr TDescritorRegistro<TRegistroM500> DM500{"M500", CM500, FM500};

constexpr TCampoRegistro<TRegistroM410> CM410[] = {
    Campo<&TRegistroM410::NAT_REC>(),
    Campo<&TRegistroM410::VL_REC>(),
    Campo<&TRegistroM410::COD_CTA>(),
    Campo<&TRegistroM410::DESC_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM410> DM410{"M410", CM410};

// M400 and M410 carry PIS codes (CstPisToText) and close the PIS half, even though they sit next
// to M500 in this file.
constexpr TCampoRegistro<TRegistroM400> CM400[] = {
    Codigo<&TRegistroM400::CST_PIS, CstPisToText>(),
    Campo<&TRegistroM400::VL_TOT_REC>(),
    Campo<&TRegistroM400::COD_CTA>(),
    Campo<&TRegistroM400::DESC_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroM400> FM400[] = {
    Filho<&TRegistroM400::RegistroM410, DM410>(),
};
constexpr TDescritorRegistro<TRegistroM400> DM400{"M400", CM400, FM400};

// M350 is a leaf, and FM001 lists no COFINS register matching it.
constexpr TCampoRegistro<TRegistroM350> CM350[] = {
    Campo<&TRegistroM350::VL_TOT_FOL>(),
    Campo<&TRegistroM350::VL_EXC_BC>(),
    Campo<&TRegistroM350::VL_TOT_BC>(),
    Campo<&TRegistroM350::ALIQ_PIS_FOL>(),
    Campo<&TRegistroM350::VL_TOT_CONT_FOL>(),
};
constexpr TDescritorRegistro<TRegistroM350> DM350{"M350", CM350};

// M300 holds no child list, and it hangs directly off M001.
constexpr TCampoRegistro<TRegistroM300> CM300[] = {
    Campo<&TRegistroM300::COD_CONT>(),
    Campo<&TRegistroM300::VL_CONT_APUR_DIFER>(),
    Campo<&TRegistroM300::NAT_CRED_DESC>(),
    Campo<&TRegistroM300::VL_CRED_DESC_DIFER>(),
    Campo<&TRegistroM300::VL_CONT_DIFER_ANT>(),
    Campo<&TRegistroM300::PER_APUR>(),
    Campo<&TRegistroM300::DT_RECEB>(),
};
constexpr TDescritorRegistro<TRegistroM300> DM300{"M300", CM300};

constexpr TCampoRegistro<TRegistroM230> CM230[] = {
    Campo<&TRegistroM230::CNPJ>(),
    Campo<&TRegistroM230::VL_VEND>(),
    Campo<&TRegistroM230::VL_NAO_RECEB>(),
    Campo<&TRegistroM230::VL_CONT_DIF>(),
    Campo<&TRegistroM230::VL_CRED_DIF>(),
    Campo<&TRegistroM230::COD_CRED>(),
};
constexpr TDescritorRegistro<TRegistroM230> DM230{"M230", CM230};

constexpr TCampoRegistro<TRegistroM225> CM225[] = {
    Campo<&TRegistroM225::DET_VALOR_AJ>(),
    Codigo<&TRegistroM225::CST_PIS, CstPisToText>(),
    Campo<&TRegistroM225::DET_BC_CRED>(),
    Campo<&TRegistroM225::DET_ALIQ>(),
    Campo<&TRegistroM225::DT_OPER_AJ>(),
    Campo<&TRegistroM225::DESC_AJ>(),
    Campo<&TRegistroM225::COD_CTA>(),
    Campo<&TRegistroM225::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM225> DM225{"M225", CM225};

constexpr TCampoRegistro<TRegistroM220> CM220[] = {
    Campo<&TRegistroM220::IND_AJ>(),
    Campo<&TRegistroM220::VL_AJ>(),
    Campo<&TRegistroM220::COD_AJ>(),
    Campo<&TRegistroM220::NUM_DOC>(),
    Campo<&TRegistroM220::DESCR_AJ>(),
    Campo<&TRegistroM220::DT_REF>(),
};
constexpr TFilhoRegistro<TRegistroM220> FM220[] = {
    Filho<&TRegistroM220::RegistroM225, DM225>(),
};
constexpr TDescritorRegistro<TRegistroM220> DM220{"M220", CM220, FM220};

constexpr TCampoRegistro<TRegistroM215> CM215[] = {
    Campo<&TRegistroM215::IND_AJ_BC>(),
    Campo<&TRegistroM215::VL_AJ_BC>(),
    Campo<&TRegistroM215::COD_AJ_BC>(),
    Campo<&TRegistroM215::NUM_DOC>(),
    Campo<&TRegistroM215::DESCR_AJ_BC>(),
    Campo<&TRegistroM215::DT_REF>(),
    Campo<&TRegistroM215::COD_CTA>(),
    Campo<&TRegistroM215::CNPJ>(),
    Campo<&TRegistroM215::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM215> DM215{"M215", CM215};

constexpr TCampoRegistro<TRegistroM211> CM211[] = {
    Campo<&TRegistroM211::IND_TIP_COOP>(),
    Campo<&TRegistroM211::VL_BC_CONT_ANT_EXC_COOP>(),
    Campo<&TRegistroM211::VL_EXC_COOP_GER>(),
    Campo<&TRegistroM211::VL_EXC_ESP_COOP>(),
    Campo<&TRegistroM211::VL_BC_CONT>(),
};
constexpr TDescritorRegistro<TRegistroM211> DM211{"M211", CM211};

// M210 is the PIS counterpart of M610, with the same fifteen-field layout.
constexpr TCampoRegistro<TRegistroM210> CM210[] = {
    Campo<&TRegistroM210::COD_CONT>(),
    Campo<&TRegistroM210::VL_REC_BRT>(),
    Campo<&TRegistroM210::VL_BC_CONT>(),
    Campo<&TRegistroM210::VL_AJUS_ACRES_BC_PIS>(),
    Campo<&TRegistroM210::VL_AJUS_REDUC_BC_PIS>(),
    Campo<&TRegistroM210::VL_BC_CONT_AJUS>(),
    Campo<&TRegistroM210::ALIQ_PIS>(),
    Campo<&TRegistroM210::QUANT_BC_PIS>(),
    Campo<&TRegistroM210::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroM210::VL_CONT_APUR>(),
    Campo<&TRegistroM210::VL_AJUS_ACRES>(),
    Campo<&TRegistroM210::VL_AJUS_REDUC>(),
    Campo<&TRegistroM210::VL_CONT_DIFER>(),
    Campo<&TRegistroM210::VL_CONT_DIFER_ANT>(),
    Campo<&TRegistroM210::VL_CONT_PER>(),
};
// The M211, M215, M220 and M230 lists all hang under a single M210, and M225 sits one level lower,
// under M220.
constexpr TFilhoRegistro<TRegistroM210> FM210[] = {
    Filho<&TRegistroM210::RegistroM211, DM211>(),
    Filho<&TRegistroM210::RegistroM215, DM215>(),
    Filho<&TRegistroM210::RegistroM220, DM220>(),
    Filho<&TRegistroM210::RegistroM230, DM230>(),
};
constexpr TDescritorRegistro<TRegistroM210> DM210{"M210", CM210, FM210};

constexpr TCampoRegistro<TRegistroM205> CM205[] = {
    Campo<&TRegistroM205::NUM_CAMPO>(),
    Campo<&TRegistroM205::COD_REC>(),
    Campo<&TRegistroM205::VL_DEBITO>(),
};
constexpr TDescritorRegistro<TRegistroM205> DM205{"M205", CM205};

// M200 is the PIS counterpart of M600, with the same twelve total fields.
constexpr TCampoRegistro<TRegistroM200> CM200[] = {
    Campo<&TRegistroM200::VL_TOT_CONT_NC_PER>(),
    Campo<&TRegistroM200::VL_TOT_CRED_DESC>(),
    Campo<&TRegistroM200::VL_TOT_CRED_DESC_ANT>(),
    Campo<&TRegistroM200::VL_TOT_CONT_NC_DEV>(),
    Campo<&TRegistroM200::VL_RET_NC>(),
    Campo<&TRegistroM200::VL_OUT_DED_NC>(),
    Campo<&TRegistroM200::VL_CONT_NC_REC>(),
    Campo<&TRegistroM200::VL_TOT_CONT_CUM_PER>(),
    Campo<&TRegistroM200::VL_RET_CUM>(),
    Campo<&TRegistroM200::VL_OUT_DED_CUM>(),
    Campo<&TRegistroM200::VL_CONT_CUM_REC>(),
    Campo<&TRegistroM200::VL_TOT_CONT_REC>(),
};
constexpr TFilhoRegistro<TRegistroM200> FM200[] = {
    Filho<&TRegistroM200::RegistroM205, DM205>(),
    Filho<&TRegistroM200::RegistroM210, DM210>(),
};
constexpr TDescritorRegistro<TRegistroM200> DM200{"M200", CM200, FM200};

// M115 is the PIS detail leaf under M110, and its CST_PIS field goes through CstPisToText.
constexpr TCampoRegistro<TRegistroM115> CM115[] = {
    Campo<&TRegistroM115::DET_VALOR_AJ>(),
    Codigo<&TRegistroM115::CST_PIS, CstPisToText>(),
    Campo<&TRegistroM115::DET_BC_CRED>(),
    Campo<&TRegistroM115::DET_ALIQ>(),
    Campo<&TRegistroM115::DT_OPER_AJ>(),
    Campo<&TRegistroM115::DESC_AJ>(),
    Campo<&TRegistroM115::COD_CTA>(),
    Campo<&TRegistroM115::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroM115> DM115{"M115", CM115};

constexpr TCampoRegistro<TRegistroM110> CM110[] = {
    Campo<&TRegistroM110::IND_AJ>(),
    Campo<&TRegistroM110::VL_AJ>(),
    Campo<&TRegistroM110::COD_AJ>(),
    Campo<&TRegistroM110::NUM_DOC>(),
    Campo<&TRegistroM110::DESCR_AJ>(),
    Campo<&TRegistroM110::DT_REF>(),
};
constexpr TFilhoRegistro<TRegistroM110> FM110[] = {
    Filho<&TRegistroM110::RegistroM115, DM115>(),
};
constexpr TDescritorRegistro<TRegistroM110> DM110{"M110", CM110, FM110};

// M105 mirrors M505, converting NAT_BC_CRED and CST_PIS through their converters.
constexpr TCampoRegistro<TRegistroM105> CM105[] = {
    Codigo<&TRegistroM105::NAT_BC_CRED, NatBcCredToText>(),
    Codigo<&TRegistroM105::CST_PIS, CstPisToText>(),
    Campo<&TRegistroM105::VL_BC_PIS_TOT>(),
    Campo<&TRegistroM105::VL_BC_PIS_CUM>(),
    Campo<&TRegistroM105::VL_BC_PIS_NC>(),
    Campo<&TRegistroM105::VL_BC_PIS>(),
    Campo<&TRegistroM105::QUANT_BC_PIS_TOT>(),
    Campo<&TRegistroM105::QUANT_BC_PIS>(),
    Campo<&TRegistroM105::DESC_CRED>(),
};
constexpr TDescritorRegistro<TRegistroM105> DM105{"M105", CM105};

// M100 is the first PIS register; its M105 and M110 children are listed in FM100.
constexpr TCampoRegistro<TRegistroM100> CM100[] = {
    Campo<&TRegistroM100::COD_CRED>(),
    Campo<&TRegistroM100::IND_CRED_ORI>(),
    Campo<&TRegistroM100::VL_BC_PIS>(),
    Campo<&TRegistroM100::ALIQ_PIS>(),
    Campo<&TRegistroM100::QUANT_BC_PIS>(),
    Campo<&TRegistroM100::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroM100::VL_CRED>(),
    Campo<&TRegistroM100::VL_AJUS_ACRES>(),
    Campo<&TRegistroM100::VL_AJUS_REDUC>(),
    Campo<&TRegistroM100::VL_CRED_DIF>(),
    Campo<&TRegistroM100::VL_CRED_DISP>(),
    Campo<&TRegistroM100::IND_DESC_CRED>(),
    Campo<&TRegistroM100::VL_CRED_DESC>(),
    Campo<&TRegistroM100::SLD_CRED>(),
};
constexpr TFilhoRegistro<TRegistroM100> FM100[] = {
    Filho<&TRegistroM100::RegistroM105, DM105>(),
    Filho<&TRegistroM100::RegistroM110, DM110>(),
};
constexpr TDescritorRegistro<TRegistroM100> DM100{"M100", CM100, FM100};

// The root child table lists the nine top-level registers, M100 to M800, that hang off M001.
constexpr TFilhoRegistro<TRegistroM001> FM001[] = {
    Filho<&TRegistroM001::RegistroM100, DM100>(),
    Filho<&TRegistroM001::RegistroM200, DM200>(),
    Filho<&TRegistroM001::RegistroM300, DM300>(),
    Filho<&TRegistroM001::RegistroM350, DM350>(),
    Filho<&TRegistroM001::RegistroM400, DM400>(),
    Filho<&TRegistroM001::RegistroM500, DM500>(),
    Filho<&TRegistroM001::RegistroM600, DM600>(),
    Filho<&TRegistroM001::RegistroM700, DM700>(),
    Filho<&TRegistroM001::RegistroM800, DM800>(),
};
// The field table is empty, so DM001 contributes only children; the M001 line itself is written
// separately through WriteRegistroM001.
constexpr TDescritorRegistro<TRegistroM001> DM001{"M001", {}, FM001};

} // namespace

// A virtual call made in a constructor binds to the class being constructed, so TBloco_M's own
// MontaRegistros runs here.
TBloco_M::TBloco_M() { MontaRegistros(); }

// For the same reason, the destructor runs TBloco_M's DescartaRegistros, not an override from a
// derived class.
TBloco_M::~TBloco_M() { DescartaRegistros(); }

// This delegates wholly to MontaAbertura. Every accessor dereferences F001 or F990 after
// construction.
void TBloco_M::MontaRegistros() { MontaAbertura(); }

void TBloco_M::DescartaRegistros() { DescartaAbertura(); }

// Appends an M105 to the child list of the last M100 added, so RegistroM100New must come first.
// Once a second M100 is added, later M105 records go to that one instead.
TRegistroM105* TBloco_M::RegistroM105New() { return NovoFilho(UltimoM100(), &TRegistroM100::RegistroM105, "M105"); }
// M205 and M210 both attach to the latest M200, so an M200 must be added first.
TRegistroM205* TBloco_M::RegistroM205New() { return NovoFilho(UltimoM200(), &TRegistroM200::RegistroM205, "M205"); }
TRegistroM210* TBloco_M::RegistroM210New() { return NovoFilho(UltimoM200(), &TRegistroM200::RegistroM210, "M210"); }
// Same pattern on the COFINS side: the new M505 goes to the last M500.
TRegistroM505* TBloco_M::RegistroM505New() { return NovoFilho(UltimoM500(), &TRegistroM500::RegistroM505, "M505"); }
// M605 and M610 both attach to the latest M600, so an M600 must be added first.
TRegistroM605* TBloco_M::RegistroM605New() { return NovoFilho(UltimoM600(), &TRegistroM600::RegistroM605, "M605"); }
TRegistroM610* TBloco_M::RegistroM610New() { return NovoFilho(UltimoM600(), &TRegistroM600::RegistroM610, "M610"); }

// Returns Last() of the M100 list in F001; these four accessors serve only the New helpers for
// nested records.
TRegistroM100* TBloco_M::UltimoM100() { return F001->RegistroM100.Last(); }
TRegistroM200* TBloco_M::UltimoM200() { return F001->RegistroM200.Last(); }
TRegistroM500* TBloco_M::UltimoM500() { return F001->RegistroM500.Last(); }
TRegistroM600* TBloco_M::UltimoM600() { return F001->RegistroM600.Last(); }

// Writes every child of M001 by walking DM001. The block is passed along with the M001 record it
// owns.
void TBloco_M::WriteRegistrosFilhos() { EscreveFilhos<DM001>(*this, *F001); }

void TBloco_M::UmDeCada()
{
    // Adds one record of each kind throughout the DM001 tree.
    UmDeCadaFilho<DM001>(*F001);
    // Marks M001 as having data, which matches the records just added.
    F001->IND_MOV = imComDados;
}

void TBloco_M::Descricoes(TDescricoes& d) const
{
    // Takes no record, only the DM001 template argument and the output vector, so the descriptions
    // come from the tables and the method can be const.
    ColetaDescricoesFilhos<DM001>(d);
}

} // namespace epc
