/*
 * Builds, for each record of block C, a constexpr table of its fields and a table of its child
 * records, and links them into descriptors rooted at DC001. Writing, one-of-each filling and
 * description gathering can then walk the whole tree from a single descriptor. Two adjust
 * functions are attached to the C100 and C170 descriptors and edit a record's output line:
 * AjustaC100 empties a cancelled document and AjustaC170 rejects or zero-fills the item's PIS and
 * COFINS. TBloco_C appends each new record under the most recently added parent of the level
 * above, so a C010 must exist before its C100, a C100 before its C170, and so on. Writing starts
 * at F001's C010 list, and HooksDoRegistro hands out the hooks held in FHooks for four record
 * codes.
 */
#include "EPCBloco_C_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// Builds the text only from NUM_DOC and SER. For NUM_DOC "123" and SER "1" it returns "Nota 123,
// série 1". Two notes with the same number and series therefore read alike. DC100 registers it as
// the C100 description.
std::string DescreveC100(const TRegistroC100& r) { return "Nota " + r.NUM_DOC + ", série " + r.SER; }

// A cancelled, denied or voided document keeps only what identifies it (a voided one not even its key).
void AjustaC100(const TRegistroC100& r, TLinhaRegistro& linha, TSPED&)
{
    // COD_SIT alone decides. For any situation that DocumentoCancelado does not accept, the line
    // stays exactly as it was built from the record.
    if (!DocumentoCancelado(r.COD_SIT))
        return;
    // Sweeps by type rather than by name, so every money field of the line is emptied, including
    // any money field later added to CC100, without listing it here.
    for (TValorCampo& v : linha.Campos())
        if (v.Tipo == TTipoValor::Dinheiro)
            v.DefineTexto({});
    // None of these five is a money field, so the type sweep above does not reach them. The
    // strings must match the names under which the line holds those CC100 fields.
    for (std::string_view campo : {"COD_PART", "DT_DOC", "DT_E_S", "IND_PGTO", "IND_FRT"})
        linha[campo].DefineTexto({});
    // Every other cancelled situation keeps CHV_NFE. Only sdfInutilizado loses its key as well,
    // and only after DocumentoCancelado has let it past the check at the top.
    if (r.COD_SIT == sdfInutilizado)
        linha["CHV_NFE"].DefineTexto({});
}

// The item's contributions are never left out: one not given is zero, one the ERP holds as null stops
// the run naming the document.
void AjustaC170(const TRegistroC170& r, TLinhaRegistro& linha, TSPED& b)
{
    // Pairs each output field name with the record member it comes from. The pointers point into r
    // and are used only within this call. The array order decides which field is checked first: if
    // both are null, the message names VL_PIS.
    const std::pair<std::string_view, const TVariante*> valores[] = {{"VL_PIS", &r.VL_PIS}, {"VL_COFINS", &r.VL_COFINS}};
    for (const auto& [campo, valor] : valores) {
        // A null from the ERP is treated as a data fault rather than as zero. It stops the run
        // before any later field in the array is checked.
        if (valor->TipoValor() == TVariante::Tipo::Nulo) {
            // d.Registro may be empty, and then the message starts straight at the item. Example:
            // with the current document described as "Nota 123, série 1", NUM_ITEM "2" and VL_PIS
            // null, the text reads "(C-C170) Nota 123, série 1, item 2: o campo VL_PIS está nulo
            // no ERP."
            const TSPED::TDocumentoAtual d = b.DocumentoAtual();
            throw ESPEDException("(C-C170) " + (d.Registro ? d.Descreve(d.Registro) + ", " : std::string()) + "item " +
                                 r.NUM_ITEM + ": o campo " + std::string(campo) + " está nulo no ERP.");
        }
        // Vazio means the ERP sent no value. The field is then filled instead of being written
        // blank.
        if (valor->TipoValor() == TVariante::Tipo::Vazio) {
            TValorCampo& v = linha[campo];
            // Sets the type as well as the value, so the line treats the field as money whatever
            // type it held before.
            v.Tipo = TTipoValor::Dinheiro;
            // A default-constructed Currency is written for the missing contribution.
            v.Dinheiro = Currency();
        }
    }
}

// The tables run from leaves to root because each parent's Filho list names the child's descriptor
// constant, and C++ needs that constant defined first. A new record type must therefore be placed
// above every table that lists it. Each Campo entry binds one member of the record, and each
// Codigo entry also names the function applied to the coded member, here OrigemProcessoToText for
// IND_PROC.
constexpr TCampoRegistro<TRegistroC890> CC890[] = {
    Campo<&TRegistroC890::NUM_PROC>(),
    Codigo<&TRegistroC890::IND_PROC, OrigemProcessoToText>(),
};
// Built from the name and the fields only, so C890 has no children, no adjust step and no
// description function.
constexpr TDescritorRegistro<TRegistroC890> DC890{"C890", CC890};

// C880 carries the quantity-based PIS and COFINS set (QUANT_BC_* and ALIQ_*_QUANT), where C870
// below carries a value base and a rate instead.
constexpr TCampoRegistro<TRegistroC880> CC880[] = {
    Campo<&TRegistroC880::COD_ITEM>(),
    Campo<&TRegistroC880::CFOP>(),
    Campo<&TRegistroC880::VL_ITEM>(),
    Campo<&TRegistroC880::VL_DESC>(),
    Codigo<&TRegistroC880::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC880::QUANT_BC_PIS>(),
    Campo<&TRegistroC880::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC880::VL_PIS>(),
    Codigo<&TRegistroC880::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC880::QUANT_BC_COFINS>(),
    Campo<&TRegistroC880::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC880::VL_COFINS>(),
    Campo<&TRegistroC880::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC880> DC880{"C880", CC880};

// Same layout as C880 except that the bases are VL_BC_* and the rates ALIQ_*, both in value.
constexpr TCampoRegistro<TRegistroC870> CC870[] = {
    Campo<&TRegistroC870::COD_ITEM>(),
    Campo<&TRegistroC870::CFOP>(),
    Campo<&TRegistroC870::VL_ITEM>(),
    Campo<&TRegistroC870::VL_DESC>(),
    Codigo<&TRegistroC870::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC870::VL_BC_PIS>(),
    Campo<&TRegistroC870::ALIQ_PIS>(),
    Campo<&TRegistroC870::VL_PIS>(),
    Codigo<&TRegistroC870::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC870::VL_BC_COFINS>(),
    Campo<&TRegistroC870::ALIQ_COFINS>(),
    Campo<&TRegistroC870::VL_COFINS>(),
    Campo<&TRegistroC870::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC870> DC870{"C870", CC870};

// Header fields only; the amounts of this group sit in its three children.
constexpr TCampoRegistro<TRegistroC860> CC860[] = {
    Campo<&TRegistroC860::COD_MOD>(),
    Campo<&TRegistroC860::NR_SAT>(),
    Campo<&TRegistroC860::DT_DOC>(),
    Campo<&TRegistroC860::DOC_INI>(),
    Campo<&TRegistroC860::DOC_FIM>(),
};
// Filho entries bind a member list of the parent to the descriptor used for its elements. Like
// C800, C600, C500 and C490, this group ends with a child that holds only NUM_PROC and IND_PROC.
constexpr TFilhoRegistro<TRegistroC860> FC860[] = {
    Filho<&TRegistroC860::RegistroC870, DC870>(),
    Filho<&TRegistroC860::RegistroC880, DC880>(),
    Filho<&TRegistroC860::RegistroC890, DC890>(),
};
// Three-argument form: name, fields and children, with no adjust or description step.
constexpr TDescritorRegistro<TRegistroC860> DC860{"C860", CC860, FC860};

// Same two-field process shape as C890, here under C800.
constexpr TCampoRegistro<TRegistroC830> CC830[] = {
    Campo<&TRegistroC830::NUM_PROC>(),
    Codigo<&TRegistroC830::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC830> DC830{"C830", CC830};

// Quantity-based, as C880 is. Unlike C870 and C880, COD_ITEM comes after CFOP and VL_ITEM in this
// table and in C810's.
constexpr TCampoRegistro<TRegistroC820> CC820[] = {
    Campo<&TRegistroC820::CFOP>(),
    Campo<&TRegistroC820::VL_ITEM>(),
    Campo<&TRegistroC820::COD_ITEM>(),
    Codigo<&TRegistroC820::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC820::QUANT_BC_PIS>(),
    Campo<&TRegistroC820::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC820::VL_PIS>(),
    Codigo<&TRegistroC820::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC820::QUANT_BC_COFINS>(),
    Campo<&TRegistroC820::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC820::VL_COFINS>(),
    Campo<&TRegistroC820::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC820> DC820{"C820", CC820};

// Value-based counterpart of C820, with VL_BC_* and ALIQ_* in place of the quantity pair.
constexpr TCampoRegistro<TRegistroC810> CC810[] = {
    Campo<&TRegistroC810::CFOP>(),
    Campo<&TRegistroC810::VL_ITEM>(),
    Campo<&TRegistroC810::COD_ITEM>(),
    Codigo<&TRegistroC810::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC810::VL_BC_PIS>(),
    Campo<&TRegistroC810::ALIQ_PIS>(),
    Campo<&TRegistroC810::VL_PIS>(),
    Codigo<&TRegistroC810::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC810::VL_BC_COFINS>(),
    Campo<&TRegistroC810::ALIQ_COFINS>(),
    Campo<&TRegistroC810::VL_COFINS>(),
    Campo<&TRegistroC810::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC810> DC810{"C810", CC810};

// C800 has a COD_SIT member, but no adjust function is attached to DC800. AjustaC100's blanking of
// cancelled documents therefore does not apply to it.
constexpr TCampoRegistro<TRegistroC800> CC800[] = {
    Campo<&TRegistroC800::COD_MOD>(),
    Campo<&TRegistroC800::COD_SIT>(),
    Campo<&TRegistroC800::NUM_CFE>(),
    Campo<&TRegistroC800::DT_DOC>(),
    Campo<&TRegistroC800::VL_CFE>(),
    Campo<&TRegistroC800::VL_PIS>(),
    Campo<&TRegistroC800::VL_COFINS>(),
    Campo<&TRegistroC800::CNPJ_CPF>(),
    Campo<&TRegistroC800::NR_SAT>(),
    Campo<&TRegistroC800::CHV_CFE>(),
    Campo<&TRegistroC800::VL_DESC>(),
    Campo<&TRegistroC800::VL_MERC>(),
    Campo<&TRegistroC800::VL_OUT_DA>(),
    Campo<&TRegistroC800::VL_ICMS>(),
    Campo<&TRegistroC800::VL_PIS_ST>(),
    Campo<&TRegistroC800::VL_COFINS_ST>(),
};
// Items in value, items by quantity and process, in that order, mirroring C860's children.
constexpr TFilhoRegistro<TRegistroC800> FC800[] = {
    Filho<&TRegistroC800::RegistroC810, DC810>(),
    Filho<&TRegistroC800::RegistroC820, DC820>(),
    Filho<&TRegistroC800::RegistroC830, DC830>(),
};
constexpr TDescritorRegistro<TRegistroC800> DC800{"C800", CC800, FC800};

// Process record for C600, same two fields as C890 and C830.
constexpr TCampoRegistro<TRegistroC609> CC609[] = {
    Campo<&TRegistroC609::NUM_PROC>(),
    Codigo<&TRegistroC609::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC609> DC609{"C609", CC609};

// Under C600, PIS and COFINS are split into separate records: C605 carries COFINS only and C601
// below carries PIS only, unlike C870, which carries both in one line.
constexpr TCampoRegistro<TRegistroC605> CC605[] = {
    Codigo<&TRegistroC605::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC605::VL_ITEM>(),
    Campo<&TRegistroC605::VL_BC_COFINS>(),
    Campo<&TRegistroC605::ALIQ_COFINS>(),
    Campo<&TRegistroC605::VL_COFINS>(),
    Campo<&TRegistroC605::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC605> DC605{"C605", CC605};

constexpr TCampoRegistro<TRegistroC601> CC601[] = {
    Codigo<&TRegistroC601::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC601::VL_ITEM>(),
    Campo<&TRegistroC601::VL_BC_PIS>(),
    Campo<&TRegistroC601::ALIQ_PIS>(),
    Campo<&TRegistroC601::VL_PIS>(),
    Campo<&TRegistroC601::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC601> DC601{"C601", CC601};

// Every member here is bound with plain Campo; no coded member of C600 goes through a conversion
// function.
constexpr TCampoRegistro<TRegistroC600> CC600[] = {
    Campo<&TRegistroC600::COD_MOD>(),
    Campo<&TRegistroC600::COD_MUN>(),
    Campo<&TRegistroC600::SER>(),
    Campo<&TRegistroC600::SUB>(),
    Campo<&TRegistroC600::COD_CONS>(),
    Campo<&TRegistroC600::QTD_CONS>(),
    Campo<&TRegistroC600::QTD_CANC>(),
    Campo<&TRegistroC600::DT_DOC>(),
    Campo<&TRegistroC600::VL_DOC>(),
    Campo<&TRegistroC600::VL_DESC>(),
    Campo<&TRegistroC600::CONS>(),
    Campo<&TRegistroC600::VL_FORN>(),
    Campo<&TRegistroC600::VL_SERV_NT>(),
    Campo<&TRegistroC600::VL_TERC>(),
    Campo<&TRegistroC600::VL_DA>(),
    Campo<&TRegistroC600::VL_BC_ICMS>(),
    Campo<&TRegistroC600::VL_ICMS>(),
    Campo<&TRegistroC600::VL_BC_ICMS_ST>(),
    Campo<&TRegistroC600::VL_ICMS_ST>(),
    Campo<&TRegistroC600::VL_PIS>(),
    Campo<&TRegistroC600::VL_COFINS>(),
};
constexpr TFilhoRegistro<TRegistroC600> FC600[] = {
    Filho<&TRegistroC600::RegistroC601, DC601>(),
    Filho<&TRegistroC600::RegistroC605, DC605>(),
    Filho<&TRegistroC600::RegistroC609, DC609>(),
};
constexpr TDescritorRegistro<TRegistroC600> DC600{"C600", CC600, FC600};

constexpr TCampoRegistro<TRegistroC509> CC509[] = {
    Campo<&TRegistroC509::NUM_PROC>(),
    Codigo<&TRegistroC509::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC509> DC509{"C509", CC509};

// NAT_BC_CRED is coded through NatBcCredToText, as in C501 and C396.
constexpr TCampoRegistro<TRegistroC505> CC505[] = {
    Codigo<&TRegistroC505::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC505::VL_ITEM>(),
    Codigo<&TRegistroC505::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroC505::VL_BC_COFINS>(),
    Campo<&TRegistroC505::ALIQ_COFINS>(),
    Campo<&TRegistroC505::VL_COFINS>(),
    Campo<&TRegistroC505::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC505> DC505{"C505", CC505};

constexpr TCampoRegistro<TRegistroC501> CC501[] = {
    Codigo<&TRegistroC501::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC501::VL_ITEM>(),
    Codigo<&TRegistroC501::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroC501::VL_BC_PIS>(),
    Campo<&TRegistroC501::ALIQ_PIS>(),
    Campo<&TRegistroC501::VL_PIS>(),
    Campo<&TRegistroC501::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC501> DC501{"C501", CC501};

// COD_SIT is bound with plain Campo here, while C100 passes it through CodSitToText.
constexpr TCampoRegistro<TRegistroC500> CC500[] = {
    Campo<&TRegistroC500::COD_PART>(),
    Campo<&TRegistroC500::COD_MOD>(),
    Campo<&TRegistroC500::COD_SIT>(),
    Campo<&TRegistroC500::SER>(),
    Campo<&TRegistroC500::SUB>(),
    Campo<&TRegistroC500::NUM_DOC>(),
    Campo<&TRegistroC500::DT_DOC>(),
    Campo<&TRegistroC500::DT_ENT>(),
    Campo<&TRegistroC500::VL_DOC>(),
    Campo<&TRegistroC500::VL_ICMS>(),
    Campo<&TRegistroC500::COD_INF>(),
    Campo<&TRegistroC500::VL_PIS>(),
    Campo<&TRegistroC500::VL_COFINS>(),
    Campo<&TRegistroC500::CHV_DOCE>(),
};
// Same three-child shape as C600: a PIS record, a COFINS record and the process record.
constexpr TFilhoRegistro<TRegistroC500> FC500[] = {
    Filho<&TRegistroC500::RegistroC501, DC501>(),
    Filho<&TRegistroC500::RegistroC505, DC505>(),
    Filho<&TRegistroC500::RegistroC509, DC509>(),
};
constexpr TDescritorRegistro<TRegistroC500> DC500{"C500", CC500, FC500};

constexpr TCampoRegistro<TRegistroC499> CC499[] = {
    Campo<&TRegistroC499::NUM_PROC>(),
    Codigo<&TRegistroC499::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC499> DC499{"C499", CC499};

// Both bases are present: value (VL_BC_COFINS with ALIQ_COFINS) and quantity (QUANT_BC_COFINS with
// ALIQ_COFINS_QUANT).
constexpr TCampoRegistro<TRegistroC495> CC495[] = {
    Campo<&TRegistroC495::COD_ITEM>(),
    Codigo<&TRegistroC495::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC495::CFOP>(),
    Campo<&TRegistroC495::VL_ITEM>(),
    Campo<&TRegistroC495::VL_BC_COFINS>(),
    Campo<&TRegistroC495::ALIQ_COFINS>(),
    Campo<&TRegistroC495::QUANT_BC_COFINS>(),
    Campo<&TRegistroC495::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC495::VL_COFINS>(),
    Campo<&TRegistroC495::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC495> DC495{"C495", CC495};

constexpr TCampoRegistro<TRegistroC491> CC491[] = {
    Campo<&TRegistroC491::COD_ITEM>(),
    Codigo<&TRegistroC491::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC491::CFOP>(),
    Campo<&TRegistroC491::VL_ITEM>(),
    Campo<&TRegistroC491::VL_BC_PIS>(),
    Campo<&TRegistroC491::ALIQ_PIS>(),
    Campo<&TRegistroC491::QUANT_BC_PIS>(),
    Campo<&TRegistroC491::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC491::VL_PIS>(),
    Campo<&TRegistroC491::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC491> DC491{"C491", CC491};

// Only a date range and the model; all amounts of this group live in C491, C495 and C499.
constexpr TCampoRegistro<TRegistroC490> CC490[] = {
    Campo<&TRegistroC490::DT_DOC_INI>(),
    Campo<&TRegistroC490::DT_DOC_FIN>(),
    Campo<&TRegistroC490::COD_MOD>(),
};
constexpr TFilhoRegistro<TRegistroC490> FC490[] = {
    Filho<&TRegistroC490::RegistroC491, DC491>(),
    Filho<&TRegistroC490::RegistroC495, DC495>(),
    Filho<&TRegistroC490::RegistroC499, DC499>(),
};
constexpr TDescritorRegistro<TRegistroC490> DC490{"C490", CC490, FC490};

constexpr TCampoRegistro<TRegistroC489> CC489[] = {
    Campo<&TRegistroC489::NUM_PROC>(),
    Codigo<&TRegistroC489::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC489> DC489{"C489", CC489};

// COD_ITEM comes near the end here, after VL_COFINS, as it does after VL_PIS in C481.
constexpr TCampoRegistro<TRegistroC485> CC485[] = {
    Codigo<&TRegistroC485::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC485::VL_ITEM>(),
    Campo<&TRegistroC485::VL_BC_COFINS>(),
    Campo<&TRegistroC485::ALIQ_COFINS>(),
    Campo<&TRegistroC485::QUANT_BC_COFINS>(),
    Campo<&TRegistroC485::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC485::VL_COFINS>(),
    Campo<&TRegistroC485::COD_ITEM>(),
    Campo<&TRegistroC485::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC485> DC485{"C485", CC485};

constexpr TCampoRegistro<TRegistroC481> CC481[] = {
    Codigo<&TRegistroC481::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC481::VL_ITEM>(),
    Campo<&TRegistroC481::VL_BC_PIS>(),
    Campo<&TRegistroC481::ALIQ_PIS>(),
    Campo<&TRegistroC481::QUANT_BC_PIS>(),
    Campo<&TRegistroC481::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC481::VL_PIS>(),
    Campo<&TRegistroC481::COD_ITEM>(),
    Campo<&TRegistroC481::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC481> DC481{"C481", CC481};

// C405 sits one level below C400 and is the parent of C481 and C485, so those two are
// grandchildren of C400.
constexpr TCampoRegistro<TRegistroC405> CC405[] = {
    Campo<&TRegistroC405::DT_DOC>(),
    Campo<&TRegistroC405::CRO>(),
    Campo<&TRegistroC405::CRZ>(),
    Campo<&TRegistroC405::NUM_COO_FIN>(),
    Campo<&TRegistroC405::GT_FIN>(),
    Campo<&TRegistroC405::VL_BRT>(),
};
// C481 and C485 are two of the four codes HooksDoRegistro answers for.
constexpr TFilhoRegistro<TRegistroC405> FC405[] = {
    Filho<&TRegistroC405::RegistroC481, DC481>(),
    Filho<&TRegistroC405::RegistroC485, DC485>(),
};
constexpr TDescritorRegistro<TRegistroC405> DC405{"C405", CC405, FC405};

constexpr TCampoRegistro<TRegistroC400> CC400[] = {
    Campo<&TRegistroC400::COD_MOD>(),
    Campo<&TRegistroC400::ECF_MOD>(),
    Campo<&TRegistroC400::ECF_FAB>(),
    Campo<&TRegistroC400::ECF_CX>(),
};
// C405 groups with its own children; C489 is the process record at C400 level.
constexpr TFilhoRegistro<TRegistroC400> FC400[] = {
    Filho<&TRegistroC400::RegistroC405, DC405>(),
    Filho<&TRegistroC400::RegistroC489, DC489>(),
};
constexpr TDescritorRegistro<TRegistroC400> DC400{"C400", CC400, FC400};

// Item line of C395, with NAT_BC_CRED, CST and base and rate for both PIS and COFINS, in value
// only.
constexpr TCampoRegistro<TRegistroC396> CC396[] = {
    Campo<&TRegistroC396::COD_ITEM>(),
    Campo<&TRegistroC396::VL_ITEM>(),
    Campo<&TRegistroC396::VL_DESC>(),
    Codigo<&TRegistroC396::NAT_BC_CRED, NatBcCredToText>(),
    Codigo<&TRegistroC396::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC396::VL_BC_PIS>(),
    Campo<&TRegistroC396::ALIQ_PIS>(),
    Campo<&TRegistroC396::VL_PIS>(),
    Codigo<&TRegistroC396::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC396::VL_BC_COFINS>(),
    Campo<&TRegistroC396::ALIQ_COFINS>(),
    Campo<&TRegistroC396::VL_COFINS>(),
    Campo<&TRegistroC396::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC396> DC396{"C396", CC396};

constexpr TCampoRegistro<TRegistroC395> CC395[] = {
    Campo<&TRegistroC395::COD_MOD>(),
    Campo<&TRegistroC395::COD_PART>(),
    Campo<&TRegistroC395::SER>(),
    Campo<&TRegistroC395::SUB_SER>(),
    Campo<&TRegistroC395::NUM_DOC>(),
    Campo<&TRegistroC395::DT_DOC>(),
    Campo<&TRegistroC395::VL_DOC>(),
};
// C395 has a single child type, C396.
constexpr TFilhoRegistro<TRegistroC395> FC395[] = {
    Filho<&TRegistroC395::RegistroC396, DC396>(),
};
constexpr TDescritorRegistro<TRegistroC395> DC395{"C395", CC395, FC395};

// Quantity and value bases both present, as in C381 below, the PIS counterpart.
constexpr TCampoRegistro<TRegistroC385> CC385[] = {
    Codigo<&TRegistroC385::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC385::COD_ITEM>(),
    Campo<&TRegistroC385::VL_ITEM>(),
    Campo<&TRegistroC385::VL_BC_COFINS>(),
    Campo<&TRegistroC385::ALIQ_COFINS>(),
    Campo<&TRegistroC385::QUANT_BC_COFINS>(),
    Campo<&TRegistroC385::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC385::VL_COFINS>(),
    Campo<&TRegistroC385::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC385> DC385{"C385", CC385};

constexpr TCampoRegistro<TRegistroC381> CC381[] = {
    Codigo<&TRegistroC381::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC381::COD_ITEM>(),
    Campo<&TRegistroC381::VL_ITEM>(),
    Campo<&TRegistroC381::VL_BC_PIS>(),
    Campo<&TRegistroC381::ALIQ_PIS>(),
    Campo<&TRegistroC381::QUANT_BC_PIS>(),
    Campo<&TRegistroC381::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC381::VL_PIS>(),
    Campo<&TRegistroC381::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC381> DC381{"C381", CC381};

// A range record: start and end dates and numbers, the total VL_DOC and the cancelled total
// VL_DOC_CANC.
constexpr TCampoRegistro<TRegistroC380> CC380[] = {
    Campo<&TRegistroC380::COD_MOD>(),
    Campo<&TRegistroC380::DT_DOC_INI>(),
    Campo<&TRegistroC380::DT_DOC_FIN>(),
    Campo<&TRegistroC380::NUM_DOC_INI>(),
    Campo<&TRegistroC380::NUM_DOC_FIN>(),
    Campo<&TRegistroC380::VL_DOC>(),
    Campo<&TRegistroC380::VL_DOC_CANC>(),
};
constexpr TFilhoRegistro<TRegistroC380> FC380[] = {
    Filho<&TRegistroC380::RegistroC381, DC381>(),
    Filho<&TRegistroC380::RegistroC385, DC385>(),
};
constexpr TDescritorRegistro<TRegistroC380> DC380{"C380", CC380, FC380};

// Binds COD_DOC_IMP with plain Campo, while C120 passes its COD_DOC_IMP through
// DoctoImportaToText.
constexpr TCampoRegistro<TRegistroC199> CC199[] = {
    Campo<&TRegistroC199::COD_DOC_IMP>(),
    Campo<&TRegistroC199::NUM_DOC__IMP>(),
    Campo<&TRegistroC199::VL_PIS_IMP>(),
    Campo<&TRegistroC199::VL_COFINS_IMP>(),
    Campo<&TRegistroC199::NUM_ACDRAW>(),
};
constexpr TDescritorRegistro<TRegistroC199> DC199{"C199", CC199};

constexpr TCampoRegistro<TRegistroC198> CC198[] = {
    Campo<&TRegistroC198::NUM_PROC>(),
    Codigo<&TRegistroC198::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC198> DC198{"C198", CC198};

// Starts with CNPJ_CPF_PART, as C191 does, before the COFINS code.
constexpr TCampoRegistro<TRegistroC195> CC195[] = {
    Campo<&TRegistroC195::CNPJ_CPF_PART>(),
    Codigo<&TRegistroC195::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC195::CFOP>(),
    Campo<&TRegistroC195::VL_ITEM>(),
    Campo<&TRegistroC195::VL_DESC>(),
    Campo<&TRegistroC195::VL_BC_COFINS>(),
    Campo<&TRegistroC195::ALIQ_COFINS>(),
    Campo<&TRegistroC195::QUANT_BC_COFINS>(),
    Campo<&TRegistroC195::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC195::VL_COFINS>(),
    Campo<&TRegistroC195::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC195> DC195{"C195", CC195};

constexpr TCampoRegistro<TRegistroC191> CC191[] = {
    Campo<&TRegistroC191::CNPJ_CPF_PART>(),
    Codigo<&TRegistroC191::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC191::CFOP>(),
    Campo<&TRegistroC191::VL_ITEM>(),
    Campo<&TRegistroC191::VL_DESC>(),
    Campo<&TRegistroC191::VL_BC_PIS>(),
    Campo<&TRegistroC191::ALIQ_PIS>(),
    Campo<&TRegistroC191::QUANT_BC_PIS>(),
    Campo<&TRegistroC191::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC191::VL_PIS>(),
    Campo<&TRegistroC191::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC191> DC191{"C191", CC191};

constexpr TCampoRegistro<TRegistroC190> CC190[] = {
    Campo<&TRegistroC190::COD_MOD>(),
    Campo<&TRegistroC190::DT_REF_INI>(),
    Campo<&TRegistroC190::DT_REF_FIN>(),
    Campo<&TRegistroC190::COD_ITEM>(),
    Campo<&TRegistroC190::COD_NCM>(),
    Campo<&TRegistroC190::EX_IPI>(),
    Campo<&TRegistroC190::VL_TOT_ITEM>(),
};
// C190 is the only group in this block with four children: PIS, COFINS, process (C198) and C199.
constexpr TFilhoRegistro<TRegistroC190> FC190[] = {
    Filho<&TRegistroC190::RegistroC191, DC191>(),
    Filho<&TRegistroC190::RegistroC195, DC195>(),
    Filho<&TRegistroC190::RegistroC198, DC198>(),
    Filho<&TRegistroC190::RegistroC199, DC199>(),
};
constexpr TDescritorRegistro<TRegistroC190> DC190{"C190", CC190, FC190};

constexpr TCampoRegistro<TRegistroC188> CC188[] = {
    Campo<&TRegistroC188::NUM_PROC>(),
    Codigo<&TRegistroC188::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC188> DC188{"C188", CC188};

constexpr TCampoRegistro<TRegistroC185> CC185[] = {
    Codigo<&TRegistroC185::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC185::CFOP>(),
    Campo<&TRegistroC185::VL_ITEM>(),
    Campo<&TRegistroC185::VL_DESC>(),
    Campo<&TRegistroC185::VL_BC_COFINS>(),
    Campo<&TRegistroC185::ALIQ_COFINS>(),
    Campo<&TRegistroC185::QUANT_BC_COFINS>(),
    Campo<&TRegistroC185::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC185::VL_COFINS>(),
    Campo<&TRegistroC185::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC185> DC185{"C185", CC185};

constexpr TCampoRegistro<TRegistroC181> CC181[] = {
    Codigo<&TRegistroC181::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC181::CFOP>(),
    Campo<&TRegistroC181::VL_ITEM>(),
    Campo<&TRegistroC181::VL_DESC>(),
    Campo<&TRegistroC181::VL_BC_PIS>(),
    Campo<&TRegistroC181::ALIQ_PIS>(),
    Campo<&TRegistroC181::QUANT_BC_PIS>(),
    Campo<&TRegistroC181::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC181::VL_PIS>(),
    Campo<&TRegistroC181::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC181> DC181{"C181", CC181};

constexpr TCampoRegistro<TRegistroC180> CC180[] = {
    Campo<&TRegistroC180::COD_MOD>(),
    Campo<&TRegistroC180::DT_DOC_INI>(),
    Campo<&TRegistroC180::DT_DOC_FIN>(),
    Campo<&TRegistroC180::COD_ITEM>(),
    Campo<&TRegistroC180::COD_NCM>(),
    Campo<&TRegistroC180::EX_IPI>(),
    Campo<&TRegistroC180::VL_TOT_ITEM>(),
};
// PIS, COFINS and process children, the same shape as C490's.
constexpr TFilhoRegistro<TRegistroC180> FC180[] = {
    Filho<&TRegistroC180::RegistroC181, DC181>(),
    Filho<&TRegistroC180::RegistroC185, DC185>(),
    Filho<&TRegistroC180::RegistroC188, DC188>(),
};
constexpr TDescritorRegistro<TRegistroC180> DC180{"C180", CC180, FC180};

// Uses VL_OPR where the other item records use VL_ITEM, and ends with INFO_COMPL after COD_CTA.
constexpr TCampoRegistro<TRegistroC175> CC175[] = {
    Campo<&TRegistroC175::CFOP>(),
    Campo<&TRegistroC175::VL_OPR>(),
    Campo<&TRegistroC175::VL_DESC>(),
    Codigo<&TRegistroC175::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC175::VL_BC_PIS>(),
    Campo<&TRegistroC175::ALIQ_PIS>(),
    Campo<&TRegistroC175::QUANT_BC_PIS>(),
    Campo<&TRegistroC175::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC175::VL_PIS>(),
    Codigo<&TRegistroC175::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC175::VL_BC_COFINS>(),
    Campo<&TRegistroC175::ALIQ_COFINS>(),
    Campo<&TRegistroC175::QUANT_BC_COFINS>(),
    Campo<&TRegistroC175::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC175::VL_COFINS>(),
    Campo<&TRegistroC175::COD_CTA>(),
    Campo<&TRegistroC175::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC175> DC175{"C175", CC175};

// VL_PIS and VL_COFINS here are the members AjustaC170 inspects. The names "VL_PIS" and
// "VL_COFINS" there must stay in step with these entries.
constexpr TCampoRegistro<TRegistroC170> CC170[] = {
    Campo<&TRegistroC170::NUM_ITEM>(),
    Campo<&TRegistroC170::COD_ITEM>(),
    Campo<&TRegistroC170::DESCR_COMPL>(),
    Campo<&TRegistroC170::QTD>(),
    Campo<&TRegistroC170::UNID>(),
    Campo<&TRegistroC170::VL_ITEM>(),
    Campo<&TRegistroC170::VL_DESC>(),
    Codigo<&TRegistroC170::IND_MOV, IndMovFisicaToText>(),
    Codigo<&TRegistroC170::CST_ICMS, CstIcmsToText>(),
    Campo<&TRegistroC170::CFOP>(),
    Campo<&TRegistroC170::COD_NAT>(),
    Campo<&TRegistroC170::VL_BC_ICMS>(),
    Campo<&TRegistroC170::ALIQ_ICMS>(),
    Campo<&TRegistroC170::VL_ICMS>(),
    Campo<&TRegistroC170::VL_BC_ICMS_ST>(),
    Campo<&TRegistroC170::ALIQ_ST>(),
    Campo<&TRegistroC170::VL_ICMS_ST>(),
    Codigo<&TRegistroC170::IND_APUR, ApuracaoIPIToText>(),
    Codigo<&TRegistroC170::CST_IPI, CstIpiToText>(),
    Campo<&TRegistroC170::COD_ENQ>(),
    Campo<&TRegistroC170::VL_BC_IPI>(),
    Campo<&TRegistroC170::ALIQ_IPI>(),
    Campo<&TRegistroC170::VL_IPI>(),
    Codigo<&TRegistroC170::CST_PIS, CstPisToText>(),
    Campo<&TRegistroC170::VL_BC_PIS>(),
    Campo<&TRegistroC170::ALIQ_PIS>(),
    Campo<&TRegistroC170::QUANT_BC_PIS>(),
    Campo<&TRegistroC170::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroC170::VL_PIS>(),
    Codigo<&TRegistroC170::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroC170::VL_BC_COFINS>(),
    Campo<&TRegistroC170::ALIQ_COFINS>(),
    Campo<&TRegistroC170::QUANT_BC_COFINS>(),
    Campo<&TRegistroC170::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroC170::VL_COFINS>(),
    Campo<&TRegistroC170::COD_CTA>(),
};
// The empty child list and the nullptr fill the third and fourth slots, so that AjustaC170 lands
// in the fifth, adjust slot. The fourth slot is nullptr in every descriptor of this file that
// passes more than three arguments.
constexpr TDescritorRegistro<TRegistroC170> DC170{"C170", CC170, {}, nullptr, AjustaC170};

// The only C1xx record whose COD_DOC_IMP goes through a conversion function.
constexpr TCampoRegistro<TRegistroC120> CC120[] = {
    Codigo<&TRegistroC120::COD_DOC_IMP, DoctoImportaToText>(),
    Campo<&TRegistroC120::NUM_DOC_IMP>(),
    Campo<&TRegistroC120::VL_PIS_IMP>(),
    Campo<&TRegistroC120::VL_COFINS_IMP>(),
    Campo<&TRegistroC120::NUM_ACDRAW>(),
};
constexpr TDescritorRegistro<TRegistroC120> DC120{"C120", CC120};

constexpr TCampoRegistro<TRegistroC111> CC111[] = {
    Campo<&TRegistroC111::NUM_PROC>(),
    Codigo<&TRegistroC111::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroC111> DC111{"C111", CC111};

constexpr TCampoRegistro<TRegistroC110> CC110[] = {
    Campo<&TRegistroC110::COD_INF>(),
    Campo<&TRegistroC110::TXT_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC110> DC110{"C110", CC110};

// IND_OPER goes through Posicao and IND_PGTO through CodigoDoPeriodo, not Codigo like the other
// coded members. Changing either helper changes how that field is produced.
constexpr TCampoRegistro<TRegistroC100> CC100[] = {
    Posicao<&TRegistroC100::IND_OPER>(),
    Codigo<&TRegistroC100::IND_EMIT, EmitenteToText>(),
    Campo<&TRegistroC100::COD_PART>(),
    Campo<&TRegistroC100::COD_MOD>(),
    Codigo<&TRegistroC100::COD_SIT, CodSitToText>(),
    Campo<&TRegistroC100::SER>(),
    Campo<&TRegistroC100::NUM_DOC>(),
    Campo<&TRegistroC100::CHV_NFE>(),
    Campo<&TRegistroC100::DT_DOC>(),
    Campo<&TRegistroC100::DT_E_S>(),
    Campo<&TRegistroC100::VL_DOC>(),
    CodigoDoPeriodo<&TRegistroC100::IND_PGTO, IndPgtoToText>(),
    Campo<&TRegistroC100::VL_DESC>(),
    Campo<&TRegistroC100::VL_ABAT_NT>(),
    Campo<&TRegistroC100::VL_MERC>(),
    Codigo<&TRegistroC100::IND_FRT, IndFrtToText>(),
    Campo<&TRegistroC100::VL_FRT>(),
    Campo<&TRegistroC100::VL_SEG>(),
    Campo<&TRegistroC100::VL_OUT_DA>(),
    Campo<&TRegistroC100::VL_BC_ICMS>(),
    Campo<&TRegistroC100::VL_ICMS>(),
    Campo<&TRegistroC100::VL_BC_ICMS_ST>(),
    Campo<&TRegistroC100::VL_ICMS_ST>(),
    Campo<&TRegistroC100::VL_IPI>(),
    Campo<&TRegistroC100::VL_PIS>(),
    Campo<&TRegistroC100::VL_COFINS>(),
    Campo<&TRegistroC100::VL_PIS_ST>(),
    Campo<&TRegistroC100::VL_COFINS_ST>(),
};
// Five child types hang under each C100. UltimoC100 and the C110 to C175 creators below reach
// exactly these lists.
constexpr TFilhoRegistro<TRegistroC100> FC100[] = {
    Filho<&TRegistroC100::RegistroC110, DC110>(),
    Filho<&TRegistroC100::RegistroC111, DC111>(),
    Filho<&TRegistroC100::RegistroC120, DC120>(),
    Filho<&TRegistroC100::RegistroC170, DC170>(),
    Filho<&TRegistroC100::RegistroC175, DC175>(),
};
// The full form: fields, children, nullptr, AjustaC100 as the adjust step and DescreveC100 as the
// description.
constexpr TDescritorRegistro<TRegistroC100> DC100{"C100", CC100, FC100, nullptr, AjustaC100, DescreveC100};

constexpr TCampoRegistro<TRegistroC010> CC010[] = {
    Campo<&TRegistroC010::CNPJ>(),
    Codigo<&TRegistroC010::IND_ESCRI, IndEscriToText>(),
};
// Each C010 holds eleven record lists. The creators below that call UltimoC010 append to one of
// these.
constexpr TFilhoRegistro<TRegistroC010> FC010[] = {
    Filho<&TRegistroC010::RegistroC100, DC100>(),
    Filho<&TRegistroC010::RegistroC180, DC180>(),
    Filho<&TRegistroC010::RegistroC190, DC190>(),
    Filho<&TRegistroC010::RegistroC380, DC380>(),
    Filho<&TRegistroC010::RegistroC395, DC395>(),
    Filho<&TRegistroC010::RegistroC400, DC400>(),
    Filho<&TRegistroC010::RegistroC490, DC490>(),
    Filho<&TRegistroC010::RegistroC500, DC500>(),
    Filho<&TRegistroC010::RegistroC600, DC600>(),
    Filho<&TRegistroC010::RegistroC800, DC800>(),
    Filho<&TRegistroC010::RegistroC860, DC860>(),
};
// The adjust step is the shared AjustaEstabelecimento template instantiated for TRegistroC010.
constexpr TDescritorRegistro<TRegistroC010> DC010{"C010", CC010, FC010, nullptr, AjustaEstabelecimento<TRegistroC010>};

constexpr TFilhoRegistro<TRegistroC001> FC001[] = {
    Filho<&TRegistroC001::RegistroC010, DC010>(),
};
// The root has an empty field list and a single child type. UmDeCada and Descricoes start their
// walks here, while writing starts one level down at DC010.
constexpr TDescritorRegistro<TRegistroC001> DC001{"C001", {}, FC001};

} // namespace

// Construction and destruction are paired: MontaAbertura runs through MontaRegistros here, and
// DescartaAbertura through DescartaRegistros in the destructor.
TBloco_C::TBloco_C() { MontaRegistros(); }

TBloco_C::~TBloco_C() { DescartaRegistros(); }

void TBloco_C::MontaRegistros() { MontaAbertura(); }

void TBloco_C::DescartaRegistros() { DescartaAbertura(); }

// Each creator appends a new record to the matching list of the most recent parent. For example,
// after adding C010 A, then C100 #1 and C100 #2, RegistroC170New attaches to C100 #2 of A. The
// string is the code of the new record.
TRegistroC100* TBloco_C::RegistroC100New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC100, "C100"); }
// C110 to C175 go under UltimoC100, which is nullptr when no C010 exists. That pointer is handed
// to NovoFilho as it is.
TRegistroC110* TBloco_C::RegistroC110New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC110, "C110"); }
TRegistroC111* TBloco_C::RegistroC111New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC111, "C111"); }
TRegistroC120* TBloco_C::RegistroC120New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC120, "C120"); }
TRegistroC170* TBloco_C::RegistroC170New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC170, "C170"); }
TRegistroC175* TBloco_C::RegistroC175New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC175, "C175"); }
TRegistroC180* TBloco_C::RegistroC180New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC180, "C180"); }
// C181 and C185 go under the last C180 of the last C010, so they must be added after the C180 they
// belong to.
TRegistroC181* TBloco_C::RegistroC181New() { return NovoFilho(UltimoC180(), &TRegistroC180::RegistroC181, "C181"); }
TRegistroC185* TBloco_C::RegistroC185New() { return NovoFilho(UltimoC180(), &TRegistroC180::RegistroC185, "C185"); }
TRegistroC190* TBloco_C::RegistroC190New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC190, "C190"); }
TRegistroC191* TBloco_C::RegistroC191New() { return NovoFilho(UltimoC190(), &TRegistroC190::RegistroC191, "C191"); }
TRegistroC195* TBloco_C::RegistroC195New() { return NovoFilho(UltimoC190(), &TRegistroC190::RegistroC195, "C195"); }
TRegistroC380* TBloco_C::RegistroC380New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC380, "C380"); }
TRegistroC400* TBloco_C::RegistroC400New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC400, "C400"); }
// Two levels deep: the new C405 goes under the last C400 of the last C010.
TRegistroC405* TBloco_C::RegistroC405New() { return NovoFilho(UltimoC400(), &TRegistroC400::RegistroC405, "C405"); }
TRegistroC490* TBloco_C::RegistroC490New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC490, "C490"); }
TRegistroC495* TBloco_C::RegistroC495New() { return NovoFilho(UltimoC490(), &TRegistroC490::RegistroC495, "C495"); }
TRegistroC500* TBloco_C::RegistroC500New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC500, "C500"); }
TRegistroC600* TBloco_C::RegistroC600New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC600, "C600"); }
TRegistroC601* TBloco_C::RegistroC601New() { return NovoFilho(UltimoC600(), &TRegistroC600::RegistroC601, "C601"); }
TRegistroC800* TBloco_C::RegistroC800New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC800, "C800"); }
TRegistroC810* TBloco_C::RegistroC810New() { return NovoFilho(UltimoC800(), &TRegistroC800::RegistroC810, "C810"); }
TRegistroC860* TBloco_C::RegistroC860New() { return NovoFilho(UltimoC010(), &TRegistroC010::RegistroC860, "C860"); }
// C870, C880 and C890 all attach to the same last C860, so the children of one C860 must be added
// before the next C860 is started.
TRegistroC870* TBloco_C::RegistroC870New() { return NovoFilho(UltimoC860(), &TRegistroC860::RegistroC870, "C870"); }
TRegistroC880* TBloco_C::RegistroC880New() { return NovoFilho(UltimoC860(), &TRegistroC860::RegistroC880, "C880"); }
TRegistroC890* TBloco_C::RegistroC890New() { return NovoFilho(UltimoC860(), &TRegistroC860::RegistroC890, "C890"); }

// Dereferences F001 with no check, and every other lookup here goes through this one.
TRegistroC010* TBloco_C::UltimoC010() { return F001->RegistroC010.Last(); }
// Each deeper lookup checks the level above before stepping down and returns nullptr when that
// level is absent. UltimoC010 is called twice, once for the check and once for the access.
TRegistroC100* TBloco_C::UltimoC100() { return UltimoC010() ? UltimoC010()->RegistroC100.Last() : nullptr; }
TRegistroC180* TBloco_C::UltimoC180() { return UltimoC010() ? UltimoC010()->RegistroC180.Last() : nullptr; }
TRegistroC190* TBloco_C::UltimoC190() { return UltimoC010() ? UltimoC010()->RegistroC190.Last() : nullptr; }
TRegistroC400* TBloco_C::UltimoC400() { return UltimoC010() ? UltimoC010()->RegistroC400.Last() : nullptr; }
// A null from UltimoC400, including one caused by there being no C010, short-circuits to nullptr.
TRegistroC405* TBloco_C::UltimoC405() { return UltimoC400() ? UltimoC400()->RegistroC405.Last() : nullptr; }
TRegistroC490* TBloco_C::UltimoC490() { return UltimoC010() ? UltimoC010()->RegistroC490.Last() : nullptr; }
TRegistroC500* TBloco_C::UltimoC500() { return UltimoC010() ? UltimoC010()->RegistroC500.Last() : nullptr; }
TRegistroC600* TBloco_C::UltimoC600() { return UltimoC010() ? UltimoC010()->RegistroC600.Last() : nullptr; }
TRegistroC800* TBloco_C::UltimoC800() { return UltimoC010() ? UltimoC010()->RegistroC800.Last() : nullptr; }
TRegistroC860* TBloco_C::UltimoC860() { return UltimoC010() ? UltimoC010()->RegistroC860.Last() : nullptr; }

// Hands the whole C010 list to EscreveParteDosEstabelecimentos with DC010. The child tables
// reachable from DC010 then drive the writing of every lower record.
void TBloco_C::WriteRegistrosFilhos() { EscreveParteDosEstabelecimentos<DC010>(*this, F001->RegistroC010); }

const TWriteHooks* TBloco_C::HooksDoRegistro(std::string_view reg) const
{
    // Maps a record code to a pointer to the member of THooksBloco_C that holds its hooks. The
    // table is static, so it is built once and shared by every TBloco_C.
    static constexpr std::pair<std::string_view, TWriteHooks THooksBloco_C::*> Hooks[] = {
        {"C481", &THooksBloco_C::RegistroC481}, {"C485", &THooksBloco_C::RegistroC485},
        {"C491", &THooksBloco_C::RegistroC491}, {"C495", &THooksBloco_C::RegistroC495},
    };
    // Linear, exact and case-sensitive match on the code. "C485" yields &FHooks.RegistroC485, and
    // the pointer is into this object's FHooks.
    for (const auto& [codigo, hooks] : Hooks)
        if (codigo == reg)
            return &(FHooks.*hooks);
    // Any code outside the four listed, such as "C100", gets nullptr.
    return nullptr;
}

void TBloco_C::UmDeCada()
{
    // Fills F001 with one record of each child type, following DC001 and the descriptors below it.
    UmDeCadaFilho<DC001>(*F001);
    // Set only after the filling, marking the block as carrying data.
    F001->IND_MOV = imComDados;
}

void TBloco_C::Descricoes(TDescricoes& d) const
{
    // Walks the same descriptor tree from the root and adds the descriptions it gathers to d.
    ColetaDescricoesFilhos<DC001>(d);
}

} // namespace epc
