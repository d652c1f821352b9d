/*
 * Describes every register of block 0 as tables of fields and children, from 0000 down, and
 * attaches the checks and blanking rules each needs; the block's writes walk these tables. A line
 * rule gets the register, the line being built and the block, reports problems through Check and
 * may clear fields of the line only, never of the register. A presence predicate decides whether a
 * single child is written and a write predicate whether a whole register is. The block owns 0000
 * and the opening 0001, keeps 0000's period in step with its own, and adds children under the last
 * 0140 or 0200, throwing when there is none.
 */
#include "EPCBloco_0_Class.h"

#include "CodigoGenero.h"

#include "EscritaRegistro.h"
#include "ValidadorPadrao.h"

namespace epc {
namespace {

// The rules get the block as TSPED; these descriptors are only used by TBloco_0's own writes,
// which is what the cast relies on.
const TBloco_0& Bloco(const TSPED& b) { return static_cast<const TBloco_0&>(b); }

// An empty CNPJ passes, while UF and COD_MUN are checked on every 0000; failures go through Check
// with the offending value.
void Ajusta0000(const TRegistro0000& r, TLinhaRegistro& linha, TSPED& b)
{
    const TValidador& v = Bloco(b).Validador();
    b.Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", {r.CNPJ});
    b.Check(v.UFValida(r.UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {r.UF});
    b.Check(v.CodMunValido(r.COD_MUN), "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!",
            {std::to_string(r.COD_MUN)});
    // Only a rectifying file names the receipt of the file it replaces.
    if (r.TIPO_ESCRIT != tpEscrRetificadora)
        linha["NUM_REC_ANTERIOR"].DefineTexto({});
}

// Needs a non-blank CPF or CNPJ and a CRC; each of CPF and CNPJ that is non-empty must also be
// valid, so a contador giving both has both checked.
void Ajusta0100(const TRegistro0100& r, TLinhaRegistro&, TSPED& b)
{
    const TValidador& v = Bloco(b).Validador();
    b.Check(!TrimBrancos(r.CPF).empty() || !TrimBrancos(r.CNPJ).empty(), "(0-0100) CONTADOR %s: O CNPJ/CPF é obrigatório!",
            {r.NOME});
    b.Check(!r.CRC.empty(), "(0-0100) CONTADOR %s: O CRC é obrigatório!", {r.NOME});
    b.Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0100) CONTADOR %s: O CPF \"%s\" digitado é inválido!", {r.NOME, r.CPF});
    b.Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0100) CONTADOR %s: O CNPJ \"%s\" digitado é inválido!",
            {r.NOME, r.CNPJ});
    b.Check(v.CodMunValido(r.COD_MUN), "(0-0100) CONTADOR %s: O código do município \"%s\" digitado é inválido!",
            {r.NOME, std::to_string(r.COD_MUN)});
    b.Check(!r.NOME.empty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
}

// The method of apportioning credits is a non-cumulative regime's, the kind of cumulative regime a
// cumulative one's (from layout 003; a financial company has none); layout 001 blanks nothing.
void Ajusta0110(const TRegistro0110& r, TLinhaRegistro& linha, TSPED& b)
{
    // Example: cumulative COD_INC_TRIB with a financial IND_ATIV blanks both IND_APRO_CRED and
    // IND_REG_CUM; cumulative with any other activity keeps IND_REG_CUM; any other code keeps
    // IND_APRO_CRED and blanks IND_REG_CUM.
    const TRegistro0000& r0000 = Bloco(b).Registro0000();
    if (r0000.COD_VER == vl001)
        return;
    const bool cumulativo = r.COD_INC_TRIB == codEscrOpIncCumulativo;
    if (cumulativo)
        linha["IND_APRO_CRED"].DefineTexto({});
    // IND_REG_CUM is looked up with Procura and checked for null, so a line that lacks the field
    // is left alone.
    if (TValorCampo* regime = linha.Procura("IND_REG_CUM"); regime && (!cumulativo || r0000.IND_ATIV == indAtivoFincanceira))
        regime->DefineTexto({});
}

// 0111 apportions the revenue when credits are apportioned by it, which a cumulative regime has none of.
bool Escreve0111(const TSPED& b)
{
    // Reads 0110 as the caller filled it, so the choice follows the register's fields rather than
    // the blanked line.
    const TRegistro0110& r = *Bloco(b).Registro0001().Registro0110;
    return r.COD_INC_TRIB != codEscrOpIncCumulativo && r.IND_APRO_CRED == indMetodoDeRateioProporcional;
}

// 0145 counts as absent when COD_INC_TRIB is empty or only blanks.
bool Presente0145(const TRegistro0145& r) { return !TrimBrancos(r.COD_INC_TRIB).empty(); }

// Brazil's code is accepted with or without its leading zero; every other text, empty included,
// counts as foreign.
bool Estrangeiro(const std::string& codPais) { return codPais != "01058" && codPais != "1058"; }

void Ajusta0150(const TRegistro0150& r, TLinhaRegistro& linha, TSPED& b)
{
    const TValidador& v = Bloco(b).Validador();
    b.Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
            {r.COD_PART, r.NOME, r.CNPJ});
    b.Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!",
            {r.COD_PART, r.NOME, r.CPF});
    b.Check(!r.NOME.empty(), "(0-0150) O nome do participante é obrigatório!");
    // Only a Brazilian participant has a municipality.
    if (Estrangeiro(r.COD_PAIS))
        linha["COD_MUN"].DefineTexto({});
}

// COD_GEN goes through CodigoGenero first; an empty result skips the check and leaves the field as
// given, otherwise the result is checked and written in place of the caller's text.
void Ajusta0200(const TRegistro0200& r, TLinhaRegistro& linha, TSPED& b)
{
    std::string genero = CodigoGenero(r.COD_GEN);
    if (genero.empty())
        return;
    b.Check(CodigoGeneroValido(genero), "(0-0200) O código do gênero \"%s\" digitado é inválido!", {genero});
    linha["COD_GEN"].DefineTexto(linha.Guarda(std::move(genero)));
}

bool Presente0206(const TRegistro0206& r) { return !TrimBrancos(r.COD_COMB).empty(); }

// An empty, blank or all-zero table code, such as "000", counts as absent; "010" counts as
// present.
bool Presente0208(const TRegistro0208& r)
{
    const std::string_view tabela = TrimBrancos(r.COD_TAB);
    return tabela.find_first_not_of('0') != std::string_view::npos;
}

// The nature passes when its text is non-empty and found in the list 01,02,03,04,05,09,10,99, so
// "10" passes and "06" fails; the account type must be exactly S or A.
void Ajusta0500(const TRegistro0500& r, TLinhaRegistro&, TSPED& b)
{
    const std::string_view natureza = NaturezaContaToText(r.COD_NAT_CC);
    b.Check(!natureza.empty() && std::string_view("01,02,03,04,05,09,10,99").find(natureza) != std::string_view::npos,
            "(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!", {natureza});
    const std::string_view indicador = IndCTAToText(r.IND_CTA);
    b.Check(indicador == "S" || indicador == "A", "(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!",
            {indicador});
}

// Each field table lists the register's fields in the order the line carries them; Codigo fields
// write an enumeration through its text function.
constexpr TCampoRegistro<TRegistro0900> C0900[] = {
    Campo<&TRegistro0900::REC_TOTAL_BLOCO_A>(),
    Campo<&TRegistro0900::REC_NRB_BLOCO_A>(),
    Campo<&TRegistro0900::REC_TOTAL_BLOCO_C>(),
    Campo<&TRegistro0900::REC_NRB_BLOCO_C>(),
    Campo<&TRegistro0900::REC_TOTAL_BLOCO_D>(),
    Campo<&TRegistro0900::REC_NRB_BLOCO_D>(),
    Campo<&TRegistro0900::REC_TOTAL_BLOCO_F>(),
    Campo<&TRegistro0900::REC_NRB_BLOCO_F>(),
    Campo<&TRegistro0900::REC_TOTAL_BLOCO_I>(),
    Campo<&TRegistro0900::REC_NRB_BLOCO_I>(),
    Campo<&TRegistro0900::REC_TOTAL_BLOCO_1>(),
    Campo<&TRegistro0900::REC_NRB_BLOCO_1>(),
    Campo<&TRegistro0900::REC_TOTAL_PERIODO>(),
    Campo<&TRegistro0900::REC_TOTAL_NRB_PERIODO>(),
};
constexpr TDescritorRegistro<TRegistro0900> D0900{"0900", C0900};

constexpr TCampoRegistro<TRegistro0600> C0600[] = {
    Campo<&TRegistro0600::DT_ALT>(),
    Campo<&TRegistro0600::COD_CCUS>(),
    Campo<&TRegistro0600::CCUS>(),
};
constexpr TDescritorRegistro<TRegistro0600> D0600{"0600", C0600};

constexpr TCampoRegistro<TRegistro0500> C0500[] = {
    Campo<&TRegistro0500::DT_ALT>(),
    Codigo<&TRegistro0500::COD_NAT_CC, NaturezaContaToText>(),
    Codigo<&TRegistro0500::IND_CTA, IndCTAToText>(),
    Campo<&TRegistro0500::NIVEL>(),
    Campo<&TRegistro0500::COD_CTA>(),
    Campo<&TRegistro0500::NOME_CTA>(),
    Campo<&TRegistro0500::COD_CTA_REF>(),
    Campo<&TRegistro0500::CNPJ_EST>(),
};
// After the fields a descriptor takes its children, a predicate for writing the register at all,
// the line rule and, seventh, the presence predicate of a single child.
constexpr TDescritorRegistro<TRegistro0500> D0500{"0500", C0500, {}, nullptr, Ajusta0500};

constexpr TCampoRegistro<TRegistro0450> C0450[] = {
    Campo<&TRegistro0450::COD_INF>(),
    Campo<&TRegistro0450::TXT>(),
};
constexpr TDescritorRegistro<TRegistro0450> D0450{"0450", C0450};

constexpr TCampoRegistro<TRegistro0400> C0400[] = {
    Campo<&TRegistro0400::COD_NAT>(),
    Campo<&TRegistro0400::DESCR_NAT>(),
};
constexpr TDescritorRegistro<TRegistro0400> D0400{"0400", C0400};

constexpr TCampoRegistro<TRegistro0208> C0208[] = {
    Campo<&TRegistro0208::COD_TAB>(),
    Campo<&TRegistro0208::COD_GRU>(),
    Campo<&TRegistro0208::MARCA_COM>(),
};
// 0208 and 0206 are single children allocated with 0200, so only their presence predicates keep an
// unfilled record out of the file.
constexpr TDescritorRegistro<TRegistro0208> D0208{"0208", C0208, {}, nullptr, nullptr, nullptr, Presente0208};

constexpr TCampoRegistro<TRegistro0206> C0206[] = {
    Campo<&TRegistro0206::COD_COMB>(),
};
constexpr TDescritorRegistro<TRegistro0206> D0206{"0206", C0206, {}, nullptr, nullptr, nullptr, Presente0206};

constexpr TCampoRegistro<TRegistro0205> C0205[] = {
    Campo<&TRegistro0205::DESCR_ANT_ITEM>(),
    Campo<&TRegistro0205::DT_INI>(),
    Campo<&TRegistro0205::DT_FIM>(),
    Campo<&TRegistro0205::COD_ANT_ITEM>(),
};
constexpr TDescritorRegistro<TRegistro0205> D0205{"0205", C0205};

constexpr TCampoRegistro<TRegistro0200> C0200[] = {
    Campo<&TRegistro0200::COD_ITEM>(),
    Campo<&TRegistro0200::DESCR_ITEM>(),
    Campo<&TRegistro0200::COD_BARRA>(),
    Campo<&TRegistro0200::COD_ANT_ITEM>(),
    Campo<&TRegistro0200::UNID_INV>(),
    Codigo<&TRegistro0200::TIPO_ITEM, TipoItemToText>(),
    Campo<&TRegistro0200::COD_NCM>(),
    Campo<&TRegistro0200::EX_IPI>(),
    Campo<&TRegistro0200::COD_GEN>(),
    Campo<&TRegistro0200::COD_LST>(),
    Campo<&TRegistro0200::ALIQ_ICMS>(),
};
// After each 0200 come its 0205 list, then 0206 and 0208.
constexpr TFilhoRegistro<TRegistro0200> F0200[] = {
    Filho<&TRegistro0200::Registro0205, D0205>(),
    Filho<&TRegistro0200::Registro0206, D0206>(),
    Filho<&TRegistro0200::Registro0208, D0208>(),
};
constexpr TDescritorRegistro<TRegistro0200> D0200{"0200", C0200, F0200, nullptr, Ajusta0200};

constexpr TCampoRegistro<TRegistro0190> C0190[] = {
    Campo<&TRegistro0190::UNID>(),
    Campo<&TRegistro0190::DESCR>(),
};
constexpr TDescritorRegistro<TRegistro0190> D0190{"0190", C0190};

constexpr TCampoRegistro<TRegistro0150> C0150[] = {
    Campo<&TRegistro0150::COD_PART>(),
    Campo<&TRegistro0150::NOME>(),
    Campo<&TRegistro0150::COD_PAIS>(),
    Campo<&TRegistro0150::CNPJ>(),
    Campo<&TRegistro0150::CPF>(),
    Campo<&TRegistro0150::IE>(),
    Campo<&TRegistro0150::COD_MUN>(),
    Campo<&TRegistro0150::SUFRAMA>(),
    Campo<&TRegistro0150::END>(),
    Campo<&TRegistro0150::NUM>(),
    Campo<&TRegistro0150::COMPL>(),
    Campo<&TRegistro0150::BAIRRO>(),
};
constexpr TDescritorRegistro<TRegistro0150> D0150{"0150", C0150, {}, nullptr, Ajusta0150};

constexpr TCampoRegistro<TRegistro0145> C0145[] = {
    Campo<&TRegistro0145::COD_INC_TRIB>(),
    Campo<&TRegistro0145::VL_REC_TOT>(),
    Campo<&TRegistro0145::VL_REC_ATIV>(),
    Campo<&TRegistro0145::VL_REC_DEMAIS_ATIV>(),
    Campo<&TRegistro0145::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistro0145> D0145{"0145", C0145, {}, nullptr, nullptr, nullptr, Presente0145};

constexpr TCampoRegistro<TRegistro0140> C0140[] = {
    Campo<&TRegistro0140::COD_EST>(),
    Campo<&TRegistro0140::NOME>(),
    Campo<&TRegistro0140::CNPJ>(),
    Campo<&TRegistro0140::UF>(),
    Campo<&TRegistro0140::IE>(),
    Campo<&TRegistro0140::COD_MUN>(),
    Campo<&TRegistro0140::IM>(),
    Campo<&TRegistro0140::SUFRAMA>(),
};
// 0145 comes first among 0140's children and is written only when Presente0145 holds; the lists
// follow it.
constexpr TFilhoRegistro<TRegistro0140> F0140[] = {
    Filho<&TRegistro0140::Registro0145, D0145>(),
    Filho<&TRegistro0140::Registro0150, D0150>(),
    Filho<&TRegistro0140::Registro0190, D0190>(),
    Filho<&TRegistro0140::Registro0200, D0200>(),
    Filho<&TRegistro0140::Registro0400, D0400>(),
    Filho<&TRegistro0140::Registro0450, D0450>(),
};
constexpr TDescritorRegistro<TRegistro0140> D0140{"0140", C0140, F0140};

constexpr TCampoRegistro<TRegistro0120> C0120[] = {
    Campo<&TRegistro0120::MES_REFER>(),
    Campo<&TRegistro0120::INF_COMP>(),
};
constexpr TDescritorRegistro<TRegistro0120> D0120{"0120", C0120};

constexpr TCampoRegistro<TRegistro0111> C0111[] = {
    Campo<&TRegistro0111::REC_BRU_NCUM_TRIB_MI>(),
    Campo<&TRegistro0111::REC_BRU_NCUM_NT_MI>(),
    Campo<&TRegistro0111::REC_BRU_NCUM_EXP>(),
    Campo<&TRegistro0111::REC_BRU_CUM>(),
    Campo<&TRegistro0111::REC_BRU_TOTAL>(),
};
// Escreve0111 reads 0110 of block 0, so 0111 depends on the regime and apportionment chosen there.
constexpr TDescritorRegistro<TRegistro0111> D0111{"0111", C0111, {}, Escreve0111};

constexpr TCampoRegistro<TRegistro0110> C0110[] = {
    Codigo<&TRegistro0110::COD_INC_TRIB, CodIncTribToText>(),
    Codigo<&TRegistro0110::IND_APRO_CRED, IndAproCredToText>(),
    Codigo<&TRegistro0110::COD_TIPO_CONT, CodTipoContToText>(),
    Codigo<&TRegistro0110::IND_REG_CUM, IndRegCumToText>(),
};
constexpr TFilhoRegistro<TRegistro0110> F0110[] = {
    Filho<&TRegistro0110::Registro0111, D0111>(),
};
constexpr TDescritorRegistro<TRegistro0110> D0110{"0110", C0110, F0110, nullptr, Ajusta0110};

constexpr TCampoRegistro<TRegistro0100> C0100[] = {
    Campo<&TRegistro0100::NOME>(),
    Campo<&TRegistro0100::CPF>(),
    Campo<&TRegistro0100::CRC>(),
    Campo<&TRegistro0100::CNPJ>(),
    Campo<&TRegistro0100::CEP>(),
    Campo<&TRegistro0100::END>(),
    Campo<&TRegistro0100::NUM>(),
    Campo<&TRegistro0100::COMPL>(),
    Campo<&TRegistro0100::BAIRRO>(),
    Campo<&TRegistro0100::FONE>(),
    Campo<&TRegistro0100::FAX>(),
    Campo<&TRegistro0100::EMAIL>(),
    Campo<&TRegistro0100::COD_MUN>(),
};
constexpr TDescritorRegistro<TRegistro0100> D0100{"0100", C0100, {}, nullptr, Ajusta0100};

constexpr TCampoRegistro<TRegistro0035> C0035[] = {
    Campo<&TRegistro0035::COD_SCP>(),
    Campo<&TRegistro0035::DESC_SCP>(),
    Campo<&TRegistro0035::INF_COMP>(),
};
constexpr TDescritorRegistro<TRegistro0035> D0035{"0035", C0035};

// The children of 0001 in file order, 0900 last after the establishments, accounts and cost
// centres.
constexpr TFilhoRegistro<TRegistro0001> F0001[] = {
    Filho<&TRegistro0001::Registro0035, D0035>(),
    Filho<&TRegistro0001::Registro0100, D0100>(),
    Filho<&TRegistro0001::Registro0110, D0110>(),
    Filho<&TRegistro0001::Registro0120, D0120>(),
    Filho<&TRegistro0001::Registro0140, D0140>(),
    Filho<&TRegistro0001::Registro0500, D0500>(),
    Filho<&TRegistro0001::Registro0600, D0600>(),
    Filho<&TRegistro0001::Registro0900, D0900>(),
};
// No field table: WriteRegistro0001 writes the 0001 line itself and uses this descriptor only for
// the children.
constexpr TDescritorRegistro<TRegistro0001> D0001{"0001", {}, F0001};

constexpr TCampoRegistro<TRegistro0000> C0000[] = {
    Codigo<&TRegistro0000::COD_VER, CodVerToText>(),
    Codigo<&TRegistro0000::TIPO_ESCRIT, TipoEscritToText>(),
    Codigo<&TRegistro0000::IND_SIT_ESP, IndSitEspToText>(),
    Campo<&TRegistro0000::NUM_REC_ANTERIOR>(),
    Campo<&TRegistro0000::DT_INI>(),
    Campo<&TRegistro0000::DT_FIN>(),
    Campo<&TRegistro0000::NOME>(),
    Campo<&TRegistro0000::CNPJ>(),
    Campo<&TRegistro0000::UF>(),
    Campo<&TRegistro0000::COD_MUN>(),
    Campo<&TRegistro0000::SUFRAMA>(),
    Codigo<&TRegistro0000::IND_NAT_PJ, IndNatPJToText>(),
    Codigo<&TRegistro0000::IND_ATIV, IndAtivToText>(),
};
constexpr TDescritorRegistro<TRegistro0000> D0000{"0000", C0000, {}, nullptr, Ajusta0000};

} // namespace

// Block 0 is its own Bloco_0, so the shared base reads version, company and validator from this
// object; the validator starts as the default one.
TBloco_0::TBloco_0() : FValidador(&ValidadorPadrao())
{
    SetBloco_0(this);
    MontaRegistros();
}

TBloco_0::~TBloco_0() { DescartaRegistros(); }

// Builds 0001 and a fresh 0000 whose period copies the block's current DT_INI and DT_FIN.
void TBloco_0::MontaRegistros()
{
    MontaAbertura();
    // The only block open with data from the start: a file always identifies its company.
    F001->IND_MOV = imComDados;
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0000->DT_INI = DT_INI();
    FRegistro0000->DT_FIN = DT_FIN();
}

// Drops 0001 with every child under it and 0000; the setters of the period need 0000 and must not
// run until MontaRegistros rebuilds it.
void TBloco_0::DescartaRegistros()
{
    DescartaAbertura();
    FRegistro0000.reset();
}

// A null validator restores the default, so FValidador is never null.
void TBloco_0::SetValidador(const TValidador* v) { FValidador = v ? v : &ValidadorPadrao(); }

// Sets the block's date and 0000's, so the written 0000 always carries the block's period.
void TBloco_0::SetDT_INI(TDate v)
{
    TSPED::SetDT_INI(v);
    FRegistro0000->DT_INI = v;
}

void TBloco_0::SetDT_FIN(TDate v)
{
    TSPED::SetDT_FIN(v);
    FRegistro0000->DT_FIN = v;
}

// EscreveUnico writes the single 0000 through D0000, which applies Ajusta0000 to its line.
void TBloco_0::WriteRegistro0000() { EscreveUnico<D0000>(*this, *FRegistro0000); }

// The 0001 line carries the register code and IND_MOV; its children follow only when the block has
// data, which MontaRegistros sets from the start.
void TBloco_0::WriteRegistro0001()
{
    AddLinha(LFill("0001") + LFill(IndMov(), 0));
    if (ComDados())
        WriteRegistrosFilhos();
}

// 0145, 0206 and 0208 are single records allocated with their parent, so these return the existing
// record rather than adding one, and a second call gives the same record; without a parent they
// throw.
TRegistro0145* TBloco_0::Registro0145New()
{
    TRegistro0140* pai = Ultimo0140();
    if (!pai)
        throw ESPEDException(MensagemSemPai("0145", "0140"));
    return pai->Registro0145.get();
}

// List children go under the last 0140 or the last 0200 added; NovoFilho throws when there is
// none.
TRegistro0150* TBloco_0::Registro0150New() { return NovoFilho(Ultimo0140(), &TRegistro0140::Registro0150, "0150"); }
TRegistro0190* TBloco_0::Registro0190New() { return NovoFilho(Ultimo0140(), &TRegistro0140::Registro0190, "0190"); }
TRegistro0200* TBloco_0::Registro0200New() { return NovoFilho(Ultimo0140(), &TRegistro0140::Registro0200, "0200"); }
TRegistro0205* TBloco_0::Registro0205New() { return NovoFilho(Ultimo0200(), &TRegistro0200::Registro0205, "0205"); }
TRegistro0206* TBloco_0::Registro0206New()
{
    TRegistro0200* pai = Ultimo0200();
    if (!pai)
        throw ESPEDException(MensagemSemPai("0206", "0200"));
    return pai->Registro0206.get();
}

TRegistro0208* TBloco_0::Registro0208New()
{
    TRegistro0200* pai = Ultimo0200();
    if (!pai)
        throw ESPEDException(MensagemSemPai("0208", "0200"));
    return pai->Registro0208.get();
}

TRegistro0400* TBloco_0::Registro0400New() { return NovoFilho(Ultimo0140(), &TRegistro0140::Registro0400, "0400"); }
TRegistro0450* TBloco_0::Registro0450New() { return NovoFilho(Ultimo0140(), &TRegistro0140::Registro0450, "0450"); }


TRegistro0140* TBloco_0::Ultimo0140() { return F001->Registro0140.Last(); }
// Null when there is no 0140 or the last 0140 has no 0200; a 0200 under an earlier 0140 is never
// returned.
TRegistro0200* TBloco_0::Ultimo0200() { return Ultimo0140() ? Ultimo0140()->Registro0200.Last() : nullptr; }

void TBloco_0::WriteRegistrosFilhos() { EscreveFilhos<D0001>(*this, *F001); }

// Adds one of each child below 0001 and marks the block as with data, so WriteRegistro0001 writes
// them.
void TBloco_0::UmDeCada()
{
    UmDeCadaFilho<D0001>(*F001);
    F001->IND_MOV = imComDados;
}

// Gathers descriptions from 0000's table and from every register below 0001, children included.
void TBloco_0::Descricoes(TDescricoes& d) const
{
    ColetaDescricoes<D0000>(d);
    ColetaDescricoesFilhos<D0001>(d);
}

} // namespace epc
