/*
 * Describes every block C register as constexpr tables and writes the filled tree with them. Each
 * TCampoRegistro array lists a register's fields in layout order, and each TFilhoRegistro array
 * lists its child lists in output order. Each TDescritorRegistro ties a code, fields and children
 * to optional predicate, adjust and describe functions. WriteRegistrosFilhos hands C100s one at a
 * time to an optional check handler, writes the remaining top-level lists through the tables, then
 * empties the written lists. The factories append to the last register at each level, so registers
 * must be created parent first.
 */
#include "EFDBloco_C_Class.h"

#include "EFDBloco_0_Class.h"
#include "EscritaRegistro.h"

namespace efd {
namespace {

// The five %s slots are filled by AjustaC100 with NUM_DOC, SER, the date text, COD_MOD and
// CHV_NFE, in that order. Adding a slot here needs a matching argument there.
constexpr std::string_view MensagemC100 =
    "(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: %s\r\n         Modelo: %s\r\n"
    "         ChaveNF: %s\r\n";
// The two %s slots are filled with the literals "PerfilA" and "PerfilB", not with register data.
constexpr std::string_view MensagemC120 =
    "O RegistroC120, não deve ser gerado em movimentações de saída, no %s e no %s, conforme ATO COTEPE 09/08";

// Cancelled, late-cancelled, denied and voided documents: no dates, no payment or freight
// indicator, and value fields left empty when zero.
bool Cancelado(TCodSit s)
{
    // Any other TCodSit, sdRegular included, keeps the line's dates, indicators and zero values.
    // sdDoctoNumInutilizada returns true here and also skips the model 55 key check in AjustaC100.
    return s == sdCancelado || s == sdCanceladoExtemp || s == sdDoctoDenegado || s == sdDoctoNumInutilizada;
}

// Returns the UF of block 0's 0000 register, or an empty string when Bloco_0 returns null. The
// result is a reference, so it stays valid only while block 0 lives.
const std::string& UF(const TSPED& b)
{
    // Function-local static, so the empty fallback outlives the call and can be returned by
    // reference.
    static const std::string nenhuma;
    // Precondition: b must really be a TBlocoEFD, because static_cast does not check the dynamic
    // type.
    const TBloco_0* b0 = static_cast<const TBlocoEFD&>(b).Bloco_0();
    return b0 ? b0->Registro0000().UF : nenhuma;
}

// Runs on the built C100 line: two checks first, then field formats. Every change goes to linha,
// and r is const, so the stored register keeps its dates and values.
void AjustaC100(const TRegistroC100& r, TLinhaRegistro& linha, TSPED& b)
{
    // Example: COD_MOD "55", COD_SIT sdRegular and CHV_NFE "   " trims to empty, so semChave is
    // true and the check fails. COD_MOD "65", or a voided number, never sets semChave.
    const bool semChave = r.COD_MOD == "55" && r.COD_SIT != sdDoctoNumInutilizada && TrimBrancos(r.CHV_NFE).empty();
    // The check passes whenever semChave is false. On failure, the message names this very
    // document.
    b.Check(!semChave, MensagemC100, {r.NUM_DOC, r.SER, r.DT_DOC.ToText(), r.COD_MOD, r.CHV_NFE});
    // Fails only when the C100 both has C120 children and is an exit (tpSaidaPrestacao). Entries,
    // and C100s without C120, pass.
    b.Check(r.RegistroC120.Empty() || r.IND_OPER != tpSaidaPrestacao, MensagemC120, {"PerfilA", "PerfilB"});
    // The cancel branch comes first, so a cancelled model 65 document gets the full blanking
    // rather than only the three NFC-e fields.
    if (Cancelado(r.COD_SIT)) {
        linha["DT_DOC"].Data = TDate();
        linha["DT_E_S"].Data = TDate();
        // Indicator texts become empty instead of the codes the converters produced for IND_PGTO
        // and IND_FRT.
        linha["IND_PGTO"].DefineTexto("");
        linha["IND_FRT"].DefineTexto("");
        // Covers every money field of this line (type Dinheiro). Text, date and double fields keep
        // their formats, and child lines are separate TLinhaRegistro objects, so they are not
        // touched.
        for (TValorCampo& v : linha.Campos())
            if (v.Tipo == TTipoValor::Dinheiro)
                v.Formato = fmNulo;
    } else if (r.COD_MOD == "65") {
        // NFC-e leaves ST and IPI empty when zero.
        for (std::string_view campo : {"VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI"})
            linha[campo].Formato = fmNulo;
    }
}

// The single import declaration (DUIMP) is a code of layout 020 on.
void AjustaC120(const TRegistroC120& r, TLinhaRegistro&, TSPED& b)
{
    // Returns early for any other document type, and for DUIMP on layout 20 or later. For example,
    // VersaoLeiaute() 19 with diDeclaracaoUnica goes on to the check.
    if (r.COD_DOC_IMP != diDeclaracaoUnica || b.VersaoLeiaute() >= 20)
        return;
    // Taken by value. When its Registro is null, the message below carries no document prefix.
    const TSPED::TDocumentoAtual d = b.DocumentoAtual();
    // Check with a literal false always reports. The current document's description plus ": " is
    // prefixed only when Registro is set.
    b.Check(false, "(C-C120) " + (d.Registro ? d.Descreve(d.Registro) + ": " : std::string()) +
                       "COD_DOC_IMP 2 (DUIMP) só existe a partir do leiaute 020!");
}

// Builds the text that names a C100 in messages: NUM_DOC "123" and SER "1" give "Nota 123, série
// 1". It fills the sixth slot of DC100.
std::string DescreveC100(const TRegistroC100& r) { return "Nota " + r.NUM_DOC + ", série " + r.SER; }

// The percentage rates of PIS and COFINS gained two decimals in 2012.
void AjustaC170(const TRegistroC170&, TLinhaRegistro& linha, TSPED& b)
{
    // Compares the numeric start of the period against the first day of 2012. Any earlier start
    // gets both masks, while a start on that day or later leaves the masks as built.
    if (b.InicioNumerico() < DataNumerica(2012, 1, 1)) {
        // Only the display masks change. The register's rate values are not altered.
        linha["ALIQ_PIS"].Mascara = "#0.00";
        linha["ALIQ_COFINS"].Mascara = "#0.00";
    }
}

// C177 exists only for Pernambuco.
bool EscreveC177(const TSPED& b) { return UF(b) == "PE"; }

// ---- Register tables: fields in layout order, then the children written below each register ----

constexpr TCampoRegistro<TRegistroC101> CC101[] = {
    Campo<&TRegistroC101::VL_FCP_UF_DEST>(), Campo<&TRegistroC101::VL_ICMS_UF_DEST>(),
    Campo<&TRegistroC101::VL_ICMS_UF_REM>(),
};
// A descriptor takes the register code, its field table and its child table; an empty {} means no
// children. This one has no predicate, adjust or describe function.
constexpr TDescritorRegistro<TRegistroC101> DC101{"C101", CC101, {}};
constexpr TCampoRegistro<TRegistroC105> CC105[] = {
    Campo<&TRegistroC105::OPER>(), Campo<&TRegistroC105::UF>(),
};
constexpr TDescritorRegistro<TRegistroC105> DC105{"C105", CC105, {}};
constexpr TCampoRegistro<TRegistroC111> CC111[] = {
    Campo<&TRegistroC111::NUM_PROC>(), Campo<&TRegistroC111::IND_PROC>(),
};
constexpr TDescritorRegistro<TRegistroC111> DC111{"C111", CC111, {}};
constexpr TCampoRegistro<TRegistroC112> CC112[] = {
    Campo<&TRegistroC112::COD_DA>(), Campo<&TRegistroC112::UF>(), Campo<&TRegistroC112::NUM_DA>(),
    Campo<&TRegistroC112::COD_AUT>(), Campo<&TRegistroC112::VL_DA>(), Campo<&TRegistroC112::DT_VCTO>(),
    Campo<&TRegistroC112::DT_PGTO>(),
};
constexpr TDescritorRegistro<TRegistroC112> DC112{"C112", CC112, {}};
// Posicao<> serves the enum members IND_OPER and IND_EMIT, and Campo<> serves the plain ones. The
// array order is the column order of the written line.
constexpr TCampoRegistro<TRegistroC113> CC113[] = {
    Posicao<&TRegistroC113::IND_OPER>(), Posicao<&TRegistroC113::IND_EMIT>(), Campo<&TRegistroC113::COD_PART>(),
    Campo<&TRegistroC113::COD_MOD>(), Campo<&TRegistroC113::SER>(), Campo<&TRegistroC113::SUB>(),
    Campo<&TRegistroC113::NUM_DOC>(), Campo<&TRegistroC113::DT_DOC>(), Campo<&TRegistroC113::CHV_DOCe>(),
};
constexpr TDescritorRegistro<TRegistroC113> DC113{"C113", CC113, {}};
constexpr TCampoRegistro<TRegistroC114> CC114[] = {
    Campo<&TRegistroC114::COD_MOD>(), Campo<&TRegistroC114::ECF_FAB>(), Campo<&TRegistroC114::ECF_CX>(),
    Campo<&TRegistroC114::NUM_DOC>(), Campo<&TRegistroC114::DT_DOC>(),
};
constexpr TDescritorRegistro<TRegistroC114> DC114{"C114", CC114, {}};
constexpr TCampoRegistro<TRegistroC115> CC115[] = {
    Campo<&TRegistroC115::IND_CARGA>(), Campo<&TRegistroC115::CNPJ_COL>(), Campo<&TRegistroC115::IE_COL>(),
    Campo<&TRegistroC115::CPF_COL>(), Campo<&TRegistroC115::COD_MUN_COL>(), Campo<&TRegistroC115::CNPJ_ENTG>(),
    Campo<&TRegistroC115::IE_ENTG>(), Campo<&TRegistroC115::CPF_ENTG>(), Campo<&TRegistroC115::COD_MUN_ENTG>(),
};
constexpr TDescritorRegistro<TRegistroC115> DC115{"C115", CC115, {}};
constexpr TCampoRegistro<TRegistroC116> CC116[] = {
    Campo<&TRegistroC116::COD_MOD>(), Campo<&TRegistroC116::NR_SAT>(), Campo<&TRegistroC116::CHV_CFE>(),
    Campo<&TRegistroC116::NUM_CFE>(), Campo<&TRegistroC116::DT_DOC>(),
};
constexpr TDescritorRegistro<TRegistroC116> DC116{"C116", CC116, {}};
constexpr TCampoRegistro<TRegistroC110> CC110[] = {
    Campo<&TRegistroC110::COD_INF>(), Campo<&TRegistroC110::TXT_COMPL>(),
};
// Fixes the order C111 to C116 under each C110. Each DC11x must be defined above, because Filho<>
// takes the descriptor as a template argument.
constexpr TFilhoRegistro<TRegistroC110> FC110[] = {
    Filho<&TRegistroC110::RegistroC111, DC111>(), Filho<&TRegistroC110::RegistroC112, DC112>(),
    Filho<&TRegistroC110::RegistroC113, DC113>(), Filho<&TRegistroC110::RegistroC114, DC114>(),
    Filho<&TRegistroC110::RegistroC115, DC115>(), Filho<&TRegistroC110::RegistroC116, DC116>(),
};
constexpr TDescritorRegistro<TRegistroC110> DC110{"C110", CC110, FC110};
// COD_DOC_IMP goes through Posicao<>. Its DUIMP value is checked against the layout version by
// AjustaC120.
constexpr TCampoRegistro<TRegistroC120> CC120[] = {
    Posicao<&TRegistroC120::COD_DOC_IMP>(), Campo<&TRegistroC120::NUM_DOC__IMP>(), Campo<&TRegistroC120::PIS_IMP>(),
    Campo<&TRegistroC120::COFINS_IMP>(), Campo<&TRegistroC120::NUM_ACDRAW>(),
};
// The predicate slot is nullptr, so C120 has no write condition; AjustaC120 fills the adjust slot.
constexpr TDescritorRegistro<TRegistroC120> DC120{"C120", CC120, {}, nullptr, AjustaC120};
constexpr TCampoRegistro<TRegistroC130> CC130[] = {
    Campo<&TRegistroC130::VL_SERV_NT>(), Campo<&TRegistroC130::VL_BC_ISSQN>(), Campo<&TRegistroC130::VL_ISSQN>(),
    Campo<&TRegistroC130::VL_BC_IRRF>(), Campo<&TRegistroC130::VL_IRRF>(), Campo<&TRegistroC130::VL_BC_PREV>(),
    Campo<&TRegistroC130::VL_PREV>(),
};
constexpr TDescritorRegistro<TRegistroC130> DC130{"C130", CC130, {}};
constexpr TCampoRegistro<TRegistroC141> CC141[] = {
    Campo<&TRegistroC141::NUM_PARC>(), Campo<&TRegistroC141::DT_VCTO>(), Campo<&TRegistroC141::VL_PARC>(),
};
constexpr TDescritorRegistro<TRegistroC141> DC141{"C141", CC141, {}};
constexpr TCampoRegistro<TRegistroC140> CC140[] = {
    Campo<&TRegistroC140::IND_EMIT>(), Campo<&TRegistroC140::IND_TIT>(), Campo<&TRegistroC140::DESC_TIT>(),
    Campo<&TRegistroC140::NUM_TIT>(), Campo<&TRegistroC140::QTD_PARC>(), Campo<&TRegistroC140::VL_TIT>(),
};
constexpr TFilhoRegistro<TRegistroC140> FC140[] = {
    Filho<&TRegistroC140::RegistroC141, DC141>(),
};
// Per FC140, a C140's installments are written right after it.
constexpr TDescritorRegistro<TRegistroC140> DC140{"C140", CC140, FC140};
constexpr TCampoRegistro<TRegistroC160> CC160[] = {
    Campo<&TRegistroC160::COD_PART>(), Campo<&TRegistroC160::VEIC_ID>(), Campo<&TRegistroC160::QTD_VOL>(),
    Campo<&TRegistroC160::PESO_BRT>(), Campo<&TRegistroC160::PESO_LIQ>(), Campo<&TRegistroC160::UF_ID>(),
};
constexpr TDescritorRegistro<TRegistroC160> DC160{"C160", CC160, {}};
constexpr TCampoRegistro<TRegistroC165> CC165[] = {
    Campo<&TRegistroC165::COD_PART>(), Campo<&TRegistroC165::VEIC_ID>(), Campo<&TRegistroC165::COD_AUT>(),
    Campo<&TRegistroC165::NR_PASSE>(), Campo<&TRegistroC165::HORA>(), Campo<&TRegistroC165::TEMPER>(),
    Campo<&TRegistroC165::QTD_VOL>(), Campo<&TRegistroC165::PESO_BRT>(), Campo<&TRegistroC165::PESO_LIQ>(),
    Campo<&TRegistroC165::NOM_MOT>(), Campo<&TRegistroC165::CPF>(), Campo<&TRegistroC165::UF_ID>(),
};
constexpr TDescritorRegistro<TRegistroC165> DC165{"C165", CC165, {}};
constexpr TCampoRegistro<TRegistroC171> CC171[] = {
    Campo<&TRegistroC171::NUM_TANQUE>(), Campo<&TRegistroC171::QTDE>(),
};
constexpr TDescritorRegistro<TRegistroC171> DC171{"C171", CC171, {}};
constexpr TCampoRegistro<TRegistroC172> CC172[] = {
    Campo<&TRegistroC172::VL_BC_ISSQN>(), Campo<&TRegistroC172::ALIQ_ISSQN>(), Campo<&TRegistroC172::VL_ISSQN>(),
};
constexpr TDescritorRegistro<TRegistroC172> DC172{"C172", CC172, {}};
constexpr TCampoRegistro<TRegistroC173> CC173[] = {
    Campo<&TRegistroC173::LOTE_MED>(), Campo<&TRegistroC173::QTD_ITEM>(), Campo<&TRegistroC173::DT_FAB>(),
    Campo<&TRegistroC173::DT_VAL>(), Campo<&TRegistroC173::IND_MED>(), Campo<&TRegistroC173::TP_PROD>(),
    Campo<&TRegistroC173::VL_TAB_MAX>(),
};
constexpr TDescritorRegistro<TRegistroC173> DC173{"C173", CC173, {}};
constexpr TCampoRegistro<TRegistroC174> CC174[] = {
    Campo<&TRegistroC174::IND_ARM>(), Campo<&TRegistroC174::NUM_ARM>(), Campo<&TRegistroC174::DESCR_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC174> DC174{"C174", CC174, {}};
constexpr TCampoRegistro<TRegistroC175> CC175[] = {
    Campo<&TRegistroC175::IND_VEIC_OPER>(), Campo<&TRegistroC175::CNPJ>(), Campo<&TRegistroC175::UF>(),
    Campo<&TRegistroC175::CHASSI_VEIC>(),
};
constexpr TDescritorRegistro<TRegistroC175> DC175{"C175", CC175, {}};
constexpr TCampoRegistro<TRegistroC176> CC176[] = {
    Campo<&TRegistroC176::COD_MOD_ULT_E>(), Campo<&TRegistroC176::NUM_DOC_ULT_E>(), Campo<&TRegistroC176::SER_ULT_E>(),
    Campo<&TRegistroC176::DT_ULT_E>(), Campo<&TRegistroC176::COD_PART_ULT_E>(), Campo<&TRegistroC176::QUANT_ULT_E>(),
    Campo<&TRegistroC176::VL_UNIT_ULT_E>(), Campo<&TRegistroC176::VL_UNIT_BC_ST>(),
    Campo<&TRegistroC176::CHAVE_NFE_ULT_E>(), Campo<&TRegistroC176::NUM_ITEM_ULT_E>(),
    Campo<&TRegistroC176::VL_UNIT_BC_ICMS_ULT_E>(), Campo<&TRegistroC176::ALIQ_ICMS_ULT_E>(),
    Campo<&TRegistroC176::VL_UNIT_LIMITE_BC_ICMS_ULT_E>(), Campo<&TRegistroC176::VL_UNIT_ICMS_ULT_E>(),
    Campo<&TRegistroC176::ALIQ_ST_ULT_E>(), Campo<&TRegistroC176::VL_UNIT_RES>(), Campo<&TRegistroC176::COD_RESP_RET>(),
    Campo<&TRegistroC176::COD_MOT_RES>(), Campo<&TRegistroC176::CHAVE_NFE_RET>(),
    Campo<&TRegistroC176::COD_PART_NFE_RET>(), Campo<&TRegistroC176::SER_NFE_RET>(), Campo<&TRegistroC176::NUM_NFE_RET>(),
    Campo<&TRegistroC176::ITEM_NFE_RET>(), Campo<&TRegistroC176::COD_DA>(), Campo<&TRegistroC176::NUM_DA>(),
    Campo<&TRegistroC176::VL_UNIT_RES_FCP_ST>(),
};
constexpr TDescritorRegistro<TRegistroC176> DC176{"C176", CC176, {}};
constexpr TCampoRegistro<TRegistroC177> CC177[] = {
    Campo<&TRegistroC177::COD_INF_ITEM>(),
};
// EscreveC177 in the fourth slot decides at write time whether C177 lines are written. It reads
// the UF of block 0 on each call.
constexpr TDescritorRegistro<TRegistroC177> DC177{"C177", CC177, {}, EscreveC177};
constexpr TCampoRegistro<TRegistroC178> CC178[] = {
    Campo<&TRegistroC178::CL_ENQ>(), Campo<&TRegistroC178::VL_UNID>(), Campo<&TRegistroC178::QUANT_PAD>(),
};
constexpr TDescritorRegistro<TRegistroC178> DC178{"C178", CC178, {}};
constexpr TCampoRegistro<TRegistroC179> CC179[] = {
    Campo<&TRegistroC179::BC_ST_ORIG_DEST>(), Campo<&TRegistroC179::ICMS_ST_REP>(),
    Campo<&TRegistroC179::ICMS_ST_COMPL>(), Campo<&TRegistroC179::BC_RET>(), Campo<&TRegistroC179::ICMS_RET>(),
};
constexpr TDescritorRegistro<TRegistroC179> DC179{"C179", CC179, {}};
constexpr TCampoRegistro<TRegistroC180> CC180[] = {
    Campo<&TRegistroC180::COD_RESP_RET>(), Campo<&TRegistroC180::QUANT_CONV>(), Campo<&TRegistroC180::UNID>(),
    Campo<&TRegistroC180::VL_UNIT_CONV>(), Campo<&TRegistroC180::VL_UNIT_ICMS_OP_CONV>(),
    Campo<&TRegistroC180::VL_UNIT_BC_ICMS_ST_CONV>(), Campo<&TRegistroC180::VL_UNIT_ICMS_ST_CONV>(),
    Campo<&TRegistroC180::VL_UNIT_FCP_ST_CONV>(), Campo<&TRegistroC180::COD_DA>(), Campo<&TRegistroC180::NUM_DA>(),
};
constexpr TDescritorRegistro<TRegistroC180> DC180{"C180", CC180, {}};
constexpr TCampoRegistro<TRegistroC181> CC181[] = {
    Campo<&TRegistroC181::COD_MOT_REST_COMPL>(), Campo<&TRegistroC181::QUANT_CONV>(), Campo<&TRegistroC181::UNID>(),
    Campo<&TRegistroC181::COD_MOD_SAIDA>(), Campo<&TRegistroC181::SERIE_SAIDA>(), Campo<&TRegistroC181::ECF_FAB_SAIDA>(),
    Campo<&TRegistroC181::NUM_DOC_SAIDA>(), Campo<&TRegistroC181::CHV_DFE_SAIDA>(), Campo<&TRegistroC181::DT_DOC_SAIDA>(),
    Campo<&TRegistroC181::NUM_ITEM_SAIDA>(), Campo<&TRegistroC181::VL_UNIT_CONV_SAIDA>(),
    Campo<&TRegistroC181::VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA>(),
    Campo<&TRegistroC181::VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA>(),
    Campo<&TRegistroC181::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA>(),
    Campo<&TRegistroC181::VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA>(), Campo<&TRegistroC181::VL_UNIT_ICMS_OP_CONV_SAIDA>(),
    Campo<&TRegistroC181::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC181::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC181::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC181::VL_UNIT_FCP_ST_CONV_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC181> DC181{"C181", CC181, {}};
// Fields are in layout order. Inserting an entry anywhere but its layout position shifts every
// later column of the C170 line.
constexpr TCampoRegistro<TRegistroC170> CC170[] = {
    Campo<&TRegistroC170::NUM_ITEM>(), Campo<&TRegistroC170::COD_ITEM>(), Campo<&TRegistroC170::DESCR_COMPL>(),
    Campo<&TRegistroC170::QTD>(), Campo<&TRegistroC170::UNID>(), Campo<&TRegistroC170::VL_ITEM>(),
    Campo<&TRegistroC170::VL_DESC>(), Posicao<&TRegistroC170::IND_MOV>(), Campo<&TRegistroC170::CST_ICMS>(),
    Campo<&TRegistroC170::CFOP>(), Campo<&TRegistroC170::COD_NAT>(), Campo<&TRegistroC170::VL_BC_ICMS>(),
    Campo<&TRegistroC170::ALIQ_ICMS>(), Campo<&TRegistroC170::VL_ICMS>(), Campo<&TRegistroC170::VL_BC_ICMS_ST>(),
    Campo<&TRegistroC170::ALIQ_ST>(), Campo<&TRegistroC170::VL_ICMS_ST>(),
    Codigo<&TRegistroC170::IND_APUR, ApuracaoIPIToStr>(), Campo<&TRegistroC170::CST_IPI>(),
    Campo<&TRegistroC170::COD_ENQ>(), Campo<&TRegistroC170::VL_BC_IPI>(), Campo<&TRegistroC170::ALIQ_IPI>(),
    Campo<&TRegistroC170::VL_IPI>(), Campo<&TRegistroC170::CST_PIS>(), Campo<&TRegistroC170::VL_BC_PIS>(),
    Campo<&TRegistroC170::ALIQ_PIS_PERC>(), Campo<&TRegistroC170::QUANT_BC_PIS>(), Campo<&TRegistroC170::ALIQ_PIS_R>(),
    Campo<&TRegistroC170::VL_PIS>(), Campo<&TRegistroC170::CST_COFINS>(), Campo<&TRegistroC170::VL_BC_COFINS>(),
    Campo<&TRegistroC170::ALIQ_COFINS_PERC>(), Campo<&TRegistroC170::QUANT_BC_COFINS>(),
    Campo<&TRegistroC170::ALIQ_COFINS_R>(), Campo<&TRegistroC170::VL_COFINS>(), Campo<&TRegistroC170::COD_CTA>(),
    Campo<&TRegistroC170::VL_ABAT_NT>(),
};
// This order is the written order under each item. FC170 has eleven entries, covering the same
// child lists as TRegistroC170.
constexpr TFilhoRegistro<TRegistroC170> FC170[] = {
    Filho<&TRegistroC170::RegistroC171, DC171>(), Filho<&TRegistroC170::RegistroC172, DC172>(),
    Filho<&TRegistroC170::RegistroC173, DC173>(), Filho<&TRegistroC170::RegistroC174, DC174>(),
    Filho<&TRegistroC170::RegistroC175, DC175>(), Filho<&TRegistroC170::RegistroC176, DC176>(),
    Filho<&TRegistroC170::RegistroC177, DC177>(), Filho<&TRegistroC170::RegistroC178, DC178>(),
    Filho<&TRegistroC170::RegistroC179, DC179>(), Filho<&TRegistroC170::RegistroC180, DC180>(),
    Filho<&TRegistroC170::RegistroC181, DC181>(),
};
// AjustaC170 runs on every C170 line to set the PIS and COFINS rate masks by period. No predicate
// is set, so items are always written.
constexpr TDescritorRegistro<TRegistroC170> DC170{"C170", CC170, FC170, nullptr, AjustaC170};
constexpr TCampoRegistro<TRegistroC185> CC185[] = {
    Campo<&TRegistroC185::NUM_ITEM>(), Campo<&TRegistroC185::COD_ITEM>(), Campo<&TRegistroC185::CST_ICMS>(),
    Campo<&TRegistroC185::CFOP>(), Campo<&TRegistroC185::COD_MOT_REST_COMPL>(), Campo<&TRegistroC185::QUANT_CONV>(),
    Campo<&TRegistroC185::UNID>(), Campo<&TRegistroC185::VL_UNIT_CONV>(),
    Campo<&TRegistroC185::VL_UNIT_ICMS_NA_OPERACAO_CONV>(), Campo<&TRegistroC185::VL_UNIT_ICMS_OP_CONV>(),
    Campo<&TRegistroC185::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(), Campo<&TRegistroC185::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC185::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC185::VL_UNIT_ICMS_ST_CONV_REST>(),
    Campo<&TRegistroC185::VL_UNIT_FCP_ST_CONV_REST>(), Campo<&TRegistroC185::VL_UNIT_ICMS_ST_CONV_COMPL>(),
    Campo<&TRegistroC185::VL_UNIT_FCP_ST_CONV_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC185> DC185{"C185", CC185, {}};
constexpr TCampoRegistro<TRegistroC186> CC186[] = {
    Campo<&TRegistroC186::NUM_ITEM>(), Campo<&TRegistroC186::COD_ITEM>(), Campo<&TRegistroC186::CST_ICMS>(),
    Campo<&TRegistroC186::CFOP>(), Campo<&TRegistroC186::COD_MOT_REST_COMPL>(), Campo<&TRegistroC186::QUANT_CONV>(),
    Campo<&TRegistroC186::UNID>(), Campo<&TRegistroC186::COD_MOD_ENTRADA>(), Campo<&TRegistroC186::SERIE_ENTRADA>(),
    Campo<&TRegistroC186::NUM_DOC_ENTRADA>(), Campo<&TRegistroC186::CHV_DFE_ENTRADA>(),
    Campo<&TRegistroC186::DT_DOC_ENTRADA>(), Campo<&TRegistroC186::NUM_ITEM_ENTRADA>(),
    Campo<&TRegistroC186::VL_UNIT_CONV_ENTRADA>(), Campo<&TRegistroC186::VL_UNIT_ICMS_OP_CONV_ENTRADA>(),
    Campo<&TRegistroC186::VL_UNIT_BC_ICMS_ST_CONV_ENTRADA>(), Campo<&TRegistroC186::VL_UNIT_ICMS_ST_CONV_ENTRADA>(),
    Campo<&TRegistroC186::VL_UNIT_FCP_ST_CONV_ENTRADA>(),
};
constexpr TDescritorRegistro<TRegistroC186> DC186{"C186", CC186, {}};
constexpr TCampoRegistro<TRegistroC191> CC191[] = {
    Campo<&TRegistroC191::VL_FCP_OP>(), Campo<&TRegistroC191::VL_FCP_ST>(), Campo<&TRegistroC191::VL_FCP_RET>(),
};
constexpr TDescritorRegistro<TRegistroC191> DC191{"C191", CC191, {}};
constexpr TCampoRegistro<TRegistroC190> CC190[] = {
    Campo<&TRegistroC190::CST_ICMS>(), Campo<&TRegistroC190::CFOP>(), Campo<&TRegistroC190::ALIQ_ICMS>(),
    Campo<&TRegistroC190::VL_OPR>(), Campo<&TRegistroC190::VL_BC_ICMS>(), Campo<&TRegistroC190::VL_ICMS>(),
    Campo<&TRegistroC190::VL_BC_ICMS_ST>(), Campo<&TRegistroC190::VL_ICMS_ST>(), Campo<&TRegistroC190::VL_RED_BC>(),
    Campo<&TRegistroC190::VL_IPI>(), Campo<&TRegistroC190::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroC190> FC190[] = {
    Filho<&TRegistroC190::RegistroC191, DC191>(),
};
constexpr TDescritorRegistro<TRegistroC190> DC190{"C190", CC190, FC190};
constexpr TCampoRegistro<TRegistroC197> CC197[] = {
    Campo<&TRegistroC197::COD_AJ>(), Campo<&TRegistroC197::DESCR_COMPL_AJ>(), Campo<&TRegistroC197::COD_ITEM>(),
    Campo<&TRegistroC197::VL_BC_ICMS>(), Campo<&TRegistroC197::ALIQ_ICMS>(), Campo<&TRegistroC197::VL_ICMS>(),
    Campo<&TRegistroC197::VL_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistroC197> DC197{"C197", CC197, {}};
constexpr TCampoRegistro<TRegistroC195> CC195[] = {
    Campo<&TRegistroC195::COD_OBS>(), Campo<&TRegistroC195::TXT_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroC195> FC195[] = {
    Filho<&TRegistroC195::RegistroC197, DC197>(),
};
constexpr TDescritorRegistro<TRegistroC195> DC195{"C195", CC195, FC195};
// IND_PGTO and IND_FRT use CodigoDoPeriodo<>, while COD_SIT uses Codigo<> with CodSitToStr.
// AjustaC100 later blanks the texts of IND_PGTO and IND_FRT for cancelled documents.
constexpr TCampoRegistro<TRegistroC100> CC100[] = {
    Posicao<&TRegistroC100::IND_OPER>(), Posicao<&TRegistroC100::IND_EMIT>(), Campo<&TRegistroC100::COD_PART>(),
    Campo<&TRegistroC100::COD_MOD>(), Codigo<&TRegistroC100::COD_SIT, CodSitToStr>(), Campo<&TRegistroC100::SER>(),
    Campo<&TRegistroC100::NUM_DOC>(), Campo<&TRegistroC100::CHV_NFE>(), Campo<&TRegistroC100::DT_DOC>(),
    Campo<&TRegistroC100::DT_E_S>(), Campo<&TRegistroC100::VL_DOC>(),
    CodigoDoPeriodo<&TRegistroC100::IND_PGTO, IndPgtoToStr>(), Campo<&TRegistroC100::VL_DESC>(),
    Campo<&TRegistroC100::VL_ABAT_NT>(), Campo<&TRegistroC100::VL_MERC>(),
    CodigoDoPeriodo<&TRegistroC100::IND_FRT, IndFrtToStrC100>(), Campo<&TRegistroC100::VL_FRT>(),
    Campo<&TRegistroC100::VL_SEG>(), Campo<&TRegistroC100::VL_OUT_DA>(), Campo<&TRegistroC100::VL_BC_ICMS>(),
    Campo<&TRegistroC100::VL_ICMS>(), Campo<&TRegistroC100::VL_BC_ICMS_ST>(), Campo<&TRegistroC100::VL_ICMS_ST>(),
    Campo<&TRegistroC100::VL_IPI>(), Campo<&TRegistroC100::VL_PIS>(), Campo<&TRegistroC100::VL_COFINS>(),
    Campo<&TRegistroC100::VL_PIS_ST>(), Campo<&TRegistroC100::VL_COFINS_ST>(),
};
// Sets the order of the thirteen children under each C100, with C190 and C195 written last.
constexpr TFilhoRegistro<TRegistroC100> FC100[] = {
    Filho<&TRegistroC100::RegistroC101, DC101>(), Filho<&TRegistroC100::RegistroC105, DC105>(),
    Filho<&TRegistroC100::RegistroC110, DC110>(), Filho<&TRegistroC100::RegistroC120, DC120>(),
    Filho<&TRegistroC100::RegistroC130, DC130>(), Filho<&TRegistroC100::RegistroC140, DC140>(),
    Filho<&TRegistroC100::RegistroC160, DC160>(), Filho<&TRegistroC100::RegistroC165, DC165>(),
    Filho<&TRegistroC100::RegistroC170, DC170>(), Filho<&TRegistroC100::RegistroC185, DC185>(),
    Filho<&TRegistroC100::RegistroC186, DC186>(), Filho<&TRegistroC100::RegistroC190, DC190>(),
    Filho<&TRegistroC100::RegistroC195, DC195>(),
};
// The only block C descriptor with a describe function. AjustaC100 is its adjust step, and the
// predicate slot is nullptr.
constexpr TDescritorRegistro<TRegistroC100> DC100{"C100", CC100, FC100, nullptr, AjustaC100, DescreveC100};
constexpr TCampoRegistro<TRegistroC310> CC310[] = {
    Campo<&TRegistroC310::NUM_DOC_CANC>(),
};
constexpr TDescritorRegistro<TRegistroC310> DC310{"C310", CC310, {}};
constexpr TCampoRegistro<TRegistroC321> CC321[] = {
    Campo<&TRegistroC321::COD_ITEM>(), Campo<&TRegistroC321::QTD>(), Campo<&TRegistroC321::UNID>(),
    Campo<&TRegistroC321::VL_ITEM>(), Campo<&TRegistroC321::VL_DESC>(), Campo<&TRegistroC321::VL_BC_ICMS>(),
    Campo<&TRegistroC321::VL_ICMS>(), Campo<&TRegistroC321::VL_PIS>(), Campo<&TRegistroC321::VL_COFINS>(),
};
constexpr TDescritorRegistro<TRegistroC321> DC321{"C321", CC321, {}};
constexpr TCampoRegistro<TRegistroC330> CC330[] = {
    Campo<&TRegistroC330::COD_MOT_REST_COMPL>(), Campo<&TRegistroC330::QUANT_CONV>(), Campo<&TRegistroC330::UNID>(),
    Campo<&TRegistroC330::VL_UNIT_CONV>(), Campo<&TRegistroC330::VL_UNIT_ICMS_NA_OPERACAO_CONV>(),
    Campo<&TRegistroC330::VL_UNIT_ICMS_OP_CONV>(), Campo<&TRegistroC330::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(),
    Campo<&TRegistroC330::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC330::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC330::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC330::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC330::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC330::VL_UNIT_FCP_ST_CONV_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC330> DC330{"C330", CC330, {}};
constexpr TCampoRegistro<TRegistroC320> CC320[] = {
    Campo<&TRegistroC320::CST_ICMS>(), Campo<&TRegistroC320::CFOP>(), Campo<&TRegistroC320::ALIQ_ICMS>(),
    Campo<&TRegistroC320::VL_OPR>(), Campo<&TRegistroC320::VL_BC_ICMS>(), Campo<&TRegistroC320::VL_ICMS>(),
    Campo<&TRegistroC320::VL_RED_BC>(), Campo<&TRegistroC320::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroC320> FC320[] = {
    Filho<&TRegistroC320::RegistroC321, DC321>(), Filho<&TRegistroC320::RegistroC330, DC330>(),
};
// Each C320 is written with its C321 lines before its C330 lines.
constexpr TDescritorRegistro<TRegistroC320> DC320{"C320", CC320, FC320};
constexpr TCampoRegistro<TRegistroC300> CC300[] = {
    Campo<&TRegistroC300::COD_MOD>(), Campo<&TRegistroC300::SER>(), Campo<&TRegistroC300::SUB>(),
    Campo<&TRegistroC300::NUM_DOC_INI>(), Campo<&TRegistroC300::NUM_DOC_FIN>(), Campo<&TRegistroC300::DT_DOC>(),
    Campo<&TRegistroC300::VL_DOC>(), Campo<&TRegistroC300::VL_PIS>(), Campo<&TRegistroC300::VL_COFINS>(),
    Campo<&TRegistroC300::COD_CTA>(),
};
constexpr TFilhoRegistro<TRegistroC300> FC300[] = {
    Filho<&TRegistroC300::RegistroC310, DC310>(), Filho<&TRegistroC300::RegistroC320, DC320>(),
};
// Under each C300, the C310 cancellations come before the C320 summaries.
constexpr TDescritorRegistro<TRegistroC300> DC300{"C300", CC300, FC300};
constexpr TCampoRegistro<TRegistroC380> CC380[] = {
    Campo<&TRegistroC380::COD_MOT_REST_COMPL>(), Campo<&TRegistroC380::QUANT_CONV>(), Campo<&TRegistroC380::UNID>(),
    Campo<&TRegistroC380::VL_UNIT_CONV>(), Campo<&TRegistroC380::VL_UNIT_ICMS_NA_OPERACAO_CONV>(),
    Campo<&TRegistroC380::VL_UNIT_ICMS_OP_CONV>(), Campo<&TRegistroC380::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(),
    Campo<&TRegistroC380::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC380::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC380::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC380::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC380::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC380::VL_UNIT_FCP_ST_CONV_COMPL>(),
    Campo<&TRegistroC380::CST_ICMS>(), Campo<&TRegistroC380::CFOP>(),
};
constexpr TDescritorRegistro<TRegistroC380> DC380{"C380", CC380, {}};
constexpr TCampoRegistro<TRegistroC370> CC370[] = {
    Campo<&TRegistroC370::NUM_ITEM>(), Campo<&TRegistroC370::COD_ITEM>(), Campo<&TRegistroC370::QTD>(),
    Campo<&TRegistroC370::UNID>(), Campo<&TRegistroC370::VL_ITEM>(), Campo<&TRegistroC370::VL_DESC>(),
};
constexpr TFilhoRegistro<TRegistroC370> FC370[] = {
    Filho<&TRegistroC370::RegistroC380, DC380>(),
};
constexpr TDescritorRegistro<TRegistroC370> DC370{"C370", CC370, FC370};
constexpr TCampoRegistro<TRegistroC390> CC390[] = {
    Campo<&TRegistroC390::CST_ICMS>(), Campo<&TRegistroC390::CFOP>(), Campo<&TRegistroC390::ALIQ_ICMS>(),
    Campo<&TRegistroC390::VL_OPR>(), Campo<&TRegistroC390::VL_BC_ICMS>(), Campo<&TRegistroC390::VL_ICMS>(),
    Campo<&TRegistroC390::VL_RED_BC>(), Campo<&TRegistroC390::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroC390> DC390{"C390", CC390, {}};
constexpr TCampoRegistro<TRegistroC350> CC350[] = {
    Campo<&TRegistroC350::SER>(), Campo<&TRegistroC350::SUB_SER>(), Campo<&TRegistroC350::NUM_DOC>(),
    Campo<&TRegistroC350::DT_DOC>(), Campo<&TRegistroC350::CNPJ_CPF>(), Campo<&TRegistroC350::VL_MERC>(),
    Campo<&TRegistroC350::VL_DOC>(), Campo<&TRegistroC350::VL_DESC>(), Campo<&TRegistroC350::VL_PIS>(),
    Campo<&TRegistroC350::VL_COFINS>(), Campo<&TRegistroC350::COD_CTA>(),
};
constexpr TFilhoRegistro<TRegistroC350> FC350[] = {
    Filho<&TRegistroC350::RegistroC370, DC370>(), Filho<&TRegistroC350::RegistroC390, DC390>(),
};
// Under C350, all C370 items, each followed by its C380s, come before the C390 summaries.
constexpr TDescritorRegistro<TRegistroC350> DC350{"C350", CC350, FC350};
constexpr TCampoRegistro<TRegistroC410> CC410[] = {
    Campo<&TRegistroC410::VL_PIS>(), Campo<&TRegistroC410::VL_COFINS>(),
};
constexpr TDescritorRegistro<TRegistroC410> DC410{"C410", CC410, {}};
constexpr TCampoRegistro<TRegistroC430> CC430[] = {
    Campo<&TRegistroC430::COD_MOT_REST_COMPL>(), Campo<&TRegistroC430::QUANT_CONV>(), Campo<&TRegistroC430::UNID>(),
    Campo<&TRegistroC430::VL_UNIT_CONV>(), Campo<&TRegistroC430::VL_UNIT_ICMS_NA_OPERACAO_CONV>(),
    Campo<&TRegistroC430::VL_UNIT_ICMS_OP_CONV>(), Campo<&TRegistroC430::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(),
    Campo<&TRegistroC430::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC430::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC430::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC430::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC430::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC430::VL_UNIT_FCP_ST_CONV_COMPL>(),
    Campo<&TRegistroC430::CST_ICMS>(), Campo<&TRegistroC430::CFOP>(),
};
constexpr TDescritorRegistro<TRegistroC430> DC430{"C430", CC430, {}};
constexpr TCampoRegistro<TRegistroC425> CC425[] = {
    Campo<&TRegistroC425::COD_ITEM>(), Campo<&TRegistroC425::QTD>(), Campo<&TRegistroC425::UNID>(),
    Campo<&TRegistroC425::VL_ITEM>(), Campo<&TRegistroC425::VL_PIS>(), Campo<&TRegistroC425::VL_COFINS>(),
};
constexpr TFilhoRegistro<TRegistroC425> FC425[] = {
    Filho<&TRegistroC425::RegistroC430, DC430>(),
};
// A C425 is followed by its C430 lines before the next C425 of the same C420.
constexpr TDescritorRegistro<TRegistroC425> DC425{"C425", CC425, FC425};
constexpr TCampoRegistro<TRegistroC420> CC420[] = {
    Campo<&TRegistroC420::COD_TOT_PAR>(), Campo<&TRegistroC420::VLR_ACUM_TOT>(), Campo<&TRegistroC420::NR_TOT>(),
    Campo<&TRegistroC420::DESCR_NR_TOT>(),
};
constexpr TFilhoRegistro<TRegistroC420> FC420[] = {
    Filho<&TRegistroC420::RegistroC425, DC425>(),
};
constexpr TDescritorRegistro<TRegistroC420> DC420{"C420", CC420, FC420};
constexpr TCampoRegistro<TRegistroC465> CC465[] = {
    Campo<&TRegistroC465::CHV_CFE>(), Campo<&TRegistroC465::NUM_CCF>(),
};
constexpr TDescritorRegistro<TRegistroC465> DC465{"C465", CC465, {}};
constexpr TCampoRegistro<TRegistroC480> CC480[] = {
    Campo<&TRegistroC480::COD_MOT_REST_COMPL>(), Campo<&TRegistroC480::QUANT_CONV>(), Campo<&TRegistroC480::UNID>(),
    Campo<&TRegistroC480::VL_UNIT_CONV>(), Campo<&TRegistroC480::VL_UNIT_ICMS_NA_OPERACAO_CONV>(),
    Campo<&TRegistroC480::VL_UNIT_ICMS_OP_CONV>(), Campo<&TRegistroC480::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(),
    Campo<&TRegistroC480::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC480::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC480::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC480::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC480::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC480::VL_UNIT_FCP_ST_CONV_COMPL>(),
    Campo<&TRegistroC480::CST_ICMS>(), Campo<&TRegistroC480::CFOP>(),
};
constexpr TDescritorRegistro<TRegistroC480> DC480{"C480", CC480, {}};
constexpr TCampoRegistro<TRegistroC470> CC470[] = {
    Campo<&TRegistroC470::COD_ITEM>(), Campo<&TRegistroC470::QTD>(), Campo<&TRegistroC470::QTD_CANC>(),
    Campo<&TRegistroC470::UNID>(), Campo<&TRegistroC470::VL_ITEM>(), Campo<&TRegistroC470::CST_ICMS>(),
    Campo<&TRegistroC470::CFOP>(), Campo<&TRegistroC470::ALIQ_ICMS>(), Campo<&TRegistroC470::VL_PIS>(),
    Campo<&TRegistroC470::VL_COFINS>(),
};
constexpr TFilhoRegistro<TRegistroC470> FC470[] = {
    Filho<&TRegistroC470::RegistroC480, DC480>(),
};
constexpr TDescritorRegistro<TRegistroC470> DC470{"C470", CC470, FC470};
constexpr TCampoRegistro<TRegistroC460> CC460[] = {
    Campo<&TRegistroC460::COD_MOD>(), Campo<&TRegistroC460::COD_SIT>(), Campo<&TRegistroC460::NUM_DOC>(),
    Campo<&TRegistroC460::DT_DOC>(), Campo<&TRegistroC460::VL_DOC>(), Campo<&TRegistroC460::VL_PIS>(),
    Campo<&TRegistroC460::VL_COFINS>(), Campo<&TRegistroC460::CPF_CNPJ>(), Campo<&TRegistroC460::NOM_ADQ>(),
};
constexpr TFilhoRegistro<TRegistroC460> FC460[] = {
    Filho<&TRegistroC460::RegistroC465, DC465>(), Filho<&TRegistroC460::RegistroC470, DC470>(),
};
constexpr TDescritorRegistro<TRegistroC460> DC460{"C460", CC460, FC460};
constexpr TCampoRegistro<TRegistroC490> CC490[] = {
    Campo<&TRegistroC490::CST_ICMS>(), Campo<&TRegistroC490::CFOP>(), Campo<&TRegistroC490::ALIQ_ICMS>(),
    Campo<&TRegistroC490::VL_OPR>(), Campo<&TRegistroC490::VL_BC_ICMS>(), Campo<&TRegistroC490::VL_ICMS>(),
    Campo<&TRegistroC490::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroC490> DC490{"C490", CC490, {}};
constexpr TCampoRegistro<TRegistroC405> CC405[] = {
    Campo<&TRegistroC405::DT_DOC>(), Campo<&TRegistroC405::CRO>(), Campo<&TRegistroC405::CRZ>(),
    Campo<&TRegistroC405::NUM_COO_FIN>(), Campo<&TRegistroC405::GT_FIN>(), Campo<&TRegistroC405::VL_BRT>(),
};
constexpr TFilhoRegistro<TRegistroC405> FC405[] = {
    Filho<&TRegistroC405::RegistroC410, DC410>(), Filho<&TRegistroC405::RegistroC420, DC420>(),
    Filho<&TRegistroC405::RegistroC460, DC460>(), Filho<&TRegistroC405::RegistroC490, DC490>(),
};
// Under each C405 the order is C410, then C420 with C425 and C430, then C460 with C465, C470 and
// C480, then C490.
constexpr TDescritorRegistro<TRegistroC405> DC405{"C405", CC405, FC405};
constexpr TCampoRegistro<TRegistroC400> CC400[] = {
    Campo<&TRegistroC400::COD_MOD>(), Campo<&TRegistroC400::ECF_MOD>(), Campo<&TRegistroC400::ECF_FAB>(),
    Campo<&TRegistroC400::ECF_CX>(),
};
constexpr TFilhoRegistro<TRegistroC400> FC400[] = {
    Filho<&TRegistroC400::RegistroC405, DC405>(),
};
// C400 has a single child list, C405.
constexpr TDescritorRegistro<TRegistroC400> DC400{"C400", CC400, FC400};
constexpr TCampoRegistro<TRegistroC495> CC495[] = {
    Campo<&TRegistroC495::ALIQ_ICMS>(), Campo<&TRegistroC495::COD_ITEM>(), Campo<&TRegistroC495::QTD>(),
    Campo<&TRegistroC495::QTD_CANC>(), Campo<&TRegistroC495::UNID>(), Campo<&TRegistroC495::VL_ITEM>(),
    Campo<&TRegistroC495::VL_DESC>(), Campo<&TRegistroC495::VL_CANC>(), Campo<&TRegistroC495::VL_ACMO>(),
    Campo<&TRegistroC495::VL_BC_ICMS>(), Campo<&TRegistroC495::VL_ICMS>(), Campo<&TRegistroC495::VL_ISEN>(),
    Campo<&TRegistroC495::VL_NT>(), Campo<&TRegistroC495::VL_ICMS_ST>(),
};
// C495 has no children and is written as a flat list under C001.
constexpr TDescritorRegistro<TRegistroC495> DC495{"C495", CC495, {}};
constexpr TCampoRegistro<TRegistroC510> CC510[] = {
    Campo<&TRegistroC510::NUM_ITEM>(), Campo<&TRegistroC510::COD_ITEM>(), Campo<&TRegistroC510::COD_CLASS>(),
    Campo<&TRegistroC510::QTD>(), Campo<&TRegistroC510::UNID>(), Campo<&TRegistroC510::VL_ITEM>(),
    Campo<&TRegistroC510::VL_DESC>(), Campo<&TRegistroC510::CST_ICMS>(), Campo<&TRegistroC510::CFOP>(),
    Campo<&TRegistroC510::VL_BC_ICMS>(), Campo<&TRegistroC510::ALIQ_ICMS>(), Campo<&TRegistroC510::VL_ICMS>(),
    Campo<&TRegistroC510::VL_BC_ICMS_ST>(), Campo<&TRegistroC510::ALIQ_ST>(), Campo<&TRegistroC510::VL_ICMS_ST>(),
    Campo<&TRegistroC510::IND_REC>(), Campo<&TRegistroC510::COD_PART>(), Campo<&TRegistroC510::VL_PIS>(),
    Campo<&TRegistroC510::VL_COFINS>(), Campo<&TRegistroC510::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC510> DC510{"C510", CC510, {}};
constexpr TCampoRegistro<TRegistroC591> CC591[] = {
    Campo<&TRegistroC591::VL_FCP_OP>(), Campo<&TRegistroC591::VL_FCP_ST>(),
};
constexpr TDescritorRegistro<TRegistroC591> DC591{"C591", CC591, {}};
constexpr TCampoRegistro<TRegistroC590> CC590[] = {
    Campo<&TRegistroC590::CST_ICMS>(), Campo<&TRegistroC590::CFOP>(), Campo<&TRegistroC590::ALIQ_ICMS>(),
    Campo<&TRegistroC590::VL_OPR>(), Campo<&TRegistroC590::VL_BC_ICMS>(), Campo<&TRegistroC590::VL_ICMS>(),
    Campo<&TRegistroC590::VL_BC_ICMS_ST>(), Campo<&TRegistroC590::VL_ICMS_ST>(), Campo<&TRegistroC590::VL_RED_BC>(),
    Campo<&TRegistroC590::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroC590> FC590[] = {
    Filho<&TRegistroC590::RegistroC591, DC591>(),
};
constexpr TDescritorRegistro<TRegistroC590> DC590{"C590", CC590, FC590};
constexpr TCampoRegistro<TRegistroC597> CC597[] = {
    Campo<&TRegistroC597::COD_AJ>(), Campo<&TRegistroC597::DESCR_COMPL_AJ>(), Campo<&TRegistroC597::COD_ITEM>(),
    Campo<&TRegistroC597::VL_BC_ICMS>(), Campo<&TRegistroC597::ALIQ_ICMS>(), Campo<&TRegistroC597::VL_ICMS>(),
    Campo<&TRegistroC597::VL_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistroC597> DC597{"C597", CC597, {}};
constexpr TCampoRegistro<TRegistroC595> CC595[] = {
    Campo<&TRegistroC595::COD_OBS>(), Campo<&TRegistroC595::TXT_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroC595> FC595[] = {
    Filho<&TRegistroC595::RegistroC597, DC597>(),
};
constexpr TDescritorRegistro<TRegistroC595> DC595{"C595", CC595, FC595};
constexpr TCampoRegistro<TRegistroC500> CC500[] = {
    Campo<&TRegistroC500::IND_OPER>(), Campo<&TRegistroC500::IND_EMIT>(), Campo<&TRegistroC500::COD_PART>(),
    Campo<&TRegistroC500::COD_MOD>(), Campo<&TRegistroC500::COD_SIT>(), Campo<&TRegistroC500::SER>(),
    Campo<&TRegistroC500::SUB>(), Campo<&TRegistroC500::COD_CONS>(), Campo<&TRegistroC500::NUM_DOC>(),
    Campo<&TRegistroC500::DT_DOC>(), Campo<&TRegistroC500::DT_E_S>(), Campo<&TRegistroC500::VL_DOC>(),
    Campo<&TRegistroC500::VL_DESC>(), Campo<&TRegistroC500::VL_FORN>(), Campo<&TRegistroC500::VL_SERV_NT>(),
    Campo<&TRegistroC500::VL_TERC>(), Campo<&TRegistroC500::VL_DA>(), Campo<&TRegistroC500::VL_BC_ICMS>(),
    Campo<&TRegistroC500::VL_ICMS>(), Campo<&TRegistroC500::VL_BC_ICMS_ST>(), Campo<&TRegistroC500::VL_ICMS_ST>(),
    Campo<&TRegistroC500::COD_INF>(), Campo<&TRegistroC500::VL_PIS>(), Campo<&TRegistroC500::VL_COFINS>(),
    Campo<&TRegistroC500::TP_LIGACAO>(), Campo<&TRegistroC500::COD_GRUPO_TENSAO>(), Campo<&TRegistroC500::CHV_DOCe>(),
    Campo<&TRegistroC500::FIN_DOCe>(), Campo<&TRegistroC500::CHV_DOCe_REF>(), Campo<&TRegistroC500::IND_DEST>(),
    Campo<&TRegistroC500::COD_MUN_DEST>(), Campo<&TRegistroC500::COD_CTA>(), Campo<&TRegistroC500::COD_MOD_DOC_REF>(),
    Campo<&TRegistroC500::HASH_DOC_REF>(), Campo<&TRegistroC500::SER_DOC_REF>(), Campo<&TRegistroC500::NUM_DOC_REF>(),
    Campo<&TRegistroC500::MES_DOC_REF>(), Campo<&TRegistroC500::ENER_INJET>(), Campo<&TRegistroC500::OUTRAS_DED>(),
};
constexpr TFilhoRegistro<TRegistroC500> FC500[] = {
    Filho<&TRegistroC500::RegistroC510, DC510>(), Filho<&TRegistroC500::RegistroC590, DC590>(),
    Filho<&TRegistroC500::RegistroC595, DC595>(),
};
// C500 writes its C510 items, then C590 with C591, then C595 with C597.
constexpr TDescritorRegistro<TRegistroC500> DC500{"C500", CC500, FC500};
constexpr TCampoRegistro<TRegistroC601> CC601[] = {
    Campo<&TRegistroC601::NUM_DOC_CANC>(),
};
constexpr TDescritorRegistro<TRegistroC601> DC601{"C601", CC601, {}};
constexpr TCampoRegistro<TRegistroC610> CC610[] = {
    Campo<&TRegistroC610::COD_CLASS>(), Campo<&TRegistroC610::COD_ITEM>(), Campo<&TRegistroC610::QTD>(),
    Campo<&TRegistroC610::UNID>(), Campo<&TRegistroC610::VL_ITEM>(), Campo<&TRegistroC610::VL_DESC>(),
    Campo<&TRegistroC610::CST_ICMS>(), Campo<&TRegistroC610::CFOP>(), Campo<&TRegistroC610::ALIQ_ICMS>(),
    Campo<&TRegistroC610::VL_BC_ICMS>(), Campo<&TRegistroC610::VL_ICMS>(), Campo<&TRegistroC610::VL_BC_ICMS_ST>(),
    Campo<&TRegistroC610::VL_ICMS_ST>(), Campo<&TRegistroC610::VL_PIS>(), Campo<&TRegistroC610::VL_COFINS>(),
    Campo<&TRegistroC610::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroC610> DC610{"C610", CC610, {}};
constexpr TCampoRegistro<TRegistroC690> CC690[] = {
    Campo<&TRegistroC690::CST_ICMS>(), Campo<&TRegistroC690::CFOP>(), Campo<&TRegistroC690::ALIQ_ICMS>(),
    Campo<&TRegistroC690::VL_OPR>(), Campo<&TRegistroC690::VL_BC_ICMS>(), Campo<&TRegistroC690::VL_ICMS>(),
    Campo<&TRegistroC690::VL_RED_BC>(), Campo<&TRegistroC690::VL_BC_ICMS_ST>(), Campo<&TRegistroC690::VL_ICMS_ST>(),
    Campo<&TRegistroC690::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroC690> DC690{"C690", CC690, {}};
constexpr TCampoRegistro<TRegistroC600> CC600[] = {
    Campo<&TRegistroC600::COD_MOD>(), Campo<&TRegistroC600::COD_MUN>(), Campo<&TRegistroC600::SER>(),
    Campo<&TRegistroC600::SUB>(), Campo<&TRegistroC600::COD_CONS>(), Campo<&TRegistroC600::QTD_CONS>(),
    Campo<&TRegistroC600::QTD_CANC>(), Campo<&TRegistroC600::DT_DOC>(), Campo<&TRegistroC600::VL_DOC>(),
    Campo<&TRegistroC600::VL_DESC>(), Campo<&TRegistroC600::CONS>(), Campo<&TRegistroC600::VL_FORN>(),
    Campo<&TRegistroC600::VL_SERV_NT>(), Campo<&TRegistroC600::VL_TERC>(), Campo<&TRegistroC600::VL_DA>(),
    Campo<&TRegistroC600::VL_BC_ICMS>(), Campo<&TRegistroC600::VL_ICMS>(), Campo<&TRegistroC600::VL_BC_ICMS_ST>(),
    Campo<&TRegistroC600::VL_ICMS_ST>(), Campo<&TRegistroC600::VL_PIS>(), Campo<&TRegistroC600::VL_COFINS>(),
};
constexpr TFilhoRegistro<TRegistroC600> FC600[] = {
    Filho<&TRegistroC600::RegistroC601, DC601>(), Filho<&TRegistroC600::RegistroC610, DC610>(),
    Filho<&TRegistroC600::RegistroC690, DC690>(),
};
// Under each C600, the C601 cancellations are written first, then the C610 items, then the C690
// summaries.
constexpr TDescritorRegistro<TRegistroC600> DC600{"C600", CC600, FC600};
constexpr TCampoRegistro<TRegistroC791> CC791[] = {
    Campo<&TRegistroC791::UF>(), Campo<&TRegistroC791::VL_BC_ICMS_ST>(), Campo<&TRegistroC791::VL_ICMS_ST>(),
};
constexpr TDescritorRegistro<TRegistroC791> DC791{"C791", CC791, {}};
constexpr TCampoRegistro<TRegistroC790> CC790[] = {
    Campo<&TRegistroC790::CST_ICMS>(), Campo<&TRegistroC790::CFOP>(), Campo<&TRegistroC790::ALIQ_ICMS>(),
    Campo<&TRegistroC790::VL_OPR>(), Campo<&TRegistroC790::VL_BC_ICMS>(), Campo<&TRegistroC790::VL_ICMS>(),
    Campo<&TRegistroC790::VL_BC_ICMS_ST>(), Campo<&TRegistroC790::VL_ICMS_ST>(), Campo<&TRegistroC790::VL_RED_BC>(),
    Campo<&TRegistroC790::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroC790> FC790[] = {
    Filho<&TRegistroC790::RegistroC791, DC791>(),
};
constexpr TDescritorRegistro<TRegistroC790> DC790{"C790", CC790, FC790};
constexpr TCampoRegistro<TRegistroC700> CC700[] = {
    Campo<&TRegistroC700::COD_MOD>(), Campo<&TRegistroC700::SER>(), Campo<&TRegistroC700::NRO_ORD_INI>(),
    Campo<&TRegistroC700::NRO_ORD_FIN>(), Campo<&TRegistroC700::DT_DOC_INI>(), Campo<&TRegistroC700::DT_DOC_FIN>(),
    Campo<&TRegistroC700::NOM_MEST>(), Campo<&TRegistroC700::CHV_COD_DIG>(),
};
constexpr TFilhoRegistro<TRegistroC700> FC700[] = {
    Filho<&TRegistroC700::RegistroC790, DC790>(),
};
// C700 carries only C790, each C790 followed by its C791 lines.
constexpr TDescritorRegistro<TRegistroC700> DC700{"C700", CC700, FC700};
constexpr TCampoRegistro<TRegistroC815> CC815[] = {
    Campo<&TRegistroC815::COD_MOT_REST_COMPL>(), Campo<&TRegistroC815::QUANT_CONV>(), Campo<&TRegistroC815::UNID>(),
    Campo<&TRegistroC815::VL_UNIT_CONV>(), Campo<&TRegistroC815::VL_UNIT_ICMS_NA_OPERACAO_CONV>(),
    Campo<&TRegistroC815::VL_UNIT_ICMS_OP_CONV>(), Campo<&TRegistroC815::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(),
    Campo<&TRegistroC815::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC815::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC815::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC815::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC815::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC815::VL_UNIT_FCP_ST_CONV_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC815> DC815{"C815", CC815, {}};
constexpr TCampoRegistro<TRegistroC810> CC810[] = {
    Campo<&TRegistroC810::NUM_ITEM>(), Campo<&TRegistroC810::COD_ITEM>(), Campo<&TRegistroC810::QTD>(),
    Campo<&TRegistroC810::UNID>(), Campo<&TRegistroC810::VL_ITEM>(), Campo<&TRegistroC810::CST_ICMS>(),
    Campo<&TRegistroC810::CFOP>(),
};
constexpr TFilhoRegistro<TRegistroC810> FC810[] = {
    Filho<&TRegistroC810::RegistroC815, DC815>(),
};
constexpr TDescritorRegistro<TRegistroC810> DC810{"C810", CC810, FC810};
constexpr TCampoRegistro<TRegistroC850> CC850[] = {
    Campo<&TRegistroC850::CST_ICMS>(), Campo<&TRegistroC850::CFOP>(), Campo<&TRegistroC850::ALIQ_ICMS>(),
    Campo<&TRegistroC850::VL_OPR>(), Campo<&TRegistroC850::VL_BC_ICMS>(), Campo<&TRegistroC850::VL_ICMS>(),
    Campo<&TRegistroC850::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroC850> DC850{"C850", CC850, {}};
constexpr TCampoRegistro<TRegistroC857> CC857[] = {
    Campo<&TRegistroC857::COD_AJ>(), Campo<&TRegistroC857::DESCR_COMPL_AJ>(), Campo<&TRegistroC857::COD_ITEM>(),
    Campo<&TRegistroC857::VL_BC_ICMS>(), Campo<&TRegistroC857::ALIQ_ICMS>(), Campo<&TRegistroC857::VL_ICMS>(),
    Campo<&TRegistroC857::VL_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistroC857> DC857{"C857", CC857, {}};
constexpr TCampoRegistro<TRegistroC855> CC855[] = {
    Campo<&TRegistroC855::COD_OBS>(), Campo<&TRegistroC855::TXT_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroC855> FC855[] = {
    Filho<&TRegistroC855::RegistroC857, DC857>(),
};
constexpr TDescritorRegistro<TRegistroC855> DC855{"C855", CC855, FC855};
constexpr TCampoRegistro<TRegistroC800> CC800[] = {
    Campo<&TRegistroC800::COD_MOD>(), Campo<&TRegistroC800::COD_SIT>(), Campo<&TRegistroC800::NUM_CFE>(),
    Campo<&TRegistroC800::DT_DOC>(), Campo<&TRegistroC800::VL_CFE>(), Campo<&TRegistroC800::VL_PIS>(),
    Campo<&TRegistroC800::VL_COFINS>(), Campo<&TRegistroC800::CNPJ_CPF>(), Campo<&TRegistroC800::NR_SAT>(),
    Campo<&TRegistroC800::CHV_CFE>(), Campo<&TRegistroC800::VL_DESC>(), Campo<&TRegistroC800::VL_MERC>(),
    Campo<&TRegistroC800::VL_OUT_DA>(), Campo<&TRegistroC800::VL_ICMS>(), Campo<&TRegistroC800::VL_PIS_ST>(),
    Campo<&TRegistroC800::VL_COFINS_ST>(),
};
constexpr TFilhoRegistro<TRegistroC800> FC800[] = {
    Filho<&TRegistroC800::RegistroC810, DC810>(), Filho<&TRegistroC800::RegistroC850, DC850>(),
    Filho<&TRegistroC800::RegistroC855, DC855>(),
};
// C800 writes C810 with C815, then C850, then C855 with C857.
constexpr TDescritorRegistro<TRegistroC800> DC800{"C800", CC800, FC800};
constexpr TCampoRegistro<TRegistroC880> CC880[] = {
    Campo<&TRegistroC880::COD_MOT_REST_COMPL>(), Campo<&TRegistroC880::QUANT_CONV>(), Campo<&TRegistroC880::UNID>(),
    Campo<&TRegistroC880::VL_UNIT_CONV>(), Campo<&TRegistroC880::VL_UNIT_ICMS_NA_OPERACAO_CONV>(),
    Campo<&TRegistroC880::VL_UNIT_ICMS_OP_CONV>(), Campo<&TRegistroC880::VL_UNIT_ICMS_OP_ESTOQUE_CONV>(),
    Campo<&TRegistroC880::VL_UNIT_ICMS_ST_ESTOQUE_CONV>(), Campo<&TRegistroC880::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV>(),
    Campo<&TRegistroC880::VL_UNIT_ICMS_ST_CONV_REST>(), Campo<&TRegistroC880::VL_UNIT_FCP_ST_CONV_REST>(),
    Campo<&TRegistroC880::VL_UNIT_ICMS_ST_CONV_COMPL>(), Campo<&TRegistroC880::VL_UNIT_FCP_ST_CONV_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroC880> DC880{"C880", CC880, {}};
constexpr TCampoRegistro<TRegistroC870> CC870[] = {
    Campo<&TRegistroC870::COD_ITEM>(), Campo<&TRegistroC870::QTD>(), Campo<&TRegistroC870::UNID>(),
    Campo<&TRegistroC870::CST_ICMS>(), Campo<&TRegistroC870::CFOP>(),
};
constexpr TFilhoRegistro<TRegistroC870> FC870[] = {
    Filho<&TRegistroC870::RegistroC880, DC880>(),
};
constexpr TDescritorRegistro<TRegistroC870> DC870{"C870", CC870, FC870};
constexpr TCampoRegistro<TRegistroC890> CC890[] = {
    Campo<&TRegistroC890::CST_ICMS>(), Campo<&TRegistroC890::CFOP>(), Campo<&TRegistroC890::ALIQ_ICMS>(),
    Campo<&TRegistroC890::VL_OPR>(), Campo<&TRegistroC890::VL_BC_ICMS>(), Campo<&TRegistroC890::VL_ICMS>(),
    Campo<&TRegistroC890::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroC890> DC890{"C890", CC890, {}};
constexpr TCampoRegistro<TRegistroC897> CC897[] = {
    Campo<&TRegistroC897::COD_AJ>(), Campo<&TRegistroC897::DESCR_COMPL_AJ>(), Campo<&TRegistroC897::COD_ITEM>(),
    Campo<&TRegistroC897::VL_BC_ICMS>(), Campo<&TRegistroC897::ALIQ_ICMS>(), Campo<&TRegistroC897::VL_ICMS>(),
    Campo<&TRegistroC897::VL_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistroC897> DC897{"C897", CC897, {}};
constexpr TCampoRegistro<TRegistroC895> CC895[] = {
    Campo<&TRegistroC895::COD_OBS>(), Campo<&TRegistroC895::TXT_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroC895> FC895[] = {
    Filho<&TRegistroC895::RegistroC897, DC897>(),
};
constexpr TDescritorRegistro<TRegistroC895> DC895{"C895", CC895, FC895};
constexpr TCampoRegistro<TRegistroC860> CC860[] = {
    Campo<&TRegistroC860::COD_MOD>(), Campo<&TRegistroC860::NR_SAT>(), Campo<&TRegistroC860::DT_DOC>(),
    Campo<&TRegistroC860::DOC_INI>(), Campo<&TRegistroC860::DOC_FIM>(),
};
constexpr TFilhoRegistro<TRegistroC860> FC860[] = {
    Filho<&TRegistroC860::RegistroC870, DC870>(), Filho<&TRegistroC860::RegistroC890, DC890>(),
    Filho<&TRegistroC860::RegistroC895, DC895>(),
};
// C860 writes C870 with C880, then C890, then C895 with C897.
constexpr TDescritorRegistro<TRegistroC860> DC860{"C860", CC860, FC860};

// C100 must stay the first entry. WriteRegistrosFilhos writes it by hand and passes subspan(1) for
// the rest, so moving it would write C100 twice and skip whichever list took index 0.
constexpr TFilhoRegistro<TRegistroC001> FC001[] = {
    Filho<&TRegistroC001::RegistroC100, DC100>(), Filho<&TRegistroC001::RegistroC300, DC300>(),
    Filho<&TRegistroC001::RegistroC350, DC350>(), Filho<&TRegistroC001::RegistroC400, DC400>(),
    Filho<&TRegistroC001::RegistroC495, DC495>(), Filho<&TRegistroC001::RegistroC500, DC500>(),
    Filho<&TRegistroC001::RegistroC600, DC600>(), Filho<&TRegistroC001::RegistroC700, DC700>(),
    Filho<&TRegistroC001::RegistroC800, DC800>(), Filho<&TRegistroC001::RegistroC860, DC860>(),
};
// C001 has no field table here, only children. WriteRegistrosFilhos, UmDeCada, Descricoes and
// EsvaziaFilhos all start from this descriptor.
constexpr TDescritorRegistro<TRegistroC001> DC001{"C001", {}, FC001};

} // namespace

// MontaRegistros is virtual, but when called from the constructor it runs TBloco_C's own version,
// because a derived class is not yet constructed.
TBloco_C::TBloco_C() { MontaRegistros(); }

// The same language rule applies in the destructor: DescartaRegistros resolves to TBloco_C's
// version.
TBloco_C::~TBloco_C() { DescartaRegistros(); }

// Only the base's MontaAbertura runs; block C adds nothing of its own here.
void TBloco_C::MontaRegistros() { MontaAbertura(); }

// Mirrors MontaRegistros: only DescartaAbertura runs.
void TBloco_C::DescartaRegistros() { DescartaAbertura(); }

// Looks up the hook set for a register code by a linear scan of seven entries. Codes not listed,
// "C100" included, get nullptr.
const TWriteHooks* TBloco_C::HooksDoRegistro(std::string_view reg) const
{
    // Holds pointers to members of THooksBloco_C, so one static table serves every TBloco_C and is
    // resolved against this object's FHooks on each call.
    static constexpr std::pair<std::string_view, TWriteHooks THooksBloco_C::*> Hooks[] = {
        {"C111", &THooksBloco_C::RegistroC111}, {"C120", &THooksBloco_C::RegistroC120},
        {"C170", &THooksBloco_C::RegistroC170}, {"C460", &THooksBloco_C::RegistroC460},
        {"C465", &THooksBloco_C::RegistroC465}, {"C470", &THooksBloco_C::RegistroC470},
        {"C510", &THooksBloco_C::RegistroC510},
    };
    // The first match wins. For example, "C470" returns &FHooks.RegistroC470, a pointer into this
    // block object.
    for (const auto& [codigo, hooks] : Hooks)
        if (codigo == reg)
            return &(FHooks.*hooks);
    // Returned for every code outside the table, including the empty string.
    return nullptr;
}

// Writes everything below C001 for one call: C100s one by one, then the other nine top-level
// lists, then clears them.
void TBloco_C::WriteRegistrosFilhos()
{
    // Works on the root through a reference, so F001 must be non-null here.
    TRegistroC001& c = *F001;
    // C100 first, each offered to the check handler; the abort flag lives for one call and keeps
    // whatever the handler leaves in it.
    bool abortar = false;
    // Counter of written C100 lines. It is looked up once and passed to each EscreveRegistro call,
    // so it accumulates across the loop.
    int& linhasC100 = ContadorLinhas("C100");
    for (const auto& r : c.RegistroC100) {
        // The handler runs only when both FChecks and OnCheckRegistroC100 are set. Example: if it
        // sets abortar on the third C100 and never clears it, C100s 1 and 2 are written, and 3 and
        // every later one are not.
        if (FChecks && FChecks->OnCheckRegistroC100)
            FChecks->OnCheckRegistroC100(*r, abortar);
        // A skipped C100 writes no line, and none of its children are written either, since they
        // go out only through their C100's own EscreveRegistro.
        if (!abortar)
            EscreveRegistro<DC100>(*this, *r, linhasC100, nullptr);
    }
    // The remaining top-level lists, C300 to C860, are written in FC001's order through each
    // entry's Escreve.
    for (const TFilhoRegistro<TRegistroC001>& f : DC001.Filhos.subspan(1))
        f.Escreve(*this, c);
    // Written lists are emptied: a later call writes only what was filled since.
    EsvaziaFilhos<DC001>(c);
}

// ---- Factories ----

TRegistroC100* TBloco_C::UltimoC100() { return F001->RegistroC100.Last(); }

// Looks only at the last C110 of the last C100, so an earlier C100's C110s are never reached. Null
// comes back when there is no C100 or it has no C110.
TRegistroC110* TBloco_C::UltimoC110()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC110.Last() : nullptr;
}

TRegistroC140* TBloco_C::UltimoC140()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC140.Last() : nullptr;
}

TRegistroC170* TBloco_C::UltimoC170()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC170.Last() : nullptr;
}

TRegistroC190* TBloco_C::UltimoC190()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC190.Last() : nullptr;
}

TRegistroC195* TBloco_C::UltimoC195()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC195.Last() : nullptr;
}

TRegistroC300* TBloco_C::UltimoC300() { return F001->RegistroC300.Last(); }

// Example: C300 A has a C320, then C300 B has none. UltimoC320 returns null, not A's C320.
TRegistroC320* TBloco_C::UltimoC320()
{
    TRegistroC300* pai = UltimoC300();
    return pai ? pai->RegistroC320.Last() : nullptr;
}

TRegistroC350* TBloco_C::UltimoC350() { return F001->RegistroC350.Last(); }

TRegistroC370* TBloco_C::UltimoC370()
{
    TRegistroC350* pai = UltimoC350();
    return pai ? pai->RegistroC370.Last() : nullptr;
}

TRegistroC400* TBloco_C::UltimoC400() { return F001->RegistroC400.Last(); }

TRegistroC405* TBloco_C::UltimoC405()
{
    TRegistroC400* pai = UltimoC400();
    return pai ? pai->RegistroC405.Last() : nullptr;
}

// Three levels: the last C400, its last C405, and that C405's last C420.
TRegistroC420* TBloco_C::UltimoC420()
{
    TRegistroC405* pai = UltimoC405();
    return pai ? pai->RegistroC420.Last() : nullptr;
}

// Four levels deep; a null at any level ends the chain with null.
TRegistroC425* TBloco_C::UltimoC425()
{
    TRegistroC420* pai = UltimoC420();
    return pai ? pai->RegistroC425.Last() : nullptr;
}

// C460 also hangs on C405, so UltimoC460 and UltimoC420 share the same C405.
TRegistroC460* TBloco_C::UltimoC460()
{
    TRegistroC405* pai = UltimoC405();
    return pai ? pai->RegistroC460.Last() : nullptr;
}

// A C470 is found only under the last C460 of the current C405, never under an older one.
TRegistroC470* TBloco_C::UltimoC470()
{
    TRegistroC460* pai = UltimoC460();
    return pai ? pai->RegistroC470.Last() : nullptr;
}

TRegistroC500* TBloco_C::UltimoC500() { return F001->RegistroC500.Last(); }

TRegistroC590* TBloco_C::UltimoC590()
{
    TRegistroC500* pai = UltimoC500();
    return pai ? pai->RegistroC590.Last() : nullptr;
}

TRegistroC595* TBloco_C::UltimoC595()
{
    TRegistroC500* pai = UltimoC500();
    return pai ? pai->RegistroC595.Last() : nullptr;
}

TRegistroC600* TBloco_C::UltimoC600() { return F001->RegistroC600.Last(); }

TRegistroC700* TBloco_C::UltimoC700() { return F001->RegistroC700.Last(); }

// Returns the last C790 of the last C700, or null when that C700 has no C790 yet.
TRegistroC790* TBloco_C::UltimoC790()
{
    TRegistroC700* pai = UltimoC700();
    return pai ? pai->RegistroC790.Last() : nullptr;
}

TRegistroC800* TBloco_C::UltimoC800() { return F001->RegistroC800.Last(); }

TRegistroC810* TBloco_C::UltimoC810()
{
    TRegistroC800* pai = UltimoC800();
    return pai ? pai->RegistroC810.Last() : nullptr;
}

TRegistroC855* TBloco_C::UltimoC855()
{
    TRegistroC800* pai = UltimoC800();
    return pai ? pai->RegistroC855.Last() : nullptr;
}

TRegistroC860* TBloco_C::UltimoC860() { return F001->RegistroC860.Last(); }

// Two levels: the last C860, then its last C870.
TRegistroC870* TBloco_C::UltimoC870()
{
    TRegistroC860* pai = UltimoC860();
    return pai ? pai->RegistroC870.Last() : nullptr;
}

TRegistroC895* TBloco_C::UltimoC895()
{
    TRegistroC860* pai = UltimoC860();
    return pai ? pai->RegistroC895.Last() : nullptr;
}

// Top-level factories append to F001's lists without a parent lookup, so they never depend on
// earlier calls.
TRegistroC100* TBloco_C::RegistroC100New() { return F001->RegistroC100.New(); }

// Child factories pass NovoFilho the parent found by an Ultimo function (possibly null), the list
// member and the register code. Here the parent is the last C100.
TRegistroC101* TBloco_C::RegistroC101New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC101, "C101"); }

TRegistroC105* TBloco_C::RegistroC105New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC105, "C105"); }

TRegistroC110* TBloco_C::RegistroC110New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC110, "C110"); }

// C111 to C116 go under UltimoC110, so a C110 must exist under the current last C100 first.
TRegistroC111* TBloco_C::RegistroC111New() { return NovoFilho(UltimoC110(), &TRegistroC110::RegistroC111, "C111"); }

TRegistroC112* TBloco_C::RegistroC112New() { return NovoFilho(UltimoC110(), &TRegistroC110::RegistroC112, "C112"); }

TRegistroC113* TBloco_C::RegistroC113New() { return NovoFilho(UltimoC110(), &TRegistroC110::RegistroC113, "C113"); }

TRegistroC114* TBloco_C::RegistroC114New() { return NovoFilho(UltimoC110(), &TRegistroC110::RegistroC114, "C114"); }

TRegistroC115* TBloco_C::RegistroC115New() { return NovoFilho(UltimoC110(), &TRegistroC110::RegistroC115, "C115"); }

TRegistroC116* TBloco_C::RegistroC116New() { return NovoFilho(UltimoC110(), &TRegistroC110::RegistroC116, "C116"); }

TRegistroC120* TBloco_C::RegistroC120New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC120, "C120"); }

TRegistroC130* TBloco_C::RegistroC130New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC130, "C130"); }

TRegistroC140* TBloco_C::RegistroC140New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC140, "C140"); }

// C141 goes to the last C140 of the last C100.
TRegistroC141* TBloco_C::RegistroC141New() { return NovoFilho(UltimoC140(), &TRegistroC140::RegistroC141, "C141"); }

TRegistroC160* TBloco_C::RegistroC160New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC160, "C160"); }

TRegistroC165* TBloco_C::RegistroC165New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC165, "C165"); }

// Creating a new C170 changes which item the later C171 to C181 calls fill.
TRegistroC170* TBloco_C::RegistroC170New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC170, "C170"); }

// Example: C100 A has a C170, then C100 B has none. RegistroC171New then gets a null parent,
// because only B is searched.
TRegistroC171* TBloco_C::RegistroC171New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC171, "C171"); }

TRegistroC172* TBloco_C::RegistroC172New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC172, "C172"); }

TRegistroC173* TBloco_C::RegistroC173New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC173, "C173"); }

TRegistroC174* TBloco_C::RegistroC174New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC174, "C174"); }

TRegistroC175* TBloco_C::RegistroC175New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC175, "C175"); }

TRegistroC176* TBloco_C::RegistroC176New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC176, "C176"); }

TRegistroC177* TBloco_C::RegistroC177New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC177, "C177"); }

TRegistroC178* TBloco_C::RegistroC178New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC178, "C178"); }

TRegistroC179* TBloco_C::RegistroC179New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC179, "C179"); }

TRegistroC180* TBloco_C::RegistroC180New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC180, "C180"); }

TRegistroC181* TBloco_C::RegistroC181New() { return NovoFilho(UltimoC170(), &TRegistroC170::RegistroC181, "C181"); }

// C185 and C186 take the C100 itself as parent, not its last C170.
TRegistroC185* TBloco_C::RegistroC185New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC185, "C185"); }

TRegistroC186* TBloco_C::RegistroC186New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC186, "C186"); }

TRegistroC190* TBloco_C::RegistroC190New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC190, "C190"); }

// C191 attaches to the last C190 of the last C100.
TRegistroC191* TBloco_C::RegistroC191New() { return NovoFilho(UltimoC190(), &TRegistroC190::RegistroC191, "C191"); }

TRegistroC195* TBloco_C::RegistroC195New() { return NovoFilho(UltimoC100(), &TRegistroC100::RegistroC195, "C195"); }

// C197 attaches to the last C195, so that C195 must be created first.
TRegistroC197* TBloco_C::RegistroC197New() { return NovoFilho(UltimoC195(), &TRegistroC195::RegistroC197, "C197"); }

// Starts a new C300, which later C310 to C330 calls then fill.
TRegistroC300* TBloco_C::RegistroC300New() { return F001->RegistroC300.New(); }

TRegistroC310* TBloco_C::RegistroC310New() { return NovoFilho(UltimoC300(), &TRegistroC300::RegistroC310, "C310"); }

TRegistroC320* TBloco_C::RegistroC320New() { return NovoFilho(UltimoC300(), &TRegistroC300::RegistroC320, "C320"); }

// C321 and C330 both follow UltimoC320, two levels below C001.
TRegistroC321* TBloco_C::RegistroC321New() { return NovoFilho(UltimoC320(), &TRegistroC320::RegistroC321, "C321"); }

TRegistroC330* TBloco_C::RegistroC330New() { return NovoFilho(UltimoC320(), &TRegistroC320::RegistroC330, "C330"); }

TRegistroC350* TBloco_C::RegistroC350New() { return F001->RegistroC350.New(); }

TRegistroC370* TBloco_C::RegistroC370New() { return NovoFilho(UltimoC350(), &TRegistroC350::RegistroC370, "C370"); }

TRegistroC380* TBloco_C::RegistroC380New() { return NovoFilho(UltimoC370(), &TRegistroC370::RegistroC380, "C380"); }

TRegistroC390* TBloco_C::RegistroC390New() { return NovoFilho(UltimoC350(), &TRegistroC350::RegistroC390, "C390"); }

TRegistroC400* TBloco_C::RegistroC400New() { return F001->RegistroC400.New(); }

// C405 goes under the last C400. Called before any C400 exists, it hands NovoFilho a null parent.
TRegistroC405* TBloco_C::RegistroC405New() { return NovoFilho(UltimoC400(), &TRegistroC400::RegistroC405, "C405"); }

// C410, C420, C460 and C490 all share the last C405 as parent.
TRegistroC410* TBloco_C::RegistroC410New() { return NovoFilho(UltimoC405(), &TRegistroC405::RegistroC410, "C410"); }

TRegistroC420* TBloco_C::RegistroC420New() { return NovoFilho(UltimoC405(), &TRegistroC405::RegistroC420, "C420"); }

TRegistroC425* TBloco_C::RegistroC425New() { return NovoFilho(UltimoC420(), &TRegistroC420::RegistroC425, "C425"); }

// C430 goes four levels down. Creating a C460 in between does not move it, since UltimoC425
// follows C420, not C460.
TRegistroC430* TBloco_C::RegistroC430New() { return NovoFilho(UltimoC425(), &TRegistroC425::RegistroC430, "C430"); }

TRegistroC460* TBloco_C::RegistroC460New() { return NovoFilho(UltimoC405(), &TRegistroC405::RegistroC460, "C460"); }

TRegistroC465* TBloco_C::RegistroC465New() { return NovoFilho(UltimoC460(), &TRegistroC460::RegistroC465, "C465"); }

TRegistroC470* TBloco_C::RegistroC470New() { return NovoFilho(UltimoC460(), &TRegistroC460::RegistroC470, "C470"); }

// C480 goes under the last C470 of the last C460 of the current C405.
TRegistroC480* TBloco_C::RegistroC480New() { return NovoFilho(UltimoC470(), &TRegistroC470::RegistroC480, "C480"); }

TRegistroC490* TBloco_C::RegistroC490New() { return NovoFilho(UltimoC405(), &TRegistroC405::RegistroC490, "C490"); }

// C495 has no children, so no other factory depends on this one's call order.
TRegistroC495* TBloco_C::RegistroC495New() { return F001->RegistroC495.New(); }

TRegistroC500* TBloco_C::RegistroC500New() { return F001->RegistroC500.New(); }

// C510, C590 and C595 all go to the last C500.
TRegistroC510* TBloco_C::RegistroC510New() { return NovoFilho(UltimoC500(), &TRegistroC500::RegistroC510, "C510"); }

TRegistroC590* TBloco_C::RegistroC590New() { return NovoFilho(UltimoC500(), &TRegistroC500::RegistroC590, "C590"); }

TRegistroC591* TBloco_C::RegistroC591New() { return NovoFilho(UltimoC590(), &TRegistroC590::RegistroC591, "C591"); }

TRegistroC595* TBloco_C::RegistroC595New() { return NovoFilho(UltimoC500(), &TRegistroC500::RegistroC595, "C595"); }

TRegistroC597* TBloco_C::RegistroC597New() { return NovoFilho(UltimoC595(), &TRegistroC595::RegistroC597, "C597"); }

// Starts a new C600, which later C601, C610 and C690 calls fill.
TRegistroC600* TBloco_C::RegistroC600New() { return F001->RegistroC600.New(); }

TRegistroC601* TBloco_C::RegistroC601New() { return NovoFilho(UltimoC600(), &TRegistroC600::RegistroC601, "C601"); }

TRegistroC610* TBloco_C::RegistroC610New() { return NovoFilho(UltimoC600(), &TRegistroC600::RegistroC610, "C610"); }

TRegistroC690* TBloco_C::RegistroC690New() { return NovoFilho(UltimoC600(), &TRegistroC600::RegistroC690, "C690"); }

TRegistroC700* TBloco_C::RegistroC700New() { return F001->RegistroC700.New(); }

TRegistroC790* TBloco_C::RegistroC790New() { return NovoFilho(UltimoC700(), &TRegistroC700::RegistroC790, "C790"); }

// C791 follows the last C790 of the last C700.
TRegistroC791* TBloco_C::RegistroC791New() { return NovoFilho(UltimoC790(), &TRegistroC790::RegistroC791, "C791"); }

TRegistroC800* TBloco_C::RegistroC800New() { return F001->RegistroC800.New(); }

TRegistroC810* TBloco_C::RegistroC810New() { return NovoFilho(UltimoC800(), &TRegistroC800::RegistroC810, "C810"); }

// C815 goes under the last C810 of the last C800.
TRegistroC815* TBloco_C::RegistroC815New() { return NovoFilho(UltimoC810(), &TRegistroC810::RegistroC815, "C815"); }

TRegistroC850* TBloco_C::RegistroC850New() { return NovoFilho(UltimoC800(), &TRegistroC800::RegistroC850, "C850"); }

TRegistroC855* TBloco_C::RegistroC855New() { return NovoFilho(UltimoC800(), &TRegistroC800::RegistroC855, "C855"); }

TRegistroC857* TBloco_C::RegistroC857New() { return NovoFilho(UltimoC855(), &TRegistroC855::RegistroC857, "C857"); }

TRegistroC860* TBloco_C::RegistroC860New() { return F001->RegistroC860.New(); }

TRegistroC870* TBloco_C::RegistroC870New() { return NovoFilho(UltimoC860(), &TRegistroC860::RegistroC870, "C870"); }

// C880 goes under the last C870 of the last C860.
TRegistroC880* TBloco_C::RegistroC880New() { return NovoFilho(UltimoC870(), &TRegistroC870::RegistroC880, "C880"); }

TRegistroC890* TBloco_C::RegistroC890New() { return NovoFilho(UltimoC860(), &TRegistroC860::RegistroC890, "C890"); }

TRegistroC895* TBloco_C::RegistroC895New() { return NovoFilho(UltimoC860(), &TRegistroC860::RegistroC895, "C895"); }

// C897 attaches to the last C895 of the last C860.
TRegistroC897* TBloco_C::RegistroC897New() { return NovoFilho(UltimoC895(), &TRegistroC895::RegistroC897, "C897"); }

void TBloco_C::UmDeCada()
{
    // Takes DC001, the same table that writing and clearing use.
    UmDeCadaFilho<DC001>(*F001);
    // IND_MOV comes from TOpenBlocos, and this sets it to imComDados whatever it held before.
    F001->IND_MOV = imComDados;
}

void TBloco_C::Descricoes(TDescricoes& d) const
{
    // Descriptions are gathered from DC001's children only, since C001 has no field table.
    ColetaDescricoesFilhos<DC001>(d);
}

} // namespace efd
